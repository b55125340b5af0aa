// The load pages of the bracket and their row table: page drawing (load form, import buttons,
// header and system pictures), the working table built from the record's load list and written
// back before the record is used, the clear and the two imports (internal forces of another
// component through the cut store, combinations from a text file under "#S").
#include "konsole_load_pages.h"

#include "annex_sheet_pictures.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "cut_select.h"
#include "gfx_colours.h"
#include "kit_mem.h"
#include "kw_file.h"
#include "main_start.h"
#include "mem_track.h"
#include "nxe_member_geom.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "str_rec.h"
#include "svarea.h"
#include "tab_edit.h"
#include "tool_presence.h"
#include "tool_start.h"
#include "value_ranges.h"
#include "vexowin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// State kept between draws for both load pages. The two-element arrays are indexed by page,
// ultimate limit state at 0 and fatigue at 1, and a handle of -1 means that the page has no table.
struct Load_Pages_State {
    int table[2] = {-1, -1};
    // The table drawn last. Editing, clearing, both imports and the commit act on this one, and
    // each returns without doing anything while it is -1.
    int current = -1;
    // The page laid out last. When the user changes pages, it tells Konsole_Load_Page_Table that
    // the other page's table still has to be written back.
    int last_page = -1;
    // The sides and load form each table was built with. They are compared with the record on the
    // next layout, and a difference forces a rebuild because the rows would have other fields.
    int built_sides[2] = {-1, -1};
    int built_form[2] = {-1, -1};
    // Borrowed from the caller of the page functions and not freed here. The imports are started
    // from button cells without a record argument and take it from this pointer.
    Konsole_Record *record = nullptr;
    // The presence of the tool is queried once and the answer kept until Konsole_Load_Pages_Reset.
    int tool_asked = 0, tool_present = 0;
    // the row callback's view of the table being drawn
    int cb_page = 0, cb_sides = 0, cb_form = 0;
    int cb_row = 0;  // the rows drawn so far, for the names of their fields
    // Passed by address to the fields of every row, so it has to live longer than the callback
    // that adds them.
    int enable = 1;
};

Load_Pages_State g;
// The image and action buttons set these cells; Konsole_Edit_Load_Table reads and clears them on
// its next call.
Konsole_Load_Page_Cells g_cells{};

// Visible characters of a name. Buffers and padding use one more, for the terminator.
const int kNameWidth = 40;

// Decides both unit and scale of a table value: moments are shown in kNm and scaled by 1e-6, all
// other values are in kN and scaled by 0.001.
bool is_moment(int k) { return k == KT_MB1 || k == KT_MB2 || k == KT_MC1 || k == KT_MC2; }

// Index of the record's value behind table value k.
int record_index(int k) {
    // The table lists F and H of both sides first and then N, M, V of each side, while the record
    // keeps all values of one side together, KLC_SIDE apart. So KT_NB2 becomes KLC_SIDE + KLC_N.
    // The six column values have the same index in both. The order here must match the KT_ order,
    // which heading_of relies on as well.
    static const int map[KT_VALUES] = {KLC_F, KLC_H, KLC_SIDE + KLC_F, KLC_SIDE + KLC_H,
                                       KLC_N, KLC_M, KLC_V, KLC_SIDE + KLC_N, KLC_SIDE + KLC_M, KLC_SIDE + KLC_V,
                                       10, 11, 12, 13, 14, 15};
    return map[k];
}

// Relies on the column forces being the last group of the KT_ values.
bool is_column(int k) { return k >= KT_NC1; }

void pad_name(char *name) {
    // The terminator is set before padding, so the padding works on a terminated string whatever
    // the buffer held before.
    name[sizeof(Konsole_Table_Row::name) - 1] = '\0';
    Str_Pad_Blanks(name, kNameWidth + 1);
}

// Gives a row with all values 0 and a name of blanks. Rows are filled starting from this state, so
// fields that a page does not show stay 0.
void blank_row(Konsole_Table_Row *row) {
    std::memset(row, 0, sizeof *row);
    pad_name(row->name);
}

// The table values of one side's loads in the given form.
int side_fields(int side, int form, int *out) {
    if (form == 0) {
        out[0] = side == 0 ? KT_F1 : KT_F2;
        out[1] = side == 0 ? KT_H1 : KT_H2;
        return 2;
    }
    const int first = side == 0 ? KT_NB1 : KT_NB2;
    for (int i = 0; i < 3; ++i) out[i] = first + i;
    return 3;
}

// The fields of a row in the order they are shown (line 1, then line 2 from *line2 on); the
// text import fills them in this order.
int row_fields(int page, int sides, int form, int *out, int *line2) {
    int n = 0;
    const bool both = sides == KONSOLE_SIDES_BOTH;
    // A one-sided table takes side 1 for a left bracket and side 0 otherwise; a table of both
    // sides starts with side 0.
    const int shown = sides == KONSOLE_SIDES_LEFT ? 1 : 0;
    n += side_fields(both ? 0 : shown, form, out + n);
    if (page == KONSOLE_PAGE_ULS)
        for (int k = KT_NC1; k <= KT_VC1; ++k) out[n++] = k;
    int second = n;
    if (both) {
        n += side_fields(1, form, out + n);
    }
    if (page == KONSOLE_PAGE_ULS)
        for (int k = KT_NC2; k <= KT_VC2; ++k) out[n++] = k;
    // A single-line row reports n here, so the test j < line2 holds for each of its fields and
    // nothing is placed on a second line.
    if (line2) *line2 = both ? second : n;
    return n;
}

int table_width(int page, int sides, int form) {
    if (page == KONSOLE_PAGE_FATIGUE) return form ? 630 : 550;
    if (sides == KONSOLE_SIDES_BOTH) return form ? 875 : 795;
    return form ? 1120 : 1040;
}

// Returns the address, not the count, so that the write-back can replace the value in the record.
int *count_of(Konsole_Record *r, int page) { return page == KONSOLE_PAGE_ULS ? &r->uls_count : &r->fatigue_count; }
Konsole_Load_Case **cases_of(Konsole_Record *r, int page) {
    return page == KONSOLE_PAGE_ULS ? &r->uls_cases : &r->fatigue_cases;
}

// Any handle that is not the fatigue table counts as the ultimate limit state. The test for table
// >= 0 keeps an invalid -1 from matching a fatigue table that has not been built.
int page_of_table(int table) { return table >= 0 && table == g.table[KONSOLE_PAGE_FATIGUE] ? 1 : 0; }

// Drops the table without saving its rows; a caller that wants to keep them must write them back
// first. The current handle is cleared along with it, so that no later edit or import reaches a
// released table.
void release_table(int page) {
    if (g.table[page] < 0) return;
    if (g.current == g.table[page]) g.current = -1;
    TabEdit_Clear_Rows(g.table[page]);
    g.table[page] = -1;
}

// The write-back must come first: it reads the rows, and it uses the handle stored in g to tell
// which page the table belongs to.
void write_back_and_release(Konsole_Record *r, int page) {
    if (g.table[page] < 0) return;
    Konsole_Load_Table_To_Record(g.table[page], count_of(r, page), cases_of(r, page));
    release_table(page);
}

// The row callback receives just a row pointer, so the layout is passed to it through g. It is
// taken from what the table was built with, not from the record, which may have been switched
// since. This must run before a table is built or drawn.
void set_row_view(int page) {
    g.cb_page = page;
    g.cb_sides = g.built_sides[page];
    g.cb_form = g.built_form[page];
}

// ---- pictures drawn by the program ----

