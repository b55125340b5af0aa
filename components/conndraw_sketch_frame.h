// The frame of every basic-component sketch in the output list: the scale that fits the sketch
// with its margins into a 16 x 5 cm box, the graphic block with its pen settings, the scale
// label, and the closing note beside a narrow sketch.
#pragma once

#include <cstdio>

// Opens the graphic block of a sketch of width a + b and height H (model mm) with the margins
// e (counted twice, right), f (top), g (right) and h (bottom) in cm, at 1:S when S > 0.001 and
// it fits, else at a scale chosen to fit. Returns the model millimetres per paper centimetre.
// A sketch without width or height opens nothing and returns S.
double ConnDraw_Begin_Sketch(double a, double b, double H, double e, double f, double g, double h, double S,
                             FILE *list);
// 1 while a block opened by ConnDraw_Begin_Sketch has not been closed, else 0.
int ConnDraw_Sketch_Is_Open(void);
// Closes the group and the block opened by ConnDraw_Begin_Sketch and writes the note beside a
// sketch narrower than 10 cm; writes nothing when no block is open.
void ConnDraw_End_Sketch(FILE *list);
