// The loads of one side's load introduction in the output list: up to four cases without results
// as text lines, otherwise a table of the design values and the partial and total utilisations
// of the result rows; and the governing-utilisation cell that the result tables share.
#include "konsole_report.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "io_text.h"
#include "olist_head.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "rec_version.h"
#include "vexogrft_oli.h"

#include "plat_cp850.h"

#include <cmath>
#include <cstring>
#include <string>

// Each variant fills eight visible characters, seven for the number and one for the mark, so the
// columns stay aligned. Zero and negative error values both print as dashes, even when the error
// is the governing value.
void Konsole_Write_Governing_Cell(FILE *list, double u, double governing) {
    if (u <= 0.001) {
        Io_Printf_If_Open(list, "  ---   ");
        return;
    }
    // A tolerance is used because `governing` is a separately passed double. Several rows with the
    // same utilisation all get the star.
    bool governs = std::fabs(u - governing) < 0.0001;
    // Above 1.001 the number is red, with a star if it governs and an exclamation mark otherwise.
    // At 1.0005 a governing value is still blue, and another one is plain.
    if (u > 1.001)
        Io_Printf_If_Open(list, "%s%7.3lf%s", Rec_Markup_Red(), u, governs ? "\xCEH*\xCEr" : "\xCEH!\xCEr");
    else if (governs)
        Io_Printf_If_Open(list, "%s%7.3lf\xCEH*\xCEr", Rec_Markup_Blue(), u);
    else
        Io_Printf_If_Open(list, "%7.3lf ", u);
    Io_Printf_If_Open(list, "%s", Rec_Markup_Colour_End());
}

