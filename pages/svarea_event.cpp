// Event handling of view areas: the input wait with hover pictures and tooltips, short keys, the
// hit test of the display list, in-place editing of fields with the move to the next field, and
// the pop-up lists of choice and picture fields. Changes go straight into the caller's cells.
#include "svarea.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "value_ranges.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Area_Screen {
    int sx, sy, left, top, right, bottom;
};

Area_Screen screen_of(SvArea_Record *rec) {
    Area_Screen a{};
    Inquire_Scrollable_Area_PS(rec->area_id, &a.sx, &a.sy);
    rec->scroll_x = a.sx, rec->scroll_y = a.sy;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a.left = dx + rec->x1, a.top = dy + rec->y1, a.right = dx + rec->x2, a.bottom = dy + rec->y2;
    return a;
}

bool enabled(const SvArea_Node *n) { return !n->enable || *n->enable != 0; }
int tag_of(const SvArea_Node *n) { return static_cast<int>(reinterpret_cast<intptr_t>(n->object2)); }
bool any_short_key() {
    for (int i = 0; i < 4; ++i)
        if (SvArea_Short_Key_Setting(i)) return true;
    return false;
}
void wait_release() {
    while (M_LEFT && !getkeymask()) Get_Mouse_Event();
}
// An open pick list was closed by a press beside it (run_popup to edit_field).
bool g_pressed_beside = false;
void repaint(SvArea_Record *rec) {
    if (!rec->active) return;
    Area_Screen a = screen_of(rec);
    SvArea_Paint(a.sx, a.sy, a.left, a.top, a.right, a.bottom, rec);
}

void draw_image_button(const SvArea_Node *n, int pic, const Area_Screen &a) {
    int vp[4];
    pxQVwp(vp);
    pxView(a.left, a.top, a.right, a.bottom);
    int X = a.left + n->x - a.sx, Y = a.top + n->y - a.sy, w = n->x2 - n->x, h = n->y2 - n->y, r, g, b;
    pxQCR(n->aux3, &r, &g, &b);
    pxDrawPartialTransparentDIB(n->text, pic * w, n->aux, (pic + 1) * w - 1, n->aux + h - 1, X, Y, X + w - 1, Y + h - 1,
                                201, -1, r, g, b);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFlsh();
}

int formatted_width(const SvArea_Node *n) {
    char buf[128];
    // a value longer than its field is written smaller in the field's own box
    if (SvArea_Field_Text(n, buf, (int)sizeof buf) > n->aux)
        std::snprintf(buf, sizeof buf, "%s", SvArea_Field_Box_Text(n).c_str());
    Pop_RFont(n->font);
    int w = SvArea_Text_Width(buf, (int)std::strlen(buf));
    Push_RFont();
    return w;
}

int x_cell_width(const SvArea_Node *n) {
    Pop_RFont(n->font);
    int w = SvArea_Text_Width("X", 1) + 1;
    Push_RFont();
    return w;
}

// Width of a field as the hit test sees it (step 5) and as the next-field scroll sees it (step 6).
int hit_width(const SvArea_Node *n) {
    switch (n->kind) {
    case 10: return formatted_width(n);
    case 15: return n->y2 * x_cell_width(n);
    case 16: return n->aux + 18;
    default: return 0;
    }
}
int next_width(const SvArea_Node *n) {
    switch (n->kind) {
    case 10: { int w = formatted_width(n); return w + (w & 1) + 2; }
    case 15: return n->y2 * x_cell_width(n);
    case 16: return n->aux + 18;
    case 17: return n->x2 + 20;
    default: return 0;
    }
}

bool is_field(const SvArea_Node *n) { return n->kind == 10 || n->kind == 15 || n->kind == 16 || n->kind == 17; }

bool hit(const SvArea_Node *n, const Area_Screen &a, int mx, int my) {
    int X = a.left + n->x - a.sx, Y = a.top + n->y - a.sy;
    int X2 = a.left + n->x2 - a.sx, Y2 = a.top + n->y2 - a.sy;
    switch (n->kind) {
    case 7:
    case 8: {
        if (!enabled(n)) return false;
        int w = SvArea_Node_Text_Width(n->text, n->font);
        if (w == 0) w = -9;
        return mx >= X - 20 && mx <= X + w && my >= Y - 10 && my <= Y + 2;
    }
    case 9: {
        int w = SvArea_Node_Text_Width(n->text, n->font);
        return mx >= X - 2 && mx <= X + w + 2 && my >= Y - 9 && my <= Y + 2;
    }
    case 10:
    case 15:
    case 16: {
        if (!enabled(n)) return false;
        int w = hit_width(n);
        return mx >= X - 6 && mx <= X + w + 6 && my >= Y - 13 && my <= Y + 5 && n->y - a.sy > 11 && Y + 2 < a.bottom;
    }
    case 17:
        return enabled(n) && mx >= X && mx <= X + n->x2 + 20 && my >= Y && my <= Y + n->y2 + 5;
    case 12:
    case 19: return mx >= X && mx <= X2 && my >= Y && my <= Y2;
    case 18: return enabled(n) && mx >= X && mx <= X2 && my >= Y && my <= Y2;
    default: return false;
    }
}

