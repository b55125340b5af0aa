// The two load pages of the bracket (ultimate limit state and fatigue): the load form, the imports
// of internal forces from another component or a text file, and the row table in which the cases
// are edited. The table is a working copy in kN and kNm that lives while its page is shown and is
// written back into the record's load list before the record is used.
#pragma once

#include "annex_sheet_pictures.h"

#include <cstdio>
#include <vector>

struct Konsole_Record;
struct Konsole_Load_Case;

enum { KONSOLE_PAGE_ULS = 0, KONSOLE_PAGE_FATIGUE = 1 };
enum { KONSOLE_IMPORT_MAX = 10000 };

// One table row: the name (40 characters, blank padded) and the values in kN and kNm.
enum {
    KT_F1 = 0, KT_H1, KT_F2, KT_H2,
    KT_NB1, KT_MB1, KT_VB1, KT_NB2, KT_MB2, KT_VB2,
    KT_NC1, KT_MC1, KT_VC1, KT_NC2, KT_MC2, KT_VC2,
    KT_VALUES
};
struct Konsole_Table_Row {
    char name[48];
    double v[KT_VALUES];
};
static_assert(sizeof(Konsole_Table_Row) == 176, "a table row is 176 bytes");

// The pending cells of the page buttons (1 = pending).
struct Konsole_Load_Page_Cells {
    int component_import;
    int text_import;
    int clear_table;
};
Konsole_Load_Page_Cells *Konsole_Load_Page_Pending(void);

// Register members 5 and 6 on the program's record: (view area, left, top, right, bottom unused).
void Tab_Draw_ULS_Loads(int area, int x1, int y1, int x2, int y2);
void Tab_Draw_Fatigue_Loads(int area, int x1, int y1, int x2, int y2);
// The page of one load list of the given record from x and the running y (left below the page).
void Konsole_Load_Page(Konsole_Record *r, int page, int area, int x, int *y);

// Header pictures and the page's table: a table built before with the same sides and load form
// stays; otherwise it is written back (converting the loads when the form changed) and built anew.
void Konsole_Load_Page_Table(Konsole_Record *r, int page, int area, int x, int *y);
// A row table at y from x1 to x2 filled from the cases (kN, kNm); its handle, -1 when none is free.
int Konsole_Build_Load_Table(int area, int y, int x1, int x2, int count, const Konsole_Load_Case *cases);
// Draws the page's table and makes it the current one.
void Konsole_Draw_Load_Table(int page);
// Replaces a record's list (count and array) by the table's rows: at least one ULS case or two
// fatigue combinations, blank named with zero loads beyond the rows.
void Konsole_Load_Table_To_Record(int table, int *count, Konsole_Load_Case **cases);
// Writes the current table back into the record, releases it and converts the loads.
void Konsole_Commit_Load_Table(Konsole_Record *r);
// A work-area event of members 5 and 6: 0 not handled, 2 rows changed, -1 handled otherwise.
int Konsole_Edit_Load_Table(void);
void Konsole_Round_Load_Table(int table);
// Places the fields of one row (mode, view area, x, row top y, row).
void Konsole_Load_Row_Callback(int mode, int area, int x, int y, void *row);

// The handle of a page's table (-1 when none) and of the current table.
int Konsole_Load_Table_Handle(int page);
int Konsole_Current_Load_Table(void);

// Values per combination of the text import on a page: ULS 8 / 10 (form 0, one / both sides) and
// 9 / 12 (form 1); fatigue the values its table shows, 2 / 4 (form 0) and 3 / 6 (form 1).
int Konsole_Text_Import_Count(int page, int sides, int form);
// Reads the combinations under "#S" from the open file and appends them to the current table;
// the number appended (0 after the message that nothing was read).
int Konsole_Text_Import_From(FILE *file);

// The component import's rows once the internal forces are in the cut store: n combinations of
// the given number of cuts, their per-cut values (N, V_y, V_z, M_x, M_y, M_z in the member axes),
// placed into the current table: empty leading rows are overwritten, the rest appended.
void Konsole_Place_Imported(const double *values, int cuts, int count);

// The labels of the system picture beside a page's table (page, sides, form): the column's and
// the brackets' names and the names of their loads, each beside the arrow the page draws for it.
std::vector<Nad_Picture_Text> Konsole_System_Picture_Labels(int page, int sides, int form);

// Forgets all tables and page state (a new run, or between tests).
void Konsole_Load_Pages_Reset(void);

// Fuzz body of the text import: the bytes as a text file on both load pages.
int Konsole_Fuzz_Text_Import(const unsigned char *data, unsigned long size);
