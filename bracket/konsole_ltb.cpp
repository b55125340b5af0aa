// Lateral-torsional buckling of the bracket (EN 1993-1-1 6.3.2), checked with its connection: the
// bracket as a cantilever from the column face, its root held against lateral deflection and
// twist and against warping where the joint holds it, its tip free, the load at the load point on
// the top flange; M_cr from the cantilever model, chi_LT and M_b,Rd by 6.3.2.3 with the annex's
// values, the rule of 6.3.2.2(4) that leaves the check out, each case's utilisation in the side's
// rows beside the bracket's cross-section check.
#include "konsole_checks.h"

#include "annex_set.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "ltb_cantilever.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "qclass.h"
#include "rec_version.h"
#include "str_rec.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool flange_welded(const Weld_Record &w) { return w.a > 0.001 || (w.kind == WELD_BUTT && w.full_pen); }

// Warping is held at the root where both flanges are welded to the column and a column stiffener
// stands in line with each of them, which takes the flanges' lateral bending; every other joint
// (an end plate, a flange without weld, an unstiffened column flange, stiffeners that stand at the
// other bracket's flanges) leaves it open, and free warping is the unfavourable assumption.
bool warping_held(const Konsole_Data_Block &d, int side) {
    const Konsole_Side_Record &s = d.side[side];
    if (s.conn_type != KONSOLE_WELDED || !flange_welded(s.weld_top) || !flange_welded(s.weld_bottom)) return false;
    if (!d.stiffener_switch) return false;
    if (d.sides != KONSOLE_SIDES_BOTH || d.stiffeners_all_flanges) return true;
    const Konsole_Side_Record &o = d.side[1 - side];
    return std::fabs(d.v) < 0.5 && std::fabs(s.conn_section.h - o.conn_section.h) < 0.5;
}

struct Case_Result {
    bool loaded = false;
    double M_Ed = 0, M_cr = 0;  // Nmm
    int cls = 0;
    double W = 0;  // mm³
    Ltb_Design d;
    double u = 0;          // into the rows; -1 not verified
    const char *why = "";  // not verified: why
    double N = 0;          // the axial force H of the case, N (above 0 compression)
};

const char *curve_table(int method) { return method == 1 ? "6.3.2.3, Tabelle 6.5" : "6.3.2.2, Tabelle 6.4"; }

// What the check finds for each ULS case of the side.
struct Ltb_Step {
    bool any = false;  // a case loads the bracket with a moment
    bool model = false;
    bool held = false;
    double L = 0, a = 0;
    double gamma_M1 = 0, h_over_b = 0;
    Profile_Record section{};
    Ltb_Section_Values sv;
    Material_Record steel{};
    Ltb_Annex_Values annex;
    std::vector<Case_Result> cases;
};

