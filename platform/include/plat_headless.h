// Headless mode: message boxes without a screen. In a batch run (the default) every box goes to
// standard error and nothing waits; in tests the boxes are logged and answered from a script, and
// a box that needs an answer the script does not hold stops the test with an error naming it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace plat::headless {

// What one message box showed (texts in code page 850) and how it was answered.
struct Box_Record {
    std::string call;               // "Draw_Message", "Answer_is_Yes", "PrintMessage", "Show_Message"
    std::string title;
    std::vector<std::string> lines;
    int symbol = -1;
    int result = 0;                 // what the call returned
};

// Thrown in test mode when a box needs an answer the script does not hold.
struct Unscripted_Box : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Test mode: boxes are logged and answered from the script. Strictness:
//   0 lenient: a missing answer is "no" (questions) or "ok" (other boxes);
//   1 (default) and 2: every box must find its scripted item ("ok" or an answer), else it stops
//   the test naming the box.
// begin_test clears the log, the script and the help log.
void begin_test(int strictness = 1);
// Back to batch mode (boxes to standard error); log and script stay readable.
void end_test();
bool in_test();

// Script items, taken in order by the boxes: "ok" answers an informational box, "answer yes" or
// "answer no" a question. script() takes a text of such items, one per line ('#' starts a comment).
void queue_ok();
void queue_answer(bool yes);
void script(const std::string &items);
// Number of script items not taken yet.
int script_left();
// Drops the script items not taken (an "ok" queued for a box that may or may not come).
void drop_script();

// The boxes shown since begin_test (or clear_log), in order.
const std::vector<Box_Record> &boxes();
// The log as UTF-8 text, one line per box ("MSGBOX title=... lines=[...] symbol=N -> r").
std::string log_text();
void clear_log();
// Help topics shown since begin_test.
const std::vector<std::string> &help_topics();

// Virtual clock for tests: while on, Plat_Clock_Ms returns the virtual time and Plat_Sleep_Ms
// advances it without waiting.
void set_virtual_clock(bool on, long long start_ms = 0);
void advance_clock(long long ms);

} // namespace plat::headless
