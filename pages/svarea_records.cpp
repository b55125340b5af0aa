// The table of 20 view-area records and the area operations: creation and placement on the sheet
// being defined, exit options and short keys, content extent, scroll origin and its conversions,
// animated scrolling into view, clearing, reshaping and closing.
#include "svarea.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Hands out view areas by table index and keeps for each its rectangle, scroll origin, content
// extent and node list. The field area_id tells the state: -1 is free, SVAREA_RESERVED is taken
// but not yet on a sheet, other values are the library's id. SvArea_Create does everything at
// once, while SvArea_Reserve lets content be prepared before SvArea_Attach places it. Nodes are
// then appended, SvArea_Apply_Extent passes extent and origin to the library, and SvArea_Close
// frees the entry. The library moves the origin too, so functions that need the present one read
// it back first.
SvArea_Record g_areas[SVAREA_MAX];
bool g_table_ready = false;
bool g_first_create_done = false;
int g_default_background = 0;
int g_short_keys[4] = {0, 0, 0, 0};  // break, OK, help, jump

// Must run before the table is searched: the static records start with area_id 0, which would
// count as in use.
void ensure_table() {
    if (g_table_ready) return;
    g_table_ready = true;
    for (SvArea_Record &r : g_areas) {
        std::memset(&r, 0, sizeof r);
        r.area_id = -1;
    }
}

// The cast turns negative handles into large numbers, so one comparison rejects both ends. A
// reserved record counts as used, a free one gives null, and the public functions rely on that
// null to ignore bad handles.
SvArea_Record *used(int handle) {
    ensure_table();
    if ((unsigned)handle >= (unsigned)SVAREA_MAX) return nullptr;
    SvArea_Record *r = &g_areas[handle];
    return r->area_id == -1 ? nullptr : r;
}

// Only finds the entry and does not mark it. The caller must set area_id before the next search,
// or the same index is given out again.
int take_free() {
    ensure_table();
    for (int i = 0; i < SVAREA_MAX; ++i)
        if (g_areas[i].area_id == -1) return i;
    std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
    std::fflush(stdout);
    return -1;
}

// Forgets the node list without freeing it, so the list must be empty or already released.
void reset_record(SvArea_Record &r) {
    r.background = g_default_background;
    r.extent_w = r.extent_h = 0;
    r.scroll_x = r.scroll_y = 0;
    r.first = r.last = nullptr;
}

// Steps 4 and 5 of creation: the library area and its sliders.
void place(SvArea_Record &r, int hslider, int vslider) {
    r.area_id = Add_Scrollable_Area_to_PS(r.x1, r.y1, r.x2, r.y2, 1, 0, 10, 10, SvArea_Paint_Callback, &r, 1);
    r.vslider = r.hslider = 0;
    if (vslider) {
        r.vslider = Add_VSlider_to_Scrollable_Area(r.area_id, 5, 10, -1, 0);
        Set_VSlider_Speed(r.vslider, 0.1, 0.0);
    }
    if (hslider) {
        r.hslider = Add_HSlider_to_Scrollable_Area(r.area_id, 5, 10, -1, 0);
        Set_HSlider_Speed(r.hslider, 0.1, 0.0);
    }
}

// A slider takes 17 pixels off the view: with a vertical one, x2 = 500 is stored as 483. The
// vertical slider costs width, the horizontal one height.
void set_rect(SvArea_Record &r, int x1, int y1, int x2, int y2, int hslider, int vslider) {
    r.x1 = x1, r.y1 = y1;
    r.x2 = vslider ? x2 - 17 : x2;
    r.y2 = hslider ? y2 - 17 : y2;
}

} // namespace

// ---- records ----

SvArea_Record *SvArea_Get_Record(int handle) { return used(handle); }

int SvArea_Short_Key_Setting(int which) { return which >= 0 && which < 4 ? g_short_keys[which] : 0; }

void SvArea_Read_Short_Keys(void) {
    static const char *const keys[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                                        "UseSheetJumpShortKey"};
    for (int i = 0; i < 4; ++i) {
        char buf[21] = {0};
        int value = 0;
        // An entry that is absent or does not start with a number leaves the setting as it was.
        if (NXEGetUserString(keys[i], buf, (int)sizeof buf) >= 0 && std::sscanf(buf, "%d", &value) == 1)
            g_short_keys[i] = value;
    }
}

