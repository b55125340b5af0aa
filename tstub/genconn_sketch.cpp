// Output-list sketches of the general connection's T-stubs: the T-stub in tension (column flange,
// end plate between the beam flanges or end-plate extension, two or four bolts per row) as a
// section through a bolt row or as a plan view of the flange with all rows, and the T-stub in
// compression (base plate on the column plate under the concrete surface), each as one graphic
// block; with the small pieces they draw (root fillet, stiffener in plan, plates around bolts).
#include "genconn_sketch.h"

#include <algorithm>
#include <cmath>

#include "bolt_sketch.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "num_round.h"
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "sketch_block.h"
#include "num_constants.h"

namespace {

// All but FILL are colour slots; FILL is the fill pattern passed to Plot_Set_Fill and must not be
// used as a colour.
enum { BLACK = 0, GREY = 2, LIGHT_RED = 3, LIGHT_BLUE = 5, BLUE = 6, OLIVE = 14, FILL = 59 };
const double kDimLabel = 0.1;

void draw_dimension(double x1, double y1, double x2, double y2, int side = 2) {
    Plot_Dimension(x1, y1, x2, y2, kDimLabel, side);
}

void draw_filled(int n, const double *xs, const double *ys, int slot) {
    Plot_Set_Fill(FILL);
    Gfx_Select_Plot_Colour(slot);
    Plot_Fill_Polygon(n, xs, ys);
    // Returns to black so that edges drawn after a filled area come out black. The callers rely on
    // this and do not select the colour again.
    Gfx_Select_Plot_Colour(BLACK);
}

void filled_rect(double x1, double y1, double x2, double y2, int slot) {
    // The corners may be given in either order: the mirrored right halves pass the larger x first.
    const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    draw_filled(4, xs, ys, slot);
}

void dash_dot() { Sketch_Dash(4, "0.28 0.05 0.04 0.05"); }

// The geometry both views of a T-stub in tension share.
struct TStub_Geometry {
    // four and l_stub act as switches. A nonzero l_stub leaves out everything to the right of the
    // web.
    int location, four, rows, l_stub;
    // Sizes are in millimetres. In the section y runs upward: the web stub reaches from 0 to h_b
    // and the flange from there to y_f.
    double d0, r_x, r, t_p, h_b, t_f, y_f;
    // s is the distance from the edge to the outer bolt axis and mu that from the axis nearest the
    // web to the start of the root; w_eff is the bolt spacing between them, or 0 where the section
    // shows one bolt per side.
    double s, mu, w, w_eff;
    // b is the middle strip including both roots, of radius rho; x1 and x2 are the faces of the
    // web inside it.
    double b, rho, x1, x2;
    double W_s, H_s, W_p, H_p;
    double e1_end, e_top;    // location 0: the end distances below the first and above the last row
    double a;                // location 1: the distance below the first row
    double L_d;              // the plan length drawn with r
};

TStub_Geometry sketch_geometry(const TStub_Record *t) {
    TStub_Geometry g{};
    const Fastener_Record &f = t->fastener;
    g.location = t->location;
    g.four = t->bolts_per_row == 4;
    g.rows = t->rows;
    g.l_stub = TStub_Test_Option(t);
    // The clearance is counted on both sides of the shank: d = 20 with 1 mm gives a hole of 22.
    g.d0 = f.d + 2 * (f.hole_kind == 1 ? f.oversize : f.dd);
    g.t_f = t->flange.t;
    // Both radii are chosen for the drawing from m and the flange thickness. With m = 48 and t_f =
    // 15, m / 6 is 8, so r_x is limited to 5 while r stays 8. r_x never exceeds r.
    g.r_x = std::min(t->m / 6, g.t_f / 3);
    g.r = std::min(t->m / 6, 2 * g.t_f / 3);
    // In all other cases the backing plate has no thickness, which switches off every part that
    // draws it.
    g.t_p = (g.location == TSTUB_LOC_COLUMN_FLANGE && !g.four && t->backing_plate) ? t->t_p : 0;
    // Lengthens the web stub with the fastener's height and the backing plate, so that they fit
    // beside it. f.t_p belongs to the fastener and g.t_p is the backing plate.
    g.h_b = 3 * (f.t_p + f.t_k) + 3 * g.t_p;
    g.y_f = g.h_b + g.t_f;
    const bool extension = g.location == TSTUB_LOC_EXTENSION;
    // The section through an extension runs in the other direction, so e1 and m1 take the places
    // of e and m.
    g.s = extension ? t->e1 : t->e;
    g.mu = extension ? t->m1 : t->m;
    g.w = t->w;
    g.w_eff = (g.four && !extension) ? t->w : 0;
    // Four bolts with a given web thickness show the real web: t_w = 10 and r_x = 5 make b = 20
    // and a web of 10. Otherwise the strip is taken as twice the flange thickness.
    if (g.four && !extension && t->t_w > 0.1) {
        g.b = t->t_w + 2 * g.r_x;
        g.rho = g.r_x;
    } else if (g.four && extension && t->web_plate.t > 0.1) {
        g.b = t->web_plate.t + 2 * g.r_x;
        g.rho = g.r_x;
    } else {
        g.b = 2 * g.t_f;
        g.rho = g.r;
    }
    // With two bolts, e = 50, m = 30, t_f = 20 and r = 5, b is 40, so x1 = 85, x2 = 85 + 40 - 10 =
    // 115 and W_s = 160 + 40 = 200.
    g.x1 = g.s + g.w_eff + g.mu + g.rho;
    g.x2 = g.x1 + g.b - 2 * g.rho;
    g.W_s = 2 * (g.s + g.w_eff + g.mu) + g.b;
    g.H_s = g.h_b + g.t_f;
    const double p = t->p, n1 = g.rows - 1;
    // Takes the radius as an argument because the length is needed once with r_x and once with r.
    // It reads e1_end, e_top and a through the reference to g, so these must be set before the
    // first call below.
    const auto plan_length = [&](double r) {
        switch (g.location) {
        case TSTUB_LOC_COLUMN_FLANGE: return n1 * p + r + g.e1_end + g.e_top;
        case TSTUB_LOC_END_PLATE: return n1 * p + 2 * r + g.a + (t->e1 > 0.1 ? t->e1 : g.a);
        default: return t->e1 + t->m1 + 2 * r;
        }
    };
    // Without a given end distance twice the hole diameter is assumed; beside a stiffener m2
    // replaces the distance on that side.
    g.e1_end = t->e1 < 0.01 ? 2 * g.d0 : t->e1;
    g.e_top = t->beside_stiffener ? t->m2 : g.e1_end;
    g.a = t->beside_stiffener ? t->m2 : 2 * g.d0;
    g.W_p = extension ? t->flange.l : g.W_s;
    g.H_p = plan_length(g.r_x);
    g.L_d = plan_length(g.r);
    // Given effective lengths have no plan view. The zeros keep the missing plan from influencing
    // the scale shared with the section.
    if (t->leff_given) g.W_p = g.H_p = 0;
    return g;
}

// One flange piece of the section view, filled blue and outlined.
void flange_piece(double x_a, double x_b, const TStub_Geometry &g) {
    Sketch_Filled_Rect(x_a, g.h_b, x_b, g.y_f, BLUE, FILL);
}

void draw_section_view(const TStub_Record *t, const TStub_Geometry &g, FILE *list, double u) {
    const double r = g.r, x1 = g.x1, x2 = g.x2, h_b = g.h_b, y_f = g.y_f, half = g.d0 / 2;
    // The bolt axes are set out from the web: m ends 0.8 r before its face. With x1 = 85, s = 50,
    // mu = 30 and r = 5 the reach is 84, so the left edge lies at 1 and the axis at 51.
    const double reach = g.s + g.w_eff + g.mu + 0.8 * r;
    const double x_L = x1 - reach, x_R = x2 + reach;
    const bool inner = g.four && g.location != TSTUB_LOC_EXTENSION;
    const double outer_l = x_L + g.s, outer_r = x_R - g.s;
    const double inner_l = x_L + g.s + g.w, inner_r = x_R - g.s - g.w;
    // The axes nearest the web bound the middle flange piece: the inner pair if the section shows
    // four bolts, otherwise the outer pair.
    const double most_l = inner ? inner_l : outer_l, most_r = inner ? inner_r : outer_r;
    const bool welded = g.location != TSTUB_LOC_COLUMN_FLANGE;

    Sketch_Pen(2);
    // The flange is drawn in pieces that leave a gap of d0 about each axis, so that the holes stay
    // open for the fasteners drawn later.
    flange_piece(x_L, outer_l - half, g);
    if (!g.l_stub) flange_piece(outer_r + half, x_R, g);
    if (inner) {
        flange_piece(outer_l + half, inner_l - half, g);
        if (!g.l_stub) flange_piece(inner_r + half, outer_r - half, g);
    }
    // A one-sided stub ends at the right face of the web.
    const double middle_end = g.l_stub ? x2 : most_r - half;
    filled_rect(most_l + half, h_b, middle_end, y_f, BLUE);
    filled_rect(x1, 0, x2, h_b, BLUE);
    // A column flange gets round root fillets; end plate and extension get triangular welds with
    // legs of r.
    if (!welded) {
        GenConn_Draw_Root_Fillet(1, BLUE, FILL, x1, h_b, r);
        if (!g.l_stub) GenConn_Draw_Root_Fillet(0, BLUE, FILL, x2, h_b, r);
    } else {
        const double lx[3] = {x1, x1 - r, x1}, ly[3] = {h_b - r, h_b, h_b};
        draw_filled(3, lx, ly, BLUE);
        if (!g.l_stub) {
            const double rx[3] = {x2, x2 + r, x2}, ry[3] = {h_b - r, h_b, h_b};
            draw_filled(3, rx, ry, BLUE);
        }
    }
    // black edges
    Plot_Line(most_l + half, y_f, middle_end, y_f);
    Plot_Line(most_l + half, y_f, most_l + half, h_b);
    if (!g.l_stub) Plot_Line(most_r - half, y_f, most_r - half, h_b);
    Plot_Line(most_l + half, h_b, x1 - r, h_b);
    if (!g.l_stub) Plot_Line(x2 + r, h_b, most_r - half, h_b);
    Plot_Line(x1, h_b - r, x1, 0);
    Plot_Line(x2, h_b - r, x2, 0);
    if (welded) {
        Plot_Line(x1 - r, h_b, g.l_stub ? x2 : x2 + r, h_b);
        Plot_Line(x1, h_b, x1, h_b - r);
        Plot_Line(x2, h_b, x2, h_b - r);
    }
    if (g.l_stub) Plot_Line(x2, y_f, x2, 0);

    Sketch_Pen(1);
    Sketch_Hidden();
    // The hidden line runs down 0.8 r from the web face, the point from which m counts, and the
    // dimension of mu below ends on it. The right side uses the same heights.
    const double lx[3] = {x1 - r, x1 - 0.8 * r, x1 - 0.8 * r}, ly[3] = {h_b, h_b, 0};
    Plot_Polyline(3, lx, ly);
    if (!g.l_stub) {
        const double rx[3] = {x2 + r, x2 + 0.8 * r, x2 + 0.8 * r};
        Plot_Polyline(3, rx, ly);
    }

    Sketch_Pen(2);
    Sketch_Solid();
    const double y_dim = 0.25 * u;
    draw_dimension(-0.6 * u, h_b, -0.6 * u, y_f);
    draw_dimension(x_L + g.s, y_dim, x_L, y_dim);
    if (inner) draw_dimension(x_L + g.s + g.w, y_dim, x_L + g.s, y_dim);
    draw_dimension(x_L + g.s + g.w_eff + g.mu, y_dim, x_L + g.s + g.w_eff, y_dim);
    // With two bolts the web width is derived from the flange thickness and not an input, so it
    // gets no dimension.
    if (g.four) draw_dimension(x2, y_dim, x1, y_dim, -2);

    // axes in the order outer left, outer right, inner left, inner right, with the reach of the
    // backing plate to the left and right of each
    struct Axis {
        double x, left, right;
    } axes[4];
    int n = 0;
    // Towards the web a backing plate stops where the root begins: the axis is mu + 0.8 r from the
    // web face, less r for the root. Between two bolts it reaches half their spacing.
    const double outer_in = g.four ? g.w / 2 : g.mu - 0.2 * r;
    axes[n++] = {outer_l, g.s, outer_in};
    if (!g.l_stub) axes[n++] = {outer_r, outer_in, g.s};
    if (inner) {
        axes[n++] = {inner_l, g.w / 2, g.mu - 0.2 * r};
        if (!g.l_stub) axes[n++] = {inner_r, g.mu - 0.2 * r, g.w / 2};
    }
    for (int i = 0; i < n; ++i)
        BoltChk_Draw_Fastener(list, u, axes[i].x, y_f - g.t_p, &t->fastener, g.t_f, 0, g.t_p, 0, 1);
    // The plates lie under the flange, on the web side. All calls use the same x_dim, so the
    // repeated thickness dimensions fall on one another; without a backing plate nothing is drawn.
    for (int i = 0; i < n; ++i)
        GenConn_Draw_Split_Plate(axes[i].x, h_b - g.t_p, g.d0, g.t_p, axes[i].left, axes[i].right, -0.6 * u);
    Sketch_Pen(1);
}

// The bolt columns of the plan view in the order outer left, outer right, inner left, inner right.
int plan_columns(const TStub_Record *t, const TStub_Geometry &g, double x_L, double x_R, double *xs) {
    // At most four positions are written, so xs needs room for four; the return value says how
    // many are valid.
    int n = 0;
    if (g.location == TSTUB_LOC_EXTENSION) {
        const double l_f = t->flange.l;
        xs[n++] = t->e;
        // The single bolt of an extension is shown just when loads are given; otherwise both
        // positions appear.
        if (!g.four && t->one_bolt_extension && t->loads_given) return n;
        xs[n++] = l_f - t->e;
        if (g.four) {
            xs[n++] = t->e + t->w;
            xs[n++] = l_f - t->e - t->w;
        }
        return n;
    }
    xs[n++] = x_L + g.s;
    if (!g.l_stub) xs[n++] = x_R - g.s;
    if (g.four) {
        xs[n++] = x_L + g.s + g.w;
        if (!g.l_stub) xs[n++] = x_R - g.s - g.w;
    }
    return n;
}

void row_numbers(int n_bolts, const double *xs, double y, int row) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", row);
    for (int k = 0; k < n_bolts; ++k) Plot_Text_Angle(xs[k], y, text);
}

