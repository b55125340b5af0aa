// The help window of the interactive back end: one window of its own beside the program's window
// that shows a help topic (title in its frame, the text wrapped at the window's width) with a
// "Schließen" button. It does not block the program; a further topic replaces the one shown and
// brings the window to the front.
#include "plat_help.h"

#ifdef PLATFORM_WITH_FLTK

#include "plat_cp850.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <string>

bool plat_fltk_window_up();

namespace {

const int kW = 600, kH = 520, kPad = 8, kButtonW = 100, kButtonH = 28;

struct Help_Window {
    Fl_Double_Window *win = nullptr;
    Fl_Text_Display *view = nullptr;
    Fl_Text_Buffer *text = nullptr;
    std::string title;
};
Help_Window g_help;

void close_help(Fl_Widget *, void *) {
    if (g_help.win) g_help.win->hide();
}

void make_window() {
    g_help.win = new Fl_Double_Window(kW, kH, "Hilfe");
    g_help.text = new Fl_Text_Buffer();
    g_help.view = new Fl_Text_Display(kPad, kPad, kW - 2 * kPad, kH - 3 * kPad - kButtonH);
    g_help.view->buffer(g_help.text);
    g_help.view->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    g_help.view->textsize(14);
    auto *close = new Fl_Button(kW - kPad - kButtonW, kH - kPad - kButtonH, kButtonW, kButtonH, "Schließen");
    close->callback(close_help);
    g_help.win->resizable(g_help.view);
    g_help.win->callback(close_help);
    g_help.win->size_range(320, 240);
    g_help.win->end();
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
    Fl::flush();
    return true;
}

#endif
