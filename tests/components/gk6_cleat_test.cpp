// Component 6, the flange cleat in bending: the lever arm by the gap, the T-stub of leg 1 and the
// leg bending check, the refusals without a length, the geometry check (gap, column flange,
// preload), the defaults from the angle section, the file form with an older version, the corpus
// of its reader's fuzz target and the indent of the list blocks.
#include "gk6_cleat.h"

#include <gtest/gtest.h>
#include <string>

#include "corpus_replay.h"
#include "gk6_reader_fuzz.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "tstub.h"
#include "tstub_fixtures.h"
#include "records_test_util.h"
#include "written_text.h"
#include "olist_listing.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;
using records_test::read_from;
using tstub_test::Listing;

bool has(const std::string &text, const char *what) { return text.find(what) != std::string::npos; }

// An angle given by its dimensions: leg 1 100 x 10, leg 2 10, root radius 12, 200 wide, gap 2,
// bolt row 40 from the edge, M20 10.9 preloaded, column flange 13, S235, method 1.
Gk6_Record cleat() {
    Gk6_Record r;
    Gk6_Reset(&r);
    r.t_1a = 10;
    r.l_1a = 100;
    r.t_2a = 10;
    r.r_a = 12;
    r.b_a = 200;
    r.g_a = 2;
    r.e_1 = 40;
    r.t_fc = 13;
    Mat_Init(&r.material);
    Bolt_Init(&r.fastener);
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    return r;
}

TEST(Gk6Cleat, LeverArmByTheGap) {
    // g_a = 0.4 t_1a exactly: m = l_1a - t_2a - 0.8 r_a - e_1; a wider gap: m = l_1a - t_2a + t_1a/2 - e_1
    struct {
        double g_a, m;
        const char *formula;
    } cases[] = {{4.0, 40.4, "m = l╬\\1a╬r-t╬\\2a╬r-0.8╬/.╬rr╬\\a╬r-e╬\\1╬r = 40.4 mm  für  g╬\\a╬r ¾ 0.4"},
                 {4.01, 55.0, "m = l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = 55.0 mm  für  g╬\\a╬r > 0.4"}};
    for (const auto &c : cases) {
        Gk6_Record r = cleat();
        r.g_a = c.g_a;
        ASSERT_EQ(Gk6_Check_Geometry(&r, nullptr, 0, 0), 0);
        Listing l;
        EXPECT_EQ(Gk6_Compute(&r, l.f, 2), 0);
        const std::string t = l.text();
        EXPECT_TRUE(has(t, cp(c.formula).c_str())) << t;
        EXPECT_TRUE(has(t, "für Modus 1+2:  ▓l╬\\eff╬r = 0.5╬/.╬rb╬\\a╬r = 100.0 mm\n"_cp)) << t;
        EXPECT_EQ(r.leff, 100);
    }
}

