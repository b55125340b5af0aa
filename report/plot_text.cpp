// Texts of the plot-record stream: fixed-anchor texts (records 2 and 9, point scaled but not
// rotated), texts along the text angle (angle record 14, then records 3 and 10 at the rotated
// point), formatted variants, boxed texts and position marks in a filled circle.
#include "plot_text.h"

#include "io_text.h"
#include "plane_transform.h"
#include "plot_arcs.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "num_constants.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

int Plot_Text_List_Code(int horizontal, int vertical) {
    int code = 200;
    code += horizontal == 0 ? 0 : horizontal == 4 ? 8 : 24;
    code += vertical == 1 ? 4 : vertical == 4 ? 2 : 1;
    return code;
}

int Plot_Text_File_Anchor(int horizontal, int vertical) {
    int column = horizontal == 0 ? 0 : horizontal == 4 ? 1 : horizontal == 2 ? 2 : -1;
    int row = vertical == 3 ? 1 : vertical == 4 ? 2 : vertical == 1 ? 3 : -1;
    if (column < 0 || row < 0) return 5;
    return 3 * column + row;
}

// Angle of a text along the text angle in the plot file, in degrees. The text angle is held as on
// paper (the caller's model angle times the orientation sign); the file holds the model turned by
// the rotation and, in flip mode 2, mirrored in y. So the text gets the model angle turned like
// the file's points and mirrored with them: the same direction as record 14 gives in the list
// (equal to it wherever x runs rightwards), and a text lies along a line drawn at its angle.
static double plot_text_file_angle(void) {
    const Plot_State_Record &s = Plot_State;
    double turned = s.orientation * s.text_angle - s.rotation;
    return (s.flip_mode == 2 ? -turned : turned) * kDegPerRad + 0.0;  // never "-0.000000"
}

// Record 9 (or 10 with at_angle) at the point, already rotated where needed.
static void plot_anchored_record(int record, double x, double y, int code, const char *text) {
    const Plot_State_Record &s = Plot_State;
    if (!s.stream) return;
    double cx = x * s.x_scale, cy = y * s.y_scale;
    Io_Printf_If_Open(s.stream, " %d %lf %lf %lf %lf %d ", record, cx, cy, cx, cy, code);
    Plot_Write_Text_Field(s.stream, text);
    Io_Printf_If_Open(s.stream, "\n");
}

static void plot_fixed(double x, double y, int code, int anchor, int turned, const char *text) {
    plot_anchored_record(9, x, y, code, text);
    Plot_File_Text(x, y, anchor, text, 0, 0, turned);
}

void Plot_Text_Plain(double x, double y, const char *text) {
    const Plot_State_Record &s = Plot_State;
    if (s.stream) {
        Io_Printf_If_Open(s.stream, " 2 %lf %lf ", x * s.x_scale, y * s.y_scale);
        Plot_Write_Text_Field(s.stream, text);
        Io_Printf_If_Open(s.stream, "\n");
    }
    Plot_File_Text(x, y, 7, text, 0, 0, 0);
}

void Plot_Text_Names_Point(double x, double y, double radius) {
    const Plot_State_Record &s = Plot_State;
    if (!s.stream) return;
    Plane_Transform_Points(&x, &y, 1, 0, 0, s.rotation, 1);
    Io_Printf_If_Open(s.stream, " 80 %lf %lf %lf\n", x * s.x_scale, y * s.y_scale, radius * std::fabs(s.x_scale));
}

void Plot_Text_Centred(double x, double y, const char *text) { plot_fixed(x, y, 210, 5, 0, text); }
void Plot_Text_Centred_Edge(double x, double y, const char *text) { plot_fixed(x, y, 212, 6, 0, text); }
void Plot_Text_Centred_Rotated(double x, double y, const char *text) { plot_fixed(x, y, 466, 5, 1, text); }
void Plot_Text_Left_Middle(double x, double y, const char *text) { plot_fixed(x, y, 226, 8, 0, text); }
void Plot_Text_Right_Middle(double x, double y, const char *text) { plot_fixed(x, y, 202, 2, 0, text); }

void Plot_Text_Printf(double x, double y, int horizontal, int vertical, const char *fmt, ...) {
    char buf[256] = "";
    va_list ap;
    va_start(ap, fmt);
    if (fmt) std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    plot_anchored_record(9, x, y, Plot_Text_List_Code(horizontal, vertical), buf);
    Plot_File_Text(x, y, Plot_Text_File_Anchor(horizontal, vertical), buf, 1, plot_text_file_angle(), 0);
}

