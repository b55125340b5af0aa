// The bracket record's initial values and defaults, the values derived from the input (annex
// safety factors, the uniform steel copied into every part), the copy of a side, the partial
// clears and the check of a section's type against a list of allowed kinds.
#include "bracket_record.h"

#include "bolt_page.h"
#include "bracket_record_check.h"
#include "bracket_loads.h"
#include "konsole_record_calls.h"
#include "konsole_results_page.h"
#include "konsole_web_panel.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

// A side as Konsole_Init_Data_Block leaves it: sections, plates, welds and fastener cleared,
// every number 0, one bolt row.
static void konsole_init_side(Konsole_Side_Record *s) {
    std::memset(static_cast<void *>(s), 0, sizeof *s);
    Profile_Clear(&s->bracket);
    Profile_Clear(&s->conn_section);
    Profile_Clear(&s->carrier);
    Plate_Clear(&s->stiffener);
    Plate_Clear(&s->packing);
    Plate_Clear(&s->end_plate);
    Plate_Clear(&s->rib);
    WeldChk_Clear_Weld(&s->weld_top);
    WeldChk_Clear_Weld(&s->weld_web);
    WeldChk_Clear_Weld(&s->weld_bottom);
    Bolt_Clear(&s->bolt);
    s->rows = 1;
}

void Konsole_Init_Data_Block(Konsole_Data_Block *d) {
    if (!d) return;
    std::memset(static_cast<void *>(d), 0, sizeof *d);
    d->sides = KONSOLE_SIDES_RIGHT;
    Profile_Clear(&d->column);
    d->web_plate_count = 0;
    Plate_Clear(&d->web_plate);
    Plate_Clear(&d->stiffener);
    for (Konsole_Side_Record &s : d->side) konsole_init_side(&s);
    d->v = 0.0;
    d->end_plate_mode = 1;
    d->contact_weld_flag = 1;
    d->web_plate_weld_flag = 1;
}

void Konsole_Release_Web_Panel(Konsole_Record *r) {
    if (!r) return;
    delete r->web_panel;
    r->web_panel = nullptr;
}

void Konsole_Release_Results_Page(Konsole_Record *r) {
    if (!r) return;
    delete r->results_page;
    r->results_page = nullptr;
}

Konsole_Results_Page_Kept::Konsole_Results_Page_Kept(Konsole_Record *r) : r_(r), kept_(r ? r->results_page : nullptr) {
    if (r_) r_->results_page = nullptr;
}

Konsole_Results_Page_Kept::~Konsole_Results_Page_Kept() {
    if (!r_) return;
    Konsole_Release_Results_Page(r_);
    r_->results_page = kept_;
}

void Konsole_Init_Record(Konsole_Record *r) {
    if (!r) return;
    r->safety.standardised = 1;
    Safety_Get_Annex_Gammas(r->safety.code_kind, r->safety.gamma);
    r->uniform_steel_switch = 1;
    Mat_Init(&r->steel);
    r->conn_check = 1;
    r->section_check = 1;
    r->section_method = 0;
    r->weld_check = 1;
    r->weld_method = 0;
    r->intro_check = 1;
    r->fatigue_check = 0;
    r->separate_window = 0;
    Konsole_Init_Data_Block(&r->data);
    Konsole_Default_Loads(r, 1, 0);
    Konsole_Default_Loads(r, 2, 1);
    std::free(r->result_rows);
    r->result_rows = nullptr;
    r->result_count = 0;
    Konsole_Release_Web_Panel(r);
    Konsole_Release_Results_Page(r);
    r->page_state_load = 0;
    for (int k = 0; k < 2; ++k) {
        r->conn_max[k] = r->intro_max[k] = r->fatigue_max[k] = 0.0;
        r->side_max[k] = r->fatigue_conn[k] = r->fatigue_profile[k] = 0.0;
        r->conn_error[k] = r->intro_error[k] = r->fatigue_error[k] = 0;
        r->reservations[k] = 0;
    }
    std::memset(static_cast<void *>(r->outcome), 0, sizeof r->outcome);
    std::memset(static_cast<void *>(&r->findings), 0, sizeof r->findings);
    r->total_governing = 0.0;
    r->total_error = 0;
    Oliprops_Init(&r->print);
}

