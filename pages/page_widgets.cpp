// Page widgets: value clamps, picture buttons with their click latches (a click is delivered on
// the next build of the page), the utilisation bar, the end-of-editing and query dialogs, the
// import-information file, and the button pictures the project draws itself.
#include "page_widgets.h"

#include "gfx_symbols.h"
#include "main_names.h"
#include "path_files.h"
#include "plat_os.h"
#include "rec_version.h"
#include "svarea.h"
#include "value_ranges.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Each latch is shared by one kind of button. The hit rectangle is registered with the button's id
// and the address of the latch cell; a click leaves the id there, and the next build of the page
// finds it in deliver(). Static storage starts the cells at 0, which no button matches because ids
// begin at 1.
Page_Click_Latch g_action_latch, g_rect_latch, g_work_latch, g_updown_latch;
std::vector<int *> g_ids;  // identities: the tag word of a button is its index + 1 here

// Pointers are appended and never removed, so a target gets the same id in every build; this is
// what lets a click stored after one build match in the next. The target therefore needs a stable
// address: a cell that moves between builds gets a new id, and the pending click no longer finds
// it.
int id_of(int *p) {
    for (std::size_t i = 0; i < g_ids.size(); ++i)
        if (g_ids[i] == p) return (int)i + 1;
    g_ids.push_back(p);
    return (int)g_ids.size();
}

// A negative x centre means the dialog has not been opened yet; the first opening puts it in the
// middle of the screen, and later ones reuse the last centre.
int g_end_cx = -1, g_end_cy = -1, g_query_cx = -1, g_query_cy = -1;
int g_end_choice = 1;
int g_end_preset = 1;  // the option the next end dialog starts with

// Hands a pending click to the button that owns it: 1 for the main cell, 2 for the lower one. The
// cell is cleared first, so a click is delivered once. Nothing here sets the target back to 0; the
// page has to do that after acting on it. With a null target the click is consumed without effect.
void deliver(Page_Click_Latch &l, int *target, int id) {
    l.identity = target;
    if (l.clicked == id) {
        l.identity = nullptr;
        l.clicked = 0;
        if (target) *target = 1;
    } else if (l.clicked_lower == id) {
        l.identity = nullptr;
        l.clicked_lower = 0;
        if (target) *target = 2;
    }
}

// An estimate of 6 pixels per byte, not a measured width; it only sizes the clickable area.
int label_width(const char *label) { return label ? 6 * (int)std::strlen(label) : 0; }

// A 24-bit BMP file of w x h pixels (0xRRGGBB, top row first).
bool write_bmp(FILE *f, int w, int h, const std::vector<unsigned> &px) {
    // BMP rows are padded to a multiple of 4 bytes: w = 14 gives 42 bytes, rounded up to 44, while
    // w = 16 gives 48 and needs no padding.
    int stride = (w * 3 + 3) & ~3;
    unsigned size = 54u + (unsigned)(stride * h);
    unsigned char head[54] = {'B', 'M'};
    // Writes the value byte by byte, lowest first, so the header does not depend on the byte order
    // of the machine.
    auto put32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; ++i) head[at + i] = (unsigned char)(v >> (8 * i));
    };
    put32(2, size), put32(10, 54), put32(14, 40), put32(18, (unsigned)w), put32(22, (unsigned)h);
    head[26] = 1, head[28] = 24;
    put32(34, (unsigned)(stride * h));
    if (std::fwrite(head, 1, 54, f) != 54) return false;
    // Zeroed once and reused: the loop overwrites only the 3 * w colour bytes, so the padding at
    // the end stays 0 in each row.
    std::vector<unsigned char> row((std::size_t)stride, 0);
    // The positive height in the header means bottom row first, so the top-first pixels are
    // written from the last row upwards.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            unsigned p = px[(std::size_t)y * w + x];
            // BMP wants blue, green, red; blue is the lowest byte of 0xRRGGBB.
            row[(std::size_t)x * 3] = (unsigned char)p, row[(std::size_t)x * 3 + 1] = (unsigned char)(p >> 8);
            row[(std::size_t)x * 3 + 2] = (unsigned char)(p >> 16);
        }
        if (std::fwrite(row.data(), 1, row.size(), f) != row.size()) return false;
    }
    return true;
}

