// Design forces at the connection faces: the distances between system axes and faces, and the
// chain mirror -> statics to EC3 -> node to face -> rotation into the face for one side and case,
// with the column forces of a frame corner from the equilibrium of the joint panel.
#include "nchw_face_forces.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "last_set.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double kRad = 0.017453292519943295;

// Member groups of a load item: right beam, left beam, column below, column above.
struct Member {
    double n, m, v;
};

bool has_column(const Anschluss_Geometry *g) { return g->kind != ANSCHLUSS_KIND_SPLICE; }

int vertical_corner(const Anschluss_Geometry *g) {
    return (g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 2) ? 1 : 0;
}

bool separation_layer(const Anschluss_Side *s) {
    return s->connection_type == ANSCHLUSS_END_PLATE && s->layer_type != 0;
}

double axis_angle(const Anschluss_Side *s) { return s->mean_face_angle * kRad; }

// Depth of the beam's system axis below its top edge at the face.
double axis_depth(const Anschluss_Geometry *g, const Anschluss_Side *s) {
    return ConnGeo_Axis_Depth_At_Face(s, vertical_corner(g));
}

// From the beam's system axis at the face down to the lower boundary of the joint panel.
double panel_depth(const Anschluss_Geometry *g, const Anschluss_Side *s, bool left) {
    double e3 = g->column.stiffener_distance + g->column.stiffener_distance_top - axis_depth(g, s);
    if (left) e3 -= g->top_edge_offset;
    if (s->connection_type == ANSCHLUSS_END_PLATE) e3 -= std::tan(axis_angle(s)) * s->end_plate.t;
    return e3;
}

// Splice: from the beam's system axis to the centre of its lower flange at the face.
double splice_depth(const Anschluss_Side *s) {
    const double ab = s->inclined ? s->beam_angle : 0.0;
    const double av = s->haunched ? s->haunch_angle : ab;
    const double h_v = s->haunched ? ConnGeo_Haunch_Height(s->haunch_length, ab, av, nullptr) : 0.0;
    const double flange = s->haunched ? s->haunch_flange_thickness / (2 * std::cos(av * kRad))
                                      : s->beam.t_u / (2 * std::cos(ab * kRad));
    double e3 = ConnGeo_Inclined_Profile_Depth(s) + h_v - ConnGeo_Axis_Depth_At_Face(s, 0) - flange;
    if (s->connection_type == ANSCHLUSS_END_PLATE) e3 -= std::tan(axis_angle(s)) * s->end_plate.t;
    return e3;
}

// Half the gap a splice side leaves at the face: separation layer or intermediate plate.
double splice_face_gap(const Anschluss_Geometry *g, const Anschluss_Side *s) {
    if (separation_layer(s)) return s->layer_plate.t / 2;
    if (s->connection_type == ANSCHLUSS_WELDED && g->intermediate_plate.t > 0.1)
        return g->intermediate_plate.t / 2;
    return 0;
}

}  // namespace

Nchw_Distances Nchw_Face_Distances(const Anschluss_Geometry *g) {
    Nchw_Distances d{};
    const bool right = Anschluss_Side_In_Use(g, 0), left = Anschluss_Side_In_Use(g, 1);
    if (!has_column(g)) {
        if (right) {
            d.e1 = splice_face_gap(g, &g->right);
            d.e3 = splice_depth(&g->right);
        }
        if (left) d.e5 = splice_face_gap(g, &g->left);
        return d;
    }
    const double h_c = g->column.section.h, z_c = g->column.section.z_s;
    d.e1 = h_c - z_c;
    d.e5 = z_c;
    d.e6 = g->column.stiffener_distance;
    if (left && separation_layer(&g->left)) d.e5 = g->left.layer_plate.t / 2;
    if (right) {
        const double a = axis_angle(&g->right);
        d.e3 = panel_depth(g, &g->right, false);
        d.e2 = d.e3 - (h_c - z_c) * std::tan(a);
        if (separation_layer(&g->right)) d.e1 = g->right.layer_plate.t / 2;
        if (left) {
            d.e2_b2 = d.e2 - ConnGeo_System_Line_Offset(g);
            d.e7 = d.e2_b2 + z_c * std::tan(axis_angle(&g->left));
        }
    } else if (left) {
        d.e7 = panel_depth(g, &g->left, false);
        d.e2_b2 = d.e7 - z_c * std::tan(axis_angle(&g->left));
    }
    return d;
}

