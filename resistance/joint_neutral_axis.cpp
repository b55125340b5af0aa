// Elastic neutral axis of a joint for the neutral-axis mode of the joint linear program:
// every row position is tried as an axis, the load is spread elastically over the rows on each
// side, and the trial whose computed axis puts the fewest rows on the wrong side wins.
#include "joint_neutral_axis.h"

#include <cmath>
#include <cstdio>

namespace {

// A row lying exactly on the axis gives 0, so it matches neither zone in the sums below.
int side_of(double z, double axis) { return z > axis ? 1 : (z < axis ? -1 : 0); }

}  // namespace

// Splits the rows at a, computes the elastic axis mz this split implies, and counts the rows on
// which the two disagree. The best candidate lives in zb, db, wb and tb, so one search must pass
// the same four through all its trials.
int jointNMV_Score_Neutral_Axis(const jointNMV_Model* m, double a, double* zb, int* db, int* wb,
                                int* tb) {
    // The small share of dN and dM gives the split a direction even when the constant forces are
    // zero; a common load scale cancels in mz.
    const double Ns = m->N0 + 1e-6 * m->dN;
    const double Ms = m->M0 + 1e-6 * m->dM;
    // The sign of the moment about a picks the tension side; active tension rows count only there,
    // compression rows only opposite.
    const int g = (Ms - a * Ns >= 0) ? 1 : -1;
    double sw = 0, swz = 0;
    for (int i = 0; i < m->nT; ++i) {
        const jointNMV_Tension_Row& r = m->tension[i];
        if ((r.flags & JOINTNMV_ROW_OFF) || side_of(r.z, a) != g) continue;
        // Strain linear about the axis with equilibrium of N and M gives axis = sum(w z) / sum(w),
        // w = (M - N z) K. With N = 0 this is the stiffness centroid: K = 1 at z = 100 and K = 3
        // at z = 0 give 25.
        const double w = (Ms - Ns * r.z) * r.K;
        sw += w;
        swz += w * r.z;
    }
    for (int k = 0; k < m->nC; ++k) {
        const jointNMV_Compression_Row& r = m->compression[k];
        if ((r.flags & JOINTNMV_ROW_OFF) || side_of(r.z, a) != -g) continue;
        const double w = (Ms - Ns * r.z) * r.K;
        sw += w;
        swz += w * r.z;
    }
    double mz;
    // A vanishing sw means no finite axis; the limit avoids the division, also when no row was
    // picked and both sums are 0.
    if (std::fabs(swz) * 1e-10 >= std::fabs(sw)) mz = sw < 0 ? -1e10 : 1e10;
    else mz = swz / sw;

    // Rows between the trial axis and the computed one are on the wrong side.
    int wrong = 0;
    // With a = 50 and mz = 80, rows at 60 and 80 are wrong, rows at 40 and 100 are not. A row on a
    // itself is right only if mz equals a exactly.
    auto count = [&](double z) {
        const int sa = side_of(z, a), sm = side_of(z, mz);
        if (sa == 0) wrong += (mz != a);
        else wrong += (sm == 0 || sm != sa);
    };
    for (int i = 0; i < m->nT; ++i)
        if (!(m->tension[i].flags & JOINTNMV_ROW_OFF)) count(m->tension[i].z);
    for (int k = 0; k < m->nC; ++k)
        if (!(m->compression[k].flags & JOINTNMV_ROW_OFF)) count(m->compression[k].z);

    if (wrong < *wb) {
        *zb = mz;
        *db = g;
        *wb = wrong;
        *tb = 0;
    } else if (wrong == *wb && std::fabs(*zb - mz) > 1e-6) {
        ++*tb;
        // A tie is settled by consistency first: a direction should match the sign of the moment
        // about its own axis. Between equals, the axis farther from the tension side wins.
        const int v = (Ms - Ns * *zb >= 0) ? 1 : -1;
        const bool beyond = g == 1 ? mz < *zb : mz > *zb;
        const int gm = (Ms - Ns * mz >= 0) ? 1 : -1;
        if (gm == g) {
            if (*db != v || beyond) {
                *zb = mz;
                *db = g;
                if (v != g) *tb = 0;
            }
        } else if (*db != v && beyond) {
            *zb = mz;
            *db = g;
        }
    }
    return 1;
}

int jointNMV_Neutral_Axis_Elastic(const jointNMV_Model* m, double x, double* zNA, int* dir,
                                  int* status) {
    if (zNA) *zNA = 0;
    if (dir) *dir = 0;
    if (status) *status = 0;
    if (!m) return 0;
    double zb = 0;
    // One more than the possible wrong rows, so the first trial is always taken. With every row
    // off it stays, giving status 1 with axis and direction 0.
    int db = 0, wb = m->nT + m->nC + 1, tb = 0;
    for (int i = 0; i < m->nT; ++i) {
        if (m->tension[i].flags & JOINTNMV_ROW_OFF) continue;
        // The split changes only at a row, so trying x below and above each one covers the splits,
        // provided x is smaller than the row spacing.
        jointNMV_Score_Neutral_Axis(m, m->tension[i].z - x, &zb, &db, &wb, &tb);
        jointNMV_Score_Neutral_Axis(m, m->tension[i].z + x, &zb, &db, &wb, &tb);
    }
    for (int k = 0; k < m->nC; ++k) {
        if (m->compression[k].flags & JOINTNMV_ROW_OFF) continue;
        jointNMV_Score_Neutral_Axis(m, m->compression[k].z - x, &zb, &db, &wb, &tb);
        jointNMV_Score_Neutral_Axis(m, m->compression[k].z + x, &zb, &db, &wb, &tb);
    }
    if (zNA) *zNA = zb;
    if (dir) *dir = db;
    if (status) *status = (wb > 0 ? 1 : 0) + (tb > 0 ? 2 : 0);
    if (wb > 0 || tb > 0)
        std::printf("jointNMV_Neutral_Axis_Elastic: M0 = %.4f, N0 = %.4f, dM = %.4f, dN = %.4f, "
                    "h = %.4f, dir = %d, wrong = %d, same = %d\n",
                    m->M0, m->N0, m->dM, m->dN, zb, db, wb, tb);
    return 1;
}
