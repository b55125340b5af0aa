// The column's transverse web stiffeners in the elevation: each seen edge-on across the clear web
// at its level below the beam's top edge, its thickness dimensioned, with the fillet welds at the
// flange on the connection side and their open marks.
#include <cmath>

#include "anschluss_record.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "gfx_colours.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "sketch_plot.h"

namespace {

// Fillet quadrants by side: the right side's corners, mirrored on the left.
const int kQuadrants[2][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}};

} // namespace

void ConnDraw_Column_Stiffeners(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const Anschluss_Column &col = g.column;
    if (!col.stiffeners || f->extent->h_c <= 0) return;
    if ((g.kind == ANSCHLUSS_KIND_FRAME && (g.sub_kind == 2 || g.sub_kind == 3)) ||
        (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2))
        return;
    const ConnDraw_Side_Extent &e = f->extent->side[i];
    const Profile_Record &c = col.section;
    const double s = i == 0 ? 1.0 : -1.0, h_c = f->extent->h_c;
    const double t_s = col.stiffener_plate.t;
    if (t_s <= 0.1) return;
    const double L_s = col.stiffener_plate.l >= 0.1 ? col.stiffener_plate.l : h_c - c.t_o - c.t_u;
    const double X0 = i == 0 ? e.x_f - c.t_u : e.x_f + c.t_o, X1 = X0 - s * L_s;
    // the first level below the beam's top edge; on the left of two beams less their offset
    double z_1 = col.column_derived;
    if (i == 1 && g.sides == ANSCHLUSS_SIDES_BOTH) z_1 -= g.top_edge_offset;
    double levels[2] = {e.y_t + z_1, e.y_t + z_1 + col.stiffener_distance};
    const int count = col.stiffener_distance > 0.1 ? 2 : 1;
    // one column: in a drawing of both sides the plates are drawn once, each side draws its welds
    const bool plates = !(i == 1 && f->extent->side[0].drawn);
    int slot, fill;
    ConnDraw_Pair(3, &slot, &fill);
    const double a = col.stiffener_weld_flange, leg = std::sqrt(2.0) * a;
    for (int k = 0; k < count; ++k) {
        const double y = levels[k];
        if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
        if (plates) {
            Sketch_Rectangle(X0, y - t_s / 2, X1, y + t_s / 2, slot, fill, 1, 0);
            Gfx_Select_Plot_Colour(0);
            const double xd = X0 - 0.7 * s * L_s;
            Plot_Dimension(xd, y + t_s / 2, xd, y - t_s / 2, 0.1, -2);
        }
        if (a > 0.0707 && a <= t_s - 0.001) {
            if (f->plot_file) Plot_Set_Layer(1), Plot_Set_Pen(1);
            Sketch_Fillet_Quadrant(X0, y + t_s / 2, leg, kQuadrants[i][2], 2, 1, 0);
            Sketch_Fillet_Quadrant(X0, y - t_s / 2, leg, kQuadrants[i][1], 2, 1, 0);
            Sketch_Weld_Mark_Open(X0 - s * leg / 2, y + t_s / 2, a, i == 0 ? 1 : 0, f->h, -1, 1, 0);
        }
    }
    Gfx_Select_Plot_Colour(0);
    if (f->plot_file) Plot_Set_Layer(0), Plot_Set_Pen(2);
}