SvArea_Edit_Report g_edit{};
std::string g_field_part;  // SvArea_Set_Field_Part
bool g_edit_waiting = false;

bool is_label(const SvArea_Node *n) { return n->kind == 1 && n->text && std::strlen(n->text) > 3; }

// The words of the row a numeric field stands in: its label (the first text of more than three
// letters on its line, at most 300 pixels left of it: symbols and indexes are shorter) and its
// unit (the nearest short text right of it).
void row_words(const SvArea_Record *rec, const SvArea_Node *field, SvArea_Edit_Report &r) {
    const SvArea_Node *label = nullptr, *unit = nullptr;
    for (const SvArea_Node *n = rec->first; n; n = n->next) {
        if (n->kind != 1 || !n->text || std::abs(n->y - field->y) > 3) continue;
        if (is_label(n) && n->x < field->x && field->x - n->x <= 300 && (!label || n->x < label->x)) label = n;
        const std::size_t len = std::strlen(n->text);
        if (len > 0 && len <= 6 && n->x > field->x && n->x - field->x <= 90 && (!unit || n->x < unit->x)) unit = n;
    }
    // a field that carries its own name and unit (a table's cell) is told by them, after the part
    // of the design the page shows
    const char *name = field->name ? field->name : label ? label->text : "";
    std::snprintf(r.label, sizeof r.label, "%s%s%s", *name && !g_field_part.empty() ? g_field_part.c_str() : "",
                  *name && !g_field_part.empty() ? ": " : "", name);
    std::snprintf(r.unit, sizeof r.unit, "%s", field->unit ? field->unit : unit ? unit->text : "");
}

// A value in the field's own format, blanks in front taken away, with the row's unit.
std::string shown_value(const char *format, double v, const char *unit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format && *format ? format : "%g", v);
    std::string t = buf;
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    if (unit && *unit) t += std::string(" ") + unit;
    return t;
}

// The value entered into a field as typed, else in the shortest form that gives it back, with
// the row's unit.
std::string entered_text(const char *typed, double v, const char *unit) {
    std::string t = typed ? typed : "";
    if (t.empty()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", v);
        t = buf;
    }
    if (unit && *unit) t += std::string(" ") + unit;
    return t;
}

void box_head(const char *title, const char *label) {
    Init_Message();
    Set_Message_Title(title);
    if (label && *label) Fill_Message((std::string(label) + ":").c_str());
}

// The range a numeric field's box names: its own text, else that of its range or of its check.
std::string range_of(const SvArea_Node *n) {
    if (n->object1) return static_cast<const char *>(n->object1);
    if (n->bounds) return Value_Range_Text(*n->bounds);
    const char *range = Page_Clamp_Range(n->check);
    return range ? range : "";
}

// "Zulässig: " and the range into the box being filled, a line of the box for each of its lines
// (a range may say on a line of its own what would widen it).
void fill_range(const std::string &range) {
    std::size_t from = 0;
    for (std::size_t nl; (nl = range.find('\n', from)) != std::string::npos; from = nl + 1)
        Fill_Message(((from == 0 ? "Zulässig: "_cp : std::string()) + range.substr(from, nl - from)).c_str());
    Fill_Message(((from == 0 ? "Zulässig: "_cp : std::string()) + range.substr(from)).c_str());
}

// A value typed beyond the field's range: the field keeps the value it had, and the box says so
// with the range.
void tell_out_of_range(const SvArea_Node *n, const SvArea_Edit_Report &r) {
    box_head("Eingabe nicht übernommen"_cp, r.label);
    Fill_Message(("Eingegeben: " + entered_text(r.typed, r.entered, r.unit)).c_str());
    const std::string range = range_of(n);
    if (!range.empty()) fill_range(range);
    Fill_Message(("Das Feld behält den Wert "_cp + shown_value(n->text, *n->value, r.unit) + ".").c_str());
    Draw_Message();
}

