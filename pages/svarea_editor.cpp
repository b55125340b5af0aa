// The multi-line text editor of a view area: its run inside the event handler (mouse, wheel,
// dragging a selection, context menu, keys), cursor movement and location, selection, clipboard
// and special characters. It edits the caller's buffer in place and never passes its maximum.
#include "svarea.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Runs a modal text editor over the buffer of one display node. SvArea_Run_Text_Editor fills the
// state, publishes it in g_active and loops on messages until a press outside the box or a zero
// message ends it. The mouse sets the cursor through SvArea_Editor_Locate_Mouse, and keys go
// through SvArea_Editor_Key, which edits the buffer, lays it out again and then scrolls to and
// draws the cursor. Cursor and selection are pointers into that buffer, so an edit has to move or
// clear them. The line table (lines, entries) is only read here, so relayout has to follow an
// edit.
SvArea_Editor_State *g_active = nullptr;

// The handler takes no argument and finds the editor through g_active. The null entry ends the
// list.
const Menue_Item kEditorMenu[] = {{"Sonderzeichen", "_SPEC", SvArea_Insert_Special_Char}, {nullptr, nullptr, nullptr}};

void relayout(SvArea_Editor_State *st) { SvArea_Paint_Editor(st->node, st->x1, st->y1, st->x2, st->y2); }

// Points at the last character, not at the terminator: text + 2 for "abc", and the start for an
// empty text. Cursor movement uses it as its upper limit.
char *last_char(SvArea_Editor_State *st) { return st->length > 0 ? st->text + st->length - 1 : st->text; }

void clear_selection(SvArea_Editor_State *st) { st->sel_start = st->sel_end = nullptr; }

// A selection is half open and its ends may come in either order; equal ends count as none.
bool has_selection(const SvArea_Editor_State *st) { return st->sel_start && st->sel_start != st->sel_end; }

// A full text drops the character silently. Since length may reach max_length, the buffer needs
// max_length + 1 bytes for the terminator.
void insert_char(SvArea_Editor_State *st, int c) {
    if (st->length >= st->max_length) return;
    // The extra one carries the terminator along with the tail.
    std::size_t tail = std::strlen(st->cursor) + 1;
    std::memmove(st->cursor + 1, st->cursor, tail);
    *st->cursor = (char)(c == 13 ? '\n' : c);
    ++st->cursor;
    ++st->length;
}

// Needs p on a real character, not on the terminator, because the move starts reading at p + 1.
// The cursor is left to the caller.
void delete_at(SvArea_Editor_State *st, char *p) {
    std::memmove(p, p + 1, std::strlen(p + 1) + 1);
    --st->length;
}

void copy_selection(SvArea_Editor_State *st) {
    if (!has_selection(st)) return;
    char *lo = std::min(st->sel_start, st->sel_end), *hi = std::max(st->sel_start, st->sel_end);
    // The selection lies inside the buffer without a terminator of its own, so a terminated copy
    // goes to the clipboard.
    std::vector<char> copy(lo, hi);
    copy.push_back(0);
    NXESetClipboardText(copy.data());
}

} // namespace

SvArea_Editor_State *SvArea_Active_Editor(void) { return g_active; }

// Font 0 is computed as 8 pixels a character less 3, so 10 characters give 77. Other fonts are
// measured, which is why callers bracket their calls with Pop_RFont and Push_RFont.
int SvArea_Editor_Text_Width(const char *text, int n) {
    if (n <= 0 || !text) return 0;
    if (g_active && g_active->font == 0) return 8 * n - 3;
    return SvArea_Text_Width(text, n);
}

void SvArea_Editor_Delete_Selection(void) {
    SvArea_Editor_State *st = g_active;
    if (!st || !has_selection(st)) return;
    char *lo = std::min(st->sel_start, st->sel_end), *hi = std::max(st->sel_start, st->sel_end);
    std::size_t removed = (std::size_t)(hi - lo), old_len = std::strlen(st->text);
    std::memmove(lo, hi, std::strlen(hi) + 1);
    // Zeroes the stale bytes behind the shortened text. Cutting "bcd" from "abcdef" leaves "aef",
    // and bytes 3 to 5 are cleared.
    std::memset(st->text + old_len - removed, 0, removed);
    st->cursor = lo;
    st->length = (int)std::strlen(st->text);
    // Must precede the repaint, as the old ends now point at other text or past its end.
    clear_selection(st);
    relayout(st);
}

