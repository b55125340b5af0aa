// The cross-section and member check on outputs, flags and report lines: sections given by their
// values, sections that cannot be built, the elastic checks on a parametric I section (30 x 15 cm,
// t_w 0.71, t_f 1.07) with element 747 and aluminium, the fall-back of a failed plastic method,
// the I-section interaction with the class demand of the c/t check, and buckling.
#include "aluminium_grades.h"
#include "dwqb.h"
#include "stream_capture.h"
#include "xs_check.h"
#include "xs_check_select.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

float option(uint32_t din, uint32_t en) { return static_cast<float>((en << 16) | din) + 0.1f; }

struct Member {
    Section_Head head{2, 5, 0, 1, 1};
    Section_Check_Values v{};
    char name[40] = "    ";
};

// The parametric I section with the option words given in both halves.
Member i_section(uint32_t method, uint32_t slender, uint32_t elastic, uint32_t element) {
    Member m;
    m.v.dims.d[0] = 30, m.v.dims.d[1] = 15, m.v.dims.d[2] = 0.71f, m.v.dims.d[3] = 1.07f;
    m.v.options[XSCHECK_OPTION_METHOD] = option(method, method);
    m.v.options[XSCHECK_OPTION_SLENDERNESS] = option(slender, slender);
    m.v.options[XSCHECK_OPTION_ELASTIC] = option(elastic, elastic);
    m.v.options[XSCHECK_OPTION_ELEMENTS] = option(element, element);
    m.v.beta_y = m.v.beta_z = 1;
    m.v.length_y = m.v.length_z = 3;
    return m;
}

XsCheck_Code_Word code(int kind) {
    XsCheck_Code_Word c{};
    c.word[0] = kind;
    return c;
}

struct Checked {
    uint32_t flags = 0;
    XsCheck_Outputs o{};
    XsCheck_Result_Record rec{};
    std::string report;
};

Checked check(const XsCheck_Code_Word &c, const Member &m, const double *f, int spatial, int member_flags = 0) {
    Checked r;
    r.report = test_support::written([&](FILE *out) {
        XsCheck_Set_Report_Stream(out);
        r.flags = XsCheck_Check(&c, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], &m.head, m.name, &m.v, 1.0,
                                &r.o.sigma_o, &r.o.sigma_u, &r.o.tau, &r.o.sigma_v, &r.o.sigma_gov, &r.o.m_gr,
                                &r.o.u_ct_internal, &r.o.u_ct_outstand, &r.o.u, 1.0, &r.o.u_b, member_flags, spatial,
                                nullptr, nullptr, &r.rec);
        XsCheck_Set_Report_Stream(nullptr);
    });
    return r;
}

class XsCheckMember : public ::testing::Test {
  protected:
    void SetUp() override { Section_Invalidate_Build(); }
    void TearDown() override { Section_Invalidate_Build(); }
};

TEST_F(XsCheckMember, SectionWithoutLineModel) {
    Member m = i_section(0, 0, 1, 0x100);
    m.head.type_code = -1;
    m.v.area = 0.01f, m.v.w_minus = -0.001f, m.v.w_plus = 0.002f;
    const double f[8] = {-100, 0, 0, 0, 20, 0, 0, 0};
    const Checked r = check(code(1), m, f, 1);
    // sigma_o = (N/A - M_y/|W-|) 0.001 = -30, sigma_u = (N/A + M_y/|W+|) 0.001 = 0
    EXPECT_NEAR(r.o.sigma_o, -30, 1e-4);
    EXPECT_NEAR(r.o.sigma_u, 0, 1e-4);
    EXPECT_NEAR(r.o.sigma_gov, 30, 1e-4);
    EXPECT_NEAR(r.o.u, 30 / 235.0, 1e-6);
    // the buckling bit was selected, but such a section is not buckled: no bit, U_b 0, a line says so
    EXPECT_EQ(r.rec.mode_in & XSCHECK_BUCKLING_1, XSCHECK_BUCKLING_1);
    EXPECT_EQ(r.flags, XSCHECK_F_VALUES_ONLY);
    EXPECT_EQ(r.o.u_b, 0);
    EXPECT_NE(r.report.find("   Knicken:  kein Linienmodell des Querschnitts, Nachweis nicht m\x94glich !!!\n"),
              std::string::npos);
    EXPECT_NE(r.report.find(",  \xCC/\xCC\xCE\\R,d\xCEr = 30.0/235.0 = 0.128\n"), std::string::npos) << r.report;
    // without elastic bits only the normal stresses
    m.v.options[XSCHECK_OPTION_ELASTIC] = option(0, 0);
    const Checked plain = check(code(1), m, f, 0);
    EXPECT_EQ(plain.flags, XSCHECK_F_NORMAL);
    EXPECT_EQ(plain.o.sigma_gov, 0);
}

