// The triangular rib in the corner between column flange and the beam's compression flange: the
// force it can carry by its plate and welds, its rib check, and the extra resistance it gives
// the beam flange in compression (at most 20 % of that resistance).
#pragma once

#include <cstdio>

struct Plate_Record;
struct Profile_Record;

// Extra resistance dF_c,f,Rd (N) of the rib against F_c,f,Rd (N): 0 when the rib is ineffective.
// c_R corner cut, a_w throat of the rib's welds (0.001 or less: no welds, the rib carries nothing
// and says so), mm. dV_Rd is part of the interface and left unwritten.
double Joint_Triangular_Rib(const Plate_Record *rib, double *dV_Rd, FILE *list, double c_R, double a_w,
                            double gamma_M0, double gamma_M2, double F_c_f_Rd, int level);

// The rib check the triangular rib runs (the signature of Rib_Check); tests install one that
// answers with a chosen utilisation. Null restores Rib_Check. Returns the one installed before.
using Joint_Rib_Check_Fn = int (*)(const Profile_Record *section, int mode, int parts, int method, double F, int n,
                                   const Plate_Record *rib, double cut, double a_F, double a_S, double contact,
                                   double unused, double gamma_M0, double gamma_M2, double *U_max,
                                   double *web_share, FILE *list, int level);
Joint_Rib_Check_Fn Joint_Set_Rib_Check(Joint_Rib_Check_Fn fn);
