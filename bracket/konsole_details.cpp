// The load-introduction and fatigue drivers of one bracket side: the detail record filled from the
// side (girder, stiffeners, load introduction, end plate, fatigue settings), the runs per load case
// with their utilisations stored in the result rows and the side's result fields, the exports of
// the detail record to the sibling programs.
#include "konsole_checks.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "details_check_data.h"
#include "details_checks.h"
#include "details_record.h"
#include "konsole_report.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "verdict_lines.h"
#include "weld_data.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Details_Holder {
    Details_Record d{};
    ~Details_Holder() { Details_Release_Record(&d); }
};

// A parametric flat bar of 100 x 10 mm in the default steel.
void flat_100x10(Profile_Record *p) {
    Profile_Clear(p);
    p->origin = PROFILE_ORIGIN_PARAMETRIC;
    p->type = 1;
    p->h = 100.0;
    p->t_w = 10.0;
    Mat_Init(&p->mat);
    Profile_Build(p, nullptr, 0, "");
}

// The end-plate group of the fatigue model.
void fill_end_plate(Details_Record *d, const Konsole_Data_Block &data, int side) {
    const Konsole_Side_Record &s = data.side[side];
    d->bolted = s.conn_type == KONSOLE_BOLTED ? 1 : 0;
    if (d->bolted) {
        Plate_Copy(&s.end_plate, &d->end_plate);
        Bolt_Copy(&s.bolt, &d->bolt);
        d->thread_in_shear_plane = s.shear_plane;
        d->overhang_top = s.h_p_o;
        d->overhang_bottom = s.h_p_u;
        d->e_2 = s.e_2;
        d->e_1 = s.e_o;
        d->e_1_bottom = Konsole_Bottom_Row_Distance(&s);
        d->bolt_rows = s.rows;
        // n rows have n - 1 spacings; the record holds at most 20 of them.
        const int spacings = std::clamp(s.rows - 1, 0, int(DETAILS_MAX_SPACINGS));
        for (int i = 0; i < spacings; ++i) d->row_spacings[i] = s.spacing[i];
        d->spacing_rule = data.end_plate_mode;
    } else {
        // The column flange facing the side stands in for the end plate.
        const Profile_Record &c = data.column;
        d->overhang_top = d->overhang_bottom = 20.0;
        d->end_plate.t = side == 0 ? c.t_u : c.t_o;
        d->end_plate.b = side == 0 ? c.b_u : c.b_o;
        d->end_plate.l = d->girder.h + 40.0;
    }
    d->a_w1 = s.weld_top.a;
    d->a_w2 = s.weld_bottom.a;
    d->a_w3 = s.weld_web.a;
    // Welded to a stiffened column, a flange's force passes on through the welds of the column's
    // stiffeners: the flange weld is checked with the smaller of the two throats, and the list
    // says so where that is the stiffeners' weld.
    if (!d->bolted && data.stiffener_switch) {
        d->a_w1 = std::min(d->a_w1, data.a_st_f);
        d->a_w2 = std::min(d->a_w2, data.a_st_f);
        if (d->a_w1 < s.weld_top.a - 0.001 || d->a_w2 < s.weld_bottom.a - 0.001)
            std::snprintf(
                d->fatigue_note, sizeof d->fatigue_note,
                "Flanschnähte oben/unten a = %.1lf/%.1lf mm, Nähte der Stützensteifen a╬\\st,f╬r = %.1lf mm  ê  "
                "gerechnet mit a╬\\w╬r = min(a, a╬\\st,f╬r) = %.1lf/%.1lf mm (die Flanschkraft geht durch die "
                "Nähte der Stützensteifen)"_cp,
                s.weld_top.a, s.weld_bottom.a, data.a_st_f, d->a_w1, d->a_w2);
    }
}

