// The interactive back end: one FLTK double-buffered window that shows the core's screen surface
// and feeds mouse, wheel and keys (as DOS-style codes) into the core's input queue; it also
// carries the frame title, the close button, the clipboard and the mouse-cursor shapes.
#include "plat_os.h"
#include "../core/core.h"

#ifdef PLATFORM_WITH_FLTK

#include "fltk_focus.h"
#include "vexowin_draw.h"

#include <FL/Fl.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

void plat_fltk_message_boxes(bool on);

namespace {

using plat::core::Event;

class Screen_Window;
Screen_Window *g_win = nullptr;
int g_min_w = 0, g_min_h = 0;  // the least size the window takes
// Whether the program takes size changes (it laid its page out and set its size callback): until
// then a size change of the window waits, and the size the window has then is handed over.
bool g_sizes_taken = false;
std::string g_paste;
bool g_paste_done = false;
std::vector<unsigned char> g_row;

void row_callback(void *, int x, int y, int w, uchar *buf) {
    cairo_surface_t *s = plat::core::surface();
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    if (y >= cairo_image_surface_get_height(s)) {
        std::memset(buf, 0, (std::size_t)w * 3);
        return;
    }
    const uint32_t *row = reinterpret_cast<const uint32_t *>(data + (std::size_t)y * stride);
    int sw = cairo_image_surface_get_width(s);
    for (int i = 0; i < w; ++i) {
        uint32_t p = x + i < sw ? row[x + i] : 0;
        buf[i * 3] = (p >> 16) & 255, buf[i * 3 + 1] = (p >> 8) & 255, buf[i * 3 + 2] = p & 255;
    }
}

void push(Event::Kind k, int x, int y, int button, int value) {
    Event e;
    e.kind = k, e.x = x, e.y = y, e.button = button, e.value = value;
    plat::core::push_event(e);
}

// A click takes the keyboard to the window clicked when another window holds it (the separate
// sketch window, which may take it when it opens or comes to the front, or the help window, which
// takes it when it opens), as a window manager that focuses on click would: the keys typed next
// belong to the field clicked. Where no window holds it (no window manager: the keys go to the
// window under the pointer, the one clicked) the keyboard stays as it is.
void take_keyboard_on_click(Fl_Window *w) { plat_fltk_focus_take(w, false); }

// The window of another program's this window belongs to (0: none), and this window's own.
Window g_owner = 0, g_self = 0;

// A window that belongs to another program's window only shows (the separate sketch window: it
// takes no key). A window manager that gives it the keyboard (a new window gets it, or a click
// on it) would have the keys typed next go nowhere, while the user works in the program's window:
// the keyboard goes on to that window. Where the keys follow the pointer (no window manager) the
// pointer decides, as for any window.
int hand_keyboard_to_owner(void *event, void *) {
    const XEvent *e = static_cast<const XEvent *>(event);
    if (e->type != FocusIn || !g_owner || !g_self || e->xfocus.window != g_self || e->xfocus.detail == NotifyPointer ||
        e->xfocus.mode != NotifyNormal)
        return 0;
    XWindowAttributes a{};
    if (XGetWindowAttributes(fl_display, g_owner, &a) && a.map_state == IsViewable) {
        XSetInputFocus(fl_display, g_owner, RevertToPointerRoot, CurrentTime);
        XFlush(fl_display);
    }
    return 0;
}

// The window's ancestor that is a child of the root: the window itself, or the frame a window
// manager put it in.
Window top_level_of(Window w) {
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(fl_display, w, &root, &parent, &children, &n)) return w;
        if (children) XFree(children);
        if (parent == root || parent == 0) return w;
        w = parent;
    }
}

// Whether the top-level window (or the window a manager's frame holds) is another program's
// window that belongs to `owner` (WM_TRANSIENT_FOR: the separate sketch window).
bool belongs_to(Window top, Window owner, int depth = 0) {
    Window to = 0;
    if (XGetTransientForHint(fl_display, top, &to) && to == owner && !fl_find(top)) return true;
    if (depth > 1) return false;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    bool found = false;
    if (!XQueryTree(fl_display, top, &root, &parent, &children, &n)) return false;
    for (unsigned i = 0; i < n && !found; ++i) found = belongs_to(children[i], owner, depth + 1);
    if (children) XFree(children);
    return found;
}

