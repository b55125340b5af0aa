// The check of one side's joint against the joint resistances of the component method: the M-N-V
// utilisation, or the axial force and moment interaction of EN 1993-1-8 6.2.7.1 with the shear of
// the bolt rows, whose shear resistance an end plate reduces for the tension the bending leaves in
// each row (EN 1993-1-8 Table 3.4); then the shear checks, folded into the side's maximum.
#include "nchw_verify_side.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "mat_record.h"
#include "nchw_flange_forces.h"
#include "nchw_results.h"
#include "nchw_shear_checks.h"
#include "num_present.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "rec_version.h"
#include "safety.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kRibLeg = 2.121320343559643;  // 1.5·√2: the weld leg that a rib's corner cut must clear

double zero_small(double v) { return std::fabs(v) < 0.01 ? 0.0 : v; }
// A ratio below 0.001 counts as 0; 1 < u < 1.001 as exactly 1.
double ratio(double a, double b) {
    const double u = Rec_Snap_Utilisation(a / b);
    return u < 0.001 ? 0.0 : u;
}
void space(FILE *list) {
    if (list) OList_Add_Space_Before(0.3);
}

// The shear share of the triangular rib, ΔV_Rd = k |V_d| with k = A_R/(t_w h_w + A_R), k <= 0.2.
double rib_share(const Anschluss_Side &S, const Anschluss_Side_Result &s, double v) {
    const Anschluss_Component_Results &k = s.components;
    const bool effective = (k.rib_present[0] && !k.rib_ineffective[0]) || (k.rib_present[1] && !k.rib_ineffective[1]);
    if (!effective) return 0;
    const Profile_Record &b = s.side_model.face_section;
    const double t_R = S.rib_plate.t, l_R = S.rib_plate.l;
    auto term = [&](double throat) {
        const double c_R = S.rib_recess < 0.1 ? kRibLeg * throat : S.rib_recess;
        const double A_R = t_R * (l_R - c_R);
        const double web = b.t_w * b.d_w + A_R;
        if (web <= 0.001) return 0.0;
        // The shared option lifts the cap of the rib's share.
        const double k_R = A_R / web;
        return (Rec_Shared_Option ? k_R : std::min(k_R, 0.2)) * v;
    };
    double dv = term(s.side_model.weld_top.a);
    if (s.force_kind == 1 || s.force_kind == 2) dv += term(s.side_model.weld_bottom.a);
    return std::max(dv, 0.0);
}

struct Joint_Check {
    Anschluss_Record *rec;
    const Anschluss_Geometry *g;
    int side;
    Anschluss_Case_Result *c;
    Anschluss_Side_Result &s;
    const Anschluss_Side &S;
    const char *member;
    FILE *list;
    int level;
    const char *pre = Rec_Line_Prefix;
    bool end_plate = false, cleats = false;
    double alpha = 0, z_bu = 0, n_ed = 0, m_ed = 0, v = 0, dv = 0, n_b_ed = 0, v_cw = 0, v_bw = 0, n_d = 0;
    double L = 0, n_pl = 0, alpha_n = 0;

    void forces() {
        end_plate = S.connection_type == ANSCHLUSS_END_PLATE;
        cleats = S.connection_type == ANSCHLUSS_CLEATS;
        alpha = s.side_model.inclined ? s.side_model.beam_angle : 0.0;
        Nchw_Joint_Lever_Arm(g, side, &s, nullptr, &z_bu);
        if (end_plate) z_bu -= S.end_plate.t * std::tan(alpha * kRadPerDeg);
        n_d = s.n_d;
        // The axial force in the member that the 5 % rule weighs: along the member's mean axis at
        // the face (a haunch's too), the same value as the method check before the flange forces.
        alpha_n = (s.mirrored ? s.side_model : S).mean_face_angle;
        n_ed = s.n_d * std::cos(alpha_n * kRadPerDeg) + s.v_d * std::sin(alpha_n * kRadPerDeg);
        m_ed = rec->geometry.axial_force_ignored ? s.m_d : s.m_d - s.n_d * z_bu;
        dv = rib_share(S, s, std::fabs(s.v_d));
        v = std::fabs(s.v_d) - dv;
        n_b_ed = cleats ? std::max(s.n_b_t, s.n_b_c) : 0.0;
        if (!Anschluss_Bolt_Switch(rec)) v = 0;
        n_ed = zero_small(n_ed);
        m_ed = zero_small(m_ed);
        n_d = zero_small(n_d);
        v = zero_small(v);
        n_b_ed = zero_small(n_b_ed);
        if (s.v_wp_rd > 0.01) v_cw = zero_small(std::fabs(Nchw_Column_Web_Shear_Force(g, side, c->side, nullptr, 0)));
        if (s.v_bw_rd > 0.01 || s.v_ep_rd > 0.01 || s.v_cf_rd > 0.01) v_bw = zero_small(std::fabs(s.v_b_w));
    }
    bool unloaded() const {
        return std::fabs(n_d) <= 0.001 && m_ed <= 0.001 && v_bw <= 0.001 && v_cw <= 0.001 && v <= 0.001 &&
               n_b_ed <= 0.001;
    }

