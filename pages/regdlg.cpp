// Register dialog runners: sheet layout from the descriptor, register strip and page areas, the
// buttons of each dialog type, the edit loop with OK, cancel and page-switch checks, and the end
// that hands the level's scaled and shadowed values back. One state record per nesting level.
#include "regdlg.h"

#include "elem_buttons.h"
#include "elem_context.h"
#include "elem_fields.h"
#include "scr_utils.h"
#include "svarea.h"
#include "vexowin.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The -1 values mark a page that got no view area, because it is hidden (kind -2) or has no
// builder. Code that touches escape, area or table tests for that first.
struct Page_State {
    int escape = -1, code = -1, area = -1, table = -1, table_shown = 1;
};

// All the state of one open dialog. Records live in the fixed array g_levels, so the addresses of
// dx and dy handed to Elem_Bind_Area stay valid while the dialog is open. A record is reset by
// assigning Level{} both when a dialog starts and when it ends.
struct Level {
    RegDlg_Descriptor *d = nullptr;
    RegDlg_Page *pages = nullptr;
    int n = 0;
    int selected = 0;
    int reg = 0;                       // register handle, 0 for a single page
    std::vector<int> members;          // member number per page (0 none)
    std::vector<Page_State> ps;
    bool simple = false;
    int dx = 0, dy = 0;                // sheet displacement, read by the hover painter
};

Level g_levels[REGDLG_MAX_LEVELS];
// Number of open dialogs. The innermost one is g_levels[g_depth - 1], while the Elem_Fields calls
// take the level counted from 1, that is g_depth itself.
int g_depth = 0;
bool g_centre_set = false, g_simple_centre_set = false;
// Centres around which the next sheet opens, one pair for the full runner and one for the simple
// runner. Both start at the middle of the screen and take up the sheet's displacement when a
// dialog is left.
int g_cx = 0, g_cy = 0, g_scx = 0, g_scy = 0;
int g_x1 = 0, g_y1 = 0;
bool g_req_cancel = false, g_req_ok = false, g_req_rebuild = false;
int g_mouse_to_button = 1;
// Zero only while RegDlg_Commit_All runs, so that a page check which calls RegDlg_Finish_Level in
// that time does not remove the shadows of a dialog that stays open.
int g_remove_shadows = 1;
// Page last selected in a simple dialog, kept per nesting level and not per dialog, since the
// simple runner has no descriptor from its caller to store it in.
int g_simple_selected[REGDLG_MAX_LEVELS] = {0, 0, 0, 0, 0};

Level *top() { return g_depth > 0 ? &g_levels[g_depth - 1] : nullptr; }

void clear_requests() { g_req_cancel = g_req_ok = g_req_rebuild = false; }

// Writes the pending field values to their targets before it asks the page checks, so a check sees
// what the user entered. The first non-zero result ends the search and is returned. Hidden pages
// are asked too, and a page without a row table gets -1.
int hand_back_and_check(int level_index, bool remove_shadows) {
    if (level_index < 0 || level_index >= g_depth) return 0;
    Elem_Fields_Hand_Back_Factors(level_index + 1);
    Elem_Fields_Hand_Back_Shadows(level_index + 1, remove_shadows);
    Level &L = g_levels[level_index];
    for (int j = 0; j < L.n; ++j)
        if (L.pages[j].page_check)
            if (int r = L.pages[j].page_check(L.ps[(std::size_t)j].table)) return r;
    return 0;
}

void draw_labels(Level &L, int strip_x1, int strip_bottom, int w, int x2_right, bool simple) {
    (void)x2_right;
    // k counts the visible pages and j all of them, so a hidden page leaves no gap. With strip_x1
    // = 8 and w = 60 the third visible label starts at 8 + 2 * 61 + 8 = 138.
    int k = 0;
    for (int j = 0; j < L.n; ++j) {
        const RegDlg_Page &p = L.pages[j];
        if (p.kind == -2) continue;
        int x = strip_x1 + k * (w + 1) + 8;
        int colour = p.kind == 0 ? GetNXEColor(p.disabled_label_colour) : GetNXEColor(p.label_colour);
        (void)simple;
        if (p.small_label[0]) {
            GuiKit_Draw_Text_Coloured(x, strip_bottom - 18, p.small_label, 0x1002, colour);
            GuiKit_Draw_Text_Coloured(x, strip_bottom - 6, p.label, 0x1000, colour);
        } else {
            GuiKit_Draw_Text_Coloured(x, strip_bottom - 10, p.label, 0x1000, colour);
        }
        ++k;
    }
}