// Puts the design values of a load case (the side's results of its row) into item 0 of list 2.
void load_case_into_item0(Details_Record *d, const Konsole_Side_Result &v) {
    d->load_settings.F_z_uls = v.F_z;
    if (!d->list2 || d->list2_count < 1) Details_Alloc_Load_List2(d, 1);
    // The array keeps every case; a run sees the one case in item 0.
    d->list2_count = 1;
    d->list2[0].f[DLI_N] = v.N;
    d->list2[0].f[DLI_M_Y] = v.M_y;
    d->list2[0].f[DLI_V_Z] = v.V_z;
}

// The distance along the bracket axis from the load's centre to the end of the length L_k (on a
// haunched side the end of the haunch).
double load_distance_from_end(const Konsole_Side_Record &s) {
    const double ab = s.alpha_b * kRadPerDeg;
    return (s.L_k - s.a) / std::cos(ab) - s.bracket.h * std::tan(ab);
}

// That distance x_F with its derivation: the check of the web at the bracket end measures its c
// from there to the end of the stiff bearing length.
void print_load_position(FILE *list, const Konsole_Side_Record &s) {
    const double x_F = load_distance_from_end(s);
    OList_Printf(list, "%sAbstand der Lastmitte vom Konsolenende x╬\\F╬r = "_cp, Rec_Line_Prefix);
    if (std::fabs(s.alpha_b) < 0.001)
        OList_Printf(list, "L╬\\k╬r - úa = %.1lf - %.1lf = %.1lf mm\n"_cp, s.L_k, s.a, x_F);
    else
        OList_Printf(list, "(L╬\\k╬r - úa)/cos ║╬\\b╬r - h╬\\b╬r%stan ║╬\\b╬r = %.1lf mm,  ║╬\\b╬r = %.1lf°\n"_cp,
                     Rec_Times_Sign, x_F, s.alpha_b);
}

// A case whose load F lifts the bracket (F_z,Ed < 0 in the side's results).
bool lifts(const Konsole_Side_Result &v) { return v.F_z < -0.001; }

// The red line of case i whose load F (N) lifts the bracket.
void uplift_line(FILE *list, int i, double F) {
    OList_Printf(list,
                 "%sLk %d: F╬\\z,Ed╬r = %.2lf kN < 0 (abhebend)  ê  Lasteinleitung einer abhebenden Last "
                 "(Steganschnitt mit Querzug, Rippen und ihre Nähte) nicht nachgewiesen %s\n"_cp,
                 Rec_Line_Prefix, i + 1, F * 0.001, Rec_Verdict_Red_Marks());
}

int run(Details_Record *d, FILE *list, int load_case, int side, int purpose) {
    return Konsole_Get_Check_Entries()->details(d, list, load_case, side, purpose);
}

void detail_print_control(Details_Record *d, const Konsole_Record *r) {
    Oliprops_Record &p = d->print_control;
    if (r->print.result_detail == 0 || !r->print.extra_information) p.safety_factors = p.input_parameters = 0;
    if (r->print.sketches)
        p.drawing_scale = 0.0;
    else
        p.graphic = 0;
    p.rules = p.annex_parameters = 0;
}

} // namespace

Details_Record *Konsole_Details_Record(void) {
    static Details_Holder holder;
    return &holder.d;
}