// Sets w and h as well as returning the pixels. A name other than the two compared here gets the
// blue disc of the action button.
std::vector<unsigned> button_pixels(const char *name, int &w, int &h) {
    std::vector<unsigned> px;
    // Works on px, w and h by reference, so all three must be set before the call. The edge colour
    // fills the outer 1.2 pixels: with r = 6.4 these are the distances from 5.2 to 6.4.
    auto disc = [&](double cx, double cy, double r, unsigned fill, unsigned edge) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (d <= r * r) px[(std::size_t)y * w + x] = d >= (r - 1.2) * (r - 1.2) ? edge : fill;
            }
    };
    if (std::strcmp(name, "updown_but.bmp") == 0) {
        w = 16, h = 18;
        px.assign((std::size_t)w * h, 0xD4D0C8u);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1 || y == 9) px[(std::size_t)y * w + x] = 0x808080u;
                // The upper triangle has its tip at x = 7, y = 3 and widens by one pixel to each
                // side per row, up to 7 pixels in row 6. The lower one mirrors it, from 7 pixels
                // in row 11 to the tip in row 14.
                int cx = 7, up = 3 + (x > cx ? x - cx : cx - x);  // small triangles pointing up and down
                if (y >= up && y <= 6 && (x > cx ? x - cx : cx - x) <= 3) px[(std::size_t)y * w + x] = 0x000000u;
                int dn = 14 - (x > cx ? x - cx : cx - x);
                if (y <= dn && y >= 11 && (x > cx ? x - cx : cx - x) <= 3) px[(std::size_t)y * w + x] = 0x000000u;
            }
        return px;
    }
    w = 14, h = 14;
    px.assign((std::size_t)w * h, 0xFFFFFFu);  // white is the transparent colour
    bool work = std::strcmp(name, "work_but.bmp") == 0;
    disc(6.5, 6.5, 6.4, work ? 0x3C8C3Cu : 0x2864C8u, 0x143264u);
    // Rows 6 and 7 are the longest, x = 4 to 9; each row further out loses one pixel, so rows 4
    // and 9 end at x = 7.
    for (int y = 4; y <= 9; ++y)  // a small arrow pointing right
        for (int x = 4; x <= 9; ++x)
            if (x - 4 <= 3 - (y > 6 ? y - 7 : 6 - y) + 2) px[(std::size_t)y * w + x] = 0xF0F0F0u;
    return px;
}

} // namespace

const char *Page_Store_Picture(const char *name, int w, int h, const unsigned *pixels) {
    // The name alone is the key: a later call with other pixels under the same name still returns
    // the first file. A failure is kept as "" and not tried again during the run. Entries are
    // never erased or changed once made, so the returned pointers stay valid.
    static std::map<std::string, std::string> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second.c_str();
    char path[512] = "";
    // The prefix is the name up to its first dot plus an underscore: "act_but.bmp" gives
    // "act_but_". Without a dot the whole name is used.
    std::string prefix = std::string(name).substr(0, std::string(name).find('.')) + "_";
    FILE *f = Plat_Temp_File_Create(nullptr, prefix.c_str(), "wb", path, sizeof path);
    bool ok = f && write_bmp(f, w, h, std::vector<unsigned>(pixels, pixels + (std::size_t)w * h));
    // Buffered data may reach the disk only on closing, so a failed close counts as a failed
    // write.
    if (f && std::fclose(f) != 0) ok = false;
    made[name] = ok ? path : "";
    return made[name].c_str();
}

const char *Page_Button_Picture(const char *name) {
    int w = 0, h = 0;
    std::vector<unsigned> px = button_pixels(name, w, h);
    return Page_Store_Picture(name, w, h, px.data());
}

// The clamps take an untyped cell so that they share one signature; the cell must hold a double. A
// null cell is ignored.
void Page_Clamp_Non_Negative(void *cell) {
    if (auto *v = static_cast<double *>(cell); v && *v < 0) *v = 0;
}
void Page_Clamp_Min_One(void *cell) {
    if (auto *v = static_cast<double *>(cell); v && *v < 1) *v = 1;
}
void Page_Clamp_Unit_Interval(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (!v) return;
    if (*v < 0) *v = 0;
    if (*v > 1) *v = 1;
}
// Unlike the other clamps this one keeps the magnitude: -3.5 becomes 3.5, not 0.
void Page_Clamp_Absolute(void *cell) {
    if (auto *v = static_cast<double *>(cell); v && *v < 0) *v = -*v;
}

