// The property-sheet engine: a stack of sheets with escape areas, push buttons, numeric fields with
// their step arrows, scrollable areas and their sliders, drawn into the screen surface, and Edit_Prop_Sheet, which waits on the input
// queue and answers the code of what was hit. Both modes run this same code.
#include "core.h"
#include "plat_cp850.h"
#include "plat_script.h"
#include "vexowin_draw.h"
#include "vexowin_env.h"
#include "vexowin_extra.h"
#include "vexowin_input.h"
#include "vexowin_sheet.h"
#include "vexowin_more_button.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using plat::core::Event;

enum Elem_Kind { ESCAPE, BUTTON, AREA, VSLIDER, HSLIDER, FLOAT };

struct Element {
    Elem_Kind kind = ESCAPE;
    int sheet = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int code = 0;
    int state = 1;        // 1 active, 0 inactive, -1 off
    bool mouse_move = false;
    std::string text;     // button text
    int raster = 0;       // 1 OK, 2 break
    Plat_Paint_Fn paint = nullptr;
    void *user = nullptr;
    int ext_w = 0, ext_h = 0, sx = 0, sy = 0;
    int frame = 1;
    int vslider = 0, hslider = 0, area = 0;
    double *value = nullptr;  // numeric field: the bound double, its format and step arrows
    std::string format;
    bool stepper = false;
    double step_min = 0, step = 1, step_max = 0;
};

struct Sheet {
    int x1, y1, x2, y2;
    std::string title;
    bool no_frame = false;
    bool active = false;
    std::vector<int> elements;
    int default_button = 0;
    int focus = 0;                          // the button Tab moved the keyboard to (0: none)
    std::vector<std::pair<int, int>> keys;  // keys the dialog answers with codes of its own
    int dx = 0, dy = 0;
    int help_key = 0;  // the code F1 answers (0: the help button's, when the sheet has one)
    int saved[4] = {0, 0, -1, -1};  // the screen kept from under the sheet while it is shown
};

std::vector<Sheet> g_sheets;
std::map<int, Element> g_elements;
int g_next_id = 1;
bool g_no_frame_next = false;
int g_base[4] = {0, 0, -1, -1};
int *g_return_flag = nullptr;
Plat_Idle_Fn g_idle_fn = nullptr;
Plat_Always_Fn g_always_fn = nullptr;
bool g_always_on = false;

// Selection lists filled by the program, by the caller's list handle: texts with their colours.
struct Stringlist_Entry {
    int colour;
    std::string text;
};
std::map<int, std::vector<Stringlist_Entry>> g_stringlists;

const int kOkRaster = 1, kBreakRaster = 2, kMoreRaster = 3;
const int kButtonInset = 6;  // the least room between a dialog's button and its frame

Element *find(int id) {
    auto it = g_elements.find(id);
    return it == g_elements.end() ? nullptr : &it->second;
}

int add_element(Element e) {
    if (g_sheets.empty()) return 0;
    if (g_next_id == 9999) ++g_next_id;
    int id = g_next_id++;
    e.sheet = (int)g_sheets.size() - 1;
    g_elements[id] = e;
    g_sheets.back().elements.push_back(id);
    return id;
}

void frame_3d(int x1, int y1, int x2, int y2, int hi, int lo) {
    pxFgc(hi);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(lo);
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
}

void with_full_view(void (*fn)(int), int arg) {
    int vp[4], fg;
    pxQVwp(vp);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    fn(arg);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFgc(fg);
}

void draw_button_now(int id) {
    Element *b = find(id);
    if (!b) return;
    pxFgc(GetNXEColor(-1));
    pxRect(b->x1, b->y1, b->x2, b->y2);
    frame_3d(b->x1, b->y1, b->x2, b->y2, Plat_Rgb(255, 255, 255), Plat_Rgb(64, 64, 64));
    const char *t = b->text.empty() ? (b->raster == kOkRaster      ? "OK"
                                       : b->raster == kBreakRaster ? "Abbruch"
                                       : b->raster == kMoreRaster  ? "..."
                                                                   : "")
                                    : b->text.c_str();
    Pop_RFont(0x1000);
    int w = plat::core::text_width(t, -1);
    pxFgc(b->state == 1 ? Plat_Rgb(0, 0, 0) : Plat_Rgb(128, 128, 128));
    pxText((b->x1 + b->x2 - w) / 2, (b->y1 + b->y2) / 2 + 4, t, -1);
    Push_RFont();
}

