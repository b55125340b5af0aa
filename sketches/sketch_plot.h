// Shape writers of the output-list sketches: filled and outlined polygons, strips, rectangles,
// root fillets, weld and radius marks, circle marks, the quarter-ellipse points, and the bolts in
// side and plan view. Each writes plot records into the graphic the caller has opened, in model
// units of that graphic; colours are palette slots 0..29, a negative slot or line record switches
// the fill or the edges it controls off.
#pragma once

// Filled n-corner polygon and its n edges (edge colour before line record).
void Sketch_Polygon(int n, const double *xs, const double *ys, int fill_colour, int fill_pattern, int edge_colour,
                    int line_record);
// Quadrilateral around the segment (x1, y1)-(x2, y2): its ends shifted by -/+ half the width along
// x and half the height along y. A horizontal segment with width 0 gives a strip of the height, a
// vertical one with height 0 a strip of the width; both non-zero give a parallelogram.
void Sketch_Thick_Segment(double x1, double y1, double x2, double y2, double width, double height,
                          int fill_colour, int fill_pattern, int line_record, int edge_colour);
void Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill_colour, int fill_pattern, int line_record,
                      int edge_colour);
// Rectangle of width x height about its centre, turned clockwise by the angle (radians).
void Sketch_Rotated_Rectangle(double cx, double cy, double width, double height, double angle, int fill_colour,
                              int fill_pattern, int line_record, int edge_colour);
// Root fillet: the triangle between (x, y) and the points at distance r in the directions start
// and start + sweep (radians; y taken downwards from the corner); nothing for r < 0.001.
void Sketch_Fillet(double x, double y, double r, double start, double sweep, int fill_colour, int line_record,
                   int edge_colour);
// Sketch_Fillet of a quarter turn starting at quadrant * pi/2; nothing outside quadrants 0..3.
void Sketch_Fillet_Quadrant(double x, double y, double r, int quadrant, int fill_colour, int line_record,
                            int edge_colour);
// Weld leader mark from the weld at (x, y): leader, label "a<throat>" and a weld triangle (the
// double mark puts it on both sides of the leader). unit: model units per paper centimetre.
// Nothing for a throat below 0.001; a negative line record leaves only the label.
void Sketch_Weld_Mark(double x, double y, double a, int orientation, double unit, int fill_colour, int line_record,
                      int line_colour);
void Sketch_Weld_Mark_Double(double x, double y, double a, int orientation, double unit, int fill_colour,
                             int line_record, int line_colour);
// A flange or stiffener welded on both faces, as the component sketches name it: the double mark.
void Sketch_Weld_Mark_Open(double x, double y, double a, int orientation, double unit, int fill_colour,
                           int line_record, int line_colour);
// Label "r<radius>" at the knee point of a mark from (x, y); the two integers are not used.
void Sketch_Radius_Mark(double x, double y, double r, int orientation, double unit, int unused1, int unused2,
                        int colour);
// Stores n points of the quarter ellipse (x_c + a sin th, y_c - b cos th), th = (k + i) pi/2/(n + 1)
// for i = 1..n, into slots 0..n-1; a negative direction reverses them.
void Sketch_Arc_Points(double xc, double yc, double a, double b, double *xs, double *ys, int k, int n,
                       int direction);
// Regular n-gon (at most 64 corners) of circumradius r with its first corner at (x, y + r).
void Sketch_Regular_Polygon(double x, double y, double r, int n, int fill_colour, int fill_pattern,
                            int line_record, int edge_colour);
void Sketch_Circle(double x, double y, double r, int fill_colour, int fill_pattern, int line_record,
                   int line_colour);
// Slotted hole: two half circles of radius R about (+-w/2, 0) joined by straight edges, turned by
// the angle (degrees) and moved to (x, y); nothing for R < 0.1 or R - 0.01 > w.
void Sketch_Slotted_Hole(double x, double y, double R, double w, double angle_deg, int fill_colour,
                         int fill_pattern, int line_record, int line_colour);

// Bolts. f half the shank diameter, g half the width across corners, h head height, l nut
// height, m washer under the head, o washer under the nut, r half the washer diameter. A negative
// outline switch draws outlines and washers in the fill colour, else outlines in black and
// washers in brown (slot 13).
//
// Side view between the plate faces (x1, y1) and (x2, y2): orientation 0 along x with the head
// towards +x, 1 along y with the head towards -y, 2 along x with the head towards -x, 3 along y
// with the head towards +y.
void Sketch_Bolt_Side_View(double x1, double y1, double x2, double y2, double f, double g, double h, double l,
                           double m, double o, double r, int orientation, int fill_colour, int fill_pattern,
                           int outline);
// Side view along an axis turned clockwise by the angle (radians) about (x0, y0), where the axis
// meets the head-side face; L is the grip length, the nut lies towards smaller x before turning.
void Sketch_Rotated_Bolt(double x0, double y0, double L, double f, double g, double h, double l, double m, double o,
                         double r, double angle, int fill_colour, int fill_pattern, int outline);
// Plan view: washer 16-gon, hexagon and dotted hole circle, each of the given radius when above
// 0.1. A negative fill colour is taken as 0; a negative outline colour outlines in grey.
void Sketch_Bolt_Plan_View(double x, double y, double hole, double hexagon, double washer, int fill_colour,
                           int fill_pattern, int outline_colour, int line_record);
// Outlines only: washer, hexagon and hole circle, without fill and dash records.
void Sketch_Bolt_Plan_Outline(double x, double y, double hole, double hexagon, double washer, int line_record,
                              int line_colour);
