// Plastic N/M/V interaction of I sections and rings by closed formulas (DIN 18800 element 757,
// used for EN 1993-1-1 6.2.1(6) as well): doubly and singly symmetric I sections about y, I sections
// about z, and circular rings.
#pragma once

#include "xs_check_types.h"

// The section block by case (SI units: m2, m, m3, kN/m2; the last value W_el in cm3):
// 1 A, h_S, s, W_pl, f_yd, W_el; 2 A_1, A_2, A_3, h_S, f_yd, W_el; 3 A, A_S, h_S, -, f_yd, W_el;
// 4 A_G, A_S, b, -, f_yd, W_el; 5 d_M, t, -, -, f_yd, W_el.
enum { XSCHECK_INTERACTION_VALUES = 6 };

// Report titles of the five cases (code page 850); "?????" outside 1..5.
const char *XsCheck_Interaction_Title(int interaction_case);

// N (kN, compression negative), M (kNm), V (kN). Returns 0 on success, 1 to 4 on an error (1 normal
// force, 2 shear force, 3 normal force of the singly symmetric case, 4 moment of the ring) with
// error[0] the governing ratio and error[1] its limit, -1 for a case outside 1..5 (only U = 0 is
// written then). M_gr in kNm with the sign of M.
[[nodiscard]] int XsCheck_Interaction_I(const XsCheck_Code_Word *code, double N, double M, double V,
                                        const double *values, int interaction_case, double *M_gr, int *exceeded,
                                        double *U, double *error);

// |a| when b >= 0, else -|a|.
double XsCheck_Sign(double a, double b);
