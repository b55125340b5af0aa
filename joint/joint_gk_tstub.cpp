// Components 4 to 6 through the dispatcher: the column flange and the end plate in bending as
// equivalent T-stubs (with the second pass for a bolt row in the lower end-plate overhang) and the
// flange cleat in bending; their row and group tables go into the side result.
#include "joint_components.h"
#include "joint_gk_common.h"

#include "conn_geometry.h"
#include "fastener.h"
#include "gk4_flange.h"
#include "gk5_endplate.h"
#include "gk6_cleat.h"
#include "gk_formulas.h"
#include "joint_stiffener_panels.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "num_constants.h"

#include <cmath>

using namespace joint_gk;

namespace {

constexpr int kGroups = ANSCHLUSS_RESULT_GROUPS;

// The weld-throat switch: the flange weld of a welded side enters component 4.
int weld_throat_switch(const Anschluss_Record *r) { return r->geometry.geometry_switch_h; }

// The largest bolt count over the first n rows (the side's count for a single row).
int largest_row_count(const Joint_Component_Call *c, int n) {
    const Anschluss_Side &m = model(c);
    if (n <= 1) return side(c).bolts_per_row;
    int b = 0;
    for (int i = 0; i < n; ++i) b = std::max(b, m.row_bolts[i]);
    return b > 0 ? b : side(c).bolts_per_row;
}

// The row after the counted ones, in the lower overhang of an end plate, that is computed by a
// second pass of its own: its 0-based index, or -1. The counted rows must leave room for it in the
// 20-entry row tables.
int overhang_row(const Joint_Component_Call *c) {
    if (type(c) != ANSCHLUSS_END_PLATE) return -1;
    const Anschluss_Side &m = model(c);
    const int n = tension_rows(c);
    if (n < 1 || n >= ANSCHLUSS_RESULT_ROWS || n >= all_rows(c)) return -1;
    if (m.edge_bottom >= m.end_plate_overhang_bottom) return -1;
    if (std::clamp(c->s->elastic_rows, 0, int(ANSCHLUSS_RESULT_ROWS)) != n) return -1;
    return m.row_bolts[n] > 0 ? n : -1;
}

void overhang_heading(const Joint_Component_Call *c) {
    if (!c->list || c->level < 1) return;
    OList_Add_Space_Before(0.3);
    OList_Printf(c->list, "%s╬HSchraubenreihe im unteren Stirnblechüberstand:\n"_cp, Rec_Line_Prefix);
}

// ---------------------------------------------------------------------------------------------
// Component 4

struct Gk4_Work {
    Gk4_Record r;
    double F_row[ANSCHLUSS_RESULT_ROWS], l_row[ANSCHLUSS_RESULT_ROWS], m_row[ANSCHLUSS_RESULT_ROWS],
        m2_row[ANSCHLUSS_RESULT_ROWS];
    double F_group[kGroups], l_group[kGroups];
    int first[kGroups], last[kGroups];
    double F, b;  // the side's single pair
};

int gk4_preconditions(Joint_Component_Call *c) {
    int pre = tension_rows_precondition(c);
    if (pre == JOINT_GO_ON) pre = bolts_per_row_precondition(c, false);
    if (pre != JOINT_GO_ON) return pre;
    if (type(c) == ANSCHLUSS_WELDED && c->record->geometry.column.stiffeners &&
        c->s->components.transform.flange_stiffener) {
        // The stiffeners carry the flange force only where the stiffened web stands in component
        // 3; where their welds leave the web without them the larger value, the flange is
        // unstiffened as well and limits the tension force.
        if (welded_web_without_stiffeners_governs(c)) {
            if (c->list)
                OList_Printf(c->list,
                             "%sStegsteifen vorhanden, ihre Schweißnähte lassen den Steg ohne Steifen (Gk 3) mehr tragen  ê  "
                             "Stützenflansch am Trägerzugflansch zuerst ohne Steifen\n"_cp,
                             Rec_Line_Prefix);
            return JOINT_GO_ON;
        }
        if (c->list) OList_Printf(c->list, "%sStegsteifen vorhanden  ê  "_cp, Rec_Line_Prefix);
        return Joint_Note_Component_Not_Needed(c->list);
    }
    return JOINT_GO_ON;
}

void gk4_reset(void *w) {
    Gk4_Work &k = make<Gk4_Work>(w);
    Gk4_Reset(&k.r);
    std::fill(std::begin(k.first), std::end(k.first), -1);
    std::fill(std::begin(k.last), std::end(k.last), -1);
}

void gk4_fill(void *w, Joint_Component_Call *c) {
    Gk4_Record &r = work<Gk4_Work>(w).r;
    const Anschluss_Side &S = side(c);
    const Anschluss_Side &m = model(c);
    const Anschluss_Column &column = c->record->geometry.column;
    const Profile_Record &col = column.section;
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.gamma_M7 = gamma(c, SAFETY_M7);
    r.t_wc = col.t_w;
    Plate_Clear(&r.column_flange);
    r.column_flange.t = col.t_u;
    r.column_flange.b = col.b_u;
    r.column_flange.mat = col.mat;
    r.s_c = larger_root(col);
    r.column_from_profile = 0;
    r.kind = std::clamp(S.connection_type, 0, 2);
    if (S.connection_type == ANSCHLUSS_WELDED) {
        r.n = 0;
        Plate_Clear(&r.beam_flange);
        r.beam_flange.t = m.face_section.t_o;
        r.beam_flange.b = m.face_section.b_o;
        r.beam_flange.mat = m.face_section.mat;
        // the beam web and its root radii (or web welds) interrupt the inner fillet of the flange
        double root_top = 0, root_bottom = 0, toe_top = 0, toe_bottom = 0;
        Profile_Root_Sizes(&m.face_section, &root_top, &root_bottom, &toe_top, &toe_bottom);
        r.t_wb = m.face_section.t_w;
        r.s_b = root_top;
        // reached with a stiffener at the flange only where its welds leave the web without it
        r.stiffened_welded = column.stiffeners && c->s->components.transform.flange_stiffener ? 1 : 0;
        if (weld_throat_switch(c->record)) {
            const double t_f = m.face_section.t_o;
            double a = throat(m.weld_top, t_f);
            if (m.inclined && a < t_f - 0.001) {
                const double al = m.beam_angle * kRadPerDeg;
                a = a * std::sqrt(std::sin(al) * std::sin(al) + 3 * std::cos(al) * std::cos(al)) *
                    0.7071067811865475 / std::cos(al);
            }
            r.a_b = a;
        }
        return;
    }
    const bool cleat = S.connection_type == ANSCHLUSS_CLEATS;
    r.n = cleat ? 1 : tension_rows(c);
    r.n_g = cleat ? 1 : std::min(r.n, std::clamp(c->s->tension_bolt_rows, 0, int(ANSCHLUSS_RESULT_ROWS)));
    r.bolts_per_row = largest_row_count(c, r.n);
    Bolt_Copy(&S.bolts, &r.fastener);
    r.backing = S.packing_present;
    if (S.packing_present) Plate_Copy(&S.packing_plate, &r.backing_plate);
    r.b_ep = cleat ? S.cleat_length : S.end_plate.b;
    r.t_ep = cleat ? S.cleat_section.t_w : S.end_plate.t;
    r.e1s = m.column_end_distance > 0.1 ? m.column_end_distance + m.edge_top : 0.0;
    for (int i = 0; i + 1 < r.n; ++i) r.p[i] = m.pitch[i];
    r.e2s = (col.b_u - (r.b_ep - 2 * S.edge_side)) / 2;
    r.w2 = S.inner_bolt_spacing;
    r.four_bolt_method = c->record->geometry.four_bolt_method;
    r.alternative_method = Anschluss_Refined_TStub(&c->record->geometry) ? 1 : 0;
    for (int i = 0; i < r.n; ++i) {
        r.row_bolts[i] = m.row_bolts[i] > 0 ? m.row_bolts[i] : S.bolts_per_row;
        r.row_side[i] = 0;
    }
    r.auto_groups = group_switch(c->record);
    r.group_evaluation = group_mode(c->record);
    // Stiffeners placed away from this side's tension flange (one side of a two-sided joint) leave
    // its flange unstiffened: the T-stubs of the rows take none of them.
    double placed[4], z_u = 0, z_l = 0;
    const bool placed_away = Joint_Placed_Stiffener_Levels(&c->record->geometry, c->side, placed, &z_u, &z_l) > 0 &&
                             !c->s->components.transform.flange_stiffener;
    if (column.stiffeners && !placed_away) {
        // The column's stiffeners next to the rows: the panel boundaries from the connection level.
        double v[4] = {};
        double t_s = column.stiffener_plate.t;
        Anschluss_Column scratch;
        const Anschluss_Column *levels = Joint_Stiffener_Column(&c->record->geometry, c->side, &scratch);
        const int count = Joint_Stiffener_Panel_Lengths(levels, c->s, c->side, c->s->mirrored, v, &t_s);
        if (count >= 2) {
            // The panels run from the stiffener at the connection level (the tension flange's
            // mid-plane) down: count stiffener levels with the count - 1 panel lengths between
            // them. The topmost stiffener stands at the flange, above the first row of a flush
            // plate (e_st < 0) and below it where a row lies in the overhang.
            r.stiffened = 1;
            r.stiffener_count = count;
            Plate_Copy(&column.stiffener_plate, &r.stiffener);
            const double flange = ConnGeo_Half_Depth(m.face_section.t_o, m.end_plate_overhang_top);
            r.e_st = flange - (m.edge_top - m.end_plate_overhang_top);
            for (int i = 0; i < count - 1; ++i) r.p_st[i] = v[i];
            r.a_st = column.stiffener_weld_flange;
        }
    }
}

int gk4_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk4_Check_Geometry(&work<Gk4_Work>(w).r, c->list, extra, flag);
}

