// The web bearing "Stegpressung (GZT)": allowable stresses, web bending of an eccentric wheel, the
// load transfer by ribs, the local check at the web root and the per-load-case procedure with the
// global stresses of each case (a failed stress computation marks its row -1 rather than reusing
// the previous case, a case with torsion alone is checked with its torsion stress); the point
// stresses, the forces line of a case and the turning of the girder.
#include "details_web_bearing_check.h"
#include "app_numbers.h"
#include "details_fatigue_record.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "details_checks.h"
#include "details_crane_loads.h"
#include "num_round.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "qclass.h"
#include "rec_version.h"
#include "rib_check.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"
#include "vexowin_curob.h"

namespace {

// Checks the web root under a concentrated load on the upper flange. Details_Check_Web_Bearing
// sets up the section, one local stress record and a context that the helpers share, then goes
// from allowable stresses through wheel bending and rib transfer to the check of the load alone,
// and last to the load cases with their global stresses. The steps overwrite the same stress
// record, so their order matters: the allowable stresses and the force left for the web must be in
// it before any case runs. Utilisations gather in web_bearing.u_max, where a negative value means
// failure.
const char *const P = Rec_Line_Prefix;

const char *sign(double a, double b) { return OList_Compare_Sign(float(a), float(b)); }

// The error-dominant maximum of the load-introduction results.
double M(double a, double b) {
    // An error in either argument wins and the earlier one stays: M(0.8, -1) and M(-1, 0.9) both
    // give -1, M(0.8, 0.9) gives 0.9.
    if (a <= -0.001) return a;
    return (b < -0.001 || b > a) ? b : a;
}

void heading(FILE *list, const char *text) {
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading(list, OList_Heading_Level, "%s", text);
}

void space() { OList_Add_Space_Before(0.3); }

enum Case_Outcome { CASE_SKIPPED, CASE_EVALUATED, CASE_FAILED };

// One load case at the stress point: its forces line (when printing), the moments about the
// stiffened centroid, the torsion stress, the section class, the point stresses and the local
// check. A case whose point stresses cannot be computed gets no verdict lines.
Case_Outcome check_case(Details_Web_Context *c, const Details_Case_Procedure *p, const Details_Notch_Row *point, int i,
                        FILE *list, int level, int detail_case) {
    Details_Record *d = c->d;
    Details_Local_Stress_Record &r = *c->local;
    const Profile_Record &S = *c->S;
    const Oliprops_Record &pc = d->print_control;
    const bool prints = list && level > 0;
    // At level 0 the checks called below get no list and stay silent, so a case can be evaluated
    // again just for its numbers.
    FILE *check_list = level > 0 ? list : nullptr;
    const Details_Load_Item &item = p->items[i];
    if (prints) {
        Details_Print_Case_Line(list, i, &item, i == detail_case, &pc);
    }
    const double N = item.f[DLI_N];
    double M_y = item.f[DLI_M_Y], M_z = item.f[DLI_M_Z];
    // The forces were given about the centroid of the girder without stiffeners, the stresses are
    // computed about the stiffened one. With N = -100000 N, z_s0 = 200 and S.z_s = 210 the moment
    // grows by 1000000 Nmm, or 1 kNm.
    if (d->unstiffened_forces == 1 && c->moved && std::fabs(N) > 0.001) {
        M_y += N * (c->z_s0 - S.z_s);
        M_z += N * (c->y_s0 - S.y_s);
        if (prints && level >= 2 && pc.intermediate_results)
            OList_Printf(list, "%s ê M╬\\y,Ed╬r' = %.2lf kNm,  M╬\\z,Ed╬r' = %.2lf kNm\n"_cp, P, M_y * 1e-6, M_z * 1e-6);
    }
    const double M_x = item.f[DLI_M_X];
    // Torsion stress of an open section, |M_x| t / I_T: 1000000 Nmm with t = 10 mm and I_T =
    // 500000 mm^4 gives 20 N/mm². A section without a torsion constant gets 0 instead of a
    // division by zero.
    const double tau_t = S.I_T > 0.001 ? std::fabs(M_x) * p->t / S.I_T : 0.0;
    if (prints && level >= 2 && tau_t > 0.001)
        OList_Printf(list, "%sSchubspannung aus Torsion Í╬\\t╬r = %.1lf N/mm²\n"_cp, P, tau_t);
    // A case without forces is skipped; torsion alone still gives a shear stress.
    if (std::fabs(N) <= 0.001 && std::fabs(M_y) <= 0.001 && std::fabs(M_z) <= 0.001 &&
        std::fabs(item.f[DLI_V_Y]) <= 0.001 && std::fabs(item.f[DLI_V_Z]) <= 0.001 && std::fabs(M_x) <= 0.001)
        return CASE_SKIPPED;
    if (p->class_check) {
        // The classification works on a copy, as S is read-only here. A finding sets the error
        // flag, but the stresses of the case are still computed.
        Profile_Record copy = S;
        if (QClass_Check_Method_Profile(&copy, 0, N, M_y, M_z, d->safety.gamma[SAFETY_M0], check_list, 1)) {
            c->error = 1;
            if (prints) OList_Printf(list, "Querschnitt beulgefährdet %s\n"_cp, Rec_Verdict_Red_Marks());
        }
    }
    Details_Load_Item copy;
    Details_Copy_Load_Item(&item, &copy);
    copy.f[DLI_M_Y] = M_y;
    copy.f[DLI_M_Z] = M_z;
    // Torsion is left out of the point stresses because tau_t is added below; left in, it would
    // count twice, and it would also turn Details_Point_Stresses away from its simple shear rule.
    copy.f[DLI_M_X] = 0.0;
    Details_Point_Result pr{};
    if (Details_Point_Stresses(d, &S, &copy, point, &pr)) {
        c->error = 1;
        Rec_Line_Red_Message(check_list, "Spannungen nicht ermittelbar");
        // Replaces the utilisation of the case before, which the shared record still holds and
        // which full_pass would otherwise store for this case.
        r.U_max = -1.0;
        return CASE_FAILED;
    }
    r.sigma_x_Ed = pr.sigma_x;
    // The torsion stress takes the sign of the shear stress so that the two add up in size: -30
    // and 5 give -35. Without shear it counts as positive.
    r.tau_xz_Ed = pr.tau + (std::fabs(pr.tau) > 0.001 ? Num_Sign(pr.tau) : 1.0) * tau_t;
    if (Details_Local_Stresses(&r, check_list, level)) c->error = 1;
    return CASE_EVALUATED;
}

// The area that carries V_z in the elastic check at the web root: the web alone, h_w t_w for each
// web (EN 1993-1-1 6.2.6(5)), as the web root lies in the web. The plastic shear area of a rolled
// section adds parts of its flanges and its fillets and understates the stress there by a third and
// more. Never more than the section's shear area; a section without a web between flanges keeps
// that area. `webs` gets the number of webs counted, 0 where the shear area stands.
double web_root_shear_area(const Profile_Record &S, int *webs) {
    int n = 0;
    if (Profile_Type_Matches(PROFILE_I, S.type) || S.type == PROFILE_C || S.type == PROFILE_U || S.type == PROFILE_Z ||
        S.type == PROFILE_T || S.type == PROFILE_HALF_I)
        n = 1;
    else if (S.type == PROFILE_BOX || S.type == PROFILE_RECTANGLE)
        n = 2;
    const double h_w = S.h - S.t_o - S.t_u;
    const double A_w = n * h_w * S.t_w;
    // With h = 300, both flanges 15 and t_w = 10 the web area is 270 x 10 = 2700 mm². It is
    // returned with one web if A_vz is 3500; if A_vz is 2600, that smaller area is returned with
    // webs = 0.
    if (n == 0 || A_w <= 0.001 || (S.A_vz > 0.001 && A_w >= S.A_vz)) {
        *webs = 0;
        return S.A_vz;
    }
    *webs = n;
    return A_w;
}

bool skipped_quietly(const Details_Case_Procedure *p, int i, int start) {
    // Later cases without load are passed over before a line is printed for them. The starting
    // case and a single case still go to check_case, which prints the forces line before it
    // decides to skip.
    return i > start && p->count > 1 && !Details_Load_Item_Is_Loaded(&p->items[i], 0);
}

// A full pass over the cases: each row's slot gets the case's utilisation (-1 when its stresses
// failed); the running largest utilisation and its case (from 1).
double full_pass(Details_Web_Context *c, const Details_Case_Procedure *p, const Details_Notch_Row *point, FILE *list,
                 int level, int *governing) {
    // Starts at 0, so governing keeps the caller's value if no case gives a utilisation above 0.
    // After a failed case the maximum stays negative and governing names that case.
    double running = 0.0;
    for (int i = 0; i < p->count; ++i) {
        if (skipped_quietly(p, i, 0)) continue;
        if (check_case(c, p, point, i, list, level, -1) == CASE_SKIPPED) continue;
        const double u = c->local->U_max;
        // Only evaluated and failed cases write to their row; a skipped one leaves the slot as it
        // was.
        p->rows[i].v[p->slot] = u;
        const double next = M(running, u);
        if (next != running) {
            running = next;
            *governing = i + 1;
        }
    }
    return running;
}

// A single-case pass from the detail case: stops after the first case it evaluates.
void single_pass(Details_Web_Context *c, const Details_Case_Procedure *p, const Details_Notch_Row *point, int start,
                 FILE *list, int level) {
    for (int i = start; i < p->count; ++i) {
        if (skipped_quietly(p, i, start)) continue;
        // A failed case ends the pass too. The start index is passed as the detail case, so if the
        // start is skipped, the case printed in its place does not carry the governing note.
        if (check_case(c, p, point, i, list, level, start) != CASE_SKIPPED) return;
    }
}

} // namespace