const char *heading_of(int k, int page) {
    // The byte 0xCE starts a formatting code: with a backslash it opens an index, with r it closes
    // it. field_name depends on this pattern when it turns a heading into plain text.
    static const char *const uls[KT_VALUES] = {
        "F\xCE\\1,Ed\xCEr", "H\xCE\\1,Ed\xCEr", "F\xCE\\2,Ed\xCEr", "H\xCE\\2,Ed\xCEr",
        "N\xCE\\j,b1,Ed\xCEr", "M\xCE\\j,b1,Ed\xCEr", "V\xCE\\j,b1,Ed\xCEr",
        "N\xCE\\j,b2,Ed\xCEr", "M\xCE\\j,b2,Ed\xCEr", "V\xCE\\j,b2,Ed\xCEr",
        "N\xCE\\j,c1,Ed\xCEr", "M\xCE\\j,c1,Ed\xCEr", "V\xCE\\j,c1,Ed\xCEr",
        "N\xCE\\j,c2,Ed\xCEr", "M\xCE\\j,c2,Ed\xCEr", "V\xCE\\j,c2,Ed\xCEr"};
    // Literals such as "\xA3" "F" are split because a hex escape takes in every hex digit that
    // follows, and F is one. The column entries are empty since the fatigue page does not show
    // column forces.
    static const char *const fatigue[KT_VALUES] = {
        "\xA3" "F\xCE\\1\xCEr", "\xA3H\xCE\\1\xCEr", "\xA3" "F\xCE\\2\xCEr", "\xA3H\xCE\\2\xCEr",
        "\xA3N\xCE\\j,b1\xCEr", "\xA3M\xCE\\j,b1\xCEr", "\xA3V\xCE\\j,b1\xCEr",
        "\xA3N\xCE\\j,b2\xCEr", "\xA3M\xCE\\j,b2\xCEr", "\xA3V\xCE\\j,b2\xCEr",
        "", "", "", "", "", ""};
    return page == KONSOLE_PAGE_ULS ? uls[k] : fatigue[k];
}

// The header above the table: the column headings over the fields of the row callback (first
// field at 47, 82 pixels apart), units below them, the name column after the values.
const char *header_picture(int page, int sides, int form) {
    char name[64];
    // For node forces on the fatigue page with both sides this gives EC3_knotenlastenE2.bmp; left
    // and right pages get the same digit 0.
    std::snprintf(name, sizeof name, "EC3_%slasten%s%d.bmp", form ? "knoten" : "konsol",
                  page == KONSOLE_PAGE_FATIGUE ? "E" : "", sides == KONSOLE_SIDES_BOTH ? 2 : 0);
    int fields[KT_VALUES], line2 = 0;
    // One-side pictures are drawn for the right side; a left-only page shows the same headings
    // with the other index.
    const int n = row_fields(page, sides, form, fields, &line2);
    const bool both = sides == KONSOLE_SIDES_BOTH;
    // Height and width must agree with the rectangle that Konsole_Load_Page_Table reserves for the
    // header.
    const int h = both ? 88 : 70;
    const int w = table_width(page, sides, form) - 5;
    std::vector<Nad_Picture_Text> texts;
    auto put = [&](int j, int y, int k) {
        // The same 47 + 82 * j as in the row callback. Column 2, for example, begins at 211 and
        // its heading at 219. Changing one place without the other shifts the headings away from
        // their fields.
        const int fx = 47 + 82 * j;
        texts.push_back({fx + 8, y, heading_of(k, page)});
        texts.push_back({fx + 10, y + 16, is_moment(k) ? "[kNm]" : "[kN]", 9});
    };
    const int y1 = both ? 30 : 40;
    for (int j = 0; j < line2; ++j) put(j, y1, fields[j]);
    // The headings of the second line start again at the left edge, 34 pixels below those of the
    // first.
    for (int j = line2; j < n; ++j) put(j - line2, y1 + 34, fields[j]);
    texts.push_back({47 + 82 * line2 + 8, y1, "Bezeichnung"});
    texts.push_back({4, 14, page == KONSOLE_PAGE_ULS ? "\xCEHLastkombinationen (GZT)\xCEr"
                                                        : "\xCEHLastkombinationen (Erm\x81" "dung)\xCEr"});
    // the picture name depends only on page, sides and form: left-only pages share the one-side
    // picture, whose headings name the right side
    std::string key = name;
    if (sides == KONSOLE_SIDES_LEFT) key = "L_" + key;
    return Nad_Sheet_Picture(key.c_str(), w, h, texts);
}

} // namespace

std::vector<Nad_Picture_Text> Konsole_System_Picture_Labels(int, int sides, int form) {
    // 0 stands for the right bracket alone, 1 for the left alone and 2 for both. The tests below
    // therefore draw the right side unless the value is 1, and the left side unless it is 0.
    const int which = sides == KONSOLE_SIDES_BOTH ? 2 : sides == KONSOLE_SIDES_LEFT ? 1 : 0;
    std::vector<Nad_Picture_Text> t;
    // beside the column's upper axial force, whose arrow comes down from 12 to the column's top:
    // its shaft stands clear of the label
    t.push_back({174, 30, "N\xCE\\j,c2\xCEr"});
    t.push_back({150, 185, "St\x81tze"});
    // beside the column's lower axial force, whose arrow runs from the column down to 356
    t.push_back({174, 352, "N\xCE\\j,c1\xCEr"});
    // k = 0 is the right bracket, k = 1 the left. The positions are tuned to the arrows in
    // system_lines, so the two functions have to be changed together.
    auto side = [&](int k) {
        const int x = k == 0 ? 230 : 20;
        if (form == 0) {
            t.push_back({x + 40, 130, k == 0 ? "F\xCE\\1\xCEr" : "F\xCE\\2\xCEr"});
            t.push_back({x + 40, 160, k == 0 ? "H\xCE\\1\xCEr" : "H\xCE\\2\xCEr"});
        } else {
            t.push_back({x, 130, k == 0 ? "M\xCE\\j,b1\xCEr" : "M\xCE\\j,b2\xCEr"});
            t.push_back({x, 160, k == 0 ? "V\xCE\\j,b1\xCEr  N\xCE\\j,b1\xCEr" : "V\xCE\\j,b2\xCEr  N\xCE\\j,b2\xCEr"});
        }
        t.push_back({x, 200, k == 0 ? "Konsole rechts" : "Konsole links"});
    };
    if (which != 1) side(0);
    if (which != 0) side(1);
    return t;
}

