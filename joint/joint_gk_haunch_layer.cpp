// Components 20 and 15 through the dispatcher: the haunched beam in compression at the haunched
// flange (projected back into the joint's plane) with the other flange by component 7 on a
// section built here, and the end plate on a thermal separation layer with its row forces and the
// characteristic forces of the layer's approval.
#include "joint_components.h"
#include "joint_gk_common.h"

#include "annex_set.h"
#include "column_web_common.h"
#include "fastener.h"
#include "gk15_layer.h"
#include "gk20_haunch.h"
#include "gk7_beam_flange.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_geometry.h"
#include "profile_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "num_constants.h"

#include <cmath>
#include <memory>

using namespace joint_gk;

namespace {

// ---------------------------------------------------------------------------------------------
// Component 20

struct Gk20_Work {
    Gk20_Record r;
    double F[2];  // haunched (lower) flange, other flange
    double alpha_b, alpha_vg, cos_b, cos_v, cos_vg;
};

int gk20_preconditions(Joint_Component_Call *c) {
    if (c->s->components.transform.beam_class != 0 || Nad_Get_Header_Option() != 0) return JOINT_GO_ON;
    Rec_Line_Data_Check_Error(c->list, "(Querschnittsklasse des Trägers)"_cp);
    return 1;
}

void gk20_reset(void *w) { Gk20_Reset(&make<Gk20_Work>(w).r); }

void gk20_fill(void *w, Joint_Component_Call *c) {
    Gk20_Work &k = work<Gk20_Work>(w);
    Gk20_Record &r = k.r;
    const Anschluss_Side &m = model(c);
    const Anschluss_Transformation_Block &t = c->s->components.transform;
    const double a_b = m.inclined ? m.beam_angle : 0.0;
    const double a_v = m.haunch_angle;
    k.alpha_b = a_b;
    k.cos_b = 1.0;
    double tan_b = 0.0;
    k.alpha_vg = a_v;
    if (std::fabs(a_b) > 0.001) {
        k.alpha_vg = a_v - a_b;
        k.cos_b = std::cos(a_b * kRadPerDeg);
        tan_b = std::tan(a_b * kRadPerDeg);
    }
    k.cos_v = std::fabs(a_v) > 0.001 ? std::cos(a_v * kRadPerDeg) : 1.0;
    k.cos_vg = std::cos(k.alpha_vg * kRadPerDeg);
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.gamma_M1 = gamma(c, SAFETY_M1);
    r.t_wv = m.haunch_web_thickness;
    r.b_fv = m.haunch_flange_width;
    r.t_fv = m.haunch_flange_thickness;
    r.s_v = m.haunch_rolled ? m.haunch_root_radius : m.haunch_weld * 1.4142135623730951;
    r.alpha_v = k.alpha_vg;
    r.L_v = m.haunch_length / k.cos_b - m.beam.h * tan_b;
    r.material = m.beam.mat;
    // The haunched section at the column is always checked. The haunch end on the beam is the beam
    // web in transverse compression, buckling included: it follows the record's beam-web buckling
    // switch, which also decides whether the beam's stiffeners count there (`beam_stiffener_used`).
    // On a welded frame corner whose beam has a bolted splice, the haunch ends at the splice's end
    // plate, which holds the web: no check there.
    r.column_check = 1;
    r.beam_check = Anschluss_Buckling_Switch(c->record) && !c->frame_corner_splice ? 1 : 0;
    // The weld-throat switch of the settings from program kind 2; the module only carries it in its
    // file form (its component-7 pass at the column takes no welds).
    r.file_switch = Anschluss_Program_Kind >= 2 ? c->record->geometry.geometry_switch_h : 0;
    r.c_st = 0;
    r.from_section = 1;
    Profile_Copy(&m.beam, &r.section);
    r.section_class = t.beam_class > 0 ? t.beam_class : 1;
    r.V_Ed_v = t.v_ed_mv;
    r.sigma_com_Ed = t.sigma_com_b;
    if (t.beam_stiffener_used) {
        r.stiffened = m.stiffeners;
        Plate_Copy(&m.stiffener_plate, &r.stiffener);
        if (r.stiffener.b < 0.1) r.stiffener.b = Profile_Flange_Outstand(&m.beam);
    }
    if (c->list && c->level >= 1 && a_b * kRadPerDeg > 0.001) {
        OList_Printf(c->list, "%sTransformation in die Betrachtungsebene (wg. Trägerneigung):\n"_cp, Rec_Line_Prefix);
        OList_Printf(c->list,
                     "%s  L╬\\v,Gk20╬r = L╬\\v╬r/cos(║╬\\b╬r)-h╬\\b╬r%stan(║╬\\b╬r) = %.1lf mm,  ║╬\\v,Gk20╬r = %.2lf°\n"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, r.L_v, r.alpha_v);
    }
}

int gk20_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk20_Check_Geometry(&work<Gk20_Work>(w).r, c->list, extra, flag);
}