void Details_Print_Load_Case_Forces(FILE *list, int i, const Details_Load_Item *item) {
    if (!list || !item) return;
    OList_Printf(list, "╬uLk %d╬r: "_cp, i + 1);
    struct Force {
        int index;
        const char *format;
        double factor;
    };
    // The order is the order of importance in print, since no more than four forces are written:
    // with five non-zero ones the last is replaced by dots. The factors turn N into kN and Nmm
    // into kNm.
    static const Force kForces[6] = {
        {DLI_N, "%sN\xCE\\Ed\xCEr = %.1lf kN", 0.001},        {DLI_M_Y, "%sM\xCE\\y,Ed\xCEr = %.1lf kNm", 1e-6},
        {DLI_V_Z, "%sV\xCE\\z,Ed\xCEr = %.1lf kN", 0.001},    {DLI_M_Z, "%sM\xCE\\z,Ed\xCEr = %.1lf kNm", 1e-6},
        {DLI_V_Y, "%sV\xCE\\y,Ed\xCEr = %.1lf kN", 0.001},    {DLI_M_X, "%sM\xCE\\x,Ed\xCEr = %.1lf kNm", 1e-6},
    };
    int written = 0;
    for (const Force &f : kForces) {
        const double v = item->f[f.index];
        if (std::fabs(v) <= 0.001) continue;
        if (written == 4) {
            OList_Printf(list, " ...");
            return;
        }
        OList_Printf(list, f.format, written ? ", " : "", v * f.factor);
        ++written;
    }
}

