// The buckling-panel sketch of the plate-buckling report: the web panel between the flanges over
// the panel length in elevation, its longitudinal web stiffeners as strips, the panel length and
// the clear web height.
#include <cmath>

#include "details_checks.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "num_round.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_dimension.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_plot.h"

void Details_Sketch_Buckling_Panel(Details_Record *d, FILE *list, double scale) {
    if (!d || !list || !(scale >= 0.001)) return;
    const Profile_Record &g = d->girder;
    if (g.type != PROFILE_FLAT && !Profile_Type_Matches(PROFILE_I, g.type)) return;
    const double a = d->plate_buckling || d->transverse_stiffeners ? d->panel_length : 0.0;
    // A crane wheel on the upper flange stands on the rail: the panel lies the rail's height lower.
    const double e = d->crane && !d->load_settings.lower_flange ? d->crane_runway.h_r : 0.0;
    const double h = g.h, H = e + h;
    double k, F;
    if (a < h + 0.001) {
        k = 0.1 / scale;
        F = 10.0 * scale;
    } else {
        k = Num_Drawing_Scale(a, H, 14.6, 6.6, 1);
        if (!(k > 0.0)) return;
        F = 1.0 / k;
    }
    OList_End_Paragraph(list);
    Gfx_Init_Screen_Colours();
    Plot_Begin_Graphic(list, -0.4 * F, H + F, a + F, -0.4 * F, k, k, 0.0, nullptr);
    Plot_Set_Colour_Mode(1);
    Io_Printf_If_Open(Plot_State.stream, " 8 %d\n", 6);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    Io_Printf_If_Open(Plot_State.stream, " 38 %d %s %d\n", 0, " ", 0);
    Plot_Set_Dimension_Style(8);
    Gfx_Select_Plot_Colour(0);
    Plot_Text_Printf(0.0, -0.4 * F, 0, 3, "%s", g.type == PROFILE_FLAT ? "Beulfeld" : "Beulfeld (Steg)");

    const double top = e + g.t_o, bottom = e + h - g.t_u;
    Sketch_Rectangle(0.0, top, a, bottom, 5, 34, 2, 0);
    Gfx_Select_Plot_Colour(0);
    Plot_Dimension(a, H + 0.6 * F, 0.0, H + 0.6 * F, 0.1, 0);
    Plot_Dimension(a + 0.6 * F, top, a + 0.6 * F, bottom, 0.1, 0);

    const Details_Stiffener_Group &s = d->stiffener_groups[0];
    if (d->long_stiffeners && s.count > 0) {
        const double t_s = s.profile.t_w;
        double y = e + s.first_distance;
        for (int i = 0; i < s.count && i < 1000; ++i, y += s.spacing)
            Sketch_Rectangle(0.0, y - t_s / 2, a, y + t_s / 2, 7, 43, 1, 0);
    }
    Io_Printf_If_Open(Plot_State.stream, " -1\n");
}
