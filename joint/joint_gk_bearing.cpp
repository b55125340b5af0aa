// Component 12 through the dispatcher: the bearing resistance of the shear bolts for the joint as a
// whole and per bolt row of an end plate (and of the column flange behind it), each row limited by
// block tearing of its bolt group unless the geometry leaves that out, with the end distances the
// direction of the beam's shear picks.
#include "joint_components.h"
#include "joint_gk_common.h"

#include "bolt_connection.h"
#include "column_web_common.h"
#include "fastener.h"
#include "gk12_bearing.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "rec_version.h"
#include "verdict_lines.h"

using namespace joint_gk;

namespace {

constexpr double kEps = 0.001;

double fy_of(const Plate_Record &p) { return p.mat.fy > 0.001 ? p.mat.fy : p.mat.fy1; }
double fu_of(const Plate_Record &p) { return p.mat.fu > 0.001 ? p.mat.fu : p.mat.fu1; }

// Block tearing of the rows is checked unless the geometry's block-tearing switch leaves it out
// (not the beam-joint switch switch_r: a splice must not lose the check).
bool block_tearing_checked(const Anschluss_Record *r) { return !Anschluss_Block_Tearing_Off(&r->geometry); }

struct Gk12_Work {
    Gk12_Record r;
    double joint;                       // F_b,Rd of all shear rows (or the cleat leg at the column)
    double beam_leg;                    // flange cleats: the leg at the beam flange
    double row[ANSCHLUSS_RESULT_ROWS];
};

Plate_Record column_flange(const Joint_Component_Call *c) {
    Plate_Record p;
    Plate_Clear(&p);
    if (c->column) {
        p.t = c->column->t_u;
        p.b = c->column->b_u;
        p.mat = c->column->mat;
    }
    return p;
}

bool beam_to_column(const Joint_Component_Call *c) { return c->record->geometry.kind != ANSCHLUSS_KIND_SPLICE; }

// Of two plates the bolts bear on one behind the other, the one in which they bear less: both are
// computed and the lower kept, as the bearing resistance k_1 alpha_b f_u d t / gamma_M2 follows f_u
// t and alpha_b (with f_ub/f_u), not the plates' f_y t (an end plate of S235 32 mm thick against a
// column flange of S355 21.5 mm: f_y t 7520 against 7632 N/mm, f_u t 11520 against 10535 N/mm).
// Where neither gives a resistance the first stays.
void weaker_in_bearing(Gk12_Record &r, const Plate_Record &first, const Plate_Record &second) {
    Gk12_Record a = r, b = r;
    Plate_Copy(&first, &a.plate);
    Plate_Copy(&second, &b.plate);
    const bool with_a = Gk12_Compute(&a, nullptr, 0) == 0 && a.F_b_Rd > kEps;
    const bool with_b = Gk12_Compute(&b, nullptr, 0) == 0 && b.F_b_Rd > kEps;
    Plate_Copy(with_b && (!with_a || b.F_b_Rd < a.F_b_Rd) ? &second : &first, &r.plate);
}

// e_u: the last row to the lower edge of the end plate, never negative.
double lower_edge_distance(const Anschluss_Side &S, const Anschluss_Side &m) {
    double sum = 0;
    const int N = Anschluss_Side_Rows(&m);
    for (int i = 0; i + 1 < N; ++i) sum += m.pitch[i];
    return std::max(0.0, S.end_plate.l - m.edge_top - sum);
}

int gk12_preconditions(Joint_Component_Call *c) {
    if (type(c) != ANSCHLUSS_END_PLATE || c->s->shear_rows >= 1) return JOINT_GO_ON;
    return Rec_Line_Not_Computed(c->list, "keine Schrauben zur Querkraftübertragung vorhanden"_cp), 0;
}

void gk12_reset(void *w) { Gk12_Reset(&make<Gk12_Work>(w).r); }

void gk12_fill(void *w, Joint_Component_Call *c) {
    Gk12_Record &r = work<Gk12_Work>(w).r;
    const Anschluss_Side &S = side(c);
    const Anschluss_Side &m = model(c);
    const int N = all_rows(c);
    const int n_v = std::clamp(c->s->shear_rows, 0, N);
    r.standardised = 0;
    r.gamma_M2 = gamma(c, SAFETY_M2);
    Bolt_Copy(&S.bolts, &r.fastener);
    r.n_s2 = S.bolts_per_row;
    r.n_s1 = std::max(1, n_v);
    r.single_lap = 0;  // an end plate on the column is no lap joint
    r.shear_planes = 1;
    r.t_p = 0;
    r.e2 = S.edge_side;
    if (S.bolts_per_row == 4)
        r.p2 = std::min(S.inner_bolt_spacing, S.end_plate.b - 2 * (S.edge_side + S.inner_bolt_spacing));
    else if (S.connection_type == ANSCHLUSS_END_PLATE)
        r.p2 = S.end_plate.b - 2 * S.edge_side;
    else
        r.p2 = S.cleat_length - 2 * S.edge_side;
    const Plate_Record cf = column_flange(c);
    Plate_Clear(&r.plate);
    if (S.connection_type == ANSCHLUSS_END_PLATE) {
        Plate_Copy(&S.end_plate, &r.plate);
        // The joint as a whole: the lower edge limits upward shear, the upper edge a plate whose
        // rows all carry shear.
        const double e_u = lower_edge_distance(S, m);
        r.e1 = e_u >= 0 && e_u < m.end_plate_overhang_bottom ? e_u : 0.0;
        if (N == n_v && m.edge_top < m.end_plate_overhang_top && r.e1 > m.edge_top) {
            r.e1 = m.edge_top;
            r.p1 = 0;
        } else {
            double p = 0;
            for (int i = N - n_v; i + 1 < N; ++i)
                if (m.pitch[i] > 0.001 && (p <= 0.001 || m.pitch[i] < p)) p = m.pitch[i];
            r.p1 = p;
        }
        if (c->column && beam_to_column(c)) weaker_in_bearing(r, S.end_plate, cf);
    } else {
        Plate_Record leg;
        Plate_Clear(&leg);
        leg.t = S.cleat_section.t_w;
        leg.mat = S.cleat_section.mat;
        r.e1 = m.edge_top;
        r.p1 = 0;
        if (c->column)
            weaker_in_bearing(r, leg, cf);
        else
            Plate_Copy(&cf, &r.plate);
    }
}

int gk12_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk12_Check_Geometry(&work<Gk12_Work>(w).r, c->list, extra, flag) != 0 ? 1 : 0;
}

