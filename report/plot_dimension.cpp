// Dimension lines of the plot-record stream: the general writer (line, extension lines, ticks or
// dots, label centred, beyond an end or staggered away from the line), the front ends that turn
// the length into a label and the digit after its whole units, the chain of projected points and the point
// list of the chain writers.
#include "plot_dimension.h"

#include "io_text.h"
#include "mem_track.h"
#include "num_round.h"
#include "num_sort.h"
#include "plane_transform.h"
#include "plot_arcs.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "num_constants.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

void Plot_Set_Dimension_Style(int style) { Plot_State.dimension_style = style; }
void Plot_Dimension_Stagger_On(void) { Plot_State.stagger_switch = 1; }
// The stagger state is left as it is. With the switch at 0, each centred label that does not fit
// goes to the first stagger distance, with no alternation.
void Plot_Dimension_Stagger_Off(void) { Plot_State.stagger_switch = 0; }

// Sizes are paper sizes divided by the scale. The tick runs at 45 degrees to the line: for theta 0
// each half reaches 0.7071 * 0.5657 * 1.5 = 0.6 h in x and in y.
static void plot_end_mark(double x, double y, double theta, double h) {
    Plot_State_Record &s = Plot_State;
    if (s.dimension_style & 8) {
        Plot_Filled_Circle(x, y, 0.075 / s.x_scale);
        Plot_Arc(x, y, 0.075 / s.x_scale, 0, 360);
        return;
    }
    double tx = std::cos(theta + kPi / 4) * 0.5656854249492381 * h / s.x_scale * 1.5;
    double ty = std::sin(theta + kPi / 4) * 0.5656854249492381 * h / s.y_scale * 1.5;
    if (s.y_descending) ty = -ty;
    Plot_Line(x - tx, y - ty, x + tx, y + ty);
}

