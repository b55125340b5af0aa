// Verification of one weld of a weld connection: internal forces to forces per unit length on the
// effective throat area, throat stresses and their resultant, the two conditions of the
// directional method or the force of the simplified method, and full-penetration butt welds.
#include "weld_check.h"

#include "weld_check_util.h"
#include "rec_version.h"
#include "num_constants.h"

#include <cmath>
#include <string>

using namespace weldchk;

namespace {

// These kinds carry shear alone: the force and stress routines use this test to leave out the
// component normal to the throat.
bool is_slot_or_plug(const Weld_Record &w) { return w.kind == WELD_SLOT || w.kind == WELD_PLUG; }
// Decides whether the whole force is taken over the full thickness. WeldChk_Check_Full_Penetration
// sets full_pen for a while to make this true for partial welds that fill the plate.
bool is_full_butt(const Weld_Record &w) { return w.kind == WELD_BUTT && w.full_pen; }

// Items of a line joined by a separator; the caller writes prefix and line end.
struct Items {
    std::string text;
    // Also tells callers whether anything was added, so that they can drop an empty line.
    int count = 0;
    void add(const char *sep, const char *item) {
        // The separator goes in front of the second and later items, so the text neither starts
        // nor ends with one.
        if (count++) text += sep;
        text += item;
    }
};

// The format must take exactly one double. Text beyond 255 bytes is cut off, and the result is a
// copy, independent of the local buffer.
std::string fmt(const char *format, double v) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
// The format must consume two strings and then one double, in this order; the callers pass the
// subscript twice, once for each side of the equation.
std::string fmt_s(const char *format, const char *s1, const char *s2, double v) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, s1, s2, v);
    return buf;
}

// The throat stresses above 0.001 as "symbol = value" items separated by ", ".
std::string stress_items(const Weld_Connection_Record *r) {
    Items t;
    char buf[96];
    if (r->sigma_s > 0.001) {
        std::snprintf(buf, sizeof buf, "╠╬\\%s╬r = %.1lf N/mm²"_cp, kPerp, r->sigma_s);
        t.add(", ", buf);
    }
    if (r->tau_s > 0.001) {
        std::snprintf(buf, sizeof buf, "Í╬\\%s╬r = %.1lf N/mm²"_cp, kPerp, r->tau_s);
        t.add(", ", buf);
    }
    if (r->tau_p > 0.001) {
        std::snprintf(buf, sizeof buf, "Í╬\\%s╬r = %.1lf N/mm²"_cp, kPar, r->tau_p);
        t.add(", ", buf);
    }
    return t.text;
}

