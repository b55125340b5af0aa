// Small scaled drawings of fasteners and welds that the general connection pages paint beside
// their input rows: a fastener in section through the clamped plates, the cross-section of a
// fillet weld, a welded joint and the stack of joined plates. They draw straight on the screen.
#pragma once

#include "fastener.h"

// Fill colours: fastener and weld sections, and the two shades of the stacked plates.
int Pict_Fastener_Colour(void);  // light green (196, 217, 196)
int Pict_Plate_Colour(int shade);  // light blue (196, 196, 255) for 0, (213, 213, 255) for 1

// A fastener through up to four layers (thicknesses in pixels, 0 for none), centred on x, the
// top face of the first layer at top_y; record lengths in mm times scale (pixels per mm).
void Bolt_Draw_Pictogram(int x, int top_y, double scale, const Fastener_Record *f, const int layers[4]);
// A hexagon head or nut seen from the side: body between base_y - height and base_y, corners cut
// by a twelfth of the width across corners, the two visible edges a quarter of it off the centre.
void Bolt_Draw_Hex_Side(int x, int base_y, int height, int upper_chamfer, int lower_chamfer, int width, int fill);
// A filled trapezoid (countersunk head or nut) hanging from top_y.
void Bolt_Draw_Trapezoid(int x, int top_y, int bottom_width, int height, int top_width, int fill);

// The triangle of a fillet weld in a plate corner (x, y): leg_x along the x axis, leg_y along the
// y axis; orientation 0-3 turns it into the four quadrants (0: legs to the right and down, 1: left
// and down, 2: left and up, 3: right and up). dimension: the throat "a", across the weld in mode
// 0, beside it between extension lines in mode 1.
void Weld_Draw_Weld_Symbol(int x, int y, int leg_x, int leg_y, int orientation, int mode, int line_width,
                           int dimension);
// A welded joint: a base plate (left end x, top face y, length and thickness in pixels) and a
// second plate meeting it at the opening angle (degrees) in its middle; fillet welds on one side,
// or both unless full_length is 0 (kind WELD_FILLET), or a butt weld with its penetration "e"
// unless full_pen is set. throat: the weld size in pixels.
void Weld_Draw_Joint_Pictogram(int x, int y, int length, int thickness, int throat, int kind, int full_pen,
                               int full_length, double angle, int line_width, int dimension);
// The joined plates as a stack from top y down: thicknesses in pixels, plate numbers (0 a packing
// plate "tp", 1 and more "t%d", negative unlabelled), the plate ends cut at the opening angle
// (degrees; 90 square). dimension: labels as vertical dimensions 20 px inside the plate, else as
// texts in the middle of the plate.
void Weld_Draw_Plate_Stack_Pictogram(int x, int y, int length, const int *thickness, const int *number, int count,
                                     double angle, int line_width, int dimension);
