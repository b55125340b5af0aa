// Sketch of the column flange in bending (component 4): view 1 the side view of the joint with
// the column flange, the end plate or cleat, bolts, backing plates and stiffeners; view 2 the face
// of the column flange with the bolts seen along their axes.
#include <cmath>

#include "fastener.h"
#include "gfx_colours.h"
#include "gk4_flange.h"
#include "joint_sketch.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "sketch_section.h"

namespace {

// Draws a column flange joint from a Gk4_Record, either from the side or looking at the flange
// face. Both views and the extent query call geometry_of on the record, so the space reported and
// the drawing rest on the same formulas. Outlines are plotted in the record's own lengths, while S
// scales the offsets of dimensions, arrows and marks around them. The welded kind has its own
// branch in each step and works from the o_w overhangs. The bolted kinds build upwards from the
// column end to the first row and on to the beam flange.
const double kSqrt2 = std::sqrt(2.0);


// The geometry both routines derive from the record (Gk4 side view).
struct Gk4_Geometry {
    int ct, n;
    double t_f, b_c, r, t_ep, b_ep, t_fb, b_fb, e_a;
    // bolted sides
    double v, l, yB_offset, t, L_c, sum_p, g, A;
    double y_rows[20];  // relative to y0
    // welded sides
    double o_w_extent, o_w_sketch;
    double sum_z;
    // w1 and w2 are the widths of the side and face views, and h is the height reported for both.
    double w1, w2, h;
};

// A row whose row_side is 2 counts as having no bolts. Both views then leave out its bolts, but
// its level stays in the row chain.
int row_bolts(const Gk4_Record *r, int i) { return r->row_side[i] == 2 ? 0 : r->row_bolts[i]; }

Gk4_Geometry geometry_of(const Gk4_Record *r) {
    // Value-initialised so that whatever a branch leaves out reads as zero. The welded branch
    // returns before t, g, A and y_rows are set, and sum_z is summed up from zero.
    Gk4_Geometry g{};
    g.ct = r->kind;
    // Clamped to the size of y_rows, so loops up to g.n stay inside the array even if the record
    // holds a larger or negative count.
    g.n = r->n < 0 ? 0 : (r->n > 20 ? 20 : r->n);
    g.t_f = r->column_flange.t;
    g.b_c = r->column_flange.b;
    g.r = r->s_c;
    g.t_ep = r->t_ep;
    g.b_ep = r->b_ep;
    g.t_fb = r->beam_flange.t;
    g.b_fb = r->beam_flange.b;
    g.e_a = r->fastener.d_e;
    const double t_s = r->stiffener.t;
    const int n_s = r->stiffened ? r->stiffener_count : 0;
    // n_s stiffeners have n_s - 1 gaps between them. The cap of 20 gaps goes with the 21 plates
    // that side_view draws at most.
    for (int j = 0; j + 1 < n_s && j < 20; ++j) g.sum_z += r->p_st[j];
    if (g.ct == GK4_KIND_WELDED) {
        // The column stub passes the beam flange by o: t_f = 15 and a_b = 10 give max(30, 20) =
        // 30.
        double o = std::fmax(2 * g.t_f, 2 * r->a_b);
        g.o_w_extent = g.o_w_sketch = o;
        if (r->stiffened) {
            // The extent counts the stiffener weld whatever its size, the sketch only when it is
            // thinner than the plate, because stiffener() draws no fillet otherwise. With o = 8,
            // t_s = t_fb = 10 and a_st = 10 the extent gets 20 and the sketch 8, so the drawing
            // stays within the reported height.
            g.o_w_extent = std::fmax(o, (t_s - g.t_fb) / 2 + 2 * r->a_st);
            const double counted = r->a_st < t_s - 0.001 ? 2 * r->a_st : 0;
            g.o_w_sketch = std::fmax(o, (t_s - g.t_fb) / 2 + counted);
        }
        // Adds up the lengths side_view lays out: 9 r of web stub, t_f of flange and 8 r of beam.
        // Change them together.
        g.w1 = 17 * g.r + g.t_f;
        g.h = g.b_fb + 2 * g.o_w_extent;
        g.w2 = std::fmax(g.b_c, g.b_fb);
        return g;
    }
    g.v = std::fmax(5 * g.t_ep, 8 * g.r);
    // On a bolted side l is also the thickness side_view gives to both beam flanges.
    g.l = r->stiffened ? t_s : g.t_f;
    const bool column_end = r->e1s > 0.001;
    // Raises the column end when the first stiffener lies beyond it. With e1s = 40 and e_st = -60
    // the offset is 40, so the column starts at y0 + 40 and the stiffener sits at 40 + 40 - 60 =
    // 20, still above y0.
    if (column_end && r->stiffened && r->e1s + r->e_st < -0.001) g.yB_offset = -2 * (r->e1s + r->e_st);
    // Distance from the start of the drawn column to the first row. Without a real column end it
    // is made up of 2 e_a plus room for a flange below the row: e_a = 20 and e_fb = -30 give 70.
    g.t = column_end ? r->e1s : 2 * g.e_a + std::fmax(-r->e_fb, 0.0);
    if (g.ct == GK4_KIND_CLEAT) {
        // L_c becomes the larger of the two lengths. With t_ep = 20, e_a = 30 and t = 60 it is
        // 200, and t grows to 140 unless a real column end fixes it. With t_ep = 8 it is 90 and t
        // stays 60. This must precede the row levels, which start from t.
        if (10 * g.t_ep > g.t / 2 + 2 * g.e_a) {
            g.L_c = 10 * g.t_ep;
            if (!column_end) g.t = 10 * g.t_ep - 2 * g.e_a;
        } else {
            g.L_c = g.t / 2 + 2 * g.e_a;
        }
    }
    // The levels already contain yB_offset, so the views add y0 to them and not y_B.
    double y = g.yB_offset + g.t;
    for (int i = 0; i < g.n; ++i) {
        g.y_rows[i] = y;
        if (i + 1 < g.n) {
            g.sum_p += r->p[i];
            y += r->p[i];
        }
    }
    // Distance from the first row to the middle of the lower beam flange. A negative e_fb puts
    // that flange below the row.
    g.g = g.ct == GK4_KIND_CLEAT ? 2 * g.e_a + g.l / 2 : r->e_fb;
    // Length needed from the lower edge of the beam: the beam itself, or enough to pass the last
    // row by e_a + l / 2.
    g.A = std::fmax(g.b_fb, g.e_a + g.l - g.g + g.sum_p);
    if (r->stiffened) g.A = std::fmax(g.A, g.l + g.sum_z);
    g.w1 = g.ct == GK4_KIND_CLEAT ? g.v + g.r + g.t_f + g.L_c + 3 * g.r : 2 * g.v + g.r + g.t_f + g.t_ep;
    // m is the highest point reached by the beam, the last row with its margin or the stiffeners,
    // measured from the column end. h then adds e_a of column beyond it.
    double m = std::fmax(g.t + g.g - g.l / 2 + g.b_fb, g.t + g.sum_p + g.e_a + g.l / 2);
    if (r->stiffened) m = std::fmax(m, g.t + g.g + g.l / 2 + g.sum_z);
    g.h = g.yB_offset + g.e_a + m;
    g.w2 = std::fmax(g.b_c, g.b_ep);
    return g;
}

// Lower edge and length of the end plate (bolted sides).
void end_plate_range(const Gk4_Record *r, const Gk4_Geometry &g, double y1, double *y_p, double *L_p) {
    *y_p = r->e_fb > 0 ? y1 + std::fmin(r->e_fb - g.l / 2, 0.0) - g.e_a : y1 + r->e_fb - g.l / 2;
    *L_p = std::fmax(std::fmax(r->e_fb + g.e_a - g.l / 2, 0.0) + g.A, 2 * g.e_a + g.sum_p);
}

// A stiffener plate across the web stub, with its fillets and weld mark where they fit.
void stiffener(double x_L, double x_f0, double y, double t, double a, double y_lo, double y_hi, bool tests,
               double S) {
    Joint_Sketch_Fill_Pair(x_L, y - t / 2, x_f0, y + t / 2, SKETCH_PLATE);
    Joint_Sketch_Line(x_f0, y - t / 2, x_f0, y + t / 2, 0);
    // The two long edges are drawn but not the end at x_L, where the web stub is cut off.
    Joint_Sketch_Line(x_f0, y - t / 2, x_L, y - t / 2, 2);
    Joint_Sketch_Line(x_f0, y + t / 2, x_L, y + t / 2, 2);
    // A weld as thick as the plate gets no fillet: on t = 10, a = 5 goes on and a = 10 stops here.
    // Written as a negation, the test also stops on a NaN.
    if (!(a > 0.1 && a < t - 0.001)) return;
    // Leg of an equal-sided fillet with throat a: a = 5 gives about 7.07. As used in these
    // sketches, quadrant 0 lies right of the corner towards smaller y, 1 left towards smaller y, 2
    // left towards larger y and 3 right towards larger y.
    const double R = kSqrt2 * a;
    // With tests on, a fillet is drawn outside the plate only if more than 2 a of column is left
    // beyond it.
    if (!tests || y - t / 2 > y_lo + 2 * a) Sketch_Fillet_Quadrant(x_f0, y - t / 2, R, 1, 2, 1, 0);
    if (!tests || y + t / 2 < y_hi - 2 * a) {
        Sketch_Fillet_Quadrant(x_f0, y + t / 2, R, 2, 2, 1, 0);
        Sketch_Weld_Mark_Open(x_f0 - a / 2, y + t / 2 + a / 2, a, 2, S, -1, 1, 0);
    } else {
        // Too little room above, so the fillet is turned down into the plate thickness and gets no
        // weld mark.
        Sketch_Fillet_Quadrant(x_f0, y + t / 2, R, 1, 2, 1, 0);
    }
}

// Lays the parts out from left to right at x_L, x_f0, x_f1 and x_e, with x0 in the middle of the
// width w1. Fills come before the edges and bolts that belong on top of them, so the order of the
// numbered steps matters.
void side_view(const Gk4_Record *r, const Gk4_Geometry &g, FILE *list, double S, double x0, double y0, double mx,
               double my) {
    if (g.w1 <= 0.1) return;
    const bool bolted = g.ct != GK4_KIND_WELDED;
    const double x_L = x0 - g.w1 / 2;
    const double x_f0 = bolted ? x_L + g.v + g.r : x_L + 9 * g.r;
    const double x_f1 = x_f0 + g.t_f, x_e = x_f1 + g.t_ep;
    const double y_B = bolted ? y0 + g.yB_offset : y0;
    // The welded stub ends by o_w_sketch, so it can be shorter than g.h.
    const double y_T = bolted ? y0 + g.h : y0 + g.b_fb + 2 * g.o_w_sketch;
    const double y_f = y0 + g.o_w_sketch;
    // 1 to 3: column flange, web stub, column end and the root zone
    Joint_Sketch_Fill_Pair(x_f0, y_B, x_f1, y_T, SKETCH_FLANGE);
    Joint_Sketch_Line(x_f1, y_B, x_f1, y_T, 0);
    Joint_Sketch_Fill_Pair(x_L, y_B, x_f0, y_T, SKETCH_WEB);
    Joint_Sketch_Line(x_f0, y_B, x_f0, y_T, 0);
    if (bolted && r->e1s > 0.1) Joint_Sketch_Line(x_f1, y_B, x_L, y_B, 0);
    Joint_Sketch_Dashed();
    Joint_Sketch_Line(x_f0 - g.r, y_B, x_f0 - g.r, y_T, 6);
    Joint_Sketch_Solid();
    // 4: dimensions above
    Gfx_Select_Plot_Colour(0);
    const double y_D = y_T + my * S;
    const bool plate_dim = g.ct == GK4_KIND_END_PLATE && g.t_ep > 0.1;
    Joint_Sketch_Dimension(x_f1, y_D, x_f0, y_D, plate_dim ? 0 : -2);
    Joint_Sketch_Dimension(x_f0, y_D, x_f0 - g.r, y_D, 2);
    if (plate_dim) Joint_Sketch_Dimension(x_e, y_D, x_f1, y_D, -2);
    // 5: beam stub
    const double y1 = y_B + g.t;
    const double y_b = y1 + g.g;
    double x_a, x_z;
    // An end plate sets the beam back by its thickness, a cleat leaves a gap of r, and a welded
    // beam starts on the flange itself.
    if (g.ct == GK4_KIND_END_PLATE) {
        x_a = x_e;
        x_z = x_e + g.v;
    } else if (g.ct == GK4_KIND_CLEAT) {
        x_a = x_f1 + g.r;
        x_z = x_a + g.L_c + 3 * g.r;
    } else {
        x_a = x_f1;
        x_z = x_f1 + 8 * g.r;
    }
    // y_u is the lower edge of the stub. In this view b_fb is its full height and f the thickness
    // of both flanges, which leaves b_fb - 2 f for the web.
    const double y_u = bolted ? y_b - g.l / 2 : y_f - g.t_fb / 2, f = bolted ? g.l : g.t_fb;
    Joint_Sketch_Fill_Pair(x_a, y_u, x_z, y_u + f, SKETCH_FLANGE);
    Joint_Sketch_Line(x_a, y_u, x_z, y_u, 0);
    Joint_Sketch_Fill_Pair(x_a, y_u + f, x_z, y_u + g.b_fb - f, SKETCH_WEB);
    Joint_Sketch_Line(x_a, y_u + f, x_z, y_u + f, 0);
    Joint_Sketch_Fill_Pair(x_a, y_u + g.b_fb - f, x_z, y_u + g.b_fb, SKETCH_FLANGE);
    Joint_Sketch_Line(x_a, y_u + g.b_fb - f, x_z, y_u + g.b_fb - f, 0);
    Joint_Sketch_Line(x_a, y_u + g.b_fb, x_z, y_u + g.b_fb, 0);
    Joint_Sketch_Line(x_a, y_u, x_a, y_u + g.b_fb, 0);
    const double t_s = r->stiffener.t;
    if (bolted) {
        // 6: end plate or cleat
        if (g.ct == GK4_KIND_END_PLATE) {
            double y_p, L_p;
            // With e_fb = 50, l = 15, e_a = 30, sum_p = 100 and b_fb = 200 the plate starts at y1
            // - 30 and is max(72.5 + 200, 160) = 272.5 long. It ends at y1 + 242.5, level with the
            // upper edge of the beam.
            end_plate_range(r, g, y1, &y_p, &L_p);
            Joint_Sketch_Edged_Pair(x_f1, y_p, x_e, y_p + L_p, SKETCH_END_PLATE, 0);
        } else {
            Profile_Record angle;
            // Clear, then set the fields, then build: clearing later would lose them. The request
            // holds a pointer to this local record, so it has to be drawn inside this block.
            Profile_Clear(&angle);
            angle.origin = PROFILE_ORIGIN_PARAMETRIC;
            angle.type = 3;
            angle.rolled = 1;
            angle.h = angle.b_o = g.L_c;
            angle.t_w = angle.t_o = g.t_ep;
            angle.r_top = 2 * g.t_ep;
            Profile_Build(&angle, nullptr, 0, "");
            Sketch_Section_Request rq;
            Sketch_Clear_Section_Request(&rq);
            rq.x = x_f1;
            rq.y = y_b - g.l / 2;
            rq.scale = S;
            rq.fill_colour = 16;
            rq.line_record = 1;
            rq.edge_colour = 0;
            rq.section = &angle;
            Sketch_Section(&rq, list, 0, 0, 0);
        }
        // 7: bolt rows
        const Fastener_Record &fs = r->fastener;
        // Zero without backing plates, so the bolt then ends on the flange face at x_f0.
        const double t_bp = r->backing ? r->backing_plate.t : 0;
        const double t_wh = fs.large_wrench ? fs.t_p : 0;
        for (int i = 0; i < g.n; ++i) {
            if (row_bolts(r, i) <= 0) continue;
            const double y = y0 + g.y_rows[i];
            if (r->backing) Joint_Sketch_Edged_Pair(x_f0 - t_bp, y - g.e_a, x_f0, y + g.e_a, SKETCH_BACKING, 0);
            Joint_Sketch_Bolt_Side(&fs, x_e, x_f0 - t_bp, y);
            if (!fs.own_dimensions)
                Plot_Text_Printf(x_e + t_wh + fs.t_k + 0.1 * S, y, 4, 3, "%s", Bolt_Size_Label(fs.size));
        }
        // 8: row chain
        Gfx_Select_Plot_Colour(0);
        const double x_C = x_L + g.w1 + mx * S;
        if (r->e1s > 0.1) Joint_Sketch_Dimension(x_C, y_B, x_C, y1, 0);
        for (int i = 0; i + 1 < g.n; ++i) Joint_Sketch_Dimension(x_C, y0 + g.y_rows[i], x_C, y0 + g.y_rows[i + 1], 0);
        if (r->backing) Joint_Sketch_Dimension(x_f0, y0 - my * S, x_f0 - t_bp, y0 - my * S, -2);
        // 9: stiffeners
        const int n_s = r->stiffened ? r->stiffener_count : 0;
        double y_prev = 0;
        double y_s = y1 + r->e_st;
        // The spacings add up in y_s. The limit of 21 keeps the index j - 1 at 19 or below, the
        // same range geometry_of sums.
        for (int j = 0; j < n_s && j < 21; ++j) {
            if (j > 0) y_s += r->p_st[j - 1];
            double t = t_s, a = r->a_st;
            // The first plate has its own thickness and weld, the last its own thickness, and a
            // thickness of 0.1 or less falls back to t_s. A single stiffener counts as the first,
            // so t_st_z is not used for it.
            if (j == 0) {
                t = r->t_end > 0.1 ? r->t_end : t_s;
                a = r->a_end;
            } else if (j + 1 < n_s) {
                t = r->t_st_z > 0.1 ? r->t_st_z : t_s;
            }
            stiffener(x_L, x_f0, y_s, t, a, y0, y_T, true, S);
            if (j > 0) {
                Gfx_Select_Plot_Colour(0);
                Joint_Sketch_Dimension(x_L + 0.6 * mx * S, y_prev, x_L + 0.6 * mx * S, y_s, 0);
            }
            y_prev = y_s;
        }
    } else {
        // 10: welded side
        if (r->stiffened) stiffener(x_L, x_f0, y_f, t_s, r->a_st, y0, y_T, false, S);
        const double a = r->a_b;
        if (a > 0.1 && a < g.t_fb - 0.001) {
            Sketch_Fillet_Quadrant(x_f1, y_f - g.t_fb / 2, kSqrt2 * a, 0, 2, 1, 0);
            Sketch_Fillet_Quadrant(x_f1, y_f + g.t_fb / 2, kSqrt2 * a, 3, 2, 1, 0);
            // Half a leg out from the corner both ways, which is the middle of the sloping face: a
            // = 6 has a leg of 8.49 and the mark at 4.24.
            Sketch_Weld_Mark_Open(x_f1 + a / kSqrt2, y_f + g.t_fb / 2 + a / kSqrt2, a, 3, S, -1, 1, 0);
        }
        Gfx_Select_Plot_Colour(0);
        const double x_D = x_L + g.w1 + mx * S;
        Joint_Sketch_Dimension(x_D, y_f - g.t_fb / 2, x_D, y_f + g.t_fb / 2, -2);
    }
    // 11: force
    Joint_Sketch_Force_Style();
    double y_F = y_f;
    if (bolted) {
        // The force acts midway between the first and last row of the group, counting at most
        // three rows: spacings of 80 and 100 give y1 + 90. The checks on g.n keep p from being
        // read past the existing rows, and otherwise the force stays on the first row.
        const int n_t = r->n_g;
        y_F = y1;
        if (n_t == 2 && g.n >= 2) y_F = y1 + r->p[0] / 2;
        if (n_t >= 3 && g.n >= 3) y_F = y1 + (r->p[0] + r->p[1]) / 2;
    }
    Plot_Force_Arrow_X(x_f0 - 0.6 * S, y_F, -0.6 * S, "%s", "");
    Plot_Force_Arrow_X(x_f0 - 0.8 * S, y_F, 0, "%s", "Ffc");
    Plot_Force_Arrow_X(x_f1 + g.r + 0.6 * S, y_F, 0.6 * S, "%s", "");
    Gfx_Select_Plot_Colour(0);
}

// Here x0 is the right edge of the column and x_c its middle, unlike the side view, where x0 is
// the centre.
void face_view(const Gk4_Record *r, const Gk4_Geometry &g, double S, double x0, double y0, double my) {
    if (g.w2 <= 0.1) return;
    const bool bolted = g.ct != GK4_KIND_WELDED;
    const double y_B = bolted ? y0 + g.yB_offset : y0;
    const double y_T = bolted ? y0 + g.h : y0 + g.b_fb + 2 * g.o_w_sketch;
    const double x_c = x0 - g.b_c / 2, t_w = r->t_wc;
    Joint_Sketch_Fill_Pair(x0 - g.b_c, y_B, x0, y_T, SKETCH_WEB);
    Joint_Sketch_Line(x0 - g.b_c, y_B, x0 - g.b_c, y_T, 0);
    Joint_Sketch_Line(x0, y_B, x0, y_T, 0);
    Joint_Sketch_Fill_Pair(x_c - t_w / 2, y_B, x_c + t_w / 2, y_T, SKETCH_FLANGE);
    Joint_Sketch_Line(x_c - t_w / 2, y_B, x_c - t_w / 2, y_T, 0);
    Joint_Sketch_Line(x_c + t_w / 2, y_B, x_c + t_w / 2, y_T, 0);
    Joint_Sketch_Dashed();
    Joint_Sketch_Line(x_c - t_w / 2 - g.r, y_B, x_c - t_w / 2 - g.r, y_T, 6);
    Joint_Sketch_Line(x_c + t_w / 2 + g.r, y_B, x_c + t_w / 2 + g.r, y_T, 6);
    Joint_Sketch_Solid();
    Gfx_Select_Plot_Colour(0);
    const double y_D = y_T + my * S;
    const double e_2 = r->e2s, w_2 = r->w2;
    const int n_b = r->bolts_per_row;
    Joint_Sketch_Dimension(x_c + t_w / 2, y_D, x_c - t_w / 2, y_D, 0);
    Joint_Sketch_Dimension(x_c + t_w / 2 + g.r, y_D, x_c + t_w / 2, y_D, -2);
    if (bolted) {
        // The bolt nearest the web on the left: e_2 = 40 and w_2 = 60 put it 100 from the column
        // edge with four bolts per row, 40 otherwise.
        const double x_bolt = n_b == 4 ? x0 - g.b_c + e_2 + w_2 : x0 - g.b_c + e_2;
        Joint_Sketch_Dimension(x_c - t_w / 2 - g.r, y_D, x_bolt, y_D, 0);
    }
    Joint_Sketch_Dimension(x0, y0 - my * S, x0 - g.b_c, y0 - my * S, -2);
    // A welded side ends here with its two weld strips, each one fillet leg high. What follows
    // needs the row and plate values that geometry_of leaves at zero for this kind.
    if (!bolted) {
        const double a = kSqrt2 * r->a_b, y_f = y0 + g.o_w_sketch;
        Joint_Sketch_Edged_Pair(x_c - g.b_fb / 2, y_f - g.t_fb / 2 - a, x_c + g.b_fb / 2, y_f - g.t_fb / 2, SKETCH_BACKING, 2);
        Joint_Sketch_Edged_Pair(x_c - g.b_fb / 2, y_f + g.t_fb / 2, x_c + g.b_fb / 2, y_f + g.t_fb / 2 + a, SKETCH_BACKING, 2);
        Gfx_Select_Plot_Colour(0);
        return;
    }
    const double y1 = y_B + g.t;
    double y_p, L_p;
    end_plate_range(r, g, y1, &y_p, &L_p);
    for (int side = -1; side <= 1; side += 2) {
        // The plate's cross edges stop at the web faces xw, which keeps the web strip clear.
        const double xs = x_c + side * g.b_ep / 2, xw = x_c + side * t_w / 2;
        Joint_Sketch_Line(xs, y_p, xs, y_p + L_p, 2);
        Joint_Sketch_Line(xs, y_p, xw, y_p, 2);
        Joint_Sketch_Line(xs, y_p + L_p, xw, y_p + L_p, 2);
    }
    const Fastener_Record &fs = r->fastener;
    for (int i = 0; i < g.n; ++i) {
        const int n_i = row_bolts(r, i);
        if (n_i <= 0) continue;
        const double y = y0 + g.y_rows[i];
        const double outer[2] = {x0 - g.b_c + e_2, x0 - e_2};
        // Backing plates go in before the bolts so that the bolts lie on top of them.
        if (r->backing)
            for (double x : outer)
                Joint_Sketch_Edged_Pair(x - r->backing_plate.b / 2, y - r->backing_plate.l / 2,
                                        x + r->backing_plate.b / 2, y + r->backing_plate.l / 2, SKETCH_BACKING, 2);
        Joint_Sketch_Bolt_Row_Plan(&fs, outer[0], outer[1], y, w_2, n_b, n_i, r->row_side[i]);
    }
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 - g.b_c + e_2, y_D, x0 - g.b_c, y_D, -2);
    Joint_Sketch_Dimension(x0, y_D, x0 - e_2, y_D, 2);
    // The gauge chain closes over the column width: 40 + 60 + 100 + 60 + 40 = 300 for b_c = 300.
    if (n_b == 4) {
        Joint_Sketch_Dimension(x0 - g.b_c + e_2 + w_2, y_D, x0 - g.b_c + e_2, y_D, -2);
        Joint_Sketch_Dimension(x0 - e_2, y_D, x0 - e_2 - w_2, y_D, 2);
        Joint_Sketch_Dimension(x0 - e_2 - w_2, y_D, x0 - g.b_c + e_2 + w_2, y_D, 2);
    }
    if (std::fabs(g.b_ep - g.b_c) > 0.1) Joint_Sketch_Dimension(x_c + g.b_ep / 2, y0, x_c - g.b_ep / 2, y0, -2);
    Gfx_Select_Plot_Colour(0);
}

}  // namespace

// Gives the outline sizes without the dimension lines, which lie mx * S and my * S outside, so the
// caller has to add those margins. A null output pointer is skipped.
void Joint_Gk4_Sketch_Extent(const Gk4_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Gk4_Geometry g = geometry_of(r);
    if (w1) *w1 = g.w1;
    if (w2) *w2 = g.w2;
    if (h1) *h1 = g.h;
    if (h2) *h2 = g.h;
}

// A view other than 1 or 2 sets up the colours and draws nothing more. list is used for the cleat
// section in view 1.
void Joint_Gk4_Sketch(const Gk4_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view) {
    Joint_Sketch_Begin_Colours();
    const Gk4_Geometry g = geometry_of(r);
    if (view == 1)
        side_view(r, g, list, S, x0, y0, mx, my);
    else if (view == 2)
        face_view(r, g, S, x0, y0, my);
}
