// Arrow symbols of the plot-record stream: labelled coordinate axes, the direction arrow with a
// start tick, arrows with open, outlined or filled heads (also between two points and at the end
// of a moment arc) and the force arrows with their value. Each is one group of its own.
#include "plot_arrows.h"

#include "io_text.h"
#include "mem_track.h"
#include "num_round.h"
#include "plane_transform.h"
#include "plot_arcs.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "vexogrft_text.h"
#include "num_constants.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

// Read only by Plot_Point_Marker; the other arrow symbols are drawn whatever its value.
static int g_plot_axes_switch = 1;

// Returns the value just stored, not the previous one, so a caller that wants to restore the old
// setting has to remember it itself.
int Plot_Set_Axes_Switch(int value) { return g_plot_axes_switch = value; }

static void plot_record_int(int code, int value) { Io_Printf_If_Open(Plot_State.stream, " %d %d\n", code, value); }
static void plot_text_height(double h) { Io_Printf_If_Open(Plot_State.stream, " 13 %lf\n", h); }

// With fill_switch at 0 nothing is written, so an arrow with a filled head shrinks to its bare
// shaft.
static void plot_triangle(double x0, double y0, double x1, double y1, double x2, double y2) {
    if (!Plot_State.fill_switch) return;
    const double xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    Plot_Write_Triangle(xs, ys);
}

// One axis arrow of the point marker: local points placed at (x, y) turned by angle, shaft,
// filled head, then its label near the tip.
static void plot_marker_arrow(double x, double y, double angle, double *xs, double *ys, double len, double h,
                               const char *main, const char *sub) {
    // The arrays are transformed in place. Index 0 and 1 are the shaft, 2 the tip, 3 and 4 the
    // base corners of the head, 5 the anchor of the label.
    Plane_Transform_Points_Back(xs, ys, 6, x, y, angle, 1);
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
    plot_triangle(xs[2], ys[2], xs[3], ys[3], xs[4], ys[4]);
    // Start to tip measures len, so the division gives the unit direction of the axis. A component
    // that rounds to 0 stays undivided, which also keeps a zero length from dividing by zero.
    double ux = xs[2] - xs[0], uy = ys[2] - ys[0];
    if (Num_Round_Decimals(std::fabs(ux), 2) != 0) ux /= len;
    if (Num_Round_Decimals(std::fabs(uy), 2) != 0) uy /= len;
    // Has to be set back to 0 here, because a preceding arrow with a subscript leaves this record
    // at 3.
    plot_record_int(7, 0);
    // Text width in units of h, a subscript character counting 0.8. Half of it pushes the label
    // outward along x: for direction (1, 0) the label point is the tip plus (0.5 * h * w, h), for
    // (0, 1) it is the tip plus (h, h).
    double w = MT_String_Length(main) + (sub ? 0.8 * MT_String_Length(sub) : 0);
    double lx = xs[5] + 0.5 * h * w * ux + h * uy, ly = ys[5] + h * ux + h * uy;
    if (!sub) {
        if (*main) Plot_Text_Printf(lx, ly, 4, 4, "%s", main);
        return;
    }
    Plot_Text_Printf(lx - h / 4, ly, 4, 1, "%s", main);
    plot_record_int(7, 3);
    Plot_Text_Printf(lx, ly - h / 4, 4, 3, "%s", sub);
}

// Cuts the copy at the first 0xCE; a backslash and at least two more characters after it give
// the subscript.
static const char *plot_split_label(char *copy) {
    // The text is cut at the mark even when no subscript follows. The result points into the copy
    // and is valid only as long as the copy is.
    char *mark = copy ? std::strchr(copy, '\xCE') : nullptr;
    if (!mark) return nullptr;
    *mark = 0;
    const char *rest = mark + 1;
    if (std::strlen(rest) > 2 && rest[0] == '\\') return rest + 1;
    return nullptr;
}

