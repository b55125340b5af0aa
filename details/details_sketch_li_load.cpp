// The load element of the load-introduction sketch (crane rail with its fixing, load-carrying
// member, welded-on plate or support) and the loads (wheel arrows with the horizontal load and the
// eccentricity, wheels on a lower flange with its stress points, or a single load's spread).
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "details_sketch_li.h"
#include "details_webroot.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "sketch_plot.h"
#include "str_rec.h"
#include "num_constants.h"

namespace {

// Colour numbers as the sketch and plot calls below take them.
enum { BLACK = 0, GREY = 2, LIGHT_RED = 3, RED = 4, LIGHT_BLUE = 5, BLUE = 6, GREEN = 10, LIGHT_GREY = 15,
       SLATE = 16 };

// Nominal diameters of the bolt size indices 0..13.
constexpr double Bolt_Diameters[14] = {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36, 14, 18};

// Writes the 38 record with 0 and a blank pattern, which ends the patterns that draw_wheel_loads
// sets. Every 38 record with another value needs this call after it, or the next lines drawn keep
// the pattern.
void dash_solid() { Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 0, " ", 0); }

void rail_part(double x1, double y1, double x2, double y2) { Sketch_Rectangle(x1, y1, x2, y2, SLATE, 43, 2, GREY); }

// A bolt in side view from the top face y_top through to y_bottom at x, head up.
void rail_bolt(const Fastener_Record &b, double x, double y_top, double y_bottom) {
    // Only a count of exactly 2 puts a washer under the head. The other side gets t_p whatever the
    // count is.
    const double head_washer = b.washers == 2 ? b.t_p : 0.0;
    Sketch_Bolt_Side_View(x, y_top, x, y_bottom, b.d / 2, b.d_e / 2, b.t_k, b.t_m, head_washer, b.t_p, b.d_p / 2, 1,
                          GREEN, 0, 0);
}

// Outlines a clamp that grips the rail's foot. With d = 20 and e_b = 30 the polygon rises 20 at
// the foot's edge, reaches 20 inwards over the foot, is 30 high out to 10 beyond the edge, then
// drops to a tail 10 high that ends 45 beyond it.
void clamp(double x_f, double d, double e_b, double y_t, int sign, double x_a) {
    const double e = std::fmin(e_b, d);
    double xs[8] = {x_f, x_f, x_f - d, x_f - d, x_f + e / 2, x_f + e / 2, x_f + 1.5 * e_b, x_f + 1.5 * e_b};
    double ys[8] = {y_t, y_t - d, y_t - d, y_t - 1.5 * d, y_t - 1.5 * d, y_t - d / 2, y_t - d / 2, y_t};
    // The left clamp is the right one mirrored about the axis (x_a = 100 takes 130 to 70), so the
    // caller passes the right foot edge as x_f for both signs.
    if (sign < 0)
        for (double &x : xs) x = 2 * x_a - x;
    Sketch_Polygon(8, xs, ys, LIGHT_GREY, 26, GREY, 1);
}

