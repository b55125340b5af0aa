// The iteration context and its shared helpers, the evaluation counters, the residual scales,
// the elastic start and the equilibrium solve: the strain state whose stress resultants equal
// given internal forces.
#include <algorithm>
#include <cmath>

#include "strain_solve_context.h"

namespace {

// The context of the running solve. The solver's callbacks have no parameter for it, so they fetch
// it through XSolve_Active_Context, and just one solve can be active at a time.
XSolve_Context *g_active = nullptr;
bool g_counting = false;
int32_t g_residual_count = 0, g_jacobian_count = 0;

constexpr int32_t kAllGroups = 0x10007;

// Leaves a quantity unscaled when its section value is zero or negative, rather than dividing by
// it.
double inv_or_one(double v) { return v > 0.0 ? 1.0 / v : 1.0; }

// Shared body for three and four unknowns; the fourth adds the equation for R[3]. Flag 1 asks for
// residuals, flag 3 offers a step, which is accepted unchanged, and other values ask for the
// Jacobian.
void equilibrium_residuals(int n, double *x, double *f, double *fjac, int32_t ld, int32_t *flag) {
    XSolve_Context &c = *XSolve_Active_Context();
    if (*flag == 3) return;
    const XSolve_Strain_State s = XSolve_State_From_Variables(x, n);
    if (*flag == 1) {
        XSolve_Count_Residual();
        double R[4];
        if (!XSolve_Resultants(c.model, &s, c.w, R)) {
            // Returns before the convergence test, which would take these zeros for a solution.
            std::fill(f, f + n, 0.0);
            return;
        }
        f[0] = c.s[0] * R[0] - c.target[0];
        // c.target already holds scaled moments about (yc, zc), so the resultants get the same
        // shift and scale before the subtraction.
        f[1] = c.s[1] * (R[1] - c.zc * R[0]) - c.target[1];
        f[2] = c.s[2] * (R[2] + c.yc * R[0]) - c.target[2];
        if (n == 4) f[3] = c.s[3] * R[3] - c.target[3];
        XSolve_Stop_When_Converged(c, n, x, f, flag);
        return;
    }
    XSolve_Count_Jacobian();
    XSolve_Result res;
    // One integration supplies the derivatives for all columns, so no differences are needed. If
    // it fails the whole matrix is set to zero.
    const bool ok = XSolve_Integrate(c.model, &s, c.w, &res);
    for (int i = 0; i < n; ++i) {
        double *col = fjac + i * ld;
        if (!ok) {
            std::fill(col, col + n, 0.0);
            continue;
        }
        const double sg = i == 0 ? -1.0 : 1.0;
        double dR[4];
        XSolve_Moved_Derivatives(res, i, c.yc, c.zc, dR);
        for (int k = 0; k < n; ++k) col[k] = sg * c.s[k] * dR[k];
    }
}

}  // namespace

XSolve_Context *XSolve_Active_Context() { return g_active; }

XSolve_Context_Scope::XSolve_Context_Scope(XSolve_Context &ctx) {
    // The destructor clears the pointer instead of restoring an earlier one, so an inner solve
    // would leave the outer one without a context.
    assert(g_active == nullptr && "strain-state solves must not be nested");
    g_active = &ctx;
}
XSolve_Context_Scope::~XSolve_Context_Scope() { g_active = nullptr; }

void XSolve_Count_Residual() {
    if (g_counting) ++g_residual_count;
}
void XSolve_Count_Jacobian() {
    if (g_counting) ++g_jacobian_count;
}
void XSolve_Reset_Counts() { g_residual_count = g_jacobian_count = 0; }
void XSolve_Get_Counts(int32_t *residuals, int32_t *jacobians) {
    if (residuals) *residuals = g_residual_count;
    if (jacobians) *jacobians = g_jacobian_count;
}
// Returns the previous setting so that a caller can restore it. The counts themselves are kept
// until XSolve_Reset_Counts.
int XSolve_Set_Counting(int on) {
    const int previous = g_counting ? 1 : 0;
    g_counting = on != 0;
    return previous;
}