// The value of a numeric field as the user typed it and what became of it: a text that is no
// number (the field keeps its value), or a value the field's check corrected (it holds the
// corrected one). Said at once in a box; false when there was nothing to say.
bool tell_edit(const SvArea_Node *n, const SvArea_Edit_Report &r, const char *refused) {
    if (refused) {
        box_head("Eingabe nicht übernommen"_cp, r.label);
        // a field emptied and left: no value entered, rather than an empty text that is no number
        const std::string typed = refused;
        Fill_Message(typed.find_first_not_of(' ') == std::string::npos ? "Es wurde kein Wert eingegeben."
                                                                       : ("\"" + typed + "\" ist keine Zahl.").c_str());
        Fill_Message(("Das Feld behält den Wert "_cp + shown_value(n->text, *n->value, r.unit) + ".").c_str());
        Draw_Message();
        return true;
    }
    if (*n->value == r.entered) return false;
    box_head("Eingabe korrigiert", r.label);
    Fill_Message(("Eingegeben: " + entered_text(r.typed, r.entered, r.unit)).c_str());
    const std::string range = range_of(n);
    if (!range.empty()) fill_range(range);
    Fill_Message(("Das Feld enthält jetzt "_cp + shown_value(n->text, *n->value, r.unit) + ".").c_str());
    Draw_Message();
    return true;
}

// A text typed beyond its field's length: the field takes what fits, and the box says so with the
// length and what was taken.
void tell_cut_text(const SvArea_Record *rec, const SvArea_Node *n, const char *taken, int max_len, int cut) {
    SvArea_Edit_Report words{};
    row_words(rec, n, words);
    box_head("Eingabe gekürzt"_cp, words.label[0] ? words.label : "Bezeichnung");
    std::string text(taken, strnlen(taken, static_cast<std::size_t>(max_len)));
    text.erase(text.find_last_not_of(' ') == std::string::npos ? 0 : text.find_last_not_of(' ') + 1);
    Fill_Message(("Das Feld nimmt höchstens "_cp + std::to_string(max_len) + " Zeichen; " + std::to_string(cut) +
                  (cut == 1 ? " Zeichen ging" : " Zeichen gingen") + " nicht mehr hinein.")
                     .c_str());
    Fill_Message(("Übernommen: \""_cp + text + "\"").c_str());
    Draw_Message();
}

// Steps 1 to 5 of in-place editing for one field; returns the editor's result: 1 on to the next
// field (Tab), -1 back to the one before (Shift+Tab), 0 the editing ends here. `changed` tells
// whether the field's value is another one now.
int edit_field(SvArea_Record *rec, SvArea_Node *n, bool &changed) {
    changed = false;
    wait_release();
    while (hitkey() >= 0) getkey();
    Area_Screen a = screen_of(rec);
    int X = a.left + n->x - a.sx, Y = a.top + n->y - a.sy, r = 0;
    switch (n->kind) {
    case 15: {
        // the edit buffer is sized by the field's maximum length, so no text can overrun it
        int max_len = std::max(n->aux, 0);
        std::vector<char> buf((std::size_t)max_len + 1, 0);
        if (n->text) std::memcpy(buf.data(), n->text, strnlen(n->text, (std::size_t)max_len));
        if (n->y2 < max_len) Set_Short_Edit_Text_Scrollmode(max_len);
        r = Short_Edit_Text(X - 8, Y - 14, buf.data(), n->y2, 0);
        if (const int cut = Short_Edit_Text_Cut(); cut > 0 && n->text) tell_cut_text(rec, n, buf.data(), max_len, cut);
        if (n->text) {
            std::size_t len = strnlen(buf.data(), (std::size_t)max_len);
            // trailing blanks of a fixed-width text are no change
            auto trimmed = [](const char *t, std::size_t l) {
                while (l > 0 && t[l - 1] == ' ') --l;
                return std::string(t, l);
            };
            changed = trimmed(n->text, strnlen(n->text, (std::size_t)max_len)) != trimmed(buf.data(), len);
            std::memcpy(n->text, buf.data(), len);
            n->text[len] = 0;
        }
        if (r == 0 && LAST_SHEET_EDIT_KEY == KEY_SHIFT_TAB) r = -1;
        break;
    }
    case 16:
    case 17: {
        g_pressed_beside = false;
        const int chosen_before = n->target ? *n->target : 0;
        r = n->kind == 17 ? SvArea_Run_Picture_Popup(a.top, a.bottom, X, Y, n) : SvArea_Run_Text_Popup(X, Y, n);
        // A press beside the open list closes it and then acts where it was made, as a press on
        // a page acts; a press on the choice's own field only closes its list.
        int px = 0, py = 0;
        if (g_pressed_beside && Last_Mouse_Press(&px, &py) && !hit(n, a, px, py))
            Unget_Last_Mouse_Press();
        else if (g_pressed_beside)
            wait_release();
        g_pressed_beside = false;
        changed = n->target && *n->target != chosen_before;
        break;
    }
    case 10: {
        if (!n->value) break;
        const double before = *n->value;
        r = Short_Edit_Float(X - 8, Y - 14, n->text, n->value);
        const char *refused = Short_Edit_Float_Refused();
        SvArea_Edit_Report report{};
        report.cell = n->value, report.before = before, report.entered = *n->value;
        std::snprintf(report.format, sizeof report.format, "%s", n->text ? n->text : "%g");
        std::snprintf(report.typed, sizeof report.typed, "%s", refused ? "" : Short_Edit_Float_Typed());
        row_words(rec, n, report);
        if (!refused && n->bounds && !Value_In_Range(*n->bounds, *n->value)) {
            // beyond the field's range: refused, the value before kept (and the check, which may
            // move other values with this one, not run)
            *n->value = before;
            tell_out_of_range(n, report);
            r = 0;
            break;
        }
        if (n->check) n->check(n->value);
        if (!refused && n->refuse_corrected && *n->value != report.entered) {
            // held by the check to its range as it stands now: refused too, and the check run on
            // the value before, so that what it derives is as before
            *n->value = before;
            if (n->check) n->check(n->value);
            *n->value = before;
            tell_out_of_range(n, report);
            r = 0;
            break;
        }
        changed = *n->value != before;
        if (!refused && changed) g_edit = report, g_edit_waiting = true;
        // a refused or corrected value ends the walk through the fields: the user reads why first
        if (tell_edit(n, report, refused)) r = 0;
        else if (r == 0 && LAST_SHEET_EDIT_KEY == KEY_SHIFT_TAB)
            r = -1;
        break;
    }
    default: break;
    }
    if (n->check && (n->kind == 16 || n->kind == 17)) n->check(n->target);
    M_XPOS = X, M_YPOS = Y - 8;
    return r;
}

