// The transverse web stiffeners of a side's member in the connection sketch's elevation: a
// bracket's stiffener hanging from the top flange under the load, any other member's standing on
// the bottom flange at the member length; light grey plates with their fillet welds.
#include "sketch_connection.h"
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSqrt2 = std::numbers::sqrt2;

struct Pt {
    int x, y;
};

struct Stiffener {
    double t = 0, l = 0, a = 0;
    bool welds = false;  // the throat fits the plate
    bool upper = false;  // welded at its second end too
};

// The stiffener of the side: thickness, length (the clear depth when below 0.1), weld throat.
// A stiffener that fills the clear depth is welded to both flanges; a shorter one only at the
// flange it starts from.
Stiffener stiffener_of(const Sketch_Conn_Side &c, double clear) {
    const Anschluss_Side &S = *c.S;
    Stiffener k;
    k.t = S.stiffener_plate.t;
    const double l_st = S.stiffener_plate.l;
    k.l = l_st < 0.1 ? clear : l_st;
    k.a = S.stiffener_weld_flange;
    k.welds = k.a > 0.001 && k.a <= k.t - 0.001;
    k.upper = !(l_st > 0.1) || l_st > clear - 0.1;
    return k;
}

// A weld whose angles are given for the left side; the right side draws the mirror image.
void weld_left(const Sketch_Conn_Side &c, Pt p, int leg, double start, double sweep) {
    Sketch_Conn_Weld_Sided(c, p.x, p.y, leg, kPi - start, -sweep);
}

// A bracket's stiffener, centred under the load and hanging from the top flange; with a welded
// haunch it reaches down to the haunch flange.
void bracket_stiffener(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double s = c.s, st = c.sa, ct = c.ca, tt = c.ta;
    const double da = Sketch_Get_View_State()->a[c.index];
    const Stiffener k = stiffener_of(c, c.h - c.t_fo - c.t_fu);
    // the load stands on the end plate's outer face, and so does the stiffener under it
    const int x_0 = c.x_r + (c.type == ANSCHLUSS_END_PLATE ? d * c.px(c.t_p) : 0);
    const Pt Q0{x_0 + d * c.px(da) + d * c.px(c.t_fo * st) + d * Sketch_Conn_Round(0.5 * s * k.t),
                c.y_r - c.px(da * tt) + c.px(c.t_fo * ct) - Sketch_Conn_Round(0.5 * s * k.t * tt)};
    const Pt Q1{Q0.x - d * c.px(k.t * ct), Q0.y + c.px(k.t * st)};
    Pt Q2, Q3;
    double dv = 0;  // the haunch flange's inclination against the member
    if (c.haunch && !S.beam.rolled) {
        dv = c.alpha_v - c.alpha;
        const double l_h = (c.h - c.t_fo) + std::tan(dv) * ((S.haunch_length - da) / ct - c.h * tt) -
                           c.t_fv / std::cos(dv);
        Q3 = {x_0 + d * c.px(da) + d * c.px(c.t_fo * st) + d * c.px(l_h * st) + d * Sketch_Conn_Round(0.5 * s * k.t),
              c.y_r - c.px(da * tt) + c.px(c.t_fo * ct) + c.px(l_h * ct) - Sketch_Conn_Round(0.5 * s * k.t * c.tav)};
        Q2 = {Q3.x - d * c.px(k.t * c.cav), Q3.y + c.px(k.t * std::sin(c.alpha_v))};
    } else {
        Q3 = {Q0.x + d * c.px(k.l * st), Q0.y + c.px(k.l * ct)};
        Q2 = {Q3.x - d * c.px(k.t * ct), Q3.y + c.px(k.t * st)};
    }
    const int xs[4] = {Q0.x, Q1.x, Q2.x, Q3.x}, ys[4] = {Q0.y, Q1.y, Q2.y, Q3.y};
    ScreenPic_Polygon(4, xs, ys, Screen_Colours.grey_224, 1, Screen_Colours.black);
    if (!k.welds) return;
    const int leg = Sketch_Conn_Round(s * kSqrt2 * k.a);
    const double th = c.alpha;
    weld_left(c, Q0, leg, 3 * kPi / 2 - th, -kPi / 2);
    weld_left(c, Q1, leg, 3 * kPi / 2 - th, kPi / 2);
    if (k.upper) {
        weld_left(c, Q3, leg, kPi / 2 - th, kPi / 2 - dv);
        weld_left(c, Q2, leg, kPi / 2 - th, -kPi / 2 - dv);
    }
}

// Any other member's stiffener, standing on the bottom flange at the member length from the face
// (over a haunch, on the haunch flange).
void member_stiffener(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double s = c.s, st = c.sa, ct = c.ca, tt = c.ta, L = S.haunch_length;
    const Stiffener k = stiffener_of(c, c.h - c.t_fo - c.t_fu);
    const Pt P1{c.outline[1][0], c.outline[1][1]};
    Pt Q0{P1.x + d * c.px(L) - d * c.px(c.t_fu * st) - d * Sketch_Conn_Round(0.5 * s * k.t * ct),
          P1.y - c.px(L * tt) - c.px(c.t_fu * ct) + Sketch_Conn_Round(0.5 * s * k.t * st)};
    const double dv = std::sin(c.alpha_v - c.alpha);
    if (c.haunch && std::fabs(dv) > 1e-9) {
        const double A = 0.5 * s * c.t_fv / dv;
        Q0.x -= d * Sketch_Conn_Round(A * ct), Q0.y += Sketch_Conn_Round(A * st);
        if (!S.beam.rolled) {
            const double B = s * c.t_fu / dv;
            Q0.x += d * c.px(c.t_fu * st) + d * Sketch_Conn_Round(B * c.cav);
            Q0.y += c.px(c.t_fu * ct) - Sketch_Conn_Round(B * std::sin(c.alpha_v));
        }
    }
    const Pt Q1{Q0.x + d * c.px(k.t * ct), Q0.y - c.px(k.t * st)};
    const Pt Q3{Q0.x - d * c.px(k.l * st), Q0.y - c.px(k.l * ct)};
    const Pt Q2{Q3.x + d * c.px(k.t * ct), Q3.y - c.px(k.t * st)};
    const int xs[4] = {Q0.x, Q1.x, Q2.x, Q3.x}, ys[4] = {Q0.y, Q1.y, Q2.y, Q3.y};
    pxFgc(Screen_Colours.grey_224);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
    pxTkLn(Q1.x, Q1.y, Q2.x, Q2.y, 1);
    pxTkLn(Q2.x, Q2.y, Q3.x, Q3.y, 1);
    pxTkLn(Q0.x, Q0.y, Q3.x, Q3.y, 1);
    if (!k.welds) return;
    const int leg = Sketch_Conn_Round(s * kSqrt2 * k.a);
    const double th = c.alpha;
    weld_left(c, Q0, leg, -th, kPi / 2);
    weld_left(c, Q1, leg, kPi / 2 - th, kPi / 2);
    if (k.upper) {
        weld_left(c, Q3, leg, 3 * kPi / 2 - th, kPi / 2);
        weld_left(c, Q2, leg, kPi - th, kPi / 2);
    }
}

} // namespace

void Sketch_Conn_Member_Stiffeners(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    if (!S.stiffeners) return;
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 1 && S.beam_splice) return;
    // the stiffeners over the column of the vertical frame corner and of the head's sub-kind 2 are
    // not drawn by this sketch
    if ((c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == 2) return;
    ScreenPic_Keep_Colour keep;
    if (c.g->bracket_fill)
        bracket_stiffener(c);
    else
        member_stiffener(c);
}
