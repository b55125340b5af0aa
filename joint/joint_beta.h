// The values a basic component takes from its side as a whole: the transformation parameter beta_j,
// the longitudinal compressive stresses of column and beam web, the column stiffener at the loaded
// beam flange, the class of the beam and the shear force of the moment-shear interaction.
#pragma once

#include <cstdio>

struct Anschluss_Geometry;
struct Anschluss_Case_Result;

// Writes the transformation block of the side result of the given side (0 right, 1 left) for
// component n, with its justifying lines when a list is given and the detail level is 1 or more.
// buckling_switch: the record's web-buckling switch (beam stiffeners for component 20).
void Joint_Transformation_Beta(const Anschluss_Geometry *geometry, int side, int n, Anschluss_Case_Result *c,
                               int buckling_switch, double gamma_m0, FILE *list, int level);
