// The column's transverse web stiffeners in the elevation: each seen edge-on across the clear web
// at its level below the beam's top edge, its thickness dimensioned, with the fillet welds at the
// flange on the connection side (at both flanges when it spans the clear web) and their open
// marks; the levels between two beams' flanges, the side's series of intermediate stiffeners (under
// a sloped column head strips along the slope, their spacing dimensioned) and the diagonal
// stiffener of the web panel with its angle.
#include <algorithm>
#include <cmath>

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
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

// Fillet quadrants by side: the right side's corners, mirrored on the left.
const int kQuadrants[2][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}};

struct Stiffeners {
    const ConnDraw_Frame *f;
    int i;
    double s, X0;
    double a, leg;   // throat and leg of the fillet welds
    bool both_ends;  // the stiffener spans the clear web and is welded at both flanges
    bool plates;     // this side draws the plates (one column for both sides)
};

// One stiffener of thickness t and length L at the level y, its thickness dimensioned, its welds
// with the mark of the orientation.
void stiffener(const Stiffeners &c, double y, double t, double L, int orientation) {
    const ConnDraw_Frame &f = *c.f;
    const double X1 = c.X0 - c.s * L;
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    if (c.plates) {
        int slot, fill;
        ConnDraw_Pair(3, &slot, &fill);
        Sketch_Rectangle(c.X0, y - t / 2, X1, y + t / 2, slot, fill, 1, 0);
        Gfx_Select_Plot_Colour(0);
        const double xd = c.X0 - 0.7 * c.s * L;
        Plot_Dimension(xd, y + t / 2, xd, y - t / 2, 0.1, -2);
    }
    if (c.a > 0.0707 && c.a <= t - 0.001) {
        if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
        Sketch_Fillet_Quadrant(c.X0, y + t / 2, c.leg, kQuadrants[c.i][2], 2, 1, 0);
        Sketch_Fillet_Quadrant(c.X0, y - t / 2, c.leg, kQuadrants[c.i][1], 2, 1, 0);
        if (c.both_ends) {
            Sketch_Fillet_Quadrant(X1, y + t / 2, c.leg, kQuadrants[c.i][3], 2, 1, 0);
            Sketch_Fillet_Quadrant(X1, y - t / 2, c.leg, kQuadrants[c.i][0], 2, 1, 0);
        }
        Sketch_Weld_Mark_Open(c.X0 - c.s * c.leg / 2, y + t / 2, c.a, orientation, f.h, -1, 1, 0);
    }
}

// A weld triangle given as the right side draws it (start and sweep anticlockwise on the paper);
// the left side mirrors it about the vertical.
void side_fillet(const Stiffeners &c, double x, double y, double r, double start, double sweep) {
    if (c.s < 0) start = kPi - start - sweep;
    Sketch_Fillet(x, y, r, start, sweep, 2, 1, 0);
}

// One stiffener of a series under an inclined beam: a strip of thickness t whose centre line runs
// from the level y at the connection-side flange over the length L at the side's slope alpha
// (radians; positive when the beam rises away from the column, so that the strip falls towards
// the far flange), its ends cut along the flanges' faces. Its fillets fill the four corners with
// the flanges, each a triangle of legs a / cos(half the corner's angle) turned by the slope; the
// mark stands half a leg along the strip from the lower fillet at the connection-side flange.
void sloped_stiffener(const Stiffeners &c, double y, double t, double L, double alpha, int orientation) {
    const ConnDraw_Frame &f = *c.f;
    const double X1 = c.X0 - c.s * L, y1 = y + L * std::tan(alpha);
    const double half = t / std::cos(alpha) / 2;  // half the strip's depth along the flanges
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    if (c.plates) {
        int slot, fill;
        ConnDraw_Pair(3, &slot, &fill);
        Sketch_Thick_Segment(c.X0, y, X1, y1, 0.0, 2 * half, slot, fill, 1, 0);
        Gfx_Select_Plot_Colour(0);
    }
    if (!(c.a > 0.0707 && c.a <= t - 0.001)) return;
    if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    // the corners of the right side: on the paper the strip leaves the near flange at 180 degrees
    // + alpha and the far flange at alpha
    const double wide = kPi / 2 + alpha, narrow = kPi / 2 - alpha;
    const double r_wide = c.a / std::cos(wide / 2), r_narrow = c.a / std::cos(narrow / 2);
    side_fillet(c, c.X0, y - half, r_wide, kPi / 2, wide);
    side_fillet(c, c.X0, y + half, r_narrow, kPi + alpha, narrow);
    if (c.both_ends) {
        side_fillet(c, X1, y1 - half, r_narrow, alpha, narrow);
        side_fillet(c, X1, y1 + half, r_wide, 3 * kPi / 2, wide);
    }
    Sketch_Weld_Mark_Open(c.X0 - c.s * r_narrow / 2 * std::cos(alpha), y + half + r_narrow / 2 * std::sin(alpha), c.a,
                          orientation, f.h, -1, 1, 0);
}

