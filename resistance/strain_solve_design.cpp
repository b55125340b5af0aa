// Design work on general sections: the equilibrium solve restarted from the limit state, the
// global safety factor by the largest strain of the class-2 groups, and the group weight at which
// the section just carries the forces times that factor.
#include <algorithm>
#include <cmath>

#include "strain_solve_context.h"

namespace {

// Falls in a straight line from 2.1 at v = 0 to 1.75 at v = 3 and stays flat beyond: v = 1.5 gives
// 2.1 - 0.175 = 1.925. The two branches meet at 3, so the factor has no jump there, and a negative
// v is held at 2.1.
double safety_rule(double v) {
    if (v > 3.000000000000001) return 1.75;
    const double d = 0.11666666666666665 * v;
    return d < 0.0 ? 2.1 : 2.1 - d;
}

// The fixed factor when positive, else the rule on the strain state.
double gamma_of(XMasque_Model *model, const XSolve_Strain_State &s, double fixed) {
    double g = fixed;
    XSolve_Safety_Factor(model, &s, fixed, &g, nullptr);
    return g;
}

// Clamping ln p before the exponential keeps the weight positive and inside the bounds whatever x3
// the solver tries. Beyond a bound the weight no longer changes with x3.
double clamp_log(const XSolve_Context &c, double x3) { return std::exp(std::min(std::max(x3, c.ln_lo), c.ln_hi)); }

// A utilisation that cannot be computed counts as 1, which makes the design residual 1 - u zero at
// that point.
double utilisation_or_one(XMasque_Model *model, const XSolve_Strain_State &s) {
    double u;
    return XSolve_Utilisation_Of(model, s, u) ? u : 1.0;
}

// The scaled resultants about the reference point (first three components).
void scaled_resultants(const XSolve_Context &c, const XSolve_Strain_State &s, double p, double out[3]) {
    double R[4];
    XSolve_Resultants(c.model, &s, p, R);
    out[0] = c.s[0] * R[0];
    // Moves the moments to (yc, zc) with the same shift that XSolve_Scaled_Target applies to the
    // target; otherwise the two sides of the force residuals would refer to different points.
    out[1] = c.s[1] * (R[1] - c.zc * R[0]);
    out[2] = c.s[2] * (R[2] + c.yc * R[0]);
}

// One end of the weight bracket: the limit state st at weight p, and e, the load factor over the
// safety factor, minus 1. A positive e means the section carries more than required; a load factor
// of 2.4 against a factor of 2.0 gives e = 0.2.
struct End {
    XSolve_Limit_State st = {};
    double p = 0.0, e = 0.0;
};

// The direct design solve in (x0, x1, x2, ln p) from a start state at weight p.
int direct_design(XMasque_Model *model, const double T[4], const XSolve_Settings *settings, double lo, double hi,
                  double fixed, const XSolve_Strain_State &start, double p, XSolve_Limit_State &out, double &weight) {
    const XSolve_Settings st = XSolve_Effective_Settings(settings);
    XSolve_Context c;
    // The callback reaches c through the active context, and XSolve_Scaled_Target below stores its
    // scales the same way, so the scope must be open and c.model set before that call.
    XSolve_Context_Scope scope(c);
    c.model = model;
    c.n = 4;
    c.w = 1.0;
    c.tol2 = st.tol * st.tol;
    c.gamma = fixed;
    c.lo = lo;
    c.hi = hi;
    // The floor of 1e-10 keeps the logarithm finite when a bound is zero.
    c.ln_lo = std::log(std::max(lo, 1e-10));
    c.ln_hi = std::log(std::max(hi, 1e-10));
    XSolve_Scaled_Target(c, T);
    double x[4], f[4] = {0, 0, 0, 0};
    XSolve_Variables_From_State(start, x);
    x[3] = std::log(std::max(p, 1e-10));
    int32_t iters = 0;
    const int32_t info = XSolve_Run_Solver(c, XSolve_Design_Residuals, 4, x, f, 0.001 * st.tol, st.maxfev, &iters);
    weight = clamp_log(c, x[3]);
    out.state = XSolve_State_From_Variables(x, 3);
    XSolve_Resultants(model, &out.state, weight, out.R);
    double num = 0.0, den = 0.0;
    for (int i = 0; i < 3; ++i) {
        num += T[i] * out.R[i];
        den += T[i] * T[i];
    }
    // Least-squares factor that brings T closest to R. At a solution R is the safety factor times
    // T, so this gives that factor back: T = (100, 0, 0) and R = (190, 0, 0) give 19000 / 10000 =
    // 1.9.
    out.load_factor = den == 0.0 ? 0.0 : num / den;
    out.norm = std::sqrt(XSolve_Sum_Squares(f, 4));
    out.iterations = iters;
    out.status = info + 1;
    c.model = nullptr;
    return info == -1 ? 1 : 0;
}

}  // namespace

