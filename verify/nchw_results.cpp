// The result array of a connection record: allocation per load case with the summary reset, the
// per-case clear of a side's component results, the working copy of a record and the utilisation
// maximum with its error marker.
#include "nchw_results.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_services.h"
#include "mat_record.h"
#include "mem_track.h"
#include "oliprops.h"
#include "safety.h"

void Nchw_Alloc_Result_Array(Anschluss_Record *r) {
    if (!r) return;
    if (r->results) Mem_Free(__FILE__, __LINE__, "results", r->results);
    r->results = nullptr;
    // A set without cases gets one empty case, so every reader of the array finds a case to go with
    // each element.
    if (r->loads.count < 1) Last_Alloc_Cases(&r->loads, 1, r->loads.kind);
    void *p = Mem_Calloc(__FILE__, __LINE__, "results", r->loads.count, int(sizeof(Anschluss_Case_Result)));
    if (!p) Kit_Out_Of_Memory_Stop();
    r->results = static_cast<Anschluss_Case_Result *>(p);
    r->u_max_all = 0.0;
    for (auto &pair : r->stiffness_summary) pair[0] = pair[1] = 0.0;
    r->gov_case = -1;
    r->input_error = 0;
    r->summary_switch = 0;
    r->loaded_cases = 0;
}

void Nchw_Clear_Side_Result(Anschluss_Component_Results *c) {
    if (c) *c = Anschluss_Component_Results{};
}

void Nchw_Copy_Record(const Anschluss_Record *s, Anschluss_Record *t) {
    if (!s || !t || s == t) return;
    Anschluss_Clear_Record(t);
    t->keep_settings = s->keep_settings;
    Safety_Copy(&s->safety, &t->safety);
    t->common_material = s->common_material;
    Mat_Copy(&s->material, &t->material);
    t->common_fastener = s->common_fastener;
    Bolt_Copy(&s->fastener, &t->fastener);
    t->component_mask = s->component_mask;
    // The whole block of 22 switches, up to and including switch_s.
    t->switch_a = s->switch_a;
    t->calc_method = s->calc_method;
    t->switch_c = s->switch_c;
    t->section_check = s->section_check;
    t->switch_e = s->switch_e;
    t->weld_check = s->weld_check;
    t->switch_g = s->switch_g;
    t->switch_h = s->switch_h;
    t->switch_i = s->switch_i;
    t->switch_j = s->switch_j;
    t->switch_k = s->switch_k;
    t->switch_l = s->switch_l;
    t->switch_m = s->switch_m;
    t->switch_n = s->switch_n;
    t->component_1_switch = s->component_1_switch;
    t->switch_o = s->switch_o;
    t->weld_method = s->weld_method;
    t->switch_p = s->switch_p;
    t->selection_by_mask = s->selection_by_mask;
    t->switch_q = s->switch_q;
    t->switch_r = s->switch_r;
    t->switch_s = s->switch_s;
    Anschluss_Copy_Geometry(&s->geometry, &t->geometry);
    Last_Copy_Set(&s->loads, &t->loads);
    Oliprops_Copy(&s->print, &t->print);
    Nchw_Alloc_Result_Array(t);
}

double Nchw_Max_Utilisation(double current, double u) {
    if (u < -0.001) return u;
    if (current < -0.001) return current;
    return u > current ? u : current;
}

void Nchw_Enter_Side_Utilisation(Anschluss_Case_Result *c, int side, double u) {
    if (!c || side < 0 || side > 1) return;
    Anschluss_Side_Result &s = c->side[side];
    s.u_max = Nchw_Max_Utilisation(s.u_max, u);
    c->case_u_max = Nchw_Max_Utilisation(c->case_u_max, u);
}
