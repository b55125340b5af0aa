// The dimensioned connection sketch on the input pages: the screen colours and the two switches of
// the sketch, the load data of each side, and the sketch itself drawn into a screen rectangle.
#pragma once

#include "plate_record.h"
#include "profile_record.h"

struct Anschluss_Geometry;
struct Lasche_Set;

// Initialises the screen colours on the first call; every call keeps the overview switch (1 the
// general page's overview, 0 the connection page and the viewer) and the side shown of a
// two-sided connection (0 right, 1 left, 2 both).
void Sketch_Set_Screen_Colours(int overview, int shown_side);
// The load data of one side (0 right, 1 left): load distances a (from the face) and h (above the
// member's top edge), load carrier section or none, rib plate or none, load-spreading length and
// the load switch (one for both sides, non-zero for node loads). Without a section the plate is
// dropped; with a section but no plate the spreading length counts as 0. The records are copied.
void Sketch_Set_View(int side, double a, double h, const Profile_Record *carrier, const Plate_Record *rib,
                     double s_s, int node_forces);
// Draws the sketch of the connection into the rectangle x0, y0 (top left) to x1, y1 (bottom right):
// at the scale in pixels per mm when it is 0.001 or more, else fitted. Returns the height of the
// rectangle used; 0 when nothing or only the text that a profile cannot be drawn was drawn.
int Sketch_Connection_Screen(int x0, int y0, int x1, int y1, double scale, const Anschluss_Geometry *geometry);

// One cover-plate set of a splice seen from the front, its length centred on the joint at x_c and its
// top at *y, at the scale s (pixels per mm) with the gap between the beam ends (mm): outer plate,
// the inner plates' edges, the joint dashed and the bolts of both beams in plan. *y becomes the
// plate's lower edge; a set without plates or a scale below 0.001 draws nothing.
void Sketch_Cover_Plate_Screen(int x_c, int *y, const Lasche_Set *set, double s, double gap);

// What the sketch keeps of the last calls; the records are the sketch's own copies.
struct Sketch_View_State {
    int colours_ready;
    int overview;            // 1 general page
    int shown_side;          // -1 until set; 0 right, 1 left, 2 both
    int node_forces;         // 1 until set
    double a[2], h[2];       // load position per side, mm
    int has_carrier[2], has_rib[2];
    Profile_Record carrier[2];
    Plate_Record rib[2];
    double s_s[2];           // load-spreading length, mm
};
const Sketch_View_State *Sketch_Get_View_State(void);
// Whether a fitted sketch whose width sets its scale keeps the whole height of its rectangle (the
// viewer's window: the frame and the members run on to its lower edge) instead of ending below the
// drawing (the pages lay what follows below it). Off until set; the caller sets it back.
void Sketch_Set_Keep_Height(int on);
