// The steps of the connection data check (Anschluss_Check_Data): the normalisations by program
// kind and connection kind that every mode runs, and the checks of members, plates, bolts, welds
// and spacings that the frame calls in its order. Each check returns 0 when it found no error.
#pragma once

#include <cstdio>

struct Anschluss_Geometry;
struct Anschluss_Side;

// Normalisation by program kind (row tables, one side, contact share) and by connection kind
// (clamped angles, switches the kind does not admit, frame joints and column heads).
void Anschluss_Normalise_By_Kind(Anschluss_Geometry *g, int adjust);
// Cover-plate splice: angles 0, height and web-plate offsets, gap and spacing-mode limits.
void Anschluss_Normalise_Splice(Anschluss_Geometry *g);
// Cover-plate splice: the contact switch kept only where the flanges can bear on each other.
void Anschluss_Normalise_Splice_Contact(Anschluss_Geometry *g);
// The sides against the column: intermediate stiffeners and the free column ends e_1'.
void Anschluss_Normalise_Sides_At_Column(Anschluss_Geometry *g);
// The web plates of a side of a frame joint or column head: material and throat.
void Anschluss_Normalise_Frame_Web_Plates(Anschluss_Geometry *g, int side);
// The haunch on both flanges by program kind and connection kind, at the start of a side.
void Anschluss_Normalise_Side_Start(Anschluss_Geometry *g, int side);
// The intermediate plate of a welded splice or of a welded beam splice in a frame.
void Anschluss_Normalise_Intermediate_Plate(Anschluss_Geometry *g, int side);

// The side normalisations between the side checks (they write nothing):
// the end plate of an end-plate side: overhangs and length, row counts, repeated pitches, e_u,
// side edge, bolt gauge, the tension rows of four bolts per row in a splice; adjust raises the
// upper overhang of a falling beam with stiffeners in a frame joint;
void Anschluss_Normalise_End_Plate(Anschluss_Geometry *g, int side, int adjust);
// the bolts and position codes of each row and the pitches beyond the last row;
void Anschluss_Normalise_Row_Tables(Anschluss_Side *s);
// the rib weld: 1 when it was raised to the 3 mm minimum (the caller writes the notice);
int Anschluss_Normalise_Rib_Weld(Anschluss_Side *s);
// the separation layer's thickness limit, width and length from the end plate;
void Anschluss_Normalise_Layer_Size(Anschluss_Side *s);
// the three welds at the beam: weld kinds, opening angles, full-penetration butt welds, throat rules;
void Anschluss_Normalise_Welds(Anschluss_Geometry *g, int side);
// the packing plate's automatic width and length;
void Anschluss_Normalise_Packing_Plate(Anschluss_Side *s);
// the preload F_p,C of the separation layer's bolts;
void Anschluss_Normalise_Preload(Anschluss_Side *s);
// the diagonal stiffeners of the sides of a vertical frame corner.
void Anschluss_Normalise_Corner_Diagonals(Anschluss_Geometry *g);

// Checks the frame calls (list, level and boxes as for Anschluss_Check_Data):
// section types of the members (before the column or the splice plates);
int Anschluss_Check_Section_Types(Anschluss_Geometry *g, FILE *list, int level, int boxes);
// the cover plates of a splice (after its geometry, before the contact switch);
int Anschluss_Check_Splice_Plates(Anschluss_Geometry *g, FILE *list, int level, int boxes);
// the tension plate and its welds of a welded side of a frame joint or column head;
int Anschluss_Check_Tension_Plate(Anschluss_Geometry *g, int side, FILE *list, int level, int boxes);
// the start of a side, before its normalisation (section type, flange cleats);
int Anschluss_Check_Side_Start(Anschluss_Geometry *g, int side, FILE *list, int level, int boxes);
// the rest of a side after its normalisation (haunch width, end plate, rows, rib, layer, welds,
// packing plate, overhang rows, preload);
int Anschluss_Check_Side_Connection(Anschluss_Geometry *g, int side, FILE *list, int level, int boxes);
// the strap bolts and the stiffener switches of a frame joint;
int Anschluss_Check_Strap(Anschluss_Geometry *g, FILE *list, int level, int boxes);
// the derived stiffener levels, intermediate stiffeners, column web-plate length and diagonals;
int Anschluss_Check_Stiffener_Levels(Anschluss_Geometry *g, FILE *list, int level, int boxes);
// the bolt spacings and edge distances of a side;
int Anschluss_Check_Spacings(Anschluss_Geometry *g, int side, FILE *list, int level, int boxes);
// the bolt spacings of the three cover-plate sets of a splice (the bottom set only when it differs
// from the top set).
int Anschluss_Check_Splice_Bolt_Spacing(Anschluss_Geometry *g, FILE *list, int level, int boxes);

struct Lasche_Set;
struct Profile_Record;
// The checks of a cover-plate set the data check calls (left beam first, as Lasche_Check_Plates
// and Lasche_Check_Bolt_Spacing); replaceable, so tests can watch the calls.
struct Anschluss_Splice_Check_Entries {
    int (*plates)(Lasche_Set *set, const Profile_Record *left, const Profile_Record *right, double offset,
                  double plate_offset, double gap, int position, FILE *list, int boxes, int unused, const char *label);
    int (*bolt_spacing)(Lasche_Set *set, const Profile_Record *left, const Profile_Record *right, int position,
                        FILE *list, int boxes, int level);
};
// Replaces the entries; null puts back the checks themselves.
void Anschluss_Set_Splice_Checks(const Anschluss_Splice_Check_Entries *entries);
