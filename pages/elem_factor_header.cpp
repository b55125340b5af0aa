// Factor column sets (column definitions of factor tables, header and legend drawing), the
// program-hints page with its reactivation button, and the remark editor dialog.
#include "elem_factor_header.h"

#include "elem_context.h"
#include "model_draw.h"
#include "regdlg.h"
#include "svarea.h"
#include "text_blocks.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Widgets take the address of an enable flag, not its value, so the constants 1 and 0 need cells
// of their own.
int g_one = 1, g_zero = 0;
// The hints page's button gets this cell's address. The page reads it as a request on its next
// build and then clears it.
int g_reactivate = 0;
char g_button_text[64];
// Buffer that _Remark_Page_Builder hands to the text editor. Elem_Remark_Dialog sets it only while
// its dialog runs, because a page builder has no parameter for it.
char *g_edit = nullptr;
constexpr int kRemarkMax = 5000;

int half_away(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

// n counts characters without the terminator, so dst must hold n + 1 bytes; callers pass the array
// size less one. Longer text is cut and null becomes an empty string.
void copy_bounded(char *dst, const char *src, std::size_t n) {
    std::snprintf(dst, n + 1, "%s", src ? src : "");
}

void column_defaults(FactorQuery_Column &c, int k) {
    std::memset(&c, 0, sizeof c);
    copy_bounded(c.description, "Welcher Faktor ?", 99);
    copy_bounded(c.symbol, "???", 49);
    copy_bounded(c.unit, "???", 19);
    // 68 is the default width 63 plus the gap 5, so untouched columns lie edge to edge: column 2
    // starts at 136.
    c.x = 68 * k;
    c.parameter = 6;
    c.width = 63;
    c.gap = 5;
}

void reset_values(FactorQuery_Set *set) {
    const int v[5] = {0, 1, 1, 0, 0};
    std::memcpy(set->values, v, sizeof v);
    set->count = 0;
    // FactorQuery_Draw_Set_Header heeds only values above 0, so -1 means the rule has no minimum
    // end.
    set->min_rule_end = -1;
}

// Allocates at least one column even for n <= 0, so a null result means that memory ran out and
// not that the set is empty. Capacity stays at the requested n, or 0 on failure, which makes
// FactorQuery_Add refuse.
FactorQuery_Column *reserve(FactorQuery_Set *set, int n, FactorQuery_Column **where) {
    n = std::max(0, n);
    auto *cols = static_cast<FactorQuery_Column *>(std::calloc((std::size_t)std::max(1, n), sizeof(FactorQuery_Column)));
    set->capacity = cols ? n : 0;
    for (int k = 0; cols && k < n; ++k) column_defaults(cols[k], k);
    *where = cols;
    return cols;
}

// The count word of the hints page: "keiner", "einer", "zwei" ... "neun", else the digits.
const char *count_word(int n) {
    static const char *const words[10] = {"keiner", "einer", "zwei", "drei", "vier",
                                          "f\x81nf", "sechs", "sieben", "acht", "neun"};
    // Shared by all calls outside 0 to 9: the next such call overwrites the text returned earlier.
    static char digits[16];
    if (n >= 0 && n <= 9) return words[n];
    std::snprintf(digits, sizeof digits, "%d", n);
    return digits;
}

int centred_x(int w, const char *text) {
    // The 3 taken off here is added again below, so the result is half of the page width less the
    // full label width: w 440 and a label of 103 give 168.5, rounded to 169. Empty text yields the
    // page centre.
    int t = Elem_Label_Width(text, 0x1000) - (text && *text ? 3 : 0);
    if (!text || !*text) return w / 2;
    return half_away((w - (t + 3)) / 2.0);
}

void symbol_centred(int cx, int y, const char *symbol, const char *index) {
    if (index && *index) {
        _Symbol_Label_At(cx, y, symbol, index, 2, 4, &g_one);
    } else {
        // The width is measured in the font now set, so callers must choose the font before they
        // call.
        int w = Elem_Label_Width(symbol, Elem_Get_Font());
        _Label_Flag(cx - half_away(w / 2.0), y, symbol, 1);
    }
}

void unit_centred(int cx, int y, const char *unit) {
    int w = Elem_Label_Width(unit, Elem_Get_Font());
    _Label_Flag(cx - half_away(w / 2.0), y, unit, 1);
}

} // namespace

