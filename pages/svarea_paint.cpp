// Painting of view areas: the paint callback the sheet engine calls, the node painter with its
// clipping and buffering, the multi-line editor's line layout, bars and cursor, tooltips, the
// pop-up lists of choice and picture fields, and the built-in glyphs of boxes and arrows.
#include "svarea.h"
#include "vexogrft_treeview.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Turns the node list of a view area into pixels. The sheet engine enters through
// SvArea_Paint_Callback; SvArea_Paint then sets clipping and buffering and hands the nodes in list
// order to paint_node, which picks the drawing by kind and passes editors on to
// SvArea_Paint_Editor. That function also writes the line table of the editor state, which the
// bars, the cursor and SvArea_Editor_Line_Of read, so a paint has to come before them. Colours and
// glyphs are worked out on first use and then kept. Tooltips and pop-ups take the whole screen as
// their viewport and are called apart from this path.
bool g_colours_ready = false;
int c_grey, c_black, c_white, c_cursor, c_selection, c_fill_bar, c_line_bar, c_popup_bg, c_popup_hi, c_track;

// The indices are looked up once and kept for the rest of the run. An entry point that leads to a
// c_ variable has to call this first, since until then they are all 0.
void colours() {
    if (g_colours_ready) return;
    g_colours_ready = true;
    c_grey = Nearest_Color_Index(190, 190, 190);
    c_black = Nearest_Color_Index(0, 0, 0);
    c_white = Nearest_Color_Index(255, 255, 255);
    c_cursor = Nearest_RGB_Color(0, 0, 255);
    c_selection = Nearest_RGB_Color(153, 180, 209);
    c_fill_bar = Nearest_RGB_Color(255, 140, 140);
    c_line_bar = Nearest_RGB_Color(88, 199, 143);
    c_popup_bg = Nearest_RGB_Color(235, 255, 255);
    c_popup_hi = Nearest_RGB_Color(0, 80, 150);
    c_track = Nearest_RGB_Color(201, 237, 237);
}

// ---- built-in glyphs: 13 x 13 (radio 12 x 12), two bytes a row ----
struct Glyph {
    int w, h;
    // Row y starts at byte 2 * y and the leftmost pixel is the highest bit, so 13 rows fill the 26
    // bytes. For x = 9, y = 4 set_bit puts 0x40 into byte 9.
    unsigned char rows[26];
};
// The index is the kind given to SvArea_Draw_Mask: 0 and 1 are the empty and ticked check box, 2
// and 3 the empty and selected radio button, 4 and 6 arrows down, 5 the arrow up.
Glyph g_glyphs[7];
bool g_glyphs_ready = false;

// Points outside the glyph are dropped, so w and h must be set before the first call; with the
// zeroed size no point would be accepted. Bits are only added, which lets shapes overlap.
void set_bit(Glyph &g, int x, int y) {
    if (x >= 0 && y >= 0 && x < g.w && y < g.h) g.rows[y * 2 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
}

void make_glyphs() {
    if (g_glyphs_ready) return;
    g_glyphs_ready = true;
    std::memset(g_glyphs, 0, sizeof g_glyphs);
    for (int k = 0; k < 7; ++k) g_glyphs[k].w = g_glyphs[k].h = (k == 2 || k == 3) ? 12 : 13;
    for (int k = 0; k < 2; ++k)  // check boxes: frame, ticked adds a hook
        for (int i = 0; i < 13; ++i) set_bit(g_glyphs[k], i, 0), set_bit(g_glyphs[k], i, 12), set_bit(g_glyphs[k], 0, i), set_bit(g_glyphs[k], 12, i);
    const int tick[][2] = {{3, 6}, {4, 7}, {5, 8}, {6, 7}, {7, 6}, {8, 5}, {9, 4}, {3, 7}, {4, 8}, {5, 9}, {6, 8}, {7, 7}, {8, 6}, {9, 5}};
    for (auto &p : tick) set_bit(g_glyphs[1], p[0], p[1]);
    for (int k = 2; k < 4; ++k)  // radio buttons: ring, selected adds a dot
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                // The centre 5.5 lies between pixels 5 and 6, which keeps a 12-pixel ring
                // symmetrical. Pixel (0, 4) gives 30.25 + 2.25 = 32.5 and falls in the ring from
                // 21.16 to 36; pixel (0, 3) gives 36.5 and stays empty.
                double d = (x - 5.5) * (x - 5.5) + (y - 5.5) * (y - 5.5);
                if (d >= 4.6 * 4.6 && d <= 6.0 * 6.0) set_bit(g_glyphs[k], x, y);
                if (k == 3 && d <= 2.6 * 2.6) set_bit(g_glyphs[k], x, y);
            }
    for (int y = 0; y < 5; ++y)  // arrows: down (drop-down and scroll down) and up
        for (int x = 2 + y; x <= 10 - y; ++x) set_bit(g_glyphs[4], x, 4 + y), set_bit(g_glyphs[6], x, 4 + y), set_bit(g_glyphs[5], x, 8 - y);
}