// The windows that belong to the window (the separate sketch window) come just above it, so
// that they stay in sight while the user works in it.
void raise_owned(Fl_Window *w) {
    const Window own = fl_xid(w);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(fl_display, RootWindow(fl_display, fl_screen), &root, &parent, &children, &n)) return;
    std::vector<Window> owned;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(fl_display, children[i], &a) && a.map_state == IsViewable &&
            belongs_to(children[i], own))
            owned.push_back(children[i]);
    }
    if (children) XFree(children);
    for (Window top : owned) XRaiseWindow(fl_display, top);
}

// A click on the window brings it in front of another program's window that covers a part of it,
// as a window manager that raises a window on a click does; where none runs nothing else would,
// and the covered part stayed out of reach. The windows that belong to it (the separate sketch
// window) then come just above it again, in sight while the user works, unless a dialog or a box
// stands over the page: that stays in front of everything. A window of this program that is open
// (the help or the list viewer the user is reading) stays in front of it.
bool other_window_open(Fl_Window *w) {
    for (Fl_Window *other = Fl::first_window(); other; other = Fl::next_window(other))
        if (other != w && other->shown() && other->visible()) return true;
    return false;
}
void raise_on_click(Fl_Window *w) {
    if (other_window_open(w)) return;
    XRaiseWindow(fl_display, top_level_of(fl_xid(w)));
    if (!plat::core::dialog_shown()) raise_owned(w);
    XFlush(fl_display);
}

class Screen_Window : public Fl_Double_Window {
  public:
    Screen_Window(int w, int h) : Fl_Double_Window(w, h, "") {}
    // A size change of the client area goes through the queue: the core makes the surface anew
    // at the new size and then calls the program's size callback. Below its least size (where no
    // window manager holds it there, or where the manager held the window but gave its frame the
    // smaller size asked for) the window asks for the size it must have, and the program keeps
    // drawing for the least size: the tabs, the button bar and the sliders stay in reach.
    void resize(int x, int y, int w, int h) override {
        bool changed = w != this->w() || h != this->h();
        Fl_Double_Window::resize(x, y, w, h);
        if (!shown() || !g_sizes_taken) return;
        hand_over(changed, std::max(w, g_min_w), std::max(h, g_min_h));
        hold_least_size();
    }
    // A size for the program, once: take_sizes may have handed over the size a change brings
    // before the change reached the window.
    void hand_over(bool changed, int want_w, int want_h) {
        const std::array<int, 2> want = {want_w, want_h};
        if (!changed || want == handed_) return;
        push(Event::Resize, want_w, want_h, 1, 0);
        handed_ = want;
    }
    // The program takes size changes from now on: a size the window got while the program built
    // its first page, or while a box stood over it at the start, is handed over at once, so that
    // the page is laid out for the window as it is.
    void take_sizes() {
        g_sizes_taken = true;
        if (!shown()) return;
        // the size the X server gave the window: a change of it may not have reached the window yet
        XWindowAttributes a{};
        int now_w = w(), now_h = h();
        if (XGetWindowAttributes(fl_display, fl_xid(this), &a)) now_w = a.width, now_h = a.height;
        const int want_w = std::max(now_w, g_min_w), want_h = std::max(now_h, g_min_h);
        hand_over(want_w != NPIXEL_X || want_h != NPIXEL_Y, want_w, want_h);
        // a change still on its way is held to the least size when it arrives (resize)
        if (now_w == w() && now_h == h()) hold_least_size();
    }
    // A frame smaller than the window but not below the least size is left alone: it is a size
    // change on its way (the manager sizes its frame first), which the window gets next.
    void hold_least_size() {
        const int want_w = std::max(w(), g_min_w), want_h = std::max(h(), g_min_h);
        int frame_w = want_w, frame_h = want_h;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (XQueryTree(fl_display, fl_xid(this), &root, &parent, &children, &n) && parent && parent != root) {
            XWindowAttributes frame{};
            if (XGetWindowAttributes(fl_display, parent, &frame)) frame_w = frame.width, frame_h = frame.height;
        }
        if (children) XFree(children);
        const bool short_of = want_w != w() || want_h != h() || frame_w < g_min_w || frame_h < g_min_h;
        // asked once for each state met: a manager that will not give the size is not asked for ever
        const std::array<int, 4> state = {w(), h(), frame_w, frame_h};
        if (!short_of || state == asked_) return;
        asked_ = state;
        XResizeWindow(fl_display, fl_xid(this), want_w, want_h);
        XFlush(fl_display);
    }

