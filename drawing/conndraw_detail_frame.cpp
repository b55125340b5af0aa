// The shared frame of the connection's detail drawings: colour table, plate fill rule, default
// records, scale, heading or place beside the first block, graphic block and its end.
#include "conndraw_detail_frame.h"

#include "anschluss_record.h"
#include "conndraw_frame.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "num_round.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_stream.h"
#include "rec_version.h"
#include "vexogrft_oli.h"

namespace {

void box_of(int box, double *w, double *h) {
    switch (box) {
    case CONNDRAW_BOX_MEMBER: *w = 16.0 / 3 - 2.0, *h = 11.0 - 2.0; break;
    case CONNDRAW_BOX_CLEAT_VIEW_1: *w = 6.0, *h = 9.0; break;
    case CONNDRAW_BOX_CLEAT_VIEW_2: *w = 7.2, *h = 9.0; break;
    default: *w = 16.0 / 3 - 2.0, *h = 22 * 0.5 - 2.0; break;
    }
}

} // namespace

void ConnDraw_Default_Records(FILE *gs) {
    Io_Printf_If_Open(gs, " 8 %d\n", 6);
    Io_Printf_If_Open(gs, " 7 %d\n", 9);
    Io_Printf_If_Open(gs, " 4 %d\n", 1);
    Io_Printf_If_Open(gs, " 38 %d %s %d\n", 0, " ", 0);
}

// A scale below 0.001, zero included, asks for the automatic one. There m is paper cm per model
// mm, so m = 0.05 gives s = 20; without a positive m the result is 0, which ConnDraw_Detail_Begin
// refuses.
double ConnDraw_Detail_Scale(double scale, double W, double H, int box) {
    if (scale >= 0.001) return scale;
    double bw, bh;
    box_of(box, &bw, &bh);
    const double m = Num_Drawing_Scale(W, H, bw, bh, 1);
    return m > 0 ? 1.0 / m : 0.0;
}

// ConnDraw_Detail_End belongs only after a true result, since a refused drawing has opened neither
// group nor block.
bool ConnDraw_Detail_Begin(ConnDraw_Detail *d, FILE *list, double W, double H, double scale, int box, int fill_colour,
                           int fill_code, int grey_outline, const Anschluss_Geometry *g, int side, int place,
                           double x_beside, double right, const Graphic_Caption_Set *captions) {
    *d = ConnDraw_Detail{};
    if (W < 1.0 || H < 1.0) return false;
    ConnDraw_Refresh_Pairs();
    d->list = list;
    d->W = W, d->H = H;
    d->fill_colour = fill_colour;
    d->fill_code = fill_colour == 0 ? 0 : fill_code;
    d->outline_slot = fill_colour == 0 && grey_outline ? 2 : 0;
    d->place = place;
    // The default records are written inside the block only: outside a graphic block the list
    // would show them as a paragraph of numbers.
    d->s = ConnDraw_Detail_Scale(scale, W, H, box);
    if (d->s < 0.001) return false;
    // Multiplying by s turns paper cm into model mm, so the block's margins keep their size on
    // paper at any scale.
    const double s = d->s, m = 1.0 / s;
    if (place == CONNDRAW_DETAIL_HEADING) {
        // The block itself is H * m + 2.0 cm high with its margins of 0.4 and 1.6, which leaves
        // 1.0 cm for the heading. H = 200 at s = 20 reserves 13 cm.
        OLI_reserveSpaceCM(list, static_cast<float>(H * m + 3.0));
        OList_Printf(list, "%sDetails", Rec_Line_Prefix);
        const bool b = side == 1 && g && g->sides == ANSCHLUSS_SIDES_BOTH;
        OList_Printf(list, " ╬S(Schnitt %s)"_cp, b ? "B - B" : "A - A");
        OList_Printf(list, "\n");
        OList_End_Paragraph(list);
        // Stored after the heading's paragraph, so a block placed beside starts level with this
        // drawing; both places must use the same index 1.
        OLI_storeYPosition(list, 1);
    } else if (place == CONNDRAW_DETAIL_BESIDE) {
        OLI_restoreYPosition(list, 1);
        OLI_setMarginsCM(list, 1, static_cast<float>(x_beside), 0.0f);
    }
    Plot_Begin_Graphic(list, -0.4 * s, H + 1.6 * s, W + right * s, -0.4 * s, m, m, 0.0, captions);
    Plot_Set_Colour_Mode(1);
    Plot_Begin_Group();
    ConnDraw_Default_Records(Plot_State.stream);
    Plot_Set_Dimension_Style(8);
    Gfx_Select_Plot_Colour(0);
    return true;
}

double ConnDraw_Detail_End(ConnDraw_Detail *d) {
    Plot_End_Group();
    Io_Printf_If_Open(Plot_State.stream, " -1\n");
    if (d->place != CONNDRAW_DETAIL_PLAIN) OLI_setMarginsCM(d->list, 1, 0.0f, 0.0f);
    // The 2.0 is the left margin of 0.4 plus the default right margin of 1.6: W = 300 at s = 20
    // gives 17 cm.
    return d->s > 0 ? d->W / d->s + 2.0 : 0.0;
}
