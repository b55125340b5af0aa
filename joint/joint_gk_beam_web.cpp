// Component 8 through the dispatcher: the beam web in tension at each counted bolt row and at each
// group of rows with component 5's effective widths, the limitation of the rows by their groups
// and the summaries of the rows and groups.
#include "joint_components.h"
#include "joint_gk_common.h"

#include "column_web_common.h"
#include "gk8_beam_web.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"

using namespace joint_gk;

namespace {

// Computes what the beam web can carry in tension at each bolt row and at each group of rows,
// using effective widths that component 5 has left in the side result. The dispatcher runs the
// routines in the order of the module table: preconditions, reset, fill, check, an optional
// sketch, compute and store. They share this working record, whose one Gk8_Record is reused for
// row after row with only the width exchanged, while forces collect in the arrays. Component 5
// must therefore run first for end plates, and for other types its absence leaves no rows to
// compute.
struct Gk8_Work {
    Gk8_Record r;
    double row[ANSCHLUSS_RESULT_ROWS];
    double group[ANSCHLUSS_RESULT_GROUPS];
    double last_group;
};

// Both stops return a result of their own instead of JOINT_GO_ON, so the dispatcher leaves before
// it creates the working record and the status bit of component 8 is not set by this call. The
// first stop yields 0, which counts as not due rather than failed.
int gk8_preconditions(Joint_Component_Call *c) {
    if (tension_rows(c) < 1) return Rec_Line_Not_Computed(c->list, "keine Schrauben zur Zugkraftübertragung vorhanden"_cp), 0;
    if (type(c) >= ANSCHLUSS_END_PLATE && !computed(c, 5)) return Joint_Note_Component_Needed(c->list, 5);
    return JOINT_GO_ON;
}

// gk8_compute writes only the rows and groups it handles and gk8_store copies the whole arrays, so
// the remaining entries have to be zero from the start.
void gk8_reset(void *w) { Gk8_Reset(&make<Gk8_Work>(w).r); }

// The top row lies in the overhang when its edge distance is smaller than the overhang: 40 mm
// against 80 mm is true, 120 mm against 80 mm is false.
bool first_in_upper_overhang(const Joint_Component_Call *c) {
    return type(c) == ANSCHLUSS_END_PLATE && model(c).edge_top < model(c).end_plate_overhang_top;
}

void gk8_fill(void *w, Joint_Component_Call *c) {
    Gk8_Record &r = work<Gk8_Work>(w).r;
    const Anschluss_Side &m = model(c);
    const int n = tension_rows(c);
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.t_wb = m.face_section.t_w;
    r.material = m.face_section.mat;
    const bool with5 = computed(c, 5);
    // The geometry check needs the width of a row that is really computed. If the top row lies in
    // the overhang it is left out later, so the second row's width is used, provided there is a
    // second row.
    const int first = n != 1 && first_in_upper_overhang(c) ? 1 : 0;
    r.b_eff_t_wb = with5 ? c->s->components.gk5_l_eff[first] : 0.0;
    r.welds = 0;
    // Weld throat, weld method and gamma_M2 are filled only for these program kinds; otherwise
    // welds stays 0.
    if (Anschluss_Program_Kind >= 2) {
        r.welds = c->record->geometry.geometry_switch_h;
        r.weld_method = c->record->weld_method;
        r.a_w = throat(m.weld_web, m.face_section.t_w);
        r.gamma_M2 = gamma(c, SAFETY_M2);
    }
}

int gk8_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk8_Check_Geometry(&work<Gk8_Work>(w).r, c->list, extra, flag);
}

