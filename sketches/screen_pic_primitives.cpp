// The shape drawers of the screen sketches: polygons with separate fill and edge colours,
// rectangles, lines, circles and hexagons, root fillets and weld triangles, turned point lists,
// chamfered blocks and bolts in side and plan view. All draw with the px calls of the window
// library and set the caller's foreground colour back.
#include "screen_pic.h"
#include "screen_pic_internal.h"

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <cmath>

namespace {

// Edge colour of a bolt part: the edge colour when the switch is not negative, else the fill.
int part_edge(int fill, int edge_switch, int edge_colour) { return edge_switch >= 0 ? edge_colour : fill; }

// Regular polygon of n corners (x + [r sin(2 pi k / n)], y + [r cos(2 pi k / n)]).
void regular_corners(int x, int y, int r, int n, int *xs, int *ys) {
    // Corner 0 lies straight below the centre because y grows downwards, and the corners go on
    // anticlockwise on the screen. For n = 6 and r = 10, k = 1 gives 8.66 and 5, so the corner
    // lies 9 right of and 5 below the centre.
    for (int k = 0; k < n; ++k) {
        double t = 2 * kPi * k / n;
        xs[k] = x + Gfx_Round_Pixel(r * std::sin(t));
        ys[k] = y + Gfx_Round_Pixel(r * std::cos(t));
    }
}

// (x + u, y) turned about (x, y) by the angle.
void turned_point(int x, int y, int u, double angle, int *px, int *py) {
    *px = x + u;
    *py = y;
    // At angle pi/2 the point (x + u, y) lands on (x, y - u), so a positive u then lies above (x,
    // y).
    ScreenPic_Rotate_Points(x, y, px, py, 1, angle);
}

} // namespace

// The closing edge from the last point back to the first is drawn here, so callers must not repeat
// the first point. A single point draws nothing.
void ScreenPic_Edges(int n, const int *xs, const int *ys, int width) {
    for (int i = 1; i < n; ++i) pxTkLn(xs[i - 1], ys[i - 1], xs[i], ys[i], width);
    if (n > 1) pxTkLn(xs[n - 1], ys[n - 1], xs[0], ys[0], width);
}

void ScreenPic_Rotate_Points(int cx, int cy, int *xs, int *ys, int n, double angle) {
    // An empty list is a normal call: the section drawing passes its inner outline here even for
    // types that have none.
    if (n <= 0 || !xs || !ys) return;
    // axis-parallel angles are taken exactly, with exact sine and cosine
    static const double snaps[4][3] = {{0, 1, 0}, {kPi / 2, 0, 1}, {kPi, -1, 0}, {3 * kPi / 2, 0, -1}};
    // The angle is compared as given, not reduced by full turns. 2 pi or -pi/2 therefore keep the
    // library's sine and cosine, whose tiny error the rounding to pixels absorbs.
    double c = std::cos(angle), s = std::sin(angle);
    for (const auto &snap : snaps) {
        if (std::fabs(angle - snap[0]) < 0.001) {
            c = snap[1], s = snap[2];
            break;
        }
    }
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before either coordinate is overwritten, since the new y
        // needs the old x. With the centre (0, 0) and angle pi/2, (10, 0) becomes (0, -10), which
        // is up on the screen.
        double dx = xs[i] - cx, dy = ys[i] - cy;
        xs[i] = Gfx_Round_Pixel(cx + c * dx + s * dy);
        ys[i] = Gfx_Round_Pixel(cy + c * dy - s * dx);
    }
}

void ScreenPic_Polygon(int n, const int *xs, const int *ys, int fill, int edge_width, int edge_colour) {
    ScreenPic_Keep_Colour keep;
    if (n < 1 || !xs || !ys) return;
    // A negative fill leaves out the area, and a negative edge width or colour leaves out the
    // edges. The fill comes first so that it cannot paint over the inner half of the edges.
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, xs, ys);
    }
    if (edge_width >= 0 && edge_colour >= 0) {
        pxFgc(edge_colour);
        ScreenPic_Edges(n, xs, ys, edge_width);
    }
}

