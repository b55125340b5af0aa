// The lines that tie a side of the connection sketch to its column: the column's axis as a thick
// patterned line from the column top (or the top margin) to the bottom margin, and the member's
// reference line from the column axis to the member's end, with the haunch's edge in grey.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gfx_colours.h"
#include "plane_geometry.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAxisStyle = 5;

bool frame_variant(const Sketch_Conn_Side &c) {
    return (c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub >= 1;
}

// Upper end of the column axis.
int axis_top(const Sketch_Conn_Side &c, double a_c) {
    const Anschluss_Side &S = *c.S;
    const double tau = c.ta;
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2 && c.haunch)
        return c.y_r + c.px(ConnGeo_Haunch_Depth_At_Face(&S, c.type == ANSCHLUSS_END_PLATE ? c.t_p : 0.0));
    if (frame_variant(c)) {
        int y = c.y_r + c.px(c.z_f) + c.px(a_c * tau);
        if (c.type == ANSCHLUSS_END_PLATE && c.sub == 1) y += c.px(c.t_p * tau);
        return y;
    }
    if (!(c.e1 > 0.1)) return c.y0 + 10;
    int y = c.y_r - c.px(c.e1);
    if (c.type >= ANSCHLUSS_END_PLATE) {
        y += c.px(c.e_o);
        if ((c.type == ANSCHLUSS_END_PLATE) && c.h_po > 0.1) y -= c.px(c.h_po);
        if (c.type == ANSCHLUSS_CLEATS) y -= c.px(S.cleat_section.h);
    }
    return y;
}

// The dashed guide lines of the splice-like frame joint: down from the member's bottom at the face
// and from the joint line at the column's far face, and the member's two edges extended over the
// column.
void guide_lines(const Sketch_Conn_Side &c) {
    const int d = c.sigma;
    const double gam = c.S->end_plate_inclination * kPi / 180;
    const int x_c = c.x_r - d * c.px(c.h_c), y_b = c.y_r + c.px(c.h_face), y_end = c.y1 - 10;
    const int x_L = c.x_r + d * c.px(c.L_show);
    pxFgc(Screen_Colours.black);
    pxSLn(2);
    pxTkLn(c.x_r, y_b, c.x_r, y_end, 1);
    pxTkLn(x_c, y_end, x_c, y_b - Sketch_Conn_Round(c.s * c.h_c * std::tan(gam)), 1);
    pxTkLn(x_c, c.y_r + c.px(c.h_c * c.ta), x_L, c.y_r - c.px(c.L_show * c.ta), 1);
    const int y_D = c.y_r + c.px(c.d_f);
    pxTkLn(c.x_r, y_D, x_L, y_D - c.px(c.L_show * c.ta), 1);
    pxSLn(0);
}

// In a vertical frame corner with a haunch the reference line turns from the column's axis into
// the member along the haunch's bisector: the segment from the axis's top (x_a, y_a) to where the
// bisector meets the member's reference line through (x_s, y_s).
void bisector_segment(const Sketch_Conn_Side &c, int x_a, int y_a, int x_s, int y_s) {
    double phi = (kPi / 2 - c.alpha_v) / 2;
    if (c.sigma < 0) phi = kPi - phi;
    const double guide = 100 * c.s;
    double x = 0, y = 0;
    const double xb = x_a + guide * std::cos(phi), yb = y_a - guide * std::sin(phi);
    const double xm = x_s + c.sigma * guide * c.ca, ym = y_s - guide * c.sa;
    if (Plane_Line_Intersection(x_a, y_a, xb, yb, x_s, y_s, xm, ym, &x, &y) != 0) return;
    if (!(std::fabs(x) < 1e7 && std::fabs(y) < 1e7)) return;
    pxTkLn(x_a, y_a, Sketch_Conn_Round(x), Sketch_Conn_Round(y), 2);
}

} // namespace

double Sketch_Conn_Column_Axis(const Sketch_Conn_Side &c) {
    const double z = c.g->column.section.z_s;
    return z > 0.001 && z < c.h_c ? z : c.h_c / 2;
}