void scroll_to_field(SvArea_Record *rec, const SvArea_Node *n) {
    Area_Screen a = screen_of(rec);
    int w = next_width(n);
    int nx = n->x - a.sx < 9 ? n->x - 9 : a.sx;
    if (a.left + n->x - nx + w + 5 >= a.right) nx = n->x + a.left + w + 6 - a.right;
    int ny = n->y - a.sy < 13 ? n->y - 13 : a.sy;
    if (a.top + n->y - ny + 4 >= a.bottom) ny = n->y + a.top + 5 - a.bottom;
    nx = std::max(0, nx), ny = std::max(0, ny);
    if (nx == a.sx && ny == a.sy) return;
    rec->scroll_x = nx, rec->scroll_y = ny;
    Set_Scrollable_Area_PS(rec->area_id, nx, ny);
    SvArea_Switch_Sliders(rec);
}

// The field that keeps the keyboard once its editor ended without moving on (Return, Escape, a
// box that said what became of its value): the area and the field's cell. The page is built anew
// after a change, its nodes with it; the cells it points into stay, and name the field again.
struct Kept_Field {
    int handle = -1;
    const void *cell = nullptr;
};
Kept_Field g_kept;

const void *cell_of(const SvArea_Node *n) {
    switch (n->kind) {
    case 10: return n->value;
    case 15: return n->text;
    default: return n->target;
    }
}

SvArea_Node *kept_field(int handle, SvArea_Record *rec) {
    if (g_kept.handle != handle || !g_kept.cell) return nullptr;
    for (SvArea_Node *n = rec->first; n; n = n->next)
        if (is_field(n) && cell_of(n) == g_kept.cell) return n;
    return nullptr;
}

// The enabled field after the given one in the area (before it with `back`), round the page's
// end: the first after the last, the last before the first; from none, the first (the last).
// Null where the area has no other field.
SvArea_Node *field_beside(SvArea_Record *rec, const SvArea_Node *from, bool back) {
    SvArea_Node *first = nullptr, *last = nullptr, *before = nullptr, *after = nullptr;
    bool passed = from == nullptr;
    for (SvArea_Node *n = rec->first; n; n = n->next) {
        if (n == from) {
            passed = true;
            continue;
        }
        if (!is_field(n) || !enabled(n)) continue;
        if (!first) first = n;
        last = n;
        if (!passed)
            before = n;
        else if (!after)
            after = n;
    }
    if (back) return before ? before : last;
    return after ? after : first;
}