int Konsole_Build_Details_Model(Konsole_Record *r, int side, int load_introduction, int fatigue, int part) {
    Details_Record *d = Konsole_Details_Record();
    if (!r || side < 0 || side > 1) return 1;
    const Konsole_Data_Block &data = r->data;
    const Konsole_Side_Record &s = data.side[side];

    Details_Init_Record(d);
    Oliprops_Copy(&r->print, &d->print_control);
    d->print_control.design_values = 1;

    Mat_Copy(&s.bracket.mat, &d->material);
    d->results_file = 0;
    d->crane = 0;
    d->load_introduction = load_introduction ? 1 : 0;
    d->fatigue = fatigue ? 1 : 0;

    const bool joint = fatigue && part == 0;
    Profile_Copy(joint && s.haunched ? &s.conn_section : &s.bracket, &d->girder);
    flat_100x10(&d->transverse_profile);

    // Stiffener: width from the plate's length value, the height always from the girder.
    const Profile_Record &g = d->girder;
    Profile_Record &st = d->transverse_profile;
    st.t_w = s.stiffener.t;
    st.h = s.stiffener.l;
    st.b_o = 0.0;
    st.t_o = 0.0;
    d->c_st_q = s.c;
    d->a_st_qf = s.a_st_f;
    d->a_st_qw = s.a_st_w;
    if (st.b_o < 0.01) st.b_o = g.h - g.t_o - g.t_u;
    if (st.h < 0.01) st.h = (std::min(g.b_o, g.b_u) - g.t_w) / 2;
    if (d->c_st_q < 0.01) {
        double top = 0, bottom = 0;
        Profile_Root_Sizes(&g, &top, &bottom, nullptr, nullptr);
        d->c_st_q = 1.5 * std::max(top, bottom);
    }

    if (load_introduction) {
        Safety_Copy(&r->safety, &d->safety);
        Details_Web_Bearing_Record &w = d->web_bearing;
        w.sls_check = 0;
        w.uls_check = 1;
        w.point_load_check = 1;
        // the joint check tests the web for shear buckling
        d->web_shear_elsewhere = r->conn_check ? 1 : 0;
        // a stiffener not welded to the flange that takes the load, or to the web that it hands the
        // load on to, transfers nothing: the load introduction takes the web alone
        d->transverse_stiffeners = s.stiffener_switch && Konsole_Stiffener_Welded(s) ? 1 : 0;
        if (s.carrier_switch && !s.ribs_included) {
            w.introduction_kind = DETAILS_LOAD_FROM_CARRIER;
            Profile_Copy(&s.carrier, &w.load_carrier);
        } else {
            w.introduction_kind = DETAILS_LOAD_OVER_LENGTH;
            d->load_settings.s_s = s.s_s;
        }
        w.ribs_carry_load = d->transverse_stiffeners;
        w.position = 2;
        w.c = load_distance_from_end(s);
        if (w.c < 0) w.point_load_check = 0;
    }

    if (fatigue) {
        if (part == 0) {
            d->transverse_stiffeners = 0;
            d->end_plate_connection = 1;
            fill_end_plate(d, data, side);
        } else {
            d->transverse_stiffeners = s.stiffener_switch ? 1 : 0;
            d->load_settings.s_s = s.s_s;
            if (d->end_plate_connection) fill_end_plate(d, data, side);
        }
        if (!s.haunched && s.rib_switch) {
            d->rib = 1;
            Plate_Copy(&s.rib, &d->rib_plate);
            d->rib_weld = s.a_R;
        }
        Details_Fatigue_Record &f = d->fatigue_data;
        f.gamma_from_annex = data.gamma_Mf_from_annex;
        if (data.gamma_Mf_from_annex) {
            f.design_concept = data.fatigue_concept;
            f.consequence = data.consequence_class;
        } else {
            f.gamma_mf = data.gamma_Mf;
        }
        f.lambda_from_class = 0;
        f.lambda_sigma = f.lambda_sigma_plus = s.lambda_sigma;
        f.lambda_tau = f.lambda_tau_plus = s.lambda_tau;
        f.mean_stress = data.mean_stress;
    }
    return Details_Check_Data(d, nullptr, 0, 0);
}

bool Konsole_Stiffener_Welded(const Konsole_Side_Record &s) {
    return s.a_st_f > Weld_No_Throat && s.a_st_w > Weld_No_Throat;
}

