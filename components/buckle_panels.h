// Panel buckling checks of EN 1993-1-5 built on the plate buckling factors: the shear buckling
// resistance of a web with its flanges and the reduced stress method for a panel.
#pragma once

#include <cstdio>

#include "plate_record.h"

// V_b,Rd = min(V_bw,Rd + V_bf,Rd, eta f_yw h_w t_w / (sqrt3 gamma_M1)) in N of the web (b = h_w,
// l = a, t = t_w) between flange 1 and flange 2 (b_f, t_f) under N_Ed (N) and M_Ed (Nmm). A web
// without transverse stiffeners (a < 0.001) gets no flange contribution. V_bw,Rd goes to *V_bw_Rd.
double Buckle_Shear_Resistance(const Plate_Record *web, const Plate_Record *flange_1, const Plate_Record *flange_2,
                               int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0, double gamma_M1,
                               double *V_bw_Rd, FILE *list, int level);

// Utilisation of a panel (width b for the normal stresses, depth h for the shear) by the reduced
// stress method; a value between 1 and 1.001 counts as 1.000. The switch and value are not used.
double Buckle_Reduced_Stress_Check(const Plate_Record *panel, double h, int two_sided, double sigma_1,
                                   double sigma_2, double tau_Ed, double gamma_M1, int unused_switch,
                                   double unused_value, FILE *list, int level);
