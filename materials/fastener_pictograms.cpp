// Fastener and weld pictograms: filled outlines drawn with the pixel primitives, every record
// length scaled and rounded to a whole pixel, and dimension lines with their labels.
#include "fastener_pictograms.h"

#include "gfx_symbols.h"
#include "weld_data.h"
#include "vexowin.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const int kBlack = Plat_Rgb(0, 0, 0);

// Each length is rounded on its own, so later sums add whole pixels and neighbouring parts meet
// without gaps, at the price of a total that may differ slightly from the scaled sum.
int px(double mm, double scale) { return Gfx_Round_Pixel(mm * scale); }

// A filled polygon with a black outline of the given width.
void polygon(int n, const int *xs, const int *ys, int fill, int width) {
    // The current colour is read first and put back at the end, so callers keep theirs. The
    // outline must follow the fill, which would otherwise cover its inner half.
    int old;
    pxQFgc(&old);
    pxFgc(fill);
    pxFill(n, xs, ys);
    pxFgc(kBlack);
    // The modulo joins the last corner back to the first. A width of 0 or less still gives a 1 px
    // outline.
    for (int i = 0; i < n; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n], std::max(width, 1));
    pxFgc(old);
}

void box(int x1, int y1, int x2, int y2, int fill) {
    int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    polygon(4, xs, ys, fill, 1);
}

// A dashed extension line (line style 3).
void extension(int x1, int y1, int x2, int y2) {
    int old;
    pxQFgc(&old);
    pxFgc(kBlack);
    pxSLn(3);
    pxLine(x1, y1, x2, y2);
    // Line style goes back to 0, not to the style found on entry; only the colour is saved and
    // restored.
    pxSLn(0);
    pxFgc(old);
}

} // namespace

int Pict_Fastener_Colour(void) { return Plat_Rgb(196, 217, 196); }
int Pict_Plate_Colour(int shade) { return shade ? Plat_Rgb(213, 213, 255) : Plat_Rgb(196, 196, 255); }

void Bolt_Draw_Hex_Side(int x, int base_y, int height, int upper_chamfer, int lower_chamfer, int width, int fill) {
    // y grows downwards, so base_y is the lower edge and the body rises from it by height. A width
    // of 48 gives half 24, corner cuts of 4 and inner edges 12 px either side of x.
    int half = width / 2, cut = Gfx_Round_Pixel(width / 12.0), top = base_y - height;
    int xs[8] = {x - half + cut, x + half - cut, x + half, x + half, x + half - cut, x - half + cut, x - half, x - half};
    int ys[8] = {top, top, top + cut, base_y - cut, base_y, base_y, base_y - cut, top + cut};
    polygon(8, xs, ys, fill, 1);
    // A hexagon seen across its corners shows a middle face of half the width and two outer faces
    // of a quarter each.
    int q = width / 4;
    // Black is set again because polygon has put the earlier colour back.
    pxFgc(kBlack);
    pxLine(x - q, top, x - q, base_y);
    pxLine(x + q, top, x + q, base_y);
    // chamfer lines: the rounded corners of the faces at the top and bottom
    if (upper_chamfer > 0) {
        pxLine(x - half, top + upper_chamfer, x - q, top);
        pxLine(x + half, top + upper_chamfer, x + q, top);
    }
    if (lower_chamfer > 0) {
        pxLine(x - half, base_y - lower_chamfer, x - q, base_y);
        pxLine(x + half, base_y - lower_chamfer, x + q, base_y);
    }
}

// The bottom width comes before the height and the top width last, so swapped arguments turn the
// shape upside down. Halves are integer divisions: a width of 15 is drawn 14 px wide.
void Bolt_Draw_Trapezoid(int x, int top_y, int bottom_width, int height, int top_width, int fill) {
    int xs[4] = {x - top_width / 2, x + top_width / 2, x + bottom_width / 2, x - bottom_width / 2};
    int ys[4] = {top_y, top_y, top_y + height, top_y + height};
    polygon(4, xs, ys, fill, 1);
}