// The diagonal stiffener across the web panel between the levels y_1 (upper) and y_2 (lower):
// from the lower corner at the connection-side flange to the upper corner at the far flange.
void diagonal(const Stiffeners &c, const Anschluss_Column &col, double web, double y_1, double y_2) {
    const ConnDraw_Frame &f = *c.f;
    const double t = col.diagonal_plate.t;
    if (t <= 0.1 || web <= 0.1 || y_2 - y_1 <= 0.1) return;
    const double X2 = c.X0 - c.s * web;
    const double theta = std::atan2(y_2 - y_1, web), half = t / 2 / std::cos(theta);
    const double xs[4] = {c.X0, c.X0, X2, X2}, ys[4] = {y_2 - half, y_2 + half, y_1 + half, y_1 - half};
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    int slot, fill;
    ConnDraw_Pair(3, &slot, &fill);
    Sketch_Polygon(4, xs, ys, slot, fill, 0, 1);
    Gfx_Select_Plot_Colour(0);
    // across the plate at its middle
    const double mx = (c.X0 + X2) / 2, my = (y_1 + y_2) / 2;
    const double nx = c.s * std::sin(theta) * t / 2, ny = std::cos(theta) * t / 2;
    Plot_Dimension(mx - nx, my - ny, mx + nx, my + ny, 0.1, -2);
    // the fillets in the acute and obtuse corners at both flanges, turned by the angle
    const double a = col.diagonal_weld_flange;
    if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
    if (a > 0.1 && a <= t - 0.001) {
        const double acute = kPi / 2 - theta, obtuse = kPi / 2 + theta;
        const double r_a = a / std::cos(acute / 2), r_o = a / std::cos(obtuse / 2);
        // the right side's directions; the left side mirrors them about the vertical
        const auto fillet = [&](double x, double y, double r, double start, double sweep) {
            if (c.s < 0) start = kPi - start - sweep;
            Sketch_Fillet(x, y, r, start, sweep, 2, 1, 0);
        };
        fillet(c.X0, y_2 - half, r_a, kPi / 2, acute);
        fillet(c.X0, y_2 + half, r_o, kPi - theta, obtuse);
        fillet(X2, y_1 + half, r_a, 3 * kPi / 2, acute);
        fillet(X2, y_1 - half, r_o, -theta, obtuse);
        Sketch_Weld_Mark_Open(c.X0 - c.s * r_a / 2, y_2 - half - r_a / 2, a, c.i == 0 ? 1 : 0, f.h, -1, 1, 0);
    }
    // the angle at 0.4 of the plate from its lower end, on a leader of 0.5 cm
    const double px = c.X0 + 0.4 * (X2 - c.X0), py = y_2 + 0.4 * (y_1 - y_2);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    Plot_Line(px, py, px - c.s * 0.5 * f.h, py);
    Plot_Text_Printf(px - c.s * 0.25 * f.h, py, 4, 3, "%d°"_cp, Gfx_Round_Pixel(theta * 180 / kPi));
}

} // namespace

