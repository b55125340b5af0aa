// Registers the connection drawing with the connection report of the verification layer, which
// sits below the drawing and draws the connection and its sides in its input report.
#include "conndraw.h"
#include "nchw_calculate.h"

namespace {

double draw_for_report(Anschluss_Record *record, int view, double scale, int mode, FILE *list, int level, int plot) {
    return ConnDraw_Draw_Connection(record, view, 0, scale, mode, list, level, plot);
}

}  // namespace

void ConnDraw_Register_Report_Drawing(void) { Nchw_Set_Drawing_Hook(draw_for_report); }