void plan_flange_or_end_plate(const TStub_Record *t, const TStub_Geometry &g, FILE *list, double u, double y0,
                               double x_L, double x_R) {
    const double r = g.r, x1 = g.x1, x2 = g.x2, H_p = g.H_p;
    const bool column = g.location == TSTUB_LOC_COLUMN_FLANGE;
    const bool beside = t->beside_stiffener;
    Sketch_Pen(2);
    filled_rect(x_L, y0, x_R, H_p, BLUE);
    Plot_Line(x_L, y0, x_L, H_p);
    Plot_Line(x_R, y0, x_R, H_p);
    if (column) Plot_Line(x_L, y0, x_R, y0);
    Gfx_Select_Plot_Colour(LIGHT_BLUE);
    Plot_Rectangle_Filled(x1 - 0.2 * r, y0, x2 + 0.2 * r, H_p);
    Gfx_Select_Plot_Colour(BLACK);
    // At an end plate the stiffener covers the lowest 1.2 r of the plan, so the web edges start
    // above it.
    const double web_from = (!column && beside) ? y0 + 1.2 * r : y0;
    Plot_Line(x1 - 0.2 * r, web_from, x1 - 0.2 * r, H_p);
    Plot_Line(x2 + 0.2 * r, web_from, x2 + 0.2 * r, H_p);
    if (column) Plot_Line(x1 - 0.2 * r, y0, x2 + 0.2 * r, y0);

    Sketch_Pen(1);
    double dash_from = y0, dash_to = H_p, solid_from = y0, solid_to = H_p;
    // The root lines stop short of the stiffener, whose own root lines continue from there: at the
    // upper end for a column flange and at the lower end for an end plate.
    if (column && beside) dash_to = H_p - r, solid_to = H_p - 1.8 * r;
    if (!column && beside) dash_from = y0 + 2 * r, solid_from = y0 + 2.2 * r;
    Sketch_Hidden();
    Plot_Line(x1 - r, dash_from, x1 - r, dash_to);
    Plot_Line(x2 + r, dash_from, x2 + r, dash_to);
    Sketch_Solid();
    Plot_Line(x1 - 1.2 * r, solid_from, x1 - 1.2 * r, solid_to);
    Plot_Line(x2 + 1.2 * r, solid_from, x2 + 1.2 * r, solid_to);

    Sketch_Pen(2);
    if (beside) {
        const double x_c = (x1 + x2) / 2;
        const double B = g.four ? t->b_st : g.W_p;
        // The stiffener drawing uses just the sum of the two reaches. In both forms it leads from
        // the stiffener's edge to the root line at x1 - r, so a change to one reach must be
        // balanced in the other.
        const double reach_1 = g.four ? B / 2 - (x_c - x1) - r - t->m - t->w : t->e;
        const double reach_2 = g.four ? t->m + t->w : t->m;
        GenConn_Draw_Stiffener_Plan(g.location, x_c, y0, B, g.L_d, reach_1, reach_2, r);
    }
    if (!column) {
        Sketch_Pen(3);
        Plot_Line(x_L, H_p, x_R, H_p);
        Sketch_Pen(2);
    }
    const double x_dim = -0.6 * u;
    // An assumed end distance is not dimensioned, just one that was entered.
    if (column && t->e1 > 0.1) draw_dimension(x_dim, y0, x_dim, y0 + g.e1_end);
    if (!column && beside) draw_dimension(x_dim, y0 + 2 * r, x_dim, y0 + 2 * r + t->m2);

    double xs[4];
    const int n_bolts = plan_columns(t, g, x_L, x_R, xs);
    // Rows are counted upward from here. For an end plate the root of 2 r at the lower edge comes
    // first and then the distance a.
    const double y_1 = column ? y0 + g.e1_end : y0 + 2 * r + g.a;
    // Limits the plates to half the row spacing so that neighbours do not overlap: with d = 20 and
    // p = 70 it is 35 and they just meet.
    const double h = std::min(2 * t->fastener.d, t->p / 2);
    double y_prev = y_1;
    for (int i = 1; i <= g.rows; ++i) {
        const double y = y_1 + (i - 1) * t->p;
        if (column && g.t_p > 0) {
            const double down = i == 1 ? g.e1_end : h;
            // The last plate ends at the stiffener's solid root line, which lies 1.2 r below the
            // upper edge, or at the free end if there is no stiffener.
            const double up = i == g.rows ? (beside ? t->m2 - 0.2 * r : g.e1_end) : h;
            const double toward_web = g.mu - 0.2 * r;
            for (int k = 0; k < n_bolts; ++k) {
                const bool left_side = xs[k] < (x1 + x2) / 2;
                // The right-hand reach is passed before the left-hand one, so the pair is swapped
                // for bolts on the other side of the web.
                GenConn_Draw_Plate_Rectangle(xs[k], y, left_side ? toward_web : t->e, left_side ? t->e : toward_web,
                                             down, up);
            }
        }
        for (int k = 0; k < n_bolts; ++k) BoltChk_Draw_Fastener_Plan(list, u, xs[k], y, &t->fastener, 0);
        if (g.rows > 1) row_numbers(n_bolts, xs, y, i);
        if (i >= 2) draw_dimension(x_dim, y_prev, x_dim, y);
        y_prev = y;
    }
    // After the loop y_prev is the height of the last row, from which the remaining distance is
    // measured.
    if (column && beside) draw_dimension(x_dim, y_prev, x_dim, y_prev + t->m2);
    if (!column && t->e1 > 0.1) draw_dimension(x_dim, y_prev, x_dim, H_p);
}

