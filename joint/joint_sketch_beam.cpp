// Sketches of the beam-side components: beam flange and web in compression (7), beam web in
// tension (8, the tension zone seen flat; view 1 the web as a section), and the haunched beam in
// compression (20, the haunch in elevation; view 2 the beam and haunch sections).
#include <cmath>

#include "gfx_colours.h"
#include "gk20_haunch.h"
#include "gk7_beam_flange.h"
#include "gk8_beam_web.h"
#include "joint_sketch.h"
#include "plat_cp850.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"
#include "sketch_block.h"
#include "sketch_section.h"
#include "num_constants.h"

namespace {

// Draws the beam-side components of a joint as plot calls, working from the dimensions in each
// component's record. For every component an extent function gives the sizes of view 1 (w1, h1)
// and view 2 (w2, h2), and a sketch function draws the one view asked for, or nothing for an
// unsupported view or a degenerate size. The two must agree on their margins and sums, because the
// sketch places its parts inside the reported box. S scales the dimension offsets and the minimum
// arrow lengths, while the parts themselves are drawn at record size. Plot colour and line style
// are shared state, so the drawing paths put colour 0 back before they return.
const double kSqrt2 = std::sqrt(2.0);


// Free border around the haunch sketch, six beam flange thicknesses: t_fb = 15 gives 90. A
// negative thickness gives 0, so the border cannot shrink the extent.
double haunch_margin(const Gk20_Record *r) { return std::fmax(6 * r->t_fb, 0.0); }

// A polygon filled with the slot and pattern and outlined in the edge slot.
void polygon(int n, const double *xs, const double *ys, int slot, int pattern, int edge) {
    Sketch_Polygon(n, xs, ys, slot, pattern, edge, 1);
}

}  // namespace

// ---- component 7 ----

void Joint_Gk7_Sketch_Extent(const Gk7_Record *r, double *w1, double *w2, double *h1, double *h2) {
    // The sketch is a square cut-out of the beam, as long as it is deep, so both views report h in
    // both directions. Null outputs are skipped.
    if (w1) *w1 = r->h;
    if (w2) *w2 = r->h;
    if (h1) *h1 = r->h;
    if (h2) *h2 = r->h;
}

// Only view 1 exists, with (x0, y0) at the corner of the square that has the smallest coordinates.
// The list file and the horizontal offset factor are accepted but not used.
void Joint_Gk7_Sketch(const Gk7_Record *r, FILE *, double S, double x0, double y0, double, double my, int view) {
    Joint_Sketch_Begin_Colours();
    const double h = r->h, t = r->t_f;
    if (view != 1 || h <= 0.1) return;
    // The whole square is filled first and the two flange strips are painted over it, so this
    // order has to stay.
    Joint_Sketch_Fill_Pair(x0, y0, x0 + h, y0 + h, SKETCH_FLANGE);
    Joint_Sketch_Fill_Pair(x0, y0 + h - t, x0 + h, y0 + h, SKETCH_WEB);
    Joint_Sketch_Line(x0, y0 + h - t, x0 + h, y0 + h - t, 0);
    Joint_Sketch_Line(x0, y0 + h, x0 + h, y0 + h, 0);
    Joint_Sketch_Fill_Pair(x0, y0, x0 + h, y0 + t, SKETCH_WEB);
    Joint_Sketch_Line(x0, y0, x0 + h, y0, 0);
    Joint_Sketch_Line(x0, y0 + t, x0 + h, y0 + t, 0);
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 + h + my * S, y0 + h - t, x0 + h + my * S, y0 + h, -2);
    Joint_Sketch_Dimension(x0 + h + 2 * my * S, y0, x0 + h + 2 * my * S, y0 + h, -2);
    Joint_Sketch_Force_Style();
    // Arrows are a quarter of the depth but at least 0.6 S: h = 300 and S = 100 give 75, while h =
    // 200 gives 60. y_F is the mid-thickness of the flange at the y0 + h side, where the
    // compression acts.
    const double L = std::fmax(0.25 * h, 0.6 * S), y_F = y0 + h - t / 2;
    Plot_Force_Arrow_X(x0 + 0.3 * h, y_F, L, "%s", "Fc");
    // The negative length turns this arrow against the one at 0.3 h, so the two form a compression
    // pair.
    Plot_Force_Arrow_X(x0 + 0.7 * h, y_F, -L, "%s", "Fc");
    // Only the size of the shear force counts: its sign does not change the drawn pair, and values
    // up to 0.1 leave the pair out.
    if (std::fabs(r->V_Ed) > 0.1) {
        Gfx_Select_Plot_Colour(13);
        Sketch_Pen(3);
        Plot_Force_Arrow_Y(x0 + 0.15 * h, y0 + h / 2 - L / 2, -L, "%s", "V");
        Plot_Force_Arrow_Y(x0 + 0.85 * h, y0 + h / 2 + L / 2, L, "%s", "V");
    }
    Gfx_Select_Plot_Colour(0);
}