void Plot_Point_Marker(double x, double y, const char *first, const char *second, double length_cm, double angle) {
    if (!g_plot_axes_switch) return;
    // Copies are needed because the split writes a terminator into the text; a null label counts
    // as empty.
    char *c1 = Mem_Strdup_Counted(first ? first : "");
    char *c2 = Mem_Strdup_Counted(second ? second : "");
    const char *s1 = plot_split_label(c1), *s2 = plot_split_label(c2);
    Plot_Begin_Group();
    plot_record_int(4, 4);
    Plot_Set_Dash_Style(0);
    Plot_Set_Fill(55);
    double big = Plot_State.larger_scale;
    // Dividing by the scale turns centimetres into model units. With larger_scale 2 and length_cm
    // 1, len is 0.5, m 0.1 and o 0.05: the head starts at 0.4 and the shaft ends at 0.45, inside
    // the head.
    double h = 0.18 / big, len = length_cm / big, m = 0.2 * len, o = 0.1 * len;
    double ax[6] = {0, len - o, len, len - m, len - m, len}, ay[6] = {0, 0, 0, o, -o, 0};
    plot_marker_arrow(x, y, angle, ax, ay, len, h, c1 ? c1 : "", s1);
    // The first arrow with x and y exchanged; the same angle keeps the two axes perpendicular.
    double bx[6] = {0, 0, 0, -o, o, 0}, by[6] = {0, len - o, len, len - m, len - m, len};
    plot_marker_arrow(x, y, angle, bx, by, len, h, c2 ? c2 : "", s2);
    Plot_End_Group();
    // Freed only now, since s1 and s2 point into these copies.
    Mem_Free_Counted(&c1);
    Mem_Free_Counted(&c2);
}

void Plot_Direction_Arrow(double x, double y, double size_cm, double angle, const char *label) {
    const Plot_State_Record &s = Plot_State;
    Plot_Begin_Group();
    plot_record_int(4, 4);
    Plot_Set_Dash_Style(0);
    Plot_Set_Fill(55);
    plot_text_height(0.25 * size_cm);
    plot_record_int(8, 6);
    // The scale for the length follows the direction, so that the arrow keeps its size when x and
    // y are scaled differently. With size_cm 1, x_scale 2 and y_scale 4, t is 0.5 at angle 0 and
    // 0.25 at pi/2; oblique arrows use the larger scale. The angle is compared as given, without
    // removing whole turns.
    double o = 0.2 * size_cm / s.x_scale, m = 0.2 * size_cm / s.y_scale, t;
    if (angle == 0 || angle == kPi)
        t = size_cm / s.x_scale;
    else if (Num_Round_Decimals(angle - kPi / 2, 4) == 0 || Num_Round_Decimals(angle - 3 * kPi / 2, 4) == 0)
        t = size_cm / s.y_scale;
    else
        t = size_cm / s.larger_scale;
    // With size 1 and both scales 1 the shaft ends at 0.9 inside the head, which spans 0.8 to 1,
    // and the label sits at 1.2.
    double xs[6] = {0, t - o / 2, t, t - o, t - o, t + o}, ys[6] = {0, 0, 0, m / 2, -m / 2, 0};
    Plane_Transform_Points_Back(xs, ys, 6, x, y, angle, 1);
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
    plot_triangle(xs[2], ys[2], xs[3], ys[3], xs[4], ys[4]);
    if (label && *label) Plot_Text_Angle(xs[5], ys[5], label);
    // The start tick has length o, is centred on (x, y) and stands across the arrow.
    double tx[2] = {-o / 2, o / 2}, ty[2] = {0, 0};
    Plane_Transform_Points_Back(tx, ty, 2, x, y, angle + kPi / 2, 1);
    Plot_Line(tx[0], ty[0], tx[1], ty[1]);
    Plot_End_Group();
}

