// Lateral-torsional buckling of a cantilever of I section (EN 1993-1-1 6.3.2): the elastic critical
// moment from a thin-walled beam model (lateral deflection and twist with warping, the root held
// against lateral deflection and twist and, as the joint gives it, against warping, the tip free)
// and the design resistance M_b,Rd by 6.3.2.2 or 6.3.2.3 with the rule of 6.3.2.2(4).
#pragma once

#include "profile_record.h"

// A prismatic cantilever x = 0 (root) .. L (free tip) under a point load P at x = a, acting
// downward (P > 0) at the height e above the shear centre, and a moment M_0 constant over
// 0 <= x < a. Moments are positive where they compress the top flange: the point load gives
// M(x) = -P (a - x) + M_0 for x < a and 0 beyond.
struct Ltb_Cantilever {
    double L = 0;              // length, mm
    double a = 0;              // position of the point load, 0 < a <= L, mm
    double E = 0, G = 0;       // N/mm²
    double I_z = 0;            // second moment of area about the weak axis, mm⁴
    double I_T = 0;            // torsion constant, mm⁴
    double I_w = 0;            // warping constant, mm⁶
    double beta_top = 0;       // Wagner coefficient, mm: positive where the top flange is the larger
    double e = 0;              // height of the load's point above the shear centre, mm
    double P = 0;              // point load, N (downward positive)
    double M_0 = 0;            // moment constant over 0 <= x < a, Nmm
    bool warping_held = true;  // warping held at the root
};

// The factor by which the loads of the model are raised until it buckles: the smallest positive
// eigenvalue of the finite element model (Hermite beam elements with the lateral deflection, its
// slope, the twist and its rate at each node; the geometric stiffness of the moment, of the
// Wagner term and of the load's height), solved as a generalized eigenproblem. Infinity where no
// load of that sense makes it buckle; below 0 for a model that cannot be built (a length, a
// load position or a stiffness not above 0, no load).
double Ltb_Critical_Factor(const Ltb_Cantilever &c, int elements = 48);

// The section values of an I section that the model takes: the weak-axis values, the height of
// the top of the top flange above the shear centre and the Wagner coefficient (the approximation
// of Kitipornchai and Trahair, 0 for a doubly symmetric section). false for any other section.
struct Ltb_Section_Values {
    double I_z = 0, I_T = 0, I_w = 0;
    double top_above_shear_centre = 0;     // mm
    double bottom_below_shear_centre = 0;  // mm
    double beta_top = 0;                   // mm
};
bool Ltb_I_Section_Values(const Profile_Record *p, Ltb_Section_Values *out);

// The values of the annex that the design resistance takes.
struct Ltb_Annex_Values {
    double lambda_LT0 = 0.4;  // 6.3.2.3(1)
    double beta = 0.75;       // 6.3.2.3(1)
    int f_given = 0;          // 6.3.2.3(2): f is the stored value
    double f = 1.0;
    int kc_from_table = 1;  // 6.3.2.3(2): k_c from Table 6.6 (no row for a cantilever: 1.0)
    double kc = 1.0;
};

// The design resistance to lateral-torsional buckling of a member of I section.
struct Ltb_Design {
    int method = 0;    // 0: general case (6.3.2.2), 1: rolled or equivalent welded (6.3.2.3)
    char curve = 'd';  // buckling curve of Table 6.4 / 6.5
    double alpha_LT = 0;
    double lambda_LT0 = 0;  // the plateau of the method applied
    double beta = 1.0;
    double lambda_LT = 0;  // λ̄_LT = sqrt(W_y f_y / M_cr)
    double phi_LT = 0;
    double chi_LT = 0;
    double kc = 1.0, f = 1.0;
    double chi_LT_mod = 0;    // χ_LT,mod (6.3.2.3(2)); χ_LT in the general case
    double M_b_Rd = 0;        // Nmm
    double U = 0;             // M_Ed / M_b,Rd; M_b,Rd and U 0 where the check is left out
    bool negligible = false;  // 6.3.2.2(4): λ̄_LT <= λ̄_LT,0 or M_Ed/M_cr <= λ̄²_LT,0
};

// M_Ed and M_cr in Nmm (M_cr > 0, infinity allowed), W_y in mm³, f_y in N/mm². h/b and whether the
// section is rolled select the curve; rolled_or_welded_i selects 6.3.2.3 over the general case.
// The plateau of 6.3.2.2(4) is that of the method applied (0.2 in the general case).
Ltb_Design Ltb_Design_Resistance(double M_Ed, double M_cr, double W_y, double f_y, double gamma_M1, bool rolled,
                                 double h_over_b, bool rolled_or_welded_i, const Ltb_Annex_Values &annex);
