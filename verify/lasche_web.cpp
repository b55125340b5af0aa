// The web checks of one beam of a cover-plate splice: the beam web's stresses, the two web plates
// (each half of the web forces) and the beam web as plates, the bolts in shear and in bearing in
// both directions, and the shear in the middle of the bolt pattern.
#include "lasche_verify.h"
#include "lasche_verify_util.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "joint_sketch.h"
#include "lasche_set.h"
#include "olist_boltforce.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "rec_version.h"
#include "plate_record.h"
#include "profile_record.h"
#include "qclass.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Each web plate takes half of the web forces.
constexpr double kShare = 0.5;
// The web part refuses more bolts than the flange part does.
constexpr int kMaxBolts = 499;

struct Stress_Check {
    double sigma, tau, sigma_v;
    double sigma_rd, tau_rd;
    double u_sigma, u_tau, u_v, u_max;
};

Stress_Check stress_check(double sigma, double tau, double f_y, double gamma_m0) {
    Stress_Check c{};
    c.sigma = sigma, c.tau = tau;
    c.sigma_v = sigma > 0.001 && tau > 0.001 ? std::sqrt(sigma * sigma + 3 * tau * tau) : 0.0;
    c.sigma_rd = Mat_Design_Value(f_y, gamma_m0);
    c.tau_rd = Mat_Shear_Strength(f_y, gamma_m0);
    c.u_sigma = c.sigma_rd > 0 ? c.sigma / c.sigma_rd : 0.0;
    c.u_tau = c.tau_rd > 0 ? c.tau / c.tau_rd : 0.0;
    c.u_v = c.sigma_rd > 0 ? c.sigma_v / c.sigma_rd : 0.0;
    c.u_max = Rec_Snap_Utilisation(std::max({c.u_sigma, c.u_tau, c.u_v}));
    return c;
}

// The stress report: maximum stresses, admissible stresses, the check lines.
void stress_report(FILE *list, int L, const Stress_Check &c, const char *sigma_text, const char *tau_text) {
    if (!list) return;
    if (L >= 1) {
        OList_Printf(list, "%smaximale Normal", Rec_Line_Prefix);
        if (c.tau > 0.001) OList_Printf(list, "-, Schub");
        OList_Printf(list, "spannung:  ╠╬\\x╬r"_cp);
        OList_Printf(list, sigma_text, c.sigma);
        if (c.tau > 0.001) OList_Printf(list, tau_text, c.tau);
        OList_Printf(list, "\n");
        if (L != 1) {
            OList_Printf(list, "%szulässige Normal"_cp, Rec_Line_Prefix);
            if (c.sigma_v > 0.001) OList_Printf(list, "-, Vergleichs");
            if (c.tau > 0.001) OList_Printf(list, "-, Schub");
            OList_Printf(list, "spannung: ╠╬\\Rd╬r = %.2lf N/mm²"_cp, c.sigma_rd);
            if (c.tau > 0.001) OList_Printf(list, ", Í╬\\Rd╬r = %.2lf N/mm²"_cp, c.tau_rd);
            OList_Printf(list, "\n");
        }
    }
    OList_Set_Single_Tab(2, 9.0);
    OList_Printf(list, "%sNachweis: ", Rec_Line_Prefix);
    if (L < 1) {
        OList_Printf(list, "╬tGesamt: max U = %.3lf  %s  1  %s\n"_cp, c.u_max, lasche::sign(c.u_max, 1.0),
                     Rec_Verdict_Utilisation(c.u_max));
        return;
    }
    bool any = false;
    auto line = [&](double u, const char *format, double value, double rd, const char *index) {
        if (u <= 0.001) return;
        u = Rec_Snap_Utilisation(u);
        if (index)
            OList_Printf(list, format, value, lasche::sign(value, rd), rd, index, u, lasche::sign(u, 1.0),
                         Rec_Verdict_Utilisation(u));
        else
            OList_Printf(list, format, value, lasche::sign(value, rd), rd, u, lasche::sign(u, 1.0),
                         Rec_Verdict_Utilisation(u));
        any = true;
    };
    line(c.u_sigma, "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  %s\n"_cp, c.sigma,
         c.sigma_rd, nullptr);
    line(c.u_tau, "╬tÍ = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  1  %s\n"_cp, c.tau, c.tau_rd,
         nullptr);
    line(c.u_v, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n"_cp, c.sigma_v,
         c.sigma_rd, L == 1 ? "" : "╬\\╠v╬r"_cp);
    if (!any) OList_Printf(list, "\n");
}