struct Strip {
    int x1 = 0, y1 = 0, x2 = 0, bottom = 0, w = 0;
    bool on = false;
};

// Draws the register strip with its labels (after the sheet shows and when the page changes).
void paint_strip(Level &L, const Strip &s) {
    if (!s.on) return;
    int fg;
    pxQFgc(&fg);
    pxFgc(GetNXEColor(-1));
    pxRect(s.x1, s.y1, s.x2, s.bottom);
    // A header picture takes the place of the labels, so the descriptor's picture must contain the
    // page names itself. The register is drawn last because the filled rectangle above has just
    // covered the strip.
    if (!L.simple && L.d && L.d->header_picture[0])
        pxDrawTransparentDIB(L.d->header_picture, s.x1, s.y1, s.x2, s.bottom, 201, -1, 192, 192, 192);
    else draw_labels(L, s.x1, s.bottom, s.w, s.x2, L.simple);
    pxFgc(fg);
    Draw_Register_of_PS(L.reg);
}

// An event of a page goes to its row table first, then to its view area.
void page_event(const Page_State &st) {
    if (st.table >= 0 && TabEdit_Handle_Event(st.table) != 0) return;
    if (st.area >= 0) SvArea_Handle_Event(st.area);
}

// Falls back to page 0 when no page has kind 1, so the result is a valid index even then.
int first_selectable(const Level &L) {
    for (int j = 0; j < L.n; ++j)
        if (L.pages[j].kind == 1) return j;
    return 0;
}

// The common run: geometry by the caller, then areas, buttons, loop and end.
struct Geometry {
    // Outer corners as defined, before the user moves the sheet; run adds the displacement where
    // it needs screen positions. The two exit codes differ between the runners: 100 and 200 in the
    // full one, 1 and 2 in the simple one.
    int x1, y1, x2, y2;
    int left, right, top_space, bottom_space;  // page area insets inside the sheet
    int cancel_code, ok_code;
};

