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

// Non-zero when the active annex follows the German annex (the rules marked NA-DE and the f_u of
// plates up to 40 mm for thicker plates).
inline bool national_option() {
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    return b && b->option != 0;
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
