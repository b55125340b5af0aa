// The welded joint of a side in the connection sketch's elevation: the layer between the ends of a
// welded splice, the tension plate of a welded vertical frame corner, and the fillet and groove
// welds of the member's flanges at the face, at a haunch, at a splice and across a column's end.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool frame_sub(const Sketch_Conn_Side &c, int sub) {
    return (c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == sub;
}

// A full-penetration butt weld leaves no fillet triangles.
bool butt(const Weld_Record &w) { return w.kind == 2 && w.full_pen; }

// A weld at an absolute place and direction, the same on both sides.
void weld_fixed(const Sketch_Conn_Side &c, int x, int y, double a, double start, double sweep) {
    Sketch_Conn_Weld(x, y, c.px(a / std::cos(sweep / 2)), start, sweep);
}

// The tension-plate mark that replaces the top-flange welds of the frame joints of sub-kind 1.
void tension_plate_mark(const Sketch_Conn_Side &c) {
    const double t_z = c.t_s;
    if (!(t_z > 0.1)) return;
    const double a = std::min(t_z / c.ca, c.t_fo_f);
    const int leg = c.px(a);
    if (c.kind == ANSCHLUSS_KIND_HEAD || t_z / c.ca >= c.t_fo_f + 0.001)
        Sketch_Conn_Weld(c.x_r, c.y_r, leg, 3 * kPi / 2, c.sigma * (c.alpha + kPi / 2));
    else
        Sketch_Conn_Weld(c.x_r, c.y_r, leg, kPi + c.alpha, kPi / 2 - c.alpha);
}

// Set A, the top flange at an ordinary face.
void top_flange(const Sketch_Conn_Side &c) {
    if (frame_sub(c, 1)) {
        tension_plate_mark(c);
        return;
    }
    if (!(c.t_fo - 0.001 >= c.a_1)) return;
    const double al = c.alpha, sweep = kPi / 2 - al;
    // a column ending too close above the member: the outer weld lies in the flange
    if (c.e1 > 0.1 && c.a_1 / std::cos(sweep / 2) > c.e1 + 0.001)
        Sketch_Conn_Weld_Sided(c, c.x_r, c.y_r, c.px(c.a_1 / std::cos(sweep / 2)), al, -kPi / 2);
    else
        Sketch_Conn_Weld_Divided(c, c.x_r, c.y_r, c.a_1, al, sweep);
    Sketch_Conn_Weld_Divided(c, c.x_r, c.y_r + c.px(c.t_fo_f), c.a_1, 3 * kPi / 2, al + kPi / 2);
}

// Sets A and B: an ordinary face, with a haunch at the bottom flange (and maybe at the top one).
void face_welds(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int y_u = c.y_r + c.px(c.h_face);
    const double al = c.alpha, av = c.alpha_v;
    if (!c.haunch) {
        top_flange(c);
        if (c.t_fu - 0.001 >= c.a_3) {
            Sketch_Conn_Weld_Divided(c, c.x_r, y_u, c.a_3, 3 * kPi / 2, al + kPi / 2);
            Sketch_Conn_Weld_Divided(c, c.x_r, y_u - c.px(c.t_fu_f), c.a_3, al, kPi / 2 - al);
        }
        return;
    }
    if (S.haunch_both_flanges) {
        if (c.t_fv - 0.001 >= c.a_1) {
            if (av > kPi / 10)
                Sketch_Conn_Weld_Full(c, c.x_r, c.y_r, c.a_1, -kPi / 2, kPi / 2 - av);
            else
                Sketch_Conn_Weld_Divided(c, c.x_r, c.y_r, c.a_1, kPi / 2, -(av + kPi / 2));
            Sketch_Conn_Weld_Divided(c, c.x_r, c.y_r + c.px(c.t_fu_f), c.a_1, -kPi / 2, kPi / 2 - av);
        }
    } else {
        top_flange(c);
    }
    if (c.t_fv - 0.001 >= c.a_3) {
        // a steep haunch leaves no room outside: the weld lies in the haunch flange
        if (av > kPi / 10)
            Sketch_Conn_Weld_Full(c, c.x_r, y_u, c.a_3, av, kPi / 2 - av);
        else
            Sketch_Conn_Weld_Divided(c, c.x_r, y_u, c.a_3, 3 * kPi / 2, av + kPi / 2);
        Sketch_Conn_Weld_Divided(c, c.x_r, y_u - c.px(c.t_fu_f), c.a_3, av, kPi / 2 - av);
    }
}

