// Weld component 19: the simplified method over a length and per length on one or both sides,
// the required throat with a packing plate, the directional method and the fully penetrated butt
// weld, the geometry check, the file form of version 4 with old files, null records and the indent
// of the result lines and of the echo's blocks.
#include "gk19_weld.h"

#include "gk9_gk19_reader_fuzz.h"
#include "olist_listing.h"
#include "rec_version.h"
#include "weld_test_util.h"
#include "num_constants.h"

#include <cmath>
#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
using test_support::Listing;
using weld_test::cp;

// A fillet weld of throat a between two plates whose f_u makes f_vw,d = 200 N/mm2 (beta_w 1,
// gamma_M2 1): 1,000,000 N/m for a = 5 mm.
Gk19_Record weld(double a, double l_w, int one_sided) {
    Gk19_Record g;
    Gk19_Reset(&g);
    g.standard_safety = 0;
    g.gamma_M2 = 1.0;
    g.gamma_M0 = 1.0;
    const double fu = 200.0 * std::sqrt(3.0);
    g.plate1 = weld_test::own_plate(10, 235, fu, fu, 1.0);
    g.plate2 = weld_test::own_plate(12, 235, fu, fu, 1.0);
    g.weld = weld_test::weld(WELD_FILLET, a, l_w, 90, 1);
    g.arrangement = one_sided;
    return g;
}

std::string text_of(Gk19_Record *g) {
    std::string s;
    EXPECT_TRUE(gk9_19_fuzz::write_text(g, s, Gk19_Write));
    return s;
}

int read_of(const std::string &s, Gk19_Record *g) { return gk9_19_fuzz::read_text(s, g, Gk19_Read); }

TEST(Gk19Compute, OneSidedWeldOverItsEffectiveLength) {
    Gk19_Record g = weld(5, 100, 1);
    Listing list;
    EXPECT_EQ(Gk19_Compute(&g, list.f, 1), 0);
    EXPECT_NEAR(g.F_w_Rd, 100000.0, 1e-6);
    const std::string t = list.text();
    EXPECT_NE(t.find(cp("Gesamt F╬\\w,Rd╬r = 100.0 kN\n")), std::string::npos) << t;

    Listing deep;
    EXPECT_EQ(Gk19_Compute(&g, deep.f, 2), 0);
    EXPECT_NE(deep.text().find(cp("Nahtlänge l╬\\eff╬r = 100.0 mm  ê  F╬\\w,Rd╬r╬/.╬rl╬\\eff╬r = 100.0 kN\n")),
              std::string::npos);
}

TEST(Gk19Compute, TwoSidedWeldWithoutLengthGivesTwiceThePerLengthResistance) {
    Gk19_Record g = weld(5, 0, 0);
    Listing list;
    EXPECT_EQ(Gk19_Compute(&g, list.f, 2), 0);
    EXPECT_NEAR(g.F_w_Rd, 2e6, 1e-3);
    const std::string t = list.text();
    EXPECT_NE(t.find(cp("beidseitige Naht  ê  2╬/.╬rF╬\\w,Rd╬r = 2000.00 kN/m\n")), std::string::npos) << t;
    EXPECT_EQ(Gk19_Compute(&g, nullptr, 0), 0);
    EXPECT_NEAR(g.F_w_Rd, 2e6, 1e-3);
}

TEST(Gk19Compute, RequiredThroatWithAPackingPlate) {
    // a thin packing plate needs a_erf = a + t_p cos 45: the ratio a_erf / a is set by a
    struct Case {
        double ratio;
        int result;
    } cases[] = {{1.0005, 0}, {1.001, 1}};
    const double t_p = 0.2, q = std::cos(kPi / 4);
    for (const Case &c : cases) {
        double a = t_p * q / (c.ratio - 1.0);
        if (c.result) a *= 1 - 1e-12;  // on the failing side of the boundary
        Gk19_Record g = weld(a, 0, 1);
        g.packing = 1;
        g.t_p = t_p;
        Listing list;
        EXPECT_EQ(Gk19_Compute(&g, list.f, 1), c.result) << c.ratio;
        const std::string t = list.text();
        EXPECT_NE(t.find(c.result ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok()), std::string::npos) << t;
    }
}

