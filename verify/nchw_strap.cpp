// The tension strap check: five checks in a fixed order (strap net section, strap bolts in shear
// and bearing at the beam flange, end-plate bolts in shear and bearing), each judged by the same
// utilisation rule; a failed check fails the strap and the load case, the others still run.
#include "nchw_strap.h"

#include <algorithm>
#include <cmath>

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conndraw_sketch.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "gk9_plate.h"
#include "joint_sketch.h"
#include "mat_record.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"

namespace {

Nchw_Strap_Components real_components() {
    return {Gk9_Check_Geometry, Gk9_Compute, Gk11_Check_Geometry, Gk11_Compute, Gk12_Check_Geometry, Gk12_Compute};
}
Nchw_Strap_Components g_gk = real_components();

// A resistance of a component that answered success: at or below it the check fails.
constexpr double kNoResistance = 0.001;
constexpr double kError = -0.001;

// The yield strength in use, or that of the first thickness range before any check set it.
double fy(const Material_Record &m) { return m.fy > 0.001 ? m.fy : m.fy1; }

struct Strap_Run {
    FILE *list;      // the list, or null
    FILE *P;         // the list when intermediate results are printed
    FILE *Pc;        // P from level 1 on: the components' compute list
    int level;
    bool D;          // detail of the components
    bool Sk;         // component sketches
    int L;           // heading level on entry
    double u_z = 0.0;
    bool failed = false;

    void heading(const char *text, int at) {
        if (!list) return;
        OList_End_Paragraph(list);
        if (level >= 2) OList_Set_Left_Indent(indent);
        OList_Heading(list, at, "%s", text);
        OList_Add_Space_Before(0.3);
    }
    void sub_heading(int n, const char *name) {
        if (!list || level < 1) return;
        char text[96];
        if (P) std::snprintf(text, sizeof text, "Gk %d: %s", n, name);
        else std::snprintf(text, sizeof text, "%s", name);
        heading(text, L + 1);
        // the lines under it stay indented until the next heading sets the entry indent back
        if (level >= 2) OList_Set_Left_Indent(indent + 0.3);
    }
    double indent = 0.0;

