// Row-table editor: a list of equally sized row records shown in a view area, edited in place
// through the caller's row callback, with per-row delete and duplicate buttons, an append strip,
// row numbers and column markers whose menu sorts a numeric column or fills it with a sequence.
#pragma once

// Adds one row's nodes: (mode, view area, x, y, row record); mode is always 1.
using TabEdit_Row_Fn = void (*)(int mode, int area, int x, int y, void *row);

constexpr int TABEDIT_MAX = 55;

int TabEdit_Create(int area, int top_y, int x1, int x2, int row_height, int row_size, TabEdit_Row_Fn row_fn);
void TabEdit_Set_Option(int handle, int option, int dx, int dy);
void TabEdit_Set_Value(int handle, int limit);
void TabEdit_Set_Template_Row(int handle, const void *record);
void *TabEdit_Append_Row(int handle, const void *record);
// flags: bit 0 sortable, bit 1 fillable; format null gives "%14.8f"; offset of a double in the row.
void TabEdit_Add_Column_Marker(int handle, int x, int y, int word, int flags, const char *format, int column_offset);
void *TabEdit_First_Row(int handle);
void *TabEdit_Next_Row(int handle);
int TabEdit_Row_Count(int handle);
int TabEdit_Row_Number(int handle, const void *record);
void TabEdit_Move(int handle, int top_y, int x1);
void TabEdit_Remove_All_Rows(int handle);
void TabEdit_Clear_Rows(int handle);
void TabEdit_Release_Area_Tables(int area);
void TabEdit_Draw(int handle);
// 0 not in the table, 1 handled without a change of the row list, 2 a row was deleted,
// duplicated or appended.
int TabEdit_Handle_Event(int handle);

// The column operations of the marker menu, on the double at column_offset of every row.
void TabEdit_Sort_Column(int handle, int column_offset, int descending);
// choice 1: every row; choice 2: rows numbered first..last (from 1). Row i of those gets
// start + i * increment.
void TabEdit_Fill_Column(int handle, int column_offset, int choice, double first, double last, double start,
                         double increment);