// Builds the page areas, shows the sheet and loops until OK or cancel is accepted. A pass settles
// which page is selected, rebuilds its content, waits for one event and dispatches it. Callbacks
// change the dialog through L.selected and the request flags, which are looked at after they
// return. Returns 1 for OK and 0 for cancel.
int run(Level &L, RegDlg_Descriptor *d, Geometry g, Strip strip, int type, int default_button, int help_x,
        int ok_x, bool bind_hover) {
    int n = L.n;
    // page areas
    for (int j = 0; j < n; ++j) {
        RegDlg_Page &p = L.pages[j];
        Page_State &st = L.ps[(std::size_t)j];
        if (p.kind == -2 || !p.builder) continue;
        int ax1 = g.x1 + g.left, ax2 = g.x2 - g.right, ay1 = g.y1 + g.top_space, ay2 = g.y2 - g.bottom_space;
        // A page's own box counts only if both offset and size are set. With ax1 = 20, x = 5 and
        // width = 100 the area runs from 25 to 125; otherwise it fills the sheet between the
        // insets.
        if (p.x >= 0 && p.width > 0) ax1 += p.x, ax2 = ax1 + p.width;
        if (p.y >= 0 && p.height > 0) ay1 += p.y, ay2 = ay1 + p.height;
        // The escape area ends 17 pixels short on a side with a slider, while the view area gets
        // the full box, so the slider strip lies outside the region that reports page events.
        int vs = p.vslider ? 17 : 0, hs = p.hslider ? 17 : 0;
        // Pages report 2000 + j and register members 1000 + j. The dispatch below subtracts the
        // base to get the page index back, so a dialog's own button codes should stay out of these
        // two ranges.
        st.code = 2000 + j;
        st.escape = Add_Escape_Area_to_PS(ax1, ay1, ax2 - vs, ay2 - hs, 0, st.code);
        Set_Escape_Area_to_MouseMoveEvent(st.escape, 1);
        st.area = SvArea_Create(ax1, ay1, ax2, ay2, p.hslider, p.vslider);
        if (bind_hover) {
            Elem_Bind_Area(st.escape, st.area, ax1, ay1, ax2, ay2, &L.dx, &L.dy);
        }
        st.table_shown = 1;
        st.table = -1;
        if (p.row_size > 0) {
            // Without a table width of its own the table ends 10 pixels before the slider. An area
            // 300 wide with a vertical slider gives 300 - 17 - 10 = 273.
            int tx2 = p.table_width >= 1 ? p.table_x + p.table_width : (ax2 - ax1) - vs - 10;
            st.table = TabEdit_Create(st.area, p.table_top, p.table_x, tx2, 20, p.row_size, p.row_callback);
        }
        // Areas start inactive; the loop switches on the one of the selected page after filling
        // it.
        SvArea_Set_Active(st.area, 0);
        Change_Activity_PS(st.escape, 0);
    }
    if (d && d->after_define) d->after_define(g.x1, g.y1, g.x2, g.y2);
    // Called for hidden pages and pages without a table as well, so the callback must accept -1.
    for (int j = 0; j < n; ++j)
        if (L.pages[j].table_callback) L.pages[j].table_callback(L.ps[(std::size_t)j].table);
    if (g_mouse_to_button && default_button) Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
    Activate_Prop_Sheet();
    paint_strip(L, strip);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    // -1 means that no page has been built yet, which skips the page-leaving step in the first
    // pass.
    int shown = -1, result = 0;
    clear_requests();
    for (;;) {
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        L.dx = dx, L.dy = dy;
        void (*status)(char *) = d ? d->status : nullptr;
        if (status) {
            char text[200];
            // Clearing the buffer gives an empty line if the callback writes nothing, and the zero
            // set in the last byte ends a text that fills all 200 bytes.
            std::memset(text, 0, sizeof text);
            status(text);
            text[199] = 0;
            GuiKit_Draw_Label_Box(help_x + dx + 30, g.y2 + dy - 26, ok_x + dx - 20, g.y2 + dy - 9, text, 209, 1, 0x1000,
                                  BLACK_CI, BUTTON_CI);
        }
        if (default_button) Change_Activity_PS(default_button, 1);
        // Runs once before the first event too, not just after one. It may select another page,
        // which the switch step below then handles.
        if (d && d->after_edit) d->after_edit(L.selected);
        if (shown >= 0 && L.selected != shown) {
            Page_State &o = L.ps[(std::size_t)shown];
            if (o.area >= 0) SvArea_Set_Active(o.area, 0);
            if (o.escape >= 0) Change_Activity_PS(o.escape, 0);
            // A refused switch goes back to the old page, whose area was just switched off; the
            // rebuild below switches it on again. A change made through RegDlg_Select_Page has
            // already asked this callback once, so it can see the same switch twice.
            if (d && d->page_switch_check && d->page_switch_check(shown, L.selected)) L.selected = shown;
        }
        if (L.reg) {
            // A page of kind 0 cannot be entered: the dialog stays on the page shown before. If
            // the shown page itself was disabled by a callback, the first page of kind 1 takes
            // over.
            if (L.pages[L.selected].kind == 0) {
                L.selected = (shown >= 0 && shown != L.selected) ? shown : first_selectable(L);
            }
            if (L.members[(std::size_t)L.selected]) Set_Selected_Register_Member(L.members[(std::size_t)L.selected]);
            if (shown != L.selected) paint_strip(L, strip);
        }
        // A builder may call RegDlg_Request_Rebuild when its content changes what it has already
        // drawn; the page is then cleared and built again at once. The request must depend on a
        // condition that ends, or the loop never reaches the edit call.
        for (bool again = true; again;) {
            again = false;
            Page_State &st = L.ps[(std::size_t)L.selected];
            const RegDlg_Page &p = L.pages[L.selected];
            if (st.area >= 0 && st.escape >= 0) {
                SvArea_Clear(st.area);
                Elem_Begin_Area(st.area);
                p.builder(st.area, st.table);
                if (st.table >= 0 && st.table_shown) TabEdit_Draw(st.table);
                RegDlg_Page &pm = L.pages[L.selected];
                // The stored scroll position is used for one build and then set to -1, so later
                // rebuilds do not throw the user back to it. end_level stores the position anew at
                // closing.
                if (pm.scroll_x > 0 || pm.scroll_y > 0) {
                    SvArea_Set_Scroll_Fraction(st.area, pm.scroll_x, pm.scroll_y);
                    pm.scroll_x = pm.scroll_y = -1;
                }
                SvArea_Set_Active(st.area, 1);
                SvArea_Apply_Extent(st.area);
                Change_Activity_PS(st.escape, 1);
            }
            if (g_req_rebuild) {
                g_req_rebuild = false;
                again = true;
            }
        }
        shown = L.selected;
        int code;
        // Leaves or drives the dialog without waiting for the user. The code is used once and
        // reset, because otherwise a refused OK would repeat it forever. Since 0 counts as a code,
        // the descriptor has to start with -1.
        if (d && d->preset_exit >= 0) {
            code = d->preset_exit;
            d->preset_exit = -1;
        } else {
            code = Edit_Prop_Sheet();
        }
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        g_x1 = g.x1 + dx, g_y1 = g.y1 + dy;
        bool cancel = false, ok = false;
        // Cancel, OK and help are tested before the button callback, so the callback does not
        // receive these codes.
        if (code == g.cancel_code) cancel = true;
        else if (code == g.ok_code) ok = true;
        else if (code == PLAT_HELP_BUTTON_CODE) Helpview(Help_Button_Topic());
        else if (d && d->button) {
            // The callback may open another dialog, so the call-always function is switched off
            // before it and hover is switched on again after it.
            Activate_Call_Allways_Function(0);
            int handled = d->button(code);
            Elem_Hover_Set_Active(1);
            // A code the callback does not handle is treated like one in a dialog without a
            // callback: a register click selects a page, an area event goes to the page.
            if (!handled) {
                if (L.reg && code >= 1000 && code < 1000 + n) RegDlg_Select_Page(code - 1000);
                else if (code >= 2000 && code < 2000 + n) page_event(L.ps[(std::size_t)(code - 2000)]);
            }
        } else if (L.reg && code >= 1000 && code < 1000 + n) {
            // The simple runner's descriptor has no switch check to ask, so the page is set
            // directly and the next pass marks the register member.
            if (L.simple) L.selected = code - 1000;
            else RegDlg_Select_Page(code - 1000);
        } else if (code >= 2000 && code < 2000 + n) {
            page_event(L.ps[(std::size_t)(code - 2000)]);
        }
        if (!cancel && !ok) {
            // A request made by a callback counts only if the event was not itself OK or cancel,
            // and a cancel request wins over an OK request.
            if (g_req_cancel) cancel = true;
            else if (g_req_ok) ok = true;
        }
        int &cx = L.simple ? g_scx : g_cx, &cy = L.simple ? g_scy : g_cy;
        if (cancel) {
            cx += dx, cy += dy;
            if (d && d->cancel_check && d->cancel_check()) {
                // Without this a request that was just refused would still be set and would end
                // the next pass again.
                clear_requests();
                continue;
            }
            result = 0;
            break;
        }
        if (ok) {
            cx += dx, cy += dy;
            // Values are handed back and page checks run before ok_check, so ok_check can test the
            // targets of the fields. If it refuses, the values are already written and the page is
            // rebuilt from them.
            if (RegDlg_Finish_Level(g_depth - 1) != 0 || (d && d->ok_check && d->ok_check())) {
                clear_requests();
                continue;
            }
            result = 1;
            break;
        }
    }
    (void)type;
    return result;
}

