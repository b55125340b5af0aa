// The screen drawing of the load introduction: scale and reference lines, the girder section, the
// load element (a load-carrying member, a welded-on plate or a support under the lower flange),
// the single load's arrows and the fatigue notch points with their numbers.
#include "details_screen_li.h"

#include "details_record.h"
#include "details_webroot.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "num_round.h"
#include "profile_record.h"
#include "screen_pic.h"
#include "vexowin_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kHalfTurn = 3.14159265358979323846;
double Screen_Scale = 0.0;  // pixels per mm of the last drawing that had an extent

int px(double mm, double k) { return Gfx_Round_Pixel(mm * k); }

bool is_i_girder(const Profile_Record &g) { return Profile_Type_Matches(4, g.type) != 0; }

// Height s of the load element and height d of its foot (mm).
void load_element_heights(const Details_Screen_Sketch_Data &data, double *s, double *d) {
    const Details_Record &r = *data.record;
    *s = *d = 0.0;
    if (!data.load_element) return;
    const int kind = r.web_bearing.introduction_kind;
    if (r.load_settings.lower_flange == 0) {
        if (r.crane) {
            *s = r.crane_runway.h_r;
            const int rail = r.crane_runway.rail_type;
            *d = (rail == 1 || rail == 2) ? std::min(r.crane_runway.h_r, r.girder.t_o) : r.crane_runway.h_r;
        } else if (r.load_introduction) {
            if (kind == 0) *s = *d = r.web_bearing.load_carrier.h;
            else if (kind == 1) *s = *d = std::max(0.3 * r.girder.h, 4 * r.web_bearing.a_w);
        }
    } else if (r.load_settings.lower_flange == 1 && !r.crane && r.load_introduction && kind == 2) {
        *s = 0.3 * r.girder.h;
    }
}

// Extent W x H of the section in mm by girder type; false for a type without one.
bool section_extent(const Profile_Record &g, double *W, double *H) {
    switch (g.type) {
    case 1: *W = g.t_w, *H = g.h; return true;
    case 2: case 9: *W = g.h, *H = g.h; return true;
    case 3: case 8: *W = g.h, *H = g.b_o; return true;
    case 4: case 5: case 7: case 10: case 13: *W = std::max(g.b_o, g.b_u), *H = g.h; return true;
    case 6: case 11: case 12: case 15: *W = g.b_o, *H = g.h; return true;
    case 16:
        *W = std::max(2 * g.overhang_bottom + g.b_u, 2 * g.overhang_top + g.b_o), *H = g.h;
        return true;
    case 17: *W = g.b_u, *H = g.h; return true;
    default: return false;
    }
}

// A support under the lower flange: a block of the flange width and the height s.
void draw_support(const Details_Record &r, const Details_Screen_Layout &l) {
    const int half = px(r.girder.b_u / 2, l.k);
    const int bottom = l.y_b + px(l.s, l.k);
    ScreenPic_Filled_Rect(l.x_a - half, l.y_b, l.x_a + half, bottom, Screen_Colours.blue_grey, 1,
                          Screen_Colours.blue_grey);
    ScreenPic_Thick_Line(l.x_a - half, l.y_b, l.x_a + half, l.y_b, Screen_Colours.black, 1);
    ScreenPic_Thick_Line(l.x_a - half, l.y_b, l.x_a - half, bottom, Screen_Colours.black, 1);
    ScreenPic_Thick_Line(l.x_a + half, l.y_b, l.x_a + half, bottom, Screen_Colours.black, 1);
}

