// The ruler round a drawing: bands along the sides of a rectangle with marks at round world
// values (1, 2 or 5 times a power of ten, chosen so that the marks stay at least 8 pixels apart)
// and the values written at the long marks of the top and the left band.
#include "vexowin_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct Ruler {
    int type = 15;
    int band = Plat_Rgb(237, 228, 203), marks = Plat_Rgb(0, 0, 0), mark_length = 4;
    int band_width = 17;
    int left = 0, top = 0, right = -1, bottom = -1;
    int (*to_column)(float) = nullptr;
    int (*to_row)(float) = nullptr;
    long double (*column_to_world)(int) = nullptr;
    long double (*row_to_world)(int) = nullptr;
};
Ruler g_ruler;

constexpr int kMinMarkSpacing = 8;
constexpr int kMaxMarks = 2000;
constexpr int kSmallFont = 0x1002;

// The mark step for a scale of `pixels_per_unit`, and how many steps lie between two long marks.
bool mark_step(double pixels_per_unit, double *step, int *long_every) {
    if (!(pixels_per_unit > 0) || !std::isfinite(pixels_per_unit)) return false;
    const double want = kMinMarkSpacing / pixels_per_unit;
    double power = std::pow(10.0, std::floor(std::log10(want)));
    for (int guard = 0; guard < 4; ++guard, power *= 10)
        for (int base : {1, 2, 5})
            if (base * power >= want * (1 - 1e-9)) {
                *step = base * power;
                *long_every = base == 5 ? 2 : 5;
                return true;
            }
    return false;
}

// Marks of one band. along: first and last pixel of the band's length (columns for a horizontal
// band, rows for a vertical one); edge: the pixel row or column of the band's inner edge; out: the
// direction from the inner edge towards the outside (+1 or -1); labels: write the values.
void band_marks(bool horizontal, int along0, int along1, int edge, int out, bool labels) {
    const Ruler &r = g_ruler;
    long double (*to_world)(int) = horizontal ? r.column_to_world : r.row_to_world;
    int (*to_pixel)(float) = horizontal ? r.to_column : r.to_row;
    if (!to_world || !to_pixel || along1 <= along0) return;
    const long double w0 = to_world(along0), w1 = to_world(along1);
    const double lo = static_cast<double>(std::min(w0, w1)), hi = static_cast<double>(std::max(w0, w1));
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) return;
    double step;
    int long_every;
    if (!mark_step((along1 - along0) / (hi - lo), &step, &long_every)) return;
    const double first = std::ceil(lo / step - 1e-9), last = std::floor(hi / step + 1e-9);
    if (last - first > kMaxMarks) return;
    const int room = r.band_width - 1;
    for (double k = first; k <= last; ++k) {
        const double value = k * step;
        const int at = to_pixel(static_cast<float>(value));
        if (at < along0 || at > along1) continue;
        const long long index = std::llabs(static_cast<long long>(k));
        const bool is_long = index % long_every == 0;
        const int length = std::min(is_long ? 2 * r.mark_length : r.mark_length, room);
        if (length <= 0) continue;
        if (horizontal)
            pxLine(at, edge, at, edge + out * length);
        else
            pxLine(edge, at, edge + out * length, at);
        if (!labels || !is_long) continue;
        char text[32];
        std::snprintf(text, sizeof text, "%g", std::fabs(value) < step * 1e-6 ? 0.0 : value);
        int box[4];
        pxQTxX(text, -1, box);
        const int text_w = box[2] - box[0], text_h = box[3] - box[1];
        const int outer = edge + out * (r.band_width - 1);
        if (horizontal) {
            // beside the mark, at the band's outer side
            if (text_w + 2 > along1 - at || text_h > room) continue;
            pxText(at + 2, out < 0 ? outer + text_h : outer - 1, text, -1);
        } else {
            // below the mark, at the band's outer side
            if (text_w + 2 > room || text_h + 1 > along1 - at) continue;
            pxText(out < 0 ? outer + 1 : outer - text_w - 1, at + text_h + 1, text, -1);
        }
    }
}

} // namespace

void Set_Lineal_Type(int type) { g_ruler.type = type; }

void Set_Lineal_Color(int band, int marks, int mark_length) {
    g_ruler.band = band;
    g_ruler.marks = marks;
    g_ruler.mark_length = std::max(0, mark_length);
}

void Set_Lineal_Viewport(int band_width, int left, int top, int right, int bottom) {
    g_ruler.band_width = std::max(0, band_width);
    g_ruler.left = std::min(left, right), g_ruler.right = std::max(left, right);
    g_ruler.top = std::min(top, bottom), g_ruler.bottom = std::max(top, bottom);
}

void Set_Lineal_Transform(int (*world_to_column)(float), int (*world_to_row)(float),
                          long double (*column_to_world)(int), long double (*row_to_world)(int)) {
    g_ruler.to_column = world_to_column;
    g_ruler.to_row = world_to_row;
    g_ruler.column_to_world = column_to_world;
    g_ruler.row_to_world = row_to_world;
}

void Draw_Lineal(void) {
    const Ruler &r = g_ruler;
    const int bw = r.band_width;
    if (!(r.type & 15) || bw <= 0 || r.right - r.left < 2 * bw || r.bottom - r.top < 2 * bw) return;
    const bool top = r.type & 1, bottom = r.type & 2, left = r.type & 4, right = r.type & 8;
    int colour;
    pxQFgc(&colour);
    // the bands, then their frame
    pxFgc(r.band);
    if (top) pxRect(r.left, r.top, r.right, r.top + bw - 1);
    if (bottom) pxRect(r.left, r.bottom - bw + 1, r.right, r.bottom);
    if (left) pxRect(r.left, r.top, r.left + bw - 1, r.bottom);
    if (right) pxRect(r.right - bw + 1, r.top, r.right, r.bottom);
    pxFgc(r.marks);
    const int c0 = left ? r.left + bw : r.left, c1 = right ? r.right - bw : r.right;
    const int r0 = top ? r.top + bw : r.top, r1 = bottom ? r.bottom - bw : r.bottom;
    if (top) {
        pxLine(r.left, r.top, r.right, r.top);
        pxLine(c0, r0 - 1, c1, r0 - 1);
    }
    if (bottom) {
        pxLine(r.left, r.bottom, r.right, r.bottom);
        pxLine(c0, r1 + 1, c1, r1 + 1);
    }
    if (left) {
        pxLine(r.left, r.top, r.left, r.bottom);
        pxLine(c0 - 1, r0, c0 - 1, r1);
    }
    if (right) {
        pxLine(r.right, r.top, r.right, r.bottom);
        pxLine(c1 + 1, r0, c1 + 1, r1);
    }
    Pop_RFont(kSmallFont);
    if (top) band_marks(true, c0, c1, r0 - 1, -1, true);
    if (bottom) band_marks(true, c0, c1, r1 + 1, +1, !top);
    if (left) band_marks(false, r0, r1, c0 - 1, -1, true);
    if (right) band_marks(false, r0, r1, c1 + 1, +1, !left);
    Push_RFont();
    pxFgc(colour);
}
