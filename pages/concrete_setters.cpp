// The concrete class table of DIN 1045-1 / EN 1992-1-1 (strains of the non-linear and the
// parabola-rectangle law, exponent), the normal and lightweight class names, the DIN 1045-1
// moduli and the setters of concrete and reinforcing-steel records.
#include "concrete_setters.h"

#include <cmath>
#include <cstdio>

namespace {

// Fills caller-owned concrete and reinforcing-steel records from constant tables.
// Mat_Fill_Concrete_Class checks the index and copies one table row into the record;
// Mat_Set_Concrete_Class runs it first and derives the modulus only if it succeeded, because the
// modulus needs the f_ck just stored. The steel pair works the same way, with the setter choosing
// the name. Nothing is kept between calls, so each result depends on the arguments and the
// constant tables alone.
const char *const kNormal[MAT_CONCRETE_CLASSES] = {"C12/15", "C16/20", "C20/25",  "C25/30",  "C30/37",
                                                   "C35/45", "C40/50", "C45/55",  "C50/60",  "C55/67",
                                                   "C60/75", "C70/85", "C80/95",  "C90/105", "C100/115"};
const char *const kLight[MAT_LIGHTWEIGHT_CLASSES] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                                     "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                                     "LC50/55", "LC55/60", "LC60/66"};

// Parallel to both name tables: row 3 (25000) serves C25/30 and LC25/28 alike, so a row added or
// moved here must be matched in kNormal and kLight.
const Mat_Concrete_Class_Row kClasses[MAT_CONCRETE_CLASSES] = {
    {12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},     {16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},     {25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},     {35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},     {45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},     {55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},   {70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},   {90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

// Cuts the name to 49 characters and terminates it; dst must have room for MAT_CONCRETE_NAME_SIZE
// bytes.
void copy_name(char *dst, const char *src) { std::snprintf(dst, MAT_CONCRETE_NAME_SIZE, "%s", src); }

} // namespace

const Mat_Concrete_Class_Row *Mat_Concrete_Class(int index) {
    return index >= 0 && index < MAT_CONCRETE_CLASSES ? &kClasses[index] : nullptr;
}

const char *Mat_Concrete_Class_Name(int index, int lightweight) {
    if (lightweight) return index >= 0 && index < MAT_LIGHTWEIGHT_CLASSES ? kLight[index] : "";
    return index >= 0 && index < MAT_CONCRETE_CLASSES ? kNormal[index] : "";
}

double Mat_Concrete_Tangent_Modulus(double f_ck) { return 9500000.0 * std::cbrt(f_ck / 1000 + 8); }

double Mat_Concrete_Modulus(double f_ck) {
    double f = f_ck / 1000 + 8;
    // The two cases meet without a jump: at f_ck 80000 f is 88 and the formula itself gives 1.0.
    // For f_ck 30000, f is 38, the factor about 0.886 and the modulus about 28.3 million kN/m2.
    double alpha_i = f_ck < 79999.99999999997 ? 0.8 + 0.2 * f / 88 : 1.0;
    return alpha_i * Mat_Concrete_Tangent_Modulus(f_ck);
}

double Mat_Negative_Ratio(double x, double y, double z) { return std::fabs(z) >= 0.00001 ? -(x * y) / z : 0.0; }

bool Mat_Fill_Concrete_Class(Concrete_Record *rec, int index, int lightweight, double density) {
    if (!rec) return false;
    rec->lightweight = lightweight;
    rec->density = lightweight ? density : 2200.0;
    const Mat_Concrete_Class_Row *row = Mat_Concrete_Class(index);
    // the lightweight table names LC12/13 .. LC60/66 only
    if (!row || (lightweight && index >= MAT_LIGHTWEIGHT_CLASSES)) return false;
    copy_name(rec->name, Mat_Concrete_Class_Name(index, lightweight));
    rec->f_ck = row->f_ck;
    rec->alpha = lightweight ? 0.80 : 0.85;
    // Lightweight concrete leaves both strains as they were; Mat_Set_Concrete_Class computes them
    // afterwards, and another caller of this function has to set them itself.
    if (!lightweight) rec->eps_c1 = row->eps_c1, rec->eps_c1u = row->eps_c1u;
    rec->eps_c2 = row->eps_c2;
    rec->eps_cu2 = row->eps_c2u;
    rec->n = row->n;
    rec->auto_e = 1;
    return true;
}

void Mat_Set_Concrete_Class(Concrete_Record *rec, int index, int lightweight, double density) {
    if (!Mat_Fill_Concrete_Class(rec, index, lightweight, density)) return;
    rec->e_cm = Mat_Concrete_Modulus(rec->f_ck);
    if (lightweight) {
        double e_c0m = Mat_Concrete_Tangent_Modulus(rec->f_ck);
        // Uses the tangent modulus before any density reduction. For f_ck 20000 it is about 28.85
        // million, so both strains become -(1.2 * 28000) / 28.85 million, about -0.00116.
        rec->eps_c1 = rec->eps_c1u = Mat_Negative_Ratio(1.2, rec->f_ck + 8000, e_c0m);
        // Density enters squared: 1600 kg/m3 leaves about 0.53 of the normal-weight modulus.
        rec->e_cm *= (rec->density / 2200) * (rec->density / 2200);
    }
}

bool Mat_Fill_Rebar_Steel(Reinforcement_Record *rec, int index, const char *name) {
    if (!rec || index < 0 || index > 1) return false;
    // B500B carries the class-A ductility values (k 1.05, 2.5 %) on purpose: the smaller
    // values lie on the safe side and are what stored records hold.
    copy_name(rec->name, name);
    rec->f_yk = 500000.0;
    rec->f_tk = rec->f_yk * 1.05;
    rec->eps_uk = 0.025;
    rec->e_s = 200000000.0;
    return true;
}

void Mat_Set_Rebar_Steel(Reinforcement_Record *rec, int index) {
    // Any index but 0 picks the (B) name here, but the fill function rejects indexes other than 0
    // and 1 before it writes anything.
    Mat_Fill_Rebar_Steel(rec, index, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
}