void ScreenPic_Polygon_4(const int *xs, const int *ys, int fill, int edge_width, int edge_colour) {
    ScreenPic_Polygon(4, xs, ys, fill, edge_width, edge_colour);
}

void ScreenPic_Polygon_6(const int *xs, const int *ys, int fill, int edge_width, int edge_colour) {
    ScreenPic_Polygon(6, xs, ys, fill, edge_width, edge_colour);
}

void ScreenPic_Polygon_8(const int *xs, const int *ys, int fill, int edge_colour) {
    ScreenPic_Polygon(8, xs, ys, fill, 1, edge_colour);
}

void ScreenPic_Filled_Rect(int x1, int y1, int x2, int y2, int fill, int edge_width, int edge_colour) {
    Gfx_Screen_Fill_Rect(x1, y1, x2, y2, fill);
    if (edge_width < 0 || edge_colour < 0) return;
    ScreenPic_Keep_Colour keep;
    pxFgc(edge_colour);
    // The four sides run once round the rectangle, so the corners may come in either order; the
    // bolt side view passes y2 above y1 for some washers.
    pxTkLn(x1, y1, x1, y2, edge_width);
    pxTkLn(x1, y2, x2, y2, edge_width);
    pxTkLn(x2, y2, x2, y1, edge_width);
    pxTkLn(x2, y1, x1, y1, edge_width);
}

void ScreenPic_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int edge_width,
                                 int edge_colour) {
    // (x, y) is the centre. The halves are truncated, so w = 7 gives corners 3 to each side and a
    // figure 6 wide.
    int xs[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2};
    int ys[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    ScreenPic_Rotate_Points(x, y, xs, ys, 4, angle);
    ScreenPic_Polygon_4(xs, ys, fill, edge_width, edge_colour);
}

void ScreenPic_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width) {
    if (colour < 0 || width < 0) return;
    ScreenPic_Keep_Colour keep;
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
}

void ScreenPic_Circle(int x, int y, int r, int fill, int edge_width, int edge_colour) {
    if (r <= 0) return;
    int xs[16], ys[16];
    regular_corners(x, y, r, 16, xs, ys);
    ScreenPic_Polygon(16, xs, ys, fill, edge_width, edge_colour);
}

void ScreenPic_Hexagon(int x, int y, int r, int fill, int edge_width, int edge_colour) {
    if (r <= 0) return;
    int xs[6], ys[6];
    regular_corners(x, y, r, 6, xs, ys);
    ScreenPic_Polygon_6(xs, ys, fill, edge_width, edge_colour);
}

void ScreenPic_Fillet(int x, int y, int r, double start, double sweep, int fill, int edge_width, int edge_colour) {
    // Angles run anticlockwise from the right, hence the minus in the y values. The figure is a
    // plain triangle whose long side joins the two leg ends, not an arc. With start 0 and sweep
    // pi/2 the legs end at (x + r, y) and (x, y - r). A negative sweep is allowed and is used for
    // the box girder's marks.
    double c0 = Gfx_Snap_Unit_Value(std::cos(start)), s0 = Gfx_Snap_Unit_Value(std::sin(start));
    double c1 = Gfx_Snap_Unit_Value(std::cos(start + sweep)), s1 = Gfx_Snap_Unit_Value(std::sin(start + sweep));
    int xs[3] = {x, x + Gfx_Round_Pixel(r * c0), x + Gfx_Round_Pixel(r * c1)};
    int ys[3] = {y, y - Gfx_Round_Pixel(r * s0), y - Gfx_Round_Pixel(r * s1)};
    ScreenPic_Keep_Colour keep;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(3, xs, ys);
    }
    if (edge_width >= 0 && edge_colour >= 0) {
        pxFgc(edge_colour);
        pxTkLn(xs[0], ys[0], xs[1], ys[1], edge_width);
        pxTkLn(xs[0], ys[0], xs[2], ys[2], edge_width);
        pxTkLn(xs[1], ys[1], xs[2], ys[2], edge_width);
    }
}

