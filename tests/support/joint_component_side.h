// A bracket-like connection side for the tests of the basic components through the dispatcher: an
// HE 280 A column of S235, an IPE 330 beam of S235 with 5 mm flange welds at right angles, an
// extended end plate 200 x 20 x 500 with three rows of two M20 10.9 (e_o 40, pitches 90 and 80, e_2
// 40), user factors gamma_M0 = gamma_M1 = 1.0, gamma_M2 = 1.25, gamma_M7 = 1.1, and the side model
// copied from the side as the design-values step would.
#pragma once

#include "anschluss_work_record.h"
#include "joint_components.h"
#include "fastener.h"
#include "joint_dispatch.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "safety.h"

#include <cstddef>
#include <string>

namespace test_support {

inline Profile_Record rolled_section(double h, double t_w, double b, double t_f, double r, int grade = 0) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.mat.grade = grade;
    p.origin = PROFILE_ORIGIN_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = h;
    p.t_w = t_w;
    p.b_o = p.b_u = b;
    p.t_o = p.t_u = t_f;
    p.rolled = 1;
    p.r_top = p.r_bottom = r;
    Profile_Build(&p, nullptr, 0, "");
    Mat_Check_Plausibility(&p.mat, t_f, nullptr, 0, "");
    return p;
}

inline void plate(Plate_Record &p, double t, double b, double l, int grade = 0) {
    Plate_Clear(&p);
    Mat_Init(&p.mat);
    p.mat.grade = grade;
    p.t = t;
    p.b = b;
    p.l = l;
    Mat_Check_Plausibility(&p.mat, t, nullptr, 0, "");
}

struct Component_Side {
    Work_Record r;
    explicit Component_Side(int type = ANSCHLUSS_END_PLATE) {
        r.zero_results();
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        r->safety.gamma[SAFETY_M0] = r->safety.gamma[SAFETY_M1] = 1.0;
        r->safety.gamma[SAFETY_M2] = r->safety.gamma[SAFETY_M3] = 1.25;
        r->safety.gamma[SAFETY_M7] = 1.1;
        g.column.section = rolled_section(270, 8, 280, 13, 24);
        Anschluss_Side &S = g.right;
        S.connection_type = type;
        S.beam = rolled_section(330, 7.5, 160, 11.5, 18);
        S.face_section = S.beam;
        for (Weld_Record *w : {&S.weld_top, &S.weld_bottom, &S.weld_web}) {
            w->kind = WELD_FILLET;
            w->a = 5;
            w->angle = 90;
        }
        Bolt_Init(&S.bolts);
        S.bolts_per_row = 2;
        plate(S.end_plate, 20, 200, 500);
        S.end_plate_overhang_top = 80;
        S.end_plate_overhang_bottom = 20;
        S.rows = 3;
        S.edge_top = 40;
        S.pitch[0] = 90;
        S.pitch[1] = 80;
        S.edge_side = 40;
        S.edge_bottom = 500 - 40 - 170;
        for (int i = 0; i < 3; ++i) S.row_bolts[i] = 2;
        S.column_end_distance = 0;   // the column goes on above the beam
        S.transfer_parameter = 1.0;  // beta_j = 1
        s().m_d = 100e6;
        s().v_d = 100e3;
        s().tension_bolt_rows = s().elastic_rows = 2;
        s().shear_rows = 1;
        for (int i = 0; i < 3; ++i) s().row_tension_bolts[i] = s().row_shear_bolts[i] = 2;
        model();
    }
    Anschluss_Side &S() { return r->geometry.right; }
    Anschluss_Side_Result &s() { return r->results[0].side[0]; }
    Anschluss_Component_Results &k() { return s().components; }
    // The side model taken from the side again after the test changed it.
    void model() { s().side_model = S(); }
    int run(int n, FILE *list = nullptr, int level = 1) {
        return Joint_Compute_Component(n, r.get(), 0, &r->results[0], list, level, 0);
    }
    std::string listed(int n, int level, int *rc) {
        Listing l;
        *rc = run(n, l.f, level);
        return plat::cp850_to_utf8(l.text());
    }
    bool computed(int n) { return (s().status & (1 << (n - 1))) != 0; }
};

// The working record a registered module fills for the side, without check or computation.
template <class W> struct Filled_Record {
    alignas(std::max_align_t) unsigned char buf[JOINT_WORK_RECORD_BYTES];
    Joint_Component_Call call{};
    W &r;
    Filled_Record(Component_Side &f, int n) : r(*reinterpret_cast<W *>(buf)) {
        call.n = n;
        call.record = f.r.get();
        call.c = &f.r->results[0];
        call.s = &f.s();
        call.column = f.r->geometry.kind == ANSCHLUSS_KIND_SPLICE ? nullptr : &f.r->geometry.column.section;
        const Joint_Component_Module *m = Joint_Basic_Component_Module(n);
        m->reset(buf);
        m->fill(buf, &call);
    }
};

inline bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace test_support
