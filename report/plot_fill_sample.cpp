// The fill-pattern sample page: 65 numbered cells of 2.5 x 2 cm, six to a row, so that a user
// can choose a pattern for layered drawings.
#include "plot_fill_sample.h"

#include "olist_text.h"
#include "path_files.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "io_text.h"
#include "vexogrft_render.h"

#include <cstdio>

void Plot_Write_Fill_Sample(FILE *list) {
    if (!list) return;
    // The literal is split after 0xCE because the b that follows is a hex digit and would be read
    // as part of the escape.
    OList_Write_Text(list, "\xCE" "bAuswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:");
    Plot_Begin_Graphic(list, 0, 26, 15, 0, 1, 1, 0, nullptr);
    double x = 0, y = 0;
    for (int i = 0; i <= 64; ++i) {
        Plot_Set_Fill(i);
        Plot_Rectangle_Filled(x, y, x + 2.5, y + 2);
        Plot_Line(x, y, x + 2.5, y);
        Plot_Line(x + 2.5, y, x + 2.5, y + 2);
        Plot_Line(x + 2.5, y + 2, x, y + 2);
        Plot_Line(x, y + 2, x, y);
        // The number gets a 0.5 cm patch of pattern 0 in the middle of the cell. It must follow
        // the cell's own pattern, which would otherwise cover it.
        Plot_Set_Fill(0);
        Plot_Rectangle_Filled(x + 1, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        std::snprintf(number, sizeof number, "%d", i);
        Plot_Text_Centred(x + 1.25, y + 1, number);
        // The sixth cell starts at x = 12.5, so the row ends there. The 65 cells fill ten rows and
        // five places of an eleventh.
        if (x >= 12.5) {
            x = 0;
            y += 2;
        } else {
            x += 2.5;
        }
    }
    Io_Printf_If_Open(list, " -1\n");
}

void Plot_Show_Fill_Sample(void) {
    FILE *f = Path_Open_With_Suffix(".TMP", "w");
    if (!f) return;
    Plot_Write_Fill_Sample(f);
    // Closing first puts the buffered page on disk before the viewer opens it by name; if that
    // fails, nothing is shown.
    if (std::fclose(f) != 0) return;
    char name[261];
    Path_Build_From_Base(name, ".TMP", sizeof name);
    Quick_OLI_View(Path_Get_Component_Base(), name);
}