namespace {
// How much an outcome says against the design: a check that failed to run says most.
int outcome_rank(int state) {
    switch (state) {
    case KONSOLE_OUTCOME_NOT_DONE:
    case KONSOLE_OUTCOME_REFUSED: return 3;
    case KONSOLE_OUTCOME_COMPUTED: return 2;
    case KONSOLE_OUTCOME_NOT_NEEDED: return 1;
    default: return 0;
    }
}
}  // namespace

void Konsole_Set_Outcome(Konsole_Record *r, int k, int c, int state, double u, const char *why) {
    if (!r || k < 0 || k > 1 || c < 0 || c >= KONSOLE_CHECKS) return;
    // "not needed" says what load was measured: without one it is no outcome a check can give
    if (state == KONSOLE_OUTCOME_NOT_NEEDED) {
        Konsole_Set_Not_Needed(r, k, c, -1.0, 0.0, why, "");
        return;
    }
    Konsole_Check_Outcome &o = r->outcome[k][c];
    const double largest = std::max(o.u, u > 0.0 && std::isfinite(u) ? u : 0.0);
    if (outcome_rank(state) > outcome_rank(o.state)) {
        o.state = state;
        std::snprintf(o.why, sizeof o.why, "%s", why ? why : "");
        o.load = o.threshold = 0.0;
        o.unit[0] = '\0';
    }
    o.u = largest;
}

void Konsole_Set_Not_Needed(Konsole_Record *r, int k, int c, double load, double threshold, const char *what,
                            const char *unit) {
    if (!r || k < 0 || k > 1 || c < 0 || c >= KONSOLE_CHECKS) return;
    if (!(load >= 0.0 && load <= threshold && std::isfinite(threshold))) {
        Konsole_Set_Outcome(r, k, c, KONSOLE_OUTCOME_NOT_DONE, 0.0, "Nachweis nicht gef\x81hrt");
        return;
    }
    Konsole_Check_Outcome &o = r->outcome[k][c];
    const bool first = outcome_rank(KONSOLE_OUTCOME_NOT_NEEDED) > outcome_rank(o.state);
    // the same check measured again (another part of it): the largest load it found stands
    if (!first && !(o.state == KONSOLE_OUTCOME_NOT_NEEDED && load > o.load)) return;
    o.state = KONSOLE_OUTCOME_NOT_NEEDED;
    o.load = load;
    o.threshold = threshold;
    const char *w = what ? what : "", *n = unit ? unit : "";
    std::snprintf(o.unit, sizeof o.unit, "%s", n);
    std::snprintf(o.why, sizeof o.why, "max %s = %.4lf \xF3 %.3lf %s", w, load, threshold, n);
}

void Konsole_Default_Data_Block(Konsole_Data_Block *d) {
    if (!d) return;
    Konsole_Init_Data_Block(d);
    Profile_Preset_HE280A(&d->column);
    d->stiffener_switch = 1;
    d->stiffener.t = 13.0;
    d->a_st_f = 5.0;
    d->a_st_w = 4.0;
    Konsole_Check_Column(d, d->web_plate_weld_flag, nullptr, 0, 0);
    for (Konsole_Side_Record &s : d->side) {
        Profile_Preset_HE280A(&s.bracket);
        s.stiffener_switch = 1;
        s.L_k = 300.0;
        s.alpha_b = 0.0;
        s.alpha_v = 0.0;
        s.stiffener.t = 15.0;
        s.a_st_f = 5.0;
        s.a_st_w = 4.0;
        Konsole_Check_Side(&s, nullptr, 0);
        s.conn_type = KONSOLE_WELDED;
        WeldChk_Init_Weld(&s.weld_top);
        WeldChk_Init_Weld(&s.weld_web);
        WeldChk_Init_Weld(&s.weld_bottom);
        Bolt_Init(&s.bolt);
        s.rows = 3;
        s.end_plate.t = 20.0;
        s.end_plate.b = 280.0;
        s.h_p_o = 20.0;
        s.h_p_u = 20.0;
        s.e_2 = 50.0;
        s.e_o = 70.0;
        s.spacing[0] = 85.0;
        s.spacing[1] = 85.0;
        Profile_Preset_IPE200(&s.carrier);
        s.carrier_switch = 1;
        s.lambda_sigma = 0.315;
        s.a = 245.0;
        s.h = 0.0;
        s.s_s = 60.0;
        s.lambda_tau = 0.5;
    }
    d->fatigue_concept = 0;
    d->consequence_class = 1;
    d->gamma_Mf_from_annex = 1;
    d->mean_stress = 0;
    Konsole_Data_Check(d, nullptr, 0, 0);
}