void plan_extension(const TStub_Record *t, const TStub_Geometry &g, FILE *list, double u, double y0) {
    const double r = g.r, l_f = t->flange.l, H_p = g.H_p, e = t->e;
    Sketch_Pen(2);
    filled_rect(0, y0, l_f, H_p, BLUE);
    Plot_Line(0, y0, 0, H_p);
    Plot_Line(l_f, y0, l_f, H_p);
    draw_dimension(l_f, -1.2 * u, 0, -1.2 * u);
    Plot_Line(0, y0, l_f, y0);
    const double B = g.four ? t->b_st : l_f;
    // A reach of half the width makes the two mirrored halves of the stiffener meet in the middle.
    GenConn_Draw_Stiffener_Plan(TSTUB_LOC_EXTENSION, l_f / 2, y0, B, g.L_d, B / 2, 0, r);
    if (t->extension_stiffener) {
        Sketch_Pen(2);
        Sketch_Filled_Rect(l_f / 2 - r / 2, y0, l_f / 2 + r / 2, H_p - 1.2 * r, LIGHT_BLUE, FILL);
    }
    const double d = -0.6 * u;
    draw_dimension(d, y0, d, y0 + t->e1);
    draw_dimension(e, d, 0, d);
    if (g.four) {
        draw_dimension(e + t->w, d, e, d);
        draw_dimension(l_f - e - t->w, d, e + t->w, d);
    }
    double xs[4];
    const int n_bolts = plan_columns(t, g, 0, l_f, xs);
    const double y_1 = y0 + t->e1;
    for (int k = 0; k < n_bolts; ++k) BoltChk_Draw_Fastener_Plan(list, u, xs[k], y_1, &t->fastener, 0);
    if (g.rows > 1) {
        // a two-bolt row is numbered at both positions, also when only one bolt is drawn
        double at[4] = {e, l_f - e, 0, 0};
        int n_at = 2;
        if (g.four) {
            // With four bolts the numbers go to the drawn positions, in the order of plan_columns.
            std::copy(xs, xs + n_bolts, at);
            n_at = n_bolts;
        }
        // An extension shows one row, so its number is fixed at 1.
        row_numbers(n_at, at, y_1, 1);
    }
    draw_dimension(d, y_1, d, y_1 + t->m1);
}

