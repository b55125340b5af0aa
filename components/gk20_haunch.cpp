// Basic component 20, the haunched beam in compression: reset, defaults, geometry check with the
// haunch rules, the resistance at the column (component 7 on the section of beam and haunch) and
// at the haunch end (the beam web in transverse compression), each projected into the plane of the
// connection, copy, file form (version 8) and input echo.
#include "gk20_haunch.h"

#include "annex_set.h"
#include "column_web.h"
#include "gk7_beam_flange.h"
#include "gk_formulas.h"
#include "gk_frame.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "qclass.h"
#include "rec_version.h"
#include "safety.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

const char *const kDot = Rec_Times_Sign;
// Gk20_Write puts this number first and Gk20_Read passes it to Gk_Read_Version. A new file field
// needs a higher number and its own "v >=" branch in Gk20_Read, or files already saved no longer
// line up with the reading order.
enum { GK20_VERSION = 8 };
// Turns the throat a of an equal-legged fillet weld into its leg s = a * sqrt(2), and back by
// division: a throat of 5 mm has a leg of 7.07 mm.
constexpr double kRoot2 = 1.4142135623730951;

// Hands the caller's flags on to the plausibility checks, but 0 in quiet mode.
int boxes_of(int flags) { return flags && !Rec_Quiet_Mode ? flags : 0; }

// h_b, t_wb, t_fb, b_fb and s_b from the beam section (its lower flange and root).
void take_section(Gk20_Record *r) {
    // A reference, so Profile_Build works on the record's own section and not on a copy.
    Profile_Record &s = r->section;
    Profile_Build(&s, nullptr, 0, "");
    r->h_b = s.h;
    r->t_wb = s.t_w;
    r->t_fb = s.t_u;
    r->b_fb = s.b_u;
    // s_b is a length along the web in both cases: the root radius of a rolled section, or the
    // weld leg found from the throat of a welded one.
    r->s_b = s.rolled ? s.r_bottom : kRoot2 * s.a_bottom;
}

// One haunch rule: a rule broken is said (rule: its words with the two values), and its line is
// written when it fails, or for every rule when all are asked for.
bool rule_line(FILE *list, bool all, bool passed, const char *format, const char *rule, double a, double b) {
    // Said before the list is looked at, so a broken rule is reported even when there is no list
    // to write to.
    if (!passed) Rec_EC3_Rule_Broken(rule, a, b);
    if (!list || (passed && !all)) return false;
    // The format must take the prefix, the first value, the comparison sign and the second value,
    // in this order; the rule text takes the two values alone.
    OList_Printf(list, format, Rec_Line_Prefix, a, OList_Compare_Sign(static_cast<float>(a), static_cast<float>(b)), b);
    OList_Printf(list, "  %s\n", passed ? Rec_Verdict_Ok_Purple() : Rec_Verdict_EC3_Condition());
    return true;
}

// Reports only: nothing here alters the record or returns an error, so a haunch that breaks a rule
// still passes Gk20_Check_Geometry. The 0.001 mm and 0.01° of slack let values that are equal but
// for rounding pass, e.g. a haunch web of 8 mm on a beam web of 8 mm.
void rule_report(const Gk20_Record *r, FILE *list, int all) {
    bool written = false;
    // The |= evaluates its right side every time. A short-circuiting || with the earlier result in
    // front would skip the remaining rules once one line had been written.
    written |=
        rule_line(list, all, r->t_wv >= r->t_wb - 0.001,
                  "%sStegblechdicke der Voute t╬\\wv╬r = %.1lf mm %s Trägerstegdicke t╬\\wb╬r = %.1lf mm  "_cp,
                  "Stegblechdicke der Voute t_wv = %.1lf mm < Trägerstegdicke t_wb = %.1lf mm"_cp, r->t_wv, r->t_wb);
    written |=
        rule_line(list, all, r->t_fv >= r->t_fb - 0.001,
                  "%sFlanschdicke der Voute t╬\\fv╬r = %.1lf mm %s Trägerflanschdicke t╬\\fb╬r = %.1lf mm  "_cp,
                  "Flanschdicke der Voute t_fv = %.1lf mm < Trägerflanschdicke t_fb = %.1lf mm"_cp, r->t_fv, r->t_fb);
    written |=
        rule_line(list, all, r->b_fv >= r->b_fb - 0.001,
                  "%sFlanschbreite der Voute b╬\\fv╬r = %.1lf mm %s Trägerflanschbreite b╬\\fb╬r = %.1lf mm  "_cp,
                  "Flanschbreite der Voute b_fv = %.1lf mm < Trägerflanschbreite b_fb = %.1lf mm"_cp, r->b_fv, r->b_fb);
    // Apart from rule_line because the limit is a fixed 45° and the message takes a name and one
    // value instead of two values.
    if (r->alpha_v > 45.01)
        Rec_EC3_Rule_Broken("%s = %.1lf° > 45°"_cp, "Winkel zwischen Voutenflansch und Trägerflansch alpha_v"_cp,
                            r->alpha_v);
    if (list && (all || r->alpha_v > 45.01)) {
        const bool passed = r->alpha_v <= 45.01;
        OList_Printf(list, "%sWinkel zwischen Voutenflansch und Trägerflansch ║╬\\v╬r = %.1lf° %s 45°  "_cp,
                     Rec_Line_Prefix, r->alpha_v, OList_Compare_Sign(static_cast<float>(r->alpha_v), 45.0f));
        OList_Printf(list, "  %s\n", passed ? Rec_Verdict_Ok_Purple() : Rec_Verdict_EC3_Condition());
        written = true;
    }
    if (written) OList_Add_Space_Before(0.3);
}

