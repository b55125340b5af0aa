// The calculation of a whole connection: normalises the caller's switches, computes every load case
// and side on a static working copy, condenses the results, copies them back and, with a list,
// writes the connection chapter (title, input report, cases, result table, final result, closing).
#include "app_numbers.h"
#include "nchw.h"
#include "nchw_calculate.h"
#include "num_present.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_print.h"
#include "anschluss_services.h"
#include "annex_active.h"
#include "annex_tables.h"
#include "conn_geometry.h"
#include "fastener.h"
#include "gk7_beam_flange.h"
#include "joint_side.h"
#include "joint_stiffness.h"
#include "lasche_checks.h"
#include "lasche_verify.h"
#include "last_set.h"
#include "mat_record.h"
#include "mem_track.h"
#include "nchw_calc_steps.h"
#include "nchw_design_values.h"
#include "nchw_face_section.h"
#include "nchw_results.h"
#include "nchw_notes.h"
#include "nchw_side_data.h"
#include "nchw_splice_model.h"
#include "nchw_strap.h"
#include "nchw_summary.h"
#include "nchw_transform.h"
#include "nchw_utilisation_table.h"
#include "nchw_verify_side.h"
#include "normref_texts.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "oliprops_page.h"
#include "profile_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "safety.h"
#include "str_rec.h"
#include "verdict_lines.h"

#include "plat_cp850.h"
#include "vexogrft_oli.h"
#include "vexowin_curob.h"
#include "vexowin_msg.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The working copy owns its loads, remarks and results; they are released at the end of the run.
struct Work_Copy {
    Anschluss_Record r{};
    ~Work_Copy() {
        Last_Free_Cases(&r.loads);
        std::free(r.print.remarks);
        if (r.results) Mem_Free(__FILE__, __LINE__, "results", r.results);
    }
};
Work_Copy Nchw_Work_Record;

int real_check_data(Anschluss_Record *w, FILE *list, int level, int boxes) {
    return Anschluss_Check_Data(&w->geometry, 0, list, level, boxes);
}

// The model transformation with the data check of the transformed geometry (vertical frame
// corners check as in the first data check).
int real_transform(const Anschluss_Record *caller, Anschluss_Record *w, FILE *list, int) {
    const Anschluss_Geometry &g = caller->geometry;
    return Nchw_Transform_Forces(caller, w, list, g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2 ? 1 : 0);
}

// The side data of every case, with the record's rule that counts the tension rows.
void real_prepare_side_data(Anschluss_Record *w) { Nchw_Prepare_Side_Data(w, Nchw_Tension_Zone_Switch(w)); }

int real_stiffness(Anschluss_Record *w, int side, Anschluss_Case_Result *c, int, FILE *list, int level) {
    return Stiff_Rotational_Stiffness(w, side, c, list, level);
}

Nchw_Calc_Seams g_seams = Nchw_Default_Calc_Seams();
Nchw_Draw_Hook g_draw = nullptr;

enum { BEAM_RIGHT = 0, BEAM_LEFT = 3 };

// The switches each side starts with: a side may change them for itself (the design-value step
// moves a side with a large axial force to partial internal forces or the M-N-V interaction).
struct Side_Switches {
    int bending, partial_forces, mnv, weld_check, stiffness, normal_force;
    static Side_Switches of(const Anschluss_Record &r) {
        return {r.switch_e, r.switch_s, r.geometry.mnv_interaction, r.weld_check, r.switch_c, r.switch_i};
    }
    void restore(Anschluss_Record &r) const {
        r.switch_e = bending, r.switch_s = partial_forces, r.geometry.mnv_interaction = mnv;
        r.weld_check = weld_check, r.switch_c = stiffness, r.switch_i = normal_force;
    }
};

// The calculation of one call: the caller's record, the working copy and what the steps share.
struct Frame {
    Anschluss_Record *caller;
    Anschluss_Record *w;
    FILE *list;
    int app = 0;
    Nchw_Model model = NCHW_MODEL_NONE;
    int base = 1;
    int caller_detail = 0;
    double scale = 0.0;
    int message = 0;
    int sketch = 0;
    Side_Switches saved{};
    char failures[NCHW_FAILURE_TEXT_SIZE] = {};
    int first_failed = -1;
    bool any_failure = false;
    bool computed_any = false;
    const char *member = nullptr;       // the member word of the side verification
    Anschluss_Record *splice = nullptr;  // the splice copy of a frame corner with a splice
    bool handed_over = false;  // copy_back() gave the caller the working copy's result array

    bool verify() const { return w->summary_switch != 0; }

