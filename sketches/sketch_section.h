// The section sketch of the output list: the outline of a member section by its type, with root
// radii or weld seams, supplementary web plates and stiffeners, the centroid "S", the shear centre
// "M", the axes and the main dimensions, drawn into the caller's graphic or into a graphic of its
// own with an automatic scale.
#pragma once

#include <cstdio>

#include "plate_record.h"
#include "profile_record.h"

// What a caller asks of the sketch; cleared by Sketch_Clear_Section_Request, then set field by
// field. The component and connection sketches name some fields differently:
//   "upside-down"                  -> mirror_y
//   a rib (switch and plate)       -> stiffener_count 1 (or 2) with stiffener = the rib plate
//   "fill switch" with a colour    -> fill_colour >= 0 (a negative colour: no fill)
//   "weld switch" with weld data   -> web_plate_weld_kind and web_plate_weld
//   "style"                        -> line_record
struct Sketch_Section_Request {
    double x, y;                 // reference point in model units (mm) of the graphic
    double unused_1, unused_2;   // cleared, not read
    double scale;                // model units per paper cm; below 1e-8: automatic graphic
    int fill_colour;             // palette slot of the fill; negative: no fill
    int line_record;             // line record of the outline edges
    int edge_colour;             // palette slot of the outline edges
    int mirror_y;                // angles, T and half I mirrored about the reference y
    int mirror_x;                // flat bars, angles, channels and Z mirrored about the reference x
    const Profile_Record *section;
    int web_plate_count;         // 0 none, 1 against the web face towards smaller x, 2 both faces
    const Plate_Record *web_plate;
    int web_plate_weld_kind;     // 2: plate ends marked with plate and web thickness; else fillets
    double web_plate_weld;       // weld throat of the web plate
    int stiffener_count;         // not 0: stiffeners (with a plate given)
    const Plate_Record *stiffener;
    double stiffener_cut;        // cut-out at the web roots; below 0.1: 1.5 x root; below -0.001: none
    int stiffener_position;      // 0: a short stiffener stands on the bottom flange, else hangs from the top
    double angle;                // degrees, clockwise in a y-up frame
};

// Options of Sketch_Section (bit flags).
enum {
    SKETCH_LEG_NUMBERS = 1,       // leg numbers "1" and "2" of an angle
    SKETCH_NO_INNER_OUTLINE = 2,  // hollow sections without the inner outline (the fill keeps the hole)
    SKETCH_SOLID_TUBE = 8         // rectangular tube as a solid rectangle, without weld marks
};

// Height in centimetres available to an automatic graphic (initially 5).
extern int Sketch_Section_Height;
void Sketch_Set_Section_Height(double value);

Sketch_Section_Request *Sketch_Clear_Section_Request(Sketch_Section_Request *request);

// Writes the sketch and returns the scale used (model units per paper cm): the request's, or the
// one chosen for an automatic graphic, which the sketch opens in the list and closes again. An
// imported section (origin 2), type 0 or above 17, or an automatic graphic without a list or of a
// section smaller than 1 mm write nothing and return the request's scale. axis_mode: 0 none, 1
// centroid axes labelled "z" and "y", 2 unlabelled, 3 centroid dot only; dimensions not 0 writes
// the main dimensions (and widens an automatic graphic for them). A turned sketch in the caller's
// graphic has neither marks nor dimensions.
double Sketch_Section(const Sketch_Section_Request *request, FILE *list, int options, int axis_mode,
                      int dimensions);

// The outline points of a section as the sketch would draw them, without writing anything: mirrored
// (upside-down, sideways as Sketch_Section_Request takes them; a rectangular tube without its inner
// outline when solid_tube is set), turned by the angle in degrees about the reference point (0, 0
// when a pointer is missing), at most capacity points into xs, ys, their number into count (0 for
// an imported section and for round sections, which have no corners). An angle is turned a further
// quarter and upside-down. A further point (px, py), when both are given, is turned with it.
int Sketch_Section_Outline(const Profile_Record *section, int mirror_y, int mirror_x, int solid_tube, double *x0,
                           double *y0, double angle, int *count, double *xs, double *ys, int capacity, double *px,
                           double *py);

// Registers the section sketch with the weld check on the line cross-section (members layer,
// WeldLine_Set_Section_Sketch): the member section in a graphic of its own, filled and outlined in
// the given palette slot, with its centroid axes.
void Sketch_Register_WeldLine_Section(void);
