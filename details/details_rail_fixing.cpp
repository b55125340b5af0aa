// The fixing of a crane rail fixed in shear to the upper flange: the fillet welds between rail
// foot and flange (continuous, or intermittent opposite or staggered) under the vertical and the
// horizontal wheel load both ways, or the high-strength rail bolts in shear and bearing under the
// horizontal load of the limit state that decides.
#include "details_web_bearing_check.h"

#include <algorithm>
#include <cmath>

#include "bolt_connection.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "weldline.h"

namespace {

const char *const P = Rec_Line_Prefix;

void space() { OList_Add_Space_Before(0.3); }

void heading(FILE *list, const char *text) {
    // The open paragraph has to be closed and the space requested before the heading is written,
    // so that the request covers the heading and the lines after it. Both callers test the list
    // for null first.
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading(list, OList_Heading_Level, "%s", text);
}

// Fills one weld record and checks it twice, with the horizontal load in either direction. Results
// go into the shared context: the error flag and the largest utilisation u_max.
void rail_welds(Details_Web_Context *c) {
    Details_Record *d = c->d;
    const Details_Crane_Record &k_rail = d->crane_runway;
    const Details_Load_Settings &s = d->load_settings;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    const Profile_Record &S = *c->S;
    FILE *list = c->list;
    const int level = c->level;
    if (k_rail.a_w <= 0.1) return;
    double F = 0.0, H = 0.0;
    if (w.sls_check && s.F_z_sls > 0.1) {
        // When both limit states are checked, the ultimate loads are used, although it is the
        // serviceability force that opens this branch. Without a wheel load in a checked limit
        // state there is no weld check.
        F = w.uls_check ? s.F_z_uls : s.F_z_sls;
        H = w.uls_check ? s.H_uls : s.H_sls;
    } else if (w.uls_check && s.F_z_uls > 0.1) {
        F = s.F_z_uls;
        H = s.H_uls;
    } else {
        return;
    }
    const double s_s = s.s_s, l_w = k_rail.l_w;
    // Intermittent welds carry the load of the length s_s on l_w alone, so their force grows by
    // this factor: s_s = 200 and l_w = 50 give 4. A weld longer than s_s gives 1, never less.
    const double k = s_s > 0.001 && l_w > 0.001 ? s_s / std::min(l_w, s_s) : 0.0;
    // The weld check prints one level below the caller's; levels 0 and 1 both become 0.
    const int weld_level = std::max(level, 1) - 1;
    const int kind = k_rail.connection_kind;
    if (list) {
        std::string text = "Schienenschweißnähte an der Flanschaußenkante╬r"_cp;
        if (level >= 2) {
            if (kind == 1) text += " (durchlaufende Nähte)"_cp;
            else if (kind == 2) text += " (unterbrochene Nähte, gegenüberliegend)"_cp;
            else text += " (unterbrochene Nähte, versetzte Anordnung)"_cp;
        }
        heading(list, text.c_str());
        if (level >= 1) space();
    }
    WeldLine_Record r;
    WeldLine_Init(&r);
    r.gamma_M2 = d->safety.gamma[SAFETY_M2];
    r.check_switch = 1;
    r.directional = 1;
    Profile_Record &bar = r.section;
    Profile_Clear(&bar);
    bar.origin = PROFILE_ORIGIN_PARAMETRIC;
    bar.type = 1;
    // The rail foot is modelled as a bar as long as the stiff bearing length and as thick as the
    // rail foot is wide, so the welds are checked over s_s.
    bar.h = s_s;
    bar.t_w = k_rail.b_r;
    Mat_Copy(&k_rail.rail_material, &bar.mat);
    Profile_Build(&bar, nullptr, 0, "");
    Plate_Clear(&r.plate);
    r.plate.mat.grade = d->girder.mat.grade;
    r.plate.t = S.t_o;
    Plate_Check_Dimensions(&r.plate, nullptr, 0, 0x41, "");
    r.weld_no[1] = 1, r.weld_no[2] = 2;
    r.a_w[1] = r.a_w[2] = k_rail.a_w;
    r.theta = 90.0;
    r.weld_kind = 0;
    r.full_penetration = 0;
    r.N = -F / 2;
    // With H = 10 kN and k = 4 a continuous weld gets 5 kN, opposite welds 20 kN each and
    // staggered welds 40 kN, because with these only one side is welded at a given place.
    double V = kind == 1 ? -H / 2 : kind == 2 ? -k * H / 2 : -k * H;
    r.V_z = V;
    const bool printing = c->printing != 0;
    if (printing) {
        OList_Printf(list, "%sN╬\\Ed╬r = -F╬\\z,Ed╬r/2 = %.1lf kN"_cp, P, -F / 2 * 0.001);
        if (std::fabs(V) > 0.001) {
            if (kind == 1) OList_Printf(list, ",  V╬\\Ed╬r = -H╬\\Ed╬r/2 = %.1lf kN"_cp, V * 0.001);
            else if (kind == 2)
                OList_Printf(list, ",  V╬\\Ed╬r = -%.2lf%sH╬\\Ed╬r/2 = %.1lf kN"_cp, k, Rec_Times_Sign, V * 0.001);
            else
                OList_Printf(list, ",  V╬\\Ed╬r = -%.2lf%sH╬\\Ed╬r = %.1lf kN"_cp, k, Rec_Times_Sign, V * 0.001);
        }
        OList_Printf(list, "\n");
    }
    // Captures the record by reference, so the second call sees the V_z changed in between. u_max
    // is only ever raised, which keeps larger values from earlier checks.
    auto check = [&]() {
        if (WeldLine_Check_As_Weld(&r, k_rail.a_w, S.t_o, s_s, &d->girder.mat, list, weld_level)) c->error = 1;
        d->web_bearing.u_max = std::max(d->web_bearing.u_max, r.U_max);
    };
    check();
    // Without a horizontal load the second run would repeat the first.
    if (std::fabs(H) <= 0.001) return;
    // The horizontal load the other way.
    V = -V;
    r.V_z = V;
    if (printing && std::fabs(V) > 0.001) {
        if (kind == 1)
            OList_Printf(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = H╬\\Ed╬r/2 = %.1lf kN\n"_cp, P, r.N * 0.001, V * 0.001);
        else if (kind == 2)
            OList_Printf(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = %.2lf%sH╬\\Ed╬r/2 = %.1lf kN\n"_cp, P,
                         r.N * 0.001, k, Rec_Times_Sign, V * 0.001);
        else
            OList_Printf(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = %.2lf%sH╬\\Ed╬r = %.1lf kN\n"_cp, P,
                         r.N * 0.001, k, Rec_Times_Sign, V * 0.001);
    }
    check();
}

void rail_bolts(Details_Web_Context *c) {
    Details_Record *d = c->d;
    const Details_Crane_Record &rail = d->crane_runway;
    const Details_Load_Settings &s = d->load_settings;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    const Profile_Record &S = *c->S;
    FILE *list = c->list;
    if (s.lower_flange) return;
    // The horizontal load of the limit state that decides (the serviceability one when only it is
    // checked).
    double H = 0.0;
    // The ultimate value is preferred when both limit states are checked, but a zero H_uls falls
    // back on H_sls. Without a horizontal load the bolts have nothing to carry and no heading is
    // written.
    if (w.sls_check && s.F_z_sls > 0.1 && std::fabs(s.H_sls) > 0.001)
        H = w.uls_check && std::fabs(s.H_uls) > 0.001 ? s.H_uls : s.H_sls;
    else if (w.uls_check && s.F_z_uls > 0.1 && std::fabs(s.H_uls) > 0.001)
        H = s.H_uls;
    else
        return;
    if (list) {
        heading(list, "Nachweis gegen Abscheren und Lochleibung der HV-Schrauben");
        if (c->level >= 1) space();
    }
    Bolted_Connection_Record b;
    BoltChk_Init_Connection(&b);
    Bolt_Copy(&rail.fasteners, &b.fastener);
    // The record only points to the safety factors of d, whereas the bolt and the materials are
    // handed over through copy calls.
    b.safety = &d->safety;
    Mat_Copy(&S.mat, &b.plate1.mat);
    Mat_Copy(&S.mat, &b.plate2.mat);
    b.plate1.t = b.plate2.t = S.t_o;
    b.tension_category = 0;
    b.options = 0x800;
    b.e1 = rail.bolt_distance;
    // The flange edge lies further out than the rail edge by half the difference in width: a bolt
    // distance of 40 with b_o = 300 and b_r = 150 gives 115 mm.
    b.e1_2 = rail.bolt_distance + (S.b_o - rail.b_r) / 2;
    b.e2 = b.p1 = b.p2 = 0.0;
    // Set because e2, p1 and p2 are not known here and stay 0.
    b.spacing_unchecked = 1;
    b.shear_planes = 1;
    // Two bolts share the load. The sign does not matter for shear and bearing, so one run covers
    // both directions, unlike the welds.
    b.F_v_Ed = std::fabs(H) / 2;
    b.print_material = 1;
    b.loads_present = 1;
    b.summary = 0;
    if (BoltChk_Check_Connection(&b, list, c->level)) c->error = 1;
    d->web_bearing.u_max = std::max(d->web_bearing.u_max, b.U_max);
}

} // namespace

void Details_Check_Rail_Fixing(Details_Web_Context *c) {
    const Details_Record *d = c->d;
    if (!d->crane || d->crane_runway.fixing != DETAILS_FIXING_SHEAR_RESISTANT) return;
    // Kind 0 means bolts; in rail_welds 1 is continuous, 2 opposite, and other values are treated
    // as staggered. A rail that is not fixed in shear leaves the context unchanged.
    if (d->crane_runway.connection_kind == 0)
        rail_bolts(c);
    else
        rail_welds(c);
}
