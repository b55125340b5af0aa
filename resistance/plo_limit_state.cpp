// The plastic limit state of a thin-walled section by strain iteration: the engine's general model
// with every line's yield strength reduced for its shear, the limit-load search for the normal
// stresses, and the outer iteration on the factor that couples the two.
#include "plastic_methods.h"

#include "brent_zero.h"
#include "dwqb_plastic_lines.h"
#include "profil.h"
#include "section_general_model.h"
#include "strain_solve_context.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Finds the load factor at which a thin-walled section reaches its plastic limit under normal and
// shear stress together. Plo_Limit_State moves the forces to the principal axes and the origin,
// gets the shear utilisation of the lines, and seeks the lambda that equals the normal-stress load
// factor of the section weakened by lambda times that shear. Each trial goes through Run::at to
// Plo_Strain_Iteration, which sets the line laws anew before it searches. Model laws, solver mode
// and factors are shared state, so runs must not overlap; mode, reference and factors are put back
// on return.
constexpr double kTorsionFactor = 4.1666666666666667e-7;  // 1 / 2 400 000
constexpr int kAdvanceSteps = 30;
constexpr int kBrentSteps = 30;

int strain_iterations = 0;  // calls of the strain iteration in this run

const double *engine() { return DWQB_State_Data.result; }

// The part list of the engine's plastic line records (the same fields, sub-records as sub-parts).
struct Part_List {
    std::vector<XsCheck_Part> top;
    std::vector<std::vector<XsCheck_Part>> sub_parts;
    std::vector<XsCheck_Sub_Parts> subs;
    XsCheck_Part_List list{};

    static void fill(const DWQB_Plastic_Line &l, XsCheck_Part &p) {
        p = XsCheck_Part{};
        p.id = l.id;
        p.unused = l.kind;
        // The order of these nineteen values is the layout of XsCheck_Part::v, which is addressed
        // by position. A field moved here would silently feed another quantity into the part
        // forces.
        const double v[19] = {l.y,          l.z,          l.direction,  l.share_vy_y, l.share_vz_y,
                              l.share_vy_z, l.share_vz_z, l.torsion_y,  l.torsion_z,  l.torsion_constant_share,
                              l.cell_flow_y, l.cell_flow_z, l.area,     l.inv_area_1, l.inv_area_2,
                              l.open_torsion, l.warping,  l.mean_thickness, l.length};
        std::copy(v, v + 19, p.v);
    }

    // The list holds raw pointers into the vectors, so they are sized once before any address is
    // taken. The object must outlive each use of the list and must not be copied, as a copy would
    // still point into the original.
    explicit Part_List(const DWQB_Plastic_Lines &pl) {
        const int n = std::max(pl.count, 0);
        top.resize(n);
        sub_parts.resize(n);
        subs.resize(n);
        for (int i = 0; i < n; ++i) {
            fill(pl.records[i], top[i]);
            // A line without sub-records keeps the null sub pointer that fill() gave it.
            if (const DWQB_Plastic_Subs *s = pl.records[i].subs; s && s->count > 0) {
                sub_parts[i].resize(s->count);
                for (int k = 0; k < s->count; ++k) fill(s->records[k], sub_parts[i][k]);
                subs[i] = XsCheck_Sub_Parts{sub_parts[i].data(), s->count};
                top[i].sub = &subs[i];
            }
        }
        list = XsCheck_Part_List{top.data(), n, pl.cell_count, pl.y_ref, pl.z_ref};
    }
};

// A state of the outer iteration: the limit state at a shear factor and the flags of its run.
struct Trial {
    XSolve_Limit_State state{};
    uint32_t flags = 0;
};

// Everything one run changes of the program-wide settings, put back at the end.
struct Saved_Settings {
    XMasque_Model *model;
    int32_t mode;
    XMasque_Reference_Setting reference{};
    bool have_reference = false;
    double factors[4] = {1, 1, 1, 1};
    bool factors_changed = false;

