// The tension check of a T-stub with four bolts per row: the bolts of mode 3, the method each
// design model takes, mode 2 and the reduced mode 3 of the research report and the handbook with
// the handbook's limit F_T,4,Rd, the dissertation model's weights, stiffener moments, governing
// length and beam-flange limit (with the L-stub), the extension, and a row without m2 refused.
#include "tstub.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "plat_cp850.h"
#include "program_state.h"
#include "tstub_fixtures.h"
#include "tstub_tension_steps.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using tstub_test::four_bolt_row;
using tstub_test::Listing;

bool has(const std::string &text, const char *what) { return text.find(what) != std::string::npos; }

double mpl(double leff, double t) { return 0.25 * leff * t * t * 235; }

TEST(TStubTensionFour, BoltsOfModeThree) {
    // four M20 10.9 in one row: sum F_t,Rd = 4 n_b F_t,Rd = 4 x 176.4 kN
    TStub_Record r = four_bolt_row(1, 20);
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), 0);
    EXPECT_TRUE(has(l.text(), "für Modus 3:  ▓F╬\\t,Rd╬r = 4╬/.╬rn╬\\b╬r╬/.╬rF╬\\t,Rd╬r = 705.60 kN\n"_cp)) << l.text();
}

TEST(TStubTensionFour, MethodByModel) {
    // the handbook model turns the alternative method into the standard one: 4 M_pl,1,Rd / m
    TStub_Record r = four_bolt_row(2, 20);
    r.method = 1;
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 2, 1), 0);
    EXPECT_EQ(r.method, 0);
    std::string t = l.text();
    EXPECT_TRUE(has(t, "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 587.50 kN\n"_cp)) << t;
    EXPECT_TRUE(has(t, "n╬\\1╬r = w = 60.0 mm,  n╬\\2╬r = min(e╬\\min╬r,1.25╬/.╬rm+n╬\\1╬r) = 30.0 mm"_cp)) << t;
    EXPECT_TRUE(has(t, "Berechnung mit dem Standard-Verfahren"_cp)) << t;
    EXPECT_FALSE(has(t, "e╬\\w╬r"_cp)) << t;
    EXPECT_NEAR(r.f_t_rd, 399763.1, 0.5);  // mode 2 with its factor (3.6 - 1.6 n1/(n1+n2))

    // the research report always takes the alternative method with e_w = d_e/4 and mode 2 as the
    // smaller of the forms with and without prying
    r = four_bolt_row(0, 20);
    r.method = 0;
    Listing l0;
    EXPECT_EQ(TStub_Check_Tension(&r, l0.f, 2, 1), 0);
    EXPECT_EQ(r.method, 1);
    t = l0.text();
    const double d_e = r.fastener.d_e, e_w = d_e / 4;
    ASSERT_GT(d_e, 30);
    char want[200];
    std::snprintf(want, sizeof want, "d╬\\w╬r = d╬\\e╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"_cp, d_e, e_w);
    EXPECT_TRUE(has(t, want)) << t;
    const double M = mpl(250, 20), n = 50, m = 40;
    const double F1 = (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n));
    std::snprintf(want, sizeof want, "(2╬/.╬rm╬/.╬rn-e╬\\w╬r╬/.╬r(m+n)) = %.2lf kN\n"_cp, F1 * 0.001);
    EXPECT_TRUE(has(t, want)) << t;
    EXPECT_TRUE(has(t, "F╬\\T,2,p,Rd╬r = "_cp)) << t;
    EXPECT_TRUE(has(t, "(m+n╬\\1╬r+n╬\\2╬r) = 361.77 kN\n"_cp)) << t;
    EXPECT_TRUE(has(t, "F╬\\T,2,np,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r + 0.5╬/.╬r▓F╬\\t,Rd╬r╬/.╬rn╬\\1╬r) / (m+n╬\\1╬r) = 329.18 kN\n"_cp)) << t;
    EXPECT_TRUE(has(t, "F╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = 329.18 kN\n"_cp)) << t;
    EXPECT_NEAR(r.f_t_rd, 329180, 0.5);
    EXPECT_EQ(r.flange_weight, 0);
}

