// The dimensioned connection sketch on the screen: the view state the pages set before drawing, the
// test of the profile types with its red text, the extents of the drawing in mm, the fitted scale,
// the background and the drawing passes over the sides.
#include "sketch_connection.h"
#include "sketch_connection_internal.h"

#include "anschluss_normalise.h"
#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "plat_cp850.h"
#include "screen_pic_internal.h"
#include "str_rec.h"
#include "vexowin_draw.h"
#include "num_constants.h"
#include "plane_transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

Sketch_View_State make_state() {
    Sketch_View_State v{};
    v.shown_side = -1;
    v.node_forces = 1;
    return v;
}

Sketch_View_State g_view = make_state();
bool g_keep_height = false;  // a fitted sketch keeps its rectangle's height

// The texts of the rejection.
char g_text[128];
char g_names[84];

const Anschluss_Side &side_of(const Anschluss_Geometry &g, int i) { return i == 0 ? g.right : g.left; }

int kind_of(const Anschluss_Geometry &g) {
    return g.kind >= ANSCHLUSS_KIND_SPLICE && g.kind <= ANSCHLUSS_KIND_HEAD ? g.kind : ANSCHLUSS_KIND_BRACKET;
}

// The sides drawn: the sides switch, and of a two-sided connection the side shown.
bool side_drawn(const Anschluss_Geometry &g, int i) {
    if (g.sides == ANSCHLUSS_SIDES_RIGHT) return i == 0;
    if (g.sides == ANSCHLUSS_SIDES_LEFT) return i == 1;
    return g_view.shown_side == 2 || g_view.shown_side == i;
}

// The part of a side that the profile test looks at: the cleat angle of a side with flange cleats,
// else the member.
const Profile_Record &tested_member(const Anschluss_Side &s) {
    return s.connection_type == ANSCHLUSS_CLEATS ? s.cleat_section : s.beam;
}

// Tests a copy of the section (the geometry is never written); a rejected library profile adds its
// trimmed name to the name buffer.
bool rejected(const Profile_Record &section, const int *allowed) {
    Profile_Record p;
    Profile_Copy(&section, &p);
    if (!Anschluss_Check_Profile_Type(&p, allowed, nullptr, 0, nullptr)) return false;
    if (section.origin == PROFILE_ORIGIN_LIBRARY) {
        char name[PROFILE_NAME_LEN + 1];
        std::snprintf(name, sizeof name, "%s", section.name);
        Str_Trim(name);
        const std::size_t used = std::strlen(g_names);
        std::snprintf(g_names + used, sizeof g_names - used, "%s%s", used ? ", " : "", name);
        Str_Trim(g_names);
    }
    return true;
}

// Step 3: any member that cannot be drawn ends the sketch with the rejection text.
bool profiles_rejected(const Anschluss_Geometry &g) {
    int allowed[4], n = 0;
    allowed[n++] = 4;
    if (g.right.connection_type == ANSCHLUSS_CLEATS || g.left.connection_type == ANSCHLUSS_CLEATS) allowed[n++] = 3;
    if (g.right.connection_type == ANSCHLUSS_COVER_PLATES) allowed[n++] = 1;
    allowed[n] = -1;
    g_names[0] = 0;
    bool any = false;
    if (kind_of(g) != ANSCHLUSS_KIND_SPLICE) any |= rejected(g.column.section, allowed);
    // Every member of the connection is tested, the right one too: a right bracket of another type
    // would otherwise be drawn by the rules of a double-T section.
    if (g.sides != ANSCHLUSS_SIDES_LEFT) any |= rejected(tested_member(g.right), allowed);
    if (g.sides != ANSCHLUSS_SIDES_RIGHT) any |= rejected(tested_member(g.left), allowed);
    return any;
}

void draw_rejection(int x0, int y0, int x1, int y1) {
    ScreenPic_Keep_Colour keep;
    std::snprintf(g_text, sizeof g_text, "%s", "Der Anschluss kann mit diesem Profil nicht ausgeführt werden"_cp);
    Pop_RFont(4097);
    pxFgc(Screen_Colours.red);
    pxBTxt(x0, y0, x1, y1, g_text, 60, 192);
    if (g_names[0]) pxBTxt(x0, y0 + 40, x1, y1, g_names, int(std::strlen(g_names)), 192);
    Push_RFont();
}

