// The concrete library's material set: normalisation of codes, classes and densities, filling
// of the items from the class tables, copies, and the calculation state with its way back.
#include "stb_set.h"

#include "annex_blocks_ec012.h"
#include "stbmat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Set_Holder {
    Stb_Material_Set set{};
    // The set is initialised before it is allocated, and the destructor frees it however the test
    // ends. The check has to be EXPECT, since ASSERT returns from the function and cannot be used
    // in a constructor.
    Set_Holder(int concrete, int rebar) {
        Stb_Init_Set(&set);
        EXPECT_EQ(Stb_Alloc_Set(&set, concrete, rebar), 0);
    }
    ~Set_Holder() { Stb_Free_Set(&set); }
};

TEST(StbMaterialSet, NormalisesCodesClassesAndDensities) {
    Set_Holder h(1, 1);
    Stb_Material_Set &s = h.set;
    s.code_flag = 0;
    s.en1992 = 1;
    s.concrete_items[0].cls = 8;
    s.rebar_items[0].cls = 9;
    // With code_flag 0 the EN 1992 switch is cleared, and classes unknown to that code fall back
    // to defaults, concrete 8 to 1 and steel 9 to 2. The items are then filled for the corrected
    // classes, not for those entered.
    Stb_Apply_Classes(&s, 0);
    const Stb_Concrete_Item &c = s.concrete_items[0];
    EXPECT_EQ(s.en1992, 0);
    EXPECT_EQ(c.cls, 1);  // B25
    EXPECT_STREQ(c.name, " B25");
    EXPECT_EQ(c.f_ck, 25);
    EXPECT_EQ(c.f_cd, 17.5);
    EXPECT_EQ(c.e, 30000);
    EXPECT_EQ(c.f_cm, 30);
    EXPECT_EQ(s.rebar_items[0].cls, 2);
    EXPECT_EQ(s.rebar_items[0].eps_yd, 3.0);

    // For class 8 the density decides: 1800 makes it lightweight although the flag was 0, and 700
    // is raised to 800. With the flag set, 2100 is lowered to 2000; without it 2300 becomes 2200.
    // Classes that do not fit the code are replaced, 35 by 7 and under onorm 16 by 29 and 40 by
    // 22, and then become normal concrete with 2200.
    const struct {
        int onorm, cls, lightweight;
        double rho;
        int want_cls, want_lightweight;
        double want_rho;
    } cases[] = {
        {0, 8, 0, 1800, 8, 1, 1800}, {0, 8, 0, 700, 8, 1, 800},   {0, 8, 1, 2100, 8, 1, 2000},
        {0, 8, 0, 2300, 8, 0, 2200}, {0, 35, 1, 1800, 7, 0, 2200}, {1, 16, 0, 2200, 29, 0, 2200},
        {1, 40, 1, 1800, 22, 0, 2200},
    };
    for (const auto &k : cases) {
        // Every case gets a fresh set, so no corrected class or density carries over into the next
        // one.
        Set_Holder n(1, 0);
        n.set.code_flag = 3;  // any newer code: normalised to 1
        n.set.onorm = k.onorm;
        n.set.concrete_items[0].cls = k.cls;
        n.set.concrete_items[0].lightweight = k.lightweight;
        n.set.concrete_items[0].rho = k.rho;
        Stb_Normalise_Set(&n.set);
        const Stb_Concrete_Item &i = n.set.concrete_items[0];
        EXPECT_EQ(n.set.code_flag, 1);
        EXPECT_EQ(i.cls, k.want_cls) << k.cls << " " << k.rho;
        EXPECT_EQ(i.lightweight, k.want_lightweight) << k.cls << " " << k.rho;
        EXPECT_EQ(i.rho, k.want_rho) << k.cls << " " << k.rho;
        // The long-term factor follows the national switch alone: 1.0 with onorm and 0.85 without
        // it, for lightweight and normal concrete alike.
        EXPECT_EQ(i.alpha, k.onorm ? 1.0 : 0.85);
    }
}

TEST(StbMaterialSet, ComBarRaisesTheSteelFactorOnce) {
    Set_Holder h(1, 2);
    Stb_Material_Set &s = h.set;
    s.code_flag = 1;
    s.gamma_c = 1.5, s.gamma_s = 1.15;
    s.concrete_items[0].cls = 9;
    s.rebar_items[0].cls = 5;
    s.rebar_items[1].cls = 5;
    // Steel class 5 moves the set to steel_mode 2 and lifts gamma_s from 1.15 to 2.0. The second
    // call finds the same class but keeps 1.7, so the lift belongs to the change of mode and not
    // to each normalisation.
    Stb_Normalise_Set(&s);
    EXPECT_EQ(s.steel_mode, 2);
    EXPECT_EQ(s.gamma_s, 2.0);
    s.gamma_s = 1.7;  // a later change stays
    Stb_Normalise_Set(&s);
    EXPECT_EQ(s.gamma_s, 1.7);
}

