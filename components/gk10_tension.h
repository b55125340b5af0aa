// Basic component 10, the bolts of a row or group in tension: the working record and the module
// operations (reset, defaults, annex factors, geometry check, computation by the bolt tension and
// punching checks, copy, file form version 6 and input echo).
#pragma once

#include <cstdio>

#include "fastener.h"
#include "plate_record.h"

struct Gk10_Record {
    int standardised;          // 1: the partial factors follow the active annex
    double gamma_M2, gamma_M7;
    Fastener_Record fastener;
    int n;                     // bolts that act together
    Plate_Record plate;        // the connected plate the head or nut bears on
    int rupture;               // tension resistance without k2 ("Bruchversagen"); not stored
    int tension;               // run the bolt tension check
    int punching;              // run the punching check
    double F_tp_Rd;            // result: all n bolts, N
    int category;              // tension category: index into "-", "A" .. "E"; not stored
};

void Gk10_Reset(Gk10_Record *r);
Gk10_Record *Gk10_Clear_Results(Gk10_Record *r);
void Gk10_Take_Annex_Factors(Gk10_Record *r);
void Gk10_Defaults(Gk10_Record *r);
// 0 usable, 1 an error of the fastener or the plate.
int Gk10_Check_Geometry(Gk10_Record *r, FILE *list, int option, int flags);
// 0 a resistance was found, 1 none.
int Gk10_Compute(Gk10_Record *r, FILE *list, int level);
void Gk10_Copy(const Gk10_Record *source, Gk10_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk10_Write(FILE *file, Gk10_Record *r);
int Gk10_Read(FILE *file, Gk10_Record *r);
int Gk10_Print(const Gk10_Record *r, FILE *list, int flags);
