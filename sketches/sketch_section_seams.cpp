// Weld seams and supplementary plates of the section sketch: joint lines and weld triangles of
// welded sections, the web-end triangles of box girders, and the stiffeners and web plates of I
// and T sections with their welds.
#include <cmath>

#include "gfx_colours.h"
#include "sketch_internal.h"
#include "sketch_plot.h"
#include "sketch_section_internal.h"
#include "num_constants.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr int kBlack = 0, kWeldGrey = 2, kWebPlate = 15, kStiffener = 17, kPlateFill = 34;

// Points of the unturned, unmirrored layout as the sketch shows them.
struct Place {
    const Sketch_Section_Frame &f;
    void put(double *xs, double *ys, int n) const {
        for (int i = 0; i < n; ++i) {
            if (f.mirror_y) ys[i] = 2 * f.y0 - ys[i];
            if (f.mirror_x) xs[i] = 2 * f.x0 - xs[i];
        }
        _Sketch_Rotate_N(f.x0, f.y0, xs, ys, n, f.alpha);
    }
    // A weld triangle at (x, y) of leg r, start angle given for the unturned sketch.
    void fillet(double x, double y, double r, double start, double sweep = kPi / 2) const {
        put(&x, &y, 1);
        Sketch_Fillet(x, y, r, start + f.alpha, sweep, kWeldGrey, 1, f.edge_colour);
    }
    void joint(double x1, double y1, double x2, double y2) const {
        double xs[2] = {x1, x2}, ys[2] = {y1, y2};
        put(xs, ys, 2);
        Gfx_Plot_Coloured_Line(xs[0], ys[0], xs[1], ys[1], f.edge_colour, f.line_record);
    }
    void triangle(int orientation, double x, double y, double r, double t) const {
        put(&x, &y, 1);
        _Sketch_Weld_Triangle(orientation, kWeldGrey, f.edge_colour, x, y, r, t, f.alpha);
    }
};

void seams_i(const Place &pl, const Profile_Record &p, double x0, double y0, double r0, double r1) {
    const double xl = x0 - p.t_w / 2, xr = x0 + p.t_w / 2, yt = y0 + p.t_o, yb = y0 + p.h - p.t_u;
    pl.joint(xl, yt, xr, yt);
    pl.fillet(xl, yt, r0, kPi);
    pl.fillet(xr, yt, r0, 3 * kPi / 2);
    pl.joint(xl, yb, xr, yb);
    pl.fillet(xl, yb, r1, kPi / 2);
    pl.fillet(xr, yb, r1, 0);
}

void seams_t(const Place &pl, const Profile_Record &p, double x0, double y0, double r0, bool mirrored) {
    const double xl = x0 - p.t_w / 2, xr = x0 + p.t_w / 2, yt = y0 + p.t_o;
    // the corners are placed mirrored; the start angles follow the mirror themselves
    Sketch_Section_Frame unmirrored = pl.f;
    unmirrored.mirror_y = 0;
    const Place at{unmirrored};
    const double ym = mirrored ? 2 * y0 - yt : yt;
    at.fillet(xl, ym, r0, mirrored ? kPi / 2 : kPi);
    at.fillet(xr, ym, r0, mirrored ? 0 : 3 * kPi / 2);
    pl.joint(x0 - p.b_o / 2, yt, xr, yt);
}

// The square where web and flange (or two walls) overlap, as one weld triangle. Orientations
// for the unmirrored layout; a section mirrored in x takes the mirrored orientation.
void overlap(const Place &pl, int orientation, double x, double y, double r, double t) {
    static const int mirrored[4] = {1, 0, 3, 2};
    Sketch_Section_Frame unmirrored = pl.f;
    double px = x, py = y;
    if (pl.f.mirror_y) {
        py = 2 * pl.f.y0 - py;
        orientation = orientation == 0 ? 3 : orientation == 3 ? 0 : orientation == 1 ? 2 : 1;
    }
    if (pl.f.mirror_x) {
        px = 2 * pl.f.x0 - px;
        orientation = mirrored[orientation];
    }
    unmirrored.mirror_x = unmirrored.mirror_y = 0;
    Place{unmirrored}.triangle(orientation, px, py, r, t);
}

void seams_box_girder(const Place &pl, const Profile_Record &p, double x0, double y0) {
    const double s = std::atan((p.b_o - p.b_u) / 2 / (p.h - p.t_o - p.t_u)), w = p.t_w / std::cos(s);
    const double yt = y0 + p.t_o, yb = y0 + p.h - p.t_u;
    pl.fillet(x0 - p.b_o / 2, yt, w, 0, s - kPi / 2);
    pl.fillet(x0 + p.b_o / 2, yt, w, kPi, kPi / 2 - s);
    pl.fillet(x0 - p.b_u / 2, yb, w, 0, s + kPi / 2);
    pl.fillet(x0 + p.b_u / 2, yb, w, kPi, -kPi / 2 - s);
}

