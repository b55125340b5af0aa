// Design preload of high-strength bolts F_p,C = 0.7 f_ub A_s (optionally / gamma_M7) and the
// preload texts based on the yield strength, each written into the output list when one is given.
#include "boltchk_preload.h"
#include "rec_version.h"

#include "olist_para.h"
#include "plat_cp850.h"


// Multiplies 0.7 by a bolt strength in N/mm² and the stress area in mm², giving a preload in N,
// while the texts show kN. The functions differ in the strength they take, f_ub or f_yb, and in
// the last one returning half the product. The list may be null, and the result is the same with
// or without it. A gamma_M7 of 0.001 or less, such as the 0.0 of Bolt_Print, means no division.
double BoltChk_Preload(double fub, double As, double gamma_M7, FILE *list, int detail)
{
    double F = 0.7 * fub * As;
    int divided = gamma_M7 > 0.001;
    if (divided) F /= gamma_M7;
    if (list) {
        OList_Printf(list, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r"_cp, divided ? "d" : "", Rec_Times_Sign, Rec_Times_Sign);
        if (divided) OList_Printf(list, "%s", " / └╬\\M7╬r"_cp);
        OList_Printf(list, " = %.1lf kN", F * 0.001);
        if (detail >= 2) OList_Printf(list, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, fub, As);
    }
    return F;
}

double BoltChk_Preload_Text_Yb(double fyb, double As, FILE *list, int detail)
{
    double F = 0.7 * fyb * As;
    if (list) {
        OList_Printf(list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
        OList_Printf(list, " = %.1lf kN", F * 0.001);
        if (detail >= 2) OList_Printf(list, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, fyb, As);
    }
    return F;
}

double BoltChk_Preload_Half_Yb(double fyb, double As, FILE *list, int detail)
{
    // F stays the full preload, since the second text line needs it; for 640 N/mm² and 245 mm² it
    // is 109760 N, and 54880 N is returned.
    double F = 0.7 * fyb * As;
    if (list) {
        OList_Printf(list, "0.5%sF╬\\p,C╬r*"_cp, Rec_Times_Sign);
        OList_Printf(list, " = %.1lf kN", 0.5 * F * 0.001);
        if (detail >= 1) {
            OList_Printf(list, "\n%s  ", Rec_Line_Prefix);
            OList_Printf(list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, " = %.1lf kN", F * 0.001);
        }
    }
    return 0.5 * F;
}