namespace {

// The system picture: column, brackets and the loads of the form, as labels.
const char *system_picture(int page, int sides, int form) {
    char name[64];
    const int which = sides == KONSOLE_SIDES_BOTH ? 2 : sides == KONSOLE_SIDES_LEFT ? 1 : 0;
    if (page == KONSOLE_PAGE_ULS)
        std::snprintf(name, sizeof name, "EC3_%slasten%d_pic.bmp", form ? "knoten" : "konsol", which);
    else
        // the picture is drawn once per run under its name, so the name tells the load forms
        // apart: their labels differ (a one-sided fatigue page with node forces would otherwise
        // show the bracket loads' labels of the other form over its arrows)
        std::snprintf(name, sizeof name, "EC3_%slastenE%d_pic.bmp", form ? "knoten" : "konsol", which);
    return Nad_Sheet_Picture(name, 370, 370, Konsole_System_Picture_Labels(page, sides, form));
}

// The lines of the system picture at (x0, y0), under its labels: the column between its
// axial loads, a bracket on each side drawn, and the bracket's loads as arrows (vertical and
// horizontal load, or with node forces given the node's shear and axial force at the column face).
void system_lines(int area, int x0, int y0, int sides, int form) {
    const int black = Screen_Colours.black, red = Screen_Colours.red;
    // All coordinates below are relative to the picture's corner and use the same 370 by 370 space
    // as the labels.
    auto line = [&](int x1, int y1, int x2, int y2, int colour) {
        SvArea_Add_Line(area, x0 + x1, y0 + y1, x0 + x2, y0 + y2, colour);
    };
    auto rect = [&](int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y1, black), line(x2, y1, x2, y2, black);
        line(x2, y2, x1, y2, black), line(x1, y2, x1, y1, black);
    };
    // an arrow from (x1, y1) to its head at (x2, y2), horizontal or vertical
    auto arrow = [&](int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y2, red);
        // (dx, dy) points from the head back along the shaft. For the arrow from (167, 12) to
        // (167, 45) it is (0, -1), which puts the ends of the head's strokes at (163, 37) and
        // (171, 37). A slanting arrow would get a distorted head.
        const int dx = x2 > x1 ? -1 : x2 < x1 ? 1 : 0, dy = y2 > y1 ? -1 : y2 < y1 ? 1 : 0;
        line(x2, y2, x2 + 8 * dx + 4 * dy, y2 + 8 * dy + 4 * dx, red);
        line(x2, y2, x2 + 8 * dx - 4 * dy, y2 + 8 * dy - 4 * dx, red);
    };
    // the column, its axial force above and below
    rect(135, 45, 200, 330);
    arrow(167, 12, 167, 45);
    arrow(167, 356, 167, 331);
    const int which = sides == KONSOLE_SIDES_BOTH ? 2 : sides == KONSOLE_SIDES_LEFT ? 1 : 0;
    auto bracket = [&](int k) {
        const bool right = k == 0;
        // dir points away from the column, so one set of offsets serves both sides.
        const int face = right ? 200 : 135, tip = right ? 345 : 25, dir = right ? 1 : -1;
        const int top = 168, bottom = 188;
        rect(std::min(face, tip), top, std::max(face, tip), bottom);
        if (form == 0) {
            const int at = right ? 320 : 50;
            arrow(at, 112, at, top - 1);                                  // F: vertical load on the bracket
            // Points away from the column on both sides: from 280 to 330 on the right, from 90 to
            // 40 on the left.
            arrow(at - dir * 40, 178, at + dir * 10, 178);                // H: horizontal load
        } else {
            arrow(face + dir * 14, top - 40, face + dir * 14, top - 1);   // V at the column face
            // Points towards the column on both sides: from 270 to 220 on the right, from 65 to
            // 115 on the left.
            arrow(face + dir * 70, 178, face + dir * 20, 178);            // N at the column face
        }
    };
    if (which != 1) bracket(0);
    if (which != 0) bracket(1);
}

// The three image buttons in one picture: the component import at row 0, the clear at 36 and the
// text import at 76, four states side by side (51 pixels each).
const char *import_button_picture() {
    std::vector<Nad_Picture_Text> t;
    for (int s = 0; s < 4; ++s) {
        t.push_back({51 * s + 12, 22, "QV"});
        t.push_back({51 * s + 20, 60, "X"});
        t.push_back({51 * s + 10, 98, "TXT"});
    }
    // The size follows from the layout: 4 states of 51 pixels make 204, and the last row at 76
    // plus its height of 36 makes 112.
    return Nad_Sheet_Picture("TovraGrImportButton.bmp", 204, 112, t);
}

const char *tovra_picture() {
    return Nad_Sheet_Picture("TovraQV.bmp", 40, 20, {{4, 15, "QV"}});
}

// ---- dialogs ----

void text_help_body(int area, int x, int *y, void *user) {
    // The number of values per combination, as counted by Konsole_Text_Import_Count. The text thus
    // states the number the reader will use for the current page, sides and form.
    const int n = *static_cast<int *>(user);
    const int brown = Screen_Colours.brown;
    const int bold = RFONT_NORMAL | RFONT_BOLD_BIT;
    char line[120];
    // The texts are code page 850 bytes. A literal is split where a letter from a to f follows an
    // escape, as in "\xE1" "en", because the letter would otherwise be read as part of the escape.
    SvArea_Add_Text(area, x, *y, "Die Schnittgr\x94\xE1" "en werden von einer Textdatei im Ascii-Format", RFONT_NORMAL,
                    brown, 0);
    *y += 18;
    SvArea_Add_Text(area, x, *y, "eingelesen und an die bestehende Tabelle angeh\x84ngt.", RFONT_NORMAL, brown, 0);
    *y += 22;
    SvArea_Add_Text(area, x, *y, "Die Datei muss zun\x84" "chst das Steuerwort '#S' enthalten,", bold, brown, 0);
    *y += 18;
    SvArea_Add_Text(area, x, *y, "anschlie\xE1" "end werden die Einlesewerte erwartet.", RFONT_NORMAL, brown, 0);
    *y += 22;
    std::snprintf(line, sizeof line, "Es k\x94nnen maximal %d Lastkombinationen", KONSOLE_IMPORT_MAX);
    SvArea_Add_Text(area, x, *y, line, RFONT_NORMAL, brown, 0);
    *y += 18;
    std::snprintf(line, sizeof line, "mit genau %d Werten je Kombination eingelesen werden.", n);
    SvArea_Add_Text(area, x, *y, line, bold, brown, 0);
    *y += 22;
    SvArea_Add_Text(area, x, *y, "Die Trennung erfolgt durch Leerzeichen oder Semikola,", RFONT_NORMAL, brown, 0);
    *y += 18;
    SvArea_Add_Text(area, x, *y, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", RFONT_NORMAL, brown,
                    0);
}

// Figures for the help text of the component import: the cuts to choose, the values per
// combination, and whether the wording for two beams is used.
struct Cut_Help {
    int cuts, values, both;
};

void cut_help_body(int area, int x, int *y, void *user) {
    const Cut_Help &h = *static_cast<Cut_Help *>(user);
    const int brown = Screen_Colours.brown;
    const int bold = RFONT_NORMAL | RFONT_BOLD_BIT;
    char line[120];
    auto put = [&](const char *text, int font, int step) {
        SvArea_Add_Text(area, x, *y, text, font, brown, 0);
        *y += step;
    };
    put("Zur eindeutigen Beschreibung des Anschlusses", RFONT_NORMAL, 18);
    put(h.both ? "sind vier Schnitte festzulegen" : "sind drei Schnitte festzulegen", RFONT_NORMAL, 18);
    put(h.both ? "(Tr\x84ger rechts/links, St\x81tze unten/oben)." : "(Tr\x84ger, St\x81tze unten/oben).", RFONT_NORMAL,
        22);
    put("Im exportierenden QV-Programm m\x81ssen also", RFONT_NORMAL, 18);
    std::snprintf(line, sizeof line, "%d zugeh\x94rige Schnitte definiert sein,", h.cuts);
    put(line, bold, 18);
    put("um den vorliegenden Anschluss zu beschreiben.", RFONT_NORMAL, 18);
    put("Diese sind im Folgenden anzugeben, damit", RFONT_NORMAL, 18);
    put("Schnittgr\x94\xE1" "enimport und -transformation", RFONT_NORMAL, 18);
    put("korrekt durchgef\x81hrt werden k\x94nnen.", RFONT_NORMAL, 22);
    std::snprintf(line, sizeof line, "Es k\x94nnen maximal %d Lastkombinationen", KONSOLE_IMPORT_MAX);
    put(line, RFONT_NORMAL, 18);
    std::snprintf(line, sizeof line, "mit je %d Werten in die Tabelle \x81" "bernommen werden.", h.values);
    SvArea_Add_Text(area, x, *y, line, bold, brown, 0);
}

// One flag per test of the joint geometry. The order must match the messages in
// geometry_note_body, which are picked by the same index.
struct Geometry_Note {
    bool failed[3];
};

