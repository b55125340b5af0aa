// Curved primitives of the plot-record stream. The list has no curve record, so arcs become
// line records and filled shapes polygon records, with pieces on a fixed grid of angles counted
// from 0; the plot file gets groups of lines and circle or ring areas that carry the radius.
#include "plot_arcs.h"

#include "io_text.h"
#include "num_round.h"
#include "plane_transform.h"
#include "plot_file.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "num_constants.h"

#include <cmath>
#include <vector>

static const double kStep32 = 0.09817477042468103;  // pi/32
static const double kStep16 = 0.19634954084936207;  // pi/16
static const double kTurn = 2 * kPi;
static const double kGridLimit = 12.566370614359172;

static void plot_grow(double x, double y) {
    Plot_State_Record &s = Plot_State;
    if (x < s.ext_x_min) s.ext_x_min = x;
    if (x > s.ext_x_max) s.ext_x_max = x;
    if (y < s.ext_y_min) s.ext_y_min = y;
    if (y > s.ext_y_max) s.ext_y_max = y;
}

// A negative start is raised by whole turns into [0, 2 pi); the end is raised by whole turns
// until it lies not below the start. Whole turns are taken at once, so that a huge angle costs
// no time; false for angles that are not finite (nothing is drawn then).
static bool plot_normalise(double &start, double &end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return false;
    if (start < 0) {
        start = std::fmod(start, kTurn);
        if (start < 0) start += kTurn;
    }
    if (end < start) end += std::ceil((start - end) / kTurn) * kTurn;
    for (int i = 0; i < 2 && end < start; ++i) end += kTurn;
    if (end < start) end = start;  // beyond the precision of doubles a turn no longer adds
    return true;
}

// The points of an arc relative to its centre: start point, grid points with start < t <= end,
// end point.
static void plot_arc_points(double r, double start, double end, double step, std::vector<double> &px,
                             std::vector<double> &py) {
    px.assign(1, r * std::cos(start));
    py.assign(1, r * std::sin(start));
    for (int i = 0;; ++i) {
        double t = i * step;
        if (t >= kGridLimit) break;
        if (start < t && t <= end) {
            px.push_back(r * std::cos(t));
            py.push_back(r * std::sin(t));
        }
        if (Num_Round_Decimals(t - end, 5) >= 0) break;
    }
    px.push_back(r * std::cos(end));
    py.push_back(r * std::sin(end));
}

static void plot_arc_common(double x, double y, double diameter, double start_deg, double sweep_deg, bool round) {
    double start = start_deg * kRadPerDeg;
    double end = start + sweep_deg * kRadPerDeg;
    double r = diameter / 2;
    double step = sweep_deg <= 180 ? kStep32 : kStep16;
    if (!plot_normalise(start, end)) return;
    Plot_File_Open_Group();
    std::vector<double> px, py;
    plot_arc_points(r, start, end, step, px, py);
    // the lines of the round form do not go to the plot file: its group stays empty
    for (size_t i = 0; i + 1 < px.size(); ++i) {
        if (round)
            Plot_Line_Offset(px[i], py[i], px[i + 1], py[i + 1], x, y);
        else
            Plot_Line(x + px[i], y + py[i], x + px[i + 1], y + py[i + 1]);
    }
    Plot_File_Close_Group();
}

void Plot_Arc(double x, double y, double diameter, double start_deg, double sweep_deg) {
    plot_arc_common(x, y, diameter, start_deg, sweep_deg, false);
}

void Plot_Arc_Round(double x, double y, double diameter, double start_deg, double sweep_deg) {
    plot_arc_common(x, y, diameter, start_deg, sweep_deg, true);
}

void Plot_Filled_Sector(double x, double y, double diameter, double start_deg, double sweep_deg) {
    double start = start_deg * kRadPerDeg;
    double end = start + sweep_deg * kRadPerDeg;
    double r = diameter / 2;
    if (!plot_normalise(start, end)) return;
    plot_grow(x - diameter, y - diameter);
    plot_grow(x + diameter, y + diameter);
    std::vector<double> grid;
    for (int i = 1; i <= 65 && static_cast<int>(grid.size()) < 65; ++i) {
        double t = i * kStep16;
        if (t > end) break;
        if (t > start) grid.push_back(t);
    }
    const Plot_State_Record &s = Plot_State;
    Plot_File_Open_Group();
    Io_Printf_If_Open(s.stream, " 18 %d", static_cast<int>(grid.size()) + 3);
    auto point = [&](double px, double py) { Io_Printf_If_Open(s.stream, " %lf %lf", px * s.x_scale, py * s.y_scale); };
    point(x, y);
    point(x + r * std::cos(start), y + r * std::sin(start));
    for (double t : grid) point(x + r * std::cos(t), y + r * std::sin(t));
    point(x + r * std::cos(end), y + r * std::sin(end));
    Io_Printf_If_Open(s.stream, "\n");
    Plot_File_Close_Group();
}

