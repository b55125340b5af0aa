// Rounding and guarded arithmetic on doubles: the rounding that every zero, sign and equality
// test of the system goes through, guarded division and powers, and the sketch scale chooser.
#pragma once

double Num_Round_Decimals(double x, int n);
double Num_Round_To_Step(double a, double step);
double Num_Sign(double x);
double Num_Square(double x);
double Num_Cube(double x);
double Num_Power(double a, double b);
double Num_Divide_Guarded(double a, double b, int n);
double Num_Divide_Guarded_10(double a, double b);
int Num_Digit_Count(int k);
double Num_Reflect(double a, double b);
int Num_Quadratic_Roots(double a, double b, double *x1, double *x2);
double Num_Simpson_Integral(double a, double b, int n, const double *v);
double Num_Drawing_Scale(double extent_x, double extent_y, double space_x, double space_y, int exact);
