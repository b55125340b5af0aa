// The end plate of a side in the connection sketch's elevation with the fillet welds of the
// member's flanges, and its bolt rows in side view with their packing plates and row numbers.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// W: a weld whose legs are divided so that the triangle's height is the throat.
int divided_leg(const Sketch_Conn_Side &c, double a, double sweep) { return c.px(a / std::cos(sweep / 2)); }

void top_flange_welds(const Sketch_Conn_Side &c, int x_p) {
    const Anschluss_Side &S = *c.S;
    const bool both = c.haunch && S.haunch_both_flanges;
    const double t_f = both ? c.t_fv : c.t_fo;
    if (!(c.a_1 <= t_f - 0.001)) return;
    const double b = both ? -c.alpha_v : c.alpha;
    const double face = both ? c.t_fv / c.cav : c.t_fo_f;
    const double a = c.a_1;
    const double theta = kPi / 2 - b;
    if (a / std::cos(theta / 2) > c.h_po + 0.001 || (both && c.alpha_v > kPi / 10)) {
        // too little room above the flange: the weld turns down the plate with the leg a
        if (c.h_po > -0.001)
            Sketch_Conn_Weld_Sided(c, x_p, c.y_r, c.px(a), 3 * kPi / 2, b + kPi / 2);
        else
            Sketch_Conn_Weld_Sided(c, x_p, c.y_r - c.px(c.h_po), c.px(a), kPi / 2, kPi / 2);
    } else {
        Sketch_Conn_Weld_Sided(c, x_p, c.y_r, divided_leg(c, a, theta), b, theta);
    }
    if (c.h_po > -face)
        Sketch_Conn_Weld_Sided(c, x_p, c.y_r + c.px(face), divided_leg(c, a, b + kPi / 2), 3 * kPi / 2, b + kPi / 2);
}

void bottom_flange_welds(const Sketch_Conn_Side &c, int x_p) {
    const double t_f = c.haunch ? c.t_fv : c.t_fu;
    if (!(c.a_3 <= t_f - 0.001)) return;
    const double b = c.haunch ? c.alpha_v : c.alpha;
    const double face = c.t_fu_f;
    const double a = c.a_3;
    const int y_b = c.y_r + c.px(c.h_face);
    const double theta = b + kPi / 2;
    if (a / std::cos(theta / 2) > c.h_pu + 0.001 || (c.haunch && c.alpha_v > kPi / 10)) {
        if (c.h_pu > -0.001)
            Sketch_Conn_Weld_Sided(c, x_p, y_b, c.px(a), b, kPi / 2 - b);
        else
            Sketch_Conn_Weld_Sided(c, x_p, y_b + c.px(c.h_pu), c.px(a), -kPi / 2, -kPi / 2);
    } else {
        Sketch_Conn_Weld_Sided(c, x_p, y_b, divided_leg(c, a, theta), 3 * kPi / 2, theta);
    }
    if (c.h_pu > -face)
        Sketch_Conn_Weld_Sided(c, x_p, y_b - c.px(face), divided_leg(c, a, kPi / 2 - b), b, kPi / 2 - b);
}

} // namespace

void Sketch_Conn_End_Plate(const Sketch_Conn_Side &c) {
    if (c.type != ANSCHLUSS_END_PLATE) return;
    // the turned plates of the frame joints are drawn by the elements of those joints
    if ((c.kind == ANSCHLUSS_KIND_FRAME && c.sub >= 2) || (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2)) return;
    const int sg = c.sigma;
    const int w = Sketch_Conn_Round(0.5 * c.s * c.layer);
    const int x_a = c.x_r + sg * w, x_p = c.x_r + sg * (w + c.px(c.t_p));
    const int y_t = c.y_r - c.px(c.h_po), y_b = y_t + c.px(c.l_p);
    const int xs[4] = {x_a, x_p, x_p, x_a}, ys[4] = {y_t, y_t, y_b, y_b};
    Sketch_Conn_Plate(xs, ys, Screen_Colours.blue_grey);
    top_flange_welds(c, x_p);
    bottom_flange_welds(c, x_p);
}

