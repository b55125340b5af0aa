// Annotation symbols of the plot-record stream: the section mark with its viewing arrows and
// letters, the double-headed measuring arrow, bold text from four offset copies, and the leader
// labels on a shoulder (formatted once, then written as plain text).
#include "plot_marks.h"

#include "io_text.h"
#include "plane_transform.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "num_constants.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

// Builds symbols from lines, triangles and text in model coordinates. Sizes meant in cm on paper
// are divided by a scale first, so they do not change with the scale of the graphic. The arrows
// and leader labels run inside Plot_Begin_Group and Plot_End_Group, which brings back the text
// angle and plot-file attributes they change. Leader labels are formatted before anything is
// drawn, because the text length decides how long the shoulder is. Triangles for the section mark
// are skipped while the fill switch is off.
static void plot_triangle(double x0, double y0, double x1, double y1, double x2, double y2) {
    if (!Plot_State.fill_switch) return;
    const double xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    Plot_Write_Triangle(xs, ys);
}

void Plot_Axis_Arrow(double x1, double y1, double x2, double y2, double d, const char *first, const char *second) {
    const Plot_State_Record &s = Plot_State;
    Plot_Begin_Group();
    Io_Printf_If_Open(s.stream, " 6 %lf\n", 0.025);
    Io_Printf_If_Open(s.stream, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    double a = Plane_Line_Angle(x1, y1, x2, y2), ca = std::cos(a), sa = std::sin(a);
    // The arrow's far end lies 2 * d cm at right angles to the line, and the sign of d picks the
    // side. With a = 0, d = 0.5 and y scale 0.1 it is 10 model units above y1, which is 1 cm on
    // paper.
    double p0x = x1 - 2 * d * sa / s.x_scale, p0y = y1 + 2 * d * ca / s.y_scale;
    double rx = x2 - 2 * d * sa / s.x_scale, ry = y2 + 2 * d * ca / s.y_scale;
    if (first) Plot_Line(p0x, p0y, x1, y1);
    Plot_Line(x1, y1, x2, y2);
    if (second) Plot_Line(x2, y2, rx, ry);
    double f = 0.26 / s.larger_scale;
    // The sign follows d so that the base of the triangle lies towards the section line and its
    // tip points away from it. The two angles 60 degrees apart make it equilateral with 0.26 cm
    // sides.
    if (d > 0) f = -f;
    Plot_Set_Fill(64);
    // Ends the dash pattern set above, which is meant for the section line and the arrow shafts.
    Plot_Set_Dash_Style(0);
    if (first)
        plot_triangle(p0x, p0y, p0x + f * std::cos(a + 2 * kPi / 3), p0y + f * std::sin(a + 2 * kPi / 3),
                       p0x + f * std::cos(a + kPi / 3), p0y + f * std::sin(a + kPi / 3));
    if (second)
        plot_triangle(rx, ry, rx - f * std::cos(a - kPi / 3), ry - f * std::sin(a - kPi / 3),
                       rx - f * std::cos(a - 2 * kPi / 3), ry - f * std::sin(a - 2 * kPi / 3));
    Io_Printf_If_Open(s.stream, " 13 %lf\n", 0.25);
    Io_Printf_If_Open(s.stream, " 8 %d\n", 6);
    for (int end = 0; end < 2; ++end) {
        const char *letter = end == 0 ? first : second;
        if (!letter || !*letter) continue;
        // Longer letters move further beyond the tip: one character gives 1.5 * 0.0926, about 0.14
        // cm.
        double g = (static_cast<double>(std::strlen(letter)) + 0.5) * 0.09259259259259259 / s.x_scale;
        if (d < 0) g = -g;
        double tx = end == 0 ? p0x : rx, ty = end == 0 ? p0y : ry;
        Plot_Text_Angle(tx - g * sa, ty + g * ca, letter);
    }
    Plot_End_Group();
}

void Plot_Double_Arrow(double x1, double y1, double x2, double y2, const char *first, const char *second) {
    const Plot_State_Record &s = Plot_State;
    if (!first) first = "";
    if (!second) second = "";
    Plot_Begin_Group();
    Io_Printf_If_Open(s.stream, " 6 %lf\n", 0.017);
    double l = 0.35 / s.larger_scale;
    double a = Plane_Line_Angle(x1, y1, x2, y2), ca = std::cos(a), sa = std::sin(a);
    // Without a first text the second one sits on the line itself, so the line is interrupted
    // around the middle. Eight characters leave 0.5 cm free on either side; with a first text the
    // line runs through.
    double gap = *first ? 0 : static_cast<double>(std::strlen(second)) * 0.0625 / s.larger_scale;
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    Plot_Line(x1, y1, mx - gap * ca, my - gap * sa);
    Plot_Line(mx + gap * ca, my + gap * sa, x2, y2);
    // The four head strokes stand 18 degrees to either side of the line.
    const double b = kPi / 10;
    Plot_Line(x1 + l * std::cos(a + b), y1 + l * std::sin(a + b), x1, y1);
    Plot_Line(x1 + l * std::cos(a - b), y1 + l * std::sin(a - b), x1, y1);
    Plot_Line(x2 - l * std::cos(a + b), y2 - l * std::sin(a + b), x2, y2);
    Plot_Line(x2 - l * std::cos(a - b), y2 - l * std::sin(a - b), x2, y2);
    Plot_Set_Text_Angle(a);
    Io_Printf_If_Open(s.stream, " 13 %lf\n", 0.25);
    double off = 0.2 / s.y_scale;
    Plot_Text_Angle(mx - off * sa, my + off * ca, first);
    // With both texts present they lie 0.2 cm on opposite sides of the line; a lone second text
    // goes into the gap.
    if (*first)
        Plot_Text_Angle(mx + off * sa, my - off * ca, second);
    else
        Plot_Text_Angle(mx, my, second);
    Plot_End_Group();
}

void Plot_Text_Bold(double x, double y, const char *text) {
    const Plot_State_Record &s = Plot_State;
    Plot_File_Open_Group();
    Plot_Text_Plain(x, y, text);
    // The copies form a square with 0.01 cm sides, which thickens the strokes in both directions.
    // The plot-file group holds the four texts together.
    Plot_Text_Plain(x + 0.01 / s.x_scale, y, text);
    Plot_Text_Plain(x, y + 0.01 / s.y_scale, text);
    Plot_Text_Plain(x + 0.01 / s.x_scale, y + 0.01 / s.y_scale, text);
    Plot_File_Close_Group();
}

// Formats the label into 255 characters and drops trailing blanks; returns its length.
static int plot_format_label(char *buf, size_t size, const char *fmt, va_list ap) {
    // Keeps the buffer a valid empty string when fmt is null, which gives length 0.
    buf[0] = 0;
    if (fmt) std::vsnprintf(buf, size, fmt, ap);
    size_t n = std::strlen(buf);
    while (n > 0 && buf[n - 1] == ' ') buf[--n] = 0;
    return static_cast<int>(n);
}

// Squared distances are enough, as the callers just compare two of them.
static double plot_dist2(double ax, double ay, double bx, double by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

void Plot_Leader_Label(double x1, double y1, double x2, double y2, double h, const char *fmt, ...) {
    const Plot_State_Record &s = Plot_State;
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    int n = plot_format_label(buf, sizeof buf, fmt, ap);
    va_end(ap);
    Plot_Begin_Group();
    Io_Printf_If_Open(s.stream, " 4 %d\n", 1);
    Plot_Set_Dash_Style(0);
    double sy = s.y_scale;
    // The shoulder allows one text height per character and one more: 10 characters at h = 0.25
    // give 11 * 0.25 = 2.75 cm.
    double x3 = x2 + (h + n * h) / sy;
    // Changed under the same condition under which the group saves these attributes, so its end
    // restores them.
    if (s.plot_file) {
        Plot_Set_Linetype(0);
        Plot_Set_Pen(0);
        Plot_Set_Filling(5);
        Plot_Set_Font(4);
    }
    // The leader runs to the nearer end of the shoulder. Starting at x = 10 with a shoulder from 2
    // to 5, the distance to 5 is smaller and the line goes there.
    bool far = plot_dist2(x1, y1, x2, y2) > plot_dist2(x1, y1, x3, y2);
    Plot_Line(x1, y1, far ? x3 : x2, y2);
    Plot_Line(x2, y2, x3, y2);
    // Lifts the text off the shoulder; where y runs downwards, up on paper means a smaller y.
    double ty = s.y_descending ? y2 - 0.2 * h / sy : y2 + 0.2 * h / sy;
    // the formatted label is written as it stands: a percent sign in it is no format
    if (far)
        Plot_Text_Angle_Printf(x3 - 0.6 * h / sy, ty, 2, 1, "%s", buf);
    else
        Plot_Text_Angle_Printf(x2 + 0.6 * h / sy, ty, 2, 3, "%s", buf);
    Plot_End_Group();
}

void Plot_Leader_Label_Marked(double x1, double y1, double x2, double y2, int no_mark, double h, const char *fmt,
                              ...) {
    const Plot_State_Record &s = Plot_State;
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    int n = plot_format_label(buf, sizeof buf, fmt, ap);
    va_end(ap);
    Plot_Begin_Group();
    Io_Printf_If_Open(s.stream, " 4 %d\n", 1);
    Plot_Set_Dash_Style(0);
    Io_Printf_If_Open(s.stream, " 13 %lf\n", h);
    double sy = s.y_scale;
    double t = x2 + (n + 2) * 0.82 * h / sy;
    bool far = plot_dist2(x1, y1, x2, y2) > plot_dist2(x1, y1, t, y2);
    Plot_Line(x1, y1, far ? t : x2, y2);
    Plot_Line(x2, y2, t, y2);
    // A signed height keeps both the text offset and the mark upright when y runs downwards.
    double hs = s.y_descending ? -h : h;
    double ty = y2 + 0.2 * hs / sy;
    Plot_Text_Angle_Printf(x2 + 0.1 * h / sy, ty, 2, 3, "%s", buf);
    Plot_Set_Fill(1);
    if (no_mark == 0) {
        double a = x2 + 0.96 * n * h / sy;
        // A right-angled triangle with legs of one text height, placed after the text by the
        // label's length.
        double xs[3] = {a, a + h / sy, a}, ys[3] = {ty, ty, ty + hs / sy};
        if (s.plot_file) Plot_Set_Filling(0);
        // The fill depends on the switch; the three outline strokes below are drawn either way.
        if (s.fill_switch) Plot_Write_Triangle(xs, ys);
        Io_Printf_If_Open(s.stream, " 4 %d\n", 2);
        Plot_Line(xs[0], ys[0], xs[1], ys[1]);
        Plot_Line(xs[1], ys[1], xs[2], ys[2]);
        Plot_Line(xs[2], ys[2], xs[0], ys[0]);
    }
    Plot_End_Group();
}
