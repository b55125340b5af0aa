// Model-coordinate drawing into the current view area of the page-element library: the static
// transform, line and fill primitives added as display-list nodes, polygons painted through a
// paint node from their own unmodified points, and the labels drawn with boxes and lines.
#include "model_draw.h"

#include "elem_context.h"
#include "plane_transform.h"
#include "svarea.h"
#include "vexowin.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

namespace {

// Converts model points to whole pixels with one shared transform and adds them as nodes to the
// area that Elem_Get_Area returns. Transform, line switch, colours and area are set beforehand;
// changing them later does not move nodes already added. Outlines are broken into MDraw_Line
// calls, discs into MDraw_Filled_Rect calls. Polygons keep their points here, because their nodes
// hold just a pointer to them. The label functions pass the text position on untransformed, while
// their boxes and underline go through the transform.
double g_tx = 0, g_ty = 0, g_angle = 0, g_scale = 1.0;
// Lines are added for exactly 1; fills, polygons and the dimension figure ignore the switch.
int g_lines = 1;

// Points of one polygon node, kept for as long as its area's display list may hold the node.
struct Polygon_Points {
    std::vector<int> xs, ys;
    int colour;
};
// Keyed by area. A deque is needed because push_back leaves the addresses of its earlier elements
// valid, and the nodes point at them; a vector would move them when it grows.
std::map<int, std::deque<Polygon_Points>> g_polygons;

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int px(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

void to_px(double x, double y, int &ix, int &iy) {
    MDraw_To_Pixel(&x, &y);
    ix = px(x), iy = px(y);
}

int area() { return Elem_Get_Area(); }

// Measures without the RFONT_STYLE_MASK bits, so fonts differing just in these get the same width.
int raw_width(const char *text, int word) {
    if (!text || !*text) return 0;
    Pop_RFont(word & ~RFONT_STYLE_MASK);
    int w = Elem_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

} // namespace

void MDraw_Set_Transform(double tx, double ty, double angle, double scale) {
    g_tx = tx, g_ty = ty, g_angle = angle, g_scale = scale;
}
double MDraw_Get_Scale(void) { return g_scale; }
void MDraw_Set_Line_Switch(int on) { g_lines = on; }

// Scales first, then shifts, then turns by -angle, so tx and ty are in pixels. With scale 2, tx
// 10, ty 0 and angle 0, (20, 5) becomes (30, 10). Both results need both inputs, hence the
// temporaries.
void MDraw_To_Pixel(double *x, double *y) {
    double c = std::cos(g_angle), s = std::sin(g_angle), k = g_scale;
    double X = (k * *x - g_tx) * c + (k * *y - g_ty) * s;
    double Y = (k * *y - g_ty) * c - (k * *x - g_tx) * s;
    *x = X, *y = Y;
}

// Exact inverse without rounding: turn back, shift, divide. The scale must not be 0.
void MDraw_From_Pixel(double *x, double *y) {
    double c = std::cos(g_angle), s = std::sin(g_angle), k = g_scale;
    double X = (*x * c - *y * s + g_tx) / k, Y = (*x * s + *y * c + g_ty) / k;
    *x = X, *y = Y;
}

// Unrounded; the arguments are copies. At scale 2, (0, 0) to (3, 4) gives 10.
double MDraw_Pixel_Distance(double x1, double y1, double x2, double y2) {
    MDraw_To_Pixel(&x1, &y1);
    MDraw_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void MDraw_Line(double x1, double y1, double x2, double y2) {
    if (g_lines != 1) return;
    int a, b, c, d;
    to_px(x1, y1, a, b);
    to_px(x2, y2, c, d);
    SvArea_Add_Line(area(), a, b, c, d, Elem_Get_Colour());
}

void MDraw_Rect(double x1, double y1, double x2, double y2) {
    MDraw_Line(x1, y1, x2, y1);
    MDraw_Line(x2, y1, x2, y2);
    MDraw_Line(x2, y2, x1, y2);
    MDraw_Line(x1, y2, x1, y1);
}

void MDraw_Filled_Rect(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    to_px(x1, y1, a, b);
    to_px(x2, y2, c, d);
    SvArea_Add_Filled_Rect(area(), a, b, c, d, Elem_Get_Fill_Colour());
}

void MDraw_Circle(double cx, double cy, double r) {
    for (int i = 0; i < 72; ++i) {
        // The index wraps to 0, so the last of the 72 chords ends exactly where the first began.
        int j = (i + 1) % 72;
        MDraw_Line(cx + r * std::cos(i * 5 * kRadPerDeg), cy + r * std::sin(i * 5 * kRadPerDeg), cx + r * std::cos(j * 5 * kRadPerDeg),
                   cy + r * std::sin(j * 5 * kRadPerDeg));
    }
}

// Angles are in radians and do not wrap: an arc across zero needs an end above a full turn. The 73
// points limit the arc to 72 chords of 5 degrees, one full turn.
void MDraw_Arc(double cx, double cy, double r, double start, double end) {
    if (end <= start) return;
    double xs[73], ys[73];
    int n = 0;
    for (int k = 0; n < 73; ++k) {
        double a = start + k * 5 * kRadPerDeg;
        if (a >= end) break;
        xs[n] = cx + r * std::cos(a), ys[n] = cy + r * std::sin(a);
        ++n;
    }
    for (int i = 0; i + 1 < n; ++i) MDraw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void MDraw_Polyline(int n, const double *xs, const double *ys) {
    if (g_lines != 1 || !xs || !ys) return;
    for (int i = 0; i + 1 < n; ++i) MDraw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void MDraw_Filled_Disc(double cx, double cy, double r) {
    // Overlays inscribed rectangles whose corners run along a quarter circle. The step depends on
    // the radius in model units: r = 5 takes 16 rectangles, r = 50 takes 32 and larger discs 64.
    double step = r < 10 ? kPi / 32 : r < 100 ? kPi / 64 : kPi / 128;
    for (int i = 0;; ++i) {
        double a = i * step;
        if (a >= kPi / 2) break;
        MDraw_Filled_Rect(cx + r * std::sin(a), cy + r * std::cos(a), cx - r * std::sin(a), cy - r * std::cos(a));
    }
}

void MDraw_Polygon(int n, const double *xs, const double *ys) {
    int a = area();
    if (n < 1 || !xs || !ys) return;
    SvArea_Record *rec = SvArea_Get_Record(a);
    if (!rec) return;
    std::deque<Polygon_Points> &store = g_polygons[a];
    // Clearing is allowed just while the list is empty; otherwise remaining nodes would point at
    // destroyed points.
    if (!rec->first) store.clear();  // the area's list was emptied: its polygon nodes are gone
    Polygon_Points p;
    p.colour = Elem_Get_Fill_Colour();
    int mx = 0, my = 0;
    for (int i = 0; i < n; ++i) {
        int ix, iy;
        to_px(xs[i], ys[i], ix, iy);
        p.xs.push_back(ix), p.ys.push_back(iy);
        mx = std::min(mx, ix), my = std::min(my, iy);
    }
    store.push_back(std::move(p));
    SvArea_Add_Paint_Callback(a, 0, 0, mx, my, &store.back(), MDraw_Paint_Polygon);
}

void MDraw_Paint_Polygon(int x1, int y1, int, int, void *user) {
    const Polygon_Points *p = static_cast<const Polygon_Points *>(user);
    // MDraw_Polygon also adds nodes for one or two points; they paint nothing.
    if (!p || p->xs.size() < 3) return;
    std::vector<int> xs(p->xs), ys(p->ys);
    for (std::size_t i = 0; i < xs.size(); ++i) xs[i] += x1, ys[i] += y1;
    pxFgc(p->colour);
    pxFill((int)xs.size(), xs.data(), ys.data());
}

void MDraw_Dimension(int mode, double x1, double y1, double x2, double y2, double offset) {
    double a = g_angle, k = g_scale, c = std::cos(a), s = std::sin(a);
    if (mode == 0 || mode == 3) {
        // The new values are all computed from the unchanged arguments and assigned afterwards,
        // since the second point's formula still uses the first point's old coordinates.
        double ny1 = (y1 * c + g_ty) / k;
        double ny2 = (y2 * c + g_ty + s * (g_tx - y1 * s) / k) / k;
        if (mode == 3) {
            double d = (g_tx - y2 * s + c * (g_tx - y1 * s) / k) / k;
            double nx1 = (x1 * c + g_tx - d * s) / k;
            double nx2 = (x2 * c + g_tx - s * (x1 * s + g_ty + d * c) / k) / k;
            x1 = nx1, x2 = nx2;
        }
        y1 = ny1, y2 = ny2;
    } else if (mode == 1) {
        double nx1 = (x1 * c + g_tx) / k;
        double nx2 = (x2 * c + g_tx - s * (x1 * s + g_ty) / k) / k;
        x1 = nx1, x2 = nx2;
    }
    // Dividing by the scale makes both lengths pixel sizes: at scale 2 an offset of 20 is 10 model
    // units and the overrun 2.5.
    double r = 5 / k, R = offset / k;
    double E = Plane_Line_Angle(x1, y1, x2, y2);
    double xs[8] = {x1, x2}, ys[8] = {y1, y2};
    // Turning the line by its negative angle lets the figure be built with offsets along the axes;
    // the second call turns all eight points back.
    Plane_Transform_Points(xs, ys, 2, 0, 0, -E, 1);
    double a1 = xs[0], b1 = ys[0], a2 = xs[1], b2 = ys[1];
    double h = (a2 - a1 >= 0) ? r : -r;
    double px_[6] = {a1, a1 - h, a1, a2, a2 + h, a2}, py_[6] = {b1 - r, b1, b1 + R, b2 - r, b2, b2 + R};
    for (int i = 0; i < 6; ++i) xs[2 + i] = px_[i], ys[2 + i] = py_[i];
    Plane_Transform_Points(xs, ys, 8, 0, 0, E, 1);
    int ix[8], iy[8];
    for (int i = 0; i < 8; ++i) to_px(xs[i], ys[i], ix[i], iy[i]);
    int col = Elem_Get_Colour(), ar = area();
    // The dimension line overruns both ends by 5 pixels; the two lines after it cross it at the
    // measured points, from the overrun on one side to the offset on the other.
    SvArea_Add_Line(ar, ix[3], iy[3], ix[6], iy[6], col);
    SvArea_Add_Line(ar, ix[2], iy[2], ix[4], iy[4], col);
    SvArea_Add_Line(ar, ix[5], iy[5], ix[7], iy[7], col);
}

int Elem_Underlined_Label(int x, int y, const char *text, const int *enable) {
    if (area() < 0) return 0;
    int W = Elem_Label_Width(text, Elem_Get_Font());
    // With the line switch off the label appears without its underline, but the returned width
    // stays the same.
    MDraw_Line(x - 2, y + 3, x + W + 2, y + 3);
    Elem_Label(x, y, text, enable);
    return W + 4;
}

int Elem_Filled_Label(int x, int y, const char *text, const int *enable) {
    if (area() < 0) return 0;
    int W = Elem_Label_Width(text, Elem_Get_Font());
    // The box is added before the text, which would otherwise be covered by it.
    MDraw_Filled_Rect(x - 3, y + 5, x + W + 3, y - 12);
    Elem_Label(x, y, text, enable);
    return W + 8;
}

int Elem_Filled_Heading(int x, int y, const char *text, const int *enable) {
    if (area() < 0) return 0;
    int W = Elem_Label_Width(text, Elem_Get_Font());
    MDraw_Filled_Rect(x - 3, y + 5, x + W + 3, y - 12);
    return Elem_Heading(x, y, text, enable) + 6;
}

int Elem_Check_Box(int x, int y, const char *label, int *target, const int *state) {
    int a = area();
    if (a < 0) return 0;
    Elem_Context *ctx = Elem_Get_Context();
    int st = state ? *state : 1;
    int colour = (st == 1 || st == -1) ? ctx->text_colour : Nearest_RGB_Color(198, 195, 198);
    // State -1 has the colour of an enabled box but shares the zero cell with disabled ones; its
    // label is added a second time below.
    int *cell = st == 1 ? &ctx->one_cell : &ctx->zero_cell;
    if (ctx->fill_colour == Nearest_RGB_Color(255, 251, 240) && (st == 1 || st == -1)) {
        // MDraw_Filled_Rect takes its colour from the context, so white is set for this one square
        // and the old fill put back.
        int fill = ctx->fill_colour;
        ctx->fill_colour = Nearest_RGB_Color(255, 255, 255);
        MDraw_Filled_Rect(x, y, x + 10, y - 10);
        ctx->fill_colour = fill;
    }
    // The font word is fixed when the node is added, so a changed *target shows in bold after the
    // page is rebuilt.
    int font = ctx->font | ((target && *target && st) ? RFONT_BOLD_BIT : 0);
    SvArea_Add_Check_Box(a, x + 20, y, label ? label : "", font, colour, target, cell);
    if (st == -1) SvArea_Add_Text(a, x + 20, y, label ? label : "", font, colour, 0);
    int width;
    if (!label || !*label) width = 13;
    else {
        int wl = raw_width(label, ctx->font);
        // Uses the context's font, not the bold one, so ticking does not change the width. A text
        // 60 wide gives 85, or 83 without style bits.
        width = (wl > 0 ? wl + 25 : 22) - ((ctx->font & RFONT_STYLE_MASK) ? 0 : 2);
    }
    ctx->last_x1 = x, ctx->last_x2 = x + width, ctx->last_y1 = y - 13, ctx->last_y2 = y + 5;
    ctx->last_state = st;
    return width;
}
