// The joint resistance of one side in one load case by EN 1993-1-8 6.2.7.2: the choice of route,
// the bolt rows of an end-plate side one by one, in groups, limited by the compression zone and by
// the triangular rule with one second pass, M_j,Rd, N_j,t,Rd and N_j,c,Rd, and the report of the
// M-N-V route; welded and cleat sides, the shear part and the interaction are sub-steps.
#include "joint_resistance.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "joint_side.h"
#include "joint_stiffness.h"
#include "num_present.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <algorithm>
#include <cmath>

namespace {

// Start value of a row that no component has limited yet, in N. The test against 1e9 in
// one_by_one() recognises a row still holding it, so the two numbers must keep their distance and
// both lie far above real resistances.
constexpr double kUnlimited = 1e10;
// Print order for the governing components of the rows. It holds the numbers that can end up in
// governing[]; one missing here would be set as a bit but left out of the printed line.
const int kRowOrder[] = {1, 2, 3, 4, 5, 7, 8, 10, 15, 20};

// A null list is accepted, so callers can pass their list on without a test of their own.
void space(FILE *list) {
    if (list) OList_Add_Space_Before(0.3);
}

// Row numbers from 10 on take one more character, so the tab stop moves from 7.0 to 7.5 to keep
// the values clear of the label.
void row_tab(int rows) {
    const double tab = rows >= 10 ? 7.5 : 7.0;
    OList_Set_Tabs(2, nullptr, &tab, 1);
}

// The end-plate route of one call: the rows of the elastic tension zone, their limits of the
// triangular rule and the component that set each row's value last.
struct End_Plate_Rows {
    // Held by reference: the call data must outlive this object. s is the same side result that
    // the call points to, so the steps below work directly on the caller's data.
    const Joint_Resistance_Call &c;
    Anschluss_Side_Result &s;
    const char *pre = Rec_Line_Prefix;
    // Both counts are clamped in the constructor so that loops over them stay inside the fixed
    // result arrays, and n_g never exceeds n.
    int n = 0;                               // rows in the elastic tension zone
    int n_g = 0;                             // rows in tension
    // Filled only when component 10 was computed. Otherwise it stays 0, and both readers,
    // one_by_one() and triangular(), test has(10) before they use it.
    double lim[ANSCHLUSS_RESULT_ROWS] = {};  // lim F_tr,Rd of the triangular rule
    // Component number per row, 0 while nothing has limited the row. The second pass does not
    // clear it, so a row that is not lowered again keeps its earlier entry.
    int governing[ANSCHLUSS_RESULT_ROWS] = {};
    // The report of the current pass.
    FILE *list = nullptr;
    int level = 0;
    bool detail = false;

    End_Plate_Rows(const Joint_Resistance_Call &call) : c(call), s(*call.s) {
        n = std::clamp(s.elastic_rows, 0, int(ANSCHLUSS_RESULT_ROWS));
        n_g = std::clamp(s.tension_bolt_rows, 0, n);
    }
    // Rows count from 1 in the steps and from 0 in the arrays. F returns a reference into the side
    // result, so an assignment to F(r) changes the stored result at once.
    double &F(int r) { return s.f_tr_rd[r - 1]; }
    double h(int r) const { return s.row_lever[r - 1]; }
    bool has(int k) const { return Joint_Computed(&s, k); }
    bool lines() const { return list && detail; }
    bool mode0_lines() const { return lines() && c.mode0; }
    // Sum of rows first to r-1, 0 for r == first. The reductions go from the top row down, so
    // these rows already carry their lowered values when row r is treated.
    double sum_above(int first, int r) {
        double S = 0;
        for (int i = first; i < r; ++i) S += F(i);
        return S;
    }

    // Must run once before the first pass and not before the second. The flange values need the 0
    // because Joint_Lower_Flange reads it as "no value yet" and then takes the first value
    // offered.
    void start() {
        for (int i = 0; i < ANSCHLUSS_RESULT_ROWS; ++i) s.f_tr_rd[i] = 0;
        s.f_c_rd_lower = s.f_c_rd_upper = 0;
        const int n_b = c.S->bolts_per_row;
        if (has(10)) {
            for (int r = 1; r <= n; ++r) {
                // The limit shrinks with the part of the row's bolts that is in tension: 2 of 4
                // bolts and a component value of 400 kN give 0.95 * 0.5 * 400 = 190 kN. Without a
                // bolt count the full share is used, which also avoids a division by zero.
                const double share = n_b > 0 ? double(s.row_tension_bolts[r - 1]) / n_b : 1.0;
                lim[r - 1] = 0.95 * share * s.components.gk10_f_t_rd;
            }
        }
        // Rows are only ever lowered from here in the first pass, so they need a start value above
        // any component's.
        for (int r = 1; r <= n; ++r) F(r) = kUnlimited;
    }