TEST(Gk6Cleat, ResistanceIsTheTStubOfLegOne) {
    // without the leg bending check F_a,Rd is F_T,Rd of the extension T-stub of half the width
    Gk6_Record r = cleat();
    ASSERT_EQ(Gk6_Check_Geometry(&r, nullptr, 0, 0), 0);
    Listing l;
    EXPECT_EQ(Gk6_Compute(&r, l.f, 1), 0);
    TStub_Record t;
    TStub_Init(&t);
    tstub_test::set_plate(t.flange, 10, 0, 200);
    t.fastener = r.fastener;
    t.location = TSTUB_LOC_EXTENSION;
    t.method = 1;
    t.t_2 = 13;
    t.safety = tstub_test::gammas();
    t.tension_switch = 1;
    t.e1 = t.e_min = 40;
    t.m1 = t.m_calc = 40.4;
    t.b_p = 200;
    t.leff_1 = t.leff_2 = 100;
    ASSERT_EQ(TStub_Check_Tension(&t, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.f_a_rd, t.f_t_rd, 1e-6);
    // mode 1 by the alternative method: (8n - 2e_w) M_pl / (2mn - e_w (m+n)), e_w = d_p/4
    const double ew = r.fastener.d_p / 4, n = 40, m = 40.4, M = 0.25 * 100 * 100 * 235;
    EXPECT_NEAR(r.f_a_rd, (8 * n - 2 * ew) * M / (2 * m * n - ew * (m + n)), 0.01);
    const std::string text = l.text();
    char want[120];
    EXPECT_TRUE(has(text, "Tragfähigkeit eines Winkels mit Biegung╬r  \n"_cp)) << text;
    std::snprintf(want, sizeof want, "F╬\\a,Rd╬r = %.2lf kN,  zugeh. l╬\\eff╬r = 100.0 mm\n"_cp, r.f_a_rd * 0.001);
    EXPECT_TRUE(has(text, want)) << text;

    // the leg bending check: a = l_1a - r_a - t_2a - e_1 = 38 mm, W_pl = 100 x 10²/4
    r.leg_bending_check = 1;
    Listing l2;
    EXPECT_EQ(Gk6_Compute(&r, l2.f, 2), 0);
    EXPECT_NEAR(r.f_a_rd, 2 * 2500 * 235 / 38.0, 0.01);
    const std::string t2 = l2.text();
    EXPECT_TRUE(has(t2, "Nachweis am Anschnitt (Hebelarm a = 38.0 mm)\n")) << t2;
    EXPECT_TRUE(has(t2, "= 30.92 kN,  W╬\\pl╬r = 2.50 cm·  (maßgebend)\n"_cp)) << t2;
    // a short lever arm leaves the T-stub governing
    r.r_a = 80;
    r.l_1a = 133;  // a = 3 mm, m = 19 mm
    Gk6_Compute(&r, nullptr, 0);
    Gk6_Record plain = r;
    plain.leg_bending_check = 0;
    Gk6_Compute(&plain, nullptr, 0);
    EXPECT_GT(plain.f_a_rd, 0);
    EXPECT_DOUBLE_EQ(r.f_a_rd, plain.f_a_rd);
}

TEST(Gk6Cleat, WithoutLengthNothingIsComputed) {
    for (int level : {0, 2}) {
        Gk6_Record r = cleat();
        r.b_a = 0;
        Listing l;
        EXPECT_EQ(Gk6_Compute(&r, l.f, level), 1);
        EXPECT_TRUE(has(l.text(), "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"_cp)) << l.text();
        EXPECT_FALSE(has(l.text(), "Grenzzugkraft")) << l.text();
        EXPECT_EQ(r.f_a_rd, 0);
    }
    // a bolt row beyond leg 2 leaves no lever arm
    Gk6_Record r = cleat();
    r.e_1 = 90;
    Listing l;
    EXPECT_EQ(Gk6_Compute(&r, l.f, 1), 1);
    EXPECT_TRUE(has(l.text(), "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"_cp)) << l.text();
}

TEST(Gk6Cleat, GeometryCheck) {
    struct {
        double g_a;
        int preloaded;
        double t_fc;
        int result;
        const char *line;
    } cases[] = {
        {10.001, 1, 13, 0, nullptr},
        {10.01, 1, 13, 1, "Spaltabstand > Schenkeldicke des Winkels"},
        {2, 1, 0, 0, nullptr},  // preloaded bolts need no column flange thickness
        {2, 0, 0, 1, "Dicke des Stützenflanschs (T-Stummel) nicht angegeben"},
    };
    for (const auto &c : cases) {
        Gk6_Record r = cleat();
        r.g_a = c.g_a;
        r.t_fc = c.t_fc;
        r.fastener.large_wrench = c.preloaded;
        Listing l;
        EXPECT_EQ(Gk6_Check_Geometry(&r, l.f, 0, 0), c.result) << c.g_a << " " << c.t_fc;
        EXPECT_EQ(r.fastener.preloaded, c.preloaded);
        if (c.line) {
            const std::string want = cp(c.line) + " " + Rec_Verdict_Red_Marks();
            EXPECT_TRUE(has(l.text(), want.c_str())) << l.text();
        }
    }
    // a missing dimension is an error without a text
    Gk6_Record r = cleat();
    r.e_1 = 0.005;
    EXPECT_EQ(Gk6_Check_Geometry(&r, nullptr, 0, 0), 1);
}

TEST(Gk6Cleat, DefaultsFromTheAngle) {
    test_support::Shipped_Catalogue catalogue;
    Gk6_Record r;
    Gk6_Defaults(&r);
    EXPECT_EQ(r.from_section, 1);
    EXPECT_DOUBLE_EQ(r.t_1a, 10);
    EXPECT_DOUBLE_EQ(r.l_1a, r.section.b_o);
    EXPECT_DOUBLE_EQ(r.t_2a, 10);
    EXPECT_GT(r.r_a, 0);
    EXPECT_DOUBLE_EQ(r.g_a, 5);
    EXPECT_DOUBLE_EQ(r.b_a, 260);
    EXPECT_EQ(r.method, 1);
    EXPECT_GT(r.gamma_M0, 0);
    EXPECT_EQ(Gk6_Check_Geometry(&r, nullptr, 0, 0), 0);
    Listing l;
    EXPECT_EQ(Gk6_Compute(&r, l.f, 1), 0);
    EXPECT_GT(r.f_a_rd, 0);
    Listing echo;
    Gk6_Print(&r, echo.f, 0);
    const std::string t = echo.text();
    EXPECT_TRUE(has(t, "Flanschwinkel:\n")) << t;
    EXPECT_TRUE(has(t, "Breite des Flanschwinkels b╬\\a╬r = 260.0 mm\n"_cp)) << t;
    EXPECT_TRUE(has(t, "Abstand der Schraubenreihe (im Schenkel 1) vom Rand e╬\\1╬r = 40.0 mm\n"_cp)) << t;
    EXPECT_TRUE(has(t, "(genormt)")) << t;
}

TEST(Gk6Cleat, FileForm) {
    Gk6_Record r = cleat();
    r.leg_bending_check = 1;
    r.method = 0;
    const std::string text = written_text([&](FILE *f) { return Gk6_Write(f, &r); });
    ASSERT_EQ(text.rfind(" 7\n", 0), 0u) << text;
    Gk6_Record back;
    Gk6_Reset(&back);
    ASSERT_EQ(read_from(text, [&](FILE *f) { return Gk6_Read(f, &back); }), 0);
    // the material of a fresh record is completed on reading: the second text is the stable one
    const std::string second = written_text([&](FILE *f) { return Gk6_Write(f, &back); });
    Gk6_Record again;
    Gk6_Reset(&again);
    ASSERT_EQ(read_from(second, [&](FILE *f) { return Gk6_Read(f, &again); }), 0);
    EXPECT_EQ(written_text([&](FILE *f) { return Gk6_Write(f, &again); }), second);
    EXPECT_EQ(back.leg_bending_check, 1);
    EXPECT_EQ(back.method, 0);
    EXPECT_DOUBLE_EQ(back.gamma_M7, 1.1);

    // a version-4 file (the same record without its last line) keeps gamma_M7, the leg bending
    // switch and the method as the reset left them
    std::string v4 = " 4" + text.substr(2, text.rfind(" 1.100000") - 2);
    Gk6_Record old;
    Gk6_Reset(&old);
    ASSERT_EQ(read_from(v4, [&](FILE *f) { return Gk6_Read(f, &old); }), 0) << v4;
    EXPECT_EQ(old.gamma_M7, 0);
    EXPECT_EQ(old.leg_bending_check, 0);
    EXPECT_EQ(old.method, 1);
    EXPECT_DOUBLE_EQ(old.t_fc, 13);
    EXPECT_DOUBLE_EQ(old.e_1, 40);

    // a newer file is refused
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_from(" 8\n", [&](FILE *f) { return Gk6_Read(f, &old); }), 1);
    Rec_Quiet_Mode = quiet;
}