    void draw() override {
        cairo_surface_flush(plat::core::surface());
        fl_draw_image(row_callback, nullptr, 0, 0, w(), h(), 3);
    }
    int handle(int ev) override {
        int button = Fl::event_button() == FL_RIGHT_MOUSE ? 2 : 1;
        switch (ev) {
        case FL_PUSH:
            // a click gives the window the keyboard within FLTK, so that keys come to it as keys
            if (Fl::focus() != this) Fl::focus(this);
            raise_on_click(this);
            take_keyboard_on_click(this);
            push(Event::Move, Fl::event_x(), Fl::event_y(), 1, 0);
            push(Event::Press, Fl::event_x(), Fl::event_y(), button, 0);
            return 1;
        case FL_RELEASE: push(Event::Release, Fl::event_x(), Fl::event_y(), button, 0); return 1;
        case FL_MOVE:
        case FL_DRAG: push(Event::Move, Fl::event_x(), Fl::event_y(), 1, 0); return 1;
        case FL_MOUSEWHEEL: push(Event::Wheel, Fl::event_x(), Fl::event_y(), 1, -Fl::event_dy()); return 1;
        // A key comes as FL_KEYDOWN while the window holds FLTK's focus, else (no window manager
        // gave it the focus: the pointer's window takes the keys) as FL_SHORTCUT: both are the
        // user's key, or Return, Escape and Tab would go nowhere.
        case FL_SHORTCUT:
            // only a key that came to this window: FLTK offers other windows' shortcuts (the
            // help window's Escape) to the window under the pointer too
            if (!fl_xevent || fl_xevent->xany.window != fl_xid(this)) return 0;
            [[fallthrough]];
        case FL_KEYDOWN: {
            // a key the X server gave to another window of the program (the help window under the
            // pointer, where no window manager moves FLTK's focus to it) is that window's: FLTK
            // offers it here first only because this window held its focus last
            if (fl_xevent && (fl_xevent->type == KeyPress || fl_xevent->type == KeyRelease) &&
                fl_xevent->xany.window != fl_xid(this))
                return 0;
            int code = plat_fltk_key_code(Fl::event_key(), Fl::event_state(), Fl::event_text());
            if (code >= 0) push(Event::Key, 0, 0, 1, code);
            return 1;
        }
        case FL_PASTE:
            g_paste.assign(Fl::event_text(), (std::size_t)Fl::event_length());
            g_paste_done = true;
            return 1;
        case FL_FOCUS:
        case FL_UNFOCUS:
        case FL_ENTER:
        case FL_LEAVE: return 1;
        default: return Fl_Double_Window::handle(ev);
        }
    }

  private:
    std::array<int, 4> asked_{};
    std::array<int, 2> handed_{};  // the size handed over to the program last
};

void close_callback(Fl_Widget *, void *) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    push(Event::Close, 0, 0, 1, 0);
}

void fltk_present() {
    if (!g_win) return;
    g_win->redraw();
    Fl::flush();
}

bool fltk_wait(int timeout_ms) {
    if (!g_win) return false;
    // the idle ticks run at least every 50 ms while nothing happens
    if (timeout_ms < 0) {
        while (!plat::core::peek_event()) {
            Fl::wait(0.05);
            Plat_Run_Idle_Ticks();
        }
        return true;
    }
    long long end = Plat_Clock_Ms() + timeout_ms;
    for (long long left = timeout_ms; left >= 0 && !plat::core::peek_event(); left = end - Plat_Clock_Ms()) {
        Fl::wait(std::min<long long>(left, 50) / 1000.0);
        Plat_Run_Idle_Ticks();
        if (left == 0) break;
    }
    return plat::core::peek_event() != nullptr;
}

void fltk_title(const char *utf8) {
    if (g_win) g_win->copy_label(utf8);
}

