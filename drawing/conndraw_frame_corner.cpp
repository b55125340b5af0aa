// The elements only the frame corners draw in the elevation: the separation layer at the face,
// the end-plate bolts turned with an inclined or vertical corner, the head plate of the vertical
// frame corner with its welds and its numbered bolt row, and the beam stiffeners of kind 3
// sub-kind 2 above the column flanges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "anschluss_record.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "sketch_plot.h"
#include "num_constants.h"

namespace {

const double kDeg = kPi / 180.0;

void line_kind(int kind) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", kind); }

// The seven values of a bolt's side view, from its fastener.
struct Bolt_Dims {
    double f, g, k, nut, under_head, under_nut, r;
};

Bolt_Dims bolt_dims(const Fastener_Record &b) {
    return Bolt_Dims{b.d / 2, b.d_e / 2, b.t_k, b.t_m, b.washers >= 2 ? b.t_p : 0.0, b.washers >= 1 ? b.t_p : 0.0,
                     b.d_p / 2};
}

// A bolt in side view turned by the angle (degrees) about the point where its axis meets the
// head-side face; L its grip length. Bolts are pair 5 with black outlines.
void turned_bolt(double x, double y, double L, double angle_deg, const Bolt_Dims &d) {
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    Sketch_Rotated_Bolt(x, y, L, d.f, d.g, d.k, d.nut, d.under_head, d.under_nut, d.r, angle_deg * kDeg, slot, fill,
                        1);
    Gfx_Select_Plot_Colour(0);
}

// The head plate is there when the strap fields carry it: a thickness and no strap.
bool head_plate(const Anschluss_Geometry &g) { return g.strap_thickness > 0.1 && !g.strap_present; }

// The bolts of the head plate: the side's own when one fastener serves the whole joint, else the
// head plate's (the strap's fastener).
Bolt_Dims head_plate_bolts(const Anschluss_Record &r, const Anschluss_Side &sd) {
    return bolt_dims(r.common_fastener ? sd.bolts : r.geometry.strap_fastener);
}

// The bolt count of the head plate's row, limited to the entries the record holds.
int head_plate_rows(const Anschluss_Geometry &g) { return std::clamp(g.strap_rows, 0, int(ANSCHLUSS_MAX_ROWS)); }

struct Corner {
    double s;      // +1 right side, -1 left side
    double x_f, y_t, y_b, h_c, h;
    double tan_b, sin_b, cos_b, alpha_b;  // alpha_b in degrees
};

Corner corner(const ConnDraw_Frame &f, int i) {
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&f.record->geometry, i);
    const ConnDraw_Side_Extent &e = f.extent->side[i];
    Corner c{};
    c.s = i == 0 ? 1.0 : -1.0;
    c.x_f = e.x_f, c.y_t = e.y_t, c.h_c = f.extent->h_c, c.h = f.h;
    c.alpha_b = sd.inclined ? sd.beam_angle : 0.0;
    c.tan_b = std::tan(c.alpha_b * kDeg), c.sin_b = std::sin(c.alpha_b * kDeg), c.cos_b = std::cos(c.alpha_b * kDeg);
    c.y_b = c.y_t + sd.beam.h / c.cos_b;
    return c;
}

// Weld triangle of leg r from the start direction sweeping the angle (radians, anticlockwise on
// the paper), grey with a black edge.
void weld(double x, double y, double r, double start, double sweep) { Sketch_Fillet(x, y, r, start, sweep, 2, 1, 0); }
void mark(double x, double y, double a, int orientation, double h) {
    Sketch_Weld_Mark_Open(x, y, a, orientation, h, -1, 1, 0);
}