double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char *label,
                           const char *second, double label_length, int side) {
    Plot_State_Record &s = Plot_State;
    if (!label) label = "";
    Plot_Begin_Group();
    // The ends are turned once and the rotation is then cleared, so the angle and all offsets
    // below belong to the turned points and nothing later in this function sees the old angle.
    Plane_Transform_Points(&x1, &y1, 1, 0, 0, s.rotation, 1);
    Plane_Transform_Points(&x2, &y2, 1, 0, 0, s.rotation, 1);
    s.rotation = 0;
    double len = Num_Round_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
    // A length such as 0.004 rounds to 0 and has no usable direction. The group is already open,
    // so it has to be closed on this way out too.
    if (len < 0.01) {
        Plot_End_Group();
        return 0;
    }
    Io_Printf_If_Open(s.stream, " 4 %d\n", 1);
    if (s.plot_file) Plot_Set_Pen(1);
    Plot_Set_Dash_Style(0);
    if (s.plot_file) Plot_Set_Linetype(0);
    double theta = Plane_Line_Angle(x1, y1, x2, y2);
    double ct = std::cos(theta), st = std::sin(theta);
    double sx = s.x_scale, sy = s.y_scale;
    // The line runs h past both ends. Dividing by the scale keeps that overhang the same on paper:
    // h 0.25 at scale 0.01 is 25 model units.
    Plot_Line(x1 - ct * h / sx, y1 - st * h / sy, x2 + ct * h / sx, y2 + st * h / sy);
    int style = s.dimension_style;
    // The extension line stands square to the dimension line, from 4 h on the side of the label to
    // 2 h on the other side.
    if (!(style & 1)) Plot_Line(x1 - 4 * st * h / sx, y1 + 4 * ct * h / sy, x1 + 2 * st * h / sx, y1 - 2 * ct * h / sy);
    if (!(style & 2)) Plot_Line(x2 - 4 * st * h / sx, y2 + 4 * ct * h / sy, x2 + 2 * st * h / sx, y2 - 2 * ct * h / sy);
    if (style & 8) Plot_Set_Fill(0);
    if (!(style & 1)) plot_end_mark(x1, y1, theta, h);
    if (!(style & 2)) plot_end_mark(x2, y2, theta, h);

    // With y descending the text is turned by a half turn. The loop only takes whole turns off
    // large angles, so 5/2 pi becomes pi/2 while a negative angle stays negative.
    double ta = (theta + (s.y_descending ? kPi : 0)) * s.orientation;
    while (ta > 2 * kPi) ta -= 2 * kPi;
    s.text_angle = ta;
    if (s.plot_file) Plot_Set_Font(2);
    Io_Printf_If_Open(s.stream, " 13 %lf\n", 2.1 * h);
    Io_Printf_If_Open(s.stream, " 8 %d\n", 6);

    // k sets the distance of the label from the line, d = 2 h k: 1.6 h normally, 5.6 h or 8 h when
    // staggered. The result is the gain in k, 2.8 - 0.8 = 2.0 or 4.0 - 0.8 = 3.2.
    double k = 0.8, result = 0;
    bool fits = !(label_length > len);
    // The state outlives the call, so neighbouring short dimensions alternate between the near and
    // the far distance. A label that fits, or one with a side, resets it, and the next one that
    // does not fit starts near again.
    if (side == 0 && !fits) {
        if (!s.stagger_switch || s.stagger_state == 0) {
            k = 2.8;
            s.stagger_state = 1;
            result = 2.0;
        } else {
            k = 4.0;
            s.stagger_state = 0;
            result = 3.2;
        }
    } else {
        s.stagger_state = 0;
    }
    double d = 2 * h * k / sy;
    // The digit after the whole units (tenths, or a half as 5) joins the label as its decimal:
    // a small raised digit after "235" reads as a square.
    std::string text = label;
    // A null or blank second adds nothing. "235" with "5" becomes "235.5", while "2.35" already
    // has its point and becomes "2.355".
    if (second && std::strspn(second, " ") < std::strlen(second)) {
        if (text.find('.') == std::string::npos) text += '.';
        text += second;
    }
    label = text.c_str();
    // Counted after the decimal has joined. Beyond an end the label moves n * h along the line,
    // half of the 2 h per character that most front ends reckon with.
    double n = static_cast<double>(std::strlen(label));
    double x, y;
    if (result == 0 && side == -1) {
        x = x1 - st * d - ct * n * h / sx;
        y = y1 + ct * d - st * n * h / sy;
    } else if (result == 0 && side == 1) {
        x = x2 - st * d + ct * n * h / sx;
        y = y2 + ct * d + st * n * h / sy;
    } else {
        x = (x1 + x2) / 2 - st * d;
        y = (y1 + y2) / 2 + ct * d;
    }
    Plot_Text_Angle(x, y, label);
    Plot_End_Group();
    return result;
}

// Side codes -2 and 2 put a label that does not fit beyond an end, else centred, and let it
// always count as fitting; -1 and 1 keep their side; anything else is centred.
static void plot_side(int code, double u, double whole, int &side, double &length) {
    // u and whole must be in the same unit. A length of 0 can never exceed the line, so codes -2
    // and 2 never cause staggering in Plot_Dimension_Line.
    if ((code == -2 || code == 2) && u > whole) {
        side = code / 2;
        length = 0;
    } else if (code == -2 || code == 2) {
        side = 0;
        length = 0;
    } else {
        side = code == -1 || code == 1 ? code : 0;
        length = u;
    }
}

double Plot_Dimension(double x1, double y1, double x2, double y2, double h, int side) {
    return Plot_Dimension_Of(x1, y1, x2, y2, h, side, std::hypot(x2 - x1, y2 - y1));
}

