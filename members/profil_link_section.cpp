// Taking a linked catalogue profile into a member section record: dimensions, radii and section
// values converted from the catalogue's cm units to the record's mm units.
#include "profil_link_section.h"

#include "str_rec.h"
#include "num_constants.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// A catalogue dimension (cm, single precision) in mm as the record file keeps it (six decimals): a
// profile taken from the catalogue and the same profile read back from its input file then compute
// with the same numbers, so that one input gives one list however the record was filled.
double mm(float cm) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", cm * 10.0);
    return std::strtod(text, nullptr);
}

void set_name(Profile_Record *s, const char *name) {
    Str_Copy_Bounded(s->name, name, sizeof s->name);
    Str_Pad_Blanks(s->name, PROFILE_NAME_LEN + 1);
}
} // namespace

void Profil_Link_Copy_To_Section(Profil_Link *link, Profile_Record *s) {
    if (!link || !s) return;
    if (!link->found) {
        char name[sizeof link->name];
        Str_Copy_Bounded(name, link->name, sizeof name);
        Profil_Link_Find(link, name);
    }
    if (!link->found) {
        s->h = s->b_o = s->b_u = s->t_w = s->t_o = s->t_u = 0;
        s->r_top = s->r_bottom = s->r2_top = s->r2_bottom = 0;
        s->A = s->y_s = s->z_s = s->I_y = s->I_z = s->I_yz = s->I_T = s->I_w = s->alpha = 0;
        s->W_pl_y = s->W_pl_z = 0;
        s->rolled = 0;
        set_name(s, "???");
        return;
    }
    const float *p = link->record.p;
    s->h = mm(p[0]);
    s->b_o = s->b_u = mm(p[1]);
    s->t_w = mm(p[2]);
    s->t_o = s->t_u = mm(p[3]);
    s->rolled = 1;
    // a catalogue without root radius: the flange thickness stands in for it
    s->r_top = s->r_bottom = p[25] < 0.001 ? mm(p[3]) : mm(p[25]);
    s->r2_top = s->r2_bottom = p[26] < 0 ? 0.0 : mm(p[26]);
    set_name(s, link->name);
    s->A = p[4] * 100.0;
    s->y_s = -p[7] * 10.0;
    s->z_s = (p[0] - p[6]) * 10.0;
    s->I_y = p[9] * 1e4;
    s->I_z = p[10] * 1e4;
    s->alpha = std::atan(p[8]) * kDegPerRad;
    s->I_yz = std::fabs(s->alpha) > 0.01 ? std::sin(-2.0 * s->alpha * kPi / 180.0) * (p[13] - p[18]) * 5000.0 : 0.0;
    s->I_T = p[23] * 1e4;
    s->I_w = p[24] * 1e6;
    s->W_pl_y = p[16] * 1000.0;
    s->W_pl_z = p[21] * 1000.0;
}
