// Side and plan views of bolts, rivets, injection bolts, anchor bolts and pins as plot records of
// the open graphic block, and the standalone sketch of a bolted plate connection.
#include "bolt_sketch.h"

#include "gfx_colours.h"
#include "plot_arcs.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_text.h"
#include "sketch_block.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws one fastener at a time: BoltChk_Draw_Fastener checks the kind and hands over to the rivet,
// pin or bolt routine, while the plan view stands on its own. Every shape is built from the plate
// thicknesses around the height y, and a filled area is laid down before the lines that cross it.
// label_switch is shared by both views and keeps its value between calls, so whoever changes it
// has to set it back. Both entry points leave pen 1 selected after drawing.
int label_switch = 1;

// Nominal diameters of the size indices 0 to 13.
const double nominal_d[14] = {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36, 14, 18};

enum { BLACK = 0, WHITE = 1, GREY = 2, RED = 4, LIGHT_BLUE = 5, BLUE = 6, GREEN = 10, BROWN = 13, OLIVE = 14 };
// BoltChk_Sketch_Connection passes 59 and 43 as plain numbers, so a new plate or resin fill has to
// be changed there too.
enum { FILL_BODY = 34, FILL_WASHER = 26, FILL_PLATE = 59, FILL_RESIN = 43 };

void colour(int slot) { Gfx_Select_Plot_Colour(slot); }

void draw_rivet(double s, double x, double y, const Fastener_Record *f, double t1, double t2, double t3) {
    // Each head is a half circle of diameter dh = 1.4 d0: d0 = 20 gives h = 4 and dh = 28.
    // BoltChk_Sketch_Connection relies on this when it reserves 0.7 d0 below and above the plates.
    const double d0 = f->d0, h = 0.2 * d0, dh = d0 + 2 * h;
    double y0 = y - t1, y1 = y0 + t1 + t2 + t3;
    const bool cs_head = f->countersunk && f->tks > 0.01, cs_nut = f->countersunk && f->tms > 0.01;
    if (cs_head) y0 += f->tks;
    if (cs_nut) y1 -= f->tms;
    Sketch_Pen(2);
    Plot_Set_Fill(FILL_BODY);
    colour(GREEN);
    Plot_Rectangle_Filled(x - d0 / 2, y0, x + d0 / 2, y1);
    Plot_Filled_Sector(x, y0, dh, 180, 180);
    Plot_Filled_Sector(x, y1, dh, 0, 180);
    colour(BLACK);
    Plot_Line(x - d0 / 2, y0, x - d0 / 2, y1);
    Plot_Line(x + d0 / 2, y0, x + d0 / 2, y1);
    for (double yh : {y0, y1}) {
        Plot_Line(x - d0 / 2, yh, x - d0 / 2 - h, yh);
        Plot_Line(x + d0 / 2, yh, x + d0 / 2 + h, yh);
    }
    Plot_Arc(x, y0, dh, 180, 180);
    Plot_Arc(x, y1, dh, 0, 180);
    Plot_Dimension(x + d0 / 2, (y0 + y) / 2, x - d0 / 2, (y0 + y) / 2, 0.1, 2);
    if (cs_head) Plot_Dimension(x + s + d0 / 2, y0 - f->tks, x + s + d0 / 2, y0, 0.1, 2);
    if (cs_nut) Plot_Dimension(x + s + d0 / 2, y1, x + s + d0 / 2, y1 + f->tms, 0.1, 2);
}

void draw_pin(double x, double y, const Fastener_Record *f, double t1, double t2, double t4) {
    const double dp = f->pin_d, k = 0.15 * dp;
    // For a pin, y is the middle of plate 1, and the pin is symmetrical about it. With t1 = 20, t2
    // = 10, t4 = 1 and dp = 30, y0 is y - 36 and y1 is y + 36; the bevels k = 4.5 then reach 40.5
    // either way.
    const double y0 = y - t4 - t2 - t1 / 2 - dp / 2, y1 = y0 + t1 + 2 * t2 + 2 * t4 + dp;
    Sketch_Pen(2);
    const double xs[8] = {x - dp / 2, x - dp / 2, x - dp / 2 + k, x + dp / 2 - k,
                          x + dp / 2, x + dp / 2, x + dp / 2 - k, x - dp / 2 + k};
    const double ys[8] = {y0, y1, y1 + k, y1 + k, y1, y0, y0 - k, y0 - k};
    Sketch_Filled_Outlined(8, xs, ys, GREEN, FILL_BODY);
    Plot_Dimension(x + dp / 2, y, x - dp / 2, y, 0.1, 2);
    Plot_Dimension(x + f->d0 / 2, y1, x - f->d0 / 2, y1, 0.1, 2);
}

