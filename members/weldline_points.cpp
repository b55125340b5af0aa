// The weld checks in the end points of the line cross-section: the stresses of every point turned
// onto the effective throat section and checked by the weld checks (directional or simplified
// method), the utilisations collected per line and for the group; and the single-weld check.
#include "weldline_steps.h"

#include "olist_para.h"
#include "num_constants.h"

#include <cmath>

namespace weldline {

namespace {

}  // namespace

int Weld_Check_Run(WeldLine_Weld_Check *c, FILE *list, int level) {
    const WeldLine_Weld_Services *services = WeldLine_Get_Weld_Services();
    if (!services->check) {
        // Without the weld checks nothing is verified, which must never read as a pass.
        c->U = -1.0;
        return 1;
    }
    return services->check(c, list, level, "");
}

int Check_End_Points(Work &w) {
    WeldLine_Record *r = w.r;
    WeldLine_Weld_Check c{};
    c.weld.kind = r->weld_kind;
    c.weld.full_pen = r->full_penetration;
    c.weld.full_length = !r->not_full_length;
    c.weld.angle = r->theta;
    Plate_Copy(&r->plate, &c.plate1);
    Plate_Clear(&c.plate2);
    Mat_Copy(&r->section.mat, &c.plate2.mat);
    c.gamma_M2 = r->gamma_M2;
    c.directional = r->directional;
    c.skip_rules = 1;  // the rules ran when the lines were built
    c.load_kind = 2;   // stresses given
    Report_Check_Heading(w);

    int error = 0;
    int slots[WELDLINE_SLOTS];
    const int n = Slots_By_Number(w, slots);
    for (int i = 0; i < n; ++i) {
        const int s = slots[i];
        const Line &ln = w.line[s];
        int first = 1;
        for (int k = 0; k < POINTS; ++k) {
            const Point &pt = ln.p[k];
            if (!pt.used) continue;
            if (std::fabs(pt.sigma) <= 0.001 && std::fabs(pt.tau_z) <= 0.001 && std::fabs(pt.tau_y) <= 0.001) continue;
            const bool butt = r->butt_flag[s] != 0;
            const bool full_butt = butt || (r->weld_kind == WELD_BUTT && r->full_penetration);
            c.weld.kind = butt ? WELD_BUTT : r->weld_kind;
            c.weld.full_pen = butt ? 1 : r->full_penetration;
            c.weld.angle = full_butt ? 0.0 : r->theta;
            const double alpha = full_butt ? 0.0 : r->theta * kPi / 360.0;
            c.plate2.t = ln.t;
            c.weld.a = ln.a;
            c.weld.l_w = 0.0;
            const double sw = pt.sigma;
            double tw, tp;
            if (ln.dir == DIR_Y) {
                tw = pt.tau_z;
                tp = pt.tau_y;
            } else {
                tw = pt.tau_y;
                tp = pt.tau_z;
            }
            if (r->directional) {
                c.sigma_perp = sw * std::cos(alpha) - tw * std::sin(alpha);
                c.tau_perp = tw * std::cos(alpha) + sw * std::sin(alpha);
                c.tau_par = tp;
                c.sigma_w = 0.0;
            } else {
                c.sigma_perp = c.tau_perp = c.tau_par = 0.0;
                c.sigma_w = std::sqrt(pt.sigma * pt.sigma + pt.tau_y * pt.tau_y + pt.tau_z * pt.tau_z);
            }
            // The weld check's own derivation only in the detailed report, never for mirror welds.
            const bool detailed = w.list && w.level >= 2 && !w.symmetric;
            if (detailed) Report_Point_Check_Head(w, s, k, alpha, sw, tw, tp);
            const int failed = Weld_Check_Run(&c, detailed ? w.list : nullptr, 1);
            // Lowers by hand what Report_Point_Check_Head raised; its indents are kept hand-moved.
            if (detailed) OList_Set_Left_Indent(OList_Get_Left_Indent() - 0.3);
            if (failed) error = 1;
            double U = c.U;
            if (error && U < 0.001) U = -1.0;
            if (!(r->U_line[s] < -0.001) && (U < -0.001 || U > r->U_line[s])) r->U_line[s] = U;
            if (!(r->U_max < -0.001) && (U < -0.001 || U > r->U_max)) {
                r->U_max = U;
                r->sigma_perp = c.sigma_perp;
                r->tau_perp = c.tau_perp;
                r->tau_par = c.tau_par;
                r->sigma_1_Ed = c.sigma_1;
                r->f1w_d = c.f1w;
                r->sigma_2_Ed = c.sigma_2;
                r->f2w_d = c.f2w;
                r->sigma_x = pt.sigma;
                r->tau_y = pt.tau_y;
                r->tau_z = pt.tau_z;
                r->F_w_Ed = c.F_w_Ed;
                r->F_w_Rd = c.F_w_Rd;
                w.governing_slot = s;
                w.governing_point = k;
            }
            Report_Point_Result(w, s, k, first, U);
            first = 0;
        }
    }
    Report_Result(w);
    return error;
}

}  // namespace weldline

int WeldLine_Check_As_Weld(WeldLine_Record *r, double a, double t_1, double value, const Material_Record *material,
                           FILE *list, int level) {
    if (!r) return 1;  // nothing checked is no success
    WeldLine_Weld_Check c{};
    c.weld.kind = r->weld_kind;
    c.weld.full_pen = r->full_penetration;
    c.weld.full_length = !r->not_full_length;
    c.weld.angle = r->theta;
    c.weld.a = a;
    Plate_Clear(&c.plate1);
    if (material) Mat_Copy(material, &c.plate1.mat);
    c.plate1.t = t_1;
    Plate_Copy(&r->plate, &c.plate2);
    c.gamma_M2 = r->gamma_M2;
    c.directional = r->directional;
    if (r->directional) {
        // Forces of the record (N, Nmm) as the weld check takes them (N, N*m).
        c.load_kind = 0;
        c.weld.l_w = value;
        c.N = r->N;
        c.M_p = r->M_y * 0.001;
        c.V_s = r->V_z;
        c.V_p = r->V_y;
    } else {
        c.load_kind = 2;
        c.sigma_w = value;
    }
    const int failed = weldline::Weld_Check_Run(&c, list, level);
    if (c.U > r->U_max) r->U_max = c.U;
    return failed ? 1 : 0;
}
