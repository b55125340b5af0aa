// EN 1992 and withdrawn-class setters of the concrete and reinforcing-steel records, the concrete
// formulas in kN/m2 (moduli, tensile strengths, age factor, partial factors, peak strains), the
// EN 1992 factors of the active annex and the small record set of DIN 1045 (7.88).
#include "concrete_records.h"

#include "annex_blocks_ec012.h"
#include "annex_set.h"
#include "num_round.h"
#include "plat_cp850.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Fills concrete and reinforcing-steel records from class tables and evaluates the strength,
// strain and factor formulas on plain numbers in kN/m2. The withdrawn-class setters leave the
// record alone when the index is outside their table, while the DIN 1045 setters pull it into
// range. The EN 1992 getters share Mat_EC2_Factor_Set, which reads the annex block afresh at each
// call, so they keep no state of their own. The tables of the old classes are parallel arrays, so
// a new class has to be added at the same position in each.
const char *const kOldConcrete[5] = {"B15", "B25", "B35", "B45", "B55"};
const double kOldBetaWN[5] = {15000, 25000, 35000, 45000, 55000};
const double kOldEb[5] = {26000000, 30000000, 34000000, 37000000, 39000000};

const char *const kOldSteel[3] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
const double kOldFyk[3] = {220000, 420000, 500000}, kOldFtk[3] = {340000, 420000, 500000};
const double kOldSteelFactor[3] = {1.01, 1.3, 1.4};

// The first strength and the modulus of each row repeat kOldBetaWN and kOldEb, so a change there
// has to be made here too.
const Din1045_Concrete_Record kDin1045Concrete[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

const char kDin1045Name[] = "DIN 1045 (7.88)";

// f_ck comes in kN/m2, the formulas work in N/mm² and factor leads back: 1000 for the mean value,
// 700 for 70 % of it. For f_ck = 30000 and a density of 2200 the first formula gives 2.896,
// rounded 2.9, hence 2900 or 2030 kN/m2. A strength of 55000 already takes the logarithmic
// formula.
double tensile(double f_ck, double rho, double factor) {
    double f = std::round(f_ck) < 55000 ? 0.3 * std::cbrt(f_ck / 1000) * std::cbrt(f_ck / 1000)
                                        : 2.12 * std::log(1 + (f_ck / 1000 + 8) / 10);
    // Rounding comes before the density factor and the unit factor; in another order the 70 %
    // value would no longer be 0.7 times the rounded mean.
    return Num_Round_Decimals(f, 1) * Mat_Lightweight_Eta1(rho) * factor;
}

} // namespace

void Mat_Set_EC2_Concrete_Class(Concrete_Record *rec, int index, int lightweight, double density) {
    // A refused class ends the setter here, before the modulus is derived from f_ck.
    if (!Mat_Fill_Concrete_Class(rec, index, lightweight, density)) return;
    rec->e_cm = Mat_EC2_Concrete_Modulus(rec->f_ck);
    if (lightweight) {
        // Lightweight concrete gets one common value for both strains, from the mean strength f_ck
        // + 8000 kN/m2.
        rec->eps_c1 = rec->eps_c1u =
            Mat_Negative_Ratio(1.2, rec->f_ck + 8000, Mat_Concrete_Tangent_Modulus(rec->f_ck));
        // The density is taken from the record as filled, not from the argument; 1650 kg/m³
        // reduces the modulus by 0.75² to 0.5625 of its value.
        rec->e_cm *= (rec->density / 2200) * (rec->density / 2200);
    }
}

