// Basic component 8, beam web in tension: reset, defaults, geometry check, F_t,wb,Rd of one bolt
// row's effective width with the welds between end plate and web, copy, file form (version 5,
// with the welds switch of old files inverted) and input echo.
#include "gk8_beam_web.h"

#include "gk_frame.h"
#include "gk_weld_strength.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "safety.h"
#include "vexowin_msg.h"

#include <cmath>

namespace {

const char *const kDot = Rec_Times_Sign;
// Both the stamp of Gk8_Write and the highest version read_fields knows. The two have to change
// together with this number.
enum { GK8_VERSION = 5 };

// Steps 4 and 5: the welds between end plate and web over the effective width; the smaller
// resistance governs (a weld within 0.01 N of the web leaves the web governing).
void web_welds(Gk8_Record *r, FILE *list, int level) {
    if (!(r->welds && r->a_w > 0.1 && r->gamma_M2 > 0.001)) return;
    const Gk_Weld_Strength s = Gk_Weld_Throat_Strength(&r->material, r->t_wb, r->a_w, r->weld_method, r->gamma_M2,
                                                       level > 0 ? list : nullptr, level);
    // For a weld strength of 200 N/mm², a throat of 4 mm and a width of 100 mm, F_w is 80,000 N.
    // Against a web with 188,000 N the weld governs and the result becomes 80 kN.
    double F_w = s.f * r->a_w * r->b_eff_t_wb;
    const double F_wb = r->F_t_wb_Rd;
    if (std::fabs(F_w - F_wb) < 0.01) {
        // Without a list there is nothing left to do, as the web value already stands. With a list
        // both values are made equal, so the text reports the weld as not governing.
        if (!list) return;
        F_w = F_wb;
    }
    const bool governs = F_wb > F_w;
    if (list) {
        OList_Indent in(list, true);
        OList_Printf(list, "%sZugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r"_cp, Rec_Line_Prefix);
        // The short form gives the value without its formula and without the coloured mark; the
        // levels above add both.
        if (level <= 0) {
            OList_Printf(list, " = %.2lf kN", F_w * 0.001);
            if (governs) {
                OList_Printf(list, "\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = %.2lf kN"_cp,
                             Rec_Line_Prefix, F_w * 0.001);
                OList_Printf(list, "\n");
            } else {
                OList_Printf(list, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, F_wb * 0.001);
            }
        } else {
            Gk_Print_Weld_Formula(list, s.kind, "b╬\\eff,t╬r"_cp);
            OList_Printf(list, " = %.2lf kN", F_w * 0.001);
            if (governs) {
                if (level > 1) OList_Printf(list, ",  a = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm"_cp, r->a_w, r->b_eff_t_wb);
                OList_Printf(list, "\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = %.2lf kN"_cp,
                             Rec_Line_Prefix, F_w * 0.001);
                OList_Printf(list, " %s", Rec_Verdict_Purple_Marks());
                OList_Printf(list, "\n");
            } else {
                OList_Printf(list, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, F_wb * 0.001);
            }
        }
    }
    // Stands outside the output block, so the weld limits the result with or without a list.
    if (governs) {
        r->F_t_wb_Rd = F_w;
        Rec_Weld_Governs_Flag = 1;
    }
}

}  // namespace

Gk8_Record *Gk8_Clear_Results(Gk8_Record *r) {
    if (!r) return nullptr;
    r->F_t_wb_Rd = 0;
    return r;
}

// Leaves thickness, width and partial factor at zero, which Gk8_Check_Geometry refuses for the
// first two. Welds are off and the weld method is the simplified one.
void Gk8_Reset(Gk8_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = 0;
    r->t_wb = r->b_eff_t_wb = 0;
    Mat_Clear(&r->material);
    r->welds = 0;
    r->weld_method = 1;
    r->a_w = r->gamma_M2 = 0;
    r->F_t_wb_Rd = 0;
}

void Gk8_Take_Annex_Factors(Gk8_Record *r) {
    if (!r) return;
    const int which[2] = {SAFETY_M0, SAFETY_M2};
    double *const out[2] = {&r->gamma_M0, &r->gamma_M2};
    Gk_Take_Annex_Factors(r->standardised, 2, which, out);
}

