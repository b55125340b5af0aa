// The member section on the screen: fitted into a rectangle or at a given scale, its outline by
// type with rolled roots or weld marks, turned or mirrored, the opening of hollow sections, the
// web parts of I-sections and the axes with the centroid "S" and the shear centre "M".
#include "screen_pic.h"
#include "screen_pic_internal.h"

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "plane_geometry.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

constexpr int kMaxOutline = 50, kMaxInner = 20;

// Working storage of the drawing, cleared at the start of each one: the outline and the inner
// outline of hollow sections, in pixels.
int g_xs[kMaxOutline], g_ys[kMaxOutline];
int g_ix[kMaxInner], g_iy[kMaxInner];

// A point list being built in one of the working arrays.
struct Points {
    int *xs, *ys;
    int cap, n = 0;
    void add(int x, int y) {
        if (n < cap) xs[n] = x, ys[n] = y, ++n;
    }
    // the points [0, count) mirrored about x = xr (or y = yr), appended in reverse order
    void add_mirror_x(int count, int xr) {
        for (int i = count - 1; i >= 0; --i) add(2 * xr - xs[i], ys[i]);
    }
    void add_mirror_y(int from, int count, int yr) {
        for (int i = from + count - 1; i >= from; --i) add(xs[i], 2 * yr - ys[i]);
    }
};

// Directions along an outline: 0 up, 1 right, 2 down, 3 left (screen y grows downwards).
enum { UP, RIGHT, DOWN, LEFT };
constexpr int kDx[4] = {0, 1, 0, -1}, kDy[4] = {-1, 0, 1, 0};

enum Corner_Kind {
    CORNER_SHARP = SCREENPIC_CORNER_SHARP,
    CORNER_ROUND = SCREENPIC_CORNER_ROUND,
    CORNER_CHAMFER = SCREENPIC_CORNER_WELD_ROOT
};

void corner5(Points &o, int px, int py, int r, int din, int dout, Corner_Kind kind) {
    ScreenPic_Corner_Points(px, py, r, din, dout, kind, o.xs, o.ys, &o.n, o.cap);
}

Corner_Kind toe_kind(double radius) { return radius > 0.01 ? CORNER_ROUND : CORNER_SHARP; }

// Slope of the box girder's webs from the vertical; flanges that fill the whole depth leave the
// webs upright.
double girder_slope(const Profile_Record *p) {
    const double clear = p->h - p->t_o - p->t_u;
    return clear > 0.001 ? std::atan(((p->b_o - p->b_u) / 2) / clear) : 0.0;
}

