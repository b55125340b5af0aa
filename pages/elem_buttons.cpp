// Picture and text buttons of the page-element library, the hover tips and rollover pictures of
// the open dialog (entered per page build, painted by the always-call function between the
// sheet editor's events) and the concrete and reinforcing-steel grade lists.
#include "elem_buttons.h"

#include "elem_context.h"
#include "svarea.h"
#include "tool_presence.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Adds buttons to a dialog page and paints what appears when the mouse rests on them. The first
// Elem_Bind_Area installs Elem_Hover_Painter as the always-call function, and the last
// Elem_Unbind_Area stops it. Picture and text buttons leave their rectangle in the shared context,
// where Elem_Add_Tip picks it up, so a tip must be added straight after its button. The painter
// compares the mouse with the stored rectangles, saves the pixels below, paints, and restores them
// when the mouse leaves. The grade lists are independent of this: heap records that the caller
// releases with GradeList_Free.
Elem_Tip_Entry g_tips[ELEM_MAX_TIPS];
Elem_Rollover_Entry g_rollovers[ELEM_MAX_ROLLOVERS];
// True from the first binding to the removal of the last; without it Elem_Add_Tip and
// Elem_Rollover_Picture do nothing.
bool g_hover_active = false;
bool g_tip_shown = false;
// One buffer for the tip and one for the rollover, so at most one of each can be on the screen;
// the matching shown flag tells whether the buffer holds pixels to give back.
int g_tip_buf[4];
bool g_roll_shown = false;
// Remembers which rollover is shown, because its normal picture is drawn again when the mouse
// leaves.
int g_roll_entry = -1;
int g_roll_buf[4];
int g_dialog_mode = 0;
// Passed by address as the enable flags of the two import buttons, so they need storage that
// outlives the function adding the button. Two buttons of the same kind share one flag.
int g_tool_enable = 0, g_file_enable = 0;

Elem_Context &ctx() { return *Elem_Get_Context(); }

// Takes both x values first and then both y values, unlike the x1, y1, x2, y2 order of the drawing
// calls.
void set_last(int x1, int x2, int y1, int y2, int state) {
    ctx().last_x1 = x1, ctx().last_x2 = x2, ctx().last_y1 = y1, ctx().last_y2 = y2;
    ctx().last_state = state;
}

// Turns an anchor point into a rectangle. vmode 2 puts the bottom edge on y and 4 centres on it;
// hmode 1 puts the right edge on x and 4 centres; other values anchor top and left. Fractions are
// cut before the halving: y 100 with height 21 and vmode 4 gives y1 = 100 - 10 = 90 and y2 = 111.
void place(double x, double y, double h, double w, int vmode, int hmode, int &x1, int &y1, int &x2, int &y2) {
    int X = (int)x, Y = (int)y, H = (int)h, W = (int)w;
    y1 = vmode == 2 ? Y - H : vmode == 4 ? Y - (int)(H / 2.0) : Y;
    x1 = hmode == 1 ? X - W : hmode == 4 ? X - (int)(W / 2.0) : X;
    x2 = x1 + W, y2 = y1 + H;
}