    void heading() {
        if (!list) return;
        OList_End_Paragraph(list);
        OList_Heading(list, OList_Heading_Level, "%s%s", "Nachweis der Anschlusstragfähigkeit"_cp,
                      level >= 1 ? " mit der Komponentenmethode"_cp : "");
        if (level >= 1) space(list);
        const double tab = 13.0;
        OList_Set_Tabs(2, nullptr, &tab, 1);
    }

    void column_web_line() {
        if (level >= 1) {
            OList_Printf(list, "Schubkraft: ╬t"_cp);
            Nchw_Column_Web_Shear_Force(g, side, c->side, list, level);
        } else {
            OList_Printf(list, "V╬\\c,w,Ed╬r = %.2lf kN\n"_cp, v_cw * 0.001);
        }
        if (level >= 2) OList_Printf(list, "%s╬Sim Stützensteg\n"_cp, pre);
    }

    void mnv() {
        if (!list) return;
        if (v_cw > 0.001) {
            OList_Printf(list, "%s", pre);
            column_web_line();
        }
        if (level >= 2) {
            space(list);
            OList_Printf(list, "%s╬HGesamttragfähigkeit╬r (MNV-Interaktion)\n"_cp, pre);
        }
        const double u = s.u_m;
        OList_Printf(list, "%sU╬\\MNV╬r = %.3lf  %s  1  %s\n"_cp, pre, u, OList_Compare_Sign(float(u), 1.0f),
                     Rec_Verdict_Utilisation(u));
    }

