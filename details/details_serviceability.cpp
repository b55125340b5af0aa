// The serviceability checks at a load introduction: the elastic behaviour of a crane runway's web
// at its upper edge under the wheel ("Elastisches Verhalten (GZG)"), or the bending of the upper
// flange of any other girder on a cantilever model ("Flanschbiegung (GZG)"), each with the
// serviceability load cases at their place of the section.
#include "details_web_bearing_check.h"

#include <cmath>

#include "details_crane_loads.h"
#include "details_webroot.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "qclass.h"
#include "rec_version.h"
#include "vexogrft_oli.h"

namespace {

const char *const P = Rec_Line_Prefix;

// Maximum in which a negative value wins and sticks: M(0.8, 0.9) is 0.9, M(0.8, -1) is -1 and
// M(-1, 0.9) stays -1. A later good utilisation therefore cannot cover an earlier negative result.
double M(double a, double b) {
    if (a <= -0.001) return a;
    return (b < -0.001 || b > a) ? b : a;
}

void space() { OList_Add_Space_Before(0.3); }

void heading(FILE *list, const char *text) {
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading(list, OList_Heading_Level, "%s", text);
}

void maximum_line(FILE *list, double U) {
    space();
    OList_Printf(list, "%sMaximale Ausnutzung: ", P);
    // Sign and verdict both compare in float, so they agree at the limit: 1.00000001 rounds to 1
    // and still passes.
    OList_Printf(list, "max U╬\\GZG╬r = %.3lf  %s  1  %s\n"_cp, U, OList_Compare_Sign(float(U), 1.0f),
                 float(U) <= 1.0f ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok_At(U));
}

// Fields not set here are zero; the callers add load_line or flange_variant for their own case.
Details_Case_Procedure sls_cases(Details_Record *d, const char *caption, int flags, double z_f, double t) {
    Details_Case_Procedure p{};
    p.items = d->list1;
    // The count is 0 unless both the load cases and their result rows exist, so no case is run
    // without a row to write to.
    p.count = d->list1 && d->results1 ? d->list1_count : 0;
    p.rows = d->results1;
    p.slot = DRR_SLS;
    p.caption = caption;
    p.flags = flags;
    p.z_f = z_f;
    p.t = t;
    p.F_limit_state = d->load_settings.F_z_sls;
    return p;
}

// The crane runway: the wheel at the upper edge of the web.
int elastic_behaviour(Details_Web_Context *c) {
    Details_Record *d = c->d;
    Details_Web_Bearing_Record &w = d->web_bearing;
    const Details_Load_Settings &s = d->load_settings;
    Details_Local_Stress_Record &r = *c->local;
    FILE *list = c->list;
    if (list) heading(list, "Elastisches Verhalten (GZG)");
    // The allowable stresses are set for the serviceability factor before any stress is checked. A
    // failure here ends the check with 1, whereas a failed local check only sets c->error and lets
    // the load cases run.
    if (Details_Allowable_Stresses(c, d->safety.gamma_M_ser, 1)) return 1;
    // A length of 0 stands for a web without transverse stiffeners.
    const double a = d->transverse_stiffeners ? d->panel_length : 0.0;
    // The web bending uses the full wheel load, before the ribs are considered.
    r.sigma_T_Ed = Details_Web_Bending_Stress(&d->girder, s.e_y, a, s.F_z_sls, &d->crane_runway, list, c->level);
    if (c->printing) space();
    double F = s.F_z_sls;
    r.local_kind = 1;
    double U_rib = 0.0;
    // The rib step yields the force used for the local check, and its own utilisation goes on to
    // the load cases and the printed maximum. If the force drops to 0.001 or less, the local check
    // is skipped but the cases still run.
    if (w.ribs_carry_load && d->transverse_stiffeners && F > 0.001) F = Details_Rib_Step(c, F, s.F_z_sls, 0, &U_rib);
    r.F_z_Ed = F;
    if (F > 0.001) {
        if (c->printing) {
            OList_Printf(list, "%s", P);
            if (c->level >= 2) OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "Rad");
            OList_Printf(list, "lastpressung an der Stegoberkante");
            OList_Printf(list, c->level == 1 ? ":\n" : "\n");
        }
        // The local record is shared through the context, so stresses left by another check are
        // cleared and only the wheel's pressure counts here.
        r.sigma_x_Ed = r.tau_xz_Ed = 0.0;
        if (Details_Local_Stresses(&r, c->level > 0 ? list : nullptr, c->level)) c->error = 1;
        w.u_max = M(w.u_max, r.U_max);
        if (c->printing) space();
    }
    // Without a loaded case the result rests on the wheel check alone.
    if (!Details_Has_Loaded_Case(d)) return 0;
    const Profile_Record &S = *c->S;
    // The stress point lies where the straight web begins: below the flange, and for a rolled
    // section also below the fillet. With t_o 19 and r_top 27 this is 46, for a welded section 19.
    Details_Case_Procedure p =
        sls_cases(d, "Spannungen an der Stegoberkante", QCLASS_PART_WEB, S.t_o + (S.rolled ? S.r_top : 0.0), S.t_w);
    p.load_line = 1;
    const double running = Details_Run_Case_Procedure(c, &p, U_rib);
    w.u_max = M(w.u_max, running);
    if (list && c->printing && (std::fabs(U_rib) > 0.001 || std::fabs(running) > 0.001))
        maximum_line(list, M(U_rib, running));
    return 0;
}