void plan_view(const TStub_Record *t, const TStub_Geometry &g, FILE *list, double u) {
    // The frame height uses r_x but the drawing uses r, so y0 is 0 or slightly negative. For a
    // column flange with r_x = 5 and r = 8 it is -3; for the others, which count the radius twice,
    // it is -6.
    const double y0 = g.H_p - g.L_d;
    const bool extension = g.location == TSTUB_LOC_EXTENSION;
    const double reach = g.s + g.w_eff + g.mu + g.r;
    const double x_L = extension ? 0 : g.x1 - reach, x_R = extension ? t->flange.l : g.x2 + reach;
    if (extension)
        plan_extension(t, g, list, u, y0);
    else
        plan_flange_or_end_plate(t, g, list, u, y0, x_L, x_R);

    Sketch_Pen(1);
    dash_dot();
    Plot_Rectangle_Outline(x_L, y0, x_R, g.H_p);
    Sketch_Pen(3);
    Gfx_Select_Plot_Colour(GREY);
    // A single row is marked by an axis line, upright through the left bolt for an extension and
    // level across the plate otherwise.
    if (g.rows == 1) {
        if (extension) {
            Plot_Line(t->e, y0 - 0.3 * g.r, t->e, g.H_p + 0.3 * g.r);
        } else {
            const double y_1 = g.location == TSTUB_LOC_COLUMN_FLANGE ? y0 + g.e1_end : y0 + 2 * g.r + g.a;
            Plot_Line(x_L - 0.3 * g.r, y_1, x_R + 0.3 * g.r, y_1);
        }
    }
    Gfx_Select_Plot_Colour(BLACK);
    Sketch_Pen(1);
    Sketch_Solid();
}

