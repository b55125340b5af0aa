// Sorting, extremes and interpolation on double and int arrays. Double keys count as equal
// when they differ by less than 1e-5.
#pragma once

// Sorts arrays directly or through an index array, finds extremes, and interpolates in tables. The
// caller provides all arrays, and results go into them or come back by value. The index sorts
// share file-level key pointers, which pair sorting and Num_Table_Interpolate also use, so these
// calls must not overlap across threads.
void Num_Index_Sort(int n, const double *keys, int *index, int ascending);
void Num_Index_Sort_Ascending(const double *keys, int *index, int n);
void Num_Index_Sort_Int(int n, const int *keys, int *index, int ascending);
void Num_Sort_Doubles(int n, double *values, int ascending);
int Num_Sort_Unique(int n, double *values, int ascending, int decimals);
void Num_Sort_Pairs(int n, double *xs, int ascending, double *ys, int group, int decimals);
void Num_Swap(double *a, double *b);
void Num_Swap_Doubles(double *a, double *b);
void Num_Swap_Floats(float *a, float *b);
int Num_Index_Of_Extreme(int n, const double *values, int largest);
double Num_Max_Of(int n, const double *values);
double Num_Min_Of(int n, const double *values);
int Num_Index_Of_Max(int n, const double *values);
int Num_Index_Of_Min(int n, const double *values);
// Accepts xs in any order, while the two table routines below need keys already running in one
// direction.
double Num_Table_Interpolate(int n, const double *xs, const double *ys, double x);
double Num_Table_Column_Interpolate(const double *table, int rows, int stride, double x, int key_col,
                                    int value_col, int extrapolate);
double Num_Table_Interpolate_2D(const double *table, int rows, int cols, double x, double y,
                                int extrapolate);
double Num_Bisect_Root(double (*f)(double), double a, double b, double tol);
