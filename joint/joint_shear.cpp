// The shear part of the joint resistance of a side: the shear and bearing resistance of the bolt
// rows reduced for bolts also in tension (EN 1993-1-8 Table 3.4), the bearing condition of M12 and
// M14 bolts in 2 mm clearance holes (3.6.1(5)), V_j,Rd, the shear of end plate (with its web
// weld), column flange and column web panel, V_pl,Rd of the beam, and the summary line "Gesamt".
#include "joint_resistance.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "bolt_connection.h"
#include "mat_record.h"
#include "num_present.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "safety.h"
#include "verdict_lines.h"
#include "weld_check.h"

#include <algorithm>
#include <cmath>

namespace {

// OList_Add_Space_Before takes no stream, so the check for a list here is what keeps a calculation
// without output from asking for space.
void space(FILE *list) {
    if (list) OList_Add_Space_Before(0.3);
}

// The stop sits at 7.5 from ten rows on and at 7.0 below that. It has to be set before the row
// lines, whose ╬t jumps to it.
void row_tab(int rows) {
    const double tab = rows >= 10 ? 7.5 : 7.0;
    OList_Set_Tabs(2, nullptr, &tab, 1);
}

// The shear rows of the side (1-based, inclusive); first > last when there are none.
struct Shear_Rows {
    // The default is the empty range: loops from first to last do not run and count() gives 0.
    // Welded sides and cover plates keep it.
    int first = 1, last = 0;
    int count() const { return last >= first ? last - first + 1 : 0; }
};

// For an end plate the shear rows are the last m of its N rows: N = 5 and m = 2 give rows 4 to 5,
// and m = 0 gives first = N + 1, an empty range. Both numbers are clamped, so an index i - 1 stays
// below ANSCHLUSS_RESULT_ROWS.
Shear_Rows shear_rows(const Joint_Resistance_Call &c) {
    const Anschluss_Side_Result &s = *c.s;
    Shear_Rows rows;
    if (c.S->connection_type == ANSCHLUSS_END_PLATE) {
        const int N = std::clamp(s.side_model.rows, 0, int(ANSCHLUSS_RESULT_ROWS));
        const int m = std::clamp(s.shear_rows, 0, N);
        rows.first = N - m + 1;
        rows.last = N;
    } else if (c.S->connection_type == ANSCHLUSS_CLEATS) {
        // Cleats start at row 1 and have at least that row, which table_and_v_j() reads as the
        // column flange's row; the cleat_rows further rows belong to the beam flange.
        rows.last = std::clamp(c.S->cleat_rows + 1, 1, int(ANSCHLUSS_RESULT_ROWS));
    }
    return rows;
}

// The share of a full row of n_b bolts that a row of `bolts` carries.
double share(int bolts, int n_b) { return n_b > 0 ? double(bolts) / n_b : 1.0; }

// Works on the side result by reference, so an object must not outlive its call. The steps share
// s.f_vr_rd: rows_in_shear() fills it, reduce_by_tension() scales it in place and table_and_v_j()
// adds it up. They therefore have to run in that order, which Joint_Shear_Part keeps.
struct Shear_Part {
    const Joint_Resistance_Call &c;
    Anschluss_Side_Result &s;
    FILE *l;
    const char *pre = Rec_Line_Prefix;
    bool end_plate, cleats;
    Shear_Rows rows;
    int n_b;

    explicit Shear_Part(const Joint_Resistance_Call &call)
        : c(call), s(*call.s), l(call.list), end_plate(call.S->connection_type == ANSCHLUSS_END_PLATE),
          cleats(call.S->connection_type == ANSCHLUSS_CLEATS), rows(shear_rows(call)), n_b(call.S->bolts_per_row) {}
    // Detailed lines need both a list and the detail switch. The condition may guard output only,
    // since the results have to be the same without a list.
    bool lines() const { return l && c.detail; }
    bool has(int k) const { return Joint_Computed(&s, k); }