void ConnDraw_Column_Stiffeners(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Column &col = g.column;
    if (!col.stiffeners || f->extent->h_c <= 0) return;
    if ((g.kind == ANSCHLUSS_KIND_FRAME && (g.sub_kind == 2 || g.sub_kind == 3)) ||
        (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2))
        return;
    const ConnDraw_Side_Extent &e = f->extent->side[i];
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    const Profile_Record &c = col.section;
    const double s = i == 0 ? 1.0 : -1.0, h_c = f->extent->h_c;
    const double t_s = col.stiffener_plate.t;
    if (t_s <= 0.1) return;
    const double web = h_c - c.t_o - c.t_u;
    const double L_s = col.stiffener_plate.l >= 0.1 ? col.stiffener_plate.l : web;
    // a welded side whose tension plate is the stiffener draws that plate's thickness
    double t_d = t_s;
    if (sd.connection_type == ANSCHLUSS_WELDED) {
        int present = 0;
        Plate_Record tension;
        ConnGeo_Get_Tension_Plate(&g, i, 0, &present, nullptr, nullptr, nullptr, &tension);
        if (present && tension.t > 0.1) t_d = tension.t;
    }
    Stiffeners st{f, i, s, i == 0 ? e.x_f - c.t_u : e.x_f + c.t_o, col.stiffener_weld_flange,
                  std::sqrt(2.0) * col.stiffener_weld_flange, col.column_flag_a != 0,
                  // one column: in a drawing of both sides the plates are drawn once, each side its welds
                  !(i == 1 && f->extent->side[0].drawn)};
    // the first level below the beam's top edge; on the left of two beams less their offset
    double z_1 = col.column_derived;
    if (i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH) z_1 -= g.top_edge_offset;
    const double y_1 = e.y_t + z_1, y_last = y_1 + col.stiffener_distance;
    const int one_end = i == 0 ? 1 : 0;
    stiffener(st, y_1, t_d, L_s, one_end);
    if (col.stiffener_distance > 0.1) stiffener(st, y_last, t_d, L_s, one_end);
    // the levels of the other beam's flanges between them, once for both sides
    if (g.sides == ANSCHLUSS_SIDES_BOTH && st.plates)
        for (double z : {col.stiffener_distance_top, col.stiffener_distance_bottom})
            if (z > 0.1) stiffener(st, y_1 + z, t_s, L_s, one_end);
    // the side's series of intermediate stiffeners from the first level down
    if (sd.intermediate_stiffener && sd.intermediate_stiffener_distance > 0.1 && col.stiffener_distance > 0.1) {
        const double t = sd.intermediate_stiffener_thickness > 0.1 ? sd.intermediate_stiffener_thickness : t_s;
        const double L = sd.intermediate_stiffener_length > 0.1 ? sd.intermediate_stiffener_length : L_s;
        const double d = sd.intermediate_stiffener_distance;
        // The column head of kind 3 sub-kind 1 between two beams at different heights slopes, and
        // its series with it: the side's slope is the head's angle seen from the side (positive
        // when the beam rises away from the column).
        const double theta = g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 1 ? ConnGeo_Head_Angle(&g, 0) : 0.0;
        if (std::fabs(theta) < 1e-9) {
            // a bounded count, whatever the record holds
            int k = 0;
            for (double y = y_1 + d; y < y_last - t / 2 && k < 200; y += d, ++k) stiffener(st, y, t, L, i + 2);
        } else {
            const double alpha = s * theta, tan_a = std::tan(alpha);
            // The first level lies at the inner face of the higher beam's flange; the series runs
            // parallel to the head from there, so that both sides draw the same stiffeners. On the
            // lower side (whose strips rise towards the far flange) it starts lower by the slope
            // over the clear web.
            const double y_0 = y_1 + web * std::max(0.0, -tan_a);
            // each stiffener ends above the last level with its lower end
            const double drop = std::max(0.0, L * tan_a);
            int n = 0;
            for (double y = y_0 + d; y + drop < y_last - t / 2 && n < 200; y += d, ++n)
                sloped_stiffener(st, y, t, L, alpha, i + 2);
            // The spacing, dimensioned once for the column where the series crosses 0.6 of the
            // column's depth from the face: from the series' start on the line of its strips.
            if (st.plates && n > 0) {
                Gfx_Select_Plot_Colour(0);
                if (f->plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
                const double x_d = e.x_f - 0.6 * s * h_c;
                const double y_d = y_0 + (st.X0 - x_d) * s * tan_a;
                for (int k = 0; k < n; ++k)
                    Plot_Dimension(x_d, y_d + k * d, x_d, y_d + (k + 1) * d, 0.1,
                                   n == 1 ? 0 : k == 0 ? -2 : k == n - 1 ? 2 : 0);
            }
        }
    }
    if (col.diagonal_present && st.plates && col.stiffener_distance > 0.1) diagonal(st, col, web, y_1, y_last);
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}
