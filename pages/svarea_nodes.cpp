// Display-list nodes of the view areas: the adders that append a node pointing into the caller's
// record and grow the area's content extent, the setters that refine the last node, marks, and
// freeing a node with what it owns.
#include "svarea.h"
#include "page_widgets.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Returns a malloc'd copy that the node owns and free_node releases. A null text gives null, so
// adders that need a string pass "" instead, while setters pass null through to clear a field.
char *copy_text(const char *t) {
    if (!t) return nullptr;
    std::size_t n = std::strlen(t);
    char *c = static_cast<char *>(std::malloc(n + 1));
    if (c) std::memcpy(c, t, n + 1);
    return c;
}

// The extent only ever grows here, and neither SvArea_Free_List nor SvArea_Cut_At_Mark reduces it
// when nodes go.
void grow(SvArea_Record *r, int w, int h) {
    r->extent_w = std::max(r->extent_w, w);
    r->extent_h = std::max(r->extent_h, h);
}

// Gives null when the handle has no record or no node could be made. Each adder then returns
// before touching its arguments, so a bad handle is a silent no-op.
SvArea_Node *add(int handle, int kind) {
    SvArea_Record *r = SvArea_Get_Record(handle);
    if (!r) return nullptr;
    SvArea_Node *n = SvArea_New_Node(r);
    if (n) n->kind = kind;
    return n;
}

// The last node of the area when it has one of the given kinds.
SvArea_Node *last_of(int handle, std::initializer_list<int> kinds) {
    // Looks at the very last node and no further, so a setter built on this must directly follow
    // its adder. With another kind of node added in between, the setter does nothing.
    SvArea_Record *r = SvArea_Get_Record(handle);
    if (!r || !r->last) return nullptr;
    for (int k : kinds)
        if (r->last->kind == k) return r->last;
    return nullptr;
}

// The adders keep this result in x2 and strip the bit from the font they store, so weight and font
// travel separately.
int bold_style(int font) { return (font & RFONT_BOLD_BIT) ? 1 : 0; }

// What is freed must match what the adders copied. Strings set later, such as a hit rectangle's
// label or a field's note, name and unit, are freed even if they were never set, so a new node has
// to start with null pointers. The objects, values and cells a node points to belong to the caller
// and are left alone. A new kind that owns memory needs its own case here.
void free_node(SvArea_Node *n) {
    switch (n->kind) {
    case 1: case 3: case 6: case 7: case 8: case 9: case 12: case 17: std::free(n->text); break;
    case 10: std::free(n->text2), std::free(n->text), std::free(n->name), std::free(n->unit); break;
    // In a text field, text is the caller's own edit buffer, so only the note in text2 is freed.
    // The editor, kind 19, leaves its text alone for the same reason.
    case 15: std::free(n->text2); break;
    case 18: std::free(n->text2), std::free(n->text); break;
    case 19:
        if (auto *st = static_cast<SvArea_Editor_State *>(const_cast<void *>(n->object2))) {
            std::free(st->lines);
            std::free(st);
        }
        break;
    default: break;
    }
    std::free(n);
}

} // namespace

// Measures with the style bits masked off, so a bold label is given the width of its plain form.
// Null or empty text returns 0 without touching the font.
int SvArea_Node_Text_Width(const char *text, int font) {
    if (!text || !*text) return 0;
    Pop_RFont(font & ~RFONT_STYLE_MASK);
    int box[4];
    pxQTxX(text, -1, box);
    Push_RFont();
    return box[2] - box[0];
}

// Empties the list but keeps the record, which can take new nodes afterwards. Each next pointer is
// read before its node is freed.
void SvArea_Free_List(SvArea_Record *rec) {
    if (!rec) return;
    for (SvArea_Node *n = rec->first; n;) {
        SvArea_Node *next = n->next;
        free_node(n);
        n = next;
    }
    rec->first = rec->last = nullptr;
}

void SvArea_Add_Text(int handle, int x, int y, const char *text, int font, int colour, int align) {
    SvArea_Node *n = add(handle, 1);
    if (!n) return;
    // The style bits are tested in a fixed order and the first match wins: a font with both
    // 0x20000 and 0x10000 set stores 2, not 1.
    n->x2 = (font & 0x20000) ? 2 : (font & 0x40000) ? 3 : (font & 0x10000) ? 1 : 0;
    n->font = font & ~RFONT_STYLE_MASK;
    n->colour = colour;
    int w = SvArea_Node_Text_Width(text, n->font);
    // With align 1, x is the right edge. For x = 200 and a width of 60 the node starts at 140, and
    // the extent below becomes 140 + 60 + 10 = 210.
    n->x = align == 1 ? x - w : x;
    n->y = y;
    n->text = copy_text(text ? text : "");
    grow(SvArea_Get_Record(handle), n->x + w + 10, y + 10);
}