TEST(Gk19Compute, DirectionalMethodAndTheFullyPenetratedButtWeld) {
    Gk19_Record g = weld(5, 100, 0);
    g.method = 1;
    Listing list;
    EXPECT_EQ(Gk19_Compute(&g, list.f, 1), 0);
    const double fu = 200.0 * std::sqrt(3.0);
    EXPECT_NEAR(g.f1w_d, 2 * fu, 1e-9);
    EXPECT_NEAR(g.f2w_d, 2 * 0.9 * fu, 1e-9);
    EXPECT_EQ(g.F_w_Rd, 0);
    EXPECT_NE(list.text().find(cp("Gesamt f╬\\1w,d╬r = 692.8 N/mm², f╬\\2w,d╬r = 623.5 N/mm²")), std::string::npos);

    // a fully penetrated butt weld takes the resistance path in the directional method too
    Gk19_Record b = weld(10, 100, 1);
    b.method = 1;
    b.weld = weld_test::weld(WELD_BUTT, 10, 100, 90, 0, 1);
    b.f1w_d = b.f2w_d = 0;
    EXPECT_EQ(Gk19_Compute(&b, nullptr, 0), 0);
    // min(f_y / gamma_M0, 0.9 f_u / gamma_M2) = 235 over the throat of plate 2's 12 mm and 100 mm
    EXPECT_NEAR(b.F_w_Rd, 235.0 * 12 * 100, 1e-6);
    EXPECT_EQ(b.f1w_d + b.f2w_d, 0);
}

TEST(Gk19Compute, NegativeStrengthIsRefused) {
    Gk19_Record g = weld(5, 100, 1);
    g.method = 1;
    // no partial factor: the weld check gives both strengths as the error value -1
    g.gamma_M2 = 0;
    Listing list;
    EXPECT_EQ(Gk19_Compute(&g, list.f, 1), 1);
    EXPECT_LT(g.f2w_d, -0.001);
    EXPECT_NE(list.text().find(cp("╬HWiderstand < 0 ") + Rec_Verdict_Red_Marks()), std::string::npos);
    EXPECT_EQ(Gk19_Compute(nullptr, nullptr, 0), 1);
}

TEST(Gk19Geometry, ThroatRulesAndPlates) {
    Gk19_Record g;
    Gk19_Defaults(&g);
    EXPECT_EQ(Gk19_Check_Geometry(&g, nullptr, 0, 0), 0);
    g.plate2.t = 0;
    Listing list;
    EXPECT_EQ(Gk19_Check_Geometry(&g, list.f, 0, 0), 1);
    EXPECT_NE(list.text().find("Blech 2: "), std::string::npos);
    EXPECT_EQ(Gk19_Check_Geometry(nullptr, nullptr, 0, 0), 0);
}

TEST(Gk19File, RoundTripAndOldFiles) {
    Gk19_Record g = weld(5, 100, 1);
    g.packing = 1;
    g.t_p = 3;
    g.method = 1;
    const std::string s = text_of(&g);
    EXPECT_EQ(s.rfind(" 4\n", 0), 0u) << s;
    Gk19_Record back;
    Gk19_Reset(&back);
    ASSERT_EQ(read_of(s, &back), 0);
    EXPECT_EQ(text_of(&back), s);
    EXPECT_EQ(back.method, 1);
    EXPECT_EQ(back.t_p, 3);
    EXPECT_EQ(back.arrangement, 1);
    EXPECT_EQ(back.standard_safety, 0);
    EXPECT_EQ(back.weld.a, 5);

    // a version-2 file ends after the flag: the method keeps the record's value
    const std::string head = s.substr(0, s.find(" 0 1 0 0\n"));
    Gk19_Record old;
    Gk19_Reset(&old);
    old.method = 1;
    std::string v2 = head + " 1\n";
    v2[1] = '2';
    ASSERT_EQ(read_of(v2, &old), 0) << v2;
    EXPECT_EQ(old.standard_safety, 1);
    EXPECT_EQ(old.method, 1);

    Gk19_Record z;
    Gk19_Reset(&z);
    EXPECT_EQ(read_of(" 0\n", &z), 0);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_of(" 5\n", &z), 1);
    Rec_Quiet_Mode = quiet;
    EXPECT_EQ(read_of(s.substr(0, s.size() / 2), &z), 1);
}

