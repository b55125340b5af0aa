// The column web panel in shear: its working record, the preparation from the column section, the
// check of V_wp,Rd with the slenderness limit, one supplementary web plate and its welds and the
// frame action of transverse stiffeners, and the record's copy, file form (version 5) and echo.
#include "column_web.h"

#include <algorithm>
#include <array>

#include "column_web_common.h"
#include "gk_formulas.h"
#include "olist_boltforce.h"
#include "program_state.h"
#include "rec_version.h"
#include "safety.h"
#include "weld_check.h"

using namespace colweb;

namespace {
// ColWeb_Write_Shear puts this number first, and ColWeb_Read_Shear takes it as the newest form it
// knows. A new field needs a higher number here, a new item at the end of the writer and a branch
// on the version in the reader, or existing files no longer line up.
const int kShearVersion = 5;
}  // namespace

// Puts the record into a defined empty state. standardised = 1 makes
// ColWeb_Take_Annex_Factors_Shear fill both factors later; until then gamma_M0 is 0, and the check
// divides by it, so the factors have to be set before ColWeb_Check_Shear.
void ColWeb_Init_Shear(ColWeb_Shear_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = r->gamma_M2 = 0;
    r->d_c = r->t_wc = r->t_fc = r->b_fc = r->A_vc = 0;
    Mat_Clear(&r->material);
    r->stiffened = 0;
    Plate_Clear(&r->stiffener);
    r->d_st = 0;
    r->web_plates = 0;
    Plate_Clear(&r->web_plate);
    // 0 takes the web depth; without it a fresh record would carry an undefined width
    r->b_s = 0;
    r->a_s = 0;
    r->from_section = 0;
    Profile_Clear(&r->section);
    r->section.origin = PROFILE_ORIGIN_LIBRARY;
    r->welds_counted = 0;
    r->V_wp_Rd = 0;
    r->root = 0;
}

// Hands the same pointer back, null included, so the call can stand inside an expression. The
// inputs stay as they are.
ColWeb_Shear_Record *ColWeb_Clear_Shear_Results(ColWeb_Shear_Record *r) {
    if (r) r->V_wp_Rd = 0;
    return r;
}

// Overwrites both factors only while standardised is set, so user-defined factors survive. The
// material copy runs in either case: the supplementary plate takes the grade of the column web,
// and a change of r->material reaches the plate through this call.
void ColWeb_Take_Annex_Factors_Shear(ColWeb_Shear_Record *r) {
    if (!r) return;
    if (r->standardised) {
        double g[SAFETY_GAMMA_COUNT] = {};
        Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, g);
        r->gamma_M0 = g[SAFETY_M0];
        r->gamma_M2 = g[SAFETY_M2];
    }
    Mat_Copy(&r->material, &r->web_plate.mat);
}

// Fills only the inputs. The web dimensions stay 0 until ColWeb_Prepare_Shear derives them from
// the preset section, because from_section is 1.
void ColWeb_Defaults_Shear(ColWeb_Shear_Record *r) {
    if (!r) return;
    ColWeb_Init_Shear(r);
    Mat_Init(&r->material);
    r->from_section = 1;
    Profile_Preset_HE280A(&r->section);
    ColWeb_Take_Annex_Factors_Shear(r);
}

// The target is reset before the source is read, so both must be different records; a null source
// leaves an initialised target. The copy is built in a local record and loses its resistance,
// which has to be computed anew.
void ColWeb_Copy_Shear(const ColWeb_Shear_Record *source, ColWeb_Shear_Record *target) {
    if (!target) return;
    ColWeb_Init_Shear(target);
    if (!source) return;
    ColWeb_Shear_Record t = *source;
    copy_sub_records(*source, t);
    t.V_wp_Rd = 0;
    *target = t;
}