// The angles, dimensions and plates of one side that the extents and the drawers use.
void derive_side(const Anschluss_Geometry &g, int i, Sketch_Conn_Side &c) {
    const Anschluss_Side &S = side_of(g, i);
    c.g = &g;
    c.S = &S;
    c.index = i;
    c.sigma = i == 0 ? 1 : -1;
    c.kind = kind_of(g);
    c.sub = c.kind >= ANSCHLUSS_KIND_FRAME ? g.sub_kind : 0;
    c.column = c.kind != ANSCHLUSS_KIND_SPLICE;
    c.bracket = c.kind == ANSCHLUSS_KIND_BRACKET && g.bracket_fill;
    c.type = S.connection_type;
    const double ab = S.inclined ? S.beam_angle : 0.0;
    const double av = S.haunched ? S.haunch_angle : ab;
    c.alpha = ab * kRadPerDeg;
    c.ca = std::cos(c.alpha), c.sa = std::sin(c.alpha), c.ta = std::tan(c.alpha);
    c.alpha_v = av * kRadPerDeg;
    c.cav = std::cos(c.alpha_v), c.tav = std::tan(c.alpha_v);
    if (c.column) {
        const Profile_Record &col = g.column.section;
        c.h_c = col.h, c.t_cfo = col.t_o, c.t_cfu = col.t_u, c.b_c = std::max(col.b_o, col.b_u);
    } else {
        c.h_c = 0, c.t_cfo = 0, c.t_cfu = g.right.end_plate.t, c.b_c = g.right.end_plate.b;
    }
    c.h = S.beam.h, c.t_fo = S.beam.t_o, c.t_fu = S.beam.t_u;
    const Profile_Record &face = S.face_section.h > 0.001 ? S.face_section : S.beam;
    c.h_face = face.h, c.t_fo_f = face.t_o, c.t_fu_f = face.t_u;
    c.d_f = ConnGeo_Inclined_Profile_Depth(&S);
    c.z_f = ConnGeo_Axis_Depth_At_Face(&S, c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2);
    c.a_1 = S.weld_top.a, c.a_3 = S.weld_bottom.a;
    const bool plate = c.type == ANSCHLUSS_END_PLATE;
    c.t_p = plate ? S.end_plate.t : 0.0;
    c.l_p = plate ? S.end_plate.l : 0.0;
    c.h_po = plate ? S.end_plate_overhang_top : 0.0;
    c.h_pu = plate ? S.end_plate_overhang_bottom : 0.0;
    c.e_o = S.edge_top;
    c.e1 = S.column_end_distance;
    c.t_pack = S.packing_present ? S.packing_plate.t : 0.0;
    if (c.kind == ANSCHLUSS_KIND_BRACKET)
        c.layer = S.layer_type > 0 ? S.layer_plate.t : 0.0;
    else
        c.layer = g.intermediate_plate.t > 0.1 ? g.intermediate_plate.t : 0.0;
    c.haunch = S.haunched && std::fabs(S.haunch_angle - S.beam_angle) > 0.1;
    c.L_v = S.haunch_length;
    c.h_v = c.haunch ? ConnGeo_Haunch_Height(c.L_v, ab, av, nullptr) : 0.0;
    c.t_fv = S.haunch_flange_thickness;
    if (c.h_face <= 0.001) c.h_face = c.d_f + c.h_v;
    // the member is shown over its length, or at least over the leg of its larger flange weld
    const double L = S.haunch_length > 0.1 ? S.haunch_length : (c.kind == ANSCHLUSS_KIND_BRACKET ? 0.0 : c.h);
    c.L_show = std::max(L, kSqrt2 * std::max(c.a_1, c.a_3));

    double recess = 0, weld_web = 0;
    ConnGeo_Get_Tension_Plate(&g, i, 0, &c.tp_present, &recess, &c.a_z, &weld_web, &c.tp);
    const bool switches = g.strap_present || g.head_plate_effective;
    c.t_s = c.tp_present ? c.tp.t : 0.0;
    if (g.strap_thickness > 0.1 && switches) c.t_s = 0;
    c.beta = 0;
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 1) c.beta = c.alpha;
    if (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 1) c.beta = c.sigma * ConnGeo_Head_Angle(&g, 0);
    c.cb = std::cos(c.beta), c.sb = std::sin(c.beta), c.tb = std::tan(c.beta);
    double out1 = 0, out3 = 0;
    ConnGeo_Stiffener_Plate(&g, i, 0, &c.st_present, &out1, &c.a_st, &out3, &c.st);
    ConnGeo_Web_Plate(&g, i, 0, &c.wp_present, nullptr, nullptr, &c.wp, 0);
}

// Step 4: the extents W and H in mm, the distance A of the reference line from the drawing's left
// edge and each side's distance T from its top.
struct Extents {
    double W = 0, H = 0, A = 0, T[2] = {0, 0};
    double x_E = 0, w_L = 0;  // right end of the elevation, width of the left face view
};

struct Side_Reach {
    double R = 0;     // horizontal reach beyond the column face
    double back = 0;  // reach behind the face: the half of a splice's cover plates over the other member
    double F = 0;     // width of the face view
    double up = 0;    // above the reference level
    double down = 0;  // below it
};

