// The dimension chains and notes of the elevation of one side: the column's rows below the drawing,
// the chain at the face (layer, end plate or cleats, haunch or bracket length, the bracket's load
// position and rib width), the offset of two beams' top edges, the splice's gap and cover plates,
// the layer's height, the ribs, and the angle labels of an inclined beam and of a haunch.
#include <algorithm>
#include <cmath>

#include "anschluss_record.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_side.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "io_text.h"
#include "lasche_set.h"
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"

namespace {

void dim(double x1, double y1, double x2, double y2, int code) { Plot_Dimension(x1, y1, x2, y2, 0.1, code); }

// A horizontal dimension of length L running from x0 away from the face (the right side's ends
// as given, the left side's swapped with the side code turned); labelled `shown` where given (a
// length across a long bracket's break, which the drawing leaves partly out).
void away(const ConnDraw_Side_Values &v, double x0, double y, double L, double shown = -1) {
    const double label = shown >= 0 ? shown : L;
    if (v.s > 0)
        Plot_Dimension_Of(x0 + L, y, x0, y, 0.1, -2, label);
    else
        Plot_Dimension_Of(x0, y, x0 - L, y, 0.1, 2, label);
}

// The true length of a length along a long bracket from its face, drawn `drawn` long: the break
// leaves out its length of what lies beyond it.
double across_break(const ConnDraw_Side_Values &v, double drawn) {
    const ConnDraw_Side_Extent &e = *v.e;
    return e.cut_removed > 0 && drawn > e.cut_at + e.cut_gap / 2 ? drawn + e.cut_removed : drawn;
}

bool frame_corner_column(const Anschluss_Geometry &g) {
    return (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind >= 1 && g.sub_kind <= 3) ||
           (g.kind == ANSCHLUSS_KIND_HEAD && (g.sub_kind == 1 || g.sub_kind == 2));
}
bool plate_under_beam(const Anschluss_Geometry &g) {
    return (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2;
}
bool welded_special(const Anschluss_Geometry &g, const Anschluss_Side &sd) {
    return g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1 && sd.connection_type == ANSCHLUSS_WELDED;
}

// The column's flanges on the first row, then the distance to its axis for the frame corners and
// column heads, or else the clear web unless the column hides it; its depth on the second row. The
// flange o faces the left side, the flange u the right side. A stored clear web below 0.1 mm is
// the depth between the flanges. No input hides the clear web, so every drawing shows it, as a
// one-sided joint with its column always has.
void column_rows(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v, double R1) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Profile_Record &c = g.column.section;
    const double x_f = v.e->x_f, h_c = v.h_c, t_1 = c.t_o, t_2 = c.t_u;
    const double c_w = g.column.clear_web >= 0.1 ? g.column.clear_web : h_c - t_1 - t_2;
    const bool axis = frame_corner_column(g), clear_web = !g.column.clear_web_hidden && c_w >= 0.1;
    if (v.i == 0) {
        dim(x_f - h_c + t_1, R1, x_f - h_c, R1, 2);
        dim(x_f, R1, x_f - t_2, R1, -2);
        if (axis) dim(x_f - t_2, R1, x_f - h_c + v.z_c, R1, -2);
        else if (clear_web) dim(x_f - t_2, R1, x_f - t_2 - c_w, R1, -2);
        dim(x_f - h_c, R1 + 0.6 * f.h, x_f, R1 + 0.6 * f.h, 0);
    } else {
        dim(x_f + h_c, R1, x_f + h_c - t_2, R1, -2);
        dim(x_f + t_1, R1, x_f, R1, 2);
        if (axis) dim(x_f + v.z_c, R1, x_f + t_1, R1, -2);
        else if (clear_web) dim(x_f + t_1 + c_w, R1, x_f + t_1, R1, 2);
        dim(x_f + h_c, R1 + 0.6 * f.h, x_f, R1 + 0.6 * f.h, 0);
    }
}

// The bracket's load position one row above the face chain and the width over the load carrier's
// rib plates, 0.5 cm below the bracket's upper edge, turned with the bracket.
void load_position(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v, double x0, double y_r) {
    const ConnDraw_View *view = ConnDraw_Get_View(v.i);
    if (!view) return;
    if (view->member) away(v, x0, y_r - 0.6 * f.h, view->x, across_break(v, view->x));
    if (view->member && !view->plate) return;
    const double x_f = v.e->x_f, y_t = v.y_t, o = 0.5 * f.h;
    const double start = view->x + v.t_p, end = start + view->rib_width;
    // along the upper edge (s cos_b, -sin_b) from the face, offset perpendicular into the bracket
    const double ux = v.s * v.cos_b, uy = -v.sin_b, nx = v.s * v.sin_b, ny = v.cos_b;
    dim(x_f + end * ux + o * nx, y_t + end * uy + o * ny, x_f + start * ux + o * nx, y_t + start * uy + o * ny, 0);
}

// The chain at the face: the layer, the end plate or cleat dimension, then the haunch (or the
// bracket's length) as a dimension, or as a text when the haunch is drawn shortened.
void face_chain(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v, double y_r) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    const double x_f = v.e->x_f;
    double x0 = x_f;
    if (v.w > 0.1) {
        dim(x_f + v.w / 2, y_r, x_f - v.w / 2, y_r, 2);
        x0 = x_f + v.s * v.w / 2;
    }
    if (sd.connection_type == ANSCHLUSS_END_PLATE && !plate_under_beam(g) &&
        !(g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3)) {
        away(v, x0, y_r, v.t_p);
        x0 += v.s * v.t_p;
    }
    if (sd.connection_type == ANSCHLUSS_CLEATS) away(v, x0, y_r, sd.cleat_gap);
    const bool bracket = g.bracket_fill != 0;
    if (!bracket && !welded_special(g, sd) && !sd.haunched) return;
    const double L_v = sd.haunch_length, L_d = v.e->L_d;
    const bool shortened = ConnDraw_Haunch_Shortened(&g, &sd, v.h_c, L_d);
    if (shortened) {
        Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 7);
        Plot_Text_Printf(x_f + v.s * f.h, y_r, v.s > 0 ? 2 : 0, 1, bracket ? "Lk = %.1lf mm" : "Lv = %.1lf mm", L_v);
        Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
        return;
    }
    away(v, x0, y_r, L_v, bracket ? across_break(v, L_v) : -1);
    if (bracket) load_position(f, v, x0, y_r);
}

