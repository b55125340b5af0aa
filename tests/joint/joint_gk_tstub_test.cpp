// Components 4 and 5 through the dispatcher with the real T-stub modules: the bolts-per-row
// precondition, the welded side with a stiffener at the tension flange, the welded column flange
// value, the rib's corner cut handed to the end plate, the row tables in the side result and a
// side with twenty counted rows (no read past the row tables).
#include "joint_components.h"
#include "joint_component_side.h"

#include "gk4_flange.h"
#include "gk5_endplate.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Component_Side;
using test_support::Filled_Record;
using test_support::has;

TEST(JointGkTStub, ThreeBoltsPerRowIsADataError) {
    for (int n : {4, 5}) {
        Component_Side f;
        f.S().bolts_per_row = 3;
        int rc = 0;
        const std::string t = f.listed(n, 1, &rc);
        EXPECT_EQ(rc, 1) << n;
        EXPECT_TRUE(has(t, "Fehler beim Datencheck")) << t;
        EXPECT_TRUE(has(t, "(Anzahl Schrauben je Reihe)")) << t;
        EXPECT_FALSE(f.computed(n));
    }
    // No tension rows: the not-computed line, result 0.
    Component_Side f;
    f.s().tension_bolt_rows = f.s().elastic_rows = 0;
    int rc = 1;
    const std::string t = f.listed(4, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(t, "keine Schrauben zur Zugkraftübertragung vorhanden")) << t;
}

TEST(JointGkTStub, WeldedColumnFlange) {
    Component_Side w(ANSCHLUSS_WELDED);
    // t_fc 20, t_wc 10, s_c 24, S355; beam flange 15 x 200 S355; no weld in the record.
    w.r->geometry.column.section = test_support::rolled_section(300, 10, 300, 20, 24, 2);
    w.S().face_section = test_support::rolled_section(400, 10, 200, 15, 0, 2);
    w.S().weld_top.a = 0;
    w.model();
    EXPECT_EQ(w.run(4), 0);
    EXPECT_TRUE(w.computed(4));
    EXPECT_NEAR(w.k().gk4_f_t_fc_rd * 0.001, 1054.35, 0.01);
    EXPECT_NEAR(w.k().gk4_b_eff, 198.0, 1e-6);

    // The beam's web and root radii reach the record: they interrupt the inner fillet of the
    // flange weld.
    Component_Side b(ANSCHLUSS_WELDED);
    b.S().face_section = test_support::rolled_section(400, 8, 200, 15, 21, 2);
    b.model();
    {
        Filled_Record<Gk4_Record> k(b, 4);
        EXPECT_EQ(k.r.t_wb, 8.0);
        EXPECT_EQ(k.r.s_b, 21.0);
    }

    // A column stiffener at the tension flange whose welds pass its force on: the stiffened web
    // stands in component 3 and component 4 is not needed. With welds too weak for it the web
    // without the stiffeners stands, and the flange without them is computed beside it.
    for (double a_st_f : {8.0, 0.0}) {
        SCOPED_TRACE(a_st_f);
        Component_Side s(ANSCHLUSS_WELDED);
        s.r->geometry.column.stiffeners = 1;
        s.k().transform.flange_stiffener = 1;
        // (the transformation parameter rewrites the flag from the column levels; stand the
        // stiffener at the connection level)
        s.r->geometry.column.stiffener_plate.t = 10;
        s.r->geometry.column.stiffener_plate.b = 140;
        s.r->geometry.column.stiffener_weld_flange = a_st_f;
        int rc = 1;
        const std::string t = s.listed(4, 1, &rc);
        if (a_st_f > 0) {
            EXPECT_EQ(rc, 0);
            // the note that the component is not needed follows behind the arrow, not run on
            EXPECT_TRUE(has(t, "Stegsteifen vorhanden  ê  ")) << t;
            EXPECT_FALSE(s.computed(4));
        } else {
            EXPECT_TRUE(has(t, "Stegsteifen vorhanden, ihre Schweißnähte lassen den Steg ohne Steifen (Gk 3) mehr "
                               "tragen  ê  Stützenflansch am Trägerzugflansch zuerst ohne Steifen\n"))
                << t;
            EXPECT_TRUE(s.computed(4));
        }
    }
}

