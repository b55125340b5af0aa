// Sketch of the end plate in bending (component 5): view 1 the side view with the column flange,
// the end plate, the beam stub, bolts, welds, row chain and forces; view 2 the face of the end
// plate with the beam cut and the bolts seen along their axes.
#include <cmath>

#include "fastener.h"
#include "gfx_colours.h"
#include "gk5_endplate.h"
#include "joint_sketch.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "sketch_section.h"

namespace {

// Draws an end plate joint from a Gk5_Record, either from the side or looking at the plate face.
// Both views stack their levels from y0: a margin d_e, then the plate edge y_p, the beam edge y_t
// and the row levels from row_levels. The small helpers at the top supply overall size, row count
// and levels, so the two views and the extent query agree on them. Outlines use the record's own
// lengths, and S scales the offsets of dimensions, arrows and marks. x0 is the middle of the side
// view but the right edge of the face view.
const double kSqrt2 = 1.414213562373095;


// Clamped because both views keep their levels in arrays of GK5_MAX_ROWS.
int rows_of(const Gk5_Record *r) { return r->n < 0 ? 0 : (r->n > GK5_MAX_ROWS ? GK5_MAX_ROWS : r->n); }
// A row whose row_side is 2 counts as empty but keeps its level and its place in the row chain.
int row_bolts(const Gk5_Record *r, int i) { return r->row_side[i] == 2 ? 0 : r->row_bolts[i]; }
bool lower_flange(const Gk5_Record *r) { return r->t_fb2 > 0.001; }

// The widest of beam, column and plate, so the face view fits whichever governs.
double width_B(const Gk5_Record *r) { return std::fmax(r->b_fb, std::fmax(r->b_fc, r->plate.b)); }
double height_H(const Gk5_Record *r) {
    // Leaves d_e free at both ends of the plate: h_b = 300, h_p = 40, plate length 380 and d_e =
    // 30 give 380 + 60 = 440.
    return std::fmax(r->h_b + r->h_p, r->plate.l) + 2 * r->fastener.d_e;
}

// Whether a weld of throat a on a plate of thickness t is drawn.
bool weld_drawn(double a, double t) { return a > 0.1 && a < t - 0.001; }

// Row levels from y_1 on.
void row_levels(const Gk5_Record *r, double y1, double *y) {
    // y[0] is set even when there are no rows, while later entries stay unset beyond the row
    // count, so callers check n before using a level. y1 = 50 with spacings 80 and 60 gives 50,
    // 130, 190.
    y[0] = y1;
    for (int i = 1; i < rows_of(r); ++i) y[i] = y[i - 1] + r->p[i - 1];
}

// Draws from left to right: column web up to x_1, column flange to x_2, end plate to x_3, beam
// stub to x_4. Fills come first and bolts, welds and forces after them, so that these lie on top.
void side_view(const Gk5_Record *r, double S, double x0, double y0, double mx, double my) {
    const double B = width_B(r), H = height_H(r);
    const double t_c_ext = r->t_fc > 0.1 ? r->t_fc : 0.05 * B;
    // The same width as w1 in Joint_Gk5_Sketch_Extent, so change both together. It is based on the
    // widest part B, while the parts below are sized by b_fc, which is at most B, so they stay
    // within W.
    const double W = r->plate.t + t_c_ext + 1.7 * B;
    if (W <= 0.1) return;
    const double b_fc = r->b_fc, t_p = r->plate.t, h_pl = r->plate.l, e_a = r->fastener.d_e;
    // A missing column flange thickness is replaced by a twentieth of the width: b_fc = 300 draws
    // 15.
    const double t_c = r->t_fc > 0.1 ? r->t_fc : 0.05 * b_fc;
    const double x_L = x0 - W / 2, x_1 = x_L + 0.9 * b_fc, x_2 = x_1 + t_c, x_3 = x_2 + t_p, x_4 = x_3 + 0.8 * b_fc;
    // h_p is how far the plate projects beyond the beam. A negative value puts the beam edge y_t
    // outside the plate.
    const double y_p = y0 + e_a, y_t = y_p + r->h_p, y_b = y_t + r->h_b;
    const bool lower = lower_flange(r);
    const int n = rows_of(r);
    double y[GK5_MAX_ROWS];
    row_levels(r, y_p + r->e1, y);
    // 1: column
    Joint_Sketch_Fill_Pair(x_1, y0, x_2, y0 + H, SKETCH_FLANGE);
    Joint_Sketch_Line(x_2, y0, x_2, y0 + H, 0);
    Joint_Sketch_Fill_Pair(x_L, y0, x_1, y0 + H, SKETCH_WEB);
    Joint_Sketch_Line(x_1, y0, x_1, y0 + H, 0);
    // 2: beam stub
    Joint_Sketch_Fill_Pair(x_3, y_t, x_4, y_t + r->t_fb, SKETCH_FLANGE);
    Joint_Sketch_Line(x_3, y_t, x_4, y_t, 0);
    // Without a second flange the web runs on to the end of the beam.
    const double web_end = lower ? y_b - r->t_fb2 : y_b;
    Joint_Sketch_Fill_Pair(x_3, y_t + r->t_fb, x_4, web_end, SKETCH_WEB);
    Joint_Sketch_Line(x_3, y_t + r->t_fb, x_4, y_t + r->t_fb, 0);
    if (lower) {
        Joint_Sketch_Fill_Pair(x_3, y_b - r->t_fb2, x_4, y_b, SKETCH_FLANGE);
        Joint_Sketch_Line(x_3, y_b - r->t_fb2, x_4, y_b - r->t_fb2, 0);
    }
    Joint_Sketch_Line(x_3, y_b, x_4, y_b, 0);
    Joint_Sketch_Line(x_3, y_t, x_3, y_b, 0);
    // 3: stiffener
    const double y_s = y_t + r->t_fb / 2 + r->p_st;
    if (r->stiffener) {
        Joint_Sketch_Fill_Pair(x_3, y_s - r->t_st / 2, x_4, y_s + r->t_st / 2, SKETCH_PLATE);
        Joint_Sketch_Line(x_3, y_s - r->t_st / 2, x_4, y_s - r->t_st / 2, 0);
        Joint_Sketch_Line(x_3, y_s + r->t_st / 2, x_4, y_s + r->t_st / 2, 0);
    }
    // 4, 5: end plate and plate dimensions
    Joint_Sketch_Edged_Pair(x_2, y_p, x_3, y_p + h_pl, SKETCH_END_PLATE, 0);
    Gfx_Select_Plot_Colour(0);
    const double y_D = y0 + H + my * S;
    Joint_Sketch_Dimension(x_3, y_D, x_2, y_D, -2);
    // Left out when the thickness was assumed, so the sketch shows no dimension that the record
    // does not hold.
    if (r->t_fc > 0.1) Joint_Sketch_Dimension(x_2, y_D, x_1, y_D, 2);
    // 6: bolts
    const Fastener_Record &fs = r->fastener;
    for (int i = 0; i < n; ++i) {
        if (row_bolts(r, i) <= 0) continue;
        // The bolt spans from the outer face of the end plate to the far face of the column
        // flange.
        Joint_Sketch_Bolt_Side(&fs, x_3, x_1, y[i]);
        if (!fs.own_dimensions)
            Plot_Text_Printf(x_1 - (2 * fs.t_m + fs.t_p), y[i], 4, 1, "%s", Bolt_Size_Label(fs.size));
    }
    // 7: row chain
    Gfx_Select_Plot_Colour(0);
    const double x_D = x0 + W / 2 + mx * S;
    // The chain starts at the plate edge, so its first dimension is e1, and it runs through rows
    // without bolts too.
    if (n > 0) Joint_Sketch_Dimension(x_D, y_p, x_D, y[0], -2);
    for (int i = 0; i + 1 < n; ++i) Joint_Sketch_Dimension(x_D, y[i], x_D, y[i + 1], 0);
    if (r->stiffener) Joint_Sketch_Dimension(x_D + mx * S, y_t + r->t_fb / 2, x_D + mx * S, y_s, 0);
    // 8: welds
    double a = r->a_f, o = a / 2;
    if (weld_drawn(a, r->t_fb)) {
        const double R = kSqrt2 * a;
        // Where the outer flange weld goes depends on the projection. For a = 6, h_p = 20 exceeds
        // 12 and the fillet sits outside the flange. h_p = 10 leaves too little room, so it is
        // drawn within the flange thickness. h_p = -5 means the beam passes the plate, so it sits
        // at the plate edge y_t - h_p = y_p.
        if (r->h_p > 2 * a) {
            Sketch_Fillet_Quadrant(x_3, y_t, R, 0, 2, 1, 0);
            Sketch_Weld_Mark_Open(x_3 + o, y_t - o, a, 0, S, -1, 1, 0);
        } else if (r->h_p <= -0.1) {
            Sketch_Fillet_Quadrant(x_3, y_t - r->h_p, R, 1, 2, 1, 0);
            Sketch_Weld_Mark_Open(x_3 - o, y_t - r->h_p - o, a, 0, S, -1, 1, 0);
        } else {
            Sketch_Fillet_Quadrant(x_3, y_t, R, 3, 2, 1, 0);
            Sketch_Weld_Mark(x_3 + o, y_t, a, 0, S, -1, 1, 0);
        }
        // The weld on the inner side of the flange does not depend on the projection.
        Sketch_Fillet_Quadrant(x_3, y_t + r->t_fb, R, 3, 2, 1, 0);
    }
    a = r->a_f2;
    o = a / 2;
    if (lower && weld_drawn(a, r->t_fb2)) {
        const double R = kSqrt2 * a, y_e = y_p + h_pl;
        Sketch_Fillet_Quadrant(x_3, y_b - r->t_fb2, R, 0, 2, 1, 0);
        // The same three cases as on the first flange, now measured from the far plate edge y_e:
        // plate beyond the beam, beam beyond the plate, or nearly flush.
        if (y_b < y_e - 2 * a) {
            Sketch_Fillet_Quadrant(x_3, y_b, R, 3, 2, 1, 0);
            Sketch_Weld_Mark_Open(x_3 + o, y_b + o, a, 3, S, -1, 1, 0);
        } else if (y_b - y_e >= 0.1) {
            Sketch_Fillet_Quadrant(x_3, y_e, R, 2, 2, 1, 0);
            Sketch_Weld_Mark_Open(x_3 + o, y_e + o, a, 3, S, -1, 1, 0);
        } else {
            Sketch_Fillet_Quadrant(x_3, y_b, R, 0, 2, 1, 0);
            Sketch_Weld_Mark(x_3 + o, y_b, a, 3, S, -1, 1, 0);
        }
    }
    a = r->a_st;
    o = a / 2;
    if (r->stiffener && weld_drawn(a, r->t_st)) {
        Sketch_Fillet_Quadrant(x_3, y_s - r->t_st / 2, kSqrt2 * a, 0, 2, 1, 0);
        Sketch_Fillet_Quadrant(x_3, y_s + r->t_st / 2, kSqrt2 * a, 3, 2, 1, 0);
        Sketch_Weld_Mark_Open(x_3 + o, y_s - r->t_st / 2 - o, a, 0, S, -1, 1, 0);
    }
    // Placed from the first row, hence the check for n.
    if (n > 0) Sketch_Weld_Mark_Open(x_3, y[0] + r->h_b / 2, r->a_w, 0, S, -1, 1, 0);
    // 9: forces
    Joint_Sketch_Force_Style();
    const double L = std::fmax(0.6 * S, e_a);
    // Midway between the first two rows, so p[0] = 90 gives y[0] + 45. With one row the force acts
    // on that row, and with none at the plate edge.
    const double y_F = n > 1 ? y[0] + r->p[0] / 2 : (n > 0 ? y[0] : y_p);
    Plot_Force_Arrow_X(x_1 - 0.1 * b_fc - L, y_F, -L, "%s", "");
    Plot_Force_Arrow_X(x_3 + L, y_F, L, "%s", "");
    // Zero length here: this call carries the label, while the two before it draw the opposing
    // pair of arrows.
    Plot_Force_Arrow_X(x_3 + L + 0.2 * S, y_F, 0, "%s", "Fep");
    Gfx_Select_Plot_Colour(0);
}

void face_view(const Gk5_Record *r, FILE *list, double S, double x0, double y0, double mx, double my) {
    const double B = width_B(r), H = height_H(r);
    if (B <= 0.1) return;
    // x_c is the common axis of column, plate, beam and bolts, half the widest part to the left of
    // x0.
    const double x_c = x0 - B / 2, b_p = r->plate.b, b_fc = r->b_fc, e_a = r->fastener.d_e;
    const double y_p = y0 + e_a, y_t = y_p + r->h_p, h_pl = r->plate.l;
    const int n = rows_of(r);
    double y[GK5_MAX_ROWS];
    row_levels(r, y_p + r->e1, y);
    // 1, 2: column flange and end plate
    Joint_Sketch_Fill_Pair(x_c - b_fc / 2, y0, x_c + b_fc / 2, y0 + H, SKETCH_WEB);
    Joint_Sketch_Line(x_c - b_fc / 2, y0, x_c - b_fc / 2, y0 + H, 0);
    Joint_Sketch_Line(x_c + b_fc / 2, y0, x_c + b_fc / 2, y0 + H, 0);
    Joint_Sketch_Edged_Pair(x_c - b_p / 2, y_p, x_c + b_p / 2, y_p + h_pl, SKETCH_END_PLATE, 0);
    // 3: plate dimensions
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 + 2 * mx * S, y_p, x0 + 2 * mx * S, y_p + h_pl, -2);
    Joint_Sketch_Dimension(x_c + b_p / 2, y0 - my * S, x_c - b_p / 2, y0 - my * S, -2);
    // 4: stiffener
    if (r->stiffener) {
        const double y_s = y_t + r->t_fb / 2 + r->p_st, t = r->t_st, tw = r->t_wb / 2;
        // Two halves, each from a web face to the plate edge, because the beam web passes between
        // them.
        Joint_Sketch_Edged_Pair(x_c - tw, y_s - t / 2, x_c - b_p / 2, y_s + t / 2, SKETCH_PLATE, 0);
        Joint_Sketch_Edged_Pair(x_c + tw, y_s - t / 2, x_c + b_p / 2, y_s + t / 2, SKETCH_PLATE, 0);
        if (r->a_st > 0.1) {
            // A weld as thick as the plate is passed on with radius and size zero, but the mark
            // keeps its place at q. For a_st = 6 on t = 10 the leg R is 8.49 and q is 4.2, about
            // half of it.
            const bool fillet = r->a_st < t - 0.001;
            const double R = fillet ? kSqrt2 * r->a_st : 0, a = fillet ? r->a_st : 0, q = 0.7 * r->a_st;
            Sketch_Fillet_Quadrant(x_c - tw, y_s - t / 2, R, 1, 2, 1, 0);
            Sketch_Fillet_Quadrant(x_c - tw, y_s + t / 2, R, 2, 2, 1, 0);
            Sketch_Weld_Mark_Open(x_c - tw - q, y_s + t / 2 + q, a, 2, S, -1, 1, 0);
            Sketch_Fillet_Quadrant(x_c + tw, y_s - t / 2, R, 0, 2, 1, 0);
            Sketch_Fillet_Quadrant(x_c + tw, y_s + t / 2, R, 3, 2, 1, 0);
            Sketch_Weld_Mark_Open(x_c + tw + q, y_s + t / 2 + q, a, 3, S, -1, 1, 0);
        }
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(x_c - b_p / 4, y_s - t / 2, x_c - b_p / 4, y_s + t / 2, -2);
    }
    // 5: bolts in plan view
    const Fastener_Record &fs = r->fastener;
    // The outer bolts, e2 in from the plate edges. With b_p = 200 and e2 = 30 they lie 70 either
    // side of x_c.
    const double x_l = x_c - b_p / 2 + r->e2, x_r = x_c + b_p / 2 - r->e2, w_2 = r->w2;
    const int n_b = r->bolts_per_row;
    // Rows without bolts are passed on with a count of 0 instead of being skipped.
    for (int i = 0; i < n; ++i) Joint_Sketch_Bolt_Row_Plan(&fs, x_l, x_r, y[i], w_2, n_b, row_bolts(r, i), r->row_side[i]);
    // 6: gauge dimensions
    Gfx_Select_Plot_Colour(0);
    const double y_D = y0 + H + my * S;
    Joint_Sketch_Dimension(x_l, y_D, x_l - r->e2, y_D, 2);
    Joint_Sketch_Dimension(x_r + r->e2, y_D, x_r, y_D, -2);
    // With four bolts the inner pair lies w_2 further in, and the chain closes over the plate: 30
    // + 40 + 60 + 40 + 30 = 200.
    if (n_b == 4) {
        Joint_Sketch_Dimension(x_l + w_2, y_D, x_l, y_D, 0);
        Joint_Sketch_Dimension(x_r, y_D, x_r - w_2, y_D, 0);
        Joint_Sketch_Dimension(x_r - w_2, y_D, x_l + w_2, y_D, 2);
        if (std::fabs(r->b_fb - b_p) > 0.1 && std::fabs(r->b_fb - b_fc) > 0.1)
            Joint_Sketch_Dimension(x_c + r->b_fb / 2, y0 + H, x_c - r->b_fb / 2, y0 + H, -2);
    }
    // The plate width is already dimensioned above, so the column width is added only if it
    // differs.
    if (std::fabs(b_fc - b_p) > 0.1) Joint_Sketch_Dimension(x_c + b_fc / 2, y0, x_c - b_fc / 2, y0, -2);
    // 7: beam cross-section
    Profile_Record beam;
    // The record is cleared before its fields are set and built after them. The request then
    // points at this local record, which has to exist until Sketch_Section returns.
    Profile_Clear(&beam);
    beam.origin = PROFILE_ORIGIN_PARAMETRIC;
    beam.type = lower_flange(r) ? 4 : 11;
    beam.h = r->h_b;
    beam.t_w = r->t_wb;
    // A missing beam width falls back to the plate width. The radii below depend on it, so it must
    // be set first.
    beam.b_o = beam.b_u = r->b_fb <= 0.1 ? b_p : r->b_fb;
    beam.t_o = r->t_fb;
    beam.t_u = r->t_fb2;
    beam.rolled = 1;
    // The record's radii are not used here: a tenth of the width is assumed, 20 for a beam 200
    // wide.
    beam.r_top = beam.r_bottom = 0.1 * beam.b_o;
    Profile_Build(&beam, nullptr, 0, "");
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = x_c;
    rq.y = y_t;
    rq.scale = S;
    rq.fill_colour = 6;
    rq.line_record = 1;
    rq.edge_colour = 0;
    rq.section = &beam;
    Sketch_Section(&rq, list, 0, 0, 0);
    // 8: beam dimensions
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 + mx * S, y_t, x0 + mx * S, y_t + r->h_b, -2);
    // Omitted when the beam is flush with the plate or passes it, as there is no projection to
    // measure.
    if (r->h_p > 0.1) Joint_Sketch_Dimension(x0 + mx * S, y_t - r->h_p, x0 + mx * S, y_t, -2);
    Joint_Sketch_Dimension(x0 - mx * S, y_t, x0 - mx * S, y_t + r->t_fb, -2);
    Joint_Sketch_Dimension(x_c + r->t_wb / 2, y_t + r->h_b / 2, x_c - r->t_wb / 2, y_t + r->h_b / 2, -2);
    Gfx_Select_Plot_Colour(0);
}

}  // namespace

// Repeats the width formula of side_view: B = 300, a 20 plate and no column flange thickness give
// 20 + 15 + 510 = 545. Dimension lines lie outside these sizes, and a null output pointer is
// skipped.
void Joint_Gk5_Sketch_Extent(const Gk5_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const double B = width_B(r), H = height_H(r);
    const double t_c = r->t_fc > 0.1 ? r->t_fc : 0.05 * B;
    if (w1) *w1 = r->plate.t + t_c + 1.7 * B;
    if (w2) *w2 = B;
    if (h1) *h1 = H;
    if (h2) *h2 = H;
}

// A view other than 1 or 2 sets up the colours and draws nothing more. list is needed for the beam
// section in view 2.
void Joint_Gk5_Sketch(const Gk5_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view) {
    Joint_Sketch_Begin_Colours();
    if (view == 1)
        side_view(r, S, x0, y0, mx, my);
    else if (view == 2)
        face_view(r, list, S, x0, y0, mx, my);
}
