// The concrete and reinforcing-steel class tables of the concrete library (withdrawn DIN 1045,
// DIN 1045-1 / EN 1992-1-1 and ONORM B 4700 classes) and the material rules of each design code
// that the material set applies to its items.
#include "stbmat.h"

#include "annex_blocks_ec012.h"
#include "plat_cp850.h"
#include "vexogrft_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Strains are in per mille and negative. eps_c2 and eps_cu2 serve the parabola, eps_c3 the
// bilinear law, which shares eps_cu2, and eps_c1 and eps_cu1 the non-linear law. The last two
// columns are read under ONORM alone. The row is the class index minus 5.
struct Concrete_Class {
    std::string name;
    double f_ck, eps_c2, eps_cu2, eps_c3, eps_c1, eps_cu1, n, e_cm_onorm, f_ctm_onorm;
};

// index 5-29
const Concrete_Class kClasses[25] = {
    {"C12/15", 12, -2.0, -3.5, -1.35, -1.8, -3.5, 2.0, 21800, 1.6},
    {"C16/20", 16, -2.0, -3.5, -1.35, -1.9, -3.5, 2.0, 23400, 1.9},
    {"C20/25", 20, -2.0, -3.5, -1.35, -2.1, -3.5, 2.0, 24900, 2.2},
    {"C25/30", 25, -2.0, -3.5, -1.35, -2.2, -3.5, 2.0, 26700, 2.6},
    {"C30/37", 30, -2.0, -3.5, -1.35, -2.3, -3.5, 2.0, 28300, 2.9},
    {"C35/45", 35, -2.0, -3.5, -1.35, -2.4, -3.5, 2.0, 29900, 3.2},
    {"C40/50", 40, -2.0, -3.5, -1.35, -2.5, -3.5, 2.0, 31400, 3.5},
    {"C45/55", 45, -2.0, -3.5, -1.35, -2.55, -3.5, 2.0, 32800, 3.8},
    {"C50/60", 50, -2.0, -3.5, -1.35, -2.6, -3.5, 2.0, 34300, 4.1},
    {"C55/67", 55, -2.03, -3.1, -1.35, -2.65, -3.4, 2.0, 35700, 4.2},
    {"C60/75", 60, -2.06, -2.7, -1.4, -2.7, -3.3, 1.9, 37000, 4.4},
    {"C70/85", 70, -2.1, -2.5, -1.5, -2.8, -3.2, 1.8, 39700, 4.6},
    {"C80/95", 80, -2.14, -2.4, -1.6, -2.9, -3.1, 1.7, 42300, 4.8},
    {"C90/105", 90, -2.17, -2.3, -1.65, -2.95, -3.0, 1.6, 43800, 5.0},
    {"C100/115", 100, -2.2, -2.2, -1.7, -3.0, -3.0, 1.55, 45200, 5.2},
    {"Ö-B15"_cp, 11.3, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 26000, 1.6},
    {"Ö-B20"_cp, 15.0, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 27500, 1.9},
    {"Ö-B25"_cp, 18.8, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 29000, 2.2},
    {"Ö-B30"_cp, 22.5, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 30500, 2.6},
    {"Ö-C30/37"_cp, 27.8, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 32000, 2.9},
    {"Ö-B40"_cp, 30.0, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 32500, 3.0},
    {"Ö-C35/45"_cp, 33.8, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 34000, 3.3},
    {"Ö-B50"_cp, 37.5, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 35000, 3.5},
    {"Ö-C45/55"_cp, 41.3, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 36000, 3.8},
    {"Ö-B60"_cp, 45.0, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 37000, 4.1},
};

// withdrawn DIN 1045 (7.88) classes B15 .. B55
const char *const kOldNames[5] = {"B15", "B25", "B35", "B45", "B55"};
const double kBetaWN[5] = {15, 25, 35, 45, 55};
const double kBetaR[5] = {10.5, 17.5, 23, 27, 30};
const double kEb[5] = {26000, 30000, 34000, 37000, 39000};
// The f_ck that a withdrawn class receives under a newer code: B25 counts as 20, not as its
// beta_WN of 25.
const double kOldFck[5] = {12, 20, 28, 33, 36};

const char *const kLightNames[13] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38", "LC40/44",
                                     "LC45/50", "LC50/55", "LC55/60", "LC60/66", "LC70/77", "LC80/88"};

