// The screen drawing kit: a static plane transform and pen, and primitives that transform their
// model points, round them half away from zero and draw them at once with the px calls of the
// window library (nothing is kept in a display list).
#include "scr_kit.h"

#include "num_round.h"
#include "plane_transform.h"
#include "vexowin.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The transform starts as the identity: origin 0, no rotation, scale 1. It holds for all later
// drawing until GuiKit_Set_Transform replaces it.
double g_x0 = 0, g_y0 = 0, g_a = 0, g_sx = 1.0, g_sy = 1.0;
int g_pen = 1, g_style = 0;
// Shared by the three pattern calls, so the rows returned by GuiKit_Fill_Pattern_Rows change with
// the next of them.
unsigned short g_pattern[16];

int px(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

void to_px(double x, double y, int &ix, int &iy) {
    GuiKit_To_Pixel(&x, &y);
    ix = px(x), iy = px(y);
}

// Measures without the style bits of the font. The font call before and the one after the query
// belong together and must stay paired.
int width_in(const char *text, int font) {
    if (!text || !*text) return 0;
    Pop_RFont(font & ~RFONT_STYLE_MASK);
    int box[4];
    pxQTxX(text, -1, box);
    Push_RFont();
    return box[2] - box[0];
}

void polygon_px(const double *xs, const double *ys, int n) {
    std::vector<int> ix((std::size_t)n), iy((std::size_t)n);
    for (int i = 0; i < n; ++i) to_px(xs[i], ys[i], ix[(std::size_t)i], iy[(std::size_t)i]);
    pxFill(n, ix.data(), iy.data());
}

} // namespace

void GuiKit_Set_Transform(double x0, double y0, double a, double sx, double sy) {
    g_x0 = x0, g_y0 = y0, g_a = a, g_sx = sx, g_sy = sy;
}
double GuiKit_Scale_X(void) { return g_sx; }
double GuiKit_Scale_Y(void) { return g_sy; }

// Moves the point to the origin, turns it by -a and scales it. With a 90 degree angle, origin 0
// and scale 1 the point (1, 0) becomes (0, -1). Both results are computed before either is stored,
// because each needs both inputs.
void GuiKit_To_Pixel(double *x, double *y) {
    double c = std::cos(g_a), s = std::sin(g_a);
    double X = ((*x - g_x0) * c + (*y - g_y0) * s) * g_sx;
    double Y = ((g_x0 - *x) * s + (*y - g_y0) * c) * g_sy;
    *x = X, *y = Y;
}

// With one pointer null the other value is taken as a length along its axis: it is scaled, but
// neither moved nor rotated.
void GuiKit_To_Pixel_Checked(double *x, double *y) {
    if (x && y) GuiKit_To_Pixel(x, y);
    else if (x) *x *= g_sx;
    else if (y) *y *= g_sy;
}

// The inverse of GuiKit_To_Pixel: it unscales, turns by +a and adds the origin, so (0, -1) from
// the example there comes back as (1, 0). Both scales must be non-zero.
void GuiKit_From_Pixel(double *x, double *y) {
    double u = *x / g_sx, v = *y / g_sy, c = std::cos(g_a), s = std::sin(g_a);
    *x = u * c - v * s + g_x0;
    *y = v * c + u * s + g_y0;
}

