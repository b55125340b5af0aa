// Screen sketches of the general connection pages for the bolted and welded plate connections:
// the fitting rule every sketch shares, the two small screen helpers (weld triangle, plate section
// beside a hole) and the schematic sections drawn in the sketch node of each page.
#include "genconn_pages.h"

#include "fastener_pictograms.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "vexowin_draw.h"
#include "weld_check.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// Scales a joint in mm to a given pixel rectangle and paints it as coloured plates, fastener or
// weld pictograms, centre lines and dimensions. A sketch first works out the extent W x H from the
// record and passes it to GenConn_Fit_Sketch, which picks one scale for both directions, fills the
// background and stores the height in the shared page state. Drawing has to come after that call,
// because the fill would cover it. Record lengths then become pixels through px, while margins and
// label offsets are fixed pixel counts.
int rgb(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// Each length is rounded by itself, so px(a) + px(b) may differ from px(a + b). Layers that must
// touch therefore add up the pixel values already drawn.
int px(double mm, double s) { return Gfx_Round_Pixel(mm * s); }

void plate(int x1, int y1, int x2, int y2, int colour) { GenConn_Screen_Rect(x1, y1, x2, y2, colour); }
void centre_line(int x1, int y1, int x2, int y2) { GenConn_Screen_Centre_Line(x1, y1, x2, y2); }

} // namespace

void GenConn_Screen_Rect(int x1, int y1, int x2, int y2, int colour)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // A plate without thickness would otherwise show as a stray black line.
    if (y2 == y1) return;
    int old;
    pxQFgc(&old);
    int xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    pxFgc(colour);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    pxFgc(old);
}

void GenConn_Screen_Centre_Line(int x1, int y1, int x2, int y2)
{
    pxFgc(Screen_Colours.black);
    pxSLn(3);
    pxLine(x1, y1, x2, y2);
    pxSLn(0);
}

int GenConn_Fit_Sketch(int x1, int y1, int x2, int y2, double w, double h, int left, int right, int top,
                       int bottom, int centre, GenConn_Sketch_Fit *fit)
{
    // Written as negated tests so that a NaN extent fails as well. On 0 neither fit nor the sketch
    // height is touched, and the height stays at the 0 set by the paint protocol.
    if (!(w >= 1.0) || !(h >= 1.0)) return 0;
    double aw = x2 - x1 - left - right, ah = y2 - y1 - top - bottom;
    if (aw <= 0 || ah <= 0) return 0;
    double sw = aw / w, sh = ah / h;
    fit->x1 = x1;
    fit->y1 = y1;
    fit->x2 = x2;
    fit->y2 = y2;
    // The smaller scale governs. With 300 x 200 pixels free, an extent of 200 x 100 mm gives 1.5
    // and 2, so the width decides and the drawn height shrinks to 150 plus margins.
    if (sw <= sh) {
        fit->s = sw;
        fit->y2 = y1 + top + bottom + Gfx_Round_Pixel(h * sw);
    } else {
        fit->s = sh;
        int spare = Gfx_Round_Pixel(aw - w * sh);
        // For 100 x 100 mm in the same space the scale is 2 and 100 pixels stay free; centring
        // moves the left edge by 50.
        if (centre && spare > 0) fit->x1 = x1 + spare / 2;
        fit->x2 = fit->x1 + left + right + Gfx_Round_Pixel(w * sh);
    }
    GenConn_Page_State.sketch_height = fit->y2 - fit->y1;
    Gfx_Screen_Fill_Rect(fit->x1, fit->y1, fit->x2, fit->y2, Screen_Colours.environment);
    return 1;
}

void GenConn_Screen_Weld_Triangle(int x, int y, int leg, int flag, int colour)
{
    int old;
    pxQFgc(&old);
    int xs[3], ys[3];
    xs[0] = x;
    ys[0] = y;
    // (x, y) is the right-angled corner and y grows downwards: the triangle lies up and to the
    // left with flag set, else up and to the right.
    if (flag) {
        xs[1] = x;
        ys[1] = y - leg;
        xs[2] = x - leg;
        ys[2] = y;
    } else {
        xs[1] = x + leg;
        ys[1] = y;
        xs[2] = x;
        ys[2] = y - leg;
    }
    pxFgc(colour);
    pxFill(3, xs, ys);
    pxLine(xs[0], ys[0], xs[1], ys[1]);
    pxLine(xs[0], ys[0], xs[2], ys[2]);
    pxFgc(Screen_Colours.black);
    pxLine(xs[1], ys[1], xs[2], ys[2]);
    pxFgc(old);
}

