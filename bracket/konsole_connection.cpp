// The connection of the bracket to the column as a beam-to-column joint of the connection library:
// the connection record rebuilt from the bracket record (header, load cases and the geometry of
// konsole_sketch_model), the connection check of one side with its utilisations copied into the
// result rows, the one column web panel of a two-sided bracket from both sides' flange forces, the
// export for QV-RIGID and the drawing of the connection in the output list.
#include "konsole_checks.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_services.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "conndraw.h"
#include "gk4_flange.h"
#include "joint_stiffness.h"
#include "konsole_findings.h"
#include "konsole_web_panel.h"
#include "mem_track.h"
#include "nchw_flange_forces.h"
#include "nchw_notes.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "str_rec.h"
#include "verdict_lines.h"
#include "vexowin_msg.h"
#include "weld_record.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

Anschluss_Side &side_of(Anschluss_Geometry &g, int side) { return side == 0 ? g.right : g.left; }

// Combine applied left to right over a list.
double combine_all(std::initializer_list<double> values) {
    double u = *values.begin();
    for (auto it = values.begin() + 1; it != values.end(); ++it) u = Konsole_Combine(u, *it);
    return u;
}

bool two_sided(const Konsole_Record *r) { return r->data.sides == KONSOLE_SIDES_BOTH; }

// The column web panel of a two-sided bracket. The library verifies one side at a time; each
// side's run leaves the panel out and keeps in the record what the panel needs of it
// (konsole_web_panel.h). The panel is derived once both sides are kept, which every calculation of
// the bracket starts without.
using Panel_Case = Konsole_Panel_Case;

bool panel_kept(const Konsole_Record *r, int side) {
    const Konsole_Web_Panel *p = r->web_panel;
    return p && p->kept[side] && int(p->cases[side].size()) == r->result_count;
}

const std::vector<Panel_Case> &panel_cases(const Konsole_Record *r, int side) { return r->web_panel->cases[side]; }

// The side's share, emptied and held for the record's cases; not kept until the caller has filled
// it (kept_now).
std::vector<Panel_Case> &start_panel_side(Konsole_Record *r, int side, bool kept_now) {
    if (!r->web_panel) r->web_panel = new Konsole_Web_Panel;
    Konsole_Web_Panel &p = *r->web_panel;
    p.kept[side] = kept_now;
    p.cases[side].assign(size_t(std::max(r->result_count, 0)), Panel_Case{});
    return p.cases[side];
}

std::string format(const char *fmt, double a, double b = 0, double c = 0, double d = 0) {
    char text[240];
    std::snprintf(text, sizeof text, fmt, a, b, c, d);
    return text;
}

// How the lever arm z of a side is found. Welded: the distance of the flange centres of the face
// section. End plate: z_eq of its tension rows (EN 1993-1-8, 6.3.3.1(4), the more accurate lever
// arm that Figure 6.15 allows), or one of the approximations of the joint's lever arm.
std::string lever_text(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result &R, double z) {
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    if (s && s->connection_type == ANSCHLUSS_WELDED) {
        const Profile_Record &f = R.side_model.face_section;
        return format("geschweißt, Abstand der Flanschmitten:\nz = h - t╬\\f,o╬r/2 - t╬\\f,u╬r/2 = %.1lf - %.1lf/2 - "
                      "%.1lf/2 = %.1lf mm"_cp,
                      f.h, f.t_o, f.t_u, z);
    }
    const double z_eq = Stiff_Equivalent_Lever_Arm(g, side, &R, nullptr, 0);
    int n = R.tension_bolt_rows;
    if (n == 0) n = g->rows_individually ? R.stiffness_in.rows_individual : R.stiffness_in.rows_grouped;
    n = std::clamp(n, 0, int(ANSCHLUSS_RESULT_ROWS));
    if (z_eq > 0.001 && std::fabs(z_eq - z) < 0.05) {
        char head[300];
        std::snprintf(head, sizeof head,
                      "Stirnblech mit %d Zug-Schraubenreihen, äquivalenter Hebelarm (EC 3-1-8, 6.3.3.1(4)):\n"
                      "z = z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r) = %.1lf mm"_cp,
                      n, Rec_Times_Sign, Rec_Times_Sign, z);
        const std::string t = head;
        std::string rows;
        for (int i = 0; i < n; ++i) {
            const double k = Stiff_Row_Coefficient(g, side, i, &R, nullptr, 0);
            if (k < 0.001 || k >= STIFF_INFINITE) continue;
            char row[120];
            std::snprintf(row, sizeof row, "%sh╬\\%d╬r = %.1lf mm, k╬\\eff,%d╬r = %.3lf mm"_cp,
                          rows.empty() ? "" : ";  ", i + 1, R.row_lever[i], i + 1, k);
            rows += row;
        }
        return t + (rows.empty() ? "" : "\nmit " + rows);
    }
    return format("Stirnblech, innerer Hebelarm der Zug-Schraubenreihen (EC 3-1-8, Bild 6.15):\nz = %.1lf mm"_cp, z);
}

