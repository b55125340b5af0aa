// The limit-load search: by which factor the internal forces can be raised before the model
// reaches its limit strains. A direct limit solve, then the solve over the domain parameter, then
// a bracketing search on the load factor with equilibrium solves.
#include <cmath>

#include "strain_solve_context.h"

namespace {

double norm4(const double *v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]); }

// One end of the load-factor interval with its equilibrium state. The -1 defaults mean empty:
// filled() needs both the factor and the utilisation to be non-negative.
struct Bracket {
    double lambda = -1.0, u = -1.0;
    XSolve_Strain_State state = {0, 0, 0, 0};
    double norm = 0.0;
    int32_t iterations = 0;
    bool filled() const { return lambda >= 0.0 && u >= 0.0; }
};

}  // namespace

// Gives each force component a reference size, at least its own magnitude in T and raised by the
// resultants of probe states. It also finds the point (yc, zc) about which the uniform state has
// no moment. A null input returns 0 with the outputs untouched.
int XSolve_Reference_Values(XMasque_Model *model, const double T[4], double ref[4], double w, double *yc,
                            double *zc) {
    if (!model || !T || !ref) return 0;
    ref[0] = std::fabs(T[0]);
    ref[3] = std::fabs(T[3]);
    double y = 0.0, z = 0.0, R[4];
    const double uniform[2] = {0.0, T[0] > 0.0 ? 33.0 : 0.0};
    if (XSolve_Domain_Resultants(model, uniform, w, R)) {
        // Divides only when the normal force is not negligible beside the moments; otherwise the
        // point stays at the origin. For R = (200, 20, -10), y = 0.05 and z = 0.1, and both moved
        // moments become 0.
        if (std::fabs(R[0]) > 1e-6 * std::sqrt(R[1] * R[1] + R[2] * R[2])) {
            y = -R[2] / R[0];
            z = R[1] / R[0];
        }
        ref[0] = std::max(ref[0], std::fabs(R[0]));
        ref[3] = std::max(ref[3], std::fabs(R[3]));
    }
    if (XSolve_Variable_Count(model) == 4) {
        // Initial-strain state opposite in sign to T[3], divided by its utilisation to bring it
        // towards the limit strains; its resultant then serves as the reference for the fourth
        // component.
        XSolve_Strain_State s = {0.0, 0.0, 0.0, T[3] < 0.0 ? 10.0 : -10.0};
        double u;
        if (XSolve_Utilisation_Of(model, s, u) && u > 0.0) s.x /= u;
        if (XSolve_Resultants(model, &s, w, R)) ref[3] = std::max(ref[3], std::fabs(R[3]));
    }
    // The moments are taken about the point found above, so y and z must be final here. Their
    // signs then choose which of two opposite angles each probe uses.
    const double Ma = T[1] - z * T[0], Mb = T[2] + y * T[0];
    ref[1] = std::fabs(Ma);
    ref[2] = std::fabs(Mb);
    const double probe1[2] = {Ma < 0.0 ? -M_PI / 2.0 : M_PI / 2.0, 12.0};
    if (XSolve_Domain_Resultants(model, probe1, w, R)) ref[1] = std::max(ref[1], std::fabs(R[1] - z * R[0]));
    const double probe2[2] = {Mb >= 0.0 ? M_PI : 0.0, 12.0};
    if (XSolve_Domain_Resultants(model, probe2, w, R)) ref[2] = std::max(ref[2], std::fabs(R[2] + y * R[0]));
    if (yc) *yc = y;
    if (zc) *zc = z;
    return 1;
}