// The reset must come first, since it sets standardised to 1 before the annex factors are taken.
// The welds stay switched off, so a default record is limited by the web alone.
void Gk8_Defaults(Gk8_Record *r) {
    if (!r) return;
    Gk8_Reset(r);
    Mat_Init(&r->material);
    r->t_wb = 8;
    r->b_eff_t_wb = 100;
    Gk8_Take_Annex_Factors(r);
}

// The unnamed argument is not used. Both checks run in any case, so a missing dimension does not
// hide a finding about the steel. No record counts as no error.
int Gk8_Check_Geometry(Gk8_Record *r, FILE *list, int, int flags) {
    if (!r) return 0;
    // In quiet mode the boxes are suppressed for both checks, while the list lines are still
    // written.
    const int box = flags && !Rec_Quiet_Mode ? flags : 0;
    int failed = 0;
    if (r->t_wb < 0.01 || std::fabs(r->b_eff_t_wb) < 0.01) {
        const char *text = "Steg: Stegdicke oder wirksame Breite fehlt";
        if (list) OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, text, Rec_Verdict_Red_Marks());
        if (box) PrintMessage("%s!", text);
        failed = 1;
    }
    if (Mat_Check_Plausibility(&r->material, r->t_wb, list, box, "Steg: ")) failed = 1;
    return failed;
}

// For t_wb = 8 mm, a width of 100 mm, 235 N/mm² and a factor of 1.0 the web carries 188,000 N,
// printed as 188 kN. The input is taken as it stands; its checks are in Gk8_Check_Geometry.
int Gk8_Compute(Gk8_Record *r, FILE *list, int level) {
    if (!r) return 1;
    r->F_t_wb_Rd = 0;
    const double fy = r->material.fy;
    r->F_t_wb_Rd = r->t_wb * r->b_eff_t_wb * fy / r->gamma_M0;
    // A partial factor of zero gives infinity or NaN, and both are turned into no resistance.
    if (!std::isfinite(r->F_t_wb_Rd)) r->F_t_wb_Rd = 0;
    if (list) {
        // One format serves both levels, so the width and its origin read the same behind the
        // short and the long introduction.
        const char *width = " b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n"_cp;
        if (level == 1) {
            OList_Printf(list, "%swirksame Breite"_cp, Rec_Line_Prefix);
            OList_Printf(list, width, r->b_eff_t_wb);
        } else if (level > 1) {
            OList_Printf(list, "%s╬Hwirksame Breite\n"_cp, Rec_Line_Prefix);
            OList_Indent in(list, true);
            OList_Printf(list, "%swirksame Breite des Trägerstegs mit Zugbeanspruchung"_cp, Rec_Line_Prefix);
            OList_Printf(list, width, r->b_eff_t_wb);
        }
        // The hexadecimal escape ends before H, which is no hexadecimal digit. The string is
        // therefore the byte CE followed by H, the heading mark that the other texts write as ╬H.
        OList_Printf(list, "%s%sTragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n"_cp, Rec_Line_Prefix,
                     level > 1 ? "\xCEH" : "");
        OList_Indent in(list, true);
        OList_Printf(list, "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\y,wb╬r / └╬\\M0╬r = %.2lf kN"_cp,
                     Rec_Line_Prefix, kDot, kDot, r->F_t_wb_Rd * 0.001);
        if (level > 1) OList_Printf(list, ",  f╬\\y,wb╬r = %.1lf N/mm²"_cp, fy);
        OList_Printf(list, "\n");
    }
    // Called after the web text, because it may replace F_t_wb_Rd: the line above shows the web
    // alone, and the verdict below sees the smaller of the two.
    web_welds(r, list, level);
    return Gk_Resistance_Verdict(list, r->F_t_wb_Rd);
}

// Only the input is taken over. The result stays at the zero from the reset, as it does for the
// whole target when there is no source.
void Gk8_Copy(const Gk8_Record *s, Gk8_Record *t) {
    if (!t) return;
    Gk8_Reset(t);
    if (!s || s == t) return;
    t->standardised = s->standardised;
    t->gamma_M0 = s->gamma_M0;
    t->t_wb = s->t_wb;
    t->b_eff_t_wb = s->b_eff_t_wb;
    Mat_Copy(&s->material, &t->material);
    t->welds = s->welds;
    t->weld_method = s->weld_method;
    t->a_w = s->a_w;
    t->gamma_M2 = s->gamma_M2;
}