TEST(StbMaterialSet, FillsEn1992ItemsFromTheClassTables) {
    Set_Holder h(1, 2);
    Stb_Material_Set &s = h.set;
    s.code_flag = 1, s.en1992 = 1, s.gamma_c = 1.5, s.gamma_s = 1.15;
    // The item is emptied first so that whatever is checked below comes from the class tables and
    // not from the allocation.
    s.concrete_items[0] = Stb_Concrete_Item{};
    s.concrete_items[0].cls = 9, s.concrete_items[0].rho = 2400;
    s.rebar_items[0].cls = 4, s.rebar_items[1].cls = 3;
    EXPECT_EQ(Stb_Apply_Classes(&s, 1), 0);
    const Stb_Concrete_Item &c = s.concrete_items[0];
    EXPECT_STREQ(c.name, " C30/37");
    // Alpha is read from the set's own annex block, so the expected values below use c.alpha and
    // not a fixed number.
    EXPECT_EQ(c.alpha, s.ec2_block->alpha_cc);
    // This is the EN 1992 mean modulus, 22000 * (38 / 10)^0.3, with the mean strength 38 = 30 + 8.
    EXPECT_NEAR(c.e, 32836.6, 0.05);
    EXPECT_EQ(c.f_cm, 38);
    EXPECT_NEAR(c.f_cd, c.alpha * 30 / 1.5, 1e-12);
    EXPECT_EQ(c.eps_c, -2.0);
    EXPECT_EQ(c.eps_cu, -3.5);
    EXPECT_NEAR(c.f_ctk, 0.7 * 0.3 * std::pow(30.0, 2.0 / 3), 1e-12);
    const Stb_Rebar_Item &r = s.rebar_items[0];
    EXPECT_STREQ(r.name, " B500B    ");
    EXPECT_NEAR(r.f_tk, 525, 1e-12);  // the class-A design values for B500B as well
    EXPECT_EQ(r.eps_uk, 25);
    // Strains are in per mille: 500 / 1.15 / 200000 * 1000 gives about 2.174. The ratio below is
    // then 3.5 / (3.5 + 2.174), about 0.617; the concrete strain is negative, which is why the
    // steel strain is subtracted.
    EXPECT_NEAR(r.eps_yd, 1000 * 500 / 1.15 / 200000, 1e-12);
    EXPECT_NEAR(s.strain_ratio, -3.5 / (-3.5 - r.eps_yd), 1e-12);

    Stb_Material_Set copy{};
    // The target needs its own initialisation before the copy and its own release after it. The
    // items are duplicated into separate arrays, so freeing the copy leaves s usable for the
    // checks that follow.
    Stb_Init_Set(&copy);
    Stb_Copy_Set(&s, &copy);
    EXPECT_NE(copy.concrete_items, s.concrete_items);
    EXPECT_STREQ(copy.rebar_items[1].name, s.rebar_items[1].name);
    EXPECT_EQ(copy.ec2_block->alpha_cc, s.ec2_block->alpha_cc);
    Stb_Free_Set(&copy);

    // A ratio above the limit is cut to 0.45 and one below it is passed through. For bridges the
    // limit is 0.30, and an argument of 0 returns the limit itself and not 0.
    EXPECT_EQ(Stb_Ratio_Limit(&s, 0.5), 0.45);
    EXPECT_EQ(Stb_Ratio_Limit(&s, 0.3), 0.3);
    s.en1992_bridges = 1;
    EXPECT_EQ(Stb_Ratio_Limit(&s, 0), 0.30);
}

