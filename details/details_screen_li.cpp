// The screen drawing of the load introduction: scale and reference lines, the transverse stiffener
// with its corner cuts and welds, the girder section, the longitudinal stiffeners of the web (and
// of the flanges of a box girder) with their welds and chains, the load element (a load-carrying member, a welded-on plate, a support under the
// lower flange or a crane rail with its fixing), the single load's or the crane wheels' arrows and
// the fatigue notch points with their numbers.
#include "details_screen_li.h"
#include "details_fatigue_record.h"

#include "details_crane.h"
#include "details_record.h"
#include "details_webroot.h"
#include "fastener.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "num_round.h"
#include "profile_record.h"
#include "screen_pic.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

double Screen_Scale = 0.0;  // pixels per mm of the last drawing that had an extent

int px(double mm, double k) { return Gfx_Round_Pixel(mm * k); }

bool is_i_girder(const Profile_Record &g) { return Profile_Type_Matches(PROFILE_I, g.type) != 0; }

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
    case PROFILE_FLAT: *W = g.t_w, *H = g.h; return true;
    case PROFILE_ROUND: case PROFILE_TUBE: *W = g.h, *H = g.h; return true;
    case PROFILE_ANGLE: case PROFILE_RECTANGLE: *W = g.h, *H = g.b_o; return true;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: *W = std::max(g.b_o, g.b_u), *H = g.h; return true;
    case PROFILE_C: case PROFILE_T: case PROFILE_U: case PROFILE_HALF_I: *W = g.b_o, *H = g.h; return true;
    case PROFILE_BOX:
        *W = std::max(2 * g.overhang_bottom + g.b_u, 2 * g.overhang_top + g.b_o), *H = g.h;
        return true;
    case PROFILE_TRAPEZOID: *W = g.b_u, *H = g.h; return true;
    default: return false;
    }
}

// ---- the transverse stiffener at the load introduction (on the right web face, then mirrored) ----

// One end of the stiffener: where it meets a flange (or ends short of it), the corner cut at the
// web, and the five outline points from the web face round the cut to the end face.
struct Rib_End {
    bool on_flange = false;  // the end meets a flange (and gets its weld band)
    int y = 0;               // the end face
    int cut = 0;             // extent of the corner cut from the web face and from the flange (pixels)
    int xs[5] = {}, ys[5] = {};
};

// The end of the rib at the flange face y_f (dir +1: flange above the rib, -1: below): a cope of
// radius c about the corner, a chamfer of the weld's leg on a welded girder, or the root radius
// of a rolled one; a free end (no flange) is cut straight.
Rib_End rib_end(int x_w, int x_o, int y_f, int dir, bool free_end, double cope, double weld, double root, bool rolled,
                double k) {
    Rib_End e;
    e.y = y_f;
    e.on_flange = !free_end;
    int ax[3], ay[3];
    auto set = [&](int x0, int y0, const int *mx, const int *my, int x4, int y4) {
        e.xs[0] = x0, e.ys[0] = y0;
        for (int i = 0; i < 3; ++i) e.xs[i + 1] = mx[i], e.ys[i + 1] = my[i];
        e.xs[4] = x4, e.ys[4] = y4;
    };
    if (free_end) {
        for (int i = 0; i < 3; ++i) ax[i] = x_w + (x_o - x_w) * (i + 1) / 4, ay[i] = y_f;
        set(x_w, y_f, ax, ay, x_o, y_f);
        return e;
    }
    if (cope > 0.1) {
        // a quarter circle about the corner between web face and flange
        e.cut = px(cope, k);
        ScreenPic_Arc_Points(x_w, y_f, e.cut, -dir * e.cut, ax, ay, 0, 3, 1);
    } else if (!rolled) {
        e.cut = px(std::sqrt(2.0) * weld, k);
        for (int i = 0; i < 3; ++i) ax[i] = x_w + e.cut * (i + 1) / 4, ay[i] = y_f + dir * (e.cut - e.cut * (i + 1) / 4);
    } else {
        // the root radius: a quarter circle about the centre of the fillet
        e.cut = px(root, k);
        ScreenPic_Arc_Points(x_w + e.cut, y_f + dir * e.cut, -e.cut, dir * e.cut, ax, ay, 0, 3, -1);
    }
    set(x_w, y_f + dir * e.cut, ax, ay, x_w + e.cut, y_f);
    return e;
}

