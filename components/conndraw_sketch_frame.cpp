// The frame of the basic-component sketches: scale choice, graphic block, pen settings and scale
// label on opening; group and block end, and the note that only the essential dimensions are to
// scale, on closing.
#include "conndraw_sketch.h"

#include "io_text.h"
#include "num_round.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_groups.h"
#include "plot_sketch_pens.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "vexogrft_oli.h"

namespace {
constexpr double Box_Width = 16.0, Box_Height = 5.0;

struct Sketch_Frame_State {
    double block_width = 0.0;   // cm, margins included
    double block_height = 0.0;  // cm, margins included
    bool open = false;          // a block was opened and not yet closed
};
Sketch_Frame_State Frame;
} // namespace

double ConnDraw_Begin_Sketch(double a, double b, double H, double e, double f, double g, double h, double S,
                             FILE *list) {
    const double W = a + b;
    if (H < 0.001 || W < 0.001) return S;
    const double X0 = 2 * e + g + 0.4, Y0 = f + h + 0.4;
    double k = 0.0;
    bool label = false;
    if (S > 0.001) {
        const double tried = 0.1 / S;
        if (W * tried + X0 <= Box_Width && H * tried + Y0 <= Box_Height) k = tried, label = true;
    }
    if (!label) k = Num_Drawing_Scale(W, H, Box_Width - X0, Box_Height - Y0, 1);
    Frame.block_width = W * k + X0;
    Frame.block_height = H * k + Y0;
    Frame.open = true;
    const double F = 1.0 / k;

    const double x2 = W + (g + 0.2 + 2 * e) * F, y2 = -(h + 0.2) * F;
    Plot_Begin_Graphic(list, -0.2 * F, H + (f + 0.2) * F, x2, y2, k, k, 0.0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Begin_Group();
    Plot_Sketch_Pens();
    if (label) Plot_Text_Printf(x2, y2, 0, 1, "M 1:%.1lf", F * 0.1);
    return F;
}

int ConnDraw_Sketch_Is_Open(void) { return Frame.open ? 1 : 0; }

void ConnDraw_End_Sketch(FILE *list) {
    // After an early return of ConnDraw_Begin_Sketch there is no block: closing one would end
    // an enclosing graphic or write a stray note.
    if (!Frame.open) return;
    Frame.open = false;
    Plot_End_Group();
    Io_Printf_If_Open(Plot_State.stream, " -1\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    if (Frame.block_width > 0.1 && Frame.block_width < 10.0 && Frame.block_height > 0.1) {
        OLI_storeYPosition(list, 1);
        OLI_setYPositionCM(list, 1, static_cast<float>(-Frame.block_height));
        OLI_setMarginsCM(list, 1, static_cast<float>(Frame.block_width + 0.5), 0.0f);
        OList_Set_Paragraph_Style(3);
        // one line of the list, which the page wraps beside the sketch: no sentence cut by the writer
        OList_Printf(list, "%s",
                     "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich angegeben. Die Geometrie des "
                     "Anschlusses ist nur angedeutet.\n"_cp);
        OList_End_Paragraph(list);
        OList_Set_Paragraph_Style(4);
        OLI_restoreYPosition(list, 1);
        OLI_setMarginsCM(list, 1, -8.0f, 0.0f);
    }
}
