// Components 1 to 3 through the dispatcher with the real column web module: the values of the
// HE 280 A, what the frame hands the module (which flange, which weld, the spread through the end
// plate), the two-sided panel rule and component 3 without component 4.
#include "joint_components.h"
#include "joint_component_side.h"

#include "column_web.h"
#include "program_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Component_Side;
using test_support::Filled_Record;
using test_support::has;

TEST(JointGkColumnWeb, HE280AValuesThroughTheDispatcher) {
    Component_Side f;
    // s_p = t_p + min(t_p, c - l) = 40 with a 7 kept on the long overhangs.
    f.S().weld_bottom.a = f.S().weld_top.a = 7;
    f.S().face_section.t_u = f.S().face_section.t_o = 10.7;
    f.S().end_plate_overhang_bottom = 80;
    f.model();
    EXPECT_EQ(f.run(1), 0);
    EXPECT_NEAR(f.k().gk1_v_wp_rd * 0.001, 387.63, 0.01);
    EXPECT_EQ(f.run(2), 0);
    EXPECT_NEAR(f.k().gk2_f_c_wc_rd[0] * 0.001, 342.16, 0.01);
    EXPECT_NEAR(f.k().gk2_f_c_wc_rd[1] * 0.001, 342.16, 0.01);
    EXPECT_TRUE(f.computed(1) && f.computed(2));

    Component_Side w(ANSCHLUSS_WELDED);
    w.S().face_section.t_o = 10.7;
    w.model();
    EXPECT_EQ(w.run(3), 0);
    EXPECT_TRUE(w.computed(3));
    EXPECT_NEAR(w.k().gk3_f_t_wc_rd * 0.001, 337.84, 0.01);
    EXPECT_NEAR(w.s().stiffness_in.b_eff_t_wc, 209.84, 0.01);
}

TEST(JointGkColumnWeb, CompressionRecordPerFlange) {
    // c >= sqrt(2) a keeps a; c 0 halves it; s_p = t_p + min(t_p, max(0, c - sqrt(2) a')): never
    // less than t_p where the weld's leg reaches past a short overhang.
    struct Case {
        double c_u, a, a_expected, s_p;
    } cases[] = {
        {80, 5, 5, 40},
        {7.0710678118654755, 5, 5, 20 + 7.0710678118654755 - 7.0710678118654755},
        {0, 6, 3, 20},
        {4, 6, (4 / std::sqrt(2.0) + 6) / 2, 20},
        {10, 6, 6, 20 + 10 - std::sqrt(2.0) * 6},
    };
    for (const Case &c : cases) {
        Component_Side f;
        f.S().weld_bottom.a = c.a;
        f.S().weld_top.a = 9;
        f.S().face_section.t_u = 12;
        f.S().face_section.t_o = 14;
        f.S().end_plate_overhang_bottom = c.c_u;
        f.model();
        Filled_Record<ColWeb_Compression_Record> k(f, 2);
        EXPECT_NEAR(k.r.a, c.a_expected, 1e-9) << c.c_u;
        EXPECT_NEAR(k.r.s_p, c.s_p, 1e-9) << c.c_u;
        EXPECT_EQ(k.r.t_fb, 12) << "the lower flange first";
        EXPECT_EQ(k.r.kind, COLWEB_END_PLATE);
        EXPECT_EQ(k.r.t_fc, 13);
        EXPECT_EQ(k.r.s_c, 24);
    }
    // A full-penetration butt weld gives no throat on a welded side.
    Component_Side w(ANSCHLUSS_WELDED);
    w.S().weld_bottom.kind = WELD_BUTT;
    w.S().weld_bottom.full_pen = 1;
    w.model();
    Filled_Record<ColWeb_Compression_Record> k(w, 2);
    EXPECT_EQ(k.r.a, 0);
    EXPECT_EQ(k.r.s_p, 0);
}

TEST(JointGkColumnWeb, UpperFlangeAndCleats) {
    Component_Side f;
    f.S().face_section.t_o = 20;  // a thicker upper flange spreads wider
    f.model();
    int rc = 0;
    const std::string t = f.listed(2, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(t, "Tragfähigkeit des oberen Trägerflanschs:")) << t;
    EXPECT_GT(f.k().gk2_f_c_wc_rd[1], f.k().gk2_f_c_wc_rd[0]);

    Component_Side c(ANSCHLUSS_CLEATS);
    c.S().cleat_section = test_support::rolled_section(150, 12, 90, 12, 12);
    c.model();
    EXPECT_EQ(c.run(2), 0);
    EXPECT_GT(c.k().gk2_f_c_wc_rd[0], 0);
    EXPECT_EQ(c.k().gk2_f_c_wc_rd[0], c.k().gk2_f_c_wc_rd[1]);
}

