// The column web in transverse compression: its working record, the effective width of the
// compression zone, the preparation from the column section, the check with the reduction factors
// for shear interaction, longitudinal stress and plate buckling, supplementary web plates,
// full-height and short stiffeners, and the record's copy, file form (version 9) and echo.
#include "column_web.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "column_web_common.h"
#include "gk_formulas.h"
#include "qclass.h"
#include "rec_version.h"
#include "safety.h"
#include "weld_check.h"
#include "num_constants.h"

using namespace colweb;

namespace {
// The version number that ColWeb_Write_Compression puts first and ColWeb_Read_Compression accepts
// as its newest. A new field goes at the end of the written form together with a higher number
// here and a further "v <" step in the reader, so that shorter files of older versions still load.
const int kCompressionVersion = 9;
const double kRoot2 = 1.4142135623730951;
}  // namespace

// Brings the record to an empty state with the annex factors switched on but both gammas still 0.
// ColWeb_Check_Compression divides by gamma_M0 and gamma_M1, so they have to be filled by
// ColWeb_Take_Annex_Factors_Compression or by input before a check.
void ColWeb_Init_Compression(ColWeb_Compression_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = r->gamma_M1 = 0;
    r->d_c = r->t_wc = r->A_vc = r->beta = 0;
    Mat_Clear(&r->material);
    r->sigma_com_Ed = 0;
    r->kind = 0;
    r->t_fb = r->a = r->t_fc = r->s_c = r->s_p = 0;
    r->stiffened = 0;
    Plate_Clear(&r->stiffener);
    r->d_st = r->c_st = 0;
    r->web_plates = 0;
    Plate_Clear(&r->web_plate);
    r->a_s = 0;
    r->from_section = 0;
    Profile_Clear(&r->section);
    // Set after Profile_Clear, so that clearing the section cannot overwrite the origin.
    r->section.origin = PROFILE_ORIGIN_LIBRARY;
    r->beff_variant = 0;
    r->e_end = 0;
    r->b_eff_c_wc = r->F_c_wc_Rd = 0;
    // With 0 here stiffener_welds leaves the stiffened resistance uncut, so a record that nobody
    // gave weld data counts its stiffeners in full.
    r->welds_given = 0;
    r->a_st_f = r->gamma_M2 = r->contact = 0;
}

// Zeroes the two results and hands the same pointer back, null included. The check calls it first,
// so a check that stops early leaves a resistance of 0 and not the value of an earlier run.
ColWeb_Compression_Record *ColWeb_Clear_Compression_Results(ColWeb_Compression_Record *r) {
    if (r) r->b_eff_c_wc = r->F_c_wc_Rd = 0;
    return r;
}

// Loads gamma_M0 and gamma_M1 from the active annex when the record follows it; with standardised
// = 0 the user's own values stay. gamma_M2 of the stiffener welds is not touched here, since the
// joint supplies it.
void ColWeb_Take_Annex_Factors_Compression(ColWeb_Compression_Record *r) {
    if (!r) return;
    if (r->standardised) {
        double g[SAFETY_GAMMA_COUNT] = {};
        Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, g);
        r->gamma_M0 = g[SAFETY_M0];
        r->gamma_M1 = g[SAFETY_M1];
    }
    // Runs for user-defined factors too: the web plates have no steel of their own and take the
    // column's.
    Mat_Copy(&r->material, &r->web_plate.mat);
}

// Builds a complete example record: an HE280A column with a bolted end plate, no web plates and no
// stiffeners. The order matters, because the section has to be turned into web dimensions and
// steel before values that depend on them can be set.
void ColWeb_Defaults_Compression(ColWeb_Compression_Record *r) {
    if (!r) return;
    ColWeb_Init_Compression(r);
    Mat_Init(&r->material);
    r->from_section = 1;
    Profile_Preset_HE280A(&r->section);
    // Called for its side effect of filling d_c, t_wc, t_fc, s_c, A_vc and the material from the
    // section. The beam flange is still 0 at this point, so the data error it returns is expected
    // and ignored.
    ColWeb_Prepare_Compression(r, nullptr, 0, 0);
    r->kind = COLWEB_END_PLATE;
    r->stiffened = 0;
    r->web_plates = 0;
    r->t_fb = 10.0;
    r->a = 7.0;
    r->s_p = 40.0;
    // Needs the yield strength that the preparation has just copied from the section. At 0.8 fy
    // the stress lies above the 0.7 fy limit, so the example shows a reduction of k_wc = 1.7 - 0.8
    // = 0.9.
    r->sigma_com_Ed = 0.8 * r->material.fy;
    r->beta = 1.0;
    ColWeb_Take_Annex_Factors_Compression(r);
}

// Copies the input and leaves the results at 0, so the copy has to be checked again before its
// resistance is used. A null source leaves the target in its initial state. Source and target must
// be different records, because the target is reset before the source is read.
void ColWeb_Copy_Compression(const ColWeb_Compression_Record *source, ColWeb_Compression_Record *target) {
    if (!target) return;
    ColWeb_Init_Compression(target);
    if (!source) return;
    // The plain assignment brings over the numbers, the weld data included; the material, plates
    // and section are then copied once more by their own copy operations. Working on a local
    // record means the target changes in one step at the end.
    ColWeb_Compression_Record t = *source;
    copy_sub_records(*source, t);
    t.b_eff_c_wc = t.F_c_wc_Rd = 0;
    *target = t;
}

namespace {

// One input of a width formula, named as the formula names it.
struct Width_Input {
    const char *name;
    double value;
};

// The line under a width formula that gives each of its inputs.
void width_inputs(FILE *list, std::initializer_list<Width_Input> inputs) {
    OList_Printf(list, "\n%s  mit", Rec_Line_Prefix);
    const char *sep = " ";
    for (const Width_Input &in : inputs) {
        OList_Printf(list, "%s%s = %.1lf mm", sep, in.name, in.value);
        sep = ", ";
    }
}

}  // namespace

