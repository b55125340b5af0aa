// Basic component 9, a plate in tension, compression or shear: reset, defaults, geometry check,
// the three partial checks with their list text, copy, file form (version 5) and input echo.
#include "gk9_plate.h"

#include "gk_frame_base.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "rec_version.h"
#include "safety.h"
#include "vexowin_msg.h"

#include <cstring>

namespace {

// Gk9_Write stores this number and Gk9_Read takes it as the newest form it can read. A new field
// in the file needs a higher number here, its own version test in the reader and the same number
// in Gk_Record_Version.
enum { GK9_VERSION = 5 };

// The heading of a partial check by level, above level 0 and with a list; its lines follow one
// step in.
void check_heading(FILE *list, int level, const char *title, const char *suffix) {
    if (!list || level <= 0) return;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, level == 1 ? "%s%s:\n" : "\xCEH%s%s\n", title, suffix);
}

// The compression resistance by section class with its list line.
double compression(const Gk9_Record *g, FILE *list, int level) {
    // b_eff counts only in class 4; the other classes take the gross width. With t = 8, fy = 235
    // and gamma_M0 = 1.0, b = 280 gives 280 * 8 * 235 = 526400 N, printed as 526.40 kN, while
    // class 4 with b_eff = 236 gives 443680 N.
    const double fy = g->mat.fy, g0 = g->gamma_M0;
    const bool eff = g->section_class == 4;
    // Class 4 has no resistance without an effective width. The 0 returned here reaches
    // Gk_Resistance_Verdict in Gk9_Compute, which turns it into a failed check.
    if (eff && g->b_eff <= 0.01) {
        if (list && level > 0)
            OList_Printf(list, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n"_cp,
                         Rec_Line_Prefix, g->section_class);
        return 0;
    }
    const double b = eff ? g->b_eff : g->b;
    // A factor still at 0 after Gk9_Reset yields N = 0 instead of a division by zero, and the
    // verdict then reports it.
    const double N = g0 > 0.01 ? b * g->t * fy / g0 : 0;
    // The line grows with the level: name and value at 0, the formula from 1, area and width from
    // 2. The factor 0.01 turns mm² into cm², so 280 * 8 = 2240 mm² prints as 22.40.
    if (!list) return N;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, "Drucktragfähigkeit "_cp);
    OList_Printf(list, "N╬\\c,Rd╬r = "_cp);
    if (level > 0) {
        if (eff)
            OList_Printf(list, "(A╬\\eff╬r%sf╬\\y╬r) / └╬\\M0╬r = "_cp, Rec_Times_Sign);
        else
            OList_Printf(list, "(A%s%sf╬\\y╬r) / └╬\\M0╬r = "_cp, "", Rec_Times_Sign);
    }
    OList_Printf(list, "%.2lf kN", N * 0.001);
    if (level > 1) {
        if (eff)
            OList_Printf(list, ",  A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²,  b╬\\eff╬r = %.1lf mm"_cp, Rec_Times_Sign,
                         g->b_eff * g->t * 0.01, g->b_eff);
        else
            OList_Printf(list, ",  A%s = b%s%st = %.2lf cm²,  b%s = %.1lf mm"_cp, "", "", Rec_Times_Sign,
                         g->b * g->t * 0.01, "", g->b);
    }
    OList_Printf(list, "\n");
    return N;
}

}  // namespace

// Gk9_Compute calls this first, so a check that is switched off leaves 0 and not the value of an
// earlier run.
Gk9_Record *Gk9_Clear_Results(Gk9_Record *g) {
    if (!g) return nullptr;
    g->N_t_Rd = g->N_c_Rd = g->V_Rd = 0;
    return g;
}

void Gk9_Reset(Gk9_Record *g) {
    if (!g) return;
    // Zeroing the bytes is valid only while the record holds plain data. Both factors are 0
    // afterwards although standard_safety is 1, so Gk9_Take_Annex_Factors has to run before a
    // computation with annex values.
    std::memset(g, 0, sizeof *g);
    g->standard_safety = 1;
    Mat_Clear(&g->mat);
}

void Gk9_Take_Annex_Factors(Gk9_Record *g) {
    if (!g) return;
    const int which[2] = {SAFETY_M0, SAFETY_M2};
    double *const out[2] = {&g->gamma_M0, &g->gamma_M2};
    Gk_Take_Annex_Factors(g->standard_safety, 2, which, out);
}

