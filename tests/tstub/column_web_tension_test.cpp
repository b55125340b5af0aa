// The column web in transverse tension on the HE 280 A column: bolted and welded effective
// widths with a column end nearby, the shear interaction, web plates by weld kind and grade (a
// plate counts with no more than the web's thickness), stiffeners, and the record's copy and file
// form with its older versions.
#include "column_web.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column_web_fixtures.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "tstub_fixtures.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using colweb_test::he280a_tension;
using colweb_test::Listing;

bool has(const std::string &text, const char *what) { return text.find(what) != std::string::npos; }

class ColWebTension : public ::testing::Test {
  protected:
    test_support::Shipped_Catalogue catalogue;
};

ColWeb_Tension_Record welded(double beta = 1) {
    ColWeb_Tension_Record r = he280a_tension();
    r.kind = 0;
    r.t_fb = 10.7;
    r.a_b = 5;
    r.beta = beta;
    return r;
}

TEST(ColWebTensionWidth, ColumnEndCutsTheSpread) {
    const double r2a = std::sqrt(2.0) * 5;
    struct Case {
        double e_end, b_eff;
    } cases[] = {
        {0, 10.7 + 2 * r2a + 5 * 37},            // 209.84
        {0.001, 10.7 + 2 * r2a + 5 * 37},        // no end
        {0.0011, 10.7 + r2a + 5 * 18.5},         // both terms halved
        {r2a - 0.01, 10.7 + r2a + 5 * 18.5},
        {20, 10.7 + 2 * r2a + 5 * 18.5},
        {60, 10.7 + 2 * r2a + 5 * 25},
        {200, 10.7 + 2 * r2a + 5 * 37},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ColWeb_Beff_Tension(nullptr, 1, 10.7, 5, 13, 24, c.e_end), c.b_eff, 1e-9) << c.e_end;
    Listing l;
    ColWeb_Beff_Tension(l.f, 2, 10.7, 5, 13, 24, 0);
    ColWeb_Beff_Tension(l.f, 2, 10.7, 5, 13, 24, 20);
    // every input of the printed formula stands under it
    EXPECT_EQ(l.text(),
              "wirksame Breite des Stegs für Querzug b╬\\eff,t,wc╬r = t╬\\fb╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra╬\\b╬r + "
              "5╬/.╬r(t╬\\fc╬r+s╬\\c╬r) = 209.8 mm\n"
              "  mit t╬\\fb╬r = 10.7 mm, a╬\\b╬r = 5.0 mm, t╬\\fc╬r = 13.0 mm, s╬\\c╬r = 24.0 mm\n"
              "wirksame Breite des Stegs für Querzug b╬\\eff,t,wc╬r = 117.3 mm (Stützenende)\n"_cp);
}

TEST_F(ColWebTension, BoltedAndWelded) {
    struct Case {
        const char *what;
        int welded;
        double beta, b_eff, F_kN;
    } cases[] = {
        {"bolted, beta outside", 0, 3, 196.25, 368.95},
        {"bolted, beta 2", 0, 2, 196.25, 244.78},
        {"welded, beta 1", 1, 1, 209.84, 337.84},
    };
    for (const Case &c : cases) {
        ColWeb_Tension_Record r = c.welded ? welded(c.beta) : he280a_tension();
        r.beta = c.beta;
        ASSERT_EQ(ColWeb_Prepare_Tension(&r, nullptr, 0, 0), 0) << c.what;
        Listing l;
        EXPECT_EQ(ColWeb_Check_Tension(&r, l.f, 1), 0) << c.what;
        EXPECT_NEAR(r.b_eff_t_wc, c.b_eff, 0.005) << c.what;
        EXPECT_NEAR(r.F_t_wc_Rd * 0.001, c.F_kN, 0.005) << c.what;
        const std::string t = l.text();
        char line[300];
        std::snprintf(line, sizeof line,
                      "F╬\\t,wc,Rd╬r = ð ╬/.╬r (b╬\\eff,t,wc╬r╬/.╬rt╬\\wc╬r╬/.╬rf╬\\y,wc╬r) / └╬\\M0╬r = %.2lf kN,  "
                      "b╬\\eff,t,wc╬r = %.1lf mm\n"_cp,
                      c.F_kN, c.b_eff);
        EXPECT_TRUE(has(t, line)) << t;
        EXPECT_EQ(has(t, "╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht berücksichtigt, d.h. ð = 1.\n"_cp),
                  c.beta > 2.001)
            << t;
    }
    ColWeb_Tension_Record r = he280a_tension();
    r.beta = 2;
    ASSERT_EQ(ColWeb_Prepare_Tension(&r, nullptr, 0, 0), 0);
    Listing l;
    ColWeb_Check_Tension(&r, l.f, 2);
    EXPECT_TRUE(has(l.text(), " = 0.663\n")) << l.text();
    r = welded();
    ASSERT_EQ(ColWeb_Prepare_Tension(&r, nullptr, 0, 0), 0);
    Listing w;
    ColWeb_Check_Tension(&r, w.f, 2);
    EXPECT_TRUE(has(w.text(), " = 0.856\n")) << w.text();
    EXPECT_TRUE(has(w.text(), "╬Hwirksame Breite\n"_cp)) << w.text();
    // the bolted kind takes l_eff as it is and has no stiffeners
    ColWeb_Tension_Record b = he280a_tension();
    b.stiffened = 1;
    b.l_eff = 0;
    EXPECT_EQ(ColWeb_Prepare_Tension(&b, nullptr, 0, 0), 1);
    EXPECT_EQ(b.stiffened, 0);
    EXPECT_EQ(ColWeb_Check_Tension(&b, nullptr, 0), 1);
}