void Page_Clamp_Length(void *cell) {
    if (auto *v = static_cast<double *>(cell)) *v = std::clamp(*v, RANGE_LENGTH.lo, RANGE_LENGTH.hi);
}
void Page_Clamp_Signed_Length(void *cell) {
    if (auto *v = static_cast<double *>(cell)) *v = std::clamp(*v, RANGE_SIGNED_LENGTH.lo, RANGE_SIGNED_LENGTH.hi);
}

namespace {
// Each clamp with the range it keeps a value in.
struct Clamp_Range {
    void (*check)(void *cell);
    const Value_Range *bounds;
};
// Page_Clamp_Absolute has no row because it has no range to refuse a value by. A new clamp with a
// range needs a row here, or both lookups below return null for it.
constexpr Clamp_Range kClampRanges[] = {
    {Page_Clamp_Length, &RANGE_LENGTH},
    {Page_Clamp_Signed_Length, &RANGE_SIGNED_LENGTH},
    {Page_Clamp_Non_Negative, &RANGE_NON_NEGATIVE},
    {Page_Clamp_Min_One, &RANGE_MIN_ONE},
    {Page_Clamp_Unit_Interval, &RANGE_UNIT_INTERVAL},
};
constexpr int kClampCount = int(sizeof kClampRanges / sizeof kClampRanges[0]);
}  // namespace

const Value_Range *Page_Clamp_Bounds(void (*check)(void *cell)) {
    for (const Clamp_Range &c : kClampRanges)
        if (c.check == check) return c.bounds;
    return nullptr;
}

// The absolute clamp is answered first, as the table does not contain it. The texts are built on
// the first call in table order, so index i fits both arrays, and the static vector keeps the
// returned pointers valid.
const char *Page_Clamp_Range(void (*check)(void *cell)) {
    if (check == Page_Clamp_Absolute) return "0 und mehr (ein negativer Wert gilt mit seinem Betrag)";
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const Clamp_Range &c : kClampRanges) t.push_back(Value_Range_Text(*c.bounds));
        return t;
    }();
    for (int i = 0; i < kClampCount; ++i)
        if (kClampRanges[i].check == check) return texts[std::size_t(i)].c_str();
    return nullptr;
}

// The caller's own drawing serves as the button; this adds only the clickable rectangle. Without a
// tooltip the style is left unset too. Delivery comes last and reports a click from before this
// build.
void Page_Add_Action_Rect(int area, int x1, int y1, int x2, int y2, int *target, const char *tooltip) {
    int id = id_of(target);
    g_rect_latch.identity = target;
    SvArea_Add_Hit_Rect(area, x1, y1, x2, y2, id, &g_rect_latch.clicked);
    if (tooltip && *tooltip) {
        SvArea_Set_Hit_Rect_Style(area, 18);
        SvArea_Set_Hit_Rect_Label(area, tooltip, 4096, BLACK_CI, 0);
    }
    deliver(g_rect_latch, target, id);
}

// Common body of the action and work buttons. The picture lies to the left of x and a drawn label
// starts at x. A label that is not drawn still becomes the label of the hit rectangle, and then
// only the picture can be clicked.
static void picture_button(Page_Click_Latch &latch, const char *picture, int area, int x, int y, int *target,
                           const char *label, bool draw_label) {
    int id = id_of(target);
    latch.identity = target;
    bool has_label = label && *label;
    int lw = 0;
    if (has_label && draw_label) {
        SvArea_Add_Text(area, x, y, label, 4096, BLACK_CI, 0);
        lw = label_width(label);
    }
    SvArea_Add_Picture(area, Page_Button_Picture(picture), x - 20, y - 9, x - 7, y + 4, WHITE_CI);
    // A drawn label widens the clickable area by its estimated width: five characters move the
    // right edge from x - 7 to x + 23.
    SvArea_Add_Hit_Rect(area, x - 20, y - 9, x - 7 + lw, y + 4, id, &latch.clicked);
    SvArea_Set_Hit_Rect_Style(area, 18);
    if (has_label) SvArea_Set_Hit_Rect_Label(area, label, 4096, BLACK_CI, 0);
    deliver(latch, target, id);
}

// A label_as_tooltip other than 0 suppresses the drawn text and leaves the label as the tooltip
// only.
void Page_Add_Action_Button(int area, int x, int y, int *target, const char *label, int label_as_tooltip) {
    picture_button(g_action_latch, "act_but.bmp", area, x, y, target, label, label_as_tooltip == 0);
}

