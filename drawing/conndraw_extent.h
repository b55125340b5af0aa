// The extent of a connection's elevation: width and height in model mm and the per-side values
// (top edge, beam stub, allowance, face position) that the drawing stages place their elements by.
#pragma once

#include <cstdio>

struct Anschluss_Record;

struct ConnDraw_Side_Extent {
    int drawn;          // the elevation draws this side
    int counted;        // its width counts into W
    double y_t;         // y of the beam's top edge at the face (y grows downwards)
    double L_d;         // length of the beam stub drawn beyond the connection
    double R;           // half the reference depth
    double D_r;         // reference depth: column depth, beam depth or bracket length
    double x_f;         // x of the connection face of the side
    double face_depth;  // depth of the member at the face including the haunch
    double connector;   // horizontal extent of plate or welds at the face
    double height;      // y_t + face block + space below
    double width;       // connector + stub
    double far;         // model reach beyond the column's far face (the vertical frame corner)
    double far_paper;   // paper cm that its weld mark or bolt chain reaches beyond `far`
    // a long bracket drawn with a break (ConnDraw_Bracket_Break_Of): where the break starts from
    // the face, its drawn width and the length it leaves out (0: drawn whole)
    double cut_at, cut_gap, cut_removed;
};

struct ConnDraw_Extent {
    double W, H;
    double h_c;        // column depth, 0 without a column
    double x_column;   // x of the column's left face
    int splice_flag;   // a splice drawn with its cover plates (the right side's); its left beam is
                       // drawn beyond the joint, and the left half counts as wide as the right
    ConnDraw_Side_Extent side[2];
};

// Whether the elevation draws side i (0 right, 1 left) for the geometry's sides field and view.
int ConnDraw_Side_Drawn(int sides, int view, int i);
// Measures the elevation of the record for the view. Returns 0, or 1 when a member profile is not
// admitted (the extent is then left empty; the refusal text goes to the list).
int ConnDraw_Measure(Anschluss_Record *record, int view, FILE *list, ConnDraw_Extent *extent);
// The paper cm the scale must leave beside the elevation for what the side drawn first draws
// beyond the column's far face (its weld mark and bolt chain), at most.
double ConnDraw_Far_Paper(const ConnDraw_Extent *extent);
// Moves the elevation right, once h (model mm per paper cm) is known, so that what the right side
// draws beyond the column's far face stays inside the left margin of 0.4 cm; returns the shift.
double ConnDraw_Make_Far_Room(ConnDraw_Extent *extent, double h);
