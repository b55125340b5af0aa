// Parts of the connection sketch's elevation around the end plate: the separation layer between
// the end plate and the column (or between a splice's two plates), the member's web plate of the
// configurations whose end plate lies across the column's end, and the bolt rows of that turned
// end plate with their packings and row numbers.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gfx_colours.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

struct Pt {
    int x, y;
};

void quad(const Pt *p, int fill) {
    const int xs[4] = {p[0].x, p[1].x, p[2].x, p[3].x}, ys[4] = {p[0].y, p[1].y, p[2].y, p[3].y};
    Sketch_Conn_Plate(xs, ys, fill);
}

bool turned(const Sketch_Conn_Side &c) {
    return (c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == 2;
}

// The plate W wide across and L long along the member, turned by the member's angle about (X, Y).
void turned_rect(const Sketch_Conn_Side &c, int X, int Y, double W, double L, int fill) {
    const double ca = c.ca, sa = c.sa;
    const Pt p[4] = {{X + c.px(0.5 * L * ca) - c.px(0.5 * W * sa), Y - c.px(0.5 * W * ca) - c.px(0.5 * L * sa)},
                     {X + c.px(0.5 * W * sa) + c.px(0.5 * L * ca), Y + c.px(0.5 * W * ca) - c.px(0.5 * L * sa)},
                     {X + c.px(0.5 * W * sa) - c.px(0.5 * L * ca), Y + c.px(0.5 * W * ca) + c.px(0.5 * L * sa)},
                     {X - c.px(0.5 * W * sa) - c.px(0.5 * L * ca), Y + c.px(0.5 * L * sa) - c.px(0.5 * W * ca)}};
    quad(p, fill);
}

// Distance of the web plate's centre line above the member's bottom face: the middle of the clear web.
double web_centre(const Sketch_Conn_Side &c) { return c.t_fu + 0.5 * (c.h - c.t_fo - c.t_fu); }

// Column head of sub-kind 2: the plate a rectangle turned with the member, in the middle of the
// column, its fillet welds as a grey band around it.
void head_web_plate(const Sketch_Conn_Side &c, const Plate_Record &wp, double l_w) {
    const double t_a = c.t_cfo, t_b = c.t_cfu, e_st = web_centre(c);
    const double u = 0.5 * (t_b + c.h_c - 0.5 * (t_b + t_a));
    int X = c.x_r - c.px(u) - c.px(e_st * c.sa);
    int Y = c.px(c.h_face) + c.y_r + c.px(u * c.ta) - c.px(e_st * c.ca);
    if (c.type == ANSCHLUSS_END_PLATE) {
        Y += c.px(c.t_p / c.ca);
        X -= c.px(c.t_p * c.sa);
        Y -= c.px(c.t_p * c.ca);
    }
    if (l_w > 0.1) turned_rect(c, X, Y, wp.b + 2 * l_w, wp.l + 2 * l_w, Screen_Colours.grey);
    turned_rect(c, X, Y, wp.b, wp.l, Screen_Colours.blue_grey);
}

// Vertical frame corner: a parallelogram with vertical ends whose long edges follow the member,
// centred over the column's clear width; the weld band around it, its end beyond the column cut
// back to the end-plate line when the member has no transverse stiffeners.
void corner_web_plate(const Sketch_Conn_Side &c, const Plate_Record &wp, double l_w) {
    const Anschluss_Geometry &g = *c.g;
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    double r1 = c.t_far(), r2 = c.t_near();
    if (S.stiffeners) r1 = r2 = c.st.t;
    if (g.strap_thickness > 0.1) r1 = g.strap_thickness;
    const double e_st = web_centre(c);
    double L = wp.l, W = wp.b / c.ca;
    if (c.haunch) L += e_st * c.ta;
    // distances from the face into the column: the plate's middle halfway between the references
    const double u_mid = r2 + 0.5 * (c.h_c - r1 - r2);
    double u_near = u_mid - L / 2 - l_w, u_far = u_mid + L / 2 + l_w;
    const double t_z = g.strap_thickness > 0.1 ? g.strap_thickness : 0.0;
    if (!S.stiffeners) u_far = std::min(u_far, c.h_c + c.h_po - t_z);
    auto at = [&](double u, double above) {
        return Pt{c.x_r - d * c.px(u),
                  c.y_r + c.px(c.h_face) + c.px(u * c.ta) - c.px(e_st / c.ca) - c.px(above)};
    };
    const double half = W / 2, leg = l_w / c.ca;
    if (l_w > 0.1) {
        const Pt band[4] = {at(u_near, half + leg), at(u_far, half + leg), at(u_far, -half - leg),
                            at(u_near, -half - leg)};
        quad(band, Screen_Colours.grey);
    }
    // the plate: the band less the leg along the long edges and at the free end; at the column end
    // only where the side's form leaves room for the weld there
    const int form = S.side_tail_flag;
    const bool full_end = (c.type == ANSCHLUSS_WELDED && form == 2) ||
                          (c.type == ANSCHLUSS_END_PLATE && c.haunch && form != 2);
    const double p_near = u_near + l_w, p_far = full_end ? u_far : u_far - l_w;
    const Pt plate[4] = {at(p_near, half), at(p_far, half), at(p_far, -half), at(p_near, -half)};
    quad(plate, Screen_Colours.blue_grey);
}

} // namespace