// Returns the web width in mm that shares the compression of the beam flange, by the formula of
// the connection kind, and prints it with its inputs from level 1 upwards. An unknown kind gives
// 0, which the check takes as "no resistance". The parameters change meaning with the kind: t_fb
// and a are the flange and weld of a beam, but the leg thickness and root radius of an angle.
double ColWeb_Beff_Compression(int kind, int variant, FILE *list, double t_fb, double a, double t_fc, double s_c,
                               double s_p, double e_end, int level) {
    // The spread to one side of the beam flange: 1:2.5 through the column flange and root, plus
    // the weld. With t_fc = 13, s_c = 24 and a = 7 it is 2.5 * 37 + 9.9 = 102.4 mm.
    const double u = 2.5 * (t_fc + s_c) + kRoot2 * a;
    const bool text = list && level >= 1;
    const char *head = "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r"_cp;
    const char *T_fb = "t\xCE\\fb\xCEr", *T_fc = "t\xCE\\fc\xCEr", *S_c = "s\xCE\\c\xCEr";
    double b = 0;
    if (kind == COLWEB_WELDED && variant == 1) {
        // the stiff bearing length comes in the beam flange's place, the flange and root of the
        // loaded part in the column's
        b = t_fb + 2 * u;
        if (text) {
            OList_Printf(list, head, Rec_Line_Prefix);
            OList_Printf(list, " = s\xCE\\s\xCEr + 5%s(t\xCE\\fb\xCEr+s)", Rec_Times_Sign);
            OList_Printf(list, " = %.1lf mm", b);
            width_inputs(list, {{"s\xCE\\s\xCEr", t_fb}, {T_fb, t_fc}, {"s", s_c}});
        }
    } else if (kind == COLWEB_WELDED) {
        // A column end close to the beam flange cuts the spread on that side to e_end. With t_fb =
        // 10 and u = 102.4 the full width is 10 + 2 * 102.4 = 214.8 mm; with e_end = 30 it is 10 +
        // 102.4 + 30 = 142.4 mm. A value of 0 means that there is no end nearby, not that the
        // flange sits on the end.
        const bool end = e_end >= 0.001;
        b = end ? t_fb + u + std::min(e_end, u) : t_fb + 2 * kRoot2 * a + 5 * (t_fc + s_c);
        if (text) {
            OList_Printf(list, head, Rec_Line_Prefix);
            // Chooses the printed formula with e' when the end really shortens the spread. For
            // e_end at or above u the width equals the two-sided one, so the ordinary formula is
            // shown.
            const bool short_end = end && e_end <= u - 0.001;
            if (a > 0.1) {
                if (short_end)
                    OList_Printf(
                        list,
                        " = t\xCE\\fb\xCEr + 2\xCE/1/2\xCEr%sa\xCE\\b\xCEr + 2.5%s(t\xCE\\fc\xCEr+s\xCE\\c\xCEr) + e'",
                        Rec_Times_Sign, Rec_Times_Sign);
                else
                    OList_Printf(
                        list,
                        " = t\xCE\\fb\xCEr + 2%s2\xCE/1/2\xCEr%sa\xCE\\b\xCEr + 5%s(t\xCE\\fc\xCEr+s\xCE\\c\xCEr)",
                        Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign);
                OList_Printf(list, " = %.1lf mm", b);
                if (short_end)
                    width_inputs(list, {{T_fb, t_fb}, {"a\xCE\\b\xCEr", a}, {T_fc, t_fc}, {S_c, s_c}, {"e'", e_end}});
                else
                    width_inputs(list, {{T_fb, t_fb}, {"a\xCE\\b\xCEr", a}, {T_fc, t_fc}, {S_c, s_c}});
            } else {
                if (short_end)
                    OList_Printf(list, " = t\xCE\\fb\xCEr + 2.5%s(t\xCE\\fc\xCEr+s\xCE\\c\xCEr) + e'", Rec_Times_Sign);
                else
                    OList_Printf(list, " = t\xCE\\fb\xCEr + 5%s(t\xCE\\fc\xCEr+s\xCE\\c\xCEr)", Rec_Times_Sign);
                OList_Printf(list, " = %.1lf mm", b);
                if (short_end)
                    width_inputs(list, {{T_fb, t_fb}, {T_fc, t_fc}, {S_c, s_c}, {"e'", e_end}});
                else
                    width_inputs(list, {{T_fb, t_fb}, {T_fc, t_fc}, {S_c, s_c}});
            }
        }
    } else if (kind == COLWEB_END_PLATE) {
        // For t_fb = 10, a = 7, t_fc = 13, s_c = 24 and s_p = 40 this gives 10 + 19.8 + 185 + 40 =
        // 254.8 mm. Here s_p is the spread of both sides together, which is why the text below
        // shows s_p/2 for one side.
        b = t_fb + 2 * kRoot2 * a + 5 * (t_fc + s_c) + s_p;
        if (text && a > 0.1) {
            OList_Printf(list,
                         "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = t╬\\fb╬r + 2%s2╬/1/2╬r%sa╬\\p╬r + "
                         "5%s(t╬\\fc╬r+s╬\\c╬r) + s╬\\p╬r = %.1lf mm"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, b);
            width_inputs(list, {{T_fb, t_fb}, {"a\xCE\\p\xCEr", a}, {T_fc, t_fc}, {S_c, s_c}, {"s\xCE\\p\xCEr", s_p}});
            // the spread the sketch dimensions beside the beam flange
            OList_Printf(list,
                         "\n%s  Ausbreitung je Seite durch Naht und Stirnblech 2\xCE/1/2\xCEr%sa\xCE\\p\xCEr + "
                         "s\xCE\\p\xCEr/2 = %.1lf mm",
                         Rec_Line_Prefix, Rec_Times_Sign, kRoot2 * a + s_p / 2);
        } else if (text) {
            OList_Printf(list,
                         "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = t╬\\fb╬r + 5%s(t╬\\fc╬r+s╬\\c╬r) + "
                         "s╬\\p╬r = %.1lf mm"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, b);
            width_inputs(list, {{T_fb, t_fb}, {T_fc, t_fc}, {S_c, s_c}, {"s\xCE\\p\xCEr", s_p}});
            OList_Printf(list, "\n%s  Ausbreitung je Seite durch das Stirnblech s\xCE\\p\xCEr/2 = %.1lf mm",
                         Rec_Line_Prefix, s_p / 2);
        }
    } else if (kind == COLWEB_CLEAT) {
        // The angle takes the place of flange and weld: t_a = 10 and r_a = 12 with t_fc + s_c = 37
        // give 20 + 7.2 + 185 = 212.2 mm.
        b = 2 * t_fb + 0.6 * a + 5 * (t_fc + s_c);
        if (text) {
            OList_Printf(list,
                         "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = 2%st╬\\a╬r + 0.6%sr╬\\a╬r + "
                         "5%s(t╬\\fc╬r+s╬\\c╬r) = %.1lf mm"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, b);
            width_inputs(list, {{"t\xCE\\a\xCEr", t_fb}, {"r\xCE\\a\xCEr", a}, {T_fc, t_fc}, {S_c, s_c}});
        }
    } else {
        return 0;
    }
    // Closes the line that the branches above leave open after their list of inputs.
    if (text) OList_Printf(list, "\n");
    return b;
}

// Completes and checks the input before ColWeb_Check_Compression: dimensions from the section, the
// supplementary web plates, then the stiffeners. It returns 0 for usable data, 1 for a data error,
// and 0 for a null record. Values in the record are corrected in place, so the caller sees the
// widths and lengths that the check will use.
int ColWeb_Prepare_Compression(ColWeb_Compression_Record *r, FILE *list, int detail, int boxes) {
    if (!r) return 0;
    // Overwrites d_c, t_wc, t_fc, s_c, A_vc and the material; numbers entered by hand survive only
    // with from_section = 0.
    if (r->from_section) take_lower_section(r);
    // The web plates are judged by width and thickness only, so an old length must not stay behind
    // in the record.
    r->web_plate.l = 0;
    // These dimensions are needed by every connection kind. The root s_c and the weld a may be 0,
    // as they only add to the effective width; an end plate also needs its spread s_p.
    int e = r->d_c < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01 || r->t_fb < 0.01 || r->t_fc < 0.01;
    if (r->kind == COLWEB_END_PLATE && r->s_p < 0.01) e = 1;
    const int e2 = Mat_Check_Plausibility(&r->material, r->t_wc, list, boxes, "Steg: ");
    // Resets the distance to the column end on each preparation. A caller that wants the shortened
    // spread has to set e_end after this call and before the check.
    r->e_end = 0;
    int result;
    if (r->web_plates > 0) {
        // The limit just under d_c makes a width at or above the web depth snap to d_c. With d_c =
        // 196 and t_s = 8, a width of 250 becomes 196 and one of 150 stays; a missing throat
        // becomes 8 / 1.414 = 5.7 mm, and one of 8 or more becomes 8, the mark of a butt weld.
        complete_web_plate(&r->web_plate, &r->web_plate.b, &r->a_s, r->t_wc, r->d_c, r->d_c - 0.01, &r->material);
        const int e3 = Plate_Check_Dimensions(&r->web_plate, list, boxes, PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS,
                                              "Stegblech: ");
        // Runs even if an earlier test has failed, so that one preparation can list several
        // errors. The results are joined only afterwards.
        const int e4 = Gk_Check_Web_Plate_Size(&r->web_plate, r->a_s, r->t_wc, r->d_c, 2 * r->s_c + r->d_c,
                                               &r->material, 1, list, detail);
        result = e2 || e3 || e4 ? 1 : e;
    } else {
        result = e2 ? 1 : e;
    }
    if (!r->stiffened) return result;
    // a full-height stiffener reaches the flanges; a shorter one leaves the corner cut-out free
    const double c = r->c_st <= 0.01 ? 1.5 * r->s_c : r->c_st;
    const double H = r->d_c + 2 * r->s_c;
    double &l_st = r->stiffener.l;
    // Two ranges are corrected. With d_c = 196, s_c = 24 and no c_st, H is 244 and c is 36: a
    // length of 250 becomes 244 (full height), while 230 would end inside the corner and becomes
    // 244 - 36 = 208. A length of 200 stays. So does 0, which the check reads as full height.
    if (l_st > H - 0.001)
        l_st = H;
    else if (l_st > H - std::max(r->s_c, c))
        l_st = H - std::max(r->s_c, c);
    // The flange width is known only with a section. The stiffener may not stand out beyond the
    // flange: b_u = 280 and t_wc = 8 allow (280 - 8) / 2 = 136 mm, which is also the value for a
    // missing width.
    if (r->from_section) {
        const double b_max = (r->section.b_u - r->t_wc) / 2;
        if (r->stiffener.b < 0.01 || r->stiffener.b > b_max) r->stiffener.b = b_max;
    }
    // Unlike the web plates, the stiffeners have a steel of their own, so their material is
    // checked as well.
    const int e5 = Plate_Check_Dimensions(&r->stiffener, list, boxes,
                                          PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL, "Stegsteifen: ");
    // The spacing is required with stiffeners, because it sets the buckling panel in both
    // stiffener methods.
    return r->d_st < 0.01 || e5 ? 1 : result;
}

