// Charts with axes: the axes through the origin with arrowheads, labels, ticks with numbers and
// an optional dashed grid; the block stays open for the caller's curves. The quick chart draws
// one polyline in a block of its own.
#include "sym_chart.h"

#include "io_text.h"
#include "num_round.h"
#include "num_sort.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// Holds 1 unless the last Plot_Chart_Begin refused its chart. Plot_Chart_End and Plot_Chart_Quick
// test it, so after a refusal neither writes anything until a later Begin succeeds.
int g_chart_switch = 1;

// Decimals for the tick numbers: a step of 0.05 gives 2, 0.5 gives 1, and 1 or more gives 0.
// Rounding the difference first keeps a step that misses 0.1 or 1 by floating-point noise from
// gaining a decimal.
int tick_decimals(double step) {
    if (Num_Round_Decimals(step - 0.1, 2) < 0) return 2;
    if (Num_Round_Decimals(step - 1, 1) < 0) return 1;
    return 0;
}

void style(int n) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", n); }
void text_height(double h) { Io_Printf_If_Open(Plot_State.stream, " 13 %lf\n", h); }
void grid_dash(void) { Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0); }
} // namespace

// The steps of -1 mean no ticks and no numbers, since Plot_Chart_Begin draws them only for a step
// above 0. A null chart is handed back untouched.
Plot_Chart *Plot_Chart_Init(Plot_Chart *c) {
    if (!c) return c;
    std::memset(c, 0, sizeof *c);
    c->width = c->height = 5.0;
    c->top = c->right = c->bottom = c->left = 0.5;
    c->x_max = c->y_max = 100;
    c->x_mode = 1;
    c->x_step = c->y_step = -1;
    return c;
}

// Returns 1 for a null chart or an empty or reversed range, before anything is written; returns 0
// with the block left open, so curves can follow in model units until Plot_Chart_End.
int Plot_Chart_Begin(FILE *stream, const Plot_Chart *c) {
    g_chart_switch = 1;
    if (!c || Num_Round_Decimals(c->x_max - c->x_min, 3) <= 0 || Num_Round_Decimals(c->y_max - c->y_min, 3) <= 0) {
        g_chart_switch = 0;
        return 1;
    }
    // The margins are taken off the paper size before scaling. With the defaults, (5 - 1) / 100
    // gives 0.04 cm per unit, and each 0.5 cm margin becomes 12.5 units, so x runs from -12.5 to
    // 112.5.
    double sx = (c->width - (c->left + c->right)) / (c->x_max - c->x_min);
    double sy = (c->height - (c->top + c->bottom)) / (c->y_max - c->y_min);
    double x1, x2, y1, y2;
    // A reversed axis is made by swapping the ends, so the left margin then lies beyond x_max.
    if (c->x_mode == 1) x1 = c->x_min - c->left / sx, x2 = c->x_max + c->right / sx;
    else x1 = c->x_max + c->left / sx, x2 = c->x_min - c->right / sx;
    if (c->y_mode == 0) y1 = c->y_min - c->bottom / sy, y2 = c->y_max + c->top / sy;
    else y1 = c->y_max + c->bottom / sy, y2 = c->y_min - c->top / sy;
    Plot_Begin_Graphic(stream, x1, y1, x2, y2, sx, sy, 0, nullptr);
    // 0.1 cm on paper in units of each axis; arrowheads and ticks built from these keep their size
    // whatever the two scales are.
    double p = 0.1 / sx, r = 0.1 / sy;
    text_height(0.25);
    Io_Printf_If_Open(stream, " 16 %lf\n", 2.0);
    Plot_Set_Dash_Style(0);

    Plot_Line(c->x_min, 0, c->x_max, 0);
    double hx[3] = {c->x_max + 2 * p, c->x_max, c->x_max}, hy[3] = {0, -r, r};
    if (Plot_State.fill_switch) Plot_Write_Triangle(hx, hy);
    Plot_Text_Angle_Printf(c->x_max + 3 * p, 0, 4, c->x_mode == 3 ? 1 : 3, "%s", c->x_label);
    if (c->x_step > 0) {
        char fmt[16];
        std::snprintf(fmt, sizeof fmt, "%%.%df", tick_decimals(c->x_step));
        text_height(0.2);
        // With y downwards the positive numbers stand above the axis and the negative ones below;
        // otherwise both stand below it.
        auto tick = [&](double t, bool negative) {
            char num[64];
            std::snprintf(num, sizeof num, fmt, t);
            if (negative) {
                if (c->y_mode) Plot_Text_Printf(t, 1.5 * r, 0, 4, "%s", num);
                else Plot_Text_Printf(t, -2 * r, 2, 4, "%s", num);
            } else {
                if (c->y_mode) Plot_Text_Printf(t, -1.5 * r, 2, 4, "%s", num);
                else Plot_Text_Printf(t, -2 * r, 0, 4, "%s", num);
            }
            // Set anew for each tick, because the grid line of the tick before leaves style 1 and
            // dashes behind.
            style(2);
            Plot_Set_Dash_Style(0);
            Plot_Line(t, -r, t, r);
            if (c->grid) {
                style(1);
                grid_dash();
                Plot_Line(t, c->y_min, t, c->y_max);
            }
        };
        // Ticks are counted outwards from 0 as multiples of the step, so rounding errors do not
        // add up. Zero and the range ends get none: 0 to 100 by 25 gives 25, 50 and 75. The count
        // limit bounds a tiny step.
        if (-c->x_step > c->x_min)
            for (int i = 1; -i * c->x_step > c->x_min && i < 100000; ++i) tick(-i * c->x_step, true);
        if (c->x_step < c->x_max)
            for (int i = 1; i * c->x_step < c->x_max && i < 100000; ++i) tick(i * c->x_step, false);
    }
    // Undoes the small number height and the grid style before the y axis is drawn.
    style(2);
    text_height(0.25);
    Plot_Set_Dash_Style(0);
    Plot_Line(0, c->y_min, 0, c->y_max);
    double vx[3] = {0, -p, p}, vy[3] = {c->y_max + 2 * r, c->y_max, c->y_max};
    if (Plot_State.fill_switch) Plot_Write_Triangle(vx, vy);
    Plot_Text_Angle_Printf(0, c->y_max + 2.5 * r, c->y_mode == 2 ? 0 : 2, 4, "%s", c->y_label);
    if (c->y_step > 0) {
        char fmt[16];
        std::snprintf(fmt, sizeof fmt, "%%.%df", tick_decimals(c->y_step));
        text_height(0.2);
        auto tick = [&](double t) {
            char num[64];
            std::snprintf(num, sizeof num, fmt, t);
            // Either sign puts the number 0.15 cm to the left on paper, since a reversed x axis
            // has its positive side there.
            if (c->x_mode == 1) Plot_Text_Printf(-1.5 * p, t, 4, 1, "%s", num);
            else Plot_Text_Printf(1.5 * p, t, 4, 3, "%s", num);
            style(2);
            Plot_Set_Dash_Style(0);
            Plot_Line(-p, t, p, t);
            if (c->grid) {
                style(1);
                grid_dash();
                Plot_Line(c->x_min, t, c->x_max, t);
            }
        };
        for (int i = 1; -i * c->y_step > c->y_min && i < 100000; ++i) tick(-i * c->y_step);
        for (int i = 1; i * c->y_step < c->y_max && i < 100000; ++i) tick(i * c->y_step);
    }
    return 0;
}

