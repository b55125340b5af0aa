// Parts of the girder models the sketch tests draw: a welded girder of a section type, a flat-bar
// stiffener, and a flat crane rail lying floating on a pad, held by clamps with M16 bolts.
#pragma once

#include "details_girder_model.h"
#include "mat_record.h"
#include "profile_record.h"

namespace details_sketch {

// Welded section of the type with 5 mm welds, equal flanges, built.
inline void welded_girder(Profile_Record &g, int type, double h, double b, double t_w, double t_f) {
    g.origin = PROFILE_ORIGIN_PARAMETRIC;
    g.type = type;
    g.h = h, g.t_w = t_w, g.b_o = g.b_u = b, g.t_o = g.t_u = t_f;
    g.a_top = g.a_bottom = 5.0;
    Mat_Init(&g.mat);
    Profile_Build(&g, nullptr, 0, "");
}

inline void flat_bar(Profile_Record &p, double h, double t) {
    p.origin = PROFILE_ORIGIN_PARAMETRIC;
    p.type = PROFILE_FLAT;
    p.h = h;
    p.t_w = t;
    Mat_Init(&p.mat);
    Profile_Build(&p, nullptr, 0, "");
}

// A flat rail 60 x 40 mm on a pad, floating, with clamps and M16 bolts 30 mm from the rail.
inline void floating_rail(Details_Girder_Model *m) {
    m->crane = 1;
    Details_Crane_Record &c = m->crane_block;
    c.rail_type = DETAILS_RAIL_FLAT, c.b_k = c.b_r = 60, c.h_r = c.h = 40;
    c.fixing = DETAILS_FIXING_FLOATING, c.connection_kind = 0, c.rail_pad = 1, c.bolt_distance = 30;
    c.fasteners.size = 5, c.fasteners.d = 16, c.fasteners.d_e = 30, c.fasteners.t_k = 10, c.fasteners.t_m = 13;
    c.fasteners.t_p = 4, c.fasteners.d_p = 30, c.fasteners.washers = 2;
}

} // namespace details_sketch
