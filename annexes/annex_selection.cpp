// The annex selection dialog: a sheet with the list of annexes (flag and name per row, the active
// row white and framed), a head with the button of the annex editor, a "more" button beside the
// list that starts the editor as well, and break, help and OK. The active name follows every click
// and every Up and Down; the annex is loaded when the dialog closes.
#include "annex_selection.h"

#include "annex_active.h"
#include "annex_flags.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_dialog.h"
#include "vexowin_draw.h"
#include "vexowin_input.h"
#include "vexowin_more_button.h"
#include "vexowin_extra.h"
#include "vexowin_msg.h"
#include "vexowin_sheet.h"
#include "vexowin_types.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum { kList = 1, kOk = 2, kBreak = 3, kHead = 4, kUp = 5, kDown = 6 };

bool g_placed = false;
int g_cx = 0, g_cy = 0;            // the dialog's centre, kept for the run
int g_click = 0;                   // row clicked in the list + 1; 0 none
std::vector<int> g_flags;          // flag index per row, for the paint callbacks
void (*g_editor)(const char *) = nullptr;

// The row's name, shortened until it is at most 180 pixels wide in the normal font.
std::string fitted(const std::string &name) {
    std::string shown = name;
    std::string cut = name;
    while (SvArea_Node_Text_Width(shown.c_str(), RFONT_NORMAL) > 180 && !cut.empty()) {
        cut.pop_back();
        shown = cut + "...";
    }
    return shown;
}

// The pictures of the head, drawn by the program on the key colour: row 0 the "Auswahl" mark
// (21 x 8, shown not enabled), row 8 the editor button (11 x 8; left its disabled, right its
// enabled picture).
const char *head_buttons() {
    const int w = 22, h = 16;
    std::vector<unsigned> px((std::size_t)w * h, 0xD4D0C8u);
    auto put = [&](int x, int y, unsigned c) { px[(std::size_t)y * w + x] = c; };
    for (int x = 2; x < 19; ++x) put(x, 4, 0x7A7A7Au);   // an arrow pointing at the list
    for (int k = 1; k < 4; ++k) put(19 - k, 4 - k, 0x7A7A7Au), put(19 - k, 4 + k, 0x7A7A7Au);
    for (int half = 0; half < 2; ++half)                  // a framed page with lines
        for (int y = 8; y < 16; ++y)
            for (int x = 11 * half; x < 11 * half + 10; ++x) {
                bool frame = x == 11 * half || x == 11 * half + 9 || y == 8 || y == 15;
                bool line = !frame && (y == 10 || y == 12) && x > 11 * half + 1 && x < 11 * half + 8;
                put(x, y, frame ? 0x404040u : line ? (half ? 0x2864C8u : 0x909090u) : 0xFFFFFFu);
            }
    return Page_Store_Picture("NAD_Buttons.bmp", w, h, px.data());
}

// Up and Down: the row above or below the active one becomes the active name, at the list's ends
// it stays; with no row active, the first row.
void step_active(int by) {
    const int n = Nad_List_Count();
    if (n <= 0) return;
    const std::string active = Nad_Active_Name();
    int at = -1;
    for (int i = 0; i < n && at < 0; ++i)
        if (Nad_List_Get(i)->name == active) at = i;
    const int to = at < 0 ? 0 : std::clamp(at + by, 0, n - 1);
    Nad_Choose_Active_Name(Nad_List_Get(to)->name.c_str());
}

} // namespace

Nad_Editor_Start_Fn Nad_Set_Editor_Start_Hook(Nad_Editor_Start_Fn start) {
    const Nad_Editor_Start_Fn before = g_editor;
    g_editor = start;
    return before;
}

void Nad_Draw_Annex_List(int area) {
    if (g_click > 0 && g_click <= Nad_List_Count()) Nad_Choose_Active_Name(Nad_List_Get(g_click - 1)->name.c_str());
    g_click = 0;
    SvArea_Clear(area);
    const int white = Nearest_RGB_Color(255, 255, 255), black = Nearest_RGB_Color(0, 0, 0);
    const int builtin = Nearest_RGB_Color(0, 100, 150);
    const std::string active = Nad_Active_Name();
    const int n = Nad_List_Count();
    g_flags.assign((std::size_t)n, 0);
    int active_y = -1;
    for (int i = 0; i < n; ++i) {
        const Nad_List_Entry *e = Nad_List_Get(i);
        const int y = 5 + 25 * i;
        if (e->name == active) {
            active_y = y;
            SvArea_Add_Filled_Rect(area, 2, y - 1, 240, y + 23, white);
            SvArea_Add_Line(area, 2, y - 1, 240, y - 1, black);
            SvArea_Add_Line(area, 240, y - 1, 240, y + 23, black);
            SvArea_Add_Line(area, 240, y + 23, 2, y + 23, black);
            SvArea_Add_Line(area, 2, y + 23, 2, y - 1, black);
        }
        g_flags[(std::size_t)i] = e->flag;
        SvArea_Add_Paint_Callback(area, 5, y + 2, 220, y + 27, &g_flags[(std::size_t)i], Nad_Draw_Flag_Callback);
        SvArea_Add_Text(area, 37, y + 14, fitted(e->name).c_str(), RFONT_NORMAL | RFONT_BOLD_BIT,
                        i < 2 ? builtin : black, 0);
        SvArea_Add_Hit_Rect(area, 2, y - 1, 220, y + 23, i + 1, &g_click);
    }
    SvArea_Apply_Extent(area);
    if (active_y >= 0) SvArea_Scroll_Into_View(area, 2, active_y - 1, 240, active_y + 23);
}

