// Message boxes in the interactive window: while the FLTK window is up, every box of the window
// library (Draw_Message, Answer_is_Yes, PrintMessage, Show_Message) is drawn on the screen as a
// sheet of its own in the middle of the window, with its title, its lines and an "OK" button, or
// "Ja" and "Nein" for a question, and waits for the answer. Without the window the boxes stay
// headless (standard error in a batch run).
#include "../core/core.h"
#include "vexowin_draw.h"
#include "vexowin_env.h"
#include "vexowin_input.h"
#include "vexowin_msg.h"
#include "vexowin_sheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kLineH = 18, kPad = 20, kTitleH = 24, kButtonsH = 44;
const int kFont = 0x1000;

int text_width(const std::string &t) {
    int box[4];
    pxQTxX(t.c_str(), -1, box);
    return box[2] - box[0];
}

struct Box_Place {
    int x1, y1, x2, y2;
};

Box_Place place_of(const Plat_Message_Box &box, bool buttons) {
    Pop_RFont(kFont);
    int w = std::max(280, text_width(box.title) + 2 * kPad);
    for (const std::string &l : box.lines) w = std::max(w, text_width(l) + 2 * kPad);
    Push_RFont();
    w = std::min(w, NPIXEL_X - 20);
    int h = kTitleH + kPad + (int)box.lines.size() * kLineH + (buttons ? kButtonsH : kPad);
    h = std::min(h, NPIXEL_Y - 20);
    int x1 = std::max(0, (NPIXEL_X - w) / 2), y1 = std::max(0, (NPIXEL_Y - h) / 2);
    return {x1, y1, x1 + w - 1, y1 + h - 1};
}

void draw_lines(const Plat_Message_Box &box, const Box_Place &p) {
    int vp[4];
    pxQVwp(vp);
    pxView(p.x1 + 2, p.y1, p.x2 - 2, p.y2);
    Pop_RFont(kFont);
    pxFgc(Plat_Rgb(0, 0, 0));
    int y = p.y1 + kTitleH + kPad + 4;
    for (const std::string &l : box.lines) {
        pxText(p.x1 + kPad, y, l.c_str(), -1);
        y += kLineH;
    }
    Push_RFont();
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFlsh();
}

std::string title_of(const Plat_Message_Box &box, bool question) {
    if (!box.title.empty()) return box.title;
    return question ? "Frage" : "Hinweis";
}

// The box that Show_Message left on the screen until Quit_Message.
bool g_shown = false;
Box_Place g_shown_place{};

int show_box(const char *call, const Plat_Message_Box &box, int dflt) {
    const std::string name = call ? call : "";
    if (name == "Quit_Message") {
        if (g_shown) Restore_Screen_Rectangle(g_shown_place.x1, g_shown_place.y1, g_shown_place.x2, g_shown_place.y2);
        g_shown = false;
        pxFlsh();
        return 0;
    }
    // the box is drawn inside the program's window: that window comes in front of every other
    // one first (the separate sketch window's included), or the box would stand hidden under it
    // while the window waits for its answer
    Plat_Raise_Window();
    if (name == "Show_Message") {
        // no answer is awaited: the box is drawn over the screen and stays until Quit_Message
        if (g_shown) Restore_Screen_Rectangle(g_shown_place.x1, g_shown_place.y1, g_shown_place.x2, g_shown_place.y2);
        Box_Place p = place_of(box, false);
        Save_Screen_Rectangle(p.x1, p.y1, p.x2, p.y2);
        Draw_Prop_Sheet_Box(p.x1, p.y1, p.x2, p.y2);
        pxFgc(Plat_Rgb(0, 84, 147));
        pxRect(p.x1 + 2, p.y1 + 2, p.x2 - 2, p.y1 + 21);
        Pop_RFont(kFont);
        pxFgc(Plat_Rgb(255, 255, 255));
        pxText(p.x1 + 8, p.y1 + 16, title_of(box, false).c_str(), -1);
        Push_RFont();
        draw_lines(box, p);
        g_shown = true, g_shown_place = p;
        return 0;
    }
    const bool question = name == "Answer_is_Yes";
    // a click the window took before the box opened (the one that ended a field's editor and so
    // brought the box) is not the box's: it acts once the box is answered
    const std::vector<plat::core::Event> early = plat::core::take_waiting_clicks();
    Box_Place p = place_of(box, true);
    Define_Prop_Sheet(p.x1, p.y1, p.x2, p.y2, 1, 1, title_of(box, question).c_str(), 10, 1);
    const int by = p.y2 - 32, mid = (p.x1 + p.x2) / 2;
    if (question) {
        // "Ja" answers 1, "Nein" 2; Enter takes the default, Esc says no
        int yes = Add_Single_Button_to_PS(mid - 70, by, 0, 1, "Ja", dflt ? SYMBOLIC_OK_RASTER : nullptr, 0);
        int no = Add_Single_Button_to_PS(mid + 10, by, 0, 2, "Nein", SYMBOLIC_BREAK_RASTER, 0);
        if (!dflt) Move_Mouse_Cursor_to_Button_of_PS(no, 0, 0);
        else Move_Mouse_Cursor_to_Button_of_PS(yes, 0, 0);
    } else {
        int ok = Add_Single_Button_to_PS(mid - 30, by, 0, 1, "OK", SYMBOLIC_OK_RASTER, 0);
        Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
        // a box with nothing to cancel closes on Escape as on Return
        Set_Key_Code_to_PS(27, 1);
    }
    Push_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Activate_Prop_Sheet();
    draw_lines(box, p);
    int answer = 0;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1 || code == 2) {
            answer = code == 1 ? 1 : 0;
            break;
        }
        if (code == 0 && !question) {
            answer = 1;
            break;
        }
        // the close button or a return flag of another sheet: the box keeps waiting for its answer
        draw_lines(box, p);
    }
    Undefine_Prop_Sheet();
    Pop_Mouse_Move_Restriction();
    std::vector<plat::core::Event> later = early;
    if (M_LEFT && !getkeymask()) {
        // the button is still down from the press that brought the box: when its release came
        // before the box opened, it is among the clicks set aside and the press ends here;
        // waiting for it would take the user's next click instead
        auto first_left =
            std::find_if(later.begin(), later.end(), [](const plat::core::Event &e) { return e.button != 2; });
        if (first_left != later.end() && first_left->kind == plat::core::Event::Release) {
            later.erase(first_left);
            M_LEFT = 0;
        }
    }
    while (M_LEFT && !getkeymask()) Get_Mouse_Event();
    plat::core::put_back_clicks(later);
    return question ? answer : 1;
}

} // namespace

// Installed by the window's start and taken away when it goes.
void plat_fltk_message_boxes(bool on) { Plat_Message_Box_Hook = on ? show_box : nullptr; }