// The forces line "Schnittgrößen: N = ..., M = ..., V = ..." (the shear keeps its unit kN).
void forces_line(FILE *list, double N, double M, double V) {
    OList_Printf(list, "%sSchnittgrößen: N = %.2lf kN"_cp, Rec_Line_Prefix, N * 0.001);
    OList_Printf(list, ",  M = %.2lf kNm", M * 1e-6);
    OList_Printf(list, ",  V = %.2lf kN", V * 0.001);
    OList_Printf(list, "\n");
}

// One web check of a splice side: the side's geometry and forces, the kind of load on the web, the
// bolt forces of the group and the utilisations the steps find.
struct Web_Run {
    const Anschluss_Record *rec;
    const double *stresses;
    Anschluss_Case_Result *block;
    int side;
    FILE *list;
    int L;
    int sketch;
    int intermediate;
    int message;
    const Anschluss_Geometry &g = rec->geometry;
    Lasche_Side_Result &sr = block->side[side].splice;
    const double N = sr.n_w, M = sr.m_y_w, V = sr.v_z_w;
    const Lasche_Set &set = g.plates_web;
    const Lasche_Bolt_Group &grp = side == 0 ? set.right : set.left;
    const Profile_Record &beam = Anschluss_Geometry_Side(&g, side)->beam;
    const bool flat = g.left.beam.type == PROFILE_FLAT;
    const char *name = flat ? "Träger"_cp : "Steg";
    const double gamma_m0 = rec->safety.gamma[SAFETY_M0], gamma_m2 = rec->safety.gamma[SAFETY_M2],
                 gamma_m3 = rec->safety.gamma[SAFETY_M3];
    const bool verify = rec->switch_a != 0;
    const int extra = rec->print.extra_information;
    const double b = set.outer.b, t = set.outer.t;
    const double d0 = grp.fastener.d + grp.fastener.dd;
    const int n_1 = grp.n_1, n_2 = grp.n_2;
    const double dz_lw = g.web_plates_offset, dz_s = g.splice_height_offset;
    FILE *P = intermediate ? list : nullptr;
    const bool Sk = list && sketch && L >= 1;
    // the kind of load on the web, the flange thicknesses (0 for a flat bar) and the web height
    bool bending = false, tension = false, compression = false, holes = false, shear = false;
    double t_fo = 0, t_fu = 0, h_w = 0;
    double M_ref = 0;  // the moment about the web plates' reference line
    // the bolt group: its bolt count, the bolt forces in y and z, the largest resultant
    int n = 0;
    std::vector<double> ty{}, tz{};
    bool table = false;
    double t_max = 0.0;
    int i_max = 0;
    double u_shear = 0.0;

    int run();
    void heading();
    void beam_web_stresses();
    int web_plates();
    int bolt_group();
    int bolts_in_shear();
    int bolts_in_bearing();
    int middle_shear();
};

int Web_Run::run() {
    heading();
    beam_web_stresses();
    if (web_plates() || bolt_group() || bolts_in_shear() || bolts_in_bearing()) return 1;
    if (n_1 > 1 && middle_shear()) return 1;
    sr.u_web_shear = u_shear;
    return 0;
}

// 1. Heading.
void Web_Run::heading() {
    if (list && L >= 1) {
        lasche::part_heading(list, name);
        OList_Printf(list, "%sSchnittgrößen im %s:"_cp, Rec_Line_Prefix, name);
        bool first = true;
        auto part = [&](double v, const char *format) {
            if (std::fabs(v) <= 0.001) return;
            OList_Printf(list, "%s", first ? "" : ", ");
            OList_Printf(list, format, v);
            first = false;
        };
        part(N * 0.001, " N = N╬\\w╬r = %.2lf kN"_cp);
        part(M * 1e-6, " M = M╬\\y,w╬r = %.2lf kNm"_cp);
        part(V * 0.001, " V = V╬\\z,w╬r = %.2lf kN"_cp);
        OList_Printf(list, "\n");
        OList_Printf(list, "%sLastanteile: Je Lasche f╬\\a╬r = %.0lf%%\n"_cp, Rec_Line_Prefix, kShare * 100);
    } else if (list) {
        OList_Printf(list, "%s╬H╬_%s\n"_cp, Rec_Line_Prefix, name);
    }
}

