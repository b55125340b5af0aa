// The lower flange of a crane runway under its wheels, per load case: the resistance of the flange
// (ULS, EN 1993-6 6.7) at the web and the stresses at three points of the flange (SLS), each with
// the global stresses of the case; both faces of each point pair are evaluated and the larger
// utilisation kept, and a case whose stresses cannot be computed gets -1, not the previous case's.
#include "details_checks.h"
#include "details_fatigue_record.h"

#include <cmath>

#include "details_web_bearing_check.h"
#include "num_round.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"

namespace {

// Runs two lists of load cases over the lower flange and stores a utilisation for each computed
// case in the result row of the same index. Details_Lower_Flange_Cases builds the section and sets
// the inputs that stay fixed within a part; run_part loops over the cases, and one_case adds their
// global stresses and calls the local check. They share one Step, whose stress record is
// overwritten by each case, so U_max has to be picked up before the next one runs.
const char *const P = Rec_Line_Prefix;

const char *sign(double a, double b) { return OList_Compare_Sign(float(a), float(b)); }

void space() { OList_Add_Space_Before(0.3); }

// One limit state's run. items and rows are parallel arrays owned by the Details_Record, and slot
// is the column of rows[i].v that run_part writes.
struct Part {
    bool uls;
    Details_Load_Item *items;
    int count;
    Details_Result_Row *rows;
    int slot;
};

// y_s0 and z_s0 keep the centroid from before stiffeners are added, S the section after that. Once
// a case sets result to 1 nothing resets it, so one failure marks the whole run.
struct Step {
    Details_Record *d;
    Profile_Record S;
    double y_s0, z_s0;
    bool moved;
    Details_Local_Stress_Record r;
    int result;
};

Details_Notch_Row stress_point(double y, double z) {
    Details_Notch_Row p;
    Details_Init_Notch_Row(&p);
    p.kind = DETAILS_NOTCH_GIRDER;
    p.flags = 64;
    p.y_f = y;
    p.z_f = z;
    return p;
}

// Torsion is added in the direction that raises the amount: with tau_t = 5, 20 becomes 25 and -20
// becomes -25. A tau near 0 counts as positive, so torsion alone still shows.
double with_torsion(double tau, double tau_t) { return tau + (std::fabs(tau) > 0.001 ? Num_Sign(tau) : 1.0) * tau_t; }

enum Outcome { SKIPPED, DONE, FAILED };

// One load case of a part; `list` is the case list (none in a silent pass).
Outcome one_case(Step &st, const Part &part, int i, bool single, FILE *list, int level, bool print_flag) {
    Details_Record *d = st.d;
    const Oliprops_Record &pc = d->print_control;
    const Details_Load_Item &item = part.items[i];
    const Profile_Record &S = st.S;
    if (list) Details_Print_Case_Line(list, i, &item, single && print_flag, &pc);
    const double N = item.f[DLI_N];
    double M_y = item.f[DLI_M_Y], M_z = item.f[DLI_M_Z];
    // The forces refer to the centroid without stiffeners, so a shifted centroid adds a moment
    // from the normal force. With z_s0 = 300, z_s = 320 and N = -100000 N, M_y grows by -20 ·
    // -100000 = 2e6 Nmm, or 2 kNm.
    if (d->unstiffened_forces == 1 && st.moved && std::fabs(N) > 0.001) {
        M_y += (st.z_s0 - S.z_s) * N;
        M_z += (st.y_s0 - S.y_s) * N;
        if (list && level > 1 && pc.intermediate_results)
            OList_Printf(list, "%s ê M╬\\y,Ed╬r' = %.2lf kNm,  M╬\\z,Ed╬r' = %.2lf kNm\n"_cp, P, M_y * 1e-6, M_z * 1e-6);
    }
    const bool indent = list && print_flag;
    const OList_Indent in(list, indent);
    // Changes go into a copy, because the same load item is read again by later passes.
    Details_Load_Item copy;
    Details_Copy_Load_Item(&item, &copy);
    copy.f[DLI_M_Y] = M_y;
    copy.f[DLI_M_Z] = M_z;
    double tau_t = 0.0;
    if (part.uls) {
        const bool shear = std::fabs(item.f[DLI_M_X]) > 0.001 || std::fabs(item.f[DLI_V_Y]) > 0.001 ||
                           std::fabs(item.f[DLI_V_Z]) > 0.001;
        if (list && shear && level > 1 && pc.intermediate_results) OList_Printf(list, "%sSchubspannung nicht relevant\n", P);
        // The resistance formula for the wheel uses sigma_x only, so the shear forces are taken
        // out here.
        copy.f[DLI_V_Z] = copy.f[DLI_V_Y] = 0.0;
    } else {
        // Torsional stress from the flange thickness: M_X = 1e6 Nmm, t_u = 20 mm and I_T = 1e6 mm⁴
        // give 20 N/mm². A section without I_T gets 0 instead of a division by zero.
        tau_t = S.I_T > 0.001 ? std::fabs(item.f[DLI_M_X]) * S.t_u / S.I_T : 0.0;
        if (list && tau_t > 0.001 && level > 1)
            OList_Printf(list, "%sSchubspannung aus Torsion Í╬\\t╬r = %.1lf N/mm²\n"_cp, P, tau_t);
    }
    // Torsion is already covered by tau_t or left out on purpose, so the point stresses must not
    // bring it in again.
    copy.f[DLI_M_X] = 0.0;
    Details_Local_Stress_Record &r = st.r;
    Details_Point_Result pr{};
    bool failed = false;
    if (part.uls) {
        const Details_Notch_Row p = stress_point(0.0, S.h - S.t_u / 2);
        if (Details_Point_Stresses(d, &S, &copy, &p, &pr)) {
            failed = true;
        } else {
            r.sigma_x_Ed = pr.sigma_x;
            r.tau_xz_Ed = with_torsion(pr.tau, 0.0);
        }
    } else {
        // Both faces of each pair: the local check of each decides which is the more stressed.
        const double y[3] = {S.t_w / 2, S.b_u / 2 - d->load_settings.n_y, S.b_u / 2};
        double sx[2][3] = {}, tau[2][3] = {};
        for (int side = 0; side < 2 && !failed; ++side)
            for (int k = 0; k < 3 && !failed; ++k) {
                const Details_Notch_Row p = stress_point(side ? -y[k] : y[k], S.h);
                if (Details_Point_Stresses(d, &S, &copy, &p, &pr)) {
                    failed = true;
                    break;
                }
                sx[side][k] = pr.sigma_x;
                tau[side][k] = with_torsion(pr.tau, tau_t);
            }
        if (!failed) {
            double U[2][3];
            for (int side = 0; side < 2; ++side) {
                for (int k = 0; k < 3; ++k) r.sigma_x_Ed_i[k] = sx[side][k], r.tau_Ed_i[k] = tau[side][k];
                // Silent trial for one side. The call clears U_i first, so the values read next
                // belong to this side alone.
                Details_Local_Stresses(&r, nullptr, 0);
                for (int k = 0; k < 3; ++k) U[side][k] = r.U_i[k];
            }
            for (int k = 0; k < 3; ++k) {
                // Each point picks its side on its own, and a tie stays with side 0: 0.4, 0.7, 0.5
                // against 0.6, 0.7, 0.3 takes sides 1, 0, 0. The final check then works on this
                // mixed set.
                const int side = U[1][k] > U[0][k] ? 1 : 0;
                r.sigma_x_Ed_i[k] = sx[side][k];
                r.tau_Ed_i[k] = tau[side][k];
            }
        }
    }
    Outcome outcome = DONE;
    if (failed) {
        st.result = 1;
        Rec_Line_Red_Message(list, "Spannungen nicht ermittelbar");
        r.U_max = -1.0;
        outcome = FAILED;
    } else {
        if (part.uls && indent) OList_Printf(list, "\n");
        if (Details_Local_Stresses(&r, list, level)) st.result = 1;
    }
    return outcome;
}

// The start case and a lone case are kept even when unloaded, so a list with entries gives at
// least one result.
bool skip(const Part &part, int i, int start) {
    return i > start && part.count > 1 && !Details_Load_Item_Is_Loaded(&part.items[i], 0);
}

void maximum_line(const Part &part, FILE *list, double running) {
    OList_Printf(list, "%sMaximale Ausnutzung: ", P);
    OList_Printf(list, part.uls ? "max U╬\\GZT╬r = %.3lf  %s  1  %s\n"_cp : "max U╬\\GZG╬r = %.3lf  %s  1  %s\n"_cp,
                 running, sign(running, 1.0), Rec_Verdict_Utilisation(running));
}

// A single-case pass from `start`: stops after the first case it computes.
void single_pass(Step &st, const Part &part, int start, FILE *list, int level) {
    for (int i = start; i < part.count; ++i) {
        // The start case itself is not skipped, so the case asked for is the one printed.
        if (skip(part, i, start)) continue;
        one_case(st, part, i, true, list, level, true);
        return;
    }
}

void run_part(Step &st, const Part &part, FILE *list, int level) {
    Details_Record *d = st.d;
    const Oliprops_Record &pc = d->print_control;
    if (list && level > 1 && pc.intermediate_results && d->unstiffened_forces == 1 && st.moved) {
        OList_Printf(list, "%sBiegemomente bezogen auf den versteiften Querschnitt:\n", P);
        OList_Printf(list, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r - N╬\\Ed╬r%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, P,
                     Rec_Times_Sign, st.S.z_s - st.z_s0);
        OList_Printf(list, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r + N╬\\Ed╬r%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp,
                     Rec_Times_Sign, st.y_s0 - st.S.y_s);
    }
    const int result_level = pc.result_detail;
    FILE *case_list = list;
    int case_level = level;
    bool print_flag = level > 0;
    // The largest utilisation must be known before the table can mark its rows or the governing
    // case can be chosen, so the first loop runs without printing.
    if (result_level >= 3) {
        case_list = nullptr;
        case_level = 1;
        print_flag = true;
    }
    double running = 0.0;
    int governing = -1;
    for (int i = 0; i < part.count; ++i) {
        if (skip(part, i, 0)) continue;
        if (one_case(st, part, i, false, case_list, case_level, print_flag) == SKIPPED) continue;
        const double u = st.r.U_max;
        part.rows[i].v[part.slot] = u;
        // A case at -1 takes over and then stays, because running is no longer above -0.001. For
        // 0.4, 0.9, -1 and 1.2 running ends at -1 with governing = 3, counted from 1. If all cases
        // give 0, governing stays -1.
        if (running > -0.001 && (u > running || u < -0.001)) {
            running = u;
            governing = i + 1;
        }
    }
    if (case_list && print_flag && std::fabs(running) > 0.001) maximum_line(part, case_list, running);
    if (result_level == 3 && list) {
        OList_End_Paragraph(list);
        Details_Print_Utilisation_Table(&st.r, -1, list, running, 0);
        for (int i = 0; i < part.count; ++i) {
            if (skip(part, i, 0)) continue;
            // The shared record holds only the case computed last, so each case is worked out
            // again for its table row.
            one_case(st, part, i, false, nullptr, 0, false);
            Details_Print_Utilisation_Table(&st.r, i, list, running, 1);
        }
        Details_Print_Utilisation_Table(&st.r, -1, list, running, 2);
        int detail = -1;
        // A positive setting asks for the governing case, a negative one for a case by its number
        // from 1: -3 gives index 2. With 0 no single case follows the table.
        if (pc.detailed_combination > 0 && governing > 0) detail = governing - 1;
        if (pc.detailed_combination < 0) detail = -pc.detailed_combination - 1;
        if (detail >= 0 && detail < part.count) {
            space();
            single_pass(st, part, detail, list, case_level);
            if (std::fabs(running) > 0.001) maximum_line(part, list, running);
        }
    } else if (result_level == 4 && list && governing > 0 && governing <= part.count) {
        single_pass(st, part, governing - 1, list, case_level);
        if (std::fabs(running) > 0.001) maximum_line(part, list, running);
    }
    if (print_flag && list) space();
}

void heading(FILE *list, const char *text) {
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading(list, OList_Heading_Level, "%s", text);
}

} // namespace

