// Limit states over the domain parameter: the complement basis of a target direction, the
// direction residuals, the start from secant stiffnesses with a hill climb on h, and the solve in
// (h, theta) with a bounded step.
#include <algorithm>
#include <cmath>

#include "strain_solve_context.h"

namespace {

double dot3(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The residual form of the domain solve: 2 projections on the complement basis; any other
// value would select the angle form.
int g_domain_form = 2;

// Similarity of the limit resultants at (theta, h) with the targets (first three components).
double similarity(XMasque_Model *model, const double T[4], double theta, double h, double w) {
    double R[4];
    const double req[2] = {theta, h};
    if (!XSolve_Domain_Resultants(model, req, w, R)) return 0.0;
    // The cosine of the angle between the two force vectors, so their lengths do not matter: R =
    // (0, 6, 8) and T = (0, 3, 4) give 50 / (10 * 5) = 1. Opposite directions give -1, and a zero
    // vector or a failed evaluation counts as 0.
    const double nr = std::sqrt(dot3(R, R)), nt = std::sqrt(dot3(T, T));
    if (nr == 0.0 || nt == 0.0) return 0.0;
    return dot3(R, T) / (nr * nt);
}

// Secant probe at (theta, h): the limit moments about (yc, zc) per unit of the curvature
// component along the probe's axis (c = cos or sin of theta).
bool secant_probe(XMasque_Model *model, double theta, double h, double w, double yc, double zc, bool use_sin,
                  double &p1, double &p2) {
    double R[4];
    XSolve_Strain_State s;
    const double req[2] = {theta, h};
    if (!XSolve_Domain_Resultants(model, req, w, R) || !XSolve_Domain_Strain_State(model, req, &s)) return false;
    // Without curvature there is nothing to divide by; the caller then falls back to a unit
    // column.
    if (s.curvature == 0.0) return false;
    // The callers pair the cosine with theta 0 or pi and the sine with plus or minus pi / 2, so
    // the trigonometric factor is 1 or -1 in size and d keeps the full curvature.
    const double d = (use_sin ? std::sin(theta) : std::cos(theta)) * s.curvature;
    p1 = (R[1] - zc * R[0]) / d;
    p2 = (R[2] + yc * R[0]) / d;
    return true;
}

// Jacobian by differences of the residual function in (h, theta); 'backward' and 'central'
// name the difference taken in h and theta, step the step.
void difference_jacobian(void (*resid)(XSolve_Context &, const double *, double *, bool &), XSolve_Context &c,
                         const double *x, double *fjac, int32_t ld, double step, bool central_theta) {
    // Cleared first because a failing residual ends the routine early: the columns not yet reached
    // then stay zero instead of holding stale numbers.
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k) fjac[i * ld + k] = 0.0;
    bool ok = true;
    double f0[2], f1[2];
    const double xh[2] = {x[0] - step, x[1]};
    resid(c, x, f0, ok);
    if (!ok) return;
    resid(c, xh, f1, ok);
    if (!ok) return;
    // Column 0 belongs to h and is a backward difference, column 1, starting at ld, to theta.
    for (int k = 0; k < 2; ++k) fjac[k] = (f0[k] - f1[k]) / step;
    if (central_theta) {
        const double xa[2] = {x[0], x[1] + step}, xb[2] = {x[0], x[1] - step};
        resid(c, xa, f0, ok);
        if (!ok) return;
        resid(c, xb, f1, ok);
        if (!ok) return;
        for (int k = 0; k < 2; ++k) fjac[ld + k] = (f0[k] - f1[k]) / (2.0 * step);
    } else {
        const double xa[2] = {x[0], x[1] + step};
        resid(c, x, f1, ok);
        if (!ok) return;
        resid(c, xa, f0, ok);
        if (!ok) return;
        for (int k = 0; k < 2; ++k) fjac[ld + k] = (f0[k] - f1[k]) / step;
    }
}

// Builds the basis on the first callback of a solve and reuses it afterwards. This relies on the
// target staying fixed during the solve and on XSolve_Domain_Solve clearing the built mark.
void ensure_basis(XSolve_Context &c) {
    if (!c.basis.built) XSolve_Complement_Basis(c.target, &c.basis);
}

// Residuals at x = (h, theta); ok false when the limit resultants fail. The projection form: the
// projections of the normalised resultants on the complement basis. The angle form: the angle
// between (N, |M|) of the resultants and of the target, and the angle between their moment
// vectors, both in the scaled quantities.
void form_residuals(XSolve_Context &c, const double *x, double *f, bool &ok, bool angle_form) {
    XSolve_Count_Residual();
    // The order is swapped here: the solver iterates on (h, theta), while the domain functions
    // take (theta, h).
    const double dom[2] = {x[1], x[0]};
    double R[4];
    if (!XSolve_Domain_Resultants(c.model, dom, c.w, R)) {
        f[0] = f[1] = 0.0;
        // The zeros written on failure would look like a perfect match, so ok tells the caller not
        // to trust them.
        ok = false;
        return;
    }
    if (!angle_form) {
        XSolve_Direction_Residuals(dom, R, f);
        return;
    }
    const double Rs[4] = {c.ang_s[0] * R[0], c.ang_s[1] * (R[1] - c.zc * R[0]), c.ang_s[2] * (R[2] + c.yc * R[0]),
                          c.ang_s[3] * R[3]};
    const double *T = c.target;
    const double m = std::hypot(Rs[1], Rs[2]), mT = std::hypot(T[1], T[2]);
    // Each atan2 takes the cross product and the dot product of two plane vectors, which gives the
    // signed angle between them without normalising either. For (N, M) = (1, 1) against (0, 1)
    // both products are 1 and the angle is pi / 4.
    f[0] = c.wN * std::atan2(mT * Rs[0] - T[0] * m, m * mT + Rs[0] * T[0]);
    f[1] = c.wM * std::atan2(T[1] * Rs[2] - Rs[1] * T[2], T[2] * Rs[2] + Rs[1] * T[1]);
}
void projection_residuals(XSolve_Context &c, const double *x, double *f, bool &ok) {
    form_residuals(c, x, f, ok, false);
}
void angle_residuals(XSolve_Context &c, const double *x, double *f, bool &ok) { form_residuals(c, x, f, ok, true); }

// The bound on the step (dh, dtheta) offered with flag 3: |dh| by the distance of h from the ends
// of [0, 33], |dtheta| by 0.35 rad; the step keeps its direction.
void bound_step(const double *x, double *d) {
    const double h = x[0];
    double e = 1e10;
    if (h <= 3.0) e = h;
    else if (h >= 30.0) e = 33.0 - h;
    const double ae = std::fabs(e);
    // Far from the ends the step in h may reach 2. Closer in it is half the remaining distance,
    // for instance 1.2 at h = 2.4, and within 1 of an end it is 0.5. A negative e from h outside
    // the range does no harm, since the ratio is squared below.
    const double bound = ae < 1.0 ? 0.5 : ae < 4.0 ? e / 2.0 : 2.0;
    const double a = d[0] / bound, b = 2.857142857142857 * d[1];
    // The two limits form an ellipse, and a step outside it is shortened onto its edge. At h = 16
    // the step (4, 0) gives q = 4 and becomes (2, 0).
    const double q = a * a + b * b;
    if (q > 1.0000000000000002) {
        const double r = std::sqrt(q);
        d[0] /= r;
        d[1] /= r;
    }
}

void domain_callback(int32_t *flag, double *x, double *f, double *fjac, int32_t ld, bool angle_form) {
    // With flag 3 the array f carries the proposed step, not residuals, and is changed in place.
    if (*flag == 3) {
        bound_step(x, f);
        return;
    }
    XSolve_Context &c = *XSolve_Active_Context();
    ensure_basis(c);
    auto resid = angle_form ? angle_residuals : projection_residuals;
    if (*flag == 1) {
        bool ok = true;
        resid(c, x, f, ok);
        // The convergence test is skipped after a failed evaluation, because its zero residuals
        // would pass as a solution.
        if (ok) XSolve_Stop_When_Converged(c, 2, x, f, flag);
        return;
    }
    if (angle_form) difference_jacobian(resid, c, x, fjac, ld, 1e-4, false);
    else difference_jacobian(resid, c, x, fjac, ld, 0.001, true);
}

}  // namespace

