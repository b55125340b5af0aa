// Message boxes without a screen. In a batch run every box is written to standard error and the
// call returns at once (questions answer "no"); in test mode boxes are logged and answered from
// the script, and a box without its scripted item stops the test naming the box.
#include "plat_headless.h"
#include "plat_help.h"
#include "plat_os.h"
#include "vexowin_msg.h"
#include "vexowin_sheet.h"

#include <cstdarg>
#include <cstdio>
#include <deque>

// Builds a message box piece by piece in one shared g_box and then delivers it. Init_Message
// empties the box, the setters and Fill_Message add to it, and Draw_Message or Answer_is_Yes pass
// it to show_box, which tries the gathering list, the hook, standard error outside a test and
// lastly the test script. Showing a box does not empty it. A test calls begin_test, queues its
// items, runs the code and then reads the log.
int (*Plat_Message_Box_Hook)(const char *call, const Plat_Message_Box &box, int dflt) = nullptr;

namespace {
enum class Item { Ok, Yes, No };

bool g_test = false;
// From 1 up, a box without a fitting item throws; at 0 or below it gets a default result, 1 for an
// informing box and 0 for a question.
int g_strict = 1;
std::deque<Item> g_script;
std::vector<plat::headless::Box_Record> g_log;
std::vector<std::string> g_help;
Plat_Message_Box g_box;
std::string g_help_file;

// The boxes held while a page is built (Plat_Hold_Message_Boxes): the entry and the box; the
// sheet depth at which they are held (-1: none are).
struct Held_Box {
    std::string call;
    Plat_Message_Box box;
};
std::vector<Held_Box> g_held;
int g_hold_depth = -1;
// Where the informing boxes go instead of the screen (Plat_Gather_Message_Boxes); null: shown.
std::vector<Plat_Message_Box> *g_gather = nullptr;

void show_held() {
    std::vector<Held_Box> held;
    // Swapped out first: a hook call may hold further boxes, which would otherwise change the
    // vector under the loop.
    held.swap(g_held);
    for (const Held_Box &h : held)
        if (Plat_Message_Box_Hook) Plat_Message_Box_Hook(h.call.c_str(), h.box, 1);
}

std::string describe(const char *call, const Plat_Message_Box &box) {
    std::string s = call;
    s += " \"";
    s += plat::cp850_to_utf8(box.title);
    s += "\" [";
    for (size_t i = 0; i < box.lines.size(); ++i) {
        if (i) s += " | ";
        s += plat::cp850_to_utf8(box.lines[i]);
    }
    s += "]";
    return s;
}

void to_stderr(const char *call, const Plat_Message_Box &box, bool question) {
    if (!box.title.empty()) {
        Plat_Console_Write(stderr, box.title.c_str());
        std::fputs(":\n", stderr);
    }
    for (const std::string &l : box.lines) {
        Plat_Console_Write(stderr, l.c_str());
        std::fputc('\n', stderr);
    }
    if (question) std::fputs("(-> Nein)\n", stderr);
    std::fflush(stderr);
    (void)call;
}

// Shows the current box through the hook, the log or standard error. question: a yes/no box.
int show_box(const char *call, bool question, int dflt) {
    // A copy, so that a hook which builds another box in g_box does not change the one being
    // shown.
    Plat_Message_Box box = g_box;
    // Gathering comes before the hook and the script, so a gathered box uses up no script item and
    // leaves no log record. A question needs its answer now and goes on.
    if (g_gather && !question) {
        g_gather->push_back(box);
        return 1;
    }
    if (Plat_Message_Box_Hook) {
        // Only boxes no deeper than the held depth wait: with boxes held at depth 1, one raised at
        // depth 1 is kept and one raised at depth 2 is shown at once.
        if (g_hold_depth >= 0 && !question && Prop_Sheet_Depth() <= g_hold_depth) {
            g_held.push_back({call, box});
            return 1;
        }
        // The held boxes were raised before the question, so showing them first keeps the order.
        if (question) show_held();
        return Plat_Message_Box_Hook(call, box, dflt);
    }
    if (!g_test) {
        to_stderr(call, box, question);
        return question ? 0 : 1;
    }
    int result;
    // Only looks at the front item; one of the wrong kind stays queued and, below strictness 1,
    // can still fit a later box.
    bool fits = !g_script.empty() && (question ? g_script.front() != Item::Ok : g_script.front() == Item::Ok);
    if (fits) {
        Item it = g_script.front();
        g_script.pop_front();
        result = question ? (it == Item::Yes ? 1 : 0) : 1;
    } else if (g_strict >= 1) {
        std::string why = "unscripted message box: " + describe(call, box);
        if (!g_script.empty())
            why += g_script.front() == Item::Ok ? " (next script item: ok)" : " (next script item: answer)";
        // Logged with result -1 before the throw, so the log also holds the box that stopped the
        // test.
        g_log.push_back({call, box.title, box.lines, box.symbol, -1});
        throw plat::headless::Unscripted_Box(why);
    } else {
        result = question ? 0 : 1;
    }
    g_log.push_back({call, box.title, box.lines, box.symbol, result});
    return result;
}

// Keeps empty pieces: "a\n" gives "a" and "", and an empty text gives one empty line.
void split_lines(const std::string &text, std::vector<std::string> &out) {
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
}
} // namespace

