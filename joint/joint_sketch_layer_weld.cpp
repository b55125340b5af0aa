// Sketches of the end-plate joint on a thermal separation layer (component 15, in elevation with
// both beams cut off) and of the weld between two plates (component 19, the welded joint and the
// weld section drawn by the weld sketches).
#include <algorithm>
#include <cmath>

#include "fastener.h"
#include "gfx_colours.h"
#include "gk15_layer.h"
#include "gk19_weld.h"
#include "joint_sketch.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_text.h"
#include "sketch_block.h"
#include "sketch_plot.h"
#include "weld_sketch.h"
#include "num_constants.h"

namespace {


// The beam between x1 and x2 with its outer flange face at y_f.
void beam(double x1, double x2, double y_f, double h_b, double t_f) {
    Joint_Sketch_Fill_Pair(x1, y_f, x2, y_f + t_f, SKETCH_FLANGE);
    Joint_Sketch_Fill_Pair(x1, y_f + t_f, x2, y_f + h_b - t_f, SKETCH_WEB);
    Joint_Sketch_Fill_Pair(x1, y_f + h_b - t_f, x2, y_f + h_b, SKETCH_FLANGE);
    // The four levels are the faces of the two flanges: with h_b 300 and t_f 15 they lie 0, 15,
    // 285 and 300 from y_f.
    const double levels[4] = {y_f, y_f + t_f, y_f + h_b - t_f, y_f + h_b};
    for (double y : levels) Joint_Sketch_Line(x1, y, x2, y, 0);
}

// Geometry of the weld sketch: size and the plates handed to the weld drawings.
struct Weld_Geometry {
    double w, h, T_a, T_b, t_k;
    // The record's plate numbers that go with T_a and T_b, kept because a butt joint may swap the
    // plates.
    int i_a, i_b;
};

Weld_Geometry weld_geometry(const Gk19_Record *r) {
    Weld_Geometry g{};
    const Weld_Record &wd = r->weld;
    const double t1 = r->plate1.t, t2 = r->plate2.t;
    // Plates in one plane: the thicker one becomes T_a, and on a tie plate 1 does. With t1 10 and
    // t2 15 the result is w 45, h 15, T_a 15 from plate 2 and T_b 10 from plate 1. The packing t_k
    // stays zero.
    if (wd.kind == WELD_BUTT && wd.angle < 0.001) {
        g.w = 3 * std::max(t1, t2);
        g.h = std::max(t1, t2);
        g.T_a = std::max(t1, t2);
        g.T_b = std::min(t1, t2);
        g.i_a = t2 <= t1 ? 1 : 2;
        g.i_b = t2 <= t1 ? 2 : 1;
        return g;
    }
    const double th = wd.angle * kPi / 180;
    // An exact zero passes through as zero, so a fillet weld with angle 0 gives finite sizes
    // instead of dividing by sin or tan of zero.
    auto inv = [](double v) { return v != 0 ? 1 / v : v; };
    const double K = inv(std::cos(th / 2));
    // The width that the inclined plate covers on plate 1: at 60 degrees a 10 mm plate covers
    // 11.5.
    const double S2 = t2 * inv(std::sin(th));
    const double tn = std::tan(th);
    const double G = tn != 0 ? std::fabs(inv(tn)) : tn;
    double Q, P;
    if (wd.kind == WELD_BUTT && wd.full_pen) {
        Q = P = t2;
    } else if (wd.kind == WELD_BUTT) {
        Q = P = wd.a;
    } else {
        Q = wd.a;
        // The leg belonging to throat a: at 90 degrees K is 1.414, so a throat of 5 gives a leg of
        // 7.07.
        P = K * wd.a;
    }
    g.t_k = (wd.kind == WELD_FILLET && r->packing) ? r->t_p : 0;
    // When the packing is thicker than the weld reaches, the margin grows by 2 Q. At 90 degrees
    // with a throat of 5 the limit is 7.07, so a packing of 10 adds 10.
    const double D = g.t_k - 0.001 > K * std::sin(th) * Q ? 2 * Q : 0;
    const double M = std::max(1.2 * P, 1.5 * t1) + D;
    // Over the height M the inclined plate shifts sideways by G * M, which governs below 45
    // degrees. At 90 degrees with t1 and t2 10, throat 5 and no packing, M is 15, w 40 and h 25.
    g.w = S2 + 2 * std::max(G * M, M);
    g.h = t1 + g.t_k + M;
    g.T_a = t1;
    g.T_b = t2;
    g.i_a = 1;
    g.i_b = 2;
    return g;
}

}  // namespace