void slider_geometry(const Element &s, const Element &a, int &x1, int &y1, int &x2, int &y2) {
    if (s.kind == VSLIDER) {
        x1 = a.x2 + 1, x2 = a.x2 + 17, y1 = a.y1, y2 = a.y2;
    } else {
        x1 = a.x1, x2 = a.x2, y1 = a.y2 + 1, y2 = a.y2 + 17;
    }
}

// The thumb of a slider whose bar is `len` pixels long (arrow buttons of 17 pixels at both ends):
// its length shows the visible share of the content, its place (from the bar's start) the origin.
struct Thumb {
    int track, len, at;
};
Thumb thumb_of(const Element &s, const Element &a, int len) {
    bool v = s.kind == VSLIDER;
    int view = v ? a.y2 - a.y1 : a.x2 - a.x1, ext = v ? a.ext_h : a.ext_w, pos = v ? a.sy : a.sx;
    Thumb t{};
    t.track = std::max(1, len - 34);
    t.len = ext > 0 ? std::max(std::min(10, t.track), std::min(t.track, t.track * view / ext)) : t.track;
    int range = std::max(1, ext - view);
    t.at = 17 + (t.track - t.len) * std::min(std::max(pos, 0), range) / range;
    return t;
}

// A raised button face: the face colour inside a light top and left edge and a dark bottom and
// right edge, one pixel in from an outline.
void raised(int x1, int y1, int x2, int y2, int face) {
    pxFgc(face);
    pxRect(x1, y1, x2, y2);
    frame_3d(x1, y1, x2, y2, Plat_Rgb(255, 255, 255), Plat_Rgb(64, 64, 64));
}

// The slider: a light track between two raised arrow buttons, and on the track the thumb, darker
// than everything around it and outlined, with three grip lines across its middle, so that it is
// not taken for the track or an arrow button even where it meets one.
void draw_slider_now(int id) {
    Element *s = find(id);
    if (!s) return;
    Element *a = find(s->area);
    if (!a) return;
    int x1, y1, x2, y2;
    slider_geometry(*s, *a, x1, y1, x2, y2);
    pxFgc(s->state == 1 ? Plat_Rgb(230, 230, 230) : GetNXEColor(-1));
    pxRect(x1, y1, x2, y2);
    if (s->state != 1) return;
    bool v = s->kind == VSLIDER;
    const Thumb t = thumb_of(*s, *a, v ? y2 - y1 + 1 : x2 - x1 + 1);
    const int face = GetNXEColor(-1), thumb_face = Plat_Rgb(150, 150, 150), grip = Plat_Rgb(96, 96, 96);
    if (v) {
        raised(x1, y1, x2, y1 + 16, face), raised(x1, y2 - 16, x2, y2, face);
        const int t1 = y1 + t.at, t2 = t1 + t.len - 1;
        pxFgc(thumb_face);
        pxRect(x1, t1, x2, t2);
        frame_3d(x1, t1, x2, t2, Plat_Rgb(64, 64, 64), Plat_Rgb(64, 64, 64));
        frame_3d(x1 + 1, t1 + 1, x2 - 1, t2 - 1, Plat_Rgb(200, 200, 200), Plat_Rgb(110, 110, 110));
        pxFgc(grip);
        for (int k = -1; k <= 1 && t.len > 14; ++k)
            pxLine(x1 + 4, (t1 + t2) / 2 + 3 * k, x2 - 4, (t1 + t2) / 2 + 3 * k);
        pxFgc(Plat_Rgb(0, 0, 0));
        pxTri(x1 + 4, y1 + 11, x2 - 4, y1 + 11, (x1 + x2) / 2, y1 + 5);
        pxTri(x1 + 4, y2 - 11, x2 - 4, y2 - 11, (x1 + x2) / 2, y2 - 5);
    } else {
        raised(x1, y1, x1 + 16, y2, face), raised(x2 - 16, y1, x2, y2, face);
        const int t1 = x1 + t.at, t2 = t1 + t.len - 1;
        pxFgc(thumb_face);
        pxRect(t1, y1, t2, y2);
        frame_3d(t1, y1, t2, y2, Plat_Rgb(64, 64, 64), Plat_Rgb(64, 64, 64));
        frame_3d(t1 + 1, y1 + 1, t2 - 1, y2 - 1, Plat_Rgb(200, 200, 200), Plat_Rgb(110, 110, 110));
        pxFgc(grip);
        for (int k = -1; k <= 1 && t.len > 14; ++k)
            pxLine((t1 + t2) / 2 + 3 * k, y1 + 4, (t1 + t2) / 2 + 3 * k, y2 - 4);
        pxFgc(Plat_Rgb(0, 0, 0));
        pxTri(x1 + 11, y1 + 4, x1 + 11, y2 - 4, x1 + 5, (y1 + y2) / 2);
        pxTri(x2 - 11, y1 + 4, x2 - 11, y2 - 4, x2 - 5, (y1 + y2) / 2);
    }
}