// Must run while g_depth still counts this level, since the field calls and the remembered page
// use it. The full runner gets here after cancel as well as OK, so its hand-back happens in both
// cases.
void end_level(Level &L, RegDlg_Descriptor *d, bool bind_hover, bool simple) {
    Elem_Fields_Hand_Back_Factors(g_depth);
    // the simple runner hands its ints back on OK only; its shadows go with the level either way,
    // since their targets may be locals of the caller
    if (!simple) Elem_Fields_Hand_Back_Shadows(g_depth, g_remove_shadows != 0);
    else Elem_Fields_Drop_Shadows(g_depth);
    Elem_Fields_Drop_Clamps(g_depth);
    for (int j = 0; j < L.n; ++j) {
        Page_State &st = L.ps[(std::size_t)j];
        if (st.area < 0) continue;
        // The scroll position is read and the tables are released before the area is closed,
        // because both calls need the area handle. Storing it in the caller's page lets the next
        // opening start there.
        SvArea_Get_Scroll_Fraction(st.area, &L.pages[j].scroll_x, &L.pages[j].scroll_y);
        TabEdit_Release_Area_Tables(st.area);
        SvArea_Close(st.area);
        // One unbind for each area that run bound. bind_hover must therefore have the same value
        // here as in run, or the enclosing dialog's bindings would be affected.
        if (bind_hover) Elem_Unbind_Area();
    }
    if (d && !simple) {
        // The close callback still finds the sheet defined and the level on top, so it can ask for
        // the selected page or the page areas.
        if (d->close) d->close();
        d->last_page = L.selected;
    }
    if (simple) g_simple_selected[g_depth - 1] = L.selected;
    Undefine_Prop_Sheet();
    if (L.reg) Remove_Register_from_PS(L.reg);
    L = Level{};
    --g_depth;
    // A request left over from this dialog would otherwise end or rebuild the dialog that opened
    // it.
    clear_requests();
}

} // namespace

