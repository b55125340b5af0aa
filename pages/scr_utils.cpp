// Pixel-level screen routines of the toolkit: zoom and rubber-band rectangles drawn in
// exclusive-or mode, the segment hit test, icon pop-ups, field backgrounds and texts, colour
// lightening through hue-lightness-saturation, label boxes, buttons, a picture viewer, bit sets.
#include "scr_utils.h"

#include "vexowin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// These are the zoom defaults, which Kit_Set_Zoom_Steps restores when it is given a negative step
// count.
int g_steps = 10, g_delay = 15;
int g_tolerance = 3;
// The pointer's last offset from the sheet corner is kept separately for the row and the column
// pop-up; the offsets count only once their flag is set.
bool g_row_pos_set = false, g_col_pos_set = false;
int g_row_dx = 0, g_row_dy = 0, g_col_dx = 0, g_col_dy = 0;

int round_away(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

// In exclusive-or mode a second call with the same corners takes the outline off again, so callers
// must pair their calls exactly.
void rect_edges(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Draws steps + 1 outlines from the first rectangle toward the second, each erased after its
// delay. The divisor decides where the run ends: with steps equal to it the last outline lies on
// the target, with steps + 1 it stops just short. It must not be zero. The pen colour is restored,
// but the drawing mode is set to 0, whatever it was before.
void zoom(int steps, int delay, int colour, int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2,
          int divisor) {
    int fg;
    pxQFgc(&fg);
    pxFgc(colour);
    pxSBop(3);
    for (int i = 0; i <= steps; ++i) {
        float t = (float)i / (float)divisor;
        int x1 = (int)(fx1 + (tx1 - fx1) * t), y1 = (int)(fy1 + (ty1 - fy1) * t);
        int x2 = (int)(fx2 + (tx2 - fx2) * t), y2 = (int)(fy2 + (ty2 - fy2) * t);
        rect_edges(x1, y1, x2, y2);
        pxFlsh();
        NXESleep(delay);
        rect_edges(x1, y1, x2, y2);
    }
    pxFgc(fg);
    pxSBop(0);
}

// Measures with the style bits cleared, so callers add their own allowance for bold. Null or empty
// text returns 0 before the font is touched.
int text_width0(const char *text, int font) {
    if (!text || !*text) return 0;
    Pop_RFont(font & ~RFONT_STYLE_MASK);
    int box[4];
    pxQTxX(text, -1, box);
    Push_RFont();
    return box[2] - box[0];
}

// Runs the icon pop-up from layout to result for both arrangements. The buttons carry codes 1 to n
// and no picture of their own; one bitmap strip is painted over all of them.
int choose(const GuiKit_Icon_Choice &d, bool column) {
    int n = std::max(0, d.n), w = d.icon_w, h = d.icon_h, rh = RFONT_HEIGHT;
    int tw = text_width0(d.title, 0);
    int sw, sh, title_x, icon_x, icon_y = rh + 12;
    if (!column) {
        int rw = n * (w + 5) + 11;
        // A title wider than the icon row sets the sheet width and the icons are centred under it:
        // four 32-pixel icons need 159 pixels, so a 200-pixel title gives a 216-pixel sheet with
        // the icons starting at 35. Otherwise the title is centred over the row.
        if (rw < tw) sw = tw + 16, title_x = 8, icon_x = (tw - n * (w + 5) + 21) / 2 - 1;
        else sw = rw, title_x = (rw - tw) / 2, icon_x = 7;
        sh = rh + h + 20;
    } else {
        sw = std::max(w + 16, tw + 16);
        // A tip starts 8 pixels from the left and its icon ends at the 8-pixel right margin; the
        // 21 is both margins plus a gap of 5.
        for (int j = 0; j < n; ++j) sw = std::max(sw, text_width0(d.tips ? d.tips[j] : "", 0x1000) + w + 21);
        sh = rh + n * (h + 5) + 15;
        title_x = 8, icon_x = sw - w - 8;
    }
    int x1 = d.sheet_x, y1 = d.sheet_y, x2 = x1 + sw - 1, y2 = y1 + sh - 1;
    // The corners are passed by address and may come back changed, so everything placed later is
    // reckoned from x1 and y1 and not from the values in d.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    GuiKit_Zoom_Rect(d.origin_x, d.origin_y, d.origin_x + sw / 2, d.origin_y + sh / 2, x1, y1, x2, y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);
    Activate_Prop_Sheet();
    pxFgc(BLACK_CI);
    Pop_RFont(0);
    pxText(x1 + title_x, y1 + rh + 6, d.title ? d.title : "", -1);
    // The second pass, one pixel aside, thickens the title.
    pxText(x1 + title_x + (column ? 1 : -1), y1 + rh + 6, d.title ? d.title : "", -1);
    Push_RFont();
    std::vector<int> buttons;
    for (int j = 0; j < n; ++j) {
        int bx = column ? x1 + icon_x : x1 + icon_x + j * (w + 5);
        int by = column ? y1 + icon_y + j * (h + 5) : y1 + icon_y;
        int b = Add_Single_Button_to_PS(bx, by, 1, j + 1, "", nullptr, 0);
        Change_Action_State_PS(b, 0);
        Reset_Button_Frame(b);
        if (d.tips) Set_Comment_to_Button_PS(b, d.tips[j]);
        if (column && d.tips) GuiKit_Draw_Text_Coloured(x1 + 8, by + h / 2 + 4, d.tips[j], 0x1000, BLACK_CI);
        buttons.push_back(b);
    }
    if (d.bitmap) {
        // The strip includes the 5-pixel gaps between icons but none after the last, so its pitch
        // must match the buttons: four 32-pixel icons make 143 pixels.
        int bw = column ? w : n * (w + 5) - 5, bh = column ? n * (h + 5) - 5 : h;
        int bx = x1 + icon_x, by = y1 + icon_y;
        pxDrawTransparentDIB(d.bitmap, bx, by, bx + bw - 1, by + bh - 1, 201, -1, 192, 192, 192);
    }
    // This needs a second loop because the icons are on the screen only after the whole strip is
    // painted.
    for (int b : buttons) Snap_Colored_Layout_of_Single_Button(b);
    Add_Escape_Area_to_PS(x1, y1, x2, y2, 0, 99);
    Set_ClickOutsideEvent_to_PS(99);
    bool &set = column ? g_col_pos_set : g_row_pos_set;
    int &dx = column ? g_col_dx : g_row_dx, &dy = column ? g_col_dy : g_row_dy;
    // The first pop-up of each arrangement puts the pointer on the middle of the first icon; later
    // ones put it where it stood when the previous one ended, relative to the sheet.
    if (!set) dx = icon_x + w / 2, dy = icon_y + h / 2, set = true;
    msStCu(x1 + dx, y1 + dy);
    int code = Edit_Prop_Sheet();
    int mx = 0, my = 0;
    msStat(&mx, &my);
    dx = mx - x1, dy = my - y1;
    Undefine_Prop_Sheet();
    // Code n + 1 is turned into -1 for no choice; other codes are handed on unchanged.
    if (code == n + 1) return -1;
    return code;
}

} // namespace

void GuiKit_Zoom_Rect(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2) {
    zoom(6, 10, 1, fx1, fy1, fx2, fy2, tx1, ty1, tx2, ty2, 6);
}

void Kit_Set_Zoom_Steps(int steps, int delay_ms) {
    if (steps < 0) steps = 10, delay_ms = 15;
    g_steps = steps, g_delay = delay_ms;
}
void Kit_Get_Zoom_Steps(int *steps, int *delay_ms) {
    if (steps) *steps = g_steps;
    if (delay_ms) *delay_ms = g_delay;
}

// With the default 10 steps the last outline is drawn at 10/11 of the way.
void Kit_Zoom_Rect(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2) {
    zoom(g_steps, g_delay, 100, fx1, fy1, fx2, fy2, tx1, ty1, tx2, ty2, g_steps + 1);
}

// Follows the pointer with an outline anchored at x0, y0 until the left button is released. x and
// y are written only inside the loop, so they keep the caller's values if the button is already up
// after the first event.
void Kit_Drag_Rectangle(int x0, int y0, int *x, int *y) {
    Get_Mouse_Event();
    int fg;
    pxQFgc(&fg);
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    int cx = M_XPOS, cy = M_YPOS;
    rect_edges(x0, y0, cx, cy);
    while (M_LEFT) {
        // Normal drawing mode is set while waiting, so that anything painted during event handling
        // is not drawn in exclusive-or.
        pxSBop(0);
        Get_Mouse_Event();
        pxSBop(3);
        if (x) *x = M_XPOS;
        if (y) *y = M_YPOS;
        if (M_XPOS != cx || M_YPOS != cy) {
            // The old outline must be erased with its old corners before cx and cy change.
            rect_edges(x0, y0, cx, cy);
            cx = M_XPOS, cy = M_YPOS;
            rect_edges(x0, y0, cx, cy);
        }
    }
    rect_edges(x0, y0, cx, cy);
    pxSBop(0);
    pxFgc(fg);
    msVisi(0);
}

int Kit_Set_Hit_Tolerance(int tolerance) { return g_tolerance = tolerance; }
int Kit_Hit_Tolerance(void) { return g_tolerance; }

// The distance is taken to the endless line, so the box test, widened by the tolerance, first
// rules out points beyond the ends. With tolerance 3 and a segment from (0,0) to (10,0), point
// (12,2) has distance 2 and hits, while (14,0) fails the box test. A segment of zero length never
// hits, which also avoids dividing by zero.
int Kit_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
    int t = g_tolerance;
    if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t) return 0;
    if (py < std::min(y1, y2) - t || py > std::max(y1, y2) + t) return 0;
    double len = std::hypot((double)x2 - x1, (double)y2 - y1);
    if (len == 0) return 0;
    double d = std::fabs((double)(x2 - x1) * (py - y1) - (double)(y2 - y1) * (px - x1)) / len;
    return d <= t ? 1 : 0;
}

