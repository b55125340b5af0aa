// The load introduction as the driver runs it: the web bearing with its load spread and per-case
// stresses, the web under the point load with the interaction, results cleared per call, a case
// carrying torsion alone, the forces line of a case, and the turning of the girder.
#include "app_numbers.h"
#include "details_checks.h"
#include "details_test_util.h"
#include "details_web_bearing_check.h"
#include "olist_para.h"
#include "shipped_catalogue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

class DetailsLoadIntroduction : public ::testing::Test {
  protected:
    test_support::Shipped_Catalogue catalogue;
    Quiet quiet;
};

bool has(const std::string &s, const char *part) { return s.find(part) != std::string::npos; }

// The load-introduction example without ribs: a single load F (N) on the upper flange over s_s
// 100 mm, one ULS case with the given forces, the point-load check at the girder end.
void single_load(Details_Record *d, double F, double N, double M_y, double V_z, double M_x = 0.0) {
    Details_Default_Record(d);
    d->transverse_stiffeners = 0;
    Details_Web_Bearing_Record &w = d->web_bearing;
    w.introduction_kind = DETAILS_LOAD_OVER_LENGTH;
    w.uls_check = 1, w.sls_check = 0, w.point_load_check = 1, w.ribs_carry_load = 0;
    w.position = 2, w.c = 200.0;
    d->load_settings.s_s = 100.0;
    d->load_settings.F_z_uls = F;
    Details_Alloc_Load_List2(d, 1);
    d->list2[0].f[DLI_N] = N, d->list2[0].f[DLI_M_Y] = M_y, d->list2[0].f[DLI_V_Z] = V_z, d->list2[0].f[DLI_M_X] = M_x;
}

std::string run(Details_Record *d, int level) {
    return written([&](FILE *l) {
        const int keep = d->print_control.result_detail;
        d->print_control.result_detail = level;
        Details_Run_Checks(d, l, -1);
        d->print_control.result_detail = keep;
        OList_End_Paragraph(l);
    });
}

} // namespace

TEST_F(DetailsLoadIntroduction, WebBearingAndPointLoadOfOneCase) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    single_load(r.d, 150000, -50000, 40e6, 60000);
    const std::string text = run(r.d, 2);
    const Details_Web_Bearing_Record &w = r.d->web_bearing;
    EXPECT_EQ(r.d->error, 0) << text;
    EXPECT_TRUE(has(text, "Stegpressung (GZT)")) << text;
    EXPECT_TRUE(has(text, "Querlastbeulen (GZT)")) << text;
    // HE300B, rolled with r 27 and t_f 19: s_w = 100 + 38 + 54 = 192 mm.
    EXPECT_TRUE(has(text, "s\xCE\\w\xCEr = l\xCE\\" "eff\xCEr + 2\xCE/.\xCErr = 192.0 mm")) << text;
    EXPECT_GT(w.u_uls, 0.0);
    EXPECT_GT(w.u_point_load, 0.0);
    EXPECT_NEAR(w.u_interaction, (w.u_point_load + 0.8 * w.u_uls) / 1.4, 1e-12);
    EXPECT_TRUE(has(text, "Interaktion")) << text;
    EXPECT_DOUBLE_EQ(r.d->results2[0].v[DRR_ULS], w.u_uls);
    EXPECT_GE(r.d->max_utilisation, w.u_interaction);
    EXPECT_TRUE(has(text, "Maximale Ausnutzung: max U\xCE\\GZT\xCEr")) << text;
}

TEST_F(DetailsLoadIntroduction, BracketProgramAndClearedResults) {
    Record r;
    {
        App_Number example(APP_LOAD_INTRODUCTION);
        single_load(r.d, 150000, 0, 30e6, 50000);
    }
    App_Number app(APP_BRACKET);
    r.d->run_checks = 1;
    const std::string text = run(r.d, 2);
    EXPECT_TRUE(has(text, "Maximale Ausnutzung: max U = ")) << text;
    EXPECT_GT(r.d->web_bearing.u_interaction, 0.0);

    // Without the point-load step the next call reads 0, not the previous case's values.
    r.d->web_bearing.point_load_check = 0;
    run(r.d, 0);
    EXPECT_EQ(r.d->web_bearing.u_point_load, 0.0);
    EXPECT_EQ(r.d->web_bearing.u_interaction, 0.0);
    EXPECT_EQ(r.d->web_bearing.u_ribs, 0.0);
}

