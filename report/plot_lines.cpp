// Straight-edged primitives of the plot-record stream: every point grows the extent in model
// coordinates, is rotated by the block's angle and written scaled to cm; while a plot file is
// set the matching entity goes there too (rotated, unscaled, y flipped in y-down blocks).
#include "plot_lines.h"

#include "io_text.h"
#include "plane_transform.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_stream.h"
#include "num_constants.h"

#include <cmath>
#include <utility>
#include <vector>

// Reduces outlines to single Plot_Line calls and areas to polygon records or, in unturned blocks,
// \" 24\" records. Holes depend on order: the outer shape is written with the current fill, then
// the fill record is set to 0 and the hole shapes follow. The plot file instead gets one area
// entry with its hole count, followed by the outer ring and the holes. After a shape with holes
// the stream stays at fill 0, so the caller has to set the pattern again before the next filled
// shape.
static void plot_grow(double x, double y) {
    Plot_State_Record &s = Plot_State;
    // Separate tests and no else: after a reset the limits are 1e100 and -1e100, so the first
    // point has to move both the minimum and the maximum.
    if (x < s.ext_x_min) s.ext_x_min = x;
    if (x > s.ext_x_max) s.ext_x_max = x;
    if (y < s.ext_y_min) s.ext_y_min = y;
    if (y > s.ext_y_max) s.ext_y_max = y;
}

static void plot_rotate(double *x, double *y) { Plane_Transform_Points(x, y, 1, 0, 0, Plot_State.rotation, 1); }

void Plot_Line(double x1, double y1, double x2, double y2) {
    plot_grow(x1, y1);
    plot_grow(x2, y2);
    // The rotation overwrites the parameters in place, so the extent has to be grown before it.
    plot_rotate(&x1, &y1);
    plot_rotate(&x2, &y2);
    const Plot_State_Record &s = Plot_State;
    Io_Printf_If_Open(s.stream, " 1  %lf %lf %lf %lf\n", x1 * s.x_scale, y1 * s.y_scale, x2 * s.x_scale,
                      y2 * s.y_scale);
    Plot_File_Line(x1, y1, x2, y2);
}

// The offset is a model position and uses both scales, while the line's own points use the x scale
// in both directions. With x scale 1, y scale 2, y1 = 3 and oy = 5 the paper y is 3 * 1 + 5 * 2 =
// 13, not 16.
void Plot_Line_Offset(double x1, double y1, double x2, double y2, double ox, double oy) {
    plot_grow(x1 + ox, y1 + oy);
    plot_grow(x2 + ox, y2 + oy);
    plot_rotate(&x1, &y1);
    plot_rotate(&x2, &y2);
    plot_rotate(&ox, &oy);
    const Plot_State_Record &s = Plot_State;
    // the relative part keeps its proportions on paper: it is scaled with the x scale both ways
    Io_Printf_If_Open(s.stream, " 1  %lf %lf %lf %lf\n", (x1 + ox) * s.x_scale, y1 * s.x_scale + oy * s.y_scale,
                      (x2 + ox) * s.x_scale, y2 * s.x_scale + oy * s.y_scale);
}

void Plot_Polyline(int n, const double *xs, const double *ys) {
    int m = n < 0 ? -n : n;
    if (m < 2) return;
    for (int i = 0; i + 1 < m; ++i) Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    // The closing edge of the closed form: n = 4 gives three edges and this one, n = -4 gives the
    // three edges alone.
    if (n > 0) Plot_Line(xs[0], ys[0], xs[m - 1], ys[m - 1]);
}

// Polygon record of rotated points; the line ends with or without a blank.
static void plot_polygon_record(int n, const double *rx, const double *ry, bool blank) {
    FILE *f = Plot_State.stream;
    if (!f) return;
    Io_Printf_If_Open(f, " 18 %d", n);
    for (int i = 0; i < n; ++i) Io_Printf_If_Open(f, " %lf %lf", rx[i] * Plot_State.x_scale, ry[i] * Plot_State.y_scale);
    Io_Printf_If_Open(f, blank ? " \n" : "\n");
}