// The cases of the side; with solve, their values. A case's critical factor depends on the shape
// of its loads alone (the point load and the constant moment as shares of M_Ed), and so does the
// section's class under a moment of its sense: each is found once for every case of that shape.
Ltb_Step compute(const Konsole_Record *r, int side, bool solve) {
    Ltb_Step step;
    if (!r || side < 0 || side > 1 || !r->uls_cases || r->result_count <= 0) return step;
    const Konsole_Data_Block &d = r->data;
    const Konsole_Side_Record &s = d.side[side];
    // the section with its plastic moduli
    Profile_Record section = s.bracket;
    const int moduli = QClass_Set_Plastic_Moduli(1);
    Profile_Build(&section, nullptr, 0, "");
    QClass_Set_Plastic_Moduli(moduli);
    Ltb_Section_Values sv;
    const bool model = Ltb_I_Section_Values(&section, &sv);
    Material_Record steel;
    Mat_Copy_For_Thickness(&section.mat, &steel, Profile_Max_Thickness(&section));
    const double gamma_M0 = r->safety.gamma[0], gamma_M1 = r->safety.gamma[1];
    const Nad_EC3_1_Values &nad = Nad_Get_EC3_Block()->ec3_1;
    Ltb_Annex_Values annex;
    annex.lambda_LT0 = nad.lambda_LT0;
    annex.beta = nad.beta;
    annex.f_given = nad.f_given;
    annex.f = nad.f;
    annex.kc_from_table = nad.kc_from_table;
    annex.kc = nad.kc;
    const bool held = warping_held(d, side);
    const double L = std::max(s.L_k, s.a);
    // the moment of a horizontal load about the bracket's axis, constant up to the load point
    const double lever_H = section.z_s + s.h;
    const double h_over_b = section.h / std::max(section.b_o, section.b_u);

    Ltb_Cantilever c;
    c.L = L;
    c.a = std::min(s.a, L);
    c.E = steel.E;
    c.G = steel.G;
    c.I_z = sv.I_z;
    c.I_T = sv.I_T;
    c.I_w = sv.I_w;
    c.beta_top = sv.beta_top;
    c.warping_held = held;

    std::vector<Case_Result> cases(size_t(r->result_count));
    bool any = false;
    struct Shape {
        double p, m_0, m_cr;  // the loads per unit M_Ed, and the factor on them, M_cr (Nmm)
    };
    std::vector<Shape> shapes;
    int classes[2] = {0, 0};  // under a hogging and a sagging moment, 0 not yet found
    for (int i = 0; i < r->result_count && i < r->uls_count; ++i) {
        if (!Konsole_Load_Case_Active(r, side, i, 0)) continue;
        const double *v = r->uls_cases[i].v + KLC_SIDE * side;
        const double F = v[KLC_F], H = v[KLC_H];
        Case_Result &k = cases[size_t(i)];
        k.N = H;
        c.P = F;
        c.M_0 = H * lever_H;
        k.M_Ed = std::max(std::fabs(-F * c.a + c.M_0), std::fabs(c.M_0));
        if (k.M_Ed < 1.0) continue;  // below 1 Nmm: no moment to buckle under
        k.loaded = any = true;
        if (!solve) continue;
        if (!model || !(s.a > 0.001)) {
            k.u = -1.0, k.why = "kein Kragtr\x84germodell f\x81r den Querschnitt";
            continue;
        }
        // the load acts on the top flange: its height above the shear centre
        c.e = sv.top_above_shear_centre;
        c.P /= k.M_Ed, c.M_0 /= k.M_Ed;
        auto same = [&](const Shape &x) { return std::fabs(x.p - c.P) < 1e-12 && std::fabs(x.m_0 - c.M_0) < 1e-9; };
        auto known = std::find_if(shapes.begin(), shapes.end(), same);
        if (known == shapes.end()) {
            shapes.push_back({c.P, c.M_0, Ltb_Critical_Factor(c)});
            known = shapes.end() - 1;
        }
        if (known->m_cr < 0) {
            k.u = -1.0, k.why = "M\xCE\\cr\xCEr nicht ermittelbar";
            continue;
        }
        k.M_cr = known->m_cr;
        // the class under the moment at the root, of its sense (the bracket's: below 0 hogging)
        const double m_root = -F * c.a + H * lever_H;
        int &cls = classes[m_root < 0 ? 0 : 1];
        if (cls == 0) {
            int f1 = 0, f2 = 0, web = 0;
            cls = QClass_Section_Class(&section, 0.0, m_root < 0 ? -1e6 : 1e6, 0.0, gamma_M0, 0, 0, &f1, &f2, &web, 0,
                                       nullptr, nullptr, 0, "");
            if (cls == 0) cls = -1;
        }
        k.cls = cls;
        const double z_max = std::max(section.z_s, section.h - section.z_s);
        // 6.3.2.1(3): W_pl,y in classes 1 and 2, W_el,y in class 3
        const bool plastic = k.cls >= 1 && k.cls <= 2;
        k.W = plastic ? section.W_pl_y : section.I_y / z_max;
        if (!(k.W > 0) || !(steel.fy > 0) || !(gamma_M1 > 0)) {
            k.u = -1.0, k.why = "W\xCE\\y\xCEr oder f\xCE\\y\xCEr nicht ermittelbar";
            continue;
        }
        k.d =
            Ltb_Design_Resistance(k.M_Ed, k.M_cr, k.W, steel.fy, gamma_M1, section.rolled != 0, h_over_b, true, annex);
        if (k.d.negligible) continue;
        if (k.cls < 1 || k.cls > 3) {
            k.u = -1.0, k.why = "Querschnittsklasse 4: W\xCE\\eff,y\xCEr nicht ermittelt";
            continue;
        }
        k.u = Rec_Snap_Utilisation(k.d.U);
    }
    step.any = any;
    step.model = model;
    step.held = held;
    step.L = L;
    step.a = c.a;
    step.gamma_M1 = gamma_M1;
    step.h_over_b = h_over_b;
    step.section = section;
    step.sv = sv;
    step.steel = steel;
    step.annex = annex;
    step.cases = std::move(cases);
    return step;
}

}  // namespace