// Measures with the style bits removed, so bold and plain labels get the same width and the same
// position. Pop_RFont comes before the measuring and Push_RFont after it, as a pair; the early
// return leaves before either.
int width0(const char *text, int font) {
    if (!text || !*text) return 0;
    Pop_RFont(font & ~RFONT_STYLE_MASK);
    int w = Elem_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

// Hands out the slot behind the last counted entry but does not count it. The caller raises
// Elem_Rollover_Count once the entry is filled; if it does not, the next call clears and reuses
// the same slot.
Elem_Rollover_Entry *new_rollover() {
    if (Elem_Rollover_Count >= ELEM_MAX_ROLLOVERS) return nullptr;
    Elem_Rollover_Entry *e = &g_rollovers[Elem_Rollover_Count];
    *e = Elem_Rollover_Entry{};
    e->button_group = ctx().button_group;
    return e;
}

// Content rectangle of the current area on the screen, scroll origin and displacement included.
void screen_offset(int &ox, int &oy) {
    // Offset to add to a content coordinate to get a screen coordinate. With origin 200,
    // displacement 10 and scroll 50 it is 160, so content x 100 lies at screen x 260. Displacement
    // pointers may be null, as after Elem_Unbind_Area, and then count as 0.
    int sx = 0, sy = 0;
    SvArea_Inquire_Scroll(ctx().area, &sx, &sy);
    int dx = ctx().disp_x ? *ctx().disp_x : 0, dy = ctx().disp_y ? *ctx().disp_y : 0;
    ox = dx + ctx().origin_x - sx, oy = dy + ctx().origin_y - sy;
}

void draw_rollover_picture(const Elem_Rollover_Entry &e, const char *picture, int ox, int oy) {
    int r, g, b;
    // The entry stores a colour index, while the drawing call wants the transparent colour as red,
    // green and blue.
    pxQCR(e.transparent, &r, &g, &b);
    pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, e.x1 + ox, e.y1 + oy, e.x2 + ox, e.y2 + oy, 201, -1, r, g, b);
}

// Button frame and centred text of the text buttons.
void frame_and_text(int area, int x1, int y1, int width, int frame, int colour, const char *text) {
    // Width counts both edge columns: x1 10 and width 100 end at x2 109.
    int x2 = x1 + width - 1, y2 = y1 + 18;
    SvArea_Add_Line(area, x1, y1, x2, y1, frame);
    SvArea_Add_Line(area, x2, y1, x2, y2, frame);
    SvArea_Add_Line(area, x2, y2, x1, y2, frame);
    SvArea_Add_Line(area, x1, y2, x1, y1, frame);
    int wt = width0(text, 0);
    // Centres the text with 3 pixels of allowance: width 100 and text width 57 give (99 - 60) / 2,
    // cut to 19. Elem_Frame_Button and Elem_Text_Button repeat this formula for the hover label,
    // which must land exactly on the text drawn here, so change all three together.
    int tx = (text && *text) ? x1 + (int)(((width - 1) - (wt + 3)) / 2.0) : x1 + (width - 1) / 2;
    SvArea_Add_Text(area, tx, y1 + 14, text ? text : "", 0, colour, 0);
}

// Same anchor codes as place, for a fixed height of 18, but the right edge is inclusive: x 200
// with width 100 and hmode 1 gives x1 101, and the last column is 200 itself.
void text_button_box(int x, int y, int width, int vmode, int hmode, int &x1, int &y1) {
    y1 = vmode == 2 ? y - 18 : vmode == 4 ? y - 9 : y;
    x1 = hmode == 1 ? x + 1 - width : hmode == 4 ? x - (int)((width - 1) / 2.0) : x;
}

// The capacity is not stored in the record, so each builder has to ask for enough entries for its
// longest list. Zeroed memory gives a count of 0 and texts that are already terminated.
GradeList_Record *new_list(int full, int stride, int capacity) {
    GradeList_Record *l = static_cast<GradeList_Record *>(std::calloc(1, sizeof(GradeList_Record)));
    if (!l) return nullptr;
    l->full = full;
    l->stride = stride;
    l->texts = static_cast<char *>(std::calloc((std::size_t)capacity, (std::size_t)stride));
    l->colours = static_cast<int *>(std::calloc((std::size_t)capacity, sizeof(int)));
    l->flags = static_cast<int *>(std::calloc((std::size_t)capacity, sizeof(int)));
    l->ids = static_cast<int *>(std::calloc((std::size_t)capacity, sizeof(int)));
    // Any failed allocation releases the others; GradeList_Free copes with the null ones.
    if (!l->texts || !l->colours || !l->flags || !l->ids) {
        GradeList_Free(l);
        return nullptr;
    }
    return l;
}

// Does not check for space: the count must still be below the capacity given to new_list. Copying
// at most stride - 1 characters leaves the last zero byte of the slot as terminator.
void add_entry(GradeList_Record *l, const char *text, int colour, int flags, int id) {
    char *t = l->texts + (std::size_t)l->count * (std::size_t)l->stride;
    std::strncpy(t, text, (std::size_t)l->stride - 1);
    l->colours[l->count] = colour, l->flags[l->count] = flags, l->ids[l->count] = id;
    ++l->count;
}

