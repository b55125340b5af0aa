// Basic component 11, a group of bolts in shear (bearing-type or slip-resistant), on request with
// the tension resistance of the same bolts: the working record and the module operations (reset,
// defaults, annex factors, geometry check, computation, copy, file form version 9, input echo).
#pragma once

#include <cstdio>

#include "fastener.h"

enum { GK11_THREAD_IN_SHEAR_PLANE = 4 };

struct Gk11_Record {
    int standardised;          // 1: the partial factors follow the active annex
    double gamma_M2, gamma_M3;
    int options;               // GK11_THREAD_IN_SHEAR_PLANE; no other bit is valid
    Fastener_Record fastener;
    int shear_planes;          // friction surfaces of slip-resistant bolts
    double t_p;                // packing plate thickness, 0 none
    int n;                     // bolts
    int slip_class;            // 0..4: "A", "B", "C", "D", "C" (mu 0.5, 0.4, 0.3, 0.2, 0.35)
    int with_tension;          // also the tension resistance of the bolts
    double L_j;                // first to last bolt in the force direction (echo only)
    double F_v_Rd;             // result: shear or slip resistance of the group, N
    double F_t_Rd;             // result: tension resistance of the group, N
    int shear_category;        // 1 (A) or 3 (C), set by the geometry check; not stored
    int tension_category;      // 4 (D) or 5 (E), set by the geometry check; not stored
};

void Gk11_Reset(Gk11_Record *r);
Gk11_Record *Gk11_Clear_Results(Gk11_Record *r);
void Gk11_Take_Annex_Factors(Gk11_Record *r);
void Gk11_Defaults(Gk11_Record *r);
// 0 usable, 1 invalid option bits, an invalid fastener or a fitted bolt threaded in the plane.
int Gk11_Check_Geometry(Gk11_Record *r, FILE *list, int option, int flags);
// 0 a resistance was found, 1 none (or the bolt check's own code).
int Gk11_Compute(Gk11_Record *r, FILE *list, int level);
void Gk11_Copy(const Gk11_Record *source, Gk11_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk11_Write(FILE *file, Gk11_Record *r);
int Gk11_Read(FILE *file, Gk11_Record *r);
int Gk11_Print(const Gk11_Record *r, FILE *list, int flags);
