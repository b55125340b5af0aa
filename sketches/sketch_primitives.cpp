// Shape writers shared by the output-list sketches: polygons, strips and rectangles, turned
// rectangles, root fillets, weld leader marks, radius labels, circle, hexagon and slot marks and
// the weld triangle of the section sketch. Each one that writes anything is one group.
#include <cmath>

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "io_text.h"
#include "plot_arcs.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "sketch_internal.h"
#include "sketch_plot.h"
#include "num_constants.h"

namespace {

constexpr int kWeldFill = 64;

void line_style(int k) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", k); }

// The polygon family: fill (when the colour is set) and one coloured line per edge.
void fill_and_edges(int n, const double *xs, const double *ys, int fill_colour, int fill_pattern, int edge_colour,
                    int line_record) {
    Plot_Begin_Group();
    if (fill_colour >= 0) {
        Gfx_Select_Plot_Colour(fill_colour);
        Plot_Set_Fill(fill_pattern);
        Plot_Fill_Polygon(n, xs, ys);
    }
    if (edge_colour >= 0 && line_record >= 0 && n > 0)
        for (int i = 1; i <= n; ++i) {
            // The modulus closes the loop: for n = 4 the last pass, i = 4, gives j = 0 and draws
            // the edge from corner 3 back to corner 0.
            const int j = i % n;
            Gfx_Plot_Coloured_Line(xs[i - 1], ys[i - 1], xs[j], ys[j], edge_colour, line_record);
        }
    Plot_End_Group();
}

// Filled and outlined closed polygon as the circle and hexagon marks write it.
void mark_polygon(int n, const double *xs, const double *ys, int fill_colour, int fill_pattern, int line_record,
                  int line_colour) {
    Plot_Begin_Group();
    if (fill_colour >= 0) {
        Gfx_Select_Plot_Colour(fill_colour);
        Plot_Set_Fill(fill_pattern);
        Plot_Fill_Polygon(n, xs, ys);
        // Gives the outline a defined line record when line_record is negative: unlike
        // fill_and_edges, this function still draws the polyline then, in the colour last
        // selected.
        line_style(1);
    }
    if (line_colour >= 0) {
        if (line_record >= 0) {
            line_style(line_record);
            Gfx_Select_Plot_Colour(line_colour);
        }
        Plot_Polyline(n, xs, ys);
    }
    Plot_End_Group();
}

// Filled triangle (when the colour is set) and its closed outline in the line colour.
void mark_triangle(const double *xs, const double *ys, int fill_colour, int line_colour) {
    // Opens no group of its own; _Sketch_Leader_Mark calls it inside the mark's group. The line
    // colour is selected after the fill, or the outline would come out in the fill colour.
    if (fill_colour >= 0) {
        Gfx_Select_Plot_Colour(fill_colour);
        Plot_Set_Fill(kWeldFill);
        Plot_Fill_Polygon(3, xs, ys);
    }
    Gfx_Select_Plot_Colour(line_colour);
    Plot_Polyline(3, xs, ys);
}

// Regular n-gon of circumradius r with its first corner at (x, y + r).
void regular_corners(double x, double y, double r, int n, double *xs, double *ys) {
    // The angle counts from the +y axis towards +x: for n = 6, corner 1 lies at 60 degrees, (x +
    // 0.866 r, y + 0.5 r). Both arrays must hold n values; nothing checks that here.
    for (int k = 0; k < n; ++k) {
        const double th = 2 * kPi * k / n;
        xs[k] = x + r * std::sin(th);
        ys[k] = y + r * std::cos(th);
    }
}

}  // namespace

void Sketch_Dash_Solid(void) { Plot_Set_Dash_Style(0); }

// edge_colour comes before line_record here, while the rectangle and segment writers take them the
// other way round; both are ints, so a swapped pair compiles silently.
void Sketch_Polygon(int n, const double *xs, const double *ys, int fill_colour, int fill_pattern, int edge_colour,
                    int line_record) {
    fill_and_edges(n, xs, ys, fill_colour, fill_pattern, edge_colour, line_record);
}