void SvArea_Editor_Show_Cursor(void) {
    SvArea_Editor_State *st = g_active;
    if (!st) return;
    int line = SvArea_Editor_Line_Of(st, st->cursor), first = st->first_line;
    if (line < first) first = line;
    else if (line > first + st->last_offset) first = line - st->last_offset;
    if (first != st->first_line) {
        st->first_line = first;
        relayout(st);
    }
}

void SvArea_Editor_Locate_Mouse(void) {
    SvArea_Editor_State *st = g_active;
    if (!st) return;
    int line = (M_YPOS - st->y1 - 7) / 14 + st->first_line;
    if (line < 0) line = 0;
    if (line >= st->entries) {
        st->cursor = last_char(st);
        return;
    }
    char *start = st->lines[line];
    // A line runs up to the start of the next, so n includes the character that ends it.
    char *end = line + 1 < st->entries ? st->lines[line + 1] : start + std::strlen(start);
    int n = (int)(end - start);
    Pop_RFont(st->font);
    int whole = SvArea_Editor_Text_Width(start, n);
    if (n == 0) {
        st->cursor = start;
    } else if (M_XPOS > st->x1 + 7 + whole + 2) {
        // Right of the text the cursor goes on the line's last character; end itself would already
        // belong to the next line.
        st->cursor = end - 1;
    } else {
        int best = 0, best_d = 1 << 30;
        // Picks the character whose left edge is nearest the pointer; on a tie the earlier one
        // stays.
        for (int j = 0; j < n; ++j) {
            int edge = st->x1 + 7 + SvArea_Editor_Text_Width(start, j) + 2;
            int d = std::abs(M_XPOS - edge);
            if (d < best_d) best_d = d, best = j;
        }
        st->cursor = start + best;
    }
    Push_RFont();
}

// Applies chars first, then lines, and drops the selection. Vertical moves keep the pixel column,
// measured anew from the cursor each time, so passing through a short line shifts the column left
// for good.
void SvArea_Editor_Move_Cursor(int chars, int lines) {
    SvArea_Editor_State *st = g_active;
    if (!st) return;
    clear_selection(st);
    relayout(st);
    st->cursor += chars;
    if (st->cursor < st->text) st->cursor = st->text;
    if (lines != 0) {
        int i = SvArea_Editor_Line_Of(st, st->cursor);
        bool stop = (lines < 0 && i == 0) || (lines > 0 && i == st->entries - 1);
        if (!stop) {
            Pop_RFont(st->font);
            char *start = st->lines[i];
            int p = st->cursor == start ? 2 : SvArea_Editor_Text_Width(start, (int)(st->cursor - start)) + 2;
            // A page jump past either end lands on the first or last line.
            int t = std::max(0, std::min(st->entries - 1, i + lines));
            char *ts = st->lines[t];
            // Stops on the character that ends the target line, so a line too short for the column
            // does not spill into the next.
            char *te = t + 1 < st->entries ? st->lines[t + 1] - 1 : ts + std::strlen(ts);
            char *pos = te;
            for (char *q = ts; q < te; ++q) {
                int off = q == ts ? 2 : SvArea_Editor_Text_Width(ts, (int)(q - ts)) + 2;
                if (off >= p) {
                    pos = q;
                    break;
                }
            }
            st->cursor = pos;
            Push_RFont();
        }
    }
    st->cursor = std::max(st->text, std::min(st->cursor, last_char(st)));
    SvArea_Editor_Show_Cursor();
    SvArea_Editor_Draw_Cursor(st);
}