TEST(Gk6Cleat, CorpusReplays) {
    Replay_Corpus("gk6_corpus", [](const uint8_t *d, size_t n) { return Gk6_Reader_Fuzz_One(d, n); });
}

}  // namespace
// The lines under the headings of the effective length, the leg bending and the resistance stand
// one step in, and the line after each block is back at the outer level, at print levels 1 and 2
// (the caller's next line closes the last block); level 0 prints the resistance on one line.
TEST(Gk6Cleat, BlockLinesAreIndentedUnderTheirHeadings) {
    struct Case {
        int level;
        const char *first, *last, *excerpt;
    };
    const Case cases[] = {
        {0, "Tragfähigkeit eines Winkels", "nächste Zeile",
         " Tragfähigkeit eines Winkels mit Biegung╬r  F╬\\a,Rd╬r = 30.92 kN\n"
         " nächste Zeile\n"},
        {1, "wirksame Länge des T-Stummelflanschs (Winkel)", "Grenzzugkraft",
         " wirksame Länge des T-Stummelflanschs (Winkel):\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " für Modus 1+2:  ▓l╬\\eff╬r = 0.5╬/.╬rb╬\\a╬r = 100.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Grenzzugkraft des T-Stummelflanschs:\n"},
        {1, "Biegung des Winkelschenkels", "Tragfähigkeit eines Winkels",
         " Biegung des Winkelschenkels:\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 2\n2 16\n2 28\n-1\n"
         " Zugtragfähigkeit F╬\\T,f,Rd╬r = 30.92 kN  (maßgebend)\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 16\n2 28\n-1\n"
         " Tragfähigkeit eines Winkels mit Biegung╬r  \n"},
        {1, "Tragfähigkeit eines Winkels", "nächste Zeile",
         " Tragfähigkeit eines Winkels mit Biegung╬r  \n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 2\n2 16\n2 28\n-1\n"
         " F╬\\a,Rd╬r = 30.92 kN,  zugeh. l╬\\eff╬r = 100.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 16\n2 28\n-1\n"
         " nächste Zeile\n"},
        {2, "Wirksame Länge des T-Stummelflanschs (Winkel)", "Abstand der Schraubenachse",
         " ╬HWirksame Länge des T-Stummelflanschs (Winkel)\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " für Modus 1+2:  ▓l╬\\eff╬r = 0.5╬/.╬rb╬\\a╬r = 100.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Abstand der Schraubenachse vom 2. Schenkel m = l╬\\1a╬r-t╬\\2a╬r-0.8╬/.╬rr╬\\a╬r-e╬\\1╬r = 40.4 mm  für  g╬\\a╬r ¾ 0.4╬/.╬rt╬\\1a╬r = 4.0 mm\n"},
        {2, "Biegung des Winkelschenkels", "Tragfähigkeit eines Winkels",
         " ╬HBiegung des Winkelschenkels\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 2\n2 17\n2 29\n-1\n"
         " Nachweis am Anschnitt (Hebelarm a = 38.0 mm)\n"
         " Zugtragfähigkeit F╬\\T,f,Rd╬r = 2╬/.╬rW╬\\pl╬r/a ╬/.╬r f╬\\y╬r/└╬\\M0╬r= 30.92 kN,  W╬\\pl╬r = 2.50 cm·  (maßgebend)\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 17\n2 29\n-1\n"
         " ╬HTragfähigkeit eines Winkels mit Biegung╬r  \n"},
        {2, "Tragfähigkeit eines Winkels", "nächste Zeile",
         " ╬HTragfähigkeit eines Winkels mit Biegung╬r  \n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 2\n2 17\n2 29\n-1\n"
         " F╬\\a,Rd╬r = 30.92 kN,  zugeh. l╬\\eff╬r = 100.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 17\n2 29\n-1\n"
         " nächste Zeile\n"},
    };
    for (const Case &c : cases) {
        Gk6_Record r = cleat();
        r.leg_bending_check = 1;
        ASSERT_EQ(Gk6_Check_Geometry(&r, nullptr, 0, 0), 0);
        Listing l;
        EXPECT_EQ(Gk6_Compute(&r, l.f, c.level), 0);
        OList_Printf(l.f, "%snächste Zeile\n"_cp, "");
        const std::string excerpt = test_support::list_excerpt(l.text(), cp(c.first), cp(c.last));
        EXPECT_EQ(excerpt, cp(c.excerpt)) << c.level << " " << c.first << "\n" << excerpt;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
