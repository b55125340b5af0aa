// The sheet "Darstellungsoptionen": show every rule of the annexes, or optimise the display for
// one program of the application registry. The choice is taken over only with "ok".
#include "annex_registry.h"

#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_draw.h"
#include "vexowin_sheet.h"
#include "vexowin_types.h"

#include <string>
#include <vector>

namespace {

// A negative x counts as not yet placed and makes the dialog centre the sheet.
int g_pos_x = -1, g_pos_y = -1;   // where the sheet was left

enum { kBreak = 1, kOk = 2, kArea = 3 };

// Clears the area and adds every node again. The nodes are bound to the caller's cells, so a click
// changes those directly. optimise does double duty: it is the value of the first two buttons (0
// or 1) and the enable cell of the program rows, which therefore respond only while it is 1.
void build_page(int area, int *optimise, int *chosen, int *on) {
    const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(150, 150, 150);
    const int f = RFONT_NORMAL;
    SvArea_Clear(area);
    SvArea_Add_Radio_Button(area, 10, 20, "alle Regeln darstellen", f, black, 0, optimise, on);
    SvArea_Add_Radio_Button(area, 10, 40, "Darstellung optimieren für"_cp, f, black, 1, optimise, on);
    for (int i = 0; i < Nad_Registry_Count(); ++i) {
        const Nad_Registry_Entry *e = Nad_Registry_Get(i);
        const int y = 62 + 18 * i;
        SvArea_Add_Radio_Button(area, 30, y, e->name, f, black, i, chosen, optimise);
        std::string group = std::string("(") + e->group + ")";
        SvArea_Add_Text(area, 60 + SvArea_Node_Text_Width(e->name, f), y, group.c_str(), f, grey, 0);
    }
    SvArea_Apply_Extent(area);
}

} // namespace

int Nad_Display_Options_Dialog(void) {
    Nad_Registry_Load();
    Nad_Application_Number();
    const int count = Nad_Registry_Count();
    const int w = 320;
    int h = 130 + 18 * count;
    // Ten programs need 130 + 180 = 310 pixels; a sheet that would come within 59 pixels of the
    // screen height takes all of it.
    if (h >= NPIXEL_Y - 59) h = NPIXEL_Y;
    if (g_pos_x < 0) {
        g_pos_x = (NPIXEL_X - w) / 2;
        g_pos_y = (NPIXEL_Y - h) / 2;
    }
    int x1 = g_pos_x, y1 = g_pos_y, x2 = x1 + w - 1, y2 = y1 + h - 1;
    // The frame check gets the corners by address and may move them, so the layout below and the
    // saved position start from x1 and y1, not from g_pos_x.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Darstellungsoptionen", 10, 1);
    Add_Single_Button_to_PS(x1 + 10, y2 - 29, 0, kBreak, "abbrechen", SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x2 - 70, y2 - 29, 0, kOk, "ok", SYMBOLIC_OK_RASTER, 0);
    int area = SvArea_Create(x1 + 10, y1 + 35, x2 - 10, y2 - 40, 0, 1);
    SvArea_Set_Background(area, Nearest_RGB_Color(255, 251, 240));
    int esc = Add_Escape_Area_to_PS(x1 + 10, y1 + 35, x2 - 30, y2 - 40, 1, kArea);
    Set_Escape_Area_to_MouseMoveEvent(esc, 1);
    Activate_Prop_Sheet();
    // the sheet edits copies: the registry's choice changes only with "ok"
    int optimise = count > 0 ? Nad_Registry_Optimise() : 0;
    int chosen = Nad_Registry_Chosen();
    int on = 1;
    int result = 0;
    for (;;) {
        // An empty registry leaves no program to optimise for, so a click on the second button is
        // undone before the page is rebuilt.
        if (count == 0) optimise = 0;
        build_page(area, &optimise, &chosen, &on);
        const int code = Edit_Prop_Sheet();
        if (code == kArea) SvArea_Handle_Event(area);
        else if (code == kBreak) break;
        else if (code == kOk) {
            Nad_Registry_Choose(optimise, chosen);
            result = 1;
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_pos_x = x1 + dx, g_pos_y = y1 + dy;
    // The nodes point at this function's locals, so the area is closed before they go out of
    // scope.
    SvArea_Close(area);
    Undefine_Prop_Sheet();
    return result;
}
