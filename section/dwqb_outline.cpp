// Outlines of the section's lines: ten pieces per line around the area that belongs to it, with
// mitres where faces meet, cuts at free ends and the root and toe roundings the line data asks.
#include "dwqb.h"

#include <cmath>
#include <initializer_list>

namespace {
DWQB_State &S = DWQB_State_Data;

DWQB_Outline_Piece piece_template() {
    DWQB_Outline_Piece p{};
    p.flags = DWQB_PIECE_EMPTY;
    p.u_start = -1;
    p.u_end = 1;
    p.v_start = -1;
    p.v_end = -1;
    return p;
}

// One line end as a joint sees it.
struct End {
    DWQB_Line *line;
    int code;       // 5: face -1, 10: face +1
    bool arriving;  // the face arrives at the node (else it leaves it)
    int p1, p2;     // corner and end piece (arriving) or start and corner piece (leaving)
    bool at_b() const { return arriving ? code == 5 : code == 10; }
    double u_end() const { return at_b() ? 1.0 : -1.0; }
    double v() const { return code == 5 ? -1.0 : 1.0; }
    double radius() const {
        if (at_b()) return code == 5 ? line->r_b_neg : line->r_b_pos;
        return code == 5 ? line->r_a_neg : line->r_a_pos;
    }
    double cut() const { return at_b() ? line->cut_b : line->cut_a; }
};

bool intersect(const DWQB_Line_Geometry *g1, double v1, const DWQB_Line_Geometry *g2, double v2, double *u1,
               double *u2) {
    DWQB_Intersection.g1 = g1;
    DWQB_Intersection.g2 = g2;
    DWQB_Intersection.v1 = v1;
    DWQB_Intersection.v2 = v2;
    DWQB_Intersection.threshold = 1e-10;
    double a, b;
    if (!DWQB_Intersect(&a, &b, *u1, *u2)) return false;
    *u1 = a;
    *u2 = b;
    return true;
}

// Sagitta and segment count of one half of a rounding arc with the chord c and signed radius rs.
void half_arc(DWQB_Outline_Piece *p, double rs) {
    double dy = p->y_end - p->y_start, dz = p->z_end - p->z_start;
    double c = std::sqrt(dy * dy + dz * dz);
    double q = rs * rs - c * c / 4;
    double s = q >= 0 ? std::fabs(rs) - std::sqrt(q) : std::fabs(rs);
    if (rs > 0) s = -s;
    p->sagitta = s;
    p->flags = DWQB_PIECE_DONE | DWQB_PIECE_ARC;
    if (std::fabs(s) <= 0.001 * c) {
        p->segments = 0;
    } else {
        double pp = (c * c - 4 * s * s) / (c * c + 4 * s * s);
        double phi = std::atan2(std::sqrt(std::fmax(0.0, 1 - pp * pp)), pp);
        int n = static_cast<int>(phi * 6.454972243679028);
        p->segments = 2 * n > 20 ? 2 * n : 20;
    }
}

void set_piece(DWQB_Outline_Piece *p, uint32_t flags, double y0, double z0, double y1, double z1, double u0, double u1,
               double v0, double v1) {
    *p = piece_template();
    p->flags = flags;
    p->y_start = y0;
    p->z_start = z0;
    p->y_end = y1;
    p->z_end = z1;
    p->u_start = u0;
    p->u_end = u1;
    p->v_start = v0;
    p->v_end = v1;
}

// Sharp corner at the end parameter u: a point piece at the corner and the spoke to the node.
void write_sharp(const End &e, const DWQB_Node *n, double u) {
    double y, z, v = e.v(), ue = e.u_end();
    DWQB_Geometry_Point(u, v, &e.line->geo, &y, &z);
    DWQB_Outline_Piece *pc = &e.line->piece[e.arriving ? e.p1 : e.p2];
    DWQB_Outline_Piece *ps = &e.line->piece[e.arriving ? e.p2 : e.p1];
    set_piece(pc, DWQB_PIECE_POINT, y, z, y, z, u, u, v, v);
    if (e.arriving)
        set_piece(ps, DWQB_PIECE_DONE, y, z, n->y, n->z, u, ue, v, 0);
    else
        set_piece(ps, DWQB_PIECE_DONE, n->y, n->z, y, z, ue, u, 0, v);
}

// Rounded corner: an arc piece between the face's tangent point (parameter u_face) and the split
// point M (parameter u_split), and the spoke from M to the node.
void write_rounded(const End &e, const DWQB_Node *n, double u_face, double u_split, double ty, double tz, double my,
                   double mz, double rs) {
    double v = e.v(), ue = e.u_end();
    DWQB_Outline_Piece *pc = &e.line->piece[e.arriving ? e.p1 : e.p2];
    DWQB_Outline_Piece *ps = &e.line->piece[e.arriving ? e.p2 : e.p1];
    if (e.arriving) {
        set_piece(pc, 0, ty, tz, my, mz, u_face, u_split, v, v / 2);
        set_piece(ps, DWQB_PIECE_DONE, my, mz, n->y, n->z, u_split, ue, v / 2, 0);
    } else {
        set_piece(ps, DWQB_PIECE_DONE, n->y, n->z, my, mz, ue, u_split, 0, v / 2);
        set_piece(pc, 0, my, mz, ty, tz, u_split, u_face, v / 2, v);
    }
    half_arc(pc, rs);
}

void free_end(const End &e, DWQB_Node *n) {
    DWQB_Line *l = e.line;
    double u = e.u_end(), v = e.v();
    bool cut_ok = true;
    double kappa = e.cut();
    if (std::fabs(kappa) > 1e-6) {
        double beta = e.at_b() ? l->geo.chord_angle + kappa - l->geo.half_angle
                               : l->geo.chord_angle + kappa + l->geo.half_angle;
        if (!_Calc_Line_Node_Rot_Outline(n, &u, l, beta, v)) {
            DWQB_Message("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", l->id);
            cut_ok = false;
        }
    }
    double r = e.radius();
    if (r > 1e-6 && cut_ok) {
        double ty, tz;
        DWQB_Geometry_Point(u, v, &l->geo, &ty, &tz);
        DWQB_Line_Geometry end_line, face = l->geo, end_copy;
        if (e.arriving)
            DWQB_Set_Line_Geometry(ty, tz, n->y, n->z, 0, 0, 0, 0.001, &end_line);
        else
            DWQB_Set_Line_Geometry(n->y, n->z, ty, tz, 0, 0, 0, 0.001, &end_line);
        end_copy = end_line;
        face.radius += v < 0 ? r : -r;
        end_copy.radius += r;
        double uf = u, ul = e.arriving ? -1.0 : 1.0;
        if (intersect(&face, v, &end_copy, 0, &uf, &ul)) {
            double ay, az, my, mz;
            DWQB_Geometry_Point(uf, v, &l->geo, &ay, &az);
            DWQB_Geometry_Point(ul, 0, &end_line, &my, &mz);
            write_rounded(e, n, uf, u, ay, az, my, mz, r);
            return;
        }
        if (e.arriving)
            DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", l->id, n->id);
        else
            DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", n->id, l->id);
    }
    write_sharp(e, n, u);
}

void travel_direction(const End &e, double u, double *ty, double *tz) {
    DWQB_Geometry_Tangent(u, e.v(), &e.line->geo, ty, tz);
    double f = e.line->geo.length > 0 ? 1.0 / e.line->geo.length : 1.0;
    if (e.code == 10) f = -f;
    *ty *= f;
    *tz *= f;
}

void joint(const End &e1, const End &e2, DWQB_Node *n) {
    DWQB_Line *l1 = e1.line, *l2 = e2.line;
    double u1 = e1.u_end(), u2 = e2.u_end(), v1 = e1.v(), v2 = e2.v();
    double t1y, t1z, t2y, t2z;
    travel_direction(e1, u1, &t1y, &t1z);
    travel_direction(e2, u2, &t2y, &t2z);
    double cross = t1y * t2z - t1z * t2y;
    bool found = false;
    double u1s = u1, u2s = u2;
    if (std::fabs(cross) > 0.01) {
        found = intersect(&l1->geo, v1, &l2->geo, v2, &u1s, &u2s);
        if (!found)
            DWQB_Message("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", n->id, l1->id,
                         l2->id);
    }
    if (!found) {
        // nearly parallel faces (or no mitre): both cut square to their mean direction
        double sy = t1y + t2y, sz = t1z + t2z;
        if (std::fabs(sy) + std::fabs(sz) > 1e-6) {
            double beta = std::atan2(sz, sy);
            _Calc_Line_Node_Rot_Outline(n, &u1, l1, beta, v1);
            _Calc_Line_Node_Rot_Outline(n, &u2, l2, beta, v2);
        }
        write_sharp(e1, n, u1);
        write_sharp(e2, n, u2);
        return;
    }
    double rl = e1.radius(), rr = e2.radius(), r = rr;
    if (std::fabs(rr - rl) > 1e-6) {
        DWQB_Message("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", l1->id, l2->id, rl, rr);
        r = (rl + rr) / 2;
    }
    if (r > 1e-6) {
        double rs = cross < 0 ? -r : r;
        DWQB_Line_Geometry c1 = l1->geo, c2 = l2->geo;
        c1.radius += e1.code == 5 ? rs : -rs;
        c2.radius += e2.code == 5 ? rs : -rs;
        double u1p = u1s, u2p = u2s;
        if (intersect(&c1, v1, &c2, v2, &u1p, &u2p)) {
            double a1y, a1z, a2y, a2z;
            DWQB_Geometry_Point(u1p, v1, &l1->geo, &a1y, &a1z);
            DWQB_Geometry_Point(u2p, v2, &l2->geo, &a2y, &a2z);
            double ch = std::hypot(a2y - a1y, a2z - a1z);
            double q = r * r - ch * ch / 4;
            double s = q >= 0 ? std::fabs(r) - std::sqrt(q) : std::fabs(r);
            if (rs > 0) s = -s;
            DWQB_Line_Geometry arc;
            DWQB_Set_Line_Geometry(a1y, a1z, a2y, a2z, s, 0, 0, 0.001, &arc);
            double my, mz;
            DWQB_Geometry_Point(0, 0, &arc, &my, &mz);
            write_rounded(e1, n, u1p, u1s, a1y, a1z, my, mz, rs);
            write_rounded(e2, n, u2p, u2s, a2y, a2z, my, mz, rs);
            return;
        }
        DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", n->id,
                     l1->id, l2->id);
    }
    write_sharp(e1, n, u1s);
    write_sharp(e2, n, u2s);
}

