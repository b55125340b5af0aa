// The triangular ribs at the connection face: each rib a triangle in the corner between the face
// and a flange, its right-angled corner cut back to clear the flange weld, with the open marks of
// its welds at both ends.
#include <cmath>

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "plot_file.h"
#include "plot_stream.h"
#include "sketch_plot.h"
#include "num_constants.h"

namespace {

// The cut-out of a rib: the given one, else 1.5 sqrt 2 times the flange weld's throat when that
// weld fits its flange.
double cut_out(double c_R, double a, double t_flange) {
    if (c_R >= 0.1) return c_R;
    return a <= t_flange - 0.001 ? 2.121320343559643 * a : 0.0;
}

} // namespace

void ConnDraw_Ribs(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    if (sd.rib) {
        const ConnDraw_Side_Extent &e = f->extent->side[i];
        const double s = i == 0 ? 1.0 : -1.0, deg = kPi / 180;
        const double ab = sd.inclined ? sd.beam_angle * deg : 0.0, av = sd.haunched ? sd.haunch_angle * deg : ab;
        const bool vertical_corner = g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2;
        Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
        // the plate's length runs along the face, its width along the flange (the length when not given)
        const double h_R = sd.rib_plate.l, l_R = sd.rib_plate.b >= 0.1 ? sd.rib_plate.b : sd.rib_plate.l;
        const double w_l = sd.layer_type ? sd.layer_plate.t : 0.0;
        const bool end_plate = sd.connection_type == ANSCHLUSS_END_PLATE;
        double D = ConnGeo_Inclined_Profile_Depth(&sd);
        if (D <= 0) D = sd.beam.h / std::cos(ab);
        const double h_v = sd.haunched ? std::fabs(ConnGeo_Haunch_Height(sd.haunch_length, sd.inclined ? sd.beam_angle : 0.0,
                                                                         sd.haunch_angle, nullptr))
                                       : 0.0;
        int slot, fill;
        ConnDraw_Pair(3, &slot, &fill);
        for (int top = 1; top >= 0; --top) {
            if (top ? sd.rib_position == 2 : sd.rib_position == 1) continue;
            // the corner: the plate's face towards the beam where the end plate reaches past the
            // flange, else the column's face
            const double overhang = top ? sd.end_plate_overhang_top : sd.end_plate_overhang_bottom;
            const double x_k = e.x_f + s * (w_l / 2 + (end_plate && overhang > 0.001 ? sd.end_plate.t : 0.0));
            const double y_k = top ? e.y_t : e.y_t + D + h_v;
            const double c = top ? cut_out(sd.rib_recess, sd.weld_top.a, sd.beam.t_o)
                                 : cut_out(sd.rib_recess, sd.weld_bottom.a, sd.haunched ? sd.haunch_flange_thickness : sd.beam.t_u);
            // along the face away from the flange, and along the flange away from the face
            const double fy = top ? -1.0 : 1.0;
            const double alpha = top ? ab : av;
            const double gx = s * std::cos(alpha), gy = -std::sin(alpha);
            const double xs[4] = {x_k, x_k, x_k + l_R * gx, x_k + c * gx};
            const double ys[4] = {y_k + c * fy, y_k + h_R * fy, y_k + l_R * gy, y_k + c * gy};
            Sketch_Polygon(4, xs, ys, slot, fill, 0, 1);
            const double a_R = sd.rib_weld;
            if (a_R > 0.01 && a_R <= sd.rib_plate.t - 0.001) {
                int orientation = top ? (vertical_corner ? 3 : 1) : 2;
                if (s < 0) orientation = orientation == 0 ? 1 : orientation == 1 ? 0 : orientation == 2 ? 3 : 2;
                Sketch_Weld_Mark_Open(xs[1], ys[1], a_R, orientation, f->h, -1, 1, 0);
                Sketch_Weld_Mark_Open(xs[2], ys[2], a_R, orientation, f->h, -1, 1, 0);
            }
        }
        Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
        Gfx_Select_Plot_Colour(0);
    }
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}