// Tries the ordinary solve first. If it fails and bit 0x2 does not forbid restarts, the limit
// state along T supplies a strain shape that is scaled down and offered as a new start. Status 1
// is stored up front so that an early return reads as a failure.
int XSolve_Solve_With_Restarts(XMasque_Model *model, const double T[4], double w, const XSolve_Settings *settings,
                               XSolve_Trial_State *trial, int flags) {
    if (!trial) return 0;
    trial->status = 1;
    if (!model || !T) return 0;
    if (XSolve_Equilibrium_Solve(model, T, settings, w, trial, flags)) return 1;
    if (flags & 0x2) return 0;
    XSolve_Limit_State ls = {};
    const int found = XSolve_Limit_Load(model, T, w, settings, &ls, 0, 1.0);
    int32_t sum = ls.iterations;
    if (!found || ls.load_factor == 0.0) {
        trial->iterations = sum;
        return found;
    }
    int ok = 0;
    for (double q : {8.0, 4.0, 2.0, 1.0}) {
        // The limit state belongs to load_factor times T, so dividing by load_factor brings it
        // near the level of T, and q lowers it further. With a load factor of 2 the restarts use
        // 1/16, 1/8, 1/4 and 1/2 of the limit strains.
        const double g = 1.0 / (ls.load_factor * q);
        trial->state = XSolve_Scaled_State(ls.state, g);
        XSolve_Set_Prestrain_Scale(g);
        ok = XSolve_Equilibrium_Solve(model, T, settings, w, trial, XSOLVE_FROM_RECORD);
        // Reset before the result is tested, because the break on success would otherwise leave
        // the reduced scale in force for later solves.
        XSolve_Set_Prestrain_Scale(1.0);
        sum += trial->iterations;
        if (ok) break;
    }
    trial->iterations = sum;
    return ok;
}

// A positive fixed value overrides the strain rule, and the strains are then evaluated only if the
// caller passes a record. Without a model or state the fixed value is handed through and 0
// returned.
int XSolve_Safety_Factor(XMasque_Model *model, const XSolve_Strain_State *state, double fixed, double *factor,
                         XSolve_Strain_Extremes_Record *rec) {
    if (!model || !state) {
        if (factor) *factor = fixed;
        return 0;
    }
    if (fixed > 0.0) {
        if (factor) *factor = fixed;
        return rec ? XSolve_Strain_Extremes_Checked(model, state, rec) : 1;
    }
    XSolve_Strain_Extremes_Record local;
    // The rule needs c2_high even when the caller wants no record.
    if (!rec) rec = &local;
    const int ok = XSolve_Strain_Extremes_Checked(model, state, rec);
    if (factor) *factor = safety_rule(rec->c2_high);
    return ok;
}

