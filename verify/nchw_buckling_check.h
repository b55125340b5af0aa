// The web buckling check of one connection side in one load case: the column web panel between the
// column stiffeners and the web of a haunched beam between its stiffeners, each handed to the
// effective cross-section method or to the reduced stress method.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Case_Result;
struct Profile_Record;

// The "Beulnachweis" of side `side` (0 right, 1 left) of the load case `c`: the method writes the
// side's u_sc, which is carried into u_max and case_u_max. 1 when the column panel is not bounded
// by stiffeners, a panel has no length, or a method failed; else 0.
int Nchw_Buckling_Check(Anschluss_Record *rec, int side, Anschluss_Case_Result *c, FILE *list, int level);

// The line of what a panel check asks of the stiffeners that bound it: "s. Nachweis der
// Stegsteifen" when the stiffener check runs, else the purple demand for it.
void Nchw_Stiffener_Requirement_Line(FILE *list, bool stiffener_checks);

// Web buckling of a member section by effective cross-sections (arguments as for
// Nchw_Buckling_Reduced_Stress, with the sketch switch of the print settings). 1 on a failure.
int Nchw_Buckling_Effective_Section(Profile_Record *section, int n_s, int K, double t_s, double a, double N,
                                    double M, double V, double gamma_M0, double gamma_M1, int S, double *u,
                                    FILE *list, int level, int sketch);