// The record's per-row results into the work tables from row index `at` on.
void gk4_take_rows(Gk4_Work &k, int at) {
    for (int i = 0; i < k.r.n && at + i < ANSCHLUSS_RESULT_ROWS; ++i) {
        k.F_row[at + i] = k.r.f_t_fc_rd[i];
        k.l_row[at + i] = k.r.l_eff[i];
        k.m_row[at + i] = k.r.m[i];
        k.m2_row[at + i] = k.r.m2[i];
    }
}

int gk4_compute(void *w, Joint_Component_Call *c) {
    Gk4_Work &k = work<Gk4_Work>(w);
    Gk4_Record &r = k.r;
    int result = Gk4_Compute(&r, c->list, c->level);
    if (type(c) == ANSCHLUSS_WELDED) {
        k.F = r.welded_resistance;
        k.b = r.welded_b_eff;
        // Beside the column's stiffeners the tension zone carries the larger of the stiffened web
        // and the unstiffened web with the unstiffened flange: where the flange gives less than
        // the stiffened web (or cannot be computed), the stiffened web's value stands for it.
        double F_st = 0;
        if (c->record->geometry.column.stiffeners && c->s->components.transform.flange_stiffener &&
            welded_web_without_stiffeners_governs(c, &F_st) && F_st > k.F) {
            if (c->list && k.F > 0.001)
                OList_Printf(c->list,
                             "%sStützenflansch ohne Steifen F╬\\fc,Rd╬r = %.1lf kN < ausgesteifter Steg F╬\\t,wc,Rd╬r = "
                             "%.1lf kN  ê  am Trägerzugflansch trägt der ausgesteifte Steg: F╬\\fc,Rd╬r = %.1lf kN "
                             "(mit Steifen)\n"_cp,
                             Rec_Line_Prefix, k.F * 0.001, F_st * 0.001, F_st * 0.001);
            else if (c->list)
                OList_Printf(c->list,
                             "%sStützenflansch ohne Steifen nicht anwendbar  ê  am Trägerzugflansch trägt der ausgesteifte "
                             "Steg: F╬\\fc,Rd╬r = F╬\\t,wc,Rd╬r = %.1lf kN (mit Steifen)\n"_cp,
                             Rec_Line_Prefix, F_st * 0.001);
            k.F = F_st;
            result = 0;
        }
        // a flange too narrow for its beam flange is the standard's refusal, not a failed computation
        if (result != 0 && r.flange_refused) {
            c->s->refused_components |= 1 << 3;
            c->s->refused_flange_rule = r.flange_refused;
        }
        return result;
    }
    gk4_take_rows(k, 0);
    for (int g = 0; g < kGroups; ++g) {
        k.first[g] = r.group_first[g];
        k.last[g] = r.group_last[g];
        k.F_group[g] = r.group_resistance[g];
        k.l_group[g] = r.group_leff[g];
    }
    const double F1 = r.governing_group_resistance, F2 = r.stiffener_group_resistance;
    const bool second = F1 <= 0.1 || (F2 > 0.001 && F2 < F1);
    k.F = second ? F2 : F1;
    k.b = second ? r.stiffener_group_leff : r.governing_group_leff;

    const int extra = overhang_row(c);
    if (extra < 0) return result;
    overhang_heading(c);
    const Anschluss_Side &m = model(c);
    r.n = r.n_g = 1;
    r.row_bolts[0] = m.row_bolts[extra];
    r.bolts_per_row = m.row_bolts[extra];
    if (r.e1s > 0.1) r.e1s = m.face_section.t_u / 2 - m.edge_bottom + m.end_plate_overhang_bottom;
    if (Gk4_Check_Geometry(&r, c->list, c->extra_info, 0) != 0) {
        Rec_Line_Data_Check_Error(c->list, "");
        return 1;
    }
    if (Gk4_Compute(&r, c->list, c->level) != 0) result = 1;
    gk4_take_rows(k, extra);
    return result;
}

