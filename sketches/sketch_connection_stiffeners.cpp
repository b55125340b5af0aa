// The transverse web stiffeners of a side's member in the connection sketch's elevation: a
// bracket's stiffener hanging from the top flange under the load, any other member's standing on
// the bottom flange at the member length, and the stiffeners over the column of a member that
// runs over the column's end; light grey plates with their fillet welds.
#include "sketch_connection.h"
#include "sketch_connection_internal.h"

#include "anschluss_record.h"
#include "gfx_colours.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

struct Pt {
    int x, y;
};

struct Stiffener {
    double t = 0, l = 0, a = 0;
    bool welds = false;  // the throat fits the plate
    bool upper = false;  // welded at its second end too
};

// The stiffener of the side: thickness, length (the clear depth when below 0.1), weld throat.
// A stiffener that fills the clear depth is welded to both flanges; a shorter one only at the
// flange it starts from.
Stiffener stiffener_of(const Sketch_Conn_Side &c, double clear) {
    const Anschluss_Side &S = *c.S;
    Stiffener k;
    k.t = S.stiffener_plate.t;
    const double l_st = S.stiffener_plate.l;
    k.l = l_st < 0.1 ? clear : l_st;
    k.a = S.stiffener_weld_flange;
    k.welds = k.a > 0.001 && k.a <= k.t - 0.001;
    k.upper = !(l_st > 0.1) || l_st > clear - 0.1;
    return k;
}

// A weld whose angles are given for the left side; the right side draws the mirror image.
void weld_left(const Sketch_Conn_Side &c, Pt p, int leg, double start, double sweep) {
    Sketch_Conn_Weld_Sided(c, p.x, p.y, leg, kPi - start, -sweep);
}

// A bracket's stiffener, centred under the load and hanging from the top flange; with a welded
// haunch it reaches down to the haunch flange.
void bracket_stiffener(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double s = c.s, st = c.sa, ct = c.ca, tt = c.ta;
    const double da = Sketch_Get_View_State()->a[c.index];
    const Stiffener k = stiffener_of(c, c.h - c.t_fo - c.t_fu);
    // the load stands on the end plate's outer face, and so does the stiffener under it
    const int x_0 = c.x_r + (c.type == ANSCHLUSS_END_PLATE ? d * c.px(c.t_p) : 0);
    const Pt Q0{x_0 + d * c.px(da) + d * c.px(c.t_fo * st) + d * Sketch_Conn_Round(0.5 * s * k.t),
                c.y_r - c.px(da * tt) + c.px(c.t_fo * ct) - Sketch_Conn_Round(0.5 * s * k.t * tt)};
    const Pt Q1{Q0.x - d * c.px(k.t * ct), Q0.y + c.px(k.t * st)};
    Pt Q2, Q3;
    double dv = 0;  // the haunch flange's inclination against the member
    if (c.haunch && !S.beam.rolled) {
        dv = c.alpha_v - c.alpha;
        const double l_h = (c.h - c.t_fo) + std::tan(dv) * ((S.haunch_length - da) / ct - c.h * tt) -
                           c.t_fv / std::cos(dv);
        Q3 = {x_0 + d * c.px(da) + d * c.px(c.t_fo * st) + d * c.px(l_h * st) + d * Sketch_Conn_Round(0.5 * s * k.t),
              c.y_r - c.px(da * tt) + c.px(c.t_fo * ct) + c.px(l_h * ct) - Sketch_Conn_Round(0.5 * s * k.t * c.tav)};
        Q2 = {Q3.x - d * c.px(k.t * c.cav), Q3.y + c.px(k.t * std::sin(c.alpha_v))};
    } else {
        Q3 = {Q0.x + d * c.px(k.l * st), Q0.y + c.px(k.l * ct)};
        Q2 = {Q3.x - d * c.px(k.t * ct), Q3.y + c.px(k.t * st)};
    }
    const int xs[4] = {Q0.x, Q1.x, Q2.x, Q3.x}, ys[4] = {Q0.y, Q1.y, Q2.y, Q3.y};
    ScreenPic_Polygon(4, xs, ys, Screen_Colours.grey_224, 1, Screen_Colours.black);
    if (!k.welds) return;
    const int leg = Sketch_Conn_Round(s * kSqrt2 * k.a);
    const double th = c.alpha;
    weld_left(c, Q0, leg, 3 * kPi / 2 - th, -kPi / 2);
    weld_left(c, Q1, leg, 3 * kPi / 2 - th, kPi / 2);
    if (k.upper) {
        weld_left(c, Q3, leg, kPi / 2 - th, kPi / 2 - dv);
        weld_left(c, Q2, leg, kPi / 2 - th, -kPi / 2 - dv);
    }
}

