// The plates and welds at the connection face: the intermediate plate and the welds of a welded
// side, the end plate of an end-plate side and the welds joining the beam to it. Each flange weld
// is a filled triangle in the corner it fills (legs a / cos of half the corner's angle, so that its
// height is the throat) with its open mark; a welded frame corner adds the welds of its tension
// plate in the column.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_side.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "sketch_plot.h"
#include "weld_data.h"
#include "num_constants.h"

namespace {

struct Welds {
    double s;       // +1 right side, -1 left side
    double x_w, h;  // x of the weld root line, model mm per paper cm
};

// The weld triangle at (x, y) with legs r in the directions start and start + sweep (on paper,
// anticlockwise, for the right side); the left side mirrors it about the vertical.
void triangle(const Welds &w, double x, double y, double r, double start, double sweep) {
    if (w.s < 0) start = kPi - start - sweep;
    Sketch_Fillet(x, y, r, start, sweep, 2, 1, 0);
}

// The triangle of throat a filling the corner between the two directions: legs a / cos(sweep / 2).
void fillet(const Welds &w, double x, double y, double a, double start, double sweep) {
    if (a < 0.001) return;
    triangle(w, x, y, a / std::cos(sweep / 2), start, sweep);
}

// Open weld mark; the orientations of the right side (0, 3 to the right) turn to the left (1, 2).
void mark(const Welds &w, double x, double y, double a, int orientation) {
    if (w.s < 0) orientation = orientation == 0 ? 1 : orientation == 1 ? 0 : orientation == 2 ? 3 : 2;
    Sketch_Weld_Mark_Open(x, y, a, orientation, w.h, -1, 1, 0);
}

bool drawn(const Weld_Record &weld) { return !(weld.kind == WELD_BUTT && weld.full_pen); }

// The angle d - j turned into -pi .. pi.
double turn(double j, double d) {
    double t = std::fmod(d - j, 2 * kPi);
    if (t > kPi) t -= 2 * kPi;
    if (t < -kPi) t += 2 * kPi;
    return t;
}

// The butt welds of a welded splice at the joint x_F: per flange the seam's triangles at the outer
// corners on both sides of the joint (each between the joint line and the flange surface), for
// weld kinds 1 and 2 also at the inner face of the flange, and the weld's mark.
void splice_welds(const ConnDraw_Frame *f, const Anschluss_Side &sd, double x_F, double y_t, double y_b,
                  double ab, double av) {
    const int kind = sd.splice_weld_sides;
    const double k = kind == 1 ? 0.5 : 1.0;
    for (int top = 1; top >= 0; --top) {
        const Weld_Record &weld = top ? sd.weld_top : sd.weld_bottom;
        if (!drawn(weld) || weld.a < 0.001) continue;
        const double alpha = top ? ab : av, t = (top ? sd.beam.t_o : sd.beam.t_u) / std::cos(alpha);
        const double y_outer = top ? y_t : y_b, y_inner = top ? y_t + t : y_b - t;
        // the joint line away from the flange's outer face, and back from its inner face
        const double out = top ? -kPi / 2 : kPi / 2;
        for (double along : {alpha, kPi + alpha}) {
            Sketch_Fillet(x_F, y_outer, k * weld.a, out, turn(out, along), 2, 1, 0);
            if (kind == 1 || kind == 2) Sketch_Fillet(x_F, y_inner, k * weld.a, -out, turn(-out, along), 2, 1, 0);
        }
        if (kind == 0) Sketch_Weld_Mark(x_F, y_outer, weld.a, top ? 0 : 3, f->h, -1, 1, 0);
        else if (kind == 2) Sketch_Weld_Mark_Open(x_F, y_outer, weld.a, top ? 0 : 3, f->h, -1, 1, 0);
    }
}

// The welds of the tension plate of a welded frame corner of kind 2 sub-kind 1. The elevation ends
// the column level with the beam's top edge and draws the plate, where it draws it, as the column's
// first stiffener level with the plate's thickness: so the plate lies level under the column's top
// edge, t thick, from the connection face through the near flange to the inner face of the far
// flange, whatever the beam's slope. Its welds to the column flanges (throat a_z,f) are the fillets
// under the plate in the right-angled corners with the inner faces of the near and the far flange,
// legs a_z,f / cos 45 degrees; the weld to the column web (a_z,w) lies in the plane of the drawing
// and shows only its mark, under the plate at the middle of the clear web. A throat of 0.001 mm or
// less, or above the thinner of the joined parts less 0.001 mm (a weld through the whole plate),
// draws nothing. The right side's points and directions; the left side mirrors them.
void tension_plate_welds(const ConnDraw_Frame *f, const Welds &w, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const double h_c = f->extent->h_c;
    if (g.kind != ANSCHLUSS_KIND_FRAME || g.sub_kind != 1 || h_c <= 0) return;
    int present = 0;
    double a_f = 0, a_w = 0;
    Plate_Record plate;
    ConnGeo_Get_Tension_Plate(&g, i, 0, &present, nullptr, &a_f, &a_w, &plate);
    const double t = plate.t;
    if (!present || t <= 0.1) return;
    const Profile_Record &c = g.column.section;
    // the column's flange o faces the left side, its flange u the right side
    const double t_near = i == 0 ? c.t_u : c.t_o, t_far = i == 0 ? c.t_o : c.t_u;
    const double x_f = f->extent->side[i].x_f, y = f->extent->side[i].y_t + t;
    const double x_near = x_f - w.s * t_near, x_far = x_f - w.s * (h_c - t_far);
    const auto fits = [&](double a, double joined) { return a > 0.001 && a <= std::min(t, joined) - 0.001; };
    // on the paper the plate's lower face runs from the near flange at 180 degrees, from the far
    // flange at 0 degrees; the flanges' faces run down at 270 degrees
    if (fits(a_f, t_near)) {
        fillet(w, x_near, y, a_f, kPi, kPi / 2);
        const double r = a_f * std::sqrt(2.0);
        mark(w, x_near - w.s * r / 2, y + r / 2, a_f, 2);
    }
    if (fits(a_f, t_far)) fillet(w, x_far, y, a_f, 3 * kPi / 2, kPi / 2);
    if (fits(a_w, c.t_w)) mark(w, (x_near + x_far) / 2, y, a_w, 2);
}

} // namespace

