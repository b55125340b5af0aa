// Weld descriptions of the output list (one line per weld: kind, arrangement, throat, length and
// opening angle, with the penetration line) and the input report of a weld connection.
#include "weld_check.h"

#include "weld_check_util.h"
#include "num_constants.h"

#include <cmath>

using namespace weldchk;

namespace {

// The band is inclusive and lies in degrees: 89.9 to 90.1 counts as a right angle, apart from
// floating-point rounding at the two ends. The angle text and the penetration line share this
// test, so both treat the same welds as rectangular.
bool near_right_angle(double theta) { return std::fabs(theta - 90.0) <= 0.1; }

// Every value other than WELD_BOTH_SIDES prints as one-sided, so callers must filter out a
// negative arrangement first, as full_form does with with_side.
void arrangement_text(FILE *list, int arrangement) {
    OList_Printf(list, "%s", arrangement == WELD_BOTH_SIDES ? ", beidseitig" : ", einseitig");
}

void throat_text(FILE *list, double a) { OList_Printf(list, "Nahtdicke a = %.1lf mm", a); }

// ", Nahtlänge l_w = ..." and the opening angle, for fillet and butt welds.
void length_and_angle(FILE *list, const Weld_Record *w, int arrangement, int mode) {
    const bool fillet = w->kind == WELD_FILLET;
    // Lengths up to 0.1 mm count as not given and leave no text. The full-length remark hangs on
    // the printed length and appears for fillet welds only.
    if (w->l_w > 0.1) {
        OList_Printf(list, ", Nahtlänge l╬\\w╬r = %.1lf mm"_cp, w->l_w);
        if (fillet && w->full_length) OList_Printf(list, " (voll ausgeführt)"_cp);
    }
    const double theta = w->angle;
    // An angle of practically zero is reported as a butted joint, and the return keeps the opening
    // angle from being printed after it.
    if (theta < 0.1) {
        OList_Printf(list, ", Stoß"_cp);
        return;
    }
    if (near_right_angle(theta)) return;
    // The angle moves to a continuation line, started with the record prefix, when much text
    // already precedes it: a fillet weld with both length and full-length remark, or a butt weld
    // without full penetration. Otherwise it follows on the same line after a comma.
    const bool new_line = (fillet && w->l_w > 0.1 && w->full_length) || (w->kind == WELD_BUTT && !w->full_pen);
    if (new_line)
        OList_Printf(list, ",\n%s", Rec_Line_Prefix);
    else
        OList_Printf(list, ", ");
    OList_Printf(list, "Öffnungswinkel ┌ = %.0lf°"_cp, theta);
    // The second side of a two-sided weld has the supplementary angle, so 60 prints as 60° / 120°.
    // Mode 3 and the short form print the first angle only.
    if ((mode == 0 || mode == 2) && arrangement == WELD_BOTH_SIDES) OList_Printf(list, " / %.0lf°"_cp, 180.0 - theta);
}

// Writes the weld kind in words followed by its dimensions, without ending the line;
// WeldChk_Describe_Weld adds the newline because length_and_angle may still append to it.
void full_form(FILE *list, const Weld_Record *w, int arrangement, int mode) {
    // The caller enters here with mode 0, 2 or 3, so the side is left out exactly for mode 3 or
    // for a negative arrangement, which stands for no side to report.
    const bool with_side = (mode == 0 || mode == 2) && arrangement >= 0;
    switch (w->kind) {
    case WELD_FILLET:
        OList_Printf(list, "%sKehlnaht", Rec_Line_Prefix);
        if (with_side) arrangement_text(list, arrangement);
        OList_Printf(list, ", ");
        // The throat is called effective once the penetration e exceeds 0.1 mm, the same limit
        // above which WeldChk_Describe_Weld adds the penetration line.
        if (w->e > 0.1) OList_Printf(list, "wirks. ");
        throat_text(list, w->a);
        length_and_angle(list, w, arrangement, mode);
        break;
    case WELD_SLOT:
        OList_Printf(list, "%sSchlitznaht", Rec_Line_Prefix);
        OList_Printf(list, ", Schlitzdurchmesser d = %.1lf mm", w->d);
        // A hole or slot without a length of its own (l up to 0.001 mm) is described by its
        // diameter alone.
        if (w->l > 0.001) OList_Printf(list, ", Schlitzlänge l = %.1lf mm"_cp, w->l);
        OList_Printf(list, ", ");
        throat_text(list, w->a);
        break;
    case WELD_BUTT:
        OList_Printf(list, "%sStumpfnaht (", Rec_Line_Prefix);
        if (!w->full_pen) OList_Printf(list, "nicht ");
        OList_Printf(list, "durchgeschweißt"_cp);
        if (!w->full_pen) {
            if (with_side) arrangement_text(list, arrangement);
            OList_Printf(list, ", Nahtdicke a = %.1lf mm", w->a);
        }
        OList_Printf(list, ")");
        if (!w->full_pen) {
            OList_Printf(list, ", ");
            throat_text(list, w->a);
        }
        length_and_angle(list, w, arrangement, mode);
        break;
    case WELD_PLUG:
        OList_Printf(list, "%sLochschweißung"_cp, Rec_Line_Prefix);
        OList_Printf(list, ", Lochdurchmesser d = %.1lf mm", w->d);
        if (w->l > 0.001) OList_Printf(list, ", Lochlänge l = %.1lf mm"_cp, w->l);
        OList_Printf(list, ", ");
        OList_Printf(list, "Dicke der Lochschweißung a = %.1lf mm"_cp, w->a);
        break;
    default:
        OList_Printf(list, "%s", Rec_Line_Prefix);
        break;
    }
}

// Counterpart of full_form for the remaining modes: it gives the dimensions without naming the
// weld kind or its side. It also leaves the line open for the caller to end.
void short_form(FILE *list, const Weld_Record *w, int arrangement, int mode) {
    OList_Printf(list, "%s", Rec_Line_Prefix);
    switch (w->kind) {
    case WELD_PLUG:
        OList_Printf(list, "Dicke der Lochschweißung a = %.1lf mm"_cp, w->a);
        break;
    case WELD_FILLET:
        if (w->e > 0.1) OList_Printf(list, "wirks. ");
        throat_text(list, w->a);
        length_and_angle(list, w, arrangement, mode);
        break;
    case WELD_SLOT:
        throat_text(list, w->a);
        break;
    case WELD_BUTT:
        if (!w->full_pen) throat_text(list, w->a);
        length_and_angle(list, w, arrangement, mode);
        break;
    default:
        break;
    }
}

// Over the weld length (less 2a for a fillet weld without the full-length flag), or per unit length.
bool over_length(const Weld_Record &w, double *L) {
    // On false, *L stays untouched and the loads are printed per metre. Slot and plug welds always
    // take this way, as do fillet and butt welds with a length of at most 0.1 mm.
    if ((w.kind != WELD_FILLET && w.kind != WELD_BUTT) || w.l_w <= 0.1) return false;
    *L = w.l_w;
    // One throat is deducted at each end of the fillet weld: l_w = 130 and a = 4 give 130 - 2 * 4
    // = 122 mm. With the full-length flag set, all 130 mm count.
    if (w.kind == WELD_FILLET && !w.full_length) *L -= 2.0 * w.a;
    return true;
}

// Prints one force component either as a total in kN or per metre in kN/m. Both format strings
// must take the same arguments in the same order: prefix, subscript, then the number.
void force_line(FILE *list, const char *text_kn, const char *text_per_m, const char *sub, double F, bool total,
                double L) {
    // The limit is tested on the force per length before L is applied, so a component is dropped
    // or kept alike in both forms.
    if (std::fabs(F) <= 0.001) return;
    // F is in N/m and L in mm, so 1e-6 covers mm to m and N to kN: 500000 N/m over 122 mm gives
    // 61.00 kN, while the per-metre form prints 500.00 kN/m.
    if (total)
        OList_Printf(list, text_kn, Rec_Line_Prefix, sub, L * F * 1e-6);
    else
        OList_Printf(list, text_per_m, Rec_Line_Prefix, sub, F * 0.001);
}

// Prints the loads in the form they were entered: forces per weld length, stresses, or section
// forces of the plate. The directional option splits the first two into components, but has no
// influence on the section forces.
void print_loads(const Weld_Connection_Record *r, FILE *list) {
    const bool directional = r->options & WELDCON_DIRECTIONAL;
    const char *per_weld = r->arrangement == WELD_BOTH_SIDES ? " (je Naht)" : "";
    double L = 0.0;
    // The choice between total and per-metre output is made once here and holds for all force
    // components. L keeps its 0.0 when total is false and is not read then.
    const bool total = over_length(r->weld, &L);
    const bool slot_plug = r->weld.kind == WELD_SLOT || r->weld.kind == WELD_PLUG;
    switch (r->load_kind) {
    case WELD_LOAD_PER_LENGTH:
        // The simplified method has a single resultant, which follows the heading on the same
        // line. The newline comes separately, so the heading line is complete even when a zero
        // force is left out.
        if (!directional) {
            OList_Printf(list, "%sBemessungskraft in der Schweißnaht%s"_cp, Rec_Line_Prefix, per_weld);
            if (std::fabs(r->F_w_given) > 0.001) {
                if (total)
                    OList_Printf(list, "  F╬\\w,Ed╬r = %.2lf kN"_cp, L * r->F_w_given * 1e-6);
                else
                    OList_Printf(list, "  F╬\\w,Ed╬r = %.2lf kN/m"_cp, r->F_w_given * 0.001);
            }
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "%sBemessungskräfte in der Schweißnaht%s\n"_cp, Rec_Line_Prefix, per_weld);
            // The indent object must stay a named local: its scope is the rest of this block,
            // which covers the three component lines.
            const OList_Indent in(list);
            force_line(list, "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN\n"_cp,
                       "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m\n"_cp, kPerp, r->F_sigma, total, L);
            force_line(list, "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN\n"_cp,
                       "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m\n"_cp,
                       kPerp, r->F_tau_s, total, L);
            force_line(list, "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN\n"_cp,
                       "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m\n"_cp,
                       kPar, r->F_tau_p, total, L);
        }
        break;
    case WELD_LOAD_STRESSES:
        if (!directional) {
            if (r->sigma_w > 0.001)
                OList_Printf(list, "%sBemessungsspannung in der Schweißnaht  ╠╬\\w,Ed╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix,
                             r->sigma_w);
        } else {
            OList_Printf(list, "%sBemessungsspannungen in der Schweißnaht\n"_cp, Rec_Line_Prefix);
            const OList_Indent in(list);
            if (r->sigma_s > 0.001)
                OList_Printf(list, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, kPerp,
                             r->sigma_s);
            if (r->tau_s > 0.001)
                OList_Printf(list, "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp,
                             Rec_Line_Prefix, kPerp, r->tau_s);
            if (r->tau_p > 0.001)
                OList_Printf(list, "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n"_cp,
                             Rec_Line_Prefix, kPar, r->tau_p);
        }
        break;
    // Every other load kind ends here. Forces are held in N and moments in Nm, hence the factor
    // 0.001: N = 25000 prints as 25.00 kN.
    default:
        // Slot and plug welds report only the two shear forces, and for plate 1. The break inside
        // this block leaves the switch, so the plate 2 output below is reached by the other weld
        // kinds only.
        if (slot_plug) {
            OList_Printf(list, "%sBemessungsschnittgrößen im Anschlussblech 1\n"_cp, Rec_Line_Prefix);
            const OList_Indent in(list);
            if (std::fabs(r->V_p) > 0.001)
                OList_Printf(list, "%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                             kPar, r->V_p * 0.001);
            if (std::fabs(r->V_s) > 0.001)
                OList_Printf(list, "%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                             kPerp, r->V_s * 0.001);
            break;
        }
        OList_Printf(list, "%sBemessungsschnittgrößen im Anschlussblech 2\n"_cp, Rec_Line_Prefix);
        // This object is declared directly in the switch body, which compiles only because no case
        // label follows. A case added below would jump past its initialisation, so this branch
        // would then need its own braces.
        const OList_Indent in(list);
        if (std::fabs(r->N) > 0.001) OList_Printf(list, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, r->N * 0.001);
        if (std::fabs(r->M_p) > 0.001)
            OList_Printf(list, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, Rec_Line_Prefix, kPar,
                         r->M_p * 0.001);
        if (std::fabs(r->M_s) > 0.001)
            OList_Printf(list, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, Rec_Line_Prefix, kPerp,
                         r->M_s * 0.001);
        if (std::fabs(r->V_p) > 0.001)
            OList_Printf(list, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, kPar,
                         r->V_p * 0.001);
        if (std::fabs(r->V_s) > 0.001)
            OList_Printf(list, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, kPerp,
                         r->V_s * 0.001);
        // The note on a one-sided weld appears only if a normal force or the moment parallel to
        // the weld axis is present; shear forces or M_s alone do not trigger it. The eccentric
        // option decides between the two texts.
        if (r->arrangement != WELD_BOTH_SIDES && (std::fabs(r->N) > 0.001 || std::fabs(r->M_p) > 0.001)) {
            const bool left = r->arrangement == WELD_ONE_SIDE_LEFT;
            if (r->options & WELDCON_ECCENTRIC)
                OList_Printf(list,
                             "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"_cp,
                             Rec_Line_Prefix, left ? "links" : "rechts");
            else
                OList_Printf(list, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n"_cp, Rec_Line_Prefix,
                             left ? "linke" : "rechte");
        }
        break;
    }
}

} // namespace

// Filters by mode before describing: mode 1 lets only fillet welds through, modes 2 and 3 drop
// slot and plug welds, and mode 0 prints every kind. A filtered weld leaves no line at all.
void WeldChk_Print_Weld(const Weld_Record *w, int arrangement, int no_penetration, FILE *list, int mode) {
    if (!list || !w) return;
    if (mode == 1 && w->kind != WELD_FILLET) return;
    if ((mode == 2 || mode == 3) && (w->kind == WELD_SLOT || w->kind == WELD_PLUG)) return;
    WeldChk_Describe_Weld(w, arrangement, no_penetration, list, mode);
}

// Describes the weld without the filter of WeldChk_Print_Weld. Modes 0, 2 and 3 take the full form
// and all others the short one; a fillet weld with penetration then gets a second line with the
// throat at the contact point.
void WeldChk_Describe_Weld(const Weld_Record *w, int arrangement, int no_penetration, FILE *list, int mode) {
    if (!list || !w) return;
    if (mode == 0 || mode == 2 || mode == 3)
        full_form(list, w, arrangement, mode);
    else
        short_form(list, w, arrangement, mode);
    OList_Printf(list, "\n");
    if (w->kind != WELD_FILLET || w->e <= 0.1 || no_penetration) return;
    const double theta = w->angle;
    const bool right = near_right_angle(theta);
    OList_Printf(list, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt"_cp, Rec_Line_Prefix, w->e);
    // Dividing by 360 instead of 180 yields half the opening angle in radians. The penetration is
    // projected onto the throat with it: a = 6, e = 2 and 60 degrees give 6 - 2 * cos 30° = 4.3 mm
    // here, and 6 - 2 * cos 60° = 5.0 mm for the other side.
    const double a1 = w->a - w->e * std::cos(theta * kPi / 360.0);
    const double a2 = w->a - w->e * std::cos((180.0 - theta) * kPi / 360.0);
    // At a right angle both sides have practically the same value, so a' alone is printed whatever
    // the arrangement. Otherwise a' belongs to the left side and a'' to the right, and a two-sided
    // weld shows both with their side names.
    if (right || arrangement == WELD_BOTH_SIDES || arrangement == WELD_ONE_SIDE_LEFT) {
        OList_Printf(list, " a' = %.1lf mm", a1);
        if (arrangement == WELD_BOTH_SIDES && !right) {
            OList_Printf(list, " (links), ");
            OList_Printf(list, " a'' = %.1lf mm", a2);
            OList_Printf(list, " (rechts)");
        }
    } else if (arrangement == WELD_ONE_SIDE_RIGHT) {
        OList_Printf(list, " a'' = %.1lf mm", a2);
    }
    OList_Printf(list, "\n");
}

// Prints the input in fixed order: weld, plates, then method and loads. The inner blocks limit
// each indent to its section, so the next heading returns to the outer level.
void WeldChk_Print_Connection(const Weld_Connection_Record *r, FILE *list, int level) {
    if (!r || !list) return;
    const Weld_Record &w = r->weld;
    OList_Printf(list, "%s╬HVerbindungsmittel\n"_cp, Rec_Line_Prefix);
    {
        const OList_Indent in(list);
        // The packing flag is passed as no_penetration, so a connection with a packing plate shows
        // no penetration line.
        WeldChk_Describe_Weld(&w, r->arrangement, r->packing, list, 0);
    }

    // With a common material each plate lists only its thickness, and the material follows once
    // after the plates, taken from plate 1. Otherwise every plate carries its own material data.
    const int flags = r->common_material ? PLATE_SEL_THICKNESS : (PLATE_SEL_THICKNESS | PLATE_SEL_BETA_W | PLATE_SEL_MATERIAL);
    const bool one_plate = w.kind == WELD_SLOT || w.kind == WELD_PLUG;
    if (one_plate)
        OList_Printf(list, "%s╬HAnschlussblech\n"_cp, Rec_Line_Prefix);
    else
        OList_Printf(list, "%s╬HAnschlussbleche\n"_cp, Rec_Line_Prefix);
    {
        const OList_Indent in(list);
        OList_Printf(list, "%sBlech 1 mit ", Rec_Line_Prefix);
        Plate_Print(&r->plate1, list, flags, level, one_plate ? "" : "1");
        if (!one_plate) {
            OList_Printf(list, "%sBlech 2 mit ", Rec_Line_Prefix);
            Plate_Print(&r->plate2, list, flags, level, "2");
            // The packing plate is listed for fillet welds only, and by its thickness alone.
            if (w.kind == WELD_FILLET && r->packing) {
                OList_Printf(list, "%sFutterblech mit ", Rec_Line_Prefix);
                OList_Printf(list, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, r->t_p);
            }
        }
        if (r->common_material) Mat_Print_Connection_Material(&r->plate1.mat, list, PLATE_SEL_BETA_W, level, "");
    }

    // Without a requested check the report ends after the plates, so neither the method nor the
    // loads are printed.
    if (!r->check) return;
    OList_Printf(list, "%s╬HNachweise\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list);
    // A plug weld gets no line about the method, but its loads are still printed below.
    if (w.kind != WELD_PLUG)
        OList_Printf(list, (r->options & WELDCON_DIRECTIONAL) ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n",
                     Rec_Line_Prefix);
    print_loads(r, list);
}
