// Basic component 6, the flange cleat in bending: the working record of a bolted angle cleat
// between a beam flange and a column flange and the module operations (reset, defaults, annex
// factors, geometry check, computation by the equivalent T-stub of leg 1 with the optional leg
// bending check, copy, file form version 7 and input echo).
#pragma once

#include <cstdio>

#include "fastener.h"
#include "mat_record.h"
#include "profile_record.h"

struct Gk6_Record {
    int standardised;           // 1: the three factors follow the active annex
    double gamma_M0, gamma_M2, gamma_M7;
    double t_1a;                // thickness of leg 1 (at the column), mm
    double l_1a;                // length of leg 1
    double t_2a;                // thickness of leg 2 (on the beam)
    double r_a;                 // root radius of the angle
    double b_a;                 // width of the cleat along the column flange
    double g_a;                 // gap between beam end and column flange
    Material_Record material;   // steel of the angle
    Fastener_Record fastener;   // the bolts in leg 1
    double t_fc;                // column flange clamped together with leg 1
    double e_1;                 // bolt row in leg 1 to the leg's edge
    int from_section;           // 1: dimensions and steel from the angle section
    Profile_Record section;
    int leg_bending_check;      // 1: leg 1 in bending at the root of leg 2 is checked
    int method;                 // mode 1: 0 standard, 1 alternative method
    double f_a_rd;              // result: tension resistance F_a,Rd, N
    double leff;                // result: effective length of the governing mode, mm
};

void Gk6_Reset(Gk6_Record *r);
Gk6_Record *Gk6_Clear_Results(Gk6_Record *r);
void Gk6_Take_Annex_Factors(Gk6_Record *r);
void Gk6_Defaults(Gk6_Record *r);
// 0 usable, 1 an error (missing dimension, material, bolts, column flange, gap).
int Gk6_Check_Geometry(Gk6_Record *r, FILE *list, int option, int flags);
// 0 a resistance was found, 1 none.
int Gk6_Compute(Gk6_Record *r, FILE *list, int level);
void Gk6_Copy(const Gk6_Record *source, Gk6_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk6_Write(FILE *file, Gk6_Record *r);
int Gk6_Read(FILE *file, Gk6_Record *r);
int Gk6_Print(const Gk6_Record *r, FILE *list, int flags);
