// Stand-ins for the connection record's defaults, data check and writer until they are built: the
// record and its geometry get their documented default switches, sections and one load case, but
// the data check refuses every connection and the writer writes nothing and reports a failure.
#include "anschluss_services.h"

#include "anschluss_record.h"
#include "program_state.h"

#include <cstring>
#include <initializer_list>

void Anschluss_Init_Geometry(Anschluss_Geometry *g) {
    if (!g) return;
    std::memset(static_cast<void *>(g), 0, sizeof *g);
    Profile_Preset_HE280A(&g->column.section);
    Profile_Preset_HE280A(&g->right.beam);
    Profile_Preset_HE280A(&g->left.beam);
    g->sub_kind = 1;
    g->column.column_flag_e = 1;
    g->geometry_switch_d = 1;
    g->geometry_switch_g = g->geometry_switch_h = g->geometry_switch_k = g->geometry_switch_l = 1;
    g->geometry_switch_m = g->geometry_switch_n = g->geometry_switch_o = g->geometry_switch_t = 1;
    g->four_bolt_method = 2;
    for (Anschluss_Side *s : {&g->right, &g->left}) {
        s->bolts_per_row = 2;
        s->side_tail_flag = 2;
        s->splice_weld_sides = 1;
        s->layer_plate.t = 10;
        s->layer_safety = 1.0;
        s->layer_bolt_forces = 1;
    }
    Anschluss_Check_Data(g, nullptr, 0, 0, 0);
}

void Anschluss_Init_Record(Anschluss_Record *r) {
    if (!r) return;
    // The load-case arrays, the print remarks and the verification's results stay owned.
    Anschluss_Load_Set loads = r->loads;
    char *remarks = r->print.remarks;
    Anschluss_Result_Array *results = r->results;
    std::memset(static_cast<void *>(r), 0, sizeof *r);
    r->loads = loads;
    r->print.remarks = remarks;
    r->results = results;
    r->gov_case = -1;

    r->safety.standardised = 1;
    Safety_Get_Annex_Gammas(r->safety.code_kind, r->safety.gamma);
    r->common_material = 1;
    Mat_Init(&r->material);
    Bolt_Init(&r->fastener);
    r->component_mask = ANSCHLUSS_DEFAULT_COMPONENT_MASK;
    r->switch_a = r->calc_method = r->switch_e = r->weld_check = r->switch_g = 1;
    r->switch_k = r->switch_l = r->component_1_switch = r->switch_o = 1;
    Anschluss_Init_Geometry(&r->geometry);
    Last_Alloc_Cases(&r->loads, 1, 1);
    Oliprops_Init(&r->print);
}

void Anschluss_Default_Calc_Options(Anschluss_Geometry *g, int keep) {
    if (!g || keep) return;
    g->geometry_switch_b = g->geometry_switch_j = g->geometry_switch_q = g->geometry_switch_v = 0;
    g->geometry_switch_g = g->geometry_switch_g > 0 ? 1 : 0;
    g->geometry_switch_m = g->geometry_switch_n = g->geometry_switch_o = 1;
    if (Anschluss_Program_Kind <= 0) g->geometry_switch_s = 1;
    if (Anschluss_Program_Kind > 0) g->geometry_switch_t = 1;
}

void Anschluss_Apply_Program_Settings(Anschluss_Record *) {}

int Anschluss_Check_Data(Anschluss_Geometry *, FILE *, int, int, int) { return 1; }

int Anschluss_Write_Record(FILE *, Anschluss_Record *) { return 1; }