void Details_Print_Case_Line(FILE *list, int i, const Details_Load_Item *item, int in_full, const Oliprops_Record *pc) {
    OList_Printf(list, "%s", P);
    Details_Print_Load_Case_Forces(list, i, item);
    // pc is read only when the case is printed in full. At result detail 4 that is the governing
    // case; below it, a positive detailed_combination means the governing case, a negative one a
    // case chosen by number.
    if (in_full) {
        if (pc->result_detail == 4) {
            OList_Printf(list, " (maßgebend)"_cp);
        } else {
            OList_Printf(list, " (");
            if (pc->detailed_combination > 0) OList_Printf(list, "maßgebend, "_cp);
            OList_Printf(list, "detaillierte Ausgabe)");
        }
    }
    OList_Printf(list, "\n");
}

// Turns the girder upside down, so that a load on the lower flange can be treated as one on the
// upper flange. A second call swaps everything back, so a caller that turns the girder for a check
// must turn it again afterwards. Returns the new lower_flange value.
int Details_Turn_Girder(Details_Record *d) {
    if (!d) return 0;
    Profile_Record &g = d->girder;
    std::swap(g.b_o, g.b_u);
    std::swap(g.t_o, g.t_u);
    std::swap(g.a_top, g.a_bottom);
    // Must follow the swaps, so that the derived section values belong to the turned girder.
    Profile_Build(&g, nullptr, 0, "");
    for (Details_Load_Item *items : {d->list2, d->list1}) {
        const int n = items == d->list2 ? d->list2_count : d->list1_count;
        for (int i = 0; items && i < n; ++i) {
            // With the z axis reversed, V_z and M_y change sign; N, M_z, V_y and M_x are left as
            // they are. Both lists are turned, and a missing list is passed over.
            items[i].f[DLI_V_Z] = -items[i].f[DLI_V_Z];
            items[i].f[DLI_M_Y] = -items[i].f[DLI_M_Y];
        }
    }
    Details_Load_Settings &s = d->load_settings;
    s.lower_flange = s.lower_flange == 0 ? 1 : 0;
    return s.lower_flange;
}

