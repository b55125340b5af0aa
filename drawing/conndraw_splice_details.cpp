// The detail drawings of splices: one cover-plate set of a beam splice in plan view with the bolts
// of both beams, the gap and the dimension chains, and the end plate of the bolted splice in the
// beam of a frame corner in front view with its four bolts, the beam's section and its welds.
#include <algorithm>
#include <cmath>
#include <vector>

#include "anschluss_record.h"
#include "conndraw.h"
#include "conndraw_detail_frame.h"
#include "conndraw_frame.h"
#include "fastener.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "lasche_set.h"
#include "num_round.h"
#include "plat_cp850.h"
#include "weld_data.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "sketch_section.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

namespace {

// A filled rectangle with its four edges in black, line style 2.
void filled_plate(double x1, double y1, double x2, double y2, int fill_colour, int fill_code) {
    const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    Gfx_Select_Plot_Colour(fill_colour);
    Plot_Set_Fill(fill_code);
    Plot_Fill_Polygon(4, xs, ys);
    for (int k = 0; k < 4; ++k) Gfx_Plot_Coloured_Line(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], 0, 2);
    Gfx_Select_Plot_Colour(0);
}

void plan_bolt(double x, double y, const Fastener_Record &b, double washer) {
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    Sketch_Bolt_Plan_View(x, y, b.d / 2, b.d_e / 2, washer, slot, fill, 0, 1);
}

// A chain of dimensions along x at y (or along y at x when vertical) from `from` over the lengths
// with their side codes.
struct Chain {
    bool vertical;
    double at, pos;
    void add(double length, int side) {
        if (vertical) Plot_Dimension(at, pos, at, pos + length, 0.1, side);
        else Plot_Dimension(pos, at, pos + length, at, 0.1, side);
        pos += length;
    }
    void pitches(int count, double p) {
        for (int k = 0; k + 1 < count; ++k) add(p, 0);
    }
};

// The dashed gap lines across a plate from y0 to y1.
void gap_lines(double x_c, double gap, double y0, double y1) {
    if (gap <= 0.001) return;
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Gfx_Plot_Coloured_Line(x_c - gap / 2, y0, x_c - gap / 2, y1, 2, 1);
    Gfx_Plot_Coloured_Line(x_c + gap / 2, y0, x_c + gap / 2, y1, 2, 1);
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 0, " ", 0);
}

// The bolts of both groups: rows along the beams from each plate end, across from y_edge by the
// pitches (dir -1 from the lower edge of the plate upwards).
void group_bolts(const Lasche_Set &set, double x_c, double y_edge, double dir) {
    const double l_A = set.outer.l;
    const Lasche_Bolt_Group *groups[2] = {&set.left, &set.right};
    for (int g = 0; g < 2; ++g) {
        const Lasche_Bolt_Group &b = *groups[g];
        const double start = g == 0 ? x_c - l_A / 2 + b.e_1 : x_c + l_A / 2 - b.e_1;
        const double step = g == 0 ? b.p_1 : -b.p_1;
        for (int r = 0; r < b.n_1; ++r)
            for (int k = 0; k < b.n_2; ++k)
                plan_bolt(start + r * step, y_edge + dir * (b.e_2 + k * b.p_2), b.fastener, b.fastener.d_p / 2);
    }
}

// The mirror images of the bolts on a flange plate, counted from its other edge.
void mirrored_bolts(const Lasche_Set &set, double x_c, double y_far) { group_bolts(set, x_c, y_far, -1.0); }

// The across chain of one group from y_top down: e2, the pitches, then e22 (web) or w2, the
// pitches again and e2 (flange).
void across_chain(Chain c, const Lasche_Bolt_Group &b, int chord, double w_2, int closing) {
    c.add(b.e_2, -2);
    c.pitches(b.n_2, b.p_2);
    if (chord == LASCHE_WEB) {
        c.add(b.e_22, closing);
        return;
    }
    c.add(w_2, 0);
    c.pitches(b.n_2, b.p_2);
    c.add(b.e_2, 2);
}

} // namespace

