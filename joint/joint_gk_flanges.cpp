// Components 7 and 19 through the dispatcher: the beam flange and web in compression at the lower
// and the upper flange (referred to the joint's plane, with the triangular rib at either flange and
// its effectiveness kept per flange), and the flange welds of an inclined or haunched beam.
#include "joint_components.h"
#include "joint_gk_common.h"

#include "column_web_common.h"
#include "gk19_weld.h"
#include "gk7_beam_flange.h"
#include "joint_triangular_rib.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "weld_record.h"
#include "num_constants.h"

#include <cmath>

using namespace joint_gk;

namespace {

// ---------------------------------------------------------------------------------------------
// Component 7

struct Gk7_Work {
    Gk7_Record r;
    double F[2];          // lower, upper flange
    double V_pl;
    int rib_present[2];
    int rib_ineffective[2];
    double dV[2];
};

double cos_b(const Anschluss_Side &m) { return m.inclined ? std::cos(m.beam_angle * kRadPerDeg) : 1.0; }

int gk7_preconditions(Joint_Component_Call *c) {
    if (c->s->components.transform.beam_class != 0) return JOINT_GO_ON;
    Rec_Line_Data_Check_Error(c->list, "(Querschnittsklasse des Trägers)"_cp);
    return 1;
}

void gk7_reset(void *w) { Gk7_Reset(&make<Gk7_Work>(w).r); }

// The record for the flange in compression: the lower one as it is, the upper one with the section
// turned over so that the compressed flange lies below again.
void gk7_section(Joint_Component_Call *c, Gk7_Record &r, bool upper) {
    const Anschluss_Side &m = model(c);
    Profile_Copy(&m.beam, &r.profile);
    if (upper) {
        Profile_Record &p = r.profile;
        std::swap(p.b_o, p.b_u);
        std::swap(p.t_o, p.t_u);
        std::swap(p.a_top, p.a_bottom);
        std::swap(p.r_top, p.r_bottom);
        std::swap(p.full_pen_top, p.full_pen_bottom);
    }
    if (Anschluss_Program_Kind >= 2 && c->record->geometry.geometry_switch_h) {
        const Weld_Record &weld = upper ? m.weld_top : m.weld_bottom;
        r.welds = 1;
        r.weld_method = c->record->weld_method;
        r.gamma_M2 = gamma(c, SAFETY_M2);
        r.a_f = throat(weld, upper ? m.beam.t_o : m.beam.t_u);
        r.b_f = upper ? m.beam.b_o : m.beam.b_u;
        r.alpha_f = m.inclined ? m.beam_angle : 0.0;
        r.s_c = side(c).contact_share;
    }
}

void gk7_fill(void *w, Joint_Component_Call *c) {
    Gk7_Record &r = work<Gk7_Work>(w).r;
    const Anschluss_Transformation_Block &t = c->s->components.transform;
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.section_class = t.beam_class;
    r.V_Ed = t.v_ed_mv;
    r.from_profile = 1;
    gk7_section(c, r, false);
    if (c->list && c->level == 0) OList_Printf(c->list, "%sunterer Trägerflansch:\n"_cp, Rec_Line_Prefix);
}

int gk7_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return Gk7_Check_Geometry(&work<Gk7_Work>(w).r, c->list, extra, flag);
}

