// Helpers of the weld line tests: member sections built by the section validation, a weld line
// record over a section with an S235 plate, and the working state of one check.
#pragma once

#include <gtest/gtest.h>

#include "profile_record.h"
#include "weldline.h"
#include "weldline_steps.h"

namespace weldline_test {

// A parametric section with sharp corners (rolled, radii 0), validated by Profile_Build.
inline Profile_Record section(int type, double h, double t_w, double b_o = 0, double t_o = 0, double b_u = 0,
                              double t_u = 0) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_o = b_o;
    p.t_o = t_o;
    p.b_u = b_u;
    p.t_u = t_u;
    p.rolled = 1;
    EXPECT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
    return p;
}

// A record over the section: S235 plate of 20 mm, gamma_M2 1.25, fillet welds at 90 degrees.
inline WeldLine_Record record(const Profile_Record &p) {
    WeldLine_Record r;
    WeldLine_Init(&r);
    Profile_Copy(&p, &r.section);
    Mat_Init(&r.plate.mat);
    r.plate.t = 20.0;
    r.gamma_M2 = 1.25;
    return r;
}

// Lines of a record built as the check builds them.
inline weldline::Work built(WeldLine_Record &r, FILE *list = nullptr, int level = 0, int details = 0) {
    weldline::Work w;
    weldline::Begin(w, &r, list, level, details, 0, 0);
    weldline::Build_Lines(w);
    return w;
}

}  // namespace weldline_test
