// The progress counter window and the wait window of the message sink: a property sheet with a
// view area that is redrawn after every change of a counter, and a message box under which the
// busy animation runs while a status line is rewritten.
#include "progress_win.h"

#include "elem_context.h"
#include "kit_mem.h"
#include "model_draw.h"
#include "msg_sink.h"
#include "scr_utils.h"
#include "svarea.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// While this is 0, Msg_Progress_Open does not take the record and draw() leaves the screen alone;
// the setters still store their values.
int g_switch = 1;
// The caller's record is borrowed, not copied: draw() reads its labels and count each time, so it
// must live until Msg_Progress_Close.
Msg_Progress_Record *g_desc = nullptr;
int g_area = -1;
bool g_centre_set = false;
int g_cx = 0, g_cy = 0;
int g_bar = 0, g_back = 0;
int g_w = 200;
int g_dx = 0, g_dy = 0;
// A counter is active while its maximum is above 0. With 0 or -1 it is drawn as a grey, empty row
// and steps are ignored.
int g_value[5], g_max[5];
char g_text[5][100];

bool g_wait_shown = false;
char g_wait_text[256];

bool sink_enabled() { return Msg_List_Select(-1) != 0; }  // 0 only while the sink is disabled

// The cast cuts towards zero, so half is added away from zero first: 2.5 gives 3 and -2.5 gives
// -3.
int round_away(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

// Rebuilds the whole window from the stored values, so the setters only store and call changed().
// It returns early unless a record, the switch and an area are all present.
void draw() {
    if (!g_desc || !g_switch || g_area < 0) return;
    int grey = Nearest_RGB_Color(120, 120, 120), yellow = Nearest_RGB_Color(255, 255, 225);
    int dark = Nearest_RGB_Color(80, 80, 80), light = Nearest_RGB_Color(225, 225, 225);
    SvArea_Clear(g_area);
    Elem_Begin_Area(g_area);
    SvArea_Set_Background(g_area, g_back);
    int W = g_w, n = std::clamp(g_desc->count, 0, 5);
    int one = 1;
    for (int g = 0; g < n; ++g) {
        int y = 30 + 47 * g;
        bool active = g_max[g] > 0;
        Elem_Set_Colour(active ? BLACK_CI : grey);
        Elem_Set_Font(4096);
        Elem_Label(20, y, g_desc->entries[g].label, &one);
        if (active) {
            Elem_Set_Font(4098);
            if (g_text[g][0]) Elem_Label_Aligned((W - 60) / 2 + 20, y, g_text[g], 2, 4, &one);
            Elem_Set_Font(0);
            char line[64];
            std::snprintf(line, sizeof line, g_desc->entries[g].wording == 1 ? "%d von maximal %d" : "%d von %d",
                          g_value[g], g_max[g]);
            Elem_Label_Aligned(W - 40, y, line, 2, 1, &one);
            Elem_Set_Fill_Colour(yellow);
            MDraw_Filled_Rect(20, y + 7, W - 40, y + 22);
            Elem_Set_Colour(BLACK_CI);
            MDraw_Rect(20, y + 7, W - 40, y + 22);
            // The bar runs from 22 to W - 42. With W = 200, 5 of 10 gives 0.5 * 136 + 22 = 90 and
            // 10 of 10 gives 158. The cast prevents integer division, and the active test rules
            // out a zero divisor.
            int end = round_away((double)g_value[g] / g_max[g] * (W - 64)) + 22;
            // Nested rectangles shade the bar: each pass starts one row lower, ends one row higher
            // and is lighter, so the middle comes out brightest.
            for (int k = 0; k < 7; ++k) {
                Elem_Set_Fill_Colour(k == 0 ? g_bar : GuiKit_Lighten_Colour(g_bar, 10.0 * k));
                MDraw_Filled_Rect(22, y + 9 + k, end, y + 20 - k);
            }
        } else {
            Elem_Set_Colour(dark);
            MDraw_Rect(20, y + 7, W - 40, y + 22);
            Elem_Set_Fill_Colour(light);
            MDraw_Filled_Rect(22, y + 9, W - 42, y + 20);
        }
    }
    SvArea_Set_Active(g_area, 1);
    SvArea_Apply_Extent(g_area);
}

void changed() {
    if (g_desc && g_switch) draw();
}

void wait_vshow(const char *fmt, va_list ap) {
    char text[256];
    std::vsnprintf(text, sizeof text, fmt, ap);
    Msg_Wait_Show(text);
}

} // namespace

void Msg_Progress_Allow(void) { g_switch = 1; }
void Msg_Progress_Forbid(void) { g_switch = 0; }

// The width of -1 lets Msg_Progress_Open fall back to its minimum of 200. The entries are all
// reset, including those beyond count.
void Msg_Progress_Init_Record(Msg_Progress_Record *d, int count) {
    if (!d) return;
    d->title[0] = d->second[0] = 0;
    d->width = -1;
    d->count = std::clamp(count, 0, 5);
    for (Msg_Progress_Entry &e : d->entries) e = Msg_Progress_Entry{};
}