namespace {

// What the check of the unstiffened web hands on to full_height or short_stiffeners. Both return
// the resistance that stands, in N.
struct Run {
    ColWeb_Compression_Record *r;
    FILE *list;
    int level;
    // The effective web thickness, with the share of the supplementary web plates included.
    double t_w;
    // The resistance without plate buckling, over gamma_M0; short stiffeners that work restore
    // this value.
    double F0;
    // The governing resistance of the web without stiffeners. Both stiffener methods fall back to
    // it when a requirement fails, so adding stiffeners does not lower the result.
    double F_u;
};

// Above level 1 the title is marked as a heading; at lower levels it is a plain line.
void heading(FILE *list, int level, const char *text, const char *colon = "") {
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (level > 1) OList_Printf(list, "\xCEH");
    OList_Printf(list, "%s%s\n", text, colon);
}

void not_effective(FILE *list) {
    if (!list) return;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, " ê Quersteifen nicht wirksam !"_cp);
    OList_Printf(list, "\n");
}

// The stiffeners' share of the buckling resistance N of the stiffener with the web (the plates
// 2 b_st of the width w = 2 b_st + t_wc) reaches them through their welds at the flange,
// F_w,st = 4 a_st,f (b_st - c_st) f_vw,d (EN 1993-1-8 4.5.3.3), unless the stiffener is fitted for
// contact: then the welds pass on the share 1 - contact and the rest bears by contact.
struct Stiffener_Welds {
    double N;    // the resistance that counts
    double F_w;  // the welds' resistance
    double f_vw_d;
    double c;      // the recess that shortens the welds
    double limit;  // F_w / (1 - contact): the most the plates' share may be
    double web;    // the web's share of N, which needs no weld
    bool limited;  // the welds cut the plates' share
};

// Splits N by plate width and caps the part of the two stiffener plates at what reaches them. With
// N = 500 kN, b_st = 100 and t_w = 8 the width w is 208, so the web holds 500 * 8 / 208 = 19.2 kN
// and the plates 480.8 kN. If the welds carry 266.2 kN and there is no contact, 19.2 + 266.2 =
// 285.4 kN counts.
Stiffener_Welds stiffener_welds(const ColWeb_Compression_Record *r, double N, double w) {
    Stiffener_Welds k{N, 0, 0, 0, 0, 0, false};
    // Without weld data, or without a width to divide by, N stands as it came and limited stays
    // false.
    if (!r->welds_given || w <= 0) return k;
    const Plate_Record &st = r->stiffener;
    // The weld strength is asked for a pair of parts. The web has no plate record here, so a
    // cleared one with the column's steel stands in for it.
    Plate_Record web;
    Plate_Clear(&web);
    web.mat = r->material;
    k.f_vw_d = std::max(0.0, WeldChk_Shear_Strength(&st, &web, r->gamma_M2, nullptr, 0));
    k.c = r->c_st <= 0.01 ? 1.5 * r->s_c : r->c_st;
    // Four welds, two on each stiffener, each shortened by the recess at the web root. With a_st_f
    // = 5, b_st = 100, c = 36 and f_vw,d = 208 this is 4 * 5 * 64 * 208 = 266240 N. A recess wider
    // than the stiffener gives 0 and not a negative strength.
    k.F_w = 4 * std::max(0.0, r->a_st_f) * std::max(0.0, st.b - k.c) * k.f_vw_d;
    // The upper bound keeps the divisor at 0.25 or more, so contact can raise the limit to at most
    // four times the weld resistance. A share of 0.5 turns 266.2 kN into 532.5 kN, which no longer
    // cuts plates that carry 480.8 kN.
    const double contact = std::clamp(r->contact, 0.0, 0.75);
    k.limit = k.F_w / (1 - contact);
    k.web = N * (w - 2 * st.b) / w;
    const double plates = N - k.web;
    if (k.limit < plates) {
        k.N = k.web + k.limit;
        k.limited = true;
    }
    return k;
}

// Lists the weld resistance, the contact rule and, where the welds cut the plates' share, the
// reduced resistance. N_full is the value before the cut, needed to show how much the plates would
// have carried. Prints nothing without weld data.
void print_stiffener_welds(FILE *list, int P, const ColWeb_Compression_Record *r, const Stiffener_Welds &k,
                           double N_full) {
    if (!r->welds_given) return;
    OList_Printf(
        list,
        "%sSchweißnähte der Steifen am Flansch F╬\\w,st,Rd╬r = 4%sa╬\\st,f╬r%s(b╬\\st╬r-c╬\\st╬r)%sf╬\\vw,d╬r = %.2lf kN"_cp,
        Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, k.F_w * 0.001);
    if (P > 1)
        OList_Printf(list, ",  a╬\\st,f╬r = %.1lf mm,  c╬\\st╬r = %.1lf mm,  f╬\\vw,d╬r = %.1lf N/mm²"_cp, r->a_st_f,
                     k.c, k.f_vw_d);
    OList_Printf(list, "\n");
    // The same bounds as in stiffener_welds; the two have to stay equal, or the printed divisor
    // would not belong to the printed limit.
    const double contact = std::clamp(r->contact, 0.0, 0.75);
    if (contact > 0.001)
        OList_Printf(
            list,
            "%sSteifen mit Kontakt eingepasst (%.0lf%% über Kontakt):  Steifenanteil ¾ F╬\\w,st,Rd╬r / (1 - %.2lf) = %.2lf kN\n"_cp,
            Rec_Line_Prefix, contact * 100, contact, k.limit * 0.001);
    else
        OList_Printf(list, "%sSteifen nicht mit Kontakt eingepasst:  Steifenanteil ¾ F╬\\w,st,Rd╬r\n"_cp,
                     Rec_Line_Prefix);
    if (!k.limited) return;
    // The first term is the web's share k.web: N_full is built on the area w * t_st, so its part
    // t_w / w is chi * t_w * t_st * f_y,st / gamma_M1. The second term is the plates' share at its
    // limit.
    OList_Printf(list, "%sF╬\\c,w,Rd╬r = ╝%st╬\\wc╬r%st╬\\st╬r%sf╬\\y,st╬r / └╬\\M1╬r + F╬\\w,st,Rd╬r"_cp,
                 Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign);
    if (contact > 0.001) OList_Printf(list, " / (1 - %.2lf)", contact);
    OList_Printf(list, " = %.1lf kN  (Steifenanteil %.1lf kN > %.1lf kN)\n"_cp, k.N * 0.001, (N_full - k.web) * 0.001,
                 k.limit * 0.001);
}

