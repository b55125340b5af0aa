// Bitmap menu bar: drawing of the items from their bitmap, mouse tracking with hover pictures,
// tooltip box and fly-out submenus, and the program's own button bar with its generated picture.
// Tracking keeps the window library's timer on and restores the previous setting on every way out.
#include "menu_bar.h"

#include "kit_mem.h"
#include "page_widgets.h"
#include "vexowin.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int g_clear_background = 0;

struct Saved_Slot {
    int x1, y1, x2, y2;
    bool shown;
};
Saved_Slot g_tip{0, 0, 0, 0, false}, g_frame{0, 0, 0, 0, false};
int g_tip_fill = -1, g_frame_grey = -1;

// timer, moves, presses and keys: a key ends the tracking and is left for the sheet (F1 brings
// the page's help at once while the pointer rests on the bar)
constexpr unsigned kMessageMask = 0x40010022;

void remove_slot(Saved_Slot &s) {
    if (!s.shown) return;
    Restore_Screen_Rectangle(s.x1, s.y1, s.x2, s.y2);
    s.shown = false;
}

void item_rect(const Menu_Bar *bar, const Menu_Bar_Item *it, int *l, int *t, int *r, int *b) {
    *l = bar->x1 + it->offset_x, *t = bar->y1 + it->offset_y;
    *r = *l + it->width - 1, *b = *t + it->height - 1;
}

bool strictly_inside(const Menu_Bar *bar, const Menu_Bar_Item *it, int x, int y) {
    int l, t, r, b;
    item_rect(bar, it, &l, &t, &r, &b);
    return l < x && x < r && t < y && y < b;
}

bool bar_holds(const Menu_Bar *bar, int x, int y) {
    return !(x < bar->x1 || x > bar->x2 || y < bar->y1 || y > bar->y2);
}

void wait_release() {
    while (M_LEFT && !getkeymask()) Get_Mouse_Event();
}

void show_tooltip(const char *text, int px, int py) {
    if (!text || !*text) return;
    remove_slot(g_tip);
    if (g_tip_fill == -1) g_tip_fill = Nearest_RGB_Color(255, 255, 255);
    std::vector<std::string> lines;
    for (const char *p = text;;) {
        const char *nl = std::strchr(p, '\n');
        lines.emplace_back(p, nl ? (std::size_t)(nl - p) : std::strlen(p));
        if (!nl) break;
        p = nl + 1;
    }
    Pop_RFont(4096);
    int widest = 0;
    for (const std::string &l : lines) {
        int box[4] = {0, 0, 0, 0};
        pxQTxX(l.c_str(), (int)l.size(), box);
        if (box[2] - box[0] > widest) widest = box[2] - box[0];
    }
    int n = (int)lines.size();
    int x1 = px, x2 = x1 + widest + 10, y1 = py + 20, y2 = y1 + n * RFONT_HEIGHT + 5;
    if (x2 >= NPIXEL_X - 4) x1 -= x2 - (NPIXEL_X - 5), x2 = NPIXEL_X - 5;
    if (y2 >= NPIXEL_Y - 4) y1 -= y2 - (NPIXEL_Y - 5), y2 = NPIXEL_Y - 5;
    int old;
    pxQFgc(&old);
    Save_Screen_Rectangle(x1, y1, x2, y2);
    g_tip = {x1, y1, x2, y2, true};
    pxFgc(g_tip_fill);
    pxRect(x1, y1, x2, y2);
    pxFgc(BLACK_CI);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    for (int k = 1; k <= n; ++k) pxText(x1 + 5, y1 + k * RFONT_HEIGHT, lines[(std::size_t)k - 1].c_str(), -1);
    Push_RFont();
    pxFgc(old);
}