void Sketch_Thick_Segment(double x1, double y1, double x2, double y2, double width, double height,
                          int fill_colour, int fill_pattern, int line_record, int edge_colour) {
    // width and height are the x and y parts of the offset between the two long sides, not a
    // thickness measured across the segment. From (0, 0) to (10, 0) with width 0 and height 2 the
    // corners are (0, -1), (10, -1), (10, 1), (0, 1); with height 0 the shape would collapse to a
    // line.
    const double hx = width / 2, hy = height / 2;
    const double xs[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx};
    const double ys[4] = {y1 - hy, y2 - hy, y2 + hy, y1 + hy};
    fill_and_edges(4, xs, ys, fill_colour, fill_pattern, edge_colour, line_record);
}

void Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill_colour, int fill_pattern, int line_record,
                      int edge_colour) {
    const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    fill_and_edges(4, xs, ys, fill_colour, fill_pattern, edge_colour, line_record);
}

void Sketch_Rotated_Rectangle(double cx, double cy, double width, double height, double angle, int fill_colour,
                              int fill_pattern, int line_record, int edge_colour) {
    Plot_Begin_Group();
    Gfx_Select_Plot_Colour(fill_colour);
    Plot_Set_Fill(fill_pattern);
    const double w = width / 2, h = height / 2;
    double xs[4] = {cx + w, cx + w, cx - w, cx - w}, ys[4] = {cy + h, cy - h, cy - h, cy + h};
    _Sketch_Rotate4(xs, ys, cx, cy, angle);
    if (fill_colour >= 0) {
        Gfx_Select_Plot_Colour(fill_colour);
        Plot_Set_Fill(fill_pattern);
        Plot_Fill_Polygon(4, xs, ys);
    }
    if (edge_colour >= 0 && line_record >= 0) {
        Gfx_Select_Plot_Colour(edge_colour);
        Plot_Polyline(4, xs, ys);
    }
    Plot_End_Group();
}

// The fillet is a triangle with one corner at (x, y) and two at distance r in the directions start
// and start + sweep, in radians. The sine is subtracted from y, so growing angles turn towards
// smaller y: start 0 with sweep pi / 2 gives (x, y), (x + r, y) and (x, y - r).
void Sketch_Fillet(double x, double y, double r, double start, double sweep, int fill_colour, int line_record,
                   int edge_colour) {
    if (r < 0.001) return;
    // cos(kPi / 2) evaluates to about 6e-17 rather than 0, so the direction values pass through
    // the snap before r scales them.
    const double c0 = Gfx_Snap_Unit_Value(std::cos(start)), s0 = Gfx_Snap_Unit_Value(std::sin(start));
    const double c1 = Gfx_Snap_Unit_Value(std::cos(start + sweep)), s1 = Gfx_Snap_Unit_Value(std::sin(start + sweep));
    const double xs[3] = {x, x + r * c0, x + r * c1}, ys[3] = {y, y - r * s0, y - r * s1};
    Plot_Begin_Group();
    Gfx_Select_Plot_Colour(fill_colour);
    Plot_Set_Fill(kWeldFill);
    Plot_Fill_Polygon(3, xs, ys);
    if (line_record >= 0) {
        Gfx_Plot_Coloured_Line(xs[0], ys[0], xs[1], ys[1], edge_colour, line_record);
        Gfx_Plot_Coloured_Line(xs[0], ys[0], xs[2], ys[2], edge_colour, line_record);
        Gfx_Plot_Coloured_Line(xs[1], ys[1], xs[2], ys[2], edge_colour, line_record);
    }
    Plot_End_Group();
}

void Sketch_Fillet_Quadrant(double x, double y, double r, int quadrant, int fill_colour, int line_record,
                            int edge_colour) {
    if (r < 0.001 || quadrant < 0 || quadrant > 3) return;
    // Quadrant 0 lies towards larger x and smaller y, 1 towards smaller x and smaller y, 2 towards
    // smaller x and larger y, 3 towards larger x and larger y.
    Sketch_Fillet(x, y, r, quadrant * kPi / 2, kPi / 2, fill_colour, line_record, edge_colour);
}

