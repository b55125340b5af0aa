// The column web in transverse tension: its working record, the effective width of a welded beam
// flange, the preparation from the column section, the check with supplementary web plates (by
// weld kind and steel grade), transverse stiffeners and the shear interaction, and the record's
// copy, file form (version 7) and echo.
#include "column_web.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "column_web_common.h"
#include "gk_formulas.h"
#include "rec_version.h"
#include "safety.h"
#include "weld_check.h"

using namespace colweb;

namespace {
// The first item of the file form and the highest version ColWeb_Read_Tension accepts. It has to
// rise together with each item appended to the writer.
const int kTensionVersion = 7;
// The leg of a fillet weld is 2^(1/2) times its throat, which is why this factor goes with a_b in
// the effective width.
const double kRoot2 = 1.4142135623730951;

// The fixed grade of a steel material, -1 for other materials.
int fixed_grade(const Material_Record &m) {
    // The grade means different things in the two classes: a steel material holds the fixed grade
    // itself, a library material a position that has to be mapped first.
    if (m.mat_class == MAT_CLASS_STEEL) return m.grade;
    if (m.mat_class == MAT_CLASS_LIBRARY) return Grade_Map_From_Library(Grade_Position_To_Library(m.grade));
    return -1;
}
}  // namespace

// The zeros carry meaning: kind 0 is the welded connection, e_end 0 means that no column end is
// near, and a_st_f and gamma_M2 of 0 let the stiffener welds carry nothing. gamma_M0 has to be
// filled before the check, which divides by it.
void ColWeb_Init_Tension(ColWeb_Tension_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = 0;
    r->d_c = r->t_wc = r->A_vc = r->beta = 0;
    Mat_Clear(&r->material);
    r->kind = 0;
    r->t_fb = r->a_b = r->t_fc = r->s_c = r->e_end = r->l_eff = 0;
    r->stiffened = 0;
    Plate_Clear(&r->stiffener);
    r->web_plates = 0;
    Plate_Clear(&r->web_plate);
    r->a_s = 0;
    r->from_section = 0;
    Profile_Clear(&r->section);
    r->section.origin = PROFILE_ORIGIN_LIBRARY;
    r->b_eff_t_wc = r->F_t_wc_Rd = 0;
    r->a_st_f = r->c_st = r->gamma_M2 = 0;
    r->unstiffened_governs = 0;
    r->F_stiffened = 0;
}

// Resets the four results and leaves the inputs alone. ColWeb_Check_Tension calls it first, so a
// run that ends early does not show values of the run before.
ColWeb_Tension_Record *ColWeb_Clear_Tension_Results(ColWeb_Tension_Record *r) {
    if (r) {
        r->b_eff_t_wc = r->F_t_wc_Rd = 0;
        r->unstiffened_governs = 0;
        r->F_stiffened = 0;
    }
    return r;
}

// Sets gamma_M0 only; gamma_M2, which the stiffener welds need, has to come from the caller. The
// web plate receives the column's material whether or not the factors are standardised.
void ColWeb_Take_Annex_Factors_Tension(ColWeb_Tension_Record *r) {
    if (!r) return;
    if (r->standardised) {
        double g[SAFETY_GAMMA_COUNT] = {};
        Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, g);
        r->gamma_M0 = g[SAFETY_M0];
    }
    Mat_Copy(&r->material, &r->web_plate.mat);
}

// Gives a bolted connection with an entered effective length. The order matters: the section is
// evaluated first, and the factors come last so that the web plate copies the material as the
// preparation left it.
void ColWeb_Defaults_Tension(ColWeb_Tension_Record *r) {
    if (!r) return;
    ColWeb_Init_Tension(r);
    Mat_Init(&r->material);
    r->from_section = 1;
    Profile_Preset_HE280A(&r->section);
    // Still runs with kind 0 and without a beam flange, so it reports incomplete input. The result
    // is ignored, as the call is made for the dimensions taken from the section.
    ColWeb_Prepare_Tension(r, nullptr, 0, 0);
    r->kind = 1;
    r->l_eff = 100.0;
    r->t_fb = 10.0;
    r->a_b = 7.0;
    r->beta = 1.0;
    ColWeb_Take_Annex_Factors_Tension(r);
}