// The mirror image about the girder axis when left is set.
int side_x(int x, int x_a, bool left) { return left ? 2 * x_a - x : x; }

void draw_rib_face(const Rib_End &top, const Rib_End &bottom, int x_w, int x_o, int leg, int x_a, bool left,
                   double weld_flange, double weld_web, double k) {
    // the outline: round the top cut to the outer edge, down it, round the bottom cut to the web
    int xs[12], ys[12], n = 0;
    for (int i = 0; i < 5; ++i) xs[n] = top.xs[i], ys[n++] = top.ys[i];
    xs[n] = x_o, ys[n++] = top.y;
    xs[n] = x_o, ys[n++] = bottom.y;
    for (int i = 4; i >= 0; --i) xs[n] = bottom.xs[i], ys[n++] = bottom.ys[i];
    for (int &x : xs) x = side_x(x, x_a, left);
    pxFgc(Screen_Colours.sage_light);
    pxFill(12, xs, ys);
    pxFgc(Screen_Colours.black);
    for (int i = 0; i < 12; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % 12], ys[(i + 1) % 12], 1);
    if (leg > 0) pxTkLn(side_x(x_o - leg, x_a, left), top.y, side_x(x_o - leg, x_a, left), bottom.y, 1);
    // the welds: bands along the flanges from the cut to the outer edge, and along the web face
    if (weld_flange > 0.1) {
        const int depth = px(std::sqrt(2.0) * weld_flange, k);
        for (const Rib_End *e : {&top, &bottom}) {
            if (!e->on_flange) continue;
            const int y2 = e == &top ? e->y + depth : e->y - depth;
            const int a = side_x(x_w + e->cut + 2, x_a, left), b = side_x(x_o - leg - 2, x_a, left);
            ScreenPic_Filled_Rect(std::min(a, b), std::min(e->y, y2), std::max(a, b), std::max(e->y, y2),
                                  Screen_Colours.blue_grey, 1, Screen_Colours.grey);
        }
    }
    if (weld_web > 0.1) {
        const int width = px(std::sqrt(2.0) * weld_web, k);
        const int y1 = top.on_flange ? top.y + top.cut + 2 : top.y + 2;
        const int y2 = bottom.on_flange ? bottom.y - bottom.cut - 2 : bottom.y - 2;
        const int a = side_x(x_w, x_a, left), b = side_x(x_w + width, x_a, left);
        ScreenPic_Filled_Rect(std::min(a, b), y1, std::max(a, b), y2, Screen_Colours.blue_grey, 1, Screen_Colours.grey);
    }
}

// The transverse stiffener on both web faces: its outline with the corner cuts at the flanges, the
// second leg of an angle or channel section, and the bands of its flange and web welds. A rib
// that does not run over the full height hangs from the loaded flange by its length.
void draw_transverse_stiffener(const Details_Record &r, const Details_Screen_Layout &l) {
    const Profile_Record &g = r.girder, &q = r.transverse_profile;
    const double w_q = (q.type == PROFILE_C || q.type == PROFILE_U) ? q.b_o : q.h;
    const int x_w = l.x_a + px(g.t_w / 2, l.k), x_o = x_w + px(w_q, l.k);
    const bool partial = r.load_introduction && !r.web_bearing.full_height_rib;
    const bool lower = r.load_settings.lower_flange == 1;
    const double l_q = q.b_o;
    const int top_flange = l.y_t + px(g.t_o, l.k), bottom_flange = l.y_b - px(g.t_u, l.k);
    const bool rolled = g.rolled != 0;
    Rib_End top = partial && lower
                      ? rib_end(x_w, x_o, bottom_flange - px(l_q, l.k), 1, true, 0, 0, 0, rolled, l.k)
                      : rib_end(x_w, x_o, top_flange, 1, false, r.c_st_q, g.a_top, g.r_top, rolled, l.k);
    Rib_End bottom = partial && !lower
                         ? rib_end(x_w, x_o, top_flange + px(l_q, l.k), -1, true, 0, 0, 0, rolled, l.k)
                         : rib_end(x_w, x_o, bottom_flange, -1, false, r.c_st_q, g.a_bottom, g.r_bottom, rolled, l.k);
    const int leg =
        (Profile_Type_Matches(PROFILE_ANGLE, q.type) || Profile_Type_Matches(PROFILE_T, q.type)) ? px(q.t_o, l.k) : 0;
    for (bool left : {false, true}) draw_rib_face(top, bottom, x_w, x_o, leg, l.x_a, left, r.a_st_qf, r.a_st_qw, l.k);
}