void Joint_Gk15_Sketch_Extent(const Gk15_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const double h = r->layer.l + 2 * r->u_e;
    // Each beam stub shows half its depth or ten plate thicknesses, whichever is more. With t_p
    // 20, a layer of 25 and h_b 300 the width is 40 + 25 + 400 = 465.
    if (w1) *w1 = 2 * r->t_p + r->layer.t + 2 * std::max(r->h_b / 2, 10 * r->t_p);
    if (w2) *w2 = 0;
    if (h1) *h1 = h;
    if (h2) *h2 = h;
}

void Joint_Gk15_Sketch(const Gk15_Record *r, FILE *, double S, double x0, double y0, double mx, double my, int view) {
    Joint_Sketch_Begin_Colours();
    double w1 = 0;
    Joint_Gk15_Sketch_Extent(r, &w1, nullptr, nullptr, nullptr);
    if (view != 1 || w1 <= 0.1) return;
    const double t_e = r->layer.t, l_e = r->layer.l, t_p = r->t_p, u = r->u_e, h_b = r->h_b, t_f = r->t_fb;
    // The levels form a chain: layer edge, reference line, then beam flange. With u_e 10, z_se 150
    // and z_sb 140 they lie 10, 160 and 20 from y0.
    const double x_a = x0 - t_e / 2, x_b = x0 + t_e / 2, y_a = y0 + u, y_r = y_a + r->z_se, y_f = y_r - r->z_sb;
    // The clamp bounds every later read of z_r, whatever count the record holds.
    const int n = std::clamp(r->rows, 0, int(GK15_MAX_ROWS));
    // 1 to 3: beams, end plates and the layer
    beam(x_a - t_p, 0, y_f, h_b, t_f);
    // The cut ends lie at the absolute positions 0 and w1 while the layer is centred on x0, so the
    // stubs come out equal only when the caller passes x0 = w1 / 2.
    beam(x_b + t_p, w1, y_f, h_b, t_f);
    const double y_D = y0 + l_e + 2 * u + my * S;
    Joint_Sketch_Edged_Pair(x_a - t_p, y0, x_a, y0 + l_e + 2 * u, SKETCH_END_PLATE, 0);
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x_a, y_D, x_a - t_p, y_D, 2);
    Joint_Sketch_Edged_Pair(x_b, y0, x_b + t_p, y0 + l_e + 2 * u, SKETCH_END_PLATE, 0);
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x_b + t_p, y_D, x_b, y_D, -2);
    Joint_Sketch_Edged_Pair(x_a, y_a, x_b, y_a + l_e, SKETCH_BROWN, 0);
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x_b, y_D, x_a, y_D, 0);
    // 4: the beam's place on the layer
    const double x_R = x0 + w1 / 2;
    Joint_Sketch_Dimension(x_R, y_a, x_R, y_f, -2);
    Joint_Sketch_Dimension(x_R, y_f, x_R, y_f + t_f, 2);
    // The row dimensions further down step outwards on this same side, one column per row, so the
    // overall dimensions give way as rows are added.
    if (n <= 3) Joint_Sketch_Dimension(x_R + mx * S, y_f, x_R + mx * S, y_f + h_b, 2);
    if (n <= 4) Joint_Sketch_Dimension(x_R + 2 * mx * S, y_a, x_R + 2 * mx * S, y_a + l_e, 2);
    // 5: bolts
    const Fastener_Record &fs = r->fastener;
    for (int i = 0; i < n; ++i) {
        const double y = y_r + r->z_r[i];
        Joint_Sketch_Bolt_Side(&fs, x_b + t_p, x_a - t_p, y);
        if (!fs.own_dimensions)
            Plot_Text_Printf(x_a - t_p - 2 * fs.t_m - fs.t_p, y, 4, 1, "%s", Bolt_Size_Label(fs.size));
    }
    // 6, 7: row distances from the reference line, the line's place
    Gfx_Select_Plot_Colour(0);
    for (int i = 0; i < n; ++i) {
        // Each row gets its own column beyond the bolt end, so the dimensions, which all start at
        // the reference line, don't cover each other.
        const double x_i = x_b + t_p + fs.t_p + fs.t_m + (i + 1) * mx * S, y = y_r + r->z_r[i];
        // z_r may have either sign, so the ends are sorted to keep the dimension's direction the
        // same.
        Joint_Sketch_Dimension(x_i, std::min(y_r, y), x_i, std::max(y_r, y), -2);
    }
    Joint_Sketch_Dimension(mx * S, y_a, mx * S, y_r, 0);
    Joint_Sketch_Dimension(2 * mx * S, y_f, 2 * mx * S, y_r, 0);
    // 8: reference line and the middle of the layer
    Plot_Set_Dash_Style(3);
    Gfx_Plot_Coloured_Line(0, y_r, w1, y_r, 2, 2);
    // Within 1 mm the two lines would merge, so the middle is left out: for l_e 300 it appears at
    // z_se 140 but not at 150.
    if (std::fabs(l_e / 2 - r->z_se) > 1) {
        Gfx_Plot_Coloured_Line(0, y_a + l_e / 2, w1, y_a + l_e / 2, 13, 1);
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(0.3 * mx * S, std::min(y_r, y_a + l_e / 2), 0.3 * mx * S, std::max(y_r, y_a + l_e / 2), -2);
    }
    // The dash style is shared plot state; without this reset the arrows below would inherit it.
    Plot_Set_Dash_Style(0);
    // 9: forces
    Joint_Sketch_Force_Style();
    // The compression acts at mid-thickness of the flange farther from y0, and the mirrored arrows
    // press both beams against the layer.
    const double L = std::max(3 * t_p, 0.6 * S), y_F = y_f + h_b - t_f / 2;
    Plot_Force_Arrow_X(x_a - t_p - L / 2, y_F, L, "%s", "Fc");
    Plot_Force_Arrow_X(x_b + t_p + L / 2, y_F, -L, "%s", "Fc");
    Gfx_Select_Plot_Colour(0);
}