// Keeps what the panel needs of the side just verified, from the library's results of each case.
void keep_panel_side(Konsole_Record *r, int side, const Anschluss_Record *c) {
    const bool results = c->results && c->loads.count == r->result_count;
    std::vector<Panel_Case> &cases = start_panel_side(r, side, results);
    if (!results) return;
    for (int i = 0; i < r->result_count; ++i) {
        const Anschluss_Side_Result &R = c->results[i].side[side];
        Panel_Case &k = cases[size_t(i)];
        // A side with a negative moment is verified on its mirrored model, whose moments are
        // turned: the panel takes them as they act (its lever arm is the mirrored model's, where
        // the tension is).
        k.m = R.mirrored ? -R.m_d : R.m_d;
        k.z = Nchw_Side_Lever_Arm(&c->geometry, side, &R, nullptr, nullptr);
        k.v_c1 = R.v_c1;
        k.v_c2 = R.v_c2;
        if (R.mirrored && c->geometry.kind == ANSCHLUSS_KIND_BRACKET) std::swap(k.v_c1, k.v_c2);
        // The panel is the column's, whatever else of the side failed: component 1 that derived
        // its resistance for this side's flanges counts even where the side's joint check ended
        // early (the shear check that would copy it never ran). Left out, the panel took the other
        // side's value alone, a stiffened web's where the stiffeners stand at that side's flanges.
        k.v_wp_rd = R.v_wp_rd > 0.01 ? R.v_wp_rd : R.v_wp_rd_component;
    }
    // The derivation of z for the first case with a moment, and again wherever z differs from it.
    double described = -1;
    for (int i = 0; i < r->result_count; ++i) {
        Panel_Case &k = cases[size_t(i)];
        if (std::fabs(k.m) <= 0.001 || k.z <= 0.001 || std::fabs(k.z - described) < 0.05) continue;
        k.lever = lever_text(&c->geometry, side, c->results[i].side[side], k.z);
        described = k.z;
    }
}

// The panel of one load case from both sides: V_wp,Ed = |M_d,r/z_r - M_d,l/z_l - (V_c1 - V_c2)/2|
// (right = beam 1 of the library's one-sided formula, whose column shears it takes). u: 0 without
// a panel resistance or without shear, -1 when a side with a moment has no lever arm.
struct Panel_Result {
    double v = 0;     // the signed sum, N
    double v_rd = 0;  // V_wp,Rd, N
    double u = 0;
};

Panel_Result panel_case(const Panel_Case &a, const Panel_Case &b) {
    Panel_Result p;
    for (double v : {a.v_wp_rd, b.v_wp_rd})
        if (v > 0.01 && (p.v_rd <= 0.01 || v < p.v_rd)) p.v_rd = v;
    if (p.v_rd <= 0.01) return p;
    const bool lost = (std::fabs(a.m) > 0.001 && a.z <= 0.001) || (std::fabs(b.m) > 0.001 && b.z <= 0.001);
    p.v = (a.z > 0.001 ? a.m / a.z : 0.0) - (b.z > 0.001 ? b.m / b.z : 0.0) - (a.v_c1 - a.v_c2) / 2;
    if (lost)
        p.u = -1.0;
    else if (std::fabs(p.v) >= 0.001)
        p.u = Rec_Snap_Utilisation(std::fabs(p.v) / p.v_rd);
    return p;
}

} // namespace

