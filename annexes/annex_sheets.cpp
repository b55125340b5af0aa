// The annex parameter sheets on view areas: the EN 1993 pages (parts 1-1 and 1-2, then 1-8, 1-5,
// 1-9 and 6), the EN 1995, EN 1996 and EN 1999 pages. Fields point straight into the blocks; the
// sections open and close with their title bar, and the registry decides which rows appear.
#include "annex_sheets.h"

#include "annex_ec3_fields.h"
#include "annex_ec5_pictures.h"

#include "annex_tables.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_draw.h"
#include "vexowin_env.h"

#include <cstdio>
#include <string>

namespace {

// 0x11000 is kText (4096) with 0x10000 added, the same value the EN 1995 page forms for its
// picture titles as kText | 0x10000.
constexpr int kTitleFont = 0x11000, kText = 4096, kNote = 4098;

// Cells the pages' elements point at; they live as long as the program, as the pages' nodes need.
int g_edit = 0;                 // fields and switches may be changed (a user annex)
// Derived, not set by hand: follow_ec3_1_switches recomputes it from g_edit and the block's
// f_given. The field keeps the address of this cell, so it has to stay a global.
int g_f_edit = 0;               // the stored factor f may be changed (it is given)
int g_kc_edit = 0;              // the stored k_c may be changed (not from the table)
int g_on = 1;                   // section toggles are always enabled
// The index is fixed by the caller: 0 to 5 belong to the EN 1993 sections, 6 to EN 1996 and 7 to
// EN 1995; the EN 1999 page has no bar. The cells belong to the program and not to an annex, so a
// section closed once stays closed when a page is built again for another annex. A new section
// needs an index of its own below 12.
int g_open[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};   // per section: open
// The block last given to Nad_EC3_1_Sheet. The value check below is called without a usable
// argument and finds the block through this pointer, so the block must live as long as its page is
// in use.
Nad_EC3_1_Values *g_ec3_1 = nullptr;

int rgb(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }
int black() { return rgb(0, 0, 0); }
int grey() { return rgb(130, 130, 130); }

// Runs once while the sheet is built and again as the value check of the three switches. Both
// cells depend on g_edit, so a locked annex gets 0 for both whatever its switches say. For a user
// annex with f_given = 1 and kc_from_table = 1 the result is g_f_edit = 1 and g_kc_edit = 0.
// Without a block both become 0.
void follow_ec3_1_switches(void *) {
    g_f_edit = g_edit && g_ec3_1 && g_ec3_1->f_given;
    g_kc_edit = g_edit && g_ec3_1 && !g_ec3_1->kc_from_table;
}

// A section bar with its toggle and, when the section is open, the head row; true when open.
bool section(int area, int *y, const char *title, int index) {
    // The bar is added before the open state is asked, because a closed section still needs it for
    // opening again. From *y = 20 the bar covers 20 to 38 and *y becomes 42; an open section adds
    // the head row and leaves *y at 62, a closed one leaves it at 42.
    SvArea_Add_Filled_Rect(area, 4, *y, 382, *y + 18, rgb(205, 254, 244));
    // The toggle is enabled through g_on and not g_edit, so sections of a locked annex can be
    // opened and closed too. It writes straight into g_open[index].
    SvArea_Add_Check_Box(area, 26, *y + 14, title, kTitleFont, black(), &g_open[index], &g_on);
    *y += 22;
    // The state is read only here, while the page is built: a changed toggle shows or hides the
    // rows with the next build. The caller must skip its rows on false, but still use the advanced
    // *y.
    if (!g_open[index]) return false;
    SvArea_Add_Text(area, 10, *y + 12, "Kapitel", kNote, grey(), 0);
    SvArea_Add_Text(area, 67, *y + 12, "Parameter", kNote, grey(), 0);
    // Literals with umlauts carry the _cp suffix throughout this code, while raw font codes such
    // as "\xC0" are passed without it.
    SvArea_Add_Text(area, 206, *y + 12, "Erläuterung"_cp, kNote, grey(), 0);
    SvArea_Add_Line(area, 4, *y + 16, 382, *y + 16, grey());
    *y += 20;
    return true;
}

// A Greek letter of the output font with its subscript in the small font behind it.
void greek(int area, int x, int y, const char *letter, const char *sub) {
    // The subscript sits at a fixed 8 pixels to the right and 3 below the baseline; the letter's
    // width is not measured, so a wider letter would run into it. A null or empty subscript is
    // left out, as for the constant C of EN 1999.
    SvArea_Add_Text(area, x, y, letter, kText, black(), 0);
    if (sub && *sub) SvArea_Add_Text(area, x + 8, y + 3, sub, kNote, black(), 0);
}

// A value row: chapter, a Greek symbol with subscript, "=" and the field, the explanation.
int value_row(int area, int y, const char *chapter, const char *letter, const char *sub, double *cell,
              const char *format, int *enable, const char *explanation) {
    // The parameter text stays null because the symbol, the "=" and the field fill that column
    // themselves. Everything in the row shares the baseline y + 13, one pixel lower than the plain
    // texts of Nad_Sheet_Row.
    Nad_Sheet_Row(area, y, 18, chapter, nullptr, explanation, kNote);
    greek(area, 67, y + 13, letter, sub);
    SvArea_Add_Text(area, 112, y + 13, "=", kText, black(), 0);
    // The field works on the caller's cell and on the enable cell by address, so both must outlive
    // the page; a local variable must not be passed. It is also the last element this row adds,
    // which field_row relies on.
    SvArea_Add_Float_Field(area, 130, y + 13, cell, format, kText, black(), enable);
    return y + 18;
}

// A value row for a partial factor: the letter "\xC0", two decimals, no chapter, and g_edit as the
// enable cell. A factor that needs another enable cell or bounds has to go through value_row or
// field_row.
int gamma_row(int area, int y, const char *sub, double *cell, const char *explanation) {
    return value_row(area, y, nullptr, "\xC0", sub, cell, "%5.2f", &g_edit, explanation);
}

// The row of an annex value as its table gives it (letter, subscript, format, explanation), its
// field held to the value's range; the chapter as the page places it.
int field_row(int area, int y, const char *chapter, void *record, const Nad_Field &field, int *enable = &g_edit) {
    const int next = value_row(area, y, chapter, field.letter, field.sub, Nad_Field_Real(record, field), field.format,
                               enable, field.sheet_text);
    // The call names no element, only the area, so it must directly follow the field it is meant
    // for. This works because value_row adds its float field last; an element added there after
    // the field would break it.
    SvArea_Set_Value_Bounds(area, &field.range);
    return next;
}

// A float field of an annex value (element i of its row) at x, held to the value's range.
void field_at(int area, int x, int y, void *record, const Nad_Field &field, int i, int *enable = &g_edit) {
    // Here i picks one value of a row with several, as the five bow imperfections per column; a
    // single value uses 0. No background or text is added, so the caller lays the row first and
    // advances y itself.
    SvArea_Add_Float_Field(area, x, y, Nad_Field_Real(record, field, i), field.format, kText, black(), enable);
    SvArea_Set_Value_Bounds(area, &field.range);
}

} // namespace

