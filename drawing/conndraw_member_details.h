// The column and beam details of a connection side: the end plate in front view (A), the beam
// section on the plate at the face (B), the working section with its web thickness (T) and the
// column section at the face (D); and the face section detail of a welded side.
#pragma once

#include <cstdio>

struct Anschluss_Geometry;
struct Profile_Record;

// Option bits of ConnDraw_Member_Details.
enum {
    CONNDRAW_DETAIL_A = 2,   // end plate in front view with bolts and row numbers (bolted sides)
    CONNDRAW_DETAIL_B = 4,   // beam section on the plate at the face, with welds and ribs
    CONNDRAW_DETAIL_T = 8,   // working section with the web thickness (rolled beam with a haunch)
    CONNDRAW_DETAIL_D = 16,  // column section at the face
};

// Detail mode (list given): each selected drawing a graphic block of its own, side by side on one
// row that begins at the left margin (its y position stored in slot 1, A under the heading);
// scale below 0.001 lets each drawing choose. Returns the right edge in paper cm (W m + 2.4 for
// each drawing written). Every exit ends the row: the left margin back to 0 and the list continued
// below the row.
// In-view mode (no list): the elements of the selected drawings into the open graphic block with
// the face's centre line at x0 and the beam's top edge at y0, at the scale s (nothing below
// 0.001); no texts, dimensions or blocks; result 0. plot_file selects layers and pens.
double ConnDraw_Member_Details(int fill_colour, int fill_code, const Anschluss_Geometry *g, double x0, double y0,
                               double scale, int side, FILE *list, int option, int plot_file);
// The section at the face of a welded side with the column flange behind it, its seams and
// dimensions (for a vertical frame corner or a splice with a haunch, the haunch as a T of its own
// below the beam, with its seams and a third column of dimensions for its depth), as a detail
// drawing under its heading in a row of its own (its y position stored in slot 1; after it the
// margin back to 0 and the list continued below it). Returns the right edge in paper cm (width on
// paper + 2.0, + 2.6 with the haunch's column), 0 when nothing is drawn (bolted sides, a splice
// with an intermediate plate, a drawing below 1 mm).
double ConnDraw_Face_Section_Detail(int fill_colour, int fill_code, const Anschluss_Geometry *g, double scale, int side,
                                    FILE *list);
// Ends a row of detail drawings: the left margin back to 0, the list continued below the lowest
// block of the row and 0.5 cm higher.
void ConnDraw_End_Detail_Row(FILE *list);

// Elements the section views and the detail drawings share:
// a dimension with the text height 0.1, none for a length below 0.001;
void ConnDraw_Dimension(double x1, double y1, double x2, double y2, int side);
// a weld seam seen in the cut: a rectangle filled grey with grey edges (none of zero size);
void ConnDraw_Seam(double x1, double y1, double x2, double y2);
// a member section filled in pair 1 with black outlines of line kind 2, its reference point (the
// top edge's middle; the lower one when mirrored) at (x, y), s model mm per paper cm.
void ConnDraw_Member_Section(const Profile_Record *p, double x, double y, double s, int mirror);