void gk4_store(void *w, Joint_Component_Call *c) {
    const Gk4_Work &k = work<Gk4_Work>(w);
    Anschluss_Component_Results &res = c->s->components;
    res.gk4_f_t_fc_rd = k.F;
    res.gk4_b_eff = k.b;
    if (type(c) == ANSCHLUSS_WELDED) return;
    for (int i = 0; i < ANSCHLUSS_RESULT_ROWS; ++i) {
        res.gk4_row[i] = k.F_row[i];
        res.gk4_l_eff[i] = k.l_row[i];
        c->s->stiffness_in.row[i].l_eff_fc = k.l_row[i];
        c->s->stiffness_in.row[i].m_fc = k.m_row[i];
        c->s->stiffness_in.row[i].m_2_fc = k.m2_row[i];
    }
    for (int g = 0; g < kGroups; ++g) {
        res.gk4_group[g] = k.F_group[g];
        res.gk4_group_l_eff[g] = k.l_group[g];
        res.gk4_group_rows[g][0] = k.first[g];
        res.gk4_group_rows[g][1] = k.last[g];
    }
}

// ---------------------------------------------------------------------------------------------
// Component 5

struct Gk5_Work {
    Gk5_Record r;
    double F_row[ANSCHLUSS_RESULT_ROWS], l_row[ANSCHLUSS_RESULT_ROWS], m_row[ANSCHLUSS_RESULT_ROWS],
        m2_row[ANSCHLUSS_RESULT_ROWS];
    double F_group[kGroups], l_group[kGroups];
    int first[kGroups], last[kGroups];
};

