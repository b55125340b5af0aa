// What the section builder needs of the engine: the extents of the current section, moving and
// turning it, the stress points of the builder's line model with their stress coefficients, and
// the plate parts of the line model from the wall chains.
#include "dwqb.h"

#include "section_build.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

// Turns the engine's section into the builder's line model and keeps the nodes, line geometries
// and extents that the builder works with. DWQB_Fill_Line_Model refreshes the tables and then
// writes 33 points per line, 11 stations of three points each, through either the centre-line or
// the part-mode filler. DWQB_Fill_Line_End_Codes relies on that table order and point numbering,
// so it belongs after the fill. The engine state S and the builder's model M are shared by all of
// these routines, and errors are reported through return codes.
DWQB_State &S = DWQB_State_Data;
Section_Line_Model &M = Section_Line_Model_Data;

// Gives one-based access to the results, so R(1) is result[0].
double &R(int n) { return S.result[n - 1]; }

// Bounding box that starts on its first point, so the initial zeros never widen it; with no points
// it stays all zero.
struct Range {
    bool any = false;
    double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
    void add(double y, double z) {
        if (!any) y0 = y1 = y, z0 = z1 = z, any = true;
        y0 = std::fmin(y0, y), y1 = std::fmax(y1, y);
        z0 = std::fmin(z0, z), z1 = std::fmax(z1, z);
    }
};

void add_point(double y, double z, void *range) { static_cast<Range *>(range)->add(y, z); }

bool part_mode(void) { return (S.table.options & DWQB_OPT_PART_MODE) || S.general_model_switch; }

// Zero in gives zero out, so a section value that is absent or zero switches off its coefficients
// instead of producing infinities.
double inverse(double x) { return x != 0 ? 1 / x : 0; }

// The face point of a line at its parameter u: the first present piece of the list whose u range
// reaches u, at the piece's own parameter; the geometry's face point when none does.
void face_point(const DWQB_Line *l, const int *pieces, double u, double v, double *y, double *z) {
    for (int k = 0; k < 3; ++k) {
        const DWQB_Outline_Piece &p = l->piece[pieces[k]];
        if (!DWQB_Piece_Present(p)) continue;
        double lo = std::fmin(p.u_start, p.u_end), hi = std::fmax(p.u_start, p.u_end);
        // The small margin keeps a station that lies on the joint of two pieces from being missed
        // by both through rounding.
        if (u < lo - 1e-12 || u > hi + 1e-12) continue;
        double du = p.u_end - p.u_start;
        // The signed du also handles pieces that run backwards: from 0.8 to 0.2, u = 0.65 gives s
        // = (1.3 - 1) / -0.6 = -0.5, a quarter of the way from the start.
        double s = du != 0 ? (2 * u - p.u_start - p.u_end) / du : 0;
        DWQB_Line_Point(s, &p, y, z);
        return;
    }
    DWQB_Geometry_Point(u, v, &l->geo, y, z);
}