double Plot_Dimension_Of(double x1, double y1, double x2, double y2, double h, int side, double shown) {
    double len = Num_Round_Decimals(shown, 1);
    // The small addition keeps a value just under a whole number from losing a unit. A length of
    // 235.46 is rounded to 235.5 and gives label "235" and second "5"; 235.02 leaves second blank.
    double n = std::trunc(len + 0.0001);
    char second[32] = " ", label[64];
    if (len - n >= 0.05) std::snprintf(second, sizeof second, "%.0lf", (len - n) * 10);
    std::snprintf(label, sizeof label, "%.0f", n);
    double u = static_cast<double>(std::strlen(label)) * 2 * h / Plot_State.larger_scale;
    int s;
    double length;
    plot_side(side, u, n, s, length);
    return Plot_Dimension_Line(x1, y1, x2, y2, h, label, second, length, s);
}

double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double distance, double h, int side) {
    // A positive distance shifts to the left of the direction from the first to the second point:
    // (0,0)-(10,0) with distance 2 is drawn at y = 2.
    double phi = std::atan2(y2 - y1, x2 - x1);
    double dx = -distance * std::sin(phi), dy = distance * std::cos(phi);
    return Plot_Dimension(x1 + dx, y1 + dy, x2 + dx, y2 + dy, h, side);
}

double Plot_Dimension_Half_Mm(int side, double x1, double y1, double x2, double y2, double h, double g) {
    // a zero divisor has no label to give
    if (Num_Round_Decimals(g, 5) == 0) return 0;
    // The sign of g chooses the label: negative gives tenths, positive gives halves. Only its
    // absolute value divides the length.
    bool tenths = g <= 0;
    g = std::fabs(g);
    double len = Num_Round_Decimals(std::hypot(x2 - x1, y2 - y1) / g, 1);
    double m = std::trunc(len + 0.0001), f = len - m;
    char second[32] = "", label[64];
    // In tenths the digit is written even when it is 0, so 12 reads "12.0". In halves 12.2 gives
    // "12", 12.3 to 12.7 give "12.5" and 12.8 gives "13".
    if (tenths)
        std::snprintf(second, sizeof second, "%.0lf", f * 10);
    else if (f >= 0.74999)
        m = std::round(len);
    else if (f >= 0.25)
        std::snprintf(second, sizeof second, "5");
    // From 100 on the label is in hundredths, so 235 with a half reads "2.355".
    if (m < 100 || (Plot_State.dimension_style & 16))
        std::snprintf(label, sizeof label, "%.0f", m);
    else
        std::snprintf(label, sizeof label, "%.2f", m * 0.01);
    // Dividing by g brings the label length into the unit of m for plot_side. The call below
    // multiplies by g again, since the line writer compares in model units.
    double u = static_cast<double>(std::strlen(label)) * 2 * h / (g * Plot_State.larger_scale);
    int s;
    double length;
    plot_side(side, u, m, s, length);
    return Plot_Dimension_Line(x1, y1, x2, y2, h, label, second, g * length, s);
}

double Plot_Dimension_Checked(double x1, double y1, double x2, double y2, double h, double g, int side) {
    // Stricter than the test in Plot_Dimension_Half_Mm: a g of 0.000007 rounds up to 0.00001 there
    // and would pass.
    if (std::fabs(g) < 0.00001) return 0;
    return Plot_Dimension_Half_Mm(side, x1, y1, x2, y2, h, g);
}