// ---- component 8 ----

void Joint_Gk8_Sketch_Extent(const Gk8_Record *r, double *w1, double *w2, double *h1, double *h2) {
    // The 4.5 t_wb is the flange of 1.5 t_wb plus the root radius of 3 t_wb that the sketch
    // invents for its section. With t_wb = 10 and b_eff_t_wb = 200 the size is 245, the tension
    // zone running from 45 to 245. Changing one of these factors means changing them in
    // Joint_Gk8_Sketch too.
    const double v = r->b_eff_t_wb + 4.5 * r->t_wb;
    if (w1) *w1 = v;
    if (w2) *w2 = 1.5 * r->b_eff_t_wb;
    if (h1) *h1 = v;
    if (h2) *h2 = v;
}

// The meaning of x0 depends on the view: in view 2 it is the right-hand edge and the strip extends
// 1.5 b to its left, in view 1 it is the centre line of the web.
void Joint_Gk8_Sketch(const Gk8_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view) {
    Joint_Sketch_Begin_Colours();
    const double b = r->b_eff_t_wb, t = r->t_wb;
    if (view == 2) {
        // This is the 0.1 minimum size applied to the drawn width 1.5 b, since 0.1 / 1.5 = 0.0667.
        if (b <= 0.06666666666666667) return;
        const double x_1 = x0 - 1.5 * b;
        Joint_Sketch_Fill_Pair(x_1, y0, x0, y0 + 1.5 * t, SKETCH_FLANGE);
        Joint_Sketch_Line(x_1, y0, x0, y0, 0);
        Joint_Sketch_Fill_Pair(x_1, y0 + 1.5 * t, x0, y0 + b + 4.5 * t, SKETCH_WEB);
        Joint_Sketch_Line(x_1, y0 + 1.5 * t, x0, y0 + 1.5 * t, 0);
        Joint_Sketch_Line(x_1, y0 + b + 4.5 * t, x0, y0 + b + 4.5 * t, 0);
        Joint_Sketch_Dashed();
        // The dashed line marks the end of the root radius, where the effective width begins. The
        // solid style must be restored straight after it, or the following dimensions would
        // inherit the dashes.
        Joint_Sketch_Line(x0, y0 + 4.5 * t, x_1, y0 + 4.5 * t, 6);
        Joint_Sketch_Solid();
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(x_1 - mx * S, y0 + 4.5 * t, x_1 - mx * S, y0 + 4.5 * t + b, -2);
        Joint_Sketch_Force_Style();
        const double L = std::fmax(0.3 * b, 0.6 * S), y_F = y0 + 4.5 * t + b / 2;
        // The signs are the reverse of those in component 7: the arrows leave the strip at both
        // ends and so show tension, centred on the effective width.
        Plot_Force_Arrow_X(x_1, y_F, -L, "%s", "Ft");
        Plot_Force_Arrow_X(x0, y_F, L, "%s", "Ft");
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view != 1) return;
    const double v = b + 4.5 * t;
    if (v <= 0.1) return;
    Profile_Record web;
    Profile_Clear(&web);
    web.origin = PROFILE_ORIGIN_PARAMETRIC;
    web.type = 11;
    web.rolled = 1;
    web.h = v;
    web.b_o = web.b_u = v;
    web.t_w = t;
    // Record b_eff_t_wb and t_wb are all there is to draw from, so flange and radius are made up
    // from the web thickness. Together they must stay 4.5 t, the level at which the effective
    // width and the welds start.
    web.t_o = web.t_u = 1.5 * t;
    web.r_top = web.r_bottom = 3 * t;
    Profile_Build(&web, nullptr, 0, "");
    Joint_Sketch_Draw_Section(&web, list, x0, y0, S, 6, 0);
    const double y_end = y0 + v;
    Joint_Sketch_Line(x0 - t, y_end, x0 + t, y_end, 1);
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 + t / 2, y_end + my * S, x0 - t / 2, y_end + my * S, 2);
    const double a = r->a_w;
    // Web welds appear only for a throat above 0.1 that is also smaller than the web thickness;
    // otherwise the web is drawn bare.
    if (r->welds && a > 0.1 && a < t - 0.001) {
        // Leg of the fillet from its throat: a = 5 gives 7.07.
        const double w = kSqrt2 * a;
        for (int side = -1; side <= 1; side += 2) {
            const double x_in = x0 + side * t / 2, x_out = x_in + side * w;
            // On the left side x_out is smaller than x_in, so fmin and fmax put the corners in
            // ascending order for both sides. With t = 10 and a = 5 the left band runs from x0 -
            // 12.07 to x0 - 5.
            Joint_Sketch_Fill_Pair(std::fmin(x_in, x_out), y0 + 4.5 * t, std::fmax(x_in, x_out), y_end, SKETCH_BACKING);
            Joint_Sketch_Line(x_out, y0 + 4.5 * t, x_out, y_end, 2);
            Joint_Sketch_Line(x_in, y0 + 4.5 * t, x_in, y_end, 0);
        }
        Sketch_Weld_Mark_Open(x0 + t / 2 + w, y0 + 4.5 * t + b / 2, a, 0, S, -1, 1, 0);
    }
    Gfx_Select_Plot_Colour(0);
}

