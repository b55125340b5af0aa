// Fixtures of the bolt component tests and benchmark: two M24 8.8 bolts (normal set, not
// preloaded) through a plate of S235 of the given thickness, with user factors gamma_M2 1.25 and
// gamma_M7 1.1.
#pragma once

#include "gk10_tension.h"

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

}  // namespace gk_bolt_test
