// The joint-level resistance of each basic component of a side: row components summed at the
// joint's lever arm with the bolt limit of every row and the caps of bolt-row groups, the bolts in
// shear with or without the simplified rule for bolts in tension, the other components' stored
// values, and the one-line formula of each value.
#include "nchw_verify_side.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "joint_stiffness.h"
#include "nchw_flange_forces.h"
#include "num_present.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNoLimit = 1e20;

bool computed(const Anschluss_Side_Result *r, int n) { return n >= 1 && n <= 31 && (r->status >> (n - 1)) & 1; }

int clamp_rows(int n) { return std::clamp(n, 0, int(ANSCHLUSS_RESULT_ROWS)); }

// A row component with groups: its row values, its group values and the group table it shares.
struct Row_Component {
    const double *row;
    const double *group;
    const int (*group_rows)[2];
    const char *sum_text;    // the sum of the row values
    const char *group_text;  // ", F_...,Rd)" after it in a group walk
    bool beam_web;           // component 8: rows without web value count with the bolt limit
};

struct Walk {
    double sum = 0;     // Σ S_i h_i (N mm)
    double S[ANSCHLUSS_RESULT_ROWS] = {};
    bool cut[ANSCHLUSS_RESULT_ROWS] = {};
    int group_of[ANSCHLUSS_RESULT_ROWS] = {};  // 1-based group of a flagged row, 0 none
    bool grouped = false;
};

// The groups of the component that count: present value and a valid row range inside n rows.
bool group_valid(const Row_Component &k, int grp, int n) {
    if (!Num_Present_Positive(k.group[grp])) return false;
    const int a = k.group_rows[grp][0], b = k.group_rows[grp][1];
    return a >= 0 && a <= b && a < n;
}

// The group walk of EN 1993-1-8 6.2.7.2(8): every row limited by the bolts of the row (v); a row
// in a group gets at most what its group has left, never below 0.
Walk walk_rows(const Row_Component &k, const Anschluss_Side_Result *r, int n, double v) {
    Walk w;
    int flagged = 0;
    for (int i = 0; i < n; ++i) {
        for (int grp = 0; grp < ANSCHLUSS_RESULT_GROUPS; ++grp) {
            if (group_valid(k, grp, n) && i >= k.group_rows[grp][0] && i <= k.group_rows[grp][1]) {
                if (!w.group_of[i]) ++flagged;
                if (!w.group_of[i]) w.group_of[i] = grp + 1;
            }
        }
    }
    w.grouped = flagged > 1;
    double used[ANSCHLUSS_RESULT_GROUPS] = {};
    for (int i = 0; i < n; ++i) {
        double S = std::min(v, k.row[i]);
        const bool in_group = w.grouped && w.group_of[i];
        if (k.beam_web && S < 0.001 && Num_Present_Positive(r->f_tr_rd[i]) && !in_group) S = std::min(v, 1e10);
        if (in_group) {
            for (int grp = 0; grp < ANSCHLUSS_RESULT_GROUPS; ++grp) {
                if (!group_valid(k, grp, n) || i < k.group_rows[grp][0] || i > k.group_rows[grp][1]) continue;
                const double left = std::max(k.group[grp] - used[grp], 0.0);
                if (S > left) {
                    S = left;
                    w.cut[i] = true;
                }
            }
            for (int grp = 0; grp < ANSCHLUSS_RESULT_GROUPS; ++grp)
                if (group_valid(k, grp, n) && i >= k.group_rows[grp][0] && i <= k.group_rows[grp][1]) used[grp] += S;
        }
        w.S[i] = S;
        w.sum += S * r->row_lever[i];
    }
    return w;
}

struct Query {
    int component, kind;
    const Anschluss_Geometry *g;
    int side;
    const Anschluss_Side_Result *r;
    const Anschluss_Side *S;
    FILE *list;
    int detail;

