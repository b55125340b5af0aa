// The section-cut marks of the elevation: the cut "A" (on the left side of a two-sided drawing
// "B") 1 cm beyond the plate at the face, along the joint plate of the inclined frame corner, and
// for the joints whose plate lies under the beam the second cut "B" across the column near the
// lower edge.
#include <algorithm>
#include <cmath>

#include "anschluss_record.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_side.h"
#include "gfx_colours.h"
#include "plot_file.h"
#include "plot_marks.h"
#include "num_constants.h"

namespace {

// The inclined frame corner's cut parallel to its joint line, 0.6 cm beyond the beam-side face of
// the plate and as long as the plate: e runs down the joint line, n across it towards the beam.
void along_joint(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v, double o_b, const char *letter) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    const double s = v.s, h = f.h, x_f = v.e->x_f;
    const double phi = sd.end_plate_inclination * kPi / 180;
    const double c_j = std::cos(phi), d_j = std::sin(phi);
    // a joint plate between the halves (half of it on each side), else the side's own end plate
    const bool joint_plate = g.intermediate_plate.t > 0.1;
    const double t_j = joint_plate ? g.intermediate_plate.t / 2 : v.t_p;
    const double H_j = joint_plate ? g.intermediate_plate.l : sd.end_plate.l;
    const double ex = s * c_j, ey = d_j, nx = s * d_j, ny = -c_j, k = t_j + 0.6 * h;
    const double x0 = x_f + k * nx, y0 = v.y_b + k * ny;
    Plot_Axis_Arrow(x0 + o_b * ex, y0 + o_b * ey, x0 - (H_j - o_b) * ex, y0 - (H_j - o_b) * ey, -0.2 * s, letter,
                    letter);
}

} // namespace

void ConnDraw_Cut_Marks(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const ConnDraw_Side_Values v = ConnDraw_Side(f, i);
    const Anschluss_Side &sd = *v.side;
    const double s = v.s, h = f->h, x_f = v.e->x_f, y_t = v.y_t, y_b = v.y_b, tan_b = v.tan_b;
    const bool end_plate = sd.connection_type == ANSCHLUSS_END_PLATE;
    const bool cleats = sd.connection_type == ANSCHLUSS_CLEATS;
    const double t_a = end_plate ? sd.end_plate.t : (sd.layer_type ? sd.layer_plate.t / 2 : 0.0);
    double o_t = 0, o_b = 0;
    if (end_plate) o_t = sd.end_plate_overhang_top, o_b = sd.end_plate_overhang_bottom;
    if (cleats) o_b = sd.cleat_section.h;
    const bool under_beam = (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2;
    const double r_h = sd.rib ? std::max(sd.rib_plate.l, sd.rib_plate.b) : 0.0;
    const bool haunch_both = sd.haunched && sd.haunch_both_flanges;

    Gfx_Select_Plot_Colour(16);
    if (f->plot_file) Plot_Set_Layer(4), Plot_Set_Pen(3), Plot_Set_Linetype(2), Plot_Set_Font(4);
    const char *letter = i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH ? "B" : "A";
    if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3) {
        along_joint(*f, v, o_b, letter);
    } else {
        const double x = x_f + s * (t_a + h);
        double top = y_t - o_t - 0.2 * h, bottom = y_b + o_b + 0.2 * h + t_a * tan_b;
        if (under_beam) {
            // below the haunch of the lower edge too when the beam is haunched on both edges
            top = y_t - 0.2 * h;
            bottom = y_b + r_h + 0.2 * h + t_a * tan_b + (haunch_both ? v.tan_v * sd.haunch_length : 0.0) +
                     (cleats ? o_b : 0.0);
        }
        // the size's sign turns with the side, so that both sides' arrows point towards the column
        Plot_Axis_Arrow(x, bottom, x, top, -0.2 * s, letter, letter);
    }
    if (under_beam) {
        const double L_1 = sd.haunched ? sd.haunch_length : 0.0;
        const double L_2 = haunch_both ? sd.haunch_length : 0.0;
        const double q1x = x_f + s * (std::sqrt(2.0) * sd.weld_bottom.a + 0.2 * h + r_h + L_1);
        const double q2x = x_f - s * (f->extent->h_c + 0.2 * h + r_h + L_2);
        const double H = f->extent->H;
        Plot_Axis_Arrow(q1x, H - std::fabs(q1x - q2x) * tan_b, q2x, H, 0.2 * s, "B", "B");
    }
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2), Plot_Set_Linetype(0), Plot_Set_Font(2);
}