int Konsole_Build_Connection_Model(Konsole_Record *r) {
    Anschluss_Record *c = Konsole_Connection_Record();
    if (!r) return 1;
    Anschluss_Init_Record(c);
    // The results of an earlier calculation belong to another model: only a check of this one
    // fills them again, so that a check refused before it computes anything reads none of them.
    Anschluss_Release_Results(c);

    Oliprops_Copy(&r->print, &c->print);
    if (r->print.result_detail == 0 || !r->print.extra_information)
        c->print.graphic = c->print.safety_factors = c->print.input_parameters = 0;
    c->print.rules = c->print.annex_parameters = 0;

    Safety_Copy(&r->safety, &c->safety);
    c->common_material = r->uniform_steel_switch;
    Mat_Copy(&r->steel, &c->material);
    c->common_fastener = 0;
    c->section_check = r->section_check;
    c->calc_method = r->section_method;
    c->weld_check = r->weld_check;
    c->weld_method = r->weld_method;

    Konsole_Fill_Connection_Record(&r->data, &c->geometry);

    // The connection cases carry the node forces only: F and H must have been converted before.
    Last_Alloc_Cases(&c->loads, r->uls_count, 1);
    for (int i = 0; i < r->uls_count && i < c->loads.count && r->uls_cases; ++i) {
        const Konsole_Load_Case &b = r->uls_cases[i];
        Anschluss_Load_Item &item = c->loads.cases_axes[i];
        Str_Copy_Bounded(item.name, b.name, sizeof item.name);
        for (int k = 0; k < 2; ++k) {
            item.values[3 * k + 0] = b.v[KLC_SIDE * k + KLC_N];
            item.values[3 * k + 1] = b.v[KLC_SIDE * k + KLC_M];
            item.values[3 * k + 2] = b.v[KLC_SIDE * k + KLC_V];
        }
        for (int j = 0; j < 6; ++j) item.values[6 + j] = b.v[KLC_COLUMN + j];
    }
    c->loads.unhaunched_axis = r->unhaunched_axis;
    c->switch_s = 0;
    c->keep_settings = 0;
    Anschluss_Apply_Program_Settings(c);
    c->keep_settings = 1;
    c->switch_j = 0;
    return Anschluss_Check_Data(&c->geometry, 0, nullptr, 0, 0);
}