TEST_F(XsCheckMember, SectionThatCannotBeBuilt) {
    Member m = i_section(0, 1, 7, 0x300);
    m.head.type_code = 99;  // an imported section without its export file
    const double f[8] = {-100, 0, 10, 0, 20, 0, 0, 0};
    const Checked r = check(code(1), m, f, 0);
    EXPECT_EQ(r.flags, XSCHECK_F_NOT_BUILT);
    EXPECT_EQ(r.rec.flags, static_cast<int32_t>(XSCHECK_F_NOT_BUILT));
    for (double v : {r.o.sigma_o, r.o.sigma_u, r.o.tau, r.o.sigma_v, r.o.sigma_gov, r.o.m_gr, r.o.u, r.o.u_b})
        EXPECT_EQ(v, 0);
    // only the head of the forces is written, no line for the failed build
    EXPECT_EQ(r.report, "   Schnittgr\x94\xE1" "en:  N = -100.00 kN,  V = 10.00 kN,  M = 20.00 kNm\n");
}

TEST_F(XsCheckMember, EdgeStressesFollowTheMomentInPlaneChecks) {
    const Member m = i_section(0, 0, 7, 0);
    for (double my : {50.0, -50.0}) {
        const double f[8] = {0, 0, 0, 0, my, 0, 0, 0};
        const Checked plane = check(code(1), m, f, 0);
        ASSERT_EQ(plane.flags & XSCHECK_F_STRESSES, XSCHECK_F_STRESSES);
        const double s_max = std::max(plane.o.sigma_o, plane.o.sigma_u), s_min = std::min(plane.o.sigma_o, plane.o.sigma_u);
        if (my > 0) {
            EXPECT_EQ(plane.o.sigma_o, s_min);
            EXPECT_EQ(plane.o.sigma_u, s_max);
        } else {
            EXPECT_EQ(plane.o.sigma_o, s_max);
            EXPECT_EQ(plane.o.sigma_u, s_min);
        }
        const Checked spatial = check(code(1), m, f, 1);
        EXPECT_GE(spatial.o.sigma_o, spatial.o.sigma_u);
        // a doubly symmetric section: |sigma| at both edges alike, M / W_el with W_el about 560 cm3
        EXPECT_NEAR(s_max, -s_min, 1e-6);
        EXPECT_NEAR(s_max, 50e3 / 560.0, 8);
        EXPECT_NEAR(plane.o.u, s_max / 235, 1e-9);
        EXPECT_NEAR(plane.o.sigma_gov, s_max, 1e-9);
        EXPECT_EQ(plane.flags & XSCHECK_F_GOVERNING, XSCHECK_F_GOVERNING);
    }
}

