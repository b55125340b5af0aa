// The face view of a side beside the connection sketch's elevation, seen along the member axis:
// the column face, the end plate with its bolts in plan, flange cleats, the separation layer, the
// welds at the joint, the member's section with its haunch, and the width dimensions of the view.
#include "sketch_connection.h"
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

const Profile_Record &face_section(const Sketch_Conn_Side &c) {
    return c.S->face_section.h > 0.001 ? c.S->face_section : c.S->beam;
}

bool frame_sub(const Sketch_Conn_Side &c, int sub) {
    return (c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == sub;
}

// The width of the view: the member's and the column's flanges and the plates at the joint.
double view_width(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const Anschluss_Geometry &g = *c.g;
    const Profile_Record &f = face_section(c);
    double W = std::max(f.b_o, f.b_u);
    if (c.column) W = std::max({W, g.column.section.b_o, g.column.section.b_u});
    if (c.type == ANSCHLUSS_END_PLATE) W = std::max(W, S.end_plate.b);
    if (c.type == ANSCHLUSS_CLEATS) W = std::max(W, S.cleat_length);
    if (c.type == ANSCHLUSS_COVER_PLATES)
        for (const Lasche_Set *set : {&g.plates_top, &g.plates_web, &g.plates_bottom})
            if (set->kind) W = std::max({W, set->outer.b, set->inner_plates ? set->inner.b : 0.0});
    if (c.kind == ANSCHLUSS_KIND_SPLICE && c.type == ANSCHLUSS_WELDED && c.layer > 0.1)
        W = std::max(W, g.intermediate_plate.b);
    return W;
}

// A rectangle filled in a colour with black edges of width 1.
void plate_rect(int x1, int y1, int x2, int y2, int fill) {
    ScreenPic_Filled_Rect(x1, y1, x2, y2, fill, 1, Screen_Colours.black);
}

void column_face(const Sketch_Conn_Side &c, int X_c) {
    if (!c.column || (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3)) return;
    const Profile_Record &col = c.g->column.section;
    const int half = c.px(std::max(col.b_o, col.b_u) / 2);
    int y_t = c.y0 + 10;
    const bool corner = frame_sub(c, 2);
    if (corner) {
        y_t = c.y_r + c.px(c.h_face) + c.px(c.t_p / c.ca);
    } else if (c.e1 > 0.001) {
        y_t = c.y_r - c.px(c.e1);
        if (c.type == ANSCHLUSS_END_PLATE) {
            y_t += c.px(c.e_o);
            if (c.h_po > 0.1) y_t -= c.px(c.h_po);
        } else if (c.type == ANSCHLUSS_CLEATS) {
            y_t += c.px(c.e_o) - c.px(c.S->cleat_section.b_o);
        }
    }
    const int y_b = c.y1 - 10, x1 = X_c - half, x2 = X_c + half;
    ScreenPic_Keep_Colour keep;
    pxFgc(Screen_Colours.lavender);
    pxRect(x1, y_t, x2, y_b);
    pxFgc(Screen_Colours.black);
    pxTkLn(x1, y_t, x1, y_b, 1);
    pxTkLn(x2, y_t, x2, y_b, 1);
    if (c.e1 > 0.1 || corner) pxTkLn(x1, y_t, x2, y_t, 1);
}

// A bolt seen along its axis, with the fastener's sizes.
void bolt_plan(const Sketch_Conn_Side &c, const Fastener_Record &f, int x, int y) {
    ScreenPic_Bolt_Plan_View(x, y, c.px(f.d / 2), c.px(f.d_e / 2), c.px(f.d_p / 2), Screen_Colours.sage_light,
                             Screen_Colours.black);
}

bool four_in_row(const Anschluss_Side &S, int i) {
    const int n = S.row_bolts[i] > 0 ? S.row_bolts[i] : S.bolts_per_row;
    return n >= 4;
}

void end_plate(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    const double b_p = S.end_plate.b;
    const int x_l = X_c - c.px(b_p / 2), y_t = c.y_r - c.px(c.h_po);
    plate_rect(x_l, y_t, x_l + c.px(b_p), y_t + c.px(c.l_p), Screen_Colours.blue_grey);
    double g = b_p - 2 * S.edge_side;
    if (S.bolts_per_row == 4) g -= 2 * S.inner_bolt_spacing;
    const int inner = c.px(g / 2), w2 = c.px(S.inner_bolt_spacing);
    int y = y_t + c.px(c.e_o);
    const int n = Anschluss_Side_Rows(&S);
    for (int i = 0; i < n; ++i) {
        const bool four = four_in_row(S, i), set = S.row_position[i] != 0;
        for (int side : {-1, 1}) {
            if (four || set) bolt_plan(c, S.bolts, X_c + side * inner, y);
            if (four || !set) bolt_plan(c, S.bolts, X_c + side * (inner + w2), y);
        }
        if (i + 1 < n) y += c.px(S.pitch[i]);
    }
}

// The two flange cleats with the bolts of their column legs end-on and of their member legs in side
// view.
void cleats(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    const Profile_Record &k = S.cleat_section;
    const double l_c = S.cleat_length;
    const int x1 = X_c - c.px(l_c / 2), x2 = x1 + c.px(l_c);
    const int b_k = c.px(k.b_o), t_wk = c.px(k.t_w), y_u = c.y_r + c.px(c.h_face);
    const int fill = Screen_Colours.blue_grey;
    plate_rect(x1, c.y_r - b_k, x2, c.y_r, fill);
    plate_rect(x1, c.y_r - t_wk, x2, c.y_r, fill);
    plate_rect(x1, y_u, x2, y_u + b_k, fill);
    plate_rect(x1, y_u, x2, y_u + t_wk, fill);
    const int gc = c.px((l_c - 2 * S.edge_side) / 2);
    const Fastener_Record &f = S.bolts, &f2 = S.cleat_bolts;
    for (int side : {-1, 1}) {
        const int x = X_c + side * gc;
        bolt_plan(c, f, x, c.y_r - b_k + c.px(c.e_o));
        bolt_plan(c, f, x, y_u + b_k - c.px(c.e_o));
        if (S.cleat_rows < 1) continue;
        const int washer_head = f2.washers == 2 ? c.px(f2.t_p) : 0;
        ScreenPic_Bolt_Side_View(x, c.y_r - t_wk, x, c.y_r + c.px(c.t_fo_f), c.px(f2.d / 2), c.px(f2.d_e / 2),
                                 c.px(f2.t_k), c.px(f2.t_m), washer_head, c.px(f2.t_p), c.px(f2.d_p / 2), 1,
                                 Screen_Colours.sage_light, 1, Screen_Colours.black);
        ScreenPic_Bolt_Side_View(x, y_u - c.px(c.t_fu_f), x, y_u + t_wk, c.px(f2.d / 2), c.px(f2.d_e / 2),
                                 c.px(f2.t_k), c.px(f2.t_m), washer_head, c.px(f2.t_p), c.px(f2.d_p / 2), 1,
                                 Screen_Colours.sage_light, 1, Screen_Colours.black);
    }
}

// The separation layer's outline, dotted.
void layer_outline(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    if (S.layer_type < 1 || !(c.layer > 0.1)) return;
    const int x1 = X_c - c.px(S.layer_plate.b / 2), x2 = x1 + c.px(S.layer_plate.b);
    const int y1 = c.y_r - c.px(c.h_po) + c.px(S.layer_edge_distance), y2 = y1 + c.px(S.layer_plate.l);
    ScreenPic_Keep_Colour keep;
    pxFgc(Screen_Colours.grey);
    pxSLn(4);
    pxTkLn(x1, y1, x2, y1, 1);
    pxTkLn(x2, y1, x2, y2, 1);
    pxTkLn(x2, y2, x1, y2, 1);
    pxTkLn(x1, y2, x1, y1, 1);
    pxSLn(0);
}

void weld_rect(int x1, int y1, int x2, int y2) {
    ScreenPic_Filled_Rect(x1, y1, x2, y2, Screen_Colours.blue_grey, 1, Screen_Colours.grey);
}

// The welds of a haunch at the joint: the flange weld's inner parts on the haunch flange's inner
// face on both sides of the haunch web, its outer part under the haunch, and quarter discs at the
// foot of the haunch web.
void haunch_welds(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    const bool plate = c.type == ANSCHLUSS_END_PLATE;
    const int shift = plate ? c.px(c.t_p / c.ca) : 0;
    const double a3 = c.a_3, a2 = S.weld_web.a, t_wv = S.haunch_web_thickness;
    const double r_v = S.haunch_rolled ? S.haunch_root_radius : kSqrt2 * S.haunch_weld;
    const int y_b = c.y_r + c.px(c.h_face) + c.px(c.h_v) + shift;
    if (a3 > 0.1 && a3 <= c.t_fv - 0.001) {
        const int L = S.weld_bottom.l_w >= 0.001 ? c.px(S.weld_bottom.l_w) : c.px(S.haunch_flange_width);
        const int leg = c.px(a3 / std::cos((kPi / 2 - c.alpha_v) / 2));
        const int y_v = y_b - c.px(c.t_fv / c.cav), inner = c.px(t_wv / 2 + r_v);
        if (L / 2 > inner) {
            weld_rect(X_c - L / 2, y_v - leg, X_c - inner, y_v);
            weld_rect(X_c + inner, y_v - leg, X_c + L / 2, y_v);
        }
        if (!plate || c.px(c.h_pu) >= leg) weld_rect(X_c - L / 2, y_b, X_c + L / 2, y_b + leg);
    }
    if (a2 > 0.1 && a2 <= t_wv - 0.001) {
        const int r = c.px(kSqrt2 * a2), y_h = c.y_r + c.px(c.h_face) + shift, half = c.px(t_wv / 2);
        ScreenPic_Fillet_Quadrant(X_c - half, y_h, r, 2, Screen_Colours.grey, 1, Screen_Colours.black);
        ScreenPic_Fillet_Quadrant(X_c + half, y_h, r, 3, Screen_Colours.grey, 1, Screen_Colours.black);
    }
}

// The welds of the member's flanges and web at the joint, seen end-on as rectangles.
void joint_welds(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    const Profile_Record &f = face_section(c);
    const bool plate = c.type == ANSCHLUSS_END_PLATE;
    const double al = c.alpha, r_mm = f.rolled ? f.r_top : kSqrt2 * f.a_top;
    const int tw2 = c.px(f.t_w / 2), r = c.px(r_mm);
    auto across = [&](const Weld_Record &w, double b) {
        const double width = plate ? std::min(b, S.end_plate.b) : b;
        return w.l_w >= 0.001 ? c.px(w.l_w) : c.px(width);
    };
    const int y_u = c.y_r + c.px(c.h_face);
    // top flange: outside above the flange, inside under it on both sides of the web
    const double a1 = c.a_1;
    if (a1 > 0.1 && a1 <= c.t_fo - 0.001) {
        const int L = across(S.weld_top, f.b_o);
        const int l_out = c.px(a1 / std::cos((kPi / 2 - al) / 2)), l_in = c.px(a1 / std::cos((kPi / 2 + al) / 2));
        bool outer = true;
        if (plate) outer = c.px(c.h_po) >= l_out;
        if (c.type == ANSCHLUSS_WELDED) outer = !frame_sub(c, 1) && !(c.e1 > 0.1 && c.px(c.e1) < l_out);
        if (outer) weld_rect(X_c - L / 2, c.y_r - l_out, X_c + L / 2, c.y_r);
        const int y_f = c.y_r + c.px(c.t_fo_f) + l_in;
        if (!plate || c.h_po > -c.t_fo_f) {
            if (X_c - tw2 - r > X_c - L / 2) weld_rect(X_c - L / 2, y_f - l_in, X_c - tw2 - r, y_f);
            if (X_c + L / 2 > X_c + tw2 + r) weld_rect(X_c + tw2 + r, y_f - l_in, X_c + L / 2, y_f);
        }
    }
    // the web welds over the clear web or their own length
    const double a2 = S.weld_web.a;
    if (a2 > 0.1) {
        const int w = c.px(kSqrt2 * a2);
        const int top = c.y_r + c.px(c.t_fo_f) + r, bottom = y_u - c.px(c.t_fu_f) - r;
        const int length = S.weld_web.l_w >= 0.001 ? c.px(S.weld_web.l_w) : bottom - top;
        const int mid = (top + bottom) / 2;
        weld_rect(X_c - tw2 - w, mid - length / 2, X_c - tw2, mid - length / 2 + length);
        weld_rect(X_c + tw2, mid - length / 2, X_c + tw2 + w, mid - length / 2 + length);
    }
    // bottom flange: the same mirrored about the member; a haunch drawn under the member takes its
    // welds, while a whole section at the face ends in the haunch's flange, welded as a member's
    const double a3 = c.a_3;
    const bool whole_haunch = S.haunched && c.haunch && Sketch_Conn_Whole_Face_Section(c);
    const double t_bottom = whole_haunch ? c.t_fv : c.t_fu, al_b = whole_haunch ? c.alpha_v : al;
    if (S.haunched && c.haunch && !whole_haunch) {
        haunch_welds(c, X_c);
    } else if (a3 > 0.1 && a3 <= t_bottom - 0.001) {
        const int L = across(S.weld_bottom, f.b_u);
        const int l_out = c.px(a3 / std::cos((kPi / 2 + al_b) / 2)), l_in = c.px(a3 / std::cos((kPi / 2 - al_b) / 2));
        const bool outer = !plate || c.px(c.h_pu) >= l_out;
        if (outer) weld_rect(X_c - L / 2, y_u, X_c + L / 2, y_u + l_out);
        const int y_f = y_u - c.px(c.t_fu_f) - l_in;
        if (!plate || c.h_pu > -c.t_fu_f) {
            if (X_c - tw2 - r > X_c - L / 2) weld_rect(X_c - L / 2, y_f, X_c - tw2 - r, y_f + l_in);
            if (X_c + L / 2 > X_c + tw2 + r) weld_rect(X_c + tw2 + r, y_f, X_c + L / 2, y_f + l_in);
        }
    }
}

// The request of a section in the view: at (x, y), the sketch's scale, lighter blue with black edges.
Screen_Section_Request section_request(const Sketch_Conn_Side &c, Profile_Record *p, int x, int y) {
    Screen_Section_Request r;
    ScreenPic_Clear_Section_Request(&r);
    r.x1 = r.x2 = x;
    r.y1 = r.y2 = y;
    r.scale = c.s;
    r.fill_colour = Screen_Colours.lavender2;
    r.edge_width = 1;
    r.edge_colour = Screen_Colours.black;
    r.section = p;
    return r;
}

// The member's section, deeper by 1/cos of its inclination, and the haunch's T under it (and over
// it when the haunch is on both flanges).
void member_section(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    Profile_Record p;
    Profile_Copy(&face_section(c), &p);
    // the whole section at the face is drawn as it is; the member's own along the face, with the
    // haunch under it (and over it, with both flanges haunched)
    const bool whole = Sketch_Conn_Whole_Face_Section(c);
    if (!whole && std::fabs(c.alpha) > 1e-9) p.h /= c.ca;
    const bool both = c.haunch && S.haunch_both_flanges;
    Screen_Section_Request r = section_request(c, &p, X_c, c.y_r + (both && !whole ? c.px(c.h_v) : 0));
    ScreenPic_Section(&r, 0);
    if (whole || !S.haunched || !(c.h_v > 0.1)) return;
    Profile_Record v;
    Profile_Clear(&v);
    v.type = PROFILE_T;
    v.h = c.h_v;
    v.t_w = S.haunch_web_thickness;
    v.b_o = v.b_u = S.haunch_flange_width;
    v.t_o = v.t_u = c.t_fv / c.cav;
    v.rolled = S.haunch_rolled;
    v.r_top = v.r_bottom = S.haunch_rolled ? S.haunch_root_radius : 0.0;
    v.a_top = v.a_bottom = S.haunch_rolled ? 0.0 : S.haunch_weld;
    // a root as large as the plates it joins is left out
    if (!S.haunch_rolled && (v.a_top > v.t_w - 0.001 || v.a_top > v.t_o - 0.001)) v.a_top = v.a_bottom = 0;
    if (v.t_w < 0.001 || v.b_o < 0.001) return;
    int y_top = c.y_r + c.px(c.h_face);
    if (c.type == ANSCHLUSS_END_PLATE) y_top += c.px(c.t_p / c.ca);
    if (both) y_top += c.px(c.h_v);
    // the haunch's flange lies at its bottom: the T turned about its lower edge
    r.section = &v;
    r.flip = 1;
    r.y1 = r.y2 = y_top + c.px(c.h_v);
    ScreenPic_Section(&r, 0);
    if (both) {
        Profile_Record u;
        Profile_Copy(&v, &u);
        r.section = &u;
        r.flip = 0;
        r.y1 = r.y2 = c.y_r;
        ScreenPic_Section(&r, 0);
    }
}

// A splice with cover plates shows the left member's section below the top cover plate and its
// packing (a flat bar centred on its web).
void splice_section(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Geometry &g = *c.g;
    Profile_Record p;
    Profile_Copy(&g.left.beam, &p);
    const double t_o = g.plates_top.kind ? g.plates_top.outer.t : 0.0;
    const int y = c.y_r + (t_o > 0.001 ? c.px(t_o) + c.px(std::max(g.plates_top.t_pack_o, 0.0))
                                       : c.px(g.top_edge_offset));
    Screen_Section_Request r = section_request(c, &p, X_c - (p.type == PROFILE_FLAT ? c.px(p.t_w / 2) : 0), y);
    ScreenPic_Section(&r, 0);
}

// A bolt in side view, head up, through the clamp from y1 down to y2 at x.
void bolt_side(const Sketch_Conn_Side &c, const Fastener_Record &f, int x, int y1, int y2) {
    const int washer_head = f.washers == 2 ? c.px(f.t_p) : 0;
    ScreenPic_Bolt_Side_View(x, y1, x, y2, c.px(f.d / 2), c.px(f.d_e / 2), c.px(f.t_k), c.px(f.t_m), washer_head,
                             c.px(f.t_p), c.px(f.d_p / 2), 1, Screen_Colours.sage_light, 1, Screen_Colours.black);
}

// The tension plate on the member's top flange of the frame joints of sub-kind 1, or a welded
// splice's intermediate plate.
void tension_or_intermediate_plate(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Geometry &g = *c.g;
    if (c.kind == ANSCHLUSS_KIND_SPLICE && c.type == ANSCHLUSS_WELDED && c.layer > 0.1) {
        const int half = c.px(g.intermediate_plate.b / 2), y = c.y_r - c.px(g.intermediate_overhang_top);
        plate_rect(X_c - half, y, X_c + half, y + c.px(g.intermediate_plate.l), Screen_Colours.blue_grey);
        return;
    }
    if (!frame_sub(c, 1)) return;
    const double t_z = g.strap_thickness;
    const bool switches = g.strap_present || g.head_plate_effective;
    if (t_z > 0.1 && (c.kind == ANSCHLUSS_KIND_HEAD || g.strap_present)) {
        const Profile_Record &col = g.column.section;
        const double b = c.column ? std::max(col.b_o, col.b_u) : face_section(c).b_o;
        int y = c.y_r;
        if (c.kind == ANSCHLUSS_KIND_HEAD && c.type >= ANSCHLUSS_END_PLATE && c.h_po > 0) y -= c.px(c.h_po);
        plate_rect(X_c - c.px(b / 2), y - c.px(t_z / c.ca), X_c + c.px(b / 2), y, Screen_Colours.lavender2);
    } else if (!switches && c.tp_present && c.tp.t > 0.1) {
        const int half = c.px(c.tp.b / 2);
        plate_rect(X_c - half, c.y_r, X_c + half, c.y_r + c.px(c.tp.t / c.ca), Screen_Colours.lavender2);
    }
}

// A triangular rib seen end-on under the member, and on an inclined member the column face at the
// joint and the parts of a bottom flange wider than the column's flange.
void ribs(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    const Profile_Record &f = face_section(c);
    int y_b = c.y_r + c.px(c.h_face);
    if (c.type == ANSCHLUSS_END_PLATE) y_b += c.px(c.t_p / c.ca);
    if (S.rib && S.rib_plate.t > 0.001) {
        const double l = S.rib_plate.l, b = S.rib_plate.b < 0.1 ? l : S.rib_plate.b;
        const int half = c.px(S.rib_plate.t / 2);
        ScreenPic_Filled_Rect(X_c - half, y_b, X_c + half, y_b + c.px(b), Screen_Colours.grey_224, 1,
                              Screen_Colours.black);
        // the rib's welds at its ends
        if (S.rib_weld > 0.1) {
            const int r = c.px(kSqrt2 * S.rib_weld), y_e = y_b + c.px(b);
            const int g = Screen_Colours.grey, k = Screen_Colours.black;
            ScreenPic_Fillet_Quadrant(X_c - half, y_b, r, 2, g, 1, k);
            ScreenPic_Fillet_Quadrant(X_c + half, y_b, r, 3, g, 1, k);
            ScreenPic_Fillet_Quadrant(X_c - half, y_e, r, 1, g, 1, k);
            ScreenPic_Fillet_Quadrant(X_c + half, y_e, r, 0, g, 1, k);
        }
    }
    if (!c.column || !(std::fabs(c.alpha) > 0.1 * kPi / 180)) return;
    const Profile_Record &col = c.g->column.section;
    const double b_c = std::max(col.b_o, col.b_u);
    // under an inclined member the column face shows again at the joint, over the flange's root
    // size below the member's bottom edge (and below the end plate's strip)
    const double r_mm = f.rolled ? f.r_bottom : kSqrt2 * f.a_bottom;
    const int y1 = c.y_r + c.px(c.h_face), y2 = y_b + c.px(r_mm);
    const int half_c = c.px(b_c / 2);
    if (y2 > y1)
        ScreenPic_Filled_Rect(X_c - half_c, y1, X_c + half_c, y2, Screen_Colours.lavender, 1, Screen_Colours.grey);
    if (!(f.b_u > b_c + 0.1)) return;
    for (int side : {-1, 1}) {
        const int x_u = X_c + side * c.px(f.b_u / 2), x_c = X_c + side * c.px(b_c / 2);
        ScreenPic_Filled_Rect(x_u, y1, x_c, y2, Screen_Colours.lavender, 0, Screen_Colours.grey);
        ScreenPic_Thick_Line(x_u, y1, x_u, y2, Screen_Colours.grey, 1);
        ScreenPic_Thick_Line(x_c, y1, x_c, y2, Screen_Colours.black, 1);
    }
}

// The bolts of a splice's cover plates in side view: through the flange plates, the left member's
// flange and the inner plates on both flange halves, and through the web plates and the web.
void splice_bolts(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Geometry &g = *c.g;
    const Profile_Record &L = g.left.beam;
    const double t_top = g.plates_top.kind ? g.plates_top.outer.t : 0.0;
    // the left member's bottom edge below the top plate and its packing
    const int y_mb = c.y_r + c.px(t_top) + c.px(std::max(g.plates_top.t_pack_o, 0.0)) + c.px(L.h);
    for (const Lasche_Set *set : {&g.plates_top, &g.plates_bottom}) {
        if (!set->kind || !(set->outer.t > 0.001)) continue;
        const bool top = set == &g.plates_top;
        const int t_i = c.px(set->inner_plates ? set->inner.t : 0.0);
        const int y_a = top ? c.y_r : y_mb - c.px(L.t_u) - t_i;
        const int y_b = top ? c.y_r + c.px(set->outer.t) + c.px(L.t_o) + t_i : y_mb + c.px(set->outer.t);
        const Lasche_Bolt_Group &grp = set->left;
        const int edge = c.px(set->outer.b / 2);
        for (int k = 0; k < grp.n_2 && k < 50; ++k) {
            const int off = edge - c.px(grp.e_2) - k * c.px(grp.p_2);
            for (int side : {-1, 1}) bolt_side(c, grp.fastener, X_c + side * off, y_a, y_b);
        }
    }
    // the web plates on both sides of the web, one horizontal bolt per row across the plate's height
    const Lasche_Set &web = g.plates_web;
    if (!web.kind || !(web.outer.t > 0.001)) return;
    const int y_m = c.y_r + c.px(g.web_plates_offset) +
                    (t_top > 0.001 ? c.px(t_top) + c.px(std::max(g.plates_top.t_pack_o, 0.0)) : c.px(g.top_edge_offset));
    const int top = y_m - c.px(web.outer.b / 2), half = c.px(L.t_w / 2) + c.px(web.outer.t);
    const Lasche_Bolt_Group &grp = web.left;
    const Fastener_Record &f = grp.fastener;
    const int washer_head = f.washers == 2 ? c.px(f.t_p) : 0;
    for (int k = 0; k < grp.n_2 && k < 50; ++k) {
        const int y = top + c.px(grp.e_2) + k * c.px(grp.p_2);
        ScreenPic_Bolt_Side_View(X_c + half, y, X_c - half, y, c.px(f.d / 2), c.px(f.d_e / 2), c.px(f.t_k),
                                 c.px(f.t_m), washer_head, c.px(f.t_p), c.px(f.d_p / 2), 2, Screen_Colours.sage_light,
                                 1, Screen_Colours.black);
    }
}

// The end plate turned across the column's end, under the member, with one pair of its bolts.
void turned_plate(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    const double b_p = S.end_plate.b;
    const int y_u = c.y_r + c.px(c.h_face), x_l = X_c - c.px(b_p / 2);
    const int y_low = y_u + c.px(c.t_p / c.ca);
    plate_rect(x_l, y_u, x_l + c.px(b_p), y_low, Screen_Colours.blue_grey);
    const int half = c.px((b_p - 2 * S.edge_side) / 2);
    const int y_flange = y_u - c.px(c.t_fu_f);
    for (int side : {-1, 1}) {
        const int x = X_c + side * half;
        int y_head = y_flange;
        if (c.t_pack > 0.1) {
            const int w = c.px(S.packing_plate.b / 2);
            ScreenPic_Filled_Rect(x - w, y_flange - c.px(c.t_pack), x + w, y_flange, Screen_Colours.grey_224, 1,
                                  Screen_Colours.grey);
            y_head -= c.px(c.t_pack);
        }
        bolt_side(c, S.bolts, x, y_head, y_low);
    }
}

// A horizontal dimension at y with extension lines from y + lo to y + hi at both ends.
void width_line(int x1, int x2, int y, int lo, int hi, const char *label) {
    pxFgc(Screen_Colours.black);
    pxTkLn(x1, y + lo, x1, y + hi, 1);
    pxTkLn(x2, y + lo, x2, y + hi, 1);
    Gfx_Screen_Dimension(x1, y, x2, y, label, 0);
}

// A member of a vertical chain at x, ticks from x + lo to x + hi at both ends.
void chain_member(int x, int lo, int hi, int y1, int y2, const char *label) {
    pxFgc(Screen_Colours.black);
    pxTkLn(x + lo, y1, x + hi, y1, 1);
    pxTkLn(x + lo, y2, x + hi, y2, 1);
    Gfx_Screen_Dimension(x, y1, x, y2, label, 1);
}

// The edge distances, second gauges and width of an end plate along the bottom of the drawing; the
// plate's heights left of the view for the inclined joint, whose elevation has no chain.
void end_plate_widths(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    const double b_p = S.end_plate.b;
    const int x_L = X_c - c.px(b_p / 2), x_R = X_c + c.px(b_p / 2), y = c.y_dims - 35;
    const int e2 = c.px(S.edge_side), w2 = c.px(S.inner_bolt_spacing);
    const bool four = S.bolts_per_row == 4;
    width_line(x_L, x_L + e2, y, -10, 10, "e2");
    if (four) width_line(x_L + e2, x_L + e2 + w2, y, -10, 10, "w2");
    width_line(x_R, x_R - e2, y, -10, 10, "e2");
    if (four) width_line(x_R - e2, x_R - e2 - w2, y, -10, 10, "w2");
    width_line(x_L, x_L + c.px(b_p), c.y_dims - 15, -10, 10, "bp");
    if (!(c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3)) return;
    const Profile_Record &f = face_section(c);
    const Profile_Record &col = c.g->column.section;
    const double W = std::max({col.b_o, col.b_u, b_p, f.b_o, f.b_u});
    const int x_w = X_c - c.px(W / 2), y_top = c.y_r - c.px(c.h_po), y_u = c.y_r + c.px(c.h_face);
    chain_member(x_w - 30, -10, 10, y_top, c.y_r, "hpo");
    chain_member(x_w - 30, -10, 10, y_u, y_u + c.px(c.h_pu), "hpu");
    int y_row = y_top + c.px(c.e_o);
    chain_member(x_w - 60, -10, 10, y_top, y_row, "eo");
    char label[24];
    const int n = Anschluss_Side_Rows(&S);
    for (int i = 1; i < n; ++i) {
        const int next = y_row + c.px(S.pitch[i - 1]);
        std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
        chain_member(x_w - 60, -10, 10, y_row, next, label);
        y_row = next;
    }
}

void cleat_widths(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Side &S = *c.S;
    const double l_c = S.cleat_length;
    const int x_L = X_c - c.px(l_c / 2), x_R = X_c + c.px(l_c / 2);
    const int y_c = c.y_r + c.px(c.h_face) + c.px(S.cleat_section.b_o), e2 = c.px(S.edge_side);
    width_line(x_L, x_L + e2, y_c + 20, -10, 10, "e2");
    width_line(x_R, x_R - e2, y_c + 20, -10, 10, "e2");
    width_line(x_L, x_L + c.px(l_c), y_c + 40, -10, 10, "ba");
}

// A welded vertical frame corner: the tension plate's width, and the haunch's web, flange width and
// flange thickness.
void corner_widths(const Sketch_Conn_Side &c, int X_c, double W) {
    const Anschluss_Side &S = *c.S;
    const int y_m = c.y_r + Sketch_Conn_Round(c.s * c.h_face / 2);
    const int bt = c.px(c.tp.b / 2);
    width_line(X_c - bt, X_c + bt, y_m, -10, 10, "bz");
    if (!S.haunched) return;
    const int y_v = c.y_r + c.px(c.h_face) + Sketch_Conn_Round(c.s * c.h_v / 2);
    const int tw = c.px(S.haunch_web_thickness / 2);
    width_line(X_c - tw, X_c + tw, y_v, -10, 10, "tw,v");
    const int y_b = c.y_r + c.px(c.h_face) + c.px(c.h_v), bf = c.px(S.haunch_flange_width / 2);
    width_line(X_c - bf, X_c + bf, y_b + 20, -10, 10, "bf,v");
    const int x_t = X_c - c.px(W / 2) - 30;
    chain_member(x_t, -10, 10, y_b - c.px(c.t_fv), y_b, "tf,v");
}

// The frame joint of sub-kind 1 with its bolted tension plate: the plate's two bolts and their edge
// distances "ez2" above the heads.
void tension_plate_bolts(const Sketch_Conn_Side &c, int X_c) {
    const Anschluss_Geometry &g = *c.g;
    const Fastener_Record &f = g.strap_fastener;
    const double t_z = g.strap_thickness;
    const int half = c.px(g.strap_width / 2), e = c.px(g.strap_edge_side);
    const int x_1 = X_c + half - e, x_2 = X_c - half + e;
    for (int x : {x_1, x_2}) bolt_side(c, f, x, c.y_r - c.px(t_z), c.y_r + c.px(c.t_fo_f));
    const int w_h = f.washers == 2 ? c.px(f.t_p) : 0;
    const int y_h = c.y_r - c.px(t_z / c.ca) - w_h - c.px(f.t_k);
    for (auto [edge, x] : {std::pair{X_c + half, x_1}, std::pair{X_c - half, x_2}})
        width_line(edge, x, y_h - 10, -10, 10, "ez2");
}

} // namespace