int GuiKit_Choose_Icon(GuiKit_Icon_Choice d) { return choose(d, false); }
int GuiKit_Choose_Icon_Column(GuiKit_Icon_Choice d) { return choose(d, true); }

// Adds 3 pixels to the measured width and 2 more for bold; empty text therefore still gives at
// least 3.
int GuiKit_Text_Width(const char *text, int font) {
    return text_width0(text, font & ~RFONT_BOLD_BIT) + 3 + ((font & RFONT_BOLD_BIT) ? 2 : 0);
}

// Reckons 8 pixels per character around a text baseline at y: x = 100 and n = 5 fill from 99 to
// 140. The pen colour stays changed for the caller.
void GuiKit_Fill_Field(int x, int y, double n, int colour) {
    pxFgc(colour);
    pxRect(x - 1, y + 3, (int)(x + 8 * n), y - 10);
}

void GuiKit_Clear_Text_Field(int x, int y, double n) {
    int fg;
    pxQFgc(&fg);
    GuiKit_Fill_Field(x, y, n, GetNXEColor(-1));
    pxFgc(fg);
}

void GuiKit_Draw_Text_Coloured(int x, int y, const char *text, int font, int colour) {
    if (!text) return;
    int fg;
    pxQFgc(&fg);
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(fg);
}

