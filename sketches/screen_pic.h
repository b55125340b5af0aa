// Screen drawings of sections and bolts on the window library's current surface: the shape
// drawers every on-screen sketch shares (polygons, rectangles, lines, fillets, bolts) and the
// member section drawn by its type, fitted or at a scale, turned or mirrored.
#pragma once

#include "plate_record.h"
#include "profile_record.h"

// Coordinates and lengths are screen pixels (x right, y down); angles are radians counted
// anticlockwise on the screen. A negative colour or width switches the fill or the edges it
// controls off. Every drawer sets the caller's foreground colour back before it returns.

void ScreenPic_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width);
void ScreenPic_Polygon(int n, const int *xs, const int *ys, int fill, int edge_width, int edge_colour);
void ScreenPic_Filled_Rect(int x1, int y1, int x2, int y2, int fill, int edge_width, int edge_colour);
// Rectangle of width w and height h turned about its centre (x, y).
void ScreenPic_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int edge_width,
                                 int edge_colour);
// Root fillet: the triangle between the corner (x, y) and the two ends of an arc of radius r from
// the start angle over the sweep.
void ScreenPic_Fillet(int x, int y, int r, double start, double sweep, int fill, int edge_width, int edge_colour);
// The fillet in one quadrant: 0 legs along +x and up, 1 up and along -x, 2 along -x and down,
// 3 down and along +x; any other quadrant draws nothing.
void ScreenPic_Fillet_Quadrant(int x, int y, int r, int quadrant, int fill, int edge_width, int edge_colour);

// Bolt in side view through a clamp between the faces (x1, y1) and (x2, y2): orientation 1 head
// up (y1 upper face, axis at x1), 3 head down, 0 head right (x1 right face, axis at y1), 2 head
// left; any other orientation draws nothing. Sizes: shank radius, head half-width, head and nut
// height, washer thickness at head and nut, washer radius. Shank, head, nut and bolt end are
// edged in the edge colour when the edge switch is not negative, else in the fill colour; the
// washers always in the edge colour.
void ScreenPic_Bolt_Side_View(int x1, int y1, int x2, int y2, int shank_r, int head_half, int head_h, int nut_h,
                              int washer_head, int washer_nut, int washer_r, int orientation, int fill,
                              int edge_switch, int edge_colour);
// The same bolt along any direction: (x, y) is the head-side face of the clamp, the nut-side face
// lies the clamp length back along the axis, which points along the angle.
void ScreenPic_Rotated_Bolt(int x, int y, int clamp, int shank_r, int head_half, int head_h, int nut_h,
                            int washer_head, int washer_nut, int washer_r, double angle, int fill, int edge_switch,
                            int edge_colour);
// Bolt seen along its axis: washer circle, hexagon and the dotted hole, each when its radius > 0.
void ScreenPic_Bolt_Plan_View(int x, int y, int hole_r, int hex_r, int washer_r, int fill, int hole_colour);

// Drawers no page calls, kept with the module. The segment between two points thickened by w
// across and h along y; the bolt seen along its axis as outlines only (washer, hexagon, hole, each
// when its radius > 0); a slotted hole of radius r and length L turned by an angle in degrees (nothing
// for r <= 0 or r > L); the n points of a quarter ellipse with radii a (x) and b (y) into xs, ys,
// the angle shifted by k steps, reversed for a negative direction (draws nothing).
void ScreenPic_Thick_Segment(int x1, int y1, int x2, int y2, int w, int h, int fill, int edge_width,
                             int edge_colour);
void ScreenPic_Bolt_Plan_Outline(int x, int y, int hole_r, int hex_r, int washer_r, int edge_width, int colour);
void ScreenPic_Slot(int x, int y, int r, int length, double angle_deg, int fill, int edge_width, int edge_colour);
void ScreenPic_Arc_Points(int x, int y, int a, int b, int *xs, int *ys, int k, int n, int direction);

// What ScreenPic_Section draws; ScreenPic_Clear_Section_Request sets every field to 0 except the
// fill, edge and inner colours, which become -1.
struct Screen_Section_Request {
    int x1, y1;            // reference point with a scale; top-left of the rectangle in fit mode
    int x2, y2;            // fit mode: bottom-right of the rectangle
    double scale;          // pixels per mm; below 0.001 the section is fitted into the rectangle
    int fill_colour;       // area; negative: not filled
    int edge_width;        // outline width; 3 or more draws the wide outline outside the section
    int edge_colour;       // outline; negative: none
    int inner_colour;      // opening of hollow sections; negative: the window colour
    int flip;              // mirrored about the horizontal through the reference point
    int mirror;            // mirrored about the vertical through the reference point
    int axes;              // axes, centroid "S" and shear centre "M"
    Profile_Record *section;  // null: nothing is drawn
    int web_plates;        // I-sections: 1 one web plate (left), 2 both sides
    const Plate_Record *web_plate;
    double web_plate_weld;     // throat of the web-plate welds, mm
    int stiffeners;            // I-sections: web stiffeners drawn
    const Plate_Record *stiffener;
    double stiffener_snip;     // corner snips at the web roots, mm; below -0.001 none
    int stiffener_placement;   // 0: a short stiffener stands on the bottom flange
    double rotation;           // degrees, anticlockwise on the screen
};

enum {
    SCREEN_SECTION_LEG_NUMBERS = 1,  // numbers "1" and "2" on the legs of parametric angles
    SCREEN_SECTION_NO_INNER = 2,     // no inner outline of hollow sections
    SCREEN_SECTION_SOLID_BOX = 8     // a box drawn solid, without its opening
};

void ScreenPic_Clear_Section_Request(Screen_Section_Request *request);
// Draws the section of the request (flags: SCREEN_SECTION_*). It refreshes the section's values
// with a silent Profile_Build first; a failing build, a missing section, a type outside 1..17
// and, in fit mode, a section under 1 mm or a rectangle without room inside its margins draw
// nothing and change no colour.
void ScreenPic_Section(Screen_Section_Request *request, int flags);