    // A numbered heading at the level: the open paragraph closed, 3 cm kept free, 0.3 space after.
    // The headings after it stand one level down for the rest of the chapter, not for a scope:
    // close_level() steps back where a level ends, and the next chapter() starts from the base.
    void heading(FILE *l, int type, const char *text, bool space_after = true) {
        if (!l) return;
        OList_End_Paragraph(l);
        OLI_reserveSpaceCM(l, 3.0f);
        OList_Heading_Bookmark(l, OList_Heading_Level, type, "%s", text);
        ++OList_Heading_Level;
        if (space_after) OList_Add_Space_Before(0.3);
    }
    // A chapter heading at the base level.
    void chapter(const char *text, bool space_after = true) {
        if (!list) return;
        OList_Heading_Level = base;
        heading(list, OLI_BOOKMARK_ENTRY, text, space_after);
    }
    void close_level(FILE *l) {
        if (!l) return;
        OList_End_Paragraph(l);
        OLI_setBookmark(l, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
        --OList_Heading_Level;
    }
    double draw(int view, double s, int mode, FILE *l, int level, int plot) {
        return g_draw ? g_draw(w, view, s, mode, l, level, plot) : 0.0;
    }

    void normalise_caller();
    void prepare_work_copy();
    void title();
    bool input_report();
    bool data_check();
    void run_cases(FILE *l, int start, bool single);
    bool run_side(FILE *l, int i, int side, bool loaded);
    bool run_splice(FILE *l, int i, int side, bool loaded);
    void case_failed(int i);
    void results_table();
    void final_result();
    void copy_back();
    void closing_chapters();
    void rerun();
};

void Frame::normalise_caller() {
    app = CurOb_Application_Number();
    Rec_EC3_1_8_Hint_Pending = 0;
    Anschluss_Validity_Warning = 0;
    Rec_Weld_Governs_Flag = 0;
    Anschluss_Record *r = caller;
    const Nchw_Model m = Nchw_Connection_Model(&r->geometry, Anschluss_Beam_Joint_Switch(r));
    const bool keeps_fastener = m == NCHW_MODEL_BEAM_TO_COLUMN || m == NCHW_MODEL_FRAME_CORNER ||
                                m == NCHW_MODEL_FRAME_CORNER_SPLICE || m == NCHW_MODEL_VERTICAL_CORNER ||
                                m == NCHW_MODEL_T_CONNECTION_1 || m == NCHW_MODEL_COVER_PLATE_SPLICE;
    if (!keeps_fastener) r->common_fastener = 1;
    // The caller's partial factors stay as they are; the working copy follows the annex (below).
    const Safety_Factor_Set factors = r->safety;
    Anschluss_Apply_Program_Settings(r);
    r->safety = factors;
    int check_flag = 0;
    if (r->geometry.kind == ANSCHLUSS_KIND_FRAME) {
        r->component_1_switch = 1;
        check_flag = r->geometry.sub_kind == 2 ? 1 : 0;
    } else {
        r->switch_l = 0;
    }
    // repeated with the list before the cases
    Anschluss_Check_Data(&r->geometry, check_flag, nullptr, 0, 0);
    Nchw_Alloc_Result_Array(r);
    Nchw_Copy_Record(r, w);
    caller_detail = r->print.result_detail;
}

void Frame::prepare_work_copy() {
    Anschluss_Geometry &g = w->geometry;
    model = Nchw_Connection_Model(&g, Anschluss_Beam_Joint_Switch(w));
    int &detail = w->print.result_detail;
    if (detail == 3 || detail == 4) detail = 1;
    else if (detail == 5) detail = 2;

    // One side of a two-sided bracket keeps the other bracket's node forces (EN 1993-1-8 5.3).
    const bool keep_other =
        g.two_sided_bracket && model == NCHW_MODEL_BEAM_TO_COLUMN && g.sides != ANSCHLUSS_SIDES_BOTH;
    const int other = g.sides == ANSCHLUSS_SIDES_LEFT ? BEAM_RIGHT : BEAM_LEFT;
    Anschluss_Load_Set &L = w->loads;
    std::vector<double> kept;
    if (keep_other)
        for (Anschluss_Load_Item *cases : {L.cases_face, L.cases_axes, L.cases_normal})
            for (int i = 0; cases && i < L.count; ++i) kept.insert(kept.end(), cases[i].values + other, cases[i].values + other + 3);
    Nchw_Zero_Outside_Loads(&L, &g, model, Anschluss_Column_Above_Switch(caller));
    if (keep_other) {
        size_t n = 0;
        for (Anschluss_Load_Item *cases : {L.cases_face, L.cases_axes, L.cases_normal})
            for (int i = 0; cases && i < L.count; ++i, n += 3) std::copy(&kept[n], &kept[n] + 3, cases[i].values + other);
    }

    Nchw_Model_Side_Options(&g, model);
    if (app == APP_THERMAL_SPLICE && !Anschluss_Bending_Switch(w)) {
        w->switch_s = 1;
        w->selection_by_mask = 1;
        w->component_mask = 0x4000;
    } else {
        w->switch_s = caller->switch_s;
    }
    const bool one_sided_bracket = g.kind == ANSCHLUSS_KIND_BRACKET && g.sides != ANSCHLUSS_SIDES_BOTH;
    const bool t_connection = model == NCHW_MODEL_T_CONNECTION_1 || model == NCHW_MODEL_T_CONNECTION_2;
    if (!one_sided_bracket && !t_connection) w->switch_q = 1;
    if (w->safety.standardised) Safety_Get_Annex_Gammas(w->safety.code_kind, w->safety.gamma);

    int flag = 0;
    const int mode = Anschluss_Selection_Mode(w);
    for (int k = 0; k < 2; ++k) {
        if (!Anschluss_Side_In_Use(&g, k) || !Anschluss_Verification_Switch(w)) continue;
        const int type = Anschluss_Geometry_Side(&g, k)->connection_type;
        bool on = w->section_check || ((type == ANSCHLUSS_WELDED || type == ANSCHLUSS_END_PLATE) && caller->weld_check) ||
                  Anschluss_Stiffener_Check_Switch(w) || Anschluss_Buckling_Switch(w) || Anschluss_Shear_Panel_Switch(w) ||
                  type == ANSCHLUSS_COVER_PLATES;
        if (!on && (k == 0 || flag == 0))
            on = mode != 2 && (Anschluss_Bending_Switch(w) || Anschluss_Partial_Forces_Switch(w));
        if (on) flag = 1;
    }
    w->summary_switch = flag;
    if (!Nchw_Stiffness_Possible(&g, model, mode)) w->switch_c = 0;
    // the switches each side starts with
    saved = Side_Switches::of(*w);
    int loaded = 0;
    for (int i = 0; i < L.count; ++i)
        if (Last_Case_Has_Load(&L, i)) ++loaded;
    w->loaded_cases = loaded;
}

void Frame::title() {
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    if (app != APP_EMBEDDED_CONNECTION) {
        OList_Printf(list, "%s", Nchw_Model_Title(model, app));
        OList_Printf(list, "  ╬S%s, NA: %s"_cp, NormRef_Code_Name(13, 1, 1), Nad_Display_Name());
        OList_Printf(list, "\n");
    }
    const char *remarks = caller->print.remarks;
    if (app != APP_BRACKET && remarks && *remarks) {
        OList_Add_Space_Before(0.3);
        OList_Write_Remarks(list, remarks);
    }
}

// false: the embedded application with nothing to verify ends after the partial factors.
bool Frame::input_report() {
    const Oliprops_Record &p = w->print;
    Anschluss_Geometry &g = w->geometry;
    const bool opened = p.input_parameters || p.safety_factors;
    // the input chapter is closed to the base level again on every way out
    std::optional<OList_Heading_Level_Scope> input_level;
    if (opened) {
        OList_Heading_Level = base;
        input_level.emplace(0);
        chapter("Eingabeprotokoll");
    }
    if (p.graphic) {
        // An embedded chapter never writes the plot file: the caller's own drawing has written it.
        const int plot = g.bracket_fill ? 0 : caller->print.graphic;
        scale = 0.1 * draw(g.sides, p.drawing_scale, w->loads.kind, list, p.result_detail, plot);
        if (g.sides == ANSCHLUSS_SIDES_BOTH) {
            OList_Printf(list, "%s╬HAnschluss rechts\n"_cp, Rec_Line_Prefix);
            OList_End_Paragraph(list);
            const double a = draw(0, p.drawing_scale, w->loads.kind, list, p.result_detail, 0);
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s╬HAnschluss links\n"_cp, Rec_Line_Prefix);
            OList_End_Paragraph(list);
            const double b = draw(1, p.drawing_scale, w->loads.kind, list, p.result_detail, 0);
            scale = 0.1 * std::max(std::trunc(a), std::trunc(b));
        }
    }
    if (g.sides == ANSCHLUSS_SIDES_BOTH) Nchw_Print_Two_Sided_Note(list, &g, ConnGeo_System_Line_Offset(&g));
    if (p.input_parameters) {
        if (w->common_material) {
            OList_Printf(list, "%s╬HStahlsorte\n"_cp, Rec_Line_Prefix);
            Mat_Print_Connection_Material(&w->material, list, 6, p.extra_information, "");
        }
        if (w->common_fastener && model == NCHW_MODEL_COVER_PLATE_SPLICE) {
            OList_Printf(list, "%s╬HSchrauben\n"_cp, Rec_Line_Prefix);
            Bolt_Print(&w->fastener, -1, 2, list, p.extra_information);
        }
        Anschluss_Print_Input(&g, list, p.extra_information);
        Last_Print_Table(w, list, p.result_detail);
    }
    if (p.safety_factors) {
        OList_Printf(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, Rec_Line_Prefix);
        Safety_Print(&w->safety, list, Nchw_Safety_Print_Flags(&g, model, app));
    }
    if (app == APP_EMBEDDED_CONNECTION && !verify()) return false;
    if (p.input_parameters || p.design_values || p.safety_factors || p.result_detail >= 1) {
        if (p.input_parameters || p.safety_factors) OList_Add_Space_Before(0.3);
        if (g_seams.print_notes) g_seams.print_notes(caller, list, 0);
        OList_Add_Space_Before(0.3);
    }
    return true;
}

// true when the data are fit for the calculation.
bool Frame::data_check() {
    // message boxes of the check in interactive use only: a batch run has reported the input already
    const int boxes = Rec_Quiet_Mode ? 0 : 1;
    const bool model_transform = (app == APP_FRAME_JOINT || app == APP_FRAME_CORNER) &&
                                 (w->geometry.kind == ANSCHLUSS_KIND_FRAME || w->geometry.kind == ANSCHLUSS_KIND_HEAD) &&
                                 g_seams.transform_to_model;
    int result = 0;
    if (model_transform)
        result = g_seams.transform_to_model(caller, w, list, boxes);
    else if (g_seams.check_data)
        result = g_seams.check_data(w, list, w->print.result_detail, boxes);
    bool error = result != 0;
    if (!error && app == APP_THERMAL_SPLICE && w->loaded_cases == 0 &&
        w->geometry.right.layer_preload < NUM_PRESENT_TOL) {
        if (!Rec_Quiet_Mode) PrintMessage("keine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht ermittelbar!"_cp);
        if (list) {
            OList_Printf(list, "%skeine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht ermittelbar %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            OList_Printf(list, "%s╬H%sFehler in den Eingabedaten !!%s\n"_cp, Rec_Line_Prefix, Rec_Markup_Red(),
                         Rec_Markup_Colour_End());
        }
        error = true;
    } else if (error && list) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n"_cp,
                     Rec_Line_Prefix, Rec_Markup_Red(), Rec_Markup_Colour_End());
        OList_Add_Space_Before(0.3);
    }
    if (error) w->input_error = 1;
    return !error;
}