// Full-height stiffeners: their stiffness and torsional buckling requirements, then the buckling
// resistance of the stiffener with the web, its plates' share no more than their welds pass on;
// the larger of it and the unstiffened web stands.
double full_height(Run &x) {
    ColWeb_Compression_Record *r = x.r;
    FILE *list = x.list;
    const int P = x.level;
    const Plate_Record &st = r->stiffener;
    const double b_st = st.b, t_st = st.t, t_w = x.t_w;
    const double f_y_st = st.mat.fy, E_st = st.mat.E;
    if (list && P >= 1) heading(list, P, "Verstärkung des Stegs durch zwischenliegende Quersteifen:"_cp);
    OList_Indent block(list, P >= 1);
    if (QClass_Stiffener_Class(b_st, t_st, &st.mat, 0, 0, list, P, true)) {
        not_effective(list);
        return x.F_u;
    }
    const double h = r->d_c + 2 * r->s_c;
    const double a = r->d_st;
    // A missing spacing is treated as a long panel, which also avoids dividing by a = 0 below.
    const double ratio = a < 0.001 ? kRoot2 : a / h;
    const bool short_panel = ratio < kRoot2 - 0.001;
    // The two formulas meet at a = h * sqrt(2). For h = 244 and t_w = 8 a spacing of 200 needs
    // 27.9 cm4, a long panel 9.4 cm4.
    const double I_min = short_panel ? 1.5 * h * h * h * t_w * t_w * t_w / (a * a) : 0.75 * h * t_w * t_w * t_w;
    const double w = 2 * b_st + t_w;
    // Both stiffeners and the web between them are taken as one plate of depth w. With b_st = 100,
    // t_st = 10 and t_w = 8, w is 208 and I_st is 750 cm4. The web beside the stiffener is not
    // counted.
    const double I_st = w * w * w * t_st / 12;
    const bool stiff = !(I_st < I_min - 0.001);
    if (list) {
        if (P >= 1) {
            heading(list, P, "Mindestanforderung an das Trägheitsmoment der Steifen"_cp);
            OList_Indent inner(list, P > 1);
            OList_Printf(list, "%sLänge des Beulfelds (Abstand der Steifen) a = %.1lf mm\n"_cp, Rec_Line_Prefix, a);
            OList_Printf(list, "%sSteghöhe zwischen den Flanschen h╬\\wc╬r"_cp, Rec_Line_Prefix);
            if (P > 1) OList_Printf(list, " = d\xCE\\c\xCEr+2%ss\xCE\\c\xCEr", Rec_Times_Sign);
            OList_Printf(list, " = %.1lf mm\n", h);
            OList_Printf(list, "%sTrägheitsmoment der Steifen I╬\\st╬r"_cp, Rec_Line_Prefix);
            if (P > 1)
                OList_Printf(list, " = (2%sb╬\\st╬r+t╬\\wc╬r)·%st╬\\st╬r / 12"_cp, Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, " = %.2lf cm\xCE/4\xCEr\n", I_st * 1e-4);
            if (short_panel) {
                OList_Printf(list, "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf < 2╬/1/2╬r:  I╬\\st,min╬r"_cp,
                             Rec_Line_Prefix, ratio);
                if (P > 1) OList_Printf(list, " = 1.5%s(h╬\\wc╬r%st╬\\wc╬r)· / a²"_cp, Rec_Times_Sign, Rec_Times_Sign);
            } else {
                OList_Printf(list, "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf ‗ 2╬/1/2╬r:  I╬\\st,min╬r"_cp,
                             Rec_Line_Prefix, ratio);
                if (P > 1) OList_Printf(list, " = 0.75%sh╬\\wc╬r%st╬\\wc╬r·"_cp, Rec_Times_Sign, Rec_Times_Sign);
            }
            OList_Printf(list, " = %.2lf cm\xCE/4\xCEr", I_min * 1e-4);
            OList_Printf(list, " %s I\xCE\\st\xCEr", compare_sign(I_min, I_st));
            // the verdict closes the line before the inner indent ends its paragraph
            OList_Printf(list, "  %s\n", stiff ? Rec_Verdict_Ok_Purple() : Rec_Verdict_Not_Ok());
        } else {
            OList_Printf(list, "%sI\xCE\\st,min\xCEr = %.2lf cm\xCE/4\xCEr", Rec_Line_Prefix, I_min * 1e-4);
            OList_Printf(list, " %s %.2lf cm\xCE/4\xCEr = I\xCE\\st\xCEr", compare_sign(I_min, I_st),
                         I_st * 1e-4);
            OList_Printf(list, "  %s\n", stiff ? Rec_Verdict_Ok_Purple() : Rec_Verdict_Not_Ok());
        }
    }
    if (!stiff) {
        not_effective(list);
        return x.F_u;
    }
    // Torsional buckling of the stiffener (EN 1993-1-5 9.2.1(8)): an open flat rotates about the
    // edge welded to the web, so its polar moment is taken about that edge, b t³/12 + t b³/3; the
    // one about its own centroid is four times smaller in the dominant term and would pass
    // stiffeners that twist off.
    const double I_T = b_st * t_st * t_st * t_st / 3;
    const double I_p = b_st * t_st * t_st * t_st / 12 + t_st * b_st * b_st * b_st / 3;
    const double q = I_p > 0 ? I_T / I_p : 0.0;
    const double q_min = E_st > 0 ? 5.3 * f_y_st / E_st : 0.0;
    // The limit is near 0.006 for S235 and 0.009 for S355: a tolerance of 0.001 would let a ratio a
    // sixth below it pass, so only rounding is forgiven.
    const bool torsion_ok = !(q < q_min * (1 - 1e-6));
    if (list) {
        if (P >= 1) {
            heading(list, P, "Anforderung an die Steifen zur Vermeidung von Drillknicken");
            OList_Indent inner(list, P > 1);
            OList_Printf(list, "%sTorsionsträgheitsmoment der Steifen I╬\\T╬r"_cp, Rec_Line_Prefix);
            if (P > 1) OList_Printf(list, " ¸ b╬\\st╬r%st╬\\st╬r· / 3"_cp, Rec_Times_Sign);
            OList_Printf(list, " = %.2lf cm\xCE/4\xCEr\n", I_T * 1e-4);
            OList_Printf(list, "%spolares Trägheitsmoment der Steifen I╬\\p╬r"_cp, Rec_Line_Prefix);
            if (P > 1)
                OList_Printf(list,
                             " = b╬\\st╬r%st╬\\st╬r· / 12 + t╬\\st╬r%sb╬\\st╬r· / 3  (um den Anschluss am Steg)"_cp,
                             Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, " = %.2lf cm\xCE/4\xCEr\n", I_p * 1e-4);
        }
        OList_Printf(list, "%sI╬\\T╬r / I╬\\p╬r ¸ %.3lf %s %.3lf = 5.3%sf╬\\y,st╬r/E╬\\st╬r"_cp, Rec_Line_Prefix, q,
                     compare_sign_ge(q, q_min), q_min, Rec_Times_Sign);
        OList_Printf(list, "  %s\n", torsion_ok ? Rec_Verdict_Ok_Purple() : Rec_Verdict_Not_Ok());
    }
    if (!torsion_ok) {
        not_effective(list);
        return x.F_u;
    }
    // flexural buckling of the stiffener with the web, curve c
    const double A_st = w * t_st;
    const double i = A_st > 0 ? std::sqrt(I_st / A_st) : 0.0;
    // The full height between the flanges is taken as buckling length, with no reduction for
    // restraint at the ends.
    const double L_cr = h;
    const double lambda_1 = f_y_st > 0 ? kPi * std::sqrt(E_st / f_y_st) : 0.0;
    const double lambda = i * lambda_1 > 0 ? L_cr / (i * lambda_1) : 0.0;
    // Chooses the symbols in the printout; the area in N_full is A_st for both cases.
    const bool class4 = QClass_Plate_Class(1, b_st, t_st, &st.mat, 0, 0, nullptr, 0) == 4;
    double chi = 1, Phi = 0;
    // Up to a slenderness of 0.2, with a little room for rounding, there is no reduction. At
    // lambda = 0.5, Phi is 0.5 * (1 + 0.147 + 0.25) = 0.699 and chi is 1 / (0.699 + 0.488) = 0.84;
    // 0.49 is the imperfection factor of curve c.
    if (!(lambda < 0.201)) {
        Phi = 0.5 * (1 + 0.49 * (lambda - 0.2) + lambda * lambda);
        chi = std::min(1.0, 1 / (Phi + std::sqrt(Phi * Phi - lambda * lambda)));
    }
    const double N_full = chi * A_st * f_y_st / r->gamma_M1;
    // The cut by the welds comes after buckling, because it compares the force in the plates with
    // what the welds can bring into them.
    const Stiffener_Welds sw = stiffener_welds(r, N_full, w);
    const double N_b = sw.N;
    const double F = std::max(x.F_u, N_b);
    if (list) {
        const char *title = "Tragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung"_cp;
        if (P >= 1) {
            heading(list, P, title);
            OList_Indent inner(list, P > 1);
            OList_Printf(list, "%sFläche der Steifen einschl. Steg A╬\\st╬r"_cp, Rec_Line_Prefix);
            if (P > 1)
                OList_Printf(list, " = (2%sb\xCE\\st\xCEr+t\xCE\\wc\xCEr)%st\xCE\\st\xCEr", Rec_Times_Sign,
                             Rec_Times_Sign);
            OList_Printf(list, " = %.2lf cm²\n"_cp, A_st * 0.01);
            if (class4)
                OList_Printf(list, "%seffektive Fläche der Steifen A╬\\eff╬r = A╬\\st╬r = %.2lf cm²\n"_cp,
                             Rec_Line_Prefix, A_st * 0.01);
            if (P > 1) {
                OList_Printf(list, "%sTrägheitsradius der Steifen i"_cp, Rec_Line_Prefix);
                OList_Printf(list, " = (I\xCE\\st\xCEr / A\xCE\\st\xCEr)\xCE/1/2\xCEr");
                OList_Printf(list, " = %.1lf mm\n", i);
                OList_Printf(list, "%sKnicklänge der Steifen L╬\\cr╬r"_cp, Rec_Line_Prefix);
                OList_Printf(list, " = h\xCE\\wc\xCEr");
                OList_Printf(list, " = %.1lf mm\n", L_cr);
            }
            OList_Printf(list, "%sSchlankheitsgrad ┼"_cp, Rec_Line_Prefix);
            if (P > 1) {
                if (class4)
                    OList_Printf(list, " = (A╬\\eff╬r/A╬\\st╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r)"_cp, Rec_Times_Sign,
                                 Rec_Times_Sign);
                else
                    OList_Printf(list, " = L╬\\cr╬r / (i%s┼╬\\1╬r)"_cp, Rec_Times_Sign);
            }
            OList_Printf(list, " = %.3lf", lambda);
            if (P > 1)
                OList_Printf(list, "  mit ┼╬\\1╬r = ╔%s(E╬\\st╬r/f╬\\y,st╬r)╬/1/2╬r = %.1lf"_cp, Rec_Times_Sign,
                             lambda_1);
            OList_Printf(list, "\n");
            if (lambda < 0.201) {
                OList_Printf(list, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n"_cp, Rec_Line_Prefix, chi);
            } else {
                OList_Printf(list, "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝"_cp,
                             Rec_Line_Prefix);
                if (P > 1) OList_Printf(list, " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)"_cp);
                OList_Printf(list, " = %.3lf ¾ 1\n"_cp, chi);
                if (P > 1)
                    OList_Printf(list, "  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für Knicklinie 'c'\n"_cp,
                                 Rec_Times_Sign, Rec_Times_Sign, Phi, 0.49);
            }
            OList_Printf(list, "%s%s", Rec_Line_Prefix,
                         "Bemessungswert für die Beanspruchbarkeit auf Biegeknicken "_cp);
            OList_Printf(list, "F\xCE\\c,w,Rd\xCEr");
            if (P > 1) {
                if (class4)
                    OList_Printf(list, " = ╝%sA╬\\eff╬r%sf╬\\y,st╬r / └╬\\M1╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
                else
                    OList_Printf(list, " = ╝%sA╬\\st╬r%sf╬\\y,st╬r / └╬\\M1╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
            }
            // Shows the value before the cut; print_stiffener_welds follows with the reduced one.
            // The short form in the other branch prints the reduced value at once.
            OList_Printf(list, " = %.1lf kN\n", N_full * 0.001);
            print_stiffener_welds(list, P, r, sw, N_full);
        } else {
            OList_Printf(list, "%s%s", Rec_Line_Prefix, title);
            OList_Printf(list, ":  ");
            OList_Printf(list, "F\xCE\\c,w,Rd\xCEr");
            OList_Printf(list, " = %.1lf kN", N_b * 0.001);
            if (sw.limited)
                OList_Printf(list, ",  Steifenanteil begrenzt auf die Schweißnähte%s"_cp,
                             r->contact > 0.001 ? " und den Kontakt" : "");
            OList_Printf(list, "\n");
        }
        OList_Printf(list, "%sMaximale Tragfähigkeit:  "_cp, Rec_Line_Prefix);
        // With web plates x.F_u already contains their thickness, so the line sets the stiffeners
        // against the plates and names the larger value. Without them the note in brackets tells
        // which of the two cases stands, and is left out when they are practically equal.
        if (r->web_plates > 0) {
            OList_Printf(list, "Stegsteifen F╬\\c,w,Rd╬r = %.2lf kN  %s  Stegblech%s F╬\\c,w,Rd╬r = %.2lf kN  ê  "_cp,
                         N_b * 0.001, compare_sign(N_b, x.F_u), plural_e(r->web_plates),
                         x.F_u * 0.001);
            OList_Printf(list, "F\xCE\\c,w,Rd\xCEr = %.2lf kN\n", F * 0.001);
        } else {
            OList_Printf(list, "%sF\xCE\\c,w,Rd\xCEr = %.1lf kN", Rec_Line_Prefix, F * 0.001);
            if (x.F_u > N_b + 0.1) OList_Printf(list, "  (Tragfähigkeit ohne Quersteifen)"_cp);
            else if (x.F_u < N_b - 0.1) OList_Printf(list, "  (Tragfähigkeit mit Quersteifen)"_cp);
            OList_Printf(list, "\n");
        }
    }
    return F;
}

// Short stiffeners: long enough, not slender, and the web between them stocky enough that plate
// buckling falls away; then F0 without rho stands.
double short_stiffeners(Run &x) {
    ColWeb_Compression_Record *r = x.r;
    FILE *list = x.list;
    const int P = x.level;
    const Plate_Record &st = r->stiffener;
    const double f_y = r->material.fy, E = r->material.E, t_w = x.t_w;
    if (list && P >= 1) heading(list, P, "Verstärkung des Stegs durch kurze Stegsteifen"_cp);
    OList_Indent block(list, P >= 1);
    // The common exit for both length tests: it names the length that was missed and keeps the
    // unstiffened resistance.
    auto too_short = [&](double l) {
        if (list && P >= 1)
            OList_Printf(list, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n"_cp,
                         Rec_Line_Prefix, l);
        return x.F_u;
    };
    // The stiffener has to be longer than twice the larger of root and cut-out. With s_c = 24 and
    // c_st = 36 that is 72 mm; this simple test comes before the length that the force requires.
    const double corner = 2 * std::max(r->s_c, r->c_st);
    if (st.l <= corner - 0.1) return too_short(corner);
    const double c = r->c_st <= 0.001 ? 1.5 * r->s_c : r->c_st;
    // At level 0 the length calculation stays silent but still delivers l_min.
    FILE *ll = P >= 1 ? list : nullptr;
    if (ll) OList_Printf(ll, "%sLänge der Steifen:  "_cp, Rec_Line_Prefix);
    double l_min = 0;
    Gk_Min_Length(1, &st, c, t_w, x.F0, f_y, r->gamma_M0, "w", &l_min, ll, P);
    if (st.l <= l_min - 0.1) return too_short(l_min);
    if (QClass_Stiffener_Class(st.b, st.t, &st.mat, 0, 0, list, P, true)) {
        not_effective(list);
        return x.F_u;
    }
    // buckling of the web between the stiffeners (EN 1993-1-5 section 6)
    const double h = r->d_c + 2 * r->s_c;
    // With h = 244 and d_st = 200 this is 6 + 2 * 1.22² = 8.98. Without a spacing the term for the
    // panel length falls away and 6 remains.
    const double k_F = r->d_st >= 0.1 ? 6 + 2 * (h / r->d_st) * (h / r->d_st) : 6.0;
    // The loaded length cannot exceed the panel between two stiffeners. It reads b_eff_c_wc, which
    // the check must have stored by now, and relies on the spacing that ColWeb_Prepare_Compression
    // demands.
    const double l_y = std::min(r->b_eff_c_wc, r->d_st);
    const double F_cr = h > 0 ? 0.9 * k_F * E * t_w * t_w * t_w / h : 0.0;
    // With l_y = 200, t_w = 8, f_y = 235 and F_cr = 3560 kN the slenderness is sqrt(376 / 3560) =
    // 0.32, so F0 may stand.
    const double lambda_F = F_cr > 0 ? std::sqrt(l_y * t_w * f_y / F_cr) : 0.0;
    if (list) {
        OList_Printf(list, "%sBeulwert k\xCE\\F\xCEr", Rec_Line_Prefix);
        if (r->d_st > 0.1) OList_Printf(list, " = %s+2%s(h\xCE\\wc\xCEr/d\xCE\\st\xCEr)\xFD", "6", Rec_Times_Sign);
        OList_Printf(list, " = %.3lf", k_F);
        if (P > 1) OList_Printf(list, ",  h\xCE\\wc\xCEr = %.1lf mm,  d\xCE\\st\xCEr = %.1lf mm", h, r->d_st);
        OList_Printf(list, "\n");
        OList_Printf(list, "%sbezogener Schlankheitsgrad ┼╬\\F╬r"_cp, Rec_Line_Prefix);
        OList_Printf(list, " = (l\xCE\\y\xCEr%st\xCE\\wc\xCEr%sf\xCE\\y,wc\xCEr/F\xCE\\cr\xCEr)\xCE/1/2\xCEr",
                     Rec_Times_Sign, Rec_Times_Sign);
        OList_Printf(list, " = %.3lf", lambda_F);
        if (P > 1) {
            OList_Printf(list,
                         ",  F\xCE\\cr\xCEr = 0.9%sk\xCE\\F\xCEr%sE%st\xCE\\wc\xCEr\xFA/h\xCE\\wc\xCEr = %.1lf kN",
                         Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, F_cr * 0.001);
            OList_Printf(list, "\n%s  l\xCE\\y\xCEr = min(b\xCE\\eff,c\xCEr,d\xCE\\st\xCEr) = %.1lf mm",
                         Rec_Line_Prefix, l_y);
        }
        OList_Printf(list, "\n");
    }
    // The reduction factor for patch loading is 0.5 / lambda_F and at most 1, so up to 0.5 nothing
    // is lost to plate buckling. The extra 0.001 covers rounding.
    if (lambda_F < 0.501) {
        if (list) {
            OList_Printf(list, "%s┼╬\\F╬r ¾ 0.5: Stegbeulen nicht relevant\n"_cp, Rec_Line_Prefix);
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (P > 1) OList_Printf(list, "\xCEH");
            OList_Printf(list, "%s%s", "Tragfähigkeit eines ausgesteiften"_cp, " Stegs mit Querdruckbeanspruchung");
            if (P == 1) OList_Printf(list, ":");
            OList_Printf(list, "\n");
            OList_Printf(list, "%sF\xCE\\c,w,Rd\xCEr = %.2lf kN\n", Rec_Line_Prefix, x.F0 * 0.001);
        }
        return x.F0;
    }
    if (list) OList_Printf(list, "%s┼╬\\F╬r > 0.5: Stegsteifen nicht wirksam\n"_cp, Rec_Line_Prefix);
    return x.F_u;
}

}  // namespace

// Finds the resistance in this order: effective thickness, effective width, stress factor k_wc,
// buckling factor rho, shear factor omega, the unstiffened resistance and at last the stiffeners.
// The record has to be prepared and its gammas filled beforehand. A list is optional; level 0
// prints short lines, 1 the formulas and above 1 the details.
int ColWeb_Check_Compression(ColWeb_Compression_Record *r, FILE *list, int level) {
    if (!r) return 0;
    ColWeb_Clear_Compression_Results(r);
    const int P = level;
    const double base = OList_Get_Left_Indent();
    // Puts the left indent back on every way out. The sub-headings move it, and the early returns
    // below would otherwise leave later output shifted.
    struct Restore {
        double v;
        ~Restore() { OList_Set_Left_Indent(v); }
    } restore{base};
    const Plate_Record &st = r->stiffener;
    // The same reading of the length as in ColWeb_Prepare_Compression: 0 or the clear height
    // between the flanges means full height, anything else a short stiffener.
    const bool full = st.l < 0.1 || st.l > 2 * r->s_c + r->d_c - 0.1;
    const int n = r->web_plates;
    const double t_s = r->web_plate.t;
    const double f_y = r->material.fy, E = r->material.E;
    // web plates: half of each, no thicker than the web, adds to the web
    const double t_w = n >= 1 ? r->t_wc + 0.5 * n * std::min(t_s, r->t_wc) : r->t_wc;
    if (list && n >= 1 && P >= 1) {
        auto thickness = [&]() {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "wirksame Stegdicke t\xCE\\w\xCEr = t\xCE\\w\xCEr+0.5%s%d%st\xCE\\s\xCEr = %.1lf mm\n",
                         Rec_Times_Sign, n, Rec_Times_Sign, t_w);
        };
        if (P > 1) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "\xCEH");
            OList_Printf(list, "Verstärkung des Stegs durch %d Stegblech%s"_cp, n, plural_e(n));
            OList_Printf(list, "\n");
            OList_Indent plates(list, true);
            OList_Printf(list, "%sStegblech an den Stützensteg geschweißt"_cp, Rec_Line_Prefix);
            OList_Printf(list, "\n");
            if (t_s > r->t_wc + 0.1)
                OList_Printf(list, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, r->t_wc);
            thickness();
        } else {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "Verstärkung des Stegs durch %d Stegblech%s"_cp, n, plural_e(n));
            OList_Printf(list, ": ");
            OList_Printf(list, "wirksame Stegdicke t\xCE\\w\xCEr = t\xCE\\w\xCEr+0.5%s%d%st\xCE\\s\xCEr = %.1lf mm\n",
                         Rec_Times_Sign, n, Rec_Times_Sign, t_w);
        }
    }
    const bool detailed = list && P > 1;
    // Sets the title at the original indent and the text after it 0.3 further in; does nothing
    // below level 2 or without a list.
    auto sub_heading = [&](const char *text) {
        if (!detailed) return;
        OList_Set_Left_Indent(base);
        OList_Printf(list, "%s\xCEH%s\n", Rec_Line_Prefix, text);
        OList_Set_Left_Indent(base + 0.3);
    };
    sub_heading("wirksame Breite");
    const double b_eff = ColWeb_Beff_Compression(r->kind, r->beff_variant, list, r->t_fb, r->a, r->t_fc, r->s_c,
                                                 r->s_p, r->e_end, P);
    // Stored before the test because short_stiffeners reads it from the record, and so that it
    // remains visible if a later step stops the check.
    r->b_eff_c_wc = b_eff;
    if (b_eff < 0.001) return 1;

    // longitudinal compressive stress in the web
    const double sigma = r->sigma_com_Ed;
    double k_wc = 1, k_raw = 1;
    // The factor starts at 1.7 - 0.7 = 1.0, so there is no jump at the limit. At 0.8 fy it is 0.9,
    // and from 1.7 fy on it would be negative and is held at 0. The raw value is kept for the
    // printout. Without a yield strength it is -1, so the resistance becomes 0.
    if (sigma > 0.7 * f_y) {
        k_raw = f_y > 0 ? 1.7 - sigma / f_y : -1.0;
        k_wc = k_raw < 0 ? 0.0 : k_raw;
    }
    if (list && P >= 1) {
        sub_heading("Längsdruckspannung im Steg"_cp);
        if (sigma > 0.7 * f_y) {
            OList_Printf(list, "%sAbminderungsbeiwert", Rec_Line_Prefix);
            if (P > 1) {
                OList_Printf(list, " für ╠╬\\com,Ed╬r = %.1lf N/mm² > 0.7%sf╬\\y,w╬r = %.1lf N/mm²:"_cp, sigma,
                             Rec_Times_Sign, 0.7 * f_y);
                if (k_raw < 0) OList_Printf(list, "\n%s ", Rec_Line_Prefix);
            }
            OList_Printf(list, " k╬\\w╬r = 1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = %.3lf"_cp, k_raw);
            if (k_raw < 0) OList_Printf(list, " < 0  ê  k╬\\w╬r = 0 %s"_cp, Rec_Verdict_Red_Marks());
            OList_Printf(list, "\n");
        } else if (sigma > 0.001) {
            OList_Printf(
                list,
                "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  für ╠╬\\com,Ed╬r = %.1lf N/mm² ¾ 0.7%sf╬\\y,w╬r = %.1lf N/mm²\n"_cp,
                Rec_Line_Prefix, 1.0, sigma, Rec_Times_Sign, 0.7 * f_y);
        } else if (sigma > -0.001) {
            OList_Printf(list, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r = 0)\n"_cp, Rec_Line_Prefix, 1.0);
        } else {
            OList_Printf(list, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r < 0 (Zugspannungen))\n"_cp,
                         Rec_Line_Prefix, 1.0);
        }
    }

    sub_heading("Plattenbeulen");
    // Uses the web depth d_c and the thickness with the web plates, so plates help twice: through
    // t_w in the force and through a less slender web.
    const double rho = Gk_Web_Buckling_Rho(b_eff, r->d_c, E, t_w, f_y, list, P);

    double omega = 1;
    // Outside the range the shear interaction is left out, omega stays 1 and the list gets a note
    // about it.
    const bool in_range = beta_in_range(r->beta);
    if (in_range) {
        sub_heading("Schubfläche"_cp);
        const double A_v =
            Gk_Web_Plate_Shear_Area(r->A_vc, n, r->web_plate.b, t_s, r->d_c, r->t_wc, 0, detailed ? list : nullptr, P);
        sub_heading("Interaktion mit der Schubbeanspruchung");
        omega = Gk_Shear_Reduction_Omega(b_eff, t_w, A_v, r->beta, list, P);
        // Shear leaves nothing for the compression: the check ends with F_c_wc_Rd still 0 and no
        // verdict line.
        if (omega < 0.001) return 1;
    }
    if (detailed) OList_Set_Left_Indent(base);

    // Yielding goes with gamma_M0, buckling with rho and gamma_M1, and the smaller governs. With
    // b_eff = 254.8, t_w = 8, f_y = 235 and the other factors at 1, F0 is 479.0 kN; a rho of 0.9
    // gives F1 = 431.1 kN.
    const double F0 = omega * k_wc * b_eff * t_w * f_y / r->gamma_M0;
    const double F1 = omega * k_wc * rho * b_eff * t_w * f_y / r->gamma_M1;
    const double F = std::min(F0, F1);
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (P > 1) OList_Printf(list, "\xCEH");
        OList_Printf(list, "Tragfähigkeit eines nicht ausgesteiften Stegs mit Querdruckbeanspruchung"_cp);
        if (P <= 1) OList_Printf(list, ":");
        OList_Printf(list, "\n");
    }
    {
        OList_Indent block(list, true);
        if (list) {
            if (!in_range) omega_off_note(list);
            // Equal values, as with rho = 1 and equal gammas, are printed once and without the
            // mark for the governing one.
            const bool differ = std::fabs(F0 - F1) > 0.001;
            auto line0 = [&]() {
                OList_Printf(
                    list, "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                    Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, F0 * 0.001);
            };
            auto line1 = [&]() {
                OList_Printf(
                    list,
                    "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%s╦%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / └╬\\M1╬r = %.2lf kN"_cp,
                    Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign,
                    F1 * 0.001);
            };
            const char *governs = " (maßgebend)"_cp;
            if (P >= 1) {
                line0();
                if (P > 1) OList_Printf(list, ",  f╬\\y,w╬r = %.1lf N/mm²"_cp, f_y);
                if (differ && F0 < F1) OList_Printf(list, "%s", governs);
                OList_Printf(list, "\n");
                if (differ) {
                    line1();
                    if (F1 < F0) OList_Printf(list, "%s", governs);
                    OList_Printf(list, "\n");
                }
            } else {
                // Level 0 shows just the governing line.
                if (differ && F1 < F0) line1();
                else line0();
                if (differ) OList_Printf(list, "%s", governs);
                OList_Printf(list, "\n");
            }
        }
    }
    double result_F = F;
    if (r->stiffened) {
        // Passes both forces on: F as the fallback and F0 as the value that short stiffeners can
        // reach.
        Run x{r, list, P, t_w, F0, F};
        result_F = full ? full_height(x) : short_stiffeners(x);
    }
    r->F_c_wc_Rd = result_F;
    return resistance_verdict(list, result_F);
}

