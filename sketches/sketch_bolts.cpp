// Bolts of the output-list sketches: side view with shank, washers, chamfered head and nut and
// the protruding threaded end, along x or y or along any axis, and the plan view with washer,
// hexagon and dotted hole circle.
#include <cmath>
#include <initializer_list>

#include "gfx_colours.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "sketch_internal.h"
#include "sketch_plot.h"
#include "num_constants.h"

namespace {

// Draws one bolt from simple plotted shapes, either from the side or in plan. The side views build
// every head and nut with one block routine and every threaded end with another; both lay out
// their points in an upright frame, which a small transform then moves to the bolt's direction.
// The shank is painted first and the washers go over it, followed by head, threaded end and nut,
// all inside one plot group that must be closed on each way out. Colour, fill pattern and dash
// style are shared plot state, so each shape sets what it needs before drawing.
constexpr int kBlack = 0, kGrey = 2, kWasherBrown = 13;

// Only the sign of outline counts: zero or more gives black edges, while a negative value strokes
// the edges in the fill colour, so they merge with the filled shape.
int outline_colour(int fill_colour, int outline) { return outline >= 0 ? kBlack : fill_colour; }
// Washers differ from the rest of the bolt only when outlines are on; with a negative outline they
// take the fill colour too.
int washer_colour(int fill_colour, int outline) { return outline >= 0 ? kWasherBrown : fill_colour; }

// Points laid out in a vertical frame about (X, Y); the horizontal views turn each point a
// quarter: (X + dx, Y + dy) -> (X - dy, Y + dx). The turned form turns them about (X, Y) by t.
struct Frame {
    // X and Y are both the anchor of the shape and the centre of its turn. With neither flag set,
    // put leaves the points as they are; the callers set at most one of the two.
    double X, Y;
    bool quarter = false;
    bool turned = false;
    double t = 0;
    void put(double *xs, double *ys, int n) const {
        if (quarter)
            for (int i = 0; i < n; ++i) {
                // Both offsets are taken before either coordinate is overwritten, because the turn
                // swaps them. A point 10 above the anchor, (X, Y - 10), lands on (X + 10, Y), so a
                // block that grows towards smaller y grows towards larger x after the quarter
                // turn.
                const double dx = xs[i] - X, dy = ys[i] - Y;
                xs[i] = X - dy;
                ys[i] = Y + dx;
            }
        if (turned) _Sketch_Rotate_N(X, Y, xs, ys, n, t);
    }
};

// Head or nut: the chamfered block from Y towards smaller y over near + body + far chamfer, with
// the two visible corner edges of the hexagon.
void hex_block(const Frame &fr, int fill_colour, int fill_pattern, double body, double far_chamfer,
               double near_chamfer, double width, double q, int outline) {
    // Here w is half the width, and q is how far the chamfer pulls in each corner of an end. A
    // chamfer height of 0 puts the inner and outer points of that end on one level, which leaves
    // it flat; this is how a head gets a plain face against the plate.
    const double X = fr.X, Y = fr.Y, w = width / 2, n = near_chamfer, e = body, p = far_chamfer;
    Plot_Begin_Group();
    Gfx_Select_Plot_Colour(fill_colour);
    Plot_Set_Fill(fill_pattern);
    double xs[8] = {X - w, X - w, X - w + q, X + w - q, X + w, X + w, X + w - q, X - w + q};
    double ys[8] = {Y - n, Y - n - e, Y - n - e - p, Y - n - e - p, Y - n - e, Y - n, Y, Y};
    fr.put(xs, ys, 8);
    Plot_Fill_Polygon(8, xs, ys);
    Gfx_Select_Plot_Colour(outline_colour(fill_colour, outline));
    Plot_Polyline(8, xs, ys);
    // A hexagon seen across its corners shows its two inner edges at a quarter of the width either
    // side of the axis. With width 24 they stand at X - 6 and X + 6, and with q = 2 each forks at
    // a chamfered end to 2 either side of itself. The forks are skipped at an end without a
    // chamfer.
    for (double x : {X - w / 2, X + w / 2}) {
        double lx[6] = {x, x, x - q, x + q, x - q, x + q};
        double ly[6] = {Y - n, Y - n - e, Y - n - e - p, Y - n - e - p, Y, Y};
        fr.put(lx, ly, 6);
        Plot_Line(lx[0], ly[0], lx[1], ly[1]);
        if (p > 0) {
            Plot_Line(lx[1], ly[1], lx[2], ly[2]);
            Plot_Line(lx[1], ly[1], lx[3], ly[3]);
        }
        if (n > 0) {
            Plot_Line(lx[0], ly[0], lx[4], ly[4]);
            Plot_Line(lx[0], ly[0], lx[5], ly[5]);
        }
    }
    Plot_End_Group();
}

// The six corners of the chamfered end: diameter d, chamfer 0.15 d, signed length L (towards +y
// of the vertical frame for L >= 0).
void end_block(const Frame &fr, int fill_colour, int fill_pattern, double d, double L, int outline) {
    // The chamfer is added beyond L, so the end reaches |L| + 0.15 d, and s keeps it pointing the
    // same way as L. With d = 20 and L = -10 the full width runs to Y - 10 and the tip lies at Y -
    // 13, narrowed from 20 to 14.
    const double X = fr.X, Y = fr.Y, hd = d / 2, k = 0.15 * d, s = L >= 0 ? 1.0 : -1.0;
    Plot_Begin_Group();
    Gfx_Select_Plot_Colour(fill_colour);
    Plot_Set_Fill(fill_pattern);
    double xs[6] = {X - hd, X - hd, X - hd + k, X + hd - k, X + hd, X + hd};
    double ys[6] = {Y, Y + L, Y + L + s * k, Y + L + s * k, Y + L, Y};
    fr.put(xs, ys, 6);
    Plot_Fill_Polygon(6, xs, ys);
    Gfx_Select_Plot_Colour(outline_colour(fill_colour, outline));
    Plot_Polyline(6, xs, ys);
    Plot_End_Group();
}

void washer_rect(double x1, double y1, double x2, double y2, int fill_colour, int fill_pattern, int outline) {
    Sketch_Rectangle(x1, y1, x2, y2, washer_colour(fill_colour, outline), fill_pattern, 1,
                     outline_colour(fill_colour, outline));
}

// A rectangle in the local frame of a turned bolt: its turned corners.
void turned_rect(double x1, double y1, double x2, double y2, double x0, double y0, double angle, double *xs,
                 double *ys) {
    // The corner order matters to the caller: points 0 and 3 bound the edge at y1, points 1 and 2
    // the edge at y2.
    xs[0] = x1, ys[0] = y1, xs[1] = x1, ys[1] = y2, xs[2] = x2, ys[2] = y2, xs[3] = x2, ys[3] = y1;
    _Sketch_Rotate_N(x0, y0, xs, ys, 4, angle);
}

}  // namespace

