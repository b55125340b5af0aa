// Screen sketches of the general connection's T-stub pages: the equivalent T-stub in tension as a
// section through one bolt row (flange, web with its rolled roots or welds, backing plates and
// fasteners) and the base plate under its column plate on the support, fitted into the sketch
// node of the page.
#include "genconn_tstub_pages.h"

#include "fastener_pictograms.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "vexowin_draw.h"

#include <algorithm>
#include <cmath>

namespace {

int px(double mm, double s) { return Gfx_Round_Pixel(mm * s); }

} // namespace

void GenConn_Sketch_TStub(int x1, int y1, int x2, int y2, const TStub_Record *r)
{
    if (!r) return;
    const Fastener_Record &f = r->fastener;
    const bool four = r->bolts_per_row == 4, extension = r->location == TSTUB_LOC_EXTENSION;
    const double t_f = r->flange.t;
    const double e = extension ? r->e1 : r->e, m = extension ? r->m1 : r->m;
    const double root = std::min(m / 6, 2 * t_f / 3);
    const double w = (four && !extension) ? r->w : 0.0;
    const double t_p = (r->location == TSTUB_LOC_COLUMN_FLANGE && !four && r->backing_plate) ? r->t_p : 0.0;
    const double thick = extension ? r->web_plate.t : r->t_w;
    const double web = (four && thick > 0.1) ? thick : 2 * (t_f - root);
    const double W = 2 * (e + m + 0.8 * root + w) + web;
    const double H = t_f + 2 * (f.t_p + f.t_k + t_p);
    GenConn_Sketch_Fit fit;
    if (!GenConn_Fit_Sketch(x1, y1, x2, y2, W, H, 15, 10, 10, 15, 0, &fit)) return;
    const double s = fit.s;
    const int left = fit.x1 + 15, top = fit.y1 + 10, right = left + px(W, s), bottom = top + px(H, s);
    const int tone = Pict_Plate_Colour(0), peach = Screen_Colours.peach, weld = Screen_Colours.grey_224;
    int old;
    pxQFgc(&old);

    // Flange across the whole width, the web standing on it in the middle.
    const int cx = left + px(W / 2, s), half_web = std::max(1, px(web / 2, s));
    const int y_f = top + px(f.t_p + f.t_k + t_p, s), y_b = y_f + px(t_f, s);
    GenConn_Screen_Rect(left, y_f, right, y_b, tone);
    GenConn_Screen_Rect(cx - half_web, fit.y1 + 2, cx + half_web, y_f, tone);
    const int leg = std::max(2, px(root, s));
    if (r->location == TSTUB_LOC_COLUMN_FLANGE) {
        // the rolled roots of a column
        Gfx_Screen_Draw_Symbol(cx - half_web, y_f, leg, 1, tone, 1);
        Gfx_Screen_Draw_Symbol(cx + half_web, y_f, leg, 0, tone, 1);
    } else {
        // the welds of an end plate
        GenConn_Screen_Weld_Triangle(cx - half_web, y_f, leg, 1, weld);
        GenConn_Screen_Weld_Triangle(cx + half_web, y_f, leg, 0, weld);
    }

    // Bolt axes: the inner bolts m + 0.8 r off the web face, the outer ones w further out.
    const int inner = half_web + px(0.8 * root + m, s), outer = inner + px(w, s);
    const int hole = px(f.d + f.dd, s), y_top = y_f - px(t_p, s);
    if (t_p > 0) {
        const int reach = half_web + leg;
        GenConn_Screen_Plate_Section(cx - inner, y_top, hole, px(t_p, s), cx - inner - left, inner - reach, peach);
        GenConn_Screen_Plate_Section(cx + inner, y_top, hole, px(t_p, s), inner - reach, right - cx - inner, peach);
    }
    const int layers[4] = {px(t_p, s), px(t_f, s), 0, 0};
    for (int side : {-1, 1}) {
        Bolt_Draw_Pictogram(cx + side * inner, y_top, s, &f, layers);
        GenConn_Screen_Centre_Line(cx + side * inner, fit.y1 + 2, cx + side * inner, fit.y2 - 2);
        if (four) {
            Bolt_Draw_Pictogram(cx + side * outer, y_top, s, &f, layers);
            GenConn_Screen_Centre_Line(cx + side * outer, fit.y1 + 2, cx + side * outer, fit.y2 - 2);
        }
    }
    GenConn_Screen_Centre_Line(cx, fit.y1 + 2, cx, fit.y2 - 2);

    // Dimensions: the distances along the flange below it, the thicknesses beside it.
    const int y_dim = bottom + 4;
    Gfx_Screen_Dimension(left, y_dim, cx - outer, y_dim, extension ? "e1" : "e", 2);
    if (four && !extension) Gfx_Screen_Dimension(cx - outer, y_dim, cx - inner, y_dim, "w", 2);
    Gfx_Screen_Dimension(cx - inner, y_dim, cx - half_web - px(0.8 * root, s), y_dim, extension ? "m1" : "m", 2);
    Gfx_Screen_Dimension(left + 6, y_f, left + 6, y_b, "tf", 1);
    if (t_p > 0) Gfx_Screen_Dimension(right - 16, y_top, right - 16, y_f, "tp", 1);
    if (four && thick > 0.1)
        Gfx_Screen_Dimension(cx - half_web, fit.y1 + 16, cx + half_web, fit.y1 + 16, extension ? "tst" : "tw", 0);
    pxFgc(old);
}

