// Derived dimensions of member sections: slope data of trapezoids and box girders, detail
// thickness and width with their module switch, flange outstand and web-root room, and the
// torsion constant of a solid rectangle from its coefficient table.
#include "profile_geometry.h"

#include <cmath>

namespace {
// Read only by Profile_Detail_Width, for channels and plain types; the trapezoid ignores it. It is
// one value for the whole program and stays until the next Profile_Set_Detail_Switch.
int g_detail_switch = 1;

bool is_channel(int type) { return type == PROFILE_C || type == PROFILE_U; }
bool is_i_family(int type) {
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

// Lets a caller leave out outputs it does not need, as Profile_Detail_Width does with c1 and c2.
void set(double *out, double v) {
    if (out) *out = v;
}
} // namespace

void Profile_Trapezoid_Geometry(const Profile_Record *p, double x, double *alpha, double *t_prime, double *c1,
                                double *c2) {
    if (!p) return;
    const double a = Profile_Side_Angle(p);
    const double c = std::cos(a), tn = std::tan(a);
    // With the cosine near 0 the division would blow up, so t_w itself stands in for t'.
    const double tp = c > 0.001 ? p->t_w / c : p->t_w;
    set(alpha, a);
    set(t_prime, tp);
    set(c1, (p->h - p->t_o / 2 + x / 2) * tn);
    set(c2, p->b_u / 2 - tp / 2 + (x / 2) * tn);
}

double *Profile_Slope_Dimensions(const Profile_Record *p, double x, double *alpha, double *t_prime, double *c1,
                                 double *c2) {
    set(alpha, 0);
    set(t_prime, 0);
    set(c1, 0);
    set(c2, 0);
    // There is no type test: the trapezoid formulas run for any type with the angle
    // Profile_Side_Angle gives.
    if (p) Profile_Trapezoid_Geometry(p, x, alpha, t_prime, c1, c2);
    return alpha;
}

double *Profile_Detail_Slope_Dimensions(const Profile_Record *p, double x, double *alpha, double *t_prime,
                                        double *c1, double *c2) {
    set(alpha, 0);
    set(t_prime, 0);
    set(c1, 0);
    set(c2, 0);
    if (!p) return alpha;
    // Channels set only c2; the other three outputs keep the zeros written above.
    if (is_channel(p->type))
        set(c2, (p->h - p->t_o) / 2);
    else if (p->type == PROFILE_TRAPEZOID)
        Profile_Trapezoid_Geometry(p, x, alpha, t_prime, c1, c2);
    return alpha;
}

int Profile_Is_Channel_Or_Trapezoid(const Profile_Record *p) {
    return p && (is_channel(p->type) || p->type == PROFILE_TRAPEZOID) ? 1 : 0;
}

double Profile_Detail_Thickness(const Profile_Record *p) {
    if (!p) return 0;
    if (is_channel(p->type)) return p->t_o;
    if (p->type == PROFILE_TRAPEZOID) {
        // Same formula and limit as t' in Profile_Trapezoid_Geometry; change both together. A side
        // at 60 degrees with t_w = 6 gives 12.
        const double c = std::cos(Profile_Side_Angle(p));
        return c > 0.001 ? p->t_w / c : p->t_w;
    }
    return p->t_w;
}

int Profile_Set_Detail_Switch(int value) { return g_detail_switch = value; }
int Profile_Get_Detail_Switch(void) { return g_detail_switch; }

double Profile_Detail_Width(const Profile_Record *p, double x) {
    if (!p) return 0;
    if (is_channel(p->type)) return g_detail_switch ? p->h : p->h - p->t_o;
    if (p->type == PROFILE_TRAPEZOID) {
        double a = 0, tp = 0;
        Profile_Trapezoid_Geometry(p, x, &a, &tp, nullptr, nullptr);
        // Twice the c2 of Profile_Trapezoid_Geometry: the full width where c2 is the half.
        return p->b_u - tp + x * std::tan(a);
    }
    return g_detail_switch ? p->t_w : 0;
}

int Profile_Web_Root_Width(const Profile_Record *p) {
    if (!p || p->origin != PROFILE_ORIGIN_PARAMETRIC || !is_i_family(p->type)) return 0;
    const double sqrt2 = std::sqrt(2.0);
    // A fillet weld of throat a covers sqrt(2) * a of the flange on each side of the web, a root
    // radius covers r, and a full-penetration weld adds nothing. Welded with t_w = 10 and a = 5,
    // the root is about 24.1.
    auto root = [&](double r, double a, int full_pen) {
        if (p->rolled) return p->t_w + 2 * r;
        return full_pen ? p->t_w : p->t_w + 2 * sqrt2 * a;
    };
    // Continuing with t_w = 10 and a = 5: 24.1 + 20 = 44.1, so a flange of 40 gives 1. A flange
    // exactly as wide as the sum still passes.
    if (root(p->r_top, p->a_top, p->full_pen_top) + 2 * p->t_w > p->b_o) return 1;
    if (root(p->r_bottom, p->a_bottom, p->full_pen_bottom) + 2 * p->t_w > p->b_u) return 1;
    return 0;
}

double Profile_Flange_Outstand(const Profile_Record *p) {
    if (!p) return 0.0;
    const double v = (std::fmin(p->b_o, p->b_u) - p->t_w) / 2;
    return v > 0 ? v : 0.0;
}

double Profile_Rect_Torsion_Constant(double t, double b, double *w_t) {
    if (t < 0.001 || b < 0.001) return 0;
    // Makes t the shorter side, so the ratio is at least 1, where the table starts.
    if (t > b) {
        const double s = t;
        t = b;
        b = s;
    }
    const double n = b / t;
    // These values stand for ratios from 10 to 10.001; above that both coefficients step to 0.333.
    double alpha = 0.313, beta = 0.313;
    if (n > 10.001) {
        alpha = beta = 0.333;
    } else if (n < 10) {
        static const double kN[] = {1, 1.25, 1.5, 2, 3, 4, 6, 10};
        static const double kAlpha[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
        static const double kBeta[] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
        int i = 0;
        while (i < 6 && n > kN[i + 1]) ++i;
        // Linear between neighbouring entries; i stops at 6, so i + 1 stays in the table. For n =
        // 2.5, i = 3 and f = 0.5, giving alpha 0.246 and beta 0.2565.
        const double f = (n - kN[i]) / (kN[i + 1] - kN[i]);
        alpha = kAlpha[i] + f * (kAlpha[i + 1] - kAlpha[i]);
        beta = kBeta[i] + f * (kBeta[i + 1] - kBeta[i]);
    }
    // For 10 x 20, n = 2 gives a modulus of 0.246 * 20 * 100 = 492 and a constant of 0.229 * 20 *
    // 1000 = 4580.
    if (w_t) *w_t = beta * b * t * t;
    return alpha * b * t * t * t;
}
