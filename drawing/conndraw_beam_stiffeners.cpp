// The stiffeners in the side's member: the transverse stiffener across the web (in a bracket under
// the load carrier, in a beam at the haunch's end, in the vertical frame corner over the column's
// flange at the face) and the diagonal stiffener across the web panel
// at its angle, each with its flange weld triangles, open weld marks, thickness dimension and, for
// the diagonal, its angle label. A transverse stiffener over the member's free depth (the data
// check's full-depth flag) is welded to both flanges: triangles at both ends, no length dimension.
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

// A weld triangle at p between the paper directions start and start + sweep of the right side;
// the left side mirrors it about the vertical.
void fillet(const ConnDraw_Side_Values &v, Pt p, double r, double start, double sweep) {
    if (v.s < 0) start = kPi - start - sweep;
    Sketch_Fillet(p.x, p.y, r, start, sweep, 2, 1, 0);
}

void mark(const ConnDraw_Side_Values &v, Pt p, double a, int orientation, double h) {
    if (v.s < 0) orientation = orientation == 0 ? 1 : orientation == 1 ? 0 : orientation == 2 ? 3 : 2;
    Sketch_Weld_Mark_Open(p.x, p.y, a, orientation, h, -1, 1, 0);
}

void plate(const Pt c[4]) {
    int slot, fill;
    ConnDraw_Pair(3, &slot, &fill);
    const double xs[4] = {c[0].x, c[1].x, c[2].x, c[3].x}, ys[4] = {c[0].y, c[1].y, c[2].y, c[3].y};
    Sketch_Polygon(4, xs, ys, slot, fill, 0, 1);
}

bool fits(double a, double t) { return a > 0.001 && a <= t - 0.001; }

// The transverse stiffener. u runs along the member away from the face, n across it towards the
// top flange (both in drawing coordinates, y downwards).
void transverse(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    const Profile_Record &b = sd.beam;
    const double t_st = sd.stiffener_plate.t;
    if (t_st <= 0.001) return;
    const Pt u{v.s * v.cos_b, -v.sin_b}, n{-v.s * v.sin_b, -v.cos_b};
    const double x_e = v.e->x_f + v.s * (v.w / 2 + v.t_p);
    const bool bracket = g.bracket_fill != 0;
    double L = sd.stiffener_plate.l >= 0.1 ? sd.stiffener_plate.l : b.h - b.t_o - b.t_u;
    Pt c[4];
    if (bracket) {
        // under the load carrier: the middle plane at the load distance from the member's end
        const ConnDraw_View *view = ConnDraw_Get_View(v.i);
        const double a = view ? view->x : 0.0;
        const Pt top{x_e + v.s * a, v.y_t - (a + v.t_p) * v.tan_b};
        if (sd.stiffener_plate.l < 0.1 && sd.haunched && !sd.haunch_rolled && !sd.haunch_from_section) {
            // the clear depth of the haunched bracket at the load position
            const double d = (sd.haunch_angle - (sd.inclined ? sd.beam_angle : 0.0)) * kPi / 180;
            L = (b.h - b.t_o) + std::tan(d) * ((sd.haunch_length - a) / v.cos_b - b.h * v.tan_b) -
                sd.haunch_flange_thickness / std::cos(d);
        }
        c[0] = top - (b.t_o + L) * n - (t_st / 2) * u;
        c[1] = c[0] + t_st * u;
    } else {
        // at the haunch's end (the haunch length from the face), on the bottom flange
        const Pt bottom{x_e, v.y_t + v.D + (sd.haunched ? v.h_v : 0.0)};
        Pt base = bottom + sd.haunch_length * u;
        if (sd.haunched) base = Pt{x_e + v.s * sd.haunch_length, v.y_t + v.D - sd.haunch_length * v.tan_b};
        c[0] = base + b.t_u * n;
        c[1] = c[0] - t_st * u;
    }
    c[2] = c[1] + L * n;
    c[3] = c[0] + L * n;
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    plate(c);
    const bool splice = g.kind == ANSCHLUSS_KIND_SPLICE;
    // a stiffener over the free depth is welded to the second flange as well: its length is that
    // depth, so it gets no dimension, and its far end carries welds like its foot
    const bool both_flanges = sd.side_flag_a != 0;
    Gfx_Select_Plot_Colour(0);
    if (!splice) {
        const double k = (bracket ? 0.4 : 0.3) * L;
        const Pt p0 = c[0] + k * n, p1 = c[1] + k * n;
        Plot_Dimension(p0.x, p0.y, p1.x, p1.y, 0.1, -2);
        if (!both_flanges) {
            const Pt q3 = c[3] - 0.6 * f.h * u, q0 = c[0] - 0.6 * f.h * u;
            Plot_Dimension(q3.x, q3.y, q0.x, q0.y, 0.1, 2);
        }
    }
    if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const int orientation = sd.inclined && sd.beam_angle <= -10.1 ? 3 : 0;
    const double a_f = sd.stiffener_weld_flange, a_w = sd.stiffener_weld_web;
    if (fits(a_f, t_st)) {
        const double z = std::sqrt(2.0) * a_f;
        // the corner beyond the plate and the corner before it, on the flange
        const Pt far = bracket ? c[1] : c[0], near = bracket ? c[0] : c[1];
        fillet(v, far, z, v.ab, kPi / 2);
        fillet(v, near, z, kPi / 2 + v.ab, kPi / 2);
        if (both_flanges) {
            // the same two corners under the top flange
            const Pt far_top = bracket ? c[2] : c[3], near_top = bracket ? c[3] : c[2];
            fillet(v, far_top, z, 3 * kPi / 2 + v.ab, kPi / 2);
            fillet(v, near_top, z, kPi + v.ab, kPi / 2);
        }
        if (!splice) mark(v, c[0] + Pt{v.s * z / 2, -z / 2}, a_f, orientation, f.h);
    }
    if (fits(a_w, t_st) && !splice) mark(v, 0.5 * (c[0] + c[3]), a_w, orientation, f.h);
    Gfx_Select_Plot_Colour(0);
}