Side_Reach side_reach(const Anschluss_Geometry &g, const Sketch_Conn_Side &c, int i) {
    const Anschluss_Side &S = *c.S;
    Side_Reach r;
    double connecting = c.t_p, top_part = c.h_po, bottom_part = std::max(c.h_pu, 0.0);
    if (c.type == ANSCHLUSS_WELDED) {
        bottom_part = kSqrt2 * c.a_3;
    } else if (c.type == ANSCHLUSS_CLEATS) {
        connecting = S.cleat_gap + S.cleat_section.t_w;
        top_part = bottom_part = S.cleat_section.h;
    } else if (c.type == ANSCHLUSS_COVER_PLATES) {
        connecting = g.splice_gap / 2;
        top_part = g.plates_top.kind ? g.plates_top.outer.t : 0.0;
        bottom_part = g.plates_bottom.kind ? g.plates_bottom.outer.t : 0.0;
        // the flange bolts' heads above the top plate, their nuts and ends below the bottom plate
        auto head = [](const Lasche_Set &set, const Lasche_Bolt_Group &grp) {
            const Fastener_Record &f = grp.fastener;
            return set.kind && set.outer.t > 0.001 ? f.t_k + (f.washers == 2 ? f.t_p : 0.0) : 0.0;
        };
        auto nut = [](const Lasche_Set &set, const Lasche_Bolt_Group &grp) {
            const Fastener_Record &f = grp.fastener;
            return set.kind && set.outer.t > 0.001 ? f.t_p + 1.5 * f.t_m : 0.0;
        };
        top_part += std::max(head(g.plates_top, g.plates_top.left), head(g.plates_top, g.plates_top.right));
        bottom_part += std::max(nut(g.plates_bottom, g.plates_bottom.left), nut(g.plates_bottom, g.plates_bottom.right));
        for (const Lasche_Set *set : {&g.plates_top, &g.plates_web, &g.plates_bottom})
            if (set->kind) r.back = std::max(r.back, set->outer.l / 2);
    }
    double reach = c.L_show;
    // a bracket ends square to its axis from the end of its bottom edge: a falling one reaches with
    // its top edge beyond its length
    if (c.bracket) reach = std::max(reach, S.haunch_length - c.h * c.sa);
    // a member with a joint inside it is shown past the joint by half its shown length
    if (!c.bracket && Sketch_Conn_Member_Joint_Flag(c)) reach = std::max(reach, S.haunch_length + c.L_show / 2);
    double up = (c.column ? c.h_c / 2 : 0.0) + top_part;
    up = std::max(up, g_view.h[i]);
    if (g_view.has_carrier[i]) {
        const Profile_Record &lc = g_view.carrier[i];
        reach = std::max(reach, g_view.a[i] + std::max(lc.b_o, lc.b_u) / 2);
        up = std::max(up, g_view.h[i] + lc.h);
    }
    if (g.bracket_fill) {
        // the load arrows, as long as 0.3 of the carrier's or the member's depth: the vertical one
        // ends 1.5 of its length above the load point, the horizontal one reaches half its length
        // beyond it; and the load-introduction length centred on the load point
        const bool carrier = g_view.has_carrier[i] != 0;
        const double da = g_view.a[i], ell = 0.3 * (carrier ? g_view.carrier[i].h : c.h);
        if (!(g_view.node_forces && carrier)) {
            up = std::max(up, da * c.ta + 1.5 * ell * c.ca);
            // the horizontal one lies at the load's height above the load point
            if (!g_view.node_forces) {
                reach = std::max(reach, da + ell / 2);
                up = std::max(up, da * c.ta + g_view.h[i]);
            }
        }
        if (!carrier || g_view.has_rib[i]) {
            reach = std::max(reach, da + g_view.s_s[i] / 2);
            // a load spread beyond the face reaches behind it, past the column
            r.back = std::max(r.back, g_view.s_s[i] / 2 - da - connecting - (c.column ? c.h_c : 0.0));
        }
    }
    // a rising member's free end, and the top of a column that ends above the connection
    up = std::max(up, c.L_show * c.ta + c.h * c.ca - c.d_f);
    if (c.column && c.e1 > 0.001)
        up = std::max(up, c.type == ANSCHLUSS_WELDED ? c.e1 : c.e1 - c.e_o + (c.h_po > 0.1 ? c.h_po : 0.0));
    double down = c.h_face + (c.column ? std::max(c.h_c * c.ta, c.h_c / 2) : 0.0) + bottom_part;
    down = std::max(down, c.d_f + c.h_v - c.L_show * c.ta);
    if (c.column && c.st_present) {
        const double z = g.column.column_derived - c.ofs;
        down = std::max(down, z + g.column.stiffener_distance + c.st.t / 2);
    }
    r.R = connecting + reach;
    r.up = up;
    r.down = down;
    if (!g_view.overview) {
        const Profile_Record &face = S.face_section.h > 0.001 ? S.face_section : S.beam;
        r.F = std::max({face.b_o, face.b_u, c.column ? c.b_c : 0.0});
        // a bracket's end plate wider than its member and the column stays inside the face view
        // of either side
        if (c.type == ANSCHLUSS_END_PLATE && (i == 0 || c.kind == ANSCHLUSS_KIND_BRACKET))
            r.F = std::max(r.F, S.end_plate.b);
    }
    return r;
}

