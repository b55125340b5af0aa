// The side normalisations of the connection data check, step by step on the bracket's default
// geometry (end plate 20 x 280 on HE 280 A, three rows, M20 10.9): end plate and rows, row tables,
// packing plate, preload, welds, separation layer, four bolts per row in a splice.
#include "anschluss_check_steps.h"
#include "anschluss_test_util.h"

#include "plat_headless.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::Program_Guard;

// Calls the single steps of the side check one at a time on the bracket geometry and compares the
// fields they rewrite in place. Some steps take the whole geometry, with a side index where
// needed, because strap, connection kind or intermediate plate matter; others take the side alone.
// Tests often run a step twice with changed input, which shows that results left by the first run
// are replaced or cleared. The splice test builds its own geometry because it needs a different
// program setting.
struct SideNormalise : ::testing::Test {
    Program_Guard guard{181, 1};
    std::unique_ptr<Anschluss_Geometry> g = anschluss_test::bracket_geometry();
    // Refers into the object owned by g, so g has to be declared first and must not be replaced
    // during a test.
    Anschluss_Side &S = g->right;
    void SetUp() override { plat::headless::begin_test(0); }
};

TEST_F(SideNormalise, UpperOverhangKeptAboveEightTenthsOfTheFlangeWithoutStrap) {
    // Sets the limit to -0.8 x 10 = -8. Without a strap, -20 is raised to -8; with a strap it
    // stays.
    S.beam.t_o = 10;
    struct Case {
        int strap;
        double entered, expected;
    } cases[] = {{0, -20, -8}, {0, 0, 0}, {1, -20, -20}, {1, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "strap " << c.strap << " entered " << c.entered);
        g->strap_present = c.strap;
        S.end_plate_overhang_top = c.entered;
        Anschluss_Normalise_End_Plate(g.get(), 0, 0);
        EXPECT_DOUBLE_EQ(S.end_plate_overhang_top, c.expected);
        // The plate length has to use the corrected overhang: -8 + 20 + 270 = 282 in the first
        // case.
        EXPECT_DOUBLE_EQ(S.end_plate.l, c.expected + 20 + S.face_section.h);
    }
}

TEST_F(SideNormalise, MissingPitchesRepeatTheOneBefore) {
    S.rows = 5;
    S.pitch[0] = 80;
    // Zero marks a missing pitch. Filling runs from the top, so the 80 is passed on down to the
    // fourth pitch.
    S.pitch[1] = S.pitch[2] = S.pitch[3] = 0;
    S.end_plate_overhang_top = 80;
    S.edge_top = 40;
    Anschluss_Normalise_End_Plate(g.get(), 0, 0);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(S.pitch[i], 80) << i;
    // h_p = 80 + 20 + 270, e_u = h_p - 40 - 4 x 80
    EXPECT_DOUBLE_EQ(S.edge_bottom, 370 - 40 - 320);
    EXPECT_DOUBLE_EQ(S.bolt_gauge, 280 - 2 * 50);

    S.rows = 2;
    S.pitch[1] = 0;
    Anschluss_Normalise_End_Plate(g.get(), 0, 0);
    EXPECT_DOUBLE_EQ(S.pitch[1], 0) << "two rows have one pitch only";
    // The pitches further down still hold 80 from the first call but no longer count: 370 - 40 -
    // 80 = 250.
    EXPECT_DOUBLE_EQ(S.edge_bottom, 370 - 40 - 80);
}

TEST_F(SideNormalise, SideEdgeLimitedBeforeTheGaugeIsFormed) {
    S.edge_side = 150;  // (280 - 8 - 37) / 2 = 117.5 at most
    Anschluss_Normalise_End_Plate(g.get(), 0, 0);
    EXPECT_NEAR(S.edge_side, 117.5, 1e-5);
    // 280 - 2 x 117.5 = 45, which is the 8 mm web plus the 37 mm washer. The unlimited 150 would
    // have given a negative gauge of -20.
    EXPECT_DOUBLE_EQ(S.bolt_gauge, 280 - 2 * S.edge_side);
}