TEST(StbCalculationState, EnterAndLeaveGiveBackTheSet) {
    Set_Holder h(1, 1);
    Stb_Material_Set &s = h.set;
    s.code_flag = 1, s.en1992 = 1, s.gamma_c = 1.5, s.gamma_s = 1.15, s.law_mode = 2;
    s.concrete_items[0].cls = 9, s.concrete_items[0].rho = 2200;
    s.rebar_items[0].cls = 4;
    Stb_Apply_Classes(&s, 1);
    // Copies by value, because entering the state overwrites the items in place.
    Stb_Concrete_Item before = s.concrete_items[0];
    Stb_Rebar_Item steel = s.rebar_items[0];

    ASSERT_EQ(Stb_Enter_Service_State(&s, 1.35, 1.1, 0), 1);
    // The reference is used again after leaving, so the item array must stay where it is while the
    // state is entered and left.
    const Stb_Concrete_Item &c = s.concrete_items[0];
    EXPECT_EQ(c.cls, STB_CONCRETE_OWN);
    EXPECT_NEAR(c.e, before.e / 1.35, 1e-9);
    // Compressive strains are negative, so the larger value is the one nearer to zero: the strain
    // from stress and reduced modulus is used, but never beyond eps_cu.
    EXPECT_NEAR(c.eps_c, std::max(-1000 * c.f_cd / c.e, before.eps_cu), 1e-12);
    EXPECT_EQ(s.gamma_c, 1.35);
    EXPECT_EQ(s.rebar_items[0].eps_uk, 50);  // B500B in the calculation state
    // The steel strength goes from 525 to 540 in this state, and its limit strain from 25 to 50;
    // both must be back after leaving.
    EXPECT_NEAR(s.rebar_items[0].f_tk, 1.08 * 500, 1e-12);

    ASSERT_EQ(Stb_Leave_Service_State(&s), 1);
    EXPECT_EQ(c.cls, before.cls);
    EXPECT_EQ(c.f_ck, before.f_ck);
    EXPECT_EQ(c.e, before.e);
    EXPECT_EQ(c.eps_c, before.eps_c);
    EXPECT_EQ(c.eps_cu, before.eps_cu);
    EXPECT_EQ(s.gamma_c, 1.5);
    EXPECT_EQ(s.gamma_s, 1.15);
    EXPECT_EQ(s.rebar_items[0].f_tk, steel.f_tk);
    EXPECT_EQ(s.rebar_items[0].eps_uk, steel.eps_uk);
    EXPECT_EQ(Stb_Leave_Service_State(&s), 0);  // nothing saved any more
}

TEST(StbCalculationState, ServiceabilityFactorsOfAnEn1992Set) {
    Set_Holder h(1, 1);
    Stb_Material_Set &s = h.set;
    s.code_flag = 1, s.en1992 = 1, s.gamma_c = 1.5, s.gamma_s = 1.15;
    s.concrete_items[0].cls = 8, s.concrete_items[0].rho = 2200;
    s.rebar_items[0].cls = 3;
    Stb_Apply_Classes(&s, 1);
    // The two factors differ from the set's 1.5 and 1.15 and from the 9s passed in below, so the
    // result shows where they were taken from.
    s.ec2_block->gamma_c_sls = 1.05, s.ec2_block->gamma_s_sls = 1.02;
    // With the last argument 1 on an EN 1992 set the passed factors are ignored and those of the
    // annex block are used. Alpha becomes 1.0, so f_cd is 25 / 1.05, about 23.81.
    ASSERT_EQ(Stb_Enter_Service_State(&s, 9, 9, 1), 1);
    EXPECT_EQ(s.gamma_c, 1.05);
    EXPECT_EQ(s.gamma_s, 1.02);
    EXPECT_EQ(s.concrete_items[0].alpha, 1.0);
    EXPECT_NEAR(s.concrete_items[0].f_cd, 25 / 1.05, 1e-12);
    Stb_Leave_Service_State(&s);
}

TEST(StbCalculationState, SecondEnterAfterTheSteelCountGrew) {
    Set_Holder h(1, 1);
    Stb_Material_Set &s = h.set;
    s.code_flag = 1, s.gamma_c = 1.5, s.gamma_s = 1.15;
    s.concrete_items[0].cls = 8, s.concrete_items[0].rho = 2200;
    s.rebar_items[0].cls = 3;
    Stb_Apply_Classes(&s, 0);
    // This set has one steel and is still entered when the larger one enters below, so whatever is
    // saved for the second must hold six steels and not rely on the size of the first.
    ASSERT_EQ(Stb_Enter_Service_State(&s, 1.5, 1.15, 0), 1);
    // the set grows to six steels while the state is entered
    Stb_Material_Set grown{};
    Stb_Init_Set(&grown);
    ASSERT_EQ(Stb_Alloc_Set(&grown, 1, 6), 0);
    grown.code_flag = 1, grown.gamma_c = 1.5, grown.gamma_s = 1.15;
    grown.concrete_items[0].cls = 8, grown.concrete_items[0].rho = 2200;
    // The classes alternate between 3 and 4, so the last steel, index 5, has class 4. It lies well
    // beyond the count of the first set and is the one checked.
    for (int i = 0; i < 6; ++i) grown.rebar_items[i].cls = 3 + i % 2;
    Stb_Apply_Classes(&grown, 0);
    double f_tk = grown.rebar_items[5].f_tk;
    ASSERT_EQ(Stb_Enter_Service_State(&grown, 1.3, 1.0, 0), 1);
    EXPECT_NEAR(grown.rebar_items[5].f_tk, 1.08 * 500, 1e-12);
    ASSERT_EQ(Stb_Leave_Service_State(&grown), 1);
    // The old strength of the sixth steel returns only if its values were really saved on
    // entering.
    EXPECT_EQ(grown.rebar_items[5].f_tk, f_tk);
    Stb_Free_Set(&grown);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