Extents measure(const Anschluss_Geometry &g, const bool drawn[2], Sketch_Conn_Side sides[2]) {
    Extents e;
    Side_Reach r[2];
    for (int i = 0; i < 2; ++i)
        if (drawn[i]) r[i] = side_reach(g, sides[i], i);
    const double h_c = sides[drawn[0] ? 0 : 1].h_c;
    const bool two_sided = g.sides == ANSCHLUSS_SIDES_BOTH;
    if (drawn[0] && drawn[1]) {
        // each side's reach behind its face lies over the other side's drawing, or beyond it
        const double left = std::max(r[1].F + r[1].R, r[0].back), right = std::max(r[0].R + r[0].F, r[1].back);
        e.W = left + h_c + right;
        e.A = left + h_c;
        const double ofs = g.top_edge_offset;
        const double top = std::max(r[0].up, r[1].up - ofs), bottom = std::max(r[0].down, r[1].down + ofs);
        e.T[0] = top;
        e.T[1] = top + ofs;
        e.H = std::max(top + bottom, std::max(r[0].up + r[0].down, r[1].up + r[1].down) + std::fabs(ofs));
        e.x_E = e.W - r[0].F;
        e.w_L = r[1].F;
    } else if (drawn[0]) {
        e.W = r[0].back + h_c + r[0].R + r[0].F;
        e.A = r[0].back + h_c;
        e.T[0] = r[0].up;
        e.H = r[0].up + r[0].down;
        e.x_E = e.W - r[0].F;
    } else {
        // the left side alone: of a two-sided connection the reference line stays at the column's
        // right face, else it is the left side's own face
        e.W = r[1].F + r[1].R + h_c + r[1].back;
        e.A = r[1].F + r[1].R + (two_sided ? h_c : 0.0);
        e.T[1] = r[1].up;
        e.H = r[1].up + r[1].down;
        e.x_E = e.W;
        e.w_L = r[1].F;
    }
    return e;
}

// The parts of a bracket's drawing drawn at fixed pixel distances beyond its extents in mm: the
// row chain of an end plate between the member's free end and the face view (left: its ticks 40 px
// beyond the end, the labels between; right: the ticks 20 px beyond, the labels after them), the
// labels of the face view's widths, side by side where the view is narrower than they are, the
// plate's "tp" beside the connection face, the dimension of the load's distance above the member's
// top edge (its ticks 40 px above, the label over them), the load labels "FEd" and "HEd" beside
// the load point, and below the member the dimension of the load-introduction length and those
// below the end plate. Each is a reach P in pixels beyond a point D mm inside the drawing's edge;
// the fit leaves max(0, P - D s) pixels for it inside the frame, for the farthest of the reaches
// at an edge.
struct Pixel_Reach {
    struct Part {
        double P = 0, D = 0;
    };
    static constexpr int kParts = 12;
    Part parts[kParts];
    int count = 0;
    Pixel_Reach() = default;
    Pixel_Reach(double P, double D) { add(P, D); }
    void add(double P, double D) {
        if (count < kParts) parts[count++] = {P, D};
    }
    int at(double s) const {
        int most = 0;
        for (int k = 0; k < count; ++k) {
            const double v = parts[k].P - parts[k].D * s;  // a value beyond any drawing (or not a number) keeps nothing
            if (v > 0 && v < 1e4) most = std::max(most, (int)std::ceil(v));
        }
        return most;
    }
};

struct Pixel_Reaches {
    Pixel_Reach left, right, top, bottom;
};

// The extent of a text in the dimensions' font, as pxQTxX gives it (its width in [2], its top
// above the baseline negative in [1]).
std::array<int, 4> dimension_text_box(const char *text) {
    std::array<int, 4> box{};
    Pop_RFont(0x1000);
    pxQTxX(text, int(std::strlen(text)), box.data());
    Push_RFont();
    return box;
}

// The width of the widest label of a row chain of n rows, in the dimensions' font.
int chain_label_width(int n) {
    char label[24];
    std::snprintf(label, sizeof label, "p%d-%d", std::max(n - 1, 1), std::max(n, 2));
    return dimension_text_box(label)[2];
}

