// The web panel lengths of a stiffened column next to a flange level of one side: the boundary list
// of stiffener levels and column end relative to the connection level, merged within 3 t_st, and
// the one to three panel lengths from the start boundary.
#include "joint_stiffener_panels.h"

#include "anschluss_record.h"
#include "anschluss_results.h"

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

Joint_Tail_Fields *Joint_Clear_Tail_Fields(Joint_Tail_Fields *record) {
    for (double &x : record->reals) x = 0.0;
    for (int &k : record->ints) k = 0;
    return record;
}