TEST_F(XsCheckMember, FailedPlasticMethodFallsBackToTheComparisonStress) {
    Member m = i_section(3, 0, 7, 0);
    m.v.plate.kind_word = TSV_PREPARED | TSV_KIND_I;
    // far beyond any plastic capacity: whichever way the method fails, the check falls back
    const double f[8] = {-5000, 0, 2000, 0, 900, 0, 0, 0};
    const Checked r = check(code(1), m, f, 1);
    EXPECT_EQ(r.rec.mode_in, 0x10000C);
    EXPECT_EQ(r.rec.mode_out, 0x1C);
    EXPECT_EQ(r.flags & XSCHECK_F_PLASTIC_FAILED, XSCHECK_F_PLASTIC_FAILED);
    EXPECT_EQ(r.flags & XSCHECK_F_ELASTIC, XSCHECK_F_ELASTIC);
    EXPECT_GT(r.o.u, 1);
    EXPECT_NEAR(r.o.u, std::max({r.rec.u_sigma, r.rec.u_tau, r.rec.u_v}), 1e-12);
    EXPECT_NE(r.report.find("\xCE" "b"), std::string::npos);  // the report names the failure
}

TEST_F(XsCheckMember, Element747WaivesTheComparisonStressUnderLowStresses) {
    const Member m = i_section(0, 0, 7, 1);
    const double low[8] = {0, 0, 1, 0, 1, 0, 0, 0};
    const Checked r = check(code(0), m, low, 0);
    EXPECT_EQ(r.rec.mode_in, 0x33C);
    EXPECT_EQ(r.rec.u_v, 0);
    EXPECT_NE(r.report.find("  (El. 747)\n"), std::string::npos) << r.report;
    EXPECT_EQ(r.report.find("\xCE\\vR,d"), std::string::npos);
    // high normal and shear stresses: the comparison stress is checked, element 749 allows 1.1 f_yd
    // where the normal stresses stay below 0.8 f_yd
    const double high[8] = {0, 0, 300, 0, 80, 0, 0, 0};
    const Checked h = check(code(0), m, high, 0);
    EXPECT_GT(h.rec.u_v, 0);
    EXPECT_EQ(h.report.find("(El. 747)"), std::string::npos);
}

TEST_F(XsCheckMember, AluminiumComparisonLimit) {
    Member m = i_section(0, 0, 7, 0);
    m.head.grade = 0;
    const double f[8] = {0, 0, 50, 0, 20, 0, 0, 0};
    const double f_o = Grade_Al_Proof_Strength(0);
    Checked r = check(code(2), m, f, 0);
    EXPECT_NEAR(r.rec.f_yd, 0.1 * f_o, 1e-9);
    EXPECT_NEAR(r.rec.sigma_v_rd, 0.1 * f_o * std::sqrt(1.2), 1e-9);
    const double old = XsCheck_Set_Aluminium_C(1.5);
    r = check(code(2), m, f, 0);
    EXPECT_NEAR(r.rec.sigma_v_rd, 0.1 * f_o * std::sqrt(1.5), 1e-9);
    XsCheck_Set_Aluminium_C(old);
}

TEST_F(XsCheckMember, InteractionSetsTheClassOfTheSlendernessCheck) {
    Member m = i_section(1, 1, 3, 0);
    const double block[6] = {0.01, 0.3, 0.01, 0.001, 235000, 1e6};
    for (int i = 0; i < 6; ++i) m.v.interaction[i] = static_cast<float>(block[i]);
    // M 240 kNm over M_pl 235: U above 0.999; members with bit 2 demand class 1
    const double over[8] = {0, 0, 0, 0, 240, 0, 0, 0};
    Checked r = check(code(1), m, over, 0, 4);
    EXPECT_EQ(r.rec.mode_in, 0x100D);
    EXPECT_EQ(r.flags & XSCHECK_F_INTERACTION, XSCHECK_F_INTERACTION);
    EXPECT_NEAR(r.o.m_gr, 235, 1e-3);
    EXPECT_EQ(r.rec.cls, 0);
    EXPECT_NE(r.report.find("Tab. 5.2, cl1, "), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("Ausnutzung aus Interaktion:  M\xCE\\gr\xCEr = 235.00 kNm  \x88  U\xCE\\\xCC\xCEr = 1.021\n"),
              std::string::npos);
    EXPECT_NEAR(r.o.u, std::max(240 / 235.0, r.rec.u_sigma), 1e-4);
    // a small moment: class 3 (demand 0) unless the comparison stress passes f_yd
    const double small[8] = {0, 0, 0, 0, 20, 0, 0, 0};
    r = check(code(1), m, small, 0, 4);
    EXPECT_EQ(r.rec.cls, 2);
    EXPECT_NE(r.report.find("cl3"), std::string::npos);
    // spatial checks have no interaction: the fall-back adds the comparison stress
    r = check(code(1), m, small, 1);
    EXPECT_EQ(r.rec.mode_in, 0x101C);
    // an interaction error: the shear beyond V_pl
    const double shear[8] = {0, 0, 500, 0, 20, 0, 0, 0};
    r = check(code(1), m, shear, 0);
    EXPECT_EQ(r.flags & 0xFFFF0000u, XSCHECK_F_INTERACTION_FAILED & 0xFFFF0000u);
    EXPECT_EQ(r.rec.mode_out & XSCHECK_COMPARISON, XSCHECK_COMPARISON);
    EXPECT_NE(r.report.find("\xCE" "bFehler\xCEr in Interaktion:  V / V\xCE\\pl\xCEr = "), std::string::npos) << r.report;
}

