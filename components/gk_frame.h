// The frame every component module GkN_* shares: the record versions of the modules, the version
// line of their file form, the verdict after a resistance, the partial-factor line of the input
// echo, the block indent, and the clear distance from a bolt row to the nearest stiffening element.
#pragma once

#include <cstdio>

// Record version of module N (4 to 12, 15, 19, 20); 0 for a number that has no module.
int Gk_Record_Version(int number);

// Writes the version line " %d\n"; 0 written, 1 the write failed.
int Gk_Write_Version(FILE *file, int version);

// Reads the version token and checks it against the module's version. Returns 1 when the file is
// null, the token cannot be read, or the file is newer than the module (after the version notice);
// else 0 with *version set. A version of 0 or less means: read nothing more, succeed.
int Gk_Read_Version(FILE *file, int module_version, int *version);

// The verdict after a resistance R in N: below -0.001 the red "Widerstand < 0" line, below 0.001 the
// purple "Widerstand = 0" line (only with a list). 1 when either applies, else 0.
int Gk_Resistance_Verdict(FILE *list, double R);

// The partial-factor line: the first factor opens "Materialsicherheitsbeiwerte:", each further one
// follows as ",  └╬\M..╬r = %.2lf"; then "(genormt)" or "(benutzerdefiniert)". Factor names are the
// subscripts after "M" ("0", "2", "7").
int Gk_Print_Factor_Line(FILE *list, int standardised, int count, const char *const *names,
                         const double *values);

// Indent of a block that belongs to a heading: +0.3 before, -0.3 after.
void Gk_Block_Indent_In(void);
void Gk_Block_Indent_Out(void);

// Clear distance (mm, >= 0) from row i of n (positions y, ascending) to the nearest stiffening
// element face above or below it. Levels L[0..k-1] ascending with face offsets o[0..k-1] (0 where a
// level has no element); L[k], o[k] are a spare entry that is never read. 0 means no stiffener lies
// next to the row.
double Gk_Row_Stiffener_Distance(int i, int n, const double *y, const double *o, int k, const double *L);