void Mat_Set_Old_Concrete_Class(Concrete_Record *rec, int index) {
    if (!rec || index < 0 || index > 4) return;
    std::snprintf(rec->name, sizeof rec->name, "%s (nicht mehr genormt!)", kOldConcrete[index]);
    // Turns the nominal strength of the old class into an equivalent f_ck: B25 gives 0.78125 *
    // 25000 = 19531.25 kN/m2. Such values need not match a current class, hence the interpolated
    // strains below.
    rec->f_ck = 0.78125 * kOldBetaWN[index];
    rec->alpha = 0.85;
    Mat_Concrete_Peak_Strains(rec->f_ck, &rec->eps_c1, &rec->eps_c1u);
    rec->eps_c2 = -0.002;
    rec->eps_cu2 = -0.0035;
    rec->n = 2.0;
    rec->lightweight = 0;
    rec->density = 2200;
    rec->auto_e = 1;
    rec->e_cm = kOldEb[index];
}

void Mat_Set_EC2_Rebar_Steel(Reinforcement_Record *rec, int index) {
    Mat_Fill_Rebar_Steel(rec, index, index == 0 ? "B500A" : "B500B");
}

void Mat_Set_Old_Rebar_Steel(Reinforcement_Record *rec, int index) {
    if (!rec || index < 0 || index > 2) return;
    std::snprintf(rec->name, sizeof rec->name, "%s (nicht mehr genormt!)", kOldSteel[index]);
    rec->f_yk = kOldFyk[index];
    rec->f_tk = kOldFtk[index];
    rec->eps_uk = 0.005;
    rec->e_s = 210000000;
}

void Mat_Copy_Concrete(Concrete_Record *target, const Concrete_Record *source) {
    // A copy onto itself is left out, as are null records.
    if (!target || !source || target == source) return;
    Concrete_Record copy = *source;
    // Clearing the name first leaves zeros behind the text instead of leftover bytes, and the
    // length limit keeps a terminator even if the source name has none.
    std::memset(copy.name, 0, sizeof copy.name);
    std::memcpy(copy.name, source->name, strnlen(source->name, sizeof copy.name - 1));
    *target = copy;
}

double Mat_EC2_Concrete_Modulus(double f_ck) { return 22000000 * std::pow((f_ck / 1000 + 8) / 10, 0.3); }

double Mat_Concrete_Tensile_Mean(double f_ck, double rho) { return tensile(f_ck, rho, 1000); }
double Mat_Concrete_Tensile_5(double f_ck, double rho) { return tensile(f_ck, rho, 700); }
double Mat_Lightweight_Eta1(double rho) { return 0.4 + 0.6 * rho / 2200; }

double Mat_Concrete_Age_Factor(double t, int cement_class) {
    // Ages up to one day take 1.0, which also keeps zero and negative ages out of the root below.
    // At 28 days the exponent is zero; cement class 2 at 7 days gives exp(0.25 * (1 - 2)) = 0.78.
    if (t <= 1) return 1.0;
    double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.20 : 0.21;
    return std::exp(s * (1 - std::sqrt(28 / t)));
}

double Mat_Concrete_Gamma_C(double f_ck, int situation) {
    double g = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    // The increase starts above f_ck = 50000, where the quotient is exactly 1; at 100000 it is 1 /
    // 0.9, so 1.5 becomes 1.67.
    return g * std::fmax(1.0, 1 / (1.1 - f_ck / 500000));
}

double Mat_Rebar_Gamma_S(int situation) { return situation == 1 ? 1.0 : 1.15; }

void Mat_Concrete_Peak_Strains(double f_ck, double *eps_c1, double *eps_c1u) {
    double c1, c1u;
    // Outside the range above 12000 up to 100000 the strains are constant, which also bounds the
    // class search below. Either output pointer may be null.
    if (f_ck <= 12000) {
        c1 = -0.0018, c1u = -0.0035;
    } else if (f_ck > 100000) {
        c1 = -0.003, c1u = -0.003;
    } else {
        // Starting at 1 guarantees a lower neighbour i - 1. When f_ck equals a class strength the
        // weight w becomes 1, so that class gets its own strains.
        int i = 1;
        while (Mat_Concrete_Class(i)->f_ck < f_ck) ++i;  // lower class exclusive, upper inclusive
        const Mat_Concrete_Class_Row *lo = Mat_Concrete_Class(i - 1), *hi = Mat_Concrete_Class(i);
        double w = (f_ck - lo->f_ck) / (hi->f_ck - lo->f_ck);
        c1 = lo->eps_c1 + w * (hi->eps_c1 - lo->eps_c1);
        c1u = lo->eps_c1u + w * (hi->eps_c1u - lo->eps_c1u);
    }
    if (eps_c1) *eps_c1 = c1;
    if (eps_c1u) *eps_c1u = c1u;
}

