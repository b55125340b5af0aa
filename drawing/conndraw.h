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
// Registers the drawing with the connection report of the verification layer (Nchw_Set_Drawing_Hook),
// which draws the connection and each side in its input report and its turned models.
void ConnDraw_Register_Report_Drawing(void);

struct Lasche_Set;
struct Anschluss_Geometry;
// The plan detail of one cover-plate set (chord 0 top flange "Obergurt", 1 web "Steg", 2 bottom
// flange "Untergurt") in a graphic block of its own: s model mm per paper cm, A and B the drawing's
// length and height shared by the details of one splice, the gap between the beam ends; option bit
// 4 adds the inner plates of a flange set below the outer plate. Nothing without list, plates or
// scale.
void ConnDraw_Splice_Plate_Detail(int fill_colour, int fill_code, const Lasche_Set *set, double s, double A, double B,
                                  double gap, int chord, FILE *list, int option);
// The end plate of the bolted splice in the beam of a frame corner of sub-kind 1 (side welded to
// the column, splice flag set) in front view, x0 cm right of the first detail, under the title
// "Stirnblechstoß"; scale below 0.001: chosen for the detail box. The result block is not read.
void ConnDraw_End_Plate_Splice_Detail(int fill_colour, int fill_code, const Anschluss_Geometry *g, double x0,
                                      double scale, int side, void *result_block, FILE *list);
// The plan details of a cover-plate splice's sets in one row from r cm on: top flange, bottom
// flange, then web (left out for a symmetric flat-bar splice with web plates only), each the
// largest plate's length on paper plus 2 cm further right, all at the drawing's scale or, for
// scale 0, at one scale chosen from the largest plate. Returns the right edge r reached.
double ConnDraw_Cover_Plate_Details(const Anschluss_Record *record, double scale, double r, FILE *list);