    int type() const { return S->connection_type; }
    int n_b() const { return S->bolts_per_row > 0 ? S->bolts_per_row : 2; }
    // The bolt limit of a row: 0.95 ΣF_t,Rd with two bolts per row, ΣF_t,Rd with four; with the
    // geometry's bolt-limit switch off every row may reach ΣF_t,Rd, as EN 1993-1-8 has it.
    bool limited() const { return Anschluss_Bolt_Limit(g); }
    double bolt_factor() const { return limited() && n_b() == 2 ? 0.95 : 1.0; }
    double bolt_limit() const {
        const double v = bolt_factor() * r->components.gk10_f_t_rd;
        return v < 0.001 ? kNoLimit : v;
    }
    int rows() const { return clamp_rows(r->tension_bolt_rows); }
    int all_rows() const { return clamp_rows(r->side_model.rows); }
    int shear_rows() const { return std::clamp(r->shear_rows, 0, all_rows()); }

    double line(const char *fmt, double F) const {
        if (list && Num_Present_Positive(F)) OList_Printf(list, fmt, Rec_Line_Prefix, F * 0.001);
        return F;
    }

    double group_sum(const Row_Component &k) const {
        const double z = Nchw_Joint_Lever_Arm(g, side, r, nullptr, nullptr);
        if (z <= 0.001) return 0;
        const double v = bolt_limit();
        const int n = rows();
        const Walk w = walk_rows(k, r, n, v);
        const double F = w.sum / z;
        if (!list || !Num_Present_Positive(F)) return F;
        const char *pre = Rec_Line_Prefix;
        if (component == 5 && detail && w.grouped) {
            OList_Printf(list, "%sGruppentragfähigkeit nach EC 3-1-8, %s:\n"_cp, pre,
                         Rec_Shared_Option ? "B.3.2.2(8)" : "6.2.7.2(8)");
            for (int i = 0; i < n; ++i) {
                OList_Printf(list, "%s╬tF╬\\Rd,%d╬r = min(%.2lf,%.2lf) = %.2lf kN"_cp, pre, i + 1, k.row[i] * 0.001,
                             std::min(v, 1e10) * 0.001, std::min(v, k.row[i]) * 0.001);
                if (w.group_of[i]) {
                    OList_Printf(list, "  ê  Gruppe"_cp);
                    if (w.cut[i])
                        OList_Printf(list, "  (▓F╬\\Rd,i╬r = %.1lf kN): F╬\\Rd,%d╬r = %.2lf kN"_cp,
                                     k.group[w.group_of[i] - 1] * 0.001, i + 1, w.S[i] * 0.001);
                }
                OList_Printf(list, ", h╬\\i╬r = %.1lf mm\n"_cp, r->row_lever[i]);
            }
            OList_Printf(list, "%s╬tGesamt: ▓(F╬\\Rd,i╬r%sh╬\\i╬r)/z = %.2lf/%.1lf = %.2lf kN\n"_cp, pre,
                         Rec_Times_Sign, w.sum * 0.001, z, F * 0.001);
            OList_Printf(list, "%s╬t"_cp, pre);
            pre = "";
        }
        OList_Printf(list, "%sF╬\\Rd╬r = "_cp, pre);
        if (w.grouped) OList_Printf(list, "min(");
        OList_Printf(list, "%s", k.sum_text);
        if (w.grouped) OList_Printf(list, "%s", k.group_text);
        OList_Printf(list, " = %.1lf kN", F * 0.001);
        return F;
    }

    // The lower flange of a welded side loads the column as the upper one does when it has the
    // upper one's thickness, width and weld and no column stiffener changes the value at either.
    bool lower_flange_as_upper() const {
        const Anschluss_Side &m = r->side_model;
        const Profile_Record &f = m.face_section;
        const Weld_Record &top = m.weld_top, &bottom = m.weld_bottom;
        return std::fabs(f.t_o - f.t_u) < 0.001 && std::fabs(f.b_o - f.b_u) < 0.001 && top.kind == bottom.kind &&
               top.full_pen == bottom.full_pen && std::fabs(top.a - bottom.a) < 0.001 && !g->column.stiffeners;
    }