void Joint_Gk19_Sketch_Extent(const Gk19_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Weld_Geometry g = weld_geometry(r);
    if (w1) *w1 = g.w;
    if (w2) *w2 = g.w;
    if (h1) *h1 = g.h;
    if (h2) *h2 = g.h;
}

void Joint_Gk19_Sketch(const Gk19_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                       int view) {
    Joint_Sketch_Begin_Colours();
    const Weld_Geometry g = weld_geometry(r);
    if (view != 1 || g.w <= 0.1) return;
    Sketch_Pen(2);
    // Plate T_a fills the last part of the height, so its inner face is the joint level. Both weld
    // drawings take this same y_j and t_k, which keeps the weld seated in the joint.
    const double y_j = y0 + g.h - g.T_a;
    WeldChk_Draw_Welded_Joint(list, S, x0, y_j, &r->weld, r->arrangement, g.t_k, g.T_a, g.T_b, g.i_a, g.i_b,
                              x0 + mx * S - g.w / 2, y0 - my * S, x0 + mx * S + g.w / 2, y0 + g.h + my * S);
    WeldChk_Draw_Weld_Section(list, S, x0, y_j, &r->weld, r->arrangement, g.t_k, g.T_b, 0);
    if (r->weld.l_w > 0.1) Plot_Text_Printf(x0, y0 + g.h + 0.2 * my * S, 0, 4, "lw = %.1lf mm", r->weld.l_w);
    Gfx_Select_Plot_Colour(0);
}