// Any other member's stiffener, standing on the bottom flange at the member length from the face
// (over a haunch, on the haunch flange).
void member_stiffener(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double s = c.s, st = c.sa, ct = c.ca, tt = c.ta, L = S.haunch_length;
    const Stiffener k = stiffener_of(c, c.h - c.t_fo - c.t_fu);
    const Pt P1{c.outline[1][0], c.outline[1][1]};
    Pt Q0{P1.x + d * c.px(L) - d * c.px(c.t_fu * st) - d * Sketch_Conn_Round(0.5 * s * k.t * ct),
          P1.y - c.px(L * tt) - c.px(c.t_fu * ct) + Sketch_Conn_Round(0.5 * s * k.t * st)};
    const double dv = std::sin(c.alpha_v - c.alpha);
    if (c.haunch && std::fabs(dv) > 1e-9) {
        const double A = 0.5 * s * c.t_fv / dv;
        Q0.x -= d * Sketch_Conn_Round(A * ct), Q0.y += Sketch_Conn_Round(A * st);
        if (!S.beam.rolled) {
            const double B = s * c.t_fu / dv;
            Q0.x += d * c.px(c.t_fu * st) + d * Sketch_Conn_Round(B * c.cav);
            Q0.y += c.px(c.t_fu * ct) - Sketch_Conn_Round(B * std::sin(c.alpha_v));
        }
    }
    const Pt Q1{Q0.x + d * c.px(k.t * ct), Q0.y - c.px(k.t * st)};
    const Pt Q3{Q0.x - d * c.px(k.l * st), Q0.y - c.px(k.l * ct)};
    const Pt Q2{Q3.x + d * c.px(k.t * ct), Q3.y - c.px(k.t * st)};
    const int xs[4] = {Q0.x, Q1.x, Q2.x, Q3.x}, ys[4] = {Q0.y, Q1.y, Q2.y, Q3.y};
    pxFgc(Screen_Colours.grey_224);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
    pxTkLn(Q1.x, Q1.y, Q2.x, Q2.y, 1);
    pxTkLn(Q2.x, Q2.y, Q3.x, Q3.y, 1);
    pxTkLn(Q0.x, Q0.y, Q3.x, Q3.y, 1);
    if (!k.welds) return;
    const int leg = Sketch_Conn_Round(s * kSqrt2 * k.a);
    const double th = c.alpha;
    weld_left(c, Q0, leg, -th, kPi / 2);
    weld_left(c, Q1, leg, kPi / 2 - th, kPi / 2);
    if (k.upper) {
        weld_left(c, Q3, leg, 3 * kPi / 2 - th, kPi / 2);
        weld_left(c, Q2, leg, kPi - th, kPi / 2);
    }
}

// A stiffener over the column: filled, edged along its long sides, at its free end only when its
// length is given.
void upright_plate(Pt Q0, Pt Q1, Pt Q2, Pt Q3, bool end_edge) {
    const int xs[4] = {Q0.x, Q1.x, Q2.x, Q3.x}, ys[4] = {Q0.y, Q1.y, Q2.y, Q3.y};
    pxFgc(Screen_Colours.grey_224);
    pxFill(4, xs, ys);
    pxFgc(Screen_Colours.black);
    pxTkLn(Q1.x, Q1.y, Q2.x, Q2.y, 1);
    pxTkLn(Q0.x, Q0.y, Q3.x, Q3.y, 1);
    if (end_edge) pxTkLn(Q2.x, Q2.y, Q3.x, Q3.y, 1);
}

// A weld whose leg is divided so that the triangle's height is the throat (angles for the left side).
void divided_left(const Sketch_Conn_Side &c, Pt p, double a, double start, double sweep) {
    weld_left(c, p, c.px(a / std::cos(sweep / 2)), start, sweep);
}

// Screen angle of a direction (anticlockwise, y down).
double angle_of(double x, double y) { return std::atan2(-y, x); }