// Bolts, injection bolts and anchor bolts.
void draw_bolt(double s, double x, double y, const Fastener_Record *f, double t1, double t2, double t3,
               int thread_in_shear_plane) {
    const bool anchor = f->kind == BOLT_KIND_ANCHOR;
    const double d = f->d, tk = f->t_k, tm = f->t_m;
    const bool cs_head = f->countersunk && f->tks > 0.001, cs_nut = f->countersunk && f->tms > 0.001;
    const bool plate2 = t2 > 0.001;
    const int pen = label_switch ? 2 : 1;

    double ch = anchor ? 0 : 0.15 * d;
    double w1 = f->t_p, w2 = f->washers == 2 ? f->t_p : 0;
    // A countersunk end lies inside its plate and takes no washer. w1 belongs to the nut side, w2
    // to the head side.
    if (cs_head) w2 = 0;
    if (cs_nut) w1 = 0;

    double L = t1 + t3 + w2, tap = 0;
    if (f->threaded_hole) {
        // The bevelled tip ends exactly le above the packing: le = 30 and d = 20 give ch = 3 and
        // tap = 27, and the bevel adds the last 3. A tap above zero also suppresses the nut
        // further down.
        tap = f->le - ch;
        if (plate2) {
            L += tap;
            w1 = 0;
        } else {
            ch = 0;
        }
    } else if (plate2) {
        L += t2 + w1;
        // Beyond the nut the shank stands out by half a head height plus the bevel; with a
        // countersunk nut it ends flush with plate 2.
        if (!cs_nut)
            L += 0.5 * tk + tm;
        else
            ch = 0;
    } else {
        ch = 0;
    }

    Sketch_Pen(pen);
    const double yb = y - t1 - w2, yt = yb + L;
    double xs[8] = {x - d / 2, x - d / 2, x - d / 2 + ch, x + d / 2 - ch, x + d / 2, x + d / 2, 0, 0};
    double ys[8] = {yb, yt, yt + ch, yt + ch, yt, yb, 0, 0};
    int n = 6;
    double ybl = yb;  // lower end of the shank
    // The anchor's bevelled, threaded end hangs 1.5 tk below yb. Its upper corners were built with
    // ch = 0 and coincide in pairs, so setting ch only now keeps the top flat and still enables
    // the thread lines below.
    if (anchor) {
        ybl = yb - 1.5 * tk;
        ch = 0.15 * d;
        ys[0] = ys[5] = ybl;
        xs[6] = x + d / 2 - ch;
        ys[6] = ybl - ch;
        xs[7] = x - d / 2 + ch;
        ys[7] = ybl - ch;
        n = 8;
    }
    Plot_Set_Fill(FILL_BODY);
    colour(GREEN);
    Plot_Fill_Polygon(n, xs, ys);
    colour(BLACK);
    if (plate2) {
        Plot_Polyline(n, xs, ys);
    } else {
        Plot_Line(x - d / 2, ybl, x - d / 2, yt);
        Plot_Line(x + d / 2, ybl, x + d / 2, yt);
    }

    if (ch > 0.001) {
        Sketch_Pen(1);
        const double cl = x - d / 2 + ch, cr = x + d / 2 - ch;
        if (!anchor) {
            // yr is where the thread begins: above plate 2 for injection bolts, inside plate 1
            // when the thread crosses the plane at y, otherwise halfway up plate 2.
            const double yr = f->kind == BOLT_KIND_INJECTION ? y + t3 + t2
                              : thread_in_shear_plane        ? y - t1 / 2
                                                             : y + t3 + t2 / 2;
            Plot_Line(x - d / 2, yr, x + d / 2, yr);
            Plot_Line(x - d / 2, yt, x + d / 2, yt);
            Plot_Line(cl, yr, cl, yt + ch);
            Plot_Line(cr, yr, cr, yt + ch);
            Plot_Line(cl, yr, x - d / 2, yr - ch);
            Plot_Line(cr, yr, x + d / 2, yr - ch);
        } else {
            const double yr = thread_in_shear_plane ? yt - ch : y - t1 / 2;
            Plot_Line(x - d / 2, yr, x + d / 2, yr);
            Plot_Line(x - d / 2, ybl, x + d / 2, ybl);
            Plot_Line(cl, yr, cl, ybl - ch);
            Plot_Line(cr, yr, cr, ybl - ch);
            Plot_Line(cl, yr, x - d / 2, yr + ch);
            Plot_Line(cr, yr, x + d / 2, yr + ch);
        }
        Sketch_Pen(pen);
    }

    const double ytop2 = y + t2 + t3;  // upper face of plate 2
    if (plate2 && w1 > 0.001) Sketch_Filled_Rect(x - f->d_p / 2, ytop2, x + f->d_p / 2, ytop2 + w1, RED, FILL_WASHER);
    if (w2 > 0.001) Sketch_Filled_Rect(x - f->d_p / 2, yb, x + f->d_p / 2, y - t1, RED, FILL_WASHER);

    if (plate2 && tap < 0.001) {
        if (cs_nut) {
            const double cx[4] = {x - d / 2, x - f->dms / 2, x + f->dms / 2, x + d / 2};
            const double cy[4] = {ytop2 - f->tms, ytop2, ytop2, ytop2 - f->tms};
            Sketch_Filled_Outlined(4, cx, cy, GREEN, FILL_BODY);
        } else {
            // The three heights add up to tm, so the nut sits exactly on its washer. The head uses
            // 0.8 tk and 0.2 tk without an upper bevel, because its flat side bears on the plate.
            BoltChk_Draw_Hexagon_Side(GREEN, FILL_BODY, x, ytop2 + w1 + tm, 0.7 * tm, 0.15 * tm, 0.15 * tm, f->d_e);
        }
    }

    if (anchor) {
        BoltChk_Draw_Hexagon_Side(GREEN, FILL_BODY, x, yb, 0.7 * tm, 0.15 * tm, 0.15 * tm, f->d_e);
    } else if (cs_head) {
        const double cx[4] = {x - f->dms / 2, x - d / 2, x + d / 2, x + f->dms / 2};
        const double cy[4] = {y - t1, y - t1 + f->tks, y - t1 + f->tks, y - t1};
        Sketch_Filled_Outlined(4, cx, cy, GREEN, FILL_BODY);
    } else {
        BoltChk_Draw_Hexagon_Side(GREEN, FILL_BODY, x, yb, 0.8 * tk, 0.2 * tk, 0, f->d_e);
    }

    // The range check protects the access to nominal_d. The index does not follow the diameter: 5
    // gives M16, but 12 gives M14.
    if (!f->own_dimensions && label_switch && f->size >= 0 && f->size < 14) {
        Sketch_Font(7);
        Plot_Text_Printf(x, yb - tk - 0.05 * s, 2, 4, "M%-3.0f", nominal_d[f->size]);
        Sketch_Font(9);
    }
}

}  // namespace