    // Step 4: every row by itself, 6.2.7.2(6). Returns the sum of the rows.
    double one_by_one() {
        const Anschluss_Component_Results &k = s.components;
        // The bolt limit of component 10 sets the rows only when none of the components 3, 4, 5
        // and 8 was computed; otherwise it acts later, through triangular().
        const bool any = has(3) || has(4) || has(5) || has(8);
        if (any) {
            for (int r = 1; r <= n; ++r) {
                const double values[4] = {k.gk3_row[r - 1], k.gk4_row[r - 1], k.gk5_row[r - 1], k.gk8_row[r - 1]};
                const int numbers[4] = {3, 4, 5, 8};
                for (int i = 0; i < 4; ++i) {
                    // The smallest value wins, and with equal values the earlier number in the
                    // list stays governing. Values of 300, 250, 250 and 400 kN for components 3,
                    // 4, 5 and 8 give 250 kN with component 4. In the second pass F(r) starts from
                    // the triangular value, so that value remains an upper bound.
                    if (has(numbers[i]) && Num_Present_Positive(values[i]) && values[i] < F(r)) {
                        F(r) = values[i];
                        governing[r - 1] = numbers[i];
                    }
                }
            }
        } else if (has(10)) {
            for (int r = 1; r <= n; ++r) {
                if (Num_Present_Positive(lim[r - 1]) && lim[r - 1] < F(r)) {
                    F(r) = lim[r - 1];
                    governing[r - 1] = 10;
                }
            }
        }
        double sum = 0;
        for (int r = 1; r <= n; ++r) {
            // A row that still has its start value got no limit from any component. It counts as
            // carrying nothing; left as it is, it would swamp the sum and later the moment.
            if (F(r) > 1e9) F(r) = 0;
            sum += F(r);
        }
        if (lines() && level >= 1 && (any || has(10))) {
            OList_Printf(list, any ? "%s╬HTragfähigkeiten nach EC 3-1-8, %s für Schraubenreihen einzeln betrachtet\n"_cp
                                   : "%s╬HTragfähigkeiten nach EC 3-1-8, %s der Schraubenreihen\n"_cp,
                         pre, "6.2.7.2(6)");
            if (c.mode0) {
                if (!any)
                    OList_Printf(list, "%smaßgebende Grundkomponente: 10\n"_cp, pre);
                else if (c.splice)
                    OList_Printf(list, "%smaßgebende Grundkomponenten: 5, 8\n"_cp, pre);
                else
                    OList_Printf(list, "%smaßgebende Grundkomponenten: 3, 4, 5, 8\n"_cp, pre);
            }
            for (int r = 1; r <= n; ++r) OList_Printf(list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r, F(r) * 0.001);
            space(list);
        }
        return sum;
    }