// Where the line through p along u meets the line through q along v (false when parallel).
bool meet(double px_, double py, double ux, double uy, double qx, double qy, double vx, double vy, double &x, double &y) {
    const double det = ux * vy - uy * vx;
    if (std::fabs(det) < 1e-12) return false;
    const double t = ((qx - px_) * vy - (qy - py) * vx) / det;
    x = px_ + t * ux, y = py + t * uy;
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 1e7 && std::fabs(y) < 1e7;
}

// The diagonal stiffener of a vertical frame corner's web panel from the corner A of the near
// stiffener to the corner B of the far one, t_d thick across the diagonal; at each end one corner
// lies on the stiffener's face and one on the flange, with a fillet weld in each of the four corners.
void diagonal(const Sketch_Conn_Side &c, Pt A, Pt B) {
    const Anschluss_Side &S = *c.S;
    const double t_d = S.diagonal_plate.t, a_d = S.diagonal_weld_flange;
    const double dx = B.x - A.x, dy = B.y - A.y, len = std::hypot(dx, dy);
    if (!(t_d > 0.001) || len < 1) return;
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux, half = 0.5 * c.s * t_d;
    const double fx = c.sigma * c.ca, fy = -c.sa;  // along the flanges
    double xs[4], ys[4];
    bool on_face_at[4] = {};
    // per edge (+n, -n): the end at A and the end at B, each on the face or on the flange, whichever
    // the edge meets inside the panel
    for (int e = 0; e < 2; ++e) {
        const double ox = (e == 0 ? 1 : -1) * half * nx, oy = (e == 0 ? 1 : -1) * half * ny;
        for (int end = 0; end < 2; ++end) {
            const Pt P = end == 0 ? A : B;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            const bool on_face = meet(A.x + ox, A.y + oy, ux, uy, P.x, P.y, 0, 1, x1, y1);
            const bool on_flange = meet(A.x + ox, A.y + oy, ux, uy, P.x, P.y, fx, fy, x2, y2);
            if (!on_face && !on_flange) return;
            const double t1 = on_face ? (x1 - A.x) * ux + (y1 - A.y) * uy : (end == 0 ? -1e9 : 1e9);
            const double t2 = on_flange ? (x2 - A.x) * ux + (y2 - A.y) * uy : (end == 0 ? -1e9 : 1e9);
            const bool face = end == 0 ? t1 >= t2 : t1 <= t2;
            const int k = e == 0 ? (end == 0 ? 0 : 1) : (end == 0 ? 3 : 2);
            xs[k] = face ? x1 : x2, ys[k] = face ? y1 : y2;
            on_face_at[k] = face;
        }
    }
    int px[4], py[4];
    for (int k = 0; k < 4; ++k) px[k] = Sketch_Conn_Round(xs[k]), py[k] = Sketch_Conn_Round(ys[k]);
    ScreenPic_Polygon(4, px, py, Screen_Colours.grey_224, 1, Screen_Colours.black);
    if (!(a_d > 0.1 && a_d <= t_d - 0.001)) return;
    // each weld between the strip's edge and the face or flange it meets, outside the strip
    const int other[4] = {3, 2, 1, 0}, along[4] = {1, 0, 3, 2};
    for (int k = 0; k < 4; ++k) {
        const double ex = xs[along[k]] - xs[k], ey = ys[along[k]] - ys[k];
        const double wx = xs[k] - xs[other[k]], wy = ys[k] - ys[other[k]];
        // the face or flange direction at the corner, pointing away from the strip
        double gx = on_face_at[k] ? 0.0 : fx, gy = on_face_at[k] ? 1.0 : fy;
        if (gx * wx + gy * wy < 0) gx = -gx, gy = -gy;
        const double start = angle_of(gx, gy);
        double sweep = angle_of(ex, ey) - start;
        while (sweep > kPi) sweep -= 2 * kPi;
        while (sweep < -kPi) sweep += 2 * kPi;
        Sketch_Conn_Weld(px[k], py[k], c.px(a_d / std::cos(std::fabs(sweep) / 2)), start, sweep);
    }
}