// The load element on the upper flange without a crane rail: the lower part of a load-carrying
// member over the whole width (kind 0) or a welded-on plate with its two fillet welds (kind 1).
void draw_upper_load_element(const Details_Record &r, const Details_Screen_Layout &l, int x1, int x2) {
    const int top = l.y_t - px(l.d, l.k);
    if (r.web_bearing.introduction_kind == 0) {
        const Profile_Record &c = r.web_bearing.load_carrier;
        ScreenPic_Filled_Rect(x1, top, x2, l.y_t, Screen_Colours.lavender, 1, Screen_Colours.lavender);
        if (c.t_u <= l.d) {
            const int face = l.y_t - px(c.t_u, l.k);
            ScreenPic_Filled_Rect(x1, face, x2, l.y_t, Screen_Colours.lavender2, 1, Screen_Colours.lavender2);
            ScreenPic_Thick_Line(x1, face, x2, face, Screen_Colours.grey, 1);
            ScreenPic_Thick_Line(x1, l.y_t, x2, l.y_t, Screen_Colours.black, 1);
        }
        if (c.h - c.t_o < l.d) {
            const int upper = l.y_t - px(c.h, l.k), lower = upper + px(c.t_o, l.k);
            ScreenPic_Filled_Rect(x1, upper, x2, lower, Screen_Colours.lavender2, 1, Screen_Colours.lavender2);
            ScreenPic_Thick_Line(x1, lower, x2, lower, Screen_Colours.grey, 1);
            ScreenPic_Thick_Line(x1, upper, x2, upper, Screen_Colours.black, 1);
        }
    } else if (r.web_bearing.introduction_kind == 1) {
        const double a_w = r.web_bearing.a_w;
        const int half = px(r.girder.b_o / 2 - 2 * a_w, l.k);
        const int left = l.x_a - half, right = l.x_a + half;
        ScreenPic_Filled_Rect(left, top, right, l.y_t, Screen_Colours.blue_grey, 1, Screen_Colours.blue_grey);
        ScreenPic_Thick_Line(left, l.y_t, right, l.y_t, Screen_Colours.black, 1);
        ScreenPic_Thick_Line(left, top, left, l.y_t, Screen_Colours.black, 1);
        ScreenPic_Thick_Line(right, top, right, l.y_t, Screen_Colours.black, 1);
        const int radius = px(std::sqrt(2.0) * a_w, l.k);
        ScreenPic_Fillet(left, l.y_t, radius, 90.0, 90.0, Screen_Colours.grey, 1, Screen_Colours.black);
        ScreenPic_Fillet(right, l.y_t, radius, 0.0, 90.0, Screen_Colours.grey, 1, Screen_Colours.black);
    }
}

// A load arrow with its head on (x, y): a shaft of the given length and width upwards when the
// arrow points down (down non-zero), else downwards; returns the y of the shaft's far end.
int load_arrow(int x, int y, int length, int width, bool down) {
    const int end = down ? y - length : y + length;
    pxTkLn(x, y, x, end, width);
    Gfx_Screen_Arrowhead(x, y, down ? kHalfTurn / 2 : -kHalfTurn / 2);
    return end;
}

// The single load on the loaded flange: the spread of the load introduction as five small
// arrows and the main arrow "Fz,Ed" on the girder axis.
void draw_single_load(const Details_Screen_Sketch_Data &data, const Details_Screen_Layout &l) {
    const Details_Record &r = *data.record;
    const Details_Load_Settings &ls = r.load_settings;
    const bool lower = ls.lower_flange == 1;
    const int face = lower ? l.y_b : l.y_t;
    const bool loaded = ls.F_z_sls > 0.001 || ls.F_z_uls > 0.001;
    int main_length = 0;
    if (r.load_introduction) {
        const double w = Details_Web_Root_Width(&r.girder, lower ? 0 : 1, nullptr, 0);
        int small_length;
        if (r.web_bearing.introduction_kind == 3) {
            small_length = 20, main_length = 40;
        } else {
            int head = px(l.s, l.k);
            if (head >= 31) head = 30;
            small_length = head, main_length = 2 * head;
        }
        pxFgc(loaded ? Nearest_RGB_Color(255, 110, 110) : Nearest_RGB_Color(110, 110, 255));
        for (int i = 0; i <= 4; ++i) load_arrow(l.x_a - px(w / 2 - i * w / 4, l.k), face, small_length, 1, !lower);
    } else {
        main_length = px(0.7 * l.s, l.k);
    }
    pxFgc(loaded ? Screen_Colours.red : Screen_Colours.blue);
    const int end = load_arrow(l.x_a, face, main_length, 2, !lower);
    const char *label = "Fz,Ed";
    pxText(l.x_a + 2, lower ? end + 6 : end, label, 5);
    pxFgc(Screen_Colours.black);
}