// Scope guard for the foreground colour and the viewport: the destructor puts both back on any
// return path. The font is not part of it, so a Pop_RFont still needs its own Push_RFont before
// the function leaves.
struct Saved_State {
    int fg, vp[4];
    Saved_State() {
        pxQFgc(&fg);
        pxQVwp(vp);
    }
    ~Saved_State() {
        pxFgc(fg);
        pxView(vp[0], vp[1], vp[2], vp[3]);
    }
};

// A node without an enable cell counts as enabled. The cell is read at paint time, so a change by
// its owner shows with the next paint.
bool enabled(const SvArea_Node *n) { return !n->enable || *n->enable != 0; }
// Rounds odd widths up: 7 becomes 8, 8 stays 8.
int round_even(int w) { return w + (w & 1); }

// The alternating bit pattern is set again before each of the four lines, and pxSLn(0) ends the
// patterned style so that it does not carry over to lines drawn later, such as those of
// focus_frame.
void dotted_frame(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxSULn(0xAAAAAAAAu), pxLine(x1, y1, x2, y1);
    pxSULn(0xAAAAAAAAu), pxLine(x1, y2, x2, y2);
    pxSULn(0xAAAAAAAAu), pxLine(x1, y1, x1, y2);
    pxSULn(0xAAAAAAAAu), pxLine(x2, y1, x2, y2);
    pxSLn(0);
}

// The focus frame of the choice that keeps the keyboard: a solid frame on its dotted one and
// one pixel round it.
void focus_frame(int x1, int y1, int x2, int y2) {
    pxFgc(c_popup_hi);
    for (int d = 0; d < 2; ++d) {
        pxLine(x1 - d, y1 - d, x2 + d, y1 - d);
        pxLine(x1 - d, y2 + d, x2 + d, y2 + d);
        pxLine(x1 - d, y1 - d, x1 - d, y2 + d);
        pxLine(x2 + d, y1 - d, x2 + d, y2 + d);
    }
}

// The corners may come in either order, as a line can run from right to left; min and max sort
// them out. A shape that just touches an edge of the view is still painted.
bool outside(int X, int Y, int X2, int Y2, int left, int top, int right, int bottom) {
    return std::min(Y, Y2) > bottom || std::min(X, X2) > right || std::max(X, X2) < left || std::max(Y, Y2) < top;
}

// Style 1 thickens the text by writing it again one pixel to the right. Styles 2 and 3 put a
// shadow there, mixed from background and text colour, and it must be drawn before the text so
// that the text lies on top. Other styles give plain text, and a null text draws nothing.
void draw_styled(int X, int Y, const char *text, int colour, int style, int background) {
    if (!text) return;
    if (style == 2 || style == 3) {
        int br, bg, bb, tr, tg, tb;
        pxQCR(background, &br, &bg, &bb);
        pxQCR(colour, &tr, &tg, &tb);
        // Share of the background and share of the text colour in the shadow. Black text on a
        // white ground gives 255 * 0.65 = 165 per channel for style 2 and 229 for the fainter
        // style 3.
        double a = style == 2 ? 0.65 : 0.9, b = style == 2 ? 0.35 : 0.1;
        pxFgc(Nearest_RGB_Color((int)(br * a + tr * b), (int)(bg * a + tg * b), (int)(bb * a + tb * b)));
        pxText(X + 1, Y, text, -1);
    }
    pxFgc(colour);
    pxText(X, Y, text, -1);
    if (style == 1) pxText(X + 1, Y, text, -1);
}

// Here object2 carries an integer in the pointer itself and must not be dereferenced.
int tag_of(const SvArea_Node *n) { return static_cast<int>(reinterpret_cast<intptr_t>(n->object2)); }

// Font 0 is taken as a fixed pitch of 8 pixels without the 3 after the last character, so 10
// characters give 77. Other fonts are measured in the font in force, so callers must have selected
// st->font before.
int editor_width(const SvArea_Editor_State *st, const char *p, int n) {
    if (n <= 0) return 0;
    if (st->font == 0) return 8 * n - 3;
    int box[4];
    pxQTxX(p, n, box);
    return box[2] - box[0];
}

