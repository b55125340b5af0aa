// Basic component 19, a weld between two plates: reset, defaults, geometry check, the computation
// through the weld connection check (simplified or directional method, required throat, both
// sides), copy, file form (version 4) and input echo.
#include "gk19_weld.h"

#include "gk_frame_base.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "rec_version.h"
#include "safety.h"
#include "weld_check.h"
#include "weld_connection.h"

#include <cstring>

namespace {

// Computes the resistance of a weld between two plates by filling a local weld connection record
// from the component and handing it to WeldChk_Check_Connection. The simplified method yields a
// force in F_w_Rd, the directional one two strengths in f1w_d and f2w_d, and both double the
// result for a fillet weld with arrangement 0, meaning both sides. Gk19_Compute does not call
// Gk19_Check_Geometry, so a caller that wants the rules checked runs it separately. The file form
// grows by version: the reader has to take the values in the order the writer puts them, and
// passes over what an older file lacks.
enum { GK19_VERSION = 4 };

// The two design strengths of the directional method: their verdict, then the doubling of a
// fillet weld on both sides.
int directional_result(Gk19_Record *g, const Weld_Connection_Record &r, int rc, FILE *list, int level) {
    g->f1w_d = r.f1w;
    g->f2w_d = r.f2w;
    // The negative case comes first because the zero test below would also catch it. Values within
    // 0.001 of zero count as zero.
    if (g->f1w_d < -0.001 || g->f2w_d < -0.001) {
        if (list) OList_Printf(list, "%s╬HWiderstand < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 1;
    }
    if (g->f1w_d < 0.001 || g->f2w_d < 0.001) {
        if (list) OList_Printf(list, "%s╬HWiderstand = 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        return 1;
    }
    // A failed check leaves the strengths of one side in the record, not doubled.
    if (rc) return rc;
    if (g->weld.kind == WELD_FILLET && !g->arrangement) {
        g->f1w_d *= 2;
        g->f2w_d *= 2;
        if (list && level == 1)
            OList_Printf(list, "%sGesamt f╬\\1w,d╬r = %.1lf N/mm², f╬\\2w,d╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix,
                         g->f1w_d, g->f2w_d);
        if (list && level > 1) {
            const OList_Indent in(list);
            OList_Printf(list, "%sbeidseitige Naht  ê  2%sf╬\\1w,d╬r = %.1lf N/mm²"_cp, Rec_Line_Prefix, Rec_Times_Sign,
                         g->f1w_d);
            OList_Printf(list, ", 2%sf╬\\2w,d╬r = %.1lf N/mm²\n"_cp, Rec_Times_Sign, g->f2w_d);
        }
    }
    return 0;
}

}  // namespace

Gk19_Record *Gk19_Clear_Results(Gk19_Record *g) {
    if (!g) return nullptr;
    g->F_w_Rd = 0;
    return g;
}

void Gk19_Reset(Gk19_Record *g) {
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->standard_safety = 1;
    WeldChk_Clear_Weld(&g->weld);
    Plate_Clear(&g->plate1);
    Plate_Clear(&g->plate2);
}

void Gk19_Take_Annex_Factors(Gk19_Record *g) {
    if (!g) return;
    // The two arrays run in parallel and the count passed must equal their length. gamma_M0 is not
    // asked for here; Gk19_Compute looks it up when needed.
    const int which[1] = {SAFETY_M2};
    double *const out[1] = {&g->gamma_M2};
    Gk_Take_Annex_Factors(g->standard_safety, 1, which, out);
}

void Gk19_Defaults(Gk19_Record *g) {
    if (!g) return;
    // Reset has to come first, as it clears the whole record, and the factors last, as they are
    // taken with the standard_safety set there.
    Gk19_Reset(g);
    WeldChk_Init_Weld(&g->weld);
    g->weld.angle = 90;
    g->plate1.t = 13;
    Mat_Init(&g->plate1.mat);
    g->plate2.t = 20;
    Mat_Init(&g->plate2.mat);
    g->arrangement = 0;
    g->method = 0;
    Gk19_Take_Annex_Factors(g);
}

int Gk19_Check_Geometry(Gk19_Record *g, FILE *list, int option, int flags) {
    if (!g) return 0;
    // In quiet mode the caller's flags are dropped for all three checks.
    const int box = flags && !Rec_Quiet_Mode ? flags : 0;
    int failed = 0;
    // No early return: the plates are checked even if the weld fails, so that one run covers all
    // three parts.
    if (WeldChk_Check_Throat_Rules(&g->weld, g->plate1.t, g->plate2.t, g->arrangement, 0, list, box, "", option))
        failed = 1;
    if (Plate_Check_Dimensions(&g->plate1, list, box, 0x41, "Blech 1: ")) failed = 1;
    if (Plate_Check_Dimensions(&g->plate2, list, box, 0x41, "Blech 2: ")) failed = 1;
    return failed;
}

int Gk19_Compute(Gk19_Record *g, FILE *list, int level) {
    if (!g) return 1;
    g->F_w_Rd = 0;
    Safety_Factor_Set safety;
    Safety_Clear(&safety);
    safety.gamma[SAFETY_M2] = g->gamma_M2;
    safety.gamma[SAFETY_M0] = g->gamma_M0;
    // a fully penetrated butt weld also needs gamma_M0, which the record does not hold: the
    // active annex's value unless the caller gave one
    if (g->gamma_M0 < 0.01) {
        // The annex value goes into the local safety set, not into the record, so the next call
        // looks it up afresh.
        double annex[SAFETY_GAMMA_COUNT] = {};
        Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, annex);
        safety.gamma[SAFETY_M0] = annex[SAFETY_M0];
    }
    Weld_Connection_Record r;
    WeldChk_Init_Connection(&r);
    r.safety = &safety;
    WeldChk_Copy_Weld(&g->weld, &r.weld);
    Plate_Copy(&g->plate1, &r.plate1);
    Plate_Copy(&g->plate2, &r.plate2);
    r.arrangement = g->arrangement;
    const bool fillet = g->weld.kind == WELD_FILLET;
    // Same condition as in Gk19_Print, so that the echo names the packing exactly when it enters
    // the computation.
    if (fillet && g->packing && g->t_p > 0.1) {
        r.packing = 1;
        r.t_p = g->t_p;
    }
    r.weld.full_length = 1;
    // a fully penetrated butt weld is verified by its resistance, whatever the method field says
    const bool full_butt = g->weld.kind == WELD_BUTT && g->weld.full_pen;
    const bool directional = g->method == 1 && !full_butt;
    r.options = g->method == 1 ? WELDCON_DIRECTIONAL : 0;

    int rc = WeldChk_Check_Connection(&r, list, level, 0, "");

    if (fillet && r.a_erf > 0.001) {
        const double a = g->weld.a;
        // A missing throat gives 1000 and so fails without a division by zero. The limit allows
        // 0.1 %: for a = 5, a required 5.004 passes (1.0008) and 5.01 fails (1.002).
        const double ratio = a <= 0.001 ? 1000.0 : r.a_erf / a;
        const bool enough = ratio < 1.001;
        if (list) {
            const OList_Indent in(list);
            OList_Printf(list, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"_cp, Rec_Line_Prefix, a,
                         OList_Compare_Sign(a, r.a_erf), r.a_erf);
            OList_Printf(list, "  %s\n", enough ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok());
        }
        // The failure is kept for later so that the resistance is still stored in the record.
        if (!enough) rc = 1;
    }
    if (directional) return directional_result(g, r, rc, list, level);

    const double F = r.F_w_Rd;
    g->F_w_Rd = F;
    if (Gk_Resistance_Verdict(list, F)) return 1;
    if (rc) return rc;
    const double l_w = g->weld.l_w;
    if (l_w > 0.001) {
        // F is a force per metre and l_eff is in mm: 200000 N/m * 150 mm * 0.001 = 30000 N.
        // Without a length F_w_Rd stays per metre.
        g->F_w_Rd = F * r.l_eff * 0.001;
        if (list && level > 1) {
            const OList_Indent in(list);
            OList_Printf(list, "%sNahtlänge l╬\\eff╬r = %.1lf mm  ê  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n"_cp,
                         Rec_Line_Prefix, r.l_eff, Rec_Times_Sign, g->F_w_Rd * 0.001);
        }
    }
    if (fillet && !g->arrangement) {
        g->F_w_Rd *= 2;
        if (list && level > 1) {
            const OList_Indent in(list);
            OList_Printf(list, "%sbeidseitige Naht  ê  2%sF╬\\w,Rd╬r ="_cp, Rec_Line_Prefix, Rec_Times_Sign);
            if (l_w < 0.1)
                OList_Printf(list, " %.2lf kN/m\n", g->F_w_Rd * 0.001);
            else
                OList_Printf(list, " %.1lf kN\n", g->F_w_Rd * 0.001);
        } else if (list && level == 1) {
            OList_Printf(list, "%sGesamt F╬\\w,Rd╬r = %.1lf kN\n"_cp, Rec_Line_Prefix, g->F_w_Rd * 0.001);
        }
        // Returning here keeps the total below from being listed a second time.
        return 0;
    }
    if (list && level == 1 && l_w > 0.001)
        OList_Printf(list, "%sGesamt F╬\\w,Rd╬r = %.1lf kN\n"_cp, Rec_Line_Prefix, g->F_w_Rd * 0.001);
    return 0;
}

void Gk19_Copy(const Gk19_Record *s, Gk19_Record *t) {
    if (!t) return;
    Gk19_Reset(t);
    if (!s || s == t) return;
    // Input only: results such as F_w_Rd stay 0 in the copy until it is computed.
    t->standard_safety = s->standard_safety;
    t->gamma_M2 = s->gamma_M2;
    WeldChk_Copy_Weld(&s->weld, &t->weld);
    Plate_Copy(&s->plate1, &t->plate1);
    Plate_Copy(&s->plate2, &t->plate2);
    t->packing = s->packing;
    t->t_p = s->t_p;
    t->arrangement = s->arrangement;
    t->method = s->method;
    t->gamma_M0 = s->gamma_M0;
}

int Gk19_Write(FILE *f, Gk19_Record *g) {
    if (!f || !g) return 1;
    if (Gk_Write_Version(f, GK19_VERSION)) return 1;
    if (Gk_Put(f, " %lf %d %d %lf\n", g->gamma_M2, g->arrangement, g->packing, g->t_p)) return 1;
    if (WeldChk_Write_Weld(f, &g->weld)) return 1;
    if (Plate_Write(f, &g->plate1) || Plate_Write(f, &g->plate2)) return 1;
    if (Gk_Put(f, " %d %d", g->standard_safety, g->method)) return 1;
    // Two zeros and an empty profile hold places of version 4; the reader must consume them
    // although it discards them.
    if (Gk_Put(f, " %d %d\n", 0, 0)) return 1;
    Profile_Record reserved;
    Profile_Clear(&reserved);
    return Profile_Write(f, &reserved) ? 1 : 0;
}

// The record is not reset here, and what an older file lacks keeps its former value. The caller
// therefore has to prepare it first, for example with Gk19_Reset.
int Gk19_Read(FILE *f, Gk19_Record *g) {
    if (!f || !g) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK19_VERSION, &v)) return 1;
    // A version of 0 or less counts as success with nothing more read.
    if (v <= 0) return 0;
    if (std::fscanf(f, "%lf%d%d%lf", &g->gamma_M2, &g->arrangement, &g->packing, &g->t_p) != 4) return 1;
    if (WeldChk_Read_Weld(f, &g->weld)) return 1;
    if (Plate_Read(f, &g->plate1) || Plate_Read(f, &g->plate2)) return 1;
    if (v >= 2 && std::fscanf(f, "%d", &g->standard_safety) != 1) return 1;
    if (v >= 3 && std::fscanf(f, "%d", &g->method) != 1) return 1;
    if (v >= 4) {
        int r1, r2;
        if (std::fscanf(f, "%d%d", &r1, &r2) != 2) return 1;
        Profile_Record reserved;
        Profile_Clear(&reserved);
        if (Profile_Read(f, &reserved)) return 1;
    }
    return 0;
}

