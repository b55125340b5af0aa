// The plastic limit state by strain iteration on a flat bar 100 x 30 built in the section engine:
// the plastic moment of the rectangle, sections without normal or shear stresses, the coupling of
// shear and bending, the shear factor without iteration, the line list and the preparation.
#include "plastic_methods.h"

#include "dwqb_sections.h"
#include "flat_bar_section.h"
#include "plat_cp850.h"
#include "section_general_model.h"

#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// {not read, f_y, E (kN/cm2), limit strain, hardening, secant factor, utilisation target}
const double kSteel[7] = {23.5, 23.5, 21000, 150, 0, 0, 1};

// On the flat bar 100 x 30 standing upright.
class PloLimitState : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(0, build_flat_bar());
        mode = XSolve_Get_Mode();
        XSolve_Get_Factors(factors);
    }
    void TearDown() override {
        // the run puts the program-wide settings back
        EXPECT_EQ(mode, XSolve_Get_Mode());
        double now[4];
        XSolve_Get_Factors(now);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(factors[i], now[i]);
        Plo_Lines_Free(lines);
        DWQB_Reset();
    }
    int run(const double *forces, const Plo_Geometry *g = nullptr) {
        return Plo_Limit_State(forces, kSteel, g, &r, &lines);
    }
    // The shear utilisation of the bar per kN of V_z.
    double shear_per_kn() {
        const double f[TSV_FORCE_COUNT] = {0, 0, 1, 0, 0, 0, 0, 0};
        EXPECT_EQ(1, run(f));
        return 1 / r.f_tau;
    }
    Plo_Result r{};
    Plo_Line_List *lines = nullptr;
    int32_t mode = 0;
    double factors[4] = {};
};

}  // namespace

// M_pl of the rectangle with the limit strain: 1762.5 kNcm x (1 - (eps_y/eps_u)^2/3) with
// eps_y = 23.5/21000 = 1.119 per mille and eps_u = 150: 1762.47 kNcm.
TEST_F(PloLimitState, FlatBarUnderBendingReachesItsPlasticMoment) {
    const double f[TSV_FORCE_COUNT] = {0, 0, 0, 0, 100, 0, 0, 0};
    ASSERT_EQ(1, run(f));
    EXPECT_NEAR(r.f_sigma, 17.6247, 17.6247 * 0.001);
    EXPECT_NEAR(r.u, 1 / r.f_sigma, 1e-12);
    EXPECT_EQ(0x1000001u | PLO_COMPUTED | PLO_NO_SHEAR | PLO_NO_WARPING, r.flags);
    EXPECT_EQ(100 / 0.001, r.f_tau);
    EXPECT_NEAR(r.m_y, 100 * r.f_sigma, 0.005 * 100 * r.f_sigma);  // the moment the limit state carries
    EXPECT_NEAR(r.n, 0, 0.5);
    EXPECT_NEAR(r.axis_z, 5, 0.01);  // the neutral axis through the centroid
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(1, lines->count);
    EXPECT_EQ(1, lines->items[0].number);
    EXPECT_NE(Plo_Lines_Find(lines, 1), nullptr);
    EXPECT_EQ(Plo_Lines_Find(lines, 2), nullptr);
}

TEST_F(PloLimitState, WithoutNormalOrShearStresses) {
    // no forces at all: neither stresses, f_tau = 100/tol
    const double none[TSV_FORCE_COUNT] = {};
    ASSERT_EQ(1, run(none));
    EXPECT_EQ(PLO_NO_NORMAL | PLO_NO_SHEAR, r.flags & (PLO_NO_NORMAL | PLO_NO_SHEAR));
    EXPECT_EQ(1e5, r.f_tau);
    EXPECT_NEAR(r.u, 1e-5, 1e-17);

    // zero normal-stress forces: the strain iteration gives the factor 1e6 with 0x1001001
    XSolve_Settings settings{1e-4, 100};
    XSolve_Limit_State state{};
    uint32_t flags = 0;
    const double shear[TSV_FORCE_COUNT] = {0, 0, 100, 0, 0, 0, 0, 0};
    ASSERT_EQ(1, Plo_Strain_Iteration(shear, kSteel + 1, &settings, 0, 0, nullptr, 1, &state, 0, &flags));
    EXPECT_EQ(0x1001001u, flags);
    EXPECT_EQ(1000000, state.load_factor);
    // and the limit state is that of the shear alone: f_pl = 1/u_max
    ASSERT_EQ(1, run(shear));
    EXPECT_TRUE(r.flags & PLO_NO_NORMAL);
    EXPECT_FALSE(r.flags & PLO_NO_SHEAR);
    EXPECT_NEAR(r.u, 1 / r.f_tau, 1e-12);
    // the line's mean shear stress V/A against f_y/sqrt3
    EXPECT_NEAR(r.u, 100.0 / 30 * std::sqrt(3.0) / 23.5, 1e-6);
    EXPECT_NEAR(r.v_z, 100 * r.f_tau, 1e-9);
}