void Konsole_Defaults_New(Konsole_Record *r) {
    if (!r) return;
    Konsole_Init_Record(r);
    // a new component takes its fatigue factor from the annex (damage tolerant, high consequence),
    // as the default data block does: a factor of 0 would leave no fatigue strength to check
    Konsole_Data_Block &d = r->data;
    d.fatigue_concept = 0;
    d.consequence_class = 1;
    d.gamma_Mf_from_annex = 1;
    d.gamma_Mf = Konsole_Record_Gamma_Mf(d.fatigue_concept, d.consequence_class, d.gamma_Mf);
}

void Konsole_Defaults_After_Read_Error(Konsole_Record *r) {
    if (!r) return;
    Konsole_Init_Record(r);
    Konsole_Default_Data_Block(&r->data);
    Konsole_Default_Loads(r, 1, 0);
    Konsole_Default_Loads(r, 2, 1);
}

// Copies the uniform steel into a part's material with the strengths of thickness t.
static void konsole_steel_into(const Material_Record *steel, Material_Record *target, double t) {
    Mat_Copy_For_Thickness(steel, target, t);
}

// The correlation factor beta_w of a grade's material as the active annex gives it; the rest of
// the record (a grade out of range among it, which the data check reports) stays as entered.
static void konsole_annex_beta_w(Material_Record *m) {
    if (m->own_values || (m->mat_class != MAT_CLASS_STEEL && m->mat_class != MAT_CLASS_LIBRARY)) return;
    Material_Record copy;
    Mat_Copy(m, &copy);
    Mat_Check_Plausibility(&copy, 0.0, nullptr, 0, "");
    if (copy.grade == m->grade) m->beta_w = copy.beta_w;
}

void Konsole_Derive_Materials(Konsole_Record *r) {
    if (!r) return;
    Konsole_Data_Block &d = r->data;
    if (r->uniform_steel_switch) {
        double t = d.web_plate.t;
        if (t < 0.001) t = d.column.t_w;
        Mat_Check_Plausibility(&r->steel, t, nullptr, 0, "");
        konsole_steel_into(&r->steel, &d.column.mat, Profile_Max_Thickness(&d.column));
        konsole_steel_into(&r->steel, &d.web_plate.mat, t);
        konsole_steel_into(&r->steel, &d.stiffener.mat, d.stiffener.t);
        for (int k = 0; k < 2; ++k) {
            bool present = d.sides == KONSOLE_SIDES_BOTH || (d.sides == KONSOLE_SIDES_LEFT) == (k == 1);
            if (!present) continue;
            Konsole_Side_Record &s = d.side[k];
            konsole_steel_into(&r->steel, &s.bracket.mat, Profile_Max_Thickness(&s.bracket));
            konsole_steel_into(&r->steel, &s.stiffener.mat, s.stiffener.t);
            konsole_steel_into(&r->steel, &s.packing.mat, s.packing.t);
            konsole_steel_into(&r->steel, &s.end_plate.mat, s.end_plate.t);
        }
    } else {
        // Each part keeps its own grade; its weld correlation factor follows the annex of this
        // run (the German annex takes smaller ones for S420 and S460), as the checks take it.
        konsole_annex_beta_w(&d.column.mat);
        konsole_annex_beta_w(&d.web_plate.mat);
        konsole_annex_beta_w(&d.stiffener.mat);
        for (Konsole_Side_Record &s : d.side)
            for (Material_Record *m : {&s.bracket.mat, &s.stiffener.mat, &s.packing.mat, &s.end_plate.mat})
                konsole_annex_beta_w(m);
    }
}