// Content coordinates become screen coordinates by adding the view's corner and taking off the
// scroll origin: left 100, x 50 and sx 30 give 120. Several kinds keep other things in x2 and y2,
// such as a style, a picture size or a text length; for them X2 and Y2 mean nothing and must not
// be used.
void paint_node(SvArea_Node *n, SvArea_Record *rec, int sx, int sy, int left, int top, int right, int bottom) {
    int X = left + n->x - sx, Y = top + n->y - sy, X2 = left + n->x2 - sx, Y2 = top + n->y2 - sy;
    switch (n->kind) {
    case 1:
        // The text width is not known here, so text starting left of the view is still drawn and
        // left to the clipping. The 12 pixels below the bottom let through text whose upper part
        // reaches into the view.
        if (Y < top || Y > bottom + 12 || X > right) return;
        Pop_RFont(n->font);
        draw_styled(X, Y, n->text, n->colour, n->x2, rec->background);
        Push_RFont();
        return;
    case 2:
        if (outside(X, Y, X2, Y2, left, top, right, bottom)) return;
        pxFgc(n->colour);
        pxLine(X, Y, X2, Y2);
        return;
    case 3: {
        int r, g, b;
        pxQCR(n->colour, &r, &g, &b);
        // With aux 1 the scroll origin is left out, so the picture keeps its place in the view
        // while the rest of the content moves.
        if (n->aux == 1) pxDrawTransparentDIB(n->text, left + n->x, top + n->y, left + n->x2, top + n->y2, 201, -1, r, g, b);
        else pxDrawTransparentDIB(n->text, X, Y, X2, Y2, 201, -1, r, g, b);
        return;
    }
    case 4:
        // The caller's own painter gets the rectangle in screen coordinates. There is no
        // visibility test, so it is also called when its rectangle lies outside the view; the
        // viewport set by SvArea_Paint is in force at that time.
        if (n->paint) n->paint(X, Y, X2, Y2, const_cast<void *>(n->object1));
        return;
    case 5: {
        if (outside(X, Y, X2, Y2, left, top, right, bottom)) return;
        const auto *m = static_cast<const SvArea_Mask_Object *>(n->object1);
        if (!m) return;
        pxFgc(n->colour);
        pxMask(X, Y, X2, Y2, m->bits, m->mode);
        return;
    }
    case 6: {
        Pop_RFont(n->font);
        pxFgc(n->colour);
        int len = (int)std::strlen(n->text);
        pxBTxt(X, Y, X, Y, n->text, len, n->y2);
        // A nonzero x2 asks for bold, made by a second copy one pixel away. The direction of that
        // step depends on the orientation value in y2.
        if (n->x2) {
            int o = n->y2;
            if (o == 512) pxBTxt(X - 1, Y, X - 1, Y, n->text, len, o);
            else if (o == 1024) pxBTxt(X, Y + 1, X, Y + 1, n->text, len, o);
            else if (o == 256) pxBTxt(X, Y - 1, X, Y - 1, n->text, len, o);
            else pxBTxt(X + 1, Y, X + 1, Y, n->text, len, o);
        }
        Push_RFont();
        return;
    }
    case 7:
    case 8: {
        Pop_RFont(n->font);
        int colour = enabled(n) ? n->colour : c_grey;
        if (n->text && *n->text) draw_styled(X, Y, n->text, colour, n->x2 == 1 ? 1 : 0, rec->background);
        Push_RFont();
        // A check box is on for any nonzero target, a radio button only when the target equals its
        // own aux. Radio buttons sharing one target therefore form a group in which the value
        // selects the button. Without a target the box shows as off.
        bool on = n->target && (n->kind == 7 ? *n->target != 0 : *n->target == n->aux);
        pxFgc(colour);
        // state pictures replace the built-in boxes when the caller set one for this state
        if (const void *pic = on ? n->object1 : n->object2)
            Draw_TreeViewImage(static_cast<const Plat_TreeView_Image *>(pic), X - 13, Y - 3, colour);
        else if (n->kind == 7) SvArea_Draw_Mask(on ? 1 : 0, X - 20, Y - 10, colour);
        else SvArea_Draw_Mask(on ? 3 : 2, X - 20, Y - 10, colour);
        return;
    }
    case 9: {
        Pop_RFont(n->font);
        // The node is marked while the shared cell holds its tag. The rectangle has to be filled
        // before the text is written, or it would cover it.
        if (n->cell && *static_cast<int *>(n->cell) == tag_of(n)) {
            int w = SvArea_Node_Text_Width(n->text, n->font);
            pxFgc(n->aux3);
            pxRect(X - 2, Y - 10, X + w + 4, Y + 2);
        }
        draw_styled(X, Y, n->text, n->colour, n->x2 == 1 ? 1 : 0, rec->background);
        Push_RFont();
        return;
    }
    case 10:
    case 15: {
        Pop_RFont(n->font);
        std::string shown, measured;
        bool longer = false;  // a value longer than its field
        if (n->kind == 10) {
            char buf[128];
            shown.assign(buf, (std::size_t)SvArea_Field_Text(n, buf, (int)sizeof buf));
            // Compares the number of characters with the field length in aux. It decides both what
            // is measured for the box and which font the value gets.
            longer = (int)shown.size() > n->aux;
            // a longer value keeps the field's size and is written smaller, whole, at its right
            if (longer) measured = SvArea_Field_Box_Text(n);
        } else if (n->text) {
            // At most y2 characters are shown, and the bounded search stops there even if no
            // terminator comes earlier. A negative length counts as 0.
            shown.assign(n->text, strnlen(n->text, (std::size_t)std::max(n->y2, 0)));
        }
        // a text field is as wide as its visible characters, whatever its text holds now: an
        // edited text comes back without the blanks that padded it to the field's length
        if (!longer) measured = shown;
        // Short texts are padded for measuring only: "ab" in a field of length 5 is measured with
        // three blanks, while the text drawn stays "ab".
        if (n->kind == 15 && (int)measured.size() < n->y2) measured.resize((std::size_t)n->y2, ' ');
        // The width is taken in the field's own font, before any switch to another one below, so
        // the box keeps its size whichever font the text is finally drawn in.
        int w = round_even(SvArea_Text_Width(measured.c_str(), (int)measured.size()));
        bool on = enabled(n);
        int tx = X;
        if (on) {
            pxFgc(c_white);
            pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
            if (longer) {
                Set_RFont(RFONT_SMALL);
                // Must follow the font change, as the width is needed in the small font. With a
                // box width of 60 and a text width of 48 the text starts at X + 12 and ends flush
                // right.
                tx = X + w - SvArea_Text_Width(shown.c_str(), (int)shown.size());
            }
        } else if (n->text2) {
            // A disabled field shows its substitute text, if it has one, instead of the value. No
            // white ground is painted then.
            Set_RFont(4096);
            shown = n->text2;
        }
        draw_styled(tx, Y, shown.c_str(), n->colour, n->x2 == 1 ? 1 : 0, rec->background);
        Push_RFont();
        dotted_frame(X - 7, Y - 13, X + w + 7, Y + 5, on ? c_black : c_grey);
        return;
    }
    case 11:
        if (outside(X, Y, X2, Y2, left, top, right, bottom)) return;
        pxFgc(n->colour);
        pxRect(X, Y, X2, Y2);
        return;
    case 14:
        if (outside(X, Y, X2, Y2, left, top, right, bottom)) return;
        // The picture is given the midpoint of the node's rectangle: x 10 and x2 50 give 30,
        // before the scroll origin is taken off.
        Draw_TreeViewImage(static_cast<const Plat_TreeView_Image *>(n->object2), left + (n->x + n->x2) / 2 - sx,
                           top + (n->y + n->y2) / 2 - sy, n->colour);
        return;
    case 16: {
        Pop_RFont(n->font);
        const auto *items = static_cast<const SvArea_Choice_Item *>(n->cell);
        int index = n->target ? *n->target : 0;
        // An index outside the aux3 items, or a missing list, shows an empty text in the node's
        // own colour instead of reading past the list.
        const char *shown = items && index >= 0 && index < n->aux3 ? items[index].text : "";
        int colour = items && index >= 0 && index < n->aux3 ? items[index].colour : n->colour;
        int w = round_even(n->aux);
        bool on = enabled(n);
        if (on) {
            pxFgc(c_white);
            pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
        } else if (n->text2) {
            Set_RFont(4096);
            shown = n->text2;
        }
        int vp[4];
        pxQVwp(vp);
        // Long item texts are cut before the arrow. The new viewport is intersected with the
        // present one so that it never grows beyond the view, and it is put back right after the
        // text because frame and arrow lie outside it. When the field runs past the right edge,
        // the present viewport does the cutting.
        if (X + w + 6 < right) pxView(std::max(left, vp[0]), std::max(top, vp[1]), std::min(X + w + 6, vp[2]), std::min(bottom, vp[3]));
        draw_styled(X, Y, shown, colour, n->x2 == 1 ? 1 : 0, rec->background);
        pxView(vp[0], vp[1], vp[2], vp[3]);
        Push_RFont();
        dotted_frame(X - 7, Y - 13, X + w + 25, Y + 5, on ? c_black : c_grey);
        if (on && SvArea_Choice_Has_Keyboard(rec, n)) focus_frame(X - 7, Y - 13, X + w + 25, Y + 5);
        SvArea_Draw_Mask(4, X + w + 10, Y - 10, on ? c_black : c_grey);
        return;
    }
    case 17: {
        // Picture size plus room for margin and arrow, brought to an even number: a 33 x 21
        // picture gives 54 x 26, a 32 x 20 picture gives 52 x 26.
        int w = n->x2 + 20 + (n->x2 & 1), h = n->y2 + 5 + ((n->y2 & 1) ? 0 : 1);
        if (outside(X, Y, X + w, Y + h, left, top, right, bottom)) return;
        bool on = enabled(n);
        if (on) {
            pxFgc(c_white);
            pxRect(X, Y, X + w, Y + h);
        }
        dotted_frame(X, Y, X + w, Y + h, on ? c_black : c_grey);
        if (on && SvArea_Choice_Has_Keyboard(rec, n)) focus_frame(X, Y, X + w, Y + h);
        SvArea_Draw_Mask(4, X + w - 15, Y + 3, on ? c_black : c_grey);
        // The bitmap holds one row per choice, with the enabled picture in the left column and the
        // disabled one in the right. For 32 x 20 pictures, index 2 in a disabled field is cut from
        // (32, 40) to (63, 59). Both corners are inclusive, hence the - 1.
        int index = n->target ? *n->target : 0, col = on ? 0 : 1;
        pxDrawPartialTransparentDIB(n->text, col * n->x2, index * n->y2, col * n->x2 + n->x2 - 1,
                                    index * n->y2 + n->y2 - 1, X + 3, Y + 3, X + 2 + n->x2, Y + 2 + n->y2, 201, -1,
                                    255, 255, 255);
        return;
    }
    case 18: {
        // The columns lie the other way round than for kind 17: disabled left, enabled right. The
        // row is given directly in pixels by aux.
        int pic = enabled(n) ? 1 : 0, w = n->x2 - n->x, h = n->y2 - n->y, r, g, b;
        pxQCR(n->aux3, &r, &g, &b);
        pxDrawPartialTransparentDIB(n->text, pic * w, n->aux, (pic + 1) * w - 1, n->aux + h - 1, X, Y, X2 - 1, Y2 - 1,
                                    201, -1, r, g, b);
        return;
    }
    case 19:
        if (n->aux) dotted_frame(X, Y, X2, Y2, enabled(n) ? c_black : c_grey);
        // The editor fills only the inside, one pixel in from the rectangle, so the frame drawn
        // before it stays visible.
        SvArea_Paint_Editor(n, X, Y, X2, Y2);
        return;
    default: return;
    }
}

