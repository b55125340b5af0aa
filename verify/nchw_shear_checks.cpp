// The five shear checks of a side: each utilisation force / resistance stored in the side result
// and written as one line with its comparison sign and verdict; the shear buckling of a bracket's
// slender web with its interaction with bending.
#include "nchw_shear_checks.h"

#include "anschluss_results.h"
#include "buckle_factors.h"
#include "buckle_panels.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "rec_version.h"
#include "verdict_lines.h"

#include <algorithm>
#include <cmath>

namespace {

struct Shear_Check {
    double force;
    double resistance;
    double *u;
    const char *heading;  // format with the member name
    const char *line;     // format of the check line
};

void run_check(const Shear_Check &c, const char *member, FILE *list, int level) {
    if (c.resistance <= 0.001) return;
    double u = c.force / c.resistance;
    if (u < 0.001) return;
    u = Rec_Snap_Utilisation(u);
    if (list) {
        if (level >= 2) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, c.heading, member);
        }
        const char *sign = OList_Compare_Sign(static_cast<float>(u), 1.0f);
        const char *verdict = Rec_Verdict_Utilisation(u);
        OList_Printf(list, c.line, Rec_Line_Prefix, u, sign, verdict);
    }
    *c.u = u;
}

// The plastic modulus about the horizontal axis of an I section of three plates (flanges b_o x t_o
// and b_u x t_u, web h_w x t_w between them), its fillets and welds left out, and its plastic
// area: the neutral axis halves the area.
double plate_girder_w_pl(const Profile_Record &p) {
    const double h_w = p.h - p.t_o - p.t_u;
    struct Part {
        double top, depth, width;
    } parts[3] = {{0, p.t_o, p.b_o}, {p.t_o, h_w, p.t_w}, {p.t_o + h_w, p.t_u, p.b_u}};
    double area = 0;
    for (const Part &q : parts) area += q.depth * q.width;
    // the depth z at which the area above it is half the area
    double above = 0, z = 0;
    for (const Part &q : parts) {
        const double a = q.depth * q.width;
        if (above + a >= area / 2) {
            z = q.top + (area / 2 - above) / q.width;
            break;
        }
        above += a;
    }
    double w = 0;
    for (const Part &q : parts) {
        const double a0 = q.top, a1 = q.top + q.depth;
        // first moments of the parts above and below z about z
        const double u0 = std::min(a1, z), d0 = std::max(a0, z);
        if (u0 > a0) w += q.width * (u0 - a0) * (z - (a0 + u0) / 2);
        if (a1 > d0) w += q.width * (a1 - d0) * ((d0 + a1) / 2 - z);
    }
    return w;
}

// The end of a check line: " = u", its sign against 1 and the verdict.
void verdict_tail(FILE *list, double u) {
    OList_Printf(list, " = %.3lf  %s  1  %s\n", u, OList_Compare_Sign(static_cast<float>(u), 1.0f),
                 Rec_Verdict_Utilisation(u));
}

}  // namespace

void Nchw_Shear_Resistance_Checks(Anschluss_Side_Result *r, const char *member, FILE *list, double v_ed,
                                  double v_cw_ed, double v_bw_ed, int level) {
    if (!r) return;
    if (!member) member = "Träger"_cp;
    // The texts are set one by one: literals of the list's code page stay out of braced lists.
    const char *web = "╬HSchubtragfähigkeit des %sstegs\n"_cp;
    const char *column = "╬HSchubtragfähigkeit des Stützenstegs\n%.0s"_cp;
    const char *plate = "╬HSchubtragfähigkeit des Stirnblechs\n%.0s"_cp;
    const char *flange = "╬HSchubtragfähigkeit des Stützenflanschs\n%.0s"_cp;
    const char *l_wp = "%sV╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const char *l_pl = "%sV╬\\Ed╬r/V╬\\pl,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const char *l_bw = "%sV╬\\b,w,Ed╬r/V╬\\bw,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const char *l_ep = "%sV╬\\b,w,Ed╬r/V╬\\ep,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const char *l_cf = "%sV╬\\b,w,Ed╬r/V╬\\cf,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const Shear_Check checks[5] = {
        {v_cw_ed, r->v_wp_rd, &r->u_wp, column, l_wp},
        {v_ed, r->v_pl_rd, &r->u_pl, web, l_pl},
        {v_bw_ed, r->v_bw_rd, &r->u_bw, web, l_bw},
        {v_bw_ed, r->v_ep_rd, &r->u_ep, plate, l_ep},
        {v_bw_ed, r->v_cf_rd, &r->u_cf, flange, l_cf},
    };
    for (const Shear_Check &c : checks) run_check(c, member, list, level);
}