// Closes the block that Plot_Chart_Begin left open; after a refused chart there is none to close.
void Plot_Chart_End(void) {
    if (g_chart_switch == 1) Io_Printf_If_Open(Plot_State.stream, " -1\n");
}

void Plot_Chart_Quick(FILE *stream, int count, const double *xs, const double *ys, int x_sense, int y_reversed,
                      double width, double height) {
    if (g_chart_switch != 1 || count < 1 || !xs || !ys) return;
    // Zero is forced into both ranges so that the axes lie inside the chart: values from 3 to 8
    // give a range of 0 to 8.
    double xlo = std::min(xs[Num_Index_Of_Extreme(count, xs, 0)], 0.0);
    double xhi = std::max(xs[Num_Index_Of_Extreme(count, xs, 1)], 0.0);
    double ylo = std::min(ys[Num_Index_Of_Extreme(count, ys, 0)], 0.0);
    double yhi = std::max(ys[Num_Index_Of_Extreme(count, ys, 1)], 0.0);
    if (xhi - xlo <= 0 || yhi - ylo <= 0) return;  // a chart of no extent has no scale
    Plot_State_Record &s = Plot_State;
    // The block is set up here directly, so the scales and the values derived from them must be
    // set together before the first Plot_Line.
    s.stream = stream;
    s.x_scale = width / (xhi - xlo);
    s.y_scale = height / (yhi - ylo);
    s.smaller_scale = std::min(s.x_scale, s.y_scale);
    s.larger_scale = std::max(s.x_scale, s.y_scale);
    s.label_unit = 0.3 / s.larger_scale;
    s.text_angle = 0;
    s.rotation = 0;
    s.orientation = 1;
    Io_Printf_If_Open(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Io_Printf_If_Open(stream, "%d\n", -1);
    // The frame is given in centimetres, 1 cm wider than the data on every side; swapping its ends
    // reverses an axis.
    double ax1 = xlo * s.x_scale - 1, ax2 = xhi * s.x_scale + 1, ay1 = ylo * s.y_scale - 1, ay2 = yhi * s.y_scale + 1;
    if (x_sense != 1) std::swap(ax1, ax2);
    if (y_reversed) std::swap(ay1, ay2);
    Io_Printf_If_Open(stream, "%lf %lf %lf %lf\n", ax1, ax2, ay1, ay2);
    Plot_Line(xlo, 0, xhi, 0);
    Plot_Line(0, ylo, 0, yhi);
    for (int i = 0; i + 1 < count; ++i) Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Io_Printf_If_Open(stream, " -1\n");
}
