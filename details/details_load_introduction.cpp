// The whole load-introduction check of a detail record: a single load on the lower flange turned
// onto the upper one, the web bearing or the crane runway's lower-flange cases, the largest values
// per limit state, the web under the point load and its interaction with the stresses. Every
// result of the web-bearing record is cleared on entry, so no call reports the previous one's.
#include "details_checks.h"

#include <cmath>

#include "details_point_load.h"
#include "details_web_bearing_check.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"

namespace {

const char *const P = Rec_Line_Prefix;

// Merges two utilisations so that a negative one wins and then stays: M(0.8, -1) gives -1, and
// M(-1, 0.9) still gives -1. Otherwise the larger value is returned. A plain maximum would let a
// later positive result hide a negative one.
double M(double a, double b) {
    if (a <= -0.001) return a;
    return (b < -0.001 || b > a) ? b : a;
}

void space() { OList_Add_Space_Before(0.3); }

// Slot `slot` of every row into its total and the largest of them.
double collect(Details_Result_Row *rows, int n, int slot) {
    // Starting from 0 makes missing rows, or a count of 0, yield 0, which leaves the caller's
    // totals unchanged. The loop also writes into each row, merging the slot into its DRR_U total.
    double largest = 0.0;
    for (int i = 0; rows && i < n; ++i) {
        rows[i].v[DRR_U] = M(rows[i].v[DRR_U], rows[i].v[slot]);
        largest = M(largest, rows[i].v[slot]);
    }
    return largest;
}

// EN 1993-1-5 section 6 under the load, and the interaction with the stress utilisation eta_1.
void point_load_step(Details_Record *d, FILE *list, int level) {
    Details_Web_Bearing_Record &w = d->web_bearing;
    const Details_Load_Settings &s = d->load_settings;
    const Profile_Record &g = d->girder;
    if (list) {
        if (!w.uls_check && !(d->crane && w.sls_check && s.F_z_sls > 0.001)) space();
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading(list, OList_Heading_Level, "%s", "Querlastbeulen (GZT)");
        if (level > 0) space();
        if (level > 1 && d->transverse_stiffeners && w.ribs_carry_load && !w.full_height_rib)
            OList_Printf(list, "%sQuersteifen zum Lastabtrag nicht wirksam (nicht zwischenliegend)\n", P);
    }
    // Clear web height between the flanges: the girder height less both flange thicknesses.
    const double h_w = g.h - (g.t_o + g.t_u);
    Plate_Record panel;
    Plate_Clear(&panel);
    panel.t = g.t_w;
    panel.b = h_w;
    // Without transverse stiffeners the length stays 0 on purpose, which triggers the substitute
    // length below.
    panel.l = d->transverse_stiffeners ? d->panel_length : 0.0;
    Mat_Copy(&g.mat, &panel.mat);
    Mat_Check_Plausibility(&panel.mat, 0, nullptr, 0, "");
    // An undefined panel length becomes 100 web heights, so h_w = 280 gives 28000. This also
    // covers stiffened girders whose panel_length is still 0.
    if (panel.l < 0.001) {
        panel.l = 100 * h_w;
        if (list && level > 1 && w.position != 2)
            OList_Printf(list, "%sBeulfeldlänge nicht definiert, wird gesetzt zu a = 100%sh╬\\w╬r\n"_cp, P,
                         Rec_Times_Sign);
    }
    Details_Point_Load_Record in;
    Details_Clear_Point_Load_Record(&in);
    in.load_type = w.position;
    in.panel = &panel;
    // The upper flange is used because the caller enters this step only with lower_flange equal to
    // 0.
    in.b_f = g.b_o;
    in.t_f = g.t_o;
    in.s_s = s.s_s;
    in.c = w.c;
    // The spacing of a second load is passed for crane runways only; elsewhere 0 stands for a
    // single load.
    in.s_s_double = d->crane ? s.a_R : 0.0;
    in.f_z_ed = s.F_z_uls;
    in.gamma_m1 = d->safety.gamma[SAFETY_M1];
    const double eta2 = Details_Check_Point_Load_Buckling(&in, list, level);
    w.u_point_load = eta2;
    w.u_max = M(w.u_max, eta2);
    // eta1 is the ULS maximum the caller has already collected from the result rows, so this step
    // must run after that collection.
    const double eta1 = w.u_uls;
    // Both parts must be positive. Otherwise u_interaction keeps the 0 set on entry to the check.
    if (eta2 > 0.001 && eta1 > 0.001) {
        const double sum = eta2 + 0.8 * eta1;
        // The factor is 1 / 1.4. With eta2 = 0.6 and eta1 = 0.75 the sum is 1.2 and the
        // utilisation 0.857.
        w.u_interaction = sum * 0.7142857142857143;
        w.u_max = M(w.u_max, w.u_interaction);
        if (list) {
            if (level > 0) space();
            OList_Printf(list, "%s", P);
            if (level > 1) OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "Interaktion╬r (ohne Platten-/Schubbeulen)"_cp);
            if (level <= 1) OList_Printf(list, ":");
            OList_Printf(list, "\n");
            OList_Printf(list, "%s", P);
            if (level > 0) OList_Printf(list, "Querbelastung und Vergleichsspannung  ");
            const double u = w.u_interaction;
            OList_Printf(list, "(┴╬\\2╬r + 0.8%s┴╬\\1╬r) / 1.4 = %.3lf  %s  1  %s\n"_cp, Rec_Times_Sign, u,
                         OList_Compare_Sign(float(u), 1.0f), sum <= 1.4 ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok_At(u));
            if (level > 0)
                OList_Printf(list, "%s  mit  ┴╬\\2╬r = F╬\\z,Ed╬r/F╬\\z,Rd╬r = %.3lf,  ┴╬\\1╬r = max U╬\\╠╬r = %.3lf\n"_cp, P, eta2,
                             eta1);
        }
    }
    if (list) space();
}

} // namespace

