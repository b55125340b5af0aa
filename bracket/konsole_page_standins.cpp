// Stand-ins of the connection pages, the load pages and the sibling exports until they are built:
// the connection and load pages show one grey line saying so, the load table commits nothing, and
// the exchange actions run the program's own export and import only.
#include "konsole_page_entries.h"

#include "gfx_colours.h"
#include "main_start.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_types.h"

namespace {

Konsole_Exchange_Cells g_cells;

void not_built(int area, int x, int y, const char *what) {
    SvArea_Add_Text(area, x, y, what, RFONT_NORMAL, Screen_Colours.grey, 0);
}

} // namespace

int Konsole_Page_Connection(Konsole_Data_Block *, int, int area, int x, int *y, int row_step, int, int, int, int) {
    not_built(area, x, *y, "Die Eingabe des Anschlusses ist noch nicht verfügbar."_cp);
    *y += row_step;
    return *y;
}

void Tab_Draw_ULS_Loads(int area, int left, int top, int, int) {
    Gfx_Reset_Page_Item_List();
    not_built(area, left + 10, top + 20, "Die Eingabe der Lasten ist noch nicht verfügbar."_cp);
}

void Tab_Draw_Fatigue_Loads(int area, int left, int top, int, int) {
    Gfx_Reset_Page_Item_List();
    not_built(area, left + 10, top + 20, "Die Eingabe der Lasten ist noch nicht verfügbar."_cp);
}

void Konsole_Commit_Load_Table(Konsole_Record *) {}

int Konsole_Edit_Load_Table(void) { return 0; }

Konsole_Exchange_Cells *Konsole_Exchange_Pending(void) { return &g_cells; }

void Konsole_Run_Exchange_Actions(Konsole_Record *, int) {
    if (g_cells.export_own) Main_Export_Data();
    if (g_cells.import_own) Main_Import_Data();
    g_cells = Konsole_Exchange_Cells{};
}
