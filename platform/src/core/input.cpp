// The one input queue of the window library, the mouse and key state, the clock, window-library
// messages, the frame (title, close callback), clipboard and user settings, and the choice of the
// mode at start. Headless waits on an empty queue are errors in strict mode, never busy loops.
#include "core.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_os.h"
#include "plat_script.h"
#include "vexowin_curob.h"
#include "vexowin_draw.h"
#include "vexowin_env.h"
#include "vexowin_input.h"
#include "vexowin_sheet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

int M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0, M_XPOS = 0, M_YPOS = 0;
int LAST_SHEET_EDIT_KEY = 0;

namespace {

using plat::core::Event;

std::deque<Event> g_queue;
std::deque<int> g_keys;
const plat::core::Backend *g_backend = nullptr;
bool g_strict = true;
int g_idle = 0;
long long g_slept_ms = 0;
Plat_Close_Fn g_close_fn = nullptr;
Plat_Size_Fn g_size_fn = nullptr;
std::string g_title;
std::string g_clipboard;
// Scripted answers of the file-name dialog: a chosen path (code page 850) or a cancel.
struct File_Answer {
    bool chosen;
    std::string path;
};
std::deque<File_Answer> g_file_answers;
std::map<std::string, std::string> g_user;
int g_cursor_shape = 0;
int g_mouse_mode = 0;  // pointer-placement mode of Set_msStCu_Mode (kept, nothing reads it)
int g_timer_on = 0;
struct Restriction {
    int x1, y1, x2, y2;
};
std::vector<Restriction> g_restrict;
std::vector<std::pair<int, int>> g_saved_pos;
// The last press taken from the input, as it came (its place not held by a restriction).
std::optional<Event> g_last_press;
constexpr int kIdleLimit = 2000;

void clamp_pointer(int &x, int &y) {
    if (g_restrict.empty()) return;
    const Restriction &r = g_restrict.back();
    x = std::max(r.x1, std::min(x, r.x2));
    y = std::max(r.y1, std::min(y, r.y2));
}

} // namespace

namespace plat::core {

void push_event(const Event &e) { g_queue.push_back(e); }
void unget_event(const Event &e) { g_queue.push_front(e); }
const Event *peek_event() { return g_queue.empty() ? nullptr : &g_queue.front(); }

std::vector<Event> take_waiting_clicks() {
    std::vector<Event> clicks;
    for (auto i = g_queue.begin(); i != g_queue.end();) {
        if (i->kind == Event::Press || i->kind == Event::Release) {
            clicks.push_back(*i);
            i = g_queue.erase(i);
        } else {
            ++i;
        }
    }
    return clicks;
}

void put_back_clicks(const std::vector<Event> &clicks) {
    std::vector<Event> all;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        all.push_back(clicks[i]);
        const bool released = i + 1 < clicks.size() && clicks[i + 1].kind == Event::Release &&
                              clicks[i + 1].button == clicks[i].button;
        if (clicks[i].kind == Event::Press && !released) {
            Event up = clicks[i];
            up.kind = Event::Release;
            all.push_back(up);
        }
    }
    for (auto i = all.rbegin(); i != all.rend(); ++i) g_queue.push_front(*i);
}
bool strict() { return g_strict; }
void set_strict(bool on) { g_strict = on; }
void note_progress() { g_idle = 0; }

void idle_tick(const char *caller) {
    if (++g_idle > kIdleLimit && headless()) {
        g_idle = 0;
        throw plat::ScriptError(std::string("headless: ") + caller +
                                " keeps waiting and the script has nothing more for it");
    }
}

void apply_pointer(const Event &e) {
    switch (e.kind) {
    case Event::Move:
    case Event::Press:
    case Event::Release:
    case Event::Wheel: {
        // the wheel turns where the pointer is: the window's wheel brings its place along (a
        // script's wheel, at -1 -1, turns where the pointer stands), so that it scrolls what is
        // under the pointer even where no move came before it
        if (e.kind == Event::Wheel && (e.x < 0 || e.y < 0)) {
            M_SCROLL = e.value;
            break;
        }
        int x = e.x, y = e.y;
        clamp_pointer(x, y);
        M_XPOS = x, M_YPOS = y;
        if (e.kind == Event::Press) (e.button == 2 ? M_RIGHT : M_LEFT) = 1;
        if (e.kind == Event::Release) (e.button == 2 ? M_RIGHT : M_LEFT) = 0;
        if (e.kind == Event::Wheel) M_SCROLL = e.value;
        break;
    }
    case Event::Key: g_keys.push_back(e.value); break;
    default: break;
    }
}