    // Build this before the first change of mode, reference or factors, since the constructor
    // records what the destructor puts back. The factors are written back only when
    // factors_changed is set, so whoever changes them must set it.
    explicit Saved_Settings(XMasque_Model *m) : model(m), mode(XSolve_Get_Mode()) {
        have_reference = XMasque_Get_Reference(m, &reference) != 0;
        XSolve_Get_Factors(factors);
    }
    ~Saved_Settings() {
        XSolve_Set_Mode(mode);
        if (have_reference) XMasque_Set_Reference(model, &reference);
        if (factors_changed) XSolve_Set_Factors(factors);
    }
};

// Switches the warping planes in or out for the model's integration.
void admit_warping(XMasque_Model *model, bool on) {
    XMasque_Reference_Setting ref;
    if (XMasque_Get_Reference(model, &ref)) {
        ref.option = on ? (ref.option | 0x2000) : (ref.option & ~0x2000);
        XMasque_Set_Reference(model, &ref);
    }
    const int32_t mode = XSolve_Get_Mode();
    XSolve_Set_Mode(on ? (mode | XSOLVE_MODE_PLANES) : (mode & ~XSOLVE_MODE_PLANES));
}

struct Run {
    const double *forces;  // the forces about the section's origin, in its principal axes
    const double *material;
    XSolve_Settings settings{1e-4, 100};
    int warping = 0;
    int search_flags = 0;
    double target = 0;
    const DWQB_Part_Forces_Result *parts = nullptr;

    // With a start state, the strains are copied into the trial and XSOLVE_FROM_RECORD tells the
    // search to begin there. The trial is overwritten either way, so it must not be the one that
    // has to be kept as a bracket end.
    bool at(double lambda, Trial &t, const XSolve_Strain_State *start) {
        int flags = search_flags;
        if (start) {
            t.state.state = *start;
            flags |= XSOLVE_FROM_RECORD;
        }
        return Plo_Strain_Iteration(forces, material, &settings, lambda, warping, parts, target, &t.state, flags,
                                    &t.flags) != 0;
    }
    // From a start state, and once more without when that fails.
    bool at_from(double lambda, Trial &t, const XSolve_Strain_State &start) {
        return at(lambda, t, &start) || at(lambda, t, nullptr);
    }
};

