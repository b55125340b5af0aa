// Evaluation services of the section engine: reference conversions, the point of a line's area at
// (u, v), the walk position of a line, chords of a line geometry, and the scans of extreme shear
// and warping values over all lines.
#include "dwqb.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {
// Answers queries about the section held in the shared state S. The reference conversions read the
// elastic and shear centre values in S directly. The walk code and the torsion scan instead fill a
// request structure, attach it with a callback to a visitor, run DWQB_Visit_Section and read the
// answer back out of the request. Chord walking and the outline point need only the geometry or
// line passed in, but the outline pieces of that line must already be set.
DWQB_State &S = DWQB_State_Data;
}

int DWQB_Point_From_Reference(int kind, double y, double z, double *out_y, double *out_z) {
    if (kind < 0 || kind > 2) return 0;
    // When the elastic values are absent the point passes through unshifted and the call still
    // returns 1, so success does not prove that a shift was applied.
    if (kind == 1 && S.elastic) y += S.elastic->v[1], z += S.elastic->v[2];
    if (kind == 2 && S.shear_centre) y += S.shear_centre->v[0], z += S.shear_centre->v[1];
    if (out_y) *out_y = y;
    if (out_z) *out_z = z;
    return 1;
}

int DWQB_Angle_From_Reference(int kind, double angle, double *out) {
    // Unlike the point conversion, kind 2 is refused here, and *out is then left untouched.
    if (kind != 0 && kind != 1) return 0;
    if (kind == 1 && S.elastic) angle += S.elastic->v[11];
    if (out) *out = angle;
    return 1;
}

void DWQB_Geometry_Axis_Point(const DWQB_Line_Geometry *g, double *z, double *y, double u) {
    double py = 0, pz = 0;
    if (g) DWQB_Geometry_Point(u, 0, g, &py, &pz);
    if (y) *y = py;
    if (z) *z = pz;
}

int DWQB_Entry_Position_Code(DWQB_Shear_Entry *e, void *data) {
    auto *q = static_cast<DWQB_Walk_Code_Request *>(data);
    if (!e || !q) return 1;
    if (e->line != q->line) {
        ++q->index;
        return 1;
    }
    q->direction = (e->flags & DWQB_ENTRY_B_TO_A) ? -1 : 1;
    // The index counts the entries before the match, so it becomes one-based here. A third entry
    // with 1 in bits 17 and 18 gives 3 + 1000 = 1003; the loop flag makes it 11003, and a B to A
    // run turns that into -11003.
    int k = q->index + 1 + 1000 * static_cast<int>((e->flags >> 17) & 3u);
    if (e->flags & DWQB_ENTRY_LOOP) k += 10000;
    if (e->flags & DWQB_ENTRY_B_TO_A) k = -k;
    q->index = k;
    // Zero marks the match: index now holds the finished code, and another callback on a different
    // line would increment it.
    return 0;
}

int DWQB_Line_Walk_Code(int id, int *direction) {
    if (direction) *direction = 0;
    DWQB_Line *l = DWQB_Find_Line(id);
    if (!l) return 0;
    DWQB_Walk_Code_Request q{l, 0, 1};
    DWQB_Visitor v{};
    v.entry = DWQB_Entry_Position_Code;
    v.entry_data = &q;
    DWQB_Visit_Section(&v);
    if (direction) *direction = q.direction;
    return q.index;
}

int DWQB_Walk_Geometry_Chords(const DWQB_Line_Geometry *g, int n,
                              int (*fn)(double y0, double z0, double y1, double z1, double u0, double u1, void *),
                              void *data) {
    if (!g || !fn) return 0;
    // A negative n asks for the geometry's own division; a straight strip has 0 segments and so
    // becomes one chord.
    if (n < 0) n = g->segments;
    if (n < 1) n = 1;
    double y0 = g->y_a, z0 = g->z_a, u0 = -1;
    int rc = 0;
    for (int i = 1; i <= n; ++i) {
        // With n = 4 the chords end at u = -0.5, 0, 0.5 and 1. The last end takes the stored node
        // coordinates instead of evaluating the arc, so the chain closes on the node without
        // rounding error.
        double u1 = i == n ? 1 : 2.0 * i / n - 1, y1 = g->y_b, z1 = g->z_b;
        if (i < n) DWQB_Geometry_Point(u1, 0, g, &y1, &z1);
        rc = fn(y0, z0, y1, z1, u0, u1, data);
        if (!rc) return 0;
        y0 = y1, z0 = z1, u0 = u1;
    }
    return rc;
}