// Clears all callbacks and texts, then sets the values for which 0 would mean something: last_page
// and preset_exit use -1 for none. Call it before filling in fields, since it overwrites the whole
// record.
RegDlg_Descriptor *RegDlg_Init_Descriptor(RegDlg_Descriptor *d) {
    if (!d) return d;
    std::memset(d, 0, sizeof *d);
    d->type = 0;
    d->element_reserve = 40;
    d->content_height = 150;
    d->content_width = 200;
    d->top = d->bottom = d->left = d->right = 8;
    d->last_page = -1;
    d->preset_exit = -1;
    return d;
}

// Makes each page a normal, selectable one that fills the sheet and has no table, builder or
// check. A null array is left alone.
void RegDlg_Init_Pages(int n, RegDlg_Page *pages) {
    for (int i = 0; pages && i < n; ++i) {
        RegDlg_Page &p = pages[i];
        std::memset(&p, 0, sizeof p);
        p.kind = 1;
        p.label_colour = -9;
        p.disabled_label_colour = -6;
        p.x = p.y = p.width = p.height = -1;
        p.scroll_x = p.scroll_y = -1;
        p.table_width = -1;
        p.table_x = 30;
        p.table_top = 10;
    }
}

int RegDlg_Run_Register(RegDlg_Descriptor *d, int n, RegDlg_Page *pages) {
    if (!d || n < 1 || !pages || g_depth >= REGDLG_MAX_LEVELS) return 0;
    if (!g_centre_set) g_centre_set = true, g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    Elem_Hover_Painter();
    int buffer = pxBuff(-1);
    int type = d->type;
    int visible = 0;
    // At least 1 even if all pages are hidden, because the member width is divided by this number.
    for (int j = 0; j < n; ++j) visible += pages[j].kind != -2;
    visible = std::max(1, visible);
    int t = 0, v = 0, o = 0;
    // A single page has no strip, so the strip height v, the extra height t and the inset o around
    // the page stay 0.
    if (n > 1) v = d->register_height ? d->register_height : 30, t = v + 10, o = 10;
    int u = 33, s = 27;
    // Types 2, 4 and 8 reserve no button row at the bottom; types 4 and 8, which fill the screen,
    // also have no title space.
    if (type == 2 || type == 4 || type == 8) s = 0;
    if (type == 4 || type == 8) u = 0;
    int x1, y1, x2, y2, K;
    if (type == 4 || type == 8) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        if (type == 8) NXESetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
        x1 = 0, y1 = 0, x2 = NPIXEL_X - 1, y2 = NPIXEL_Y - 1;
        K = x2 - x1 + 1 - d->left - d->right - 2 * o;
        Set_NoFrameFlag_to_Next_PropSheet();
        if (type == 8) {
            pxBgc(MENUE_CI);
            pxCls();
        }
        Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", 100 + 5 * n + d->element_reserve, 1);
    } else {
        K = std::min(d->content_width, NPIXEL_X - 2 * o - d->left - d->right - 15);
        int w = d->left + K + 2 * o + d->right;
        // Adds strip, title, margins and button row to the content height. Three pages of height
        // 150 with the initial margins give 150 + 40 + 10 + 33 + 8 + 8 + 27 = 276; a single page
        // gives 226.
        int h = std::min(d->content_height, NPIXEL_Y - 2 * o - v - u - d->top - d->bottom - s - 30) + t + o + u +
                d->top + d->bottom + s;
        x1 = g_cx - w / 2, x2 = x1 + w - 1, y1 = g_cy - h / 2, y2 = y1 + h - 1;
        // The corners are passed by address and may come back changed, so everything placed below
        // is worked out from them and not from the centre.
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, d->title, 100 + 5 * n + d->element_reserve, 1);
    }
    g_x1 = x1, g_y1 = y1;
    // Divides the strip evenly with one pixel between members. K = 200, o = 10 and three visible
    // pages give (220 - 2) / 3 = 72.
    int w = d->member_width ? d->member_width : (K + 2 * o - (visible - 1)) / visible;

    // From here on the new dialog is the innermost one, and calls such as RegDlg_Select_Page made
    // by callbacks refer to it.
    Level &L = g_levels[g_depth++];
    L = Level{};
    L.d = d, L.pages = pages, L.n = n, L.selected = 0;
    L.members.assign((std::size_t)n, 0);
    L.ps.assign((std::size_t)n, Page_State{});
    Strip strip;
    if (n > 1) {
        strip.on = true;
        strip.x1 = x1 + d->left, strip.y1 = y1 + u + d->top, strip.x2 = x2 - d->right, strip.bottom = strip.y1 + v;
        strip.w = w;
        L.reg = Add_Register_to_PS(strip.x1, strip.y1, x2 - d->right, y2 - d->bottom - s, strip.bottom);
        int k = 0;
        for (int j = 0; j < n; ++j) {
            if (pages[j].kind == -2) {
                // A hidden page gets a member of zero width at the right edge, so members keeps
                // one entry per page and 1000 + j still names page j.
                L.members[(std::size_t)j] = Add_Member_to_Register(L.reg, x2 - d->right, x2 - d->right, 0, 1000 + j);
                continue;
            }
            int m1 = strip.x1 + k * (w + 1), m2 = m1 + w;
            ++k;
            // The last member takes the pixels lost in the division. In the example with x1 = 0 it
            // runs from 154 to 227 instead of 226.
            if (k == visible && !d->member_width) m2 = x2 - d->right;
            L.members[(std::size_t)j] = Add_Member_to_Register(L.reg, m1, m2, 1, 1000 + j);
        }
        // The descriptor may have been closed with more pages than it has now, so the remembered
        // page is limited to the last one.
        int first = d->last_page < 0 ? 0 : std::min(d->last_page, n - 1);
        if (pages[first].kind == -2 || pages[first].kind == 0) first = first_selectable(L);
        if (type == 4 || type == 8) first = 0;
        L.selected = first;
        Set_Selected_Register_Member(L.members[(std::size_t)first]);
    }
    // buttons
    int by = y2 - 29, cx = (x1 + x2) / 2;
    int help_x = d->status ? x1 + d->left + 32 : cx - 23;
    int ok_x = x2 - d->right - 23;
    int def = 0;
    // by is captured by reference, so type 8 can move its button up by changing by before the
    // call.
    auto button = [&](int x, int code, const char *text, const void *raster, const char *comment) {
        int b = Add_Single_Button_to_PS(x, by, 1, code, text, raster, 0);
        if (comment) Set_Comment_to_Button_PS(b, comment);
        return b;
    };
    // The type decides the result as well as the look: the single button of type 1 sends the
    // cancel code and gives 0, that of type 3 sends the OK code and gives 1. Type 7 has no OK
    // button, and type 5 makes OK the default instead of cancel.
    switch (type) {
    case 1: def = button(cx - 50, 100, "Weiter      ", nullptr, nullptr); break;
    case 2: case 4: break;
    case 3: def = button(cx - 50, 200, "Weiter      ", nullptr, nullptr); break;
    case 6: def = button(ok_x, 200, nullptr, SYMBOLIC_OK_RASTER, nullptr); break;
    case 8: by = y2 - 37; def = button(cx - 50, 200, "Weiter      ", nullptr, nullptr); break;
    case 9:
        if (d->help_topic[0]) Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, by, d->help_topic), "Hilfe");
        def = button(ok_x, 200, nullptr, SYMBOLIC_OK_RASTER, "best\x84tigen");
        break;
    default: {
        int brk = button(x1 + d->left - 3, 100, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen");
        if (d->help_topic[0]) Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, by, d->help_topic), "Hilfe");
        int okb = type == 7 ? 0 : button(ok_x, 200, nullptr, SYMBOLIC_OK_RASTER, "best\x84tigen");
        def = type == 5 ? okb : brk;
    }
    }
    bool bind = type != 1 && type != 3;
    Geometry g{x1, y1, x2, y2, d->left + o, d->right + o, u + d->top + v + o, d->bottom + s + o, 100, 200};
    pxBuff(buffer);
    int r = run(L, d, g, strip, type, def, help_x, ok_x, bind);
    end_level(L, d, bind, false);
    return r;
}

