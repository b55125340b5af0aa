// Welds and welded plate joints as plot records of the open graphic block (plate 1 above the
// reference level, plate 2 hanging below it at the opening angle, the welds in the corners), and
// the standalone sketch of a weld connection.
#include "weld_sketch.h"

#include "gfx_colours.h"
#include "plot_arcs.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_text.h"
#include "sketch_block.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Colour slots for Gfx_Select_Plot_Colour. The fills below switch back to BLACK afterwards, so
// that outlines, labels and dimensions come out black without selecting it again.
enum { BLACK = 0, LIGHT_BLUE = 5, BLUE = 6, GREEN = 10, OLIVE = 14 };

// Angles and widths of a joint with an opening angle.
struct Joint_Geometry {
    // The two always add up to 180 degrees, since both lie on the straight underside of plate 1.
    double Q, P;   // corner angles of the first and second side
    double T;      // width of plate 2 along the underside of plate 1
    double depth;  // t2 for a fully penetrated butt weld, else the throat
    double L;      // leg of the joint drawing
    double extra;  // widening of the packing for a gap deeper than the weld
    double V;      // drawn length of plate 2
    double W;      // reach of plate 1 beyond the faces of plate 2
};

// Needs an angle clearly away from 0 and 180 degrees, because the sine and tangent below are
// divisors. The callers handle plates in line before they get here.
Joint_Geometry joint_geometry(const Weld_Record *w, int k, double g, double t1, double t2) {
    Joint_Geometry j{};
    const double alpha = w->angle * kPi / 180;
    // For k == 2 the corners change places, so the entered angle lies at the right-hand weld;
    // otherwise it lies at the left-hand one.
    j.Q = k == 2 ? kPi - alpha : alpha;
    j.P = k == 2 ? alpha : kPi - alpha;
    // An oblique cut is wider than the plate: t2 = 10 mm at 60 degrees covers 11.5 mm of plate 1.
    j.T = t2 / std::sin(j.P);
    const bool butt = w->kind == WELD_BUTT;
    j.depth = butt && w->full_pen ? t2 : w->a;
    if (butt)
        j.L = w->full_pen ? t2 : w->a;
    else {
        // In a triangle with equal legs the throat is the leg times the cosine of half the corner
        // angle. For a = 5 at 90 degrees the leg is 7.07 mm.
        j.L = w->a / std::cos(j.Q / 2);
        // With welds on both sides the wider corner needs the longer leg. At 60 degrees and a = 5
        // the left leg is 5.77 mm, the right one in the 120 degree corner 10 mm.
        if (k == 0 && j.P > j.Q + 0.001) j.L = std::max(j.L, w->a / std::cos(j.P / 2));
    }
    // The right side of the comparison is how far the weld reaches down, about 1.41 times the
    // depth at a right angle. With a = 5 a gap of 10 mm exceeds 7.07, so the packing is widened by
    // 10 mm on each side. WeldChk_Draw_Weld_Section repeats this test up to a small tolerance, and
    // the two must stay in step.
    j.extra = g > j.depth * std::sin(j.Q) / std::cos(j.Q / 2) ? 2 * j.depth : 0;
    j.V = std::max(1.2 * j.L, 1.5 * t1) + j.extra;
    // The first term is the sideways drift of an inclined plate 2 over its drawn length. Taking
    // the larger value keeps plate 2 beneath plate 1 even at flat angles: at 30 degrees the reach
    // is 1.73 V.
    j.W = std::max(std::fabs(1 / std::tan(j.Q)) * j.V, j.V);
    return j;
}

void label(double x, double y, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    Plot_Text_Angle(x, y, text);
}

// Leaves the colour at BLACK but the fill setting at 59, so code that wants another fill has to
// set its own.
void filled_area(int n, const double *xs, const double *ys, int slot) {
    Plot_Set_Fill(59);
    Gfx_Select_Plot_Colour(slot);
    Plot_Fill_Polygon(n, xs, ys);
    Gfx_Select_Plot_Colour(BLACK);
}

// The weld parameters of one side of an angled joint: root offset r, legs, apex shift and the
// throat point; `near` is the corner angle of that side and `far` the other one.
struct Side_Weld {
    double r, l1, l2, f, q1, q2, L, p;
};