// Saved tooltip rectangle.
bool g_tip_shown = false;
// Valid only while g_tip_shown is set. It must be exactly the rectangle that was saved, as the
// same four values are used to restore the screen.
int g_tip[4];

} // namespace

// Builds the glyphs on first use and puts the caller's foreground colour back itself. White is
// looked up here rather than taken from c_white, so the function also works before colours() has
// run. An unknown kind draws nothing.
void SvArea_Draw_Mask(int kind, int x1, int y1, int colour) {
    make_glyphs();
    if (kind < 0 || kind > 6) return;
    const Glyph &g = g_glyphs[kind];
    int fg;
    pxQFgc(&fg);
    if (kind <= 3) {  // boxes and radios have a white inside
        pxFgc(Nearest_Color_Index(255, 255, 255));
        pxRect(x1 + 2, y1 + 2, x1 + g.w - 3, y1 + g.h - 3);
    }
    pxFgc(colour);
    pxMask(x1, y1, x1 + g.w - 1, y1 + g.h - 1, g.rows, 2);
    pxFgc(fg);
}

// Measures in the font that is in force, so the font must be selected first. Null text or a length
// of 0 or less gives 0.
int SvArea_Text_Width(const char *text, int n) {
    if (!text || n <= 0) return 0;
    int box[4];
    pxQTxX(text, n, box);
    return box[2] - box[0];
}