int gk5_preconditions(Joint_Component_Call *c) {
    const int pre = tension_rows_precondition(c);
    return pre == JOINT_GO_ON ? bolts_per_row_precondition(c, false) : pre;
}

void gk5_reset(void *w) {
    Gk5_Work &k = make<Gk5_Work>(w);
    Gk5_Reset(&k.r);
    std::fill(std::begin(k.first), std::end(k.first), -1);
    std::fill(std::begin(k.last), std::end(k.last), -1);
}

void gk5_fill(void *w, Joint_Component_Call *c) {
    Gk5_Record &r = work<Gk5_Work>(w).r;
    const Anschluss_Side &S = side(c);
    const Anschluss_Side &m = model(c);
    const Profile_Record &face = m.face_section;
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.gamma_M7 = gamma(c, SAFETY_M7);
    Plate_Copy(&S.end_plate, &r.plate);
    const int n = tension_rows(c);
    r.n = n;
    r.n_g = std::min(n, std::clamp(c->s->tension_bolt_rows, 0, int(ANSCHLUSS_RESULT_ROWS)));
    r.bolts_per_row = largest_row_count(c, n);
    r.e1 = m.edge_top;
    r.e2 = S.edge_side;
    r.w2 = S.inner_bolt_spacing;
    r.four_bolt_method = c->record->geometry.four_bolt_method;
    r.alternative_method = Anschluss_Refined_TStub(&c->record->geometry) ? 1 : 0;
    r.beam_mat = m.beam.mat;
    Bolt_Copy(&S.bolts, &r.fastener);
    if (c->record->geometry.kind == ANSCHLUSS_KIND_SPLICE || !c->column) {
        r.t_fc = S.end_plate.t + (S.layer_type ? S.layer_plate.t : 0.0);
        r.b_fc = S.end_plate.b;
    } else {
        r.t_fc = c->column->t_u;
        r.b_fc = c->column->b_u;
    }
    if (S.packing_present) r.t_fc += S.packing_plate.t;
    for (int i = 0; i + 1 < n; ++i) r.p[i] = m.pitch[i];
    r.h_b = face.h;
    r.t_fb = face.t_o;
    r.t_fb2 = face.t_u;
    r.t_wb = face.t_w;
    r.b_fb = face.b_o;
    r.a_f = throat(m.weld_top, face.t_o);
    r.a_w = throat(m.weld_web, face.t_w);
    r.a_f2 = throat(m.weld_bottom, face.t_u);
    r.h_p = m.end_plate_overhang_top;
    r.beam_from_profile = 0;
    for (int i = 0; i < n; ++i) {
        r.row_bolts[i] = m.row_bolts[i] > 0 ? m.row_bolts[i] : S.bolts_per_row;
        r.row_side[i] = 0;
    }
    r.auto_groups = group_switch(c->record);
    r.group_evaluation = group_mode(c->record);
    // A lowest row in the lower overhang that the count takes in is left to a pass of its own.
    if (n == all_rows(c) && n > 1 && m.edge_bottom < m.end_plate_overhang_bottom) r.n = r.n_g = n - 1;
    r.rib = m.rib && m.rib_position != 2 ? 1 : 0;
    Plate_Copy(&m.rib_plate, &r.rib_plate);
    if (r.rib) {
        r.c_R = m.rib_recess;
        r.a_R = m.rib_weld;
        if (r.c_R < 0.001) r.c_R = 2.121320343559643 * throat(m.weld_top, 0.0);
    }
}

