// The general table writer of the output list (columns of numbers, texts, characters,
// reinforcement groups or row numbers with grouped titles, units, marked extremes, condensed
// rows, a sum row, footnotes and notes), the table of named value series, the program-wide
// footnote list and the printed width of a list text.
#pragma once

#include <cstdio>

// Special values of numeric cells (compared after rounding to 2 decimals).
constexpr double kTableInfinite = 1e100;    // prints the infinity glyph
constexpr double kTableNotFound = 2e100;    // prints "n.e."
constexpr double kTableAuto = 3e100;        // prints "auto"
constexpr double kTableDashes = -3e100;     // prints "---"
constexpr double kTableBlank = -2e100;      // prints blanks

// One row of a "GEW" column: a reinforcement group.
struct Table_Rebar_Group {
    int bar_count;       // 0 empty cell, negative "---"
    int bundle_size;     // bars per bundle; 2 or more adds the bundle text
    int diameter_index;  // into 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm
};

struct Table_Column {
    char group_title[100];    // "=" continues the group of the column before
    char title[75];           // leading "+" right-aligned, "-" left-aligned
    char unit[45];            // "ZZ", "TXT", "CHAR", "GEW" or the unit of a numeric column
    int width;
    int decimals;             // text columns: stored text length when larger than the width
    const void *values;       // doubles, texts, chars or Table_Rebar_Group, one per row
    int stride;               // bytes from one double to the next; <= 0 packed
    double factor;
    int mark_first;           // 0 none, -1 smallest, 2 largest abs, -2 smallest abs, 3 both abs, else largest
    int mark_second;
    const int *row_flags;     // set: the row is printed bold in this column
    int sum;                  // 1: sum row
    const int *footnote_keys; // per row a footnote key (0 none)
    int boundary;             // 1: a column boundary before this column
};

// Bits of the flags word of OliTabelle and Table_Options.
enum : int {
    TABLE_NO_UNIT_LINE = 0x1,          // no unit line under the titles
    TABLE_SKIP_ZERO_ROWS = 0x2,        // rows whose numeric values all round to 0 are left out
    TABLE_NO_Y_MOVES = 0x4,            // no vertical moves before and after the table
    TABLE_EXTRA_HEAD_FIELDS = 0x8,     // the table head gets the further fields " 0 0 0 0 0 0 0 2"
    TABLE_CONDENSE = 0x10,             // extreme rows, first and last row, local extremes, sign changes
    TABLE_EXTREMES_WIDEN = 0x20,       // the widest marked extreme widens its column
    TABLE_BREAKABLE = 0x40,            // may break at a page end; the list keeps blocks together after it
    TABLE_TITLES_DO_NOT_WIDEN = 0x80,  // titles and units do not widen the columns
    TABLE_EXTREME_ROWS = 0x100,        // only the rows that hold a column's largest or smallest value
    TABLE_LAST_ROW_FIRST = 0x200,      // the rows in reverse order
    TABLE_KEEP_TOGETHER = 0x400,       // the table stays on one page
};

struct Table_Options {
    int flags;
    int *taking_part;   // one per row
    int *row_lines;
    int *separators;
    int compare_column; // -1 none
    int note_count;
    const char **notes;
};

// A row of OList_Write_Row_Table.
struct Table_Series {
    const char *name;
    const char *unit;   // "GEW" underlines the name too
    const double *values;
    int decimals;
};

void OliTabelle(FILE *list, int column_count, int row_count, Table_Column *columns, const int *taking_part,
                const int *row_lines, int selector, int flags, const int *caption_counts, const char *const *captions,
                int note_count, const char *const *notes);
void OList_Table(FILE *list, int row_count, int column_count, Table_Column *columns, const Table_Options *options);
// (Re)allocates count columns with their defaults and records the allocated count.
Table_Column *OList_Table_Columns_Alloc(int count, Table_Column **columns);
void OList_Table_Columns_Free(Table_Column **columns);
void OList_Table_Options_Init(Table_Options *options, int row_count);
void OList_Table_Options_Free(Table_Options *options);
int OList_Column_Is_Numeric(const Table_Column *column);
// One formatted cell into output (size bytes) as it is written into the row.
char *OList_Format_Table_Cell(const Table_Column *column, int row, int field_width, int underline, int bold,
                              const int *footnote_key, char *output, int size);
void OList_Write_Row_Table(FILE *list, int series_count, int values_per_series, const Table_Series *series);
int OList_Find_Extreme(int mode, int count, const double *values, const int *flags);
int OList_Text_Width(const char *text);

int OList_Footnote_Add(int key, const char *symbol, const char *text);
int OList_Footnote_Count(void);
void OList_Footnotes_Clear(void);

void OList_Set_Table_Font(int font);
int OList_Get_Table_Font(void);
void OList_Set_Table_Flag_Rows(int rows);