// Four equations in (x0, x1, x2, ln p): three scaled resultants equal to the safety factor times
// the target, and a utilisation of 1. Flag 1 asks for residuals, flag 3 offers a step, which is
// left as it is, and other values ask for the Jacobian, stored by columns.
void XSolve_Design_Residuals(int32_t *, double *x, double *f, double *fjac, int32_t *ld, int32_t *flag) {
    if (*flag == 3) return;
    XSolve_Context &c = *XSolve_Active_Context();
    const double p = clamp_log(c, x[3]);
    const XSolve_Strain_State s = XSolve_State_From_Variables(x, 3);
    const double g = gamma_of(c.model, s, c.gamma);
    if (*flag == 1) {
        XSolve_Count_Residual();
        const double u = utilisation_or_one(c.model, s);
        double Rs[3];
        scaled_resultants(c, s, p, Rs);
        for (int k = 0; k < 3; ++k) f[k] = Rs[k] - g * c.target[k];
        f[3] = 1.0 - u;
        XSolve_Stop_When_Converged(c, 4, x, f, flag);
        return;
    }
    XSolve_Count_Jacobian();
    const int32_t n = *ld;
    XSolve_Result res;
    const bool ok = XSolve_Integrate(c.model, &s, p, &res) != 0;
    for (int i = 0; i < 3; ++i) {
        double *col = fjac + i * n;
        const double sg = i == 0 ? -1.0 : 1.0;
        double dR[4];
        XSolve_Moved_Derivatives(res, i, c.yc, c.zc, dR);
        for (int k = 0; k < 3; ++k) col[k] = ok ? sg * c.s[k] * dR[k] : 0.0;
        double xa[4] = {x[0], x[1], x[2], 0.0}, xb[4] = {x[0], x[1], x[2], 0.0};
        xa[i] -= 0.001;
        xb[i] += 0.001;
        // Central difference of the residual 1 - u, hence lower minus upper point, with 500 = 1 /
        // 0.002. Utilisations of 0.90 and 0.92 give -0.02 * 500 = -10.
        col[3] = (utilisation_or_one(c.model, XSolve_State_From_Variables(xa, 3)) -
                  utilisation_or_one(c.model, XSolve_State_From_Variables(xb, 3))) *
                 500.0;
    }
    double *col = fjac + 3 * n;
    double Ra[3], Rb[3];
    scaled_resultants(c, s, 1.1 * p, Ra);
    scaled_resultants(c, s, p, Rb);
    const double pc = std::min(std::max(p, c.lo), c.hi);
    for (int k = 0; k < 3; ++k) col[k] = (pc * p) != 0.0 ? (Ra[k] - Rb[k]) * 10.0 / (pc * p) : 0.0;
    // The utilisation is computed from the strain state alone, so it does not vary with the
    // weight.
    col[3] = 0.0;
}

