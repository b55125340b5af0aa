// The frame of a component sketch in the output list: a graphic block that fits the drawing into
// 16 x 5 cm with its margins, and its closing with the note on the scale beside the drawing.
#pragma once

#include <cstdio>

// Opens the graphic block of a drawing of width w_a + w_b and the given height (model mm).
// Margins in cm (the right margin is reserved twice). A scale n above 0.001 is kept when the
// drawing fits at 1:n (and labelled "M 1:n"); otherwise the scale is chosen to fit. Returns S,
// model mm per paper cm; a drawing narrower or lower than 0.001 mm opens nothing and returns n.
double ConnDraw_Begin_Sketch(double w_a, double w_b, double height, double right_margin, double top_margin,
                             double extra_right_margin, double bottom_margin, double scale, FILE *list);
// 1 while a block opened by ConnDraw_Begin_Sketch has not been closed, else 0.
int ConnDraw_Sketch_Is_Open(void);
// Closes the block opened last and writes the two note lines beside a drawing narrower than 10 cm;
// writes nothing when no block is open (after an early return of ConnDraw_Begin_Sketch).
void ConnDraw_End_Sketch(FILE *list);
