// In-place editors of the window library (a double with a printf format, a text buffer), the
// pop-up menu manager and the special-character picker. They draw into the screen and take keys
// from the input queue; a scripted edit answer replaces the whole text at once.
#include "core.h"
#include "plat_script.h"
#include "vexowin_draw.h"
#include "vexowin_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using plat::core::Event;

int g_scroll_max = 0;
std::string g_float_refused;  // the text the last float edit could not read
std::string g_float_typed;    // the text the last edit took, as typed
bool g_float_was_refused = false;
std::size_t g_text_cut = 0;  // characters the last line edit could not take (beyond its length)

// Draws the edit box at (x, y) (top left) showing `text` with the cursor at `cur`; with `all`
// the whole text is shown selected (white on blue).
void draw_box(int x, int y, int visible, const std::string &text, std::size_t cur, bool all) {
    int vp[4], fg;
    pxQVwp(vp);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_RFont(0);
    int w = visible * 8 + 8;
    pxFgc(Plat_Rgb(255, 255, 200));
    pxRect(x, y, x + w, y + 18);
    pxFgc(Plat_Rgb(0, 0, 0));
    pxLine(x, y, x + w, y), pxLine(x, y + 18, x + w, y + 18), pxLine(x, y, x, y + 18), pxLine(x + w, y, x + w, y + 18);
    std::size_t first = cur > (std::size_t)visible ? cur - (std::size_t)visible : 0;
    std::string shown = text.substr(first, (std::size_t)visible);
    if (all && !shown.empty()) {
        pxFgc(Plat_Rgb(0, 80, 150));
        pxRect(x + 3, y + 3, std::min(x + w - 1, x + 4 + plat::core::text_width(shown.c_str(), -1)), y + 15);
        pxFgc(Plat_Rgb(255, 255, 255));
    } else {
        pxFgc(Plat_Rgb(0, 0, 0));
    }
    pxText(x + 4, y + 14, shown.c_str(), -1);
    int cx = x + 4 + plat::core::text_width(shown.c_str(), (int)(cur - first));
    pxFgc(Plat_Rgb(0, 0, 255));
    pxLine(cx, y + 3, cx, y + 15);
    Push_RFont();
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFgc(fg);
    plat::core::present();
}

// The caret position nearest to the pointer's x in the box at x (text from x + 4).
std::size_t caret_at(int box_x, int visible, const std::string &text, std::size_t cur, int px) {
    std::size_t first = cur > (std::size_t)visible ? cur - (std::size_t)visible : 0;
    std::string shown = text.substr(first, (std::size_t)visible);
    Pop_RFont(0);
    std::size_t best = 0;
    int best_d = 1 << 30;
    for (std::size_t i = 0; i <= shown.size(); ++i) {
        int d = std::abs(box_x + 4 + plat::core::text_width(shown.c_str(), (int)i) - px);
        if (d < best_d) best_d = d, best = i;
    }
    Push_RFont();
    return first + best;
}