// Shear reduces the yield strength to f sqrt(1 - (lambda u)^2), so the factor solves
// lambda = lambda_N0 sqrt(1 - (lambda u)^2), i.e. lambda = lambda_N0 / sqrt(1 + (lambda_N0 u)^2)
// (up to the small change of the yield strain).
TEST_F(PloLimitState, ShearAndBendingMeetAtOneFactor) {
    const double u = shear_per_kn() * 150;
    const double f[TSV_FORCE_COUNT] = {0, 0, 150, 0, 500, 0, 0, 0};
    ASSERT_EQ(1, run(f));
    const double lambda_n0 = 17.6247 / 5;
    const double expected = lambda_n0 / std::sqrt(1 + lambda_n0 * u * lambda_n0 * u);
    EXPECT_NEAR(r.f_tau, expected, 0.002 * expected);
    EXPECT_NEAR(r.f_sigma, r.f_tau, 0.002 * expected);
    EXPECT_NEAR(r.u, 1 / r.f_min, 1e-12);
    EXPECT_FALSE(r.flags & (PLO_NO_NORMAL | PLO_NO_SHEAR));
    EXPECT_TRUE(r.flags & PLO_LIMIT_STATE);
}

// Without iteration of the shear (option 0x2) the shear factor is 1/u_max, or for 1/u_max > 1
// (sqrt(1/u_max) - 1)/2 + 1: u_max 0.5 gives 1.2071; U comes from the interaction rule.
TEST_F(PloLimitState, ShearFactorWithoutIteration) {
    const double v = 0.5 / shear_per_kn();
    const double f[TSV_FORCE_COUNT] = {0, 0, v, 0, 200, 0, 0, 0};
    Plo_Geometry g{0x2, 0, 0, 0, 5, 0, 5, 0.001, 100, 0};
    ASSERT_EQ(1, run(f, &g));
    EXPECT_NEAR(r.f_tau, (std::sqrt(2.0) - 1) / 2 + 1, 1e-9);
    EXPECT_TRUE(r.flags & PLO_NO_SHEAR_ITERATION);
    const double u_tau = 1 / r.f_tau, u_n = 1 / r.f_sigma;
    EXPECT_NEAR(r.u, std::sqrt(u_tau * u_tau + (1 - u_tau * u_tau) * u_n * u_n), 1e-12);
}

TEST_F(PloLimitState, MissingInputsFailWithAFreshResult) {
    const double f[TSV_FORCE_COUNT] = {0, 0, 0, 0, 100, 0, 0, 0};
    ASSERT_EQ(1, run(f));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(0, Plo_Limit_State(nullptr, kSteel, nullptr, &r, &lines));
    EXPECT_EQ(-1.0, r.u);
    EXPECT_EQ(lines, nullptr);  // the list of a failed run is freed
    EXPECT_EQ(0, Plo_Limit_State(f, nullptr, nullptr, &r, nullptr));
    EXPECT_EQ(0, Plo_Limit_State(f, kSteel, nullptr, nullptr, nullptr));
    DWQB_State_Data.general_model_switch = 0;  // no general model
    DWQB_Release_General_Models();
    EXPECT_EQ(0, Plo_Limit_State(f, kSteel, nullptr, &r, nullptr));
    EXPECT_EQ(-1.0, r.u);
    DWQB_State_Data.general_model_switch = 1;
}