// Opens the graphic block of a view W x H at the scale factor f (cm per mm), `bottom` centimetres
// below the view; returns one centimetre in model units.
double open_view(FILE *list, double W, double H, double f, double bottom) {
    // At f = 0.02 cm per mm, one centimetre on paper is 50 model millimetres. Margins and
    // dimension offsets are multiples of it and so keep their paper size at any scale.
    const double u = 1.0 / f;
    Sketch_Open_Frame(list, -u, H + 0.4 * u, W + u, -bottom * u, f);
    return u;
}

}  // namespace

void GenConn_Draw_Root_Fillet(int left, int colour, int fill, double x, double y, double r) {
    double xs[10], ys[10];
    xs[0] = x, ys[0] = y;
    const double cx = left ? x - r : x + r, cy = y - r;
    const double start = left ? 0.0 : 90.0;
    // Nine points in steps of 11.25 degrees make a quarter circle. On the left the arc runs from
    // the web up to the flange, on the right from the flange down to the web; together with the
    // corner they enclose the filled area.
    for (int i = 0; i < 9; ++i) {
        const double a = (start + 11.25 * i) * kPi / 180.0;
        xs[i + 1] = cx + r * std::cos(a);
        ys[i + 1] = cy + r * std::sin(a);
    }
    Plot_Set_Fill(fill);
    Gfx_Select_Plot_Colour(colour);
    Plot_Fill_Polygon(10, xs, ys);
    Gfx_Select_Plot_Colour(BLACK);
    // Outlines the arc without the corner, so no line appears between the fillet and the parts it
    // joins.
    Plot_Polyline(9, xs + 1, ys + 1);
}

