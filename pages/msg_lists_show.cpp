// Message lists shown as a box, on standard output, in the message window or as a note list of
// the output list. The window is a
// one-page register dialog whose page painter makes the sink draw each line in window-text mode
// through the page-element library (the sink's mode-4 hooks are installed here).
#include "msg_lists_show.h"

#include "elem_context.h"
#include "model_draw.h"
#include "msg_sink.h"
#include "olist_picture.h"
#include "regdlg.h"
#include "svarea.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Sends the lines of an open list to the sink, to a message box, to a dialog or to the note list,
// depending on the call. The dialog's painter receives little more than an area, so the list
// index, the width and the check-box request travel through the variables here and must be set
// before the dialog runs. with_check fills the request, lets show_window measure and run the
// dialog, then clears it and returns the tick.
int g_colour = -1;
int g_shown = -1;
int g_width = 0;
int g_hslider = 0;
int g_check_request = 0;
const char *g_check_text = nullptr;
int g_check_result = 0;
// g_page outlives the dialog, so it is initialised once.
bool g_pages_ready = false;
RegDlg_Page g_page;

// Window text of the sink drawn by the page elements.
void hook_font(int word) { Elem_Set_Font(word); }
int hook_label(int x, int y, const char *text) { return Elem_Label(x, y, text, nullptr); }
int hook_heading(int x, int y, const char *text) { return Elem_Heading(x, y, text, nullptr); }
// Returns the previous colour so that the sink can put it back.
int hook_colour(int colour) {
    int old = Elem_Get_Colour();
    Elem_Set_Colour(colour);
    return old;
}
void install_hooks() {
    Msg_Window.set_font = hook_font;
    Msg_Window.label = hook_label;
    Msg_Window.heading = hook_heading;
    Msg_Window.set_colour = hook_colour;
}

// Removes a single newline at the end; null gives an empty string.
std::string without_newline(const char *line) {
    std::string s = line ? line : "";
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

void painter(int area, int) {
    Elem_Begin_Area(area);
    int fill = g_colour < 0 ? Nearest_RGB_Color(255, 245, 220) : g_colour;
    Elem_Set_Fill_Colour(fill);
    SvArea_Set_Background(area, fill);
    Elem_Set_Colour(BLACK_CI);
    // Needed at each painting, because it puts the text position back to the top.
    Msg_Set_Sink_Mode(4);  // window text position (15, 20)
    int count = Msg_List_Count(g_shown);
    // The "%s" keeps percent signs in a message from being read as formats.
    for (int i = 0; i < count; ++i) Msg_Print("%s", Msg_List_Line(g_shown, i));
    if (g_check_request || g_check_text) {
        // Three lines give y = 77, inside the height of 118 that show_window reserves.
        int y = 20 + 16 * (count - 1) + 25;  // 25 pixels below the last line
        // Centres a block 245 pixels wide: a width of 400 gives 77.5, rounded to 78.
        int x = (int)((g_width - 245) / 2.0 + ((g_width - 245) >= 0 ? 0.5 : -0.5));
        if (g_check_text) {
            Elem_Check_Box(x, y, g_check_text, &g_check_result, nullptr);
        } else {
            Elem_Set_Colour(Nearest_RGB_Color(130, 130, 130));
            Elem_Check_Box(x, y, "Diesen Hinweis nicht nochmal anzeigen", &g_check_result, nullptr);
        }
    }
    Elem_Set_Colour(BLACK_CI);
}

void show_window(int index) {
    static RegDlg_Descriptor d;
    install_hooks();
    Msg_Set_Sink_Mode(4);
    RegDlg_Init_Descriptor(&d);
    if (!g_pages_ready) {
        RegDlg_Init_Pages(1, &g_page);
        g_pages_ready = true;
    }
    g_shown = index;
    d.type = 1;
    std::snprintf(d.title, sizeof d.title, "%.99s", Msg_List_Title(index) ? Msg_List_Title(index) : "");
    int count = Msg_List_Count(index);
    // The check box needs 20 pixels more than the plain margin of 50.
    d.content_height = count * 16 + ((g_check_request || g_check_text) ? 70 : 50);
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        std::string line = without_newline(Msg_List_Line(index, i));
        const char *shown = line.c_str();
        while (shown[0] == '^' && shown[1]) shown += 2;  // prefixes are not shown
        // Measured without prefixes, as they take no room in the window. A lone ^ at the end of a
        // line counts as text.
        widest = std::max(widest, Elem_Label_Width(shown, 4096));
    }
    // A widest line of 300 gives 340; the limit of 800 below turns the horizontal slider on.
    g_width = count ? widest + 40 : 40;
    if (g_width > 800) {
        g_width = 800;
        g_hslider = 1;
    }
    d.content_width = g_width;
    g_page.hslider = g_hslider;
    g_page.vslider = 1;
    g_page.builder = painter;
    while (M_LEFT && !getkeymask()) Get_Mouse_Event();
    RegDlg_Run_Register(&d, 1, &g_page);
}