// Per-weld share of the internal forces on welds on both sides, or of N and M_s on one side.
void print_share(FILE *list, const Weld_Connection_Record *r, bool with_shears, const char *sep) {
    // Room for the four possible entries N, M_s, V_p and V_s. The record holds the loads for the
    // whole connection in N and N*m, so N = 100000 is shown as 100000 / 2 x 0.001 = 50.00 kN.
    std::string items[4];
    int n = 0;
    if (std::fabs(r->N) > 0.01) items[n++] = fmt("N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, r->N / 2.0 * 0.001);
    if (std::fabs(r->M_s) > 0.01)
        items[n++] = fmt_s("M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, kPerp, kPerp, r->M_s / 2.0 * 0.001);
    // The shears are left out for a single side, because WeldChk_Throat_Forces halves V_p and V_s
    // for welds on both sides but not there.
    if (with_shears && std::fabs(r->V_p) > 0.01)
        items[n++] = fmt_s("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, kPar, kPar, r->V_p / 2.0 * 0.001);
    if (with_shears && std::fabs(r->V_s) > 0.01)
        items[n++] = fmt_s("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, kPerp, kPerp, r->V_s / 2.0 * 0.001);
    if (n == 0) return;
    OList_Printf(list, "%sje Naht: ", Rec_Line_Prefix);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            // With all four entries the last one moves to a new line; shorter lists stay on one
            // line.
            if (n == 4 && i == 3)
                OList_Printf(list, ",\n%s", Rec_Line_Prefix);
            else
                OList_Printf(list, "%s", sep);
        }
        OList_Printf(list, "%s", items[i].c_str());
    }
    OList_Printf(list, "\n");
}

// One force per unit length on the throat area at level 2: the symbol of the force and its
// decomposition, or "= 0".
void print_throat_force(FILE *list, const char *sym, double F, const char *main, const char *second_sign,
                        const char *second_fn, bool with_second) {
    // Below 0.001 N/m the decomposition is replaced by "= 0". The sign and the function names of
    // the second term come from the caller, because the normal component adds the shear part and
    // the tangential one subtracts it.
    if (std::fabs(F) <= 0.001) {
        OList_Printf(list, "%sF╬\\Ed╬r(%s╬\\%s╬r) = 0\n"_cp, Rec_Line_Prefix, sym, kPerp);
        return;
    }
    OList_Printf(list, "%sF╬\\Ed╬r(%s╬\\%s╬r) = F╬\\N,Ed╬r%s%s(║)"_cp, Rec_Line_Prefix, sym, kPerp, Rec_Times_Sign, main);
    if (with_second) OList_Printf(list, " %s F╬\\V%s,Ed╬r%s%s(║)"_cp, second_sign, kPerp, Rec_Times_Sign, second_fn);
    OList_Printf(list, " = %.2lf kN/m\n", F * 0.001);
}

// The shear force per unit length in the direction given by the subscript, at level 2.
void print_shear_force(FILE *list, const char *sub, double F) {
    // V parallel or perpendicular passes straight into the shear component, so there is a single
    // term and no angle function.
    if (std::fabs(F) <= 0.001)
        OList_Printf(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n"_cp, Rec_Line_Prefix, sub);
    else
        OList_Printf(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n"_cp, Rec_Line_Prefix, sub, sub, F * 0.001);
}

// A stress against a strength: error, not verified, or the utilisation line. Returns 1 on an error.
int stress_utilisation(Weld_Connection_Record *r, FILE *list, const char *label, int cond, double sigma, double f) {
    // The strength has three ranges. The error value -1 returns 1; a strength of 0 is reported as
    // not verified, returns 0 and leaves U_max alone; above that the utilisation is formed, so the
    // division below never meets 0.
    if (f < -0.001) {
        if (list) OList_Printf(list, "%s╬HFehler╬r: f╬\\%dw,d╬r < 0 %s\n"_cp, Rec_Line_Prefix, cond, Rec_Verdict_Red_Marks());
        return 1;
    }
    if (f < 0.001) {
        if (list)
            OList_Printf(list, "%sf╬\\%dw,d╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Rec_Line_Prefix, cond,
                         Rec_Verdict_Purple_Marks());
        return 0;
    }
    const double U = Rec_Snap_Utilisation_Including_1001(sigma / f);
    if (list) {
        OList_Printf(list, "%s╠╬\\%d,w,Ed╬r = %.1lf N/mm²  %s  f╬\\%dw,d╬r = %.1lf N/mm²"_cp, Rec_Line_Prefix, cond, sigma,
                     OList_Compare_Sign(sigma, f), cond, f);
        utilisation_tail(list, r, label, U);
    }
    // Conditions 1 and 2, and both passes of an oblique weld, share this maximum; assigning
    // instead of comparing would lose the governing one.
    if (U > r->U_max) r->U_max = U;
    return 0;
}

// Prints the strength handed in and does not compute it, so the text must stay in step with f1w in
// check_directional. From level 2 on f_u and the correlation factor of the governing plate follow.
void print_cond1_strength(FILE *list, int level, double f1, const Weld_Governing &g) {
    OList_Printf(list, "%sTragfähigkeit einer Kehlnaht (Bed.1):  "_cp, Rec_Line_Prefix);
    OList_Printf(list, "f╬\\1w,d╬r = f╬\\u%s╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp, "", Rec_Times_Sign, f1);
    if (level >= 2) {
        print_part_fu(list, g);
        OList_Printf(list, ",  ╗╬\\w╬r = %.2lf"_cp, g.beta_w);
    }
    OList_Printf(list, "\n");
}

// Counterpart for condition 2, whose strength does not contain the correlation factor; therefore
// only f_u is added at level 2.
void print_cond2_strength(FILE *list, int level, double f2, const Weld_Governing &g) {
    OList_Printf(list, "%sTragfähigkeit einer Kehlnaht (Bed.2):  "_cp, Rec_Line_Prefix);
    OList_Printf(list, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.1lf N/mm²"_cp, Rec_Times_Sign, f2);
    if (level >= 2) print_part_fu(list, g);
    OList_Printf(list, "\n");
}

// Compares the resultant force per unit length with one resistance, independent of the force
// direction. Without loads it just determines the resistance.
int check_simplified(Weld_Connection_Record *r, FILE *list, int level, const char *label) {
    if (r->check && WeldChk_Resultant_Force(r, list, level)) {
        // Marks a force that could not be determined, usually for lack of length or throat, and is
        // above any limit a caller compares with.
        r->U_max = 1000.0;
        return 1;
    }
    // Computed with or without loads, because the resistance is the result when nothing is to be
    // verified. The failure is held back until the force has been looked at.
    const int failed = WeldChk_Resistance_Per_Length(r, list, level);
    if (!r->check) {
        if (list && level == 0)
            OList_Printf(list, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n"_cp, Rec_Line_Prefix,
                         r->F_w_Rd * 0.001);
        return failed ? 1 : 0;
    }
    if (r->F_w_Ed < -0.001) {
        if (list) OList_Printf(list, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }
    if (failed) {
        if (list) OList_Printf(list, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }
    // A resistance of 0 counts as not verified, not as an error: U_max stays as it was and the
    // division in force_utilisation is avoided.
    if (r->F_w_Rd < 0.001) {
        if (list)
            OList_Printf(list, "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Purple_Marks());
        return 0;
    }
    force_utilisation(r, list, label);
    return 0;
}

// Computes the stresses, forms both strengths from the weaker plate and tests condition 1, then
// condition 2. Without loads it stops after the strengths.
int check_directional(Weld_Connection_Record *r, FILE *list, int level, const char *label) {
    // Governing plate: the weaker part, with its f_u for its thickness.
    const Weld_Governing gov = weld_governing(&r->plate1, &r->plate2);
    const double fu = gov.fu;
    const double beta_w = gov.beta_w;
    const double g2 = gamma_M2(r);
    // Given stresses are used as they stand; the call is skipped for them because it would
    // overwrite them with values derived from the forces per unit length.
    if (r->check && r->load_kind != WELD_LOAD_STRESSES && WeldChk_Throat_Stresses(r, list, level)) {
        r->sigma1 = 0.0;
        r->U_max = 1000.0;
        return 1;
    }
    // Equivalent stress on the throat: 100 normal with 50 and 50 in shear gives the root of 10000
    // + 3 x 5000, or 158.1 N/mm².
    if (r->check)
        r->sigma1 = std::sqrt(r->sigma_s * r->sigma_s + 3.0 * (r->tau_s * r->tau_s + r->tau_p * r->tau_p));
    // An infinite strength would pass any weld: a factor below 0.01 gives the error value.
    const bool bad_factor = beta_w < 0.01 || g2 < 0.01;
    // With f_u = 360, a correlation factor of 0.8 and a partial factor of 1.25, f1w is 360 / (1.25
    // x 0.8) = 360.0 and f2w is 0.9 x 360 / 1.25 = 259.2 N/mm².
    r->f1w = bad_factor ? -1.0 : fu / (g2 * beta_w);
    r->f2w = bad_factor ? -1.0 : 0.9 * fu / g2;

    if (!r->check) {
        if (list) {
            if (level >= 1) {
                if (level >= 2) OList_Printf(list, "%sBedingung 1:\n", Rec_Line_Prefix);
                print_cond1_strength(list, level, r->f1w, gov);
                if (level >= 2) OList_Printf(list, "%sBedingung 2:\n", Rec_Line_Prefix);
                print_cond2_strength(list, level, r->f2w, gov);
            } else {
                OList_Printf(list, "%sTragfähigkeiten einer Schweißnaht:"_cp, Rec_Line_Prefix);
                OList_Printf(list, "  f╬\\1w,d╬r = %.1lf N/mm²"_cp, r->f1w);
                OList_Printf(list, ", f╬\\2w,d╬r = %.1lf N/mm²"_cp, r->f2w);
                OList_Printf(list, "\n");
            }
        }
        // Bad factors must be reported here, since stress_utilisation, which turns the value -1
        // into an error, is not reached without loads.
        return bad_factor ? 1 : 0;
    }

    int result = 0;
    if (list && level >= 2) OList_Printf(list, "%sBedingung 1:\n", Rec_Line_Prefix);
    if (list && level >= 1) {
        OList_Printf(list, "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix,
                     kPerp, Rec_Times_Sign, kPerp, kPar, r->sigma1);
        print_cond1_strength(list, level, r->f1w, gov);
    }
    result |= stress_utilisation(r, list, label, 1, r->sigma1, r->f1w);

    // Condition 2 looks at the normal stress alone. Where that is practically 0, as computed for
    // slot and plug welds, the condition is met trivially and its lines are left out.
    r->sigma2 = std::fabs(r->sigma_s);
    if (r->sigma2 <= 0.001) return result;
    if (list && level >= 2) OList_Printf(list, "%sBedingung 2:\n", Rec_Line_Prefix);
    if (list && level >= 1) {
        OList_Printf(list, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, kPerp, r->sigma2);
        print_cond2_strength(list, level, r->f2w, gov);
    }
    result |= stress_utilisation(r, list, label, 2, r->sigma2, r->f2w);
    return result;
}

} // namespace

// Turns N, M and V into the three forces per unit length on the throat, F_sigma, F_tau_s and
// F_tau_p in N/m. The loads are first reduced to a normal force and shears for the weld
// arrangement, then divided by l_eff and rotated into the throat plane. The results are complete
// before anything is printed, so they do not depend on the list or level.
int WeldChk_Throat_Forces(Weld_Connection_Record *r, FILE *list, int level) {
    if (!r) return 1;
    const Weld_Record &w = r->weld;
    const double l = r->l_eff;
    // Everything below divides by the length. The forces are cleared so that a failed call leaves
    // no values of an earlier one behind.
    if (l < 0.001) {
        if (list) {
            if (level >= 2)
                OList_Printf(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"_cp,
                             Rec_Line_Prefix);
            OList_Printf(list, "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        }
        r->F_sigma = r->F_tau_s = r->F_tau_p = 0.0;
        return 1;
    }
    double th = w.angle * kPi / 180.0;
    // The throat of a fillet halves the angle between the plates, 90° giving 45°; a butt weld is
    // taken at the full plate angle.
    if (w.kind != WELD_BUTT) th /= 2.0;

    const double t2 = r->plate2.t;
    const bool one_side = r->arrangement != WELD_BOTH_SIDES;
    const bool eccentric = r->options & WELDCON_ECCENTRIC;
    enum { FULL_BUTT, SLOT_PLUG, BOTH, ONE_SIDE, ONE_SIDE_ECC } kase;
    // Full penetration is tested first and overrides the arrangement: such a weld takes the whole
    // load even when the record says both sides.
    if (is_full_butt(w))
        kase = FULL_BUTT;
    else if (is_slot_or_plug(w))
        kase = SLOT_PLUG;
    else if (!one_side)
        kase = BOTH;
    else
        kase = eccentric ? ONE_SIDE_ECC : ONE_SIDE;

    // T is the normal force in N, W the part of M_s in N*mm that is still to be divided by the
    // length, Sp and Ss the shears in N, and eM the eccentricity moment in N*mm.
    double T = 0, Sp = std::fabs(r->V_p), Ss = std::fabs(r->V_s), W = 0, eM = 0;
    bool no_root_tension = false;
    switch (kase) {
    case FULL_BUTT:
        // Elastic bending over the thickness: 6 M / t as a force, with 1000 for N*m to N*mm. M_p =
        // 100 N*m, t2 = 10 mm and N = 20000 N give 60000 + 20000 = 80000 N.
        T = std::fabs(6000.0 * r->M_p / t2 + r->N);
        W = 6000.0 * std::fabs(r->M_s);
        break;
    // T and W stay 0, so N and both moments have no influence; just the shears are carried on.
    case SLOT_PLUG:
        break;
    case BOTH:
        // M_p acts as a pair of forces with the lever arm t2 and N is halved: 100 N*m, 10 mm and
        // 20000 N give 10000 + 10000 = 20000 N for the more heavily loaded weld. The factor 3000
        // is half of 6000 for the same reason.
        T = 1000.0 * std::fabs(r->M_p) / t2 + std::fabs(r->N) / 2.0;
        Sp /= 2.0;
        Ss /= 2.0;
        W = 3000.0 * std::fabs(r->M_s);
        break;
    case ONE_SIDE:
        // The sign of M_p matters here: it adds to N/2 on the left and is subtracted on the right,
        // so the two sides of one connection can give different forces.
        T = r->arrangement == WELD_ONE_SIDE_LEFT ? std::fabs(1000.0 * r->M_p / t2 + r->N / 2.0)
                                                 : std::fabs(r->N / 2.0 - 1000.0 * r->M_p / t2);
        W = 3000.0 * std::fabs(r->M_s);
        break;
    case ONE_SIDE_ECC:
        // The weld lies at the plate face, so N acts with the lever arm t2/2; M_p reduces this
        // moment on the left and increases it on the right.
        eM = r->arrangement == WELD_ONE_SIDE_LEFT ? t2 * r->N / 2.0 - 1000.0 * r->M_p : t2 * r->N / 2.0 + 1000.0 * r->M_p;
        // Without tension in the root the moment is dropped, not counted as relief, and T falls
        // back to N.
        if (eM <= 0.001) {
            eM = 0.0;
            no_root_tension = true;
        }
        // With N = 20000 N, t2 = 10 mm, M_p = 0 and a = 5 mm, eM is 100000 N*mm and adds 20000 N,
        // so T doubles to 40000 N.
        T = eM > 0.001 ? std::fabs(r->N + eM / w.a) : std::fabs(r->N);
        W = 6000.0 * std::fabs(r->M_s);
        break;
    }

    const double rl = 1.0 / l;
    // The length divides W twice and T once, which gives the 6 M / l² of a linear distribution
    // along the weld. W = 300000 N*mm, T = 20000 N and l = 100 mm give (3000 + 20000) / 100 = 230
    // N/mm.
    const double F_N = (W * rl + T) * rl;  // N/mm
    const double F_Vs = Ss * rl;            // N/mm
    // Already in N/m, unlike the two values above, because it goes into F_tau_p without rotation.
    const double F_Vp = 1000.0 * Sp * rl;   // N/m
    const bool in_line = w.angle < 0.1;
    if (kase == SLOT_PLUG) {
        r->F_sigma = 0.0;
        r->F_tau_s = 1000.0 * F_Vs;
        r->F_tau_p = F_Vp;
    } else {
        // Plates in line have their throat square to the force: sine 1 and a cosine of practically
        // 0 put the normal force entirely into F_sigma. The sine of an angle near 0 would make it
        // vanish.
        const double s = in_line ? 1.0 : std::sin(th);
        const double c = in_line ? 6.123233995736766e-17 : std::cos(th);
        // Rotation into the throat plane. At 45° with F_N = 200 and F_Vs = 50 N/mm, F_sigma is 250
        // x 0.707 = 176.8 and F_tau_s is 150 x 0.707 = 106.1 N/mm, stored in N/m through the
        // factor 1000.
        r->F_sigma = 1000.0 * (F_N * s + F_Vs * c);
        r->F_tau_s = 1000.0 * (F_N * c - F_Vs * s);
        r->F_tau_p = F_Vp;
    }

    if (!list) return 0;
    if (level >= 2 && kase == BOTH &&
        (std::fabs(r->N) > 0.01 || std::fabs(r->M_s) > 0.01 || std::fabs(r->V_p) > 0.01 || std::fabs(r->V_s) > 0.01))
        print_share(list, r, true, ", ");
    if (kase == ONE_SIDE) {
        if (level >= 1) OList_Printf(list, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", Rec_Line_Prefix);
        if (level >= 2 && (std::fabs(r->N) > 0.01 || std::fabs(r->M_s) > 0.01)) print_share(list, r, false, ",  ");
    }
    if (level >= 2) {
        OList_Printf(list, "%sBemessungswerte der %smaximalen Kräfte:\n"_cp, Rec_Line_Prefix,
                     (kase == FULL_BUTT || kase == SLOT_PLUG) ? "" : "im Wurzelpunkt wirkenden ");
        // Both this line and its alternative can occur only for the one-sided weld with
        // eccentricity; in the other cases eM is 0 and the flag is false.
        if (eM > 0.001)
            OList_Printf(list, "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\%s,Ed╬r = %.2lf kNm\n"_cp,
                         Rec_Line_Prefix, kPar, Rec_Times_Sign, r->arrangement == WELD_ONE_SIDE_LEFT ? "-" : "+", kPar,
                         eM * 1e-6);
        else if (no_root_tension)
            OList_Printf(list,
                         "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der Nahtwurzel)\n"_cp,
                         Rec_Line_Prefix);
        if (F_N > 0.001) {
            OList_Printf(list, "%sF╬\\N,Ed╬r = "_cp, Rec_Line_Prefix);
            // The numerator has to mirror the case chosen above. With a moment it is assembled
            // from the terms present; without one the plain form N / l is enough. For welds on
            // both sides the symbols mean the share of one weld, as printed by print_share.
            if (std::fabs(r->M_p) > 0.001 || std::fabs(r->M_s) > 0.001) {
                Items t;
                const bool has_N = std::fabs(r->N) > 0.001;
                const bool has_Mp = std::fabs(r->M_p) > 0.001;
                char buf[128];
                if (kase == ONE_SIDE) {
                    // N/2 and M_p/t2 are built as one item because the sign between them depends
                    // on the side, whereas Items would join them with a fixed plus.
                    std::string first = has_N ? std::string("N╬\\Ed╬r/2"_cp) : std::string();
                    if (has_Mp) {
                        std::snprintf(buf, sizeof buf, "M╬\\%s,Ed╬r/t╬\\2╬r"_cp, kPar);
                        if (has_N)
                            first += std::string(" ") + (r->arrangement == WELD_ONE_SIDE_LEFT ? "+" : "-") + " " + buf;
                        else
                            first = buf;
                    }
                    if (!first.empty()) t.add(" + ", first.c_str());
                } else {
                    if (has_N) t.add(" + ", "N╬\\Ed╬r"_cp);
                    if (kase == FULL_BUTT && has_Mp) {
                        std::snprintf(buf, sizeof buf, "M╬\\%s,Ed╬r%s6/t╬\\2╬r"_cp, kPar, Rec_Times_Sign);
                        t.add(" + ", buf);
                    } else if (kase == BOTH && has_Mp) {
                        std::snprintf(buf, sizeof buf, "M╬\\%s,Ed╬r/t╬\\2╬r"_cp, kPar);
                        t.add(" + ", buf);
                    } else if (kase == ONE_SIDE_ECC && eM > 0.001) {
                        std::snprintf(buf, sizeof buf, "úM╬\\%s,Ed╬r/a"_cp, kPar);
                        t.add(" + ", buf);
                    }
                }
                if (std::fabs(r->M_s) > 0.001) {
                    std::snprintf(buf, sizeof buf, "M╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, kPerp, Rec_Times_Sign);
                    t.add(" + ", buf);
                }
                OList_Printf(list, "(%s) / l╬\\eff╬r = %.2lf kN/m\n"_cp, t.text.c_str(), F_N);
            } else {
                OList_Printf(list, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, F_N);
            }
        }
        if (F_Vp > 0.001)
            OList_Printf(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, Rec_Line_Prefix, kPar, kPar,
                         F_Vp * 0.001);
        if (F_Vs > 0.001)
            OList_Printf(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, Rec_Line_Prefix, kPerp, kPerp,
                         F_Vs);
        if (kase != SLOT_PLUG) {
            OList_Printf(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n"_cp,
                         Rec_Line_Prefix, in_line ? 90.0 : th * 180.0 / kPi);
            print_throat_force(list, "╠"_cp, r->F_sigma, "sin", "+", "cos", F_Vs > 0.001);
            print_throat_force(list, "Í"_cp, r->F_tau_s, "cos", "-", "sin", F_Vs > 0.001);
            print_shear_force(list, kPar, r->F_tau_p);
        } else {
            OList_Printf(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"_cp, Rec_Line_Prefix);
            print_shear_force(list, kPar, r->F_tau_p);
            print_shear_force(list, kPerp, r->F_tau_s);
        }
    } else if (level == 1) {
        const double F[3] = {r->F_sigma, r->F_tau_s, r->F_tau_p};
        if (std::fabs(F[0]) > 0.001 || std::fabs(F[1]) > 0.001 || std::fabs(F[2]) > 0.001) {
            Items t;
            // Skips components that are practically 0. At least one passes, since the condition
            // around it tests the same limit for the three values.
            auto item = [&](const char *sym, const char *sub, double v) {
                if (std::fabs(v) <= 0.001) return;
                char buf[128];
                std::snprintf(buf, sizeof buf, "F╬\\Ed╬r(%s╬\\%s╬r) = %.2lf kN/m"_cp, sym, sub, v * 0.001);
                t.add(", ", buf);
            };
            if (kase == SLOT_PLUG) {
                item("Í"_cp, kPar, F[2]);
                item("Í"_cp, kPerp, F[1]);
            } else {
                item("╠"_cp, kPerp, F[0]);
                item("Í"_cp, kPerp, F[1]);
                item("Í"_cp, kPar, F[2]);
            }
            OList_Printf(list, "%sKräfte auf der wirksamen Nahtfläche: %s\n"_cp, Rec_Line_Prefix, t.text.c_str());
        }
    }
    return 0;
}

// Divides the forces per unit length by the throat. Loads given as forces are first converted by
// WeldChk_Throat_Forces; forces per unit length are used as given. Not to be called for given
// stresses, which it would overwrite.
int WeldChk_Throat_Stresses(Weld_Connection_Record *r, FILE *list, int level) {
    if (!r) return 1;
    if (r->load_kind == WELD_LOAD_FORCES) {
        const int rc = WeldChk_Throat_Forces(r, list, level);
        if (rc) {
            r->sigma_s = r->tau_s = r->tau_p = 0.0;
            return rc;
        }
    }
    const double a = r->weld.a;
    const bool slot_plug = is_slot_or_plug(r->weld);
    if (a < 0.001) {
        // Cleared before the load is examined, so both exits below leave defined stresses.
        r->sigma_s = r->tau_s = r->tau_p = 0.0;
        const bool loaded = std::fabs(r->F_sigma) > 0.001 || std::fabs(r->F_tau_s) > 0.001 || std::fabs(r->F_tau_p) > 0.001;
        // Without a force there is nothing to divide: the stresses are 0.
        if (!loaded) return 0;
        if (list) {
            if (level >= 2)
                OList_Printf(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"_cp,
                             Rec_Line_Prefix);
            OList_Printf(list, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        }
        return 1;
    }
    if (list && level >= 2 && r->load_kind != WELD_LOAD_FORCES) {
        Items t;
        char buf[160];
        // The limit of 10 N/m is 0.01 kN/m, the smallest amount the two decimals of the output can
        // show.
        if (std::fabs(r->F_sigma) > 10.0) {
            std::snprintf(buf, sizeof buf, "F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(╠╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, kPerp, kPerp,
                          r->F_sigma * 0.001);
            t.add(", ", buf);
        }
        if (std::fabs(r->F_tau_s) > 10.0) {
            std::snprintf(buf, sizeof buf, "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, kPerp, kPerp,
                          r->F_tau_s * 0.001);
            t.add(", ", buf);
        }
        if (std::fabs(r->F_tau_p) > 10.0) {
            std::snprintf(buf, sizeof buf, "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, kPar, kPar,
                          r->F_tau_p * 0.001);
            t.add(", ", buf);
        }
        if (t.count) OList_Printf(list, "%sbezogene Nahtkräfte: %s\n"_cp, Rec_Line_Prefix, t.text.c_str());
    }
    // The factor 0.001 turns N/m into N/mm: 141421 N/m on a = 5 mm gives 28.3 N/mm². Magnitudes
    // are stored, so the sign of the force components is lost from here on.
    r->tau_s = 0.001 * std::fabs(r->F_tau_s) / a;
    r->tau_p = 0.001 * std::fabs(r->F_tau_p) / a;
    r->sigma_s = slot_plug ? 0.0 : 0.001 * std::fabs(r->F_sigma) / a;
    if (!list) return 0;
    if (level >= 2) {
        OList_Printf(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"_cp, Rec_Line_Prefix);
        OList_Printf(list, "%s", Rec_Line_Prefix);
        // All three stresses appear at level 2, those near 0 as "= 0", because the pieces form one
        // sentence with fixed commas and the last piece ends the line.
        if (r->sigma_s >= 0.001)
            OList_Printf(list, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.1lf N/mm²,"_cp, kPerp, kPerp, r->sigma_s);
        else
            OList_Printf(list, "╠╬\\%s╬r = 0,"_cp, kPerp);
        if (r->tau_s >= 0.001)
            OList_Printf(list, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²,"_cp, kPerp, kPerp, r->tau_s);
        else
            OList_Printf(list, " Í╬\\%s╬r = 0,"_cp, kPerp);
        if (r->tau_p >= 0.001)
            OList_Printf(list, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²\n"_cp, kPar, kPar, r->tau_p);
        else
            OList_Printf(list, " Í╬\\%s╬r = 0\n"_cp, kPar);
    } else if (level == 1 && (r->sigma_s > 0.001 || r->tau_s > 0.001 || r->tau_p > 0.001)) {
        OList_Printf(list, "%sSpannungen auf der wirksamen Nahtfläche:  %s\n"_cp, Rec_Line_Prefix, stress_items(r).c_str());
    }
    return 0;
}

// Sets F_w_Ed in N/m and, depending on the load kind, also sigma_w or F_w_given, so that force and
// stress agree with each other. Returns 1 with F_w_Ed = 0 if a load meets a missing length or
// throat.
int WeldChk_Resultant_Force(Weld_Connection_Record *r, FILE *list, int level) {
    if (!r) return 1;
    const double a = r->weld.a;
    // Writes without testing the list, so callers must do that first.
    auto heading = [&]() {
        OList_Printf(list, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n"_cp,
                     Rec_Line_Prefix);
    };
    auto no_throat = [&](const char *what) {
        if (list) {
            if (level >= 2) heading();
            OList_Printf(list, "%swirksame Nahtdicke = 0  ê  Kraft nicht %s %s\n"_cp, Rec_Line_Prefix, what,
                         Rec_Verdict_Red_Marks());
        }
        r->F_w_Ed = 0.0;
        return 1;
    };
    if (r->load_kind == WELD_LOAD_PER_LENGTH) {
        // A missing throat is an error only with a force on it; without one the force of 0 is
        // passed on and the stress set to 0.
        if (a < 0.001 && r->F_w_given > 0.001) return no_throat("wirksam");
        r->F_w_Ed = r->F_w_given;
        if (list && level >= 1 && r->weld.l_w > 0.1)
            OList_Printf(list, "%s%sF╬\\w,Ed╬r = %.2lf kN/m\n"_cp, Rec_Line_Prefix,
                         level == 1 ? "Nahtkraft " : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft "_cp,
                         r->F_w_Ed * 0.001);
        r->sigma_w = a < 0.001 ? 0.0 : 0.001 * r->F_w_Ed / a;
        return 0;
    }
    if (r->load_kind == WELD_LOAD_STRESSES) {
        if (a < 0.001 && r->sigma_w > 0.001) return no_throat("ermittelbar");
        // N/mm² times mm gives N/mm, and 1000 makes it N/m: 100 N/mm² on a = 5 mm is 500000 N/m.
        r->F_w_Ed = 1000.0 * r->sigma_w * a;
        if (list && level >= 1) {
            if (level == 1) {
                OList_Printf(list, "%sresultierende Nahtkraft ", Rec_Line_Prefix);
            } else {
                heading();
                OList_Printf(list, "%s", Rec_Line_Prefix);
            }
            OList_Printf(list, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa"_cp, Rec_Times_Sign);
            OList_Printf(list, " = %.2lf kN/m\n", r->F_w_Ed * 0.001);
        }
        r->F_w_given = r->F_w_Ed;
        return 0;
    }
    if (WeldChk_Throat_Forces(r, list, level)) {
        r->F_w_Ed = 0.0;
        return 1;
    }
    const bool slot_plug = is_slot_or_plug(r->weld);
    // The normal component is left out for slot and plug welds, matching the printed formula
    // below.
    const double sq = (slot_plug ? 0.0 : r->F_sigma * r->F_sigma) + r->F_tau_s * r->F_tau_s + r->F_tau_p * r->F_tau_p;
    // In kN/m, which equals N/mm, so dividing by the throat in mm gives N/mm² directly. Components
    // of 141421 N/m each and no third one give 200 kN/m.
    const double F = 0.001 * std::sqrt(sq);  // kN/m
    if (list && level >= 1) {
        if (level >= 2) {
            heading();
            OList_Printf(list, "%s", Rec_Line_Prefix);
        } else {
            OList_Printf(list, "%sresultierende Nahtkraft: ", Rec_Line_Prefix);
        }
        if (slot_plug)
            OList_Printf(list, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r"_cp, kPerp, kPar);
        else
            OList_Printf(list, "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r"_cp, kPerp,
                         kPerp, kPar);
        OList_Printf(list, " = %.2lf kN/m\n", F);
    }
    if (a >= 0.001 || F <= 0.001) {
        // Without a throat and without a force both are 0 (nothing to divide).
        r->sigma_w = a >= 0.001 ? F / a : 0.0;
        r->F_w_Ed = 1000.0 * F;
        // F_w_given is overwritten, but with loads given as forces it is not read as input, so a
        // second pass with another angle starts again from N, M and V.
        r->F_w_given = r->F_w_Ed;
        return 0;
    }
    if (list) {
        if (level >= 2) heading();
        OList_Printf(list, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n"_cp, Rec_Line_Prefix,
                     Rec_Verdict_Red_Marks());
    }
    r->F_w_Ed = 0.0;
    return 1;
}

// Single entry for both methods; the option bit chooses, and the label is made non-null here
// because both pass it on to the output.
int WeldChk_Check_Directional(Weld_Connection_Record *r, FILE *list, int level, const char *label) {
    if (!r) return 1;
    if (!label) label = "";
    if (r->options & WELDCON_DIRECTIONAL) return check_directional(r, list, level, label);
    return check_simplified(r, list, level, label);
}

// Verifies a butt weld as part of the plate: the force over the full thickness against the butt
// resistance. Partial welds that do not fill the plate go to WeldChk_Check_Directional instead.
int WeldChk_Check_Full_Penetration(Weld_Connection_Record *r, FILE *list, int level, const char *label) {
    if (!r) return 1;
    if (!label) label = "";
    Weld_Record &w = r->weld;
    double t = r->plate2.t;
    // For plates in line the thinner one limits the weld; otherwise it is the thickness of plate 2
    // that is joined.
    if (w.angle < 0.001) t = std::fmin(r->plate1.t, r->plate2.t);
    if (!w.full_pen) {
        // A partial weld counts as full when its throats add up to the thickness: for t = 10 mm
        // that is a = 5 mm on both sides or a = 10 mm on one.
        const bool matches = r->arrangement == WELD_BOTH_SIDES ? std::fabs(w.a - t / 2.0) < 0.001 : std::fabs(w.a - t) < 0.001;
        if (!matches) return WeldChk_Check_Directional(r, list, level, label);
        if (list && level >= 2)
            OList_Printf(list, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n"_cp, Rec_Line_Prefix, w.a);
    }
    // Verified as fully penetrated with the throat t: the whole force over the whole thickness.
    const double a_saved = w.a;
    const int full_pen_saved = w.full_pen;
    w.a = t;
    // Makes WeldChk_Throat_Forces choose the full-penetration case, which takes N and M undivided.
    // It belongs together with the throat t: one without the other would pair the whole force with
    // part of the thickness.
    w.full_pen = 1;
    // The record is changed in place, so each return after this point has to go through this
    // function to give the caller its throat and full_pen back.
    auto restore = [&](int rc) {
        w.a = a_saved;
        w.full_pen = full_pen_saved;
        return rc;
    };
    if (r->check) {
        if (!(r->options & WELDCON_DIRECTIONAL)) {
            if (r->load_kind != WELD_LOAD_STRESSES) {
                const int rc = WeldChk_Resultant_Force(r, list, level);
                if (rc) {
                    r->U_max = 1000.0;
                    return restore(rc);
                }
            } else {
                // The given resultant stress acts over t, not over the throat entered: 100 N/mm²
                // and 10 mm give 1000 kN/m.
                r->F_w_Ed = 1000.0 * r->sigma_w * t;
                if (list && level >= 1)
                    OList_Printf(list, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n"_cp, Rec_Line_Prefix, Rec_Times_Sign,
                                 r->F_w_Ed * 0.001);
            }
        } else {
            if (r->load_kind != WELD_LOAD_STRESSES) {
                const int rc = WeldChk_Throat_Stresses(r, list, level);
                if (rc) {
                    // The failed stress computation sets no resultant force itself; clearing it
                    // keeps an earlier value from being read as a result.
                    r->F_w_Ed = 0.0;
                    r->U_max = 1000.0;
                    return restore(rc);
                }
            }
            const double sv = std::sqrt(r->sigma_s * r->sigma_s + 3.0 * (r->tau_s * r->tau_s + r->tau_p * r->tau_p));
            // The equivalent stress is turned into a force per unit length so that both methods
            // end in the same comparison: 158.1 N/mm² over 10 mm gives 1581 kN/m.
            r->F_w_Ed = 1000.0 * sv * t;
            if (list && level >= 1) {
                OList_Printf(list, "%s╠ = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²"_cp, Rec_Line_Prefix, kPerp,
                             Rec_Times_Sign, kPerp, kPar, sv);
                if (level >= 2 && r->load_kind == WELD_LOAD_STRESSES &&
                    (r->sigma_s > 0.001 || r->tau_s > 0.001 || r->tau_p > 0.001)) {
                    OList_Printf(list, "  mit %s", stress_items(r).c_str());
                }
                OList_Printf(list, "\n");
                OList_Printf(list, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n"_cp, Rec_Line_Prefix, Rec_Times_Sign,
                             r->F_w_Ed * 0.001);
            }
        }
    }
    // Runs while the throat t and full_pen are still in place, and also without loads, when the
    // resistance is the result.
    const int failed = WeldChk_Butt_Resistance_Per_Length(r, list, level);
    // Without a force there is nothing to verify and U_max stays unchanged, but a failed
    // resistance is still returned below.
    if (r->check && r->F_w_Ed > 0.001) {
        if (failed) {
            if (list) OList_Printf(list, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        } else if (r->F_w_Rd < 0.001) {
            if (list)
                OList_Printf(list, "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Rec_Line_Prefix,
                             Rec_Verdict_Purple_Marks());
        } else {
            force_utilisation(r, list, label);
        }
    }
    return restore(failed);
}