// The factor lambda = lambda_N(lambda) at which the shear-reduced section reaches its limit under
// the normal stresses. Returns false when a run fails; *accepted and *state are the result.
bool solve_factor(Run &run, const Trial &s0, double u_max, double &tol, double s, double *accepted, Trial *state) {
    const double lambda_n0 = s0.state.load_factor;
    // 1 / u_max is where the most stressed line is used up by shear alone, so the start stays a
    // tenth below it. It also need not exceed lambda_n0, the factor without any shear.
    double lambda = std::min(0.9 / u_max, lambda_n0);
    // Above 1 the tolerance becomes relative to the factor: 0.001 at a start of 1.8 turns into
    // 0.0018. The step width s was derived before and stays as it was.
    if (lambda > 1) tol *= lambda;
    double x_lo = 0, g_lo = -lambda_n0, x_hi = 0, g_hi = 0;
    Trial lower = s0, upper, t;
    bool bracketed = false;
    for (int step = 0; step < kAdvanceSteps; ++step) {
        if (!run.at(lambda, t, nullptr)) return false;
        const double g = lambda - t.state.load_factor;
        if (std::fabs(g) <= tol) return *accepted = lambda, *state = t, true;
        if (g < 0) {
            lower = t;
            // r is the distance left to the pure shear limit. Once it is within the tolerance,
            // shear governs and the factor is accepted although g is still negative.
            const double r = 1 / u_max - lambda;
            if (!(r > tol)) return *accepted = lambda, *state = t, true;
            x_lo = lambda, g_lo = g;
            // Each step covers nine tenths of the rest. For u_max = 0.5 and a start of 1.8 the
            // trials are 1.8, 1.98, 1.998 and 1.9998, and with a tolerance of 0.0018 the last is
            // accepted if g stays negative.
            x_hi = lambda + 0.9 * r;
            lambda = x_hi;
        } else {
            x_hi = lambda, g_hi = g, upper = t;
            bracketed = true;
            break;
        }
    }

    // Strains between the two bracket ends are a close start for a trial between them. This needs
    // an evaluated upper end, hence the checks of bracketed.
    auto start_between = [&](double x) {
        const double w = x_hi > x_lo ? (x - x_lo) / (x_hi - x_lo) : 0.5;
        return XSolve_Interpolate_States(lower.state.state, upper.state.state, w);
    };

    if (bracketed && g_lo <= 0) {
        Brent_Zero z;
        z.start(x_lo, g_lo, x_hi, g_hi);
        bool narrow = z.settle(1e-12, s);
        for (int k = 0; k < kBrentSteps; ++k) {
            if (narrow || std::fabs(z.fb) <= tol) {
                // The result must be a state that was really computed, so the root estimate is
                // accepted only if it lies within s of a bracket end whose trial is stored.
                // Otherwise bisection finishes the work.
                if (std::fabs(x_lo - z.b) <= s) return *accepted = x_lo, *state = lower, true;
                if (std::fabs(x_hi - z.b) <= s) return *accepted = x_hi, *state = upper, true;
                break;
            }
            const double x = z.next();
            // A trial that fails even without a start state ends only the Brent phase. The bracket
            // found so far remains valid.
            if (!run.at_from(x, t, start_between(x))) break;
            const double h = x - t.state.load_factor;
            z.take(h);
            // Only points strictly inside may replace an end, so the bracket can shrink but never
            // widen.
            if (x > x_lo && x < x_hi) {
                if (h <= 0)
                    x_lo = x, lower = t;
                else
                    x_hi = x, upper = t;
            }
            narrow = z.settle(1e-12, s);
        }
    }

    // bisection (also without an evaluated upper end: its sign is known)
    while (x_hi - x_lo > tol) {
        const double x = (x_lo + x_hi) / 2;
        const bool have_upper = bracketed;
        // If the advance loop ran out of steps, x_hi was never evaluated and upper holds no state,
        // so the trial starts without one until an upper end is known.
        if (!(have_upper ? run.at_from(x, t, start_between(x)) : run.at(x, t, nullptr))) return false;
        const double h = x - t.state.load_factor;
        if (std::fabs(h) <= tol) return *accepted = x, *state = t, true;
        if (h <= 0)
            x_lo = x, lower = t;
        else
            x_hi = x, upper = t, bracketed = true;
    }
    *accepted = x_lo, *state = lower;
    return true;
}

// Only PLO_COMPUTED survives, which tells a run that failed on the way from one that could not
// begin. The caller's list is freed and its pointer cleared, so no lines remain beside a failed
// result.
void fail(Plo_Result *result, Plo_Line_List **lines) {
    const uint32_t computed = result->flags & PLO_COMPUTED;
    Plo_Fresh_Result(result);
    result->flags = computed;
    if (lines && *lines) {
        Plo_Lines_Free(*lines);
        *lines = nullptr;
    }
}

bool fill_lines(Plo_Line_List **lines, const DWQB_Part_Forces_Result &parts, const DWQB_Plastic_Lines &pl) {
    Plo_Line_List *list = *lines;
    if (!list) {
        list = static_cast<Plo_Line_List *>(std::calloc(1, sizeof(Plo_Line_List)));
        if (!list) return false;
        *lines = list;
    }
    // Entries and records are paired by position. This holds because the plastic lines are sorted
    // before the part list is built from them and are not reordered later.
    const int n = std::min(parts.count, pl.count);
    if (list->capacity < n) {
        // The old block stays in list->items when realloc fails, so fail() can still release it.
        void *grown = std::realloc(list->items, sizeof(Plo_Line) * static_cast<size_t>(n));
        if (!grown) return false;
        list->items = static_cast<Plo_Line *>(grown);
        list->capacity = n;
    }
    for (int i = 0; i < n; ++i) {
        Plo_Line &l = list->items[i];
        l.number = pl.records[i].id;
        l.kind = pl.records[i].kind;
        l.entry = parts.entries[i];
        l.plastic_value = pl.records[i].area;
    }
    list->count = n;
    return true;
}

}  // namespace

void Plo_Fresh_Result(Plo_Result *result) {
    if (!result) return;
    std::memset(result, 0, sizeof *result);
    result->u = -1.0;
}