Nchw_Distances Nchw_Side_Distances(const Anschluss_Geometry *g, int side) {
    const bool both = g->sides == ANSCHLUSS_SIDES_BOTH;
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const Anschluss_Side *o = Anschluss_Geometry_Side(g, 1 - side);
    Nchw_Distances d{};
    if (!has_column(g)) {
        d = Nchw_Face_Distances(g);
        d.e1 = splice_face_gap(g, s);
        d.e5 = both ? splice_face_gap(g, o) : 0.0;
        d.e3 = splice_depth(s);
        return d;
    }
    // The left side runs on the mirrored model: its face lies z_c from the column axis.
    const double h_c = g->column.section.h, z_c = g->column.section.z_s;
    const double face = side == 0 ? h_c - z_c : z_c, opposite = side == 0 ? z_c : h_c - z_c;
    const double a = axis_angle(s), a2 = both ? axis_angle(o) : -a;
    d.e1 = face;
    d.e5 = opposite;
    d.e6 = g->column.stiffener_distance;
    d.e3 = panel_depth(g, s, side == 1);
    d.e2 = d.e3 - face * std::tan(a);
    const double offset = ConnGeo_System_Line_Offset(g);
    d.e2_b2 = side == 0 ? d.e2 - offset : d.e2 + offset;
    d.e7 = d.e2_b2 + opposite * std::tan(a2);
    if (separation_layer(s)) d.e1 = s->layer_plate.t / 2;
    return d;
}

int Nchw_Face_Internal_Forces(const Anschluss_Record *record, int load_case, int side, int variant,
                              Nchw_Face_Forces *out) {
    const Anschluss_Geometry *g = &record->geometry;
    const Anschluss_Load_Set *set = &record->loads;
    const int kind = set->kind;
    const Anschluss_Load_Item *items = nullptr;
    if (kind == 0 || kind == 4) items = set->cases_face;
    else if (kind == 1) items = set->cases_axes;
    else if (kind == 2) items = set->cases_normal;
    // A kind that selects no array has no forces: refuse it rather than pass every check with 0.
    if (!items || load_case < 0 || load_case >= set->count) return 1;

    const bool both = g->sides == ANSCHLUSS_SIDES_BOTH;
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const Anschluss_Side *o = Anschluss_Geometry_Side(g, 1 - side);
    const double a = axis_angle(s);
    const double a2 = both ? axis_angle(o) : -a;
    out->alpha_2 = a2;
    const Nchw_Distances d = Nchw_Side_Distances(g, side);

    const double *v = items[load_case].values;
    Member b{v[0], v[1], v[2]}, b2{v[3], v[4], v[5]}, c{v[6], v[7], v[8]}, c2{v[9], v[10], v[11]};
    const bool statics = kind == 1 || kind == 4;

    // Mirror: the left beam becomes this beam; column moments and shears turn round, and with the
    // statics convention the beam shears too.
    if (side == 1) {
        const Member t = b;
        b = b2;
        b2 = t;
        for (Member *m : {&c, &c2}) {
            m->m = -m->m;
            m->v = -m->v;
        }
        if (statics) {
            b.v = -b.v;
            b2.v = -b2.v;
        }
    }

    if (kind == 2) {
        out->n_d = b.n;
        out->m_d = b.m;
        out->v_d = b.v;
        out->n_d2 = b2.n;
        out->m_d2 = b2.m;
        out->v_d2 = b2.v;
        out->m_j_b1 = b.m;
        out->m_j_b2 = b2.m;
    } else {
        if (statics) {  // statics to EC3: N and M turn, V of the other beam and the column below
            for (Member *m : {&b, &b2, &c, &c2}) {
                m->n = -m->n;
                m->m = -m->m;
            }
            b2.v = -b2.v;
            c.v = -c.v;
        }
        out->m_j_b1 = b.m;
        out->m_j_b2 = b2.m;
        if (kind == 1) {  // node to face
            b.m -= d.e1 * b.v / std::cos(a);
            b2.m -= d.e5 * b2.v / std::cos(a);
            c.m -= c.v * d.e2;
            c2.m -= c2.v * (d.e6 - d.e2_b2);
        }
        // Rotation into the face; the columns stay as they are.
        out->n_d = b.n * std::cos(a) - b.v * std::sin(a);
        out->v_d = b.n * std::sin(a) + b.v * std::cos(a);
        out->m_d = b.m;
        out->n_d2 = b2.n * std::cos(a2) - b2.v * std::sin(a2);
        out->v_d2 = b2.n * std::sin(a2) + b2.v * std::cos(a2);
        out->m_d2 = b2.m;
    }
    out->n_c = c.n;
    out->m_c = c.m;
    out->v_c = c.v;
    out->n_c2 = c2.n;
    out->m_c2 = c2.m;
    out->v_c2 = c2.v;

    // Frame corner: the column below follows from the equilibrium of the joint panel.
    if (g->kind == ANSCHLUSS_KIND_FRAME) {
        out->n_c = out->v_d;
        out->v_c = out->n_d;
        out->m_c = out->m_d + d.e1 * out->v_d - d.e3 * out->n_d;
        if (variant == 1) {
            out->n_c += out->v_d2;
            out->v_c -= out->n_d2;
            out->m_c += d.e7 * out->n_d2 - d.e5 * out->v_d2 - out->m_d2;
        } else if (variant == 2) {
            out->n_c += out->n_c2;
            out->v_c -= out->v_c2;
            out->m_c += d.e6 * out->v_c2 + out->m_c2;
        }
    }
    return 0;
}