TEST(JointGkTStub, EndPlateRecordAndRib) {
    Component_Side f;
    f.S().rib = 1;
    f.S().rib_position = 0;
    f.S().rib_recess = 0;
    f.S().rib_weld = 4;
    test_support::plate(f.S().rib_plate, 10, 100, 150);
    f.model();
    {
        Filled_Record<Gk5_Record> k(f, 5);
        EXPECT_EQ(k.r.n, 2);
        EXPECT_EQ(k.r.plate.t, 20);
        EXPECT_EQ(k.r.t_fc, 13) << "beam to column: the column flange is clamped";
        EXPECT_EQ(k.r.e1, 40);
        EXPECT_EQ(k.r.p[0], 90);
        EXPECT_EQ(k.r.h_p, 80);
        EXPECT_EQ(k.r.rib, 1);
        EXPECT_NEAR(k.r.c_R, 2.121320343559643 * 5, 1e-12);
    }
    f.S().weld_top.kind = WELD_BUTT;
    f.S().weld_top.full_pen = 1;
    f.model();
    {
        Filled_Record<Gk5_Record> k(f, 5);
        EXPECT_EQ(k.r.c_R, 0);
        EXPECT_EQ(k.r.a_f, 11.5) << "a full-penetration weld counts with the flange thickness";
    }
    f.S().rib_position = 2;  // the rib at the lower flange only
    f.model();
    Filled_Record<Gk5_Record> k(f, 5);
    EXPECT_EQ(k.r.rib, 0);
}

TEST(JointGkTStub, RowTablesGoIntoTheSideResult) {
    Component_Side f;
    EXPECT_EQ(f.run(4), 0);
    EXPECT_EQ(f.run(5), 0);
    EXPECT_TRUE(f.computed(4) && f.computed(5));
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(f.k().gk4_row[i], 0) << i;
        EXPECT_GT(f.k().gk4_l_eff[i], 0) << i;
        EXPECT_EQ(f.s().stiffness_in.row[i].l_eff_fc, f.k().gk4_l_eff[i]);
        EXPECT_GT(f.k().gk5_row[i], 0) << i;
        EXPECT_EQ(f.s().stiffness_in.row[i].l_eff_ep, f.k().gk5_l_eff[i]);
    }
    EXPECT_EQ(f.k().gk4_row[2], 0);
    EXPECT_EQ(f.k().gk5_row[2], 0);
}

TEST(JointGkTStub, TwentyCountedRowsReadNothingBeyondTheTables) {
    Component_Side f;
    Anschluss_Side &S = f.S();
    // Rows at 40 (upper overhang), 140, 200 .. 1220 (lower overhang) of a plate 1230 long on a
    // beam 1130 deep.
    S.rows = 20;
    S.end_plate.l = 1230;
    S.face_section = S.beam = test_support::rolled_section(1130, 12, 300, 20, 0);
    for (int i = 0; i < 20; ++i) {
        S.row_bolts[i] = 2;
        S.pitch[i] = i == 0 ? 100 : 60;
        f.s().row_tension_bolts[i] = f.s().row_shear_bolts[i] = 2;
    }
    S.edge_bottom = 10;
    f.model();
    f.s().tension_bolt_rows = f.s().elastic_rows = 20;
    int rc = 0;
    const std::string t4 = f.listed(4, 1, &rc);
    EXPECT_TRUE(f.computed(4)) << t4;
    const std::string t5 = f.listed(5, 1, &rc);
    EXPECT_TRUE(f.computed(5)) << t5;
}

// A column stiffened at both flanges of an end-plate side: component 4 takes the two stiffeners
// at the flange levels, the topmost one measured from the first row (below it when that row lies
// in the extended plate's overhang, above it on a flush plate), and computes.
TEST(JointGkTStub, ColumnStiffenersAtBothFlangesOfAnEndPlate) {
    struct Case {
        const char *what;
        double overhang_top, edge_top, e_st;
    };
    // the flange's mid-plane 11.5/2 below the beam's top edge, the first row e_o below the
    // plate's top edge
    const Case cases[] = {
        {"extended: the first row in the overhang", 80, 40, 5.75 + 40},
        {"flush: all rows below the tension flange", 20, 70, 5.75 - 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Component_Side f;
        Anschluss_Column &col = f.r->geometry.column;
        col.stiffeners = 1;
        test_support::plate(col.stiffener_plate, 10, 136, 244);
        col.stiffener_distance = 330 - 11.5;  // between the flange centres
        f.S().end_plate_overhang_top = c.overhang_top;
        f.S().edge_top = c.edge_top;
        f.S().edge_bottom = 500 - c.edge_top - 170;
        f.model();
        {
            Filled_Record<Gk4_Record> k(f, 4);
            EXPECT_EQ(k.r.stiffened, 1);
            EXPECT_EQ(k.r.stiffener_count, 2);
            EXPECT_NEAR(k.r.e_st, c.e_st, 1e-9);
            EXPECT_NEAR(k.r.p_st[0], 318.5, 1e-9);
            EXPECT_EQ(k.r.stiffener.t, 10);
        }
        int rc = 1;
        const std::string t = f.listed(4, 1, &rc);
        EXPECT_EQ(rc, 0) << t;
        EXPECT_FALSE(has(t, "Abstand zwischen den Steifen")) << t;
        EXPECT_FALSE(has(t, "Fehler beim Datencheck")) << t;
        EXPECT_TRUE(f.computed(4));
        EXPECT_GT(f.k().gk4_row[0], 0);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