// Extent over the points, then rotated copies of them.
static void plot_rotated_copy(int n, const double *xs, const double *ys, std::vector<double> &rx,
                               std::vector<double> &ry, bool grow) {
    // Working on copies keeps the caller's arrays unchanged, as the transformation runs in place.
    rx.assign(xs, xs + n);
    ry.assign(ys, ys + n);
    if (grow)
        for (int i = 0; i < n; ++i) plot_grow(xs[i], ys[i]);
    Plane_Transform_Points(rx.data(), ry.data(), n, 0, 0, Plot_State.rotation, 1);
}

void Plot_Write_Polygon(int n, const double *xs, const double *ys) {
    // Besides skipping empty polygons, this keeps a negative count from forming an invalid range
    // in the vector copy.
    if (n < 1) return;
    std::vector<double> rx, ry;
    plot_rotated_copy(n, xs, ys, rx, ry, true);
    plot_polygon_record(n, rx.data(), ry.data(), true);
    Plot_File_Polygon_Area(n, rx.data(), ry.data());
}

void Plot_Write_Triangle(const double *xs, const double *ys) { Plot_Write_Polygon(3, xs, ys); }
void Plot_Write_Quad(const double *xs, const double *ys) { Plot_Write_Polygon(4, xs, ys); }

void Plot_Fill_Polygon(int n, const double *xs, const double *ys) {
    // The fill switch is tested here and not in Plot_Write_Polygon, which writes its record
    // whatever the switch says.
    if (Plot_State.fill_switch) Plot_Write_Polygon(n, xs, ys);
}

// Going through Plot_Line edge by edge keeps the outline right in a turned block, since the four
// corners are rotated as the edges are drawn.
void Plot_Rectangle_Outline(double x1, double y1, double x2, double y2) {
    Plot_Line(x1, y1, x1, y2);
    Plot_Line(x1, y2, x2, y2);
    Plot_Line(x2, y2, x2, y1);
    Plot_Line(x2, y1, x1, y1);
}

// Steps shared by the filled rectangle and the frame: extent, rotation, corner order by the
// block's sense, the " 24" record. The ordered, rotated corners come back.
static void plot_rectangle_record(double &x1, double &y1, double &x2, double &y2) {
    const Plot_State_Record &s = Plot_State;
    plot_grow(x1, y1);
    plot_grow(x2, y2);
    plot_rotate(&x1, &y1);
    plot_rotate(&x2, &y2);
    // Puts (x1, y1) at the block's starting corner: with x_sense 1 the x values must rise, with 3
    // they must fall, and flip_mode 0 and 2 do the same for y. Corners x = 5, 2 in a rising block
    // become 2, 5. The parameters are references, so the callers build their plot-file rings from
    // the ordered values.
    if ((x1 > x2 && s.x_sense == 1) || (x1 < x2 && s.x_sense == 3)) std::swap(x1, x2);
    if ((y1 > y2 && s.flip_mode == 0) || (y1 < y2 && s.flip_mode == 2)) std::swap(y1, y2);
    Io_Printf_If_Open(s.stream, " 24  %lf %lf %lf %lf\n", x1 * s.x_scale, y2 * s.y_scale, x2 * s.x_scale,
                      y1 * s.y_scale);
}

// In a turned block the " 24" record (two corners, edges along the paper's axes) cannot show the
// turned rectangle: there the four corners (x1, y1), (x1, y2), (x2, y2), (x2, y1) are rotated
// and written as a filled polygon, and the plot-file ring takes the same four points.
static void plot_turned_rectangle(double x1, double y1, double x2, double y2, double *xs, double *ys) {
    // Two opposite corners are enough for the extent, because it is kept in model coordinates,
    // where the rectangle is not turned.
    plot_grow(x1, y1);
    plot_grow(x2, y2);
    xs[0] = x1, ys[0] = y1;
    xs[1] = x1, ys[1] = y2;
    xs[2] = x2, ys[2] = y2;
    xs[3] = x2, ys[3] = y1;
    Plane_Transform_Points(xs, ys, 4, 0, 0, Plot_State.rotation, 1);
    plot_polygon_record(4, xs, ys, true);
}

