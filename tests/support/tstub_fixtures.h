// Fixtures of the T-stub tests and benchmark: an output list in memory, two M24 8.8 bolts, plates
// of a fixed grade, the partial factors gamma_M0 1.0, gamma_M2 1.25, gamma_M7 1.1 and the single
// end-plate row of the tension examples, a row of four M20 10.9 bolts, and the base plate of the T-stub in compression.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bolt_check.h"
#include "olist_para.h"
#include "tstub.h"
#include "tstub_compression.h"

namespace tstub_test {

struct Listing {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    std::string text() {
        OList_End_Paragraph(f);
        std::fflush(f);
        return std::string(buf, len);
    }
    ~Listing() {
        std::fclose(f);
        std::free(buf);
    }
};

inline const Safety_Factor_Set *gammas() {
    static Safety_Factor_Set s = [] {
        Safety_Factor_Set g;
        Safety_Clear(&g);
        const double v[SAFETY_GAMMA_COUNT] = {1.0, 1.0, 1.25, 1.25, 1.25, 1.0, 1.0, 1.1, 1.1};
        for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i) g.gamma[i] = v[i];
        return g;
    }();
    return &s;
}

// grade: 0 S235, 1 S275, 2 S355.
inline void set_plate(Plate_Record &p, double t, int grade, double length = 0) {
    Plate_Clear(&p);
    p.t = t;
    p.l = length;
    p.mat.grade = grade;
    Plate_Check_Dimensions(&p, nullptr, 0, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS, "");
}

// M24 8.8 (A_s 353, washer d_p 44; size 6 is M20 with d_p 37), preloaded (an HV set) or not.
inline void set_bolt(Fastener_Record &f, int preloaded = 1, int size = 8) {
    Bolt_Init(&f);
    f.kind = BOLT_KIND_BOLT;
    f.size = size;
    f.bolt_class = 5;
    f.large_wrench = preloaded;
    Bolt_Check_Validity(&f, nullptr, 0);
}

// A single end-plate row of the tension examples: m 35, e 45, S275 flange t_f, Σl_eff 196.25.
inline TStub_Record tension_row(double t_f, int preloaded = 1) {
    TStub_Record r;
    TStub_Init(&r);
    r.bolts_per_row = 2;
    r.location = TSTUB_LOC_END_PLATE;
    r.inner_row = 1;
    r.rows_individually = 1;
    r.m = r.m_calc = 35;
    r.e = r.e_min = 45;
    set_plate(r.flange, t_f, 1, 200);
    set_bolt(r.fastener, preloaded);
    r.leff_1 = r.leff_2 = 196.25;
    r.safety = gammas();
    r.tension_switch = 1;
    return r;
}

// One inner row of four M20 10.9 bolts in an end plate between the flanges, beside the beam
// flange: m 40, e 30, w 60, m2 40, plate 300 wide (S235, t_f), beam flange 200 x 15, web 10,
// sum l_eff 250 for both modes.
inline TStub_Record four_bolt_row(int model, double t_f) {
    TStub_Record r;
    TStub_Init(&r);
    r.bolts_per_row = 4;
    r.four_bolt_method = model;
    r.location = TSTUB_LOC_END_PLATE;
    r.inner_row = 1;
    r.beside_stiffener = 1;
    r.rows_individually = 1;
    r.m = r.m_calc = 40;
    r.e = r.e_min = 30;
    r.w = 60;
    r.m2 = 40;
    r.b_p = 300;
    r.b_st = 200;
    set_plate(r.flange, t_f, 0, 300);
    set_plate(r.web_plate, 15, 0, 200);
    r.t_w = 10;
    set_bolt(r.fastener, 1, 6);
    r.fastener.bolt_class = 6;
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    r.leff_1 = r.leff_2 = 250;
    r.safety = gammas();
    r.tension_switch = 1;
    return r;
}

// Base plate 400 x 400 x 20 S235 under a column plate 300 x 20 with c1 40 on concrete f_ck 30.
inline TStub_Compression_Record base_plate() {
    TStub_Compression_Record r{};
    TStub_Init_Compression(&r);
    set_plate(r.plate, 20, 0, 400);
    r.plate.b = 400;
    r.b_s = 300;
    r.t_s = 20;
    r.c1 = 40;
    r.f_ck = 30;
    r.safety = gammas();
    return r;
}

}  // namespace tstub_test
