// Components 9 to 12 through the dispatcher with the real modules: the plate the bolts in tension
// are checked against, the per-row lists, component 9 on a bolted side, and the bearing rows with
// the end distance the shear direction picks, the column flange taking over a row and block
// tearing with its three modes and lengths that never turn negative.
#include "joint_components.h"
#include "joint_component_side.h"

#include "gk10_tension.h"
#include "gk12_bearing.h"
#include "program_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Component_Side;
using test_support::Filled_Record;
using test_support::has;

TEST(JointGkBolts, TensionBoltsAgainstTheWeakerPlate) {
    // t f_u: end plate 20 x 360 = 7200 against the column flange t x 360.
    struct Case {
        int kind;
        double t_fc;
        double t_expected;
    } cases[] = {
        {ANSCHLUSS_KIND_SPLICE, 10, 20},   // a splice always checks the end plate
        {ANSCHLUSS_KIND_BRACKET, 13, 13},  // weaker column flange
        {ANSCHLUSS_KIND_BRACKET, 20, 20},  // equal products: the column flange
        {ANSCHLUSS_KIND_BRACKET, 25, 20},  // stronger column flange: the end plate
    };
    for (const Case &c : cases) {
        Component_Side f;
        f.r->geometry.kind = c.kind;
        f.r->geometry.column.section = test_support::rolled_section(270, 8, 280, c.t_fc, 24);
        Filled_Record<Gk10_Record> k(f, 10);
        EXPECT_EQ(k.r.plate.t, c.t_expected) << c.t_fc;
        EXPECT_EQ(k.r.n, 2);
    }
    Component_Side f;
    int rc = 1;
    const std::string t = f.listed(10, 0, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(f.computed(10));
    EXPECT_GT(f.k().gk10_f_t_rd, 0);
    EXPECT_TRUE(has(t, "Zugtragfähigkeit einer Schraubenreihe (Biegung):")) << t;
}

TEST(JointGkBolts, TwoBoltsPerRowWriteNoRowList) {
    Component_Side f;
    f.s().row_shear_bolts[2] = 1;  // fewer bolts in a row than the side's two
    for (int n : {10, 11}) {
        int rc = 1;
        const std::string t = f.listed(n, 1, &rc);
        EXPECT_EQ(rc, 0) << n;
        EXPECT_FALSE(has(t, "je Reihe")) << t;
    }
    EXPECT_GT(f.k().gk11_f_v_rd, 0);
    int rc = 1;
    const std::string t = f.listed(11, 0, &rc);
    EXPECT_TRUE(has(t, "Abschertragfähigkeit einer Schraubenreihe:")) << t;
    EXPECT_TRUE(has(t, "  (2 Schrauben)")) << t;
}

TEST(JointGkBolts, PlateComponentOnlyOnWeldedSides) {
    Component_Side f;
    int rc = 1;
    const std::string t = f.listed(9, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(t, "kein geschweißter Anschluss")) << t;
    EXPECT_FALSE(f.computed(9));
    Component_Side w(ANSCHLUSS_WELDED);
    EXPECT_EQ(w.run(9), 0);
    // 11.5 x 160 S235 / 1.0
    EXPECT_NEAR(w.k().gk9_n_t_rd, 11.5 * 160 * 235, 1e-6);
}

namespace {

// A plate whose three rows all carry shear: row 1 at e_o e in the upper overhang (c_o 80), row 3 at
// e_u e in the lower one (c_u 80), on a column flange of the given thickness.
struct Bearing_Side : Component_Side {
    explicit Bearing_Side(double V_b, double t_fc = 30, double e = 70) {
        S().edge_top = e;
        S().end_plate_overhang_top = S().end_plate_overhang_bottom = 80;
        S().pitch[0] = S().pitch[1] = 180;
        S().end_plate.l = e + 360 + e;
        S().edge_bottom = e;
        r->geometry.column.section = test_support::rolled_section(270, 8, 280, t_fc, 24);
        s().shear_rows = 3;
        s().v_d = V_b;
        model();
    }
};

}  // namespace

TEST(JointGkBearing, ShearDirectionPicksTheEndDistance) {
    // e 30 < 3 d0: the edge limits the bearing of the row next to it.
    Bearing_Side none(0, 30, 30), down(100e3, 30, 30), up(-100e3, 30, 30);
    int rc = 1;
    const std::string t = none.listed(12, 2, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(t, " ╬S(für V╬\\b╬r╬S ‗ 0)╬r")) << t;
    EXPECT_FALSE(has(t, "Blockversagen")) << "no end distance, no block";
    down.run(12);
    up.run(12);
    for (Bearing_Side *f : {&none, &down, &up}) EXPECT_TRUE(f->computed(12));
    // Downward shear: the top row bears against the upper edge, upward the bottom row against
    // the lower one; with V_b 0 neither edge nor pitch limits a row.
    EXPECT_LT(down.k().gk12_row[0], none.k().gk12_row[0]);
    EXPECT_EQ(down.k().gk12_row[2] > 0, true);
    EXPECT_LT(up.k().gk12_row[2], none.k().gk12_row[2]);
    EXPECT_NEAR(up.k().gk12_row[0], none.k().gk12_row[0], 1e-6);
    EXPECT_GT(none.k().gk12_f_b_rd, 0);
}

TEST(JointGkBearing, JointAsAWholeBearsInTheWeakerPlate) {
    // Three rows of two M20 10.9, e_2 40 mm, V_b 0 (no end distance): k_1 = 2.5, alpha_b = 1,
    // F_b,Rd = 2.5 f_u 20 mm t / 1.25 a bolt. An end plate of S235 (f_u 360) 32 mm thick against a
    // column flange of S355 (f_u 490) 21.5 mm: f_y t 7520 against 7632 N/mm, but the flange bears
    // less, 6 x 2.5 x 490 x 20 x 21.5 / 1.25 = 2528.40 kN against 2764.80 kN in the plate.
    struct Case {
        double t_p, t_fc;
        double expected;  // kN
    } cases[] = {
        {32, 21.5, 2528.40},  // the weaker in bearing, though the stronger by f_y t
        {32, 30, 2764.80},    // the end plate
    };
    for (const Case &c : cases) {
        Bearing_Side f(0, c.t_fc);
        test_support::plate(f.S().end_plate, c.t_p, 200, f.S().end_plate.l, 0);
        f.r->geometry.column.section = test_support::rolled_section(270, 8, 280, c.t_fc, 24, 2);
        f.model();
        int rc = 1;
        const std::string t = f.listed(12, 1, &rc);
        EXPECT_EQ(rc, 0) << t;
        EXPECT_NEAR(f.k().gk12_f_b_rd * 0.001, c.expected, 0.01) << c.t_fc << "\n" << t;
        // each row still in the weaker of the two
        EXPECT_NEAR(f.k().gk12_row[1] * 0.001, std::min(c.expected, 2764.80) / 3, 0.01) << t;
    }
}

TEST(JointGkBearing, BlockTearingOfARow) {
    // b_p 200, t_p 20, e_2 40, e_1 70, d0 22, S235: modes 884.68, 654.28 and 898.56 kN.
    Bearing_Side f(100e3);
    int rc = 1;
    const std::string t = f.listed(12, 2, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(t, "Blockversagen von Schraubengruppen:")) << t;
    EXPECT_TRUE(has(t, "Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rb╬\\net╬r = 19.60 cm², Schub: A╬\\nv╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 23.60 cm²"))
        << t;
    EXPECT_TRUE(has(t, "= 884.68 kN")) << t;
    EXPECT_TRUE(has(t, "= 654.28 kN")) << t;
    EXPECT_TRUE(has(t, "= 898.56 kN")) << t;
    EXPECT_LE(f.k().gk12_row[0], 654280.0 + 1e-6);

    // A short end distance gives no negative shear length (e_1 10: h_net 0, not -2).
    Bearing_Side s(100e3);
    s.S().edge_top = 10;
    s.model();
    const std::string t2 = s.listed(12, 2, &rc);
    EXPECT_TRUE(has(t2, "h╬\\net╬r = 0.00 cm²")) << t2;
    EXPECT_GT(s.k().gk12_row[0], 0);

    // The beam-joint switch (a splice) keeps the check and its reduction.
    Bearing_Side o(100e3);
    o.r->switch_r = 1;
    const std::string t3 = o.listed(12, 2, &rc);
    EXPECT_TRUE(has(t3, "Blockversagen")) << t3;
    EXPECT_EQ(o.k().gk12_row[0], f.k().gk12_row[0]);
}

TEST(JointGkBearing, WeakerColumnFlangeTakesTheRow) {
    Bearing_Side strong(0, 30), weak(0, 8);
    strong.run(12);
    weak.run(12);
    EXPECT_LT(weak.k().gk12_row[1], strong.k().gk12_row[1]);
    Component_Side f;
    f.s().shear_rows = 0;
    int rc = 1;
    const std::string t = f.listed(12, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(has(t, "keine Schrauben zur Querkraftübertragung vorhanden")) << t;
}

// A four-bolt side whose rows hold two bolts: the inner pair (position code 1) is w_i further from
// the plate's edge than the outer pair, in the bearing check and in block tearing (mode 2's tension
// width 2 (e_2 + w_i - d0/2)).
TEST(JointGkBearing, InnerBoltsOfAFourBoltSideTakeTheirOwnEdgeDistance) {
    auto rows = [](int position) {
        auto f = std::make_unique<Bearing_Side>(100e3, 30, 70);
        Anschluss_Side &S = f->S();
        S.bolts_per_row = 4;
        S.edge_side = 20;  // k_1 of the outer bolts 0.85 from e_2, of the inner 1.48 from p_2
        S.inner_bolt_spacing = 50;
        S.end_plate.b = 250;
        for (int i = 0; i < 3; ++i) {
            S.row_bolts[i] = 2;
            S.row_position[i] = position;
            f->s().row_shear_bolts[i] = 2;
        }
        f->model();
        return f;
    };
    auto inner = rows(1), outer = rows(0);
    int rc = 1;
    const std::string t = inner->listed(12, 2, &rc);
    EXPECT_EQ(rc, 0);
    outer->run(12);
    EXPECT_GT(inner->k().gk12_row[1], outer->k().gk12_row[1]) << "the inner pair is not limited by e_2";
    // mode 2: 2 (70 - 11) = 118 mm in tension, t_p 20: 23.60 cm² (outer: 2 (20 - 11) = 18 mm)
    EXPECT_TRUE(has(t, "Versagensform 2: Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rb╬\\net╬r = 23.60 cm²")) << t;
    const std::string o = outer->listed(12, 2, &rc);
    EXPECT_TRUE(has(o, "Versagensform 2: Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rb╬\\net╬r = 3.60 cm²")) << o;
}

// Flange cleats from program kind 2: the bolts at the column flange and, with the cleat's second
// fastener, those at the beam flange, each under its heading; below kind 2 one value only.
TEST(JointGkBolts, CleatBoltsAtBothFlangesFromProgramKind2) {
    const int kept = Anschluss_Program_Kind;
    for (int kind : {0, 2}) {
        for (int level : {0, 1}) {
            Component_Side f(ANSCHLUSS_CLEATS);
            f.S().cleat_section = test_support::rolled_section(150, 12, 90, 12, 12);
            f.S().cleat_rows = 1;
            f.S().cleat_bolts = f.S().bolts;
            f.S().cleat_bolts.bolt_class = 0;  // 4.6 at the beam flange
            f.model();
            Anschluss_Program_Kind = kind;
            int rc = 1;
            const std::string t = f.listed(11, level, &rc);
            Anschluss_Program_Kind = kept;
            EXPECT_EQ(rc, 0) << t;
            EXPECT_TRUE(f.computed(11));
            EXPECT_GT(f.k().gk11_f_v_rd, 0);
            EXPECT_EQ(has(t, "Schrauben am Stützenflansch"), kind == 2) << t;
            EXPECT_EQ(has(t, "Schrauben am Trägerflansch"), kind == 2) << t;
            if (kind == 2) {
                EXPECT_GT(f.k().gk11_f_v_rd_2, 0);
                EXPECT_LT(f.k().gk11_f_v_rd_2, f.k().gk11_f_v_rd);
                EXPECT_LT(t.find("Schrauben am Stützenflansch"), t.find("Schrauben am Trägerflansch"));
            } else {
                EXPECT_EQ(f.k().gk11_f_v_rd_2, 0);
            }
        }
    }
    // without bolts at the beam flange only the column flange's heading
    Component_Side f(ANSCHLUSS_CLEATS);
    f.S().cleat_rows = 0;
    f.model();
    Anschluss_Program_Kind = 2;
    int rc = 1;
    const std::string t = f.listed(11, 1, &rc);
    Anschluss_Program_Kind = kept;
    EXPECT_TRUE(has(t, "Schrauben am Stützenflansch")) << t;
    EXPECT_FALSE(has(t, "Schrauben am Trägerflansch")) << t;
    EXPECT_EQ(f.k().gk11_f_v_rd_2, 0);
}

}  // namespace BRACKET_TEST_FILE_ID
