// The utilisation table of a cover-plate splice: which of the plate, stress and c/t columns of the
// two beams are shown, one row per load case with the governing and failed cases marked, and the
// legend below it.
#include "lasche_checks.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "lasche_set.h"
#include "olist_head.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "rec_version.h"
#include "vexogrft_oli.h"

#include <cmath>
#include <cstdio>

namespace {

enum { U_L, U_SIGMA, U_CT, KINDS };

double value_of(const Anschluss_Side_Result &s, int kind) {
    switch (kind) {
    case U_L: return s.splice.u_max;
    case U_SIGMA: return s.splice.u_face_sigma;
    default: return s.splice.u_face_ct;
    }
}

const char *caption_of(int kind) {
    switch (kind) {
    case U_L: return "   U╬\\l╬r   "_cp;
    case U_SIGMA: return "   U╬\\╠╬r   "_cp;
    default: return "   U╬\\c/t╬r "_cp;
    }
}

const char *legend_of(int kind) {
    switch (kind) {
    case U_L: return "U╬\\l╬r: Ausnutzung der Laschen"_cp;
    case U_SIGMA: return "U╬\\╠╬r: Spannungsausnutzung der Träger"_cp;
    default: return "U╬\\c/t╬r: c/t-Ausnutzung der Träger"_cp;
    }
}

// Equal beams without offset and the same bolt group on both beams in every set: one side shows.
bool symmetric(const Anschluss_Geometry &g) {
    return Profile_Equal(&g.left.beam, &g.right.beam) && std::fabs(g.splice_height_offset) <= 0.001 &&
           Lasche_Same_Plate(&g.plates_top.left, &g.plates_top.right) &&
           Lasche_Same_Plate(&g.plates_web.left, &g.plates_web.right) &&
           Lasche_Same_Plate(&g.plates_bottom.left, &g.plates_bottom.right);
}

}  // namespace

void Lasche_Print_Utilisation(const Anschluss_Record *record, FILE *list) {
    if (!record || !list) return;
    const Anschluss_Geometry &g = record->geometry;
    const int count = record->results ? record->loads.count : 0;
    const bool sym = symmetric(g);
    // Sides in the order of the columns: left, then right (side 1, then side 0).
    const int first_side = sym ? 0 : 1;
    auto sides = [&](auto fn) {
        for (int k = first_side; k >= 0; --k) fn(k);
    };

    // 2. Shown columns and the governing value: the largest case U, so the governing row always
    // carries the mark even when the c/t ratio or the face governs.
    bool shown[2][KINDS] = {};
    double u_max = 0.0;
    bool failed = record->input_error != 0;
    for (int i = 0; i < count; ++i) {
        const Anschluss_Case_Result &c = record->results[i];
        sides([&](int k) {
            for (int kind = 0; kind < KINDS; ++kind) {
                const double v = value_of(c.side[k], kind);
                if (v > 0.001) shown[k][kind] = true;
                if (v < -0.1 && kind != U_CT) failed = true;
            }
        });
        if (c.case_u_max < -0.1) failed = true;
        if (c.case_u_max > u_max) u_max = c.case_u_max;
    }
    if (failed) u_max = -1.0;
    int k_left = 0, k_all = 0;
    sides([&](int k) {
        for (int kind = 0; kind < KINDS; ++kind)
            if (shown[k][kind]) {
                ++k_all;
                if (k == 1) ++k_left;
            }
    });
    const bool dropped = k_all == 1;
    if (dropped) {
        for (auto &side : shown)
            for (bool &s : side) s = false;
        k_all = k_left = 0;
    }

    // 3. Title.
    OList_Printf(list, "%s╬HAusnutzungen"_cp, Rec_Line_Prefix);
    if (!sym) {
        if (k_left < 2) OList_Printf(list, "\n%s           links       rechts", Rec_Line_Prefix);
        else OList_Printf(list, "\n%s                     Träger links                        Träger rechts"_cp, Rec_Line_Prefix);
    }
    OList_Printf(list, "\n");
    OList_End_Paragraph(list);
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);

    // 4. and 5. The table block, its captions and rule line.
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 4);
    if (record->loads.count > 20) std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf\n", 8 * k_left + 4.5, 8 * k_all + 4.5);
    std::fprintf(list, " Lk  ");
    sides([&](int k) {
        for (int kind = 0; kind < KINDS; ++kind)
            if (shown[k][kind]) std::fprintf(list, "%s", caption_of(kind));
    });
    std::fprintf(list, "   U    \n --  ");
    for (int n = 0; n < k_all; ++n) std::fprintf(list, "   ---  ");
    std::fprintf(list, "  ---   \n");

    // 6. One row per load case.
    for (int i = 0; i < count; ++i) {
        const Anschluss_Case_Result &c = record->results[i];
        if (c.not_applicable) {
            std::fprintf(list, " %s%-4d  Verfahren nicht anwendbar%s\n", Rec_Markup_Red(), i + 1, Rec_Markup_Colour_End());
            continue;
        }
        const double u = c.case_u_max;
        std::fprintf(list, " %-4d", i + 1);
        sides([&](int k) {
            for (int kind = 0; kind < KINDS; ++kind)
                if (shown[k][kind]) OList_Write_Utilisation_Cell(list, u, value_of(c.side[k], kind));
        });
        OList_Write_Case_Utilisation_Cell(list, u, u_max, true);
        std::fprintf(list, "\n");
    }
    std::fprintf(list, "#END_OF_TEXT\n");

    // 7. Legend.
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Set_Paragraph_Style(3);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    int index = 0;
    for (int kind = 0; kind < KINDS; ++kind)
        if (shown[0][kind] || shown[1][kind]) OList_Write_List_Item(list, index++, 3, legend_of(kind));
    OList_Write_List_Item(list, index++, 3, "U: Ausnutzung der Verbindung");
    OList_Printf(list, "%s", ", ╬H*╬r) maximale Ausnutzung"_cp);
    OList_Printf(list, "\n");
    OList_Set_Paragraph_Style(4);
    OList_Add_Space_Before(0.3);
}
