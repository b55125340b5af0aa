// The hatched band: the offset copy of the segment by side type, the hatch lines marched over
// the band's bounding box in the plot file, and the filled quadrilateral in the list.
#include "sym_band.h"

#include "io_text.h"
#include "plane_transform.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void Plot_Hatched_Band(double x1, double y1, double x2, double y2, double t, int side) {
    double a = Plane_Line_Angle(x1, y1, x2, y2), sa = std::sin(a), ca = std::cos(a), k = 1.41 * t;
    double ox = 0, oy = 0, hx = 0, hy = 0;
    switch (side) {
    case 0: ox = -t * sa, oy = -t * ca, hx = k * std::sin(a - kPi / 4), hy = -k * std::cos(a - kPi / 4); break;
    case 1: ox = t * sa, oy = t * ca, hx = k * std::sin(a - kPi / 4), hy = k * std::cos(a - kPi / 4); break;
    case 2: ox = t * sa, oy = -t * ca, hx = k * std::sin(a + kPi / 4), hy = k * std::cos(a + kPi / 4); break;
    case 3: ox = -t * sa, oy = t * ca, hx = k * std::sin(a - kPi / 4), hy = k * std::cos(a - kPi / 4); break;
    default: break;
    }
    double qx[4] = {x1, x2, x2 + ox, x1 + ox}, qy[4] = {y1, y2, y2 + oy, y1 + oy};
    Plot_State_Record &s = Plot_State;
    Plot_Begin_Group();
    Io_Printf_If_Open(s.stream, " 6 %lf\n", 0.0);
    Io_Printf_If_Open(s.stream, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Plot_Set_Fill(s.fill_switch ? 45 : 0);
    if (s.plot_file) {
        Plot_Set_Linetype(0);
        Plot_Set_Pen(0);
        double fx[4], fy[4];
        for (int i = 0; i < 4; ++i) {
            fx[i] = qx[i];
            fy[i] = qy[i];
        }
        Plane_Transform_Points(fx, fy, 4, 0, 0, s.rotation, 1);
        for (double &y : fy) y = Plot_File_Y(y);
        double lx = *std::min_element(fx, fx + 4), hx_box = *std::max_element(fx, fx + 4);
        double ly = *std::min_element(fy, fy + 4), hy_box = *std::max_element(fy, fy + 4);
        double stepx = std::fabs(oy), stepy = std::fabs(ox);
        if (stepx > 1e-12 || stepy > 1e-12) {
            // the march ends at the box's upper bounds; a bound on the count keeps tiny steps finite
            double px = lx, py = ly;
            for (int guard = 0; px <= hx_box && py <= hy_box && guard < 100000; ++guard) {
                double ex = px + hx, ey = py + hy;
                if (ex < hx_box && ey < hy_box) {
                    std::fprintf(s.plot_file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", s.entity_id, s.point_id,
                                 px, py, s.point_id + 1, s.pen, s.line_type);
                    std::fprintf(s.plot_file, "-point @%d %lf %lf\n", s.point_id + 1, ex, ey);
                    s.entity_id += 1;
                    s.point_id += 2;
                }
                px += stepx;
                py += stepy;
            }
        }
    }
    if (s.fill_switch) {
        FILE *file = s.plot_file;
        s.plot_file = nullptr;  // the filled area belongs to the list only
        Plot_Write_Quad(qx, qy);
        s.plot_file = file;
    }
    Plot_End_Group();
}