// Source and target must differ, because the target is reset before the source is read. Besides
// the results, e_end is dropped as well, so whoever needs the influence of a column end has to set
// it again on the copy.
void ColWeb_Copy_Tension(const ColWeb_Tension_Record *source, ColWeb_Tension_Record *target) {
    if (!target) return;
    ColWeb_Init_Tension(target);
    if (!source) return;
    ColWeb_Tension_Record t = *source;
    copy_sub_records(*source, t);
    t.e_end = 0;
    t.b_eff_t_wc = t.F_t_wc_Rd = 0;
    t.unstiffened_governs = 0;
    t.F_stiffened = 0;
    *target = t;
}

// Without a column end the width is t_fb + 5 (t_fc + s_c) + 2 * 2^(1/2) a_b. For t_fb = 10, a_b =
// 7, t_fc = 13 and s_c = 24 that is 10 + 185 + 19.8 = 214.8 mm.
double ColWeb_Beff_Tension(FILE *list, int level, double t_fb, double a_b, double t_fc, double s_c, double e_end) {
    // c stands for the spread through flange and root and r for the weld; the branches below
    // shorten them. An e_end of 0 means no column end and leaves both at full size.
    double c = t_fc + s_c, r = a_b;
    if (e_end > 0.001) {
        // a column end near the flange cuts the spread
        if (e_end < kRoot2 * a_b) {
            // The end lies within the weld leg, so flange, root and weld all lose one side. In the
            // example e_end = 5 is below 9.9 and gives 10 + 92.5 + 9.9 = 112.4 mm.
            c = (t_fc + s_c) / 2;
            r = a_b / 2;
        } else if (e_end < kRoot2 * a_b + 2.5 * t_fc) {
            // The weld has its full spread, but flange and root lose one side: e_end = 30 lies
            // below 9.9 + 32.5 = 42.4 and gives 10 + 92.5 + 19.8 = 122.3 mm.
            c = (t_fc + s_c) / 2;
        } else if (e_end < kRoot2 * a_b + 2.5 * (t_fc + s_c)) {
            // Only the root part loses one side: e_end = 50 lies below 9.9 + 92.5 = 102.4, c
            // becomes 13 + 12 = 25, and the width is 154.8 mm. The tests must stay in rising
            // order, since each relies on the one before having failed.
            c = t_fc + s_c / 2;
        }
    }
    const double b = t_fb + 5 * c + 2 * kRoot2 * r;
    if (list && level > 0) {
        // At level 1 the caller has already begun the line with its own words, so only the symbol
        // and the value are appended.
        if (level != 1) OList_Printf(list, "%swirksame Breite des Stegs für Querzug"_cp, Rec_Line_Prefix);
        OList_Printf(list, " b\xCE\\eff,t,wc\xCEr");
        // The formula is printed only for the full spread; near a column end its terms would not
        // add up to the printed width.
        if (e_end < 0.1) {
            OList_Printf(list, " = t\xCE\\fb\xCEr");
            if (a_b > 0.1) OList_Printf(list, " + 2%s2\xCE/1/2\xCEr%sa\xCE\\b\xCEr", Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, " + 5%s(t\xCE\\fc\xCEr+s\xCE\\c\xCEr)", Rec_Times_Sign);
            OList_Printf(list, " = %.1lf mm", b);
            // every input of the formula under it
            OList_Printf(list, "\n%s  mit t\xCE\\fb\xCEr = %.1lf mm", Rec_Line_Prefix, t_fb);
            if (a_b > 0.1) OList_Printf(list, ", a\xCE\\b\xCEr = %.1lf mm", a_b);
            OList_Printf(list, ", t\xCE\\fc\xCEr = %.1lf mm, s\xCE\\c\xCEr = %.1lf mm", t_fc, s_c);
        } else {
            OList_Printf(list, " = %.1lf mm", b);
            OList_Printf(list, " (Stützenende)"_cp);
        }
        OList_Printf(list, "\n");
    }
    return b;
}

