// Reinforced section model from element data, the current model and its result sheet: for given
// strains, given forces, the limit load, the design of the bars or the internal lever arm, the
// state with its resultants, neutral axis, strain extremes and the values at the section's points.
#include "section_result.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "strain_solve_context.h"

namespace {

// Degrees per radian: angles in the input and the result record are in degrees, those in the
// solver states in radians.
constexpr double kDeg = 57.29577951308232;
constexpr double kCircleStep = 0.19634954084936207;  // pi / 16: 32 points on a circle
// Stands for a fibre coordinate that was not found. It is tested with ==, so it must be assigned
// as it is and not computed with.
constexpr double kMark = 1e10;

// Only borrowed: clearing resets the pointer and does not release the model, so its owner must
// keep it alive while it is current.
XMasque_Model *g_current = nullptr;
// True when the input moments are used as given; otherwise XMasque_Section_Result moves them to
// the centroid first.
bool g_at_reference = true;

// Calls fn(group, y, z) for every result point in group order; false for an empty entry or an
// unknown group kind.
bool for_each_point(XMasque_Model *model, const std::function<void(const XMasque_Group *, double, double)> &fn) {
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups)) {
        if (!g) return false;
        switch (g->kind) {
        case 2: {
            if (!g->centre) return false;
            // The radius is enlarged so that the polygon of 32 points has the area of the circle:
            // 16 * r^2 * sin(pi/16) = pi * radius^2. A radius of 0.5 becomes about 0.5016.
            const double r = g->radius * std::sqrt(kCircleStep / std::sin(kCircleStep));
            for (int k = 0; k < 32; ++k)
                fn(g, g->centre->y + r * std::cos(k * kCircleStep), g->centre->z + r * std::sin(k * kCircleStep));
            break;
        }
        case 3:
            // Both ends of each line are reported, so a node shared by two lines appears twice in
            // the result.
            for (void *p : XMasque_Items<void>(g->items)) {
                auto *item = static_cast<const XMasque_Group_Item *>(p);
                auto *e = item ? static_cast<const XMasque_Edge *>(item->object) : nullptr;
                if (!e || !e->start || !e->end) return false;
                fn(g, e->start->y, e->start->z);
                fn(g, e->end->y, e->end->z);
            }
            break;
        case 1:
            // One point per edge is enough for a closed outline, where the end of an edge is the
            // start of the next.
            for (void *p : XMasque_Items<void>(g->items)) {
                auto *e = static_cast<const XMasque_Edge *>(p);
                if (!e || !e->start) return false;
                fn(g, e->start->y, e->start->z);
            }
            break;
        case 0:
            for (void *p : XMasque_Items<void>(g->items)) {
                auto *item = static_cast<const XMasque_Group_Item *>(p);
                auto *n = item ? static_cast<const XMasque_Node *>(item->object) : nullptr;
                if (!n) return false;
                fn(g, n->y, n->z);
            }
            break;
        default:
            return false;
        }
    }
    return true;
}

// Takes the untransformed y and z and measures along the direction s.angle. With strain -1,
// curvature 2 and angle 0, the point y = 0.5 has strain 0.
double point_strain(const XSolve_Strain_State &s, double y, double z) {
    return s.strain + s.curvature * (std::cos(s.angle) * y + std::sin(s.angle) * z);
}

// Centroid of the class-1 groups.
void class1_centroid(XMasque_Model *model, double &ys, double &zs) {
    double v[20];
    XSolve_Section_Values(model, 0x1, 1, v);
    ys = v[1];
    zs = v[2];
}

double area_of(XMasque_Model *model, int32_t filter, int level) {
    double v[20];
    XSolve_Section_Values(model, filter, level, v);
    return v[0];
}

const XSolve_Settings kSettings = {1e-6, 100};

