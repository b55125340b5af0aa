// Wheel loads of crane runways: the effective loaded length under a wheel on the rail and on the
// lower flange, the web bending stress of an eccentric wheel. The local stresses of the lower
// flange are declared with the other check steps in details_checks.h.
#pragma once

#include <cstdio>

#include "details_crane.h"
#include "profile_record.h"

// l_eff in mm of a wheel on the rail over the upper flange.
double Details_Crane_Leff_Web(const Profile_Record *girder, const Details_Crane_Record *crane, FILE *list, int level);
// l_eff in mm of a wheel on the lower flange by its position (0 unsupported flange end, 1 away
// from the ends, 2 at a buffer stop, 3 supported flange end), n the wheel's distance from the
// flange edge, x_w the wheel spacing, x_e the distance from the girder end; -1.0 when none applies.
double Details_Crane_Leff_Flange(const Profile_Record *girder, int position, double n, double x_w, double x_e,
                                 FILE *list, int level);
// sigma_T,Ed in N/mm² of a wheel load F at the eccentricity e_y with transverse stiffeners at the
// spacing a; 0.0 without web bending, -1.0 without stiffeners (a below 0.001 mm).
double Details_Web_Bending_Stress(const Profile_Record *girder, double e_y, double a, double F,
                                  const Details_Crane_Record *crane, FILE *list, int level);