TEST_F(DetailsLoadIntroduction, TorsionAloneIsChecked) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    single_load(r.d, 150000, 0, 0, 0, 2e6);
    run(r.d, 1);
    Record plain;
    single_load(plain.d, 150000, 0, 0, 0, 0);
    run(plain.d, 1);
    // The torsion stress raises the shear and equivalent stresses of the case.
    EXPECT_GT(r.d->results2[0].v[DRR_ULS], plain.d->results2[0].v[DRR_ULS]);
}

// The shear stress at the web root is an elastic stress in the web: V_z over the web's area
// A_w = h_w t_w (EN 1993-1-1 6.2.6(5)), not over the plastic shear area A_v of a rolled section,
// which adds flange parts and fillets. HE 300 B: h_w = 300 - 2 x 19 = 262 mm, t_w 11 mm,
// A_w = 28.82 cm² (A_v = 47.43 cm² would give 63.3 N/mm²); V_z = 300 kN:
// tau = 300000/2882 = 104.1 N/mm², tau_Rd = 235/3^0.5 = 135.7 N/mm², U_tau = 0.767.
TEST_F(DetailsLoadIntroduction, ShearAtTheWebRootTakesTheWebArea) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    single_load(r.d, 150000, 0, 0, 300000);
    const std::string text = run(r.d, 2);
    EXPECT_TRUE(has(text, "Schubspannung im Steg \xD6\xCE\\xz,Ed\xCEr = V\xCE\\z,Ed\xCEr/A\xCE\\w\xCEr,  "
                          "A\xCE\\w\xCEr = h\xCE\\w\xCEr\xCE/.\xCErt\xCE\\w\xCEr = 28.82 cm\xFD,  "
                          "h\xCE\\w\xCEr = 262.0 mm,  t\xCE\\w\xCEr = 11.0 mm\n"))
        << text;
    EXPECT_TRUE(has(text, "\xD6\xCE\\xz,Ed\xCEr = 104.1 N/mm\xFD")) << text;
    EXPECT_TRUE(has(text, "\xD6\xCE\\Rd\xCEr = 135.7 N/mm\xFD  \x88  U = 0.767")) << text;
}

TEST_F(DetailsLoadIntroduction, NoLoadAndNoStrength) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    single_load(r.d, 0, 0, 0, 0);
    std::string text = run(r.d, 1);
    EXPECT_TRUE(has(text, "keine Belastung")) << text;
    EXPECT_EQ(r.d->web_bearing.u_max, 0.0);

    Record g;
    single_load(g.d, 150000, 0, 30e6, 50000);
    g.d->safety.standardised = 0;
    g.d->safety.gamma[SAFETY_M0] = 0.0;
    text = run(g.d, 1);
    EXPECT_TRUE(has(text, "zul\x84ssige Spannung nicht ermittelbar")) << text;
    EXPECT_EQ(g.d->error, 1);
    EXPECT_LT(g.d->max_utilisation, -0.001);
}

TEST(DetailsLoadCaseForces, AtMostFourValues) {
    Details_Load_Item item{};
    for (int i = 0; i < 6; ++i) item.f[i] = 1000.0 * (i + 1);
    std::string text = written([&](FILE *l) {
        Details_Print_Load_Case_Forces(l, 0, &item);
        OList_End_Paragraph(l);
    });
    EXPECT_TRUE(has(text, "Lk 1\xCEr: N\xCE\\Ed\xCEr = 1.0 kN, M\xCE\\y,Ed\xCEr = 0.0 kNm, V\xCE\\z,Ed\xCEr = 2.0 kN")) << text;
    EXPECT_TRUE(has(text, " ...")) << text;
    Details_Load_Item two{};
    two.f[DLI_V_Y] = 4000, two.f[DLI_M_X] = 5e6;
    text = written([&](FILE *l) {
        Details_Print_Load_Case_Forces(l, 2, &two);
        OList_End_Paragraph(l);
    });
    EXPECT_TRUE(has(text, "Lk 3\xCEr: V\xCE\\y,Ed\xCEr = 4.0 kN, M\xCE\\x,Ed\xCEr = 5.0 kNm")) << text;
}

TEST_F(DetailsLoadIntroduction, TurningTwiceGivesTheRecordBack) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    single_load(r.d, 150000, 1000, 30e6, 50000);
    Profile_Record &g = r.d->girder;
    g.origin = PROFILE_ORIGIN_PARAMETRIC, g.type = PROFILE_I, g.rolled = 0, g.a_top = 5, g.a_bottom = 4;
    g.b_u = 280, g.t_u = 15;
    Details_Reset_Loads(r.d, 1);
    r.d->list1[0].f[DLI_V_Z] = 7000;
    Details_Alloc_Load_List2(r.d, 1);
    r.d->list2[0].f[DLI_M_Y] = 30e6;
    const std::string before = write_text(r.d);
    EXPECT_EQ(Details_Turn_Girder(r.d), 1);
    EXPECT_DOUBLE_EQ(r.d->girder.b_o, 280);
    EXPECT_DOUBLE_EQ(r.d->list2[0].f[DLI_M_Y], -30e6);
    EXPECT_DOUBLE_EQ(r.d->list1[0].f[DLI_V_Z], -7000);
    EXPECT_EQ(Details_Turn_Girder(r.d), 0);
    EXPECT_EQ(write_text(r.d), before);
}

