// The fields of one weld (kind, throat, length and the geometry of the joint or hole it fills),
// kept here so that the weld input block of the pages can edit them; the weld's operations and
// rules stay with the weld checks.
#pragma once

enum { WELD_FILLET = 0, WELD_SLOT = 1, WELD_BUTT = 2, WELD_PLUG = 3 };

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
