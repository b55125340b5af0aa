// The section-cut marks of the elevation: the cut "A" (on the left side of a two-sided drawing
// "B") 1 cm beyond the plate at the face, and for the joints whose plate lies under the beam the
// second cut "B" across the column near the lower edge.
#include <algorithm>
#include <cmath>

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "gfx_colours.h"
#include "plot_file.h"
#include "plot_marks.h"

void ConnDraw_Cut_Marks(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
    // the inclined frame corner cuts along its joint plate, which the drawing does not show yet
    if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3) return;
    const ConnDraw_Side_Extent &e = f->extent->side[i];
    const double s = i == 0 ? 1.0 : -1.0, h = f->h;
    const double deg = 3.14159265358979323846 / 180;
    const double tan_b = sd.inclined ? std::tan(sd.beam_angle * deg) : 0.0;
    const bool end_plate = sd.connection_type == ANSCHLUSS_END_PLATE;
    const double t_a = end_plate ? sd.end_plate.t : (sd.layer_type ? sd.layer_plate.t / 2 : 0.0);
    double o_t = 0, o_b = 0;
    if (end_plate) o_t = sd.end_plate_overhang_top, o_b = sd.end_plate_overhang_bottom;
    if (sd.connection_type == ANSCHLUSS_CLEATS) o_b = sd.cleat_section.h;
    double D = ConnGeo_Inclined_Profile_Depth(&sd);
    if (D <= 0) D = sd.beam.h / std::cos(std::atan(tan_b));
    const double h_v = sd.haunched ? std::fabs(ConnGeo_Haunch_Height(sd.haunch_length, sd.inclined ? sd.beam_angle : 0.0,
                                                                     sd.haunch_angle, nullptr))
                                   : 0.0;
    const double y_t = e.y_t, y_b = y_t + D + h_v * (sd.haunch_both_flanges ? 2 : 1);
    const bool under_beam = (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2;
    const double r_h = sd.rib ? std::max(sd.rib_plate.l, sd.rib_plate.b) : 0.0;

    Gfx_Select_Plot_Colour(16);
    if (f->plot_file) Plot_Set_Layer(4), Plot_Set_Pen(3), Plot_Set_Linetype(2), Plot_Set_Font(4);
    const char *letter = i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH ? "B" : "A";
    const double x = e.x_f + s * (t_a + h);
    double top = y_t - o_t - 0.2 * h, bottom = y_b + o_b + 0.2 * h + t_a * tan_b;
    if (under_beam) {
        top = y_t - 0.2 * h;
        bottom = y_b + r_h + 0.2 * h + t_a * tan_b + (sd.connection_type == ANSCHLUSS_CLEATS ? o_b : 0.0);
    }
    Plot_Axis_Arrow(x, bottom, x, top, -0.2 * s, letter, letter);
    if (under_beam) {
        const double L_1 = sd.haunched ? sd.haunch_length : 0.0;
        const double L_2 = sd.haunched && sd.haunch_both_flanges ? sd.haunch_length : 0.0;
        const double q1x = e.x_f + s * (std::sqrt(2.0) * sd.weld_bottom.a + 0.2 * h + r_h + L_1);
        const double q2x = e.x_f - s * (f->extent->h_c + 0.2 * h + r_h + L_2);
        const double H = f->extent->H;
        Plot_Axis_Arrow(q1x, H - std::fabs(q1x - q2x) * tan_b, q2x, H, 0.2 * s, "B", "B");
    }
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2), Plot_Set_Linetype(0), Plot_Set_Font(2);
}