// The vertical frame corner's stiffener. The beam runs over the column head: the elevation draws
// the column below the plate under the beam with its flange at the face ending at x_f, the
// beam's face from x_f on, and at the column's far face the head plate's welds and bolt row, so
// the corner's second member is the beam between the two column faces, its top edge continuing
// the beam's top edge (with its slope) and its bottom edge at y_t + D, on the plate of an
// end-plate side or on the column head of a welded side. Its section is the side's working
// section at the face (`face_section`; measured vertically for an inclined beam, as the side
// normaliser derives it). The stiffener carries the column's flange at the face (with a haunch
// under the plate: the haunch flange, whose middle meets the plate L_v beyond the face) up
// through that member's web: a vertical plate centred over it, its foot on the inner face of the
// member's bottom flange and its length L_st or the section's clear depth. End-plate and welded
// sides, with or without a tension plate, take the corners from the member's own outline alike.
void corner_stiffener(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    const double t_st = sd.stiffener_plate.t;
    if (t_st <= 0.001) return;
    const Profile_Record &sec = sd.face_section.h > 0.001 ? sd.face_section : sd.beam;
    const double L = sd.stiffener_plate.l >= 0.1 ? sd.stiffener_plate.l : sec.h - sec.t_o - sec.t_u;
    const double s = v.s, x_f = v.e->x_f;
    // the column's flange at the face: flange u on the right side, flange o on the left
    const double t_near = v.i == 0 ? g.column.section.t_u : g.column.section.t_o;
    double x_m = x_f - s * t_near / 2;
    const double dv = v.av - v.ab;
    if (sd.haunched && std::fabs(std::sin(dv)) > 1e-9 && std::fabs(v.tan_v) > 1e-12) {
        // the haunch flange's outer face meets the plate at the haunch's tip, its inner face
        // t_v / sin(alpha_v - alpha_b) nearer the column along the plate
        const double along = sd.haunch_flange_thickness / (2 * std::sin(dv));
        x_m = x_f + s * (sd.haunch_length - along * v.cos_b);
    }
    // the inner face of the bottom flange at x; over the column the edges keep the beam's slope
    // (the data check leaves this corner no haunch on the top flange)
    const auto foot = [&](double x) { return Pt{x, v.y_t - s * (x - x_f) * v.tan_b + v.D - sec.t_u}; };
    // corner 0 on the side away from the face, corner 1 towards the column, 2 and 3 above them
    Pt c[4];
    c[0] = foot(x_m + s * t_st / 2);
    c[1] = foot(x_m - s * t_st / 2);
    c[2] = c[1] + Pt{0, -L};
    c[3] = c[0] + Pt{0, -L};
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    plate(c);
    Gfx_Select_Plot_Colour(0);
    const Pt p0 = c[0] + Pt{0, -0.3 * L}, p1{c[1].x, p0.y};
    Plot_Dimension(p0.x, p0.y, p1.x, p1.y, 0.1, -2);
    // over the member's free depth the stiffener is welded to its top flange too: no length
    // dimension then, and welds at its head
    const bool both_flanges = sd.side_flag_a != 0;
    if (!both_flanges) {
        const Pt back{-s * 0.6 * f.h, 0};
        const Pt q3 = c[3] + back, q0 = c[0] + back;
        Plot_Dimension(q3.x, q3.y, q0.x, q0.y, 0.1, 2);
    }
    if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const int orientation = sd.inclined && sd.beam_angle <= -10.1 ? 3 : 0;
    const double a_f = sd.stiffener_weld_flange, a_w = sd.stiffener_weld_web;
    if (fits(a_f, t_st)) {
        // the corners between the upright plate and the sloped flange: 90 degrees less the beam's
        // angle away from the face, 90 more towards the column; legs a / cos(theta / 2)
        const double away = kPi / 2 - v.ab, towards = kPi / 2 + v.ab;
        const double z = a_f / std::cos(away / 2);
        fillet(v, c[0], z, v.ab, away);
        fillet(v, c[1], a_f / std::cos(towards / 2), kPi / 2, towards);
        if (both_flanges) {
            // under the top flange, parallel to the bottom one, the openings change places: the
            // corner away from the column opens by 90 degrees plus the beam's angle, the other less
            fillet(v, c[3], a_f / std::cos(towards / 2), 3 * kPi / 2, towards);
            fillet(v, c[2], a_f / std::cos(away / 2), kPi + v.ab, away);
        }
        mark(v, c[0] + Pt{s * z / 2, -z / 2}, a_f, orientation, f.h);
    }
    if (fits(a_w, t_st)) mark(v, 0.5 * (c[0] + c[3]), a_w, orientation, f.h);
    Gfx_Select_Plot_Colour(0);
}