bool next_event(Event &e, int timeout_ms, const char *caller) {
    long long budget = timeout_ms;  // time left of a timed wait
    for (;;) {
        if (g_queue.empty() && g_backend && g_backend->wait) {
            present();
            if (!g_backend->wait(timeout_ms) && g_queue.empty()) {
                if (timeout_ms >= 0) return false;
                continue;
            }
        }
        if (g_queue.empty()) {
            if (timeout_ms >= 0) {
                // nothing can arrive in headless mode: the timeout passes on the virtual clock
                plat::headless::advance_clock(budget);
                idle_tick(caller);
                return false;
            }
            if (g_strict) throw plat::ScriptError(std::string("headless: ") + caller + " waits for input and the script is empty");
            Event esc;
            esc.kind = Event::Key;
            esc.value = 27;
            e = esc;
            return true;
        }
        if (Event &head = g_queue.front(); head.kind == Event::Wait) {
            // scripted time without input: a timed wait ends on it, an unlimited one lets it pass
            if (timeout_ms >= 0 && head.value >= budget) {
                plat::headless::advance_clock(budget);
                head.value -= (int)budget;
                if (head.value == 0) g_queue.pop_front();
                note_progress();
                return false;
            }
            plat::headless::advance_clock(head.value);
            budget -= head.value;
            g_queue.pop_front();
            note_progress();
            continue;
        }
        e = g_queue.front();
        g_queue.pop_front();
        if (e.kind == Event::Press) g_last_press = e;
        if (e.kind == Event::Close) {
            int answer = g_close_fn ? g_close_fn() : 0x8000;
            char line[32];
            std::snprintf(line, sizeof line, "CLOSE -> 0x%x", (unsigned)answer);
            plat::log_event(line);
            if (answer == 0x8000) close_granted();
            continue;
        }
        if (e.kind == Event::Snap) {
            plat::log_event("SNAP " + e.text);
            if (!plat::snapshot_png(e.text.c_str())) std::fprintf(stderr, "headless: snapshot %s not written\n", e.text.c_str());
            continue;
        }
        if (e.kind == Event::Resize) {
            resize_screen(e.x, e.y);
            if (g_size_fn) g_size_fn(e.x, e.y);
            // a timed wait ends at once, so that its caller sees what the size callback asked for
            // (the sheet editor's return flag) before the next event
            if (timeout_ms >= 0) return false;
            continue;
        }
        note_progress();
        return true;
    }
}

void reset_input() {
    g_queue.clear();
    g_keys.clear();
    g_restrict.clear();
    g_saved_pos.clear();
    g_last_press.reset();
    M_LEFT = M_RIGHT = M_SCROLL = M_XPOS = M_YPOS = 0;
    LAST_SHEET_EDIT_KEY = 0;
    g_idle = 0;
    g_cursor_shape = 0;
    g_user.clear();
    g_clipboard.clear();
}
void clear_keys() { g_keys.clear(); }
void push_key(int code) { g_keys.push_back(code); }

long long clock_ms() { return Plat_Clock_Ms(); }
void sleep_ms(int ms) {
    if (ms <= 0) return;
    g_slept_ms += ms;
    Plat_Sleep_Ms(ms);
}
void reset_clock() {
    plat::headless::set_virtual_clock(true, 0);
    g_slept_ms = 0;
}

void set_backend(const Backend *b) { g_backend = b; }
const Backend *backend() { return g_backend; }
bool headless() { return g_backend == nullptr; }

void close_granted() {
    Exit_Grafik_Mode();
    Plat_Exit(0);
}

