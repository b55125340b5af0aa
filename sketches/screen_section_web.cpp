// Web stiffeners and web plates of an I-section on the screen: stiffeners seen in section as
// plates on both sides of the web between the flanges, cut at the web roots, and doubler plates
// welded to the web with their weld marks.
#include "screen_pic.h"
#include "screen_pic_internal.h"

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

enum { UP, RIGHT, DOWN, LEFT };

struct Web {
    int xr, yr;
    double s, a;
    int px(double mm) const { return Gfx_Round_Pixel(mm * s); }
    void turn(int *xs, int *ys, int n) const { ScreenPic_Rotate_Points(xr, yr, xs, ys, n, a); }
};

// Corner kind of a stiffener at a web root: snipped, chamfered clear of the weld, or following
// the rolled root's arc.
int stiffener_corner(double snip, bool rolled) {
    if (snip > 0.1) return SCREENPIC_CORNER_SNIP;
    return rolled ? SCREENPIC_CORNER_ROUND : SCREENPIC_CORNER_CHAMFER;
}

void draw_stiffeners(const Profile_Record *p, const Screen_Section_Request *rq, const Web &w, double rt, double rb) {
    const Plate_Record *st = rq->stiffener;
    const double hc = p->h - p->t_o - p->t_u;
    const double length = st->l >= 0.1 ? std::min(st->l, hc) : hc;
    const double width = st->b >= 0.1 ? st->b : (std::min(p->b_o, p->b_u) - p->t_w) / 2;
    const double snip = rq->stiffener_snip;
    double s_t = snip, s_b = snip;
    if (snip < 0.1) s_t = 1.5 * rt, s_b = 1.5 * rb;
    const double hs = hc - s_b;
    if (snip < -0.001) s_t = s_b = 0;

    const int xw = w.xr - w.px(p->t_w / 2), yt = w.yr + w.px(p->t_o), yb = w.yr + w.px(p->h) - w.px(p->t_u);
    const int kt = stiffener_corner(s_t, p->rolled), kb = stiffener_corner(s_b, p->rolled);
    // the radius each corner is cut with: the snip, else the root radius or the weld leg
    const int rt_px = w.px(kt == SCREENPIC_CORNER_SNIP ? s_t : rt), rb_px = w.px(kb == SCREENPIC_CORNER_SNIP ? s_b : rb);
    int xs[12], ys[12], n = 0;
    xs[n] = xw - w.px(width), ys[n] = yt, ++n;
    ScreenPic_Corner_Points(xw, yt, rt_px, RIGHT, DOWN, kt, xs, ys, &n, 12);
    ScreenPic_Corner_Points(xw, yb, rb_px, DOWN, LEFT, kb, xs, ys, &n, 12);
    xs[n] = xw - w.px(width), ys[n] = yb, ++n;
    if (length < hc - 0.1) {
        // a short stiffener stands on the bottom flange; with another placement it hangs from
        // the top flange
        const int reach = w.px(std::min(length, hs));
        if (rq->stiffener_placement == 0)
            for (int i = 0; i < 6; ++i) ys[i] = yb - reach;
        else
            for (int i = 6; i < 12; ++i) ys[i] = yt + reach;
    }
    int mx[12], my[12];
    for (int i = 0; i < 12; ++i) mx[i] = 2 * w.xr - xs[i], my[i] = ys[i];
    w.turn(xs, ys, 12);
    w.turn(mx, my, 12);
    ScreenPic_Polygon(12, xs, ys, Screen_Colours.grey_233, 1, Screen_Colours.grey);
    ScreenPic_Polygon(12, mx, my, Screen_Colours.grey_233, 1, Screen_Colours.grey);
}

struct Weld_Mark {
    int corner;          // plate corner Q0..Q3
    double start, sweep; // on the left plate, before the turn
};

