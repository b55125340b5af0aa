// A splice's cover-plate set seen from the front on the screen (outer plate, the inner plates'
// edges behind it, the joint and the bolts of both beams in plan) and the list of the flange sets
// that the connection sketch draws below itself.
#include "sketch_connection.h"
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "lasche_set.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"

#include <algorithm>

namespace {

constexpr int kMaxBolts = 50;

int px(double s, double v) { return Sketch_Conn_Round(s * v); }

// One group's bolts in plan: columns from x along dir, in each column n_2 bolts counted from both
// plate edges (a symmetric column draws each bolt twice at one place).
void group_bolts(const Lasche_Bolt_Group &grp, double s, int x, int dir, int y_t, int y_b) {
    const Fastener_Record &f = grp.fastener;
    const int hole = px(s, f.d / 2), hex = px(s, f.d_e / 2), washer = px(s, f.d_p / 2);
    const int columns = std::clamp(grp.n_1, 0, kMaxBolts), per_column = std::clamp(grp.n_2, 0, kMaxBolts);
    for (int k = 0; k < columns; ++k) {
        int y1 = y_t + px(s, grp.e_2), y2 = y_b - px(s, grp.e_2);
        for (int j = 0; j < per_column; ++j) {
            ScreenPic_Bolt_Plan_View(x, y1, hole, hex, washer, Screen_Colours.sage_light, Screen_Colours.black);
            ScreenPic_Bolt_Plan_View(x, y2, hole, hex, washer, Screen_Colours.sage_light, Screen_Colours.black);
            y1 += px(s, grp.p_2);
            y2 -= px(s, grp.p_2);
        }
        x += dir * px(s, grp.p_1);
    }
}

} // namespace

void Sketch_Cover_Plate_Screen(int x_c, int *y, const Lasche_Set *set, double s, double gap) {
    if (!y || !set || !(s >= 0.001) || set->kind == 0) return;
    const double b = set->outer.b, L = set->outer.l;
    const int y_c = *y + px(s, b / 2);
    const int x_l = x_c - px(s, L / 2), x_r = x_c + px(s, L / 2);
    const int y_t = y_c - px(s, b / 2), y_b = y_c + px(s, b / 2);
    const Screen_Colour_Set &col = Screen_Colours;
    ScreenPic_Keep_Colour keep;
    const int xs[4] = {x_l, x_r, x_r, x_l}, ys[4] = {y_t, y_t, y_b, y_b};
    ScreenPic_Polygon(4, xs, ys, col.blue_grey, -1, col.black);
    ScreenPic_Thick_Line(x_l, y_t, x_r, y_t, col.black, 2);
    ScreenPic_Thick_Line(x_r, y_t, x_r, y_b, col.black, 2);
    ScreenPic_Thick_Line(x_r, y_b, x_l, y_b, col.black, 2);
    ScreenPic_Thick_Line(x_l, y_b, x_l, y_t, col.black, 2);
    if (set->inner_plates) {
        const int b_i = px(s, set->inner.b);
        ScreenPic_Thick_Line(x_l, y_t + b_i, x_r, y_t + b_i, col.grey, 2);
        ScreenPic_Thick_Line(x_l, y_b - b_i, x_r, y_b - b_i, col.grey, 2);
    }
    // the joint between the beam ends: one dashed line, two when there is a gap
    pxSLn(4);
    ScreenPic_Thick_Line(x_c - px(s, gap / 2), y_t, x_c - px(s, gap / 2), y_b, col.grey, 1);
    if (gap > 0.1) ScreenPic_Thick_Line(x_c + px(s, gap / 2), y_t, x_c + px(s, gap / 2), y_b, col.grey, 1);
    pxSLn(0);
    group_bolts(set->left, s, x_l + px(s, set->left.e_1), 1, y_t, y_b);
    group_bolts(set->right, s, x_r - px(s, set->right.e_1), -1, y_t, y_b);
    *y = y_c + px(s, b / 2);
}

int Sketch_Conn_Flange_Set_List(const Sketch_Conn_Side &c, int x_j, int y1) {
    const Anschluss_Geometry &g = *c.g;
    const Lasche_Set &top = g.plates_top, &bottom = g.plates_bottom;
    const int x_m = c.x0 + 10;
    const int black = Screen_Colours.black;
    int y = y1 + 10;
    if (!top.kind && !bottom.kind) return y1;
    bool bottom_left = bottom.kind != 0;
    if (top.kind) {
        Gfx_Screen_Text_Box(x_m, y1 + 20, "Obergurtlasche", 0, black, 1);
        if (bottom.kind && Lasche_Equal_Set(&top, &bottom)) {
            Gfx_Screen_Text_Box(c.x0 + 90, y1 + 20, "= Untergurtlasche", 0, black, 1);
            bottom_left = false;
        }
        y = y1 + 30;
        Sketch_Cover_Plate_Screen(x_j, &y, &top, c.s, g.splice_gap);
        y += 10;
    }
    if (bottom_left) {
        Gfx_Screen_Text_Box(x_m, y + 10, "Untergurtlasche", 0, black, 1);
        y += 20;
        Sketch_Cover_Plate_Screen(x_j, &y, &bottom, c.s, g.splice_gap);
        y += 10;
    }
    return y;
}