static void plot_circle(double x, double y, double diameter, bool round) {
    const Plot_State_Record &s = Plot_State;
    plot_grow(x - diameter, y - diameter);
    plot_grow(x + diameter, y + diameter);
    double r = diameter / 2;
    Plane_Transform_Points(&x, &y, 1, 0, 0, s.rotation, 1);
    Io_Printf_If_Open(s.stream, " 18 %d", 32);
    for (int i = 0; i < 32; ++i) {
        double t = i * kStep16;
        double py = round ? y * s.y_scale + r * std::sin(t) * s.x_scale : (y + r * std::sin(t)) * s.y_scale;
        Io_Printf_If_Open(s.stream, " %lf %lf", (x + r * std::cos(t)) * s.x_scale, py);
    }
    Io_Printf_If_Open(s.stream, "\n");
    if (s.plot_file && s.filling >= 0) {
        Plot_File_Open_Group();
        Io_Printf_If_Open(s.plot_file, "-area / 0 %d\n", s.filling);
        Plot_File_Circle_Entries(x, y, r);
        Plot_File_Close_Group();
    }
}

void Plot_Filled_Circle(double x, double y, double diameter) { plot_circle(x, y, diameter, false); }
void Plot_Filled_Circle_Round(double x, double y, double diameter) { plot_circle(x, y, diameter, true); }

void Plot_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter) {
    const Plot_State_Record &s = Plot_State;
    double ro = outer_diameter / 2, ri = inner_diameter / 2;
    plot_grow(x - ro, y - ro);
    plot_grow(x + ro, y + ro);
    Plane_Transform_Points(&x, &y, 1, 0, 0, s.rotation, 1);
    Io_Printf_If_Open(s.stream, " 18 %d", 66);
    for (double r : {ro, ri})
        for (int i = 0; i <= 32; ++i) {
            double t = i * kStep16;
            Io_Printf_If_Open(s.stream, " %lf %lf", (x + r * std::cos(t)) * s.x_scale, (y + r * std::sin(t)) * s.y_scale);
        }
    Io_Printf_If_Open(s.stream, "\n");
    if (s.plot_file && s.filling >= 0) {
        Plot_File_Open_Group();
        Io_Printf_If_Open(s.plot_file, "-area / 1 %d\n", s.filling);
        Plot_File_Circle_Entries(x, y, ro);
        Plot_File_Circle_Entries(x, y, ri);
        Plot_File_Close_Group();
    }
}

// Cosine and sine of grid step i of pi/16, exact where they are 0 or 1 within 1e-5.
static void plot_grid_dir(int i, double &c, double &s) {
    double t = i * kStep16;
    c = std::cos(t);
    s = std::sin(t);
    if (std::fabs(c) < 1e-5) c = 0;
    if (std::fabs(s) < 1e-5) s = 0;
    if (std::fabs(c - 1) < 1e-5) c = 1;
    if (std::fabs(c + 1) < 1e-5) c = -1;
    if (std::fabs(s - 1) < 1e-5) s = 1;
    if (std::fabs(s + 1) < 1e-5) s = -1;
}

// Slot outline as a closed point list: flat slots have half circles on the left and right,
// upright ones at the top and bottom; 17 points per half circle.
static void plot_slot_points(double x, double y, double w, double h, std::vector<double> &px,
                              std::vector<double> &py) {
    px.clear();
    py.clear();
    bool flat = w > h;
    double r = flat ? h / 2 : w / 2;
    double off = flat ? (w - h) / 2 : h / 2;
    // first half circle: right (flat, from -90 to 90 degrees) or top (upright, from 0 to 180)
    // second half circle: left (from 90 to 270) or bottom (from 180 to 360)
    for (int half = 0; half < 2; ++half) {
        double cx = x, cy = y;
        if (flat)
            cx += half == 0 ? off : -off;
        else
            cy += half == 0 ? off : -off;
        int first = flat ? (half == 0 ? -8 : 8) : (half == 0 ? 0 : 16);
        for (int i = 0; i <= 16; ++i) {
            double c, s;
            plot_grid_dir(first + i, c, s);
            px.push_back(cx + r * c);
            py.push_back(cy + r * s);
        }
    }
}

void Plot_Slot_Outline(double x, double y, double width, double height) {
    std::vector<double> px, py;
    plot_slot_points(x, y, width, height, px, py);
    // two half circles of 16 pieces, joined by the two straight edges
    for (int i = 0; i < 16; ++i) Plot_Line(px[i], py[i], px[i + 1], py[i + 1]);
    Plot_Line(px[16], py[16], px[17], py[17]);
    for (int i = 17; i < 33; ++i) Plot_Line(px[i], py[i], px[i + 1], py[i + 1]);
    Plot_Line(px[33], py[33], px[0], py[0]);
}

void Plot_Filled_Slot(double x, double y, double width, double height) {
    std::vector<double> px, py;
    plot_slot_points(x, y, width, height, px, py);
    bool flat = width > height;
    double hw = width / 2, hh = flat ? height / 2 : height / 2 + width / 2;
    plot_grow(x - hw, y - hh);
    plot_grow(x + hw, y + hh);
    const Plot_State_Record &s = Plot_State;
    Io_Printf_If_Open(s.stream, " 18 %d", 34);
    for (size_t i = 0; i < px.size(); ++i) Io_Printf_If_Open(s.stream, " %lf %lf", px[i] * s.x_scale, py[i] * s.y_scale);
    Io_Printf_If_Open(s.stream, "\n");
}
