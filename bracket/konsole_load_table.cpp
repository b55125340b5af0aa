// The bracket's load table in the input part of the output list: the ULS load cases or the
// fatigue combinations with only the columns that carry a value, a symbol picture of the load
// arrangement beside the heading and a legend of the symbols.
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

namespace {

enum { kGroupRight, kGroupLeft, kGroupBelow, kGroupAbove, kGroups };
enum { kColumns = 16 };

struct Load_Column {
    int group;
    int value;      // index into Konsole_Load_Case::v
    bool moment;    // scaled to kNm, else to kN
    bool bracket;   // a bracket load F or H, else a node force
    const char *label;
    const char *symbol;
};

// Every column in table order; the first four hold the bracket loads, the next six the node
// forces of the two sides, the last six the column forces below and above the node.
const Load_Column *load_columns(void) {
    static const Load_Column columns[kColumns] = {
        {kGroupRight, KLC_F, false, true, "    F\xCE\\1,Ed\xCEr ", "F\xCE\\1,Ed\xCEr"},
        {kGroupRight, KLC_H, false, true, "    H\xCE\\1,Ed\xCEr ", "H\xCE\\1,Ed\xCEr"},
        {kGroupLeft, KLC_SIDE + KLC_F, false, true, "    F\xCE\\2,Ed\xCEr ", "F\xCE\\2,Ed\xCEr"},
        {kGroupLeft, KLC_SIDE + KLC_H, false, true, "    H\xCE\\2,Ed\xCEr ", "H\xCE\\2,Ed\xCEr"},
        {kGroupRight, KLC_N, false, false, "  N\xCE\\j,b1,Ed\xCEr", "N\xCE\\j,b1,Ed\xCEr"},
        {kGroupRight, KLC_M, true, false, "  M\xCE\\j,b1,Ed\xCEr", "M\xCE\\j,b1,Ed\xCEr"},
        {kGroupRight, KLC_V, false, false, "  V\xCE\\j,b1,Ed\xCEr", "V\xCE\\j,b1,Ed\xCEr"},
        {kGroupLeft, KLC_SIDE + KLC_N, false, false, "  N\xCE\\j,b2,Ed\xCEr", "N\xCE\\j,b2,Ed\xCEr"},
        {kGroupLeft, KLC_SIDE + KLC_M, true, false, "  M\xCE\\j,b2,Ed\xCEr", "M\xCE\\j,b2,Ed\xCEr"},
        {kGroupLeft, KLC_SIDE + KLC_V, false, false, "  V\xCE\\j,b2,Ed\xCEr", "V\xCE\\j,b2,Ed\xCEr"},
        {kGroupBelow, KLC_COLUMN + 0, false, false, "  N\xCE\\j,c1,Ed\xCEr", "N\xCE\\j,c1,Ed\xCEr"},
        {kGroupBelow, KLC_COLUMN + 1, true, false, "  M\xCE\\j,c1,Ed\xCEr", "M\xCE\\j,c1,Ed\xCEr"},
        {kGroupBelow, KLC_COLUMN + 2, false, false, "  V\xCE\\j,c1,Ed\xCEr", "V\xCE\\j,c1,Ed\xCEr"},
        {kGroupAbove, KLC_COLUMN + 3, false, false, "  N\xCE\\j,c2,Ed\xCEr", "N\xCE\\j,c2,Ed\xCEr"},
        {kGroupAbove, KLC_COLUMN + 4, true, false, "  M\xCE\\j,c2,Ed\xCEr", "M\xCE\\j,c2,Ed\xCEr"},
        {kGroupAbove, KLC_COLUMN + 5, false, false, "  V\xCE\\j,c2,Ed\xCEr", "V\xCE\\j,c2,Ed\xCEr"},
    };
    return columns;
}

double scaled_value(const Konsole_Load_Case &c, const Load_Column &col) {
    return c.v[col.value] * (col.moment ? 1e-6 : 0.001);
}

// The case name without its leading and trailing blanks.
std::string trimmed_name(const char *name) {
    std::string s(name, strnlen(name, KONSOLE_LOAD_NAME));
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// One table of the columns whose group is in [first, last].
void write_table(FILE *list, const Konsole_Load_Case *cases, int count, const bool *present, int first, int last) {
    const Load_Column *cols = load_columns();
    int in_group[kGroups] = {0, 0, 0, 0};
    int total = 0;
    for (int k = 0; k < kColumns; ++k)
        if (present[k] && cols[k].group >= first && cols[k].group <= last) ++in_group[cols[k].group], ++total;
    OList_End_Paragraph(list);
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    OLI_setBookmark(list, OLI_BOOKMARK_TABLE, nullptr);
    Io_Printf_If_Open(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6");
    if (total > 8 || count > 20) Io_Printf_If_Open(list, " 0 0 0 0 0 0 0 %d", 2);
    int r = in_group[kGroupRight], l = in_group[kGroupLeft], b = in_group[kGroupBelow], t = in_group[kGroupAbove];
    Io_Printf_If_Open(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10.0 * r + 4.5, 10.0 * (r + l) + 4.5,
                      10.0 * (r + l + b) + 4.5, 10.0 * (r + l + b + t) + 4.5);
    // the groups in table order: right, left, below, above
    static const int order[kGroups] = {kGroupRight, kGroupLeft, kGroupBelow, kGroupAbove};
    std::string head = " Lk  ", units = " --  ";
    for (int g : order)
        for (int k = 0; k < kColumns; ++k)
            if (present[k] && cols[k].group == g && g >= first && g <= last) {
                head += cols[k].label;
                units += cols[k].moment ? "     kNm  " : "     kN   ";
            }
    Io_Printf_If_Open(list, "%s\n%s\n", head.c_str(), units.c_str());
    for (int i = 0; i < count; ++i) {
        Io_Printf_If_Open(list, " %-4d", i + 1);
        for (int g : order)
            for (int k = 0; k < kColumns; ++k) {
                if (!present[k] || cols[k].group != g || g < first || g > last) continue;
                double v = scaled_value(cases[i], cols[k]);
                if (std::fabs(v) > 0.001) Io_Printf_If_Open(list, "%9.2lf ", v);
                else Io_Printf_If_Open(list, "     ---  ");
            }
        std::string name = trimmed_name(cases[i].name);
        if (!name.empty()) Io_Printf_If_Open(list, "  %s", name.c_str());
        Io_Printf_If_Open(list, "\n");
    }
    Io_Printf_If_Open(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
}

// The present symbols of one kind joined by ',' behind the text, as one legend item.
void write_legend_item(FILE *list, const bool *present, bool bracket, const char *text) {
    const Load_Column *cols = load_columns();
    std::string item;
    for (int k = 0; k < kColumns; ++k) {
        if (!present[k] || cols[k].bracket != bracket) continue;
        if (!item.empty()) item += ",";
        item += cols[k].symbol;
    }
    if (item.empty()) return;
    item += text;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Write_List_Item(list, 0, 2, item.c_str());
    OList_Printf(list, "\n");
}

}  // namespace

void Konsole_Print_Load_Table(const Konsole_Record *r, int fatigue, FILE *list, int level) {
    (void)level;
    if (!list || !r) return;
    int count = fatigue ? r->fatigue_count : r->uls_count;
    const Konsole_Load_Case *cases = fatigue ? r->fatigue_cases : r->uls_cases;
    if (count <= 0 || !cases) return;
    bool node_forces = r->node_forces_given != 0;
    if (fatigue && count == 1) {
        if (node_forces)
            OList_Printf(list, "%sErmüdung: Weniger als 2 Schnittgrößenkombinationen vorhanden\n"_cp, Rec_Line_Prefix);
        else
            OList_Printf(list, "%sErmüdung: Weniger als 2 Lastkombinationen vorhanden\n"_cp, Rec_Line_Prefix);
        return;
    }
    int sides = r->data.sides;
    bool both = sides == KONSOLE_SIDES_BOTH;
    bool show_right = sides == KONSOLE_SIDES_RIGHT || both, show_left = sides == KONSOLE_SIDES_LEFT || both;

    if (r->print.sketches && (fatigue || !both)) {
        std::string name = "kos_lasten";
        name += node_forces ? "1" : "2";
        name += both ? "b" : sides == KONSOLE_SIDES_LEFT ? "a" : "";
        name += fatigue ? "_e" : "_1";
        OList_End_Paragraph(list);
        int slot = OList_Push_Y_Position(list);
        OLI_setMarginsCM(list, 1, both ? 13.0f : 14.0f, 0.0f);
        OList_Write_Picture(list, name.c_str(), both ? 4.0 : 3.0, 2.5);
        OList_Pop_Y_Position(list, slot);
        OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    }

    bool haunch_shown = (show_right && r->data.side[0].haunched) || (show_left && r->data.side[1].haunched);
    const char *axis = r->unhaunched_axis && haunch_shown ? " bezogen auf die ungevoutete Trägerachse"_cp : "";
    if (!node_forces && fatigue)
        OList_Printf(list, "%s\xCEHKonsolbelastung (GZE)\n", Rec_Line_Prefix);
    else if (!node_forces)
        OList_Printf(list, "%s╬HKonsolbelastung und Schnittgrößen im Schnittpunkt der Systemachsen%s (GZT)\n"_cp,
                     Rec_Line_Prefix, axis);
    else
        OList_Printf(list, "%s╬HSchnittgrößen im Schnittpunkt der Systemachsen%s %s\n"_cp, Rec_Line_Prefix, axis,
                     fatigue ? "(GZE)" : "(GZT)");

    // a column is present when some case carries a value in it; the loads entered decide between
    // the bracket loads and the node forces of a side, and the sides not shown drop out
    const Load_Column *cols = load_columns();
    bool present[kColumns] = {};
    int total = 0;
    for (int k = 0; k < kColumns; ++k) {
        const Load_Column &c = cols[k];
        if (c.group == kGroupRight && !show_right) continue;
        if (c.group == kGroupLeft && !show_left) continue;
        if ((c.group == kGroupRight || c.group == kGroupLeft) && c.bracket == node_forces) continue;
        for (int i = 0; i < count && !present[k]; ++i)
            if (std::fabs(scaled_value(cases[i], c)) > 0.001) present[k] = true;
        if (present[k]) ++total;
    }
    if (total > 10) {
        write_table(list, cases, count, present, kGroupRight, kGroupLeft);
        write_table(list, cases, count, present, kGroupBelow, kGroupAbove);
    } else {
        write_table(list, cases, count, present, kGroupRight, kGroupAbove);
    }

    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Set_Paragraph_Style(3);
    write_legend_item(list, present, true, ": Belastung der Konsole");
    write_legend_item(list, present, false, ": Knotenschnittgrößen"_cp);
    OList_Set_Paragraph_Style(4);
}