// The diagonal stiffener across the web panel beside the face: type 0 rises from the bottom
// flange at the face away from it, type 1 falls from the top flange at the face.
void diagonal(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Side &sd = *v.side;
    const Profile_Record &b = sd.beam;
    const double t = sd.diagonal_plate.t, phi = sd.diagonal_angle * kPi / 180;
    const double clear = b.h - b.t_o - b.t_u;
    if (t <= 0.001 || clear <= 0.1 || std::fabs(std::sin(phi)) < 1e-3) return;
    const Pt u{v.s * v.cos_b, -v.sin_b}, n{-v.s * v.sin_b, -v.cos_b};
    const double x_e = v.e->x_f + v.s * (v.w / 2 + v.t_p);
    const Pt top{x_e, v.y_t};
    // the plate's run along the member while it crosses the clear web, and its width along it
    const double run = clear / std::tan(phi), width = t / std::sin(phi);
    Pt c[4];
    if (sd.diagonal_type == 1) {
        c[0] = top - b.t_o * n;
        c[1] = c[0] + width * u;
        c[2] = c[1] + run * u - clear * n;
        c[3] = c[0] + run * u - clear * n;
    } else {
        c[0] = top - (b.t_o + clear) * n;
        c[1] = c[0] + width * u;
        c[2] = c[1] + run * u + clear * n;
        c[3] = c[0] + run * u + clear * n;
    }
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    plate(c);
    Gfx_Select_Plot_Colour(0);
    // the thickness across the plate, at the middle of its long edge
    const Pt m = 0.5 * (c[0] + c[3]);
    const double ex = c[3].x - c[0].x, ey = c[3].y - c[0].y, len = std::hypot(ex, ey);
    const Pt across{-ey / len * t, ex / len * t};
    const Pt m2 = (across.x * (c[1].x - c[0].x) + across.y * (c[1].y - c[0].y) > 0) ? m + across : m - across;
    Plot_Dimension(m.x, m.y, m2.x, m2.y, 0.1, -2);
    if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const double a_f = sd.diagonal_weld_flange, a_w = sd.diagonal_weld_web;
    if (a_f > 0.1 && a_f <= t - 0.001) {
        // the acute corner between plate and flange and the obtuse one beside it, at both ends
        const double acute = std::fabs(phi), obtuse = kPi - acute;
        const double r_a = a_f / std::cos(acute / 2), r_o = a_f / std::cos(obtuse / 2);
        const double beam = v.ab, d = sd.diagonal_type == 1 ? -1.0 : 1.0;
        // at the lower (type 0) or upper (type 1) flange: acute corner beyond the plate
        fillet(v, c[1], r_a, d > 0 ? beam : beam - acute, acute);
        fillet(v, c[0], r_o, d > 0 ? beam + acute : beam + kPi, obtuse);
        fillet(v, c[3], r_a, d > 0 ? beam + kPi : beam + kPi - acute, acute);
        fillet(v, c[2], r_o, d > 0 ? beam + kPi + acute : beam, obtuse);
        mark(v, c[0] + Pt{v.s * r_o / 2, -r_o / 2}, a_f, 0, f.h);
    }
    if (a_w > 0.1 && a_w <= t - 0.001) mark(v, m, a_w, 0, f.h);
    // the angle beside a horizontal reference line from 0.7 of the edge corner 1 - corner 2
    const Pt p = c[1] + 0.7 * (c[2] - c[1]);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    Plot_Line(p.x, p.y, p.x + v.s * 0.5 * f.h, p.y);
    Plot_Text_Printf(p.x + v.s * 0.25 * f.h, p.y, v.s > 0 ? 2 : 0, 1, "%d°"_cp, Gfx_Round_Pixel(sd.diagonal_angle));
    Gfx_Select_Plot_Colour(0);
}

} // namespace

void ConnDraw_Beam_Stiffeners(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const ConnDraw_Side_Values v = ConnDraw_Side(f, i);
    const Anschluss_Side &sd = *v.side;
    const bool spliced_beam = (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 1 &&
                              sd.beam_splice;
    // the vertical frame corner's stiffener crosses the beam over the column head
    const bool vertical_corner = g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2;
    // kind 3 sub-kind 2 draws its two stiffeners above the column flanges (ConnDraw_Head_Stiffeners)
    const bool over_column = g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2;
    if (sd.stiffeners && vertical_corner) corner_stiffener(*f, v);
    else if (sd.stiffeners && !spliced_beam && !over_column) transverse(*f, v);
    if (sd.diagonal_present) diagonal(*f, v);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}