// Works on unrounded pixel positions, so short distances keep their fraction.
double GuiKit_Pixel_Distance(double x1, double y1, double x2, double y2) {
    GuiKit_To_Pixel(&x1, &y1);
    GuiKit_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void GuiKit_Set_Pen_Width(int w) { g_pen = w; }
void GuiKit_Set_Line_Style(int style) {
    g_style = style;
    pxSLn(style);
}
int GuiKit_Line_Style(void) { return g_style; }

void GuiKit_Fill_Pattern_Dots(void) {
    for (int i = 0; i < 16; ++i) g_pattern[i] = (i % 2 == 0) ? 0x5555 : 0x0000;
    pxSUFA(g_pattern);
}
void GuiKit_Fill_Pattern_Scales(void) {
    const unsigned short rows[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    for (int i = 0; i < 16; ++i) g_pattern[i] = rows[i % 4];
    pxSUFA(g_pattern);
}
void GuiKit_Fill_Pattern_Lines(void) {
    for (unsigned short &r : g_pattern) r = 0x1111;
    pxSUFA(g_pattern);
}
const unsigned short *GuiKit_Fill_Pattern_Rows(void) { return g_pattern; }

// The radius is half the pen width, rounded. Pen 2 gives 1 and a single pixel, pen 3 gives 2 and a
// filled disc. The disc is laid around the already rounded centre, so the position's fraction does
// not alter its shape.
void GuiKit_Dot(double x, double y) {
    int ix, iy;
    to_px(x, y, ix, iy);
    int r = px(g_pen / 2.0);
    if (r >= 2) {
        int xs[72], ys[72];
        for (int i = 0; i < 72; ++i) {
            xs[i] = px(ix + r * std::cos(i * 5 * kRadPerDeg));
            ys[i] = px(iy + r * std::sin(i * 5 * kRadPerDeg));
        }
        pxFill(72, xs, ys);
    } else {
        pxDot(ix, iy);
    }
}

void GuiKit_Line(double x1, double y1, double x2, double y2) {
    if (g_pen == 0) return;
    int a, b, c, d;
    to_px(x1, y1, a, b);
    to_px(x2, y2, c, d);
    if (g_pen == 1) {
        pxLine(a, b, c, d);
    } else if (g_pen > 3 || g_style == 0) {
        pxTkLn(a, b, c, d, g_pen);
    } else {
        // Styled lines of width 2 or 3 are built from parallel one-pixel lines. The offsets are in
        // pixels, added after the transform, so the width does not depend on the scale.
        static const int off3[3] = {1, 0, -1}, off2[2] = {1, 0};
        const int *off = g_pen == 3 ? off3 : off2;
        bool shift_y = (c - a) > (d - b);
        for (int i = 0; i < g_pen; ++i) {
            pxSLn(g_style);
            if (shift_y) pxLine(a, b + off[i], c, d + off[i]);
            else pxLine(a + off[i], b, c + off[i], d);
        }
    }
}

// Four separate lines, so the outline follows a rotated transform and uses the current pen and
// style.
void GuiKit_Rect(double x1, double y1, double x2, double y2) {
    GuiKit_Line(x1, y1, x2, y1);
    GuiKit_Line(x2, y1, x2, y2);
    GuiKit_Line(x2, y2, x1, y2);
    GuiKit_Line(x1, y2, x1, y1);
}
void GuiKit_Rect_Centred(double cx, double cy, double w, double h) {
    GuiKit_Rect(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h);
}

// Transforms two opposite corners and fills the upright pixel box between them. An area that must
// turn with the transform goes through GuiKit_Fill_Polygon, which transforms each corner.
void GuiKit_Fill_Rect(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    to_px(x1, y1, a, b);
    to_px(x2, y2, c, d);
    pxRect(a, b, c, d);
}
void GuiKit_Fill_Rect_Centred(double cx, double cy, double w, double h) {
    GuiKit_Fill_Rect(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h);
}
void GuiKit_Clear_Rect(double x1, double y1, double x2, double y2) {
    int fg;
    pxQFgc(&fg);
    pxFgc(GetNXEColor(-1));
    GuiKit_Fill_Rect(x1, y1, x2, y2);
    pxFgc(fg);
}

// 72 chords of 5 degrees, each transformed like any other line, so pen and style apply and unequal
// scales give an ellipse. The modulo joins the last chord to the first point.
void GuiKit_Circle(double cx, double cy, double r) {
    for (int i = 0; i < 72; ++i) {
        int j = (i + 1) % 72;
        GuiKit_Line(cx + r * std::cos(i * 5 * kRadPerDeg), cy + r * std::sin(i * 5 * kRadPerDeg), cx + r * std::cos(j * 5 * kRadPerDeg),
                    cy + r * std::sin(j * 5 * kRadPerDeg));
    }
}
void GuiKit_Fill_Circle(double cx, double cy, double r) {
    double xs[72], ys[72];
    for (int i = 0; i < 72; ++i) xs[i] = cx + r * std::cos(i * 5 * kRadPerDeg), ys[i] = cy + r * std::sin(i * 5 * kRadPerDeg);
    polygon_px(xs, ys, 72);
}

// Closes the outline by itself, so the first point need not be repeated at the end.
void GuiKit_Polygon(int n, const double *xs, const double *ys) {
    if (n < 2 || !xs || !ys) return;
    for (int i = 0; i < n; ++i) GuiKit_Line(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}
void GuiKit_Fill_Polygon(int n, const double *xs, const double *ys) {
    if (n < 3 || !xs || !ys) return;
    polygon_px(xs, ys, n);
}

// Fills a strip of the given width centred on the line, in model units. A pattern holds for this
// call only and is switched off at the end.
void GuiKit_Band(double x1, double y1, double x2, double y2, double width, const unsigned short *pattern) {
    // Start values for a vertical line, where the slope would divide by zero: the half width then
    // goes fully into x. A vertical line at x = 10 with width 4 is filled from 8 to 12.
    double sa = 1, ca = 0;
    if (std::fabs(x2 - x1) >= 1e-5) {
        double a = std::atan((y2 - y1) / (x2 - x1));
        sa = std::sin(a), ca = std::cos(a);
    }
    double dx = width / 2 * sa, dy = width / 2 * ca;
    double xs[4] = {x1 - dx, x2 - dx, x2 + dx, x1 + dx}, ys[4] = {y1 + dy, y2 + dy, y2 - dy, y1 - dy};
    if (pattern) pxSUFA(pattern);
    polygon_px(xs, ys, 4);
    if (pattern) pxSFA(0);
}

void GuiKit_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int kind) {
    double len = std::hypot(x2 - x1, y2 - y1);
    // The head is never longer than the arrow nor wider than it is long. For an arrow of length 3,
    // a head of 5 by 4 shrinks to 3 by 3.
    double hl = std::min(head_length, len), hw = std::min(head_width, hl);
    double xs[4] = {x1, x2, x2, x2}, ys[4] = {y1, y2, y2, y2};
    double e = Plane_Line_Angle(x1, y1, x2, y2);
    // Turning the arrow level lets the head's corners be set by plain steps in x and y; the second
    // call turns all points back.
    Plane_Transform_Points(xs, ys, 4, 0, 0, -e, 1);
    xs[2] -= hl, ys[2] -= hw / 2;
    xs[3] -= hl, ys[3] += hw / 2;
    Plane_Transform_Points(xs, ys, 4, 0, 0, e, 1);
    GuiKit_Line(xs[0], ys[0], xs[1], ys[1]);
    if (kind == 1) {
        double hx[3] = {xs[1], xs[2], xs[3]}, hy[3] = {ys[1], ys[2], ys[3]};
        polygon_px(hx, hy, 3);
    } else {
        GuiKit_Line(xs[2], ys[2], xs[1], ys[1]);
        GuiKit_Line(xs[3], ys[3], xs[1], ys[1]);
    }
}

void GuiKit_Axes(double x0, double y0, const char *xlabel, const char *ylabel, double lx, double ly, double angle,
                 double scale) {
    // The arrow heads have a length of 10 / scale in model units, 0.2 for a scale of 50, and the
    // label offsets follow from it. scale must not be 0.
    double k = 1 / scale, s = 10 * k;
    double xs[2] = {0, lx * k}, ys[2] = {0, ly * k};
    Plane_Transform_Points_Back(xs, ys, 2, x0, y0, angle, k);
    GuiKit_Arrow(xs[0], ys[0], xs[1], ys[0], s, 0.8 * s, 1);
    GuiKit_Arrow(xs[0], ys[0], xs[0], ys[1], s, 0.8 * s, 1);
    GuiKit_Text_Plain(xs[0] + 0.6 * s, ys[1], ylabel, 4096);
    GuiKit_Text_Plain(xs[1], ys[0] - 0.6 * s, xlabel, 4096);
}

void GuiKit_Axes_Ex(double x0, double y0, const char *xlabel, const char *ylabel, double, double, double lx, double ly,
                    double angle, double scale) {
    GuiKit_Axes(x0, y0, xlabel, ylabel, lx, ly, angle, scale);
}

// Draws a dimension line with two extension lines and a text that may carry a smaller raised part.
// In mode 0 the y values are given in pixels, in mode 1 the x values; other modes take all four in
// model units.
void GuiKit_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text, const char *raised,
                      double extension) {
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0);
    int box[4] = {0, 0, 0, 0};
    double W = 0;
    if (text && *text) {
        // The heights 12 and 8.4 must match those used for drawing below, since the summed width W
        // places the raised part.
        pxChH(12);
        pxQGTX(text, -1, box);
        W += box[2] - box[0];
    }
    if (raised && *raised) {
        pxChH(8.4);
        pxQGTX(raised, -1, box);
        W += box[2] - box[0];
    }
    if (mode == 0) {
        // The conversion needs a full point and overwrites both values, so a copy stands in for
        // the coordinate that is already in model units.
        double tx = x1;
        GuiKit_From_Pixel(&tx, &y1);
        tx = x2;
        GuiKit_From_Pixel(&tx, &y2);
    } else if (mode == 1) {
        double ty = y1;
        GuiKit_From_Pixel(&x1, &ty);
        ty = y2;
        GuiKit_From_Pixel(&x2, &ty);
    }
    double a = Plane_Line_Angle(x1, y1, x2, y2);
    double p[2][2] = {{x1, x2}, {y1, y2}};
    Plane_Transform_Points(p[0], p[1], 2, 0, 0, -a, 1);
    double X1 = p[0][0], X2 = p[0][1], Y1 = p[1][0], Y2 = p[1][1];
    // Five pixels of overshoot and the extension length, turned into model units. s follows the
    // direction of the line, so the overshoot points outwards at both ends.
    double e = 5 / std::fabs(g_sx), d = extension / std::fabs(g_sy), s = X2 < X1 ? -1 : 1;
    // Laid out with the dimension line level: 3 to 6 is that line, 2 to 4 and 5 to 7 are the
    // extension lines, 8 holds the text 10 pixels off the line, and 9 the raised part. All are
    // turned back together.
    double xs[10] = {X1, X2, X1, X1 - s * e, X1, X2, X2 + s * e, X2, (X1 + X2) / 2, 0};
    double ys[10] = {Y1, Y2, Y1 - e, Y1, Y1 + d, Y2 - e, Y2, Y2 + d, Y1 + 10 / std::fabs(g_sy), 0};
    xs[9] = xs[8] - s * W / (2 * std::fabs(g_sx));
    ys[9] = ys[8] + s * d / 2;
    Plane_Transform_Points(xs, ys, 10, 0, 0, a, 1);
    int ix[10], iy[10];
    for (int i = 0; i < 10; ++i) {
        double x = xs[i], y = ys[i];
        GuiKit_To_Pixel(&x, &y);
        ix[i] = px(x);
        iy[i] = px((float)y);
    }
    pxLine(ix[3], iy[3], ix[6], iy[6]);
    pxLine(ix[2], iy[2], ix[4], iy[4]);
    pxLine(ix[5], iy[5], ix[7], iy[7]);
    pxOrnt(kPi - a);
    if (text && *text) {
        pxChH(12);
        pxGBTt(ix[8], iy[8], text, -1, 210);
    }
    if (raised && *raised) {
        pxChH(8.4);
        pxGBTt(ix[9], iy[9], raised, -1, 210);
    }
    // Resets the text direction so that text drawn later is level again.
    pxOrnt(0);
}

