// Screen symbols of the register pages: every coordinate is truncated toward zero unless the
// pixel rounding is named; colours are window-library colour indices and a negative colour
// leaves that part of a figure undrawn.
#include "gfx_symbols.h"

#include "gfx_colours.h"
#include "plane_transform.h"
#include "vexowin.h"
#include "num_constants.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Draws small figures in pixels, from an anchor point, a size and mostly an angle in radians, with
// the y axis pointing down. Angles pass through dir_of, which yields a snapped sine and cosine,
// and the arrow figures share one triangle routine for their heads, except Gfx_Screen_Arrow, whose
// head grows with its length. Figures that change the drawing colour save it first and put it back
// at the end; Gfx_Screen_Dimension instead leaves black and its font set. Circles and arcs are
// polygons of at most a fixed or computed number of points.
struct Dir {
    double sn, cs;
};
// A direction that is not finite counts as 0 (its sine would turn every pixel position invalid).
Dir dir_of(double angle) {
    if (!std::isfinite(angle)) angle = 0;
    return {Gfx_Snap_Unit_Value(std::sin(angle)), Gfx_Snap_Unit_Value(std::cos(angle))};
}

// Triangle of the shared arrowhead: tip (tx, ty), base centre (bx, by).
void head(double tx, double ty, double bx, double by, Dir d) {
    pxTri((int)tx, (int)ty, (int)(bx + 5 * d.sn), (int)(by + 5 * d.cs), (int)(bx - 5 * d.sn), (int)(by - 5 * d.cs));
}

// reverse_from is only a switch, not an index. The reversed order keeps point 0 in front: for n =
// 4 it is 0, 3, 2, 1.
void polygon_points(int x, int y, int r, int n, int *xs, int *ys, int reverse_from) {
    // points k = 0 .. n - 1 at 2 pi k / n; reverse_from >= 0 writes them running backwards
    for (int k = 0; k < n; ++k) {
        int kk = reverse_from >= 0 ? (k == 0 ? 0 : n - k) : k;
        double t = 2 * kPi * kk / n;
        xs[k] = (int)(x + r * std::cos(t));
        ys[k] = (int)(y + r * std::sin(t));
    }
}
} // namespace

// Rounds by size and then restores the sign, so both signs behave alike. The step up comes at a
// fraction of about 0.444 instead of 0.5: 2.45 gives 3, -2.45 gives -3 and 2.44 gives 2.
int Gfx_Round_Pixel(double x) {
    int v = (int)(std::fabs(x) + 0.5555555555555556);
    return x < 0 ? -v : v;
}

// Matters because the callers truncate: 10 pixels times 0.9999 would become 9, but the snapped
// value 1 keeps 10.
double Gfx_Snap_Unit_Value(double v) {
    if (std::fabs(v) < 0.001) return 0;
    if (std::fabs(v - 1) < 0.001) return 1;
    if (std::fabs(v + 1) < 0.001) return -1;
    return v;
}

// Nothing is drawn for n outside 1 to 64, the size of the point arrays. A negative fill leaves
// only the outline, a negative line width or colour only the fill.
void Gfx_Screen_Fill_Circle(int x, int y, int r, int n, int fill, int line_width, int line_colour) {
    if (n > 64 || n < 1) return;
    int xs[64], ys[64], old;
    pxQFgc(&old);
    polygon_points(x, y, r, n, xs, ys, -1);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, xs, ys);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        for (int k = 0; k < n; ++k) pxTkLn(xs[k], ys[k], xs[(k + 1) % n], ys[(k + 1) % n], line_width);
    }
    pxFgc(old);
}

