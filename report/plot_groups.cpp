// Attribute records of the plot-record stream: groups with their one save slot, fills and the
// fill switch, dash patterns, line and fill colours brightened in the HSL model, attribute
// blocks and packed 0xBBGGRR colours.
#include "plot_groups.h"

#include "io_text.h"
#include "plot_stream.h"
#include "vexowin_draw.h"

#include <cmath>

// Writes attribute records into Plot_State.stream and keeps the matching values in Plot_State. The
// colour setters store the unadjusted components, run them through the HSL adjustment and hand
// back the packed result, so a later brightness change starts from the stored colour and does not
// build up on an earlier one. Begin and end of a group must come in pairs, since a second begin
// overwrites the saved values. Colours and brightness are not among those values and stay as set
// when a group ends.
void Plot_Begin_Group(void) {
    Plot_State_Record &s = Plot_State;
    Io_Printf_If_Open(s.stream, " 30\n");
    if (s.colour_mode) Io_Printf_If_Open(s.stream, " 52\n");
    if (s.plot_file) {
        s.saved_pen = s.pen;
        s.saved_filling = s.filling;
        s.saved_line_type = s.line_type;
        s.saved_font = s.font;
    }
    s.saved_text_angle = s.text_angle;
    s.saved_rotation = s.rotation;
}

// Pen, filling, line type and font are saved and restored under the same plot-file test, so
// plot_file must not change between begin and end.
void Plot_End_Group(void) {
    Plot_State_Record &s = Plot_State;
    Io_Printf_If_Open(s.stream, " 31\n");
    if (s.colour_mode) Io_Printf_If_Open(s.stream, " 53\n");
    if (s.plot_file) {
        s.pen = s.saved_pen;
        s.filling = s.saved_filling;
        s.line_type = s.saved_line_type;
        s.font = s.saved_font;
    }
    s.text_angle = s.saved_text_angle;
    s.rotation = s.saved_rotation;
}

void Plot_Set_Fill(int pattern) { Io_Printf_If_Open(Plot_State.stream, " 20  %d\n", Plot_State.fill_switch ? pattern : 0); }

void Plot_Set_Dash_Style(int kind) {
    static const struct {
        int n;
        const char *lengths;
    } styles[5] = {{0, " "}, {2, "0.1 0.1"}, {2, "0.03 0.05"}, {4, "0.28 0.05 0.04 0.05"}, {2, "0.01 0.28"}};
    // Kinds outside 1 to 4 fall back to entry 0. In the table, n must equal the count of lengths
    // in the string beside it, because both go into one record.
    int k = kind >= 1 && kind <= 4 ? kind : 0;
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", styles[k].n, styles[k].lengths, 0);
}

void Plot_Adjust_Lightness(int red, int green, int blue, double factor, int out[3]) {
    const double k = 0.00392156862745098;
    double r = red * k, g = green * k, b = blue * k;
    double mx = std::fmax(r, std::fmax(g, b)), mn = std::fmin(r, std::fmin(g, b));
    double l = (mx + mn) / 2, h = 0, sat = 0;
    if (l > 0) {
        double d = mx - mn;
        // Grey has d = 0 and keeps saturation 0, so it stays grey: 100, 100, 100 with factor 1.2
        // gives 120, 120, 120.
        if (d > 0) {
            sat = mx + mn <= 1 ? d / (mx + mn) : d / (2 - mx - mn);
            double rc = (mx - r) / d, gc = (mx - g) / d, bc = (mx - b) / d;
            if (r == mx)
                h = g == mn ? 5 + bc : 1 - gc;
            else if (g == mx)
                h = b == mn ? 1 + rc : 3 - bc;
            else
                h = r == mn ? 3 + gc : 5 - rc;
            h *= 0.16666666666666666;
        }
    }
    double lp = l * factor;
    double qm = lp <= 0.5 ? lp * (1 + sat) : lp + sat - lp * sat;
    double c[3] = {0, 0, 0};
    // A factor of 0 or less leaves qm at or below 0, and the result stays black.
    if (qm > 0) {
        double pm = 2 * lp - qm, h6 = 6 * h;
        int i = static_cast<int>(h6);
        // Pure red has g == mn and bc = 1, so h6 becomes 6, which is the start of the colour
        // circle again. With factor 0.5 it continues with qm = 0.5 and pm = 0 and ends as 128, 0,
        // 0.
        if (i >= 6) i = 0;
        double t = h6 - static_cast<int>(h6);
        double rising = pm + (qm - pm) * t, falling = qm - (qm - pm) * t;
        const double table[6][3] = {{qm, rising, pm}, {falling, qm, pm}, {pm, qm, rising},
                                    {pm, falling, qm}, {rising, pm, qm}, {qm, pm, falling}};
        for (int j = 0; j < 3; ++j) c[j] = table[i < 0 ? 0 : i][j];
    }
    for (int j = 0; j < 3; ++j) out[j] = static_cast<int>(std::round(c[j] * 255));
}