void ScreenPic_Fillet_Quadrant(int x, int y, int r, int quadrant, int fill, int edge_width, int edge_colour) {
    // Quadrants count anticlockwise: 0 upper right, 1 upper left, 2 lower left, 3 lower right.
    // Other values draw nothing.
    if (quadrant < 0 || quadrant > 3) return;
    ScreenPic_Fillet(x, y, r, quadrant * kPi / 2, kPi / 2, fill, edge_width, edge_colour);
}

void ScreenPic_Weld_Triangle(int x, int y, int w, int h, double angle, int corner, int fill, int edge_colour) {
    // a negative colour leaves out its fill or its edges, as in every other drawer
    int xs[3] = {x, x - w, corner ? x - w : x};
    // For (100, 50), w = 10, h = 8 and the corner switch set, the points are (100, 50), (90, 58)
    // and (90, 50). Negative w or h put the triangle on the other side, which the section drawing
    // uses for mirrored sections.
    int ys[3] = {y, y + h, corner ? y : y + h};
    // P0 is the pivot and stays put, so just the two points after it are turned.
    ScreenPic_Rotate_Points(x, y, xs + 1, ys + 1, 2, angle);
    ScreenPic_Polygon(3, xs, ys, fill, 1, edge_colour);
}

void ScreenPic_Chamfered_Block(int x, int y, int straight, int end_chamfer, int base_chamfer, int d,
                               int orientation, int fill, int edge_switch, int edge_colour) {
    // e is how far each chamfer draws in the side: d = 24 gives h = 12 and e = 2. Below d = 12 it
    // truncates to 0 and the chamfers become straight sides.
    const int h = d / 2, e = d / 12;
    // Distances from the base along the axis to the end of the base chamfer, of the straight part
    // and of the end chamfer. A chamfer length of 0 puts its corners on one line across the block,
    // which gives a flat face.
    const int l0 = base_chamfer, l1 = base_chamfer + straight, l2 = base_chamfer + straight + end_chamfer;
    int xs[8], ys[8];
    if (orientation == 1 || orientation == 3) {
        const int bx[8] = {x - h, x - h, x - h + e, x + h - e, x + h, x + h, x + h - e, x - h + e};
        const int by[8] = {y - l0, y - l1, y - l2, y - l2, y - l1, y - l0, y, y};
        for (int i = 0; i < 8; ++i) xs[i] = bx[i], ys[i] = by[i];
    } else {
        const int bx[8] = {x + l0, x + l1, x + l2, x + l2, x + l1, x + l0, x, x};
        const int by[8] = {y - h, y - h, y - h + e, y + h - e, y + h, y + h, y + h - e, y - h + e};
        for (int i = 0; i < 8; ++i) xs[i] = bx[i], ys[i] = by[i];
    }
    // With a negative edge switch the edges take the fill colour, so the part shows no separate
    // outline; if the fill is negative too, nothing is drawn.
    ScreenPic_Polygon_8(xs, ys, fill, part_edge(fill, edge_switch, edge_colour));
}

void ScreenPic_Rotated_Chamfered_Block(int x, int y, int straight, int end_chamfer, int base_chamfer, int d,
                                       double angle, int fill, int edge_switch, int edge_colour) {
    const int h = d / 2, e = d / 12;
    const int l0 = base_chamfer, l1 = base_chamfer + straight, l2 = base_chamfer + straight + end_chamfer;
    int xs[8] = {x - h, x - h, x - h + e, x + h - e, x + h, x + h, x + h - e, x - h + e};
    int ys[8] = {y - l0, y - l1, y - l2, y - l2, y - l1, y - l0, y, y};
    // The corners are built pointing up, and the extra 3 pi/2 turns up into right. Angle 0 thus
    // matches the right-pointing unrotated block, and pi/2 points up.
    ScreenPic_Rotate_Points(x, y, xs, ys, 8, angle + 3 * kPi / 2);
    ScreenPic_Polygon_8(xs, ys, fill, part_edge(fill, edge_switch, edge_colour));
}

