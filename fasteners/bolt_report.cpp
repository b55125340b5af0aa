// Input protocol of a bolted, riveted, injection-bolt, anchor-bolt or pin connection for the
// output list: the fastener, the connected plates and the checks the record selects with their
// design forces and geometry. It computes nothing and changes nothing in the record.
#include "bolt_connection.h"

#include "mat_record.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

// Writes the input data of a connection to the list as German text, in the order fastener, plates,
// checks. BoltChk_Print_Input is the entry; it picks the plate section by the kind of fastener and
// then works through the checks, where pins, injection bolts and rivets each leave at a different
// point. The helpers receive a const record and a list that must not be null. Dimensions close to
// zero count as not given and are mostly left out, and forces are converted from N to kN while
// printing.
const char *fastener_name(int kind) {
    switch (kind) {
    case BOLT_KIND_RIVET: return "Niet";
    case BOLT_KIND_INJECTION: return "Injektionsschraube";
    case BOLT_KIND_PIN: return "Bolzen";
    case BOLT_KIND_ANCHOR: return "Ankerschraube";
    // Ordinary bolts arrive here too, as does any kind without a case of its own, so the callers
    // can use the name without a null test.
    default: return "Schraube";
    }
}

// Plate 1 is the steel plate and plate 2 the concrete section. Both are printed with fixed flags
// instead of the ones that depend on print_material, so this section has no separate material
// block.
void anchor_plates(const Bolted_Connection_Record *r, FILE *list, int level) {
    const char *pre = Rec_Line_Prefix;
    OList_Printf(list, "%s╬HAnschlusselemente\n"_cp, pre);
    const OList_Indent in(list);
    OList_Printf(list, "%sStahlplatte", pre);
    OList_Printf(list, " mit ");
    Plate_Print(&r->plate1, list, 0x45, level, "p");
    // For anchors the packing is the mortar layer with t_p as its thickness; plain_plates prints
    // the same two fields as a filler plate.
    if (r->packing) {
        OList_Printf(list, "%sMörtelschicht mit "_cp, pre);
        OList_Printf(list, "Dicke t╬\\m╬r = %.1lf mm"_cp, r->t_p);
        OList_Printf(list, "\n");
    }
    OList_Printf(list, "%sBetonquerschnitt", pre);
    OList_Printf(list, " mit ");
    Plate_Print(&r->plate2, list, 0x240, level, "f");
    OList_Printf(list, "\n");
    OList_Printf(list, "%sHinweis: Querschnittsbreite > 3%súe"_cp, pre, Rec_Times_Sign);
    // The spacing term belongs to the formula only if there is a spacing in that direction: p1
    // goes with the width b, p2 with the length l. The numbers shown are the stored dimensions,
    // not a result of the formula.
    if (r->p1 > 0.01) OList_Printf(list, "+(n╬\\s1╬r-1)%sp╬\\1╬r"_cp, Rec_Times_Sign);
    OList_Printf(list, " = %.1lf mm", r->plate2.b);
    OList_Printf(list, ", Länge > 3%súe"_cp, Rec_Times_Sign);
    if (r->p2 > 0.01) OList_Printf(list, "+(n╬\\s2╬r-1)%sp╬\\2╬r"_cp, Rec_Times_Sign);
    OList_Printf(list, " = %.1lf mm %s\n", r->plate2.l, Rec_Verdict_Purple_Marks());
}

// unchecked receives a masked option bit, not a bool, so any nonzero value means that the plate is
// listed without a check.
void named_plate(FILE *list, const char *name, int unchecked, const Plate_Record *p, int flags, int level,
                  const char *index) {
    OList_Printf(list, "%s%s", Rec_Line_Prefix, name);
    if (unchecked) OList_Printf(list, " (ohne Nachweis)");
    OList_Printf(list, " mit ");
    Plate_Print(p, list, flags, level, index);
}