// The heading of a place that is checked: highlighted with its block from level 1, a plain line at
// level 0.
void place_heading(FILE *list, int P, const char *place, int component) {
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (P >= 1) OList_Printf(list, "\xCEH");
    // The place text is itself a format and needs two %s: first the word for the component, which
    // is shorter at level 0, then the component's name.
    OList_Printf(list, place, P >= 1 ? "Grundkomponente" : "Gk", Gk_Component_Name(component, 1));
}

// The angle terms of the haunch flange.
struct Angles {
    // s_s is the length of the cut through the haunch flange parallel to the beam flange, h_v the
    // depth the haunch adds at the column, both in mm. cot_a is 0 when the tangent is 0, so it
    // stands for a cotangent only where tan_a is not 0.
    double tan_a, cos_a, cot_a, s_s, h_v;
};

// With alpha_v = 20°, L_v = 1200 mm and t_fv = 15 mm: tan = 0.364, h_v = 1200 * 0.364 = 436.8 mm
// and s_s = 15 / 0.342 = 43.9 mm. At an angle of 0 the divisions are left out and cot_a, s_s and
// h_v are 0.
Angles angles_of(const Gk20_Record *r) {
    const double a = r->alpha_v * kRadPerDeg;
    Angles g;
    g.tan_a = std::tan(a);
    g.cos_a = std::cos(a);
    g.cot_a = g.tan_a != 0 ? 1 / g.tan_a : 0;
    const double sin_a = std::sin(a);
    g.s_s = sin_a != 0 ? r->t_fv / sin_a : 0;
    g.h_v = r->L_v * g.tan_a;
    return g;
}

// The section of beam and haunch as a welded I-section: the beam's upper flange, the haunch flange
// below, the thinner of the two webs.
Profile_Record haunched_section(const Gk20_Record *r, double h) {
    // Holds dimensions and material only. The caller has to run Profile_Build before it reads
    // areas, centroid or moduli, and again after each change of a dimension. The beam's lower
    // flange, which lies between the two outer flanges, is not part of the section.
    Profile_Record s;
    Profile_Clear(&s);
    s.origin = PROFILE_ORIGIN_PARAMETRIC;
    s.type = 4;
    s.h = h;
    s.t_w = std::min(r->t_wb, r->t_wv);
    s.b_o = r->b_fb;
    s.t_o = r->t_fb;
    s.b_u = r->b_fv;
    s.t_u = r->t_fv;
    s.rolled = 0;
    // The record keeps legs (or a root radius) while a welded section wants throats, hence the
    // division: a leg of 7.07 mm goes in as a throat of 5 mm.
    s.a_top = r->s_b / kRoot2;
    s.a_bottom = r->s_v / kRoot2;
    Mat_Copy(&r->material, &s.mat);
    return s;
}

// The plastic moduli of the section engine while a plastic modulus is computed.
struct Plastic_Moduli {
    // The switch belongs to the section engine and outlasts a call, so the destructor puts it back
    // on every way out of the scope. It sets 0 and not the value found before, so two of these
    // must not be nested: the inner one would end the plastic mode of the outer. Copying is barred
    // for the same reason.
    Plastic_Moduli() { QClass_Set_Plastic_Moduli(1); }
    ~Plastic_Moduli() { QClass_Set_Plastic_Moduli(0); }
    Plastic_Moduli(const Plastic_Moduli &) = delete;
    Plastic_Moduli &operator=(const Plastic_Moduli &) = delete;
};

// The line of a section deeper than 600 mm whose web counts with 0.2 t_w for the modulus named.
void deep_web_line(FILE *L, int P, double h, double t_w, const char *modulus) {
    // Expects the full web thickness and applies the factor 0.2 itself, so it has to be called
    // before the caller reduces t_w. A web of 8 mm is listed as 1.6 mm.
    if (!L || P < 1) return;
    OList_Printf(L, "%sh = %.1lf mm > 600 mm  ê  Steganteil begrenzt: t'╬\\w╬r = 0.2%st╬\\w╬r = %.2lf mm (für %s)\n"_cp,
                 Rec_Line_Prefix, h, kDot, 0.2 * t_w, modulus);
}