void Gk9_Defaults(Gk9_Record *g) {
    if (!g) return;
    Gk9_Reset(g);
    g->t = 8.0;
    g->b = 280.0;
    Mat_Init(&g->mat);
    g->tension = 1;
    g->shear = 1;
    g->b_net = 236.0;
    g->section_class = 1;
    g->b_eff = 236.0;
    // This comes after Gk9_Reset, which zeroes both factors and sets the flag that lets the annex
    // values in.
    Gk9_Take_Annex_Factors(g);
}

int Gk9_Check_Geometry(Gk9_Record *g, FILE *list, int, int flags) {
    if (!g) return 0;
    const bool box = flags && !Rec_Quiet_Mode;
    int failed = 0;
    if (g->t < 0.01 || g->b < 0.01) failed = 1;
    // An oversized effective width is cut back in the record itself and does not count as an
    // error: b_eff = 236 on a 200 mm plate becomes 200.
    if (g->b_eff > g->b) g->b_eff = g->b;
    // The class matters only to the compression check, so a caller with tension or shear alone may
    // leave it at 0.
    if (g->compression && (g->section_class < 1 || g->section_class > 4)) {
        OList_Printf(list, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, Rec_Line_Prefix, g->section_class);
        if (box) PrintMessage("Querschnittsklasse %d nicht zulässig!"_cp, g->section_class);
        failed = 1;
    }
    if ((g->tension || g->shear) && g->b_net > g->b + 0.01) {
        OList_Printf(list, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n"_cp, Rec_Line_Prefix);
        if (box) PrintMessage("%s", "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!"_cp);
        failed = 1;
    }
    if (Mat_Check_Plausibility(&g->mat, g->t, list, box ? flags : 0, "")) failed = 1;
    return failed;
}

// Widths and class are not tested here, so Gk9_Check_Geometry has to run first. A failed check
// does not end the run: the verdicts are collected and the later checks still fill their results.
int Gk9_Compute(Gk9_Record *g, FILE *list, int level) {
    if (!g) return 1;
    Gk9_Clear_Results(g);
    const double fy = g->mat.fy, fu = g->mat.fu;
    int failed = 0;
    if (g->tension) {
        check_heading(list, level, "Tragfähigkeit eines Blechs mit Zugbeanspruchung"_cp, "");
        const OList_Indent in(list, level > 0);
        g->N_t_Rd = Plate_Tension_Resistance(fy, fu, g->t, g->b, g->b_net, 0, 0, g->gamma_M0, g->gamma_M2, list, level);
        failed |= Gk_Resistance_Verdict(list, g->N_t_Rd);
    }
    if (g->compression) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, " (Q-Klasse %d)", g->section_class);
        check_heading(list, level, "Tragfähigkeit eines Blechs mit Druckbeanspruchung"_cp, suffix);
        const OList_Indent in(list, level > 0);
        g->N_c_Rd = compression(g, list, level);
        failed |= Gk_Resistance_Verdict(list, g->N_c_Rd);
    }
    if (g->shear) {
        check_heading(list, level, "Tragfähigkeit eines Blechs mit Querkraftbeanspruchung"_cp, "");
        const OList_Indent in(list, level > 0);
        g->V_Rd = Plate_Shear_Resistance(fy, fu, g->t, g->b, g->b_net, g->gamma_M0, g->gamma_M2, list, level, "b");
        failed |= Gk_Resistance_Verdict(list, g->V_Rd);
    }
    return failed ? 1 : 0;
}

void Gk9_Copy(const Gk9_Record *s, Gk9_Record *t) {
    if (!t) return;
    // Resetting first gives an empty target for a null source. The results are not in the list
    // below and stay 0, so a copy has to be computed anew; a new input field must be added to the
    // list by hand.
    Gk9_Reset(t);
    if (!s || s == t) return;
    t->standard_safety = s->standard_safety;
    t->gamma_M0 = s->gamma_M0;
    t->gamma_M2 = s->gamma_M2;
    t->t = s->t;
    t->b = s->b;
    t->l = s->l;
    Mat_Copy(&s->mat, &t->mat);
    t->tension = s->tension;
    t->compression = s->compression;
    t->shear = s->shear;
    t->b_net = s->b_net;
    t->section_class = s->section_class;
    t->b_eff = s->b_eff;
}

