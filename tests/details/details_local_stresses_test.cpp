// Local stresses under wheel and point loads: the web root with global stresses (RC3), the
// flange-bending cut-off, snapping of utilisations near 1, the lower-flange resistance (RC4), the
// three lower-flange points, and the checks that have nothing to divide by.
#include "details_local_stresses.h"
#include "details_test_util.h"
#include "olist_para.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

const double kTauRd = 235.0 / std::sqrt(3.0);

// A web of t_w under a load spread over s, S235 with gamma_M0 1.0.
Details_Local_Stress_Record web(double F, double t_w, double s, int crane) {
    Details_Local_Stress_Record r;
    Details_Init_Local_Stresses(&r);
    r.crane = crane;
    r.section.origin = PROFILE_ORIGIN_PARAMETRIC, r.section.type = PROFILE_I, r.section.rolled = 1;
    r.section.h = 300, r.section.t_w = t_w, r.section.b_o = r.section.b_u = 300, r.section.t_o = r.section.t_u = 19;
    r.section.r_top = r.section.r_bottom = 27;
    r.F_z_Ed = F, r.s = s;
    r.sigma_Rd = 235.0, r.tau_Rd = kTauRd;
    return r;
}

std::string run(Details_Local_Stress_Record &r, int level, int *rc = nullptr) {
    return written([&](FILE *l) {
        const int result = Details_Local_Stresses(&r, l, level);
        if (rc) *rc = result;
        OList_End_Paragraph(l);
    });
}

bool has(const std::string &s, const char *part) { return s.find(part) != std::string::npos; }

} // namespace

TEST(DetailsLocalStresses, WebRootUnderTheLoad) {
    // F 100 kN on t_w 10 over 200 mm: sigma_o = -50; the crane switch adds tau_o = -10.
    Details_Local_Stress_Record r = web(100000, 10, 200, 1);
    std::string text = run(r, 2);
    EXPECT_NEAR(r.U_oz, 50 / 235.0, 1e-9);
    EXPECT_NEAR(r.U_oxz, 10 / kTauRd, 1e-9);
    EXPECT_TRUE(has(text, "= -50.0 N/mm\xFD")) << text;
    EXPECT_TRUE(has(text, "|\xD6\xCE\\oxz,Ed\xCEr| = 10.0 N/mm\xFD")) << text;
    EXPECT_FALSE(has(text, "Vergleichsspannung")) << text;

    // RC3 at the web root of a crane runway: s_w 163.87 on t_w 11.
    r = web(100000, 11, 163.87, 1);
    run(r, 1);
    EXPECT_NEAR(r.U_oz, 55.48 / 235.0, 0.0001);
    EXPECT_NEAR(r.U_max, 0.236, 0.0005);

    // Procedure P of RC3: local kind 0 with the global stresses of a case.
    r = web(100000, 10, 200, 0);
    r.local_kind = 0, r.sigma_x_Ed = -120, r.tau_xz_Ed = 40;
    text = run(r, 2);
    EXPECT_EQ(r.U_oz, 0.0);
    EXPECT_NEAR(r.U_x, 0.511, 0.0005);
    EXPECT_NEAR(r.U_xz, 0.295, 0.0005);
    EXPECT_NEAR(r.U_v, 125.30 / 235.0, 0.0001);
    EXPECT_NEAR(r.U_max, 0.533, 0.0005);
    EXPECT_TRUE(has(text, ")\xCE/1/2\xCEr = 125.3 N/mm\xFD")) << text;
    EXPECT_FALSE(has(text, "lokale")) << text;
}

TEST(DetailsLocalStresses, UtilisationsNearOneAndSmallFlangeBending) {
    for (double u : {0.9995, 1.0008}) {
        Details_Local_Stress_Record r = web(u * 235.0 * 10 * 200, 10, 200, 0);
        const std::string text = run(r, 0);
        EXPECT_EQ(r.U_oz, 1.0) << u;
        EXPECT_TRUE(has(text, "U = 1.000")) << text;
        EXPECT_FALSE(has(text, Rec_Verdict_Not_Ok())) << text;
    }
    // Flange bending below 0.099: the one line, U_oz back to 0, no global check.
    Details_Local_Stress_Record r = web(1000, 10, 200, 0);
    r.load_kind = 1, r.sigma_x_Ed = -100;
    const std::string text = run(r, 1);
    EXPECT_TRUE(has(text, "U < 0.1  \x88  Nachweis nicht relevant\n")) << text;
    EXPECT_EQ(r.U_oz, 0.0);
    EXPECT_GT(r.U_max, 0.0);
    EXPECT_EQ(r.U_x, 0.0);
}