// Works from the tables and treats the line as straight between its nodes with constant thickness.
// The coefficients come from the stored section results and the line's own flow tables.
void fill_centre_line(int j, const DWQB_Line *l) {
    const DWQB_Section_Table &t = S.table;
    const double alpha = R(14), ca = std::cos(alpha), sa = std::sin(alpha);
    const double ia = inverse(R(1)), i1 = inverse(R(15)), i2 = inverse(R(16)), it = inverse(R(9));
    // Values up to 1e-10 in size count as zero, so rounding residue does not blow up the c_b
    // coefficients.
    const double iw = std::fabs(R(30)) > 1e-10 ? 1 / R(30) : 0;
    const float th = t.line_t[j];
    const double ithick = th > 0 ? 1 / static_cast<double>(th) : 0;
    const int a = t.line_node_a[j], b = t.line_node_b[j];
    const double ya = t.node_y[a], za = t.node_z[a], yb = t.node_y[b], zb = t.node_z[b];
    const double dy = yb - ya, dz = zb - za, len = std::hypot(dy, dz);
    const double ny = len > 0 ? -dz / len : 0, nz = len > 0 ? dy / len : 0;
    M.line_values[j][0] = l->flow_sum;
    M.line_values[j][1] = l->omega_a;
    M.line_values[j][2] = l->omega_b;
    for (int k = 0; k <= 10; ++k) {
        const double g1 = -l->table[4][k], g2 = -l->table[3][k], g3 = -l->table[5][k];
        M.flow[j][0][k] = g1, M.flow[j][1][k] = g2, M.flow[j][2][k] = g3;
        const double cy = ya + k / 10.0 * dy, cz = za + k / 10.0 * dz;
        const double omega = l->omega_a + k / 10.0 * (l->omega_b - l->omega_a);
        for (int p = 0; p < 3; ++p) {
            // Station k = 10 starts at 33 * j + 30, an offset the line end codes depend on. Within
            // a station, p = 0 is the centre line, 1 the face on the side of the normal and 2 the
            // opposite face.
            Section_Line_Point &q = M.point[33 * j + 3 * k + p];
            const double side = p == 0 ? 0 : (p == 1 ? 0.5 : -0.5);
            q.y = cy + side * th * ny, q.z = cz + side * th * nz;
            // The point is taken relative to (R(2), R(3)) and turned by alpha into principal axes,
            // where the two bending coefficients separate.
            const double xi = (q.y - R(2)) * ca + (q.z - R(3)) * sa, eta = (q.z - R(3)) * ca - (q.y - R(2)) * sa;
            q.c_n = ia, q.c_my = eta * i1, q.c_mz = -xi * i2;
            q.omega = omega, q.c_b = omega * iw, q.t = th;
            q.c_vy = (sa * g2 + ca * g1) * ithick;
            q.c_vz = (ca * g2 - sa * g1) * ithick;
            // The circulating flow is shared by the three points, while the th * it term is zero
            // at the centre and has opposite signs on the two faces.
            q.c_t = l->flow_sum * ithick - (p == 0 ? 0 : (p == 1 ? 1 : -1)) * th * it;
            q.c_tw = g3 * ithick;
        }
    }
}