// Writes the input in a fixed order that ColWeb_Read_Compression follows token by token. Results,
// e_end, beff_variant and the stiffeners' weld data are not part of it. The numbers carry six
// decimals. After a failure the file holds an incomplete record.
int ColWeb_Write_Compression(FILE *file, ColWeb_Compression_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", kCompressionVersion) < 0) return 1;
    // The constant 0.0 keeps the fourth place of the form filled; the reader skips that token. The
    // zeros further down do the same for their places.
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->A_vc, r->d_c, r->t_wc, 0.0, r->sigma_com_Ed,
                     r->gamma_M0, r->gamma_M1, r->beta) < 0)
        return 1;
    if (std::fprintf(file, " %d %lf\n", r->web_plates, r->a_s) < 0) return 1;
    if (std::fprintf(file, " %d %lf %lf %lf %lf %lf\n", r->kind, r->t_fb, r->a, r->t_fc, r->s_c, r->s_p) < 0) return 1;
    if (Mat_Write(file, &r->material) || Plate_Write(file, &r->web_plate)) return 1;
    if (std::fprintf(file, " %d", r->standardised) < 0 || std::fprintf(file, " %d\n", r->stiffened) < 0) return 1;
    if (Plate_Write(file, &r->stiffener)) return 1;
    if (std::fprintf(file, " %lf %d", r->d_st, 0) < 0) return 1;
    if (std::fprintf(file, " %d\n", r->from_section) < 0 || Profile_Write(file, &r->section)) return 1;
    if (std::fprintf(file, " %lf", r->c_st) < 0) return 1;
    // These fill the places that versions 7, 8 and 9 added: an integer and a number, two numbers,
    // then three integers and a number. Leaving one out would shift whatever follows the record in
    // the file.
    if (std::fprintf(file, " %d %lf", 0, 0.0) < 0 || std::fprintf(file, " %lf %lf\n", 0.0, 0.0) < 0 ||
        std::fprintf(file, " %d %d %d %lf\n", 0, 0, 0, 0.0) < 0)
        return 1;
    return 0;
}

