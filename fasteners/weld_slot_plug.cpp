// Weld connection rules run before a weld is verified: slot and plug welds carry shear only, the
// penetration depth of fillet welds is limited, fully penetrated butt welds get their throat from
// the plates, the throat, plate and hole rules apply and the effective length is set. Also the
// resistance of plug welds.
#include "weld_check.h"

#include "vexowin_msg.h"
#include "weld_check_util.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

using namespace weldchk;

namespace {

// A hole or throat requirement: the line with its verdict and, on failure, the message box.
int requirement(FILE *list, int box, bool fails, bool print_all, const char *box_format, double value, double required) {
    // Callers print the requirement text without a line break under this same condition, so the
    // verdict closes that line. Changing one condition without the other leaves a line open or
    // prints a stray verdict.
    if (list && (fails || print_all)) OList_Printf(list, "  %s\n", fails ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok_Purple());
    if (!fails) return 0;
    // The box depends on box alone, so a failure can be shown even when list is null.
    if (show_box(box)) PrintMessage(box_format, value, required);
    return 1;
}

// Penetration depth of a fillet weld: no deeper than the geometry of the joint allows.
void limit_penetration(Weld_Connection_Record *r) {
    Weld_Record &w = r->weld;
    const double a = w.a;
    const double th = w.angle * kPi / 180.0;
    const double c1 = std::cos(th / 2.0);
    // X1 follows from the throat and the opening angle. With a = 5 and 90 degrees it is 7.07 -
    // 3.54 = 3.54 mm.
    const double X1 = (c1 == 0.0 ? 0.0 : a / c1) - a * std::sin(th / 2.0) / std::sin(kPi - th);
    // A limit of 0.1 mm or less is ignored, so e is never cut down to zero or a negative value.
    if (X1 > 0.1 && X1 < w.e) w.e = X1;
    if (r->arrangement != WELD_BOTH_SIDES) return;
    const double t2 = r->plate2.t;
    // Penetrations from both sides share plate 2, and delta is the part of its thickness that must
    // stay between them. For t2 = 10 delta is 3 and each side gets at most 3.5 mm; for t2 = 20
    // delta is 4 and each side gets 8 mm.
    const double delta = t2 > 15.0 ? 0.2 * t2 : 3.0;
    if (t2 - delta > 0.2 && (t2 - delta) / 2.0 < w.e) w.e = (t2 - delta) / 2.0;
    // The same geometry on the other side of plate 2, where the angle is 180 degrees minus th.
    // With a = 5 and 120 degrees X1 is 5 mm but X2 only 2.89 mm, so the smaller one decides.
    const double X2 = a / std::cos((kPi - th) / 2.0) - a * std::sin((kPi - th) / 2.0) / std::sin(th);
    if (X2 > 0.1 && X2 < w.e) w.e = X2;
}

// Hole and throat rules of slot and plug welds; returns 1 when one fails.
int hole_rules(Weld_Connection_Record *r, FILE *list, int box, int print_all) {
    const Weld_Record &w = r->weld;
    const double t1 = r->plate1.t;
    int result = 0;
    if (w.kind == WELD_SLOT) {
        // The hole of a slot weld must be at least four plate thicknesses wide: t1 = 10 needs d =
        // 40 mm. The 0.001 tolerance keeps rounding from failing an exact value.
        const double req = 4.0 * t1;
        const bool fails = w.d < req - 0.001;
        if (list && (fails || print_all))
            OList_Printf(list, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", Rec_Line_Prefix, w.d,
                         OList_Compare_Sign(w.d, req), Rec_Times_Sign, req);
        result |= requirement(list, box, fails, print_all, "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", w.d, req);
        // Slot welds leave here, so the throat rules below apply to plug welds only.
        return result;
    }
    // A plug weld needs a hole 8 mm wider than the plate is thick, so t1 = 10 asks for d = 18 mm.
    const double req_d = t1 + 8.0;
    const bool d_fails = w.d < req_d - 0.001;
    if (list && (d_fails || print_all))
        OList_Printf(list, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", Rec_Line_Prefix, w.d,
                     OList_Compare_Sign(w.d, req_d), req_d);
    result |= requirement(list, box, d_fails, print_all, "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", w.d, req_d);

    if (t1 > 16.0) {
        // Both branches give 16 mm at t1 = 32, so the text chosen below with <= 32 still matches
        // the value. For t1 = 20 the requirement is 16 mm, for t1 = 40 it is 20 mm.
        const double req = t1 < 32.0 ? 16.0 : t1 / 2.0;
        const bool fails = w.a < req - 0.001;
        if (list && (fails || print_all)) {
            if (t1 <= 32.0)
                OList_Printf(list, "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm"_cp, Rec_Line_Prefix,
                             w.a, OList_Compare_Sign_Ge(w.a, req), req);
            else
                OList_Printf(list, "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm"_cp,
                             Rec_Line_Prefix, w.a, OList_Compare_Sign_Ge(w.a, req), req);
        }
        result |= requirement(list, box, fails, print_all, "Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm"_cp,
                              w.a, req);
    } else {
        // Up to 16 mm the hole must be filled exactly: a throat larger than t1 fails as well as a
        // smaller one, hence the absolute difference.
        const bool fails = std::fabs(w.a - t1) > 0.001;
        if (list && (fails || print_all))
            OList_Printf(list, "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm"_cp, Rec_Line_Prefix,
                         w.a, fails ? "!=" : "=", t1);
        result |= requirement(list, box, fails, print_all, "Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm"_cp,
                              w.a, t1);
    }
    return result;
}

} // namespace

