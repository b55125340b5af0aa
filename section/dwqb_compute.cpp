// The section computation: input checks with their error codes, the steps of part mode (topology,
// outlines, part tree, elastic values, part passes, values step, wall chains), the centre-line
// values, and the values step that writes the 49 result values with the caller's supplied ones.
#include "dwqb.h"
#include "section_build.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;

double &R(int n) { return S.result[n - 1]; }
double Sup(int n) { return S.supplied[n - 1]; }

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
        it += t * t * t * len / 3;
        double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z, h = t / 2;
        double oy = len > 0 ? std::fabs(dz * h / len) : std::fabs(h), oz = len > 0 ? std::fabs(dy * h / len) : std::fabs(h);
        for (const DWQB_Node *n : {l->node_a, l->node_b}) {
            ymin = std::fmin(ymin, n->y - oy), ymax = std::fmax(ymax, n->y + oy);
            zmin = std::fmin(zmin, n->z - oz), zmax = std::fmax(zmax, n->z + oz);
        }
    }
    double ys = a != 0 ? sy / a : 0, zs = a != 0 ? sz / a : 0;
    R(45) = ymin, R(46) = ymax, R(47) = zmin, R(48) = zmax, R(49) = tmax;
    S.ref_a = a, S.ref_y = ys, S.ref_z = zs;
    if (!(S.options_work & DWQB_OPT_GIVEN_AXES)) {
        if (std::fabs(ys) < 1e-10) ys = 0;
        if (std::fabs(zs) < 1e-10) zs = 0;
        R(1) = a, R(2) = ys, R(3) = zs, R(4) = a * ys, R(5) = a * zs;
    } else {
        R(4) = Sup(2) * Sup(1), R(5) = Sup(3) * Sup(1);
    }
    DWQB_Centre_Line_Moments();
    if (!((S.options_work & DWQB_OPT_GIVEN_IT) && R(9) > 0)) R(9) = it;
    DWQB_Classic_Shear_And_Warping(it);
    if (!((S.options_work & DWQB_OPT_GIVEN_WPL) && R(35) != 0 && R(36) != 0))
        DWQB_Plastic_Axes(S.ref_a, S.ref_y, S.ref_z);
    DWQB_Find_Chains(0, 0);
    // nearly singular principal moments are reported with the computation that finds them; a
    // singular cell system with the cells code
    if (!S.error && S.pass_fault) S.error = DWQB_ERR_CELLS;
    return S.error;
}

int part_mode_values(void) {
    S.root = S.shear_root = nullptr;
    point_default_records();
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
    if (DWQB_Find_Chains(1, 0) == 2 && S.root && S.root->child_count == 1) DWQB_Find_Chains(1, 1);
    if (S.structure_fault) S.error = DWQB_ERR_TOPOLOGY;
    else if (S.pass_fault) S.error = DWQB_ERR_CELLS;
    return S.error;
}
} // namespace

