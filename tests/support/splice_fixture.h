// The small beam splice of the splice verification's tests and benchmark: two HEB 300 beams joined
// by the default cover-plate sets (inner plates 90 mm wide to fit beside the web), gap 10 mm, no
// offset, the web plates centred on the beams' axis; its data check fills the derived distances.
#pragma once

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "lasche_checks.h"
#include "lasche_set.h"
#include "safety.h"

namespace splice_fixture {

struct Splice : test_support::Work_Record {
    Splice() {
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_SPLICE;
        g.sides = ANSCHLUSS_SIDES_BOTH;
        g.right.connection_type = g.left.connection_type = ANSCHLUSS_COVER_PLATES;
        g.right.beam = g.left.beam = conn_sketch_fixture::heb300();
        g.splice_gap = 10;
        g.splice_height_offset = 0;
        g.web_plates_offset = 0;
        Lasche_Init_Set(&g.plates_top, LASCHE_TOP_FLANGE);
        Lasche_Init_Set(&g.plates_web, LASCHE_WEB);
        Lasche_Init_Set(&g.plates_bottom, LASCHE_BOTTOM_FLANGE);
        g.plates_top.inner.b = g.plates_bottom.inner.b = 90;
        r->safety.gamma[SAFETY_M0] = 1.0, r->safety.gamma[SAFETY_M2] = r->safety.gamma[SAFETY_M3] = 1.25;
        check();
        zero_results();
    }
    // The data check's plate checks, which derive the distances of the sets.
    int check() {
        Anschluss_Geometry &g = r->geometry;
        int e = 0;
        int position = LASCHE_TOP_FLANGE;
        for (Lasche_Set *s : {&g.plates_top, &g.plates_web, &g.plates_bottom})
            e |= Lasche_Check_Plates(s, &g.left.beam, &g.right.beam, g.splice_height_offset, g.web_plates_offset,
                                     g.splice_gap, position++, nullptr, 0, 0, "");
        return e;
    }
    Anschluss_Case_Result &block() { return r->results[0]; }
    // Forces of the case at the joint, as the design values store them on both sides: N positive in
    // compression, M positive with tension at the top.
    void forces(double n, double m, double v) {
        for (Anschluss_Side_Result &s : block().side) s.n_d = n, s.m_d = m, s.v_d = v;
    }
};

}  // namespace splice_fixture
