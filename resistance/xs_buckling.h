// Flexural buckling of the cross-section and member check: the buckling curve of a section by
// EN 1993-1-1 Table 6.2, the reduction factor chi of 6.3.1 and the buckling step about one or two
// axes with its report lines.
#pragma once

#include "xs_check_types.h"

#include <cstdint>

// Buckling curves: 0 a0, 1 a, 2 b, 3 c, 4 d, -1 unknown.
enum { XSCHECK_CURVE_UNKNOWN = -1, XSCHECK_CURVE_A0 = 0, XSCHECK_CURVE_A, XSCHECK_CURVE_B, XSCHECK_CURVE_C,
       XSCHECK_CURVE_D };

// axis 0 first, 1 second; class_or_type: the profile class for catalogue profiles (count > 0),
// else the section type code; t_f in mm.
int XsCheck_Buckling_Curve(int axis, int grade, int class_or_type, double h_b, double t_f, int catalogue_count);
const char *XsCheck_Curve_Label(int curve);
double XsCheck_Curve_Alpha(int curve);
// chi for the relative slenderness on the curve; *phi (may be null) takes Phi.
double XsCheck_Buckling_Chi(double lambda, int curve, double *phi);

// What the buckling step reads: the check's mode word and state, the section's head and values,
// and the engine's values of the built section (cm units).
struct XsCheck_Buckling_Input {
    uint32_t mode;
    double N;  // kN, compression negative
    int code_kind;
    int grade;  // for the grade library
    double gamma_m1;
    int spatial;
    int catalogue_count;  // 0 for imported sections
    int type_code;
    int turned;
    int profile_class;
    double beta_y, beta_z, length_y, length_z;  // m
    double k_y_theta, k_e_theta;
    double A, I_y, I_z, alpha, I_1, I_2, y_min, y_max, z_min, z_max, t_max;
};

// Fills the engine values of the input from the current section.
void XsCheck_Buckling_Engine_Values(XsCheck_Buckling_Input *in);

// Runs the step when any buckling bit is set; *U_b the buckling utilisation (1000 for an axis with
// no strength, modulus, area or partial factor); returns the buckling bits for the flags word.
// Report lines go to the check's report stream.
uint32_t XsCheck_Buckling(const XsCheck_Buckling_Input *in, double *U_b);