// Blends linearly from the axis point at v = 0 to the outline face at |v| = 1. Face and axis each
// have their own u range, since the pieces may end at different places, so u is rescaled
// separately for both.
void DWQB_Outline_Point_At(const DWQB_Line *l, double u, double v, double *out_y, double *out_z) {
    double ry = 0, rz = 0;
    if (l) {
        const DWQB_Outline_Piece *p = l->piece;
        bool upper = v > 0;
        // the face's u range and the piece that holds the point
        double us = upper ? p[8].u_end : p[1].u_start, ue = upper ? p[6].u_start : p[3].u_end;
        double uf = ((us + ue) + (ue - us) * u) / 2;
        const DWQB_Outline_Piece *pc = upper ? &p[6] : &p[3];
        const int search[2] = {upper ? 8 : 1, upper ? 7 : 2};
        for (int k : search) {
            const DWQB_Outline_Piece &c = p[k];
            if (!DWQB_Piece_Present(c) || (c.flags & DWQB_PIECE_POINT) == DWQB_PIECE_POINT) continue;
            // Pieces on the upper face run from high u to low u, so their far end is u_start; for
            // the same reason s changes sign further down.
            if ((upper ? c.u_start : c.u_end) >= uf) {
                pc = &c;
                break;
            }
        }
        double a = std::fmin(pc->u_start, pc->u_end), b = std::fmax(pc->u_start, pc->u_end);
        // Clamping keeps s within -1 to 1 when uf falls outside the chosen piece.
        double uc = std::fmax(a, std::fmin(b, uf));
        double s = b != a ? (2 * uc - (a + b)) / (b - a) : 0;
        if (upper) s = -s;
        double fy = 0, fz = 0;
        DWQB_Line_Point(s, pc, &fy, &fz);
        double as = upper ? p[9].u_end : p[0].u_start, ae = upper ? p[5].u_start : p[4].u_end;
        double ua = ((as + ae) + (ae - as) * u) / 2, xy, xz;
        DWQB_Geometry_Point(ua, 0, &l->geo, &xy, &xz);
        double w = std::fabs(v);
        ry = xy + w * (fy - xy), rz = xz + w * (fz - xz);
    }
    if (out_y) *out_y = ry;
    if (out_z) *out_z = rz;
}

int DWQB_Line_Torsion_Extremes(DWQB_Line *l, int, void *data) {
    auto *q = static_cast<DWQB_Torsion_Extremes_Request *>(data);
    if (!q) return 1;
    if (l) {
        int n = q->samples < 2 ? 2 : q->samples;
        for (int i = 0; i < n; ++i) {
            double s[5] = {0, 0, 0, 0, 0};
            DWQB_Line_Torsion_Sample(l, q->pole_mode, s, -1 + 2.0 * i / (n - 1), q->pole_y, q->pole_z, q->normalised);
            if (!q->initialised) {
                const double first[5] = {0, 0, 0, s[3], s[4]};
                std::memcpy(q->least, first, sizeof first);
                std::memcpy(q->greatest, first, sizeof first);
                q->initialised = 1;
                continue;
            }
            for (int k = 3; k < 5; ++k) {
                if (s[k] < q->least[k]) q->least[k] = s[k];
                else if (s[k] > q->greatest[k]) q->greatest[k] = s[k];
            }
        }
        return 1;
    }
    // A null line closes the scan by widening the ranges to include zero.
    for (int k : {0, 3, 4}) {
        if (q->least[k] > 0) q->least[k] = 0;
        if (q->greatest[k] < 0) q->greatest[k] = 0;
    }
    return 1;
}

int DWQB_Torsion_Scan(int mode, double pole_y, double pole_z, int samples, int normalised, double *least,
                      double *greatest) {
    DWQB_Torsion_Extremes_Request q{};
    q.pole_mode = mode, q.samples = samples < 2 ? 11 : samples, q.normalised = normalised;
    q.pole_y = pole_y, q.pole_z = pole_z;
    DWQB_Visitor v{};
    v.leaf = DWQB_Line_Torsion_Extremes;
    v.leaf_data = &q;
    DWQB_Visit_Section(&v);
    if (least) std::memcpy(least, q.least, sizeof q.least);
    if (greatest) std::memcpy(greatest, q.greatest, sizeof q.greatest);
    return 1;
}
