// Sketch of the flange cleat in bending (component 6): view 1 the side view of the angle bolted to
// the column flange and lying on the beam flange; view 2 the front with the cleat's column leg and
// its two bolts.
#include <algorithm>
#include <cmath>

#include "fastener.h"
#include "gfx_colours.h"
#include "gk6_cleat.h"
#include "joint_sketch.h"
#include "plot_arrows.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"

namespace {

// Draws the bolted angle cleat in two views from one record, with view 1 centred on x0 and view 2
// ending at it. A helper turns the plate, leg and fastener sizes into drawing proportions, and
// both the extent function and the drawing call it, so the reported size and the picture follow
// the same numbers. Filled plates come before the angle and the bolts, so the later parts lie on
// top. Colour and dash settings carry over from one plot call to the next, which is why the code
// sets them again before dimensions and after dashed lines.
struct Cleat_Geometry {
    double u, t_c, h_s, H, w1, w2;
};

// The unit u scales the parts that no record value fixes. With b_a 150, t_1a 10, l_1a 100, g_a 10,
// d_e 30 and no column flange thickness, u is 16, t_c 8, h_s 150, H 205, w1 278 and w2 160.
Cleat_Geometry cleat_geometry(const Gk6_Record *r) {
    Cleat_Geometry g{};
    g.u = 0.1 * (r->b_a + r->t_1a);
    g.t_c = r->t_fc > 0.1 ? r->t_fc : 0.5 * g.u;
    const double e_a = r->fastener.d_e;
    // The drawn beam leg starts at the column face, so it has to cross the gap g_a and still lie
    // along the beam for d_e.
    g.h_s = std::max(1.5 * r->l_1a, r->g_a + e_a);
    g.H = e_a + r->l_1a + 0.5 * r->b_a;
    g.w1 = g.t_c + g.h_s + 5 * g.u + r->g_a + e_a;
    g.w2 = r->t_1a + r->b_a;
    return g;
}

}  // namespace

// Any of the four pointers may be null. Both views share the height H, so they can stand side by
// side at one level.
void Joint_Gk6_Sketch_Extent(const Gk6_Record *r, double *w1, double *w2, double *h1, double *h2) {
    const Cleat_Geometry g = cleat_geometry(r);
    if (w1) *w1 = g.w1;
    if (w2) *w2 = g.w2;
    if (h1) *h1 = g.H;
    if (h2) *h2 = g.H;
}

