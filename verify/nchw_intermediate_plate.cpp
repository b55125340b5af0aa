// The intermediate plate check of one load case: the normal force of the beam flanges against
// the plate in tension or compression (component 9), the web's shear force against the plate in
// shear or the weaker web welds, with the utilisation entered into the side and the load case.
#include "nchw_intermediate_plate.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "column_web_common.h"
#include "gk9_plate.h"
#include "nchw_results.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "safety.h"
#include "verdict_lines.h"
#include "weld_check.h"
#include "num_constants.h"

#include <cmath>

namespace {

struct Plate_Check {
    const Anschluss_Record *r;
    Anschluss_Case_Result *c[2];  // the calculation model's element and the second model's, or null
    FILE *list;
    int level;
    bool d1() const { return list && level > 0; }
    bool d2() const { return list && level > 1; }
    const Anschluss_Side_Result &side(int i) const { return c[i]->side[0]; }
    int elements() const { return c[1] ? 2 : 1; }
};

// The component-9 record of the plate: its material, width and thickness, the length between the
// overhangs and the partial factors of the record.
void fill_plate(const Plate_Check &k, Gk9_Record *g) {
    const Anschluss_Geometry &geo = k.r->geometry;
    const Plate_Record &p = geo.intermediate_plate;
    Gk9_Reset(g);
    g->standard_safety = 0;
    g->gamma_M0 = k.r->safety.gamma[SAFETY_M0];
    g->gamma_M2 = k.r->safety.gamma[SAFETY_M2];
    g->mat = p.mat;
    g->b = p.b;
    g->t = p.t;
    g->l = p.l - (geo.intermediate_overhang_top + geo.intermediate_overhang_bottom);
}

// The resistance of the plate for the filled record, or -1 after a failed data check (whose value
// goes into *result). The component writes its derivation at levels above 1.
bool compute_plate(const Plate_Check &k, Gk9_Record *g, int *result) {
    const int check = Gk9_Check_Geometry(g, k.list, 1, 0);
    if (check != 0) {
        Rec_Line_Data_Check_Error(k.list, "");
        *result = check;
        return false;
    }
    if (Gk9_Compute(g, k.d2() ? k.list : nullptr, k.level) != 0 && *result == 0) *result = 1;
    return true;
}

void not_needed(const Plate_Check &k) {
    if (!k.list) return;
    if (k.d1()) OList_Printf(k.list, "  ê  "_cp);
    OList_Printf(k.list, "Nachweis nicht erforderlich %s\n", Rec_Verdict_Purple_Marks());
}

// Enters the utilisation into every element. A resistance of 0.001 N or less against a force that
// is present means the check could not be made: the error marker -1, never a silent pass.
void enter(const Plate_Check &k, double u, int *result) {
    for (int i = 0; i < k.elements(); ++i) {
        k.c[i]->side[0].u_zp = u;
        Nchw_Enter_Side_Utilisation(k.c[i], 0, u);
    }
    if (u < -0.001) *result = 1;
}

// The verdict of one check: the utilisation with the tolerance 1.001, written with the force and
// the resistance ("F" or "V" with the index zp).
double checked_utilisation(const Plate_Check &k, char symbol, double force, double resistance) {
    double u = force / resistance;
    u = Rec_Snap_Utilisation(u);
    if (k.list) {
        if (k.d1()) OList_Printf(k.list, "%sNachweis:  ", Rec_Line_Prefix);
        // both signs follow the utilisation, so a ratio within the tolerance reads as equal
        const char *sign = OList_Compare_Sign(static_cast<float>(u), 1.0f);
        OList_Printf(k.list,
                     "%c╬\\zp,Ed╬r = %.1lf kN  %s  %c╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = %.3lf  %s  1  %s\n"_cp,
                     symbol, force * 0.001, sign, symbol, resistance * 0.001, u, sign, Rec_Verdict_Utilisation(u));
    }
    return u;
}

// The utilisation of one check after its resistance was formed; -1 when there is none.
void conclude(const Plate_Check &k, char symbol, double force, double resistance, int *result) {
    if (k.d1())
        OList_Printf(k.list, "%sTragfähigkeit des Zwischenblechs:  %c╬\\zp,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                     symbol, resistance * 0.001);
    enter(k, resistance > 0.001 ? checked_utilisation(k, symbol, force, resistance) : -1.0, result);
}

// The flange force of one element in the plate's direction: tension flange and compression
// flange, each turned by its own angle (one model) or by 90 - (phi + alpha_b) with phi the
// inclination of the joint plane (two models).
void flange_forces(const Plate_Check &k, int i, double *F_t, double *F_c) {
    const Anschluss_Side_Result &s = k.side(i);
    if (k.c[1]) {
        const Anschluss_Side &g = k.r->geometry.right;
        const double cos_d = std::cos((90.0 - (g.end_plate_inclination + g.beam_angle)) * kRadPerDeg);
        *F_t = s.n_b_t * cos_d;
        *F_c = s.n_b_c * cos_d;
        return;
    }
    const Anschluss_Side &m = s.side_model;
    *F_t = m.inclined ? s.n_b_t * std::cos(m.beam_angle * kRadPerDeg) : s.n_b_t;
    if (m.haunched)
        *F_c = s.n_b_c * std::cos(m.haunch_angle * kRadPerDeg);
    else if (m.inclined)
        *F_c = s.n_b_c * std::cos(m.beam_angle * kRadPerDeg);
    else
        *F_c = s.n_b_c;
}

void normal_force(const Plate_Check &k, int *result) {
    double F_t = 0, F_c = 0;
    flange_forces(k, 0, &F_t, &F_c);
    if (k.c[1]) {
        double t2 = 0, c2 = 0;
        flange_forces(k, 1, &t2, &c2);
        F_t = std::fmax(F_t, t2);
        F_c = std::fmax(F_c, c2);
    }
    const double F = std::fabs(F_c) > std::fabs(F_t) ? F_c : F_t;
    const Anschluss_Side &m = k.side(0).side_model;
    if (k.d1()) OList_Printf(k.list, "%s╬_Normalkraft:\n"_cp, Rec_Line_Prefix);
    OList_Indent indent(k.list, k.level > 1);
    if (k.d1()) {
        OList_Printf(k.list, "%slokale Beanspruchung F╬\\zp,Ed╬r"_cp, Rec_Line_Prefix);
        if (k.d2()) {
            OList_Printf(k.list, " = max(|N╬\\b,t╬r"_cp);
            if (m.inclined) OList_Printf(k.list, "%scos(║╬\\b╬r)"_cp, Rec_Times_Sign);
            OList_Printf(k.list, "|,|N╬\\b,c╬r"_cp);
            if (m.haunched)
                OList_Printf(k.list, "%scos(║╬\\v╬r)"_cp, Rec_Times_Sign);
            else if (m.inclined)
                OList_Printf(k.list, "%scos(║╬\\b╬r)"_cp, Rec_Times_Sign);
            OList_Printf(k.list, "|)");
        }
        OList_Printf(k.list, " = %.2lf kN\n", std::fabs(F) * 0.001);
    }
    if (std::fabs(F) <= 0.001) return not_needed(k);
    Gk9_Record g;
    fill_plate(k, &g);
    g.tension = F < 0;
    g.compression = F > 0;
    g.section_class = 3;
    if (!compute_plate(k, &g, result)) return enter(k, -1.0, result);
    conclude(k, 'F', std::fabs(F), F > 0 ? g.N_c_Rd : g.N_t_Rd, result);
}

// The resistance of the two web welds between the plate and the member of an element's face
// section: two fillet welds, or one full-penetration weld when the throat reaches the web.
struct Web_Weld {
    double a, l_eff, F_w_Rd;
    bool full;
};

Web_Weld web_weld(const Plate_Check &k, const Anschluss_Side &m, FILE *list) {
    const Anschluss_Geometry &geo = k.r->geometry;
    const Profile_Record &face = m.face_section;
    Web_Weld w;
    w.a = m.weld_web.a;
    w.l_eff = geo.intermediate_plate.l - geo.intermediate_overhang_top - geo.intermediate_overhang_bottom - face.t_o -
              face.t_u;
    Plate_Record member;
    Plate_Clear(&member);
    Mat_Copy(&face.mat, &member.mat);
    const double gamma_M2 = k.r->safety.gamma[SAFETY_M2];
    const Plate_Record *plate = &geo.intermediate_plate;
    FILE *detail = k.level > 1 ? list : nullptr;
    w.full = w.a > face.t_w - 0.001;
    if (w.full) {
        const double f = WeldChk_Butt_Strength(plate, &member, gamma_M2, k.level > 0 ? list : nullptr, k.level);
        w.F_w_Rd = w.a * w.l_eff * f;
    } else if (Anschluss_Weld_Switch(k.r) == 1) {
        w.F_w_Rd = 2 * w.a * w.l_eff * WeldChk_Shear_Strength(plate, &member, gamma_M2, detail, k.level);
    } else {
        w.F_w_Rd = 1.1547005383792517 * w.a * w.l_eff *
                   WeldChk_Fillet_Strength_Cond1(plate, &member, gamma_M2, detail, k.level);
    }
    return w;
}

// The weld governs the plate's shear resistance when it is weaker by 0.01 N or more.
void weld_at_beam(const Plate_Check &k, double *V_Rd) {
    const Anschluss_Side &m = k.side(0).side_model;
    if (m.weld_web.a <= 0.1) return;
    const Web_Weld w = web_weld(k, m, k.list);
    const bool close = std::fabs(w.F_w_Rd - *V_Rd) < 0.01;
    const bool governs = !close && w.F_w_Rd < *V_Rd;
    if (k.d1()) {
        OList_Printf(k.list, "%sSchweißnähte am Träger:  F╬\\w,Rd╬r"_cp, Rec_Line_Prefix);
        if (k.d2()) {
            if (w.full)
                OList_Printf(k.list, " = f╬\\sw,d╬r%sa%sl╬\\eff╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
            else if (Anschluss_Weld_Switch(k.r) == 1)
                OList_Printf(k.list, " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r"_cp, Rec_Times_Sign, Rec_Times_Sign,
                             Rec_Times_Sign);
            else
                OList_Printf(k.list, " = 2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r/3╬/1/2╬r"_cp, Rec_Times_Sign, Rec_Times_Sign,
                             Rec_Times_Sign);
            OList_Printf(k.list, " = %.2lf kN", w.F_w_Rd * 0.001);
            OList_Printf(k.list, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm"_cp, w.a, w.l_eff);
            if (governs) OList_Printf(k.list, " %s", Rec_Verdict_Purple_Marks());
            OList_Printf(k.list, "\n");
        } else {
            OList_Printf(k.list, " = %.2lf kN", (close ? *V_Rd : w.F_w_Rd) * 0.001);
            if (governs)
                OList_Printf(k.list, " %s\n", Rec_Verdict_Purple_Marks());
            else
                OList_Printf(k.list, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, *V_Rd * 0.001);
        }
    }
    if (governs) {
        *V_Rd = w.F_w_Rd;
        Rec_Weld_Governs_Flag = 1;
    }
}

// The web weld at the column of the second model (that call writes no list).
void weld_at_column(const Plate_Check &k, double *V_Rd) {
    if (!k.c[1]) return;
    const Anschluss_Side &m = k.side(1).side_model;
    if (m.weld_web.a <= 0.1) return;
    const Web_Weld w = web_weld(k, m, nullptr);
    if (std::fabs(w.F_w_Rd - *V_Rd) >= 0.01 && w.F_w_Rd < *V_Rd) {
        *V_Rd = w.F_w_Rd;
        Rec_Weld_Governs_Flag = 1;
    }
}

void shear_force(const Plate_Check &k, int *result) {
    double V = std::fabs(k.side(0).v_b_w);
    if (k.c[1]) V = std::fmax(V, std::fabs(k.side(1).v_b_w));
    if (k.d1()) OList_Printf(k.list, "%s╬_Querkraft:\n"_cp, Rec_Line_Prefix);
    OList_Indent indent(k.list, k.level > 1);
    if (k.d1()) {
        OList_Printf(k.list, "%slokale Beanspruchung V╬\\zp,Ed╬r"_cp, Rec_Line_Prefix);
        if (k.d2()) OList_Printf(k.list, " = |V╬\\b,w╬r|"_cp);
        OList_Printf(k.list, " = %.2lf kN\n", V * 0.001);
    }
    if (V <= 0.001) return not_needed(k);
    Gk9_Record g;
    fill_plate(k, &g);
    g.shear = 1;
    if (!compute_plate(k, &g, result)) return enter(k, -1.0, result);
    double V_Rd = g.V_Rd;
    weld_at_beam(k, &V_Rd);
    weld_at_column(k, &V_Rd);
    conclude(k, 'V', V, V_Rd, result);
}

}  // namespace

int Nchw_Intermediate_Plate_Check(const Anschluss_Record *r, Anschluss_Case_Result *c, Anschluss_Case_Result *c2,
                                  FILE *list, int level) {
    if (!r || !c) return 0;
    const Anschluss_Geometry &g = r->geometry;
    const bool kind = g.kind == ANSCHLUSS_KIND_SPLICE || (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 3);
    if (!kind || g.right.connection_type != ANSCHLUSS_WELDED || g.intermediate_plate.t <= 0.1) return 0;
    const Plate_Check k{r, {c, c2}, list, level};
    if (list) {
        OList_End_Paragraph(list);
        OList_Heading(list, OList_Heading_Level, "%s", "Nachweis des Zwischenblechs");
        OList_Add_Space_Before(0.3);
    }
    int result = 0;
    normal_force(k, &result);
    int shear = 0;
    shear_force(k, &shear);
    return shear != 0 ? shear : result;
}
