// Concrete and reinforcing-steel records of the material library as the parameter pages edit
// them, and the setters that fill them from a concrete class or a steel grade.
#pragma once

struct Concrete_Record {
    char name[51];
    double f_ck;        // kN/m2
    double alpha;       // strength reduction factor: 0.85 normal, 0.8 lightweight concrete
    double eps_c2;      // strain at the end of the parabola (negative)
    double eps_cu2;     // ultimate strain (negative)
    double n;           // exponent of the parabola
    int lightweight;
    double density;     // kg/m3
    int auto_e;         // 1: E_cm follows f_ck
    double e_cm;        // kN/m2
};

struct Reinforcement_Record {
    char name[14];
    double f_yk;        // kN/m2
    double f_tk;        // kN/m2
    double eps_uk;      // strain at maximum load
    double e_s;         // kN/m2
};

// Class index 0..14 (C12/15 .. C100/115, lightweight LC12/13 .. LC60/66 for 0..10); an index out
// of range leaves name and values unchanged (lightweight flag and density are stored anyway).
void Mat_Set_Concrete_Class(Concrete_Record *rec, int index, int lightweight, double density);
double Mat_Concrete_Modulus(double f_ck);
// Index 0: "BSt 500 (A)", 1: "BSt 500 (B)"; other indexes leave the record unchanged.
void Mat_Set_Rebar_Steel(Reinforcement_Record *rec, int index);