// Writes the state with the given resultants (about the working origin), its extremes, the
// neutral axis (when asked) and the values at the points.
bool fill_state(XMasque_Model *model, const XSolve_Strain_State &s, const double R[4], bool axis, XSect_Result *res) {
    double *h = res->head;
    double ys, zs;
    class1_centroid(model, ys, zs);
    h[XSECT_YS] = ys;
    h[XSECT_ZS] = zs;
    h[XSECT_R0] = R[0];
    // Moves the moments from the working origin to the class-1 centroid. With R[0] = -100, zs =
    // 0.2 and R[1] = 5 the record gets 5 + 20 = 25. origin_forces is the exact reverse; change the
    // signs in both or in neither.
    h[XSECT_R1] = R[1] - zs * R[0];
    h[XSECT_R2] = ys * R[0] + R[2];
    h[XSECT_STATE_ANGLE] = s.angle * kDeg;
    h[XSECT_STATE_STRAIN] = point_strain(s, ys, zs);
    XSolve_Strain_Extremes_Record rec;
    // A failure from here on leaves the head partly written; XMasque_Section_Result clears the
    // record in that case.
    if (!XSolve_Strain_Extremes(model, &s, &rec)) return false;
    h[XSECT_C2_LOW] = rec.c2_low;
    h[XSECT_C1_LOW] = rec.c1_low;
    h[XSECT_C1_HIGH] = rec.c1_high;
    h[XSECT_C2_HIGH] = rec.c2_high;
    if (axis) {
        double ax[3];
        if (!XSolve_Neutral_Axis(model, &s, ax)) return false;
        h[XSECT_AXIS_ANGLE] = ax[0] * kDeg;
        h[XSECT_AXIS_Y] = ax[1];
        h[XSECT_AXIS_Z] = ax[2];
    }
    return XSect_Point_Values(model, &s, res) != 0;
}

// Reads four values: the angle in degrees, the two strains aimed at, and a selector that must be
// exactly 1.0 for option 0x10; another value selects 0x20.
bool state_from_input(XMasque_Model *model, const double *in, XSolve_Strain_State &s) {
    const double target[3] = {in[0] / kDeg, in[1], in[2]};
    return XSolve_State_From_Extremes(model, target, in[3] == 1.0 ? 0x10 : 0x20, &s) != 0;
}

bool result_for_strains(XMasque_Model *model, const double *in, XSect_Result *res) {
    XSolve_Strain_State s;
    if (!state_from_input(model, in, s)) return false;
    double R[4];
    if (!XSolve_Resultants(model, &s, 1.0, R)) return false;
    return fill_state(model, s, R, true, res);
}

// The forces of the record moved back to the working origin.
void origin_forces(XMasque_Model *model, const XSect_Result *res, double T[4]) {
    // Needs XSECT_N, XSECT_M1 and XSECT_M2 filled in beforehand. With n = -100, zs = 0.2 and a
    // moment of 25 at the centroid, T[1] is 25 - 20 = 5.
    double ys, zs;
    class1_centroid(model, ys, zs);
    const double n = res->head[XSECT_N];
    T[0] = n;
    T[1] = res->head[XSECT_M1] + zs * n;
    T[2] = res->head[XSECT_M2] - ys * n;
    T[3] = 0.0;
}

bool result_for_forces(XMasque_Model *model, XSect_Result *res) {
    double T[4];
    origin_forces(model, res, T);
    XSolve_Strain_State s;
    if (!XSect_Solve_State(model, T, &s)) return false;
    double u;
    if (!XSolve_Utilisation_Of(model, s, u)) return false;
    // A small excess over the limit is tolerated by moving to the limit state itself. For a
    // utilisation of 1.05 that state is accepted if its load factor exceeds 0.995; from 1.2 on
    // there is no result.
    if (u > 1.0) {
        if (u >= 1.2) return false;
        XSolve_Limit_State ls = {};
        if (!XSolve_Find_Strain_State(model, T, 1.0, &kSettings, &ls, 0) || !(ls.load_factor > 0.995)) return false;
        s = ls.state;
    }
    double R[4];
    // Computed from the final state, so after a switch to the limit state the record shows what
    // that state carries rather than the forces asked for.
    if (!XSolve_Resultants(model, &s, 1.0, R)) return false;
    return fill_state(model, s, R, true, res);
}