// The splice's gap between the beam ends and the length of its flange cover plates.
double splice_chain(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v, double y_r) {
    const Anschluss_Geometry &g = f.record->geometry;
    const double x0 = v.e->x_f, gap = g.splice_gap;
    if (gap > 0.001) {
        dim(x0 + gap / 2, y_r, x0 - gap / 2, y_r, -2);
        y_r += 0.6 * f.h;
    }
    const double L_T = g.plates_top.kind ? g.plates_top.outer.l : 0.0;
    const double L_B = g.plates_bottom.kind ? g.plates_bottom.outer.l : 0.0;
    if (L_T > 0.001 || L_B > 0.001) {
        const double L = L_B > 0.001 ? L_B : L_T;
        dim(x0 + L / 2, y_r, x0 - L / 2, y_r, -2);
        if (L_T > 0.001 && L_B > 0.001 && std::fabs(L_T / 2 - L_B / 2) > 0.1)
            dim(x0 + L_T / 2, -0.3 * f.h, x0 - L_T / 2, -0.3 * f.h, -2);
    }
    const Lasche_Set &web = g.plates_web;
    if (!web.kind) return y_r;
    // the web plates' position on each beam: from its top edge to the plates, their width, and
    // on to its lower edge; the beam left of the joint only when it differs
    const double b = web.outer.b, L_d = v.e->L_d;
    const double y_p = v.y_t + g.web_plates_offset + g.right.beam.z_s - b / 2;
    const auto chain = [&](double x, double top, double depth) {
        dim(x, y_p, x, y_p + b, 2);
        dim(x, top, x, y_p, -2);
        dim(x, y_p + b, x, top + depth, 2);
    };
    chain(x0 + 0.6 * f.h + L_d, v.y_t, g.right.beam.h);
    if (!Profile_Equal(&g.right.beam, &g.left.beam) || std::fabs(g.splice_height_offset) > 0.1)
        chain(x0 - (0.3 * f.h + L_d), v.y_t + g.splice_height_offset, g.left.beam.h);
    // the bolts of the left beam's group along the first row from the gap's edge, and the plates'
    // length above the drawing
    const Lasche_Bolt_Group &group = web.left;
    const double R1 = f.extent->H + 0.6 * f.h;
    double x = x0 - gap / 2;
    dim(x, R1, x - group.e_11, R1, 0);
    x -= group.e_11;
    const int n = std::clamp(group.n_1, 0, 100);
    for (int k = 1; k < n; ++k, x -= group.p_1) dim(x, R1, x - group.p_1, R1, 0);
    dim(x, R1, x - group.e_1, R1, 2);
    dim(x0 + web.outer.l / 2, -0.3 * f.h, x0 - web.outer.l / 2, -0.3 * f.h, 0);
    return y_r;
}

// The rib's length on a row below it and its heights beside its far end.
void rib_dimensions(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    const double h_r = sd.rib_plate.l, l_r = sd.rib_plate.b >= 0.1 ? sd.rib_plate.b : h_r;
    const bool projects = sd.connection_type == ANSCHLUSS_END_PLATE && sd.end_plate_overhang_bottom > 0.1;
    const double x0 = v.e->x_f + v.s * (v.w / 2 + (projects ? v.t_p : 0.0));
    const double y_r = v.y_b + h_r + 0.6 * f.h;
    away(v, x0, y_r, l_r);
    const double x_r = x0 + v.s * (l_r + 0.6 * f.h);
    if (plate_under_beam(g)) {
        const double y0 = v.y_b + (projects ? v.t_p : 0.0);
        dim(x_r, y0, x_r, y0 + h_r, -2);
        return;
    }
    if (sd.rib_position != 2) dim(x_r, v.y_t - h_r, x_r, v.y_t, -2);
    if (sd.rib_position != 1) dim(x_r, v.y_b, x_r, v.y_b + h_r, -2);
}