// Runs the hybrid solver on x and f in place. The fixed work arrays limit n to 4, since fjac holds
// 16 values.
int32_t XSolve_Run_Solver(XSolve_Context &c, Hybrid_Residual fcn, int n, double *x, double *f, double xtol,
                          int32_t maxfev, int32_t *iterations) {
    int32_t nn = n, ld = n, lwa = Hybrid_Work_Size(n), info = 0, iters = 0;
    double fjac[16], wa[34];
    // Cleared for this run, so that a stop point left from an earlier one cannot be copied below.
    c.stopped = false;
    Hybrid_Solve(fcn, &nn, x, f, fjac, &ld, &xtol, &maxfev, &info, wa, &lwa, &iters);
    // When the stop test ended the run, the point it recorded replaces whatever the solver left in
    // x and f, so that both belong together.
    if (info < 0 && c.stopped) {
        for (int i = 0; i < n; ++i) {
            x[i] = c.stop_x[i];
            f[i] = c.stop_f[i];
        }
    }
    if (iterations) *iterations = iters;
    return info;
}

// Mixes the curvatures as plane vectors, because averaging angles would go wrong across the step
// from 2 pi to 0. Two curvatures of 0.01 at angles 0 and pi / 2 with t = 0.5 give 0.00707 at pi /
// 4. t = 0 yields a, t = 1 yields b.
XSolve_Strain_State XSolve_Interpolate_States(const XSolve_Strain_State &a, const XSolve_Strain_State &b, double t) {
    const double g1 = (1.0 - t) * a.curvature * std::cos(a.angle) + t * b.curvature * std::cos(b.angle);
    const double g2 = (1.0 - t) * a.curvature * std::sin(a.angle) + t * b.curvature * std::sin(b.angle);
    XSolve_Strain_State s;
    s.strain = (1.0 - t) * a.strain + t * b.strain;
    s.x = (1.0 - t) * a.x + t * b.x;
    s.curvature = std::sqrt(g1 * g1 + g2 * g2);
    s.angle = (g1 == 0.0 && g2 == 0.0) ? 0.0 : std::atan2(g2, g1);
    return s;
}

void XSolve_Scaled_Target(XSolve_Context &c, const double T[4]) {
    XMasque_Model *model = c.model;
    double v[20];
    XSolve_Section_Values(model, kAllGroups, 1, v);
    c.yc = v[1];
    c.zc = v[2];
    // Writes c.s through the active context, so c must be the active one. It has to run before the
    // targets below are multiplied by these scales.
    XSolve_Set_Residual_Scales(T);
    c.target[0] = c.s[0] * T[0];
    c.target[1] = c.s[1] * (T[1] - c.zc * T[0]);
    c.target[2] = c.s[2] * (T[2] + c.yc * T[0]);
    c.target[3] = c.s[3] * T[3];
}

// Chooses the scales so that the scaled target has unit length, which makes the solver tolerance
// relative to the size of the load. With T = (10, 0, 0, 0) and v[0] = 4, q is 25, s[0] is 0.1 and
// the scaled target is 1. Zero forces get scales of 1.
int XSolve_Set_Residual_Scales(const double T[4]) {
    XSolve_Context *c = XSolve_Active_Context();
    if (!c || !T) return 0;
    double v[20];
    XSolve_Section_Values(c->model, kAllGroups, 3, v);
    const double aA = inv_or_one(v[0]), aI = inv_or_one(std::sqrt(v[6] * v[6] + v[7] * v[7])), aJ = inv_or_one(v[9]);
    const double Ma = T[1] - v[2] * T[0], Mb = T[2] + v[1] * T[0];
    const double q = T[0] * T[0] * aA + (Ma * Ma + Mb * Mb) * aI + T[3] * T[3] * aJ;
    if (q > 0.0) {
        c->s[0] = std::sqrt(aA / q);
        c->s[1] = c->s[2] = std::sqrt(aI / q);
        c->s[3] = std::sqrt(aJ / q);
    } else {
        c->s[0] = c->s[1] = c->s[2] = c->s[3] = 1.0;
    }
    return 1;
}

