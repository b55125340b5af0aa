// The system-point marks of a side in the connection sketch: blue dots where the member's system
// line meets the joint's face and on the column axis at the stiffener levels, and the red dot of
// the node where the member's system line meets the column axis.
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gfx_colours.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"

#include <cmath>

namespace {

// A dot of 5 x 5 pixels with cut corners in the current colour.
void dot(int x, int y) {
    static const unsigned char rows[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxMask(x - 2, y - 2, x + 2, y + 2, rows, 1);
}

} // namespace

void Sketch_Conn_System_Points(const Sketch_Conn_Side &c) {
    const Anschluss_Geometry &g = *c.g;
    const Anschluss_Side &S = *c.S;
    ScreenPic_Keep_Colour keep;
    const double ta = c.ta;
    const bool frame_corner = (c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD) && c.sub == 2;
    const bool frame = c.kind == ANSCHLUSS_KIND_FRAME || c.kind == ANSCHLUSS_KIND_HEAD;

    // the member's system point at the face
    const int x_M = c.x_r;
    int y_M = c.y_r + c.px(c.z_f);
    // a haunch on both flanges lowers the member by its height
    if (c.haunch && S.haunch_both_flanges) y_M += c.px(c.h_v);
    if (c.kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_COVER_PLATES) {
        // below the top cover plate and its packing, at the offset of the two members' axes
        const double t_o = g.plates_top.kind ? g.plates_top.outer.t : 0.0, o_s = g.plates_top.t_pack_o;
        if (t_o > 0.001) {
            y_M += c.px(t_o);
            if (o_s < -0.001) y_M -= c.px(o_s);
        }
        y_M += c.px(ConnGeo_System_Line_Offset(&g));
    }

    pxFgc(Screen_Colours.blue);
    if (c.kind == ANSCHLUSS_KIND_SPLICE || (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 3)) {
        dot(x_M, y_M);
    } else if (frame_corner) {
        // half the near column flange into the column, along the member's slope; a haunched vertical
        // frame corner at the haunch's depth along the face
        const double f = c.t_near() / 2;
        int y_F = y_M + c.px(f * ta);
        if (c.kind == ANSCHLUSS_KIND_FRAME && c.haunch)
            y_F = c.y_r + c.px(ConnGeo_Haunch_Depth_At_Face(&S, c.type == ANSCHLUSS_END_PLATE ? c.t_p : 0.0));
        dot(x_M - c.sigma * c.px(f), y_F);
    } else {
        int y_F = y_M;
        if (c.type == ANSCHLUSS_END_PLATE) y_F += c.px(c.t_p * ta);
        if (c.type == ANSCHLUSS_CLEATS) y_F += c.px(S.cleat_gap * ta);
        dot(x_M, y_F);
    }
    const double e_c = c.column ? Sketch_Conn_Column_Axis(c) : 0.0;
    if (c.kind == ANSCHLUSS_KIND_BRACKET || (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 1)) {
        const int x_A = c.index == 0 ? c.x_r - c.px(c.h_c) + c.px(e_c) : c.x_r + c.px(e_c);
        const double z_st = g.column.column_derived - c.ofs, p_st = g.column.stiffener_distance;
        dot(x_A, c.y_r + c.px(z_st + p_st));
        // two stiffener levels in one place make one dot
        if (c.kind == ANSCHLUSS_KIND_BRACKET && std::fabs(p_st) > 0.001) dot(x_A, c.y_r + c.px(z_st));
    }

    // the node on the column axis
    int y = y_M;
    if (c.type == ANSCHLUSS_END_PLATE && !frame) y += c.px(c.t_p * ta);
    // a haunched vertical frame corner: the depth of the haunched member along the face
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2 && c.haunch)
        y = c.y_r + c.px(ConnGeo_Haunch_Depth_At_Face(&S, c.type == ANSCHLUSS_END_PLATE ? c.t_p : 0.0));
    pxFgc(Screen_Colours.red);
    if (c.index == 0)
        dot(c.x_r - c.px(c.h_c - e_c), y + c.px((c.h_c - e_c) * ta));
    else if (c.column)
        dot(c.x_r + c.px(e_c), y + c.px(e_c * ta));
    else
        dot(c.x_r, y);
}