void geometry_note_body(int area, int x, int *y, void *user) {
    const Geometry_Note &n = *static_cast<Geometry_Note *>(user);
    const int brown = Screen_Colours.brown;
    SvArea_Add_Text(area, x, *y, "Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.",
                    RFONT_NORMAL, brown, 0);
    *y += 22;
    static const char *const lines[3] = {"Die Systemachsen sind nicht parallel.",
                                         "Die Systemachsen sind zueinander verdreht.",
                                         "Die Systemachsen liegen nicht in einer Ebene."};
    for (int i = 0; i < 3; ++i)
        if (n.failed[i]) {
            SvArea_Add_Text(area, x, *y, lines[i], RFONT_NORMAL | RFONT_BOLD_BIT, Screen_Colours.red, 0);
            *y += 18;
        }
    *y += 4;
    SvArea_Add_Text(area, x, *y, "Beachten Sie, dass der Anschluss nur \x81" "ber die starke Achse erfolgen kann.",
                    RFONT_NORMAL, brown, 0);
}

void spatial_note_body(int area, int x, int *y, void *) {
    const int brown = Screen_Colours.brown;
    SvArea_Add_Text(area, x, *y, "Es werden Schnittgr\x94\xE1" "en aus einem r\x84umlichen System importiert.",
                    RFONT_NORMAL, brown, 0);
    *y += 18;
    SvArea_Add_Text(area, x, *y, "Beachten Sie, dass ein ebener Anschluss berechnet wird,", RFONT_NORMAL, brown, 0);
    *y += 18;
    SvArea_Add_Text(area, x, *y, "der \x81" "ber die starke Achse belastet ist.", RFONT_NORMAL, brown, 0);
    *y += 22;
    SvArea_Add_Text(area, x, *y, "Nicht verwertbare Schnittgr\x94\xE1" "en werden ignoriert !",
                    RFONT_NORMAL | RFONT_BOLD_BIT, brown, 0);
}

// ---- imports ----

bool row_empty(const Konsole_Table_Row *row, int form) {
    static const int form0[] = {KT_F1, KT_H1, KT_F2, KT_H2};
    static const int form1[] = {KT_NB1, KT_MB1, KT_VB1, KT_NB2, KT_MB2, KT_VB2};
    const int *keys = form ? form1 : form0;
    const int n = form ? 6 : 4;
    for (int i = 0; i < n; ++i)
        if (std::fabs(row->v[keys[i]]) >= 0.01) return false;
    for (int k = KT_NC1; k <= KT_VC2; ++k)
        if (std::fabs(row->v[k]) >= 0.01) return false;
    return true;
}

// Runs the text import behind its button: the help with the number of values comes first, then the
// file choice. Cancelling at either step leaves the table as it was.
void text_import_pending() {
    Konsole_Record *r = g.record;
    if (!r || g.current < 0) return;
    int n = Konsole_Text_Import_Count(page_of_table(g.current), r->data.sides, r->node_forces_given);
    if (!Page_Query_Dialog(1, 390, 190, nullptr, &n, text_help_body)) return;
    FILE *file = KwFile_Choose_File(0);
    if (!file) return;
    // Reading must start at the beginning of the file, whatever position the chooser left it at.
    std::rewind(file);
    // The import leaves the file open, so closing it remains the task of this function.
    Konsole_Text_Import_From(file);
    std::fclose(file);
}

// Writes the chosen component and the names of the control points to the log. Without a log file
// it does nothing. names[c] must belong to cut c of the cut store; a cut without a name is left
// out.
void write_export_info_head(FILE *exp, const Tool_Component_Choice *choice, const char *const *names, int cuts) {
    if (!exp) return;
    std::fprintf(exp, "NXE-Export-Bauteil: %s", choice ? choice->name : "");
    std::fprintf(exp, " (letzte Aktion: %s)", choice ? choice->last_action : "");
    std::fprintf(exp, "\n");
    std::fprintf(exp, "Kontrollpunkte:\n");
    for (int c = 0; c < cuts; ++c) {
        const NXEExport_Object *o = CutSel_Get_Cut_Object(c);
        if (o && o->param.name && *o->param.name) std::fprintf(exp, "%s: %s\n", names[c], o->param.name);
    }
}

// Imports the internal forces of another component: the user picks component and cuts, the cut
// values are turned into the joint's axes, and Konsole_Place_Imported puts them into the table.
// The table gets no new rows before that last step, so each early return leaves its set of rows
// unchanged.
void component_import_pending() {
    Konsole_Record *r = g.record;
    if (!r || g.current < 0) return;
    const int page = page_of_table(g.current);
    const int sides = r->data.sides;
    const bool both = sides == KONSOLE_SIDES_BOTH;
    Cut_Help help{both ? 4 : 3, both ? 12 : page == KONSOLE_PAGE_FATIGUE ? 3 : 9, both};
    if (!Page_Query_Dialog(1, 320, 230, nullptr, &help, cut_help_body)) return;
    FILE *exp = Page_Open_Export_Info(0, 0);
    // The order of these names fixes the cut numbers, and Konsole_Place_Imported depends on it:
    // with two beams 0 is the right beam, 1 the lower column, 2 the left beam and 3 the upper
    // column. With one beam 0 is the beam, 1 the lower and 2 the upper column.
    static const char *const names_both[4] = {"Tr\x84ger (rechts)", "St\x81tze (unten)", "Tr\x84ger (links)",
                                              "St\x81tze (oben)"};
    static const char *const names_one[3] = {"Tr\x84ger", "St\x81tze (unten)", "St\x81tze (oben)"};
    const char *const *names = both ? names_both : names_one;
    // the cuts whose node lies at the member's end
    int flags[4] = {0, 0, 0, 0};
    // Indexed by cut number. With both brackets these are the lower column and the left beam, with
    // a left bracket alone the beam and the lower column, with a right one just the lower column.
    if (both) flags[1] = flags[2] = 1;
    else if (sides == KONSOLE_SIDES_LEFT) flags[0] = flags[1] = 1;
    else flags[1] = 1;
    const int cuts = help.cuts;

    Tool_Component_Choice *choice = Tool_Select_Component(3);
    // If no component is chosen the count stays 0 and the import ends below.
    const int count = choice ? Import_BeamCutMultiResults0(choice, KONSOLE_IMPORT_MAX, 28735, 0, 58, cuts, names) : 0;
    // Closes the log if one was opened; each way out from here on passes through it.
    auto done = [&] {
        if (exp) std::fclose(exp);
    };
    if (count <= 0) return done();
    write_export_info_head(exp, choice, names, cuts);
    NXEExport_Object *objects[4] = {nullptr, nullptr, nullptr, nullptr};
    // The geometry needs the object of every cut. If one is missing, the store is released and the
    // import ends.
    for (int c = 0; c < cuts; ++c) {
        objects[c] = CutSel_Get_Cut_Object(c);
        if (!objects[c]) {
            CutSel_Free();
            return done();
        }
    }
    NXEExport_System joint{};
    double deviation = 0.0;
    NXEExport_Axis_Set *set = nullptr;
    bool geometry = NXEExport_Member_Axes(objects, cuts, 0, &joint, &deviation) != 0;
    // This has to happen between the two geometry calls, since the member geometry is computed
    // from the joint as it stands after the sign change. With a left bracket alone the joint stays
    // as it was found.
    if (geometry && sides != KONSOLE_SIDES_LEFT) NXEExport_Negate_End_Values(&joint);
    if (geometry) geometry = NXEExport_Member_Geometry(&joint, objects, flags, cuts, 0, &set, nullptr, nullptr) != 0;
    // The test below reads one axis block per cut, so a set with fewer blocks than cuts is refused
    // here as well.
    if (!geometry || !set || set->count < cuts) {
        NXEExport_Free_Axis_Set(&set);
        CutSel_Free();
        Konsole_Round_Load_Table(g.current);
        return done();
    }
    // geometry test: parallel axes, not turned against each other, in one plane
    const double lo = 0.0872664626, hi = 3.0543261909900767;
    Geometry_Note note{};
    for (int c = 0; c < cuts; ++c) {
        const double *a = set->blocks[c].angle;
        if (a[0] > lo && a[0] < hi) note.failed[0] = true;
        if (a[1] > lo && a[1] < hi) note.failed[1] = true;
    }
    note.failed[2] = std::fabs(deviation) > 0.1;
    const int failed = note.failed[0] + note.failed[1] + note.failed[2];
    // This is a warning and not a stop: the import goes on after the dialog. The height grows with
    // the number of messages shown.
    if (failed) Page_Query_Dialog(-1, 470, failed == 3 ? 120 : failed == 2 ? 100 : 80, nullptr, &note,
                                  geometry_note_body);

    // Six components per cut, cut after cut, combination after combination: cut c of combination k
    // starts at (k * cuts + c) * 6. With 4 cuts, cut 1 of combination 2 starts at 54.
    // Konsole_Place_Imported expects the same layout.
    std::vector<double> values(static_cast<size_t>(count) * static_cast<size_t>(cuts) * 6);
    std::vector<float> raw(static_cast<size_t>(cuts) * 6);
    bool spatial = false;
    for (int k = 0; k < count; ++k) {
        // Cleared for each combination, so that a component the store does not fill reads 0 and
        // not the value of the combination before.
        std::fill(raw.begin(), raw.end(), 0.0f);
        CutSel_Get_Values(k, raw.data());
        double *v = values.data() + static_cast<size_t>(k) * static_cast<size_t>(cuts) * 6;
        for (int i = 0; i < cuts * 6; ++i) v[i] = raw[static_cast<size_t>(i)];
        // Source and target are the same, so from here on the values are those in the joint's
        // axes; the check below must come after it.
        NXEExport_Transform_Vectors(set, v, v);
        for (int c = 0; c < cuts; ++c) {
            const double *q = v + 6 * c;
            // Components 1, 3 and 5 are the ones Konsole_Place_Imported does not take over. If one
            // of them exceeds 0.1 anywhere, the user is told that such forces are ignored.
            if (std::fabs(q[1]) > 0.1 || std::fabs(q[3]) > 0.1 || std::fabs(q[5]) > 0.1) spatial = true;
        }
    }
    if (exp) {
        std::time_t now = std::time(nullptr);
        std::tm t{};
        localtime_r(&now, &t);
        // The year is written with two digits: tm_year 124 becomes 24.
        std::fprintf(exp, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", t.tm_mday, t.tm_mon + 1,
                     t.tm_year + 1900 - 2000, t.tm_hour, t.tm_min);
        std::fprintf(exp, "----------------------\n");
    }
    // The axis set and the cut store can go now because values holds its own copy of the numbers.
    NXEExport_Free_Axis_Set(&set);
    CutSel_Free();
    done();
    if (spatial) Page_Query_Dialog(-1, 420, 90, nullptr, nullptr, spatial_note_body);
    Konsole_Place_Imported(values.data(), cuts, count);
}