std::string &clipboard() { return g_clipboard; }
bool take_file_answer(bool &chosen, std::string &path) {
    if (g_file_answers.empty()) return false;
    chosen = g_file_answers.front().chosen, path = g_file_answers.front().path;
    g_file_answers.pop_front();
    return true;
}

} // namespace plat::core

using plat::core::next_event;

// ---- graphics mode and frame ----

// The file in which NXESaveCreateWindowPos keeps the window size of a program:
// $XDG_CONFIG_HOME/<program>/window (~/.config without XDG_CONFIG_HOME); empty without either.
static std::string window_size_file(void) {
    const char *config = std::getenv("XDG_CONFIG_HOME");
    const char *home = std::getenv("HOME");
    std::string dir = config && *config ? config : home && *home ? std::string(home) + "/.config" : "";
    const char *program = CurOb_Programname();
    if (dir.empty() || !program || !*program) return {};
    return dir + "/" + program + "/window";
}

void Init_Grafik_Mode(void) {
    const char *mode = std::getenv("PLAT_MODE");
    const char *display = std::getenv("DISPLAY");
    bool want_window = mode ? std::strcmp(mode, "fltk") == 0 : (display && *display);
    // a window started beside another program's window (PLAT_BESIDE "x y w h", and that window's
    // X id where it is given) stands beside it and belongs to it
    int beside[4];
    unsigned long owner = 0;
    const char *near = std::getenv("PLAT_BESIDE");
    const bool has_beside =
        near && std::sscanf(near, "%d %d %d %d %lu", &beside[0], &beside[1], &beside[2], &beside[3], &owner) >= 4 &&
        beside[2] > 0 && beside[3] > 0;
    int w = 0, h = 0, x = -1, y = -1;
    // PLAT_SCREEN sizes the window of the program it is given to; a window beside another one
    // inherits it from that program's environment and keeps a size of its own
    if (const char *s = std::getenv("PLAT_SCREEN"); s && !has_beside) std::sscanf(s, "%dx%d", &w, &h);
#ifdef PLATFORM_WITH_FLTK
    if (want_window && w <= 0) {
        // a window whose size and place the program kept the last time opens there again
        if (std::FILE *f = std::fopen(window_size_file().c_str(), "r")) {
            if (std::fscanf(f, "%d %d", &w, &h) != 2 || w < 320 || h < 240 || w > 8192 || h > 8192) w = h = 0;
            else if (std::fscanf(f, "%d %d", &x, &y) != 2 || x < 0 || y < 0 || x > 16384 || y > 16384) x = y = -1;
            std::fclose(f);
        }
    }
    if (want_window && plat_fltk_start(w, h, x, y, has_beside ? beside : nullptr, has_beside ? owner : 0)) {
        plat::headless::set_virtual_clock(false);
        Init_RFont();
        return;
    }
#endif
    if (want_window) {
        // a window was asked for and cannot be opened: the run ends at once, saying why, with the
        // status of a run that changed nothing (it has not read or written anything yet)
        std::string line = "Das Programmfenster kann nicht geöffnet werden (Anzeige \""_cp;
        line += display ? display : "";
        line += "\" nicht erreichbar).\n";
        Plat_Console_Write(stderr, line.c_str());
        std::fflush(stderr);
        Plat_Exit(0);
    }
    plat::core::make_screen(w > 0 ? w : 1280, h > 0 ? h : 1024);
    Init_RFont();
    // a program started headless by a test takes its input from the script the test wrote
    static bool script_taken = false;
    if (!script_taken) {
        script_taken = true;
        if (!plat::load_script_from_environment()) Plat_Exit(86);
    }
}

void Exit_Grafik_Mode(void) {
    if (g_backend && g_backend->shutdown) g_backend->shutdown();
    g_backend = nullptr;
}