// At the column: component 7 on the haunched section. 0 when both its check and its computation
// found a resistance (F_c,f,Rd set), else 1.
int at_column(Gk20_Record *r, const Angles &g, FILE *L, int P) {
    if (L && P > 1) OList_Add_Space_Before(0.3);
    if (L) place_heading(L, P, "Anschluss Voute-Stütze:╬r ╬S(%s 7: %s)╬r\n"_cp, 7);
    OList_Indent block(L, P >= 1);
    if (L && P > 1) OList_Printf(L, "%sBerechnung bezogen auf die Betrachtungsebene\n", Rec_Line_Prefix);

    // Full depth at the column face. A beam of 270 mm with a haunch of 436.8 mm gives 706.8 mm,
    // which is past the 600 mm limit although the beam alone is far below it.
    const double h = r->h_b + g.h_v;
    Profile_Record s = haunched_section(r, h);
    if (L && P >= 1) {
        OList_Printf(L, "%s", Rec_Line_Prefix);
        OList_Printf(L, "Höhe des Trägers einschließlich Voute h = "_cp);
        OList_Printf(L, "h╬\\b╬r+h╬\\v╬r"_cp);
        OList_Printf(L, " = %.1lf mm\n", h);
    }
    if (L && P > 1) {
        OList_Printf(L, "%sFlansch-, Stegdicken ", Rec_Line_Prefix);
        OList_Printf(L, "t╬\\f,b╬r = %.1lf mm,  "_cp, r->t_fb);
        OList_Printf(L, "t╬\\f,v╬r = %.1lf mm"_cp, r->t_fv);
        OList_Printf(L, ",  t╬\\w╬r = %.1lf mm\n"_cp, s.t_w);
        OList_Printf(L, "\n");
    }

    // Three ways to the modulus follow. Class 3 takes the elastic one whatever the annex option
    // is; any other class takes the flange alone when the option is not 0, else the plastic
    // modulus of the whole section. Class 4 runs through the last two as well, but its W is
    // dropped when component 7 is filled.
    const int cls = r->section_class;
    const int option = Nad_Get_Header_Option();
    double W = 0, A_v = 0;
    bool listed_modulus = false;
    if (cls == 3) {
        Profile_Build(&s, nullptr, 0, "");
        // Taken before the web is thinned below, so the shear area keeps the full web thickness
        // while only the modulus is reduced.
        A_v = s.A_vz;
        if (Gk7_Web_Limited(h)) {
            // EN 1993-1-8 6.2.6.7(1): the web of a section deeper than 600 mm with its haunch counts
            // with a fifth of its thickness, for the elastic modulus as for the plastic one
            deep_web_line(L, P, h, s.t_w, "W╬\\el,v╬r"_cp);
            s.t_w *= 0.2;
            // The second build is needed because z_s and I_y read below still belong to the full
            // web until the section is built anew.
            Profile_Build(&s, nullptr, 0, "");
        }
        // The modulus belongs to the fibre at h - z_s from the centroid. The two flanges may
        // differ, so the centroid need not lie at mid-depth; a distance that is not positive gives
        // W = 0 instead of a division by zero.
        const double z = h - s.z_s;
        W = z > 0 ? s.I_y / z : 0;
        if (L && P > 1) {
            OList_Printf(L, "%s", Rec_Line_Prefix);
            OList_Printf(L, "elastisches Widerstandsmoment W╬\\el,v╬r = %.3lf cm·"_cp, W * 0.001);
            OList_Printf(L, "\n");
        }
        listed_modulus = true;
    } else if (option != 0) {
        // the flange alone counts, limited to 42 eps t_fv
        s.t_w = 0;
        A_v = 0;
        const double fy = r->material.fy;
        // eps is 1 for fy = 235 and 0.81 for fy = 355. For a flange 15 mm thick the width limit is
        // then 630 mm or about 513 mm, so a flange 280 mm wide counts in full. Without a yield
        // strength eps, the limit and W all become 0.
        const double eps = fy > 0.001 ? std::sqrt(235.0 / fy) : 0;
        const double b_max = 42 * eps * r->t_fv;
        const double b_eff = std::min(r->b_fv, b_max);
        s.b_u = b_eff;
        // Flange area times h - t_fv, with nothing from the web: 280 * 15 * (700 - 15) = 2,877,000
        // mm³, listed as 2877 cm³.
        W = b_eff * r->t_fv * (h - r->t_fv);
        if (L && P >= 1) {
            OList_Printf(L, "%sTragfähigkeit nur des Flanschs (%sohne Steg, plastisch: Q-Klasse %d)\n"_cp,
                         Rec_Line_Prefix, "NA-DE: ", cls);
            OList_Printf(L, "%sFlanschbreite der Voute b╬\\f,v╬r = %.1lf mm  %s  max b╬\\f,v╬r"_cp, Rec_Line_Prefix,
                         r->b_fv, OList_Compare_Sign(static_cast<float>(r->b_fv), static_cast<float>(b_max)));
            if (P == 1) {
                OList_Printf(L, " = %.1lf mm", b_max);
            } else {
                OList_Printf(L, " = 42%st╬\\f,v╬r%s¥"_cp, kDot, kDot);
                OList_Printf(L, " = %.1lf mm", b_max);
                OList_Printf(L, "  (¥ = %.2lf)"_cp, eps);
            }
            // Affects the wording only; b_eff has already been limited above. The 0.01 mm keeps a
            // width equal to the limit from being listed as reduced.
            if (r->b_fv > b_max + 0.01)
                OList_Printf(L, "  ê  b╬\\f,v╬r = %.1lf mm"_cp, b_eff);
            else
                OList_Printf(L, "  %s", Rec_Verdict_Ok_Purple());
            OList_Printf(L, "\n");
        }
        if (L && P > 1) {
            OList_Printf(L, "%s", Rec_Line_Prefix);
            OList_Printf(L, "plastisches Widerstandsmoment W╬\\pl,v╬r"_cp);
            OList_Printf(L, " = b╬\\f,v╬r%st╬\\f,v╬r%s(h-t╬\\f,v╬r)"_cp, kDot, kDot);
            OList_Printf(L, " = %.3lf cm·"_cp, W * 0.001);
            OList_Printf(L, "\n");
        }
    } else {
        // Lives to the end of this branch, so that both builds, with the full and with the thinned
        // web, run in plastic mode, and the mode is off again before component 7 is called.
        Plastic_Moduli plastic;
        Profile_Build(&s, nullptr, 0, "");
        // As in the elastic branch, read before the web is thinned so that the shear area stays
        // that of the full web.
        A_v = s.A_vz;
        if (Gk7_Web_Limited(h)) {
            // the web of a deep section counts with a fifth of its thickness
            deep_web_line(L, P, h, s.t_w, "W╬\\pl,v╬r"_cp);
            s.t_w *= 0.2;
            Profile_Build(&s, nullptr, 0, "");
        }
        W = s.W_pl_y;
        if (L && P > 1) {
            OList_Printf(L, "%s", Rec_Line_Prefix);
            OList_Printf(L, "plastisches Widerstandsmoment W╬\\pl,v╬r"_cp);
            OList_Printf(L, " = %.3lf cm·"_cp, W * 0.001);
            OList_Printf(L, "\n");
        }
        listed_modulus = true;
    }
    // Listed only where it matters: with a shear force above 0.1 N and a web that counts. The
    // branch with the flange alone leaves listed_modulus false.
    if (L && P > 1 && listed_modulus && std::fabs(r->V_Ed_v) > 0.1 && A_v > 0.001)
        OList_Printf(L, "%sSchubfläche A╬\\v,v╬r = %.2lf mm²\n"_cp, Rec_Line_Prefix, A_v);

    Gk7_Record c7;
    Gk7_Reset(&c7);
    c7.standardised = 0;
    c7.gamma_M0 = r->gamma_M0;
    c7.section_class = cls;
    c7.from_profile = 0;
    c7.h = h;
    // The mean of the two flanges, because h less this mean is the distance between their
    // centrelines: with 13 mm above and 15 mm below, 14 mm is taken off h.
    c7.t_f = (r->t_fb + r->t_fv) / 2;
    // Class 4 hands over no modulus, whichever branch above worked one out.
    c7.W = cls == 4 ? 0 : W;
    c7.A_v = A_v;
    Mat_Copy(&r->material, &c7.material);
    // With the flange alone there is no web to carry shear, so no shear force is handed over
    // either.
    c7.V_Ed = s.t_w > 0.001 ? r->V_Ed_v : 0;
    // The check has to come first, and a failure there skips the computation. On either failure
    // F_c_f_Rd keeps the 0 set at the start of Gk20_Compute.
    if (Gk7_Check_Geometry(&c7, L, 0, 0) || Gk7_Compute(&c7, L, P)) return 1;
    // Stored in the direction of component 7, without the cosine. The projected value below is for
    // the list; Gk20_Compute applies the cosine itself, so storing the projected one would apply
    // it twice.
    r->F_c_f_Rd = c7.F_c_fb_Rd;
    if (L && P >= 1) {
        OList_Indent line(L, true);
        OList_Printf(L, "%sbezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r%scos(║╬\\v╬r) = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, kDot, r->F_c_f_Rd * g.cos_a * 0.001);
    }
    return 0;
}

// At the haunch end: the beam web in transverse compression under the haunch flange. 0 when the
// preparation and the check found a resistance (F_c,w,Rd set), else 1.
int at_haunch_end(Gk20_Record *r, const Angles &g, FILE *L, int P) {
    if (L && P > 1) OList_Add_Space_Before(0.3);
    if (L) place_heading(L, P, "Anschluss Voute-Träger:╬r ╬S(%s 2: %s)╬r\n"_cp, 2);
    OList_Indent block(L, P >= 1);

    ColWeb_Compression_Record c;
    ColWeb_Init_Compression(&c);
    c.standardised = 0;
    c.gamma_M0 = r->gamma_M0;
    c.gamma_M1 = r->gamma_M1;
    c.kind = COLWEB_WELDED;
    c.beff_variant = 1;
    c.beta = 1.0;
    c.sigma_com_Ed = r->sigma_com_Ed;
    // The flange meets the beam at an angle, so the length it bears on is its cut s_s and not its
    // thickness: 43.9 mm for a flange of 15 mm at 20°.
    c.t_fb = g.s_s;  // b_eff = s_s + 5 (t_f + s) of the beam's flange and root
    if (r->from_section) {
        c.from_section = 1;
        Profile_Copy(&r->section, &c.section);
    } else {
        // a rolled I-section of the record's dimensions gives the web values
        Profile_Record &s = c.section;
        Profile_Clear(&s);
        s.origin = PROFILE_ORIGIN_PARAMETRIC;
        s.type = 4;
        s.h = r->h_b;
        s.t_w = r->t_wb;
        // The record holds one flange width and one thickness for the beam, so both flanges of the
        // substitute section get the same values.
        s.b_o = s.b_u = r->b_fb;
        s.t_o = s.t_u = r->t_fb;
        // Marked as rolled so that s_b goes in as a root radius. A welded section would need a
        // throat instead, as haunched_section shows.
        s.rolled = 1;
        s.r_top = s.r_bottom = r->s_b;
        Mat_Copy(&r->material, &s.mat);
        // Has to follow the filling of c.section above. Afterwards from_section is 0, so the
        // component works with the values taken and not with a section chosen by the user.
        colweb::take_lower_section(&c);
        c.from_section = 0;
    }
    c.web_plates = 0;
    c.stiffened = r->stiffened;
    Plate_Copy(&r->stiffener, &c.stiffener);
    c.d_st = r->L_v;
    c.c_st = r->c_st;
    // Preparation first, then the check; a failure in the first skips the second and F_c_w_Rd
    // stays 0.
    if (ColWeb_Prepare_Compression(&c, L, 0, 0) || ColWeb_Check_Compression(&c, L, P)) return 1;
    // This is the force across the beam web. It is stored unprojected, and haunch_end_term brings
    // it into the plane of the connection. The cotangent in the list is valid here because
    // Gk20_Compute calls this function only when tan_a is not 0.
    r->F_c_w_Rd = c.F_c_wc_Rd;
    if (L && P >= 1) {
        OList_Printf(L, "%sTragfähigkeit bezogen auf die Betrachtungsebene F╬\\c,w,Rd╬r"_cp, Rec_Line_Prefix);
        OList_Printf(L, "%scot(║╬\\v╬r)"_cp, kDot);
        OList_Printf(L, " = %.2lf kN\n", r->F_c_w_Rd * g.cot_a * 0.001);
    }
    return 0;
}

// The projection of the haunch-end resistance into the plane: unlimited when the haunch flange runs
// parallel to the beam or the value reaches the unlimited one.
double haunch_end_term(const Gk20_Record *r, const Angles &g) {
    // The test must come before the division: for a parallel flange the haunch-end check is not
    // run, F_c_w_Rd is still 0, and 0 / 0 would spoil the minimum. Otherwise 300 kN across the web
    // at 20° give 300 / 0.364 = 824 kN in the plane, and a very small angle runs into the cap.
    if (g.tan_a == 0) return GK20_UNLIMITED;
    const double v = r->F_c_w_Rd / g.tan_a;
    return v >= GK20_UNLIMITED ? GK20_UNLIMITED : v;
}

// Reads F_c_v_Rd from the record, so the total must be stored before the call. The formula names
// just the checks that are switched on, with min( ) only when both are.
void total_text(const Gk20_Record *r, FILE *L, int P) {
    OList_Printf(L, "%s", Rec_Line_Prefix);
    if (P >= 1) OList_Printf(L, "\xCEH");
    OList_Printf(L, "Gesamttragfähigkeit╬r"_cp);
    OList_Printf(L, " eines gevouteten Trägers mit Druckbeanspruchung\n"_cp);
    OList_Indent block(L, P >= 1);
    OList_Printf(L, "%s", Rec_Line_Prefix);
    OList_Printf(L, "F╬\\c,v,Rd╬r = "_cp);
    const bool both = r->column_check && r->beam_check;
    if (both) OList_Printf(L, "min(");
    if (r->column_check) {
        OList_Printf(L, "F╬\\c,f,Rd╬r"_cp);
        OList_Printf(L, "%scos ║╬\\v╬r"_cp, kDot);
    }
    if (both) OList_Printf(L, ",");
    if (r->beam_check) {
        OList_Printf(L, "F╬\\c,w,Rd╬r"_cp);
        OList_Printf(L, "%scot(║╬\\v╬r)"_cp, kDot);
    }
    if (both) OList_Printf(L, ")");
    if (r->F_c_v_Rd >= GK20_UNLIMITED)
        OList_Printf(L, " = unbegrenzt\n");
    else
        OList_Printf(L, " = %.2lf kN\n", r->F_c_v_Rd * 0.001);
}

}  // namespace

