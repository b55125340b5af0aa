// The notes block of a connection chapter: each note's condition on the record, the weights that
// choose "Hinweis" or "Hinweise", the note lines in their order, and the warning of mode 1.
//
// The record fields behind the geometry switches that the notes name:
//   spacing checks            geometry_switch_g      local weld resistance   geometry_switch_h
//   T-stub welds              geometry_switch_h      local shear resistance  geometry_switch_t
//   elastic tension zone      geometry_switch_w and _x (Nchw_Elastic_Zone_Switches, as the design values)
//   corresponding row         geometry_switch_o      flange-plate value      geometry_value_y
//   web-plate check           geometry_switch_l      second program switch   keep_settings
//   stiffeners at all flanges column.stiffener_switch
//   bolt limit (3)            geometry_switch_m      refined T-stub (31)     geometry_switch_n
//   simplified shear (35)     geometry_switch_j      block failure (38)      geometry_switch_b
//   cleat leg (23)            geometry_switch_k (Anschluss_Cleat_Leg_Check)
// (the last five as the joint calculation reads them; docs/connection-options.md)
// The note whose switch the record does not hold follows what the joint calculation does:
//   20 haunch welds   the welds of a welded haunch profile (haunch_rolled 0) are checked nowhere
#include "nchw_notes.h"
#include "app_numbers.h"

#include <cmath>

#include "anschluss_record.h"
#include "gk_formulas.h"
#include "nchw_design_values.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_geometry.h"
#include "rec_version.h"
#include "vexowin_curob.h"
#include "verdict_lines.h"
#include "num_constants.h"

namespace {

// Decides which notes apply to a connection record and prints them as a German text block.
// Nchw_Evaluate_Notes turns the record into one flag per note, from conditions on each side in use
// and then on the column and the whole joint, and adds a stiffener factor. Nchw_Print_Notes
// evaluates the record afresh and either prints a single warning, when Nchw_Notes_Reserve_Total
// finds a flag that puts the total capacity in doubt, or weighs the flags for the header and
// prints the texts. The flags are passed by value, so nothing is kept between calls. A new note
// needs its condition, its place in the header count and its text to agree.
bool bolted(const Anschluss_Side &s) { return s.connection_type != ANSCHLUSS_WELDED; }
bool end_plate(const Anschluss_Side &s) { return s.connection_type == ANSCHLUSS_END_PLATE; }
bool sub_kind_1_or_2(const Anschluss_Geometry &g) { return g.sub_kind == 1 || g.sub_kind == 2; }

// A bolt row of the end plate lies in its projection above the beam flange.
bool projection_row(const Anschluss_Side &s) {
    // The 0.1 threshold keeps a zero or merely residual overhang from counting as a projection.
    // With an overhang of 80 and a top edge distance of 40 the first row lies in the projection;
    // with an edge distance of 90 it does not.
    return end_plate(s) && s.rows > 0 && s.end_plate_overhang_top > 0.1 && s.edge_top < s.end_plate_overhang_top;
}

// Counts the rows that really hold four or more bolts, since the count can differ from row to row.
// Rows of 4, 4, 2, 4, 4 give 4.
int four_bolt_rows(const Anschluss_Side &s) {
    int n = 0;
    for (int i = 0; i < Anschluss_Side_Rows(&s); ++i)
        if (s.row_bolts[i] >= 4) ++n;
    return n;
}

// A nonzero result of Gk_Factor_In_Range is taken as "too thin". The text of note 28 spells out
// its 2.5 mm limit on its own, so a different limit there would not reach the printed sentence.
bool thin_plate(const Plate_Record &p) { return Gk_Factor_In_Range(p.t) != 0; }

// The weight of a note in the choice of the header.
int weight(int n) {
    switch (n) {
    case 9: case 12: case 28: return 3;
    case 1: case 3: case 4: case 25: case 30: return 2;
    default: return 1;
    }
}

// The text is passed as an argument and not as the format, so a percent sign in a note is
// harmless. The caller supplies the line break.
void line(FILE *l, const char *text) { OList_Printf(l, "%s%s", Rec_Line_Prefix, text); }
// Unlike line(), this adds the line break itself, after the colour is closed, so the text must
// come without one. The tail goes out as a second purple line.
void purple_line(FILE *l, const char *text, const char *tail) {
    OList_Printf(l, "%s%s%s%s\n", Rec_Line_Prefix, Rec_Markup_Purple(), text, Rec_Markup_Colour_End());
    Rec_Line_Purple_Hint(l, tail);
}

}  // namespace