int RegDlg_Run_Single(RegDlg_Descriptor *d, RegDlg_Page *page) { return RegDlg_Run_Register(d, 1, page); }

int RegDlg_Run_Simple(int content_height, int content_width, const char *title, int n, RegDlg_Page *pages,
                      void (*status)(char *text), const char *help_topic) {
    if (n < 1 || !pages || g_depth >= REGDLG_MAX_LEVELS) return 0;
    if (!g_simple_centre_set) g_simple_centre_set = true, g_scx = NPIXEL_X / 2, g_scy = NPIXEL_Y / 2;
    bool one = n == 1;
    int inset = one ? 7 : 10, reg_top = one ? 35 : 40, reg_h = one ? 0 : 30, btn = one ? 30 : 35, side = one ? 14 : 20;
    int w = std::min(content_width, NPIXEL_X - side - 30);
    // With several pages a content height of 100 gives 100 + 40 + 35 + 10 + 40 = 225. The insets
    // passed to run take 80 above and 45 below, which leaves exactly the 100 rows asked for.
    int h = std::min(content_height, NPIXEL_Y - reg_top - btn - reg_h - 45) + reg_top + btn + inset + (one ? 7 : 40);
    int sw = w + 4 * inset;
    int x1 = g_scx - sw / 2, y1 = g_scy - h / 2, x2 = x1 + sw - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_scx = (x1 + x2) / 2, g_scy = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 140, 1);
    g_x1 = x1, g_y1 = y1;
    // The level keeps a pointer to its descriptor, so nested simple dialogs need one each. g_depth
    // is read before it is raised and is thus the index of the new level.
    static RegDlg_Descriptor simple_d[REGDLG_MAX_LEVELS];
    RegDlg_Descriptor &d = simple_d[g_depth];
    RegDlg_Init_Descriptor(&d);
    d.status = status;
    Level &L = g_levels[g_depth++];
    L = Level{};
    L.d = &d, L.pages = pages, L.n = n, L.simple = true;
    L.members.assign((std::size_t)n, 0);
    L.ps.assign((std::size_t)n, Page_State{});
    Strip strip;
    if (!one) {
        strip.on = true;
        strip.x1 = x1 + inset, strip.y1 = y1 + reg_top, strip.x2 = x2 - inset, strip.bottom = strip.y1 + 30;
        strip.w = (strip.x2 - strip.x1 - (n - 1)) / n;
        L.reg = Add_Register_to_PS(strip.x1, strip.y1, strip.x2, y2 - btn, strip.bottom);
        for (int k = 0; k < n; ++k) {
            int m1 = strip.x1 + k * (strip.w + 1), m2 = k == n - 1 ? strip.x2 : m1 + strip.w;
            L.members[(std::size_t)k] = Add_Member_to_Register(L.reg, m1, m2, pages[k].kind != 0 ? 1 : -1, 1000 + k);
        }
        // The page remembered for this nesting level may come from another dialog with more pages,
        // hence the limit.
        L.selected = std::min(g_simple_selected[g_depth - 1], n - 1);
        Set_Selected_Register_Member(L.members[(std::size_t)L.selected]);
    }
    int by = y2 - 29;
    int brk = Add_Single_Button_to_PS(x1 + inset - 3, by, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(brk, "abbrechen");
    int help_x = status ? x1 + inset + 30 : (x1 + x2) / 2;
    Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, by, help_topic ? help_topic : ""), "Hilfe");
    int ok_x = x2 - inset - 20;
    int okb = Add_Single_Button_to_PS(ok_x, by, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(okb, "best\x84tigen");
    Geometry g{x1, y1, x2, y2, side, side, reg_top + reg_h + inset, btn + inset, 1, 2};
    int r = run(L, &d, g, strip, 0, brk, x1 + inset + 30, ok_x - 20, true);
    end_level(L, &d, true, true);
    return r;
}

