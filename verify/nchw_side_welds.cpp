// The welds of the beam end at the connection face of one side: the weld group of up to eight
// lines from the side's three welds on the section at the face, checked on the line cross-section,
// and the deflection forces of inclined flanges, by the directional method on the flange weld or
// through the weld component.
#include "nchw_verify_side.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "mat_record.h"
#include "nchw_face_section.h"
#include "nchw_flange_forces.h"
#include "nchw_results.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "rec_version.h"
#include "safety.h"
#include "weld_check.h"
#include "weld_connection.h"
#include "weld_record.h"
#include "weldline.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

Nchw_Weld_Line_Check_Fn Nchw_Weld_Line_Check = WeldLine_Check;
Nchw_Weld_Connection_Check_Fn Nchw_Weld_Connection_Check = WeldChk_Check_Connection;

namespace {

bool full_butt(const Weld_Record &w) { return w.kind == WELD_BUTT && w.full_pen; }
bool has_weld(const Weld_Record &w) { return w.a > 0.1; }
void space(FILE *list) {
    if (list) OList_Add_Space_Before(0.3);
}

struct Welds {
    Anschluss_Record *rec;
    int side;
    Anschluss_Case_Result *c;
    Anschluss_Side_Result &s;
    const Anschluss_Side &S;
    const char *M;
    FILE *list;
    int level;
    int sketch;
    bool L = false;
    const char *pre = Rec_Line_Prefix;

    const Anschluss_Side &m() const { return s.side_model; }
    int kind() const { return rec->geometry.kind; }
    bool splice() const { return kind() == ANSCHLUSS_KIND_SPLICE; }
    bool welded() const { return S.connection_type == ANSCHLUSS_WELDED; }
    bool end_plate() const { return S.connection_type == ANSCHLUSS_END_PLATE; }
    const Profile_Record &column() const { return rec->geometry.column.section; }
    // The component-19 switch: the welds count as basic component 19, which takes the simplified
    // weld method (the weld switch at 1) and a connection that does not exclude the component;
    // otherwise the welds are checked by the directional method. The weld switch is the weld
    // method the user chose for the connection.
    bool component_19() const {
        return Anschluss_Weld_Switch(rec) == 1 && Anschluss_Weld_Exclusion_Switch(rec) == 0;
    }
    double contact() const { return std::clamp(m().contact_share, 0.0, 0.75); }

    // The legend line of one flange's welds: outside, and inside unless welded through.
    void flange_legend(const Weld_Record &w, const char *outside, const char *inside, const char *flange) {
        if (!has_weld(w) && !full_butt(w)) return;
        OList_Printf(list, outside, pre);
        OList_Printf(list, flange, M);
        if (!full_butt(w)) {
            OList_Printf(list, "%s", " außen"_cp);
            OList_Printf(list, " ╬t"_cp);
            OList_Printf(list, "%s", inside);
            OList_Printf(list, flange, M);
            OList_Printf(list, " innen");
        }
        OList_Printf(list, "\n");
    }

    void legend() {
        if (!L) return;
        const double tab = 35.0;
        OList_Set_Tabs(2, nullptr, &tab, 1);
        OList_Set_Paragraph_Style(3);
        const Weld_Record &w1 = m().weld_top, &w2 = m().weld_web, &w3 = m().weld_bottom;
        flange_legend(w1, "%sNaht 1:  ", "Nähte 2,3:  "_cp, "%sflansch mit Zug");
        if (has_weld(w2)) {
            if (has_weld(w1) || has_weld(w3))
                OList_Printf(list, " ╬t"_cp);
            else
                OList_Printf(list, "%s", pre);
            OList_Printf(list, "Nähte 4,5:  "_cp);
            OList_Printf(list, "%ssteg beidseitig", M);
            OList_Printf(list, "\n");
        }
        flange_legend(w3, "%sNaht 8:  ", "Nähte 6,7:  "_cp, "%sflansch mit Druck");
        OList_Set_Paragraph_Style(4);
    }

    // The column flange as the plate the beam is welded to.
    Plate_Record column_flange() const {
        Plate_Record p;
        Plate_Clear(&p);
        Mat_Copy(&column().mat, &p.mat);
        p.t = column().t_u;
        p.b = column().b_u;
        return p;
    }
    // A splice's beam welded to the other beam: a plate of the beam's steel as thick as the
    // section's thickest part.
    Plate_Record beam_plate() const {
        const Profile_Record &b = m().face_section;
        Plate_Record p;
        Plate_Clear(&p);
        Mat_Copy(&b.mat, &p.mat);
        p.t = std::max({b.t_o, b.t_u, b.t_w});
        return p;
    }
    static void cut_to(Profile_Record &section, double width) {
        if (width <= 0.001 || (section.b_o <= width && section.b_u <= width)) return;
        section.b_o = std::min(section.b_o, width);
        section.b_u = std::min(section.b_u, width);
        Profile_Build(&section, nullptr, 0, nullptr);
    }

