// Stress integration over the general section model: strain states and the integration mode
// word, law evaluation, quadrature of the group kinds, resultants with their derivatives, section
// values, strain-state operations, strain extremes, domains and utilisation.
#pragma once

#include <cstdint>

#include "section_model.h"

// Resultants R0..R3 and the derivatives T[i][j] = dR_j/dp_i at t[4*i + j] (p = e0, ky, kz, x):
// laid out as twenty doubles, the Jacobian column-major with leading dimension 4.
struct XSolve_Result {
    double r[4];
    double t[16];
};
inline double &XSolve_T(XSolve_Result &res, int i, int j) { return res.t[4 * i + j]; }

struct XSolve_Law_Factors {
    double threshold;
    double comp_strain, comp_stress, comp_tangent;
    double tens_strain, tens_stress, tens_tangent;
    int32_t switches;  // 0x1 compression side at or below the threshold, 0x2 tension side above it
    int32_t further;
};

// {angle, lowest and highest strain of class 1, lowest and highest of class 2, and the y' of each}
struct XSolve_Strain_Extremes_Record {
    double angle;
    double c1_low, c1_high, c2_low, c2_high;
    double y_c1_low, y_c1_high, y_c2_low, y_c2_high;
};

constexpr int32_t XSOLVE_MODE_PLANES = 0x10000;

// --- Strain states and the mode word ---------------------------------------------------------
int32_t XSolve_Get_Mode();
void XSolve_Set_Mode(int32_t mode);
int XSolve_Plane_Is_Active(const XMasque_Strain_Plane *plane);
double XSolve_Plane_Value(const XMasque_Strain_Plane *plane, double y, double z);
int XSolve_Add_Strain_States(const XSolve_Strain_State *a, const XSolve_Strain_State *b, XSolve_Strain_State *target);
int XSolve_Add_Strain_States_Checked(const XSolve_Strain_State *a, const XSolve_Strain_State *b,
                                     XSolve_Strain_State *target);
int XSolve_Sum_Strain_States(const XSolve_Strain_State *a, const XSolve_Strain_State *b, XSolve_Strain_State *target);
int XSolve_Strain_From_Plane(const double cart[4], XSolve_Strain_State *target);
int XSolve_Plane_From_Strain(const XSolve_Strain_State *state, double cart[4]);
int XSolve_Strain_From_Initial_Plane(const XMasque_Strain_Plane *plane, double s, XSolve_Strain_State *target);
int XSolve_Point_Strain(const void *unused, const XSolve_Strain_State *state, double y, double z, double *target);

// --- Law evaluation --------------------------------------------------------------------------
double XSolve_Shape(int kind, double eta, double p);
double XSolve_Shape_Slope(int kind, double eta, double p);
void XSolve_Get_Law_Factors(XSolve_Law_Factors *target);
void XSolve_Set_Law_Factors(const XSolve_Law_Factors *factors);
double XSolve_Side_Factors(double e, double *stress_factor, double *tangent_factor);
// Whether no side factors are switched on (every factor is then 1).
bool XSolve_Side_Factors_Off();
int XSolve_Segment_Value(const XMasque_Law_Segment *seg, double w, double e, double *stress, double *tangent);
int XSolve_Law_Value(const XMasque_Prepared *prep, double w, double e, double *stress, double *tangent);
int XSolve_Curve_Stress(const XMasque_Curve *curve, double e, double *stress);
int XSolve_Point_Stress(const XMasque_Model *model, const XMasque_Group *group, const XSolve_Strain_State *state,
                        double y, double z, double *strain, double *stress);

// --- Quadrature (strain e = work.strain + work.curvature * y' of the prepared data) -----------
int XSolve_Integrate_Points(const XMasque_Strain_Plane *plane, const XMasque_Prepared *prep,
                            const XMasque_Group *group, double w, XSolve_Result *res, int flags);
int XSolve_Integrate_Edge(const XMasque_Strain_Plane *plane, const XMasque_Prepared *prep, const XMasque_Node *a,
                          const XMasque_Node *b, double w, XSolve_Result *res, int flags);
// The edges of a polygon group, as XSolve_Integrate_Edge integrates each without a plane.
int XSolve_Integrate_Polygon(const XMasque_Prepared *prep, const XMasque_Group *group, double w, XSolve_Result *res,
                             int flags);
int XSolve_Integrate_Circle(const XMasque_Prepared *prep, const XMasque_Group *group, double w,
                            XSolve_Result *res, int flags);