// Does nothing and returns 0 for a level that is not the innermost. With no dialog open -1 gets
// past this test and is caught by the range test in hand_back_and_check.
int RegDlg_Finish_Level(int level) {
    if (level != g_depth - 1) return 0;
    return hand_back_and_check(level, g_remove_shadows != 0);
}

// Hands values back while the dialogs stay open, so the shadows are kept. Page checks then run
// from the innermost dialog outwards and stop at the first non-zero result, which is returned.
int RegDlg_Commit_All(void) {
    if (g_depth == 0) return 0;
    g_remove_shadows = 0;
    Elem_Fields_Hand_Back_Factors(g_depth);
    Elem_Fields_Hand_Back_Shadows(g_depth, false);
    int r = 0;
    for (int i = g_depth - 1; i >= 0 && !r; --i) {
        Level &L = g_levels[i];
        for (int j = 0; j < L.n && !r; ++j)
            if (L.pages[j].page_check) r = L.pages[j].page_check(L.ps[(std::size_t)j].table);
    }
    g_remove_shadows = 1;
    return r;
}

int RegDlg_Depth(void) { return g_depth; }

void RegDlg_Set_Page_Kind(int page, int kind) {
    if (Level *L = top(); L && page >= 0 && page < L->n) L->pages[page].kind = kind;
}
int RegDlg_Get_Page_Kind(int page) {
    Level *L = top();
    return L && page >= 0 && page < L->n ? L->pages[page].kind : -1;
}