// 2. Beam web stresses. |M_y,w / N_w| = 0.1 b is not yet bending.
void Web_Run::beam_web_stresses() {
    bending = std::fabs(M) > 0.001 && std::fabs(M) > 0.1 * b * std::fabs(N);
    tension = !bending && N > 0.001, compression = !bending && N < -0.001;
    holes = bending || tension;
    shear = std::fabs(V) > 0.001;
    lasche::label(list, "Träger"_cp);
    if (list && L >= 2) {
        OList_Printf(list, "%s╬_%s%s\n"_cp, Rec_Line_Prefix,
                     bending ? "Biegung" : tension ? "Zug (Netto)" : compression ? "Druck" : "Schub",
                     shear && (bending || tension || compression) ? " und Schub" : "");
    }
    if (list && holes) OList_Printf(list, "%sLochabzug wird berücksichtigt.\n"_cp, Rec_Line_Prefix);
    double r_o = 0, r_u = 0;
    Profile_Root_Sizes(&beam, &r_o, &r_u, nullptr, nullptr);
    t_fo = flat ? 0.0 : beam.t_o, t_fu = flat ? 0.0 : beam.t_u;
    // The section's web height: the clear height between the flanges (the whole depth of a flat
    // bar), as everywhere the section record's web height is read; the straight depth between the
    // roots (d_w) is a different value and not the gross web.
    h_w = beam.h - t_fo - t_fu;
    double sigma = 0.0;
    if (holes) {
        sigma = std::fabs(stresses[0]);
    } else {
        const double A_w = h_w * beam.t_w, I_w = beam.t_w * h_w * h_w * h_w / 12;
        const double d = M > 0.001 ? beam.z_s - r_o - t_fo : M < -0.001 ? beam.h - beam.z_s - r_u - t_fu : 0.0;
        sigma = A_w > 0 && I_w > 0 ? std::fabs(N / A_w + std::fabs(M) * d / I_w) : 0.0;
    }
    const double tau = beam.A_vz > 0 ? std::fabs(V) / beam.A_vz : 0.0;
    const Stress_Check web = stress_check(sigma, tau, lasche::fy(beam.mat), gamma_m0);
    sr.u_web_sigma = web.u_sigma;
    sr.u_web_tau = web.u_tau;
    sr.u_web_v = web.u_v;
    sr.u_web_stress = web.u_max;
    stress_report(list, L, web, holes ? " = %.2lf N/mm² (s.o.)"_cp : " = N/A+M/W = %.2lf N/mm²"_cp,
                  ",  Í = |V|/A╬\\vz╬r = %.2lf N/mm²"_cp);
}