// Web plates in tension count with no more than the web's thickness: one butt-welded plate gives
// at most 1.5 t_wc, a fillet-welded one 1.4 t_wc (S235 to S355) or 1.3 t_wc (S420, S460).
TEST_F(ColWebTension, WebPlatesByWeldAndGrade) {
    struct Case {
        const char *what;
        int grade, n;
        double t_s, a_s, b_s, t_w;
        const char *line;
    } cases[] = {
        {"butt 12 on 8: capped", 0, 1, 12, 12, 0, 12,
         "durchgeschweißte Stumpfnaht mit a╬\\s╬r ‗ t╬\\s╬r = 12.0 mm: wirksame Stegdicke t╬\\w,eff╬r = "
         "t╬\\wc╬r+0.5╬/.╬rn╬\\s╬r╬/.╬rt╬\\s╬r = 12.0 mm\n"},
        {"fillet 12 on 8: capped", 0, 1, 12, 0, 0, 11.2,
         "umlaufende Kehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = 8.5 mm: wirksame Stegdicke t╬\\w,eff╬r = "
         "t╬\\wc╬r+0.4╬/.╬rt╬\\s╬r = 11.2 mm  für S235\n"},
        {"butt 6", 0, 1, 6, 6, 0, 11, "t╬\\s╬r = 11.0 mm\n"},
        {"two butt plates 8", 0, 2, 8, 8, 0, 16, "t╬\\s╬r = 16.0 mm\n"},
        {"fillet 6, two plates count as one", 0, 2, 6, 5, 0, 10.4, " = 10.4 mm  für S235\n"},
        {"fillet S420", 6, 1, 8, 6, 0, 10.4, "t╬\\wc╬r+0.3╬/.╬rt╬\\s╬r = 10.4 mm  für S420 N/NL\n"},
        {"fillet S450: no rule", 3, 1, 8, 6, 0, 8, nullptr},
        {"fillet throat too small", 0, 1, 8, 4, 0, 8,
         "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = 8.0 mm  (a╬\\s╬r < t╬\\s╬r/2╬/1/2╬r  ê  Verstärkung nicht "
         "wirksam)\n"},
        {"fillet plate wider than the web", 0, 1, 8, 6, 200, 8, nullptr},
    };
    for (const Case &c : cases) {
        ColWeb_Tension_Record r = he280a_tension(c.grade);
        r.web_plates = c.n;
        r.web_plate.t = c.t_s;
        r.a_s = c.a_s;
        ASSERT_EQ(ColWeb_Prepare_Tension(&r, nullptr, 0, 0), 0) << c.what;
        if (c.b_s > 0) r.web_plate.b = c.b_s;
        Listing l;
        EXPECT_EQ(ColWeb_Check_Tension(&r, l.f, 1), 0) << c.what;
        const double f_y = r.material.fy;
        EXPECT_NEAR(r.F_t_wc_Rd, 196.25 * c.t_w * f_y, 0.5) << c.what;
        const std::string t = l.text();
        if (c.line) {
            EXPECT_TRUE(has(t, plat::utf8_to_cp850(c.line).c_str())) << c.what << "\n" << t;
        }
        EXPECT_EQ(has(t, "Stegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = 8.0 mm\n"_cp), c.t_s > 8.1) << t;
    }
    // the two examples in kN: the plate counts with t_wc
    ColWeb_Tension_Record butt = he280a_tension();
    butt.web_plates = 1;
    butt.web_plate.t = 12;
    butt.a_s = 12;
    ASSERT_EQ(ColWeb_Prepare_Tension(&butt, nullptr, 0, 0), 0);
    ColWeb_Check_Tension(&butt, nullptr, 0);
    EXPECT_NEAR(butt.F_t_wc_Rd * 0.001, 553.42, 0.01);
    ColWeb_Tension_Record fillet = butt;
    fillet.a_s = 0;
    ASSERT_EQ(ColWeb_Prepare_Tension(&fillet, nullptr, 0, 0), 0);
    ColWeb_Check_Tension(&fillet, nullptr, 0);
    EXPECT_NEAR(fillet.F_t_wc_Rd * 0.001, 516.53, 0.01);
}