// Used by Gk20_Reset and at the start of Gk20_Compute, so a computation that stops early leaves
// zeros and not the results of an earlier run. Returns its argument, null included.
Gk20_Record *Gk20_Clear_Results(Gk20_Record *r) {
    if (!r) return nullptr;
    r->F_c_f_Rd = r->F_c_w_Rd = r->F_c_v_Rd = 0;
    return r;
}

// Everything goes to zero or empty except standardised and rule_report, which start at 1. Both
// checks are off, so a record that is only reset has nothing to compute until Gk20_Defaults,
// Gk20_Read or the caller fills it.
void Gk20_Reset(Gk20_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = r->gamma_M1 = 0;
    r->beam_check = r->column_check = 0;
    r->b_fb = r->t_wb = r->t_fb = r->h_b = 0;
    r->t_wv = r->b_fv = r->t_fv = r->L_v = r->s_v = r->alpha_v = 0;
    Mat_Clear(&r->material);
    r->rule_report = 1;
    r->from_section = 0;
    Profile_Clear(&r->section);
    r->section.origin = PROFILE_ORIGIN_LIBRARY;
    r->section_class = 0;
    r->V_Ed_v = r->sigma_com_Ed = r->s_b = 0;
    r->stiffened = 0;
    Plate_Clear(&r->stiffener);
    r->c_st = 0;
    r->file_switch = 0;
    Gk20_Clear_Results(r);
}

