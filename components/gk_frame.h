// The frame every component module GkN_* shares: the shared base (versions, file form writes,
// annex factors, headings, verdicts, factor line; gk_frame_base.h), the token reads of the file
// form, the clear distance from a bolt row to the nearest stiffening element, and the bolted
// connection and echo of the bolt components (block indents are OList_Indent scopes).
#pragma once

#include <cstdio>

#include "bolt_connection.h"
#include "column_web_common.h"
#include "gk_frame_base.h"

// Rows of a component's bolt-row arrays; a count read from a file outside 1 .. this is refused.
enum { GK_MAX_ROWS = 20 };

// Clear distance (mm, >= 0) from row i of n (positions y, ascending) to the nearest stiffening
// element face above or below it. Levels L[0..k-1] ascending with face offsets o[0..k-1] (0 where a
// level has no element); L[k], o[k] are a spare entry that is never read. 0 means no stiffener lies
// next to the row.
double Gk_Row_Stiffener_Distance(int i, int n, const double *y, const double *o, int k, const double *L);

// Token reads of the file forms: 1 when every token was read, else 0. A null target is read
// into a scratch value (a reserved field).
inline int Gk_Get_Ints(FILE *file, int n, int *const *v) { return colweb::read_ints(file, n, v) ? 1 : 0; }
inline int Gk_Get_Doubles(FILE *file, int n, double *const *v) { return colweb::read_doubles(file, n, v) ? 1 : 0; }

// A row count from a file is usable when it lies in 1 .. GK_MAX_ROWS.
inline int Gk_Row_Count_Valid(int n) { return n >= 1 && n <= GK_MAX_ROWS; }

// The bolted-connection record through which a bolt component runs the bolt checks: initialised,
// linked to the cleared factor set (whose factors the caller sets), with the fastener and, when
// given, the plate as both plates.
void Gk_Bolt_Connection(Bolted_Connection_Record *c, Safety_Factor_Set *safety, const Fastener_Record *fastener,
                        const Plate_Record *plate);

// The echo of a bolt component's fastener and plate: "Verbindungsmittel:" and "Anschlussblech:",
// each followed by its indented block (the plate with thickness and material).
void Gk_Print_Bolt_And_Plate(FILE *list, const Fastener_Record *fastener, const Plate_Record *plate, int flags);