// Content position to screen position: a sheet displacement of 100, x1 20, x 50 and scroll 30 give
// 140. The stored origin is used, so call SvArea_Sync_Scroll before if the user may have scrolled.
void SvArea_Screen_Position(const SvArea_Record *rec, int x, int y, int *sx, int *sy) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (sx) *sx = dx + rec->x1 + x - rec->scroll_x;
    if (sy) *sy = dy + rec->y1 + y - rec->scroll_y;
}

// ---- areas ----

int SvArea_Create(int x1, int y1, int x2, int y2, int hslider, int vslider) {
    ensure_table();
    if (!g_first_create_done) {
        g_first_create_done = true;
        g_default_background = Nearest_Color_Index(255, 251, 240);
        SvArea_Read_Short_Keys();
    }
    int h = take_free();
    if (h < 0) return -1;
    SvArea_Record &r = g_areas[h];
    // Clears what an earlier area left in the entry, so it must come before the rectangle and the
    // flags are set.
    std::memset(&r, 0, sizeof r);
    set_rect(r, x1, y1, x2, y2, hslider, vslider);
    reset_record(r);
    r.active = 1;
    r.frame = 1;
    place(r, hslider, vslider);
    return h;
}

int SvArea_Reserve(void) {
    int h = take_free();
    if (h < 0) return -1;
    SvArea_Record &r = g_areas[h];
    // The flag is left unset on purpose of order: the first SvArea_Create still has to read the
    // short keys, so only the colour is looked up here.
    if (!g_first_create_done) g_default_background = Nearest_Color_Index(255, 251, 240);
    reset_record(r);
    r.active = 0;
    r.area_id = SVAREA_RESERVED;
    return h;
}

// Accepts only a reserved handle. Background and nodes given to it since SvArea_Reserve are kept,
// since the record is not reset here.
void SvArea_Attach(int handle, int x1, int y1, int x2, int y2, int hslider, int vslider) {
    SvArea_Record *r = used(handle);
    if (!r || r->area_id != SVAREA_RESERVED) return;
    set_rect(*r, x1, y1, x2, y2, hslider, vslider);
    r->active = 1;
    place(*r, hslider, vslider);
}

void SvArea_Set_Background(int handle, int colour) {
    if (SvArea_Record *r = used(handle)) r->background = colour;
}
int SvArea_Get_Background(int handle) {
    SvArea_Record *r = used(handle);
    return r ? r->background : -1;
}
void SvArea_Set_Frame_Flag(int handle, int flag) {
    if (SvArea_Record *r = used(handle)) {
        r->frame = flag;
        Set_Scrollable_Area_PS_Frameflag(r->area_id, flag);
    }
}
void SvArea_Set_Key_Exit(int handle, int flag) {
    if (SvArea_Record *r = used(handle)) r->keys_end_wait = flag;
}
void SvArea_Set_Right_Click_Exit(int handle, int flag) {
    if (SvArea_Record *r = used(handle)) r->right_ends_wait = flag;
}
void SvArea_Set_Flag_Pointer(int handle, int *flag) {
    if (SvArea_Record *r = used(handle)) r->flag_cell = flag;
}
void SvArea_Bind_Break_Key(int handle, int value, int *cell) {
    if (SvArea_Record *r = used(handle)) r->break_value = value, r->break_cell = cell;
}
void SvArea_Bind_Ok_Key(int handle, int value, int *cell) {
    if (SvArea_Record *r = used(handle)) r->ok_value = value, r->ok_cell = cell;
}
void SvArea_Bind_Help_Key(int handle, int value, int *cell) {
    if (SvArea_Record *r = used(handle)) r->help_value = value, r->help_cell = cell;
}
void SvArea_Set_Focus_Rect(int handle, int x1, int y1, int x2, int y2) {
    if (SvArea_Record *r = used(handle)) {
        r->focus_x1 = x1, r->focus_y1 = y1, r->focus_x2 = x2, r->focus_y2 = y2;
        r->focus_on = 1;
    }
}

// A slider is switched on only if the content is larger than the view; equal sizes give -1. An id
// of 0 means that the area has no such slider.
void SvArea_Switch_Sliders(SvArea_Record *r) {
    if (r->vslider) Change_Activity_PS(r->vslider, r->y2 - r->y1 < r->extent_h ? 1 : -1);
    if (r->hslider) Change_Activity_PS(r->hslider, r->x2 - r->x1 < r->extent_w ? 1 : -1);
}