// The turned end-plate bolts of the inclined frame corner (kind 2 sub-kind 3): from the corner of
// the beam-side plate along the joint's direction, whose angle is the side's end-plate inclination.
void inclined_corner_bolts(const ConnDraw_Frame &f, int i, const Corner &c) {
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&f.record->geometry, i);
    if (sd.connection_type != ANSCHLUSS_END_PLATE) return;
    const double phi = sd.end_plate_inclination * kDeg;
    const double c_j = std::cos(phi), d_j = std::sin(phi);
    const double t_p = sd.end_plate.t, o_t = sd.end_plate_overhang_top;
    const double x_B = std::trunc(c.x_f + c.s * (t_p * d_j - c.h_c - o_t * c_j));
    const double y_B = std::trunc(c.y_b - (o_t * d_j + t_p * c_j) - c.h_c * std::tan(phi));
    const double packing = sd.packing_present ? sd.packing_plate.t : 0.0;
    const double angle = 90.0 - c.s * sd.end_plate_inclination;
    const Bolt_Dims d = bolt_dims(sd.bolts);
    double x = x_B + c.s * sd.edge_top * c_j, y = y_B + sd.edge_top * d_j;
    const int n = Anschluss_Side_Rows(&sd);
    for (int k = 0; k < n; ++k) {
        if (sd.row_bolts[k] >= 1) turned_bolt(x, y, 2 * t_p + packing, angle, d);
        if (k < ANSCHLUSS_MAX_ROWS - 1) x += c.s * sd.pitch[k] * c_j, y += sd.pitch[k] * d_j;
    }
}

// The end-plate bolts of the vertical frame corner: the plate lies under the beam on the column
// head, from the column's far face less the top overhang along the beam; each bolt goes from the
// inner face of the beam's bottom flange through flange, plate and packing.
void vertical_corner_bolts(const ConnDraw_Frame &f, int i, const Corner &c) {
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&f.record->geometry, i);
    if (sd.connection_type != ANSCHLUSS_END_PLATE || Anschluss_Side_Rows(&sd) < 1) return;
    const double t_p = sd.end_plate.t, t_fu = sd.beam.t_u;
    const double packing = sd.packing_present ? sd.packing_plate.t : 0.0;
    const double angle = c.s * c.alpha_b + 90.0;
    const Bolt_Dims d = bolt_dims(sd.bolts);
    // along the plate (s cos_b, -sin_b) and across it downwards (sin_b s, cos_b)
    const double ux = c.s * c.cos_b, uy = -c.sin_b, nx = c.s * c.sin_b, ny = c.cos_b;
    const double start = c.h_c + sd.end_plate_overhang_top;
    double x = c.x_f - c.s * start + ux * sd.edge_top, y = c.y_b + start * c.tan_b + uy * sd.edge_top;
    x -= nx * t_fu, y -= ny * t_fu;
    const int n = Anschluss_Side_Rows(&sd);
    for (int k = 0; k < n; ++k) {
        if (sd.row_bolts[k] >= 1) {
            if (packing > 0.1) {
                // the packing below the plate, half its thickness off the plate's underside, in the
                // palette slot of the other packings
                const double off = t_fu + t_p + packing / 2;
                Sketch_Rotated_Rectangle(x + nx * off, y + ny * off, sd.packing_plate.l, packing, -c.s * c.alpha_b * kDeg,
                                         2, 59, 1, 0);
            }
            turned_bolt(x, y, t_p + t_fu + packing, angle, d);
        }
        if (k < ANSCHLUSS_MAX_ROWS - 1) x += ux * sd.pitch[k], y += uy * sd.pitch[k];
    }
}

// The welds of the head plate to the beam at the column's far face.
void head_plate_welds(const ConnDraw_Frame &f, int i, const Corner &c) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    if (!g.head_plate_effective && !g.head_plate_closed) return;
    const double x_c = c.x_f - c.s * c.h_c, y_r = c.y_t + c.h_c * c.tan_b;
    // the corner's second member is the beam whose end the head plate closes
    const double h_2 = sd.beam.h, t_2u = sd.beam.t_u;
    const double a_1 = g.strap_weld_flange, a_2 = g.strap_weld_web, t_h = g.strap_thickness;
    const double ab = c.alpha_b * kDeg;
    const int o_right = c.s > 0 ? 0 : 1;
    if (a_1 > 0.1 && a_1 <= t_h - 0.001) {
        const double qy = y_r + h_2 - t_2u;
        const double sweep_1 = kPi / 2 - ab;
        weld(x_c, qy, a_1 / std::cos(sweep_1 / 2), c.s > 0 ? ab : kPi / 2, sweep_1);
        mark(x_c + c.s * a_1 / 2, qy - a_1 / 2, a_1, o_right, c.h);
        const double sweep_2 = kPi / 2 + ab;
        weld(x_c, y_r + h_2, a_1 / std::cos(sweep_2 / 2), c.s > 0 ? -kPi / 2 : kPi - ab, sweep_2);
    }
    if (a_2 > 0.1) mark(x_c, y_r + h_2 / 2, a_2, o_right, c.h);
}

