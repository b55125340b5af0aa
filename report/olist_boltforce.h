// Report writers shared by several checks: the forces of an eccentric bolt group by the
// elastic method, and the material factor epsilon with its derivation.
#pragma once

#include <cstdio>

void Bolt_Group_Polar_Moment(int n, const double *y, const double *z, const double *w, double *yc, double *zc,
                             double *a, double *izz, double *iyy, double *ip, int mode, double ry, double rz);
double OList_Write_Bolt_Group_Forces(int n, const double *y, const double *z, const double *w, double vy,
                                     double vz, double mx, double y0, double z0, int selected, int mode,
                                     double *ty, double *tz, double *unresisted, FILE *list, int head);
double OList_Write_Epsilon(double fy, double e, FILE *list);