int Nad_Selection_Dialog(void) {
    Nad_Build_List();
    const std::string saved = Nad_Active_Name();
    const int buffered = pxBuff(-1);
    if (!g_placed) g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2, g_placed = true;
    int x1 = g_cx - 145, y1 = g_cy - 145, x2 = g_cx + 145, y2 = g_cy + 144;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_cx = x1 + 145, g_cy = y1 + 145;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    const int brk = Add_Single_Button_to_PS(x1 + 16, y1 + 261, 0, kBreak, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    // The pointer waits on the break button, yet Return belongs to OK: moving the pointer makes
    // a button the sheet's default, and the OK button added after it takes that place again.
    Move_Mouse_Cursor_to_Button_of_PS(brk, 0, 0);
    Add_Help_to_PS(x1 + 133, y1 + 261, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x2 - 70, y1 + 261, 0, kOk, nullptr, SYMBOLIC_OK_RASTER, 1);
    // the "more" button beside the list answers the head's code: it offers the annex editor too
    const int more_x = x1 + 237, more_y = y1 + 113;
    const int more = Add_Single_Button_to_PS(more_x, more_y, 0, kHead, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(more, "Anwendungs-\ndokumente\nbearbeiten");
    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 1, kList);
    // the arrow keys go from row to row wherever the pointer rests (it starts on the break
    // button, and a key reaches the list's area only under the pointer)
    Set_Key_Code_to_PS(KEY_UP, kUp);
    Set_Key_Code_to_PS(KEY_DOWN, kDown);
    const int list = SvArea_Create(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
    const int head_esc = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 1, kHead);
    Set_Escape_Area_to_MouseMoveEvent(head_esc, 1);
    const int head = SvArea_Create(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    SvArea_Set_Frame_Flag(head, 0);
    SvArea_Set_Background(head, -1);
    int edit = 0, off = 0, on = 1;
    const char *buttons = head_buttons();
    const int key = Nearest_RGB_Color(212, 208, 200);
    SvArea_Add_Text(head, 3, 13, "Auswahl:", RFONT_NORMAL, Nearest_RGB_Color(0, 0, 0), 0);
    SvArea_Add_Image_Button(head, 206, 6, 21, 8, buttons, 0, key, 0, nullptr, 0, nullptr, &off);
    SvArea_Add_Image_Button(head, 251, 7, 11, 8, buttons, 8, key, 0, "Anwendungs-\ndokumente\nbearbeiten", 1, &edit,
                            &on);
    SvArea_Apply_Extent(head);
    Nad_Draw_Annex_List(list);
    Activate_Prop_Sheet();
    pxBuff(buffered);
    int result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kList) {
            if (SvArea_Handle_Event(list)) Nad_Draw_Annex_List(list);
        } else if (code == kUp || code == kDown) {
            step_active(code == kUp ? -1 : 1);
            Nad_Draw_Annex_List(list);
        } else if (code == kHead) {
            // the head answers while the pointer moves over it; a press of the "more" button
            // leaves the pointer on the button
            const bool on_more =
                M_XPOS >= more_x && M_XPOS <= more_x + 21 && M_YPOS >= more_y && M_YPOS <= more_y + 21;
            if ((SvArea_Handle_Event(head) && edit) || on_more) {
                if (g_editor) g_editor(Nad_Active_Name());
                Nad_Build_List();
                Nad_Draw_Annex_List(list);
                edit = 0;
            }
        } else if (code == PLAT_HELP_BUTTON_CODE) {
            Helpview(Help_Button_Topic());
        } else if (code == kOk || code == kBreak) {
            result = code == kOk ? 1 : 0;
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_cx += dx, g_cy += dy;
    SvArea_Close(list);
    SvArea_Close(head);
    Undefine_Prop_Sheet();
    if (!result) Nad_Choose_Active_Name(saved.c_str());
    Nad_Activate();
    return result;
}

int Nad_Open_Selection_Dialog(void) { return Nad_Selection_Dialog(); }
