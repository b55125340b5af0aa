// Basic component 6, the flange cleat in bending: reset, defaults, geometry check (with the angle
// taken from its section), the tension resistance of leg 1 as an equivalent T-stub of half the
// cleat width with the optional bending check at the root of leg 2, copy, file form (version 7)
// and input echo.
#include "gk6_cleat.h"

#include <algorithm>
#include <cstring>

#include "bolt_check.h"
#include "gk_formulas.h"
#include "gk_frame.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "safety.h"
#include "tstub.h"
#include "vexowin_msg.h"

namespace {

const char *const X = Rec_Times_Sign;

// Gk6_Write and Gk6_Read both ask here, so the version written and the one expected cannot drift
// apart.
int version() { return Gk_Record_Version(6); }

// A finding of the geometry check: the red list line and, by the message flag, the box.
void finding(FILE *list, int box, const char *text) {
    // List and box are served independently, and either may be absent. The text is passed as an
    // argument rather than as the format, so a percent sign in it does no harm.
    if (list) OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, text, Rec_Verdict_Red_Marks());
    if (box) PrintMessage("%s!", text);
}

// The bending of leg 1 at the root of leg 2; F_T,f,Rd in N.
double leg_bending(const Gk6_Record *r, FILE *list, int level, double g0) {
    // Lever arm from the bolt row to the start of the root fillet: l_1a = 150, r_a = 12, t_2a = 10
    // and e_1 = 40 leave 88 mm. With leff = 130 and t_1a = 10 the plastic modulus is 130 * 100 / 4
    // = 3250 mm³, and fy = 235 with a factor of 1.0 gives 2 * 3250 * 235 / 88 = 17358 N. leff must
    // already be set by Gk6_Compute.
    const double a = r->l_1a - r->r_a - r->t_2a - r->e_1;
    const double W = Gk_Plastic_Modulus_Rect(r->leff, r->t_1a);
    // A zero lever arm or a missing factor yields 0 instead of a division by zero. As Gk6_Compute
    // takes the minimum, the cleat then has no resistance.
    const double F = a != 0 && g0 > 0 ? 2 * W * r->material.fy / (a * g0) : 0;
    if (!list || level < 1) return F;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, level == 1 ? "Biegung des Winkelschenkels:\n" : "╬HBiegung des Winkelschenkels\n"_cp);
    const OList_Indent in(list);
    if (level == 1) {
        OList_Printf(list, "%sZugtragfähigkeit F╬\\T,f,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, F * 0.001);
    } else {
        OList_Printf(list, "%sNachweis am Anschnitt (Hebelarm a = %.1lf mm)\n", Rec_Line_Prefix, a);
        OList_Printf(list, "%sZugtragfähigkeit F╬\\T,f,Rd╬r = 2%sW╬\\pl╬r/a %s f╬\\y╬r/└╬\\M0╬r= %.2lf kN"_cp,
                     Rec_Line_Prefix, X, X, F * 0.001);
        OList_Printf(list, ",  W╬\\pl╬r = %.2lf cm·"_cp, W * 0.001);
    }
    // f_a_rd still holds the T-stub resistance at this point, because Gk6_Compute stores the
    // minimum only after this function returns. The remark therefore appears only when leg bending
    // is lower than the T-stub.
    if (F < r->f_a_rd - 0.001) OList_Printf(list, "  (maßgebend)"_cp);
    OList_Printf(list, "\n");
    return F;
}

}  // namespace

// Gk6_Compute calls this first, so that an early return leaves zeros and not the resistance of a
// previous run.
Gk6_Record *Gk6_Clear_Results(Gk6_Record *r) {
    if (!r) return nullptr;
    r->f_a_rd = r->leff = 0;
    return r;
}