void Plot_Rectangle_Filled(double x1, double y1, double x2, double y2) {
    // An exact comparison, so even a tiny angle takes the polygon route.
    if (Plot_State.rotation != 0) {
        double xs[4], ys[4];
        plot_turned_rectangle(x1, y1, x2, y2, xs, ys);
        // A negative filling suppresses the area entry in the plot file; the stream record has
        // been written by then.
        if (Plot_State.plot_file && Plot_State.filling >= 0) {
            Io_Printf_If_Open(Plot_State.plot_file, "-area / 0 %d\n", Plot_State.filling);
            Plot_File_Ring(4, xs, ys, 2);
        }
        return;
    }
    plot_rectangle_record(x1, y1, x2, y2);
    if (Plot_State.plot_file && Plot_State.filling >= 0) {
        const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
        Io_Printf_If_Open(Plot_State.plot_file, "-area / 0 %d\n", Plot_State.filling);
        Plot_File_Ring(4, xs, ys, 2);
    }
}

void Plot_Rectangle_Centred_Outline(double x, double y, double width, double height) {
    Plot_Rectangle_Outline(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Plot_Rectangle_Centred_Filled(double x, double y, double width, double height) {
    Plot_Rectangle_Filled(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Plot_Frame_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4) {
    const Plot_State_Record &s = Plot_State;
    if (s.rotation != 0) {
        double xs[4], ys[4], hx[4] = {}, hy[4] = {};
        plot_turned_rectangle(x1, y1, x2, y2, xs, ys);
        // Must stand between the outer polygon and the hole, so that the outer one keeps its
        // pattern and the hole is drawn with pattern 0.
        Plot_Set_Fill(0);
        if (x3 > x4) std::swap(x3, x4);
        if (y3 > y4) std::swap(y3, y4);
        // strictly inside, judged before the turn (the turn keeps it)
        bool inside = x3 > std::fmin(x1, x2) && x4 < std::fmax(x1, x2) && y3 > std::fmin(y1, y2) &&
                      y4 < std::fmax(y1, y2);
        // A hole that touches the edge does not count as inside: with an outer x range of 0 to 10
        // and a hole from 0 to 5, the test 0 > 0 fails and the plain outer rectangle remains.
        if (inside) {
            hx[0] = x3, hy[0] = y3;
            hx[1] = x3, hy[1] = y4;
            hx[2] = x4, hy[2] = y4;
            hx[3] = x4, hy[3] = y3;
            Plane_Transform_Points(hx, hy, 4, 0, 0, s.rotation, 1);
            plot_polygon_record(4, hx, hy, true);
        }
        if (s.plot_file && s.filling >= 0) {
            Io_Printf_If_Open(s.plot_file, "-area / %d %d\n", inside ? 1 : 0, s.filling);
            Plot_File_Ring(4, xs, ys, 0);
            if (inside) Plot_File_Ring(4, hx, hy, 0);
        }
        return;
    }
    plot_rectangle_record(x1, y1, x2, y2);
    Plot_Set_Fill(0);
    plot_rotate(&x3, &y3);
    plot_rotate(&x4, &y4);
    // The hole is sorted to rising values while the outer corners may fall, which is why the test
    // below takes the minimum and maximum of the outer pair.
    if (x3 > x4) std::swap(x3, x4);
    if (y3 > y4) std::swap(y3, y4);
    // strictly inside, whichever way the block's axes run
    bool inside = x3 > std::fmin(x1, x2) && x4 < std::fmax(x1, x2) && y3 > std::fmin(y1, y2) &&
                  y4 < std::fmax(y1, y2);
    if (inside)
        Io_Printf_If_Open(s.stream, " 24  %lf %lf %lf %lf\n", x3 * s.x_scale, y4 * s.y_scale, x4 * s.x_scale,
                          y3 * s.y_scale);
    if (s.plot_file && s.filling >= 0) {
        // The first number announces how many hole rings follow the outer ring, so the entry, the
        // outer ring and the hole must keep this order.
        Io_Printf_If_Open(s.plot_file, "-area / %d %d\n", inside ? 1 : 0, s.filling);
        const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
        Plot_File_Ring(4, xs, ys, 0);
        if (inside) {
            const double hx[4] = {x3, x3, x4, x4}, hy[4] = {y3, y4, y4, y3};
            Plot_File_Ring(4, hx, hy, 0);
        }
    }
}

void Plot_Polygon_With_Holes(int n, const double *xs, const double *ys, int n_holes, const int *hole_counts,
                             const double *hole_xs, const double *hole_ys, int n_circles, const double *cxs,
                             const double *cys, const double *radii) {
    if (n < 1) return;
    const Plot_State_Record &s = Plot_State;
    // Missing arrays count as no holes or no circles, so the loops below do not touch them.
    if (n_holes < 0 || !hole_counts) n_holes = 0;
    if (n_circles < 0 || !cxs || !cys || !radii) n_circles = 0;
    bool area = s.plot_file && s.filling >= 0;
    std::vector<double> rx, ry;
    plot_rotated_copy(n, xs, ys, rx, ry, true);
    plot_polygon_record(n, rx.data(), ry.data(), true);
    if (area) {
        Io_Printf_If_Open(s.plot_file, "-area / %d %d\n", n_holes + n_circles, s.filling);
        // The outer ring has to go out before the hole loop, which reuses rx and ry.
        Plot_File_Ring(n, rx.data(), ry.data(), 0);
    }
    Plot_Set_Fill(0);
    int at = 0;
    for (int h = 0; h < n_holes; ++h) {
        int m = hole_counts[h];
        if (m < 1) continue;
        // Holes do not grow the extent; the outer polygon has already set it.
        plot_rotated_copy(m, hole_xs + at, hole_ys + at, rx, ry, false);
        plot_polygon_record(m, rx.data(), ry.data(), true);
        if (area) Plot_File_Ring(m, rx.data(), ry.data(), 0);
        // Moves on to the next hole's points in the shared arrays. With counts 4 and 3 the second
        // hole starts at index 4.
        at += m;
    }
    // One 32nd of a full turn. The polygon is inscribed in the circle, so at radius 10 its edges
    // lie at most about 0.05 inside it.
    const double step = 0.19634954084936207;
    for (int c = 0; c < n_circles; ++c) {
        double cx = cxs[c], cy = cys[c], r = radii[c];
        // Turning the centre is enough, because a circle looks the same at any angle.
        plot_rotate(&cx, &cy);
        double px[32], py[32];
        for (int i = 0; i < 32; ++i) {
            px[i] = cx + r * std::cos(i * step);
            py[i] = cy + r * std::sin(i * step);
        }
        plot_polygon_record(32, px, py, true);
        // The plot file receives centre and radius instead of the 32 corner points used in the
        // stream.
        if (area) Plot_File_Circle_Entries(cx, cy, r);
    }
}

void Plot_Bar(double x1, double y1, double x2, double y2, double width, int outline) {
    double a = Plane_Vector_Angle(x1, y1, x2, y2);
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y2, y2, y1};
    // Takes the segment into a system with its start at the origin and its direction along x,
    // where the width is a plain shift in y. A bar from (0, 0) to (0, 10) with width 2 comes back
    // with corners at x = -1 and 1 and y = 0 and 10. The block's own rotation is applied later,
    // when the quad or outline is written.
    Plane_Transform_Points(xs, ys, 4, x1, y1, a, 1);
    ys[0] -= width / 2;
    ys[1] -= width / 2;
    ys[2] += width / 2;
    ys[3] += width / 2;
    Plane_Transform_Points_Back(xs, ys, 4, x1, y1, a, 1);
    if (Plot_State.fill_switch) Plot_Write_Quad(xs, ys);
    // The outline does not depend on the fill switch, so an unfilled bar can still show its edges.
    if (outline) Plot_Polyline(4, xs, ys);
}

void Plot_Arrow_Line(double x1, double y1, double x2, double y2, double head_length, double head_width) {
    Plot_Begin_Group();
    double dx = x2 - x1, dy = y2 - y1;
    double theta = std::atan2(dy, dx), len = std::sqrt(dx * dx + dy * dy);
    // The tip is the local origin, with the head's ends and the shaft's end on the negative x
    // side.
    double xs[4] = {0, -head_length, -head_length, -len}, ys[4] = {0, -head_width / 2, head_width / 2, 0};
    // The extra half turn lays the negative x side towards (x2, y2), so the head sits at (x1, y1).
    // From (0, 0) to (10, 0) with head length 1 and width 0.5, its strokes end at (1, 0.25) and
    // (1, -0.25). A zero-length arrow still draws its head, as atan2(0, 0) gives 0.
    Plane_Transform_Points_Back(xs, ys, 4, x1, y1, theta + kPi, 1);
    Plot_Line(xs[0], ys[0], xs[3], ys[3]);
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
    Plot_Line(xs[0], ys[0], xs[2], ys[2]);
    Plot_End_Group();
}
