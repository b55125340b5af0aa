// The dimensioned connection sketch on the input pages: the screen colours and the two switches of
// the sketch, the load data of each side, and the sketch itself drawn into a screen rectangle.
#pragma once

#include "plate_record.h"
#include "profile_record.h"

struct Anschluss_Geometry;

// Initialises the screen colours once and keeps the page mode (1 general page, with the sides
// switch as selector; 0 connection page, with the side index).
void Sketch_Set_Screen_Colours(int page_mode, int side_selector);
// The load data of one side (0 right, 1 left): load distances a and h, load carrier section or
// none, rib plate or none, load-spreading length and load-form switch. Without a section the
// plate is dropped; with a section but no plate the spreading length counts as 0.
void Sketch_Set_View(int side, double a, double h, const Profile_Record *carrier, const Plate_Record *rib,
                     double s_s, int node_forces);
// Draws the sketch into the rectangle (scale 0: fit) and returns its height in pixels.
int Sketch_Connection_Screen(int x1, int y1, int x2, int y2, double scale, const Anschluss_Geometry *geometry);

// What the sketch keeps of the last calls (tests).
struct Sketch_View_State {
    int page_mode, side_selector;
    int has_carrier[2], has_rib[2], node_forces[2];
    double a[2], h[2], s_s[2], rib_b[2], rib_l[2];
};
const Sketch_View_State *Sketch_Get_View_State(void);
