// The web panel lengths of a stiffened column next to a flange level of one side: the boundary list
// of stiffener levels and column end relative to the connection level, merged within 3 t_st, and
// the one to three panel lengths from the start boundary.
#include "joint_stiffener_panels.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conn_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The panels after the start boundary: A and B bound the first panel v[0], i is the next index
// into P and R the remaining depth.
int tail(const double *P, int n, int i, double A, double B, double R, double F, double v[4]) {
    if (i >= 0 && i < n - 1 && n > 3) {
        const double d = P[i + 1] - P[i];
        if (d > 0.1) {
            v[1] = d;
            v[2] = B + R + (P[i] - A) - P[i + 1];
            return v[2] >= F ? 4 : 3;
        }
    }
    if (v[0] <= 0.1) {
        v[0] = R;
        return 2;
    }
    v[1] = R - v[0];
    return v[1] < F ? 2 : 3;
}

int panels(const Anschluss_Column &col, const Profile_Record &beam, int side, int direction, double F, double v[4]) {
    const double z_s = col.column_derived_2[side != 0 ? 1 : 0];
    double R = col.stiffener_distance - z_s;
    double P[4];
    int n = 0;
    P[n++] = 0.0;
    if (col.stiffener_distance_top > 0.1) P[n++] = col.stiffener_distance_top - z_s;
    if (col.stiffener_distance_bottom > 0.1) P[n++] = col.stiffener_distance_bottom - z_s;
    P[n++] = R;

    // Of two levels closer than F the later one remains.
    for (int i = 0; i < n - 1;) {
        if (std::fabs(P[i] - P[i + 1]) < F) {
            for (int j = i; j < n - 1; ++j) P[j] = P[j + 1];
            --n;
        } else {
            ++i;
        }
    }

    if (direction == 0) {
        if (std::fabs(P[0]) < F) {
            if (n <= 2) {
                v[0] = R;
                return 2;
            }
            v[0] = P[1] - P[0];
            return tail(P, n, 1, P[1], P[0], R, F, v);
        }
        int k = -1;
        for (int j = 1; j <= 3 && j < n; ++j)
            if (std::fabs(P[j]) < F) {
                k = j;
                break;
            }
        if (k < 0) return 0;
        const double R2 = P[0] + R - P[k];
        if (n <= 2 || k == n - 1) {
            v[0] = R2;
            return 2;
        }
        v[0] = P[k + 1] - P[k];
        return tail(P, n, k + 1, P[k + 1], P[k], R2, F, v);
    }

    // From the level of the other flange centre.
    const double z = beam.h - (beam.t_o + beam.t_u) / 2;
    int k = -1;
    double R2 = R;
    if (std::fabs(P[n - 1] - z) < F) {
        k = n - 1;
    } else {
        for (int j = n - 2; j >= n - 4 && j >= 0; --j)
            if (std::fabs(P[j] - z) < F) {
                k = j;
                break;
            }
        if (k < 0) return 0;
        R2 = R - P[n - 1] + P[k];
    }
    if (n <= 2) {
        v[0] = R2;
        return 2;
    }
    const double A = P[k], B = k > 0 ? P[k - 1] : 0.0;
    v[0] = A - B;
    return tail(P, n, k - 2, A, B, R2, F, v);
}

}  // namespace

int Joint_Stiffener_Panel_Lengths(const Anschluss_Column *column, const Anschluss_Side_Result *s, int side,
                                  int direction, double v[4], double *b) {
    for (int i = 0; i < 4; ++i) v[i] = 0.0;
    const int code = panels(*column, s->side_model.beam, side, direction, 3 * *b, v);
    if (code >= 2) *b = column->stiffener_plate.t;
    return code;
}

int Joint_Placed_Stiffener_Levels(const Anschluss_Geometry *g, int side, double levels[4], double *upper,
                                  double *lower) {
    const Anschluss_Column &col = g->column;
    const Anschluss_Side *S = Anschluss_Geometry_Side(g, side);
    if (!S || col.stiffeners <= 0 || !col.stiffeners_placed) return 0;
    // the flange levels as the data check takes them: an end plate ending inside a flange moves
    // the level to the middle of the part in contact
    const bool plate = S->connection_type == ANSCHLUSS_END_PLATE;
    const Profile_Record &f = S->face_section;
    *upper = ConnGeo_Half_Depth(f.t_o, plate ? S->end_plate_overhang_top : 0.0);
    *lower = f.h - ConnGeo_Half_Depth(f.t_u, plate ? S->end_plate_overhang_bottom : 0.0);
    int n = 0;
    levels[n++] = col.placed_top;
    for (double z : col.placed_further)
        if (z > 0.1) levels[n++] = col.placed_top + z;
    levels[n++] = col.placed_top + col.placed_distance;
    std::sort(levels, levels + n);
    return n;
}

const Anschluss_Column *Joint_Stiffener_Column(const Anschluss_Geometry *g, int side, Anschluss_Column *scratch) {
    double levels[4], upper = 0, lower = 0;
    if (Joint_Placed_Stiffener_Levels(g, side, levels, &upper, &lower) == 0) return &g->column;
    *scratch = g->column;
    scratch->column_derived = g->column.placed_top;
    scratch->stiffener_distance = g->column.placed_distance;
    scratch->stiffener_distance_top = g->column.placed_further[0];
    scratch->stiffener_distance_bottom = g->column.placed_further[1];
    scratch->column_derived_2[side != 0 ? 1 : 0] = upper - g->column.placed_top;
    return scratch;
}

Joint_Tail_Fields *Joint_Clear_Tail_Fields(Joint_Tail_Fields *record) {
    for (double &x : record->reals) x = 0.0;
    for (int &k : record->ints) k = 0;
    return record;
}