    // The row line of a reduction with the rows above it, and the comparison of one component.
    // In a group the suffix says "aus"; in the compression zone it does not.
    void reduction_row_line(int r, int first, double S, bool group) {
        // Written only above level 1, so the second pass, which runs as level 1, prints just the
        // resulting row values through new_value_line().
        if (!(lines() && level > 1)) return;
        OList_Printf(list, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  "_cp, pre, r, S * 0.001);
        if (r - first == 1)
            OList_Printf(list, group ? "(aus Reihe %d)" : "(Reihe %d)", first);
        else if (r - first > 1)
            OList_Printf(list, group ? "(aus Reihen %d bis %d)" : "(Reihen %d bis %d)", first, r - 1);
        OList_Printf(list, "\n");
    }
    // Lowers row r to dF when that is smaller by more than 0.001; with the component's line.
    void reduce(int r, int k, double dF, const char *formula) {
        // The old value and the decision are fixed before the report, so the printed comparison
        // and the stored result agree. From 250 kN, a dF of 180 kN lowers the row and makes k
        // governing; a dF of 250 kN changes neither. The 0.001 N margin keeps rounding noise from
        // changing the governing component.
        const double old = F(r);
        const bool lower = old > dF + 0.001;
        if (lines() && level > 1) {
            OList_Printf(list, "%s╬tGk %d:╬túF╬\\tr,Rd╬r = %s - ▓F╬\\tr,Rd╬r = %.1lf kN"_cp, pre, k, formula, dF * 0.001);
            OList_Printf(list, "╬tF╬\\tr,Rd╬r = %.1lf kN  %s  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = %.1lf kN\n"_cp, old * 0.001,
                         Rec_Compare_Sign_Le(old, dF), (lower ? dF : old) * 0.001);
        }
        if (lower) {
            F(r) = dF;
            governing[r - 1] = k;
        }
    }
    void new_value_line(int r) {
        if (lines() && level == 1) OList_Printf(list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r, F(r) * 0.001);
    }

    // Step 5: rows as part of a group, 6.2.7.2(8), on the column and then on the end plate.
    void groups() {
        // A group needs at least two rows in tension.
        if (n_g < 2) return;
        const Anschluss_Component_Results &k = s.components;
        struct Table {
            bool computed;
            const double *resistance;        // component 4 or 5: decides whether the group counts
            const double *second;            // component 3 or 8
            const int (*rows)[2];
            int first_k, second_k;
            const char *title, *numbers, *first_formula, *second_formula;
        };
        // The column comes first, and the end plate then starts from rows the column has already
        // lowered. Both components of an entry use the row ranges stored for component 4 or 5, so
        // their group arrays must share one numbering.
        const Table tables[2] = {
            {has(3) || has(4), k.gk4_group, k.gk3_group, k.gk4_group_rows, 4, 3,
             "%s╬HAbminderungen nach EC 3-1-8, %s für Schraubenreihen als Teil einer Gruppe (Stütze)\n"_cp,
             "%smaßgebende Grundkomponenten: 3, 4\n"_cp, "F╬\\t,fc,Rd╬r"_cp, "F╬\\t,wc,Rd╬r"_cp},
            {has(5) || has(8), k.gk5_group, k.gk8_group, k.gk5_group_rows, 5, 8,
             "%s╬HAbminderungen nach EC 3-1-8, %s für Schraubenreihen als Teil einer Gruppe (Stirnblech)\n"_cp,
             "%smaßgebende Grundkomponenten: 5, 8\n"_cp, "F╬\\t,ep,Rd╬r"_cp, "F╬\\t,wb,Rd╬r"_cp},
        };
        for (const Table &t : tables) {
            if (!t.computed) continue;
            bool titled = false;
            // With n_g tension rows, at most n_g - 1 groups are read: 4 rows give groups 1 to 3.
            // The second bound protects the fixed result array.
            for (int g = 1; g <= n_g - 1 && g <= ANSCHLUSS_RESULT_GROUPS; ++g) {
                if (!Num_Present_Positive(t.resistance[g - 1])) continue;
                // Group tables count rows from 0.
                if (t.rows[g - 1][0] < 0 || t.rows[g - 1][0] > t.rows[g - 1][1]) continue;
                const int first = t.rows[g - 1][0] + 1;
                // The stored range counts from 0 and may reach past the rows treated here. A
                // stored range of 0 to 2 with n = 2 becomes rows 1 to 2. The clamp can leave the
                // range empty, hence the test that follows.
                const int last = std::min(t.rows[g - 1][1], n - 1) + 1;
                if (first > last) continue;
                if (lines() && level >= 1) {
                    if (!titled) {
                        OList_Printf(list, t.title, pre, "6.2.7.2(8)");
                        if (c.mode0) OList_Printf(list, t.numbers, pre);
                    }
                    OList_Printf(list, "%s╬HGruppe %d\n"_cp, pre, g);
                }
                // Set even when nothing is printed; the closing space() then gets a null list and
                // does nothing.
                titled = true;
                for (int r = first; r <= last; ++r) {
                    // Only rows of this group above r count, with the reductions they have just
                    // received. Row r itself is not included, so S stays valid for both components
                    // although the first may lower row r.
                    const double S = sum_above(first, r);
                    reduction_row_line(r, first, S, true);
                    // The column's tension web (3) before its flange (4); the end plate (5) before
                    // the beam web (8).
                    const int order[2] = {t.first_k == 4 ? 3 : 5, t.first_k == 4 ? 4 : 8};
                    for (int kk : order) {
                        const bool is_second = kk == t.second_k;
                        const double R = is_second ? t.second[g - 1] : t.resistance[g - 1];
                        if (!has(kk) || !Num_Present_Positive(R)) continue;
                        // Row r may take what the rows above leave of the group resistance: with
                        // 500 kN for the group and 300 kN in row 1, row 2 gets at most 200 kN. If
                        // the rows above already use up the resistance, the rest is 0 and not
                        // negative.
                        reduce(r, kk, std::max(0.0, R - S), is_second ? t.second_formula : t.first_formula);
                    }
                    new_value_line(r);
                }
            }
            if (titled) space(lines() ? list : nullptr);
        }
    }

    // Step 6: the copy for pure tension (first pass), the reductions by the compression zone,
    // 6.2.7.2(7), and the flange resistances.
    void compression_zone(bool first_pass) {
        // Pure tension has no compression zone, so the copy must be taken before the reductions
        // below; resistances() sums it to N_j,t,Rd. The second pass must not repeat it, or the
        // values of the triangular rule would replace it.
        if (first_pass && s.force_kind != 1) {
            double sum = 0;
            for (int r = 1; r <= n; ++r) {
                s.f_tr_t_rd[r - 1] = F(r);
                sum += F(r);
            }
            if (c.list && c.level >= 1 && Num_Present_Positive(sum)) {
                OList_Printf(c.list, "%s%sTragfähigkeit je Schraubenreihe╬r (Zug)\n"_cp, pre, "╬H"_cp);
                for (int r = 1; r <= n; ++r)
                    OList_Printf(c.list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r, s.f_tr_t_rd[r - 1] * 0.001);
                OList_Printf(c.list, "%s╬t▓F╬\\tr,Rd%s╬r = %.1lf kN\n"_cp, pre, "╬/*"_cp, sum * 0.001);
                space(c.list);
            }
        }
        const bool any = has(1) || has(2) || has(7) || has(15) || has(20);
        // Without a computed compression component the rows stay as they are and both flange
        // resistances keep the 0 from start().
        if (!any) return;
        const Anschluss_Component_Results &k = s.components;
        const double beta = k.transform.beta;
        const bool haunch = s.side_model.haunched != 0;
        if (lines() && level >= 1) {
            OList_Printf(list, "%s╬HAbminderungen nach EC 3-1-8, %s\n"_cp, pre, "6.2.7.2(7)");
            if (c.mode0) {
                if (c.splice)
                    OList_Printf(list, "%smaßgebende Grundkomponente: %s%s\n"_cp, pre, haunch ? "20" : "7",
                                 has(15) ? ", 15" : "");
                else
                    OList_Printf(list, "%smaßgebende Grundkomponenten: 1, 2, %s\n"_cp, pre, haunch ? "20" : "7");
            }
            if (has(1) && beta < 0.001)
                OList_Printf(list, "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n"_cp, pre);
        }
        struct Limit {
            int k;
            double X;
            const char *formula;
        };
        // The rows are limited by the lower-flange values (index 0); the upper ones enter only
        // through Joint_Flange_Resistances. Component 1 is divided by beta: 400 kN with beta = 0.5
        // limits the row sum to 800 kN. For beta below 0.001 its entry is 0 and the component
        // drops out.
        const Limit limits[5] = {
            {1, beta >= 0.001 ? k.gk1_v_wp_rd / beta : 0.0, "V╬\\wp,Rd╬r/╗╬\\j╬r"_cp},
            {2, k.gk2_f_c_wc_rd[0], "F╬\\c,w,Rd╬r"_cp},
            {7, k.gk7_f_c_fb_rd[0], "F╬\\c,f,Rd╬r"_cp},
            {20, k.gk20_f_c_v_rd[0], "F╬\\c,v,Rd╬r"_cp},
            {15, k.gk15_f_c_e_rd, "F╬\\c,e,Rd╬r"_cp},
        };
        for (int r = 1; r <= n; ++r) {
            // A row that carries nothing is left alone, so it gets neither a report line nor a
            // governing component from the compression zone.
            if (F(r) < 0.001) continue;
            const double S = sum_above(1, r);
            bool titled = false;
            for (const Limit &l : limits) {
                if (!has(l.k) || !Num_Present_Positive(l.X)) continue;
                if (!titled) reduction_row_line(r, 1, S, false);
                titled = true;
                // The sum over all rows from the top must stay within each limit, so the lowest
                // rows lose first. With a limit of 600 kN and rows of 250, 250 and 200 kN, rows 1
                // and 2 stay and row 3 drops to 600 - 500 = 100 kN.
                reduce(r, l.k, std::max(0.0, l.X - S), l.formula);
            }
            if (titled) new_value_line(r);
        }
        // Repeating this in the second pass does no harm: the component values are unchanged, and
        // the flange rule only keeps the smaller value.
        Joint_Flange_Resistances(&s, true);
        if (lines() && level >= 1) space(list);
    }

    // Step 7: the triangular rule of 6.2.7.2(9). True when a row exceeded its limit.
    bool triangular() {
        // The rule limits rows by a row above them and by the bolt limit, so it needs two rows and
        // component 10.
        if (n < 2 || !has(10)) return false;
        if (lines() && level >= 1) {
            OList_Printf(list, "%s╬HKontrolle nach EC 3-1-8, %s\n"_cp, pre, "6.2.7.2(9)");
            if (c.mode0) OList_Printf(list, "%smaßgebende Grundkomponente: 10\n"_cp, pre);
        }
        const bool write = lines() && level > 1;
        // The first row from the top that exceeds its limit becomes the pivot and ends the search.
        // The last row is not tried because no row lies below it.
        for (int x = 1; x <= n - 1; ++x) {
            const double F_tx = F(x);
            if (F_tx < 0.001) continue;
            if (write)
                OList_Printf(list, "%sReihe %d: ╬tF╬\\tx,Rd╬r = %.1lf kN,  h╬\\x╬r = %.1lf mm"_cp, pre, x, F_tx * 0.001, h(x));
            if (F_tx <= lim[x - 1] + 0.001) {
                if (write)
                    OList_Printf(list, "  ê  F╬\\tx,Rd╬r ¾ lim F╬\\tx,Rd╬r = %.1lf kN,  keine Abminderung\n"_cp,
                                 lim[x - 1] * 0.001);
                continue;
            }
            // The design-values step keeps only rows above the compression point in tension; a row
            // at or below it cannot be the pivot of a reduction.
            if (h(x) <= 0.001) {
                if (write) OList_Printf(list, "\n");
                return false;
            }
            // The rows below follow a straight line through the compression point: 300 kN at h =
            // 400 mm gives 225 kN at 300 mm and 75 kN at 100 mm, and 0 for a negative lever arm.
            // This is an assignment, not a minimum, so it can also raise a row; the second pass in
            // run() is what applies the other limits to it again.
            for (int r = x + 1; r <= n; ++r) {
                F(r) = F_tx * std::max(0.0, h(r)) / h(x);
                governing[r - 1] = 10;
            }
            if (write) {
                OList_Printf(list, "\n");
                {
                    const OList_Indent in(list);
                    OList_Printf(list, "%sF╬\\tx,Rd╬r %s lim F╬\\tx,Rd╬r = %.1lf kN  ê  "_cp, pre,
                                 Rec_Compare_Sign_Le(F_tx, lim[x - 1]), lim[x - 1] * 0.001);
                    OList_Printf(list, "für alle Reihen r>x gilt:  F╬\\tr,Rd╬r ¾ F╬\\tx,Rd╬r%sh╬\\r╬r/h╬\\x╬r\n"_cp,
                                 Rec_Times_Sign);
                    for (int r = x + 1; r <= n; ++r) {
                        OList_Printf(list, "%s", pre);
                        OList_Printf(list, "F╬\\t%d,Rd╬r = "_cp, r);
                        OList_Printf(list, "%.1lf kN = F╬\\tx,Rd╬r%sh╬\\%d╬r/h╬\\x╬r,  h╬\\%d╬r = %.1lf mm\n"_cp,
                                     F(r) * 0.001, Rec_Times_Sign, r, r, h(r));
                    }
                }
                OList_Printf(list, "%sKontrolle der Tragfähigkeiten (Wiederholung):\n"_cp, pre);
                space(list);
            }
            // Asks run() for the second pass. The rule itself is not applied again afterwards, so
            // there is at most one repetition.
            return true;
        }
        if (lines() && level >= 1) space(list);
        return false;
    }

    unsigned governing_bits() const {
        unsigned bits = 0;
        // Row 1 to n are merged into one set, so a component that governs several rows is printed
        // once; rows without a governing component add nothing.
        for (int r = 1; r <= n; ++r)
            if (governing[r - 1]) bits |= Joint_Component_Bit(governing[r - 1]);
        return bits;
    }

    // Steps 3 to 9: the ordinary route.
    void run() {
        // The order matters: single rows give the start values, groups and compression zone
        // subtract the rows above, and the triangular rule needs the result of all three. Both
        // branches end in resistances(), which reads the rows and flanges from the side result.
        start();
        list = c.list;
        level = c.level;
        detail = c.detail;
        const double sum = one_by_one();
        if (sum <= 0.001) {
            flanges_only();
        } else {
            groups();
            compression_zone(true);
            if (triangular()) {
                // The second pass reports as level 1, and only at a detailed level.
                const bool again = c.list && c.level > 1 && c.detail;
                list = again ? c.list : nullptr;
                level = 1;
                detail = again;
                // Runs without start(), so the rows begin at the values of the triangular rule and
                // can only go down from there. The calculation is repeated even when nothing is
                // reported.
                one_by_one();
                groups();
                compression_zone(false);
                list = c.list;
                level = c.level;
                detail = c.detail;
            }
            final_listing();
        }
        resistances();
    }

    // Step 4.5: no row carries tension: only the flange resistances.
    void flanges_only() {
        // The flanges still hold the 0 from start() here, because compression_zone() is not called
        // on this path.
        Joint_Flange_Resistances(&s, true);
        const bool haunch = s.side_model.haunched != 0;
        if (!(c.list && c.level >= 1)) return;
        if (c.detail && c.mode0) {
            if (c.splice)
                OList_Printf(c.list, "%smaßgebende Grundkomponente: %d%s\n"_cp, pre, haunch ? 20 : 7, has(15) ? ", 15" : "");
            else
                OList_Printf(c.list, "%smaßgebende Grundkomponenten: 1, 2, %d\n"_cp, pre, haunch ? 20 : 7);
        }
        OList_Printf(c.list, "%s%sTragfähigkeit der Flansche\n"_cp, pre, "╬H"_cp);
        OList_Printf(c.list, "%s▓F╬\\c,Rd%s╬r = %.1lf kN\n"_cp, pre, "╬/*"_cp, (s.f_c_rd_lower + s.f_c_rd_upper) * 0.001);
        space(c.list);
    }

    // Step 8: the rows for bending, the governing components and the flanges.
    void final_listing() {
        if (!c.list) return;
        FILE *l = c.list;
        row_tab(n);
        OList_Printf(l, "%s%s", pre, c.level >= 1 ? "╬H"_cp : "");
        OList_Printf(l, "%s\n", "Tragfähigkeit je Schraubenreihe╬r (Biegung)"_cp);
        double sum = 0;
        for (int r = 1; r <= n; ++r) {
            sum += F(r);
            // From level 1 on the lever arms were already listed under the heading, so only the
            // short listing at level 0 adds them, and only when there is a lever arm z.
            if (c.level >= 1)
                OList_Printf(l, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r, F(r) * 0.001);
            else if (c.z >= 0.001)
                OList_Printf(l, "%sReihe %2d (h╬\\r╬r = %.1lf mm): ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r, h(r), F(r) * 0.001);
            else
                OList_Printf(l, "%sReihe %2d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r, F(r) * 0.001);
        }
        if (c.level >= 1) {
            if (Num_Present_Positive(sum)) OList_Printf(l, "%s╬t▓F╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, sum * 0.001);
            Joint_Print_Governing(l, governing_bits(), kRowOrder, int(sizeof kRowOrder / sizeof kRowOrder[0]));
            space(l);
        }
        if (s.force_kind != 2) {
            OList_Printf(l, "%s%sTragfähigkeit der Flansche╬r (Druck)\n"_cp, pre, c.level >= 1 ? "╬H"_cp : "");
            OList_Printf(l, "%s▓F╬\\c,Rd╬/*╬r = %.1lf kN\n"_cp, pre, (s.f_c_rd_lower + s.f_c_rd_upper) * 0.001);
            if (c.level >= 1) space(l);
            // resistances() writes its bending heading only from level 1 on; at level 0 this line
            // stands in for it, ahead of the values that follow.
            if (c.level == 0) OList_Printf(l, "%sBiegetragfähigkeit\n"_cp, pre);
        }
    }

    // Step 9: M_j,Rd, N_j,t,Rd and N_j,c,Rd.
    void resistances() {
        FILE *l = c.list;
        s.m_j_rd = 0;
        bool below = false;
        // Without a lever arm the moment resistance stays 0.
        if (c.z > 0.001) {
            for (int r = 1; r <= n; ++r) {
                // Rows at or below the compression point add nothing. The product is in Nmm and is
                // printed as kNm with 1e-6: 300 kN at 400 mm and 225 kN at 300 mm give 120 + 67.5
                // = 187.5 kNm.
                if (h(r) > 0) s.m_j_rd += h(r) * F(r);
                // Remembers rows clearly below the compression point, by more than 0.1 mm, so that
                // the printed formula gets its note on the rows it covers.
                below = below || h(r) < -0.1;
            }
        }
        if (l && Num_Present_Positive(s.m_j_rd)) {
            if (c.level >= 1) {
                OList_Printf(l, "%s%sBiegetragfähigkeit"_cp, pre, "╬H"_cp);
                if (c.level != 1) OList_Printf(l, "%s", " ╬r╬Sbezüglich des Druckpunkts"_cp);
                OList_Printf(l, "\n");
            }
            OList_Printf(l, "%sM╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r%sh╬\\r╬r)"_cp, pre, Rec_Times_Sign);
            OList_Printf(l, " = %.1lf kNm", s.m_j_rd * 1e-6);
            if (below) OList_Printf(l, "%s", "  für h╬\\r╬r ‗ 0"_cp);
            OList_Printf(l, "\n");
        }
        // Uses the rows as saved before the compression zone lowered them, so N_j,t,Rd can exceed
        // the sum of the bending rows. For force kind 1 no copy was taken and the stored value is
        // left untouched.
        if (s.force_kind != 1) {
            s.n_j_t_rd = 0;
            for (int r = 1; r <= n; ++r) s.n_j_t_rd += s.f_tr_t_rd[r - 1];
        }
        if (l && Num_Present_Positive(s.n_j_t_rd)) {
            OList_Printf(l, "%s%sZugtragfähigkeit\n"_cp, pre, c.level >= 1 ? "╬H"_cp : "");
            OList_Printf(l, "%sN╬\\j,t,Rd╬r = ▓F╬\\tr,Rd%s╬r = %.1lf kN\n"_cp, pre, "╬/*"_cp, s.n_j_t_rd * 0.001);
        }
        if (s.force_kind != 2) s.n_j_c_rd = s.f_c_rd_lower + s.f_c_rd_upper;
        if (l && Num_Present_Positive(s.n_j_c_rd)) {
            OList_Printf(l, "%s%sDrucktragfähigkeit\n"_cp, pre, c.level >= 1 ? "╬H"_cp : "");
            OList_Printf(l, "%sN╬\\j,c,Rd╬r = ▓F╬\\c,Rd%s╬r = %.1lf kN\n"_cp, pre, "╬/*"_cp, s.n_j_c_rd * 0.001);
        }
        space(l);
    }
};

// Step 2: heading and the distances of the tension rows. False when the side has no tension row
// outside the compression-only case: no bending part then.
bool end_plate_heading(const Joint_Resistance_Call &c, bool mnv) {
    const Anschluss_Side_Result &s = *c.s;
    const int n = std::clamp(s.elastic_rows, 0, int(ANSCHLUSS_RESULT_ROWS));
    FILE *l = c.list;
    const char *pre = Rec_Line_Prefix;
    // This case comes before the row count test on purpose: a side in compression only needs no
    // tension row, yet its bending part must still run for the flanges.
    if (s.force_kind == 1 && Joint_Tension_Component_Flag == 0) {
        if (l) {
            OList_Heading(l, OList_Heading_Level, "%s", "Drucktragfähigkeit"_cp);
            if (c.level >= 1) space(l);
        }
        return true;
    }
    if (n < 1) return false;
    // From here on only the text differs; the answer is true whether or not there is a list.
    if (!l) return true;
    if (s.force_kind == 2 && c.z < 0.001) {
        OList_Heading(l, OList_Heading_Level, "%s", "Zugtragfähigkeit"_cp);
        if (c.level >= 1) space(l);
        return true;
    }
    if (!mnv) {
        const char *title = s.force_kind == 1   ? "Biege-/Drucktragfähigkeit"_cp
                            : s.force_kind == 2 ? "Biege-/Zugtragfähigkeit"_cp
                                                : "Biegetragfähigkeit"_cp;
        OList_Heading(l, OList_Heading_Level, "%s", title);
        if (c.level >= 1) space(l);
    }
    if (c.level < 1) return true;
    OList_Printf(l, "%sAbstand der Zug-Schraubenreihe%s vom Druckpunkt:", pre, n == 1 ? "" : "n");
    OList_Printf(l, "%s", n <= 3 ? " " : "\n");
    const OList_Indent rows_in(l, n > 3);
    if (n > 3) OList_Printf(l, "%s", pre);
    for (int r = 1; r <= n; ++r) {
        if (r > 1) {
            // Starts a new line after seven distances: with 9 rows, h1 to h7 stand on the first
            // line and h8 and h9 on the second.
            if ((r - 1) % 7 == 0)
                OList_Printf(l, "\n%s", pre);
            else
                OList_Printf(l, ",  ");
        }
        OList_Printf(l, "h╬\\%d╬r = %.1lf mm"_cp, r, s.row_lever[r - 1]);
    }
    OList_Printf(l, "\n");
    space(l);
    return true;
}

// Step 10.3 and 10.4: the report of a successful M-N-V interaction.
void mnv_report(const Joint_Resistance_Call &c) {
    Anschluss_Side_Result &s = *c.s;
    const int n = std::clamp(s.elastic_rows, 0, int(ANSCHLUSS_RESULT_ROWS));
    FILE *l = c.list;
    const char *pre = Rec_Line_Prefix;
    if (l) {
        double sum = 0;
        // The row values are forces from the distribution here, not resistances. With no tension
        // in any row the whole block is left out.
        for (int r = 1; r <= n; ++r) sum += s.f_tr_rd[r - 1];
        if (Num_Present_Positive(sum)) {
            row_tab(n);
            OList_Printf(l, "%s%s", pre, c.level >= 1 ? "╬H"_cp : "");
            OList_Printf(l, "%s\n", "Zugkraft je Schraubenreihe╬r (MNV-Interaktion)"_cp);
            for (int r = 1; r <= n; ++r) {
                const double F = s.f_tr_rd[r - 1] * 0.001;
                if (c.level >= 1)
                    OList_Printf(l, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r, F);
                else if (c.z >= 0.001)
                    OList_Printf(l, "%sReihe %2d (h╬\\r╬r = %.1lf mm): ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r,
                                 s.row_lever[r - 1], F);
                else
                    OList_Printf(l, "%sReihe %2d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, r, F);
            }
            if (c.level >= 1 && s.force_kind == 2) OList_Printf(l, "%s╬t▓F╬\\tr,Rd╬r = %.1lf kN\n"_cp, pre, sum * 0.001);
            space(l);
        }
        if (Num_Present_Positive(s.f_c_rd_lower) || Num_Present_Positive(s.f_c_rd_upper)) {
            OList_Printf(l, "%s%sDruckkraft in den Flanschen╬r (MNV-Interaktion)\n"_cp, pre, c.level >= 1 ? "╬H"_cp : "");
            if (Num_Present_Positive(s.f_c_rd_lower))
                OList_Printf(l, "%sunten: ╬tF╬\\c,Rd╬r = %.1lf kN\n"_cp, pre, s.f_c_rd_lower * 0.001);
            if (Num_Present_Positive(s.f_c_rd_upper))
                OList_Printf(l, "%soben: ╬tF╬\\c,Rd╬r = %.1lf kN\n"_cp, pre, s.f_c_rd_upper * 0.001);
            if (c.level >= 1) space(l);
        }
        if (c.level == 0) OList_Printf(l, "%sBiegetragfähigkeit\n"_cp, pre);
    }
    // The distribution yields forces and no separate M and N resistances, so these results are
    // cleared. This must stay ahead of the return for a null list, or a run without a report would
    // keep old values.
    s.m_j_rd = s.n_j_c_rd = s.n_j_t_rd = 0;
    if (!l) return;
    if (c.level > 1 && (Num_Present_Positive(s.mnv_f_t) || Num_Present_Positive(s.mnv_f_c))) {
        const double tab = 18.0;
        OList_Set_Tabs(2, nullptr, &tab, 1);
        OList_Printf(l, "%s%s", pre, "╬H"_cp);
        OList_Printf(l, "%s\n", "resultierende Kräfte╬r (MNV-Interaktion)"_cp);
        if (Num_Present_Positive(s.mnv_f_t))
            OList_Printf(l, "%sresultierende Zugkraft ╬tF╬\\t,Rd╬r = %.1lf kN  bei  h╬\\t╬r = %.1lf mm\n"_cp, pre,
                         s.mnv_f_t * 0.001, s.mnv_h_t);
        if (Num_Present_Positive(s.mnv_f_c)) {
            OList_Printf(l, "%sresultierende Druckkraft ╬tF╬\\c,Rd╬r = %.1lf kN"_cp, pre, s.mnv_f_c * 0.001);
            // The position of the compression force is mentioned only when it lies more than 0.1
            // mm from the reference point.
            if (std::fabs(s.mnv_h_c) > 0.1) OList_Printf(l, "  bei  h╬\\c╬r = %.1lf mm"_cp, s.mnv_h_c);
            OList_Printf(l, "\n");
        }
    } else if (c.level == 1) {
        // Takes back the 0.3 that space() added after the preceding block, since no block of
        // resultants follows at this level.
        OList_Add_Space_Before(-0.3);
    }
}

}  // namespace

// The range test comes first so that the shift stays valid for any n. Component 10 is status bit 9
// here, whereas Joint_Component_Bit puts it at bit 10; the two masks must not be mixed.
bool Joint_Computed(const Anschluss_Side_Result *s, int n) { return n >= 1 && n <= 21 && (s->status & (1 << (n - 1))); }

void Joint_Lower_Flange(double *flange, double value) {
    if (!Num_Present_Positive(value)) return;
    // A flange at 0 means "not set yet", so the first value is taken whatever its size. Offers of
    // 500, 420 and 450 kN in turn leave 420 kN.
    if (*flange <= 0.001 || value < *flange) *flange = value;
}

// Does not reset the flanges: it continues from what they hold, so a caller that wants a fresh
// result must set them to 0 first, as End_Plate_Rows::start() does.
void Joint_Flange_Resistances(Anschluss_Side_Result *s, bool with_15) {
    const Anschluss_Component_Results &k = s->components;
    const double beta = k.transform.beta;
    auto both = [s](double lower, double upper) {
        Joint_Lower_Flange(&s->f_c_rd_lower, lower);
        Joint_Lower_Flange(&s->f_c_rd_upper, upper);
    };
    // Below 0.001 the division by beta would give a huge or infinite value, so component 1 then
    // sets no limit at all.
    if (Joint_Computed(s, 1) && beta >= 0.001) both(k.gk1_v_wp_rd / beta, k.gk1_v_wp_rd / beta);
    if (Joint_Computed(s, 2)) both(k.gk2_f_c_wc_rd[0], k.gk2_f_c_wc_rd[1]);
    if (Joint_Computed(s, 7)) both(k.gk7_f_c_fb_rd[0], k.gk7_f_c_fb_rd[1]);
    if (Joint_Computed(s, 20)) both(k.gk20_f_c_v_rd[0], k.gk20_f_c_v_rd[1]);
    if (with_15 && Joint_Computed(s, 15)) both(k.gk15_f_c_e_rd, k.gk15_f_c_e_rd);
    // A value this large stands for "no limit found" and is stored as 0, in line with the rows in
    // one_by_one().
    if (s->f_c_rd_lower > 1e9) s->f_c_rd_lower = 0;
    if (s->f_c_rd_upper > 1e9) s->f_c_rd_upper = 0;
}

void Joint_Print_Governing(FILE *list, unsigned governing, const int *order, int count) {
    if (!list || !governing) return;
    OList_Printf(list, "%sMögliches Versagen durch Grundkomponente"_cp, Rec_Line_Prefix);
    bool first = true;
    for (int i = 0; i < count; ++i) {
        // The caller's order decides the sequence, not the bit position. Bits 3 and 10 print as "
        // 3, 10"; a bit whose number is not in the order is passed over.
        if (!(governing & Joint_Component_Bit(order[i]))) continue;
        OList_Printf(list, "%s %d", first ? "" : ",", order[i]);
        first = false;
    }
    OList_Printf(list, "\n");
}

int Joint_Bolt_Row_Resistances(Anschluss_Record *r, int side, Anschluss_Side_Result *s, FILE *list, int level) {
    // A null record or result leaves S null, so the one test below covers these cases as well as a
    // side the geometry does not provide.
    const Anschluss_Side *S = r && s ? Anschluss_Geometry_Side(&r->geometry, side) : nullptr;
    if (!S) return 1;
    // Zeroed at the start, so z is 0 for the shear part when the bending part is skipped before
    // the lever arm is known.
    Joint_Resistance_Call c{};
    c.r = r;
    c.side = side;
    c.S = S;
    c.s = s;
    c.list = list;
    c.level = level;
    c.detail = level >= 1 && r->print.intermediate_results;
    c.mode0 = Anschluss_Selection_Mode(r) == 0;
    c.splice = r->geometry.kind == ANSCHLUSS_KIND_SPLICE;
    const char *pre = Rec_Line_Prefix;
    const int type = S->connection_type;
    const bool mnv = type == ANSCHLUSS_END_PLATE && r->geometry.mnv_interaction;
    if (mnv && list && level > 1) {
        OList_Printf(list, "%sDie MNV-Interaktion berechnet die optimale Verteilung der Kräfte auf die Traganteile der Verbindung.\n"_cp, pre);
        OList_Printf(list, "%sDie Werte F╬\\tr,Rd╬r, F╬\\c,Rd╬r, F╬\\vr,Rd╬r sind daher keine Tragfähigkeiten sondern resultierende Kräfte aus der Verteilung.\n"_cp, pre);
        OList_Printf(list, "%sMaximal aufnehmbare Größen (M╬\\j,Rd╬r, V╬\\j,Rd╬r etc.) werden nicht ermittelt.\n"_cp, pre);
    }
    // Without a bending part the shear part still has to run; the 0 tells it that no result groups
    // were written before it.
    if (!Anschluss_Bending_Switch(r) || (c.splice && type == ANSCHLUSS_WELDED)) return Joint_Shear_Part(c, 0, false);

    // Must be set before any route is chosen: the flange route, the heading and the end-plate rows
    // all read c.z.
    c.z = Stiff_Lever_Arm(&r->geometry, side, s, nullptr, nullptr, nullptr, 0);
    if (type == ANSCHLUSS_WELDED || type == ANSCHLUSS_CLEATS) {
        Joint_Flange_Route(c);
        return Joint_Shear_Part(c, 1, false);
    }
    if (type != ANSCHLUSS_END_PLATE) return Joint_Shear_Part(c, 1, false);

    // An end plate without a tension row, outside the compression-only case, has no bending part
    // and goes on to shear with 0 groups.
    if (!end_plate_heading(c, mnv)) return Joint_Shear_Part(c, 0, false);
    int failed = 0;
    if (mnv) {
        if (Joint_MNV_Interaction(&r->geometry, side, s) == 0) {
            // z and the compression force of this side come from the distribution's resultants.
            s->lever_arm_flag = 1;
            mnv_report(c);
            return Joint_Shear_Part(c, 1, true);
        }
        if (list) {
            OList_Printf(list, "%sMNV-Interaktion nicht erfolgreich  ê  Berechnung ohne MNV-Interaktion %s"_cp, pre,
                         Rec_Verdict_Purple_Marks());
            OList_Printf(list, "\n");
        }
        // The ordinary route below still fills in the results, but the failed interaction stays
        // visible to the caller through the return value.
        failed = 1;
    }
    // Cleared before the ordinary route so that a flag from an earlier interaction does not mark
    // this side's lever arm as coming from the distribution.
    s->lever_arm_flag = 0;
    End_Plate_Rows rows(c);
    rows.run();
    // Both statuses are 0 or 1, so the result is 1 when either the interaction or the shear part
    // failed: shear 0 with a failed interaction still returns 1.
    return Joint_Shear_Part(c, 1, false) | failed;
}