void Msg_Progress_Open(Msg_Progress_Record *d) {
    if (!g_switch || !d) return;
    g_desc = d;
    g_bar = Nearest_RGB_Color(0, 88, 176);
    g_back = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < 5; ++i) {
        g_text[i][0] = 0;
        g_value[i] = 0;
        // Entries beyond the count get maximum 0, so steps on them have no effect.
        g_max[i] = i < d->count ? d->entries[i].maximum : 0;
    }
    if (!g_centre_set) g_centre_set = true, g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    int buffer = pxBuff(-1);
    // At least 200 wide, but never wider than the screen less 44. The height follows the count:
    // three counters give 48 * 3 + 31 = 175, again limited by the screen.
    int w = std::min(std::max(d->width, 200), NPIXEL_X - 44);
    int h = std::min(48 * std::clamp(d->count, 0, 5) + 31, NPIXEL_Y - 87);
    g_w = w;
    int x1 = g_cx - (w + 14) / 2, x2 = x1 + w + 13, y1 = g_cy - (h + 42) / 2, y2 = y1 + h + 41;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_cx = x1 + (w + 14) / 2, g_cy = y1 + (h + 42) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, d->title, 40, 1);
    g_area = SvArea_Create(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Prop_Sheet_Displacement(&g_dx, &g_dy);
    draw();
}

int Msg_Progress_Is_Open(void) { return g_desc && g_switch ? 1 : 0; }

void Msg_Progress_Set_Text(int i, const char *text) {
    if (i < 0 || i > 4) return;
    std::snprintf(g_text[i], sizeof g_text[i], "%s", text ? text : "");
    changed();
}

// A new maximum restarts the counter at 0, so one row can serve several loops in turn.
void Msg_Progress_Set_Max(int i, int maximum) {
    if (i < 0 || i > 4) return;
    g_max[i] = maximum;
    g_value[i] = 0;
    changed();
}

void Msg_Progress_Step(int i) {
    if (i < 0 || i > 4 || g_max[i] <= 0) return;
    ++g_value[i];
    changed();
}

// A null text keeps the present one. For an idle counter the text is stored but nothing is
// redrawn, as the step returns first.
void Msg_Progress_Step_Text(int i, const char *text) {
    if (i < 0 || i > 4) return;
    if (text) std::snprintf(g_text[i], sizeof g_text[i], "%s", text);
    Msg_Progress_Step(i);
}

void Msg_Progress_Set_Value(int i, int value) {
    if (i < 0 || i > 4 || g_max[i] <= 0) return;
    g_value[i] = value;
    changed();
}

// The text is kept; it is hidden while the counter is idle and shows again after a new maximum.
void Msg_Progress_Clear(int i) {
    if (i < 0 || i > 4) return;
    g_value[i] = 0;
    g_max[i] = -1;
    changed();
}

int Msg_Progress_Get_Value(int i) { return i >= 0 && i <= 4 ? g_value[i] : -1; }

// The view area is closed before the sheet it lies on. Clearing the area and the record turns
// later draws into no-ops.
void Msg_Progress_Close(void) {
    if (g_desc && g_switch && g_area >= 0) {
        SvArea_Close(g_area);
        Undefine_Prop_Sheet();
    }
    g_area = -1;
    g_desc = nullptr;
}

int Msg_Progress_Width(void) { return g_desc ? g_w : -1; }
int Msg_Progress_Area(void) { return g_desc ? g_area : -1; }

// The first call builds the message box and starts the animation; later calls only advance it and
// rewrite the status line, until Msg_Wait_Close.
void Msg_Wait_Show(const char *text) {
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!g_wait_shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i) Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Kit_Busy_Start(cx - 48, cy - 62);
    } else {
        Kit_Busy_Tick();  // work that reports its progress moves the animation on too
    }
    std::snprintf(g_wait_text, sizeof g_wait_text, "%s", text ? text : "");
    int fg;
    // The current drawing colour is saved here and restored after the text, as this may run in the
    // middle of other drawing.
    pxQFgc(&fg);
    pxFgc(GetNXEColor(-1));
    // Blanks the strip first, or a shorter text would leave the ends of a longer one standing. The
    // text is then placed at cy + 53, the middle of the strip.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(4098);
    pxBTxt(cx, cy + 53, cx, cy + 53, g_wait_text, (int)std::strlen(g_wait_text), 210);
    pxFgc(fg);
    pxFlsh();
    g_wait_shown = true;
}

// Opens the wait window if needed, whereas Msg_Wait_Update only rewrites one already shown. Both
// cut the text to 255 characters.
void Msg_Wait_Printf(const char *fmt, ...) {
    if (!sink_enabled() || !fmt) return;
    va_list ap;
    va_start(ap, fmt);
    wait_vshow(fmt, ap);
    va_end(ap);
}

void Msg_Wait_Update(const char *fmt, ...) {
    if (!g_wait_shown || !fmt) return;
    va_list ap;
    va_start(ap, fmt);
    wait_vshow(fmt, ap);
    va_end(ap);
}

int Msg_Wait_Is_Shown(void) { return g_wait_shown ? 1 : 0; }

// Clearing the flag makes a second close do nothing and lets the next Msg_Wait_Show build the box
// afresh.
void Msg_Wait_Close(void) {
    if (!sink_enabled() || !g_wait_shown) return;
    Kit_Busy_Stop();
    Quit_Message();
    g_wait_shown = false;
}