namespace {

// Where the column's web stiffeners stand is decided by both brackets (at their outer flanges, and
// with the switch at every flange: the levels the data check of the two-sided model derived and
// the drawing shows). A side of a two-sided bracket is verified as a one-sided joint, whose data
// check would put them at that side's own flanges; the levels go with it instead, below its own
// top edge, so that a component counts a stiffener only where one stands at its flange.
void place_stiffeners(Anschluss_Geometry &g, int side) {
    Anschluss_Column &col = g.column;
    col.stiffeners_placed = col.stiffeners > 0 ? 1 : 0;
    col.placed_top = col.column_derived - (side == 1 ? g.top_edge_offset : 0.0);
    col.placed_distance = col.stiffener_distance;
    col.placed_further[0] = col.stiffener_distance_top;
    col.placed_further[1] = col.stiffener_distance_bottom;
}

// The library's verification of one side of the bracket; a side of a two-sided bracket leaves the
// column web panel to the check of both sides and keeps its share of it. The summary value.
int verify_side(Konsole_Record *r, int side, FILE *list) {
    const Oliprops_Record &p = r->print;
    const int m = p.result_detail;
    const bool derivation = list && m > 1 && m != 3 && m != 4 && p.intermediate_results && p.extra_information;
    Konsole_Convert_Loads(r, 1, 0, derivation ? list : nullptr);
    Konsole_Build_Connection_Model(r);

    Anschluss_Record *c = Konsole_Connection_Record();
    if (two_sided(r)) place_stiffeners(c->geometry, side);
    c->geometry.sides = side;
    // Each side of a two-sided bracket is checked as a one-sided joint; the mark keeps the other
    // bracket's forces on the column web panel (beta of EN 1993-1-8 5.3(9)) and leaves the panel
    // itself to the check of both sides.
    c->geometry.two_sided_bracket = two_sided(r) ? 1 : 0;
    ConnDraw_Set_View(side, 0.0, 0.0, nullptr, nullptr, 0.0);
    // The load-introduction check takes the bracket's web stiffeners into account, not the joint.
    side_of(c->geometry, side).stiffeners = 0;

    const int summary = Konsole_Get_Check_Entries()->connection(c, list, side);
    if (two_sided(r)) keep_panel_side(r, side, c);
    return summary;
}

// The panel's utilisation of each case enters the side's shear value U_j,tau, its U_j and the
// maxima, as the side's own shear checks do. A panel that this side would check (its V_wp,Rd found)
// but that cannot be derived (the other side's input refused, no lever arm) is not verified: the
// side cannot pass.
void enter_panel(Konsole_Record *r, int side) {
    if (!r->result_rows || !panel_kept(r, side)) return;
    const bool kept = panel_kept(r, 1 - side);
    for (int i = 0; i < r->result_count; ++i) {
        const Panel_Case &own = panel_cases(r, side)[size_t(i)];
        double u = own.v_wp_rd > 0.01 ? -1.0 : 0.0;
        if (kept) u = panel_case(panel_cases(r, 0)[size_t(i)], panel_cases(r, 1)[size_t(i)]).u;
        if (std::fabs(u) <= 0.001) continue;
        Konsole_Result_Row &row = r->result_rows[i];
        Konsole_Side_Result &s = row.side[side];
        s.u_j_shear = Konsole_Combine(s.u_j_shear, u);
        s.u_j = Konsole_Combine(s.u_j, u);
        row.u_j = Konsole_Raise(row.u_j, u);
        row.u = Konsole_Raise(row.u, u);
        r->conn_max[side] = Konsole_Raise(r->conn_max[side], u);
        if (u < -0.1) r->conn_error[side] = 1;
        // the panel is why the side is not verified: said before any other reason
        if (u < -0.1)
            Konsole_Set_Outcome(r, side, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_NOT_DONE, 0.0,
                                kept ? "St\x81tzenstegfeld: Hebelarm nicht ermittelbar"
                                     : "St\x81tzenstegfeld: Schnittgr\x94\xE1"
                                       "en der anderen Seite fehlen");
    }
}

// The rule of the standard that refuses a component (the column flange of a welded beam flange,
// component 4, is the one refused so: GK4_REFUSED_), in words with its clause.
std::string component_refusal(int rule) {
    if (rule == GK4_REFUSED_FLANGE_WELDS)
        return "St\x81tzenflansch ohne Steifen: N\x84hte F\xCE\\Ed\xCEr/F\xCE\\Rd\xCEr > 1, der Anschluss ist "
               "auszusteifen (EN 1993-1-8, 4.10(6))";
    return "St\x81tzenflansch ohne Steifen: b\xCE\\eff\xCEr < (f\xCE\\yp\xCEr/f\xCE\\up\xCEr)" +
           std::string(Rec_Times_Sign) + "b\xCE\\p\xCEr, der Anschluss ist auszusteifen (EN 1993-1-8, 4.10(3))";
}

// What became of the side's connection check, as the record keeps it: the largest utilisation any
// of its checks computed in any case (where one failed, the values the others computed stand), and
// why it could not be carried out where it could not (refused_input: the connection's data check
// refused it before any case was computed).
void enter_outcome(Konsole_Record *r, int side, const Anschluss_Record *c, bool refused_input) {
    double largest = std::max(r->conn_max[side], 0.0);
    int failed = 0, refused = 0, rule = 0;
    bool class_fails = false;  // a section's c/t above the limit of the class its check needs
    for (int i = 0; c->results && r->result_rows && i < r->result_count; ++i) {
        const Anschluss_Side_Result &R = c->results[i].side[side];
        class_fails = class_fails || R.u_sigma_b2 > 1.0 || R.u_sigma_c2 > 1.0 || R.u_sigma_v2 > 1.0;
        // The case's largest, which its row keeps for the result table.
        double in_case = 0.0;
        // The sections' second values, U_c/t, set a part's c/t against the limit of its class:
        // whether the elastic check applies (above 1 it fails), not a utilisation, as the side's own
        // largest utilisation leaves them out.
        for (double u : {R.u_max, R.u_sigma_b, R.u_sigma_c,     R.u_sigma_v, R.u_m,  R.u_v,   R.u_v2,
                         R.u_wp,  R.u_pl,      R.u_ep,          R.u_cf,      R.u_bw, R.u_sbw, R.u_sb,
                         R.u_ss,  R.u_gk,      R.u_gk_computed, R.u_sc,      R.u_sw, R.u_z,   R.u_zp})
            if (std::isfinite(u) && u > in_case) in_case = u;
        // the rows hold the column web panel of both sides too; their column value carries the
        // column's U_c/t beside its utilisation, which the section's own value above stands for
        Konsole_Side_Result &s = r->result_rows[i].side[side];
        for (double u : {s.u_j, s.u_j_bracket, s.u_j_bending, s.u_j_shear, s.u_j_welds, s.u_j_stiffeners})
            in_case = std::max(in_case, u);
        s.u_j_computed = in_case;
        largest = std::max(largest, in_case);
        failed |= R.failed_components;
        refused |= R.refused_components & R.failed_components;
        if (R.refused_components & R.failed_components) rule = std::max(rule, R.refused_flange_rule);
    }
    if (!r->conn_error[side] && class_fails) {
        // the cases ran, but a section's check does not hold for its class: refused by that rule,
        // with the largest utilisation computed
        Konsole_Set_Outcome(r, side, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_REFUSED, largest,
                            "Querschnittsnachweis: c/t \x81"
                            "ber dem Grenzwert der Querschnittsklasse, das "
                            "Nachweisverfahren gilt nicht (EN 1993-1-1, 5.5.2, Tabelle 5.2)");
        return;
    }
    if (!r->conn_error[side]) {
        // the cases ran with their loads: computed, however small their utilisation
        Konsole_Set_Outcome(r, side, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_COMPUTED, r->conn_max[side], "");
        return;
    }
    // every component that failed was refused by a rule of the standard: the rule is named
    if (!refused_input && failed && (failed & ~refused) == 0) {
        Konsole_Set_Outcome(r, side, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_REFUSED, largest,
                            component_refusal(rule).c_str());
        return;
    }
    std::string why = "Fehler bei der Berechnung";
    if (refused_input) {
        why = "Fehler in den Eingabedaten des Anschlusses";
    } else if (failed) {
        why += " der Grundkomponente(n)";
        const char *sep = " ";
        for (int n = 1; n < 31; ++n)
            if (failed & (1 << (n - 1))) why += sep + std::to_string(n), sep = ", ";
    }
    Konsole_Set_Outcome(r, side, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_NOT_DONE, largest, why.c_str());
}

}  // namespace

