// The flange-cleat detail: the angle between column flange and beam flange in side view with its
// backing plate, the column bolt and the bolts through the beam flange, and the view onto the
// column face with the beam flange cut, the cleat's legs and its bolts in plan; as a detail
// drawing with the members, dimension chains and bolt numbers.
#include "conndraw_cleat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "anschluss_record.h"
#include "conndraw_detail_frame.h"
#include "conndraw_frame.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "vexogrft_oli.h"

namespace {

struct Cleat {
    const Anschluss_Side *sd;
    const Profile_Record *angle;
    double d1, d2, d3, d4;  // leg along the beam flange and its thickness, leg on the column and its
    double b_a, g_a, e1, e2, t_c, t_f, t_b, l_b;
    int N_t;
    double e_t, p_t;
    const Fastener_Record *F1, *F2;
    double sx, sy;          // +1/-1: side 1 mirrors left to right, the lower cleat top to bottom
    bool mirrored;          // the angle drawn mirrored
    int fill_colour;
};

Cleat cleat_of(const Anschluss_Geometry &g, int side, int option) {
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, side);
    Cleat c{};
    c.sd = &sd;
    c.angle = &sd.cleat_section;
    c.d1 = sd.cleat_section.h, c.d2 = sd.cleat_section.t_w, c.d3 = sd.cleat_section.b_o, c.d4 = sd.cleat_section.t_o;
    c.b_a = sd.cleat_length, c.g_a = sd.cleat_gap, c.e1 = sd.edge_top, c.e2 = sd.edge_side;
    c.t_c = side == 0 ? g.column.section.t_u : g.column.section.t_o;
    const bool lower = option & CONNDRAW_CLEAT_MIRRORED;
    c.t_f = lower ? sd.beam.t_u : sd.beam.t_o;
    c.t_b = sd.packing_present ? sd.packing_plate.t : 0.0;
    c.l_b = sd.packing_present ? sd.packing_plate.l : 0.0;
    c.N_t = std::clamp(sd.cleat_rows, 0, int(ANSCHLUSS_MAX_ROWS));
    c.e_t = sd.cleat_edge, c.p_t = sd.cleat_pitch;
    c.F1 = &sd.bolts, c.F2 = &sd.cleat_bolts;
    c.sx = side == 1 ? -1.0 : 1.0;
    c.sy = lower ? -1.0 : 1.0;
    c.mirrored = (side == 1) != lower;
    return c;
}

void bolt_side(const Fastener_Record &F, double x1, double y1, double x2, double y2, int orientation) {
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    const double under_head = F.washers >= 2 ? F.t_p : 0.0, under_nut = F.washers >= 1 ? F.t_p : 0.0;
    Sketch_Bolt_Side_View(x1, y1, x2, y2, F.d / 2, F.d_e / 2, F.t_k, F.t_m, under_head, under_nut, F.d_p / 2,
                          orientation, slot, fill, 1);
}

// A bolt through the beam flange, from the leg's outer face to the flange's far face, its head on
// the leg.
void beam_bolt(const Cleat &c, double x, double y_f) {
    const double leg = y_f - c.sy * c.d2, far = y_f + c.sy * c.t_f;
    if (c.sy > 0) bolt_side(*c.F2, x, leg, x, far, 1);
    else bolt_side(*c.F2, x, far, x, leg, 3);
}

