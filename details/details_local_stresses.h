// Local stresses under a wheel or point load: the working record a caller fills per load case and
// the check of the web root or the loaded flange with the global stresses (upper flange), the
// resistance of a lower flange to one wheel, or the stresses at three points of a lower flange.
#pragma once

#include <cstdio>

#include "profile_record.h"

// Stresses in N/mm², lengths in mm, forces in N.
struct Details_Local_Stress_Record {
    int crane;               // 1: local shear stress 0.2 sigma_o with the local stress
    Profile_Record section;
    int lower_flange;        // 0 load on the upper flange, 1 on the lower flange
    double F_z_Ed;
    double sigma_x_Ed;
    double sigma_Rd;
    int local_kind;          // upper: 0 global only, else with local; lower: 1 resistance, 2 three points
    double s;                // s_w (load kind 0) or s_s' (load kind 1)
    double tau_xz_Ed;
    double tau_Rd;
    double n;                // lower flange: wheel from the flange edge
    double l_eff;
    double sigma_x_Ed_i[3];
    double tau_Ed_i[3];
    double sigma_ux_i[3];
    double sigma_uy_i[3];
    double sigma_T_Ed;       // web bending from an eccentric wheel
    int load_kind;           // 0 spread in the web, 1 flange bending
    double U_oz, U_oxz, U_x, U_xz, U_v;
    double U_i[3];
    double U_max;
};

int Details_Init_Local_Stresses(Details_Local_Stress_Record *r);
// 0, or 1 when the check could not be carried out (an equivalent stress squared below -0.001, or
// a loaded length, design stress or lever arm that leaves nothing to divide by: "Nachweis nicht
// möglich", U_max -1). Level 0 verdict lines, 1 short values, 2 formulas.
int Details_Local_Stresses(Details_Local_Stress_Record *r, FILE *list, int level);

// The utilisation table of the local checks: mode 0 the head (its column set from the record:
// web, three lower-flange points or none), 1 the row of load case case_index (from 0), 2 the end
// with the legend. running_max marks the governing rows. Nothing without a list.
void Details_Print_Utilisation_Table(const Details_Local_Stress_Record *r, int case_index, FILE *list,
                                     double running_max, int mode);