bool Frame::run_side(FILE *l, int i, int side, bool loaded) {
    Anschluss_Geometry &g = w->geometry;
    Anschluss_Case_Result *c = &w->results[i];
    Anschluss_Side_Result &S = c->side[side];
    Anschluss_Side *geo_side = Anschluss_Geometry_Side(&g, side);
    const bool both = g.sides == ANSCHLUSS_SIDES_BOTH;
    const bool strap = g.strap_present && !S.mirrored;
    const int detail = w->print.result_detail;
    bool failed = false;

    if (l && (both || model == NCHW_MODEL_FRAME_CORNER_SPLICE)) {
        const char *text = model == NCHW_MODEL_FRAME_CORNER_SPLICE ? "geschweißter Anschluss"_cp
                           : side == 0                          ? "Anschluss rechts"
                                                                : "Anschluss links";
        heading(l, OLI_BOOKMARK_OPEN_LEVEL, text);
    }
    if (g.kind != ANSCHLUSS_KIND_SPLICE && g.sides != ANSCHLUSS_SIDES_RIGHT) {
        Profile_Copy(&caller->geometry.column.section, &g.column.section);
        if (side == 1) {
            Profile_Record &p = g.column.section;
            std::swap(p.b_o, p.b_u);
            std::swap(p.t_o, p.t_u);
            std::swap(p.a_top, p.a_bottom);
            Profile_Build(&p, nullptr, 0, "");
        }
    }
    saved.restore(*w);
    const int type = geo_side->connection_type;
    // The levels of the column stiffeners as the data check derived them for the end plate.
    Anschluss_Column &col = g.column;
    const double level_1 = col.column_derived, level_2 = col.stiffener_distance;
    if (strap) {
        // the strap carries the tension: the side is computed as welded, without welds and stiffness,
        // and the stiffener levels move by the end plate that the welded model does not have
        geo_side->connection_type = ANSCHLUSS_WELDED;
        const double t_p = geo_side->end_plate.t;
        const double tan_b = geo_side->inclined ? std::tan(geo_side->beam_angle * kRadPerDeg) : 0.0;
        if (geo_side->inclined) col.column_derived -= t_p * tan_b;
        if (geo_side->haunched) col.stiffener_distance += t_p * (tan_b - std::tan(geo_side->haunch_angle * kRadPerDeg));
        w->weld_check = 0;
        w->switch_c = 0;
    }
    const int sub_kind = g.kind == ANSCHLUSS_KIND_FRAME ? caller->geometry.sub_kind : 0;
    if (model == NCHW_MODEL_COVER_PLATE_SPLICE) {
        if (loaded && g_seams.design_values &&
            g_seams.design_values(w, side, c, i, l, detail, sketch, w->print.intermediate_results, caller->geometry.sub_kind)) {
            if (l) Rec_Line_Calc_Error(l, "der Bemessungsgrößen"_cp), OList_Add_Space_Before(0.3);
            failed = true;
        } else if (verify() && (loaded || !l)) {
            if (g_seams.cover_plates && g_seams.cover_plates(w, caller_detail == 3 ? -1 : i, c, l, message)) failed = true;
            if (l) OList_Add_Space_Before(0.3);
        } else if (!loaded && l) {
            OList_Printf(l, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Purple_Marks());
            OList_Add_Space_Before(0.3);
        }
    } else {
        bool section_failed = false;
        if (g_seams.print_component_list) g_seams.print_component_list(w, side, c, l, 0);
        bool skip = false;
        if (loaded && g_seams.design_values &&
            g_seams.design_values(w, side, c, i, l, detail, sketch, w->print.intermediate_results, caller->geometry.sub_kind)) {
            if (l) Rec_Line_Calc_Error(l, "der Bemessungsgrößen"_cp), OList_Add_Space_Before(0.3);
            failed = skip = true;
        }
        if (strap && l) heading(l, OLI_BOOKMARK_OPEN_LEVEL, "Zuglasche - Schweißverbindung"_cp);
        if (!skip && loaded && w->section_check && g_seams.section_at_face)
            section_failed = g_seams.section_at_face(w, side, c, l, detail) != 0;
        bool components_failed = false;
        if (!skip && g_seams.components &&
            g_seams.components(w, side, c, l, detail, sketch, w->print.intermediate_results, message)) {
            if (verify()) c->case_u_max = S.u_max = -1.0;
            failed = components_failed = true;
        }
        // The check with partial internal forces still sets every flange force against the
        // components that could be computed: the list shows what fails beside what could not be
        // derived (the failure above keeps the case from passing).
        const bool verify_anyway = components_failed && Anschluss_Partial_Forces_Switch(w);
        if (components_failed && !verify_anyway) {
            // Without the joint's resistances the forces still meet the components that were
            // computed: what fails there is said with its utilisation.
            if (!skip && verify() && g_seams.computed_components) g_seams.computed_components(w, side, c, l, detail);
            skip = true;
        }
        if (!skip && verify() && g_seams.verify_side && g_seams.verify_side(w, side, c, sub_kind, member, l, detail, sketch))
            failed = true;
        if (!skip && !components_failed && Anschluss_Stiffness_Switch(w) && Anschluss_Selection_Mode(w) <= 1 &&
            !(model == NCHW_MODEL_BEAM_SPLICE && type == ANSCHLUSS_WELDED)) {
            if (l) {
                OList_End_Paragraph(l);
                OLI_reserveSpaceCM(l, 3.0f);
                OList_Heading(l, OList_Heading_Level, "Rotationssteifigkeit");
                OList_Add_Space_Before(0.3);
            }
            if (g_seams.stiffness && g_seams.stiffness(w, side, c, i, l, detail)) failed = true;
            if (l) OList_Add_Space_Before(0.3);
        }
        // a failed section check at the faces fails the case whether or not a stiffness is computed
        if (section_failed) failed = true;
    }
    c->case_status |= S.status;
    if (strap) {
        if (l) {
            close_level(l);
            heading(l, OLI_BOOKMARK_OPEN_LEVEL, "Zuglasche - Schraubenverbindungen");
        }
        if (g_seams.tension_strap && g_seams.tension_strap(w, side, c, l, detail)) failed = true;
        if (l) close_level(l);
        geo_side->connection_type = type;
        col.column_derived = level_1;
        col.stiffener_distance = level_2;
    }
    if (l && (both || strap)) close_level(l);
    return failed;
}

