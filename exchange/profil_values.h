// Section values of a rolled profile computed from its dimensions: the outline with root and toe
// radii (tapered flanges where the series has them) integrated exactly, plastic moduli about the
// equal-area axes, and the torsion and warping constants by the formulas of the producers' tables.
#pragma once

struct Profil_Dimensions {
    char family;      // D I and H sections, T tees (halves of I sections), U channels, L angles, R rectangular
                      // and K circular hollow sections
    double h, b;      // depth and width in mm (angles: the first and second leg; K: diameter in h)
    double tw, tf;    // web and flange thickness (angles and hollow sections: the wall in both)
    double r1, r2;    // root and toe radius (R: outer and inner corner radius)
    double slope;     // inner flange slope in percent, 0 for parallel flanges
    double tf_at;     // distance from the flange tip at which tf is measured (tapered flanges)
};

// Fills the 35 catalogue values in cm units (positions as PROFIL holds them). 1 when done; 0 for
// an unknown family or dimensions that make no section.
int Profil_Compute_Values(const Profil_Dimensions *d, float *values);