void fltk_set_clipboard(const std::string &utf8) { Fl::copy(utf8.c_str(), (int)utf8.size(), 1); }

bool fltk_get_clipboard(std::string &utf8) {
    if (!g_win) return false;
    g_paste_done = false;
    g_paste.clear();
    Fl::paste(*g_win, 1);
    for (int i = 0; i < 40 && !g_paste_done; ++i) Fl::wait(0.025);
    if (!g_paste_done) return false;
    utf8 = g_paste;
    return true;
}

void fltk_cursor(int shape) {
    if (!g_win) return;
    g_win->cursor(shape == 18 ? FL_CURSOR_HAND : shape == 6 ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
}

void fltk_shutdown() {
    if (!g_win) return;
    plat_fltk_message_boxes(false);
    g_win->hide();
    Fl::flush();
    delete g_win;
    g_win = nullptr;
    Fl::check();
}

// The window's size as the X server has it, also where the window has not yet had the event that
// tells it: the size hints sent next carry the window's size, and a manager may take them as the
// size to give the window, undoing a change the user made.
void size_from_server() {
    XWindowAttributes a{};
    if (!g_win->shown() || !XGetWindowAttributes(fl_display, fl_xid(g_win), &a)) return;
    if (a.width != g_win->w() || a.height != g_win->h()) g_win->resize(g_win->x(), g_win->y(), a.width, a.height);
}

void fltk_resizable(bool on) {
    if (!g_win) return;
    size_from_server();
    if (on) {
        g_win->size_range(g_min_w = 320, g_min_h = 240);
        g_win->take_sizes();
    } else {
        g_sizes_taken = false;
        g_win->size_range(g_min_w = g_win->w(), g_min_h = g_win->h(), g_win->w(), g_win->h());
    }
}

void fltk_size_range(int minw, int minh, int maxw, int maxh) {
    if (!g_win) return;
    size_from_server();
    g_min_w = minw, g_min_h = minh;
    g_win->size_range(minw, minh, maxw, maxh);
    if (g_sizes_taken) g_win->take_sizes();
}

// Fl_Window::show on a window already shown brings it to the front. It is raised for a box or a
// dialog drawn in it, which waits for its answer: it takes the keyboard too, wherever the pointer
// rests.
void fltk_raise() {
    if (!g_win) return;
    g_win->show();
    plat_fltk_focus_take(g_win, true);
    Fl::flush();
}

// The place of the window's frame where a window manager put it in one: a window asked for at a
// place stands there with its frame (the manager adds its border), so the frame's place brings it
// back where it was, not a border's width lower right at every start.
bool fltk_place(int *x, int *y) {
    if (!g_win || !g_win->shown()) return false;
    *x = g_win->x(), *y = g_win->y();
    XWindowAttributes a{};
    const Window top = top_level_of(fl_xid(g_win));
    if (top != fl_xid(g_win) && XGetWindowAttributes(fl_display, top, &a)) *x = a.x, *y = a.y;
    return true;
}

// The window asked for at the size it has: a window manager that gave the window another size
// than its frame (evilwm holds the window at its least size but lets the frame follow a smaller
// request) fits the frame to it, so that the whole window is seen.
void fltk_confirm_size() {
    if (!g_win || !g_win->shown()) return;
    XResizeWindow(fl_display, fl_xid(g_win), g_win->w(), g_win->h());
    XFlush(fl_display);
}

// The last dialog over the page closed: the windows that belong to the window come just above it
// again (a window of this program that is open stays in front of them).
void fltk_raise_owned() {
    if (!g_win || !g_win->shown() || other_window_open(g_win)) return;
    raise_owned(g_win);
    XFlush(fl_display);
}

unsigned long fltk_native() { return g_win && g_win->shown() ? (unsigned long)fl_xid(g_win) : 0; }

// FLTK's native file chooser: a save dialog that confirms overwriting, or an open dialog.
bool fltk_choose_file(bool save, const std::string &title, const std::string &folder, const std::string &filter,
                      std::string &path) {
    Fl_Native_File_Chooser chooser;
    chooser.type(save ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE : Fl_Native_File_Chooser::BROWSE_FILE);
    if (save) chooser.options(Fl_Native_File_Chooser::SAVEAS_CONFIRM);
    chooser.title(title.c_str());
    if (!folder.empty()) chooser.directory(folder.c_str());
    if (!filter.empty()) chooser.filter(filter.c_str());
    if (chooser.show() != 0) return false;
    const char *name = chooser.filename();
    if (!name || !*name) return false;
    path = name;
    return true;
}

const plat::core::Backend kBackend = {
    "fltk",      fltk_present,  fltk_wait,         fltk_title,      fltk_set_clipboard, fltk_get_clipboard,
    fltk_cursor, fltk_shutdown, fltk_native,       fltk_resizable,  fltk_choose_file,   fltk_size_range,
    fltk_raise,  fltk_place,    fltk_confirm_size, fltk_raise_owned};

} // namespace