// ---- the longitudinal stiffeners of the web ----

// One stiffener of the web group on the face x_face (the web face; the stiffener points away from
// the web, to the right, or to the left when left is set) at the depth y: its section turned by
// its type, and the fillet welds at its two roots.
void draw_web_stiffener(const Details_Stiffener_Group &grp, int x_web, int t_half, int y, bool left, double k,
                        double slope_deg = 0.0) {
    Profile_Record p;
    Profile_Copy(&grp.profile, &p);
    const int h_st = px(p.h, k), b_st = px(p.b_o, k), t_st = px(p.t_w, k);
    int x_ref = x_web + t_half, y_ref = y;
    double angle = -90.0;
    // the reference point of the turned section on the right face: a flat bar and an angle lie
    // centred on the depth y (the bar's thickness runs downwards from its reference when turned)
    switch (p.type) {
    case PROFILE_FLAT: x_ref += h_st, y_ref = y - t_st / 2; break;
    case PROFILE_ANGLE: x_ref += h_st, y_ref = y - t_st / 2, angle = 180.0; break;
    case PROFILE_C: case PROFILE_U: x_ref += b_st, angle = 180.0; break;
    default: x_ref += h_st; break;
    }
    // the left face: the right one turned half round about the stiffener's root on the web
    if (left) x_ref = 2 * x_web - x_ref, y_ref = 2 * y - y_ref, angle += 180.0;
    // on a sloped web the stiffener stands square to it
    angle += left ? slope_deg : -slope_deg;
    Screen_Section_Request req;
    ScreenPic_Clear_Section_Request(&req);
    req.x1 = x_ref, req.y1 = y_ref;
    req.scale = k;
    req.fill_colour = Screen_Colours.grey_224;
    req.edge_width = 1;
    req.edge_colour = Screen_Colours.black;
    req.rotation = angle;
    req.section = &p;
    ScreenPic_Section(&req, 0);
    if (grp.weld_throat <= 0.1) return;
    double r = std::sqrt(2.0) * grp.weld_throat;
    if (p.type == PROFILE_TRAPEZOID) r = grp.weld_throat / std::cos((Profile_Side_Angle(&p) + kPi / 2) / 2);
    const double across = (p.type == PROFILE_C || p.type == PROFILE_U) ? p.h
                          : p.type == PROFILE_TRAPEZOID                ? p.b_u
                                                                       : p.t_w;
    const int half = px(across / 2, k), x = left ? x_web - t_half : x_web + t_half, radius = px(r, k);
    ScreenPic_Fillet(x, y - half, radius, left ? 90.0 : 0.0, 90.0, Screen_Colours.grey, 1, Screen_Colours.black);
    ScreenPic_Fillet(x, y + half, radius, left ? 180.0 : 270.0, 90.0, Screen_Colours.grey, 1, Screen_Colours.black);
}