void Page_Add_Work_Button(int area, int x, int y, int *target, const char *label) {
    picture_button(g_work_latch, "work_but.bmp", area, x, y, target, label, true);
}

// Two hit rectangles share one id but write to different cells, which is how deliver() tells the
// halves apart: the upper half sets the target to 1, the lower to 2.
void Page_Add_Updown_Button(int area, int x, int y, int *target) {
    int id = id_of(target);
    g_updown_latch.identity = target;
    SvArea_Add_Picture(area, Page_Button_Picture("updown_but.bmp"), x, y - 12, x + 15, y + 5, -1);
    SvArea_Add_Hit_Rect(area, x, y - 12, x + 15, y - 3, id, &g_updown_latch.clicked);
    SvArea_Add_Hit_Rect(area, x, y - 3, x + 15, y + 5, id, &g_updown_latch.clicked_lower);
    deliver(g_updown_latch, target, id);
}

void Page_Add_Utilisation_Bar(int area, int x, int y, double u) {
    // -1 in bg marks the colours as not looked up yet; the lookup happens on the first call and
    // its results are kept for the run.
    static int bg = -1, frame, red, greens[10];
    if (bg == -1) {
        static const int g[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
        bg = Nearest_RGB_Color(220, 220, 220);
        frame = Nearest_RGB_Color(120, 120, 120);
        red = Nearest_RGB_Color(255, 0, 0);
        for (int i = 0; i < 10; ++i) greens[i] = Nearest_RGB_Color(0, g[i], 0);
    }
    SvArea_Add_Filled_Rect(area, x, y - 9, x + 100, y, bg);
    SvArea_Add_Line(area, x, y - 9, x + 100, y - 9, frame);
    SvArea_Add_Line(area, x, y, x + 100, y, frame);
    SvArea_Add_Line(area, x + 101, y - 9, x + 101, y, frame);
    SvArea_Add_Line(area, x - 1, y - 9, x - 1, y, frame);
    // A value outside 0 to 1 has no usable bar length, so the whole bar turns red with a row of x.
    // Exactly 1 still draws a full green bar.
    if (u < 0 || u > 1) {
        SvArea_Add_Filled_Rect(area, x, y - 8, x + 100, y - 1, red);
        SvArea_Add_Text(area, x + 2, y - 2, "xxxxxxxxxxxx", 0, WHITE_CI, 0);
        return;
    }
    int length = Gfx_Round_Pixel(u * 100);
    if (length <= 0) return;  // an empty frame
    // One line per shade from y - 9 to y, brightest in the sixth row; u = 0.5 fills 50 of the 100
    // pixels. The first and last lines cover the frame along the filled part.
    for (int i = 0; i < 10; ++i) SvArea_Add_Line(area, x, y - 9 + i, x + length, y - 9 + i, greens[i]);
}

void Page_Preset_End_Choice(int choice) { g_end_preset = choice; }

int Page_End_Dialog(void) {
    int app = CurOb_Application_Number();
    pxBuff(1);
    if (g_end_cx < 0) g_end_cx = NPIXEL_X / 2, g_end_cy = NPIXEL_Y / 2;
    // The height H is the view area height h plus 85 for title and buttons, and offset is half of
    // H. The block for low screens keeps this sum: NPIXEL_Y - 20 is NPIXEL_Y - 105 plus 85.
    int w = (NPIXEL_X < 280 ? NPIXEL_X : 280) - 40, h = 70, H = 155, offset = 77, slider = 0;
    if (app == 166) h = 110, H = 195, offset = 97;
    // The area does not fit, so it is cut to the screen height and gets a slider; the 17 pixels of
    // the slider are taken from the width. With NPIXEL_Y = 180, h = 110 becomes 75 and H becomes
    // 160.
    if (NPIXEL_Y - 104 <= h) {
        H = NPIXEL_Y - 20, h = NPIXEL_Y - 105, w = (NPIXEL_X < 280 ? NPIXEL_X : 280) - 57, slider = 17;
        offset = H / 2;
    }
    int x1 = g_end_cx - (w + 20 + slider) / 2, x2 = x1 + w + 20 + slider - 1;
    int y1 = g_end_cy - offset, y2 = y1 + H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame check gets the corners by pointer and can change them, so the centre is worked out
    // again from the result.
    g_end_cx = x1 + (w + 20 + slider) / 2, g_end_cy = y1 + offset;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
    Add_Single_Button_to_PS(x1 + 30, y2 - 28, 0, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int ok = Add_Single_Button_to_PS(x2 - 50, y2 - 28, 0, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int esc = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x1 + 10 + w, y1 + 40 + h, 1, 20);
    Set_Escape_Area_to_MouseMoveEvent(esc, 1);
    int area = SvArea_Create(x1 + 10, y1 + 40, x1 + 10 + w + slider, y1 + 40 + h, 0, slider ? 1 : 0);
    // the arrow keys go from option to option
    Set_Key_Code_to_PS(328, 21);
    Set_Key_Code_to_PS(336, 22);
    // The preset is used up here, before the dialog runs, so it holds for one dialog even if that
    // is broken off.
    g_end_choice = g_end_preset;
    g_end_preset = 1;
    Activate_Prop_Sheet();
    pxBuff(0);
    int result = -1;
    // The area is rebuilt on each pass, so a choice changed by mouse or arrow key shows at once.
    // Only codes 1 (break) and 2 (OK) end the loop.
    for (bool done = false; !done;) {
        SvArea_Clear(area);
        SvArea_Add_Text(area, 20, 20, "Bearbeitungszustand", 0x11000, BLACK_CI, 0);
        static int on = 1;
        if (app == 166) {
            SvArea_Add_Radio_Button(area, 40, 38, "berechnen und speichern", 4096, BLACK_CI, 1, &g_end_choice, &on);
            SvArea_Add_Text(area, 40, 50, "(Aktualisierung der Druckliste)", 0x1002, BLACK_CI, 0);
            SvArea_Add_Radio_Button(area, 40, 68, "speichern ohne zu rechnen", 4096, BLACK_CI, 2, &g_end_choice, &on);
            SvArea_Add_Text(area, 40, 80, "(Druckliste wird nicht neu erstellt)", 0x1002, BLACK_CI, 0);
            SvArea_Add_Radio_Button(area, 40, 98, "nicht speichern", 4096, BLACK_CI, 0, &g_end_choice, &on);
        } else {
            SvArea_Add_Radio_Button(area, 40, 38, "speichern und beenden", 4096, BLACK_CI, 1, &g_end_choice, &on);
            SvArea_Add_Radio_Button(area, 40, 56, "beenden ohne zu speichern", 4096, BLACK_CI, 0, &g_end_choice, &on);
        }
        SvArea_Apply_Extent(area);
        const int code = Edit_Prop_Sheet();
        switch (code) {
        case 2: result = g_end_choice, done = true; break;
        case 1: result = -1, done = true; break;
        case 20: SvArea_Handle_Event(area); break;
        case 21:
        case 22: {
            // the options from top to bottom, without wrapping round
            const std::vector<int> order = app == 166 ? std::vector<int>{1, 2, 0} : std::vector<int>{1, 0};
            auto at = std::find(order.begin(), order.end(), g_end_choice);
            const std::ptrdiff_t i = at == order.end() ? 0 : at - order.begin();
            // Clamping stops the selection at either end. For application 166 with choice 2 (index
            // 1), code 22 goes to index 2, choice 0; another 22 stays there.
            const std::ptrdiff_t to =
                std::clamp<std::ptrdiff_t>(i + (code == 21 ? -1 : 1), 0, static_cast<std::ptrdiff_t>(order.size()) - 1);
            g_end_choice = order[static_cast<std::size_t>(to)];
            break;
        }
        default: break;
        }
    }
    // Adds the distance the sheet was moved, so the next dialog opens where this one was left. It
    // is read before the sheet is undefined.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_end_cx += dx, g_end_cy += dy;
    SvArea_Close(area);
    Undefine_Prop_Sheet();
    return result;
}

int Page_Query_Dialog(int kind, int width, int hc, const char *help_topic, void *user, Page_Body_Fn body) {
    pxBuff(1);
    if (g_query_cx < 0) g_query_cx = NPIXEL_X / 2, g_query_cy = NPIXEL_Y / 2;
    // The width is limited to the screen less 40. If the height does not fit, the body is cut to
    // NPIXEL_Y - 105 and gives up 17 pixels of width for the slider.
    int w = width < NPIXEL_X - 40 ? width : NPIXEL_X - 40, slider = 0;
    if (hc >= NPIXEL_Y - 104) w -= 17, hc = NPIXEL_Y - 105, slider = 17;
    int x1 = g_query_cx - (w + slider + 20) / 2, x2 = x1 + w + slider + 19;
    int y1 = g_query_cy - (hc + 85) / 2, y2 = y1 + hc + 84;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_query_cx = x1 + (w + slider + 20) / 2, g_query_cy = y1 + (hc + 85) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, kind < 0 ? "Info" : "Nachfrage");
    int brk = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 0, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0), ok = 0;
    if (kind == 0 || kind == 1) ok = Add_Single_Button_to_PS(x2 - 50, y2 - 28, 0, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    // Only kind 1 puts the mouse on OK; kind 0 starts on break, so a hasty click answers no.
    Move_Mouse_Cursor_to_Button_of_PS(kind == 1 ? ok : brk, 0, 0);
    if (help_topic) Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 28, help_topic);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int esc = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x1 + 10 + w, y1 + 40 + hc, 1, 20);
    Set_Escape_Area_to_MouseMoveEvent(esc, 1);
    int area = SvArea_Create(x1 + 10, y1 + 40, x1 + 10 + w + slider, y1 + 40 + hc, 0, slider ? 1 : 0);
    Activate_Prop_Sheet();
    pxBuff(0);
    int result = 0;
    // The body runs again after each event, which is also what delivers clicks on buttons it has
    // added. It must therefore be repeatable and start from the given y, which is set back to 20
    // each time.
    for (bool done = false; !done;) {
        SvArea_Clear(area);
        int y = 20;
        if (body) body(area, 20, &y, user);
        SvArea_Apply_Extent(area);
        switch (int code = Edit_Prop_Sheet()) {
        case 2: result = 1, done = true; break;
        case 1: result = 0, done = true; break;
        case 20: SvArea_Handle_Event(area); break;
        default:
            if (code == PLAT_HELP_BUTTON_CODE) Helpview(Help_Button_Topic());
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_query_cx += dx, g_query_cy += dy;
    SvArea_Close(area);
    Undefine_Prop_Sheet();
    return result;
}

const char *Page_Cut_Import_Tooltip(void) {
    static char text[160];
    // The literal is split after \xe1 because a hex escape takes every hex digit that follows, and
    // the next letter, e, is one.
    std::snprintf(text, sizeof text, "%s",
                  "Schnittgr\x94\xe1" "enimport aus\nQV-PLANO\xfd (2D-Rahmen)\nQV-SPACE\xfd (3D-Stabtragwerk)\nQV-BEAM "
                  "(Durchlauftr\x84ger)");
    return text;
}

// Deleting takes precedence over read_flag and returns null. Reading needs an existing file;
// otherwise "a+" creates it if necessary and appends. The caller closes the returned file.
FILE *Page_Open_Export_Info(int delete_flag, int read_flag) {
    std::string suffix = std::string(Main_File_Number_Suffix()) + ".EXP";
    if (delete_flag) {
        Path_Remove_With_Suffix(suffix.c_str());
        return nullptr;
    }
    return Path_Open_With_Suffix(suffix.c_str(), read_flag ? "r" : "a+");
}

// Counts pieces as fgets returns them, at most 199 characters each, so a line of 250 characters
// counts as 2. Page_Draw_Export_Info reads with the same buffer size, so the count equals its text
// rows. A file that cannot be opened gives 0.
int Page_Count_Export_Info_Lines(void) {
    FILE *f = Page_Open_Export_Info(0, 1);
    if (!f) return 0;
    char line[200];
    int n = 0;
    while (std::fgets(line, sizeof line, f)) ++n;
    std::fclose(f);
    return n;
}

void Page_Draw_Export_Info(int area, int x, int *y, void *) {
    FILE *f = Page_Open_Export_Info(0, 1);
    if (!f || !y) {
        if (f) std::fclose(f);
        return;
    }
    SvArea_Add_Text(area, x, *y,
                    "Schnittgr\x94\xe1" "enimport: Informationen zum exportierenden Bauteil:", 4096, BLACK_CI, 0);
    *y += 22;
    char line[200];
    // Each piece moves y by 18, an empty line included; three lines with the heading add 22 + 54 =
    // 76.
    while (std::fgets(line, sizeof line, f)) {
        std::size_t n = std::strlen(line);
        // A piece that begins with a zero byte has length 0, and line[n - 1] would then lie
        // outside the buffer.
        if (n > 0) {
            if (line[n - 1] == '\n') line[n - 1] = '\0';  // a piece of a long line keeps its last character
            SvArea_Add_Text(area, x, *y, line, 4096, BLACK_CI, 0);
        }
        *y += 18;
    }
    std::fclose(f);
}