// A welded web with stiffeners is computed both ways; the larger stands, never the sum. The
// stiffeners count only as far as their fillet welds at the loaded flange pass the force on
// (S235, gamma_M0 1.0, gamma_M2 1.25: f_vw,d = 360/(3^0.5 x 0.8 x 1.25) = 207.85 N/mm²):
//   136 x 13, a_st,f 5, c_st 36 (the example's column): F_w = 4 x 5 x (136 - 36) x 207.85 = 415.69 kN
//     below the plates' 2 x 136 x 13 x 235 = 830.96 kN, so F = 8 x 13 x 235 + 415.69 = 440.13 kN
//     (not A_st f_y = 855.40 kN);
//   136 x 10, a_st,f 8, c_st 20: F_w = 771.65 kN above 639.20 kN, F = 18.80 + 639.20 = 658.00 kN;
//   136 x 10 without welds: the stiffeners carry nothing, the web alone stands (337.84 kN);
//   20 x 4: weaker than the web alone.
TEST_F(ColWebTension, StiffenedWeldedWebTakesTheLarger) {
    struct Case {
        double b_st, t_st, a_st_f, c_st, F_kN, b_eff;
        bool by_welds;
    } cases[] = {{136, 13, 5, 36, 440.13, 280, true},
                 {136, 10, 8, 20, 658.00, 280, false},
                 {136, 10, 0, 20, 337.84, 209.84, true},
                 {20, 4, 5, 0, 337.84, 209.84, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.b_st * 100 + c.t_st + c.a_st_f / 10);
        ColWeb_Tension_Record r = welded();
        r.stiffened = 1;
        tstub_test::set_plate(r.stiffener, c.t_st, 0, 100);
        r.stiffener.b = c.b_st;
        r.a_st_f = c.a_st_f, r.c_st = c.c_st, r.gamma_M2 = 1.25;
        ASSERT_EQ(ColWeb_Prepare_Tension(&r, nullptr, 0, 0), 0);
        EXPECT_EQ(r.stiffener.l, 0);
        Listing l;
        EXPECT_EQ(ColWeb_Check_Tension(&r, l.f, 1), 0);
        EXPECT_NEAR(r.F_t_wc_Rd * 0.001, c.F_kN, 0.005);
        EXPECT_NEAR(r.b_eff_t_wc, c.b_eff, 0.005);
        const std::string t = l.text();
        EXPECT_TRUE(has(t, "Verstärkung des Stegs durch zwischenliegende Quersteifen:\n"_cp)) << t;
        EXPECT_TRUE(has(t, "Schweißnähte der Steifen am Flansch F╬\\w,st,Rd╬r = "
                           "4╬/.╬ra╬\\st,f╬r╬/.╬r(b╬\\st╬r-c╬\\st╬r)╬/.╬rf╬\\vw,d╬r = "_cp))
            << t;
        EXPECT_EQ(has(t, "Tragfähigkeit eines ausgesteiften Stützenstegs mit Querzug F╬\\t,wc,Rd╬r = "
                         "t╬\\wc╬r╬/.╬rt╬\\st╬r╬/.╬rf╬\\y,st╬r / └╬\\M0╬r + F╬\\w,st,Rd╬r = "_cp),
                  c.by_welds)
            << t;
        EXPECT_EQ(has(t, "Tragfähigkeit eines ausgesteiften Stützenstegs mit Querzug F╬\\t,wc,Rd╬r = "
                         "A╬\\st╬r╬/.╬rf╬\\y,st╬r / └╬\\M0╬r = "_cp),
                  !c.by_welds)
            << t;
        EXPECT_TRUE(has(t, "Tragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug\n"_cp)) << t;
    }
    // the example's stiffener in the short form names the limit
    ColWeb_Tension_Record r = welded();
    r.stiffened = 1;
    tstub_test::set_plate(r.stiffener, 13, 0, 100);
    r.stiffener.b = 136;
    r.a_st_f = 5, r.c_st = 36, r.gamma_M2 = 1.25;
    ASSERT_EQ(ColWeb_Prepare_Tension(&r, nullptr, 0, 0), 0);
    Listing l;
    ColWeb_Check_Tension(&r, l.f, 0);
    EXPECT_TRUE(has(l.text(), "F╬\\t,wc,Rd╬r = 440.13 kN,  Steifenanteil begrenzt auf die Schweißnähte "
                              "F╬\\w,st,Rd╬r = 415.69 kN\n"_cp))
        << l.text();
}

