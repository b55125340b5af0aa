// The reinforcing bar symbol: the bar extended beyond its ends, cross lines and slashes at
// both ends, and labels on both sides along the bar, with the diameter sign from the list
// font's symbol folder.
#include "sym_rebar.h"

#include "io_text.h"
#include "plane_transform.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "num_constants.h"

#include <cmath>
#include <cstdio>

namespace {
// Draws one reinforcing bar as a slightly extended line with a cross line and a slash at each end,
// and sets four labels parallel to it. The argument d is a paper size from which the marks, text
// heights and label distances are all derived, whereas the printed diameter and grade come from
// these tables. Both checks run before the group is opened, so a rejected bar writes nothing.
const double kDiameters[10] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
const char kGrades[3][15] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
} // namespace

void Plot_Rebar(double x1, double y1, double x2, double y2, double d, int grade, int diameter_index, double spacing,
                double area, double cover, double value, int bar_number) {
    // Compares squared lengths: bars shorter than 5 model units are skipped. The limit lies just
    // under 25, so a bar over (3, 4) is still drawn.
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996) return;
    // the tables end at their last entries: no index beyond them is read
    if (grade < 0 || grade > 2 || diameter_index < 0 || diameter_index > 9) return;
    Plot_State_Record &s = Plot_State;
    const double sx = s.x_scale, sy = s.y_scale;
    FILE *out = s.stream;
    Plot_Begin_Group();
    Io_Printf_If_Open(out, " 4 %d\n", 1);
    Plot_Set_Dash_Style(0);
    double a = Plane_Line_Angle(x1, y1, x2, y2), co = std::cos(a), si = std::sin(a);
    Plot_Line(x1 - d * co / sx, y1 - d * si / sy, x2 + d * co / sx, y2 + d * si / sy);
    const double ends[2][2] = {{x1, y1}, {x2, y2}};
    // Cross lines perpendicular to the bar, reaching 6 d to one side and 4.4 d to the other.
    for (const auto &p : ends)
        Plot_Line(p[0] - 6 * d * si / sx, p[1] + 6 * d * co / sy, p[0] + 4.4 * d * si / sx, p[1] - 4.4 * d * co / sy);
    // Half the length of the slashes, about 0.85 d; they stand at 45 degrees to the bar.
    double k = 1.5 * 0.5656854249492381 * d, c45 = std::cos(a + kPi / 4), s45 = std::sin(a + kPi / 4);
    for (const auto &p : ends) Plot_Line(p[0] - k * c45 / sx, p[1] - k * s45 / sy, p[0] + k * c45 / sx, p[1] + k * s45 / sy);
    Plot_Set_Text_Angle(a);
    Io_Printf_If_Open(out, " 13 %lf\n", 2.1 * d);
    Io_Printf_If_Open(out, " 8 %d\n", 6);
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Finds a label position at distance e from the middle of the bar, perpendicular to it; a
    // negative e gives the other side.
    auto at = [&](double e, double *px, double *py) {
        *px = mx - e * si / sy;
        *py = my + e * co / sy;
    };
    char text[300];
    double px, py;
    at(1.6 * d, &px, &py);
    std::snprintf(text, sizeof text, "%5.2f cm\xFD", area);
    Plot_Text_Angle(px, py, text);
    at(4.8 * d, &px, &py);
    // This record takes paper coordinates, hence the products with the scales. The doubled percent
    // signs write %FONT% literally into the stream.
    Io_Printf_If_Open(out, " 27 %.1f %.1f %%FONT%%\\%s\n", px * sx - 8.48 * d, py * sy + 1.3 * d, "DURCHM.OCM");
    // The leading blanks leave room for the diameter sign written just before.
    std::snprintf(text, sizeof text, "   %d/%4.1f", static_cast<int>(kDiameters[diameter_index]), spacing);
    Plot_Text_Angle(px, py, text);
    Io_Printf_If_Open(out, " 13 %lf\n", 1.8 * d);
    at(-1.6 * d, &px, &py);
    // The cover is multiplied by 100 for the label: 0.03 is printed as "C=3cm".
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100, value);
    Plot_Text_Angle(px, py, text);
    at(-4 * d, &px, &py);
    if (bar_number >= 1) std::snprintf(text, sizeof text, "%s Nr. %i", kGrades[grade], bar_number);
    else std::snprintf(text, sizeof text, "%s", kGrades[grade]);
    Plot_Text_Angle(px, py, text);
    Plot_End_Group();
}