void Nchw_Bracket_Web_Shear_Buckling(Anschluss_Side_Result *r, double panel_length, double gamma_M0, double gamma_M1,
                                     FILE *list, int level) {
    if (!r) return;
    r->u_sbw = 0;
    const Profile_Record &p = r->side_model.face_section;
    if (!Profile_Type_Matches(PROFILE_I, p.type)) return;
    const double h_w = p.h - p.t_o - p.t_u, t_w = p.t_w, f_y = p.mat.fy;
    if (!(h_w > 0 && t_w > 0 && f_y > 0 && gamma_M0 > 0 && gamma_M1 > 0)) return;
    const double eta = Buckle_Eta(), eps = std::sqrt(235 / f_y);
    const double limit = 72 * eps / eta, slenderness = h_w / t_w;
    const double V = std::fabs(r->v_d), M = std::fabs(r->m_d), N = r->n_d;
    if (slenderness <= limit + 0.001 || V < 0.001) return;
    const char *x = Rec_Times_Sign;
    const char *pre = Rec_Line_Prefix;
    if (list) {
        if (level >= 1) OList_Printf(list, "%s╬HSchubbeulen des Konsolstegs (EN 1993-1-5, 5 und 7.1)\n"_cp, pre);
        OList_Printf(list,
                     "%sh╬\\w╬r/t╬\\w╬r = %.1lf/%.1lf = %.2lf > 72%s¥/┴ = %.2lf  (¥ = %.3lf,  ┴ = %.2lf)  ê  "
                     "Nachweis des Schubbeulens erforderlich\n"_cp,
                     pre, h_w, t_w, slenderness, x, limit, eps, eta);
        if (panel_length > 0.001)
            OList_Printf(list, "%sBeulfeld vom Anschnitt bis zur Quersteife: a = %.1lf mm\n"_cp, pre, panel_length);
        else
            OList_Printf(list, "%sBeulfeld ohne Quersteife in voller Steghöhe: a/h╬\\w╬r ê ý\n"_cp, pre);
        OList_Printf(list, "%sAuflager am Anschnitt: nicht starre Auflagersteife (ungünstig angenommen)\n"_cp, pre);
    }
    Plate_Record web, top, bottom;
    Plate_Clear(&web), Plate_Clear(&top), Plate_Clear(&bottom);
    web.mat = top.mat = bottom.mat = p.mat;
    web.t = t_w, web.b = h_w, web.l = panel_length;
    top.t = p.t_o, top.b = p.b_o;
    bottom.t = p.t_u, bottom.b = p.b_u;
    double V_bw = 0;
    const double V_b = Buckle_Shear_Resistance(&web, &top, &bottom, 0, N, M, gamma_M0, gamma_M1, &V_bw, list, level);
    if (!(V_b > 0.001)) {
        r->u_sbw = -1.0;
        if (list) Rec_Line_Calc_Error(list, "der Schubbeultragfähigkeit V╬\\b,Rd╬r"_cp);
        return;
    }
    const double u_v = Rec_Snap_Utilisation(V / V_b);
    if (list) {
        OList_Printf(list, "%sV╬\\Ed╬r/V╬\\b,Rd╬r"_cp, pre);
        verdict_tail(list, u_v);
    }
    double u = u_v;

    // 7.1: the web's shear share above one half and a moment beyond what the flanges alone carry
    const double eta_3 = V_bw > 0.001 ? V / V_bw : 0.0;
    const double A_f1 = p.b_o * p.t_o, A_f2 = p.b_u * p.t_u, A = A_f1 + A_f2 + h_w * t_w;
    double M_f = std::min(A_f1, A_f2) * (p.h - (p.t_o + p.t_u) / 2) * f_y / gamma_M0;
    double M_pl = plate_girder_w_pl(p) * f_y / gamma_M0;
    if (std::fabs(N) > 0.001) {
        // an axial force lowers both: M_f,Rd by 5.4(2), M_pl,Rd to M_N,Rd of EN 1993-1-1 6.2.9.1(5)
        M_f *= std::max(0.0, 1 - std::fabs(N) / ((A_f1 + A_f2) * f_y / gamma_M0));
        const double n = std::fabs(N) / (A * f_y / gamma_M0), a_w = std::min(h_w * t_w / A, 0.5);
        M_pl *= std::clamp((1 - n) / (1 - 0.5 * a_w), 0.0, 1.0);
    }
    if (list) {
        OList_Printf(
            list, "%sInteraktion mit dem Moment am Anschnitt (ungünstig):  ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf"_cp,
            pre, eta_3);
        OList_Printf(list, ",  M╬\\Ed╬r = %.2lf kNm,  M╬\\f,Rd╬r = %.2lf kNm,  M╬\\pl,Rd╬r = %.2lf kNm\n"_cp, M * 1e-6,
                     M_f * 1e-6, M_pl * 1e-6);
    }
    if (eta_3 <= 0.5) {
        if (list) OList_Printf(list, "%s┴╬\\3╬r ¾ 0.5  ê  Interaktion nicht erforderlich\n"_cp, pre);
    } else if (M <= M_f) {
        if (list)
            OList_Printf(
                list,
                "%sM╬\\Ed╬r ¾ M╬\\f,Rd╬r: die Flansche tragen das Moment allein  ê  Interaktion nicht maßgebend\n"_cp,
                pre);
    } else if (!(M_pl > 0.001)) {
        r->u_sbw = -1.0;
        if (list) Rec_Line_Calc_Error(list, "der Interaktion (M╬\\pl,Rd╬r = 0)"_cp);
        return;
    } else {
        const double eta_1 = M / M_pl, t = 2 * eta_3 - 1;
        const double u_i = Rec_Snap_Utilisation(eta_1 + (1 - M_f / M_pl) * t * t);
        if (list) {
            OList_Printf(list, "%s", pre);
            OList_Printf(list, "┴╬\\1╬r + (1 - M╬\\f,Rd╬r/M╬\\pl,Rd╬r)%s(2%s┴╬\\3╬r - 1)² = %.3lf + %.3lf"_cp, x, x,
                         eta_1, u_i - eta_1);
            verdict_tail(list, u_i);
        }
        u = std::max(u, u_i);
    }
    r->u_sbw = u;
}
