// Triangulation of the current section's outlines for stress plots: each line's outline is cut
// into an A-end, a middle and a B-end strip of slices, four triangles a slice, and every node
// carries the stress coefficients of its point; stresses over the nodes for a set of forces.
#include "dwqb.h"

#include "mem_track.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;

const int kGrowStep = 20;

// State of one build. The line, its position and its id change with each line, while the reference
// points and the angle stay fixed. Once failed is set, no further triangles are added and the
// result is discarded.
struct Builder {
    DWQB_Triangulation *tri;
    const DWQB_Line *line;
    int position, id;
    int bend_kind, axis_kind, torsion_kind;
    double bend_y, bend_z, angle, torsion_y, torsion_z;
    int refinement;
    bool failed;
};

// A new node at (y, z) with the stress coefficients of that point; -1 when the array cannot grow.
int node_at_point(Builder &b, double y, double z) {
    DWQB_Triangulation *t = b.tri;
    if (t->node_count >= t->node_capacity) {
        int cap = t->node_capacity + kGrowStep;
        // The result goes into p first, so on failure the old array still belongs to t and can be
        // freed. Growth can move the array, so nodes are referred to by index and not by pointer.
        void *p = Mem_Realloc(__FILE__, __LINE__, "triangulation nodes", t->nodes,
                              cap * static_cast<int>(sizeof(DWQB_Tri_Node)));
        if (!p) return -1;
        t->nodes = static_cast<DWQB_Tri_Node *>(p);
        t->node_capacity = cap;
    }
    DWQB_Stress_Point sp;
    // Flags 0 asks for all coefficient groups. The return value is not needed, as sp is zeroed at
    // the start and a point without coefficients simply gets zeros.
    DWQB_Stress_Coefficients(b.id, y, z, 0, b.bend_kind, b.bend_y, b.bend_z, b.axis_kind, b.angle, b.torsion_kind,
                             b.torsion_y, b.torsion_z, &sp);
    DWQB_Tri_Node &n = t->nodes[t->node_count];
    n.index = t->node_count;
    n.line_position = b.position;
    n.line_id = b.id;
    n.y = y, n.z = z, n.omega = sp.omega, n.u = sp.u, n.v = sp.v;
    n.c_n = sp.c_n, n.c_my = sp.c_my, n.c_mz = sp.c_mz, n.c_vy = sp.c_vy, n.c_vz = sp.c_vz;
    n.c_t = sp.c_t, n.c_b = sp.c_b, n.c_tw = sp.c_tw;
    return t->node_count++;
}

// Makes a node at parameter s of a piece, -1 being its start and 1 its end. A missing piece gives
// -1, which callers take as "no node".
int node_on_piece(Builder &b, const DWQB_Outline_Piece *piece, double s) {
    if (!piece) return -1;
    double y = 0, z = 0;
    DWQB_Line_Point(s, piece, &y, &z);
    return node_at_point(b, y, z);
}

// Makes a node from line coordinates, u along the line and v across it, so that middle nodes
// follow a curved line.
int node_at_line_coordinates(Builder &b, double u, double v) {
    double y = 0, z = 0;
    DWQB_Outline_Point_At(b.line, u, v, &y, &z);
    return node_at_point(b, y, z);
}

// Stores node indices; the caller must have checked that none is negative. Returns false, with the
// existing triangles intact, when the array cannot grow.
bool append_triangle(Builder &b, int k1, int k2, int k3) {
    DWQB_Triangulation *t = b.tri;
    if (t->triangle_count >= t->triangle_capacity) {
        int cap = t->triangle_capacity + kGrowStep;
        void *p = Mem_Realloc(__FILE__, __LINE__, "triangulation triangles", t->triangles,
                              cap * static_cast<int>(sizeof(DWQB_Tri_Triangle)));
        if (!p) return false;
        t->triangles = static_cast<DWQB_Tri_Triangle *>(p);
        t->triangle_capacity = cap;
    }
    DWQB_Tri_Triangle &tr = t->triangles[t->triangle_count];
    tr.index = t->triangle_count;
    tr.line_position = b.position;
    tr.line_id = b.id;
    tr.node[0] = k1, tr.node[1] = k2, tr.node[2] = k3;
    ++t->triangle_count;
    return true;
}

