// The plate model of the partial-internal-forces method: rolled profiles from the shipped
// catalogue and parametric sections, the options that admit them, the sections that do not suit,
// and the plastic-to-elastic ratios of the model on the section the engine builds.
#include "plastic_methods.h"

#include "../section/section_fixtures.h"
#include "dwqb.h"
#include "profil.h"
#include "steel_grades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {

const int kGrade = 5;

class TsvPlateModel : public ::testing::Test {
  protected:
    void SetUp() override {
        DWQB_State_Data.general_model_switch = 1;
        Section_Invalidate_Build();
    }
    void TearDown() override { Section_Invalidate_Build(); }

    int rolled(const char *name, int options, bool turned = false, int count_offset = 0) {
        head = Section_Build_Head{kGrade, Profil_Registry_Find(name, nullptr, nullptr) + count_offset, 0, 0};
        std::snprintf(text, sizeof text, "%c   %s", turned ? '-' : ' ', name);
        values = Section_Values{};
        return Tsv_Check_I_Section(1, &head, &values, text, options, &model);
    }
    int parametric(int code, std::initializer_list<float> d, int options) {
        head = Section_Build_Head{kGrade, 0, code, 0};
        std::snprintf(text, sizeof text, "    ");
        values = Section_Values{};
        int i = 0;
        for (float x : d) values.d[i++] = x;
        return Tsv_Check_I_Section(1, &head, &values, text, options, &model);
    }
    int kind() const { return static_cast<int>(model.kind_word & 0xF); }
    // values 1 to 16 as the model numbers them
    double v(int i) const { return model.v[i - 1]; }

    section_test::Catalogue catalogue;
    section_test::Engine_Switches switches;
    Section_Build_Head head{};
    Section_Values values{};
    char text[SECTION_TEXT_SIZE] = "";
    Tsv_Plate_Model model{};
};

}  // namespace

// IPE 300 (h 30, b 15, t_w 0.71, t_f 1.07 cm): the rolled model spans the web between the flange
// axes, the parametric I only between the flanges.
TEST_F(TsvPlateModel, RolledAndParametricIDifferInTheWebHeight) {
    ASSERT_EQ(3, rolled("IPE300", 0));
    EXPECT_EQ(TSV_KIND_I, kind());
    EXPECT_EQ(TSV_PREPARED | TSV_KIND_I | 1u << 4, model.kind_word);  // redistribution option 1
    EXPECT_NEAR(v(11), 30 - 1.07, 1e-5);                                 // h_w = h - t_f
    EXPECT_NEAR(v(4), -(30 - 1.07) / 2, 1e-5);
    EXPECT_NEAR(v(8), (30 - 1.07) / 2, 1e-5);
    EXPECT_NEAR(v(9), 15, 1e-5);
    EXPECT_NEAR(v(14), 1.07, 1e-5);

    // the plastic-to-elastic ratios of the model on the engine's section: M_pl,y of the plates
    // over f W_el,y; about z only the flanges bend, M_pl,z = b^2 t_f / 2 f. The load-increase
    // search accepts the factor at which the method gives 0.9975 (by Brent's method about y); about
    // z a flange stage beyond 1 is no complete bracket, and the halving stops within [0.995, 1].
    const double w_y = std::fmin(std::fabs(DWQB_State_Data.result[16]), std::fabs(DWQB_State_Data.result[17]));
    const double w_z = std::fmin(std::fabs(DWQB_State_Data.result[18]), std::fabs(DWQB_State_Data.result[19]));
    ASSERT_GT(w_y, 0);
    const double h_w = 30 - 1.07;
    const double w_pl_y = 15 * 1.07 * h_w + 0.71 * h_w * h_w / 4;
    EXPECT_NEAR(v(15), 0.9975 * w_pl_y / w_y, 1e-5);
    const double alpha_z = 15 * 15 * 1.07 / 2 / w_z;
    EXPECT_GE(v(16), 0.995 * alpha_z - 1e-6);
    EXPECT_LE(v(16), alpha_z + 1e-6);
    EXPECT_GT(v(15), 1.05);
    EXPECT_LT(v(15), 1.25);

    ASSERT_EQ(3, parametric(1, {30, 15, 0.71f, 1.07f}, 0));
    EXPECT_EQ(TSV_KIND_I, kind());
    EXPECT_NEAR(v(11), 30 - 2 * 1.07, 1e-5);
    EXPECT_NEAR(v(12), 0.71, 1e-6);
    EXPECT_GT(v(15), 1.0);
}