// The results are relative to the corner where plate 2 meets plate 1, and the drawing routine
// mirrors them for the left side. Calling it with near and far exchanged gives the opposite side.
Side_Weld side_weld(const Weld_Record *w, int k, double T, double g, double near, double far) {
    Side_Weld s{};
    if (w->kind == WELD_BUTT) {
        const double cot = 1 / std::tan(far);
        if (w->full_pen) {
            // Welds from both sides meet in the middle of the cut; a single one goes through its
            // whole width.
            const double D = k == 0 ? T / 2 : T;
            s.r = s.l1 = s.l2 = D;
            // This shift keeps the tip of the triangle on the inclined face of plate 2. At a right
            // angle the cotangent is zero and the tip lies straight below the outer end.
            s.f = D * cot;
        } else {
            const double rf = T <= 15 ? 3 : 0.2 * T;
            // Two partial welds have to leave the gap rf between their roots. For T = 20 the gap
            // is 4, so each root may go 8 mm deep.
            const double dmax = k == 0 ? (T - rf) / 2 : T;
            s.l1 = s.l2 = w->a;
            if (w->a <= dmax) {
                s.r = w->a;
                s.f = w->a * cot;
            } else {
                // The root stops at dmax and the surplus throat sticks out beyond the face: a = 10
                // with dmax = 8 leaves 2 mm outside. The adjusted f still places the tip on the
                // face of plate 2.
                s.r = dmax;
                s.f = w->a + w->a * cot - dmax;
            }
        }
    } else {
        s.L = w->a / std::cos(near / 2);
        // The root penetration e is used only where the plates touch. It moves the root into plate
        // 2, and the visible legs shrink to L - p.
        s.p = w->kind == WELD_FILLET && g < 0.001 ? w->e : 0;
        s.r = s.p;
        s.l1 = s.L;
        s.l2 = (s.L - s.p) * std::sin(far);
        s.f = (s.L - s.p) * (1 + std::cos(far));
        // The foot of the throat, lying on the bisector at distance a from the root. The drawing
        // routine turns q1 and q2 into the end point of the throat dimension.
        s.q1 = w->a * std::sin(near / 2);
        s.q2 = s.L - w->a * std::cos(near / 2);
    }
    return s;
}

}  // namespace

// Draws one weld as a triangle from its root (x, y): a leg of length l1, then a tip l2 lower and f
// back towards the root. Side 0 extends to the right, side 1 is its mirror image. Mode 0
// dimensions the throat, mode 2 the leg, and any other mode draws nothing.
void WeldChk_Draw_Weld_Triangle(int side, int mode, int no_leg_dimension, double s, double x, double y, double l1,
                                double l2, double f, double q1, double q2, int turned, int with_dimensions,
                                int outline_only) {
    if (mode != 0 && mode != 2) return;
    const double sg = side == 0 ? 1 : -1;
    double xs[3] = {x, x + sg * l1, x + sg * (l1 - f)}, ys[3] = {y, y, y - l2};
    const bool turn = mode == 2 && turned;
    // A quarter turn counter-clockwise about the root, for plates in line: the leg then stands
    // upright on the joint and the tip points right, into the second plate.
    if (turn)
        for (int i = 1; i < 3; ++i) {
            const double u = xs[i] - x, v = ys[i] - y;
            xs[i] = x - v;
            ys[i] = y + u;
        }
    if (outline_only) {
        Gfx_Select_Plot_Colour(BLACK);
    } else {
        Plot_Set_Fill(side == 0 ? 43 : 34);
        Gfx_Select_Plot_Colour(GREEN);
        Plot_Fill_Polygon(3, xs, ys);
        Gfx_Select_Plot_Colour(BLACK);
    }
    Plot_Polyline(3, xs, ys);
    if (!with_dimensions) return;
    if (mode == 0) {
        double px, py;
        // Without a throat point the dimension goes to the middle of the sloping side. For equal
        // legs at a right angle that is the true throat: legs of 7.07 mm give a point 3.54 mm
        // across and down, 5 mm from the root.
        if (q1 < 0.001 || q2 < 0.001) {
            px = x + sg * (l1 + l1 - f) / 2;
            py = y - l2 / 2;
        } else {
            px = x + sg * (l1 - q2);
            py = y - q1;
        }
        // The end points are exchanged by side so that the dimension runs from right to left on
        // both.
        if (side == 0)
            Plot_Dimension(px, py, x, y, 0.1, 2);
        else
            Plot_Dimension(x, y, px, py, 0.1, 2);
    } else if (!no_leg_dimension) {
        if (!turn) {
            if (side == 0)
                Plot_Dimension(x + l1, y + s / 2, x, y + s / 2, 0.1, 2);
            else
                Plot_Dimension(x, y + s / 2, x - l1, y + s / 2, 0.1, 2);
        } else if (side == 1) {
            Plot_Dimension(x - s / 2, y - l1, x - s / 2, y, 0.1, 2);
        } else {
            Plot_Dimension(x - s / 2, y, x - s / 2, y + l1, 0.1, -2);
        }
    }
}