// Lays the background for the chapter and explanation columns and leaves the parameter column
// between x 56 and 200 without one. A height of 18 fills y to y + 17 and returns y + 18. With a
// height of 0 or less only the texts are added and the step is 16. Null or empty texts are
// skipped, and the font argument concerns the explanation alone: chapter and parameter use kText.
int Nad_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font) {
    if (height > 0) {
        const int light = rgb(234, 255, 251);
        SvArea_Add_Filled_Rect(area, 4, y, 56, y + height - 1, light);
        SvArea_Add_Filled_Rect(area, 200, y, 382, y + height - 1, light);
    }
    if (chapter && *chapter) SvArea_Add_Text(area, 10, y + 12, chapter, kText, black(), 0);
    if (parameter && *parameter) SvArea_Add_Text(area, 67, y + 12, parameter, kText, black(), 0);
    if (explanation && *explanation) SvArea_Add_Text(area, 206, y + 12, explanation, font, black(), 0);
    return y + (height > 0 ? height : 16);
}

// Appends the sections for parts 1-1 and 1-2 from *y on and moves *y below them. It does not clear
// the area or apply its extent; Nad_EC3_Sheets_Build does that. The fields edit *v in place, so
// the block must outlive the page. With a null y or v nothing is added and *y keeps its value.
void Nad_EC3_1_Sheet(int area, int *y, Nad_EC3_1_Values *v, int editable) {
    if (!y || !v) return;
    int sw[NAD_EC3_SWITCHES];
    Nad_EC3_Table_Flags(sw);
    g_edit = editable ? 1 : 0;
    g_ec3_1 = v;
    const Nad_Field *f1 = Nad_EC3_1_Fields().fields;
    // Must come after g_edit and g_ec3_1 are set, as it reads both. Without this call the fields
    // for f and k_c would start with the enable state of the annex shown before.
    follow_ec3_1_switches(nullptr);
    int Y = *y;
    if (section(area, &Y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", 0)) {
        if (sw[10]) {
            static const char *const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                                  "Knicklinie d"};
            Y = Nad_Sheet_Row(area, Y, 16, "5.3.2", "Imperfektionen für die"_cp, "eingeprägte Vorkrümmung von"_cp, kNote);
            Y = Nad_Sheet_Row(area, Y, 16, "(3)b)", "Tragwerksberechnung", "Bauteilen", kNote);
            Y = Nad_Sheet_Row(area, Y, 16, nullptr, " elastisch   plastisch", nullptr, kNote);
            // One row per buckling curve, element i of both value rows: elastic at x 75, plastic
            // at x 140. The return value of Nad_Sheet_Row is dropped because the fields still
            // belong on the same row; Y moves on by 18 only after them.
            for (int i = 0; i < 5; ++i) {
                Nad_Sheet_Row(area, Y, 18, nullptr, nullptr, curves[i], kNote);
                field_at(area, 75, Y + 13, v, f1[NAD_EC3_1_E0_ELASTIC], i);
                field_at(area, 140, Y + 13, v, f1[NAD_EC3_1_E0_PLASTIC], i);
                Y += 18;
            }
        }
        // The heading serves both the partial factors (sw[0]) and lateral torsional buckling
        // (sw[5]), so either of them brings it in.
        if (sw[0] || sw[5]) Y = Nad_Sheet_Row(area, Y, 16, "6.1", "Allgemeines", nullptr, kNote);
        if (sw[0]) {
            Y = Nad_Sheet_Row(area, Y, 16, "(1)", sw[2] ? nullptr : "ständige und vorüber-"_cp,
                              "Teilsicherheitsbeiwerte für"_cp, kNote);
            Y = Nad_Sheet_Row(area, Y, 16, nullptr, sw[2] ? nullptr : "gehende Situation", "Baustahl", kNote);
            Y = field_row(area, Y, nullptr, v, f1[NAD_EC3_1_GAMMA_M0]);
            Y = field_row(area, Y, nullptr, v, f1[NAD_EC3_1_GAMMA_M1]);
            // The flags nest: gamma M2 needs sw[0] and sw[1], and the two lines on bolts, welds
            // and bearing need sw[2] as well. They explain the M2 row above them and would make no
            // sense without it.
            if (sw[1]) {
                Y = field_row(area, Y, nullptr, v, f1[NAD_EC3_1_GAMMA_M2]);
                if (sw[2]) {
                    Y = Nad_Sheet_Row(area, Y, 16, nullptr, nullptr, "Beanspruchbarkeit von Schraube,", kNote);
                    Y = Nad_Sheet_Row(area, Y, 16, nullptr, nullptr, "Schweißnaht, Blech auf Lochleibung"_cp, kNote);
                }
            }
        }
        // This group asks sw[4] alone and can appear even when the group for sw[0] does not.
        if (sw[4]) {
            Y = Nad_Sheet_Row(area, Y, 16, nullptr, "außergewöhnliche"_cp, nullptr, kNote);
            Y = Nad_Sheet_Row(area, Y, 16, nullptr, "Situation", nullptr, kNote);
            Y = field_row(area, Y, nullptr, v, f1[NAD_EC3_1_GAMMA_M0_ACC]);
            Y = field_row(area, Y, nullptr, v, f1[NAD_EC3_1_GAMMA_M1_ACC]);
            Y = field_row(area, Y, nullptr, v, f1[NAD_EC3_1_GAMMA_M2_ACC]);
        }
        if (sw[5]) {
            Y = Nad_Sheet_Row(area, Y, 16, "6.3.2.2", "Biegedrillknicken", nullptr, kNote);
            Y = Nad_Sheet_Row(area, Y, 16, "(2)", "Faktor f zur Modifizierung", nullptr, kNote);
            Nad_Sheet_Row(area, Y, 18, nullptr, nullptr, "Allgemeiner Fall", kNote);
            // The check box label comes from the field table, while its index "LT" is a separate
            // text at a fixed x, 3 pixels below the label's baseline. A changed label text or font
            // needs a new x here.
            SvArea_Add_Check_Box(area, 87, Y + 13, f1[NAD_EC3_1_APPLY_F_GENERAL].sheet_text, kText, black(),
                                 Nad_Field_Switch(v, f1[NAD_EC3_1_APPLY_F_GENERAL]), &g_edit);
            SvArea_Add_Text(area, 124, Y + 16, "LT", kNote, black(), 0);
            Y += 18;
            Y = Nad_Sheet_Row(area, Y, 16, "6.3.2.3", "Biegedrillknicken gewalzter oder", nullptr, kNote);
            Y = Nad_Sheet_Row(area, Y, 16, nullptr, "gleichartig geschweißter Querschnitte"_cp, nullptr, kNote);
            Y = field_row(area, Y, "(1)", v, f1[NAD_EC3_1_LAMBDA_LT0]);
            Y = field_row(area, Y, nullptr, v, f1[NAD_EC3_1_BETA]);
            Nad_Sheet_Row(area, Y, 18, "(2)", nullptr, "Abminderungsfaktor \xBC", kNote);
            SvArea_Add_Text(area, 310, Y + 15, "LT", kNote, black(), 0);
            SvArea_Add_Check_Box(area, 87, Y + 13, f1[NAD_EC3_1_F_GIVEN].sheet_text, kText, black(),
                                 Nad_Field_Switch(v, f1[NAD_EC3_1_F_GIVEN]), &g_edit);
            // Attached to the check box just added, so it has to stay directly behind it. It lets
            // a change of the switch reach g_f_edit, the enable cell of the f field in the next
            // row, without building the page again.
            SvArea_Set_Value_Check(area, follow_ec3_1_switches);
            Y += 18;
            Y = field_row(area, Y, nullptr, v, f1[NAD_EC3_1_F], &g_f_edit);
            Nad_Sheet_Row(area, Y, 18, "(2)", "Korrekturbeiwert k", nullptr, kNote);
            // Here the index position is measured instead of fixed. The width is taken with kText
            // because Nad_Sheet_Row writes the parameter column in that font, even though kNote is
            // passed to it for the explanation.
            SvArea_Add_Text(area, 67 + SvArea_Node_Text_Width("Korrekturbeiwert k", kText), Y + 15, "c", kNote, black(), 0);
            Y += 18;
            Nad_Sheet_Row(area, Y, 18, nullptr, nullptr, nullptr, kNote);
            // Both radio buttons share this one cell: the first stores 1 (from the table), the
            // second 0 (given). Each has the value check attached, so g_kc_edit follows whichever
            // is chosen.
            int *from_table = Nad_Field_Switch(v, f1[NAD_EC3_1_KC_FROM_TABLE]);
            SvArea_Add_Radio_Button(area, 87, Y + 13, f1[NAD_EC3_1_KC_FROM_TABLE].sheet_text, kText, black(), 1,
                                    from_table, &g_edit);
            SvArea_Set_Value_Check(area, follow_ec3_1_switches);
            Y += 18;
            Nad_Sheet_Row(area, Y, 18, nullptr, nullptr, nullptr, kNote);
            // The blanks after "k" leave room for the index "c", which is added separately at x
            // 95.
            SvArea_Add_Radio_Button(area, 87, Y + 13, "k   vorgeben", kText, black(), 0, from_table, &g_edit);
            SvArea_Set_Value_Check(area, follow_ec3_1_switches);
            SvArea_Add_Text(area, 95, Y + 16, "c", kNote, black(), 0);
            field_at(area, 210, Y + 13, v, f1[NAD_EC3_1_KC], 0, &g_kc_edit);
            Y += 18;
        }
    }
    // The flag must be asked first: section() adds its bar as a side effect, so the reverse order
    // would show a bar for a part the registry leaves out.
    if (sw[9] && section(area, &Y, "EN 1993-1-2 (Eurocode 3, Brandfall)", 1)) {
        Y = Nad_Sheet_Row(area, Y, 16, "2.3", "Mechanisches Verhalten", nullptr, kNote);
        Y = field_row(area, Y, "(1)", v, f1[NAD_EC3_1_GAMMA_M_FI]);
    }
    *y = Y + 6;
}