int gk5_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk5_Check_Geometry(&work<Gk5_Work>(w).r, c->list, extra, flag);
}

void gk5_take_rows(Gk5_Work &k, int at) {
    for (int i = 0; i < k.r.n && at + i < ANSCHLUSS_RESULT_ROWS; ++i) {
        k.F_row[at + i] = k.r.F_row[i];
        k.l_row[at + i] = k.r.leff_row[i];
        k.m_row[at + i] = k.r.m_row[i];
        k.m2_row[at + i] = k.r.m2_row[i];
    }
}

int gk5_compute(void *w, Joint_Component_Call *c) {
    Gk5_Work &k = work<Gk5_Work>(w);
    Gk5_Record &r = k.r;
    int result = Gk5_Compute(&r, c->list, c->level);
    gk5_take_rows(k, 0);
    for (int g = 0; g < kGroups; ++g) {
        k.first[g] = r.group_first[g];
        k.last[g] = r.group_last[g];
        k.F_group[g] = r.F_per_group[g];
        k.l_group[g] = r.leff_per_group[g];
    }
    const int extra = overhang_row(c);
    if (extra < 0) return result;
    const Gk5_Record saved_groups = r;
    overhang_heading(c);
    const Anschluss_Side &m = model(c);
    r.n = r.n_g = 1;
    r.row_bolts[0] = m.row_bolts[extra];
    // The plate seen from its lower edge: the overhang below the lower flange.
    r.e1 = m.edge_bottom;
    r.h_p = m.end_plate_overhang_bottom;
    std::swap(r.t_fb, r.t_fb2);
    std::swap(r.a_f, r.a_f2);
    r.rib = 0;
    if (Gk5_Check_Geometry(&r, c->list, c->extra_info, 0) != 0) {
        Rec_Line_Data_Check_Error(c->list, "");
        return 1;
    }
    if (Gk5_Compute(&r, c->list, c->level) != 0) result = 1;
    gk5_take_rows(k, extra);
    r.F_group = saved_groups.F_group;
    r.leff_group = saved_groups.leff_group;
    return result;
}