// The id -1 keeps separators from being found by a search for a real grade, whose ids start at 0.
void add_separator(GradeList_Record *l) { add_entry(l, "-------", Nearest_Color_Index(234, 164, 0), GRADE_SEPARATOR, -1); }

} // namespace

const Elem_Tip_Entry *Elem_Tip_At(int i) { return i >= 0 && i < Elem_Tip_Count ? &g_tips[i] : nullptr; }
const Elem_Rollover_Entry *Elem_Rollover_At(int i) {
    return i >= 0 && i < Elem_Rollover_Count ? &g_rollovers[i] : nullptr;
}

// Bindings form a stack that Elem_Unbind_Area takes down from the top; one beyond
// ELEM_MAX_BINDINGS is ignored.
void Elem_Bind_Area(int escape, int view_area, int x1, int y1, int x2, int y2, int *disp_x, int *disp_y) {
    if (Elem_Area_Binding_Count >= ELEM_MAX_BINDINGS) return;
    Elem_Area_Bindings[Elem_Area_Binding_Count++] = Elem_Area_Binding{escape, view_area, x1, y1, x2, y2, disp_x, disp_y};
    // Only the step from none to one installs the painter; nested areas use the one already
    // running.
    if (Elem_Area_Binding_Count == 1) {
        Define_Call_Allways_Function(Elem_Hover_Painter);
        Activate_Call_Allways_Function(1);
        g_hover_active = true;
    }
}

int Elem_Unbind_Area(void) {
    if (Elem_Area_Binding_Count > 0) {
        const Elem_Area_Binding &b = Elem_Area_Bindings[--Elem_Area_Binding_Count];
        // the context no longer reads the displacement of an area that is unbound (its owner may
        // be gone)
        Elem_Context *c = Elem_Get_Context();
        // Cleared only if the context still points at this binding's value, so a displacement
        // belonging to another area survives.
        if (c->disp_x == b.disp_x) c->disp_x = nullptr;
        if (c->disp_y == b.disp_y) c->disp_y = nullptr;
    }
    if (Elem_Area_Binding_Count == 0) {
        Activate_Call_Allways_Function(0);
        g_hover_active = false;
    }
    return Elem_Area_Binding_Count;
}

// Pauses or resumes the painter without touching g_hover_active, so tips can still be added during
// a pause. It cannot start the painter while no area is bound.
void Elem_Hover_Set_Active(int flag) { Activate_Call_Allways_Function(flag && g_hover_active ? 1 : 0); }
int Elem_Hover_Active(void) { return g_hover_active ? 1 : 0; }

void Elem_Add_Tip(const char *text, int below, int side) {
    // A last_state of 0 means the preceding element was disabled, and such elements get no tip.
    if (!g_hover_active || ctx().last_state == 0 || !text) return;
    if (Elem_Tip_Count >= ELEM_MAX_TIPS) return;
    Elem_Tip_Entry &t = g_tips[Elem_Tip_Count];
    t = Elem_Tip_Entry{};
    const char *p = text;
    // Splits at line breaks into at most five lines of up to 99 characters; the rest is dropped. A
    // longer line runs on in the next one, so 150 characters become 99 and 51. An empty line
    // between two breaks is kept.
    while (*p && t.lines < 5) {
        int n = 0;
        while (p[n] && p[n] != '\n' && n < 99) ++n;
        std::memcpy(t.text[t.lines], p, (std::size_t)n);
        t.text[t.lines][n] = 0;
        ++t.lines;
        p += n;
        if (*p == '\n') ++p;
    }
    int widest = 0;
    // The same font value is selected in Elem_Hover_Painter before the tip is drawn; measuring in
    // another one would make the box too narrow or too wide.
    Pop_RFont(0x1000);
    for (int i = 0; i < t.lines; ++i) {
        int w = Elem_Markup_Text_Width(t.text[i]);
        widest = std::max(widest, w > 0 ? w + 3 : 0);
    }
    Push_RFont();
    t.box_w = 6 + widest;
    // 12 pixels per line and 3 of margin above and below: two lines give a height of 30.
    t.box_h = 12 * t.lines + 6;
    t.x1 = ctx().last_x1, t.x2 = ctx().last_x2, t.y1 = ctx().last_y1, t.y2 = ctx().last_y2;
    t.button_group = ctx().button_group;
    t.below = below, t.side = side;
    ++Elem_Tip_Count;
}