int GuiKit_Length_Label(double length, char *text, int text_size, char *raised, int raised_size) {
    double L = Num_Round_Decimals(length, 3);
    if (text_size > 0) text[0] = 0;
    if (raised_size > 0) raised[0] = 0;
    if (L < 0.01) return 0;
    double m = 100 * L;
    // The small addition catches products just below a whole number: 100 * 0.29 is
    // 28.999999999999996 and would otherwise be cut to 28.
    int whole = (int)(m + 0.0001);
    double f = m - whole;
    double fr = Num_Round_Decimals(f, 2);
    bool half = fr >= 0.25 && fr < 0.74999;
    if (L < 1) {
        if (half) {
            std::snprintf(text, (std::size_t)text_size, "%d", whole);
            std::snprintf(raised, (std::size_t)raised_size, "5");
        } else {
            std::snprintf(text, (std::size_t)text_size, "%.0f", m);
        }
    } else {
        // Fractions from 0.75 up go to the next hundredth. Those from 0.25 to below 0.75 keep the
        // lower one and get the raised 5 instead, so the two cases do not overlap.
        if (Num_Round_Decimals(m - 0.75 - whole, 2) >= 0) ++whole;
        std::snprintf(text, (std::size_t)text_size, "%.2f", whole / 100.0);
        if (half) std::snprintf(raised, (std::size_t)raised_size, "5");
    }
    return 1;
}