void GenConn_Draw_Stiffener_Plan(int arrangement, double x_c, double y_0, double width, double length,
                                 double reach_1, double reach_2, double r) {
    const double X_l = x_c - width / 2, X_r = x_c + width / 2, y_t = y_0 + length;
    const double s_r = reach_1 + reach_2;
    Sketch_Pen(1);
    Sketch_Hidden();
    // the hidden edges, mirrored about the middle
    const auto both = [&](double from, double to, double y) {
        Plot_Line(X_l + from, y, X_l + to, y);
        Plot_Line(X_r - from, y, X_r - to, y);
    };
    // The value is the location of the T-stub: 0 puts the stiffener at the upper edge, 1 at the
    // lower edge, and the rest draw the form for an extension.
    switch (arrangement) {
    case 0:
        // With r = 5 and the upper edge at 200, the hidden line lies at 195, the solid one at 194
        // rising to 199 near the web, and the strip fills 199 to 200.
        both(0, s_r, y_t - r);
        Sketch_Solid();
        for (int side = 0; side < 2; ++side) {
            // The sign mirrors the right half: the same distances are measured inward from either
            // end.
            const double sg = side ? -1 : 1, X = side ? X_r : X_l;
            const double xs[3] = {X, X + sg * (s_r - 0.2 * r), X + sg * (s_r + 0.8 * r)};
            const double ys[3] = {y_t - 1.2 * r, y_t - 1.2 * r, y_t - 0.2 * r};
            Plot_Polyline(3, xs, ys);
        }
        Sketch_Pen(2);
        for (int side = 0; side < 2; ++side) {
            const double X = side ? X_r : X_l, X_in = side ? X_r - s_r - 0.8 * r : X_l + s_r + 0.8 * r;
            filled_rect(X, y_t - 0.2 * r, X_in, y_t, LIGHT_RED);
            Plot_Line(X, y_t - 0.2 * r, X_in, y_t - 0.2 * r);
            Plot_Line(X, y_t - 0.2 * r, X, y_t);
            Plot_Line(X_in, y_t - 0.2 * r, X_in, y_t);
        }
        break;
    case 1:
        // With y_0 = 0 and r = 5 the hidden line lies at 10, the solid one at 11 falling to 6 near
        // the web, and the strip fills 0 to 6.
        both(0, s_r, y_0 + 2 * r);
        Sketch_Solid();
        for (int side = 0; side < 2; ++side) {
            const double sg = side ? -1 : 1, X = side ? X_r : X_l;
            const double xs[3] = {X, X + sg * (s_r - 0.2 * r), X + sg * (s_r + 0.8 * r)};
            const double ys[3] = {y_0 + 2.2 * r, y_0 + 2.2 * r, y_0 + 1.2 * r};
            Plot_Polyline(3, xs, ys);
        }
        Sketch_Pen(2);
        for (int side = 0; side < 2; ++side) {
            const double X = side ? X_r : X_l, X_in = side ? X_r - s_r - 0.8 * r : X_l + s_r + 0.8 * r;
            filled_rect(X, y_0, X_in, y_0 + 1.2 * r, LIGHT_BLUE);
            Plot_Line(X, y_0 + 1.2 * r, X_in, y_0 + 1.2 * r);
            Plot_Line(X, y_0, X, y_0 + 1.2 * r);
        }
        break;
    default:
        both(0, s_r, y_t - 2 * r);
        Sketch_Solid();
        both(0, s_r, y_t - 2.2 * r);
        Sketch_Pen(2);
        // The inner ends get no closing line, since the halves meet there when the reach is half
        // the width.
        for (int side = 0; side < 2; ++side) {
            const double X = side ? X_r : X_l, X_in = side ? X_r - s_r : X_l + s_r;
            filled_rect(X, y_t - 1.2 * r, X_in, y_t, LIGHT_BLUE);
            Plot_Line(X, y_t - 1.2 * r, X_in, y_t - 1.2 * r);
            Plot_Line(X, y_t - 1.2 * r, X, y_t);
        }
        break;
    }
    Sketch_Pen(1);
}

