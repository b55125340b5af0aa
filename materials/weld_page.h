// Input-page block of one weld: type buttons, hole rows of slot and plug welds, weld length,
// throat, penetration depth and opening angle; the compact form is a single throat row. The weld
// rules applied after an edit belong to the weld checks, which register them here.
#pragma once

#include <cstdio>

#include "weld_data.h"

// Row bits of the caller; 0 is the full form, a negative value the compact form (acts as 0x01).
enum {
    WELD_ROW_COMPACT = 0x01,
    WELD_ROW_ANGLE = 0x02,
    WELD_ROW_NO_LENGTH = 0x04,
    WELD_ROW_PARTIAL_ONLY = 0x08,
    WELD_ROW_RIGHT_ANGLE = 0x20,
};

// Value checks of the block's fields (cell: double*).
void Weld_Check_Throat_Sign(void *cell);   // its absolute value, at most REC_LIMIT_LENGTH
void Weld_Check_Angle_Butt(void *cell);    // below 0.1 or above 179 becomes 0
void Weld_Check_Angle_Right(void *cell);   // below 0.1 becomes 0, anything else 90
void Weld_Check_Angle_Fillet(void *cell);  // below 0.1 becomes 0, otherwise clamped to 60..120

// Adds the rows from *y on; stores the new row position in *y and returns y. The subscript (may be
// empty) follows the throat and angle symbols.
int *Weld_Build_Page(Weld_Record *w, int area, int x, int *y, int row_step, int button_step, int ignored,
                     int editable, int row_bits, const char *subscript);
// Called once per weld when a page shows it; nothing to prepare.
void Weld_Page_Hook(void);
// The weld rules with both plate thicknesses 0, without list and messages: a fillet weld's angle
// below 0.1 becomes 90, slot and plug welds get 90, a plug hole shorter than its diameter gets the
// diameter. Without registered rules the weld is left as it is.
void Weld_Page_Apply_Rules(Weld_Record *w);

// The throat rules of the weld checks: (weld, t1, t2, arrangement, hollow, list, box, prefix,
// print_all) -> 1 when a rule is violated.
using Weld_Throat_Rules_Fn = int (*)(Weld_Record *, double, double, int, int, FILE *, int, const char *, int);
// Sets the rules (null: none); returns the ones it replaces.
Weld_Throat_Rules_Fn Weld_Set_Rules_Hook(Weld_Throat_Rules_Fn rules);