int Details_Point_Stresses(Details_Record *d, const Profile_Record *S, const Details_Load_Item *item,
                           const Details_Notch_Row *point, Details_Point_Result *out) {
    if (!d || !S || !item || !point || !out) return 1;
    auto set = std::make_unique<QClass_Section_Set>();
    QClass_Clear_Section_Set(set.get());
    QClass_Internal_Forces forces;
    QClass_Clear_Internal_Forces(&forces);
    Profile_Copy(S, &set->section);
    // The stiffener sides count only with longitudinal stiffeners.
    if (d->long_stiffeners) Details_Web_Stiffeners_Into_Set(d, S, set.get());
    set->point_count = 1;
    QClass_Stress_Point &pt = set->points[0];
    pt.number = point->kind;
    pt.part_flags = point->flags;
    pt.y = point->y_f;
    pt.z = point->z_f;
    // The point is run twice, first without forces and then with them. If either call fails, the
    // function returns 1 and out is not written.
    if (QClass_Stress_Points(set.get(), nullptr, nullptr)) return 1;
    forces.n = item->f[DLI_N];
    forces.m_y = item->f[DLI_M_Y];
    forces.v_z = item->f[DLI_V_Z];
    forces.m_z = item->f[DLI_M_Z];
    forces.v_y = item->f[DLI_V_Y];
    forces.m_x = item->f[DLI_M_X];
    if (QClass_Stress_Points(set.get(), &forces, nullptr)) return 1;
    out->sigma_x = pt.sigma;
    // Without stiffeners, lateral forces and torsion the shear stress is taken from the web area
    // alone; otherwise the engine's own value at the point stands. sigma_x comes from the engine
    // in both cases.
    const bool simple = !d->long_stiffeners && std::fabs(forces.v_y) < 0.1 && std::fabs(forces.m_z) < 0.1 &&
                        std::fabs(forces.m_x) < 0.1;
    if (simple) {
        int webs = 0;
        const double A_w = web_root_shear_area(*S, &webs);
        // V_z = 270000 N on 2700 mm² gives 100 N/mm², and with sigma_x = 150 the equivalent stress
        // is the root of 3 x 100² + 150², about 229. The stress is unsigned here, and 0 if there
        // is no area.
        out->tau = A_w > 0.001 ? std::fabs(forces.v_z) / A_w : 0.0;
        out->sigma_v = std::sqrt(3 * out->tau * out->tau + out->sigma_x * out->sigma_x);
    } else {
        out->tau = pt.tau;
        out->sigma_v = pt.sigma_v;
    }
    return 0;
}