void Gk20_Take_Annex_Factors(Gk20_Record *r) {
    if (!r) return;
    // The two arrays go together by position: the factor named in which[i] lands in out[i]. An
    // added factor needs an entry in both and a higher count in the call.
    const int which[2] = {SAFETY_M0, SAFETY_M1};
    double *const out[2] = {&r->gamma_M0, &r->gamma_M1};
    Gk_Take_Annex_Factors(r->standardised, 2, which, out);
}

void Gk20_Defaults(Gk20_Record *r) {
    if (!r) return;
    Gk20_Reset(r);
    Mat_Init(&r->material);
    r->section_class = 1;
    r->beam_check = r->column_check = 1;
    r->from_section = 1;
    Profile_Preset_HE280A(&r->section);
    r->t_wv = 8.0;
    r->b_fv = 280.0;
    r->t_fv = 15.0;
    r->L_v = 1200.0;
    r->alpha_v = 20.0;
    // The section has to be preset before this call, which copies its dimensions into the beam
    // fields; set the other way round, the beam would keep the zeros of the reset.
    take_section(r);
    Mat_Check_Plausibility(&r->material, 0.0, nullptr, 0, "Voute: ");
    if (r->column_check && Nad_Get_Header_Option() != 0) r->V_Ed_v = 0;
    if (r->beam_check && r->stiffened)
        Plate_Check_Dimensions(&r->stiffener, nullptr, 0, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS, "Trägersteifen: "_cp);
    Gk20_Take_Annex_Factors(r);
}

