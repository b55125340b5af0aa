// The utilisation table of a connection: column choice over the load cases, the table block with
// its column boundaries, the rows with the governing and failed values marked, and the legend.
#include "nchw_utilisation_table.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "olist_head.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Columns 1 to 17 are the utilisations before U, 18 and 19 those after it; the stiffness group
// (column 20) is handled apart.
constexpr int kBefore = 17, kColumns = 19;

// Maps a column number from 1 to 19 onto its field of the side's result. The number is the shared
// key of this function, the titles, the legend and the shown array, so a new column must be added
// to each of them and counted in kBefore or kColumns. Other numbers give 0, which never opens a
// column.
double column_value(const Anschluss_Side_Result &r, int c) {
    switch (c) {
    case 1: return r.u_sigma_b;
    case 2: return r.u_sigma_c;
    case 3: return r.u_sigma_v;
    case 4: return r.u_m;
    case 5: return r.u_v;
    case 6: return r.u_v2;
    case 7: return r.u_wp;
    case 8: return r.u_pl;
    case 9: return r.u_bw;
    case 10: return r.u_ep;
    case 11: return r.u_cf;
    case 12: return r.u_sb;
    case 13: return r.u_ss;
    case 14: return r.u_gk;
    case 15:  // the buckling check of the panels and the shear buckling of a bracket's web
        // Two checks share this column and a negative value marks an error. With an error in
        // either, the smaller value is taken so that the mark survives: -1 and 0.6 give -1.
        // Otherwise the larger governs: 0.4 and 0.6 give 0.6.
        return r.u_sc < -0.001 || r.u_sbw < -0.001 ? std::min(r.u_sc, r.u_sbw) : std::max(r.u_sc, r.u_sbw);
    case 16: return r.u_sw;
    case 17: return r.u_z;
    case 18: return r.components.u_tt;
    case 19: return r.components.u_ts;
    }
    return 0;
}

// Without its markup each title is eight characters wide, the same as a value cell and as the
// factor 8 in the column boundaries. A title of another width would shift the columns to its
// right.
const char *column_title(int c, bool mnv) {
    switch (c) {
    case 1: return "    U╬\\╠,b╬r"_cp;
    case 2: return "    U╬\\╠,c╬r"_cp;
    case 3: return "    U╬\\╠,v╬r"_cp;
    case 4: return mnv ? "    U╬\\MNV╬r"_cp : "    U╬\\m╬r  "_cp;
    case 5: return "    U╬\\v╬r  "_cp;
    case 6: return "    U╬\\v2╬r "_cp;
    case 7: return "    U╬\\wp╬r "_cp;
    case 8: return "    U╬\\pl╬r "_cp;
    case 9: return "    U╬\\bw╬r "_cp;
    case 10: return "    U╬\\ep╬r "_cp;
    case 11: return "    U╬\\cf╬r "_cp;
    case 12: return "    U╬\\sb╬r "_cp;
    case 13: return "    U╬\\ss╬r "_cp;
    case 14: return "    U╬\\Gk╬r "_cp;
    case 15: return "    U╬\\sc╬r "_cp;
    case 16: return "    U╬\\sw╬r "_cp;
    case 17: return "    U╬\\z╬r  "_cp;
    case 18: return "    U╬\\tt╬r "_cp;
    case 19: return "    U╬\\ts╬r "_cp;
    }
    return "";
}

// The text depends on the connection for two columns: column 1 names the section at the haunch end
// when a haunch column is shown, and column 4 names the MNV interaction first, before a tension
// plate is considered.
const char *column_legend(int c, bool mnv, bool tension_plate, bool haunch_column) {
    switch (c) {
    case 1:
        return haunch_column ? "U╬\\╠,b╬r: Spannungsausnutzung am Träger (Anschnitt)"_cp
                             : "U╬\\╠,b╬r: Spannungsausnutzung am Träger"_cp;
    case 2: return "U╬\\╠,c╬r: Spannungsausnutzung an der Stütze"_cp;
    case 3: return "U╬\\╠,v╬r: Spannungsausnutzung am Träger (Voutenanschnitt)"_cp;
    case 4:
        if (mnv) return "U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion"_cp;
        return tension_plate ? "U╬\\m╬r: Ausnutzung aus Biegung / Zuglasche (Schweißanschluss)"_cp
                             : "U╬\\m╬r: Ausnutzung aus Biegung"_cp;
    case 5: return "U╬\\v╬r: Ausnutzung aus Abscheren/Lochleibung"_cp;
    case 6: return "U╬\\v2╬r: Ausnutzung aus Abscheren/Lochleibung (Winkelschenkel 2)"_cp;
    case 7: return "U╬\\wp╬r: Ausnutzung aus Schub im Stützensteg"_cp;
    case 8: return "U╬\\pl╬r: Ausnutzung aus Schub (plastisch)"_cp;
    case 9: return "U╬\\bw╬r: Ausnutzung aus Schub im Trägersteg"_cp;
    case 10: return "U╬\\ep╬r: Ausnutzung aus Schub im Stirnblech"_cp;
    case 11: return "U╬\\cf╬r: Ausnutzung aus Schub im Stützenflansch"_cp;
    case 12: return "U╬\\sb╬r: Ausnutzung aus Schweißnaht"_cp;
    case 13: return "U╬\\ss╬r: Ausnutzung aus Steifen/Rippen"_cp;
    case 14: return "U╬\\Gk╬r: Ausnutzung aus Teilschnittgrößen"_cp;
    case 15: return "U╬\\sc╬r: Ausnutzung aus Beulen"_cp;
    case 16: return "U╬\\sw╬r: Ausnutzung aus Schubfeld"_cp;
    case 17: return "U╬\\z╬r: Ausnutzung aus Zuglasche (Schraubanschluss)"_cp;
    case 18: return "U╬\\tt╬r: Auslastung der thermischen Trennschicht"_cp;
    case 19: return "U╬\\ts╬r: Auslastung der Schrauben (Trennschicht)"_cp;
    }
    return "";
}

