// The concrete and reinforcing-steel records of the material library beyond the page setters:
// EN 1992 and withdrawn-class setters, the concrete formulas in kN/m2, the EN 1992 factors of the
// active annex, and the records of DIN 1045 (7.88).
#pragma once

#include "concrete_setters.h"

struct Din1045_Concrete_Record {
    char name[24];
    double beta_wn, beta_r, tau_011, tau_012, tau_02, bond_good, bond_moderate, e_b;  // kN/m2
};

struct Din1045_Steel_Record {
    char name[24];
    double beta_s;        // kN/m2
    double strain_limit;
    double factor;        // 1.01, 1.3 or 1.4 by grade
    double e;             // kN/m2
};

// The EN 1992 factors of the active annex. Situation index 0 persistent and transient,
// 1 accidental, 2 earthquake, 3 fatigue, 4 accidental; values 0-4 gamma_S by situation, 5 and 6
// gamma_c and gamma_s of the serviceability limit state, 7 alpha_cc, 8 alpha_lct.
struct Concrete_Safety_Factors {
    int number;
    double gamma_c[5];
    double values[9];
};

void Mat_Set_EC2_Concrete_Class(Concrete_Record *rec, int index, int lightweight, double density);
// index 0-4 (B15 .. B55), kept in range by the caller
void Mat_Set_Old_Concrete_Class(Concrete_Record *rec, int index);
void Mat_Set_EC2_Rebar_Steel(Reinforcement_Record *rec, int index);
// index 0-2 (BSt 220/340, BSt 420 S, BSt 500 S), kept in range by the caller
void Mat_Set_Old_Rebar_Steel(Reinforcement_Record *rec, int index);
void Mat_Copy_Concrete(Concrete_Record *target, const Concrete_Record *source);

double Mat_EC2_Concrete_Modulus(double f_ck);
double Mat_Concrete_Tensile_Mean(double f_ck, double rho);
double Mat_Concrete_Tensile_5(double f_ck, double rho);
double Mat_Lightweight_Eta1(double rho);
double Mat_Concrete_Age_Factor(double t, int cement_class);
double Mat_Concrete_Gamma_C(double f_ck, int situation);
double Mat_Rebar_Gamma_S(int situation);
void Mat_Concrete_Peak_Strains(double f_ck, double *eps_c1, double *eps_c1u);

double Mat_EC2_Gamma_C(int situation);
double Mat_EC2_Factor(int index);
Concrete_Safety_Factors Mat_EC2_Factor_Set(void);
int Mat_EC2_Block_Number(void);
double Mat_EC2_Design_Strength(double f_ck, int situation);

int Din1045_Set_Concrete_Class(Din1045_Concrete_Record *rec, int index);
int Din1045_Free_Concrete(Din1045_Concrete_Record *rec);
int Din1045_Check_Concrete(const Din1045_Concrete_Record *rec);
int Din1045_Check_Steel(const Din1045_Steel_Record *rec);
void Din1045_Set_Steel(Din1045_Steel_Record *rec, int index);
int Din1045_Free_Steel(Din1045_Steel_Record *rec);