// The numbered bolt row of the head plate at the column's far face of the vertical frame corner:
// numbers 1 to 8 beside the heads and a chain from the row's start over every pitch to y_r.
// The head plate closes the beam's end at the column's far face and runs on down that face; its
// bolts pass through the plate and the column's flange, so they stand below the column's upper
// end. The row is measured upwards from the plate's lower end: the reference level y_r is the
// beam's top edge at the far face moved down by the stored row offset, the row starts the stored
// edge distance e below it, bolt 1 lies the first-row distance p_1 above the start and every
// further bolt its pitch above the one before (y grows downwards, so "above" subtracts). The
// chain spans e from the start up to y_r: e reaches over the beam and the end plate under it to
// the plate's lower end on the column. The extent reaches down to the row's start.
void vertical_head_plate_row(const ConnDraw_Frame &f, int i, const Corner &c) {
    const Anschluss_Record &r = *f.record;
    const Anschluss_Geometry &g = r.geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    const int n = head_plate_rows(g);
    if (n < 1) return;
    const double t_h = g.strap_thickness;
    const double x = c.x_f - c.s * c.h_c - c.s * t_h;
    const double y_r = c.y_t + c.h_c * c.tan_b + g.head_plate_row_offset;
    const double e = g.strap_edge_side, p_1 = g.strap_edge_end;
    const double start = y_r + e;
    const Bolt_Dims d = head_plate_bolts(r, sd);
    // the column's flange at the far face: flange o on the right side, u on the left
    const double t_cf = i == 0 ? g.column.section.t_o : g.column.section.t_u;
    const double x_n = x - c.s * (d.k + d.under_head + 0.1 * c.h);
    std::vector<double> ys;
    double y = start - p_1;
    for (int k = 0; k < n; ++k) {
        if (k > 0) y -= g.strap_pitch[k - 1];
        ys.push_back(y);
        turned_bolt(x, y, t_h + t_cf, c.s > 0 ? 180.0 : 0.0, d);
        if (k < 8) {
            Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 7);
            Plot_Text_Printf(x_n, y, c.s > 0 ? 0 : 2, 4, "%d", k + 1);
            Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
        }
    }
    const double x_d = x_n - 0.3 * c.s * c.h;
    Plot_Dimension(x_d, start, x_d, ys[0], 0.1, -2);
    for (int k = 1; k < n; ++k) Plot_Dimension(x_d, ys[k - 1], x_d, ys[k], 0.1, 0);
    Plot_Dimension(x_d, ys[n - 1], x_d, y_r, 0.1, 2);
}