// Orientations 0 and 2 share the same quarter turn, as 1 and 3 share the upright form, so the
// block always grows towards larger x or smaller y from its anchor. A head facing the other way is
// obtained by anchoring it at its outer end and swapping the two chamfers.
void _Sketch_Hex_Side_View(int orientation, int fill_colour, int fill_pattern, double X, double Y, double body,
                           double far_chamfer, double near_chamfer, double width, int outline) {
    Frame fr{X, Y};
    fr.quarter = orientation == 0 || orientation == 2;
    hex_block(fr, fill_colour, fill_pattern, body, far_chamfer, near_chamfer, width, width / 12, outline);
}

void _Sketch_Hex_Side_View_Rotated(int fill_colour, int fill_pattern, int outline, double X, double Y, double body,
                                   double far_chamfer, double near_chamfer, double width, double angle) {
    Frame fr{X, Y};
    fr.turned = true;
    // The extra three quarters of a turn bring the upright frame's y direction onto the axis of a
    // bolt that is laid out along x.
    fr.t = angle + 3 * kPi / 2;
    // The corner inset is cut to a whole number here, unlike in the unturned view: width 30 gives
    // 2 instead of 2.5, and a width below 12 gives 0, so the ends are not narrowed.
    hex_block(fr, fill_colour, fill_pattern, body, far_chamfer, near_chamfer, width, std::trunc(width / 12), outline);
}