// Returns 0 when the input can be used and 1 when not; a null record gives 0. It also changes the
// record: beam dimensions from the section, the sign of alpha_v, and V_Ed_v. Run it before
// Gk20_Compute, which does none of this itself.
int Gk20_Check_Geometry(Gk20_Record *r, FILE *list, int print_all, int flags) {
    if (!r) return 0;
    const int box = boxes_of(flags);
    const int option = Nad_Get_Header_Option();
    // With a section chosen, beam dimensions entered by hand are overwritten on each check, so the
    // section is the one source for them.
    if (r->from_section) take_section(r);
    const int e1 = Mat_Check_Plausibility(&r->material, 0.0, list, box, "Voute: ");
    bool error = r->t_wv < 0.01 || r->b_fv < 0.01 || r->t_fv < 0.01 || e1 || r->t_wb < 0.01 || r->b_fb < 0.01 ||
                 r->L_v < 0.01 || r->alpha_v < -0.01;
    // Comes after the error test on purpose: an angle below -0.01° has already been noted as an
    // error, while a tiny negative from rounding is accepted and only loses its sign. Turned round
    // first, a negative entry would never be noticed.
    if (r->alpha_v < 0) r->alpha_v = -r->alpha_v;
    if (r->column_check) {
        if (option != 0) {
            // The flange alone carries under this option, so there is no web for the shear force.
            // The section class is then not tested for its range either.
            r->V_Ed_v = 0;
        } else if (r->section_class < 1 || r->section_class > 4) {
            // Returns at once only when nothing else is left to look at. With the beam check on,
            // the error is noted and the stiffener can still be reported in the same run.
            if (!r->beam_check) return 1;
            error = true;
        }
    }
    if (r->beam_check) {
        if (r->t_fb < 0.01 || r->h_b < 0.01) {
            // The same pattern: stiffeners, if present, are still checked so that their messages
            // come too, and the noted error ends the check afterwards.
            if (!r->stiffened) return 1;
            error = true;
        }
        if (r->stiffened &&
            Plate_Check_Dimensions(&r->stiffener, list, box, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS, "Trägersteifen: "_cp))
            return 1;
    }
    if (error) return 1;
    // Rules are reported only for input that has passed, and broken ones leave the return value at
    // 0.
    if (!r->rule_report) return 0;
    rule_report(r, list, print_all);
    return 0;
}

// Returns 1 when a check fails and otherwise the verdict of Gk_Resistance_Verdict on the total.
// Expects a record that has been through Gk20_Check_Geometry. L may be null; P sets how much is
// listed.
int Gk20_Compute(Gk20_Record *r, FILE *L, int P) {
    if (!r) return 1;
    Gk20_Clear_Results(r);

    // the haunch flange must not buckle locally
    const double c = (r->b_fv - r->t_wv - 2 * r->s_v) / 2;
    const int flange_class = QClass_Plate_Class(1, c, r->t_fv, &r->material, 0, 0, nullptr, 0);
    if (L) {
        if (P >= 1)
            OList_Printf(L, "%sVoraussetzung: Voutenflansch nicht beulgefährdet:  "_cp, Rec_Line_Prefix);
        else
            OList_Printf(L, "%sQuerschnittsklasse des Voutenflanschs ", Rec_Line_Prefix);
        OList_Printf(L, "%d %s %d", flange_class, OList_Compare_Sign(static_cast<float>(flange_class), 3.0f), 3);
        OList_Printf(L, "  %s\n", flange_class == 4 ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok_Purple());
    }
    // Class 4 ends the computation before either place is checked, so all three resistances stay
    // 0.
    if (flange_class == 4) return 1;

    const Angles g = angles_of(r);
    int failed = 0;
    // A failure at the column is only remembered, so that the haunch end is still computed and
    // listed; the return follows after both.
    if (r->column_check && at_column(r, g, L, P)) failed = 1;
    // a haunch flange parallel to the beam puts no force across the beam web: nothing to check there
    if (r->beam_check && g.tan_a != 0 && at_haunch_end(r, g, L, P)) return 1;
    if (failed) return 1;

    // the total in the plane of the connection; a check that does not limit stays unlimited
    double total = 0;
    // Both resistances are projected before they are compared, since they act in different
    // directions. With 1000 kN at the column and 300 kN across the beam web at 20°, min(1000 *
    // 0.940, 300 / 0.364) = min(940, 824) = 824 kN. With neither check on, the total stays 0.
    if (r->column_check && r->beam_check)
        total = std::min(r->F_c_f_Rd * g.cos_a, haunch_end_term(r, g));
    else if (r->column_check)
        total = r->F_c_f_Rd * g.cos_a;
    else if (r->beam_check)
        total = haunch_end_term(r, g);
    // Forces are in N. Anything above 1e9 is set to the one value that total_text prints as
    // unlimited.
    if (total > 1e9) total = GK20_UNLIMITED;
    r->F_c_v_Rd = total;
    if (L) total_text(r, L, P);
    return Gk_Resistance_Verdict(L, total);
}

// Copies the input only. The results stay at 0 and rule_report at 1 from the reset, so the copy
// has to be computed anew. A null source leaves the target reset. A new input field has to be
// added here as well as in Gk20_Reset, Gk20_Write and Gk20_Read.
void Gk20_Copy(const Gk20_Record *s, Gk20_Record *t) {
    if (!t) return;
    Gk20_Reset(t);
    if (!s || s == t) return;
    t->standardised = s->standardised;
    t->gamma_M0 = s->gamma_M0;
    t->gamma_M1 = s->gamma_M1;
    t->beam_check = s->beam_check;
    t->column_check = s->column_check;
    t->b_fb = s->b_fb;
    t->t_wb = s->t_wb;
    t->t_fb = s->t_fb;
    t->h_b = s->h_b;
    t->t_wv = s->t_wv;
    t->b_fv = s->b_fv;
    t->t_fv = s->t_fv;
    t->L_v = s->L_v;
    t->s_v = s->s_v;
    t->alpha_v = s->alpha_v;
    Mat_Copy(&s->material, &t->material);
    t->from_section = s->from_section;
    Profile_Copy(&s->section, &t->section);
    t->section_class = s->section_class;
    t->V_Ed_v = s->V_Ed_v;
    t->sigma_com_Ed = s->sigma_com_Ed;
    t->s_b = s->s_b;
    t->stiffened = s->stiffened;
    Plate_Copy(&s->stiffener, &t->stiffener);
    t->c_st = s->c_st;
    t->file_switch = s->file_switch;
}