// Produces the unit vector t along the target and three orthonormal vectors q perpendicular to it.
// A null target or output is taken from the active context, and without one the call returns 0.
// For a target along axis 1 the q vectors are axes 0, 2 and 3.
int XSolve_Complement_Basis(const double *target, XSolve_Basis *out) {
    XSolve_Context *c = XSolve_Active_Context();
    if (!target) {
        if (!c) return 0;
        target = c->target;
    }
    if (!out) {
        if (!c) return 0;
        out = &c->basis;
    }
    double t[4];
    const double len = std::sqrt(target[0] * target[0] + target[1] * target[1] + target[2] * target[2] +
                                 target[3] * target[3]);
    if (len == 0.0) {
        // A zero target has no direction, so axis 0 stands in and the division by len is avoided.
        t[0] = 1.0;
        t[1] = t[2] = t[3] = 0.0;
    } else {
        for (int i = 0; i < 4; ++i) t[i] = target[i] / len;
    }
    // The axis closest to t is dropped (0-based here): 2 first, then 3, 1, 0; on equal values the
    // higher axis wins.
    auto score = [&](int k) { return std::fabs(1.0 - t[k] * t[k]); };
    // The smallest score marks the largest component of t. Leaving that axis out keeps the other
    // three independent after projection; keeping it could leave two of them parallel or one close
    // to zero. The mix of <= and < settles ties.
    int k = 2;
    if (score(3) <= score(k)) k = 3;
    if (score(1) < score(k)) k = 1;
    if (score(0) < score(k)) k = 0;
    double q[3][4];
    int row = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == k) continue;
        // Row i is the unit axis i less its part along t, which places it in the complement.
        for (int j = 0; j < 4; ++j) q[row][j] = (i == j ? 1.0 : 0.0) - t[i] * t[j];
        ++row;
    }
    // Replacement axes for a vector that vanishes (0-based axis numbers).
    const int repl[3] = {k == 0 ? 1 : 0, (k == 0 || k == 1) ? 2 : 1, k == 3 ? 2 : 3};
    // Gram-Schmidt: each row loses its parts along the finished rows before it, then gets unit
    // length. The order of the rows matters, since the direction residuals use just the first two.
    for (int r = 0; r < 3; ++r) {
        for (int p = 0; p < r; ++p) {
            double d = 0.0;
            for (int j = 0; j < 4; ++j) d += q[r][j] * q[p][j];
            for (int j = 0; j < 4; ++j) q[r][j] -= d * q[p][j];
        }
        double n2 = 0.0;
        for (int j = 0; j < 4; ++j) n2 += q[r][j] * q[r][j];
        if (n2 == 0.0) {
            for (int j = 0; j < 4; ++j) q[r][j] = j == repl[r] ? 1.0 : 0.0;
        } else {
            const double nl = std::sqrt(n2);
            for (int j = 0; j < 4; ++j) q[r][j] /= nl;
        }
    }
    for (int i = 0; i < 4; ++i) out->t[i] = t[i];
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 4; ++j) out->q[r][j] = q[r][j];
    out->built = 1;
    return 1;
}