// Reads a record of version 9 or older and stops where that version ended. Fields that an old file
// lacks keep what the record held, so the caller should initialise it first. On an error it
// returns 1 with part of the record already overwritten.
int ColWeb_Read_Compression(FILE *file, ColWeb_Compression_Record *r) {
    if (!file || !r) return 1;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1) return 1;
    if (!Rec_Check_Version(v, kCompressionVersion, 0)) return 1;
    // A version of 0 or less carries no data: the record stays unchanged and this counts as
    // success.
    if (v <= 0) return 0;
    if (!read_doubles(file, 8,
                      std::array<double *, 8>{&r->A_vc, &r->d_c, &r->t_wc, nullptr, &r->sigma_com_Ed, &r->gamma_M0,
                                              &r->gamma_M1, &r->beta}
                          .data()))
        return 1;
    if (std::fscanf(file, "%d%lf", &r->web_plates, &r->a_s) != 2) return 1;
    if (std::fscanf(file, "%d", &r->kind) != 1 ||
        !read_doubles(file, 5, std::array<double *, 5>{&r->t_fb, &r->a, &r->t_fc, &r->s_c, &r->s_p}.data()))
        return 1;
    if (Mat_Read(file, &r->material) || Plate_Read(file, &r->web_plate)) return 1;
    if (v < 2) return 0;
    if (std::fscanf(file, "%d", &r->standardised) != 1) return 1;
    if (v < 3) return 0;
    if (std::fscanf(file, "%d", &r->stiffened) != 1 || Plate_Read(file, &r->stiffener)) return 1;
    if (v < 4) return 0;
    if (!read_doubles(file, 1, std::array<double *, 1>{&r->d_st}.data()) ||
        !read_ints(file, 1, std::array<int *, 1>{}.data()))
        return 1;
    if (v < 5) return 0;
    if (std::fscanf(file, "%d", &r->from_section) != 1 || Profile_Read(file, &r->section)) return 1;
    if (v < 6) return 0;
    if (!read_doubles(file, 1, std::array<double *, 1>{&r->c_st}.data())) return 1;
    if (v < 7) return 0;
    if (!read_ints(file, 1, std::array<int *, 1>{}.data()) || !read_doubles(file, 1, std::array<double *, 1>{}.data()))
        return 1;
    if (v < 8) return 0;
    if (!read_doubles(file, 2, std::array<double *, 2>{}.data())) return 1;
    if (v < 9) return 0;
    if (!read_ints(file, 3, std::array<int *, 3>{}.data()) || !read_doubles(file, 1, std::array<double *, 1>{}.data()))
        return 1;
    return 0;
}