// Returns 1 for a null record or a failed rule, otherwise 0. The record is adjusted on the way:
// arrangement, load kind, N and the moments of slot and plug welds, the penetration e and l_eff
// keep their new values after the call, while the throat a does not.
int WeldChk_Check_Slot_Plug(Weld_Connection_Record *r, FILE *list, int box, int print_all) {
    if (!r) return 1;
    Weld_Record &w = r->weld;
    // The butt-weld branch below replaces a for the duration of this call, so every exit after it
    // must put this value back.
    const double a_saved = w.a;
    const bool slot_plug = w.kind == WELD_SLOT || w.kind == WELD_PLUG;
    bool removed = false;
    if (slot_plug) {
        // Must be evaluated before the forces are zeroed below, because it decides whether the
        // user is told that they were dropped. V_p and V_s stay as they are.
        removed = r->N != 0.0 || r->M_p != 0.0 || r->M_s != 0.0;
        r->arrangement = WELD_ONE_SIDE_LEFT;
        r->load_kind = WELD_LOAD_FORCES;
        r->N = r->M_p = r->M_s = 0.0;
    }
    if (w.kind == WELD_FILLET && w.e > 0.1 && !r->packing) limit_penetration(r);
    if (w.kind == WELD_BUTT && w.full_pen) {
        if (w.angle >= 0.001) {
            // Two welds share plate 2, so each gets half: t2 = 12 gives a = 6 mm on both sides and
            // 12 mm on one side.
            w.a = r->arrangement == WELD_BOTH_SIDES ? r->plate2.t / 2.0 : r->plate2.t;
            if (print_all && list)
                OList_Printf(list, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->plate2.t);
        } else {
            // At an angle of practically zero the thinner plate limits the throat: 10 and 15 mm
            // give a = 10 mm.
            w.a = std::min(r->plate1.t, r->plate2.t);
            if (print_all && list)
                OList_Printf(list, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, w.a);
        }
    }
    const bool rules = !(r->options & WELDCON_SKIP_RULES);
    if (rules) {
        // A local copy, so the record keeps its real arrangement. A one-sided fillet or partial
        // butt weld under forces is passed to the throat rules as two-sided unless
        // WELDCON_ECCENTRIC is set.
        int arrangement = r->arrangement;
        const bool partial_or_fillet = w.kind == WELD_FILLET || (w.kind == WELD_BUTT && !w.full_pen);
        if (r->load_kind == WELD_LOAD_FORCES && partial_or_fillet && arrangement != WELD_BOTH_SIDES &&
            !(r->options & WELDCON_ECCENTRIC))
            arrangement = WELD_BOTH_SIDES;
        int failed = WeldChk_Check_Throat_Rules(&w, r->plate1.t, r->plate2.t, arrangement, 0, list, box, "", print_all);
        // Joined with |= so that both plates are still checked and reported after an earlier
        // failure.
        failed |= Plate_Check_Dimensions(&r->plate1, list, box, PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL, "Blech 1: ");
        failed |= Plate_Check_Dimensions(&r->plate2, list, box, PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL, "Blech 2: ");
        // This exit comes before the effective length is set, so l_eff must not be used after a
        // failure here.
        if (failed) {
            w.a = a_saved;
            return 1;
        }
    }
    int result = 0;
    // Runs even with WELDCON_SKIP_RULES, which switches off only the throat, plate and minimum
    // length rules.
    if (slot_plug) result = hole_rules(r, list, box, print_all);
    if (removed && list) {
        OList_Printf(list, w.kind == WELD_SLOT ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"_cp
                                               : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen"_cp,
                     Rec_Line_Prefix);
        OList_Printf(list, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp);
    }
    // Called while w still carries the throat used for this check; a is restored only at the end.
    r->l_eff = WeldChk_Effective_Length(&w, print_all ? list : nullptr);
    // Does not enter the result, so a short fillet weld does not make this function fail.
    if (w.kind == WELD_FILLET && rules) WeldChk_Check_Min_Length(WELD_FILLET, w.full_pen, w.a, r->l_eff, list, "", print_all);
    if (result && list)
        OList_Printf(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                     Rec_Line_Prefix, Rec_Verdict_Red_Marks());
    w.a = a_saved;
    return result;
}

