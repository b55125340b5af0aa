// Plate stresses and part utilisation of the check module: the stresses on both faces and through
// the thickness of a plate under its eight resultants with their utilisation, the shear share of
// one part of a section, the corner stresses of a member section and the scaling of a force set.
#pragma once

#include "part_forces.h"
#include "xs_check_types.h"

#include <cstdint>
#include <cstdio>

// Resultants n_x, n_y, n_xy, q_x, q_y (kN/m), m_x, m_y, m_xy (kNm/m); stresses in MN/m2.
struct XsCheck_Plate_Stress_Result {
    double face1[7];  // sigma_x, sigma_y, tau_xy, sigma_1, sigma_2, Mohr radius, principal angle (deg)
    double face2[7];
    double tau_xz, tau_yz;
    double sigma_max, sigma_min, tau_max, sigma_v, magnitude;
    // -1 face 1, +1 face 2; for the shear 0 the transverse shear at mid-thickness; for the
    // comparison stress its relative position zeta in [-1, 1]
    double at_max, at_min, at_tau, at_v, at_magnitude;
};

struct XsCheck_Plate_Record {
    double t;  // cm
    int32_t selection;
    int32_t grade;
    double gamma_m;
};

// Selection bits: 0x104 compression, 0x204 tension, 0x8 shear, 0x10 comparison stress.
struct XsCheck_Plate_Utilisation_Result {
    double compression, tension, shear, comparison, governing, normal, position;
};

int XsCheck_Plate_Stresses(const double *resultants, XsCheck_Plate_Stress_Result *out, double t);
int XsCheck_Plate_Stresses_Of(const XsCheck_Plate_Record *plate, const double *resultants,
                              XsCheck_Plate_Stress_Result *out);
// limits: compression, tension, shear, comparison.
int XsCheck_Plate_Utilisation(int32_t selection, const double *limits, const XsCheck_Plate_Stress_Result *stresses,
                              XsCheck_Plate_Utilisation_Result *out);
int XsCheck_Plate_Check(const XsCheck_Plate_Record *plate, const double *resultants,
                        XsCheck_Plate_Stress_Result *stresses, XsCheck_Plate_Utilisation_Result *out);

double *XsCheck_Scale_Forces(double *forces, double x);

// The normal stresses (MN/m2) at the four corners of a member section from N (kN), M_y, M_z (kNm);
// 0 when the head's kind is not 2, 5 or 8 or the section cannot be built.
int XsCheck_Corner_Stresses(const XsCheck_Code_Word *code, double N, double M_y, double M_z, const Section_Head *head,
                            const char *name, const Section_Check_Values *values, double *s1, double *s2, double *s3,
                            double *s4, int spatial, FILE *source, FILE *messages);
