// The section computation: input checks with their error codes, the steps of part mode (topology,
// outlines, part tree, elastic values, part passes, values step, wall chains), the centre-line
// values, and the values step that writes the 49 result values with the caller's supplied ones.
#include "dwqb.h"
#include "section_build.h"

#include "num_present.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;

// Result value n of the computation and the caller's supplied copy of it.
double &R(DWQB_Result n) { return S.result[n - 1]; }
// The copy is taken before results are written, so the caller's input can still be read after the
// same place in S.result has been overwritten.
double Sup(DWQB_Result n) { return S.supplied[n - 1]; }

void point_default_records(void) {
    std::memset(&S.elastic_default, 0, sizeof S.elastic_default);
    std::memset(S.axis_default, 0, sizeof S.axis_default);
    std::memset(&S.shear_centre_default, 0, sizeof S.shear_centre_default);
    S.elastic = &S.elastic_default;
    S.elastic_step = &S.elastic_default;
    S.axis = S.axis_default;
    S.shear_centre = &S.shear_centre_default;
}

// True when every node is reached from the first one through the lines.
bool connected(void) {
    // Index 0 means not reached, 1 reached but not expanded, 2 expanded. Passes over the node list
    // repeat until one expands nothing, so the order of the list does not matter. The list must
    // not be empty.
    for (DWQB_Node *n = S.node_head; n; n = n->next) n->index = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) l->visit = 0;
    S.node_head->index = 1;
    bool expanded = true;
    while (expanded) {
        expanded = false;
        for (DWQB_Node *n = S.node_head; n; n = n->next) {
            if (n->index != 1) continue;
            for (DWQB_Line *l = S.line_head; l; l = l->next) {
                if (l->visit) continue;
                DWQB_Node *other = l->node_a == n ? l->node_b : (l->node_b == n ? l->node_a : nullptr);
                if (!other || other->index != 0) continue;
                other->index = 1;
                l->visit = 1;
            }
            n->index = 2;
            expanded = true;
        }
    }
    for (DWQB_Node *n = S.node_head; n; n = n->next)
        if (n->index == 0) return false;
    return true;
}