int Details_Load_Introduction_Check(Details_Record *d, FILE *list, int level) {
    if (!d) return 1;
    Details_Web_Bearing_Record &w = d->web_bearing;
    Details_Load_Settings &s = d->load_settings;
    w.u_sls = w.u_uls = w.u_max = 0.0;
    w.u_point_load = w.u_interaction = w.u_ribs = 0.0;
    int result = 0;
    // Remembered before turning, so that the turn at the end depends on the same decision whatever
    // happens to the settings in between.
    const bool turned = s.lower_flange == 1 && !d->crane;
    if (turned) Details_Turn_Girder(d);
    const bool loaded = (w.sls_check && s.F_z_sls > 0.001) || (w.uls_check && s.F_z_uls > 0.001);
    if (!loaded) {
        if (list && level > 0) Rec_Line_Not_Computed(list, "keine Belastung");
    } else {
        // lower_flange is read again after the turn. The crane runway is not turned, so its
        // lower-flange loads take the second branch.
        if (s.lower_flange == 0)
            result = Details_Check_Web_Bearing(d, list, level);
        else
            result = Details_Lower_Flange_Cases(d, list, level);
        // The result arrays hold one row per load case, so their lengths come from the load lists;
        // a missing list means no rows.
        const int n1 = d->list1 ? d->list1_count : 0, n2 = d->list2 ? d->list2_count : 0;
        w.u_sls = M(w.u_sls, collect(d->results1, n1, DRR_SLS));
        w.u_max = M(w.u_max, w.u_sls);
        w.u_uls = M(w.u_uls, collect(d->results2, n2, DRR_ULS));
        w.u_max = M(w.u_max, w.u_uls);
    }
    const bool carried_by_stiffeners = d->transverse_stiffeners && w.ribs_carry_load && w.full_height_rib;
    // This does not depend on `loaded`: with only the point load check selected it still runs, and
    // eta1 is then 0, so no interaction is formed.
    if (w.point_load_check && s.lower_flange == 0 && s.F_z_uls > 0.001 && !carried_by_stiffeners)
        point_load_step(d, list, level);
    d->max_utilisation = M(d->max_utilisation, w.u_max);
    // Every path after the first turn must reach this line. A return added in between would leave
    // the girder turned in the caller's record.
    if (turned) Details_Turn_Girder(d);
    return result;
}
