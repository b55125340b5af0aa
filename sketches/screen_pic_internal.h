// Shape drawers of the screen sketches that only the section drawing and the bolt drawers use:
// fixed-count polygons, circles and hexagons, weld triangles, chamfered blocks, bolt ends and
// the turning of point lists.
#pragma once

#include "vexowin_draw.h"

// Keeps the caller's foreground colour and sets it back when the drawer ends.
struct ScreenPic_Keep_Colour {
    int old = 0;
    ScreenPic_Keep_Colour() { pxQFgc(&old); }
    ~ScreenPic_Keep_Colour() { pxFgc(old); }
    ScreenPic_Keep_Colour(const ScreenPic_Keep_Colour &) = delete;
    ScreenPic_Keep_Colour &operator=(const ScreenPic_Keep_Colour &) = delete;
};

// The n edges of a closed point list in the current colour.
void ScreenPic_Edges(int n, const int *xs, const int *ys, int width);

// Turns n points about (cx, cy) by the angle (anticlockwise on the screen), each coordinate
// rounded to a pixel; an angle within 0.001 of 0, pi/2, pi or 3pi/2 is taken as exactly that.
void ScreenPic_Rotate_Points(int cx, int cy, int *xs, int *ys, int n, double angle);

void ScreenPic_Polygon_4(const int *xs, const int *ys, int fill, int edge_width, int edge_colour);
void ScreenPic_Polygon_6(const int *xs, const int *ys, int fill, int edge_width, int edge_colour);
void ScreenPic_Polygon_8(const int *xs, const int *ys, int fill, int edge_colour);
// Regular 16-gon of radius r, the first corner straight below the centre; nothing for r <= 0.
void ScreenPic_Circle(int x, int y, int r, int fill, int edge_width, int edge_colour);
// Regular hexagon of corner radius r, corners straight below and above the centre.
void ScreenPic_Hexagon(int x, int y, int r, int fill, int edge_width, int edge_colour);
// Weld triangle with its right angle at P2: P0 (x, y), P1 (x - w, y + h), P2 (x - w, y) when the
// corner switch is set, else (x, y + h); P1 and P2 turned about P0 by the angle. Edges width 1.
void ScreenPic_Weld_Triangle(int x, int y, int w, int h, double angle, int corner, int fill, int edge_colour);
// Head or nut: an eight-corner block of width d from (x, y), base chamfer, straight part and end
// chamfer along the axis; orientations 1 and 3 point up, the others right.
void ScreenPic_Chamfered_Block(int x, int y, int straight, int end_chamfer, int base_chamfer, int d,
                               int orientation, int fill, int edge_switch, int edge_colour);
void ScreenPic_Rotated_Chamfered_Block(int x, int y, int straight, int end_chamfer, int base_chamfer, int d,
                                       double angle, int fill, int edge_switch, int edge_colour);
// Protruding bolt end of width d and length h (negative: the other way) with its chamfer;
// orientations 1 and 3 reach down for h >= 0, the others left.
void ScreenPic_Bolt_End(int x, int y, int d, int h, int orientation, int fill, int edge_switch, int edge_colour);

struct Profile_Record;
struct Screen_Section_Request;
// Web stiffeners and web plates of an I-section drawn by ScreenPic_Section, at the reference
// point (xr, yr), the scale s and turned by a (radians) about the reference point. The switches
// are the request's after the section drawing's own tests.
void ScreenPic_Section_Web_Parts(const Profile_Record *p, const Screen_Section_Request *request, int stiffeners,
                                 int web_plates, int xr, int yr, double s, double a);

// Five outline points of a corner at (x, y), reached in direction din and left in direction dout
// (0 up, 1 right, 2 down, 3 left), appended to xs/ys at *n (at most cap points in all):
enum {
    SCREENPIC_CORNER_SHARP = 0,      // all five on the corner
    SCREENPIC_CORNER_ROUND = 1,      // rounded with radius r, the arc's centre r from both faces
    SCREENPIC_CORNER_WELD_ROOT = 2,  // tangent points r from the corner, the middle three on it
    SCREENPIC_CORNER_SNIP = 3,       // cut out by a quarter circle of radius r about the corner
    SCREENPIC_CORNER_CHAMFER = 4     // cut off straight from r before to r after the corner
};
void ScreenPic_Corner_Points(int x, int y, int r, int din, int dout, int kind, int *xs, int *ys, int *n, int cap);