// Builds the rail upwards from the girder's upper edge; y grows downwards, so heights are
// subtracted from yt. Floating rails are held by clamps and bolts outside the foot, others by
// welds or by bolts through the foot.
void draw_rail(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const Details_Crane_Record &c = m.crane_block;
    const Profile_Record &g = m.girder;
    const double xa = f.x_a, yt = f.y_t, d = f.d, k = f.k;
    const double x_f = xa + c.b_r / 2, e_b = c.bolt_distance;
    const bool floating = c.fixing == DETAILS_FIXING_FLOATING;
    if (floating) {
        clamp(x_f, d, e_b, yt, 1, xa);
        clamp(x_f, d, e_b, yt, -1, xa);
    }
    // Forms A and F get a head and a neck half as wide, which ends on the foot at yt - d. Any
    // other type is just the rectangle b_r by d drawn afterwards.
    if (c.rail_type == DETAILS_RAIL_FORM_A || c.rail_type == DETAILS_RAIL_FORM_F) {
        const double h_k = Details_Sketch_Rail_Head(c);
        rail_part(xa - c.b_k / 2, yt - c.h_r, xa + c.b_k / 2, yt - c.h_r + h_k);
        rail_part(xa - c.b_k / 4, yt - c.h_r + h_k, xa + c.b_k / 4, yt - d);
        if (m.labels)
            Plot_Text_Printf(xa, yt - c.h_r + h_k / 2, 4, 4, "%s %.0lf", c.rail_type == DETAILS_RAIL_FORM_A ? "A" : "F",
                             c.b_k);
    }
    rail_part(xa - c.b_r / 2, yt - d, xa + c.b_r / 2, yt);
    Gfx_Plot_Coloured_Line(xa - c.b_r / 2, yt, xa + c.b_r / 2, yt, BLACK, 2);

    if (!floating) {
        // The limit is on the weld's leg, sqrt(2) a_w, which must exceed 0.1 mm; a_w = 5 gives a
        // leg of 7.07. A thinner weld draws nothing and does not fall back to bolts.
        if (c.connection_kind >= 1 && c.a_w > 0.1 / std::sqrt(2.0)) {
            const double r = std::sqrt(2.0) * c.a_w;
            Sketch_Fillet_Quadrant(xa + c.b_r / 2, yt, r, 0, GREY, 1, BLACK);
            Sketch_Fillet_Quadrant(xa - c.b_r / 2, yt, r, 1, GREY, 1, BLACK);
            Sketch_Weld_Mark(xa + c.b_r / 2, yt, c.a_w, 0, k, GREY, 1, BLACK);
            Sketch_Weld_Mark(xa - c.b_r / 2, yt, c.a_w, 1, k, GREY, 1, BLACK);
        } else if (c.connection_kind == 0) {
            const Fastener_Record &b = c.fasteners;
            // Here the bolt distance counts inwards from the foot's edges: b_r = 200 and e_b = 40
            // put the bolts 60 either side of the axis.
            const double xr = xa + c.b_r / 2 - e_b, xl = xa - c.b_r / 2 + e_b;
            rail_bolt(b, xr, yt - d, yt + g.t_o);
            rail_bolt(b, xl, yt - d, yt + g.t_o);
            // f.m is in cm of paper, so k turns it into model mm. The nut and washer terms move
            // the dimension line down past the bolt ends.
            const double yd = yt + g.t_o + f.m * k + 2 * b.t_m + b.t_p;
            Plot_Dimension(xa - c.b_r / 2, yd, xl, yd, 0.1, 0);
            Plot_Dimension(xr, yd, xa + c.b_r / 2, yd, 0.1, 0);
            // The range check keeps the lookup inside the 14 diameters; a bolt with its own
            // dimensions has no nominal size to print.
            if (m.labels && !b.own_dimensions && b.size >= 0 && b.size < 14)
                Plot_Text_Printf(xr, yt - d - b.t_k - (b.washers == 2 ? b.t_p : 0.0) - f.u, 2, 4, "M%-3.0f",
                                 Bolt_Diameters[b.size]);
        }
        return;
    }
    // The pad takes the lowest fifth of d, drawn over the foot already there, so the rail gets no
    // higher: d = 50 shows 10 mm of pad.
    if (c.rail_pad) Sketch_Rectangle(xa - c.b_r / 2, yt - 0.2 * d, xa + c.b_r / 2, yt, GREY, 64, 1, GREY);
    if (c.connection_kind == 0) {
        const Fastener_Record &b = c.fasteners;
        // For a floating rail the distance counts outwards instead: b_r = 200 and e_b = 40 give
        // 140 either side. The bolts start at d / 2, the top of the clamp's tail.
        const double xr = xa + c.b_r / 2 + e_b, xl = xa - c.b_r / 2 - e_b;
        rail_bolt(b, xr, yt - d / 2, yt + g.t_o);
        rail_bolt(b, xl, yt - d / 2, yt + g.t_o);
        const double yd = yt + g.t_o + f.m * k + 2 * b.t_m + b.t_p;
        Plot_Dimension(xl, yd, xa - c.b_r / 2, yd, 0.1, 0);
        Plot_Dimension(xa + c.b_r / 2, yd, xr, yd, 0.1, 0);
        Plot_Dimension(xa - g.b_o / 2, yd, xa - c.b_r / 2, yd, 0.1, 0);
    }
}