TEST_F(XsCheckMember, SlendernessAloneAndBuckling) {
    Member m = i_section(0, 1, 0, 0x300);
    const double f[8] = {10, 0, 0, 0, 5, 0, 0, 0};
    Checked r = check(code(1), m, f, 0);
    EXPECT_EQ(r.rec.mode_in, 0x31000);
    EXPECT_EQ(r.o.u, 0);
    EXPECT_EQ(r.o.sigma_gov, 0);
    EXPECT_EQ(r.flags & XSCHECK_F_GOVERNING, XSCHECK_F_GOVERNING);
    EXPECT_EQ(r.flags & XSCHECK_F_SLENDERNESS, XSCHECK_F_SLENDERNESS);
    EXPECT_GT(r.o.u_ct_internal, 0);
    // tension: buckling not needed, both bits set
    EXPECT_EQ(r.flags & XSCHECK_BUCKLING_ANY, 0x30000u);
    EXPECT_EQ(r.o.u_b, 0);
    EXPECT_NE(r.report.find("   Knicken:  N = 10.00 kN > 0,  Nachweis nicht erforderlich !!!\n"), std::string::npos);
    // compression: both axes checked, the weak one governs
    const double c[8] = {-200, 0, 0, 0, 0, 0, 0, 0};
    r = check(code(1), m, c, 0);
    EXPECT_EQ(r.flags & XSCHECK_BUCKLING_ANY, 0x30000u);
    EXPECT_GT(r.o.u_b, 200 / (DWQB_State_Data.result[0] * 23.5));
    EXPECT_EQ(r.rec.u_b, r.o.u_b);
    EXPECT_EQ(r.rec.u_max, std::max({r.o.u_b, r.o.u, r.rec.u_ct_max}));
    EXPECT_NE(r.report.find("Knicken aus der Ebene heraus:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 300 cm = 300 cm"),
              std::string::npos);
}

TEST_F(XsCheckMember, MemberEntryKeepsTheBucklingInTheRecord) {
    const Member m = i_section(0, 0, 7, 0x300);
    XsCheck_Code_Word c = code(1);
    XsCheck_Result_Record rec{};
    double so, su, t, sv, sg, mg, ui, uo, u;
    const uint32_t flags = XsCheck_Check_Member(&c, -200, 0, 0, 0, 0, 0, 0, 0, &m.head, m.name, &m.v, 1.1, &so, &su,
                                                &t, &sv, &sg, &mg, &ui, &uo, &u, 0, 1, nullptr, nullptr, &rec);
    EXPECT_EQ(flags & XSCHECK_BUCKLING_ANY, 0x30000u);
    EXPECT_GT(rec.u_b, 0);
    XsCheck_Outputs o{};
    const double f[8] = {-200, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(XsCheck_Check_Forces(&c, f, &m.head, m.name, &m.v, 1.1, &o, 0, 1, nullptr, nullptr), flags);
    EXPECT_EQ(o.u_b, rec.u_b);
    EXPECT_EQ(o.u, u);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
