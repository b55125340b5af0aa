// The plot-record stream: block head of "#SHOWGRAFIC", the program-wide plot state and the
// model-to-paper mapping (rotate by the block's angle, then scale x and y to cm).
#include "plot_stream.h"

#include "io_text.h"
#include "msg_sink.h"
#include "num_round.h"
#include "plane_transform.h"
#include "plat_cp850.h"
#include "num_constants.h"

#include <cmath>

// Holds the state shared by the drawing code and fills it for a new graphic. Plot_Begin_Graphic
// must come before drawing, since it sets the stream, the scales, the block's angle and the axis
// directions that text angles and rectangles rely on. It leaves the extent, colour mode and fill
// switch alone, so a caller who wants a fresh extent calls Plot_Reset_Extent. The initial extent
// is inverted, with minimum above maximum, and stands for no points yet.
Plot_State_Record Plot_State = {
    nullptr, nullptr,
    0, 0, 0, 0, 0,
    0, 0, 0, 0,
    1e100, 1e100, -1e100, -1e100,
    0, 0, 0, 0, 1.0,
    1, 1, 338, 0, 1, 0,
    nullptr, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
    {0, 0, 0}, 0, {0, 0, 0}, 0, 0,
};

void Plot_Begin_Graphic(FILE *list, double x1, double y1, double x2, double y2, double x_scale,
                        double y_scale, double angle, const Graphic_Caption_Set *captions) {
    Plot_State_Record &s = Plot_State;
    s.stagger_state = 0;
    s.stream = list;
    s.x_scale = x_scale;
    s.y_scale = y_scale;
    s.smaller_scale = x_scale < y_scale ? x_scale : y_scale;
    s.larger_scale = x_scale > y_scale ? x_scale : y_scale;
    s.label_unit = 0.3 / s.larger_scale;
    s.rotation = angle;
    s.text_angle = 0;
    // Angles that round to 0 at three decimals leave the window as it is, although s.rotation
    // keeps the exact value.
    if (Num_Round_Decimals(std::fabs(angle), 3) != 0.0) {
        double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
        Plane_Transform_Points(xs, ys, 4, 0, 0, angle, 1);
        double lx = xs[0], hx = xs[0], ly = ys[0], hy = ys[0];
        for (int i = 1; i < 4; ++i) {
            lx = std::fmin(lx, xs[i]);
            hx = std::fmax(hx, xs[i]);
            ly = std::fmin(ly, ys[i]);
            hy = std::fmax(hy, ys[i]);
        }
        // The axis directions are noted before the corners are overwritten, as the order of the
        // corners carries them. A 10 by 4 window turned by a quarter becomes 4 by 10 and still
        // runs the same way.
        bool xa = x2 > x1, ya = y2 > y1;
        x1 = xa ? lx : hx;
        x2 = xa ? hx : lx;
        y1 = ya ? ly : hy;
        y2 = ya ? hy : ly;
    }
    s.flip_sum = y1 + y2;
    // Taken from the turned window, so this has to follow the block above. Equal y values count as
    // descending.
    s.flip_mode = y1 >= y2 ? 2 : 0;
    s.y_descending = y2 <= y1 ? 1 : 0;
    s.x_sense = x2 > x1 ? 1 : 3;
    // Becomes -1 when just one axis is reversed, which mirrors the picture; Plot_Set_Text_Angle
    // multiplies by it so that text turns the right way.
    s.orientation = ((x2 > x1) == (y2 > y1)) ? 1.0 : -1.0;

    if (captions) {
        Io_Printf_If_Open(list, "#SHOWGRAFIC\n");
        for (int half = 0; half < 2; ++half) {
            const char(*c)[80] = captions->text + 3 * half;
            Io_Printf_If_Open(list, " %d %d %d\n", c[0][0] != 0, c[1][0] != 0, c[2][0] != 0);
            for (int i = 0; i < 3; ++i)
                if (c[i][0]) Io_Printf_If_Open(list, " %.79s\n", c[i]);
        }
    } else {
        Io_Printf_If_Open(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    }
    Io_Printf_If_Open(list, "%d\n", -1);
    Io_Printf_If_Open(list, "%lf %lf %lf %lf\n", x1 * x_scale, x2 * x_scale, y1 * y_scale, y2 * y_scale);
}

void Plot_Begin_Graphic_Uniform(FILE *list, double x1, double y1, double x2, double y2, double scale,
                                double angle, const Graphic_Caption_Set *captions) {
    Plot_Begin_Graphic(list, x1, y1, x2, y2, scale, scale, angle, captions);
}

double Plot_Get_Text_Angle(void) { return Plot_State.text_angle; }

void Plot_Set_Text_Angle(double angle) {
    const double turn = 2 * kPi;
    // negative values are kept
    if (angle > 0 || !std::isfinite(angle)) angle = Num_Angle_Within_Two_Turns(angle, turn);
    while (angle > turn) angle -= turn;
    // The getter returns this signed value, so passing it back to the setter in a mirrored block
    // would reverse it.
    Plot_State.text_angle = angle * Plot_State.orientation;
}

void Plot_Reset_Extent(void) {
    Plot_State.ext_x_min = Plot_State.ext_y_min = 1e100;
    Plot_State.ext_x_max = Plot_State.ext_y_max = -1e100;
}

// Null pointers are skipped. Before any point is drawn the result is 1e100 for the minima and
// -1e100 for the maxima.
void Plot_Get_Extent(double *x_min, double *y_min, double *x_max, double *y_max) {
    if (x_min) *x_min = Plot_State.ext_x_min;
    if (y_min) *y_min = Plot_State.ext_y_min;
    if (x_max) *x_max = Plot_State.ext_x_max;
    if (y_max) *y_max = Plot_State.ext_y_max;
}

// Converts lengths and ignores the block's angle, so it does not undo Plot_Model_To_Cm in a turned
// block.
void Plot_Cm_To_Model(double cm, double *x, double *y) {
    *x = cm / Plot_State.x_scale;
    *y = cm / Plot_State.y_scale;
}

void Plot_Model_To_Cm(double x, double y, double *out_x, double *out_y) {
    Plane_Transform_Points(&x, &y, 1, 0, 0, Plot_State.rotation, 1);
    if (out_x) *out_x = x * Plot_State.x_scale;
    if (out_y) *out_y = y * Plot_State.y_scale;
}

// There is one saved stream, so a push has to be popped before the next push.
void Plot_Push_Stream(FILE *stream) {
    Plot_State.saved_stream = Plot_State.stream;
    Plot_State.stream = stream;
}

void Plot_Pop_Stream(void) { Plot_State.stream = Plot_State.saved_stream; }

// Returns the first scale that fits strictly, so denominators should rise to give the largest
// picture. Paper 16 by 20 for a model of 1000 by 1500 gives the ratio 0.0133; 1/50 is too large
// and 1/100 fits. If none fits, it prints a message and returns -1.
int Plot_Choose_Scale_Index(double width, double height, double model_width, double model_height, int n,
                            const double *denominators) {
    double rw = width / model_width, rh = height / model_height;
    double ratio = rw < rh ? rw : rh;
    for (int i = 0; i < n; ++i)
        if (1.0 / denominators[i] < ratio) return i;
    Msg_Set_Sink_Mode(0);
    Msg_Print("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                    "  -> Geometriedaten überprüfen und korrigieren."_cp);
    return -1;
}

void Plot_Set_Layout_Number(int n) { Plot_State.layout_number = n; }
int Plot_Get_Layout_Number(void) { return Plot_State.layout_number; }
void Plot_Set_Colour_Mode(int mode) { Plot_State.colour_mode = mode; }
int Plot_Get_Colour_Mode(void) { return Plot_State.colour_mode; }
void Plot_Set_Fill_Switch(int on) { Plot_State.fill_switch = on; }

void Plot_Write_Text_Field(FILE *stream, const char *text) {
    if (!stream) return;
    std::fputc(0xAE, stream);
    for (const char *p = text ? text : ""; *p; ++p) {
        // Where plain char is signed, bytes above 127 would be negative and would not match the
        // delimiters.
        unsigned char c = static_cast<unsigned char>(*p);
        // The delimiters are dropped from the text because they would end the field early; line
        // breaks turn into blanks to keep it on one line.
        if (c == 0xAE || c == 0xAF) continue;
        std::fputc(c == '\n' || c == '\r' ? ' ' : c, stream);
    }
    std::fputc(0xAF, stream);
}