    // The utilisation rule and the check line: F_Ed against F_Rd; 'formula' is printed between
    // "F╬\Ed╬r" and the value.
    void judge(double f_ed, double f_rd, const char *lead, const char *rd_label) {
        if (f_rd <= kNoResistance) {
            failed = true;
            Rec_Line_Calc_Error(list, "");
            return;
        }
        double u = f_ed / f_rd;
        u = Rec_Snap_Utilisation(u);
        if (u < kError) {
            failed = true;
            return;
        }
        if (u > u_z) u_z = u;
        if (!list) return;
        OList_Set_Single_Tab(2, 9.0);
        if (level >= 1) OList_Printf(list, "%sNachweis: ╬t"_cp, Rec_Line_Prefix);
        OList_Printf(list, "%s", lead);
        OList_Printf(list, " = %.2lf kN  %s  %s = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, f_ed * 0.001,
                     OList_Compare_Sign(static_cast<float>(f_ed), static_cast<float>(f_rd)), rd_label, f_rd * 0.001, u,
                     OList_Compare_Sign(static_cast<float>(u), 1.0f), Rec_Verdict_Utilisation(u));
        OList_Clear_Tabs();
    }
};

template <class Record, class Extent, class Draw>
void sketch(const Strap_Run &run, const Record &r, Extent extent, Draw draw, bool bearing) {
    if (!run.Sk) return;
    double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
    extent(&r, &e1, &e2, &e3, &e4);
    OList_End_Paragraph(run.list);
    if (!bearing) {
        const double S = ConnDraw_Begin_Sketch(e1, 0, std::max(e3, 0.0), 0.6, 0.6, 0, 0.6, 0, run.list);
        if (ConnDraw_Sketch_Is_Open()) draw(&r, run.list, S, 0.5 * e1, 0.0, 0.6, 0.6, 1);
    } else {
        const double S = ConnDraw_Begin_Sketch(0, e2, std::max(e4, 0.0), 0.6, 0.6, 0, 0.6, 0, run.list);
        if (ConnDraw_Sketch_Is_Open()) draw(&r, run.list, S, e2 + 0.6 * S, 0.0, 0.6, 0.6, 2);
    }
    ConnDraw_End_Sketch(run.list);
}

// The row spacings p_1 of a row field: the spacing to the next row for the first row, the smaller
// of the two spacings of an inner row, the spacing before the last row.
double row_spacing(const double *p, int n, int i) {
    if (n <= 1) return 0.0;
    if (i == 0) return p[0];
    if (i == n - 1) return p[n - 2];
    return std::min(p[i - 1], p[i]);
}

// Bolts in shear: one row of the bolts against F_Ed = force / rows.
void shear_check(Strap_Run &run, const Safety_Factor_Set &sf, const Fastener_Record &bolts, int thread, int per_row,
                 double L_j, double force, int rows, const char *force_name) {
    Gk11_Record r;
    Gk11_Reset(&r);
    r.standardised = 0;
    r.gamma_M2 = sf.gamma[SAFETY_M2];
    r.gamma_M3 = sf.gamma[SAFETY_M3];
    r.options = thread ? GK11_THREAD_IN_SHEAR_PLANE : 0;
    r.fastener = bolts;
    r.shear_planes = 1;
    r.n = per_row;
    r.L_j = L_j;
    run.sub_heading(11, "Schrauben mit Abscherbeanspruchung");
    if (g_gk.gk11_check(&r, run.P, 0, 0)) {
        Rec_Line_Data_Check_Error(run.P, "");
        run.failed = true;
        return;
    }
    sketch(run, r, Joint_Gk11_Sketch_Extent, Joint_Gk11_Sketch, false);
    if (run.level == 1 && run.P) OList_Printf(run.P, "%sAbschertragfähigkeit je Reihe "_cp, Rec_Line_Prefix);
    if (g_gk.gk11_compute(&r, run.Pc, run.D)) {
        run.failed = true;
        return;
    }
    char lead[64];
    std::snprintf(lead, sizeof lead, "F╬\\Ed╬r = %s/%d"_cp, force_name, rows);
    run.judge(std::fabs(force) / rows, r.F_v_Rd, lead, "F╬\\v,Rd╬r"_cp);
}

// Bearing row by row: every row is computed; the smallest resistance against F_Ed = force / rows.
void bearing_check(Strap_Run &run, Gk12_Record &r, const double *p, int rows, double first_e1, double last_e1,
                   double force, const char *force_name) {
    run.sub_heading(12, "Blech mit Lochleibungsbeanspruchung");
    bool row_failed = false;
    double min_rd = 0.0;
    for (int i = 0; i < rows; ++i) {
        r.e1 = i == 0 ? first_e1 : (i == rows - 1 ? last_e1 : 0.0);
        r.p1 = row_spacing(p, rows, i);
        r.F_b_Rd = 0.0;
        if (g_gk.gk12_check(&r, run.P, 0, 0)) {
            Rec_Line_Data_Check_Error(run.P, "");
            row_failed = true;
            continue;
        }
        sketch(run, r, Joint_Gk12_Sketch_Extent, Joint_Gk12_Sketch, true);
        int failed;
        if (run.level == 1 && run.P) {
            OList_Printf(run.P, "%sLochleibungstragfähigkeit Reihe %d "_cp, Rec_Line_Prefix, i + 1);
            failed = g_gk.gk12_compute(&r, run.P, 0);
        } else {
            failed = g_gk.gk12_compute(&r, run.Pc, run.D);
        }
        if (failed) {
            row_failed = true;
            continue;
        }
        if (i == 0 || r.F_b_Rd < min_rd) min_rd = r.F_b_Rd;
    }
    if (row_failed) {
        if (run.level == 0 && run.P) OList_Printf(run.P, "\n");
        run.failed = true;
        return;
    }
    if (run.level >= 1 && run.P)
        OList_Printf(run.P, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                     min_rd * 0.001);
    char lead[64];
    std::snprintf(lead, sizeof lead, "F╬\\Ed╬r = %s/%d"_cp, force_name, rows);
    run.judge(std::fabs(force) / rows, min_rd, lead, "min F╬\\b,Rd╬r"_cp);
}

}  // namespace