void ConnDraw_Face_Welds(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    if (sd.connection_type != ANSCHLUSS_WELDED) return;
    const ConnDraw_Side_Extent &e = f->extent->side[i];
    Welds w{i == 0 ? 1.0 : -1.0, e.x_f, f->h};
    const double deg = kPi / 180;
    const double ab = sd.inclined ? sd.beam_angle * deg : 0.0;
    const double av = sd.haunched ? sd.haunch_angle * deg : ab;
    if (g.kind == ANSCHLUSS_KIND_SPLICE) {
        // one joint: its welds with the first drawn side
        if (i == 1 && f->extent->side[0].drawn) return;
        if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
        const ConnDraw_Side_Values v = ConnDraw_Side(f, i);
        splice_welds(f, sd, e.x_f, v.y_t, v.y_b, ab, av);
        Gfx_Select_Plot_Colour(0);
        if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
        return;
    }

    // The intermediate plate between face and member; the welds then join the member to it.
    const double t_z = g.intermediate_plate.t;
    if (t_z > 0.1 && !(g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3)) {
        if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
        int slot, fill;
        ConnDraw_Pair(4, &slot, &fill);
        const double y0 = e.y_t - g.intermediate_overhang_top, y1 = y0 + g.intermediate_plate.l;
        Sketch_Rectangle(e.x_f - t_z / 2, y0, e.x_f + t_z / 2, y1, slot, fill, 1, 0);
        w.x_w = e.x_f + w.s * t_z / 2;
    }

    if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const Profile_Record &b = sd.beam;
    double D = ConnGeo_Inclined_Profile_Depth(&sd);
    if (D <= 0) D = b.h / std::cos(ab);
    const bool top_haunch = sd.haunched && sd.haunch_both_flanges;
    const double h_v = sd.haunched ? ConnGeo_Haunch_Height(sd.haunch_length, sd.inclined ? sd.beam_angle : 0.0,
                                                           sd.haunch_angle, nullptr)
                                   : 0.0;
    const double y_t = e.y_t + (top_haunch ? h_v : 0.0);
    // the bottom flange welds sit at the haunch's flange when the side has a haunch
    const double y_b = y_t + D + (sd.haunched ? h_v : 0.0);
    const double t_fu = sd.haunched ? sd.haunch_flange_thickness : b.t_u;

    if (drawn(sd.weld_top)) {
        const double a = sd.weld_top.a;
        fillet(w, w.x_w, y_t, a, ab, kPi / 2 - ab);
        fillet(w, w.x_w, y_t + b.t_o, a, 3 * kPi / 2, kPi / 2 + ab);
        const double d = a * std::cos((kPi / 2 - ab) / 2);
        mark(w, w.x_w + w.s * d, y_t + b.t_o + d, a, 3);
    }
    if (drawn(sd.weld_bottom)) {
        const double a = sd.weld_bottom.a;
        fillet(w, w.x_w, y_b, a, 3 * kPi / 2, kPi / 2 + av);
        fillet(w, w.x_w, y_b - t_fu, a, av, kPi / 2 - av);
        const double d = a * std::cos((kPi / 2 - av) / 2);
        mark(w, w.x_w + w.s * d, y_b - t_fu - d, a, 0);
    }
    // the web weld: its mark at 0.7 of the depth, and at mid-depth unless a full-penetration butt weld
    mark(w, w.x_w, y_t + 0.7 * b.h, sd.weld_web.a, 0);
    if (drawn(sd.weld_web)) mark(w, e.x_f, y_t + 0.5 * b.h, sd.weld_web.a, 3);
    tension_plate_welds(f, w, i);
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

void ConnDraw_End_Plate(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    if (sd.connection_type != ANSCHLUSS_END_PLATE) return;
    // the frame corners with the plate under the beam or an inclined joint turn their plates
    if ((g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && (g.sub_kind == 2 || g.sub_kind == 3)) {
        ConnDraw_Corner_Plates(f, i);
        return;
    }
    const ConnDraw_Side_Extent &e = f->extent->side[i];
    const double s = i == 0 ? 1.0 : -1.0;
    const double w_l = sd.layer_type ? sd.layer_plate.t : 0.0, t_p = sd.end_plate.t;
    const double x_w = e.x_f + s * (w_l / 2 + t_p);
    Welds w{s, x_w, f->h};
    const double o_t = sd.end_plate_overhang_top, o_b = sd.end_plate_overhang_bottom;
    const double y_t = e.y_t;

    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    int slot, fill;
    ConnDraw_Pair(4, &slot, &fill);
    const double x0 = e.x_f + s * w_l / 2, y0 = y_t - o_t, y1 = y0 + sd.end_plate.l;
    const double xs[4] = {x0, x_w, x_w, x0}, ys[4] = {y0, y0, y1, y1};
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(4, xs, ys);
    Gfx_Select_Plot_Colour(0);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
    for (int k = 0; k < 4; ++k) Plot_Line(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);

    if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const double deg = kPi / 180;
    const double ab = sd.inclined ? sd.beam_angle * deg : 0.0;
    const double av = sd.haunched ? sd.haunch_angle * deg : ab;
    const Profile_Record &b = sd.beam;
    double D = ConnGeo_Inclined_Profile_Depth(&sd);
    if (D <= 0) D = b.h / std::cos(ab);
    const double h_v = sd.haunched ? ConnGeo_Haunch_Height(sd.haunch_length, sd.inclined ? sd.beam_angle : 0.0,
                                                           sd.haunch_angle, nullptr)
                                   : 0.0;
    const double y_b = y_t + D + h_v;
    const double f_t = b.t_o / std::cos(ab);
    const double t_bottom = sd.haunched ? sd.haunch_flange_thickness : b.t_u;
    const double f_b = t_bottom / std::cos(av);
    // a splice's welds are marked on its right side only
    const bool marked = !(g.kind == ANSCHLUSS_KIND_SPLICE && i == 1);
    const auto weld_mark = [&](double x, double y, double a, int orientation) {
        if (marked) mark(w, x, y, a, orientation);
    };

    const double a1 = sd.weld_top.a;
    if (a1 >= 0.001 && a1 <= b.t_o - 0.001) {
        const double r = a1 / std::cos((kPi / 2 - ab) / 2);
        if (r <= o_t + 0.001) {
            triangle(w, x_w, y_t, r, ab, kPi / 2 - ab);
            weld_mark(x_w + s * r / 2, y_t - r / 2, a1, 0);
        } else if (o_t > -0.001) {
            triangle(w, x_w, y_t, a1, 3 * kPi / 2, kPi / 2 + ab);
            weld_mark(x_w, y_t, a1, 0);
        } else {
            triangle(w, x_w, y_t - o_t, a1, kPi / 2, kPi / 2);
            weld_mark(x_w, y_t - o_t, a1, 0);
        }
        if (o_t > -f_t) triangle(w, x_w, y_t + f_t, a1 / std::cos((kPi / 2 + ab) / 2), 3 * kPi / 2, kPi / 2 + ab);
    }
    const double a3 = sd.weld_bottom.a;
    if (a3 >= 0.001 && a3 <= t_bottom - 0.001) {
        const double r = a3 / std::cos((kPi / 2 + av) / 2);
        if (r <= o_b + 0.001) {
            triangle(w, x_w, y_b, r, 3 * kPi / 2, kPi / 2 + av);
            weld_mark(x_w + s * r / 2, y_b + r / 2, a3, 3);
        } else if (o_b > -0.001) {
            triangle(w, x_w, y_b, a3, av, kPi / 2 - av);
            weld_mark(x_w, y_b, a3, 3);
        } else {
            triangle(w, x_w, y_b + o_b, a3, -kPi / 2, -kPi / 2);
            weld_mark(x_w, y_b + o_b, a3, 3);
        }
        if (o_b > -f_b) triangle(w, x_w, y_b - f_b, a3 / std::cos((kPi / 2 - av) / 2), av, kPi / 2 - av);
    }
    const double a2 = sd.weld_web.a;
    if (a2 >= 0.001 && a2 <= b.t_w - 0.001)
        weld_mark(x_w, g.bracket_fill ? y_t : y_t + (e.L_d / 2) / std::cos(ab), a2, 3);
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(3);
}
