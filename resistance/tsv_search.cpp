// The load-increase search of the partial-internal-forces method: the factor by which all forces
// together reach the method's utilisation 1, whose inverse raises the utilisation of the unscaled
// forces; and the method's entry on the engine's current section with the section's plate model.
#include "plastic_methods.h"

#include "brent_zero.h"
#include "dwqb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kTrials = 100;
// The middle of the accepted band from 0.995 to 1. A distance of at most 0.0025 from it is the
// same as lying in the band.
constexpr double kTarget = 0.9975;

// Trials write only to trial; the caller's result is written by rerun and then adjusted by the
// rules. The pointers are borrowed and must outlive the search.
struct Search {
    const double *forces;
    const double *material;
    const Tsv_Geometry *geometry;
    Tsv_Result *result;
    Tsv_Result trial{};
    int last_return = 1;
    // of the last trial
    double lambda = 1, u = 0;
    bool valid = false, complete = false;

    // Runs the method with the forces times lambda.
    void run(double l) {
        double scaled[TSV_FORCE_COUNT];
        for (int i = 0; i < TSV_FORCE_COUNT; ++i) scaled[i] = forces[i] * l;
        last_return = Tsv_Utilisation(scaled, material, geometry, &trial, nullptr);
        lambda = l;
        valid = last_return == 1;
        // Without every stage bit trial.u is not used, and the largest of the partial utilisations
        // stands in. A run that ends at shear with u_tau = 1.3 thus counts as 1.3.
        complete = (trial.flags & TSV_STAGES) == TSV_STAGES;
        u = complete && trial.u >= 0 ? trial.u
                                     : std::max({trial.u_tau, trial.u_ms, trial.u_n, trial.u_my, 0.0});
    }

    // The unscaled forces once more into the caller's result; true when valid.
    bool rerun() {
        // Must come before rule_a or rule_b, because it refills the whole result and would
        // overwrite the utilisation they set.
        last_return = Tsv_Utilisation(forces, material, geometry, result, nullptr);
        return last_return == 1;
    }

    // After an accepted factor.
    void rule_a(double u_pl) {
        // With a final result at or below 1, only a larger value is taken: r.u = 0.7 and factor
        // 1.25 give 0.8. Above 1 the inverse replaces it even when smaller: 1.4 and factor 0.8
        // give 1.25. A result that is not final accepts only values above 1 and becomes final by
        // it.
        Tsv_Result &r = *result;
        if (r.flags & TSV_FINAL) {
            if ((r.u <= 1 && u_pl > r.u) || (r.u > 1 && u_pl > 1)) r.u = u_pl;
        } else if (u_pl > 1) {
            r.u = u_pl;
            r.flags |= TSV_FINAL;
        }
    }

    // After a factor that was not confirmed.
    void rule_b(double u_pl) {
        // Weaker than rule_a: it can only raise a utilisation that is already final.
        if ((result->flags & TSV_FINAL) && u_pl > result->u) result->u = u_pl;
    }

    void accept(double l) {
        if (rerun() && l > 0) rule_a(1 / l);
    }

    // The end of a search that found no accepted factor: the lower end, when there is one,
    // confirmed or not.
    void close_lower(double lo, double u_lo, bool out_of_trials) {
        if (!rerun() || !(lo > 0)) return;
        // The lower end counts as confirmed only if its utilisation lies in the band and the
        // trials were not used up.
        if (!out_of_trials && u_lo >= 0.995 && u_lo <= 1)
            rule_a(1 / lo);
        else
            rule_b(1 / lo);
    }

    void regula_falsi(double lo, double u_lo, double hi, double u_hi) {
        for (int k = 0; k < kTrials; ++k) {
            // Linear interpolation towards utilisation 1: ends 1 and 1.5 with 0.8 and 1.3 give w =
            // 0.4 and the factor 1.2. The clamp keeps the step at least 2 % of the interval away
            // from either end, so the search cannot stall there.
            const double w = std::clamp((1 - u_lo) / (u_hi - u_lo), 0.02, 0.98);
            double l = lo + w * (hi - lo);
            if (!(l > lo && l < hi)) l = (lo + hi) / 2;
            run(l);
            // The utilisation must lie strictly between those of the ends. If it does not, the
            // curve is not rising here and interpolation has lost its basis, so the search closes
            // with the lower end.
            if (!valid || !complete || u <= u_lo || u >= u_hi) return close_lower(lo, u_lo, false);
            if (u <= 1)
                lo = l, u_lo = u;
            else
                hi = l, u_hi = u;
            if (u_lo >= 0.995 && u_lo <= 1) return accept(lo);
        }
        close_lower(lo, u_lo, true);
    }