// Part-mode counterpart of the centre-line filler: the points lie on the real outline faces, and
// the coefficients come from the engine's shear and torsion samplers.
void fill_part_mode(int j, const DWQB_Line *l) {
    // Both lists are ordered by rising u along their face.
    static const int face_pos[3] = {8, 7, 6}, face_neg[3] = {1, 2, 3};
    const double it_given = (S.options_work & DWQB_OPT_GIVEN_IT) ? S.supplied[8] : 0;
    const double iw_given = (S.options_work & DWQB_OPT_GIVEN_IW) ? S.supplied[29] : 0;
    const double u0 = l->piece[0].u_start, u1 = l->piece[4].u_end;
    for (int k = 0; k <= 10; ++k) {
        // Stations divide the axis between the outline's ends, not between the nodes. With u0 =
        // -0.8 and u1 = 1, the middle station s = 0 lies at u = 0.1.
        const double s = 0.2 * k - 1, u = ((1 - s) * u0 + (1 + s) * u1) / 2;
        double py[3], pz[3];
        DWQB_Geometry_Point(u, 0, &l->geo, &py[0], &pz[0]);
        face_point(l, face_pos, u, 1, &py[1], &pz[1]);
        face_point(l, face_neg, u, -1, &py[2], &pz[2]);
        double flows[5] = {0, 0, 0, 0, 0}, shear[5] = {0, 0, 0, 0, 0};
        // The sampler runs twice per station: the call ending in 0 supplies the flows for M.flow,
        // the one ending in 1 the coefficients stored at the points.
        DWQB_Line_Shear_Coefficients(l, 1, flows, s, 0, 0);
        M.flow[j][0][k] = flows[0], M.flow[j][1][k] = flows[1];
        if (k == 0) M.line_values[j][0] = flows[2];
        DWQB_Line_Shear_Coefficients(l, 1, shear, s, 0, 1);
        double r3 = shear[3];
        // A supplied torsion constant replaces the face term that the sampler worked out.
        if (it_given > 0) r3 = inverse(it_given * shear[4]);
        double w0[5] = {0, 0, 0, 0, 0}, w1[5] = {0, 0, 0, 0, 0};
        DWQB_Line_Torsion_Sample(l, 2, w0, s, 0, 0, 0);
        DWQB_Line_Torsion_Sample(l, 2, w1, s, 0, 0, 1);
        M.flow[j][2][k] = w0[3];
        if (k == 0) M.line_values[j][1] = w0[0];
        if (k == 10) M.line_values[j][2] = w0[0];
        const double t = w0[4] != 0 ? 1 / w0[4] : 0;
        // With a supplied warping constant, the plain omega is divided by it; otherwise the
        // normalised sample is used as it stands.
        const double cb = iw_given > 0 ? w0[0] / iw_given : w1[0];
        for (int p = 0; p < 3; ++p) {
            Section_Line_Point &q = M.point[33 * j + 3 * k + p];
            q.y = py[p], q.z = pz[p];
            double c[3] = {0, 0, 0};
            if (l->kind != 1) DWQB_Principal_Stress_Coefficients(c, q.y, q.z);
            q.c_n = c[0], q.c_my = c[1], q.c_mz = c[2];
            q.c_vy = shear[0], q.c_vz = shear[1];
            q.c_t = shear[2] - (p == 0 ? 0 : (p == 1 ? r3 : -r3));
            q.omega = w0[0], q.t = t;
            q.c_tw = w0[3] * w0[4];
            q.c_b = cb;
        }
    }
}

} // namespace

// Returns 0 when the stored limits in R(45) to R(48) span a positive width and height, and 1 when
// they had to be worked out from the lines. An empty section gives four zeros and 1.
int DWQB_Extents(double *y_min, double *z_min, double *y_max, double *z_max) {
    int result = 0;
    double y0 = R(45), y1 = R(46), z0 = R(47), z1 = R(48);
    if (!(y0 < y1 && z0 < z1)) {
        result = 1;
        Range r;
        if (S.line_head && part_mode()) {
            // The node counters are reset before the wall structure is built, and the outlines are
            // set after it, because the loop below reads their pieces.
            for (DWQB_Node *n = S.node_head; n; n = n->next) {
                n->index = n->use_count;
                n->work = 0;
            }
            _Winged_Edge_Structure(0, 0);
            _Set_Line_Outlines();
            for (DWQB_Line *l = S.line_head; l; l = l->next)
                for (const DWQB_Outline_Piece &p : l->piece)
                    if (DWQB_Piece_Present(p)) DWQB_Piece_Points(&p, add_point, &r);
        } else if (S.line_head) {
            r.add(S.line_head->node_a->y, S.line_head->node_a->z);
            for (DWQB_Line *l = S.line_head; l; l = l->next) {
                double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z;
                double len = std::hypot(dy, dz), h = l->t_mean / 2;
                // Half the thickness is projected onto each axis: a line along y with thickness 10
                // gives oy = 0 and oz = 5. Adding both signs at each node covers all four corners
                // of the strip. A line without length gets a square around its node.
                double oy = len > 0 ? std::fabs(dz * h / len) : std::fabs(h);
                double oz = len > 0 ? std::fabs(dy * h / len) : std::fabs(h);
                for (const DWQB_Node *n : {l->node_a, l->node_b}) {
                    r.add(n->y - oy, n->z - oz);
                    r.add(n->y + oy, n->z + oz);
                }
            }
        }
        y0 = r.y0, y1 = r.y1, z0 = r.z0, z1 = r.z1;
    }
    if (y_min) *y_min = y0;
    if (z_min) *z_min = z0;
    if (y_max) *y_max = y1;
    if (z_max) *z_max = z1;
    return result;
}

