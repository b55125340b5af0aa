// The page-element context and its builders: labels measured with output markup, headings,
// symbols with lowered index and raised exponent, padded text fields and radio buttons. Each
// builder adds view-area nodes and returns its width so the page can place the next element.
#include "elem_context.h"
#include "svarea.h"
#include "vexowin.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

// Keeps one shared drawing state, g_ctx, which Elem_Begin_Area resets for a view area and which
// the label, field and radio builders then read for area, font and colour. Bindings must be filled
// before Elem_Begin_Area runs, because it copies the escape area, origin and displacement from
// them. Text goes to the view area with its markup intact, while the returned width is measured
// separately and topped up with fixed allowances, so drawing offsets and width formulas have to
// change together. The underscored builders do not check for a negative area; their callers here
// do.
Elem_Area_Binding Elem_Area_Bindings[ELEM_MAX_BINDINGS];
int Elem_Area_Binding_Count = 0;
int Elem_Tip_Count = 0;
int Elem_Rollover_Count = 0;

namespace {

// Covers the three style bits. Width formulas add the same 2 pixels whether one or several of them
// are set.
constexpr int kStyleBits = 0x70000;
constexpr unsigned char kMarkup = 0xCE;

// Initialised by position, so the order must follow the struct. The closing 1 and 0 are one_cell
// and zero_cell, whose addresses serve as constant enable states. Area -1 makes the guarded
// builders return 0 until an area is begun.
Elem_Context g_ctx = {-1, 0x1000, Plat_Rgb(0, 0, 0), Plat_Rgb(255, 255, 255), -1, -1, -1000, -1000, nullptr, nullptr,
                      0, 0, 0, 0, 0, 1, 0};

// Width of a plain text in the current raster font.
int plain_width(const char *text) {
    if (!text || !*text) return 0;
    int box[4];
    pxQTxX(text, -1, box);
    return box[2] - box[0];
}

// Raw width w of a text in a font word (style bits cleared), markup pairs counted as they show.
int raw_width(const char *text, int word) {
    // Style bits are masked off before measuring, so a bold text measures like a plain one and
    // callers add the style allowance themselves. The measurement has to stay between the two font
    // calls.
    if (!text || !*text) return 0;
    Pop_RFont(word & ~kStyleBits);
    int w = Elem_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

// Adds 3 pixels for non-empty text and 2 for any style: raw width 40 gives 43 plain and 45 bold,
// and an empty bold label still gives 2.
int label_width(const char *text, int word) {
    int w = raw_width(text, word);
    return (w > 0 ? w + 3 : 0) + ((word & kStyleBits) ? 2 : 0);
}

int grey() { return Nearest_RGB_Color(198, 195, 198); }
int colour_for(bool on) { return on ? g_ctx.text_colour : grey(); }
// A null pointer counts as enabled, so callers may leave the state out.
bool on(const int *enable) { return !enable || *enable != 0; }
// Odd widths round up, so 45 gives 23.
int half_up(int w) { return (w + 1) / 2; }

void add_text(int x, int y, const char *text, int font, int colour) {
    SvArea_Add_Text(g_ctx.area, x, y, text ? text : "", font, colour, 0);
}

// Records the element's box from 13 above y to 5 below it: y = 100 gives 87 to 105.
void set_last(int x, int width, int y, int state) {
    g_ctx.last_x1 = x, g_ctx.last_x2 = x + width, g_ctx.last_y1 = y - 13, g_ctx.last_y2 = y + 5;
    g_ctx.last_state = state;
}

int centre_of_area() {
    int a = g_ctx.area;
    if (a >= 0 && a < Elem_Area_Binding_Count) {
        const Elem_Area_Binding &b = Elem_Area_Bindings[a];
        return (int)std::lround((b.x1 + b.x2) / 2.0);
    }
    // With no binding at this index, half the view's own width is used, rounded down.
    int w = 0, h = 0;
    SvArea_Get_View_Size(a, &w, &h);
    return w / 2;
}

} // namespace

Elem_Context *Elem_Get_Context(void) { return &g_ctx; }

int Elem_Begin_Area(int area) {
    g_ctx.area = area;
    // Dropping both counts discards the hover entries of the area built before, so tips and
    // rollovers must be added after this call.
    Elem_Tip_Count = 0;
    Elem_Rollover_Count = 0;
    g_ctx.font = 0x1000;
    g_ctx.text_colour = Nearest_Color_Index(0, 0, 0);
    g_ctx.fill_colour = Nearest_Color_Index(255, 255, 255);
    g_ctx.origin_x = g_ctx.origin_y = -1000;
    g_ctx.disp_x = g_ctx.disp_y = nullptr;  // an area without a binding is not displaced
    // The loop does not stop at a match, so with several bindings for one view area the last one
    // wins.
    for (int i = 0; i < Elem_Area_Binding_Count && i < ELEM_MAX_BINDINGS; ++i) {
        const Elem_Area_Binding &b = Elem_Area_Bindings[i];
        if (b.view_area != area) continue;
        g_ctx.button_group = b.escape_area;
        g_ctx.origin_x = b.x1, g_ctx.origin_y = b.y1;
        g_ctx.disp_x = b.disp_x, g_ctx.disp_y = b.disp_y;
    }
    return area;
}

int Elem_Get_Area(void) { return g_ctx.area; }
// Returns the new word, not the previous one; to restore a font later, read it with Elem_Get_Font
// first.
int Elem_Set_Font(int word) { return g_ctx.font = word; }
int Elem_Get_Font(void) { return g_ctx.font; }
int Elem_Set_Colour(int index) { return g_ctx.text_colour = index; }
int Elem_Get_Colour(void) { return g_ctx.text_colour; }
int Elem_Set_Fill_Colour(int index) { return g_ctx.fill_colour = index; }
int Elem_Get_Fill_Colour(void) { return g_ctx.fill_colour; }
int Elem_Set_Readonly_Fill(int index) { return g_ctx.readonly_fill = index; }

// Adds up the plain runs and the visible part of each marked pair, working on a copy because the
// markers are overwritten with terminators. For C the parameter up to the first blank is not
// counted, so a pair holding "5 xy" adds only the width of "xy". For B the content counts from two
// characters up. Other letters add nothing.
int Elem_Markup_Text_Width(const char *text) {
    if (!text) return 0;
    std::string copy = text;
    char *p = copy.data();
    int total = 0;
    while (p) {
        char *open = std::strchr(p, (char)kMarkup);
        if (!open) {
            total += plain_width(p);
            break;
        }
        *open = 0;
        total += plain_width(p);
        char letter = open[1];
        char *inner = letter ? open + 2 : open + 1;
        // Without a closing marker the content runs to the end of the string, next stays null and
        // the loop ends after this pair.
        char *close = letter ? std::strchr(open + 2, (char)kMarkup) : nullptr;
        char *next = nullptr;
        if (close) {
            *close = 0;
            // The character right after the closing marker belongs to the markup and is skipped;
            // measuring goes on only if more text follows it.
            if (std::strlen(close + 1) > 1) next = close + 2;
        }
        if (letter == 'C' || letter == 'c') {
            if (char *blank = std::strchr(inner, ' '); blank && blank[1]) total += plain_width(blank + 1);
        } else if ((letter == 'B' || letter == 'b') && std::strlen(inner) >= 2) {
            total += plain_width(inner);
        }
        p = next;
    }
    return total;
}

// ---- labels ----

int _Label_Flag(int x, int y, const char *text, int enable) {
    add_text(x, y, text, g_ctx.font, colour_for(enable != 0));
    return label_width(text, g_ctx.font);
}

int Elem_Label(int x, int y, const char *text, const int *enable) {
    if (g_ctx.area < 0) return 0;
    return _Label_Flag(x, y, text, on(enable) ? 1 : 0);
}

// Formatted text is cut at 255 characters, and the context colour is used directly since there is
// no enable state.
int Elem_Label_Printf(int x, int y, const char *format, ...) {
    if (g_ctx.area < 0 || !format) return 0;
    char buf[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    add_text(x, y, buf, g_ctx.font, g_ctx.text_colour);
    return label_width(buf, g_ctx.font);
}

// hmode 1 makes x the right edge and 4 the centre; other values leave it as the left edge. With
// width 45 and x = 200, the text starts at 155 or 177. vmode 0 lowers y by 9 and 4 by 5.
int Elem_Label_Aligned(int x, int y, const char *text, int vmode, int hmode, const int *enable) {
    if (g_ctx.area < 0) return 0;
    int w = label_width(text, g_ctx.font);
    if (hmode == 1) x -= w;
    else if (hmode == 4) x -= half_up(w);
    if (vmode == 0) y += 9;
    else if (vmode == 4) y += 5;
    add_text(x, y, text, g_ctx.font, colour_for(on(enable)));
    return w;
}

int _Label_Centred(int x, int y, const char *text, const int *enable) {
    int w = label_width(text, g_ctx.font);
    int half = text && *text ? half_up(w) : ((g_ctx.font & kStyleBits) ? 1 : 0);
    add_text(x - half, y, text, g_ctx.font, colour_for(on(enable)));
    return w;
}

int Elem_Label_Centred_In_Area(int y, const char *text, const int *enable) {
    if (g_ctx.area < 0) return 0;
    return _Label_Centred(centre_of_area(), y, text, enable);
}

int Elem_Label_Centred_In_Area_Saved(int y, const char *text, const int *enable) {
    if (g_ctx.area < 0) return 0;
    int font = g_ctx.font;
    int w = _Label_Centred(centre_of_area(), y, text, enable);
    g_ctx.font = font;
    return w;
}

int Elem_Heading(int x, int y, const char *text, const int *enable) {
    if (g_ctx.area < 0) return 0;
    // The style goes into a local word, so the context font is unchanged for the next element.
    int word = g_ctx.font | 0x20000;
    add_text(x, y, text, word, colour_for(on(enable)));
    return label_width(text, word);
}

int Elem_Heading_Printf(int x, int y, const char *format, ...) {
    if (g_ctx.area < 0 || !format) return 0;
    char buf[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    int word = g_ctx.font | 0x20000;
    add_text(x, y, buf, word, g_ctx.text_colour);
    return label_width(buf, word);
}

int Elem_Small_Label(int x, int y, const char *text, const int *enable) {
    if (g_ctx.area < 0) return 0;
    int word = g_ctx.font | 2;
    add_text(x, y, text, word, colour_for(on(enable)));
    return label_width(text, word);
}

int Elem_Small_Bold_Label(int x, int y, const char *text, const int *enable) {
    if (g_ctx.area < 0) return 0;
    int word = g_ctx.font | 0x10002;
    add_text(x, y, text, word, colour_for(on(enable)));
    return label_width(text, word);
}

int _Link_Label(int x, int y, const char *text, int tag, int *cell, const int *enable) {
    int w = _Label_Flag(x, y, text, on(enable) ? 1 : 0);
    // A disabled link is drawn grey and gets no hit rectangle, so it cannot be clicked. The style
    // call names only the area, not a rectangle, so keep it directly after the add.
    if (on(enable)) {
        SvArea_Add_Hit_Rect(g_ctx.area, x, y - 10, x + w, y, tag, cell);
        SvArea_Set_Hit_Rect_Style(g_ctx.area, 18);
    }
    return w;
}

int Elem_Link_Label(int x, int y, const char *text, int tag, int *cell, const int *enable) {
    if (g_ctx.area < 0) return 0;
    return _Link_Label(x, y, text, tag, cell, enable);
}

// Uses font 0x1000 for the symbol and 0x1002 for the index whatever the context font number is;
// only the 0x10000 bit is taken over. The index sits 1 pixel right of the symbol's width and 1
// lower. Raw widths 8 and 5 give 11 + 9 = 20 plain, or 13 + 11 = 24 bold, which includes that gap.
int _Symbol_Label(int x, int y, const char *symbol, const char *index, const int *enable) {
    bool bold = (g_ctx.font & 0x10000) != 0;
    int b = bold ? 2 : 0, colour = colour_for(on(enable));
    add_text(x, y, symbol, bold ? 0x11000 : 0x1000, colour);
    int ws = raw_width(symbol, 0x1000);
    int S = (ws > 0 ? ws + 3 : 0) + b;
    int width = S;
    if (index && *index) {
        add_text(x + S + 1, y + 1, index, bold ? 0x11002 : 0x1002, colour);
        int wi = raw_width(index, 0x1002);
        width += bold ? (wi > 0 ? wi + 6 : 3) : (wi > 0 ? wi + 4 : 1);
    }
    return width;
}

int Elem_Symbol_Label(int x, int y, const char *symbol, const char *index, const int *enable) {
    if (g_ctx.area < 0) return 0;
    return _Symbol_Label(x, y, symbol, index, enable);
}

int Elem_Bold_Symbol_Label(int x, int y, const char *symbol, const char *index, const int *enable) {
    if (g_ctx.area < 0) return 0;
    int font = g_ctx.font;
    // _Symbol_Label reads boldness from the context, so the bit is set there for the call and the
    // old font put back afterwards.
    g_ctx.font |= 0x10000;
    int w = _Symbol_Label(x, y, symbol, index, enable);
    g_ctx.font = font;
    return w;
}

// The full width is worked out before anything is drawn, because alignment moves the start of both
// parts. Unlike _Symbol_Label it keeps all style bits. With raw widths 8 and 5, no style, hmode 1
// and x = 100, the symbol lands at 80 and the index at 92.
int _Symbol_Label_At(int x, int y, const char *symbol, const char *index, int vmode, int hmode, const int *enable) {
    int style = g_ctx.font & kStyleBits;
    int b = style ? 2 : 0;
    int ws = raw_width(symbol, 0x1000);
    int S = (ws > 0 ? ws + 3 : 0) + b;
    int width = S;
    bool has_index = index && *index;
    if (has_index) {
        int wi = raw_width(index, 0x1002);
        width = S + (wi > 0 ? wi + 6 : 3) - (style ? 0 : 2);
    }
    if (hmode == 1) x -= width;
    else if (hmode == 4) x -= half_up(width);
    if (vmode == 0) y += 9;
    else if (vmode == 4) y += 5;
    int colour = colour_for(on(enable));
    add_text(x, y, symbol, style | 0x1000, colour);
    if (has_index) add_text(x + S + 1, y + 1, index, style ? (style | 0x1002) : 0x1002, colour);
    return width;
}

int Elem_Symbol_Label_At(int x, int y, const char *symbol, const char *index, int vmode, int hmode,
                         const int *enable) {
    if (g_ctx.area < 0) return 0;
    return _Symbol_Label_At(x, y, symbol, index, vmode, hmode, enable);
}

int Elem_Symbol_Label_Exp(int x, int y, const char *symbol, const char *index, const char *exponent,
                          const int *enable) {
    if (g_ctx.area < 0) return 0;
    int W = _Symbol_Label(x, y, symbol, index, enable);
    if (exponent && *exponent) {
        bool bold = (g_ctx.font & 0x10000) != 0;
        // After an index the exponent moves 1 pixel left, and the width shrinks by the same pixel.
        // A plain exponent of raw width 6 turns 11 into 20 without an index, and 20 into 28 with
        // one.
        int k = index && *index ? 1 : 0;
        add_text(x + W - k, y - 5, exponent, bold ? 0x11002 : 0x1002, colour_for(on(enable)));
        int we = raw_width(exponent, 0x1002);
        W += (bold ? (we > 0 ? we + 5 : 2) : (we > 0 ? we + 3 : 0)) - k;
    }
    return W;
}

int Elem_Label_Width(const char *text, int font_word) { return label_width(text, font_word); }

// ---- fields and lists ----

int Elem_Text_Field(int x, int y, char *buffer, int, const int *state) {
    if (g_ctx.area < 0) return 0;
    // A null state means 1. State -1 keeps the normal text colour but is given the zero cell,
    // while other values are grey with the zero cell.
    int s = state ? *state : 1;
    int colour = (s == 1 || s == -1) ? g_ctx.text_colour : grey();
    int *cell = s == 1 ? &g_ctx.one_cell : &g_ctx.zero_cell;
    SvArea_Add_Text_Field(g_ctx.area, x + 7, y, buffer, 0, colour, cell);
    Pop_RFont(0);
    int w = plain_width(buffer);
    Push_RFont();
    int result = buffer && *buffer ? w + 16 : 13;
    set_last(x, result, y, s);
    return result;
}

int Elem_Text_Field_Padded(int x, int y, char *buffer, int buffer_size, int n, const int *state) {
    // The buffer is rewritten even when no area is current, since the area check comes later in
    // Elem_Text_Field.
    if (!buffer || buffer_size <= 0) return 0;
    n = std::max(0, std::min(n, buffer_size - 1));
    char format[32];
    std::snprintf(format, sizeof format, "%%-%d.%ds", n, n);
    // The old content is copied first because snprintf must not read from the buffer it writes.
    // With n = 5, "ab" gains three blanks and "abcdefg" becomes "abcde".
    std::string old(buffer, strnlen(buffer, (std::size_t)buffer_size));
    std::snprintf(buffer, (std::size_t)n + 1, format, old.c_str());
    return Elem_Text_Field(x, y, buffer, n, state);
}

int Elem_Text_Field_Visible(int x, int y, char *buffer, int buffer_size, int length, int visible, const int *state) {
    // Padding to the larger of the two lengths fills the visible part with characters. The
    // returned width depends on visible alone: 10 gives 99.
    Elem_Text_Field_Padded(x, y, buffer, buffer_size, std::max(length, visible), state);
    SvArea_Set_Text_Field_Width(g_ctx.area, visible);
    return visible * 8 + 19;
}

int Elem_Radio(int x, int y, const char *label, int value, int *target, const int *enable) {
    if (g_ctx.area < 0) return 0;
    bool enabled = on(enable);
    // The chosen button's label is bold only while enabled, judged from *target at build time. Raw
    // width 30 gives 53 plain and 55 when chosen.
    int font = g_ctx.font | ((target && *target == value && enabled) ? 0x10000 : 0);
    SvArea_Add_Radio_Button(g_ctx.area, x + 20, y, label ? label : "", font, colour_for(enabled), value, target,
                            const_cast<int *>(enable ? enable : &g_ctx.one_cell));
    int result;
    if (!label || !*label) {
        result = 13;
    } else {
        int wl = raw_width(label, font);
        int style = (font & kStyleBits) ? 2 : 0;
        result = wl > 0 ? wl + 23 + style : 20 + style;
    }
    set_last(x, result, y, enable ? *enable : 1);
    return result;
}

int Elem_List_Width(const char *first, int stride, int count, int font_word) {
    if (!first || count <= 0) return 33;
    int m = 0, style = (font_word & kStyleBits) ? 2 : 0;
    for (int i = 0; i < count; ++i) {
        const char *item = first + (std::size_t)i * (std::size_t)stride;
        int w = raw_width(item, font_word);
        m = std::max(m, (w > 0 ? w + 3 : 0) + style);
    }
    // The widest item is rounded down to a multiple of 8 before 33 is added: raw width 50 without
    // style becomes 53, then 48, then 81. An empty list gives 33.
    return m / 8 * 8 + 33;
}