// Returns 1 for unusable input and 0 otherwise, also for a null record. It changes the record:
// section values, plate sizes and the stiffener settings may be overwritten, so it belongs before
// the check.
int ColWeb_Prepare_Tension(ColWeb_Tension_Record *r, FILE *list, int detail, int boxes) {
    if (!r) return 0;
    if (r->from_section) take_lower_section(r);
    r->web_plate.l = 0;
    int e;
    // Stiffeners are considered only for the welded connection, so a bolted one has them switched
    // off in the record. The effective length is required for positive kinds only.
    if (r->kind != 0) {
        r->stiffened = 0;
        e = (r->kind > 0 && std::fabs(r->l_eff) < 0.01) || r->d_c < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01;
    } else {
        // A length of 0 is read by ColWeb_Print_Tension as a stiffener between the flanges that
        // needs no length in the echo.
        r->stiffener.l = 0;
        // The welded connection derives its width from t_fb and t_fc, so both are required here.
        // a_b and s_c may be 0 and then add nothing to the spread.
        e = r->d_c < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01 || r->t_fb < 0.01 || r->t_fc < 0.01;
    }
    const int e2 = Mat_Check_Plausibility(&r->material, r->t_wc, list, boxes, "Stützensteg: "_cp);
    int result;
    if (r->web_plates > 0) {
        // This record has no separate plate width, so the width is completed directly in the
        // plate.
        complete_web_plate(&r->web_plate, &r->web_plate.b, &r->a_s, r->t_wc, r->d_c, r->d_c, &r->material);
        const int e3 = Plate_Check_Dimensions(&r->web_plate, list, boxes, PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS,
                                              "Stegblech: ");
        const int e4 = Gk_Check_Web_Plate_Size(&r->web_plate, r->a_s, r->t_wc, r->d_c, 2 * r->s_c + r->d_c,
                                               &r->material, 1, list, detail);
        result = e2 || e || e3 || e4;
    } else {
        result = e2 || e;
    }
    if (r->kind == 0 && r->stiffened) {
        if (r->from_section) {
            // The limit needs a flange width, which the record has only through its section: (280
            // - 8) / 2 = 136 mm. Without a section the entered width stands and only the dimension
            // check looks at it.
            const double b_max = (r->section.b_u - r->t_wc) / 2;
            if (r->stiffener.b < 0.01 || r->stiffener.b > b_max) r->stiffener.b = b_max;
        }
        const int e5 = Plate_Check_Dimensions(&r->stiffener, list, boxes,
                                              PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL,
                                              "Stegsteifen: ");
        if (e5) return 1;
    }
    return result ? 1 : 0;
}