bool is_choice(const SvArea_Node *n) { return n->kind == 16 || n->kind == 17; }

// The keyboard leaves the field that kept it for `next` (none: for no field); a choice left so
// loses its focus frame at once.
void release_keyboard(const SvArea_Node *next) {
    SvArea_Record *was_rec = g_kept.cell ? SvArea_Get_Record(g_kept.handle) : nullptr;
    const SvArea_Node *was = was_rec ? kept_field(g_kept.handle, was_rec) : nullptr;
    g_kept = Kept_Field{};
    if (was && was != next && is_choice(was)) repaint(was_rec);
}

// In-place editing from the field given on: Tab goes on to the next field, Shift+Tab back to the
// one before; the field where the editing ends keeps the keyboard. A choice reached by the
// keyboard only takes it, its list closed (`open` false for the field given on likewise): its
// list opens on a click or a key of its own, not on the Tab that passes by.
void walk_fields(int handle, SvArea_Record *rec, SvArea_Node *field, bool open = true) {
    release_keyboard(field);
    bool changed = false;
    int r = open || !is_choice(field) ? edit_field(rec, field, changed) : 0;
    while (r) {
        if (changed) {
            // A new value may change the page (rows that come or go, values that follow it, the
            // sketch): the page takes it first, then the key goes on from this field as the user's
            // next Tab would.
            if (field_beside(rec, field, r < 0)) ungetkey(r < 0 ? KEY_SHIFT_TAB : KEY_TAB);
            break;
        }
        SvArea_Node *next = field_beside(rec, field, r < 0);
        if (!next) break;
        scroll_to_field(rec, next);
        repaint(rec);
        field = next;
        r = is_choice(field) ? 0 : edit_field(rec, field, changed);
    }
    g_kept = Kept_Field{handle, cell_of(field)};
    repaint(rec);
}

// A key while no field is being edited, as a form takes it: Tab and Shift+Tab go on from the
// field that keeps the keyboard (from the page's start or end where none does), a typed
// character goes into that field, replacing its value as in the editor opened with its value
// selected. A choice that keeps the keyboard opens its list on space, Down (Alt+Down comes as
// Down) or Return where the area binds no Return of its own. 1 when a field was edited or
// reached; 0 leaves the key to the caller.
int key_to_field(int handle, SvArea_Record *rec) {
    // the key the sheet handed over (a wait of the area may have read it already)
    const int k = handedkey();
    SvArea_Node *kept = kept_field(handle, rec);
    if (kept && !enabled(kept)) kept = nullptr;
    SvArea_Node *field = nullptr;
    const bool typed = k >= 32 && k <= 255;
    const bool return_bound = SvArea_Short_Key_Setting(1) && rec->ok_cell;
    const bool opens = kept && is_choice(kept) && (k == ' ' || k == KEY_DOWN || (k == KEY_ENTER && !return_bound));
    if (k == KEY_TAB || k == KEY_SHIFT_TAB)
        field = field_beside(rec, kept, k == KEY_SHIFT_TAB);
    else if (opens || (typed && kept && (kept->kind == 10 || kept->kind == 15)))
        field = kept;
    if (!field) return 0;
    getkey();
    release_keyboard(field);
    scroll_to_field(rec, field);
    repaint(rec);
    // the character is the editor's first key (the editor drops the keys taken before it opens)
    if (typed && !opens) ungetkey(k);
    walk_fields(handle, rec, field, opens);
    return 1;
}

