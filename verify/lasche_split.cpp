// The load split of a splice: N, M and V of a beam end go onto the top flange, the web and the
// bottom flange in proportion to the stiffnesses of a line cross-section, whose lines are the
// cover plates (or a flange of the beam that carries its share itself) or the parts of the beam.
// The weld-line engine builds the line section on the beam's outline in its section-line mode,
// computes its values and the stresses at the ends of every line, and writes the derivation.
#include "lasche_verify.h"

#include "lasche_set.h"
#include "profile_record.h"
#include "weldline.h"

#include <cmath>
#include <initializer_list>

namespace {

// Line slots of an I section in the engine: outer faces 0 and 3, inner faces of the top flange 1
// and 5, of the bottom flange 4 and 7, web faces 2 and 6.
enum Slot { TOP_OUTER = 0, TOP_INNER_1 = 1, WEB_1 = 2, BOTTOM_OUTER = 3, BOTTOM_INNER_1 = 4, TOP_INNER_2 = 5, WEB_2 = 6,
            BOTTOM_INNER_2 = 7 };

// The physical order that numbers the lines from 1: top outer, top inner, top inner, web, web,
// bottom outer, bottom inner, bottom inner.
constexpr int kOrder[] = {TOP_OUTER, TOP_INNER_1, TOP_INNER_2, WEB_1, WEB_2, BOTTOM_OUTER, BOTTOM_INNER_1,
                          BOTTOM_INNER_2};

// The engine takes a throat or a length of 0.1 mm or less as "none" and "the full edge": a part
// that thin or that narrow carries nothing.
bool usable(double t, double b) { return t > 0.1 && b > 0.1; }

// A line section for the beam's forces: section lines ("Linie"), the conventional shear split, no
// weld rules.
void begin(WeldLine_Record &w, const Profile_Record &beam, double N, double M, double V) {
    WeldLine_Init(&w);
    Profile_Copy(&beam, &w.section);
    w.check_switch = -1;
    w.shear_mode = 0;
    w.skip_min_length = 1;
    w.skip_throat_rules = 1;
    w.N = N;
    w.M_y = M;
    w.V_z = V;
}

// One line of thickness t and width b; false when the part is too thin or too narrow.
bool put(WeldLine_Record &w, int slot, double t, double b) {
    if (!usable(t, b)) return false;
    w.a_w[slot] = t;
    w.l_w[slot] = b;
    return true;
}

// Numbers the lines in their physical order and runs the engine: the list only at L > 0, its
// detail only from L = 2 on. 0 done.
int run(WeldLine_Record &w, FILE *list, int level, int sketch) {
    int number = 0;
    for (int s : kOrder)
        if (w.a_w[s] > 0.1) w.weld_no[s] = ++number;
    if (!number) return 1;
    return WeldLine_Check(&w, level > 0 ? list : nullptr, level >= 2 ? level : 0, 0, sketch, 0);
}

// The force of a line: its mean stress over its area.
double line_force(const WeldLine_Record &w, int slot) {
    return (w.sigma_start[slot] + w.sigma_end[slot]) / 2 * w.a_w[slot] * w.l_w[slot];
}

// The web moment from the stresses at the top (start) and the bottom (end) of a web line, positive
// with tension at the bottom like M. It takes the sign of the applied moment; without one, the
// sign of the moment that the line section carries. A difference of 0.1 N/mm² or less between the
// ends is no moment.
double web_moment(double magnitude_factor, double sigma_s, double sigma_e, double M) {
    if (std::fabs(sigma_s - sigma_e) <= 0.1) return 0.0;
    const double raw = magnitude_factor * (sigma_e - sigma_s);
    if (M > 0) return std::fabs(raw);
    if (M < 0) return -std::fabs(raw);
    return raw;
}

void clear(double *out) {
    for (int i = 0; i < 5; ++i) out[i] = 0.0;
}

double flange_thickness(const Profile_Record &p, bool top) {
    if (p.type == PROFILE_FLAT) return 0.0;
    return top ? p.t_o : p.t_u;
}

}  // namespace

