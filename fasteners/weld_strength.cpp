// Design strengths of welds: the shear strength of the simplified method, the strength of
// condition 1 of the directional method and the resistance of full-penetration butt welds, for a
// weld connection record and for a weld between two plates.
#include "weld_check.h"

#include "weld_check_util.h"

#include <algorithm>

using namespace weldchk;

namespace {

// Turns a tensile strength into a shear strength: f_u = 360 N/mm² becomes 207.8 N/mm².
const double kInvSqrt3 = 0.5773502691896258;

using Governing = Weld_Governing;

// Connection-record form and plate-pair form alike: the weaker part by its f_u for its thickness.
Governing governing_of_connection(const Weld_Connection_Record *r) { return weld_governing(&r->plate1, &r->plate2); }

Governing governing_of_pair(const Plate_Record *p1, const Plate_Record *p2) { return weld_governing(p1, p2); }

// Continues a line the caller has begun and leaves the line break to it.
void print_fu_beta_tail(FILE *list, const Governing &g) {
    print_part_fu(list, g);
    OList_Printf(list, ",  ╗╬\\w╬r = %.2lf"_cp, g.beta_w);
}

} // namespace

// Full-penetration butt weld: the weaker of the joined parts, min(f_y/gamma_M0, 0.9 f_u/gamma_M2)
// of either plate; a missing set or a partial factor below 0.01 gives the error value.
int WeldChk_Butt_Resistance_Per_Length(Weld_Connection_Record *r, FILE *list, int level) {
    if (!r) return 1;
    const double g2 = gamma_M2(r);
    // Without a safety set g0 stays 0, which the next test turns into the error value instead of a
    // division by zero.
    const double g0 = r->safety ? r->safety->gamma[SAFETY_M0] : 0.0;
    if (g2 < 0.01 || g0 < 0.01) {
        r->F_w_Rd = -1.0;
        return 1;
    }
    // The two minima are taken independently, so f_u may come from one plate and f_y from the
    // other.
    const double fu = std::min(part_fu(&r->plate1), part_fu(&r->plate2));
    const double fy = std::min(r->plate1.mat.fy, r->plate2.mat.fy);
    // With f_u = 360, f_y = 235, gamma_M2 = 1.25 and gamma_M0 = 1.0 this gives 259.2 against 235,
    // so yielding governs. A throat of 10 mm then carries 2350000 N/m, printed as 2350 kN/m.
    const double by_fu = 0.9 * fu / g2;
    const double by_fy = fy / g0;
    const bool yield = by_fy < by_fu;
    r->F_w_Rd = (yield ? by_fy : by_fu) * r->weld.a * 1000.0;
    if (list && level >= 1) {
        OList_Printf(list, "%sTragfähigkeit einer durchgeschweißten Stumpfnaht"_cp, Rec_Line_Prefix);
        if (yield)
            OList_Printf(list, ":  F╬\\w,Rd╬r = f╬\\y╬r%sa/└╬\\M0╬r"_cp, Rec_Times_Sign);
        else
            OList_Printf(list, ":  F╬\\w,Rd╬r = 0.9%sf╬\\u╬r%sa/└╬\\M2╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
        OList_Printf(list, " = %.2lf kN/m", r->F_w_Rd * 0.001);
        if (level >= 2) {
            if (yield)
                OList_Printf(list, ",  f╬\\y╬r = %.1lf N/mm² "_cp, fy);
            else
                OList_Printf(list, ",  f╬\\u╬r = %.1lf N/mm² "_cp, fu);
        }
        OList_Printf(list, "\n");
    }
    return r->F_w_Rd < -0.001 ? 1 : 0;
}

// Sets r->f_vw, which the resistance functions read afterwards; a null list only suppresses the
// output.
void WeldChk_Shear_Strength_Of_Connection(Weld_Connection_Record *r, FILE *list) {
    if (!r) return;
    const Governing g = governing_of_connection(r);
    // Must come before gamma_M2 is read. It overwrites the factors in the safety set the record
    // points to, so everyone sharing that set sees the annex values afterwards.
    if (r->safety && r->safety->standardised) Safety_Get_Annex_Gammas(r->safety->code_kind, r->safety->gamma);
    const double g2 = gamma_M2(r);
    // An infinite strength would pass any weld: a factor below 0.01 gives the error value.
    r->f_vw = (g.beta_w < 0.01 || g2 < 0.01) ? -1.0 : g.fu * kInvSqrt3 / (g.beta_w * g2);
    if (!list) return;
    OList_Printf(list, "%sScherfestigkeit"_cp, Rec_Line_Prefix);
    OList_Printf(list, ":  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp, "", Rec_Times_Sign,
                 r->f_vw);
    OList_Printf(list, ",  ╗╬\\w╬r = %.2lf"_cp, g.beta_w);
    print_part_fu(list, g);
    OList_Printf(list, "\n");
}

// Resistance of a weld governed by its throat, as a force per metre. From level 2 the strength
// gets its own line; at level 1 strength and throat are appended to the resistance line instead.
int WeldChk_Resistance_Per_Length(Weld_Connection_Record *r, FILE *list, int level) {
    if (!r) return 1;
    WeldChk_Shear_Strength_Of_Connection(r, level >= 2 ? list : nullptr);
    // The error value is kept at -1 rather than scaled by the throat. Otherwise f_vw = 207.8 and a
    // = 5 give 1039000 N/m, or 1039 kN/m.
    r->F_w_Rd = r->f_vw < -0.001 ? -1.0 : r->f_vw * r->weld.a * 1000.0;
    if (list && level >= 1) {
        OList_Printf(list, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa"_cp, Rec_Line_Prefix,
                     Rec_Times_Sign);
        OList_Printf(list, " = %.2lf kN/m", r->F_w_Rd * 0.001);
        if (level == 1) {
            OList_Printf(list, ",  f╬\\vw,d╬r = %.1lf N/mm²"_cp, r->f_vw);
            OList_Printf(list, ",  a = %.1lf mm", r->weld.a);
        }
        OList_Printf(list, "\n");
    }
    return r->F_w_Rd < -0.001 ? 1 : 0;
}

// Clears the results and picks the resistance by weld kind. Only the resistance is computed here;
// the acting force and the utilisation stay at zero until a caller sets them.
int WeldChk_Resistance_Simplified(Weld_Connection_Record *r, FILE *list, int level) {
    if (!r) return 0;
    r->error = 0;
    // Cleared before the switch so that no result of an earlier run survives, in particular for
    // the kinds the default branch leaves uncomputed.
    r->sigma1 = r->sigma2 = r->f1w = r->f2w = r->F_w_Ed = r->F_w_Rd = r->f_vw = r->A_w = r->a_erf = r->U_max = 0.0;
    switch (r->weld.kind) {
    case WELD_FILLET:
        return WeldChk_Resistance_Per_Length(r, list, level);
    case WELD_BUTT:
        // A fully penetrated butt weld is as strong as the weaker plate, while a partial one is
        // treated like a fillet weld through its throat.
        return r->weld.full_pen ? WeldChk_Butt_Resistance_Per_Length(r, list, level)
                                : WeldChk_Resistance_Per_Length(r, list, level);
    default:
        // Other kinds count as no error but keep F_w_Rd = 0, so a caller must not read 0 as proof
        // of a resistance.
        return 0;
    }
}

double WeldChk_Fillet_Strength_Cond1(const Plate_Record *p1, const Plate_Record *p2, double gamma_M2, FILE *list,
                                     int level) {
    // Two special values: 0 for a missing plate or an unusable gamma_M2, -1 for an unusable
    // beta_w. Callers must test for both before dividing by the strength.
    if (!p1 || !p2 || gamma_M2 < 0.01) return 0.0;
    const Governing g = governing_of_pair(p1, p2);
    if (g.beta_w < 0.01) return -1.0;
    // For f_u = 360, beta_w = 0.8 and gamma_M2 = 1.25 this is 360 N/mm²; WeldChk_Shear_Strength
    // gives the same value times 1/sqrt(3).
    const double f = g.fu / (gamma_M2 * g.beta_w);
    if (list && level >= 1) {
        OList_Printf(list, "%sTragfähigkeit einer Kehlnaht (Bed.1):  "_cp, Rec_Line_Prefix);
        OList_Printf(list, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp, Rec_Times_Sign, f);
        if (level >= 2) print_fu_beta_tail(list, g);
        OList_Printf(list, "\n");
    }
    return f;
}

// The plate-pair counterpart of WeldChk_Shear_Strength_Of_Connection: gamma_M2 comes from the
// caller, no record is changed, and the special values are those of WeldChk_Fillet_Strength_Cond1.
double WeldChk_Shear_Strength(const Plate_Record *p1, const Plate_Record *p2, double gamma_M2, FILE *list, int level) {
    if (!p1 || !p2 || gamma_M2 < 0.01) return 0.0;
    const Governing g = governing_of_pair(p1, p2);
    if (g.beta_w < 0.01) return -1.0;
    const double f = g.fu * kInvSqrt3 / (gamma_M2 * g.beta_w);
    if (list && level >= 1) {
        OList_Printf(list, "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, f);
        if (level >= 2) print_fu_beta_tail(list, g);
        OList_Printf(list, "\n");
    }
    return f;
}

// The weaker of the joined parts: min(f_y/gamma_M0, 0.9 f_u/gamma_M2), gamma_M0 of the active annex.
double WeldChk_Butt_Strength(const Plate_Record *p1, const Plate_Record *p2, double gamma_M2, FILE *list, int level) {
    if (!p1 || !p2 || gamma_M2 < 0.01) return 0.0;
    const Governing g = governing_of_pair(p1, p2);
    // Starts at zero so that a gamma_M0 left unset is recognised below.
    double gammas[SAFETY_GAMMA_COUNT] = {};
    Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, gammas);
    const double g0 = gammas[SAFETY_M0];
    const double fy = std::min(p1->mat.fy, p2->mat.fy);
    const double by_fu = 0.9 * g.fu / gamma_M2;
    // The test of g0 comes first and keeps the division from running with a zero factor; f_u then
    // governs alone. With f_y = 355, f_u = 490, gamma_M0 = 1.0 and gamma_M2 = 1.25, 352.8 is below
    // 355 and f_u governs too.
    const bool yield = g0 >= 0.01 && fy / g0 < by_fu;
    const double f = yield ? fy / g0 : by_fu;
    if (list && level >= 1) {
        OList_Printf(list, "%sFestigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = "_cp, Rec_Line_Prefix);
        if (yield)
            OList_Printf(list, "f╬\\y╬r/└╬\\M0╬r = %.2lf N/mm²"_cp, f);
        else {
            OList_Printf(list, "0.9%sf╬\\u╬r"_cp, Rec_Times_Sign);
            OList_Printf(list, "/└╬\\M2╬r = %.2lf N/mm²"_cp, f);
        }
        // Only the strength that governed is added, so the line shows the value the result was
        // computed from.
        if (level >= 2) {
            if (yield)
                OList_Printf(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, fy);
            else
                print_part_fu(list, g);
        }
        OList_Printf(list, "\n");
    }
    return f;
}