void WeldChk_Draw_Welded_Joint(FILE *, double s, double x, double y, const Weld_Record *w, int k, double g,
                               double t1, double t2, int i1, int i2, double x_dim1, double y_dim, double x_dim2,
                               double) {
    (void)s;
    Sketch_Pen(2);
    // Plates in line are drawn for butt welds alone; a fillet weld without an angle leaves the
    // picture empty. Both exits set the pen back to 1.
    if (w->angle < 0.1) {
        if (w->kind == WELD_BUTT) {
            const double T0 = std::max(t1, t2);
            // Each plate extends 1.5 times the larger thickness from the joint, which fills
            // exactly the frame width of 3 H opened by WeldChk_Sketch_Connection.
            const double xa[2] = {x - 1.5 * T0, x}, xb[2] = {x, x + 1.5 * T0}, t[2] = {t1, t2};
            const int nums[2] = {i1, i2};
            const double xd[2] = {x_dim1, x_dim2};
            for (int i = 0; i < 2; ++i) {
                const double xs[4] = {xa[i], xb[i], xb[i], xa[i]}, ys[4] = {y, y, y + t[i], y + t[i]};
                filled_area(4, xs, ys, BLUE);
                Plot_Line(xa[i], y, xb[i], y);
                Plot_Line(xa[i], y + t[i], xb[i], y + t[i]);
                Plot_Line(x, y, x, y + t[i]);
                label((xa[i] + xb[i]) / 2, y + t[i] / 2, nums[i]);
                Plot_Dimension(xd[i], y, xd[i], y + t[i], 0.1, 2);
            }
        }
        Sketch_Pen(1);
        return;
    }
    const Joint_Geometry j = joint_geometry(w, k, g, t1, t2);
    const double xL = x - j.T / 2, xR = xL + j.T;

    const double xs1[4] = {xL - j.W, xR + j.W, xR + j.W, xL - j.W}, ys1[4] = {y, y, y + t1, y + t1};
    filled_area(4, xs1, ys1, BLUE);
    // Just the two long edges are drawn; the ends stay open because the plate continues beyond the
    // sketch.
    Plot_Line(xs1[0], y, xs1[1], y);
    Plot_Line(xs1[0], y + t1, xs1[1], y + t1);
    label(x, y + t1 / 2, i1);
    Plot_Dimension(x_dim2, y, x_dim2, y + t1, 0.1, 2);

    const double cotP = 1 / std::tan(j.P);
    // With a gap the top of plate 2 slides along its own slope, so its faces, extended upwards,
    // still meet plate 1 at xL and xR. A gap of 10 mm at P = 60 degrees shifts it by 5.8 mm.
    const double tlx = xL + g * cotP, ty = y - g, dx = j.V * cotP;
    const double xs2[4] = {tlx, tlx + j.T, tlx + j.T + dx, tlx + dx}, ys2[4] = {ty, ty, ty - j.V, ty - j.V};
    filled_area(4, xs2, ys2, LIGHT_BLUE);
    Plot_Line(xs2[0], ty, xs2[1], ty);
    Plot_Line(xs2[1], ty, xs2[2], ys2[2]);
    Plot_Line(xs2[0], ty, xs2[3], ys2[3]);
    label((xs2[0] + xs2[2]) / 2, ty - j.V / 2, i2);
    // A horizontal dimension shows the true thickness only for an upright plate. For an inclined
    // one it runs square to the faces, starting from the lower corner whose perpendicular lands on
    // the drawn part of the opposite face.
    if (std::fabs(kPi / 2 - j.P) <= 0.001)
        Plot_Dimension(xs2[0], y_dim, xs2[1], y_dim, 0.1, 2);
    else if (j.P <= kPi / 2)
        Plot_Dimension(xs2[3] + t2 * std::sin(j.P), ys2[3] + t2 * std::cos(j.P), xs2[3], ys2[3], 0.1, 2);
    else
        Plot_Dimension(xs2[2], ys2[2], xs2[2] - t2 * std::sin(j.P), ys2[2] - t2 * std::cos(j.P), 0.1, 2);

    if (g > 0.001) {
        Sketch_Filled_Rect(xL - j.extra, y - g, xR + j.extra, y, OLIVE, 59);
        Plot_Dimension(x_dim2, y - g, x_dim2, y, 0.1, -2);
    }
    Sketch_Pen(1);
}

