// Basic component 8, the beam web in tension at one bolt row: the working record and the module
// operations (reset, defaults, annex factors, geometry check, the resistance b_eff,t,wb t_wb f_y /
// gamma_M0 with the web welds, copy, file form version 5 and input echo).
#pragma once

#include <cstdio>

#include "mat_record.h"

struct Gk8_Record {
    int standardised;          // 1: the partial factors follow the active annex
    double gamma_M0;
    double t_wb;               // web thickness
    double b_eff_t_wb;         // effective width in tension (l_eff of the row from component 5)
    Material_Record material;  // web steel (f_y in use)
    int welds;                 // 1: the welds between end plate and web are considered
    int weld_method;           // 1 simplified (2 f_vw,d), else condition 1 of the directional method
    double a_w;                // throat of the web welds
    double gamma_M2;
    double F_t_wb_Rd;          // result, N
};

void Gk8_Reset(Gk8_Record *r);
Gk8_Record *Gk8_Clear_Results(Gk8_Record *r);
void Gk8_Take_Annex_Factors(Gk8_Record *r);
void Gk8_Defaults(Gk8_Record *r);
// 0 usable, 1 no web thickness or width, or a steel the plausibility check refuses.
int Gk8_Check_Geometry(Gk8_Record *r, FILE *list, int option, int flags);
// 0 a resistance was found, 1 none (also for no record).
int Gk8_Compute(Gk8_Record *r, FILE *list, int level);
void Gk8_Copy(const Gk8_Record *source, Gk8_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk8_Write(FILE *file, Gk8_Record *r);
int Gk8_Read(FILE *file, Gk8_Record *r);
int Gk8_Print(const Gk8_Record *r, FILE *list, int flags);
