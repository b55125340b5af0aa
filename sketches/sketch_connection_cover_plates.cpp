// A splice's cover plates in the connection sketch's elevation: the web plate with its bolts seen
// along their axes, the outer and inner flange plates as rectangles across the joint, the filler in
// the gap at a flange without plates and the flange bolts in side view, each bolt group counted
// from its own end of the plate.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"

#include <algorithm>

namespace {

// Counts come from files: a drawing stops at this many columns or bolts of a group.
constexpr int kMaxBolts = 50;

double pos(double v) { return std::max(v, 0.0); }
double neg(double v) { return std::max(-v, 0.0); }
int count(int n) { return std::clamp(n, 0, kMaxBolts); }

void plate_rect(int x1, int y1, int x2, int y2) {
    ScreenPic_Filled_Rect(x1, y1, x2, y2, Screen_Colours.blue_grey, 1, Screen_Colours.black);
}

// The bolts of a web group seen along their axes: columns from the plate's end x_end towards the
// joint (dir -1 from the right end, +1 from the left end), bolts downwards from the plate's top.
void web_bolts(const Sketch_Conn_Side &c, const Lasche_Bolt_Group &grp, int x_end, int dir, int y_top) {
    const Fastener_Record &f = grp.fastener;
    const int hole = c.px(0.5 * f.d), hex = c.px(0.5 * f.d_e), washer = c.px(0.5 * f.d_p);
    for (int k = 0; k < count(grp.n_1); ++k) {
        const int x = x_end + dir * (c.px(grp.e_1) + k * c.px(grp.p_1));
        for (int j = 0; j < count(grp.n_2); ++j)
            ScreenPic_Bolt_Plan_View(x, y_top + c.px(grp.e_2) + j * c.px(grp.p_2), hole, hex, washer,
                                     Screen_Colours.sage_light, Screen_Colours.black);
    }
}

// The flange bolts of a group, head up, each through the clamp from y1 down to y2.
void flange_bolts(const Sketch_Conn_Side &c, const Lasche_Bolt_Group &grp, int x_end, int dir, int y1, int y2) {
    const Sketch_Conn_Bolt_Px b = Sketch_Conn_Bolt_Sizes(c, grp.fastener);
    for (int k = 0; k < count(grp.n_1); ++k) {
        const int x = x_end + dir * (c.px(grp.e_1) + k * c.px(grp.p_1));
        ScreenPic_Bolt_Side_View(x, y1, x, y2, b.shank, b.head_half, b.head, b.nut, b.washer_head, b.washer_nut,
                                 b.washer_r, 1, Screen_Colours.sage_light, 1, Screen_Colours.black);
    }
}

} // namespace