void Sketch_Conn_Layer_And_Web_Plate(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    ScreenPic_Keep_Colour keep;
    if (c.layer > 0.1) {
        const int w = Sketch_Conn_Round(0.5 * c.s * c.layer);
        const int y_t = c.y_r - c.px(c.h_po) + c.px(S.layer_edge_distance), y_b = y_t + c.px(S.layer_plate.l);
        const Pt p[4] = {{c.x_r - w, y_t}, {c.x_r + w, y_t}, {c.x_r + w, y_b}, {c.x_r - w, y_b}};
        quad(p, Screen_Colours.peach);
    }
    if (!turned(c)) return;
    int count = 0;
    double weld = 0;
    Plate_Record wp;
    ConnGeo_Side_Stiffener_Plate(c.g, c.index, 0, &count, &weld, &wp, 1);
    if (count <= 0) return;
    const double a_s = S.web_plate_weld;
    const double l_w = a_s >= 0.001 && a_s <= wp.t - 0.001 ? a_s * kSqrt2 : 0.0;
    if (c.kind == ANSCHLUSS_KIND_HEAD)
        head_web_plate(c, wp, l_w);
    else
        corner_web_plate(c, wp, l_w);
}

void Sketch_Conn_Turned_Bolt_Rows(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int n = Anschluss_Side_Rows(&S);
    if (c.type < ANSCHLUSS_END_PLATE || n < 1) return;
    const int d = c.sigma;
    const double s = c.s, ca = c.ca, sa = c.sa, ta = c.ta, t_fu = c.t_fu;
    const Fastener_Record &f = S.bolts;
    const Sketch_Conn_Bolt_Px b = Sketch_Conn_Bolt_Sizes(c, f);
    // the first row on the end plate's face, the product with tan alpha cut towards zero unrounded
    int x = c.x_r - d * (c.px(c.h_c) + c.px(c.h_po * ca) + c.px(t_fu * sa) - c.px(c.e_o * ca));
    const double y_raw = c.px(c.h_po * sa) + c.px(c.h_face) + c.px(c.h_c) * ta - c.px(c.e_o * sa) + c.y_r -
                         c.px(t_fu * ca);
    int y = std::isnan(y_raw) ? 0 : int(std::clamp(y_raw, -1e7, 1e7));
    y += c.px(c.t_p / ca);
    x -= d * c.px(c.t_p * sa);
    y -= c.px(c.t_p * ca);
    const double t_pack = c.t_pack;
    const int grip = c.px(c.t_p + t_fu + t_pack);
    const double angle = d * c.alpha + kPi / 2;
    char text[16];
    for (int k = 1; k <= n; ++k) {
        if (k > 1) {
            x += d * c.px(ca * S.pitch[k - 2]);
            y -= c.px(sa * S.pitch[k - 2]);
        }
        int bx = x, by = y;
        if (t_pack > 0.1) {
            ScreenPic_Rotated_Rectangle(x - d * c.px(0.5 * t_pack * sa), y - c.px(0.5 * t_pack * ca),
                                        c.px(S.packing_plate.l), c.px(t_pack), d * c.alpha, Screen_Colours.grey_224,
                                        1, Screen_Colours.grey);
            bx -= d * c.px(t_pack * sa);
            by -= c.px(t_pack * ca);
        }
        Sketch_Conn_Rotated_Bolt(bx, by, grip, b, angle);
        if (k > 9) continue;
        // the number beyond the bolt head; the twelve-pixel step is twelve rounded scale steps
        const int xt = bx - d * (c.px(f.t_p * sa) + c.px(f.t_k * sa) + 12 * Sketch_Conn_Round(s * sa));
        const int yt = by - (c.px(f.t_p * ca) + c.px(f.t_k * ca) + 12 * Sketch_Conn_Round(s * ca));
        std::snprintf(text, sizeof text, "%d", k);
        ScreenPic_Keep_Colour keep;
        pxFgc(Screen_Colours.green);
        pxBTxt(xt, yt, xt, yt, text, -1, 34);
    }
}
