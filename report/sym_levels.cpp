// Level marks, supports and ground hatching. The sizes are mirrored with the axes of the
// graphic so that the symbols keep their look on paper whichever way the model axes run.
#include "sym_levels.h"

#include "io_text.h"
#include "plane_transform.h"
#include "plot_arcs.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "num_constants.h"

#include <cmath>

namespace {

// Draws level marks, supports and ground hatching, each enclosed in a plot group. Paper sizes are
// multiplied by the size factor and divided by the x or y scale to get model units. The level
// symbols build their points around (x, y) through ax and ay, while the support and the hatching
// are laid out around the origin and then moved and turned by place. All of them read Plot_State
// while drawing, so stream, scales and axis senses must be set beforehand.
void line_width(double w) { Io_Printf_If_Open(Plot_State.stream, " 6 %lf\n", w); }
void text_height(double h) { Io_Printf_If_Open(Plot_State.stream, " 13 %lf\n", h); }
void fill_record(int pattern) { Plot_Set_Fill(pattern); }

// Mirrored sizes: negated when an axis of the graphic runs the other way.
double ax(double size) { return Plot_State.x_sense == 1 ? size : -size; }
double ay(double size) { return Plot_State.flip_mode == 0 ? size : -size; }

// Corner 0 is the tip on the marked level; corners 1 and 2 form the edge opposite.
struct Triangle {
    double xs[3], ys[3];
};

// With size 1, both scales 0.5 and no mirroring, the far corners lie at x + 0.32 and x - 0.32,
// both at y + 0.44.
Triangle level_triangle(double x, double y, double size) {
    const double sx = Plot_State.x_scale, sy = Plot_State.y_scale;
    Triangle t;
    t.xs[0] = x;
    t.ys[0] = y;
    t.xs[1] = x + 0.16 * ax(size) / sx;
    t.ys[1] = y + 0.22 * ay(size) / sy;
    t.xs[2] = x - 0.16 * ax(size) / sx;
    t.ys[2] = y + 0.22 * ay(size) / sy;
    return t;
}

// Places local points at (x, y), turned by the angle in degrees (clockwise on paper).
void place(double *xs, double *ys, int n, double x, double y, double angle_deg) {
    Plane_Transform_Points_Back(xs, ys, n, x, y, -angle_deg * kPi / 180.0, 1);
}
} // namespace

// The length is a paper size like the others and grows with the size factor. The upper text stands
// beyond the triangle, the side text next to it over the level line; null texts are written as
// empty ones.
void Plot_Level_Mark(double x, double y, double length, const char *upper, const char *side, int fill, double size) {
    const double sx = Plot_State.x_scale, sy = Plot_State.y_scale;
    Plot_Begin_Group();
    line_width(0.035 * size);
    fill_record(fill);
    Triangle t = level_triangle(x, y, size);
    Plot_Polyline(3, t.xs, t.ys);
    if (Plot_State.fill_switch) Plot_Write_Triangle(t.xs, t.ys);
    // Starts at 0.17, just outside the triangle's half width of 0.16.
    Plot_Line(x - 0.17 * ax(size) / sx, y, x + length * ax(size) / sx, y);
    text_height(0.24 * size);
    Plot_Set_Text_Angle(0);
    Plot_Text_Angle_Left(x - 0.14 * ax(size) / sx, y + 0.33 * ay(size) / sy, upper ? upper : "");
    text_height(0.2 * size);
    Io_Printf_If_Open(Plot_State.stream, " 8 %d\n", 0);
    line_width(0.02 * size);
    Io_Printf_If_Open(Plot_State.stream, " 16 %lf\n", 0.05 * size / sx);
    Plot_Text_Angle_Left(x + 0.25 * ax(size) / sx, y + 0.1 * ay(size) / sy, side ? side : "");
    Plot_End_Group();
}