// The common loop of both pop-up lists. Geometry: box x1..x2, top, n rows of row_h pixels.
int run_popup(SvArea_Node *n, int x1, int x2, int top, int rows, int row_h, bool picture) {
    int count = n->aux3;
    if (count <= 0) return 0;
    rows = std::max(1, std::min(rows, count));
    int height = row_h * rows + 6, bottom = top + height;
    int current = n->target ? std::max(0, std::min(*n->target, count - 1)) : 0;
    int first = std::max(0, std::min(current - rows / 2, count - rows));
    bool bar = rows < count;
    Save_Screen_Rectangle(x1, top, x2, bottom);
    Save_Mouse_Position();
    Push_Mouse_Move_Restriction(x1, top, x2, bottom);
    msStCu(x1 + 10, top + 3 + row_h * (current - first) + row_h / 2);
    int shown = current, result = 0;
    auto paint = [&] {
        if (picture) SvArea_Paint_Picture_Popup(x1, top, x2, bottom, n, first, rows, shown);
        else SvArea_Paint_Text_Popup(x1, top, x2, bottom, n, first, rows, shown);
        pxFlsh();
    };
    auto keep_visible = [&] {
        if (current < first) first = current;
        if (current >= first + rows) first = current - rows + 1;
    };
    paint();
    NXE_Message m;
    InitNXEMessage(&m);
    for (bool done = false; !done;) {
        int k = GetNXEMessage(0x14022, &m);
        if (k == 0) break;
        if (k == MSG_KEY) {
            int key = getkey();
            if (key == KEY_UP || key == KEY_DOWN) {
                current = std::max(0, std::min(count - 1, current + (key == KEY_UP ? -1 : 1)));
                shown = current;
                keep_visible();
            } else {
                if (key == 13) {
                    if (n->target) *n->target = current;
                    result = 1;
                }
                done = true;
            }
        } else if (k == MSG_WHEEL) {
            if (bar) first = std::max(0, std::min(count - rows, first + (M_SCROLL < 0 ? 1 : -1)));
        } else if (k == MSG_MOVE) {
            int row = (M_YPOS - top - 3) / row_h;
            bool over = M_XPOS > x1 && M_XPOS < (bar ? x2 - 15 : x2) && M_YPOS > top && M_YPOS < bottom && row >= 0 &&
                        row < rows && first + row < count;
            if (over) current = first + row;
            shown = over ? current : -1;
        } else if (k == MSG_LEFT_DOWN) {
            if (bar && M_XPOS >= x2 - 15 && M_XPOS < x2 && M_YPOS > top && M_YPOS < bottom) {
                int range = std::max(1, count - rows), track = height - 32;
                int thumb = std::max(6, rows * track / count);
                int at = top + 16 + (track - thumb) * first / range;
                if (M_YPOS < top + 16 || M_YPOS > bottom - 16) {
                    // an arrow: one row at once, then one every 100 ms while the button is held
                    int step = M_YPOS < top + 16 ? -1 : 1;
                    NXE_Message t;
                    InitNXEMessage(&t);
                    t.time = 100;
                    for (;;) {
                        first = std::max(0, std::min(count - rows, first + step));
                        paint();
                        int got = M_LEFT ? GetNXEMessage(MSG_LEFT_UP | MSG_TIMER, &t) : 0;
                        if (got != (int)MSG_TIMER) break;
                    }
                } else if (M_YPOS < at) {
                    first = 0;
                    wait_release();
                } else if (M_YPOS > at + thumb) {
                    first = count - rows;
                    wait_release();
                } else {
                    // the thumb: the list follows the pointer until the button is let go
                    int grab = M_YPOS - at;
                    NXE_Message d;
                    InitNXEMessage(&d);
                    while (M_LEFT) {
                        int got = GetNXEMessage(MSG_MOVE | MSG_LEFT_UP, &d);
                        if (got == 0) break;
                        int pos = M_YPOS - grab - (top + 16);
                        int span = std::max(1, track - thumb);
                        first = std::max(0, std::min(count - rows, (pos * range + span / 2) / span));
                        paint();
                        if (got == (int)MSG_LEFT_UP) break;
                    }
                }
            } else {
                // the press's own place: the pointer's is held inside the list while it is open
                int px = M_XPOS, py = M_YPOS;
                Last_Mouse_Press(&px, &py);
                if (px > x1 && px < x2 && py > top && py < bottom) {
                    wait_release();
                    if (n->target && shown >= 0) *n->target = current;
                } else {
                    g_pressed_beside = true;
                }
                done = true;
            }
        }
        if (!done) paint();
    }
    Restore_Screen_Rectangle(x1, top, x2, bottom);
    Pop_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    pxFlsh();
    return result;
}

} // namespace

int SvArea_Key_To_Field(int handle) {
    SvArea_Record *rec = SvArea_Get_Record(handle);
    if (!rec || M_LEFT) return 0;
    return key_to_field(handle, rec);
}

bool SvArea_Choice_Has_Keyboard(const SvArea_Record *rec, const SvArea_Node *n) {
    return is_choice(n) && g_kept.cell && g_kept.cell == cell_of(n) && SvArea_Get_Record(g_kept.handle) == rec;
}

void SvArea_Check_Kept_Field(int handle, bool closing) {
    if (g_kept.handle != handle) return;
    SvArea_Record *rec = SvArea_Get_Record(handle);
    if (closing || !rec || !kept_field(handle, rec)) g_kept = Kept_Field{};
}

int SvArea_Take_Edit_Report(SvArea_Edit_Report *out) {
    if (!g_edit_waiting) return 0;
    g_edit_waiting = false;
    if (out) *out = g_edit;
    return 1;
}

void SvArea_Set_Field_Part(const char *part) { g_field_part = part ? part : ""; }