// k is the ratio f_tk / f_yk, eps_uk is in per mille and e_s in MN/m2.
struct Rebar_Class {
    std::string name;
    double f_yk, k, eps_uk, e_s;
    int ductile_b;
};
// The position is the class index, and other code relies on it: the table printing tests for 5 and
// 6 directly and treats 0 to 2 as withdrawn. New steels belong at the end, with the range checks
// up to 12 widened.
const Rebar_Class kRebars[13] = {
    {"BSt 220/340", 220, 1.0, 5, 210000, 0},   {"BSt 420", 420, 1.0, 5, 210000, 0},
    {"BSt 500", 500, 1.0, 5, 210000, 0},       {"B500A    ", 500, 1.05, 25, 200000, 0},
    {"B500B    ", 500, 1.08, 50, 200000, 1},   {"ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {"Gitterträger"_cp, 420, 1.0, 25, 200000, 0}, {"B550A    ", 550, 1.05, 25, 200000, 0},
    {"B550B    ", 550, 1.08, 50, 200000, 1},   {"B600A    ", 600, 1.05, 25, 200000, 0},
    {"B600B    ", 600, 1.08, 50, 200000, 1},   {"Ö-BSt 550"_cp, 550, 1.0, 20, 200000, 0},
    {"Ö-BSt 600"_cp, 600, 1.0, 20, 200000, 0},
};

// Negative codes take the EN 1992 formulas too. Some functions below compare with STB_EN1992
// directly and do not include them.
bool is_en1992(int code) { return code == STB_EN1992 || code < 0; }
bool is_old(int index) { return index >= 0 && index <= 4; }
bool in_table(int index) { return index >= 5 && index <= 29; }

// The table class of an index, or of the strength for own values; null when none applies.
const Concrete_Class *table_class(int index, double f_ck) {
    // The withdrawn classes 0 to 4 have no row here and give null, as do own strengths above the
    // searched rows. Callers must have default values ready.
    if (in_table(index)) return &kClasses[index - 5];
    if (index == STB_CONCRETE_OWN) {
        int row = Stb_Class_Row_For_Strength(f_ck);
        if (row < STB_ROWS_SEARCHED) return &kClasses[row];
    }
    return nullptr;
}

// Equals 1 at a density of 2200, so that density leaves a modulus unscaled. At 1600 the factor is
// about 0.53.
double eta_e(double rho) { return (rho / 2200) * (rho / 2200); }
// Tensile strength and ultimate strain factor, about 0.836 at 1600. The callers apply it below a
// density of 2001.
double eta_1(double rho) { return 0.4 + 0.6 * rho / 2200; }
// Strengths under 12 get no surcharge, so 11.3 stays 11.3 while 12 becomes 20.
double mean_strength_newer(double f_ck) { return f_ck >= 12 ? f_ck + 8 : f_ck; }
double ec2_modulus(double f_cm) { return 22000 * std::pow(f_cm / 10, 0.3); }
double din_tangent(double f_cm, double rho) { return 9500 * std::cbrt(f_cm) * eta_e(rho); }

// d: the reduction of the concrete factor of DIN 1045-1 above C50/60
double high_strength_divisor(double f_ck) { return f_ck < 50.00000000000004 ? 1.0 : 1.1 - 0.002 * f_ck; }

// The text lives in one static buffer that the next call overwrites, so the name functions copy it
// into their own buffer at once.
const char *with_blank(const std::string &name) {
    static char text[32];
    std::snprintf(text, sizeof text, " %s", name.c_str());
    return text;
}

} // namespace

// Returns a static buffer that is valid until the next call; two names needed together must be
// copied. Table names get a leading blank, own values read "frei", and an unknown index gives an
// empty text.
const char *Stb_Concrete_Class_Name(int index) {
    static char text[32];
    if (is_old(index)) std::snprintf(text, sizeof text, "%s", with_blank(kOldNames[index]));
    else if (in_table(index)) std::snprintf(text, sizeof text, "%s", with_blank(kClasses[index - 5].name));
    else if (index == STB_CONCRETE_OWN) std::snprintf(text, sizeof text, "frei");
    else text[0] = '\0';
    return text;
}

const char *Stb_Lightweight_Class_Name(int index) { return index >= 5 && index <= 17 ? kLightNames[index - 5] : ""; }