// Old pointers are overwritten without being freed, so a set that already holds columns must go
// through FactorQuery_Free first. own and columns then point to the same array.
FactorQuery_Column *FactorQuery_Init(FactorQuery_Set *set, int n) {
    if (!set) return nullptr;
    set->first = 0;
    set->left_offset = 0;
    reset_values(set);
    set->own = reserve(set, n, &set->columns);
    return set->columns;
}

// Leaves first and left_offset as they are, so the caller must have set them: FactorQuery_Width
// reads left_offset. The array also lands in *columns, and own stays null.
FactorQuery_Column *FactorQuery_Init_Extern(FactorQuery_Set *set, int n, FactorQuery_Column **columns) {
    if (!set || !columns) return nullptr;
    reset_values(set);
    set->own = nullptr;
    set->columns = nullptr;
    reserve(set, n, columns);
    set->columns = *columns;
    return *columns;
}

void FactorQuery_Free(FactorQuery_Set *set) {
    if (!set) return;
    set->count = 0;
    // With caller-held columns own is null and the array is released through columns, so the
    // caller's pointer is dead afterwards. Clearing both pointers makes a second call harmless.
    std::free(set->own ? set->own : set->columns);
    set->own = set->columns = nullptr;
    set->capacity = 0;
}

int FactorQuery_Width(const FactorQuery_Set *set) {
    if (!set) return 0;
    // The fixed 8 is a left margin: with no offset and two columns of 63 + 5 the width is 8 + 136
    // = 144.
    int w = set->left_offset + 8;
    for (int k = 0; k < set->count; ++k) w += set->columns[k].width + set->columns[k].gap;
    return w;
}

FactorQuery_Column *FactorQuery_Add(FactorQuery_Set *set, const char *description, const char *symbol,
                                    const char *index, const char *unit, int parameter, int width, int gap) {
    if (!set || !set->columns || set->count >= set->capacity) return nullptr;
    // Must be taken before count grows, so that the new column starts where the previous one and
    // its gap end. With left_offset 0 the first starts at 8, and after a width of 50 and a gap of
    // 5 the second starts at 63.
    int x = FactorQuery_Width(set);
    FactorQuery_Column &c = set->columns[set->count++];
    copy_bounded(c.description, description, 99);
    copy_bounded(c.symbol, symbol, 49);
    copy_bounded(c.index, index, 9);
    copy_bounded(c.unit, unit, 19);
    c.x = x, c.parameter = parameter, c.width = width, c.gap = gap;
    return &c;
}