void Init_Message(void) { g_box = Plat_Message_Box{}; }
void Set_Message_Title(const char *title) { g_box.title = title ? title : ""; }
void Set_Message_Symbol(int symbol, int, int, int) { g_box.symbol = symbol; }
void Fill_Message(const char *line) { g_box.lines.emplace_back(line ? line : ""); }
int Draw_Message(void) { return show_box("Draw_Message", false, 1); }
// dflt reaches only the hook; without one the answer is the script's or 0.
int Answer_is_Yes(int dflt) { return show_box("Answer_is_Yes", true, dflt); }

// Bypasses gathering, holding and the script: in a test without a hook it is logged with result 0
// and needs no item.
void Show_Message(void) {
    if (Plat_Message_Box_Hook) {
        Plat_Message_Box_Hook("Show_Message", g_box, 0);
        return;
    }
    if (g_test) g_log.push_back({"Show_Message", g_box.title, g_box.lines, g_box.symbol, 0});
    else to_stderr("Show_Message", g_box, false);
}

void Quit_Message(void) {
    if (Plat_Message_Box_Hook) Plat_Message_Box_Hook("Quit_Message", g_box, 0);
}

void PrintMessage(const char *fmt, ...) {
    std::string text;
    if (fmt) {
        va_list ap, ap2;
        va_start(ap, fmt);
        // The measuring call uses up ap, so the writing call needs its own copy.
        va_copy(ap2, ap);
        int n = std::vsnprintf(nullptr, 0, fmt, ap);
        if (n > 0) {
            text.resize(static_cast<size_t>(n) + 1);
            std::vsnprintf(text.data(), text.size(), fmt, ap2);
            text.resize(static_cast<size_t>(n));
        }
        va_end(ap2);
        va_end(ap);
    }
    // The caller may be halfway through filling g_box, so it is put back afterwards, also when
    // show_box throws.
    Plat_Message_Box saved = g_box;
    g_box = Plat_Message_Box{};
    split_lines(text, g_box.lines);
    try {
        show_box("PrintMessage", false, 1);
    } catch (...) {
        g_box = saved;
        throw;
    }
    g_box = saved;
}

void Plat_Hold_Message_Boxes(int on) {
    // The depth is reset before the held boxes are shown, so a box the hook raises meanwhile is
    // not held again.
    g_hold_depth = on ? Prop_Sheet_Depth() : -1;
    if (!on) show_held();
}

std::vector<Plat_Message_Box> *Plat_Gather_Message_Boxes(std::vector<Plat_Message_Box> *into) {
    std::vector<Plat_Message_Box> *before = g_gather;
    g_gather = into;
    return before;
}

void Init_Helpview(const char *dir, const char *file) {
    g_help_file = std::string(dir ? dir : "") + "/" + (file ? file : "");
}

// Tests only log the topic; otherwise the topic is looked up in the help file and shown.
void Helpview(const char *topic) {
    if (g_test) g_help.emplace_back(topic ? topic : "");
    else Plat_Help_Show(g_help_file, topic ? topic : "");
}

const std::string &Plat_Help_File(void) { return g_help_file; }

namespace plat::headless {
void begin_test(int strictness) {
    g_test = true;
    g_strict = strictness;
    g_script.clear();
    g_log.clear();
    g_help.clear();
    g_box = Plat_Message_Box{};
}
void end_test() { g_test = false; }
bool in_test() { return g_test; }
void queue_ok() { g_script.push_back(Item::Ok); }
void queue_answer(bool yes) { g_script.push_back(yes ? Item::Yes : Item::No); }

// Items are queued line by line, so those before an unknown line stay queued when it throws. "ok #
// first" queues one Ok; blank and comment lines queue nothing.
void script(const std::string &items) {
    size_t start = 0;
    while (start <= items.size()) {
        size_t nl = items.find('\n', start);
        std::string line = items.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        size_t a = line.find_first_not_of(" \t\r");
        size_t b = line.find_last_not_of(" \t\r");
        line = a == std::string::npos ? "" : line.substr(a, b - a + 1);
        if (line == "ok") queue_ok();
        else if (line == "answer yes") queue_answer(true);
        else if (line == "answer no") queue_answer(false);
        else if (!line.empty()) throw std::invalid_argument("unknown script item: " + line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

int script_left() { return static_cast<int>(g_script.size()); }
void drop_script() { g_script.clear(); }
const std::vector<Box_Record> &boxes() { return g_log; }
void clear_log() { g_log.clear(); }
const std::vector<std::string> &help_topics() { return g_help; }

std::string log_text() {
    std::string s;
    for (const Box_Record &r : g_log) {
        s += r.call == "Answer_is_Yes" ? "ASK" : r.call == "PrintMessage" ? "PRINTMSG" : "MSGBOX";
        s += " title=" + cp850_to_utf8(r.title) + " lines=[";
        for (size_t i = 0; i < r.lines.size(); ++i) s += (i ? "|" : "") + cp850_to_utf8(r.lines[i]);
        s += "] symbol=" + std::to_string(r.symbol) + " -> " + std::to_string(r.result) + "\n";
    }
    return s;
}
} // namespace plat::headless