// The wing of line x at node n turning clockwise (cw) or counter-clockwise; null when x does not
// touch n.
DWQB_Line *wing(const DWQB_Line *x, const DWQB_Node *n, bool cw, bool *touches) {
    *touches = true;
    if (x->node_a == n) return cw ? x->wing_a_prev : x->wing_a_next;
    if (x->node_b == n) return cw ? x->wing_b_prev : x->wing_b_next;
    *touches = false;
    return nullptr;
}

// The partner of line l at node n on the side reached by turning cw or ccw, passing over lines of
// kind 1. False when the ring is broken (a neighbour that does not touch the node).
bool partner(DWQB_Line *l, DWQB_Node *n, bool cw, DWQB_Line **out) {
    *out = nullptr;
    if (l->kind == 1) return true;
    bool touches;
    DWQB_Line *w = wing(l, n, cw, &touches);
    for (int guard = 0; w && w != l && w->kind == 1; ++guard) {
        if (guard > 1000) return false;
        w = wing(w, n, cw, &touches);
        if (!touches) return false;
    }
    if (w == l) w = nullptr;
    if (w && w->node_a != n && w->node_b != n) return false;
    *out = w;
    return true;
}

bool computed(const DWQB_Outline_Piece &p) { return p.flags & DWQB_PIECE_DONE; }