TEST_F(ColWebTension, CopyAndFileForm) {
    ColWeb_Tension_Record r = welded(0.8);
    r.e_end = 30;
    r.stiffened = 1;
    tstub_test::set_plate(r.stiffener, 10, 2);
    r.web_plates = 1;
    r.web_plate.t = 6;
    r.a_s = 5;
    ASSERT_EQ(ColWeb_Prepare_Tension(&r, nullptr, 0, 0), 0);
    ColWeb_Check_Tension(&r, nullptr, 0);
    ASSERT_GT(r.F_t_wc_Rd, 0);

    ColWeb_Tension_Record c;
    ColWeb_Copy_Tension(&r, &c);
    EXPECT_EQ(c.e_end, 0);
    EXPECT_EQ(c.F_t_wc_Rd, 0);
    EXPECT_EQ(c.stiffened, 1);
    EXPECT_EQ(c.a_s, 5);

    std::string first, second;
    ASSERT_TRUE(colweb_test::round_trip(r, ColWeb_Init_Tension, ColWeb_Write_Tension, ColWeb_Read_Tension, first,
                                        second));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.substr(0, 3), " 7\n");

    for (const char *name : {"tension_v1.txt", "tension_v4.txt"}) {
        FILE *old = std::fopen((std::string(TEST_FIXTURES) + "/" + name).c_str(), "r");
        ASSERT_TRUE(old) << name;
        ColWeb_Tension_Record o;
        ColWeb_Init_Tension(&o);
        EXPECT_EQ(ColWeb_Read_Tension(old, &o), 0) << name;
        std::fclose(old);
        EXPECT_EQ(o.kind, 0) << name;
        EXPECT_EQ(o.t_fb, 10.7) << name;
        EXPECT_EQ(o.l_eff, 196.25) << name;
        EXPECT_EQ(o.stiffened, 0) << name;
        EXPECT_EQ(o.stiffener.t, 0) << name;
        EXPECT_EQ(o.from_section, name[9] == '4' ? 1 : 0) << name;
    }
    ColWeb_Tension_Record n;
    ColWeb_Init_Tension(&n);
    EXPECT_EQ(colweb_test::read_text(colweb_test::newer_version(first), ColWeb_Read_Tension, n), 1);
}

TEST_F(ColWebTension, InputEcho) {
    ColWeb_Tension_Record r = he280a_tension();
    ASSERT_EQ(ColWeb_Prepare_Tension(&r, nullptr, 0, 0), 0);
    r.from_section = 0;
    Listing l;
    ColWeb_Print_Tension(&r, l.f, 0, 0);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "╬Hgeschraubte Verbindung\nStütze:\n"_cp)) << t;
    EXPECT_TRUE(has(t, "effektive Stegbreite aus Querzug b╬\\eff,t,wc╬r = 196.2 mm  (i.A. ▓l╬\\eff╬r aus Grundkomponente 4)\n"_cp))
        << t;
    EXPECT_FALSE(has(t, "Träger:"_cp)) << t;
    EXPECT_TRUE(has(t, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00  (benutzerdefiniert)\n"_cp)) << t;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
