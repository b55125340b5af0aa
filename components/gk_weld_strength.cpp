// The end-plate welds of a beam flange or web (components 7 and 8): strength by weld kind through
// the weld checks and the formula text of the weld resistance.
#include "gk_weld_strength.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "rec_version.h"
#include "weld_check.h"

#include <cmath>

Gk_Weld_Strength Gk_Weld_Throat_Strength(const Material_Record *steel, double t, double a, int method,
                                         double gamma_M2, FILE *list, int level) {
    Plate_Record p;
    Plate_Clear(&p);
    Mat_Copy(steel, &p.mat);
    p.t = t;
    Gk_Weld_Strength s;
    if (a > t - 0.001) {
        s.kind = GK_WELD_BUTT;
        s.f = WeldChk_Butt_Strength(&p, &p, gamma_M2, list, level);
    } else if (method == 1) {
        s.kind = GK_WELD_SIMPLIFIED;
        s.f = 2 * WeldChk_Shear_Strength(&p, &p, gamma_M2, list, level);
    } else {
        s.kind = GK_WELD_DIRECTIONAL;
        s.f = std::sqrt(2.0) * WeldChk_Fillet_Strength_Cond1(&p, &p, gamma_M2, list, level);
    }
    return s;
}

void Gk_Print_Weld_Formula(FILE *list, int kind, const char *width) {
    if (!list) return;
    const char *x = Rec_Times_Sign;
    if (kind == GK_WELD_BUTT)
        OList_Printf(list, " = f╬\\sw,d╬r%sa%s%s"_cp, x, x, width);
    else if (kind == GK_WELD_SIMPLIFIED)
        OList_Printf(list, " = 2%sf╬\\vw,d╬r%sa%s%s"_cp, x, x, x, width);
    else
        OList_Printf(list, " = 2╬/1/2%sf╬\\1w,d╬r%sa%s%s"_cp, x, x, x, width);
}