int _Init_Result_Buffer(void) {
    S.options_work = S.table.options;
    S.variant_flag = S.second_switch ? 1 : ((S.options_work & DWQB_OPT_VARIANT) ? 1 : 0);
    S.part_mode = ((S.options_work & DWQB_OPT_PART_MODE) || S.general_model_switch) ? 1 : 0;
    std::memcpy(S.supplied, S.result, sizeof S.supplied);
    if (S.error) return S.error;
    if (!S.node_head || !S.line_head) return S.error = DWQB_ERR_EMPTY;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        l->length = std::hypot(l->node_b->y - l->node_a->y, l->node_b->z - l->node_a->z);
        if (l->length == 0) return S.error = DWQB_ERR_ZERO_LENGTH;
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
    S.cell_count = 0;
    DWQB_Elastic_Values &w = S.values_step_elastic;
    w = *S.elastic;
    DWQB_One_Based<double> s{w.v};  // s[n] is value n
    if (S.options_work & DWQB_OPT_GIVEN_AXES) {
        double a = Sup(1), ys = Sup(2), zs = Sup(3), alpha = Sup(14), i1 = Sup(15), i2 = Sup(16);
        s[1] = a, s[2] = ys, s[3] = zs, s[4] = a * ys, s[5] = a * zs;
        s[12] = alpha, s[13] = i1, s[14] = i2;
        s[36] = Sup(17), s[35] = Sup(18), s[38] = Sup(19), s[37] = Sup(20);
        if (ys != 0 || alpha != 0 || zs != 0) {
            double c = std::cos(alpha), sn = std::sin(alpha);
            s[9] = i1 * c * c + i2 * sn * sn;
            s[10] = i1 * sn * sn + i2 * c * c;
            s[11] = sn * c * (i2 - i1);
            s[6] = s[9] + a * zs * zs;
            s[7] = s[10] + a * ys * ys;
            s[8] = s[11] + a * ys * zs;
        } else {
            s[9] = s[6] = i1;
            s[10] = s[7] = i2;
            s[11] = s[8] = 0;
        }
    }
    DWQB_Section_Values &sv = S.section_values;
    std::memset(&sv, 0, sizeof sv);
    if (!S.root || !S.shear_centre) return;
    if (!DWQB_Fill_Section_Values(&sv, S.root, &w, S.shear_centre)) return;
    DWQB_One_Based<double> o{sv.v};
    if ((S.options_work & DWQB_OPT_GIVEN_IT) && Sup(9) > 0) o[70] = Sup(9);
    if ((S.options_work & DWQB_OPT_GIVEN_IW) && Sup(30) > 0) {
        double iw = Sup(30);
        o[61] = iw;
        o[60] = std::fmax(iw, iw + (o[54] - o[23]) * o[63] + (o[24] - o[55]) * o[64]);
    }
    if (S.options_work & DWQB_OPT_GIVEN_SHEAR_CENTRE) {
        o[54] = Sup(23), o[55] = Sup(24), o[60] = Sup(29), o[85] = Sup(26), o[63] = Sup(27), o[64] = Sup(28);
    }
    S.cell_count = sv.cell_count;
    R(45) = o[1], R(46) = o[2], R(47) = o[3], R(48) = o[4], R(49) = o[18];
    R(9) = o[70];
    R(33) = o[73], R(34) = o[74];
    R(1) = o[22], R(2) = o[23], R(3) = o[24];
    R(6) = o[26], R(7) = o[27], R(8) = o[28];
    R(10) = o[29], R(11) = o[30], R(12) = o[31];
    R(14) = o[25], R(15) = o[41], R(16) = o[42];
    R(17) = s[36], R(18) = s[35], R(19) = s[38], R(20) = s[37];
    R(4) = R(2) * R(1), R(5) = R(3) * R(1);
    R(13) = R(15) + R(16);
    R(23) = o[54], R(24) = o[55];
    R(27) = o[63], R(28) = o[64], R(29) = o[60], R(30) = o[61];
    R(21) = s[16], R(22) = s[15];
    R(26) = o[85];
    R(25) = std::fabs(R(1)) > 0.001 ? R(13) / R(1) : 0;
    R(37) = o[65], R(38) = o[66];
    double mn[5], mx[5];
    DWQB_Shear_Stress_Scan(2, 11, 0.0, mn, mx, 1);
    R(39) = mn[2], R(40) = mx[2];
    R(43) = -std::fmax(mx[0], mx[1]), R(44) = -std::fmin(mn[0], mn[1]);
    DWQB_Shear_Stress_Scan(2, 11, 0.0, mn, mx, 0);
    R(41) = -std::fmax(mx[0], mx[1]), R(42) = -std::fmin(mn[0], mn[1]);
    DWQB_Plastic_Axes(R(1), R(2), R(3));
    if ((S.options_work & DWQB_OPT_GIVEN_WPL) && Sup(35) != 0 && Sup(36) != 0) R(35) = Sup(35), R(36) = Sup(36);
}

int DWQB_Get_Section_Values(DWQB_Section_Values *out) {
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!S.root || !S.elastic || !S.shear_centre) return 0;
    return DWQB_Fill_Section_Values(out, S.root, S.elastic, S.shear_centre);
}