    void print_forces() {
        if (!list) return;
        const double an = std::fabs(n_ed);
        if (an > 0.001) {
            OList_Printf(list, "%s", pre);
            if (level >= 1) OList_Printf(list, "Normalkraft: ╬t"_cp);
            OList_Printf(list, "N╬\\b,Ed╬r"_cp);
            if (level >= 1) {
                if (std::fabs(alpha_n) > 0.1)
                    OList_Printf(list, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|"_cp, Rec_Times_Sign, Rec_Times_Sign);
                else
                    OList_Printf(list, " = |N╬\\d╬r|"_cp);
            }
            if (s.force_kind == 0) {
                OList_Printf(list, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r"_cp, an * 0.001,
                             OList_Compare_Sign(float(an), float(L)), Rec_Times_Sign);
                if (level >= 1) OList_Printf(list, " = %.2lf kN", L * 0.001);
            } else {
                // both flanges carry the same kind of force: the axial force counts whatever its
                // share of N_pl,Rd, which the 5 % rule does not decide here
                OList_Printf(list, " = %.2lf kN, beide Flansche auf %s"_cp, an * 0.001,
                             s.force_kind == 2 ? "Zug" : "Druck");
            }
            if (std::fabs(s.m_d) > 0.001) {
                if (n_ed > L + 0.001)
                    OList_Printf(list, "  ê  Biege-/Drucktragfähigkeit"_cp);
                else if (n_ed < -(L + 0.001))
                    OList_Printf(list, "  ê  Biege-/Zugtragfähigkeit"_cp);
                else if (level >= 1)
                    OList_Printf(list, "  ê  Biegetragfähigkeit"_cp);
            }
            OList_Printf(list, "\n");
            if (level >= 2 && s.force_kind == 0) {
                OList_Printf(list, "%s╬Sbzgl. der %sachse╬r╬t"_cp, pre, member);
                OList_Printf(list, "mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n"_cp, Rec_Times_Sign,
                             n_pl * 0.001);
            }
            if (std::fabs(n_d) > 0.001 && an > L + 0.001) {
                OList_Printf(list, "%s", pre);
                if (level >= 1) OList_Printf(list, "Normalkraft: ╬t"_cp);
                OList_Printf(list, "N╬\\Ed╬r = |N╬\\d╬r| = %.2lf kN\n"_cp, std::fabs(n_d) * 0.001);
                if (level >= 2) OList_Printf(list, "%s╬Ssenkr. z. Anschlussebene\n"_cp, pre);
            }
        }
        if (std::fabs(m_ed) > 0.001) {
            OList_Printf(list, "%s", pre);
            if (level >= 1) OList_Printf(list, "Biegemoment: ╬t"_cp);
            if (std::fabs(m_ed - s.m_d) < 0.001) {
                OList_Printf(list, "M╬\\Ed╬r = M╬\\d╬r = %.2lf kNm\n"_cp, m_ed * 1e-6);
            } else {
                OList_Printf(list, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.2lf kNm"_cp, Rec_Times_Sign,
                             m_ed * 1e-6);
                if (level >= 1) OList_Printf(list, ",  z╬\\bu╬r = %.1lf mm"_cp, z_bu);
                OList_Printf(list, "\n");
                if (level >= 2) OList_Printf(list, "%s╬Sbzgl. des Druckpunkts\n"_cp, pre);
            }
        }
        if (v > 0.001) {
            OList_Printf(list, "%s", pre);
            if (level >= 1) OList_Printf(list, "Querkraft: ╬t"_cp);
            OList_Printf(list, "V╬\\Ed╬r = |V╬\\d╬r|"_cp);
            if (dv > 10) {
                OList_Printf(list, " - úV╬\\Rd╬r"_cp);
                OList_Printf(list, " = %.2lf kN", v * 0.001);
                OList_Printf(list, ", úV╬\\Rd╬r = %.2lf kN: Querkraftanteil der Dreieckrippe"_cp, dv * 0.001);
            } else {
                OList_Printf(list, " = %.2lf kN", v * 0.001);
            }
            OList_Printf(list, "\n");
            if (level >= 2) OList_Printf(list, "%s╬Sparal. z. Anschlussebene\n"_cp, pre);
        }
        if (n_b_ed > 0.001) {
            OList_Printf(list, "%s", pre);
            if (level >= 1) OList_Printf(list, "Normalkraft im %sflansch: ╬t"_cp, member);
            OList_Printf(list, "N╬\\b,Ed╬r = max(N╬\\b,t╬r,N╬\\b,c╬r) = %.2lf kN\n"_cp, n_b_ed * 0.001);
        }
        if (v_cw > 0.001) {
            OList_Printf(list, "%s", pre);
            column_web_line();
        }
        if (v_bw > 0.001) {
            OList_Printf(list, "%s", pre);
            if (level >= 1) OList_Printf(list, "Schubkraft: ╬t"_cp);
            OList_Printf(list, "V╬\\b,w,Ed╬r = %.2lf kN\n"_cp, v_bw * 0.001);
            if (level >= 2)
                OList_Printf(list, end_plate ? "%s╬Sim Stirnblech/Trägersteg\n"_cp : "%s╬Sim Trägersteg\n"_cp, pre);
        }
        space(list);
    }

    // Step 6: the 5 % rule and the load kinds decide about which point the moment is taken.
    void axial_rule() {
        const Profile_Record &b = s.side_model.face_section;
        Material_Record m;
        Mat_Copy_For_Thickness(&b.mat, &m, Profile_Max_Thickness(&b));
        const double gamma = rec->safety.gamma[SAFETY_M0] > 0.001 ? rec->safety.gamma[SAFETY_M0] : 1.0;
        n_pl = b.A * m.fy / gamma;
        L = 0.05 * n_pl;
        if (s.force_kind == 0) {
            if (std::fabs(n_ed) > L + 0.001) m_ed = s.m_d;
        } else {
            const bool determined =
                s.force_kind == 2 ? Num_Present_Positive(s.n_j_t_rd) : Num_Present_Positive(s.n_j_c_rd);
            m_ed = determined ? s.m_d : 0.0;
            L = 0;
        }
        m_ed = zero_small(m_ed);
    }

    // Step 7: the resistances the forces need. Returns the red line's words, empty when all exist.
    std::string missing() const {
        std::string words;
        auto add = [&](const char *w) {
            if (!words.empty()) words += ", ";
            words += w;
        };
        if (s.m_j_rd < 0.001 && m_ed > 0.001) add("Biegung");
        if (s.n_j_t_rd < 0.001 && n_d < -0.001) add("Zug");
        if (s.n_j_c_rd < 0.001 && n_d > 0.001) add("Druck");
        return words;
    }

    // Step 8: U_j from the ratios of the axial force and the moment.
    void interaction() {
        if (s.m_j_rd < 0.001) return;
        const double N = std::fabs(n_ed) < L + 0.001 ? 0.0 : std::fabs(n_d);
        const double u_m = ratio(m_ed, s.m_j_rd);
        const double u_t = Num_Present_Positive(s.n_j_t_rd) && n_d < -0.001 ? ratio(N, s.n_j_t_rd) : 0.0;
        const double u_c = Num_Present_Positive(s.n_j_c_rd) && n_d > 0.001 ? ratio(N, s.n_j_c_rd) : 0.0;
        const char *head = nullptr;
        const char *line = nullptr;
        double a = 0, b = 0;
        if (Num_Present_Positive(u_t) && Num_Present_Positive(u_m)) {
            s.u_m = u_t + u_m;
            head = "%s╬HBiege-/Zugtragfähigkeit\n"_cp;
            line = "%sN╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n"_cp;
            a = u_t, b = u_m;
        } else if (Num_Present_Positive(u_c) && Num_Present_Positive(u_m)) {
            s.u_m = u_c + u_m;
            head = "%s╬HBiege-/Drucktragfähigkeit\n"_cp;
            line = "%sN╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n"_cp;
            a = u_c, b = u_m;
        } else if (Num_Present_Positive(u_m)) {
            s.u_m = u_m;
            head = "%s╬HBiegetragfähigkeit\n"_cp;
            line = "%sM╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf  %s  1  %s\n"_cp;
        } else if (Num_Present_Positive(u_t)) {
            s.u_m = u_t;
            head = "%s╬HZugtragfähigkeit\n"_cp;
            line = "%sN╬\\Ed╬r/N╬\\j,t,Rd╬r = %.3lf  %s  1  %s\n"_cp;
        } else if (Num_Present_Positive(u_c)) {
            s.u_m = u_c;
            head = "%s╬HDrucktragfähigkeit\n"_cp;
            line = "%sN╬\\Ed╬r/N╬\\j,c,Rd╬r = %.3lf  %s  1  %s\n"_cp;
        }
        if (!list || !line) return;
        const double u = s.u_m;
        if (level >= 2) OList_Printf(list, head, pre);
        const char *sign = OList_Compare_Sign(float(u), 1.0f);
        if (a > 0 || b > 0)
            OList_Printf(list, line, pre, a, b, u, sign, Rec_Verdict_Utilisation(u));
        else
            OList_Printf(list, line, pre, u, sign, Rec_Verdict_Utilisation(u));
    }

    // The tension resistances' sum and their lever arm z_j = M_j,Rd / ΣF_t,Rd: the flange force of a
    // welded side, the rows above the centre of compression of an end plate.
    double tension_sum() const {
        if (S.connection_type == ANSCHLUSS_WELDED) return s.f_rd_weld;
        double sum = 0;
        for (int i = 0; i < rows(); ++i)
            if (s.row_lever[i] > 0) sum += s.f_tr_rd[i];
        return sum;
    }

    // The resistance of the compression zone at the compression flange: the column web in
    // transverse compression, the beam flange in compression, a haunch, a separation layer. The
    // column web panel in shear is not among them: its force V_wp,Ed follows from M_d, and its own
    // check takes it.
    double compression_resistance() const {
        const Anschluss_Component_Results &k = s.components;
        double F = 0;
        auto take = [&](int n, double v) {
            if ((s.status & (1 << (n - 1))) && Num_Present_Positive(v) && (F <= 0.001 || v < F)) F = v;
        };
        take(2, k.gk2_f_c_wc_rd[0]);
        take(7, k.gk7_f_c_fb_rd[0]);
        take(20, k.gk20_f_c_v_rd[0]);
        take(15, k.gk15_f_c_e_rd);
        return F;
    }

    // A compressive axial force within the 5 % rule lowers M_Ed about the centre of compression, and
    // with it the tension the tension zone carries, but it adds to the force of the compression zone
    // (EN 1993-1-8 6.2.7.1, the axial force in the flange forces): F_c,Ed = M_Ed / z_j + N_Ed. That
    // force against the compression zone's resistance F_c,Rd joins U_j, so that no compressive force
    // makes the component that decides carry less.
    void compression_zone() {
        if (s.force_kind != 0 || n_ed <= 0.001 || m_ed >= s.m_d - 0.001 || s.m_j_rd < 0.001) return;
        const double sum = tension_sum(), F_c = compression_resistance();
        if (!Num_Present_Positive(sum) || !Num_Present_Positive(F_c)) return;
        const double z_j = s.m_j_rd / sum;
        const double f_c_ed = m_ed / z_j + n_ed;
        const double u = ratio(f_c_ed, F_c);
        if (u > s.u_m) s.u_m = u;
        if (!list) return;
        if (level >= 2) OList_Printf(list, "%s╬HDruckzone mit Normalkraft\n"_cp, pre);
        if (level >= 1)
            OList_Printf(list,
                         "%sF╬\\c,Ed╬r = M╬\\Ed╬r / z╬\\j╬r + N╬\\b,Ed╬r = %.2lf kN,  z╬\\j╬r = M╬\\j,Rd╬r / "
                         "▓F╬\\t,Rd╬r = %.1lf mm\n"_cp,
                         pre, f_c_ed * 0.001, z_j);
        OList_Printf(list, "%sF╬\\c,Ed╬r/F╬\\c,Rd╬r = %.2lf/%.2lf = %.3lf  %s  1  %s\n"_cp, pre, f_c_ed * 0.001,
                     F_c * 0.001, u, OList_Compare_Sign(float(u), 1.0f), Rec_Verdict_Utilisation(u));
    }

    int shear_first() const {
        const int n = std::clamp(s.side_model.rows, 0, int(ANSCHLUSS_RESULT_ROWS));
        return n - std::clamp(s.shear_rows, 0, n);
    }
    int rows() const { return std::clamp(s.side_model.rows, 0, int(ANSCHLUSS_RESULT_ROWS)); }

    void u_v_line() const {
        OList_Printf(list, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n"_cp, pre, s.u_v,
                     OList_Compare_Sign(float(s.u_v), 1.0f), Rec_Verdict_Utilisation(s.u_v));
    }

    bool reduced_applies(double u_v) const {
        if (!end_plate || s.u_m >= 0.901 || u_v <= 0.001) return false;
        if (u_v <= std::max({s.u_bw, s.u_ep, s.u_pl}) + 0.001) return false;
        if (rows() < 1) return false;
        double f_v = 0, f_t = 0;
        for (int i = 0; i < rows(); ++i) f_v += s.f_vr_rd_plain[i];
        for (int i = shear_first(); i < rows(); ++i) f_t += s.f_tr_rd[i];
        return f_v > 0.001 && f_t > 0.001;
    }

    // Step 9: the shear of the bolt rows, reduced on an end plate for the tension that U_j leaves
    // in each shear row: F_vr,Rd = (1 - U_j F_tr,Rd/(1.4 ΣF_t,Rd)) F_v,Rd, 0 when that is negative.
    void bolt_row_shear() {
        if (!Num_Present_Positive(s.v_j_rd)) return;
        const double u_v = ratio(v, s.v_j_rd);
        if (u_v > 0.001) s.u_v = u_v;
        const bool reduced = reduced_applies(u_v);
        if (list && (level >= 2 || !reduced)) {
            OList_Printf(list, "%s", pre);
            if (level >= 2) {
                if (cleats) {
                    OList_Printf(list, "╬HAbscher-/Lochleibungstragfähigkeit am Stützenflansch\n"_cp);
                } else {
                    OList_Printf(list, "╬HAbscher-/Lochleibungstragfähigkeit "_cp);
                    OList_Printf(list, "bei 100%%-iger Ausnutzung der Biegetragfähigkeit"_cp);
                    OList_Printf(list, "\n");
                }
            }
            // the bound at full bending is a step of the method where the reduced check follows:
            // above 1 it leads on to that check, it does not fail
            if (reduced && s.u_v > 1.0)
                OList_Printf(
                    list,
                    "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  ê  Abminderung nach der Ausnutzung der Biegetragfähigkeit\n"_cp,
                    pre, s.u_v, OList_Compare_Sign(float(s.u_v), 1.0f));
            else
                u_v_line();
        }
        if (!reduced) return;
        const double sum_t = s.components.gk10_f_t_rd;
        for (int i = 0; i < rows(); ++i) s.f_vr_rd[i] = s.f_vr_rd_plain[i];
        double f[ANSCHLUSS_RESULT_ROWS] = {};
        for (int i = shear_first(); i < rows(); ++i) {
            f[i] = 1;
            const double F_v = s.f_vr_rd_plain[i];
            if (!Num_Present_Positive(F_v) || !Num_Present_Positive(sum_t)) continue;
            const double x = s.u_m * 0.7142857142857143 * s.f_tr_rd[i] / sum_t;
            f[i] = x > 1 ? 0.0 : 1 - x;
            s.f_vr_rd[i] = f[i] * F_v;
        }
        double V = 0;
        for (int i = shear_first(); i < rows(); ++i) V += s.f_vr_rd[i];
        s.v_j_rd = V;
        if (list) {
            if (level >= 2) {
                OList_Printf(list, "%s╬H"_cp, pre);
                OList_Printf(list, "Abscher-/Lochleibungstragfähigkeit "_cp);
                OList_Printf(list, "bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit"_cp, 100 * s.u_m);
                OList_Printf(list, "\n");
                const double tabs[2] = {7.0, 3.0};
                OList_Set_Tabs(2, nullptr, tabs, 2);
                for (int i = shear_first(); i < rows(); ++i) {
                    OList_Printf(list, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\v╬r %s %.1lf kN = %.1lf kN"_cp, pre, i + 1,
                                 Rec_Times_Sign, s.f_vr_rd_plain[i] * 0.001, s.f_vr_rd[i] * 0.001);
                    OList_Printf(list, "╬tmit  f╬\\v╬r = 1 - %.3lf%sF╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf\n"_cp,
                                 s.u_m, Rec_Times_Sign, Rec_Times_Sign, f[i]);
                }
                OList_Printf(list, "%s", pre);
                OList_Printf(list, "V╬\\j,Rd╬r"_cp);
                OList_Printf(list, " = ▓F╬\\vr,Rd╬r"_cp);
            } else {
                OList_Printf(list, "%s", pre);
                OList_Printf(list, "Abscher-/Lochleibungstragfähigkeit "_cp);
                OList_Printf(list, "bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit"_cp, 100 * s.u_m);
                OList_Printf(list, " ");
                OList_Printf(list, "V╬\\j,Rd╬r"_cp);
            }
            OList_Printf(list, " = %.1lf kN\n", V * 0.001);
        }
        if (Num_Present_Positive(V)) {
            s.u_v = ratio(v, V);
            if (list) u_v_line();
        }
    }

    void shear_checks() {
        Nchw_Shear_Resistance_Checks(&s, member, list, v, v_cw, v_bw, level);
        // the assumption that a bracket's web does not buckle in shear is tested, and checked
        // where it does not hold
        if (g->kind == ANSCHLUSS_KIND_BRACKET)
            Nchw_Bracket_Web_Shear_Buckling(&s, S.web_panel_length, rec->safety.gamma[0], rec->safety.gamma[1], list,
                                            level);
        space(list);
    }

    // Step 10: every utilisation of the joint into the side's maximum, then into the case's.
    int fold() {
        const double values[] = {s.u_m,
                                 s.u_wp,
                                 s.u_pl,
                                 s.u_bw,
                                 s.u_ep,
                                 s.u_cf,
                                 s.u_sbw,
                                 s.u_v,
                                 s.u_v2,
                                 s.components.u_tt,
                                 s.components.u_ts};
        int result = 0;
        for (double u : values) {
            s.u_max = Nchw_Max_Utilisation(s.u_max, u);
            if (u < -0.001) result = 1;
        }
        c->case_u_max = Nchw_Max_Utilisation(c->case_u_max, s.u_max);
        return result;
    }
};

}  // namespace