void Nchw_Set_Strap_Components(const Nchw_Strap_Components *c) { g_gk = c ? *c : real_components(); }

int Nchw_Check_Tension_Strap(Anschluss_Record *w, int side, Anschluss_Case_Result *c, FILE *list, int level) {
    if (!w || !c || side < 0 || side > 1) return 1;
    Anschluss_Side_Result &sr = c->side[side];
    const Anschluss_Geometry &g = w->geometry;
    const Anschluss_Side &s = *Anschluss_Geometry_Side(&g, side);
    const Safety_Factor_Set &sf = w->safety;
    const Oliprops_Record &pr = w->print;

    Strap_Run run{};
    run.list = list;
    run.P = pr.intermediate_results ? list : nullptr;
    run.Pc = level >= 1 ? run.P : nullptr;
    run.level = level;
    run.D = level >= 2;
    run.Sk = level >= 1 && pr.sketches && run.P;
    const OList_Heading_Level_Scope strap_level(0);
    run.L = OList_Heading_Level;
    run.indent = OList_Get_Left_Indent();

    // 1.
    sr.u_z = 0.0;
    const int n = g.strap_rows;
    const int n_ep = Anschluss_Side_Rows(&s);
    if (n < 1 || n > ANSCHLUSS_MAX_ROWS || n_ep < 1) {
        // the data check refuses such a strap; a record that reaches here anyway fails
        run.failed = true;
    }
    const int rows = std::clamp(n, 1, int(ANSCHLUSS_MAX_ROWS));
    const int rows_ep = std::max(n_ep, 1);
    const Profile_Record &beam = sr.side_model.beam;
    const Fastener_Record &bolts = g.strap_fastener;
    const double d0 = bolts.d + bolts.dd;
    double L_j = 0.0;
    for (int i = 0; i + 1 < rows; ++i) L_j += g.strap_pitch[i];

    // 2. Strap in tension.
    run.heading("Zuglasche", run.L);
    {
        Gk9_Record r;
        Gk9_Reset(&r);
        r.standard_safety = 0;
        r.gamma_M0 = sf.gamma[SAFETY_M0];
        r.gamma_M2 = sf.gamma[SAFETY_M2];
        r.t = g.strap_thickness;
        r.b = g.strap_width;
        r.l = g.strap_length;
        r.mat = beam.mat;
        r.tension = 1;
        r.b_net = g.strap_width - 2.0 * d0;
        run.sub_heading(9, "Blech mit Zug (Netto)");
        if (g_gk.gk9_check(&r, run.P, 0, 0)) {
            Rec_Line_Data_Check_Error(run.P, "");
            run.failed = true;
        } else {
            sketch(run, r, Joint_Gk9_Sketch_Extent, Joint_Gk9_Sketch, false);
            if (level >= 2 && run.P && r.b_net > 0.1)
                OList_Printf(run.P, "%sNettoquerschnitt b╬\\net╬r = b - 2%sd╬\\0╬r = %.1lf mm, t╬\\net╬r = %.1lf mm  mit  d╬\\0╬r = d+úd = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, r.b_net, r.t, d0);
            if (g_gk.gk9_compute(&r, run.Pc, run.D)) run.failed = true;
            else
                run.judge(std::fabs(sr.n_b_t), r.N_t_Rd, "F╬\\Ed╬r = N╬\\b,t╬r"_cp, "F╬\\t,Rd╬r = N╬\\t,Rd╬r"_cp);
        }
    }

    // 3. and 4. Strap bolts at the beam flange.
    run.heading("Schrauben am Trägerflansch"_cp, run.L);
    shear_check(run, sf, bolts, g.strap_thread_in_shear, 2, L_j, sr.n_b_t, rows, "N╬\\b,t╬r"_cp);
    {
        Gk12_Record r;
        Gk12_Reset(&r);
        r.standardised = 0;
        r.gamma_M2 = sf.gamma[SAFETY_M2];
        r.fastener = bolts;
        r.n_s1 = 1;
        r.n_s2 = 2;
        r.p2 = g.strap_width - 2.0 * g.strap_edge_side;
        const Material_Record &mat = beam.mat;
        r.plate.mat = mat;
        const double t_f = beam.t_o;
        // the weaker ply bears; strap and flange share the beam's material
        if (fy(mat) * t_f > fy(mat) * g.strap_thickness) {
            r.plate.t = g.strap_thickness;
            r.e2 = g.strap_edge_side;
        } else {
            r.plate.t = t_f;
            r.e2 = g.strap_edge_side + (beam.b_o - g.strap_width) / 2.0;
        }
        const double e_end = std::max(0.0, g.strap_length - g.strap_edge_end - L_j);
        bearing_check(run, r, g.strap_pitch, rows, g.strap_edge_end, rows > 1 ? e_end : g.strap_edge_end, sr.n_b_t,
                      "N╬\\b,t╬r"_cp);
    }

    // 5. and 6. End-plate bolts: the side's own bolts and shear plane.
    run.heading("Schrauben am Stirnblech", run.L);
    shear_check(run, sf, s.bolts, s.thread_in_shear, s.bolts_per_row, 0.0, sr.v_b_w, rows_ep, "V╬\\b,w╬r"_cp);
    {
        Gk12_Record r;
        Gk12_Reset(&r);
        r.standardised = 0;
        r.gamma_M2 = sf.gamma[SAFETY_M2];
        r.fastener = s.bolts;
        r.n_s1 = 1;
        r.n_s2 = 2;
        r.p2 = s.end_plate.b - 2.0 * s.edge_side;
        const Profile_Record &col = g.column.section;
        const Material_Record &col_mat = col.mat;
        const Material_Record &plate_mat = s.end_plate.mat;
        if (fy(col_mat) * col.t_u > fy(plate_mat) * s.end_plate.t) {
            r.plate.t = s.end_plate.t;
            r.plate.mat = plate_mat;
            r.e2 = s.edge_side;
        } else {
            r.plate.t = col.t_u;
            r.plate.mat = col_mat;
            r.e2 = s.edge_side + (col.b_u - s.end_plate.b) / 2.0;
        }
        bearing_check(run, r, s.pitch, rows_ep, 0.0, 0.0, sr.v_b_w, "V╬\\b,w╬r"_cp);
    }

    // 7.
    if (run.failed) run.u_z = -1.0;
    sr.u_z = run.u_z;
    if (run.u_z < kError) c->case_u_max = run.u_z;
    else if (c->case_u_max > kError && run.u_z > c->case_u_max) c->case_u_max = run.u_z;

    // 8.
    if (list) {
        run.heading("Nachweisergebnis", run.L);
        if (run.u_z > kError) {
            OList_Printf(list, "%sMaximale Ausnutzung: max U = %.3lf", Rec_Line_Prefix, run.u_z);
            OList_Printf(list, "  %s  1  %s\n", OList_Compare_Sign(static_cast<float>(run.u_z), 1.0f),
                         Rec_Verdict_Utilisation(run.u_z));
        } else {
            Rec_Line_Calc_Error(list, "");
        }
        OList_Add_Space_Before(0.3);
        OList_End_Paragraph(list);
        OList_Set_Left_Indent(run.indent);
    }
    return run.failed ? 1 : 0;
}