// The stiffeners of the web group on the sides the group names, and with the chains switch their
// depths as a chain "dst0", "dst" at the right edge of the rectangle. A box girder of type 16
// carries them on its first web as named and on its second web mirrored, square to the sloped
// webs.
void draw_web_stiffeners(const Details_Screen_Sketch_Data &data, const Details_Screen_Layout &l, int x2) {
    const Details_Record &r = *data.record;
    const Profile_Record &g = r.girder;
    const Details_Stiffener_Group &grp = r.stiffener_groups[0];
    const bool box = g.type == PROFILE_BOX;
    const double alpha = box ? Profile_Side_Angle(&g) : 0.0;
    const bool sloped = std::fabs(alpha) > 0.001;
    const double t = sloped ? g.t_w / std::cos(alpha) : g.t_w;
    const int t_half = px(t / 2, l.k);
    const double slope_deg = sloped ? alpha * kDegPerRad : 0.0;
    const int n = std::clamp(grp.count, 0, 100);
    const int web_top = l.y_t + px(g.t_o, l.k);
    for (int j = 0; j < n; ++j) {
        const int y = l.y_t + px(grp.first_distance, l.k) + px(j * grp.spacing, l.k);
        // the web's centre at the stiffener's depth (the first web of a box leans out by the slope)
        const int shift = sloped ? Gfx_Round_Pixel((y - web_top) * std::tan(alpha)) : 0;
        const int x_web = box ? l.x_a - (px(g.b_o / 2, l.k) - t_half) - shift : l.x_a;
        const bool right = grp.side == 0 || grp.side == 2, left = grp.side == 1 || grp.side == 2;
        if (right) draw_web_stiffener(grp, x_web, t_half, y, false, l.k, slope_deg);
        if (left) draw_web_stiffener(grp, x_web, t_half, y, true, l.k, slope_deg);
        if (!box) continue;
        const int x_second = 2 * l.x_a - x_web;
        if (right) draw_web_stiffener(grp, x_second, t_half, y, true, l.k, -slope_deg);
        if (left) draw_web_stiffener(grp, x_second, t_half, y, false, l.k, -slope_deg);
    }
    if (!data.stiffener_chains || n == 0) return;
    pxFgc(Screen_Colours.black);
    int last = l.y_t;
    pxTkLn(x2 - 25, last, x2 - 5, last, 1);
    for (int j = 0; j < n; ++j) {
        const int y = j == 0 ? l.y_t + px(grp.first_distance, l.k) : last + px(grp.spacing, l.k);
        pxFgc(Screen_Colours.black);
        pxTkLn(x2 - 25, y, x2 - 5, y, 1);
        Gfx_Screen_Dimension(x2 - 15, last, x2 - 15, y, j == 0 ? "dst0" : "dst", 1);
        last = y;
    }
}