// Centre-line values: area, centroid, extents, second moments with principal axes and moduli,
// the torsion constant of open walls and closed cells, shear flows, shear centre, warping and
// the plastic axes.
int centre_line_values(void) {
    // The test comes before anything is written, so a section in several pieces returns its error
    // with the results untouched. The shear flow walks later start from the first node and rely on
    // one connected section.
    if (!connected()) {
        S.error = DWQB_ERR_DISCONNECTED;
        return S.error;
    }
    double a = 0, sy = 0, sz = 0, tmax = 0;
    const DWQB_Line *first = S.line_head;
    double ymin = first->node_a->y, ymax = ymin, zmin = first->node_a->z, zmax = zmin;
    double it = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        double t = l->t_mean, len = l->length;
        l->area = t * len;
        a += l->area;
        sy += l->area * (l->node_a->y + l->node_b->y) / 2;
        sz += l->area * (l->node_a->z + l->node_b->z) / 2;
        tmax = std::fmax(tmax, t);
        // Torsion constant of an open thin wall, t^3 * length / 3: thickness 1 and length 30 add
        // 10. Closed cells add their share later.
        it += t * t * t * len / 3;
        // Half the thickness is laid off at right angles to the line and split into y and z. A
        // line along y with thickness 2 widens the extents by 1 in z and by nothing in y.
        double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z, h = t / 2;
        double oy = len > 0 ? std::fabs(dz * h / len) : std::fabs(h), oz = len > 0 ? std::fabs(dy * h / len) : std::fabs(h);
        for (const DWQB_Node *n : {l->node_a, l->node_b}) {
            ymin = std::fmin(ymin, n->y - oy), ymax = std::fmax(ymax, n->y + oy);
            zmin = std::fmin(zmin, n->z - oz), zmax = std::fmax(zmax, n->z + oz);
        }
    }
    double ys = a != 0 ? sy / a : 0, zs = a != 0 ? sz / a : 0;
    R(DWQB_R_Y_MIN) = ymin;
    R(DWQB_R_Y_MAX) = ymax;
    R(DWQB_R_Z_MIN) = zmin;
    R(DWQB_R_Z_MAX) = zmax;
    R(DWQB_R_T_MAX) = tmax;
    // The reference values are the computed ones, before rounding to zero and whether or not the
    // caller gave axes. Shear flows and warping thus rest on the centroid of the lines themselves.
    S.ref_a = a, S.ref_y = ys, S.ref_z = zs;
    if (!(S.options_work & DWQB_OPT_GIVEN_AXES)) {
        if (std::fabs(ys) < 1e-10) ys = 0;
        if (std::fabs(zs) < 1e-10) zs = 0;
        R(DWQB_R_A) = a;
        R(DWQB_R_Y_S) = ys;
        R(DWQB_R_Z_S) = zs;
        R(DWQB_R_A_Y_S) = a * ys;
        R(DWQB_R_A_Z_S) = a * zs;
    } else {
        // With given axes, area and centroid are left as the caller put them into S.result, and
        // just the two products are formed here.
        R(DWQB_R_A_Y_S) = Sup(DWQB_R_Y_S) * Sup(DWQB_R_A), R(DWQB_R_A_Z_S) = Sup(DWQB_R_Z_S) * Sup(DWQB_R_A);
    }
    DWQB_Centre_Line_Moments();
    if (!((S.options_work & DWQB_OPT_GIVEN_IT) && R(DWQB_R_I_T) > 0)) R(DWQB_R_I_T) = it;
    // Receives the open part of the torsion constant and stores the sum of it and the cells' part,
    // unless the caller's own value is to be kept.
    DWQB_Classic_Shear_And_Warping(it);
    if (!((S.options_work & DWQB_OPT_GIVEN_WPL) && R(DWQB_R_W_PL_1) != 0 && R(DWQB_R_W_PL_2) != 0))
        DWQB_Plastic_Axes(S.ref_a, S.ref_y, S.ref_z);
    DWQB_Find_Chains(0, 0);
    // nearly singular principal moments are reported with the computation that finds them; a
    // singular cell system with the cells code
    if (!S.error && S.pass_fault) S.error = DWQB_ERR_CELLS;
    return S.error;
}

// Runs the part-mode steps in a fixed order: topology, outlines, tree, elastic and axis values of
// the root, shear passes, and then the values step, which reads what these have left in S.elastic,
// S.root and S.shear_centre.
int part_mode_values(void) {
    S.root = S.shear_root = nullptr;
    point_default_records();
    // The part passes count lines down at the nodes and add up flows there, so counters and sums
    // must start fresh for every computation.
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        n->index = n->use_count;
        n->work = 0;
        std::memset(n->work_values, 0, sizeof n->work_values);
    }
    _Winged_Edge_Structure(0, 0);
    _Set_Line_Outlines();
    if (!DWQB_Build_Result_Buffer()) {
        // the values of the previous section must not pass for this one's
        S.root = S.shear_root = nullptr;
        S.error = DWQB_ERR_NO_MEMORY;
        return S.error;
    }
    if (S.root) {
        DWQB_Compute_Elastic_Values(S.root, S.root->v, S.elastic);
        DWQB_Axis_Values ax;
        DWQB_Compute_Axis_Values(S.root->v, &ax);
        std::memcpy(S.axis, &ax, sizeof ax);
    }
    DWQB_Shear_Part_Pass();
    DWQB_Shear_Centre_Pass();
    DWQB_Set_Result_Values();
    // A second search with other arguments runs when the first returns 2 and the root has exactly
    // one child.
    if (DWQB_Find_Chains(1, 0) == 2 && S.root && S.root->child_count == 1) DWQB_Find_Chains(1, 1);
    // A topology fault takes precedence over a fault of the passes when both are set. The values
    // computed so far stay in place in either case.
    if (S.structure_fault) S.error = DWQB_ERR_TOPOLOGY;
    else if (S.pass_fault) S.error = DWQB_ERR_CELLS;
    return S.error;
}
} // namespace