// The material array here begins with f_y, one place later than the array Plo_Limit_State
// receives: f_y, E, limit strain, hardening ratio, secant factor. Without parts the model comes
// back with no reduction for shear.
XMasque_Model *Get_DWQB_PLO_TSG_Querschnitt(const double *material, const DWQB_Part_Forces_Result *parts,
                                            double lambda) {
    if (!material) return nullptr;
    XMasque_Model *model = DWQB_Get_General_Model(material);
    if (!model || !parts) return model;
    const double f_y = material[0], e = material[1], limit = material[2] > 0 ? material[2] : 150, h = material[3];
    for (int i = 0; i < parts->count; ++i) {
        const XsCheck_Part_Entry &entry = parts->entries[i];
        XMasque_Curve *curve = XMasque_Find_Curve(model, entry.id);
        if (!curve) {
            std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", entry.id);
            continue;
        }
        // The clamp keeps the root below real and above zero. A line at 0.6 of its shear capacity
        // keeps sqrt(1 - 0.36) = 0.8 of its yield strength, and a fully used one still about
        // 0.001.
        const double l = std::clamp(lambda * entry.utilisation, 0.0, 0.9999995);
        XMasque_Law law;
        // The factor 10 turns kN/cm2 into N/mm2. The hardening term divides the ratio times the
        // unreduced f_y by the limit strain, with 1000 for per mille, so it is the same for each
        // line.
        if (!XMasque_Fill_Bilinear_Law(10 * e, 10 * f_y * std::sqrt(1 - l * l), limit, h * 10 * f_y * 1000 / limit,
                                       &law) ||
            !XMasque_Set_Curve_Law(model, curve, &law))
            return model;
    }
    XMasque_Reference_Setting ref;
    if (XMasque_Get_Reference(model, &ref)) {
        ref.factor = material[4];
        ref.option = material[4] > 0 ? (ref.option | 0x1) : (ref.option & ~0x1);
        XMasque_Set_Reference(model, &ref);
    }
    return model;
}

int Plo_Strain_Iteration(const double *forces, const double *material, const XSolve_Settings *settings,
                         double lambda, int warping, const DWQB_Part_Forces_Result *parts, double target,
                         XSolve_Limit_State *state, int search_flags, uint32_t *flags) {
    if (flags) *flags = 0;
    if (!forces || !material || !state) return 0;
    XMasque_Model *model = Get_DWQB_PLO_TSG_Querschnitt(material, parts, lambda);
    if (!model) return 0;
    ++strain_iterations;
    // Moments go from kNcm to kNm and the bimoment from kNcm2 to kNm2. With warping off the
    // bimoment is left out of the load altogether.
    const double t[4] = {forces[TSV_N], 0.01 * forces[TSV_MY], 0.01 * forces[TSV_MZ],
                         warping ? 0.0001 * forces[TSV_MW] : 0.0};
    // Without normal-stress forces there is no direction to scale, so the search is skipped. The
    // large load factor lets the caller treat this side as unlimited, and the flags are PLO_FOUND,
    // PLO_NO_NORMAL and PLO_LIMIT_STATE.
    if (t[0] * t[0] + t[1] * t[1] + t[2] * t[2] + t[3] * t[3] < 1e-12) {
        *state = XSolve_Limit_State{};
        std::copy(t, t + 4, state->R);
        state->load_factor = 1000000;
        state->utilisation = 1.0;
        if (flags) *flags = 0x1001001;
        return 1;
    }
    if (!XSolve_Limit_Load(model, t, 1.0, settings, state, search_flags, target)) return 0;
    if (flags) *flags |= 0x1000001;
    return 1;
}

