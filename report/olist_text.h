// Single report lines of the output list (text lines, notes, titles, the version line, check
// lines with a bold "!!" mark), running lists on tab stops, and the helpers that keep inline
// markup open across a replaced piece of text.
#pragma once

#include <cstdio>

int OList_Write_Text(FILE *list, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void OList_Write_Tabbed_Text(FILE *list, double position, const char *text);
void OList_Printf_Tabbed(FILE *list, double position, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void OList_Write_Check_Line(FILE *list, const char *text, int no_mark);
void OList_Write_Note(FILE *list, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void OList_Write_Note_Always(FILE *list, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void OList_Write_Title(FILE *list, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void OList_Write_Version_Line(FILE *list, const char *folder);

// b, the comparison sign and e with the decimals; a tail "  0x88  name = e" when the relation
// ("<=", "=<", ">=", "=>", "<", ">") fails after rounding. output must hold 256 bytes.
char *OList_Format_Check(const char *name, double b, const char *relation, double e, int decimals, char *output);
int OList_Write_Check_Relation(FILE *list, const char *label, double b, const char *relation, double e, int decimals,
                               const char *pre_text, const char *ok_text, const char *fail_text);

void OList_Set_Running_Style(int style);
int OList_Get_Running_Style(void);
// Non-null switches trailing-zero trimming of decimal numbers in text lines on.
void OList_Set_Number_Trim(const void *on);
const void *OList_Get_Number_Trim(void);

void OList_Begin_Running_Tabs(int n, const double *positions);
void OList_Begin_Running_2(double p1, double p2);
void OList_Begin_Running_3(double p1, double p2, double p3);
int OList_Running_Item(FILE *list, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
int OList_Running_Item3(FILE *list, const char *text1, const char *text2, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
// fmt_a and fmt_b each format one double.
int OList_Running_Comparison(FILE *list, const char *label, const char *name, const char *fmt_a, double a, char sign,
                             const char *fmt_b, double b);
int OList_Running_Check(FILE *list, const char *label, const char *name, const char *fmt_a, double a, char sign,
                        const char *fmt_b, double b, int ok, const char *comment);
void OList_Add_Space_Lines(double n);
void OList_End_Running(FILE *list);
// 1 while a running list is open.
int OList_Running_Open(void);

void OList_Write_Symbol_List(FILE *list, int mode);

int OList_Markup_Open_At(const char *text, char command, int position);
int OList_Subscript_Open_At(const char *text, int position);
int OList_Superscript_Open_At(const char *text, int position);
int OList_Underscore_Open_At(const char *text, int position);
int OList_Bold_Open_At(const char *text, int position);
int OList_S_Open_At(const char *text, int position);
// Replaces every occurrence of the pattern; after a replacement that ends with the reset
// markup, the commands that were open there are opened again. Stops before a replacement that
// would not fit into capacity bytes. Returns the number of replacements.
int OList_Replace_Keep_Markup(char *text, int capacity, const char *pattern, const char *replacement);