bool Sketch_Conn_Whole_Face_Section(const Sketch_Conn_Side &c) {
    const double h = c.S->face_section.h;
    const bool both = c.haunch && c.S->haunch_both_flanges;
    return h > 0.001 && h >= c.d_f + (both ? 2 : 1) * c.h_v - 0.5;
}

void Sketch_Conn_Face_View(const Sketch_Conn_Side &c) {
    const double W = view_width(c);
    const int x_m = c.x0 + 10;
    const int X_c =
        c.index == 0 ? x_m + c.px(c.x_E) + c.face_shift + c.px(W / 2) : x_m + c.px(c.w_L) - c.face_shift - c.px(W / 2);
    ScreenPic_Keep_Colour keep;
    column_face(c, X_c);
    tension_or_intermediate_plate(c, X_c);
    const bool turned = frame_sub(c, 2);
    if (c.type == ANSCHLUSS_CLEATS) cleats(c, X_c);
    if (c.type == ANSCHLUSS_END_PLATE && !turned) end_plate(c, X_c);
    layer_outline(c, X_c);
    if (c.type == ANSCHLUSS_END_PLATE || c.type == ANSCHLUSS_WELDED) joint_welds(c, X_c);
    ribs(c, X_c);
    const bool splice_plates = c.kind == ANSCHLUSS_KIND_SPLICE && c.g->right.connection_type == ANSCHLUSS_COVER_PLATES;
    if (splice_plates) {
        splice_section(c, X_c);
        splice_bolts(c, X_c);
    } else {
        member_section(c, X_c);
    }
    if (c.type == ANSCHLUSS_END_PLATE && turned) turned_plate(c, X_c);
    // the dimensions of the view
    if (c.type == ANSCHLUSS_END_PLATE && !turned) end_plate_widths(c, X_c);
    if (c.type == ANSCHLUSS_CLEATS) cleat_widths(c, X_c);
    if (c.type == ANSCHLUSS_WELDED && c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2) corner_widths(c, X_c, W);
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 1 && c.g->strap_present && c.type == ANSCHLUSS_END_PLATE)
        tension_plate_bolts(c, X_c);
    pxSLn(0);
}