void Gfx_Screen_Fill_Ring(int x, int y, int outer, int inner, int n, int fill, int line_width, int line_colour) {
    // Radii that form no ring, for example an inner radius of 0, fall back to the full circle.
    bool ring = (1 <= inner && inner < outer) || (outer < inner && inner < 0);
    if (!ring) {
        Gfx_Screen_Fill_Circle(x, y, outer, n, fill, line_width, line_colour);
        return;
    }
    if (n > 64 || n < 1) return;
    int ox[64], oy[64], ix[64], iy[64], old;
    pxQFgc(&old);
    polygon_points(x, y, outer, n, ox, oy, -1);
    polygon_points(x, y, inner, n, ix, iy, 0);
    if (fill >= 0) {
        // Each circle is closed by repeating its first point, so 2 * (64 + 1) = 130 places are
        // needed. The inner points come in reversed order, which leaves the hole open in the fill.
        int xs[130], ys[130], m = 0;
        for (int k = 0; k < n; ++k, ++m) xs[m] = ox[k], ys[m] = oy[k];
        xs[m] = ox[0], ys[m] = oy[0], ++m;
        for (int k = 0; k < n; ++k, ++m) xs[m] = ix[k], ys[m] = iy[k];
        xs[m] = ix[0], ys[m] = iy[0], ++m;
        pxFgc(fill);
        pxFill(m, xs, ys);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        for (int k = 0; k < n; ++k) {
            pxTkLn(ox[k], oy[k], ox[(k + 1) % n], oy[(k + 1) % n], line_width);
            pxTkLn(ix[k], iy[k], ix[(k + 1) % n], iy[(k + 1) % n], line_width);
        }
    }
    pxFgc(old);
}

void Gfx_Screen_Fill_Rect(int x1, int y1, int x2, int y2, int colour) {
    if (colour < 0) return;
    int old;
    pxQFgc(&old);
    int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    pxFgc(colour);
    pxFill(4, xs, ys);
    pxFgc(old);
}

void Gfx_Screen_Text_Box(int x, int y, const char *text, int alignment, int colour, int size) {
    if (!text) return;
    int old;
    pxQFgc(&old);
    if (colour >= 0) pxFgc(colour);
    int font = size == 1 ? 0x1002 : size == 2 ? 0x1001 : 0x1000;
    double cw = size == 1 ? 4.5 : size == 2 ? 8 : 6.5;
    // Right alignment estimates the text width from a mean character width: 10 characters in size
    // 1 move the start 45 pixels to the left.
    if (alignment == 1) x = (int)(x - (double)std::strlen(text) * cw);
    // The two font calls belong together around the text; an early return between them would leave
    // the font changed.
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, -1, 17);
    Push_RFont();
    pxFgc(old);
}

void Gfx_Screen_Moment_Arc(int x, int y, int size, int direction, const char *label, double angle) {
    int h = size / 2;
    Dir d = dir_of(angle);
    // The factor keeps a * a + b * b near 1.64 * h * h at every angle. The denominator cannot
    // reach zero, since sn * cs is at least -0.5 and leaves 0.04. Size 40 at angle 0 gives h = 20,
    // a = 16 and b = 20.
    double k = h * std::sqrt(1.64 / (1.64 + 3.2 * d.sn * d.cs));
    int a = (int)((0.8 * d.cs + d.sn) * k), b = (int)((0.8 * d.sn + d.cs) * k);
    int p1x = (int)(x - d.sn * h), p1y = (int)(y - d.cs * h), p2x = (int)(x + d.sn * h), p2y = (int)(y + d.cs * h);
    auto arc = [&](int aa, int bb) { pxArc(aa, bb, x, y, p1x, p1y, p2x, p2y, 1); };
    // Three arcs shifted by one pixel make a thicker stroke.
    arc(a, b);
    arc(a + 1, b);
    arc(a, b - 1);
    // Ten degrees either way, so that the head leans with the curve at the end it sits on.
    double turn = direction ? 0.17453292519943295 : -0.17453292519943295;
    Dir d2 = dir_of(angle + turn);
    int hx = direction ? p2x : p1x, hy = direction ? p2y : p1y;
    double tx = (int)(hx - 5 * d2.cs), ty = (int)(hy + 5 * d2.sn);
    head(tx, ty, tx + 15 * d2.cs, ty - 15 * d2.sn, d2);
    if (label) {
        int lx = (int)tx + (direction ? 3 : 0);
        pxBTxt(lx, (int)ty, lx, (int)ty, label, -1, 18);
    }
}