int Plo_Limit_State(const double *forces, const double *material, const Plo_Geometry *geometry, Plo_Result *result,
                    Plo_Line_List **lines) {
    if (!result) return 0;
    Plo_Fresh_Result(result);
    if (!forces || !material) return fail(result, lines), 0;
    // k skips the first value, which is not read. The called routines take this shifted array,
    // whereas the target is still read from the full one.
    const double *k = material + 1;
    XMasque_Model *model = DWQB_Get_General_Model(k);
    if (!model) return fail(result, lines), 0;

    DWQB_Plastic_Lines *pl = nullptr;
    if (!DWQB_Build_Plastic_Lines(&pl, 0) || !pl) {
        DWQB_Free_Plastic_Lines(pl);
        return fail(result, lines), 0;
    }
    DWQB_Sort_Plastic_Lines(pl);
    DWQB_Part_Forces_Result *parts = nullptr;
    // The members are references, so the part forces allocated further down are released too, on
    // each way out.
    struct Release {
        DWQB_Plastic_Lines *&pl;
        DWQB_Part_Forces_Result *&parts;
        ~Release() {
            DWQB_Free_Plastic_Lines(pl);
            DWQB_Free_Part_Forces(parts);
        }
    } release{pl, parts};
    Saved_Settings saved(model);
    result->flags = PLO_COMPUTED;

    const double *r = engine();
    Plo_Geometry g{0, 0, r[13], r[1], r[2], r[22], r[23], 0.001, 100, 0};
    if (geometry) g = *geometry;
    // Warping is left out on request, or when r[29] is small against r[8], unless option 0x4
    // waives that test. With the default length of 100 the limit is r[8] / 240.
    const bool warping = !((g.option & 0x1) || (!(g.option & 0x4) && r[29] <= r[8] * kTorsionFactor * g.length *
                                                                                   g.length));
    Run run;
    run.material = k;
    run.target = material[6];
    run.warping = warping ? 1 : 0;
    if (warping) {
        admit_warping(model, true);
        run.search_flags = XSOLVE_SKIP_DOMAIN;
    } else {
        admit_warping(model, false);
        // The fourth factor belongs to the warping term, which is switched off here along with the
        // planes.
        const double off[4] = {1, 1, 1, 0};
        XSolve_Set_Factors(off);
        saved.factors_changed = true;
    }

    // the forces in the principal axes, the moments about the section's origin
    double f[TSV_FORCE_COUNT];
    std::copy(forces, forces + TSV_FORCE_COUNT, f);
    if (g.alpha != 0) {
        const double c = std::cos(g.alpha), s = std::sin(g.alpha);
        f[TSV_VY] = forces[TSV_VY] * c - forces[TSV_VZ] * s;
        f[TSV_VZ] = forces[TSV_VZ] * c + forces[TSV_VY] * s;
        f[TSV_MY] = forces[TSV_MY] * c - forces[TSV_MZ] * s;
        f[TSV_MZ] = forces[TSV_MY] * s + forces[TSV_MZ] * c;
    }
    // The shift follows the rotation because y_s and z_s are applied in the turned axes. With N =
    // 100 and z_s = 2, M_y grows by 200 kNcm. The way back at the end undoes the two steps in
    // reverse order.
    f[TSV_MY] += f[TSV_N] * g.z_s;
    f[TSV_MZ] -= f[TSV_N] * g.y_s;
    run.forces = f;

    Part_List part_list(*pl);
    if (!DWQB_Part_Forces(f, &part_list.list, k[0], &parts, 0, 0)) return fail(result, lines), 0;
    run.parts = parts;
    const double u_max = parts->largest_utilisation;
    double tol = std::max(g.tol, 1e-6);
    const double s = 0.01 * tol;

    uint32_t extra = 0;
    double f_tau = 0, shear_factor = 0;
    bool interaction = false, found = false;
    Trial accepted;
    // One trial replaces the iteration here. It counts only if the section, weakened by that shear
    // factor, still carries the full normal-stress forces; otherwise the iteration below runs
    // after all.
    if (g.option & 0x2) {
        Trial s0;
        if (u_max >= s) {
            double l_tau = 1 / u_max;
            // Only part of the shear reserve is used, so that strength remains for the normal
            // stresses: u_max = 0.25 gives 4, which becomes (2 - 1) / 2 + 1 = 1.5.
            if (l_tau > 1) l_tau = (std::sqrt(l_tau) - 1) / 2 + 1;
            if (run.at(l_tau, s0, nullptr) && s0.state.load_factor >= 1) {
                f_tau = (s0.flags & PLO_NO_NORMAL) ? 1 / u_max : l_tau;
                shear_factor = f_tau, accepted = s0, interaction = found = true;
            }
        } else if (run.at(0, s0, nullptr)) {
            extra = PLO_NO_SHEAR;
            f_tau = 100 / tol, shear_factor = 0, accepted = s0, interaction = found = true;
        }
    }
    if (!found) {
        Trial s0;
        if (!run.at(0, s0, nullptr)) return fail(result, lines), 0;
        const double lambda_n0 = s0.state.load_factor;
        // A factor beyond 100 / tol counts as no normal stress, and u_max below s as no shear. In
        // either case nothing has to be coupled. With a tolerance of 0.001 the factor reported for
        // absent shear is 100000.
        if ((s0.flags & PLO_NO_NORMAL) || lambda_n0 > 100 / tol) {
            accepted = s0;
            if (u_max >= s) {
                extra = PLO_NO_NORMAL, f_tau = 1 / u_max, shear_factor = f_tau;
            } else {
                extra = PLO_NO_NORMAL | PLO_NO_SHEAR, f_tau = 100 / tol, shear_factor = 0;
            }
        } else if (u_max < s) {
            accepted = s0;
            extra = PLO_NO_SHEAR, f_tau = 100 / tol, shear_factor = 0;
        } else {
            double lambda = 0;
            if (!solve_factor(run, s0, u_max, tol, s, &lambda, &accepted)) return fail(result, lines), 0;
            f_tau = lambda, shear_factor = lambda;
        }
    }

    // the limit state at the final shear factor
    model = Get_DWQB_PLO_TSG_Querschnitt(k, parts, shear_factor);
    if (!model) return fail(result, lines), 0;
    Plo_Fresh_Result(result);
    Plo_Result &res = *result;
    res.flags = accepted.flags | extra | PLO_COMPUTED;
    res.f_tau = f_tau;
    res.f_sigma = accepted.state.load_factor;
    res.f_min = std::min(res.f_tau, res.f_sigma);
    res.u = res.f_min > 0 ? 1 / res.f_min : 1000000;
    if (!warping) res.flags |= PLO_NO_WARPING | PLO_COMPUTED;
    if (interaction) {
        const double u_tau = 1 / res.f_tau;
        if (res.f_sigma <= 0) {
            res.u = std::max(u_tau, 1000000.0);
        } else {
            double u_n = 1 / res.f_sigma;
            // While both parts are below 1, the normal part is raised by the shear: 0.8 and 0.5
            // give sqrt(0.64 + 0.36 * 0.25) = 0.854. If either reaches 1, the larger one governs
            // unchanged.
            if (u_tau < 1 && u_n < 1) u_n = std::sqrt(u_tau * u_tau + (1 - u_tau * u_tau) * u_n * u_n);
            res.u = std::max(u_tau, u_n);
        }
        res.flags |= PLO_NO_SHEAR_ITERATION;
    }
    if (!(res.flags & PLO_NO_NORMAL)) {
        res.state = accepted.state.state;
        double axis[3];
        if (XSolve_Neutral_Axis(model, &res.state, axis))
            res.axis_angle = axis[0], res.axis_y = 100 * axis[1], res.axis_z = 100 * axis[2];
        double big_r[4];
        std::copy(accepted.state.R, accepted.state.R + 4, big_r);
        // The search ran without warping, so its bimoment says nothing about the strains found.
        // The resultants are integrated once more with warping switched on, then the settings go
        // back. If that fails, the earlier values stand.
        if (res.flags & PLO_NO_WARPING) {
            admit_warping(model, true);
            const double on[4] = {1, 1, 1, 1};
            XSolve_Set_Factors(on);
            double again[4];
            if (XSolve_Resultants(model, &res.state, 1.0, again)) std::copy(again, again + 4, big_r);
            admit_warping(model, false);
            const double off[4] = {1, 1, 1, 0};
            XSolve_Set_Factors(off);
        }
        res.n = big_r[0];
        res.bimoment = 10000 * big_r[3];
        // Back in kNcm, the moments are moved from the origin to the centroid and then turned to
        // the axes of the input forces.
        const double my = 100 * big_r[1] - g.z_s * big_r[0], mz = big_r[0] * g.y_s + 100 * big_r[2];
        if (g.alpha != 0) {
            const double c = std::cos(g.alpha), sn = std::sin(g.alpha);
            res.m_y = my * c + mz * sn, res.m_z = mz * c - my * sn;
        } else {
            res.m_y = my, res.m_z = mz;
        }
    }
    if (!(res.flags & PLO_NO_SHEAR)) {
        // The shear forces and torsion are scaled from the caller's own values, so they need no
        // turning back.
        res.v_y = forces[TSV_VY] * res.f_tau, res.v_z = forces[TSV_VZ] * res.f_tau;
        res.m_xp = forces[TSV_MXP] * res.f_tau, res.m_xs = forces[TSV_MXS] * res.f_tau;
    }
    if (lines && !fill_lines(lines, *parts, *pl)) return fail(result, lines), 0;
    return 1;
}