void Sketch_Conn_Cover_Plates(const Sketch_Conn_Side &c) {
    if (c.kind == ANSCHLUSS_KIND_BRACKET || c.type != ANSCHLUSS_COVER_PLATES) return;
    const Anschluss_Geometry &g = *c.g;
    const Lasche_Set &T = g.plates_top, &W = g.plates_web, &B = g.plates_bottom;
    if (!T.kind && !W.kind && !B.kind) return;
    const Profile_Record &L = g.left.beam, &M = c.S->beam;
    const double o_f = T.t_pack_o, o_2 = T.t_pack_i, o_b = B.t_pack_o, o_b2 = B.t_pack_i;
    const double t_o = T.kind ? T.outer.t : 0.0, t_i = T.kind && T.inner_plates ? T.inner.t : 0.0;
    const double t_ob = B.kind ? B.outer.t : 0.0, t_ib = B.kind && B.inner_plates ? B.inner.t : 0.0;
    const int x_r = c.x_r, y_r = c.y_r;
    ScreenPic_Keep_Colour keep;

    // the web plate centred on its level, its bolts from both ends
    if (W.kind) {
        const int y_m = y_r + c.px(g.web_plates_offset) +
                        (t_o > 0.001 ? c.px(t_o) + c.px(pos(o_f)) : c.px(g.top_edge_offset));
        const int half_l = c.px(W.outer.l / 2), half_h = c.px(W.outer.b / 2);
        plate_rect(x_r - half_l, y_m - half_h, x_r + half_l, y_m + half_h);
        web_bolts(c, W.right, x_r + half_l, -1, y_m - half_h);
        web_bolts(c, W.left, x_r - half_l, 1, y_m - half_h);
    }

    // the top flange's plates: the outer plate on the splice's top, the inner plates under the left
    // member's flange
    const int half_t = c.px(T.outer.l / 2);
    if (t_o > 0.001) {
        plate_rect(x_r - half_t, y_r, x_r + half_t, y_r + c.px(t_o));
        if (t_i > 0.001) {
            const int y_in = y_r + c.px(t_o) + c.px(pos(o_f)) + c.px(L.t_o) + c.px(pos(o_2));
            plate_rect(x_r - half_t, y_in, x_r + half_t, y_in + c.px(t_i));
        }
    }
    // a splice with a filler fills the gap at a flange that has no outer plate, over both members'
    // flanges
    const bool filler = g.splice_filler && g.splice_gap > 0.1;
    const int half_g = c.px(g.splice_gap / 2);
    if (t_o <= 0.001 && filler)
        plate_rect(x_r - half_g, y_r, x_r + half_g, y_r + c.px(std::max(g.top_edge_offset + L.t_o, M.t_o)));

    // the bottom flange's plates below the left member's bottom edge
    const int y_b = y_r + c.px(L.h) + (t_o > 0.1 ? c.px(t_o) + c.px(pos(o_f)) : c.px(g.top_edge_offset));
    const int half_b = c.px(B.outer.l / 2);
    if (t_ob > 0.001) {
        const int y_o = y_b + c.px(pos(o_b));
        plate_rect(x_r - half_b, y_o, x_r + half_b, y_o + c.px(t_ob));
        if (t_ib > 0.001) {
            const int y_u = y_b - c.px(L.t_u) - c.px(pos(o_b2));
            plate_rect(x_r - half_b, y_u - c.px(t_ib), x_r + half_b, y_u);
        }
    } else if (filler) {
        const int y_0 = y_r + (t_o > 0.001 ? c.px(t_o) : 0);
        const int y_low = y_0 + c.px(std::max(M.h + neg(o_f), L.h + pos(o_f)));
        const int y_high = y_0 + c.px(std::min(M.h - M.t_u + neg(o_f), L.h + pos(o_f) - L.t_u));
        plate_rect(x_r - half_g, y_low, x_r + half_g, y_high);
    }

    // the flange bolts: group 2 through the left member's flange, group 1 through the side's own
    if (t_o > 0.001) {
        const int y_2 = y_r + c.px(t_o) + c.px(pos(o_f)) + c.px(L.t_o) + c.px(pos(o_2)) + c.px(t_i);
        const int y_1 = y_r + c.px(t_o) + c.px(neg(o_f)) + c.px(M.t_o) + c.px(neg(o_2)) + c.px(t_i);
        flange_bolts(c, T.right, x_r + half_t, -1, y_r, y_2);
        flange_bolts(c, T.left, x_r - half_t, 1, y_r, y_1);
    }
    if (t_ob > 0.001) {
        const int y_end = y_b + c.px(pos(o_b)) + c.px(t_ob);
        const int y_2 = y_b - c.px(L.t_u) - c.px(pos(o_b2)) - c.px(t_ib);
        const int y_1 = y_b + c.px(pos(o_b)) + c.px(std::min(o_b, 0.0)) + c.px(std::min(o_b2, 0.0)) - c.px(M.t_u) -
                        c.px(t_ib);
        flange_bolts(c, B.right, x_r + half_b, -1, y_2, y_end);
        flange_bolts(c, B.left, x_r - half_b, 1, y_1, y_end);
    }
}