void GenConn_Draw_Plate_Rectangle(double x, double y, double right, double left, double down, double up) {
    Sketch_Pen(2);
    Sketch_Filled_Rect(x - left, y - down, x + right, y + up, OLIVE, FILL);
    Sketch_Pen(1);
}

void GenConn_Draw_Split_Plate(double x, double y, double gap, double h, double left, double right, double x_dim) {
    Sketch_Pen(2);
    // A plate without thickness draws neither rectangles nor a dimension, but the pen is still set
    // back to 1 for the caller.
    if (h > 0.001) {
        Sketch_Filled_Rect(x + gap / 2, y, x + right, y + h, OLIVE, FILL);
        Sketch_Filled_Rect(x - left, y, x - gap / 2, y + h, OLIVE, FILL);
        draw_dimension(x_dim, y, x_dim, y + h, -2);
    }
    Sketch_Pen(1);
}

void GenConn_Sketch_TStub_Tension(const TStub_Record *t, FILE *list, double n, int section_view) {
    if (!t || !list) return;
    // With given effective lengths the plan has no size, so the request is dropped without a
    // message.
    if (!section_view && t->leff_given) return;
    if (t->location < TSTUB_LOC_COLUMN_FLANGE || t->location > TSTUB_LOC_EXTENSION) return;
    // the dimension check completes the input; the sketch works on a copy
    TStub_Record checked;
    TStub_Copy(t, &checked);
    // A nonzero result means that the dimensions cannot be drawn; the null list keeps the check
    // from printing, and no graphic block is opened.
    if (TStub_Check_Dimensions(&checked, nullptr, 0, 0)) return;
    const TStub_Geometry g = sketch_geometry(&checked);
    const bool extension_plan = !section_view && g.location == TSTUB_LOC_EXTENSION;
    Gfx_Init_Plot_Palette();
    // A given n means scale 1:n, so 5 gives 0.02 cm per mm. Otherwise the larger sizes of section
    // and plan together set the scale, which both views then share; the plan of an extension gives
    // up 1.2 cm of height for the extra dimensions below it.
    const double f = n > 0.001 ? 0.1 / n
                               : Num_Drawing_Scale(std::max(g.W_s, g.W_p), std::max(g.H_s, g.H_p), 14.0,
                                                   21.2 - (extension_plan ? 1.2 : 0.0), 1);
    const double W = section_view ? g.W_s : g.W_p, H = section_view ? g.H_s : g.H_p;
    const double u = open_view(list, W, H, f, extension_plan ? 1.6 : 0.4);
    if (section_view && n > 0.001) Sketch_Scale_Caption(-u, -0.4 * u, n);
    if (section_view)
        draw_section_view(&checked, g, list, u);
    else
        plan_view(&checked, g, list, u);
    Sketch_Close_Block(list);
}