void Konsole_Derive_Values(Konsole_Record *r) {
    if (!r) return;
    if (r->safety.standardised) Safety_Update_From_Annex(&r->safety);
    Konsole_Derive_Materials(r);
    Konsole_Data_Block &d = r->data;
    // The three welds of a side are full-length fillet welds at right angles whose length follows
    // from the joint: what the connection page makes of them, on every road (a record that never
    // was on the page, read from a file or made from the defaults, lists as one that was).
    for (Konsole_Side_Record &s : d.side)
        for (Weld_Record *w : {&s.weld_top, &s.weld_web, &s.weld_bottom}) {
            w->kind = WELD_FILLET;
            w->l_w = 0.0;
            w->full_length = 1;
            w->angle = 90.0;
        }
    // Likewise the end-plate bolts are what the connection page makes of them: an HV set for the
    // classes that can be one, a plain bolt in a normal clearance hole otherwise.
    for (Konsole_Side_Record &s : d.side) Bolt_Apply_End_Plate_Rules(&s.bolt);
    d.uniform_steel_copy = r->uniform_steel_switch;
    d.load_form_copy = r->node_forces_given;
    // the load-introduction check works on elastic section values: the same rule on every road
    if (r->intro_check) r->section_method = 0;
}

int Konsole_Derive_And_Check(Konsole_Record *r) {
    if (!r) return 0;
    Konsole_Derive_Values(r);
    return Konsole_Data_Check(&r->data, nullptr, 0, 0) != 0 ? 1 : 0;
}

void Konsole_Copy_Side(const Konsole_Side_Record *source, Konsole_Side_Record *target) {
    if (!source || !target || source == target) return;
    konsole_init_side(target);
    Konsole_Side_Record &t = *target;
    const Konsole_Side_Record &s = *source;
    Profile_Copy(&s.bracket, &t.bracket);
    t.L_k = s.L_k;
    t.alpha_b = s.alpha_b;
    t.alpha_v = s.alpha_v;
    t.t_w_v = s.t_w_v;
    t.b_f_v = s.b_f_v;
    t.t_f_v = s.t_f_v;
    t.a_v = s.a_v;
    t.r_v = s.r_v;
    t.rolled_haunch = s.rolled_haunch;
    t.stiffener_switch = s.stiffener_switch;
    Plate_Copy(&s.stiffener, &t.stiffener);
    t.c = s.c;
    t.a_st_f = s.a_st_f;
    t.a_st_w = s.a_st_w;
    t.inclined = s.inclined;
    t.haunched = s.haunched;
    t.stiffener_full_height = s.stiffener_full_height;
    t.beta = s.beta;
    Profile_Copy(&s.conn_section, &t.conn_section);
    t.conn_type = s.conn_type;
    WeldChk_Copy_Weld(&s.weld_top, &t.weld_top);
    WeldChk_Copy_Weld(&s.weld_web, &t.weld_web);
    WeldChk_Copy_Weld(&s.weld_bottom, &t.weld_bottom);
    t.contact_share = s.contact_share;
    Bolt_Copy(&s.bolt, &t.bolt);
    t.shear_plane = s.shear_plane;
    t.slip_class = s.slip_class;
    t.Fp_C = s.Fp_C;
    t.packing_switch = s.packing_switch;
    Plate_Copy(&s.packing, &t.packing);
    Plate_Copy(&s.end_plate, &t.end_plate);
    t.h_p_o = s.h_p_o;
    t.h_p_u = s.h_p_u;
    t.e_2 = s.e_2;
    t.e_o = s.e_o;
    t.rows = s.rows;
    std::memcpy(t.spacing, s.spacing, sizeof t.spacing);
    t.rib_switch = s.rib_switch;
    Plate_Copy(&s.rib, &t.rib);
    t.a_R = s.a_R;
    t.a = s.a;
    t.h = s.h;
    t.carrier_switch = s.carrier_switch;
    Profile_Copy(&s.carrier, &t.carrier);
    t.ribs_included = s.ribs_included;
    t.s_s = s.s_s;
    t.lambda_sigma = s.lambda_sigma;
    t.lambda_tau = s.lambda_tau;
}

