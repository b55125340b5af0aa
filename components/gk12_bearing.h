// Basic component 12, the bearing resistance of a plate on a field of bolts (n_s1 rows in the
// force direction, n_s2 bolts in each row): the working record and the module operations (reset,
// defaults, annex factors, geometry check, computation, copy, file form version 8, input echo).
#pragma once

#include <cstdio>

#include "fastener.h"
#include "plate_record.h"

// Bolt rows and bolts per row of a field; a larger count is refused by the reader and the check.
enum { GK12_MAX_BOLTS = 100 };

struct Gk12_Record {
    int standardised;     // 1: gamma_M2 follows the active annex
    double gamma_M2;
    Fastener_Record fastener;
    double t_p;           // packing plate thickness, 0 none
    Plate_Record plate;   // the plate in bearing ("Anschlussblech")
    int n_s1;             // bolt rows, one behind the other in the force direction
    int n_s2;             // bolts per row, across the force direction
    double e1, e2;        // end distance in, edge distance across the force direction
    double p1, p2;        // spacing of the rows, spacing of the bolts in a row
    int single_lap;       // single-lap joint: one shear plane and one row get the 1.5 limit
    int shear_planes;
    double F_b_Rd;        // result: sum of the bearing resistances of all bolts, N
    int row_label;        // from 1: written behind F_b,Rd in the short result line
    double slot_percent;  // bearing share of a slot in the force direction, %
};

void Gk12_Reset(Gk12_Record *r);
Gk12_Record *Gk12_Clear_Results(Gk12_Record *r);
void Gk12_Take_Annex_Factors(Gk12_Record *r);
void Gk12_Defaults(Gk12_Record *r);
// 0 usable; 1 a spacing missing where the field needs it, a count above GK12_MAX_BOLTS, an invalid
// fastener or plate.
int Gk12_Check_Geometry(Gk12_Record *r, FILE *list, int option, int flags);
// 0 a resistance was found, 1 none or a bearing check failed.
int Gk12_Compute(Gk12_Record *r, FILE *list, int level);
void Gk12_Copy(const Gk12_Record *source, Gk12_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk12_Write(FILE *file, Gk12_Record *r);
// Reads every version up to 8; a file without the row count gets n_s1 2 when p1 is given, with the
// upgrade notice (not in quiet mode).
int Gk12_Read(FILE *file, Gk12_Record *r);
int Gk12_Print(const Gk12_Record *r, FILE *list, int flags);
