// Components 1 to 3 through the dispatcher: the column web panel in shear, the column web in
// transverse compression at the lower and the upper beam flange (with the spread through the end
// plate), and the column web in transverse tension per bolt row and group with component 4's widths.
#include "joint_components.h"
#include "joint_gk_common.h"

#include "column_web.h"
#include "column_web_common.h"
#include "conn_geometry.h"
#include "joint_stiffener_panels.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

using namespace joint_gk;

namespace {

// The flange a component loads: both (component 1), the compression flange (component 2) or the
// tension flange (component 3).
enum class Loaded { BOTH, COMPRESSION, TENSION };

// Where a caller placed the column's stiffeners (one side of a two-sided joint verified on its
// own): the distance from the stiffener at the loaded flange to the next stiffener level towards
// the side's other flange (for component 1 the distance of the stiffeners at the two flanges),
// the panel whose web the flange force loads; -1 when the stiffeners were not placed.
double placed_offset(const Joint_Component_Call *c, Loaded loaded) {
    double levels[4], z_u = 0, z_l = 0;
    const int n = Joint_Placed_Stiffener_Levels(&c->record->geometry, c->side, levels, &z_u, &z_l);
    if (n == 0) return -1;
    auto nearest = [&](double z) {
        int k = 0;
        for (int i = 1; i < n; ++i)
            if (std::fabs(levels[i] - z) < std::fabs(levels[k] - z)) k = i;
        return k;
    };
    const int k_u = nearest(z_u), k_l = nearest(z_l);
    if (loaded == Loaded::BOTH) return levels[k_l] - levels[k_u];
    const bool upper = (loaded == Loaded::TENSION) != (c->s->mirrored != 0);
    const int k = upper ? k_u : k_l;
    const int next = upper ? k + 1 : k - 1;  // the levels run downward
    if (next >= 0 && next < n) return std::fabs(levels[next] - levels[k]);
    return std::fabs(levels[upper ? k - 1 : k + 1] - levels[k]);
}

// The column's transverse stiffener at the flange the component loads, and its offset from the
// column's stiffener data (frame corners with an inclined beam measure it along the beam).
// `recess` and `weld_flange` get the stiffener's recess at the web root and the throat of its welds
// to the flange where given.
void stiffener_at_flange(const Joint_Component_Call *c, Loaded loaded, int *stiffened, Plate_Record *plate,
                         double *offset, double *recess_out = nullptr, double *weld_flange = nullptr) {
    const Anschluss_Geometry &g = c->record->geometry;
    int present = 0;
    double recess = 0, wf = 0, ww = 0;
    Plate_Clear(plate);
    ConnGeo_Intermediate_Plate(&g, c->side, c->s->mirrored, &present, &recess, &wf, &ww, plate);
    if (recess_out) *recess_out = recess;
    if (weld_flange) *weld_flange = wf;
    *stiffened = present ? 1 : 0;
    const Anschluss_Side &m = model(c);
    const double d_st = g.column.stiffener_distance;
    const double placed = placed_offset(c, loaded);
    if (placed >= 0) {
        *offset = placed;
    } else if (c->frame_corner && m.inclined) {
        const Profile_Record &b = m.beam;
        if (!m.haunched && !c->s->mirrored) {
            *offset = m.face_section.h - (m.face_section.t_o + m.face_section.t_u) / 2;
        } else {
            const double ta = std::tan(m.beam_angle * kRadPerDeg);
            *offset = 0.5 * std::fabs(ta) * (b.t_o + b.t_u - b.h) - b.t_u * ta + d_st;
        }
    } else {
        *offset = d_st;
    }
}

// Thickness of the supplementary web plate of the column (0 without one) and the throat a_s of its
// welds as entered: each component takes that weld, which decides what the plate adds.
double web_plate_thickness(const Joint_Component_Call *c, Plate_Record *plate, double *a_s) {
    Plate_Clear(plate);
    *a_s = 0;
    if (c->record->geometry.column.web_plate_count < 1) return 0.0;
    int present = 0;
    ConnGeo_Side_Stiffener_Plate(&c->record->geometry, c->side, 0, &present, a_s, plate, 0);
    if (!present) *a_s = 0;
    return present ? plate->t : 0.0;
}

// Whether the welds of a web plate limit its share of the panel: the plate's share passes through
// its welds whatever its thickness (EN 1993-1-8 6.2.6.1(12)); from program kind 2 the local
// weld-resistance switch of the settings says.
int web_plate_welds_counted(const Joint_Component_Call *c) {
    if (Anschluss_Program_Kind >= 2) return c->record->geometry.geometry_switch_h ? 1 : 0;
    return 1;
}

bool two_sided(const Joint_Component_Call *c) { return c->record->geometry.sides == ANSCHLUSS_SIDES_BOTH; }

double face_depth(const Anschluss_Side &s) { return s.face_section.h > 0.001 ? s.face_section.h : s.beam.h; }

// ---------------------------------------------------------------------------------------------
// Component 1

struct Gk1_Work {
    ColWeb_Shear_Record r;
    int computed;
};

void panel_separately(FILE *list, bool shear_panel) {
    if (!list) return;
    if (shear_panel)
        OList_Printf(list, "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n"_cp,
                     Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    else
        Rec_Line_Red_Message(list, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"_cp);
}

int gk1_preconditions(Joint_Component_Call *c) {
    const Anschluss_Geometry &g = c->record->geometry;
    const bool shear_panel = Anschluss_Shear_Panel_Switch(c->record) != 0;
    if (two_sided(c) && std::fabs(face_depth(g.right) - face_depth(g.left)) > 0.1 * g.column.section.h) {
        if (c->list) {
            OList_Printf(c->list,
                         "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden "
                         "(Trägerhöhen unterschiedlich).\n"_cp,
                         Rec_Line_Prefix);
            panel_separately(c->list, shear_panel);
        }
        return 0;
    }
    if (g.column.diagonal_present) {
        if (c->list) {
            OList_Printf(c->list, "%sKraftübertragung durch Diagonalsteifen  ê  "_cp, Rec_Line_Prefix);
            Joint_Note_Component_Not_Needed(c->list);
            if (c->level >= 1) {
                OList_Printf(c->list, "%sAnforderungen an die Steifen: "_cp, Rec_Line_Prefix);
                if (Anschluss_Stiffener_Check_Switch(c->record))
                    OList_Printf(c->list, "s. Nachweis der Stegsteifen\n");
                else
                    OList_Printf(c->list, "Nachweis der Stegsteifen erforderlich %s\n", Rec_Verdict_Purple_Marks());
            }
        } else {
            Joint_Note_Component_Not_Needed(nullptr);  // counted: the stiffeners carry the shear
        }
        return 0;
    }
    return JOINT_GO_ON;
}

void gk1_reset(void *w) {
    Gk1_Work &k = make<Gk1_Work>(w);
    ColWeb_Init_Shear(&k.r);
}

void gk1_fill(void *w, Joint_Component_Call *c) {
    ColWeb_Shear_Record &r = work<Gk1_Work>(w).r;
    const Profile_Record &col = c->record->geometry.column.section;
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.gamma_M2 = gamma(c, SAFETY_M2);
    r.d_c = col.d_w;
    r.t_wc = col.t_w;
    r.t_fc = (col.t_o + col.t_u) / 2;
    r.b_fc = (col.b_o + col.b_u) / 2;
    r.A_vc = col.A_vz;
    r.material = col.mat;
    if (c->s->components.transform.flange_stiffener)
        stiffener_at_flange(c, Loaded::BOTH, &r.stiffened, &r.stiffener, &r.d_st);
    r.root = larger_root(col);
    if (web_plate_thickness(c, &r.web_plate, &r.a_s) > 0.001) {
        r.web_plates = c->record->geometry.column.web_plate_count;
        r.welds_counted = web_plate_welds_counted(c);
    }
}

int gk1_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return ColWeb_Prepare_Shear(&work<Gk1_Work>(w).r, c->list, extra, flag);
}

int gk1_compute(void *w, Joint_Component_Call *c) {
    Gk1_Work &k = work<Gk1_Work>(w);
    const int result = ColWeb_Check_Shear(&k.r, c->list, c->level);
    if (result != 2) return k.computed = 1, result;
    // Too slender for the method: the panel is verified elsewhere or not at all.
    const bool shear_panel = Anschluss_Shear_Panel_Switch(c->record) != 0;
    panel_separately(c->list, shear_panel);
    return shear_panel ? 0 : 1;
}

void gk1_store(void *w, Joint_Component_Call *c) {
    const Gk1_Work &k = work<Gk1_Work>(w);
    if (!k.computed) {
        c->s->status &= ~bit(1);
        return;
    }
    c->s->components.gk1_v_wp_rd = k.r.V_wp_Rd;
    c->s->v_wp_rd_component = k.r.V_wp_Rd;
}

// ---------------------------------------------------------------------------------------------
// Component 2

// How the throat a_p and the spread s_p through the end plate at one flange came about, for the
// list: the input throat a_f, the overhang c beyond the flange, the plate thickness t_p and, at a
// sloped flange, its angle.
struct Spread {
    bool derived = false;  // an end plate's spread was derived
    bool upper = false;    // the beam's upper flange (in the user's terms, not the turned model's)
    bool sloped = false;
    bool haunch = false;  // sloped by the haunch (α_v), else by the beam (α_b)
    double alpha = 0;     // degrees
    double t_p = 0, c = 0, a_f = 0, a = 0, s_p = 0;
};

struct Gk2_Work {
    ColWeb_Compression_Record r;
    double F[2];    // lower, upper flange
    double b_eff;   // the lower pass's b_eff,c,wc
    Spread spread;  // the lower pass's spread
};

// The throat a_f' and the spread s_p through the end plate below (lower) or above (upper) the
// flange with overhang c. Where the overhang is shorter than the weld's leg √2·a_f the weld does not
// lie on the plate in full, and its throat is taken as the mean of the throat that fits, c/√2, and
// a_f; a sloped flange takes the mean of its two legs, the one on the overhang at most c.
Spread end_plate_spread(const Joint_Component_Call *c, ColWeb_Compression_Record &r, double c_over, bool upper) {
    const Anschluss_Side &m = model(c);
    Spread s;
    s.derived = true;
    s.upper = upper != (c->s->mirrored != 0);
    s.t_p = side(c).end_plate.t;
    s.c = c_over;
    s.a_f = r.a;
    const double a_f = r.a;
    double a = a_f;
    s.sloped = m.inclined || (m.haunched && !upper);
    if (!s.sloped) {
        if (c_over < std::sqrt(2.0) * a_f) a = (c_over / std::sqrt(2.0) + a_f) / 2;
    } else {
        s.haunch = m.haunched && !upper;
        s.alpha = s.haunch ? m.haunch_angle : m.beam_angle;
        const double alpha = s.alpha * kRadPerDeg;
        const double leg1 = a_f / std::cos((kPi / 2 + alpha) / 2);
        const double leg2 = a_f / std::cos((kPi / 2 - alpha) / 2);
        a = (std::min(c_over, leg1) + leg2) * 0.35355339059327373;
    }
    const double l = std::sqrt(2.0) * a;
    r.a = a;
    // at least t_p (45° through the plate) and, where the overhang is long enough, up to 2·t_p
    r.s_p = s.t_p + std::clamp(c_over - l, 0.0, s.t_p);
    s.a = r.a;
    s.s_p = r.s_p;
    return s;
}

// The list's account of the spread before the width that takes it: the throat a_p where it is not
// the weld's own (a short overhang, a sloped flange) and s_p, each with its inputs.
void spread_lines(const Joint_Component_Call *c, const Spread &s) {
    FILE *l = c->list;
    if (!l || c->level < 1 || !s.derived) return;
    const char *X = Rec_Times_Sign;
    const char *h = s.upper ? "h╬\\p,o╬r"_cp : "h╬\\p,u╬r"_cp;
    if (c->level > 1) OList_Printf(l, "%s╬HAusbreitung durch Naht und Stirnblech\n"_cp, Rec_Line_Prefix);
    OList_Indent block(l, c->level > 1);
    if (s.sloped) {
        const char *alpha = s.haunch ? "║╬\\v╬r"_cp : "║╬\\b╬r"_cp;
        OList_Printf(l,
                     "%sNaht am geneigten Flansch a╬\\p╬r = (min(%s, a╬\\f╬r/cos((90°+%s)/2)) + "
                     "a╬\\f╬r/cos((90°-%s)/2))%s2╬/1/2╬r/4 = %.1lf mm"_cp,
                     Rec_Line_Prefix, h, alpha, alpha, X, s.a);
        OList_Printf(l, "\n%s  mit a╬\\f╬r = %.1lf mm, %s = %.1lf mm, %s = %.1lf°\n"_cp, Rec_Line_Prefix, s.a_f, h, s.c,
                     alpha, s.alpha);
    } else if (s.c < std::sqrt(2.0) * s.a_f) {
        OList_Printf(l, "%sÜberstand %s = %.1lf mm < Nahtschenkel 2╬/1/2╬r%sa╬\\f╬r = %.1lf mm"_cp, Rec_Line_Prefix, h,
                     s.c, X, std::sqrt(2.0) * s.a_f);
        OList_Printf(l, "  ê  a╬\\p╬r = (%s/2╬/1/2╬r + a╬\\f╬r)/2 = %.1lf mm"_cp, h, s.a);
        OList_Printf(l, "\n%s  mit a╬\\f╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, s.a_f);
    }
    OList_Printf(
        l,
        "%sAusbreitungsmaß durch das Stirnblech s╬\\p╬r = t╬\\p╬r + min(t╬\\p╬r, max(0, %s - 2╬/1/2╬r%sa╬\\p╬r)) = %.1lf mm"_cp,
        Rec_Line_Prefix, h, X, s.s_p);
    OList_Printf(l, "\n%s  mit t╬\\p╬r = %.1lf mm, %s = %.1lf mm, a╬\\p╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, s.t_p, h,
                 s.c, s.a);
}

// The stiffener at the flange: in a two-sided joint its offset comes from the column's panel
// boundaries next to the lower flange centre.
void gk2_stiffener(Joint_Component_Call *c, ColWeb_Compression_Record &r) {
    double recess = 0;
    stiffener_at_flange(c, Loaded::COMPRESSION, &r.stiffened, &r.stiffener, &r.d_st, &recess, &r.a_st_f);
    // The stiffener counts as far as its welds at the flange carry; in the bracket program the
    // record's switch for the contact share at the compression stiffeners fits them for contact
    // with the side's share (at most 75 %, as the stiffener checks take it).
    r.welds_given = 1;
    r.gamma_M2 = gamma(c, SAFETY_M2);
    const Anschluss_Record &rec = *c->record;
    r.contact = Anschluss_Program_Kind <= 1 && rec.geometry.geometry_switch_h
                    ? std::clamp(side(c).contact_share, 0.0, 0.75)
                    : 0.0;
    if (!two_sided(c)) return;
    const Anschluss_Column &col = c->record->geometry.column;
    double v[4] = {};
    double t_s = col.stiffener_plate.t;
    const int n = Joint_Stiffener_Panel_Lengths(&col, c->s, c->side, c->s->mirrored, v, &t_s);
    if (n < 2) return;
    const Anschluss_Side &m = model(c);
    const double flange = m.face_section.h + m.face_section.t_u / 2;
    double pos = 0;
    for (int i = 0; i < n - 1; ++i) {
        pos += v[i];
        r.d_st = pos;
        if (std::fabs(pos - flange) < 3 * t_s) break;
    }
}

// From program kind 2, on a side of side type 0 or 1 computed on the mirrored model, the compressed
// flange of the model is the beam's real upper flange, the one next to the free end of the column;
// its distance from the column end goes into the record (e'). A welded side measures e_1' from the
// beam's top edge. An end plate measures e_1' from its first bolt row, which lies e_o below the
// plate's top edge, and the plate stands h_p,o above the beam: the flange lies e_1' + h_p,o - e_o
// from the column end, at least 0. The values are the real side's, not the turned model's. The
// column web module's preparation clears e' again, so the resistance keeps the forms without a
// column end; the bracket program (kind 1) never hands it a length.
double column_end_distance(const Joint_Component_Call *c) {
    if (Anschluss_Program_Kind < 2 || !c->s->mirrored) return 0.0;
    const Anschluss_Side &S = side(c);
    // e_1' of 0 is a column that goes on above the joint: no end nearby
    if (S.column_end_distance <= 0.001) return 0.0;
    if (S.connection_type == ANSCHLUSS_WELDED) return S.column_end_distance;
    if (S.connection_type != ANSCHLUSS_END_PLATE) return 0.0;
    return std::max(0.0, S.column_end_distance + S.end_plate_overhang_top - S.edge_top);
}

void gk2_reset(void *w) {
    Gk2_Work &k = make<Gk2_Work>(w);
    ColWeb_Init_Compression(&k.r);
}

Spread gk2_flange(Joint_Component_Call *c, ColWeb_Compression_Record &r, bool upper) {
    const Anschluss_Side &S = side(c);
    const Anschluss_Side &m = model(c);
    if (S.connection_type == ANSCHLUSS_CLEATS) {
        r.t_fb = S.cleat_section.t_w;
        r.a = S.cleat_section.t_w;
        return {};
    }
    const Weld_Record &weld = upper ? m.weld_top : m.weld_bottom;
    r.t_fb = upper ? m.face_section.t_o : m.face_section.t_u;
    r.a = throat(weld, 0.0);
    Spread spread;
    if (S.connection_type == ANSCHLUSS_END_PLATE)
        spread = end_plate_spread(c, r, upper ? m.end_plate_overhang_top : m.end_plate_overhang_bottom, upper);
    // each pass hands it again: the preparation of the first has cleared it
    r.e_end = column_end_distance(c);
    return spread;
}

void gk2_fill(void *w, Joint_Component_Call *c) {
    ColWeb_Compression_Record &r = work<Gk2_Work>(w).r;
    const Profile_Record &col = c->record->geometry.column.section;
    const Anschluss_Transformation_Block &t = c->s->components.transform;
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.gamma_M1 = gamma(c, SAFETY_M1);
    r.d_c = col.d_w;
    r.t_wc = col.t_w;
    r.A_vc = col.A_vz;
    r.material = col.mat;
    r.beta = t.beta;
    r.sigma_com_Ed = t.sigma_com_c;
    r.kind = std::clamp(type(c), 0, 2);
    work<Gk2_Work>(w).spread = gk2_flange(c, r, false);
    r.t_fc = col.t_u;
    r.s_c = larger_root(col);
    if (web_plate_thickness(c, &r.web_plate, &r.a_s) > 0.001) r.web_plates = c->record->geometry.column.web_plate_count;
    if (t.flange_stiffener) gk2_stiffener(c, r);
    if (c->list && c->level == 0) OList_Printf(c->list, "%sunterer Trägerflansch:\n"_cp, Rec_Line_Prefix);
}

int gk2_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return ColWeb_Prepare_Compression(&work<Gk2_Work>(w).r, c->list, extra, flag);
}

// The sketch dimensions the spread the computation takes (the list names it under the width).
void gk2_sketch(void *w, Joint_Component_Call *c, int check) {
    Joint_Component_Sketch_Step(&work<Gk2_Work>(w).r, c, check);
}

int gk2_compute(void *w, Joint_Component_Call *c) {
    Gk2_Work &k = work<Gk2_Work>(w);
    const ColWeb_Compression_Record lower = k.r;
    spread_lines(c, k.spread);
    int result = ColWeb_Check_Compression(&k.r, c->list, c->level);
    k.F[0] = k.r.F_c_wc_Rd;
    k.b_eff = k.r.b_eff_c_wc;
    if (type(c) == ANSCHLUSS_CLEATS) {
        k.F[1] = k.F[0];
        return result;
    }
    upper_flange_heading(c);
    // An upper flange with the lower one's thickness, weld and spread gives the same resistance:
    // the list names it instead of repeating the derivation.
    ColWeb_Compression_Record upper = lower;
    gk2_flange(c, upper, true);
    if (ColWeb_Prepare_Compression(&upper, nullptr, c->extra_info, 0) == 0 && same_record(upper, lower)) {
        k.F[1] = k.F[0];
        upper_flange_as_lower(c, "F╬\\c,w,Rd╬r"_cp, k.F[1], result);
        return result;
    }
    const Spread spread = gk2_flange(c, k.r, true);
    const int check = ColWeb_Prepare_Compression(&k.r, c->list, c->extra_info, 0);
    if (check != 0) {
        Rec_Line_Data_Check_Error(c->list, "");
        return check;
    }
    spread_lines(c, spread);
    result = ColWeb_Check_Compression(&k.r, c->list, c->level);
    k.F[1] = k.r.F_c_wc_Rd;
    return result;
}

void gk2_store(void *w, Joint_Component_Call *c) {
    const Gk2_Work &k = work<Gk2_Work>(w);
    c->s->components.gk2_f_c_wc_rd[0] = k.F[0];
    c->s->components.gk2_f_c_wc_rd[1] = k.F[1];
    c->s->stiffness_in.b_eff_c_wc = k.b_eff;
}

// ---------------------------------------------------------------------------------------------
// Component 3

struct Gk3_Work {
    ColWeb_Tension_Record r;
    double row[ANSCHLUSS_RESULT_ROWS];
    double group[ANSCHLUSS_RESULT_GROUPS];
    double single;
    double b_eff;
    int failed;
};

int gk3_preconditions(Joint_Component_Call *c) {
    const int pre = tension_rows_precondition(c);
    if (pre != JOINT_GO_ON) return pre;
    if (type(c) != ANSCHLUSS_WELDED && !computed(c, 4)) return Joint_Note_Component_Needed(c->list, 4);
    return JOINT_GO_ON;
}

void gk3_reset(void *w) {
    Gk3_Work &k = make<Gk3_Work>(w);
    ColWeb_Init_Tension(&k.r);
}

void gk3_fill(void *w, Joint_Component_Call *c) {
    ColWeb_Tension_Record &r = work<Gk3_Work>(w).r;
    const Profile_Record &col = c->record->geometry.column.section;
    const Anschluss_Side &S = side(c);
    const Anschluss_Side &m = model(c);
    const Anschluss_Component_Results &k = c->s->components;
    r.standardised = 0;
    r.gamma_M0 = gamma(c, SAFETY_M0);
    r.d_c = col.d_w;
    r.t_wc = col.t_w;
    r.A_vc = col.A_vz;
    r.material = col.mat;
    r.beta = k.transform.beta;
    r.kind = S.connection_type > 0 ? 1 : 0;
    if (r.kind) {
        const int n = type(c) == ANSCHLUSS_CLEATS ? 1 : tension_rows(c);
        for (int i = 0; i < n; ++i)
            if (k.gk4_l_eff[i] > 0.001) {
                r.l_eff = k.gk4_l_eff[i];
                break;
            }
    }
    // The flange in tension is the upper one of the calculation model: its thickness goes with its
    // weld into the effective width (taking the compression flange's thickness here would overrate a
    // beam whose lower flange is the thicker one).
    r.t_fb = S.connection_type == ANSCHLUSS_CLEATS ? S.cleat_section.t_w : m.face_section.t_o;
    r.a_b = throat(m.weld_top, 0.0);
    r.t_fc = col.t_u;
    r.s_c = larger_root(col);
    r.e_end = m.column_end_distance;
    if (web_plate_thickness(c, &r.web_plate, &r.a_s) > 0.001) r.web_plates = c->record->geometry.column.web_plate_count;
    if (S.connection_type == ANSCHLUSS_WELDED && k.transform.flange_stiffener) {
        double offset = 0;
        stiffener_at_flange(c, Loaded::TENSION, &r.stiffened, &r.stiffener, &offset, &r.c_st, &r.a_st_f);
        r.gamma_M2 = gamma(c, SAFETY_M2);
        // The recess that the stiffener checks take where none is given: 1.5 r of a rolled column,
        // 1.5 x the leg 2^0.5 a (= 2.1213 a) of a welded one's web weld; a negative value asks for none.
        if (r.c_st < -0.001)
            r.c_st = 0;
        else if (r.c_st <= 0.01)
            r.c_st = col.rolled ? 1.5 * col.r_bottom : 2.121320343559643 * col.a_bottom;
        if (two_sided(c)) {
            double v[4] = {};
            double t_s = c->record->geometry.column.stiffener_plate.t;
            if (Joint_Stiffener_Panel_Lengths(&c->record->geometry.column, c->s, c->side, c->s->mirrored, v, &t_s) <= 0)
                r.stiffened = 0;
        }
    }
}

int gk3_check(void *w, Joint_Component_Call *c, int extra, int flag) {
    return ColWeb_Prepare_Tension(&work<Gk3_Work>(w).r, c->list, extra, flag);
}

// One check of the web with the width b (of component 4); the resistance, 0 when it failed.
double gk3_one(Gk3_Work &k, Joint_Component_Call *c, double b, FILE *list) {
    k.r.l_eff = b;
    if (ColWeb_Check_Tension(&k.r, list, c->level) != 0) k.failed = 1;
    return k.r.F_t_wc_Rd;
}

int gk3_compute(void *w, Joint_Component_Call *c) {
    Gk3_Work &k = work<Gk3_Work>(w);
    const Anschluss_Component_Results &res = c->s->components;
    FILE *list = c->list;
    const int level = c->level;
    if (type(c) == ANSCHLUSS_WELDED) {
        k.single = gk3_one(k, c, k.r.l_eff, level >= 1 ? list : nullptr);
        k.b_eff = k.r.b_eff_t_wc;
        if (list && level == 0) {
            OList_Printf(list, "%sTragfähigkeit eines Stützenstegs mit Querzug╬r  "_cp,
                         Rec_Line_Prefix);
            OList_Printf(list, "F╬\\t,wc,Rd╬r = %.2lf kN"_cp, k.single * 0.001);
            // a welded flange's width comes from the flange and its weld, not from component 4
            if (k.b_eff > 0.01) OList_Printf(list, ",  b╬\\eff,t,wc╬r = %.1lf mm"_cp, k.b_eff);
            OList_Printf(list, "\n");
        }
        return k.failed;
    }
    if (type(c) == ANSCHLUSS_CLEATS) {
        if (res.gk4_l_eff[0] > 0.001) k.single = gk3_one(k, c, res.gk4_l_eff[0], level >= 1 ? list : nullptr);
        return k.failed;
    }
    // End plate: every counted row with a width of component 4, then its groups.
    const int n = tension_rows(c);
    if (list && level >= 1) OList_Printf(list, "%s╬HFür jede einzelne Schraubenreihe:\n"_cp, Rec_Line_Prefix);
    for (int i = 0; i < n; ++i) {
        const double b = res.gk4_l_eff[i];
        if (b <= 0.001) continue;
        if (list && level >= 1) OList_Printf(list, "%s%sReihe %d\n"_cp, Rec_Line_Prefix, level != 1 ? "╬H"_cp : "", i + 1);
        {
            OList_Indent indent(list, level >= 1);
            k.row[i] = gk3_one(k, c, b, level >= 1 ? list : nullptr);
        }
    }
    if (list && level == 0) {
        OList_Printf(list, "%s╬HTragfähigkeit eines Stützenstegs mit Querzug (je Schraubenreihe)╬r\n"_cp,
                     Rec_Line_Prefix);
        for (int i = 0; i < n; ++i) {
            if (res.gk4_l_eff[i] <= 0.001) continue;
            OList_Printf(list, "%sF╬\\t,wc,Rd,%d╬r = %.2lf kN"_cp, Rec_Line_Prefix, i + 1, k.row[i] * 0.001);
            if (res.gk4_l_eff[i] > 0.01)
                OList_Printf(list, ",  b╬\\eff,t,wc╬r = %.1lf mm  (s. Gk 4)"_cp, res.gk4_l_eff[i]);
            OList_Printf(list, "\n");
        }
    }
    bool any_group = false;
    for (int g = 0; g < ANSCHLUSS_RESULT_GROUPS; ++g) {
        const double b = res.gk4_group_l_eff[g];
        if (b <= 0.001 || res.gk4_group_rows[g][0] < 0) continue;
        if (list && level >= 1) {
            // a group's heading stays with the first lines of its check
            OList_End_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0f);
            if (!any_group) OList_Printf(list, "%s╬HFür eine Gruppe von Schraubenreihen:\n"_cp, Rec_Line_Prefix);
            OList_Printf(list, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n"_cp, Rec_Line_Prefix, g + 1);
        }
        any_group = true;
        OList_Indent indent(list, level >= 1);
        k.group[g] = gk3_one(k, c, b, level >= 1 ? list : nullptr);
    }
    if (any_group && list && level == 0) {
        OList_Printf(list,
                     "%sTragfähigkeit eines Stützenstegs mit Querzug (einschl. Schraubengruppen, mit Gk 4, je "
                     "Schraubenreihe):\n"_cp,
                     Rec_Line_Prefix);
        for (int g = 0; g < ANSCHLUSS_RESULT_GROUPS; ++g) {
            if (res.gk4_group_l_eff[g] <= 0.001 || res.gk4_group_rows[g][0] < 0) continue;
            OList_Printf(list, "%sF╬\\t,wc,Rd,%d-%d╬r = %.2lf kN"_cp, Rec_Line_Prefix, res.gk4_group_rows[g][0] + 1,
                         res.gk4_group_rows[g][1] + 1, k.group[g] * 0.001);
            OList_Printf(list, ",  ▓b╬\\eff,t,wc╬r = %.1lf mm  (s. Gk 4)\n"_cp, res.gk4_group_l_eff[g]);
        }
    }
    return k.failed;
}

void gk3_store(void *w, Joint_Component_Call *c) {
    const Gk3_Work &k = work<Gk3_Work>(w);
    Anschluss_Component_Results &res = c->s->components;
    if (type(c) == ANSCHLUSS_END_PLATE) {
        std::copy(std::begin(k.row), std::end(k.row), res.gk3_row);
        std::copy(std::begin(k.group), std::end(k.group), res.gk3_group);
        for (int i = 0; i < ANSCHLUSS_RESULT_ROWS; ++i) c->s->stiffness_in.row[i].b_eff_t_wc = res.gk4_l_eff[i];
    } else {
        res.gk3_f_t_wc_rd = k.single;
        if (type(c) == ANSCHLUSS_WELDED) c->s->stiffness_in.b_eff_t_wc = k.b_eff;
    }
}

}  // namespace

bool joint_gk::welded_web_without_stiffeners_governs(Joint_Component_Call *c, double *F_stiffened) {
    if (F_stiffened) *F_stiffened = 0;
    if (type(c) != ANSCHLUSS_WELDED) return false;
    Gk3_Work k{};
    ColWeb_Init_Tension(&k.r);
    gk3_fill(&k, c);
    // a stiffener that component 3 does not count (no panel of it in a two-sided joint) leaves
    // the web and the flange unstiffened, and so does a web it cannot compute
    if (!k.r.stiffened || ColWeb_Prepare_Tension(&k.r, nullptr, 0, 0) != 0) return true;
    gk3_one(k, c, k.r.l_eff, nullptr);
    if (F_stiffened) *F_stiffened = k.r.F_stiffened;
    return k.r.unstiffened_governs != 0;
}

namespace {

const Joint_Component_Module kGk1 = {sizeof(Gk1_Work), gk1_preconditions, gk1_reset, gk1_fill, gk1_check,
                                     sketch_step<Gk1_Work>, gk1_compute,       gk1_store};
const Joint_Component_Module kGk2 = {sizeof(Gk2_Work), nullptr, gk2_reset, gk2_fill, gk2_check,
                                     gk2_sketch,            gk2_compute, gk2_store};
const Joint_Component_Module kGk3 = {sizeof(Gk3_Work), gk3_preconditions, gk3_reset, gk3_fill, gk3_check,
                                     sketch_step<Gk3_Work>, gk3_compute,       gk3_store};

}  // namespace

void Joint_Register_Column_Web_Modules(void) {
    register_module(1, &kGk1);
    register_module(2, &kGk2);
    register_module(3, &kGk3);
}
