// The web plates that reinforce a web of the joint, seen face-on: on the column web in the middle
// of its panel zone, or on the web of the side's beam in the corner panel of the frame corners
// whose plate lies under the beam, each with its weld band, dimensions and weld mark, and the line
// naming the reinforcement below the drawing.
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
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"

namespace {

// The weld leg of the plate's fillet welds; 0 for no weld or a weld through the plate.
double weld_leg(double a, double t) { return a >= 0.001 && a <= t - 0.001 ? std::sqrt(2.0) * a : 0.0; }

void label(const ConnDraw_Frame &f, int count, double t) {
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 7);
    char text[96];
    std::snprintf(text, sizeof text, "Stegblechverstärkung (%sseitig), t = %.1lf mm"_cp, count == 1 ? "ein" : "beid", t);
    Plot_Text_Plain(0.0, f.extent->H + 1.8 * f.h, text);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
}

// The column's web plates in the middle of the clear web between the column flanges, centred on
// the panel between the column's stiffener levels (the beam's mid-depth before they are known).
void column_plates(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    int count = 0;
    double a = 0;
    Plate_Record p;
    ConnGeo_Side_Stiffener_Plate(&g, v.i, 0, &count, &a, &p, 0);
    if (count <= 0) return;
    const Profile_Record &c = g.column.section;
    const double t = p.t, b = p.b, l = p.l;
    double z = weld_leg(a, t);
    double r_1 = 0, r_2 = 0;
    Profile_Root_Sizes(&c, &r_1, &r_2, nullptr, nullptr);
    // the band never reaches past the free width the web roots leave beside the plate
    z = std::min(z, std::max(0.0, 0.5 * (v.h_c - c.t_o - c.t_u - r_1 - r_2 - b)));
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    const Anschluss_Column &col = g.column;
    const double x_c = v.e->x_f + v.s * (0.5 * c.t_o - 0.5 * c.t_u - 0.5 * v.h_c);
    double y_c = v.y_t + v.side->beam.h / 2;
    if (col.stiffener_distance > 0.1) {
        double z_1 = col.column_derived;
        if (v.i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH) z_1 -= g.top_edge_offset;
        y_c = v.y_t + z_1 + col.stiffener_distance / 2;
    }
    const double x1 = x_c - v.s * b / 2, x2 = x_c + v.s * b / 2, y1 = y_c - l / 2, y2 = y_c + l / 2;
    if (z > 0.01) {
        if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
        Sketch_Rectangle(x1 - v.s * z, y1 - z, x2 + v.s * z, y2 + z, 2, 64, 1, 0);
        if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    }
    Sketch_Rectangle(x1, y1, x2, y2, 2, 59, 1, 0);
    if (f.plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
    Gfx_Select_Plot_Colour(0);
    Plot_Dimension(x_c - 0.3 * b, y1, x_c - 0.3 * b, y2, 0.1, -2);
    Plot_Dimension(x_c - b / 2, y_c + 0.3 * l, x_c + b / 2, y_c + 0.3 * l, 0.1, -2);
    if (a > 0.1 && a <= t - 0.001)
        Sketch_Weld_Mark(x1, y_c - 0.1 * l, a, v.i == 0 && f.view == 0 ? 1 : 0, f.h, -1, 1, 0);
    label(f, count, t);
}

// The beam's web plates in the corner panel of a frame corner, turned with the beam: the plate's
// length runs along the beam axis from the column face, its width across it at half the clear web.
void beam_plates(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    int count = 0;
    double a = 0;
    Plate_Record p;
    ConnGeo_Side_Stiffener_Plate(&g, v.i, 0, &count, &a, &p, 1);
    if (count <= 0) return;
    const Profile_Record &b = sd.beam;
    const double t = p.t, l = p.l, w = p.b;
    const double z = weld_leg(a, t);
    double r_t = 0, r_b = 0;
    Profile_Root_Sizes(&b, &r_t, &r_b, nullptr, nullptr);
    // along the beam away from the face and across it towards the top flange (y downwards)
    const double ux = v.s * v.cos_b, uy = -v.sin_b, nx = -v.s * v.sin_b, ny = -v.cos_b;
    // from the corner of the column face and the bottom flange: past the flange and its root,
    // then half the clear web up; an end plate of the corner moves it along the beam
    const double x_e = v.e->x_f + v.s * (v.w / 2 + (sd.connection_type == ANSCHLUSS_END_PLATE ? v.t_p : 0.0));
    const double depth = b.h - b.t_o - b.t_u - r_t - r_b;
    const double up = b.t_u + r_b + depth / 2;
    const double cx = x_e + (l / 2) * ux + up * nx, cy = v.y_t + v.D + (l / 2) * uy + up * ny;
    auto corners = [&](double grow, double *xs, double *ys) {
        const double L2 = l / 2 + grow, B2 = w / 2 + grow;
        const double su[4] = {-1, 1, 1, -1}, sn[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) xs[k] = cx + su[k] * L2 * ux + sn[k] * B2 * nx, ys[k] = cy + su[k] * L2 * uy + sn[k] * B2 * ny;
    };
    double xs[4], ys[4];
    if (z > 0.1) {
        if (f.plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
        corners(z, xs, ys);
        Sketch_Polygon(4, xs, ys, 2, 64, 0, 1);
    }
    if (f.plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
    corners(0, xs, ys);
    Sketch_Polygon(4, xs, ys, 2, 59, 0, 1);
    if (f.plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
    Gfx_Select_Plot_Colour(0);
    if (!sd.inclined || std::fabs(sd.beam_angle) < 1e-9) {
        // the width 0.3 l from the plate's end, the length 0.3 b inside its far edge
        const double xw = xs[1] - v.s * 0.3 * l;
        Plot_Dimension(xw, ys[1], xw, ys[2], 0.1, -2);
        const double yl = ys[2] + 0.3 * w;
        Plot_Dimension(xs[3], yl, xs[2], yl, 0.1, v.s > 0 ? -2 : 2);
    }
    if (a > 0.1 && a <= t - 0.001)
        Sketch_Weld_Mark(xs[1] - 0.3 * l * ux, ys[1] - 0.3 * l * uy, a, v.i, f.h, -1, 1, 0);
    label(f, count, t);
}

} // namespace

void ConnDraw_Web_Plates(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const ConnDraw_Side_Values v = ConnDraw_Side(f, i);
    const bool corner = (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2;
    if (corner) beam_plates(*f, v);
    // one column: its plates and their line once, with the first drawn side
    else if (v.h_c > 0 && !(i == 1 && f->extent->side[0].drawn)) column_plates(*f, v);
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}