// The user pointer is the record that was registered with the area. An inactive area is left
// unpainted.
void SvArea_Paint_Callback(int, int sx, int sy, int left, int top, int right, int bottom, void *user) {
    auto *rec = static_cast<SvArea_Record *>(user);
    if (rec && rec->active) SvArea_Paint(sx, sy, left, top, right, bottom, rec);
}

void SvArea_Paint(int sx, int sy, int left, int top, int right, int bottom, SvArea_Record *rec) {
    if (!rec) return;
    colours();
    Saved_State saved;
    // The frame lies two pixels outside the view, so it must be drawn before the viewport is
    // narrowed to it.
    if (rec->frame) Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
    pxView(left, top, right, bottom);
    // The earlier buffer setting is kept and goes back at the end, after the last node, so the
    // ground and the nodes are all drawn under the same setting.
    int buffer = pxBuff(-1);
    pxFgc(rec->background);
    pxRect(left, top, right, bottom);
    for (SvArea_Node *n = rec->first; n; n = n->next) paint_node(n, rec, sx, sy, left, top, right, bottom);
    pxBuff(buffer);
}

// Breaks the text into lines anew at each paint and stores in st->lines pointers into node->text
// itself, so the table goes stale once the text is changed or moved. The last entry normally
// points at the terminator: "ab\ncd" gives starts 0, 3 and 5, that is two lines and three entries.
void SvArea_Paint_Editor(SvArea_Node *node, int x1, int y1, int x2, int y2) {
    if (!node) return;
    auto *st = static_cast<SvArea_Editor_State *>(const_cast<void *>(node->object2));
    if (!st || !node->text) return;
    colours();
    Saved_State saved;
    int vp[4];
    pxQVwp(vp);
    pxView(std::max(vp[0], x1 + 1), std::max(vp[1], y1 + 1), std::min(vp[2], x2 - 1), std::min(vp[3], y2 - 1));
    pxFgc(node->aux3);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // Offset of the last visible line from the first, at 14 pixels a line. A height of 162 gives
    // 10, so eleven lines fit.
    st->last_offset = (y2 - y1 - 22) / 14;
    st->text = node->text;
    Pop_RFont(st->font);
    int limit = x2 - x1 - 20;
    char *p = node->text;
    int k = 0;
    for (;;) {
        // The table grows fourfold, so the capacity must start above zero. If realloc fails, the
        // old table stays valid and entries still counts what was stored; the text after it is not
        // shown in this paint.
        if (k >= st->capacity) {
            int cap = st->capacity * 4;
            auto *lines = static_cast<char **>(std::realloc(st->lines, (std::size_t)cap * sizeof(char *)));
            if (!lines) break;
            st->lines = lines;
            st->capacity = cap;
        }
        st->lines[k] = p;
        st->entries = k + 1;
        if (*p == 0) break;
        char *q = p, *blank = nullptr;
        for (;;) {
            if (*q == 0) break;
            if (*q == '\n') {
                ++q;
                break;
            }
            // Breaks after the last blank that fitted, or in the middle of a word if there was
            // none. With font 0 and a limit of 60, "hello world" reaches 8 * 8 - 3 = 61 at its
            // eighth character, so the next line starts with "world". The test q > p lets the
            // first character through whatever its width.
            if (q > p && editor_width(st, p, (int)(q - p + 1)) > limit) {
                q = blank ? blank + 1 : q;
                break;
            }
            if (*q == ' ') blank = q;
            ++q;
        }
        if (q == p) ++q;  // a single character wider than the editor still makes progress
        p = q;
        ++k;
    }
    // The selection may have been made backwards, so its ends are sorted first. Null ends mean
    // that nothing is selected.
    char *sel_lo = std::min(st->sel_start, st->sel_end), *sel_hi = std::max(st->sel_start, st->sel_end);
    for (int line = st->first_line; line < st->entries && line <= st->first_line + st->last_offset; ++line) {
        char *start = st->lines[line];
        if (*start == 0) break;
        char *end = line + 1 < st->entries ? st->lines[line + 1] : start + std::strlen(start);
        int len = (int)(end - start);
        // The newline belongs to its line in the table but is neither measured nor drawn.
        if (len > 0 && start[len - 1] == '\n') --len;
        int base = y1 + 16 + 14 * (line - st->first_line);
        if (sel_lo && sel_lo != sel_hi && sel_lo < start + len + 1 && sel_hi > start) {
            // Cuts the selection to this line. In font 0, characters 1 to 3 of a line run from x1
            // + 12 to x1 + 28, and the bar is filled before the text so that the letters stay
            // readable.
            char *a = std::max(sel_lo, start), *b = std::min(sel_hi, start + len);
            int xa = x1 + 7 + editor_width(st, start, (int)(a - start));
            int xb = x1 + 7 + editor_width(st, start, (int)(b - start));
            pxFgc(c_selection);
            pxRect(xa, base - 10, xb + 1, base + 2);
        }
        pxFgc(node->colour);
        if (len > 0) pxText(x1 + 7, base, start, len);
    }
    // Filling the ground has wiped out the cursor, so its old place is forgotten. Otherwise the
    // next SvArea_Editor_Draw_Cursor would paint a background line through fresh text.
    st->cursor_x = 0;
    Push_RFont();
}