// Removes the rows but keeps the table and its handle, so editing can continue at once. The record
// changes when the table is next written back.
void clear_table_pending() {
    if (g.current < 0) return;
    TabEdit_Remove_All_Rows(g.current);
    Page_Open_Export_Info(1, 0);
}

} // namespace

// Points to static storage, so the address stays valid; a reset clears the content and not the
// place.
Konsole_Load_Page_Cells *Konsole_Load_Page_Pending(void) { return &g_cells; }
int Konsole_Load_Table_Handle(int page) { return page == 0 || page == 1 ? g.table[page] : -1; }
int Konsole_Current_Load_Table(void) { return g.current; }

// The tables must be released before g is overwritten, since their handles would be lost
// otherwise. Nothing is written back: whoever needs the edits calls Konsole_Commit_Load_Table
// first.
void Konsole_Load_Pages_Reset(void) {
    for (int p = 0; p < 2; ++p) release_table(p);
    g = Load_Pages_State{};
    g_cells = Konsole_Load_Page_Cells{};
}

// Takes any non-zero form as node forces and asks row_fields, so the number cannot differ from the
// fields the table shows.
int Konsole_Text_Import_Count(int page, int sides, int form) {
    int fields[KT_VALUES];
    return row_fields(page, sides, form ? 1 : 0, fields, nullptr);
}

namespace {

void add_name_field(int area, int x, int y, Konsole_Table_Row *row) {
    // Padded again at each draw, as the field edits the name in place and expects its full width.
    pad_name(row->name);
    SvArea_Add_Text_Field(area, x, y, row->name, RFONT_NORMAL, Screen_Colours.blue, &g.enable);
    // The call names no field, so it has to follow directly on the one that adds the field.
    SvArea_Set_Text_Field_Width(area, kNameWidth);
}

}  // namespace

namespace {

// A load of the table (kN, a moment kNm) takes the range the record keeps its loads in, in the
// table's units: beyond it the record could not be saved and read back.
void check_force(void *cell) {
    // Works on the cell itself, so a value beyond the range is replaced by the nearest limit. The
    // cell must hold a double, as the table's values do.
    if (auto *v = static_cast<double *>(cell)) *v = std::clamp(*v, RANGE_LOAD_FORCE_KN.lo, RANGE_LOAD_FORCE_KN.hi);
}
void check_moment(void *cell) {
    if (auto *v = static_cast<double *>(cell)) *v = std::clamp(*v, RANGE_LOAD_MOMENT_KNM.lo, RANGE_LOAD_MOMENT_KNM.hi);
}

// The name a box gives a field of the table: its column's heading as plain text and its load case
// ("F_1,Ed, Lastkombination 2"), the field standing in no row that names it.
std::string field_name(int k, int number) {
    std::string name;
    for (const char *c = heading_of(k, g.cb_page); *c; ++c) {
        // For "F\xCE\\1,Ed\xCEr" the letter F is copied, the opening code becomes an underscore,
        // "1,Ed" is copied, and the closing code with its r is skipped: "F_1,Ed". The test of c[1]
        // keeps the loop from stepping over the terminator if a heading ended in the code byte.
        if (*c != '\xCE') {
            name += *c;
        } else if (c[1]) {
            if (*++c == '\\') name += '_';  // an index; the code that ends it is dropped
        }
    }
    return name + ", Lastkombination " + std::to_string(number) +
           (g.cb_page == KONSOLE_PAGE_FATIGUE ? " (Ermüdung)"_cp : "");
}

}  // namespace

void Konsole_Load_Row_Callback(int, int area, int x, int y, void *p) {
    auto *row = static_cast<Konsole_Table_Row *>(p);
    int fields[KT_VALUES], line2 = 0;
    const int n = row_fields(g.cb_page, g.cb_sides, g.cb_form, fields, &line2);
    g.enable = 1;
    const int blue = Screen_Colours.blue;
    // Counts the rows as they are drawn. Konsole_Draw_Load_Table sets the counter to 0 before each
    // pass; without that the load case numbers would run on from draw to draw.
    const int number = ++g.cb_row;
    // the fields in the order Tab goes through them: the first line from left to right, the name
    // at its end, then the second line (a table of both sides has one)
    for (int j = 0; j < n; ++j) {
        const int col = j < line2 ? j : j - line2;
        const int fy = j < line2 ? y + 10 : y + 31;
        // The field edits the table's row directly. The three calls after it give this same field
        // its name, its check and its bounds, so they must come before the next field is added.
        SvArea_Add_Float_Field(area, x + 47 + 82 * col, fy, &row->v[fields[j]], "%8.2f", RFONT_NORMAL, blue, &g.enable);
        const bool moment = is_moment(fields[j]);
        SvArea_Set_Field_Name(area, field_name(fields[j], number).c_str(), moment ? "kNm" : "kN");
        SvArea_Set_Value_Check(area, moment ? check_moment : check_force);
        SvArea_Set_Value_Bounds(area, moment ? &RANGE_LOAD_MOMENT_KNM : &RANGE_LOAD_FORCE_KN);
        if (j + 1 == line2) add_name_field(area, x + 47 + 82 * line2, y + 10, row);
    }
    if (line2 <= 0) add_name_field(area, x + 47, y + 10, row);
}

