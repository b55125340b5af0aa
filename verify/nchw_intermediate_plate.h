// The check of the intermediate plate ("Zwischenblech") of a welded beam splice or of a welded
// frame joint of sub-kind 3: the plate in tension or compression under the beam's flange forces
// and in shear under the web's shear force, the shear possibly governed by the web welds.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Case_Result;

// One load case. c: the element of the calculation model; c2: the element of a second calculation
// model or null (its utilisation is entered too, and its flange forces, web shear and web weld at
// the column count). Writes u_zp of side 0 and enters it into u_max and case_u_max of each element.
// A force that meets no resistance above 0.001 N is a check that could not be made: u_zp -1.
// 0 when the plate was checked or needs no check (not a splice or frame joint of sub-kind 3, not
// welded, plate 0.1 mm or thinner, no element); the failed data check's value; or 1 when a
// resistance could not be computed.
int Nchw_Intermediate_Plate_Check(const Anschluss_Record *record, Anschluss_Case_Result *c, Anschluss_Case_Result *c2,
                                  FILE *list, int level);