void SvArea_Add_Line(int handle, int x1, int y1, int x2, int y2, int colour) {
    SvArea_Node *n = add(handle, 2);
    if (!n) return;
    n->colour = colour, n->x = x1, n->y = y1, n->x2 = x2, n->y2 = y2;
    // The corners may come in either order, so the larger of each pair decides the extent.
    grow(SvArea_Get_Record(handle), std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void SvArea_Add_Picture(int handle, const char *file, int x1, int y1, int x2, int y2, int colour) {
    SvArea_Node *n = add(handle, 3);
    if (!n) return;
    // aux starts at 0 and becomes 1 through SvArea_Pin_Picture.
    n->colour = colour, n->x = x1, n->y = y1, n->x2 = x2, n->y2 = y2, n->aux = 0;
    n->text = copy_text(file ? file : "");
    grow(SvArea_Get_Record(handle), std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void SvArea_Add_Paint_Callback(int handle, int x1, int y1, int x2, int y2, void *user, SvArea_Paint_Fn fn) {
    SvArea_Node *n = add(handle, 4);
    if (!n) return;
    // user is kept as a bare pointer, so it has to stay valid as long as the node does.
    n->x = x1, n->y = y1, n->x2 = x2, n->y2 = y2, n->paint = fn, n->object1 = user;
    grow(SvArea_Get_Record(handle), std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void SvArea_Add_Mask_Pattern(int handle, int x, int y, const void *mask, int colour) {
    SvArea_Node *n = add(handle, 5);
    if (!n) return;
    const auto *m = static_cast<const SvArea_Mask_Object *>(mask);
    n->colour = colour, n->x = x, n->y = y, n->object1 = mask;
    // x2 and y2 are the last pixel covered, not one past it: x = 10 and a mask 16 wide give x2 =
    // 25. A null mask counts as one pixel by one.
    n->x2 = x + (m ? m->w : 1) - 1, n->y2 = y + (m ? m->h : 1) - 1;
    grow(SvArea_Get_Record(handle), n->x2 + 10, n->y2 + 10);
}

void SvArea_Add_Rotated_Text(int handle, int x, int y, const char *text, int font, int colour, int angle) {
    SvArea_Node *n = add(handle, 6);
    if (!n) return;
    n->colour = colour, n->x2 = bold_style(font), n->font = font & ~RFONT_BOLD_BIT, n->x = x, n->y = y;
    // y2 holds a code for the angle, not a coordinate. Any angle other than 90, 180 or 270 is
    // stored as 0, unrotated.
    n->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    n->text = copy_text(text ? text : "");
    int w = SvArea_Node_Text_Width(text, n->font);
    SvArea_Record *r = SvArea_Get_Record(handle);
    // Unrotated text widens the extent by its length, and 270 degrees adds the length downwards.
    // For 90 and 180 only the anchor point plus the margin counts.
    if (n->y2 == 0) grow(r, x + w + 10, y + 10);
    else if (n->y2 == 1024) grow(r, x + 10, y + w + 10);
    else grow(r, x + 10, y + 10);
}

// Shared by check boxes and radio buttons. Unlike the text adders it keeps a null label as null,
// which measures as width 0. target and enable are stored as pointers, so both must outlive the
// node.
static SvArea_Node *add_button(int handle, int kind, int x, int y, const char *label, int font, int colour,
                               int *target, int *enable) {
    SvArea_Node *n = add(handle, kind);
    if (!n) return nullptr;
    n->colour = colour, n->x2 = bold_style(font), n->font = font & ~RFONT_BOLD_BIT, n->x = x, n->y = y;
    n->text = label ? copy_text(label) : nullptr;
    n->target = target, n->enable = enable;
    grow(SvArea_Get_Record(handle), x + SvArea_Node_Text_Width(label, n->font) + 10, y + 10);
    return n;
}

void SvArea_Add_Check_Box(int handle, int x, int y, const char *label, int font, int colour, int *target,
                          int *enable) {
    add_button(handle, 7, x, y, label, font, colour, target, enable);
}

void SvArea_Add_Radio_Button(int handle, int x, int y, const char *label, int font, int colour, int value, int *target,
                             int *enable) {
    // aux holds the value that this one button stands for; buttons of a group can share the same
    // target.
    if (SvArea_Node *n = add_button(handle, 8, x, y, label, font, colour, target, enable)) n->aux = value;
}

void SvArea_Add_Hit_Text(int handle, int x, int y, const char *text, int font, int colour, int align, int highlight,
                         int tag, int *cell) {
    SvArea_Node *n = add(handle, 9);
    if (!n) return;
    n->x2 = bold_style(font), n->font = font & ~RFONT_BOLD_BIT, n->colour = colour;
    int w = SvArea_Node_Text_Width(text, n->font);
    n->x = align == 1 ? x - w : x, n->y = y;
    n->text = copy_text(text ? text : "");
    n->aux3 = highlight;
    // The tag is a number carried in a pointer field. It must be cast back to an integer and never
    // dereferenced or freed.
    n->object2 = reinterpret_cast<const void *>(static_cast<intptr_t>(tag));
    n->cell = cell;
    grow(SvArea_Get_Record(handle), n->x + w + 10, y + 10);
}

void SvArea_Add_Float_Field(int handle, int x, int y, double *value, const char *format, int font, int colour,
                            int *enable) {
    SvArea_Node *n = add(handle, 10);
    if (!n) return;
    n->colour = colour, n->x2 = bold_style(font), n->font = font & ~(RFONT_BOLD_BIT | 0x1000), n->x = x, n->y = y;
    n->text = copy_text(format ? format : "%g");
    char buf[128];
    std::snprintf(buf, sizeof buf, n->text, 0.0);
    // aux is the length of zero printed in the field's format: "%8.2f" gives 8 and "%.3f" gives 5.
    // SvArea_Field_Text uses it as the length below which it trims no zeros.
    n->aux = (int)std::strlen(buf);
    n->value = value, n->enable = enable;
    // The extent is measured from the current value, not from zero, and a null value pointer is
    // shown as 0.
    std::snprintf(buf, sizeof buf, n->text, value ? *value : 0.0);
    grow(SvArea_Get_Record(handle), x + SvArea_Node_Text_Width(buf, n->font) + 10, y + 10);
}

void SvArea_Add_Filled_Rect(int handle, int x1, int y1, int x2, int y2, int colour) {
    SvArea_Node *n = add(handle, 11);
    if (!n) return;
    n->colour = colour, n->x = x1, n->y = y1, n->x2 = x2, n->y2 = y2;
    // Unlike lines and pictures, a filled rectangle adds no margin, so a background does not push
    // the content extent past its own edge.
    grow(SvArea_Get_Record(handle), std::max(x1, x2), std::max(y1, y2));
}

void SvArea_Add_Hit_Rect(int handle, int x1, int y1, int x2, int y2, int tag, int *cell) {
    SvArea_Node *n = add(handle, 12);
    if (!n) return;
    n->x = x1, n->y = y1, n->x2 = x2, n->y2 = y2, n->aux = 0;
    n->object2 = reinterpret_cast<const void *>(static_cast<intptr_t>(tag));
    n->cell = cell;
    grow(SvArea_Get_Record(handle), x2 + 10, y1 + 10);
}

void SvArea_Add_Mark(int handle, int key) {
    // A mark has no position and leaves the extent alone; its key in aux is what
    // SvArea_Cut_At_Mark searches for.
    if (SvArea_Node *n = add(handle, 13)) n->aux = key;
}

void SvArea_Add_TreeView_Image(int handle, const void *image, int x1, int y1, int x2, int y2, int colour) {
    SvArea_Node *n = add(handle, 14);
    if (!n) return;
    n->colour = colour, n->x = x1, n->y = y1, n->x2 = x2, n->y2 = y2, n->object2 = image;
    grow(SvArea_Get_Record(handle), std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void SvArea_Add_Text_Field(int handle, int x, int y, char *buffer, int font, int colour, int *enable) {
    SvArea_Node *n = add(handle, 15);
    if (!n) return;
    n->colour = colour, n->x2 = bold_style(font), n->font = font & ~(RFONT_BOLD_BIT | 0x1000), n->x = x, n->y = y;
    // The text length at the time of adding is kept in aux, and y2 starts equal to it.
    // SvArea_Set_Text_Field_Width can later lower y2 but not raise it above aux.
    n->aux = buffer ? (int)std::strlen(buffer) : 0;
    n->y2 = n->aux;
    // The buffer is not copied, so it must outlive the node.
    n->text = buffer, n->enable = enable;
    grow(SvArea_Get_Record(handle), x + SvArea_Node_Text_Width(buffer, n->font) + 10, y + 10);
}

void SvArea_Add_Choice_List(int handle, int x, int y, const SvArea_Choice_Item *items, int font, int width_chars,
                            int count, int *index, int *enable) {
    SvArea_Node *n = add(handle, 16);
    if (!n) return;
    // For a choice list colour holds the width in characters, and aux below holds the same width
    // in pixels, counted in spaces of font 0.
    n->colour = width_chars, n->x2 = bold_style(font), n->font = font & ~RFONT_BOLD_BIT, n->x = x, n->y = y;
    n->aux = width_chars * SvArea_Node_Text_Width(" ", 0);
    n->aux3 = count, n->target = index, n->enable = enable;
    // The item array is referenced, not copied; the cast only fits it into the cell field.
    n->cell = const_cast<SvArea_Choice_Item *>(items);
    // An index outside the list is corrected in the caller's own variable: 7 with 5 items becomes
    // 0. With a count of 0 it also ends up as 0, so 0 does not prove that an item exists.
    if (index && (*index < 0 || *index >= count)) *index = 0;
    grow(SvArea_Get_Record(handle), x + n->aux + 10, y + 10);
}

void SvArea_Add_Picture_List(int handle, int x, int y, const char *file, int cell_w, int cell_h, int count, int *index,
                             int *enable) {
    SvArea_Node *n = add(handle, 17);
    if (!n) return;
    n->x = x, n->y = y, n->x2 = cell_w, n->y2 = cell_h, n->aux3 = count, n->target = index, n->enable = enable;
    n->text = copy_text(file ? file : "");
    if (index && (*index < 0 || *index >= count)) *index = 0;
    grow(SvArea_Get_Record(handle), x + cell_w + 31, y + cell_h + 16);
}

void SvArea_Add_Image_Button(int handle, int x, int y, int w, int h, const char *file, int source_row, int transparent,
                             int cursor, const char *tooltip, int tag, int *cell, int *enable) {
    SvArea_Node *n = add(handle, 18);
    if (!n) return;
    // x2 and y2 are x + w and y + h here, one past the image, unlike the inclusive corner of a
    // mask pattern.
    n->x = x, n->y = y, n->x2 = x + w, n->y2 = y + h, n->aux = source_row, n->aux3 = transparent;
    // Several fields are reused for this kind: colour carries the cursor, font the tag and target
    // the cell. Code that reads colour or font must check the kind first.
    n->colour = cursor, n->font = tag, n->target = cell, n->enable = enable;
    n->text = copy_text(file ? file : "");
    n->text2 = tooltip ? copy_text(tooltip) : nullptr;
    grow(SvArea_Get_Record(handle), std::max(n->x, n->x2), std::max(n->y, n->y2));
}

void SvArea_Add_Text_Editor(int handle, int x1, int y1, int x2, int y2, char *buffer, int max_length, int text_colour,
                            int background, int frame, int *enable) {
    SvArea_Node *n = add(handle, 19);
    if (!n) return;
    n->colour = text_colour, n->x = x1, n->y = y1, n->x2 = x2, n->y2 = y2, n->aux3 = background, n->aux = frame;
    n->text = buffer, n->enable = enable;
    // The zeroed editing state belongs to the node and is released by free_node. If it cannot be
    // allocated, object2 stays null, which is why free_node and SvArea_Set_Editor_Font test it.
    auto *st = static_cast<SvArea_Editor_State *>(std::calloc(1, sizeof(SvArea_Editor_State)));
    if (st) {
        st->capacity = 50;
        st->lines = static_cast<char **>(std::calloc((std::size_t)st->capacity, sizeof(char *)));
        st->font = RFONT_EDITOR;
        st->max_length = max_length;
        st->length = buffer ? (int)std::strlen(buffer) : 0;
        // The state points back at its node, so it must not be used once the node is freed.
        st->node = n;
    }
    n->object2 = st;
    grow(SvArea_Get_Record(handle), x2 + 4, y2 + 4);
}

void SvArea_Pin_Picture(int handle) {
    if (SvArea_Node *n = last_of(handle, {3})) n->aux = 1;
}
void SvArea_Set_Button_States(int handle, const void *selected, const void *clear) {
    // Both state images stay the caller's; the node stores only the pointers.
    if (SvArea_Node *n = last_of(handle, {7, 8})) n->object1 = selected, n->object2 = clear;
}
void SvArea_Set_Hit_Rect_Style(int handle, int cursor) {
    if (SvArea_Node *n = last_of(handle, {12})) n->aux = cursor;
}
void SvArea_Set_Hit_Rect_Label(int handle, const char *text, int font, int colour, int flag) {
    SvArea_Node *n = last_of(handle, {12});
    if (!n) return;
    // Frees an earlier label first, so calling this again replaces it, and a null text removes it.
    std::free(n->text);
    n->text = copy_text(text);
    // Packs two flags into one number: bold adds 1 and flag 1 adds 16, so both together give 17.
    n->aux3 = ((font & RFONT_BOLD_BIT) ? 1 : 0) + (flag == 1 ? 16 : 0);
    n->font = font & ~RFONT_BOLD_BIT;
    n->colour = colour;
}
void SvArea_Set_Text_Field_Width(int handle, int visible) {
    // Caps the width at the length recorded on adding: asking for 40 on a field of 12 gives 12.
    if (SvArea_Node *n = last_of(handle, {15})) n->y2 = std::min(visible, n->aux);
}
void SvArea_Set_Field_Note(int handle, const char *note) {
    if (SvArea_Node *n = last_of(handle, {10, 15})) {
        std::free(n->text2);
        n->text2 = copy_text(note);
    }
}
void SvArea_Set_Field_Name(int handle, const char *name, const char *unit) {
    // the last numeric field, also when its row's unit was added after it
    SvArea_Record *r = SvArea_Get_Record(handle);
    // Walks the whole list and keeps the last match, so unlike the last_of setters this still
    // works after other nodes have followed the field.
    SvArea_Node *field = nullptr;
    for (SvArea_Node *n = r ? r->first : nullptr; n; n = n->next)
        if (n->kind == 10) field = n;
    if (!field) return;
    std::free(field->name);
    std::free(field->unit);
    field->name = copy_text(name);
    field->unit = copy_text(unit);
}
std::string SvArea_Field_Box_Text(const SvArea_Node *n) {
    char buf[128];
    // Prints the same zero text whose length SvArea_Add_Float_Field stored in aux.
    std::snprintf(buf, sizeof buf, n && n->text ? n->text : "%g", 0.0);
    return buf;
}
int SvArea_Field_Text(const SvArea_Node *n, char *buf, int size) {
    if (!buf || size <= 0) return 0;
    buf[0] = 0;
    if (!n) return 0;
    int len = std::snprintf(buf, (std::size_t)size, n->text ? n->text : "%g", n->value ? *n->value : 0.0);
    // snprintf returns the length it would have needed, or a negative number on error. With size 8
    // and 12 characters needed, len becomes 7, the length really in buf.
    len = std::clamp(len, 0, size - 1);
    // a value that rounds to zero from below (a load converted to -1e-13) shows as zero, not "-0.00"
    if (char *minus = std::strchr(buf, '-'); minus && !std::strpbrk(buf, "123456789")) {
        // After a space the minus is blanked so that padded text keeps its width: "   -0.00"
        // becomes "    0.00". Otherwise the rest moves left by one, terminator included, and len
        // drops by one.
        if (minus > buf && minus[-1] == ' ') {
            *minus = ' ';
        } else {
            std::memmove(minus, minus + 1, std::strlen(minus));
            --len;
        }
    }
    const char *dot = std::strchr(buf, '.');
    // Without a point the trailing zeros are part of the number, and with an exponent they belong
    // to the power of ten, so neither form is trimmed.
    if (!dot || std::strpbrk(buf, "eE")) return len;
    // Zeros after the point are dropped only while the text is longer than aux. With "%.3f", where
    // aux is 5, 12.500 becomes "12.50" and stops there.
    const int point = int(dot - buf);
    while (len > n->aux && len > point + 1 && buf[len - 1] == '0') buf[--len] = 0;
    // Drops a bare point if the text is still too long: 12345.000 is trimmed to "12345." and then
    // to "12345".
    if (len > n->aux && len == point + 1) buf[--len] = 0;
    return len;
}
void SvArea_Set_Value_Check(int handle, SvArea_Value_Check check) {
    SvArea_Node *n = last_of(handle, {7, 8, 10, 16, 17});
    if (!n) return;
    n->check = check;
}
void SvArea_Set_Checked_Range(int handle, const Value_Range *range) {
    SvArea_Record *r = SvArea_Get_Record(handle);
    SvArea_Node *field = nullptr;
    for (SvArea_Node *n = r ? r->first : nullptr; n; n = n->next)
        if (n->kind == 10) field = n;
    if (field) field->checked_range = range;
}
// Run this after the fields have their checks and checked ranges. Bounds already set on a field
// win, and such a field is skipped, so a second call does not change it.
void SvArea_Take_Field_Ranges(int handle) {
    SvArea_Record *r = SvArea_Get_Record(handle);
    for (SvArea_Node *n = r ? r->first : nullptr; n; n = n->next) {
        if (n->kind != 10 || n->bounds) continue;
        if (n->checked_range) {
            n->bounds = n->checked_range;
            // the clamp held the value to a range of its own; the field's range replaces it
            if (Page_Clamp_Bounds(n->check)) n->check = nullptr;
        } else {
            // Without a checked range the bounds come from the clamp itself, and the check stays
            // in place.
            n->bounds = Page_Clamp_Bounds(n->check);
        }
    }
}
void SvArea_Set_Value_Bounds(int handle, const Value_Range *bounds) {
    SvArea_Record *r = SvArea_Get_Record(handle);
    SvArea_Node *field = nullptr;
    for (SvArea_Node *n = r ? r->first : nullptr; n; n = n->next)
        if (n->kind == 10) field = n;
    if (field) field->bounds = bounds;
}
void SvArea_Refuse_Corrected_Value(int handle) {
    SvArea_Record *r = SvArea_Get_Record(handle);
    SvArea_Node *field = nullptr;
    for (SvArea_Node *n = r ? r->first : nullptr; n; n = n->next)
        if (n->kind == 10) field = n;
    if (field) field->refuse_corrected = 1;
}
void SvArea_Set_Field_Bounds(int handle, const double *cell, const Value_Range *bounds, const char *range) {
    SvArea_Record *r = SvArea_Get_Record(handle);
    // Sets every numeric field bound to this cell, not just the last one, and replaces earlier
    // bounds. A null cell skips the walk; otherwise it would match fields that have no value
    // pointer.
    for (SvArea_Node *n = r && cell ? r->first : nullptr; n; n = n->next)
        if (n->kind == 10 && n->value == cell) n->bounds = bounds, n->object1 = range;
}
void SvArea_Set_Value_Range(int handle, const char *range) {
    // the last numeric field, also when its row's unit was added after it
    SvArea_Record *r = SvArea_Get_Record(handle);
    SvArea_Node *field = nullptr;
    for (SvArea_Node *n = r ? r->first : nullptr; n; n = n->next)
        if (n->kind == 10) field = n;
    // The range text is not copied or freed by the node, so it must outlive it.
    if (field) field->object1 = range;
}
void SvArea_Set_Editor_Font(int handle, int font) {
    if (SvArea_Node *n = last_of(handle, {19}))
        if (auto *st = static_cast<SvArea_Editor_State *>(const_cast<void *>(n->object2))) st->font = font;
}

// Removes the first mark with this key and everything after it: A, mark 5, B, C cut at 5 leaves A.
// The tail of a page can then be rebuilt by adding the mark and its nodes again. An unknown key
// changes nothing.
void SvArea_Cut_At_Mark(int handle, int key) {
    SvArea_Record *r = SvArea_Get_Record(handle);
    if (!r) return;
    SvArea_Node *prev = nullptr;
    for (SvArea_Node *n = r->first; n; prev = n, n = n->next) {
        if (n->kind != 13 || n->aux != key) continue;
        if (prev) prev->next = nullptr;
        else r->first = nullptr;
        // last must move back before the tail is freed, since later adders and setters work from
        // it. It becomes null when the mark was the first node.
        r->last = prev;
        while (n) {
            SvArea_Node *next = n->next;
            free_node(n);
            n = next;
        }
        return;
    }
}