// Returns 1 when the input cannot be used and 0 when it can, also 0 for a null record. It has to
// run before ColWeb_Check_Shear, since it fills the dimensions and may correct the plate and
// stiffener sizes in the record itself.
int ColWeb_Prepare_Shear(ColWeb_Shear_Record *r, FILE *list, int detail, int boxes) {
    if (!r) return 0;
    // With a section the dimensions and the material are derived anew on each call, so values
    // entered by hand are overwritten.
    if (r->from_section) {
        Profile_Record &s = r->section;
        Profile_Build(&s, nullptr, 0, "");
        r->t_wc = s.t_w;
        // Unequal flanges enter with their mean values: 10 mm and 14 mm give t_fc = 12 mm.
        r->t_fc = (s.t_o + s.t_u) / 2;
        r->b_fc = (s.b_o + s.b_u) / 2;
        r->d_c = s.d_w;
        r->A_vc = Gk_Web_Panel_Area(s.A_vz, 0, s.h, s.t_o, s.t_u, s.t_w, nullptr, 0);
        // What is left of the height beside web depth and flanges is split between the two roots.
        // With h = 270, d_w = 196 and two flanges of 13 the root is (270 - 196 - 26) / 2 = 24.
        r->root = (s.h - s.d_w - (s.t_o + s.t_u)) / 2;
        Mat_Copy(&s.mat, &r->material);
    } else if (r->root <= 0.001) {
        // a record without a section and without its root size: a stand-in of a tenth of d_c; the
        // joint hands the column's own root, with which the sketch's web depth d_c + 2 s is the
        // column's clear web depth h - 2 t_f and the web plate is checked against that depth
        r->root = 0.1 * r->d_c;
    }
    // Sizes below 0.01 count as not entered. The flange sizes are not asked for here, because they
    // matter only for the stiffeners further down.
    int result = r->d_c < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01;
    const int e2 = Mat_Check_Plausibility(&r->material, r->t_wc, list, boxes, "Stützensteg: "_cp);
    if (r->web_plates > 0) {
        complete_web_plate(&r->web_plate, &r->b_s, &r->a_s, r->t_wc, r->d_c, r->d_c, &r->material);
        // The width is kept in b_s, which the weld and area formulas use. The plate's own b has to
        // follow it, or the dimension check below would look at an outdated width.
        r->web_plate.b = r->b_s;
        const int e3 = Plate_Check_Dimensions(&r->web_plate, list, boxes, PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS,
                                              "Stegblech: ");
        // The plate is measured against the depth d_c and the depth with both roots, for example
        // 196 + 2 * 24 = 244. The root must therefore be settled before this call.
        const int e4 = Gk_Check_Web_Plate_Size(&r->web_plate, r->a_s, r->t_wc, r->d_c, 2 * r->root + r->d_c,
                                               &r->material, 1, list, detail);
        result = result || e2 || e3 || e4;
    } else {
        result = result || e2;
    }
    // Without stiffeners there is no frame action, so missing flange sizes and a missing d_st do
    // not spoil the result.
    if (!r->stiffened) return result;
    if (r->t_fc < 0.01 || r->b_fc < 0.01) {
        result = 1;
    } else {
        // The stiffener can reach from the web to the flange edge: (280 - 8) / 2 = 136 mm. A width
        // that is missing or larger than that is replaced in the record, so an entry of 0 means
        // the full width.
        const double b_max = (r->b_fc - r->t_wc) / 2;
        if (r->stiffener.b < 0.01 || r->stiffener.b > b_max) r->stiffener.b = b_max;
    }
    // Runs even when result is already set, so that the messages on the stiffener still reach the
    // list. d_st is required below because the frame action divides by it.
    const int e5 = Plate_Check_Dimensions(&r->stiffener, list, boxes,
                                          PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL, "Stegsteifen: ");
    return r->d_st < 0.01 || e5 || result ? 1 : 0;
}