void draw_load_carrier(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    // The member runs two bands past the content on both sides, so it reads as continuing: p = 0.5
    // cm at k = 100 adds 100 mm at each end.
    const double k = f.k, yt = f.y_t, x1 = -2 * f.p * k, x2 = f.W + 2 * f.p * k;
    Sketch_Rectangle(x1, yt - m.h_L, x2, yt, LIGHT_BLUE, 34, -1, BLACK);
    if (m.t_fu_L <= m.h_L) {
        Sketch_Rectangle(x1, yt - m.t_fu_L, x2, yt, BLUE, 26, -1, BLACK);
        Gfx_Plot_Coloured_Line(x1, yt - m.t_fu_L, x2, yt - m.t_fu_L, BLACK, 1);
    }
    Gfx_Plot_Coloured_Line(x1, yt, x2, yt, BLACK, 2);
    // The name is trimmed in a copy because the model is const. The forced final zero ends the
    // string even if the field is filled to its last byte, at the cost of that character.
    char name[sizeof m.carrier_name];
    std::memcpy(name, m.carrier_name, sizeof name);
    name[sizeof name - 1] = 0;
    Str_Trim(name);
    // Names of five characters or fewer after trimming are not printed.
    if (std::strlen(name) > 5) Plot_Text_Printf(x2, yt - m.t_fu_L - f.u, 2, 1, "%s", name);
    if (m.t_fo_L > 0.0) {
        const double top = yt - m.h_L;
        Sketch_Rectangle(x1, top, x2, top + m.t_fo_L, BLUE, 26, -1, BLACK);
        Gfx_Plot_Coloured_Line(x1, top + m.t_fo_L, x2, top + m.t_fo_L, BLACK, 1);
        Gfx_Plot_Coloured_Line(x1, top, x2, top, BLACK, 2);
    }
}

void draw_welded_plate(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    // Taking off 4 a leaves 2 a of flange on each side for a weld leg of 1.41 a. With b_o = 200
    // and a = 5 the plate is 180 wide, with 10 mm free beside it for a leg of 7.07.
    const double a = m.a_plate, w = m.girder.b_o - 4 * a, xa = f.x_a, yt = f.y_t;
    const double xl = xa - w / 2, xr = xa + w / 2, top = yt - f.s;
    Sketch_Rectangle(xl, top, xr, yt, SLATE, 43, -1, BLACK);
    // Outlines the foot and both sides but not the top, which stays open as a cut edge.
    Gfx_Plot_Coloured_Line(xl, yt, xr, yt, BLACK, 2);
    Gfx_Plot_Coloured_Line(xl, top, xl, yt, BLACK, 2);
    Gfx_Plot_Coloured_Line(xr, top, xr, yt, BLACK, 2);
    const double r = std::sqrt(2.0) * a;
    Sketch_Fillet(xl, yt, r, kPi / 2, kPi / 2, GREY, 1, BLACK);
    Sketch_Fillet(xr, yt, r, 0.0, kPi / 2, GREY, 1, BLACK);
    Sketch_Weld_Mark_Open(xl, yt, a, 1, f.k, GREY, 1, BLACK);
}

// Mirrors the welded plate's idea below the girder: the support starts at the lower edge, is as
// wide as the lower flange, and its bottom edge is left without a line.
void draw_support(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const Profile_Record &g = m.girder;
    const double xl = f.x_a - g.b_u / 2, xr = f.x_a + g.b_u / 2, y = f.y_t + g.h;
    Sketch_Rectangle(xl, y, xr, y + f.s, SLATE, 43, -1, BLACK);
    Gfx_Plot_Coloured_Line(xl, y, xr, y, BLACK, 2);
    Gfx_Plot_Coloured_Line(xl, y, xl, y + f.s, BLACK, 2);
    Gfx_Plot_Coloured_Line(xr, y, xr, y + f.s, BLACK, 2);
}