// Returns 0 only without a state; unknown keys also give 1. Copy and cut return early, the other
// keys share the repaint at the end.
int SvArea_Editor_Key(SvArea_Editor_State *st, int key) {
    if (!st) return 0;
    switch (key) {
    case 1:
        if (st->length > 0) {
            st->sel_start = st->text;
            st->sel_end = st->text + st->length - 1;
            st->cursor = st->sel_end;
        }
        break;
    case 3: copy_selection(st); return 1;
    case 24:
        // Copying comes first because the deletion clears the selection.
        copy_selection(st);
        SvArea_Editor_Delete_Selection();
        return 1;
    case 22: {
        // The selection goes even if the clipboard yields nothing. Pasted text beyond max_length
        // is dropped.
        SvArea_Editor_Delete_Selection();
        std::vector<char> buf(5001);
        int n = NXEGetClipboardText(buf.data(), (int)buf.size());
        for (int i = 0; i < n && st->length < st->max_length; ++i) {
            unsigned char c = (unsigned char)buf[(std::size_t)i];
            insert_char(st, c == '\r' ? '\n' : c);
        }
        break;
    }
    case 8:
        if (has_selection(st)) SvArea_Editor_Delete_Selection();
        else if (st->cursor > st->text) delete_at(st, --st->cursor);
        break;
    case KEY_DEL:
        if (has_selection(st)) SvArea_Editor_Delete_Selection();
        else if (*st->cursor && st->cursor != last_char(st)) delete_at(st, st->cursor);
        break;
    case KEY_HOME:
        clear_selection(st);
        st->cursor = st->lines[SvArea_Editor_Line_Of(st, st->cursor)];
        break;
    case KEY_END: {
        clear_selection(st);
        int i = SvArea_Editor_Line_Of(st, st->cursor);
        if (i + 1 < st->entries) st->cursor = st->lines[i + 1] - 1;
        break;
    }
    case KEY_CTRL_HOME: clear_selection(st), st->cursor = st->text; break;
    case KEY_CTRL_END: clear_selection(st), st->cursor = last_char(st); break;
    case KEY_UP: SvArea_Editor_Move_Cursor(0, -1); break;
    case KEY_DOWN: SvArea_Editor_Move_Cursor(0, 1); break;
    // A page is last_offset lines, one less than the window shows, so one line stays in view.
    case KEY_PGUP: SvArea_Editor_Move_Cursor(0, -st->last_offset); break;
    case KEY_PGDN: SvArea_Editor_Move_Cursor(0, st->last_offset); break;
    case KEY_LEFT: SvArea_Editor_Move_Cursor(-1, 0); break;
    case KEY_RIGHT: SvArea_Editor_Move_Cursor(1, 0); break;
    default:
        if (key == 13 || (key >= 32 && key <= 255)) {
            SvArea_Editor_Delete_Selection();
            insert_char(st, key);
        }
        break;
    }
    // The layout comes first, since showing the cursor looks up its line in the changed text.
    relayout(st);
    SvArea_Editor_Show_Cursor();
    SvArea_Editor_Draw_Cursor(st);
    return 1;
}

void SvArea_Insert_Special_Char(void) {
    int c = Get_UserSelected_SpecialCharacter();
    SvArea_Editor_State *st = g_active;
    // A negative code means nothing was chosen, and the selection is then kept.
    if (c < 0 || !st) return;
    SvArea_Editor_Delete_Selection();
    insert_char(st, c);
    relayout(st);
}