void GenConn_Screen_Plate_Section(int x, int y, int hole_width, int height, int left, int right, int colour)
{
    if (height <= 0) return;
    int old;
    pxQFgc(&old);
    // x is the hole axis, and left and right count from it, not from the hole edge, so both must
    // exceed half the hole width.
    plate(x - left, y, x - hole_width / 2, y + height, colour);
    plate(x + hole_width / 2, y, x + right, y + height, colour);
    pxFgc(old);
}

void GenConn_Sketch_Bolted(int x1, int y1, int x2, int y2, const Bolted_Connection_Record *r)
{
    const Fastener_Record &f = r->fastener;
    const int kind = f.kind;
    const bool anchor = kind == BOLT_KIND_ANCHOR, pin = kind == BOLT_KIND_PIN, rivet = kind == BOLT_KIND_RIVET;
    const bool twin = !pin && r->p1 > 0.1;
    double t1 = r->plate1.t, t2 = r->plate2.t, tp = r->packing ? r->t_p : 0.0;
    double d = pin ? f.pin_d : f.d, d0 = (rivet || pin) ? f.d0 : f.d + f.dd;
    double e11 = r->e1, e12 = r->e1_2, p1 = r->p1;
    // Missing edge distances are replaced for the drawing only, as the record is const: d = 20
    // gives 40 mm. An anchor takes one value for both sides.
    if (anchor && e11 < 0.001) e11 = e12 = 2 * d;
    else {
        if (e11 < 0.001) e11 = 2 * d;
        if (anchor) e12 = e11;
        else if (e12 < 0.001) e12 = 2 * d;
    }
    const bool dbl = r->shear_planes == 2;
    double t1g = dbl ? t1 + t2 + tp : t1;
    double W = 0, H = 0, e1_pin = 0, h_pin = 0;
    if (pin) {
        e1_pin = r->pin_geometry > 0 ? r->e1 : 1.5 * d0;
        // Pin end, outer bar and gap above the middle bar. With pin_d 50, t2 15, dt 2 and t1 20
        // this is 49.5, and H is 2 * 49.5 + 20 = 119 mm.
        h_pin = 0.65 * f.pin_d + t2 + r->dt;
        H = 2 * h_pin + t1;
        W = 2 * (1.5 * e1_pin + 3 * r->dt + t1);
    } else if (rivet) {
        H = tp + t1g + 1.4 * d0 + t2;
        W = p1 + 1.5 * (e11 + e12);
    } else {
        // The 1.5 * t_k above the plates must match the head offset further down, or the stack
        // would not fit the scaled height.
        H = 1.5 * f.t_k + t2 + tp + t1g;
        if (f.washers == 2) H += f.t_p;
        if (!f.threaded_hole) H += f.t_p + f.t_m + (anchor ? 0.0 : 0.15 * d);
        W = anchor ? p1 + e11 + e12 + t2 : p1 + e11 + e12 + (e11 + e12) / 2;
    }
    GenConn_Sketch_Fit fit;
    if (!GenConn_Fit_Sketch(x1, y1, x2, y2, W, H, 10, 10, 10, 10, 1, &fit)) return;
    const double s = fit.s;
    // The 10 pixel offsets repeat the margins given to the fitting call; change them together.
    const int left = fit.x1 + 10, top = fit.y1 + 10, right = left + px(W, s);
    const int blue = rgb(213, 213, 255), grey = rgb(224, 224, 224);
    const int colour1 = (pin && GenConn_Page_State.eye_bar1_unchecked) ? grey : blue;
    const int colour2 = (r->options & BOLTCONN_PLATE2_UNCHECKED) ? grey : blue;
    int old;
    pxQFgc(&old);
    if (pin) {
        // Eye bar 1 in the middle between the two outer eye bars, the clearance on both sides.
        int axis = (left + right) / 2;
        int y = top + px(0.65 * f.pin_d, s);
        plate(axis - px(e1_pin, s), y, right, y + px(t2, s), colour2);
        int ym = y + px(t2 + r->dt, s);
        plate(left, ym, axis + px(e1_pin, s), ym + px(t1, s), colour1);
        int yb = ym + px(t1 + r->dt, s);
        plate(axis - px(e1_pin, s), yb, right, yb + px(t2, s), colour2);
        // The gaps are counted with the outer bars, so the layers add up to the length the pin
        // spans: with t2 15, dt 2 and t1 20 that is 17 + 20 + 17 = 54 mm.
        int layers[4] = {px(t2 + r->dt, s), px(t1, s), px(r->dt + t2, s), 0};
        Bolt_Draw_Pictogram(axis, y, s, &f, layers);
        centre_line(axis, fit.y1 + 2, axis, fit.y2 - 2);
        Gfx_Screen_Dimension(right - 8, y, right - 8, y + px(t2, s), "t2", 1);
        Gfx_Screen_Dimension(left + 8, ym, left + 8, ym + px(t1, s), "t1", 1);
        Gfx_Screen_Dimension(axis, ym - 4, axis + px(e1_pin, s), ym - 4, "e1", 0);
        if (r->dt > 0.1) Gfx_Screen_Dimension(left + 30, ym - px(r->dt, s), left + 30, ym, "\xA3t", 1);
        pxFgc(old);
        return;
    }
    // Plate 2 on top, the packing, plate 1 and in double shear the second outer plate; plate 2
    // ends e1,2 before the first fastener, plate 1 e1,1 behind the last one.
    int head = rivet ? px(0.7 * d0, s) : px(1.5 * f.t_k, s);
    int y = top + head;
    // Counted from the right so that plate 1, which ends e11 behind the last fastener, reaches the
    // right edge: e11 40 and p1 60 put this axis 100 mm before it.
    int axis1 = right - px(e11 + (twin ? p1 : 0.0) + e12, s) + px(e12, s);
    if (anchor) axis1 = left + px(t2 + e11, s);
    int axis2 = twin ? axis1 + px(p1, s) : axis1;
    int layers[4] = {px(t2, s), px(tp, s), px(t1, s), dbl ? px(t2, s) : 0};
    const int khaki = rgb(228, 228, 196), light = rgb(233, 233, 233);
    int y_p = y + layers[0], y_1 = y_p + layers[1], y_b = y_1 + layers[2];
    if (anchor) {
        plate(left, y, right, y + layers[0], colour1);                  // steel plate
        if (layers[1] > 0) plate(left, y_p, right, y_1, khaki);         // mortar
        plate(left, y_1, right, fit.y2 - 2, light);                     // concrete
    } else {
        plate(axis1 - px(e12, s), y, right, y + layers[0], colour2);
        if (layers[1] > 0) plate(axis1 - px(e12, s), y_p, right, y_1, khaki);
        plate(left, y_1, axis2 + px(e11, s), y_b, colour1);
        if (dbl) plate(axis1 - px(e12, s), y_b, right, y_b + layers[3], colour2);
    }
    Bolt_Draw_Pictogram(axis1, y, s, &f, layers);
    if (twin) Bolt_Draw_Pictogram(axis2, y, s, &f, layers);
    centre_line(axis1, fit.y1 + 2, axis1, fit.y2 - 2);
    if (twin) centre_line(axis2, fit.y1 + 2, axis2, fit.y2 - 2);
    Gfx_Screen_Dimension(right - 8, y, right - 8, y + layers[0], "t2", 1);
    if (layers[1] > 0) Gfx_Screen_Dimension(right - 8, y_p, right - 8, y_1, anchor ? "tm" : "tp", 1);
    if (!anchor) {
        Gfx_Screen_Dimension(left + 8, y_1, left + 8, y_b, "t1", 1);
        Gfx_Screen_Dimension(axis1 - px(e12, s), y - 6, axis1, y - 6, "e1,2", 0);
        Gfx_Screen_Dimension(axis2, y_b + 14, axis2 + px(e11, s), y_b + 14, "e1,1", 2);
    }
    if (twin) Gfx_Screen_Dimension(axis1, y - 6, axis2, y - 6, "p1", 0);
    pxFgc(old);
}