void SvArea_Apply_Extent(int handle) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    Resize_Origin_of_Scrollable_Area_PS(r->area_id, r->extent_w, r->extent_h);
    Set_Scrollable_Area_PS(r->area_id, r->scroll_x, r->scroll_y);
    // Reads the origin back so that the record holds what the library really set. The sliders, the
    // redisplay and the kept field follow after that.
    Inquire_Scrollable_Area_PS(r->area_id, &r->scroll_x, &r->scroll_y);
    SvArea_Switch_Sliders(r);
    Change_Activity_PS(r->area_id, 1);
    SvArea_Check_Kept_Field(handle, false);
}

void SvArea_Clear(int handle) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    // The origin is saved and survives the clearing, so content that is built again can be shown
    // at the same place by SvArea_Apply_Extent.
    if (r->active) Inquire_Scrollable_Area_PS(r->area_id, &r->scroll_x, &r->scroll_y);
    SvArea_Free_List(r);
    r->extent_w = r->extent_h = 0;
}

// The kept field is dealt with while its node still exists, and area_id is set to -1 last because
// SvArea_Clear would otherwise not find the record.
void SvArea_Close(int handle) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    SvArea_Check_Kept_Field(handle, true);
    SvArea_Clear(handle);
    r->area_id = -1;
}

void SvArea_Close_All(void) {
    ensure_table();
    for (int i = 0; i < SVAREA_MAX; ++i) {
        SvArea_Close(i);
        g_areas[i].area_id = -1;
    }
}

void SvArea_Reshape(int handle, int x1, int y1, int x2, int y2) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    Reshape_Scrollable_Area_PS(r->area_id, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The caller gives screen coordinates, while the record holds them relative to the sheet: 120
    // with a displacement of 100 is stored as 20. The rectangle is taken as the view itself, with
    // no slider width deducted.
    r->x1 = x1 - dx, r->y1 = y1 - dy, r->x2 = x2 - dx, r->y2 = y2 - dy;
}

void SvArea_Set_Active(int handle, int flag) {
    SvArea_Record *r = used(handle);
    if (!r || r->active == flag) return;
    r->active = flag;
    if (r->vslider) Change_Activity_PS(r->vslider, flag);
    if (r->hslider) Change_Activity_PS(r->hslider, flag);
    Change_Activity_PS(r->area_id, flag);
}

// A negative fraction leaves its axis alone, one above 1 counts as 1, and an axis without slider
// is not changed. Extent 1000, view 400 and 0.5 give 300. Only the record is changed;
// SvArea_Apply_Extent makes it visible, and reading the origin from the library before that would
// overwrite it.
void SvArea_Set_Scroll_Fraction(int handle, double fx, double fy) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    int range_x = r->extent_w - (r->x2 - r->x1), range_y = r->extent_h - (r->y2 - r->y1);
    if (fx >= 0 && r->hslider) r->scroll_x = (int)(std::max(0, range_x) * std::min(fx, 1.0));
    if (fy >= 0 && r->vslider) r->scroll_y = (int)(std::max(0, range_y) * std::min(fy, 1.0));
}

// Counterpart of SvArea_Set_Scroll_Fraction, from the stored origin. Content that fits in the view
// gives 0, which also avoids dividing by zero.
void SvArea_Get_Scroll_Fraction(int handle, double *fx, double *fy) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    int range_x = r->extent_w - (r->x2 - r->x1), range_y = r->extent_h - (r->y2 - r->y1);
    if (fx) *fx = r->hslider && range_x > 0 ? (double)r->scroll_x / range_x : 0.0;
    if (fy) *fy = r->vslider && range_y > 0 ? (double)r->scroll_y / range_y : 0.0;
}

void SvArea_Scroll_By(int handle, int *dx, int *dy) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    Inquire_Scrollable_Area_PS(r->area_id, &r->scroll_x, &r->scroll_y);
    // Moves one axis within 0 to range and corrects the caller's delta to the distance really
    // moved. From 30 a delta of -50 ends at 0 and comes back as -30; from 90 with range 100 a
    // delta of 50 comes back as 10.
    auto axis = [](int &origin, int *delta, int range) {
        if (!delta) return;
        origin += *delta;
        if (origin < 0) {
            *delta -= origin;
            origin = 0;
        } else if (origin > range) {
            *delta -= origin - range;
            origin = range;
        }
    };
    if (r->hslider) axis(r->scroll_x, dx, std::max(0, r->extent_w - (r->x2 - r->x1)));
    if (r->vslider) axis(r->scroll_y, dy, std::max(0, r->extent_h - (r->y2 - r->y1)));
}

