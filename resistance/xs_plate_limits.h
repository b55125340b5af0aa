// Plate slenderness of the cross-section check: the limiting c/t values of classes 1 to 3 of one
// plate part under its two edge stresses (EN 1993-1-1 in both editions, DIN 18800, EN 1999-1-1),
// and the largest ratios of actual to limiting slenderness over the rows of a line model.
#pragma once

#include "section_build.h"

#include <cstdint>

// Mode bits of a plate part.
enum {
    XSPLATE_RAISE_CLASS3 = 0x1,  // EN 1993: raise the class-3 limit by the stress ratio
    XSPLATE_ALPHA_ONE = 0x2,     // compressed fraction taken as 1
    XSPLATE_EPS_FACTOR = 0x4,    // use the given epsilon factor
    XSPLATE_AL_CLASS_B = 0x1000,
    XSPLATE_AL_WELDED = 0x2000,
};

// Part kinds: 2 internal, 0 outstand with the larger compression at its free edge, 1 outstand with
// it at its supported edge, -1 circular tube, -2 no part. Stresses in MN/m2, compression negative;
// for outstands sigma_1 belongs to the free edge.
struct XsCheck_Plate_Input {
    int32_t code;  // bits 0-15 code kind, bit 19 the 2025 edition of EN 1993-1-1
    int32_t mode;
    int32_t part_kind;
    double f_y, E, f_yd, sigma_1, sigma_2, reserved, eps_factor;
};

struct XsCheck_Plate_Limits_Result {
    double eps, eps3, alpha, psi, k_sigma;
    double limit[3];  // (c/t)_lim of classes 1, 2, 3
};

struct XsCheck_Plate_Ratio_Input {
    int32_t code;
    int32_t mode;
    double f_y, E, f_yd, eps_factor;
    const Section_Line_Model *model;  // null: the current one
};

struct XsCheck_Plate_Ratio_Result {
    double outstand[3], internal[3], overall[3];
    double reserved[2];
    double raised_square;  // largest square of a class-3 ratio that the unraised epsilon exceeds
    double eps[3];         // epsilon of the governing rows of classes 1, 2 and eps3 of class 3
};

int XsCheck_Plate_Limits(const XsCheck_Plate_Input *in, XsCheck_Plate_Limits_Result *out);
int XsCheck_Plate_Ratios(const XsCheck_Plate_Ratio_Input *in, XsCheck_Plate_Ratio_Result *out);

// The earlier pair that the member stress output uses: EN 1993 (both editions) and DIN 18800 (any
// other kind), class 3 with the unraised epsilon, epsilon factor 1.
struct XsCheck_Plate_Input_Simple {
    int32_t code;
    int32_t mode;
    int32_t part_kind;
    double f_y, E, sigma_1, sigma_2, eps_factor, f_yd;
};
struct XsCheck_Plate_Limits_Simple_Result {
    double eps, alpha, psi, k_sigma;
    double limit[3];
};
struct XsCheck_Line_Ratio_Input {
    int32_t code;
    int32_t mode;
    double f_y, E, f_yd;
    const Section_Line_Model *model;
};
struct XsCheck_Line_Ratio_Result {
    double outstand[3], internal[3], overall[3];
};
int XsCheck_Plate_Limits_Simple(const XsCheck_Plate_Input_Simple *in, XsCheck_Plate_Limits_Simple_Result *out);
int XsCheck_Line_Ratios(const XsCheck_Line_Ratio_Input *in, XsCheck_Line_Ratio_Result *out);
