// Column sets of factor tables with their header and legend drawing, the program-hints page that
// switches the four hints on again, and the dialog that edits the free remark text.
#pragma once

struct FactorQuery_Column {
    char description[100];
    char symbol[50];
    char index[10];
    char unit[20];
    int x;
    int parameter;
    int width;
    int gap;
};

struct FactorQuery_Set {
    int first;
    int left_offset;
    int values[5];
    int count;
    int capacity;               // columns reserved
    FactorQuery_Column *columns;
    FactorQuery_Column *own;    // the set's own allocation (null for caller-held columns)
    int min_rule_end;
};

FactorQuery_Column *FactorQuery_Init(FactorQuery_Set *set, int n);
FactorQuery_Column *FactorQuery_Init_Extern(FactorQuery_Set *set, int n, FactorQuery_Column **columns);
void FactorQuery_Free(FactorQuery_Set *set);
int FactorQuery_Width(const FactorQuery_Set *set);
// Appends a column; null (nothing added) when the reserved columns are all in use.
FactorQuery_Column *FactorQuery_Add(FactorQuery_Set *set, const char *description, const char *symbol,
                                    const char *index, const char *unit, int parameter, int width, int gap);
void FactorQuery_Draw_Header(int x, int y, int ignored, int n, const FactorQuery_Column *columns);
void FactorQuery_Draw_Set_Header(int x, int y, const FactorQuery_Set *set);
int FactorQuery_Draw_Legend(int x, int y, int n, const FactorQuery_Column *columns);
void FactorQuery_Nothing(void);

void Elem_Program_Hints_Page(int area, int *hints, int page_width);
// Text of the hints page's button for the current switches ("%d %s wieder aktivieren").
const char *Elem_Program_Hints_Button_Text(void);
int *Elem_Program_Hints_Reactivation_Cell(void);
int Elem_Remark_Dialog(char **text);
void _Remark_Page_Builder(int area, int table);
