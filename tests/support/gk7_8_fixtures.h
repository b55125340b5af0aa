// Fixtures of the beam flange and beam web component tests and benchmark: an IPE 330 of S235
// (330 x 160 x 7.5 x 11.5, root radius 18) as a rolled parametric section in the compression
// record, class 1, gamma_M0 1.0; the web in tension t_wb 8, b_eff,t,wb 100, S235, gamma_M0 1.0.
#pragma once

#include "gk7_beam_flange.h"
#include "gk8_beam_web.h"

namespace gk78_test {

// A rolled parametric I section of S235.
inline Profile_Record rolled_i(double h, double t_w, double b, double t_f, double r) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.origin = PROFILE_ORIGIN_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = h;
    p.t_w = t_w;
    p.b_o = p.b_u = b;
    p.t_o = p.t_u = t_f;
    p.rolled = 1;
    p.r_top = p.r_bottom = r;
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

inline Profile_Record ipe330() { return rolled_i(330, 7.5, 160, 11.5, 18); }

// The compression record of a beam from its profile, checked (W_pl for class 1).
inline Gk7_Record beam(const Profile_Record &p, int section_class = 1) {
    Gk7_Record r;
    Gk7_Reset(&r);
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.section_class = section_class;
    r.from_profile = 1;
    Profile_Copy(&p, &r.profile);
    Gk7_Check_Geometry(&r, nullptr, 0, 0);
    return r;
}

inline Gk8_Record web_8x100() {
    Gk8_Record r;
    Gk8_Reset(&r);
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    Mat_Init(&r.material);
    r.t_wb = 8;
    r.b_eff_t_wb = 100;
    Gk8_Check_Geometry(&r, nullptr, 0, 0);
    return r;
}

}  // namespace gk78_test
