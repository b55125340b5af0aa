// Test fixture of the side checks: a welded one-sided bracket side at a rolled column with
// transverse stiffeners at the beam's flanges, with its load case.
#pragma once

#include "anschluss_work_record.h"
#include "gk7_8_fixtures.h"

#include <memory>

namespace test_support {

// A welded bracket side at a rolled column 300 x 11 / 300 x 19 (S235) with transverse stiffeners
// 10 mm thick (welds 5 mm, corner cut 20 mm) 400 mm apart; the beam's face section (420 x 10 /
// 200 x 20) has its flange centres 400 mm apart, so M_d 200 kNm gives 500 kN in each flange.
// gamma_M0 1.0, gamma_M2 1.25, directional weld method; no web plate, rib or diagonal.
struct Stiffened_Side {
    Work_Record w;
    std::unique_ptr<Anschluss_Case_Result> c = std::make_unique<Anschluss_Case_Result>();
    Stiffened_Side() {
        Anschluss_Record &rec = *w.r;
        rec.safety.gamma[0] = 1.0, rec.safety.gamma[2] = 1.25;
        rec.weld_method = 0;
        Anschluss_Geometry &g = rec.geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.strap_present = g.head_plate_effective = 0, g.strap_thickness = 0;
        Anschluss_Column &col = g.column;
        col.section = gk78_test::rolled_i(300, 11, 300, 19, 27);
        col.stiffeners = 1, col.diagonal_present = 0, col.diagonal_angle = 0;
        col.stiffener_distance = 400;
        col.web_plate_count = 0, col.web_plate_weld = 0;
        Plate_Clear(&col.stiffener_plate);
        Mat_Init(&col.stiffener_plate.mat);
        col.stiffener_plate.t = 10;
        col.stiffener_weld_flange = col.stiffener_weld_web = 5;
        col.stiffener_recess = 20;
        Anschluss_Side &s = g.right;
        s.connection_type = ANSCHLUSS_WELDED;
        s.intermediate_stiffener = 0;
        s.contact_share = 0;
        s.rib = 0;
        s.beam = gk78_test::rolled_i(420, 10, 200, 20, 0);
        r().side_model = s;
        r().side_model.face_section = s.beam;
        r().m_d = 200e6;
    }
    Anschluss_Geometry &g() { return w->geometry; }
    Anschluss_Side_Result &r() { return c->side[0]; }
};

}  // namespace test_support
