// The pen set-up a sketch graphic of the output list starts with.
#include "plot_sketch_pens.h"

#include "gfx_colours.h"
#include "io_text.h"
#include "plot_dimension.h"
#include "plot_stream.h"

void Plot_Sketch_Pens(void) {
    FILE *plot = Plot_State.stream;
    Io_Printf_If_Open(plot, " 8 %d\n", 6);
    Io_Printf_If_Open(plot, " 7 %d\n", 9);
    Io_Printf_If_Open(plot, " 4 %d\n", 1);
    Io_Printf_If_Open(plot, " 38 %d %s %d\n", 0, " ", 0);
    Plot_Set_Dimension_Style(8);
    Gfx_Select_Plot_Colour(0);
}
