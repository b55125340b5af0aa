// Input-page blocks of the plate dimensions and of the partial safety factors: rows of captions,
// symbols and numeric fields on a view area whose targets point straight into the caller's record.
#pragma once

#include "plate_record.h"
#include "safety.h"

struct Value_Range;

// Label-column mode of the plate block (0, 1, 2; anything else is 0); returns the column width.
int Plate_Set_Page_Layout(int mode);
// Adds the rows selected by the row bits at column x from row *y on; stores and returns the new
// row position. note_step and ignored are handed on to the material rows.
int Plate_Build_Page(Plate_Record *plate, int area, int x, int *y, int row_step, int note_step, int ignored,
                     int editable, int caption_colour, int row_bits, const char *subscript);
// The range of the plate's thickness field: from 0 (the block's own, where a plate of 0 may stand
// for another value), or from the dimension check's least thickness where that check takes the
// plate (`checked`); to what that check takes for the plate's material. With the text its box
// names (why a steel plate ends at 80 mm). A caller that checks its plate sets it on the field
// (SvArea_Set_Field_Bounds).
const Value_Range *Plate_Thickness_Bounds(const Plate_Record *p, bool checked);
const char *Plate_Thickness_Range(const Plate_Record *p, bool checked);
// Heading, "genormt" switch and the selected factor rows (0: all). Caption form 0 compact, < 0
// short captions in wide columns, > 0 long captions with dotted leaders. Returns y.
int *Safety_Build_Page(Safety_Factor_Set *set, int area, int x, int *y, int row_step, int ignored1, int ignored2,
                       int editable, int row_bits, int caption_form);