void middle_piece(DWQB_Line *l, int idx, int before, int after) {
    const DWQB_Outline_Piece &a = l->piece[before], &b = l->piece[after];
    DWQB_Outline_Piece *p = &l->piece[idx];
    set_piece(p, DWQB_PIECE_DONE, a.y_end, a.z_end, b.y_start, b.z_start, a.u_end, b.u_start, a.v_end, b.v_start);
    p->line = l;
    if (l->geo.segments > 0) {
        p->segments = l->geo.segments;
        p->flags = DWQB_PIECE_DONE | DWQB_PIECE_ARC;
    }
}

// One joint of line l at node n: its face (code, pieces p1 and p2) arrives at or leaves the node,
// and the partner found by turning cw or ccw does the opposite. False for a broken ring.
bool join_at(DWQB_Line *l, DWQB_Node *n, bool cw, bool arrives, int code, int p1, int p2) {
    DWQB_Line *w;
    if (!partner(l, n, cw, &w)) return false;
    if (arrives) {
        bool five = w && w->node_a == n;
        _Line_Outline(n, l, code, p1, p2, w, w ? (five ? 5 : 10) : 0, five ? 0 : 5, five ? 1 : 6);
    } else {
        bool five = w && w->node_b == n;
        _Line_Outline(n, w, w ? (five ? 5 : 10) : 0, five ? 3 : 8, five ? 4 : 9, l, code, p1, p2);
    }
    return true;
}