TEST(PloPrepare, ApplicableSectionsGetTheIterationValues) {
    const int old = DWQB_State_Data.general_model_switch;
    DWQB_State_Data.general_model_switch = 1;
    Section_Build_Head head{5, 0, 1, 0};
    const Section_Values values{};
    Tsv_Plate_Model model{};
    ASSERT_EQ(4, Plo_Prepare(nullptr, &head, &values, "    ", &model));
    EXPECT_EQ(TSV_PREPARED, model.kind_word);
    const float expected[6] = {1, 1, 0.001f, 150, 0.001f, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], model.v[i]) << i;
    const Plo_Options options{0x3, 0.01, 100, 0, 0.9};
    ASSERT_EQ(4, Plo_Prepare(&options, &head, &values, "    ", &model));
    EXPECT_EQ(TSV_PREPARED | 0x3u, model.kind_word);
    EXPECT_FLOAT_EQ(0.01f, model.v[2]);
    head.profile_class = 11;  // flat bars and round bars are not admitted
    EXPECT_EQ(2, Plo_Prepare(nullptr, &head, &values, "    ", &model));
    EXPECT_EQ(0, Plo_Is_Applicable(&head, &values, "    "));
    head.profile_class = 99;  // an imported section always is
    EXPECT_EQ(1, Plo_Is_Applicable(&head, &values, "    #Q000001"));
    DWQB_State_Data.general_model_switch = 0;
    EXPECT_EQ(2, Plo_Prepare(nullptr, &head, &values, "    #Q000001", &model));
    DWQB_State_Data.general_model_switch = old;
}

namespace {

std::string report_text(const double *forces, const Plo_Result &r, const Plo_Line_List *lines) {
    return test_support::written([&](FILE *f) { EXPECT_EQ(1, Plo_Report(f, "", forces, &r, lines)); });
}

}  // namespace

// At the limit moment the bar yields through: the nodes of its outline reach -+f_y, and the
// limit strain at the edges.
TEST_F(PloLimitState, NodeExtremesOfTheLimitState) {
    const double f[TSV_FORCE_COUNT] = {0, 0, 0, 0, 100, 0, 0, 0};
    ASSERT_EQ(1, run(f));
    DWQB_Triangulation *tri = DWQB_Triangulate_Outline(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    ASSERT_NE(tri, nullptr);
    double e_min, e_max;
    Plo_Node_Values lo, hi;
    EXPECT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &r, lines, &e_min, &e_max, &lo, &hi));
    EXPECT_NEAR(lo.sigma, -23.5, 1e-6);
    EXPECT_NEAR(hi.sigma, 23.5, 1e-6);
    EXPECT_NEAR(e_min, -e_max, 1e-6 * e_max);
    EXPECT_NEAR(hi.sigma_v, 23.5, 1e-6);
    EXPECT_EQ(0.0, hi.tau);
    // the same over line 1, nothing over a line that has no nodes (all 0, still 1)
    EXPECT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, 1, &r, lines, &e_min, &e_max, &lo, &hi));
    EXPECT_NEAR(hi.sigma, 23.5, 1e-6);
    EXPECT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, 9, &r, lines, &e_min, &e_max, &lo, &hi));
    EXPECT_EQ(0.0, hi.sigma);
    EXPECT_EQ(1, Plo_Node_Result_MinMax_By_Tag(tri, 0, &r, lines, &e_min, &e_max, &lo, &hi));
    EXPECT_EQ(lo.sigma, hi.sigma);  // one node
    // a node whose line has no group in the model cannot be evaluated
    DWQB_Tri_Node stray = tri->nodes[0];
    stray.line_id = 9;
    double e = 1;
    Plo_Node_Values v{1, 1, 1};
    EXPECT_EQ(0, Plo_Node_Result(&stray, &r, lines, &e, &v));
    EXPECT_EQ(0.0, e);
    EXPECT_EQ(0.0, v.sigma_v);
    DWQB_Free_Triangulation(tri);
}