// Returns the largest utilisation over the cases, negative after a failure. The first pass fills
// the result rows at any result detail; the passes after it serve only the printout.
double Details_Run_Case_Procedure(Details_Web_Context *c, const Details_Case_Procedure *p, double U_rib) {
    Details_Record *d = c->d;
    Details_Local_Stress_Record &r = *c->local;
    const Oliprops_Record &pc = d->print_control;
    FILE *list = c->list;
    // Switches the shared record from the check of the load alone, which runs with kind 1, to the
    // cases with global stresses.
    r.local_kind = 0;
    if (list) {
        if (p->flange_variant && c->printing) space();
        OList_Printf(list, "%s", P);
        if (c->level >= 2) {
            OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "%s", p->caption);
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "%s", p->caption);
            OList_Printf(list, ":\n");
        }
        if (p->load_line && c->level >= 1) {
            if (r.F_z_Ed < 0.001) {
                OList_Printf(list, "%slokale Querspannungen ╠╬\\oz,Ed╬r = 0 N/mm²\n"_cp, P);
            } else {
                OList_Printf(list, "%s", P);
                // The force may be what the ribs left over; a difference above 0.1 N from the full
                // load adds the word for reduced.
                if (std::fabs(r.F_z_Ed - p->F_limit_state) > 0.1) OList_Printf(list, "reduzierte ");
                OList_Printf(list, "Querbelastung F╬\\z,Ed╬r = %.1lf kN\n"_cp, r.F_z_Ed * 0.001);
            }
        }
        if (c->level >= 1 && !d->long_stiffeners) {
            // The rule of the shear stress that the cases below take (without V_y, M_z and M_x).
            int webs = 0;
            const Profile_Record &S = *c->S;
            // Taken from the same function as the stress in Details_Point_Stresses, so the printed
            // area and formula match the calculation.
            const double A_w = web_root_shear_area(S, &webs);
            OList_Printf(list, "%sSchubspannung im Steg Í╬\\xz,Ed╬r = V╬\\z,Ed╬r/A╬\\w╬r,  A╬\\w╬r = "_cp, P);
            if (webs == 1) OList_Printf(list, "h╬\\w╬r%st╬\\w╬r = "_cp, Rec_Times_Sign);
            if (webs == 2) OList_Printf(list, "2%sh╬\\w╬r%st╬\\w╬r = "_cp, Rec_Times_Sign, Rec_Times_Sign);
            if (webs == 0) OList_Printf(list, "A╬\\v╬r = "_cp);
            OList_Printf(list, "%.2lf cm²"_cp, A_w * 0.01);
            if (webs > 0 && c->level >= 2)
                OList_Printf(list, ",  h╬\\w╬r = %.1lf mm,  t╬\\w╬r = %.1lf mm"_cp, S.h - S.t_o - S.t_u, S.t_w);
            OList_Printf(list, "\n");
        }
        if (c->level >= 2 && pc.intermediate_results && d->unstiffened_forces == 1 && c->moved) {
            OList_Printf(list, "%sBiegemomente bezogen auf den versteiften Querschnitt:\n", P);
            // The same shift as in check_case. The difference is printed the other way round here,
            // stiffened less unstiffened, hence the minus sign in this formula and the plus sign
            // in the one for M_z.
            OList_Printf(list, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r - N╬\\Ed╬r%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, P,
                         Rec_Times_Sign, c->S->z_s - c->z_s0);
            OList_Printf(list, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r + N╬\\Ed╬r%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp,
                         Rec_Times_Sign, c->y_s0 - c->S->y_s);
        }
    }
    const Profile_Record &S = *c->S;
    // Runs only while the web still carries a load that no ribs take over. A finding sets the
    // error flag, and the cases are evaluated all the same.
    if (p->section1 && !d->crane && !d->web_bearing.ribs_carry_load && r.F_z_Ed > 0.001) {
        if (QClass_Shear_Buckling(S.h - S.t_o - S.t_u, S.t_w, S.mat.fy, S.mat.E, c->level > 0 ? list : nullptr, 1)) {
            c->error = 1;
            if (c->printing) OList_Printf(list, "Querschnitt beulgefährdet %s\n"_cp, Rec_Verdict_Red_Marks());
        }
    }
    const int result_level = pc.result_detail;
    FILE *first_list = list;
    // From detail 3 on the first pass prints nothing, as a table or a single case follows. The
    // lowered level stays in the context after the return, so later steps with the same context
    // print at level 1.
    if (result_level >= 3) {
        first_list = nullptr;
        c->table_level = 1;
        c->level = 1;
        c->printing = list ? 1 : 0;
    }
    Details_Notch_Row point;
    Details_Init_Notch_Row(&point);
    point.kind = DETAILS_NOTCH_GIRDER;
    point.flags = p->flags;
    point.y_f = 0.0;
    point.z_f = p->z_f;
    // Stays -1 if no case governs, which the selections below test before they turn it into an
    // index.
    int governing = -1;
    const double running = full_pass(c, p, &point, first_list, c->level, &governing);
    if (p->section1 && first_list && result_level <= 2 && (d->web_bearing.point_load_check || U_rib > 0.001)) {
        OList_Printf(list, "%s", P);
        OList_Printf(list, "Ausnutzung am Steganschnitt  max U╬\\╠╬r"_cp);
        OList_Printf(list, " = %.3lf  %s  1  %s\n", running, sign(running, 1.0), Rec_Verdict_Utilisation(running));
    }
    if (result_level == 3 && list) {
        OList_End_Paragraph(list);
        Details_Print_Utilisation_Table(&r, -1, list, running, 0);
        for (int i = 0; i < p->count; ++i) {
            if (skipped_quietly(p, i, 0)) continue;
            // The shared record holds only the last case after the full pass, so each case is
            // computed once more, silently, just before its row is printed. The full pass had to
            // come first because the governing mark needs the final maximum.
            if (check_case(c, p, &point, i, nullptr, 0, -1) != CASE_SKIPPED)
                Details_Print_Utilisation_Table(&r, i, list, running, 1);
        }
        Details_Print_Utilisation_Table(&r, -1, list, running, 2);
        int detail = -1;
        if (pc.detailed_combination > 0 && governing > 0) detail = governing - 1;
        // A negative setting names a fixed case counted from 1: -3 selects index 2. With 0 no case
        // is printed in detail, and a number beyond the list is dropped by the range test below.
        if (pc.detailed_combination < 0) detail = -pc.detailed_combination - 1;
        if (detail >= 0 && detail < p->count) {
            space();
            single_pass(c, p, &point, detail, list, c->level);
        }
    } else if (result_level == 4 && list && governing > 0 && governing <= p->count) {
        single_pass(c, p, &point, governing - 1, list, c->level);
    }
    return running;
}