// The pixels the labels of an end plate's widths in the face view ("e2", "w2") reach from the
// view's centre where the view is too narrow for them: side by side, with a label to spare.
int face_label_reach(const Anschluss_Side &S) {
    const int n = S.bolts_per_row == 4 ? 4 : 2;
    const int w = std::max(dimension_text_box("e2")[2], dimension_text_box("w2")[2]) + 4;
    return (n + 1) * w / 2;
}

// Whether a side draws a chain at fixed pixels beyond the member's free end: the row chain of an
// end plate, and the height "hv" of a welded haunch.
bool end_chain(const Sketch_Conn_Side &c) {
    if (c.type == ANSCHLUSS_END_PLATE) return true;
    return c.type == ANSCHLUSS_WELDED && c.haunch && c.S->haunch_length > 0.1;
}

// The pixels from the member's free end to that chain's line: an end plate's row chain stands 10 px
// beyond the end of the right side and 30 px beyond that of the left side, the haunch's height
// 20 px beyond either.
int end_chain_line(const Sketch_Conn_Side &c) {
    if (c.type != ANSCHLUSS_END_PLATE) return 20;
    return c.index == 0 ? 10 : 30;
}

// The distance that chain keeps from the face view, in pixels from its line: right of it the
// labels (4 px from the line) and the ticks (10 px), left of it the ticks; a pixel apart from the
// view.
int chain_clearance(const Sketch_Conn_Side &c) {
    if (c.index == 1) return 11;
    const int label =
        c.type == ANSCHLUSS_END_PLATE ? chain_label_width(Anschluss_Side_Rows(c.S)) : dimension_text_box("hv")[2];
    return std::max(11, 5 + label);
}

// The height of the dimensions' labels above their baseline.
int label_ascent() {
    const char delta_a[] = {'\xA3', 'a', 0};  // the screen font's capital delta and "a"
    return -dimension_text_box(delta_a)[1];
}

// The pixels a vertical load arrow's tail keeps below the drawing's top edge.
constexpr double kArrowTailClearance = 6;

// The screen font's capital delta and "h", the label of the horizontal load's height.
const char kDeltaH[] = {'\xA3', 'h', 0};

// The reaches of a side's load and of the dimensions below its member (see Pixel_Reach).
void load_reaches(const Anschluss_Geometry &g, const Sketch_Conn_Side &c, const Extents &e, Pixel_Reaches &p) {
    const int i = c.index;
    const bool carrier = g_view.has_carrier[i] != 0;
    const double da = g_view.a[i];
    // the load point in mm from the drawing's left edge, and the top edge there from its bottom
    const double face = c.sigma > 0 ? e.A : e.A - (g.sides == ANSCHLUSS_SIDES_BOTH && c.column ? c.h_c : 0.0);
    const double x_L = face + c.sigma * (c.t_p + da);
    const double below = e.H - e.T[i] + da * c.ta;
    if (!(g_view.node_forces && carrier)) {
        // the labels beside the arrows' heads as Gfx_Screen_Arrow_Label sets them: an arrow of
        // length ell centred at x mm, its head 5 px beyond its end, the label of 3 characters
        // (8 px each) before the head or 2 px after it, as the arrow turns with the member
        const double ell = 0.3 * (carrier ? g_view.carrier[i].h : c.h);
        auto label = [&](double x, double angle, bool head_first) {
            angle = Num_Angle_Within_Two_Turns(angle, 2 * kPi);
            while (angle > kPi / 2 + 0.001) {
                angle -= kPi;
                head_first = !head_first;
            }
            const double cs = std::cos(angle), sn = std::sin(angle);
            if (head_first)
                p.left.add(5 * cs + 8.0 * 3 + 5 * sn + 1, x - ell / 2 * cs);
            else
                p.right.add(5 * cs + 2 + 8.0 * 3 + 1, e.W - (x + ell / 2 * cs));
        };
        const int d = c.sigma;
        if (!g_view.node_forces) label(x_L, d * c.alpha, d > 0);
        label(x_L - d * ell * c.sa, d * c.alpha + kPi / 2, true);
        // the vertical arrow's tail, 1.5 of its length above the load point, stands clear below the
        // drawing's top edge, where the column is cut
        p.top.add(kArrowTailClearance + 1, e.T[i] - (da * c.ta + 1.5 * ell * c.ca));
    }
    // the height of the horizontal load: its line 10 px beyond the load point with ticks 10 px either
    // way, the label 4 px right of the line
    if (g_view.h[i] > 0.1) {
        const int dh = dimension_text_box(kDeltaH)[2];
        if (c.sigma > 0)
            p.right.add(10 + std::max(10, 4 + dh) + 1, e.W - x_L);
        else
            p.left.add(21, x_L);
    }
    // the load-introduction length 30 px inside the member, its ticks 10 px further
    if (!carrier || g_view.has_rib[i]) p.bottom.add(41.0, below);
    // below an end plate its thickness and the bracket's length, ticks 30 px below its edge, and the
    // separation layer's thickness 10 px lower; below a welded haunch its length
    if (c.type == ANSCHLUSS_END_PLATE)
        p.bottom.add(c.layer > 0.1 ? 41.0 : 31.0, e.H - e.T[i] - c.h_face - c.h_pu);
    else if (c.type == ANSCHLUSS_WELDED && c.haunch && c.S->haunch_length > 0.1)
        p.bottom.add(31.0, e.H - e.T[i] - c.h_face);
}

