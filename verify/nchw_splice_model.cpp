// The splice model of frame corners: the second working copy that verifies the end-plate splice in
// the beam or the column splice as a joint of its own, the forces it takes per load case and the
// merge of its results into the corner's side results.
#include "nchw_splice_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "last_set.h"
#include "mem_track.h"
#include "nchw_results.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "num_constants.h"

namespace {

// The splice copy owns its loads, remarks and results; they are released at the end of the run.
struct Splice_Copy {
    Anschluss_Record r{};
    bool built = false;
    ~Splice_Copy() {
        if (!built) return;
        Last_Free_Cases(&r.loads);
        std::free(r.print.remarks);
        if (r.results) Mem_Free(__FILE__, __LINE__, "results", r.results);
    }
};
Splice_Copy Nchw_Splice_Work_Record;

// The end-plate splice in the beam as an end-plate joint of a beam splice: two rows of two bolts
// with the splice's distances and welds, no inclination, no stiffeners.
void beam_splice_model(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    Anschluss_Side &S = g.right;
    g.kind = ANSCHLUSS_KIND_SPLICE;
    S.connection_type = ANSCHLUSS_END_PLATE;
    S.beam_angle = S.haunch_angle = 0.0;
    S.web_plate_count = 0;
    S.stiffeners = 0;
    S.beam_splice = 0;
    Plate_Copy(&S.beam_splice_plate, &S.end_plate);
    S.end_plate_overhang_top = S.end_plate_overhang_bottom = 0.0;
    S.rows = 2;
    // the two row-layout values after the row count
    S.tension_rows_top = S.tension_rows_bottom = 2;
    S.bolts_per_row = 2;
    S.row_bolts[0] = S.row_bolts[1] = 2;
    S.column_end_distance = 0.0;
    S.edge_side = S.beam_splice_edge_side;
    S.edge_top = S.beam_splice_edge_top;
    S.pitch[0] = S.beam_splice_pitch;
    S.weld_top.a = S.beam_splice_extra[0];
    S.weld_web.a = S.beam_splice_extra[1];
    S.weld_bottom.a = S.beam_splice_extra[2];
    r.switch_c = 0;  // stiffness
    r.switch_n = 0;  // shear panel
    r.switch_l = 0;  // buckling
    r.switch_m = 0;  // stiffeners
    r.switch_r = 0;  // beam joint
    g.geometry_switch_w = 1;
}

// The column splice: the column's section as the spliced member, turned by the splice angle phi
// (the right side's end-plate inclination, which the data check derives for this corner); the
// plate at the cut keeps its position on the column, so its overhangs shift by its thickness.
void column_splice_model(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    Anschluss_Side &S = g.right;
    Profile_Copy(&g.column.section, &S.beam);
    const double phi = S.end_plate_inclination;
    S.beam_angle = S.haunch_angle = -phi;
    const double tan_phi = std::tan(phi * kRadPerDeg);
    if (S.connection_type == ANSCHLUSS_WELDED) {
        const double d = 0.5 * g.intermediate_plate.t * tan_phi;
        g.intermediate_overhang_top += d;
        g.intermediate_overhang_bottom -= d;
    } else if (S.connection_type == ANSCHLUSS_END_PLATE) {
        const double d = S.end_plate.t * tan_phi;
        S.end_plate_overhang_top += d;
        S.end_plate_overhang_bottom -= d;
    }
}

const Anschluss_Load_Item *selected_cases(const Anschluss_Load_Set &L) {
    switch (L.kind) {
    case 1: return L.cases_axes;
    case 2: return L.cases_normal;
    case 0:
    case 4: return L.cases_face;
    default: return nullptr;
    }
}

double stored(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

} // namespace

bool Nchw_Has_Splice(Nchw_Model model) {
    return model == NCHW_MODEL_FRAME_CORNER_SPLICE || model == NCHW_MODEL_CORNER_COLUMN_SPLICE;
}

Anschluss_Record *Nchw_Splice_Record() { return &Nchw_Splice_Work_Record.r; }

Anschluss_Record *Nchw_Splice_Build(const Anschluss_Record *work, Nchw_Model model,
                                    int (*check_data)(Anschluss_Record *, FILE *, int, int)) {
    if (!work || !Nchw_Has_Splice(model)) return nullptr;
    Anschluss_Record &r = Nchw_Splice_Work_Record.r;
    Nchw_Copy_Record(work, &r);
    Nchw_Splice_Work_Record.built = true;
    if (!r.switch_e && !r.switch_s) r.switch_e = 1, r.switch_h = 1;
    if (model == NCHW_MODEL_FRAME_CORNER_SPLICE) beam_splice_model(r);
    else column_splice_model(r);

    if (check_data) check_data(&r, nullptr, 0, 0);
    const Anschluss_Load_Set &W = work->loads;
    Last_Alloc_Cases(&r.loads, W.count, 2);
    const Anschluss_Load_Item *names = selected_cases(W);
    for (int i = 0; names && i < W.count && i < r.loads.count; ++i)
        std::snprintf(r.loads.cases_normal[i].name, LAST_NAME_SIZE, "%.*s", LAST_NAME_SIZE - 1, names[i].name);
    Nchw_Alloc_Result_Array(&r);

    const Anschluss_Side &S = r.geometry.right;
    const bool typed = S.connection_type == ANSCHLUSS_WELDED || S.connection_type == ANSCHLUSS_END_PLATE;
    const bool on = r.section_check || (typed && r.weld_check) || r.switch_m || r.switch_l || r.switch_n ||
                    (r.selection_by_mask != 2 && (r.switch_e || r.switch_s));
    r.summary_switch = on ? r.switch_a : 0;
    r.loaded_cases = work->loaded_cases;
    return &r;
}

void Nchw_Splice_Load_Case(Anschluss_Record *splice, Nchw_Model model, int i, const Anschluss_Side_Result *s) {
    if (!splice || !s || i < 0 || i >= splice->loads.count || !splice->loads.cases_normal) return;
    double n, v, m;
    if (model == NCHW_MODEL_FRAME_CORNER_SPLICE) {
        n = s->n_v_d, v = s->v_v_d, m = s->m_v_d;
    } else {
        const double sign = s->mirrored ? -1.0 : 1.0;
        n = s->n_d, v = sign * s->v_d, m = sign * s->m_d;
    }
    double *values = splice->loads.cases_normal[i].values;
    values[0] = stored(n), values[1] = stored(m), values[2] = stored(v);
}

const char *Nchw_Splice_Heading(Nchw_Model model, int right_type) {
    if (model == NCHW_MODEL_FRAME_CORNER_SPLICE) return "Stirnblechstoß"_cp;
    return right_type == ANSCHLUSS_WELDED ? "Stützenstoß"_cp : "Stirnblechstoß (Stütze)"_cp;
}

void Nchw_Splice_Merge(Anschluss_Record *work, Anschluss_Record *splice, Nchw_Model model, int i, int side) {
    if (!work || !splice || !work->results || !splice->results || side < 0 || side > 1) return;
    if (i < 0 || i >= work->loads.count || i >= splice->loads.count) return;
    Anschluss_Case_Result &c = work->results[i];
    Anschluss_Case_Result &cs = splice->results[i];
    Anschluss_Side_Result &ss = cs.side[0];
    c.case_u_max = Nchw_Max_Utilisation(c.case_u_max, cs.case_u_max);
    c.case_status |= ss.status;
    c.side[side].verification_value = ss.u_max;
    if (model == NCHW_MODEL_CORNER_COLUMN_SPLICE) {
        ss.u_sigma_c = ss.u_sigma_b, ss.u_sigma_c2 = ss.u_sigma_b2;
        ss.u_sigma_b = ss.u_sigma_b2 = 0.0;
    }
}

void Nchw_Splice_Column_Results(Anschluss_Record *work, const Anschluss_Record *splice) {
    if (!work || !splice || !work->results || !splice->results) return;
    const int n = std::min(work->loads.count, splice->loads.count);
    for (int i = 0; i < n; ++i) {
        Anschluss_Side_Result &s = work->results[i].side[0];
        const Anschluss_Side_Result &z = splice->results[i].side[0];
        s.u_sigma_c = z.u_sigma_c, s.u_sigma_c2 = z.u_sigma_c2;
        if (s.s_j > 0.001 && s.s_j > z.s_j) {
            s.s_j = z.s_j, s.s_j_ini = z.s_j_ini, s.phi_j = z.phi_j;
        } else if (s.s_j_ini > 0.001 && s.s_j_ini > z.s_j_ini) {
            s.s_j_ini = z.s_j_ini;
        }
    }
}
