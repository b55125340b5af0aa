// The bolted end-plate joint inside a member of the connection sketch's elevation: two plates
// across the member at its distance from the face, one or two bolts through both and the fillet
// welds of the plates to the member's flanges; and the pixel sizes of a fastener's bolt.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "fastener.h"
#include "gfx_colours.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "num_constants.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

struct Pt {
    int x, y;
};

void plate(Pt a, Pt b, Pt c, Pt d) {
    const int xs[4] = {a.x, b.x, c.x, d.x}, ys[4] = {a.y, b.y, c.y, d.y};
    Sketch_Conn_Plate(xs, ys, Screen_Colours.blue_grey);
}

// The four welds of one flange: at the two corners on the flange's face and at both moved into the
// flange by its thickness, the start angles given per corner.
void flange_welds(const Sketch_Conn_Side &c, Pt C1, Pt C2, Pt into, double a, double start1, double start2) {
    const int leg = c.px(a), leg_moved = c.px(a * kSqrt2);
    Sketch_Conn_Weld(C1.x, C1.y, leg, start1, kPi / 2);
    Sketch_Conn_Weld(C2.x, C2.y, leg, start2, kPi / 2);
    Sketch_Conn_Weld(C1.x + into.x, C1.y + into.y, leg_moved, start1, kPi / 2);
    Sketch_Conn_Weld(C2.x + into.x, C2.y + into.y, leg_moved, start2, kPi / 2);
}

} // namespace

Sketch_Conn_Bolt_Px Sketch_Conn_Bolt_Sizes(const Sketch_Conn_Side &c, const Fastener_Record &f) {
    Sketch_Conn_Bolt_Px b;
    b.shank = c.px(f.d / 2), b.head_half = c.px(f.d_e / 2), b.head = c.px(f.t_k), b.nut = c.px(f.t_m);
    b.washer_head = f.washers == 2 ? c.px(f.t_p) : 0, b.washer_nut = c.px(f.t_p), b.washer_r = c.px(f.d_p / 2);
    return b;
}

void Sketch_Conn_Rotated_Bolt(int x, int y, int clamp, const Sketch_Conn_Bolt_Px &b, double angle) {
    ScreenPic_Rotated_Bolt(x, y, clamp, b.shank, b.head_half, b.head, b.nut, b.washer_head, b.washer_nut, b.washer_r,
                           angle, Screen_Colours.sage_light, 1, Screen_Colours.black);
}

int Sketch_Conn_Member_Joint_Flag(const Sketch_Conn_Side &c) {
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 1)
        return c.type == ANSCHLUSS_WELDED && c.S->beam_splice ? 1 : 0;
    if ((c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) || c.kind == ANSCHLUSS_KIND_SPLICE) return c.type;
    return 0;
}

void Sketch_Conn_Member_Joint(const Sketch_Conn_Side &c) {
    if (!Sketch_Conn_Member_Joint_Flag(c)) return;
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double s = c.s, ca = c.ca, sa = c.sa, ta = c.ta;
    const double L_p = S.haunch_length, t = S.beam_splice_plate.t, h_p = S.beam_splice_plate.l;
    const double e_o = S.beam_splice_edge_top, p = S.beam_splice_pitch;
    // a splice or splice-like frame joint flags the joint by its side type alone: a side whose
    // joint plate has no thickness has no joint to show (no bolts through nothing)
    if (!(t > 0.001)) return;
    const double a_o = S.beam_splice_extra[0], a_u = S.beam_splice_extra[2];
    ScreenPic_Keep_Colour keep;

    // the two plates, the first from the member's lower edge at L_p, the second behind it
    const Pt B{c.outline[1][0], c.outline[1][1]};
    const int along_x = d * c.px(t * ca), along_y = c.px(t * sa);
    const int up_x = d * c.px(h_p * sa), up_y = c.px(h_p * ca);
    const Pt P1{B.x + d * c.px(L_p), B.y - c.px(L_p * ta)};
    const Pt P2{P1.x + along_x, P1.y - along_y};
    const Pt P3{P2.x - up_x, P2.y - up_y};
    const Pt P4{P3.x - along_x, P3.y + along_y};
    plate(P1, P2, P3, P4);
    const Pt Q1 = P2, Q2{Q1.x + along_x, Q1.y - along_y};
    const Pt Q3{Q2.x - up_x, Q2.y - up_y};
    const Pt Q4{Q3.x - along_x, Q3.y + along_y};
    plate(Q1, Q2, Q3, Q4);

    // the bolts from the plates' outer face on the right of the screen; they point to the right on
    // both sides
    const Pt R = d > 0 ? Q3 : P4;
    const Sketch_Conn_Bolt_Px b = Sketch_Conn_Bolt_Sizes(c, S.bolts);
    const int clamp = Sketch_Conn_Round(2 * s * t) + c.px(c.t_pack);
    const Pt K1{R.x + d * c.px(e_o * sa), R.y + c.px(e_o * ca)};
    Sketch_Conn_Rotated_Bolt(K1.x, K1.y, clamp, b, d * c.alpha);
    if (p > 0.1) Sketch_Conn_Rotated_Bolt(K1.x + d * c.px(p * sa), K1.y + c.px(p * ca), clamp, b, d * c.alpha);

    const double th = c.alpha;
    const int twice_x = 2 * d * c.px(t * ca), twice_y = 2 * c.px(t * sa);
    if (a_o > 0.001 && a_o <= c.t_fo - 0.001) {
        const double L = L_p - c.h * sa;
        const Pt C1{c.x_r + d * c.px(L), c.y_r - c.px(L * ta)};
        const Pt C2{C1.x + twice_x, C1.y - twice_y};
        const Pt into{d * c.px(c.t_fo * sa), c.px(c.t_fo * ca)};
        if (d > 0)
            flange_welds(c, C1, C2, into, a_o, kPi + th, 3 * kPi / 2 + th);
        else
            flange_welds(c, C1, C2, into, a_o, -kPi / 2 - th, -kPi - th);
    }
    if (a_u > 0.001 && a_u <= c.t_fu - 0.001) {
        const Pt C3{c.x_r + d * c.px(L_p), c.y_r + c.px(c.h / ca) - c.px(L_p * ta)};
        const Pt C4{C3.x + twice_x, C3.y - twice_y};
        const Pt into{-d * c.px(c.t_fu * sa), -c.px(c.t_fu * ca)};
        if (d > 0)
            flange_welds(c, C3, C4, into, a_u, kPi / 2 + th, th);
        else
            flange_welds(c, C3, C4, into, a_u, -th, kPi / 2 - th);
    }
}
