// The frame of the component sketches until the connection drawing brings its own: scale choice
// within 16 x 5 cm, the opening records of the block, and the closing note beside the drawing.
// The connection-drawing issue replaces this file without touching the sketches.
#include "conndraw_sketch.h"

#include <cmath>

#include "gfx_colours.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_groups.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "sketch_block.h"
#include "vexogrft_oli.h"

namespace {
// Size on paper (cm) of the block opened last, for the note beside it; 0 when none is open.
double g_width_cm = 0, g_height_cm = 0;
}  // namespace

double ConnDraw_Begin_Sketch(double w_a, double w_b, double height, double right_margin, double top_margin,
                             double extra_right_margin, double bottom_margin, double scale, FILE *list) {
    g_width_cm = g_height_cm = 0;
    const double W = w_a + w_b;
    if (height < 0.001 || W < 0.001) return scale;
    const double side = 2 * right_margin + extra_right_margin + 0.4;
    const double vertical = top_margin + bottom_margin + 0.4;
    double w = 0;  // paper cm per model mm
    bool labelled = false;
    if (scale > 0.001 && W * 0.1 / scale + side <= 16 && height * 0.1 / scale + vertical <= 5) {
        w = 0.1 / scale;
        labelled = true;
    } else {
        const double a_w = 16 - side, a_h = 5 - vertical;
        if (a_w <= 0 || a_h <= 0) return scale;  // margins leave no room for a drawing
        const double N = std::floor(100 * std::fmax(W / a_w, height / a_h) + 0.999);
        if (N < 1) return scale;
        w = 100 / N;
    }
    const double S = 1 / w;
    g_width_cm = W * w + side;
    g_height_cm = height * w + vertical;
    const double x1 = -0.2 * S, x2 = W + (2 * right_margin + extra_right_margin + 0.2) * S;
    const double y1 = height + (top_margin + 0.2) * S, y2 = -(bottom_margin + 0.2) * S;
    Sketch_Open_Frame(list, x1, y1, x2, y2, w);
    Gfx_Select_Plot_Colour(0);
    if (labelled) Plot_Text_Printf(x2, y2, 0, 3, "M 1:%.1lf", scale);
    return S;
}

void ConnDraw_End_Sketch(FILE *list) {
    Sketch_Close_Block(list);
    const double width = g_width_cm, height = g_height_cm;
    g_width_cm = g_height_cm = 0;
    if (!(width > 0.1 && width < 10 && height > 0.1)) return;
    OLI_storeYPosition(list, 4);
    OLI_setYPositionCM(list, 1, static_cast<float>(-height));
    OLI_setMarginsCM(list, 1, static_cast<float>(width + 0.5), 0);
    OList_Set_Paragraph_Style(3);
    OList_Printf(list, "%s", "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich\n"_cp);
    OList_Printf(list, "%s", "angegeben. Die Geometrie des Anschlusses ist nur angedeutet.\n"_cp);
    OList_End_Paragraph(list);
    OList_Set_Paragraph_Style(4);
    OLI_restoreYPosition(list, 4);
    OLI_setMarginsCM(list, 1, -8, 0);
}
