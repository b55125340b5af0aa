// The load split of a splice: N, M and V of a beam end go onto the top flange, the web and the
// bottom flange in proportion to the stiffnesses of a line cross-section, whose lines are the
// cover plates (or a flange of the beam that carries its share itself) or the parts of the beam.
#include "lasche_verify.h"

#include "lasche_set.h"
#include "profile_record.h"

#include <cmath>
#include <initializer_list>

namespace {

enum Slot { TOP_OUTER, TOP_INNER_1, WEB_1, BOTTOM_OUTER, BOTTOM_INNER_1, TOP_INNER_2, WEB_2, BOTTOM_INNER_2, SLOTS };

// One line: thickness a, length l; horizontal lines at depth z, vertical ones centred at z. Depths
// run downwards from the beam's top edge.
struct Line {
    bool present = false;
    bool vertical = false;
    double a = 0, l = 0, z = 0;
    double sigma_s = 0, sigma_e = 0, tau = 0;  // at the start (top) and end (bottom), shear
};

// The elastic stresses of the lines for N at depth z_n, M (positive: tension at the bottom) and
// V, which the vertical lines carry. 0 done, 1 no area or no stiffness.
int line_stresses(Line *lines, double N, double M, double V, double z_n) {
    double A = 0, S = 0, A_v = 0;
    for (int i = 0; i < SLOTS; ++i) {
        const Line &L = lines[i];
        if (!L.present) continue;
        A += L.a * L.l;
        S += L.a * L.l * L.z;
        if (L.vertical) A_v += L.a * L.l;
    }
    if (A <= 1e-9) return 1;
    const double z_c = S / A;
    double I = 0;
    for (int i = 0; i < SLOTS; ++i) {
        const Line &L = lines[i];
        if (!L.present) continue;
        const double own = L.vertical ? L.a * L.l * L.l * L.l / 12 : L.l * L.a * L.a * L.a / 12;
        I += own + L.a * L.l * (L.z - z_c) * (L.z - z_c);
    }
    if (I <= 1e-9) return 1;
    const double M_c = M + N * (z_n - z_c);
    for (int i = 0; i < SLOTS; ++i) {
        Line &L = lines[i];
        if (!L.present) continue;
        const double half = L.vertical ? L.l / 2 : 0.0;
        L.sigma_s = N / A + M_c / I * (L.z - half - z_c);
        L.sigma_e = N / A + M_c / I * (L.z + half - z_c);
        L.tau = L.vertical && A_v > 1e-9 ? V / A_v : 0.0;
    }
    return 0;
}

double line_force(const Line &L) { return L.present ? (L.sigma_s + L.sigma_e) / 2 * L.a * L.l : 0.0; }

// The web moment takes the sign of the applied moment; a difference of 0.1 N/mm² or less between
// the ends of the web line is none.
double web_moment(double raw, double sigma_s, double sigma_e, double M) {
    if (std::fabs(sigma_s - sigma_e) <= 0.1) return 0.0;
    if (M > 0) return std::fabs(raw);
    if (M < 0) return -std::fabs(raw);
    return raw;
}

void clear(double *out) {
    for (int i = 0; i < 5; ++i) out[i] = 0.0;
}

double flange_thickness(const Profile_Record &p, bool top) {
    if (p.type == 1) return 0.0;
    return top ? p.t_o : p.t_u;
}

}  // namespace