// Needs a context whose basis is already built. R is overwritten: its moments are moved to (yc,
// zc) and its first three components scaled to unit length, so the caller no longer holds the raw
// resultants. The projections also vanish when R points exactly against the target, so the start
// decides which of the two directions the iteration approaches.
int XSolve_Direction_Residuals(const double dom[2], double R[4], double f[2]) {
    XSolve_Context *c = XSolve_Active_Context();
    if (!c || !dom || !R || !f) return 0;
    R[1] -= c->zc * R[0];
    R[2] += c->yc * R[0];
    const double len = std::sqrt(dot3(R, R));
    if (len == 0.0) {
        // Zero resultants have no direction, so a pure axial one is assumed: positive from h = 16
        // upwards, negative below.
        R[0] = dom[1] >= 16.0 ? 1.0 : -1.0;
        R[1] = R[2] = 0.0;
    } else {
        for (int i = 0; i < 3; ++i) R[i] /= len;
    }
    f[0] = dot3(c->basis.q[0], R);
    f[1] = dot3(c->basis.q[1], R);
    return 1;
}

// Guesses h from the ratio of axial force to moment and theta from a 2 by 2 secant stiffness, then
// corrects h if the limit resultants point well away from T.
int XSolve_Domain_Start(XMasque_Model *model, const double T[4], double out[2], double w, double yc, double zc) {
    if (!model || !T || !out) return 0;
    const double Ma = T[1] - zc * T[0], Mb = T[2] + yc * T[0];
    const double M2 = Ma * Ma + Mb * Mb;
    double h = 16.0, theta = 0.0;
    if (!(T[0] == 0.0 && M2 == 0.0)) {
        const double phi = std::atan2(T[0], std::sqrt(M2));
        // Linear in the angle phi between axial force and moment: no axial force gives 16 and pure
        // negative force, phi = -pi / 2, gives 1. The cap of 20 is where the line arrives at phi =
        // 0.4189, so there is no jump.
        h = phi > 0.41887902047863906 ? 20.0 : 16.0 + 9.549296585513721 * phi;
    }
    const double th1 = Mb >= 0.0 ? M_PI : 0.0;
    double p11 = 1.0, p21 = 0.0;
    if (!secant_probe(model, th1, h, w, yc, zc, false, p11, p21)) {
        p11 = 1.0;
        p21 = 0.0;
    }
    const double th2 = Ma < 0.0 ? -M_PI / 2.0 : M_PI / 2.0;
    double p12 = 0.0, p22 = 1.0, det;
    // The second probe gives the other column of the stiffness. If it fails, the column (0, 1) is
    // used and the determinant reduces to p11.
    if (secant_probe(model, th2, h, w, yc, zc, true, p12, p22)) {
        det = p11 * p22 - p21 * p12;
    } else {
        p12 = 0.0;
        p22 = 1.0;
        det = p11;
    }
    if (det == 0.0) {
        if (M2 != 0.0) theta = std::atan2(Mb, Ma) + M_PI / 2.0;
    } else {
        // Cramer's rule for the curvature components that would produce (Ma, Mb). Only their
        // direction is used; if both probes failed, theta is simply the direction of the moment
        // vector.
        const double k1 = (p22 * Ma - p12 * Mb) / det, k2 = (p11 * Mb - p21 * Ma) / det;
        if (k1 != 0.0 || k2 != 0.0) theta = std::atan2(k2, k1);
    }
    double s = similarity(model, T, theta, h, w);
    // Below 0.5 the resultants are more than 60 degrees off the target. Theta is then held and h
    // is tried half a unit to each side within [0, 33], a tie going to the side suggested by the
    // sign of T[0].
    if (s < 0.5) {
        const double d = T[0] > 0.0 ? 0.5 : -0.5;
        const bool in_fwd = h + d >= 0.0 && h + d <= 33.0, in_back = h - d >= 0.0 && h - d <= 33.0;
        double dir = 0.0, first = 0.0;
        if (in_fwd && in_back) {
            const double sf = similarity(model, T, theta, h + d, w), sb = similarity(model, T, theta, h - d, w);
            if (sb > sf) {
                dir = -d;
                first = sb;
            } else {
                dir = d;
                first = sf;
            }
        } else if (in_fwd) {
            dir = d;
            first = similarity(model, T, theta, h + d, w);
        } else if (in_back) {
            dir = -d;
            first = similarity(model, T, theta, h - d, w);
        }
        if (dir != 0.0 && first > s) {
            // Climbs in half units until the similarity stops rising or the range ends.
            // Similarities of 0.2, 0.4, 0.6 and 0.55 from h = 16 on stop it at h = 17. The strict
            // comparison ends the climb on a plateau.
            for (;;) {
                const double next = h + dir;
                if (next < 0.0 || next > 33.0) break;
                const double sn = similarity(model, T, theta, next, w);
                if (!(sn > s)) break;
                h = next;
                s = sn;
            }
        }
    }
    // The result is ordered (theta, h), the reverse of the solver's variables.
    out[0] = theta;
    out[1] = h;
    return 1;
}