TEST(JointGkColumnWeb, TwoSidedPanelWithDifferentBeamDepths) {
    // h_c 270: a difference of exactly 27 mm is treated, 27.5 mm is not.
    for (double dh : {27.0, 27.5}) {
        Component_Side f;
        f.r->geometry.sides = ANSCHLUSS_SIDES_BOTH;
        f.r->geometry.left = f.S();
        f.r->geometry.left.face_section.h = 330 - dh;
        int rc = -1;
        const std::string t = f.listed(1, 1, &rc);
        EXPECT_EQ(rc, 0) << dh;
        const bool refused = dh > 27.0;
        EXPECT_EQ(has(t, "Das Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden (Trägerhöhen "
                         "unterschiedlich).\n"),
                  refused)
            << t;
        EXPECT_EQ(f.computed(1), !refused) << dh;
        EXPECT_EQ(f.k().gk1_v_wp_rd > 0, !refused) << dh;
        if (refused) { EXPECT_TRUE(has(t, "Das Stützenstegfeld ist gesondert zu untersuchen")) << t; }
    }
}

TEST(JointGkColumnWeb, TensionNeedsComponent4OnBoltedSides) {
    Component_Side f;
    EXPECT_EQ(f.run(3), 0);
    EXPECT_FALSE(f.computed(3));
    EXPECT_EQ(f.k().gk3_row[0], 0);
    // With component 4's widths the counted rows are checked one by one.
    f.s().status |= 1 << 3;
    f.k().gk4_l_eff[0] = 196.25;
    f.k().gk4_l_eff[1] = 150;
    f.S().transfer_parameter = 3.0;  // no shear interaction
    int rc = -1;
    const std::string t = f.listed(3, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(f.computed(3));
    EXPECT_NEAR(f.k().gk3_row[0] * 0.001, 368.95, 0.01);
    EXPECT_GT(f.k().gk3_row[1], 0);
    EXPECT_LT(f.k().gk3_row[1], f.k().gk3_row[0]);
    EXPECT_EQ(f.k().gk3_row[2], 0);
    EXPECT_TRUE(has(t, "Reihe 2\n")) << t;
}

// The column's transverse stiffener at the loaded flange and its web plate reach the records of
// components 1 and 2 as the geometry completes them; the mirrored model takes the same plate. A web
// plate thinner than the column web has its welds counted in the panel (from program kind 2 the
// local weld-resistance switch decides).
TEST(JointGkColumnWeb, StiffenerAndWebPlateOfTheColumn) {
    for (int mirrored : {0, 1}) {
        Component_Side f;
        Anschluss_Column &col = f.r->geometry.column;
        col.stiffeners = 1;
        test_support::plate(col.stiffener_plate, 12, 0, 0);
        col.stiffener_distance = 250;
        f.s().components.transform.flange_stiffener = 1;
        f.s().mirrored = mirrored;
        Filled_Record<ColWeb_Shear_Record> k1(f, 1);
        EXPECT_EQ(k1.r.stiffened, 1) << mirrored;
        EXPECT_EQ(k1.r.stiffener.t, 12);
        EXPECT_DOUBLE_EQ(k1.r.stiffener.l, 270 - 2 * 13);
        EXPECT_GT(k1.r.stiffener.b, 100);
        EXPECT_EQ(k1.r.d_st, 250);
        Filled_Record<ColWeb_Compression_Record> k2(f, 2);
        EXPECT_EQ(k2.r.stiffened, 1) << mirrored;
        EXPECT_EQ(k2.r.stiffener.t, 12);
    }
    // the plate's share passes through its welds whatever its thickness (EN 1993-1-8 6.2.6.1(12)):
    // counted by the bracket's kinds, by the settings' switch from kind 2; the throat entered goes
    // into every component
    struct Case {
        double t_s;
        int kind, switch_h, counted;
    } cases[] = {{6, 0, 0, 1}, {8, 0, 1, 1}, {10, 0, 0, 1}, {6, 2, 0, 0}, {10, 2, 1, 1}};
    const int kept_kind = Anschluss_Program_Kind;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "t_s " << c.t_s << " kind " << c.kind);
        Component_Side f;
        Anschluss_Column &col = f.r->geometry.column;
        col.web_plate_count = 1;
        col.web_plate_weld = 3;
        test_support::plate(col.web_plate, c.t_s, 0, 0);
        f.r->geometry.geometry_switch_h = c.switch_h;
        Anschluss_Program_Kind = c.kind;
        Filled_Record<ColWeb_Shear_Record> k(f, 1);
        Filled_Record<ColWeb_Compression_Record> k2(f, 2);
        Filled_Record<ColWeb_Tension_Record> k3(f, 3);
        Anschluss_Program_Kind = kept_kind;
        EXPECT_EQ(k.r.web_plates, 1);
        EXPECT_EQ(k.r.web_plate.t, c.t_s);
        EXPECT_EQ(k.r.welds_counted, c.counted);
        EXPECT_EQ(k.r.a_s, 3);
        EXPECT_EQ(k2.r.a_s, 3);
        EXPECT_EQ(k3.r.a_s, 3);
    }
    // no web plate: nothing counted
    Component_Side f;
    Filled_Record<ColWeb_Shear_Record> k(f, 1);
    EXPECT_EQ(k.r.web_plates, 0);
    EXPECT_EQ(k.r.welds_counted, 0);
}

