// Formulas shared by the basic components: rectangle moduli, the shear reduction factor omega, the
// web buckling factor rho, the shear area with supplementary web plates and their size rules, bolt
// rows against stiffeners, the minimum stiffener or rib length, a factor range test, cumulative
// row positions, the names of the basic components and two T-stub error lines.
#pragma once

#include <cstdio>

#include "mat_record.h"
#include "plate_record.h"

double Gk_Elastic_Modulus_Rect(double b, double h);
double Gk_Plastic_Modulus_Rect(double b, double h);
// omega: -1 for beta out of range, 0 (not computable, error line) without a shear area.
double Gk_Shear_Reduction_Omega(double b_eff, double t_w, double A_v, double beta, FILE *list, int level);
// rho: 0 (not computable, error line) when E t_w^2 is 0.
double Gk_Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE *list, int level);
double Gk_Web_Panel_Area(double A_vc, int sw, double h, double t_fo, double t_fu, double t_w, FILE *list,
                         int level);
double Gk_Web_Plate_Shear_Area(double A_vc, int n_s, double b_s, double t_s, double unused_value, double t_wc,
                               int unused_switch, FILE *list, int level);
// 0 usable, 1 the plate is wider than the web.
int Gk_Check_Web_Plate_Size(const Plate_Record *plate, double a_s, double t_wc, double d_c, double h_wc,
                            const Material_Record *column_material, int verdict, FILE *list, int detail);
// Rows (n, n-1 pitches, first position) against m stiffeners (m-1 spacings, offset of the first
// from the first row, thicknesses, weld sizes); 0 acceptable, 1 a conflict. At most 20 of each.
int Gk_Check_Rows_At_Stiffeners(int n, const double *pitches, double first, int m, const double *spacings,
                                double offset, const double *thickness, const double *welds, double d_p,
                                FILE *list, int box);
int Gk_Effective_Row_Count(int *n, const double *pitches, double first, int m, const double *spacings,
                           double offset, const double *thickness, const double *welds, double d_p);
// kind non-zero: stiffener ("st"), else rib ("R"). 0 long enough, 1 too short or not computable.
int Gk_Min_Length(int kind, const Plate_Record *plate, double r, double t, double F_Ed, double f_y,
                  double gamma_M0, const char *subscript, double *l_min, FILE *list, int level);
int Gk_Factor_In_Range(double x);
void Gk_Cumulative_Positions(int n, double *positions, double x, const double *spacings);
const char *Gk_Component_Name(int number, int short_form);
void Gk_Line_TStub_Length_Failed(FILE *list);
void Gk_Line_TStub_Resistance_Failed(FILE *list);