// The stiffeners of a flange group of a box girder (group 1 the upper flange, 2 the lower) on the
// flange's inner face, from the flange's right edge leftwards, with their root welds and, with
// the chains switch, their distances as a chain "dst0", "dst" above or below the girder.
void draw_flange_stiffeners(const Details_Screen_Sketch_Data &data, const Details_Screen_Layout &l, int group) {
    const Details_Record &r = *data.record;
    const Profile_Record &g = r.girder;
    const Details_Stiffener_Group &grp = r.stiffener_groups[group];
    const bool upper = group == 1;
    const int n = std::clamp(grp.count, 0, 100);
    const double k = l.k;
    const int face = upper ? l.y_t + px(g.t_o, k) : l.y_b - px(g.t_u, k);
    const int x_r = l.x_a + px((upper ? g.b_o : g.b_u) / 2, k);
    Profile_Record p;
    Profile_Copy(&grp.profile, &p);
    const bool open_type = p.type == PROFILE_C || p.type == PROFILE_U || p.type == PROFILE_ANGLE;
    const int reach = px((p.type == PROFILE_C || p.type == PROFILE_U) ? p.b_o : p.h, k), t_st = px(p.t_w, k);
    const int dir = upper ? 1 : -1;  // from the inner face into the box
    int x = x_r;
    for (int j = 0; j < n; ++j) {
        x -= px(j == 0 ? grp.first_distance : grp.spacing, k);
        int x_ref = x;
        if (p.type == PROFILE_FLAT) x_ref += upper ? t_st / 2 : -t_st / 2;
        if (p.type == PROFILE_ANGLE) x_ref += upper ? -t_st / 2 : t_st / 2;
        Screen_Section_Request req;
        ScreenPic_Clear_Section_Request(&req);
        req.x1 = x_ref, req.y1 = face + dir * reach;
        req.scale = k;
        req.fill_colour = Screen_Colours.grey_224;
        req.edge_width = 1;
        req.edge_colour = Screen_Colours.black;
        req.rotation = upper ? (open_type ? 90.0 : 180.0) : (open_type ? -90.0 : 0.0);
        req.section = &p;
        ScreenPic_Section(&req, 0);
        if (grp.weld_throat > 0.1) {
            const double across = (p.type == PROFILE_C || p.type == PROFILE_U) ? p.h
                                  : p.type == PROFILE_TRAPEZOID                ? p.b_u
                                                                               : p.t_w;
            const int half = px(across / 2, k);
            if (p.type == PROFILE_TRAPEZOID) {
                const int radius = px(grp.weld_throat / std::cos((Profile_Side_Angle(&p) + kPi / 2) / 2), k);
                ScreenPic_Fillet(x + half, face, radius, upper ? 270.0 : 0.0, 90.0, Screen_Colours.grey, 1,
                                 Screen_Colours.black);
                ScreenPic_Fillet(x - half, face, radius, upper ? 180.0 : 90.0, 90.0, Screen_Colours.grey, 1,
                                 Screen_Colours.black);
            } else {
                const int radius = px(std::sqrt(2.0) * grp.weld_throat, k);
                ScreenPic_Fillet_Quadrant(x + half, face, radius, upper ? 3 : 0, Screen_Colours.grey, 1,
                                          Screen_Colours.black);
                ScreenPic_Fillet_Quadrant(x - half, face, radius, upper ? 2 : 1, Screen_Colours.grey, 1,
                                          Screen_Colours.black);
            }
        }
    }
    if (!data.stiffener_chains || n == 0) return;
    const int y = upper ? l.y_t - 15 : l.y_b + 20, t1 = upper ? l.y_t - 25 : l.y_b + 10, t2 = upper ? l.y_t - 5 : l.y_b + 30;
    int last = x_r;
    pxFgc(Screen_Colours.black);
    pxTkLn(last, t1, last, t2, 1);
    for (int j = 0; j < n; ++j) {
        const int xj = last - px(j == 0 ? grp.first_distance : grp.spacing, k);
        pxFgc(Screen_Colours.black);
        pxTkLn(xj, t1, xj, t2, 1);
        Gfx_Screen_Dimension(xj, y, last, y, j == 0 ? "dst0" : "dst", 0);
        last = xj;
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

// ---- the crane rail on the upper flange ----

// One part of the rail: a rectangle in blue-grey with grey edges.
void rail_part(int x1, int y1, int x2, int y2) {
    ScreenPic_Filled_Rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                          Screen_Colours.blue_grey, 2, Screen_Colours.grey);
}

// A bolt through the flange, head up, from y1 down to the flange's underside y2, with the
// fastener's own drawing sizes.
void rail_bolt(const Fastener_Record &f, int x, int y1, int y2, double k) {
    const int washer_head = f.washers == 2 ? px(f.t_p, k) : 0;
    ScreenPic_Bolt_Side_View(x, y1, x, y2, px(f.d / 2, k), px(f.d_e / 2, k), px(f.t_k, k), px(f.t_m, k), washer_head,
                             px(f.t_p, k), px(f.d_p / 2, k), 1, Screen_Colours.sage_light, 1, Screen_Colours.black);
}

// The rail on the upper flange: the clamps of a floating rail, head and web of an A or F rail,
// the foot, the welds of a welded shear-resistant rail, the pad of a floating rail, and the bolts
// or clamp bolts with their edge dimension "es".
void draw_crane_rail(const Details_Screen_Sketch_Data &data, const Details_Screen_Layout &l) {
    const Details_Record &r = *data.record;
    const Details_Crane_Record &c = r.crane_runway;
    const double k = l.k;
    const int y_t = l.y_t, D = px(l.d, k), E_b = px(c.bolt_distance, k), half_foot = px(c.b_r / 2, k);
    const bool floating = c.fixing == 2, shear_resistant = c.fixing == 1;
    if (floating) {
        const int e = std::min(E_b, D);
        for (bool left : {false, true}) {
            const int x_f = l.x_a + half_foot;
            int xs[8] = {x_f, x_f, x_f - D, x_f - D, x_f + e / 2, x_f + e / 2, x_f + 3 * E_b / 2, x_f + 3 * E_b / 2};
            int ys[8] = {y_t, y_t - D, y_t - D, y_t - 3 * D / 2, y_t - 3 * D / 2, y_t - D / 2, y_t - D / 2, y_t};
            for (int &x : xs) x = side_x(x, l.x_a, left);
            pxFgc(Screen_Colours.grey_233);
            pxFill(8, xs, ys);
            pxFgc(Screen_Colours.grey);
            for (int i = 0; i < 8; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % 8], ys[(i + 1) % 8], 1);
        }
    }
    if (c.rail_type == 1 || c.rail_type == 2) {
        const double h_k = c.rail_type == 2 ? 41.0 : std::min(0.4 * c.b_k, c.h_r);
        const int head_top = y_t - px(c.h_r, k), head_bottom = head_top + px(h_k, k);
        rail_part(l.x_a - px(c.b_k / 2, k), head_top, l.x_a + px(c.b_k / 2, k), head_bottom);
        rail_part(l.x_a - px(c.b_k / 4, k), head_bottom, l.x_a + px(c.b_k / 4, k), y_t - D);
    }
    rail_part(l.x_a - half_foot, y_t - D, l.x_a + half_foot, y_t);
    const int weld = px(std::sqrt(2.0) * c.a_w, k);
    if (shear_resistant && c.connection_kind >= 1 && weld > 0) {
        ScreenPic_Fillet_Quadrant(l.x_a + half_foot, y_t, weld, 0, Screen_Colours.grey, 1, Screen_Colours.black);
        ScreenPic_Fillet_Quadrant(l.x_a - half_foot, y_t, weld, 1, Screen_Colours.grey, 1, Screen_Colours.black);
    }
    if (floating && c.rail_pad)
        ScreenPic_Filled_Rect(l.x_a - half_foot, y_t - px(0.2 * l.d, k), l.x_a + half_foot, y_t, Screen_Colours.grey, 1,
                              Screen_Colours.grey);
    if (c.connection_kind != 0 || !(shear_resistant || floating)) return;
    const Fastener_Record &f = c.fasteners;
    const int y_under = y_t + px(r.girder.t_o, k);
    const int y_e = y_under + px(f.t_p, k) + 2 * px(f.t_m, k);
    for (bool left : {false, true}) {
        const int x = shear_resistant ? l.x_a + half_foot - E_b : l.x_a + half_foot + E_b;
        const int bx = side_x(x, l.x_a, left), edge = side_x(l.x_a + half_foot, l.x_a, left);
        rail_bolt(f, bx, shear_resistant ? y_t - D : y_t - D / 2, y_under, k);
        if (!data.labels) continue;
        pxFgc(Screen_Colours.black);
        pxTkLn(edge, y_e + 5, edge, y_e + 25, 1);
        pxTkLn(bx, y_e + 5, bx, y_e + 25, 1);
        Gfx_Screen_Dimension(std::min(edge, bx), y_e + 15, std::max(edge, bx), y_e + 15, "es", 0);
    }
}