namespace {

// The welds of the web plate against its share of the resistance; returns the reduced V_wp,Rd.
double web_plate_welds(ColWeb_Shear_Record *r, FILE *list, int level, double V, double A_v) {
    // A plate wider than d_c counts with two weld lengths b_s, a narrower one with a single
    // length.
    const bool wide = r->b_s > r->d_c + 0.001;
    if (list && level >= 1) {
        if (wide && !r->stiffened)
            OList_Printf(list, "%sTragfähigkeit der Schweißnähte Stegblech-Stützenflansch:\n"_cp, Rec_Line_Prefix);
        else
            OList_Printf(list, "%sTragfähigkeit der umlaufenden Schweißnaht am Stegblech:\n"_cp, Rec_Line_Prefix);
    }
    OList_Indent block(list, level > 1);
    // Without a width there is no weld length to compare, so the resistance goes back unreduced.
    if (r->b_s <= 0.001) return V;
    // The weld routines take two plates, so the column web is presented as a plate with its own
    // thickness and material.
    Plate_Record web;
    Plate_Clear(&web);
    Mat_Copy(&r->material, &web.mat);
    web.t = r->t_wc;
    FILE *wl = level >= 1 ? list : nullptr;
    // A throat that reaches the plate thickness is a butt weld and is given that strength; a
    // smaller one is rated in shear. The tolerance of 0.001 keeps a throat equal to the thickness
    // on the butt side.
    const bool butt = r->a_s > r->web_plate.t - 0.001;
    const double f_w = butt ? WeldChk_Butt_Strength(&web, &r->web_plate, r->gamma_M2, wl, level)
                            : WeldChk_Shear_Strength(&web, &r->web_plate, r->gamma_M2, wl, level);
    double F_w = f_w * r->b_s * r->a_s;
    if (wide) F_w *= 2;
    // The test on A_v avoids a division by zero; the share is then 0 and the welds cannot govern.
    const double share = A_v > 0 ? V * (A_v - r->A_vc) / A_v : 0.0;
    // Differences below 0.01 N are levelled out, so that rounding alone neither reduces V nor
    // makes the listing below report the welds as governing.
    if (std::fabs(F_w - share) < 0.01) {
        F_w = share;
    } else if (F_w < share) {
        // The flag is raised here but not lowered when the welds suffice, so it keeps an earlier 1
        // until someone resets it.
        Rec_Weld_Governs_Flag = 1;
        V -= share - F_w;
    }
    if (list) {
        OList_Printf(list, "%sTragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r = "_cp, Rec_Line_Prefix);
        if (wide) OList_Printf(list, "2%s", Rec_Times_Sign);
        if (level < 1) {
            OList_Printf(list, "%.2lf kN", F_w * 0.001);
            OList_Printf(list, "\n");
        } else {
            if (butt)
                OList_Printf(list, "f\xCE\\sw,d\xCEr%sa%sl\xCE\\eff\xCEr = ", Rec_Times_Sign, Rec_Times_Sign);
            else
                OList_Printf(list, "f\xCE\\vw,d\xCEr%sa%sl\xCE\\eff\xCEr = ", Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, "%.2lf kN", F_w * 0.001);
            if (level > 1) OList_Printf(list, ",  a = %.1lf mm,  l\xCE\\eff\xCEr = %.1lf mm", r->a_s, r->b_s);
            OList_Printf(list, "\n");
        }
        OList_Printf(list, "%s%s", Rec_Line_Prefix, "anteilige Schubtragfähigkeit V╬\\wp,Rd╬r'"_cp);
        if (level > 1)
            OList_Printf(list,
                         " = V\xCE\\wp,Rd\xCEr%s\xA3"
                         "A\xCE\\%s\xCEr/A\xCE\\%s\xCEr",
                         Rec_Times_Sign, "v", "v");
        OList_Printf(list, " = %.2lf kN", share * 0.001);
        if (share > F_w) {
            OList_Printf(list, "  >  %.2lf kN", F_w * 0.001);
            // Printed as F_w - share, so the change of the resistance appears with its negative
            // sign.
            OList_Printf(list, "  ê  úV╬\\wp,Rd╬r = %.2lf kN"_cp, (F_w - share) * 0.001);
            OList_Printf(list, " %s", Rec_Verdict_Purple_Marks());
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "  (¾ %.2lf kN, nicht maßgebend)\n"_cp, F_w * 0.001);
        }
        OList_Printf(list, "%splastische Schubtragfähigkeit einschl. Schweißnähte:  V╬\\wp,Rd╬r = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, V * 0.001);
    }
    return V;
}

// whose starts with the ending of the German article, so that one text completes both "eine" and
// "de" in the two lines. W comes in mm³ and is shown in cm³, M comes in Nmm and is shown in kNm.
void moment_lines(FILE *list, const char *whose, const char *sub, double W, double M) {
    OList_Printf(list, "%splastisches Widerstandsmoment eine%s W╬\\pl,%s╬r = b╬\\%s╬r%st╬\\%s╬r²/4 = %.2lf cm·\n"_cp,
                 Rec_Line_Prefix, whose, sub, sub, Rec_Times_Sign, sub, W * 0.001);
    OList_Printf(
        list,
        "%splastische Biegetragfähigkeit de%s M╬\\pl,%s,Rd╬r = (W╬\\pl,%s╬r%sf╬\\y,%s╬r) / └╬\\M0╬r = %.2lf kNm\n"_cp,
        Rec_Line_Prefix, whose, sub, sub, Rec_Times_Sign, sub, M * 1e-6);
}

// The frame action of the flanges and the stiffeners (EN 1993-1-8 6.2.6.1(4)); returns the
// resistance with it.
double stiffener_frame(ColWeb_Shear_Record *r, FILE *list, int level, double V) {
    if (list && level >= 1) OList_Printf(list, "%sAnordnung von zwischenliegenden Stegsteifen:\n"_cp, Rec_Line_Prefix);
    OList_Indent block(list, level > 1);
    // The flanges are rated with the column's yield strength and the stiffeners with their own, so
    // the two may differ in grade.
    const double f_y = r->material.fy;
    const double f_y_st = r->stiffener.mat.fy;
    // The plastic modulus of a rectangle is b t² / 4: a flange of 280 x 13 mm has 280 * 169 / 4 =
    // 11830 mm³, which gives 2.78 kNm at 235 N/mm² and a factor of 1.
    const double W_fc = Gk_Plastic_Modulus_Rect(r->b_fc, r->t_fc);
    const double M_fc = W_fc * f_y / r->gamma_M0;
    // the pair of stiffeners across the web acts as one plate
    const double W_st = Gk_Plastic_Modulus_Rect(2 * r->stiffener.b + r->t_wc, r->stiffener.t);
    const double M_st = W_st * f_y_st / r->gamma_M0;
    // V1 has four hinges in the flanges, V2 two in the flanges and two in the stiffeners; the
    // smaller one counts. With M_fc = 2.78 kNm, M_st = 1.645 kNm and d_st = 250 mm, V1 is 44.5 kN
    // and V2 is 35.4 kN, so 35.4 kN is added. A missing distance adds nothing.
    const double V1 = r->d_st >= 0.001 ? 4 * M_fc / r->d_st : 0.0;
    const double V2 = r->d_st >= 0.001 ? 2 * (M_fc + M_st) / r->d_st : 0.0;
    const double add = V1 > V2 - 0.001 ? V2 : V1;
    V += add;
    if (list && level > 1) {
        moment_lines(list, "s Stützenflanschs"_cp, "fc", W_fc, M_fc);
        moment_lines(list, "r Stegsteife", "st", W_st, M_st);
    }
    if (list && level >= 1) {
        OList_Printf(list, "%szusätzliche Tragfähigkeit %s╬\\wp,add,Rd╬r = 4%sM╬\\pl,fc,Rd╬r/d╬\\st╬r = %.2lf kN"_cp,
                     Rec_Line_Prefix, "V", Rec_Times_Sign, V1 * 0.001);
        // The forces are in N, so the margin of 10 is 0.01 kN, the last printed digit. The limit
        // is reported as decisive only when it would also look different in print.
        if (V2 + 10 > V1)
            OList_Printf(list, "  ¾  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.2lf kN  %s"_cp, Rec_Times_Sign,
                         V2 * 0.001, Rec_Verdict_Ok_Purple());
        OList_Printf(list, "\n");
        if (V1 > V2 + 10) {
            OList_Printf(list,
                         "%s  %s╬\\wp,add,Rd╬r  >  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.2lf kN  ê  "
                         "%s╬\\wp,add,Rd╬r = %.2lf kN"_cp,
                         Rec_Line_Prefix, "V", Rec_Times_Sign, V2 * 0.001, "V", V2 * 0.001);
            OList_Printf(list, "\n");
        }
        // the inputs of both formulas (their derivation stands above at the detailed level)
        OList_Printf(list, "%smit  M╬\\pl,fc,Rd╬r = %.2lf kNm,  M╬\\pl,st,Rd╬r = %.2lf kNm,  d╬\\st╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, M_fc * 1e-6, M_st * 1e-6, r->d_st);
    }
    if (list)
        OList_Printf(list, "%splastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = %.2lf kN\n"_cp,
                     Rec_Line_Prefix, V * 0.001);
    return V;
}

}  // namespace

// Returns 2 when the web is too slender for the method, 0 for a null record and otherwise the
// verdict on the resistance. The stored result is reset first, so an early return leaves 0 and not
// the value of the previous run. The record must have been prepared and have its factors.
int ColWeb_Check_Shear(ColWeb_Shear_Record *r, FILE *list, int level) {
    if (!r) return 0;
    r->V_wp_Rd = 0;
    const double f_y = r->material.fy;
    const double eps = OList_Write_Epsilon(f_y, 0, nullptr);
    const int n = r->web_plates;
    const double t_s = r->web_plate.t;
    // only one web plate counts, and no thicker than the web
    const double t_s1 = n >= 1 ? std::min(t_s, r->t_wc) : 0.0;
    const double t_w_eff = r->t_wc + t_s1;
    const bool detailed = list && level > 1;
    if (detailed) OList_Printf(list, "%s\xCEHVoraussetzung\n", Rec_Line_Prefix);
    {
        // The guard lives only in this block, so the indentation ends before the next heading is
        // printed.
        const OList_Indent requirement(list, detailed);
        if (detailed) {
            if (n >= 1) {
                OList_Printf(list, "%sAnordnung von zusätzlichen Stegblechen"_cp, Rec_Line_Prefix);
                OList_Printf(list, ":\n");
                OList_Indent plates(list, true);
                OList_Printf(list, "%sStegblech an den Stützensteg geschweißt"_cp, Rec_Line_Prefix);
                if (n > 1)
                    OList_Printf(list, ", nur ein Stegblech wird berücksichtigt %s"_cp, Rec_Verdict_Purple_Marks());
                OList_Printf(list, "\n");
                if (t_s > r->t_wc + 0.1)
                    OList_Printf(list, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp,
                                 Rec_Line_Prefix, r->t_wc);
                if (t_s1 > 0.001) {
                    OList_Printf(list, "%sStegdicke einschl. Verstärkung t╬\\wc╬r"_cp, Rec_Line_Prefix);
                    OList_Printf(list, " = t\xCE\\wc\xCEr'+\xA3t\xCE\\s\xCEr");
                    OList_Printf(list, " = %.1lf mm", t_w_eff);
                    OList_Printf(list, ",  t\xCE\\wc\xCEr' = %.1lf mm", r->t_wc);
                    OList_Printf(list, "\n");
                }
            }
        } else if (list && level == 1 && n >= 1 && t_s1 > 0.001) {
            OList_Printf(list, "%sStegdicke einschl. Verstärkung t╬\\wc╬r"_cp, Rec_Line_Prefix);
            OList_Printf(list, " = %.1lf mm", t_w_eff);
            OList_Printf(list, "\n");
        }
        // The plate counts towards the slenderness: d_c = 196 with 8 mm gives 24.5, with a further
        // 8 mm 12.25, against 69 at eps = 1. A thickness of 0 is given a huge slenderness, so it
        // ends at the limit below instead of in a division by zero.
        const double lambda = t_w_eff > 0 ? r->d_c / t_w_eff : 1e9;
        const double limit = 69 * eps;
        if (list) {
            OList_Printf(list, "%sSchlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = %.2lf  %s  69%s¥ = %.2lf"_cp,
                         Rec_Line_Prefix, lambda, compare_sign(lambda, limit), Rec_Times_Sign, limit);
            if (level > 1) OList_Printf(list, ",  ¥ = %.2lf"_cp, eps);
        }
        if (lambda > limit + 0.001) {
            if (list) OList_Printf(list, "  ê  Verfahren nicht anwendbar %s\n"_cp, Rec_Verdict_Red_Marks());
            return 2;
        }
        if (list) OList_Printf(list, "  ê  Verfahren anwendbar\n"_cp);
    }
    if (detailed) OList_Printf(list, "%s╬H%sfläche\n"_cp, Rec_Line_Prefix, "Schub");
    // The function called in place lets A_v stay const while the indentation guard ends together
    // with the area lines. At most one plate is passed on, in line with the thickness t_s1.
    const double A_v = [&] {
        const OList_Indent area(list, detailed);
        return Gk_Web_Plate_Shear_Area(r->A_vc, n >= 1 ? 1 : n, r->b_s, t_s1, r->d_c, r->t_wc, r->stiffened, list,
                                       level);
    }();
    if (detailed) OList_Printf(list, "%s╬Hplastische Schubtragfähigkeit\n"_cp, Rec_Line_Prefix);
    const OList_Indent resistance(list, detailed);
    // The number is 0.9 / 3^(1/2). An area of 3174 mm² at 235 N/mm² and a factor of 1 gives 387.6
    // kN.
    double V = A_v * f_y * 0.5196152422706632 / r->gamma_M0;
    if (list) {
        // In the shortest listing a stiffened web shows only its final value, which
        // stiffener_frame prints, so the intermediate value is left out here.
        if (level < 1 && r->stiffened) {
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list,
                         "%splastische Schubtragfähigkeit%s V╬\\wp,Rd╬r = (0.9%sf╬\\y,w╬r%sA╬\\%s╬r) / "
                         "(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN"_cp,
                         Rec_Line_Prefix, r->stiffened ? " ohne Stegsteifen" : "", Rec_Times_Sign, Rec_Times_Sign, "v",
                         Rec_Times_Sign, V * 0.001);
            OList_Printf(list, "\n");
        }
    }
    // The welds come before the stiffeners: the plate's share is a fraction of the panel
    // resistance by area, and the frame action added afterwards does not belong to that fraction.
    if (n >= 1 && r->welds_counted && r->a_s > 0.1) V = web_plate_welds(r, list, level, V, A_v);
    if (r->stiffened) V = stiffener_frame(r, list, level, V);
    r->V_wp_Rd = V;
    return resistance_verdict(list, V);
}