int Gk9_Write(FILE *f, Gk9_Record *g) {
    if (!f || !g) return 1;
    if (Gk_Write_Version(f, GK9_VERSION)) return 1;
    if (Gk_Put(f, " %d %d %d %d\n", g->tension, g->compression, g->shear, g->section_class)) return 1;
    // The order of the tokens is the file form and has to match Gk9_Read. The constant 0.0 only
    // holds a place, which the reader takes into reserved, as do the five zeros at the end.
    if (Gk_Put(f, " %lf %lf %lf %lf %lf %lf\n", g->b_net, g->b, g->t, 0.0, g->gamma_M0, g->gamma_M2)) return 1;
    if (Mat_Write(f, &g->mat)) return 1;
    if (Gk_Put(f, " %d %lf", g->standard_safety, g->b_eff)) return 1;
    return Gk_Put(f, " %d %lf %d %d %d\n", 0, 0.0, 0, 0, 0);
}

int Gk9_Read(FILE *f, Gk9_Record *g) {
    if (!f || !g) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK9_VERSION, &v)) return 1;
    if (v >= 1) {
        double reserved;
        if (std::fscanf(f, "%d%d%d%d", &g->tension, &g->compression, &g->shear, &g->section_class) != 4) return 1;
        if (std::fscanf(f, "%lf%lf%lf%lf%lf", &g->b_net, &g->b, &g->t, &reserved, &g->gamma_M0) != 5) return 1;
        // In a version 1 file the material follows directly on gamma_M0, so gamma_M2 is read apart
        // from the line above. A field that an older file lacks keeps the value the record had
        // before the call.
        if (v >= 2 && std::fscanf(f, "%lf", &g->gamma_M2) != 1) return 1;
        if (Mat_Read(f, &g->mat)) return 1;
        if (v >= 3 && std::fscanf(f, "%d", &g->standard_safety) != 1) return 1;
        if (v >= 4 && std::fscanf(f, "%lf", &g->b_eff) != 1) return 1;
        int i1, i2, i3, i4;
        if (v >= 5 && std::fscanf(f, "%d %lf %d %d %d", &i1, &reserved, &i2, &i3, &i4) != 5) return 1;
    }
    // The return value is dropped, so findings do not make the reading fail; the call serves to
    // cap b_eff at b.
    Gk9_Check_Geometry(g, nullptr, 0, 0);
    return 0;
}

int Gk9_Print(const Gk9_Record *g, FILE *list, int flags) {
    if (!g || !list) return 0;
    const bool ts = g->tension || g->shear;
    OList_Printf(list, "%sBlechdicke t = %.1lf mm", Rec_Line_Prefix, g->t);
    if (g->tension || g->compression || g->shear) {
        OList_Printf(list, ",  Blechbreite b = %.1lf mm", g->b);
        if (ts && g->b_net > 0.01 && g->b_net < g->b - 0.01)
            OList_Printf(list, ",  Netto-Breite b╬\\net╬r = %.1lf mm"_cp, g->b_net);
        if (g->compression && g->section_class == 4)
            OList_Printf(list, ",  wirksame Breite b╬\\eff╬r = %.1lf mm"_cp, g->b_eff);
    }
    OList_Printf(list, ",  ");
    Mat_Print_Parameters(&g->mat, list, 0, flags, "");
    OList_Printf(list, "\n");
    if (g->compression) {
        OList_Printf(list, "%sDruck: Querschnittsklasse %d", Rec_Line_Prefix, g->section_class);
        if (g->section_class >= 1 && g->section_class <= 4) OList_Printf(list, " ╬S(%s)╬r"_cp, Gk_Class_Text(g->section_class));
        OList_Printf(list, "\n");
    }
    OList_Printf(list, "\n");
    if (ts) {
        const char *const names[2] = {"0", "2"};
        const double values[2] = {g->gamma_M0, g->gamma_M2};
        return Gk_Print_Factor_Line(list, g->standard_safety, 2, names, values);
    }
    // Compression alone uses gamma_M0 only, so gamma_M2 is left out of the echo.
    OList_Printf(list, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf"_cp, Rec_Line_Prefix, g->gamma_M0);
    return OList_Printf(list, "%s\n", g->standard_safety ? "  (genormt)" : "  (benutzerdefiniert)");
}