namespace {

// The effective web thickness with supplementary web plates (EN 1993-1-8 6.2.6.3(8)). A plate
// counts with no more than the web's thickness: 1.5 t_wc or 2 t_wc for butt welds, 1.4 t_wc or
// 1.3 t_wc for fillet welds by the grade.
double web_plate_thickness(const ColWeb_Tension_Record *r, FILE *list, int P) {
    const int n = r->web_plates;
    const double t_wc = r->t_wc, t_s = r->web_plate.t, a_s = r->a_s;
    // Plates thicker than the web gain nothing: 12 mm on a web of 8 mm counts as 8 mm in all the
    // formulas below.
    const double t_s_eff = std::min(t_s, t_wc);
    const bool text = list && P >= 1;
    if (text) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (P > 1) OList_Printf(list, "\xCEH");
        OList_Printf(list, "Verstärkung des Stützenstegs durch %d Stegblech%s"_cp, n, plural_e(n));
        if (P == 1) OList_Printf(list, ":");
        OList_Printf(list, "\n");
    }
    OList_Indent block(list, P > 1);
    if (text && t_s > t_wc + 0.1)
        OList_Printf(list, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, t_wc);
    // With butt welds each plate adds half its counted thickness. For a web of 8 mm and plates of
    // 8 mm, one plate gives 12 mm and two give 16 mm.
    if (a_s > t_s - 0.001) {
        const double t_w = t_wc + 0.5 * n * t_s_eff;
        if (text) {
            OList_Printf(list, "%sdurchgeschweißte Stumpfnaht mit a╬\\s╬r ‗ t╬\\s╬r = %.1lf mm: "_cp, Rec_Line_Prefix,
                         t_s);
            OList_Printf(
                list,
                "wirksame Stegdicke t\xCE\\w,eff\xCEr = t\xCE\\wc\xCEr+0.5%sn\xCE\\s\xCEr%st\xCE\\s\xCEr = %.1lf mm\n",
                Rec_Times_Sign, Rec_Times_Sign, t_w);
        }
        return t_w;
    }
    // A plate without butt welds that is wider than d_c adds nothing to the thickness.
    if (r->web_plate.b > r->d_c + 0.001) return t_wc;
    // A fillet has to reach t_s / 2^(1/2), about 7.07 mm for a plate of 10 mm, or the plate is not
    // counted; the 0.01 lets a rounded entry pass. A throat of 0 is not caught here and goes on to
    // the grade factors.
    if (a_s >= 0.01 && a_s <= kRoot2Inv * t_s - 0.01) {
        if (text) {
            OList_Printf(list, "%swirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  ("_cp, Rec_Line_Prefix, t_wc);
            OList_Printf(list, "a\xCE\\s\xCEr < t\xCE\\s\xCEr%s  \x88  ", "/2\xCE/1/2\xCEr");
            OList_Printf(list, "Verstärkung nicht wirksam)\n"_cp);
        }
        return t_wc;
    }
    // The factor depends on the grade of the plate, not of the web.
    // ColWeb_Take_Annex_Factors_Tension makes them equal by copying the material.
    const int g = fixed_grade(r->web_plate.mat);
    double factor = 0;
    const char *line = nullptr;
    if (Grade_Is_S235_Group(g) || Grade_Is_S275_Group(g) || Grade_Is_S355_Group(g)) {
        factor = 0.4;
        line = "wirksame Stegdicke t\xCE\\w,eff\xCEr = t\xCE\\wc\xCEr+0.4%st\xCE\\s\xCEr = %.1lf mm  f\x81r %s\n";
    } else if (Grade_Is_S420_Group(g) || Grade_Is_S460_Group(g)) {
        factor = 0.3;
        line = "wirksame Stegdicke t\xCE\\w,eff\xCEr = t\xCE\\wc\xCEr+0.3%st\xCE\\s\xCEr = %.1lf mm  f\x81r %s\n";
    } else {
        // There is no factor for other grades, so the web counts without its reinforcement.
        return t_wc;
    }
    // The number of plates does not enter here, so a second fillet-welded plate brings no more
    // than the first. With 8 mm for web and plate the result is 11.2 mm at 0.4 and 10.4 mm at 0.3.
    const double t_w = t_wc + factor * t_s_eff;
    if (text) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (a_s >= 0.01)
            OList_Printf(list, "umlaufende Kehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = %.1lf mm: "_cp, kRoot2Inv * t_s);
        OList_Printf(list, line, Rec_Times_Sign, t_w, Grade_Name(0, g));
    }
    return t_w;
}

// What the stiffeners' welds at the loaded flange pass on: two stiffeners with a fillet on each face
// over b_st - c_st, F_w = 4 a_st,f (b_st - c_st) f_vw,d (EN 1993-1-8 4.5.3.3). 0 without welds or
// without a gamma_M2: a stiffener that is not known to be attached carries nothing.
double stiffener_weld_resistance(const ColWeb_Tension_Record *r, double *f_vw_d) {
    // Passes the weld strength back through f_vw_d for the listing. With a_st,f = 5, b_st = 136,
    // c_st = 24 and a strength of 200 N/mm² the welds carry 4 * 5 * 112 * 200 = 448 kN.
    const Plate_Record &st = r->stiffener;
    Plate_Record web;
    Plate_Clear(&web);
    web.mat = r->material;
    *f_vw_d = std::max(0.0, WeldChk_Shear_Strength(&st, &web, r->gamma_M2, nullptr, 0));
    // The lower bounds of 0 keep a negative throat, or a c_st larger than the stiffener width,
    // from producing a negative force or, with two negative factors, a false positive one.
    return 4 * std::max(0.0, r->a_st_f) * std::max(0.0, st.b - r->c_st) * *f_vw_d;
}