void paint_area(int id) {
    Element *a = find(id);
    if (!a || a->state != 1 || !a->paint) return;
    int vp[4], fg;
    pxQVwp(vp);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    a->paint(0, a->sx, a->sy, a->x1, a->y1, a->x2, a->y2, a->user);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    if (a->vslider) draw_slider_now(a->vslider);
    if (a->hslider) draw_slider_now(a->hslider);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFgc(fg);
}

void clamp_origin(Element &a) {
    int rx = std::max(0, a.ext_w - (a.x2 - a.x1)), ry = std::max(0, a.ext_h - (a.y2 - a.y1));
    a.sx = std::max(0, std::min(a.sx, rx));
    a.sy = std::max(0, std::min(a.sy, ry));
}

// A numeric field: a white box of the field's width with the formatted value, and with step
// arrows a small up and down button at its right end.
const int kFieldH = 18, kArrowW = 12;

void draw_float_now(int id) {
    Element *f = find(id);
    if (!f || f->state < 0) return;
    pxFgc(f->state == 1 ? Plat_Rgb(255, 255, 255) : GetNXEColor(-1));
    pxRect(f->x1, f->y1, f->x2, f->y2);
    frame_3d(f->x1, f->y1, f->x2, f->y2, Plat_Rgb(64, 64, 64), Plat_Rgb(255, 255, 255));
    if (f->value) {
        char buf[64];
        std::snprintf(buf, sizeof buf, f->format.empty() ? "%g" : f->format.c_str(), *f->value);
        Pop_RFont(0);
        pxFgc(f->state == 1 ? Plat_Rgb(0, 0, 0) : Plat_Rgb(128, 128, 128));
        pxText(f->x1 + 4, f->y1 + 14, buf, -1);
        Push_RFont();
    }
    if (!f->stepper) return;
    int ax = f->x2 + 1, mid = f->y1 + kFieldH / 2;
    for (int half = 0; half < 2; ++half) {
        int y1 = half ? mid : f->y1, y2 = half ? f->y2 : mid - 1;
        pxFgc(GetNXEColor(-1));
        pxRect(ax, y1, ax + kArrowW, y2);
        frame_3d(ax, y1, ax + kArrowW, y2, Plat_Rgb(255, 255, 255), Plat_Rgb(64, 64, 64));
        pxFgc(Plat_Rgb(0, 0, 0));
        int cx = ax + kArrowW / 2, cy = (y1 + y2) / 2;
        for (int k = 0; k < 3; ++k) pxLine(cx - k, half ? cy - 1 + k : cy + 1 - k, cx + k, half ? cy - 1 + k : cy + 1 - k);
    }
}

void draw_sheet(Sheet &s) {
    pxFgc(GetNXEColor(-1));
    pxRect(s.x1, s.y1, s.x2, s.y2);
    if (!s.no_frame) {
        frame_3d(s.x1, s.y1, s.x2, s.y2, Plat_Rgb(255, 255, 255), Plat_Rgb(64, 64, 64));
        pxFgc(Plat_Rgb(0, 84, 147));
        pxRect(s.x1 + 2, s.y1 + 2, s.x2 - 2, s.y1 + 21);
        Pop_RFont(0x1000);
        pxFgc(Plat_Rgb(255, 255, 255));
        pxText(s.x1 + 8, s.y1 + 16, s.title.c_str(), -1);
        Push_RFont();
    }
    for (int id : s.elements) {
        Element *e = find(id);
        if (!e) continue;
        if (e->kind == BUTTON) draw_button_now(id);
        if (e->kind == AREA) paint_area(id);
        if (e->kind == FLOAT) draw_float_now(id);
    }
}

bool inside(const Element &e, int x, int y, int dx, int dy) {
    return x >= e.x1 + dx && x <= e.x2 + dx && y >= e.y1 + dy && y <= e.y2 + dy;
}