// Runs the line editor on `text` (at most max_len bytes). Returns the end key (13, 9, 271, 328, 336)
// or 27 for a cancel; the text is changed only when the edit was not cancelled. F1 ends the edit
// as Return does and is left for the caller's wait. The editor opens
// with the whole text selected (a typed character replaces it, Backspace and Del clear it) and
// the caret where the pointer is when the editor opened over its box (the click that opened
// it), at the end otherwise; a click in the box puts the caret there, Ctrl+A selects all again.
int run_line_editor(int x, int y, int visible, std::size_t max_len, std::string &text, const char *caller) {
    std::string work = text;
    std::size_t cur = work.size();
    g_text_cut = 0;
    const int right = x + visible * 8 + 8;
    if (M_XPOS >= x && M_XPOS <= right && M_YPOS >= y - 4 && M_YPOS <= y + 22)
        cur = caret_at(x, std::max(visible, 1), work, work.size(), M_XPOS);
    bool all = !work.empty();
    for (;;) {
        draw_box(x, y, std::max(visible, 1), work, cur, all);
        Event e;
        plat::core::next_event(e, -1, caller);
        switch (e.kind) {
        case Event::Edit:
            if (e.text.size() > max_len) g_text_cut = e.text.size() - max_len;
            work = e.text.substr(0, max_len);
            text = work;
            return e.value ? e.value : 13;
        case Event::Code:
            plat::core::unget_event(e);
            text = work;
            return 13;
        case Event::Press:
            if (e.x < x || e.x > right || e.y < y || e.y > y + 18) {
                plat::core::unget_event(e);
                text = work;
                return 13;
            }
            plat::core::apply_pointer(e);
            cur = caret_at(x, std::max(visible, 1), work, cur, e.x);
            all = false;
            break;
        case Event::Key: {
            int k = e.value;
            if (k == 13 || k == 9 || k == KEY_SHIFT_TAB || k == KEY_UP || k == KEY_DOWN) {
                text = work;
                return k;
            }
            if (k == 27) {
                g_text_cut = 0;
                return 27;
            }
            if (k == KEY_F1) {
                // help: the edit ends as a click elsewhere ends it, and the key goes on to the
                // sheet, which answers it with its help
                plat::core::unget_event(e);
                text = work;
                return 13;
            }
            if (k == KEY_CTRL_A) {
                all = !work.empty();
                cur = work.size();
                break;
            }
            if (all && (k == KEY_BACKSPACE || k == KEY_DEL || (k >= 32 && k <= 255))) {
                work.clear();
                cur = 0;
                all = false;
                if (k == KEY_BACKSPACE || k == KEY_DEL) break;
            }
            all = false;
            if (k == KEY_BACKSPACE && cur > 0) work.erase(--cur, 1);
            else if (k == KEY_DEL && cur < work.size()) work.erase(cur, 1);
            else if (k == KEY_LEFT && cur > 0) --cur;
            else if (k == KEY_RIGHT && cur < work.size()) ++cur;
            else if (k == KEY_HOME) cur = 0;
            else if (k == KEY_END) cur = work.size();
            else if (k >= 32 && k <= 255 && work.size() < max_len) work.insert(cur++, 1, (char)k);
            else if (k >= 32 && k <= 255)
                ++g_text_cut;  // no room: the key is not taken
            break;
        }
        default: plat::core::apply_pointer(e); break;
        }
    }
}

int result_of(int key) {
    LAST_SHEET_EDIT_KEY = key;
    // Up, Down and Shift+Tab end the edit without moving on: the caller reads the key and moves to
    // the field above, below or before (the row table does the first two, a page the third)
    return key == 9 ? 1 : 0;
}

} // namespace

int Short_Edit_Float(int x, int y, const char *fmt, double *v) {
    if (!v) return 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt ? fmt : "%g", *v);
    std::string text = buf;
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
    char probe[64];
    std::snprintf(probe, sizeof probe, fmt ? fmt : "%g", 0.0);
    int visible = std::max<int>((int)std::strlen(probe), 8);
    const std::string shown = text;
    g_float_was_refused = false;
    g_float_typed.clear();
    int key = run_line_editor(x, y, visible, 40, text, "Short_Edit_Float");
    if (key != 27 && text != shown) {
        std::string t = text;
        std::replace(t.begin(), t.end(), ',', '.');
        char *end = nullptr;
        double value = std::strtod(t.c_str(), &end);
        while (end && *end == ' ') ++end;
        // "inf" and "nan" read as numbers but are none a field can hold
        if (end && end != t.c_str() && *end == 0 && std::isfinite(value)) {
            *v = value;
            g_float_typed = text;
            g_float_typed.erase(g_float_typed.find_last_not_of(' ') + 1);
            g_float_typed.erase(0, std::min(g_float_typed.find_first_not_of(' '), g_float_typed.size()));
        } else {
            g_float_refused = text;
            g_float_was_refused = true;
        }
    }
    return result_of(key);
}