// Adds the welds to a picture made by WeldChk_Draw_Welded_Joint, so x, y, k and g have to be the
// same in both calls. With show_other_side the side without a weld appears as an empty outline.
void WeldChk_Draw_Weld_Section(FILE *, double s, double x, double y, const Weld_Record *w, int k, double g,
                               double t2, int show_other_side) {
    Sketch_Pen(2);
    const bool butt = w->kind == WELD_BUTT, full = butt && w->full_pen;
    if (w->angle < 0.001) {
        if (butt && k >= 0 && k <= 2) {
            // With t2 = 10 and full penetration from both sides H is 5: one triangle runs from
            // mid-thickness down to the lower surface, the other up to the upper surface. A
            // one-sided weld covers all 10 mm.
            const double H = k == 0 ? t2 / 2 : t2;
            const double L = full ? H : w->a, E = full ? H : std::min(w->a, H);
            const double f = full ? 0 : (w->a > H ? w->a - H : 0);
            if (k != 2 || show_other_side)
                WeldChk_Draw_Weld_Triangle(1, 2, full, s, x, y + E, L, L, f, 0, 0, 1, 1, k == 2);
            if (k != 1 || show_other_side)
                WeldChk_Draw_Weld_Triangle(0, 2, full, s, x, y + t2 - L, L, L, f, 0, 0, 1, 1, k == 1);
        }
        Sketch_Pen(1);
        return;
    }
    const double alpha = w->angle * kPi / 180;
    // These angles and T must follow the same rule as joint_geometry, or the welds would miss the
    // corners of the drawn plates.
    const double Q = k == 2 ? kPi - alpha : alpha, P = k == 2 ? alpha : kPi - alpha;
    const double T = t2 / std::sin(P);
    double xL = x - T / 2, xR = xL + T;
    const double depth = full ? t2 : w->a;
    double extra = 0;
    // A gap deeper than the weld cannot be bridged by one triangle. The upper weld edge then
    // follows plate 2 down to the level y - g, and a second triangle is drawn at plate 1, `extra`
    // further out.
    if (g - 0.001 > depth * std::sin(Q) / std::cos(Q / 2)) {
        xL += g / std::tan(P);
        xR += g / std::tan(P);
        extra = 2 * depth;
    } else {
        // A shallow gap is dropped and the weld sits directly under plate 1. As side_weld then
        // sees no gap, it also applies the root penetration of a fillet weld.
        g = 0;
    }
    const Side_Weld a = side_weld(w, k, T, g, Q, P), b = side_weld(w, k, T, g, P, Q);
    // The weld kind is passed on as the triangle mode, so the numeric values of the kinds decide
    // what is drawn and dimensioned; renumbering them would change the picture.
    const int mode = w->kind;
    const bool fillet = w->kind == WELD_FILLET, off_right_angle = std::fabs(w->angle - 90) > 0.1;
    // Leg of a right-angled triangle whose throat equals depth, for the second weld at a deep gap.
    const double dd = depth * std::sqrt(2.0);

    if (k == 0 || k == 1 || (k == 2 && show_other_side)) {
        const int outline = k == 2;
        WeldChk_Draw_Weld_Triangle(1, mode, full, s, xL + a.r, y - g, a.l1, a.l2, a.f, a.q1, a.q2, 0, 1, outline);
        if (extra > 0.001) {
            WeldChk_Draw_Weld_Triangle(1, mode, full, s, xL - extra, y, dd, dd, dd, 0, 0, 0, 1, outline);
        } else if (fillet && a.p > 0.1) {
            const double c = std::cos(Q / 2), sn = std::sin(Q / 2);
            // The throat without the penetration, measured from the plate corner, followed by the
            // penetration itself. With a = 5, e = 2 and 90 degrees the leg of 7.07 shrinks to 5.07
            // and this throat to 3.59 mm.
            Plot_Dimension(xL, y, xL - (a.L - a.p) * c * c, y - (a.L - a.p) * c * sn, 0.1, 2);
            Plot_Dimension(xL + a.p, y + s / 2, xL, y + s / 2, 0.1, 2);
        }
    }
    if (k == 0 || k == 2 || (k == 1 && show_other_side)) {
        const int outline = k == 1;
        // At a right angle both sides have the same shape, so the right-hand one goes without a
        // dimension.
        WeldChk_Draw_Weld_Triangle(0, mode, full, s, xR - b.r, y - g, b.l1, b.l2, b.f, b.q1, b.q2, 0,
                                   off_right_angle, outline);
        if (extra > 0.001) {
            WeldChk_Draw_Weld_Triangle(0, mode, full, s, xR + extra, y, dd, dd, dd, 0, 0, 0, 0, outline);
        } else if (fillet && b.p > 0.1 && off_right_angle) {
            const double c = std::cos(P / 2), sn = std::sin(P / 2);
            Plot_Dimension(xR, y, xR + (b.L - b.p) * c * c, y - (b.L - b.p) * c * sn, 0.1, -2);
            Plot_Dimension(xR - b.p, y + s / 2, xR, y + s / 2, 0.1, -2);
        }
    }
    Sketch_Pen(1);
}

