// Basic component 19, a weld joining two plates: its working record and the module operations
// (reset, defaults, annex factor, geometry check, computation through the weld connection check,
// copy, file form version 4 and input echo). It sits below the basic components because the rib
// and flange-weld checks use it.
#pragma once

#include <cstdio>

#include "plate_record.h"
#include "weld_record.h"

struct Gk19_Record {
    int standard_safety;      // 1: gamma_M2 of the active annex
    double gamma_M2;
    Weld_Record weld;
    Plate_Record plate1, plate2;
    int packing;              // 1: a packing plate lies between the plates (fillet welds)
    double t_p;               // packing plate thickness, mm
    int arrangement;          // 1: the weld lies on one side only; 0: on both sides
    int method;               // 1: directional method; 0: simplified method
    double F_w_Rd;            // result: N per m without weld length, else N over the effective length
    double f1w_d, f2w_d;      // results of the directional method, N/mm2
    // not in the file form
    double gamma_M0;          // fully penetrated butt welds; below 0.01 the active annex's value
};

void Gk19_Reset(Gk19_Record *g);
Gk19_Record *Gk19_Clear_Results(Gk19_Record *g);
void Gk19_Take_Annex_Factors(Gk19_Record *g);
void Gk19_Defaults(Gk19_Record *g);
// 1 when the throat rules or the dimensions of either plate report a finding.
int Gk19_Check_Geometry(Gk19_Record *g, FILE *list, int option, int flags);
// 0 a resistance was found; 1 none or a throat too thin; otherwise the weld check's own code.
int Gk19_Compute(Gk19_Record *g, FILE *list, int level);
void Gk19_Copy(const Gk19_Record *source, Gk19_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Gk19_Write(FILE *file, Gk19_Record *g);
int Gk19_Read(FILE *file, Gk19_Record *g);
int Gk19_Print(const Gk19_Record *g, FILE *list, int flags);
