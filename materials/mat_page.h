// Input-page block of one structural material: grade list, own-values switch, identifier and, with
// own values, the strength rows and the optional modulus, correlation-factor and thermal rows.
#pragma once

#include "mat_record.h"

enum { MAT_PAGE_GRADE_LIST = 26 };

// Row bits the material block reads; every other bit is ignored here.
enum { MAT_ROW_BETA_W = 0x02, MAT_ROW_E = 0x04, MAT_ROW_ALPHA_T = 0x80 };

// List position of a fixed grade index: the index for 0..25, -1 for every other index.
int Mat_Grade_List_Position(int grade);
// Adds the rows from *y on at column x; stores the new row position in *y and returns y.
int *Mat_Build_Page(Material_Record *m, int area, int x, int *y, int row_step, int note_step, int ignored,
                    int editable, int caption_colour, int row_bits);
// The same, with the strengths of all three thickness ranges for steel rows.
int *Mat_Build_Page_With_Strengths(Material_Record *m, int area, int x, int *y, int row_step, int note_step,
                                   int ignored, int editable, int caption_colour, int row_bits);