namespace {

using Side_Value = double Konsole_Side_Result::*;

// One description drives the test for content, the head, the cells and the legend, so a column
// cannot appear in one and be missing in another. The member pointer picks the value out of a
// result row.
struct Intro_Column {
    Side_Value value;
    double scale;   // 0 for a utilisation
    const char *label;
    const char *unit;
    const char *symbol;
};

// Columns in table order: the four loads, the four partial utilisations, the total U_l.
const Intro_Column *intro_columns(void) {
    // Callers address the columns by position: 0 to 3 are loads, 4 to 7 partial utilisations, 8
    // the total. Labels and units take ten visible characters for a load and eight for a
    // utilisation, which write_table's line positions rely on.
    static const Intro_Column columns[9] = {
        {&Konsole_Side_Result::F_z, 0.001, "     F\xCE\\z,Ed\xCEr", "     kN   ", "F\xCE\\z,Ed\xCEr"},
        {&Konsole_Side_Result::N, 0.001, "     N\xCE\\Ed\xCEr  ", "     kN   ", "N\xCE\\Ed\xCEr"},
        {&Konsole_Side_Result::M_y, 1e-6, "     M\xCE\\Ed\xCEr  ", "     kNm  ", "M\xCE\\Ed\xCEr"},
        {&Konsole_Side_Result::V_z, 0.001, "     V\xCE\\Ed\xCEr  ", "     kN   ", "V\xCE\\Ed\xCEr"},
        {&Konsole_Side_Result::u_l_ribs, 0.0, "    U\xCE\\r\xCEr  ", "    --- ",
         "U\xCE\\r\xCEr: Ausnutzung aus Rippen"},
        {&Konsole_Side_Result::u_l_web_root, 0.0, "    U\xCE\\\xCC\xCEr  ", "    --- ",
         "U\xCE\\\xCC\xCEr: Ausnutzung aus Spannungen am Steganschnitt"},
        {&Konsole_Side_Result::u_l_buckling, 0.0,
         "    U\xCE\\"
         "b\xCEr  ",
         "    --- ",
         "U\xCE\\"
         "b\xCEr: Ausnutzung aus Querlastbeulen"},
        {&Konsole_Side_Result::u_l_interaction, 0.0, "    U\xCE\\i\xCEr  ", "    --- ",
         "U\xCE\\i\xCEr: Ausnutzung aus Interaktion"},
        {&Konsole_Side_Result::u_l, 0.0, "    U   ", "   ---  ", "U: Ausnutzung aus Lasteinleitung"},
    };
    return columns;
}

// The length is bounded by the field size, so a name that fills the field without a terminator is
// read no further. "  LC 1 " becomes "LC 1"; a name of blanks becomes empty, which callers take as
// no name.
std::string trimmed_name(const char *name) {
    std::string s(name, strnlen(name, KONSOLE_LOAD_NAME));
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The printed load symbols among N, M, V joined by ','.
std::string joined_symbols(const bool *shown) {
    // `shown` points to three flags in the order N, M, V. Callers pass their array plus 1 to skip
    // F_z; with N and V set the result lists those two with one comma.
    static const char *const symbols[3] = {"N\xCE\\Ed\xCEr", "M\xCE\\Ed\xCEr", "V\xCE\\Ed\xCEr"};
    std::string s;
    for (int k = 0; k < 3; ++k) {
        if (!shown[k]) continue;
        if (!s.empty()) s += ",";
        s += symbols[k];
    }
    return s;
}

// Up to four cases as text lines, each with its loads behind a tab.
void write_listing(FILE *list, const Konsole_Record *r, int side, int count) {
    const Intro_Column *cols = intro_columns();
    static const char *const formats[4] = {"F\xCE\\z,Ed\xCEr = %.2lf kN  ", "N\xCE\\Ed\xCEr = %.2lf kN  ",
                                           "M\xCE\\Ed\xCEr = %.2lf kNm  ", "V\xCE\\Ed\xCEr = %.2lf kN  "};
    // Gathers over all the cases which loads were printed, so the legend below explains just the
    // symbols that occur.
    bool printed[4] = {false, false, false, false};
    OList_Set_Single_Tab(2, 5.0);
    for (int i = 0; i < count; ++i) {
        OList_Printf(list, "%sLk %d", Rec_Line_Prefix, i + 1);
        std::string name = trimmed_name(r->uls_cases[i].name);
        // With a name, the loads go to a second line below it; without one, or at result detail 3,
        // they follow the case number directly.
        if (r->print.result_detail != 3 && !name.empty())
            OList_Printf(list, ": \xCEt%s\n%s", Rec_Verdict_Grey_Text(name.c_str()), Rec_Line_Prefix);
        else
            OList_Printf(list, ":");
        // An inactive case keeps its numbered line but shows no loads.
        if (Konsole_Load_Case_Active(r, side, i, 0)) {
            OList_Printf(list, " \xCEt");
            const Konsole_Side_Result &row = r->result_rows[i].side[side];
            for (int k = 0; k < 4; ++k) {
                double v = row.*cols[k].value * cols[k].scale;
                // Compared after scaling to kN or kNm: 12500 N prints as 12.50 kN, while 0.9 N is
                // 0.0009 kN and is left out.
                if (std::fabs(v) <= 0.001) continue;
                OList_Printf(list, formats[k], v);
                printed[k] = true;
            }
        }
        OList_Printf(list, "\n");
    }
    if (printed[0]) OList_Printf(list, "%sF╬\\z,Ed╬r: vertikale Einzellast aus einem Lastträger\n"_cp, Rec_Line_Prefix);
    std::string nmv = joined_symbols(printed + 1);
    if (!nmv.empty())
        OList_Printf(list, "%s%s: Schnittgrößen nach der Vorzeichenregel der Statik\n"_cp, Rec_Line_Prefix, nmv.c_str());
}

// The table of loads and utilisations; m is the governing U_l of the side.
void write_table(FILE *list, const Konsole_Record *r, int side, int count, double m) {
    const Intro_Column *cols = intro_columns();
    // A column is shown if at least one case has a value above 0.001 in it, in printed units for
    // the loads. The inner loop stops at the first such case.
    bool present[9] = {};
    for (int k = 0; k < 9; ++k)
        for (int i = 0; i < count && !present[k]; ++i) {
            double v = r->result_rows[i].side[side].*cols[k].value;
            if (cols[k].scale > 0.0) v *= cols[k].scale;
            if (std::fabs(v) > 0.001) present[k] = true;
        }
    // f tells whether F_z is present; g counts all the loads including F_z, s the partial
    // utilisations and q the total.
    int f = present[0] ? 1 : 0, g = 0, s = 0, q = present[8] ? 1 : 0;
    for (int k = 0; k < 4; ++k) g += present[k];
    for (int k = 4; k < 8; ++k) s += present[k];

    OList_End_Paragraph(list);
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    OLI_setBookmark(list, OLI_BOOKMARK_TABLE, nullptr);
    Io_Printf_If_Open(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6");
    if (g + s + q == 9 || count > 20) Io_Printf_If_Open(list, " 0 0 0 0 0 0 0 %d", 2);
    // Positions after F_z, after the loads, after the partial utilisations and after the total.
    // With F_z and M, two partial values and the total (f 1, g 2, s 2, q 1) they are 14.5, 24.5,
    // 40.5 and 48.5.
    Io_Printf_If_Open(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10.0 * f + 4.5, 10.0 * g + 4.5,
                      10.0 * g + 4.5 + 8.0 * s, 10.0 * g + 4.5 + 8.0 * (s + q));
    std::string head = " Lk  ", units = " --  ";
    for (int k = 0; k < 9; ++k)
        if (present[k]) head += cols[k].label, units += cols[k].unit;
    Io_Printf_If_Open(list, "%s\n%s\n", head.c_str(), units.c_str());
    for (int i = 0; i < count; ++i) {
        const Konsole_Side_Result &row = r->result_rows[i].side[side];
        Io_Printf_If_Open(list, " %-4d", i + 1);
        for (int k = 0; k < 4; ++k)
            if (present[k]) OList_Write_Cell_9_2f(list, row.*cols[k].value * cols[k].scale);
        for (int k = 4; k < 8; ++k)
            if (present[k]) OList_Write_Utilisation_Cell(list, row.u_l, row.*cols[k].value);
        if (present[8]) Konsole_Write_Governing_Cell(list, row.u_l, m);
        std::string name = trimmed_name(r->uls_cases[i].name);
        if (!name.empty()) Io_Printf_If_Open(list, "  %s", name.c_str());
        Io_Printf_If_Open(list, "\n");
    }
    Io_Printf_If_Open(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Set_Paragraph_Style(3);
    OList_Printf(list, "%s", Rec_Line_Prefix);

    // Counts only the entries written, so the legend is numbered without gaps whichever columns
    // are missing.
    int items = 0;
    if (f) {
        std::string item = std::string(cols[0].symbol) + ": vertikale Einzellast aus einem Lastträger"_cp;
        OList_Write_List_Item(list, items++, 3, item.c_str());
    }
    std::string nmv = joined_symbols(present + 1);
    if (!nmv.empty()) {
        nmv += ": Bemessungsgrößen im Querschnitt"_cp;
        OList_Write_List_Item(list, items++, 3, nmv.c_str());
    }
    for (int k = 4; k < 9; ++k)
        if (present[k]) OList_Write_List_Item(list, items++, 3, cols[k].symbol);
    if (q) OList_Printf(list, "\n\xCEH*\xCEr) maximale Ausnutzung\n");
    else OList_Printf(list, "\n");
    OList_Set_Paragraph_Style(4);
    OList_Add_Space_Before(0.3);
}

}  // namespace

void Konsole_Print_Load_Introduction_Table(const Konsole_Record *r, int side, FILE *list) {
    // Cases and result rows are read with the same index, so there must be at least as many rows
    // as cases. A single case that is not active on this side prints nothing, not even a heading.
    if (!list || !r || side < 0 || side > 1) return;
    int count = r->uls_count;
    // the rows are the side's results; without them (or without names) nothing can be listed
    if (count <= 0 || !r->uls_cases || !r->result_rows || r->result_count < count) return;
    if (count == 1 && !Konsole_Load_Case_Active(r, side, 0, 0)) return;

    // governing U_l: the first error stops the scan
    double m = 0.0;
    // Utilisations of 0.4, 0.9, -1 and 1.2 give m = -1: the error replaces the maximum and the 1.2
    // is not reached. Since its magnitude exceeds 0.001, the results heading and the table are
    // still chosen, and no positive cell gets the star.
    for (int i = 0; i < count; ++i) {
        double u = r->result_rows[i].side[side].u_l;
        if (u < -0.1 || u > m) m = u;
        if (m <= -0.1) break;
    }
    if (std::fabs(m) > 0.001) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_ENTRY, "Ergebnistabelle");
        OList_Add_Space_Before(0.3);
    } else {
        OList_Printf(list, "%s╬HKonsolbelastung und Schnittgrößen im Grenzzustand der Tragfähigkeit\n"_cp,
                     Rec_Line_Prefix);
    }
    // a few cases leave room for the sketch of the load and the section forces at the right
    // margin, level with the text that follows
    if (count <= 4 && r->print.sketches) {
        OList_End_Paragraph(list);
        // The position is saved before the picture and restored after it, so the text starts
        // beside the sketch and not below it. The margins are set back last, or the following text
        // would keep the sketch's indent.
        int slot = OList_Push_Y_Position(list);
        OLI_setMarginsCM(list, 1, 14.0f, 0.0f);
        OList_Write_Picture(list, "kos_lasteinleitung", 3.0, 2.5);
        OList_Pop_Y_Position(list, slot);
        OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    }
    // Five or more cases without results still get the table, then with load columns only. The tab
    // set by write_listing is cleared once its paragraph has ended.
    if (count <= 4 && std::fabs(m) <= 0.001) {
        write_listing(list, r, side, count);
        OList_End_Paragraph(list);
        OList_Clear_Tabs();
    } else {
        write_table(list, r, side, count, m);
    }
    OList_End_Paragraph(list);
}