void SvArea_Paint_Editor_Bars(SvArea_Editor_State *st) {
    if (!st) return;
    colours();
    Saved_State saved;
    // Part of the permitted length in use, rounded to whole pixels: 50 of 200 characters on a
    // 200-pixel bar give 50. Without a maximum there is no bar and no division.
    int fill = st->max_length > 0 ? (int)((double)(st->x2 - st->x1 - 7) * st->length / st->max_length + 0.5) : 0;
    pxFgc(c_fill_bar);
    if (fill > 0) pxRect(st->x1 + 2, st->y2 - 3, st->x1 + 2 + fill - 1, st->y2 - 2);
    if (st->entries > st->last_offset && st->entries > 1) {
        int h = st->y2 - st->y1 - 4;
        int a = st->y1 + 2 + h * st->first_line / (st->entries - 1);
        int b = st->y1 + 2 + h * (st->first_line + st->last_offset + 1) / (st->entries - 1);
        pxFgc(c_line_bar);
        pxRect(st->x2 - 3, a, st->x2 - 2, std::min(b, st->y2 - 2));
    }
}

// Relies on the line starts ascending. A pointer equal to a line's start belongs to that line and
// not to the end of the one before; a pointer before the first line gives 0.
int SvArea_Editor_Line_Of(const SvArea_Editor_State *st, const char *p) {
    int i = 0;
    while (i + 1 < st->entries && !(p < st->lines[i + 1])) ++i;
    return i;
}