// The stiffened web: the stiffeners with the web between them carry the flange force, the
// stiffeners' share 2 b_st t_st f_y,st/gamma_M0 no more than their welds at the flange pass on.
double stiffened_resistance(ColWeb_Tension_Record *r, FILE *list, int P, double *b_eff) {
    // For a web of 8 mm and stiffeners of 136 x 10 mm at 235 N/mm² and a factor of 1, the web
    // strip gives 18.8 kN and the stiffeners 639.2 kN. Welds of 448 kN limit the latter, so 466.8
    // kN is returned. b_eff receives 2 * 136 + 8 = 280 mm.
    const Plate_Record &st = r->stiffener;
    const double A_st = (2 * st.b + r->t_wc) * st.t;
    *b_eff = 2 * st.b + r->t_wc;
    // The strip of web between the stiffeners is rated with the stiffeners' yield strength and
    // needs no weld, so the limit by F_w does not touch it.
    const double F_web = r->t_wc * st.t * st.mat.fy / r->gamma_M0;
    const double F_plates = 2 * st.b * st.t * st.mat.fy / r->gamma_M0;
    double f_vw_d = 0;
    const double F_w = stiffener_weld_resistance(r, &f_vw_d);
    const bool by_welds = F_w < F_plates;
    const double F = F_web + std::min(F_plates, F_w);
    // The value is complete at this point; the rest of the function only writes the listing.
    if (!list) return F;
    if (P < 1) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "F\xCE\\t,wc,Rd\xCEr");
        OList_Printf(list, " = %.2lf kN", F * 0.001);
        if (by_welds)
            OList_Printf(list, ",  Steifenanteil begrenzt auf die Schweißnähte F╬\\w,st,Rd╬r = %.2lf kN"_cp,
                         F_w * 0.001);
        OList_Printf(list, "\n");
        return F;
    }
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (P > 1) OList_Printf(list, "\xCEH");
    OList_Printf(list, "Verstärkung des Stegs durch zwischenliegende Quersteifen"_cp);
    if (P == 1) OList_Printf(list, ":");
    OList_Printf(list, "\n");
    OList_Indent block(list, P > 1);
    OList_Printf(list, "%sFläche der Steifen einschl. Steg A╬\\st╬r"_cp, Rec_Line_Prefix);
    OList_Printf(list, " = (2%sb\xCE\\st\xCEr+t\xCE\\wc\xCEr)%st\xCE\\st\xCEr", Rec_Times_Sign, Rec_Times_Sign);
    OList_Printf(list, " = %.2lf cm²\n"_cp, A_st * 0.01);
    OList_Printf(
        list,
        "%sSchweißnähte der Steifen am Flansch F╬\\w,st,Rd╬r = 4%sa╬\\st,f╬r%s(b╬\\st╬r-c╬\\st╬r)%sf╬\\vw,d╬r = %.2lf kN"_cp,
        Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, F_w * 0.001);
    if (P > 1)
        OList_Printf(list, ",  a╬\\st,f╬r = %.1lf mm,  c╬\\st╬r = %.1lf mm,  f╬\\vw,d╬r = %.1lf N/mm²"_cp, r->a_st_f,
                     r->c_st, f_vw_d);
    OList_Printf(list, "\n");
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, "Tragfähigkeit eines ausgesteiften Stützenstegs mit Querzug"_cp);
    OList_Printf(list, " ");
    OList_Printf(list, "F\xCE\\t,wc,Rd\xCEr");
    // The printed formula has to match the branch that was computed: web strip plus welds, or the
    // whole area A_st when the welds suffice.
    if (by_welds)
        OList_Printf(list, " = t╬\\wc╬r%st╬\\st╬r%sf╬\\y,st╬r / └╬\\M0╬r + F╬\\w,st,Rd╬r"_cp, Rec_Times_Sign,
                     Rec_Times_Sign);
    else
        OList_Printf(list, " = A╬\\st╬r%sf╬\\y,st╬r / └╬\\M0╬r"_cp, Rec_Times_Sign);
    OList_Printf(list, " = %.2lf kN", F * 0.001);
    if (by_welds)
        OList_Printf(list,
                     "  (Steifenanteil 2%sb╬\\st╬r%st╬\\st╬r%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN > F╬\\w,st,Rd╬r)"_cp,
                     Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, F_plates * 0.001);
    if (P > 1) {
        OList_Printf(list, ",  f\xCE\\y,st\xCEr = %.1lf N/mm\xFD", st.mat.fy);
        OList_Printf(list, "\n");
        OList_Printf(list, "%seffektive Länge b╬\\eff,t,wc╬r = 2%sb╬\\st╬r+t╬\\wc╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                     Rec_Times_Sign, *b_eff);
        OList_Printf(list, "\n");
    } else {
        OList_Printf(list, "\n");
    }
    return F;
}

}  // namespace

