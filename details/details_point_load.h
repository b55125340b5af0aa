// The web under a transverse point load (EN 1993-1-5 section 6): effective loaded length, yield
// and critical load, slenderness, reduction factor and design resistance of a single and a double
// load, with its derivation in the output list.
#pragma once

#include <cstdio>

#include "plate_record.h"

// Lengths in mm, forces in N.
struct Details_Point_Load_Record {
    int load_type;             // 0 type (a), 1 type (b), 2 type (c)
    const Plate_Record *panel; // material, t_w = t, h_w = b, a = l
    double b_f, t_f;           // the loaded flange
    double s_s;                // stiff bearing length of the single load
    double c;                  // type (c): distance of the load's centre from the girder end; the
                               // check measures c from the end of s_s (never below 0)
    double s_s_double;         // stiff bearing length of the double load, 0 without one
    double f_z_ed;             // design force of one load
    double gamma_m1;
    int caller_int;
    double caller_1, caller_2;
    double alpha_cr;           // method 2: load amplifier found outside
    double caller_3;
    int method;                // 0 k_F by formula, 1 no check, 2 F_cr from alpha_cr
    int reserved;
};

void Details_Clear_Point_Load_Record(Details_Point_Load_Record *r);
// The larger ratio F_z,Ed/F_z,Rd of the single and the double load; 0 when no check applies or
// the panel has no dimensions, -1 when the resistance cannot be determined (no critical load, no
// yield strength or partial factor) or comes out negative. Level 2 with a list: full
// derivation, level 1 the short form.
double Details_Check_Point_Load_Buckling(Details_Point_Load_Record *r, FILE *list, int level);