// Shifts by v[0] and v[1] first and then turns about the origin by v[2]. With v = (1, 0, pi/2), a
// node at (1, 0) goes to (2, 0) and then to (0, 2). A null v leaves the nodes in place.
int DWQB_Transform(const double *v) {
    const double dy = v ? v[0] : 0, dz = v ? v[1] : 0, a = v ? v[2] : 0;
    const double c = std::cos(a), s = std::sin(a);
    // Walking the node list moves a node shared by several lines only once.
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        double y = n->y + dy, z = n->z + dz;
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b) continue;
        // The geometry caches plane coordinates and must follow its nodes. The sagitta does not
        // change under shift and turn; it is passed by value, so it survives the clearing of the
        // same structure.
        DWQB_Set_Line_Geometry(l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, l->geo.sagitta, l->t_a, l->t_b,
                               0.001, &l->geo);
    }
    return 1;
}

int DWQB_Fill_Line_Model(void) {
    // a table cut at its 100 nodes or lines would give a model that misses part of the section
    if (DWQB_Fill_Tables() != 0 || S.table_truncated) return DWQB_ERR_TABLE_FULL;
    const int n = S.table.line_count;
    M.part_count = n;
    M.point_count = SECTION_POINTS_PER_LINE * n;
    M.alpha = R(14);
    M.turn_cos = std::cos(M.alpha), M.turn_sin = std::sin(M.alpha);
    M.y_s = R(2), M.z_s = R(3), M.y_m = R(23), M.z_m = R(24);
    const bool parts = S.part_mode && S.root;
    // the part-mode coefficients take the caller's supplied values
    DWQB_Elastic_Values *keep = S.elastic;
    // Every path from here must reach the restore after the loop, which is why a missing line
    // breaks out instead of returning.
    if (parts) S.elastic = &S.values_step_elastic;
    int result = 0;
    for (int j = 0; j < n; ++j) {
        const DWQB_Line *l = DWQB_Find_Line(S.table.line_id[j]);
        if (!l) {
            result = 10;
            break;
        }
        if (parts)
            fill_part_mode(j, l);
        else
            fill_centre_line(j, l);
    }
    S.elastic = keep;
    return result;
}

int DWQB_Fill_Line_End_Codes(void) {
    const int n = S.table.line_count;
    if (n <= 0) return 0;
    if (!S.line_head) return 11;
    for (int i = 0; i < n && i < SECTION_MAX_PARTS; ++i) {
        // Cleared before the lookup so that a line outside the known chain kinds keeps no code or
        // ratio from an earlier fill.
        M.part_code[i] = SECTION_PART_NONE;
        M.part_ratio[i] = 0;
        const DWQB_Line *l = DWQB_Find_Line(S.table.line_id[i]);
        if (!l) return 11;
        int code = l->chain_kind == 1 ? 1 : (l->chain_kind == 2 ? 0 : (l->chain_kind == 3 ? 2 : SECTION_PART_NONE));
        if (code == SECTION_PART_NONE) continue;
        M.part_code[i] = code;
        // Chain length over thickness; a zero thickness leaves the ratio at 0.
        if (l->chain_t != 0) M.part_ratio[i] = std::fabs(l->chain_length / l->chain_t);
        // Names a centre-line point of the chain's end line: its first station, or its last when
        // the orientation is 1. For chain_first = 2 with orientation 1 this is 66 + 30 = 96.
        M.part_node[i][0] = 33 * l->chain_first + (l->orient_start == 1 ? 30 : 0);
        M.part_node[i][1] = 33 * l->chain_last + (l->orient_end == 1 ? 30 : 0);
        M.part_cut[i][0] = l->cut_start;
        M.part_cut[i][1] = l->cut_end;
    }
    return 0;
}