namespace {

// A zone of a welded side's flange forces: its force and the smallest resistance of the computed
// components that carry it, with the component that gives it.
struct Zone {
    const char *title;   // "Druckzone", "Zugzone"
    const char *ed;      // the symbol of the force ("c,Ed")
    const char *rd;      // of the resistance ("c,Rd")
    const char *flange;  // of the flange force it is ("b,c")
    double force = 0;
    double resistance = 0;
    const char *name = "";
    int component = 0;

    void take(const Anschluss_Side_Result &s, int n, double v, const char *symbol) {
        if (!((s.status >> (n - 1)) & 1) || !Num_Present_Positive(v)) return;
        if (component == 0 || v < resistance) resistance = v, name = symbol, component = n;
    }
};

}  // namespace

int Nchw_Check_Computed_Components(Anschluss_Record *record, int side, Anschluss_Case_Result *c, FILE *list,
                                   int level) {
    if (!record || !c || side < 0 || side > 1) return 0;
    const Anschluss_Geometry *g = &record->geometry;
    const Anschluss_Side *S = Anschluss_Geometry_Side(g, side);
    if (!S || g->kind == ANSCHLUSS_KIND_SPLICE) return 0;
    Anschluss_Side_Result &s = c->side[side];
    const Anschluss_Component_Results &k = s.components;
    const char *pre = Rec_Line_Prefix;

    // A welded side's flange forces follow from N_d and M_d over the distance of the flanges; an end
    // plate's tension is shared among its rows by their resistances, which are not known here.
    Zone zones[2] = {{"Druckzone", "c,Ed", "c,Rd", "b,c"}, {"Zugzone", "t,Ed", "t,Rd", "b,t"}};
    if (S->connection_type == ANSCHLUSS_WELDED) {
        Zone &zc = zones[0], &zt = zones[1];
        zc.force = Nchw_Flange_Compression_Force(g, side, &s, nullptr, 0);
        zc.take(s, 2, k.gk2_f_c_wc_rd[0], "F╬\\c,w,Rd╬r"_cp);
        zc.take(s, 7, k.gk7_f_c_fb_rd[0], "F╬\\c,f,Rd╬r"_cp);
        zc.take(s, 20, k.gk20_f_c_v_rd[0], "F╬\\c,v,Rd╬r"_cp);
        zc.take(s, 15, k.gk15_f_c_e_rd, "F╬\\c,e,Rd╬r"_cp);
        zt.force = Nchw_Flange_Tension_Force(g, side, &s, nullptr, 0);
        zt.take(s, 3, k.gk3_f_t_wc_rd, "F╬\\t,wc,Rd╬r"_cp);
        zt.take(s, 4, k.gk4_f_t_fc_rd, "F╬\\t,fc,Rd╬r"_cp);
    }
    bool zone_checked[2] = {};
    for (int z = 0; z < 2; ++z) zone_checked[z] = zones[z].component > 0 && zones[z].force > 0.001;

    // The column web panel in shear: V_c,w,Ed from M_d over the side's lever arm, which a failed
    // component leaves known (a two-sided bracket checks its panel from both sides).
    const bool panel = ((s.status & 1) != 0) && Num_Present_Positive(k.gk1_v_wp_rd) && !g->two_sided_bracket;
    const bool lever = Nchw_Side_Lever_Arm(g, side, &s, nullptr, nullptr) > 0.001;
    const bool moment = std::fabs(s.m_d - s.m_d2) > 0.001;
    const double v_cw = panel ? std::fabs(Nchw_Column_Web_Shear_Force(g, side, c->side, nullptr, 0)) : 0.0;
    const bool panel_checked = panel && v_cw > 0.001 && (lever || !moment);
    const bool panel_lost = panel && moment && !lever;
    if (!zone_checked[0] && !zone_checked[1] && !panel_checked && !panel_lost) return 0;

    if (list) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 4.0f);
        OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "Nachweise");
        space(list);
    }
    int result = 0;
    {
        const OList_Heading_Level_Scope checks_level(list ? 1 : 0);
        if (list) {
            OList_End_Paragraph(list);
            OList_Heading(list, OList_Heading_Level, "%s", "Nachweise der berechneten Grundkomponenten");
            if (level >= 1) {
                space(list);
                // one wording whatever follows: a side of a two-sided bracket, whose panel the
                // bracket checks apart, reads as the same joint on one side does
                OList_Printf(list,
                             "%sDie Anschlusstragfähigkeit ist nicht ermittelt: die Kräfte gegen die berechneten "
                             "Grundkomponenten\n"_cp,
                             pre);
            }
        }
        const bool turned = s.side_model.inclined || s.side_model.haunched;
        for (int z = 0; z < 2; ++z) {
            if (!zone_checked[z]) continue;
            const Zone &zone = zones[z];
            const double u = ratio(zone.force, zone.resistance);
            if (u > s.u_m) s.u_m = u;
            if (!list) continue;
            OList_Printf(list, "%s%s:  F╬\\%s╬r"_cp, pre, zone.title, zone.ed);
            if (!turned) OList_Printf(list, " = N╬\\%s╬r"_cp, zone.flange);
            OList_Printf(list, " = %.2lf kN,  F╬\\%s╬r = %s = %.2lf kN (Gk %d)\n"_cp, zone.force * 0.001, zone.rd,
                         zone.name, zone.resistance * 0.001, zone.component);
            OList_Printf(list, "%sF╬\\%s╬r/F╬\\%s╬r = %.2lf/%.2lf = %.3lf  %s  1  %s\n"_cp, pre, zone.ed, zone.rd,
                         zone.force * 0.001, zone.resistance * 0.001, u, OList_Compare_Sign(float(u), 1.0f),
                         Rec_Verdict_Utilisation(u));
        }
        if (panel_lost) {
            if (list)
                Rec_Line_Red_Message(list,
                                     "Stützenstegfeld: Hebelarm nicht ermittelbar  ê  V╬\\c,w,Ed╬r nicht bestimmt"_cp);
            result = 1;
        } else if (panel_checked) {
            s.v_wp_rd = k.gk1_v_wp_rd;
            const double u = ratio(v_cw, s.v_wp_rd);
            s.u_wp = u;
            if (list) {
                OList_Printf(list, "%s", pre);
                if (level >= 1) {
                    OList_Printf(list, "Schubkraft: "_cp);
                    Nchw_Column_Web_Shear_Force(g, side, c->side, list, level);
                } else {
                    OList_Printf(list, "V╬\\c,w,Ed╬r = %.2lf kN\n"_cp, v_cw * 0.001);
                }
                OList_Printf(list, "%sV╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = %.2lf/%.2lf = %.3lf  %s  1  %s\n"_cp, pre,
                             v_cw * 0.001, s.v_wp_rd * 0.001, u, OList_Compare_Sign(float(u), 1.0f),
                             Rec_Verdict_Utilisation(u));
            }
        }
        space(list);
    }
    if (list) {
        OList_End_Paragraph(list);
        OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
    }
    return result;
}

