// Concrete and reinforcing-steel records of the material library as the parameter pages edit
// them, the class table of DIN 1045-1 / EN 1992-1-1 they are filled from, and the setters that
// fill them from a concrete class or a steel grade (units kN and m).
#pragma once

constexpr int MAT_CONCRETE_NAME_SIZE = 50;  // name field: up to 49 characters
constexpr int MAT_CONCRETE_CLASSES = 15;    // C12/15 .. C100/115
constexpr int MAT_LIGHTWEIGHT_CLASSES = 11; // LC12/13 .. LC60/66

struct Concrete_Record {
    char name[MAT_CONCRETE_NAME_SIZE];
    double f_ck;        // kN/m2
    double alpha;       // strength reduction factor: 0.85 normal, 0.8 lightweight concrete
    double eps_c1;      // strain at peak stress of the non-linear law (negative)
    double eps_c1u;     // ultimate strain of the non-linear law
    double eps_c2;      // strain at the end of the parabola (negative)
    double eps_cu2;     // ultimate strain of the parabola-rectangle law (negative)
    double n;           // exponent of the parabola
    int lightweight;
    double density;     // kg/m3 (2200 for normal-weight concrete)
    int auto_e;         // the class switch: 1 after every setter (E_cm follows f_ck on the pages)
    double e_cm;        // kN/m2
};

struct Reinforcement_Record {
    char name[MAT_CONCRETE_NAME_SIZE];
    double f_yk;        // kN/m2
    double f_tk;        // kN/m2
    double eps_uk;      // strain at maximum load
    double e_s;         // kN/m2
};

// One row of the class table (strengths kN/m2, strains as plain numbers).
struct Mat_Concrete_Class_Row {
    double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};
// Row 0..14, null outside.
const Mat_Concrete_Class_Row *Mat_Concrete_Class(int index);
// The class name ("C25/30", "LC20/22"); the empty text for a lightweight index above 10 and
// for indexes outside the table.
const char *Mat_Concrete_Class_Name(int index, int lightweight);

// Fills a record from class index 0..14 (lightweight 0..10) with the DIN 1045-1 modulus. The
// lightweight flag and the density (2200 for normal weight) are stored always; an index outside
// the table leaves name and values unchanged.
void Mat_Set_Concrete_Class(Concrete_Record *rec, int index, int lightweight, double density);
// Fills the class values shared by the DIN 1045-1 and EN 1992 setters; false for an index
// outside the table (lightweight flag and density stored all the same).
bool Mat_Fill_Concrete_Class(Concrete_Record *rec, int index, int lightweight, double density);
// DIN 1045-1: E_cm = alpha_i 9 500 000 (f_ck/1000 + 8)^(1/3), alpha_i = 0.8 + 0.2 f_cm / 88
// below f_ck 80 000 kN/m2, 1.0 from there on.
double Mat_Concrete_Modulus(double f_ck);
// The tangent modulus E_c0m = 9 500 000 (f_ck/1000 + 8)^(1/3).
double Mat_Concrete_Tangent_Modulus(double f_ck);
// -(x y) / z, or 0 when |z| is below 0.00001.
double Mat_Negative_Ratio(double x, double y, double z);
// Index 0: "BSt 500 (A)", 1: "BSt 500 (B)"; other indexes leave the record unchanged.
void Mat_Set_Rebar_Steel(Reinforcement_Record *rec, int index);
// The values of B500A (0) and B500B (1) under the given name; false for other indexes.
bool Mat_Fill_Rebar_Steel(Reinforcement_Record *rec, int index, const char *name);