void ScreenPic_Bolt_End(int x, int y, int d, int h, int orientation, int fill, int edge_switch, int edge_colour) {
    // q is both the length of the chamfer and its draw-in on each side. It is added beyond h, with
    // s keeping it on the same side: d = 20 and h = 8 give full width 20 up to 8, then a taper to
    // width 14 at 11. With h = -8 the end lies at -11.
    const int h2 = d / 2, q = 3 * d / 20, s = h >= 0 ? 1 : -1;
    int xs[6], ys[6];
    if (orientation == 1 || orientation == 3) {
        const int bx[6] = {x - h2, x - h2, x - h2 + q, x + h2 - q, x + h2, x + h2};
        const int by[6] = {y, y + h, y + h + s * q, y + h + s * q, y + h, y};
        for (int i = 0; i < 6; ++i) xs[i] = bx[i], ys[i] = by[i];
    } else {
        const int bx[6] = {x, x - h, x - h - s * q, x - h - s * q, x - h, x};
        const int by[6] = {y - h2, y - h2, y - h2 + q, y + h2 - q, y + h2, y + h2};
        for (int i = 0; i < 6; ++i) xs[i] = bx[i], ys[i] = by[i];
    }
    ScreenPic_Polygon_6(xs, ys, fill, 1, part_edge(fill, edge_switch, edge_colour));
}