    // Step 2: the weld group of eight lines and its check on the line cross-section.
    int weld_group(double *u_w) {
        WeldLine_Record wl;
        WeldLine_Init(&wl);
        wl.gamma_M2 = rec->safety.gamma[SAFETY_M2];
        Profile_Copy(&m().face_section, &wl.section);
        wl.check_switch = Nchw_Verification_Flag(rec);
        wl.directional = component_19() ? 0 : 1;
        const Plate_Record &zw = rec->geometry.intermediate_plate;
        const bool splice_welded = splice() && welded();
        const bool intermediate = splice_welded && zw.t > 0.1;
        // Without the local weld resistance the line check leaves out the minimum-length rule and
        // (always for a welded splice, whose welds join the beam ends directly) the throat rules.
        const int local_off = rec->geometry.geometry_switch_h == 0 ? 1 : 0;
        wl.skip_min_length = local_off;
        wl.skip_throat_rules = splice_welded ? 1 : local_off;
        if (end_plate()) {
            Plate_Copy(&m().end_plate, &wl.plate);
            cut_to(wl.section, wl.plate.b);
        } else if (intermediate) {
            Plate_Copy(&zw, &wl.plate);
            cut_to(wl.section, wl.plate.b);
        } else if (splice_welded) {
            wl.plate = beam_plate();
        } else {
            wl.plate = column_flange();
            Plate_Check_Dimensions(&wl.plate, nullptr, 0, 0x41, nullptr);
        }
        const Profile_Record &p = wl.section;
        double r_t = 0, r_c = 0, q_t = 0, q_c = 0;
        Profile_Root_Sizes(&p, &r_t, &r_c, &q_t, &q_c);
        const double b_p = end_plate() ? m().end_plate.b : 1e20;
        const double b_col = splice() ? 1e20 : column().b_u;
        const double B_t = std::min({p.b_o, b_p, b_col}), B_c = std::min({p.b_u, b_p, b_col});
        // The inside flange welds; a flange too narrow for them has none.
        const double l_t = std::max((std::min(B_t - 2 * q_t, b_col) - p.t_w) / 2 - r_t, 0.0);
        const double l_c = std::max((std::min(B_c - 2 * q_c, b_col) - p.t_w) / 2 - r_c, 0.0);
        const double a1 = m().weld_top.a, a2 = m().weld_web.a, a3 = m().weld_bottom.a;
        const int numbers[8] = {1, 2, 4, 8, 6, 3, 5, 7};
        const double throats[8] = {a1, a1, a2, a3, a3, a1, a2, a3};
        const double lengths[8] = {B_t, l_t, p.d_w, B_c, l_c, l_t, p.d_w, l_c};
        for (int i = 0; i < 8; ++i) {
            wl.weld_no[i] = numbers[i];
            wl.a_w[i] = lengths[i] > 0.001 ? throats[i] : 0.0;
            wl.l_w[i] = lengths[i];
        }
        wl.butt_flag[0] = wl.butt_flag[1] = wl.butt_flag[5] = full_butt(m().weld_top);
        wl.butt_flag[3] = wl.butt_flag[4] = wl.butt_flag[7] = full_butt(m().weld_bottom);
        if (splice_welded && !intermediate) {
            // The beam ends butt against each other: a butt-weld group with the weld angle 0.
            wl.weld_kind = WELD_BUTT;
            wl.theta = 0;
            const int weld_kind = S.splice_weld_sides;
            if (weld_kind == 1) {
                wl.a_w[2] = wl.a_w[6] = a2 / 2;
                wl.a_w[1] = wl.a_w[5] = wl.a_w[4] = wl.a_w[7] = 0;
            } else if (weld_kind == 0) {
                wl.a_w[1] = wl.a_w[5] = wl.a_w[4] = wl.a_w[7] = 0;
            }
        }
        const int sub = rec->geometry.sub_kind;
        if (kind() == ANSCHLUSS_KIND_FRAME && (sub == 1 || sub == 2) && welded()) {
            // The flange at the head plate is welded through over its thickness, at most over the
            // head plate's thickness t_k when one is given.
            const double t_k = rec->geometry.strap_thickness;
            auto through = [t_k](double t_f) { return t_k > 0.001 ? std::min(t_f, t_k) : t_f; };
            if (!s.mirrored) {
                wl.a_w[0] = through(sub == 1 ? p.t_o : column().t_o);
                wl.butt_flag[0] = 1;
                wl.a_w[1] = wl.a_w[5] = 0;
            } else {
                wl.a_w[3] = through(sub == 1 ? p.t_u : column().t_u);
                wl.butt_flag[3] = 1;
                wl.a_w[4] = wl.a_w[7] = 0;
            }
            wl.skip_min_length = wl.skip_throat_rules = 1;
        }
        // An end plate's welds lie at its inner face: they take the moment there, M'_d, as the
        // flange forces and the beam section do. The moment at the column face may be the smaller
        // one (shear and moment of opposite signs), which would leave the welds unchecked for it.
        const double m_weld = end_plate() ? s.m_d_conn : s.m_d;
        if (L && end_plate())
            OList_Printf(list, "%sMoment am Ort der Nähte (Anschnitt Stirnblech-Träger): M'╬\\d╬r = %.2lf kNm\n"_cp,
                         pre, m_weld * 1e-6);
        wl.N = -s.n_d;
        wl.M_y = -m_weld;
        wl.V_z = s.v_d;
        wl.contact_share = contact();
        const int rc = Nchw_Weld_Line_Check(&wl, list, level, rec->print.extra_information, sketch,
                                            rec->print.intermediate_results);
        *u_w = wl.U_max;
        return rc;
    }

