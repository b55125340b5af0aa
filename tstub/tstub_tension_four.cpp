// The tension check of a T-stub with four bolts per row by its three design models (research
// report, dissertation, handbook): lever arms, the stiffener moments and weighting factors of the
// dissertation model, modes 1 to 3 with the handbook's limit F_T,4,Rd, the result and the tension
// limit of the beam flange.
#include <algorithm>
#include <cmath>

#include "fastener.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "tstub_tension_steps.h"

namespace {

using tstub_tension::Shift;
using tstub_tension::Values;

const char *const X = Rec_Times_Sign;

// The numbers are compared directly with r->four_bolt_method, so they must stay in step with the
// values stored in the record.
enum { MODEL_REPORT = 0, MODEL_DISSERTATION = 1, MODEL_HANDBOOK = 2 };

// Working values of the four-bolt models.
struct Four {
    int model;
    // False only for the extension. There the rows take the two-bolt lever arm and the simpler
    // mode formulas, and n1, n2, m_s and n_s stay 0.
    bool between;            // column flange or end plate between the flanges (not the extension)
    bool alternative;        // the alternative method of mode 1
    // n serves each model, while n1 and n2 are filled only for the report and handbook models
    // between the flanges.
    double n, n1, n2;        // lever arms
    double m_s, n_s;         // lever arms of the flange part (model 1)
    // When both are set they add up to 1, because each is its share of the same stiffness sum.
    // Both stay 0 outside the dissertation model and for the extension.
    double phi_F, phi_S;     // flange-part and web-part weights
    double rho_Fi, rho_Fa;   // inner-zone and outer-zone factors
    // In N mm. A value of 0 means that no stiffener moment applies, and the modes then use the
    // flange moment alone.
    double Mst1, Mst2;       // stiffener moments
    // e_prime belongs to the dissertation model and e_w to the other two. Both are 0 unless the
    // alternative method is chosen.
    double e_prime, e_w;
};

// Chooses the lever arms by location first and by model second. The result goes into k, which the
// mode functions read later, so this has to run before them.
void lever_arms(const TStub_Record *r, FILE *list, const Values &v, Four &k) {
    const double m = v.m;
    k.n1 = k.n2 = k.m_s = k.n_s = 0;
    if (!k.between) {
        k.n = tstub_tension::Two_Bolt_Lever_Arm(list, v);
        return;
    }
    if (k.model == MODEL_DISSERTATION) {
        k.n = 1.25 * m;
        if (v.l2) OList_Printf(list, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", Rec_Line_Prefix, X, k.n, m);
        // Without a usable m2, m_s and n_s stay 0, and the caller gives up on the row before
        // anything divides by them.
        if (r->m2 > 0.001) {
            k.m_s = r->m2;
            k.n_s = 1.25 * k.m_s;
            if (v.l2)
                OList_Printf(list, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, k.n_s, k.m_s);
        }
        return;
    }
    const double w = r->w, e_min = v.e_min;
    // The inner bolt distance w acts as the first lever arm, and n2 reaches on from there to the
    // edge. With m = 40, w = 60 and e_min = 35, n = min(95, 50) = 50, n1 = 60 and n2 = min(35,
    // 110) = 35.
    k.n1 = w;
    k.n = std::min(w + e_min, 1.25 * m);
    k.n2 = std::min(e_min, 1.25 * m + k.n1);
    if (v.l2) {
        OList_Printf(list, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n"_cp, Rec_Line_Prefix, m, X, k.n);
        OList_Printf(
            list,
            "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  e╬\\min╬r = %.1lf mm\n"_cp,
            Rec_Line_Prefix, k.n1, X, k.n2, e_min);
    }
}

// The plastic moments of the web or stiffener part beside an inner row of the IH2 connection.
void stiffener_moments(const TStub_Record *r, FILE *list, const Values &v, Four &k) {
    // Cleared first because the modes take any value above 0.001 as a sign that the stiffener
    // takes part.
    k.Mst1 = k.Mst2 = 0;
    // All conditions must hold: the dissertation model, an inner row, a position beside the
    // stiffener and the IH2 connection. Otherwise both moments remain 0.
    if (k.model != MODEL_DISSERTATION || !r->inner_row || !r->beside_stiffener || !r->ih2) return;
    const double t = r->web_plate.t;
    // The option switches from yield to ultimate strength; the symbol printed below follows the
    // same switch.
    const double f = v.opt ? r->web_plate.mat.fu : r->web_plate.mat.fy;
    if (v.g > 0) {
        // Plastic moment of a rectangular strip, in N mm. A length of 200 mm, t = 10 mm, f = 235
        // N/mm² and a factor of 1.0 give 0.25 · 200 · 100 · 235 = 1,175,000 N mm, listed as 1.18
        // kNm after the factor 1e-6.
        k.Mst1 = 0.25 * v.s1 * t * t * f / v.g;
        k.Mst2 = 0.25 * v.s2 * t * t * f / v.g;
    }
    if (!v.l1) return;
    const char *fs = v.opt ? "f╬\\u,st╬r"_cp : "f╬\\y,st╬r"_cp;
    // Lengths that differ by less than 0.1 mm share one listed line for modes 1 and 2. This
    // affects the listing only, since both moments have already been calculated.
    const bool two = std::fabs(v.s1 - v.s2) >= 0.1;
    if (two)
        OList_Printf(list,
                     "%sfür Modus 1:  M╬\\pl,st,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm"_cp,
                     Rec_Line_Prefix, X, X, X, fs, v.gs, k.Mst1 * 1e-6);
    else
        OList_Printf(list,
                     "%sfür Modus 1+2:  M╬\\pl,st,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm"_cp,
                     Rec_Line_Prefix, X, X, X, fs, v.gs, k.Mst1 * 1e-6);
    if (v.l2) OList_Printf(list, ",  t╬\\st╬r = %.1lf mm,  %s = %.1lf N/mm²,  %s = %.2lf"_cp, t, fs, f, v.gs, v.g);
    OList_Printf(list, "\n");
    if (two)
        OList_Printf(list,
                     "%sfür Modus 2:  M╬\\pl,st,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm\n"_cp,
                     Rec_Line_Prefix, X, X, X, fs, v.gs, k.Mst2 * 1e-6);
}

// Both stops are counted from the current left indent, so the columns move with it. An indent of
// 0.6 adds 2 to each, turning 22 and 31 into 24 and 33.
void set_tabs(FILE *list, double first, double second) {
    const double x = OList_Get_Left_Indent();
    const int units[2] = {2, 2};
    const double pos[2] = {x / 0.3 + first, x / 0.3 + second};
    OList_Set_Tabs(2, units, pos, 2);
}

// The weights of the flange and web parts and the eccentricity e' of model 1; e_w of the others.
void weights(const TStub_Record *r, FILE *list, int level, const Values &v, Four &k) {
    // The zeros matter beyond this function: phi_F is later stored in the record as the flange
    // weight, also for models that never calculate it.
    k.phi_F = k.phi_S = k.rho_Fi = k.rho_Fa = k.e_prime = k.e_w = 0;
    const Fastener_Record &f = r->fastener;
    if (k.model != MODEL_DISSERTATION) {
        if (k.alternative) {
            // Handed to the shared mode 1 formula, where the dissertation model uses e_prime in
            // formulas of its own.
            k.e_w = f.d_e / 4;
            if (v.l2)
                OList_Printf(
                    list,
                    "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"_cp,
                    Rec_Line_Prefix, f.d_e, k.e_w);
        }
        return;
    }
    const bool l3 = list && level >= 3;
    if (k.between) {
        const double m = v.m, w = r->w, m2 = r->m2;
        // Each of the three lengths ends up in a denominator as a cube, alone or in a sum. If one
        // is practically zero, both weights stay 0.
        if (m2 >= 0.001 && w >= 0.001 && m >= 0.001) {
            const double l_3 = m + w;
            // Stiffness falls with the cube of the distance, so the nearer support draws the
            // larger share. With m = m2 = 40 and w = 60, flange = 2/64,000 and web = 1/1,000,000 +
            // 1/64,000, which gives phi_F = 0.653 and phi_S = 0.347.
            const double flange = 2 / (m2 * m2 * m2), web = 1 / (l_3 * l_3 * l_3) + 1 / (m * m * m);
            k.phi_F = flange / (flange + web);
            k.phi_S = web / (flange + web);
            if (v.l2) {
                set_tabs(list, 22, 31);
                OList_Printf(list, "%sGewichtungsfaktoren für den "_cp, Rec_Line_Prefix);
                OList_Printf(list, "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n"_cp, k.phi_F);
                OList_Printf(list, "╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n"_cp, k.phi_S);
                if (l3)
                    OList_Printf(list, "╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+w = %.1lf mm,  l╬\\4╬r = m = %.1lf mm\n"_cp,
                                 m2, l_3, m);
            }
        }
        // The distance between the two inner bolts: the plate width less edge distance and bolt
        // spacing on both sides. A plate of 300 mm with e = 50 and w = 60 leaves 80 mm.
        const double w_1 = r->b_p - 2 * (r->e + w);
        if (r->b_st >= 0.001 && w >= 0.001 && w_1 >= 0.001) {
            // The inner zone reaches half a bolt spacing beyond each inner bolt, hence w_1 + w.
            // With w_1 = 80, w = 60 and b_st = 200 the factors are 0.7 inside and 0.3 outside.
            k.rho_Fi = (w_1 + w) / r->b_st;
            k.rho_Fa = 1 - k.rho_Fi;
            if (v.l2) {
                set_tabs(list, 22, 35);
                OList_Printf(list, "%sGewichtungsfaktoren für den "_cp, Rec_Line_Prefix);
                OList_Printf(list, "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n"_cp, k.rho_Fi);
                OList_Printf(list, "╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n"_cp, k.rho_Fa);
                if (l3)
                    OList_Printf(list, "╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  b╬\\st╬r = %.1lf mm\n"_cp,
                                 X, w_1, w, r->b_st);
            }
        }
    } else {
        k.rho_Fa = 1;
    }
    if (k.alternative) {
        // Combines hole and head dimensions. A hole of 22 mm with d_s = 37 and d_e = 33 gives 5.5
        // + 8.75 = 14.25 mm.
        k.e_prime = Bolt_Hole_Diameter(&f) / 4 + (f.d_s + f.d_e) / 8;
        if (v.l2)
            OList_Printf(list, "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n"_cp, Rec_Line_Prefix,
                         k.e_prime);
    }
}

// Returns the mode 1 resistance in N. The dissertation model between the flanges adds a flange
// part and a web part, each with its own lever arms and weight; the other cases come down to a
// single formula.
double mode_one(const TStub_Record *r, FILE *list, const Values &v, const Four &k) {
    const double m = v.m, n = k.n, Mpl1 = v.Mpl1, ep = k.e_prime;
    if (k.model != MODEL_DISSERTATION) return tstub_tension::Mode_One_Plain(r->method, list, v, n, k.e_w);
    if (!k.between) {
        // Method 0 and an eccentricity of 0 are passed on purpose, as the alternative method has
        // its own formula with e' just below.
        if (!k.alternative) return tstub_tension::Mode_One_Plain(0, list, v, n, 0);
        // With e' = 0 this becomes the basic 4 · Mpl1 / m. For m = 40, n = 50 and e' = 8 it is
        // 3.84 / 32.8 = 0.117 · Mpl1 instead of 0.100 · Mpl1.
        const double F1 = Mpl1 * (4 - ep / n) / (m - (m + n) * ep / (2 * n));
        if (v.l1)
            OList_Printf(list, "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = %.2lf kN\n"_cp, X, X, X,
                         F1 * 0.001);
        return F1;
    }
    // The caller has already refused rows without m2, so both arms are above zero here and may be
    // used as divisors.
    const double ms = k.m_s, ns = k.n_s;
    double F1F, F1S;
    if (v.l2) OList_Printf(list, "in Flanschrichtung ╬t"_cp);
    if (!k.alternative) {
        const bool st = k.Mst1 > 0.001;
        // Half of the four plastic moments can be limited by the stiffener. With Mpl1 = 2 and Mst1
        // = 1.5 the sum is 4 + 3 = 7 instead of 8; once Mst1 reaches Mpl1, the result equals that
        // without a stiffener.
        const double Mprime = st ? 2 * Mpl1 + 2 * std::min(Mpl1, k.Mst1) : 4 * Mpl1;
        F1F = Mprime * k.phi_F / ms;
        F1S = 4 * Mpl1 * k.phi_S / m;
        if (v.l1) {
            if (st)
                OList_Printf(list, "F╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r / m╬\\s╬r = %.2lf kN"_cp,
                             X, X, X, F1F * 0.001);
            else
                OList_Printf(list, "F╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf kN"_cp, X, X, F1F * 0.001);
            OList_Printf(list, "\n%s", Rec_Line_Prefix);
            if (v.l2) OList_Printf(list, "in Stegrichtung ╬t"_cp);
            OList_Printf(list, "F╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN\n"_cp, X, X, F1S * 0.001);
        }
    } else {
        // Same form as for the extension, applied once per direction. As the lever arm n is 1.25 ·
        // m here, the denominator shrinks to m - 0.9 · e': m = 40 and e' = 10 give 31, with 3.8 in
        // the numerator.
        F1F = k.phi_F * Mpl1 * (4 - ep / ns) / (ms - (ms + ns) * ep / (2 * ns));
        F1S = k.phi_S * Mpl1 * (4 - ep / n) / (m - (m + n) * ep / (2 * n));
        if (v.l1) {
            OList_Printf(list, "F╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / (m╬\\s╬r - ((m╬\\s╬r+n╬\\s╬r)%se') / (2%sn╬\\s╬r)) = %.2lf kN"_cp,
                         X, X, X, X, F1F * 0.001);
            OList_Printf(list, "\n%s", Rec_Line_Prefix);
            if (v.l2) OList_Printf(list, "in Stegrichtung ╬t"_cp);
            OList_Printf(list, "F╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - ((m+n)%se') / 2%sn) = %.2lf kN\n"_cp,
                         X, X, X, X, F1S * 0.001);
        }
    }
    const double F1 = F1F + F1S;
    if (v.l1)
        OList_Printf(list, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                     F1 * 0.001);
    return F1;
}

// Returns the mode 2 resistance in N. The extension uses the two-bolt formula whatever the model;
// between the flanges each model has its own.
double mode_two(FILE *list, const Values &v, const Four &k) {
    const double m = v.m, n = k.n, Mpl2 = v.Mpl2, sumFt = v.sumFt;
    if (!k.between) return tstub_tension::Mode_Two_Plain(list, v, n);
    if (k.model == MODEL_HANDBOOK) {
        const double n12 = k.n1 + k.n2;
        // Multiplied out, the bolt term is sumFt · (0.5 · n1 + 0.9 · n2), so the inner bolts are
        // credited with less than the outer ones. With n1 = 60 and n2 = 35 both forms give 61.5 ·
        // sumFt.
        const double F2 = (2 * Mpl2 + n12 * 0.25 * sumFt * (3.6 - 1.6 * k.n1 / n12)) / (m + n12);
        if (v.l1)
            OList_Printf(list, "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s(3.6 - 1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n"_cp,
                         X, X, X, X, X, F2 * 0.001);
        return F2;
    }
    if (k.model == MODEL_REPORT) {
        const double n1 = k.n1, n2 = k.n2;
        const double F2p = (2 * Mpl2 + 0.5 * sumFt * (n1 * n1 + 2 * n2 * n2 + 2 * n1 * n2) / (n1 + n2)) / (m + n1 + n2);
        // The second case counts half of the bolt force at the arm n1 alone and takes Mpl1, not
        // Mpl2. Neither case is lower for all dimensions, so both are calculated and the smaller
        // one governs.
        const double F2np = (2 * v.Mpl1 + 0.5 * sumFt * n1) / (m + n1);
        const double F2 = std::min(F2p, F2np);
        if (v.l1) {
            OList_Printf(list, "F╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+2%sn╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/(n╬\\1╬r+n╬\\2╬r)) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n"_cp,
                         X, X, X, X, X, X, F2p * 0.001);
            OList_Printf(
                list,
                "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / (m+n╬\\1╬r) = %.2lf kN\n"_cp,
                Rec_Line_Prefix, X, X, X, F2np * 0.001);
            OList_Printf(list, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n"_cp, Rec_Line_Prefix,
                         F2 * 0.001);
        }
        return F2;
    }
    // Model 1: the web part always, the flange part where it has lever arms.
    const double Ft = v.Ft, ms = k.m_s, ns = k.n_s;
    // The web part also carries the inner zone's share of the flange weight, and the flange part
    // below gets the outer share. With phi_F = 0.653 and rho_Fi = 0.7 that is 0.804 here and 0.196
    // there, so Mpl2 is distributed once in full.
    const double F2S = 2 * ((k.rho_Fi * k.phi_F + k.phi_S) * Mpl2 + n * Ft) / (m + n);
    double F2F = 0;
    if (ms > 0.001 && ns > 0.001) {
        const bool st = k.Mst2 > 0.001;
        // The weaker of flange and stiffener governs, but only if a stiffener moment exists; a
        // plain minimum with Mst2 = 0 would wipe out the flange moment.
        const double M2 = st ? std::min(Mpl2, k.Mst2) : Mpl2;
        F2F = 2 * (k.rho_Fa * k.phi_F * M2 + ns * Ft) / (ms + ns);
        if (v.l2) OList_Printf(list, "in Flanschrichtung ╬t"_cp);
        if (v.l1) {
            if (st)
                OList_Printf(list, "F╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN"_cp,
                             X, X, X, X, X, F2F * 0.001);
            else
                OList_Printf(list, "F╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN"_cp,
                             X, X, X, X, X, F2F * 0.001);
            OList_Printf(list, "\n%s", Rec_Line_Prefix);
        }
    }
    const double F2 = F2F + F2S;
    if (v.l2) OList_Printf(list, "in Stegrichtung ╬t"_cp);
    if (v.l1) {
        OList_Printf(list, "F╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) / (m+n) = %.2lf kN\n"_cp,
                     X, X, X, X, X, F2S * 0.001);
        OList_Printf(list, "%sF╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                     F2 * 0.001);
    }
    return F2;
}

// The tension limit of the beam flange (and web) of model 1.
void beam_flange_limit(TStub_Record *r, FILE *list, const Values &v, const Four &k, bool l_stub) {
    const double t_st = r->web_plate.t, f_y = r->web_plate.mat.fy, g0 = v.g0;
    const char *half = l_stub ? "/2" : "";
    double A_F = r->b_st * t_st;
    // For the half stub only half of the area counts; the web area is halved in the same way, and
    // the listing adds "/2" to match.
    if (l_stub) A_F *= 0.5;
    const char *none = "%s%s = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n"_cp;
    if (A_F <= 0.001) {
        if (v.l1) OList_Printf(list, none, Rec_Line_Prefix, "A╬\\F╬r"_cp);
        return;
    }
    double F_max, A_S = 0;
    if (!k.between) {
        F_max = g0 > 0 ? f_y * A_F / g0 : 0;
        if (v.l1)
            OList_Printf(
                list,
                "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                Rec_Line_Prefix, X, F_max * 0.001);
    } else {
        if (!r->beside_stiffener) return;
        // Only the web's share of the effective length is credited. This is the length of the
        // governing mode, so it has to be stored before the call. A weight of 0.347, 200 mm and
        // t_w = 8 mm give about 555 mm².
        A_S = k.phi_S * r->leff_used * r->t_w;
        if (l_stub) A_S *= 0.5;
        if (A_S <= 0.001) {
            if (v.l1) OList_Printf(list, none, Rec_Line_Prefix, "A╬\\S╬r"_cp);
            return;
        }
        F_max = g0 > 0 ? f_y * (A_F + A_S) / g0 : 0;
        if (v.l1)
            OList_Printf(
                list,
                "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN"_cp,
                Rec_Line_Prefix, X, F_max * 0.001);
    }
    if (v.l1) {
        // Continues the line begun above, which was left without a line break for this comparison.
        OList_Printf(list, " %s F╬\\T,Rd╬r"_cp, OList_Compare_Sign(F_max, r->f_t_rd));
        if (r->f_t_rd <= F_max)
            OList_Printf(list, "  %s", Rec_Verdict_Ok_Purple());
        else
            OList_Printf(list, "  ê  F╬\\T,Rd╬r = %.1lf kN"_cp, F_max * 0.001);
        OList_Printf(list, "\n");
    }
    if (v.l2) {
        if (!k.between) {
            OList_Printf(list, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²"_cp, Rec_Line_Prefix, X, half, A_F);
            OList_Printf(list, ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²"_cp, r->b_st, t_st, f_y);
        } else {
            OList_Printf(
                list,
                "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = %.1lf mm²"_cp,
                Rec_Line_Prefix, X, half, A_F, X, X, half, A_S);
            OList_Printf(list, ",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n"_cp, X, r->leff_used, X, k.phi_S,
                         r->leff_used * k.phi_S);
            OList_Printf(
                list,
                "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  t╬\\w╬r = %.1lf mm"_cp,
                Rec_Line_Prefix, r->b_st, t_st, f_y, r->t_w);
        }
        OList_Printf(list, "\n");
    }
    // Kept apart from the listing so that the limit also applies when nothing is printed.
    if (F_max < r->f_t_rd) r->f_t_rd = F_max;
}

}  // namespace

// Returns 0 after a complete calculation and 1 for a null record, invalid lengths or a
// dissertation row between the flanges without m2. Lever arms, moments and weights are prepared
// before the modes because the mode functions only read them.
int TStub_Tension_Four_Bolts(TStub_Record *r, FILE *list, int level, int stop, bool l_stub) {
    if (!r) return 1;
    Values v = tstub_tension::Start(r, list, level);
    Four k{};
    k.model = r->four_bolt_method;
    k.between = r->location != TSTUB_LOC_EXTENSION;
    k.alternative = r->method == 1;
    lever_arms(r, list, v, k);
    if (!tstub_tension::Lengths_Valid(v)) return 1;
    // Without m2 the flange part of model 1 has no lever arms: such a row has no resistance.
    if (k.model == MODEL_DISSERTATION && k.between && r->m2 <= 0.001) return 1;

    tstub_tension::Plastic_Moments(list, v);
    stiffener_moments(r, list, v, k);
    tstub_tension::Bolts(r, list, level, v);
    if (v.l2) {
        if (r->fastener.preloaded)
            OList_Printf(list, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"_cp, Rec_Line_Prefix);
        else
            OList_Printf(list, "%sAbstützkräfte treten immer auf !\n"_cp, Rec_Line_Prefix);
        tstub_tension::Method_Line(r, list);
    }
    weights(r, list, level, v, k);

    tstub_tension::Mode_One_Tabs(list, v);
    tstub_tension::Mode_Heading(list, v, "Modus 1: Vollständiges Fließen des T-Stummelflanschs"_cp, false);
    const double F1 = mode_one(r, list, v, k);
    tstub_tension::Mode_Heading(list, v, "Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs"_cp,
                                true);
    const double F2 = mode_two(list, v, k);

    // Mode 3 and the limit F_T,4,Rd.
    const bool reduced = k.between && k.model != MODEL_DISSERTATION;
    // The report and handbook models count only 90 % of the bolt sum for four bolts between the
    // flanges: 800 kN becomes 720 kN. The extension and the dissertation model keep the full sum.
    const double F3 = reduced ? 0.9 * v.sumFt : v.sumFt;
    // Stays 0 for the other two models, which switches off both its listing and the extra limit
    // below.
    double F4 = 0;
    if (k.model == MODEL_HANDBOOK)
        F4 = k.between ? 3.6 * v.Mpl1 / (1.8 * v.m + 0.8 * k.n1) : 2 * v.Mpl1 / v.m;
    tstub_tension::Mode_Heading(list, v, "Modus 3: Schraubenversagen", true);
    if (v.l1) {
        char factor[16] = "";
        if (reduced) std::snprintf(factor, sizeof factor, "0.9%s", X);
        OList_Printf(list, "F╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN"_cp, factor, F3 * 0.001);
        if (F4 > 0.001) {
            if (k.between)
                OList_Printf(list, ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN"_cp, X, X, X,
                             F4 * 0.001);
            else
                OList_Printf(list, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN"_cp, X, F4 * 0.001);
        }
        OList_Printf(list, "\n");
    }
    if (v.l2) Shift(-0.3);

    // The result.
    r->f_t_rd = F1;
    r->leff_used = v.s1;
    r->flange_weight = k.phi_F;
    if (F2 < F1) {
        r->f_t_rd = F2;
        // Only the dissertation model switches to the mode 2 length, which its beam flange check
        // then uses. If mode 3 governs in the end, the length chosen here remains.
        if (k.model == MODEL_DISSERTATION) r->leff_used = v.s2;
    }
    // F4 is consulted only when mode 3 governs. With F1 = 500, F2 = 450, F3 = 400 and F4 = 380 the
    // result is 380; with F3 = 460 mode 2 governs and the result stays 450.
    if (r->f_t_rd > F3) {
        r->f_t_rd = F3;
        if (F4 > 0.001) {
            r->f_t_rd = std::min(F3, F4);
            if (v.l1)
                OList_Printf(
                    list,
                    "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  F╬\\T,3,Rd╬r = %.2lf kN\n"_cp,
                    Rec_Line_Prefix, r->f_t_rd * 0.001);
        }
    }
    tstub_tension::Finish(r, list, level, stop, v, l_stub, "F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r"_cp);
    // Comes last because it compares the beam flange with the resistance and effective length
    // already stored in the record.
    if (k.model == MODEL_DISSERTATION) beam_flange_limit(r, list, v, k, l_stub);
    return 0;
}