int Lasche_Split_By_Plates(const Profile_Record *beam, const Lasche_Set *top, const Lasche_Set *web,
                           const Lasche_Set *bottom, int top_by_beam, int bottom_by_beam, double N, double M, double V,
                           double *out, FILE *, int, int) {
    if (!out) return 1;
    clear(out);
    if (!beam || !top || !web || !bottom) return 1;
    const Profile_Record &p = *beam;
    const double h = p.h, t_fo = flange_thickness(p, true), t_fu = flange_thickness(p, false);
    Line lines[SLOTS];
    auto set_line = [&](Slot s, bool vertical, double a, double l, double z) {
        lines[s].present = a > 0 && l > 0;
        lines[s].vertical = vertical;
        lines[s].a = a, lines[s].l = l, lines[s].z = z;
    };
    const bool top_plates = top->kind && !top_by_beam, bottom_plates = bottom->kind && !bottom_by_beam;
    if (top_plates) set_line(TOP_OUTER, false, top->outer.t, top->outer.b, -top->outer.t / 2);
    else if (top_by_beam) set_line(TOP_OUTER, false, t_fo, p.b_o, t_fo / 2);
    if (top_plates && top->inner_plates)
        for (Slot s : {TOP_INNER_1, TOP_INNER_2}) set_line(s, false, top->inner.t, top->inner.b, t_fo + top->inner.t / 2);
    // the web plates' centre lies at the offset below the centroid (of the beam this split is for)
    if (web->kind)
        for (Slot s : {WEB_1, WEB_2}) set_line(s, true, web->outer.t, web->outer.b, p.z_s);
    if (bottom_plates) set_line(BOTTOM_OUTER, false, bottom->outer.t, bottom->outer.b, h + bottom->outer.t / 2);
    else if (bottom_by_beam) set_line(BOTTOM_OUTER, false, t_fu, p.b_u, h - t_fu / 2);
    if (bottom_plates && bottom->inner_plates)
        for (Slot s : {BOTTOM_INNER_1, BOTTOM_INNER_2})
            set_line(s, false, bottom->inner.t, bottom->inner.b, h - t_fu - bottom->inner.t / 2);
    if (line_stresses(lines, N, M, V, p.z_s)) return 1;

    out[0] = line_force(lines[TOP_OUTER]) + line_force(lines[TOP_INNER_1]) + line_force(lines[TOP_INNER_2]);
    out[4] = line_force(lines[BOTTOM_OUTER]) + line_force(lines[BOTTOM_INNER_1]) + line_force(lines[BOTTOM_INNER_2]);
    if (web->kind) {
        const Line &w = lines[WEB_1];
        const double A = w.a * w.l;
        out[1] = A * (w.sigma_s + w.sigma_e);
        out[2] = web_moment(2 * w.l * A * (w.sigma_s - w.sigma_e) / 12, w.sigma_s, w.sigma_e, M);
        out[3] = w.tau * A + lines[WEB_2].tau * A;
    }
    return 0;
}

int Lasche_Split_By_Section(const Profile_Record *beam, int top, int web, int bottom, double N, double M, double V,
                            double *out, FILE *, int, int) {
    if (!out) return 1;
    clear(out);
    if (!beam) return 1;
    const Profile_Record &p = *beam;
    const bool flat = p.type == 1;
    const double h = p.h, t_fo = flange_thickness(p, true), t_fu = flange_thickness(p, false);
    const double h_w = flat ? h : h - t_fo - t_fu;
    Line lines[SLOTS];
    if (top && !flat) lines[TOP_OUTER] = Line{t_fo > 0 && p.b_o > 0, false, t_fo, p.b_o, t_fo / 2};
    if (web) lines[WEB_1] = Line{p.t_w > 0 && h_w > 0, true, p.t_w, h_w, t_fo + h_w / 2};
    if (bottom && !flat) lines[BOTTOM_OUTER] = Line{t_fu > 0 && p.b_u > 0, false, t_fu, p.b_u, h - t_fu / 2};
    if (line_stresses(lines, N, M, V, p.z_s)) return 1;
    out[0] = line_force(lines[TOP_OUTER]);
    out[4] = line_force(lines[BOTTOM_OUTER]);
    if (web) {
        const Line &w = lines[WEB_1];
        const double A_w = w.a * w.l;
        out[1] = A_w * (w.sigma_s + w.sigma_e) / 2;
        out[2] = web_moment(h_w * A_w * (w.sigma_s - w.sigma_e) / 12, w.sigma_s, w.sigma_e, M);
        out[3] = w.tau * A_w;
    }
    return 0;
}
