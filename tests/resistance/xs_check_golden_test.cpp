// The report of the cross-section and member check as the output list receives it (code page 850
// bytes), for a parametric I section checked spatially by the partial-internal-forces method to
// EN 1993-1-1 with plate slenderness and buckling; compared with a golden fragment.
#include "dwqb.h"
#include "plastic_methods.h"
#include "stream_capture.h"
#include "xs_check.h"
#include "xs_check_select.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

float option(uint32_t din, uint32_t en) { return static_cast<float>((en << 16) | din) + 0.1f; }

std::string fixture(const char *name) {
    std::ifstream in(std::string(TEST_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The engine's switches as the bracket program sets them, restored afterwards.
class XsCheckGolden : public ::testing::Test {
  protected:
    void SetUp() override {
        general_ = DWQB_State_Data.general_model_switch;
        supplied_ = Section_Supplied_Values;
        DWQB_State_Data.general_model_switch = 1;
        Section_Supplied_Values = 0x1E;
        Section_Invalidate_Build();
    }
    void TearDown() override {
        DWQB_State_Data.general_model_switch = general_;
        Section_Supplied_Values = supplied_;
        Section_Invalidate_Build();
    }
    int general_ = 0, supplied_ = 0;
};

TEST_F(XsCheckGolden, ISectionByThePartialInternalForcesMethod) {
    Section_Build_Head build{5, 0, 1, 0};
    Section_Values dims{};
    dims.d[0] = 30, dims.d[1] = 15, dims.d[2] = 0.71f, dims.d[3] = 1.07f;
    Section_Head head{2, build.material, build.record, build.profile_class, 0};
    Section_Check_Values v{};
    v.dims = dims;
    ASSERT_EQ(Tsv_Check_I_Section(1, &build, &dims, "    ", 0, &v.plate), 3);
    ASSERT_EQ(v.plate.kind_word & (TSV_PREPARED | 0xF), TSV_PREPARED | TSV_KIND_I);
    Section_Invalidate_Build();  // the plate model was taken from a build in another mode
    v.options[XSCHECK_OPTION_METHOD] = option(3, 3);
    v.options[XSCHECK_OPTION_SLENDERNESS] = option(1, 1);
    v.options[XSCHECK_OPTION_ELASTIC] = option(7, 7);
    v.options[XSCHECK_OPTION_ELEMENTS] = option(0x300, 0x300);
    v.beta_y = v.beta_z = 1, v.length_y = v.length_z = 2.5f;
    XsCheck_Code_Word code{{1, 0}};
    XsCheck_Result_Record rec{};
    const std::string report = test_support::written([&](FILE *f) {
        XsCheck_Set_Report_Stream(f);
        double so, su, t, sv, sg, mg, ui, uo, u;
        XsCheck_Check_Member(&code, -300, 5, 80, 0.2, 60, 4, 0, 0, &head, "    ", &v, 1.0, &so, &su, &t, &sv, &sg, &mg,
                             &ui, &uo, &u, 0, 1, nullptr, nullptr, &rec);
        XsCheck_Set_Report_Stream(nullptr);
    });
    EXPECT_EQ(report, fixture("xs_check_tsv_report.txt"));
    // the method succeeded: U_pl 0.677 below the elastic 0.937 of EN 1993's normal stress check
    EXPECT_EQ(rec.flags & XSCHECK_F_PLASTIC, XSCHECK_F_PLASTIC);
    EXPECT_EQ(rec.mode_out, rec.mode_in);
    EXPECT_NEAR(rec.tsv.u, 0.677, 5e-4);
    EXPECT_NEAR(rec.u, 0.937, 5e-4);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