TEST_F(TsvPlateModel, TurnedIAndTheExtendedOption) {
    ASSERT_EQ(3, rolled("IPE300", 0, true));  // upright I without the extended option
    EXPECT_EQ(TSV_KIND_I, kind());
    ASSERT_EQ(3, rolled("IPE300", 1, true));  // the turned model: the web as a bottom flange
    EXPECT_EQ(TSV_KIND_FLANGE_WEB, kind());
    EXPECT_NEAR(v(13), 30 - 1.07, 1e-5);  // b_u = h - t_f
    EXPECT_NEAR(v(14), 0.71, 1e-6);       // t_u = t_w
    EXPECT_NEAR(v(11), 15, 1e-5);         // h_w = b
    EXPECT_NEAR(v(12), 2 * 1.07, 1e-5);   // both flanges as one web
    EXPECT_EQ(0.0, v(9));                 // no top flange
}

TEST_F(TsvPlateModel, SectionsThatDoNotSuitGiveTwoAndAClearedModel) {
    EXPECT_EQ(2, rolled("IPE300", 0, false, 1));  // the catalogue gives another count than the head
    EXPECT_EQ(0u, model.kind_word);
    EXPECT_EQ(0.0f, model.v[10]);
    head = Section_Build_Head{kGrade, 0, 99, 0};
    EXPECT_EQ(2, Tsv_Check_I_Section(1, &head, &values, "    #Q000001", 0, &model));  // imported
    EXPECT_EQ(2, Tsv_Check_I_Section(1, nullptr, &values, text, 0, &model));
    EXPECT_EQ(2, rolled("L100X10", 1));  // angles only without the extended option
    EXPECT_EQ(3, rolled("L100X10", 0));
    EXPECT_EQ(TSV_KIND_FLANGE_WEB, kind());
}

// Parametric kinds (d1 .. d8 in cm): which option admits them and the model they give.
TEST_F(TsvPlateModel, ParametricKindsByCodeAndOption) {
    struct Case {
        int code, options, ret, kind;
        int value;        // the value checked (1-based), or 0
        double expected;
    };
    const Case cases[] = {
        {2, 0, 3, TSV_KIND_FLANGE_WEB, 11, 20 - 1.2},  // T: h_w = d1 - d4
        {2, 1, 2, 0, 0, 0},                            // T only without the extended option
        {4, 0, 2, 0, 0, 0},                            // box only with it
        {4, 1, 3, TSV_KIND_I, 12, 2 * 0.8},            // two webs as one
        {5, 1, 2, 0, 0, 0},                            // angle only without it
        {5, 0, 3, TSV_KIND_FLANGE_WEB, 5, (10 - 0.8) / 2},  // web centre y = (d2 - d3)/2
        {11, 0, 3, TSV_KIND_RECTANGLE, 11, 20},        // rectangle: h_w = d1, t_w = d2
        {12, 0, 3, TSV_KIND_ROUND, 12, (20 - 0.8) / 2},     // round: t_w = (d1 - d3)/2
        {7, 0, 3, TSV_KIND_TUBE, 12, 0.8},             // tube: wall d3
        {0, 0, 2, 0, 0, 0},
        {15, 1, 2, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code * 10 + c.options);
        ASSERT_EQ(c.ret, parametric(c.code, {20, 10, 0.8f, 1.2f, 0, 0, 0, 0}, c.options));
        EXPECT_EQ(c.kind, kind());
        if (c.value) {
            EXPECT_NEAR(v(c.value), c.expected, 1e-5);
        }
        EXPECT_EQ(c.ret == 3 ? 1 : 0, Tsv_Is_Applicable(&head, &values, text, c.options & 1));
    }
}

TEST_F(TsvPlateModel, ApplicabilityOfRolledProfiles) {
    Section_Build_Head h{kGrade, 1, 0, 0};
    const Section_Values vals{};
    struct Case {
        const char *text;
        int extended, applicable, basic;
    };
    const Case cases[] = {
        {"    IPE300", 0, 1, 1},   {"    IPE300", 1, 1, 1},   {"    MSH200X100X8.0", 0, 0, 0},
        {"    MSH200X100X8.0", 1, 1, 0}, {"    U300", 1, 0, 1}, {"-   U300", 1, 1, 1},
        {"    L100X10", 1, 0, 1},  {"    R168.3X8.0", 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.applicable, Tsv_Is_Applicable(&h, &vals, c.text, c.extended));
        EXPECT_EQ(c.basic, Tsv_Is_Basic_Section(&h, &vals, c.text));
    }
    h.profile_class = 99;
    EXPECT_EQ(0, Tsv_Is_Applicable(&h, &vals, "    #Q000001", 1));
    EXPECT_EQ(0, Tsv_Is_Basic_Section(&h, &vals, "    #Q000001"));
}

}  // namespace BRACKET_TEST_FILE_ID