// Gives every input field a start value and clears the results. standardised and method start at
// 1, not at 0. Gk6_Copy relies on this for a null source.
void Gk6_Reset(Gk6_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = r->gamma_M2 = r->gamma_M7 = 0;
    r->t_1a = r->l_1a = r->t_2a = r->r_a = r->b_a = r->g_a = 0;
    Mat_Clear(&r->material);
    Bolt_Clear(&r->fastener);
    r->t_fc = r->e_1 = 0;
    r->from_section = 0;
    Profile_Clear(&r->section);
    r->section.origin = PROFILE_ORIGIN_LIBRARY;
    r->leg_bending_check = 0;
    r->method = 1;
    Gk6_Clear_Results(r);
}

// Index i of the first array belongs to index i of the second; a swapped entry would put a factor
// into the wrong field. The standardised switch is passed on to the helper.
void Gk6_Take_Annex_Factors(Gk6_Record *r) {
    if (!r) return;
    const int which[3] = {SAFETY_M0, SAFETY_M2, SAFETY_M7};
    double *const out[3] = {&r->gamma_M0, &r->gamma_M2, &r->gamma_M7};
    Gk_Take_Annex_Factors(r->standardised, 3, which, out);
}

// The section has to be chosen before the geometry check, since the check derives the leg
// dimensions from it.
void Gk6_Defaults(Gk6_Record *r) {
    if (!r) return;
    Gk6_Reset(r);
    Mat_Init(&r->material);
    r->from_section = 1;
    Profile_Preset_L150x100x10(&r->section);
    // Called for the dimensions it copies from the section. Its return value is ignored: b_a and
    // e_1 are still zero here, so it reports a failure at this point in any case.
    Gk6_Check_Geometry(r, nullptr, 0, 0);
    r->b_a = 260;
    // Needs t_1a from the check above. A 10 mm leg gives a gap of 5 mm, which is more than 0.4 *
    // 10 = 4, so the example runs through the open-gap formula of Gk6_Compute.
    r->g_a = r->t_1a / 2;
    r->e_1 = 40;
    r->t_fc = 13;
    Bolt_Init(&r->fastener);
    Gk6_Take_Annex_Factors(r);
}

// Returns 1 if anything is wrong and goes through all tests, so that one call lists several
// findings. It also changes the record: for a cleat taken from a section it has to run before
// Gk6_Compute, which reads only the copied dimensions. A null record returns 0.
int Gk6_Check_Geometry(Gk6_Record *r, FILE *list, int, int flags) {
    if (!r) return 0;
    // Quiet mode suppresses the message boxes but not the lines in the list.
    const int box = flags && !Rec_Quiet_Mode ? flags : 0;
    // Leg 1 takes the flange values and leg 2 the web thickness of the section. Dimensions and
    // material entered separately are overwritten each time while from_section is set.
    if (r->from_section) {
        Profile_Build(&r->section, nullptr, 0, "");
        r->t_1a = r->section.t_o;
        r->l_1a = r->section.b_o;
        r->t_2a = r->section.t_w;
        r->r_a = r->section.r_top;
        Mat_Copy(&r->section.mat, &r->material);
    }
    int failed = 0;
    // r_a and g_a are left out because zero is allowed for both. A missing dimension sets the
    // failure without a text of its own.
    if (r->t_1a < 0.01 || r->l_1a < 0.01 || r->t_2a < 0.01 || r->b_a < 0.01 || r->e_1 < 0.01) failed = 1;
    if (Mat_Check_Plausibility(&r->material, r->t_1a, list, box, "Winkelschenkel 1: ")) failed = 1;
    if (Mat_Check_Plausibility(&r->material, r->t_2a, list, box, "Winkelschenkel 2: ")) failed = 1;
    if (Bolt_Check_Validity(&r->fastener, list, box)) failed = 1;
    // Preloaded bolts may leave the column flange thickness open; for others it is required.
    if (!r->fastener.preloaded && r->t_fc < 0.01) {
        finding(list, box, "Dicke des Stützenflanschs (T-Stummel) nicht angegeben"_cp);
        failed = 1;
    }
    // A gap equal to the leg thickness still passes, and the 0.001 absorbs rounding.
    if (r->g_a > r->t_1a + 0.001) {
        finding(list, box, "Spaltabstand > Schenkeldicke des Winkels"_cp);
        failed = 1;
    }
    return failed;
}