void GuiKit_Draw_Text(int x, int y, const char *text, int font, int state) {
    int colour = state == 0 ? -1 : state == -1 ? -6 : -9;
    GuiKit_Draw_Text_Coloured(x, y, text, font, GetNXEColor(colour));
}

// Scales the lightness by percent while hue and saturation stay, then converts back. Grey 100 with
// 20 percent becomes 120. Results can exceed 255, so callers must clamp them. A null pointer
// leaves all values untouched.
void GuiKit_Lighten_RGB(int *r, int *g, int *b, double percent) {
    if (!r || !g || !b) return;
    double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
    double mx = std::max({R, G, B}), mn = std::min({R, G, B});
    double L = (mx + mn) / 2, H = 0, S = 0;
    if (L > 0 && mx - mn > 0) {
        double d = mx - mn;
        S = (mx + mn <= 1) ? d / (mx + mn) : d / (2 - mx - mn);
        double h;
        // The hue is counted in sixths of the colour circle, and the smallest component tells on
        // which side of the largest one it lies. Pure red gives 6, the end of the circle.
        if (R == mx) h = (G == mn) ? 5 + (mx - B) / d : 1 - (mx - G) / d;
        else if (G == mx) h = (B == mn) ? 1 + (mx - R) / d : 3 - (mx - B) / d;
        else h = (R == mn) ? 3 + (mx - G) / d : 5 - (mx - R) / d;
        H = h / 6;
    }
    L = L * (1 + percent / 100);
    // v becomes the largest component of the new colour and m the smallest.
    double v = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    if (v <= 0) {
        *r = *g = *b = 0;
        return;
    }
    double m = 2 * L - v;
    int k = (int)(6 * H);
    double f = (k == 6) ? 6 * H - 6 : 6 * H - k;
    // Hue 6 is the same as hue 0; without the wrap pure red would fall into the default case.
    if (k == 6) k = 0;
    double x = v * ((v - m) / v) * f, mid1 = m + x, mid2 = v - x;
    double rr, gg, bb;
    switch (k) {
    case 0: rr = v, gg = mid1, bb = m; break;
    case 1: rr = mid2, gg = v, bb = m; break;
    case 2: rr = m, gg = v, bb = mid1; break;
    case 3: rr = m, gg = mid2, bb = v; break;
    case 4: rr = mid1, gg = m, bb = v; break;
    default: rr = v, gg = m, bb = mid2; break;
    }
    *r = round_away(rr * 255), *g = round_away(gg * 255), *b = round_away(bb * 255);
}

