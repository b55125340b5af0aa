// Plate buckling factors of EN 1993-1-5: the critical stress of a panel with k_sigma of internal and
// outstand elements, the reduction factor rho, k_tau and tau_cr, the web slenderness and chi_w,
// and the shear lag factors beta. Pure functions; the list output writes the derivation.
#pragma once

#include <cstdio>

#include "plate_record.h"

// Euler stress sigma_E = pi^2 E t^2 / (12 (1 - nu^2) b^2) of a panel of width b; 0 when b, t or
// 1 - nu^2 leave it undefined (not computable).
double Buckle_Euler_Stress(double E, double nu, double t, double b);

// k_sigma for the edge stresses' ratio psi: two-sided (internal element) or an outstand with the
// larger stress at the free edge (free_edge_larger) or at the supported edge.
double Buckle_K_Sigma(int two_sided, int free_edge_larger, double psi);

// sigma_cr,p = k_sigma sigma_E of the panel (E, nu, t, width b) under the edge stresses sigma_a and
// sigma_b (compression positive; for an outstand sigma_a at the supported edge). psi goes to *psi.
// 0 with the calculation-error line when sigma_E is not computable.
double Buckle_Critical_Stress(const Plate_Record *panel, int two_sided, double *psi, double sigma_a,
                              double sigma_b, FILE *list, int level);

// rho of a two-sided or an outstand panel at the slenderness lambda_p and the stress ratio psi.
double Buckle_Reduction_Rho(int two_sided, FILE *list, int level, double lambda_p, double psi);

// k_tau of a web without longitudinal stiffeners for the panel length a and the web depth h_w; an
// unstiffened web (a < 0.001) takes the limit 5.34 of a very long panel.
double Buckle_K_Tau(double a, double h_w);

// tau_cr = k_tau sigma_E of the web panel (width b = h_w, length l = a); 0 when not computable.
double Buckle_Shear_Critical_Stress(const Plate_Record *panel, FILE *list, int level);

// lambda_w = 0.76 (f_yw / tau_cr)^0.5 and chi_w of it; 0 when guard < 0.001 or tau_cr is 0.
double Buckle_Shear_Slenderness_Chi_W(const Plate_Record *panel, int rigid_end_post, FILE *list, double guard,
                                      int level);

// eta of EN 1993-1-5 from the active annex (1.0 without an annex block).
double Buckle_Eta(void);

// chi_w of Table 5.1 at lambda_w with or without a rigid end post.
double Buckle_Shear_Reduction_Chi_W(int rigid_end_post, FILE *list, int level, double lambda_w);

// Shear lag factor beta: kind 0 end support (beta_0), 1 sagging (beta_1), 2 hogging (beta_2); 0 for
// another kind or t, L_e, b_0 below 0.001. kappa = alpha_0 b_0 / L_e goes to *kappa when given.
double Buckle_Shear_Lag_Beta(int kind, double *kappa, double alpha_0, double b_0, double t, double L_e);