bool is_i_type(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

// Where the section lies on the screen: reference point, scale, mirror and flip about the
// reference point, and the turn by a about (cx, cy).
struct Frame {
    int xr = 0, yr = 0;
    double s = 0;
    bool mirror = false, flip = false;
    int cx = 0, cy = 0;
    double a = 0;
    int px(double mm) const { return Gfx_Round_Pixel(mm * s); }
    void mirrored(int *x, int *y) const {
        if (mirror) *x = 2 * xr - *x;
        if (flip) *y = 2 * yr - *y;
    }
    // a point built in the unmirrored, unturned section, as it lies on the screen
    void place(int *x, int *y) const {
        mirrored(x, y);
        ScreenPic_Rotate_Points(cx, cy, x, y, 1, a);
    }
};

// Width and height of the section in mm as fit mode takes them.
void fit_size(const Profile_Record *p, double *w, double *h) {
    *h = p->h;
    switch (p->type) {
    case 1: *w = p->t_w; break;
    case 2: case 9: *w = p->h; break;
    case 3: *w = p->h, *h = p->b_o; break;
    case 16: *w = std::max(2 * p->overhang_top + p->b_o, 2 * p->overhang_bottom + p->b_u); break;
    case 4: case 5: case 7: case 10: case 13: case 17: *w = std::max(p->b_o, p->b_u); break;
    default: *w = p->b_o; break;
    }
}

// The reference point of the fitted section from the inner top-left corner (l, t).
void fit_reference(const Profile_Record *p, const Frame &f, double w, int l, int t, int *xr, int *yr) {
    *xr = l, *yr = t;
    switch (p->type) {
    case 1: break;
    case 3:
        if (!f.flip) *yr = t + f.px(p->b_o);
        break;
    case 6: case 12: *yr = t + f.px(p->h / 2); break;
    case 11: case 15:
        *xr = l + f.px(w / 2);
        if (f.flip) *yr = t + f.px(p->h);
        break;
    default: *xr = l + f.px(w / 2); break;
    }
}

// The centroid in the unmirrored, unturned section.
void centroid(const Profile_Record *p, const Frame &f, double w, int *x, int *y) {
    const int xr = f.xr, yr = f.yr;
    int xl = xr - f.px(w / 2), yt = yr;
    switch (p->type) {
    case 1: xl = xr; break;
    case 3:
        *x = xr + f.px(p->h) - f.px(p->z_s);
        *y = yr + f.px(p->y_s);
        return;
    case 6: case 12: xl = xr, yt = yr - f.px(p->h / 2); break;
    case 14: xl = xr + f.px(p->y_s); break;
    case 17:
        *x = xr;
        *y = yr + f.px(p->z_s);
        return;
    default: break;
    }
    *x = xl - f.px(p->y_s);
    *y = yt + f.px(p->z_s);
}

// The outline of a polygon type in g_xs/g_ys and the inner outline of boxes and box girders in
// g_ix/g_iy, unmirrored and unturned; returns the number of outline corners.
int build_outline(const Profile_Record *p, const Frame &f, const double roots[4], int *inner) {
    Points o{g_xs, g_ys, kMaxOutline};
    Points in{g_ix, g_iy, kMaxInner};
    const int xr = f.xr, yr = f.yr;
    const int H = f.px(p->h), TW = f.px(p->t_w), tw2 = f.px(p->t_w / 2);
    const int r1 = f.px(roots[0]), r2 = f.px(roots[1]), r3 = f.px(roots[2]), r4 = f.px(roots[3]);
    const Corner_Kind root = p->rolled ? CORNER_ROUND : CORNER_CHAMFER;
    switch (p->type) {
    case 1:
        o.add(xr, yr);
        o.add(xr, yr + H);
        o.add(xr + TW, yr + H);
        o.add(xr + TW, yr);
        break;
    case 3: {
        const int L1 = H, T1 = TW, L2 = f.px(p->b_o), T2 = f.px(p->t_o);
        o.add(xr, yr - L2);
        o.add(xr, yr);
        o.add(xr + L1, yr);
        corner5(o, xr + L1, yr - T1, r3, UP, LEFT, toe_kind(roots[2]));
        corner5(o, xr + T2, yr - T1, r1, LEFT, UP, root);
        corner5(o, xr + T2, yr - L2, r4, UP, LEFT, toe_kind(roots[3]));
        break;
    }
    case 4: case 5: case 7: case 10: case 13: {
        const int bo2 = f.px(p->b_o / 2), bu2 = f.px(p->b_u / 2), TFO = f.px(p->t_o), TFU = f.px(p->t_u);
        o.add(xr - bo2, yr);
        corner5(o, xr - bo2, yr + TFO, r3, DOWN, RIGHT, toe_kind(roots[2]));
        corner5(o, xr - tw2, yr + TFO, r1, RIGHT, DOWN, root);
        corner5(o, xr - tw2, yr + H - TFU, r2, DOWN, LEFT, root);
        // the half of the whole web width taken exactly, the sum truncated
        const int xl = (int)(xr - tw2 + TW / 2.0 - bu2);
        corner5(o, xl, yr + H - TFU, r4, LEFT, DOWN, toe_kind(roots[3]));
        o.add(xl, yr + H - TFU + TFU);
        o.add_mirror_x(22, xr);
        break;
    }
    case 6: case 12: {
        const int B = f.px(p->b_o), TF = f.px(p->t_o), yo = yr - f.px(p->h / 2);
        corner5(o, xr + TW, yo + TF, r1, UP, RIGHT, root);
        corner5(o, xr + B, yo + TF, r3, RIGHT, UP, toe_kind(roots[2]));
        o.add(xr + B, yo);
        o.add(xr, yo);
        o.add(xr, 2 * yr - yo);
        o.add(xr + B, 2 * yr - yo);
        o.add_mirror_y(0, 10, yr);
        break;
    }
    case 8: {
        const int B2 = f.px(p->b_o / 2), TF = f.px(p->t_o);
        const Corner_Kind outer = p->rolled ? CORNER_ROUND : CORNER_SHARP;
        const int l = xr - B2, r = xr + B2, t = yr, b = yr + H;
        corner5(o, r, t, r1, RIGHT, DOWN, outer);
        corner5(o, r, b, r1, DOWN, LEFT, outer);
        corner5(o, l, b, r1, LEFT, UP, outer);
        corner5(o, l, t, r1, UP, RIGHT, outer);
        corner5(in, r - TW, t + TF, r3, RIGHT, DOWN, outer);
        corner5(in, r - TW, b - TF, r3, DOWN, LEFT, outer);
        corner5(in, l + TW, b - TF, r3, LEFT, UP, outer);
        corner5(in, l + TW, t + TF, r3, UP, RIGHT, outer);
        break;
    }
    case 11: case 15: {
        const int B2 = f.px(p->b_o / 2), TF = f.px(p->t_o);
        o.add(xr - B2, yr);
        corner5(o, xr - B2, yr + TF, r3, DOWN, RIGHT, toe_kind(roots[2]));
        corner5(o, xr - tw2, yr + TF, r1, RIGHT, DOWN, root);
        o.add(xr - tw2, yr + H);
        o.add_mirror_x(12, xr);
        break;
    }
    case 14: {
        const int TF = f.px(p->t_o), half = f.px((p->t_w + p->b_o) / 2);
        const int xl = xr - tw2 + TW - half, xrr = xr + tw2 - TW + half;
        corner5(o, xr - tw2, yr + TF, r1, UP, LEFT, root);
        corner5(o, xl, yr + TF, r3, LEFT, UP, toe_kind(roots[2]));
        o.add(xl, yr);
        o.add(xr + tw2, yr);
        corner5(o, xr + tw2, yr + H - TF, r1, DOWN, RIGHT, root);
        corner5(o, xrr, yr + H - TF, r3, RIGHT, DOWN, toe_kind(roots[2]));
        o.add(xrr, yr + H - TF + TF);
        o.add(xr - tw2, yr + H - TF + TF);
        break;
    }
    case 16: {
        const double w = girder_slope(p);
        const int bo2 = f.px(p->b_o / 2), bu2 = f.px(p->b_u / 2), TFO = f.px(p->t_o), TFU = f.px(p->t_u);
        const int oo = f.px(p->overhang_top), ou = f.px(p->overhang_bottom), dh = f.px(p->t_w / std::cos(w));
        o.add(xr - bo2 - oo, yr);
        o.add(xr - bo2 - oo, yr + TFO);
        o.add(xr - bo2, yr + TFO);
        o.add(xr - bu2, yr + H - TFU);
        o.add(xr - bu2 - ou, yr + H - TFU);
        o.add(xr - bu2 - ou, yr + H);
        o.add_mirror_x(6, xr);
        in.add(xr - bo2 + dh, yr + TFO);
        in.add(xr - bu2 + dh, yr + H - TFU);
        in.add(2 * xr - in.xs[1], in.ys[1]);
        in.add(2 * xr - in.xs[0], in.ys[0]);
        break;
    }
    case 17: {
        const double w = Profile_Side_Angle(p);
        const int bo2 = f.px(p->b_o / 2), bu2 = f.px(p->b_u / 2), c = f.px(p->t_w / std::cos(w));
        o.add(xr - bo2, yr);
        o.add(xr - bu2, yr + H);
        o.add(xr - bu2 + c, yr + H);
        o.add(xr - bo2 + c - f.px(p->t_o * std::tan(w)), yr + f.px(p->t_o));
        o.add_mirror_x(4, xr);
        break;
    }
    default: break;
    }
    *inner = in.n;
    return o.n;
}

// The outline's edges in the edge colour; from width 3 on the outline moved outwards by half
// the width, with the true outline over it in black. The colour is left at black.
void edge_outline(int n, const int *xs, const int *ys, int width, int colour) {
    if (colour < 0 || width < 0 || n < 1) return;
    pxFgc(colour);
    if (width < 3) {
        ScreenPic_Edges(n, xs, ys, width);
    } else {
        double dx[kMaxOutline], dy[kMaxOutline];
        int wx[kMaxOutline], wy[kMaxOutline];
        for (int i = 0; i < n; ++i) dx[i] = xs[i], dy[i] = ys[i];
        Plane_Polygon_Offset_Vertices(n, dx, dy, width / 2.0);
        for (int i = 0; i < n; ++i) wx[i] = (int)dx[i], wy[i] = (int)dy[i];
        ScreenPic_Edges(n, wx, wy, width);
        pxFgc(Screen_Colours.black);
        ScreenPic_Edges(n, xs, ys, 1);
    }
    pxFgc(Screen_Colours.black);
}

void fill_area(int n, const int *xs, const int *ys, int colour) {
    if (colour < 0 || n < 3) return;
    pxFgc(colour);
    pxFill(n, xs, ys);
}

// Inner edges of hollow sections: black, the edge width below 3, else width 1.
void inner_edges(int n, const int *xs, const int *ys, int width, int colour) {
    if (colour < 0 || width < 0 || n < 1) return;
    pxFgc(Screen_Colours.black);
    ScreenPic_Edges(n, xs, ys, width < 3 ? width : 1);
}

// Round bar and tube: circles of 32 segments, never turned.
void draw_round(const Profile_Record *p, const Frame &f, const Screen_Section_Request *rq, int inner_colour,
                int flags) {
    const int ro = f.px(p->h / 2), x = f.xr, y = f.yr + ro;
    const int ew = rq->edge_width, ec = rq->edge_colour, black = Screen_Colours.black;
    if (p->type == 2) {
        Gfx_Screen_Fill_Circle(x, y, ro, 32, rq->fill_colour, ew, ec);
        return;
    }
    const int ri = ro - f.px(p->t_w);
    if (ew < 3 || ec < 0) {
        if (flags & SCREEN_SECTION_NO_INNER)
            Gfx_Screen_Fill_Circle(x, y, ro, 32, rq->fill_colour, ew, ec);
        else
            Gfx_Screen_Fill_Ring(x, y, ro, ri, 32, rq->fill_colour, ew, ec);
        return;
    }
    Gfx_Screen_Fill_Circle(x, y, ro + ew / 2, 32, rq->fill_colour, ew, ec);
    Gfx_Screen_Fill_Circle(x, y, ro, 32, -1, 1, black);
    if (!(flags & SCREEN_SECTION_NO_INNER)) Gfx_Screen_Fill_Circle(x, y, ri, 32, inner_colour, 1, black);
}

// The weld-triangle half of a junction block between its inner corner (ix, iy) and its outer
// corner (ox, oy), the third corner beside the inner one (corner 0) or beside the outer one.
void block_weld(const Frame &f, int ix, int iy, int ox, int oy, int corner, int edge_colour) {
    int w = ix - ox, h = oy - iy;
    if (f.mirror) w = -w;
    if (f.flip) h = -h;
    f.place(&ix, &iy);
    ScreenPic_Weld_Triangle(ix, iy, w, h, f.a, corner, Screen_Colours.grey, edge_colour);
}

void root_fillet(const Frame &f, int x, int y, int leg, double start, double sweep, int edge_colour) {
    f.place(&x, &y);
    ScreenPic_Fillet(x, y, leg, start, sweep, Screen_Colours.grey, 1, edge_colour);
}

// Weld marks, box openings and leg numbers drawn over the filled and edged outline.
void draw_marks(const Profile_Record *p, const Frame &f, const Screen_Section_Request *rq, const double roots[4],
                int n, int inner, int flags) {
    const int xr = f.xr, yr = f.yr, ec = rq->edge_colour;
    const bool welded = !p->rolled;
    const double a = f.a;
    const int H = f.px(p->h), TW = f.px(p->t_w), tw2 = f.px(p->t_w / 2);
    switch (p->type) {
    case 4: case 5: case 7: case 10: case 13: {
        if (!welded) break;
        const int TFO = f.px(p->t_o), TFU = f.px(p->t_u), r1 = f.px(roots[0]), r2 = f.px(roots[1]);
        if (ec >= 0) {
            int lx[4] = {xr - tw2 - r1, xr + tw2 + r1, xr - tw2 - r2, xr + tw2 + r2};
            int ly[4] = {yr + TFO, yr + TFO, yr + H - TFU, yr + H - TFU};
            for (int i = 0; i < 4; ++i) f.place(&lx[i], &ly[i]);
            pxFgc(ec);
            pxTkLn(lx[0], ly[0], lx[1], ly[1], 1);
            pxTkLn(lx[2], ly[2], lx[3], ly[3], 1);
            pxFgc(Screen_Colours.black);
        }
        // a full-penetration weld exchanges the start angles of its pair
        const double tl = p->full_pen_top ? a + 3 * kPi / 2 : a + kPi, tr = p->full_pen_top ? a + kPi : a + 3 * kPi / 2;
        const double bl = p->full_pen_bottom ? a : a + kPi / 2, br = p->full_pen_bottom ? a + kPi / 2 : a;
        root_fillet(f, xr - tw2, yr + TFO, r1, tl, kPi / 2, ec);
        root_fillet(f, xr + tw2, yr + TFO, r1, tr, kPi / 2, ec);
        root_fillet(f, xr - tw2, yr + H - TFU, r2, bl, kPi / 2, ec);
        root_fillet(f, xr + tw2, yr + H - TFU, r2, br, kPi / 2, ec);
        break;
    }
    case 11: case 15: {
        if (!welded) break;
        const int TF = f.px(p->t_o), r1 = f.px(roots[0]);
        root_fillet(f, xr - tw2, yr + TF, r1, f.flip ? a + kPi / 2 : a + kPi, kPi / 2, ec);
        root_fillet(f, xr + tw2, yr + TF, r1, f.flip ? a : a + 3 * kPi / 2, kPi / 2, ec);
        break;
    }
    case 6: case 12: {
        const int TF = f.px(p->t_o), yo = yr - f.px(p->h / 2);
        if (!welded || TW <= 0 || TF <= 0) break;
        block_weld(f, xr + TW, yo + TF, xr, yo, 1, ec);
        block_weld(f, xr + TW, 2 * yr - yo - TF, xr, 2 * yr - yo, 1, ec);
        break;
    }
    case 14: {
        const int TF = f.px(p->t_o);
        if (!welded || TW <= 0 || TF <= 0) break;
        block_weld(f, xr - tw2, yr + TF, xr + tw2, yr, 1, ec);
        block_weld(f, xr + tw2, yr + H - TF, xr - tw2, yr + H - TF + TF, 1, ec);
        break;
    }
    case 3: {
        const int T1 = TW, T2 = f.px(p->t_o);
        if (welded && T1 > 0 && T2 > 0) block_weld(f, xr + T2, yr - T1, xr, yr, 0, ec);
        if (p->origin == PROFILE_ORIGIN_PARAMETRIC && (flags & SCREEN_SECTION_LEG_NUMBERS) && n >= 13) {
            // leg 2 between its outer top corner and its root tangent point, leg 1 between the
            // heel and its toe's tangent point on the upper face; in the current colour
            const int marks[2][2] = {{0, 12}, {1, 7}};
            const char *labels[2] = {"2", "1"};
            for (int i = 0; i < 2; ++i) {
                const int mx = (g_xs[marks[i][0]] + g_xs[marks[i][1]]) / 2;
                const int my = (g_ys[marks[i][0]] + g_ys[marks[i][1]]) / 2;
                pxCrcl(mx, my, 6);
                pxBTxt(mx - 6, my - 6, mx + 6, my + 6, labels[i], 1, 192);
            }
        }
        break;
    }
    case 8: {
        if (!(flags & (SCREEN_SECTION_NO_INNER | SCREEN_SECTION_SOLID_BOX)))
            inner_edges(inner, g_ix, g_iy, rq->edge_width, ec);
        const int TF = f.px(p->t_o), B2 = f.px(p->b_o / 2);
        if (!welded || (flags & SCREEN_SECTION_SOLID_BOX) || TW <= 0 || TF <= 0) break;
        const int l = xr - B2, r = xr + B2, t = yr, b = yr + H;
        block_weld(f, l + TW, t + TF, l, t, 0, ec);
        block_weld(f, r - TW, t + TF, r, t, 0, ec);
        block_weld(f, r - TW, b - TF, r, b, 0, ec);
        block_weld(f, l + TW, b - TF, l, b, 0, ec);
        break;
    }
    case 16: {
        if (!(flags & SCREEN_SECTION_NO_INNER)) inner_edges(inner, g_ix, g_iy, rq->edge_width, ec);
        const double w = girder_slope(p);
        const int bo2 = f.px(p->b_o / 2), bu2 = f.px(p->b_u / 2), TFO = f.px(p->t_o), TFU = f.px(p->t_u);
        const int dh = f.px(p->t_w / std::cos(w));
        root_fillet(f, xr - bo2, yr + TFO, dh, a, w - kPi / 2, ec);
        root_fillet(f, xr + bo2, yr + TFO, dh, a + kPi, kPi / 2 - w, ec);
        root_fillet(f, xr - bu2, yr + H - TFU, dh, a, w + kPi / 2, ec);
        root_fillet(f, xr + bu2, yr + H - TFU, dh, a + kPi, -kPi / 2 - w, ec);
        break;
    }
    default: break;
    }
}

// Axes "y" and "z" from the centroid, "S" beside it, and "M" with its dot at the shear centre
// when that lies apart from the centroid; all in green.
void draw_axes(const Profile_Record *p, const Frame &f, int sx, int sy) {
    static const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    const double a = f.a;
    const int length = f.px(0.2 * std::max(p->b_o, p->h));
    pxFgc(Screen_Colours.green);
    if (p->type == 3) {
        Gfx_Screen_Arrow(sx, sy, length, "z", a);
        Gfx_Screen_Arrow(sx, sy, length, "y", f.flip ? a - kPi / 2 : a + kPi / 2);
    } else {
        Gfx_Screen_Arrow(sx, sy, length, "y", a);
        Gfx_Screen_Arrow(sx, sy, length, "z", a + kPi / 2);
    }
    pxText(sx + 4, sy, "S", 1);
    if (std::fabs(p->y_M) > 0.1 || std::fabs(p->z_M) > 0.1) {
        const double c = std::cos(a), s = std::sin(a);
        const int mx = (int)(sx - f.s * (p->y_M * c + p->z_M * s));
        const int my = (int)(sy + f.s * (p->z_M * c + p->y_M * s));
        pxText(mx + 4, my, "M", 1);
        pxMask(mx - 2, my - 2, mx + 2, my + 2, dot, 1);
    }
}

} // namespace