// Tries the direct limit solve, then the domain solve, then bracketing, and returns at the first
// acceptable result. The stages work on the raised target T, so each returned load factor is
// multiplied by sigma to refer to T_in again.
int XSolve_Limit_Load(XMasque_Model *model, const double T_in[4], double w, const XSolve_Settings *settings,
                      XSolve_Limit_State *state, int flags, double f) {
    if (!model || !T_in || !state) return 0;
    state->load_factor = -1.0;
    double T[4] = {T_in[0], T_in[1], T_in[2], T_in[3]};
    double ref[4], yc = 0.0, zc = 0.0;
    XSolve_Reference_Values(model, T, ref, w, &yc, &zc);

    // Tiny targets are raised to about a thousandth of the section's resistance.
    const double nT = norm4(T), nR = norm4(ref);
    double sigma = 1.0;
    // With nR = 1000 and nT = 0.01 the target is raised by 100 to a norm of 1. The comparison
    // before the division caps sigma at 1e6 and also keeps a zero target from being a divisor.
    if (0.001 * nR > nT) sigma = nT * 1e6 > 0.001 * nR ? 0.001 * nR / nT : 1e6;
    for (double &t : T) t *= sigma;

    // Stage 1: the direct limit solve.
    const int stage1 = XSolve_Limit_In_Direction(model, T, settings, w, ref, yc, zc, state, flags, f);
    int32_t total = state->iterations;
    double lambda = 1.0, threshold = 0.1;
    bool to_domain = !(flags & (XSOLVE_FIRST_ONLY | XSOLVE_SKIP_DOMAIN));
    if (stage1) {
        // A converged solve with a negative factor has resultants opposite to the target, so it
        // does not count as the answer unless only the first stage is allowed.
        if (state->load_factor >= 0.0 || (flags & XSOLVE_FIRST_ONLY)) {
            state->load_factor *= sigma;
            return 1;
        }
    } else {
        if (state->load_factor > 0.0 && state->norm < 0.1) {
            // An unfinished solve with a small residual still hints at the size: factor 4 with
            // norm 0.05 starts the search at 2. The domain solve may then replace this hint only
            // with a norm below 0.05.
            lambda = 0.5 * state->load_factor;
            threshold = state->norm;
        }
        if (flags & XSOLVE_FIRST_ONLY) {
            state->load_factor *= sigma;
            return 0;
        }
    }
    // Kept as the factor to report if the bracketing never finds a lower end.
    double last_direct_factor = state->load_factor;

    // Stage 2: the solve over the domain parameter.
    if (to_domain) {
        XSolve_Domain_State dom = {};
        dom.status = 1;
        const int ok = XSolve_Domain_Solve(model, T, settings, w, ref, yc, zc, &dom, 0);
        total += dom.iterations;
        if (!ok) {
            if (dom.load_factor > 0.0 && dom.norm < threshold) lambda = 0.5 * dom.load_factor;
        } else if (dom.load_factor >= 0.0) {
            XSolve_Strain_State S;
            const double req[2] = {dom.theta, dom.h};
            double u;
            if (XSolve_Domain_Strain_State(model, req, &S) && XSolve_Utilisation_Of(model, S, u) &&
                std::fabs(u - 1.0) <= 0.001) {
                state->state = S;
                for (int i = 0; i < 4; ++i) state->R[i] = dom.R[i];
                state->norm = dom.norm;
                state->status = dom.status;
                state->iterations = total;
                state->load_factor = sigma * dom.load_factor;
                state->utilisation = u;
                return 1;
            }
        }
    }

    // Stage 3: bracketing on the load factor with equilibrium solves.
    Bracket lo, hi;
    bool have_trial = false, near = false;
    XSolve_Trial_State trial = {};
    // Each pass solves equilibrium for lambda·T and files the state by its utilisation as the
    // lower or upper end. The cap of 100 passes bounds the search, since failed solves use up
    // passes too.
    for (int pass = 0; pass < 100; ++pass) {
        const double Tl[4] = {lambda * T[0], lambda * T[1], lambda * T[2], lambda * T[3]};
        int start = 0;
        if (have_trial) {
            if (lo.filled() && hi.filled()) {
                // Starts the solve near its expected answer: between two ends by interpolation,
                // halfway for factors 2 and 4 with lambda 3. With one end known, that state is
                // scaled by the ratio of the factors.
                const double t = (lambda - lo.lambda) / (hi.lambda - lo.lambda);
                trial.state = XSolve_Interpolate_States(lo.state, hi.state, t);
                start = XSOLVE_FROM_RECORD;
            } else if (lo.filled() && lo.lambda > 0.0) {
                trial.state = XSolve_Scaled_State(lo.state, lambda / lo.lambda);
                start = XSOLVE_FROM_RECORD;
            } else if (hi.filled() && hi.lambda > 0.0) {
                trial.state = XSolve_Scaled_State(hi.state, lambda / hi.lambda);
                start = XSOLVE_FROM_RECORD;
            }
        }
        const int ok = XSolve_Equilibrium_Solve(model, Tl, settings, w, &trial, start);
        total += trial.iterations;
        if (!ok) {
            // After a failed solve the factor backs off, to a quarter or three quarters of the way
            // towards the lower end: 4 becomes 1, or 2.5 when the lower end is at 2. The ends stay
            // unchanged.
            lambda = lo.filled() ? 0.25 * lambda + 0.75 * lo.lambda : 0.25 * lambda;
            continue;
        }
        double u;
        if (XSolve_Utilisation_Of(model, trial.state, u)) {
            // Once a utilisation has come within 3f of the target, for f = 1 at most 4, near stays
            // set and each later successful pass retries the direct solve.
            if (!near && std::fabs(f - u) <= 3.0 * f) near = true;
            // A utilisation equal to f belongs to the lower end, so that end never exceeds the
            // wanted utilisation and can be returned as a result.
            Bracket &b = u <= f ? lo : hi;
            b.lambda = lambda;
            b.u = u;
            b.state = trial.state;
            b.norm = trial.norm;
            b.iterations = trial.iterations;
            have_trial = true;
        }
        if (near) {
            // The equilibrium state becomes the start of the direct solve, which overwrites
            // *state. If it fails, the search goes on from trial, lo and hi, which it does not
            // touch.
            state->state = trial.state;
            const int direct = XSolve_Limit_In_Direction(model, T, settings, w, ref, yc, zc, state,
                                                         flags | XSOLVE_FROM_RECORD, f);
            total += state->iterations;
            last_direct_factor = state->load_factor;
            if (direct && state->load_factor >= 0.0) {
                state->iterations = total;
                state->load_factor *= sigma;
                return 1;
            }
        }
        if (!hi.filled()) {
            if (!lo.filled()) {
                lambda *= 2.0;
            } else {
                // A lower state without strain gives no estimate.
                const double l2 = lo.u > 0.0 ? lo.lambda * f / lo.u : 0.0;
                // Extrapolates in proportion to utilisation: factor 2 at u = 0.5 suggests 4 for f
                // = 1. A step of at least 1.25 keeps the factor growing when the estimate is no
                // larger.
                lambda = l2 > lambda ? l2 : 1.25 * lambda;
            }
        } else if (!lo.filled()) {
            // The same proportion downwards; hi.u is above f here. Factor 4 at u = 2 suggests 2
            // for f = 1, and without a smaller estimate the factor drops by a quarter.
            const double l2 = hi.lambda * f / hi.u;
            lambda = l2 < lambda ? l2 : 0.75 * lambda;
        } else {
            // Ends when the interval is narrower than 1% of the lower factor or the lower
            // utilisation is within 1% of f.
            if (hi.lambda - lo.lambda < 0.01 * lo.lambda || f - lo.u < 0.01 * f) break;
            // Secant step between the ends; lo.u <= f < hi.u keeps the divisor positive. Ends (2,
            // 0.8) and (3, 1.3) with f = 1 give t = 0.4 and lambda = 2.4.
            const double t = (f - lo.u) / (hi.u - lo.u);
            lambda = t * hi.lambda + (1.0 - t) * lo.lambda;
        }
    }

    state->iterations = total;
    if (!lo.filled()) {
        state->load_factor = last_direct_factor * sigma;
        return 0;
    }
    // Direct retries may have left another state in *state, so the lower end is put back and its
    // resultants are computed afresh.
    state->state = lo.state;
    XSolve_Resultants(model, &lo.state, w, state->R);
    double num = 0.0, den = 0.0;
    for (int i = 0; i < 4; ++i) {
        num += T[i] * state->R[i];
        den += T[i] * T[i];
    }
    // Least-squares factor of the resultants on the target, T·R / T·T; a zero target gives 0.
    state->load_factor = (den == 0.0 ? 0.0 : num / den) * sigma;
    state->status = 0;
    state->norm = lo.norm;
    state->utilisation = lo.u;
    return 1;
}

int XSolve_Find_Strain_State(XMasque_Model *model, const double T[4], double w, const XSolve_Settings *settings,
                             XSolve_Limit_State *state, int flags) {
    return XSolve_Limit_Load(model, T, w, settings, state, flags, 1.0);
}
