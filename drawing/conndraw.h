// The scaled drawing of a connection (elevation, sections, details, dimensions) in the output list
// and the plot file of the position.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Profile_Record;
struct Plate_Record;

// Stores the load-carrier view of one side (0 right, 1 left) for the next drawing: load position
// x, y, the carrier's member section and rib plate, and the width over its rib plates. The
// pointers are kept, so the objects must live until the drawing is done. Without a member the
// plate is dropped; with a member and no plate the rib width is 0.
void ConnDraw_Set_View(int view, double x, double y, const Profile_Record *member, const Plate_Record *plate,
                       double rib_width);
// Draws the connection (view 0 right, 1 left, 2 both) at the scale (0: from the extent) into the
// list and, with the plot switch, into the plot file of the position. Returns h, the model mm per
// paper cm (ten times the scale denominator); 0 when the elevation is empty or a member profile
// cannot be drawn (then the beam's section sketch is written instead).
double ConnDraw_Draw_Connection(Anschluss_Record *record, int view, int reserved, double scale, int mode, FILE *list,
                                int option, int plot);