// The outline steps of one line; false when its ring of neighbours is broken.
bool line_outline(DWQB_Line *l) {
    struct Step {
        int own;            // the piece that tells whether the step is done
        DWQB_Node *node;
        bool cw, arrives;
        int code, p1, p2;
    } steps[] = {
        {0, l->node_a, true, false, 5, 0, 1},   // face -1 leaves node A
        {4, l->node_b, false, true, 5, 3, 4},   // face -1 arrives at node B
        {5, l->node_b, true, false, 10, 5, 6},  // face +1 leaves node B
        {9, l->node_a, false, true, 10, 8, 9},  // face +1 arrives at node A
    };
    for (int i = 0; i < 4; ++i) {
        const Step &st = steps[i];
        if (!computed(l->piece[st.own]) && !join_at(l, st.node, st.cw, st.arrives, st.code, st.p1, st.p2))
            return false;
        if (i == 1 || i == 3) {
            // the middle of the face once its four end pieces exist
            int mid = i == 1 ? 2 : 7, first = i == 1 ? 0 : 5;
            if (computed(l->piece[mid])) continue;
            for (int k : {first, first + 1, first + 3, first + 4})
                if (!computed(l->piece[k])) return false;
            middle_piece(l, mid, first + 1, first + 3);
        }
    }
    return true;
}
} // namespace

int _Calc_Line_Node_Rot_Outline(DWQB_Node *node, double *u, DWQB_Line *line, double beta, double v) {
    double l = line->geo.length;
    DWQB_Line_Geometry cut;
    DWQB_Set_Line_Geometry(node->y, node->z, node->y - l * std::sin(beta), node->z + l * std::cos(beta), 0, 0, 0,
                           0.001, &cut);
    double uc = 0, ul = *u;
    if (intersect(&cut, 0, &line->geo, v, &uc, &ul)) {
        *u = ul;
        return 1;
    }
    DWQB_Message("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n", node->id,
                 beta, line->id);
    return 0;
}

void _Line_Outline(DWQB_Node *node, DWQB_Line *arriving, int code1, int corner1, int end1, DWQB_Line *leaving,
                   int code2, int start2, int corner2) {
    End e1{arriving, code1, true, corner1, end1};
    End e2{leaving, code2, false, start2, corner2};
    if (arriving && leaving)
        joint(e1, e2, node);
    else if (arriving)
        free_end(e1, node);
    else if (leaving)
        free_end(e2, node);
}

void _Set_Line_Outlines(void) {
    for (DWQB_Line *l = S.line_head; l; l = l->next)
        for (auto &p : l->piece) p = piece_template();
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b || !line_outline(l)) {
            DWQB_Message("Fehler in _Set_Line_Outlines: line %d\n", l->id);
            S.structure_fault = 1;
        }
    }
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        for (int i = 1; i < 10; ++i) l->piece[i].flags |= static_cast<uint32_t>(i);
        if (l->wing_a_next || l->wing_a_prev) {
            l->piece[0].flags |= DWQB_PIECE_NODE;
            l->piece[9].flags |= DWQB_PIECE_NODE;
        }
        if (l->wing_b_next || l->wing_b_prev) {
            l->piece[4].flags |= DWQB_PIECE_NODE;
            l->piece[5].flags |= DWQB_PIECE_NODE;
        }
    }
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        if (computed(l->piece[9]) && computed(l->piece[0]))
            DWQB_Trim_Node_Pieces(&l->piece[9], &l->piece[0], l->node_b->y, l->node_b->z);
        if (computed(l->piece[4]) && computed(l->piece[5]))
            DWQB_Trim_Node_Pieces(&l->piece[4], &l->piece[5], l->node_a->y, l->node_a->z);
    }
}