int Details_Allowable_Stresses(Details_Web_Context *c, double gamma, int serviceability) {
    const Profile_Record &S = *c->S;
    Details_Local_Stress_Record &r = *c->local;
    FILE *list = c->list;
    Material_Record m;
    // The plausibility check works on a copy, so the material of the section stays unchanged.
    Mat_Copy(&S.mat, &m);
    Mat_Check_Plausibility(&m, Profile_Max_Thickness(&S), nullptr, 0, "");
    // Without a partial factor there is no design stress (the material routines divide by it).
    r.sigma_Rd = gamma > 0.001 ? Mat_Design_Value(m.fy, gamma) : 0.0;
    r.tau_Rd = gamma > 0.001 ? Mat_Shear_Strength(m.fy, gamma) : 0.0;
    if (c->printing) {
        if (serviceability) space();
        OList_Printf(list, "%s", P);
        if (c->level == 1) {
            OList_Printf(list, "zulässige Spannungen"_cp);
            OList_Printf(list, ": ");
        } else {
            OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "zulässige Spannungen"_cp);
            OList_Printf(list, "\n%s", P);
        }
        if (serviceability)
            OList_Printf(
                list,
                "╠╬\\Rd╬r = f╬\\y╬r/└╬\\M,ser╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r%s└╬\\M,ser╬r) = %.1lf N/mm²\n"_cp,
                r.sigma_Rd, Rec_Times_Sign, r.tau_Rd);
        else
            OList_Printf(
                list,
                "╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²\n"_cp,
                r.sigma_Rd, Rec_Times_Sign, r.tau_Rd);
    }
    // No utilisation can be formed without allowable stresses, so the run is marked as failed and
    // the caller must stop on the 1 returned.
    if (r.sigma_Rd < 0.001 || r.tau_Rd < 0.001) {
        c->d->web_bearing.u_max = -1.0;
        Rec_Line_Red_Message(list, "zulässige Spannung nicht ermittelbar"_cp);
        if (c->printing) space();
        return 1;
    }
    return 0;
}

// Returns the force that remains for the web. If the ribs fail their check or show no utilisation,
// that is the full F; U_rib is set only when they carry the whole load.
double Details_Rib_Step(Details_Web_Context *c, double F, double F_limit_state, int uls, double *U_rib) {
    Details_Record *d = c->d;
    Details_Web_Bearing_Record &w = d->web_bearing;
    const Profile_Record &S = *c->S;
    FILE *list = c->list;
    const int level = c->level;
    const bool printing = c->printing != 0;
    Plate_Record rib;
    Plate_Clear(&rib);
    Mat_Copy(&S.mat, &rib.mat);
    rib.t = d->transverse_profile.t_w;
    rib.b = d->transverse_profile.h;
    rib.l = d->transverse_profile.b_o;
    if (list) {
        OList_Printf(list, "%s", P);
        if (level >= 2) {
            OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "Lastübertragung durch Quersteifen (Rippen)"_cp);
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "Lastübertragung durch Quersteifen (Rippen)"_cp);
            OList_Printf(list, ":");
            OList_Printf(list, "\n");
        }
    }
    double U_R = 0.0, F_w = 0.0;
    // Writes U_R and F_w through references and reads F, so F must not be reduced before the
    // second call. The first call is silent, because its result decides how the second one is
    // printed.
    auto rib_check = [&](FILE *to) {
        return Rib_Check(&S, 0, 1, 1, F, 2, &rib, d->c_st_q, d->a_st_qf, d->a_st_qw, 0.0, 0.0,
                         d->safety.gamma[SAFETY_M0], d->safety.gamma[SAFETY_M2], &U_R, &F_w, to, level);
    };
    int rc = rib_check(nullptr);
    // Ribs that cannot carry the whole load carry the share that uses them fully and the web the
    // rest: the check at full transfer is a step of the method, printed without verdicts.
    if (list) {
        const bool partial = rc == 0 && U_R >= 1.001;
        // The earlier setting is kept and put back after printing, so a silence set by a caller
        // outlives this step.
        const void *const silence = Rec_Verdict_Silence;
        if (partial) Rec_Set_Verdict_Silence(&rib);
        rc = rib_check(list);
        Rec_Set_Verdict_Silence(silence);
    }
    // In the ultimate limit state the rib check's result is the call's error flag; in the
    // serviceability section only a failure sets it.
    if (uls) c->error = rc ? 1 : 0;
    else if (rc) c->error = 1;
    if (rc || U_R < -0.001) {
        if (uls) w.u_ribs = rc ? -1.0 : U_R;
        if (printing)
            OList_Printf(list, "%sFehler beim Nachweis der Rippen: keine Lastübertragung durch Quersteifen\n"_cp, P);
    } else if (U_R < 0.001) {
        if (uls) w.u_ribs = U_R;
    } else if (U_R < 1.001) {
        if (uls) w.u_ribs = U_R;
        // When the ribs can take the load, the web is left with only the part F_w that the rib
        // check reports.
        F = F_w;
        *U_rib = std::min(U_R, 1.0);
        w.u_max = std::max(w.u_max, *U_rib);
        if (printing) {
            OList_Printf(list, "%s╬_Gesamt╬r: Ausnutzung der Rippen  U╬\\R╬r"_cp, P);
            OList_Printf(list, " = %.3lf  %s  1  %s\n", *U_rib, sign(*U_rib, 1.0), Rec_Verdict_Utilisation(*U_rib));
        }
    } else {
        // The share above full use stays in the web: F = 500 kN and U_R = 1.25 give x = (1 - 0.8)
        // x 500 = 100 kN, so the ribs take 400 kN. With F_w = 20 kN the web gets 120 kN.
        const double x = (1 - 1 / U_R) * F;
        // the ribs carry their share at U_R = 1; the web's check with the rest governs
        if (uls) w.u_ribs = 1.0;
        F = x + F_w;
        if (printing) {
            OList_Printf(list, "%s╬_Gesamt╬r: Ausnutzung der Rippen bei voller Lastübertragung  U╬\\R╬r"_cp, P);
            OList_Printf(list, " = %.3lf  %s  1  ê  Teilübertragung\n"_cp, U_R, sign(U_R, 1.0));
            OList_Printf(list, "%sU╬\\R╬r > 1: Rippen übertragen nur einen Teil der Belastung (F╬\\R╬r = %.1lf kN  ê  U╬\\R╬r = 1  %s),\n"_cp,
                         P, (F_limit_state - x) * 0.001, Rec_Verdict_Ok());
            OList_Printf(list, "%sfür den Steg bleibt F╬\\z,Ed╬r = "_cp, P);
            if (std::fabs(F_w) > 1.0) OList_Printf(list, "%.1lf+%.1lf = ", F_w * 0.001, x * 0.001);
            OList_Printf(list, "%.1lf kN.\n", (x + F_w) * 0.001);
        }
    }
    if (printing) space();
    return F;
}