// Returns 0 for a usable resistance and 1 otherwise. The T-stub check delivers the resistance,
// which the bending of the leg may lower. Level 0 prints one result line, higher levels add the
// steps.
int Gk6_Compute(Gk6_Record *r, FILE *list, int level) {
    if (!r) return 1;
    Gk6_Clear_Results(r);
    // The T-stub record keeps only a pointer to this set, so it must live until
    // TStub_Check_Tension has returned.
    Safety_Factor_Set safety;
    Safety_Clear(&safety);
    safety.gamma[SAFETY_M0] = r->gamma_M0;
    safety.gamma[SAFETY_M2] = r->gamma_M2;
    safety.gamma[SAFETY_M7] = r->gamma_M7;

    // Leg 1 as the flange of an extension T-stub of half the cleat width.
    TStub_Record T;
    TStub_Init(&T);
    T.flange.t = r->t_1a;
    T.flange.l = r->b_a;
    Mat_Copy(&r->material, &T.flange.mat);
    Bolt_Copy(&r->fastener, &T.fastener);
    T.location = TSTUB_LOC_EXTENSION;
    T.method = r->method;
    T.t_2 = r->t_fc;
    T.safety = &safety;
    T.loads_given = 0;
    T.tension_mode = 0;
    T.tension_switch = 1;
    T.l_stub = 0;
    // The row values are assigned after this call, so that the clearing cannot remove them.
    TStub_Clear_Row(&T);
    T.rows = 1;
    T.rows_individually = 1;
    T.inner_row = 0;
    T.beside_stiffener = 1;
    T.e1 = r->e_1;
    T.b_p = r->b_a;
    // Half the cleat width serves as effective length for both modes: b_a = 260 gives 130 mm.
    T.leff_1 = T.leff_2 = 0.5 * r->b_a;
    // The gap decides where leg 1 is taken to be held. With l_1a = 150, t_1a = t_2a = 10, r_a = 12
    // and e_1 = 40, a gap of 5 mm exceeds 4 mm and m = 150 - 10 + 5 - 40 = 105 mm. At 4 mm or less
    // the fillet counts instead, and m = 150 - 10 - 9.6 - 40 = 90.4 mm.
    const bool open_gap = r->g_a > 0.4 * r->t_1a;
    const double m = open_gap ? r->l_1a - r->t_2a + r->t_1a / 2 - r->e_1 : r->l_1a - r->t_2a - 0.8 * r->r_a - r->e_1;
    T.m1 = T.m_calc = m;
    T.e_min = r->e_1;

    if (list && level >= 1) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level == 1)
            OList_Printf(list, "wirksame Länge des T-Stummelflanschs (Winkel):"_cp);
        else
            OList_Printf(list, "╬HWirksame Länge des T-Stummelflanschs (Winkel)"_cp);
        OList_Printf(list, "\n");
        const OList_Indent in(list);
        OList_Printf(list, "%sfür Modus 1+2:  ▓l╬\\eff╬r = 0.5%sb╬\\a╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, X,
                     0.5 * r->b_a);
    }
    if (0.5 * r->b_a < 0.001) {
        Gk_Line_TStub_Length_Failed(list);
        return 1;
    }
    if (list && level >= 2) {
        if (open_gap)
            OList_Printf(
                list,
                "%sAbstand der Schraubenachse vom 2. Schenkel m = l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = %.1lf mm  für  g╬\\a╬r > 0.4%st╬\\1a╬r = %.1lf mm\n"_cp,
                Rec_Line_Prefix, m, X, 0.4 * r->t_1a);
        else
            OList_Printf(
                list,
                "%sAbstand der Schraubenachse vom 2. Schenkel m = l╬\\1a╬r-t╬\\2a╬r-0.8%sr╬\\a╬r-e╬\\1╬r = %.1lf mm  für  g╬\\a╬r ¾ 0.4%st╬\\1a╬r = %.1lf mm\n"_cp,
                Rec_Line_Prefix, X, m, X, 0.4 * r->t_1a);
    }
    // A large e_1 on a short leg can make m zero or negative: 60 - 10 - 9.6 - 45 = -4.6 mm. Such
    // input ends here, before the T-stub check, and the results stay zero.
    if (m < 0.001 || r->e_1 < 0.001) {
        Gk_Line_TStub_Length_Failed(list);
        return 1;
    }
    if (TStub_Check_Tension(&T, list, level, 1)) {
        Gk_Line_TStub_Resistance_Failed(list);
        return 1;
    }
    // Both results must be stored before the leg is checked, since leg_bending reads leff for its
    // modulus and f_a_rd for its remark.
    r->f_a_rd = T.f_t_rd;
    r->leff = T.leff_used;
    if (r->leg_bending_check) r->f_a_rd = std::min(r->f_a_rd, leg_bending(r, list, level, r->gamma_M0));

    // Without a list the return value follows directly from the resistance, with anything below
    // 0.001 N counted as none.
    if (!list) return r->f_a_rd < 0.001 ? 1 : 0;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (level <= 0) {
        OList_Printf(list, "Tragfähigkeit eines Winkels mit Biegung╬r  "_cp);
        OList_Printf(list, "F╬\\a,Rd╬r = %.2lf kN\n"_cp, r->f_a_rd * 0.001);
    } else {
        OList_Printf(list, level >= 2 ? "╬HTragfähigkeit eines Winkels mit Biegung╬r  "_cp
                                      : "Tragfähigkeit eines Winkels mit Biegung╬r  "_cp);
        OList_Printf(list, "\n");
        const OList_Indent in(list);
        OList_Printf(list, "%sF╬\\a,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, r->f_a_rd * 0.001);
        OList_Printf(list, ",  zugeh. l╬\\eff╬r = %.1lf mm\n"_cp, r->leff);
    }
    return Gk_Resistance_Verdict(list, r->f_a_rd);
}