std::string SvArea_Entered_Text(const SvArea_Edit_Report &edit) {
    return entered_text(edit.typed, edit.entered, edit.unit);
}

void SvArea_Tell_Refused_Value(const SvArea_Edit_Report &edit, const char *reason) {
    box_head("Eingabe nicht übernommen"_cp, edit.label);
    Fill_Message(("Eingegeben: " + SvArea_Entered_Text(edit)).c_str());
    if (reason && *reason) Fill_Message(reason);
    Fill_Message(("Das Feld behält den Wert "_cp + shown_value(edit.format, edit.before, edit.unit) + ".").c_str());
    Draw_Message();
}

void SvArea_Wait_Input(int handle) {
    SvArea_Record *rec = SvArea_Get_Record(handle);
    if (!rec) return;
    // keys are always asked for: a key ends the wait (below), whoever binds it
    unsigned mask = 0x94022u;
    if (rec->right_ends_wait) mask |= 0x8;
    NXE_Message m;
    InitNXEMessage(&m);
    if (rec->flag_cell) {
        mask |= 0x40000000u;
        m.time = 100;
    }
    Area_Screen a = screen_of(rec);
    int bx1 = a.left, by1 = a.top, bx2 = a.right, by2 = a.bottom;
    if (rec->focus_on) {
        SvArea_Screen_Position(rec, rec->focus_x1, rec->focus_y1, &bx1, &by1);
        SvArea_Screen_Position(rec, rec->focus_x2, rec->focus_y2, &bx2, &by2);
    }
    // Any key ends the wait, not only one the area binds: the sheet's own keys (Escape, Return,
    // Tab, a dialog's bound keys) are answered by the sheet editor the caller goes back to, and a
    // key held here would wait for the pointer to leave the area, so that a dialog whose page lies
    // under the resting pointer would take no key at all.
    auto ends = [&] {
        return M_XPOS < bx1 || M_XPOS > bx2 || M_YPOS < by1 || M_YPOS > by2 || M_LEFT || M_SCROLL != 0 ||
               getkeymask() == 1 || hitkey() >= 0 || (M_RIGHT && rec->right_ends_wait) ||
               (rec->flag_cell && *rec->flag_cell);
    };
    // a key left unread by an earlier wait ends this one before it waits for more
    if (hitkey() >= 0) return;
    for (;;) {
        if (rec->flag_cell && *rec->flag_cell) return;
        GetNXEMessage(mask, &m);
        if (ends()) return;
        SvArea_Node *hover = nullptr;
        for (SvArea_Node *n = rec->first; n; n = n->next) {
            bool candidate = (n->kind == 18 && enabled(n)) || (n->kind == 12 && (n->aux || n->text));
            if (candidate && hit(n, a, M_XPOS, M_YPOS)) {
                hover = n;
                break;
            }
        }
        if (!hover) continue;
        const char *tip = hover->kind == 18 ? hover->text2 : hover->text;
        if (hover->kind == 18) {
            draw_image_button(hover, 2, a);
            if (hover->colour) setMouseCursor(hover->colour);
        } else if (hover->aux) {
            setMouseCursor(hover->aux);
        }
        // a tooltip goes with the press of its element and comes again once the pointer moved
        const bool pressed_here = rec->pressed && M_XPOS == rec->pressed_x && M_YPOS == rec->pressed_y;
        if (tip && !pressed_here) SvArea_Show_Tooltip(tip, 1);
        for (;;) {
            GetNXEMessage(mask, &m);
            bool in_area = M_XPOS >= a.left && M_XPOS <= a.right && M_YPOS >= a.top && M_YPOS <= a.bottom;
            if (!hit(hover, a, M_XPOS, M_YPOS) || !in_area || ends()) break;
        }
        SvArea_Show_Tooltip(nullptr, 0);
        if (hover->kind == 18) draw_image_button(hover, 1, a);
        setMouseCursor(0);
        if (M_SCROLL != 0 || getkeymask() == 1 || ends()) return;
    }
}