    // The plate the flange is welded to.
    Plate_Record plate_1(const Plate_Record &flange) const {
        if (end_plate()) return m().end_plate;
        if (splice()) return flange;
        return column_flange();
    }

    // One flange weld by the directional method under the flange force F. Returns its U.
    double flange_weld(const Weld_Record &w, double alpha, double t_f, double b, double c_f, double F, bool tension) {
        Safety_Factor_Set sf;
        Safety_Clear(&sf);
        sf.gamma[SAFETY_M0] = rec->safety.gamma[SAFETY_M0];
        sf.gamma[SAFETY_M2] = rec->safety.gamma[SAFETY_M2];
        Weld_Connection_Record r;
        WeldChk_Init_Connection(&r);
        r.safety = &sf;
        WeldChk_Copy_Weld(&w, &r.weld);
        const bool butt = full_butt(w);
        r.weld.kind = butt ? WELD_BUTT : WELD_FILLET;
        r.weld.full_pen = butt ? 1 : 0;
        const double l_w = butt ? b / 2 : (b + 2 * c_f) / 2;
        r.weld.l_w = l_w;
        Plate_Record flange;
        Plate_Clear(&flange);
        Mat_Copy(&m().face_section.mat, &flange.mat);
        flange.t = std::cos(alpha * kRadPerDeg) * t_f;
        flange.b = b;
        r.plate2 = flange;
        r.plate1 = plate_1(flange);
        r.arrangement = WELD_BOTH_SIDES;
        r.options = WELDCON_DIRECTIONAL;
        r.load_kind = WELD_LOAD_FORCES;
        r.check = 1;
        r.N = F;
        const int check_level = std::max(level, 1) - 1;
        if (list) {
            OList_Printf(list, "%s", pre);
            if (L) OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "%s", tension ? "Schweißnähte Zugflansch"_cp : "Schweißnähte Druckflansch"_cp);
            if (level == 0) {
                OList_Printf(list, ":  ");
            } else {
                OList_Printf(list, "\n");
                const char *force = tension ? "%sZugkraft N╬\\b,t╬r = %.1lf kN\n"_cp : "%sDruckkraft N╬\\b,c╬r = %.1lf kN\n"_cp;
                if (level < 2) {
                    OList_Printf(list, force, pre, F * 0.001);
                } else {
                    const OList_Indent in(list);
                    OList_Printf(list, force, pre, F * 0.001);
                    if (butt)
                        OList_Printf(list, "%sdurchgeschweißte Stumpfnaht (a = %.1lf mm)\n"_cp, pre, w.a);
                    else
                        OList_Printf(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", pre, w.a);
                    OList_Printf(list, "%sNahtlänge l╬\\w╬r = "_cp, pre);
                    OList_Printf(list, "(");
                    OList_Printf(list, "b╬\\f╬r"_cp);
                    if (!butt) OList_Printf(list, " + 2%sc╬\\f╬r"_cp, Rec_Times_Sign);
                    OList_Printf(list, ")/2");
                    OList_Printf(list, " = %.1lf mm", l_w);
                    OList_Printf(list, ",  Flanschwinkel ┌ = %.1lf°"_cp, w.angle);
                    OList_Printf(list, "\n");
                }
            }
        }
        Nchw_Weld_Connection_Check(&r, list, check_level, 0, "");
        return r.U_max;
    }

