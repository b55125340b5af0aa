// Page elements that carry pictures or frames (picture buttons, picture radios and check boxes,
// import and explorer buttons, text buttons), the hover tips and rollover pictures of the open
// dialog with the painter the window library calls between events, and the grade lists.
#pragma once

// Declares the hover tables, the picture and button builders and the grade-list interface used by
// dialog pages. A tip or rollover entry ties a rectangle and a button_group to what is shown
// there, and is read by index through its accessor. The counts that bound those indexes live with
// the element context, and Elem_Begin_Area sets both back to 0, so entries belong after that call.
// Grade lists are handed out as pointers, queried by id or index, and given back through
// GradeList_Free.
struct Elem_Tip_Entry {
    int button_group;
    // Both x values precede both y values, unlike the x1, y1, x2, y2 order of Elem_Bind_Area, so
    // positional initialisers must keep to this order.
    int x1, x2, y1, y2;
    int lines;
    // Room for five lines of at most 99 characters each plus the terminator.
    char text[5][100];
    int box_w, box_h;
    int below;
    int side;
};

// The strings are held as pointers, unlike the tip's own text array, so whatever they point to
// must live as long as the entry is used.
struct Elem_Rollover_Entry {
    int button_group;
    const char *normal;
    const char *rollover;
    int x1, x2, y1, y2;
    int transparent;
    const char *label;
    int label_font;
    int label_x, label_y;
    int label_colour;
};

constexpr int ELEM_MAX_TIPS = 100;
constexpr int ELEM_MAX_ROLLOVERS = 100;
const Elem_Tip_Entry *Elem_Tip_At(int i);           // null beyond the count
const Elem_Rollover_Entry *Elem_Rollover_At(int i);  // null beyond the count

// ---- area bindings and the hover function ----
void Elem_Bind_Area(int escape, int view_area, int x1, int y1, int x2, int y2, int *disp_x, int *disp_y);
int Elem_Unbind_Area(void);
void Elem_Hover_Set_Active(int flag);
int Elem_Hover_Active(void);
void Elem_Hover_Painter(void);
void Elem_Add_Tip(const char *text, int below, int side);

// ---- picture elements ----
int Elem_Picture_Button(int area, double x, double y, double height, double width, int vmode, int hmode,
                        const char *picture, const char *disabled_picture, int transparent, int tag, int *cell,
                        int enable);
int Elem_Rollover_Picture(int area, double x, double y, double height, double width, int vmode, int hmode,
                          const char *picture, const char *disabled_picture, const char *rollover,
                          const char *disabled_rollover, int transparent, int tag, int *cell, int enable);
// enable is a pointer here, while the picture buttons take a plain int; a literal 0 would compile
// as a null pointer, not as a disabled state.
int Elem_Picture_Radio(int area, int x, int y, int value, int *target, const char *sel_on, const char *unsel_on,
                       const char *sel_off, const char *unsel_off, int *enable);
int Elem_Picture_Check(int area, int x, int y, int *target, const char *on_on, const char *off_on,
                       const char *on_off, const char *off_off, int *enable);
int Elem_Frame_Button(int area, int x, int y, int width, int vmode, int hmode, int text_colour, int frame_colour,
                      int ignored, const char *text, int tag, int *cell, int enable);
const Elem_Rollover_Entry *Elem_Text_Button(int area, int x, int y, int width, int vmode, int hmode, const char *text,
                                            int tag, int *cell, int enable);
int Elem_Delete_Loads_Button(int x, int y, const char *tooltip, int tag, int *cell, int *enable);
int Elem_Import_Button_Tool(int x, int y, const char *text, int tag, int *cell, int *enable);
int Elem_Import_Button_File(int x, int y, const char *text, int tag, int *cell, int *enable);
int Elem_Explorer_Button(int x, int y, int tag, int *cell, int *enable);

// ---- grade lists ----
struct GradeList_Record {
    int full;
    int factor_row;
    int count;
    int stride;
    // texts, stride and count fit the parameters of Elem_List_Width, which finds item i at first +
    // i * stride.
    char *texts;
    int *colours;
    int *flags;
    int *ids;
};
// Each value is a single bit, so kinds combine with OR: old and free concrete together give 5.
enum {
    GRADE_OLD_CONCRETE = 1, GRADE_LIGHTWEIGHT = 2, GRADE_FREE_CONCRETE = 4, GRADE_OLD_STEEL = 0x10,
    GRADE_FREE_STEEL = 0x20, GRADE_SEPARATOR = 0x1000
};
GradeList_Record *GradeList_Concrete(int full, int flags);
GradeList_Record *GradeList_Rebar(int mode);
int GradeList_Find(const GradeList_Record *list, int id, int mask);
void GradeList_Get(const GradeList_Record *list, int index, int *id, int *flags);
const char *GradeList_Text(const GradeList_Record *list, int index);
void GradeList_Free(GradeList_Record *list);
void GradeList_Set_Dialog_Mode(int flag);
int GradeList_Dialog_Mode(void);