// Returns 0 on success and 1 on the first failed item, which leaves a partly written file. The
// order of the items is the file form, and ColWeb_Read_Shear relies on it. V_wp_Rd, b_s and root
// are not written.
int ColWeb_Write_Shear(FILE *file, ColWeb_Shear_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", kShearVersion) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r->d_c, r->t_wc, r->t_fc, r->b_fc, r->A_vc, r->gamma_M0) < 0)
        return 1;
    // The two zeros hold places that the reader passes over; they have to stay so that the
    // following items are found.
    if (std::fprintf(file, " %d %d %lf %lf %lf %lf\n", r->stiffened, r->web_plates, r->d_st, r->a_s, 0.0, 0.0) < 0)
        return 1;
    if (Mat_Write(file, &r->material) || Plate_Write(file, &r->stiffener) || Plate_Write(file, &r->web_plate))
        return 1;
    if (std::fprintf(file, " %d", r->standardised) < 0 || std::fprintf(file, " %d\n", r->from_section) < 0) return 1;
    if (Profile_Write(file, &r->section)) return 1;
    // These places and the empty profile after them belong to the form since version 4. The reader
    // consumes them before it comes to the weld data.
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf %d %d\n", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0) < 0) return 1;
    Profile_Record reserved;
    Profile_Clear(&reserved);
    if (Profile_Write(file, &reserved)) return 1;
    if (std::fprintf(file, " %d %lf\n", r->welds_counted, r->gamma_M2) < 0) return 1;
    if (std::fprintf(file, " %d %d %d %lf\n", 0, 0, 0, 0.0) < 0) return 1;
    return 0;
}