// Marks the new page first and asks the switch check afterwards, so the callback already sees the
// new page as selected; a refusal restores both selection and register. The content changes in the
// next pass of the edit loop.
void RegDlg_Select_Page(int page) {
    Level *L = top();
    if (!L || page < 0 || page >= L->n || page == L->selected) return;
    int old = L->selected;
    L->selected = page;
    if (L->reg) Set_Selected_Register_Member(L->members[(std::size_t)page]);
    if (L->d && L->d->page_switch_check && L->d->page_switch_check(old, page)) {
        L->selected = old;
        if (L->reg) Set_Selected_Register_Member(L->members[(std::size_t)old]);
    }
}

int RegDlg_Get_Selected_Page(void) { return top() ? top()->selected : -1; }

// Affects drawing at the next build only; the table still exists and still gets the page's events.
void RegDlg_Set_Table_Shown(int page, int flag) {
    if (Level *L = top(); L && page >= 0 && page < L->n) L->ps[(std::size_t)page].table_shown = flag;
}

void RegDlg_Get_Sheet_Origin(int *x, int *y) {
    if (x) *x = g_x1;
    if (y) *y = g_y1;
}

// The three requests just set flags. The edit loop acts on them after the running callback or
// builder has returned, so the caller's code continues normally.
void RegDlg_Request_Cancel(void) { g_req_cancel = true; }
void RegDlg_Request_Ok(void) { g_req_ok = true; }
void RegDlg_Request_Rebuild(void) { g_req_rebuild = true; }
void RegDlg_Set_Mouse_To_Button(int value) { g_mouse_to_button = value; }
void RegDlg_Mouse_To_Button_On(void) { g_mouse_to_button = 1; }
void RegDlg_Mouse_To_Button_Off(void) { g_mouse_to_button = 0; }

int RegDlg_Page_Area(int page) {
    Level *L = top();
    return L && page >= 0 && page < L->n ? L->ps[(std::size_t)page].area : -1;
}