// One flange: the computation, its value referred to the joint's plane and the rib at it.
int gk7_flange(Gk7_Work &k, Joint_Component_Call *c, int at) {
    FILE *list = c->list;
    const int level = c->level;
    const Anschluss_Side &m = model(c);
    const Anschluss_Side &S = side(c);
    if (list && level >= 2 && m.inclined)
        OList_Printf(list, at == 0 ? "%sBerechnung bezogen auf die Ebene senkrecht zum Träger\n"_cp
                                   : "%sBerechnung bezogen auf die Ebene senkrecht zum Druckflansch\n"_cp,
                     Rec_Line_Prefix);
    const int result = Gk7_Compute(&k.r, list, level);
    const double F = k.r.F_c_fb_Rd;
    if (at == 0) k.V_pl = k.r.V_pl_Rd;
    k.F[at] = F;
    if (m.inclined) {
        k.F[at] = F * cos_b(m);
        if (list && level >= 1)
            OList_Printf(list, "%sbezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r%scos(║╬\\b╬r) = %.2lf kN\n"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, k.F[at] * 0.001);
    }
    // The triangular rib: type 1 stands at the upper flange only, type 2 at the lower only.
    if (!m.rib || m.rib_position == (at == 0 ? 1 : 2)) return result;
    const Weld_Record &weld = at == 0 ? m.weld_bottom : m.weld_top;
    const double a = throat(weld, 0.0);
    double c_R = S.rib_recess < 0.001 ? 2.121320343559643 * a : S.rib_recess;
    Plate_Record rib;
    Plate_Clear(&rib);
    rib.t = S.rib_plate.t;
    rib.b = S.rib_plate.b;
    rib.l = S.rib_plate.l;
    rib.mat = S.rib_plate.mat;
    if (S.connection_type == ANSCHLUSS_END_PLATE) {
        const double over = at == 0 ? m.end_plate_overhang_bottom : m.end_plate_overhang_top;
        if (over > 0.001 && over < rib.l) rib.l = over;
        if (over <= 0.001) c_R = std::max(c_R, S.end_plate.t);
    }
    if (rib.b < 0.001) rib.b = rib.l;
    const double dF = Joint_Triangular_Rib(&rib, &k.dV[at], list, c_R, S.rib_weld, gamma(c, SAFETY_M0),
                                           gamma(c, SAFETY_M2), F, level);
    k.rib_present[at] = 1;
    k.rib_ineffective[at] = dF > 0.001 ? 0 : 1;
    if (dF > 0.001) {
        k.F[at] += dF;
        if (list && level >= 1)
            OList_Printf(list, "%s%sTragfähigkeit gesamt F╬\\c,f,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                         level != 1 ? "╬H"_cp : "", k.F[at] * 0.001);
    }
    return result;
}

int gk7_compute(void *w, Joint_Component_Call *c) {
    Gk7_Work &k = work<Gk7_Work>(w);
    const Gk7_Record lower = k.r;
    const int lower_result = gk7_flange(k, c, 0);
    upper_flange_heading(c);
    // A straight beam without rib whose upper flange holds the lower one's data: the same
    // resistance, named instead of derived again.
    const Anschluss_Side &m = model(c);
    if (!m.rib && !m.inclined) {
        Gk7_Record upper = lower;
        gk7_section(c, upper, true);
        if (Gk7_Check_Geometry(&upper, nullptr, c->extra_info, 0) == 0 && same_record(upper, lower)) {
            k.F[1] = k.F[0];
            upper_flange_as_lower(c, "F╬\\c,f,Rd╬r"_cp, k.F[1], lower_result);
            return lower_result;
        }
    }
    gk7_section(c, k.r, true);
    const int check = Gk7_Check_Geometry(&k.r, c->list, c->extra_info, 0);
    if (check != 0) {
        Rec_Line_Data_Check_Error(c->list, "");
        return check;
    }
    return gk7_flange(k, c, 1);
}

void gk7_store(void *w, Joint_Component_Call *c) {
    const Gk7_Work &k = work<Gk7_Work>(w);
    Anschluss_Component_Results &res = c->s->components;
    for (int i = 0; i < 2; ++i) {
        res.gk7_f_c_fb_rd[i] = k.F[i];
        res.rib_present[i] = k.rib_present[i];
        res.rib_ineffective[i] = k.rib_ineffective[i];
    }
    res.gk7_v_pl_rd = k.V_pl;
}

// ---------------------------------------------------------------------------------------------
// Component 19

struct Gk19_Work {
    Gk19_Record r;
    double F[2];  // upper, lower weld
    int computed;
    int sketch_ok;
};

// A flange weld counts when it has a throat and does not meet the plate at a right angle.
bool counts(const Weld_Record &w) { return w.a > 0.1 && std::fabs(w.angle - 90.0) > 0.1; }

int gk19_preconditions(Joint_Component_Call *c) {
    const Anschluss_Side &m = model(c);
    if (m.weld_top.a < 0.1 && m.weld_bottom.a < 0.1)
        return Rec_Line_Not_Computed(c->list, "keine Schweißnähte vorhanden"_cp), 0;
    if (!counts(m.weld_top) && !counts(m.weld_bottom)) return 0;
    return JOINT_GO_ON;
}

void gk19_reset(void *w) { Gk19_Reset(&make<Gk19_Work>(w).r); }

bool welded_splice(const Joint_Component_Call *c) {
    return type(c) == ANSCHLUSS_WELDED && c->record->geometry.kind == ANSCHLUSS_KIND_SPLICE;
}

// The first plate: the beam web of a welded splice, the column flange of another welded side, the
// end plate of an end-plate side.
void gk19_first_plate(const Joint_Component_Call *c, Plate_Record *p) {
    const Anschluss_Side &m = model(c);
    Plate_Clear(p);
    if (type(c) == ANSCHLUSS_END_PLATE) {
        Plate_Copy(&side(c).end_plate, p);
    } else if (welded_splice(c)) {
        p->t = m.beam.t_w;
        p->mat = m.beam.mat;
    } else if (c->column) {
        p->t = c->column->t_u;
        p->mat = c->column->mat;
    }
}

int gk19_method(const Joint_Component_Call *c) {
    return Anschluss_Program_Kind >= 2 && Anschluss_Weld_Switch(c->record) == 0 ? 1 : 0;
}

// The record for the upper (at 0) or lower (at 1) flange weld.
void gk19_weld(const Joint_Component_Call *c, Gk19_Record &r, int at) {
    const Anschluss_Side &m = model(c);
    const bool upper = at == 0;
    const Weld_Record &weld = upper ? m.weld_top : m.weld_bottom;
    const double b = upper ? m.beam.b_o : m.beam.b_u;
    const double c_f = upper ? m.beam.cf_top : m.beam.cf_bottom;
    const double angle = upper ? m.beam_angle : (m.haunched ? m.haunch_angle : m.beam_angle);
    const double t_face = upper ? m.face_section.t_o : m.face_section.t_u;
    gk19_first_plate(c, &r.plate1);
    const double t = std::cos(angle * kRadPerDeg) * t_face;
    if (welded_splice(c) && upper) r.plate1.t = t;
    Plate_Clear(&r.plate2);
    r.plate2.t = t;
    r.plate2.mat = m.beam.mat;
    WeldChk_Copy_Weld(&weld, &r.weld);
    const bool full = full_penetration(weld);
    if (full) r.weld.a = t;
    r.weld.l_w = full ? b : b + 2 * c_f;
    r.weld.angle = Anschluss_Program_Kind >= 2 ? weld.angle : 90.0;
}

void gk19_fill(void *w, Joint_Component_Call *c) {
    Gk19_Record &r = work<Gk19_Work>(w).r;
    const Anschluss_Side &m = model(c);
    r.standard_safety = 0;
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.method = gk19_method(c);
    // The weld of the sketch: the first one that counts, half its length.
    const bool upper = counts(m.weld_top);
    gk19_first_plate(c, &r.plate1);
    WeldChk_Copy_Weld(upper ? &m.weld_top : &m.weld_bottom, &r.weld);
    const double b = upper ? m.beam.b_o : m.beam.b_u;
    const double c_f = upper ? m.beam.cf_top : m.beam.cf_bottom;
    r.weld.l_w = (2 * c_f + b) / 2;
    r.weld.angle = Anschluss_Program_Kind >= 2 ? r.weld.angle : 90.0;
    Plate_Clear(&r.plate2);
    r.plate2.t = upper ? m.beam.t_o : m.beam.t_u;
    r.plate2.mat = m.beam.mat;
}

// The silent check of the sketch's weld decides only whether the sketch is drawn; the welds are
// checked one by one in the computation.
int gk19_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    work<Gk19_Work>(w).sketch_ok = Gk19_Check_Geometry(&work<Gk19_Work>(w).r, nullptr, extra, flag) == 0;
    (void)c;
    return 0;
}