void unfold(Menu_Bar *sub) {
    if (g_frame_grey == -1) g_frame_grey = Nearest_RGB_Color(158, 158, 158);
    remove_slot(g_frame);
    int left = sub->x1 - 7, top = sub->y1 - 2, right = sub->x2 + 7, bottom = sub->y2 + 2;
    Save_Screen_Rectangle(left, top, right, bottom);
    g_frame = {left, top, right, bottom, true};
    for (int k = 1; k <= 4; ++k) {
        int bk = top + (bottom - top) * k / 4;
        pxFgc(GetNXEColor(-1));
        pxRect(left, top + 1, right, bk);
        pxFgc(-15);
        pxLine(left + 1, bk - 1, right - 1, bk - 1);
        pxLine(right - 1, top + 1, right - 1, bk - 1);
        pxLine(left, top, right, top);
        pxFgc(-3);
        pxLine(left, bk, right, bk);
        pxLine(right, top, right, bk);
        pxFgc(-2);
        pxLine(left + 1, top + 1, left + 1, bottom - 1);
        pxFgc(g_frame_grey);
        pxLine(left + 1, top + 1, right - 2, top + 1);
        pxLine(left + 1, top + 2, right - 2, top + 2);
        pxFlsh();
        Wait_Seconds(0.05);
    }
    for (int i = 0; i < sub->item_count; ++i) _Menu_Draw_Item(sub->x1, sub->y1, &sub->items[i], sub);
    Kit_Set_Deadline(1.0);
}

} // namespace

void Menu_Set_Clear_Background(int flag) { g_clear_background = flag; }

void _Menu_Draw_Item_State(int x1, int y1, Menu_Bar_Item *item, Menu_Bar *bar, int kind) {
    if (!item || !bar) return;
    const int *src = kind == 2 ? item->hover : kind == 4 ? item->pressed : kind == 3 ? item->disabled : item->normal;
    if (item->state <= 0) src = item->disabled;
    int left = x1 + item->offset_x, top = y1 + item->offset_y;
    int right = left + item->width - 1, bottom = top + item->height - 1;
    if (g_clear_background) {
        pxFgc(GetNXEColor(-1));
        pxRect(left, top, right, bottom);
    }
    pxDrawPartialTransparentDIB(bar->bitmap, src[0], src[1], src[0] + item->width - 1, src[1] + item->height - 1, left,
                                top, right, bottom, 201, -1, 192, 192, 192);
}

void _Menu_Draw_Item(int x1, int y1, Menu_Bar_Item *item, Menu_Bar *bar) {
    if (item) _Menu_Draw_Item_State(x1, y1, item, bar, item->state > 0 ? 1 : 3);
}

int Menu_Draw_Bar(Menu_Bar *bar) {
    if (!bar) return 0;
    for (int i = 0; i < bar->item_count; ++i) _Menu_Draw_Item(bar->x1, bar->y1, &bar->items[i], bar);
    return bar->item_count;
}

int Menu_Track_Bar(Menu_Bar *bar) {
    if (!bar) return 0;
    int previous_timer = NXESetTimer(1);
    NXE_Message msg;
    InitNXEMessage(&msg);
    int result = 0;
    Menu_Bar_Item *chosen = nullptr;
    // The bar's area answers the sheet editor on a move or on a press. A press that brought the
    // bar here (its move was taken by another wait, as a page's hover after a dialog closed) is
    // the first message already: reading on would take its release and lose the click.
    bool pressed_on_entry = M_LEFT != 0;
    for (;;) {
        if (!bar_holds(bar, M_XPOS, M_YPOS)) break;
        if (!pressed_on_entry) {
            GetNXEMessage(kMessageMask, &msg);
            if (hitkey() >= 0) break;
        }
        pressed_on_entry = false;
        Menu_Bar_Item *item = nullptr;
        for (int i = 0; i < bar->item_count && !item; ++i)
            if (bar->items[i].state > 0 && strictly_inside(bar, &bar->items[i], M_XPOS, M_YPOS)) item = &bar->items[i];
        if (!item) {
            if (!M_LEFT) continue;
            wait_release();
            break;
        }
        // the item loop
        _Menu_Draw_Item_State(bar->x1, bar->y1, item, bar, 2);
        int px = M_XPOS, py = M_YPOS, rests = 0;
        bool open = false, pinned = false, unfolded = false, picked = false, end_tracking = false;
        Menu_Bar *sub = item->submenu;
        if (!sub && M_LEFT) {
            // the press came with the move onto the item (the pointer rested there already, or
            // the events came together): it is the item's click, not the start of a stay
            result = item->command;
            chosen = item;
            picked = true;
        }
        while (!picked) {
            if (open && sub && sub->x1 < px && px < sub->x2 && sub->y1 < py && py < sub->y2) {
                int r = Menu_Track_Bar(sub);
                if (r) {
                    result = r;
                    break;
                }
            }
            GetNXEMessage(kMessageMask, &msg);
            if (hitkey() >= 0) {
                end_tracking = true;
                break;
            }
            int x = M_XPOS, y = M_YPOS;
            bool in_item = strictly_inside(bar, item, x, y);
            if (!in_item && open && !pinned) {
                if (y < py || x < sub->x1 - 7 || x > sub->x2 + 7 || Kit_Deadline_Passed()) break;
            }
            if (!in_item && !open) break;
            if (sub && !unfolded) {
                unfold(sub);
                unfolded = open = true;
                if (M_LEFT) {
                    wait_release();
                    pinned = true;
                }
            } else if (sub) {
                if (M_LEFT) {
                    if (pinned && !in_item) {
                        wait_release();
                        end_tracking = true;
                        break;
                    }
                    wait_release();
                    pinned = true;
                }
            } else {
                if (x != px || y != py) {
                    px = x, py = y;
                } else if (rests++ == 0) {
                    show_tooltip(item->tooltip, x, y);
                }
                if (M_LEFT) {
                    result = item->command;
                    chosen = item;
                    picked = true;
                    break;
                }
            }
            px = x, py = y;
        }
        // leaving the item
        if (open) remove_slot(g_frame);
        else remove_slot(g_tip);
        _Menu_Draw_Item_State(bar->x1, bar->y1, item, bar, picked ? 4 : 1);
        if (end_tracking) break;
        if (!M_LEFT) continue;
        wait_release();
        break;
    }
    if (chosen) _Menu_Draw_Item_State(bar->x1, bar->y1, chosen, bar, 1);
    remove_slot(g_tip);
    NXESetTimer(previous_timer);
    return result;
}

