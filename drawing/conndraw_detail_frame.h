// The frame the detail drawings of a connection share: the refreshed colour table, the plate fill
// rule, the default style records, the scale in its box, the heading, the graphic block with its
// margins for two dimension rows, and the end of the block with its result.
#pragma once

#include <cstdio>

struct Graphic_Caption_Set;

struct Anschluss_Geometry;

// The boxes (paper cm) a detail drawing's automatic scale fits into.
enum ConnDraw_Detail_Box {
    CONNDRAW_BOX_END_PLATE_SPLICE,  // 16/3 - 2.0 by 22 x 0.5 - 2.0
    CONNDRAW_BOX_FACE_SECTION,      // 16/3 - 2.0 by 22 x 0.5 - 2.0
    CONNDRAW_BOX_MEMBER,            // each drawing of the column and beam details: 16/3 - 2.0 by 11 - 2.0
    CONNDRAW_BOX_CLEAT_VIEW_1,      // 6.0 by 9.0
    CONNDRAW_BOX_CLEAT_VIEW_2,      // 7.2 by 9.0
};

// Where a detail drawing's block stands in the list.
enum ConnDraw_Detail_Place {
    CONNDRAW_DETAIL_PLAIN,    // no heading (the splice-plate and end-plate splice details)
    CONNDRAW_DETAIL_HEADING,  // under the heading "Details (Schnitt A - A)", its y position stored
    CONNDRAW_DETAIL_BESIDE,   // beside the first block of the same routine, at the stored y position
};

struct ConnDraw_Detail {
    FILE *list;
    double s;          // model mm per paper cm
    double W, H;       // extent of the drawing in model mm
    int fill_colour;   // palette slot of the main plates or sections
    int fill_code;     // their fill code, 0 when drawn without fill
    int outline_slot;  // palette slot of the plate outlines: 0, or 2 for unfilled splice plates
    int place;         // ConnDraw_Detail_Place
};

// s of a drawing W x H (mm): the scale passed when it is at least 0.001, else the one that fits
// the drawing into the box (1 / Num_Drawing_Scale to hundredths of a millimetre).
double ConnDraw_Detail_Scale(double scale, double W, double H, int box);
// Refreshes the colour table, applies the plate fill rule (fill colour 0: fill code 0, and with
// grey_outline the outlines in slot 2), writes the default records, chooses the scale, writes the
// heading or takes the place beside the first block (margin x_beside cm) and opens the block with
// corners (-0.4 s, H + 1.6 s) and (W + right s, -0.4 s) (right: 1.6 leaves two dimension rows).
// The heading names section "B - B" for side 1 of a geometry with both sides, else "A - A". False,
// with nothing written, for a drawing below 1 mm in width or height.
bool ConnDraw_Detail_Begin(ConnDraw_Detail *d, FILE *list, double W, double H, double scale, int box, int fill_colour,
                           int fill_code, int grey_outline, const Anschluss_Geometry *g, int side, int place,
                           double x_beside, double right = 1.6, const Graphic_Caption_Set *captions = nullptr);
// Ends the group and the block; a detail with a heading or beside another resets the left margin.
// Returns the right edge of the block in paper cm from the margin: the width on paper plus 2.0.
double ConnDraw_Detail_End(ConnDraw_Detail *d);