void GenConn_Sketch_Base_Plate(int x1, int y1, int x2, int y2, const TStub_Compression_Record *r)
{
    if (!r) return;
    const double t = r->plate.t, c1 = r->c1, t_s = r->t_s;
    const bool given_c2 = r->c2 >= 0.1;
    const double W = given_c2 ? r->c2 + c1 + t_s : r->plate.l;
    const double H = 2.2 * t;
    GenConn_Sketch_Fit fit;
    if (!GenConn_Fit_Sketch(x1, y1, x2, y2, W, H, 10, 10, 10, 10, 0, &fit)) return;
    const double s = fit.s;
    const int left = fit.x1 + 10, top = fit.y1 + 10, right = left + px(W, s);
    const int blue = Pict_Plate_Colour(1), tone = Pict_Plate_Colour(0), grey = Screen_Colours.grey_224;
    int old;
    pxQFgc(&old);
    // The column plate on top, c1 from the left plate end, with its two fillet welds.
    const int xa = left + px(c1, s), xb = xa + std::max(1, px(t_s, s));
    const int y_p = top + px(1.2 * t, s), y_b = y_p + px(t, s);
    GenConn_Screen_Rect(xa, top, xb, y_p, blue);
    const int leg = std::max(2, px(t / 4, s));
    GenConn_Screen_Weld_Triangle(xa, y_p, leg, 1, grey);
    GenConn_Screen_Weld_Triangle(xb, y_p, leg, 0, grey);
    // The base plate over the full width and the support below it.
    GenConn_Screen_Rect(left, y_p, right, y_b, tone);
    if (fit.y2 - 2 > y_b) Gfx_Screen_Fill_Rect(left, y_b + 1, right, fit.y2 - 2, grey);
    GenConn_Screen_Centre_Line(left, fit.y1 + 2, left, fit.y2 - 2);
    GenConn_Screen_Centre_Line(right, fit.y1 + 2, right, fit.y2 - 2);
    // Dimensions.
    Gfx_Screen_Dimension(right - 8, y_p, right - 8, y_b, given_c2 ? "tf" : "tp", 1);
    const int y_dim = y_p - 6;
    Gfx_Screen_Dimension(left, y_dim, xa, y_dim, "c1", 0);
    Gfx_Screen_Dimension(xa, (top + y_dim) / 2, xb, (top + y_dim) / 2, "ts", 0);
    if (given_c2)
        Gfx_Screen_Dimension(xb, y_dim, right, y_dim, "c2", 0);
    else
        Gfx_Screen_Dimension(left, top + 2, right, top + 2, "lp", 0);
    pxFgc(old);
}