// Entry point of both modes. It settles the options, saves the caller's values, checks the input
// and then runs the part mode or the centre-line mode. The return value is the error code, also
// kept in S.error.
int _Init_Result_Buffer(void) {
    S.options_work = S.table.options;
    S.variant_flag = S.second_switch ? 1 : ((S.options_work & DWQB_OPT_VARIANT) ? 1 : 0);
    S.part_mode = ((S.options_work & DWQB_OPT_PART_MODE) || S.general_model_switch) ? 1 : 0;
    // Inputs and results share S.result, so this copy must be made before a step writes a result.
    // It is made even when an error is already pending.
    std::memcpy(S.supplied, S.result, sizeof S.supplied);
    if (S.error) return S.error;
    if (!S.node_head || !S.line_head) return S.error = DWQB_ERR_EMPTY;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        // Lengths are formed here for the later steps, which divide by length and thickness. The
        // checks below make sure that both are positive before one of those steps runs.
        l->length = std::hypot(l->node_b->y - l->node_a->y, l->node_b->z - l->node_a->z);
        if (l->length == 0) return S.error = DWQB_ERR_ZERO_LENGTH;
        // Written as a negated comparison so that a thickness that is not a number is refused too;
        // t_mean <= 0 would let it pass.
        if (!(l->t_mean > 0)) return S.error = DWQB_ERR_THICKNESS;
    }
    S.structure_fault = 0;
    S.pass_fault = 0;
    return S.part_mode ? part_mode_values() : centre_line_values();
}

int DWQB_Compute(void) {
    // a section computed by another caller replaces the one the builder made
    Section_Invalidate_Build();
    return _Init_Result_Buffer();
}