// RC4: a crane wheel of 50 kN on the lower flange of an HE300B (t_f 19, t_w 11, r 27), n_y 50 mm,
// away from the girder ends with the axles 400 mm apart: l_eff 547.6, m 72.9, F_z,Rd 159.32 kN.
TEST_F(DetailsLoadIntroduction, CraneWheelOnTheLowerFlange) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Record *d = r.d;
    crane_example(d);
    d->transverse_stiffeners = 0;
    Details_Reset_Loads(d, 1);
    Details_Alloc_Load_List2(d, 1);
    Details_Load_Settings &s = d->load_settings;
    s.lower_flange = 1, s.F_z_uls = 50000, s.F_z_sls = 40000, s.n_y = 50, s.a_R = 400, s.wheel_position = 1;
    d->web_bearing.uls_check = 1, d->web_bearing.sls_check = 1, d->web_bearing.point_load_check = 1;
    d->safety.gamma_M_ser = 1.0;
    const std::string text = run(d, 2);
    EXPECT_NEAR(s.s_s, 547.6, 0.05) << text;
    EXPECT_TRUE(has(text, "Unterflanschtragf\x84higkeit (GZT)")) << text;
    EXPECT_TRUE(has(text, "Unterflanschbiegung (GZG)")) << text;
    EXPECT_FALSE(has(text, "Querlastbeulen")) << text;
    EXPECT_FALSE(has(text, "Stegpressung")) << text;
    EXPECT_NEAR(d->results2[0].v[DRR_ULS], 50 / 159.32, 0.0005) << text;
    EXPECT_GT(d->results1[0].v[DRR_SLS], 0.0);
    EXPECT_DOUBLE_EQ(d->web_bearing.u_uls, d->results2[0].v[DRR_ULS]);
    EXPECT_DOUBLE_EQ(d->web_bearing.u_sls, d->results1[0].v[DRR_SLS]);
    EXPECT_EQ(d->error, 0) << text;

    // Without gamma_M,ser the serviceability part has no design stress: an error, not a pass.
    d->safety.gamma_M_ser = 0.0;
    const std::string refused = run(d, 1);
    EXPECT_TRUE(has(refused, "zul\x84ssige Spannung nicht berechnenbar")) << refused;
    EXPECT_EQ(d->error, 1);
}

TEST_F(DetailsLoadIntroduction, ServiceabilityForms) {
    App_Number app(APP_LOAD_INTRODUCTION);
    // Any other girder: the upper flange as a cantilever under 300 kN; the case's stresses at the
    // top of the flange enter with it.
    Record r;
    single_load(r.d, 0, 0, 0, 0);
    Profile_Record &g = r.d->girder;
    g.origin = PROFILE_ORIGIN_PARAMETRIC, g.type = PROFILE_I, g.rolled = 0, g.a_top = g.a_bottom = 4;
    g.h = 400, g.t_w = 8, g.b_o = g.b_u = 300, g.t_o = g.t_u = 10;
    Details_Reset_Loads(r.d, 1);
    r.d->list1[0].f[DLI_M_Y] = 80e6;
    r.d->load_settings.s_s = 100.0;
    r.d->load_settings.F_z_sls = 600000;
    // (The driver runs a load introduction other than a crane runway's only with the ULS switch.)
    r.d->load_settings.F_z_uls = 0.0005;
    r.d->web_bearing.sls_check = 1, r.d->web_bearing.uls_check = 1, r.d->web_bearing.point_load_check = 0;
    r.d->safety.gamma_M_ser = 1.0;
    std::string text = run(r.d, 2);
    EXPECT_TRUE(has(text, "Flanschbiegung (GZG)")) << text;
    EXPECT_TRUE(has(text, "Spannungen am Flanschanschnitt")) << text;
    EXPECT_GT(r.d->results1[0].v[DRR_SLS], 0.0) << text;
    EXPECT_DOUBLE_EQ(r.d->web_bearing.u_sls, r.d->results1[0].v[DRR_SLS]);
    EXPECT_EQ(r.d->error, 0) << text;

    // With ribs carrying the load the web alone is not checked in service: no output.
    r.d->web_bearing.ribs_carry_load = 1;
    r.d->transverse_stiffeners = 1;
    text = run(r.d, 2);
    EXPECT_FALSE(has(text, "Flanschbiegung (GZG)")) << text;

    // A crane runway with a floating rail: the web at its upper edge under the wheel.
    Record c;
    single_load(c.d, 0, 0, 0, 0);
    c.d->crane = 1;
    Details_Default_Crane(&c.d->crane_runway);
    c.d->crane_runway.rail_type = DETAILS_RAIL_FORM_A, c.d->crane_runway.size_index = 2;
    c.d->crane_runway.fixing = DETAILS_FIXING_FLOATING;
    Details_Reset_Loads(c.d, 1);
    c.d->list1[0].f[DLI_M_Y] = 80e6;
    c.d->load_settings.F_z_sls = 100000;
    c.d->web_bearing.sls_check = 1, c.d->web_bearing.uls_check = 0, c.d->web_bearing.point_load_check = 0;
    c.d->safety.gamma_M_ser = 1.0;
    text = run(c.d, 1);
    EXPECT_TRUE(has(text, "Elastisches Verhalten (GZG)")) << text;
    EXPECT_TRUE(has(text, "Radlastpressung an der Stegoberkante")) << text;
    EXPECT_TRUE(has(text, "max U\xCE\\GZG\xCEr = ")) << text;
    EXPECT_GT(c.d->web_bearing.u_sls, 0.0) << text;
}

