// The checks of one set of splice cover plates that the connection data check runs: the plates
// against the two beams (widths, height position, the set's derived distances) and the spacings of
// both bolt groups. Both take the left beam before the right one. And the utilisation table of a
// cover-plate splice over all load cases.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Lasche_Set;
struct Profile_Record;

// offset: the right beam's centroid below the left one's; plate_offset: the web plates' centre
// below the left beam's centroid; gap: between the beam ends; position LASCHE_*; unused is not
// read. Fills the set's derived distances. 0 the plates fit, 1 an error was reported (also a
// present set without bolts); 0 for an absent set.
int Lasche_Check_Plates(Lasche_Set *set, const Profile_Record *left, const Profile_Record *right, double offset,
                        double plate_offset, double gap, int position, FILE *list, int boxes, int unused,
                        const char *label);
// 0 the spacings are acceptable, 1 a spacing is zero or below its minimum; 0 for an absent set.
int Lasche_Check_Bolt_Spacing(Lasche_Set *set, const Profile_Record *left, const Profile_Record *right, int position,
                              FILE *list, int boxes, int level);

// The table of the splice utilisations (plates U_l, beam stresses U_sigma, c/t ratio U_c/t per
// side, and the case's U) of every load case of the record's results; nothing without a list.
void Lasche_Print_Utilisation(const Anschluss_Record *record, FILE *list);