    void separately() {
        if (list)
            OList_Printf(list, "%sUmlenkkräfte aus Flanschneigung sind gesondert nachzuweisen %s\n"_cp, pre,
                         Rec_Verdict_Red_Marks());
    }

    static void enter(double *u_w, double u) {
        if (u < -0.001)
            *u_w = u;
        else if (*u_w > -0.001)
            *u_w = std::max(*u_w, u);
    }

    // Step 3: the directional method on the flange welds.
    void directional(double *u_w) {
        if (L) OList_Printf(list, "%s╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n"_cp, pre);
        const Weld_Record &w1 = m().weld_top, &w3 = m().weld_bottom;
        const Profile_Record &p = m().face_section;
        const double alpha = m().inclined ? m().beam_angle : 0.0;
        bool verified = false;
        if (has_weld(w1) && std::fabs(w1.angle - 90) > 0.1 && std::fabs(s.v_b_t) > 0.001) {
            enter(u_w, flange_weld(w1, alpha, p.t_o, p.b_o, p.cf_top, s.n_b_t, true));
            verified = true;
        }
        const double alpha_c = m().haunched ? m().haunch_angle : alpha;
        if (has_weld(w3) && std::fabs(w3.angle - 90) > 0.1 && std::fabs(s.v_b_c) > 0.001) {
            enter(u_w, flange_weld(w3, alpha_c, p.t_u, p.b_u, p.cf_bottom, (1 - contact()) * s.n_b_c, false));
            verified = true;
        }
        if (!verified) separately();
    }

    // Step 4: the deflection forces through basic component 19.
    void simplified(double *u_w) {
        if (L) OList_Printf(list, "%s╬HNachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)\n"_cp, pre);
        if (!(s.status & (1 << 18))) {
            separately();
            return;
        }
        const Anschluss_Geometry *g = &rec->geometry;
        bool verified = false;
        for (int part = 1; part <= 2; ++part) {
            const bool tension = part == 1;
            if (std::fabs(tension ? s.v_b_t : s.v_b_c) < 0.001) continue;
            double f_ed = Nchw_Face_Flange_Forces(19, part, g, side, c->side, nullptr, 0);
            if (!tension) f_ed *= 1 - contact();
            const double f_rd = Nchw_Group_Resistances(19, part, g, side, &s, nullptr, 0);
            if (f_ed <= 0.001 || f_rd <= 0.001) continue;
            verified = true;
            const float u_f = float(f_ed / f_rd);
            const double u = Rec_Snap_Utilisation(double(u_f));
            if (list) {
                OList_Printf(list, "%s%s", pre, tension ? "Zugflansch: " : "Druckflansch: ");
                if (L) {
                    Nchw_Group_Resistances(19, part, g, side, &s, list, 0);
                    OList_Printf(list, ",  ");
                    Nchw_Face_Flange_Forces(19, part, g, side, c->side, list, 2);
                    OList_Printf(list, "\n%s", pre);
                }
                OList_Printf(list, "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U╬\\w,f╬r = %.3lf  %s  1  %s\n"_cp,
                             f_ed * 0.001, OList_Compare_Sign(float(f_ed), float(f_rd)), f_rd * 0.001, u,
                             OList_Compare_Sign(float(u), 1.0f), Rec_Verdict_Utilisation(u));
            }
            if (u < -0.001 || (*u_w > -0.001 && u > *u_w)) *u_w = u;
        }
        if (!verified) separately();
    }
};

}  // namespace

int Nchw_Check_Welds(Anschluss_Record *record, int side, Anschluss_Case_Result *c, const char *member, FILE *list,
                     int level, int sketch) {
    if (!record || !c || side < 0 || side > 1) return 1;
    const Anschluss_Side *S = Anschluss_Geometry_Side(&record->geometry, side);
    if (!S) return 1;
    Anschluss_Side_Result &s = c->side[side];
    Welds w{record, side, c, s, *S, member ? member : "Träger"_cp, list, level, sketch};
    w.L = list && level > 0;
    w.legend();
    double u_w = 0;
    int result = w.weld_group(&u_w);
    const bool deflection = std::fabs(s.v_b_t) > 0.001 || std::fabs(s.v_b_c) > 0.001;
    if (deflection) {
        if (w.component_19())
            w.simplified(&u_w);
        else
            w.directional(&u_w);
    }
    s.u_sb = u_w;
    if (u_w < -0.001) {
        result = 1;
        s.u_max = u_w;
        c->case_u_max = u_w;
    } else {
        if (u_w > s.u_max && s.u_max > -0.001) s.u_max = u_w;
        c->case_u_max = Nchw_Max_Utilisation(c->case_u_max, s.u_max);
    }
    space(list);
    return result;
}