void Gfx_Screen_Arrow_Label(int x, int y, int length, int head_switch, const char *label, double angle) {
    angle = Num_Angle_Within_Two_Turns(angle, 2 * kPi);  // whole turns keep the head's side
    // Folding by half a turn swaps the ends of the line, so the head switch flips with it: 180
    // degrees with the head at p2 becomes 0 degrees with the head at p1, the same place on the
    // screen. The tolerance keeps an upright arrow from being folded by rounding.
    while (angle > kPi / 2 + 0.001) {
        angle -= kPi;
        head_switch = !head_switch;
    }
    Dir d = dir_of(angle);
    int h = length / 2;
    int p1x = (int)(x - h * d.cs), p1y = (int)(y + h * d.sn), p2x = (int)(x + h * d.cs), p2y = (int)(y - h * d.sn);
    pxTkLn(p1x, p1y, p2x, p2y, 2);
    double tx, ty, dd;
    // The tip stands 5 pixels beyond the end of the line, and dd leads 15 pixels back from it to
    // the base.
    if (!head_switch) tx = p2x + 5 * d.cs, ty = p2y - 5 * d.sn, dd = -15;
    else tx = p1x - 5 * d.cs, ty = p1y + 5 * d.sn, dd = 15;
    double bx = (int)tx + dd * d.cs, by = (int)ty - dd * d.sn;
    head(tx, ty, bx, by, d);
    if (label) {
        int ly = (int)ty + (int)(8 * d.cs);
        // At the p1 end the label must finish before the tip, so it starts 8 pixels per character
        // further left.
        int lx = !head_switch ? (int)tx + 2 : (int)tx - (int)(8 * (double)std::strlen(label) + 5 * d.sn);
        pxText(lx, ly, label, -1);
    }
}

// The point (x, y) is the tail; the arrow points away from it, against the given angle. Length 90
// puts the tip 10 pixels beyond the far end of the shaft, with a head 30 long and 20 wide.
void Gfx_Screen_Arrow(int x, int y, int length, const char *label, double angle) {
    Dir d = dir_of(angle);
    int sx = (int)(x - length * d.cs), sy = (int)(y + length * d.sn);
    pxTkLn(sx, sy, x, y, 2);
    int l9 = length / 9, l3 = length / 3;
    int ax = (int)(sx - l9 * d.cs), ay = (int)(sy + l9 * d.sn);
    double bx = ax + l3 * d.cs, by = ay - l3 * d.sn;
    pxTri(ax, ay, (int)(bx + l9 * d.sn), (int)(by + l9 * d.cs), (int)(bx - l9 * d.sn), (int)(by - l9 * d.cs));
    if (label) pxText(ax - (int)(8 * d.cs), ay + (int)(8 * d.sn), label, -1);
}

void Gfx_Screen_Arrowhead(int x, int y, double angle) {
    int sense = 1;
    angle = Num_Angle_Within_Two_Turns(angle, 2 * kPi);
    while (angle > kPi / 2) {
        angle -= kPi;
        sense = -sense;
    }
    Dir d = dir_of(angle);
    double dd = 15 * sense;
    // (x, y) is the tip and the base lies 15 pixels along the angle. The sign in dd undoes the
    // folding: 180 degrees becomes 0 with dd = -15, so the base is still on the left.
    head(x, y, x + dd * d.cs, y - dd * d.sn, d);
}