void draw_wheel_loads(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const Profile_Record &g = m.girder;
    const Details_Crane_Record &c = m.crane_block;
    const double k = f.k, xa = f.x_a, yt = f.y_t;
    // Arrow sizes follow half the paper margin but never fall below the web thickness. With f.m =
    // 1, k = 50 and t_w = 10, a is 25, so width is 12.5, length 25 and head 10 rather than 8.33.
    const double a = std::fmax(f.m * k / 2, g.t_w);
    const double width = std::fmax(a / 2, g.t_w), length = 2 * width, head = std::fmax(a / 3, g.t_w);
    Gfx_Select_Plot_Colour(RED);
    if (!m.lower_flange) {
        // A positive e_y moves the wheel to the left of the axis. A positive H_Ed pushes left
        // against the head's right edge, a negative one pushes right against its left edge.
        Plot_Arrow_Symbol(xa - m.e_y, yt - f.s, kPi / 2, length, head, width, 2);
        if (m.H_Ed > 0.001)
            Plot_Arrow_Symbol(xa + c.b_k / 2, yt - c.h_r, kPi, length, head, width, 2);
        else if (m.H_Ed < -0.001)
            Plot_Arrow_Symbol(xa - c.b_k / 2, yt - c.h_r, 0.0, length, head, width, 2);
        Gfx_Select_Plot_Colour(BLACK);
        if (m.labels && std::fabs(m.e_y) > 0.1) {
            // Counts margins upwards from the content's top at 0: n_v = 3, f.m = 1 and k = 50 give
            // -100.
            const double y_e = (1 - f.n_v) * f.m * k;
            // Both branches run from right to left: with xa = 100, e_y = 20 goes from 100 to 80
            // and e_y = -20 from 120 to 100.
            if (m.e_y > 0.1) Plot_Dimension(xa, y_e, xa - m.e_y, y_e, 0.1, -2);
            else Plot_Dimension(xa - m.e_y, y_e, xa, y_e, 0.1, 2);
            Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 3, " ", 0);
            Gfx_Plot_Coloured_Line(xa, y_e + f.m, xa, yt + g.t_o, BLACK, 1);
            dash_solid();
        }
        return;
    }
    // The wheels run on the upper face of the lower flange, so this level carries the arrow tips
    // and the stress points.
    const double y_f = yt + g.h - g.t_u;
    const double r = g.rolled ? g.r_bottom : 0.0;
    for (int sign : {1, -1}) {
        // n_y is measured from the flange's edge: b_u = 200 and n_y = 30 put the wheels 70 either
        // side of the axis.
        const double x_w = xa + sign * (g.b_u / 2 - m.n_y);
        Gfx_Select_Plot_Colour(RED);
        Plot_Arrow_Symbol(x_w, y_f - f.s, kPi / 2, length, head, width, 2);
        Gfx_Select_Plot_Colour(BLACK);
        if (!m.labels) continue;
        const double y_d = y_f - f.s - f.m * k - a, edge = x_w + sign * m.n_y;
        if (sign > 0) Plot_Dimension(x_w, y_d, edge, y_d, 0.1, -2);
        else Plot_Dimension(edge, y_d, x_w, y_d, 0.1, 0);
        Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        // Point 1 lies under the wheel, 2 at the flange's edge and 0 where the web's root ends,
        // for example 20 from the axis for t_w = 10 and r = 15. All are rounded to whole model mm.
        const double xs[3] = {std::round(x_w), std::round(edge), std::round(xa + sign * (r + g.t_w / 2))};
        const char *labels[3] = {"(1)", "(2)", "(0)"};
        for (int i = 0; i < 3; ++i) {
            Gfx_Plot_Coloured_Line(xs[i], y_f, xs[i], y_f + g.t_u, GREY, 2);
            Plot_Text_Printf(xs[i], y_f + g.t_u, 0, 4, "%s", labels[i]);
        }
        Gfx_Select_Plot_Colour(BLACK);
        // Must come before the next pass, or the left wheel's arrow and dimension would take over
        // the pattern.
        dash_solid();
    }
}

