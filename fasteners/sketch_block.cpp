// Plot records shared by the fastener and weld sketches: pen, font and dash records, and the
// opening and closing of the standalone graphic block of a connection sketch.
#include "sketch_block.h"

#include "gfx_colours.h"
#include "io_text.h"
#include "num_round.h"
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "vexogrft_oli.h"

// Writes the numbered text records of a sketch to the shared plot stream and frames a standalone
// drawing. Opening a block settles the scale, starts the graphic and a group and sets the default
// pen and font; the caller then draws in model units and closes the block. Open and close must be
// paired, because the group begun by one is ended by the other.
void Sketch_Pen(int pen) { Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", pen); }
void Sketch_Font(int font) { Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", font); }
void Sketch_Dash(int kind, const char *pattern) { Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", kind, pattern, 0); }

// The fill goes first so that it does not cover the outline. Colour 0 is selected for the outline
// and stays selected afterwards.
void Sketch_Filled_Outlined(int n, const double *xs, const double *ys, int slot, int fill) {
    Plot_Set_Fill(fill);
    Gfx_Select_Plot_Colour(slot);
    Plot_Fill_Polygon(n, xs, ys);
    Gfx_Select_Plot_Colour(0);
    Plot_Polyline(n, xs, ys);
}

void Sketch_Filled_Rect(double x1, double y1, double x2, double y2, int slot, int fill) {
    const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    Sketch_Filled_Outlined(4, xs, ys, slot, fill);
}

void Sketch_Open_Frame(FILE *list, double x1, double y1, double x2, double y2, double f) {
    Plot_Begin_Graphic(list, x1, y1, x2, y2, f, f, 0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Begin_Group();
    Io_Printf_If_Open(Plot_State.stream, " 8 %d\n", 6);
    Sketch_Font(9);
    Sketch_Pen(1);
    Sketch_Solid();
    Plot_Set_Dimension_Style(8);
    Plot_Set_Colour_Mode(1);
}

void Sketch_Scale_Caption(double x, double y, double n) {
    Gfx_Select_Plot_Colour(10);
    Plot_Text_Printf(x, y, 0, 3, "Maßstab 1:%.1lf"_cp, n);
    Gfx_Select_Plot_Colour(0);
}

// Returns the model length of one centimetre on paper, which also serves as the margin. A given n
// = 10 makes f = 0.01 and m = 100. Without n the scale is fitted to the space and no caption is
// written.
double Sketch_Open_Block(FILE *list, double W, double H, double n, double space_y, double top_cm) {
    Gfx_Init_Plot_Palette();
    const bool given = n > 0.001;
    const double f = given ? 0.1 / n : Num_Drawing_Scale(W, H, 14.0, space_y, 1);
    const double m = 1.0 / f;
    Sketch_Open_Frame(list, -m, H + top_cm * m, W + m, -m, f);
    if (given) Sketch_Scale_Caption(-m, -m, n);
    return m;
}

void Sketch_Close_Block(FILE *list) {
    Plot_End_Group();
    Io_Printf_If_Open(Plot_State.stream, " -1\n");
    OLI_setYPositionCM(list, 1, -0.5f);
}