const char *Short_Edit_Float_Refused(void) { return g_float_was_refused ? g_float_refused.c_str() : nullptr; }
const char *Short_Edit_Float_Typed(void) { return g_float_typed.c_str(); }

int Short_Edit_Text(int x, int y, char *buf, int visible, int) {
    if (!buf) return 0;
    std::size_t max_len = g_scroll_max > 0 ? (std::size_t)g_scroll_max : (std::size_t)std::max(visible, 0);
    g_scroll_max = 0;
    std::string text(buf, strnlen(buf, max_len));
    // blanks that pad a name to its field's length are not part of what the user edits: they
    // would leave no room to type and push a typed name to the right
    std::size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    int key = run_line_editor(x, y, visible, max_len, text, "Short_Edit_Text");
    if (key != 27) {
        std::memcpy(buf, text.data(), text.size());
        buf[text.size()] = 0;
    }
    return result_of(key);
}

void Set_Short_Edit_Text_Scrollmode(int maxlen) { g_scroll_max = maxlen; }

int Short_Edit_Text_Cut(void) { return static_cast<int>(g_text_cut); }

int Menue_Manager(const Menue_Item *menu) {
    if (!menu) return -1;
    int n = 0;
    while (menu[n].text) ++n;
    if (n == 0) return -1;
    int x = M_XPOS, y = M_YPOS, w = 120, h = n * 16 + 4, current = 0;
    Save_Screen_Rectangle(x, y, x + w, y + h);
    int vp[4], fg, chosen = -1;
    pxQVwp(vp);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    for (bool done = false; !done;) {
        pxFgc(Plat_Rgb(240, 240, 240));
        pxRect(x, y, x + w, y + h);
        Pop_RFont(0x1000);
        for (int i = 0; i < n; ++i) {
            if (i == current) {
                pxFgc(Plat_Rgb(0, 80, 150));
                pxRect(x + 1, y + 2 + i * 16, x + w - 1, y + 17 + i * 16);
            }
            pxFgc(i == current ? Plat_Rgb(255, 255, 255) : Plat_Rgb(0, 0, 0));
            pxText(x + 6, y + 14 + i * 16, menu[i].text, -1);
        }
        Push_RFont();
        plat::core::present();
        Event e;
        plat::core::next_event(e, -1, "Menue_Manager");
        if (e.kind == Event::Key) {
            if (e.value == KEY_UP && current > 0) --current;
            else if (e.value == KEY_DOWN && current < n - 1) ++current;
            else if (e.value == 13) chosen = current, done = true;
            else if (e.value == 27) done = true;
        } else if (e.kind == Event::Press || e.kind == Event::Move) {
            plat::core::apply_pointer(e);
            int row = (e.y - y - 2) / 16;
            bool in = e.x >= x && e.x <= x + w && e.y >= y + 2 && row >= 0 && row < n;
            if (in) current = row;
            if (e.kind == Event::Press) chosen = in ? row : -1, done = true;
        } else if (e.kind == Event::Code || e.kind == Event::Edit) {
            plat::core::unget_event(e);
            done = true;
        } else {
            plat::core::apply_pointer(e);
        }
    }
    while (M_LEFT && !getkeymask()) Get_Mouse_Event();
    Restore_Screen_Rectangle(x, y, x + w, y + h);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFgc(fg);
    if (chosen >= 0 && menu[chosen].handler) menu[chosen].handler();
    return chosen;
}

int Get_UserSelected_SpecialCharacter(void) {
    for (;;) {
        Event e;
        plat::core::next_event(e, -1, "Get_UserSelected_SpecialCharacter");
        if (e.kind == Event::Edit) return e.text.empty() ? -1 : (unsigned char)e.text[0];
        if (e.kind == Event::Key) return e.value == 27 ? -1 : e.value;
        if (e.kind == Event::Code) {
            plat::core::unget_event(e);
            return -1;
        }
        plat::core::apply_pointer(e);
    }
}