// Runs again and again while the dialog is open, so it paints only when something changes: the
// shown flags separate entering a rectangle from staying inside it. Tips and rollovers are handled
// one after the other, and in both lists the first matching entry wins.
void Elem_Hover_Painter(void) {
    int ox = 0, oy = 0;
    screen_offset(ox, oy);
    // Brings the mouse into content coordinates, in which the entries are stored, so scrolling
    // needs no update of the lists.
    int mx = M_XPOS - ox, my = M_YPOS - oy;
    bool over_tip = false;
    for (int i = 0; i < Elem_Tip_Count; ++i) {
        const Elem_Tip_Entry &t = g_tips[i];
        if (ActivState_of_Button_PS(t.button_group) != 1) continue;
        // Strict comparison: the border pixels themselves do not count as inside.
        if (!(t.x1 < mx && mx < t.x2 && t.y1 < my && my < t.y2)) continue;
        over_tip = true;
        // Without this check the next call would save the tip's own pixels over the background,
        // and the tip could no longer be removed.
        if (!g_tip_shown) {
            int cx = (int)((t.x1 + t.x2) / 2.0) + ox;
            // Side 3 lets the box end at the button's centre, other values let it start there.
            // Vertically it keeps a gap of 5: for a button from 100 to 118 and a box 30 high, it
            // spans 123 to 153 below or 65 to 95 above, before the screen offset.
            int bx1 = t.side == 3 ? cx - t.box_w : cx, bx2 = t.side == 3 ? cx : cx + t.box_w;
            int by1 = t.below ? t.y2 + oy + 5 : t.y1 + oy - t.box_h - 5, by2 = by1 + t.box_h;
            pxSvRc(bx1, by1, bx2, by2, g_tip_buf);
            int fg;
            // The foreground colour is shared with other drawing, so it is read here and put back
            // after the tip.
            pxQFgc(&fg);
            pxFgc(Nearest_Color_Index(255, 255, 255));
            pxRect(bx1, by1, bx2, by2);
            int grey = Nearest_Color_Index(64, 64, 64);
            pxFgc(grey);
            pxLine(bx1, by1, bx2, by1), pxLine(bx2, by1, bx2, by2), pxLine(bx2, by2, bx1, by2), pxLine(bx1, by2, bx1, by1);
            Pop_RFont(4096);
            for (int k = 0; k < t.lines; ++k) pxText(bx1 + 3, by1 + 12 + 12 * k, t.text[k], -1);
            Push_RFont();
            pxFgc(fg);
            pxFlsh();
            g_tip_shown = true;
        }
        break;
    }
    if (!over_tip && g_tip_shown) {
        pxStRc(0, 0, g_tip_buf);
        g_tip_shown = false;
    }
    int over = -1;
    for (int i = 0; i < Elem_Rollover_Count; ++i) {
        const Elem_Rollover_Entry &e = g_rollovers[i];
        if (ActivState_of_Button_PS(e.button_group) != 1) continue;
        if (!(e.x1 < mx && mx < e.x2 && e.y1 < my && my < e.y2)) continue;
        over = i;
        // As with the tip, the background is saved once on entry, before the picture or label
        // covers it.
        if (!g_roll_shown) {
            pxSvRc(e.x1 + ox, e.y1 + oy, e.x2 + ox, e.y2 + oy, g_roll_buf);
            // Entries of Elem_Frame_Button have no picture; for them only the label is painted.
            if (e.rollover) draw_rollover_picture(e, e.rollover, ox, oy);
            if (e.label) {
                int fg;
                pxQFgc(&fg);
                Pop_RFont(e.label_font & ~RFONT_BOLD_BIT);
                pxFgc(e.label_colour);
                pxText(e.label_x + ox, e.label_y + oy, e.label, -1);
                // Bold is made by drawing the label a second time one pixel to the right, which is
                // why the bold bit was taken out of the font above.
                if (e.label_font & RFONT_BOLD_BIT) pxText(e.label_x + ox + 1, e.label_y + oy, e.label, -1);
                Push_RFont();
                pxFgc(fg);
            }
            pxFlsh();
            g_roll_shown = true;
            g_roll_entry = i;
        }
        break;
    }
    if (over < 0 && g_roll_shown) {
        // The lists may have been rebuilt since the rollover appeared, so the index is checked
        // against the current count. Entries without a normal picture need only the saved pixels.
        if (g_roll_entry >= 0 && g_roll_entry < Elem_Rollover_Count && g_rollovers[g_roll_entry].normal) {
            pxStRc(0, 0, g_roll_buf);  // gives the saved pixels back, then the normal picture goes over them
            draw_rollover_picture(g_rollovers[g_roll_entry], g_rollovers[g_roll_entry].normal, ox, oy);
        } else {
            pxStRc(0, 0, g_roll_buf);
        }
        g_roll_shown = false;
        g_roll_entry = -1;
    }
}

