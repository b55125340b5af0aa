// Input pages of the general connection for its two T-stubs (the equivalent T-stub in tension and
// the base plate as T-stub in compression): the conversions into page units and back, the paint
// callbacks with their input checks, the screen sketches and the page builders. The frame they
// share with the bolted and welded pages is in genconn_pages.h.
#pragma once

#include "genconn_pages.h"
#include "tstub.h"
#include "tstub_compression.h"

// Record <-> page units, remembered per record like the bolted and welded records. The T-stub's
// row forces go to kN and back for every row, so that a force typed into a row the page has just
// added is converted too; the rows and bolts per row come back from the page state.
void GenConn_TStub_To_Page(TStub_Record *r);
void GenConn_TStub_From_Page(TStub_Record *r);
// Only the compression force changes unit (N <-> kN).
void GenConn_Base_Plate_To_Page(TStub_Compression_Record *r);
void GenConn_Base_Plate_From_Page(TStub_Compression_Record *r);

// The number of bolt rows the page shows: 1 for an extension or given effective lengths, else the
// page's row count (+ 0.1, truncated, at most 20).
int GenConn_TStub_Page_Rows(const TStub_Record *r);

// Paint callbacks of the pages (x1, y1, x2, y2, record in page units).
void GenConn_Paint_TStub(int x1, int y1, int x2, int y2, void *record);
void GenConn_Paint_Base_Plate(int x1, int y1, int x2, int y2, void *record);

// Screen sketches on a record in its own units; each sets the sketch height of the page state.
void GenConn_Sketch_TStub(int x1, int y1, int x2, int y2, const TStub_Record *r);
void GenConn_Sketch_Base_Plate(int x1, int y1, int x2, int y2, const TStub_Compression_Record *r);

// Page builders: (record in page units, area, left edge x, y in/out, row step, half step, right
// edge, editable).
void GenConn_Page_TStub(TStub_Record *r, int area, int x, int *y, int row_step, int half_step, int right,
                        int editable);
void GenConn_Page_Base_Plate(TStub_Compression_Record *r, int area, int x, int *y, int row_step, int half_step,
                             int right, int editable);