void ScreenPic_Corner_Points(int x, int y, int r, int din, int dout, int kind, int *xs, int *ys, int *n, int cap) {
    Points o{xs, ys, cap, *n};
    din &= 3, dout &= 3;
    if (kind == SCREENPIC_CORNER_SHARP) {
        for (int i = 0; i < 5; ++i) o.add(x, y);
        *n = o.n;
        return;
    }
    const int t1x = x - kDx[din] * r, t1y = y - kDy[din] * r;
    const int t2x = x + kDx[dout] * r, t2y = y + kDy[dout] * r;
    o.add(t1x, t1y);
    if (kind == SCREENPIC_CORNER_WELD_ROOT) {
        for (int i = 0; i < 3; ++i) o.add(x, y);
    } else if (kind == SCREENPIC_CORNER_CHAMFER) {
        for (int j = 1; j <= 3; ++j) o.add(t1x + (t2x - t1x) * j / 4, t1y + (t2y - t1y) * j / 4);
    } else {
        // arc points (cx + [r sin(k pi/8)], cy - [r cos(k pi/8)]) from the direction of the first
        // tangent point to that of the second; a rounded corner's centre lies r from both faces,
        // a snip's on the corner
        const bool snip = kind == SCREENPIC_CORNER_SNIP;
        const int cx = snip ? x : t1x + kDx[dout] * r, cy = snip ? y : t1y + kDy[dout] * r;
        const int k0 = snip ? 4 * ((din + 2) % 4) : 4 * ((dout + 2) % 4);
        const int k1 = snip ? 4 * dout : 4 * din;
        const int step = (k1 - k0 + 16) % 16 == 4 ? 1 : -1;
        for (int j = 1; j <= 3; ++j) {
            const double t = ((k0 + j * step + 16) % 16) * kPi / 8;
            o.add(cx + Gfx_Round_Pixel(r * std::sin(t)), cy - Gfx_Round_Pixel(r * std::cos(t)));
        }
    }
    o.add(t2x, t2y);
    *n = o.n;
}