// Fills A_w, f_vw and F_w_Rd, and with r->check also the acting force and the utilisation. Returns
// 1 when the resultant force cannot be formed or the resistance is negative.
int weldchk::plug_weld_resistance(Weld_Connection_Record *r, FILE *list, int level, const char *label) {
    const Weld_Record &w = r->weld;
    if (list && level >= 2) OList_Printf(list, "%s╬HTragfähigkeit von Lochschweißungen\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list, level >= 2);
    int result = 0;
    if (r->check) {
        // Stress times throat is a force per mm; the factor 1000 makes it N per m, the unit F_w_Rd
        // also uses.
        if (r->load_kind == WELD_LOAD_STRESSES)
            r->F_w_Ed = 1000.0 * r->sigma_w * w.a;
        else if (WeldChk_Resultant_Force(r, list, level))
            result = 1;
    }
    // Length of the straight part between the two half circles; zero for a round hole or when l is
    // smaller than d.
    const double extra = std::max(w.l - w.d, 0.0);
    // Full circle plus rectangle: d = 20 and l = 50 give 314 + 600 = 914 mm², with a perimeter u
    // of 62.8 + 60 = 122.8 mm.
    r->A_w = (kPi * w.d / 4.0 + extra) * w.d;
    const double u = kPi * w.d + 2.0 * extra;
    WeldChk_Shear_Strength_Of_Connection(r, level >= 2 ? list : nullptr);
    // A negative strength marks an error and is passed on as -1, so it cannot be mistaken for a
    // small resistance.
    if (r->f_vw < -0.001)
        r->F_w_Rd = -1.0;
    else
        r->F_w_Rd = u > 0.001 ? 1000.0 * r->f_vw * r->A_w / u : 0.0;
    if (list && level >= 1) {
        OList_Printf(list, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n"_cp, Rec_Line_Prefix,
                     Rec_Times_Sign, Rec_Times_Sign, r->A_w / 100.0);
        OList_Printf(list, "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = %.2lf kN/m"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, r->F_w_Rd * 0.001);
        if (level == 1) OList_Printf(list, ",  f╬\\vw,d╬r = %.1lf N/mm²"_cp, r->f_vw);
        OList_Printf(list, "\n");
    }
    if (r->F_w_Rd < -0.001) {
        if (r->check && r->F_w_Ed > 0.001 && list)
            OList_Printf(list, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        // Set even when nothing is printed; the message above appears only if there is a force to
        // verify.
        result = 1;
    } else if (r->check && !result) {
        // Without resistance there is nothing to divide by, so the utilisation is skipped with a
        // note and the result stays 0.
        if (r->F_w_Rd < 0.001) {
            if (list)
                OList_Printf(list, "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Rec_Line_Prefix,
                             Rec_Verdict_Purple_Marks());
        } else {
            force_utilisation(r, list, label);
        }
    }
    return result;
}