int Konsole_Check_Load_Introduction(Konsole_Record *r, int side, FILE *list) {
    if (!r || side < 0 || side > 1) return 1;
    const int m = r->print.result_detail;
    const int mode = (m == 3 || m == 4) ? 1 : m == 5 ? 2 : m;

    Konsole_Build_Details_Model(r, side, 1, 0, 0);
    Details_Record *d = Konsole_Details_Record();
    detail_print_control(d, r);
    Oliprops_Record &p = d->print_control;
    p.design_values = 0;
    d->run_checks = 0;

    Details_Alloc_Load_List2(d, std::max(r->uls_count, 1));
    d->list1_count = d->list2_count = 1;
    run(d, list, 0, side, KONSOLE_RUN_LOAD_INTRODUCTION);
    p.graphic = p.safety_factors = p.input_parameters = 0;
    d->run_checks = 1;

    Konsole_Design_Values_ULS(r, side, list, mode);
    const Konsole_Side_Record &sd = r->data.side[side];
    if (list && sd.stiffener_switch && !Konsole_Stiffener_Welded(sd))
        OList_Printf(list,
                     "%sQuersteifen ohne Schweißnaht am %s (a╬\\%s╬r = %.1lf mm)  ê  "
                     "sie übertragen keine Last und werden nicht angesetzt %s\n"_cp,
                     Rec_Line_Prefix, sd.a_st_f > Weld_No_Throat ? "Steg" : "Flansch",
                     sd.a_st_f > Weld_No_Throat ? "st,w" : "st,f", sd.a_st_f > Weld_No_Throat ? sd.a_st_w : sd.a_st_f,
                     Rec_Verdict_Purple_Marks());
    const Details_Web_Bearing_Record &wb = d->web_bearing;
    if (list && wb.point_load_check && !(d->transverse_stiffeners && wb.ribs_carry_load && wb.full_height_rib))
        print_load_position(list, r->data.side[side]);
    int n = std::min(r->uls_count, r->result_count);
    if (!r->result_rows || !r->uls_cases) n = 0;
    n = std::min(n, d->list2_count);
    for (int i = 0; i < n; ++i) {
        Konsole_Side_Result &s = r->result_rows[i].side[side];
        s.F_z = r->uls_cases[i].v[KLC_SIDE * side + KLC_F];
        s.N = d->list2[i].f[DLI_N];
        s.M_y = d->list2[i].f[DLI_M_Y];
        s.V_z = d->list2[i].f[DLI_V_Z];
    }

    // Up to result mode 2 the loads are listed before the checks and the cases write their reports.
    if (list && m <= 2) Konsole_Print_Load_Introduction_Table(r, side, list);
    FILE *case_list = list && m <= 2 ? list : nullptr;
    double max = 0.0;
    int g = 0, error = 0;
    bool uplift = false;
    for (int i = 0; i < n; ++i) {
        Konsole_Result_Row &row = r->result_rows[i];
        Konsole_Side_Result &s = row.side[side];
        if (lifts(s)) {
            // the load hangs from the bracket's upper flange: the checks below take a load pressing
            // on it, and a lifting one is not theirs to pass
            uplift = true;
            if (case_list) uplift_line(case_list, i, s.F_z);
            if (max > -0.1) max = -1.0, g = i;
            error = 1;
            s.u_l = -1.0;
            s.u_l_web_root = s.u_l_buckling = s.u_l_interaction = s.u_l_ribs = 0.0;
            row.u_l = Konsole_Raise(row.u_l, -1.0);
            row.u = Konsole_Raise(row.u, -1.0);
            continue;
        }
        load_case_into_item0(d, s);
        run(d, case_list, -(i + 1), side, KONSOLE_RUN_LOAD_INTRODUCTION);
        const double v = d->max_utilisation;
        if (max > -0.1) {
            if (d->error) {
                max = -1.0;
                g = i;
            } else if (v > max) {
                max = v;
                g = i;
            }
        }
        if (v < -0.1 || d->error) error = 1;
        const Details_Web_Bearing_Record &w = d->web_bearing;
        s.u_l = v;
        s.u_l_web_root = w.u_uls;
        s.u_l_buckling = w.u_point_load;
        s.u_l_interaction = w.u_interaction;
        s.u_l_ribs = w.u_ribs;
        row.u_l = Konsole_Raise(row.u_l, v);
        row.u = Konsole_Raise(row.u, v);
    }
    // the web must be safe from buckling induced by the compression flange, which the checks
    // take for granted: a web that is not is not verified
    const bool web_buckles = n > 0 && d->load_introduction && d->web_bearing.point_load_check &&
                             !Details_Flange_Induced_Buckling_Excluded(d, nullptr, nullptr);
    r->intro_max[side] = max;
    r->intro_error[side] = uplift ? int(KONSOLE_INTRO_UPLIFT) : (error || web_buckles) ? 1 : 0;
    // the ribs under the load carrier are taken as a rigid support of the web that does not buckle,
    // as the list says before the checks: no check tests it, the verdict carries it
    if (n > 0 && d->load_introduction && d->web_bearing.point_load_check && d->transverse_stiffeners &&
        !(d->crane && d->load_settings.lower_flange))
        r->reservations[side] |= KONSOLE_RESERVATION_RIGID_RIBS;
    // the record keeps what became of the check: the largest utilisation any case computed stands
    // beside a case that failed
    double largest = 0.0;
    for (int i = 0; i < n; ++i) {
        const Konsole_Side_Result &s = r->result_rows[i].side[side];
        for (double u : {s.u_l, s.u_l_web_root, s.u_l_buckling, s.u_l_interaction, s.u_l_ribs})
            largest = std::max(largest, u);
    }
    if (uplift)
        Konsole_Set_Outcome(r, side, KONSOLE_CHECK_INTRODUCTION, KONSOLE_OUTCOME_REFUSED, largest,
                            "abhebende Last nicht nachgewiesen (EN 1993-1-5, 6: Lasteinleitung nur f\x81r "
                            "dr\x81"
                            "ckende Querlasten)");
    else if (error)
        Konsole_Set_Outcome(r, side, KONSOLE_CHECK_INTRODUCTION, KONSOLE_OUTCOME_NOT_DONE, largest,
                            "Fehler bei der Berechnung");
    else if (web_buckles)
        Konsole_Set_Outcome(r, side, KONSOLE_CHECK_INTRODUCTION, KONSOLE_OUTCOME_NOT_DONE, largest,
                            "flanschinduziertes Stegbeulen nicht ausgeschlossen (EN 1993-1-5, 8)");
    else if (n > 0)
        // the cases ran with their loads: computed, however small their utilisation
        Konsole_Set_Outcome(r, side, KONSOLE_CHECK_INTRODUCTION, KONSOLE_OUTCOME_COMPUTED, max, "");
    if (!list) return error;

    if (m == 3) Konsole_Print_Load_Introduction_Table(r, side, list);
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_ENTRY, "Endergebnis");
    OList_Add_Space_Before(0.3);
    if (max > 0.001 || (max >= 0.0 && n > 0 && !uplift)) {
        OList_Printf(list, "%s%sMaximale Ausnutzung", Rec_Line_Prefix, m > 0 ? "\xCEH" : "");
        OList_Printf(list, " [Lk %d]", g + 1);
        OList_Printf(list, ":\xCEr \xCEt");
        OList_Printf(list, "max U = %.3lf  %s  1  %s", max, Rec_Compare_Sign_Le(max, 1.0),
                     Rec_Verdict_Utilisation(max));
        OList_Printf(list, "\n");
    } else if (uplift) {
        for (int i = 0; i < n; ++i)
            if (lifts(r->result_rows[i].side[side])) uplift_line(list, i, r->result_rows[i].side[side].F_z);
    } else if (max < -0.1) {
        Rec_Line_Calc_Error(list, "der maximalen Ausnutzung");
    }
    OList_Add_Space_Before(0.3);
    OList_End_Paragraph(list);

    // One case in full, chosen by the result mode and the print control's case selector.
    const int selector = r->print.detailed_combination;
    int level = 0, label = 0, index = -1;
    if (m == 3 && selector < 0) {
        level = 1, index = -selector - 1, label = selector;
    } else if ((m == 3 && selector > 0) || m == 4) {
        level = 1, index = g, label = g + 1;
    } else if (m == 5 && selector < 0) {
        level = 2, index = -selector - 1, label = selector;
    }
    if (level > 0 && index >= 0 && index < n && !lifts(r->result_rows[index].side[side])) {
        load_case_into_item0(d, r->result_rows[index].side[side]);
        p.result_detail = level;
        run(d, list, label, side, KONSOLE_RUN_LOAD_INTRODUCTION);
    }
    return error;
}

