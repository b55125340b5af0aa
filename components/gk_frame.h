// The frame every component module GkN_* shares: the record versions of the modules, the version
// line and token reads and writes of their file form, the annex factors, check headings, the
// verdict after a resistance, the partial-factor line of the input echo, the block indent, and the
// clear distance from a bolt row to the nearest stiffening element.
#pragma once

#include <cstdio>

#include "column_web_common.h"

// Rows of a component's bolt-row arrays; a count read from a file outside 1 .. this is refused.
enum { GK_MAX_ROWS = 20 };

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

// Copies the annex's EN 1993 connection factors at the positions which[0..count-1] (SAFETY_M0,
// SAFETY_M2 ...) into *out[0..count-1], only when the standardised flag is set (1 returned, else
// 0 and nothing changed). A null out entry is skipped.
int Gk_Take_Annex_Factors(int standardised, int count, const int *which, double *const *out);

// The heading of a partial check by print level: level 1 "title:" and a line break, above 1 the
// highlighted title and a line break, 0 or below (or no list) nothing.
void Gk_Print_Heading(FILE *list, int level, const char *title);

// A block indent (+0.3) that is given back at the end of the scope; inactive without a list.
using Gk_Indent = colweb::Indent;

// One formatted write of a file form; 1 when it failed, else 0.
int Gk_Put(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Token reads of the file forms: 1 when every token was read, else 0. A null target is read
// into a scratch value (a reserved field).
inline int Gk_Get_Ints(FILE *file, int n, int *const *v) { return colweb::read_ints(file, n, v) ? 1 : 0; }
inline int Gk_Get_Doubles(FILE *file, int n, double *const *v) { return colweb::read_doubles(file, n, v) ? 1 : 0; }

// A row count from a file is usable when it lies in 1 .. GK_MAX_ROWS.
inline int Gk_Row_Count_Valid(int n) { return n >= 1 && n <= GK_MAX_ROWS; }