void Plot_Level_Triangle(double x, double y, const char *text, int filled, double size) {
    const double sx = Plot_State.x_scale, sy = Plot_State.y_scale;
    Plot_Begin_Group();
    fill_record(filled ? 64 : 0);
    Triangle t = level_triangle(x, y, size);
    if (Plot_State.fill_switch) Plot_Write_Triangle(t.xs, t.ys);
    Plot_Polyline(3, t.xs, t.ys);
    text_height(0.24 * size);
    Plot_Set_Text_Angle(0);
    Plot_Text_Angle_Left(x - 0.14 * ax(size) / sx, y + 0.33 * ay(size) / sy, text ? text : "");
    Plot_End_Group();
}

void Plot_Level_Triangle_Barred(double x, double y, const char *text, double size) {
    const double sx = Plot_State.x_scale, sy = Plot_State.y_scale;
    Plot_Begin_Group();
    // The triangle opens and closes a group of its own inside this one, so the Begin and End calls
    // nest.
    Plot_Level_Triangle(x, y, text, 1, size);
    // Two bars on the other side of the level from the triangle, the farther one shorter: 0.32 and
    // 0.2 wide at size 1.
    Plot_Line(x - 0.16 * ax(size) / sx, y - 0.08 * ay(size) / sy, x + 0.16 * ax(size) / sx, y - 0.08 * ay(size) / sy);
    Plot_Line(x - 0.1 * ax(size) / sx, y - 0.16 * ay(size) / sy, x + 0.1 * ax(size) / sx, y - 0.16 * ay(size) / sy);
    Plot_End_Group();
}

void Plot_Support(double x, double y, double angle_deg, int fill, int hinge, int base_bar, double size) {
    const double sx = Plot_State.x_scale, sy = Plot_State.y_scale;
    double sgx = Plot_State.x_sense == 1 ? 1 : -1, sgy = Plot_State.flip_mode == 0 ? 1 : -1;
    double l = 0.08 * size * sgx / sx, t = -0.15 * size * sgy / sy, u = t - 0.04 * size / sy;
    // Points 0 to 2 are the triangle with its tip at the support point, 3 and 4 the ends of the
    // base bar. Sharing one array turns them together.
    double xs[5] = {0, l, -l, l, -l}, ys[5] = {0, t, t, u, u};
    place(xs, ys, 5, x, y, angle_deg);
    Plot_Begin_Group();
    fill_record(fill);
    if (Plot_State.fill_switch) Plot_Write_Triangle(xs, ys);
    line_width(0.015 * size);
    Plot_Polyline(3, xs, ys);
    if (base_bar) Plot_Line(xs[3], ys[3], xs[4], ys[4]);
    // Drawn after the triangle, so that the circle lies over its tip.
    if (hinge) {
        fill_record(0);
        Plot_Arc(x, y, 0.065 * size / sx, 0, 360);
        Plot_Filled_Circle(x, y, 0.065 * size / sx);
    }
    Plot_End_Group();
}

void Plot_Ground_Hatch(double x, double y, double angle_deg, double size) {
    const double w = 0.15 * size / Plot_State.x_scale, h = 0.1 * size / Plot_State.y_scale;
    // Points 1 and 4 end the ground line, 2 and 3 are the corners above them.
    double xs[5] = {0, w, w, -w, -w}, ys[5] = {0, 0, h, h, 0};
    place(xs, ys, 5, x, y, angle_deg);
    Plot_Begin_Group();
    line_width(0.015 * size);
    Plot_Line(xs[1], ys[1], xs[4], ys[4]);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    // The steps come from the turned points, so the strokes follow any angle. With w = 0.15 the
    // step is 0.05, and the first stroke runs from -0.10 on the ground line to -0.15 at height h,
    // which gives all six the same slant.
    double dx = (xs[1] - xs[4]) / 6, dy = (ys[1] - ys[4]) / 6;
    for (int i = 1; i <= 6; ++i)
        Plot_Line(xs[4] + i * dx, ys[4] + i * dy, xs[3] + (i - 1) * dx, ys[3] + (i - 1) * dy);
    Plot_End_Group();
}
