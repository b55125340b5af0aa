// The column of the connection sketch in elevation: its band with the flanges, the web plate on
// the column web, the transverse and diagonal stiffeners with their fillet welds, and the weld
// triangles in section that every element of the sketch draws its fillet welds with.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gfx_colours.h"
#include "profile_record.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

// The quadrants of a stiffener's weld triangles: right side and left side.
constexpr int kCorners[2][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}};

} // namespace

void Sketch_Conn_Weld(int x, int y, int leg, double start, double sweep) {
    ScreenPic_Fillet(x, y, leg, start, sweep, Screen_Colours.grey, 1, Screen_Colours.black);
}

void Sketch_Conn_Weld_Sided(const Sketch_Conn_Side &c, int x, int y, int leg, double start, double sweep) {
    if (c.sigma < 0)
        Sketch_Conn_Weld(x, y, leg, kPi - start, -sweep);
    else
        Sketch_Conn_Weld(x, y, leg, start, sweep);
}

void Sketch_Conn_Weld_Full(const Sketch_Conn_Side &c, int x, int y, double a, double start, double sweep) {
    Sketch_Conn_Weld_Sided(c, x, y, c.px(a), start, sweep);
}

void Sketch_Conn_Weld_Divided(const Sketch_Conn_Side &c, int x, int y, double a, double start, double sweep) {
    Sketch_Conn_Weld_Sided(c, x, y, c.px(a / std::cos(sweep / 2)), start, sweep);
}

void Sketch_Conn_Weld_Quadrant(int x, int y, int leg, int quadrant) {
    ScreenPic_Fillet_Quadrant(x, y, leg, quadrant, Screen_Colours.grey, 1, Screen_Colours.black);
}

void Sketch_Conn_Plate(const int *xs, const int *ys, int fill) {
    ScreenPic_Polygon(4, xs, ys, fill, 1, Screen_Colours.black);
}

void Sketch_Conn_Column(const Sketch_Conn_Side &c) {
    const int X_F = c.x_r, sg = c.sigma;
    // the top: where the column ends above the connection, else the top margin
    int y_t = c.y0 + 10;
    const bool ends = c.e1 > 0.001;
    if (ends) {
        if (c.type == ANSCHLUSS_WELDED) {
            y_t = c.y_r - c.px(c.e1);
        } else {
            double J = 0;
            if (c.type == ANSCHLUSS_END_PLATE && c.h_po > 0.1) J = c.h_po;
            y_t = c.y_r - c.px(c.e1) + c.px(c.e_o) - c.px(J);
        }
    }
    const int y_b = c.y1 - 10, X_o = X_F - sg * c.px(c.h_c);
    // the top of a frame joint's column follows the member's inclination (a column head's the
    // splice angle): the far face's top corner and the inner flange lines move along that slope
    double slope = 0;
    if (((c.kind == ANSCHLUSS_KIND_FRAME && (c.sub == 1 || c.sub == 2)) || (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2)) &&
        c.S->inclined)
        slope = c.ta;
    if (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 1) slope = std::tan(ConnGeo_Head_Angle(c.g, 0));
    const int y_o = y_t + c.px(c.h_c * slope);
    const int xs[4] = {X_F, X_F, X_o, X_o}, ys[4] = {y_t, y_b, y_b, y_o};
    ScreenPic_Keep_Colour keep;
    pxFgc(Screen_Colours.lavender);
    pxFill(4, xs, ys);
    // the flanges: t_f,u at the right face, t_f,o at the left face, whichever side draws them
    const int left = std::min(X_F, X_o), right = std::max(X_F, X_o);
    const int inner_left = left + c.px(c.t_cfo), inner_right = right - c.px(c.t_cfu);
    const int y_near = y_t + c.px(c.t_near() * slope), y_far = y_t + c.px((c.h_c - c.t_far()) * slope);
    const int y_left = c.index == 0 ? y_o : y_t, y_right = c.index == 0 ? y_t : y_o;
    const int y_inner_left = c.index == 0 ? y_far : y_near, y_inner_right = c.index == 0 ? y_near : y_far;
    pxFgc(Screen_Colours.lavender2);
    pxRect(inner_right, std::min(y_right, y_inner_right), right, y_b);
    pxRect(left, std::min(y_left, y_inner_left), inner_left, y_b);
    pxFgc(Screen_Colours.black);
    pxTkLn(X_F, y_t, X_F, y_b, 1);
    pxTkLn(X_o, y_o, X_o, y_b, 1);
    pxTkLn(inner_right, y_inner_right, inner_right, y_b, 1);
    pxTkLn(inner_left, y_inner_left, inner_left, y_b, 1);
    // the top edge where the column ends inside the drawing (from 0.1 mm on); else it runs on
    const bool frame_top = (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) || (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 1);
    if (c.e1 >= 0.1 - 1e-9 || frame_top) pxTkLn(X_F, y_t, X_o, y_o, 1);
}