void Konsole_Enter_Bracket_Ltb(Konsole_Record *r, int side) {
    if (!r || !r->result_rows) return;
    const Ltb_Step step = compute(r, side, true);
    // the utilisations join the bracket's cross-section check in the side's rows and maxima
    for (int i = 0; i < r->result_count && i < int(step.cases.size()); ++i) {
        const Case_Result &k = step.cases[size_t(i)];
        if (!k.loaded || std::fabs(k.u) <= 0.001) continue;
        Konsole_Result_Row &row = r->result_rows[i];
        Konsole_Side_Result &sr = row.side[side];
        sr.u_j_bracket = Konsole_Combine(sr.u_j_bracket, k.u);
        sr.u_j = Konsole_Combine(sr.u_j, k.u);
        row.u_j = Konsole_Raise(row.u_j, k.u);
        row.u = Konsole_Raise(row.u, k.u);
        r->conn_max[side] = Konsole_Raise(r->conn_max[side], k.u);
        if (k.u < -0.1) r->conn_error[side] = 1;
        // a compressive axial force beside the moment is not taken into the check (EN 1993-1-1
        // 6.3.3): the verdict carries it as a reservation
        if (k.u > 0.001 && !k.d.negligible && k.N > 1.0) r->reservations[side] |= KONSOLE_RESERVATION_LTB_AXIAL;
    }
}

bool Konsole_Bracket_Ltb_Loaded(const Konsole_Record *r, int side) { return compute(r, side, false).any; }