void _Sketch_Leader_Mark(int kind, double x, double y, double a, int orientation, double unit, int fill_colour,
                         int line_record, int line_colour) {
    // Orientations other than 0..3 are not passed by any caller; they write nothing.
    if (a < 0.001 || orientation < 0 || orientation > 3) return;
    const double u = unit / 10;
    // Kind 2 has triangles on both sides of the leader and sets the knee one u further from the
    // weld. Kind 3 shares the geometry of kind 1 and differs only in the label's letter.
    const int m = kind == 2 ? 2 : 1;
    const bool right = orientation == 0 || orientation == 3;
    const bool above = orientation == 2 || orientation == 3;
    // The label starts to need two digits at 9.5; just below that the horizontal part grows from 5
    // u to 6 u.
    const double L = a > 9.45 ? 6 * u : 5 * u;
    const double kx = right ? x + u : x - u;
    const double ky = above ? y + (m + 1) * u : y - m * u;
    // With x = y = 0, unit 10, a = 5, kind 1 and orientation 0, u is 1, the knee is (1, -1) and E
    // is (6, -1); the triangle gets the corners (6, -1), (4, -3) and (4, -1).
    const double ex = right ? kx + L : kx - L, ey = ky;

    Plot_Begin_Group();
    if (line_record >= 0) line_style(line_record);
    Sketch_Dash_Solid();
    Gfx_Plot_Coloured_Line(x, y, kx, ky, line_colour, line_record);
    if (line_record >= 0) Gfx_Plot_Coloured_Line(kx, ky, ex, ey, line_colour, line_record);
    Gfx_Select_Plot_Colour(0);
    // the label runs from the knee away from the weld, so that it never lies over the leader down
    // to the weld: its left end at the knee of a mark that points right, its right end at the
    // knee of one that points left; a one-sided mark stands it on the leader on the side away
    // from its triangle
    const int vertical = right || kind != 2 ? 3 : 1;
    Plot_Text_Printf(kx, ky, right ? 2 : 0, vertical, kind == 3 ? "r%.0lf" : "a%.0lf", a);
    if (line_record >= 0) {
        // the triangle lies on the knee side of E, on the side of smaller y
        const double d = right ? 2 * u : -2 * u;
        double xs[3] = {ex, ex - d, ex - d}, ys[3] = {ey, ey - 2 * u, ey};
        mark_triangle(xs, ys, fill_colour, line_colour);
        if (kind == 2) {
            // Only the third corner moves; ys[1] stays at ey - 2 u, so this triangle spans both
            // sides of the leader and covers the first one.
            ys[2] = ey + 2 * u;
            mark_triangle(xs, ys, fill_colour, line_colour);
        }
    }
    Plot_End_Group();
}

void Sketch_Weld_Mark(double x, double y, double a, int orientation, double unit, int fill_colour, int line_record,
                      int line_colour) {
    _Sketch_Leader_Mark(1, x, y, a, orientation, unit, fill_colour, line_record, line_colour);
}

void Sketch_Weld_Mark_Double(double x, double y, double a, int orientation, double unit, int fill_colour,
                             int line_record, int line_colour) {
    _Sketch_Leader_Mark(2, x, y, a, orientation, unit, fill_colour, line_record, line_colour);
}

void Sketch_Weld_Mark_Open(double x, double y, double a, int orientation, double unit, int fill_colour,
                           int line_record, int line_colour) {
    Sketch_Weld_Mark_Double(x, y, a, orientation, unit, fill_colour, line_record, line_colour);
}

// The unnamed arguments keep the parameter list equal to that of the weld marks; the label takes
// palette slot 0 whatever they hold.
void Sketch_Radius_Mark(double x, double y, double r, int orientation, double unit, int, int, int) {
    if (r < 0.001) return;
    const double u = unit / 10;
    Plot_Begin_Group();
    Sketch_Dash_Solid();
    Gfx_Select_Plot_Colour(0);
    if (orientation >= 0 && orientation <= 3) {
        const bool right = orientation == 0 || orientation == 3;
        const bool above = orientation == 2 || orientation == 3;
        Plot_Text_Printf(right ? x + u : x - u, above ? y + 2 * u : y - u, 2, right ? 3 : 1, "r%.0lf", r);
    }
    Plot_End_Group();
}

// The circle (16 corners) and hexagon marks; nothing for r < 0.1.
static void regular_mark(int n, int fill_colour, int fill_pattern, int line_record, double x, double y, double r,
                         int line_colour) {
    if (r < 0.1) return;
    // Sized for the larger of the two callers, 16 corners; a greater n would write past both
    // arrays.
    double xs[16], ys[16];
    regular_corners(x, y, r, n, xs, ys);
    mark_polygon(n, xs, ys, fill_colour, fill_pattern, line_record, line_colour);
}