// The layer between the ends of a welded splice.
void splice_layer(const Sketch_Conn_Side &c, int w) {
    const Anschluss_Geometry &g = *c.g;
    const int y_t = c.y_r - c.px(g.intermediate_overhang_top);
    const int y_b = y_t + c.px(g.intermediate_plate.l);
    const int xs[4] = {c.x_r - w, c.x_r + w, c.x_r + w, c.x_r - w}, ys[4] = {y_t, y_t, y_b, y_b};
    ScreenPic_Keep_Colour keep;
    pxFgc(Screen_Colours.blue_grey);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
    for (int i = 0; i < 4; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
}

// Set D: the welds on the faces of a splice's layer; the right side's pass draws both faces.
void layer_welds(const Sketch_Conn_Side &c, int w) {
    const Anschluss_Side &S = *c.S;
    const double al = c.alpha, b = c.haunch ? c.alpha_v : c.alpha;
    const int y_o = c.y_r + c.px(c.t_fo_f), y_u = c.y_r + c.px(c.h_face), y_i = y_u - c.px(c.t_fu_f);
    const bool top = !butt(S.weld_top), bottom = !butt(S.weld_bottom);
    if (c.index == 0) {
        const int x = c.x_r + w;
        if (top) {
            weld_fixed(c, x, c.y_r, c.a_1, al, kPi / 2 - al);
            weld_fixed(c, x, y_o, c.a_1, 3 * kPi / 2, al + kPi / 2);
        }
        if (bottom) {
            weld_fixed(c, x, y_u, c.a_3, 3 * kPi / 2, b + kPi / 2);
            weld_fixed(c, x, y_i, c.a_3, b, kPi / 2 - b);
        }
    }
    const int x = c.x_r - w;
    if (top) {
        weld_fixed(c, x, c.y_r, c.a_1, kPi / 2, kPi / 2 - al);
        weld_fixed(c, x, y_o, c.a_1, kPi - al, al + kPi / 2);
    }
    if (bottom) {
        weld_fixed(c, x, y_u, c.a_3, kPi - b, b + kPi / 2);
        weld_fixed(c, x, y_i, c.a_3, kPi / 2, kPi / 2 - b);
    }
}

// Set E: the groove weld of a splice without a layer, as triangle pairs in both flanges; the
// two-sided form (code 1) halves them and adds the pairs at the flanges' inner faces.
void groove_welds(const Sketch_Conn_Side &c) {
    const int code = c.S->splice_weld_sides;
    const double f = code == 1 ? 0.5 : 1.0;
    const double al = c.alpha, b = c.haunch ? c.alpha_v : c.alpha;
    const int y_u = c.y_r + c.px(c.h_face);
    auto pair = [&](int y, double a, double s1, double w1, double s2, double w2) {
        Sketch_Conn_Weld(c.x_r, y, c.px(f * a), s1, w1);
        Sketch_Conn_Weld(c.x_r, y, c.px(f * a), s2, w2);
    };
    pair(c.y_r, c.a_1, 3 * kPi / 2, al + kPi / 2, -kPi / 2, -(al + kPi / 2));
    if (code != 0) pair(c.y_r + c.px(c.t_fo_f), c.a_1, al, kPi / 2 - al, kPi - al, al - kPi / 2);
    pair(y_u, c.a_3, b, kPi / 2 - b, kPi - b, b - kPi / 2);
    if (code != 0) pair(y_u - c.px(c.t_fu_f), c.a_3, 3 * kPi / 2, b + kPi / 2, -kPi / 2, -(b + kPi / 2));
}

// The tension plate of a welded vertical frame corner, inside the column at its far face.
void corner_tension_plate(const Sketch_Conn_Side &c) {
    const double t_z = c.t_s, al = c.alpha;
    if (!(t_z > 0.1)) return;
    const int d = c.sigma;
    const int P0x = c.x_r - d * (c.px(c.h_c) - c.px(t_z));
    const int P0y = c.y_r + c.px(c.t_fo_f) + c.px(c.h_c * c.ta) - c.px(t_z * c.ta);
    const int P1x = P0x - d * c.px(t_z), P1y = P0y;
    const int P2x = P1x, P2y = P1y + c.px(c.h_face - c.t_fo_f) + c.px(t_z * c.ta);
    const int P3x = P0x, P3y = P0y + c.px(c.h_face - c.t_fo_f);
    const int xs[4] = {P0x, P1x, P2x, P3x}, ys[4] = {P0y, P1y, P2y, P3y};
    Sketch_Conn_Plate(xs, ys, Screen_Colours.lavender2);
    if (!(c.a_z > 0.1)) return;
    Sketch_Conn_Weld_Full(c, P0x, P0y, c.a_z * std::numbers::sqrt2, kPi / 2, kPi / 2);
    Sketch_Conn_Weld_Divided(c, P0x, P0y, c.a_z, 3 * kPi / 2, al + kPi / 2);
}

// Set F: the member across the column's end; welds at the column's far and near faces.
void turned_welds(const Sketch_Conn_Side &c) {
    const int d = c.sigma;
    const double al = c.alpha, t_far = c.t_far(), t_near = c.t_near();
    const int Fx = c.x_r - d * c.px(c.h_c), Fy = c.y_r + c.px(c.h_face) + c.px(c.h_c * c.ta);
    const bool corner = c.kind == ANSCHLUSS_KIND_FRAME;
    const bool plate = corner && c.t_s > 0.1;
    if (plate && c.a_z > 0.1) {
        const int leg = c.px(c.a_z / std::cos((kPi / 2 - al) / 2));
        const double start = d > 0 ? al : kPi / 2, sweep = d * (kPi / 2 - al);
        Sketch_Conn_Weld(Fx, Fy, leg, start, sweep);
        Sketch_Conn_Weld(Fx + d * c.px(c.t_s), Fy - c.px(c.t_fu_f) - c.px(c.t_s * c.ta), leg, start, sweep);
    }
    if (!corner) weld_fixed(c, Fx, Fy, c.a_1, kPi + al, kPi / 2 - al);
    if (!corner || plate)
        Sketch_Conn_Weld_Divided(c, Fx + d * c.px(t_far), Fy - c.px(t_far * c.ta), c.a_1, 3 * kPi / 2, al + kPi / 2);
    const int y_u = c.y_r + c.px(c.h_face);
    if (c.haunch) {
        // the haunch hangs at the near face: its flange meets the face at the haunch's bottom,
        // welded below and above the flange, and the member's bottom flange at the haunch's end,
        // welded in the corner over the flange where its inner face meets the member
        // (the member lies lower by the haunch height when it has a haunch over it as well)
        const int y_0 = c.y_r + c.px(c.d_f) + (c.S->haunch_both_flanges ? c.px(c.h_v) : 0);
        const int y_h = y_0 + c.px(c.h_v);
        if (c.t_fv - 0.001 >= c.a_3) {
            const double av = c.alpha_v;
            Sketch_Conn_Weld_Divided(c, c.x_r, y_h, c.a_3, 3 * kPi / 2, av + kPi / 2);
            Sketch_Conn_Weld_Divided(c, c.x_r, y_h - c.px(c.t_fv / c.cav), c.a_3, av, kPi / 2 - av);
            // the flange's inner face meets the member this far back from the haunch's end (along
            // the member); a flatter haunch than that has no corner on the member to weld
            const double back = av > al ? c.t_fv / std::sin(av - al) : -1;
            if (back > 0 && back * c.ca < c.L_v) {
                const int x_e = c.x_r + d * c.px(c.L_v) - d * c.px(back * c.ca);
                const int y_e = y_0 - c.px(c.L_v * c.ta) + c.px(back * c.sa);
                Sketch_Conn_Weld_Divided(c, x_e, y_e, c.a_3, kPi + al, av - al);
            }
        }
    } else {
        Sketch_Conn_Weld_Divided(c, c.x_r, y_u, c.a_3, 3 * kPi / 2, al + kPi / 2);
    }
    Sketch_Conn_Weld_Divided(c, c.x_r - d * c.px(t_near), y_u + c.px(t_near * c.ta), c.a_3, 3 * kPi / 2,
                             al - kPi / 2);
}

} // namespace

void Sketch_Conn_Welded_Joint(const Sketch_Conn_Side &c) {
    if (c.type != ANSCHLUSS_WELDED) return;
    const Anschluss_Geometry &g = *c.g;
    ScreenPic_Keep_Colour keep;
    const int w = Sketch_Conn_Round(0.5 * c.s * c.layer);
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) {
        // the layer between the joint's two end faces, in two halves without the joint line
        if (g.intermediate_plate.t > 0.1) {
            Sketch_Conn_Side half = c;
            half.h_po = g.intermediate_overhang_top;
            half.h_pu = g.intermediate_overhang_bottom;
            Sketch_Conn_Joint_Plates(half, g.intermediate_plate.t / 2, g.intermediate_plate.l, false);
        }
        return;
    }
    if (c.kind == ANSCHLUSS_KIND_SPLICE) {
        if (c.layer > 0.1) {
            splice_layer(c, w);
            layer_welds(c, w);
        } else {
            groove_welds(c);
        }
        return;
    }
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2) corner_tension_plate(c);
    if (frame_sub(c, 2))
        turned_welds(c);
    else
        face_welds(c);
}
