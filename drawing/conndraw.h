// The scaled drawing of a connection (elevation, sections, details, dimensions) in the output list
// and the plot file of the position.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Profile_Record;
struct Plate_Record;

// Stores the load-carrier view of one side (0 right, 1 left) for the next drawing: load position
// x, y, the carrier's member section and rib plate, and the spreading length. The pointers are
// kept, so the objects must live until the drawing is done. Without a member the plate is
// dropped; with a member and no plate the length is 0.
void ConnDraw_Set_View(int view, double x, double y, const Profile_Record *member, const Plate_Record *plate,
                       double length);
// Draws the connection (view 0 right, 1 left, 2 both) at the scale (0: from the extent) into the
// list and, with the plot switch, into the plot file; returns the scale used.
double ConnDraw_Draw_Connection(Anschluss_Record *record, int view, int reserved, double scale, int mode, FILE *list,
                                int option, int plot);
