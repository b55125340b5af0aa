// The eight bolt marks. The side views draw the washer and the head as filled bands; the plot
// file gets its own filling per band.
#include "sym_bolt.h"

#include "io_text.h"
#include "plot_arcs.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"

namespace {
void width(double w) { Io_Printf_If_Open(Plot_State.stream, " 6 %lf\n", w); }

void quad(double xa, double ya, double xb, double yb, int fill, int file_filling) {
    Plot_Set_Fill(fill);
    if (Plot_State.plot_file) {
        Plot_Set_Filling(file_filling);
        Plot_Set_Linetype(0);
        Plot_Set_Pen(1);
    }
    double xs[4] = {xa, xb, xb, xa}, ys[4] = {ya, ya, yb, yb};
    if (Plot_State.fill_switch) Plot_Write_Quad(xs, ys);
}

// Head or nut from the side against the plate face x = X, to -x (dir -1) or +x (dir 1).
void side_view(int dir, double w, double x, double y) {
    bool flipped = Plot_State.flip_mode == 2;
    double face = x, outer = x + dir * 4.0;
    quad(face, y - w / 2 - 4, outer, y + w / 2 + 4, 1, 1);
    double head = outer + dir * w / 2;
    // the head in bands over its height: a quarter, a half and a quarter
    double y0 = y - w / 2, y1 = y - w / 4, y2 = y + w / 4, y3 = y + w / 2;
    if (dir < 0) {
        quad(outer, y0, head, y1, flipped ? 1 : 19, flipped ? 3 : 4);
        quad(outer, y1, head, y2, 11, 1);
        quad(outer, y2, head, y3, flipped ? 19 : 1, flipped ? 4 : 3);
    } else {
        quad(outer, y0, head, y1, flipped ? 20 : 19, flipped ? 3 : 4);
        quad(outer, y1, head, y2, 11, 1);
        quad(outer, y2, head, y3, flipped ? 19 : 1, flipped ? 4 : 3);
    }
    width(0.015);
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    if (dir < 0) Plot_Line(x - 4 - 1.5 * w, y, x - 4 + w, y);
    else Plot_Line(x + 4 - w, y, x + 4 + 1.5 * w, y);
}
} // namespace

void Plot_Bolt_Mark(int type, double w, double x, double y, double e) {
    Plot_Begin_Group();
    width(0.02);
    switch (type) {
    case 0:
    case 1: side_view(type == 0 ? -1 : 1, w, x, y); break;
    case 2:
    case 3: {
        double xs[6] = {x + 0.433 * w, x, x - 0.433 * w, x - 0.433 * w, x, x + 0.433 * w};
        double ys[6] = {y + w / 4, y + w / 2, y + w / 4, y - w / 4, y - w / 2, y - w / 4};
        Plot_Set_Fill(43);
        if (Plot_State.fill_switch) Plot_Write_Polygon(6, xs, ys);
        if (type == 3) {
            // the inner circle of the bearing face: a hexagon at 0.8 of the size in fill 1
            double ix[6], iy[6];
            for (int i = 0; i < 6; ++i) ix[i] = x + 0.8 * (xs[i] - x), iy[i] = y + 0.8 * (ys[i] - y);
            Plot_Set_Fill(1);
            if (Plot_State.fill_switch) Plot_Write_Polygon(6, ix, iy);
        }
        width(0.015);
        Plot_Set_Dash_Style(0);
        Plot_Line(x - 0.8 * w, y, x + 0.8 * w, y);
        Plot_Line(x, y - 0.8 * w, x, y + 0.8 * w);
        break;
    }
    case 4:
    case 5: {
        width(0.035);
        Plot_Set_Dash_Style(0);
        double xe = x + e + w / 2;
        Plot_Line(x - w / 2, y, xe, y);
        Plot_Line(x - w / 2 + w / 4, y - w / 4, x - w / 2 + w / 4, y + w / 4);
        Plot_Line(xe - w / 4, y - w / 4, xe - w / 4, y + w / 4);
        if (type == 4) {
            Plot_Line(xe - w / 4, y - w / 4, xe, y - w / 2);
            Plot_Line(xe, y - w / 2, xe + 0.12 * w, y - 0.38 * w);
            Plot_Line(xe - w / 4, y + w / 4, xe, y + w / 2);
            Plot_Line(xe, y + w / 2, xe + 0.12 * w, y + 0.38 * w);
        }
        break;
    }
    case 6:
    case 7: {
        width(0.035);
        Plot_Set_Dash_Style(0);
        Plot_Line(x, y - 0.6 * w, x, y + 0.6 * w);
        Plot_Line(x - 0.6 * w, y, x + 0.6 * w, y);
        Plot_Set_Fill(64);
        Plot_Filled_Circle(x, y, 0.2 * w);
        if (type == 6) {
            double m = Plot_State.flip_mode == 2 ? -1.0 : 1.0;
            Plot_Line(x, y, x + 0.426 * w, y + m * 0.426 * w);
            Plot_Line(x + 0.426 * w, y + m * 0.426 * w, x + 0.546 * w, y + m * 0.246 * w);
        }
        break;
    }
    default: break;
    }
    Plot_End_Group();
}
