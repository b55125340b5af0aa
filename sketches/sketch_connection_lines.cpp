// The lines that tie a side of the connection sketch to its column: the column's axis as a thick
// patterned line from the column top (or the top margin) to the bottom margin, and the member's
// reference line from the column axis to the member's end, with the haunch's edge in grey.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gfx_colours.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"

#include <algorithm>

namespace {

constexpr int kAxisStyle = 5;

// Distance of the column's axis from its left face.
double column_axis(const Sketch_Conn_Side &c) {
    const double z = c.g->column.section.z_s;
    return z > 0.001 && z < c.h_c ? z : c.h_c / 2;
}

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
            pxTkLn(x_a, axis_top(c, a_c), x_a, c.y1 - 10, 2);
            pxSLn(0);
        }
    }

    // the member's reference line: from the column axis (or the face) to the member's end
    pxSLn(kAxisStyle);
    const int x_s = c.x_r + sg * c.px(c.layer / 2);
    int y_s = c.y_r + c.px(c.z_f);
    if (c.kind == ANSCHLUSS_KIND_SPLICE) {
        const double z_m = g.left.beam.z_s;
        const bool top_plate = c.type == ANSCHLUSS_COVER_PLATES && g.plates_top.kind && g.plates_top.outer.t > 0.001;
        y_s = c.y_r + c.px(z_m) + (top_plate ? c.px(g.plates_top.outer.t) : c.px(g.top_edge_offset));
    }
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
    pxTkLn(x_m, y_s, x_e, y_e, 2);
    pxSLn(0);
}