int Gk19_Print(const Gk19_Record *g, FILE *list, int flags) {
    if (!g || !list) return 0;
    OList_Printf(list, "%sSchweißnaht:\n"_cp, Rec_Line_Prefix);
    {
        // The block ends the indent before the next heading is printed.
        const OList_Indent in(list);
        WeldChk_Print_Weld(&g->weld, g->arrangement, 0, list, 2);
    }
    OList_Printf(list, "%sVerbindungsbleche:\n", Rec_Line_Prefix);
    {
        const OList_Indent in(list);
        OList_Printf(list, "%sBlech 1:  ", Rec_Line_Prefix);
        Plate_Print(&g->plate1, list, 67, flags, "1");
        OList_Printf(list, "%sBlech 2:  ", Rec_Line_Prefix);
        Plate_Print(&g->plate2, list, 67, flags, "2");
    }
    if (g->weld.kind == WELD_FILLET && g->packing && g->t_p > 0.1)
        OList_Printf(list, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, g->t_p);
    OList_Printf(list, g->method == 1 ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n",
                 Rec_Line_Prefix);
    OList_Printf(list, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf"_cp, Rec_Line_Prefix, g->gamma_M2);
    return OList_Printf(list, "%s\n", g->standard_safety ? "  (genormt)" : "  (benutzerdefiniert)");
}
