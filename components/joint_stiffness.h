// Rotational stiffness of one side of a joint by the component method: the stiffness coefficients
// of the basic components, the effective coefficient of a bolt row, the equivalent lever arm and
// coefficient of several tension rows, the lever arm z by connection type and S_j,ini, S_j, phi_j.
#pragma once

#include <cstdio>

#include "anschluss_results.h"

// An infinite (rigid or absent) coefficient or stiffness; sums of reciprocals skip it.
constexpr double STIFF_INFINITE = 1e20;

// While non-zero, end-plate sides with several tension rows take the approximate lever arms of
// Stiff_Lever_Arm instead of z_eq. Set it only through Stiff_Approx_Lever_Arm_Scope.
extern int Stiff_Approx_Lever_Arm;

// Sets the approximation switch for its lifetime and restores the previous value on every exit.
struct Stiff_Approx_Lever_Arm_Scope {
    int previous;
    Stiff_Approx_Lever_Arm_Scope() : previous(Stiff_Approx_Lever_Arm) { Stiff_Approx_Lever_Arm = 1; }
    ~Stiff_Approx_Lever_Arm_Scope() { Stiff_Approx_Lever_Arm = previous; }
    Stiff_Approx_Lever_Arm_Scope(const Stiff_Approx_Lever_Arm_Scope &) = delete;
    Stiff_Approx_Lever_Arm_Scope &operator=(const Stiff_Approx_Lever_Arm_Scope &) = delete;
};

// k_i of basic component `component` (1-12, 15, 19, 20; 41 and 51 the outer bolts of four-bolt
// rows) for bolt row `row` (0 based) of side `side` (0 right, 1 left): mm, STIFF_INFINITE, 0 when
// the row takes no part, -1 on error (with its line).
double Stiff_Component_Coefficient(const Anschluss_Geometry *g, int side, int row, int component,
                                   const Anschluss_Side_Result *r, FILE *list, int level);
// k_eff,r of a bolt row of an end-plate side; 0 for other sides and rows without bolts, -1 when a
// coefficient is missing, STIFF_INFINITE when every coefficient is.
double Stiff_Row_Coefficient(const Anschluss_Geometry *g, int side, int row, const Anschluss_Side_Result *r,
                             FILE *list, int level);
// z_eq = sum(k_eff,r h_r^2) / sum(k_eff,r h_r) over the tension rows; -1 when not found.
double Stiff_Equivalent_Lever_Arm(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r,
                                  FILE *list, int level);
// The lever arm z of the side's flange forces (0 without a result or for a side type without one).
// e_t and e_c (either may be null) receive the distances from the member axis to the centre of
// tension (the upper end of the lever arm) and to the centre of compression (its lower end).
double Stiff_Lever_Arm(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, double *e_t,
                       double *e_c, FILE *list, int level);
// k_eq = sum(k_eff,r h_r) / z_eq of an end-plate side; 0 when not found.
double Stiff_Equivalent_Coefficient(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r,
                                    FILE *list, int level);
// S_j,ini, S_j and phi_j of side `side` (0 right, 1 left) of the load case whose element of the
// record's result array `results` points at, stored into that case's side result (Nmm/rad, rad;
// STIFF_INFINITE for a rigid joint). 0 done (or nothing to do), 1 error with nothing stored.
int Stiff_Rotational_Stiffness(const Anschluss_Record *rec, int side, Anschluss_Result_Array *results, FILE *list,
                               int level);
