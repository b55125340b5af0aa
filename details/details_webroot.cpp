// Web root width of an I-type section: t_w + 2 t_f + k x with the fillet welds (k = 2 sqrt 2, x the
// throat) or the root radius (k = 4 - 2 sqrt 2, x the radius) of the chosen flange.
#include "details_webroot.h"

#include "olist_para.h"
#include "rec_version.h"

double Details_Web_Root_Width(const Profile_Record *s, int upper, FILE *list, int print_mode) {
    if (!s || !Profile_Type_Matches(PROFILE_I, s->type)) return 0.0;
    const double t_f = upper ? s->t_o : s->t_u;
    double k, x;
    const char *symbol;
    if (!s->rolled) {
        k = 2.8284271247461903;
        x = upper ? s->a_top : s->a_bottom;
        symbol = "a\xCE\\w\xCEr";
    } else {
        k = 1.1715728752538097;
        x = upper ? s->r_top : s->r_bottom;
        symbol = "r";
    }
    const double width = s->t_w + 2 * t_f + k * x;
    if (list && print_mode >= 1) {
        OList_Printf(list, "2%st\xCE\\f\xCEr + t\xCE\\w\xCEr + ", Rec_Times_Sign);
        OList_Printf(list, "%.3lf%s%s", k, Rec_Times_Sign, symbol);
        OList_Printf(list, " = %.1lf mm", width);
        if (print_mode != 1) OList_Printf(list, ",  t\xCE\\f\xCEr = %.1lf mm, t\xCE\\w\xCEr = %.1lf mm", t_f, s->t_w);
    }
    return width;
}

double *Details_Clear_Forces(double *set) {
    if (set)
        for (int i = 0; i < 6; ++i) set[i] = 0.0;
    return set;
}