int Konsole_Check_Connection(Konsole_Record *r, int side, FILE *list) {
    if (!r || side < 0 || side > 1) return 1;
    // The other side's share of the panel first, quietly, unless this calculation has it already.
    // A side without loads adds no flange forces: its share is kept as nothing, without a run
    // (whose notices of unloaded cases the user would see in the window).
    const int other = 1 - side;
    if (two_sided(r) && !panel_kept(r, other) && !r->findings.refused[other]) {
        bool loaded = false;
        for (int i = 0; i < r->uls_count && !loaded; ++i) loaded = Konsole_Load_Case_Active(r, other, i, 0) != 0;
        if (loaded) {
            const Konsole_Box_Side boxes_of(other);  // what the other side's checks bring is its own
            verify_side(r, other, nullptr);
        } else {
            start_panel_side(r, other, true);
        }
    }

    const int summary = verify_side(r, side, list);
    Anschluss_Record *c = Konsole_Connection_Record();
    bool panel = false;
    if (panel_kept(r, side))
        for (const Panel_Case &k : panel_cases(r, side)) panel = panel || k.v_wp_rd > 0.01;
    if (list && two_sided(r) && panel) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list,
                     "%sDas Stützenstegfeld wird mit den Flanschkräften beider Konsolen gemeinsam nachgewiesen "
                     "(s. Kapitel \"Stützenstegfeld (GZT)\").\n"_cp,
                     Rec_Line_Prefix);
        OList_End_Paragraph(list);
    }
    // A connection whose input the data check refused was not verified: the side can never pass.
    const bool not_verified = c->input_error != 0;
    if (!c->results || !r->result_rows || c->loads.count != r->result_count) {
        if (not_verified) {
            r->conn_max[side] = -1.0;
            r->conn_error[side] = 1;
            for (int i = 0; r->result_rows && i < r->result_count; ++i) {
                Konsole_Result_Row &row = r->result_rows[i];
                row.side[side].u_j = -1.0;
                row.u_j = Konsole_Raise(row.u_j, -1.0);
                row.u = Konsole_Raise(row.u, -1.0);
            }
            Konsole_Set_Outcome(r, side, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_NOT_DONE, 0.0,
                                "Fehler in den Eingabedaten des Anschlusses");
        }
        return summary;
    }

    r->conn_max[side] = 0.0;
    r->conn_error[side] = 0;
    // Refused before any case was computed: every case of the side is marked as not verified.
    bool computed = false;
    for (int i = 0; i < r->result_count && !computed; ++i) {
        const Anschluss_Side_Result &R = c->results[i].side[side];
        computed = R.u_max > 0.001 || R.u_max < -0.001;
    }
    const bool unverified_cases = not_verified && !computed;
    for (int i = 0; i < r->result_count; ++i) {
        Konsole_Result_Row &row = r->result_rows[i];
        Konsole_Side_Result &s = row.side[side];
        const Anschluss_Side_Result &R = c->results[i].side[side];
        s.u_j = unverified_cases ? -1.0 : R.u_max;
        s.u_j_column = Konsole_Combine(R.u_sigma_c, R.u_sigma_c2);
        s.u_j_bracket = Konsole_Combine(R.u_sigma_b, R.u_sigma_v);
        s.u_j_bending = R.u_m;
        s.u_j_shear = combine_all({R.u_wp, R.u_pl, R.u_ep, R.u_cf, R.u_bw, R.u_sbw, R.u_v});
        s.u_j_welds = R.u_sb;
        s.u_j_stiffeners = R.u_ss;
        const double v = s.u_j;
        row.u_j = Konsole_Raise(row.u_j, v);
        row.u = Konsole_Raise(row.u, v);
        r->conn_max[side] = Konsole_Raise(r->conn_max[side], v);
        if (v < -0.1) r->conn_error[side] = 1;
    }
    if (not_verified) r->conn_error[side] = 1;
    // the notes that leave the connection's total resistance open, as its final result says them,
    // hold for every case of the side
    else if (Nchw_Notes_Reserve_Total(Nchw_Evaluate_Notes(c)))
        r->reservations[side] |= KONSOLE_RESERVATION_NOTES;
    if (two_sided(r)) enter_panel(r, side);
    // the bracket as a member: lateral-torsional buckling beside its cross-section check
    if (!unverified_cases) Konsole_Enter_Bracket_Ltb(r, side);
    enter_outcome(r, side, c, unverified_cases);
    return summary;
}