void NXESetFrameTitle(const char *text) {
    g_title = text ? text : "";
    plat::log_event("TITLE " + plat::cp850_to_utf8(g_title));
    if (g_backend && g_backend->set_title) g_backend->set_title(plat::cp850_to_utf8(g_title).c_str());
}
void NXESetCloseFct(Plat_Close_Fn fn) { g_close_fn = fn; }
void Set_msStCu_Mode(int mode) { g_mouse_mode = mode; }
void NXESaveCreateWindowPos(void) {
    // the window's size for the next start; headless runs keep nothing
    if (!g_backend) return;
    const std::string file = window_size_file();
    if (file.empty()) return;
    const std::string dir = file.substr(0, file.rfind('/'));
    mkdir(dir.substr(0, dir.rfind('/')).c_str(), 0700);
    mkdir(dir.c_str(), 0700);
    char tmp[1024];
    std::FILE *f = Plat_Temp_File_Create(dir.c_str(), ".window-", "w", tmp, sizeof tmp);
    if (!f) return;
    int x = -1, y = -1;
    const bool placed = g_backend->place && g_backend->place(&x, &y);
    const bool ok = placed ? std::fprintf(f, "%d %d %d %d\n", NPIXEL_X, NPIXEL_Y, x, y) > 0
                           : std::fprintf(f, "%d %d\n", NPIXEL_X, NPIXEL_Y) > 0;
    const bool closed = std::fclose(f) == 0;
    if (!(ok && closed && std::rename(tmp, file.c_str()) == 0)) std::remove(tmp);
    Plat_Temp_File_Forget(tmp);
}
void Plat_Raise_Window(void) {
    if (g_backend && g_backend->raise) g_backend->raise();
}
void Plat_Confirm_Window_Size(void) {
    if (g_backend && g_backend->confirm_size) g_backend->confirm_size();
}
int Plat_Window_Place(int *x, int *y, int *w, int *h) {
    int px = 0, py = 0;
    if (!g_backend || !g_backend->place || !g_backend->place(&px, &py)) return 0;
    if (x) *x = px;
    if (y) *y = py;
    if (w) *w = NPIXEL_X;
    if (h) *h = NPIXEL_Y;
    return 1;
}
bool plat::core::size_callback_set() { return g_size_fn != nullptr; }

void NXESetSizeFct(Plat_Size_Fn fn) {
    g_size_fn = fn;
    if (g_backend && g_backend->set_resizable) g_backend->set_resizable(fn != nullptr);
}

// ---- mouse ----

int Get_Mouse_Event(void) {
    for (int spins = 0;; ++spins) {
        const Event *head = plat::core::peek_event();
        if (head && (head->kind == Event::Code || head->kind == Event::Edit)) {
            // an edit answer is typed with the button up: a wait for the release ends on it
            if (head->kind == Event::Edit) M_LEFT = 0;
            plat::core::idle_tick("Get_Mouse_Event");
            return 0;
        }
        Event e;
        next_event(e, -1, "Get_Mouse_Event");
        plat::core::apply_pointer(e);
        if (e.kind != Event::Key) return e.kind + 1;
    }
}
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    g_restrict.clear();
    g_restrict.push_back({x1, y1, x2, y2});
}
void Push_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) { g_restrict.push_back({x1, y1, x2, y2}); }
void Pop_Mouse_Move_Restriction(void) {
    if (!g_restrict.empty()) g_restrict.pop_back();
}
void Init_Mouse_Position(int x, int y) { msStCu(x, y); }
void Save_Mouse_Position(void) { g_saved_pos.push_back({M_XPOS, M_YPOS}); }
void Restore_Mouse_Position(void) {
    if (g_saved_pos.empty()) return;
    M_XPOS = g_saved_pos.back().first, M_YPOS = g_saved_pos.back().second;
    g_saved_pos.pop_back();
}
void msStCu(int x, int y) { M_XPOS = x, M_YPOS = y; }
int msStat(int *x, int *y) {
    if (x) *x = M_XPOS;
    if (y) *y = M_YPOS;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}
void msVisi(int) {}
void setMouseCursor(int shape) {
    g_cursor_shape = shape;
    if (g_backend && g_backend->set_cursor) g_backend->set_cursor(shape);
}
int currentMouseCursor(void) { return g_cursor_shape; }
void Set_MouseWheel_Activity(int) {}

// ---- keys ----

