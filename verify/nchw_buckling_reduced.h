// Web buckling of one web panel by the method of reduced stresses: the stresses at the ends of the
// straight part of the web from the member forces, with web plates counted into the web thickness.
#pragma once

#include <cstdio>

struct Profile_Record;

// Checks the web of `section` (panel length a, n_s web plates of thickness t_s; 0 counts as the
// web's own) under N (compression positive), M and V (N, Nmm). K: the section class exceeds the
// method's limit (else only the shear enters); S: the web needs a shear-buckling check (else the
// shear does not enter). *u (required) receives the larger of 0 and the plate check's utilisation.
// The section is the same record before and after the call. Returns 0.
int Nchw_Buckling_Reduced_Stress(Profile_Record *section, int n_s, int K, double t_s, double a, double N, double M,
                                 double V, double gamma_M0, double gamma_M1, int S, double *u, FILE *list,
                                 int level);

// Shared by both buckling methods: the web thickened by n_s web plates of thickness t_s (0 counts
// as the web's own) to t_w + n_s t_s / 2, with its values and, given a list, its line.
void Nchw_Buckling_Thicken_Web(Profile_Record *section, int n_s, double t_s, FILE *detail);
// The flange-centre stresses sigma_o, sigma_u and tau = |V|/A_v; true when none of them is a
// compression or shear of 0.001 or more, with the "keine Beulgefahr" line written.
bool Nchw_Buckling_No_Risk(const Profile_Record *section, double N, double M, double V, FILE *list, int level);
