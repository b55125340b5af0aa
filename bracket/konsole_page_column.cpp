// The column page of the bracket program (register member 2).
#include "konsole_pages.h"

#include "bracket_record.h"
#include "gfx_colours.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_types.h"

int Konsole_Page_Column(Konsole_Data_Block *, int area, int x, int *y, int row_step, int, int, int) {
    SvArea_Add_Text(area, x, *y, "Stütze"_cp, RFONT_NORMAL | RFONT_BOLD_BIT, Screen_Colours.black, 0);
    *y += row_step;
    return *y;
}