bool Konsole_Web_Panel_Checked(const Konsole_Record *r) {
    if (!r || !two_sided(r) || r->result_count <= 0) return false;
    const bool right = panel_kept(r, 0), left = panel_kept(r, 1);
    if (!right && !left) return false;  // neither side was verified
    if (!right || !left) return true;   // one side's share is missing: the chapter says so
    for (int i = 0; i < r->result_count; ++i)
        if (panel_case(panel_cases(r, 0)[size_t(i)], panel_cases(r, 1)[size_t(i)]).v_rd > 0.01) return true;
    return false;  // component 1 computed on neither side
}

int Konsole_Report_Web_Panel(const Konsole_Record *r, FILE *list) {
    if (!list || !Konsole_Web_Panel_Checked(r)) return 0;
    const bool kept = panel_kept(r, 0) && panel_kept(r, 1);

    const char *pre = Rec_Line_Prefix;
    OList_Printf(list,
                 "%sNach EC 3-1-8, 5.3(3) trägt das Stützenstegfeld die Flanschkräfte beider Konsolen, jede mit ihrem "
                 "Hebelarm:\n"_cp,
                 pre);
    OList_Printf(list,
                 "%sV╬\\wp,Ed╬r = |M╬\\d,r╬r/z╬\\r╬r - M╬\\d,l╬r/z╬\\l╬r - (V╬\\c1╬r-V╬\\c2╬r)/2|   "
                 "(M╬\\d╬r am Anschnitt, M > 0 oben Zug)\n"_cp,
                 pre);
    if (!kept) {
        Rec_Line_Red_Message(list, "Die Schnittgrößen einer Anschlussseite fehlen  ê  kein Nachweis möglich"_cp);
        return 1;
    }
    // the lever arms as they are found, once per value
    for (int side = 0; side < 2; ++side) {
        for (const Panel_Case &k : panel_cases(r, side)) {
            if (k.lever.empty()) continue;
            // the way z is found on the head line, the formula and the rows' values below it
            OList_Printf(list, "%sHebelarm %s: ", pre, side == 0 ? "rechts" : "links");
            size_t nl = k.lever.find('\n');
            OList_Printf(list, "%s\n", k.lever.substr(0, nl).c_str());
            const OList_Indent in(list, true);
            while (nl != std::string::npos) {
                const size_t next = k.lever.find('\n', nl + 1);
                OList_Printf(list, "%s%s\n", pre, k.lever.substr(nl + 1, next - nl - 1).c_str());
                nl = next;
            }
        }
    }
    OList_Add_Space_Before(0.3);
    int result = 0;
    for (int i = 0; i < r->result_count; ++i) {
        const Panel_Case &a = panel_cases(r, 0)[size_t(i)], &b = panel_cases(r, 1)[size_t(i)];
        const Panel_Result p = panel_case(a, b);
        if (p.v_rd <= 0.01 || (std::fabs(p.v) < 0.001 && p.u >= 0)) continue;
        if (p.u < -0.001) {
            char text[80];
            std::snprintf(text, sizeof text, "Lk %d: Hebelarm nicht ermittelbar  ê  kein Nachweis möglich"_cp, i + 1);
            Rec_Line_Red_Message(list, text);
            result = 1;
            continue;
        }
        OList_Printf(list, "%sLk %d: ", pre, i + 1);
        // a side without a moment adds nothing (its lever arm may be none): its term is 0, not
        // 0.00/0.0000
        auto term = [](const Panel_Case &k) {
            char t[48];
            if (std::fabs(k.m) < 1.0)
                std::snprintf(t, sizeof t, "0");
            else
                std::snprintf(t, sizeof t, "%.2lf/%.4lf", k.m * 1e-6, k.z * 1e-3);
            return std::string(t);
        };
        OList_Printf(list, "V╬\\wp,Ed╬r = |%s - %s - (%.2lf-%.2lf)/2| = %.2lf kN  %s  V╬\\wp,Rd╬r = %.2lf kN"_cp,
                     term(a).c_str(), term(b).c_str(), a.v_c1 * 1e-3, a.v_c2 * 1e-3, std::fabs(p.v) * 1e-3,
                     OList_Compare_Sign(float(std::fabs(p.v)), float(p.v_rd)), p.v_rd * 1e-3);
        OList_Printf(list, "  ê  U = %.3lf  %s  1  %s\n"_cp, p.u, OList_Compare_Sign(float(p.u), 1.0f),
                     Rec_Verdict_Utilisation(p.u));
        if (p.u > 1) result = 1;
    }
    return result;
}