void gk19_sketch(void *w, Joint_Component_Call *c, int check) {
    if (work<Gk19_Work>(w).sketch_ok) Joint_Component_Sketch_Step(&work<Gk19_Work>(w).r, c, check);
}

int gk19_compute(void *w, Joint_Component_Call *c) {
    Gk19_Work &k = work<Gk19_Work>(w);
    Gk19_Record &r = k.r;
    FILE *list = c->list;
    const int level = c->level;
    const Anschluss_Side &m = model(c);
    if (list && level >= 1)
        OList_Printf(list, "%sBerechnung mit dem %s Verfahren\n", Rec_Line_Prefix,
                     r.method ? "richtungsbezogenen" : "vereinfachten");
    int result = 0;
    for (int at = 0; at < 2; ++at) {
        const Weld_Record &weld = at == 0 ? m.weld_top : m.weld_bottom;
        if (!counts(weld)) continue;
        const char *name = at == 0 ? "Trägerflansch mit Zug"_cp : "Trägerflansch mit Druck"_cp;
        if (list) {
            if (level >= 1)
                OList_Printf(list, "%s╬H%s\n"_cp, Rec_Line_Prefix, name);
            else
                OList_Printf(list, "%s%s: ", Rec_Line_Prefix, name);
        }
        OList_Indent in(list, level >= 2);
        gk19_weld(c, r, at);
        if (list && level >= 2) {
            OList_Printf(list, "%sNahtlänge l╬\\w╬r = b╬\\f╬r"_cp, Rec_Line_Prefix);
            if (!full_penetration(weld)) OList_Printf(list, " + 2%sc╬\\f╬r"_cp, Rec_Times_Sign);
            OList_Printf(list, " = %.1lf mm", r.weld.l_w);
            OList_Printf(list, ",  Winkel ┌ = %.1lf°\n"_cp, r.weld.angle);
        }
        // A failed check is a data error, never a computed weld without resistance.
        if (Gk19_Check_Geometry(&r, list, c->extra_info, 0) != 0) {
            Rec_Line_Data_Check_Error(list, "");
            result = 1;
            continue;
        }
        k.computed = 1;
        if (Gk19_Compute(&r, list, level) != 0) {
            result = 1;
            continue;
        }
        k.F[at] = r.method ? r.weld.a * r.weld.l_w * r.f1w_d : r.F_w_Rd;
    }
    return result;
}

void gk19_store(void *w, Joint_Component_Call *c) {
    const Gk19_Work &k = work<Gk19_Work>(w);
    if (!k.computed) c->s->status &= ~bit(19);
    c->s->components.gk19_f_w_rd = k.F[0];
    c->s->components.gk19_f_w_rd_lower = k.F[1];
}

const Joint_Component_Module kGk7 = {sizeof(Gk7_Work), gk7_preconditions, gk7_reset, gk7_fill, gk7_check,
                                     sketch_step<Gk7_Work>, gk7_compute,       gk7_store};
const Joint_Component_Module kGk19 = {sizeof(Gk19_Work), gk19_preconditions, gk19_reset, gk19_fill, gk19_check,
                                      gk19_sketch,            gk19_compute,       gk19_store};

}  // namespace

void Joint_Register_Flanges_Modules(void) {
    register_module(7, &kGk7);
    register_module(19, &kGk19);
}