int hitkey(void) { return g_keys.empty() ? -1 : g_keys.front(); }
int getkey(void) {
    while (g_keys.empty()) {
        Event e;
        next_event(e, -1, "getkey");
        plat::core::apply_pointer(e);
    }
    int k = g_keys.front();
    g_keys.pop_front();
    return k;
}
void ungetkey(int code) {
    Event e;
    e.kind = Event::Key, e.value = code;
    plat::core::unget_event(e);
}
int handedkey(void) {
    const Event *head = plat::core::peek_event();
    if (hitkey() < 0 && head && head->kind == Event::Key && head->handed) {
        Event e;
        next_event(e, 0, "handedkey");
        plat::core::apply_pointer(e);
    }
    return hitkey();
}
int getkeymask(void) {
    const Event *head = plat::core::peek_event();
    // a pending sheet code, edit answer or size change makes inner loops give up; an edit answer
    // while the button counts as down (a handler moving on to the next field) is that field's
    // so does a raised return flag of the sheet editor (a size callback asked for its end)
    if (plat::core::return_flag_set()) return 1;
    return head && (head->kind == Event::Code || (head->kind == Event::Edit && !M_LEFT) || head->kind == Event::Resize)
               ? 1
               : 0;
}

// ---- messages and time ----

void InitNXEMessage(NXE_Message *m) {
    if (m) *m = NXE_Message{0, M_XPOS, M_YPOS, 0, 0, 0, 50};
}

int GetNXEMessage(unsigned mask, NXE_Message *m) {
    int period = m && m->time > 0 ? m->time : 50;
    for (;;) {
        const Event *head = plat::core::peek_event();
        if (head && (head->kind == Event::Code || head->kind == Event::Edit)) {
            // a scripted sheet code or edit answer waits for its own call: give the loop up
            plat::core::idle_tick("GetNXEMessage");
            if (m) *m = NXE_Message{0, M_XPOS, M_YPOS, 0, 0, 0, m->time};
            return 0;
        }
        Event e;
        bool timed = (mask & MSG_TIMER) || g_timer_on;
        if (!next_event(e, timed ? period : -1, "GetNXEMessage")) {
            if (m) *m = NXE_Message{(int)MSG_TIMER, M_XPOS, M_YPOS, 0, 0, (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0), m->time};
            return MSG_TIMER;
        }
        plat::core::apply_pointer(e);
        unsigned cls = 0;
        switch (e.kind) {
        case Event::Move: cls = MSG_MOVE; break;
        case Event::Press: cls = e.button == 2 ? (unsigned)MSG_RIGHT : (unsigned)MSG_LEFT_DOWN; break;
        case Event::Release: cls = e.button == 2 ? 0u : (unsigned)MSG_LEFT_UP; break;
        case Event::Wheel: cls = MSG_WHEEL; break;
        case Event::Key: cls = MSG_KEY; break;
        default: break;
        }
        // a button change is also a pointer-state change for loops that only ask for moves
        if ((cls == MSG_LEFT_DOWN || cls == MSG_LEFT_UP || (e.kind == Event::Release && e.button == 2)) &&
            !(cls & mask) && (mask & MSG_MOVE))
            cls = MSG_MOVE;
        if (!(cls & mask)) {
            if (e.kind != Event::Key) M_SCROLL = 0;
            continue;
        }
        if (m) *m = NXE_Message{(int)cls, M_XPOS, M_YPOS, e.kind == Event::Key ? e.value : 0, M_SCROLL,
                                (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0), m->time};
        if (e.kind != Event::Wheel) M_SCROLL = 0;
        return (int)cls;
    }
}

int Last_Mouse_Press(int *x, int *y) {
    if (!g_last_press) return 0;
    if (x) *x = g_last_press->x;
    if (y) *y = g_last_press->y;
    return 1;
}
void Unget_Last_Mouse_Press(void) {
    if (!g_last_press) return;
    // the button as it was before the press, which is taken again from the input
    (g_last_press->button == 2 ? M_RIGHT : M_LEFT) = 0;
    plat::core::unget_event(*g_last_press);
    g_last_press.reset();
}

int NXESetTimer(int on) {
    int previous = g_timer_on;
    g_timer_on = on;
    return previous;
}
void NXESleep(int ms) { plat::core::sleep_ms(ms); }
void Wait_Seconds(double s) { plat::core::sleep_ms((int)(s * 1000 + 0.5)); }