// A positive L points towards larger y when upright and towards smaller x after the quarter turn,
// opposite to the growth of a hexagon block from the same anchor.
void _Sketch_Bolt_End(int orientation, int fill_colour, int fill_pattern, double X, double Y, double d, double L,
                      int outline) {
    Frame fr{X, Y};
    fr.quarter = orientation == 0 || orientation == 2;
    end_block(fr, fill_colour, fill_pattern, d, L, outline);
}

void Sketch_Bolt_Side_View(double x1, double y1, double x2, double y2, double f, double g, double h, double l,
                           double m, double o, double r, int orientation, int fill_colour, int fill_pattern,
                           int outline) {
    const int K = outline_colour(fill_colour, outline);
    Plot_Begin_Group();
    Gfx_Select_Plot_Colour(fill_colour);
    Plot_Set_Fill(fill_pattern);
    // An unknown orientation draws nothing, but the group is already open and has to be closed
    // before leaving.
    if (orientation < 0 || orientation > 3) {
        Plot_End_Group();
        return;
    }
    const bool along_x = orientation == 0 || orientation == 2;
    // shank and its two long edges
    double sx1, sy1, sx2, sy2;
    // The head sits at x1 or y1 for orientations 0 and 1 and at x2 or y2 for 2 and 3, with the nut
    // at the other end. Along x, x2 is expected to be the smaller value; along y, y1 is. The shank
    // runs through both washer thicknesses: orientation 0 with x2 = 0, x1 = 50 and m = o = 4 gives
    // a shank from -4 to 54.
    switch (orientation) {
    case 0: sx1 = x2 - o, sx2 = x1 + m, sy1 = y1 - f, sy2 = y2 + f; break;
    case 1: sx1 = x1 - f, sx2 = x2 + f, sy1 = y1 - m, sy2 = y2 + o; break;
    case 2: sx1 = x2 - m, sx2 = x1 + o, sy1 = y1 - f, sy2 = y2 + f; break;
    default: sx1 = x1 - f, sx2 = x2 + f, sy1 = y1 - o, sy2 = y2 + m; break;
    }
    Plot_Rectangle_Filled(sx1, sy1, sx2, sy2);
    // Only the long edges are stroked, since the short ends lie against the head and the nut.
    if (along_x) {
        Gfx_Plot_Coloured_Line(sx1, sy1, sx2, sy1, K, 1);
        Gfx_Plot_Coloured_Line(sx1, sy2, sx2, sy2, K, 1);
    } else {
        Gfx_Plot_Coloured_Line(sx1, sy1, sx1, sy2, K, 1);
        Gfx_Plot_Coloured_Line(sx2, sy1, sx2, sy2, K, 1);
    }
    // washers, head, protruding end and nut; the head's chamfer lies on its outer end
    const double d = 2 * f, w = 2 * g;
    switch (orientation) {
    case 0:
        // A washer of 0.1 or less is not drawn, yet m and o still shift the head and the nut
        // outwards.
        if (m > 0.1) washer_rect(x1, y1 - r, x1 + m, y2 + r, fill_colour, fill_pattern, outline);
        if (o > 0.1) washer_rect(x2 - o, y2 - r, x2, y2 + r, fill_colour, fill_pattern, outline);
        _Sketch_Hex_Side_View(0, fill_colour, fill_pattern, x1 + m, y1, 0.8 * h, 0.2 * h, 0, w, outline);
        _Sketch_Bolt_End(0, fill_colour, fill_pattern, x2 - o - l, y2, d, l / 2, outline);
        // The anchor is the nut's outer face, and the three parts add up to l, so the block ends
        // exactly at x2 - o against the washer. With l = 20 they are 3, 14 and 3.
        _Sketch_Hex_Side_View(0, fill_colour, fill_pattern, x2 - o - l, y2, 0.7 * l, 0.15 * l, 0.15 * l, w, outline);
        break;
    case 1:
        if (m > 0.1) washer_rect(x1 - r, y1 - m, x2 + r, y1, fill_colour, fill_pattern, outline);
        if (o > 0.1) washer_rect(x1 - r, y2, x2 + r, y2 + o, fill_colour, fill_pattern, outline);
        _Sketch_Hex_Side_View(1, fill_colour, fill_pattern, x1, y1 - m, 0.8 * h, 0.2 * h, 0, w, outline);
        _Sketch_Bolt_End(1, fill_colour, fill_pattern, x2, y2 + o + l, d, h / 2, outline);
        _Sketch_Hex_Side_View(1, fill_colour, fill_pattern, x2, y2 + o + l, 0.7 * l, 0.15 * l, 0.15 * l, w, outline);
        break;
    case 2:
        if (m > 0.1) washer_rect(x2 - m, y1 - r, x2, y2 + r, fill_colour, fill_pattern, outline);
        if (o > 0.1) washer_rect(x1, y2 - r, x1 + o, y2 + r, fill_colour, fill_pattern, outline);
        // The block grows towards larger x, so it starts at the head's outer end, h beyond the
        // washer, and carries its 0.2 h chamfer at the near end.
        _Sketch_Hex_Side_View(2, fill_colour, fill_pattern, x2 - m - h, y1, 0.8 * h, 0, 0.2 * h, w, outline);
        _Sketch_Bolt_End(2, fill_colour, fill_pattern, x1 + o + l, y2, d, -l / 2, outline);
        _Sketch_Hex_Side_View(2, fill_colour, fill_pattern, x1 + o, y2, 0.7 * l, 0.15 * l, 0.15 * l, w, outline);
        break;
    default:
        if (m > 0.1) washer_rect(x1 - r, y2, x2 + r, y2 + m, fill_colour, fill_pattern, outline);
        if (o > 0.1) washer_rect(x1 - r, y1 - o, x2 + r, y1, fill_colour, fill_pattern, outline);
        _Sketch_Hex_Side_View(3, fill_colour, fill_pattern, x1, y2 + m + h, 0.8 * h, 0, 0.2 * h, w, outline);
        _Sketch_Bolt_End(3, fill_colour, fill_pattern, x2, y1 - o - l, d, -l / 2, outline);
        _Sketch_Hex_Side_View(3, fill_colour, fill_pattern, x2, y1 - o, 0.7 * l, 0.15 * l, 0.15 * l, w, outline);
        break;
    }
    Plot_End_Group();
}