// Sizes the frame first, then draws the plates and the welds over them in model units. Nothing is
// opened for a null record, and each other path closes the block it opened.
void WeldChk_Sketch_Connection(const Weld_Connection_Record *r, FILE *list, double n) {
    if (!r) return;
    const Weld_Record *w = &r->weld;
    const int k = r->arrangement;
    // The packing thickness counts only when packing is switched on; a leftover t_p must not open
    // a gap.
    const double t1 = r->plate1.t, t2 = r->plate2.t, g = r->packing ? r->t_p : 0;
    const bool slot_plug = w->kind == WELD_SLOT || w->kind == WELD_PLUG;
    const bool in_line = !slot_plug && w->angle < 0.1;
    double W, H;
    Joint_Geometry j{};
    if (slot_plug) {
        W = w->d + w->l + 2 * w->d;
        H = 2 * w->d;
    } else if (in_line) {
        // A fillet weld without angle has no corner to draw; it gets the frame of a butt joint.
        H = std::max(t1, t2);
        W = 3 * H;
    } else {
        // The same arguments go to WeldChk_Draw_Welded_Joint, which computes this geometry again,
        // so frame and drawing agree. Plate 1 takes the top t1 of the height, hence the reference
        // level H - t1 below.
        j = joint_geometry(w, k, g, t1, t2);
        H = g + t1 + j.V;
        W = 2 * j.W + j.T;
    }
    const double m = Sketch_Open_Block(list, W, H, n, 20.6, 0.4);

    if (!slot_plug) {
        // The unwelded side is outlined for a one-sided weld unless option bit 0x20 suppresses it.
        const int show = k > 0 && !(r->options & 0x20);
        if (in_line) {
            // The thicker plate goes to the left and keeps its own number: t1 = 10 and t2 = 15
            // puts a 15 mm plate labelled 2 first. The weld is then drawn in the thinner plate on
            // the right.
            const bool second_thicker = t2 > t1;
            const double ta = second_thicker ? t2 : t1, tb = second_thicker ? t1 : t2;
            WeldChk_Draw_Welded_Joint(list, m, W / 2, 0, w, k, g, ta, tb, second_thicker ? 2 : 1,
                                      second_thicker ? 1 : 2, -0.6 * m, -0.6 * m, W + 0.6 * m, 0);
            WeldChk_Draw_Weld_Section(list, m, W / 2, 0, w, k, g, std::min(t1, t2), show);
        } else {
            WeldChk_Draw_Welded_Joint(list, m, W / 2, H - t1, w, k, g, t1, t2, 1, 2, -0.6 * m, -0.6 * m,
                                      W + 0.6 * m, 0);
            WeldChk_Draw_Weld_Section(list, m, W / 2, H - t1, w, k, g, t2, show);
        }
    } else {
        const double d = w->d, l = w->l, a = w->a, s2 = std::sqrt(2.0);
        Sketch_Pen(2);
        // Plate 2 is drawn first because plate 1 lies over it, shifted right by d / 2. Each
        // plate's end beyond the overlap uses the hidden style.
        const double xs2[4] = {0.5 * d, 2 * d + l, 2 * d + l, 0.5 * d}, ys2[4] = {0, 0, 2 * d, 2 * d};
        filled_area(4, xs2, ys2, LIGHT_BLUE);
        Plot_Line(0.5 * d, 0, 2 * d + l, 0);
        Plot_Line(2 * d + l, 0, 2 * d + l, 2 * d);
        Plot_Line(0.5 * d, 2 * d, 2 * d + l, 2 * d);
        Sketch_Hidden();
        Plot_Line(0.5 * d, 0, 0.5 * d, 2 * d);
        Sketch_Solid();

        const double xs1[4] = {d, 2.5 * d + l, 2.5 * d + l, d}, ys1[4] = {0.25 * d, 0.25 * d, 1.75 * d, 1.75 * d};
        filled_area(4, xs1, ys1, BLUE);
        Plot_Line(d, 0.25 * d, 2.5 * d + l, 0.25 * d);
        Plot_Line(d, 0.25 * d, d, 1.75 * d);
        Plot_Line(d, 1.75 * d, 2.5 * d + l, 1.75 * d);
        Sketch_Hidden();
        Plot_Line(2.5 * d + l, 0.25 * d, 2.5 * d + l, 1.75 * d);
        Sketch_Solid();
        Plot_Text_Angle(2 * d + l, d, "1");

        // The hole (slot weld: its unwelded core) as a slot of width `width` between the centres.
        auto slot = [&](double y1, double y2, double width, int colour, int fill) {
            Plot_Set_Fill(fill);
            Gfx_Select_Plot_Colour(colour);
            // The end centres lie at 2d and d + l, half a diameter inside the hole, so its overall
            // length is l. With d = 20 and l = 60 they are at 40 and 80 and the hole spans 30 to
            // 90. width has to equal y2 - y1, or the round ends would not meet the straight edges.
            Plot_Rectangle_Filled(2 * d, y1, d + l, y2);
            Plot_Filled_Sector(2 * d, d, width, 90, 180);
            Plot_Filled_Sector(d + l, d, width, 270, 180);
            Gfx_Select_Plot_Colour(BLACK);
            Plot_Line(2 * d, y1, d + l, y1);
            Plot_Line(2 * d, y2, d + l, y2);
            Plot_Arc(2 * d, d, width, 90, 180);
            Plot_Arc(d + l, d, width, 270, 180);
        };
        slot(0.5 * d, 1.5 * d, d, GREEN, 34);
        Plot_Dimension(-0.6 * m, 0.5 * d, -0.6 * m, 1.5 * d, 0.1, 2);
        char text[64];
        std::snprintf(text, sizeof text, "a = %.1lf mm", a);
        if (w->kind == WELD_SLOT)
            Plot_Text_Centred(1.5 * d + l / 2, 0.5 * d + a / s2, text);
        else
            Plot_Text_Centred(1.5 * d + l / 2, 0.75 * d, text);
        Plot_Dimension(1.5 * d + l, 1.5 * d + 0.6 * m, 1.5 * d, 1.5 * d + 0.6 * m, 0.1, 2);
        // The core goes over the green hole in the colour of plate 2, leaving a weld band as wide
        // as the leg, 1.41 a. With d = 40 and a = 5 the core is 25.9 mm wide. A plug weld keeps
        // the hole fully filled.
        if (w->kind == WELD_SLOT) slot(0.5 * d + s2 * a, 1.5 * d - s2 * a, d - 2 * s2 * a, LIGHT_BLUE, 59);
        Sketch_Pen(1);
    }
    Sketch_Close_Block(list);
}
