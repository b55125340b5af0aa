// The welds that join a beam flange or web to its end plate, shared by components 7 and 8: the
// strength per unit of throat area and length by weld kind, and the formula text of their
// resistance.
#pragma once

#include <cstdio>

#include "mat_record.h"

enum { GK_WELD_BUTT = 0, GK_WELD_SIMPLIFIED = 1, GK_WELD_DIRECTIONAL = 2 };

struct Gk_Weld_Strength {
    int kind;       // GK_WELD_*
    double f;       // f_sw,d, 2 f_vw,d or sqrt(2) f_1w,d in N/mm2 (negative: no strength)
};

// The welds on a plate of thickness t in the given steel (both joined plates alike) with throat a:
// a throat reaching t - 0.001 is a full-penetration butt weld, otherwise method 1 takes the
// simplified rule and any other method condition 1 of the directional method. The weld checks
// write their derivation into the list at the given level.
Gk_Weld_Strength Gk_Weld_Throat_Strength(const Material_Record *steel, double t, double a, int method,
                                         double gamma_M2, FILE *list, int level);

// The formula of the resistance " = f_sw,d·a·b", " = 2·f_vw,d·a·b" or " = 2^1/2·f_1w,d·a·b" with
// the width's symbol b (output-list text).
void Gk_Print_Weld_Formula(FILE *list, int kind, const char *width);
