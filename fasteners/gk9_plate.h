// Basic component 9, a flat plate in tension, compression or shear: its working record and the
// module operations (reset, defaults, annex factors, geometry check, computation, copy, file form
// version 5 and input echo). It sits below the basic components because the rib checks use it.
#pragma once

#include <cstdio>

#include "mat_record.h"

struct Gk9_Record {
    int standard_safety;    // 1: the annex's partial factors; 0: the given ones
    double gamma_M0;
    double gamma_M2;        // net section
    double t, b;            // thickness and gross width, mm
    double l;               // plate length, mm (the component sketch only; not stored)
    Material_Record mat;
    int tension, compression, shear;
    double b_net;           // net width after the hole deduction, mm
    int section_class;      // compression: 1 to 4
    double b_eff;           // class 4: effective width, mm
    double N_t_Rd, N_c_Rd, V_Rd;  // results, N
};

void Gk9_Reset(Gk9_Record *g);
Gk9_Record *Gk9_Clear_Results(Gk9_Record *g);
void Gk9_Take_Annex_Factors(Gk9_Record *g);
void Gk9_Defaults(Gk9_Record *g);
// 0 usable, 1 an error (messages to the list and, with message flags, in a message box).
int Gk9_Check_Geometry(Gk9_Record *g, FILE *list, int option, int flags);
// The resistances of the switched checks; 1 when one of them is below 0.001 N.
int Gk9_Compute(Gk9_Record *g, FILE *list, int level);
void Gk9_Copy(const Gk9_Record *source, Gk9_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk9_Write(FILE *file, Gk9_Record *g);
int Gk9_Read(FILE *file, Gk9_Record *g);
int Gk9_Print(const Gk9_Record *g, FILE *list, int flags);