int GuiKit_Dimension_Length(int mode, double x1, double y1, double x2, double y2, double extension) {
    char text[64], raised[8];
    if (!GuiKit_Length_Label(std::hypot(x2 - x1, y2 - y1), text, sizeof text, raised, sizeof raised)) return 0;
    GuiKit_Dimension(mode, x1, y1, x2, y2, text, raised, extension);
    return 1;
}

// Bold is made by drawing the text a second time one pixel to the right.
void GuiKit_Text(double x, double y, const char *text, int font, int bold) {
    if (!text) return;
    int ix, iy;
    to_px(x, y, ix, iy);
    Pop_RFont(font);
    pxText(ix, iy, text, -1);
    if (bold) pxText(ix + 1, iy, text, -1);
    Push_RFont();
}
void GuiKit_Text_Plain(double x, double y, const char *text, int font) { GuiKit_Text(x, y, text, font, 0); }
void GuiKit_Text_Bold(double x, double y, const char *text, int font) { GuiKit_Text(x, y, text, font, 1); }

void GuiKit_Text_Right(double x, double y, const char *text, int font) {
    if (!text) return;
    int ix, iy;
    to_px(x, y, ix, iy);
    // Moves the start left by the text width less 2 pixels; bold adds 2. A width of 40 thus shifts
    // the start by 38, or by 40 in bold.
    ix -= width_in(text, font & ~RFONT_BOLD_BIT) + ((font & RFONT_BOLD_BIT) ? 2 : 0) - 2;
    Pop_RFont(font);
    pxText(ix, iy, text, -1);
    Push_RFont();
}

// The row follows vertical (0, 4, anything else) and the column horizontal (1, 4, anything else),
// so unknown values take the last row or column. Vertical 0 with horizontal 1 gives 0xCC.
int GuiKit_Box_Alignment(int vertical, int horizontal) {
    static const int table[3][3] = {{0xCC, 0xCA, 0xC9}, {0xD4, 0xD2, 0xD1}, {0xE4, 0xE2, 0xE1}};
    int r = vertical == 0 ? 0 : vertical == 4 ? 1 : 2;
    int c = horizontal == 1 ? 0 : horizontal == 4 ? 1 : 2;
    return table[r][c];
}

// Aligns the text in a box reaching 5 pixels to each side of the point, so the distance from the
// point stays the same at any scale.
void GuiKit_Text_Boxed(double x, double y, const char *text, int font, int vertical, int horizontal) {
    if (!text) return;
    int ix, iy;
    to_px(x, y, ix, iy);
    Pop_RFont(font);
    pxBTxt(ix - 5, iy - 5, ix + 5, iy + 5, text, -1, GuiKit_Box_Alignment(vertical, horizontal));
    Push_RFont();
}
