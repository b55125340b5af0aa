// The flange-cleat detail of a side joined by angle cleats: the side view of the cleat between
// column and beam flange and the view onto the column face, drawn into the open graphic of the
// elevation or section view, or as a detail drawing of its own.
#pragma once

#include <cstdio>

struct Anschluss_Geometry;

// Option bits of the cleat detail.
enum {
    CONNDRAW_CLEAT_VIEW_1 = 2,    // the side view
    CONNDRAW_CLEAT_VIEW_2 = 4,    // the view onto the column face
    CONNDRAW_CLEAT_MIRRORED = 8,  // the lower cleat
};

// Draws the cleat of side 0 or 1 in the views the option bits ask for, in the fill colour and code.
// Without a list into the open graphic at the point (x0, y0) where the column face meets the
// beam flange's outer face, at s model mm per paper cm (nothing below 0.001); with a list as
// detail drawings under the details heading, the views side by side, at the scale s or one that
// fits their boxes. Returns the right edge of the side view in paper cm, 0 when it was not framed
// (also for a side that has no cleats).
double ConnDraw_Cleat_Detail(int fill_colour, int fill_code, const Anschluss_Geometry *g, double x0, double y0,
                             double s, int side, FILE *list, int option);
