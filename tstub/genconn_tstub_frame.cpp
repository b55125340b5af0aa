// The frame of the general connection's T-stub pages: the T-stub in tension and the base plate in
// page units and back, and the paint callbacks that convert, check and sketch a record and leave
// it in page units.
#include "genconn_tstub_pages.h"

#include "bolt_page.h"

#include <algorithm>

namespace {

// The page's row count as a number of rows: + 0.1 truncated, kept in 1 .. 20.
int page_rows(double count)
{
    const double n = count + 0.1;
    return n < 1.0 ? 1 : n > double(TSTUB_MAX_ROWS) ? int(TSTUB_MAX_ROWS) : static_cast<int>(n);
}

} // namespace

void GenConn_TStub_To_Page(TStub_Record *r)
{
    if (!r || GenConn_In_Page_Units(r)) return;
    for (double &f : r->f_t_ed) f *= 0.001;
    Bolt_To_Page_Units(&r->fastener);
    GenConn_Page_State.four_bolts_per_row = r->bolts_per_row == 4;
    GenConn_Page_State.tstub_row_count = r->rows;
    GenConn_Mark_Page_Units(r, 1);
}

void GenConn_TStub_From_Page(TStub_Record *r)
{
    if (!r || !GenConn_In_Page_Units(r)) return;
    for (double &f : r->f_t_ed) f *= 1000.0;
    Bolt_From_Page_Units(&r->fastener);
    r->rows = page_rows(GenConn_Page_State.tstub_row_count);
    r->bolts_per_row = GenConn_Page_State.four_bolts_per_row == 1 ? 4 : 2;
    GenConn_Mark_Page_Units(r, 0);
}

int GenConn_TStub_Page_Rows(const TStub_Record *r)
{
    if (!r || r->leff_given || r->location == TSTUB_LOC_EXTENSION) return 1;
    return page_rows(GenConn_Page_State.tstub_row_count);
}

void GenConn_Paint_TStub(int x1, int y1, int x2, int y2, void *record)
{
    GenConn_Paint_Protocol<TStub_Record>(
        x1, y1, x2, y2, static_cast<TStub_Record *>(record), GenConn_TStub_From_Page,
        [](TStub_Record *r) { return TStub_Check_Dimensions(r, nullptr, 0, 0); }, GenConn_Sketch_TStub,
        GenConn_TStub_To_Page);
}

void GenConn_Base_Plate_To_Page(TStub_Compression_Record *r)
{
    if (!r || GenConn_In_Page_Units(r)) return;
    r->f_c_ed *= 0.001;
    GenConn_Mark_Page_Units(r, 1);
}

void GenConn_Base_Plate_From_Page(TStub_Compression_Record *r)
{
    if (!r || !GenConn_In_Page_Units(r)) return;
    r->f_c_ed *= 1000.0;
    GenConn_Mark_Page_Units(r, 0);
}

void GenConn_Paint_Base_Plate(int x1, int y1, int x2, int y2, void *record)
{
    GenConn_Paint_Protocol<TStub_Compression_Record>(
        x1, y1, x2, y2, static_cast<TStub_Compression_Record *>(record), GenConn_Base_Plate_From_Page,
        [](TStub_Compression_Record *r) { return TStub_Check_Compression_Data(r, nullptr, 0, 0); },
        GenConn_Sketch_Base_Plate, GenConn_Base_Plate_To_Page);
}
