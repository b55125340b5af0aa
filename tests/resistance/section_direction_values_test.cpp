// Plastic direction values of the engine's section: the plastic moduli of a rectangle, a box and a
// rolled I against their closed forms, the not-computed markers outside part mode, one model for
// repeated requests, the settings left as found, and how little the default law's f_y matters.
#include "section_direction_values.h"

#include "strain.h"

#include "../section/dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

// A flat 10 x 2 cm: one line along y, 2 cm thick.
void rectangle() {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 2);
}

// RHS 200 x 100 x 8 with sharp corners, the 200 side along z.
void rhs() { add_box(9.2, 19.2, 0.8); }

void he280a() { add_he280a(); }

DWQB_Direction_Values values_of(void (*make)()) {
    start(true);
    make();
    EXPECT_EQ(DWQB_Compute(), 0);
    DWQB_Direction_Values d;
    EXPECT_EQ(DWQB_Get_Direction_Values(&d), 1);
    return d;
}

double wpl(const DWQB_Direction_Values &d, int block) { return d.block[block].v[3]; }

}  // namespace

TEST(DirectionValues, PlasticModuliAgainstClosedFormsAndTables) {
    struct Case {
        const char *name;
        void (*make)();
        double w_y, w_z;  // cm3, 0 where not compared
    } cases[] = {
        {"rectangle 10 x 2", rectangle, 10.0, 50.0},  // b h^2 / 4
        // b h^2 / 4 of the outer less the inner rectangle
        {"RHS 200x100x8 sharp", rhs, 10 * 20 * 20 / 4.0 - 8.4 * 18.4 * 18.4 / 4, 20 * 10 * 10 / 4.0 - 18.4 * 8.4 * 8.4 / 4},
        {"HE 280 A", he280a, 1112.0, 518.1},  // published table
    };
    for (const Case &c : cases) {
        const DWQB_Direction_Values d = values_of(c.make);
        EXPECT_NEAR(wpl(d, 0) / c.w_y, 1.0, 0.005) << c.name << " W_pl,y " << wpl(d, 0);
        if (c.w_z > 0) {
            EXPECT_NEAR(wpl(d, 1) / c.w_z, 1.0, 0.005) << c.name << " W_pl,z " << wpl(d, 1);
        }
        for (int i = 0; i < 8; ++i) EXPECT_GT(wpl(d, i), 0) << c.name << " block " << i;
        // blocks 0 and 1 give their direction and the centroid as reference point
        EXPECT_EQ(d.block[1].v[2], M_PI / 2) << c.name;
        EXPECT_EQ(d.block[0].v[0], DWQB_State_Data.elastic->v[1]) << c.name;
        EXPECT_EQ(d.block[0].v[1], DWQB_State_Data.elastic->v[2]) << c.name;
    }
}

TEST(DirectionValues, DoublySymmetricSectionsBendAboutTheCentroidAxis) {
    // the neutral axis of bending about y runs through the centroid along y
    for (void (*make)() : {rectangle, rhs, he280a}) {
        const DWQB_Direction_Values d = values_of(make);
        const DWQB_Direction_Block &b = d.block[0];
        EXPECT_NEAR(b.v[5], b.v[1], 1e-3);
        EXPECT_NEAR(std::sin(b.v[6]), 0, 1e-3);
        // the principal directions of a doubly symmetric section give the same moduli
        EXPECT_NEAR(wpl(d, 2) + wpl(d, 3), wpl(d, 0) + wpl(d, 1), 1e-3 * (wpl(d, 0) + wpl(d, 1)));
    }
}

TEST(DirectionValues, OutsidePartModeEveryBlockIsMarkedNotComputed) {
    start(false);
    rhs();
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_Direction_Values d;
    std::memset(&d, 0x5a, sizeof d);
    EXPECT_EQ(DWQB_Get_Direction_Values(&d), 0);
    for (const DWQB_Direction_Block &b : d.block)
        for (int k = 0; k < 11; ++k) EXPECT_EQ(b.v[k], k == 3 ? -1.0 : 0.0);
    EXPECT_EQ(DWQB_Model_Slots[0].model, nullptr);
    EXPECT_EQ(DWQB_Get_Direction_Values(nullptr), 0);

    // a pair without a model: zeros and the marker in both blocks
    DWQB_Direction_Block off, on;
    std::memset(&off, 0x5a, sizeof off);
    std::memset(&on, 0x5a, sizeof on);
    DWQB_Direction_Values_Pair(nullptr, &off, &on, 1, 2, 3, 0.5);
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(off.v[k], k == 3 ? -1.0 : 0.0);
        EXPECT_EQ(on.v[k], k == 3 ? -1.0 : 0.0);
    }
}