// Root size of a supplementary plate at one flange: the root radius of a rolled section, the weld
// leg of a welded one (0 for a full-penetration weld or a throat too large for web or flange).
double plate_root(const Profile_Record &p, bool top) {
    if (p.rolled) return top ? p.r_top : p.r_bottom;
    const double a = top ? p.a_top : p.a_bottom, t_f = top ? p.t_o : p.t_u;
    const int full = top ? p.full_pen_top : p.full_pen_bottom;
    if (full || a > std::fmin(p.t_w, t_f) - 0.001) return 0;
    return kSqrt2 * a;
}

struct Web {
    double xw, xe, yt, yb, hw, rho_t, rho_b;
};

Web web_of(const Sketch_Section_Frame &f) {
    const Profile_Record &p = *f.p;
    Web w;
    w.xw = f.x0 - p.t_w / 2;
    w.xe = f.x0 + p.t_w / 2;
    w.yt = f.y0 + p.t_o;
    w.yb = f.y0 + p.h - p.t_u;
    w.hw = w.yb - w.yt;
    w.rho_t = plate_root(p, true);
    w.rho_b = plate_root(p, false);
    return w;
}

// Five points shaping a stiffener's corner at the web, from the flange side to the web side:
// a quarter-circle cut-out of radius c about the corner, or the rolled root, or the weld chamfer.
void stiffener_corner(double xw, double yf, double dir, double c, double rho, bool rolled, double *xs, double *ys) {
    for (int i = 0; i < 5; ++i) {
        const double phi = i * kPi / 8;
        if (c > 0.1) {
            xs[i] = xw - c * std::cos(phi);
            ys[i] = yf + dir * c * std::sin(phi);
        } else if (rolled) {
            xs[i] = xw - rho + rho * std::sin(phi);
            ys[i] = yf + dir * (rho - rho * std::cos(phi));
        } else {
            xs[i] = i < 4 ? xw - rho : xw;
            ys[i] = i < 4 ? yf : yf + dir * rho;
        }
    }
}

void stiffeners(const Sketch_Section_Frame &f, const Web &w) {
    const Profile_Record &p = *f.p;
    const Plate_Record &pl = *f.rq->stiffener;
    const double b_s = pl.b >= 0.1 ? pl.b : (p.b_o - p.t_w - std::fmax(p.b_o - p.b_u, 0.0)) / 2;
    const double L_s = pl.l >= 0.1 ? std::fmin(pl.l, w.hw) : w.hw;
    const double cut = f.rq->stiffener_cut;
    double c_t = cut >= 0.1 ? cut : 1.5 * w.rho_t, c_b = cut >= 0.1 ? cut : 1.5 * w.rho_b;
    const double c_b_length = c_b;
    if (cut < -0.001) c_t = c_b = 0;

    double xs[12], ys[12];
    xs[0] = w.xw - b_s, ys[0] = w.yt;
    stiffener_corner(w.xw, w.yt, 1, c_t, w.rho_t, p.rolled != 0, xs + 1, ys + 1);
    double bx[5], by[5];
    stiffener_corner(w.xw, w.yb, -1, c_b, w.rho_b, p.rolled != 0, bx, by);
    for (int i = 0; i < 5; ++i) xs[6 + i] = bx[4 - i], ys[6 + i] = by[4 - i];
    xs[11] = w.xw - b_s, ys[11] = w.yb;
    if (L_s < w.hw - 0.1) {
        const double L = std::fmin(L_s, w.hw - c_b_length);
        if (f.rq->stiffener_position == 0)
            for (int i = 0; i < 6; ++i) ys[i] = w.yb - L;
        else
            for (int i = 6; i < 12; ++i) ys[i] = w.yt + L;
    }
    const Place place{f};
    for (int side = 0; side < 2; ++side) {
        double px[12], py[12];
        for (int i = 0; i < 12; ++i) px[i] = side ? 2 * f.x0 - xs[i] : xs[i], py[i] = ys[i];
        place.put(px, py, 12);
        Sketch_Polygon(12, px, py, f.fill_colour >= 0 ? kStiffener : -1, kPlateFill, kWeldGrey, 1);
        Gfx_Plot_Coloured_Line(px[1], py[1], px[2], py[2], kBlack, f.line_record);
        Gfx_Plot_Coloured_Line(px[3], py[3], px[4], py[4], kBlack, f.line_record);
    }
}

