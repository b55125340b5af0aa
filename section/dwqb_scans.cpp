// Evaluation routines of the section engine that the program itself does not call: the normal
// stress and shear scans over all lines, shear and warping samples along a line, extremes of a
// point function over a line's outline, points of an outline piece, axis points and parameters,
// a line's wall-chain values and the running area integrals of outline edges.
#include "dwqb.h"

#include <cmath>
#include <cstring>

namespace {
// The lookup by id in DWQB_Line_Chain_Values starts from this state's line list; the other
// functions here work on the line, piece or request passed to them.
DWQB_State &S = DWQB_State_Data;

// Carries a value function, its own data and the result record through the single data pointer
// that DWQB_Piece_Points hands to its callback.
struct Outline_Walk {
    double (*value)(double y, double z, void *data);
    void *data;
    DWQB_Outline_Extremes *out;
};

// Needs the result zeroed beforehand: at the first point the count is 0 before the increment and 1
// after it, so both extremes are taken from that point whatever its value. The strict comparisons
// keep the earliest point among equal values.
void widen(double y, double z, void *data) {
    auto *w = static_cast<Outline_Walk *>(data);
    DWQB_Outline_Extremes *o = w->out;
    double f = w->value(y, z, w->data);
    if (o->points++ == 0 || f < o->least) o->least = f, o->y_least = y, o->z_least = z;
    if (o->points == 1 || f > o->greatest) o->greatest = f, o->y_greatest = y, o->z_greatest = z;
}

// The stress is linear in the forces, so the three coefficients at the point are simply weighted
// with n, m_y and m_z of the request.
double normal_stress_at(double y, double z, void *data) {
    const auto *q = static_cast<const DWQB_Normal_Stress_Request *>(data);
    double c[3];
    DWQB_Normal_Stress_Coefficients(y, z, q->load_kind, q->load_y, q->load_z, 0, 0, c);
    return c[0] * q->n + c[1] * q->m_y + c[2] * q->m_z;
}
} // namespace

// A return of 1 only means that the arguments were usable. A line whose pieces are all absent or
// marked as points leaves out->points at 0, and its extremes are then plain zeros, so callers must
// check the count.
int DWQB_Line_Outline_Extremes(const DWQB_Line *line, double (*value)(double y, double z, void *data), void *data,
                               DWQB_Outline_Extremes *out) {
    if (!line || !value || !out) return 0;
    std::memset(out, 0, sizeof *out);
    Outline_Walk w{value, data, out};
    for (const DWQB_Outline_Piece &p : line->piece)
        if (DWQB_Piece_Present(p) && (p.flags & DWQB_PIECE_POINT) != DWQB_PIECE_POINT) DWQB_Piece_Points(&p, widen, &w);
    return 1;
}

// Leaf callback of DWQB_Normal_Stress_Scan. Lines of kind 2 and lines without outline points leave
// the request untouched. The outline walked is that of the record DWQB_Find_Line returns for the
// id.
int DWQB_Line_Normal_Stress_Extremes(DWQB_Line *line, int kind, void *request) {
    auto *q = static_cast<DWQB_Normal_Stress_Request *>(request);
    if (!line || !q || kind == 2) return 1;
    DWQB_Outline_Extremes e;
    if (!DWQB_Line_Outline_Extremes(DWQB_Find_Line(line->id), normal_stress_at, q, &e) || e.points == 0) return 1;
    // Each triple holds the value, then y and z of its point. Until one line has delivered points,
    // both triples are taken unconditionally; setting the flag only after both tests keeps a first
    // range that lies wholly above or below zero intact.
    if (!q->initialised || e.least < q->least[0]) q->least[0] = e.least, q->least[1] = e.y_least, q->least[2] = e.z_least;
    if (!q->initialised || e.greatest > q->greatest[0])
        q->greatest[0] = e.greatest, q->greatest[1] = e.y_greatest, q->greatest[2] = e.z_greatest;
    q->initialised = 1;
    return 1;
}

// Forces are read in the order n, m_y, m_z and the load point as y, z; a null pointer stands for
// zeros. If no line delivers points, the zero-initialised request makes both results zero.
int DWQB_Normal_Stress_Scan(int load_kind, const double *forces, const double *load_point, double *least,
                            double *greatest) {
    DWQB_Normal_Stress_Request q{};
    q.load_kind = load_kind;
    if (forces) q.n = forces[0], q.m_y = forces[1], q.m_z = forces[2];
    if (load_point) q.load_y = load_point[0], q.load_z = load_point[1];
    DWQB_Visitor v{};
    v.leaf = DWQB_Line_Normal_Stress_Extremes;
    v.leaf_data = &q;
    DWQB_Visit_Section(&v);
    if (least) std::memcpy(least, q.least, sizeof q.least);
    if (greatest) std::memcpy(greatest, q.greatest, sizeof q.greatest);
    return 1;
}

// The coefficients are taken as flows, not divided by the thickness. Slots 3 and 4 are then
// overwritten with the thickness at u and its reciprocal, so this call must come before those two
// stores. With t_a = 8, t_b = 12 and u = 0.5 the thickness is (1.5 * 12 + 0.5 * 8) / 2 = 11.
int DWQB_Line_Shear_Sample_Turned(const DWQB_Line *line, double u, double angle, double *out) {
    if (!out) return 1;
    std::memset(out, 0, 5 * sizeof *out);
    if (!line) return 1;
    DWQB_Line_Shear_Coefficients(line, 0, out, u, angle, 0);
    double t = ((1 + u) * line->t_b + (1 - u) * line->t_a) / 2;
    out[3] = t;
    out[4] = t != 0 ? 1 / t : 0;
    return 1;
}