// Block tearing of the row's bolts (edge distance e2) in a plate of thickness t and width b: the three
// failure modes,
// the lengths clamped at 0 so that a short distance never gives a negative resistance. Returns the
// smallest V_eff,Rd (or F when no mode is smaller).
double block_tearing(Joint_Component_Call *c, const Plate_Record &plate, double b, double e1, double e2, double F,
                     bool flange) {
    FILE *list = c->list;
    const int level = c->level;
    const Anschluss_Side &S = side(c);
    const double d0 = S.bolts.d + S.bolts.dd;
    const double s = d0 / 2;
    const double t = plate.t;
    const double h_net = std::max(0.0, 2 * (e1 - s));
    const double h_brut = 2 * e1;
    const double widths[3] = {std::max(0.0, b - (d0 + 2 * e2)), std::max(0.0, 2 * (e2 - s)), std::max(0.0, b - 2 * d0)};
    if (list) {
        OList_Printf(list, "%sBlockversagen von Schraubengruppen:\n", Rec_Line_Prefix);
        OList_Printf(list, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n"_cp, Rec_Line_Prefix);
    }
    double V_min = F;
    for (int mode = 0; mode < 3; ++mode) {
        const double l_nv = mode < 2 ? h_net : 0.0;
        const double l_gv = mode < 2 ? h_brut : 0.0;
        if (list) {
            OList_Printf(list, "%sVersagensform %d: ", Rec_Line_Prefix, mode + 1);
            if (level >= 2) {
                OList_Printf(list, flange ? "Zug: A╬\\nt╬r = t╬\\f╬r%sb╬\\net╬r = %.2lf cm²"_cp
                                          : "Zug: A╬\\nt╬r = t╬\\p╬r%sb╬\\net╬r = %.2lf cm²"_cp,
                             Rec_Times_Sign, t * widths[mode] * 0.01);
                if (mode < 2)
                    OList_Printf(list, flange ? ", Schub: A╬\\nv╬r = t╬\\f╬r%sh╬\\net╬r = %.2lf cm²"_cp
                                              : ", Schub: A╬\\nv╬r = t╬\\p╬r%sh╬\\net╬r = %.2lf cm²"_cp,
                                 Rec_Times_Sign, t * l_nv * 0.01);
            }
            OList_Printf(list, "\n");
        }
        const double V = BoltChk_Block_Tearing(1, t, widths[mode], l_nv, l_gv, fy_of(plate), fu_of(plate),
                                               gamma(c, SAFETY_M0), gamma(c, SAFETY_M2), list, level);
        if (V < V_min) V_min = V;
    }
    if (list)
        OList_Printf(list, "%sLochleibungstragfähigkeit einschl. Blockversagen:  min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = %.1lf kN\n"_cp,
                     Rec_Line_Prefix, V_min * 0.001);
    return V_min;
}

// The distances e_1 and p_1 of row r (1-based) of N in the direction of the shear V_b: top is the
// first row's distance to the upper edge (0 or less: no edge there), e_u the last row's to the
// lower edge.
void row_distances(const Anschluss_Side &m, int r, int N, double V_b, double top, double c_o, double e_u, double c_u,
                   double *e1, double *p1) {
    *e1 = *p1 = 0;
    bool end_set = false;
    if (r == 1 && top > 0.001 && top < c_o && V_b > kEps) *e1 = top, end_set = true;
    if (r == N && e_u < c_u && V_b < -kEps) *e1 = e_u, end_set = true;
    if (r > 1 && V_b > kEps) *p1 = m.pitch[r - 2];
    if (V_b < -kEps && !end_set && r < N) *p1 = m.pitch[r - 1];
}

void part_heading(FILE *list, int level, const char *name, double V_b) {
    if (!list || level < 1) return;
    OList_Printf(list, "%s%s", Rec_Line_Prefix, name);
    if (level >= 2) OList_Printf(list, " ╬S(für V╬\\b╬r╬S %s 0)╬r"_cp, V_b >= -kEps ? "‗"_cp : "<");
    OList_Printf(list, ":\n");
}

int gk12_compute(void *w, Joint_Component_Call *c) {
    Gk12_Work &k = work<Gk12_Work>(w);
    Gk12_Record &r = k.r;
    FILE *list = c->list;
    const int level = c->level;
    const Anschluss_Side &S = side(c);
    const Anschluss_Side &m = model(c);
    int result = 0;
    if (S.connection_type != ANSCHLUSS_END_PLATE) {
        if (list)
            OList_Printf(list, level >= 1 ? "%s╬HSchenkel am Stützenflansch\n"_cp : "%sSchenkel am Stützenflansch:\n"_cp,
                         Rec_Line_Prefix);
        if (Gk12_Compute(&r, level >= 1 ? list : nullptr, level) != 0) result = 1;
        k.joint = r.F_b_Rd;
        if (list && level == 0)
            OList_Printf(list, "%sLochleibungstragfähigkeit einer Schraubenreihe:  ▓F╬\\b,Rd╬r = %.1lf kN\n"_cp,
                         Rec_Line_Prefix, k.joint * 0.001);
        if (S.cleat_rows < 1) return result;
        if (list)
            OList_Printf(list, level >= 1 ? "%s╬HSchenkel am Trägerflansch\n"_cp : "%sSchenkel am Trägerflansch:\n"_cp,
                         Rec_Line_Prefix);
        r.e1 = S.cleat_edge;
        r.p1 = S.cleat_rows > 1 ? S.cleat_pitch : 0.0;
        r.n_s1 = S.cleat_rows;
        if (Gk12_Check_Geometry(&r, list, c->extra_info, 0) != 0) {
            Rec_Line_Data_Check_Error(list, "");
            return 1;
        }
        if (Gk12_Compute(&r, level >= 1 ? list : nullptr, level) != 0) result = 1;
        k.beam_leg = r.F_b_Rd;
        if (list && level == 0)
            OList_Printf(list, "%sLochleibungstragfähigkeit einer Schraubenreihe:  ▓F╬\\b,Rd╬r = %.1lf kN\n"_cp,
                         Rec_Line_Prefix, k.beam_leg * 0.001);
        return result;
    }

    if (Gk12_Compute(&r, level >= 1 ? list : nullptr, level) != 0) result = 1;
    k.joint = r.F_b_Rd;

    // Per row: the end plate and, beam to column, the column flange behind it.
    const int N = all_rows(c);
    const int n_v = std::clamp(c->s->shear_rows, 0, N);
    const double V_b = c->s->v_d;
    const double e_u = lower_edge_distance(S, m);
    const bool plate_part = c->record->geometry.kind == ANSCHLUSS_KIND_BRACKET || c->record->geometry.kind == ANSCHLUSS_KIND_FRAME;
    const bool block = block_tearing_checked(c->record);
    FILE *rows_list = level >= 1 ? list : nullptr;
    if (list && level == 0) OList_Printf(list, "%sLochleibungstragfähigkeit (je Schraubenreihe)\n"_cp, Rec_Line_Prefix);
    OList_Indent all(list, level == 0);
    const Plate_Record cf = column_flange(c);
    for (int row = N - n_v + 1; row <= N; ++row) {
        const int bolts = c->s->row_shear_bolts[row - 1] > 0 ? c->s->row_shear_bolts[row - 1] : m.row_bolts[row - 1];
        if (bolts < 1) continue;
        if (rows_list) OList_Printf(list, "%s%sReihe %d\n", Rec_Line_Prefix, level != 1 ? "╬H"_cp : "", row);
        OList_Indent in_row(rows_list, true);
        r.n_s1 = 1;
        r.n_s2 = bolts;
        r.row_label = row;
        // The two inner bolts of a four-bolt side's row stand w_i further from the edge.
        const bool inner = S.bolts_per_row == 4 && bolts == 2 && m.row_position[row - 1] == 1;
        r.e2 = inner ? S.edge_side + S.inner_bolt_spacing : S.edge_side;
        double F = 1e10;
        if (plate_part) {
            part_heading(rows_list, level, "Stirnblech", V_b);
            OList_Indent in_part(rows_list, true);
            Plate_Copy(&S.end_plate, &r.plate);
            row_distances(m, row, N, V_b, m.edge_top, m.end_plate_overhang_top, e_u, m.end_plate_overhang_bottom,
                          &r.e1, &r.p1);
            if (Gk12_Compute(&r, rows_list, level) != 0) result = 1;
            F = r.F_b_Rd;
            if (r.e1 > 0.001 && block) F = block_tearing(c, S.end_plate, S.end_plate.b, r.e1, r.e2, F, false);
        }
        if (c->column && plate_part) {
            part_heading(rows_list, level, "Stützenflansch"_cp, V_b);
            OList_Indent in_part(rows_list, true);
            Plate_Copy(&cf, &r.plate);
            // The column flange ends at the column's free end above the beam (if any), never below.
            const double top = m.column_end_distance > 0.1 ? m.column_end_distance + m.edge_top : 0.0;
            row_distances(m, row, N, V_b, top, 1e10, 1e10, 0.0, &r.e1, &r.p1);
            if (Gk12_Compute(&r, rows_list, level) != 0) result = 1;
            double F_c = r.F_b_Rd;
            if (r.e1 > 0.001 && block) F_c = block_tearing(c, cf, cf.b, r.e1, r.e2, F_c, true);
            if (F_c < F) F = F_c;
        }
        k.row[row - 1] = F < 1e10 ? F : 0.0;
    }
    if (list && n_v >= 2) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬HLochleibungstragfähigkeiten (%d Reihen)\n"_cp, Rec_Line_Prefix, n_v);
        OList_Indent in(list, true);
        for (int row = N - n_v + 1; row <= N; ++row)
            OList_Printf(list, "%s▓F╬\\b,Rd,%d╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, row, k.row[row - 1] * 0.001);
    }
    return result;
}

void gk12_store(void *w, Joint_Component_Call *c) {
    const Gk12_Work &k = work<Gk12_Work>(w);
    Anschluss_Component_Results &res = c->s->components;
    res.gk12_f_b_rd = k.joint;
    if (type(c) == ANSCHLUSS_END_PLATE) {
        std::copy(std::begin(k.row), std::end(k.row), res.gk12_row);
    } else {
        res.gk12_f_b_rd_cleat[0] = k.joint;
        res.gk12_f_b_rd_cleat[1] = k.beam_leg;
    }
}

const Joint_Component_Module kGk12 = {sizeof(Gk12_Work), gk12_preconditions, gk12_reset, gk12_fill, gk12_check,
                                      sketch_step<Gk12_Work>, gk12_compute,       gk12_store};

}  // namespace

void Joint_Register_Bearing_Modules(void) {
    register_module(12, &kGk12);
}
