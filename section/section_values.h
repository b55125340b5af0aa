// Closed-form section values without the engine: rolled profile classes from their main
// dimensions, sections of one to three rectangular plates and round sections, and the torsion
// constant of a solid rectangle. Lengths in the units of the input (cm in the system).
#pragma once

#include <cstdint>

// What Section_Profile_Values computed (flags) and its values; cleared at every call.
enum { SECTION_PROFILE_GEOMETRY = 0x2, SECTION_PROFILE_TORSION = 0x4 };
struct Section_Profile_Record {
    int32_t flags;
    double width, depth;
    double area;
    double y_c, z_c;  // centroid in the frame centred on the bounding box (y across, z down)
    double i_t;
    double alpha;     // principal angle (radians)
    double i_1, i_2;  // principal second moments
    double w1_max, w1_min;  // I_1 / v_max, I_1 / v_min
    double w2_max, w2_min;  // I_2 / u_max, I_2 / u_min
    double wpl_1, wpl_2, i_w;  // never computed here
};

// Profile classes 1 to 7 take h, b, t_w, t_f; class 13 (I of two flanges) h, t_f1, t_f2, t_w, b1,
// b2. Mode bits: SECTION_PROFILE_GEOMETRY, SECTION_PROFILE_TORSION. 1 when computed; 0 for no
// record, no dimensions or a class without a rule (the record is then left zero).
int Section_Profile_Values(int profile_class, const float *dims, int mode, Section_Profile_Record *out);

// Plate-built and round sections: type 1 flat (d0 wide, d1 deep), 2 tee of plates, 3 I of plates,
// 4 round bar (d1 = 0) or tube, 99 values given in m units. Writes r0 to r16 (area, W_T, the four
// elastic moduli, the two shear areas, I_1, I_2, I_T, centroid, extents) as far as wanted reaches;
// slots from 17 up to wanted are cleared. Returns 0.
enum { SECTION_PLATE_VALUES = 17 };
int Section_Plate_Values(int type, const float *dims, double *out, int wanted);

// Torsion constant (into *i_t) of a solid a x b rectangle; returns its torsional modulus W_T.
double Section_Rect_Torsion(double *i_t, double a, double b);