// Copying a record onto itself changes nothing, as that test comes before the reset. The results
// are not carried over, so the target shows zeros until it is calculated.
void Gk6_Copy(const Gk6_Record *s, Gk6_Record *t) {
    if (!t) return;
    if (s == t) return;
    Gk6_Reset(t);
    if (!s) return;
    t->standardised = s->standardised;
    t->gamma_M0 = s->gamma_M0;
    t->gamma_M2 = s->gamma_M2;
    t->gamma_M7 = s->gamma_M7;
    t->t_1a = s->t_1a;
    t->l_1a = s->l_1a;
    t->t_2a = s->t_2a;
    t->r_a = s->r_a;
    t->b_a = s->b_a;
    t->g_a = s->g_a;
    Mat_Copy(&s->material, &t->material);
    Bolt_Copy(&s->fastener, &t->fastener);
    t->t_fc = s->t_fc;
    t->e_1 = s->e_1;
    t->from_section = s->from_section;
    Profile_Copy(&s->section, &t->section);
    t->leg_bending_check = s->leg_bending_check;
    t->method = s->method;
}

// The sequence is fixed by Gk6_Read, which takes values by position. Fields behind the material
// stand in the order in which the versions added them, so a new one goes to the end. The two
// results are not stored.
int Gk6_Write(FILE *f, Gk6_Record *r) {
    if (!f || !r) return 1;
    if (Gk_Write_Version(f, version())) return 1;
    if (Gk_Put(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->r_a, r->b_a, r->t_1a, r->l_1a, r->t_2a, r->g_a,
               r->gamma_M0, r->gamma_M2, r->e_1))
        return 1;
    if (Bolt_Write(f, &r->fastener) || Mat_Write(f, &r->material)) return 1;
    if (Gk_Put(f, " %d", r->standardised) || Gk_Put(f, " %lf", r->t_fc)) return 1;
    if (Gk_Put(f, " %d\n", r->from_section) || Profile_Write(f, &r->section)) return 1;
    return Gk_Put(f, " %lf %d %d\n", r->gamma_M7, r->leg_bending_check, r->method);
}