// The section of the other flange, welded, its throats from the face section's roots or welds
// (mirrored like the flanges). In the joint's plane: the face section's depth and web with its
// flanges turned over. From program kind 2 on an inclined beam, perpendicular to the beam: the
// depth with the haunch, the haunch flange above (t_fv / cos alpha_b) and the beam's upper flange
// below, the web the thinner of the beam's and the haunch's.
Profile_Record other_flange_section(const Anschluss_Side &m, const Gk20_Work &k, bool across_beam) {
    const Profile_Record &f = m.face_section;
    Profile_Record p;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_PARAMETRIC;
    p.type = 4;
    if (across_beam) {
        const Profile_Record &b = m.beam;
        p.h = b.h + std::tan(k.alpha_vg * kRadPerDeg) * k.r.L_v;
        p.t_w = m.haunch_web_thickness > 0.1 ? std::min(b.t_w, m.haunch_web_thickness) : b.t_w;
        p.b_o = m.haunch_flange_width;
        p.t_o = m.haunch_flange_thickness / k.cos_b;
        p.b_u = b.b_o;
        p.t_u = b.t_o;
    } else {
        p.h = f.h;
        p.t_w = f.t_w;
        p.b_o = f.b_u;
        p.t_o = f.t_u;
        p.b_u = f.b_o;
        p.t_u = f.t_o;
    }
    p.rolled = 0;
    p.a_top = f.rolled ? f.r_bottom * 0.7071067811865475 : f.a_bottom;
    p.a_bottom = f.rolled ? f.r_top * 0.7071067811865475 : f.a_top;
    p.mat = m.beam.mat;
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

// A value of the section perpendicular to the beam referred to the joint's plane (program kind 2).
void joint_plane_line(FILE *list, int level, double F, const char *angle) {
    if (!list || level < 1 || F <= 0.001) return;
    OList_Printf(list, "%s%sTragfähigkeit bezogen auf die Anschlussebene╬r F╬\\c,v,Rd╬r%scos(║╬\\%s╬r) = %.2lf kN\n"_cp,
                 Rec_Line_Prefix, level != 1 ? "╬H"_cp : "", Rec_Times_Sign, angle, F * 0.001);
}

int gk20_compute(void *w, Joint_Component_Call *c) {
    Gk20_Work &k = work<Gk20_Work>(w);
    FILE *list = c->list;
    const int level = c->level;
    const Anschluss_Side &m = model(c);
    const bool kind2 = Anschluss_Program_Kind >= 2;
    const bool inclined = std::fabs(k.alpha_b) > 0.001;
    int result = Gk20_Compute(&k.r, list, level);
    const double F = k.r.F_c_v_Rd;
    if (kind2) {
        k.F[0] = F >= GK20_UNLIMITED ? F : F * k.cos_v;
        joint_plane_line(list, level, k.F[0], "v");
    } else {
        const double factor = inclined ? k.cos_v / k.cos_vg : 1.0;
        k.F[0] = F >= GK20_UNLIMITED ? F : F * factor;
        if (list && level >= 1 && k.alpha_b * kRadPerDeg > 0.001) {
            OList_Indent in(list, true);
            OList_Printf(list, "%sRücktransformation (wg. Trägerneigung) F╬\\c,v,Rd╬r%scos(║╬\\v╬r)/cos(║╬\\v,Gk20╬r) = %.2lf kN\n"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, k.F[0] * 0.001);
        }
    }
    if (result != 0) return result;
    if (m.haunch_both_flanges) {
        k.F[1] = k.F[0];
        if (list && level >= 1) {
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n"_cp, Rec_Line_Prefix);
            OList_Indent in(list, true);
            OList_Printf(list, "%sF╬\\c,v,Rd╬r%scos(║╬\\v╬r)/cos(║╬\\v,Gk20╬r) = %.2lf kN\n"_cp, Rec_Line_Prefix,
                         Rec_Times_Sign, k.F[1] * 0.001);
        }
        return 0;
    }
    // The other flange by component 7.
    const bool across_beam = kind2 && inclined;
    if (list && level >= 1) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬HTragfähigkeit des oberen Trägerflanschs (Gk 7):\n"_cp, Rec_Line_Prefix);
        if (across_beam)
            OList_Printf(list, "%sBerechnung bezogen auf die Ebene senkrecht zum Träger\n"_cp, Rec_Line_Prefix);
    }
    const Anschluss_Transformation_Block &t = c->s->components.transform;
    if (t.beam_class == 0) {
        Rec_Line_Data_Check_Error(list, "(Querschnittsklasse des Trägers)"_cp);
        return 1;
    }
    auto g7 = std::make_unique<Gk7_Record>();
    Gk7_Record &r = *g7;
    Gk7_Reset(&r);
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.section_class = t.beam_class;
    r.V_Ed = t.v_ed_mv;
    r.from_profile = 1;
    const Profile_Record section = other_flange_section(m, k, across_beam);
    r.profile = section;
    Gk7_Check_Geometry(&r, nullptr, 0, 0);
    // From program kind 2 the welds of the compressed flange with the local weld-resistance switch.
    if (kind2 && c->record->geometry.geometry_switch_h) {
        r.welds = 1;
        r.weld_method = c->record->weld_method;
        r.gamma_M2 = gamma(c, SAFETY_M2);
        r.a_f = throat(m.weld_top, r.t_f);
        r.s_c = side(c).contact_share;
    }
    if (list && level >= 2) {
        OList_Printf(list, "%sHöhe des Trägers einschl. Voute h = %.1lf mm"_cp, Rec_Line_Prefix, r.h);
        OList_Printf(list, ",  Stegdicke t╬\\w╬r = %.2lf mm\n"_cp, r.profile.t_w);
        OList_Printf(list, "%sFlanschbreite, -dicke b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, Rec_Line_Prefix, r.b_f, r.t_f);
        OList_Printf(list, ",  Widerstandsmoment W╬\\y╬r = %.3lf cm·\n"_cp, r.W * 0.001);
    }
    r.profile = section;
    const int check = Gk7_Check_Geometry(&r, list, c->extra_info, 0);
    if (check != 0) {
        Rec_Line_Data_Check_Error(list, "");
        return check;
    }
    result = Gk7_Compute(&r, list, level);
    k.F[1] = r.F_c_fb_Rd;
    if (across_beam) {
        k.F[1] *= k.cos_b;
        joint_plane_line(list, level, k.F[1], "b");
    }
    return result;
}

void gk20_store(void *w, Joint_Component_Call *c) {
    const Gk20_Work &k = work<Gk20_Work>(w);
    c->s->components.gk20_f_c_v_rd[0] = k.F[0];
    c->s->components.gk20_f_c_v_rd[1] = k.F[1];
}

// ---------------------------------------------------------------------------------------------
// Component 15

struct Gk15_Work {
    Gk15_Record r;
    int result;
};

int gk15_preconditions(Joint_Component_Call *c) {
    const Anschluss_Side &S = side(c);
    if (S.connection_type != ANSCHLUSS_END_PLATE || S.layer_type < 1) return 0;
    if (S.bolts_per_row == 2 || S.bolts_per_row == 4) return JOINT_GO_ON;
    Rec_Line_Data_Check_Error(c->list, "(Anzahl Schrauben je Reihe)");
    return 1;
}

void gk15_reset(void *w) { Gk15_Reset(&make<Gk15_Work>(w).r); }

void gk15_fill(void *w, Joint_Component_Call *c) {
    Gk15_Record &r = work<Gk15_Work>(w).r;
    const Anschluss_Side &S = side(c);
    const Anschluss_Side &m = model(c);
    const Anschluss_Side_Result &s = *c->s;
    r.approval = S.layer_type - 1;
    r.gamma_me = S.layer_safety;
    Plate_Copy(&S.layer_plate, &r.layer);
    r.h_b = m.face_section.h;
    r.t_fb = m.face_section.t_o;
    // The rows measured from the system axis of the beam, the layer's edge at the plate's.
    r.z_sb = m.face_section.z_s;
    r.z_se = m.face_section.z_s + m.end_plate_overhang_top;
    const int N = all_rows(c);
    r.rows = N;
    r.bolts_per_row = S.bolts_per_row;
    r.uniform_bolt_forces = S.layer_bolt_forces;
    double y = m.edge_top;
    const int n_e = std::clamp(s.elastic_rows, 0, N);
    for (int i = 0; i < N; ++i) {
        if (i > 0) y += m.pitch[i - 1];
        r.z_r[i] = y - r.z_se;
        const int bolts = m.row_bolts[i] > 0 ? m.row_bolts[i] : S.bolts_per_row;
        r.f_r[i] = i < n_e ? s.u_m * s.f_tr_rd[i] / bolts : 0.0;
    }
    Bolt_Copy(&S.bolts, &r.fastener);
    r.f_pc = S.layer_preload;
    // The approvals' characteristic forces: the design values over 1.4, the shear acting at the
    // middle of the layer.
    r.n_k = s.n_d * 0.7142857142857143;
    r.m_k = s.m_d * 0.7142857142857143;
    if (std::fabs(s.v_d) > 0.001)
        r.m_k += 0.7142857142857143 * (s.v_d * 0.5 * S.layer_plate.t) / std::cos(m.beam_angle * kRadPerDeg);
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.t_p = S.end_plate.t;
    r.a_p = m.weld_bottom.a;
    r.v_ed = s.v_d;
    r.u_e = S.layer_edge_distance;
}

int gk15_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk15_Check_Geometry(&work<Gk15_Work>(w).r, c->list, extra, flag);
}

