// The keyboard focus of the program's own windows (see fltk_focus.h): set on the X server once a
// window is viewable, given back when it closes.
#include "fltk_focus.h"

#ifdef PLATFORM_WITH_FLTK

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace {

// A window the program opened, with the X window that had the keyboard before it.
struct Opened {
    Fl_Window *w;
    Window before;
    int tries;  // looks left for the window on the screen
};
std::vector<Opened> g_opened;

bool viewable(Window xid) {
    XWindowAttributes a{};
    return xid != None && XGetWindowAttributes(fl_display, xid, &a) && a.map_state == IsViewable;
}

// The window that has the keyboard; None where the keys go to the window under the pointer
// (PointerRoot, or the root, to whose windows the keys then go by the pointer too).
Window focus_now() {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(fl_display, &focus, &revert);
    return focus == PointerRoot || focus == DefaultRootWindow(fl_display) ? None : focus;
}

// The keyboard to the window; when that window goes away the keys follow the pointer again.
void give(Window xid) {
    XSetInputFocus(fl_display, xid, RevertToPointerRoot, CurrentTime);
    XFlush(fl_display);
}

std::vector<Opened>::iterator find(Fl_Window *w) {
    return std::find_if(g_opened.begin(), g_opened.end(), [w](const Opened &o) { return o.w == w; });
}

// Looks every 10 ms (for up to 5 s) whether the window is on the screen, and gives it the
// keyboard once it is: the X server takes no focus for a window not yet viewable.
void when_viewable(void *data) {
    auto *w = static_cast<Fl_Window *>(data);
    auto at = find(w);
    if (at == g_opened.end() || !w->shown()) return;
    if (viewable(fl_xid(w))) {
        give(fl_xid(w));
        at->tries = 0;
        return;
    }
    if (--at->tries > 0) Fl::repeat_timeout(0.01, when_viewable, data);
}

}  // namespace

void plat_fltk_focus_opened(Fl_Window *w) {
    if (!w || !w->shown()) return;
    auto at = find(w);
    if (at == g_opened.end()) {
        // the keyboard goes back to where it was before the first opening: a window shown
        // again (a further help topic) keeps what it remembered
        g_opened.push_back({w, focus_now(), 0});
        at = g_opened.end() - 1;
    }
    at->tries = 500;
    Fl::remove_timeout(when_viewable, w);
    when_viewable(w);
}

void plat_fltk_focus_closed(Fl_Window *w) {
    auto at = find(w);
    if (at == g_opened.end()) return;
    const Window before = at->before;
    g_opened.erase(at);
    Fl::remove_timeout(when_viewable, w);
    // the keyboard went elsewhere meanwhile (a click on the program's window took it): it stays
    const Window focus = focus_now();
    if (focus != None && (!w->shown() || focus != fl_xid(w)) && viewable(focus)) return;
    // back to the program's window that had it, where it is still on the screen; otherwise (it
    // followed the pointer, or another program's window had it) the keys follow the pointer
    Fl_Window *back = before != None ? fl_find(before) : nullptr;
    if (back && back != w && back->shown() && viewable(fl_xid(back)))
        give(fl_xid(back));
    else
        give(PointerRoot);
}

void plat_fltk_focus_take(Fl_Window *w, bool from_pointer) {
    if (!w || !w->shown()) return;
    const Window focus = focus_now();
    if (focus == fl_xid(w)) return;
    if (!from_pointer && focus == None) return;
    if (viewable(fl_xid(w))) give(fl_xid(w));
}

#endif
