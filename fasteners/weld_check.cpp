// The weld connection check: the weld connection rules, the verification of the weld (each side of
// an oblique weld on both sides on its own), plug welds, the throat required with packing plates
// and the summary with the largest utilisation.
#include "weld_check.h"

#include "rec_version.h"
#include "verdict_lines.h"
#include "weld_check_util.h"
#include "weld_data.h"
#include "num_constants.h"

#include <cmath>

using namespace weldchk;

namespace {

// Half-open interval at 0, tolerance at 90: 0° (plates in line) and 90° give false, 60° and 120°
// give true. At 90° the angles on the two sides of the plate are equal, so callers need a second
// pass for oblique angles alone.
bool oblique(double theta) { return theta > 0.1 && std::fabs(theta - 90.0) > 0.001; }

void angle_line(FILE *list, int level, double theta) {
    if (list)
        OList_Printf(list, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n"_cp, Rec_Line_Prefix, level >= 2 ? "\xCEH" : "", theta);
}

// Verifies a fillet weld; oblique welds on both sides once per side.
int verify_fillet(Weld_Connection_Record *r, FILE *list, int level, const char *label) {
    if (list && level >= 2) OList_Printf(list, "%s╬HTragfähigkeit einer Kehlnaht\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list, level >= 2);
    int result;
    const double theta = r->weld.angle;
    // The two sides of an oblique plate see supplementary angles. With 60° the first pass uses 60°
    // and the second 120°, so WeldChk_Throat_Forces works with throat angles of 30° and 60°. The
    // stresses left in the record are those of the second pass, while U_max keeps the larger
    // utilisation because the checks only raise it.
    if (r->arrangement == WELD_BOTH_SIDES && oblique(theta)) {
        angle_line(list, level, theta);
        result = WeldChk_Check_Directional(r, list, level, label);
        r->weld.angle = 180.0 - theta;
        angle_line(list, level, r->weld.angle);
        result |= WeldChk_Check_Directional(r, list, level, label);
        // The record belongs to the caller, and packing_plate reads the angle afterwards, so the
        // input value has to be back before returning.
        r->weld.angle = theta;
    } else {
        result = WeldChk_Check_Directional(r, list, level, label);
    }
    return result;
}

// Butt welds are entered with the supplementary angle, 60° becoming 120°; 90° maps to itself. A
// partial, oblique weld on both sides gets a second pass with the angle as given, and either
// failing pass makes the result non-zero.
int verify_butt(Weld_Connection_Record *r, FILE *list, int level, const char *label) {
    const double theta = r->weld.angle;
    const bool partial = !r->weld.full_pen;
    if (list && level >= 2)
        OList_Printf(list, "%s╬HTragfähigkeit einer %sdurchgeschweißten Stumpfnaht\n"_cp, Rec_Line_Prefix,
                     partial ? "nicht " : "");
    const bool two_passes = partial && r->arrangement == WELD_BOTH_SIDES && oblique(theta);
    // An angle up to 0.1° means plates in line and must stay as it is: turned into 180° it would
    // miss the in-line branches, which test for small angles.
    r->weld.angle = theta > 0.1 ? 180.0 - theta : theta;
    if (two_passes) angle_line(list, level, r->weld.angle);
    int result = WeldChk_Check_Full_Penetration(r, list, level, label);
    if (two_passes) {
        r->weld.angle = theta;
        angle_line(list, level, theta);
        result |= WeldChk_Check_Full_Penetration(r, list, level, label);
    }
    r->weld.angle = theta;
    return result;
}

// Throat required where a packing plate lies between the plates; raises U_max by its utilisation.
void packing_plate(Weld_Connection_Record *r, FILE *list, int level) {
    const double a = r->weld.a;
    if (list) OList_Printf(list, "%s╬HSchweißen mit Futterblechen\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list);
    r->a_erf = 0.0;
    double th = r->weld.angle * kPi / 180.0;
    // For welds on both sides an obtuse angle is replaced by the one on the opposite side: 120°
    // becomes 60°.
    if (r->arrangement == WELD_BOTH_SIDES && th > kPi / 2.0) th = kPi - th;
    if (list && level >= 2 && std::fabs(th - kPi / 2.0) > 0.001)
        OList_Printf(list, "%sminimaler Neidungswinkel ┌ = %.0lf°\n"_cp, Rec_Line_Prefix, th * 180.0 / kPi);
    const double q = std::cos(th / 2.0);
    // Leg length per millimetre of throat: at 90° q = cos 45° = 0.707 and k = 1.414. The test for
    // 0 guards the division.
    const double k = q == 0.0 ? 0.0 : 1.0 / q;
    double a_req;
    // U_max must already hold the result of the weld verification. The throat is scaled in
    // proportion to it: a = 5 mm with U_max = 0.8 requires 4.0 mm. Where no utilisation was
    // computed, as without loads, the given throat is taken.
    if (r->U_max >= 0.001) {
        a_req = r->U_max * a;
        if (list && level >= 2)
            OList_Printf(list, "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, a_req, r->U_max);
    } else {
        a_req = a;
        if (list && level >= 2)
            OList_Printf(list, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n"_cp, Rec_Line_Prefix, a_req);
    }
    if (Weld_Throat_Below_Min(a_req)) {
        if (list && level >= 2)
            OList_Printf(list, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, a_req, Weld_Min_Throat, Weld_Min_Throat);
        a_req = Weld_Min_Throat;
    }
    const double a1 = k * a_req;
    if (list && level >= 2)
        OList_Printf(list, "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = %.1lf mm,  cos(┌/2) = %.3lf\n"_cp,
                     Rec_Line_Prefix, a1, q);
    const char *step = level >= 2 ? "  " : "";
    // A packing plate thinner than the leg a1 cannot take the weld itself, so the leg grows by its
    // thickness. At 90° with a_req = 4.0 mm, a1 is 5.66 mm; with t_p = 3 mm the throat becomes
    // (5.66 + 3) x 0.707 = 6.1 mm. Otherwise a_req stays and applies to each of two separate
    // welds.
    const bool thin = r->t_p < a1 - 0.001;
    if (thin) {
        if (list && level >= 2)
            OList_Printf(list, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n"_cp, Rec_Line_Prefix);
        a_req = (a1 + r->t_p) * q;
        if (list && level >= 1)
            OList_Printf(list, "%s%serforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = %.1lf mm,  a╬\\1╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, step, Rec_Times_Sign, a_req, a1);
    } else {
        if (list && level >= 2)
            OList_Printf(list, "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n"_cp, Rec_Line_Prefix);
        if (list && level >= 1)
            OList_Printf(list,
                         "%s%sVerbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x %.1lf mm.\n"_cp,
                         Rec_Line_Prefix, step, a_req);
    }
    r->a_erf = a_req;
    // From level 1 upwards the required throat has been printed above, so this short form is for
    // level 0.
    if (!r->check) {
        if (list && level == 0) {
            if (thin)
                OList_Printf(list, "%sa╬\\erf╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, a_req);
            else
                OList_Printf(list, "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n"_cp, Rec_Line_Prefix, a_req);
        }
    } else {
        // A missing throat gets 1000 in place of a division by 0. Otherwise 6.1 mm required
        // against 5 mm present gives about 1.22, which sets the error flag and raises U_max; the
        // return value of the connection check is not changed by it.
        const double U = a <= 0.001 ? 1000.0 : Rec_Snap_Utilisation_Including_1001(a_req / a);
        if (list) {
            OList_Printf(list, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"_cp, Rec_Line_Prefix, a,
                         OList_Compare_Sign(a, a_req), a_req);
            if (!(r->options & WELDCON_NO_VERDICT)) OList_Printf(list, "  %s", Rec_Verdict_Utilisation(U));
            OList_Printf(list, "\n");
        }
        if (U > 1.0) r->error |= WELDCON_ERR_FAILED;
        // A throat below the requirement fails the weld for every caller that reads U_max.
        if (U > r->U_max) r->U_max = U;
    }
}

void summary(const Weld_Connection_Record *r, FILE *list, int level) {
    if (!r->check || !r->summary || !list) return;
    // The limits keep the markers out of the line: 0 for nothing computed, -1 for a failed check
    // and 1000 for a missing throat are no utilisations to print.
    if (level >= 1 && r->U_max > 0.001 && r->U_max < 999.999) {
        OList_Add_Space_Before(0.3);
        const char *h = level >= 2 ? "\xCEH" : "";
        OList_Printf(list, "%s%smaximale Ausnutzung U╬\\max╬r%s = %.3lf  %s  1"_cp, Rec_Line_Prefix, h, h, r->U_max,
                     OList_Compare_Sign(r->U_max, 1.0));
        OList_Printf(list, "  %s\n", Rec_Verdict_Utilisation(r->U_max));
    }
    // The negative verdict is printed at level 0 too, the positive one from level 1. The flag is
    // tested besides U_max because either may carry the failure.
    if (r->U_max < -0.001 || r->U_max > 1.0 || (r->error & WELDCON_ERR_FAILED)) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s\xCE" "B%s\n", Rec_Line_Prefix, Rec_Verdict_Not_Ensured());
    } else if (level >= 1) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s\xCE" "B%s\n", Rec_Line_Prefix, Rec_Verdict_Proven());
    }
    Rec_Line_EC3_1_8_Hint_Once(list);
}

} // namespace

// Returns 1 when the check could not be completed or a connection rule failed. A fillet, slot or
// butt weld with a utilisation above 1 still returns 0, so callers must also read U_max.
int WeldChk_Check_Connection(Weld_Connection_Record *r, FILE *list, int level, int box, const char *label) {
    if (!r) return 1;
    if (!label) label = "";
    r->error = 0;
    // U_max is only raised during the verification, so a value left from an earlier check would
    // survive if it were not cleared. l_eff is not reset here: with skip_rules set it must already
    // be valid, since WeldChk_Throat_Forces divides by it.
    r->sigma1 = r->sigma2 = r->f1w = r->f2w = r->F_w_Ed = r->F_w_Rd = r->f_vw = r->A_w = r->a_erf = r->U_max = 0.0;

    int failed = 0;
    if (!r->safety) {
        // No partial factors to read: the weld cannot be verified.
        failed = 1;
    } else if (!r->skip_rules && WeldChk_Check_Slot_Plug(r, list, box, level >= 2)) {
        failed = 1;
    }
    if (failed) {
        r->error |= WELDCON_ERR_FAILED;
        r->U_max = -1.0;
    } else if (!(r->options & WELDCON_SKIP_VERIFY)) {
        int weld_failed = 0;
        switch (r->weld.kind) {
        case WELD_FILLET:
            weld_failed = verify_fillet(r, list, level, label);
            break;
        case WELD_SLOT:
            if (list && level >= 2) OList_Printf(list, "%s╬HTragfähigkeit einer Schlitznaht\n"_cp, Rec_Line_Prefix);
            weld_failed = WeldChk_Check_Directional(r, list, level, label);
            break;
        case WELD_BUTT:
            weld_failed = verify_butt(r, list, level, label);
            break;
        case WELD_PLUG:
            weld_failed = plug_weld_resistance(r, list, level, label);
            break;
        default:
            break;
        }
        if (weld_failed) {
            r->error |= WELDCON_ERR_FAILED | WELDCON_ERR_WELD;
            failed = 1;
        } else if (r->weld.kind == WELD_FILLET && r->packing && !r->error) {
            // Last step, because it starts from the U_max of the finished weld verification and
            // may raise it. An earlier error leaves no usable U_max to scale the throat with.
            packing_plate(r, list, level);
        }
    }
    // Replaces the 1000 that the method checks store when forces or stresses cannot be computed,
    // and has to precede the summary, which reads U_max.
    if (failed) r->U_max = -1.0;
    summary(r, list, level);
    return failed;
}