double Plot_Dimension_Metres(double x1, double y1, double x2, double y2, double h) {
    double len = Num_Round_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
    if (len < 0.01) return 0;
    // l is the length in hundredths. For 2.356 it is 235.6, so n is 235 and the remainder 0.6
    // counts as a half.
    double l = 100 * len, n = std::trunc(l + 0.0001), f = l - n;
    double fr = Num_Round_Decimals(f, 2);
    bool half = fr >= 0.25 && fr < 0.74999;
    char second[32] = "", label[64];
    if (len < 1 && !(Plot_State.dimension_style & 16)) {
        std::snprintf(label, sizeof label, "%.0f", l);
        if (half) {
            std::snprintf(second, sizeof second, "5");
            std::snprintf(label, sizeof label, "%d", static_cast<int>(n));
        }
    } else {
        // A remainder of 0.75 or more goes up to the next hundredth: 2.358 gives "2.36", while
        // 2.356 stays at "2.35" and gets its "5" from second.
        double value = (Num_Round_Decimals(l - 0.75 - n, 2) >= 0 ? n + 1 : n) * 0.01;
        std::snprintf(label, sizeof label, "%.2f", value);
        if (half) {
            std::snprintf(second, sizeof second, "5");
            if (len < 1) std::snprintf(label, sizeof label, "%d", static_cast<int>(value + 0.0001));
        }
    }
    // Side 0 goes straight to the line writer with the real label length, so short dimensions do
    // take part in the staggering.
    double u = static_cast<double>(std::strlen(label)) * 1.68 * h / Plot_State.x_scale;
    return Plot_Dimension_Line(x1, y1, x2, y2, h, label, second, u, 0);
}

void Plot_Dimension_Chain(int n, const double *xs, const double *ys, double x1, double y1, double x2, double y2,
                          double h) {
    if (n < 2) return;
    // The projection works on copies, so the caller's arrays keep their points.
    std::vector<double> px(xs, xs + n), py(ys, ys + n);
    std::vector<int> index(static_cast<size_t>(n));
    Plane_Project_Points_On_Line(n, px.data(), py.data(), x1, y1, x2, y2);
    // Points on one line can be ordered by x alone, unless the line is vertical, where all x are
    // equal and y has to decide. The flag follows the direction from the first to the second end.
    if (Num_Round_Decimals(std::fabs(x2 - x1), 5) != 0)
        Num_Index_Sort(n, px.data(), index.data(), x1 < x2);
    else
        Num_Index_Sort(n, py.data(), index.data(), y1 < y2);
    for (int i = 0; i + 1 < n; ++i) {
        int a = index[static_cast<size_t>(i)], b = index[static_cast<size_t>(i) + 1];
        // Neighbours that project onto the same spot are shorter than 0.01 and draw nothing.
        Plot_Dimension_Metres(px[a], py[a], px[b], py[b], h);
    }
}

int Plot_Point_List_Append(PtrArr_Record *list, double x, double y) {
    if (!list) return 0;
    auto *p = static_cast<Plot_Point_Record *>(Mem_Calloc(__FILE__, __LINE__, "Plot_Point_Record", 1,
                                                          static_cast<int>(sizeof(Plot_Point_Record))));
    if (!p) return 0;
    p->x = x;
    p->y = y;
    // Once inserted the record belongs to the list's user. If the insertion fails nobody else
    // holds it, so it is freed here.
    if (!PtrArr_Insert(list, PtrArr_Count(list), p)) {
        Mem_Free(__FILE__, __LINE__, "Plot_Point_Record", p);
        return 0;
    }
    return 1;
}

// Compares instead of subtracting: a difference of 0.4 cast to int would be 0 and make two
// different points equal.
static int plot_compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// Both arguments are the records themselves, not pointers to list slots as qsort would pass for an
// array of pointers. The same holds for the other three comparators.
int Plot_Compare_Descending(const void *a, const void *b) {
    return -plot_compare(static_cast<const Plot_Point_Record *>(a)->x, static_cast<const Plot_Point_Record *>(b)->x);
}
int Plot_Compare_Ascending(const void *a, const void *b) {
    return plot_compare(static_cast<const Plot_Point_Record *>(a)->x, static_cast<const Plot_Point_Record *>(b)->x);
}
int Plot_Compare_Point_Y_Descending(const void *a, const void *b) {
    return -plot_compare(static_cast<const Plot_Point_Record *>(a)->y, static_cast<const Plot_Point_Record *>(b)->y);
}
int Plot_Compare_Point_Y_Ascending(const void *a, const void *b) {
    return plot_compare(static_cast<const Plot_Point_Record *>(a)->y, static_cast<const Plot_Point_Record *>(b)->y);
}