int XSolve_Integrate_Lines(const XMasque_Prepared *prep, const XMasque_Group *group, double w, XSolve_Result *res);
// Line group with derivatives on request (the form the group integration uses).
int XSolve_Integrate_Lines_Flags(const XMasque_Prepared *prep, const XMasque_Group *group, double w,
                                 XSolve_Result *res, int flags);

// --- Integration -----------------------------------------------------------------------------
int XSolve_Set_Factors(const double factors[4]);
double *XSolve_Get_Factors(double target[4]);
int XSolve_Scale_Vector(double a[4], const double b[4]);
int XSolve_Apply_Factors(double v[4]);
double XSolve_Get_Prestrain_Scale();
void XSolve_Set_Prestrain_Scale(double scale);
int XSolve_Model_Has_Active_Plane(const XMasque_Model *model);
int XSolve_Integrate_Group(XMasque_Model *model, XMasque_Curve *curve, const XSolve_Strain_State *state,
                           XMasque_Group *group, double w, XSolve_Result *res, int flags);
int XSolve_Integrate_Model(XMasque_Model *model, const XSolve_Strain_State *state, XSolve_Result *res, double g,
                           int flags);
int XSolve_Integrate(XMasque_Model *model, const XSolve_Strain_State *state, double g, XSolve_Result *res);
int XSolve_Resultants(XMasque_Model *model, const XSolve_Strain_State *state, double g, double R[4]);
int XSolve_Add_Results(const XSolve_Result *a, const XSolve_Result *b, XSolve_Result *target);

// --- Section values --------------------------------------------------------------------------
int XSolve_Group_Section_Values(XMasque_Model *model, XMasque_Group *group, int level, double values[20]);
int XSolve_Section_Values(XMasque_Model *model, int32_t filter, int level, double values[20]);
int XSolve_Mean_Prestrain(XMasque_Model *model, int32_t filter, XSolve_Strain_State *out);

// --- Strain-state operations -----------------------------------------------------------------
int XSolve_Move_Strain_State(const XSolve_Strain_State *state, double y0, double z0, double phi,
                             XSolve_Strain_State *target, int option);
int XSolve_Move_Strain_State_Frame(const XSolve_Strain_State *state, const double frame[3],
                                   XSolve_Strain_State *target, int option);
int XSolve_Move_Resultants(const double R[4], double y0, double z0, double phi, double target[4], int option);
int XSolve_Move_Resultants_Frame(const double R[4], const double frame[3], double target[4], int option);
int XSolve_Return_Resultants(const double R[4], double y0, double z0, double phi, double target[4], int option);
int XSolve_Return_Resultants_Frame(const double R[4], const double frame[3], double target[4], int option);
// {axis angle, foot y, foot z}; 0 also for the zero state, which has no neutral axis.
int XSolve_Neutral_Axis(const XMasque_Model *model, const XSolve_Strain_State *state, double target[3]);
int XSolve_Node_Box(const XMasque_Model *model, double box[4], int option);
int XSolve_Split_Resultants(XMasque_Model *model, const XSolve_Strain_State *state, double g, double target[6]);

// --- Strain extremes, domains, utilisation ---------------------------------------------------
int XSolve_Group_Extent(const XMasque_Group *group, double *lowest, double *highest);
int XSolve_Group_Strain_Extremes(XMasque_Model *model, const XSolve_Strain_State *state, XMasque_Group *group,
                                 XSolve_Strain_Extremes_Record *rec);
int XSolve_Strain_Extremes(XMasque_Model *model, const XSolve_Strain_State *state, XSolve_Strain_Extremes_Record *rec);
int XSolve_Strain_Extremes_Checked(XMasque_Model *model, const XSolve_Strain_State *state,
                                   XSolve_Strain_Extremes_Record *rec);
// target = {angle, strain at the low point, strain at the high point}
int XSolve_State_From_Extremes(XMasque_Model *model, const double target[3], int flags, XSolve_Strain_State *out);
// request = {angle, domain parameter t}
int XSolve_Domain_Strain_State(XMasque_Model *model, const double request[2], XSolve_Strain_State *out);
int XSolve_Domain_Resultants(XMasque_Model *model, const double request[2], double g, double R[4]);
int XSolve_Domain_Extremes(XMasque_Model *model, const double request[2], XSolve_Strain_Extremes_Record *rec);
int XSolve_Domain_Sensitivity(XMasque_Model *model, const double request[2], double h, double out[4]);
int XSolve_Strain_Utilisation(XMasque_Model *model, const XSolve_Strain_State *state, double out[3]);