// The text angle is held as seen on paper (times the orientation sign); the block's rotation
// turns the drawing clockwise in model terms, which a mirrored block shows anticlockwise. So the
// rotation counts against the text angle with the orientation sign too; otherwise a turned text
// in a y-down block would lie off its own box by twice the rotation (and off the plot file).
static void plot_angle_record(void) {
    const Plot_State_Record &s = Plot_State;
    Io_Printf_If_Open(s.stream, " 14 %lf 0\n", (s.text_angle - s.orientation * s.rotation) * kDegPerRad);
}

static void plot_angle_text(double x, double y, int horizontal, int vertical, const char *text) {
    plot_angle_record();
    Plane_Transform_Points(&x, &y, 1, 0, 0, Plot_State.rotation, 1);
    plot_anchored_record(10, x, y, Plot_Text_List_Code(horizontal, vertical), text);
    Plot_File_Text(x, y, Plot_Text_File_Anchor(horizontal, vertical), text, 1, plot_text_file_angle(), 0);
}

void Plot_Text_Angle(double x, double y, const char *text) { plot_angle_text(x, y, 4, 4, text); }

void Plot_Text_Angle_Left(double x, double y, const char *text) {
    const Plot_State_Record &s = Plot_State;
    plot_angle_record();
    Plane_Transform_Points(&x, &y, 1, 0, 0, s.rotation, 1);
    if (s.stream) {
        Io_Printf_If_Open(s.stream, " 3 %lf %lf ", x * s.x_scale, y * s.y_scale);
        Plot_Write_Text_Field(s.stream, text);
        Io_Printf_If_Open(s.stream, "\n");
    }
    Plot_File_Text(x, y, 7, text, 1, plot_text_file_angle(), 0);
}

void Plot_Text_Angle_Printf(double x, double y, int horizontal, int vertical, const char *fmt, ...) {
    char buf[256] = "";
    va_list ap;
    va_start(ap, fmt);
    if (fmt) std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    plot_angle_text(x, y, horizontal, vertical, buf);
}

void Plot_Text_Box(const char *text, double x, double y, double height, double scale) {
    if (!text) text = "";
    Plot_Begin_Group();
    Plot_Set_Fill(0);
    double len = static_cast<double>(std::strlen(text));
    double hh = height / scale * 0.8;
    double hw = hh * len * (len >= 2 ? 0.8 : 1.0);
    Plot_Rectangle_Filled(x - hw, y - hh, x + hw, y + hh);
    Plot_Line(x - hw, y - hh, x - hw, y + hh);
    Plot_Line(x - hw, y + hh, x + hw, y + hh);
    Plot_Line(x + hw, y + hh, x + hw, y - hh);
    Plot_Line(x + hw, y - hh, x - hw, y - hh);
    Plot_Text_Angle(x, y, text);
    Plot_End_Group();
}

void Plot_Text_Box_Pen2(double x, double y, double height, double scale, const char *text) {
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
    Plot_Text_Box(text, x, y, height, scale);
}

void Plot_Text_Box_Printf(double x, double y, double height, double scale, const char *fmt, ...) {
    char buf[256] = "";
    va_list ap;
    va_start(ap, fmt);
    if (fmt) std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
    Plot_Text_Box(buf, x, y, height, scale);
}

void Plot_Text_Box_Height(double x, double y, double height, const char *text) {
    Io_Printf_If_Open(Plot_State.stream, " 13 %lf\n", height);
    Plot_Text_Box(text, x, y, height, Plot_State.y_scale);
}

void Plot_Number_Box(double x, double y, double height, int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", number);
    Io_Printf_If_Open(Plot_State.stream, " 13 %lf\n", height);
    Plot_Text_Box(buf, x, y, height, Plot_State.y_scale);
}

void Plot_Number_Circle(double x, double y, double height, double scale, const char *text) {
    if (!text) text = "";
    Plot_Begin_Group();
    Plot_Set_Dash_Style(0);
    Plot_Set_Fill(0);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 2);
    double len = static_cast<double>(std::strlen(text));
    double d = len * 1.52 * (height / scale) * (len <= 1 ? 1.5 : 1.0);
    Plot_Filled_Circle(x, y, d);
    Plot_Arc(x, y, d, 0, 360);
    Plot_Text_Angle(x, y, text);
    Plot_End_Group();
}

void Plot_Number_Circle_Printf(double x, double y, double height, double scale, const char *fmt, ...) {
    char buf[256] = "";
    va_list ap;
    va_start(ap, fmt);
    if (fmt) std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    Plot_Number_Circle(x, y, height, scale, buf);
}

void Plot_Number_Circle_Int(double x, double y, double height, double scale, int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", number);
    Plot_Number_Circle(x, y, height, scale, buf);
}
