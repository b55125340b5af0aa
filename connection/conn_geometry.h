// Geometry helpers of the connection model that depend only on sections and angles: half depths
// of flanges in contact, the inner lever arm, haunch height and angle, and the clear web depth
// between the roots or the welds of a supplementary web plate.
#pragma once

#include <cstdio>

#include "profile_record.h"

// (e < -0.1 ? t - e : t) / 2
double ConnGeo_Half_Depth(double t, double e);
// z = h - half depths of both flanges; the distances of the flange centres from the centroid.
double ConnGeo_Inner_Lever_Arm(const Profile_Record *section, double e_o, double e_u, double *top,
                               double *bottom, FILE *list, int level);
// h_v = L_v (tan alpha_v - tan alpha_b), 0 for no haunch; with a buffer (at least 200 bytes) the
// derivation text is formatted into it.
double ConnGeo_Haunch_Height(double L_v, double alpha_b, double alpha_v, char *text);
// atan(tan alpha_b + h_v / L_v) in degrees, 0 unless both lengths exceed 0.1.
double ConnGeo_Haunch_Angle(double L_v, double alpha_b, double h_v);
// h - (max(w, r_o) + max(w, r_u) + t_fo + t_fu) with w the weld leg of the web plate.
double ConnGeo_Clear_Web_Depth(const Profile_Record *section, double a_s, double t_s);