// Any other girder: the upper flange bent as a cantilever under the spread load.
int flange_bending(Details_Web_Context *c) {
    Details_Record *d = c->d;
    Details_Web_Bearing_Record &w = d->web_bearing;
    const Details_Load_Settings &s = d->load_settings;
    Details_Local_Stress_Record &r = *c->local;
    FILE *list = c->list;
    const Profile_Record &S = *c->S;
    if (list) {
        heading(list, "Flanschbiegung (GZG)");
        OList_Printf(list, "%sVereinfachter Nachweis am Modell eines Kragarms unter Vernachlässigung der Querspannungen\n"_cp, P);
    }
    if (Details_Allowable_Stresses(c, d->safety.gamma_M_ser, 1)) return 1;
    if (list) {
        if (c->printing) space();
        OList_Printf(list, "%s", P);
        if (c->level >= 2) {
            OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "Flanschbiegung am Anschnitt");
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "Flanschbiegung am Anschnitt");
            OList_Printf(list, ":\n");
        }
    }
    r.F_z_Ed = s.F_z_sls;
    r.local_kind = 1;
    // The flag is 1 when the load does not act on the lower flange.
    r.s = Details_Web_Root_Width(&S, s.lower_flange == 0 ? 1 : 0, nullptr, 0);
    r.load_kind = 1;
    r.sigma_x_Ed = r.tau_xz_Ed = 0.0;
    if (Details_Local_Stresses(&r, c->level > 0 ? list : nullptr, c->level)) c->error = 1;
    w.u_max = M(w.u_max, r.U_max);
    // Set back before the cases run, so that the case procedure finds kind 0 in the shared record.
    r.local_kind = 0;
    // Without noticeable bending from the load the cases are left out; the local utilisation is
    // already in u_max.
    if (r.U_oz < 0.001) return 0;
    if (!Details_Has_Loaded_Case(d)) return 0;
    // Depth 0 puts the stress point on the upper face of the flange, with the flange thickness in
    // place of the web's.
    Details_Case_Procedure p = sls_cases(d, "Spannungen am Flanschanschnitt", QCLASS_PART_TOP_FLANGE, 0.0, S.t_o);
    p.flange_variant = 1;
    // The rib utilisation is 0 because this path is not entered when ribs carry the load.
    const double running = Details_Run_Case_Procedure(c, &p, 0.0);
    w.u_max = M(w.u_max, running);
    if (list && c->printing && std::fabs(running) > 0.001) maximum_line(list, running);
    return 0;
}

} // namespace

// Returns 0 both for a completed check and for one that does not apply; the utilisation is found
// in the record's u_max.
int Details_Check_Serviceability(Details_Web_Context *c) {
    Details_Record *d = c->d;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    if (!w.sls_check) return 0;
    // The crane runway is tested first, so its load cases are run even when the wheel load itself
    // is zero.
    if (d->crane) return elastic_behaviour(c);
    // Ribs that carry the load relieve the flange of bending, and a zero or upward load does not
    // bend it down as a cantilever.
    if (w.ribs_carry_load || d->load_settings.F_z_sls <= 0.001) return 0;
    return flange_bending(c);
}