// The vertical frame corner: upright stiffeners over the two column flanges, the far one hanging
// from the top flange (left out where a tension plate takes its place), the near one standing on
// the bottom flange.
void corner_stiffeners(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double s = c.s, tt = c.ta, th = c.alpha;
    const Stiffener k = stiffener_of(c, c.h_face - c.t_fo_f - c.t_fu_f);
    const bool end_edge = S.stiffener_plate.l > 0.1;
    const double t_c1 = c.t_near(), t_c2 = c.t_far();
    const int L = c.px(k.l);
    // a welded side's tension plate or the connection's own takes the far stiffener's place (on an
    // end-plate side the plate the connection hands out for the side is the stiffener itself)
    const bool far_plate = !((c.type == ANSCHLUSS_WELDED && c.t_s > 0.1) || c.g->strap_present);
    // the frame-corner variant code 2 of an end-plate side: the far stiffener stands square to the
    // member on the bottom flange
    const bool square = c.type == ANSCHLUSS_END_PLATE && S.side_tail_flag == 2;
    // the far stiffener, or the tension plate in its place (thickness t_s, outer face at the far face)
    Pt F0, F1, F2;
    if (far_plate && square) {
        const double st = c.sa, ct = c.ca;
        const Stiffener q = stiffener_of(c, c.h - c.t_fo - c.t_fu);
        F0 = {c.x_r - d * c.px(c.h_c) + d * Sketch_Conn_Round(0.5 * s * t_c2) - d * c.px(c.t_fu * st) -
                  d * Sketch_Conn_Round(0.5 * s * q.t * ct),
              c.y_r + c.px(c.h_face) + c.px(c.h_c * tt) - Sketch_Conn_Round(0.5 * s * t_c2 * tt) -
                  c.px(c.t_fu * ct) + Sketch_Conn_Round(0.5 * s * q.t * st)};
        F1 = {F0.x + d * c.px(q.t * ct), F0.y - c.px(q.t * st)};
        F2 = {F1.x - d * c.px(q.l * st), F1.y - c.px(q.l * ct)};
        const Pt F3{F0.x - d * c.px(q.l * st), F0.y - c.px(q.l * ct)};
        upright_plate(F0, F1, F2, F3, end_edge);
        if (q.welds) {
            const int leg = Sketch_Conn_Round(s * kSqrt2 * q.a);
            weld_left(c, F1, leg, kPi / 2 - th, kPi / 2);
            weld_left(c, F3, leg, 3 * kPi / 2 - th, kPi / 2);
            weld_left(c, F0, leg, 2 * kPi - th, kPi / 2);
            weld_left(c, F2, leg, kPi - th, kPi / 2);
        }
    } else if (far_plate) {
        F0 = {c.x_r - d * c.px(c.h_c) + d * Sketch_Conn_Round(0.5 * s * t_c2) - d * Sketch_Conn_Round(0.5 * s * k.t),
              c.y_r + c.px(c.h_c * tt) - Sketch_Conn_Round(0.5 * s * t_c2 * tt) + Sketch_Conn_Round(0.5 * s * k.t * tt) +
                  c.px(c.t_fo_f) + L};
        F1 = {F0.x + d * c.px(k.t), F0.y - c.px(k.t * tt)};
        F2 = {F1.x, F1.y - L};
        const Pt Q0 = F0, Q1 = F1, Q2 = F2, Q3{Q0.x, Q0.y - L};
        upright_plate(Q0, Q1, Q2, Q3, end_edge);
        if (k.welds) {
            const double open = kPi / 2 - th, turned = -(kPi / 2 + th);
            divided_left(c, Q1, k.a, kPi / 2, open);
            divided_left(c, Q2, k.a, -kPi / 2, turned);
            // the welds at the lower end turn into the other quadrant where the plate leaves no room
            const double leg3 = k.a / std::cos(open / 2), leg0 = k.a / std::cos(turned / 2);
            divided_left(c, Q3, k.a, -kPi / 2, c.h_po + k.l * tt > leg3 + 0.001 ? open : turned);
            divided_left(c, Q0, k.a, kPi / 2, c.h_po > leg0 + 0.001 ? turned : open);
        }
    } else {
        F0 = {c.x_r - d * c.px(c.h_c), c.y_r + c.px(c.h_c * tt) + c.px(c.t_fo_f) + L};
        F1 = {F0.x + d * c.px(c.t_s), F0.y - c.px(c.t_s * tt)};
        F2 = {F1.x, F1.y - L};
    }
    const int x_c = c.x_r - d * Sketch_Conn_Round(0.5 * s * t_c1);
    const int y_f = c.y_r + c.px(c.h_face) - c.px(c.t_fu_f) + Sketch_Conn_Round(0.5 * s * t_c1 * tt);
    const int half = Sketch_Conn_Round(0.5 * s * k.t), lift = Sketch_Conn_Round(0.5 * s * k.t * tt);
    const Pt Q0{x_c - d * half, y_f + lift}, Q1{x_c + d * half, y_f - lift};
    const Pt Q2{Q1.x, Q1.y - L}, Q3{Q0.x, Q0.y - L};
    upright_plate(Q0, Q1, Q2, Q3, end_edge);
    if (S.stiffeners == 2 || S.diagonal_present) {
        // the diagonal of the web panel between the two stiffeners' inner faces
        if (S.diagonal_type == 0)
            diagonal(c, Q0, F2);
        else
            diagonal(c, Q3, F1);
    }
    if (!k.welds) return;
    const bool variant2 = (c.type == ANSCHLUSS_WELDED || c.type == ANSCHLUSS_END_PLATE) && S.side_tail_flag == 2;
    const double phi = c.haunch || variant2 ? th : 0.0;
    divided_left(c, Q1, k.a, kPi / 2 - phi, kPi / 2 - th + phi);
    divided_left(c, Q0, k.a, -th, kPi / 2 + th - phi);
    divided_left(c, Q2, k.a, kPi - th, kPi / 2 + th - phi);
    divided_left(c, Q3, k.a, 3 * kPi / 2 - phi, kPi / 2 - th + phi);
}