// Appends parts 1-8, 1-5, 1-9 and 6 under the same contract as Nad_EC3_1_Sheet. g_edit is one cell
// for the whole page and this call sets it again, so both sheets on one area must get the same
// editable value; a different one would also change the fields already placed.
void Nad_EC3_8_Sheet(int area, int *y, Nad_EC3_8_Values *v, int editable) {
    if (!y || !v) return;
    int sw[NAD_EC3_SWITCHES];
    Nad_EC3_Table_Flags(sw);
    g_edit = editable ? 1 : 0;
    const Nad_Field *f8 = Nad_EC3_8_Fields().fields;
    int Y = *y;
    // Needs all three flags, where the other sections of this sheet ask one each.
    if (sw[0] && sw[2] && sw[3] && section(area, &Y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, 2)) {
        Y = Nad_Sheet_Row(area, Y, 16, "2.2", "Allgemeine Anforderungen", nullptr, kNote);
        Y = Nad_Sheet_Row(area, Y, 16, "(2)", "Teilsicherheitsbeiwerte für"_cp, nullptr, kNote);
        Y = Nad_Sheet_Row(area, Y, 16, nullptr, "Anschlüsse"_cp, nullptr, kNote);
        // in the order of the output table, anchorage last
        for (int k : {NAD_EC3_8_GAMMA_M3, NAD_EC3_8_GAMMA_M3_SER, NAD_EC3_8_GAMMA_M4, NAD_EC3_8_GAMMA_M6_SER,
                      NAD_EC3_8_GAMMA_M7, NAD_EC3_8_GAMMA_M5, NAD_EC3_8_GAMMA_MU})
            Y = field_row(area, Y, nullptr, v, f8[k]);
    }
    if (sw[6] && section(area, &Y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", 3)) {
        Y = Nad_Sheet_Row(area, Y, 16, "3.3", "Schubverzerrungen", nullptr, kNote);
        Nad_Sheet_Row(area, Y, 18, "(1)", "Anmerkungen", nullptr, kNote);
        SvArea_Add_Text(area, 206, Y + 13, f8[NAD_EC3_8_SHEAR_LAG_NOTE].sheet_text, kText, black(), 0);
        // The two buttons store the number of the note itself, 2 or 3, and not an index from 0.
        int *note = Nad_Field_Switch(v, f8[NAD_EC3_8_SHEAR_LAG_NOTE]);
        SvArea_Add_Radio_Button(area, 280, Y + 13, "2", kText, black(), 2, note, &g_edit);
        SvArea_Add_Radio_Button(area, 330, Y + 13, "3", kText, black(), 3, note, &g_edit);
        Y += 18;
        Y = Nad_Sheet_Row(area, Y, 16, "5.1", "Schubbeulen", nullptr, kNote);
        Y = field_row(area, Y, "(2)", v, f8[NAD_EC3_8_ETA]);
    }
    if (sw[7] && section(area, &Y, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, 4)) {
        Y = Nad_Sheet_Row(area, Y, 16, nullptr, "Bemessungskonzepte", "Teilsicherheitsbeiwerte für"_cp, kNote);
        Y = Nad_Sheet_Row(area, Y, 16, nullptr, nullptr, "die Ermüdungsfestigkeit"_cp, kNote);
        Y = Nad_Sheet_Row(area, Y, 16, nullptr, "Schadensfolgen", nullptr, kNote);
        Y = Nad_Sheet_Row(area, Y, 16, nullptr, "niedrig        hoch", nullptr, kNote);
        // a row per design concept, the low consequence class on the left
        const int rows[2][2] = {{NAD_EC3_8_GAMMA_MF_DT_LOW, NAD_EC3_8_GAMMA_MF_DT_HIGH},
                                {NAD_EC3_8_GAMMA_MF_SL_LOW, NAD_EC3_8_GAMMA_MF_SL_HIGH}};
        // The explanation, letter and subscript come from the low class entry alone and stand for
        // the whole row. The high class entry supplies only its field, with its own format and
        // range.
        for (const auto &r : rows) {
            const Nad_Field &low = f8[r[0]];
            Nad_Sheet_Row(area, Y, 18, nullptr, nullptr, low.sheet_text, kNote);
            greek(area, 60, Y + 13, low.letter, low.sub);
            field_at(area, 90, Y + 13, v, low, 0);
            field_at(area, 145, Y + 13, v, f8[r[1]], 0);
            Y += 18;
        }
    }
    if (sw[8] && section(area, &Y, "EN 1993-6 (Eurocode 3, Kranbahnen)", 5)) {
        Y = Nad_Sheet_Row(area, Y, 16, nullptr, "Elastisches Verhalten", nullptr, kNote);
        Y = field_row(area, Y, nullptr, v, f8[NAD_EC3_8_GAMMA_M_SER]);
    }
    *y = Y + 6;
}

// Builds the whole EN 1993 page: the area is cleared first, and y runs through both sheets so that
// the second starts where the first ended. If only the first section appears and is closed, y goes
// from 20 to 42 and, with the gap of 6, to 48. A null block gives an empty page, and the extent is
// applied in that case too.
void Nad_EC3_Sheets_Build(int area, Nad_EC3_Block *block, int editable) {
    SvArea_Clear(area);
    if (block) {
        int y = 20;
        Nad_EC3_1_Sheet(area, &y, &block->ec3_1, editable);
        Nad_EC3_8_Sheet(area, &y, &block->ec3_8, editable);
    }
    SvArea_Apply_Extent(area);
}

// Builds the whole EN 1996 page, including clearing and extent. section() comes before sw[0] in
// the condition, so the bar and head row do not depend on that flag, only the rows do. The fields
// point into *b, which must outlive the page; a null b leaves the page empty.
void Nad_EC6_Sheet(int area, Nad_EC6_Block *b, int editable) {
    SvArea_Clear(area);
    int sw[2];
    Nad_EC6_Table_Flags(sw);
    g_edit = editable ? 1 : 0;
    int y = 20;
    if (b && section(area, &y, "EN 1996-1-1 (Eurocode 6)", 6) && sw[0]) {
        y = Nad_Sheet_Row(area, y, 16, "2.4.3", "Materialsicherheitsbeiwerte", nullptr, kNote);
        y = Nad_Sheet_Row(area, y, 16, nullptr, "im Grenzzustand der Tragfähigkeit"_cp, nullptr, kNote);
        y = Nad_Sheet_Row(area, y, 16, "(1)", nullptr, "Bemessungssituation:", kNote);
        // These rows take their cell and format directly instead of from a field table, so no
        // bounds are set for them.
        y = value_row(area, y, nullptr, "\xC0", "M", &b->gamma_M, "%5.2f", &g_edit, "ständig und vorübergehend"_cp);
        if (sw[1]) {
            y = value_row(area, y, nullptr, "\xC0", "M", &b->gamma_M_acc, "%5.2f", &g_edit, "außergewöhnlich"_cp);
            y = value_row(area, y, nullptr, "\xC0", "M", &b->gamma_M_eq, "%5.2f", &g_edit, "Erdbeben");
        }
        y = Nad_Sheet_Row(area, y, 16, "2.4.4", "Materialsicherheitsbeiwert", nullptr, kNote);
        y = Nad_Sheet_Row(area, y, 16, nullptr, "im Grenzzustand der Gebrauchstaugl.", nullptr, kNote);
        y = value_row(area, y, nullptr, "\xC0", "M", &b->gamma_M_ser, "%5.2f", &g_edit, nullptr);
    }
    SvArea_Apply_Extent(area);
}

// Builds the whole EN 1999 page. It has no section bar, so its rows cannot be folded away and no
// g_open index is used. sw[0] admits the partial factors, M2 needs sw[1] as well and the
// connections need sw[0] and sw[2]; the constant C appears whenever there is a block.
void Nad_EC9_Sheet(int area, Nad_EC9_Block *b, int editable) {
    SvArea_Clear(area);
    int sw[3];
    Nad_EC9_Table_Flags(sw);
    g_edit = editable ? 1 : 0;
    int y = 20;
    if (b) {
        y = Nad_Sheet_Row(area, y, 16, "6.1.3", "Teilsicherheitsbeiwerte", nullptr, kNote);
        if (sw[0]) {
            y = Nad_Sheet_Row(area, y, 16, "(1)", "Teilsicherheitsbeiwerte für"_cp, nullptr, kNote);
            y = Nad_Sheet_Row(area, y, 16, nullptr, "Querschnitte / Bauteile", nullptr, kNote);
            y = gamma_row(area, y, "M0", &b->gamma_M0, "Querschnittsversagen");
            y = gamma_row(area, y, "M1", &b->gamma_M1, "Stabilitätsversagen"_cp);
            if (sw[1]) y = gamma_row(area, y, "M2", &b->gamma_M2, "Bruchversagen infolge Zug");
        }
        y = Nad_Sheet_Row(area, y, 16, "6.2", "Beanspruchbarkeit der Querschnitte", nullptr, kNote);
        y = value_row(area, y, "(5)", "C", nullptr, &b->C, "%5.2f", &g_edit, "Konstante C, Gleichnung 6.15");
        if (sw[0] && sw[2]) {
            y = Nad_Sheet_Row(area, y, 16, "8", "Bemessung von Anschlüssen"_cp, nullptr, kNote);
            y = Nad_Sheet_Row(area, y, 16, "8.1.1", "Einführung"_cp, nullptr, kNote);
            y = Nad_Sheet_Row(area, y, 16, "(2)", "Teilsicherheitsbeiwerte für"_cp, nullptr, kNote);
            y = Nad_Sheet_Row(area, y, 16, nullptr, "Anschlüsse"_cp, nullptr, kNote);
            y = gamma_row(area, y, "Mp", &b->gamma_Mp, "Bolzenverbindungen");
            y = gamma_row(area, y, "Mw", &b->gamma_Mw, "Schweißverbindungen"_cp);
            y = gamma_row(area, y, "Ms,ser", &b->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
            y = gamma_row(area, y, "Ms,ult", &b->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
            y = gamma_row(area, y, "Ma", &b->gamma_Ma, "Geklebte Verbindungen");
            y = gamma_row(area, y, "Mp,ser", &b->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
        }
    }
    SvArea_Apply_Extent(area);
}

// ---- EN 1995 ----

namespace {

// Size of one picture and its top row in the strip, where the pictures lie one below the other,
// each starting at column 0.
struct Ec5_Picture {
    int w, h, y;
};
// Indexed by kind - 1. Kind 2, for example, is {368, 95, 142}: columns 0 to 367 and rows 142 to
// 236 of the strip. The sizes also set the layout of the page, so a changed height moves
// everything below that picture.
const Ec5_Picture kEc5Pictures[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},  {368, 105, 310}, {368, 123, 418},
                                     {376, 157, 540}, {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
// Gives each picture number a lasting address, since the paint callback receives a pointer and
// runs after the page has been built. A pointer to the local kind would be dangling by then.
int g_ec5_kinds[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
int g_kcr_german = 0;            // the sheet's switch for the German k_cr rule (field 50 = 2)
// The block the k_cr switch writes to. Each build of the EN 1995 page replaces it, also with null,
// so the value check does not write into the block of an earlier page.
Nad_EC5_Block *g_ec5 = nullptr;

// The check box works on an on/off cell while the block stores 1 or 2, so this translates: on
// gives 2, off gives 1. When the page is built any rule other than 2 shows as off, and it becomes
// 1 once this runs with the switch off.
void follow_kcr_switch(void *) {
    if (g_ec5) g_ec5->kcr_rule = g_kcr_german ? 2 : 1;
}

// A picture section: its title, caption lines, the picture, and the y below it.
int picture_section(int area, int y, const char *title, int kind, std::initializer_list<const char *> captions) {
    // From y = 100 with one caption and kind 2, the title's baseline is 112, the caption's 128,
    // the picture covers rows 132 to 226 and 231 is returned. An empty title still takes its 16
    // pixels.
    SvArea_Add_Text(area, 10, y + 12, title, kText | 0x10000, black(), 0);
    y += 16;
    for (const char *c : captions) {
        SvArea_Add_Text(area, 10, y + 12, c, kNote, black(), 0);
        y += 14;
    }
    // The kind is not checked here and must be 1 to 9.
    const Ec5_Picture &p = kEc5Pictures[kind - 1];
    // The rectangle has exactly the picture's size, with inclusive corners, because the callback
    // copies without scaling from its upper left corner.
    SvArea_Add_Paint_Callback(area, 6, y + 2, 6 + p.w - 1, y + 2 + p.h - 1, &g_ec5_kinds[kind - 1],
                              Nad_EC5_Picture_Callback);
    return y + p.h + 6;
}

// A row of labelled fields: label at x 10, then the fields 60 pixels apart from x 130.
int field_line(int area, int y, const char *label, std::initializer_list<double *> cells, const char *format) {
    // All fields of the line share one format and the enable cell g_edit. Three cells land at x
    // 130, 190 and 250. The cells are used by address and must belong to the block.
    SvArea_Add_Text(area, 10, y + 13, label, kNote, black(), 0);
    int x = 130;
    for (double *c : cells) {
        SvArea_Add_Float_Field(area, x, y + 13, c, format, kText, black(), &g_edit);
        x += 60;
    }
    return y + 18;
}

// The switch has a fixed place at x 226 in the explanation column, which is why no explanation is
// passed to the row. The check box is the last element added, so a value check set right after the
// call belongs to it.
int switch_row(int area, int y, const char *chapter, const char *parameter, const char *label, int *cell) {
    Nad_Sheet_Row(area, y, 18, chapter, parameter, nullptr, kNote);
    SvArea_Add_Check_Box(area, 226, y + 13, label, kNote, black(), cell, &g_edit);
    return y + 18;
}

} // namespace

// Paints one picture; user points to its number in g_ec5_kinds. A null pointer or a number outside
// 1 to 9 draws nothing, which keeps the table access in range.
void Nad_EC5_Picture_Callback(int x1, int y1, int x2, int y2, void *user) {
    const int *kind = static_cast<const int *>(user);
    if (!kind || *kind < 1 || *kind > 9) return;
    const Ec5_Picture &p = kEc5Pictures[*kind - 1];
    // the strip of the data folder when it is installed, else the program's own
    std::string file;
    // The lookup is repeated on every paint. Opening the file serves only to find out whether it
    // can be read; on failure the name is cleared, which leads to the program's own strip below.
    if (const char *data = NXEGetEnv("DATA")) {
        file = std::string(data) + "/NAD/EC5MassoNads.bmp";
        if (FILE *f = std::fopen(file.c_str(), "rb")) std::fclose(f);
        else file.clear();
    }
    if (file.empty()) file = Nad_EC5_Picture_Strip();
    if (!file.empty()) {
        // The same table entry is used for either strip, so both must have the same layout. Source
        // and target have equal size and the corners are inclusive, hence the - 1 everywhere. Only
        // x1 and y1 place the picture; x2 and y2 matter just for the frame below.
        pxDrawPartialTransparentDIB(file.c_str(), 0, p.y, p.w - 1, p.y + p.h - 1, x1, y1, x1 + p.w - 1, y1 + p.h - 1,
                                    201, -1, 255, 251, 240);
        return;
    }
    // no picture at all: a frame with the picture's name
    pxFgc(Nearest_RGB_Color(130, 130, 130));
    // Reached only when the installed strip could not be opened and Nad_EC5_Picture_Strip returned
    // an empty name.
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    char name[64];
    std::snprintf(name, sizeof name, "NAD\\EC5MassoNads.bmp (%d)", *kind);
    Pop_RFont(kNote);
    pxText(x1 + 6, y1 + 14, name, -1);
    Push_RFont();
}

// Builds the whole EN 1995 page as one section, pictures with their fields first, then the rows by
// chapter. The fields and switches edit *b in place, so it must outlive the page. The k_cr rule is
// the exception: it goes through g_kcr_german and follow_kcr_switch. A null b leaves an empty page
// with its extent applied.
void Nad_EC5_Sheet(int area, Nad_EC5_Block *b, int editable) {
    SvArea_Clear(area);
    g_edit = editable ? 1 : 0;
    g_ec5 = b;
    int y = 20;
    if (b && section(area, &y, "EN 1995-1-1 (Eurocode 5, Grundnorm)", 7)) {
        // Loads the switch from the block before its check box is added; without this it would
        // show the state of the annex seen before. Rule 2 gives 1, any other rule 0.
        g_kcr_german = b->kcr_rule == 2;
        SvArea_Add_Text(area, 10, y + 12, "Parameter für alle vexo-Stabwerksprogramme"_cp, kText | 0x10000, black(), 0);
        y += 22;
        y = picture_section(area, y, "Materialsicherheitsbeiwerte", 1, {});
        y = field_line(area, y, "Vollholz, Brettschichtholz", {&b->gamma_M_solid, &b->gamma_M_glulam}, "%4.2f");
        y = field_line(area, y, "außergewöhnlich, Brand"_cp, {&b->gamma_M_accidental, &b->gamma_M_fire}, "%4.2f");
        y = picture_section(area, y, "Modifikationsbeiwerte", 2,
                            {"nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):"});
        static const char *const classes[5] = {"ständig"_cp, "lange", "mittel", "kurz", "sehr kurz"};
        // One line per load duration class in the order of the labels, each with the three values
        // of k_mod[c]. The labels and the first index of k_mod must keep the same order.
        for (int c = 0; c < 5; ++c)
            y = field_line(area, y, classes[c], {&b->k_mod[c][0], &b->k_mod[c][1], &b->k_mod[c][2]}, "%4.2f");
        // Continues the section above with a second picture, hence the empty title.
        y = picture_section(area, y, "", 3, {"nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):"});
        SvArea_Add_Check_Box(area, 30, y + 13, "Index (b) anwenden", kNote, black(), &b->na1_index_b, &g_edit);
        y += 18;
        y = picture_section(area, y, "Verformungsbeiwerte", 4,
                            {"nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):"});
        y = field_line(area, y, "k def", {&b->k_def[0], &b->k_def[1], &b->k_def[2]}, "%4.2f");
        y = picture_section(area, y, "Verformungsgrenzwerte", 5, {"gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp});
        // w_limits holds the two kinds of member alternately: elements 0, 2 and 4 are the beam, 1,
        // 3 and 5 the cantilever in the next line. Each column of the page is thus a pair such as
        // 0 and 1.
        y = field_line(area, y, "Träger"_cp, {&b->w_limits[0], &b->w_limits[2], &b->w_limits[4]}, "%3.0f");
        y = field_line(area, y, "Kragträger"_cp, {&b->w_limits[1], &b->w_limits[3], &b->w_limits[5]}, "%3.0f");
        y = picture_section(area, y, "Tragfähigkeit: Rissfaktor"_cp, 6, {});
        y = picture_section(area, y, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp, 7, {});
        y = field_line(area, y, "k shape: Faktor, maximal", {&b->kshape_factor, &b->kshape_max}, "%4.2f");
        y = picture_section(area, y, "Gebrauchstauglichkeit: 3. Teilnachweis", 8, {});
        // Two buttons on one cell, storing 1 for the characteristic combination and 2 for the
        // German rule.
        SvArea_Add_Radio_Button(area, 30, y + 13, "charakteristische Kombination", kNote, black(), 1,
                                &b->net_deflection_comb, &g_edit);
        SvArea_Add_Radio_Button(area, 230, y + 13, "nach NA-DE", kNote, black(), 2, &b->net_deflection_comb, &g_edit);
        y += 18;
        y = picture_section(area, y, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 9,
                            {"DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp});
        y = field_line(area, y, "Faktor                   (nur für Brettschichtholz)"_cp, {&b->nci_factor}, "%4.2f");
        y += 6;
        y = Nad_Sheet_Row(area, y, 16, "2.3.1.2", "Zuordnung von Einwirkungen zu", nullptr, kNote);
        y = switch_row(area, y, nullptr, "Klassen der Lasteinwirkungsdauer", "Tabelle NA.1 anwenden", &b->na1_table);
        y = Nad_Sheet_Row(area, y, 16, "2.4.1", "Teilsicherheitsbeiwerte", "Tab. 2.3", kNote);
        // The array may be local because the rows receive only the pointers in it, which lead into
        // the block, and not the address of an entry. The solid timber, glulam and accidental
        // factors already have a field under the first picture; both fields edit the same value.
        struct Factor {
            const char *what;
            double *cell;
        } factors[] = {{"Vollholz", &b->gamma_M_solid},
                       {"Brettschichtholz", &b->gamma_M_glulam},
                       {"Brettsperrholz", &b->gamma_M_clt},
                       {"Furnierschichtholz, Sperrholz, OSB", &b->gamma_M_lvl},
                       {"Spanplatten", &b->gamma_M_boards[0]},
                       {"Faserplatten, hart", &b->gamma_M_boards[1]},
                       {"Faserplatten, mittelhart", &b->gamma_M_boards[2]},
                       {"Faserplatten, MDF", &b->gamma_M_boards[3]},
                       {"Faserplatten, weich", &b->gamma_M_boards[4]},
                       {"Verbindungen", &b->gamma_M_connections},
                       {"Nagelplatten", &b->gamma_M_punched},
                       {"Stahl in Verbindungen", &b->gamma_M_steel},
                       {"Gipskarton, etc.", &b->gamma_M_plaster},
                       {"außergewöhnliche Situation"_cp, &b->gamma_M_accidental}};
        for (const Factor &f : factors) y = gamma_row(area, y, "M", f.cell, f.what);
        y = switch_row(area, y, "3.1.3", "Modifikationsbeiwerte", "Tabelle NA.4 anwenden", &b->na4_table);
        y = switch_row(area, y, "8.3.2", "fax, fhead für profilierte Nägel"_cp, "Tabelle NA.15 anwenden", &b->na15_table);
        y = Nad_Sheet_Row(area, y, 16, "8.3.1.2", "Holz-Holz-Nagelverbindungen", nullptr, kNote);
        y = switch_row(area, y, nullptr, "Einschlagtiefen > 4 d", "NA.11 anwenden", &b->na11);
        // Points to g_kcr_german and not to the block, whose rule is coded 1 or 2. The leading
        // blanks of the label leave room for the "k" added below.
        y = switch_row(area, y, "6.1.7", "GZT: Schub", "   cr nach NA-DE anwenden", &g_kcr_german);
        // Must directly follow the switch row, whose last element is the check box. Without it a
        // click would change only g_kcr_german and never reach the block.
        SvArea_Set_Value_Check(area, follow_kcr_switch);
        // y has already moved on by 18 here: the label's baseline is now y - 5, so y - 2 lies 3
        // pixels below it.
        SvArea_Add_Text(area, 230, y - 2, "k", kNote, black(), 0);
        // Both k_cr values depend on g_edit alone and stay editable whichever way the switch above
        // is set.
        y = value_row(area, y, nullptr, "k", "cr", &b->kcr_solid, "%4.2f", &g_edit, "Voll- und Brettschichtholz");
        y = value_row(area, y, nullptr, "k", "cr", &b->kcr_other, "%4.2f", &g_edit, "Andere");
        y = switch_row(area, y, "8.5.3", "Gewindestangen zulassen", "Gewindestangen nach NA-DE", &b->threaded_rods);
        y = switch_row(area, y, "6.3.3", "Biegedrillknicknachweis", "Biegedrillknicken nach NA-DE", &b->ltb_annex);
        y = switch_row(area, y, "8.2.4", "Verbindungsmittel", "Vereinfachtes Verfahren nach NA-DE",
                       &b->simplified_fasteners);
        y = Nad_Sheet_Row(area, y, 16, "9.2.4.2", "Wandscheiben Verfahren A", nullptr, kNote);
        y = switch_row(area, y, nullptr, "Abminderung d. Tragfähigkeit"_cp, "NA.20 anwenden", &b->na20);
        y = switch_row(area, y, nullptr, "Erhöhung d. Tragfähigkeit"_cp, "NA.21 anwenden", &b->na21);
        y = switch_row(area, y, nullptr, "Zugverbindungen", "NA.8.1.6 anwenden", &b->na816);
        y = switch_row(area, y, nullptr, "Bohrloch Stahlteil", "NA.8.6 (NA.7) anwenden", &b->na7);
    }
    // Comes after the last element and outside the condition, so a closed section or a missing
    // block gets its extent as well.
    SvArea_Apply_Extent(area);
}