// The sequence must match read_fields item by item, including the parts that carry no data.
int Gk8_Write(FILE *f, Gk8_Record *r) {
    if (!f || !r) return 1;
    if (Gk_Write_Version(f, GK8_VERSION)) return 1;
    if (Gk_Put(f, " %lf %lf %lf\n", r->t_wb, r->b_eff_t_wb, r->gamma_M0)) return 1;
    if (Mat_Write(f, &r->material)) return 1;
    if (Gk_Put(f, " %d %d %lf %lf\n", r->standardised, r->welds, r->a_w, r->gamma_M2)) return 1;
    if (Gk_Put(f, " %d\n", 0)) return 1;
    // An empty profile fills a place in the form that read_fields takes up from version 4 on.
    // Leaving it out would shift everything behind it.
    Profile_Record reserved;
    Profile_Clear(&reserved);
    if (Profile_Write(f, &reserved)) return 1;
    return Gk_Put(f, " %d %d %d %lf\n", 0, 0, 0, 0.0);
}

// Files up to version 3 hold the welds switch with the opposite meaning.
static int read_fields(FILE *f, Gk8_Record *r, int v) {
    if (v <= 0) return 0;
    double *const values[3] = {&r->t_wb, &r->b_eff_t_wb, &r->gamma_M0};
    if (!Gk_Get_Doubles(f, 3, values) || Mat_Read(f, &r->material)) return 1;
    if (v >= 2 && std::fscanf(f, "%d", &r->standardised) != 1) return 1;
    if (v >= 3 && std::fscanf(f, "%d %lf %lf", &r->welds, &r->a_w, &r->gamma_M2) != 3) return 1;
    if (v >= 4) {
        int *const reserved_int[1] = {nullptr};
        // The profile and the number before it are read into throwaway storage just to move the
        // file position past them.
        Profile_Record reserved;
        Profile_Clear(&reserved);
        if (!Gk_Get_Ints(f, 1, reserved_int) || Profile_Read(f, &reserved)) return 1;
    }
    if (v >= 5) {
        int *const ints[3] = {nullptr, nullptr, nullptr};
        double *const reserved[1] = {nullptr};
        if (!Gk_Get_Ints(f, 3, ints) || !Gk_Get_Doubles(f, 1, reserved)) return 1;
    }
    return 0;
}

int Gk8_Read(FILE *f, Gk8_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK8_VERSION, &v)) return 1;
    if (read_fields(f, r, v)) return 1;
    // The switch is turned round only after all fields were read without error. A 0 stored by
    // version 3 thus becomes 1, while files from version 4 on are taken as stored.
    if (v <= 3) r->welds = !r->welds;
    return 0;
}

int Gk8_Print(const Gk8_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    OList_Printf(list, "%sTräger:  "_cp, Rec_Line_Prefix);
    OList_Printf(list, "%sStegdicke t╬\\wb╬r = %.1lf mm,  "_cp, Rec_Line_Prefix, r->t_wb);
    Mat_Print_Parameters(&r->material, list, 0, flags, "");
    OList_Printf(
        list,
        "%seffektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = %.1lf mm  (i.A. ▓l╬\\eff╬r aus Grundkomponente 5)\n"_cp,
        Rec_Line_Prefix, r->b_eff_t_wb);
    // Uses the same throat limit as web_welds, so the echo does not announce a weld that the
    // computation skips for its size.
    const bool welds = r->welds && r->a_w > 0.1;
    if (welds) {
        OList_Printf(list, "%sSchweißnähte zwischen Stirnblech und Trägersteg "_cp, Rec_Line_Prefix);
        // With t_wb = 8 mm a throat of 4 mm is printed as a size, while one of 8 mm is shown as
        // welded through.
        if (r->t_wb - 0.001 > r->a_w)
            OList_Printf(list, " a╬\\w╬r = %.1lf mm"_cp, r->a_w);
        else
            OList_Printf(list, "%s", "durchgeschweißt"_cp);
        OList_Printf(list, "\n");
    } else {
        OList_Printf(list, "%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n"_cp,
                     Rec_Line_Prefix);
    }
    OList_Printf(list, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf"_cp, Rec_Line_Prefix, r->gamma_M0);
    if (welds) OList_Printf(list, ",  └╬\\M2╬r = %.2lf"_cp, r->gamma_M2);
    return OList_Printf(list, "%s\n", r->standardised ? "  (genormt)" : "  (benutzerdefiniert)");
}
