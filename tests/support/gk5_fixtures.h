// Fixture of the end-plate component tests and benchmark: an extended end plate 200 x 20 x 500 mm
// in S235 with one row in the overhang and two rows between the flanges of a welded beam 400 mm
// deep, two preloaded M20 10.9 bolts per row, user factors gamma_M0 1.0, gamma_M2 1.25,
// gamma_M7 1.1, the standard method and the welds left out of the T-stub resistance.
#pragma once

#include "gk5_endplate.h"

namespace gk5_test {

inline Gk5_Record end_plate() {
    Gk5_Record r;
    Gk5_Reset(&r);
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    Mat_Init(&r.plate.mat);  // S235
    r.plate.t = 20;
    r.plate.b = 200;
    r.plate.l = 500;
    Plate_Check_Dimensions(&r.plate, nullptr, 0, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS, "");
    Bolt_Init(&r.fastener);  // M20 10.9, HV set (preloaded), d_p 37
    r.n = 3;
    r.n_g = 3;
    r.e1 = 40;
    r.p[0] = 90;  // row 2 lies 40 mm below the tension flange: the overhang row has its corresponding row
    r.p[1] = 80;
    r.e2 = 50;
    r.h_b = 400;
    r.t_fb = r.t_fb2 = 10;
    r.t_wb = 10;
    r.b_fb = 200;
    Mat_Init(&r.beam_mat);
    r.a_f = r.a_f2 = 5;
    r.a_w = 4;
    r.h_p = 80;
    r.b_fc = 200;
    r.t_fc = 20;
    r.bolts_per_row = 2;
    for (int i = 0; i < r.n; ++i) r.row_bolts[i] = 2;
    r.welds_ignored = 1;
    r.alternative_method = 0;
    return r;
}

// Four rows of a flush end plate (no overhang), all between the flanges, with the given spacings
// and automatic groups over every row.
inline Gk5_Record flush_rows(double p1, double p2, double p3) {
    Gk5_Record r = end_plate();
    r.h_p = 0;
    r.n = r.n_g = 4;
    r.p[0] = p1;
    r.p[1] = p2;
    r.p[2] = p3;
    for (int i = 0; i < r.n; ++i) r.row_bolts[i] = 2;
    r.auto_groups = 1;
    return r;
}

}  // namespace gk5_test