void Bolt_Draw_Pictogram(int x, int top_y, double scale, const Fastener_Record *f, const int layers[4]) {
    if (!f || !layers) return;
    const int green = Pict_Fastener_Colour();
    int total = 0;
    // Negative layers count as zero. The sum is the grip, so top_y and bottom are the outer faces
    // of the plates.
    for (int i = 0; i < 4; ++i) total += std::max(layers[i], 0);
    int bottom = top_y + total;
    int below = bottom;  // lowest point drawn, for the dimension line
    if (f->kind == BOLT_KIND_RIVET) {
        // A hole of 20 px gives round heads of radius 16; the minimum of 1 keeps a tiny rivet's
        // arc from vanishing.
        int w = px(f->d0, scale), r = std::max(1, Gfx_Round_Pixel(0.8 * w));
        box(x - w / 2, top_y, x + w / 2, bottom, green);
        if (f->countersunk) {
            // The upper cone is widest at the top face and narrows to the shank; the lower one is
            // its mirror image, ending flush with the bottom face.
            Bolt_Draw_Trapezoid(x, top_y, w, px(f->tks, scale), px(f->dms, scale), green);
            int h = px(f->tms, scale);
            Bolt_Draw_Trapezoid(x, bottom - h, px(f->dms, scale), h, w, green);
        } else {
            Gfx_Screen_Arc(x, top_y, r, 180, 180, green, kBlack, 1);
            Gfx_Screen_Arc(x, bottom, r, 0, 180, green, kBlack, 1);
            below = bottom + r;
        }
        Gfx_Screen_Dimension(x - w / 2, below + 12, x + w / 2, below + 12, "d0", 2);
        return;
    }
    if (f->kind == BOLT_KIND_PIN) {
        // A pin 20 px wide gets corner cuts of 3 and stands out 6 px beyond each face. Taking the
        // larger value keeps the cuts outside the plates.
        int w = px(f->pin_d, scale), half = w / 2, c = Gfx_Round_Pixel(0.15 * w), head = std::max(c, px(f->pin_d * 0.3, scale));
        int t = top_y - head, b = bottom + head;
        int xs[8] = {x - half + c, x + half - c, x + half, x + half, x + half - c, x - half + c, x - half, x - half};
        int ys[8] = {t, t, t + c, b - c, b, b, b - c, t + c};
        polygon(8, xs, ys, green, 1);
        Gfx_Screen_Dimension(x - half, b + 12, x + half, b + 12, "d", 2);
        return;
    }
    // bolts, injection bolts and anchor bolts
    int d = px(f->d, scale), half = d / 2, run_out = Gfx_Round_Pixel(0.15 * d);
    int tp = px(f->t_p, scale), dp = px(f->d_p, scale), de = px(f->d_e, scale);
    bool head = f->kind != BOLT_KIND_ANCHOR;
    // One washer goes under the nut; the upper one needs a count of exactly 2 and a head to sit
    // under. Countersunk fasteners get none.
    bool upper_washer = head && !f->countersunk && f->washers == 2, lower_washer = !f->countersunk && f->washers >= 1;
    int head_base = upper_washer ? top_y - tp : top_y;
    int nut_top = lower_washer ? bottom + tp : bottom;
    // A countersunk nut lies within the plates, so it adds nothing below them.
    int nut_h = f->countersunk ? 0 : px(f->t_m, scale);
    // Without a head, an anchor bolt's shank starts above the plates: with a run-out of 3 and a
    // washer of 3 px, 9 px above top_y.
    int shank_top = head ? head_base : top_y - run_out - 2 * tp;
    // The shank is painted first so that washers, head and nut cover it.
    box(x - half, shank_top, x + half, nut_top + nut_h + run_out, green);
    if (upper_washer) box(x - dp / 2, top_y - tp, x + dp / 2, top_y, green);
    if (lower_washer) box(x - dp / 2, bottom, x + dp / 2, bottom + tp, green);
    int chamfer = Gfx_Round_Pixel(0.1 * de);
    if (f->countersunk) {
        if (head) Bolt_Draw_Trapezoid(x, top_y, d, px(f->tks, scale), px(f->dms, scale), green);
        int h = px(f->tms, scale);
        Bolt_Draw_Trapezoid(x, bottom - h, px(f->dms, scale), h, d, green);
    } else {
        if (head) Bolt_Draw_Hex_Side(x, head_base, px(f->t_k, scale), chamfer, 0, de, green);
        // The hexagon is placed by its lower edge, hence the added nut height. Head and nut are
        // each chamfered on the side facing away from the plates.
        Bolt_Draw_Hex_Side(x, nut_top + nut_h, nut_h, 0, chamfer, de, green);
    }
    // With bottom at 100, a 3 px washer, a 16 px nut and a run-out of 3, this is 122 and the
    // dimension line lies at 134.
    below = nut_top + nut_h + run_out;
    Gfx_Screen_Dimension(x - half, below + 12, x + half, below + 12, "d", 2);
}

void Weld_Draw_Weld_Symbol(int x, int y, int leg_x, int leg_y, int orientation, int mode, int line_width,
                           int dimension) {
    // The right angle sits at (x, y). Orientation 0 extends right and down, 1 left and down, 2
    // left and up, 3 right and up.
    int sx = orientation == 1 || orientation == 2 ? -1 : 1, sy = orientation >= 2 ? -1 : 1;
    int xs[3] = {x, x + sx * leg_x, x}, ys[3] = {y, y, y + sy * leg_y};
    polygon(3, xs, ys, Pict_Fastener_Colour(), line_width);
    if (!dimension) return;
    // the throat: from the corner square onto the face of the weld
    double lx = leg_x, ly = leg_y, len2 = lx * lx + ly * ly;
    // Two zero legs have no face, and the division below would fail.
    if (len2 <= 0) return;
    // t is the fraction along the face from the end of the horizontal leg. Legs of 30 and 40 give
    // 900 / 2500 = 0.36, so the foot lies 19 px across and 14 px along y, a throat of about 24.
    double t = lx * lx / len2;  // foot of the perpendicular from the corner on the face
    int fx = x + sx * Gfx_Round_Pixel(lx * (1 - t)), fy = y + sy * Gfx_Round_Pixel(ly * t);
    if (mode == 0) {
        Gfx_Screen_Dimension(x, y, fx, fy, "a", 1);
        return;
    }
    // beside the weld: the dimension line parallel to the throat, 20 px off, with extension lines
    double nx = ly / std::sqrt(len2), ny = lx / std::sqrt(len2);  // along the weld face
    int ox = Gfx_Round_Pixel(sx * nx * 20), oy = -Gfx_Round_Pixel(sy * ny * 20);
    int ex = Gfx_Round_Pixel(sx * nx * 25), ey = -Gfx_Round_Pixel(sy * ny * 25);
    extension(x, y, x + ex, y + ey);
    extension(fx, fy, fx + ex, fy + ey);
    Gfx_Screen_Dimension(x + ox, y + oy, fx + ox, fy + oy, "a", 1);
}