int SvArea_Handle_Event(int handle) {
    SvArea_Record *rec = SvArea_Get_Record(handle);
    if (!rec) return 0;
    if (!M_LEFT) SvArea_Wait_Input(handle);
    if (getkeymask() == 1) return 0;
    if (M_LEFT) {
        // A press beside the area (the pointer left it and pressed before the area's wait saw it
        // go, as a quick move and click come at once) is for what lies there, a tab or a button:
        // it goes back to the input for the sheet.
        const Area_Screen s = screen_of(rec);
        int px = 0, py = 0;
        if (Last_Mouse_Press(&px, &py) && px == M_XPOS && py == M_YPOS &&
            (px < s.left || px > s.right || py < s.top || py > s.bottom)) {
            Unget_Last_Mouse_Press();
            return 0;
        }
        rec->pressed = 1, rec->pressed_x = M_XPOS, rec->pressed_y = M_YPOS;
    }
    if (!M_LEFT) {
        if (key_to_field(handle, rec)) return 1;
        if (!any_short_key() || hitkey() < 0) return 0;
        int k = hitkey(), value = 0;
        int *cell = nullptr;
        if (k == 27 && SvArea_Short_Key_Setting(0)) cell = rec->break_cell, value = rec->break_value;
        else if (k == 13 && SvArea_Short_Key_Setting(1)) cell = rec->ok_cell, value = rec->ok_value;
        else if (k == 315 && SvArea_Short_Key_Setting(2)) cell = rec->help_cell, value = rec->help_value;
        else return 0;
        if (!cell) return 0;
        *cell = value;
        getkey();
        return 1;
    }
    bool changed = false;
    for (SvArea_Node *n = rec->first; n; n = n->next)
        if (n->kind == 9 && n->cell && *static_cast<int *>(n->cell) != 0) {
            *static_cast<int *>(n->cell) = 0;
            changed = true;
        }
    Area_Screen a = screen_of(rec);
    for (SvArea_Node *n = rec->first; n; n = n->next) {
        if (!hit(n, a, M_XPOS, M_YPOS)) continue;
        switch (n->kind) {
        case 7:
        case 8:
            if (n->target) *n->target = n->kind == 7 ? (*n->target == 0 ? 1 : 0) : n->aux;
            if (n->check) n->check(n->target);
            break;
        case 9:
        case 12:
            if (n->cell) *static_cast<int *>(n->cell) = tag_of(n);
            break;
        case 18:
            draw_image_button(n, 3, a);
            wait_release();
            draw_image_button(n, 1, a);
            if (n->target) *n->target = n->font;
            break;
        case 19:
            SvArea_Run_Text_Editor(rec, n, a.left, a.top, a.right, a.bottom);
            return 0;
        default:  // fields: in-place editing, then on to the following fields
            walk_fields(handle, rec, n);
            return 1;
        }
        // a click on anything but a field takes the keyboard from the field that kept it
        g_kept = Kept_Field{};
        repaint(rec);
        wait_release();
        return 1;
    }
    release_keyboard(nullptr);
    wait_release();
    if (changed) {
        repaint(rec);
        return 1;
    }
    return 0;
}

int SvArea_Run_Text_Popup(int X, int Y, SvArea_Node *n) {
    if (!n) return 0;
    int count = n->aux3, pw = n->aux;
    int x1 = X - 7, x2 = X - 7 + pw + 32 + (pw & 1);
    int rows = count, height = 13 * rows + 6, top;
    if (count * 13 + 6 < NPIXEL_Y - Y - 30) {
        top = Y + 5;
    } else if (height < Y - 30) {
        top = Y - height - 13;
    } else if (NPIXEL_Y - Y < Y) {
        rows = (Y - 48) / 13;
        top = Y - (13 * rows + 6) - 13;
    } else {
        rows = (NPIXEL_Y - Y - 48) / 13;
        top = Y + 5;
    }
    int w = pw + (pw & 1);
    SvArea_Draw_Mask(4, X + w + 10, Y - 10, Nearest_RGB_Color(255, 0, 0));
    return run_popup(n, x1, x2, top, rows, 13, false);
}

int SvArea_Run_Picture_Popup(int area_top, int area_bottom, int X, int Y, SvArea_Node *n) {
    if (!n) return 0;
    int count = n->aux3, row = n->y2 + 4;
    int x1 = X, x2 = X + n->x2 + 20 + (n->x2 & 1);
    int rows = count, top;
    int below = area_bottom - Y - row - 7, above = Y - area_top - 15;
    if (count * row + 6 <= below) {
        top = Y + row + 1;
    } else if (count * row + 6 <= above) {
        top = Y - (count * row + 6) - 1;
    } else if (above > below) {
        rows = std::max(1, (above - 33) / row);
        top = Y - (rows * row + 6) - 1;
    } else {
        rows = std::max(1, (below - 25) / row);
        top = Y + row + 1;
    }
    int screen_rows = (NPIXEL_Y - Y - row - 10) / row;
    if (rows * 3 < count && screen_rows > rows) {
        rows = std::min(screen_rows, std::max(1, count / 2));
        top = Y + row + 1;
    }
    return run_popup(n, x1, x2, top, rows, row, true);
}