Nchw_Note_Flags Nchw_Evaluate_Notes(const Anschluss_Record *r) {
    Nchw_Note_Flags f{};
    f.stiffener_factor = 1.0;
    // Without a record the result is all flags false and a factor of 1.0, which callers can use
    // like any other result.
    if (!r) return f;
    bool *on = f.on;
    const Anschluss_Geometry &g = r->geometry;
    const int app = CurOb_Application_Number();
    const int mode = Anschluss_Selection_Mode(r);
    const bool both = g.sides == ANSCHLUSS_SIDES_BOTH;
    const bool splice = g.kind == ANSCHLUSS_KIND_SPLICE;

    // Inside this loop flags are only ever set, never cleared, so one side that meets a condition
    // is enough and a note met by both sides still appears once. An assignment of the plain
    // condition here would let the second side wipe out the first.
    for (int k = 0; k < 2; ++k) {
        if (!Anschluss_Side_In_Use(&g, k)) continue;
        const Anschluss_Side &s = *Anschluss_Geometry_Side(&g, k);
        if (g.kind == ANSCHLUSS_KIND_BRACKET && bolted(s) && s.column_end_distance > 0.1) on[1] = true;
        // Both tests are needed: the nominal count must be exactly 4, and at least four rows must
        // actually carry four bolts. Three such rows leave the note off.
        if (end_plate(s) && s.bolts_per_row == 4 && four_bolt_rows(s) >= 4) on[2] = true;
        // The bolt limit acts on the component method's rows, which the partial forces replace;
        // a frame corner's welded side carries them in the end-plate splice of its beam.
        const bool bolt_limit_side = end_plate(s) || (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1 &&
                                                      s.connection_type == ANSCHLUSS_WELDED && s.beam_splice);
        if (!Anschluss_Partial_Forces_Switch(r) && Anschluss_Bolt_Limit(&g) && bolt_limit_side) on[3] = true;
        // The layer plate, less its edge distance on both sides, is compared with the narrower
        // beam flange. A plate 200 wide with edge distances of 20 leaves 160, which exceeds a
        // flange of 150 and sets the note.
        if (end_plate(s) && s.layer_type > 0 &&
            s.layer_plate.b - 2.0 * s.layer_edge_distance > std::fmin(s.beam.b_o, s.beam.b_u))
            on[4] = true;
        if (r->weld_check && r->keep_settings && (s.inclined || s.haunched)) on[5] = true;
        if (Profile_Web_Root_Width(&s.beam)) on[6] = true;
        if (bolted(s) && s.bolts.preloaded) on[10] = true;
        if (bolted(s) && g.geometry_switch_g == 0) on[11] = true;
        if (s.haunched && s.beam.rolled) on[12] = true;
        if (splice && s.connection_type == ANSCHLUSS_WELDED) on[13] = true;
        if (bolted(s) && Anschluss_Bending_Switch(r) && Nchw_Elastic_Zone_Switches(r)) on[14] = true;
        if (s.connection_type == ANSCHLUSS_COVER_PLATES) on[16] = true;
        if (s.haunched && !Anschluss_Beam_Joint_Switch(r)) on[17] = true;
        // The condition contains that of note 12, so note 20 never appears without it.
        if (s.haunched && s.beam.rolled && !s.haunch_rolled) on[20] = true;
        // Uses the same switch as note 24 further down, so an end plate that sets this note sets
        // that one too.
        if (end_plate(s) && g.geometry_switch_h == 0) on[22] = true;
        if (s.connection_type == ANSCHLUSS_CLEATS && !Anschluss_Cleat_Leg_Check(r)) on[23] = true;
        // Setting this flag for a haunched side also decides the wording later: the column branch
        // below reads it to see whether the column stiffeners are the sole reason for note 25.
        if (!Anschluss_Stiffener_Check_Switch(r) && Anschluss_Beam_Joint_Switch(r) && s.haunched && s.stiffeners)
            on[25] = true;
        if (s.stiffeners && thin_plate(s.stiffener_plate)) on[28] = true;
        if (!splice && s.web_plate_count > 0 && g.geometry_switch_l == 0) on[30] = true;
        if (bolted(s) && !Anschluss_Refined_TStub(&g)) on[31] = true;
        if (projection_row(s) && g.geometry_switch_o == 0) on[32] = true;
        if (g.kind == ANSCHLUSS_KIND_HEAD && !end_plate(s) && g.geometry_value_y > 0.1) on[33] = true;
        if ((g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && sub_kind_1_or_2(g) && end_plate(s) &&
            g.strap_thickness > 0.1 && !g.head_plate_effective)
            on[34] = true;
        if (end_plate(s) && Anschluss_Bending_Switch(r) && Anschluss_Shear_Switch(r) && Anschluss_Simplified_Shear(&g))
            on[35] = true;
        if (end_plate(s) && Anschluss_Block_Tearing_Off(&g)) on[38] = true;
        // Note 39 belongs to welded sides and note 40 to end plates, so both can be on only when
        // the two sides are connected differently.
        if (s.connection_type == ANSCHLUSS_WELDED &&
            (g.kind == ANSCHLUSS_KIND_BRACKET || g.kind == ANSCHLUSS_KIND_HEAD) && g.geometry_switch_t == 0)
            on[39] = true;
        // Either switch being off is enough here, whereas note 39 looks at geometry_switch_t
        // alone.
        if (end_plate(s) && !splice && (!Anschluss_Shear_Switch(r) || g.geometry_switch_t == 0)) on[40] = true;
    }

    const Anschluss_Column &c = g.column;
    // The column can add to what the sides have found, so this sets the flag and does not assign
    // it; an assignment would lose a beam's result.
    if (Profile_Web_Root_Width(&c.section)) on[6] = true;
    on[7] = app == APP_THERMAL_SPLICE && !Anschluss_Bending_Switch(r) && !Anschluss_Partial_Forces_Switch(r);
    // Excluded when note 7 is on, so the reader gets one statement about missing components and
    // not two. The mode here is the selection mode of the record, not the print mode passed to
    // Nchw_Print_Notes.
    on[NCHW_NOTE_7A] = !on[7] && mode == 1;
    on[8] = g.kind == ANSCHLUSS_KIND_FRAME && g.sides == ANSCHLUSS_SIDES_LEFT;
    on[9] = (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2;
    if (on[9] && g.kind == ANSCHLUSS_KIND_HEAD && Anschluss_Stiffener_Check_Switch(r)) {
        // the present side, the right one when both are
        const Anschluss_Side &s = g.sides == ANSCHLUSS_SIDES_LEFT ? g.left : g.right;
        // The addition is needed only for an inclined beam with stiffeners; at an angle near zero
        // the factor would be 1 and the sentence pointless.
        if (std::fabs(s.beam_angle) > 0.1 && s.stiffeners) {
            f.stiffener_addition = true;
            // The angle is held in degrees and converted for the cosine. 30 degrees gives 1 /
            // 0.866 = 1.155. The sign of the angle does not matter, as the cosine is even.
            f.stiffener_factor = 1.0 / std::cos(s.beam_angle * kPi / 180.0);
        }
    }
    on[15] = r->section_check == 0;
    on[18] = g.kind == ANSCHLUSS_KIND_BRACKET && !r->component_1_switch;
    on[19] = !splice && !c.section.rolled;
    on[21] = c.web_plate_count > 0 && c.web_plate_weld < 0.001;
    on[24] = g.geometry_switch_h == 0;
    if (!Anschluss_Stiffener_Check_Switch(r) && !splice && c.stiffeners) {
        // Must run before the next line sets the flag. It is true only if no haunched side has
        // already raised note 25, and it then selects the longer text that lists which stiffener
        // checks are made.
        f.column_stiffeners_only = !on[25];
        on[25] = true;
    }
    on[26] = g.kind == ANSCHLUSS_KIND_FRAME && sub_kind_1_or_2(g) && !Anschluss_Buckling_Switch(r);
    // Component 1 is governed by its own switch in selection mode 0 and by the lowest bit of the
    // mask in mode 1. In any other mode it counts as not computed.
    const bool component_1_computed = (mode == 0 && r->component_1_switch) || (mode == 1 && (r->component_mask & 1));
    // The note is dropped as soon as component 1 is computed, even with the shear panel switch
    // off.
    on[27] = (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && sub_kind_1_or_2(g) &&
             !Anschluss_Shear_Panel_Switch(r) && !component_1_computed;
    if (c.stiffeners && thin_plate(c.stiffener_plate)) on[28] = true;
    // A bracket qualifies with any sub kind, a head only with sub kind 1; both need beams on both
    // sides.
    on[29] = (g.kind == ANSCHLUSS_KIND_BRACKET || (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 1)) && both &&
             c.stiffeners && c.stiffener_switch;
    if (!splice && c.web_plate_count > 0 && g.geometry_switch_l == 0) on[30] = true;
    on[36] = g.strap_present != 0;
    // Needs the strap to be absent and the head plate to be effective, so this note excludes notes
    // 36 and 34.
    on[37] = g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1 && !g.strap_present && g.head_plate_effective &&
             projection_row(g.right);
    return f;
}

// Collects the notes that question the capacity of the whole connection, as opposed to those that
// only describe the method or an omitted detail. A new note of that sort has to be added here, or
// mode 1 stays silent about it.
bool Nchw_Notes_Reserve_Total(const Nchw_Note_Flags &f) {
    const bool *on = f.on;
    return on[6] || on[7] || on[NCHW_NOTE_7A] || on[1] || on[2] || on[4] || on[5];
}

void Nchw_Print_Notes(Anschluss_Record *r, FILE *l, int mode) {
    if (!r || !l) return;
    const int app = CurOb_Application_Number();
    // These applications get neither the warning nor the block, so the test stands before both
    // modes.
    if (app == 155 || app == APP_EMBEDDED_CONNECTION || app == 168) return;
    const Nchw_Note_Flags f = Nchw_Evaluate_Notes(r);
    const bool *on = f.on;

    // Mode 1 prints at most this one warning, and nothing if no reserve applies; the return keeps
    // the full block out.
    if (mode == 1) {
        if (Nchw_Notes_Reserve_Total(f))
            Rec_Line_Purple_Hint(l, "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)"_cp);
        return;
    }

    int count = 0;
    // The loop stops at 36 because notes 37 to 40 follow the rules below, and note 7A is added by
    // itself.
    for (int n = 1; n <= 36; ++n)
        if (on[n]) count += weight(n);
    if (on[NCHW_NOTE_7A]) count += 1;
    if (f.stiffener_addition) count += 2;
    bool plural = false;
    // Note 37 makes the plural alone. Otherwise 38, 39 and 40 add 1 if exactly one of them is on
    // and force the plural if two or more are. Note 38 alone gives a count of 1 and "Hinweis";
    // together with note 10 the count is 2 and the header reads "Hinweise".
    if (on[37]) plural = true;
    else if (on[38]) {
        if (on[39] || on[40]) plural = true;
        else count += 1;
    } else if (on[39] && on[40]) plural = true;
    else if (on[39] || on[40]) count += 1;
    // The plural must be tested too: with only note 37, or only 39 and 40, the count is still 0
    // although there are lines to print.
    if (count == 0 && !plural) return;
    if (count > 1) plural = true;
    OList_Printf(l, "%s╬_Hinweis%s\n"_cp, Rec_Line_Prefix, plural ? "e" : "");

    if (on[1]) {
        line(l, "Es wird der Anschluss eines Trägers an eine durchlaufende Stütze nachgewiesen.\n"_cp);
        Rec_Line_Purple_Hint(l, "  Zur vollständigen Bemessung eines Stützenendes sind ggf. weitere Nachweise erforderlich"_cp);
    }
    if (on[2])
        purple_line(l, "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht,"_cp,
                    "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet"_cp);
    if (on[3]) {
        line(l, "Für die Berechnung der Anschlusstragfähigkeit mit der Komponentenmethode wird bei geschraubten\n"_cp);
        line(l, "  Stirnblechverbindungen die Schraubentragfähigkeit begrenzt (nicht EC 3-konform!).\n"_cp);
    }
    if (on[4])
        purple_line(l, "Nachweis der Trennschicht: Kein ausgeprägtes bzw. passendes Doppel-T-Profil vorhanden,"_cp,
                    "  das Berechnungsverfahren ist ggf. nicht zulässig"_cp);
    if (on[5])
        purple_line(l, "Flanschneigung bzgl. Anschlussebene: Umlenkkräfte werden nicht berücksichtigt,"_cp,
                    "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet"_cp);
    if (on[6])
        Rec_Line_Purple_Hint(l, "Es können nur Verbindungen von Doppel-T-Profilen mit 2 ausgeprägten Flanschen berechnet werden"_cp);
    if (on[7])
        Rec_Line_Purple_Hint(l, "Es wird nur Grundkomponente 15 nachgewiesen, die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet"_cp);
    if (on[NCHW_NOTE_7A])
        purple_line(l, "Es sind einzelne Grundkomponenten abgewählt,"_cp,
                    "  dadurch ist ggf. die Gesamttragfähigkeit der Verbindung nicht gewährleistet"_cp);
    if (on[8]) {
        line(l, "Ein linksseitiger Anschluss wird in einen rechtsseitigen transformiert. Alle Bezeichnungen und\n");
        line(l, "  Meldungen beziehen sich auf dieses Berechnungsmodell.\n");
    }
    if (on[9]) {
        line(l, "Die Berechnung einer Verbindung mit liegendem Anschluss (Variante 2) erfolgt für das gedrehte Modell,\n"_cp);
        line(l, "  d.h. nachfolgend sind Träger und Stütze sowie die Schnittgrößen vertauscht.\n"_cp);
        line(l, "  Alle Bezeichnungen und Meldungen beziehen sich auf dieses Berechnungsmodell.\n");
        // Nested in note 9 because the evaluation sets the addition only when that note is on for
        // a head.
        if (f.stiffener_addition) {
            line(l, "Die Stegsteifen sind senkrecht zur Trägerachse angeordnet. Werden sie jedoch parallel zur Stützenachse\n"_cp);
            // Printed directly and not through line(), since the factor has to be formatted; 1.155
            // appears with two decimals. The factor is only reported here, and the reader has to
            // apply it to the utilisation.
            OList_Printf(l, "%s  angebracht, ist die Ausnutzung der Steifen mit dem Faktor 1/cos(║╬\\b╬r) = %.2lf zu vergrößern.\n"_cp,
                         Rec_Line_Prefix, f.stiffener_factor);
        }
    }
    if (on[10]) {
        line(l, "Der Nachweis der Verbindung nach EC 3-1-8 erfolgt ohne Berücksichtigung der Vorspannkräfte.\n"_cp);
        const Anschluss_Geometry &g = r->geometry;
        bool slip = false;
        // One used, bolted side with preloaded and slip-resistant bolts is enough to choose the
        // sentence that requires preloading. Otherwise the text merely permits preloaded bolts.
        for (int k = 0; k < 2; ++k) {
            const Anschluss_Side &s = *Anschluss_Geometry_Side(&g, k);
            if (Anschluss_Side_In_Use(&g, k) && bolted(s) && s.bolts.preloaded && s.bolts.slip_resistant) slip = true;
        }
        if (slip)
            line(l, "  Bei Nachweisen der Schraubenkategorie E (für Zug), C (für Abscheren) sind HV-Schrauben planmäßig vorzuspannen.\n"_cp);
        else
            line(l, "  Verbindungen können jedoch mit vorgespannten HV-Schrauben ausgeführt werden.\n"_cp);
    }
    if (on[11]) line(l, "Schraubenabstände werden ╬_nicht╬r überprüft.\n"_cp);
    if (on[12]) {
        // one line the renderer wraps: a sentence is never cut by the writer
        line(l, "Bei gevouteten Trägern wird der untere Flansch des Trägerprofils nicht berücksichtigt. Es wird ein fiktives "
                "Profil aus dem oberen Trägerflansch, dem Trägersteg und dem Voutenflansch gebildet. Lediglich bei der "
                "Berechnung des Stirnblechs geht der untere Trägerflansch als Zwischensteife ein.\n"_cp);
    }
    if (on[13]) line(l, "Die Biegetragfähigkeit der Verbindung entspricht der Tragfähigkeit der Schweißnähte in der Verbindung.\n"_cp);
    if (on[14]) line(l, "Die relevanten Schraubenreihen werden je Lastkombination aus der elastischen Zugzone ermittelt.\n");
    if (on[15]) line(l, "Die Querschnittsprofile werden nicht nachgewiesen.\n");
    if (on[16]) line(l, "Beulen und Blockversagen von Schraubengruppen werden nicht untersucht.\n");
    if (on[17]) line(l, "Der Anschluss der Voute an den Träger wird nicht nachgewiesen.\n"_cp);
    if (on[18]) line(l, "Das Stützenstegfeld wird nicht nachgewiesen.\n"_cp);
    if (on[19]) line(l, "Die Schweißnähte des geschweißten Profils werden nicht nachgewiesen.\n"_cp);
    if (on[20]) line(l, "Die Schweißnähte des Voutenprofils werden nicht nachgewiesen.\n"_cp);
    if (on[21]) line(l, "Die Schweißnähte der Stegbleche werden nicht nachgewiesen.\n"_cp);
    if (on[22]) line(l, "Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n"_cp);
    if (on[23]) line(l, "Der an der Stütze anliegende Winkelschenkel wird nicht auf Biegung nachgewiesen.\n"_cp);
    if (on[24]) line(l, "Die lokale Schweißnahttragfähigkeit wird nicht berücksichtigt.\n"_cp);
    // The longer text applies only when the column stiffeners alone raised the note. If a haunched
    // side raised it as well, the general sentence below is printed.
    if (on[25] && f.column_stiffeners_only) {
        // the column web components count the stiffeners only as far as these checks allow
        line(l, "Stegsteifen: Nachgewiesen werden ihre Steifigkeit, Drillknicken und Knicken mit dem Steg (Gk 2) sowie "
                "ihre Schweißnähte am Flansch, die ihren Anteil begrenzen (Gk 2, 3). Nicht nachgewiesen werden die "
                "Schweißnähte am Steg und die Steifen unter den Kräften des Steifennachweises.\n"_cp);
    } else if (on[25]) {
        line(l, "Stegsteifen werden nicht nachgewiesen.\n");
    }
    if (on[26]) line(l, "Platten- und Schubbeulen wird nicht untersucht.\n");
    if (on[27]) line(l, "Das Schubfeld wird nicht untersucht.\n");
    if (on[28]) line(l, "Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert.\n");
    if (on[29]) line(l, "Die zusätzlichen Stegsteifen in Höhe der inneren Trägerflansche werden nicht nachgewiesen.\n"_cp);
    if (on[30]) line(l, "Die Stegblechabmessungen werden nicht überprüft.\n"_cp);
    if (on[31]) line(l, "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.\n"_cp);
    if (on[32])
        line(l, "Zur Schraubenreihe im Überstand ist eine korrespondierende Reihe zwischen den Trägerflanschen erforderlich.\n"_cp);
    if (on[33]) line(l, "Die Gurtlaschen werden nicht auf Biegung nachgewiesen.\n");
    if (on[34]) line(l, "Die Kopfplatte ist statisch nicht wirksam.\n");
    if (on[35])
        line(l, "Die vereinfachte Berechnung der Querkrafttragfähigkeit berücksichtigt alle Schraubenreihen.\n"_cp);
    if (on[36])
        line(l, "Die Zuglasche ist nur bei negativem Moment (Zugseite oben) wirksam. Sie übernimmt den Zuganteil aus Moment und Normalkraft\n"_cp);
    // Notes 37 to 40 are printed by their own flags, independent of the chain that chose the
    // header. One added here must also be entered in that chain, or the block could be left out
    // altogether.
    if (on[37]) {
        line(l, "Die oberste Steife sollte sich immer in Höhe des Trägerzugflanschs befinden. Bei statisch wirksamen Kopfplatten\n"_cp);
        line(l, "wird daher bei Verbindungen mit einer Schraubenreihe im Überstand die Zugsteife am Stützenkopf ignoriert.\n"_cp);
    }
    if (on[38]) line(l, "Blockversagen von Schraubengruppen wird nicht berücksichtigt.\n"_cp);
    if (on[39]) line(l, "Die lokale Schubtragfähigkeit des Stützenflanschs wird nicht berücksichtigt.\n"_cp);
    if (on[40]) line(l, "Die lokale Schubtragfähigkeit des Stirnblechs wird nicht berücksichtigt.\n"_cp);
}