// The numbered bolt row along the inclined head plate of the frame corner of sub-kind 1: from the
// plate's corner at the column face, across the plate by its thickness, along it by the distances.
void inclined_head_plate_row(const ConnDraw_Frame &f, int i, const Corner &c) {
    const Anschluss_Record &r = *f.record;
    const Anschluss_Geometry &g = r.geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    const int n = head_plate_rows(g);
    if (n < 1) return;
    // the head plate lies on the column head with the beam's inclination
    const double phi_h = c.alpha_b * kDeg, cos_h = std::cos(phi_h), sin_h = std::sin(phi_h);
    const double t_h = g.strap_thickness;
    const double across_x = c.s * sin_h, across_y = cos_h, along_x = -c.s * cos_h, along_y = sin_h;
    const double x0 = c.x_f + across_x * t_h, y0 = c.y_t + across_y * t_h;
    const Bolt_Dims d = head_plate_bolts(r, sd);
    std::vector<double> xs, ys;
    double dist = g.strap_edge_end;
    for (int k = 0; k < n; ++k) {
        if (k > 0) dist += g.strap_pitch[k - 1];
        const double x = x0 + along_x * dist, y = y0 + along_y * dist;
        xs.push_back(x), ys.push_back(y);
        int slot, fill;
        ConnDraw_Pair(5, &slot, &fill);
        Sketch_Rotated_Bolt(x, y, t_h + sd.beam.t_o, d.f, d.g, d.k, d.nut, d.under_head, d.under_nut, d.r,
                            (c.s * c.alpha_b + 90.0) * kDeg, slot, fill, 1);
        Gfx_Select_Plot_Colour(0);
        if (k < 8) {
            Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 7);
            Plot_Text_Printf(x, y - 0.01 * c.h - (d.k + d.under_head), 4, 3, "%d", k + 1);
            Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
        }
    }
    const double off = d.k + d.under_head + 0.6 * c.h;
    const double ox = -across_x * off, oy = -across_y * off;
    const double end = dist + g.strap_edge_side;
    Plot_Dimension(x0 + ox, y0 + oy, xs[0] + ox, ys[0] + oy, 0.1, -2);
    for (int k = 1; k < n; ++k) Plot_Dimension(xs[k - 1] + ox, ys[k - 1] + oy, xs[k] + ox, ys[k] + oy, 0.1, 0);
    Plot_Dimension(xs[n - 1] + ox, ys[n - 1] + oy, x0 + along_x * end + ox, y0 + along_y * end + oy, 0.1, 2);
}

} // namespace

void ConnDraw_Fill_Pair(int pair, int n, const double *xs, const double *ys) {
    int slot, fill;
    ConnDraw_Pair(pair, &slot, &fill);
    Gfx_Select_Plot_Colour(slot);
    Plot_Set_Fill(fill);
    Plot_Fill_Polygon(n, xs, ys);
    Gfx_Select_Plot_Colour(0);
}

void ConnDraw_Face_Layer(const ConnDraw_Frame *f, int i) {
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&f->record->geometry, i);
    const double w = sd.layer_type ? sd.layer_plate.t : 0.0;
    if (w <= 0.1) return;
    const ConnDraw_Side_Extent &e = f->extent->side[i];
    const double y0 = e.y_t - sd.end_plate_overhang_top + sd.layer_edge_distance, y1 = y0 + sd.layer_plate.l;
    const double x0 = e.x_f - w / 2, x1 = e.x_f + w / 2;
    const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    ConnDraw_Fill_Pair(7, 4, xs, ys);
    line_kind(2);
    for (int k = 0; k < 4; ++k) Plot_Line(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
    line_kind(1);
    Gfx_Select_Plot_Colour(0);
}

void ConnDraw_Corner_Bolts(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    if (g.kind != ANSCHLUSS_KIND_FRAME) return;
    if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const Corner c = corner(*f, i);
    if (g.sub_kind == 3) inclined_corner_bolts(*f, i, c);
    if (g.sub_kind == 2) {
        vertical_corner_bolts(*f, i, c);
        if (head_plate(g)) {
            head_plate_welds(*f, i, c);
            vertical_head_plate_row(*f, i, c);
        }
    }
    if (g.sub_kind == 1 && head_plate(g)) inclined_head_plate_row(*f, i, c);
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}

namespace {

// A weld triangle of the right side, mirrored about the vertical on the left side.
void side_weld(double s, double x, double y, double r, double start, double sweep) {
    if (s < 0) start = kPi - start - sweep;
    weld(x, y, r, start, sweep);
}
// A weld mark of the right side's orientation, turned for the left side (0 and 1, 2 and 3 swap).
void side_mark(double s, double x, double y, double a, int orientation, double h) {
    if (s < 0) orientation = orientation == 0 ? 1 : orientation == 1 ? 0 : orientation == 2 ? 3 : 2;
    mark(x, y, a, orientation, h);
}

void fill_quad(const double *xs, const double *ys, int pair) { ConnDraw_Fill_Pair(pair, 4, xs, ys); }

} // namespace