void GenConn_Sketch_TStub_Compression(const TStub_Compression_Record *c, FILE *list, double n) {
    if (!c || !list) return;
    TStub_Compression_Record checked = *c;
    // The copy is used for the check alone; the drawing below reads the caller's record.
    if (TStub_Check_Compression_Data(&checked, nullptr, 0, 0)) return;
    const double t = c->plate.t, l_p = c->plate.l;
    const bool tstub_form = c->c2 >= 0.1;
    // With c2 given, the view covers c1, the web and c2; otherwise it shows the whole plate
    // length.
    const double W = tstub_form ? c->c1 + c->c2 + c->t_s : l_p;
    // The height is 1.2 t of column plate plus the base plate itself: t = 20 gives 24 + 20 = 44.
    const double H = 2.2 * t;
    const double u = Sketch_Open_Block(list, W, H, n, 20.6, 0.4);
    // b_eff is read as stored, so TStub_Link_Compression must have run before. It then equals W
    // and X0 becomes 0.
    const double L = tstub_form ? c->b_eff : l_p;
    const double c2 = tstub_form ? c->c2 : l_p - (c->c1 + c->t_s);
    const double X0 = (W - L) / 2, X1 = (W + L) / 2;
    // Without c2, a plate of 400 with c1 = 40 and t_s = 10 leaves 350 on the right, so the web
    // lies between 40 and 50 and is t_s wide.
    const double x_a = X0 + c->c1, x_b = X1 - c2;
    Sketch_Pen(2);
    Plot_Line(W + 0.6 * u, H, -0.6 * u, H);
    filled_rect(x_a, 0, x_b, 1.2 * t, LIGHT_BLUE);
    Plot_Line(x_a, 0, x_a, 1.2 * t);
    Plot_Line(x_b, 0, x_b, 1.2 * t);
    // The welds are triangles with legs of t / 4, touching the column plate and the underside of
    // the base plate.
    const double lx[3] = {x_a, x_a - t / 4, x_a}, rx[3] = {x_b, x_b + t / 4, x_b};
    const double wy[3] = {0.95 * t, 1.2 * t, 1.2 * t};
    Sketch_Filled_Outlined(3, lx, wy, BLUE, FILL);
    Sketch_Filled_Outlined(3, rx, wy, BLUE, FILL);
    Sketch_Filled_Rect(X0, 1.2 * t, X1, H, BLUE, FILL);
    draw_dimension(-0.6 * u, 1.2 * t, -0.6 * u, H);
    draw_dimension(x_a, 0, X0, 0);
    draw_dimension(X1, 0, x_b, 0);
    draw_dimension(x_b, 0, x_a, 0);
    draw_dimension(X1, -0.6 * u, X0, -0.6 * u);
    Sketch_Pen(1);
    Sketch_Close_Block(list);
}
