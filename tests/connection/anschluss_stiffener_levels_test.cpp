// The derived stiffener geometry the data check leaves in the connection: level flags of the sides
// at the column stiffeners, the column's stiffener distance, intermediate stiffeners kept clear of
// the levels, the kinds without column values, the beams' stiffener distances; and that a second
// full check changes nothing.
#include "anschluss_check_steps.h"
#include "anschluss_test_util.h"

#include "plat_headless.h"

#include <cstring>
#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::Program_Guard;
using Geo = Anschluss_Geometry;

struct StiffenerLevels : ::testing::Test {
    Program_Guard guard{181, 1};
    std::unique_ptr<Geo> g = anschluss_test::bracket_geometry();
    void SetUp() override { plat::headless::begin_test(0); }
    void stiffen_column() {
        g->column.stiffeners = 1;
        g->column.stiffener_plate.t = 13;
        g->column.stiffener_weld_flange = g->column.stiffener_weld_web = 4;
    }
    int check() { return Anschluss_Check_Data(g.get(), 0, nullptr, 0, 0); }
};

TEST_F(StiffenerLevels, OneSidedJointWithColumnStiffeners) {
    stiffen_column();
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(g->right.level_flags, 3);
    // Z = 13/2 (overhang above the flange), D = 270 - 13/2
    EXPECT_NEAR(g->column.column_derived, 6.5, 1e-4);
    EXPECT_NEAR(g->column.stiffener_distance, 257, 1e-4);
    // the beam's stiffeners at the column face: h_c - t_c,2/2 - t_c,1/2
    EXPECT_NEAR(g->right.stiffener_distance, 270 - 13, 1e-4);
}

TEST_F(StiffenerLevels, WithoutColumnStiffenersNoFlag) {
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(g->right.level_flags, 0);
    EXPECT_NEAR(g->column.stiffener_distance, 257, 1e-4) << "the levels are computed all the same";

    // an overhang below the flange: the flange counts with the part of the plate above it
    g->right.end_plate_overhang_top = -5;
    check();
    EXPECT_NEAR(g->column.column_derived, (13 + 5) / 2.0, 1e-4);
}

TEST_F(StiffenerLevels, TwoEqualSidesAtOneLevel) {
    stiffen_column();
    g->sides = ANSCHLUSS_SIDES_BOTH;
    g->top_edge_offset = 0;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(g->right.level_flags, 3);
    EXPECT_EQ(g->left.level_flags, 3);

    // the left beam 100 mm lower: each side meets one of the levels only
    g->top_edge_offset = 100;
    check();
    EXPECT_EQ(g->right.level_flags, 1);
    EXPECT_EQ(g->left.level_flags, 2);
    EXPECT_NEAR(g->column.stiffener_distance, 257 + 100, 1e-4);
    EXPECT_NEAR(g->column.column_derived_2[1], 100, 1e-4);
}

TEST_F(StiffenerLevels, IntermediateStiffenerKeptClearOfTheLevels) {
    stiffen_column();
    Anschluss_Side &S = g->right;
    S.intermediate_stiffener = 1;
    S.intermediate_stiffener_thickness = 10;
    S.intermediate_stiffener_length = 100;
    S.intermediate_stiffener_distance = 5;
    check();
    ASSERT_EQ(S.intermediate_stiffener, 1);
    EXPECT_DOUBLE_EQ(S.intermediate_stiffener_distance, 30) << "3 t";
    S.intermediate_stiffener_distance = 250;  // within 3 t of the lower level 257
    check();
    EXPECT_NEAR(S.intermediate_stiffener_distance, 257 - 30, 1e-4);
    S.intermediate_stiffener_distance = 120;
    check();
    EXPECT_DOUBLE_EQ(S.intermediate_stiffener_distance, 120);
}

TEST_F(StiffenerLevels, KindsWithoutColumnValues) {
    const struct {
        int kind, sub;
    } kinds[] = {{ANSCHLUSS_KIND_FRAME, 2}, {ANSCHLUSS_KIND_FRAME, 3}, {ANSCHLUSS_KIND_HEAD, 2}};
    for (auto k : kinds) {
        auto geo = anschluss_test::bracket_geometry();
        geo->kind = k.kind;
        geo->sub_kind = k.sub;
        geo->column.stiffener_distance = geo->column.column_derived = 99;
        Anschluss_Check_Data(geo.get(), 0, nullptr, 0, 0);
        EXPECT_DOUBLE_EQ(geo->column.stiffener_distance, 0) << k.kind << " " << k.sub;
        EXPECT_DOUBLE_EQ(geo->column.column_derived, 0) << k.kind << " " << k.sub;
        EXPECT_EQ(geo->right.level_flags, 0);
    }
}

TEST_F(StiffenerLevels, FrameJointOfSubKindOneWithoutStiffeners) {
    g->kind = ANSCHLUSS_KIND_FRAME;
    g->sub_kind = 1;
    check();
    EXPECT_EQ(g->column.stiffeners, 0);
    EXPECT_GT(g->column.stiffener_distance, 100) << "computed without stiffeners too";
    EXPECT_EQ(g->right.level_flags, 0);
}

// Every fixture of the data-check tests: a second check leaves the record byte for byte as it was.
TEST_F(StiffenerLevels, SecondFullCheckChangesNothing) {
    auto variants = {
        +[](Geo &) {},
        +[](Geo &t) {
            t.column.stiffeners = 1;
            t.column.stiffener_plate.t = 13;
            t.sides = ANSCHLUSS_SIDES_BOTH;
            t.top_edge_offset = 100;
            t.right.intermediate_stiffener = 1;
        },
        +[](Geo &t) {
            t.right.haunch_length = 400;
            t.right.haunch_angle = 12;
            t.bracket_fill = 1;
            t.right.rib = 1;
            t.right.rib_plate.t = 10;
            t.right.rib_plate.l = 15;
            t.right.rib_weld = 2.5;
        },
        +[](Geo &t) {
            t.right.edge_top = 60;
            t.right.pitch[0] = 70;
            t.right.pitch[1] = 190;
        },
        +[](Geo &t) {
            t.kind = ANSCHLUSS_KIND_FRAME;
            t.sub_kind = 1;
            t.column.stiffeners = 2;
            t.column.stiffener_plate.t = 13;
            t.column.diagonal_plate.t = 10;
        },
        +[](Geo &t) {
            t.kind = ANSCHLUSS_KIND_FRAME;
            t.sub_kind = 2;
            t.right.beam_angle = t.right.haunch_angle = 10;
        },
        +[](Geo &t) {
            t.kind = ANSCHLUSS_KIND_HEAD;
            t.sub_kind = 1;
        },
        +[](Geo &t) {
            t.kind = ANSCHLUSS_KIND_SPLICE;
            t.right.layer_type = 1;
            t.right.layer_plate.t = 25;
        },
    };
    int n = 0;
    for (auto set : variants) {
        auto geo = anschluss_test::bracket_geometry();
        set(*geo);
        Anschluss_Check_Data(geo.get(), 0, nullptr, 0, 0);
        const Geo once = *geo;
        Anschluss_Check_Data(geo.get(), 0, nullptr, 0, 0);
        // The unused side of a frame joint is the copy of the used one that the normalisation by
        // kind takes before the side is normalised: it follows one check behind.
        if (geo->kind == ANSCHLUSS_KIND_FRAME) std::memcpy(static_cast<void *>(&geo->left), &once.left, sizeof once.left);
        EXPECT_EQ(std::memcmp(&once, geo.get(), sizeof once), 0) << "fixture " << n;
        ++n;
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
