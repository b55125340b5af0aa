// Strain-state iteration over the general section model: the equilibrium solve, limit states over
// the domain parameter and in the direction of given forces, the limit-load search, the restarted
// solve and the design of the group weight. All solves run Hybrid_Solve one at a time.
#pragma once

#include <cstdint>

#include "strain.h"

// Residual tolerance (converged when the sum of squared residuals is not above tol²) and the
// iteration limit handed to the solver (below 1: 200). No settings mean {1e-4, 100}.
struct XSolve_Settings {
    double tol;
    int32_t maxfev;
};

// In/out record of the equilibrium solve. status is the solver's outcome plus 1: 0 converged.
struct XSolve_Trial_State {
    XSolve_Strain_State state;
    double norm;
    int32_t iterations;
    int32_t status;
};

// In/out record of the solve over the domain parameter h (0 uniform compression .. 33 uniform
// tension) and the angle theta.
struct XSolve_Domain_State {
    double theta;
    double h;
    double R[4];
    double norm;
    int32_t iterations;
    double load_factor;
    int32_t status;
};

// In/out record of the limit solves and the limit-load search.
struct XSolve_Limit_State {
    XSolve_Strain_State state;
    double R[4];
    double norm;
    int32_t iterations;
    double load_factor;
    double utilisation;
    int32_t status;
};

// Result of the design of the group weight: code 0 found, 1 the lower bound governs, 2 even the
// upper bound is not enough, 4096 failure.
struct XSolve_Design_State {
    XSolve_Limit_State limit;
    double weight;
    int32_t code;
};

// Unit target direction t and three orthonormal vectors q1..q3 perpendicular to it.
struct XSolve_Basis {
    double t[4];
    double q[3][4];
    int built;
};

// Flags of the solves.
enum : int32_t {
    XSOLVE_FROM_RECORD = 0x1,  // start from the strain state (or theta, h) in the record
    XSOLVE_FIRST_ONLY = 0x2,   // limit-load search: return after the direct limit solve
    XSOLVE_SKIP_DOMAIN = 0x4,  // limit-load search: go from the direct solve to the bracketing
};

// --- Equilibrium solve -----------------------------------------------------------------------
int XSolve_Equilibrium_Solve(XMasque_Model *model, const double T[4], const XSolve_Settings *settings, double w,
                             XSolve_Trial_State *trial, int flags);
// Residual scales s0..s3 of the running solve from the targets and the section values.
int XSolve_Set_Residual_Scales(const double T[4]);
// Start state from elastic section values: only its direction and magnitude matter.
int XSolve_Elastic_Start(XMasque_Model *model, const double T[4], XSolve_Trial_State *trial);
void XSolve_Equilibrium_Residuals_3(int32_t *n, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag);
void XSolve_Equilibrium_Residuals_4(int32_t *n, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag);

// Evaluation counters (off unless switched on).
void XSolve_Reset_Counts();
void XSolve_Get_Counts(int32_t *residuals, int32_t *jacobians);
int XSolve_Set_Counting(int on);

// --- Limit states over the domain parameter --------------------------------------------------
// Builds the basis from target (none: the running solve's target) into out (none: the running
// solve's basis).
int XSolve_Complement_Basis(const double *target, XSolve_Basis *out = nullptr);
// dom = {theta, h}. Moves R1, R2 to the running solve's reference point, normalises (R0, R1, R2)
// in place and gives its projections on q1 and q2.
int XSolve_Direction_Residuals(const double dom[2], double R[4], double f[2]);
// out = {theta, h}.
int XSolve_Domain_Start(XMasque_Model *model, const double T[4], double out[2], double w, double yc, double zc);
int XSolve_Domain_Solve(XMasque_Model *model, const double T[4], const XSolve_Settings *settings, double w,
                        const double ref[4], double yc, double zc, XSolve_Domain_State *state, int flags);
void XSolve_Domain_Callback(int32_t *n, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag);
void XSolve_Domain_Angle_Callback(int32_t *n, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag);
int XSolve_Domain_Limit(XMasque_Model *model, const double T[4], double w, const XSolve_Settings *settings,
                        XSolve_Domain_State *state, int flags);

// --- Limit state in the direction of the forces ----------------------------------------------
int XSolve_Limit_In_Direction(XMasque_Model *model, const double T[4], const XSolve_Settings *settings, double w,
                              const double ref[4], double yc, double zc, XSolve_Limit_State *state, int flags,
                              double f);
void XSolve_Limit_Residuals_3(int32_t *n, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag);
void XSolve_Limit_Residuals_4(int32_t *n, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag);

// --- Limit-load search -----------------------------------------------------------------------
int XSolve_Reference_Values(XMasque_Model *model, const double T[4], double ref[4], double w, double *yc,
                            double *zc);
int XSolve_Limit_Load(XMasque_Model *model, const double T[4], double w, const XSolve_Settings *settings,
                      XSolve_Limit_State *state, int flags, double f);
int XSolve_Find_Strain_State(XMasque_Model *model, const double T[4], double w, const XSolve_Settings *settings,
                             XSolve_Limit_State *state, int flags);

// --- Restarted solve and design of the group weight ------------------------------------------
int XSolve_Solve_With_Restarts(XMasque_Model *model, const double T[4], double w, const XSolve_Settings *settings,
                               XSolve_Trial_State *trial, int flags);
int XSolve_Safety_Factor(XMasque_Model *model, const XSolve_Strain_State *state, double fixed, double *factor,
                         XSolve_Strain_Extremes_Record *rec);
// bounds = {lowest weight, highest weight, (not read), fixed safety factor or <= 0}
int XSolve_Design_Group_Weight(XMasque_Model *model, const double T[4], const double bounds[4],
                               const XSolve_Settings *settings, XSolve_Design_State *state);
void XSolve_Design_Residuals(int32_t *n, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag);