// Scrolls an area by a slider press at (x, y); true when the press was on one of its sliders. An
// arrow button steps 20 pixels, the track before or after the thumb a view less 20 pixels, and
// the thumb follows the pointer until the button is let go, the content with it.
bool slider_click(Sheet &s, int x, int y) {
    for (int id : s.elements) {
        Element *sl = find(id);
        if (!sl || (sl->kind != VSLIDER && sl->kind != HSLIDER) || sl->state != 1) continue;
        Element *a = find(sl->area);
        if (!a) continue;
        int x1, y1, x2, y2;
        slider_geometry(*sl, *a, x1, y1, x2, y2);
        if (x < x1 || x > x2 || y < y1 || y > y2) continue;
        bool v = sl->kind == VSLIDER;
        int p = v ? y - y1 : x - x1, len = v ? y2 - y1 + 1 : x2 - x1 + 1;
        int view = v ? a->y2 - a->y1 : a->x2 - a->x1;
        int &o = v ? a->sy : a->sx;
        const Thumb t = thumb_of(*sl, *a, len);
        const int page = std::max(20, view - 20);
        if (p < 17) o -= 20;
        else if (p >= len - 17) o += 20;
        else if (p < t.at)
            o -= page;
        else if (p >= t.at + t.len)
            o += page;
        else {
            const int area = sl->area, start = o, free = t.track - t.len;
            const long long range = std::max(0, (v ? a->ext_h : a->ext_w) - view);
            while (M_LEFT && !getkeymask()) {
                Get_Mouse_Event();
                Element *moved = find(area);
                if (!moved) return true;
                const int q = v ? M_YPOS - y1 : M_XPOS - x1;
                int &origin = v ? moved->sy : moved->sx;
                const int next = free > 0 ? start + (int)((q - p) * range / free) : start;
                if (next == origin) continue;
                origin = next;
                clamp_origin(*moved);
                paint_area(area);
            }
            return true;
        }
        clamp_origin(*a);
        paint_area(sl->area);
        return true;
    }
    return false;
}

bool wheel_scroll(Sheet &s, int x, int y, int delta) {
    for (int id : s.elements) {
        Element *a = find(id);
        if (!a || a->kind != AREA || a->state != 1 || !a->vslider || !inside(*a, x, y, s.dx, s.dy)) continue;
        Element *sl = find(a->vslider);
        if (!sl || sl->state != 1) continue;
        a->sy -= delta * 40;
        clamp_origin(*a);
        paint_area(id);
        return true;
    }
    return false;
}

// A press on a numeric field of the top sheet: inside the box the in-place editor takes the new
// value; on an arrow the value moves one step within its bounds. Answers the field's code after
// an edit or step, kNoFloat when the press hit no field.
const int kNoFloat = -0x7fffffff;

int float_click(const Sheet &s, int x, int y) {
    for (int id : s.elements) {
        Element *f = find(id);
        if (!f || f->kind != FLOAT || f->state != 1 || !f->value) continue;
        if (inside(*f, x, y, 0, 0)) {
            while (M_LEFT && !getkeymask()) Get_Mouse_Event();
            Short_Edit_Float(f->x1, f->y1, f->format.empty() ? "%g" : f->format.c_str(), f->value);
            with_full_view(draw_float_now, id);
            plat::core::present();
            return f->code;
        }
        if (f->stepper && x > f->x2 && x <= f->x2 + 1 + kArrowW && y >= f->y1 && y <= f->y2) {
            double v = *f->value + (y < f->y1 + kFieldH / 2 ? f->step : -f->step);
            *f->value = std::clamp(v, f->step_min, std::max(f->step_min, f->step_max));
            with_full_view(draw_float_now, id);
            plat::core::present();
            while (M_LEFT && !getkeymask()) Get_Mouse_Event();
            return f->code;
        }
    }
    return kNoFloat;
}

int button_with_raster(const Sheet &s, int raster) {
    for (int id : s.elements) {
        Element *e = find(id);
        if (e && e->kind == BUTTON && e->raster == raster && e->state == 1) return e->code;
    }
    return 0;
}

// The focused button with its mark: a frame inside its edge.
void draw_focus_now(int id) {
    Element *b = find(id);
    if (!b) return;
    draw_button_now(id);
    pxFgc(Plat_Rgb(0, 84, 147));
    const int x1 = b->x1 + 3, y1 = b->y1 + 3, x2 = b->x2 - 3, y2 = b->y2 - 3;
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Tab in a dialog: the keyboard goes on to the next active button (after the last, the first);
// Shift+Tab back to the one before (before the first, the last).
void move_focus(Sheet &s, bool back) {
    std::vector<int> buttons;
    for (int id : s.elements)
        if (Element *e = find(id); e && e->kind == BUTTON && e->state == 1) buttons.push_back(id);
    if (buttons.empty()) return;
    const int from = s.focus ? s.focus : s.default_button;
    if (back) std::reverse(buttons.begin(), buttons.end());
    auto at = std::find(buttons.begin(), buttons.end(), from);
    const int to = at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1);
    const int old = s.focus;
    s.focus = to;
    int vp[4], fg;
    pxQVwp(vp);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    if (old) draw_button_now(old);
    draw_focus_now(to);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFgc(fg);
    pxFlsh();
}