void ConnDraw_Head_Plate(const ConnDraw_Frame *f, int i, double p0x, double p0y, double p1x, double p1y) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    if (g.kind != ANSCHLUSS_KIND_FRAME || g.sub_kind != 2 || sd.connection_type != ANSCHLUSS_END_PLATE) return;
    const double t_h = g.strap_thickness;
    if (t_h <= 0.1) return;
    const Corner c = corner(*f, i);
    const double s = c.s, t_o = sd.beam.t_o, t_u = sd.beam.t_u;
    const bool upright = g.head_plate_position == 1;
    const bool welded = g.head_plate_effective || g.head_plate_closed;
    // the plate's thickness direction: into the beam from its face end, square to the offset of
    // its corners from the flanges (-s sin_b, cos_b) when it is turned with the beam
    const double tx = upright ? s : s * c.cos_b, ty = upright ? 0.0 : c.sin_b;
    double q0x, q0y, q3x, q3y;
    if (upright) {
        q0x = p0x, q0y = p0y + t_o;
        q3x = p1x, q3y = g.head_plate_closed ? q0y + g.head_plate_length : p1y - t_u;
    } else {
        q0x = p0x - s * t_o * c.sin_b, q0y = p0y + t_o * c.cos_b;
        q3x = p1x + s * t_u * c.sin_b, q3y = p1y - t_u * c.cos_b;
    }
    const double xs[4] = {q0x, q0x + t_h * tx, q3x + t_h * tx, q3x}, ys[4] = {q0y, q0y + t_h * ty, q3y + t_h * ty, q3y};
    fill_quad(xs, ys, 2);
    const double px[5] = {xs[0], xs[1], xs[2], xs[3], xs[0]}, py[5] = {ys[0], ys[1], ys[2], ys[3], ys[0]};
    Plot_Polyline(5, px, py);
    if (welded) {
        line_kind(2);
        Plot_Polyline(5, px, py);
        line_kind(1);
    }
    const double a_1 = welded ? g.strap_weld_flange : 0.0, a_2 = welded ? g.strap_weld_web : 0.0;
    if (a_1 > 0.1 && a_1 <= t_h - 0.001) {
        const double z = a_1 * std::sqrt(2.0), ab = c.alpha_b * kDeg;
        const double first = upright ? 0.0 : -ab;
        side_weld(s, q0x, q0y, z, first, kPi / 2);
        side_weld(s, q0x, q0y, z, first - kPi, kPi / 2);
        side_mark(s, q0x - s * a_1 / 2, q0y + a_1 / 2, a_1, 2, c.h);
        side_mark(s, (q0x + q3x) / 2, (q0y + q3y) / 2, a_2, 2, c.h);
        if (!g.head_plate_closed) {
            const double low = upright ? -kPi / 2 : -kPi / 2 - ab;
            side_weld(s, q3x, q3y, z, low, kPi / 2);
            side_weld(s, q3x, q3y, z, low + kPi, kPi / 2);
            side_mark(s, q3x - s * a_1 / 2, q3y - a_1 / 2, a_1, 1, c.h);
        }
    }
    const double r = std::hypot(q3x - q0x, q3y - q0y);
    if (r > 1e-9) {
        const double dx = q0x + 0.3 * (q3x - q0x), dy = q0y + 0.3 * (q3y - q0y);
        Plot_Dimension(dx + t_h * tx, dy + t_h * ty, dx, dy, 0.1, -2);
    }
    Gfx_Select_Plot_Colour(0);
}

