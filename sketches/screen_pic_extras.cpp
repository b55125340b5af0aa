// Screen drawers kept with the shape module that no page of the programs calls: the thick segment,
// the bolt seen along its axis as outlines only, the slotted hole and the arc points of an ellipse.
#include "screen_pic.h"
#include "screen_pic_internal.h"

#include <cmath>
#include <utility>

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "num_constants.h"

void ScreenPic_Thick_Segment(int x1, int y1, int x2, int y2, int w, int h, int fill, int edge_width,
                             int edge_colour) {
    const int xs[4] = {x1 - w / 2, x2 - w / 2, x2 + w / 2, x1 + w / 2};
    const int ys[4] = {y1 - h / 2, y2 - h / 2, y2 + h / 2, y1 + h / 2};
    ScreenPic_Polygon_4(xs, ys, fill, edge_width, edge_colour);
}

void ScreenPic_Bolt_Plan_Outline(int x, int y, int hole_r, int hex_r, int washer_r, int edge_width, int colour) {
    if (washer_r > 0) ScreenPic_Circle(x, y, washer_r, -1, edge_width, colour);
    if (hex_r > 0) ScreenPic_Hexagon(x, y, hex_r, -1, edge_width, colour);
    if (hole_r > 0) ScreenPic_Circle(x, y, hole_r, -1, edge_width, colour);
}

void ScreenPic_Slot(int x, int y, int r, int length, double angle_deg, int fill, int edge_width, int edge_colour) {
    if (r <= 0 || r > length) return;
    int xs[18], ys[18];
    for (int k = 0; k <= 8; ++k) {
        // right half circle from (L/2, r) down to (L/2, -r), then the left one back up
        xs[k] = length / 2 + Gfx_Round_Pixel(r * std::sin(k * kPi / 8));
        ys[k] = Gfx_Round_Pixel(r * std::cos(k * kPi / 8));
        xs[9 + k] = -length / 2 - Gfx_Round_Pixel(r * std::sin(k * kPi / 8));
        ys[9 + k] = -Gfx_Round_Pixel(r * std::cos(k * kPi / 8));
    }
    if (std::fabs(angle_deg) > 0.01) {
        const double t = angle_deg * kPi / 180, c = std::cos(t), s = std::sin(t);
        for (int k = 0; k < 18; ++k) {
            const double px = xs[k], py = ys[k];
            xs[k] = static_cast<int>(px * c + py * s);
            ys[k] = static_cast<int>(py * c - px * s);
        }
    }
    for (int k = 0; k < 18; ++k) {
        xs[k] += x;
        ys[k] += y;
    }
    ScreenPic_Polygon(18, xs, ys, fill, edge_width, edge_colour);
}

void ScreenPic_Arc_Points(int x, int y, int a, int b, int *xs, int *ys, int k, int n, int direction) {
    if (n <= 0 || !xs || !ys) return;
    for (int i = 1; i <= n; ++i) {
        const double th = (k + i) * (kPi / 2) / (n + 1);
        xs[i - 1] = x + Gfx_Round_Pixel(a * std::sin(th));
        ys[i - 1] = y - Gfx_Round_Pixel(b * std::cos(th));
    }
    if (direction < 0)
        for (int i = 0, j = n - 1; i < j; ++i, --j) {
            std::swap(xs[i], xs[j]);
            std::swap(ys[i], ys[j]);
        }
}