// The splice of a frame corner after the corner's side: its forces, heading, model line and
// drawing, its data check, the side flow on the splice copy and the merge into the corner's side.
// true when the splice's calculation failed; a data error only sets the error flag.
bool Frame::run_splice(FILE *l, int i, int side, bool loaded) {
    Anschluss_Record &Z = *splice;
    const Oliprops_Record &p = w->print;
    Z.print.result_detail = p.result_detail;
    Nchw_Splice_Load_Case(&Z, model, i, &w->results[i].side[side]);
    if (l) {
        close_level(l);
        heading(l, OLI_BOOKMARK_OPEN_LEVEL, Nchw_Splice_Heading(model, Z.geometry.right.connection_type));
        if (p.result_detail >= 1) {
            OList_Printf(l, "%sBerechnungsmodell:╬r Stützenstoß"_cp, Rec_Line_Prefix);
            if (std::fabs(Z.geometry.right.beam_angle) > 0.1)
                OList_Printf(l, " mit einer Neigung von %.2lf° gegen die Horizontale"_cp, Z.geometry.right.beam_angle);
            OList_Printf(l, "\n");
            if (p.graphic && p.sketches && g_draw)
                scale = 0.1 * g_draw(&Z, side, p.drawing_scale > 0.1 ? scale : 0.0, -1, l, 0, 0);
        }
    }
    const int error = g_seams.check_data ? g_seams.check_data(&Z, l, p.result_detail, Rec_Quiet_Mode ? 0 : 1) : 0;
    if (error) {
        if (l) {
            OList_Printf(l, "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n"_cp,
                         Rec_Line_Prefix, Rec_Markup_Red(), Rec_Markup_Colour_End());
            OList_Add_Space_Before(0.3);
        }
        w->input_error = 1;
        close_level(l);
        return false;
    }
    if (g_seams.prepare_side_data) g_seams.prepare_side_data(&Z);
    Frame s{w, &Z, list};
    s.app = app;
    s.model = Nchw_Connection_Model(&Z.geometry, Anschluss_Beam_Joint_Switch(&Z));
    s.base = base;
    s.caller_detail = caller_detail;
    s.message = message;
    s.sketch = sketch;
    s.member = model == NCHW_MODEL_CORNER_COLUMN_SPLICE ? "Stützen"_cp : nullptr;
    s.saved = Side_Switches::of(Z);
    const bool failed = s.run_side(l, i, 0, loaded);
    message = s.message;
    Nchw_Splice_Merge(w, &Z, model, i, side);
    return failed;
}

