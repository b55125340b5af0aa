// The load carrier standing on the bracket: the section of the member the bracket program stored
// for the side, at the load position on the bracket's upper edge, turned with the bracket, and its
// catalogue name above it.
#include <cmath>
#include <cstring>

#include "anschluss_record.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_side.h"
#include "gfx_colours.h"
#include "plot_file.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "sketch_section.h"
#include "str_rec.h"
#include "num_constants.h"

void ConnDraw_Load_Carrier(const ConnDraw_Frame *f, int i) {
    const Anschluss_Geometry &g = f->record->geometry;
    const ConnDraw_View *v = ConnDraw_Get_View(i);
    if (g.bracket_fill && v && v->member) {
        const Anschluss_Side &sd = *Anschluss_Geometry_Side(&g, i);
        const ConnDraw_Side_Extent &e = f->extent->side[i];
        const double s = i == 0 ? 1.0 : -1.0;
        const double ab_deg = sd.inclined ? sd.beam_angle : 0.0, ab = ab_deg * kPi / 180;
        const double dist = v->x + (sd.connection_type == ANSCHLUSS_END_PLATE ? sd.end_plate.t : 0.0);
        const double h_m = v->member->h;
        // the carrier's top, standing on the inclined upper edge 0.01 cm above it
        const double x_m = e.x_f + s * dist - s * h_m * std::sin(ab);
        const double y_m = e.y_t - 0.01 * f->h - (v->x * std::tan(ab) + h_m * std::cos(ab));
        int slot, fill;
        ConnDraw_Pair(1, &slot, &fill);
        Sketch_Section_Request rq;
        Sketch_Clear_Section_Request(&rq);
        rq.x = x_m, rq.y = y_m;
        rq.fill_colour = slot;
        rq.line_record = 1;
        rq.edge_colour = 0;
        rq.section = v->member;
        rq.scale = f->h;
        rq.angle = s * ab_deg;
        if (v->plate) rq.stiffener_count = 1, rq.stiffener = v->plate;
        Sketch_Section(&rq, Plot_State.stream, 1, 0, 0);
        char name[PROFILE_NAME_LEN + 1];
        ConnDraw_Profile_Name(v->member, name);
        if (*name) Gfx_Select_Plot_Colour(0), Plot_Text_Printf(x_m, y_m, 4, 3, "%s", name);
    }
    if (f->plot_file) Plot_Set_Layer(2), Plot_Set_Pen(0);
    Gfx_Select_Plot_Colour(0);
}