// Adds a picture and, only when enabled, the hit rectangle that reports tag and cell; a disabled
// button is just its grey picture, or nothing if none is given. Returns the width so that the
// caller can place the next element.
int Elem_Picture_Button(int area, double x, double y, double height, double width, int vmode, int hmode,
                        const char *picture, const char *disabled_picture, int transparent, int tag, int *cell,
                        int enable) {
    int x1, y1, x2, y2;
    place(x, y, height, width, vmode, hmode, x1, y1, x2, y2);
    if (enable) {
        if (picture) SvArea_Add_Picture(area, picture, x1, y1, x2, y2, transparent);
        SvArea_Add_Hit_Rect(area, x1, y1, x2, y2, tag, cell);
        SvArea_Set_Hit_Rect_Style(area, 18);
    } else if (disabled_picture) {
        SvArea_Add_Picture(area, disabled_picture, x1, y1, x2, y2, transparent);
    }
    // Recorded for disabled buttons too: the zero state makes a following Elem_Add_Tip skip the
    // button instead of using the rectangle of an earlier one.
    set_last(x1, x2, y1, y2, enable);
    return x2 - x1;
}

int Elem_Rollover_Picture(int area, double x, double y, double height, double width, int vmode, int hmode,
                          const char *picture, const char *disabled_picture, const char *rollover,
                          const char *disabled_rollover, int transparent, int tag, int *cell, int enable) {
    if (!g_hover_active) return 0;
    int w = Elem_Picture_Button(area, x, y, height, width, vmode, hmode, picture, disabled_picture, transparent, tag,
                                cell, enable);
    const char *roll = enable ? rollover : disabled_rollover;
    if (Elem_Rollover_Entry *e = new_rollover()) {
        // The entry keeps the pointers and not copies, so the picture names must stay valid as
        // long as the painter can use the entry.
        e->normal = enable ? picture : disabled_picture;
        e->rollover = roll;
        e->x1 = ctx().last_x1, e->x2 = ctx().last_x2, e->y1 = ctx().last_y1, e->y2 = ctx().last_y2;
        e->transparent = transparent;
        // Without a rollover picture the entry stays uncounted and its slot is free for the next
        // element.
        if (roll) ++Elem_Rollover_Count;
    }
    return w;
}

// Adds a radio button with an empty label and lays a 12 by 12 picture to its left. The picture is
// chosen from the values at the time of the call. A null enable pointer counts as enabled; the
// result is the picture width plus one pixel.
int Elem_Picture_Radio(int area, int x, int y, int value, int *target, const char *sel_on, const char *unsel_on,
                       const char *sel_off, const char *unsel_off, int *enable) {
    SvArea_Add_Radio_Button(area, x + 20, y, "", 0, WHITE_CI, value, target, enable);
    bool on = !enable || *enable;
    bool sel = target && *target == value;
    const char *pic = on ? (sel ? sel_on : unsel_on) : (sel ? sel_off : unsel_off);
    if (pic) SvArea_Add_Picture(area, pic, x, y - 10, x + 12, y + 2, WHITE_CI);
    set_last(x, x + 12, y - 10, y + 2, on ? 1 : 0);
    return 13;
}