void Sketch_Conn_Column_Web_Plate(const Sketch_Conn_Side &c) {
    if (!c.column || c.wp_present < 1) return;
    const Anschluss_Column &col = c.g->column;
    const double t_w = c.wp.t, a_w = col.web_plate_weld;
    const double L_w = (a_w >= 0.001 && a_w <= t_w - 0.001) ? kSqrt2 * a_w : 0.0;
    const double h_cl = c.h_cl();
    const double z_1 = col.column_derived - c.ofs, z_2 = z_1 + col.stiffener_distance;
    const int x_m = c.x_r - c.sigma * (c.px(c.t_near()) + Sketch_Conn_Round(c.s * h_cl / 2));
    const int y_m = c.y_r + Sketch_Conn_Round(c.s * z_1 / 2) + Sketch_Conn_Round(c.s * z_2 / 2);
    double r_1 = 0, r_2 = 0;
    Profile_Root_Sizes(&col.section, &r_1, &r_2, nullptr, nullptr);
    const double w = c.wp.b, l = c.wp.l;
    double m = L_w, w_d = w, l_d = l;
    if (w > h_cl + 0.01 - r_1 - r_2) {
        // a plate wider than the straight web is narrowed to leave room for its welds
        m = std::min((h_cl - w) / 2, L_w);
        l_d = l - 2 * L_w;
        if (w > h_cl - 0.01) w_d = w - 2 * L_w;
    }
    const int half_l = Sketch_Conn_Round(c.s * l_d / 2);
    if (L_w > 0) {
        const int half = c.px(w / 2) + c.px(m);
        ScreenPic_Filled_Rect(x_m - c.sigma * half, y_m - half_l - c.px(L_w), x_m + c.sigma * half,
                              y_m + half_l + c.px(L_w), Screen_Colours.grey, 1, Screen_Colours.black);
    }
    const int half_w = c.px(w_d / 2);
    ScreenPic_Filled_Rect(x_m - c.sigma * half_w, y_m - half_l, x_m + c.sigma * half_w, y_m + half_l,
                          Screen_Colours.blue_grey, 1, Screen_Colours.black);
}

