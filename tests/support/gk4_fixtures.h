// Fixtures of the column flange (component 4) tests and benchmark: a reset record, plates of a
// fixed grade, the welded beam flange of the reference case and three bolt rows on an
// unstiffened column flange.
#pragma once

#include <cstring>

#include "bolt_check.h"
#include "gk4_flange.h"
#include "tstub_fixtures.h"

namespace gk4_test {

// Plate of a fixed grade (0 S235, 2 S355) with its strengths for the thickness, and its width.
inline void set_plate(Plate_Record &p, double t, int grade, double b = 0) {
    tstub_test::set_plate(p, t, grade);
    p.b = b;
}

inline Gk4_Record reset_record() {
    Gk4_Record r;
    std::memset(&r, 0, sizeof r);
    Gk4_Reset(&r);
    return r;
}

// Welded beam flange of the reference case: t_fc 20, t_fb 15, S355 both, t_wc 10, s_c 24, b_fb 200,
// b_fc 300, user factors gamma_M0 1.0, gamma_M2 1.25, no weld check.
inline Gk4_Record welded_fixture() {
    Gk4_Record r = reset_record();
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.kind = GK4_KIND_WELDED;
    set_plate(r.column_flange, 20, 2, 300);
    set_plate(r.beam_flange, 15, 2, 200);
    r.t_wc = 10;
    r.s_c = 24;
    return r;
}

// Three rows on an unstiffened column flange: b_fc 200, t_wc 10, s_c 18.75 so that
// m = 0.5 (200 - 10) - 0.8 * 18.75 - 45 = 35 mm; e = e2s = 45; p = 75; t_fc 15 S235; two M20 10.9
// preloaded per row; standard method; no free column end; one group of rows 1 to 3.
inline Gk4_Record flange_fixture() {
    Gk4_Record r = reset_record();
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.kind = GK4_KIND_END_PLATE;
    set_plate(r.column_flange, 15, 0, 200);
    r.t_wc = 10;
    r.s_c = 18.75;
    r.n = r.n_g = 3;
    r.bolts_per_row = 2;
    for (int i = 0; i < 3; ++i) r.row_bolts[i] = 2;
    r.p[0] = r.p[1] = 75;
    r.e2s = 45;
    r.b_ep = 200;
    r.t_ep = 20;
    r.alternative_method = 0;
    Bolt_Init(&r.fastener);
    r.fastener.large_wrench = 1;
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    return r;
}

}  // namespace gk4_test