int gk15_compute(void *w, Joint_Component_Call *c) {
    Gk15_Work &k = work<Gk15_Work>(w);
    return k.result = Gk15_Compute(&k.r, c->list, c->level);
}

void gk15_store(void *w, Joint_Component_Call *c) {
    const Gk15_Work &k = work<Gk15_Work>(w);
    const Gk15_Record &r = k.r;
    Anschluss_Component_Results &res = c->s->components;
    res.u_tt = r.u_layer;
    res.u_ts = r.u_bolts;
    if (k.result == 0 && r.f_ce_rd > 0.001) {
        res.gk15_f_c_e_rd = r.f_ce_rd;
        res.gk15_companion = r.a_eff;
        c->s->stiffness_in.layer_area = r.a_eff;
    } else {
        c->s->status &= ~bit(15);
    }
}

const Joint_Component_Module kGk20 = {sizeof(Gk20_Work), gk20_preconditions, gk20_reset, gk20_fill, gk20_check,
                                      sketch_step<Gk20_Work>, gk20_compute,       gk20_store};
const Joint_Component_Module kGk15 = {sizeof(Gk15_Work), gk15_preconditions, gk15_reset, gk15_fill, gk15_check,
                                      sketch_step<Gk15_Work>, gk15_compute,       gk15_store};

}  // namespace

void Joint_Register_Haunch_Layer_Modules(void) {
    register_module(20, &kGk20);
    register_module(15, &kGk15);
}