    // The bolts' shear resistance of row i without the reduction by tension (component 11).
    double bolt_shear(int i) const {
        // The component gives the resistance of a full row of n_b bolts. Cleat rows take it
        // unchanged, while an end plate row takes the share of its bolts that act in shear: 2 of 4
        // bolts give half of F_v, and a row without shear bolts gives 0.
        const double F_v = s.components.gk11_f_v_rd;
        if (cleats) return F_v;
        const int n_v = s.row_shear_bolts[i - 1];
        return n_v >= 1 ? share(n_v, n_b) * F_v : 0.0;
    }
    // The bearing resistance of row i (component 12).
    double bearing(int i) const {
        const Anschluss_Component_Results &k = s.components;
        // For cleats the component keeps two values only: index 0 for row 1 and index 1 shared by
        // row 2 and the rows after it.
        if (cleats) return i == 1 ? k.gk12_f_b_rd_cleat[0] : k.gk12_f_b_rd_cleat[1];
        // An end plate has a bearing value for each row, stored from index 0, while i counts from
        // 1.
        if (end_plate) return k.gk12_row[i - 1];
        return 0;
    }

    // Step 1: the rows in shear and bearing. Returns their sum.
    double rows_in_shear() {
        if (l) {
            OList_Heading(l, OList_Heading_Level, "%s", "Abscher-/Lochleibungstragfähigkeit"_cp);
            if (c.level >= 1) space(l);
            if (lines()) {
                OList_Printf(l, "%s╬HTragfähigkeit je Schraubenreihe╬r"_cp, pre);
                OList_Printf(l, "\n");
                if (c.mode0) OList_Printf(l, "%smaßgebende Grundkomponenten: 11, 12\n"_cp, pre);
            }
        }
        // Clears the rows before the shear rows in both arrays, so that no value of an earlier run
        // is left there. With first = 4 these are rows 1 to 3; with no shear rows, first is N + 1
        // and all N rows are cleared.
        for (int i = 1; i < rows.first && i <= ANSCHLUSS_RESULT_ROWS; ++i) s.f_vr_rd[i - 1] = s.f_vr_rd_plain[i - 1] = 0;
        double sum = 0;
        for (int i = rows.first; i <= rows.last; ++i) {
            // Start value for the minimum, meaning that no component has limited the row yet. If
            // neither of the two tests below applies, it is still above 1e9 and the row ends with
            // 0. With 180000 N in shear and 150000 N in bearing the row gets 150000 N.
            double F = 1e10;
            if (has(11) && (cleats || s.row_shear_bolts[i - 1] >= 1)) F = std::min(F, bolt_shear(i));
            // A bearing value that is not positive counts as not available and is left out, so it
            // does not pull the row down to 0.
            if (has(12) && Num_Present_Positive(bearing(i))) F = std::min(F, bearing(i));
            if (F > 1e9) F = 0;
            s.f_vr_rd[i - 1] = F;
            // The plain copy keeps the value before the reduction by tension; reduce_by_tension()
            // changes f_vr_rd only.
            s.f_vr_rd_plain[i - 1] = F;
            sum += F;
        }
        if (lines()) {
            row_tab(rows.count());
            for (int i = rows.first; i <= rows.last; ++i)
                if (Num_Present_Positive(s.f_vr_rd[i - 1]))
                    OList_Printf(l, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n"_cp, pre, i, s.f_vr_rd[i - 1] * 0.001);
            space(l);
        }
        // Joint_Shear_Part uses the sum to decide whether the reduction and the bearing condition
        // are worth running at all.
        return sum;
    }

    // Step 2: the reduction by the tension of the row at full use of its tension resistance.
    void reduce_by_tension() {
        const double F_t = s.components.gk10_f_t_rd;
        // With cleats only row 1 is reduced. The rows from 2 on, which make up V_j,b,Rd, keep
        // their plain value.
        const int last = cleats ? std::min(rows.last, 1) : rows.last;
        if (lines()) {
            OList_Printf(l, "%s╬HAbminderungen aufgrund der Zugkraft"_cp, pre);
            if (end_plate) OList_Printf(l, "%s", "╬r (bei voller Ausnutzung der Biegetragfähigkeit)"_cp);
            OList_Printf(l, "\n");
            OList_Printf(l, "%sF╬\\vr,Rd╬r = f╬\\vt╬r%sF╬\\v,Rd╬r,  f╬\\vt╬r = 1 - F╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r)\n"_cp, pre,
                         Rec_Times_Sign, Rec_Times_Sign);
            if (c.mode0) OList_Printf(l, "%smaßgebende Grundkomponente: 10\n"_cp, pre);
        }
        for (int i = rows.first; i <= last; ++i) {
            // A reference into the result, so the assignment further down changes the stored row.
            // The value before the reduction is saved in old for the printed product.
            double &F = s.f_vr_rd[i - 1];
            // A row without shear resistance has nothing to reduce, but it still gets its line, so
            // the list shows the rows without a gap.
            if (!Num_Present_Positive(F)) {
                if (lines()) OList_Printf(l, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n"_cp, pre, i, F * 0.001);
                continue;
            }
            // The tension resistance of the bolts that act in tension in this row, again as a
            // share of a full row: 2 tension bolts of 4 give half of F_t.
            const double F_tr_max = share(s.row_tension_bolts[i - 1], n_b) * F_t;
            // Force kind 2 is the joint in tension, which keeps its row forces in an array of its
            // own. Whichever array is read must have been filled by the tension part before this
            // step runs.
            const double F_tr = s.force_kind == 2 ? s.f_tr_t_rd[i - 1] : s.f_tr_rd[i - 1];
            const double old = F;
            double f_vt = 1;
            // Without a tension resistance the quotient would divide by zero or nearly so; the row
            // then keeps its value with f_vt = 1.
            if (F_tr_max > 0.001) {
                // The factor 0.714... is 1 / 1.4. A row tension of 70 % of its resistance gives
                // f_vt = 1 - 0.7 / 1.4 = 0.5, and full use gives 0.286. The lower bound 0 takes
                // effect only when the tension exceeds 1.4 times the resistance, and prevents a
                // negative shear resistance.
                f_vt = std::max(0.0, 1 - F_tr * 0.7142857142857143 / F_tr_max);
                F = f_vt * F;
            }
            if (!lines()) continue;
            OList_Printf(l, "%sReihe %d: ╬tF╬\\vr,Rd╬r"_cp, pre, i);
            // Only the wording depends on this limit. A factor between 0.999 and 1 has already
            // been applied to F, although the line does not show it.
            if (f_vt < 0.999) {
                // every level shows the rule's values: the row's tension and the tension
                // resistance of its bolts
                OList_Printf(l, " = %.3lf %s %.1lf kN = %.1lf kN,  F╬\\tr,Rd╬r = %.1lf kN,  ▓F╬\\t,Rd╬r = %.1lf kN"_cp, f_vt,
                             Rec_Times_Sign, old * 0.001, F * 0.001, F_tr * 0.001, F_tr_max * 0.001);
            } else if (c.level == 1) {
                OList_Printf(l, " = %.1lf kN", F * 0.001);
            } else {
                OList_Printf(l, " = %.1lf kN", F * 0.001);
                OList_Printf(l, ",  keine Abminderung");
            }
            OList_Printf(l, "\n");
        }
        if (lines()) space(l);
    }

    // Step 3: M12 and M14 bolts in 2 mm clearance holes may be used when the shear resistance of
    // the row (with its factor 0.85) is at least its bearing resistance.
    Joint_Shear_Status clearance_2mm() {
        // The condition compares shear with bearing, so it can be judged only when both components
        // were computed. Otherwise the step ends without a failure.
        if (!has(11) || !has(12)) return JOINT_SHEAR_DONE;
        // The bolt check expects a whole connection record; only the fastener is filled in and the
        // rest stays zero. A zero return means that the rule does not concern these bolts.
        Bolted_Connection_Record bolts{};
        bolts.fastener = c.S->bolts;
        if (!BoltChk_Factor_2mm_Clearance(&bolts, nullptr)) return JOINT_SHEAR_DONE;
        // Looks for a row with shear resistance before anything is written, so that no heading
        // appears without rows below it.
        bool any = false;
        for (int i = rows.first; i <= rows.last; ++i) any = any || Num_Present_Positive(bolt_shear(i));
        if (!any) return JOINT_SHEAR_DONE;
        if (lines()) {
            OList_Printf(l, "%s╬HM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n"_cp, pre);
            if (c.mode0) OList_Printf(l, "%smaßgebende Grundkomponenten: 11, 12\n"_cp, pre);
        }
        Joint_Shear_Status failed = JOINT_SHEAR_DONE;
        for (int i = rows.first; i <= rows.last; ++i) {
            // Both sides of the comparison come straight from the components and not from f_vr_rd.
            // The reduction by tension therefore does not enter, and the step also works under
            // M-N-V, where rows_in_shear() has not run.
            const double F_v = bolt_shear(i);
            if (!Num_Present_Positive(F_v)) continue;
            const double F_b = bearing(i);
            // The margin of 0.001 N lets equal values pass in spite of rounding. F_v = 50000 N
            // against F_b = 60000 N fails, and the reverse passes.
            const bool ok = F_v + 0.001 >= F_b;
            // One failing row decides the status, but the loop goes on so that the list shows the
            // verdict of every row in shear. The row resistances are not changed.
            if (!ok) failed = JOINT_SHEAR_BEARING_FAILED;
            if (lines()) {
                OList_Printf(l, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.2lf kN %s %.2lf kN = F╬\\br,Rd╬r"_cp, pre, i, F_v * 0.001,
                             OList_Compare_Sign(float(F_v), float(F_b)), F_b * 0.001);
                OList_Printf(l, "  ╬t%s\n"_cp, ok ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok());
            }
        }
        if (lines()) space(l);
        return failed;
    }

    // Step 4: the row table and V_j,Rd (or the distribution's shear under M-N-V).
    void table_and_v_j(bool mnv) {
        // Reads the rows as they stand. Under M-N-V the steps that fill them here are skipped, so
        // the distribution must have stored its row forces in f_vr_rd beforehand.
        double sum = 0;
        for (int i = rows.first; i <= rows.last; ++i) sum += s.f_vr_rd[i - 1];
        if (l) {
            row_tab(rows.count());
            OList_Printf(l, "%s", pre);
            if (c.level >= 1) OList_Printf(l, "%s", "╬H"_cp);
            if (mnv) {
                OList_Printf(l, "%s", "Scherkraft je Schraubenreihe╬r (MNV-Interaktion)"_cp);
            } else {
                OList_Printf(l, "%s", "Tragfähigkeit je Schraubenreihe"_cp);
                if (cleats || c.level > 1)
                    OList_Printf(l, "%s", "╬r (endgültig)"_cp);
                else if (c.level == 1)
                    OList_Printf(l, "%s", "╬r (Abscheren/Lochleibung)"_cp);
            }
            OList_Printf(l, "\n");
            for (int i = rows.first; i <= rows.last; ++i)
                OList_Printf(l, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n"_cp, pre, i, s.f_vr_rd[i - 1] * 0.001);
            // The sum line is for end plates only, because the rows of cleats belong to two
            // different resistances and have no common sum.
            if (c.level >= 1 && !mnv && end_plate && Num_Present_Positive(sum))
                OList_Printf(l, "%s╬t▓F╬\\vr,Rd╬r = %.1lf kN\n"_cp, pre, sum * 0.001);
            space(l);
        }
        if (mnv) {
            if (l && c.level > 1 && Num_Present_Positive(sum)) {
                const double tab = 18.0;
                OList_Set_Tabs(2, nullptr, &tab, 1);
                OList_Printf(l, "%s%s", pre, "╬H"_cp);
                OList_Printf(l, "%s", "resultierende Kraft╬r (MNV-Interaktion)"_cp);
                OList_Printf(l, "\n");
                OList_Printf(l, "%sresultierende Scherkraft ╬tF╬\\v,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN\n"_cp, pre, sum * 0.001);
                OList_Printf(l, "\n");
            }
            // Under M-N-V the sum is a force from the distribution and not a resistance, so V_j,Rd
            // is set to 0 and the function ends before the resistance lines.
            s.v_j_rd = 0;
            return;
        }
        // Both values must start from 0: v_j_b_rd is accumulated row by row below, and for an end
        // plate it has to stay 0.
        s.v_j_rd = s.v_j_b_rd = 0;
        if (cleats) {
            // Row 1 connects the cleat to the column flange and the other rows to the beam flange,
            // so they are not added together. Rows of 60, 40 and 40 kN give V_j,Rd = 60 kN and
            // V_j,b,Rd = 80 kN.
            s.v_j_rd = s.f_vr_rd[0];
            for (int i = 2; i <= rows.last; ++i) s.v_j_b_rd += s.f_vr_rd[i - 1];
        } else {
            s.v_j_rd = sum;
        }
        // From here on there is only output; the results above are complete with or without a
        // list.
        if (!l) return;
        OList_Printf(l, "%s%sAbscher-/Lochleibungstragfähigkeit"_cp, pre, c.level >= 1 ? "╬H"_cp : "");
        OList_Printf(l, "\n");
        if (cleats) {
            const double tab = 14.0;
            OList_Set_Tabs(2, nullptr, &tab, 1);
            OList_Printf(l, "%sStützenflansch╬tV╬\\j,Rd╬r = F╬\\v1,Rd╬r = %.1lf kN\n"_cp, pre, s.v_j_rd * 0.001);
            if (Num_Present_Positive(s.v_j_b_rd)) {
                OList_Printf(l, "%sTrägerflansch╬tV╬\\j,b,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN  (Reihe 2"_cp, pre,
                             s.v_j_b_rd * 0.001);
                if (rows.last > 2) OList_Printf(l, " bis %d", rows.last);
                OList_Printf(l, ")\n");
            }
        } else {
            OList_Printf(l, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN\n"_cp, pre, s.v_j_rd * 0.001);
        }
        space(l);
    }

    // Steps 5 to 7: the shear of end plate or column flange, of the column web panel and of the
    // beam. Returns the result groups it formed.
    int plate_shear() {
        // Component 1 must have been computed as well as positive; its value alone could not tell
        // a missing result from a real one.
        const bool panel = has(1) && Num_Present_Positive(s.components.gk1_v_wp_rd);
        const int type = c.S->connection_type;
        const bool plate = !c.splice && (type == ANSCHLUSS_END_PLATE || type == ANSCHLUSS_WELDED);
        // Counts the kinds of resistance formed here. Joint_Shear_Part adds them to its own count
        // to decide on the summary.
        int groups = 0;
        if (panel || plate) {
            if (l) {
                OList_Heading(l, OList_Heading_Level, "%s", "Schubtragfähigkeit"_cp);
                if (c.level >= 1) space(l);
            }
            const double gamma_m0 = c.r->safety.gamma[SAFETY_M0];
            const double d_w = s.side_model.beam.d_w;
            // Records that an end plate or column flange was treated. It then counts as one group,
            // and its text is set apart from the web panel's.
            bool block = false;
            if (type == ANSCHLUSS_END_PLATE) {
                // These texts are used as format strings and must match the arguments of
                // Joint_Plate_Shear_With_Weld: label takes the prefix, formula two times signs,
                // values takes tau, t and l_eff if values_with_tau is set and otherwise only t and
                // l_eff, governed one force, and level0 the prefix and a force.
                Joint_Plate_Shear_Texts tx{};
                tx.title = "Schubtragfähigkeit des Stirnblechs\n"_cp;
                tx.label = "%sStirnblech:  V╬\\ep,Rd╬r"_cp;
                tx.formula = " = Í╬\\Rd╬r%st╬\\ep╬r%sl╬\\eff╬r"_cp;
                tx.values = ",  Í╬\\Rd╬r = %.1lf N/mm²,  t╬\\ep╬r = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp;
                tx.governed = "V╬\\ep,Rd╬r = F╬\\w,Rd╬r = %.2lf kN"_cp;
                tx.level0 = "%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = %.2lf kN\n"_cp;
                tx.values_with_tau = true;
                // Drops the weld line when weld and plate give the same resistance; shear_joint()
                // in joint_side.cpp leaves this unset and prints it.
                tx.silent_when_equal = true;
                const double tau = Mat_Shear_Strength(c.S->end_plate.mat.fy, gamma_m0);
                // The geometry's "local weld resistance" switch checks the end plate's web weld.
                const bool weld = c.r->geometry.geometry_switch_h != 0;
                s.v_ep_rd = Joint_Plate_Shear_With_Weld(*c.r, *c.S, s, tau, c.S->end_plate.t, tx, l, c.level, weld);
                block = true;
            } else if (type == ANSCHLUSS_WELDED) {
                const Profile_Record &col = c.r->geometry.column.section;
                const double tau = Mat_Shear_Strength(col.mat.fy, gamma_m0);
                // Shear strength times flange thickness times the length d_w: 135 N/mm² x 10 mm x
                // 300 mm = 405000 N, printed as 405.00 kN. No weld is compared here.
                s.v_cf_rd = tau * col.t_u * d_w;
                if (l && c.level >= 1) {
                    OList_Printf(l, "%s", pre);
                    OList_Printf(l, "%s", "╬H"_cp);
                    OList_Printf(l, "%s", "Schubtragfähigkeit des Stützenflanschs\n"_cp);
                    OList_Printf(l, "%sV╬\\cf,Rd╬r"_cp, pre);
                    if (c.level == 1) {
                        OList_Printf(l, " = %.2lf kN", s.v_cf_rd * 0.001);
                    } else {
                        OList_Printf(l, " = Í╬\\Rd╬r%st╬\\fu╬r%sl╬\\eff╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
                        OList_Printf(l, " = %.2lf kN", s.v_cf_rd * 0.001);
                        OList_Printf(l, ",  Í╬\\Rd╬r = %.1lf N/mm²,  t╬\\fu╬r = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp,
                                     tau, col.t_u, d_w);
                    }
                    OList_Printf(l, "\n");
                }
                block = true;
            }
            if (block) ++groups;
            if (panel) {
                s.v_wp_rd = s.components.gk1_v_wp_rd;
                ++groups;
                if (l) {
                    if (block && c.level >= 1) space(l);
                    OList_Printf(l, "%s", pre);
                    if (c.level >= 1) {
                        OList_Printf(l, "%s", "╬H"_cp);
                        OList_Printf(l, "%s", "Schubtragfähigkeit des Stützenstegs "_cp);
                        OList_Printf(l, "\n%s", pre);
                        if (c.detail && c.mode0) {
                            OList_Printf(l, "%s", "maßgebende Grundkomponente: 1\n"_cp);
                            OList_Printf(l, "%s", pre);
                        }
                    } else {
                        OList_Printf(l, "%s", "Schubtragfähigkeit des Stützenstegs "_cp);
                    }
                    OList_Printf(l, "V╬\\wp,Rd╬r%s = %.2lf kN\n"_cp, "", s.v_wp_rd * 0.001);
                }
            }
        }
        // V_pl,Rd of the beam, which component 7 computes with its flange resistance.
        if (has(7) && Num_Present_Positive(s.components.gk7_v_pl_rd)) {
            // The value is taken over and counted as a group, but no line is written for it here.
            s.v_pl_rd = s.components.gk7_v_pl_rd;
            ++groups;
        }
        space(l);
        return groups;
    }

    // Step 8: the summary of the joint's resistances.
    void summary() {
        // The position in this array carries meaning and must match formats below: item 0 is a
        // moment, item 5 needs an extra string argument, and from item 6 on the line may break.
        const double items[9] = {s.m_j_rd, s.n_j_t_rd, s.n_j_c_rd, s.v_j_rd, s.v_j_b_rd,
                                 s.v_wp_rd, s.v_ep_rd, s.v_bw_rd, s.v_cf_rd};
        bool any = false;
        // With no positive item the function leaves before the heading, so no empty section
        // appears. What follows needs a list, which the caller checks.
        for (double v : items) any = any || Num_Present_Positive(v);
        if (!any) return;
        OList_End_Paragraph(l);
        OList_Heading(l, OList_Heading_Level, "%s", "Gesamt");
        if (c.level >= 1) space(l);
        OList_Printf(l, "%s", pre);
        const char *formats[9] = {"M╬\\j,Rd╬r = %.1lf kNm  "_cp,  "N╬\\j,t,Rd╬r = %.1lf kN  "_cp,
                                  "N╬\\j,c,Rd╬r = %.1lf kN  "_cp, "V╬\\j,Rd╬r = %.1lf kN  "_cp,
                                  "V╬\\j,b,Rd╬r = %.1lf kN  "_cp, "V╬\\wp,Rd╬r%s = %.1lf kN  "_cp,
                                  "V╬\\ep,Rd╬r = %.1lf kN  "_cp,  "V╬\\bw,Rd╬r = %.1lf kN  "_cp,
                                  "V╬\\cf,Rd╬r = %.1lf kN  "_cp};
        int written = 0;
        for (int i = 0; i < 9; ++i) {
            if (!Num_Present_Positive(items[i])) continue;
            // Breaks the line before the seventh entry. With all items present that is V_ep,Rd; if
            // one of the first six is missing, six entries are reached only after V_ep,Rd and the
            // break moves to the next item written.
            if (i >= 6 && written == 6) OList_Printf(l, "\n%s", pre);
            // Moments are held in Nmm and forces in N: 250000000 Nmm becomes 250.0 kNm, and 80000
            // N becomes 80.0 kN.
            const double value = i == 0 ? items[i] * 1e-6 : items[i] * 0.001;
            if (i == 5)
                OList_Printf(l, formats[i], "", value);
            else
                OList_Printf(l, formats[i], value);
            ++written;
        }
        OList_Printf(l, "\n");
        space(l);
    }
};

}  // namespace

// Forms tau * t * d_w and, if weld is set, compares it with the web weld over the same length; the
// smaller value in N is returned. Shear_Part uses it for the end plate, shear_joint() also for the
// beam web. The list and level decide only what is written, never the result.
double Joint_Plate_Shear_With_Weld(const Anschluss_Record &r, const Anschluss_Side &S, const Anschluss_Side_Result &s,
                                   double tau, double t, const Joint_Plate_Shear_Texts &tx, FILE *list, int level,
                                   bool weld) {
    const double l_eff = s.side_model.beam.d_w;
    double V = tau * t * l_eff;
    const bool printing = list && level >= 1;
    if (printing) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", "╬H"_cp);
        OList_Printf(list, "%s", tx.title);
        OList_Printf(list, tx.label, Rec_Line_Prefix);
        if (level == 1) {
            OList_Printf(list, " = %.2lf kN", V * 0.001);
        } else {
            OList_Printf(list, tx.formula, Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, " = %.2lf kN", V * 0.001);
            if (tx.values_with_tau)
                OList_Printf(list, tx.values, tau, t, l_eff);
            else
                OList_Printf(list, tx.values, t, l_eff);
        }
        OList_Printf(list, "\n");
    }
    const Weld_Record &w = S.weld_web;
    // A throat of 0.1 mm or less counts as no weld, and the plate value then stands alone.
    if (weld && w.a > 0.1) {
        const double gamma_m2 = r.safety.gamma[SAFETY_M2];
        // The weld always joins the end plate and the beam web, so these two are passed to the
        // weld check, even when tau and t describe the beam web as the part in shear.
        Plate_Record plate{}, beam{};
        Plate_Clear(&plate);
        Plate_Clear(&beam);
        Mat_Copy(&S.end_plate.mat, &plate.mat);
        plate.t = S.end_plate.t;
        Mat_Copy(&s.side_model.beam.mat, &beam.mat);
        beam.t = s.side_model.beam.t_w;
        // The derivation of the weld strength is printed from level 2 on; with a null stream the
        // strength is still computed.
        FILE *derivation = printing && level >= 2 ? list : nullptr;
        const int weld_switch = Anschluss_Weld_Switch(&r);
        double F;
        if (w.full_pen) {
            // A full penetration weld counts once with its throat a, while the fillet welds below
            // count twice, one on each side of the web.
            F = WeldChk_Butt_Strength(&plate, &beam, gamma_m2, derivation, level) * w.a * l_eff;
        } else if (weld_switch == 1) {
            F = 2 * WeldChk_Shear_Strength(&plate, &beam, gamma_m2, derivation, level) * w.a * l_eff;
        } else {
            // The first condition limits the equivalent stress, in which shear along the weld
            // enters as sqrt(3) * tau, hence the division. With 360 N/mm², a = 4 mm and l = 300 mm
            // this gives 2 * 360 * 4 * 300 / 1.732 = 498.8 kN.
            F = 2 * WeldChk_Fillet_Strength_Cond1(&plate, &beam, gamma_m2, derivation, level) * w.a * l_eff /
                std::sqrt(3.0);
        }
        // Within 0.01 N the two are one value, with or without a list.
        const bool equal = std::fabs(F - V) < 0.01;
        // Making the two identical keeps a rounding difference from counting as a governing weld
        // in the comparison at the end.
        if (equal) F = V;
        if (printing && !(equal && tx.silent_when_equal)) {
            OList_Printf(list, "%sSchweißnähte:  F╬\\w,Rd╬r"_cp, Rec_Line_Prefix);
            if (level == 1) {
                OList_Printf(list, " = %.2lf kN", F * 0.001);
            } else {
                if (w.a >= s.side_model.beam.t_w - 0.001)
                    OList_Printf(list, " = f╬\\sw,d╬r%sa%sl╬\\eff╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
                else if (weld_switch == 1)
                    OList_Printf(list, " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r"_cp, Rec_Times_Sign, Rec_Times_Sign,
                                 Rec_Times_Sign);
                else
                    OList_Printf(list, " = 2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r/3╬/1/2╬r"_cp, Rec_Times_Sign, Rec_Times_Sign,
                                 Rec_Times_Sign);
                OList_Printf(list, " = %.2lf kN", F * 0.001);
            }
            // After the step above, F is either exactly V or at least 0.01 N away, so this test
            // and the final one agree on whether the weld governs.
            if (F < V - 0.01) {
                if (level >= 2) {
                    OList_Printf(list, ",  a = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp, w.a, l_eff);
                    OList_Printf(list, "\n%s", Rec_Line_Prefix);
                    OList_Printf(list, "%s", "Schubtragfähigkeit:  "_cp);
                } else {
                    OList_Printf(list, "\n%s", Rec_Line_Prefix);
                }
                OList_Printf(list, tx.governed, F * 0.001);
                OList_Printf(list, " %s", Rec_Verdict_Purple_Marks());
                OList_Printf(list, "\n");
            } else {
                OList_Printf(list, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, V * 0.001);
            }
        }
        // The weld limits the result and the flag reports it to the rest of the program. It is
        // only ever set here, never cleared.
        if (F < V) {
            V = F;
            Rec_Weld_Governs_Flag = 1;
        }
    }
    // Level 0 has this one line, written last so that it shows the value after the comparison with
    // the weld.
    if (list && level == 0) OList_Printf(list, tx.level0, Rec_Line_Prefix, V * 0.001);
    return V;
}

// Runs the steps in order and writes the results into the side result of the call. The parameter
// groups brings in the number of result groups formed before. The return value reports only the
// bearing condition of step 3; a resistance of 0 is not a failure.
Joint_Shear_Status Joint_Shear_Part(const Joint_Resistance_Call &c, int groups, bool mnv) {
    Shear_Part p(c);
    Joint_Shear_Status failed = JOINT_SHEAR_DONE;
    // A welded side has no bolts, and other sides need at least one of the components 11 and 12.
    const bool bolts = c.S->connection_type != ANSCHLUSS_WELDED && (p.has(11) || p.has(12));
    if (bolts) {
        ++groups;
        if (!mnv) {
            const double sum = p.rows_in_shear();
            // The reduction scales the rows just formed, so it must follow rows_in_shear() and
            // precede the table, which prints and adds the final values.
            if (Num_Present_Positive(sum) && p.has(10)) p.reduce_by_tension();
            if (Num_Present_Positive(sum)) failed = p.clearance_2mm();
        } else {
            // The bolts' bearing condition holds whatever the distribution.
            failed = p.clearance_2mm();
        }
        // Comes last because it sums whatever the rows hold by now.
        p.table_and_v_j(mnv);
    }
    groups += p.plate_shear();
    // A summary makes sense from two groups on, for example bolts and end plate; with a single one
    // it would only repeat the result above it.
    if (groups >= 2 && c.list && !mnv) p.summary();
    return failed;
}