// set_row_view must have been called for the page, because the row height and the choice of values
// come from g. Returns the new handle, or -1 if the table could not be created. The cases are
// copied into the rows, so the record's list is not tied to the table.
int Konsole_Build_Load_Table(int area, int y, int x1, int x2, int count, const Konsole_Load_Case *cases) {
    const int row_h = g.cb_sides == KONSOLE_SIDES_BOTH ? 44 : 22;
    const int h = TabEdit_Create(area, y, x1, x2, row_h, int(sizeof(Konsole_Table_Row)), Konsole_Load_Row_Callback);
    if (h < 0) return -1;
    Konsole_Table_Row row;
    blank_row(&row);
    TabEdit_Set_Template_Row(h, &row);
    TabEdit_Set_Option(h, 4, -3, 10);
    TabEdit_Set_Option(h, 1, 0, -2);
    TabEdit_Set_Option(h, 2, 19, -2);
    TabEdit_Set_Option(h, 3, 3, -2);
    TabEdit_Set_Value(h, KONSOLE_IMPORT_MAX);
    for (int i = 0; i < count && cases; ++i) {
        blank_row(&row);
        // The name is padded again after copying because the copy ends at the length of the
        // record's name.
        Str_Copy_Bounded(row.name, cases[i].name, sizeof row.name);
        pad_name(row.name);
        for (int k = 0; k < KT_VALUES; ++k) {
            // On the fatigue page the column forces are neither loaded here nor written back, so
            // they stay 0 in the rows.
            if (g.cb_page == KONSOLE_PAGE_FATIGUE && is_column(k)) continue;
            // From the record's N and Nmm to kN and kNm: 25000 becomes 25 and a moment of 12000000
            // becomes 12. Konsole_Load_Table_To_Record applies the inverse factors.
            row.v[k] = cases[i].v[record_index(k)] * (is_moment(k) ? 1e-6 : 0.001);
        }
        if (!TabEdit_Append_Row(h, &row)) Kit_Out_Of_Memory_Stop();
    }
    return h;
}

// Replaces the record's load list by the rows of the table. The old list is freed, so pointers
// into it are invalid afterwards, and *cases must be null or come from the same tracked
// allocation.
void Konsole_Load_Table_To_Record(int table, int *count, Konsole_Load_Case **cases) {
    if (table < 0 || !count || !cases) return;
    // The page is found from the handle in g, so this must run while the table is still registered
    // there.
    const bool fatigue = page_of_table(table) == KONSOLE_PAGE_FATIGUE;
    const int rows = TabEdit_Row_Count(table);
    // The list keeps at least one case for the ultimate limit state and two for fatigue. An empty
    // fatigue table therefore yields two cases with zero loads.
    const int n = rows > (fatigue ? 2 : 1) ? rows : (fatigue ? 2 : 1);
    if (*cases) Mem_Free("last_konsole", __LINE__, "null", *cases);
    *cases = nullptr;
    void *p = Mem_Calloc("last_konsole", __LINE__, "null", n, int(sizeof(Konsole_Load_Case)));
    if (!p) Kit_Out_Of_Memory_Stop();
    auto *list = static_cast<Konsole_Load_Case *>(p);
    // The list comes zeroed from the allocation, which leaves the names empty; cases without a row
    // keep the single blank set here.
    for (int i = 0; i < n; ++i) std::strcpy(list[i].name, " ");
    int i = 0;
    for (void *q = TabEdit_First_Row(table); q && i < n; q = TabEdit_Next_Row(table), ++i) {
        const auto *row = static_cast<const Konsole_Table_Row *>(q);
        char name[sizeof row->name];
        // The blanks are cut from a copy because the table's own row has to keep its padding.
        Str_Copy_Bounded(name, row->name, sizeof name);
        Str_Cut_Trailing_Blanks(name);
        Str_Copy_Bounded(list[i].name, *name ? name : " ", sizeof list[i].name);
        for (int k = 0; k < KT_VALUES; ++k) {
            if (fatigue && is_column(k)) continue;
            list[i].v[record_index(k)] = row->v[k] * (is_moment(k) ? 1e6 : 1000.0);
        }
    }
    *count = n;
    *cases = list;
}

// Saves the current table into the record, derives the other load form from it and releases the
// table; the next page draw builds a new one. Without a current table the record is left alone.
void Konsole_Commit_Load_Table(Konsole_Record *r) {
    if (!r || g.current < 0) return;
    const int page = page_of_table(g.current);
    // The table holds the values of the form it was built with; a form switched since then must
    // not replace them by values derived from the other form's stale ones.
    const int form = r->node_forces_given;
    const int built = g.built_form[page];
    write_back_and_release(r, page);
    g.current = -1;
    // If the table was built with bracket loads (0) and the user has since chosen node forces (1),
    // the conversion runs with 0 and derives the node forces from the values typed in. The user's
    // choice is put back after it. Any other built value leaves the record's form in place.
    if (built == 0 || built == 1) r->node_forces_given = built;
    Konsole_Convert_Loads(r, page == KONSOLE_PAGE_ULS, page == KONSOLE_PAGE_FATIGUE, nullptr);
    r->node_forces_given = form;
}

// Brings the stored values to the two decimals the fields show, so that what is calculated is what
// is seen. Halves are rounded away from zero: -0.125 becomes -0.13.
void Konsole_Round_Load_Table(int table) {
    for (void *q = TabEdit_First_Row(table); q; q = TabEdit_Next_Row(table)) {
        auto *row = static_cast<Konsole_Table_Row *>(q);
        for (double &v : row->v) v = std::round(v * 100.0) / 100.0;
    }
}

void Konsole_Load_Page_Table(Konsole_Record *r, int page, int area, int x, int *y) {
    if (!r || !y || (page != 0 && page != 1)) return;
    g.record = r;
    const int other = 1 - page;
    // On a change of page the other table's edits go into the record and that table is released.
    if (g.table[other] >= 0 && g.last_page == other) write_back_and_release(r, other);
    const int sides = r->data.sides, form = r->node_forces_given ? 1 : 0;
    const int which = sides == KONSOLE_SIDES_BOTH ? 2 : 0;
    (void)which;
    const int head_h = sides == KONSOLE_SIDES_BOTH ? 88 : 70;
    const int width = table_width(page, sides, form);
    SvArea_Add_Picture(area, header_picture(page, sides, form), x + 5, *y, x + width, *y + head_h, -1);
    *y += head_h;
    const int table_top = *y;
    // If sides and form are unchanged the table is just moved, which keeps its rows and edits as
    // they are.
    if (g.table[page] >= 0 && g.built_sides[page] == sides && g.built_form[page] == form) {
        TabEdit_Move(g.table[page], *y, x + 5);
    } else {
        if (g.table[page] >= 0) {
            // The old form is read and the rows are saved before the table is replaced. After a
            // change of form the conversion runs with the old form, so that the new table shows
            // loads derived from the last edits. After a change of sides alone no conversion is
            // needed.
            const int old_form = g.built_form[page];
            write_back_and_release(r, page);
            if (old_form != form && old_form >= 0) {
                r->node_forces_given = old_form;
                Konsole_Convert_Loads(r, page == KONSOLE_PAGE_ULS, page == KONSOLE_PAGE_FATIGUE, nullptr);
                r->node_forces_given = form;
            }
        }
        g.built_sides[page] = sides;
        g.built_form[page] = form;
        // Must come after the built values are set and before the table is built, since the build
        // reads the view.
        set_row_view(page);
        g.table[page] = Konsole_Build_Load_Table(area, *y, x + 5, x + width, *count_of(r, page), *cases_of(r, page));
    }
    // the system picture beside the table's first rows, below a table whose rows and its line
    // for a new row reach down to it: the picture (its top label included) never lies under
    // the table
    const int rows = g.table[page] >= 0 ? TabEdit_Row_Count(g.table[page]) : *count_of(r, page);
    const int row_h = sides == KONSOLE_SIDES_BOTH ? 44 : 22;
    // With table_top 200 and 3 rows of both sides this is 200 + 4 * 44 + 4 = 380. A short table
    // leaves the picture at 260.
    const int picture_top = std::max(260, table_top + (rows + 1) * row_h + 4);
    SvArea_Add_Picture(area, system_picture(page, sides, form), 570, picture_top, 940, picture_top + 370, -1);
    system_lines(area, 570, picture_top, sides, form);
    g.last_page = page;
}