// Resultants divided by the load factor (unscaled for a factor 0).
void per_factor(const double R[4], double f, double out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = f != 0.0 ? R[i] / f : R[i];
}

bool result_limit_load(XMasque_Model *model, XSect_Result *res) {
    double T[4];
    origin_forces(model, res, T);
    XSolve_Limit_State ls = {};
    if (!XSolve_Find_Strain_State(model, T, 1.0, &kSettings, &ls, 0)) return false;
    double R[4];
    // Only the resultants are divided by the load factor; the strains written below remain those
    // of the limit state.
    per_factor(ls.R, ls.load_factor, R);
    res->head[XSECT_LOAD_FACTOR] = ls.load_factor;
    return fill_state(model, ls.state, R, true, res);
}

bool fill_design(XMasque_Model *model, const XSolve_Limit_State &ls, double weight, XSect_Result *res) {
    double R[4];
    per_factor(ls.R, ls.load_factor, R);
    res->head[XSECT_LOAD_FACTOR] = ls.load_factor;
    res->head[XSECT_WEIGHT] = weight;
    return fill_state(model, ls.state, R, false, res);
}

// Finds a weight for the class-2 areas in two stages: it first tries the weight that follows from
// the given ratio and scales it down if the load factor is more than needed, and otherwise, if
// fallback allows, leaves the search to XSolve_Design_Group_Weight. The forces come from the
// record, the design values from in[3] to in[5].
bool result_design_bars(XMasque_Model *model, const double *in, XSect_Result *res, bool fallback) {
    double T[4];
    origin_forces(model, res, T);
    const double given = in[3], ratio = in[4], further = in[5];
    const double a1 = area_of(model, 0x1, 0), a2 = area_of(model, 0x2, 0);
    // Makes the weighted class-2 area equal to ratio percent of the class-1 area: a1 = 0.3, a2 =
    // 0.001 and ratio = 0.1 give w = 0.3, and 0.3 * 0.001 is 0.1 percent of 0.3.
    const double w = a2 > 0.0 ? (a1 / a2) * 0.01 * ratio : 0.0;
    if (w >= 0.0001 && a2 > 0.0 && area_of(model, 0x1, 1) >= 0.0001) {
        XSolve_Limit_State ls = {};
        XSolve_Strain_Extremes_Record rec;
        if (XSolve_Find_Strain_State(model, T, w, &kSettings, &ls, 0) &&
            XSolve_Strain_Extremes(model, &ls.state, &rec)) {
            double s = given;
            // A given factor below 0.0001 counts as not given, and the required one then follows
            // from the highest class-2 strain: 2.1 for negative strains, falling evenly to 1.75 at
            // 3. A strain of 1.5 gives 2.1 - 0.175 = 1.925.
            if (s < 0.0001) {
                const double g = rec.c2_high;
                const double d = 0.11666666666666665 * g;
                s = g >= 3.000000000000001 ? 1.75 : d < 0.0 ? 2.1 : 2.1 - d;
            }
            if (ls.load_factor / s > 1.0) {
                // Reduces the weight in proportion to the surplus: w = 0.3, s = 1.75 and a load
                // factor of 3.5 give 0.15. The state is then solved anew, since the old one
                // belongs to w.
                const double w2 = w * s / ls.load_factor;
                XSolve_Limit_State l2 = {};
                if (XSolve_Find_Strain_State(model, T, w2, &kSettings, &l2, 0)) return fill_design(model, l2, w2, res);
            }
        }
    }
    if (!fallback) return false;
    const double bounds[4] = {w, a1 * further * 100.0, a2, given};
    XSolve_Design_State ds = {};
    // A result whose code has bit 0x1000 set is treated as a failure even if the call reports
    // success.
    if (!XSolve_Design_Group_Weight(model, T, bounds, &kSettings, &ds) || (ds.code & 0x1000)) return false;
    return fill_design(model, ds.limit, ds.weight, res);
}

