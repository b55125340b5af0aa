// The five shear checks of a side: each utilisation force / resistance stored in the side result
// and written as one line with its comparison sign and verdict.
#include "nchw_shear_checks.h"

#include "anschluss_results.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

struct Shear_Check {
    double force;
    double resistance;
    double *u;
    const char *heading;  // format with the member name
    const char *line;     // format of the check line
};

void run_check(const Shear_Check &c, const char *member, FILE *list, int level) {
    if (c.resistance <= 0.001) return;
    double u = c.force / c.resistance;
    if (u < 0.001) return;
    u = Rec_Snap_Utilisation(u);
    if (list) {
        if (level >= 2) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, c.heading, member);
        }
        const char *sign = OList_Compare_Sign(static_cast<float>(u), 1.0f);
        const char *verdict = Rec_Verdict_Utilisation(u);
        OList_Printf(list, c.line, Rec_Line_Prefix, u, sign, verdict);
    }
    *c.u = u;
}

}  // namespace

void Nchw_Shear_Resistance_Checks(Anschluss_Side_Result *r, const char *member, FILE *list, double v_ed,
                                  double v_cw_ed, double v_bw_ed, int level) {
    if (!r) return;
    if (!member) member = "Träger"_cp;
    // The texts are set one by one: literals of the list's code page stay out of braced lists.
    const char *web = "╬HSchubtragfähigkeit des %sstegs\n"_cp;
    const char *column = "╬HSchubtragfähigkeit des Stützenstegs\n%.0s"_cp;
    const char *plate = "╬HSchubtragfähigkeit des Stirnblechs\n%.0s"_cp;
    const char *flange = "╬HSchubtragfähigkeit des Stützenflanschs\n%.0s"_cp;
    const char *l_wp = "%sV╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const char *l_pl = "%sV╬\\Ed╬r/V╬\\pl,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const char *l_bw = "%sV╬\\b,w,Ed╬r/V╬\\bw,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const char *l_ep = "%sV╬\\b,w,Ed╬r/V╬\\ep,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const char *l_cf = "%sV╬\\b,w,Ed╬r/V╬\\cf,Rd╬r = %.3lf  %s  1  %s\n"_cp;
    const Shear_Check checks[5] = {
        {v_cw_ed, r->v_wp_rd, &r->u_wp, column, l_wp},
        {v_ed, r->v_pl_rd, &r->u_pl, web, l_pl},
        {v_bw_ed, r->v_bw_rd, &r->u_bw, web, l_bw},
        {v_bw_ed, r->v_ep_rd, &r->u_ep, plate, l_ep},
        {v_bw_ed, r->v_cf_rd, &r->u_cf, flange, l_cf},
    };
    for (const Shear_Check &c : checks) run_check(c, member, list, level);
}