void DWQB_Set_Result_Values(void) {
    DWQB_Fill_Tables();
    // The cell count is set to 0 first, so it stays 0 if one of the early returns below is taken.
    S.cell_count = 0;
    DWQB_Elastic_Values &w = S.values_step_elastic;
    // Works on a copy, so the caller's values replace those used for the results while *S.elastic
    // keeps the computed ones, which DWQB_Get_Section_Values reads.
    w = *S.elastic;
    DWQB_One_Based<double> s{w.v};  // s[n] is value n
    if (S.options_work & DWQB_OPT_GIVEN_AXES) {
        double a = Sup(DWQB_R_A), ys = Sup(DWQB_R_Y_S), zs = Sup(DWQB_R_Z_S);
        double alpha = Sup(DWQB_R_ALPHA), i1 = Sup(DWQB_R_I_1), i2 = Sup(DWQB_R_I_2);
        s[DWQB_E_A] = a;
        s[DWQB_E_Y_C] = ys;
        s[DWQB_E_Z_C] = zs;
        s[DWQB_E_INT_Y] = a * ys;
        s[DWQB_E_INT_Z] = a * zs;
        s[DWQB_E_ALPHA] = alpha, s[DWQB_E_I_1] = i1, s[DWQB_E_I_2] = i2;
        s[DWQB_E_W_1_ETA_MAX] = Sup(DWQB_R_W_1_ETA_MAX);
        s[DWQB_E_W_1_ETA_MIN] = Sup(DWQB_R_W_1_ETA_MIN);
        s[DWQB_E_W_2_XI_MAX] = Sup(DWQB_R_W_2_XI_MAX);
        s[DWQB_E_W_2_XI_MIN] = Sup(DWQB_R_W_2_XI_MIN);
        if (ys != 0 || alpha != 0 || zs != 0) {
            double c = std::cos(alpha), sn = std::sin(alpha);
            // Turns the principal moments back to the y and z axes. With 30 and 10 at 45 degrees
            // both moments become 20 and the product -10. The area terms below then move them from
            // the centroid to the origin.
            s[DWQB_E_I_Y] = i1 * c * c + i2 * sn * sn;
            s[DWQB_E_I_Z] = i1 * sn * sn + i2 * c * c;
            s[DWQB_E_I_YZ] = sn * c * (i2 - i1);
            s[DWQB_E_INT_ZZ] = s[DWQB_E_I_Y] + a * zs * zs;
            s[DWQB_E_INT_YY] = s[DWQB_E_I_Z] + a * ys * ys;
            s[DWQB_E_INT_YZ] = s[DWQB_E_I_YZ] + a * ys * zs;
        } else {
            s[DWQB_E_I_Y] = s[DWQB_E_INT_ZZ] = i1;
            s[DWQB_E_I_Z] = s[DWQB_E_INT_YY] = i2;
            s[DWQB_E_I_YZ] = s[DWQB_E_INT_YZ] = 0;
        }
    }
    DWQB_Section_Values &sv = S.section_values;
    std::memset(&sv, 0, sizeof sv);
    // Without a part tree, or when the section values cannot be filled, the assignments of results
    // below are skipped.
    if (!S.root || !S.shear_centre) return;
    if (!DWQB_Fill_Section_Values(&sv, S.root, &w, S.shear_centre)) return;
    DWQB_One_Based<double> o{sv.v};
    if ((S.options_work & DWQB_OPT_GIVEN_IT) && Sup(DWQB_R_I_T) > 0) o[DWQB_SV_I_T] = Sup(DWQB_R_I_T);
    if ((S.options_work & DWQB_OPT_GIVEN_IW) && Sup(DWQB_R_I_W) > 0) {
        double iw = Sup(DWQB_R_I_W);
        o[DWQB_SV_I_W] = iw;
        // Moves the given warping constant from the shear centre to the centroid. The value about
        // the centroid is held at or above the given one: 100 with a shift term of 60 gives 160,
        // with -50 it stays 100.
        o[DWQB_SV_I_W_CENTROID] = std::fmax(iw, iw + (o[DWQB_SV_Y_M] - o[DWQB_SV_Y_C]) * o[DWQB_SV_SECT_PRODUCT_Y] +
                                                    (o[DWQB_SV_Z_C] - o[DWQB_SV_Z_M]) * o[DWQB_SV_SECT_PRODUCT_Z]);
    }
    // Comes after the given warping constant, so the caller's value about the centroid replaces
    // the one just formed from it. These six values are taken as they are, zeros included.
    if (S.options_work & DWQB_OPT_GIVEN_SHEAR_CENTRE) {
        o[DWQB_SV_Y_M] = Sup(DWQB_R_Y_M);
        o[DWQB_SV_Z_M] = Sup(DWQB_R_Z_M);
        o[DWQB_SV_I_W_CENTROID] = Sup(DWQB_R_I_W_CENTROID);
        o[DWQB_SV_WARPING_RATIO] = Sup(DWQB_R_WARPING_RATIO);
        o[DWQB_SV_SECT_PRODUCT_Y] = Sup(DWQB_R_SECT_PRODUCT_Y);
        o[DWQB_SV_SECT_PRODUCT_Z] = Sup(DWQB_R_SECT_PRODUCT_Z);
    }
    S.cell_count = sv.cell_count;
    R(DWQB_R_Y_MIN) = o[DWQB_SV_Y_MIN];
    R(DWQB_R_Y_MAX) = o[DWQB_SV_Y_MAX];
    R(DWQB_R_Z_MIN) = o[DWQB_SV_Z_MIN];
    R(DWQB_R_Z_MAX) = o[DWQB_SV_Z_MAX];
    R(DWQB_R_T_MAX) = o[DWQB_SV_T_MAX];
    R(DWQB_R_I_T) = o[DWQB_SV_I_T];
    R(DWQB_R_SHEAR_FACTOR_Y) = o[DWQB_SV_SHEAR_FACTOR_Y];
    R(DWQB_R_SHEAR_FACTOR_Z) = o[DWQB_SV_SHEAR_FACTOR_Z];
    R(DWQB_R_A) = o[DWQB_SV_A], R(DWQB_R_Y_S) = o[DWQB_SV_Y_C], R(DWQB_R_Z_S) = o[DWQB_SV_Z_C];
    R(DWQB_R_INT_ZZ) = o[DWQB_SV_INT_ZZ];
    R(DWQB_R_INT_YY) = o[DWQB_SV_INT_YY];
    R(DWQB_R_INT_YZ) = o[DWQB_SV_INT_YZ];
    R(DWQB_R_I_Y) = o[DWQB_SV_I_Y], R(DWQB_R_I_Z) = o[DWQB_SV_I_Z], R(DWQB_R_I_YZ) = o[DWQB_SV_I_YZ];
    R(DWQB_R_ALPHA) = o[DWQB_SV_ALPHA], R(DWQB_R_I_1) = o[DWQB_SV_I_1], R(DWQB_R_I_2) = o[DWQB_SV_I_2];
    R(DWQB_R_W_1_ETA_MAX) = s[DWQB_E_W_1_ETA_MAX];
    R(DWQB_R_W_1_ETA_MIN) = s[DWQB_E_W_1_ETA_MIN];
    R(DWQB_R_W_2_XI_MAX) = s[DWQB_E_W_2_XI_MAX];
    R(DWQB_R_W_2_XI_MIN) = s[DWQB_E_W_2_XI_MIN];
    R(DWQB_R_A_Y_S) = R(DWQB_R_Y_S) * R(DWQB_R_A), R(DWQB_R_A_Z_S) = R(DWQB_R_Z_S) * R(DWQB_R_A);
    R(DWQB_R_I_P) = R(DWQB_R_I_1) + R(DWQB_R_I_2);
    R(DWQB_R_Y_M) = o[DWQB_SV_Y_M], R(DWQB_R_Z_M) = o[DWQB_SV_Z_M];
    R(DWQB_R_SECT_PRODUCT_Y) = o[DWQB_SV_SECT_PRODUCT_Y];
    R(DWQB_R_SECT_PRODUCT_Z) = o[DWQB_SV_SECT_PRODUCT_Z];
    R(DWQB_R_I_W_CENTROID) = o[DWQB_SV_I_W_CENTROID];
    R(DWQB_R_I_W) = o[DWQB_SV_I_W];
    // The numbers cross over: the first result takes the second elastic value and the other way
    // round.
    R(DWQB_R_ASYM_1) = s[DWQB_E_R_2], R(DWQB_R_ASYM_2) = s[DWQB_E_R_1];
    R(DWQB_R_WARPING_RATIO) = o[DWQB_SV_WARPING_RATIO];
    R(DWQB_R_I_P_PER_A) = Num_Present_Nonzero(R(DWQB_R_A)) ? R(DWQB_R_I_P) / R(DWQB_R_A) : 0;
    R(DWQB_R_OMEGA_MIN) = o[DWQB_SV_OMEGA_MIN], R(DWQB_R_OMEGA_MAX) = o[DWQB_SV_OMEGA_MAX];
    double mn[5], mx[5];
    DWQB_Shear_Stress_Scan(2, 11, 0.0, mn, mx, 1);
    R(DWQB_R_TAU_C_MIN) = mn[2], R(DWQB_R_TAU_C_MAX) = mx[2];
    // The sign is turned, so the largest value becomes the lower bound. Extremes of -3 and 5 give
    // -5 for A and 3 for B, and A stays the smaller of the two.
    R(DWQB_R_UNIT_STRESS_A) = -std::fmax(mx[0], mx[1]), R(DWQB_R_UNIT_STRESS_B) = -std::fmin(mn[0], mn[1]);
    // This scan overwrites mn and mx, so the results of the first one have to be stored before it.
    DWQB_Shear_Stress_Scan(2, 11, 0.0, mn, mx, 0);
    R(DWQB_R_UNIT_FLOW_A) = -std::fmax(mx[0], mx[1]), R(DWQB_R_UNIT_FLOW_B) = -std::fmin(mn[0], mn[1]);
    // The plastic axes are computed in any case. The caller's moduli replace the computed ones
    // afterwards, and just when both are nonzero.
    DWQB_Plastic_Axes(R(DWQB_R_A), R(DWQB_R_Y_S), R(DWQB_R_Z_S));
    if ((S.options_work & DWQB_OPT_GIVEN_WPL) && Sup(DWQB_R_W_PL_1) != 0 && Sup(DWQB_R_W_PL_2) != 0) {
        R(DWQB_R_W_PL_1) = Sup(DWQB_R_W_PL_1);
        R(DWQB_R_W_PL_2) = Sup(DWQB_R_W_PL_2);
    }
}

// Clears the caller's record first, so a return of 0 for a missing tree or record leaves zeros in
// it. The values come from the computed elastic record, without the caller's supplied axes and
// moments.
int DWQB_Get_Section_Values(DWQB_Section_Values *out) {
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!S.root || !S.elastic || !S.shear_centre) return 0;
    return DWQB_Fill_Section_Values(out, S.root, S.elastic, S.shear_centre);
}