// The order of the values is the file format and must match Gk20_Read place by place. The literal
// zeros keep reserved places filled. Results and rule_report are not saved. Returns 1 at the first
// write that fails, which leaves an incomplete file behind.
int Gk20_Write(FILE *f, Gk20_Record *r) {
    if (!f || !r) return 1;
    if (Gk_Write_Version(f, GK20_VERSION)) return 1;
    if (Gk_Put(f, " %lf %lf %lf %lf\n", r->t_wv, r->t_fv, r->b_fv, r->alpha_v)) return 1;
    if (Gk_Put(f, " %lf %lf %lf %d %lf %lf\n", r->t_wb, r->t_fb, r->b_fb, r->section_class, r->gamma_M0,
               r->gamma_M1))
        return 1;
    if (Mat_Write(f, &r->material)) return 1;
    if (Gk_Put(f, " %d %lf %lf %lf %lf %lf\n", r->column_check, r->L_v, r->s_v, r->V_Ed_v, 0.0, 0.0)) return 1;
    if (Gk_Put(f, " %d %lf %lf %lf %lf %lf\n", r->beam_check, r->sigma_com_Ed, 0.0, r->h_b, r->c_st, r->s_b)) return 1;
    if (Gk_Put(f, " %d", r->standardised) || Gk_Put(f, " %d\n", r->stiffened)) return 1;
    if (Plate_Write(f, &r->stiffener)) return 1;
    if (Gk_Put(f, " %d\n", r->from_section)) return 1;
    if (Profile_Write(f, &r->section)) return 1;
    if (Gk_Put(f, " %d", r->file_switch)) return 1;
    if (Gk_Put(f, " %lf %lf %lf %d\n", 0.0, 0.0, 0.0, 0)) return 1;
    // An empty profile fills the reserved place that belongs to version 7; Gk20_Read reads it into
    // a scratch record.
    Profile_Record reserved;
    Profile_Clear(&reserved);
    if (Profile_Write(f, &reserved)) return 1;
    return Gk_Put(f, " %d %d %d %lf\n", 0, 0, 0, 0.0);
}

// Each "v >=" branch reads what that version added, so older files stop earlier. Fields they lack
// keep what the record held on entry, so the caller should reset it first. On a return of 1 the
// record may be partly filled.
int Gk20_Read(FILE *f, Gk20_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK20_VERSION, &v)) return 1;
    if (v >= 1) {
        double *const haunch[4] = {&r->t_wv, &r->t_fv, &r->b_fv, &r->alpha_v};
        if (!Gk_Get_Doubles(f, 4, haunch)) return 1;
        double *const beam[3] = {&r->t_wb, &r->t_fb, &r->b_fb};
        if (!Gk_Get_Doubles(f, 3, beam) || std::fscanf(f, "%d%lf", &r->section_class, &r->gamma_M0) != 2) return 1;
        if (v >= 2 && std::fscanf(f, "%lf", &r->gamma_M1) != 1) return 1;
        if (Mat_Read(f, &r->material)) return 1;
        // The null entries stand for the reserved zeros that Gk20_Write puts in these places; they
        // have to be read past to stay in step with the file.
        double *const column[5] = {&r->L_v, &r->s_v, &r->V_Ed_v, nullptr, nullptr};
        if (std::fscanf(f, "%d", &r->column_check) != 1 || !Gk_Get_Doubles(f, 5, column)) return 1;
        double *const web[5] = {&r->sigma_com_Ed, nullptr, &r->h_b, &r->c_st, &r->s_b};
        if (std::fscanf(f, "%d", &r->beam_check) != 1 || !Gk_Get_Doubles(f, 5, web)) return 1;
        if (v >= 3 && std::fscanf(f, "%d", &r->standardised) != 1) return 1;
        if (v >= 4 && (std::fscanf(f, "%d", &r->stiffened) != 1 || Plate_Read(f, &r->stiffener))) return 1;
        if (v >= 5 && (std::fscanf(f, "%d", &r->from_section) != 1 || Profile_Read(f, &r->section))) return 1;
        if (v >= 6 && std::fscanf(f, "%d", &r->file_switch) != 1) return 1;
        if (v >= 7) {
            double *const spare[3] = {nullptr, nullptr, nullptr};
            int *const spare_int[1] = {nullptr};
            if (!Gk_Get_Doubles(f, 3, spare) || !Gk_Get_Ints(f, 1, spare_int)) return 1;
            // Read into a scratch record so that the reserved profile does not overwrite the beam
            // section read above.
            Profile_Record scratch;
            Profile_Clear(&scratch);
            if (Profile_Read(f, &scratch)) return 1;
        }
        if (v >= 8) {
            int *const spare_int[3] = {nullptr, nullptr, nullptr};
            double *const spare[1] = {nullptr};
            if (!Gk_Get_Ints(f, 3, spare_int) || !Gk_Get_Doubles(f, 1, spare)) return 1;
        }
    }
    // files up to version 6 hold the weld throat at the haunch web, later ones its leg
    if (v <= 6) r->s_v *= kRoot2;
    return 0;
}