// The stiffened resistance is computed first, then the plain web from thickness, width and shear
// interaction, and finally the two are compared. Returns 0 for a null record, 1 when no resistance
// could be found, and otherwise the verdict on the value stored in F_t_wc_Rd.
int ColWeb_Check_Tension(ColWeb_Tension_Record *r, FILE *list, int level) {
    if (!r) return 0;
    ColWeb_Clear_Tension_Results(r);
    const int P = level;
    const double base = OList_Get_Left_Indent();
    // Puts the left indentation back on each way out, the early returns included, so the caller's
    // listing goes on where it stood.
    struct Restore {
        double v;
        ~Restore() { OList_Set_Left_Indent(v); }
    } restore{base};
    const double f_y = r->material.fy;
    const int n = r->web_plates;
    const bool welded = r->kind == 0;
    // A stiffened welded web is computed with and without its stiffeners; the larger resistance
    // stands, since a stiffener cannot lower what the web carries alone.
    double F_st = -1, b_st = 0;
    if (welded && r->stiffened) F_st = r->F_stiffened = stiffened_resistance(r, list, P, &b_st);
    // The way out when the plain web has no width or no resistance left under shear. With
    // stiffeners their value stands alone; F_st is still -1 without them, and the check then
    // returns 1 with a resistance of 0.
    auto stiffened_only = [&]() {
        if (F_st < 0) return 1;
        r->b_eff_t_wc = b_st;
        r->F_t_wc_Rd = F_st;
        return resistance_verdict(list, F_st);
    };
    // The bolted connection uses the entered effective length; the welded one replaces it below
    // with the spread of the beam flange.
    double b = r->l_eff;
    const double t_w = n >= 1 ? web_plate_thickness(r, list, P) : r->t_wc;
    if (welded) {
        // Level 1 leaves this line open on purpose, because ColWeb_Beff_Tension completes it with
        // the symbol and the value.
        if (list && P >= 1) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (P > 1) OList_Printf(list, "\xCEH");
            OList_Printf(list, "wirksame Breite");
            if (P > 1) OList_Printf(list, "\n");
        }
        OList_Indent formula(list, P > 1);
        b = ColWeb_Beff_Tension(list, P, r->t_fb, r->a_b, r->t_fc, r->s_c, r->e_end);
    }
    r->b_eff_t_wc = b;
    if (b < 0.001) return stiffened_only();
    // Stays 1, meaning no reduction by shear, when beta lies outside its range; the listing then
    // carries a note on that.
    double omega = 1;
    const bool in_range = beta_in_range(r->beta);
    if (in_range) {
        const bool detailed = list && P > 1;
        if (detailed) OList_Printf(list, "%s╬H%sfläche\n"_cp, Rec_Line_Prefix, "Schub");
        double A_v;
        {
            OList_Indent area(list, detailed);
            // The lines on the area appear in the detailed listing only, hence the null list
            // otherwise; the value is needed in both cases.
            A_v = Gk_Web_Plate_Shear_Area(r->A_vc, n, r->web_plate.b, r->web_plate.t, r->d_c, r->t_wc, 0,
                                          detailed ? list : nullptr, P);
        }
        if (detailed) OList_Printf(list, "%s\xCEHInteraktion mit der Schubbeanspruchung\n", Rec_Line_Prefix);
        OList_Indent interaction(list, detailed);
        // Needs the final width and thickness, so it has to come after both the web plates and the
        // spread have been evaluated.
        omega = Gk_Shear_Reduction_Omega(b, t_w, A_v, r->beta, list, P);
    }
    if (omega < 0.001) return stiffened_only();
    // For example 0.8 * 214.8 * 8 * 235 / 1.0 gives 323.1 kN. The width has to be the one that
    // went into omega.
    const double F = omega * b * t_w * f_y / r->gamma_M0;
    r->F_t_wc_Rd = F;
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (P > 1) OList_Printf(list, "\xCEH");
        OList_Printf(list, "Tragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug\n"_cp);
        OList_Indent block(list, true);
        if (P >= 1 && !in_range) omega_off_note(list);
        OList_Printf(list,
                     "%sF╬\\t,wc,Rd╬r = ð %s (b╬\\eff,t,wc╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / └╬\\M0╬r = %.2lf kN,  "
                     "b╬\\eff,t,wc╬r = %.1lf mm"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, F * 0.001, b);
        if (P > 1) OList_Printf(list, ",  f\xCE\\y,wc\xCEr = %.1lf N/mm\xFD", f_y);
        OList_Printf(list, "\n");
    }
    // With 466.8 kN stiffened against 323.1 kN plain, the stiffened value and its width replace
    // those stored above. At equal values the plain web stands and is marked as governing;
    // F_stiffened keeps the other value for the caller.
    if (F_st > F) {
        r->F_t_wc_Rd = F_st;
        r->b_eff_t_wc = b_st;
    } else if (F_st >= 0) {
        r->unstiffened_governs = 1;
    }
    return resistance_verdict(list, r->F_t_wc_Rd);
}