void ScreenPic_Bolt_Side_View(int x1, int y1, int x2, int y2, int f, int g, int k, int n, int wh, int wn, int r,
                              int orientation, int fill, int edge_switch, int edge_colour) {
    // Later switches treat their default as orientation 2, so other values must be turned away
    // here. The head lies right for 0, above for 1, left for 2 and below for 3.
    if (orientation < 0 || orientation > 3) return;
    // The nut is split into chamfer, straight part and chamfer: n = 20 gives 3 + 14 + 3 = 20. Each
    // part truncates by itself, so n = 10 gives 1 + 7 + 1 = 9. The bolt end reaches b past the
    // nut, plus its own chamfer.
    const int ks = 4 * k / 5, kc = 2 * k / 5, nc = 3 * n / 20, ns = 7 * n / 10, b = n / 2;
    const int line = part_edge(fill, edge_switch, edge_colour);
    ScreenPic_Keep_Colour keep;
    // shank and its two long sides; a "none" fill leaves the shank unfilled
    int sx1, sy1, sx2, sy2;
    // The shank runs between the outer faces of the two washers, so wh goes to the head's side and
    // wn to the nut's. For the upright cases y1 is the upper end; for the others x1 is the right
    // end.
    switch (orientation) {
    case 1: sx1 = x1 - f, sy1 = y1 - wh, sx2 = x2 + f, sy2 = y2 + wn; break;
    case 3: sx1 = x1 - f, sy1 = y1 - wn, sx2 = x2 + f, sy2 = y2 + wh; break;
    case 0: sx1 = x1 + wh, sy1 = y1 - f, sx2 = x2 - wn, sy2 = y2 + f; break;
    default: sx1 = x1 + wn, sy1 = y1 - f, sx2 = x2 - wh, sy2 = y2 + f; break;
    }
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(sx1, sy1, sx2, sy2);
    }
    if (line >= 0) {
        pxFgc(line);
        // The short ends get no line, since the head and the nut sit there.
        if (orientation == 1 || orientation == 3) {
            pxTkLn(sx1, sy1, sx1, sy2, 1);
            pxTkLn(sx2, sy1, sx2, sy2, 1);
        } else {
            pxTkLn(sx1, sy1, sx2, sy1, 1);
            pxTkLn(sx1, sy2, sx2, sy2, 1);
        }
    }
    const int d = 2 * g;
    switch (orientation) {
    case 1:
        // Washers, head, bolt end and nut are painted over the shank in this order. Washer edges
        // take edge_colour directly, whatever the edge switch says.
        if (wh > 0) ScreenPic_Filled_Rect(x1 - r, y1, x2 + r, y1 - wh, fill, 1, edge_colour);
        ScreenPic_Chamfered_Block(x1, y1 - wh, ks, kc, 0, d, 1, fill, edge_switch, edge_colour);
        if (wn > 0) ScreenPic_Filled_Rect(x1 - r, y2, x2 + r, y2 + wn, fill, 1, edge_colour);
        ScreenPic_Bolt_End(x1, y2 + wn + n, 2 * f, b, 1, fill, edge_switch, edge_colour);
        // The nut starts at its outer face and points up, back towards the washer, because upright
        // blocks have no downward form.
        ScreenPic_Chamfered_Block(x1, y2 + wn + n, ns, nc, nc, d, 1, fill, edge_switch, edge_colour);
        break;
    case 3:
        if (wh > 0) ScreenPic_Filled_Rect(x1 - r, y2, x2 + r, y2 + wh, fill, 1, edge_colour);
        // The block again points up, so it starts at the head's far face and the chamfer there is
        // passed as the base chamfer. The bolt end below takes -b to reach up instead of down.
        ScreenPic_Chamfered_Block(x1, y2 + wh + k, ks, 0, kc, d, 3, fill, edge_switch, edge_colour);
        if (wn > 0) ScreenPic_Filled_Rect(x1 - r, y1, x2 + r, y1 - wn, fill, 1, edge_colour);
        ScreenPic_Bolt_End(x1, y1 - wn - n, 2 * f, -b, 3, fill, edge_switch, edge_colour);
        ScreenPic_Chamfered_Block(x1, y1 - wn, ns, nc, nc, d, 3, fill, edge_switch, edge_colour);
        break;
    case 0:
        if (wh > 0) ScreenPic_Filled_Rect(x1, y1 - r, x1 + wh, y2 + r, fill, 1, edge_colour);
        ScreenPic_Chamfered_Block(x1 + wh, y1, ks, kc, 0, d, 0, fill, edge_switch, edge_colour);
        if (wn > 0) ScreenPic_Filled_Rect(x2, y2 - r, x2 - wn, y2 + r, fill, 1, edge_colour);
        ScreenPic_Bolt_End(x2 - wn - n, y2, 2 * f, b, 0, fill, edge_switch, edge_colour);
        ScreenPic_Chamfered_Block(x2 - wn - n, y2, ns, nc, nc, d, 0, fill, edge_switch, edge_colour);
        break;
    default:
        if (wh > 0) ScreenPic_Filled_Rect(x2, y1 - r, x2 - wh, y2 + r, fill, 1, edge_colour);
        // Mirror image of orientation 0: the block points right, so the head starts at its far
        // left face with the chamfer at its base, and -b sends the bolt end to the right.
        ScreenPic_Chamfered_Block(x2 - wh - k, y1, ks, 0, kc, d, 2, fill, edge_switch, edge_colour);
        if (wn > 0) ScreenPic_Filled_Rect(x1, y2 - r, x1 + wn, y2 + r, fill, 1, edge_colour);
        ScreenPic_Bolt_End(x1 + wn + n, y2, 2 * f, -b, 2, fill, edge_switch, edge_colour);
        ScreenPic_Chamfered_Block(x1 + wn, y2, ns, nc, nc, d, 2, fill, edge_switch, edge_colour);
        break;
    }
}

