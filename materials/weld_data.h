// The fields of one weld (kind, throat, length and the geometry of the joint or hole it fills),
// kept here so that the weld input block of the pages can edit them; the weld's operations and
// rules stay with the weld checks.
#pragma once

enum { WELD_FILLET = 0, WELD_SLOT = 1, WELD_BUTT = 2, WELD_PLUG = 3 };

// The least effective throat of a fillet weld, 3 mm (EN 1993-1-8, 4.5.2(2)). Every rule that
// raises a throat to it, marks a throat below it or requires it takes this value and the test
// below, so 3.0 mm is enough everywhere and 2.99 mm nowhere. A throat of 0.01 mm or less is no weld.
constexpr double Weld_Min_Throat = 3.0;
constexpr double Weld_No_Throat = 0.01;

// true when the throat a (mm) is below the minimum; the margin only absorbs rounding noise.
constexpr bool Weld_Throat_Below_Min(double a) { return a < Weld_Min_Throat - 1e-9; }

// true when a weld exists and its throat is below the minimum: the throats that are raised to it.
constexpr bool Weld_Throat_To_Raise(double a) { return a > Weld_No_Throat && Weld_Throat_Below_Min(a); }

struct Weld_Record {
    int kind;            // WELD_*
    double a;            // effective throat (plug weld: its thickness)
    double e;            // deep penetration depth, 0 none
    double l_w;          // weld length, 0 none
    double angle;        // opening angle between the plates; below 0.1 a butt joint in line
    double d;            // slot width or hole diameter
    double l;            // slot or hole length
    int full_pen;        // butt welds: 1 full penetration
    int full_length;     // fillet welds: 1 executed over the full length
};