void _Sketch_Circle_Polygon(int fill_colour, int fill_pattern, int line_record, double x, double y, double r,
                            int line_colour) {
    regular_mark(16, fill_colour, fill_pattern, line_record, x, y, r, line_colour);
}

void _Sketch_Hexagon(int fill_colour, int fill_pattern, int line_record, double x, double y, double r,
                     int line_colour) {
    regular_mark(6, fill_colour, fill_pattern, line_record, x, y, r, line_colour);
}

void _Sketch_Weld_Triangle(int orientation, int fill_colour, int edge_colour, double x, double y, double r,
                           double t, double angle) {
    Plot_Begin_Group();
    double xs[3], ys[3];
    xs[0] = x;
    ys[0] = y;
    // (x, y) is a sharp tip; the right angle sits at distance r from it along x. Orientation 1
    // with r = t = 5 at the origin gives (0, 0), (5, 0), (5, 5) before the turn; 0 flips that in
    // x, 2 flips it in y, and other values flip both. The leader marks number their orientations
    // differently.
    xs[1] = (orientation == 1 || orientation == 2) ? x + r : x - r;
    ys[1] = y;
    xs[2] = xs[1];
    ys[2] = (orientation == 0 || orientation == 1) ? y + t : y - t;
    _Sketch_Rotate1_Full(&xs[1], &ys[1], x, y, angle);
    _Sketch_Rotate1_Full(&xs[2], &ys[2], x, y, angle);
    Gfx_Select_Plot_Colour(fill_colour);
    Plot_Set_Fill(kWeldFill);
    Plot_Fill_Polygon(3, xs, ys);
    Gfx_Plot_Coloured_Line(xs[0], ys[0], xs[1], ys[1], edge_colour, 1);
    Gfx_Plot_Coloured_Line(xs[0], ys[0], xs[2], ys[2], edge_colour, 1);
    Gfx_Plot_Coloured_Line(xs[1], ys[1], xs[2], ys[2], edge_colour, 1);
    Plot_End_Group();
}

void Sketch_Regular_Polygon(double x, double y, double r, int n, int fill_colour, int fill_pattern,
                            int line_record, int edge_colour) {
    if (r < 0.1 || n < 1) return;
    // Clamped before the corners are computed, so n = 100 gives a complete polygon of 64 corners
    // rather than the first part of a larger one.
    if (n > 64) n = 64;
    double xs[64], ys[64];
    regular_corners(x, y, r, n, xs, ys);
    fill_and_edges(n, xs, ys, fill_colour, fill_pattern, edge_colour, line_record);
}

void Sketch_Circle(double x, double y, double r, int fill_colour, int fill_pattern, int line_record,
                   int line_colour) {
    if (r > 0.1) _Sketch_Circle_Polygon(fill_colour, fill_pattern, line_record, x, y, r, line_colour);
}

void Sketch_Slotted_Hole(double x, double y, double R, double w, double angle_deg, int fill_colour,
                         int fill_pattern, int line_record, int line_colour) {
    // w is the distance between the centres of the two half circles. A slot with w clearly below R
    // writes nothing: R = 10 with w = 5 returns here.
    if (R < 0.1 || R - 0.01 > w) return;
    // Static storage is overwritten by each call, so two calls must not overlap in time.
    static double xs[18], ys[18];
    // k = 0..8 on the half circle about (w/2, 0), then the straight step and k = 8..16 about (-w/2, 0)
    for (int i = 0; i < 18; ++i) {
        // k = 8 is used twice, at i = 8 for (w/2, -R) and at i = 9 for (-w/2, -R), which makes one
        // straight side; the other runs from the last point, (-w/2, R), back to the first, (w/2,
        // R).
        const int k = i < 9 ? i : i - 1;
        const double th = k * kPi / 8, cx = i < 9 ? w / 2 : -w / 2;
        xs[i] = cx + R * std::sin(th);
        ys[i] = R * std::cos(th);
    }
    // The turn is about the origin, where the slot is still centred; after the shift to (x, y) it
    // would swing the whole slot away from its place.
    if (std::fabs(angle_deg) > 0.01) _Sketch_Rotate_N(0, 0, xs, ys, 18, angle_deg * kPi / 180);
    for (int i = 0; i < 18; ++i) {
        xs[i] += x;
        ys[i] += y;
    }
    mark_polygon(18, xs, ys, fill_colour, fill_pattern, line_record, line_colour);
}