// The current list when it is open, else -1.
int current_open_list() {
    int index = Msg_List_Current();
    return Msg_Is_Enabled() && Msg_List_Is_Open(index) ? index : -1;
}

// Null text selects the standard caption. none_result is returned when no current list is open.
int with_check(const char *text, int none_result) {
    int index = current_open_list();
    if (index < 0) return none_result;
    g_check_request = text ? 0 : 1;
    g_check_text = text;
    // Reset before the window opens, or the last user's tick would show again.
    g_check_result = 0;
    show_window(index);
    // Cleared so that a later plain Msg_List_Show gets no check box.
    g_check_request = 0;
    g_check_text = nullptr;
    return g_check_result;
}

} // namespace

void Msg_Set_Window_Colour(int colour) { g_colour = colour; }

void Msg_List_Show(int index, int kind) {
    if (!Msg_Is_Enabled() || !Msg_List_Is_Open(index)) return;
    // The mode stays set after the call; the caller's former mode is not restored.
    Msg_Set_Sink_Mode(kind);
    int count = Msg_List_Count(index);
    if (kind == 1) {
        for (int i = 0; i < count; ++i) Msg_Print("%s", without_newline(Msg_List_Line(index, i)).c_str());
    } else if (kind == 4) {
        show_window(index);
        Msg_Set_Sink_Mode(4);
    } else {
        Init_Message();
        for (int i = 0; i < count; ++i) {
            std::string line = without_newline(Msg_List_Line(index, i));
            const char *p = line.c_str();
            while (p[0] == '^' && p[1]) p += 2;
            Fill_Message(p);
        }
        if (Msg_List_Symbol(index) > 0) Set_Message_Symbol(Msg_List_Symbol(index), 1, 0, 0);
        Draw_Message();
    }
}

void Msg_List_Show_Current(int kind) { Msg_List_Show(Msg_List_Current(), kind); }

int Msg_Show_Hint_Once(void) {
    // Tested first because with_check's 1 for "no list" would look like a tick. The result is 0
    // when the user ticked the box, else 1.
    if (current_open_list() < 0) return 1;
    return with_check(nullptr, 1) ? 0 : 1;
}

// Null is replaced by a non-null pointer, so the caller's caption is used and not the standard
// one.
int Msg_Show_With_Check(const char *text) { return with_check(text ? text : "", 0) ? 1 : 0; }

int Msg_Window_Width(void) { return g_width; }
int Msg_Window_HSlider(void) { return g_hslider; }

void Msg_List_To_Notes(FILE *list) {
    // Emptied first, so notes from an earlier call do not mix in.
    OList_Reset_Note_List(4);
    int index = Msg_List_Current();
    int count = Msg_List_Count(index);
    for (int i = 0; i < count; ++i) {
        // the sink's ^ prefixes only mean something in the message window: dropped here too
        std::string line = without_newline(Msg_List_Line(index, i));
        const char *text = line.c_str();
        while (text[0] == '^' && text[1]) text += 2;
        // The literal is split because b is a hexadecimal digit and would otherwise be read as
        // part of the \xCE escape.
        OList_Add_Note(4, "\xCE" "b%s", text);
    }
    OList_Write_Note_List(list, 4, -1.0);
}
