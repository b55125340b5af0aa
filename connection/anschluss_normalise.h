// Normalisation of the column block and of one side of a connection geometry (sections validated,
// options the section cannot carry switched off, automatic dimensions clipped, weld throats raised
// to the minimum, an invalid haunch dropped, the side's derived block recomputed) and the test of
// a member's section type against the types a connection admits.
#pragma once

#include <cstdio>

struct Anschluss_Column;
struct Anschluss_Side;
struct Profile_Record;

// 0 ok, 1 when the section, a plate or the web-plate check failed. Notices go to the list and,
// with boxes set, into message boxes; the column is corrected in place.
int Anschluss_Normalise_Column(Anschluss_Column *column, int plate_weld, FILE *list, int level, int boxes);
// vertical_a / vertical_b: the side is a vertical variant whose member is the column (its section
// is taken from column). 0 ok, 1 on a section, plate, web-plate or splice-row error.
int Anschluss_Normalise_Side(Anschluss_Side *side, int plate_weld, int vertical_a, int vertical_b,
                             const Profile_Record *column, FILE *list, int level, int boxes);
// admitted: type codes ended by a negative value (4 double-T, 3 angle, 1 flat bar). 0 admitted (the
// section is then built without output), 1 refused with "<label>Es sind nur ... zugelassen!".
int Anschluss_Check_Profile_Type(Profile_Record *section, const int *admitted, FILE *list, int boxes,
                                 const char *label);