int Plo_Check(const double *forces, const double *material, const Tsv_Plate_Model *model, Plo_Result *result,
              Plo_Line_List **lines) {
    if (!model) return Plo_Limit_State(forces, material, nullptr, result, lines);
    const double *r = engine();
    // The whole kind word serves as the option. Only bits 0x1, 0x2 and 0x4 are tested, so
    // TSV_PREPARED does no harm. The tolerance comes from the third value, where Plo_Prepare put
    // it.
    const Plo_Geometry g{static_cast<int32_t>(model->kind_word), 0, r[13], r[1], r[2], r[22], r[23], model->v[2],
                         100, 0};
    return Plo_Limit_State(forces, material, &g, result, lines);
}

int Plo_Is_Applicable(const Section_Build_Head *head, const Section_Values *values, const char *name) {
    if (!DWQB_State_Data.general_model_switch || !head || !values || !name) return 0;
    if (head->profile_class == 99) return 1;
    if (head->record > 0) {
        // The class is looked up from the name after its first four characters. The length test
        // keeps the pointer inside the string, and a shorter name gets class 0, which counts as
        // applicable.
        const int cls = std::strlen(name) >= 4 ? Profil_Class_Of_Name(name + 4) : 0;
        return cls == 11 || cls == 12 ? 0 : 1;
    }
    return head->profile_class == 11 || head->profile_class == 12 ? 0 : 1;
}

