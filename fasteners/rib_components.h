// The plate component (a plate in tension, compression or shear) and the weld component (a weld
// between two plates) of the basic components, as far as the rib and flange-weld checks use them.
// They live here, below the basic components, because the weld component needs the weld rules.
#pragma once

#include <cstdio>

#include "mat_record.h"
#include "plate_record.h"
#include "weld_record.h"

struct Gk9_Record {
    int standard_safety;    // 1: the annex's partial factors; 0: the given ones
    double gamma_M0;
    double gamma_M2;        // net section; 0.01 or less: gross section only
    double t, b;            // thickness and gross width, mm
    Material_Record mat;
    int tension, compression, shear;
    double b_net;           // net width for tension or shear, mm (0: the gross width)
    int section_class;      // compression: 1 to 4
    double b_eff;           // class 4: effective width, mm
    double N_t_Rd, N_c_Rd, V_Rd;  // results, N
};

void Gk9_Reset(Gk9_Record *g);
// 1 when the plate cannot be computed (messages to the list and, with `box`, in a message box).
int Gk9_Check_Geometry(Gk9_Record *g, FILE *list, int unused, int box);
// The resistances of the switched cases; non-zero when one comes out below 0.001.
int Gk9_Compute(Gk9_Record *g, FILE *list, int level);

struct Gk19_Record {
    int standard_safety;
    double gamma_M2;
    Weld_Record weld;
    Plate_Record plate1, plate2;
    int packing;
    double t_p;
    int arrangement;
    int method;             // 1 directional, otherwise simplified
    double F_w_Rd;          // result, N/m
    int further;
    double gamma_M0;        // fully penetrated butt welds: the weaker of f_y/γ_M0 and 0.9 f_u/γ_M2
};

void Gk19_Reset(Gk19_Record *g);
// 1 when the throat rules or the dimensions of either plate fail.
int Gk19_Check_Geometry(Gk19_Record *g, FILE *list, int print_all, int box);
// F_w,Rd per unit length of weld into the record; non-zero on an error.
int Gk19_Compute(Gk19_Record *g, FILE *list, int level);