// A load arrow with its head on (x, y): a shaft of the given length and width upwards when the
// arrow points down (down non-zero), else downwards; returns the y of the shaft's far end.
int load_arrow(int x, int y, int length, int width, bool down) {
    const int end = down ? y - length : y + length;
    pxTkLn(x, y, x, end, width);
    Gfx_Screen_Arrowhead(x, y, down ? kPi / 2 : -kPi / 2);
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

// A dimension "label" between the ticks at x1 and x2 above a wheel, y_d over the arrow.
void wheel_dimension(int x1, int x2, int y_d, const char *label) {
    pxFgc(Screen_Colours.black);
    pxTkLn(x1, y_d - 25, x1, y_d - 5, 1);
    pxTkLn(x2, y_d - 25, x2, y_d - 5, 1);
    Gfx_Screen_Dimension(std::min(x1, x2), y_d - 15, std::max(x1, x2), y_d - 15, label, 0);
}

// Crane wheels: on the upper flange one wheel on the rail at the eccentricity e_y with the
// horizontal load at the rail head; on the lower flange a wheel on each side at n_y from the
// flange edge; with the labels their dimensions "ey" and "ny".
void draw_crane_wheels(const Details_Screen_Sketch_Data &data, const Details_Screen_Layout &l) {
    const Details_Record &r = *data.record;
    const Details_Load_Settings &ls = r.load_settings;
    const double k = l.k;
    const int a = px(r.girder.t_w, k), A = std::max(15, a);
    const bool loaded = ls.F_z_sls > 0.001 || ls.F_z_uls > 0.001;
    if (ls.lower_flange == 0) {
        const int x = l.x_a - px(ls.e_y, k), head = l.y_t - px(l.s, k);
        pxFgc(Screen_Colours.red);
        load_arrow(x, head, 2 * A, 2, true);
        if (std::fabs(ls.H_sls) > 0.001 || std::fabs(ls.H_uls) > 0.001) {
            const int hx = l.x_a + px(r.crane_runway.b_k / 2, k), hy = l.y_t - px(r.crane_runway.h_r, k);
            pxTkLn(hx, hy, hx + 2 * A, hy, 2);
            Gfx_Screen_Arrowhead(hx, hy, 0.0);  // the shaft to the right, the head on the rail
        }
        if (data.labels && std::fabs(ls.e_y) > 0.1) {
            const int y_d = head - Gfx_Round_Pixel(a * k);
            wheel_dimension(l.x_a, x, y_d, "");
            pxFgc(Screen_Colours.black);
            pxText(ls.e_y > 0.1 ? l.x_a + 4 : l.x_a - 18, y_d - 12, "ey", 2);
            pxSLn(3);
            pxTkLn(l.x_a, y_d - 5, l.x_a, l.y_t + px(r.girder.t_o, k), 1);
            pxSLn(0);
        }
    } else {
        const int y_f = l.y_b - px(r.girder.t_u, k), head = y_f - px(l.s, k);
        for (int sense : {1, -1}) {
            const int x = l.x_a + sense * (px(r.girder.b_u / 2, k) - px(ls.n_y, k));
            pxFgc(loaded ? Screen_Colours.red : Screen_Colours.blue);
            load_arrow(x, head, 2 * A, 2, true);
            if (!data.labels) continue;
            const int a2 = std::min(a, Gfx_Round_Pixel(ls.n_y));
            wheel_dimension(l.x_a + sense * px(r.girder.b_u / 2, k), x, head - Gfx_Round_Pixel(a2 * k), "ny");
        }
    }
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
        if (row.kind < DETAILS_NOTCH_GIRDER || (!row.active && f.auto_select)) continue;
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

    if (d->transverse_stiffener && r.transverse_stiffeners && is_i_girder(r.girder)) draw_transverse_stiffener(r, l);

    Screen_Section_Request req;
    ScreenPic_Clear_Section_Request(&req);
    req.x1 = r.girder.type == PROFILE_FLAT ? l.x_a - px(r.girder.t_w / 2, l.k) : l.x_a;
    req.y1 = l.y_t;
    req.scale = l.k;
    req.fill_colour = Screen_Colours.lavender;
    req.edge_width = 1;
    req.edge_colour = Screen_Colours.black;
    req.section = &r.girder;
    ScreenPic_Section(&req, 0);

    if (r.long_stiffeners) {
        if (r.stiffener_groups[0].count > 0) draw_web_stiffeners(*d, l, x2);
        if (r.girder.type == PROFILE_BOX)
            for (int group : {1, 2})
                if (r.stiffener_groups[group].count > 0) draw_flange_stiffeners(*d, l, group);
    }

    if (d->load_element && !r.crane && r.load_introduction) {
        if (r.load_settings.lower_flange == 1 && r.web_bearing.introduction_kind == 2) draw_support(r, l);
        else if (r.load_settings.lower_flange == 0) draw_upper_load_element(r, l, x1, x2);
    }
    if (d->load_element && r.crane && r.load_settings.lower_flange == 0) draw_crane_rail(*d, l);
    const Details_Load_Settings &ls = r.load_settings;
    if (d->loads && (std::fabs(ls.F_z_sls) > 0.001 || std::fabs(ls.F_z_uls) > 0.001)) {
        if (r.crane) draw_crane_wheels(*d, l);
        else draw_single_load(*d, l);
    }
    if (d->fatigue_points && is_i_girder(r.girder)) draw_fatigue_points(*d, l);
}
