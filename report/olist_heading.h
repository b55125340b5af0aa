// Numbered headings of the output list with their contents bookmarks, the list's margins, the
// stack of stored y positions, line-based spacing helpers and number comparisons for reports.
#pragma once

#include <cstdio>

// The current heading level of the list's chapters: a run-wide value that the chapter writers
// raise and lower in pairs around their sub-chapters (1 at the start).
extern int OList_Heading_Level;

// Keeps OList_Heading_Level for a scope: the level is raised by the given step (0: left as it is,
// for a scope that moves it itself) and the level found is restored at the end of the scope, on
// every return.
struct OList_Heading_Level_Scope {
    explicit OList_Heading_Level_Scope(int step = 1) : saved(OList_Heading_Level) { OList_Heading_Level += step; }
    ~OList_Heading_Level_Scope() { OList_Heading_Level = saved; }
    OList_Heading_Level_Scope(const OList_Heading_Level_Scope &) = delete;
    OList_Heading_Level_Scope &operator=(const OList_Heading_Level_Scope &) = delete;
    // The level found when the scope began.
    int outer() const { return saved; }

  private:
    int saved;
};

int OList_Heading(FILE *list, int level, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
int OList_Heading_Bookmark(FILE *list, int level, int type, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
int OList_Heading_No_Bookmark(FILE *list, int level, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
int OList_Heading_Count_Only(FILE *list, int level, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void OList_Close_Contents_Levels(FILE *list);
void OList_Heading_Paragraph(FILE *list, int level, const char *text, int bookmark, int type);
void OList_Heading_Graphic_Old(FILE *list, int level, const char *text, int bookmark, int type);
void OList_Set_Heading_Numbering(int depth, int size_code, int style);
void OList_Set_Bookmark_Level_Limit(int n);
void OList_Set_Contents_Level_Limit(int n);
int OList_Get_Heading_Counter(int level);
void OList_Set_Heading_Counter(int level, int value);
void OList_Step_Heading_Counter(int level);
void OList_Set_Heading_Sizes(const int *sizes);
const char *OList_Last_Heading_Number(void);
void OList_Headings_Without_Numbers(void);
void OList_Headings_With_Numbers(void);
double OList_Get_Line_Width(void);
void OList_Set_Line_Width(double width);
void OList_Set_Left_Margin(FILE *list, double cm);
void OList_Set_Right_Margin(FILE *list, double cm);
double OList_Get_Left_Margin(void);
double OList_Get_Right_Margin(void);
int OList_Line_Chars_For_Font(int font);
// Characters of the current table font between the left margin and the line width.
int OList_Line_Chars(void);
void OList_Step_Lines(FILE *list, double n);
void OList_Reserve_Lines(FILE *list, double n);
void OList_Reserve_Small_Lines(FILE *list, double n);
void OList_Step_Y(FILE *list, double cm);
void OList_Set_Y_Mode_4(FILE *list);
int OList_Push_Y_Position(FILE *list);
void OList_Pop_Y_Position(FILE *list, int slot);
void OList_Return_Y_Position(FILE *list, int slot);
void OList_Release_Y_Slot(int slot);
void OList_Reset_Y_Slots(void);
char OList_Compare_Code(double a, double b, int n);
char OList_Compare_Code_Tol(double a, double b, int n, double tol);
const char *OList_Format_Comparison(double a, double b, int n, double tol, int type, const char *name,
                                    const char *unit);
int OList_Trimmed_Length(const char *text);