constexpr int kKeyTaken = -1;

// A key the sheet answers itself: a key the dialog bound to a code of its own; Return presses the
// focused button, else the default one; Escape the cancel button. In a dialog (a sheet with its
// frame) Tab and Shift+Tab move the keyboard from button to button and space presses the focused
// one. The code to answer, kKeyTaken for a key used here, 0 for a key the sheet leaves to the page.
int sheet_key(Sheet &s, int k) {
    for (const auto &[key, code] : s.keys)
        if (key == k) return code;
    const bool dialog = !s.no_frame;
    if (k == 13 || (k == ' ' && dialog && s.focus)) {
        Element *b = find(s.focus ? s.focus : s.default_button);
        return b && b->state == 1 ? b->code : 0;
    }
    if (k == 27) return button_with_raster(s, kBreakRaster);
    if ((k == 9 || k == KEY_SHIFT_TAB) && dialog) {
        move_focus(s, k == KEY_SHIFT_TAB);
        return kKeyTaken;
    }
    return 0;
}

// The code F1 answers on a sheet: the one set for it, else its help button's; 0 for none.
int help_key_code(const Sheet &s) {
    if (s.help_key) return s.help_key;
    for (int id : s.elements) {
        Element *e = find(id);
        if (e && e->kind == BUTTON && e->code == PLAT_HELP_BUTTON_CODE && e->state == 1) return e->code;
    }
    return 0;
}

} // namespace

void Set_Help_Key_to_PS(int code) {
    if (!g_sheets.empty()) g_sheets.back().help_key = code;
}

const void *SYMBOLIC_OK_RASTER = &kOkRaster;
const void *SYMBOLIC_BREAK_RASTER = &kBreakRaster;
const void *SYMBOLIC_MORE_RASTER = &kMoreRaster;

namespace plat::core {
void reset_sheets() {
    g_sheets.clear();
    g_elements.clear();
    g_next_id = 1;
    g_no_frame_next = false;
    g_return_flag = nullptr;
    g_idle_fn = nullptr;
    g_always_fn = nullptr;
    g_always_on = false;
    g_stringlists.clear();
}
bool dialog_shown() { return g_sheets.size() > 1; }
} // namespace plat::core

void Init_Prop_Sheets(void) { plat::core::reset_sheets(); }
void Exit_Prop_Sheets(void) { plat::core::reset_sheets(); }

// One line of the event log about a sheet: "SHEET <what> "title" x1 y1 x2 y2".
static void log_sheet(const char *what, const Sheet &s) {
    char box[64];
    std::snprintf(box, sizeof box, "\" %d %d %d %d", s.x1, s.y1, s.x2, s.y2);
    plat::log_event(std::string("SHEET ") + what + " \"" + plat::cp850_to_utf8(s.title) + box);
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int, int, const char *title, int, int) {
    Sheet s{x1, y1, x2, y2, title ? title : "", g_no_frame_next, false, {}, 0, 0, {}, 0, 0};
    g_no_frame_next = false;
    g_sheets.push_back(s);
    log_sheet("define", s);
    return (int)g_sheets.size();
}

void Activate_Prop_Sheet(void) {
    if (g_sheets.empty()) return;
    Sheet &s = g_sheets.back();
    log_sheet("activate", s);
    // what lies under the sheet and under everything of it that reaches beyond its frame is
    // kept, so that closing the sheet leaves no piece of it on the screen
    s.saved[0] = s.x1, s.saved[1] = s.y1, s.saved[2] = s.x2, s.saved[3] = s.y2;
    for (int id : s.elements)
        if (const Element *e = find(id); e && (e->kind == BUTTON || e->kind == FLOAT || e->kind == AREA)) {
            s.saved[0] = std::min(s.saved[0], e->x1), s.saved[1] = std::min(s.saved[1], e->y1);
            s.saved[2] = std::max(s.saved[2], e->x2), s.saved[3] = std::max(s.saved[3], e->y2);
        }
    Save_Screen_Rectangle(s.saved[0], s.saved[1], s.saved[2], s.saved[3]);
    s.active = true;
    int vp[4];
    pxQVwp(vp);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    draw_sheet(s);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    plat::core::present();
    // a dialog over the program's page comes up in front of every other window (the drawing
    // viewer's included), so that none hides it
    if (g_sheets.size() > 1) Plat_Raise_Window();
}