// A failed case enters the failure list; after it no message window shows in this call.
void Frame::case_failed(int i) {
    message = 0;
    Nchw_Add_Failed_Case(failures, i + 1);
    any_failure = true;
    if (first_failed < 0) first_failed = i;
}

void Frame::run_cases(FILE *l, int start, bool single) {
    Anschluss_Geometry &g = w->geometry;
    Anschluss_Load_Set &L = w->loads;
    const Oliprops_Record &p = w->print;
    sketch = p.result_detail >= 1 ? p.sketches : 0;
    const bool loaded = w->loaded_cases > 0;
    for (int i = start; i < L.count; ++i) {
        if (i > start && L.count > 1 && !Last_Case_Has_Load(&L, i)) continue;
        computed_any = true;
        if (l) {
            if (!single) OList_Heading_Level = base;
            const Anschluss_Load_Item *cases = L.kind == 2 ? L.cases_normal : L.kind == 1 ? L.cases_axes
                                               : (L.kind == 0 || L.kind == 4) ? L.cases_face : nullptr;
            char name[LAST_NAME_SIZE + 1] = {};
            if (cases) {
                std::snprintf(name, sizeof name, "%s", cases[i].name);
                Str_Trim(name);
            }
            char text[160];
            if (*name) std::snprintf(text, sizeof text, "Lk %d: %s", i + 1, Rec_Verdict_Grey_Text(name));
            else std::snprintf(text, sizeof text, "Lk %d", i + 1);
            if (!single) {
                OList_End_Paragraph(l);
                OLI_setBookmark(l, OLI_BOOKMARK_BLOCK_START, nullptr);
                heading(l, OLI_BOOKMARK_OPEN_LEVEL, text);
            }
            if (Anschluss_Selection_Mode(w) != 2 && app != APP_EMBEDDED_CONNECTION &&
                (p.input_parameters || p.design_values || p.safety_factors || p.result_detail >= 1)) {
                const char *model_heading = model == NCHW_MODEL_FRAME_CORNER_SPLICE ? "Anschluss Träger-Stütze"_cp
                                            : model == NCHW_MODEL_CORNER_COLUMN_SPLICE
                                                ? (g.right.connection_type == ANSCHLUSS_WELDED ? "Trägerstoß"_cp
                                                                                               : "Stirnblechstoß (Träger)"_cp)
                                                : nullptr;
                if (model_heading) heading(l, OLI_BOOKMARK_OPEN_LEVEL, model_heading);
                const char *turned = model == NCHW_MODEL_VERTICAL_CORNER   ? ":╬r vertikale Rahmenecke"_cp
                                     : model == NCHW_MODEL_T_CONNECTION_2   ? ":╬r vertikaler Träger-Stütze-Anschluss"_cp
                                     : model == NCHW_MODEL_CORNER_COLUMN_SPLICE ? ":╬r Trägerstoß"_cp
                                                                            : nullptr;
                if (turned && p.result_detail >= 1) {
                    OList_Printf(l, "%s%s", Rec_Line_Prefix, p.graphic && p.result_detail > 1 ? "╬_"_cp : "");
                    OList_Printf(l, "Berechnungsmodell%s", turned);
                    if (model == NCHW_MODEL_CORNER_COLUMN_SPLICE && std::fabs(g.right.beam_angle) > 0.1)
                        OList_Printf(l, " mit einer Neigung von %.2lf° gegen die Horizontale"_cp, g.right.beam_angle);
                    OList_Printf(l, "\n");
                    const bool vertical = model != NCHW_MODEL_CORNER_COLUMN_SPLICE;
                    if (p.graphic && p.sketches && (!vertical || p.result_detail > 1))
                        draw(g.sides, p.drawing_scale > 0.1 ? scale : 0.0, -1, l, 0, 0);
                    else
                        OList_Add_Space_Before(0.3);
                }
            }
        }
        bool failed = false;
        for (int side = 0; side < 2; ++side) {
            if (!Anschluss_Side_In_Use(&g, side)) continue;
            if (run_side(l, i, side, loaded)) failed = true;
            if (splice && run_splice(l, i, side, loaded)) failed = true;
        }
        if (failed) case_failed(i);
        if (l) {
            close_level(l);
            OLI_setBookmark(l, OLI_BOOKMARK_BLOCK_END, nullptr);
        }
        if (single) return;
    }
}