int BoltChk_Set_Sketch_Labels(int on) { return label_switch = on; }

// w is the width across corners. Two edges at w/4 from the axis separate the visible faces, and a
// bevel pulls the end face in by w/12: w = 24 puts the edges at 6 and the ends of the face at 10.
// A bevel height of 0 leaves that end square.
void BoltChk_Draw_Hexagon_Side(int slot, int fill, double x, double y_top, double h_straight, double h_lower,
                               double h_upper, double w) {
    const double y1 = y_top - h_upper, y2 = y1 - h_straight, bottom = y2 - h_lower;
    const double xs[8] = {x - w / 2, x - w / 2, x - 5 * w / 12, x + 5 * w / 12,
                          x + w / 2, x + w / 2, x + 5 * w / 12, x - 5 * w / 12};
    const double ys[8] = {y1, y2, bottom, bottom, y2, y1, y_top, y_top};
    Sketch_Filled_Outlined(8, xs, ys, slot, fill);
    for (double sign : {-1.0, 1.0}) {
        const double xe = x + sign * w / 4;
        Plot_Line(xe, y1, xe, y2);
        if (h_lower > 0) {
            Plot_Line(xe, y2, xe - w / 12, bottom);
            Plot_Line(xe, y2, xe + w / 12, bottom);
        }
        if (h_upper > 0) {
            Plot_Line(xe, y1, xe - w / 12, y_top);
            Plot_Line(xe, y1, xe + w / 12, y_top);
        }
    }
}

int BoltChk_Draw_Fastener(FILE *, double s, double x, double y, const Fastener_Record *f, double t1, double t2,
                          double t3, double t4, int thread_in_shear_plane) {
    if (!f || f->kind < 0 || f->kind > 4) return f ? f->kind : -1;
    switch (f->kind) {
    case BOLT_KIND_RIVET: draw_rivet(s, x, y, f, t1, t2, t3); break;
    case BOLT_KIND_PIN: draw_pin(x, y, f, t1, t2, t4); break;
    default: draw_bolt(s, x, y, f, t1, t2, t3, thread_in_shear_plane); break;
    }
    Sketch_Pen(1);
    return f->kind;
}

void BoltChk_Draw_Fastener_Plan(FILE *, double s, double x, double y, const Fastener_Record *f, int with_dimensions) {
    Sketch_Pen(label_switch ? 2 : 1);
    const double r = f->d_e / 2;
    // The washer goes first so that the hexagon covers its middle. It needs two washers, since a
    // single one lies on the nut side.
    if (f->washers == 2 && f->t_p > 0.001) {
        Plot_Set_Fill(FILL_WASHER);
        colour(BROWN);
        Plot_Filled_Circle(x, y, f->d_p);
        colour(BLACK);
        Plot_Arc(x, y, f->d_p, 0, 360);
        if (with_dimensions)
            Plot_Dimension(x + s + r, y - f->d_p / 2, x + s + r, y + f->d_p / 2, 0.1, 2);
    }
    // The corners lie r from the centre and the flats 0.866 r, half the square root of 3: d_e = 20
    // gives 8.66.
    const double c = 0.866 * r;
    const double xs[6] = {x - r, x - r / 2, x + r / 2, x + r, x + r / 2, x - r / 2};
    const double ys[6] = {y, y + c, y + c, y, y - c, y - c};
    Sketch_Filled_Outlined(6, xs, ys, GREEN, FILL_BODY);
    if (with_dimensions) Plot_Dimension(x + r, y + r + s / 2, x - r, y + r + s / 2, 0.1, 2);
    Sketch_Pen(1);
    Sketch_Hidden();
    Plot_Arc(x, y, f->d, 0, 360);
    Sketch_Solid();
}
