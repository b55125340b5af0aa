// The cross-section and member check: elastic stresses over the line model, at most one plastic
// method, the normal, shear and comparison stress checks, plate slenderness for the class the
// result demands and flexural buckling, with the derivation written to the check's report stream.
#pragma once

#include "plastic_methods.h"
#include "xs_check_types.h"

#include <cstdint>
#include <cstdio>

// A stress point of the elastic evaluation: y, z relative to the centroid (cm), sigma, tau,
// sigma_v (kN/cm2).
struct XsCheck_Stress_Point {
    double y, z, sigma, tau, sigma_v;
};

struct XsCheck_Result_Record {
    int32_t mode_in, mode_out, flags;
    int32_t cls;  // -1 not determined; after the c/t check 0, 1, 2 for class 1, 2, 3
    XsCheck_Code_Word code;
    Tsv_Result tsv;
    TsvEx_Result tsv_ex;
    // smallest sigma, largest sigma, largest |sigma|, smallest tau, largest tau, largest |tau|,
    // largest sigma_v
    XsCheck_Stress_Point points[7];
    double f_yd, tau_rd, sigma_v_rd;  // kN/cm2
    double u_sigma, u_tau, u_v, u_el;
    Plo_Result plo;
    double u_ct_internal, u_ct_outstand, u, u_ct_max, u_b, u_max;
};

// Bits of the flags word beyond the mode bits.
enum : uint32_t {
    XSCHECK_F_NORMAL = 0x100,
    XSCHECK_F_STRESSES = 0x700,
    XSCHECK_F_ELASTIC = 0x800,
    XSCHECK_F_SLENDERNESS = 0x1000,
    XSCHECK_F_GOVERNING = 0x2000,
    XSCHECK_F_PLASTIC = 0x4800,
    XSCHECK_F_INTERACTION = 0x4F00,
    XSCHECK_F_PLASTIC_FAILED = 0x11008000,
    XSCHECK_F_INTERACTION_FAILED = 0x11008700,
    XSCHECK_F_NOT_BUILT = 0x1F008000,
    XSCHECK_F_VALUES_ONLY = 0x2900,
};

// The outputs of one check (all set to 0 at entry): stresses in MN/m2, M_gr in kNm.
struct XsCheck_Outputs {
    double sigma_o, sigma_u, tau, sigma_v, sigma_gov, m_gr, u_ct_internal, u_ct_outstand, u, u_b;
};

// Forces: N, V_y, V_z (kN), T_t, M_y, M_z, T_w (kNm), B (kNm2). member_flags bit 2 (4): the plastic
// check demands class 1; spatial 0 the plane, 1 the spatial reading; source and messages go to the
// section build; record may be null. Returns the flags word.
uint32_t XsCheck_Check(const XsCheck_Code_Word *code, double N, double V_y, double V_z, double T_t, double M_y,
                       double M_z, double T_w, double B, const Section_Head *head, const char *name,
                       const Section_Check_Values *values, double gamma_m0, double *sigma_o, double *sigma_u,
                       double *tau, double *sigma_v, double *sigma_gov, double *M_gr, double *U_ct_internal,
                       double *U_ct_outstand, double *U, double gamma_m1, double *U_b, int member_flags, int spatial,
                       FILE *source, FILE *messages, XsCheck_Result_Record *record);

// The same with one partial factor for gamma_M0 and gamma_M1; U_b stays in the record.
uint32_t XsCheck_Check_Member(const XsCheck_Code_Word *code, double N, double V_y, double V_z, double T_t,
                              double M_y, double M_z, double T_w, double B, const Section_Head *head,
                              const char *name, const Section_Check_Values *values, double gamma_m,
                              double *sigma_o, double *sigma_u, double *tau, double *sigma_v, double *sigma_gov,
                              double *M_gr, double *U_ct_internal, double *U_ct_outstand, double *U,
                              int member_flags, int spatial, FILE *source, FILE *messages,
                              XsCheck_Result_Record *record);

// Seven forces (no warping torsion) or all eight, no record, one partial factor.
uint32_t XsCheck_Check_No_Warping_Torsion(const XsCheck_Code_Word *code, double N, double V_y, double V_z,
                                          double T_t, double M_y, double M_z, double B, const Section_Head *head,
                                          const char *name, const Section_Check_Values *values, double gamma_m,
                                          XsCheck_Outputs *out, int member_flags, int spatial, FILE *source,
                                          FILE *messages);
uint32_t XsCheck_Check_Forces(const XsCheck_Code_Word *code, const double *forces, const Section_Head *head,
                              const char *name, const Section_Check_Values *values, double gamma_m,
                              XsCheck_Outputs *out, int member_flags, int spatial, FILE *source, FILE *messages);