// bending changes just the name of own values; table classes ignore it.
const char *Stb_Rebar_Class_Name(int index, int bending) {
    static char text[32];
    if (index >= 0 && index <= 12) std::snprintf(text, sizeof text, "%s", with_blank(kRebars[index].name));
    else if (index == STB_REBAR_OWN) std::snprintf(text, sizeof text, "%s", bending ? "Biegebemessung" : "frei");
    else text[0] = '\0';
    return text;
}

// The same index means different strengths: index 1 gives 25 under the old code and 20 under the
// newer ones. Classes from 5 on give 0 under the old code, as do unknown indices.
double Stb_Class_Strength(int newer_codes, int index) {
    if (!newer_codes) return is_old(index) ? kBetaWN[index] : 0.0;
    if (is_old(index)) return kOldFck[index];
    return in_table(index) ? kClasses[index - 5].f_ck : 0.0;
}

// Returns a row, not a class index, which would be 5 higher. An exact match comes first; otherwise
// the first row not more than 0.1 below the strength is taken. So 20.05 stays with C20/25, and
// 20.2 moves up to C25/30.
int Stb_Class_Row_For_Strength(double f_ck) {
    for (int r = 0; r < STB_ROWS_SEARCHED; ++r)
        if (std::fabs(kClasses[r].f_ck - f_ck) < 0.001) return r;
    for (int r = 0; r < STB_ROWS_SEARCHED; ++r)
        if (kClasses[r].f_ck + 0.1 > f_ck) return r;
    // This value means that no row is strong enough; callers must test for it before indexing.
    return STB_ROWS_SEARCHED;
}

// Rounds up like the newer search, so 26 gives index 2, B35. Whatever exceeds the first four
// classes ends at B55, so the result is a valid index.
int Stb_Old_Class_For_Strength(double beta_wn) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(kBetaWN[i] - beta_wn) < 0.001) return i;
    for (int i = 0; i < 4; ++i)
        if (beta_wn < kBetaWN[i] + 0.1) return i;
    return 4;
}

double Stb_Old_Design_Strength(int index) { return is_old(index) ? kBetaR[index] : 0.0; }
double Stb_Old_Modulus(int index) { return is_old(index) ? kEb[index] : 0.0; }

double Stb_Rebar_Yield(int index) { return index >= 0 && index <= 12 ? kRebars[index].f_yk : 0.0; }

// Multiplies the f_yk passed in, not the table value, so class 3 with 500 gives 525. For an index
// outside the table eps_uk is left untouched, and the caller must have set it beforehand.
double Stb_Rebar_Tensile(int index, double f_yk, double *eps_uk) {
    if (index < 0 || index > 12) return f_yk;
    if (eps_uk) *eps_uk = kRebars[index].eps_uk;
    return kRebars[index].k * f_yk;
}

double Stb_Rebar_Modulus(int index) { return index >= 0 && index <= 12 ? kRebars[index].e_s : 0.0; }
int Stb_Rebar_Ductile_B(int index) { return index >= 3 && index <= 12 ? kRebars[index].ductile_b : 0; }

double Stb_Mean_Strength(int code, double f_ck, double rho) {
    (void)rho;  // lightweight concrete too: f_lcm = f_lck + 8 (EN 1992-1-1 table 11.3.1)
    if (f_ck < 12) return f_ck;
    // The surcharge is 5 under the old code and 8 otherwise.
    if (code == STB_DIN1045_OLD) return f_ck + 5;
    return f_ck + 8;
}

// Mean modulus divided by tangent modulus. Under DIN 1045-1 it rises with f_cm and reaches 1 at
// 88: for 38 it is 0.8 + 0.2 * 38 / 88 = 0.886. Stb_Plasticity_Number uses the inverse, so both
// must change together.
double Stb_Modulus_Ratio(int code, double f_cm) {
    if (code == STB_DIN1045_1) {
        double a = 0.2 * f_cm / 88;
        if (a < 0) return 0.8;
        if (f_cm > 87.99999999999997) return 1.0;
        return 0.8 + a;
    }
    if (code == STB_EN1992) return 1 / 1.05;
    return 1.0;
}