void Undefine_Prop_Sheet(void) {
    if (g_sheets.empty()) return;
    Sheet &s = g_sheets.back();
    log_sheet("undefine", s);
    for (int id : s.elements) g_elements.erase(id);
    if (s.active) Restore_Screen_Rectangle(s.saved[0], s.saved[1], s.saved[2], s.saved[3]);
    g_sheets.pop_back();
    plat::core::present();
    // the last dialog over the page gone: the windows that belong to the program's window (the
    // separate sketch window), which the dialog's window came in front of, are in sight again
    if (const plat::core::Backend *b = plat::core::backend(); g_sheets.size() == 1 && b && b->raise_owned)
        b->raise_owned();
}

void Prop_Sheet_Displacement(int *dx, int *dy) { Inquire_Prop_Sheet_Displacement(dx, dy); }
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy) {
    if (dx) *dx = g_sheets.empty() ? 0 : g_sheets.back().dx;
    if (dy) *dy = g_sheets.empty() ? 0 : g_sheets.back().dy;
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    g_base[0] = x1, g_base[1] = y1, g_base[2] = x2, g_base[3] = y2;
}

void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2) {
    if (!x1 || !y1 || !x2 || !y2) return;
    int bx1 = g_base[0], by1 = g_base[1];
    int bx2 = g_base[2] >= 0 ? g_base[2] : NPIXEL_X - 1, by2 = g_base[3] >= 0 ? g_base[3] : NPIXEL_Y - 1;
    int w = *x2 - *x1, h = *y2 - *y1;
    if (*x2 > bx2) *x1 = bx2 - w;
    if (*y2 > by2) *y1 = by2 - h;
    if (*x1 < bx1) *x1 = bx1;
    if (*y1 < by1) *y1 = by1;
    *x2 = *x1 + w, *y2 = *y1 + h;
}

void Set_NoFrameFlag_to_Next_PropSheet(void) { g_no_frame_next = true; }
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void) {}
void Set_Prop_Sheet_ReturnFlag(int *flag) { g_return_flag = flag; }
int Prop_Sheet_Depth(void) { return static_cast<int>(g_sheets.size()); }
bool plat::core::return_flag_set() { return g_return_flag && *g_return_flag; }
void Set_CallSometimesFunc_to_PS(Plat_Idle_Fn fn) { g_idle_fn = fn; }
void Define_Call_Allways_Function(Plat_Always_Fn fn) { g_always_fn = fn; }

int Fill_Stringlist_of_PS(int list, int colour, const char *text) {
    if (!text) return -1;
    std::vector<Stringlist_Entry> &entries = g_stringlists[list];
    entries.push_back({colour, text});
    return static_cast<int>(entries.size()) - 1;
}

const char *Stringlist_Item_of_PS(int list, int position, int *colour) {
    auto it = g_stringlists.find(list);
    if (it == g_stringlists.end() || position < 0 || position >= static_cast<int>(it->second.size())) return nullptr;
    if (colour) *colour = it->second[position].colour;
    return it->second[position].text.c_str();
}
void Activate_Call_Allways_Function(int on) { g_always_on = on != 0; }

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
    int fg;
    pxQFgc(&fg);
    pxFgc(GetNXEColor(-1));
    pxRect(x1, y1, x2, y2);
    frame_3d(x1, y1, x2, y2, Plat_Rgb(255, 255, 255), Plat_Rgb(64, 64, 64));
    pxFgc(fg);
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int, int code) {
    Element e;
    e.kind = ESCAPE, e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2, e.code = code;
    return add_element(e);
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    if (Element *e = find(area)) e->mouse_move = on != 0;
}