// Returns 0 on success and 1 on the first failure. The order differs from the shear record: the
// stiffener comes after the section, because it joined the form later. The results, e_end, a_st_f,
// c_st and gamma_M2 are not written.
int ColWeb_Write_Tension(FILE *file, ColWeb_Tension_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", kTensionVersion) < 0) return 1;
    // The two zeros hold places that the reader consumes without storing them.
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf %d %lf %d\n", r->d_c, r->t_wc, r->A_vc, r->gamma_M0, r->beta, 0.0,
                     r->web_plates, r->a_s, 0) < 0)
        return 1;
    if (std::fprintf(file, " %d %lf %lf %lf %lf %lf\n", r->kind, r->t_fb, r->a_b, r->t_fc, r->s_c, r->l_eff) < 0)
        return 1;
    if (Mat_Write(file, &r->material) || Plate_Write(file, &r->web_plate)) return 1;
    if (std::fprintf(file, " %d", r->standardised) < 0 || std::fprintf(file, " %d\n", r->from_section) < 0) return 1;
    if (Profile_Write(file, &r->section) || Plate_Write(file, &r->stiffener)) return 1;
    if (std::fprintf(file, " %d %lf\n", r->stiffened, 0.0) < 0) return 1;
    // One integer with three doubles belongs to version 6, three integers with one double to
    // version 7. All are place holders, but the reader expects them for these versions.
    if (std::fprintf(file, " %d %lf", 0, 0.0) < 0 || std::fprintf(file, " %lf %lf", 0.0, 0.0) < 0 ||
        std::fprintf(file, " %d %d %d %lf\n", 0, 0, 0, 0.0) < 0)
        return 1;
    return 0;
}

// Each version only added items at the end, so the reader returns 0 as soon as the file's version
// is exhausted. Later fields keep what the record held, so it should be initialised beforehand. On
// a failure the fields read so far stay changed.
int ColWeb_Read_Tension(FILE *file, ColWeb_Tension_Record *r) {
    if (!file || !r) return 1;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1) return 1;
    if (!Rec_Check_Version(v, kTensionVersion, 0)) return 1;
    if (v <= 0) return 0;
    if (!read_doubles(file, 6,
                      std::array<double *, 6>{&r->d_c, &r->t_wc, &r->A_vc, &r->gamma_M0, &r->beta, nullptr}.data()))
        return 1;
    if (std::fscanf(file, "%d%lf", &r->web_plates, &r->a_s) != 2) return 1;
    // the integer at the end of that line came with version 2
    if (v >= 2 && !read_ints(file, 1, std::array<int *, 1>{}.data())) return 1;
    if (std::fscanf(file, "%d", &r->kind) != 1 ||
        !read_doubles(file, 5, std::array<double *, 5>{&r->t_fb, &r->a_b, &r->t_fc, &r->s_c, &r->l_eff}.data()))
        return 1;
    if (Mat_Read(file, &r->material) || Plate_Read(file, &r->web_plate)) return 1;
    if (v < 3) return 0;
    if (std::fscanf(file, "%d", &r->standardised) != 1) return 1;
    if (v < 4) return 0;
    if (std::fscanf(file, "%d", &r->from_section) != 1 || Profile_Read(file, &r->section)) return 1;
    if (v < 5) return 0;
    // The stiffener joined the form with version 5; records from older files keep the stiffened
    // setting they had before the call.
    if (Plate_Read(file, &r->stiffener) || std::fscanf(file, "%d", &r->stiffened) != 1 ||
        !read_doubles(file, 1, std::array<double *, 1>{}.data()))
        return 1;
    if (v < 6) return 0;
    if (!read_ints(file, 1, std::array<int *, 1>{}.data()) || !read_doubles(file, 3, std::array<double *, 3>{}.data()))
        return 1;
    if (v < 7) return 0;
    if (!read_ints(file, 3, std::array<int *, 3>{}.data()) || !read_doubles(file, 1, std::array<double *, 1>{}.data()))
        return 1;
    return 0;
}