void Sketch_Conn_Bolt_Rows(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    if (c.type < ANSCHLUSS_END_PLATE) return;
    if ((c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == 2) return;
    const Fastener_Record &f = S.bolts;
    const int sg = c.sigma;
    const int shank = c.px(f.d / 2), head_half = c.px(f.d_e / 2), k = c.px(f.t_k), m = c.px(f.t_m);
    const int washer_head = f.washers == 2 ? c.px(f.t_p) : 0, washer_nut = c.px(f.t_p), washer_r = c.px(f.d_p / 2);
    const int n = Anschluss_Side_Rows(&S);
    char number[16];
    const Screen_Colour_Set &col = Screen_Colours;

    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) {
        // the plate lies in the inclined joint plane: rows along it, bolts square to it
        const double b = S.end_plate_inclination * kPi / 180, cb = std::cos(b), sb = std::sin(b);
        int x = c.x_r - sg * (c.px(c.h_c) + c.px(c.h_po * cb) - c.px(c.t_p * sb)) + sg * c.px(c.e_o * cb);
        int y = c.y_r + c.px(c.h_face) - c.px(c.h_c * std::tan(b)) - c.px(c.h_po * sb) - c.px(c.t_p * cb) +
                c.px(c.e_o * sb);
        const int clamp = 2 * c.px(c.t_p) + c.px(c.t_pack);
        const double axis = sg > 0 ? kPi / 2 - b : kPi / 2 + b;
        for (int i = 0; i < n; ++i) {
            ScreenPic_Rotated_Bolt(x, y, clamp, shank, head_half, k, m, washer_head, washer_nut, washer_r, axis,
                                   col.sage_light, 1, col.black);
            if (i < 9) {
                std::snprintf(number, sizeof number, "%d", i + 1);
                const int xt = x + sg * (c.px(f.t_p * sb) + c.px(f.t_k * sb) + 20 * Gfx_Round_Pixel(c.s * sb));
                const int yt = y - (c.px(f.t_p * cb) + c.px(f.t_k * cb) + 20 * Gfx_Round_Pixel(c.s * cb));
                ScreenPic_Keep_Colour keep;
                pxFgc(col.green);
                pxBTxt(xt, yt, xt, yt, number, -1, 18);
            }
            if (i + 1 < n) {
                x += sg * Gfx_Round_Pixel(c.s * cb * S.pitch[i]);
                y += Gfx_Round_Pixel(c.s * sb * S.pitch[i]);
            }
        }
        return;
    }

    const double t_flange = c.column ? c.t_near() : 0.0;
    const int x_P = c.x_r + sg * (c.px(c.t_p) + c.px(c.layer / 2));
    const int x_C = c.x_r - sg * (c.px(t_flange) + c.px(c.layer / 2) + c.px(c.t_pack));
    int y = c.y_r + c.px(c.e_o) - c.px(c.h_po);
    for (int i = 0; i < n; ++i) {
        if (c.t_pack > 0.1) {
            const int half = c.px(S.packing_plate.l / 2);
            ScreenPic_Filled_Rect(x_C, y - half, x_C + sg * c.px(c.t_pack), y + half, col.grey_224, 1, col.grey);
        }
        if (sg > 0)
            ScreenPic_Bolt_Side_View(x_P, y, x_C, y, shank, head_half, k, m, washer_head, washer_nut, washer_r, 0,
                                     col.sage_light, 1, col.black);
        else
            ScreenPic_Bolt_Side_View(x_C, y, x_P, y, shank, head_half, k, m, washer_head, washer_nut, washer_r, 2,
                                     col.sage_light, 1, col.black);
        // rows from the tenth on stay without a number
        if (i < 9) {
            std::snprintf(number, sizeof number, "%d", i + 1);
            Gfx_Screen_Text_Box(x_P + sg * 2 * k, y, number, sg > 0 ? 0 : 1, col.green, 0);
        }
        if (i + 1 < n) y += c.px(S.pitch[i]);
    }
}