void ScreenPic_Rotated_Bolt(int x, int y, int clamp, int f, int g, int k, int n, int wh, int wn, int r, double angle,
                            int fill, int edge_switch, int edge_colour) {
    const int line = part_edge(fill, edge_switch, edge_colour);
    ScreenPic_Keep_Colour keep;
    // shank from the nut washer's outer face to the head washer's outer face
    int xs[4] = {x - clamp - wn, x + wh, x + wh, x - clamp - wn};
    int ys[4] = {y - f, y - f, y + f, y + f};
    ScreenPic_Rotate_Points(x, y, xs, ys, 4, angle);
    // Filled without edges, because the two long sides alone are edged below. The line colour is
    // set after this call, which puts the former colour back.
    ScreenPic_Polygon_4(xs, ys, fill, -1, -1);
    if (line >= 0) {
        pxFgc(line);
        pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
        pxTkLn(xs[3], ys[3], xs[2], ys[2], 1);
    }
    if (wh > 0) {
        int wx[4] = {x, x + wh, x + wh, x}, wy[4] = {y - r, y - r, y + r, y + r};
        ScreenPic_Rotate_Points(x, y, wx, wy, 4, angle);
        ScreenPic_Polygon_4(wx, wy, fill, 1, edge_colour);
    }
    int px, py;
    // The head's base point on the washer's outer face is turned first, then the block turns about
    // that point by the same angle, which keeps it in line with the shank.
    turned_point(x, y, wh, angle, &px, &py);
    ScreenPic_Rotated_Chamfered_Block(px, py, 4 * k / 5, 2 * k / 5, 0, 2 * g, angle, fill, edge_switch, edge_colour);
    if (wn > 0) {
        int wx[4] = {x - clamp - wn, x - clamp, x - clamp, x - clamp - wn}, wy[4] = {y - r, y - r, y + r, y + r};
        ScreenPic_Rotate_Points(x, y, wx, wy, 4, angle);
        ScreenPic_Polygon_4(wx, wy, fill, 1, edge_colour);
    }
    // bolt end beyond the nut, the downward figure turned to point away from the nut
    turned_point(x, y, -clamp - wn - n, angle, &px, &py);
    {
        const int d = 2 * f, h2 = d / 2, q = 3 * d / 20, h = n / 2;
        int ex[6] = {px - h2, px - h2, px - h2 + q, px + h2 - q, px + h2, px + h2};
        int ey[6] = {py, py + h, py + h + q, py + h + q, py + h, py};
        // The extra 3 pi/2 turns down into left, the side away from the head at angle 0.
        ScreenPic_Rotate_Points(px, py, ex, ey, 6, angle + 3 * kPi / 2);
        ScreenPic_Polygon_6(ex, ey, fill, 1, line);
    }
    turned_point(x, y, -clamp - wn, angle, &px, &py);
    // Half a turn more makes the nut point away from the head, from its washer to the base of the
    // bolt end.
    ScreenPic_Rotated_Chamfered_Block(px, py, 7 * n / 10, 3 * n / 20, 3 * n / 20, 2 * g, angle + kPi, fill,
                                      edge_switch, edge_colour);
}

void ScreenPic_Bolt_Plan_View(int x, int y, int hole_r, int hex_r, int washer_r, int fill, int hole_colour) {
    const int black = Screen_Colours.black, grey = Screen_Colours.grey;
    const bool hole = hole_r > 0 && hole_colour >= 0;
    // The washer's edge is black when there is a hole colour but no hole radius, and grey
    // otherwise. The hexagon's edge is black when the hole is really drawn. A negative hole colour
    // leaves both grey.
    if (washer_r > 0) ScreenPic_Circle(x, y, washer_r, fill, 1, hole_r <= 0 && hole_colour >= 0 ? black : grey);
    if (hex_r > 0) ScreenPic_Hexagon(x, y, hex_r, fill, 1, hole ? black : grey);
    if (hole_r > 0) {
        // The hole comes last and without fill, so the hexagon stays visible inside it. The
        // setting 4 holds for this circle alone; afterwards it is 0, not a value read from the
        // caller.
        pxSLn(4);
        ScreenPic_Circle(x, y, hole_r, -1, 1, hole_colour);
        pxSLn(0);
    }
}
