// Input-page blocks of the plate dimensions and of the partial safety factors: rows of captions,
// symbols and numeric fields on a view area whose targets point straight into the caller's record.
#pragma once

#include "plate_record.h"
#include "safety.h"

// Label-column mode of the plate block (0, 1, 2; anything else is 0); returns the column width.
int Plate_Set_Page_Layout(int mode);
// Adds the rows selected by the row bits at column x from row *y on; stores and returns the new
// row position. note_step and ignored are handed on to the material rows.
int Plate_Build_Page(Plate_Record *plate, int area, int x, int *y, int row_step, int note_step, int ignored,
                     int editable, int caption_colour, int row_bits, const char *subscript);
// Heading, "genormt" switch and the selected factor rows (0: all). Caption form 0 compact, < 0
// short captions in wide columns, > 0 long captions with dotted leaders. Returns y.
int *Safety_Build_Page(Safety_Factor_Set *set, int area, int x, int *y, int row_step, int ignored1, int ignored2,
                       int editable, int row_bits, int caption_form);