// Tip, barbs, tail and head base (and the label point when k_label is set) of an arrow along
// the angle with its tip at (x, y).
static void plot_arrow_points(double x, double y, double angle, double shaft, double hl, double hw, double *xs,
                               double *ys) {
    // The tip is the local origin and the arrow extends towards negative x, so the turn leaves the
    // tip fixed and the second transform only shifts. Shaft 10, head length 2 and width 1 give
    // barbs at (-2, -0.5) and (-2, 0.5), the tail at -10 and the label point at -11.
    const double lx[6] = {0, -hl, -hl, -shaft, -hl, -shaft - hw}, ly[6] = {0, -hw / 2, hw / 2, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        xs[i] = lx[i];
        ys[i] = ly[i];
    }
    Plane_Transform_Points_Back(xs, ys, 6, 0, 0, angle, 1);
    Plane_Transform_Points_Back(xs, ys, 6, x, y, 0, 1);
}

// Expects the point order of plot_arrow_points; the polyline relies on tip and barbs being the
// first three. Types 1 and 2 end the shaft at the head base instead of the tip. Any other type
// than 0, 1 or 2 draws nothing, not even the shaft.
static void plot_arrow_head(const double *xs, const double *ys, int type) {
    if (type == 0) {
        Plot_Line(xs[0], ys[0], xs[3], ys[3]);
        Plot_Line(xs[0], ys[0], xs[1], ys[1]);
        Plot_Line(xs[0], ys[0], xs[2], ys[2]);
    } else if (type == 1) {
        Plot_Line(xs[4], ys[4], xs[3], ys[3]);
        Plot_Polyline(3, xs, ys);
    } else if (type == 2) {
        Plot_Set_Fill(55);
        Plot_Line(xs[4], ys[4], xs[3], ys[3]);
        plot_triangle(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    }
}

// shaft_length runs from tip to tail and includes the head.
void Plot_Arrow_Symbol(double x, double y, double angle, double shaft_length, double head_length,
                       double head_width, int head_type) {
    Plot_Begin_Group();
    double xs[6], ys[6];
    plot_arrow_points(x, y, angle, shaft_length, head_length, head_width, xs, ys);
    plot_arrow_head(xs, ys, head_type);
    Plot_End_Group();
}

void Plot_Arrow_Labelled(double x, double y, double angle, double shaft_length, double head_length,
                         double head_width, int head_type, double text_height, const char *fmt, ...) {
    // A null fmt means no label; longer text is truncated to 255 characters.
    char label[256] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(label, sizeof label, fmt, ap);
        va_end(ap);
    }
    // The quadrant tests below need a non-negative angle: -pi/2 left by the reduction becomes 3
    // pi/2 and selects h = 0, v = 4.
    angle = Num_Angle_Within_Two_Turns(angle, 2 * kPi);
    while (angle < 0) angle += 2 * kPi;
    Plot_Begin_Group();
    double xs[6], ys[6];
    plot_arrow_points(x, y, angle, shaft_length, head_length, head_width, xs, ys);
    plot_arrow_head(xs, ys, head_type);
    if (*label) {
        plot_text_height(text_height);
        plot_record_int(8, 6);
        Plot_Set_Text_Angle(0);
        // The label lies beyond the tail, so its alignment depends on the side the tail points to.
        // Each range includes its lower bound and excludes its upper one.
        int h = 4, v = 1;
        if (angle >= kPi / 4 && angle < 3 * kPi / 4) {
            h = 2;
            v = 4;
        } else if (angle >= 3 * kPi / 4 && angle < 5 * kPi / 4) {
            v = 3;
        } else if (angle >= 5 * kPi / 4 && angle < 7 * kPi / 4) {
            h = 0;
            v = 4;
        }
        Plot_Text_Angle_Printf(xs[5], ys[5], h, v, "%s", label);
    }
    Plot_End_Group();
}