    double column_component(double welded_value, const double *row, const double *group,
                            const char *welded_line, const char *sum_text, const char *group_text) const {
        if (type() == ANSCHLUSS_WELDED) {
            if (kind == 1) return lower_flange_as_upper() ? line(welded_line, welded_value) : 0.0;
            return kind == 0 ? line(welded_line, welded_value) : 0.0;
        }
        if (kind != 0) return 0;
        if (type() == ANSCHLUSS_CLEATS) return line(welded_line, row[0]);
        if (type() != ANSCHLUSS_END_PLATE) return 0;
        return group_sum({row, group, r->components.gk4_group_rows, sum_text, group_text, false});
    }

    // "F_Rd = F_x,Rd" for one shear row, "F_Rd = ΣF_x,Rd/k" for k rows, then the value.
    void per_row_line(const char *one, const char *several, int k, double F) const {
        OList_Printf(list, "%sF╬\\Rd╬r = "_cp, Rec_Line_Prefix);
        if (k == 1)
            OList_Printf(list, "%s", one);
        else
            OList_Printf(list, several, k);
        OList_Printf(list, " = %.1lf kN", F * 0.001);
    }

    double bolts_in_tension() const {
        const double c = bolt_factor(), per_bolt = r->components.gk10_f_t_rd / n_b();
        double F = 0;
        for (int i = 0; i < rows(); ++i) F += c * per_bolt * r->row_tension_bolts[i];
        if (list && Num_Present_Positive(F)) {
            if (limited())
                OList_Printf(list, "%sF╬\\Rd╬r = ▓0.95%sF╬\\t,Rd,i╬r = %.1lf kN"_cp, Rec_Line_Prefix, Rec_Times_Sign,
                             F * 0.001);
            else
                OList_Printf(list, "%sF╬\\Rd╬r = ▓F╬\\t,Rd,i╬r = %.1lf kN"_cp, Rec_Line_Prefix, F * 0.001);
        }
        return F;
    }

    double bolts_in_shear() const {
        const int k = type() == ANSCHLUSS_END_PLATE ? shear_rows() : 0;
        if (k < 1) return 0;
        if (Anschluss_Simplified_Shear(g)) return simplified_shear(k);
        double sum = 0;
        for (int i = all_rows() - k; i < all_rows(); ++i)
            sum += r->components.gk11_f_v_rd / n_b() * r->row_shear_bolts[i];
        const double F = sum / k;
        if (list && Num_Present_Positive(F)) {
            per_row_line("F╬\\v,Rd╬r"_cp, "▓F╬\\v,Rd╬r/%d"_cp, k, F);
            if (r->force_kind != 1) OList_Printf(list, " (ohne Abscheren mit Zug)");
        }
        return F;
    }

    // The simplified rule for bolts that also carry tension: with F_t,Ed up to F_t,Rd the
    // interaction F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1 of EN 1993-1-8, Table 3.4, leaves
    // (1 - 1/1.4) F_v,Rd for shear, so every shear row of an end plate counts with that share of
    // the side's bolts per row.
    double simplified_shear(int k) const {
        const double f = type() == ANSCHLUSS_END_PLATE ? 1.0 - 1.0 / 1.4 : 1.0;
        const int indicator = r->side_model.bolts_per_row > 0 ? r->side_model.bolts_per_row : n_b();
        const double F = f * indicator * r->components.gk11_f_v_rd / n_b();
        if (list && Num_Present_Positive(F)) {
            OList_Printf(list, "%sF╬\\Rd╬r = "_cp, Rec_Line_Prefix);
            if (f < 0.9) OList_Printf(list, "(1-1/1.4)%s", Rec_Times_Sign);
            if (k == 1)
                OList_Printf(list, "%s", "F╬\\v,Rd╬r"_cp);
            else
                OList_Printf(list, "▓F╬\\v,Rd╬r/%d"_cp, k);
            OList_Printf(list, " = %.1lf kN", F * 0.001);
            if (f > 0.9 && r->force_kind != 1) OList_Printf(list, " (ohne Abscheren mit Zug)");
        }
        return F;
    }