// Each version only appended items, so the reader stops where the file's version ends. Fields the
// file does not hold, among them b_s and root, keep what the record had, so it should be
// initialised beforehand. Returns 1 on any failed item, with the record then partly filled.
int ColWeb_Read_Shear(FILE *file, ColWeb_Shear_Record *r) {
    if (!file || !r) return 1;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1) return 1;
    if (!Rec_Check_Version(v, kShearVersion, 0)) return 1;
    // files before version 4 have no weld data: their welds were not counted
    auto older = [r]() {
        r->welds_counted = 0;
        r->gamma_M2 = 1.25;
        return 0;
    };
    // Such a file holds nothing after its number, so the record keeps its values except for the
    // weld data.
    if (v <= 0) return older();
    // The temporary array lives until the end of the whole expression, so its pointers are valid
    // during the call.
    if (!read_doubles(file, 6, std::array<double *, 6>{&r->d_c, &r->t_wc, &r->t_fc, &r->b_fc, &r->A_vc, &r->gamma_M0}.data()))
        return 1;
    if (!read_ints(file, 2, std::array<int *, 2>{&r->stiffened, &r->web_plates}.data())) return 1;
    if (!read_doubles(file, 4, std::array<double *, 4>{&r->d_st, &r->a_s, nullptr, nullptr}.data())) return 1;
    if (Mat_Read(file, &r->material) || Plate_Read(file, &r->stiffener) || Plate_Read(file, &r->web_plate)) return 1;
    if (v >= 2 && std::fscanf(file, "%d", &r->standardised) != 1) return 1;
    if (v >= 3) {
        if (std::fscanf(file, "%d", &r->from_section) != 1) return 1;
        if (Profile_Read(file, &r->section)) return 1;
    }
    if (v <= 3) return older();
    // An array with empty braces holds null pointers: the numbers are consumed without a
    // destination.
    if (!read_doubles(file, 6, std::array<double *, 6>{}.data()) || !read_ints(file, 2, std::array<int *, 2>{}.data()))
        return 1;
    // Takes up the reserved profile, so that the file position moves on without touching
    // r->section.
    Profile_Record scratch;
    Profile_Clear(&scratch);
    if (Profile_Read(file, &scratch)) return 1;
    if (std::fscanf(file, "%d%lf", &r->welds_counted, &r->gamma_M2) != 2) return 1;
    if (v >= 5 && (!read_ints(file, 3, std::array<int *, 3>{}.data()) || !read_doubles(file, 1, std::array<double *, 1>{}.data())))
        return 1;
    return 0;
}

