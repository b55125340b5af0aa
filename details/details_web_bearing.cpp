// The web-bearing sub-record: its defaults, the reset of its result before a run, its lines in
// the detail record file (with the single check choice of old files), and the corrections the
// data check makes to it: no ribs under crane wheels, ribs reaching the root zone, support loads.
#include "details_web_bearing.h"

#include "details_record.h"

#include <algorithm>

void Details_Init_Web_Bearing(Details_Web_Bearing_Record *w) {
    if (!w) return;
    w->c = 0.0;
    w->point_load_check = 1;
    w->a_w = 0.0;
    w->sls_check = 1;
    w->t_p_or_b_eff = 0.0;
    w->uls_check = 1;
    w->ribs_carry_load = 0;
    w->introduction_kind = DETAILS_LOAD_FROM_CARRIER;
    w->position = 0;
    Profile_Preset_HE280A(&w->load_carrier);
    w->full_height_rib = 0;
    w->u_sls = w->u_uls = w->u_point_load = w->u_ribs = w->u_interaction = w->u_max = 0.0;
}

void Details_Clear_Web_Bearing_Result(Details_Record *d) {
    if (d) d->web_bearing.u_max = 0.0;
}

int Details_Write_Web_Bearing(FILE *f, Details_Web_Bearing_Record *w) {
    if (!f || !w) return 1;
    if (std::fprintf(f, " %d %d\n", w->uls_check, w->sls_check) < 0) return 1;
    if (std::fprintf(f, " %d %d %d %lf %lf %lf\n", w->point_load_check, w->introduction_kind, w->position,
                     w->t_p_or_b_eff, w->a_w, w->c) < 0)
        return 1;
    if (Profile_Write(f, &w->load_carrier)) return 1;
    return std::fprintf(f, " %d\n", w->ribs_carry_load) < 0 ? 1 : 0;
}

int Details_Read_Web_Bearing(FILE *f, Details_Web_Bearing_Record *w, int v) {
    if (!f || !w) return 1;
    Details_Init_Web_Bearing(w);
    if (std::fscanf(f, "%d%d", &w->uls_check, &w->sls_check) != 2) return 1;
    if (v <= 13) {
        // Files of that age held one choice between the two checks.
        w->sls_check = w->uls_check == 0 ? 1 : 0;
        return 0;
    }
    if (v <= 17) return 0;
    if (std::fscanf(f, "%d%d%d%lf%lf%lf", &w->point_load_check, &w->introduction_kind, &w->position, &w->t_p_or_b_eff,
                    &w->a_w, &w->c) != 6)
        return 1;
    if (Profile_Read(f, &w->load_carrier)) return 1;
    if (v == 18) return 0;
    return std::fscanf(f, "%d", &w->ribs_carry_load) == 1 ? 0 : 1;
}

int Details_Check_Web_Bearing_Data(Details_Record *d) {
    if (!d) return 0;
    Details_Web_Bearing_Record &w = d->web_bearing;
    if (d->crane) {
        // A crane wheel load is never passed on by ribs.
        w.ribs_carry_load = 0;
        w.full_height_rib = 0;
        return 0;
    }
    if (!d->transverse_stiffeners || !w.ribs_carry_load) {
        w.full_height_rib = 0;
    } else {
        double r1 = 0.0, r2 = 0.0;
        Profile_Root_Sizes(&d->girder, &r1, &r2, nullptr, nullptr);
        const Profile_Record &g = d->girder;
        const double h_w = g.h - g.t_o - g.t_u;
        double &l_R = d->transverse_profile.b_o;
        if (l_R > h_w - std::max(r1, r2)) l_R = h_w;
        w.full_height_rib = l_R < 0.01 || l_R > h_w - 0.01 ? 1 : 0;
    }
    const int kind = w.introduction_kind;
    if ((kind == DETAILS_LOAD_AT_SUPPORT || (kind == DETAILS_LOAD_OVER_LENGTH && d->load_settings.lower_flange == 1)) &&
        w.position == 0)
        w.position = 1;
    return 0;
}