void ScreenPic_Clear_Section_Request(Screen_Section_Request *request) {
    if (!request) return;
    *request = Screen_Section_Request{};
    request->fill_colour = request->edge_colour = request->inner_colour = -1;
}

void ScreenPic_Section(Screen_Section_Request *rq, int flags) {
    if (!rq || !rq->section) return;
    Profile_Record *p = rq->section;
    if (Profile_Build(p, nullptr, 0, "") != 0) return;
    const int type = p->type;
    if (type < 1 || type > 17) return;
    const bool i_type = is_i_type(type);
    const int web_plates = i_type && rq->web_plate ? rq->web_plates : 0;
    const int stiffeners = i_type && rq->stiffener && rq->stiffener->t >= 0.1 ? rq->stiffeners : 0;
    double roots[4];
    Profile_Root_Sizes(p, &roots[0], &roots[1], &roots[2], &roots[3]);

    Frame f;
    f.mirror = rq->mirror && (type == 1 || type == 3 || type == 14);
    f.flip = rq->flip && (type == 3 || type == 11 || type == 15);
    double w = 0, h = 0;
    fit_size(p, &w, &h);
    int x2 = rq->x2, y2 = rq->y2;
    if (rq->scale >= 0.001) {
        f.s = rq->scale;
        f.xr = rq->x1, f.yr = rq->y1;
    } else {
        if (w < 1 || h < 1) return;
        // a rectangle without room inside its margins draws nothing (no mirrored drawing)
        const int room_x = x2 - 10 - (rq->x1 + 10), room_y = y2 - 10 - (rq->y1 + 10);
        if (room_x <= 0 || room_y <= 0) return;
        const double sx = room_x / w, sy = room_y / h;
        if (sy <= sx) {
            f.s = sy;
            x2 = rq->x1 + 20 + f.px(w);
        } else {
            f.s = sx;
            y2 = rq->y1 + 20 + f.px(h);
        }
    }
    ScreenPic_Keep_Colour keep;
    const int inner_colour = rq->inner_colour >= 0 ? rq->inner_colour : GetNXEColor(-21);
    if (rq->scale < 0.001) {
        pxFgc(GetNXEColor(-21));
        pxRect(rq->x1, rq->y1, x2, y2);
        fit_reference(p, f, w, rq->x1 + 10, rq->y1 + 10, &f.xr, &f.yr);
    }
    std::fill(std::begin(g_xs), std::end(g_xs), 0);
    std::fill(std::begin(g_ys), std::end(g_ys), 0);
    std::fill(std::begin(g_ix), std::end(g_ix), 0);
    std::fill(std::begin(g_iy), std::end(g_iy), 0);

    int sx = 0, sy = 0;
    centroid(p, f, w, &sx, &sy);
    f.mirrored(&sx, &sy);
    // boxes and box girders turn about their centroid, round sections not at all
    f.a = type == 2 || type == 9 ? 0.0 : rq->rotation * kPi / 180;
    f.cx = f.xr, f.cy = f.yr;
    if (type == 8 || type == 16) f.cx = sx, f.cy = sy;
    ScreenPic_Rotate_Points(f.cx, f.cy, &sx, &sy, 1, f.a);

    if (type == 2 || type == 9) {
        draw_round(p, f, rq, inner_colour, flags);
    } else {
        int inner = 0;
        const int n = build_outline(p, f, roots, &inner);
        for (int i = 0; i < n; ++i) f.mirrored(&g_xs[i], &g_ys[i]);
        ScreenPic_Rotate_Points(f.cx, f.cy, g_xs, g_ys, n, f.a);
        ScreenPic_Rotate_Points(f.cx, f.cy, g_ix, g_iy, inner, f.a);
        if (type == 8 && !(flags & SCREEN_SECTION_SOLID_BOX)) {
            // outline, its first corner again, the opening backwards from its first corner:
            // one polygon that leaves the opening unfilled
            int fx[kMaxOutline + 2 + kMaxInner], fy[kMaxOutline + 2 + kMaxInner], m = 0;
            for (int i = 0; i < n; ++i, ++m) fx[m] = g_xs[i], fy[m] = g_ys[i];
            fx[m] = g_xs[0], fy[m] = g_ys[0], ++m;
            fx[m] = g_ix[0], fy[m] = g_iy[0], ++m;
            for (int i = inner - 1; i >= 0; --i, ++m) fx[m] = g_ix[i], fy[m] = g_iy[i];
            fill_area(m, fx, fy, rq->fill_colour);
        } else {
            fill_area(n, g_xs, g_ys, rq->fill_colour);
            if (type == 16 && rq->fill_colour >= 0) fill_area(inner, g_ix, g_iy, inner_colour);
        }
        edge_outline(n, g_xs, g_ys, rq->edge_width, rq->edge_colour);
        draw_marks(p, f, rq, roots, n, inner, flags);
        if (stiffeners || web_plates)
            ScreenPic_Section_Web_Parts(p, rq, stiffeners, web_plates, f.xr, f.yr, f.s, f.a);
    }
    if (rq->axes) draw_axes(p, f, sx, sy);
}