// Echoes the input, not the results: column, connected part by kind, web plates, stiffeners and
// safety factors. Parts that the record does not use are left out. It returns the value of its
// last print call, or 0 without a record or list.
int ColWeb_Print_Compression(ColWeb_Compression_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    int rc = OList_Printf(list, "%sStütze:\n"_cp, Rec_Line_Prefix);
    const int n = r->web_plates;
    {
        OList_Indent column(list, true);
        if (r->from_section) {
            Profile_Print(&r->section, list, 1, flags, 7);
        } else {
            OList_Printf(list, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->d_c);
            OList_Printf(list, "%sStegdicke t\xCE\\wc\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->t_wc);
            OList_Printf(list, "%sFlanschdicke t\xCE\\fc\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->t_fc);
            OList_Printf(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, r->s_c);
            Mat_Print_Parameters(&r->material, list, 6, flags, "");
            OList_Printf(list, "%s%sfläche "_cp, Rec_Line_Prefix, "Schub");
            if (n > 0) OList_Printf(list, "(ohne Verstärkung) "_cp);
            rc = OList_Printf(list, "A╬\\%s╬r = %.1lf mm²\n"_cp, "vc", r->A_vc);
        }
    }
    if (r->kind == COLWEB_END_PLATE) {
        OList_Printf(list, "%sTräger:\n"_cp, Rec_Line_Prefix);
        {
            OList_Indent beam(list, true);
            OList_Printf(list, "%sFlanschdicke t\xCE\\fb\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->t_fb);
            OList_Printf(list, "%sSchweißnaht zwischen Trägerdruckflansch und Stirnblech:  a╬\\p╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, r->a);
        }
        // Written as twice the spread of one side: s_p = 40 appears as 2 x 20.0 = 40.0 mm.
        rc = OList_Printf(list, "%sAusbreitungsmaß durch das Stirnblech:  s╬\\p╬r = 2%s%.1lf = %.1lf mm\n"_cp,
                          Rec_Line_Prefix, Rec_Times_Sign, r->s_p / 2, r->s_p);
    } else if (r->kind == COLWEB_CLEAT) {
        OList_Printf(list, "%sWinkel:\n", Rec_Line_Prefix);
        OList_Indent angle(list, true);
        OList_Printf(list, "%sBlechdicke t\xCE\\a\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->t_fb);
        rc = OList_Printf(list, "%sAusrundungsradius:  r\xCE\\a\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->a);
    } else if (r->kind == COLWEB_WELDED) {
        OList_Printf(list, "%sTräger:\n"_cp, Rec_Line_Prefix);
        OList_Indent beam(list, true);
        rc = OList_Printf(list, "%sFlanschdicke t\xCE\\fb\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->t_fb);
        if (r->a > 0.1)
            rc = OList_Printf(list, "%sSchweißnaht zwischen Trägerdruck- und Stützenflansch:  a╬\\b╬r = %.1lf mm\n"_cp,
                              Rec_Line_Prefix, r->a);
    }
    if (n > 0) {
        OList_Printf(list, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n"_cp, Rec_Line_Prefix, n,
                     plural_e(n));
        OList_Indent plate(list, true);
        Plate_Print(&r->web_plate, list, PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS, flags, "s");
        if (r->a_s > 0.1) {
            // ColWeb_Prepare_Compression sets the throat equal to the plate thickness for a butt
            // weld, so a smaller throat means a fillet weld.
            if (r->a_s < r->web_plate.t - 0.001)
                OList_Printf(list, "%sKehlnaht, Nahtdicke a\xCE\\s\xCEr = %.1lf mm", Rec_Line_Prefix, r->a_s);
            else
                OList_Printf(list, "%sdurchgeschweißte Stumpfnaht"_cp, Rec_Line_Prefix);
            rc = OList_Printf(list, "\n");
        }
    }
    if (r->stiffened) {
        // A length near 0 stands for a full-height stiffener, which is then named as such and
        // printed without a length.
        const bool between = r->stiffener.l < 0.1;
        OList_Printf(list, "%sVerstärkung des Stützenstegs durch Stegsteifen%s:\n"_cp, Rec_Line_Prefix,
                     between ? " (zwischenliegend)" : "");
        OList_Indent st(list, true);
        Plate_Print(&r->stiffener, list,
                    r->stiffener.l > 0.1 ? PLATE_SEL_LENGTH | PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL
                                         : PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL,
                    flags, "st");
        rc = OList_Printf(list, "%sAbstand der Steifen d\xCE\\st\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->d_st);
        if (r->c_st > 0.1)
            rc =
                OList_Printf(list, "%sAussparung an den Steifen c\xCE\\st\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->c_st);
    } else {
        OList_Printf(list, "%smaximale Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = %.1lf N/mm²\n"_cp,
                     Rec_Line_Prefix, r->sigma_com_Ed);
        rc = OList_Printf(list, "%sÜbertragungsparameter ╗ = %.2lf\n"_cp, Rec_Line_Prefix, r->beta);
    }
    OList_Printf(list, "%sSicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M1╬r = %.2lf"_cp, Rec_Line_Prefix, r->gamma_M0,
                 r->gamma_M1);
    // Tells the reader whether the gammas came from the annex or were entered by the user.
    OList_Printf(list, "%s", r->standardised ? "  (genormt)" : "  (benutzerdefiniert)");
    rc = OList_Printf(list, "\n");
    return rc;
}
