// Solver for n nonlinear equations in n unknowns with a Jacobian the caller computes: Powell's
// hybrid method (dogleg steps in a trust region, QR factorisation, Broyden rank-one updates),
// with an iteration limit, a hook that may shorten each step, and the iteration count returned.
#pragma once

#include <cstdint>

// The residual function: flag 1 asks for the residuals at x in fvec, flag 2 for the Jacobian at
// x in fjac (column-major, leading dimension *ldfjac, column j holds the derivatives by x_j),
// flag 3 offers the step d in fvec before the trial point x - d is formed (the function may
// change d in place). Setting *flag negative stops the solve.
using Hybrid_Residual = void (*)(int32_t* n, double* x, double* fvec, double* fjac, int32_t* ldfjac,
                                 int32_t* flag);

// Outcomes in *info.
enum : int32_t {
    HYBRID_BAD_INPUT = 0,     // nothing evaluated
    HYBRID_STEP_SMALL = 1,    // relative step below tol, or residuals exactly zero
    HYBRID_LIMIT = 2,         // the iteration count reached *maxfev
    HYBRID_TOL_TOO_SMALL = 3, // no further improvement of x is possible
    HYBRID_NO_PROGRESS = 4,   // five Jacobians or ten iterations without progress
};

// Work space that Hybrid_Solve needs for n unknowns: n (n + 13) / 2 doubles.
inline int32_t Hybrid_Work_Size(int32_t n) { return n * (n + 13) / 2; }

// Solves f(x) = 0 from the start x. On return x holds the last accepted point, fvec the residuals
// there and fjac the orthogonal factor Q of the last factorisation. *tol is the relative step
// tolerance; *maxfev bounds the iterations (a value below 1 is replaced by 200 in the caller's
// variable). *info gets the outcome (negative: the flag the residual function set), *iterations
// the iteration count (it starts at 1 and grows with each accepted step; 0 when the input is
// refused or the first evaluation stopped the solve). The input is refused when n < 1,
// ldfjac < n, tol < 0 or lwa < Hybrid_Work_Size(n).
void Hybrid_Solve(Hybrid_Residual fcn, int32_t* n, double* x, double* fvec, double* fjac,
                  int32_t* ldfjac, double* tol, int32_t* maxfev, int32_t* info, double* wa,
                  int32_t* lwa, int32_t* iterations);