// Returns 1 on an error and 0 when nothing applies; utilisations are found in web_bearing. A load
// on the lower flange is left alone here, so the girder has to be turned with Details_Turn_Girder
// before the call if it is to be checked.
int Details_Check_Web_Bearing(Details_Record *d, FILE *list, int level) {
    if (!d) return 1;
    const Details_Load_Settings &s = d->load_settings;
    Details_Web_Bearing_Record &w = d->web_bearing;
    if (s.lower_flange > 0) return 0;
    const bool sls = w.sls_check && s.F_z_sls > 0.001 && (d->crane || !w.ribs_carry_load);
    const bool uls = w.uls_check && s.F_z_uls > 0.001;
    if (!sls && !uls) return 0;

    Profile_Record S;
    Profile_Copy(&d->girder, &S);
    Profile_Build(&S, nullptr, 0, "");
    // Kept before the stiffeners change the section, since check_case needs both centroids to move
    // the moments.
    const double y_s0 = S.y_s, z_s0 = S.z_s;
    // The stiffeners' share in the section values (without web stiffeners S stays as built).
    if (d->long_stiffeners && d->stiffener_groups[0].count > 0)
        Details_Stiffened_Section_Values(d, &S, nullptr, level, d->print_control.extra_information);
    const int moved = std::fabs(z_s0 - S.z_s) > 0.001 || std::fabs(y_s0 - S.y_s) > 0.001;
    const double r_root = S.rolled ? S.r_top : 0.0;
    // The load spreads at 45 degrees through flange and root radius on both sides: s_s = 60, t_o =
    // 10 and r = 15 give 60 + 20 + 30 = 110 mm. A welded section has no radius part.
    const double s_w = s.s_s + 2 * S.t_o + 2 * r_root;
    const bool printing = list && level > 0;
    if (printing) {
        OList_Printf(list, "%sbezogen auf die Flanschaußenkante "_cp, P);
        OList_Printf(list, "s╬\\s╬r = l╬\\eff╬r - 2%st╬\\f╬r = %.1lf mm"_cp, Rec_Times_Sign, s.s_s);
        OList_Printf(list, " / auf den Steganschnitt ");
        OList_Printf(list, "s╬\\w╬r = l╬\\eff╬r"_cp);
        if (S.rolled) OList_Printf(list, " + 2%sr", Rec_Times_Sign);
        OList_Printf(list, " = %.1lf mm", s_w);
        OList_Printf(list, "\n");
    }
    Details_Local_Stress_Record r;
    Details_Init_Local_Stresses(&r);
    r.crane = d->crane;
    // Copied only after the stiffeners are included, so the local check and the case stresses use
    // the same section.
    Profile_Copy(&S, &r.section);
    r.lower_flange = s.lower_flange;
    r.load_kind = 0;
    r.s = s_w;

    // Filled by position, so a member added to or moved within Details_Web_Context must be
    // followed here. It holds pointers to S and r, which must live as long as the context is used.
    Details_Web_Context c{d, &S, y_s0, z_s0, moved, &r, list, level, printing ? 1 : 0, 0, 0};
    // Tests the setting and not uls: if only the serviceability load is present, this part still
    // runs, and the tests of F below leave just the load cases.
    if (w.uls_check) {
        if (list) heading(list, "Stegpressung (GZT)");
        if (printing) space();
        const double g0 = d->safety.gamma[SAFETY_M0];
        if (Details_Allowable_Stresses(&c, g0, 0)) return 1;
        if (printing) space();
        if (d->crane) {
            // Without transverse stiffeners there is no panel length to pass, and 0 says so. The
            // bending stress stays in r and thus enters the later checks of the wheel load and of
            // the cases.
            const double a = d->transverse_stiffeners ? d->panel_length : 0.0;
            r.sigma_T_Ed = Details_Web_Bending_Stress(&d->girder, s.e_y, a, s.F_z_uls, &d->crane_runway, list, level);
            if (printing) space();
        }
        double F = s.F_z_uls;
        r.local_kind = 1;
        double U_rib = 0.0;
        // This step assigns c.error instead of adding to it. Nothing is lost because no earlier
        // step leaves the flag set and goes on; a check placed before it would have its error
        // wiped out.
        if (w.ribs_carry_load && d->transverse_stiffeners && F > 0.001) F = Details_Rib_Step(&c, F, s.F_z_uls, 1, &U_rib);
        // Set even when nothing is left for the web, because the case procedure reads the force
        // from r.
        r.F_z_Ed = F;
        if (F > 0.001) {
            if (printing) {
                OList_Printf(list, "%s", P);
                if (level >= 2) OList_Printf(list, "╬_"_cp);
                OList_Printf(list, "%s", d->crane ? "Rad" : "Einzel");
                OList_Printf(list, "lastpressung am Steganschnitt");
                OList_Printf(list, level == 1 ? ":\n" : "\n");
                if (std::fabs(s.F_z_uls - F) > 0.1) {
                    OList_Printf(list, "%s", P);
                    OList_Printf(list, "reduzierte ");
                    OList_Printf(list, "Querbelastung F╬\\z,Ed╬r = %.1lf kN\n"_cp, F * 0.001);
                }
            }
            // The load is checked alone first, so the global stresses must be zero; the cases set
            // their own afterwards.
            r.sigma_x_Ed = r.tau_xz_Ed = 0.0;
            if (Details_Local_Stresses(&r, level > 0 ? list : nullptr, level)) c.error = 1;
            w.u_max = M(w.u_max, r.U_max);
            if (printing) space();
        }
        if (Details_Has_Loaded_Case(d)) {
            Details_Case_Procedure p{};
            p.items = d->list2;
            // The count is 0 unless both the cases and their result rows exist, so the passes
            // cannot write through a missing array.
            p.count = d->list2 && d->results2 ? d->list2_count : 0;
            p.rows = d->results2;
            p.slot = DRR_ULS;
            p.caption = "Spannungen am Steganschnitt";
            p.flags = QCLASS_PART_WEB;
            // The stress point lies where the straight part of the web begins: 10 mm flange and 15
            // mm radius put it 25 mm below the top edge.
            p.z_f = S.t_o + r_root;
            p.t = S.t_w;
            p.load_line = 1;
            p.class_check = !d->crane && !w.ribs_carry_load;
            p.F_limit_state = s.F_z_uls;
            p.section1 = 1;
            const double running = Details_Run_Case_Procedure(&c, &p, U_rib);
            w.u_max = M(w.u_max, running);
            if (c.list && c.printing && (std::fabs(U_rib) > 0.001 || std::fabs(running) > 0.001)) {
                // Joins the ribs and the cases for the printed line only; it does not change
                // u_max.
                const double U = M(U_rib, running);
                space();
                OList_Printf(list, "%sMaximale Ausnutzung: ", P);
                OList_Printf(list, "max U");
                if (CurOb_Application_Number() != APP_BRACKET) OList_Printf(list, "╬\\GZT╬r"_cp);
                OList_Printf(list, " = %.3lf  %s  1  %s\n", U, sign(U, 1.0), Rec_Verdict_Utilisation(U));
            }
        }
    }
    if (Details_Check_Serviceability(&c)) return 1;
    Details_Check_Rail_Fixing(&c);
    return c.error;
}