void SvArea_Editor_Draw_Cursor(SvArea_Editor_State *st) {
    if (!st || !st->cursor) return;
    colours();
    Saved_State saved;
    // The old cursor is painted over before the visibility test, so it also disappears when the
    // new position is scrolled out of view. A cursor_x of 0 means that none is on the screen.
    if (st->cursor_x != 0) {
        pxFgc(st->background);
        pxLine(st->cursor_x, st->cursor_y - 10, st->cursor_x, st->cursor_y + 4);
        st->cursor_x = 0;
    }
    int line = SvArea_Editor_Line_Of(st, st->cursor);
    if (line < st->first_line || line > st->first_line + st->last_offset) return;
    Pop_RFont(st->font);
    char *start = st->lines[line];
    // Two pixels after the text before the cursor, or at the margin when it stands at the line's
    // start. Three characters in font 0 give 21 + 2, so x1 + 30.
    int x = st->x1 + 7 + (st->cursor > start ? editor_width(st, start, (int)(st->cursor - start)) + 2 : 0);
    Push_RFont();
    int y = st->y1 + 16 + 14 * (line - st->first_line);
    pxFgc(c_cursor);
    pxLine(x, y - 10, x, y + 4);
    st->cursor_x = x, st->cursor_y = y;
}

// Takes away the tooltip on show before anything else, so a call with empty text or first_line 0
// just hides it. Otherwise first_line is the number of font heights from the top to the first line
// of text.
void SvArea_Show_Tooltip(const char *text, int first_line) {
    if (g_tip_shown) {
        Restore_Screen_Rectangle(g_tip[0], g_tip[1], g_tip[2], g_tip[3]);
        g_tip_shown = false;
    }
    if (!text || !*text || first_line == 0) return;
    Saved_State saved;
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // The tooltip font must be set before the lines are measured, as both the widths and
    // RFONT_HEIGHT go into the size of the box.
    Pop_RFont(4096);
    std::vector<std::string> lines;
    for (const char *p = text;;) {
        const char *e = std::strchr(p, '\n');
        lines.emplace_back(p, e ? (std::size_t)(e - p) : std::strlen(p));
        if (!e) break;
        p = e + 1;
    }
    int widest = 0;
    for (auto &l : lines) widest = std::max(widest, SvArea_Text_Width(l.c_str(), (int)l.size()));
    int left = M_XPOS, top = M_YPOS + 20, w = widest + 10, h = RFONT_HEIGHT * (int)lines.size() + 5;
    int right = left + w, bottom = top + h;
    // A box too near the right or bottom edge is moved back, not cut. On a screen 1024 wide a
    // right edge of 1030 becomes 1015.
    if (right >= NPIXEL_X - 8) right = NPIXEL_X - 9, left = right - w;
    if (bottom >= NPIXEL_Y - 8) bottom = NPIXEL_Y - 9, top = bottom - h;
    g_tip[0] = left, g_tip[1] = top, g_tip[2] = right, g_tip[3] = bottom;
    // The screen below must be saved after the final place is known and before the first pixel of
    // the box is drawn.
    Save_Screen_Rectangle(left, top, right, bottom);
    g_tip_shown = true;
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(left, top, right, top), pxLine(left, bottom, right, bottom);
    pxLine(left, top, left, bottom), pxLine(right, top, right, bottom);
    for (std::size_t k = 0; k < lines.size(); ++k)
        pxText(left + 5, top + RFONT_HEIGHT * ((int)k + first_line), lines[k].c_str(), -1);
    Push_RFont();
    pxFlsh();
}