bool result_lever_arm(XMasque_Model *model, const double *in, XSect_Result *res) {
    XSolve_Strain_State s;
    if (!state_from_input(model, in, s)) return false;
    double split[6];
    if (!XSolve_Split_Resultants(model, &s, 1.0, split)) return false;
    double *h = res->head;
    for (int i = 0; i < 6; ++i) h[XSECT_COMP + i] = split[i];
    // Distance between the points of application of the two parts; it stays 0 when one of them
    // carries no force.
    if (split[0] != 0.0 && split[3] != 0.0) h[XSECT_LEVER] = std::hypot(split[4] - split[1], split[5] - split[2]);
    // Without force in either part there is no axis or fibre to look for, so this counts as a
    // success with those entries left at zero.
    if (split[0] == 0.0 && split[3] == 0.0) return true;
    double ax[3];
    if (!XSolve_Neutral_Axis(model, &s, ax)) return false;
    if (!XSect_Extreme_Fibres(model, &s, res)) return false;
    const double yc = h[XSECT_COMP_FIBRE_Y], zc = h[XSECT_COMP_FIBRE_Z];
    const double yt = h[XSECT_TENS_FIBRE_Y], zt = h[XSECT_TENS_FIBRE_Z];
    // Both fibres are needed for the distances below. The marks come from XSect_Extreme_Fibres
    // when it could not name a point.
    if (yc == kMark || zc == kMark || yt == kMark || zt == kMark) return false;
    const double t = ax[0];
    // Measured at right angles to the neutral axis, whose direction t is in radians here. For t =
    // pi/2, yc = 0, ax[1] = 0.12 and yt = 0.45 the depth is 0.12 and the fibre distance 0.45.
    h[XSECT_DEPTH] = (ax[1] - yc) * std::sin(t) - (ax[2] - zc) * std::cos(t);
    h[XSECT_FIBRE_DISTANCE] = (yt - yc) * std::sin(t) - (zt - zc) * std::cos(t);
    return true;
}

}  // namespace

// Builds one outline group from n corners and one point group per bar. Whatever has been added
// belongs to the model and goes with it in fail(); an object whose adding failed must be freed
// separately before that. Fewer than three corners give a model without an outline.
XMasque_Model *XSect_Build_Model(int32_t id, int n, const double *y, const double *z, int m, const double *by,
                                 const double *bz, const double *areas, const XMasque_Curve *outline_curve,
                                 const XMasque_Curve *bar_curve) {
    if (n > 2 && (!y || !z || !outline_curve)) return nullptr;
    if (m > 0 && (!by || !bz || !areas || !bar_curve)) return nullptr;
    XMasque_Model *model = XMasque_New_Model(id, 0);
    if (!model) return nullptr;
    auto fail = [&]() -> XMasque_Model * {
        XMasque_Release_Model(model);
        return nullptr;
    };
    // The curves are duplicated so that the model owns its copies and the caller keeps its own.
    // The named material is used only when no outline was asked for, as the check above demands a
    // curve for n > 2.
    XMasque_Curve *oc = XMasque_Duplicate_Curve(outline_curve ? outline_curve : XMasque_Find_Material("B25"));
    if (!oc || !XMasque_Model_Add_Curve(model, oc)) {
        XMasque_Free_Curve(oc);
        return fail();
    }
    XMasque_Curve *bc = XMasque_Duplicate_Curve(bar_curve ? bar_curve : XMasque_Find_Material("BSt 500 SA"));
    if (!bc || !XMasque_Model_Add_Curve(model, bc)) {
        XMasque_Free_Curve(bc);
        return fail();
    }
    if (n > 2) {
        XMasque_Group *g = XMasque_New_Group(1, oc);
        if (!g || !XMasque_Model_Add_Group(model, g)) {
            XMasque_Free_Group(g);
            return fail();
        }
        std::vector<XMasque_Node *> nodes;
        for (int i = 0; i < n; ++i) {
            XMasque_Node *node = XMasque_New_Node(i + 1, y[i], z[i]);
            if (!node || !XMasque_Model_Add_Node(model, node)) {
                XMasque_Free_Node(node);
                return fail();
            }
            nodes.push_back(node);
        }
        for (int i = 0; i < n; ++i) {
            // The modulo closes the outline: for n = 4 the last edge runs from corner 3 back to
            // corner 0.
            XMasque_Edge *e = XMasque_New_Edge(i + 1, nodes[i], nodes[(i + 1) % n], 0.0);
            if (!e || !XMasque_Model_Add_Edge(model, e)) {
                XMasque_Free_Edge(e);
                return fail();
            }
            if (!XMasque_Group_Add_Item(g, e)) return fail();
        }
    }
    for (int i = 0; i < m; ++i) {
        XMasque_Node *node = XMasque_New_Node(i + 1, by[i], bz[i]);
        if (!node || !XMasque_Model_Add_Node(model, node)) {
            XMasque_Free_Node(node);
            return fail();
        }
        // Group id 1 is the outline's, so the bars continue from 2; their node ids start at 1
        // again.
        XMasque_Group *g = XMasque_New_Point_Group(i + 2, bc);
        if (!g || !XMasque_Model_Add_Group(model, g)) {
            XMasque_Free_Group(g);
            return fail();
        }
        if (!XMasque_Point_Group_Add(g, node, areas[i])) return fail();
    }
    return model;
}

