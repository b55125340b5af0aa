// The tension strap of a side: the strap in tension on its net section, its bolts at the beam
// flange in shear and bearing, and the end-plate bolts in shear and bearing, with the list text.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Case_Result;
struct Gk9_Record;
struct Gk11_Record;
struct Gk12_Record;

// Verifies the strap of the side (0 right, 1 left) in the load case; stores U_z in the side result
// and raises the case's utilisation with it. Returns 1 when a check failed (U_z -1: the case has
// failed), else 0. The heading level is the same on return as on entry.
int Nchw_Check_Tension_Strap(Anschluss_Record *work, int side, Anschluss_Case_Result *c, FILE *list, int level);

// The basic components the check drives (the real ones by default); tests set their own.
struct Nchw_Strap_Components {
    int (*gk9_check)(Gk9_Record *, FILE *, int, int);
    int (*gk9_compute)(Gk9_Record *, FILE *, int);
    int (*gk11_check)(Gk11_Record *, FILE *, int, int);
    int (*gk11_compute)(Gk11_Record *, FILE *, int);
    int (*gk12_check)(Gk12_Record *, FILE *, int, int);
    int (*gk12_compute)(Gk12_Record *, FILE *, int);
};
// null: back to the real components.
void Nchw_Set_Strap_Components(const Nchw_Strap_Components *components);