// Counterpart of Elem_Picture_Radio for a check box: any non-zero target counts as set.
int Elem_Picture_Check(int area, int x, int y, int *target, const char *on_on, const char *off_on,
                       const char *on_off, const char *off_off, int *enable) {
    SvArea_Add_Check_Box(area, x + 20, y, "", 0, WHITE_CI, target, enable);
    bool on = !enable || *enable;
    bool set = target && *target;
    const char *pic = on ? (set ? on_on : off_on) : (set ? on_off : off_off);
    if (pic) SvArea_Add_Picture(area, pic, x, y - 10, x + 12, y + 2, WHITE_CI);
    set_last(x, x + 12, y - 10, y + 2, on ? 1 : 0);
    return 13;
}

// Draws a button from lines and text alone. When disabled, the caller's two colours are replaced
// by greys and no hit rectangle is added.
int Elem_Frame_Button(int area, int x, int y, int width, int vmode, int hmode, int text_colour, int frame_colour, int,
                      const char *text, int tag, int *cell, int enable) {
    int x1, y1;
    text_button_box(x, y, width, vmode, hmode, x1, y1);
    int label_font = 0;
    if (enable) {
        SvArea_Add_Hit_Rect(area, x1, y1, x1 + width - 1, y1 + 18, tag, cell);
        SvArea_Set_Hit_Rect_Style(area, 18);
        label_font = RFONT_BOLD_BIT;
    } else {
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        text_colour = Nearest_RGB_Color(198, 195, 198);
    }
    frame_and_text(area, x1, y1, width, frame_colour, text_colour, text);
    if (text) {
        // Hovering repeats the label in the same place, bold if the button is enabled. The text is
        // kept by pointer and must outlive the page. With a full table the button still works,
        // only without this effect.
        if (Elem_Rollover_Entry *e = new_rollover()) {
            e->x1 = x1, e->x2 = x1 + width - 1, e->y1 = y1, e->y2 = y1 + 18;
            e->label = text, e->label_font = label_font, e->label_colour = text_colour;
            int wt = width0(text, 0);
            e->label_x = *text ? x1 + (int)(((width - 1) - (wt + 3)) / 2.0) : x1 + (width - 1) / 2;
            e->label_y = y1 + 14;
            ++Elem_Rollover_Count;
        }
    }
    set_last(x1, x1 + width - 2, y1, y1 + 18, enable);
    return width;
}

// Text button on a background picture. The button is complete before the rollover entry is
// requested, so a null result means only that the rollover table is full. The returned entry lies
// in the static table and must not be freed.
const Elem_Rollover_Entry *Elem_Text_Button(int area, int x, int y, int width, int vmode, int hmode, const char *text,
                                            int tag, int *cell, int enable) {
    int x1, y1;
    text_button_box(x, y, width, vmode, hmode, x1, y1);
    int x2 = x1 + width - 1, y2 = y1 + 18;
    // Enabled and disabled buttons differ in colours, font and picture pair; these are chosen once
    // here and used for both the page and the rollover entry.
    int frame, colour, font;
    const char *normal, *roll;
    if (enable) {
        SvArea_Add_Picture(area, "textbuttonbg.bmp", x1, y1, x2, y2, WHITE_CI);
        SvArea_Add_Hit_Rect(area, x1, y1, x2, y2, tag, cell);
        SvArea_Set_Hit_Rect_Style(area, 18);
        frame = Nearest_RGB_Color(144, 144, 144), colour = BLACK_CI, font = RFONT_BOLD_BIT;
        normal = "TextButtonBg.bmp", roll = "TextButtonBg_ro.bmp";
    } else {
        SvArea_Add_Picture(area, "TextButtonBgInaktive.bmp", x1, y1, x2, y2, WHITE_CI);
        frame = Nearest_RGB_Color(196, 196, 196), colour = Nearest_RGB_Color(198, 195, 198), font = 0;
        normal = "TextButtonBgInaktive.bmp", roll = "TextButtonBgInaktive_ro.bmp";
    }
    frame_and_text(area, x1, y1, width, frame, colour, text);
    set_last(x1, x1 + width - 2, y1, y2, enable);
    Elem_Rollover_Entry *e = new_rollover();
    if (!e) return nullptr;
    e->normal = normal, e->rollover = roll, e->transparent = WHITE_CI;
    e->x1 = x1, e->x2 = x2, e->y1 = y1, e->y2 = y2;
    e->label = text, e->label_font = font, e->label_colour = colour;
    int wt = width0(text, 0);
    e->label_x = (text && *text) ? x1 + (int)(((width - 1) - (wt + 3)) / 2.0) : x1 + (width - 1) / 2;
    e->label_y = y1 + 14;
    ++Elem_Rollover_Count;
    return e;
}