// Draws nothing when all entries fit, so past that test count is greater than rows. The caller
// must have run colours() and set the viewport.
static void popup_scrollbar(int x1, int y1, int x2, int y2, int first, int rows, int count) {
    if (rows >= count) return;
    int bx = x2 - 15;
    pxFgc(c_track);
    pxRect(bx, y1 + 1, x2 - 1, y2 - 1);
    SvArea_Draw_Mask(5, bx + 1, y1 + 1, c_black);
    SvArea_Draw_Mask(6, bx + 1, y2 - 14, c_black);
    int height = y2 - y1;
    // The 32 pixels are the room for both arrows. Height 232 with 10 of 40 rows gives a thumb of
    // 50; at first = 15 it starts at y1 + 16 + 150 * 15 / 30 = y1 + 91, and at first = 30 it ends
    // at y2 - 16.
    int thumb = std::max(6, rows * (height - 32) / count);
    int range = std::max(1, count - rows);
    int at = y1 + 16 + (height - 32 - thumb) * first / range;
    pxFgc(c_popup_bg);
    pxRect(bx + 2, at, x2 - 2, at + thumb);
    pxFgc(c_black);
    pxLine(bx + 2, at, x2 - 2, at), pxLine(bx + 2, at + thumb, x2 - 2, at + thumb);
    pxLine(bx + 2, at, bx + 2, at + thumb), pxLine(x2 - 2, at, x2 - 2, at + thumb);
}

// Shows up to rows items from first on, at 13 pixels a row. The viewport is the whole screen, so
// the list may reach beyond the view area it belongs to.
void SvArea_Paint_Text_Popup(int x1, int y1, int x2, int y2, SvArea_Node *node, int first, int rows, int current) {
    if (!node) return;
    colours();
    Saved_State saved;
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int buffer = pxBuff(-1);
    pxFgc(c_popup_bg);
    pxRect(x1, y1, x2, y2);
    dotted_frame(x1, y1, x2, y2, c_black);
    const auto *items = static_cast<const SvArea_Choice_Item *>(node->cell);
    Pop_RFont(node->font);
    for (int i = first; items && i < first + rows && i < node->aux3; ++i) {
        int base = y1 + 13 * (i - first + 1);
        if (i == current) {
            pxFgc(c_popup_hi);
            // Stops short of the scroll bar, which starts at x2 - 15 and appears under the same
            // condition, rows < aux3.
            pxRect(x1 + 1, base - 11, x2 - (rows < node->aux3 ? 16 : 1), base + 3);
        }
        pxFgc(i == current ? c_popup_bg : items[i].colour);
        pxText(x1 + 6, base, items[i].text, -1);
    }
    Push_RFont();
    popup_scrollbar(x1, y1, x2, y2, first, rows, node->aux3);
    pxBuff(buffer);
}

void SvArea_Paint_Picture_Popup(int x1, int y1, int x2, int y2, SvArea_Node *node, int first, int rows, int current) {
    if (!node) return;
    colours();
    Saved_State saved;
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int buffer = pxBuff(-1);
    pxFgc(c_popup_bg);
    pxRect(x1, y1, x2, y2);
    dotted_frame(x1, y1, x2, y2, c_black);
    // Picture height plus 4 pixels for the gap and the mark. Pictures 20 high give rows of 24, so
    // the third visible row starts at y1 + 51.
    int row = node->y2 + 4;
    for (int i = first; i < first + rows && i < node->aux3; ++i) {
        int top = y1 + 3 + row * (i - first);
        if (i == current) {
            pxFgc(c_white);
            pxRect(x1 + 2, top, x1 + 5 + node->x2, top + row - 2);
            pxFgc(c_popup_hi);
            // Two nested rectangles make a frame two pixels thick, the second drawn one pixel
            // further in.
            for (int d = 0; d < 2; ++d) {
                pxLine(x1 + 2 + d, top + d, x1 + 5 + node->x2 - d, top + d);
                pxLine(x1 + 2 + d, top + row - 2 - d, x1 + 5 + node->x2 - d, top + row - 2 - d);
                pxLine(x1 + 2 + d, top + d, x1 + 2 + d, top + row - 2 - d);
                pxLine(x1 + 5 + node->x2 - d, top + d, x1 + 5 + node->x2 - d, top + row - 2 - d);
            }
        }
        // Source column 0 is used throughout, the enabled pictures of kind 17, with the row chosen
        // by the item's index and not by its place in the window.
        pxDrawPartialTransparentDIB(node->text, 0, i * node->y2, node->x2 - 1, i * node->y2 + node->y2 - 1, x1 + 4,
                                    top + 1, x1 + 3 + node->x2, top + node->y2, 201, -1, 255, 255, 255);
    }
    popup_scrollbar(x1, y1, x2, y2, first, rows, node->aux3);
    pxBuff(buffer);
}
