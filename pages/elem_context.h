// The page-element library's drawing context, its label builders (plain, aligned, centred,
// headings, small, links, symbols with index and exponent) and its text-field and radio
// builders. Every builder adds nodes to the current view area and returns the width it used.
#pragma once

struct Elem_Context {
    int area;              // current view area, below 0: guarded builders draw nothing
    int font;              // font word: font number plus style bits 0x10000/0x20000/0x40000
    int text_colour;
    int fill_colour;
    int readonly_fill;     // -1 until first used
    int button_group;      // escape area of the open dialog's area, -1 none
    int origin_x, origin_y;
    int *disp_x, *disp_y;  // the open dialog's sheet displacement
    int last_x1, last_x2, last_y1, last_y2;
    int last_state;
    int one_cell, zero_cell;
};

// Area bindings of the open dialog pages and the hover tables' counts; the dialog runners and
// the hover elements fill them, the context reads and resets them.
struct Elem_Area_Binding {
    int escape_area;
    int view_area;
    int x1, y1, x2, y2;
    int *disp_x, *disp_y;
};
constexpr int ELEM_MAX_BINDINGS = 20;
extern Elem_Area_Binding Elem_Area_Bindings[ELEM_MAX_BINDINGS];
extern int Elem_Area_Binding_Count;
extern int Elem_Tip_Count;
extern int Elem_Rollover_Count;

Elem_Context *Elem_Get_Context(void);

// ---- context ----
int Elem_Begin_Area(int area);
int Elem_Get_Area(void);
int Elem_Set_Font(int word);
int Elem_Get_Font(void);
int Elem_Set_Colour(int index);
int Elem_Get_Colour(void);
int Elem_Set_Fill_Colour(int index);
int Elem_Get_Fill_Colour(void);
int Elem_Set_Readonly_Fill(int index);
int Elem_Markup_Text_Width(const char *text);

// ---- labels ----
int Elem_Label(int x, int y, const char *text, const int *enable);
int _Label_Flag(int x, int y, const char *text, int enable);
int Elem_Label_Printf(int x, int y, const char *format, ...);
int Elem_Label_Aligned(int x, int y, const char *text, int vmode, int hmode, const int *enable);
int _Label_Centred(int x, int y, const char *text, const int *enable);
int Elem_Label_Centred_In_Area(int y, const char *text, const int *enable);
int Elem_Label_Centred_In_Area_Saved(int y, const char *text, const int *enable);
int Elem_Heading(int x, int y, const char *text, const int *enable);
int Elem_Heading_Printf(int x, int y, const char *format, ...);
int Elem_Small_Label(int x, int y, const char *text, const int *enable);
int Elem_Small_Bold_Label(int x, int y, const char *text, const int *enable);
int _Link_Label(int x, int y, const char *text, int tag, int *cell, const int *enable);
int Elem_Link_Label(int x, int y, const char *text, int tag, int *cell, const int *enable);
int _Symbol_Label(int x, int y, const char *symbol, const char *index, const int *enable);
int Elem_Symbol_Label(int x, int y, const char *symbol, const char *index, const int *enable);
int Elem_Bold_Symbol_Label(int x, int y, const char *symbol, const char *index, const int *enable);
int _Symbol_Label_At(int x, int y, const char *symbol, const char *index, int vmode, int hmode, const int *enable);
int Elem_Symbol_Label_At(int x, int y, const char *symbol, const char *index, int vmode, int hmode, const int *enable);
int Elem_Symbol_Label_Exp(int x, int y, const char *symbol, const char *index, const char *exponent,
                          const int *enable);
int Elem_Label_Width(const char *text, int font_word);

// ---- fields and lists ----
int Elem_Text_Field(int x, int y, char *buffer, int ignored, const int *state);
// Pads the buffer in place to exactly n characters (blank-filled, cut at n); n is reduced to
// buffer_size - 1 when the buffer is smaller, so the padding never writes past it.
int Elem_Text_Field_Padded(int x, int y, char *buffer, int buffer_size, int n, const int *state);
int Elem_Text_Field_Visible(int x, int y, char *buffer, int buffer_size, int length, int visible, const int *state);
int Elem_Radio(int x, int y, const char *label, int value, int *target, const int *enable);
int Elem_List_Width(const char *first, int stride, int count, int font_word);