int Konsole_Check_Profile_Type(Profile_Record *section, const int *allowed, FILE *list, int box, char *label) {
    if (!section || !allowed || allowed[0] < 0) return 0;
    bool match = false;
    if ((section->origin == PROFILE_ORIGIN_PARAMETRIC || section->origin == PROFILE_ORIGIN_LIBRARY) &&
        section->type > 0) {
        for (const int *c = allowed; *c >= 0 && !match; ++c)
            if (Profile_Type_Matches(*c, section->type)) match = true;
    } else {
        match = true;
    }
    if (match) {
        Profile_Build(section, nullptr, 0, "");
        return 0;
    }
    if (!list && !box) return 1;
    std::string names;
    for (const int *c = allowed; *c >= 0; ++c) {
        const char *name = *c == 4 ? "Doppel-T-Profile" : *c == 3 ? "L-Profile" : *c == 1 ? "Flachstähle"_cp : nullptr;
        if (!name) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    if (names.empty()) return 1;
    if (label && std::strlen(label) > 50) label[49] = '\0';
    std::string text = std::string(label ? label : "") + "Es sind nur " + names + " zugelassen!";
    if (list) OList_Printf(list, "%s%s\n", Rec_Line_Prefix, text.c_str());
    if (box) PrintMessage("%s", text.c_str());
    return 1;
}

void Konsole_Clear_Column(Konsole_Data_Block *d) {
    if (!d) return;
    Profile_Clear(&d->column);
    d->web_plate_count = 0;
    Plate_Clear(&d->web_plate);
    d->a_s = 0.0;
    d->stiffener_switch = 0;
    d->stiffeners_all_flanges = 0;
    Plate_Clear(&d->stiffener);
    d->c_st = d->a_st_f = d->a_st_w = 0.0;
    for (double &x : d->derived) x = 0.0;
}

void Konsole_Clear_Side_Bracket(Konsole_Side_Record *s) {
    if (!s) return;
    Profile_Clear(&s->bracket);
    s->L_k = s->alpha_b = s->alpha_v = 0.0;
    s->t_w_v = s->b_f_v = s->t_f_v = s->a_v = s->r_v = 0.0;
    s->rolled_haunch = 0;
    s->stiffener_switch = 0;
    Plate_Clear(&s->stiffener);
    s->c = s->a_st_f = s->a_st_w = 0.0;
    s->inclined = s->haunched = s->stiffener_full_height = 0;
    s->beta = 0.0;
    Profile_Clear(&s->conn_section);
}

void Konsole_Check_Side_If_Given(Konsole_Data_Block *d, Konsole_Side_Record *s) {
    if (!d || !s) return;
    Konsole_Check_Side(s, nullptr, 0);
}

void Konsole_Init_Data_Block_If_Given(Konsole_Data_Block *d) {
    if (d) Konsole_Init_Data_Block(d);
}

void Konsole_Copy_Data_Block(const Konsole_Data_Block *source, Konsole_Data_Block *target) {
    if (!source || !target || source == target) return;
    Konsole_Init_Data_Block(target);
    const Konsole_Data_Block &s = *source;
    Konsole_Data_Block &t = *target;
    t.sides = s.sides;
    t.v = s.v;
    Profile_Copy(&s.column, &t.column);
    t.web_plate_count = s.web_plate_count;
    Plate_Copy(&s.web_plate, &t.web_plate);
    t.a_s = s.a_s;
    t.stiffener_switch = s.stiffener_switch;
    t.stiffeners_all_flanges = s.stiffeners_all_flanges;
    Plate_Copy(&s.stiffener, &t.stiffener);
    t.c_st = s.c_st;
    t.a_st_f = s.a_st_f;
    t.a_st_w = s.a_st_w;
    t.stiffener_full_height = s.stiffener_full_height;
    t.web_plate_width_flag = s.web_plate_width_flag;
    std::memcpy(t.derived, s.derived, sizeof t.derived);
    for (int k = 0; k < 2; ++k) Konsole_Copy_Side(&s.side[k], &t.side[k]);
    t.end_plate_mode = s.end_plate_mode;
    t.contact_weld_flag = s.contact_weld_flag;
    t.web_plate_weld_flag = s.web_plate_weld_flag;
    t.fatigue_concept = s.fatigue_concept;
    t.consequence_class = s.consequence_class;
    t.gamma_Mf_from_annex = s.gamma_Mf_from_annex;
    t.gamma_Mf = s.gamma_Mf;
    t.mean_stress = s.mean_stress;
    t.uniform_steel_copy = s.uniform_steel_copy;
    t.load_form_copy = s.load_form_copy;
}

// A length rounded up to whole 5 mm.
static double konsole_up5(double x) { return std::ceil(x / 5.0 - 1e-9) * 5.0; }

double Konsole_New_Row_Spacing(const Konsole_Side_Record *s) {
    const double least = s ? konsole_up5(Bolt_Min_Spacing_1(&s->bolt)) : 0.0;
    return least >= 0.1 ? least : 85.0;
}

void Konsole_Start_Bolted_Side(Konsole_Data_Block *d, int k) {
    if (!d || k < 0 || k > 1) return;
    Konsole_Side_Record *s = &d->side[k];
    // only an end plate that was never given: a side that had one keeps it
    const bool blank = s->end_plate.t < 0.1 && s->end_plate.b < 0.1 && s->e_o < 0.1 && s->e_2 < 0.1 &&
                       s->spacing[0] < 0.1;
    if (!blank) return;
    if (s->bolt.size == 0 && s->bolt.bolt_class == 0) Bolt_Init(&s->bolt);
    const Profile_Record &sec = s->bracket, &col = d->column;
    const double d0 = Bolt_Hole_Diameter(&s->bolt), dp = s->bolt.d_p;
    s->end_plate.t = 20.0;
    s->h_p_o = s->h_p_u = 0.0;
    // across: the two bolts of a row at least 2.4 d0 apart, their washers clear of the column's
    // web root and of the bracket's web weld; at least 1.5 d0 from the plate's edges, which is as
    // wide as the bracket's flanges or as the bolts need
    const double flange = std::max(sec.b_o, sec.b_u);
    if (flange > 0.1) {
        double r_o = 0, r_u = 0;
        Profile_Root_Sizes(&col, &r_o, &r_u, nullptr, nullptr);
        double root = std::max(r_o, r_u);
        if (d->web_plate_count > 0) root = std::max(root, d->web_plate.t);
        const double weld = s->weld_web.a * std::sqrt(2.0);
        const double gauge = konsole_up5(std::max({2.4 * d0, col.t_w + dp + 2 * root, sec.t_w + dp + 2 * weld}));
        s->e_2 = std::max(std::ceil(1.5 * d0), std::floor((flange - gauge) / 2));
        s->end_plate.b = std::max(flange, gauge + 2 * s->e_2);
    }
    // down: two rows between the flanges, the washers clear of the flange welds
    if (sec.h > 0.1) {
        const double top = konsole_up5(sec.t_o + sec.a_top * std::sqrt(2.0) + dp / 2 + 5.0);
        const double bottom = konsole_up5(sec.t_u + sec.a_bottom * std::sqrt(2.0) + dp / 2 + 5.0);
        const double pitch = sec.h - top - bottom;
        if (pitch >= 2.2 * d0) {
            s->rows = 2;
            s->e_o = top;
            s->spacing[0] = pitch;
        } else {
            s->rows = 1;
            s->e_o = sec.h / 2;
        }
    }
}
