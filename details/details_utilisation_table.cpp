// The utilisation table of the local checks at result level 3 (table records written raw, the
// legend through the paragraph writer): its head with the columns of the
// web or of the three lower-flange points, one row per load case with the governing mark, and the
// end with the legend.
#include "details_local_stresses.h"

#include <cmath>
#include <cstdio>

#include "olist_head.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexogrft_oli.h"

namespace {

// Writes the table in three calls: head chooses the columns, row adds one load case, end closes
// the table and explains the columns. The choice is kept in g_columns, so head must run first and
// a second table must not start before end. row prints what the stress record holds at that
// moment, so it must follow directly on the evaluation of its case, and running_max must already
// be the maximum over the whole run.
enum Columns { NO_COLUMNS, WEB_COLUMNS, POINT_COLUMNS };

// The column set of the table being written (tables are not nested).
Columns g_columns = NO_COLUMNS;

void head(const Details_Local_Stress_Record *r, FILE *list) {
    g_columns = r->lower_flange == 0 ? WEB_COLUMNS : r->local_kind == 2 ? POINT_COLUMNS : NO_COLUMNS;
    // Indexed by g_columns, so the three rows must stay in the order of the enum.
    const double layout[3][3] = {{4.5, 4.5, 4.5}, {20.5, 28.5, 28.5}, {12.5, 20.5, 28.5}};
    const double *n = layout[g_columns];
    // The open paragraph is closed first because the table is written straight to the file, past
    // the paragraph writer.
    OList_End_Paragraph(list);
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", n[0], n[1], n[2]);
    std::fprintf(list, " Lk  ");
    if (g_columns == WEB_COLUMNS) {
        std::fprintf(list, "  U╬\\╠x╬r   "_cp);
        std::fprintf(list, "  U╬\\Íxz╬r  "_cp);
        std::fprintf(list, "  U╬\\╠v╬r   "_cp);
    } else if (g_columns == POINT_COLUMNS) {
        std::fprintf(list, "  U╬\\(0)╬r    U╬\\(1)╬r    U╬\\(2)╬r  "_cp);
    }
    std::fprintf(list, "   U╬\\╠╬r   "_cp);
    std::fprintf(list, "\n");
    std::fprintf(list, " --  ");
    if (g_columns == WEB_COLUMNS)
        for (int i = 0; i < 3; ++i) std::fprintf(list, "  ---   ");
    else if (g_columns == POINT_COLUMNS)
        std::fprintf(list, "  ---     ---     ---   ");
    std::fprintf(list, "  ---   ");
    std::fprintf(list, "\n");
}

void row(const Details_Local_Stress_Record *r, int i, FILE *list, double running_max) {
    std::fprintf(list, " %-4d", i + 1);
    if (g_columns == WEB_COLUMNS) {
        OList_Write_Utilisation_Cell(list, r->U_max, r->U_x);
        OList_Write_Utilisation_Cell(list, r->U_max, r->U_xz);
        OList_Write_Utilisation_Cell(list, r->U_max, r->U_v);
    } else if (g_columns == POINT_COLUMNS) {
        for (double u : r->U_i) OList_Write_Utilisation_Cell(list, r->U_max, u);
    }
    // A utilisation of zero or below, the error mark -1 included, prints dashes and no verdict.
    if (r->U_max > 0.001) {
        std::fprintf(list, "%7.3lf", r->U_max);
        // Compared with a tolerance, so several rows can carry the mark: 0.87340 and 0.87345 both
        // get it.
        std::fprintf(list, "%s", std::fabs(r->U_max - running_max) < 0.0001 ? "╬H*╬r"_cp : " ");
        // The limit has a small allowance: 1.0008 still takes the branch for a passed check.
        if (r->U_max > 1.001)
            std::fprintf(list, " > 1 %s", Rec_Verdict_Not_Ok());
        else
            std::fprintf(list, " < 1 %s", Rec_Verdict_Ok());
    } else {
        std::fprintf(list, "  ---   ");
    }
    std::fprintf(list, "\n");
}

void end(FILE *list, double running_max) {
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Set_Paragraph_Style(3);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    // Counts the legend entries, so the last one gets the right number with or without the column
    // entries before it.
    int item = 0;
    if (g_columns == WEB_COLUMNS) {
        OList_Write_List_Item(list, item++, 3, "U╬\\╠x╬r: Ausnutzung aus Normalspannung"_cp);
        OList_Write_List_Item(list, item++, 3, "U╬\\Íxz╬r: Ausnutzung aus Schubspannung"_cp);
        OList_Write_List_Item(list, item++, 3, "U╬\\╠v╬r: Ausnutzung aus Vergleichsspannung"_cp);
    } else if (g_columns == POINT_COLUMNS) {
        OList_Write_List_Item(list, item++, 3, "U╬\\(i)╬r: Ausnutzung am Punkt (i)"_cp);
    }
    OList_Write_List_Item(list, item, 3, "U╬\\╠╬r: Ausnutzung"_cp);
    OList_Printf(list, "\n");
    if (running_max > 0.001) OList_Printf(list, "╬H*╬r) maximale Ausnutzung\n"_cp);
    OList_Set_Paragraph_Style(4);
}

} // namespace

void Details_Print_Utilisation_Table(const Details_Local_Stress_Record *r, int case_index, FILE *list,
                                     double running_max, int mode) {
    // The record is required in each mode, although end does not use it; a null record would leave
    // the table open.
    if (!list || !r) return;
    if (mode == 0)
        head(r, list);
    else if (mode == 1)
        row(r, case_index, list, running_max);
    else if (mode == 2)
        end(list, running_max);
}