// A non-zero beam asks for the flange, root and beam data in a bolted connection too, where they
// do not enter the width. The return value is that of the last list output, or 0 without a record
// or a list.
int ColWeb_Print_Tension(ColWeb_Tension_Record *r, FILE *list, int flags, int beam) {
    if (!r || !list) return 0;
    const int n = r->web_plates;
    const bool welded = r->kind == 0;
    OList_Printf(list, r->kind ? "%s╬Hgeschraubte Verbindung\n"_cp : "%s╬Hgeschweißte Verbindung\n"_cp,
                 Rec_Line_Prefix);
    int rc = OList_Printf(list, "%sStütze:\n"_cp, Rec_Line_Prefix);
    {
        OList_Indent column(list, true);
        if (r->from_section) {
            Profile_Print(&r->section, list, 1, flags, 1);
        } else {
            OList_Printf(list, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->d_c);
            OList_Printf(list, "%sStegdicke t\xCE\\wc\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->t_wc);
            if (welded || beam) {
                OList_Printf(list, "%sFlanschdicke t\xCE\\fc\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->t_fc);
                OList_Printf(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, r->s_c);
            }
            Mat_Print_Parameters(&r->material, list, 0, flags, "");
            OList_Printf(list, "%s%sfläche "_cp, Rec_Line_Prefix, "Schub");
            if (n > 0) OList_Printf(list, "(ohne Verstärkung) "_cp);
            rc = OList_Printf(list, "A╬\\%s╬r = %.1lf mm²\n"_cp, "vc", r->A_vc);
        }
        // The effective length is an input of the bolted connection only; for a welded one the
        // width is a result and appears in the check.
        if (!welded)
            rc = OList_Printf(list,
                              "%seffektive Stegbreite aus Querzug b╬\\eff,t,wc╬r = %.1lf mm  (i.A. ▓l╬\\eff╬r aus "
                              "Grundkomponente 4)\n"_cp,
                              Rec_Line_Prefix, r->l_eff);
    }
    if (welded || beam) {
        OList_Printf(list, "%sTräger:\n"_cp, Rec_Line_Prefix);
        OList_Indent b(list, true);
        OList_Printf(list, "%sFlanschdicke t\xCE\\fb\xCEr = %.1lf mm\n", Rec_Line_Prefix, r->t_fb);
        rc = OList_Printf(list, "%sSchweißnaht zwischen Trägerzug- und Stützenflansch a╬\\b╬r = %.1lf mm\n"_cp,
                          Rec_Line_Prefix, r->a_b);
    }
    if (n > 0) {
        OList_Printf(list, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n"_cp, Rec_Line_Prefix, n,
                     plural_e(n));
        OList_Indent plate(list, true);
        Plate_Print(&r->web_plate, list, PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS, flags, "s");
        if (r->a_s > 0.1) {
            if (r->a_s < r->web_plate.t - 0.001)
                OList_Printf(list, "%sKehlnaht, Nahtdicke a\xCE\\s\xCEr = %.1lf mm", Rec_Line_Prefix, r->a_s);
            else
                OList_Printf(list, "%sdurchgeschweißte Stumpfnaht"_cp, Rec_Line_Prefix);
            rc = OList_Printf(list, "\n");
        }
    }
    if (r->stiffened) {
        // A length below 0.1 marks stiffeners between the flanges, which is what the preparation
        // sets for a welded connection. The length is then left out of the printed sizes as well.
        const bool between = r->stiffener.l < 0.1;
        OList_Printf(list, "%sVerstärkung des Stützenstegs durch Stegsteifen%s:\n"_cp, Rec_Line_Prefix,
                     between ? " (zwischenliegend)" : "");
        OList_Indent st(list, true);
        Plate_Print(&r->stiffener, list,
                    r->stiffener.l > 0.1 ? PLATE_SEL_LENGTH | PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL
                                         : PLATE_SEL_WIDTH | PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL,
                    flags, "st");
    }
    OList_Printf(list, "%sÜbertragungsparameter durch den Einfluss des Stützenstegfelds ╗ = %.2lf\n"_cp,
                 Rec_Line_Prefix, r->beta);
    OList_Printf(list, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf"_cp, Rec_Line_Prefix, r->gamma_M0);
    OList_Printf(list, "%s", r->standardised ? "  (genormt)" : "  (benutzerdefiniert)");
    rc = OList_Printf(list, "\n");
    return rc;
}