// 3. Web plates.
int Web_Run::web_plates() {
    lasche::label(list, "Laschen");
    M_ref = M + N * (side == 0 ? dz_s - dz_lw : -dz_lw);
    double u_plates = 0.0;
    if (bending) {
        if (list && L >= 1) {
            lasche::underlined(list, shear ? "Biegung und Schub" : "Biegung");
            OList_Printf(list, "%sLochabzug wird berücksichtigt.\n"_cp, Rec_Line_Prefix);
        }
        const double a_r = side == 0 ? set.w_1 / 2 : -set.w_1 / 2;
        const double M_r = M_ref + a_r * V;
        if (P) {
            forces_line(list, N, M_ref, V);
            OList_Printf(list, "%skritische Risslinie bei a╬\\r╬r = %.1lf mm  ê  M╬\\r╬r = "_cp, Rec_Line_Prefix, a_r);
            OList_Printf(list, "M+a╬\\r╬r%sV"_cp, Rec_Times_Sign);
            OList_Printf(list, " = %.2lf kNm\n", M_r * 1e-6);
        }
        double out[3];
        if (Lasche_Section_Point_Stresses(&g, side, out, N * kShare, M_r * kShare, LASCHE_WEB_PLATE, list, L,
                                          intermediate)) {
            if (list)
                OList_Printf(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Rec_Line_Prefix,
                             Rec_Verdict_Red_Marks());
            return 1;
        }
        const double tau_p = b * t > 0 ? std::fabs(V * kShare) / (b * t) : 0.0;
        const Stress_Check pc = stress_check(std::fabs(out[0]), tau_p, lasche::fy(set.outer.mat), gamma_m0);
        stress_report(list, L, pc, " = %.2lf N/mm²"_cp, ",  Í = |V|/A = %.2lf N/mm²"_cp);
        u_plates = pc.u_max;
    } else {
        const char *what = tension ? "Zug" : compression ? "Druck" : "";
        auto gk9_lines = [&](const Gk9_Record &r, double share, const char *rd_t, const char *rd_c, const char *rd_v) {
            double u = 0.0;
            bool normal = false;
            auto one = [&](double f, double rd_value, const char *format) {
                if (rd_value <= 0.001) return false;
                const double rd = rd_value / share;
                const double v = Rec_Snap_Utilisation(f / rd);
                if (verify) {
                    if (normal && list) OList_Printf(list, "%s          ", Rec_Line_Prefix);
                    lasche::check_line(list, format, f, rd, v, !normal);
                }
                u = std::max(u, v);
                return true;
            };
            if (tension) normal = one(N, r.N_t_Rd, rd_t);
            if (compression) normal = one(-N, r.N_c_Rd, rd_c);
            if (shear) one(std::fabs(V), r.V_Rd, rd_v);
            return u;
        };
        Gk9_Record r;
        lasche::plate(r, gamma_m0, gamma_m2, set.outer.mat, t, b);
        if (compression) r.compression = 1, r.section_class = 1;
        if (tension) r.tension = 1, r.b_net = b - n_2 * d0;
        r.shear = shear ? 1 : 0;
        if (list && L >= 2 && (tension || compression || shear))
            OList_Printf(list, "%s╬_%s%s%s\n"_cp, Rec_Line_Prefix, what, (tension || compression) && shear ? " und " : "",
                         shear ? "Schub" : "");
        if (Gk9_Check_Geometry(&r, list, extra, message)) {
            Rec_Line_Data_Check_Error(list, "");
            return 1;
        }
        if (Sk) lasche::sketch(list, r, Joint_Gk9_Sketch_Extent, Joint_Gk9_Sketch);
        if (list && L >= 2 && tension && r.b_net > 0.1)
            OList_Printf(list,
                         "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n"_cp,
                         Rec_Line_Prefix, r.b_net, t, Rec_Times_Sign, n_2 * d0);
        if (Gk9_Compute(&r, L > 0 ? list : nullptr, L > 1)) return 1;
        u_plates = gk9_lines(r, kShare,
                             "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                             "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                             "╬tV╬\\Ed╬r = %.2lf kN  %s  V╬\\Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);

        // The beam web as a plate of the web plates' width.
        if (list) {
            OList_Printf(list, "%s╬HTräger"_cp, Rec_Line_Prefix);
            if (L >= 2 && std::fabs(b - h_w) > 0.1) OList_Printf(list, "╬r (Modellannahme: b = %.1lf mm)\n"_cp, b);
            else OList_Printf(list, "\n");
            if (L >= 2 && (tension || compression))
                OList_Printf(list, "%s╬_%s%s\n"_cp, Rec_Line_Prefix, tension ? "Zug (Brutto)" : "Druck",
                             shear ? " und Schub" : "");
        }
        Gk9_Record w;
        lasche::plate(w, gamma_m0, gamma_m2, beam.mat, beam.t_w, b);
        if (tension) w.tension = 1;
        if (compression) {
            w.compression = 1;
            w.section_class = QClass_Plate_Class(0, b, beam.t_w, &beam.mat, -N, gamma_m0, nullptr, 0);
            if (w.section_class == 4) w.b_eff = b;
        }
        w.shear = shear ? 1 : 0;
        if (Gk9_Check_Geometry(&w, list, extra, message)) {
            Rec_Line_Data_Check_Error(list, "");
            return 1;
        }
        if (Gk9_Compute(&w, L > 0 ? list : nullptr, L > 1)) return 1;
        u_plates = std::max(u_plates,
                            gk9_lines(w, 1.0, "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                                      "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                                      "╬tV╬\\Ed╬r = %.2lf kN  %s  V╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp));
    }
    sr.u_web_plates = u_plates;
    return 0;
}

// 4. The bolt group: n_1 columns from the joint, n_2 bolts down from the plates' top edge,
// loaded about the web's centre.
int Web_Run::bolt_group() {
    n = n_1 * n_2;
    if (n_1 < 1 || n_2 < 1 || n > kMaxBolts) {
        Rec_Line_Red_Message(list, "Max. Anzahl Schrauben überschritten"_cp);
        return 1;
    }
    lasche::label(list, "Schrauben");
    const double s = side == 1 ? 1.0 : -1.0;
    std::vector<double> x(n), y(n), T(n);
    ty.assign(size_t(n), 0.0);
    tz.assign(size_t(n), 0.0);
    for (int k = 0; k < n_1; ++k)
        for (int j = 0; j < n_2; ++j) {
            x[k * n_2 + j] = s * (set.w_1 / 2 + k * grp.p_1);
            y[k * n_2 + j] = grp.e_2 + j * grp.p_2;
        }
    const double h_w2 = beam.h - t_fo - t_fu;
    const double z_w = h_w2 / 2 + t_fo - beam.z_s + (side == 0 ? dz_s : 0.0);
    const double z0 = b / 2 - dz_lw + z_w;
    table = P && L >= 1;
    for (int i = 0; i < n; ++i) {
        const bool head = table && i == 0;
        if (head) {
            const double tabs[] = {12, 25, 38, 53, 68};
            OList_Printf(list, "%s╬_Punktequerschnitt\n"_cp, Rec_Line_Prefix);
            OList_Set_Tabs(2, nullptr, tabs, 5);
            if (L != 1) forces_line(list, N, M_ref, V);
        }
        T[i] = OList_Write_Bolt_Group_Forces(n, x.data(), y.data(), nullptr, -s * N, s * V, s * M_ref, 0.0, z0, i, 0,
                                             &ty[i], &tz[i], nullptr, head ? list : nullptr, head ? 1 : 0);
        if (head) OList_Clear_Tabs();
        if (T[i] > t_max) t_max = T[i], i_max = i;
    }
    return 0;
}

// 5. Bolts in shear (two shear planes).
int Web_Run::bolts_in_shear() {
    if (list) OList_Printf(list, "%s╬_Abscheren\n"_cp, Rec_Line_Prefix);
    Gk11_Record r;
    lasche::bolt_in_shear(r, grp, gamma_m2, gamma_m3, 2, set.outer.l, g.splice_gap);
    const double p = set.t_pack_o;
    r.t_p = side == 0 ? (p > 0.001 ? p : 0.0) : (p < -0.001 ? -p : 0.0);
    if (Gk11_Check_Geometry(&r, list, extra, 0)) {
        Rec_Line_Data_Check_Error(list, "");
        return 1;
    }
    if (Sk) lasche::sketch(list, r, Joint_Gk11_Sketch_Extent, Joint_Gk11_Sketch);
    if (list && L == 1) OList_Printf(list, "%sAbschertragfähigkeit "_cp, Rec_Line_Prefix);
    if (Gk11_Compute(&r, L >= 1 ? list : nullptr, L > 1) || r.F_v_Rd <= 0.001) return 1;
    u_shear = Rec_Snap_Utilisation(t_max / r.F_v_Rd);
    if (verify && list) {
        OList_Set_Single_Tab(2, 9.0);
        OList_Printf(list, "%sNachweis: ╬tF╬\\Ed╬r"_cp, Rec_Line_Prefix);
        if (table) OList_Printf(list, " = T╬\\%d╬r"_cp, i_max + 1);
        lasche::check_line(list, " = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, t_max,
                           r.F_v_Rd, u_shear, false);
    }
    return 0;
}

// 6. Bolts in bearing, horizontally and vertically: the resistance of the two plates (each half
// the bolt force) or of the beam web, whichever is smaller.
int Web_Run::bolts_in_bearing() {
    if (list) {
        OList_Printf(list, "%s╬_Lochleibung╬r"_cp, Rec_Line_Prefix);
        if (L >= 2) OList_Printf(list, " (getrennt nach den Richtungen)");
        OList_Printf(list, "\n");
    }
    double min_h = -1.0, min_v = -1.0, u_h = 0.0, u_v = 0.0;
    int gov_h = 0, gov_v = 0;
    Plate_Record web_plate{};
    web_plate.mat = beam.mat;
    web_plate.t = beam.t_w;
    web_plate.b = h_w;
    const Gk12_Record base[2] = {lasche::bearing_record(grp.fastener, set.outer, gamma_m2),
                                 lasche::bearing_record(grp.fastener, web_plate, gamma_m2)};
    lasche::Bearing_Memo memo;
    for (int i = 0; i < n; ++i) {
        const int k = i / n_2, j = i % n_2;
        if (P) OList_Printf(list, "%sSchraube %d:  ", Rec_Line_Prefix, i + 1);
        for (int dir = 0; dir < 2; ++dir) {
            if (P) OList_Printf(list, dir == 0 ? "%shorizontal: ╬t"_cp : "%svertikal: ╬t"_cp, Rec_Line_Prefix);
            double rd = -1.0;
            for (int part = 0; part < 2; ++part) {
                Gk12_Record r = base[part];
                if (dir == 0) {
                    r.e1 = k == n_1 - 1 ? grp.e_11 : 0.0;
                    r.p1 = n_1 > 1 ? grp.p_1 : 0.0;
                    r.p2 = n_2 > 1 ? grp.p_2 : 0.0;
                } else {
                    // the first row lies e_2 below the plate's top edge, the last e_22 above its
                    // bottom edge; a single row has both edges, and the nearer one limits it
                    r.e1 = n_2 == 1 ? std::min(grp.e_2, grp.e_22) : j == 0 ? grp.e_2 : j == n_2 - 1 ? grp.e_22 : 0.0;
                    r.p1 = n_2 > 1 ? grp.p_2 : 0.0;
                    r.p2 = n_1 > 1 ? grp.p_1 : 0.0;
                }
                const double *known = P ? nullptr : memo.find(2 * dir + part, r);
                if (known) {
                    r.F_b_Rd = *known;
                } else {
                    if (P && part == 0) OList_Printf(list, "%sje Lasche", Rec_Line_Prefix);
                    if (Gk12_Check_Geometry(&r, P, extra, 0)) {
                        Rec_Line_Data_Check_Error(list, "");
                        return 1;
                    }
                    if (Sk && P) lasche::sketch(list, r, Joint_Gk12_Sketch_Extent, Joint_Gk12_Sketch);
                    if (P && L == 1) OList_Printf(list, "%sLochleibungstragfähigkeit "_cp, Rec_Line_Prefix);
                    if (Gk12_Compute(&r, P, L > 1)) return 1;
                    memo.add(2 * dir + part, r);
                }
                const double v = part == 0 ? r.F_b_Rd / kShare : r.F_b_Rd;
                if (rd < 0 || v < rd) rd = v;
            }
            if (rd <= 0.001) return 1;
            const double f = std::fabs(dir == 0 ? ty[i] : tz[i]);
            const double u = f / rd;
            double &min_rd = dir == 0 ? min_h : min_v;
            if (min_rd < 0 || rd < min_rd) min_rd = rd;
            double &u_dir = dir == 0 ? u_h : u_v;
            if (u > u_dir) u_dir = u, (dir == 0 ? gov_h : gov_v) = i;
        }
    }
    if (list && L >= 1)
        OList_Printf(list,
                     "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = %.2lf kN,  min F╬\\b,v,Rd╬r = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, min_h * 0.001, min_v * 0.001);
    double u_bearing = 0.0;
    for (int dir = 0; dir < 2; ++dir) {
        const int i = dir == 0 ? gov_h : gov_v;
        const double u = Rec_Snap_Utilisation(dir == 0 ? u_h : u_v);
        if (u <= 0.0) continue;
        u_bearing = std::max(u_bearing, u);
        if (!list) continue;
        const double f = std::fabs(dir == 0 ? ty[i] : tz[i]);
        const double rd = f / (dir == 0 ? u_h : u_v);
        OList_Set_Single_Tab(2, 9.0);
        OList_Printf(list, "%sNachweis: ╬tF╬\\Ed╬r"_cp, Rec_Line_Prefix);
        OList_Printf(list, dir == 0 ? " = |T╬\\y,%d╬r|"_cp : " = |T╬\\z,%d╬r|"_cp, i + 1);
        lasche::check_line(list, " = %.2lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, f, rd, u, false);
    }
    sr.u_web_bearing = u_bearing;
    return 0;
}

// 7. Shear in the middle of the bolt pattern.
int Web_Run::middle_shear() {
    double v_ed = 0.0;
    for (int i = 0; i < n; ++i) v_ed += std::sqrt(ty[i] * ty[i] + tz[i] * tz[i]);
    v_ed /= 2;
    const double lv_net = holes ? b - n_2 * d0 : b;
    if (list) {
        OList_Set_Single_Tab(2, 9.0);
        OList_Printf(list, "%s╬_max. Schubbeanspruchung in Mitte des Schraubenbilds\n"_cp, Rec_Line_Prefix);
        if (holes) {
            OList_Printf(list, "%s╬Splastischer Nachweis bezogen auf die Laschenbreite h = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, b);
        }
        OList_Printf(list, "%smax V╬\\Ed╬r ¸ ▓(T╬\\y,i╬r²+T╬\\z,i╬r²)╬/1/2╬r/2 = %.2lf kN\n"_cp, Rec_Line_Prefix,
                     v_ed * 0.001);
        OList_Printf(list, "%s%s: ╬t"_cp, Rec_Line_Prefix, name);
    }
    double v_web = 0, v_plate = 0;
    {
        const OList_Indent in(list, holes);
        v_web = Plate_Shear_Resistance(lasche::fy(beam.mat), lasche::fu(beam.mat), beam.t_w, b, lv_net, gamma_m0,
                                       gamma_m2, list, L, "h");
        if (list) OList_Printf(list, "%s%s: ╬t"_cp, Rec_Line_Prefix, "je Lasche");
        v_plate = Plate_Shear_Resistance(lasche::fy(set.outer.mat), lasche::fu(set.outer.mat), t, b, lv_net, gamma_m0,
                                         gamma_m2, list, L, "h");
    }
    const double v_rd = std::min(v_web, 2 * v_plate);
    if (v_rd <= 0.001) return 1;
    if (list)
        OList_Printf(list, "%sMinimale Schubtragfähigkeit:  min V╬\\Rd╬r = min(%.2lf, 2%s%.2lf) = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, v_web * 0.001, Rec_Times_Sign, v_plate * 0.001, v_rd * 0.001);
    const double u = Rec_Snap_Utilisation(v_ed / v_rd);
    if (list) {
        OList_Printf(list, "%sNachweis: ╬tmax V╬\\Ed╬r"_cp, Rec_Line_Prefix);
        lasche::check_line(list, " = %.2lf kN  %s  min V╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, v_ed,
                           v_rd, u, false);
    }
    u_shear = std::max(u_shear, u);
    return 0;
}

}  // namespace

int Lasche_Verify_Web(const Anschluss_Record *rec, const double *stresses, Anschluss_Case_Result *block, int side,
                      FILE *list, int L, int sketch, int intermediate, int message) {
    if (!rec || !block || !stresses || side < 0 || side > 1) return 0;
    const Lasche_Side_Result &sr = block->side[side].splice;
    if (std::fabs(sr.n_w) < 0.001 && std::fabs(sr.m_y_w) < 0.001 && std::fabs(sr.v_z_w) < 0.001) return 0;
    Web_Run run{rec, stresses, block, side, list, L, sketch, intermediate, message};
    return run.run();
}