TEST_F(SideNormalise, RowTablesFollowTheBoltsPerRow) {
    S.rows = 3;
    // Fills the whole tables with values the step should replace, so that entries left alone can
    // be recognised.
    for (int k = 0; k < ANSCHLUSS_MAX_ROWS; ++k) {
        S.row_bolts[k] = 4;
        S.row_position[k] = 3;
        S.pitch[k] = 60;
    }
    Anschluss_Normalise_Row_Tables(&S);
    for (int k = 0; k < ANSCHLUSS_MAX_ROWS; ++k) {
        EXPECT_EQ(S.row_bolts[k], 2) << k;
        EXPECT_EQ(S.row_position[k], 1) << k;
    }
    EXPECT_DOUBLE_EQ(S.pitch[1], 60) << "the pitches of the rows stay";
    // Three rows use pitches 0 and 1, so clearing starts at index 2.
    for (int k = 2; k < ANSCHLUSS_MAX_ROWS - 1; ++k) EXPECT_DOUBLE_EQ(S.pitch[k], 0) << k;
    EXPECT_DOUBLE_EQ(S.pitch[ANSCHLUSS_MAX_ROWS - 1], 60) << "the last entry is never touched";

    // four bolts per row: a row of four is placed, a row of two keeps its code
    S.bolts_per_row = 4;
    S.row_bolts[0] = 4;
    S.row_bolts[1] = 2;
    S.row_position[0] = S.row_position[1] = 3;
    Anschluss_Normalise_Row_Tables(&S);
    EXPECT_EQ(S.row_position[0], 1);
    EXPECT_EQ(S.row_position[1], 3);
    // Entries beyond the three rows in use also take the bolts per row.
    EXPECT_EQ(S.row_bolts[5], 4);

    // no rows: the first entries are set as well, nothing is written before the tables
    S.rows = 0;
    S.row_position[0] = 7;
    Anschluss_Normalise_Row_Tables(&S);
    EXPECT_EQ(S.row_bolts[0], 4);
    EXPECT_EQ(S.row_position[0], 1);
}

TEST_F(SideNormalise, PackingPlateAutomaticAndAtLeastTheWasher) {
    ASSERT_DOUBLE_EQ(S.bolts.d, 20);
    ASSERT_DOUBLE_EQ(S.bolts.d_p, 37);
    S.packing_plate.b = S.packing_plate.l = 0;
    Anschluss_Normalise_Packing_Plate(&S);
    // With nothing entered the side becomes 80, four times the bolt diameter of 20.
    EXPECT_DOUBLE_EQ(S.packing_plate.b, 80);
    EXPECT_DOUBLE_EQ(S.packing_plate.l, 80);
    S.packing_plate.b = 30;
    S.packing_plate.l = 120;
    Anschluss_Normalise_Packing_Plate(&S);
    // Width and length are treated separately: 30 is raised to the 37 mm washer, while 120 is
    // large enough to stay.
    EXPECT_DOUBLE_EQ(S.packing_plate.b, 37);
    EXPECT_DOUBLE_EQ(S.packing_plate.l, 120);
}

TEST_F(SideNormalise, PreloadOfTheLayerBolts) {
    S.bolts.preloaded = 1;
    S.bolts.slip_resistant = 1;
    S.layer_preload = 5;
    Anschluss_Normalise_Preload(&S);
    // For slip-resistant bolts the entered 5 is overwritten by the calculated value: 0.7 x 1000
    // N/mm² x 245 mm² = 171500 N.
    EXPECT_DOUBLE_EQ(S.layer_preload, 0.7 * 1000 * 245) << "EN 1993-1-8 (3.7), 171.5 kN";
    S.bolts.slip_resistant = 0;
    S.layer_preload = -3;
    Anschluss_Normalise_Preload(&S);
    EXPECT_DOUBLE_EQ(S.layer_preload, 0);
    S.layer_preload = 90000;
    Anschluss_Normalise_Preload(&S);
    EXPECT_DOUBLE_EQ(S.layer_preload, 90000) << "a given preload of bolts that are not slip-resistant stays";
    // The 90000 from the step before must not survive once the bolts are not preloaded.
    S.bolts.preloaded = 0;
    Anschluss_Normalise_Preload(&S);
    EXPECT_DOUBLE_EQ(S.layer_preload, 0);
}

TEST_F(SideNormalise, WebWeldAsThickAsTheWebBecomesAButtWeld) {
    S.beam.t_w = 8.6;
    // 10 exceeds the 8.6 mm web, so the throat is also cut to the web thickness.
    S.weld_web.a = 10;
    Anschluss_Normalise_Welds(g.get(), 0);
    EXPECT_EQ(S.weld_web.kind, WELD_BUTT);
    EXPECT_EQ(S.weld_web.full_pen, 1);
    EXPECT_DOUBLE_EQ(S.weld_web.a, 8.6);

    // The weld is still a butt weld from the first call, so kind and penetration flag both have to
    // be turned back.
    S.weld_web.a = 3;
    Anschluss_Normalise_Welds(g.get(), 0);
    EXPECT_EQ(S.weld_web.kind, WELD_FILLET);
    EXPECT_EQ(S.weld_web.full_pen, 0);
    EXPECT_DOUBLE_EQ(S.weld_web.a, 3);
    EXPECT_DOUBLE_EQ(S.weld_web.angle, 90);
    EXPECT_EQ(S.weld_top.kind, WELD_FILLET) << "a 4 mm flange weld on a 13 mm flange";
}