int Nchw_Check_Joint_Resistance(Anschluss_Record *record, int side, Anschluss_Case_Result *c, const char *member,
                                FILE *list, int level) {
    if (!record || !c || side < 0 || side > 1) return 0;
    const Anschluss_Side *S = Anschluss_Geometry_Side(&record->geometry, side);
    if (!S) return 0;
    if (record->geometry.kind == ANSCHLUSS_KIND_SPLICE && S->connection_type == ANSCHLUSS_WELDED) return 0;
    if (Anschluss_Selection_Mode(record) == 2) return 0;
    Joint_Check j{record, &record->geometry, side, c, c->side[side], *S, member ? member : "Träger"_cp, list, level};
    j.forces();
    if (j.unloaded()) return 0;
    j.heading();
    if (j.end_plate && record->geometry.mnv_interaction) {
        j.mnv();
        j.shear_checks();
        return j.fold();
    }
    j.axial_rule();
    j.print_forces();
    if (j.m_ed < 0) j.m_ed = 0;
    const std::string words = j.missing();
    if (!words.empty()) {
        j.s.u_m = -1.0;
        if (list) {
            char text[64];
            std::snprintf(text, sizeof text, "╬HTragfähigkeit nicht vorhanden (%s)"_cp, words.c_str());
            Rec_Line_Red_Message(list, text);
        }
        space(list);
        j.fold();
        return 1;
    }
    j.interaction();
    j.compression_zone();
    j.bolt_row_shear();
    j.shear_checks();
    return j.fold();
}