// Returns the mean modulus and, if tangent is not null, the tangent modulus as well. EN 1992
// derives the tangent from the mean, DIN 1045-1 the mean from the tangent.
double Stb_Mean_Modulus(int code, int index, double f_ck, double rho, double *tangent) {
    double f_cm = mean_strength_newer(f_ck), e = 0, t = 0;
    if (is_en1992(code)) {
        e = ec2_modulus(f_cm) * eta_e(rho);
        t = 1.05 * e;
    } else if (code == STB_DIN1045_1) {
        // For f_cm 38 at density 2200 the tangent is about 31900, and the ratio 0.886 brings the
        // mean to about 28300.
        t = din_tangent(f_cm, rho);
        e = Stb_Modulus_Ratio(STB_DIN1045_1, f_cm) * t;
    } else if (code == STB_ONORM) {
        // ONORM reads its moduli from the tables and uses the EN 1992 formula for own values. The
        // density has no influence here.
        e = is_old(index) ? kEb[index] : in_table(index) ? kClasses[index - 5].e_cm_onorm : ec2_modulus(f_cm);
        t = e;
    } else if (code == STB_DIN1045_OLD) {
        e = t = Stb_Old_Modulus(index);
    } else {
        e = t = din_tangent(f_cm, rho);
    }
    if (tangent) *tangent = t;
    return e;
}

double Stb_Tangent_Modulus(int code, int index, double f_ck, double rho) {
    double f_cm = mean_strength_newer(f_ck);
    // 23100 is 1.05 * 22000, so the result agrees with the tangent value of Stb_Mean_Modulus.
    if (is_en1992(code)) return 23100 * std::pow(f_cm / 10, 0.3) * eta_e(rho);
    if (code == STB_ONORM) return Stb_Mean_Modulus(code, index, f_ck, rho, nullptr);
    if (code == STB_DIN1045_OLD) return Stb_Old_Modulus(index);
    return din_tangent(f_cm, rho);
}

double Stb_Tensile_Strength(int code, int index, double f_ck, double rho, double dflt) {
    double f;
    // Withdrawn classes use beta_WN, not f_ck: B25 gives 0.25 * 25^(2/3) = 2.14. Under the old
    // code an index outside 0 to 4 returns the caller's dflt instead.
    if ((code == STB_DIN1045_OLD || code == STB_ONORM) && is_old(index))
        f = 0.25 * std::pow(kBetaWN[index], 2.0 / 3);
    else if (code == STB_DIN1045_OLD)
        f = dflt;
    else if (code == STB_ONORM && in_table(index))
        f = kClasses[index - 5].f_ctm_onorm;
    else
        f = f_ck < 54.9 ? 0.3 * std::pow(f_ck, 2.0 / 3) : 2.12 * std::log(1 + (f_ck + 8) / 10);
    // The density factor also applies to dflt and to the table values.
    if (rho < 2001) f *= eta_1(rho);
    return f;
}

double Stb_Tensile_Strength_Upper(int code, int index, double f_ck, double rho, double dflt) {
    return 1.575 * Stb_Tensile_Strength(code, index, f_ck, rho, dflt);
}

double Stb_Parabola_Exponent(int code, int index, double f_ck) {
    if (code == STB_DIN1045_OLD) return 2.0;
    // Above 50 the exponent falls with the strength: for 60 it is 1.4 + 23.4 * 0.3^4 = 1.59.
    if (is_en1992(code)) return f_ck > 50 ? 1.4 + 23.4 * std::pow((90 - f_ck) / 100, 4) : 2.0;
    if (is_old(index)) return 2.0;
    const Concrete_Class *c = table_class(index, f_ck);
    return c ? c->n : 2.0;
}

namespace {
// EN 1992: the lightweight factor, the lower bound eps_cu >= eps_c and the signs.
void finish_ec2_strains(double rho, double *eps_c, double *eps_cu) {
    // The strains arrive positive and leave negative, and the order matters. At f_ck 90 and
    // density 1600, 2.6 shrinks to 2.17 and must then be raised to eps_c 2.6, or the law would end
    // before its peak.
    if (rho < 2001) *eps_cu *= eta_1(rho);
    *eps_cu = std::max(*eps_cu, *eps_c);
    *eps_c = -*eps_c;
    *eps_cu = -*eps_cu;
}
// DIN 1045-1 / ONORM: lightweight concrete fails at -3.5 eta_1 at the latest.
void lightweight_bound(double rho, double *eps_cu) {
    // With negative strains the maximum is the smaller amount. At density 1600 the limit is -2.93,
    // which cuts -3.5 but leaves -2.3 of C90/105 alone.
    if (rho < 2001) *eps_cu = std::max(*eps_cu, -3.5 * eta_1(rho));
}
} // namespace