TEST(TStubTensionFour, ReducedModeThreeAndTheHandbookLimit) {
    struct {
        int model;
        double t_f, leff_1, leff_2, expected;
        bool limit_line;
    } cases[] = {
        {0, 50, 250, 250, 635040, false},     // 0.9 sum F_t,Rd governs, no F_T,4,Rd
        {2, 40, 250, 250, 635040, true},      // F_T,4,Rd = 705.00 kN does not limit
        {2, 35, 150, 400, 323859.4, true},    // F_T,4,Rd = 3.6 M_pl,1,Rd / (1.8 m + 0.8 n1) limits
    };
    for (const auto &c : cases) {
        TStub_Record r = four_bolt_row(c.model, c.t_f);
        r.leff_1 = c.leff_1;
        r.leff_2 = c.leff_2;
        Listing l;
        EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), 0) << c.model;
        EXPECT_NEAR(r.f_t_rd, c.expected, 0.5) << c.model << " " << c.t_f;
        const std::string t = l.text();
        EXPECT_TRUE(has(t, "F╬\\T,3,Rd╬r = 0.9╬/.╬r▓F╬\\t,Rd╬r = 635.04 kN"_cp)) << t;
        EXPECT_EQ(has(t, "F╬\\T,4,Rd╬r = (3.6╬/.╬rM╬\\pl,1,Rd╬r) / (1.8╬/.╬rm + 0.8╬/.╬rn╬\\1╬r) = "_cp), c.model == 2) << t;
        char want[200];
        std::snprintf(want, sizeof want,
                      "Zusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  F╬\\T,3,Rd╬r = %.2lf kN\n"_cp,
                      c.expected * 0.001);
        EXPECT_EQ(has(t, want), c.limit_line) << t;
    }
}

TEST(TStubTensionFour, DissertationModel) {
    // weights of the flange and web parts from l1 = l2 = m2, l3 = m + w, l4 = m; inner and outer
    // zones from w1 = b_p - 2 (e + w) over the beam flange width
    TStub_Record r = four_bolt_row(1, 20);
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 3, 1), 0);
    std::string t = l.text();
    EXPECT_TRUE(has(t, "Flanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = 0.653\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Stegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = 0.347\n"_cp)) << t;
    EXPECT_TRUE(has(t, "l╬\\3╬r = m+w = 100.0 mm"_cp)) << t;
    EXPECT_TRUE(has(t, "╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = 0.900\n"_cp)) << t;
    EXPECT_TRUE(has(t, "╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = 0.100\n"_cp)) << t;
    EXPECT_TRUE(has(t, "F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 587.50 kN\n"_cp)) << t;
    EXPECT_TRUE(has(t, "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = 522.56 kN\n"_cp)) << t;
    EXPECT_NEAR(r.f_t_rd, 522555.6, 0.5);
    EXPECT_NEAR(r.flange_weight, 0.65274, 1e-5);
    EXPECT_EQ(r.leff_used, 250);
    // the beam flange and web carry A_F + A_S = 3000 + 0.347 x 250 x 10 mm²: not governing
    EXPECT_TRUE(has(t, "max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)╬/.╬rf╬\\y,st╬r / └╬\\M0╬r = 909.01 kN > F╬\\T,Rd╬r"_cp)) << t;

    // sum l_eff,2 governing mode 2 is the length kept, and the web part of the limit uses it;
    // a thin beam flange then limits the resistance
    r = four_bolt_row(1, 20);
    r.leff_2 = 150;
    tstub_test::set_plate(r.web_plate, 3, 0, 200);
    Listing l2;
    EXPECT_EQ(TStub_Check_Tension(&r, l2.f, 2, 1), 0);
    t = l2.text();
    EXPECT_EQ(r.leff_used, 150);
    EXPECT_NEAR(r.f_t_rd, 235 * (600 + 0.3472585 * 150 * 10), 1);
    EXPECT_TRUE(has(t, "l╬\\eff╬r╬/.╬r¢╬\\S╬r = 150.0╬/.╬r0.347 = 52.1 mm\n"_cp)) << t;
    EXPECT_TRUE(has(t, "ê  F╬\\T,Rd╬r = 263.4 kN\n"_cp)) << t;

    // a row that is not beside a stiffener has no beam-flange limit
    r = four_bolt_row(1, 20);
    tstub_test::set_plate(r.web_plate, 3, 0, 200);
    r.beside_stiffener = 0;
    Listing l3;
    EXPECT_EQ(TStub_Tension_Four_Bolts(&r, l3.f, 1, 1, false), 0);
    EXPECT_NEAR(r.f_t_rd, 522555.6, 0.5);
    EXPECT_FALSE(has(l3.text(), "Trägerflanschs"_cp)) << l3.text();
}

TEST(TStubTensionFour, StiffenerMomentAboveThePlate) {
    // IH2: the stiffener moment exceeds M_pl,1,Rd, so the flange part takes 2 M_pl + 2 M_pl
    TStub_Record plain = four_bolt_row(1, 12), ih2 = four_bolt_row(1, 12);
    ih2.ih2 = 1;
    tstub_test::set_plate(ih2.web_plate, 30, 0, 200);
    TStub_Check_Tension(&plain, nullptr, 0, 1);
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&ih2, l.f, 1, 1), 0);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "für Modus 1+2:  M╬\\pl,st,Rd╬r = (0.25╬/.╬r▓l╬\\eff╬r╬/.╬rt╬\\st╬r╬/2╬r╬/.╬rf╬\\y,st╬r) / └╬\\M0╬r = 13.22 kNm\n"_cp))
        << t;
    EXPECT_TRUE(has(t, "min(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))╬/.╬r¢╬\\F╬r / m╬\\s╬r = 138.05 kN"_cp)) << t;
    EXPECT_NEAR(ih2.f_t_rd, 211500, 0.5);
    EXPECT_DOUBLE_EQ(ih2.f_t_rd, plain.f_t_rd);
}

