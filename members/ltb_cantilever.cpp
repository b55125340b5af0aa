// Lateral-torsional buckling of a cantilever of I section: the finite element model of its
// critical load factor, solved with Eigen, the section values it takes and the design resistance
// of EN 1993-1-1 6.3.2.
#include "ltb_cantilever.h"

#include <Eigen/Dense>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Four-point Gauss rule on [0, 1].
constexpr std::array<double, 4> kGaussX = {0.0694318442029737, 0.3300094782075719, 0.6699905217924281,
                                           0.9305681557970263};
constexpr std::array<double, 4> kGaussW = {0.1739274225687269, 0.3260725774312731, 0.3260725774312731,
                                           0.1739274225687269};

// The cubic Hermite functions of an element of length l at xi in [0, 1], and their first and second
// derivatives along x: (w1, w1', w2, w2') at the two ends.
struct Hermite {
    std::array<double, 4> n, d1, d2;
    Hermite(double xi, double l) {
        const double x2 = xi * xi, x3 = x2 * xi;
        n = {1 - 3 * x2 + 2 * x3, l * (xi - 2 * x2 + x3), 3 * x2 - 2 * x3, l * (-x2 + x3)};
        d1 = {(-6 * xi + 6 * x2) / l, 1 - 4 * xi + 3 * x2, (6 * xi - 6 * x2) / l, -2 * xi + 3 * x2};
        d2 = {(-6 + 12 * xi) / (l * l), (-4 + 6 * xi) / l, (6 - 12 * xi) / (l * l), (-2 + 6 * xi) / l};
    }
};

// The node positions: as many elements up to the load as the share of the length asks, at least
// two beyond it where the cantilever runs on.
std::vector<double> mesh(double L, double a, int elements) {
    elements = std::max(elements, 4);
    int beyond = 0;
    if (L - a > 1e-6 * L) beyond = std::clamp(int(std::lround(elements * (L - a) / L)), 2, elements - 2);
    const int before = elements - beyond;
    std::vector<double> x;
    for (int i = 0; i <= before; ++i) x.push_back(a * i / before);
    for (int i = 1; i <= beyond; ++i) x.push_back(a + (L - a) * i / beyond);
    return x;
}

}  // namespace

double Ltb_Critical_Factor(const Ltb_Cantilever &c, int elements) {
    if (!(c.L > 0) || !(c.a > 0) || c.a > c.L * (1 + 1e-9) || !(c.E > 0) || !(c.G > 0) || !(c.I_z > 0) ||
        !(c.I_T > 0) || c.I_w < 0)
        return -1.0;
    if (std::fabs(c.P) < 1e-9 && std::fabs(c.M_0) < 1e-6) return -1.0;
    const double a = std::min(c.a, c.L);
    const std::vector<double> x = mesh(c.L, a, elements);
    const int nodes = int(x.size());
    const int n = 4 * nodes;  // per node: v, v', phi, phi'
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n), Kg = Eigen::MatrixXd::Zero(n, n);
    const double EIz = c.E * c.I_z, GIt = c.G * c.I_T, EIw = c.E * c.I_w;
    int load_node = 0;
    for (int e = 0; e + 1 < nodes; ++e) {
        const double l = x[size_t(e) + 1] - x[size_t(e)];
        if (std::fabs(x[size_t(e) + 1] - a) < 1e-9 * c.L) load_node = e + 1;
        const std::array<int, 4> v = {4 * e, 4 * e + 1, 4 * e + 4, 4 * e + 5};
        const std::array<int, 4> p = {4 * e + 2, 4 * e + 3, 4 * e + 6, 4 * e + 7};
        for (size_t g = 0; g < kGaussX.size(); ++g) {
            const Hermite h(kGaussX[g], l);
            const double w = kGaussW[g] * l;
            const double xg = x[size_t(e)] + kGaussX[g] * l;
            const double m = xg < a ? -c.P * (a - xg) + c.M_0 : 0.0;
            for (size_t i = 0; i < 4; ++i)
                for (size_t j = 0; j < 4; ++j) {
                    K(v[i], v[j]) += w * EIz * h.d2[i] * h.d2[j];
                    K(p[i], p[j]) += w * (GIt * h.d1[i] * h.d1[j] + EIw * h.d2[i] * h.d2[j]);
                    // the moment couples the lateral curvature and the twist (2 M v'' phi in the
                    // second variation); the Wagner term stiffens the twist where the larger
                    // flange is compressed
                    Kg(v[i], p[j]) -= w * m * h.d2[i] * h.n[j];
                    Kg(p[j], v[i]) -= w * m * h.d2[i] * h.n[j];
                    Kg(p[i], p[j]) -= w * m * c.beta_top * h.d1[i] * h.d1[j];
                }
        }
    }
    // a downward load above the shear centre moves down as the section twists: -P e phi²/2
    Kg(4 * load_node + 2, 4 * load_node + 2) += c.P * c.e;

    // the root: no lateral deflection, slope or twist; warping held or free
    const int fixed = c.warping_held ? 4 : 3;
    const int m = n - fixed;
    const Eigen::MatrixXd Kr = K.bottomRightCorner(m, m), Gr = Kg.bottomRightCorner(m, m);
    // K x = lambda G x as G x = mu K x with K positive definite: the largest mu gives the smallest
    // positive lambda
    const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> solver(Gr, Kr, Eigen::EigenvaluesOnly);
    if (solver.info() != Eigen::Success) return -1.0;
    const double mu = solver.eigenvalues().maxCoeff();
    const double scale = Gr.cwiseAbs().maxCoeff() / Kr.cwiseAbs().maxCoeff();
    if (!(mu > 1e-12 * scale)) return std::numeric_limits<double>::infinity();
    return 1.0 / mu;
}