// The rail fixing with the working data of the web bearing: intermittent opposite welds over
// s_s 200 with segments of 50 mm take k = 4 times half the horizontal load, both ways.
TEST_F(DetailsLoadIntroduction, RailWeldsAndBolts) {
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Record *d = r.d;
    crane_example(d);
    Details_Crane_Record &c = d->crane_runway;
    c.rail_type = DETAILS_RAIL_FLAT, c.fixing = DETAILS_FIXING_SHEAR_RESISTANT, c.connection_kind = 2;
    c.a_w = 4.0, c.l_w = 50.0;
    Details_Update_Crane_Rail(&c);
    Details_Load_Settings &s = d->load_settings;
    s.lower_flange = 0, s.s_s = 200.0, s.F_z_uls = 100000, s.H_uls = 10000;
    d->web_bearing.uls_check = 1, d->web_bearing.sls_check = 0;
    Profile_Record S = d->girder;
    Profile_Build(&S, nullptr, 0, "");
    Details_Local_Stress_Record local;
    Details_Init_Local_Stresses(&local);
    std::string text = written([&](FILE *l) {
        Details_Web_Context ctx{d, &S, S.y_s, S.z_s, 0, &local, l, 2, 1, 0, 0};
        Details_Check_Rail_Fixing(&ctx);
        OList_End_Paragraph(l);
    });
    EXPECT_TRUE(has(text, "V\xCE\\Ed\xCEr = -4.00\xCE/.\xCErH\xCE\\Ed\xCEr/2 = -20.0 kN")) << text;
    EXPECT_TRUE(has(text, "V\xCE\\Ed\xCEr = 4.00\xCE/.\xCErH\xCE\\Ed\xCEr/2 = 20.0 kN")) << text;
    EXPECT_GT(d->web_bearing.u_max, 0.0) << text;

    // Bolts under the serviceability load alone take its horizontal load.
    c.connection_kind = 0;
    d->web_bearing.uls_check = 0, d->web_bearing.sls_check = 1;
    s.F_z_sls = 100000, s.H_sls = 8000, s.H_uls = 0.0;
    d->web_bearing.u_max = 0.0;
    text = written([&](FILE *l) {
        Details_Web_Context ctx{d, &S, S.y_s, S.z_s, 0, &local, l, 1, 1, 0, 0};
        Details_Check_Rail_Fixing(&ctx);
        OList_End_Paragraph(l);
    });
    EXPECT_TRUE(has(text, "HV-Schrauben")) << text;
    EXPECT_GT(d->web_bearing.u_max, 0.0) << text;

    // A floating rail has nothing to check here.
    c.fixing = DETAILS_FIXING_FLOATING;
    text = written([&](FILE *l) {
        Details_Web_Context ctx{d, &S, S.y_s, S.z_s, 0, &local, l, 1, 1, 0, 0};
        Details_Check_Rail_Fixing(&ctx);
        OList_End_Paragraph(l);
    });
    EXPECT_FALSE(has(text, "Schrauben")) << text;
}

}  // namespace BRACKET_TEST_FILE_ID
