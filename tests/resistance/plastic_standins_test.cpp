// The plastic methods' stand-ins never pass a check: every entry not built yet gives its
// method's failure result.
#include "plastic_methods.h"

#include <gtest/gtest.h>

TEST(PlasticMethodsStandIn, EveryEntryFails) {
    const double forces[TSV_FORCE_COUNT] = {100, 0, 0, 0, 1000, 0, 0, 0};
    const double material[7] = {23.5, 23.5, 21000, 150, 0, 0, 1};
    Tsv_Result tsv;
    EXPECT_EQ(0, Tsv_Check(forces, material, nullptr, &tsv));
    EXPECT_FALSE(tsv.flags & TSV_FINAL);
    Plo_Result plo;
    EXPECT_EQ(0, Plo_Limit_State(forces, material, nullptr, &plo, nullptr));
    EXPECT_EQ(-1.0, plo.u);
    TsvEx_Result ex;
    EXPECT_EQ(0, TsvEx_Run(forces, material, nullptr, &ex, nullptr));
    EXPECT_EQ(-1.0, ex.v[TSVEX_U_PL]);
    Tsv_Plate_Model model;
    EXPECT_EQ(2, Tsv_Check_I_Section_Plain(1, nullptr, nullptr, nullptr, &model));
    EXPECT_EQ(0u, model.kind_word);
}