double Stb_Parabola_Strains(int code, int index, double f_ck, double rho, double *eps_cu2) {
    double c2 = -2.0, cu2 = -3.5;
    // The old code keeps the start values -2.0 and -3.5, whatever the class and density.
    if (code == STB_DIN1045_OLD) {
    } else if (is_en1992(code)) {
        c2 = 2.0, cu2 = 3.5;
        if (f_ck > 50) {
            double t = std::pow(f_ck - 50, 0.53);
            // The bound on t is 0.6 / 0.085, where the formula reaches 2.6, so the strain stops
            // growing there without a jump.
            c2 = t > 7.058823529411765 ? 2.6 : 2.0 + 0.085 * t;
            cu2 = 2.6 + 35 * std::pow((90 - f_ck) / 100, 4);
        }
        finish_ec2_strains(rho, &c2, &cu2);
    } else {
        // Withdrawn classes and own strengths without a row keep -2.0 and -3.5.
        const Concrete_Class *c = is_old(index) ? nullptr : table_class(index, f_ck);
        if (c) c2 = c->eps_c2, cu2 = c->eps_cu2;
        lightweight_bound(rho, &cu2);
    }
    if (eps_cu2) *eps_cu2 = cu2;
    return c2;
}

void Stb_Bilinear_Strains(int code, int index, double f_ck, double rho, double *eps_c3, double *eps_cu3) {
    double c3 = -1.35, cu3 = -3.5;
    if (code == STB_DIN1045_OLD) {
    } else if (is_en1992(code)) {
        c3 = 1.75, cu3 = 3.5;
        if (f_ck > 50) {
            // eps_cu3 stays at 2.6 per mille above C50/60, below the 2.6 + 35 ((90 - f_ck)/100)^4
            // of the code: the smaller ultimate strain lies on the safe side
            c3 = f_ck > 97.27272727272725 ? 2.4 : 1.75 + 0.01375 * (f_ck - 50);
            cu3 = 2.6;
        }
        finish_ec2_strains(rho, &c3, &cu3);
    } else if (is_old(index)) {
        lightweight_bound(rho, &cu3);
    } else {
        const Concrete_Class *c = table_class(index, f_ck);
        // The table has no separate ultimate strain for the bilinear law, so it takes eps_cu2. Own
        // strengths beyond the rows fall back to -2.0, while the withdrawn classes above keep
        // -1.35.
        if (c) c3 = c->eps_c3, cu3 = c->eps_cu2;
        else c3 = -2.0, cu3 = -3.5;
        lightweight_bound(rho, &cu3);
    }
    if (eps_c3) *eps_c3 = c3;
    if (eps_cu3) *eps_cu3 = cu3;
}

void Stb_Nonlinear_Strains(int code, int index, double f_ck, double rho, double *eps_c1, double *eps_cu1) {
    double c1 = -2.0, cu1 = -3.5;
    if (code == STB_DIN1045_OLD) {
    } else if (rho < 2001) {
        double e = Stb_Mean_Modulus(code, index, f_ck, rho, nullptr);
        // Lightweight concrete gets the same strain for peak and failure, so the curve ends at its
        // peak. Under EN 1992 with f_ck 20 and density 1600, f_cm 28 and a modulus near 15850 give
        // -1.77. A zero modulus, as for an unknown class, gives 0 instead of a division by zero.
        c1 = cu1 = e != 0 ? -1000 * Stb_Mean_Strength(code, f_ck, rho) / e : 0.0;
    } else if (is_en1992(code)) {
        double f_cm = Stb_Mean_Strength(code, f_ck, rho), p = std::pow(f_cm, 0.31);
        // The peak strain is capped at -2.8; f_cm 38 gives p = 3.09 and -2.16.
        c1 = p > 4 ? -2.8 : -0.7 * p;
        cu1 = f_ck <= 50 ? -3.5 : -(2.8 + 27 * std::pow((98 - f_cm) / 100, 4));
    } else if (const Concrete_Class *c = is_old(index) ? nullptr : table_class(index, f_ck)) {
        c1 = c->eps_c1, cu1 = c->eps_cu1;
    }
    if (eps_c1) *eps_c1 = c1;
    if (eps_cu1) *eps_cu1 = cu1;
}