int Elem_Delete_Loads_Button(int x, int y, const char *tooltip, int tag, int *cell, int *enable) {
    int a = ctx().area;
    if (a < 0) return 0;
    SvArea_Add_Image_Button(a, x, y, 51, 36, "ZirGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228), 18,
                            tooltip, tag, cell, enable);
    return _Label_Flag(x + 51, y + 12, ".... alle Lastkollektive l\x94schen", enable ? *enable : 1);
}

int Elem_Import_Button_Tool(int x, int y, const char *text, int tag, int *cell, int *enable) {
    int on = enable ? *enable : 1;
    // Labels and button need the caller's flag and an installed tool; the picture between the
    // labels follows the caller's flag alone.
    g_tool_enable = CutSel_Tool_Present() ? on : 0;
    int a = ctx().area, end;
    if (a >= 0) {
        int W = _Label_Flag(x, y, text ? text : "Lagergr\x94\xe1""en importieren aus ", g_tool_enable);
        if (on) SvArea_Add_Picture(a, "ZirQV.bmp", x + W, y - 12, x + W + 55, y + 2, WHITE_CI);
        else _Label_Flag(x + W, y, "QV-", g_tool_enable);
        int w2 = _Label_Flag(x + W + 21, y, "Programmen ...", g_tool_enable);
        end = x + W + 21 + w2;
    } else {
        // Without an area nothing is drawn, but a width is still returned: 21 + 54 = 75.
        end = x + 21;
    }
    if (a >= 0)
        SvArea_Add_Image_Button(a, end + 3, y - 23, 51, 33, "ZirGrImportButton.bmp", 0, WHITE_CI, 18,
                                "Werte aus NXE-Bauteil\nimportieren", tag, cell, &g_tool_enable);
    // The 54 is the gap of 3 before the button plus its width of 51.
    return end + 54 - x;
}

int Elem_Import_Button_File(int x, int y, const char *text, int tag, int *cell, int *enable) {
    int a = ctx().area;
    if (a < 0) return 0;
    g_file_enable = enable ? *enable : 1;
    char label[300];
    // Cuts an overlong caller text to fit the buffer, terminator included.
    std::snprintf(label, sizeof label, "%s Datei ...", text ? text : "Lastkollektive importieren aus");
    int end = x + _Label_Flag(x, y, label, g_file_enable);
    SvArea_Add_Image_Button(a, end + 3, y - 16, 51, 36, "ZirGrImportButton.bmp", 76, WHITE_CI, 18,
                            "Werte aus ASCII-Datei\nimportieren", tag, cell, &g_file_enable);
    return end + 54 - x;
}

int Elem_Explorer_Button(int x, int y, int tag, int *cell, int *enable) {
    int a = ctx().area;
    if (a < 0) return 0;
    SvArea_Add_Image_Button(a, x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240), 18,
                            "Aufruf Eplorer um Datei zu finden", tag, cell, enable);
    return 38;
}