TEST(Gk19Module, CopyDefaultsAndEcho) {
    Gk19_Record d, c, r;
    Gk19_Defaults(&d);
    EXPECT_EQ(d.weld.a, 4);
    EXPECT_EQ(d.weld.l_w, 130);
    EXPECT_EQ(d.plate1.t, 13);
    EXPECT_EQ(d.plate2.t, 20);
    Gk19_Copy(&d, &c);
    EXPECT_EQ(text_of(&c), text_of(&d));
    Gk19_Copy(nullptr, &c);
    Gk19_Reset(&r);
    EXPECT_EQ(text_of(&c), text_of(&r));
    Gk19_Copy(&d, nullptr);
    EXPECT_EQ(Gk19_Clear_Results(nullptr), nullptr);

    Gk19_Record g = weld(5, 100, 1);
    g.packing = 1;
    g.t_p = 3;
    Listing list;
    Gk19_Print(&g, list.f, 0);
    const std::string t = list.text();
    EXPECT_NE(t.find(cp("Schweißnaht:\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("Futterblech mit t╬\\p╬r = 3.0 mm\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("vereinfachtes Verfahren\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.00  (benutzerdefiniert)")), std::string::npos) << t;
}

// The lines that follow a check of the weld connection (the doubling of a weld on both sides, the
// required throat, the effective length) stand one step in, and the caller's next line is back at
// the outer level.
TEST(Gk19Compute, ResultLinesAreIndented) {
    struct Case {
        int level, method, arrangement, packing;
        double l_w;
        const char *first, *excerpt;
    };
    const Case cases[] = {
        {2, 1, 0, 0, 100, "Tragfähigkeit einer Kehlnaht (Bed.2)",
         " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / └╬\\M2╬r = 311.8 N/mm²,  f╬\\u╬r = 346.4 N/mm²\n"
         " beidseitige Naht  ê  2╬/.╬rf╬\\1w,d╬r = 692.8 N/mm², 2╬/.╬rf╬\\2w,d╬r = 623.5 N/mm²\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " nächste Zeile\n"},
        {1, 0, 1, 1, 0, "erforderliche Schweißnahtdicke",
         " erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(┌/2) = 5.1 mm,  a╬\\1╬r = 7.1 mm\n"
         " Nahtdicke a = 5.0 mm  <  a╬\\erf╬r = 5.1 mm  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " nächste Zeile\n"},
        {2, 0, 0, 0, 100, "Tragfähigkeit einer Schweißnaht:",
         " Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 1000.00 kN/m\n"
         " Nahtlänge l╬\\eff╬r = 100.0 mm  ê  F╬\\w,Rd╬r╬/.╬rl╬\\eff╬r = 100.0 kN\n"
         " beidseitige Naht  ê  2╬/.╬rF╬\\w,Rd╬r = 200.0 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " nächste Zeile\n"},
    };
    for (const Case &c : cases) {
        Gk19_Record g = weld(5, c.l_w, c.arrangement);
        g.method = c.method;
        g.packing = c.packing;
        g.t_p = 0.2;
        Listing list;
        Gk19_Compute(&g, list.f, c.level);
        OList_Printf(list.f, "%snächste Zeile\n"_cp, "");
        const std::string excerpt = test_support::list_excerpt(list.text(), cp(c.first), cp("nächste Zeile"));
        EXPECT_EQ(excerpt, cp(c.excerpt)) << c.first << "\n" << excerpt;
    }
}

// The weld and the plates of the input echo stand one step in under their headings.
TEST(Gk19Module, EchoBlocksAreIndentedUnderTheirHeadings) {
    Gk19_Record g = weld(5, 100, 1);
    g.packing = 1;
    g.t_p = 3;
    Listing list;
    Gk19_Print(&g, list.f, 0);
    const std::string text = list.text();
    const struct {
        const char *first, *last, *excerpt;
    } cases[] = {
        {"Schweißnaht:", "Verbindungsbleche:",
         " Schweißnaht:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Kehlnaht, einseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt)\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Verbindungsbleche:\n"},
        {"Verbindungsbleche:", "Futterblech",
         " Verbindungsbleche:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Blech 1:  Dicke t╬\\1╬r = 10.0 mm\n"
         " Stahlparameter:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " char. Streckgrenze f╬\\y1╬r = 235.0 N/mm²\n"
         " char. Zugfestigkeit f╬\\u1╬r = 346.4 N/mm²\n"
         " Korrelationsbeiwert für Kehlnähte ╗╬\\w1╬r = 1.00\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Blech 2:  Dicke t╬\\2╬r = 12.0 mm\n"
         " Stahlparameter:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " char. Streckgrenze f╬\\y2╬r = 235.0 N/mm²\n"
         " char. Zugfestigkeit f╬\\u2╬r = 346.4 N/mm²\n"
         " Korrelationsbeiwert für Kehlnähte ╗╬\\w2╬r = 1.00\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Futterblech mit t╬\\p╬r = 3.0 mm\n"},
    };
    for (const auto &c : cases) {
        const std::string excerpt = test_support::list_excerpt(text, cp(c.first), cp(c.last));
        EXPECT_EQ(excerpt, cp(c.excerpt)) << c.first << "\n" << excerpt;
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