TEST(TStubTensionFour, LStubHalvesTheBeamFlangeAreas) {
    TStub_Record r = four_bolt_row(1, 20);
    r.leff_given = 1;
    r.l_stub = 1;
    tstub_test::set_plate(r.web_plate, 3, 0, 200);
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 2, 1), 0);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert"_cp)) << t;
    EXPECT_TRUE(has(t, "A╬\\F╬r = b╬\\st╬r╬/.╬rt╬\\st╬r/2 = 300.0 mm²,  A╬\\S╬r = l╬\\eff╬r╬/.╬r¢╬\\S╬r╬/.╬rt╬\\w╬r/2 = 434.1 mm²"_cp))
        << t;
    EXPECT_NEAR(r.f_t_rd, 235 * (300 + 0.5 * 0.3472585 * 2500), 1);
}

TEST(TStubTensionFour, Extension) {
    // handbook: two-bolt modes with F_T,4,Rd = 2 M_pl,1,Rd / m
    TStub_Record r = four_bolt_row(2, 20);
    r.location = TSTUB_LOC_EXTENSION;
    r.e1 = r.e_min = 40;
    r.m1 = r.m_calc = 40;
    r.e = 30;
    r.w = 60;
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 1, 1), 0);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "F╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = 705.60 kN,  F╬\\T,4,Rd╬r = 2╬/.╬rM╬\\pl,1,Rd╬r / m = 293.75 kN\n"_cp))
        << t;
    EXPECT_TRUE(has(t, "F╬\\T,2,Rd╬r = (2╬/.╬rM╬\\pl,2,Rd╬r + n╬/.╬r▓F╬\\t,Rd╬r) / (m+n) = "_cp)) << t;

    // dissertation, alternative method: e' = d0/4 + (d_s + d_e)/8 and the flange limit A_F f_y / gamma_M0
    r = four_bolt_row(1, 20);
    r.location = TSTUB_LOC_EXTENSION;
    r.e1 = r.e_min = 40;
    r.m1 = r.m_calc = 40;
    r.method = 1;
    r.a_st = 5;
    tstub_test::set_plate(r.web_plate, 3, 0, 200);
    Listing l1;
    EXPECT_EQ(TStub_Check_Tension(&r, l1.f, 2, 1), 0);
    const std::string t1 = l1.text();
    const Fastener_Record &f = r.fastener;
    const double ep = (f.d + f.dd) / 4 + (f.d_s + f.d_e) / 8, n = 40, m = 40;
    const double F1 = mpl(250, 20) * (4 - ep / n) / (m - (m + n) * ep / (2 * n));
    char want[200];
    std::snprintf(want, sizeof want, "Exzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n"_cp, ep);
    EXPECT_TRUE(has(t1, want)) << t1;
    std::snprintf(want, sizeof want, "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r╬/.╬r(4-e'/n)) / (m - ((m+n)╬/.╬re') / (2╬/.╬rn)) = %.2lf kN\n"_cp,
                  F1 * 0.001);
    EXPECT_TRUE(has(t1, want)) << t1;
    EXPECT_TRUE(has(t1, "max F╬\\T,Rd╬r = (A╬\\F╬r╬/.╬rf╬\\y,st╬r) / └╬\\M0╬r = 141.00 kN < F╬\\T,Rd╬r  ê  F╬\\T,Rd╬r = 141.0 kN\n"_cp))
        << t1;
    EXPECT_NEAR(r.f_t_rd, 141000, 0.5);
}

TEST(TStubTensionFour, RowWithoutM2IsRefused) {
    // the flange part of the dissertation model has no lever arm: no resistance, never a NaN
    TStub_Record r = four_bolt_row(1, 20);
    r.m2 = 0;
    r.dp_check = 0;
    r.loads_given = 1;
    r.tension_flag = 1;
    r.f_t_ed[0] = 1000;
    const double indent = OList_Get_Left_Indent();
    Listing l;
    EXPECT_EQ(TStub_Check_Tension(&r, l.f, 2, 1), 1);
    EXPECT_EQ(r.check_flags & 1, 1);
    EXPECT_EQ(r.u_max, -1);
    EXPECT_EQ(r.f_t_rd, 0);
    EXPECT_FALSE(std::isnan(r.f_t_rd));
    EXPECT_EQ(OList_Get_Left_Indent(), indent);
    EXPECT_TRUE(has(l.text(), "Tragfähigkeit nicht gewährleistet !!"_cp)) << l.text();
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