void ConnDraw_Splice_Plate_Detail(int fill_colour, int fill_code, const Lasche_Set *set, double s, double A, double B,
                                  double gap, int chord, FILE *list, int option) {
    if (!list || !set || s < 0.001) return;
    const bool outer = set->kind != 0 && set->outer.t > 0.001;
    const bool inner = set->kind != 0 && set->inner_plates && set->inner.t > 0.001;
    if (!outer && !inner) return;
    const bool equal = Lasche_Same_Plate(&set->left, &set->right) != 0;
    ConnDraw_Refresh_Pairs();
    if (fill_colour == 0) fill_code = 0;
    // the default records go into the block (ahead of it they would stand in the list as text)
    const bool inner_view = (option & 4) && outer && inner && chord != LASCHE_WEB;
    const double m = 1.0 / s;
    Plot_Begin_Graphic(list, -s, B + (inner_view ? 1.4 : 1.0) * s, A + s, -s, m, m, 0.0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Begin_Group();
    ConnDraw_Default_Records(Plot_State.stream);
    Plot_Set_Dimension_Style(8);

    const double x_c = A / 2, l_A = set->outer.l, w_A = set->outer.b;
    Gfx_Select_Plot_Colour(0);
    Gfx_Select_Plot_Colour(6);
    const char *label = chord == LASCHE_TOP_FLANGE ? "Obergurt" : chord == LASCHE_WEB ? "Steg" : "Untergurt";
    Plot_Text_Printf(x_c, -s, 0, 4, "%s", label);
    Gfx_Select_Plot_Colour(0);

    const Lasche_Bolt_Group &g1 = set->left, &g2 = set->right;
    // the outer plate's chains
    Plot_Dimension(x_c + l_A / 2, -0.4 * s, x_c - l_A / 2, -0.4 * s, 0.1, 2);
    if (equal) Plot_Dimension(x_c - l_A / 2 - 0.4 * s, 0, x_c - l_A / 2 - 0.4 * s, w_A, 0.1, 2);
    else across_chain(Chain{true, x_c - l_A / 2 - 0.4 * s, 0}, g1, chord, set->w_2, 2);
    Chain along{false, w_A + 0.6 * s, x_c - l_A / 2};
    along.add(g1.e_1, 2);
    along.pitches(g1.n_1, g1.p_1);
    if (gap > 0.1) {
        along.add(g1.e_11, -2);
    } else {
        along.add(set->w_1, 0);
        along.pitches(g2.n_1, g2.p_1);
        along.add(g2.e_1, -2);
    }
    across_chain(Chain{true, x_c + l_A / 2 + 0.8 * s, 0}, g2, chord, set->w_2, 2);

    if (outer) {
        filled_plate(x_c - l_A / 2, 0, x_c + l_A / 2, w_A, fill_colour, fill_code);
        gap_lines(x_c, gap, 0, w_A);
        group_bolts(*set, x_c, 0, 1.0);
        if (chord != LASCHE_WEB) mirrored_bolts(*set, x_c, w_A);
    }
    if (inner_view) {
        const double l_B = set->inner.l, w_B = set->inner.b, y_0 = w_A + s;
        // the first inner plate with its bolts from its upper edge
        filled_plate(x_c - l_B / 2, y_0, x_c + l_B / 2, y_0 + w_B, fill_colour, fill_code);
        gap_lines(x_c, gap, y_0, y_0 + w_B);
        group_bolts(*set, x_c, y_0, 1.0);
        const double x_l = x_c - 0.4 * s - l_B / 2;
        Plot_Dimension(x_l, y_0 + w_B, x_l, y_0 + w_A - w_B, 0.1, 2);
        if (equal) {
            Plot_Dimension(x_l, y_0, x_l, y_0 + w_B, 0.1, -2);
        } else {
            Chain c{true, x_l, y_0};
            c.add(g1.e_2, -2);
            c.pitches(g1.n_2, g1.p_2);
            c.add(g1.e_22, 0);
        }
        Chain c2{true, x_c + 0.8 * s + l_B / 2, y_0};
        c2.add(g2.e_2, -2);
        c2.pitches(g2.n_2, g2.p_2);
        c2.add(g2.e_22, 2);
        // the second inner plate, its bolts counted from its lower edge
        filled_plate(x_c - l_B / 2, y_0 + w_A - w_B, x_c + l_B / 2, y_0 + w_A, fill_colour, fill_code);
        gap_lines(x_c, gap, y_0 + w_A - w_B, y_0 + w_A);
        group_bolts(*set, x_c, y_0 + w_A, -1.0);
    }
    Plot_End_Group();
    Io_Printf_If_Open(Plot_State.stream, " -1\n");
}

namespace {

// A weld seam as a grey rectangle with its mark.
void seam(double x1, double y1, double x2, double y2, int edge, double mx, double my, double a, int orientation,
          double s) {
    Sketch_Rectangle(x1, y1, x2, y2, 2, 59, 1, edge);
    Sketch_Weld_Mark(mx, my, a, orientation, s, -1, 1, 0);
}

} // namespace

namespace {

// The end plate of the splice with its four bolts, the welds joining the beam to it and the beam's
// section on it, about the centre line x_c (y down from the plate's upper edge) at s model mm per
// paper cm. A separate section at the connection (an inclined beam) turns the flange welds by the
// beam's inclination.
void end_plate_splice_elements(const Anschluss_Geometry &g, const Anschluss_Side &S, double x_c, double s,
                               int fill_colour, int fill_code, FILE *section_stream) {
    const Profile_Record &p = S.beam;
    const double b_c = g.column.section.b_u;
    const Plate_Record &pl = S.beam_splice_plate;
    const double b = pl.b, h_p = pl.l;
    const double e2 = S.beam_splice_edge_side, e_o = S.beam_splice_edge_top, pitch = S.beam_splice_pitch;
    const double x_0 = x_c - b / 2;
    filled_plate(x_0, 0, x_0 + b, h_p, fill_colour, fill_code);
    const Fastener_Record &fb = S.bolts;
    const double washer = fb.washers >= 2 ? fb.d_p / 2 : 0.0;
    for (double x : {x_0 + e2, x_0 + b - e2})
        for (double y : {e_o, e_o + pitch}) plan_bolt(x, y, fb, washer);

    const double alpha = S.inclined ? S.beam_angle * kPi / 180 : 0.0;
    const double r_o = p.rolled ? p.r_top : std::sqrt(2.0) * p.a_top;
    const double r_u = p.rolled ? p.r_bottom : std::sqrt(2.0) * p.a_bottom;
    const double t_w = p.t_w, t_fo = p.t_o, t_fu = p.t_u, h = p.h;
    const auto length = [](const Weld_Record &w, double fallback) { return w.l_w < 0.001 ? fallback : w.l_w; };
    const double a_1 = S.weld_top.a, a_2 = S.weld_web.a, a_3 = S.weld_bottom.a;
    if (a_1 > 0.1) {
        const double l = length(S.weld_top, std::min(p.b_o, b_c));
        const double D1 = a_1 / std::cos((kPi / 2 - alpha) / 2);
        const double e1 = S.column_end_distance;
        if (e1 > 0.1 && e1 + 0.001 < D1) seam(x_c - l / 2, -D1, x_c + l / 2, 0, 0, x_c, -D1, a_1, 0, s);
        const double x_L = x_c - t_w / 2 - r_o, x_R = x_c + t_w / 2 + r_o;
        if (x_c - l / 2 < x_L && t_fo > 0)
            seam(x_c - l / 2, t_fo, x_L, t_fo + D1, 2, (x_c + x_L - l / 2) / 2, t_fo + D1, a_1, 2, s);
        if (x_R < x_c + l / 2 && t_fo > 0)
            seam(x_R, t_fo, x_c + l / 2, t_fo + D1, 2, (x_c + x_R + l / 2) / 2, t_fo + D1, a_1, 3, s);
    }
    if (a_3 > 0.1) {
        const double l = length(S.weld_bottom, std::min(p.b_u, b_c));
        const double D3 = a_3 / std::cos((alpha + kPi / 2) / 2);
        seam(x_c - l / 2, h, x_c + l / 2, h + D3, 2, x_c, h + D3, a_3, 3, s);
        const double D3i = a_3 / std::cos((kPi / 2 - alpha) / 2), y_u = h - t_fu;
        const double x_L = x_c - t_w / 2 - r_u, x_R = x_c + t_w / 2 + r_u;
        if (x_c - l / 2 < x_L && t_fu > 0)
            seam(x_c - l / 2, y_u - D3i, x_L, y_u, 2, (x_c + x_L - l / 2) / 2, y_u - D3i, a_3, 1, s);
        if (x_R < x_c + l / 2 && t_fu > 0)
            seam(x_R, y_u - D3i, x_c + l / 2, y_u, 2, (x_c + x_R + l / 2) / 2, y_u - D3i, a_3, 0, s);
    }
    if (a_2 > 0.001) {
        const double D2 = std::sqrt(2.0) * a_2;
        const double l = length(S.weld_web, h - (r_o + t_fo + r_u + t_fu));
        const double y_m = t_fo + (r_o - r_u + h - t_fu - t_fo) / 2;
        seam(x_c - t_w / 2 - D2, y_m - l / 2, x_c - t_w / 2, y_m + l / 2, 2, x_c - t_w / 2 - D2, y_m, a_2, 1, s);
        seam(x_c + t_w / 2, y_m - l / 2, x_c + t_w / 2 + D2, y_m + l / 2, 2, x_c + t_w / 2 + D2, y_m, a_2, 0, s);
    }
    int slot, fill;
    ConnDraw_Pair(1, &slot, &fill);
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = x_c, rq.y = 0;
    rq.scale = s;
    rq.fill_colour = slot;
    rq.line_record = 2;
    rq.edge_colour = 0;
    rq.section = &p;
    Sketch_Section(&rq, section_stream, 0, 0, 0);
}

} // namespace

void ConnDraw_End_Plate_Splice_Detail(int fill_colour, int fill_code, const Anschluss_Geometry *g, double x0,
                                      double scale, int side, void *, FILE *list) {
    if (!g || g->kind != ANSCHLUSS_KIND_FRAME || g->sub_kind != 1) return;
    const Anschluss_Side *S = Anschluss_Geometry_Side(g, side);
    if (!S || S->connection_type != ANSCHLUSS_WELDED || !S->beam_splice) return;
    const Profile_Record &p = S->beam;
    const double b_c = g->column.section.b_u;
    const double W = std::max(b_c, p.b_u), H = p.h + b_c / 4;
    if (!list) {
        // without a list there is no block: a given scale still writes the plate, bolts, welds
        // and section through the plot writer's current stream
        if (scale < 0.001 || W < 1.0 || H < 1.0) return;
        ConnDraw_Refresh_Pairs();
        end_plate_splice_elements(*g, *S, W / 2, scale, fill_colour, fill_colour == 0 ? 0 : fill_code,
                                  Plot_State.stream);
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (W < 1.0 || H < 1.0) {
        OLI_restoreYPosition(list, 1);
        OLI_setMarginsCM(list, 1, static_cast<float>(x0), 0.0f);
        return;
    }
    ConnDraw_Detail d;
    if (!ConnDraw_Detail_Begin(&d, list, W, H, scale, CONNDRAW_BOX_END_PLATE_SPLICE, fill_colour, fill_code, 0, g, side,
                               CONNDRAW_DETAIL_BESIDE, x0))
        return;
    const double s = d.s;
    const Plate_Record &pl = S->beam_splice_plate;
    const double b = pl.b, h_p = pl.l;
    const double e_o = S->beam_splice_edge_top, pitch = S->beam_splice_pitch, e2 = S->beam_splice_edge_side;
    const double x_c = W / 2, x_0 = x_c - b / 2;

    Chain across{false, h_p + 0.6 * s, x_0};
    across.add(e2, 2);
    across.add(b - 2 * e2, 0);
    across.add(e2, -2);
    Plot_Dimension(x_0, h_p + 1.2 * s, x_0 + b, h_p + 1.2 * s, 0.1, 0);
    Chain down{true, W + 0.6 * s, 0};
    down.add(e_o, -2);
    down.add(pitch, 0);
    down.add(h_p - e_o - pitch, 2);
    Plot_Dimension(W + 1.2 * s, 0, W + 1.2 * s, h_p, 0.1, -2);

    end_plate_splice_elements(*g, *S, x_c, s, d.fill_colour, d.fill_code, list);

    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
    Gfx_Select_Plot_Colour(0);
    Plot_Text_Printf(x_c, -0.2 * s, 4, 4, "%s", "Stirnblechstoß"_cp);
    ConnDraw_Detail_End(&d);
    OLI_setYPositionCM(list, 4, 0.0f);
    OLI_setYPositionCM(list, 1, -0.5f);
}

namespace {

bool has_plates(const Lasche_Set &set) { return set.kind != 0 && set.outer.t > 0.001; }

} // namespace

double ConnDraw_Cover_Plate_Details(const Anschluss_Record *record, double scale, double r, FILE *list) {
    if (!record || !list) return r;
    const Anschluss_Geometry &g = record->geometry;
    if (g.kind != ANSCHLUSS_KIND_SPLICE || g.right.connection_type != ANSCHLUSS_COVER_PLATES) return r;
    OLI_setYPositionCM(list, 4, 0.0f);
    OLI_setYPositionCM(list, 1, -0.5f);
    const Lasche_Set &T = g.plates_top, &W = g.plates_web, &B = g.plates_bottom;
    double L = 0, width = 0;
    for (const Lasche_Set *set : {&T, &W, &B}) {
        if (!has_plates(*set)) continue;
        L = std::max(L, set->outer.l);
        const bool twice = set != &W && set->inner_plates;
        width = std::max(width, (twice ? 2 : 1) * set->outer.b);
    }
    // paper cm per model mm: the drawing's scale, or one scale from the largest plate for all
    const double m = scale > 0.1 ? 0.1 / scale : Num_Drawing_Scale(L, width, 16.0 / 3 - 2, 22 * 0.5 - 3, 1);
    if (m <= 0) return r;
    const double unit = 1.0 / m, step = m * L + 2;
    ConnDraw_Refresh_Pairs();
    int slot, fill;
    ConnDraw_Pair(4, &slot, &fill);
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, static_cast<float>(r), 0.0f);
    const double gap = g.splice_gap;
    for (const Lasche_Set *set : {&T, &B}) {
        if (!has_plates(*set)) continue;
        ConnDraw_Splice_Plate_Detail(slot, fill, set, unit, L, width, gap, set == &T ? LASCHE_TOP_FLANGE : LASCHE_BOTTOM_FLANGE,
                                     list, 6);
        r += step;
        OLI_restoreYPosition(list, 1);
        OLI_setMarginsCM(list, 1, static_cast<float>(r), 0.0f);
    }
    // a symmetric splice of flat bars with web plates only shows its plate in the section views
    const bool web_only_flat_bar = ConnDraw_Symmetric_Splice(&g) && !has_plates(T) && !has_plates(B) &&
                                   Profile_Type_Matches(PROFILE_FLAT, g.left.beam.type);
    if (has_plates(W) && !web_only_flat_bar) ConnDraw_Splice_Plate_Detail(slot, fill, &W, unit, L, width, gap, LASCHE_WEB, list, 2);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(list, 4, 0.0f);
    OLI_setYPositionCM(list, 1, -0.5f);
    return r;
}