    // Needs a sign change around kTarget; both callers bring a lower end below 0.995 and an upper
    // one above 1.
    void brent(double lo, double u_lo, double hi, double u_hi) {
        Brent_Zero z;
        z.start(lo, u_lo - kTarget, hi, u_hi - kTarget);
        bool narrow = z.settle(1e-12, 1e-12);
        for (int k = 0; k < kTrials && !narrow; ++k) {
            run(z.next());
            if (!valid || !complete) break;
            z.take(u - kTarget);
            narrow = z.settle(1e-12, 1e-12);
            if (std::fabs(z.fb) <= 0.0025) {
                // Checks the band again, since rounding can put the recovered value just outside
                // it; in that case the other method takes over.
                const double u_b = z.fb + kTarget;
                if (u_b >= 0.995 && u_b <= 1) return accept(z.b);
                break;
            }
        }
        // Starts again from the original bracket, not from the one narrowed above.
        regula_falsi(lo, u_lo, hi, u_hi);
    }

    // From a lower end without an upper bracket.
    void grow(double lo, double u_lo) {
        bool bracket = false;
        double hi = 0;
        for (int k = 0; k < kTrials; ++k) {
            double l;
            // Uses u and lambda of the last trial, so run must have been called before. At factor
            // 1 with u = 0.5 the next factor is 1.1 / 0.5 = 2.2. If u is then 0.6, 1/u is below
            // 2.2 and the factor doubles to 4.4.
            if (bracket)
                l = (lo + hi) / 2;
            else
                l = (u > 0 && 1 / u > lambda) ? 1.1 / u : 2 * lambda;
            run(l);
            if (!valid) return close_lower(lo, u_lo, false);
            if (u > 1) {
                if (complete) {
                    if (u_lo > kTarget) return regula_falsi(lo, u_lo, l, u);
                    return brent(lo, u_lo, l, u);
                }
                // An incomplete trial above 1 gives only partial utilisations, which do not suit
                // interpolation. Its factor serves as an upper bound for halving.
                bracket = true, hi = l;
            } else if (u > u_lo) {
                lo = l, u_lo = u;
                if (u_lo >= 0.995) return accept(lo);
            }
        }
        close_lower(lo, u_lo, true);
    }

    void shrink(double u_0, bool complete_0) {
        const bool bracket = complete_0;
        double hi = 1, u_hi = u_0;
        for (int k = 0; k < kTrials; ++k) {
            // At factor 1 with u = 1.5 the next factor is 0.9 / 1.5 = 0.6. If u is then 1.1, 1/u
            // is above 0.6 and the factor is halved to 0.3.
            const double l = 1 / u < lambda ? 0.9 / u : lambda / 2;
            run(l);
            if (!valid) break;
            if (u <= 1) {
                if (u >= 0.995) return accept(l);
                // An incomplete first run gives no usable upper end, so the search turns round and
                // grows from here.
                if (!bracket) return grow(l, u);
                return brent(l, u, hi, u_hi);
            }
            if (complete && bracket && u < u_hi) hi = l, u_hi = u;
        }
        // Without an acceptable factor the result is that of the unscaled forces, and last_return
        // is theirs as well.
        rerun();
    }
};

}  // namespace

int Tsv_Load_Factor_Search(const double *forces, const double *material, const Tsv_Geometry *geometry,
                           Tsv_Result *result) {
    if (!result) return 0;
    int ok = 0;
    int ret = Tsv_Utilisation(forces, material, geometry, result, &ok);
    if (ret == 1 && forces) {
        Search s{forces, material, geometry, result};
        s.run(1);
        const double u_0 = s.u;
        // No search is made when the first run failed, the load is almost nil or the utilisation
        // is already in the band. At 0.005 the factor would be about 200 if utilisation grew in
        // proportion.
        if (s.valid && ok == 1 && u_0 > 0.005 && !(u_0 >= 0.995 && u_0 <= 1)) {
            if (u_0 > 1)
                s.shrink(u_0, s.complete);
            else
                s.grow(1, u_0);
            // Every way out of the search ends in rerun, so this is the return value for the
            // unscaled forces.
            ret = s.last_return;
        }
    }
    if (result->u > 990000) std::fputs("tsv: result->U > 0.99e6\n", stdout);
    return ret;
}

// Unpacks the model in the order written by store and adds the angle and the reference points of
// the engine's current section. Model and current section must therefore belong together. Missing
// inputs give a fresh result and 0.
int Tsv_Check(const double *forces, const double *material, const Tsv_Plate_Model *model, Tsv_Result *result) {
    if (!result) return 0;
    if (!forces || !material || !model) {
        Tsv_Fresh_Result(result);
        return 0;
    }
    const double *r = DWQB_State_Data.result;
    const float *v = model->v;
    Tsv_Geometry g{};
    g.option = static_cast<int32_t>((model->kind_word >> 4) & 0xFFFFF);
    g.kind = static_cast<int32_t>(model->kind_word & 0xF);
    g.alpha = r[13], g.y_s = r[1], g.z_s = r[2], g.y_m = r[22], g.z_m = r[23];
    g.y_0 = v[0], g.z_0 = v[1], g.y_o = v[2], g.z_o = v[3], g.y_w = v[4], g.z_w = v[5];
    g.y_u = v[6], g.z_u = v[7], g.b_o = v[8], g.t_o = v[9], g.h_w = v[10], g.t_w = v[11];
    g.b_u = v[12], g.t_u = v[13];
    return Tsv_Load_Factor_Search(forces, material, &g, result);
}