Concrete_Safety_Factors Mat_EC2_Factor_Set(void) {
    const Nad_EC2_Block *b = Nad_Get_EC2_Block();
    // the block's situations: 0 persistent and transient, 1 fatigue, 2 earthquake, 3 accidental
    static const int kFromBlock[5] = {0, 3, 2, 1, 3};
    Concrete_Safety_Factors f{};
    f.number = b->option;
    // Situations 1 and 4 both read the accidental entry 3 of the block, and situation 3 reads its
    // fatigue entry 1; gamma_C and gamma_S go through the same mapping.
    for (int i = 0; i < 5; ++i) {
        f.gamma_c[i] = b->gamma_c[kFromBlock[i]];
        f.values[i] = b->gamma_s[kFromBlock[i]];
    }
    f.values[5] = b->gamma_c_sls;
    f.values[6] = b->gamma_s_sls;
    f.values[7] = b->alpha_cc;
    f.values[8] = b->alpha_lct;
    return f;
}

double Mat_EC2_Gamma_C(int situation) {
    return situation >= 0 && situation < 5 ? Mat_EC2_Factor_Set().gamma_c[situation] : 0.0;
}

double Mat_EC2_Factor(int index) { return index >= 0 && index < 9 ? Mat_EC2_Factor_Set().values[index] : 0.0; }

int Mat_EC2_Block_Number(void) { return Mat_EC2_Factor_Set().number; }

double Mat_EC2_Design_Strength(double f_ck, int situation) {
    Concrete_Safety_Factors f = Mat_EC2_Factor_Set();
    // A zero partial factor yields strength 0 instead of a division by zero. With f_ck = 30000,
    // alpha_cc = 0.85 and gamma_C = 1.5 the result is 17000 kN/m2.
    if (situation < 0 || situation >= 5 || f.gamma_c[situation] == 0) return 0.0;
    return f_ck * f.values[7] / f.gamma_c[situation];
}

int Din1045_Set_Concrete_Class(Din1045_Concrete_Record *rec, int index) {
    if (index > 4) index = 4;
    if (index < 0) index = 0;
    if (rec) *rec = kDin1045Concrete[index];
    // Returns the clamped index plus 5, also without a record: index 7 selects B55 and returns 9.
    return index + 5;
}

// Free definitions are not supported for this standard: it prints a message, falls back to B25 and
// returns 1.
int Din1045_Free_Concrete(Din1045_Concrete_Record *rec) {
    std::printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s."_cp, kDin1045Name, "B25");
    if (rec) *rec = kDin1045Concrete[1];
    return 1;
}

int Din1045_Check_Concrete(const Din1045_Concrete_Record *) { return 1; }
int Din1045_Check_Steel(const Din1045_Steel_Record *) { return 1; }

// An index outside 0 to 2 is moved to the nearest grade, unlike in Mat_Set_Old_Rebar_Steel, which
// then changes nothing.
void Din1045_Set_Steel(Din1045_Steel_Record *rec, int index) {
    if (!rec) return;
    if (index > 2) index = 2;
    if (index < 0) index = 0;
    std::snprintf(rec->name, sizeof rec->name, "%s", kOldSteel[index]);
    rec->beta_s = kOldFyk[index];
    rec->strain_limit = 0.005;
    rec->factor = kOldSteelFactor[index];
    rec->e = 210000000;
}

int Din1045_Free_Steel(Din1045_Steel_Record *rec) {
    std::printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s."_cp, kDin1045Name, "BSt 500 S");
    if (rec) Din1045_Set_Steel(rec, 2);
    return 1;
}