// ---- clipboard and settings ----

int NXEGetClipboardText(char *buf, int size) {
    if (!buf || size <= 0) return 0;
    std::string text = g_clipboard;
    std::string utf8;
    if (g_backend && g_backend->get_clipboard && g_backend->get_clipboard(utf8)) text = plat::utf8_to_cp850(utf8);
    int n = (int)std::min<std::size_t>(text.size(), (std::size_t)size - 1);
    std::memcpy(buf, text.data(), (std::size_t)n);
    buf[n] = 0;
    return n;
}
void NXESetClipboardText(const char *text) {
    g_clipboard = text ? text : "";
    if (g_backend && g_backend->set_clipboard) g_backend->set_clipboard(plat::cp850_to_utf8(g_clipboard));
}

int NXEGetUserString(const char *key, char *buf, int size) {
    if (!key || !buf || size <= 0) return -1;
    auto it = g_user.find(key);
    std::string value;
    if (it != g_user.end()) {
        value = it->second;
    } else {
        std::string env = std::string("PLAT_USER_") + key;
        const char *v = std::getenv(env.c_str());
        if (!v) {
            buf[0] = 0;
            return -1;
        }
        value = v;
    }
    std::snprintf(buf, (std::size_t)size, "%s", value.c_str());
    return (int)std::strlen(buf);
}

// ---- script API ----

