// Stress checks of member sections: the elastic check (closed formulas for flat and round bars,
// the engineering library's section check for every other section), the plastic check to
// EN 1993-1-1 6.2 and the check by cross-section class, each writing its derivation into the list.
#pragma once

#include "profile_record.h"
#include "section_desc.h"

#include <cstdio>

// Bits of the result word of the elastic check.
enum {
    STRESS_CHECKED = 0x100,           // the check was carried out; the outputs are valid
    STRESS_PLASTIC_NOT_POSSIBLE = 0x4000,  // plastic mode: the elastic result stands
    STRESS_NOT_VERIFIABLE = 0x8000,   // the engineering library cannot verify the section
    STRESS_GRADE_MISMATCH = 0x80000,  // the grade does not give the material's yield strength
};

// Forces in kN, moments in kNm, the bimoment in kNm^2; stresses out in N/mm^2. mode: 0 elastic,
// 1 elastic-plastic (2, 3 plastic, negative elastic without closed formulas); verify 1 checks and
// skips zero forces, 0 gives the stresses only. Every output may be null; U_ct decides whether the
// c/t check runs. Returns the result word.
int Stress_Elastic_Check(const Profile_Record *p, double gamma_m0, int switch_a, int switch_b, int verify, int mode,
                         double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                         double *U, double *U_sigma, double *U_ct, double *sigma_max, double *sigma_min, double *tau,
                         double *sigma_v, double *extra, FILE *list, int level);

// The general check on a built descriptor. options: method code, switch A, switch B, 1, 0, 0, 0,
// 0, 1, code C. circular: 1 for a circular hollow section (no side words in the c/t lines).
int Stress_Section_Check(const Section_Descriptor *d, const int *options, int verify, double gamma_m0, int circular,
                         double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                         double *U, double *U_sigma, double *U_ct, double *sigma_max, double *sigma_min, double *tau,
                         double *sigma_v, double *extra, FILE *list, int level);

// A stored number and its text "_%d".
int Stress_Set_Suffix_Number(int n);
const char *Stress_Suffix_Text(void);

// Forces in N, moments in Nmm, the bimoment in Nmm^2. Outputs: the governing utilisation, the
// largest resistance utilisation (-1 when the reduced axial resistance vanishes) and the c/t
// utilisation for class 2; each may be null. 0 when the check ran, 2 when it is not possible.
int Stress_Plastic_Check(const Profile_Record *p, double gamma_m0, int switch_a, int switch_b, int verify, double N,
                         double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B, double *U,
                         double *U_R, double *U_ct, FILE *list, int level);

// The class of the section under the forces (kN, kNm, kNm^2) and its c/t utilisation for the class
// the method permits (method above 0: class 2, else class 3). switch_b selects the fire case with
// fire_factor (0.85 when below 0.001). 0, or 1 when the ratios cannot be determined.
int Stress_Class_Check(const Profile_Record *p, double gamma_m0, int switch_a, int switch_b, double fire_factor,
                       int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w,
                       double B, double *U_ct, FILE *list, int level);
// The class that the c/t ratios to the limits of classes 1, 2 and 3 give.
int Stress_Class_Of_Ratios(double r1, double r2, double r3);