// Expects the mean modulus and a negative eps_c1. The mean is turned into the tangent modulus, and
// bound is the ratio of the two. For C30/37 under EN 1992 the result is about 1.96; lightweight
// strains from Stb_Nonlinear_Strains come out at the bound.
double Stb_Plasticity_Number(int code, double f_cm, double e, double eps_c1) {
    double e1 = e, bound = 1.0;
    if (code == STB_EN1992) {
        e1 = 1.05 * e, bound = 1.05;
    } else if (code == STB_DIN1045_1) {
        double a = 0.2 * f_cm / 88;
        if (a < 0) e1 = 1.25 * e, bound = 1.25;
        else if (f_cm > 88) e1 = e, bound = 1.0;
        else e1 = e / (a + 0.8), bound = 1 / (a + 0.8);
    }
    // Without a strength the quotient is undefined, so the bound alone is returned.
    if (f_cm == 0) return bound;
    return std::max(bound, -eps_c1 * e1 / f_cm * 0.001);
}

// Both factors are input and output, and either pointer may be null. Situation 2 keeps the
// caller's values, so they must be set before the call; a null pointer counts as 1.0.
void Stb_Partial_Factors(int code, double f_ck, int situation, double *gamma_c, double *gamma_s,
                         const Nad_EC2_Block *block) {
    double gc = gamma_c ? *gamma_c : 1.0, gs = gamma_s ? *gamma_s : 1.0;
    if (code == STB_EN1992 || code == STB_EN1992_2) {
        // the block's situations: 0 persistent and transient, 1 fatigue, 2 earthquake, 3 accidental
        if (situation == 0) gc = block ? block->gamma_c[0] : 1.5, gs = block ? block->gamma_s[0] : 1.15;
        else if (situation == 1) gc = block ? block->gamma_c[3] : 1.2, gs = block ? block->gamma_s[3] : 1.0;
        else if (situation != 2) gc = block ? block->gamma_c_sls : 1.0, gs = block ? block->gamma_s_sls : 1.0;
    } else if (code == STB_DIN1045_OLD || f_ck > 549.5) {
        gc = gs = 1.0;
    } else {
        // Up to 50 the divisor is 1. For f_ck 60 it is 0.98, which raises 1.5 to 1.531.
        double d = high_strength_divisor(f_ck);
        if (situation == 0) gc = 1.5 / d, gs = 1.15;
        else if (situation == 1) gc = 1.3 / d, gs = 1.0;
        else if (situation == 2) gc /= d;
        else gc = gs = 1.0;
    }
    if (gamma_c) *gamma_c = gc;
    if (gamma_s) *gamma_s = gs;
}

// Works like Stb_Partial_Factors but with higher concrete factors. gamma matters in situation 2
// and for strengths beyond the divisor's range, where it comes back unchanged.
double Stb_Plain_Concrete_Gamma(int situation, double f_ck, double gamma) {
    if (f_ck > 549.5) return gamma;
    double d = high_strength_divisor(f_ck);
    switch (situation) {
    case 0: return 1.8 / d;
    case 1: return 1.55 / d;
    case 2: return 1.2 * gamma;
    default: return 1.0;
    }
}

double Stb_Shear_Stress_Value(int index, double f_ck) {
    static const double kTau[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};
    // Classes 20 to 29 have fixed values; others follow the cube root, so f_ck 25 gives about
    // 0.263.
    return index >= 20 && index <= 29 ? kTau[index - 20] : 0.09 * std::cbrt(f_ck);
}

// Starts at 0 for x = 0 and approaches 40000; x = 2.7 gives about 25285.
double Stb_Exponential_Growth(double x) { return 40000 * (1 - std::exp(-x / 2.7)); }

double Stb_Factor_Three(int selector, int flag) {
    // Selector 0 ignores the flag and gives about 2.67, the same expression as the tensile
    // strength of B35.
    if (selector == 0) return 0.25 * std::pow(35.0, 2.0 / 3);
    return flag ? 2.5 : 3.0;
}

double Stb_Step_Value(int flag, int fraction, double x) {
    // x counts only when fraction is set. With x = 50 the value is 0.5, and a zero flag makes it
    // 1.5.
    double v = fraction ? x / 100 : 24;
    return flag ? v : v + 1;
}

const char *Stb_Ratio_Text(double x) {
    static char text[32];
    // Both fixed texts are six characters wide to hold the table column. Values from 100 on read
    // as a block, and the result lasts until the next call.
    if (x < 0) std::snprintf(text, sizeof text, "  --- ");
    else if (x < 100) std::snprintf(text, sizeof text, "%s", formatNumber(x, 0, 6, 2, 2));
    else std::snprintf(text, sizeof text, " Block");
    return text;
}
