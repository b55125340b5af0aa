// Effective lengths of a bolt row with four bolts, by the three published design models (research
// report, dissertation, handbook); cases a model does not cover leave every length 0.
#include "tstub.h"

#include <algorithm>
#include <cmath>

namespace {
const double kPi = 3.141592653589793;

// The least of the first candidate and every further positive one.
double least(double first, std::initializer_list<double> more) {
    double v = first;
    for (double c : more)
        if (c > 0) v = std::min(v, c);
    return v;
}
}  // namespace

void TStub_Leff_Four_Bolts(TStub_Row_Lengths *row, int model, FILE *list, int level) {
    (void)list;
    (void)level;
    if (!row) return;
    row->leff_nc_i = row->leff_cp_i = row->leff_nc_si = row->leff_cp_si = 0;
    row->leff_nc_a = row->leff_cp_a = row->leff_nc_sa = row->leff_cp_sa = 0;
    const double m = row->m, p = row->p, m2 = row->m2, e1 = row->e1;
    const double w2 = row->w, w3 = row->e, w23 = w2 + w3;
    if (!row->individually) {
        if (model != 2 || (row->beside && !row->inner)) return;
        if (row->inner) {
            row->leff_cp_i = std::min(2 * kPi * m + 2 * w2 + 2 * p, kPi * m + 2 * w23 + p);
            if (row->beside) {
                row->leff_cp_si = row->leff_cp_i;
                row->leff_cp_i = 0;
                const double a = TStub_Alpha_Factor(nullptr, 0, m, w23, m2);
                row->alpha = a;
                row->leff_nc_si = a * m + p;
            } else {
                row->leff_nc_i = 4 * m + 1.25 * w23 + p;
            }
        } else {
            row->leff_cp_a = std::min({2 * kPi * m + 2 * w2 + 2 * p, 2 * kPi * m + 4 * e1 + 4 * p,
                                       kPi * m + 2 * e1 + 2 * p + w2});
            row->leff_nc_a = 2 * m + 0.625 * w23 + e1;
        }
        return;
    }
    if (row->beside && row->inner) {
        double alpha = 0;
        if (m > 0 && m2 > 0) {
            alpha = TStub_Alpha_Factor(nullptr, 0, m, w23, m2);
            row->alpha = alpha;
        }
        if (model == 0) {
            row->leff_cp_si = 4 * kPi * m;
            if (m > 0 && m2 > 0 && alpha >= 0.001) row->leff_nc_si = alpha * m;
        } else if (model == 1) {
            row->leff_cp_si = std::min(2 * (kPi * m + w2), kPi * m + 2 * w23);
            if (m > 0 && m2 > 0) {
                const double A = 4 * w2 + 3 * m + 4 * w3, B = w23 + m, k = 2 * w23 + m;
                if (A > 0 && B > 0) {
                    const double s = 0.5 * std::sqrt(A / B), u = 0.5 * std::sqrt(A * m) / B;
                    const double sb = std::sin(std::atan(m / m2));
                    if (sb > 0 && s > 0 && u > 0)
                        row->leff_nc_si = 0.5 * m *
                                          (k / m2 + m2 / m + k * u / (s * s * m) + std::sqrt(1 - s * s) / s +
                                           std::sqrt(m * m + m2 * m2) * u / (m * sb) + (1 + std::sqrt(1 - u * u)) / u);
                }
            }
        } else {
            row->leff_cp_si = std::min({4 * kPi * m, 2 * (kPi * m + w2), kPi * m + 2 * w23});
            if (m > 0 && m2 > 0 && alpha >= 0.001) row->leff_nc_si = std::min(alpha * m, 4 * m + 1.25 * w23);
        }
        return;
    }
    if (row->beside) {
        // The row in the extension.
        const double ex = e1, mx = row->m_x, w1 = row->b_p - 2 * w23;
        const bool st = row->stiffened != 0;
        const double cp1 = 2 * (kPi * mx + w2);
        const double cp2 = st ? 0 : kPi * mx + 2 * w2 + w1;
        const double cp3 = kPi * mx + 2 * w23;
        const double nc1 = 4 * mx + 1.25 * ex + w2;
        const double nc2 = st ? 0 : 2 * mx + 0.625 * ex + w2 + 0.5 * w1;
        const double nc3 = 2 * mx + 0.625 * ex + w2 + w3;
        if (model == 1) {
            const double cp4 = 0.5 * kPi * mx + w23 + ex;
            const double cp5 = st ? 0 : 0.5 * kPi * mx + w2 + 0.5 * w1 + ex;
            const double cp6 = kPi * mx + w2 + 2 * ex;
            const double nc4 = st ? 0 : std::min(0.5 * row->b_p, 0.5 * row->b_st + 1.1313708498984762 * row->a_st);
            row->leff_cp_sa = least(cp1, {cp2, cp3, cp4, cp5, cp6});
            row->leff_nc_sa = least(nc1, {nc2, nc3, nc4});
        } else {
            const double cp4 = 4 * kPi * mx;
            const double nc4 = 8 * mx + 2.5 * ex;
            const double nc5 = st ? 0 : w23 + 0.5 * w1;
            row->leff_cp_sa = least(cp1, {cp2, cp3, cp4});
            row->leff_nc_sa = least(nc1, {nc2, nc3, nc4, nc5});
        }
        return;
    }
    if (model != 2) return;
    if (row->inner) {
        row->leff_cp_i = std::min({4 * kPi * m, 2 * (kPi * m + w2), kPi * m + 2 * w23});
        row->leff_nc_i = 4 * m + 1.25 * w23;
    } else {
        row->leff_cp_a = std::min(4 * kPi * m, 2 * kPi * m + 2 * w2);
        row->leff_nc_a = std::min(4 * m + 1.25 * w23, 2 * m + 0.625 * w23 + e1);
    }
}