Pixel_Reaches pixel_reaches(const Anschluss_Geometry &g, const bool drawn[2], const Sketch_Conn_Side sides[2],
                            const Extents &e) {
    Pixel_Reaches p;
    if (!g.bracket_fill || sides[0].kind != ANSCHLUSS_KIND_BRACKET) return p;
    double top = -1;
    for (int i = 0; i < 2; ++i) {
        if (!drawn[i]) continue;
        const Sketch_Conn_Side &c = sides[i];
        top = top < 0 ? e.T[i] : std::min(top, e.T[i]);
        if (!end_chain(c)) continue;
        const bool plate = c.type == ANSCHLUSS_END_PLATE;
        // the member's free end, in mm from the drawing's edge on its side, and the face view's
        // width there (none on the overview)
        const double end = c.t_p + c.S->haunch_length;
        const double F = i == 0 ? e.W - e.x_E : e.w_L;
        const int labels = g_view.overview || !plate ? 0 : face_label_reach(*c.S);
        const int tp = dimension_text_box("tp")[2];
        // the left side's face lies the column's depth left of the reference line of a two-sided one
        const double face = e.A - (i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH && c.column ? c.h_c : 0.0);
        // the chain stands between the free end and the face view, which moves outwards by what the
        // chain needs beyond the gap between them (see face_view_shift); the view's labels stand
        // beyond its centre
        Pixel_Reach &out = i == 0 ? p.right : p.left, &in = i == 0 ? p.left : p.right;
        const double gap = (i == 0 ? e.W - e.A : face) - end - F;
        const double chain = end_chain_line(c) + chain_clearance(c);
        out.add(chain, gap);
        if (labels > 0) {
            out.add(chain + labels, gap + F / 2);
            out.add(labels, F / 2);
        }
        // "tp" stands beside the plate's face, over the column: left of the right side's face (20 px
        // from it), right of the left side's (10 px from it)
        if (plate && i == 0)
            in.add(21.0, face);
        else if (plate)
            in.add(11.0 + tp, e.W - face);
    }
    if (top >= 0) p.top.add(32.0 + label_ascent() + 1, top);
    for (int i = 0; i < 2; ++i)
        if (drawn[i]) load_reaches(g, sides[i], e, p);
    // beside the elevation, the face view draws a haunch's section under the member's at the face
    // (below an end plate by its thickness), its flange at the bottom; the view's dimensions (an
    // end plate's widths, two rows 15 and 35 px above the frame's lower edge with their ticks and
    // labels) stand below it, and below the plate
    const double widths = 35.0 + 10 + label_ascent() + 4;
    for (int i = 0; i < 2 && !g_view.overview; ++i) {
        const Sketch_Conn_Side &c = sides[i];
        // the plate in the face view ends where it does in the elevation
        if (drawn[i] && c.type == ANSCHLUSS_END_PLATE && c.l_p > 0.1)
            p.bottom.add(widths, e.H - (e.T[i] - c.h_po + c.l_p));
        if (!drawn[i] || !c.haunch || !(c.h_v > 0.1) || Sketch_Conn_Whole_Face_Section(c)) continue;
        if (c.S->haunch_web_thickness < 0.001 || c.S->haunch_flange_width < 0.001) continue;  // no section drawn
        const bool both = c.S->haunch_both_flanges != 0;
        const double plate = c.type == ANSCHLUSS_END_PLATE ? c.t_p / c.ca : 0.0;
        const double bottom = e.T[i] + c.h_face + plate + (both ? 2 : 1) * c.h_v + c.t_fv / c.cav;
        p.bottom.add(c.type == ANSCHLUSS_END_PLATE ? widths : 6.0, e.H - bottom);
    }
    return p;
}