// The side view's elements at the face point: angle, backing plate, column bolt and beam bolts.
void view_1_elements(const Cleat &c, double x_f, double y_f, double s) {
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = x_f, rq.y = y_f;
    rq.scale = s;
    rq.fill_colour = c.fill_colour;
    rq.line_record = 1;
    rq.edge_colour = 0;
    rq.section = c.angle;
    rq.mirror_x = c.sx < 0;
    rq.mirror_y = c.sy < 0;
    Sketch_Section(&rq, Plot_State.stream, 2, 0, 0);
    const double y_bolt = y_f + c.sy * (c.e1 - c.d3);
    const double far = x_f - c.sx * (c.t_c + c.t_b);
    if (c.t_b > 0.001)
        Sketch_Rectangle(x_f - c.sx * c.t_c, y_bolt - c.l_b / 2, far, y_bolt + c.l_b / 2, 2, 59, 1, 0);
    const double head = x_f + c.sx * c.d4;
    if (c.sx > 0) bolt_side(*c.F1, head, y_bolt, far, y_bolt, 0);
    else bolt_side(*c.F1, far, y_bolt, head, y_bolt, 2);
    for (int i = 0; i < c.N_t; ++i) beam_bolt(c, x_f + c.sx * (c.d1 - c.e_t - i * c.p_t), y_f);
}