// Scales by 1e-9, from N mm/rad to the MNm/rad of the unit line: 5e10 prints as 50.0. From 1e20 on
// a fixed symbol replaces the number. Both forms fill eight characters.
void stiffness_cell(FILE *list, double v) {
    if (v < 1e20) std::fprintf(list, "%7.1lf ", v * 1e-9);
    else std::fprintf(list, "%s", "   ý    "_cp);
}

// Runs over the load cases twice: first to find the columns in use and the largest U, because the
// boundaries and titles must be written before the first row, then to print the rows. The legend
// reuses the same column choice.
void side_table(const Anschluss_Record *record, FILE *list, const char *title, int side) {
    const Anschluss_Geometry &g = record->geometry;
    const Anschluss_Side *s = Anschluss_Geometry_Side(&g, side);
    const bool two = g.sides == ANSCHLUSS_SIDES_BOTH;
    const bool mnv = s->connection_type == ANSCHLUSS_END_PLATE && g.mnv_interaction != 0;
    const bool tension_plate = g.tension_plate.t > 0.1;
    // Without a result array the count is 0, so the lambda below is never called and just the head
    // of the table and the legend are written.
    const int count = record->results ? record->loads.count : 0;
    auto result = [&](int i) -> const Anschluss_Side_Result & { return record->results[i].side[side]; };

    // 2. Columns with a value in some case, and the largest U.
    bool shown[kColumns + 1] = {};
    // The stiffness group is shown or dropped as a whole, depending on the initial stiffness
    // alone.
    bool stiffness = false;
    double u_max = 0.0;
    // One case with a value above 0.001 opens a column for the whole table. An error mark is
    // negative and does not open one by itself.
    for (int i = 0; i < count; ++i) {
        for (int c = 1; c <= kColumns; ++c)
            if (column_value(result(i), c) > 0.001) shown[c] = true;
        if (result(i).s_j_ini > 0.001) stiffness = true;
        if (result(i).u_max > u_max) u_max = result(i).u_max;
    }
    // With an input error, -1 replaces the largest U that is handed to the case cells further
    // down.
    if (record->input_error) u_max = -1.0;

    // 3. to 5. Counts and column boundaries.
    int n_sigma = 0, n_u = 0, n_t = 0;
    // Stress columns 1 to 3 count in n_sigma and again in n_u, because the boundaries behind the
    // stress group and behind the last column before U are both measured from the left edge.
    for (int c = 1; c <= kColumns; ++c) {
        if (!shown[c]) continue;
        if (c <= 3) ++n_sigma;
        if (c <= kBefore) ++n_u;
        else ++n_t;
    }
    const int n_s = stiffness ? 3 : 0;
    const int n = n_u + n_t + n_s;
    // Boundaries in character positions, used as they stand when there is no case. With columns 1,
    // 4 and 5 and the stiffness group shown, n_sigma is 1, n_u 3, n_t 0 and n 6, which gives 12.4,
    // 12.6, 28.5, 36.5, 36.5 and 60.5.
    double b[6] = {4.4, 4.6, 4.5, 12.5, 12.5, 12.5};
    if (count >= 1) {
        b[0] = 8 * n_sigma + 4.4;
        b[1] = 8 * n_sigma + 4.6;
        b[2] = 8 * n_u + 4.5;
        b[3] = 8 * (n_u + 1) + 4.5;
        b[4] = 8 * (n_u + n_t + 1) + 4.5;
        b[5] = 8 * (n + 1) + 4.5;
    }
    // The stiffness group counts three, so n is 1 just for a single utilisation column without
    // stiffness. That column is dropped from titles, rows and legend, and the case number and U
    // remain.
    if (n == 1)
        for (bool &c : shown) c = false;

    // 6. Heading.
    OList_Printf(list, "%s╬HAusnutzung"_cp, Rec_Line_Prefix);
    if (stiffness) OList_Printf(list, "/Rotation");
    // A two-sided connection names the side here and ignores the title; the title is used for one
    // side only.
    if (two) OList_Printf(list, " je Anschlussseite (%s)", side == 0 ? "rechts" : "links");
    else if (title && std::strlen(title) > 1) OList_Printf(list, " %s", title);
    OList_Printf(list, "\n");
    OList_End_Paragraph(list);

    // 7. to 10. The table block, its titles and units.
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    // The table may break across pages; keep-together is set again once the block is closed.
    // Titles, units and rows must follow the same order: columns before U, U, columns after it,
    // stiffness.
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8");
    if (n > 11 || record->loads.count > 20) std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", b[0], b[1], b[2], b[3], b[4], b[5]);
    std::fprintf(list, " Lk  ");
    for (int c = 1; c <= kBefore; ++c)
        if (shown[c]) std::fprintf(list, "%s", column_title(c, mnv));
    std::fprintf(list, "   U    ");
    for (int c = kBefore + 1; c <= kColumns; ++c)
        if (shown[c]) std::fprintf(list, "%s", column_title(c, mnv));
    if (stiffness) std::fprintf(list, "%s", "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   "_cp);
    std::fprintf(list, "\n --  ");
    for (int c = 1; c <= kBefore; ++c)
        if (shown[c]) std::fprintf(list, "    --- ");
    std::fprintf(list, "   ---  ");
    for (int c = kBefore + 1; c <= kColumns; ++c)
        if (shown[c]) std::fprintf(list, "    --- ");
    if (stiffness) std::fprintf(list, "%s", "  MNm/rad MNm/rad  °    "_cp);
    std::fprintf(list, "\n");

    // 11. One row per load case.
    for (int i = 0; i < count; ++i) {
        const Anschluss_Side_Result &r = result(i);
        // The case number counts from 1 and fills five characters, like the heads of the title and
        // unit lines.
        std::fprintf(list, " %-4d", i + 1);
        for (int c = 1; c <= kBefore; ++c)
            if (shown[c]) OList_Write_Utilisation_Cell(list, r.u_max, column_value(r, c));
        const double u = r.u_max;
        // The last argument is set for a one-sided connection, the same condition under which the
        // legend explains the asterisk.
        OList_Write_Case_Utilisation_Cell(list, u, u_max, !two);
        for (int c = kBefore + 1; c <= kColumns; ++c) {
            if (!shown[c]) continue;
            const double v = column_value(r, c);
            // The columns after U are coloured here from 1.001 upwards, so a value such as 1.0005
            // still goes through the common cell function.
            if (v > 1.001) std::fprintf(list, "%s %7.3lf%s", Rec_Markup_Red(), v, Rec_Markup_Colour_End());
            else OList_Write_Utilisation_Cell(list, r.u_max, v);
        }
        if (stiffness) {
            // A case without an initial stiffness gets three dashed cells, 24 characters in total,
            // so the row keeps its width.
            if (r.s_j_ini < 0.1) {
                std::fprintf(list, "    ---     ---     --- ");
            } else {
                stiffness_cell(list, r.s_j_ini);
                stiffness_cell(list, r.s_j);
                // The rotation is converted from radians to degrees: 0.002 prints as 0.115. Up to
                // 1e-8 a plain 0 stands in the cell.
                if (r.phi_j > 1e-8) std::fprintf(list, "%7.3lf ", r.phi_j * kDegPerRad);
                else std::fprintf(list, "   0    ");
            }
        }
        std::fprintf(list, "\n");
    }
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);

    // 13. to 15. Legend.
    OList_Set_Paragraph_Style(3);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    int index = 0;
    // Writes an entry at the running index and advances by its width. Column 4 takes two places
    // with a tension plate: after column 1 at index 0 and column 4 at index 1, the entry for U
    // stands at index 3.
    auto item = [&](const char *text, int width = 1) {
        OList_Write_List_Item(list, index, 3, text);
        index += width;
    };
    for (int c = 1; c <= kBefore; ++c)
        if (shown[c]) item(column_legend(c, mnv, tension_plate, shown[3]), c == 4 && tension_plate ? 2 : 1);
    item(two ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
    for (int c = kBefore + 1; c <= kColumns; ++c)
        if (shown[c]) item(column_legend(c, mnv, tension_plate, shown[3]));
    if (stiffness) {
        item("S╬\\j,ini╬r: Anfangsrotationssteifigkeit"_cp);
        item("S╬\\j╬r: Rotationssteifigkeit"_cp);
        item("┌╬\\j╬r: Verdrehung"_cp);
    }
    OList_Printf(list, "\n");
    if (!two) OList_Printf(list, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
    OList_Set_Paragraph_Style(4);
    OList_Add_Space_Before(0.3);
}

}  // namespace

// Side 0 is the right one and side 1 the left one. A two-sided connection gets two separate
// tables, right before left, each with its own column choice and legend.
void Nchw_Utilisation_Table(const Anschluss_Record *record, FILE *list, const char *title) {
    if (!record || !list) return;
    const int sides = record->geometry.sides;
    if (sides != ANSCHLUSS_SIDES_LEFT) side_table(record, list, title, 0);
    if (sides == ANSCHLUSS_SIDES_LEFT || sides == ANSCHLUSS_SIDES_BOTH) side_table(record, list, title, 1);
}