// Returns the result of one of the last list outputs, not a sum, and 0 when there is nothing to
// print to. A non-zero flanges asks for the flange sizes even without a web plate.
int ColWeb_Print_Shear(ColWeb_Shear_Record *r, FILE *list, int flags, int flanges) {
    if (!r || !list) return 0;
    int rc = OList_Printf(list, "%sStütze:\n"_cp, Rec_Line_Prefix);
    {
        OList_Indent column(list, true);
        // A section prints its own data, so the single dimensions are echoed only when they were
        // entered by hand.
        if (r->from_section) {
            Profile_Print(&r->section, list, 1, flags, 3);
        } else {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "Steghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm, "_cp, r->d_c);
            OList_Printf(list, "Stegdicke t\xCE\\wc\xCEr = %.1lf mm", r->t_wc);
            OList_Printf(list, "\n");
            if (r->web_plates > 0 || flanges) {
                OList_Printf(list, "%sFlanschdicke t\xCE\\fc\xCEr = %.1lf mm", Rec_Line_Prefix, r->t_fc);
                OList_Printf(list, ", Flanschbreite b\xCE\\fc\xCEr = %.1lf mm\n", r->b_fc);
            }
            Mat_Print_Parameters(&r->material, list, 2, flags, "");
            OList_Printf(list, "%s%sfläche "_cp, Rec_Line_Prefix, "Schub");
            if (r->web_plates > 0) OList_Printf(list, "(ohne Verstärkung) "_cp);
            rc = OList_Printf(list, "A╬\\%s╬r = %.1lf mm²\n"_cp, "vc", r->A_vc);
        }
    }
    if (r->web_plates > 0) {
        rc = OList_Printf(list, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n"_cp, Rec_Line_Prefix,
                          r->web_plates, plural_e(r->web_plates));
        OList_Indent plate(list, true);
        Plate_Print(&r->web_plate, list, PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS, flags, "s");
        if (r->a_s > 0.1) {
            // Uses the same boundary as web_plate_welds, so the weld kind echoed here is the one
            // the check uses.
            if (r->a_s < r->web_plate.t - 0.001)
                OList_Printf(list, "%sumlaufende Kehlnaht, Nahtdicke a\xCE\\s\xCEr = %.1lf mm", Rec_Line_Prefix,
                             r->a_s);
            else
                OList_Printf(list, "%sdurchgeschweißte Stumpfnaht"_cp, Rec_Line_Prefix);
            OList_Printf(list, ", Tragfähigkeit wird %sberücksichtigt"_cp, r->welds_counted ? "" : "nicht ");
            rc = OList_Printf(list, "\n");
        }
    }
    if (r->stiffened) {
        rc = OList_Printf(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n"_cp, Rec_Line_Prefix);
        OList_Indent st(list, true);
        Plate_Print(&r->stiffener, list, PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL, flags, "st");
        rc = OList_Printf(list, "%sAbstand der Stegsteifen d\xCE\\st\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->d_st);
    }
    OList_Printf(list, "%sSicherheitsbeiwert:  └╬\\M0╬r = %.2lf"_cp, Rec_Line_Prefix, r->gamma_M0);
    OList_Printf(list, "%s", r->standardised ? "  (genormt)" : "  (benutzerdefiniert)");
    rc = OList_Printf(list, "\n");
    return rc;
}
