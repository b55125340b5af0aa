// Concrete and reinforcing-steel classes of the concrete library and the code-dependent material
// rules: mean strength, moduli, tensile strength, the strains and exponents of the stress-strain
// laws, partial factors and limits. Units MN/m2, strains in per mille (negative), kg/m3.
#pragma once

struct Nad_EC2_Block;

// Design codes: 0 DIN 1045 (7.88), 1 DIN 1045-1, 3 ONORM B 4700, 4 EN 1992-1-1 (21 EN 1992 in
// the partial factors; a negative code is EN 1992 without class tables).
enum { STB_DIN1045_OLD = 0, STB_DIN1045_1 = 1, STB_ONORM = 3, STB_EN1992 = 4, STB_EN1992_2 = 21 };
// Concrete class index: 0-4 withdrawn DIN 1045 classes, 5-19 normal-weight classes, 20-29
// ONORM B 4700, 30 own values. Steel class index: 0-2 withdrawn, 3-12 current, 13 own values.
enum { STB_CONCRETE_OWN = 30, STB_REBAR_OWN = 13, STB_ROWS_SEARCHED = 24 };

const char *Stb_Concrete_Class_Name(int index);
// The lightweight name ("LC16/18") of a normal-weight index 5-17, else the empty text.
const char *Stb_Lightweight_Class_Name(int index);
const char *Stb_Rebar_Class_Name(int index, int bending);
double Stb_Class_Strength(int newer_codes, int index);
int Stb_Class_Row_For_Strength(double f_ck);
int Stb_Old_Class_For_Strength(double beta_wn);
double Stb_Old_Design_Strength(int index);  // beta_R of index 0-4, else 0
double Stb_Old_Modulus(int index);          // E_b of index 0-4, else 0
double Stb_Rebar_Yield(int index);
double Stb_Rebar_Tensile(int index, double f_yk, double *eps_uk);
double Stb_Rebar_Modulus(int index);
int Stb_Rebar_Ductile_B(int index);

double Stb_Mean_Strength(int code, double f_ck, double rho);
double Stb_Modulus_Ratio(int code, double f_cm);
double Stb_Mean_Modulus(int code, int index, double f_ck, double rho, double *tangent);
double Stb_Tangent_Modulus(int code, int index, double f_ck, double rho);
double Stb_Tensile_Strength(int code, int index, double f_ck, double rho, double dflt);
double Stb_Tensile_Strength_Upper(int code, int index, double f_ck, double rho, double dflt);
double Stb_Parabola_Exponent(int code, int index, double f_ck);
double Stb_Parabola_Strains(int code, int index, double f_ck, double rho, double *eps_cu2);
void Stb_Bilinear_Strains(int code, int index, double f_ck, double rho, double *eps_c3, double *eps_cu3);
void Stb_Nonlinear_Strains(int code, int index, double f_ck, double rho, double *eps_c1, double *eps_cu1);
double Stb_Plasticity_Number(int code, double f_cm, double e, double eps_c1);
// Situation 0 persistent and transient, 1 accidental, 2 keep gamma_c (divided by the high-
// strength factor outside EN 1992), other serviceability. block may be null (recommended values).
void Stb_Partial_Factors(int code, double f_ck, int situation, double *gamma_c, double *gamma_s,
                         const Nad_EC2_Block *block);
double Stb_Plain_Concrete_Gamma(int situation, double f_ck, double gamma);
double Stb_Shear_Stress_Value(int index, double f_ck);
double Stb_Exponential_Growth(double x);
double Stb_Factor_Three(int selector, int flag);
double Stb_Step_Value(int flag, int fraction, double x);
const char *Stb_Ratio_Text(double x);
