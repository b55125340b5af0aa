// Page widgets on the view areas: value clamps for numeric fields, picture buttons whose click
// reaches the page on its next build, the utilisation bar, the end-of-editing dialog, the query
// dialog with a caller-drawn body, and the import-information file of the current component.
#pragma once

#include <cstdio>

struct Value_Range;

// Click latch of one button function: the identity (caller's int pointer) of the button being
// added and the cells into which the view area stores the identity of a clicked button.
struct Page_Click_Latch {
    int *identity;
    int clicked;
    int clicked_lower;  // second cell of the up/down button
};

void Page_Clamp_Non_Negative(void *cell);
void Page_Clamp_Min_One(void *cell);
void Page_Clamp_Unit_Interval(void *cell);
void Page_Clamp_Absolute(void *cell);
// A length in mm held to 0 .. REC_LIMIT_LENGTH, the range a record keeps its lengths in: a value
// beyond it is corrected on the page, never refused later when the record is saved.
void Page_Clamp_Length(void *cell);
// The same for a signed length (an offset, an overhang), held to -REC_LIMIT_LENGTH .. REC_LIMIT_LENGTH.
void Page_Clamp_Signed_Length(void *cell);
// The range that one of the clamps above keeps a value in, as a box names it; null for another
// check.
const char *Page_Clamp_Range(void (*check)(void *cell));
// The same range (value_ranges.h), which a field with the clamp takes: a value beyond it is
// refused; null for another check (the absolute value corrects a negative one, it refuses none).
const Value_Range *Page_Clamp_Bounds(void (*check)(void *cell));

void Page_Add_Action_Rect(int area, int x1, int y1, int x2, int y2, int *target, const char *tooltip);
void Page_Add_Action_Button(int area, int x, int y, int *target, const char *label, int label_as_tooltip);
void Page_Add_Updown_Button(int area, int x, int y, int *target);
void Page_Add_Work_Button(int area, int x, int y, int *target, const char *label);

// 1 save (application 166 also 2), 0 do not save, -1 break.
int Page_End_Dialog(void);
// The option the next end dialog starts with (1 save, 0 quit without saving); every dialog after
// it starts with saving again.
void Page_Preset_End_Choice(int choice);
// Body callback: (area, x, pointer to y, user data); adds its nodes from x and moves y below them.
using Page_Body_Fn = void (*)(int area, int x, int *y, void *user);
// kind < 0 information (break only), 0 and 1 question with OK, 2 or more break only; 1 on OK.
int Page_Query_Dialog(int kind, int width, int height, const char *help_topic, void *user, Page_Body_Fn body);
void Page_Add_Utilisation_Bar(int area, int x, int y, double utilisation);

const char *Page_Cut_Import_Tooltip(void);
FILE *Page_Open_Export_Info(int delete_flag, int read_flag);
int Page_Count_Export_Info_Lines(void);
void Page_Draw_Export_Info(int area, int x, int *y, void *user);

// The pictures of the buttons as the project draws them ("act_but.bmp", "updown_but.bmp",
// "work_but.bmp"): files made once per run in the temporary folder; returns the file name.
const char *Page_Button_Picture(const char *name);
// Stores a picture of w x h pixels (0xRRGGBB, top row first) once per run under the name as a
// 24-bit BMP file in the temporary folder; returns the file name ("" when it could not be written).
const char *Page_Store_Picture(const char *name, int w, int h, const unsigned *pixels);