void gk5_store(void *w, Joint_Component_Call *c) {
    const Gk5_Work &k = work<Gk5_Work>(w);
    Anschluss_Component_Results &res = c->s->components;
    res.gk5_f_t_ep_rd = k.r.F_group;
    res.gk5_l_eff_group = k.r.leff_group;
    for (int i = 0; i < ANSCHLUSS_RESULT_ROWS; ++i) {
        res.gk5_row[i] = k.F_row[i];
        res.gk5_l_eff[i] = k.l_row[i];
        c->s->stiffness_in.row[i].l_eff_ep = k.l_row[i];
        c->s->stiffness_in.row[i].m_ep = k.m_row[i];
        c->s->stiffness_in.row[i].m_2_ep = k.m2_row[i];
    }
    for (int g = 0; g < kGroups; ++g) {
        res.gk5_group[g] = k.F_group[g];
        res.gk5_group_l_eff[g] = k.l_group[g];
        res.gk5_group_rows[g][0] = k.first[g];
        res.gk5_group_rows[g][1] = k.last[g];
    }
}

// ---------------------------------------------------------------------------------------------
// Component 6

struct Gk6_Work {
    Gk6_Record r;
};

int gk6_preconditions(Joint_Component_Call *c) { return bolts_per_row_precondition(c, true); }

void gk6_reset(void *w) { Gk6_Reset(&make<Gk6_Work>(w).r); }

void gk6_fill(void *w, Joint_Component_Call *c) {
    Gk6_Record &r = work<Gk6_Work>(w).r;
    const Anschluss_Side &S = side(c);
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.gamma_M7 = gamma(c, SAFETY_M7);
    r.l_1a = S.cleat_section.h;
    r.t_1a = S.cleat_section.t_w;
    r.t_2a = S.cleat_section.t_w;
    r.r_a = S.cleat_section.r_top;
    r.b_a = S.cleat_length;
    r.g_a = S.cleat_gap;
    r.e_1 = S.edge_top;
    r.t_fc = c->column ? c->column->t_u : 0.0;
    r.material = S.cleat_section.mat;
    Bolt_Copy(&S.bolts, &r.fastener);
    r.from_section = 0;
    r.leg_bending_check = Anschluss_Cleat_Leg_Check(c->record);
    r.method = Anschluss_Refined_TStub(&c->record->geometry) ? 1 : 0;
}

int gk6_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk6_Check_Geometry(&work<Gk6_Work>(w).r, c->list, extra, flag);
}

int gk6_compute(void *w, Joint_Component_Call *c) {
    const int result = Gk6_Compute(&work<Gk6_Work>(w).r, c->list, c->level);
    return result;
}

void gk6_store(void *w, Joint_Component_Call *c) { c->s->components.gk6_f_t_rd = work<Gk6_Work>(w).r.f_a_rd; }

const Joint_Component_Module kGk4 = {sizeof(Gk4_Work), gk4_preconditions, gk4_reset, gk4_fill, gk4_check,
                                     sketch_step<Gk4_Work>, gk4_compute,       gk4_store};
const Joint_Component_Module kGk5 = {sizeof(Gk5_Work), gk5_preconditions, gk5_reset, gk5_fill, gk5_check,
                                     sketch_step<Gk5_Work>, gk5_compute,       gk5_store};
const Joint_Component_Module kGk6 = {sizeof(Gk6_Work), gk6_preconditions, gk6_reset, gk6_fill, gk6_check,
                                     sketch_step<Gk6_Work>, gk6_compute,       gk6_store};

}  // namespace

void Joint_Register_TStub_Modules(void) {
    register_module(4, &kGk4);
    register_module(5, &kGk5);
    register_module(6, &kGk6);
}