void ConnDraw_Head_Stiffeners(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    if (g.kind != ANSCHLUSS_KIND_HEAD || g.sub_kind != 2 || !sd.stiffeners) return;
    const Corner c = corner(*f, i);
    const double s = c.s;
    const Profile_Record &col = g.column.section;
    // the column's flange at its far face and at the face of the side
    const double t_cl = i == 0 ? col.t_o : col.t_u, t_cr = i == 0 ? col.t_u : col.t_o;
    const double t_st = sd.stiffener_plate.t, L_st = sd.stiffener_plate.l;
    const bool stored = L_st >= 0.1;
    const double L = stored ? L_st : sd.beam.h - sd.beam.t_o - sd.beam.t_u;
    const double y_l = c.y_b;
    const double av = sd.haunch_angle * kDeg, L_v = sd.haunch_length, t_v = sd.haunch_flange_thickness;
    const bool haunch = sd.haunched && std::fabs(std::sin(av)) > 1e-9;
    const double along_x = s * c.cos_b, along_y = -c.sin_b, up_x = -s * c.sin_b, up_y = -c.cos_b;
    const double a_f = sd.stiffener_weld_flange, a_w = sd.stiffener_weld_web;
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    for (int far = 1; far >= 0; --far) {
        double x, y;
        if (far) {
            if (haunch) x = c.x_f - s * (c.h_c + L_v - (t_v / 2) / std::sin(av)), y = y_l + c.tan_b * c.h_c;
            else x = c.x_f - s * (c.h_c - t_cl / 2), y = y_l + c.tan_b * (c.h_c - t_cl / 2);
        } else {
            if (haunch) x = c.x_f + s * (L_v - (t_v / 2) / std::sin(av)), y = y_l;
            else x = c.x_f - s * t_cr / 2, y = y_l + c.tan_b * t_cr / 2;
        }
        // onto the inner face of the bottom flange, and past the right side's end plate
        x += up_x * sd.beam.t_u, y += up_y * sd.beam.t_u;
        if (g.right.connection_type == ANSCHLUSS_END_PLATE) {
            const double t_p = g.right.end_plate.t;
            x += s * t_p * c.sin_b, y += t_p / c.cos_b - t_p * c.cos_b;
        }
        double qx[4], qy[4];
        qx[0] = x - t_st * along_x / 2, qy[0] = y - t_st * along_y / 2;
        qx[1] = qx[0] + t_st * along_x, qy[1] = qy[0] + t_st * along_y;
        qx[2] = qx[1] + L * up_x, qy[2] = qy[1] + L * up_y;
        qx[3] = qx[0] + L * up_x, qy[3] = qy[0] + L * up_y;
        fill_quad(qx, qy, 3);
        Plot_Line(qx[1], qy[1], qx[2], qy[2]);
        Plot_Line(qx[0], qy[0], qx[3], qy[3]);
        if (stored) Plot_Line(qx[2], qy[2], qx[3], qy[3]);
        const double dx = qx[0] + 0.7 * L * up_x, dy = qy[0] + 0.7 * L * up_y;
        Plot_Dimension(dx + t_st * along_x, dy + t_st * along_y, dx, dy, 0.1, far ? 2 : -2);
        if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
        const double ab = c.alpha_b * kDeg;
        if (a_f > 0.001 && a_f <= t_st - 0.001) {
            const double z = a_f * std::sqrt(2.0);
            side_weld(s, qx[1], qy[1], z, ab, kPi / 2);
            side_weld(s, qx[3], qy[3], z, ab + kPi, kPi / 2);
            side_weld(s, qx[0], qy[0], z, ab + 2.5 * kPi, kPi / 2);
            side_weld(s, qx[2], qy[2], z, ab + 1.5 * kPi, kPi / 2);
            if (far) {
                side_mark(s, qx[3] - s * a_f / 2, qy[3] + a_f / 2, a_f, 2, c.h);
                side_mark(s, qx[0] - s * a_f / 2, qy[0] - a_f / 2, a_f, 1, c.h);
            } else {
                side_mark(s, qx[1] + s * a_f / 2, qy[1] - a_f / 2, a_f, 0, c.h);
                side_mark(s, qx[2] + s * a_f / 2, qy[2] + a_f / 2, a_f, 3, c.h);
            }
        }
        if (a_w > 0.001 && a_w <= t_st - 0.001) {
            // the web plate moves the mark to the other edge
            const bool left_edge = (far != 0) == (sd.web_plate_count > 0);
            if (left_edge) side_mark(s, (qx[0] + qx[3]) / 2, (qy[0] + qy[3]) / 2, a_w, 2, c.h);
            else side_mark(s, (qx[1] + qx[2]) / 2, (qy[1] + qy[2]) / 2, a_w, 3, c.h);
        }
        if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    }
    Gfx_Select_Plot_Colour(0);
}
