// The bolted end-plate splice in the beam of a frame corner of sub-kind 1 in the elevation: its two
// end plates at the end of the haunch, the packing between them, the two bolt rows, the welds of
// both beam parts to their plates and the dimensions of plate thickness and position.
#include <cmath>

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
#include "sketch_plot.h"
#include "num_constants.h"

namespace {

void line_kind(int kind) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", kind); }

// A weld triangle of the right side, mirrored about the vertical on the left side (s = -1).
void side_weld(double s, double x, double y, double r, double start, double sweep) {
    if (s < 0) start = kPi - start - sweep;
    Sketch_Fillet(x, y, r, start, sweep, 2, 1, 0);
}

// A weld mark of the right side's orientation, turned for the left side (0 and 1, 2 and 3 swap).
void side_mark(double s, double x, double y, double a, int orientation, double h) {
    if (s < 0) orientation = orientation == 0 ? 1 : orientation == 1 ? 0 : orientation == 2 ? 3 : 2;
    Sketch_Weld_Mark_Open(x, y, a, orientation, h, -1, 1, 0);
}

void quad(const double *xs, const double *ys) {
    ConnDraw_Fill_Pair(4, 4, xs, ys);
    line_kind(2);
    for (int k = 0; k < 4; ++k) Plot_Line(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
}

} // namespace

void ConnDraw_Beam_Splice(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    if (g.kind != ANSCHLUSS_KIND_FRAME || g.sub_kind != 1 || sd.connection_type != ANSCHLUSS_WELDED || !sd.beam_splice)
        return;
    const ConnDraw_Side_Extent &x = f->extent->side[i];
    const double s = i == 0 ? 1.0 : -1.0, h = f->h;
    const double ab_deg = sd.inclined ? sd.beam_angle : 0.0, ab = ab_deg * kPi / 180;
    const double sin_b = std::sin(ab), cos_b = std::cos(ab), tan_b = std::tan(ab);
    // along the beam away from the face, and across it from the top flange into the web
    const double ex = s * cos_b, ey = -sin_b, nx = s * sin_b, ny = cos_b;
    const double t_p = sd.beam_splice_plate.t, H_p = sd.beam_splice_plate.l;
    // the splice lies at the end of the haunch, L_p from the beam's top corner at the face
    const double L_p = sd.haunch_length;
    const double x_e = x.x_f, y_e = x.y_t;

    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    const double P0x = x_e + s * L_p, P0y = y_e - L_p * tan_b;
    const double P1x = P0x - t_p * ex, P1y = P0y - t_p * ey;
    const double xs1[4] = {P0x, P1x, P1x + H_p * nx, P0x + H_p * nx};
    const double ys1[4] = {P0y, P1y, P1y + H_p * ny, P0y + H_p * ny};
    if (sd.inclined && ab_deg > 5.0) {
        Gfx_Select_Plot_Colour(2);
        Plot_Dimension(x_e, ys1[3] - 0.2 * h, xs1[3], ys1[3] - 0.2 * h, 0.1, -2);
        Gfx_Select_Plot_Colour(0);
    }
    quad(xs1, ys1);
    double xs2[4], ys2[4];
    for (int k = 0; k < 4; ++k) xs2[k] = xs1[k] - t_p * ex, ys2[k] = ys1[k] - t_p * ey;
    quad(xs2, ys2);
    line_kind(1);
    // the thickness of the second plate, across it 0.6 h down from its top corner at the joint
    const double dx = xs2[0] + 0.6 * h * nx, dy = ys2[0] + 0.6 * h * ny;
    Plot_Dimension(dx, dy, dx - t_p * ex, dy - t_p * ey, 0.1, -2);

    if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    const double t_f = sd.packing_present ? sd.packing_plate.t : 0.0;
    const double L = 2 * t_p + t_f;
    int slot, fill;
    ConnDraw_Pair(5, &slot, &fill);
    const double rows[2] = {sd.beam_splice_edge_top, sd.beam_splice_edge_top + sd.beam_splice_pitch};
    const int n = sd.beam_splice_pitch > 0.1 ? 2 : 1;
    for (int k = 0; k < n; ++k) {
        // the row on the outer face of the first plate
        const double bx = P0x + rows[k] * nx, by = P0y + rows[k] * ny;
        if (t_f > 0.1)
            Sketch_Rotated_Rectangle(bx - (t_p + t_f / 2) * ex, by - (t_p + t_f / 2) * ey, t_f, sd.packing_plate.l, -s * ab,
                                     2, 59, 1, 2);
        // the shank through both plates and the packing
        const double cx = bx - L / 2 * ex, cy = by - L / 2 * ey;
        Sketch_Rotated_Rectangle(cx, cy, L, sd.bolts.d, -s * ab, slot, fill, 1, 0);
    }
    Gfx_Select_Plot_Colour(0);

    const Profile_Record &b = sd.beam;
    const double a_fo = sd.beam_splice_extra[0], a_w = sd.beam_splice_extra[1], a_fu = sd.beam_splice_extra[2];
    // the two corners at a flange face of the joint: on the first plate and on the second
    const auto flange = [&](double a, double depth_out, double depth_in, double start, int orientation) {
        const double ox = P0x + depth_out * nx, oy = P0y + depth_out * ny;
        const double qx = P1x - t_p * ex + depth_out * nx, qy = P1y - t_p * ey + depth_out * ny;
        side_weld(s, ox, oy, a, start, kPi / 2);
        side_weld(s, qx, qy, a, start - kPi / 2, kPi / 2);
        const double ix = P0x + depth_in * nx, iy = P0y + depth_in * ny;
        const double jx = qx + (depth_in - depth_out) * nx, jy = qy + (depth_in - depth_out) * ny;
        side_weld(s, ix, iy, std::sqrt(2.0) * a, start, kPi / 2);
        side_weld(s, jx, jy, std::sqrt(2.0) * a, start - kPi / 2, kPi / 2);
        side_mark(s, ox, oy, a, orientation, h);
    };
    if (a_fo > 0.001 && a_fo <= b.t_o - 0.001) flange(a_fo, 0.0, b.t_o, -ab - kPi / 2, 1);
    if (a_fu > 0.001 && a_fu <= b.t_u - 0.001) flange(a_fu, b.h, b.h - b.t_u, kPi / 2 - ab, 2);
    if (a_w > 0.001 && a_w <= b.t_w - 0.001)
        side_mark(s, P0x + b.h / 2 * nx, P0y + b.h / 2 * ny, a_w, 3, h);
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}