// Barycentric weights (w1, w2) of the subdivision points and the triangles over them.
const double kFourPoints[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
// With six points, 0, 2 and 5 are the corners and 1, 3 and 4 the edge midpoints. The third weight
// is the rest to 1: point 3 has (0.5, 0), hence w3 = 0.5, midway between corners 1 and 3.
const int kFourTriangles[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
// Ten points in rows of 4, 3, 2 and 1, with the third weight rising from 0 to 1 in steps of one
// third.
const double kNinePoints[10][2] = {{1, 0},         {2.0 / 3, 1.0 / 3}, {1.0 / 3, 2.0 / 3}, {0, 1},
                                   {2.0 / 3, 0},   {1.0 / 3, 1.0 / 3}, {0, 2.0 / 3},       {1.0 / 3, 0},
                                   {0, 1.0 / 3},   {0, 0}};
const int kNineTriangles[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                  {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};

// A triangle of three nodes of the current line, subdivided as the refinement asks. A triangle
// with a node that could not be made is left out; a failed append fails the build.
void triangle(Builder &b, int k1, int k2, int k3) {
    if (b.failed || k1 < 0 || k2 < 0 || k3 < 0) return;
    // Refinement 3 gives nine triangles, any other value above 1 gives four, and 1 or less keeps
    // the triangle whole.
    if (b.refinement > 1) {
        bool nine = b.refinement == 3;
        int np = nine ? 10 : 6, nt = nine ? 9 : 4;
        // Copies, not references: node_at_point may move the node array while the corners are
        // still needed.
        const DWQB_Tri_Node c1 = b.tri->nodes[k1], c2 = b.tri->nodes[k2], c3 = b.tri->nodes[k3];
        int made[10];
        bool ok = true;
        for (int i = 0; i < np && ok; ++i) {
            const double *w = nine ? kNinePoints[i] : kFourPoints[i];
            double w3 = 1 - w[0] - w[1];
            // The coefficients are computed anew at each point, not interpolated from the corners.
            // The corners are made again too, so neighbouring triangles do not share their nodes.
            made[i] = node_at_point(b, w[0] * c1.y + w[1] * c2.y + w3 * c3.y, w[0] * c1.z + w[1] * c2.z + w3 * c3.z);
            ok = made[i] >= 0;
        }
        if (ok) {
            for (int i = 0; i < nt; ++i) {
                const int *q = nine ? kNineTriangles[i] : kFourTriangles[i];
                if (!append_triangle(b, made[q[0]], made[q[1]], made[q[2]])) {
                    b.failed = true;
                    return;
                }
            }
            return;
        }
    }
    // Reached without refinement, or when a subdivision node could not be made; the undivided
    // triangle then stands in.
    if (!append_triangle(b, k1, k2, k3)) b.failed = true;
}

// Only pieces that are done and not empty take part; triangulate_line replaces the others by null.
bool counts(const DWQB_Outline_Piece &p) {
    return (p.flags & DWQB_PIECE_DONE) && !(p.flags & DWQB_PIECE_EMPTY);
}

// A straight or missing piece gives 0, so it does not ask for extra slices.
int arc_segments(const DWQB_Outline_Piece *q) {
    return q && (q->flags & DWQB_PIECE_ARC) ? q->segments : 0;
}

double node_u(const Builder &b, int k) { return k >= 0 ? b.tri->nodes[k].u : 0; }
double node_v(const Builder &b, int k) { return k >= 0 ? b.tri->nodes[k].v : 0; }

// One strip of slices between the cross-sections (s1, m0, s2) and (e1, me, e2). Side piece q1
// runs from the start to the end on one face, q2 from the end back to the start on the other.
// Missing nodes are made here, so the caller sees the nodes the strip used.
void strip(Builder &b, int &s1, int &m0, int &s2, int &e1, int &me, int &e2, const DWQB_Outline_Piece *q1,
           const DWQB_Outline_Piece *q2, int min_slices, int max_arc) {
    if (b.failed) return;
    // q2 runs against the strip, so its parameter 1 lies at the strip's start and -1 at its end,
    // the reverse of q1.
    if (q1 && s1 < 0) s1 = node_on_piece(b, q1, -1);
    if (q1 && e1 < 0) e1 = node_on_piece(b, q1, 1);
    if (q2 && s2 < 0) s2 = node_on_piece(b, q2, 1);
    if (q2 && e2 < 0) e2 = node_on_piece(b, q2, -1);
    // a side without a piece or an end node stays at the node it has
    if (e1 < 0) e1 = s1;
    if (s1 < 0) s1 = e1;
    if (e2 < 0) e2 = s2;
    if (s2 < 0) s2 = e2;
    // The middle node takes the mean line coordinates of the two face nodes: v = 1 and v = -1 give
    // v = 0.
    if (m0 < 0)
        m0 = node_at_line_coordinates(b, (node_u(b, s1) + node_u(b, s2)) / 2, (node_v(b, s1) + node_v(b, s2)) / 2);
    if (me < 0)
        me = node_at_line_coordinates(b, (node_u(b, e1) + node_u(b, e2)) / 2, (node_v(b, e1) + node_v(b, e2)) / 2);
    // At least one slice is made. An arc asks for its own number of segments, capped by max_arc
    // but not below min_slices: 16 segments with a cap of 10 and a minimum of 1 give 10 slices. q2
    // decides only when q1 has at most one segment.
    int n = min_slices > 1 ? min_slices : 1;
    int k1 = arc_segments(q1), k2 = arc_segments(q2);
    if (k1 > 1)
        n = std::max(min_slices, std::min(max_arc, k1));
    else if (k2 > 1)
        n = std::max(n, std::min(max_arc, k2));
    int p1 = s1, pm = m0, p2 = s2;
    for (int i = 1; i <= n && !b.failed; ++i) {
        int c1, cm, c2;
        // The last slice ends on the given end nodes, so the next strip can join on the same nodes
        // without a gap.
        if (i == n) {
            c1 = e1, cm = me, c2 = e2;
        } else {
            // Equal steps from -1 to 1; for n = 4 the first slice ends at s = -0.5. The other face
            // uses -s to stay level with it.
            double s = 2.0 * i / n - 1;
            c1 = q1 ? node_on_piece(b, q1, s) : s1;
            c2 = q2 ? node_on_piece(b, q2, -s) : s2;
            double u = node_u(b, m0) + i * (node_u(b, me) - node_u(b, m0)) / n;
            cm = node_at_line_coordinates(b, u, (node_v(b, c1) + node_v(b, c2)) / 2);
        }
        // A side that has not moved has shrunk to a point; its triangle would use one node twice
        // and is left out.
        bool flat1 = c1 == p1, flat2 = c2 == p2;
        // Odd slices fan out from the middle node at their start, even ones from the middle node
        // at their end, so the diagonals alternate along the strip. The corner orders in both
        // branches turn the same way, so the winding stays uniform.
        if (i % 2) {
            if (!flat1) triangle(b, p1, c1, pm);
            triangle(b, c1, cm, pm);
            triangle(b, cm, c2, pm);
            if (!flat2) triangle(b, c2, p2, pm);
        } else {
            triangle(b, p1, cm, pm);
            if (!flat1) triangle(b, p1, c1, cm);
            if (!flat2) triangle(b, cm, c2, p2);
            triangle(b, p2, pm, cm);
        }
        p1 = c1, pm = cm, p2 = c2;
    }
}

// The ten pieces follow one another around the outline: 0 and 9 meet at node A, 4 and 5 at node B,
// 1 to 3 run along one face towards B and 6 to 8 along the other back to A.
void triangulate_line(Builder &b, const DWQB_Tri_Options &o) {
    const DWQB_Outline_Piece *p = b.line->piece;
    const DWQB_Outline_Piece *q[10];
    for (int i = 0; i < 10; ++i) q[i] = counts(p[i]) ? &p[i] : nullptr;
    // node A and the two face corners at A; node B and its corners
    int a1 = node_on_piece(b, q[0], 1);
    // Node A is the start of piece 0 or, when that is missing, the end of piece 9. With both
    // missing it stays -1, and strip makes a middle node instead.
    int a0 = q[0] ? node_on_piece(b, q[0], -1) : node_on_piece(b, q[9], 1);
    int a2 = node_on_piece(b, q[9], -1);
    int b1 = node_on_piece(b, q[4], -1);
    int b0 = q[4] ? node_on_piece(b, q[4], 1) : node_on_piece(b, q[5], -1);
    int b2 = node_on_piece(b, q[5], 1);
    // The middle strip starts at the A corners unless an A-end strip exists; then it starts where
    // that strip ends.
    int ms1 = a1, mm0 = a0, ms2 = a2;
    if (q[1] || q[8]) {
        int e1 = node_on_piece(b, q[1], 1), em = -1, e2 = node_on_piece(b, q[8], -1);
        // The nodes are passed by reference, so em comes back filled in. Both end strips must
        // therefore be built before the middle one, which reuses their inner nodes.
        strip(b, a1, a0, a2, e1, em, e2, q[1], q[8], o.end_min_slices, o.end_max_arc_slices);
        ms1 = e1, mm0 = em, ms2 = e2;
    }
    int me1 = b1, mme = b0, me2 = b2;
    if (q[3] || q[6]) {
        int s1 = node_on_piece(b, q[3], -1), sm = -1, s2 = node_on_piece(b, q[6], 1);
        // This strip also runs towards B, so the B corners are its end and the new nodes its
        // start.
        strip(b, s1, sm, s2, b1, b0, b2, q[3], q[6], o.end_min_slices, o.end_max_arc_slices);
        me1 = s1, mme = sm, me2 = s2;
    }
    if (q[2] || q[7]) strip(b, ms1, mm0, ms2, me1, mme, me2, q[2], q[7], o.middle_min_slices, o.middle_max_arc_slices);
}

// Stresses of one node into the running extremes.
void take(const DWQB_Tri_Node &n, const DWQB_Internal_Forces *f, bool &first, double *lo, double *hi) {
    double s[3];
    DWQB_Tri_Node_Stresses(&n, f, s);
    for (int k = 0; k < 3; ++k) {
        // The first node sets both limits, so a range that lies wholly above or below zero is not
        // stretched to include 0.
        if (first) {
            lo[k] = hi[k] = s[k];
        } else if (s[k] < lo[k]) {
            lo[k] = s[k];
        } else if (s[k] > hi[k]) {
            hi[k] = s[k];
        }
    }
    first = false;
}

void zero3(double *a) {
    if (a) a[0] = a[1] = a[2] = 0;
}

// The extremes over the nodes for which keep(node) holds; outputs 0 when none does.
template <class Keep>
int extremes(const DWQB_Triangulation *t, const DWQB_Internal_Forces *f, double *lo, double *hi, Keep keep) {
    // The outputs are cleared before the arguments are checked, so a 0 return leaves zeros as
    // well. A filter that matches no node still returns 1.
    zero3(lo);
    zero3(hi);
    if (!t || !f || !lo || !hi) return 0;
    bool first = true;
    for (int i = 0; i < t->node_count; ++i)
        if (keep(t->nodes[i])) take(t->nodes[i], f, first, lo, hi);
    return 1;
}
}  // namespace

// The caller owns the result and releases it with DWQB_Free_Triangulation. Null means that the
// mode does not allow it, memory ran out or a table line was not found.
DWQB_Triangulation *DWQB_Triangulate_Outline(int bend_kind, double bend_y, double bend_z, int shear_selector,
                                             double selector_value, int torsion_kind, double torsion_y,
                                             double torsion_z, const DWQB_Tri_Options *options) {
    if (!(S.table.options & DWQB_OPT_PART_MODE) && !S.general_model_switch) return nullptr;
    // Zeroed memory matters: counts and capacities start at 0 and the array pointers at null,
    // which the growth and the release depend on.
    auto *t = static_cast<DWQB_Triangulation *>(
        Mem_Calloc(__FILE__, __LINE__, "triangulation", 1, static_cast<int>(sizeof(DWQB_Triangulation))));
    if (!t) return nullptr;
    const DWQB_Tri_Options defaults{10, 20, 1, 10, 1, 0};
    const DWQB_Tri_Options &o = options ? *options : defaults;
    Builder b{};
    b.tri = t;
    b.bend_kind = bend_kind, b.bend_y = bend_y, b.bend_z = bend_z;
    b.axis_kind = shear_selector, b.angle = selector_value;
    b.torsion_kind = torsion_kind, b.torsion_y = torsion_y, b.torsion_z = torsion_z;
    b.refinement = o.refinement;
    for (int p = 0; p < S.table.line_count && p < DWQB_TABLE_MAX && !b.failed; ++p) {
        int id = S.table.line_id[p];
        const DWQB_Line *l = DWQB_Find_Line(id);
        if (!l) {
            b.failed = true;
            break;
        }
        // Lines of kind 1 take part only when option flag 0x1 is set. A skipped line still uses up
        // its position, so positions stay equal to the table index.
        if (l->kind == 1 && !(o.flags & 0x1)) continue;
        b.line = l, b.position = p, b.id = id;
        triangulate_line(b, o);
    }
    // A partly built triangulation is never returned.
    if (b.failed) {
        DWQB_Free_Triangulation(t);
        return nullptr;
    }
    return t;
}

// Accepts null and a partly built triangulation; the arrays go before the structure that points to
// them.
void DWQB_Free_Triangulation(DWQB_Triangulation *t) {
    if (!t) return;
    if (t->nodes) Mem_Free(__FILE__, __LINE__, "triangulation nodes", t->nodes);
    if (t->triangles) Mem_Free(__FILE__, __LINE__, "triangulation triangles", t->triangles);
    Mem_Free(__FILE__, __LINE__, "triangulation", t);
}

// Writes normal, shear and equivalent stress in that order. No flags are checked, because the
// nodes are built with all coefficient groups.
int DWQB_Tri_Node_Stresses(const DWQB_Tri_Node *n, const DWQB_Internal_Forces *f, double *out) {
    if (!n || !f || !out) return 0;
    double sigma = f->n * n->c_n + f->m_y * n->c_my + f->m_z * n->c_mz + f->b * n->c_b;
    double tau = f->v_y * n->c_vy + f->v_z * n->c_vz + f->t * n->c_t + f->t_w * n->c_tw;
    out[0] = sigma, out[1] = tau, out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Triangulation *t, const DWQB_Internal_Forces *f,
                                                  double *lo, double *hi) {
    // Nodes counted but no array would make the loop in extremes read through a null pointer, so
    // this case is reported instead.
    if (t && f && lo && hi && t->node_count > 0 && !t->nodes) {
        zero3(lo);
        zero3(hi);
        DWQB_Message("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
        return 0;
    }
    return extremes(t, f, lo, hi, [](const DWQB_Tri_Node &) { return true; });
}

// Selects by table position, so a line listed twice in the table can be evaluated separately for
// each entry.
int DWQB_Tri_Stresses_By_Position(const DWQB_Triangulation *t, int position, const DWQB_Internal_Forces *f,
                                  double *lo, double *hi) {
    return extremes(t, f, lo, hi, [position](const DWQB_Tri_Node &n) { return n.line_position == position; });
}

// Selects by line id, which combines all table entries of that line.
int DWQB_Tri_Stresses_By_Line(const DWQB_Triangulation *t, int id, const DWQB_Internal_Forces *f, double *lo,
                              double *hi) {
    return extremes(t, f, lo, hi, [id](const DWQB_Tri_Node &n) { return n.line_id == id; });
}

int DWQB_Tri_Node_Has_Index(const DWQB_Tri_Node *n, int key) { return n && n->index == key ? 1 : 0; }
int DWQB_Tri_Node_Has_Line(const DWQB_Tri_Node *n, int key) { return n && n->line_id == key ? 1 : 0; }
