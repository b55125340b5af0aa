// The iteration context of the strain-state solves: one record per solve that the residual
// functions reach through a pointer the solve sets on entry and clears on return, and the helpers
// the solves share (variables and strain states, the solver call, the convergence stop).
#pragma once

#include <cassert>
#include <cmath>

#include "hybrid_solve.h"
#include "strain_solve.h"

struct XSolve_Context {
    XMasque_Model *model = nullptr;
    double target[4] = {0, 0, 0, 0};  // moved to the reference point and scaled
    double yc = 0, zc = 0;            // reference point of the residual moments
    double s[4] = {1, 1, 1, 1};       // residual scales
    double tol2 = 1e-8;
    double w = 1.0;                   // group weight of every integration
    double f = 1.0;                   // utilisation target of the limit solves
    XSolve_Basis basis = {};
    int n = 3;
    // Design of the group weight: bounds, their logarithms and the fixed safety factor.
    double lo = 0, hi = 0, ln_lo = 0, ln_hi = 0, gamma = 1.0;
    // Alternative angle form of the domain solve.
    double ang_s[4] = {1, 1, 1, 1};
    double wN = 1, wM = 0;
    // The point at which a residual function stopped the solve, with its residuals: the solver
    // itself keeps the last accepted point when the stop comes at a trial point.
    bool stopped = false;
    double stop_x[4] = {0, 0, 0, 0}, stop_f[4] = {0, 0, 0, 0};
};

// The running solve's context (none between solves).
XSolve_Context *XSolve_Active_Context();

// Makes a context the running one for its lifetime; a nested solve is a programming error.
struct XSolve_Context_Scope {
    explicit XSolve_Context_Scope(XSolve_Context &ctx);
    ~XSolve_Context_Scope();
    XSolve_Context_Scope(const XSolve_Context_Scope &) = delete;
    XSolve_Context_Scope &operator=(const XSolve_Context_Scope &) = delete;
};

// Counting of residual and Jacobian evaluations (when switched on).
void XSolve_Count_Residual();
void XSolve_Count_Jacobian();

// Three or four variables: four exactly when the model's initial strain planes are active.
inline int XSolve_Variable_Count(const XMasque_Model *model) { return XSolve_Model_Has_Active_Plane(model) ? 4 : 3; }

inline double XSolve_Angle_0_2pi(double a) {
    a = std::fmod(a, 2.0 * M_PI);
    if (a < 0.0) a += 2.0 * M_PI;
    return a;
}

// x0 = -eps, x1 = kappa cos theta, x2 = kappa sin theta, x3 = x.
inline void XSolve_Variables_From_State(const XSolve_Strain_State &s, double x[4]) {
    x[0] = -s.strain;
    x[1] = s.curvature * std::cos(s.angle);
    x[2] = s.curvature * std::sin(s.angle);
    x[3] = s.x;
}

inline XSolve_Strain_State XSolve_State_From_Variables(const double *x, int n) {
    XSolve_Strain_State s;
    s.strain = -x[0];
    s.curvature = std::sqrt(x[1] * x[1] + x[2] * x[2]);
    s.angle = (x[1] == 0.0 && x[2] == 0.0) ? 0.0 : std::atan2(x[2], x[1]);
    if (s.angle < 0.0) s.angle += 2.0 * M_PI;
    s.x = n == 4 ? x[3] : 0.0;
    return s;
}

inline double XSolve_Sum_Squares(const double *f, int n) {
    double q = 0.0;
    for (int i = 0; i < n; ++i) q += f[i] * f[i];
    return q;
}

// After the residuals of flag 1: stops the solve when their sum of squares is not above tol²,
// remembering the point and its residuals.
inline void XSolve_Stop_When_Converged(XSolve_Context &c, int n, const double *x, const double *f, int32_t *flag) {
    if (XSolve_Sum_Squares(f, n) > c.tol2) return;
    c.stopped = true;
    for (int i = 0; i < n; ++i) {
        c.stop_x[i] = x[i];
        c.stop_f[i] = f[i];
    }
    *flag = -1;
}

// Runs Hybrid_Solve on n variables with the relative step tolerance xtol and the iteration limit;
// on a stop by the residual function x and f are those of the point where it stopped. Returns
// the solver's outcome; the iteration count goes to *iterations.
int32_t XSolve_Run_Solver(XSolve_Context &c, Hybrid_Residual fcn, int n, double *x, double *f, double xtol,
                          int32_t maxfev, int32_t *iterations);

// Reference point at the centroid, residual scales from the targets, and the target moved there
// and scaled (the running context's model must be set).
void XSolve_Scaled_Target(XSolve_Context &c, const double T[4]);

// The caller's settings or {1e-4, 100}.
inline XSolve_Settings XSolve_Effective_Settings(const XSolve_Settings *s) {
    return s ? *s : XSolve_Settings{1e-4, 100};
}

// (T . R) / (T . T) over the first n components; big when the quotient's magnitude is at least
// 1e10 (also for zero targets).
inline double XSolve_Load_Factor(const double *T, const double *R, int n, double big = 1e10) {
    double num = 0.0, den = 0.0;
    for (int i = 0; i < n; ++i) {
        num += T[i] * R[i];
        den += T[i] * T[i];
    }
    if (std::fabs(num) >= 1e10 * den) return big;
    return num / den;
}

// Utilisation of a strain state (the third value of the strain utilisation); false on failure.
inline bool XSolve_Utilisation_Of(XMasque_Model *model, const XSolve_Strain_State &s, double &u) {
    double out[3];
    if (!XSolve_Strain_Utilisation(model, &s, out)) return false;
    u = out[2];
    return true;
}

// Scales eps, kappa and x of a strain state (theta kept).
inline XSolve_Strain_State XSolve_Scaled_State(const XSolve_Strain_State &s, double g) {
    return {s.angle, s.strain * g, s.curvature * g, s.x * g};
}

// Derivatives of the resultants by variable i with the moments moved to (yc, zc).
inline void XSolve_Moved_Derivatives(XSolve_Result &res, int i, double yc, double zc, double dR[4]) {
    const double t0 = XSolve_T(res, i, 0);
    dR[0] = t0;
    dR[1] = XSolve_T(res, i, 1) - zc * t0;
    dR[2] = XSolve_T(res, i, 2) + yc * t0;
    dR[3] = XSolve_T(res, i, 3);
}

// Linear interpolation of two strain states with weight t on b: eps and x linearly, the curvature
// vectors linearly, theta and kappa from the interpolated vector.
XSolve_Strain_State XSolve_Interpolate_States(const XSolve_Strain_State &a, const XSolve_Strain_State &b, double t);
