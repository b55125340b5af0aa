// A side joined by flange cleats in the connection sketch's elevation: the two angles at the
// member's flanges drawn as sections, a packing plate at the column, the bolt through the column
// flange and the bolts through the member's flanges.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "profile_record.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"

#include <algorithm>

namespace {

constexpr int kMaxBolts = 50;

void cleat(const Sketch_Conn_Side &c, int y, bool flip) {
    Profile_Record angle;
    Profile_Copy(&c.S->cleat_section, &angle);
    Screen_Section_Request r;
    ScreenPic_Clear_Section_Request(&r);
    r.x1 = c.x_r, r.y1 = y;
    r.scale = c.s;
    r.fill_colour = Screen_Colours.blue_grey;
    r.edge_width = 1;
    r.edge_colour = Screen_Colours.black;
    r.section = &angle;
    r.mirror = c.sigma < 0;
    r.flip = flip;
    ScreenPic_Section(&r, 0);
}

// The column row of a cleat at the level y: the packing from the column flange's inner face (of
// thickness t_flange) and the bolt from beyond the packing to the cleat's leg.
void column_bolt(const Sketch_Conn_Side &c, int y, double t_flange) {
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const int x_p1 = c.x_r - d * c.px(t_flange), x_p2 = x_p1 - d * c.px(c.t_pack);
    if (c.t_pack > 0.1) {
        const int half = c.px(0.5 * S.packing_plate.l);
        ScreenPic_Filled_Rect(x_p1, y - half, x_p2, y + half, Screen_Colours.grey_224, 1, Screen_Colours.grey);
    }
    const int x_leg = c.x_r + d * c.px(S.cleat_section.t_o);
    const Sketch_Conn_Bolt_Px b = Sketch_Conn_Bolt_Sizes(c, S.bolts);
    if (d < 0)
        ScreenPic_Bolt_Side_View(x_p2, y, x_leg, y, b.shank, b.head_half, b.head, b.nut, b.washer_head, b.washer_nut,
                                 b.washer_r, 2, Screen_Colours.sage_light, 1, Screen_Colours.black);
    else
        ScreenPic_Bolt_Side_View(x_leg, y, x_p2, y, b.shank, b.head_half, b.head, b.nut, b.washer_head, b.washer_nut,
                                 b.washer_r, 0, Screen_Colours.sage_light, 1, Screen_Colours.black);
}

// The bolts through a cleat's leg and the member's flange, head up, from y1 down to y2.
void flange_bolts(const Sketch_Conn_Side &c, int y1, int y2) {
    const Anschluss_Side &S = *c.S;
    const Sketch_Conn_Bolt_Px b = Sketch_Conn_Bolt_Sizes(c, S.cleat_bolts);
    const int n = std::min(S.cleat_rows, kMaxBolts);
    for (int i = 0; i < n; ++i) {
        const int x = c.x_r + c.sigma * (c.px(S.cleat_section.h) - c.px(S.cleat_edge) - i * c.px(S.cleat_pitch));
        ScreenPic_Bolt_Side_View(x, y1, x, y2, b.shank, b.head_half, b.head, b.nut, b.washer_head, b.washer_nut,
                                 b.washer_r, 1, Screen_Colours.sage_light, 1, Screen_Colours.black);
    }
}

} // namespace

void Sketch_Conn_Cleats(const Sketch_Conn_Side &c) {
    if (c.type != ANSCHLUSS_CLEATS) return;
    const Anschluss_Side &S = *c.S;
    const Profile_Record &L = S.cleat_section;
    const double t_fc = c.t_cfo, t_fc2 = c.t_cfu;
    const int y_b = c.y_r + c.px(c.h_face);
    ScreenPic_Keep_Colour keep;
    cleat(c, c.y_r, false);
    column_bolt(c, c.y_r + c.px(S.edge_top) - c.px(L.b_o), t_fc2);
    flange_bolts(c, c.y_r - c.px(L.t_w), c.y_r + c.px(c.t_fo));
    cleat(c, y_b, true);
    column_bolt(c, y_b + c.px(L.b_o) - c.px(S.edge_top), c.sigma > 0 ? t_fc2 : t_fc);
    flange_bolts(c, y_b - c.px(c.t_fu), y_b + c.px(L.t_w));
}