int GuiKit_Lighten_Colour(int colour, double percent) {
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    GuiKit_Lighten_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// The value -10000 as fill or text colour leaves that part out, and a negative font keeps the
// current one. Pen colour and viewport are put back at the end.
void GuiKit_Draw_Label_Box(int x1, int y1, int x2, int y2, const char *text, int align, int frame, int font,
                           int text_colour, int fill_colour) {
    int fg, vp[4];
    pxQFgc(&fg);
    pxQVwp(vp);
    pxView(x1, y1, x2, y2);
    int m = 0;
    if (frame > 0) {
        Draw_Funny_Area_to_PS(frame, x1, y1, x2, y2, 0);
        // Frame kinds 1 and 2 take one pixel on each side, higher ones two; fill and text stay
        // inside that margin.
        m = frame <= 2 ? 1 : 2;
        pxView(x1 + m, y1 + m, x2 - m, y2 - m);
    }
    if (fill_colour != -10000) {
        pxFgc(fill_colour);
        pxRect(x1 + m, y1 + m, x2 - m, y2 - m);
    }
    if (text && text_colour != -10000) {
        pxFgc(text_colour);
        if (font >= 0) Pop_RFont(font);
        if (frame > 0) pxBTxt(x1 + m + 3, y1 + m, x2 - m - 1, y2 - m, text, -1, align);
        else pxBTxt(x1, y1, x2, y2, text, -1, align);
        if (font >= 0) Push_RFont();
    }
    pxFgc(fg);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    pxFlsh();
}

int GuiKit_Add_View_Button(int x, int y, int code) {
    int b = Add_Single_Button_to_PS(x, y, 1, code, "", nullptr, 0);
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, "optische Kontrolle");
    return b;
}

void Kit_Setup_Button(int button, int snap, const char *tooltip) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    if (tooltip) Set_Comment_to_Button_PS(button, tooltip);
}

// The sheet leaves 2 pixels at each side of the picture, 32 above and 34 below for the button: a
// 400 by 300 picture gets a 404 by 366 sheet. The previous buffer setting is restored and flushed
// before the dialogue waits for input.
void Kit_Show_Picture(const char *title, const char *bitmap, int width, int height) {
    int old = pxBuff(1);
    int w = width + 4, h = height + 66;
    int x1 = NPIXEL_X / 2 - w / 2, y1 = NPIXEL_Y / 2 - h / 2;
    Define_Prop_Sheet(x1, y1, x1 + w - 1, y1 + h - 1, 1, 0, title ? title : "", 10, 1);
    int b = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, y1 + height + 37, 1, 1, "", SYMBOLIC_OK_RASTER, 0);
    Change_Action_State_PS(b, 1);
    Reset_Button_Frame(b);
    Move_Mouse_Cursor_to_Button_of_PS(b, 10, 5);
    Activate_Prop_Sheet();
    if (bitmap) pxDrawDIB(bitmap, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31);
    pxBuff(old);
    pxFlsh();
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

// Only stores value; the bytes start at zero. A set already in use must be freed first, as its
// pointer is overwritten.
void GuiKit_Bitset_Init(GuiKit_Bitset *set, int bits, int value) {
    if (!set) return;
    set->bits = bits;
    set->value = value;
    set->word = 0;
    // Rounding can give one byte more than needed but not fewer: 8 bits give 1.875 and so 2 bytes.
    set->byte_count = (int)std::nearbyint((bits + 7) / 8.0);
    if (set->byte_count < 0) set->byte_count = 0;
    set->bytes = static_cast<unsigned char *>(std::calloc((std::size_t)set->byte_count + 1, 1));
}

// Clearing the pointer makes a second call harmless; bits and value are kept.
void GuiKit_Bitset_Free(GuiKit_Bitset *set) {
    if (!set) return;
    std::free(set->bytes);
    set->bytes = nullptr;
    set->byte_count = 0;
}
