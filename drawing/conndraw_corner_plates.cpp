// The plates at the face of the frame corners and their welds: the plate under the beam of the
// vertical frame corner (and of the column head with its plate under the beam), welded to the
// column's two flanges, and the two plates along the inclined joint of the frame corner whose
// joint runs across the column, with the joint's thickness and angle.
#include <cmath>

#include "anschluss_record.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_side.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "io_text.h"
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "sketch_plot.h"
#include "num_constants.h"

namespace {

struct Pt {
    double x, y;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }

void line_kind(int k) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", k); }

// A plate of pair 4 with the edges the mask selects (bit k: edge k to k + 1) in the line kind.
void plate(const Pt p[4], int edges, int kind) {
    int slot, fill;
    ConnDraw_Pair(4, &slot, &fill);
    const double xs[4] = {p[0].x, p[1].x, p[2].x, p[3].x}, ys[4] = {p[0].y, p[1].y, p[2].y, p[3].y};
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(4, xs, ys);
    Gfx_Select_Plot_Colour(0);
    line_kind(kind);
    for (int k = 0; k < 4; ++k)
        if (edges & (1 << k)) Plot_Line(p[k].x, p[k].y, p[(k + 1) % 4].x, p[(k + 1) % 4].y);
    line_kind(1);
}

// A weld triangle given as the right side draws it; the left side mirrors it about the vertical.
void fillet(double s, Pt p, double r, double start, double sweep) {
    if (s < 0) start = kPi - start - sweep;
    Sketch_Fillet(p.x, p.y, r, start, sweep, 2, 1, 0);
}

// The right side's weld mark at p moved by (dx, dy); the left side's at p itself, its orientation
// 2 and 3 exchanged.
void mark(double s, Pt p, double dx, double dy, double a, int orientation, double h) {
    if (s < 0) dx = dy = 0, orientation = orientation == 2 ? 3 : orientation == 3 ? 2 : orientation;
    Sketch_Weld_Mark_Open(p.x + dx, p.y + dy, a, orientation, h, -1, 1, 0);
}

// The plate under the beam, its thickness, and its welds to the column's far and near flanges.
void plate_under_beam(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    const double s = v.s, h = f.h, x_f = v.e->x_f;
    const double t_p = sd.end_plate.t, L_p = sd.end_plate.l, o_t = sd.end_plate_overhang_top,
                 o_b = sd.end_plate_overhang_bottom;
    const double y_low = v.y_t + v.D;
    const Pt u{s * v.cos_b, -v.sin_b}, across{s * v.sin_b, v.cos_b};
    const Pt P1{x_f + s * o_b * v.cos_b, y_low + t_p / v.cos_b - o_b * v.sin_b};
    const Pt P0 = P1 - t_p * across, P2 = P1 - L_p * u, P3 = P0 - L_p * u;
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    const Pt corners[4] = {P0, P1, P2, P3};
    plate(corners, 15, 2);
    const Pt Q = P1 + 0.6 * h * u, Q0 = Q - t_p * across;
    Plot_Dimension(Q0.x, Q0.y, Q.x, Q.y, 0.1, -2);
    if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const Profile_Record &c = g.column.section;
    // the right side's far flange is the column's flange o, its near flange the flange u
    const double t_far = v.i == 0 ? c.t_o : c.t_u, t_near = v.i == 0 ? c.t_u : c.t_o;
    const double ab = v.ab, a1 = sd.weld_top.a, a3 = sd.weld_bottom.a;
    const Pt A = P2 + o_t * u, B = P1 - o_b * u;
    const bool head = g.kind == ANSCHLUSS_KIND_HEAD;
    if (a1 >= 0.001 && a1 <= t_far - 0.001 && !(head && sd.haunched)) {
        const double theta = kPi / 2 - ab, r = a1 / std::cos(theta / 2);
        if (r <= o_t + 0.001) {
            fillet(s, A, r, kPi + ab, theta);
            mark(s, A, -r / 2, r / 2, a1, 2, h);
        } else if (o_t > -0.001) {
            fillet(s, A, a1, 3 * kPi / 2, kPi / 2 + ab);
            mark(s, A, 0, 0, a1, 2, h);
        } else {
            fillet(s, P2, a1, kPi / 2 + ab, kPi / 2);
            mark(s, P2, 0, 0, a1, 2, h);
        }
        if (o_t > -t_far / v.cos_b)
            fillet(s, A + Pt{s * t_far, -t_far * v.tan_b}, a1 / std::cos((kPi / 2 + ab) / 2), 3 * kPi / 2, kPi / 2 + ab);
    }
    if (a3 >= 0.001 && a3 <= t_near - 0.001 && !sd.haunched) {
        const double theta = kPi / 2 + ab, r = a3 / std::cos(theta / 2);
        if (r <= o_b + 0.001) {
            fillet(s, B, r, 3 * kPi / 2, theta);
            mark(s, B, r / 2, r / 2, a3, 3, h);
        } else if (o_b > -0.001) {
            fillet(s, B, a3, kPi + ab, kPi / 2 - ab);
            mark(s, B, 0, 0, a3, 3, h);
        } else {
            fillet(s, P1, a3, ab, kPi / 2);
            mark(s, P1, 0, 0, a3, 3, h);
        }
        if (o_b > -t_near / v.cos_b)
            fillet(s, B + Pt{-s * t_near, t_near * v.tan_b}, a3 / std::cos((kPi / 2 - ab) / 2), kPi + ab, kPi / 2 - ab);
    }
    const double av = v.av, t_v = sd.haunch_flange_thickness;
    // the vertical frame corner's haunch under the plate: its flange meets the plate's underside
    // at the haunch's tip, L_v beyond the face (the elevation's haunch outline), so the flange's
    // distance from the plate's face end along the plate is e_v = o_b - L_v / cos_b; weld 3 joins
    // the flange's outer and inner faces to the plate there
    if (!head && sd.haunched && std::fabs(std::sin(ab - av)) > 1e-9 && a3 >= 0.001 && a3 <= t_v - 0.001) {
        const double e_v = o_b - sd.haunch_length / v.cos_b;
        const Pt E = P1 - e_v * u;
        fillet(s, E, a3, kPi + av, ab - av);
        mark(s, E, 0, 0, a3, 3, h);
        fillet(s, E + (t_v / std::sin(ab - av)) * u, a3, kPi + av, ab - av);
    }
    // the column head's haunches under the plate: their flanges meet the plate's underside level
    // beyond the far flange and beyond the face
    if (head && sd.haunched && std::fabs(std::sin(av)) > 1e-9) {
        const double L_v = sd.haunch_length, leg_of = 1.0 / std::cos(av / 2), step = t_v / std::sin(av);
        const Pt H1{x_f - s * (v.h_c + L_v), P2.y}, H3{x_f + s * L_v, P2.y};
        if (a1 >= 0.001 && a1 <= t_v - 0.001) {
            fillet(s, H1, a1 * leg_of, -av, av);
            mark(s, H1, 0, 0, a1, 2, h);
            fillet(s, H1 + Pt{s * step, 0}, a1 * leg_of, -av, av);
        }
        if (a3 >= 0.001 && a3 <= t_v - 0.001) {
            fillet(s, H3, a3 * leg_of, kPi, av);
            mark(s, H3, 0, 0, a3, 3, h);
            fillet(s, H3 - Pt{s * step, 0}, a3 * leg_of, kPi, av);
        }
    }
    const double a2 = sd.weld_web.a;
    if (a2 >= 0.001 && a2 <= sd.beam.t_w - 0.001)
        mark(s, Pt{x_f - s * v.h_c / 2, y_low + (v.h_c / 2) * v.tan_b + t_p / v.cos_b}, 0, 0, a2, 3, h);
}

// The inclined joint across the column: the beam's plate and the column's plate along the joint
// line, their thickness, the joint's angle and the welds of the beam's flanges (without marks).
void inclined_joint(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    const double s = v.s, h = f.h, x_f = v.e->x_f;
    const double phi = sd.end_plate_inclination * kRadPerDeg, c_j = std::cos(phi), d_j = std::sin(phi);
    if (std::fabs(std::tan(phi)) < 1e-9) return;
    // a joint plate between the halves, else the end plates on both sides of the joint line
    const bool joint_plate = g.intermediate_plate.t > 0.1;
    const double t_j = joint_plate ? g.intermediate_plate.t / 2 : sd.end_plate.t;
    const double H_j = joint_plate ? g.intermediate_plate.l : sd.end_plate.l;
    const double o_t = sd.end_plate_overhang_top, o_b = sd.end_plate_overhang_bottom;
    const Pt e{s * c_j, d_j};
    const Pt P0{x_f - s * (v.h_c + o_t * c_j), v.y_b - v.h_c * std::tan(phi) - o_t * d_j};
    const Pt P1 = P0 + t_j * Pt{s * d_j, -c_j}, P2 = P1 + H_j * e, P3 = P0 + H_j * e;
    const Pt P1c = P0 + t_j * Pt{-s * d_j, c_j}, P2c = P1c + H_j * e;
    const int kind = v.i == 0 ? 1 : 2;
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    const Pt beam_side[4] = {P0, P1, P2, P3}, column_side[4] = {P0, P1c, P2c, P3};
    const int edges = joint_plate ? 7 : 15;
    plate(beam_side, edges, kind);
    const Pt Q = P2 + 0.6 * h * e, Q2 = Q + (joint_plate ? 2.0 : 1.0) * t_j * Pt{-s * d_j, c_j};
    Plot_Dimension(Q.x, Q.y, Q2.x, Q2.y, 0.1, -2);
    const Pt L = P2 - 0.4 * H_j * e;
    line_kind(1);
    Plot_Line(L.x, L.y, L.x + 0.5 * h * s, L.y);
    Plot_Text_Printf(L.x + 0.25 * h * s, L.y, s > 0 ? 2 : 0, 1, "%d°"_cp, Gfx_Round_Pixel(sd.end_plate_inclination));
    if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const double ab = v.ab, beta = phi + ab, a1 = sd.weld_top.a, a3 = sd.weld_bottom.a;
    // the corner between plate and flanges must open: no welds on a degenerate joint
    const bool opens = std::sin(beta) >= 1e-6;
    const double cot = opens ? 1.0 / std::tan(beta) : 0.0;
    const auto weld_1 = [&] {
        if (!opens || a1 < 0.001 || a1 > sd.beam.t_o - 0.001) return;
        const Pt W1 = P1 + (o_t + t_j * cot) * e;
        const double r = a1 / std::cos((kPi - beta) / 2);
        if (r <= o_t + t_j * cot + 0.001) fillet(s, W1, r, ab, kPi - beta);
        else fillet(s, W1, a1, ab - beta, beta);
        fillet(s, W1 + (sd.beam.t_o / std::sin(beta)) * e, a1 / std::cos(beta / 2), -phi, beta);
    };
    const auto weld_3 = [&] {
        if (!opens || a3 < 0.001 || a3 > sd.beam.t_u - 0.001) return;
        const Pt W3 = P1 + (H_j - o_b + t_j * cot) * e;
        const double r = a3 / std::cos(beta / 2);
        if (r <= o_b - t_j * cot + 0.001) fillet(s, W3, r, -phi, beta);
        else fillet(s, W3, a3, beta - phi, kPi - beta);
        fillet(s, W3 - (sd.beam.t_u / std::sin(beta)) * e, a3 / std::cos((kPi - beta) / 2), ab, kPi - beta);
    };
    weld_1();
    if (v.i == 1) plate(column_side, edges, kind);
    weld_3();
    if (v.i == 0) plate(column_side, edges, kind);
    Gfx_Select_Plot_Colour(0);
}

} // namespace

