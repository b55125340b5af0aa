// Scrollable view areas of the input pages: the 20 area records, their display lists of nodes that
// point straight into the caller's records, painting, and the event handler that edits the
// caller's cells in place. Records and nodes must outlive the page and must not move.
#pragma once

#include <string>

struct SvArea_Node;
struct SvArea_Record;
struct Value_Range;

// Called after every change of an element with the element's cell: int* for check boxes, radio
// buttons, choice and picture lists (the index), double* for numeric fields.
using SvArea_Value_Check = void (*)(void *cell);
using SvArea_Paint_Fn = void (*)(int x1, int y1, int x2, int y2, void *user);

// The bit pattern of a mask node: rows of (w + 7) / 8 bytes, most significant bit left.
struct SvArea_Mask_Object {
    int w, h, mode;
    const unsigned char *bits;
};

struct SvArea_Choice_Item {
    int colour;
    const char *text;
};

struct SvArea_Editor_State {
    int capacity;          // line-table capacity
    int entries;           // lines plus the entry at the terminator
    int cursor_x, cursor_y;
    int x1, y1, x2, y2;    // screen rectangle while editing
    int font;              // 0: fixed 8-pixel cells
    int background, text_colour;
    int max_length;
    int length;
    int last_offset;       // offset of the last visible line
    int first_line;
    char **lines;
    char *cursor;
    char *text;
    char *sel_start, *sel_end;
    SvArea_Node *node;
};

struct SvArea_Node {
    int kind;
    int colour;
    int font;
    int aux;
    int x, y;
    int x2;                // right edge, text style, or cell width
    int y2;                // bottom edge or per kind
    int aux3;
    int *target;
    int *enable;
    double *value;
    char *text;
    char *text2;
    SvArea_Paint_Fn paint;
    SvArea_Value_Check check;
    const void *object1;
    const void *object2;
    void *cell;
    char *name, *unit;  // a numeric field's own name and unit for its boxes (owned), or none
    const Value_Range *bounds;         // the range a numeric field takes, or none
    int refuse_corrected;              // a value its check changes is refused
    const Value_Range *checked_range;  // the range its block's data check takes, or none
    SvArea_Node *next;
};

struct SvArea_Record {
    int x1, y1, x2, y2;
    int background;
    int frame;
    int extent_w, extent_h;
    int scroll_x, scroll_y;
    int area_id;           // -1 free, 9999 reserved
    int vslider, hslider;
    int active;
    int keys_end_wait;  // kept for its setter: every key ends the input wait
    int right_ends_wait;
    int *flag_cell;
    int focus_on;
    int focus_x1, focus_y1, focus_x2, focus_y2;
    int break_value;
    int *break_cell;
    int ok_value;
    int *ok_cell;
    int help_value;
    int *help_cell;
    // where the last click on the area was (pressed set): the pointer still there, with no move
    // reported since (a window the click opened was closed over it), brings no tooltip again
    int pressed, pressed_x, pressed_y;
    SvArea_Node *first, *last;
};

constexpr int SVAREA_MAX = 20;
constexpr int SVAREA_RESERVED = 9999;

// ---- records (shared by the area operations) ----
SvArea_Record *SvArea_Get_Record(int handle);  // null for a bad handle or a free record
int SvArea_Short_Key_Setting(int which);       // 0 break, 1 OK, 2 help, 3 jump
void SvArea_Read_Short_Keys(void);
void SvArea_Screen_Position(const SvArea_Record *rec, int x, int y, int *sx, int *sy);

// ---- areas ----
int SvArea_Create(int x1, int y1, int x2, int y2, int hslider, int vslider);
int SvArea_Reserve(void);
void SvArea_Attach(int handle, int x1, int y1, int x2, int y2, int hslider, int vslider);
void SvArea_Set_Background(int handle, int colour);
int SvArea_Get_Background(int handle);
void SvArea_Set_Frame_Flag(int handle, int flag);
void SvArea_Set_Key_Exit(int handle, int flag);
void SvArea_Set_Right_Click_Exit(int handle, int flag);
void SvArea_Set_Flag_Pointer(int handle, int *flag);
void SvArea_Bind_Break_Key(int handle, int value, int *cell);
void SvArea_Bind_Ok_Key(int handle, int value, int *cell);
void SvArea_Bind_Help_Key(int handle, int value, int *cell);
void SvArea_Set_Focus_Rect(int handle, int x1, int y1, int x2, int y2);
void SvArea_Apply_Extent(int handle);
void SvArea_Clear(int handle);
void SvArea_Close(int handle);
void SvArea_Close_All(void);
void SvArea_Reshape(int handle, int x1, int y1, int x2, int y2);
void SvArea_Set_Active(int handle, int flag);
void SvArea_Set_Scroll_Fraction(int handle, double fx, double fy);
void SvArea_Get_Scroll_Fraction(int handle, double *fx, double *fy);
void SvArea_Scroll_By(int handle, int *dx, int *dy);
void SvArea_Inquire_Scroll(int handle, int *x, int *y);
void SvArea_Sync_Scroll(int handle);
void SvArea_Get_Screen_Origin(int handle, int *x, int *y);
void SvArea_Get_View_Size(int handle, int *w, int *h);
void SvArea_Get_Extent(int handle, int *w, int *h);
void SvArea_Scroll_Into_View(int handle, int x1, int y1, int x2, int y2);
void SvArea_Hover(int handle);
SvArea_Node *SvArea_New_Node(SvArea_Record *rec);
void SvArea_Switch_Sliders(SvArea_Record *rec);

