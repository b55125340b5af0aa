// Row pieces shared by the input blocks of the materials pages: a symbol with its subscript, and a
// numeric row of caption, symbol, field with its value check, and unit.
#pragma once

#include "svarea.h"

// The symbol in the normal page font at (x, y) and, when given, the subscript in the small font
// sub_dx pixels to the right and 2 pixels lower.
void Page_Symbol_With_Subscript(int area, int x, int y, const char *symbol, int sub_dx, const char *subscript,
                                int colour);

// Columns of a numeric row, absolute; a caption column below 0 draws no caption.
struct Page_Row_Columns {
    int caption, symbol, subscript, field, unit;
};

struct Page_Row_Style {
    int colour;       // caption, symbol and field
    int unit_colour;
    int *enable;
};

// caption, symbol (with subscript), field bound to value with the given check (may be null), unit.
void Page_Value_Row(int area, const Page_Row_Columns &at, int y, const Page_Row_Style &style, const char *caption,
                    const char *symbol, const char *subscript, double *value, const char *format,
                    SvArea_Value_Check check, const char *unit);

// A choice list whose cell keeps a value outside 0..count-1 (shown without a selected entry)
// instead of being set to the first entry.
void Page_Add_Choice_Keeping(int area, int x, int y, const SvArea_Choice_Item *items, int font, int width_chars,
                             int count, int *index, int *enable);