void Sketch_Rotated_Bolt(double x0, double y0, double L, double f, double g, double h, double l, double m, double o,
                         double r, double angle, int fill_colour, int fill_pattern, int outline) {
    const int K = outline_colour(fill_colour, outline), W = washer_colour(fill_colour, outline);
    double xs[6], ys[6];
    Plot_Begin_Group();
    Gfx_Select_Plot_Colour(fill_colour);
    Plot_Set_Fill(fill_pattern);
    // The bolt is laid out along x and then turned about (x0, y0): the clamped length L lies
    // between x0 - L and x0, with the head beyond x0 and the nut beyond x0 - L.
    turned_rect(x0 - L - o, y0 - f, x0 + m, y0 + f, x0, y0, angle, xs, ys);
    Plot_Fill_Polygon(4, xs, ys);
    Gfx_Plot_Coloured_Line(xs[0], ys[0], xs[3], ys[3], K, 1);
    Gfx_Plot_Coloured_Line(xs[1], ys[1], xs[2], ys[2], K, 1);
    if (m > 0) {
        turned_rect(x0, y0 - r, x0 + m, y0 + r, x0, y0, angle, xs, ys);
        Sketch_Polygon(4, xs, ys, W, fill_pattern, K, 1);
        Gfx_Select_Plot_Colour(fill_colour);
    }
    double hx = x0 + m, hy = y0;
    // Turning the anchor about (x0, y0) and then the block about that anchor by the same angle
    // equals turning the whole bolt at once. The end and the nut below are placed in the same way.
    _Sketch_Rotate_N(x0, y0, &hx, &hy, 1, angle);
    _Sketch_Hex_Side_View_Rotated(fill_colour, fill_pattern, outline, hx, hy, 0.8 * h, 0.4 * h, 0, 2 * g, angle);
    if (o > 0) {
        turned_rect(x0 - L - o, y0 - r, x0 - L, y0 + r, x0, y0, angle, xs, ys);
        Sketch_Polygon(4, xs, ys, W, fill_pattern, K, 1);
        Gfx_Select_Plot_Colour(fill_colour);
    }
    double ex = x0 - L - o - l, ey = y0;
    _Sketch_Rotate_N(x0, y0, &ex, &ey, 1, angle);
    Frame end{ex, ey};
    end.turned = true;
    // This is the same turn as the head's; the end still points away from the head because its
    // block grows the opposite way in the upright frame.
    end.t = angle + 3 * kPi / 2;
    end_block(end, fill_colour, fill_pattern, 2 * f, l / 2, outline);
    double nx = x0 - L - o, ny = y0;
    _Sketch_Rotate_N(x0, y0, &nx, &ny, 1, angle);
    // The extra half turn makes the nut grow away from the head, starting at the outer face of its
    // washer.
    _Sketch_Hex_Side_View_Rotated(fill_colour, fill_pattern, outline, nx, ny, 0.7 * l, 0.15 * l, 0.15 * l, 2 * g,
                                  angle + kPi);
    Plot_End_Group();
}