// The further model's sub-kind 2: stiffeners square to the member over both column flanges, from
// the bottom flange's inner face upwards.
void head_stiffeners(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    const int d = c.sigma;
    const double s = c.s, st = c.sa, ct = c.ca, tt = c.ta;
    const Stiffener k = stiffener_of(c, c.h - c.t_fo - c.t_fu);
    const bool end_edge = S.stiffener_plate.l > 0.1;
    const double t_c1 = c.t_near(), t_c2 = c.t_far();
    const Pt bases[2] = {
        {c.x_r - d * c.px(c.h_c) + d * Sketch_Conn_Round(0.5 * s * t_c2),
         c.y_r + c.px(c.h_face) + c.px(c.h_c * tt) - Sketch_Conn_Round(0.5 * s * t_c2 * tt)},
        {c.x_r - d * Sketch_Conn_Round(0.5 * s * t_c1), c.y_r + c.px(c.h_face) + Sketch_Conn_Round(0.5 * s * t_c1 * tt)}};
    const int leg = Sketch_Conn_Round(s * kSqrt2 * k.a);
    for (const Pt &B : bases) {
        Pt Q0{B.x - d * c.px(c.t_fu * st), B.y - c.px(c.t_fu * ct)};
        if (c.type == ANSCHLUSS_END_PLATE) {
            Q0.x -= d * c.px(c.t_p * st);
            Q0.y += c.px(c.t_p / ct) - c.px(c.t_p * ct);
        }
        Q0.x -= d * Sketch_Conn_Round(0.5 * s * k.t * ct), Q0.y += Sketch_Conn_Round(0.5 * s * k.t * st);
        const Pt Q1{Q0.x + d * c.px(k.t * ct), Q0.y - c.px(k.t * st)};
        const Pt Q2{Q1.x - d * c.px(k.l * st), Q1.y - c.px(k.l * ct)};
        const Pt Q3{Q0.x - d * c.px(k.l * st), Q0.y - c.px(k.l * ct)};
        upright_plate(Q0, Q1, Q2, Q3, end_edge);
        if (!k.welds) continue;
        const double th = c.alpha;
        Sketch_Conn_Weld_Sided(c, Q1.x, Q1.y, leg, th, kPi / 2);
        Sketch_Conn_Weld_Sided(c, Q3.x, Q3.y, leg, th + kPi, kPi / 2);
        Sketch_Conn_Weld_Sided(c, Q0.x, Q0.y, leg, th + kPi / 2, kPi / 2);
        Sketch_Conn_Weld_Sided(c, Q2.x, Q2.y, leg, th + 3 * kPi / 2, kPi / 2);
    }
}

} // namespace

void Sketch_Conn_Member_Stiffeners(const Sketch_Conn_Side &c) {
    const Anschluss_Side &S = *c.S;
    if (!S.stiffeners) return;
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 1 && S.beam_splice) return;
    ScreenPic_Keep_Colour keep;
    if (c.kind == ANSCHLUSS_KIND_FRAME && c.sub == 2)
        corner_stiffeners(c);
    else if (c.kind == ANSCHLUSS_KIND_HEAD && c.sub == 2)
        head_stiffeners(c);
    else if (c.g->bracket_fill)
        bracket_stiffener(c);
    else
        member_stiffener(c);
}
