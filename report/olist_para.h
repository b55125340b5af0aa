// The output-list paragraph writer: running text goes into the list through OList_Printf, which
// groups it into paragraph blocks ("#SHOWPARA" ... "#END_OF_TEXT") and writes a trailer and a new
// attribute block whenever the paragraph attributes changed. Also the lower-level block writers,
// the comparison signs, a static formatter and the markup stripper.
#pragma once

#include <cstdint>
#include <cstdio>

typedef int (*OList_Hook)(FILE *stream, void *arg);

// The attributes of one paragraph.
struct Paragraph_Format_Set {
    uint32_t flags;          // caller bits 0x8, 0x80, 0x100; 0x2000 keep-together
    OList_Hook first_hook;
    OList_Hook second_hook;
    int style;
    double space_before;
    double extra_indent;
    int unit_space;
    int unit_extra;
    double left_indent;
    double right_indent;
    int unit_left;
    int unit_right;
    double line_spacing;
    int int1;
    int int2;
    OList_Hook tab_hook;
    void *hook_arg;
};

// The record behind a paragraph trailer.
struct Paragraph_Break {
    uint32_t word;
    double space;
    int unit;
};

int OList_Printf(FILE *list, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
int OList_End_Paragraph(FILE *list);
const Paragraph_Format_Set *OList_Reset_Paragraph_Format(void);
int OList_Set_Paragraph_Style(int style);
int OList_Get_Paragraph_Style(void);
void OList_Add_Space_Before(double space);
void OList_Keep_Together(void);
void OList_Set_Left_Indent(double v);
double OList_Get_Left_Indent(void);
void OList_Set_Right_Indent(double v);
double OList_Get_Right_Indent(void);
void OList_Set_Extra_Indent(double v);
double OList_Get_Extra_Indent(void);

// Moves the left indent of the list by a step and gives the indent it found back at the end of the
// scope, on every return. Without a list, or when off, it leaves the indent alone.
struct OList_Indent {
    explicit OList_Indent(FILE *list, bool on = true, double step = 0.3)
        : saved(OList_Get_Left_Indent()), active(list && on) {
        if (active) OList_Set_Left_Indent(saved + step);
    }
    ~OList_Indent() {
        if (active) OList_Set_Left_Indent(saved);
    }
    OList_Indent(const OList_Indent &) = delete;
    OList_Indent &operator=(const OList_Indent &) = delete;

  private:
    double saved;
    bool active;
};
void OList_Set_Line_Spacing(double v);
double OList_Get_Line_Spacing(void);
uint32_t OList_Set_Paragraph_Flags(uint32_t mask);
int OList_Clear_Tabs(void);
void OList_Set_Tabs(int unit, const int *units, const double *positions, int count);
void OList_Set_Single_Tab(int unit, double position);
// 0 not initialised, 1 no paragraph open, 2 open at the start of a line, 3 open inside a line.
int OList_Writer_State(void);

// The paragraph writer's whole state (open paragraph, format, tabs). A text written into a scratch
// stream between a save and its restore leaves the real list's paragraph as it was.
struct OList_Writer_Snapshot {
    int state;
    Paragraph_Format_Set cur, last;
    int tab_units[100];
    double tab_pos[100];
    int tab_count;
    unsigned tab_gen, written_gen;
};
OList_Writer_Snapshot OList_Save_Writer(void);
void OList_Restore_Writer(const OList_Writer_Snapshot &s);

int OList_Write_Attributes(FILE *stream, const Paragraph_Format_Set *set, int header);
int OList_Begin_Paragraph_Block(FILE *stream, const Paragraph_Format_Set *set);
int OList_Write_Break(FILE *stream, const Paragraph_Break *brk, int last);
int OList_Write_Break_And_Attributes(FILE *stream, const Paragraph_Break *brk, const Paragraph_Format_Set *next);
int OList_Write_Final_Break(FILE *stream, const Paragraph_Break *brk);
int OList_Write_Block_End_Mark(FILE *stream);
int OList_Write_End_Of_Text(FILE *stream);
int OList_Write_Tab_List(FILE *stream, int unit, const int *units, const double *positions, int count);
int OList_Write_Single_Tab(FILE *stream, int unit, double position);
int OList_Tab_Hook(FILE *stream, void *arg);

const char *OList_Compare_Sign(float a, float b);
const char *OList_Compare_Sign_Ge(float a, float b);
const char *OList_Format_Static(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void OList_Strip_Markup(char *text, int strip, int map);