void Joint_Gk6_Sketch(const Gk6_Record *r, FILE *list, double S, double x0, double y0, double mx, double my,
                      int view) {
    Joint_Sketch_Begin_Colours();
    const Cleat_Geometry g = cleat_geometry(r);
    const Fastener_Record &fs = r->fastener;
    const double u = g.u, t_c = g.t_c, H = g.H, e_a = fs.d_e;
    const double t_1 = r->t_1a, t_2 = r->t_2a, l_1 = r->l_1a, r_a = r->r_a, b_a = r->b_a;
    // The bolt is placed from the leg's free edge at y0 + d_e, and the beam flange face lies one
    // leg length from that edge. Both views use these two levels.
    const double y_b = y0 + e_a + r->e_1, y_f = y0 + e_a + l_1;
    if (view == 1) {
        if (g.w1 <= 0.1) return;
        const double x_L = x0 - g.w1 / 2, x_c = x_L + 6 * u + t_c, x_b = x_c - t_c;
        const double x_g = x_c + r->g_a, x_e = x_g + e_a + g.h_s;
        // 1: column
        Joint_Sketch_Fill_Pair(x_b, y0, x_c, y0 + H, SKETCH_FLANGE);
        Joint_Sketch_Line(x_c, y0, x_c, y0 + H, 0);
        Joint_Sketch_Fill_Pair(x_L, y0, x_b, y0 + H, SKETCH_WEB);
        Joint_Sketch_Line(x_b, y0, x_b, y0 + H, 0);
        Joint_Sketch_Dashed();
        Joint_Sketch_Line(x_b - u, y0, x_b - u, y0 + H, 6);
        Joint_Sketch_Solid();
        // 2, 3: beam stub and the gap
        Joint_Sketch_Fill_Pair(x_g, y_f, x_e, y_f + t_c, SKETCH_FLANGE);
        Joint_Sketch_Line(x_g, y_f, x_e, y_f, 0);
        // The beam flange is drawn with the column's t_c, so the web fill has to start at the same
        // offset.
        Joint_Sketch_Fill_Pair(x_g, y_f + t_c, x_e, y0 + H, SKETCH_WEB);
        Joint_Sketch_Line(x_g, y_f + t_c, x_e, y_f + t_c, 0);
        Joint_Sketch_Line(x_g, y_f, x_g, y0 + H, 0);
        Gfx_Select_Plot_Colour(0);
        Joint_Sketch_Dimension(x_c + r->g_a, y0 + H + my * S, x_c, y0 + H + my * S, -2);
        // 4: the angle
        Profile_Record built;
        // The pointer may end up on the local record, which therefore has to live until the
        // section is drawn and its rolled flag read.
        const Profile_Record *angle = &r->section;
        if (!r->from_section) {
            Profile_Clear(&built);
            built.origin = PROFILE_ORIGIN_PARAMETRIC;
            built.type = 3;
            built.rolled = 1;
            // The leg along the beam takes the sketch length h_s, while the leg on the column
            // keeps its real length l_1.
            built.h = g.h_s;
            built.t_w = t_2;
            built.b_o = l_1;
            built.t_o = t_1;
            built.r_top = r_a;
            Profile_Build(&built, nullptr, 0, "");
            angle = &built;
        }
        Joint_Sketch_Draw_Section(angle, list, x_c, y_f, S, 16, 0);
        // A record section decides by its own flag whether it has a root radius; the built angle
        // is always rolled, so only r_a counts there.
        if (angle->rolled && r_a >= 0.001)
            Sketch_Radius_Mark(x_c + t_1 + r_a / 4, y_f - t_2 - r_a / 4, r_a, 0, S, 2, 1, 0);
        // 5: thicknesses
        Gfx_Select_Plot_Colour(0);
        const double x_d = x0 + mx * S + g.w1 / 2;
        Joint_Sketch_Dimension(x_d, y_f - t_2, x_d, y_f, -2);
        Joint_Sketch_Dimension(x_c + t_1, y0 - my * S, x_c, y0 - my * S, -2);
        // The fallback t_c is a drawing proportion, so a thickness is dimensioned only when the
        // record gives one.
        if (r->t_fc > 0.1) Joint_Sketch_Dimension(x_c, y0 - my * S, x_c - r->t_fc, y0 - my * S, 2);
        // 6, 7: the bolt and its position
        Joint_Sketch_Bolt_Side(&fs, x_c + t_1, x_b, y_b);
        if (!fs.own_dimensions) {
            // The label has to clear the head, and the washer too when one is drawn under a large
            // wrench size.
            const double t_wh = fs.large_wrench ? fs.t_p : 0;
            Plot_Text_Printf(x_c + t_1 + t_wh + fs.t_k + 0.1 * S, y_b, 4, 3, "%s", Bolt_Size_Label(fs.size));
        }
        Gfx_Select_Plot_Colour(0);
        if (r->e_1 > 0.1) Joint_Sketch_Dimension(x_d, y0 + e_a, x_d, y_b, -2);
        // 8: forces
        Joint_Sketch_Force_Style();
        const double L = std::max(0.6 * S, e_a);
        Plot_Force_Arrow_X(x_b - u - L, y_b, -L, "%s", "");
        // The name is a second call of zero length, set 0.2 S beyond the arrow so that the two
        // don't overlap.
        Plot_Force_Arrow_X(x_b - u - L - 0.2 * S, y_b, 0, "%s", "Fa");
        Plot_Force_Arrow_X(x_c + g.h_s + L, y_f - t_2 / 2, L, "%s", "");
        Gfx_Select_Plot_Colour(0);
        return;
    }
    if (view != 2 || g.w2 <= 0.1) return;
    const double x_m = x0 - g.w2 / 2;
    Joint_Sketch_Fill_Pair(x_m - g.w2 / 2, y0, x_m + g.w2 / 2, y0 + H, SKETCH_WEB);
    Joint_Sketch_Line(x_m - g.w2 / 2, y0, x_m - g.w2 / 2, y0 + H, 0);
    Joint_Sketch_Line(x_m + g.w2 / 2, y0, x_m + g.w2 / 2, y0 + H, 0);
    Profile_Record flange;
    Profile_Clear(&flange);
    flange.origin = PROFILE_ORIGIN_PARAMETRIC;
    flange.type = 11;
    flange.rolled = 1;
    // H holds d_e, l_1 and half of b_a, so a stub of b_a / 2 starting at y_f ends exactly at y0 +
    // H.
    flange.h = b_a / 2;
    flange.t_w = 0.8 * t_c;
    flange.b_o = flange.b_u = b_a;
    flange.t_o = flange.t_u = t_c;
    flange.r_top = flange.r_bottom = u;
    Profile_Build(&flange, nullptr, 0, "");
    Joint_Sketch_Draw_Section(&flange, list, x_m, y_f, S, 6, 0);
    // The line spans 0.8 t_c, the web thickness given to the stub above; change both together.
    Joint_Sketch_Line(x_m - 0.4 * t_c, y0 + H, x_m + 0.4 * t_c, y0 + H, 1);
    Joint_Sketch_Edged_Pair(x_m - b_a / 2, y0 + e_a, x_m + b_a / 2, y0 + e_a + l_1, SKETCH_END_PLATE, 0);
    Joint_Sketch_Line(x_m - b_a / 2, y_f - t_2, x_m + b_a / 2, y_f - t_2, 0);
    Joint_Sketch_Dashed();
    Joint_Sketch_Line(x_m - b_a / 2, y_f - t_2 - r_a, x_m + b_a / 2, y_f - t_2 - r_a, 16);
    Joint_Sketch_Solid();
    Gfx_Select_Plot_Colour(0);
    Joint_Sketch_Dimension(x0 + mx * S, y0 + e_a, x0 + mx * S, y0 + e_a + l_1, -2);
    Joint_Sketch_Dimension(x_m + b_a / 2, y0 - my * S, x_m - b_a / 2, y0 - my * S, -2);
    // The bolts stand at the quarter points as a drawing convention: with b_a 150 they lie 37.5
    // either side of the middle, and no dimension is given for them.
    Joint_Sketch_Bolt_Row_Plan(&fs, x_m - b_a / 4, x_m + b_a / 4, y_b, 0, 2, 2, 0);
    Gfx_Select_Plot_Colour(0);
}