void draw_web_plates(const Profile_Record *p, const Screen_Section_Request *rq, int count, const Web &w, double rt,
                     double rb) {
    const Plate_Record *wp = rq->web_plate;
    const double tp = wp->t >= 0.1 ? wp->t : p->t_w;
    const double lp = wp->b >= 0.1 ? wp->b : p->d_w;
    const double ap = rq->web_plate_weld;
    const bool butt = ap > tp - 0.001;
    const int leg = butt ? w.px(tp) : w.px(ap * std::numbers::sqrt2);
    const double hc = p->h - p->t_o - p->t_u;

    // centred on the straight web; moved off the web face so that its corners touch the root
    // arcs when it reaches into them
    const int yp = w.yr + w.px(p->t_o) + w.px(rt) + w.px(p->d_w / 2) - w.px(lp / 2);
    const double e = (lp - p->d_w) / 2;
    double o = 0, psi = kPi / 2;
    if (e > 0.01) {
        const double rm = std::max(rt, rb);
        if (e < rm) {
            const double c = std::cos(std::asin(e / rm));
            o = rm * (1 - c);
            psi = std::atan2(rm - e, rm * c);
        } else {
            psi = std::atan2(rm - e, rm);
        }
    }
    Weld_Mark marks[2];
    if (butt)
        marks[0] = {0, kPi, kPi / 2}, marks[1] = {1, kPi / 2, kPi / 2};
    else if (e <= 0.01)
        marks[0] = {0, kPi, -kPi / 2}, marks[1] = {1, kPi, kPi / 2};
    else if (lp <= hc - 0.1)
        marks[0] = {0, kPi, -psi}, marks[1] = {1, kPi, psi};
    else
        marks[0] = {3, kPi, kPi / 2}, marks[1] = {2, kPi / 2, kPi / 2};

    const int O = w.px(o), TP = w.px(tp), LP = w.px(lp);
    for (int side = 0; side < (count == 1 ? 1 : 2); ++side) {
        // side 0 on the left of the web, side 1 its mirror image on the right
        const int face = side == 0 ? w.xr - w.px(p->t_w / 2) - O : w.xr + w.px(p->t_w / 2) + O;
        const int out = side == 0 ? face - TP : face + TP;
        int xs[4] = {face, face, out, out}, ys[4] = {yp, yp + LP, yp + LP, yp};
        w.turn(xs, ys, 4);
        ScreenPic_Polygon(4, xs, ys, Screen_Colours.grey_233, 1, Screen_Colours.grey);
        if (ap <= 0.001) continue;
        for (const Weld_Mark &m : marks) {
            const double start = side == 0 ? m.start : kPi - m.start, sweep = side == 0 ? m.sweep : -m.sweep;
            ScreenPic_Fillet(xs[m.corner], ys[m.corner], leg, w.a + start, sweep, Screen_Colours.grey, 1,
                             Screen_Colours.black);
        }
    }
}

} // namespace

void ScreenPic_Section_Web_Parts(const Profile_Record *p, const Screen_Section_Request *rq, int stiffeners,
                                 int web_plates, int xr, int yr, double s, double a) {
    if (!p || !rq) return;
    // root sizes: the root radius of a rolled section, the fillet-weld leg of a welded one (none
    // at a full-penetration weld or a throat beyond the thinner plate)
    double rt = p->r_top, rb = p->r_top;
    if (!p->rolled) {
        const bool top = !p->full_pen_top && p->a_top <= std::min(p->t_w, p->t_o) - 0.001;
        const bool bottom = !p->full_pen_bottom && p->a_bottom <= std::min(p->t_w, p->t_u) - 0.001;
        rt = top ? p->a_top * std::numbers::sqrt2 : 0;
        rb = bottom ? p->a_bottom * std::numbers::sqrt2 : 0;
    }
    const Web w{xr, yr, s, a};
    if (stiffeners && rq->stiffener) draw_stiffeners(p, rq, w, rt, rb);
    if (web_plates >= 1 && rq->web_plate) draw_web_plates(p, rq, web_plates, w, rt, rb);
}