// The pixels a side's face view moves outwards (right of the right side, left of the left side)
// so that the end plate's row chain, drawn at fixed pixel distances beyond the member's free end,
// keeps its labels and ticks off the view: what the chain needs beyond the gap between the chain
// and the view as they are drawn (the fit keeps as many pixels at the drawing's edge).
int face_view_shift(const Sketch_Conn_Side &c) {
    if (g_view.overview || !c.bracket || !end_chain(c)) return 0;
    const int x_m = c.x0 + 10;
    // the chain's line, as Sketch_Conn_Plate_Chains and the welded side's dimensions draw it
    const int x_o = c.x_r + c.sigma * (c.px(c.t_p) + c.px(c.S->haunch_length) + end_chain_line(c));
    const int v =
        c.index == 0 ? x_o + chain_clearance(c) - (x_m + c.px(c.x_E)) : x_m + c.px(c.w_L) - (x_o - chain_clearance(c));
    return std::clamp(v, 0, 10000);
}

// The largest scale (pixels per mm) at which extent mm and the pixel reaches at both of its ends fit
// into room pixels; the need grows with the scale, so it is found by halving.
double fit_scale(double extent, double room, const Pixel_Reach &a, const Pixel_Reach &b) {
    auto need = [&](double s) { return a.at(s) + extent * s + b.at(s); };
    double lo = 0, hi = room / extent;
    if (need(hi) <= room) return hi;
    for (int k = 0; k < 50; ++k) {
        const double mid = (lo + hi) / 2;
        (need(mid) <= room ? lo : hi) = mid;
    }
    return lo;
}

} // namespace

int Sketch_Conn_Side::px(double v) const {
    return Sketch_Conn_Round(s * v);
}

int Sketch_Conn_Round(double pixels) {
    if (!(pixels == pixels)) return 0;
    return Gfx_Round_Pixel(std::clamp(pixels, -1e7, 1e7));
}

void Sketch_Set_Screen_Colours(int overview, int shown_side) {
    if (!g_view.colours_ready) {
        Gfx_Init_Screen_Colours();
        g_view.colours_ready = 1;
    }
    g_view.overview = overview;
    g_view.shown_side = shown_side;
}

void Sketch_Set_View(int side, double a, double h, const Profile_Record *carrier, const Plate_Record *rib,
                     double s_s, int node_forces) {
    if (side < 0 || side > 1) return;
    g_view.a[side] = a;
    g_view.h[side] = h;
    // copies: the callers' records may change or go before the next drawing
    g_view.has_carrier[side] = carrier != nullptr;
    if (carrier)
        Profile_Copy(carrier, &g_view.carrier[side]);
    else
        Profile_Clear(&g_view.carrier[side]);
    g_view.has_rib[side] = carrier && rib;
    if (carrier && rib)
        Plate_Copy(rib, &g_view.rib[side]);
    else
        Plate_Clear(&g_view.rib[side]);
    g_view.s_s[side] = carrier && !rib ? 0.0 : s_s;
    g_view.node_forces = node_forces;
}

const Sketch_View_State *Sketch_Get_View_State(void) { return &g_view; }

void Sketch_Set_Keep_Height(int on) { g_keep_height = on != 0; }