// Draws above y: symbols at y - 31, units at y - 15 and the rule at y - 9. The caller's font and
// colour are not restored; font 0x1000 stays set, even when there are no columns.
void FactorQuery_Draw_Header(int x, int y, int, int n, const FactorQuery_Column *columns) {
    Elem_Set_Font(0x11000);
    Elem_Set_Colour(BLACK_CI);
    if (n < 1 || !columns) {
        Elem_Set_Font(0x1000);
        return;
    }
    for (int k = 0; k < n; ++k) {
        const FactorQuery_Column &c = columns[k];
        symbol_centred(x + c.x + half_away(c.width / 2.0), y - 31, c.symbol, c.index);
    }
    Elem_Set_Font(0x1000);
    Elem_Set_Colour(Nearest_RGB_Color(160, 160, 164));
    for (int k = 0; k < n; ++k) unit_centred(x + columns[k].x + half_away(columns[k].width / 2.0), y - 15, columns[k].unit);
    Elem_Set_Colour(BLACK_CI);
    MDraw_Set_Line_Switch(1);
    const FactorQuery_Column &last = columns[n - 1];
    MDraw_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void FactorQuery_Draw_Set_Header(int x, int y, const FactorQuery_Set *set) {
    if (!set || set->count < 1 || !set->columns) return;
    int colour = Elem_Get_Colour(), font = Elem_Get_Font();
    bool units = false;
    // One column with a unit is enough to reserve the unit row. Without any, the symbols drop from
    // y - 31 to y - 16, close to the rule.
    for (int k = 0; k < set->count; ++k) units = units || set->columns[k].unit[0];
    Elem_Set_Font(0x11000);
    Elem_Set_Colour(BLACK_CI);
    for (int k = 0; k < set->count; ++k) {
        const FactorQuery_Column &c = set->columns[k];
        symbol_centred(x + c.x + half_away(c.width / 2.0) - 4, units ? y - 31 : y - 16, c.symbol, c.index);
    }
    if (units) {
        Elem_Set_Font(0x1000);
        Elem_Set_Colour(Nearest_RGB_Color(160, 160, 164));
        for (int k = 0; k < set->count; ++k)
            unit_centred(x + set->columns[k].x + half_away(set->columns[k].width / 2.0) - 4, y - 15, set->columns[k].unit);
    }
    Elem_Set_Colour(BLACK_CI);
    MDraw_Set_Line_Switch(1);
    int end = x + FactorQuery_Width(set);
    // min_rule_end is an absolute x coordinate, not a width, and can only lengthen the rule.
    if (set->min_rule_end > 0) end = std::max(end, set->min_rule_end);
    MDraw_Line(x, y - 9, end, y - 9);
    Elem_Set_Colour(colour);
    Elem_Set_Font(font);
}

// Returns the number of lines drawn, 18 apart, which is less than n when columns lack a
// description.
int FactorQuery_Draw_Legend(int x, int y, int n, const FactorQuery_Column *columns) {
    Elem_Set_Colour(Nearest_RGB_Color(128, 128, 128));
    Elem_Set_Font(0x1000);
    if (n < 1 || !columns) return 0;
    // Offset of the descriptions, estimated at 8 per symbol character and 6 per index character
    // plus 5, but at least 50. A symbol of 5 and an index of 3 characters give 40 + 18 + 5 = 63.
    int f = 50;
    for (int k = 0; k < n; ++k)
        if (columns[k].description[0])
            f = std::max(f, 8 * (int)std::strlen(columns[k].symbol) + 6 * (int)std::strlen(columns[k].index) + 5);
    int lines = 0;
    for (int k = 0; k < n; ++k) {
        const FactorQuery_Column &c = columns[k];
        if (!c.description[0]) continue;
        if (c.index[0]) _Symbol_Label(x, y, c.symbol, c.index, &g_one);
        else _Label_Flag(x, y, c.symbol, 1);
        _Label_Flag(x + f, y, c.description, 1);
        y += 18;
        ++lines;
    }
    return lines;
}

void FactorQuery_Nothing(void) {}

void Elem_Program_Hints_Page(int area, int *hints, int w) {
    int green = Nearest_Color_Index(0, 95, 0);
    Elem_Begin_Area(area);
    if (!hints) return;
    // Has to run before the count below, so that the build after a click already shows no hint as
    // switched off and a disabled button.
    if (g_reactivate == 1)
        for (int i = 0; i < 4; ++i) hints[i] = 1;
    g_reactivate = 0;
    int k = 0;
    for (int i = 0; i < 4; ++i) k += hints[i] == 0;
    Elem_Set_Font(0x1000);
    char line[200];
    std::snprintf(line, sizeof line, "Von insgesamt %s m\x94glichen Programmhinweisen %s", count_word(4),
                  k < 2 ? "ist" : "sind");
    Elem_Set_Colour(BLACK_CI);
    Elem_Label(centred_x(w, line), 50, line, &g_one);
    Elem_Set_Colour(green);
    const char *word = count_word(k);
    Elem_Heading(centred_x(w, word), 75, word, &g_one);
    Elem_Set_Colour(BLACK_CI);
    Elem_Label(centred_x(w, "deaktiviert."), 100, "deaktiviert.", &g_one);
    // The text lives in a static buffer because Elem_Program_Hints_Button_Text returns it after
    // the page is built. The singular covers 0 as well as 1.
    std::snprintf(g_button_text, sizeof g_button_text, "%d %s wieder aktivieren", k, k < 2 ? "Hinweis" : "Hinweise");
    SvArea_Add_Image_Button(area, half_away((w - 212) / 2.0), 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                            Nearest_RGB_Color(255, 251, 240), 18, g_button_text, 1, &g_reactivate,
                            k >= 1 ? &g_one : &g_zero);
    Elem_Set_Colour(green);
    int X = half_away((w - 365) / 2.0);
    Elem_Set_Fill_Colour(Nearest_RGB_Color(240, 240, 240));
    MDraw_Filled_Rect(X - 3, 202, X + 362, 262);
    MDraw_Line(X - 3, 202, X + 362, 202);
    MDraw_Line(X + 362, 202, X + 362, 262);
    MDraw_Line(X + 362, 262, X - 3, 262);
    MDraw_Line(X - 3, 262, X - 3, 202);
    Elem_Set_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
    int hw = Elem_Label_Width("Programmhinweise", Elem_Get_Font() | 0x20000);
    // Paints a strip in the lighter fill colour across the frame's top line at y 202, so that the
    // heading interrupts the frame. It must follow the lines and precede the heading.
    MDraw_Filled_Rect(X + 2, 210, X + 8 + hw, 193);
    Elem_Heading(X + 5, 205, "Programmhinweise", &g_one);
    // The literal is split after \xe1 because the following "e" is a hex digit and would be read
    // as part of the escape.
    const char *lines[4] = {"Programmhinweise machen den Anwender darauf aufmerksam, dass die",
                            "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
                            "entsprechen oder zu ung\x81ltigen bzw. au\xe1""ergew\x94hnlichen Ergebnissen",
                            "f\x81hren."};
    for (int i = 0; i < 4; ++i) Elem_Small_Label(X + 5, 221 + 10 * i, lines[i], &g_one);
}

const char *Elem_Program_Hints_Button_Text(void) { return g_button_text; }
int *Elem_Program_Hints_Reactivation_Cell(void) { return &g_reactivate; }

void _Remark_Page_Builder(int area, int) {
    SvArea_Add_Text_Editor(area, 10, 10, 430, 210, g_edit, kRemarkMax, BLACK_CI, Nearest_RGB_Color(255, 255, 255), 1,
                           &g_one);
}

// Edits a copy limited to kRemarkMax, so a cancelled dialog leaves *text untouched. *text must be
// null or come from malloc, since a confirmed edit frees it and puts a new block in its place.
int Elem_Remark_Dialog(char **text) {
    static RegDlg_Descriptor d;
    static RegDlg_Page page;
    static bool ready = false;
    if (!text) return 0;
    if (!ready) {
        RegDlg_Init_Descriptor(&d);
        RegDlg_Init_Pages(1, &page);
        ready = true;
    }
    char *copy = TextBlock_Copy_Part(*text, kRemarkMax);
    if (!copy) return 0;
    // The previous buffer is put back after the run, so a dialog opened from within another does
    // not take away the outer one's text.
    char *outer = g_edit;
    g_edit = copy;
    d.type = 0;
    std::snprintf(d.title, sizeof d.title, "%s", "Vorbemerkung");
    d.content_height = 220, d.content_width = 440;
    std::snprintf(page.label, sizeof page.label, "%s", "Vorbemerkung");
    page.builder = _Remark_Page_Builder;
    int r = RegDlg_Run_Single(&d, &page);
    g_edit = outer;
    if (r) {
        // The copy is made before the old text is freed: if memory runs out, *text keeps its old
        // content, though r is still returned.
        char *result = strdup(copy);
        if (result) {
            std::free(*text);
            *text = result;
        }
    }
    std::free(copy);
    return r;
}
