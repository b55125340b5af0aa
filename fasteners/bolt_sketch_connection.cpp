// The standalone sketch of a bolted plate connection: the plates of the lap joint cut at the holes,
// packing plates, pin eye bars and fork, injection resin, dimensions and the fasteners.
#include "bolt_sketch.h"

#include "gfx_colours.h"
#include "io_text.h"
#include "plot_arcs.h"
#include "plot_marks.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "sketch_block.h"

#include <algorithm>
#include <cmath>

namespace {

// Checks a copy of the connection record against its rules and, if it passes, draws the joint into
// one graphic block, plates and dimensions first and the fasteners over them. The record is
// reduced to a picture size W by H, a reference height y_ref and a row of holes; later coordinates
// hang on these, so a change to one formula has to be matched in the others. Pins take their own
// path with an eye bar, a fork and an optional section, while the other kinds share the lap joint.
enum { BLACK = 0, WHITE = 1, GREY = 2, LIGHT_BLUE = 5, BLUE = 6, BROWN = 13, OLIVE = 14 };

// x has to rise from left to right and n is 1 or 2; cut_plate and tapped_plate size their arrays
// for that limit.
struct Holes {
    double x[2];
    int n;
    double bh;  // hole width
};

// A plate between y1 and y2 from xa to xb, cut into pieces at the holes; every piece has its top
// and bottom edges and the hole walls, the outer ends only where asked. Returns the centres of
// the first and the last piece.
void cut_plate(const Holes &h, double xa, bool left_edge, double xb, bool right_edge, double y1, double y2,
               int slot, double *first_cx, double *last_cx) {
    double starts[3] = {xa, 0, 0}, ends[3] = {0, 0, xb};
    const int pieces = h.n + 1;
    for (int i = 0; i < h.n; ++i) {
        // Each hole closes one piece and opens the next. Holes at 100 and 160 with bh = 22 in a
        // plate from 40 to 220 give 40 to 89, 111 to 149 and 171 to 220.
        ends[i] = h.x[i] - h.bh / 2;
        starts[i + 1] = h.x[i] + h.bh / 2;
    }
    ends[pieces - 1] = xb;
    for (int i = 0; i < pieces; ++i) {
        Plot_Set_Fill(59);
        Gfx_Select_Plot_Colour(slot);
        Plot_Rectangle_Filled(starts[i], y1, ends[i], y2);
        Gfx_Select_Plot_Colour(BLACK);
        Plot_Line(starts[i], y1, ends[i], y1);
        Plot_Line(starts[i], y2, ends[i], y2);
        if (i > 0 || left_edge) Plot_Line(starts[i], y1, starts[i], y2);
        if (i < pieces - 1 || right_edge) Plot_Line(ends[i], y1, ends[i], y2);
    }
    if (first_cx) *first_cx = (starts[0] + ends[0]) / 2;
    if (last_cx) *last_cx = (starts[pieces - 1] + ends[pieces - 1]) / 2;
}

// Plate 2 of a bolt in a tapped hole: one outline with blind holes reaching `depth` up from its
// underside; its left end stays open.
void tapped_plate(const Holes &h, double xa, double xb, bool right_edge, double y1, double y2, double depth,
                  int slot) {
    // Twelve points are exactly what two holes need: three corners, four points per hole and the
    // last corner. A third hole would overrun the arrays.
    double xs[12], ys[12];
    int n = 0;
    auto add = [&](double x, double y) { xs[n] = x, ys[n] = y, ++n; };
    add(xa, y2);
    add(xb, y2);
    add(xb, y1);
    for (int i = h.n - 1; i >= 0; --i) {
        add(h.x[i] + h.bh / 2, y1);
        add(h.x[i] + h.bh / 2, y1 + depth);
        add(h.x[i] - h.bh / 2, y1 + depth);
        add(h.x[i] - h.bh / 2, y1);
    }
    add(xa, y1);
    Plot_Set_Fill(59);
    Gfx_Select_Plot_Colour(slot);
    Plot_Fill_Polygon(n, xs, ys);
    Gfx_Select_Plot_Colour(BLACK);
    // Segment 1 is the right end. The loop does not join the last point to the first, which is
    // what keeps the left end open.
    for (int i = 0; i + 1 < n; ++i)
        if (i != 1 || right_edge) Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

}  // namespace

void BoltChk_Sketch_Connection(const Bolted_Connection_Record *record, FILE *list, double n) {
    if (!record) return;
    // The rules write into the record they are given, so they get a copy, and the drawing uses
    // what they filled in.
    Bolted_Connection_Record rules = *record;
    if (BoltChk_Check_Category_Rules(&rules, nullptr, 0)) return;

    const Bolted_Connection_Record &r = rules;  // as the rules completed it
    const Fastener_Record &fa = r.fastener;
    const int kind = fa.kind;
    const bool pin = kind == BOLT_KIND_PIN, anchor = kind == BOLT_KIND_ANCHOR, rivet = kind == BOLT_KIND_RIVET;
    const double d = fa.d > 0.001 ? fa.d : fa.d0;
    const double t1 = r.plate1.t, t2 = r.plate2.t, tp = r.packing ? r.t_p : 0;
    const double tk = fa.t_k, tm = fa.t_m, tw = fa.t_p, dt = r.dt;
    const bool two_planes = r.shear_planes == 2;
    // With two shear planes, a second plate 2 and packing lie below y_ref, so all of it counts as
    // one thickness: t1 = 10, t2 = 8 and tp = 2 give 20.
    const double t1s = two_planes ? t1 + t2 + tp : t1;
    double e1 = r.e1 < 0.001 ? 2 * d : r.e1;
    const double e12 = r.e1_2 < 0.001 ? 2 * d : r.e1_2;
    const double p1 = r.p1;
    const bool washers_both = fa.washers == 2;

    double W = 0, H = 0, Hs = 0;
    if (pin) {
        if (!r.pin_geometry) e1 = 1.5 * fa.d0;
        W = 3 * e1 + 3 * dt + t1;
        // draw_pin goes 0.65 of the pin diameter beyond each outer bar: half a diameter plus the
        // bevel of 0.15.
        Hs = t1 + 2 * (t2 + dt + 0.65 * fa.pin_d);
        H = Hs + (r.pin_geometry ? 2 * r.e2 : 0);
    } else if (anchor) {
        W = 2 * e1 + t2 + p1;
        H = t1s + 1.5 * tk + t2 + tp + 0.15 * d + (washers_both ? tw : 0);
    } else if (rivet) {
        W = 1.5 * (e1 + e12) + p1;
        H = t1s + tp + 1.4 * fa.d0 + t2;
    } else {
        W = 1.5 * (e1 + e12) + p1;
        // The 1.5 tk cover the head and the half head height by which the shank passes the nut;
        // 0.15 d is the bevel. These terms follow draw_bolt and have to change with it.
        H = t1s + 1.5 * tk + t2 + tp + (washers_both ? tw : 0) + (!fa.threaded_hole ? tw + tm + 0.15 * d : 0);
    }

    const double m = Sketch_Open_Block(list, W, H, n, 19.4, 1.6);

    const double y_ref = pin ? Hs / 2 : anchor ? 1.5 * tk + tw + 0.15 * d + t1s : rivet ? 0.7 * fa.d0 + t1s : tk + tw + t1s;
    // For bolts and rivets the first hole lands at 1.5 e1, which puts the left end of plate 2 at 0
    // and the right end of plate 1 at W: e1 = 40, e12 = 30 and p1 = 60 give holes at 60 and 120
    // and W = 165.
    const double xc = pin ? 1.5 * e1 + 3 * dt + t1 : anchor ? e1 + t2 / 2 + p1 / 2 : 1.5 * e1 + p1 / 2;
    Holes h{};
    if (p1 > 0.1) {
        h.n = 2;
        h.x[0] = xc - p1 / 2;
        h.x[1] = xc + p1 / 2;
    } else {
        h.n = 1;
        h.x[0] = xc;
    }
    // Hole kinds 1, 3 and 5 add oversize to the diameter, the others dd. The same three kinds get
    // their hole width dimensioned further down.
    if (rivet || pin)
        h.bh = fa.d0;
    else if (fa.hole_kind == 1)
        h.bh = d + fa.oversize;
    else if (fa.hole_kind == 3 || fa.hole_kind == 5)
        h.bh = d + fa.oversize;
    else
        h.bh = d + fa.dd;
    const double x0 = h.x[0], xl = h.x[h.n - 1];
    const int slot1 = (r.options & BOLTCONN_PLATE1_UNCHECKED) ? GREY : BLUE;
    const int slot2 = (anchor || (r.options & BOLTCONN_PLATE2_UNCHECKED)) ? GREY : LIGHT_BLUE;
    const double ydim = -0.6 * m;
    double cx = 0;

    Sketch_Pen(2);
    if (pin) {
        // Eye bar 1 on the pin axis level, the eye bars 2 above and below it, joined into the fork.
        const double yb1 = y_ref - t1 / 2, yt1 = y_ref + t1 / 2;
        cut_plate(h, xc - e1, true, xc + 1.5 * e1, false, yb1, yt1, slot1, nullptr, &cx);
        Plot_Text_Angle(cx, y_ref, "1");
        const int slot_fork = (r.options & BOLTCONN_PLATE2_UNCHECKED) ? GREY : BLUE;
        const double yi = t1 / 2 + dt, yo = yi + t2;
        for (double sg : {1.0, -1.0}) {
            const double ya = y_ref + sg * yi, yb = y_ref + sg * yo;
            Sketch_Filled_Rect(xc + h.bh / 2, std::min(ya, yb), xc + e1, std::max(ya, yb), slot_fork, 59);
            Plot_Text_Angle(xc + h.bh / 2 + (e1 - h.bh / 2) / 2, (ya + yb) / 2, "2");
        }
        // The fork is a stem of height 2 t2 that widens at 45 degrees, as it rises by t1/2 + dt
        // over the same length a - b, and then splits into two bars. With t1 = 20, dt = 1 and t2 =
        // 10 it goes from 10 to 21 over a length of 11. The slot ends at xi, which leaves the gap
        // dt in front of eye bar 1.
        const double a = dt + t1 / 2 + 0.5 * e1, b = 0.5 * e1, xi = xc - e1 - dt, xh = xc - h.bh / 2;
        const double xs[12] = {0, b, a, xh, xh, xi, xi, xh, xh, a, b, 0};
        const double ys[12] = {y_ref + t2, y_ref + t2, y_ref + yo, y_ref + yo, y_ref + yi, y_ref + yi,
                               y_ref - yi, y_ref - yi, y_ref - yo, y_ref - yo, y_ref - t2, y_ref - t2};
        Sketch_Filled_Outlined(12, xs, ys, slot_fork, 59);
        // White covers the outline at x = 0, so the stem reads as cut off there.
        Gfx_Select_Plot_Colour(WHITE);
        Plot_Line(0, y_ref - t2, 0, y_ref + t2);
        Gfx_Select_Plot_Colour(BLACK);
        Plot_Text_Angle((xi + a) / 2, y_ref + (yi + yo) / 2, "2");
        const double xd = xc + e1 + m;
        Plot_Dimension(xd, y_ref - yo, xd, y_ref - yi, 0.1, -2);
        Plot_Dimension(xd, y_ref + yi, xd, y_ref + yo, 0.1, 2);
        const double xg = W + 0.6 * m;
        Plot_Dimension(xg, yb1 - dt, xg, yb1, 0.1, -2);
        Plot_Dimension(xg, yt1, xg, yt1 + dt, 0.1, 2);
        if (r.pin_geometry) {
            Plot_Dimension(xc - e1, ydim, xc, ydim, 0.1, 2);
            Plot_Dimension(xc, ydim, xc + e1, ydim, 0.1, 2);
        }
    } else {
        // Plate 1 with its dimensions below the sketch.
        const bool e1_given = r.e1 >= 0.1;
        // Without a given end distance the plate end stays open. For a bolt, e1 was then set to 2
        // d and the hole lies at 3 d, so the open end falls on 0.
        const double xa1 = e1_given ? x0 - e1 : x0 - 3 * d;
        cut_plate(h, xa1, e1_given, xl + 1.5 * e12, false, y_ref - t1, y_ref, slot1, nullptr, &cx);
        Plot_Text_Angle(cx, y_ref - t1 / 2, "1");
        if (r.e1 >= 0.1) Plot_Dimension(x0 - e1, ydim, x0, ydim, 0.1, 0);
        if (h.n == 2) Plot_Dimension(h.x[0], ydim, h.x[1], ydim, 0.1, 0);

        // Packing and plate 2 above plate 1, and below it with two shear planes.
        const bool e12_given = r.e1_2 >= 0.1;
        const double xb2 = e12_given ? xl + e12 : xl + 3 * d;
        const double xa2 = x0 - 1.5 * e1;
        // The hole is drawn blind only while at least 0.2 of plate 2 remains above the bolt's end;
        // otherwise the plate is cut right through.
        const bool tapped = fa.threaded_hole && fa.le >= 0.1 && fa.le <= t2 - 0.2;
        for (int side = 0; side < (two_planes ? 2 : 1); ++side) {
            const double yp = side == 0 ? y_ref : y_ref - t1 - tp;  // underside of the packing
            const double y2 = side == 0 ? y_ref + tp : y_ref - t1 - tp - t2;
            if (tp > 0.001) cut_plate(h, xa2, false, xb2, e12_given, yp, yp + tp, OLIVE, nullptr, nullptr);
            double first = 0;
            if (side == 0 && tapped) {
                // The hole runs past the bolt's end by the hole clearance: le = 25, bh = 22 and d
                // = 20 give a depth of 27.
                tapped_plate(h, xa2, xb2, e12_given, y2, y2 + t2, fa.le + (h.bh - d), slot2);
                first = (xa2 + h.x[0] - h.bh / 2) / 2;
            } else {
                cut_plate(h, xa2, false, xb2, e12_given, y2, y2 + t2, slot2, &first, nullptr);
            }
            Plot_Text_Angle(first, y2 + t2 / 2, "2");
            if (r.e1_2 > 0.001 && r.shear_category > 0) Plot_Dimension(xl, ydim, xl + e12, ydim, 0.1, 2);
            if (side == 0 && h.n == 2) Plot_Dimension(h.x[0], ydim, h.x[1], ydim, 0.1, 2);
            const double xt = -0.6 * m;
            Plot_Dimension(xt, y2, xt, y2 + t2, 0.1, side == 0 ? 2 : -2);
            if (tp > 0.001) Plot_Dimension(xt, yp, xt, yp + tp, 0.1, side == 0 ? 2 : -2);
        }
        Plot_Dimension(W + 0.6 * m, y_ref - t1, W + 0.6 * m, y_ref, 0.1, 0);
        if (tapped) Plot_Dimension(W + 0.6 * m, y_ref + tp, W + 0.6 * m, y_ref + tp + fa.le, 0.1, 0);
        if (!rivet && (fa.hole_kind == 1 || fa.hole_kind == 3 || fa.hole_kind == 5))
            Plot_Dimension(x0 - h.bh / 2, H + 0.6 * m, x0 + h.bh / 2, H + 0.6 * m, 0.1, 0);
        // The resin is one strip on each side of the shank, from d/2 to bh/2, through both plates
        // and the packing. It comes before the fasteners so that heads and washers lie over it.
        if (kind == BOLT_KIND_INJECTION && !two_planes) {
            for (int i = 0; i < h.n; ++i)
                for (double sg : {-1.0, 1.0}) {
                    const double xa = h.x[i] + sg * d / 2, xb = h.x[i] + sg * h.bh / 2;
                    Plot_Set_Fill(43);
                    Gfx_Select_Plot_Colour(BROWN);
                    Plot_Rectangle_Filled(std::min(xa, xb), y_ref - t1, std::max(xa, xb), y_ref + tp + t2);
                    Gfx_Select_Plot_Colour(BLACK);
                    Plot_Rectangle_Outline(std::min(xa, xb), y_ref - t1, std::max(xa, xb), y_ref + tp + t2);
                }
        }
    }

    // The fasteners: a pin spans the eye bars only.
    Sketch_Pen(1);
    const int thread = (r.options & BOLTCONN_THREAD_IN_PLANE) ? 1 : 0;
    // draw_pin adds both outer bars and the gaps itself; a two-plane stack passed here would count
    // the bars again.
    const double tf = pin ? t1 : t1s;
    BoltChk_Draw_Fastener(list, m, x0, y_ref, &fa, tf, t2, tp, dt, thread);
    if (h.n == 2) {
        // The second fastener is drawn with thin outlines and no size label; the switch then goes
        // to 1, its initial value.
        BoltChk_Set_Sketch_Labels(0);
        BoltChk_Draw_Fastener(list, m, h.x[1], y_ref, &fa, tf, t2, tp, dt, thread);
        BoltChk_Set_Sketch_Labels(1);
    }

    if (pin && r.pin_geometry) {
        // xe is the centre of the rounded end, placed so that the arc of radius e2 just reaches
        // the end of the bar: xc = 120, e1 = 50 and e2 = 40 give xe = 110 and a tip at 70.
        const double e2 = r.e2, Y0 = Hs + 1.2 * m, xe = xc - e1 + e2;
        Plot_Axis_Arrow(xc - e1 - dt / 2, y_ref + 0.2 * t1, W + dt / 2, y_ref + 0.2 * t1, 0.2, "A", "A");
        Sketch_Font(4);
        Plot_Text_Printf(0, Y0, 0, 3, "Schnitt A-A");
        Sketch_Pen(2);
        Plot_Set_Fill(59);
        Gfx_Select_Plot_Colour(slot1);
        Plot_Filled_Sector(xe, Y0 + e2, 2 * e2, 90, 180);
        Plot_Rectangle_Filled(xe, Y0, W, Y0 + 2 * e2);
        Gfx_Select_Plot_Colour(BLACK);
        Sketch_Hidden();
        Plot_Line(xe, Y0, xe, Y0 + 2 * e2);
        Sketch_Solid();
        // The hole is made by painting white over the filled bar, so this has to follow the fill
        // and precede the hole's outline.
        Plot_Set_Fill(0);
        Gfx_Select_Plot_Colour(WHITE);
        Plot_Filled_Circle(xc, Y0 + e2, fa.d0);
        Gfx_Select_Plot_Colour(BLACK);
        Plot_Arc(xe, Y0 + e2, 2 * e2, 90, 180);
        Plot_Line(xe, Y0, W, Y0);
        Plot_Line(xe, Y0 + 2 * e2, W, Y0 + 2 * e2);
        Plot_Arc(xc, Y0 + e2, fa.d0, 0, 360);
        Plot_Dimension(xe, Hs + 0.6 * m, xc - e1, Hs + 0.6 * m, 0.1, 2);
        Plot_Dimension(xc, Y0 + e2, xc - e1, Y0 + e2, 0.1, 2);
        Plot_Dimension(W + 0.6 * m, Y0, W + 0.6 * m, Y0 + e2, 0.1, 0);
        Plot_Dimension(W + 0.6 * m, Y0 + e2, W + 0.6 * m, Y0 + 2 * e2, 0.1, 0);
        Sketch_Pen(1);
    }

    Sketch_Close_Block(list);
}