void ConnDraw_Corner_Plates(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const ConnDraw_Side_Values v = ConnDraw_Side(f, i);
    if (v.side->connection_type != ANSCHLUSS_END_PLATE || v.h_c <= 0) return;
    if ((g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2) plate_under_beam(*f, v);
    else if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3) inclined_joint(*f, v);
    else return;
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(3);
}

void ConnDraw_Hidden_Outline(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    if (!(g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3)) return;
    const ConnDraw_Side_Values v = ConnDraw_Side(f, i);
    if (v.h_c <= 0) return;
    const double s = v.s, x_f = v.e->x_f, L_d = v.e->L_d;
    const double D_u = f->extent->H - v.y_b, tan_phi = std::tan(v.side->end_plate_inclination * kRadPerDeg);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(6), Plot_Set_Linetype(3);
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
    Gfx_Select_Plot_Colour(0);
    line_kind(1);
    // the face below the member, the column's far face up to the joint, and the beam's two edges
    // through the column and along the stub
    const double x_far = x_f - s * v.h_c;
    Plot_Line(x_f, v.y_b, x_f, v.y_b + D_u);
    Plot_Line(x_far, v.y_b + D_u, x_far, v.y_b - v.h_c * tan_phi);
    Plot_Line(x_far, v.y_t + v.h_c * v.tan_b, x_f + s * L_d, v.y_t - L_d * v.tan_b);
    Plot_Line(x_f, v.y_t + v.D, x_f + s * L_d, v.y_t + v.D - L_d * v.tan_b);
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 0, " ", 0);
    if (f->plot_file) Plot_Set_Pen(2), Plot_Set_Linetype(0);
}
