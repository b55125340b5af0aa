// A member as a three-dimensional body: its cross-section's region tables swept along a straight
// axis, written as side faces and end caps into an open text file.
#pragma once

#include <cstdio>

struct Profil_Geometry;

// The section's frame in space: the axis direction a (start to end), the section's y and z axes.
struct Profil_Body_Frame {
    double a[3], e_y[3], e_z[3];
};

// Writes the body of the geometry's region tables (built here in the given outline mode), or of
// the current region tables when geometry is null; value goes into every face header. The
// region tables are freed afterwards.
void Profil_Export_Body(Profil_Geometry *geometry, FILE *file, int value, int mode, const double start[3],
                        const double end[3], const Profil_Body_Frame *frame);