void GenConn_Sketch_Welded(int x1, int y1, int x2, int y2, const Weld_Connection_Record *r)
{
    const Weld_Record &w = r->weld;
    const int blue = rgb(213, 213, 255), blue2 = rgb(196, 196, 255), green = rgb(196, 217, 196);
    if (w.kind == WELD_SLOT || w.kind == WELD_PLUG) {
        // Plan view of the hole or slot with its weld ring.
        double d = w.d, l = w.kind == WELD_SLOT ? w.l : 0.0;
        GenConn_Sketch_Fit fit;
        if (!GenConn_Fit_Sketch(x1, y1, x2, y2, l + 3 * d, 2 * d, 10, 10, 10, 10, 0, &fit)) return;
        double s = fit.s;
        int left = fit.x1 + 10, top = fit.y1 + 10, right = fit.x2 - 10, bottom = fit.y2 - 10;
        int cy = (top + bottom) / 2, cx = (left + right) / 2, half = px(l / 2, s), rad = px(d / 2, s);
        plate(left, top, right, bottom, blue);
        plate(left, top, cx + half + rad + px(d / 2, s), bottom, blue2);
        centre_line(cx + half + rad + px(d / 2, s), top, cx + half + rad + px(d / 2, s), bottom);
        plate(cx - half, cy - rad, cx + half, cy + rad, green);
        Gfx_Screen_Arc(cx - half, cy, rad, 90, 180, green, Screen_Colours.black, 1);
        Gfx_Screen_Arc(cx + half, cy, rad, 270, 180, green, Screen_Colours.black, 1);
        if (w.kind == WELD_SLOT) {
            // The weld's leg on the plate is sqrt(2) * a. For d = 20 and a = 8 it is 11.3 mm
            // against a radius of 10, so the inner opening is held at 0.
            int inner = std::max(0, rad - px(std::sqrt(2.0) * w.a, s));
            plate(cx - half, cy - inner, cx + half, cy + inner, blue);
            Gfx_Screen_Dimension(cx + half + 4, cy - rad, cx + half + 4, cy - inner, "a", 1);
            Gfx_Screen_Dimension(cx - half, cy + rad + 6, cx + half, cy + rad + 6, "l", 2);
        }
        Gfx_Screen_Dimension(cx - half - rad - 6, cy - rad, cx - half - rad - 6, cy + rad, "d", 1);
        Gfx_Screen_Text_Box(left + 4, top + 14, "Blech 1", 0, Screen_Colours.black, 0);
        return;
    }
    // Section through the joint: the plate stack and the weld, the throat drawn as a / cos(angle/2).
    double t1 = r->plate1.t, t2 = r->plate2.t, tp = r->packing ? r->t_p : 0.0;
    double angle = w.angle < 0.1 ? 180.0 : w.angle;
    // kPi / 360 halves the angle and turns degrees into radians. At 90 degrees a = 5 gives 5 /
    // 0.707 = 7.07 mm; at 180 the cosine is 0 and the throat stays a.
    double c = std::cos(angle * kPi / 360.0);
    double throat = c > 0.05 ? w.a / c : w.a;
    double W = 4 * (t1 + t2 + tp) + 2 * throat, H = t1 + t2 + tp + 2 * throat;
    GenConn_Sketch_Fit fit;
    if (!GenConn_Fit_Sketch(x1, y1, x2, y2, W, H, 10, 10, 10, 10, 0, &fit)) return;
    double s = fit.s;
    int left = fit.x1 + 10, right = fit.x2 - 10, base = fit.y2 - 10 - px(t1, s);
    int count = 0, thick[3], number[3];
    thick[count] = px(t2, s), number[count++] = 2;
    // The comma makes both assignments one statement, so both depend on the if. The order is top
    // to bottom: plate 2, packing, plate 1.
    if (tp > 0.001) thick[count] = px(tp, s), number[count++] = 0;
    thick[count] = px(t1, s), number[count++] = 1;
    int stack = 0;
    for (int i = 0; i < count; ++i) stack += thick[i];
    int quarter = (right - left) / 4;
    Weld_Draw_Plate_Stack_Pictogram(left, fit.y2 - 10 - stack, quarter, thick, number, count, angle >= 180 ? 90 : angle,
                                    1, 0);
    Weld_Draw_Joint_Pictogram(left + quarter + 10, base, right - left - quarter - 10, px(t1, s), px(throat, s), w.kind,
                              w.full_pen, w.full_length, angle >= 180 ? 0 : angle, 1, 1);
}