void Sketch_Conn_Axis_And_Lines(const Sketch_Conn_Side &c) {
    const Anschluss_Geometry &g = *c.g;
    const Anschluss_Side &S = *c.S;
    const int sg = c.sigma;
    const double tau = c.ta;
    ScreenPic_Keep_Colour keep;
    const double z_c = c.column ? Sketch_Conn_Column_Axis(c) : 0.0;
    const double a_c = c.index == 0 ? c.h_c - z_c : z_c;
    const int x_a = c.x_r - sg * c.px(a_c);
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3) guide_lines(c);

    // the member's reference level at the face, just past the separation layer
    const int x_s = c.x_r + sg * c.px(c.layer / 2);
    int y_s = c.y_r + c.px(c.z_f);
    // a haunch on both flanges lowers the member by its height, as the system points have it
    if (c.haunch && S.haunch_both_flanges) y_s += c.px(c.h_v);
    if (c.kind == ANSCHLUSS_KIND_SPLICE) {
        const double z_m = g.left.beam.z_s;
        const bool top_plate = c.type == ANSCHLUSS_COVER_PLATES && g.plates_top.kind && g.plates_top.outer.t > 0.001;
        // below the top cover plate, and below the packing where the right member's flange lies lower
        y_s = c.y_r + c.px(z_m) +
              (top_plate ? c.px(g.plates_top.outer.t) + c.px(std::max(g.plates_top.t_pack_o, 0.0))
                         : c.px(g.top_edge_offset));
    }

    // the column axis, drawn by one side only when both are shown
    if (c.column) {
        bool draws = true;
        if (c.both_shown) {
            const double o = ConnGeo_System_Line_Offset(&g);
            draws = c.index == 0 ? o > -0.001 : o < -0.001;
        }
        if (draws) {
            pxFgc(Screen_Colours.black);
            pxSLn(kAxisStyle);
            const int y_a = axis_top(c, a_c);
            pxTkLn(x_a, y_a, x_a, c.y1 - 10, 2);
            if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2 && c.haunch) bisector_segment(c, x_a, y_a, x_s, y_s);
            pxSLn(0);
        }
    }

    // the member's reference line: from the column axis (or the face) to the member's end
    pxSLn(kAxisStyle);
    // where the member begins, on the reference level
    int x_m = x_s;
    if (c.type == ANSCHLUSS_END_PLATE) x_m += sg * c.px(c.t_p);
    if (c.type == ANSCHLUSS_CLEATS) x_m += sg * c.px(S.cleat_gap);
    if (c.type == ANSCHLUSS_COVER_PLATES) x_m += sg * c.px(g.splice_gap / 2);
    const int y_face = y_s + c.px((c.type == ANSCHLUSS_END_PLATE ? c.t_p : 0.0) * tau);
    int x_b = x_s, y_b = y_face;
    if (c.column) x_b = x_a, y_b = y_face + c.px(a_c * tau);
    // the member's end as the member outline has it
    const double L = c.haunch || c.bracket ? S.haunch_length + (c.bracket ? 0.0 : c.L_show / 2) : c.L_show;
    const int x_e = x_m + sg * c.px(L), y_e = y_s - c.px(L * tau);
    if (c.haunch) {
        const int y_h = c.y_r + c.px(c.d_f) + (S.haunch_both_flanges ? c.px(c.h_v) : 0);
        pxFgc(Screen_Colours.grey_180);
        pxTkLn(x_m, y_h + c.px(c.h_v), x_m + sg * c.px(c.L_v), y_h - c.px(c.L_v * tau), 1);
    }
    pxFgc(Screen_Colours.black);
    if (x_b != x_m || y_b != y_s) pxTkLn(x_b, y_b, x_m, y_s, 2);
    if (!c.haunch) {
        pxTkLn(x_m, y_s, x_e, y_e, 2);
    } else {
        // over the haunch to its end on the member's own axis, and on to the member's end where the
        // haunch reaches beyond it
        const int y_0 = c.y_r + (S.haunch_both_flanges ? c.px(c.h_v) : 0);
        const double z_b = S.beam.z_s / c.ca;
        const int x_h = x_m + sg * c.px(c.L_v), y_h = y_0 + c.px(z_b) - c.px(c.L_v * tau);
        pxTkLn(x_m, y_s, x_h, y_h, 2);
        if (sg * (x_h - x_e) > 0) pxTkLn(x_h, y_h, x_e, y_0 + c.px(z_b) - c.px(L * tau), 2);
    }
    pxSLn(0);
}