int Details_Lower_Flange_Cases(Details_Record *d, FILE *list, int level) {
    if (!d) return 1;
    Step st{};
    st.d = d;
    Profile_Copy(&d->girder, &st.S);
    Profile_Build(&st.S, nullptr, 0, "");
    // Must be read after Profile_Build and before the stiffeners change the section; the
    // difference is the shift that one_case multiplies by N.
    st.y_s0 = st.S.y_s;
    st.z_s0 = st.S.z_s;
    if (d->long_stiffeners && d->stiffener_groups[0].count > 0)
        Details_Stiffened_Section_Values(d, &st.S, nullptr, level, d->print_control.extra_information);
    st.moved = std::fabs(st.z_s0 - st.S.z_s) > 0.001 || std::fabs(st.y_s0 - st.S.y_s) > 0.001;
    if (list && level > 0) space();
    const Details_Load_Settings &s = d->load_settings;
    Details_Local_Stress_Record &r = st.r;
    // Zeroes the whole record, so it has to run before the inputs below are set.
    Details_Init_Local_Stresses(&r);
    r.crane = d->crane;
    Profile_Copy(&st.S, &r.section);
    r.lower_flange = s.lower_flange;
    r.n = s.n_y;
    r.l_eff = s.s_s;
    Material_Record m;
    Mat_Copy(&st.S.mat, &m);
    Mat_Check_Plausibility(&m, Profile_Max_Thickness(&st.S), nullptr, 0, "");
    const Details_Web_Bearing_Record &w = d->web_bearing;
    // A missing partial factor gives 0 without calling f, and the tests on the design stresses
    // below turn that into a refusal.
    auto design = [&](double gamma, double (*f)(double, double)) { return gamma > 0.001 ? f(m.fy, gamma) : 0.0; };
    auto refuse = [&]() {
        // A refusal ends the whole method: if the first part is refused, the second is not run.
        d->web_bearing.u_max = -1.0;
        Rec_Line_Red_Message(list, "zulässige Spannung nicht berechnenbar"_cp);
        if (list && level > 0) space();
        return 1;
    };
    if (w.uls_check) {
        if (list) {
            heading(list, "Unterflanschtragfähigkeit (GZT)"_cp);
            if (level > 0) space();
        }
        r.F_z_Ed = s.F_z_uls;
        r.local_kind = 1;
        r.sigma_Rd = design(d->safety.gamma[SAFETY_M0], Mat_Design_Value);
        if (list && level > 0)
            OList_Printf(list, "%szulässige Spannung: ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²\n"_cp, P, r.sigma_Rd);
        if (r.sigma_Rd < 0.001) return refuse();
        // If either array is missing the count is 0, so run_part does not index a null pointer.
        const int n2 = d->list2 && d->results2 ? d->list2_count : 0;
        run_part(st, Part{true, d->list2, n2, d->results2, DRR_ULS}, list, level);
    }
    if (w.sls_check) {
        if (list) heading(list, "Unterflanschbiegung (GZG)");
        r.F_z_Ed = s.F_z_sls;
        r.local_kind = 2;
        // The local flange stresses are the same for all cases of this part; only the global ones
        // change from case to case.
        for (int k = 0; k < 3; ++k) r.sigma_ux_i[k] = s.sigma_ux[k], r.sigma_uy_i[k] = s.sigma_uy[k];
        r.sigma_Rd = design(d->safety.gamma_M_ser, Mat_Design_Value);
        r.tau_Rd = design(d->safety.gamma_M_ser, Mat_Shear_Strength);
        if (list && level > 0) {
            space();
            OList_Printf(
                list,
                "%szulässige Spannung: ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M,ser╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r%s└╬\\M,ser╬r) = %.1lf N/mm²\n"_cp,
                P, r.sigma_Rd, Rec_Times_Sign, r.tau_Rd);
        }
        if (r.sigma_Rd < 0.001 || r.tau_Rd < 0.001) return refuse();
        const int n1 = d->list1 && d->results1 ? d->list1_count : 0;
        run_part(st, Part{false, d->list1, n1, d->results1, DRR_SLS}, list, level);
    }
    return st.result;
}