void web_plates(const Sketch_Section_Frame &f, const Web &w) {
    const Profile_Record &p = *f.p;
    const Plate_Record &pl = *f.rq->web_plate;
    const double t_p = pl.t >= 0.1 ? pl.t : p.t_w;
    const double w_p = pl.b;
    const double e = w_p >= 0.1 ? w_p : p.d_w;
    const double top = w.yt + w.rho_t + (p.d_w - e) / 2, bottom = top + e;
    // clearance from the root fillets for a plate higher than the straight web
    double g = 0, beta = kPi / 2;
    if (w_p > p.d_w + 0.01) {
        const double over = (e - p.d_w) / 2, R = std::fmax(w.rho_t, w.rho_b);
        if (R > 0 && over / R < 1) {
            const double phi = std::asin(over / R);
            g = R * (1 - std::cos(phi));
            beta = std::atan2(R - over, R * std::cos(phi));
        } else {
            // no arcsine beyond 1: the plate reaches past the fillets and keeps to the web face
            beta = std::atan2(R - over, R);
        }
    }
    const bool turned = std::fabs(f.alpha) > 0.001;
    const bool moved = std::fabs(beta - kPi / 2) > 0.001;
    const double L_w = kSqrt2 * f.rq->web_plate_weld, a = f.rq->web_plate_weld;
    const bool spans = w_p > p.h - 0.1 - p.t_o - p.t_u;
    const Place place{f};
    const int count = f.web_plates == 1 ? 1 : 2;
    for (int k = 0; k < count; ++k) {
        const double s = k == 0 ? -1.0 : 1.0, face = k == 0 ? w.xw : w.xe;
        double xs[4] = {face + s * g, face + s * g, face + s * (g + t_p), face + s * (g + t_p)};
        double ys[4] = {top, bottom, bottom, top};
        double px[4] = {xs[0], xs[1], xs[2], xs[3]}, py[4] = {ys[0], ys[1], ys[2], ys[3]};
        place.put(px, py, 4);
        Sketch_Polygon(4, px, py, f.fill_colour >= 0 ? kWebPlate : -1, kPlateFill, kWeldGrey, 1);
        Gfx_Plot_Coloured_Line(px[0], py[0], px[1], py[1], kBlack, 1);
        // welds; the second plate mirrors the first except for the plate-end marks of kind 2
        if (f.rq->web_plate_weld_kind == 2) {
            place.fillet(xs[0], ys[0], t_p, kPi);
            place.fillet(xs[0], ys[0], p.t_w, 3 * kPi / 2);
            place.fillet(xs[1], ys[1], t_p, kPi / 2);
            place.fillet(xs[1], ys[1], p.t_w, 0);
        } else if (!turned && !moved) {
            place.fillet(xs[0], ys[0], L_w, k == 0 ? kPi / 2 : 0);
            place.fillet(xs[1], ys[1], L_w, k == 0 ? kPi : 3 * kPi / 2);
        } else if (!spans) {
            place.fillet(xs[0], ys[0], a, k == 0 ? kPi : 0, k == 0 ? -beta : beta);
            place.fillet(xs[1], ys[1], a, k == 0 ? kPi : 0, k == 0 ? beta : -beta);
        } else {
            place.fillet(xs[3], ys[3], L_w, k == 0 ? kPi : 3 * kPi / 2);
            place.fillet(xs[2], ys[2], L_w, k == 0 ? kPi / 2 : 0);
        }
    }
}

}  // namespace

void Sketch_Section_Seams(const Sketch_Section_Frame &f) {
    const Profile_Record &p = *f.p;
    const Place pl{f};
    const double x0 = f.x0, y0 = f.y0;
    if (p.type == PROFILE_BOX) {
        seams_box_girder(pl, p, x0, y0);
        return;
    }
    if (p.rolled) return;
    const bool walls = p.t_w >= 0.001 && p.t_o >= 0.001;
    const bool throat = p.a_top > 0.1;
    switch (p.type) {
    case PROFILE_ANGLE:
        if (throat && walls) overlap(pl, 0, x0 + p.t_o, y0 - p.t_w, p.t_o, p.t_w);
        break;
    case PROFILE_C:
    case PROFILE_U:
        if (throat && walls) {
            overlap(pl, 3, x0 + p.t_w, y0 - p.h / 2 + p.t_o, p.t_w, p.t_o);
            overlap(pl, 0, x0 + p.t_w, y0 + p.h / 2 - p.t_o, p.t_w, p.t_o);
        }
        break;
    case PROFILE_RECTANGLE:
        if (!(f.options & SKETCH_SOLID_TUBE) && walls) {
            const double l = x0 - p.b_o / 2 + p.t_w, r = x0 + p.b_o / 2 - p.t_w;
            const double t = y0 + p.t_o, b = y0 + p.h - p.t_o;
            overlap(pl, 2, r, t, p.t_w, p.t_o);
            overlap(pl, 1, r, b, p.t_w, p.t_o);
            overlap(pl, 0, l, b, p.t_w, p.t_o);
            overlap(pl, 3, l, t, p.t_w, p.t_o);
        }
        break;
    case PROFILE_T:
    case PROFILE_HALF_I: seams_t(pl, p, x0, y0, f.r0, f.mirror_y != 0); break;
    case PROFILE_Z:
        if (throat && walls) {
            overlap(pl, 2, x0 - p.t_w / 2, y0 + p.t_o, p.t_w, p.t_o);
            overlap(pl, 0, x0 + p.t_w / 2, y0 + p.h - p.t_o, p.t_w, p.t_o);
        }
        break;
    default:
        if (Sketch_Is_I_Family(p.type)) seams_i(pl, p, x0, y0, f.r0, f.r1);
        break;
    }
}

void Sketch_Section_Plates(const Sketch_Section_Frame &f) {
    if (!f.stiffeners && f.web_plates <= 0) return;
    const Web w = web_of(f);
    if (f.stiffeners) stiffeners(f, w);
    if (f.web_plates > 0) web_plates(f, w);
}