int Konsole_Export_Connection(Konsole_Record *r, int side, FILE *file, int warn) {
    if (!r || side < 0 || side > 2) return 1;
    Konsole_Build_Connection_Model(r);
    Anschluss_Record *c = Konsole_Connection_Record();
    Anschluss_Geometry &g = c->geometry;
    g.sides = side;
    // A message box never shows in batch mode.
    const bool box = warn && !Rec_Quiet_Mode;
    if (side < 2) {
        Anschluss_Side &a = side_of(g, side);
        a.stiffeners = 0;
        if (a.rib) {
            a.rib = 0;
            if (!a.haunched && box)
                PrintMessage("Achtung: Die Dreieckrippe %s wird im Programm QV-RIGID ignoriert!",
                             side == 0 ? "rechts" : "links");
        }
    } else {
        bool dropped = false;
        for (int k = 0; k < 2; ++k) {
            Anschluss_Side &a = side_of(g, k);
            a.stiffeners = 0;
            if (a.rib && !a.haunched) dropped = true;
            a.rib = 0;
        }
        if (dropped && box) PrintMessage("Achtung: Die Dreieckrippe wird im Programm QV-RIGID ignoriert!");
    }
    return Anschluss_Write_Record(file, c);
}

double Konsole_Draw_Connection_Sketch(Konsole_Record *r, int view, double scale, FILE *list, int option1,
                                      int option2) {
    if (!r) return scale;
    Konsole_Build_Connection_Model(r);
    // The drawing keeps the views' pointers until it is done: the rib plates live here.
    static Plate_Record ribs[2];
    for (int k = 0; k < 2; ++k) {
        const Konsole_Side_Record &s = r->data.side[k];
        const Profile_Record *carrier = s.carrier_switch ? &s.carrier : nullptr;
        ConnDraw_Set_View(k, s.a, s.h, carrier, Konsole_Side_Rib_Plate(&s, &ribs[k]), s.s_s);
    }
    return ConnDraw_Draw_Connection(Konsole_Connection_Record(), view, 0, scale, 1, list, option1, option2);
}
