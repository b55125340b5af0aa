// The help window of the interactive back end: one window of its own beside the program's window
// that shows a help topic (title in its frame, the text wrapped at the window's width) with a
// "Schließen" button. It does not block the program; a further topic replaces the one shown and
// brings the window to the front.
#include "plat_help.h"

#ifdef PLATFORM_WITH_FLTK

#include "fltk_focus.h"
#include "plat_cp850.h"

#include <FL/Fl.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <algorithm>
#include <string>

bool plat_fltk_window_up();
bool plat_fltk_window_frame(int *x, int *y, int *w, int *h);

namespace {

const int kW = 600, kH = 520, kPad = 8, kButtonW = 100, kButtonH = 28;

// The window takes the keyboard when it is clicked, as under a window manager that focuses on click:
// where none runs, the keyboard stays with the window that had it (Escape would not close this one).
class Help_Frame : public Fl_Double_Window {
  public:
    using Fl_Double_Window::Fl_Double_Window;
    int handle(int ev) override {
        if (ev == FL_PUSH) plat_fltk_focus_take(this, false);
        return Fl_Double_Window::handle(ev);
    }
};

struct Help_Window {
    Fl_Double_Window *win = nullptr;
    Fl_Text_Display *view = nullptr;
    Fl_Text_Buffer *text = nullptr;
    std::string title;
};
Help_Window g_help;

// The window closed (its button, Escape, the frame's close): the keyboard goes back to the window
// that had it before.
void close_help(Fl_Widget *, void *) {
    if (!g_help.win) return;
    g_help.win->hide();
    plat_fltk_focus_closed(g_help.win);
}

// Where the help window first opens: right of the program's window, else left of it, where the
// screen has room; else over the program's window at its lower right corner, below the tab bar and
// the button bar, so that a tab or a button clicked after F1 is still reached. A place the user
// gives the window later is kept.
void place_window() {
    int mx, my, mw, mh;
    if (!plat_fltk_window_frame(&mx, &my, &mw, &mh)) return;
    int sx, sy, sw, sh;
    Fl::screen_work_area(sx, sy, sw, sh);
    const int kBars = 80;  // the tab bar, the button bar and the annex label's own row
    int x, y;
    if (sx + sw - (mx + mw) >= kW) x = mx + mw, y = my;
    else if (mx - sx >= kW) x = mx - kW, y = my;
    else x = mx + mw - kW - kPad, y = std::max(my + kBars, my + mh - kH - kPad);
    x = std::max(sx, std::min(x, sx + sw - kW)), y = std::max(sy, std::min(y, sy + sh - kH));
    // on a low screen the window goes no higher than the bars' lower edge
    y = std::max(y, std::min(my + kBars, sy + sh - 240));
    g_help.win->position(x, y);
}

void make_window() {
    g_help.win = new Help_Frame(kW, kH, "Hilfe");
    g_help.text = new Fl_Text_Buffer();
    g_help.view = new Fl_Text_Display(kPad, kPad, kW - 2 * kPad, kH - 3 * kPad - kButtonH);
    g_help.view->buffer(g_help.text);
    g_help.view->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    g_help.view->textsize(14);
    // "Schließen" is the window's default: Return closes it, as Escape does
    auto *close = new Fl_Return_Button(kW - kPad - kButtonW, kH - kPad - kButtonH, kButtonW, kButtonH, "Schließen");
    close->callback(close_help);
    g_help.win->resizable(g_help.view);
    g_help.win->callback(close_help);
    g_help.win->size_range(320, 240);
    g_help.win->end();
    place_window();
}

} // namespace

bool plat_fltk_show_help(const Plat_Help_Topic &topic) {
    if (!plat_fltk_window_up()) return false;
    if (!g_help.win) make_window();
    std::string body;
    for (const std::string &l : topic.lines) body += plat::cp850_to_utf8(l) + "\n";
    g_help.text->text(body.c_str());
    g_help.view->scroll(0, 0);
    g_help.title = "Hilfe: " + plat::cp850_to_utf8(topic.title);
    g_help.win->label(g_help.title.c_str());
    g_help.win->show();
    // the help answers the keys at once (Escape closes it), wherever the pointer rests
    plat_fltk_focus_opened(g_help.win);
    Fl::flush();
    return true;
}

#endif
