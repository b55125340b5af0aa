// The limit strain state in the direction of given internal forces: the state at a given
// utilisation of the limit strains whose resultants point along the forces, with the start from
// the domain and the pre-iteration on the initial-strain factor.
#include <algorithm>
#include <cmath>

#include "strain_solve_context.h"

namespace {

double dot(const double *a, const double *b, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

// Utilisation at x with component i moved by d; false when the evaluation fails.
bool utilisation_at(XSolve_Context &c, const double *x, int n, int i, double d, double &u) {
    double xs[4] = {x[0], x[1], x[2], n == 4 ? x[3] : 0.0};
    xs[i] += d;
    return XSolve_Utilisation_Of(c.model, XSolve_State_From_Variables(xs, n), u);
}

// Solver callback for both problem sizes. Flag 1 fills the residuals, flag 3 does nothing and
// other values fill the Jacobian. The first n - 1 residuals are the unit resultant vector
// projected on the basis built from the target, the last is the wanted utilisation minus the
// actual one. The projections also vanish for resultants opposite to the target, so the caller
// must look at the sign of the load factor.
void limit_residuals(int n, double *x, double *f, double *fjac, int32_t ld, int32_t *flag) {
    if (*flag == 3) return;
    XSolve_Context &c = *XSolve_Active_Context();
    if (!c.basis.built) XSolve_Complement_Basis(c.target, &c.basis);
    const XSolve_Strain_State s = XSolve_State_From_Variables(x, n);
    double u_lim = 0.0;
    const bool util_ok = XSolve_Utilisation_Of(c.model, s, u_lim);
    const double r_u = util_ok ? c.f - u_lim : 0.0;
    XSolve_Count_Residual();
    double R[4];
    const bool res_ok = XSolve_Resultants(c.model, &s, c.w, R) != 0;
    if (!res_ok) std::fill(R, R + 4, 0.0);
    const int m = n;  // components of the direction (3, or 4 with the initial-strain resultant)
    // Moves the moments to the point (yc, zc), as XSolve_Limit_In_Direction does for the target;
    // both must use the same point to be comparable. With R[0] = 100, R[1] = 50 and zc = 0.2 the
    // moved moment is 30.
    double Rp[4] = {R[0], R[1] - c.zc * R[0], R[2] + c.yc * R[0], R[3]};
    double len = std::sqrt(dot(Rp, Rp, m)), inv = 1.0, u[4];
    // Zero resultants have no direction. A unit vector along the first component, signed by the
    // strain, stands in, and inv stays 1.0, so nothing is divided by zero.
    if (len == 0.0) {
        for (int i = 0; i < 4; ++i) u[i] = 0.0;
        u[0] = s.strain >= 0.0 ? 1.0 : -1.0;
    } else {
        inv = 1.0 / len;
        for (int i = 0; i < m; ++i) u[i] = Rp[i] * inv;
    }
    const int np = n - 1;  // projection residuals
    double p[3];
    for (int k = 0; k < np; ++k) p[k] = dot(c.basis.q[k], u, m);

    if (*flag == 1) {
        for (int k = 0; k < np; ++k) f[k] = p[k];
        f[np] = r_u;
        // A residual set from a failed evaluation is no convergence.
        if (util_ok && res_ok) XSolve_Stop_When_Converged(c, n, x, f, flag);
        return;
    }

    XSolve_Count_Jacobian();
    XSolve_Result res;
    const bool ok = XSolve_Integrate(c.model, &s, c.w, &res) != 0;
    for (int i = 0; i < n; ++i) {
        // The Jacobian is stored by columns with stride ld: column i holds the derivatives of the
        // n residuals by variable i.
        double *col = fjac + i * ld;
        if (!ok) {
            std::fill(col, col + n, 0.0);
            continue;
        }
        const double sg = i == 0 ? -1.0 : 1.0;
        double dR[4];
        XSolve_Moved_Derivatives(res, i, c.yc, c.zc, dR);
        const double ud = dot(u, dR, m);
        // Quotient rule for a normalised vector: the change of q·R/|R| is (q·dR - p (u·dR)) / |R|.
        // The second term removes the part of dR that only lengthens R.
        for (int k = 0; k < np; ++k) col[k] = sg * (dot(c.basis.q[k], dR, m) - p[k] * ud) * inv;
        // Central difference over a span of 0.002, hence the factor 500. Lower minus upper gives
        // the slope of f - u: utilisations 0.99 and 1.01 yield -10. If either side fails, the
        // entry is 0.
        double ua, ub;
        col[np] = (utilisation_at(c, x, n, i, -0.001, ua) && utilisation_at(c, x, n, i, 0.001, ub))
                      ? (ua - ub) * 500.0
                      : 0.0;
    }
}

// Improves a start for targets with an initial-strain resultant by least-squares combinations of
// limit states.
void initial_strain_start(XMasque_Model *model, const double T[4], double w, double f, XSolve_Strain_State &start) {
    // Pure initial-strain state with x opposite in sign to T[3], scaled towards utilisation f:
    // with f = 1 and u = 2, x goes from -10 to -5.
    XSolve_Strain_State A = {0.0, 0.0, 0.0, T[3] > 0.0 ? -10.0 : 10.0};
    double u;
    if (XSolve_Utilisation_Of(model, A, u) && u > 0.0) A.x *= f / u;
    double RA[4], RB[4];
    XSolve_Resultants(model, &A, w, RA);
    // The eleventh pass leaves before combining, so at most ten combinations are made. A start
    // whose utilisation fails or is not positive cannot be scaled and ends the loop, keeping the
    // start as it stands.
    for (int counter = 11;;) {
        if (!XSolve_Utilisation_Of(model, start, u) || !(u > 0.0)) break;
        const XSolve_Strain_State B = XSolve_Scaled_State(start, f / u);
        if (--counter == 0) break;
        XSolve_Resultants(model, &B, w, RB);
        const double a11 = dot(RA, RA, 4), a22 = dot(RB, RB, 4), a12 = dot(RA, RB, 4);
        // Normal equations for the alpha and beta that bring alpha·RA + beta·RB closest to T. For
        // RA = (1,0,0,0), RB = (0,2,0,0) and T = (3,4,0,0), det is 4, alpha 3 and beta 2. Parallel
        // resultants give det = 0 and no unique answer.
        const double c1 = dot(RA, T, 4), c2 = dot(RB, T, 4), det = a11 * a22 - a12 * a12;
        if (det == 0.0) break;
        const double alpha = (a22 * c1 - a12 * c2) / det, beta = (a11 * c2 - a12 * c1) / det;
        const XSolve_Strain_State As = XSolve_Scaled_State(A, alpha), Bs = XSolve_Scaled_State(B, beta);
        XSolve_Add_Strain_States(&As, &Bs, &start);
        // The next pass combines the newest scaled state with the new start; copying RB spares
        // another integration.
        A = B;
        std::copy(RB, RB + 4, RA);
    }
}

}  // namespace

void XSolve_Limit_Residuals_3(int32_t *, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag) {
    limit_residuals(3, x, f, fjac, *ld, flag);
}
void XSolve_Limit_Residuals_4(int32_t *, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag) {
    limit_residuals(4, x, f, fjac, *ld, flag);
}

// Returns 1 only when the solver ends with info -1. On failure the last iterate, its norm and its
// load factor are still stored, and XSolve_Limit_Load uses them as an estimate.
int XSolve_Limit_In_Direction(XMasque_Model *model, const double T[4], const XSolve_Settings *settings, double w,
                              const double ref[4], double yc, double zc, XSolve_Limit_State *state, int flags,
                              double f) {
    (void)ref;
    if (!state) return 0;
    state->status = 1;
    if (!model || !T) return 0;
    const int n = XSolve_Variable_Count(model);
    const XSolve_Settings st = XSolve_Effective_Settings(settings);

    // With XSOLVE_FROM_RECORD the caller's state->state is the start and must be set beforehand;
    // otherwise it is overwritten here.
    if (!(flags & XSOLVE_FROM_RECORD)) {
        state->state = {0.0, 0.0, 0.0, 0.0};
        double dom[2];
        XSolve_Strain_State s;
        if (XSolve_Domain_Start(model, T, dom, w, yc, zc) && XSolve_Domain_Strain_State(model, dom, &s)) {
            s.x = 0.0;
            state->state = s;
        }
        if (n == 4 && T[3] != 0.0) initial_strain_start(model, T, w, f, state->state);
    }

    // The callbacks have no context argument and fetch it through XSolve_Active_Context, so every
    // field they read must be set before the solver runs. Clearing basis.built makes the first
    // call build the basis for this target.
    XSolve_Context c;
    XSolve_Context_Scope scope(c);
    c.n = n;
    c.f = f;
    c.tol2 = st.tol * st.tol;
    c.model = model;
    c.yc = yc;
    c.zc = zc;
    c.w = w;
    c.basis.built = 0;
    c.target[0] = T[0];
    c.target[1] = T[1] - zc * T[0];
    c.target[2] = T[2] + yc * T[0];
    c.target[3] = T[3];

    double x[4], fv[4] = {0, 0, 0, 0};
    XSolve_Variables_From_State(state->state, x);
    int32_t iters = 0;
    const int32_t info = XSolve_Run_Solver(c, n == 4 ? XSolve_Limit_Residuals_4 : XSolve_Limit_Residuals_3, n, x, fv,
                                           0.001 * st.tol, st.maxfev, &iters);
    state->state = XSolve_State_From_Variables(x, n);
    state->norm = std::sqrt(XSolve_Sum_Squares(fv, n));
    // Shifts the solver code so that the success value -1 becomes status 0.
    state->status = info + 1;
    XSolve_Resultants(model, &state->state, w, state->R);
    state->load_factor = XSolve_Load_Factor(T, state->R, 4);
    state->iterations = iters;
    // Stores the requested utilisation, not one measured at the final state.
    state->utilisation = f;
    c.model = nullptr;
    return info == -1 ? 1 : 0;
}