// Does not reset the record: after a version 4 file gamma_M7, leg_bending_check and method still
// hold their earlier values, and so do the results. A version of 0 or less reads nothing and
// counts as success.
int Gk6_Read(FILE *f, Gk6_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    if (Gk_Read_Version(f, version(), &v)) return 1;
    if (v <= 0) return 0;
    // Must list the fields in the same order as the first line of Gk6_Write, which starts with r_a
    // and not with the leg thickness.
    double *const first[9] = {&r->r_a, &r->b_a, &r->t_1a, &r->l_1a, &r->t_2a, &r->g_a, &r->gamma_M0, &r->gamma_M2, &r->e_1};
    if (!Gk_Get_Doubles(f, 9, first)) return 1;
    if (Bolt_Read(f, &r->fastener) || Mat_Read(f, &r->material)) return 1;
    if (v >= 2 && std::fscanf(f, "%d", &r->standardised) != 1) return 1;
    if (v >= 3 && std::fscanf(f, "%lf", &r->t_fc) != 1) return 1;
    if (v >= 4 && (std::fscanf(f, "%d", &r->from_section) != 1 || Profile_Read(f, &r->section))) return 1;
    if (v >= 5 && std::fscanf(f, "%lf", &r->gamma_M7) != 1) return 1;
    if (v >= 6 && std::fscanf(f, "%d", &r->leg_bending_check) != 1) return 1;
    if (v >= 7 && std::fscanf(f, "%d", &r->method) != 1) return 1;
    return 0;
}

int Gk6_Print(const Gk6_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    OList_Printf(list, "%sFlanschwinkel:\n", Rec_Line_Prefix);
    {
        OList_Indent in(list, true);
        if (r->from_section) {
            // The cast is needed because Profile_Print takes a pointer to a non-const record,
            // while this function promises not to change its own.
            Profile_Print(const_cast<Profile_Record *>(&r->section), list, 1, flags, 1);
        } else {
            OList_Printf(list, "%sSchenkel 1 an der Stütze:  "_cp, Rec_Line_Prefix);
            OList_Printf(list, "Schenkeldicke t╬\\1a╬r = %.1lf mm,  Schenkellänge l╬\\1a╬r = %.1lf mm\n"_cp, r->t_1a,
                         r->l_1a);
            OList_Printf(list, "%sSchenkel 2 am Träger:  "_cp, Rec_Line_Prefix);
            OList_Printf(list, "Schenkeldicke t╬\\2a╬r = %.1lf mm\n"_cp, r->t_2a);
            OList_Printf(list, "%sAusrundungsradius r╬\\a╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->r_a);
        }
        OList_Printf(list, "%sBreite des Flanschwinkels b╬\\a╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->b_a);
        // The material has its own line only for legs entered by dimensions; otherwise it belongs
        // to the section printed above.
        if (!r->from_section) Mat_Print_Parameters(&r->material, list, 0, flags, "");
    }
    OList_Printf(list, "%sAbstand des Trägerkopfes vom Stützenflansch g╬\\a╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 r->g_a);
    // An unset thickness, allowed with preloaded bolts, is left out rather than printed as 0.0 mm.
    if (r->t_fc > 0.1)
        OList_Printf(list, "%sDicke des Stützenflanschs t╬\\fc╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->t_fc);
    OList_Printf(list, "%sVerbindungsmittel:\n", Rec_Line_Prefix);
    {
        OList_Indent in(list, true);
        OList_Printf(list, "%sSchrauben, ", Rec_Line_Prefix);
        Bolt_Print(&r->fastener, -1, 6, list, flags);
    }
    OList_Printf(list, "%sAbstand der Schraubenreihe (im Schenkel 1) vom Rand e╬\\1╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 r->e_1);
    const char *const names[3] = {"0", "2", "7"};
    const double values[3] = {r->gamma_M0, r->gamma_M2, r->gamma_M7};
    return Gk_Print_Factor_Line(list, r->standardised, 3, names, values);
}