void Frame::results_table() {
    if (caller_detail != 3 || !list) return;
    chapter("Ergebnistabelle");
    const char *caption = model == NCHW_MODEL_FRAME_CORNER_SPLICE ? "Anschluss Träger-Stütze"_cp
                          : model == NCHW_MODEL_CORNER_COLUMN_SPLICE
                              ? (w->geometry.right.connection_type == ANSCHLUSS_WELDED ? "Trägerstoß"_cp
                                                                                       : "Stirnblechstoß (Träger)"_cp)
                              : nullptr;
    if (model == NCHW_MODEL_COVER_PLATE_SPLICE) {
        if (g_seams.print_cover_plate_table) g_seams.print_cover_plate_table(w, list);
    } else if (g_seams.print_result_table) {
        g_seams.print_result_table(w, list, caption);
    }
    // the splice of a frame corner has a table of its own
    if (splice && g_seams.print_result_table)
        g_seams.print_result_table(splice, list, Nchw_Splice_Heading(model, splice->geometry.right.connection_type));
}

void Frame::final_result() {
    Anschluss_Record &W = *w;
    if (!verify()) return;
    if (W.loaded_cases == 0) {
        W.gov_case = 1;
        return;
    }
    chapter("Endergebnis");
    W.u_max_all = 0.0;
    W.gov_case = -1;
    if (!W.input_error) {
        for (int i = 0; i < W.loads.count; ++i) {
            const Anschluss_Case_Result &c = W.results[i];
            bool rest_skipped = false;
            for (int k = 0; k < 2 && !rest_skipped; ++k) {
                const Anschluss_Side_Result &s = c.side[k];
                if (s.u_sb > 0.001 && s.u_sb > c.case_u_max - 0.001) Rec_Weld_Governs_Flag = 1;
                // side maximum, splice, intermediate plate, cover plates, tension strap
                for (double u : {s.u_max, s.verification_value, s.u_zp, s.splice.u_max, s.u_z}) {
                    // an error mark is replaced only by a later error mark (the rule of the case maxima)
                    if (u < -0.001) {
                        W.u_max_all = u, W.gov_case = i + 1;
                        rest_skipped = true;
                        break;
                    }
                    if (W.u_max_all >= -0.001 && u > W.u_max_all) W.u_max_all = u, W.gov_case = i + 1;
                }
            }
        }
    }
    Nchw_Stiffness_Summary(&W);
    if (g_seams.print_summary) g_seams.print_summary(&W, list, W.print.result_detail);
}

