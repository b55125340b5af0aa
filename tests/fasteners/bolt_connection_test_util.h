// Fixtures of the bolted connection tests: an M20 connection of two S235 plates with the partial
// factors of the recommended annex, output captured as code page 850 text.
#pragma once

#include <cstdio>
#include <string>

#include "bolt_check.h"
#include "bolt_connection.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "records_test_util.h"

namespace bolt_test {

// γ_M0 = γ_M1 = 1.0, γ_M2 = γ_M3 = 1.25, γ_M6,ser = 1.0, γ_M7 = γ_M3,ser = 1.1.
inline const Safety_Factor_Set *gammas()
{
    static Safety_Factor_Set s = [] {
        Safety_Factor_Set g;
        Safety_Clear(&g);
        const double v[SAFETY_GAMMA_COUNT] = {1.0, 1.0, 1.25, 1.25, 1.25, 1.0, 1.0, 1.1, 1.1};
        for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i) g.gamma[i] = v[i];
        return g;
    }();
    return &s;
}

// grade: fixed grade index (0 S235, 2 S355, 12 S235 W).
inline void set_plate(Plate_Record &p, double t, int grade = 0)
{
    Plate_Clear(&p);
    p.t = t;
    p.mat.grade = grade;
    Plate_Check_Dimensions(&p, nullptr, 0, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS, "");
}

// A fastener (size index 6 = M20) of the class index without HV set, in 10 mm S235 plates.
// d0: the hole of a rivet or pin.
inline Bolted_Connection_Record connection(int size = 6, int cls = 5, int kind = BOLT_KIND_BOLT, double d0 = 0)
{
    Bolted_Connection_Record r;
    BoltChk_Init_Connection(&r);
    Fastener_Record &f = r.fastener;
    Bolt_Init(&f);
    f.kind = kind;
    f.size = size;
    f.bolt_class = cls;
    f.large_wrench = 0;
    f.d0 = d0;
    f.pin_d = d0;
    Bolt_Check_Validity(&f, nullptr, 0);
    set_plate(r.plate1, 10);
    set_plate(r.plate2, 10);
    r.safety = gammas();
    return r;
}

// The distances of the bearing example: e1 50, p1 70, e2 40, p2 80.
inline void set_distances(Bolted_Connection_Record &r, double e1 = 50, double p1 = 70, double e2 = 40, double p2 = 80)
{
    r.e1 = r.e1_2 = e1;
    r.p1 = p1;
    r.e2 = e2;
    r.p2 = p2;
}

// The worked pin: eye bar 1 t 20 between two eye bars t 10, d 30 in d0 31, pin and plates S235,
// Δt 2, F_Ed 100 kN, F_Ed,ser 70 kN, replaceable, loads given.
inline Bolted_Connection_Record worked_pin()
{
    Bolted_Connection_Record r = connection(6, 5, BOLT_KIND_PIN, 30);
    Fastener_Record &f = r.fastener;
    f.material_choice = 2;
    f.mat.mat_class = MAT_CLASS_STEEL;
    f.mat.own_values = 0;
    f.mat.grade = 0;
    f.pin_d = 30;
    f.d0 = 31;
    f.replaceable_pin = 1;
    Bolt_Check_Validity(&f, nullptr, 0);
    set_plate(r.plate1, 20);
    set_plate(r.plate2, 10);
    r.shear_planes = 2;
    r.dt = 2;
    r.F_v_Ed = 100000;
    r.F_v_Ed_ser = 70000;
    r.loads_present = 1;
    return r;
}

// What a writer puts into the list, paragraph closed.
using records_test::capture;
using records_test::cp;

template <class F> std::string list_of(F fn) { return capture(fn); }

} // namespace bolt_test