// Brackets the weight between zero and the upper bound and narrows it by regula falsi on e, trying
// the direct four-variable solve on the way. Code 0 means a weight was found, 1 that the lower
// bound governs, 2 that even the upper bound is too weak, and 4096 a failed search. The return
// value reflects just the status of the stored limit state, so callers need the code too.
int XSolve_Design_Group_Weight(XMasque_Model *model, const double T[4], const double bounds[4],
                               const XSolve_Settings *settings, XSolve_Design_State *ds) {
    if (ds) ds->limit.status = 1;
    if (!ds || !T || !bounds || !model) return 0;
    const double lo = std::max(bounds[0], 0.0), hi = std::max(bounds[1], lo), fixed = bounds[3];
    auto finish = [&](const XSolve_Limit_State &st, double weight, int32_t code, int32_t total) {
        ds->limit = st;
        ds->limit.iterations = total;
        ds->weight = weight;
        ds->code = code;
        return ds->limit.status == 0 ? 1 : 0;
    };

    End A;
    A.p = hi;
    if (!XSolve_Limit_Load(model, T, hi, settings, &A.st, 0, 1.0)) return finish(A.st, hi, 4096, A.st.iterations);
    int32_t total = A.st.iterations;
    const double q = A.st.load_factor / gamma_of(model, A.st.state, fixed);
    if (q < 0.999) return finish(A.st, hi, 2, total);
    if (q <= 1.001) return finish(A.st, hi, 0, total);
    A.e = q - 1.0;
    End B;
    // No solve is made at zero weight: the section is taken to carry nothing there, which is e =
    // -1 with a zero strain state.
    B.p = 0.0;
    B.e = -1.0;
    double window = 3.0, last_direct = -1.0;
    // Regula falsi shrinks the bracket on every pass; a search that does not settle within the
    // limit is a failure rather than an endless loop.
    for (int pass = 0;; ++pass) {
        if (pass == 200) return finish(A.st, A.p, 4096, total);
        // The tolerance is relative for large weights and absolute near zero: pl = 99 gives 0.1,
        // pl = 0 gives 0.001. Once the bracket is that narrow the heavier end is returned.
        const double pl = std::min(A.p, B.p), ph = std::max(A.p, B.p), tol_p = (pl + 1.0) * 0.001;
        const End &upper = A.p >= B.p ? A : B;
        if (ph - pl <= tol_p) return finish(upper.st, ph, 0, total);
        if (ph <= lo + tol_p) {
            // The lower bound governs.
            if (ph < lo - tol_p) {
                // The bracket lies clearly below the lower bound, so its limit state does not fit
                // the weight to be reported. It is solved again at lo, first from the heavier
                // end's strains and then from a fresh start.
                XSolve_Limit_State L = upper.st;
                int ok = XSolve_Limit_Load(model, T, lo, settings, &L, XSOLVE_FROM_RECORD, 1.0);
                total += L.iterations;
                if (!ok) {
                    L = {};
                    ok = XSolve_Limit_Load(model, T, lo, settings, &L, 0, 1.0);
                    total += L.iterations;
                }
                if (ok) return finish(L, lo, 1, total);
            }
            return finish(upper.st, ph, 1, total);
        }
        // Zero of the straight line through both ends. A at 100 with e = 0.25 and B at 0 with e =
        // -1 give t = 0.2 and p = 80; the start strains are mixed with the same t.
        const double t = A.e / (A.e - B.e);
        const double p = t * B.p + (1.0 - t) * A.p;
        XSolve_Strain_State start = XSolve_Interpolate_States(A.st.state, B.st.state, t);
        start.x = 0.0;
        // A failed direct solve leaves the bracket untouched and halves the window, so the next
        // attempt needs A.e closer to the e stored at the last sign change. The initial values
        // allow a first attempt while A.e is below 2.
        if (std::fabs(A.e - last_direct) < window) {
            XSolve_Limit_State D = {};
            double weight = p;
            direct_design(model, T, settings, lo, hi, fixed, start, p, D, weight);
            total += D.iterations;
            if (D.status == 0) return finish(D, weight, 0, total);
            window *= 0.5;
        }
        End N;
        N.p = p;
        N.st.state = start;
        int ok = XSolve_Limit_Load(model, T, p, settings, &N.st, XSOLVE_FROM_RECORD, 1.0);
        total += N.st.iterations;
        if (!ok) {
            N.st = {};
            ok = XSolve_Limit_Load(model, T, p, settings, &N.st, 0, 1.0);
            total += N.st.iterations;
        }
        if (!ok) return finish(N.st, p, 4096, total);
        N.e = N.st.load_factor / gamma_of(model, N.st.state, fixed) - 1.0;
        if (std::fabs(N.e) <= 0.001) return finish(N.st, p, 0, total);
        // On a sign change the old A becomes the opposite end, so the root stays enclosed.
        if ((N.e > 0.0) != (A.e > 0.0)) {
            B = A;
            last_direct = A.e;
        } else {
            // N falls on the same side as A, so B stays and its e is shrunk to pull the next
            // weight towards B; otherwise that end could stay fixed for many passes. A.e = 0.2 and
            // N.e = 0.05 turn B.e = -1 into -0.75. From here on B.e is a weighting, not the
            // measured value.
            const double r = N.e / A.e;
            B.e *= r >= 1.0 ? 0.5 : 1.0 - r;
        }
        A = N;
    }
}