// A welded side in transverse tension: the record takes the tension (upper) flange of the model
// with its weld, also when the lower flange is the thicker one.
TEST(JointGkColumnWeb, TensionTakesTheTensionFlange) {
    Component_Side w(ANSCHLUSS_WELDED);
    w.S().face_section.t_o = 10;
    w.S().face_section.t_u = 16;
    w.S().weld_top.a = 6;
    w.S().weld_bottom.a = 4;
    w.model();
    Filled_Record<ColWeb_Tension_Record> k(w, 3);
    EXPECT_EQ(k.r.t_fb, 10);
    EXPECT_EQ(k.r.a_b, 6);
}

// From program kind 2 a side on the mirrored model compresses the beam's real upper flange, next to
// the free end of the column: component 2 hands the module that flange's distance from the column
// end, from the real side's data (welded: e_1'; end plate: e_1' + h_p,o - e_o, at least 0). The
// module's preparation clears it, so the resistance stays that of the forms without a column end.
TEST(JointGkColumnWeb, MirroredSideHandsTheColumnEndDistance) {
    struct Case {
        int kind, mirrored, type;
        double e1, h_po, e_o, expected;
    } cases[] = {
        {2, 1, ANSCHLUSS_WELDED, 35, 0, 0, 35},
        {2, 1, ANSCHLUSS_END_PLATE, 60, 80, 40, 100},
        {2, 1, ANSCHLUSS_END_PLATE, 10, 0, 40, 0},  // column end below the beam's top edge: 0
        {2, 1, ANSCHLUSS_END_PLATE, 0, 80, 40, 0},  // the column goes on above the joint
        {2, 0, ANSCHLUSS_END_PLATE, 60, 80, 40, 0}, // the unmirrored model compresses the lower flange
        {1, 1, ANSCHLUSS_END_PLATE, 60, 80, 40, 0}, // the bracket program hands no length
        {2, 1, ANSCHLUSS_CLEATS, 60, 80, 40, 0},
    };
    const int kept = Anschluss_Program_Kind;
    for (const Case &c : cases) {
        Component_Side f(c.type);
        f.S().cleat_section = test_support::rolled_section(150, 12, 90, 12, 12);
        f.S().column_end_distance = c.e1;
        f.S().end_plate_overhang_top = c.h_po;
        f.S().edge_top = c.e_o;
        f.model();
        // the turned model carries the real side's bottom values at the top
        f.s().side_model.end_plate_overhang_top = 20;
        f.s().side_model.edge_top = 250;
        f.s().mirrored = c.mirrored;
        Anschluss_Program_Kind = c.kind;
        Filled_Record<ColWeb_Compression_Record> k(f, 2);
        EXPECT_DOUBLE_EQ(k.r.e_end, c.expected) << c.kind << " " << c.mirrored << " " << c.type << " " << c.e1;
        const int rc = f.run(2);
        const double F = f.k().gk2_f_c_wc_rd[0];
        Anschluss_Program_Kind = 1;
        Component_Side g(c.type);
        g.S() = f.S();
        g.s().side_model = f.s().side_model;
        g.s().mirrored = c.mirrored;
        EXPECT_EQ(g.run(2), rc);
        Anschluss_Program_Kind = kept;
        EXPECT_DOUBLE_EQ(F, g.k().gk2_f_c_wc_rd[0]) << "e' takes no part in the resistance";
    }
}

}  // namespace BRACKET_TEST_FILE_ID
