// The elastic shear-panel check of one connection side in one load case: the column web panel
// between the column flanges and the plates at the beam flanges as an ideal shear panel, loaded by
// the members at its four edges, with its edge members and the weld of a web plate.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Case_Result;

// Checks the panel of side `side` (0 right, 1 left) of the load case `c`: its largest utilisation
// raises the side's u_sw and from there u_max and case_u_max. Writes the "Elastischer
// Schubfeldnachweis" chapter with a list. 1 when the panel cannot be checked ("kein Nachweis
// möglich": no bounding plates, or a panel dimension of 0.001 mm or less) or the check ends with an
// error marker in u_sw; else 0.
int Nchw_Elastic_Shear_Panel(Anschluss_Record *rec, int side, Anschluss_Case_Result *c, FILE *list, int level);