int Plot_Pack_Rgb(int red, int green, int blue) {
    // Clamping keeps a component out of its neighbour's byte: 306 in green would otherwise set a
    // bit of blue. 255, 128, 0 packs to 0x0080FF.
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    return clamp(red) | clamp(green) << 8 | clamp(blue) << 16;
}

void Plot_Unpack_Rgb(int bgr, int *red, int *green, int *blue) {
    if (red) *red = bgr & 0xFF;
    if (green) *green = (bgr >> 8) & 0xFF;
    if (blue) *blue = (bgr >> 16) & 0xFF;
}

static int plot_screen_colour(int bgr, double factor) {
    int r, g, b, c[3];
    Plot_Unpack_Rgb(bgr, &r, &g, &b);
    Plot_Adjust_Lightness(r, g, b, factor, c);
    for (int &v : c) v = v < 0 ? 0 : v > 255 ? 255 : v;
    return Nearest_RGB_Color(c[0], c[1], c[2]);
}

// 20 percent becomes the factor 1.2 here and 0.8 in the darker variant, where 100 percent or more
// ends in black.
int Plot_Lighter_Colour_Index(int bgr, double percent) { return plot_screen_colour(bgr, 1 + percent / 100); }
int Plot_Darker_Colour_Index(int bgr, double percent) { return plot_screen_colour(bgr, 1 - percent / 100); }

// Writes the adjusted colour as "50" or "51" in colour-group mode and returns it packed.
static int plot_write_colour(const char *code, const int rgb[3], double brightness) {
    int c[3];
    Plot_Adjust_Lightness(rgb[0], rgb[1], rgb[2], 1 + brightness / 100, c);
    if (Plot_State.colour_mode) Io_Printf_If_Open(Plot_State.stream, "%s %d %d %d\n", code, c[0], c[1], c[2]);
    return Plot_Pack_Rgb(c[0], c[1], c[2]);
}

int Plot_Set_Line_Colour(int red, int green, int blue) {
    Plot_State.line_rgb[0] = red;
    Plot_State.line_rgb[1] = green;
    Plot_State.line_rgb[2] = blue;
    return plot_write_colour("50", Plot_State.line_rgb, Plot_State.line_brightness);
}

int Plot_Set_Line_Colour_Packed(int bgr) {
    int r, g, b;
    Plot_Unpack_Rgb(bgr, &r, &g, &b);
    return Plot_Set_Line_Colour(r, g, b);
}

void Plot_Set_Line_Brightness(double percent) {
    Plot_State.line_brightness = percent;
    plot_write_colour("50", Plot_State.line_rgb, percent);
}

int Plot_Set_Fill_Colour(int red, int green, int blue) {
    Plot_State.fill_rgb[0] = red;
    Plot_State.fill_rgb[1] = green;
    Plot_State.fill_rgb[2] = blue;
    return plot_write_colour("51", Plot_State.fill_rgb, Plot_State.fill_brightness);
}

int Plot_Set_Fill_Colour_Packed(int bgr) {
    int r, g, b;
    Plot_Unpack_Rgb(bgr, &r, &g, &b);
    return Plot_Set_Fill_Colour(r, g, b);
}

void Plot_Set_Fill_Brightness(double percent) {
    Plot_State.fill_brightness = percent;
    plot_write_colour("51", Plot_State.fill_rgb, percent);
}

// Open, fill part and close test the colour mode separately, so the mode must not change between
// them or the block stays incomplete.
void Plot_Attr_Open(void) {
    if (Plot_State.colour_mode) Io_Printf_If_Open(Plot_State.stream, "61\n");
}
void Plot_Attr_Fill_Part(void) {
    if (Plot_State.colour_mode) Io_Printf_If_Open(Plot_State.stream, "59\n");
}
void Plot_Attr_Close(void) {
    if (Plot_State.colour_mode) Io_Printf_If_Open(Plot_State.stream, "60\n");
}

void Plot_Write_Attr_Block(int value, int pattern) {
    if (!Plot_State.colour_mode) return;
    // Stored before the fill switch is tested, so the value is kept even when just the \"20 0\"
    // record goes out.
    Plot_State.attr_block_value = value;
    if (!Plot_State.fill_switch) {
        Io_Printf_If_Open(Plot_State.stream, "20 0\n");
        return;
    }
    Io_Printf_If_Open(Plot_State.stream, "61\n62 %d\n59\n 20  %d\n60\n", value, pattern);
}