int Plo_Prepare(const Plo_Options *options, const Section_Build_Head *head, const Section_Values *values,
                const char *name, Tsv_Plate_Model *model) {
    // On 2 the model is left unchanged. On success only its first six values and the kind word are
    // written.
    if (!model || !Plo_Is_Applicable(head, values, name)) return 2;
    const Plo_Options o = options ? *options : Plo_Options{0, 0.001, 150.0, 0.001, 1.0};
    std::fill(model->v, model->v + 6, 0.0f);
    const double v[6] = {1.0, 1.0, o.tol, o.limit_strain, o.hardening, o.target};
    for (int i = 0; i < 6; ++i) model->v[i] = static_cast<float>(v[i]);
    model->kind_word = (static_cast<uint32_t>(o.option) & 0xFFFFF) | TSV_PREPARED;
    return 4;
}

void Plo_Lines_Free(Plo_Line_List *list) {
    if (!list) return;
    std::free(list->items);
    std::free(list);
}

// The pointer leads into the list's own array and is good only until the list is refilled with
// more lines or freed.
Plo_Line *Plo_Lines_Find(Plo_Line_List *list, int number) {
    if (!list) return nullptr;
    for (int i = 0; i < list->count; ++i)
        if (list->items[i].number == number) return &list->items[i];
    return nullptr;
}

int Plo_Line_Key_Is_Number(const void *key, const void *item) {
    return key && item && *static_cast<const int32_t *>(key) == static_cast<const Plo_Line *>(item)->number;
}

// Compares with the id of the part forces entry, not with the line number as the function above
// does.
int Plo_Line_Key_Is_Entry(const void *key, const void *item) {
    return key && item && *static_cast<const int32_t *>(key) == static_cast<const Plo_Line *>(item)->entry.id;
}
