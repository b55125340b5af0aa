// Input-page block of one member section: library profile from the profile manager or parametric
// steel profile, the class list, the dimension rows of the class, rolled radii or weld throats,
// the tube finish and optionally the material rows; its nodes point straight into the record.
#pragma once

#include "profile_record.h"

enum { PROFILE_PAGE_SLOTS = 10, PROFILE_PAGE_CLASSES = 18 };

// Option bits of the block: the material rows, and the row bits handed on to them.
enum { PROFILE_PAGE_MATERIAL = 0x01, PROFILE_PAGE_MATERIAL_ROWS = 0x06 };

// Adds the block at (x, *y) of the view area, stores the y below it in *y and returns it.
// allowed: type codes ended by a negative value (at most 18; 0 stands for any class). detailed 0
// gives the compact rows in which equal values share one field; name_width (1 to 39) the visible
// length of the name field; layout 1 puts the profile manager beside the origin buttons; title is
// an optional first line of the type message. A slot index outside 0 to 9 draws nothing and
// leaves *y as it is.
int Profile_Edit_Page(Profile_Record *p, int area, int x, int *y, int row_step, int short_step, int width,
                      int editable, const int *allowed, int options, int detailed, int name_width, int layout,
                      const char *title);
// The slot the next block uses; every block moves it on by one.
void Profile_Set_Page_Mode(int index);
int Profile_Get_Page_Mode(void);
// The message naming the classes of the allowed list (count entries) that a profile may have.
void Profile_Show_Type_Message(int count, const int *allowed, int origin, const char *title);
// Forgets the one-time set-up, the slots and the message flag (tests).
void Profile_Page_Reset_State(void);