int Lasche_Split_By_Plates(const Profile_Record *beam, const Lasche_Set *top, const Lasche_Set *web,
                           const Lasche_Set *bottom, int top_by_beam, int bottom_by_beam, double N, double M, double V,
                           double *out, FILE *list, int level, int sketch) {
    if (!out) return 1;
    clear(out);
    if (!beam || !top || !web || !bottom) return 1;
    const Profile_Record &p = *beam;
    WeldLine_Record w;
    begin(w, p, N, M, V);
    const bool top_plates = top->kind && !top_by_beam, bottom_plates = bottom->kind && !bottom_by_beam;
    if (top_plates) put(w, TOP_OUTER, top->outer.t, top->outer.b);
    else if (top_by_beam) put(w, TOP_OUTER, flange_thickness(p, true), p.b_o);
    if (top_plates && top->inner_plates)
        for (int s : {TOP_INNER_1, TOP_INNER_2}) put(w, s, top->inner.t, top->inner.b);
    const bool web_plates = web->kind && usable(web->outer.t, web->outer.b);
    if (web_plates)
        for (int s : {WEB_1, WEB_2}) put(w, s, web->outer.t, web->outer.b);
    if (bottom_plates) put(w, BOTTOM_OUTER, bottom->outer.t, bottom->outer.b);
    else if (bottom_by_beam) put(w, BOTTOM_OUTER, flange_thickness(p, false), p.b_u);
    if (bottom_plates && bottom->inner_plates)
        for (int s : {BOTTOM_INNER_1, BOTTOM_INNER_2}) put(w, s, bottom->inner.t, bottom->inner.b);
    if (run(w, list, level, sketch)) return 1;

    double f[5] = {};
    f[0] = line_force(w, TOP_OUTER);
    if (!top_by_beam) f[0] += line_force(w, TOP_INNER_1) + line_force(w, TOP_INNER_2);
    f[4] = line_force(w, BOTTOM_OUTER);
    if (!bottom_by_beam) f[4] += line_force(w, BOTTOM_INNER_1) + line_force(w, BOTTOM_INNER_2);
    if (web_plates) {
        const double b = web->outer.b, A = web->outer.t * b;
        const double s = w.sigma_start[WEB_1], e = w.sigma_end[WEB_1];
        f[1] = A * (s + e);
        f[2] = web_moment(2 * b * A / 12, s, e, M);
        f[3] = w.tau_z_max[WEB_1] * A + w.tau_z_max[WEB_2] * A;
    }
    for (int i = 0; i < 5; ++i) out[i] = f[i];
    return 0;
}

int Lasche_Split_By_Section(const Profile_Record *beam, int top, int web, int bottom, double N, double M, double V,
                            double *out, FILE *list, int level, int sketch) {
    if (!out) return 1;
    clear(out);
    if (!beam) return 1;
    const Profile_Record &p = *beam;
    const bool flat = p.type == PROFILE_FLAT;
    const double t_fo = flange_thickness(p, true), t_fu = flange_thickness(p, false);
    const double h_w = flat ? p.h : p.h - t_fo - t_fu;
    WeldLine_Record w;
    begin(w, p, N, M, V);
    // the lines lie in the middle of the plates of the section
    w.weld_kind = WELD_BUTT;
    w.full_penetration = 1;
    if (top && !flat) put(w, TOP_OUTER, t_fo, p.b_o);
    const bool web_line = web && put(w, WEB_1, p.t_w, h_w);
    if (bottom && !flat) put(w, BOTTOM_OUTER, t_fu, p.b_u);
    if (run(w, list, level, sketch)) return 1;

    double f[5] = {};
    f[0] = line_force(w, TOP_OUTER);
    f[4] = line_force(w, BOTTOM_OUTER);
    if (web_line) {
        const double A_w = p.t_w * h_w;
        const double s = w.sigma_start[WEB_1], e = w.sigma_end[WEB_1];
        f[1] = A_w * (s + e) / 2;
        f[2] = web_moment(h_w * A_w / 12, s, e, M);
        f[3] = w.tau_z_max[WEB_1] * A_w;
    }
    for (int i = 0; i < 5; ++i) out[i] = f[i];
    return 0;
}