int DWQB_Line_Shear_Sample(const DWQB_Line *line, double u, double *out) {
    return DWQB_Line_Shear_Sample_Turned(line, u, 0, out);
}

// The angle and the sample count change places in the call below. The closing 0 leaves the values
// as flows, while DWQB_Shear_Scan_Flagged passes 1 and gets them divided by the local thickness.
int DWQB_Shear_Scan(int mode, double angle, int samples, double *least, double *greatest) {
    return DWQB_Shear_Stress_Scan(mode, samples, angle, least, greatest, 0);
}

int DWQB_Shear_Scan_Flagged(int mode, double angle, int samples, double *least, double *greatest) {
    return DWQB_Shear_Stress_Scan(mode, samples, angle, least, greatest, 1);
}

int DWQB_Line_Warping_Sample(const DWQB_Line *line, double u, double pole_y, double pole_z, double *out) {
    if (!out) return 1;
    std::memset(out, 0, 5 * sizeof *out);
    return DWQB_Line_Torsion_Sample(line, 0, out, u, pole_y, pole_z, 0);
}

// Differs from DWQB_Line_Warping_Sample in passing mode 2 and zeros where that function passes
// mode 0 and the caller's pole.
int DWQB_Line_Warping_Sample_Centre(const DWQB_Line *line, double u, double *out) {
    if (!out) return 1;
    std::memset(out, 0, 5 * sizeof *out);
    return DWQB_Line_Torsion_Sample(line, 2, out, u, 0, 0, 0);
}

// Calls fn at n + 1 points from the start of the piece to its end. A negative n takes the piece's
// own segment count, and anything still below 1 becomes 1, so both ends are visited.
int DWQB_Walk_Piece_Points(const DWQB_Outline_Piece *piece, int n,
                           void (*fn)(double y, double z, double u, void *data), void *data) {
    if (!piece || !fn) return 0;
    if (n < 0) n = piece->segments;
    if (n < 1) n = 1;
    for (int i = 0; i <= n; ++i) {
        // With n = 4 the parameter runs -1, -0.5, 0, 0.5, 1; the last value is set directly so
        // that rounding cannot miss the end point.
        double s = i == n ? 1.0 : 2.0 * i / n - 1, y, z;
        DWQB_Line_Point(s, piece, &y, &z);
        fn(y, z, ((1 - s) * piece->u_start + (1 + s) * piece->u_end) / 2, data);
    }
    return 1;
}

// The geometry function takes z before y, the reverse of this function's own order.
void DWQB_Axis_Point(const DWQB_Line *line, double u, double *y, double *z) {
    DWQB_Geometry_Axis_Point(line ? &line->geo : nullptr, z, y, u);
}

void DWQB_Axis_Parameters(const DWQB_Line *line, double y, double z, double *u, double *v) {
    DWQB_Geometry_Parameters(y, z, line ? &line->geo : nullptr, u, v);
}

// Searches the list directly and leaves the cache of DWQB_Find_Line alone. With an unknown id it
// returns 0 and writes none of the outputs; null outputs are skipped.
int DWQB_Line_Chain_Values(int id, int *kind, int *first, int *last, int *orient_start, int *orient_end,
                           double *cut_start, double *cut_end, double *thickness, double *length) {
    const DWQB_Line *l = S.line_head;
    while (l && l->id != id) l = l->next;
    if (!l) return 0;
    if (kind) *kind = l->chain_kind;
    if (first) *first = l->chain_first;
    if (last) *last = l->chain_last;
    if (orient_start) *orient_start = l->orient_start;
    if (orient_end) *orient_end = l->orient_end;
    if (cut_start) *cut_start = l->cut_start;
    if (cut_end) *cut_end = l->cut_end;
    if (thickness) *thickness = l->chain_t;
    if (length) *length = l->chain_length;
    return 1;
}

// Adds one straight edge to the running sums. Edges must arrive in order, since each start is
// compared with the previous end; s0 and s1 serve only the message.
void Apply_Init_Line_Shear_Constants(double y0, double z0, double y1, double z1, double s0, double s1,
                                     DWQB_Edge_Sums *r) {
    if (!r) return;
    r->sums[0] += DWQB_Int_Zk(0, y0, z0, y1, z1);
    r->sums[1] += DWQB_Int_Y_Zk(0, y0, z0, y1, z1);
    r->sums[2] += DWQB_Int_Zk(1, y0, z0, y1, z1);
    // The gap is the sum of both coordinate differences: an edge starting at (10, 5.001) after one
    // ending at (10, 5) gives 0.001 and is reported, although its integrals are already added. The
    // first edge has no predecessor and is exempt.
    double jump = std::fabs(y0 - r->last_y) + std::fabs(z0 - r->last_z);
    if (r->started && jump > 1e-6)
        DWQB_Message("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> "
                     "(%.2f: %.2f,%.2f)\n",
                     r->line ? r->line->id : 0, r->position, jump, s0, y0, z0, s1, y1, z1);
    r->last_y = y1, r->last_z = z1;
    r->started = 1;
}

int DWQB_Torsion_Scan_Flagged(int mode, double pole_y, double pole_z, int samples, double *least, double *greatest) {
    return DWQB_Torsion_Scan(mode, pole_y, pole_z, samples, 1, least, greatest);
}