int Add_Single_Button_to_PS(int x, int y, int, int code, const char *text, const void *raster, int) {
    Element e;
    e.kind = BUTTON, e.code = code, e.text = text ? text : "";
    e.raster = raster == SYMBOLIC_OK_RASTER      ? kOkRaster
               : raster == SYMBOLIC_BREAK_RASTER ? kBreakRaster
               : raster == SYMBOLIC_MORE_RASTER  ? kMoreRaster
                                                 : 0;
    int w = e.raster == kMoreRaster && e.text.empty() ? 22 : 60;
    if (!e.text.empty()) {
        Pop_RFont(0x1000);
        w = std::max(w, plat::core::text_width(e.text.c_str(), -1) + 16);
        Push_RFont();
    }
    e.x1 = x, e.y1 = y, e.x2 = x + w - 1, e.y2 = y + 21;
    // a button of a dialog lies inside the dialog's frame: where its text makes it wider than
    // the place the dialog gave it, it moves in from the edge it would cross
    if (!g_sheets.empty() && !g_sheets.back().no_frame) {
        const Sheet &s = g_sheets.back();
        const int dx = std::max(s.x1 + kButtonInset - e.x1, std::min(0, s.x2 - kButtonInset - e.x2));
        const int dy = std::max(s.y1 + kButtonInset - e.y1, std::min(0, s.y2 - kButtonInset - e.y2));
        e.x1 += dx, e.x2 += dx, e.y1 += dy, e.y2 += dy;
    }
    int id = add_element(e);
    if (id && e.raster == kOkRaster) g_sheets.back().default_button = id;
    return id;
}

int Add_Float_to_PS(int x, int y, int chars, const char *fmt, double *value, int state, int code) {
    Element e;
    e.kind = FLOAT, e.code = code, e.value = value, e.format = fmt ? fmt : "%g";
    e.state = state < 0 ? -1 : state == 0 ? 0 : 1;
    e.x1 = x, e.y1 = y, e.x2 = x + std::max(chars, 1) * 8 + 8, e.y2 = y + kFieldH;
    return add_element(e);
}

void Add_SingleStep_to_Float(int field, double min, double step, double max) {
    Element *f = find(field);
    if (!f || f->kind != FLOAT) return;
    f->stepper = true, f->step_min = min, f->step = step, f->step_max = max;
}

void Set_Key_Code_to_PS(int key, int code) {
    if (!g_sheets.empty() && code > 0) g_sheets.back().keys.emplace_back(key, code);
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
    Element *b = find(button);
    if (!b) return;
    msStCu(b->x1 + dx + 5, b->y1 + dy + 5);
    if (!g_sheets.empty()) g_sheets.back().default_button = button;
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, Plat_Paint_Fn paint, void *user,
                              int) {
    Element e;
    e.kind = AREA, e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2, e.paint = paint, e.user = user;
    e.state = 0;
    return add_element(e);
}

static int add_slider(int area, Elem_Kind kind) {
    Element *a = find(area);
    if (!a) return 0;
    Element s;
    s.kind = kind, s.area = area, s.state = -1;
    int id = add_element(s);
    if (id) (kind == VSLIDER ? find(area)->vslider : find(area)->hslider) = id;
    return id;
}
int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return add_slider(area, VSLIDER); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return add_slider(area, HSLIDER); }
void Set_VSlider_Speed(int, double, double) {}
void Set_HSlider_Speed(int, double, double) {}

void Resize_Origin_of_Scrollable_Area_PS(int area, int w, int h) {
    if (Element *a = find(area); a && a->kind == AREA) a->ext_w = std::max(0, w), a->ext_h = std::max(0, h);
}
void Set_Scrollable_Area_PS(int area, int x, int y) {
    if (Element *a = find(area); a && a->kind == AREA) {
        a->sx = x, a->sy = y;
        clamp_origin(*a);
    }
}
void Inquire_Scrollable_Area_PS(int area, int *x, int *y) {
    Element *a = find(area);
    if (x) *x = a ? a->sx : 0;
    if (y) *y = a ? a->sy : 0;
}
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
    if (Element *a = find(area); a && a->kind == AREA) {
        a->x1 = x1, a->y1 = y1, a->x2 = x2, a->y2 = y2;
        clamp_origin(*a);
    }
}
void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    if (Element *a = find(area)) a->frame = flag;
}

void Change_Activity_PS(int handle, int state) {
    Element *e = find(handle);
    if (!e) return;
    e->state = state;
    bool shown = handle && !g_sheets.empty() && g_sheets[(std::size_t)e->sheet].active;
    if (!shown) return;
    if (e->kind == AREA && state == 1) paint_area(handle);
    if (e->kind == VSLIDER || e->kind == HSLIDER) with_full_view(draw_slider_now, handle);
    if (e->kind == BUTTON) with_full_view(draw_button_now, handle);
    if (e->kind == FLOAT) with_full_view(draw_float_now, handle);
}

int ActivState_of_Button_PS(int handle) {
    Element *e = find(handle);
    return e && e->state == 1 ? 1 : 0;
}

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int) {
    int fg;
    pxQFgc(&fg);
    frame_3d(x1, y1, x2, y2, Plat_Rgb(128, 128, 128), Plat_Rgb(255, 255, 255));
    if (kind > 2) frame_3d(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Plat_Rgb(64, 64, 64), Plat_Rgb(212, 208, 200));
    pxFgc(fg);
}

