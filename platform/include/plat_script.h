// Headless input script for tests: clicks, keys, sheet codes and in-place edit answers go into the
// one input queue of the window library; a wait with nothing scripted stops with plat::ScriptError
// naming the call (strict mode). The screen can be read back by pixel, by drawn texts and as PNG.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fresh headless screen of w x h pixels, empty queue, no sheets, strict policy, real font metrics.
void script_reset(int w = 1024, int h = 768);
// Strict (default): an unscripted wait throws ScriptError. Lenient: it gets an Esc key instead.
void script_set_strict(bool strict);

void script_move(int x, int y);
void script_press(int x, int y, int button = 1);   // 1 left, 2 right
void script_release(int x, int y, int button = 1);
void script_click(int x, int y, int button = 1);   // move, press, release
void script_wheel(int delta);                      // negative = down
void script_key(int code);                         // DOS-style key code
void script_text(const char *cp850);               // one key per byte
void script_code(int code);                        // the next Edit_Prop_Sheet returns this code
// Answer of the next in-place editor (numeric or text field, special character): the new text
// (code page 850) and the key that ended the edit (Enter ends, Tab/Up/Down go to the next field).
void script_edit(const char *cp850, int end_key = 13);
void script_close();                               // the window's close button
// Answer of the next file-name dialog (Plat_File_Name_Dialog): a path as the disk names it (UTF-8),
// as the chooser gives it, or null for a cancel. These answers wait in their own queue, apart from
// the input events.
void script_file(const char *disk_name);
// What the last file-name dialog was asked (texts in code page 850 as the caller passed them).
struct File_Dialog_Call {
    int mode = 0;
    std::string title, start_dir, filter;
};
const File_Dialog_Call &last_file_dialog();
// Script text, one item a line: "click X Y", "rclick X Y", "move X Y", "press X Y", "release X Y",
// "wheel D", "key N", "text T", "code N", "edit T [KEY]", "close", "resize W H" (a new screen
// size, then the size callback), "wait MS" (lets MS milliseconds of the clock pass in the running
// wait), "idle [N]" (N idle calls of the sheet editor, 100 ms of the clock each; 1 without N),
// "snap FILE" (the screen as PNG into FILE when the running wait takes the item); "file PATH" and "file cancel" answer the file-name dialog; "answer yes", "answer no" and
// "ok" go to the message-box script of plat_headless.h; '#' starts a comment.
// Returns 0, or the number of the first bad line (nothing is queued then).
int script_load(const std::string &text);
std::size_t script_pending();

// A window of another program as FindNXEWindow sees it (title in Windows-1252 bytes): open or
// closed again. script_reset does not touch this table.
void script_window(const std::string &title, bool open);

// Screen read-back.
unsigned pixel_rgb(int x, int y);                  // 0xRRGGBB
bool snapshot_png(const char *path);
struct Drawn_Text {
    int x, y, colour, font;
    std::string text;  // code page 850
    double angle = 0;  // degrees, anticlockwise on the screen (90: reads upwards)
    double size = 0;   // the face's size in pixels (its em)
};
const std::vector<Drawn_Text> &texts_drawn();
void clear_texts_drawn();
// Finds a drawn text that contains the given part; null when none.
const Drawn_Text *find_drawn_text(const std::string &part);

// Draw-op log: while it is on, every px drawing call and every change of the foreground colour,
// the line style or the font appends one record, in the order of the calls; px calls made inside
// another px call are not recorded. PLAT_LOG_DRAW=1 in the environment switches it on at start.
struct Draw_Op {
    std::string call;       // "pxFgc", "pxSLn", "pxSFnt", "pxRect", "pxLine", "pxTkLn", "pxDot", "pxFill",
                            // "pxTri", "pxCrcl", "pxMask", "pxText", "pxBTxt"
    std::vector<int> args;  // integer arguments in order; pxFill: n, then x0 y0 x1 y1 ...;
                            // pxMask: the box, then the row bytes
    int colour = 0;         // the foreground colour the call draws in
    std::string text;       // pxText, pxBTxt: the text (code page 850)
};
void draw_log_start();  // clears the log and switches it on
void draw_log_stop();
const std::vector<Draw_Op> &draw_log();

// Clipboard, user settings and the clock as the headless layer keeps them.
std::string clipboard_text();
void set_clipboard_text(const std::string &cp850);
void set_user_string(const std::string &key, const std::string &value);
long long clock_ms();
long long sleep_total_ms();  // sum of all NXESleep/Wait_Seconds since the reset

// Event log: one UTF-8 line per user-visible event of the window library, in order: "TITLE text",
// "SHEET define|activate|undefine \"title\" x1 y1 x2 y2", "MINMAX minw minh maxw maxh",
// "CLOSE -> 0x8000" (the close callback's answer in hex), "SNAP file", "SPAWN mode path -> id"
// (a started process: its id, or -1 when nothing was started), "EXIT status", "LISTVIEW page P of
// N" (the list viewer window opened at page P; with " line L marked" when it was asked to show
// line L of the list and marks it, " line L not found" when no page holds it), and with
// PLAT_LOG_DRAW=1 in the environment one "TEXT x y font=0xNNNN rgb=RRGGBB \"text\"" per drawn
// text. PLAT_LOG=file in the environment appends every line to that file as well, so that a test
// can follow a program it started as a process.
void log_event(const std::string &utf8);
const std::vector<std::string> &event_log();
void event_log_clear();
bool log_drawn_texts();
// Plat_Exit calls the hook (after logging "EXIT status") before it ends the process; an
// in-process test installs one that throws, so that an exit path can be followed without ending
// the test program. Null removes it.
using Exit_Hook = void (*)(int status);
void set_exit_hook(Exit_Hook hook);
// Headless start of a program: PLAT_STRICT=0 makes waits lenient, PLAT_SCRIPT=file queues the
// items of that file. False (with a line on standard error) when the file cannot be read or holds
// a line that is not understood.
bool load_script_from_environment();

// Fixed advance metrics for tests that assert pixel widths: every font measures n characters
// as n x advance (font 0x1002: advance - 3); 0 switches back to the real font metrics.
void set_fixed_font_metrics(int advance);

// Interactive window (FLTK build only).
bool fltk_available();
unsigned long fltk_native_window();  // X11 window id of the frame, 0 without a window
const char *current_mode();          // "headless" or "fltk"

} // namespace plat