// ---- display-list nodes ----
void SvArea_Add_Text(int handle, int x, int y, const char *text, int font, int colour, int align);
void SvArea_Add_Line(int handle, int x1, int y1, int x2, int y2, int colour);
void SvArea_Add_Picture(int handle, const char *file, int x1, int y1, int x2, int y2, int colour);
void SvArea_Add_Paint_Callback(int handle, int x1, int y1, int x2, int y2, void *user, SvArea_Paint_Fn fn);
void SvArea_Add_Mask_Pattern(int handle, int x, int y, const void *mask, int colour);
void SvArea_Add_Rotated_Text(int handle, int x, int y, const char *text, int font, int colour, int angle);
void SvArea_Add_Check_Box(int handle, int x, int y, const char *label, int font, int colour, int *target, int *enable);
void SvArea_Add_Radio_Button(int handle, int x, int y, const char *label, int font, int colour, int value, int *target,
                             int *enable);
void SvArea_Add_Hit_Text(int handle, int x, int y, const char *text, int font, int colour, int align, int highlight,
                         int tag, int *cell);
void SvArea_Add_Float_Field(int handle, int x, int y, double *value, const char *format, int font, int colour,
                            int *enable);
void SvArea_Add_Filled_Rect(int handle, int x1, int y1, int x2, int y2, int colour);
void SvArea_Add_Hit_Rect(int handle, int x1, int y1, int x2, int y2, int tag, int *cell);
void SvArea_Add_Mark(int handle, int key);
// image (and the state pictures below) point at a Plat_TreeView_Image (vexogrft_treeview.h);
// it is drawn centred in the rectangle, colour -1 keeping the picture's own colours.
void SvArea_Add_TreeView_Image(int handle, const void *image, int x1, int y1, int x2, int y2, int colour);
void SvArea_Add_Text_Field(int handle, int x, int y, char *buffer, int font, int colour, int *enable);
void SvArea_Add_Choice_List(int handle, int x, int y, const SvArea_Choice_Item *items, int font, int width_chars,
                            int count, int *index, int *enable);
void SvArea_Add_Picture_List(int handle, int x, int y, const char *file, int cell_w, int cell_h, int count, int *index,
                             int *enable);
void SvArea_Add_Image_Button(int handle, int x, int y, int w, int h, const char *file, int source_row, int transparent,
                             int cursor, const char *tooltip, int tag, int *cell, int *enable);
void SvArea_Add_Text_Editor(int handle, int x1, int y1, int x2, int y2, char *buffer, int max_length, int text_colour,
                            int background, int frame, int *enable);
void SvArea_Pin_Picture(int handle);
void SvArea_Set_Button_States(int handle, const void *selected, const void *clear);
void SvArea_Set_Hit_Rect_Style(int handle, int cursor);
void SvArea_Set_Hit_Rect_Label(int handle, const char *text, int font, int colour, int flag);
void SvArea_Set_Text_Field_Width(int handle, int visible);
void SvArea_Set_Field_Note(int handle, const char *note);
void SvArea_Set_Value_Check(int handle, SvArea_Value_Check check);
// The range the value check of the area's last numeric field keeps its value in, as the box that
// tells a corrected value names it ("0 und mehr"); a literal, or a text that lives as long as
// the page.
void SvArea_Set_Value_Range(int handle, const char *range);
// The range the area's last numeric field takes (value_ranges.h; it lives as long as the page,
// and may change while the page stands): a value typed beyond it is refused, the field keeps the
// value before, and the box names the range (its text set above, or the range's own).
void SvArea_Set_Value_Bounds(int handle, const Value_Range *bounds);
// The area's last numeric field refuses a value that its check changes: the check holds it to a
// range of its own that follows other values (its text set above), and the field keeps the value
// before (the check is run on it again, so that what it derives is as before).
void SvArea_Refuse_Corrected_Value(int handle);
// The range that the data check of a shared block takes of the area's last numeric field (a steel's
// own yield strength from 1 N/mm²): a page that takes its fields' ranges holds the field to it.
void SvArea_Set_Checked_Range(int handle, const Value_Range *range);
// Every numeric field of the area without a range takes the range its block's data check takes
// (which replaces a clamp of page_widgets.h), or else that of its clamp: a value beyond it is then
// refused, not clamped.
void SvArea_Take_Field_Ranges(int handle);
// The same for every numeric field of the area whose cell is `cell`, with the text its box names
// (null: the range's own).
void SvArea_Set_Field_Bounds(int handle, const double *cell, const Value_Range *bounds, const char *range);
// The name and unit the boxes that tell of a value of the area's last numeric field say, where its
// row names it not (a table's cell: "F_1,Ed, Lastkombination 2", "kN"); copied.
void SvArea_Set_Field_Name(int handle, const char *name, const char *unit);
// The part of the design the fields of the page being shown belong to ("Anschluss links"), which
// the boxes put before a field's name ("Anschluss links: Anzahl der Schraubenreihen"); "" or
// null for none.
void SvArea_Set_Field_Part(const char *part);
// The text a numeric field shows: its value in the field's format, held to the field's length only
// by dropping zeros at the end of the fraction, which leaves the value exact; a longer value is
// shown whole, never cut into another number. Returns the text's length.
int SvArea_Field_Text(const SvArea_Node *n, char *buf, int size);
// The text whose width is a numeric field's box: its format's text of nought.
std::string SvArea_Field_Box_Text(const SvArea_Node *n);
void SvArea_Set_Editor_Font(int handle, int font);
void SvArea_Cut_At_Mark(int handle, int key);
void SvArea_Free_List(SvArea_Record *rec);
int SvArea_Node_Text_Width(const char *text, int font);  // in the node's font, style bits cleared