// ---- the program's button bar and its picture ----

namespace {
// The icons are drawn with this shorter pi, so their pixels stay as they are.
constexpr double kIconPi = 3.14159265358979;
constexpr int kBmpW = 344, kBmpH = 203;
const int kColumns[7] = {302, 259, 216, 1, 44, 130, 173};
const char *const kLabels[7] = {"NA", "Einst.", "Bild", "Druck", "Plot", "Hilfe", "Ende"};
const int kStateRows[4] = {51, 89, 127, 165};
// face colours of the normal, hover, disabled and pressed pictures
const double kFaces[4][3] = {{0.92, 0.92, 0.88}, {1.0, 0.97, 0.78}, {0.82, 0.82, 0.82}, {0.70, 0.75, 0.84}};
// The picture of command column c, about 20 x 15 pixels around (cx, cy), in the current colour:
// a flag (annex), sliders (print settings), a magnifier (preview), a printer, a pen drawing a
// curve (plot), a question mark (help) and an arrow leaving a door (end).
void draw_command_mark(cairo_t *cr, int c, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (c) {
    case 0:  // flag on its pole
        cairo_move_to(cr, -7, 8); cairo_line_to(cr, -7, -7); cairo_stroke(cr);
        cairo_rectangle(cr, -6, -7, 13, 8); cairo_fill(cr);
        break;
    case 1:  // three sliders with their knobs
        for (int i = 0; i < 3; ++i) {
            double yy = -5 + 5 * i, kx = i == 0 ? -3 : i == 1 ? 4 : -1;
            cairo_move_to(cr, -9, yy); cairo_line_to(cr, 9, yy); cairo_stroke(cr);
            cairo_rectangle(cr, kx - 2, yy - 2.5, 4, 5); cairo_fill(cr);
        }
        break;
    case 2:  // magnifier
        cairo_arc(cr, -2, -2, 5.5, 0, 2 * kIconPi); cairo_stroke(cr);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 2, 2); cairo_line_to(cr, 8, 8); cairo_stroke(cr);
        break;
    case 3:  // printer with its sheet
        cairo_rectangle(cr, -5, -8, 10, 6); cairo_stroke(cr);
        cairo_rectangle(cr, -9, -3, 18, 8); cairo_fill(cr);
        cairo_rectangle(cr, -5, 4, 10, 4); cairo_stroke(cr);
        break;
    case 4:  // pen drawing a curve
        cairo_move_to(cr, -9, 7); cairo_curve_to(cr, -5, -2, 0, 10, 4, 1); cairo_stroke(cr);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 4, 1); cairo_line_to(cr, 9, -7); cairo_stroke(cr);
        break;
    case 5:  // question mark
        cairo_arc(cr, 0, -3.5, 4, kIconPi, 2.3 * kIconPi / 2 + kIconPi / 2);
        cairo_line_to(cr, 0, 3); cairo_stroke(cr);
        cairo_arc(cr, 0, 7, 1.4, 0, 2 * kIconPi); cairo_fill(cr);
        break;
    default:  // arrow leaving a door
        cairo_rectangle(cr, -9, -8, 9, 16); cairo_stroke(cr);
        cairo_move_to(cr, -3, 0); cairo_line_to(cr, 9, 0); cairo_stroke(cr);
        cairo_move_to(cr, 5, -4); cairo_line_to(cr, 9, 0); cairo_line_to(cr, 5, 4); cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

// The face of the buttons' words, DejaVu Sans Bold, taken from its file as the screen takes its
// faces: a face asked for by name would start fontconfig, which reads its whole configuration and
// the caches of every font folder at the program's start. Kept for the whole run; without the
// file the face of that name.
cairo_font_face_t *button_face() {
    static cairo_font_face_t *const face = [] {
        const char *dir = std::getenv("PLAT_FONT_DIR");
        const std::string path =
            std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/DejaVuSans-Bold.ttf";
        FT_Library lib = nullptr;
        FT_Face ft = nullptr;
        if (FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, path.c_str(), 0, &ft) == 0)
            return cairo_ft_font_face_create_for_ft_face(ft, 0);
        return cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }();
    return face;
}
} // namespace