void Konsole_Draw_Load_Table(int page) {
    if (page != 0 && page != 1) return;
    if (g.table[page] < 0) return;
    // The other page may have set the view since this table was built, so it is set again before
    // each draw.
    set_row_view(page);
    g.cb_row = 0;
    TabEdit_Draw(g.table[page]);
    // From here on events, imports and the commit go to this table.
    g.current = g.table[page];
}

void Konsole_Load_Page(Konsole_Record *r, int page, int area, int x, int *y) {
    if (!r || !y) return;
    g.record = r;
    const int bold = RFONT_NORMAL | RFONT_BOLD_BIT;
    const bool uls = page == KONSOLE_PAGE_ULS;
    // The load table appears only if a check that uses it is switched on: for the ultimate limit
    // state either of two, for fatigue its own. Otherwise a notice takes its place.
    if (uls ? (!r->conn_check && !r->intro_check) : !r->fatigue_check) {
        SvArea_Add_Text(area, x, *y,
                        uls ? "GZT-Nachweise sind nicht aktiviert" : "Erm\x81" "dungsnachweis ist nicht aktiviert",
                        bold, Screen_Colours.dark_red2, 0);
        *y += 22;
        return;
    }
    if (!g.tool_asked) {
        g.tool_present = CutSel_Tool_Present();
        g.tool_asked = 1;
    }
    int *on = Gfx_Next_Page_Item(1);
    // Both radio buttons write to the same field, 0 for bracket loads and 1 for node forces.
    // Changing it makes Konsole_Load_Page_Table rebuild the table on the next draw.
    SvArea_Add_Radio_Button(area, x + 30, *y, "Belastung der Konsole", bold, Screen_Colours.black, 0,
                            &r->node_forces_given, on);
    SvArea_Add_Radio_Button(area, x + 230, *y, "Schnittgr\x94\xE1" "en im Schnittpunkt der Systemachsen", bold,
                            Screen_Colours.black, 1, &r->node_forces_given, on);
    if (r->node_forces_given)
        SvArea_Add_Check_Box(area, x + 550, *y, "bezogen auf die ungevoutete Tr\x84gerachse", RFONT_NORMAL,
                             Screen_Colours.black, &r->unhaunched_axis, on);
    *y += 20;
    const int brown = Screen_Colours.brown;
    SvArea_Add_Text(area, x + 10, *y,
                    "Vorzeichendefinition der Statik (positive Normalkraft bedeutet Zug, positives Biegemoment "
                    "erzeugt unten Zug)",
                    RFONT_SMALL, brown, 0);
    *y += 14;
    // what the table holds and what follows from it: the same on both pages, as the form is one
    const char *derivation = r->node_forces_given
                                 ? "Berechnung der Belastung der Konsole aus den Tr\x84gerschnittgr\x94\xE1"
                                   "en"
                                 : "Berechnung der Tr\x84gerschnittgr\x94\xE1"
                                   "en aus der Belastung der Konsole";
    SvArea_Add_Text(area, x + 10, *y, derivation, RFONT_SMALL, brown, 0);
    *y += 22;
    if (g.tool_present) {
        const char *buttons = import_button_picture();
        const bool form1 = r->node_forces_given != 0;
        // The component import is active with node forces only, because the cuts deliver N, M and
        // V of the members and not the loads F and H on the bracket.
        int *cut_on = Gfx_Next_Page_Item(form1 ? 1 : 0);
        const int cut_colour = form1 ? Screen_Colours.black : Screen_Colours.grey;
        // The offsets 0, 76 and 36 passed with the three buttons are the rows of
        // import_button_picture and have to change with it.
        SvArea_Add_Image_Button(area, x + 30, *y, 51, 33, buttons, 0, Screen_Colours.white, 18,
                                Page_Cut_Import_Tooltip(), 1, &g_cells.component_import, cut_on);
        SvArea_Add_Text(area, x + 90, *y + 21, "Schnittgr\x94\xE1" "en aus", RFONT_NORMAL, cut_colour, 0);
        SvArea_Add_Picture(area, tovra_picture(), x + 208, *y + 6, x + 248, *y + 26, -1);
        SvArea_Add_Text(area, x + 252, *y + 21, "Bauteil importieren", RFONT_NORMAL, cut_colour, 0);
        SvArea_Add_Image_Button(area, x + 420, *y, 51, 36, buttons, 76, Screen_Colours.white, 18,
                                "Schnittgr\x94\xE1" "en\naus Text-Datei\neinlesen", 1, &g_cells.text_import, on);
        SvArea_Add_Text(area, x + 480, *y + 21, "Schnittgr\x94\xE1" "en aus Text-Datei einlesen", RFONT_NORMAL,
                        Screen_Colours.black, 0);
        SvArea_Add_Image_Button(area, x + 760, *y, 51, 36, buttons, 36, Screen_Colours.white, 18, "Tabelle l\x94schen",
                                1, &g_cells.clear_table, on);
        SvArea_Add_Text(area, x + 820, *y + 21, "Tabelle l\x94schen", RFONT_NORMAL, Screen_Colours.black, 0);
        *y += 50;
    } else {
        // Neither import has a button in this layout, so a request left over from an earlier draw
        // is dropped.
        g_cells.component_import = g_cells.text_import = 0;
        SvArea_Add_Filled_Rect(area, x + 10, *y, x + 250, *y + 20, Screen_Colours.yellow_pale);
        Page_Add_Action_Button(area, x + 45, *y + 15, &g_cells.clear_table, "Tabelle l\x94schen", 0);
        *y += 34;
    }
    // The layout has to come before the drawing: it may replace the table, and the draw call needs
    // the handle that is valid afterwards.
    Konsole_Load_Page_Table(r, page, area, x, y);
    Konsole_Draw_Load_Table(page);
    const int t = g.table[page];
    // Room for the rows, one more line and a margin: 3 rows of one side take 4 * 22 + 10 = 98
    // pixels.
    if (t >= 0) *y += (TabEdit_Row_Count(t) + 1) * (r->data.sides == KONSOLE_SIDES_BOTH ? 44 : 22) + 10;
}

static void draw_member(int page, int area, int x1, int y1) {
    // The item list is reset before Konsole_Load_Page takes items from it for its controls.
    Gfx_Reset_Page_Item_List();
    int y = y1 + 20;
    Konsole_Load_Page(Main_Get_Record(), page, area, x1 + 10, &y);
}

void Tab_Draw_ULS_Loads(int area, int x1, int y1, int, int) { draw_member(KONSOLE_PAGE_ULS, area, x1, y1); }
void Tab_Draw_Fatigue_Loads(int area, int x1, int y1, int, int) { draw_member(KONSOLE_PAGE_FATIGUE, area, x1, y1); }