void Sketch_Bolt_Plan_View(double x, double y, double hole, double hexagon, double washer, int fill_colour,
                           int fill_pattern, int outline_colour_slot, int line_record) {
    // A negative fill colour becomes 0, so the -1 used for the hole circle below never reaches the
    // washer or the hexagon as their fill.
    if (fill_colour < 0) fill_colour = 0;
    const bool grey = outline_colour_slot < 0;
    // The shapes go from the washer inwards, so that the hexagon is painted over the washer and
    // the hole circle stays visible on top.
    if (washer > 0.1)
        _Sketch_Circle_Polygon(grey ? fill_colour : outline_colour_slot, 59, line_record, x, y, washer,
                               grey ? kGrey : outline_colour_slot);
    if (hexagon > 0.1)
        _Sketch_Hexagon(fill_colour, fill_pattern, line_record, x, y, hexagon,
                        grey ? kGrey : (hole > 0.1 ? fill_colour : outline_colour_slot));
    if (hole > 0.1) {
        // The dash style stays in force for later lines, so it is set for the hole circle alone
        // and put back to solid straight after.
        Plot_Set_Dash_Style(2);
        _Sketch_Circle_Polygon(-1, fill_pattern, line_record, x, y, hole, grey ? kGrey : fill_colour);
        Sketch_Dash_Solid();
    }
}

// The size limits and the order match the filled plan view, but one line colour serves all three
// shapes, and the hole circle is drawn without a change of dash style.
void Sketch_Bolt_Plan_Outline(double x, double y, double hole, double hexagon, double washer, int line_record,
                              int line_colour) {
    if (washer > 0.1) _Sketch_Circle_Polygon(-1, 0, line_record, x, y, washer, line_colour);
    if (hexagon > 0.1) _Sketch_Hexagon(-1, 0, line_record, x, y, hexagon, line_colour);
    if (hole > 0.1) _Sketch_Circle_Polygon(-1, 0, line_record, x, y, hole, line_colour);
}