// Groups are formed for two bolts per row, or four with every row that has bolts holding two.
bool groups_possible(const Joint_Component_Call *c, int n) {
    const Anschluss_Side &S = side(c);
    if (S.bolts_per_row == 2) return true;
    if (S.bolts_per_row != 4) return false;
    const Anschluss_Side &m = model(c);
    // -1 means that no row with bolts has been seen yet. Rows with 2, 0 and 2 bolts pass if the
    // first and third share one position; a row with 4 bolts or a differing position rules groups
    // out.
    int position = -1;
    for (int i = 0; i < n; ++i) {
        if (m.row_bolts[i] == 0) continue;
        if (m.row_bolts[i] != 2) return false;
        if (position >= 0 && m.row_position[i] != position) return false;
        position = m.row_position[i];
    }
    return true;
}

// A failed Gk8_Compute sets the return value to 1 but does not end the loops, and the dispatcher
// stores the forces and sets the status bit in either case. Callers must look at the result as
// well as the bit.
int gk8_compute(void *w, Joint_Component_Call *c) {
    Gk8_Work &k = work<Gk8_Work>(w);
    Gk8_Record &r = k.r;
    FILE *list = c->list;
    const int level = c->level;
    const Anschluss_Side &m = model(c);
    const Anschluss_Component_Results &res = c->s->components;
    const bool with5 = computed(c, 5);
    const bool end_plate = type(c) == ANSCHLUSS_END_PLATE;
    const int n = tension_rows(c);
    const int n_e = std::clamp(c->s->elastic_rows, 0, int(ANSCHLUSS_RESULT_ROWS));
    // At level 0 the single checks run without text, and only the summaries go to the list.
    FILE *detail = level >= 1 ? list : nullptr;
    int failed = 0;

    // Rows: the top row above the flange and the elastic zone's last row below it take no part.
    if (detail) OList_Printf(list, "%s╬HFür jede einzelne Schraubenreihe:\n"_cp, Rec_Line_Prefix);
    int rows_computed = 0;
    for (int i = 0; i < n; ++i) {
        if (end_plate && i == 0 && first_in_upper_overhang(c)) continue;
        // n_e counts the rows of the elastic zone, so with n_e = 4 this concerns index 3, and only
        // if it lies in the lower overhang.
        if (end_plate && i + 1 == n_e && m.edge_bottom < m.end_plate_overhang_bottom) continue;
        const double b = with5 ? res.gk5_l_eff[i] : 0.0;
        // Without a width from component 5 the row is passed over and keeps its 0, which also
        // keeps it out of the summary.
        if (b <= 0.001) continue;
        r.b_eff_t_wb = b;
        if (detail && n > 1) OList_Printf(list, "%s%sReihe %d\n", Rec_Line_Prefix, level != 1 ? "╬H"_cp : "", i + 1);
        OList_Indent in(detail, n > 1);
        if (Gk8_Compute(&r, detail, level) != 0) failed = 1;
        k.row[i] = r.F_t_wb_Rd;
        ++rows_computed;
    }
    if (rows_computed == 0) {
        if (detail) OList_Printf(list, "%skeine Schraubenreihe zwischen den Trägerflanschen vorhanden\n"_cp, Rec_Line_Prefix);
    } else if (list) {
        OList_Printf(list, "%s%sTragfähigkeit eines Trägerstegs mit Zug (je Schraubenreihe)╬r\n"_cp, Rec_Line_Prefix,
                     level >= 1 ? "╬H"_cp : "");
        OList_Indent in(list, true);
        for (int i = 0; i < n; ++i) {
            if (k.row[i] < 0.001) continue;
            OList_Printf(list, "%sF╬\\t,wb,Rd,%d╬r = %.2lf kN"_cp, Rec_Line_Prefix, i + 1, k.row[i] * 0.001);
            if (with5 && res.gk5_l_eff[i] > 0.01)
                OList_Printf(list, ",  b╬\\eff,t,wb╬r = %.1lf mm  (s. Gk 5)\n"_cp, res.gk5_l_eff[i]);
            else
                OList_Printf(list, "\n");
        }
    }

    // Groups need a suitable bolt pattern, the group setting, a mode of at least 1 and component
    // 5's widths. Otherwise the row values stand as computed.
    if (!groups_possible(c, n) || !group_switch(c->record) || group_mode(c->record) < 1 || !with5) return failed;

    // A single row has no table of groups; component 5 supplies one group width for it. The result
    // goes to the group fields and leaves the row value unchanged.
    if (n == 1) {
        const double b = res.gk5_l_eff_group;
        if (b <= 0.1) return failed;
        if (detail) OList_Printf(list, "%s╬HFür eine Gruppe von Schraubenreihen maßgebend:\n"_cp, Rec_Line_Prefix);
        {
            OList_Indent in(detail, true);
            r.b_eff_t_wb = b;
            if (Gk8_Compute(&r, detail, level) != 0) failed = 1;
        }
        k.last_group = k.group[0] = r.F_t_wb_Rd;
        if (list && level == 0) {
            OList_Printf(list, "%sTragfähigkeit eines Trägerstegs mit Zug (Schraubengruppe)╬r  \n"_cp, Rec_Line_Prefix);
            OList_Indent in(list, true);
            OList_Printf(list, "%sF╬\\t,wb,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, r.F_t_wb_Rd * 0.001);
            OList_Printf(list, ",  b╬\\eff,t,wb╬r = %.1lf mm  (s. Gk 5)\n"_cp, b);
        }
        return failed;
    }

    // A negative row index or a width below 0.1 marks a table entry without a group.
    auto valid = [&](int g) {
        return res.gk5_group_rows[g][0] >= 0 && res.gk5_group_rows[g][1] >= 0 && res.gk5_group_l_eff[g] >= 0.1;
    };
    const int table = std::min(n - 1, int(ANSCHLUSS_RESULT_GROUPS));
    int count = 0;
    for (int g = 0; g < table; ++g) count += valid(g) ? 1 : 0;
    if (count == 0) return failed;
    const bool redistribute = group_mode(c->record) == 1;
    double S = 0;
    bool first = true;
    for (int g = 0; g < count; ++g) {
        if (!valid(g)) continue;
        // Clamping the indices keeps a <= b and both inside the row arrays, whatever the table
        // holds.
        const int a = std::clamp(res.gk5_group_rows[g][0], 0, ANSCHLUSS_RESULT_ROWS - 1);
        const int b = std::clamp(res.gk5_group_rows[g][1], a, ANSCHLUSS_RESULT_ROWS - 1);
        r.b_eff_t_wb = res.gk5_group_l_eff[g];
        if (detail) {
            // a group's heading stays with the first lines of its check
            OList_End_Paragraph(detail);
            OLI_reserveSpaceCM(detail, 3.0f);
            if (first) OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n"_cp, Rec_Line_Prefix, g + 1);
        }
        {
            OList_Indent in(detail, true);
            if (Gk8_Compute(&r, detail, level) != 0) failed = 1;
        }
        const double F_g = r.F_t_wb_Rd;
        k.group[g] = k.last_group = F_g;
        // S is the running sum of row forces, each capped by component 5's value. The first group
        // adds all its rows and each later group only its last one, which presumes that the groups
        // grow downward by one row at a time.
        if (first) {
            for (int i = a; i <= b; ++i) S += std::min(k.row[i], res.gk5_row[i]);
            first = false;
        } else {
            S += std::min(k.row[b], res.gk5_row[b]);
        }
        // Example with three rows of 100 kN, not capped by component 5. Group 1 (rows 1-2) allows
        // 150: S = 200, so row 2 drops to 50. Group 2 (rows 1-3) allows 220: S = 150 + 100 = 250,
        // so row 3 drops to 70.
        if (redistribute && S > F_g) {
            // The excess is taken from the group's lowest rows first.
            double excess = S - F_g;
            for (int i = b; i >= a && excess > 0; --i) {
                // A row smaller than the excess is used up and the rest moves to the row above:
                // with 60 kN to remove, a row of 40 kN becomes 0 and the next one loses 20 kN.
                if (k.row[i] > excess) {
                    k.row[i] -= excess;
                    excess = 0;
                } else {
                    excess -= k.row[i];
                    k.row[i] = 0;
                }
            }
            // The next group must start from the reduced sum, otherwise the same excess would be
            // deducted again.
            S = F_g;
        }
    }
    if (!list) return failed;
    if (redistribute) {
        if (level >= 1) OList_Add_Space_Before(0.3);
        OList_Printf(list,
                     "%s%sTragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (einschl. Schraubengruppen, mit Gk 5, "
                     "je Schraubenreihe):\n"_cp,
                     Rec_Line_Prefix, level >= 1 ? "╬H"_cp : "");
        OList_Indent in(list, true);
        OList_Printf(list, "%s", Rec_Line_Prefix);
        for (int i = 0; i < n; ++i) {
            if (i > 0) OList_Printf(list, ",  ");
            OList_Printf(list, "F╬\\t,wb,Rd,%d╬r = %.2lf kN"_cp, i + 1, k.row[i] * 0.001);
            // Breaks the line after the fifth value and then after every fourth, up to the
            // seventeenth.
            if (i + 1 == 5 || i + 1 == 9 || i + 1 == 13 || i + 1 == 17) OList_Printf(list, "\n%s", Rec_Line_Prefix);
        }
        OList_Printf(list, "\n");
        return failed;
    }
    if (level >= 2) OList_Add_Space_Before(0.3);
    OList_Printf(list, "%s%sTragfähigkeiten"_cp, Rec_Line_Prefix, level >= 1 ? "╬H"_cp : "");
    OList_Printf(list, " eines Trägerstegs mit Zugbeanspruchung (je Schraubengruppe):\n"_cp);
    OList_Indent in(list, true);
    for (int g = 0; g < count; ++g) {
        if (k.group[g] < 0.001) continue;
        // Indices count from 0 and the list from 1: a = 0 and b = 2 print as 1-3 with 3 rows.
        const int a = res.gk5_group_rows[g][0], b = res.gk5_group_rows[g][1];
        OList_Printf(list, "%sF╬\\t,wb,Rd,%d-%d╬r = %.2lf kN"_cp, Rec_Line_Prefix, a + 1, b + 1, k.group[g] * 0.001);
        if (res.gk5_group_l_eff[g] > 0.01)
            OList_Printf(list, ",  ▓b╬\\eff,t,wb╬r = %.1lf mm  (s. Gk 5)"_cp, res.gk5_group_l_eff[g]);
        if (level >= 1) OList_Printf(list, ",  %d Reihen", b - a + 1);
        OList_Printf(list, "\n");
    }
    return failed;
}

// Copies the arrays whole, so entries of rows and groups that were not computed overwrite older
// values in the side result. The single group value is that of the last group computed, not the
// smallest.
void gk8_store(void *w, Joint_Component_Call *c) {
    const Gk8_Work &k = work<Gk8_Work>(w);
    Anschluss_Component_Results &res = c->s->components;
    std::copy(std::begin(k.row), std::end(k.row), res.gk8_row);
    std::copy(std::begin(k.group), std::end(k.group), res.gk8_group);
    res.gk8_f_t_wb_rd = k.last_group;
}

// The size entry must not exceed JOINT_WORK_RECORD_BYTES, or the dispatcher refuses the component
// with result 1. The table is static because the dispatcher keeps only a pointer to it.
const Joint_Component_Module kGk8 = {sizeof(Gk8_Work), gk8_preconditions, gk8_reset, gk8_fill, gk8_check,
                                     sketch_step<Gk8_Work>, gk8_compute,       gk8_store};

}  // namespace

void Joint_Register_Beam_Web_Modules(void) {
    register_module(8, &kGk8);
}