// The view onto the column face around (x_c, y_f): the column leg, the beam leg, the column bolts
// in plan and the beam bolts in side view.
void view_2_elements(const Cleat &c, double x_c, double y_f, int fill_code) {
    const double half = c.b_a / 2, w = c.b_a - 2 * c.e2;
    const auto leg = [&](double y1, double y2) {
        Gfx_Select_Plot_Colour(c.fill_colour);
        Plot_Set_Fill(fill_code);
        Plot_Rectangle_Filled(x_c - half, y1, x_c + half, y2);
        Gfx_Select_Plot_Colour(0);
        Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
        const double xs[4] = {x_c - half, x_c + half, x_c + half, x_c - half}, ys[4] = {y1, y1, y2, y2};
        for (int k = 0; k < 4; ++k) Plot_Line(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
        Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    };
    leg(y_f - c.sy * c.d3, y_f);
    leg(y_f - c.sy * c.d2, y_f);
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    const double y_bolt = y_f + c.sy * (c.e1 - c.d3);
    for (double x : {x_c - w / 2, x_c + w / 2}) {
        Sketch_Bolt_Plan_View(x, y_bolt, c.F1->d / 2, c.F1->d_e / 2, c.F1->d_p / 2, slot, fill, 0, 1);
        if (c.N_t >= 1) beam_bolt(c, x, y_f);
    }
    Gfx_Select_Plot_Colour(0);
}

void dim(double x1, double y1, double x2, double y2, int code) { Plot_Dimension(x1, y1, x2, y2, 0.1, code); }

// A horizontal dimension from a to b as the right side writes it; side 1 exchanges the ends and
// turns the outer side codes.
void hdim(const Cleat &c, double a, double b, double y, int code) {
    if (c.sx > 0) dim(a, y, b, y, code);
    else dim(b, y, a, y, -code);
}

double side_view(const Anschluss_Geometry &g, const Cleat &c, double scale, int side, FILE *list) {
    const double m2 = 2 * c.F1->t_m;
    const double W1 = std::max(c.t_b + c.t_c + m2 + c.d1, c.b_a), H1 = c.t_f + c.t_b + c.d3 + m2;
    ConnDraw_Detail d;
    if (!ConnDraw_Detail_Begin(&d, list, W1, H1, scale, CONNDRAW_BOX_CLEAT_VIEW_1, c.fill_colour, 43, 0, &g, side,
                               CONNDRAW_DETAIL_HEADING, 0.0))
        return 0.0;
    const double s = d.s;
    const double x_f = c.sx > 0 ? c.t_c + c.t_b + m2 : W1 - c.t_c - c.t_b - m2, y_f = c.d3;
    // the beam flange from the gap to the drawing's end, the column flange over the whole height
    int slot, fill;
    ConnDraw_Pair(1, &slot, &fill);
    const double x_g = x_f + c.sx * c.g_a, x_end = c.sx > 0 ? W1 : 0.0, y_fl = y_f + c.sy * c.t_f;
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(34);
    Plot_Rectangle_Filled(x_g, y_f, x_end, y_fl);
    const double x_c = x_f - c.sx * c.t_c;
    Plot_Rectangle_Filled(x_c, 0.0, x_f, H1);
    Gfx_Select_Plot_Colour(0);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
    Plot_Line(x_end, y_f, x_g, y_f);
    Plot_Line(x_g, y_f, x_g, y_fl);
    Plot_Line(x_g, y_fl, x_end, y_fl);
    Plot_Line(x_c, 0.0, x_c, H1);
    Plot_Line(x_f, 0.0, x_f, H1);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    view_1_elements(c, x_f, y_f, s);
    Gfx_Select_Plot_Colour(0);
    // the chains below: the beam bolts from the leg's end, then the leg beyond the gap and the gap
    double y_1 = H1 + 0.6 * s;
    const double x_leg = x_f + c.sx * c.d1;
    if (c.N_t >= 1) {
        double x = x_leg - c.sx * c.e_t;
        hdim(c, x_leg, x, y_1, -2);
        for (int i = 1; i < c.N_t; ++i, x -= c.sx * c.p_t) hdim(c, x, x - c.sx * c.p_t, y_1, 0);
        hdim(c, x, x_f, y_1, 2);
        y_1 += 0.6 * s;
    }
    hdim(c, x_leg, x_g, y_1, 0);
    hdim(c, x_g, x_f, y_1, 2);
    // the column leg beside the drawing: edge distance, the rest, and the leg
    const double x_r = W1 + 0.6 * s, y_free = y_f - c.sy * c.d3, y_bolt = y_f + c.sy * (c.e1 - c.d3);
    dim(x_r, y_free, x_r, y_bolt, -2);
    dim(x_r, y_bolt, x_r, y_f, -2);
    dim(x_r + 0.6 * s, y_free, x_r + 0.6 * s, y_f, -2);
    // bolt numbers: 1 the column bolt, the beam bolts from the face outwards 2, 3, ...
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
    Gfx_Select_Plot_Colour(13);
    const double k = c.F1->t_k;
    const int h_code = c.sx > 0 ? 2 : 0;
    Plot_Text_Printf(x_f + c.sx * (2 * k + c.d4), y_bolt, h_code, 4, "%d", 1);
    for (int i = 0; i < c.N_t; ++i) {
        const double x = x_f + c.sx * (c.d1 - c.e_t - i * c.p_t), y = y_f - c.sy * (2 * k + c.d4);
        if (c.mirrored) Plot_Text_Printf(x, y - 0.1 * s, h_code, 1, "%d", c.N_t + 1 - i);
        else Plot_Text_Printf(x, y + 0.1 * s, h_code, 3, "%d", c.N_t + 1 - i);
    }
    Gfx_Select_Plot_Colour(0);
    return ConnDraw_Detail_End(&d);
}

void face_view(const Anschluss_Geometry &g, const Cleat &c, double scale, int side, FILE *list, double r, int fill_code) {
    const double W2 = c.b_a, H2 = 2 * c.F1->t_m + c.d3 + c.t_f + c.t_b;
    ConnDraw_Detail d;
    const int place = r > 0 ? CONNDRAW_DETAIL_BESIDE : CONNDRAW_DETAIL_HEADING;
    if (!ConnDraw_Detail_Begin(&d, list, W2, H2, scale, CONNDRAW_BOX_CLEAT_VIEW_2, c.fill_colour, 43, 0, &g, side,
                               place, r, 0.4))
        return;
    const double s = d.s, x_c = W2 / 2, y_f = c.d3;
    // the beam flange with its web stub, cut below the cleat's bolts
    const Anschluss_Side &sd = *c.sd;
    Profile_Record t;
    Profile_Clear(&t);
    t.origin = sd.beam.origin, t.type = 11, t.rolled = sd.beam.rolled;
    t.mat = sd.beam.mat;
    t.r_top = t.r_bottom = sd.beam.r_top;
    t.a_top = t.a_bottom = sd.beam.a_top;
    t.h = 2 * c.F1->t_m + c.t_b + c.t_f, t.t_w = sd.beam.t_w;
    t.b_o = t.b_u = std::min(sd.beam.b_o, c.b_a), t.t_o = t.t_u = c.t_f;
    Profile_Build(&t, nullptr, 0, "");
    int slot, fill;
    ConnDraw_Pair(1, &slot, &fill);
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = x_c, rq.y = y_f, rq.scale = s;
    rq.fill_colour = slot, rq.line_record = 1, rq.edge_colour = 0;
    rq.section = &t;
    Sketch_Section(&rq, Plot_State.stream, 2, 0, 0);
    // white lines mask the cut of the web stub and flange edges the cleat hides
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
    Gfx_Select_Plot_Colour(1);
    Plot_Line(x_c - t.t_w / 2, y_f + t.h, x_c + t.t_w / 2, y_f + t.h);
    if (c.b_a + 0.001 < sd.beam.b_o)
        for (double x : {x_c - c.b_a / 2, x_c + c.b_a / 2}) Plot_Line(x, y_f, x, y_f + c.t_f);
    Gfx_Select_Plot_Colour(0);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    // the bolt chain across the cleat, then the cleat against the beam flange
    double y_1 = H2 + 0.6 * s;
    const double x_e = x_c + c.sx * c.b_a / 2, w = c.b_a - 2 * c.e2;
    hdim(c, x_e, x_e - c.sx * c.e2, y_1, -2);
    hdim(c, x_e - c.sx * c.e2, x_e - c.sx * (c.e2 + w), y_1, 0);
    hdim(c, x_e - c.sx * (c.e2 + w), x_e - c.sx * c.b_a, y_1, 2);
    y_1 += 0.6 * s;
    const double b_o = sd.beam.b_o;
    if (c.b_a - 0.001 <= b_o) {
        hdim(c, x_e, x_e - c.sx * c.b_a, y_1, 0);
    } else {
        const double o = (c.b_a - b_o) / 2;
        hdim(c, x_e, x_e - c.sx * o, y_1, -2);
        hdim(c, x_e - c.sx * o, x_e - c.sx * (o + b_o), y_1, 0);
        hdim(c, x_e - c.sx * (o + b_o), x_e - c.sx * c.b_a, y_1, 2);
    }
    view_2_elements(c, x_c, y_f, fill_code);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
    Gfx_Select_Plot_Colour(13);
    Plot_Text_Printf(x_c, y_f + c.sy * (c.e1 - c.d3), 4, 4, "%d", 1);
    Gfx_Select_Plot_Colour(0);
    ConnDraw_Detail_End(&d);
}

} // namespace

double ConnDraw_Cleat_Detail(int fill_colour, int fill_code, const Anschluss_Geometry *g, double x0, double y0,
                             double s, int side, FILE *list, int option) {
    if (!g || (side != 0 && side != 1)) return 0.0;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(g, side);
    if (sd.connection_type != ANSCHLUSS_CLEATS) return 0.0;
    Cleat c = cleat_of(*g, side, option);
    c.fill_colour = fill_colour;
    if (!list) {
        if (s < 0.001) return 0.0;
        if (option & CONNDRAW_CLEAT_VIEW_1) view_1_elements(c, x0, y0, s);
        if (option & CONNDRAW_CLEAT_VIEW_2) view_2_elements(c, x0, y0, fill_code);
        Gfx_Select_Plot_Colour(0);
        return 0.0;
    }
    double r = 0.0;
    if (option & CONNDRAW_CLEAT_VIEW_1) r = side_view(*g, c, s, side, list);
    if (option & CONNDRAW_CLEAT_VIEW_2) face_view(*g, c, s, side, list, r, fill_code);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(list, 4, 0.0f);
    OLI_setYPositionCM(list, 1, -0.5f);
    return r;
}