void pin_plates(const Bolted_Connection_Record *r, FILE *list, int level, int flags) {
    const char *pre = Rec_Line_Prefix;
    OList_Printf(list, "%s╬HAnschlussbleche\n"_cp, pre);
    const OList_Indent in(list);
    named_plate(list, "Augenstab 1", r->options & BOLTCONN_PLATE1_UNCHECKED, &r->plate1, flags, level, "1");
    named_plate(list, "Augenstab 2", r->options & BOLTCONN_PLATE2_UNCHECKED, &r->plate2, flags, level, "2");
    // One material block is printed for the connection, taken from plate 1.
    if (r->print_material) Mat_Print_Connection_Material(&r->plate1.mat, list, flags, level, "p");
    OList_Printf(list, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n"_cp, pre, r->dt);
    // The edge distances of a pin are listed only when a geometry option is selected.
    if (r->pin_geometry > 0) {
        OList_Printf(list, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n"_cp, pre, r->e1);
        OList_Printf(list, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n"_cp, pre, r->e2);
    }
}

void plain_plates(const Bolted_Connection_Record *r, FILE *list, int level, int flags) {
    const char *pre = Rec_Line_Prefix;
    OList_Printf(list, "%s╬HAnschlussbleche\n"_cp, pre);
    const OList_Indent in(list);
    named_plate(list, "Blech 1", r->options & BOLTCONN_PLATE1_UNCHECKED, &r->plate1, flags, level, "1");
    named_plate(list, "Blech 2", r->options & BOLTCONN_PLATE2_UNCHECKED, &r->plate2, flags, level, "2");
    if (r->packing) {
        OList_Printf(list, "%sFutterblech mit ", pre);
        OList_Printf(list, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, r->t_p);
    }
    // The last argument separates rivets from the other fasteners; pin_plates passes its own mark
    // for the same routine.
    if (r->print_material)
        Mat_Print_Connection_Material(&r->plate1.mat, list, flags, level,
                                      r->fastener.kind == BOLT_KIND_RIVET ? "r" : "");
}

// Called only when loads are present, so the design force is printed without a further test.
void pin_checks(const Bolted_Connection_Record *r, FILE *list, const char *name) {
    const char *pre = Rec_Line_Prefix;
    OList_Printf(list, "%s╬HNachweise\n"_cp, pre);
    const OList_Indent in(list);
    OList_Printf(list, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n"_cp, pre, name,
                 r->F_v_Ed * 0.001);
    // The serviceability force is used for replaceable pins alone, in line with the bearing and
    // bending checks of the pin.
    if (r->fastener.replaceable_pin)
        OList_Printf(list,
                     "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n"_cp,
                     pre, name, r->F_v_Ed_ser * 0.001);
    // The numbers match the ones eye_bar_geometry acts on: 1 is option A and 2 is option B. The
    // line break stands outside the choice so that the line is closed for any other value as well.
    if (r->pin_geometry >= 1) {
        OList_Printf(list, "%sGeometrische Anforderungen an Augenstäbe mit "_cp, pre);
        if (r->pin_geometry == 1)
            OList_Printf(list, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp);
        else if (r->pin_geometry == 2)
            OList_Printf(list, "Möglichkeit B: Geometrie ist vorgegeben"_cp);
        OList_Printf(list, "\n");
    }
}

void bearing_geometry(const Bolted_Connection_Record *r, FILE *list) {
    const char *pre = Rec_Line_Prefix;
    // At least one of the values must be given, otherwise the heading would stand above an empty
    // line.
    if (r->e1 > 0.001 || r->e1_2 > 0.001 || r->p1 > 0.001) {
        OList_Printf(list, "%sLochleibung in Kraftrichtung", pre);
        OList_Printf(list, ":\n");
        const OList_Indent in(list);
        OList_Printf(list, "%s", pre);
        // Remembers whether an edge distance precedes the spacing, because the comma depends on
        // it. With e1 = 40, e1_2 = 0 and p1 = 70 the line shows e1,1 = 40.0 mm, a comma and p1 =
        // 70.0 mm; without edge distances it starts with the spacing.
        const bool distance = r->e1 > 0.001 || r->e1_2 > 0.001;
        if (distance) {
            OList_Printf(list, "Randabstand ");
            if (r->e1 > 0.001) OList_Printf(list, "e╬\\1,1╬r = %.1lf mm"_cp, r->e1);
            if (r->e1 > 0.001 && r->e1_2 > 0.001) OList_Printf(list, ", ");
            if (r->e1_2 > 0.001) OList_Printf(list, "e╬\\1,2╬r = %.1lf mm"_cp, r->e1_2);
        }
        if (r->p1 > 0.001) {
            if (distance) OList_Printf(list, ",  ");
            OList_Printf(list, "Lochabstand p╬\\1╬r = %.1lf mm"_cp, r->p1);
        }
        OList_Printf(list, "\n");
        // The joint length is worth a line only when it exceeds one spacing: with p1 = 70 a length
        // of 70 prints nothing, a length of 210 does.
        if (r->p1 > 0.1 && r->L_j > r->p1 + 0.001)
            OList_Printf(list, "%slanger Anschluss mit L╬\\j╬r = %.1lf mm\n"_cp, pre, r->L_j);
    }
    if (r->e2 > 0.001 || r->p2 > 0.001) {
        OList_Printf(list, "%sLochleibung quer zur Kraftrichtung", pre);
        OList_Printf(list, ":\n");
        const OList_Indent in(list);
        OList_Printf(list, "%s", pre);
        if (r->e2 > 0.001) OList_Printf(list, "e╬\\2╬r = %.1lf mm"_cp, r->e2);
        if (r->e2 > 0.001 && r->p2 > 0.001) OList_Printf(list, ",  ");
        if (r->p2 > 0.001) OList_Printf(list, "Lochabstand p╬\\2╬r = %.1lf mm"_cp, r->p2);
        OList_Printf(list, "\n");
    }
    const int kind = r->fastener.kind;
    // The remark needs all conditions together: a bolt or injection bolt, one shear plane, no
    // spacing in the direction of the force and the single-row option.
    if ((kind == BOLT_KIND_BOLT || kind == BOLT_KIND_INJECTION) && r->shear_planes == 1 && r->p1 < 0.001 &&
        (r->options & BOLTCONN_SINGLE_ROW))
        OList_Printf(list, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                     pre);
}

void print_shear_category(const Bolted_Connection_Record *r, FILE *list, const char *name) {
    const char *pre = Rec_Line_Prefix;
    const int cat = r->shear_category;
    // The letter is counted from the constant of category A, so the constants A to C must be
    // consecutive. The caller admits only values in this range.
    OList_Printf(list, "%sScherverbindung Kategorie %c", pre, 'A' + cat - BOLTCONN_CAT_A);
    // Four places are enough because each of the four tests below adds at most one entry; a
    // further check needs a larger array.
    const char *checks[4];
    int n = 0;
    if (r->check_shear) checks[n++] = "Abscheren";
    if (r->check_bearing) checks[n++] = "Lochleibungsversagen";
    // Slip is named for categories B and C, the net section for C only, even if the record selects
    // them for another category.
    if (r->check_slip && (cat == BOLTCONN_CAT_B || cat == BOLTCONN_CAT_C)) checks[n++] = "Gleiten";
    if (r->check_net && cat == BOLTCONN_CAT_C) checks[n++] = "Querschnittsversagen";
    // Without a selected check the brackets are left out altogether.
    if (n) {
        OList_Printf(list, " (");
        for (int i = 0; i < n; ++i) OList_Printf(list, "%s%s", i ? ", " : "", checks[i]);
        OList_Printf(list, ")");
    }
    OList_Printf(list, ":\n");
    const OList_Indent in(list);
    if (r->loads_present) {
        OList_Printf(list, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n"_cp, pre, name,
                     r->F_v_Ed * 0.001);
        // Category B adds the force per fastener at serviceability, category C the sum of the
        // shear forces; category A has just the first line.
        if (cat == BOLTCONN_CAT_B)
            OList_Printf(list, "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n"_cp,
                         pre, name, r->F_v_Ed_ser * 0.001);
        if (cat == BOLTCONN_CAT_C)
            OList_Printf(list, "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n"_cp, pre, name,
                         r->F_v_Ed_sum * 0.001);
    }
    // The position of the thread is stated for ordinary bolts only, although other kinds share
    // this routine.
    if (r->fastener.kind == BOLT_KIND_BOLT) {
        if (r->options & BOLTCONN_THREAD_IN_PLANE)
            OList_Printf(list, "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n", pre);
        else
            OList_Printf(list, "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n", pre);
    }
    if (r->check_bearing) bearing_geometry(r, list);
    // Same condition as for the entry in the brackets above; keep the two alike so that heading
    // and details agree.
    if (r->check_slip && (cat == BOLTCONN_CAT_B || cat == BOLTCONN_CAT_C)) {
        OList_Printf(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp, pre,
                     BoltChk_Slip_Class_Letter(r->slip_class), BoltChk_Friction(r->slip_class));
        // The net area is stored in mm² and shown in cm²: 2500 mm² appears as 25.000. An area of
        // up to 0.1 mm² counts as not given.
        if (cat == BOLTCONN_CAT_C && r->A_net > 0.1)
            OList_Printf(list,
                         "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = %.3lf cm²\n"_cp,
                         pre, r->A_net * 0.01);
    }
    if (r->spacing_unchecked) OList_Printf(list, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n"_cp);
}

}  // namespace

void BoltChk_Print_Input(const Bolted_Connection_Record *r, FILE *list, int level) {
    if (!r || !list) return;
    const char *pre = Rec_Line_Prefix;
    const int kind = r->fastener.kind;
    const char *name = fastener_name(kind);
    // With print_material set, the plate helpers add a separate material block, and the plates are
    // printed with the other flag value.
    const int flags = r->print_material ? 0x44 : 0x45;

    OList_Printf(list, "%s╬HVerbindungsmittel\n"_cp, pre);
    {
        // The braces end the indent before the plate section, whose heading has to stand at the
        // outer level again.
        const OList_Indent in(list);
        Bolt_Print(&r->fastener, -1, 0, list, level);
    }

    if (kind == BOLT_KIND_ANCHOR)
        anchor_plates(r, list, level);
    else if (kind == BOLT_KIND_PIN)
        pin_plates(r, list, level, flags);
    else
        plain_plates(r, list, level, flags);

    // Pins have their own list of checks and skip everything below. Without loads their protocol
    // ends with the plates.
    if (kind == BOLT_KIND_PIN) {
        if (r->loads_present) pin_checks(r, list, name);
        return;
    }

    OList_Printf(list, "%s╬HNachweise\n"_cp, pre);
    const OList_Indent in(list);
    // Only the value 1 is printed as single shear; every other number of planes gets the text for
    // double shear.
    OList_Printf(list, r->shear_planes == 1 ? "%seinschnittiger Anschluss\n" : "%szweischnittiger Anschluss\n", pre);
    const int shear = r->shear_category;
    // A category outside A to C means that there is no shear section, and the protocol goes on
    // with tension.
    if (shear >= BOLTCONN_CAT_A && shear <= BOLTCONN_CAT_C) print_shear_category(r, list, name);
    // Injection bolts end here, so tension, block failure and angles are not listed for them even
    // if selected.
    if (kind == BOLT_KIND_INJECTION) return;
    const int tension = r->tension_category;
    if (tension == BOLTCONN_CAT_D || tension == BOLTCONN_CAT_E) {
        // Counted from the constant of category D in the same way as the shear letter. Without
        // loads the line ends after the letter, with neither the checks nor the forces.
        OList_Printf(list, "%sZugverbindung Kategorie %c", pre, 'D' + tension - BOLTCONN_CAT_D);
        if (r->loads_present) {
            OList_Printf(list, r->check_punching ? " (Zug, Durchstanzen)" : " (Zug)");
            OList_Printf(list, ":\n");
            const OList_Indent in(list);
            // the subscript markup of this line is kept as the list has always shown it
            OList_Printf(list, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Edr╬r = %.1lf kN\n"_cp, pre, name,
                         r->F_t_Ed * 0.001);
            // The serviceability tension depends on the shear category, not on the tension
            // category: it is listed when shear is category B.
            if (shear == BOLTCONN_CAT_B)
                OList_Printf(list, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n"_cp,
                             pre, name, r->F_t_Ed_ser * 0.001);
        } else {
            OList_Printf(list, "\n");
        }
    }
    // Rivets may have shear and tension lines but leave before block failure and angles.
    if (kind == BOLT_KIND_RIVET) return;
    // The force needs loads, while the two net areas and the kind of loading are geometry and are
    // printed in either case.
    if (r->check_block) {
        OList_Printf(list, "%sBlockversagen von Schraubengruppen:\n", pre);
        const OList_Indent in(list);
        if (r->loads_present)
            OList_Printf(list, "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n"_cp, pre,
                         name, r->V_eff_Ed * 0.001);
        OList_Printf(list, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n"_cp, pre, r->A_nt);
        OList_Printf(list, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n"_cp, pre, r->A_nv);
        if (r->options & BOLTCONN_CENTRIC_GROUP)
            OList_Printf(list, "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n", pre);
        else
            OList_Printf(list, "%sSchraubengruppe unter exzentrischer Belastung\n", pre);
    }
    // Follows the same pattern as block failure: the normal force only with loads, the number of
    // bolts per row and the net area of the angle regardless.
    if (r->check_angle) {
        OList_Printf(list, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", pre);
        const OList_Indent in(list);
        if (r->loads_present)
            OList_Printf(list, "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n"_cp, pre, name,
                         r->N_Ed * 0.001);
        OList_Printf(list, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", pre, r->n_row);
        OList_Printf(list, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n"_cp, pre, r->A_net_L);
    }
}