void SvArea_Run_Text_Editor(SvArea_Record *rec, SvArea_Node *node, int left, int top, int right, int bottom) {
    auto *st = static_cast<SvArea_Editor_State *>(const_cast<void *>(node->object2));
    if (!st || !node->text) return;
    int vp_saved[4], fg;
    pxQVwp(vp_saved);
    pxQFgc(&fg);
    int sx = rec->scroll_x, sy = rec->scroll_y;
    // Turns page coordinates into screen ones: left 50, node x 200 and scroll 30 give 220. The
    // view is clipped to the area, while the state keeps the whole box.
    int X = left + node->x - sx, Y = top + node->y - sy, X2 = left + node->x2 - sx, Y2 = top + node->y2 - sy;
    pxView(std::max(left, X), std::max(top, Y), std::min(right, X2), std::min(bottom, Y2));
    st->x1 = X, st->y1 = Y, st->x2 = X2, st->y2 = Y2;
    st->background = node->aux3, st->text_colour = node->colour;
    st->text = node->text, st->node = node;
    st->length = (int)std::strlen(node->text);
    st->cursor = node->text;
    clear_selection(st);
    // Has to be set before SvArea_Editor_Locate_Mouse, which does nothing without an active
    // editor.
    g_active = st;
    Pop_RFont(st->font);
    relayout(st);
    SvArea_Editor_Locate_Mouse();
    SvArea_Editor_Draw_Cursor(st);
    SvArea_Paint_Editor_Bars(st);
    pxFlsh();
    NXE_Message m;
    InitNXEMessage(&m);
    GetNXEMessage(1, &m);
    for (;;) {
        int k = GetNXEMessage(0x1400A, &m);
        if (k == 0) break;  // a scripted sheet code is waiting: leave the editor
        if (k == MSG_WHEEL) {
            if (M_SCROLL < 0 && st->first_line + st->last_offset < st->entries - 2) {
                ++st->first_line;
                // The cursor moves a line along with the window; otherwise showing it could scroll
                // the window back.
                SvArea_Editor_Move_Cursor(0, 1);
            } else if (M_SCROLL > 0 && st->first_line > 0) {
                --st->first_line;
                SvArea_Editor_Move_Cursor(0, -1);
            }
            relayout(st);
        } else if (M_LEFT) {
            if (M_XPOS < X || M_XPOS > X2 || M_YPOS < Y || M_YPOS > Y2) break;
            SvArea_Editor_Locate_Mouse();
            char *anchor = st->cursor;
            int px = M_XPOS, py = M_YPOS;
            bool dragging = false;
            clear_selection(st);
            while (M_LEFT) {
                if (GetNXEMessage(0x40000021, &m) == 0) break;
                // Movement of up to 5 pixels in either direction still counts as a click, so a
                // shaky press selects nothing.
                if (!dragging && (std::abs(M_XPOS - px) >= 6 || std::abs(M_YPOS - py) > 5)) dragging = true;
                if (dragging && M_LEFT) {
                    if (M_YPOS >= Y2 && st->first_line + st->last_offset < st->entries - 1) {
                        // Holding the pointer at the box edge scrolls one line per pass, slowed by
                        // the 50 ms pause.
                        ++st->first_line, relayout(st), NXESleep(50);
                    } else if (M_YPOS <= Y && st->first_line > 0) {
                        --st->first_line, relayout(st), NXESleep(50);
                    }
                }
                if (dragging) {
                    // Located again after scrolling, because the same pixel now lies on another
                    // line.
                    SvArea_Editor_Locate_Mouse();
                    if (st->cursor != anchor) {
                        st->sel_start = std::min(anchor, st->cursor);
                        st->sel_end = std::max(anchor, st->cursor);
                        relayout(st);
                    }
                }
            }
            if (!dragging || !has_selection(st)) clear_selection(st);
            relayout(st);
            SvArea_Editor_Draw_Cursor(st);
        } else if (M_RIGHT) {
            Menue_Manager(kEditorMenu);
            relayout(st);
            SvArea_Editor_Show_Cursor();
            SvArea_Editor_Draw_Cursor(st);
        } else if (hitkey() >= 0) {
            SvArea_Editor_Key(st, getkey());
        }
        SvArea_Paint_Editor_Bars(st);
        pxFlsh();
    }
    st->cursor_x = 0;
    // Entry does not set first_line, so this reset makes the next run start at the top.
    st->first_line = 0;
    clear_selection(st);
    // The last repaint still needs the editor's font and view, so both are restored only
    // afterwards.
    relayout(st);
    Push_RFont();
    pxView(vp_saved[0], vp_saved[1], vp_saved[2], vp_saved[3]);
    pxFgc(fg);
    g_active = nullptr;
    pxFlsh();
}