    double bolts_in_bearing() const {
        const Anschluss_Component_Results &k = r->components;
        const bool cleat_bolts = S->cleat_rows > 0;
        if (kind == 0) {
            if (type() == ANSCHLUSS_CLEATS) return line("%sF╬\\Rd╬r = ▓F╬\\b,Rd╬r = %.1lf kN"_cp, k.gk12_f_b_rd_cleat[0]);
            if (type() != ANSCHLUSS_END_PLATE) return 0;
            // Without shear rows there is nothing to share out.
            const int m = shear_rows();
            if (m < 1) return 0;
            double sum = 0;
            for (int i = all_rows() - m; i < all_rows(); ++i) sum += k.gk12_row[i];
            const double F = sum / m;
            if (list && Num_Present_Positive(F)) per_row_line("F╬\\b,Rd╬r"_cp, "▓F╬\\b,Rd╬r/%d"_cp, m, F);
            return F;
        }
        if (kind == 1) {
            if (type() == ANSCHLUSS_END_PLATE) return line("%sF╬\\Rd╬r = V╬\\ep,Rd╬r = %.1lf kN"_cp, r->v_ep_rd);
            if (type() == ANSCHLUSS_WELDED) return line("%sF╬\\Rd╬r = V╬\\cf,Rd╬r = %.1lf kN"_cp, r->v_cf_rd);
        } else {
            if (type() == ANSCHLUSS_END_PLATE || type() == ANSCHLUSS_WELDED)
                return line("%sF╬\\Rd╬r = V╬\\bw,Rd╬r = %.1lf kN"_cp, r->v_bw_rd);
        }
        return cleat_bolts ? line("%sF╬\\Rd╬r = ▓F╬\\b,Rd╬r = %.1lf kN"_cp, k.gk12_f_b_rd_cleat[1]) : 0.0;
    }

