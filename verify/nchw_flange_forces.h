// The forces the basic components of one side carry in one load case: the shear of the column web
// panel, the forces of the beam's tension and compression flange at the face, and the design force
// of any component at one of its load points.
#pragma once

#include <cstdio>

struct Anschluss_Geometry;
struct Anschluss_Side_Result;

// A replacement for the joint's lever arm of a side that is not welded: z with the distances z_o
// and z_u from the beam axis to its upper and lower end (mm). Null in the programs, where
// Stiff_Lever_Arm gives it; tests set it to hand in a lever arm of their own.
typedef double (*Nchw_Lever_Arm_Fn)(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r,
                                    double *z_o, double *z_u);
extern Nchw_Lever_Arm_Fn Nchw_Lever_Arm_Hook;

// z of the side with z_o and z_u (either may be null): flange centres of the face section on a
// welded side, the joint's lever arm (Stiff_Lever_Arm) otherwise; z <= 0.001 means none.
double Nchw_Side_Lever_Arm(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, double *z_o,
                           double *z_u);

// All forces in N; `sides` are the two side results of the load case (right, left). Nothing is
// written without a list or below level 1.
// V_c,w,Ed = (M_d1 - M_d2)/z + (V_c2 - V_c1)/2; 0 for a splice, below 0.001 N and for a side of a
// two-sided bracket, whose panel the bracket checks apart (Anschluss_Geometry::two_sided_bracket).
double Nchw_Column_Web_Shear_Force(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *sides,
                                   FILE *list, int level);
// N'_b,t = (M_d - N_d z_bu)/z at the face; on a welded side, or when it vanishes, the stored N_b,t.
double Nchw_Flange_Tension_Force(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, FILE *list,
                                 int level);
// N'_b,c = (N_d z_bo + M_d)/z at the face; on a welded side, or when it vanishes, the stored N_b,c.
double Nchw_Flange_Compression_Force(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r,
                                     FILE *list, int level);
// F_Ed of basic component `component` (1..20) at load point `point` (0, 1, 2); 0 for a component or
// load point without a rule. The text is "F_Ed" with, at level 2, its formula and the value,
// without a line end: the caller completes the line.
double Nchw_Face_Flange_Forces(int component, int point, const Anschluss_Geometry *g, int side,
                               const Anschluss_Side_Result *sides, FILE *list, int level);