// Draws the load towards the loaded face for either sign; only the colour tells a positive load
// from a negative one.
void draw_single_load(const Details_Girder_Model &m, const Details_Sketch_Frame &f) {
    const Profile_Record &g = m.girder;
    const double k = f.k, xa = f.x_a;
    const bool upper = !m.lower_flange;
    const double face = upper ? f.y_t : f.y_t + g.h;
    // Without an element height the arrows would shrink to nothing, so 1.2 margins stand in: 60 mm
    // for f.m = 1 and k = 50.
    const double s = f.s < 0.001 ? 1.2 * f.m * k : f.s;
    const int dir = upper ? 1 : -1;  // +1: the arrows point down onto the face
    const double angle = upper ? kPi / 2 : -kPi / 2;
    const bool positive = m.F_z_Ed > 0.001;
    double L, width, head;
    if (Details_Sketch_Introduction_Valid(m)) {
        const double s_s = Details_Web_Root_Width(&g, upper ? 1 : 0, nullptr, 0);
        const double t_l = upper ? g.t_o : g.t_u;
        // Small arrows are at most as long as the element is high, except for kind 3, which takes
        // its length from the margin. With t_w = 10, t_l = 15 and s = 100 they are 20 long and the
        // main arrow 40.
        const double l = m.introduction_kind == 3 ? 0.9 * f.m * k : std::fmin(2 * std::fmin(g.t_w, t_l), s);
        Gfx_Select_Plot_Colour(positive ? LIGHT_RED : LIGHT_BLUE);
        // Five arrows divide the width into quarters: s_s = 100 puts them at -50, -25, 0, 25 and
        // 50 from the axis.
        for (int i = 0; i <= 4; ++i)
            Plot_Arrow_Symbol(xa - s_s / 2 + i * s_s / 4, face, angle, l, l / 3, l / 2, 2);
        L = 2 * l, width = l, head = 2 * l / 3;
    } else {
        L = 0.7 * s, width = L / 2, head = L / 3;
    }
    const int colour = positive ? RED : BLUE;
    Gfx_Select_Plot_Colour(colour);
    Plot_Arrow_Symbol(xa, face, angle, L, head, width, 2);
    const double end = face - dir * L;
    Gfx_Plot_Coloured_Line(xa, end, xa, face, colour, 2);
    Gfx_Select_Plot_Colour(colour);
    Plot_Text_Printf(xa + 0.2 * k, end, upper ? 0 : 2, 3, "%s", "Fz,Ed");
    Gfx_Select_Plot_Colour(BLACK);
}

} // namespace

bool Details_Sketch_Introduction_Valid(const Details_Girder_Model &m) {
    return m.crane == 0 && m.introduction_kind >= 0 && m.introduction_kind <= 3;
}

double Details_Sketch_Rail_Head(const Details_Crane_Record &c) {
    if (c.rail_type == DETAILS_RAIL_FORM_F) return 41.0;
    // The cap keeps the head within the rail: b_k = 100 and h_r = 75 give 40, but h_r = 30 gives
    // 30.
    if (c.rail_type == DETAILS_RAIL_FORM_A) return std::fmin(0.4 * c.b_k, c.h_r);
    return 0.0;
}

// Kinds 0 and 1 are drawn only on the upper flange and kind 2 only under the lower one. Kind 3, an
// invalid introduction and a crane on the lower flange leave the element out.
void Details_Sketch_Load_Element(const Details_Girder_Model *m, const Details_Sketch_Frame &f) {
    const bool valid = Details_Sketch_Introduction_Valid(*m);
    if (!m->lower_flange) {
        if (m->crane) draw_rail(*m, f);
        else if (valid && m->introduction_kind == 0) draw_load_carrier(*m, f);
        else if (valid && m->introduction_kind == 1) draw_welded_plate(*m, f);
    } else if (valid && m->introduction_kind == 2) {
        draw_support(*m, f);
    }
    Gfx_Select_Plot_Colour(BLACK);
}

void Details_Sketch_Loads(const Details_Girder_Model *m, const Details_Sketch_Frame &f) {
    // A vertical load this small suppresses everything here, including the horizontal arrow and
    // the stress points; it also means the sign test in draw_single_load never sees a zero load.
    if (std::fabs(m->F_z_Ed) <= 0.001) return;
    if (m->crane) draw_wheel_loads(*m, f);
    else draw_single_load(*m, f);
}
