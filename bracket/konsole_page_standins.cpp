// Stand-in of the connection page of one side until it is built: the page shows one grey line
// saying so.
#include "konsole_page_entries.h"

#include "gfx_colours.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_types.h"

int Konsole_Page_Connection(Konsole_Data_Block *, int, int area, int x, int *y, int row_step, int, int, int, int) {
    SvArea_Add_Text(area, x, *y, "Die Eingabe des Anschlusses ist noch nicht verfügbar."_cp, RFONT_NORMAL,
                    Screen_Colours.grey, 0);
    *y += row_step;
    return *y;
}
