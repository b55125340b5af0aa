// Concrete classes and reinforcing-steel grades: names, characteristic strengths and the values
// of the parabola-rectangle stress-strain line (strains and exponent from the usual class
// formulas: constant up to f_ck 50 MN/m2, then falling towards f_ck 90), and E_cm from f_ck.
#include "concrete_setters.h"


#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const char *const kNormal[15] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
                                 "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
const double kFck[15] = {12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100};  // MN/m2
const char *const kLight[11] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};

void copy_name(char *dst, std::size_t size, const char *src) {
    std::strncpy(dst, src, size - 1);
    dst[size - 1] = 0;
}

} // namespace

double Mat_Concrete_Modulus(double f_ck) {
    double f = f_ck / 1000 + 8;
    double e = 9500000.0 * std::cbrt(f);
    if (f_ck < 80000) e *= 0.8 + f / 440;
    return e;
}

void Mat_Set_Concrete_Class(Concrete_Record *rec, int index, int lightweight, double density) {
    if (!rec) return;
    rec->lightweight = lightweight;
    rec->density = density;
    int limit = lightweight ? 10 : 14;
    if (index < 0 || index > limit) return;
    copy_name(rec->name, sizeof rec->name, lightweight ? kLight[index] : kNormal[index]);
    double fck = kFck[index];
    double rest = std::max(0.0, (90 - fck) / 100);
    if (fck <= 50) {
        rec->eps_c2 = -0.0020, rec->eps_cu2 = -0.0035, rec->n = 2.0;
    } else {
        rec->eps_c2 = -(2.0 + 0.085 * std::pow(fck - 50, 0.53)) / 1000;
        rec->eps_cu2 = -(2.6 + 35 * std::pow(rest, 4)) / 1000;
        rec->n = 1.4 + 23.4 * std::pow(rest, 4);
    }
    rec->f_ck = fck * 1000;
    rec->alpha = lightweight ? 0.8 : 0.85;
    rec->auto_e = 1;
    rec->e_cm = Mat_Concrete_Modulus(rec->f_ck);
    if (lightweight) rec->e_cm *= (density / 2200) * (density / 2200);
}

void Mat_Set_Rebar_Steel(Reinforcement_Record *rec, int index) {
    if (!rec || index < 0 || index > 1) return;
    static const double kRatio[2] = {1.05, 1.08}, kEpsUk[2] = {0.025, 0.050};
    copy_name(rec->name, sizeof rec->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
    rec->f_yk = 500000.0;
    rec->f_tk = rec->f_yk * kRatio[index];
    rec->eps_uk = kEpsUk[index];
    rec->e_s = 200000000.0;
}
