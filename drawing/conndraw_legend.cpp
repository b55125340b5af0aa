// The annotations of one side below and beside its elevation: the flange cleats drawn by the cleat
// detail with the angle's name and the captions of its legs, and the side legend naming the steel
// grade and the bolt of the side.
#include <string>

#include "anschluss_record.h"
#include "conndraw_cleat.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_side.h"
#include "fastener.h"
#include "gfx_colours.h"
#include "io_text.h"
#include "mat_record.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "profile_record.h"
#include "str_rec.h"

namespace {

// The two cleats of a cleat side, the angle's catalogue name above the upper one and, unless both
// sides are drawn, the leaders and captions of the upper cleat's legs.
void cleats(const ConnDraw_Frame &f, const ConnDraw_Side_Values &v) {
    const Anschluss_Geometry &g = f.record->geometry;
    const Anschluss_Side &sd = *v.side;
    int slot, fill;
    ConnDraw_Pair(4, &slot, &fill);
    const double x_f = v.e->x_f, h = f.h;
    const Profile_Record &a = sd.cleat_section;
    const double d1 = a.h, d2 = a.t_w, d3 = a.b_o, d4 = a.t_o, k = sd.bolts.t_k;
    ConnDraw_Cleat_Detail(slot, fill, &g, x_f, v.y_t, h, v.i, nullptr, CONNDRAW_CLEAT_VIEW_1);
    Gfx_Select_Plot_Colour(0);
    char name[PROFILE_NAME_LEN + 1];
    ConnDraw_Profile_Name(&a, name);
    if (*name) Plot_Text_Printf(x_f + v.s * (d4 + 2 * k), v.y_t - d3 - 2 * k, v.s > 0 ? 2 : 0, 3, "%s", name);
    ConnDraw_Cleat_Detail(slot, fill, &g, x_f, v.y_b, h, v.i, nullptr, CONNDRAW_CLEAT_VIEW_1 | CONNDRAW_CLEAT_MIRRORED);
    if (f.view == 2) return;
    Io_Printf_If_Open(Plot_State.stream, " 4 %d\n", 1);
    const double p2x = x_f + v.s * d4, p2y = v.y_t - d3;
    Gfx_Plot_Coloured_Line(p2x, p2y, p2x + 0.3 * v.s * h, p2y - 0.6 * h, 0, 1);
    if (v.s > 0) Plot_Text_Plain(p2x + 0.3 * h, p2y - 0.7 * h, "Schenkel 2");
    else Plot_Text_Plain(p2x - 1.7 * h, p2y - 0.5 * h, "Schenkel 2");
    const double p1x = x_f + v.s * d1, p1y = v.y_t - d2;
    Gfx_Plot_Coloured_Line(p1x, p1y, p1x + 0.3 * v.s * h, p1y - 0.6 * h, 0, 1);
    Plot_Text_Centred_Edge(p1x + 0.3 * v.s * h, p1y - 0.7 * h, "Schenkel 1");
}

// The grade of the connection's one material and the side's bolt: "<grade>,M20,10.9(HV)".
std::string legend_text(const Anschluss_Record &r, const Anschluss_Side &sd, bool bolt) {
    std::string t;
    if (r.common_material) {
        char grade[64];
        std::snprintf(grade, sizeof grade, "%s", Grade_Name(r.material.own_values, r.material.grade));
        Str_Trim(grade);
        t = grade;
    }
    if (!bolt) return t;
    const Fastener_Record &F = sd.bolts;
    if (!t.empty()) t += ",";
    t += Bolt_Size_Label(F.size);
    if (F.own_strengths) return t;
    if (!t.empty()) t += ",";
    t += Bolt_Class_Label(F.bolt_class);
    if (F.preloaded) t += "(HV)";
    return t;
}

} // namespace

void ConnDraw_Side_Legend(const ConnDraw_Frame *f, int i) {
    const Anschluss_Record &r = *f->record;
    const Anschluss_Geometry &g = r.geometry;
    const ConnDraw_Side_Values v = ConnDraw_Side(f, i);
    const Anschluss_Side &sd = *v.side;
    const int t = sd.connection_type;
    const bool splice = f->extent->splice_flag != 0;
    if (t == ANSCHLUSS_CLEATS && !splice) cleats(*f, v);
    if (f->view == 2) return;
    // a non-standard fastener has no label of its own: then only the one material names the side
    const bool standard = !sd.bolts.own_dimensions;
    bool bolt = false;
    if (t == ANSCHLUSS_WELDED) {
        if (!r.common_material) return;
    } else {
        bolt = splice ? r.common_fastener && standard : standard;
        if (!bolt && !r.common_material) return;
    }
    const std::string text = legend_text(r, sd, bolt);
    if (text.empty()) return;
    const double h = f->h;
    double x = v.e->x_f;
    if (t == ANSCHLUSS_END_PLATE) x += v.s * v.t_p;
    else if (t == ANSCHLUSS_CLEATS) x += v.s * sd.cleat_gap;
    if (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 1) x += 0.6 * v.s * h;
    const bool below = g.bracket_fill || sd.haunched || (sd.rib && sd.rib_position != 1);
    const double y = below ? f->extent->H : f->extent->H + 1.2 * h;
    Gfx_Select_Plot_Colour(0);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 7);
    if (splice) Plot_Text_Printf(x, y, 4, 1, "%s", text.c_str());
    else if (g.kind == ANSCHLUSS_KIND_SPLICE) Plot_Text_Printf(x, y, 4, 3, "%s", text.c_str());
    else if (f->view == 0) Plot_Text_Printf(x + 0.5 * h, y, 2, 3, "%s", text.c_str());
    else Plot_Text_Printf(x - 0.5 * h, y, 0, 3, "%s", text.c_str());
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 9);
}