// Handles at most one button request per call, the clear before the imports, and passes the event
// to the table if there is none. Returns 0 without a current table and -1 after a request or a
// changed value; other results of the table are passed on.
int Konsole_Edit_Load_Table(void) {
    if (g.current < 0) return 0;
    if (g_cells.clear_table) {
        clear_table_pending();
        g_cells.clear_table = 0;
        return -1;
    }
    if (g_cells.component_import) {
        // Cleared whatever the outcome, so a cancelled import does not start again on the next
        // call.
        g_cells.component_import = 0;
        component_import_pending();
        return -1;
    }
    if (g_cells.text_import) {
        g_cells.text_import = 0;
        text_import_pending();
        return -1;
    }
    const int result = TabEdit_Handle_Event(g.current);
    // A changed value is rounded at once, along with the rest of the table.
    if (result == 1) {
        Konsole_Round_Load_Table(g.current);
        return -1;
    }
    return result;
}

// Appends the combinations of a text file to the current table and returns how many were added, 0
// if nothing could be read. Existing rows stay, even empty ones, unlike in Konsole_Place_Imported.
// The file stays open for the caller to close.
int Konsole_Text_Import_From(FILE *file) {
    Konsole_Record *r = g.record;
    if (!r || g.current < 0 || !file) return 0;
    const int page = page_of_table(g.current);
    int fields[KT_VALUES], line2 = 0;
    const int n = row_fields(page, r->data.sides, r->node_forces_given ? 1 : 0, fields, &line2);
    const int width = kNameWidth + 1;
    // Both buffers have room for KONSOLE_IMPORT_MAX combinations, the limit given to the reader;
    // the loop below relies on count staying within it.
    std::vector<double> values(static_cast<size_t>(n) * KONSOLE_IMPORT_MAX);
    std::vector<char> texts(static_cast<size_t>(width) * KONSOLE_IMPORT_MAX);
    int count = 0;
    KwFile_Read_Block(file, values.data(), n, n, n * KONSOLE_IMPORT_MAX, texts.data(), width, 'S', &count);
    if (count <= 0) {
        // In quiet mode the message box is left out, so that the import can run without a user.
        if (!Rec_Quiet_Mode)
            PrintMessage("%s", "Es wurden keine Schnittgr\x94\xE1" "enkombinationen eingelesen.\nBitte \x81" "berpr\x81" "fen Sie "
                           "das Dateiformat.");
        Konsole_Round_Load_Table(g.current);
        return 0;
    }
    Konsole_Table_Row row;
    for (int i = 0; i < count; ++i) {
        blank_row(&row);
        Str_Copy_Bounded(row.name, texts.data() + static_cast<size_t>(i) * width, static_cast<size_t>(width));
        pad_name(row.name);
        // The file gives the values in the order of row_fields. With 9 values per combination,
        // value 3 of the second one is at index 12. Fields not in the list stay 0.
        for (int j = 0; j < n; ++j) row.v[fields[j]] = values[static_cast<size_t>(i) * n + j];
        if (!TabEdit_Append_Row(g.current, &row)) Kit_Out_Of_Memory_Stop();
    }
    Konsole_Round_Load_Table(g.current);
    return count;
}

// Puts imported cut forces into the current table, one row per combination. values holds count
// blocks of cuts * 6 numbers in kN and kNm. With both brackets four cuts are needed, as the upper
// column is read from the fourth.
void Konsole_Place_Imported(const double *values, int cuts, int count) {
    Konsole_Record *r = g.record;
    if (!r || g.current < 0 || !values || cuts < 3) return;
    const int page = page_of_table(g.current);
    const int sides = r->data.sides, form = r->node_forces_given ? 1 : 0;
    const bool both = sides == KONSOLE_SIDES_BOTH, uls = page == KONSOLE_PAGE_ULS;
    void *next = TabEdit_First_Row(g.current);
    bool overwriting = true;
    // Takes N, M_y and V_z from components 0, 4 and 2 of a cut and stores them in the order N, M,
    // V, which needs these three KT_ values to be consecutive.
    auto put = [](Konsole_Table_Row &row, int first, const double *cut) {
        row.v[first] = cut[0];      // N
        row.v[first + 1] = cut[4];  // M_y
        row.v[first + 2] = cut[2];  // V_z
    };
    for (int k = 0; k < count; ++k) {
        const double *v = values + static_cast<size_t>(k) * static_cast<size_t>(cuts) * 6;
        Konsole_Table_Row row;
        blank_row(&row);
        std::snprintf(row.name, 41, "Import Lk %d", k + 1);
        pad_name(row.name);
        // Cut 0 is the beam of a one-sided bracket or the right beam of two, so it goes to side 2
        // just for a left bracket.
        put(row, sides == KONSOLE_SIDES_LEFT ? KT_NB2 : KT_NB1, v);
        if (uls) put(row, KT_NC1, v + 6);
        if (both) put(row, KT_NB2, v + 12);
        // The upper column is the last cut: number 3 at offset 18 with two beams, number 2 at
        // offset 12 with one.
        if (uls) put(row, KT_NC2, v + (both ? 18 : 12));
        // Empty rows at the top of the table are filled first. If rows 1 and 2 are empty and row 3
        // is not, the first two combinations go there and the rest are appended. After the first
        // append overwriting stays off, so empty rows further down are not used.
        if (overwriting && next && row_empty(static_cast<Konsole_Table_Row *>(next), form)) {
            std::memcpy(next, &row, sizeof row);
            // The call takes just the handle and continues the walk begun by TabEdit_First_Row, so
            // no other walk over this table may be started inside the loop.
            next = TabEdit_Next_Row(g.current);
            continue;
        }
        overwriting = false;
        if (!TabEdit_Append_Row(g.current, &row)) Kit_Out_Of_Memory_Stop();
    }
    Konsole_Round_Load_Table(g.current);
}

// Feeds arbitrary bytes to the text import, once for each page, and returns 1 if a table could not
// be built or a row count left its limits, otherwise 0. The static record is set up once and used
// again by later calls.
int Konsole_Fuzz_Text_Import(const unsigned char *data, unsigned long size) {
    static Konsole_Record r{};
    static bool ready = false;
    if (!ready) {
        Konsole_Defaults_After_Read_Error(&r);
        r.conn_check = r.intro_check = r.fatigue_check = 1;
        ready = true;
    }
    // The sides and the load form come from the first byte, so the corpus reaches every field set.
    const unsigned char first = size ? data[0] : 0;
    const Rec_Quiet_Scope quiet;
    int rc = 0;
    for (int page = 0; page < 2; ++page) {
        // An input starting with '#' (35) gives sides 35 % 3 = 2 and form (35 / 3) % 2 = 1.
        r.data.sides = first % 3;
        r.node_forces_given = (first / 3) % 2;
        FILE *in = fmemopen(size ? const_cast<unsigned char *>(data) : nullptr, size ? size : 1, "r");
        if (!in) return 1;
        Konsole_Load_Pages_Reset();
        // The reset has just cleared g, so record, sides, form and view are set up again here, in
        // the order Konsole_Load_Page_Table would use, but without drawing.
        g.record = &r;
        g.built_sides[page] = r.data.sides;
        g.built_form[page] = r.node_forces_given;
        set_row_view(page);
        g.table[page] = Konsole_Build_Load_Table(-1, 0, 0, 1000, *count_of(&r, page), *cases_of(&r, page));
        g.current = g.table[page];
        if (g.current < 0) rc = 1;
        const int appended = Konsole_Text_Import_From(in);
        if (appended < 0 || appended > KONSOLE_IMPORT_MAX) rc = 1;
        std::fclose(in);
        // The two extra rows allow for those the table was built with from the record before the
        // import.
        if (TabEdit_Row_Count(g.current) > KONSOLE_IMPORT_MAX + 2) rc = 1;
        // Writes the rows back and converts them, so that this path is run with the imported
        // values too.
        Konsole_Commit_Load_Table(&r);
        // the list grows with every call: start again from the defaults
        Konsole_Default_Loads(&r, 1, page);
    }
    // Releases what is left and drops the pointer to the local static record.
    Konsole_Load_Pages_Reset();
    return rc;
}