// Takes the curvature direction from the elastic response, but its size from the section
// dimensions and not from the load.
int XSolve_Elastic_Start(XMasque_Model *model, const double T[4], XSolve_Trial_State *trial) {
    if (!model || !T || !trial) return 0;
    XSolve_Strain_State s = {0.0, -1e-4, 0.0, 0.0};
    double v[20];
    XSolve_Section_Values(model, kAllGroups, 2, v);
    const double A = v[0], yc = v[1], zc = v[2], I1 = v[6], I2 = v[7], alpha = v[8];
    // Kept ahead of the loop, which reads the prep values of the curves.
    XMasque_Prepare_Model(model, 0);
    bool any = false;
    double lo = 0.0, hi = 0.0;
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups)) {
        if (!g || !g->curve) continue;
        const uint32_t cls = g->curve->type & XMASQUE_CLASS_MASK;
        if (cls != 1 && cls != 2) continue;
        const double e = g->curve->prep.prestrain[1];
        if (!any || e < lo) lo = e;
        if (!any || e > hi) hi = e;
        any = true;
    }
    // Middle of the prestrain range over the class 1 and 2 groups: 0.002 and 0.006 give 0.004. It
    // is taken off the start strain below.
    const double e0 = any ? 0.5 * (lo + hi) : 0.0;
    const double Ma = T[1] - zc * T[0], Mb = T[2] + yc * T[0];
    // Turns the moments by alpha into the principal axes, where each curvature depends on its own
    // stiffness alone; alpha is added back to the angle afterwards.
    const double k1 = (Ma * std::cos(alpha) + Mb * std::sin(alpha)) * inv_or_one(I1);
    const double k2 = (Mb * std::cos(alpha) - Ma * std::sin(alpha)) * inv_or_one(I2);
    if (k1 != 0.0 || k2 != 0.0) {
        s.angle = std::atan2(k2, k1) + alpha;
        const double r = std::sqrt(I1 * I1 + I2 * I2) * inv_or_one(A);
        // The square root of r is a length, so the curvature shrinks as the section grows: r = 100
        // gives 0.01 / 10 = 0.001. A tiny r gets 1 to avoid a huge quotient.
        s.curvature = r >= 9.999999999999999e-05 ? 0.01 / std::sqrt(r) : 1.0;
    }
    // Removes the curvature's share at (yc, zc), so that the strain at that point is -1e-4 - e0
    // whatever the curvature.
    s.strain = -1e-4 - e0 - s.curvature * (yc * std::cos(s.angle) + zc * std::sin(s.angle));
    trial->state = s;
    return 1;
}

void XSolve_Equilibrium_Residuals_3(int32_t *, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag) {
    equilibrium_residuals(3, x, f, fjac, *ld, flag);
}
void XSolve_Equilibrium_Residuals_4(int32_t *, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag) {
    equilibrium_residuals(4, x, f, fjac, *ld, flag);
}

// With XSOLVE_FROM_RECORD the iteration starts from trial->state, which XSolve_Solve_With_Restarts
// uses for its scaled limit states; otherwise the elastic start overwrites it.
int XSolve_Equilibrium_Solve(XMasque_Model *model, const double T[4], const XSolve_Settings *settings, double w,
                             XSolve_Trial_State *trial, int flags) {
    if (!model || !T || !trial) return 0;
    XSolve_Context c;
    XSolve_Context_Scope scope(c);
    const int n = XSolve_Variable_Count(model);
    const XSolve_Settings st = XSolve_Effective_Settings(settings);
    c.n = n;
    c.tol2 = st.tol * st.tol;
    c.w = w;
    c.model = model;
    for (int i = 0; i < 4; ++i) c.target[i] = T[i];

    XSolve_Scaled_Target(c, T);

    if (!(flags & XSOLVE_FROM_RECORD)) XSolve_Elastic_Start(model, T, trial);
    double x[4], f[4] = {0, 0, 0, 0};
    XSolve_Variables_From_State(trial->state, x);
    int32_t iters = 0;
    const int32_t info = XSolve_Run_Solver(c, n == 4 ? XSolve_Equilibrium_Residuals_4 : XSolve_Equilibrium_Residuals_3,
                                           n, x, f, 0.001 * st.tol, st.maxfev, &iters);
    // Written back on failure too, so a caller who wants the old start must keep a copy.
    trial->state = XSolve_State_From_Variables(x, n);
    trial->norm = std::sqrt(XSolve_Sum_Squares(f, n));
    // Only info -1 counts as converged, which makes status 0 the mark of success.
    trial->status = info + 1;
    trial->iterations = iters;
    c.model = nullptr;
    return info == -1 ? 1 : 0;
}