int Sketch_Connection_Screen(int x0, int y0, int x1, int y1, double scale, const Anschluss_Geometry *geometry) {
    if (!geometry) return 0;
    const Anschluss_Geometry &g = *geometry;
    ScreenPic_Keep_Colour keep;
    if (profiles_rejected(g)) {
        draw_rejection(x0, y0, x1, y1);
        return 0;
    }

    bool drawn[2] = {side_drawn(g, 0), side_drawn(g, 1)};
    if (!drawn[0] && !drawn[1]) return 0;
    Sketch_Conn_Side sides[2];
    for (int i = 0; i < 2; ++i) {
        if (i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH) sides[i].ofs = g.top_edge_offset;
        derive_side(g, i, sides[i]);
    }

    double s = scale;
    Extents e;
    // the face views stand beside the elevation, also at a fixed scale, where the elevation's
    // reference line lies at the left margin
    const Extents reach = measure(g, drawn, sides);
    const double x_E = scale < 0.001 ? reach.x_E : reach.x_E - reach.A;
    const double w_L = scale < 0.001 ? reach.w_L : reach.w_L - reach.A;
    // pixels left inside the frame for the parts drawn at fixed pixel distances beyond the drawing
    int pad_left = 0, pad_top = 0;
    int y_dims = y1;
    if (scale < 0.001) {
        e = reach;
        // a degenerate connection (or one with values beyond any drawing) draws nothing
        if (!(e.W >= 1 && e.H >= 1 && std::isfinite(e.W) && std::isfinite(e.H) && std::isfinite(e.A))) return 0;
        const int room_x = x1 - x0 - 20, room_y = y1 - y0 - 20, y1_room = y1;
        // a rectangle no larger than its margins has no room for a drawing
        if (room_x <= 0 || room_y <= 0) return 0;
        const Pixel_Reaches p = pixel_reaches(g, drawn, sides, e);
        const double sx = fit_scale(e.W, room_x, p.left, p.right), sy = fit_scale(e.H, room_y, p.top, p.bottom);
        if (!(sx > 0 && sy > 0)) return 0;
        s = std::min(sx, sy);
        pad_left = p.left.at(s), pad_top = p.top.at(s);
        if (sy <= sx)
            x1 = std::min(x1, x0 + pad_left + Sketch_Conn_Round(e.W * s) + p.right.at(s) + 20);
        else
            y1 = std::min(y1, y0 + pad_top + Sketch_Conn_Round(e.H * s) + p.bottom.at(s) + 20);
        const int kind = sides[0].kind;
        if ((kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3) ||
            (kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_END_PLATE))
            y1 += 40;
        // the face view's dimensions stay below the drawing, where the frame would end
        y_dims = y1;
        if (g_keep_height) y1 = std::max(y1, y1_room);
    } else if (x1 - x0 <= 20 || y1 - y0 <= 20) {
        return 0;
    }

    pxFgc(GetNXEColor(-21));
    pxRect(x0, y0, x1, y1);
    // The labels of the sketch keep off each other and off its line art, as in the list's
    // drawings: they are set and drawn when the sketch is complete.
    struct Held_Labels {
        Held_Labels(int a, int b, int c, int d) { Plat_Begin_Sketch_Labels(a, b, c, d, GetNXEColor(-21)); }
        ~Held_Labels() { Plat_End_Sketch_Labels(); }
        Held_Labels(const Held_Labels &) = delete;
        Held_Labels &operator=(const Held_Labels &) = delete;
    } held(x0, y0, x1, y1);

    const int X_ref = x0 + pad_left + 10 + Sketch_Conn_Round(s * e.A);
    for (int i = 0; i < 2; ++i) {
        if (!drawn[i]) continue;
        Sketch_Conn_Side &c = sides[i];
        c.s = s;
        c.T = e.T[i];
        // the face views stand at the drawing's own left margin
        c.x0 = x0 + pad_left, c.y0 = y0, c.x1 = x1, c.y1 = y1, c.y_dims = y_dims;
        c.x_E = x_E, c.w_L = w_L;
        c.both_shown = drawn[0] && drawn[1];
        c.second = i == 1 && c.both_shown;
        c.x_r = X_ref;
        if (i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH && c.column) c.x_r = X_ref - c.px(c.h_c);
        c.face_shift = scale < 0.001 ? face_view_shift(c) : 0;
        c.y_r = y0 + pad_top + 10 + c.px(e.T[i]);
        // pass 1: the elevation of the side
        if (c.column) Sketch_Conn_Column(c);
        if (c.wp_present >= 1)
            Sketch_Conn_Column_Web_Plate(c);
        else
            Sketch_Conn_Tension_Plates(c);
        if (c.column) Sketch_Conn_Column_Stiffeners(c);
        Sketch_Conn_Member(c);
        Sketch_Conn_Member_Stiffeners(c);
        Sketch_Conn_Ribs(c);
        Sketch_Conn_Flanges(c);
        Sketch_Conn_Member_Joint(c);
        Sketch_Conn_Loads(c);
        Sketch_Conn_Layer_And_Web_Plate(c);
        if (c.type == ANSCHLUSS_END_PLATE) {
            Sketch_Conn_End_Plate(c);
            Sketch_Conn_Bolt_Rows(c);
            Sketch_Conn_Tension_Plate_Bolts(c);
        } else if (c.type == ANSCHLUSS_WELDED) {
            Sketch_Conn_Welded_Joint(c);
        } else if (c.type == ANSCHLUSS_CLEATS) {
            Sketch_Conn_Cleats(c);
        } else if (c.type == ANSCHLUSS_COVER_PLATES) {
            Sketch_Conn_Cover_Plates(c);
        }
        Sketch_Conn_Axis_And_Lines(c);
        Sketch_Conn_Plate_Chains(c);
        Sketch_Conn_Dimensions(c);
        Sketch_Conn_System_Points(c);
    }
    // pass 2, outside the general page's overview: the face view of each side beside the elevation
    // and, for a splice with cover plates, the flange sets below the drawing
    int y_end = y1;
    if (!g_view.overview) {
        const int x_j = sides[drawn[1] ? 1 : 0].x_r;
        const bool set_list = sides[0].kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_COVER_PLATES;
        for (int i = 0; i < 2; ++i) {
            if (!drawn[i]) continue;
            Sketch_Conn_Face_View(sides[i]);
            if (set_list) y_end = std::max(y_end, Sketch_Conn_Flange_Set_List(sides[i], x_j, y1));
        }
    }
    pxSLn(0);
    // the height includes the set list, so that a caller lays nothing over it
    return y_end - y0;
}