// The report of the bending limit state: no shear, warping not considered (the imbalance of the
// bimoment is shown instead of the twist); a weld line shows only its shear stress.
TEST_F(PloLimitState, ReportOfTheBendingLimitState) {
    const double f[TSV_FORCE_COUNT] = {0, 0, 0, 0, 100, 0, 0, 0};
    ASSERT_EQ(1, run(f));
    EXPECT_NEAR(r.axis_y, 0, 1e-9);
    r.axis_y = 0;  // (its sign when it is zero is the solver's)
    const std::string text = report_text(f, r, lines);
    // the bar yields through at f_y = 235 MN/m2, the edges at the limit strain of 150 per mille;
    // M_pl / 1 kNm = 17.625, U = 1/17.625
    const char *expected =
        "Nulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = 0.00 cm, z╬\\0╬r = 5.00 cm, ║ = 180.000 °\n"
        "Grenzdehnungen des Querschnitts (plast.):  ¥╬\\min╬r = -150.00 ë, ¥╬\\max╬r = 150.00 ë\n"
        "Grenznormalspannungen des Querschnitts (plast.):  ╠╬\\min╬r = -235.00 MN/m╬/2╬r, ╠╬\\max╬r = 235.00 MN/m╬/2╬r\n"
        "Grenzvergleichsspannungen des Querschnitts (plast.):  ╠╬\\V,min╬r = 0.00 MN/m╬/2╬r, ╠╬\\V,max╬r = 235.00 MN/m╬/2╬r\n"
        "Grenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n"
        "  1:  ╠╬\\min╬r = -235.00,  ╠╬\\max╬r = 235.00,  Í = 0.00,  ╠╬\\V,min╬r = 0.00,  ╠╬\\V,max╬r = 235.00\n"
        "Keine Schubspannungen vorhanden.\n"
        "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 17.625\n"
        "Verwölbungsungleichgewicht:  úB = 0.000 kNm╬/2╬r\n"
        "Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\╠,pl╬r = 0.057\n";
    EXPECT_EQ(plat::utf8_to_cp850(expected), text);
    EXPECT_EQ(text.find("Verdrillungsableitung"), std::string::npos);
    EXPECT_EQ(text.find("Grenzschubspannungen"), std::string::npos);

    // a weld line; a result without a limit state writes only the blocks of 0x10
    Plo_Line weld{};
    weld.number = 7, weld.kind = 1, weld.entry.comparison = 2.0;
    Plo_Line_List list{&weld, 1, 1};
    Plo_Result partial = r;
    partial.flags &= ~PLO_LIMIT_STATE;
    partial.f_tau = 1.5;
    const std::string weld_text = report_text(f, partial, &list);
    EXPECT_NE(weld_text.find("  7:  Schweissnaht:  " + plat::utf8_to_cp850("Í") + " = 30.00\n"), std::string::npos);
    EXPECT_EQ(weld_text.find("Ausnutzung"), std::string::npos);
    EXPECT_EQ(0, Plo_Report(nullptr, "", f, &r, lines));
}

// An I section of ordinary length: I_w far above I_T L^2 / 2 400 000, so warping is considered
// (the bimoment enters the limit state); option 0x1 leaves it out. Under M_y alone both reach the
// plastic moment of the walls, W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)^2 / 4 = 602.1 cm3.
TEST(PloLimitStateWarping, WarpingConsideredOrNotUnderBending) {
    dwqb_test::start(true);
    dwqb_sections::add_i_section(30.0, 15.0, 0.71, 1.07, 0);
    ASSERT_EQ(0, DWQB_Compute());
    const double f[TSV_FORCE_COUNT] = {0, 0, 0, 0, 1000, 0, 0, 0};
    Plo_Result with{}, without{};
    ASSERT_EQ(1, Plo_Limit_State(f, kSteel, nullptr, &with, nullptr));
    const double *r = DWQB_State_Data.result;
    const Plo_Geometry g{0x1, 0, r[13], r[1], r[2], r[22], r[23], 0.001, 100, 0};
    ASSERT_EQ(1, Plo_Limit_State(f, kSteel, &g, &without, nullptr));
    EXPECT_FALSE(with.flags & PLO_NO_WARPING);
    EXPECT_TRUE(without.flags & PLO_NO_WARPING);
    const double w_pl = 15 * 1.07 * (30 - 1.07) + 0.71 * (30 - 2 * 1.07) * (30 - 2 * 1.07) / 4;
    EXPECT_NEAR(with.f_sigma, 23.5 * w_pl / 1000, 0.005 * 23.5 * w_pl / 1000);
    EXPECT_NEAR(without.f_sigma, with.f_sigma, 1e-3 * with.f_sigma);
    EXPECT_NEAR(with.bimoment, 0, 1e-6);
    DWQB_Reset();
}

}  // namespace BRACKET_TEST_FILE_ID