namespace plat {

void script_reset(int w, int h) {
    core::set_backend(nullptr);
    core::reset_input();
    core::reset_sheets();
    core::reset_clock();
    core::make_screen(w, h);
    core::font_reset();
    core::reset_texts();
    g_strict = true;
    g_file_answers.clear();
    g_close_fn = nullptr;
    g_size_fn = nullptr;
    g_timer_on = 0;
}
void script_set_strict(bool strict) { g_strict = strict; }

static void push(Event::Kind k, int x, int y, int button, int value, std::string text = {}) {
    Event e;
    e.kind = k, e.x = x, e.y = y, e.button = button, e.value = value, e.text = std::move(text);
    core::push_event(e);
}
void script_move(int x, int y) { push(Event::Move, x, y, 1, 0); }
void script_press(int x, int y, int button) { push(Event::Press, x, y, button, 0); }
void script_release(int x, int y, int button) { push(Event::Release, x, y, button, 0); }
void script_click(int x, int y, int button) {
    script_move(x, y);
    script_press(x, y, button);
    script_release(x, y, button);
}
void script_wheel(int delta) { push(Event::Wheel, -1, -1, 1, delta); }
void script_key(int code) { push(Event::Key, 0, 0, 1, code); }
void script_text(const char *cp850) {
    for (const char *p = cp850; p && *p; ++p) script_key((unsigned char)*p);
}
void script_code(int code) { push(Event::Code, 0, 0, 1, code); }
void script_edit(const char *cp850, int end_key) { push(Event::Edit, 0, 0, 1, end_key, cp850 ? cp850 : ""); }
void script_close() { push(Event::Close, 0, 0, 1, 0); }
void script_file(const char *disk_name) {
    g_file_answers.push_back(disk_name ? File_Answer{true, disk_name} : File_Answer{false, {}});
}
std::size_t script_pending() { return g_queue.size(); }

int script_load(const std::string &text) {
    std::vector<Event> items;
    std::vector<int> answers;
    std::vector<File_Answer> files;
    std::size_t pos = 0;
    int line_no = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_no;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        char word[16] = {0};
        int used = 0;
        if (std::sscanf(line.c_str(), " %15s %n", word, &used) < 1) {
            if (end == text.size()) break;
            continue;
        }
        std::string w = word, rest = line.substr((std::size_t)used);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
        Event e;
        int a = 0, b = 0;
        if ((w == "click" || w == "rclick" || w == "move" || w == "press" || w == "release") &&
            std::sscanf(rest.c_str(), "%d %d", &a, &b) == 2) {
            e.x = a, e.y = b, e.button = w == "rclick" ? 2 : 1;
            if (w == "move") {
                e.kind = Event::Move, items.push_back(e);
            } else if (w == "press") {
                e.kind = Event::Press, items.push_back(e);
            } else if (w == "release") {
                e.kind = Event::Release, items.push_back(e);
            } else {
                e.kind = Event::Move, items.push_back(e);
                e.kind = Event::Press, items.push_back(e);
                e.kind = Event::Release, items.push_back(e);
            }
        } else if ((w == "wheel" || w == "key" || w == "code") && std::sscanf(rest.c_str(), "%d", &a) == 1) {
            e.kind = w == "wheel" ? Event::Wheel : w == "key" ? Event::Key : Event::Code;
            if (e.kind == Event::Wheel) e.x = e.y = -1;  // where the pointer then stands
            e.value = a;
            items.push_back(e);
        } else if (w == "text") {
            std::string t = plat::utf8_to_cp850(rest);
            for (unsigned char c : t) {
                e.kind = Event::Key, e.value = c;
                items.push_back(e);
            }
        } else if (w == "edit") {
            e.kind = Event::Edit, e.value = 13;
            std::size_t sp = rest.rfind(' ');
            if (sp != std::string::npos && std::sscanf(rest.c_str() + sp + 1, "%d", &a) == 1 &&
                rest.find_first_not_of("0123456789", sp + 1) == std::string::npos) {
                e.value = a;
                rest.erase(sp);
            }
            e.text = plat::utf8_to_cp850(rest);
            items.push_back(e);
        } else if (w == "resize" && std::sscanf(rest.c_str(), "%d %d", &a, &b) == 2) {
            if (a < 1 || b < 1 || a > 16384 || b > 16384) return line_no;  // no surface of that size
            e.kind = Event::Resize, e.x = a, e.y = b;
            items.push_back(e);
        } else if (w == "wait" && std::sscanf(rest.c_str(), "%d", &a) == 1) {
            if (a < 0) return line_no;
            e.kind = Event::Wait, e.value = a;
            items.push_back(e);
        } else if (w == "idle") {
            // the sheet editor runs the idle function once per 100 ms without input
            a = 1;
            if (!rest.empty() && (std::sscanf(rest.c_str(), "%d", &a) != 1 || a < 1 || a > 100000)) return line_no;
            e.kind = Event::Wait, e.value = 100 * a;
            items.push_back(e);
        } else if (w == "snap" && !rest.empty()) {
            e.kind = Event::Snap, e.text = rest;
            items.push_back(e);
        } else if (w == "close") {
            e.kind = Event::Close;
            items.push_back(e);
        } else if (w == "answer" && (rest == "yes" || rest == "no")) {
            answers.push_back(rest == "yes" ? 1 : 0);  // message-box answers go to the box script
        } else if (w == "ok" && rest.empty()) {
            answers.push_back(2);
        } else if (w == "file" && !rest.empty()) {
            // the file-name dialog takes these in order: "file cancel" or "file PATH", the path
            // as the disk names it (the script's UTF-8)
            files.push_back(rest == "cancel" ? File_Answer{false, {}} : File_Answer{true, rest});
        } else {
            return line_no;
        }
        if (end == text.size()) break;
    }
    for (const Event &e : items) core::push_event(e);
    for (File_Answer &f : files) g_file_answers.push_back(std::move(f));
    for (int a : answers) {
        if (a == 2) plat::headless::queue_ok();
        else plat::headless::queue_answer(a == 1);
    }
    return 0;
}

std::string clipboard_text() { return g_clipboard; }
void set_clipboard_text(const std::string &cp850) { g_clipboard = cp850; }
void set_user_string(const std::string &key, const std::string &value) { g_user[key] = value; }
long long clock_ms() { return core::clock_ms(); }
long long sleep_total_ms() { return g_slept_ms; }
const char *current_mode() { return g_backend ? g_backend->name : "headless"; }
unsigned long fltk_native_window() { return g_backend && g_backend->native_window ? g_backend->native_window() : 0; }
bool fltk_available() {
#ifdef PLATFORM_WITH_FLTK
    return true;
#else
    return false;
#endif
}

} // namespace plat
