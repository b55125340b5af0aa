// Internal interface of the window-library core: the screen surface, the input queue, the clock
// and the hooks a back end (the FLTK window) fills. Only platform sources include this.
#pragma once

#include <cairo.h>
#include <string>
#include <vector>

namespace plat::core {

struct Event {
    enum Kind { Move, Press, Release, Wheel, Key, Code, Edit, Close, Resize, Wait, Snap } kind = Move;
    int x = 0, y = 0;    // pointer (Move, Press, Release); new size (Resize)
    // Wait (headless scripts only): value milliseconds pass on the clock with no input; a timed
    // wait takes as much of it as its timeout, an unlimited wait lets all of it pass.
    int button = 1;      // 1 left, 2 right
    int value = 0;       // wheel delta, key code, sheet code, end key of an edit
    std::string text;    // edit answer (code page 850); Snap: the PNG file to write
    // A key the sheet editor handed to an escape area's handler (put back at the head of the
    // queue for it); when it is still there at the editor's next call, nobody took it.
    bool handed = false;
};

// The back end of the interactive mode; null members are skipped.
struct Backend {
    const char *name;
    void (*present)();                      // show the surface
    bool (*wait)(int timeout_ms);           // pump window events into the queue; false on timeout
    void (*set_title)(const char *utf8);
    void (*set_clipboard)(const std::string &utf8);
    bool (*get_clipboard)(std::string &utf8);
    void (*set_cursor)(int shape);
    void (*shutdown)();
    unsigned long (*native_window)();
    void (*set_resizable)(bool on);         // the user may resize the window (a size callback is set)
    // The file-name dialog: save (true) or open, title, start folder and filter in UTF-8, the filter
    // as "NAME\tPATTERN". True with the chosen path, false when the user cancelled.
    bool (*choose_file)(bool save, const std::string &title, const std::string &folder, const std::string &filter,
                        std::string &path);
    void (*set_size_range)(int minw, int minh, int maxw, int maxh);  // limits of the user's resizing
    void (*raise)();                        // shows the window above the others
    bool (*place)(int *x, int *y);          // the window's place on the screen; false when unknown
    void (*confirm_size)();                 // asks for the window at its present size (the frame follows)
    void (*raise_owned)();                  // brings the windows that belong to it just above it
};

// ---- screen ----
void ensure_screen();                       // lazily makes the default surface
void make_screen(int w, int h);             // (re)creates the surface, clears it, resets clip
// A new size of the window: the surface made anew with what the old one showed in its upper left
// part, until the program's size callback draws it again.
void resize_screen(int w, int h);
bool size_callback_set();                   // the program takes size changes (NXESetSizeFct)
bool return_flag_set();                     // the sheet editor's return flag is set and raised
cairo_surface_t *surface();
cairo_t *context();                         // with the current clip applied
void reset_drawing_state();
void present();                             // hands the surface to the back end
void record_text(int x, int y, const std::string &cp850, double angle_deg = 0);
void reset_texts();
int text_width(const char *text, int count);  // in the current raster font
void font_reset();
// A text of `px` pixels in the plain sans face, turned anticlockwise by `angle_deg` about (x, y):
// column 0 ends it at the point, 1 centres it, 2 begins it there; row 1 sets its baseline on the
// point, 2 its middle, 3 its top. Recorded among the drawn texts.
void draw_text_anchored(double x, double y, const char *cp850, double px, double angle_deg, int column, int row,
                        int colour);

// ---- input ----
void push_event(const Event &e);
void unget_event(const Event &e);
// Takes the next event. timeout_ms < 0 waits without limit. Returns false on a timeout (the
// clock then advanced by the timeout). In headless strict mode an unlimited wait on an empty
// queue throws ScriptError naming `caller`. Close events are handled inside (close callback).
bool next_event(Event &e, int timeout_ms, const char *caller);
const Event *peek_event();
// The pointer's presses and releases waiting in the queue, taken out in their order: a box that
// opens now sets them aside, as they were meant for what the window showed before it.
std::vector<Event> take_waiting_clicks();
// Puts clicks taken by take_waiting_clicks back at the head of the queue, in their order; a press
// whose release is not among them gets one at its place (the box took the real one).
void put_back_clicks(const std::vector<Event> &clicks);
void apply_pointer(const Event &e);         // updates M_XPOS/M_YPOS/M_LEFT/M_RIGHT/M_SCROLL
void reset_input();
void clear_keys();
void push_key(int code);
bool strict();
void set_strict(bool on);
void note_progress();                       // an event was taken; resets the idle counter
void idle_tick(const char *caller);         // a wait found nothing; throws after too many

// ---- clock ----
long long clock_ms();
void sleep_ms(int ms);
void reset_clock();

// ---- mode and back end ----
void set_backend(const Backend *b);
const Backend *backend();
bool headless();
[[noreturn]] void close_granted();

// ---- sheets ----
void reset_sheets();
// Whether a dialog or a message box stands over the program's page (a sheet over the page's own).
bool dialog_shown();
std::string &clipboard();
// The next scripted answer of the file-name dialog; false when none is scripted.
bool take_file_answer(bool &chosen, std::string &path);

} // namespace plat::core

#ifdef PLATFORM_WITH_FLTK
// Starts the FLTK window of w x h pixels (0: from the display) and installs its back end;
// false when no display can be opened.
// Opens the window w x h (the screen's work area for 0), at (x, y) on the screen when x >= 0, or,
// without a place, beside the window of the rectangle beside (x, y, w, h) when one is given;
// owner: the X window of the program the window belongs to (0: none), which keeps it in sight.
bool plat_fltk_start(int w, int h, int x = -1, int y = -1, const int *beside = nullptr, unsigned long owner = 0);
#endif
// Maps an FLTK key (Fl::event_key, Fl::event_state, Fl::event_text) to the DOS-style code the
// program uses; -1 for keys it does not know. Defined where the FLTK headers exist.
int plat_fltk_key_code(int fl_key, int state, const char *utf8_text);
