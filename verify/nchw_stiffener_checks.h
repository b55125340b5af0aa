// The stiffener and rib checks of one connection side in one load case: the column's compression,
// tension, intermediate and diagonal stiffeners, the stiffener in the corner of a haunched beam and
// the triangular rib, each checked as a rib under the force the stiffener-force step gives it.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Case_Result;

// Checks the stiffeners of side `side` (0 right, 1 left) of the load case `c`; v is set for a
// vertical frame corner (frame joint of sub-kind 2). The largest utilisation goes into the side's
// u_ss (never replacing an error marker) and from there into u_max and case_u_max. Writes the
// "Nachweis der Stegsteifen" chapter with a list. 1 when a check failed or a needed stiffener plate
// is missing (u_ss, u_max and case_u_max then -1), else 0; a side without stiffeners, haunch
// stiffener and triangular rib returns 0 and writes nothing.
int Nchw_Stiffener_Checks(Anschluss_Record *rec, int side, Anschluss_Case_Result *c, int v, FILE *list, int level);