void Frame::copy_back() {
    Anschluss_Record &W = *w;
    Anschluss_Record &R = *caller;
    R.input_error = W.input_error;
    R.gov_case = W.gov_case;
    R.u_max_all = W.u_max_all;
    std::memcpy(R.stiffness_summary, W.stiffness_summary, sizeof R.stiffness_summary);
    if (!R.results || !W.results) return;
    const int n = std::min(R.loads.count, W.loads.count);
    if (R.loads.count == W.loads.count && n > 0) {
        // The caller's array is still as allocated, zero throughout. Instead of copying every case
        // into it (22 KB a case, each first touch of a fresh page a fault) the two arrays change
        // owners: the caller gets the computed one with its component parts and case marks as
        // allocated, the working copy the untouched one; a re-run of one case takes that case back
        // (rerun()). The caller's values are those of the copy below.
        std::swap(R.results, W.results);
        handed_over = true;
        for (int i = 0; i < n; ++i) {
            Anschluss_Case_Result &c = R.results[i];
            c.not_applicable = 0;
            for (Anschluss_Side_Result &s : c.side) s.components = Anschluss_Component_Results{};
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        R.results[i].case_u_max = W.results[i].case_u_max;
        R.results[i].case_status = W.results[i].case_status;
        for (int k = 0; k < 2; ++k) {
            Anschluss_Side_Result &t = R.results[i].side[k];
            const Anschluss_Side_Result &s = W.results[i].side[k];
            // Everything but the component part, which stays as allocated. The joint moment
            // resistance goes back as computed: the companions of its group, N_j,t,Rd, N_j,c,Rd and
            // V_j,Rd, are forces, and a smallest value across them and M_j,Rd would hand the caller a
            // force in N as its moment resistance in N mm.
            const Anschluss_Component_Results components = t.components;
            t = s;
            t.components = components;
        }
    }
}

void Frame::closing_chapters() {
    if (!list) return;
    const Oliprops_Record &p = caller->print;
    const Anschluss_Geometry &g = w->geometry;
    const bool corner_not_column_splice = g.kind == ANSCHLUSS_KIND_FRAME && model != NCHW_MODEL_CORNER_COLUMN_SPLICE;
    if (p.annex_parameters) {
        chapter("Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp, false);
        Nad_Print_EC3_1_1_Table(list);
        if (corner_not_column_splice) Nad_Print_EC3_1_5_Table(list);
    }
    if (p.rules) {
        chapter("Vorschriften");
        for (int code : {11, 12, 13, 24}) {
            if (code == 24 && !corner_not_column_splice) continue;
            const char *lines[NORMREF_LINES] = {};
            const int n = NormRef_Literature_List(code, lines);
            for (int j = 0; j < n; ++j) OList_Printf(list, "%s%s\n", Rec_Line_Prefix, lines[j] ? lines[j] : "");
            if (n > 0) OList_Add_Space_Before(0.3);
        }
        const Anschluss_Side *s = nullptr;
        if (g.right.connection_type == ANSCHLUSS_END_PLATE && g.right.bolts_per_row == 4) s = &g.right;
        else if (g.left.connection_type == ANSCHLUSS_END_PLATE && g.left.bolts_per_row == 4) s = &g.left;
        if (s) {
            switch (g.four_bolt_method) {
            case 0:
                OList_Printf(list, "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige\n"_cp,
                             Rec_Line_Prefix);
                OList_Printf(list, "%s  Kopfplattenverbindungen mit 4 Schrauben in einer Schraubenreihe auf Grundlage\n",
                             Rec_Line_Prefix);
                OList_Printf(list, "%s  der prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n", Rec_Line_Prefix);
                break;
            case 1:
                OList_Printf(list, "%sDissertation: Tragverhalten von Kopfplattenverbindungen mit vier Schrauben\n",
                             Rec_Line_Prefix);
                OList_Printf(list, "%s  in einer Schraubenreihe\n", Rec_Line_Prefix);
                break;
            default:
                OList_Printf(list, "%sHandbuch: Typisierte Anschlüsse im Stahlhochbau\n"_cp, Rec_Line_Prefix);
                break;
            }
            OList_Add_Space_Before(0.3);
        }
        if (g.kind == ANSCHLUSS_KIND_SPLICE) {
            const bool right_plate = g.right.connection_type == ANSCHLUSS_END_PLATE;
            const bool left_plate = g.left.connection_type == ANSCHLUSS_END_PLATE;
            if ((right_plate && g.right.layer_type != 0) || (left_plate && g.left.layer_type != 0)) {
                OList_Printf(list, "%sCalenberg Ingenieure GmbH: Kerncompactlager als thermische Trennschicht,\n",
                             Rec_Line_Prefix);
                OList_Printf(list, "%s  allgemeine bauaufsichtliche Zulassung als Baulager und Planungsunterlagen\n",
                             Rec_Line_Prefix);
                OList_Add_Space_Before(0.3);
            }
            if ((right_plate || left_plate) && g.mnv_interaction) {
                OList_Printf(list, "%sJaspart, J.-P.; Weynand, K.: Design of Joints in Steel and Composite Structures,\n",
                             Rec_Line_Prefix);
                OList_Printf(list, "%s  ECCS Eurocode Design Manuals, Ernst & Sohn, 2016\n", Rec_Line_Prefix);
            }
        }
        OList_Add_Space_Before(0.3);
    }
}

void Frame::rerun() {
    if (!list) return;
    bool governing = false;
    const int n = Nchw_Rerun_Case(caller_detail, caller->print.detailed_combination, w->gov_case, w->loads.count,
                                  &governing);
    if (n < 1) return;
    OList_Heading_Level = base;
    OList_End_Paragraph(list);
    OLI_setBookmark(list, OLI_BOOKMARK_BLOCK_START, nullptr);
    char text[48];
    std::snprintf(text, sizeof text, governing ? "Lk %d (maßgebend)"_cp : "Lk %d", n);
    heading(list, OLI_BOOKMARK_OPEN_LEVEL, text);
    w->print.result_detail = caller_detail == 5 ? 2 : 1;
    // the case as computed, its component parts cleared
    if (handed_over) w->results[n - 1] = caller->results[n - 1];
    for (int k = 0; k < 2; ++k) Nchw_Clear_Side_Result(&w->results[n - 1].side[k].components);
    run_cases(list, n - 1, true);
}

}  // namespace

Nchw_Calc_Seams Nchw_Default_Calc_Seams() {
    Nchw_Calc_Seams s{};
    s.check_data = real_check_data;
    s.transform_to_model = real_transform;
    s.print_component_list = Joint_Print_Component_List;
    s.prepare_side_data = real_prepare_side_data;
    s.design_values = Nchw_Design_Values;
    s.section_at_face = Nchw_Section_Resistance_At_Face;
    s.components = Joint_Compute_Components;
    s.verify_side = Nchw_Verify_Side;
    s.computed_components = Nchw_Check_Computed_Components;
    s.stiffness = real_stiffness;
    s.cover_plates = Lasche_Verify;
    s.print_result_table = Nchw_Utilisation_Table;
    s.print_cover_plate_table = Lasche_Print_Utilisation;
    s.tension_strap = Nchw_Check_Tension_Strap;
    s.print_notes = Nchw_Print_Notes;
    s.print_summary = Nchw_Print_Connection_Summary;
    return s;
}

void Nchw_Set_Calc_Seams(const Nchw_Calc_Seams *seams) { g_seams = seams ? *seams : Nchw_Default_Calc_Seams(); }

Nchw_Draw_Hook Nchw_Set_Drawing_Hook(Nchw_Draw_Hook hook) {
    const Nchw_Draw_Hook before = g_draw;
    g_draw = hook;
    return before;
}

const Anschluss_Record *Nchw_Work_Copy() { return &Nchw_Work_Record.r; }

int Nchw_Calculate_And_Report(Anschluss_Record *record, FILE *list) {
    if (!record) return 1;
    // the load cases of both sides build each beam section of component 7 once
    Gk7_Section_Cache_Scope sections;
    Frame f{record, &Nchw_Work_Record.r, list};
    // the caller finds its own level again, embedded or not
    const OList_Heading_Level_Scope entry_level(0);
    // the chapter of an embedded record continues the caller's numbering
    f.base = record->geometry.bracket_fill ? entry_level.outer() : 1;
    f.normalise_caller();
    f.prepare_work_copy();
    Anschluss_Record &W = *f.w;
    const int detail = record->print.result_detail;
    const bool silent_first_pass = detail == 3 || detail == 4 || detail == 5;
    bool go_on = true;
    if (list) {
        f.title();
        go_on = f.input_report();
    }
    if (go_on) {
        if (!f.data_check()) {
            record->input_error = 1;
            record->gov_case = W.gov_case;
            record->u_max_all = W.u_max_all;
        } else {
            f.message = Rec_Quiet_Mode ? 0 : 1;
            if (g_seams.prepare_side_data) g_seams.prepare_side_data(&W);
            f.splice = Nchw_Splice_Build(&W, f.model, g_seams.check_data);
            f.run_cases(silent_first_pass ? nullptr : list, 0, false);
            if (f.any_failure) W.input_error = 1;
            f.results_table();
            if (f.splice && f.model == NCHW_MODEL_CORNER_COLUMN_SPLICE) Nchw_Splice_Column_Results(&W, f.splice);
            f.final_result();
            if (f.verify() && W.loaded_cases > 0) {
                if (W.input_error) {
                    if (list) {
                        OList_Add_Space_Before(0.3);
                        Rec_Line_Not_Proven(list, f.failures[0] == ' ' ? f.failures + 1 : f.failures);
                        OList_Add_Space_Before(0.3);
                    }
                    if (f.first_failed >= 0) W.gov_case = f.first_failed + 1;
                } else if (list) {
                    OList_Add_Space_Before(0.3);
                }
            }
            f.copy_back();
        }
        f.closing_chapters();
        f.rerun();
    }
    if (list) {
        OList_End_Paragraph(list);
        OList_Reset_Paragraph_Format();
    }
    return record->input_error ? 1 : 0;
}