TEST(DetailsLocalStresses, LowerFlange) {
    // RC4: l_eff 547.6, t_f 19, m = (300 - 11)/2 - 50 - 0.8 * 27 = 72.9.
    Details_Local_Stress_Record r = web(50000, 11, 0, 1);
    r.lower_flange = 1, r.local_kind = 1, r.n = 50, r.l_eff = 547.6;
    std::string text = run(r, 1);
    EXPECT_NEAR(r.U_max, 50 / 159.32, 0.0005);
    EXPECT_TRUE(has(text, "F\xCE\\z,Rd\xCEr = 159.3 kN")) << text;
    EXPECT_EQ(r.U_oz, 0.0);
    r.sigma_x_Ed = 100;
    run(r, 0);
    EXPECT_NEAR(r.U_max, 50 / 130.47, 0.0005);

    // Three points: a point without stresses is left out, one with sigma_y only has no
    // equivalent stress.
    Details_Local_Stress_Record p = web(0, 11, 0, 1);
    p.lower_flange = 1, p.local_kind = 2;
    p.sigma_uy_i[1] = 117.5;
    text = run(p, 2);
    EXPECT_EQ(p.U_i[0], 0.0);
    EXPECT_NEAR(p.U_i[1], 0.5, 1e-9);
    EXPECT_FALSE(has(text, "(0)")) << text;
    EXPECT_FALSE(has(text, "Vergleichsspannung")) << text;
    EXPECT_TRUE(has(text, "Gesamt: U = 0.500")) << text;
}

TEST(DetailsLocalStresses, NothingToDivideByIsNotAPass) {
    struct Case {
        const char *name;
        void (*edit)(Details_Local_Stress_Record &);
    } cases[] = {
        {"no loaded length", [](Details_Local_Stress_Record &r) { r.s = 0; }},
        {"no design stress", [](Details_Local_Stress_Record &r) { r.sigma_Rd = 0; }},
        {"no shear strength", [](Details_Local_Stress_Record &r) { r.tau_Rd = 0; }},
        {"flange bending without length", [](Details_Local_Stress_Record &r) { r.load_kind = 1, r.s = 0; }},
        {"wheel at the web root",
         [](Details_Local_Stress_Record &r) { r.lower_flange = 1, r.local_kind = 1, r.n = 130, r.l_eff = 500; }},
        {"flange already at its strength",
         [](Details_Local_Stress_Record &r) {
             r.lower_flange = 1, r.local_kind = 1, r.n = 50, r.l_eff = 500, r.sigma_x_Ed = -235;
         }},
    };
    for (const Case &c : cases) {
        Details_Local_Stress_Record r = web(100000, 10, 200, 1);
        c.edit(r);
        int rc = 0;
        const std::string text = run(r, 1, &rc);
        EXPECT_EQ(rc, 1) << c.name;
        EXPECT_EQ(r.U_max, -1.0) << c.name;
        EXPECT_TRUE(has(text, "Nachweis nicht m\x94glich")) << c.name << "\n" << text;
    }
    // A position switch outside 0 and 1 checks nothing.
    Details_Local_Stress_Record r = web(100000, 10, 200, 1);
    r.lower_flange = 3;
    EXPECT_EQ(run(r, 2), run(r, 2));
    EXPECT_EQ(Details_Local_Stresses(&r, nullptr, 2), 0);
    EXPECT_EQ(r.U_max, 0.0);
}

TEST(DetailsUtilisationTable, WebAndPointTables) {
    Details_Local_Stress_Record r = web(0, 10, 200, 0);
    std::string text = written([&](FILE *l) {
        Details_Print_Utilisation_Table(&r, -1, l, 1.001, 0);
        r.U_x = 0.5, r.U_max = 1.001;
        Details_Print_Utilisation_Table(&r, 0, l, 1.001, 1);
        r.U_max = 1.00095;
        Details_Print_Utilisation_Table(&r, 1, l, 1.001, 1);
        r.U_max = 1.0011;
        Details_Print_Utilisation_Table(&r, 2, l, 1.001, 1);
        r.U_max = 0.0;
        Details_Print_Utilisation_Table(&r, 3, l, 1.001, 1);
        Details_Print_Utilisation_Table(&r, -1, l, 1.001, 2);
        OList_End_Paragraph(l);
    });
    EXPECT_TRUE(has(text, "\n4.4 4.6 20.5 28.5 28.5\n")) << text;
    EXPECT_TRUE(has(text, " Lk    U\xCE\\\xCCx\xCEr     U\xCE\\\xD6xz\xCEr    U\xCE\\\xCCv\xCEr      U\xCE\\\xCC\xCEr   \n")) << text;
    // Rows within 0.0001 of the maximum are both marked; above 1.001 the verdict turns.
    EXPECT_TRUE(has(text, " 1    ")) << text;
    EXPECT_TRUE(has(text, "  1.001\xCEH*\xCEr < 1 ")) << text;
    EXPECT_EQ(std::string::npos != text.find("  1.001\xCEH*\xCEr < 1 ", text.find("\n 2 ")), true) << text;
    EXPECT_TRUE(has(text, "  1.001  > 1 ") || has(text, "  1.001 > 1 ")) << text;
    EXPECT_TRUE(has(text, " 4   ")) << text;
    EXPECT_TRUE(has(text, "maximale Ausnutzung")) << text;

    Details_Local_Stress_Record p = web(0, 10, 200, 0);
    p.lower_flange = 1, p.local_kind = 2;
    text = written([&](FILE *l) {
        Details_Print_Utilisation_Table(&p, -1, l, 0.0, 0);
        Details_Print_Utilisation_Table(&p, -1, l, 0.0, 2);
        OList_End_Paragraph(l);
    });
    EXPECT_TRUE(has(text, "\n4.4 4.6 12.5 20.5 28.5\n")) << text;
    EXPECT_TRUE(has(text, "Ausnutzung am Punkt (i)")) << text;
    EXPECT_FALSE(has(text, "maximale Ausnutzung")) << text;
}

}  // namespace BRACKET_TEST_FILE_ID
