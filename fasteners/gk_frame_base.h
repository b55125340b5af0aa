// The part of the component modules' frame that the modules below the basic components share
// too (the plate and weld components of the rib checks): record versions, the version line and
// formatted writes of the file form, annex factors, check headings, the verdict after a
// resistance, the partial-factor line of the input echo and the texts of the cross-section
// classes.
#pragma once

#include <cstdio>

// Record version of module N (4 to 12, 15, 19, 20); 0 for a number that has no module.
int Gk_Record_Version(int number);

// Writes the version line " %d\n"; 0 written, 1 the write failed.
[[nodiscard]] int Gk_Write_Version(FILE *file, int version);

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

// The description of cross-section class 1 to 4 ("plastische Momententragfähigkeit, ..."); the empty
// text for any other class.
const char *Gk_Class_Text(int cls);

// Copies the annex's EN 1993 connection factors at the positions which[0..count-1] (SAFETY_M0,
// SAFETY_M2 ...) into *out[0..count-1], only when the standardised flag is set (1 returned, else
// 0 and nothing changed). A null out entry is skipped.
int Gk_Take_Annex_Factors(int standardised, int count, const int *which, double *const *out);

// The heading of a partial check by print level: level 1 "title:" and a line break, above 1 the
// highlighted title and a line break, 0 or below (or no list) nothing.
void Gk_Print_Heading(FILE *list, int level, const char *title);

// One formatted write of a file form; 1 when it failed, else 0.
[[nodiscard]] int Gk_Put(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