// ---- component 20 ----

void Joint_Gk20_Sketch_Extent(const Gk20_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const double m = haunch_margin(r);
    // alpha_v is in degrees. The height stacks margin, beam, haunch rise and margin: h_b = 400,
    // t_fb = 15, L_v = 500 and 30 degrees give 400 + 180 + 288.7 = 868.7.
    const double h = r->h_b + 2 * m + r->L_v * std::tan(r->alpha_v * kPi / 180);
    if (w1) *w1 = r->L_v + 2 * m;
    if (w2) *w2 = std::fmax(r->b_fv, r->b_fb) + 10;
    if (h1) *h1 = h;
    if (h2) *h2 = h;
}

// x0 is the middle of the elevation in view 1 but the right-hand edge of the sketch in view 2.
void Joint_Gk20_Sketch(const Gk20_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                       int view) {
    Joint_Sketch_Begin_Colours();
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    Joint_Gk20_Sketch_Extent(r, &w1, &w2, &h1, &h2);
    const double alpha = r->alpha_v * kPi / 180;
    double ca = std::cos(alpha), sa = std::sin(alpha);
    const double ta = std::tan(alpha);
    // The reciprocals turn the haunch flange thickness into its vertical (1/cos) and horizontal
    // (1/sin) cut lengths. A zero sine yields 0 instead of infinity, which keeps x_s finite for a
    // flat haunch.
    const double ica = ca != 0 ? 1 / ca : ca, isa = sa != 0 ? 1 / sa : sa;
    const double m = haunch_margin(r), l_v = r->L_v, h_v = l_v * ta;
    const double t_f = r->t_fb, h_b = r->h_b, t_fv = r->t_fv, rr = r->s_b;
    const double a_v = r->s_v * 0.7071067811865475;  // the haunch web weld by its throat
    const bool flange_force = r->column_check != 0, web_force = r->beam_check != 0;
    // Without a given stiffener length the clear depth between the beam flanges is used, for
    // example 400 - 2 * 15 = 370.
    const double l_st = r->stiffener.l > 0.1 ? r->stiffener.l : h_b - 2 * t_f;
    if (view == 1) {
        if (w1 <= 0.1) return;
        // x_c is the column face. The left margin of 6 t_f holds the column: 1.8 t_f of flange and
        // the remaining 4.2 t_f of web.
        const double x_L = x0 - w1 / 2, x_c = x_L + m;
        // 1: column
        Joint_Sketch_Fill_Pair(x_c - 1.8 * t_f, y0, x_c, y0 + h1, SKETCH_FLANGE);
        Joint_Sketch_Line(x_c, y0, x_c, y0 + h1, 0);
        Joint_Sketch_Fill(x_L, y0, x_c - 1.8 * t_f, y0 + h1, 5, 26);
        Joint_Sketch_Line(x_c - 1.8 * t_f, y0, x_c - 1.8 * t_f, y0 + h1, 0);
        // 2: beam
        const double y_1 = y0 + m + h_b, x_e = x_c + l_v + m;
        // Centre of the haunch flange where it meets the beam, and so the axis of the stiffener
        // and of the Fcw arrows. With t_fv = 15 at 30 degrees the horizontal cut is 30 long and
        // x_s lies 15 short of the haunch end.
        const double x_s = x_c + l_v - t_fv * isa / 2, t_st = r->stiffener.t;
        Plot_Begin_Group();
        Joint_Sketch_Fill_Pair(x_c, y_1 - t_f, x_e, y_1, SKETCH_FLANGE);
        Joint_Sketch_Line(x_c, y_1, x_e, y_1, 0);
        Joint_Sketch_Fill(x_c, y_1 - h_b + t_f, x_e, y_1 - t_f, 5, 26);
        Joint_Sketch_Line(x_c, y_1 - t_f, x_e, y_1 - t_f, 0);
        if (web_force) {
            Joint_Sketch_Dashed();
            Joint_Sketch_Line(x_c, y_1 - t_f - rr, x_e, y_1 - t_f - rr, 6);
            Joint_Sketch_Solid();
        }
        Joint_Sketch_Fill(x_c, y_1 - h_b, x_e, y_1 - h_b + t_f, 5, 26);
        Joint_Sketch_Line(x_c, y_1 - h_b, x_e, y_1 - h_b, 0);
        Joint_Sketch_Line(x_c, y_1 - h_b + t_f, x_e, y_1 - h_b + t_f, 0);
        Joint_Sketch_Line(x_c, y_1 - h_b, x_c, y_1, 0);
        if (r->stiffened) {
            const double xs[4] = {x_s - t_st / 2, x_s + t_st / 2, x_s + t_st / 2, x_s - t_st / 2};
            const double ys[4] = {y_1 - t_f, y_1 - t_f, y_1 - t_f - l_st, y_1 - t_f - l_st};
            polygon(4, xs, ys, 15, 26, 2);
        }
        Plot_End_Group();
        // 3: haunch
        if (alpha > 0.001) {
            Plot_Begin_Group();
            // The web triangle ends at the inner face of the haunch flange. Taking t_fv / sin off
            // the length and t_fv / cos off the height keeps that face parallel to the outer one.
            const double xw[3] = {x_c, x_c, x_c + l_v - t_fv * isa};
            const double yw[3] = {y_1, y_1 + h_v - t_fv * ica, y_1};
            polygon(3, xw, yw, 15, 26, 0);
            Joint_Sketch_Dashed();
            Joint_Sketch_Line(x_c, y_1 + h_v - t_fv * ica - a_v * ica, x_c + l_v - t_fv * isa - a_v * isa, y_1, 2);
            Joint_Sketch_Solid();
            const double xf[4] = {x_c, x_c, x_c + l_v, x_c + l_v - t_fv * isa};
            const double yf[4] = {y_1 + h_v - t_fv * ica, y_1 + h_v, y_1, y_1};
            // The colour table is flat, with the slot at 2k and the pattern at 2k + 1 for pair k.
            polygon(4, xf, yf, Component_Sketch_Colours[2 * SKETCH_END_PLATE], Component_Sketch_Colours[2 * SKETCH_END_PLATE + 1],
                    0);
            Plot_End_Group();
        }
        // 4: dimensions
        Gfx_Select_Plot_Colour(0);
        const double x_h = x_c + l_v / 2;
        Joint_Sketch_Dimension(x_h, y_1 - h_b, x_h, y_1, 2);
        Joint_Sketch_Dimension(x_h - mx * S, y_1 - t_f, x_h - mx * S, y_1, 2);
        Joint_Sketch_Dimension(x_h - mx * S, y_1 - t_f - rr, x_h - mx * S, y_1 - t_f, -2);
        if (web_force) Joint_Sketch_Dimension(x_c + l_v, y_1 + my * S, x_c + l_v - t_fv * isa, y_1 + my * S, 0);
        if (r->stiffened) {
            Joint_Sketch_Dimension(x_s + t_st / 2 + mx * S, y_1 - t_f - l_st, x_s + t_st / 2 + mx * S, y_1 - t_f, 0);
            const double y_t = y_1 - t_f - l_st - my * S / 2;
            Joint_Sketch_Dimension(x_s + t_st / 2, y_t, x_s - t_st / 2, y_t, 0);
        }
        // Midpoint of the haunch's outer face. The steps by (-sin, -cos) from here run square to
        // the slope, so the dimensions show the true flange thickness and weld throat, not the
        // longer cut lengths.
        const double x_m = x_c + l_v / 2, y_m = y_1 + h_v - ta * l_v / 2;
        Joint_Sketch_Dimension(x_m - sa * t_fv, y_m - ca * t_fv, x_m, y_m, 2);
        Joint_Sketch_Dimension(x_m - sa * (t_fv + a_v), y_m - ca * (t_fv + a_v), x_m - sa * t_fv, y_m - ca * t_fv, -2);
        Joint_Sketch_Dimension(x_c + l_v, y0 + h1 + my * S, x_c, y0 + h1 + my * S, -2);
        // 5: angle label
        Plot_Begin_Group();
        Sketch_Font(7);
        if (alpha > 0.001) {
            // Height of the outer face at 0.6 of the haunch length, which is y_1 + 0.4 h_v; the
            // short horizontal line starts on the slope there.
            const double y_a = y_1 + h_v - 0.6 * l_v * ta;
            Joint_Sketch_Line(x_c + 0.6 * l_v, y_a, x_c + 0.6 * l_v + 0.7 * S, y_a, 0);
            Plot_Text_Printf(x_c + 0.6 * l_v + 0.5 * S, y_a, 2, 3, "%.0lf°"_cp, r->alpha_v);
        } else {
            Joint_Sketch_Line(x_c + mx * S, y_1, x_c + mx * S + 0.7 * S, y_1, 0);
            Plot_Text_Printf(x_c + mx * S, y_1, 2, 3, "%.0lf°"_cp, 0.0);
        }
        Plot_End_Group();
        // 6: forces
        Joint_Sketch_Force_Style();
        const double L = std::fmax(0.6 * S, m);
        if (flange_force) {
            // Mid-thickness of the haunch flange at the column face; the opposed arrows on either
            // side of that face share this level.
            const double y_f = y_1 + h_v - t_fv * ica / 2;
            Plot_Force_Arrow_X(x_c - 1.8 * t_f - m / 2, y_f, L, "%s", "");
            Plot_Force_Arrow_X(x_c + m / 2, y_f, -L, "%s", "Fcf");
        }
        if (web_force) {
            const double x_w = x_c + l_v - t_fv * isa / 2;
            Plot_Force_Arrow_Y(x_w, y_1 - t_f, L, "%s", "Fcw");
            Plot_Force_Arrow_Y(x_w, y_1 + t_fv, -L, "%s", "");
        }
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view != 2) return;
    const double B = std::fmax(r->b_fv, r->b_fb);
    // Same limit as w2 <= 0.1, because w2 is B + 10.
    if (B <= -9.9) return;
    const double x_c = x0 - w2 / 2;
    Joint_Sketch_Fill(x0 - w2, y0, x0, y0 + h2, 5, 26);
    Profile_Record beam;
    Profile_Clear(&beam);
    beam.origin = PROFILE_ORIGIN_PARAMETRIC;
    beam.type = 4;
    beam.rolled = 1;
    beam.h = h_b;
    beam.t_w = r->t_wb;
    beam.b_o = beam.b_u = r->b_fb;
    beam.t_o = beam.t_u = t_f;
    beam.r_top = beam.r_bottom = rr;
    Profile_Build(&beam, nullptr, 0, "");
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.x = x_c;
    // The beam section starts h_v beyond the margin, leaving the space in between for the haunch
    // section drawn afterwards.
    rq.y = y0 + h_v + m;
    rq.scale = S;
    rq.fill_colour = 6;
    rq.line_record = 1;
    rq.edge_colour = 0;
    // The request holds pointers to the local profile and to the record's stiffener, so both must
    // stay alive until Sketch_Section has run.
    rq.section = &beam;
    rq.stiffener_count = r->stiffened ? 1 : 0;
    rq.stiffener = &r->stiffener;
    Sketch_Section(&rq, list, 0, 0, 0);
    Joint_Sketch_Line(x_c - r->b_fb / 2, y0 + h_v + m + h_b, x_c + r->b_fb / 2, y0 + h_v + m + h_b, 1);
    Gfx_Select_Plot_Colour(0);
    const double y_top = y0 + h_v + m + h_b;
    Joint_Sketch_Dimension(x_c + r->b_fb / 2, y_top + my * S, x_c - r->b_fb / 2, y_top + my * S, -2);
    Joint_Sketch_Dimension(x0 + mx * S, y_top - h_b, x0 + mx * S, y_top, -2);
    if (r->stiffened) Joint_Sketch_Dimension(x_c + r->t_wb / 2 + r->stiffener.b, y_top - h_b / 2, x_c + r->t_wb / 2, y_top - h_b / 2, 0);
    if (alpha > 0.001 && h_v > 0.1) {
        Profile_Record haunch;
        Profile_Clear(&haunch);
        haunch.origin = PROFILE_ORIGIN_PARAMETRIC;
        haunch.type = 11;
        haunch.rolled = 0;
        haunch.h = h_v;
        haunch.t_w = r->t_wv;
        haunch.b_o = haunch.b_u = r->b_fv;
        // A vertical section cuts the sloping flange at an angle, so its thickness appears as t_fv
        // / cos: 15 at 30 degrees becomes 17.3.
        haunch.t_o = haunch.t_u = t_fv * ica;
        haunch.a_top = haunch.a_bottom = a_v * 0.7071067811865475;
        Profile_Build(&haunch, nullptr, 0, "");
        // Copying the beam's request keeps axis, scale and colours identical for both sections.
        // The stiffener count is then cleared, as the stiffener belongs to the beam and would
        // otherwise be requested twice.
        Sketch_Section_Request hq = rq;
        hq.y = y0 + m;
        hq.section = &haunch;
        hq.stiffener_count = 0;
        hq.mirror_y = 1;
        Sketch_Section(&hq, list, 0, 0, 0);
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(x_c + r->b_fv / 2, y0 + m - my * S, x_c - r->b_fv / 2, y0 + m - my * S, -2);
    }
    Gfx_Select_Plot_Colour(0);
}