void Plot_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                        int head_type) {
    double shaft = std::hypot(x2 - x1, y2 - y1);
    // The tip is at the first point, so the arrow must point from the second to the first, hence
    // the added pi. For (0, 0) and (3, 4) the shaft is 5 and the tail lands on (3, 4).
    double angle = std::atan2(y2 - y1, x2 - x1) + kPi;
    Plot_Arrow_Symbol(x1, y1, angle, shaft, head_length, head_width, head_type);
}

void Plot_Moment_Arc(double x, double y, double radius, double start, double end, double head_length,
                     double head_width, int head_type, double text_height, const char *label) {
    Plot_Begin_Group();
    // Angles arrive in radians while Plot_Arc wants degrees and a diameter. An end below the start
    // is raised by whole turns there, so the arc still runs in the positive sense.
    Plot_Arc(x, y, 2 * std::fabs(radius), start * kDegPerRad, (end - start) * kDegPerRad);
    // The arrow head belongs to the label: without text only the bare arc is drawn.
    if (label && *label) {
        double l = head_length;
        // The tip lies one head length beyond the arc end along the tangent, and the shaft is
        // equally long, so the tail meets the arc. Centre (0, 0), radius 5, end 0 and head length
        // 1 give the tip (5, 1) and the tail (5, 0).
        double tx = x + radius * std::cos(end) + l * std::cos(end + kPi / 2);
        double ty = y + radius * std::sin(end) + l * std::sin(end + kPi / 2);
        Plot_Arrow_Labelled(tx, ty, end + kPi / 2, l, l, head_width, head_type, text_height, "%s", label);
    }
    Plot_End_Group();
}

static void plot_force_arrow(double x, double y, double e, bool along_y, const char *label) {
    Plot_Begin_Group();
    // The sign of e decides on which side of the tip the tail lies. Negating it before m is
    // derived turns shaft, head and label over together.
    if (Plot_State.flip_mode == 2) e = -e;
    double m = 0.15 * e;
    double tip_x = x, tip_y = y, b1x, b1y, b2x, b2y, tail_x, tail_y, base_x, base_y, lx, ly;
    // For e = 2, m is 0.3: the head reaches from y to y + 0.3, the tail is at y + 2 and the label
    // at y + 2.45.
    if (along_y) {
        b1x = x + m / 2, b1y = y + m, b2x = x - m / 2, b2y = y + m;
        tail_x = x, tail_y = y + e, base_x = x, base_y = y + m, lx = x, ly = y + e + 1.5 * m;
    } else {
        b1x = x + m, b1y = y + m / 2, b2x = x + m, b2y = y - m / 2;
        tail_x = x + e, tail_y = y, base_x = x + m, base_y = y, lx = x + e + 1.5 * m, ly = y;
    }
    plot_record_int(4, 2);
    Plot_Set_Dash_Style(0);
    Plot_Set_Fill(55);
    Plot_Line(base_x, base_y, tail_x, tail_y);
    plot_triangle(tip_x, tip_y, b1x, b1y, b2x, b2y);
    // Must not be null; both callers pass their own buffer, which stays empty without a format.
    if (*label) {
        plot_text_height(0.22);
        plot_record_int(8, 6);
        Plot_Text_Angle_Printf(lx, ly, along_y ? 4 : 2, 4, "%s", label);
    }
    Plot_End_Group();
}

// (x, y) is the tip. A positive length puts the tail at larger y, so the arrow points towards
// smaller y, unless flip_mode is 2.
void Plot_Force_Arrow_Y(double x, double y, double length, const char *fmt, ...) {
    char label[256] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(label, sizeof label, fmt, ap);
        va_end(ap);
    }
    plot_force_arrow(x, y, length, true, label);
}

// As the y form, but with the tail at x + length.
void Plot_Force_Arrow_X(double x, double y, double length, const char *fmt, ...) {
    char label[256] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(label, sizeof label, fmt, ap);
        va_end(ap);
    }
    plot_force_arrow(x, y, length, false, label);
}
