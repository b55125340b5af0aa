// Property sheets and their elements: escape areas, scrollable areas, sliders, push buttons.
// The sheet engine lives in the core, so the headless script and the interactive window run the
// same code; Edit_Prop_Sheet waits on the one input queue and answers the code of what was hit.
#pragma once

#include "vexowin_types.h"

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b, const char *title, int reserve = 10, int c = 1);
void Activate_Prop_Sheet(void);
int Edit_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);
void Prop_Sheet_Displacement(int *dx, int *dy);
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);
void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2);
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_NoFrameFlag_to_Next_PropSheet(void);
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
void Set_Prop_Sheet_ReturnFlag(int *flag);
// The number of sheets defined (the program's own sheet and the dialogs over it).
int Prop_Sheet_Depth(void);
// Idle function (null: none), called while Edit_Prop_Sheet waits: after every 100 ms without
// input. Headless, those 100 ms pass on the virtual clock when the script is empty or holds a
// "wait" item at its head; scripted input ahead of them is handled first.
void Set_CallSometimesFunc_to_PS(Plat_Idle_Fn fn);
void Define_Call_Allways_Function(Plat_Always_Fn fn);
void Activate_Call_Allways_Function(int on);
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// selection lists, known by the caller's list handle: Fill appends a text in a colour and
// returns its position (-1 without text); the item query gives null past the end
int Fill_Stringlist_of_PS(int list, int colour, const char *text);
const char *Stringlist_Item_of_PS(int list, int position, int *colour);

// escape areas
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int a, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);

// push buttons (OK and break rasters are built in)
extern const void *SYMBOLIC_OK_RASTER;
extern const void *SYMBOLIC_BREAK_RASTER;
int Add_Single_Button_to_PS(int x, int y, int a, int code, const char *text, const void *raster, int b);
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
// A key (its code as the input queue gives it: 328 up, 336 down ...) that the current sheet's
// editor answers with the code given, before any other use of the key.
void Set_Key_Code_to_PS(int key, int code);

// numeric fields bound to a double, shown with a printf format in a box `chars` characters wide
// (top left at x, y); state 1 editable, 0 shown greyed, -1 off. A click into the box edits the
// value in place, and Edit_Prop_Sheet then answers the field's code. Step arrows at the box's
// right end move the value by one step within [min, max] and answer the code as well.
int Add_Float_to_PS(int x, int y, int chars, const char *fmt, double *value, int state, int code);
void Add_SingleStep_to_Float(int field, double min, double step, double max);

// scrollable areas and sliders
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int a, int b, int c, int d, Plat_Paint_Fn paint,
                              void *user, int e);
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double a, double b);
void Set_HSlider_Speed(int slider, double a, double b);
void Resize_Origin_of_Scrollable_Area_PS(int area, int w, int h);
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int *x, int *y);
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c, int d);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
void Change_Activity_PS(int handle, int state);
int ActivState_of_Button_PS(int handle);

// frames drawn on the sheet
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int a);
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int state);
// an etched separator line from (x1, y1) to (x2, y2); kind 4 and above sunken, others raised
void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2);