void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2) {
    int fg;
    pxQFgc(&fg);
    // an etched line: dark with a light line beside it; kind 4 and above lie lower, others raised
    bool sunken = kind >= 4;
    bool horizontal = y1 == y2;
    pxFgc(sunken ? Plat_Rgb(128, 128, 128) : Plat_Rgb(255, 255, 255));
    pxLine(x1, y1, x2, y2);
    pxFgc(sunken ? Plat_Rgb(255, 255, 255) : Plat_Rgb(128, 128, 128));
    if (horizontal) pxLine(x1, y1 + 1, x2, y2 + 1);
    else pxLine(x1 + 1, y1, x2 + 1, y2);
    pxFgc(fg);
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int state) {
    int fg;
    pxQFgc(&fg);
    Pop_RFont(font);
    pxFgc(state == 2 ? Plat_Rgb(0, 0, 0) : Plat_Rgb(128, 128, 128));
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(fg);
}

int Edit_Prop_Sheet(void) {
    if (g_sheets.empty()) return 0;
    // A key handed to a page's handler that the handler left unread is dropped here: handing it
    // over again would answer the same code for ever and no click would get through.
    if (const Event *head = plat::core::peek_event(); head && head->kind == Event::Key && head->handed) {
        Event dropped;
        plat::core::next_event(dropped, 0, "Edit_Prop_Sheet");
    }
    // keys left over from the last event were not wanted by anybody
    while (hitkey() >= 0) {
        const int k = getkey();
        if (int c = sheet_key(g_sheets.back(), k); c > 0) return c;
        if (k == KEY_F1)
            if (int c = help_key_code(g_sheets.back())) return c;
    }
    for (;;) {
        if (g_return_flag && *g_return_flag) {
            // the flag ends this one editor run; a later editor waits again until it is set anew
            g_return_flag = nullptr;
            return 0;
        }
        if (g_always_on && g_always_fn) g_always_fn();
        Sheet &s = g_sheets.back();
        Event e;
        // a program that takes size changes may ask in its size callback for the editor's end:
        // the wait comes back after each size change to look at the return flag
        bool timed = g_idle_fn || (g_always_on && g_always_fn) || g_return_flag ||
                     (plat::core::size_callback_set() && !plat::core::headless());
        if (!plat::core::next_event(e, timed ? 100 : -1, "Edit_Prop_Sheet")) {
            if (g_idle_fn) g_idle_fn();
            continue;
        }
        if (e.kind == Event::Code) return e.value;
        if (e.kind == Event::Edit) {
            if (plat::core::strict() && plat::core::headless())
                throw plat::ScriptError("headless: an edit answer reached Edit_Prop_Sheet; no field was being edited");
            continue;
        }
        if (e.kind == Event::Key) {
            if (int c = sheet_key(s, e.value); c != 0) {
                if (c > 0) return c;
                continue;
            }
            if (e.value == KEY_F1)
                if (int c = help_key_code(s)) return c;
            for (int id : s.elements) {
                Element *a = find(id);
                if (a && a->kind == ESCAPE && a->state == 1 && inside(*a, M_XPOS, M_YPOS, s.dx, s.dy)) {
                    e.handed = true;
                    plat::core::unget_event(e);  // the page's handler takes the key
                    return a->code;
                }
            }
            continue;
        }
        plat::core::apply_pointer(e);
        if (e.kind == Event::Wheel) {
            wheel_scroll(s, M_XPOS, M_YPOS, e.value);
            M_SCROLL = 0;
            continue;
        }
        if (e.kind == Event::Release) continue;
        bool press = e.kind == Event::Press;
        if (press && e.button == 1) {
            for (int id : s.elements) {
                Element *b = find(id);
                if (b && b->kind == BUTTON && b->state == 1 && inside(*b, e.x, e.y, 0, 0)) {
                    while (M_LEFT && !getkeymask()) Get_Mouse_Event();
                    return b->code;
                }
            }
            if (int code = float_click(s, e.x, e.y); code != kNoFloat) return code;
            if (slider_click(s, e.x, e.y)) {
                while (M_LEFT && !getkeymask()) Get_Mouse_Event();
                continue;
            }
        }
        for (int id : s.elements) {
            Element *a = find(id);
            if (!a || a->kind != ESCAPE || a->state != 1 || !inside(*a, M_XPOS, M_YPOS, s.dx, s.dy)) continue;
            if (press || a->mouse_move) return a->code;
        }
    }
}
