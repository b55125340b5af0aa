// The connection's echo in the output list before its verification: the input report of the
// geometry, and the load cases as lines or as a table with the sign-convention picture beside them.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Geometry;
struct Anschluss_Column;

// The column, then each connected side with beam, bolts, plates, welds, rib, strap and the options
// of the verification. extra_info is the additional-information switch of the print settings. Fills
// the automatic length of the column's web plate of a beam-to-column joint into the geometry and
// runs the section-type test on every member it prints: 1 when a member's section type is not
// admitted (its refusal line stands in the list, the rest is still written), else 0; 0 without
// output for no list or geometry. The indent of the list is the same after the call.
int Anschluss_Print_Input(Anschluss_Geometry *geometry, FILE *list, int extra_info);
// The column part of the input report: section, web plates, transverse and diagonal stiffeners.
void Anschluss_Print_Column(Anschluss_Column *column, FILE *list, int extra_info, int print_common_material,
                            int sides);

// The design forces of every load case at the reference position the load set names: up to four
// cases as one line group each, five or more as one table with a column for every force that
// occurs and the case's utilisation when the record holds results. level is the result-detail
// level of the print settings: 3 leaves the case names out of the line form. Nothing without a
// list, a record or a case, nor for a single case without load. The record is not changed.
void Last_Print_Table(const Anschluss_Record *record, FILE *list, int level);