bool plat_fltk_start(int w, int h, int x, int y, const int *beside, unsigned long owner) {
    Display *probe = XOpenDisplay(nullptr);
    if (!probe) return false;
    // The probe is closed only once FLTK's own connection stands: an X server whose last client
    // leaves resets itself (a tenth of a second and more), and the program would wait for that
    // where it is the display's only client (no window manager).
    fl_open_display();
    XCloseDisplay(probe);
    int sx, sy, sw, sh;
    Fl::screen_work_area(sx, sy, sw, sh);
    if (beside && x < 0) {
        // a window that stands beside another (x, y, w, h): right of it, else left of it, else
        // below it, where the screen has room; else in the screen's lower right corner, where a
        // window of no size of its own takes no more than the room right of and below the other
        // one, or its least size (380 x 320), so that it covers as little of that window as it can
        constexpr int kLeastW = 380, kLeastH = 320;
        const bool own_size = w > 0 && h > 0;
        if (!own_size) w = std::max(kLeastW, sw / 3), h = std::max(kLeastH, sh / 2);
        w = std::min(w, std::max(sw, 320)), h = std::min(h, std::max(sh, 240));
        const int right = sx + sw - (beside[0] + beside[2]), left = beside[0] - sx;
        const int below = sy + sh - (beside[1] + beside[3]);
        if (right >= w) {
            x = beside[0] + beside[2], y = std::max(sy, beside[1]);
        } else if (left >= w) {
            x = beside[0] - w, y = std::max(sy, beside[1]);
        } else if (below >= h) {
            x = sx + sw - w, y = beside[1] + beside[3];
        } else {
            if (!own_size) w = std::max(kLeastW, right), h = std::max(kLeastH, below);
            x = sx + sw - w, y = sy + sh - h;
        }
        x = std::max(x, 0), y = std::max(y, 0);
    }
    if (w <= 0 || h <= 0) w = std::max(1024, sw - 16), h = std::max(768, sh - 40);
    plat::core::make_screen(w, h);
    g_win = new Screen_Window(w, h);
    if (x >= 0 && y >= 0) g_win->position(x, y);
    g_win->callback(close_callback);
    // the window takes any size from the start, as a user or a window manager may give it one
    // while the program builds its first page (or a box stands over it): the program lays its
    // page out for it once it takes size changes
    g_sizes_taken = false;
    g_win->size_range(g_min_w = 320, g_min_h = 240);
    g_win->end();
    g_win->show();
    // a window of another program's (the separate sketch window) belongs to that program's window
    if (owner) {
        XSetTransientForHint(fl_display, fl_xid(g_win), owner);
        g_owner = owner, g_self = fl_xid(g_win);
        Fl::add_system_handler(hand_keyboard_to_owner, nullptr);
    }
    plat::core::set_backend(&kBackend);
    plat_fltk_message_boxes(true);
    for (int i = 0; i < 200 && !g_win->visible(); ++i) Fl::wait(0.01);
    fltk_present();
    return true;
}

bool plat_fltk_window_up() { return g_win != nullptr; }

// The program's window on the screen (its position and size), for a window that opens beside it.
bool plat_fltk_window_frame(int *x, int *y, int *w, int *h) {
    if (!g_win || !g_win->shown()) return false;
    *x = g_win->x(), *y = g_win->y(), *w = g_win->w(), *h = g_win->h();
    return true;
}

#endif
