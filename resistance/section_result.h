// Reinforced section model from element data (an outline of one material and bars of another),
// the current model and its result sheet: strains, internal forces, limit load, design of the
// bars and the internal lever arm, with the strains and stresses at the section's points.
#pragma once

#include <cstdint>

#include "strain_solve.h"

constexpr int XSECT_POINTS = 256;

// Result record; fields written by the modes, zero elsewhere. Mode 5 reuses the fields from r0
// on (indices in XSect_Lever below). Angles in degrees.
struct XSect_Result {
    double head[22];
    double stress[XSECT_POINTS];
    double strain[XSECT_POINTS];
};

enum XSect_Field {
    XSECT_N = 0, XSECT_M1, XSECT_M2,
    XSECT_R0, XSECT_R1, XSECT_R2,
    XSECT_LOAD_FACTOR,
    XSECT_STATE_ANGLE = 8, XSECT_AXIS_ANGLE, XSECT_AXIS_Y, XSECT_AXIS_Z,
    XSECT_STATE_STRAIN,
    XSECT_C2_LOW = 14, XSECT_C1_LOW, XSECT_C1_HIGH, XSECT_C2_HIGH,
    XSECT_WEIGHT,
    XSECT_YS = 20, XSECT_ZS,
};

// Mode 5: compression and tension resultants with their points, lever arm, depth of the neutral
// axis, distance of the extreme fibres, the extreme compression and tension fibres.
enum XSect_Lever {
    XSECT_COMP = 3, XSECT_COMP_Y, XSECT_COMP_Z,
    XSECT_TENS, XSECT_TENS_Y, XSECT_TENS_Z,
    XSECT_LEVER, XSECT_DEPTH, XSECT_FIBRE_DISTANCE,
    XSECT_COMP_FIBRE_Y = 13, XSECT_COMP_FIBRE_Z, XSECT_TENS_FIBRE_Y, XSECT_TENS_FIBRE_Z,
};

XMasque_Model *XSect_Build_Model(int32_t id, int n, const double *y, const double *z, int m, const double *by,
                                 const double *bz, const double *areas, const XMasque_Curve *outline_curve,
                                 const XMasque_Curve *bar_curve);
int XMasque_Set_Current_Model(void *, void *, void *, XMasque_Model *model, int mode, int reset);
int XMasque_Clear_Current_Model();
// mode 1 and 5: {angle in degrees, strain at the low point, at the high point, switch};
// modes 2 to 4: {n, m1, m2, safety factor, reinforcement ratio in percent, further value}.
int XMasque_Section_Result(int mode, const double *input, XSect_Result *result);
int XSect_Solve_State(XMasque_Model *model, const double T[4], XSolve_Strain_State *state);
int XSect_Point_Values(XMasque_Model *model, const XSolve_Strain_State *state, XSect_Result *result);
int XSect_Extreme_Fibres(XMasque_Model *model, const XSolve_Strain_State *state, XSect_Result *result);
XMasque_Curve *XSect_Find_Material(const char *name);
// Mode 4 without the fall-back to the design of the group weight.
int XSect_Result_Design(XMasque_Model *model, const double *input, XSect_Result *result);