void XSolve_Domain_Callback(int32_t *, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag) {
    domain_callback(flag, x, f, fjac, *ld, false);
}

void XSolve_Domain_Angle_Callback(int32_t *, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag) {
    domain_callback(flag, x, f, fjac, *ld, true);
}

// Finds the (h, theta) whose limit resultants point along T, then measures how far they reach
// along it. With XSOLVE_FROM_RECORD the h and theta already in state are the start, so the caller
// must have set them; otherwise XSolve_Domain_Start supplies them.
int XSolve_Domain_Solve(XMasque_Model *model, const double T[4], const XSolve_Settings *settings, double w,
                        const double ref[4], double yc, double zc, XSolve_Domain_State *state, int flags) {
    if (!model || !T || !state) return 0;
    const XSolve_Settings st = XSolve_Effective_Settings(settings);
    if (!(flags & XSOLVE_FROM_RECORD)) {
        double start[2];
        if (XSolve_Domain_Start(model, T, start, w, yc, zc)) {
            state->theta = start[0];
            state->h = start[1];
        }
    }
    XSolve_Context c;
    XSolve_Context_Scope scope(c);
    c.n = 2;
    c.w = w;
    c.model = model;
    c.tol2 = st.tol * st.tol;
    c.yc = yc;
    c.zc = zc;
    c.target[0] = T[0];
    // The target moments are moved to (yc, zc) just as XSolve_Direction_Residuals moves those of
    // the resultants, so that both directions are compared about one point.
    c.target[1] = T[1] - zc * T[0];
    c.target[2] = T[2] + yc * T[0];
    c.target[3] = T[3];
    // Marks the basis as missing so that the first callback builds it for this target.
    c.basis.built = 0;

    g_domain_form = 2;
    Hybrid_Residual fcn = XSolve_Domain_Callback;
    if (g_domain_form != 2) {
        // The angle form: resultants scaled by the reference magnitudes.
        auto inv = [](double v) { return v > 0.0 ? 1.0 / v : 1.0; };
        const double r = ref ? std::hypot(ref[1], ref[2]) : 0.0;
        c.ang_s[0] = inv(ref ? ref[0] : 0.0);
        c.ang_s[1] = c.ang_s[2] = inv(r);
        c.ang_s[3] = inv(ref ? ref[3] : 0.0);
        const double ss = std::fabs(c.ang_s[1] * c.ang_s[2]), den = std::sqrt(c.ang_s[0] * c.ang_s[0] + ss);
        c.wN = c.ang_s[0] / den;
        c.wM = std::sqrt(ss) / den;
        fcn = XSolve_Domain_Angle_Callback;
    }
    double x[2] = {state->h, state->theta}, f[2] = {0, 0};
    int32_t iters = 0;
    const int32_t info = XSolve_Run_Solver(c, fcn, 2, x, f, 0.001 * st.tol, st.maxfev, &iters);
    if (info != -1 && g_domain_form == 2) g_domain_form = 3;
    state->status = info + 1;
    state->norm = std::sqrt(XSolve_Sum_Squares(f, 2));
    state->h = x[0];
    state->theta = XSolve_Angle_0_2pi(x[1]);
    const double dom[2] = {state->theta, state->h};
    // Evaluated afresh because the residuals normalise their own copy of R, while the load factor
    // needs the true size. A failure leaves zeros.
    if (!XSolve_Domain_Resultants(model, dom, w, state->R))
        for (double &r : state->R) r = 0.0;
    state->load_factor = XSolve_Load_Factor(T, state->R, 3);
    state->iterations = iters;
    c.model = nullptr;
    return info == -1 ? 1 : 0;
}