// ---- painting ----
void SvArea_Paint_Callback(int ignored, int sx, int sy, int left, int top, int right, int bottom, void *user);
void SvArea_Paint(int sx, int sy, int left, int top, int right, int bottom, SvArea_Record *rec);
void SvArea_Paint_Editor(SvArea_Node *node, int x1, int y1, int x2, int y2);
void SvArea_Paint_Editor_Bars(SvArea_Editor_State *st);
void SvArea_Editor_Draw_Cursor(SvArea_Editor_State *st);
void SvArea_Show_Tooltip(const char *text, int first_line);
void SvArea_Paint_Text_Popup(int x1, int y1, int x2, int y2, SvArea_Node *node, int first, int rows, int current);
void SvArea_Paint_Picture_Popup(int x1, int y1, int x2, int y2, SvArea_Node *node, int first, int rows, int current);
void SvArea_Draw_Mask(int kind, int x1, int y1, int colour);  // built-in glyphs (check boxes, radios, arrows)
int SvArea_Editor_Line_Of(const SvArea_Editor_State *st, const char *p);

// ---- events and editing ----
// The last numeric field that took a new value: its cell, its value before, the value as typed
// (before the value check), and the label and unit of its row (code page 850).
struct SvArea_Edit_Report {
    double *cell;
    double before, entered;
    char format[16], label[96], unit[16];
    char typed[48];  // the entered value as the user typed it ("" when not known)
};
// The entered value of a report as the user typed it, with the row's unit: never rounded to the
// field's decimals (a value just beyond a range must not read as inside it).
std::string SvArea_Entered_Text(const SvArea_Edit_Report &edit);
// 1 and the report when a numeric field took a value since the last call (the report is then
// taken); 0 otherwise.
int SvArea_Take_Edit_Report(SvArea_Edit_Report *out);
// The box that says a value was refused: the row's label, what was entered, the reason line and
// what the field holds now (the value before, which the caller put back).
void SvArea_Tell_Refused_Value(const SvArea_Edit_Report &edit, const char *reason);
// A click edits the field it hits and walks on with Tab (back with Shift+Tab); the field where the
// editing ends keeps the keyboard: a later Tab or Shift+Tab goes on from it and a typed character
// goes into it, as in a form (the page may be built anew between: the field is known by its cell).
int SvArea_Handle_Event(int handle);
// The key waiting (hitkey) taken by the area's fields as SvArea_Handle_Event takes it: 1 when a
// field was edited, 0 when the key is left to the caller.
int SvArea_Key_To_Field(int handle);
// The field that keeps the keyboard is forgotten where the area no longer shows it (called once
// a page is built) or the area closes.
void SvArea_Check_Kept_Field(int handle, bool closing);
// True for the choice of the area that keeps the keyboard: it is drawn with a focus frame.
bool SvArea_Choice_Has_Keyboard(const SvArea_Record *rec, const SvArea_Node *n);
void SvArea_Wait_Input(int handle);
int SvArea_Run_Text_Popup(int x, int y, SvArea_Node *node);
int SvArea_Run_Picture_Popup(int top, int bottom, int x, int y, SvArea_Node *node);
void SvArea_Run_Text_Editor(SvArea_Record *rec, SvArea_Node *node, int left, int top, int right, int bottom);
SvArea_Editor_State *SvArea_Active_Editor(void);
void SvArea_Editor_Locate_Mouse(void);
void SvArea_Editor_Move_Cursor(int chars, int lines);
void SvArea_Editor_Delete_Selection(void);
void SvArea_Editor_Show_Cursor(void);
void SvArea_Insert_Special_Char(void);
int SvArea_Editor_Key(SvArea_Editor_State *st, int key);  // one key of the editor table
int SvArea_Editor_Text_Width(const char *text, int n);
int SvArea_Text_Width(const char *text, int n);