void Weld_Draw_Joint_Pictogram(int x, int y, int length, int thickness, int throat, int kind, int full_pen,
                               int full_length, double angle, int line_width, int dimension) {
    const int blue = Pict_Plate_Colour(0), light = Pict_Plate_Colour(1);
    box(x, y, x + length, y + thickness, blue);
    // Angles below 0.1, zero and negatives included, mean an upright plate.
    if (angle < 0.1) angle = 90;
    // the second plate stands on the base plate's top face at the middle, leaning by the angle
    double a = angle * kPi / 180;
    int mid = x + length / 2, h = length / 2;
    double c = std::cos(a), s = std::sin(a);
    int t2 = thickness / 2;
    // A leaning plate cuts the base face over thickness / sin: 20 px at 30 degrees reaches 20 px
    // either side of mid instead of 10. The floor of 0.2 caps this at five times the half
    // thickness for flat angles.
    int bx1 = mid - Gfx_Round_Pixel(t2 / std::max(s, 0.2)), bx2 = mid + Gfx_Round_Pixel(t2 / std::max(s, 0.2));
    int tx = Gfx_Round_Pixel(h * c), ty = Gfx_Round_Pixel(h * s);
    int xs[4] = {bx1, bx2, bx2 + tx, bx1 + tx}, ys[4] = {y, y, y - ty, y - ty};
    polygon(4, xs, ys, light, line_width);
    if (kind == WELD_BUTT) {
        // butt weld: the weld fills the root; with partial penetration the depth "e" is shown
        int e = full_pen ? thickness : std::max(1, thickness / 2);
        int wx[3] = {bx1, bx2, mid}, wy[3] = {y, y, y + e};
        polygon(3, wx, wy, Pict_Fastener_Colour(), line_width);
        if (dimension && !full_pen) {
            extension(bx2, y, bx2 + 25, y);
            extension(mid, y + e, bx2 + 25, y + e);
            Gfx_Screen_Dimension(bx2 + 20, y, bx2 + 20, y + e, "e", 1);
        }
        return;
    }
    // fillet welds in the corners the plates make, both sides unless executed on one side only
    int leg = std::max(1, Gfx_Round_Pixel(throat * std::sqrt(2.0)));
    Weld_Draw_Weld_Symbol(bx2, y, leg, leg, 3, 0, line_width, dimension);
    // A nonzero full_length is what adds the second weld, on the left; it carries no dimension, so
    // the throat is labelled once.
    if (full_length) Weld_Draw_Weld_Symbol(bx1, y, leg, leg, 2, 0, line_width, 0);
}

void Weld_Draw_Plate_Stack_Pictogram(int x, int y, int length, const int *thickness, const int *number, int count,
                                     double angle, int line_width, int dimension) {
    if (!thickness || count <= 0) return;
    // Near 0 and 180 degrees the sine approaches zero and the cotangent would explode, so such
    // angles are drawn square.
    double a = angle < 0.1 || angle > 179.9 ? 90 : angle;
    double cot = std::cos(a * kPi / 180) / std::sin(a * kPi / 180);
    int top = y;
    for (int i = 0; i < count; ++i) {
        // The lower edge is shifted sideways to slant the ends: 20 px at 45 degrees moves by 20.
        // Plates thinner than 1 px are still drawn.
        int t = std::max(thickness[i], 1), shift = Gfx_Round_Pixel(t * cot);
        int xs[4] = {x, x + length, x + length + shift, x + shift}, ys[4] = {top, top, top + t, top + t};
        polygon(4, xs, ys, Pict_Plate_Colour(i % 2), line_width);
        // Without a number array plates count from 1. Zero is labelled "tp", and a negative number
        // leaves the plate unlabelled.
        int n = number ? number[i] : i + 1;
        char label[16];
        if (n == 0) std::snprintf(label, sizeof label, "tp");
        else std::snprintf(label, sizeof label, "t%d", n);
        if (n >= 0) {
            if (dimension) Gfx_Screen_Dimension(x + length - 20, top, x + length - 20, top + t, label, 1);
            else Gfx_Screen_Text_Box(x + length / 2 + Gfx_Round_Pixel(3.25 * std::strlen(label)), top + t / 2 + 4, label, 1, kBlack, 0);
        }
        // Advancing by the clamped thickness keeps each plate directly on the next.
        top += t;
    }
}