// Solves for the limit state with a target that may be scaled up, and converts the load factor
// back to the caller's T afterwards.
int XSolve_Domain_Limit(XMasque_Model *model, const double T[4], double w, const XSolve_Settings *settings,
                        XSolve_Domain_State *state, int flags) {
    if (!model || !T || !state) return 0;
    double ref[4], yc = 0.0, zc = 0.0;
    XSolve_Reference_Values(model, T, ref, w, &yc, &zc);
    const double nT = std::sqrt(T[0] * T[0] + T[1] * T[1] + T[2] * T[2] + T[3] * T[3]);
    const double nR = std::sqrt(ref[0] * ref[0] + ref[1] * ref[1] + ref[2] * ref[2] + ref[3] * ref[3]);
    double sigma = 1.0;
    // A target shorter than a thousandth of the reference is raised to that length. With nR = 1000
    // and nT = 0.01 sigma is 1 / 0.01 = 100. The cap of 1e6 also covers a zero target without
    // dividing by it.
    if (0.001 * nR > nT) sigma = nT * 1e6 > 0.001 * nR ? 0.001 * nR / nT : 1e6;
    const double Ts[4] = {sigma * T[0], sigma * T[1], sigma * T[2], sigma * T[3]};
    state->status = 1;
    const int ok = XSolve_Domain_Solve(model, Ts, settings, w, ref, yc, zc, state, flags);
    // The solve measured multiples of sigma * T, so the factor for T itself is sigma times larger.
    state->load_factor *= sigma;
    return ok;
}