int Gk20_Print(const Gk20_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    OList_Printf(list, "%sMaterial:\n", Rec_Line_Prefix);
    {
        OList_Indent block(list, true);
        Mat_Print_Parameters(&r->material, list, 4, flags, "");
    }
    OList_Printf(list, "%sTräger:\n"_cp, Rec_Line_Prefix);
    {
        OList_Indent block(list, true);
        if (r->from_section) {
            // A working copy, so that printing cannot alter the caller's const record.
            Profile_Record section = r->section;
            Profile_Print(&section, list, 1, flags, 0);
        } else {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "Höhe h╬\\b╬r = %.1lf mm,  "_cp, r->h_b);
            OList_Printf(list, "Stegdicke t╬\\w,b╬r = %.1lf mm,  "_cp, r->t_wb);
            OList_Printf(list, "Flanschdicke t╬\\f,b╬r = %.1lf mm,  "_cp, r->t_fb);
            OList_Printf(list, "Flanschbreite b╬\\f,b╬r = %.1lf mm\n"_cp, r->b_fb);
            if (r->beam_check) {
                OList_Printf(list,
                             "%sAusrundung bzw. Länge des Schweißnahtschenkels am Trägersteg s╬\\b╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, r->s_b);
                // Clear web depth between the roots, derived for the list and not stored: 270 - 2
                // * (13 + 24) = 196 mm.
                OList_Printf(
                    list,
                    "%sSteghöhe zwischen den Ausrundungen d╬\\b╬r = h╬\\b╬r - 2%s(t╬\\f,b╬r+s╬\\b╬r) = %.1lf mm\n"_cp,
                    Rec_Line_Prefix, kDot, r->h_b - 2 * (r->t_fb + r->s_b));
            }
        }
    }
    // Worked out afresh from the input, so the echo does not depend on Gk20_Compute having run.
    const Angles g = angles_of(r);
    OList_Printf(list, "%sVoute:\n", Rec_Line_Prefix);
    {
        OList_Indent block(list, true);
        OList_Printf(list, "%sStegdicke t╬\\w,v╬r = %.1lf mm,  "_cp, Rec_Line_Prefix, r->t_wv);
        OList_Printf(list, "Flanschdicke t╬\\f,v╬r = %.1lf mm,  "_cp, r->t_fv);
        OList_Printf(list, "Flanschbreite b╬\\f,v╬r = %.1lf mm\n"_cp, r->b_fv);
        OList_Printf(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Voutensteg s╬\\v╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r->s_v);
        OList_Printf(list, "%sLänge, Neigungswinkel L╬\\v╬r = %.1lf mm,  "_cp, Rec_Line_Prefix, r->L_v);
        OList_Printf(list, "║╬\\v╬r = %.1lf°"_cp, r->alpha_v);
        if (std::fabs(r->alpha_v) > 0.01) {
            OList_Printf(list, ",  h╬\\v╬r = L╬\\v╬r%stan(║╬\\v╬r)"_cp, kDot);
            OList_Printf(list, " = %.2lf mm", g.h_v);
        }
        OList_Printf(list, "\n");
        if (r->beam_check) {
            OList_Printf(
                list,
                "%sSchnittlänge des Voutenflanschs parallel zum Trägerflansch s╬\\s╬r = t╬\\f,v╬r/sin(%s) = %.2lf mm"_cp,
                Rec_Line_Prefix, "║╬\\v╬r"_cp, g.s_s);
            OList_Printf(list, "\n");
        }
    }
    if (r->column_check) {
        OList_Printf(list, "%sAnschnitt Voute-Stütze:\n"_cp, Rec_Line_Prefix);
        OList_Indent block(list, true);
        OList_Printf(list, "%sQuerschnittsklasse des Voutenflanschs %d", Rec_Line_Prefix, r->section_class);
        // The text is asked for only within 1 to 4, because the class can lie outside that range,
        // for instance after a reset or when the annex option leaves it untested.
        if (r->section_class >= 1 && r->section_class <= 4)
            OList_Printf(list, " ╬S(%s)╬r"_cp, Gk_Class_Text(r->section_class));
        OList_Printf(list, "\n");
        if (std::fabs(r->V_Ed_v) > 0.1) {
            OList_Printf(list, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed,v╬r = %.2lf kN"_cp, Rec_Line_Prefix,
                         r->V_Ed_v * 0.001);
            OList_Printf(list, "\n");
        }
    }
    if (r->beam_check) {
        OList_Printf(list, "%sAnschnitt Voute-Träger:\n"_cp, Rec_Line_Prefix);
        OList_Indent block(list, true);
        if (std::fabs(r->sigma_com_Ed) > 0.1)
            OList_Printf(list, "%smaximale Längsdruckspannung im Trägersteg ╠╬\\com,Ed╬r = %.1lf N/mm²\n"_cp,
                         Rec_Line_Prefix, r->sigma_com_Ed);
        if (r->stiffened) {
            OList_Printf(list, "%sVerstärkung des Trägerstegs durch Stegsteifen%s:\n"_cp, Rec_Line_Prefix,
                         r->stiffener.l < 0.1 ? " (zwischenliegend)" : "");
            {
                OList_Indent plate(list, true);
                Plate_Print(&r->stiffener, list, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS | PLATE_SEL_WIDTH, flags, "st");
            }
            OList_Printf(list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->c_st);
        }
    }
    // The names are the indices of gamma_M0 and gamma_M1 and go with the values by position.
    const char *const names[2] = {"0", "1"};
    const double values[2] = {r->gamma_M0, r->gamma_M1};
    return Gk_Print_Factor_Line(list, r->standardised, 2, names, values);
}
