// A welded doubly symmetric I section without throats, S235, with its section values, for the tests
// and benchmarks of the connection calculation.
#pragma once

#include "mat_record.h"
#include "profile_record.h"

namespace test_support {

inline Profile_Record welded_i_section(double h, double t_w, double b, double t_f) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = PROFILE_I;
    p.h = h, p.t_w = t_w, p.b_o = p.b_u = b, p.t_o = p.t_u = t_f;
    p.rolled = 0;
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

}  // namespace test_support