namespace {

// One transverse stiffener at the level y between x_a (the near flange) and x_b, with its welds.
void stiffener(const Sketch_Conn_Side &c, int x_a, int x_b, int y, bool draw_plate) {
    const double t_st = c.st.t, a = c.a_st;
    const int lo = y + c.px(t_st / 2), hi = y - c.px(t_st / 2);
    if (draw_plate)
        ScreenPic_Filled_Rect(x_a, lo, x_b, hi, Screen_Colours.grey_224, 1, Screen_Colours.black);
    if (!(a > 0.1 && a <= t_st - 0.001)) return;
    const int *q = kCorners[c.index];
    const int leg = c.px(a * kSqrt2);
    // the upper weld must not reach out above the connection: it shrinks and turns down
    double room = -1;
    if (c.type == ANSCHLUSS_WELDED && c.e1 > 0.1) room = c.e1;
    if (c.type == ANSCHLUSS_END_PLATE) room = c.h_po;
    const bool reduced = room >= 0 && a * kSqrt2 > room + 0.001;
    Sketch_Conn_Weld_Quadrant(x_a, lo, leg, q[2]);
    if (reduced)
        Sketch_Conn_Weld_Quadrant(x_a, hi, c.px(a), q[2]);
    else
        Sketch_Conn_Weld_Quadrant(x_a, hi, leg, q[1]);
    // a stiffener welded at both ends (it spans the clear depth): the same pair at the far flange
    if (!c.g->column.column_flag_a) return;
    Sketch_Conn_Weld_Quadrant(x_b, lo, leg, q[3]);
    if (reduced)
        Sketch_Conn_Weld_Quadrant(x_b, hi, c.px(a), q[3]);
    else
        Sketch_Conn_Weld_Quadrant(x_b, hi, leg, q[0]);
}

// The diagonal stiffener of a frame joint's column, from the first stiffener's top face up to the
// member's top flange line.
void diagonal(const Sketch_Conn_Side &c, int x_a, int x_b, int y) {
    const Anschluss_Column &col = c.g->column;
    // the angle is defined only by the stiffener switch 2, and the corners must stay finite
    if (col.stiffeners != 2) return;
    const double psi = col.diagonal_angle * kPi / 180;
    const bool other_way = col.diagonal_type != 0;
    const double q = std::cos(other_way ? kPi / 2 + c.alpha - psi : kPi / 2 - c.alpha - psi);
    const double cp = std::cos(psi), cq = std::cos(kPi / 2 - psi);
    if (std::fabs(q) <= 1e-6 || std::fabs(cp) <= 1e-6 || std::fabs(cq) <= 1e-6) return;
    const double t_d = col.diagonal_plate.t, k = c.s * t_d / 2;
    const double t_st = c.st.t, h_cl = c.h_cl(), p_s = col.stiffener_distance;
    const int y_l = y - c.px(t_st / 2);
    int y_u = y - c.px(p_s) + Sketch_Conn_Round(c.s * h_cl * c.ta);
    const bool switches = c.g->strap_present || c.g->head_plate_effective;
    if (c.type == ANSCHLUSS_WELDED)
        y_u += Sketch_Conn_Round(c.s * c.t_s / (2 * c.ca));
    else if (!switches)
        y_u += Sketch_Conn_Round(c.s * t_st / (2 * c.ca));
    int xa = x_a, xb = x_b;
    if (other_way) std::swap(xa, xb);
    const int sg = c.sigma;
    const int xs[4] = {xb + sg * Sketch_Conn_Round(k * c.ca / q), xb, xa - sg * Sketch_Conn_Round(k / cq), xa};
    const int ys[4] = {y_u - Sketch_Conn_Round(k * c.sa / q), y_u + Sketch_Conn_Round(k / cp), y_l,
                       y_l - Sketch_Conn_Round(k / cp)};
    ScreenPic_Polygon(4, xs, ys, Screen_Colours.grey_224, 1, Screen_Colours.black);
    const double a_d = col.diagonal_weld_flange;
    if (!(a_d > 0.1 && a_d <= t_d - 0.001)) return;
    // one weld in each corner between the plate and the face it meets
    const double theta = kPi / 2 - psi;
    const int leg = c.px(a_d / std::cos(theta / 2)), leg2 = c.px(a_d / std::cos((kPi - theta) / 2));
    Sketch_Conn_Weld_Sided(c, xs[1], ys[1], leg, 3 * kPi / 2, theta);
    Sketch_Conn_Weld_Sided(c, xs[3], ys[3], leg, kPi / 2, theta);
    Sketch_Conn_Weld_Sided(c, xs[0], ys[0], leg2, theta - kPi / 2, kPi - theta);
    Sketch_Conn_Weld_Sided(c, xs[2], ys[2], leg2, kPi / 2 + theta, kPi - theta);
}

} // namespace

void Sketch_Conn_Column_Stiffeners(const Sketch_Conn_Side &c) {
    if (!c.column || !c.st_present || c.g->column.stiffeners == 0) return;
    if ((c.kind == ANSCHLUSS_KIND_FRAME && (c.sub == 2 || c.sub == 3)) || (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2))
        return;
    const Anschluss_Column &col = c.g->column;
    const double l = c.st.l >= 0.1 ? c.st.l : c.h_cl();
    const int x_a = c.index == 0 ? c.x_r - c.px(c.t_cfu) : c.x_r + c.px(c.t_cfo);
    const int x_b = x_a - c.sigma * c.px(l);
    const double z_s = col.column_derived - c.ofs, p_s = col.stiffener_distance;
    const int y = c.y_r + c.px(z_s);
    // both sides of one column: the first side draws the plates, each side its welds
    const bool frame = (c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == 1;
    const bool plates = !frame && !c.second;
    stiffener(c, x_a, x_b, y, plates);
    if (c.px(p_s) > 0) stiffener(c, x_a, x_b, y + c.px(p_s), plates);
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 1 && col.diagonal_present) diagonal(c, x_a, x_b, y);
}