TEST(DirectionValues, AskingTwiceBuildsTheModelOnceAndLeavesTheSettingsAsFound) {
    start(true);
    he280a();
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_Direction_Values first, second;
    ASSERT_EQ(DWQB_Get_Direction_Values(&first), 1);
    XMasque_Model *m = DWQB_Model_Slots[0].model;
    ASSERT_NE(m, nullptr);
    // a mark on the model shows whether the next request built a new one
    XMasque_Set_Value_Pair(m, 11, 22);
    const double frame[3] = {m->frame[0], m->frame[1], m->frame[2]};
    XMasque_Reference_Setting ref_before{};
    XMasque_Get_Reference(m, &ref_before);
    const double factors[4] = {0.5, 2, 3, 4};
    XSolve_Set_Factors(factors);
    const int32_t mode = XSolve_Get_Mode();
    XSolve_Set_Mode(0x123);

    ASSERT_EQ(DWQB_Get_Direction_Values(&second), 1);
    EXPECT_EQ(DWQB_Model_Slots[0].model, m);
    double a = 0, b = 0;
    XMasque_Get_Value_Pair(m, &a, &b);
    EXPECT_EQ(a, 11);
    EXPECT_EQ(std::memcmp(frame, m->frame, sizeof frame), 0);
    XMasque_Reference_Setting ref_after{};
    XMasque_Get_Reference(m, &ref_after);
    EXPECT_EQ(ref_after.option, ref_before.option);
    EXPECT_EQ(ref_after.factor, ref_before.factor);
    double now[4];
    ASSERT_NE(XSolve_Get_Factors(now), nullptr);
    EXPECT_EQ(std::memcmp(now, factors, sizeof now), 0);
    EXPECT_EQ(XSolve_Get_Mode(), 0x123);
    XSolve_Set_Mode(mode);
    XSolve_Set_Factors(nullptr);
    // the custom factors did not reach the solves: the values are those of the first request
    EXPECT_EQ(wpl(second, 0), wpl(first, 0));

    // a failed slot gives no values until the engine is cleared
    DWQB_Model_Slots[0].failed = 1;
    EXPECT_EQ(DWQB_Get_Direction_Values(&second), 0);
    EXPECT_EQ(wpl(second, 0), -1.0);
    DWQB_Reset();
    EXPECT_EQ(DWQB_Model_Slots[0].failed, 0);
}

// The plastic moduli belong to the section they were computed for. Without the model release hook
// the engine's clear leaves the first section's model in place: the next section then gets no
// values and the fault is written, never the first section's W_pl (10 cm3 for HE 280 A).
TEST(DirectionValues, AModelOfAnEarlierSectionGivesNoValues) {
    // an earlier test's model released while the hook is still wired; the hook put back however
    // the test ends
    DWQB_Reset();
    struct Unwired {
        DWQB_Model_Release_Fn wired = DWQB_Set_Model_Release_Hook(nullptr);
        ~Unwired() {
            DWQB_Set_Model_Release_Hook(wired);
            DWQB_Reset();
        }
    } unwired;
    start(true);
    rectangle();
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_Direction_Values d;
    ASSERT_EQ(DWQB_Get_Direction_Values(&d), 1);
    EXPECT_NEAR(wpl(d, 0), 10.0, 0.05);

    start(true);
    he280a();
    ASSERT_EQ(DWQB_Compute(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(DWQB_Get_Direction_Values(&d), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("model release hook not wired"), std::string::npos) << err;
    EXPECT_EQ(wpl(d, 0), -1.0);
    EXPECT_EQ(wpl(d, 1), -1.0);
    // the stale model is gone: asked again, the section's own model gives its own values
    ASSERT_EQ(DWQB_Get_Direction_Values(&d), 1);
    EXPECT_NEAR(wpl(d, 0) / 1112.0, 1.0, 0.005);

    // the caller's-law slot likewise
    const double key[5] = {23.5, 21000, 150, 0.0001, 0};
    XMasque_Model *m = DWQB_Get_General_Model(key);
    ASSERT_NE(m, nullptr);
    EXPECT_GT(XMasque_Group_Count(m), 1);
    start(true);
    rectangle();
    ASSERT_EQ(DWQB_Compute(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(DWQB_Cached_General_Model(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not wired"), std::string::npos);
    m = DWQB_Get_General_Model(key);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(XMasque_Group_Count(m), 1);  // the rectangle's one line

    DWQB_Set_Model_Release_Hook(unwired.wired);
    DWQB_Reset();
    // wired, each section has its own values in turn
    EXPECT_NEAR(wpl(values_of(rectangle), 0), 10.0, 0.05);
    EXPECT_NEAR(wpl(values_of(he280a), 0) / 1112.0, 1.0, 0.005);
}

// The default law takes f_y of "S235 (St37)" at the section's largest thickness once per run.
// Its f_y reaches the plastic modulus only through the shape of the bilinear law (the yield
// strain against the limit strain of 150 per mille): a rectangle's W_pl moves by far less than
// 0.5 % between f_y 240 and 215.
TEST(DirectionValues, TheDefaultLawsYieldStrengthBarelyMovesThePlasticModulus) {
    values_of(rectangle);  // the default law built, should no earlier test have built it
    const XMasque_Law kept = DWQB_Default_Law;
    double w[2];
    const double fy[2] = {240, 215};
    for (int i = 0; i < 2; ++i) {
        start(true);
        rectangle();
        ASSERT_EQ(DWQB_Compute(), 0);
        DWQB_Direction_Values d;
        ASSERT_EQ(DWQB_Get_Direction_Values(&d), 1);  // fills the default law at the first build
        const double fyd = fy[i] / 1.1;
        XMasque_Fill_Bilinear_Law(210000, fyd, 150, fyd / 150, &DWQB_Default_Law);
        DWQB_Reset();
        rectangle();
        ASSERT_EQ(DWQB_Compute(), 0);
        ASSERT_EQ(DWQB_Get_Direction_Values(&d), 1);
        w[i] = wpl(d, 0);
    }
    DWQB_Default_Law = kept;
    const double change = std::fabs(w[0] - w[1]) / w[0];
    EXPECT_GT(change, 0.0);
    EXPECT_LT(change, 1e-4);
}

}  // namespace BRACKET_TEST_FILE_ID