const char *Menu_Buttons_Bitmap(void) {
    static std::string file;
    if (!file.empty()) return file.c_str();
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBmpW, kBmpH);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 192 / 255.0, 192 / 255.0, 192 / 255.0);
    cairo_paint(cr);
    cairo_set_font_face(cr, button_face());
    // hinted lightly, as the system's font configuration hints the face by default
    cairo_font_options_t *hints = cairo_font_options_create();
    cairo_font_options_set_hint_style(hints, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(cr, hints);
    cairo_font_options_destroy(hints);
    cairo_set_font_size(cr, 10);
    for (int c = 0; c < 7; ++c)
        for (int st = 0; st < 4; ++st) {
            double x = kColumns[c], y = kStateRows[st];
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // no blended edges against the transparent colour
            cairo_rectangle(cr, x + 1, y + 1, 40, 35);
            cairo_set_source_rgb(cr, kFaces[st][0], kFaces[st][1], kFaces[st][2]);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // a picture of the command, then the word
            cairo_set_source_rgb(cr, st == 2 ? 0.6 : 0.15, st == 2 ? 0.6 : 0.35, st == 2 ? 0.6 : 0.65);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
            draw_command_mark(cr, c, x + 21, y + 13);
            cairo_text_extents_t te;
            cairo_text_extents(cr, kLabels[c], &te);
            cairo_move_to(cr, x + 21 - te.width / 2 - te.x_bearing, y + 31);
            cairo_set_source_rgb(cr, st == 2 ? 0.55 : 0.0, st == 2 ? 0.55 : 0.0, st == 2 ? 0.55 : 0.0);
            cairo_show_text(cr, kLabels[c]);
        }
    cairo_surface_flush(s);
    std::vector<unsigned> px((std::size_t)kBmpW * kBmpH);
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kBmpH; ++y)
        for (int x = 0; x < kBmpW; ++x)
            px[(std::size_t)y * kBmpW + x] = *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4) & 0xFFFFFFu;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    file = Page_Store_Picture("Buttons.bmp", kBmpW, kBmpH, px.data());
    return file.c_str();
}

Menu_Bar *Menu_Program_Bar(void) {
    static Menu_Bar_Item items[7];
    static Menu_Bar bar{7, 300, 3, 525, 42, nullptr, items};
    static const int offsets[7] = {-10, 45, 90, 135, 180, 225, 270};
    static const int commands[7] = {8, 1, 2, 3, 4, 6, 7};
    static const char *const tips[7] = {"nationaler Anhang zum EC", "Druckeinstellung", "Vorschau", "drucken",
                                        "plotten",                  "Hilfe",            "Ende"};
    if (!bar.bitmap) {
        for (int i = 0; i < 7; ++i) {
            Menu_Bar_Item &it = items[i];
            it.width = 42, it.height = 37;
            it.normal[0] = it.hover[0] = it.disabled[0] = it.pressed[0] = kColumns[i];
            it.normal[1] = 51, it.hover[1] = 89, it.disabled[1] = 127, it.pressed[1] = 165;
            it.offset_x = offsets[i], it.offset_y = 6;
            it.state = 1, it.command = commands[i], it.tooltip = tips[i], it.submenu = nullptr;
        }
        bar.bitmap = Menu_Buttons_Bitmap();
    }
    return &bar;
}
