// Fixtures of the bolt component tests and benchmark: two M24 8.8 bolts (normal set, not
// preloaded) in tension through a plate of S235 of the given thickness, and two M20 8.8 bolts in
// double shear, with user factors gamma_M2 1.25, gamma_M3 1.25 and gamma_M7 1.1; a field of M20
// 8.8 bolts bearing on a 10 mm plate of S235.
#pragma once

#include "bolt_check.h"
#include "gk10_tension.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"

namespace gk_bolt_test {

inline Fastener_Record m24_88() {
    Fastener_Record f;
    Bolt_Init(&f);
    f.size = 8;        // M24
    f.bolt_class = 5;  // 8.8
    f.large_wrench = 0;
    Bolt_Check_Validity(&f, nullptr, 0);
    return f;
}

inline Plate_Record s235_plate(double t) {
    Plate_Record p;
    Plate_Clear(&p);
    Mat_Init(&p.mat);
    p.t = t;
    Plate_Check_Dimensions(&p, nullptr, 0, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS, "");
    return p;
}

inline Gk10_Record tension_pair(double t) {
    Gk10_Record r;
    Gk10_Reset(&r);
    r.standardised = 0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.fastener = m24_88();
    r.n = 2;
    r.plate = s235_plate(t);
    return r;
}

// Two M20 8.8 bolts (thread in the shear plane) with two shear planes: F_v,Rd 94.08 kN per plane.
inline Gk11_Record shear_pair() {
    Gk11_Record r;
    Gk11_Reset(&r);
    r.standardised = 0;
    r.gamma_M2 = 1.25;
    r.gamma_M3 = 1.25;
    Bolt_Init(&r.fastener);
    r.fastener.bolt_class = 5;  // 8.8
    r.fastener.large_wrench = 0;
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    r.options = GK11_THREAD_IN_SHEAR_PLANE;
    r.n = 2;
    r.shear_planes = 2;
    return r;
}

// n_s1 rows of n_s2 M20 8.8 bolts (hole 22 mm) bearing on 10 mm S235, one shear plane, not
// single-lap: e1 50, p1 70, e2 40, p2 80.
inline Gk12_Record bearing_field(int n_s1, int n_s2) {
    Gk12_Record r;
    Gk12_Reset(&r);
    r.standardised = 0;
    r.gamma_M2 = 1.25;
    Bolt_Init(&r.fastener);
    r.fastener.bolt_class = 5;  // 8.8
    r.fastener.large_wrench = 0;
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    r.plate = s235_plate(10);
    r.n_s1 = n_s1;
    r.n_s2 = n_s2;
    r.e1 = 50;
    r.p1 = 70;
    r.e2 = 40;
    r.p2 = 80;
    r.single_lap = 0;
    return r;
}

}  // namespace gk_bolt_test
