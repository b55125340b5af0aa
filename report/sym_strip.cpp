// Value strips: stations run along y, values along x scaled to the box width; the strip is
// closed along the zero line (or the box edge when all values have one sign).
#include "sym_strip.h"

#include "io_text.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Draws a strip of values in a box, with stations along y and values along x, plus a value axis
// with ticks, a name and a title. Both public functions lead to strip, which checks its input,
// maps stations and values to the box, outlines the area against a base line and then adds the
// axis and texts. The even flag replaces given stations by equal spacing and also selects other
// text calls and positions.
void rec(const char *fmt, double v) { Io_Printf_If_Open(Plot_State.stream, fmt, v); }

// Returns 1 when the strip was drawn and 0 when the input was refused. Each refusal comes before
// the group is opened, so nothing is written then.
int strip(double x1, double y1, double x2, double y2, const double *stations, const double *values, int n,
          const char *name, const char *title, double h, bool even) {
    if (n < 1 || !values) return 0;
    std::vector<double> st(static_cast<size_t>(n));
    if (!even) {
        if (!stations) return 0;
        st.assign(stations, stations + n);
    }
    double smin = even ? 0 : *std::min_element(st.begin(), st.end());
    double smax = even ? 1 : *std::max_element(st.begin(), st.end());
    if (!even && smax - smin < 0.1) return 0;
    bool has_title = title && *title;
    // The title takes its room from the box before the size check, so a box that is just high
    // enough without a title can be refused with one.
    if (has_title) y1 += 1.3 * h;
    // At least two stations are also needed by the division by n - 1 below.
    if ((x2 + 0.04) - (x1 + h) < 0.1 || y2 - y1 < 0.1 || n < 2 || n > 100) return 0;

    Plot_Begin_Group();
    std::vector<double> ys(static_cast<size_t>(n));
    // Stations are stretched to fill the box: 2, 4, 10 in a box from 0 to 8 land at 0, 2, 8.
    for (int i = 0; i < n; ++i)
        ys[static_cast<size_t>(i)] =
            even ? y1 + i * (y2 - y1) / (n - 1) : (st[static_cast<size_t>(i)] - smin) * (y2 - y1) / (smax - smin) + y1;
    double lo = *std::min_element(values, values + n), hi = *std::max_element(values, values + n);
    double range = hi - lo;
    if (std::fabs(range) <= 1e-5) {
        // one value throughout: the strip reaches from 0 to it
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
        // A constant 5 gives 0 to 5, a constant -3 gives -3 to 0. A constant 0 leaves the range at
        // 0, and the area is left out.
        range = std::max(hi, -lo);
    }
    bool all_negative = hi <= 0;
    double x0 = x1 + h - 0.04, width = (x2 + 0.04) - (x1 + h);
    double scale = range > 1e-5 ? width / range : 0.0;
    auto xv = [&](double v) { return x0 + (v - lo) * scale; };
    // The base is zero if the values reach or span it, otherwise the limit nearest to zero: 2 for
    // values from 2 to 6, -2 for values from -6 to -2.
    double base = lo <= 0 && hi >= 0 ? 0.0 : (lo > 0 ? lo : hi);
    double xz = xv(base);
    // Searched for, since given stations need not be in order.
    double ybot = *std::min_element(ys.begin(), ys.end()), ytop = *std::max_element(ys.begin(), ys.end());

    Plot_Set_Fill(11);
    rec(" 6 %lf\n", 0.015);
    std::vector<double> px, py;
    for (int i = 0; i < n; ++i) px.push_back(xv(values[i])), py.push_back(ys[static_cast<size_t>(i)]);
    // Two points on the base line, at the last and then the first station, close the area.
    px.push_back(xz), py.push_back(ys.back());
    px.push_back(xz), py.push_back(ys.front());
    if (range > 1e-5) {
        if (Plot_State.fill_switch) Plot_Write_Polygon(static_cast<int>(px.size()), px.data(), py.data());
        Plot_Polyline(static_cast<int>(px.size()), px.data(), py.data());
    }
    rec(" 6 %lf\n", 0.04);
    Plot_Line(xz, ybot, xz, ytop);
    double axis_y = even ? y2 : ytop;
    Plot_Line(xv(lo), axis_y, xv(hi), axis_y);

    rec(" 6 %lf\n", 0.01);
    // The tick step starts as half the range and is rounded to a short number. Range 0.5 gives
    // 0.25, scaled to 2.5, rounded to 3 and written as 0.3 with one decimal. Range 470 gives 235,
    // reduced to 23.5, rounded to 24 and restored to 240.
    double r = range / 2;
    char fmt[16] = "%.0lf";
    if (r > 2e-7) {
        if (r < 2) {
            int k = 0;
            // a step that rounds to nothing would never end the tick rows: scale until it is at least 1
            while ((r < 0.1 || std::round(r) < 1) && k < 999) r *= 10, ++k;
            r = std::round(r) / std::pow(10.0, k);
            std::snprintf(fmt, sizeof fmt, "%%.%dlf", k);
        } else if (r > 20) {
            int m = 0;
            while (r > 100 && m < 9999) r /= 10, ++m;
            r = std::round(r) * std::pow(10.0, m);
        } else {
            r = std::round(r);
        }
        Plot_Set_Text_Angle(0);
        Io_Printf_If_Open(Plot_State.stream, " 8 %d\n", 6);
        rec(" 13 %lf\n", 0.8 * h);
        auto tick = [&](double v) {
            double x = xv(v);
            Plot_Line(x, axis_y - 0.06, x, axis_y + 0.06);
            char t[64];
            std::snprintf(t, sizeof t, fmt, v);
            if (even) Plot_Text_Centred(x, axis_y + 0.4 * h + 0.08, t);
            else Plot_Text_Angle(x, axis_y + 0.4 * h + 0.08, t);
        };
        if (r > 0) {
            // Ticks are counted outward from zero, so their labels are multiples of the step. The
            // tolerance keeps a tick that falls exactly on the limit despite rounding.
            for (int i = 1; i * r <= hi + 1e-9 && i < 1000; ++i) tick(i * r);
            for (int i = 1; -i * r >= lo - 1e-9 && i < 1000; ++i) tick(-i * r);
        }
        // Both loops start at 1, so zero needs a label of its own when values lie on both sides.
        if (lo < 0 && hi > 0) {
            if (even) Plot_Text_Centred(xz, axis_y + 0.4 * h + 0.08, "0");
            else Plot_Text_Angle(xz, axis_y + 0.4 * h + 0.08, "0");
        }
    }
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 7);
    Plot_Set_Fill(0);
    Io_Printf_If_Open(Plot_State.stream, " 23 %d %d\n", 1, 0);
    rec(" 13 %lf\n", h);
    double ymid = (ybot + ytop) / 2;
    if (name && *name) {
        // The name stands on the side of the base line that the area leaves free: right for
        // negative values, otherwise left.
        double nx = all_negative ? xv(hi) + 0.04 + 0.8 * h : xz - (0.04 + 0.8 * h);
        if (even) {
            nx = all_negative ? x2 + 0.04 : xz - (0.08 + 0.8 * h);
            Plot_Text_Centred_Rotated(nx, ymid, name);
        } else {
            Plot_Set_Text_Angle(kPi / 2);
            Plot_Text_Angle(nx, ymid, name);
        }
    }
    Plot_Set_Text_Angle(0);
    if (has_title) {
        // Falls into the room set aside for it: 1.3 h was reserved, so the title sits 0.35 h above
        // the box's original lower edge.
        if (even) Plot_Text_Centred((x1 + x2) / 2, ybot - 0.95 * h, title);
        else Plot_Text_Angle((x1 + x2) / 2, ybot - 0.95 * h, title);
    }
    Plot_End_Group();
    return 1;
}
} // namespace

int Plot_Value_Strip(double x1, double y1, double x2, double y2, const double *stations, const double *values, int n,
                     const char *name, const char *title, double h) {
    return strip(x1, y1, x2, y2, stations, values, n, name, title, h, false);
}

// Passes no stations, which the even spacing never reads.
int Plot_Value_Strip_Even(double x1, double y1, double x2, double y2, const double *values, int n, const char *name,
                          const char *title, double h) {
    return strip(x1, y1, x2, y2, nullptr, values, n, name, title, h, true);
}
