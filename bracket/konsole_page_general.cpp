// The general page of the bracket program (register member 1).
#include "konsole_pages.h"

#include "bracket_record.h"
#include "gfx_colours.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_types.h"

int Konsole_Page_General(Konsole_Record *, int area, int x, int *y, int row_step, int, int) {
    SvArea_Add_Text(area, x + 20, *y, "Anschluss einer Konsole an eine Stütze"_cp, RFONT_NORMAL | RFONT_BOLD_BIT,
                    Screen_Colours.blue, 0);
    *y += row_step;
    return *y;
}