// The notch points of the fatigue rows with their numbers, and the axes marker.
void draw_fatigue_points(const Details_Screen_Sketch_Data &data, const Details_Screen_Layout &l) {
    const Details_Record &r = *data.record;
    if (data.fatigue_axes) {
        pxFgc(Screen_Colours.green);
        Gfx_Screen_Arrow(l.x_a, l.y_t, 20, "yf", 0.0);
        Gfx_Screen_Arrow(l.x_a, l.y_t, 20, "zf", 90.0);
    }
    const int kind_colour[6] = {Screen_Colours.blue, Screen_Colours.brown, Screen_Colours.green,
                                Screen_Colours.orange, Screen_Colours.red, Screen_Colours.black};
    static const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    const Details_Fatigue_Record &f = r.fatigue_data;
    const int rows = std::clamp(f.row_count, 0, static_cast<int>(sizeof f.rows / sizeof f.rows[0]));
    for (int i = 1; i <= rows; ++i) {
        const Details_Notch_Row &row = f.rows[i - 1];
        if (row.kind < 0 || (!row.active && f.auto_select)) continue;
        const int colour = kind_colour[std::min(row.kind, 5)];
        const int x = l.x_a - px(row.y_f, l.k), y = l.y_t + px(row.z_f, l.k);
        pxFgc(colour);
        pxMask(x - 2, y - 2, x + 2, y + 2, dot, 1);
        char number[16];
        std::snprintf(number, sizeof number, "%d", i);
        const bool right = x > l.x_a;
        const int ty = px(row.z_f, l.k) > px(r.girder.z_s, l.k) ? y + 8 : y - 2;
        Gfx_Screen_Text_Box(right ? x + 3 : x - 2, ty, number, right ? 0 : 1, colour, 1);
    }
    pxFgc(Screen_Colours.black);
}

} // namespace

Details_Screen_Layout Details_Screen_Layout_Of(const Details_Screen_Sketch_Data *data, int x1, int y1, int x2,
                                               int y2) {
    Details_Screen_Layout l{};
    const Details_Record &r = *data->record;
    load_element_heights(*data, &l.s, &l.d);
    double W = 0, H = 0;
    if (section_extent(r.girder, &W, &H)) {
        if (l.s > 0.1) H += l.s;
        if (W >= 1 && H >= 1)
            Screen_Scale = std::min(Num_Round_To_Step((x2 - x1 - 20) / W, 0.001),
                                    Num_Round_To_Step((y2 - y1 - 40) / H, 0.001));
    }
    l.k = Screen_Scale;
    l.x_a = x1 + (x2 - x1 - 20) / 2;
    l.y_t = r.load_settings.lower_flange == 0 ? y1 + 20 + px(l.s, l.k) : y1;
    l.y_b = l.y_t + px(r.girder.h, l.k);
    return l;
}

void Details_Screen_Load_Introduction(int x1, int y1, int x2, int y2, void *data) {
    const auto *d = static_cast<const Details_Screen_Sketch_Data *>(data);
    if (!d || !d->record) return;
    Details_Record &r = *d->record;
    const Details_Screen_Layout l = Details_Screen_Layout_Of(d, x1, y1, x2, y2);

    Screen_Section_Request req;
    ScreenPic_Clear_Section_Request(&req);
    req.x1 = r.girder.type == 1 ? l.x_a - px(r.girder.t_w / 2, l.k) : l.x_a;
    req.y1 = l.y_t;
    req.scale = l.k;
    req.fill_colour = Screen_Colours.lavender;
    req.edge_width = 1;
    req.edge_colour = Screen_Colours.black;
    req.section = &r.girder;
    ScreenPic_Section(&req, 0);

    if (d->load_element && !r.crane && r.load_introduction) {
        if (r.load_settings.lower_flange == 1 && r.web_bearing.introduction_kind == 2) draw_support(r, l);
        else if (r.load_settings.lower_flange == 0) draw_upper_load_element(r, l, x1, x2);
    }
    const Details_Load_Settings &ls = r.load_settings;
    if (d->loads && !r.crane && (std::fabs(ls.F_z_sls) > 0.001 || std::fabs(ls.F_z_uls) > 0.001))
        draw_single_load(*d, l);
    if (d->fatigue_points && is_i_girder(r.girder)) draw_fatigue_points(*d, l);
}