int Konsole_Report_Bracket_Ltb(const Konsole_Record *r, int side, FILE *list) {
    if (!list) return 0;
    const Ltb_Step step = compute(r, side, true);
    if (!step.any) return 0;
    const Konsole_Side_Record &s = r->data.side[side];
    const bool model = step.model, held = step.held;
    const double L = step.L, gamma_M1 = step.gamma_M1, h_over_b = step.h_over_b;
    const Profile_Record &section = step.section;
    const Ltb_Section_Values &sv = step.sv;
    const Material_Record &steel = step.steel;
    const Ltb_Annex_Values &annex = step.annex;
    const std::vector<Case_Result> &cases = step.cases;

    const char *pre = Rec_Line_Prefix;
    char name[PROFILE_NAME_LEN + 1];
    std::snprintf(name, sizeof name, "%s", section.name);
    Str_Trim(name);
    OList_Printf(list, "%sKragtr\x84ger L = %.1lf mm aus %s", pre, L, name);
    OList_Printf(list, ", Last F bei a = %.1lf mm (EN 1993-1-1, 6.3.2)\n", step.a);
    OList_Printf(list, "%sEinspannung an der St\x81tze: seitlich und gegen Verdrehen gehalten, ", pre);
    if (held)
        OList_Printf(list, "W\x94lbung gehalten (Flansche angeschwei\xE1t, St\x81tze in H\x94he der Konsolflansche "
                           "ausgesteift)\n");
    else
        OList_Printf(list, "W\x94lbung frei (durch den Anschluss nicht gesichert, ung\x81nstig angenommen)\n");
    OList_Printf(list, "%sKragende frei (eine Halterung durch den Lasttr\x84ger ist nicht angesetzt)\n", pre);
    if (model) {
        OList_Printf(list,
                     "%sLastangriff am Obergurt%s: z\xCE\\g\xCEr = %.1lf mm \x81"
                     "ber dem Schubmittelpunkt, "
                     "eine abw\x84rts wirkende Last destabilisierend\n",
                     pre, s.carrier_switch ? " (Lasttr\x84ger)" : "", sv.top_above_shear_centre);
        OList_Printf(list,
                     "%sI\xCE\\z\xCEr = %.2lf cm4, I\xCE\\t\xCEr = %.2lf cm4, I\xCE\\w\xCEr = %.0lf cm6, E = %.0lf "
                     "N/mm\xFD, G = %.0lf N/mm\xFD",
                     pre, sv.I_z * 1e-4, sv.I_T * 1e-4, sv.I_w * 1e-6, steel.E, steel.G);
        if (std::fabs(sv.beta_top) > 0.05) OList_Printf(list, ", \xBB\xCE\\z\xCEr = %.1lf mm (Obergurt)", sv.beta_top);
        OList_Printf(list, "\n");
        OList_Printf(list,
                     "%sM\xCE\\cr\xCEr: Eigenwert des Kragtr\x84gers (Biegung um z und Torsion mit "
                     "W\x94lbkrafttorsion, finite Elemente)\n",
                     pre);
        const Ltb_Design d0 = Ltb_Design_Resistance(1, 1, 1, 1, 1, section.rolled != 0, h_over_b, true, annex);
        OList_Printf(list,
                     "%s%s, h/b = %.2lf: Knicklinie %c (%s), \xBA\xCE\\LT\xCEr = %.2lf, \xC5\xCE\\LT,0\xCEr = "
                     "%.2lf, \xBB = %.2lf, \xC0\xCE\\M1\xCEr = %.2lf\n",
                     pre, section.rolled ? "gewalzt" : "geschwei\xE1t", h_over_b, d0.curve, curve_table(d0.method),
                     d0.alpha_LT, d0.lambda_LT0, d0.beta, gamma_M1);
    }
    int result = 0;
    for (int i = 0; i < int(cases.size()); ++i) {
        const Case_Result &k = cases[size_t(i)];
        if (!k.loaded) continue;
        OList_Printf(list, "%sLk %d: M\xCE\\Ed\xCEr = %.2lf kNm", pre, i + 1, k.M_Ed * 1e-6);
        if (k.M_cr > 0)
            OList_Printf(list, std::isinf(k.M_cr) ? ",  kein Biegedrillknicken" : ",  M\xCE\\cr\xCEr = %.2lf kNm",
                         k.M_cr * 1e-6);
        if (k.u < -0.1 && k.M_cr <= 0) {
            OList_Printf(list, "\n");
            Rec_Line_Red_Message(list, (std::string(k.why) + "  \x88  kein Nachweis m\x94glich").c_str());
            result = 1;
            continue;
        }
        const Ltb_Design &x = k.d;
        const double l0 = x.lambda_LT0;
        if (x.negligible) {
            if (x.lambda_LT <= l0)
                OList_Printf(list, ",  \xC5\xCE\\LT\xCEr = %.3lf \xF3 \xC5\xCE\\LT,0\xCEr = %.2lf", x.lambda_LT, l0);
            else
                OList_Printf(list, ",  M\xCE\\Ed\xCEr/M\xCE\\cr\xCEr = %.3lf \xF3 \xC5\xCE\\LT,0\xCEr\xFD = %.3lf",
                             k.M_Ed / k.M_cr, l0 * l0);
            OList_Printf(list,
                         "\n%s\x88  Biegedrillknicken darf nach 6.3.2.2(4) unber\x81"
                         "cksichtigt bleiben, es gelten die "
                         "Querschnittsnachweise\n",
                         pre);
            continue;
        }
        OList_Printf(list, ",  W\xCE\\y\xCEr = %s = %.2lf cm\xFA (Klasse %d)\n",
                     k.cls <= 2 ? "W\xCE\\pl,y\xCEr" : "W\xCE\\el,y\xCEr", k.W * 1e-3, k.cls);
        if (k.u < -0.1) {
            Rec_Line_Red_Message(list, (std::string(k.why) + "  \x88  kein Nachweis m\x94glich").c_str());
            result = 1;
            continue;
        }
        const OList_Indent indent(list);
        OList_Printf(list,
                     "%s\xC5\xCE\\LT\xCEr = (W\xCE\\y\xCEr%sf\xCE\\y\xCEr/M\xCE\\cr\xCEr)\xCE/1/2\xCEr = "
                     "(%.2lf/%.2lf)\xCE/1/2\xCEr = %.3lf,  \xDA\xCE\\LT\xCEr = %.3lf,  \xBC\xCE\\LT\xCEr = %.3lf",
                     pre, Rec_Times_Sign, k.W * steel.fy * 1e-6, k.M_cr * 1e-6, x.lambda_LT, x.phi_LT, x.chi_LT);
        if (x.method == 1)
            OList_Printf(list, ",  k\xCE\\c\xCEr = %.2lf,  f = %.3lf,  \xBC\xCE\\LT,mod\xCEr = %.3lf", x.kc, x.f,
                         x.chi_LT_mod);
        OList_Printf(list, "\n");
        OList_Printf(list,
                     "%sM\xCE\\b,Rd\xCEr = %s%sW\xCE\\y\xCEr%sf\xCE\\y\xCEr/\xC0\xCE\\M1\xCEr = %.2lf kNm  \x88  "
                     "U = M\xCE\\Ed\xCEr/M\xCE\\b,Rd\xCEr = %.3lf  %s  1  %s\n",
                     pre, x.method == 1 ? "\xBC\xCE\\LT,mod\xCEr" : "\xBC\xCE\\LT\xCEr", Rec_Times_Sign, Rec_Times_Sign,
                     x.M_b_Rd * 1e-6, k.u, OList_Compare_Sign(float(k.u), 1.0f), Rec_Verdict_Utilisation(k.u));
        if (k.u > 1) result = 1;
        if (k.N > 1.0)
            OList_Printf(list,
                         "%sDruckkraft N\xCE\\Ed\xCEr = H = %.2lf kN: Interaktion mit Biegedrillknicken nach 6.3.3 nicht "
                         "untersucht  \x88  Vorbehalt\n",
                         pre, k.N * 1e-3);
    }
    OList_Add_Space_Before(0.3);
    OList_End_Paragraph(list);
    return result;
}
