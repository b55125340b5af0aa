// Helpers shared by the weld check files: the national option of the active annex, message boxes
// that stay quiet in batch mode, the utilisation rounding and the utilisation tail of a check line.
#pragma once

#include <cmath>
#include <cstdio>

#include "annex_set.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "weld_connection.h"

namespace weldchk {

// Subscript letters of the throat quantities: perpendicular and parallel to the weld axis.
inline constexpr const char *kPerp = "s";
inline constexpr const char *kPar = "p";

// Non-zero when the active annex follows the German annex (the rules marked NA-DE).
inline bool national_option() {
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    return b && b->option != 0;
}

// The tensile strength of a welded part: the grade's value of the thickness range the part lies
// in, as f_y is taken (S355: 470 N/mm² beyond 40 mm), never above the strength in use.
inline double part_fu(const Plate_Record *p) {
    const Material_Record &m = p->mat;
    const double by_thickness = p->t > 80.001 ? m.fu3 : (p->t > 40.001 ? m.fu2 : m.fu1);
    return by_thickness > 0.001 && by_thickness < m.fu ? by_thickness : m.fu;
}

// The weaker of two welded parts, with its f_u by thickness, its beta_w and its thickness; plate 2
// governs when its f_u is the smaller one (ties go to plate 1).
struct Weld_Governing {
    double fu;
    double beta_w;
    double t;
};
inline Weld_Governing weld_governing(const Plate_Record *p1, const Plate_Record *p2) {
    const double f1 = part_fu(p1), f2 = part_fu(p2);
    if (f2 < f1) return Weld_Governing{f2, p2->mat.beta_w, p2->t};
    return Weld_Governing{f1, p1->mat.beta_w, p1->t};
}

// ",  f_u = ... N/mm²", with the thickness that selected it when the part is thicker than 40 mm.
inline void print_part_fu(FILE *list, const Weld_Governing &g) {
    OList_Printf(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, g.fu);
    if (g.t > 40.001) OList_Printf(list, " (t = %.1lf mm > 40 mm)", g.t);
}

inline bool show_box(int box) { return box && !Rec_Quiet_Mode; }


// "  ê  U_label = u  <=  1" and, unless the record asks for none, the verdict; ends the line.
inline void utilisation_tail(FILE *list, const Weld_Connection_Record *r, const char *label, double u) {
    if (!list) return;
    OList_Printf(list, "  ê  U╬\\%s╬r = %.3lf  %s  1"_cp, label ? label : "", u, OList_Compare_Sign(u, 1.0));
    if (!(r->options & WELDCON_NO_VERDICT)) OList_Printf(list, "  %s", Rec_Verdict_Utilisation(u));
    OList_Printf(list, "\n");
}

// The verification line of the resultant force per unit length against its resistance; raises
// the record's largest utilisation.
inline void force_utilisation(Weld_Connection_Record *r, FILE *list, const char *label) {
    const double U = Rec_Snap_Utilisation_Including_1001(r->F_w_Ed / r->F_w_Rd);
    if (list) {
        OList_Printf(list, "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m"_cp, Rec_Line_Prefix, r->F_w_Ed * 0.001,
                     OList_Compare_Sign(r->F_w_Ed, r->F_w_Rd), r->F_w_Rd * 0.001);
        utilisation_tail(list, r, label, U);
    }
    if (U > r->U_max) r->U_max = U;
}

// The resistance of a plug weld and its verification (a step of the weld connection check);
// returns 1 on an error.
int plug_weld_resistance(Weld_Connection_Record *r, FILE *list, int level, const char *label);

// gamma_M2 of the record's safety-factor set; 0 without a set.
inline double gamma_M2(const Weld_Connection_Record *r) { return r->safety ? r->safety->gamma[SAFETY_M2] : 0.0; }

} // namespace weldchk