// Bit 1 of flags adds the old B classes, 2 the lightweight classes, 4 the free entry, and 8 sets
// factor_row. With full 0 the list ends after the old classes, and without bit 1 it is empty but
// not null.
GradeList_Record *GradeList_Concrete(int full, int flags) {
    // Nine bytes hold the longest name, C100/115, with its terminator. The longest list has 5 + 1
    // + 15 + 1 + 11 + 1 + 1 = 35 entries.
    GradeList_Record *l = new_list(full, 9, 36);
    if (!l) return nullptr;
    l->factor_row = (flags & 8) ? 1 : 0;
    int green = Nearest_Color_Index(0, 164, 0), brown = Nearest_Color_Index(155, 126, 66);
    int blue = Nearest_Color_Index(0, 0, 255);
    if (flags & 1) {
        const char *old[5] = {"B15", "B25", "B35", "B45", "B55"};
        for (int i = 0; i < 5; ++i) add_entry(l, old[i], green, GRADE_OLD_CONCRETE, i);
        if (!full) return l;
        add_separator(l);
    } else if (!full) {
        return l;
    }
    const char *normal[15] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
                              "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
    for (int i = 0; i < 15; ++i) add_entry(l, normal[i], BLACK_CI, 0, 5 + i);
    if (flags & 2) {
        add_separator(l);
        const char *light[11] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                 "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
        // Lightweight ids overlap the normal ones: 8 is both C25/30 and LC25/28. Only the
        // GRADE_LIGHTWEIGHT flag tells them apart, so a search for one must pass it as the mask.
        for (int i = 0; i < 11; ++i) add_entry(l, light[i], brown, GRADE_LIGHTWEIGHT, 5 + i);
    }
    if (flags & 4) {
        add_separator(l);
        add_entry(l, "frei", blue, GRADE_FREE_CONCRETE, 20);
    }
    return l;
}

// Mode 0 gives only the three old steels, 2 the B500 names, and other values the BSt 500 names.
// The full list has 3 + 1 + 2 + 1 + 1 = 8 entries, exactly the capacity requested, so another
// entry needs a larger one.
GradeList_Record *GradeList_Rebar(int mode) {
    GradeList_Record *l = new_list(mode != 0, 13, 8);
    if (!l) return nullptr;
    int green = Nearest_Color_Index(0, 164, 0);
    const char *old[3] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
    for (int i = 0; i < 3; ++i) add_entry(l, old[i], green, GRADE_OLD_STEEL, i);
    if (mode == 0) return l;
    add_separator(l);
    add_entry(l, mode == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
    add_entry(l, mode == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
    add_separator(l);
    add_entry(l, "frei", Nearest_Color_Index(0, 0, 255), GRADE_FREE_STEEL, 5);
    return l;
}

// Mask 0 accepts any entry with the id, and the first match wins. An id that is not found gives
// the count, one past the last entry, so the result must be checked before it is used as an index.
int GradeList_Find(const GradeList_Record *list, int id, int mask) {
    if (!list) return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->ids[i] == id && (mask == 0 || (list->flags[i] & mask))) return i;
    return list->count;
}

void GradeList_Get(const GradeList_Record *list, int index, int *id, int *flags) {
    int i = -1, f = 0;
    if (list && index >= 0 && index < list->count) {
        // A separator stands for the entry above it: in a full list with old classes, index 5 is
        // the separator and yields B55 with id 4.
        int k = index;
        while (k > 0 && (list->flags[k] & GRADE_SEPARATOR)) --k;
        i = list->ids[k], f = list->flags[k];
    }
    if (id) *id = i;
    if (flags) *flags = f;
}

// Points into the list's own memory and is valid until GradeList_Free.
const char *GradeList_Text(const GradeList_Record *list, int index) {
    if (!list || index < 0 || index >= list->count) return nullptr;
    return list->texts + (std::size_t)index * (std::size_t)list->stride;
}

void GradeList_Free(GradeList_Record *list) {
    if (!list) return;
    std::free(list->texts);
    std::free(list->colours);
    std::free(list->flags);
    std::free(list->ids);
    std::free(list);
}

// Only stored and handed back; the list builders above do not read it.
void GradeList_Set_Dialog_Mode(int flag) { g_dialog_mode = flag; }
int GradeList_Dialog_Mode(void) { return g_dialog_mode; }