int XMasque_Set_Current_Model(void *, void *, void *, XMasque_Model *model, int mode, int reset) {
    // The reset comes before the null check, so passing no model with reset set just clears the
    // current one. Without reset, a null model leaves the current one in place.
    if (reset && g_current) XMasque_Clear_Current_Model();
    if (!model) return 0;
    g_current = model;
    g_at_reference = mode == 1;
    return 1;
}

int XMasque_Clear_Current_Model() {
    const int was = g_current ? 1 : 0;
    g_current = nullptr;
    return was;
}

XMasque_Curve *XSect_Find_Material(const char *name) { return XMasque_Find_Material(name); }

// The state is written even if the solver fails, so callers must look at the return value before
// using it.
int XSect_Solve_State(XMasque_Model *model, const double T[4], XSolve_Strain_State *state) {
    if (!model || !T || !state) return 0;
    XSolve_Trial_State trial = {};
    const int ok = XSolve_Solve_With_Restarts(model, T, 1.0, &kSettings, &trial, 0);
    *state = trial.state;
    return ok;
}

int XSect_Point_Values(XMasque_Model *model, const XSolve_Strain_State *state, XSect_Result *result) {
    if (!model || !state || !result) return 0;
    // Counts in a first pass, so that nothing is written if the points do not fit. A circle takes
    // 32 places: eight circles just fill the record. The second pass visits the points in the same
    // order, which ties index k to its point.
    int count = 0;
    if (!for_each_point(model, [&](const XMasque_Group *, double, double) { ++count; })) return 0;
    // The record holds 256 points: a larger model is refused.
    if (count > XSECT_POINTS) return 0;
    int k = 0;
    for_each_point(model, [&](const XMasque_Group *g, double y, double z) {
        const double e = point_strain(*state, y, z);
        double sig = 0.0;
        XSolve_Curve_Stress(g->curve, e, &sig);
        result->strain[k] = e;
        result->stress[k] = sig;
        ++k;
    });
    return 1;
}