// An angle as "%d°" at the start of a horizontal leader of 0.5 cm pointing away from the column.
void angle_label(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v, double x, double y, double degrees,
                 int vertical) {
    Plot_Line(x, y, x + v.s * 0.5 * f.h, y);
    Plot_Text_Printf(x, y, v.s > 0 ? 2 : 0, vertical, "%d°"_cp, Gfx_Round_Pixel(degrees));
}

void angle_labels(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    const double x_f = v.e->x_f, L_d = v.e->L_d;
    // a haunch drawn shortened ends with the stub: its labels stand within it
    const bool shortened = ConnDraw_Haunch_Shortened(&g, &sd, v.h_c, L_d);
    const double L_v = shortened ? std::min(sd.haunch_length, L_d) : sd.haunch_length;
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    Gfx_Select_Plot_Colour(0);
    if (sd.inclined) {
        double a = !sd.haunched || shortened ? 0.7 * L_d : g.bracket_fill ? L_v : 0.7 * (0.5 * L_d) + L_v;
        // before a long bracket's break
        if (v.e->cut_removed > 0) a = std::fmin(a, 0.7 * v.e->cut_at);
        double x = x_f + v.s * (v.w / 2 + v.t_p + a), y = v.y_t - a * v.tan_b;
        if (plate_under_beam(g)) x = x_f + v.s * v.w / 2, y = v.y_t;
        const bool steep = sd.beam_angle > 0.1;
        if ((g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 1) {
            const double h_b = sd.beam.h;
            x -= v.s * h_b * v.sin_b, y += h_b * v.sin_b * v.tan_b;
            if (steep) x += v.s * sd.beam.t_o * v.sin_b, y += sd.beam.t_o * v.cos_b;
        } else if (steep) {
            y += sd.face_section.t_o;
        }
        angle_label(f, v, x, y, sd.beam_angle, steep ? 1 : 3);
    }
    if (sd.haunched) {
        double x = x_f + v.s * (v.w / 2 + 0.3 * L_v + v.t_p), y = v.y_b - 0.3 * L_v * v.tan_v;
        const bool falling = sd.haunch_angle < -0.1;
        angle_label(f, v, x, falling ? y - sd.face_section.t_u : y, sd.haunch_angle, falling ? 3 : 1);
        // the haunch flange's thickness across it, another 0.3 L_v along its lower edge
        const double cv = std::cos(v.av), sv = std::sin(v.av), t = sd.haunch_flange_thickness;
        x += v.s * 0.3 * L_v, y -= 0.3 * L_v * v.tan_v;
        const double qx = x - v.s * t * sv, qy = y - t * cv;
        if (v.s > 0) dim(x, y, qx, qy, -2);
        else dim(qx, qy, x, y, 2);
    }
}

} // namespace

void ConnDraw_Dimensions(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const ConnDraw_Side_Values v = ConnDraw_Side(f, i);
    const Anschluss_Side &sd = *v.side;
    if (f->plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
    Gfx_Select_Plot_Colour(0);
    const double h = f->h, R1 = f->extent->H + 0.6 * h;
    // the column belongs to the right side when both are drawn
    const bool second = f->view == 2 && i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH;
    double y_r = second ? R1 + 0.6 * h : R1;
    if (v.h_c > 0 && !second) column_rows(*f, v, R1);
    if (f->view == 2 && i == 0 && g.sides == ANSCHLUSS_SIDES_BOTH) {
        const double d = g.top_edge_offset;
        const double x_v = v.e->x_f + 0.6 * h + v.e->L_d + (sd.haunched ? sd.haunch_length : 0.0);
        if (d > 0.1) dim(x_v, v.y_t, x_v, v.y_t + d, -2);
        else if (d < -0.1) dim(x_v, v.y_t + d, x_v, v.y_t, 2);
    }
    if (f->extent->splice_flag) y_r = splice_chain(*f, v, y_r);
    face_chain(*f, v, y_r);
    if (v.w > 0.1) {
        const double top = v.y_t - sd.end_plate_overhang_top;
        const double height = sd.layer_plate.l > 0.1 ? sd.layer_plate.l : sd.end_plate.l;
        const double x = v.e->x_f - v.w / 2 - 1.2 * h - v.t_p;
        dim(x, top, x, top + height, 2);
    }
    if (sd.rib) rib_dimensions(*f, v);
    angle_labels(*f, v);
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}