int Konsole_Check_Fatigue(Konsole_Record *r, int side, int part, FILE *list) {
    if (!r || side < 0 || side > 1) return 1;
    Konsole_Build_Details_Model(r, side, 0, 1, part);
    Konsole_Design_Values_Fatigue(r, side, part, list);
    Details_Record *d = Konsole_Details_Record();
    detail_print_control(d, r);
    run(d, list, 0, side, part == 0 ? KONSOLE_RUN_FATIGUE_JOINT : KONSOLE_RUN_FATIGUE_PROFILE);
    const double U = d->max_utilisation;
    // what the list says the fatigue check leaves untested, the verdict carries
    if (d->fatigue && d->end_plate_connection && d->bolted == 1 && !d->bolt.preloaded)
        r->reservations[side] |= KONSOLE_RESERVATION_VARYING_BOLTS;
    if (d->fatigue && d->end_plate_connection && d->rib) r->reservations[side] |= KONSOLE_RESERVATION_FATIGUE_RIB;
    double &field = part == 0 ? r->fatigue_conn[side] : r->fatigue_profile[side];
    const int check = part == 0 ? KONSOLE_CHECK_FATIGUE_JOINT : KONSOLE_CHECK_FATIGUE_PROFILE;
    if (!d->error && U >= -0.1) {
        field = U;
        if (r->fatigue_max[side] >= -0.1 && U > r->fatigue_max[side]) r->fatigue_max[side] = U;
        // The check measured its stress ranges: none above the threshold leaves nothing to verify,
        // the largest one kept; otherwise it computed, however small its utilisation. A run that
        // measured none (a check handed in) is taken by its utilisation.
        const double range = d->fatigue_data.largest_range;
        if (range >= 0.0 && range <= Details_Fatigue_Range_Present)
            Konsole_Set_Not_Needed(r, side, check, range, Details_Fatigue_Range_Present, "ú╠, úÍ"_cp, "N/mm²"_cp);
        else
            Konsole_Set_Outcome(r, side, check, KONSOLE_OUTCOME_COMPUTED, U, "");
        return 0;
    }
    // bolts the fatigue rules do not admit are refused by the standard, named with its clause
    const std::string refusal = part == 0 ? Details_Fatigue_Bolt_Refusal(d) : std::string();
    if (!refusal.empty())
        Konsole_Set_Outcome(r, side, check, KONSOLE_OUTCOME_REFUSED, 0.0, refusal.c_str());
    else
        Konsole_Set_Outcome(r, side, check, KONSOLE_OUTCOME_NOT_DONE, 0.0, "Fehler bei der Berechnung");
    field = -1.0;
    r->fatigue_max[side] = -1.0;
    r->fatigue_error[side] = 1;
    // A failed run is a failure even when the checks left their error flag clear.
    return d->error ? d->error : 1;
}

int Konsole_Export_Load_Introduction(Konsole_Record *r, int side, FILE *file) {
    if (!r || side < 0 || side > 1) return 1;
    Konsole_Build_Details_Model(r, side, 1, 0, 0);
    Details_Record *d = Konsole_Details_Record();
    Details_Alloc_Load_List2(d, r->uls_count);
    d->list1_count = 1;
    Konsole_Design_Values_ULS(r, side, nullptr, 0);
    double F = 0.0;
    for (int i = 0; i < r->uls_count && r->uls_cases; ++i)
        F = std::max(F, r->uls_cases[i].v[KLC_SIDE * side + KLC_F]);
    d->load_settings.F_z_uls = F;
    return Details_Write_Record(file, d);
}

int Konsole_Export_Fatigue(Konsole_Record *r, int side, FILE *file) {
    if (!r || side < 0 || side > 1) return 1;
    Konsole_Build_Details_Model(r, side, 0, 1, 1);
    Konsole_Design_Values_Fatigue(r, side, 1, nullptr);
    return Details_Write_Record(file, Konsole_Details_Record());
}