    double value() const {
        const Anschluss_Component_Results &k = r->components;
        switch (component) {
        case 1:
            if (kind == 0 && list && Num_Present_Positive(k.gk1_v_wp_rd))
                OList_Printf(list, "%sF╬\\Rd╬r = V╬\\wp,Rd╬r%s = %.1lf kN"_cp, Rec_Line_Prefix, "", k.gk1_v_wp_rd * 0.001);
            return kind == 0 ? k.gk1_v_wp_rd : 0;
        case 2:
            return kind <= 1 ? line("%sF╬\\Rd╬r = F╬\\c,w,Rd╬r = %.1lf kN"_cp, k.gk2_f_c_wc_rd[kind]) : 0;
        case 3:
            return column_component(k.gk3_f_t_wc_rd, k.gk3_row, k.gk3_group, "%sF╬\\Rd╬r = F╬\\t,wc,Rd╬r = %.1lf kN"_cp,
                                    "▓F╬\\t,wc,Rd,i╬r"_cp, ", F╬\\t,wc,Rd╬r)"_cp);
        case 4:
            return column_component(k.gk4_f_t_fc_rd, k.gk4_row, k.gk4_group, "%sF╬\\Rd╬r = F╬\\fc,Rd╬r = %.1lf kN"_cp,
                                    "▓F╬\\t,fc,Rd,i╬r"_cp, ", F╬\\t,fc,Rd╬r)"_cp);
        case 5:
            if (kind != 0) return 0;
            return group_sum({k.gk5_row, k.gk5_group, k.gk5_group_rows, "▓F╬\\t,ep,Rd,i╬r"_cp, ", F╬\\t,ep,Rd╬r)"_cp,
                              false});
        case 6: {
            if (kind != 0) return 0;
            const double v = bolt_limit(), F = std::min(v, k.gk6_f_t_rd);
            if (list && Num_Present_Positive(F)) {
                OList_Printf(list, "%sF╬\\Rd╬r = F╬\\t,fa,Rd╬r = %.1lf kN"_cp, Rec_Line_Prefix, F * 0.001);
                if (v < k.gk6_f_t_rd && limited())
                    OList_Printf(list, " (¾ 0.95%sF╬\\t,Rd╬r)"_cp, Rec_Times_Sign);
                else if (v < k.gk6_f_t_rd)
                    OList_Printf(list, " (¾ F╬\\t,Rd╬r)"_cp);
            }
            return F;
        }
        case 7:
            if (kind == 1) return line("%sF╬\\Rd╬r = V╬\\pl,Rd╬r/2 = %.1lf kN"_cp, k.gk7_v_pl_rd / 2);
            return line("%sF╬\\Rd╬r = F╬\\c,f,Rd╬r = %.1lf kN"_cp, k.gk7_f_c_fb_rd[kind == 0 ? 0 : 1]);
        case 8:
            if (kind != 0) return 0;
            return group_sum({k.gk8_row, k.gk8_group, k.gk5_group_rows, "▓F╬\\t,wb,Rd,i╬r"_cp, ", F╬\\t,wb,Rd╬r)"_cp,
                              true});
        case 9:
            return kind == 0 ? line("%sF╬\\Rd╬r = F╬\\t,b,Rd╬r = %.1lf kN"_cp, k.gk9_n_t_rd) : 0;
        case 10:
            return kind == 0 ? bolts_in_tension() : 0;
        case 11:
            return kind == 0 ? bolts_in_shear() : 0;
        case 12:
            return bolts_in_bearing();
        case 15:
            return kind == 0 ? line("%sF╬\\Rd╬r = F╬\\c,e,Rd╬r = %.1lf kN"_cp, k.gk15_f_c_e_rd) : 0;
        case 19:
            // The weld component holds the flange welds only: no value for the web.
            if (kind == 1) return line("%sF╬\\Rd╬r = F╬\\w,Rd╬r = %.1lf kN"_cp, k.gk19_f_w_rd);
            if (kind == 2) return line("%sF╬\\Rd╬r = F╬\\w,Rd╬r = %.1lf kN"_cp, k.gk19_f_w_rd_lower);
            return 0;
        case 20:
            return kind == 0 ? line("%sF╬\\Rd╬r = F╬\\c,v,Rd╬r = %.1lf kN"_cp, k.gk20_f_c_v_rd[0]) : 0;
        default:
            return 0;
        }
    }
};

}  // namespace


double Nchw_Joint_Lever_Arm(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, double *e_t,
                            double *e_c) {
    double top = 0, bottom = 0, z = 0;
    const Anschluss_Side *S = g ? Anschluss_Geometry_Side(g, side) : nullptr;
    if (S && r) {
        if (Nchw_Lever_Arm_Hook && S->connection_type != ANSCHLUSS_WELDED)
            z = Nchw_Lever_Arm_Hook(g, side, r, &top, &bottom);
        else
            z = Stiff_Lever_Arm(g, side, r, &top, &bottom, nullptr, 0);
    }
    if (e_t) *e_t = top;
    if (e_c) *e_c = bottom;
    return z;
}

double Nchw_Group_Resistances(int component, int kind, const Anschluss_Geometry *g, int side,
                              const Anschluss_Side_Result *r, FILE *list, int group_detail) {
    if (!g || !r || kind < 0 || kind > 2 || !computed(r, component)) return 0;
    const Anschluss_Side *S = Anschluss_Geometry_Side(g, side);
    if (!S) return 0;
    const Query q{component, kind, g, side, r, S, list, group_detail};
    return q.value();
}