TEST_F(SideNormalise, WeldsOfADirectlyWeldedSplice) {
    g->kind = ANSCHLUSS_KIND_SPLICE;
    S.connection_type = ANSCHLUSS_WELDED;
    g->intermediate_plate.t = 0;
    // Welding from one side gives full penetration, with throats equal to the flange and web
    // thicknesses of 13 and 8.
    S.splice_weld_sides = 1;
    Anschluss_Normalise_Welds(g.get(), 0);
    EXPECT_EQ(S.weld_top.kind, WELD_BUTT);
    EXPECT_EQ(S.weld_top.full_pen, 1);
    EXPECT_NEAR(S.weld_top.a, 13, 1e-5);
    EXPECT_NEAR(S.weld_web.a, 8, 1e-5);

    S.splice_weld_sides = 2;
    S.weld_top.a = 13;
    S.weld_web.a = 3;
    Anschluss_Normalise_Welds(g.get(), 0);
    EXPECT_EQ(S.weld_top.full_pen, 0);
    // Welded from both sides, the flange throat is cut from 13 to 5.2. The web throat of 3 is
    // below 0.4 x 8 = 3.2 and stays.
    EXPECT_NEAR(S.weld_top.a, 0.4 * 13, 1e-5);
    EXPECT_DOUBLE_EQ(S.weld_web.a, 3);
}

TEST_F(SideNormalise, LayerNotThickerThanThePlateOrTwentyMillimetres) {
    S.layer_edge_distance = 10;
    struct Case {
        double t_p, entered, expected;
    } cases[] = {{15, 25, 20}, {30, 25, 25}, {15, 18, 18}};
    for (const Case &c : cases) {
        S.end_plate.t = c.t_p;
        S.layer_plate.t = c.entered;
        Anschluss_Normalise_Layer_Size(&S);
        EXPECT_DOUBLE_EQ(S.layer_plate.t, c.expected) << c.t_p << " " << c.entered;
    }
    // The edge distance of 10 is taken off at both edges, in the width and in the length.
    EXPECT_DOUBLE_EQ(S.layer_plate.b, 280 - 20);
    EXPECT_DOUBLE_EQ(S.layer_plate.l, S.end_plate.l - 20);
}

TEST(SideNormaliseSplice, FourBoltsPerRowHoldOnlyTheRowsOfTheOverhang) {
    plat::headless::begin_test(0);
    auto g = anschluss_test::bracket_geometry();
    Program_Guard guard(181, 0);
    g->kind = ANSCHLUSS_KIND_SPLICE;
    g->four_bolt_method = 0;
    g->rows_individually = 1;
    Anschluss_Side &S = g->right;
    S.bolts_per_row = 4;
    S.edge_top = 40;
    for (double overhang : {100.0, 40.0}) {
        S.end_plate_overhang_top = overhang;
        // Set again in each pass, because the step overwrites it. With individual rows the count
        // is also raised, from 1 to 2 for the overhang of 100.
        S.tension_rows_top = 1;
        Anschluss_Normalise_End_Plate(g.get(), 0, 0);
        // The 50 merely tells the two loop values apart and is not a limit in the calculation.
        EXPECT_EQ(S.tension_rows_top, overhang > 50 ? 2 : 1) << overhang;
    }
    // with the rows considered together only a count above the limit is cut
    g->rows_individually = 0;
    S.end_plate_overhang_top = 40;
    S.tension_rows_top = 3;
    Anschluss_Normalise_End_Plate(g.get(), 0, 0);
    EXPECT_EQ(S.tension_rows_top, 1);
}

TEST_F(SideNormalise, CornerDiagonalsOfAVerticalFrameCorner) {
    g->kind = ANSCHLUSS_KIND_FRAME;
    g->sub_kind = 2;
    S.stiffeners = 2;
    Anschluss_Normalise_Corner_Diagonals(g.get());
    EXPECT_EQ(S.diagonal_present, 1);
    // The flag is still 1 from the first call, so the step has to clear it when there are not
    // enough stiffeners.
    S.stiffeners = 1;
    Anschluss_Normalise_Corner_Diagonals(g.get());
    EXPECT_EQ(S.diagonal_present, 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
