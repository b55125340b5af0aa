// Row pieces shared by the input blocks of the materials pages.
#include "page_rows.h"

#include "gfx_colours.h"

// Lays out texts, number fields and choice lists at absolute positions on a view area; the numeric
// row draws its symbol through the subscript helper and binds its field straight to the caller's
// value.
void Page_Symbol_With_Subscript(int area, int x, int y, const char *symbol, int sub_dx, const char *subscript,
                                int colour) {
    SvArea_Add_Text(area, x, y, symbol, Screen_Colours.font_normal, colour, 0);
    if (subscript && *subscript)
        SvArea_Add_Text(area, x + sub_dx, y + 2, subscript, Screen_Colours.font_small, colour, 0);
}

void Page_Value_Row(int area, const Page_Row_Columns &at, int y, const Page_Row_Style &style, const char *caption,
                    const char *symbol, const char *subscript, double *value, const char *format,
                    SvArea_Value_Check check, const char *unit) {
    const int font = Screen_Colours.font_normal;
    if (caption && at.caption >= 0) SvArea_Add_Text(area, at.caption, y, caption, font, style.colour, 0);
    if (symbol) Page_Symbol_With_Subscript(area, at.symbol, y, symbol, at.subscript - at.symbol, subscript, style.colour);
    SvArea_Add_Float_Field(area, at.field, y, value, format, font, style.colour, style.enable);
    // The check is handed to the area without naming a field, so this call has to stay behind the
    // one that adds the field.
    if (check) SvArea_Set_Value_Check(area, check);
    if (unit) SvArea_Add_Text(area, at.unit, y, unit, font, style.unit_colour, 0);
}

void Page_Add_Choice_Keeping(int area, int x, int y, const SvArea_Choice_Item *items, int font, int width_chars,
                             int count, int *index, int *enable) {
    // Adding the list can overwrite an index outside 0..count-1, so it is saved first; with count
    // 5, a stored 7 is still 7 afterwards.
    int kept = *index;
    SvArea_Add_Choice_List(area, x, y, items, font, width_chars, count, index, enable);
    *index = kept;
}