void SvArea_Inquire_Scroll(int handle, int *x, int *y) {
    if (SvArea_Record *r = used(handle)) Inquire_Scrollable_Area_PS(r->area_id, x, y);
}
// Brings the record up to date with the library, whereas SvArea_Inquire_Scroll leaves the record
// alone and writes to the caller's variables.
void SvArea_Sync_Scroll(int handle) {
    if (SvArea_Record *r = used(handle)) Inquire_Scrollable_Area_PS(r->area_id, &r->scroll_x, &r->scroll_y);
}
void SvArea_Get_Screen_Origin(int handle, int *x, int *y) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x) *x = r->x1 + dx;
    if (y) *y = r->y1 + dy;
}
void SvArea_Get_View_Size(int handle, int *w, int *h) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    if (w) *w = r->x2 - r->x1;
    if (h) *h = r->y2 - r->y1;
}
void SvArea_Get_Extent(int handle, int *w, int *h) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    if (w) *w = r->extent_w;
    if (h) *h = r->extent_h;
}

void SvArea_Scroll_Into_View(int handle, int x1, int y1, int x2, int y2) {
    SvArea_Record *r = used(handle);
    if (!r) return;
    Inquire_Scrollable_Area_PS(r->area_id, &r->scroll_x, &r->scroll_y);
    int W = r->x2 - r->x1, H = r->y2 - r->y1, EW = r->extent_w, EH = r->extent_h;
    // The starting point is copied because the loop below overwrites the record's origin at each
    // step, and the steps are reckoned from the start.
    int sx = r->scroll_x, sy = r->scroll_y;
    int nx = std::max(0, x1), ny = std::max(0, y1), rx = std::min(x2, EW), ry = std::min(y2, EH);
    bool align_vertical = true;
    if (nx >= sx) {
        if (rx > sx + W) {
            if (rx - nx < W) nx = rx - W;
        } else if (ny >= sy && ry <= sy + H) {
            return;  // fully visible
        } else if (ny < sy && rx - nx >= W) {
            align_vertical = false;
        } else if (rx - nx < W) {
            nx = rx - W;
        }
    }
    // A rectangle lower than the view is set against the bottom edge: with H = 200 and sy = 0, one
    // from 300 to 350 gives 150. One that starts above the view keeps its top as the new origin.
    if (align_vertical && ny >= sy && ry - ny < H) ny = ry - H;
    // The outer max matters when the content is smaller than the view: the upper limit is negative
    // then and the origin becomes 0.
    nx = std::max(0, std::min(nx, EW - W));
    ny = std::max(0, std::min(ny, EH - H));
    // Ten steps with a pause of 30 ms each, so the call blocks for about 0.3 seconds. The division
    // rounds the steps in between, but k = 10 lands exactly on the target: 0 to 95 goes 9, 19, 28
    // and ends at 95.
    for (int k = 1; k <= 10; ++k) {
        int x = sx + k * (nx - sx) / 10, y = sy + k * (ny - sy) / 10;
        Resize_Origin_of_Scrollable_Area_PS(r->area_id, EW, EH);
        Set_Scrollable_Area_PS(r->area_id, x, y);
        Inquire_Scrollable_Area_PS(r->area_id, &r->scroll_x, &r->scroll_y);
        SvArea_Switch_Sliders(r);
        Change_Activity_PS(r->area_id, 1);
        NXESleep(30);
    }
}

void SvArea_Hover(int handle) { SvArea_Wait_Input(handle); }

// Appends a zeroed node, so its enable cell is null, which the painter takes as enabled, and its
// kind of 0 draws nothing until it is set. Being last in the list it is painted over the earlier
// ones. The record's list holds the node and SvArea_Clear releases it with the rest. If memory
// runs out the list stays unchanged and null is returned.
SvArea_Node *SvArea_New_Node(SvArea_Record *rec) {
    if (!rec) return nullptr;
    SvArea_Node *n = static_cast<SvArea_Node *>(std::calloc(1, sizeof(SvArea_Node)));
    if (!n) return nullptr;
    if (rec->last) rec->last->next = n;
    else rec->first = n;
    rec->last = n;
    return n;
}