void Gfx_Screen_Draw_Symbol(int x, int y, int r, int orientation, int fill, int width) {
    int mx, my;
    double start;
    // The arc centre is set off by r in both directions from the corner (x, y), so the arc bends
    // in toward the corner. The orientation picks the quadrant: 0 right and up, 1 left and up, 2
    // left and down, others right and down.
    switch (orientation) {
    case 0: mx = x + r, my = y - r, start = 90; break;
    case 1: mx = x - r, my = y - r, start = 0; break;
    case 2: mx = x - r, my = y + r, start = 270; break;
    default: mx = x + r, my = y + r, start = 180; break;
    }
    int xs[9], ys[9], old;
    xs[0] = x, ys[0] = y;
    for (int k = 1; k <= 8; ++k) {
        double t = (start + 11.25 * (k - 1)) * kPi / 180;
        xs[k] = (int)(mx + r * std::cos(t));
        ys[k] = (int)(my + r * std::sin(t));
    }
    pxQFgc(&old);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(9, xs, ys);
        // The two legs are drawn in the caller's colour, so the fill colour must be gone before
        // them; only the arc is black.
        pxFgc(old);
    }
    if (width >= 0) {
        pxTkLn(x, y, xs[1], ys[1], width);
        pxTkLn(x, y, xs[8], ys[8], width);
        pxFgc(Screen_Colours.black);
        for (int k = 1; k <= 7; ++k) pxTkLn(xs[k], ys[k], xs[k + 1], ys[k + 1], width);
    }
    pxFgc(old);
}

void Gfx_Screen_Dimension(int x1, int y1, int x2, int y2, const char *label, int mode) {
    static const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(Screen_Colours.black);
    pxSFnt(0x1000);
    pxTkLn(x1, y1, x2, y2, 1);
    const int ends[2][2] = {{x1, y1}, {x2, y2}};
    for (const auto &e : ends) {
        if (Screen_Colours.white >= 0) {
            pxFgc(Screen_Colours.white);
            // The white mask goes first, so that the line does not show through the circle drawn
            // over it.
            pxMask(e[0] - 2, e[1] - 2, e[0] + 2, e[1] + 2, dot, 0);
        }
        pxFgc(Screen_Colours.black);
        pxCrcl(e[0], e[1], 2);
    }
    if (!label) return;
    int n = (int)std::strlen(label);
    switch (mode) {
    // Three pixels per character is half of an assumed width of 6, which centres the label: 4
    // characters start 12 pixels left of the middle. An unknown mode draws no label.
    case 0: pxText((x1 + x2) / 2 - 3 * n, y1 - 2, label, -1); break;
    case 1: pxText(x1 + 4, (y1 + y2) / 2 + 3, label, -1); break;
    case 2: pxText((x1 + x2) / 2 - 3 * n, (y1 + y2) / 2 + 10, label, -1); break;
    default: break;
    }
}

void Gfx_Screen_Arc(int x, int y, int radius, double start, double sweep, int fill, int line_colour, int width) {
    if (sweep < 0.001) return;
    // Steps of 11.25 degrees, rounded down, with i1 excluded. The 0.001 keeps an angle that lies
    // just under a step by rounding error on that step. Start 0 and sweep 90 give i0 = 0 and i1 =
    // 9, so 9 points.
    int i0 = (int)((start + 0.001) * 8 / 90), i1 = (int)((start + 0.001 + sweep) * 8 / 90 + 1);
    int n = i1 - i0;
    if (n <= 0) return;
    std::vector<int> xs((std::size_t)n), ys((std::size_t)n);
    for (int i = i0; i < i1; ++i) {
        double t = i * 0.19634954084936207;
        xs[(std::size_t)(i - i0)] = x - Gfx_Round_Pixel(radius * std::cos(t));
        ys[(std::size_t)(i - i0)] = y + Gfx_Round_Pixel(radius * std::sin(t));
    }
    int old;
    pxQFgc(&old);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, xs.data(), ys.data());
    }
    if (line_colour >= 0 && width >= 0 && n >= 2) {
        pxFgc(line_colour);
        for (int k = 0; k + 1 < n; ++k) pxTkLn(xs[(std::size_t)k], ys[(std::size_t)k], xs[(std::size_t)k + 1], ys[(std::size_t)k + 1], width);
    }
    pxFgc(old);
}