bool Ltb_I_Section_Values(const Profile_Record *p, Ltb_Section_Values *out) {
    if (!p || !out || !Profile_Type_Matches(4, p->type)) return false;
    if (!(p->h > 0) || !(p->b_o > 0) || !(p->t_o > 0) || !(p->b_u > 0) || !(p->t_u > 0)) return false;
    const double h_s = p->h - p->t_o / 2 - p->t_u / 2;
    const double I_top = p->t_o * std::pow(p->b_o, 3) / 12, I_bottom = p->t_u * std::pow(p->b_u, 3) / 12;
    // the shear centre below the top flange's centre
    const double d_top = h_s * I_bottom / (I_top + I_bottom);
    Ltb_Section_Values v;
    v.I_z = p->I_z > 0 ? p->I_z : I_top + I_bottom;
    v.I_w = p->I_w > 0 ? p->I_w : h_s * h_s * I_top * I_bottom / (I_top + I_bottom);
    v.I_T = p->I_T;
    v.top_above_shear_centre = d_top + p->t_o / 2;
    v.bottom_below_shear_centre = h_s - d_top + p->t_u / 2;
    const double rho_top = I_top / (I_top + I_bottom);
    const double ratio = p->I_y > 0 ? v.I_z / p->I_y : 0.0;
    v.beta_top = std::fabs(rho_top - 0.5) < 1e-6 ? 0.0 : 0.9 * h_s * (2 * rho_top - 1) * (1 - ratio * ratio);
    *out = v;
    return v.I_z > 0 && v.I_T > 0;
}

Ltb_Design Ltb_Design_Resistance(double M_Ed, double M_cr, double W_y, double f_y, double gamma_M1, bool rolled,
                                 double h_over_b, bool rolled_or_welded_i, const Ltb_Annex_Values &annex) {
    Ltb_Design d;
    d.method = rolled_or_welded_i ? 1 : 0;
    const bool slender = h_over_b > 2.0;
    if (d.method == 1)
        d.curve = rolled ? (slender ? 'c' : 'b') : (slender ? 'd' : 'c');
    else
        d.curve = rolled ? (slender ? 'b' : 'a') : (slender ? 'd' : 'c');
    d.alpha_LT = d.curve == 'a' ? 0.21 : d.curve == 'b' ? 0.34 : d.curve == 'c' ? 0.49 : 0.76;
    d.lambda_LT0 = d.method == 1 ? annex.lambda_LT0 : 0.2;
    d.beta = d.method == 1 ? annex.beta : 1.0;
    const double M_Rk = W_y * f_y;
    d.lambda_LT = std::isinf(M_cr) ? 0.0 : std::sqrt(M_Rk / M_cr);
    const double l2 = d.lambda_LT * d.lambda_LT;
    d.negligible =
        d.lambda_LT <= d.lambda_LT0 || (!std::isinf(M_cr) && std::fabs(M_Ed) / M_cr <= d.lambda_LT0 * d.lambda_LT0);
    d.phi_LT = 0.5 * (1 + d.alpha_LT * (d.lambda_LT - d.lambda_LT0) + d.beta * l2);
    d.chi_LT = 1.0 / (d.phi_LT + std::sqrt(std::max(d.phi_LT * d.phi_LT - d.beta * l2, 0.0)));
    d.chi_LT = std::min(d.chi_LT, 1.0);
    if (d.method == 1 && l2 > 0) d.chi_LT = std::min(d.chi_LT, 1.0 / l2);
    d.chi_LT_mod = d.chi_LT;
    if (d.method == 1) {
        d.kc = annex.kc_from_table ? 1.0 : annex.kc;
        const double t = d.lambda_LT - 0.8;
        d.f = annex.f_given ? annex.f : std::min(1.0 - 0.5 * (1 - d.kc) * (1 - 2 * t * t), 1.0);
        if (d.f > 0) d.chi_LT_mod = std::min(d.chi_LT / d.f, 1.0);
        if (l2 > 0) d.chi_LT_mod = std::min(d.chi_LT_mod, 1.0 / l2);
    }
    // left out by 6.3.2.2(4): the cross-section checks alone apply
    if (d.negligible) return d;
    d.M_b_Rd = d.chi_LT_mod * M_Rk / gamma_M1;
    d.U = d.M_b_Rd > 0 ? std::fabs(M_Ed) / d.M_b_Rd : 0.0;
    return d;
}
