// Welds and welded plate joints as plot records of the open graphic block (plate 1 above the
// reference level, plate 2 hanging below it at the opening angle, the welds in the corners), and
// the standalone sketch of a weld connection.
#pragma once

#include <cstdio>

#include "weld_connection.h"

// One weld triangle with its root at (x, y): side 0 runs its first leg l1 to the right, side 1 to
// the left; l2 is its depth and f moves the apex back from the end of the first leg. Mode 0 is a
// fillet weld (throat dimension towards (q1, q2)), mode 2 a butt weld (leg dimension), other
// modes draw nothing; `turned` turns a butt-weld triangle by 90 degrees about its root.
void WeldChk_Draw_Weld_Triangle(int side, int mode, int no_leg_dimension, double s, double x, double y, double l1,
                                double l2, double f, double q1, double q2, int turned, int with_dimensions,
                                int outline_only);
// The two plates of the joint at (x, y) with their numbers i1, i2 and thickness dimensions on the
// lines x_dim1, x_dim2 and y_dim; k is the welded side (0 both, 1 first, 2 second), g the gap.
void WeldChk_Draw_Welded_Joint(FILE *list, double s, double x, double y, const Weld_Record *weld, int k, double g,
                               double t1, double t2, int i1, int i2, double x_dim1, double y_dim, double x_dim2,
                               double spare);
// The weld in the corners of that joint; show_other_side adds the outline of the unwelded side.
void WeldChk_Draw_Weld_Section(FILE *list, double s, double x, double y, const Weld_Record *weld, int k, double g,
                               double t2, int show_other_side);
// The whole sketch of the connection as one graphic block at the scale 1:n (below 0.001: fitted).
void WeldChk_Sketch_Connection(const Weld_Connection_Record *r, FILE *list, double n);