int XSect_Extreme_Fibres(XMasque_Model *model, const XSolve_Strain_State *state, XSect_Result *result) {
    if (!model || !state || !result) return 0;
    double lo = 0.0, hi = 0.0, cy = kMark, cz = kMark, ty = kMark, tz = kMark;
    bool any_lo = false, any_hi = false;
    const bool ok = for_each_point(model, [&](const XMasque_Group *g, double y, double z) {
        double e = 0.0;
        XSolve_Point_Strain(nullptr, state, y, z, &e);
        // Outlines and circles compete for the lowest strain, bars and lines for the highest. The
        // strict comparisons keep the first of several equal points.
        if (g->kind == 1 || g->kind == 2) {
            if (!any_lo || e < lo) {
                lo = e;
                cy = y;
                cz = z;
                any_lo = true;
            }
        } else if (!any_hi || e > hi) {
            hi = e;
            ty = y;
            tz = z;
            any_hi = true;
        }
    });
    if (!ok) return 0;
    double *h = result->head;
    h[XSECT_COMP_FIBRE_Y] = h[XSECT_COMP_FIBRE_Z] = kMark;
    h[XSECT_TENS_FIBRE_Y] = h[XSECT_TENS_FIBRE_Z] = kMark;
    // A model without groups keeps the marks, which the lever arm calculation takes as a failure.
    if (XMasque_Group_Count(model) == 0) return 1;
    // A fibre counts only with the fitting sign. With lo = 0.1 and hi = 2 there is no compression:
    // its fibre is set to (0, 0) and the tension fibre to the point found. If neither exists, the
    // compression fibre keeps its marks.
    const bool comp = any_lo && lo < 0.0, tens = any_hi && hi > 0.0;
    if (comp && tens) {
        h[XSECT_COMP_FIBRE_Y] = cy;
        h[XSECT_COMP_FIBRE_Z] = cz;
        h[XSECT_TENS_FIBRE_Y] = ty;
        h[XSECT_TENS_FIBRE_Z] = tz;
    } else if (!tens) {
        h[XSECT_TENS_FIBRE_Y] = h[XSECT_TENS_FIBRE_Z] = 0.0;
        if (comp) {
            h[XSECT_COMP_FIBRE_Y] = cy;
            h[XSECT_COMP_FIBRE_Z] = cz;
        }
    } else {
        h[XSECT_COMP_FIBRE_Y] = h[XSECT_COMP_FIBRE_Z] = 0.0;
        h[XSECT_TENS_FIBRE_Y] = ty;
        h[XSECT_TENS_FIBRE_Z] = tz;
    }
    return 1;
}

// Expects the forces in the record already and does not clear it on failure, unlike
// XMasque_Section_Result. Without the fallback, only the weight from the given ratio and its
// reduction are tried.
int XSect_Result_Design(XMasque_Model *model, const double *input, XSect_Result *result) {
    if (!model || !input || !result) return 0;
    return result_design_bars(model, input, result, false) ? 1 : 0;
}

// Returns 1 on every path; a caller recognises a failure by the record being all zero, provided it
// passed one.
int XMasque_Section_Result(int mode, const double *input, XSect_Result *result) {
    if (!result) return 1;
    std::memset(result, 0, sizeof *result);
    XMasque_Model *model = g_current;
    if (!model || !input) return 1;
    // Forces the derived data to be prepared afresh, so that changes made to the model since the
    // last call take effect. The hull is included indirectly: XMasque_Prepare_Model drops it when
    // the curves are prepared.
    model->flags &= ~(XMASQUE_COORDS_VALID | XMASQUE_LIMITS_VALID | XMASQUE_CURVES_PREPARED |
                      XMASQUE_PLANES_EXAMINED);
    double *h = result->head;
    if (mode >= 2 && mode <= 4) {
        h[XSECT_N] = input[0];
        h[XSECT_M1] = input[1];
        h[XSECT_M2] = input[2];
        if (!g_at_reference) {
            double ys, zs;
            class1_centroid(model, ys, zs);
            // Same shift as in fill_state: N = -100, zs = 0.2 and an input moment of 5 give 25 at
            // the centroid, and origin_forces later returns it to 5.
            h[XSECT_M1] = input[1] - input[0] * zs;
            h[XSECT_M2] = input[2] + input[0] * ys;
        }
    }
    bool ok = false;
    switch (mode) {
    case 1: ok = result_for_strains(model, input, result); break;
    case 2: ok = result_for_forces(model, result); break;
    case 3: ok = result_limit_load(model, result); break;
    case 4: ok = result_design_bars(model, input, result, true); break;
    case 5: ok = result_lever_arm(model, input, result); break;
    default: break;
    }
    if (!ok) std::memset(result, 0, sizeof *result);
    return 1;
}
