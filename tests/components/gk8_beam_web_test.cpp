// Beam web in tension, component 8: F_t,wb,Rd of one row's effective width with its texts, the
// welds between end plate and web by kind with the near tie, the geometry check, the file form of
// version 5 with the inverted welds switch of old files, copy, defaults, echo and null records.
#include "gk8_beam_web.h"

#include "gk7_8_fixtures.h"
#include "gk_weld_strength.h"
#include "column_web_fixtures.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "record_text_fuzz.h"
#include "records_test_util.h"
#include "weld_check.h"

#include <cmath>
#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;
using colweb_test::Listing;

// Two records count as equal in these tests when their written texts match, so a field that
// Gk8_Write leaves out, such as weld_method, needs a check of its own.
std::string text_of(Gk8_Record *r) {
    std::string s;
    EXPECT_TRUE(record_text::write_text(r, s, Gk8_Write));
    return s;
}

// Returns the result of Gk8_Read, 0 when the text was accepted and 1 when it was refused. Callers
// reset the record first, because an older file form leaves some fields untouched.
int read_of(const std::string &s, Gk8_Record *r) { return record_text::read_bytes(s, r, Gk8_Read); }

// The expected text goes through cp before the search, so the cases can be written in readable
// UTF-8. It is a substring search: a match in the middle of a line counts too.
bool has(const std::string &text, const char *utf8) { return text.find(cp(utf8)) != std::string::npos; }

TEST(Gk8Compute, WebOfEightMillimetresOverOneHundred) {
    Gk8_Record r = gk78_test::web_8x100();
    EXPECT_EQ(Gk8_Compute(&r, nullptr, 0), 0);
    // 8 mm x 100 mm x 235 N/mm² / 1.00 = 188000 N; the record holds N, the list shows kN.
    EXPECT_NEAR(r.F_t_wb_Rd, 188000.0, 1e-6);

    // The left indent is state shared by all lists, so a computation that prints must leave it as
    // it found it.
    const double indent = OList_Get_Left_Indent();
    Listing l2;
    EXPECT_EQ(Gk8_Compute(&r, l2.f, 2), 0);
    std::string t = l2.text();
    EXPECT_TRUE(has(t, "╬Hwirksame Breite\n")) << t;
    EXPECT_TRUE(has(t, "wirksame Breite des Trägerstegs mit Zugbeanspruchung b╬\\eff,t,wb╬r = 100.0 mm  (l╬\\eff╬r aus Gk 5)\n")) << t;
    EXPECT_TRUE(has(t, "╬HTragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n")) << t;
    EXPECT_TRUE(has(t, "F╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r╬/.╬rt╬\\wb╬r╬/.╬rf╬\\y,wb╬r / └╬\\M0╬r = 188.00 kN,  f╬\\y,wb╬r = 235.0 N/mm²\n")) << t;
    EXPECT_EQ(OList_Get_Left_Indent(), indent);

    Listing l1;
    Gk8_Compute(&r, l1.f, 1);
    t = l1.text();
    EXPECT_TRUE(has(t, "wirksame Breite b╬\\eff,t,wb╬r = 100.0 mm  (l╬\\eff╬r aus Gk 5)\n")) << t;
    EXPECT_TRUE(has(t, "= 188.00 kN\n")) << t;
    EXPECT_FALSE(has(t, "╬H")) << t;

    Listing l0;
    Gk8_Compute(&r, l0.f, 0);
    t = l0.text();
    // Level 0 drops the width line but still names the check, now without the heading mark that
    // level 2 puts before it.
    EXPECT_FALSE(has(t, "wirksame Breite")) << t;
    EXPECT_TRUE(has(t, "Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n")) << t;

    // a negative width passes the check but gives no resistance; so does gamma_M0 0
    r.b_eff_t_wb = -100;
    // Gk8Geometry below shows 0.005 and -0.005 refused, while -100 passes here. Gk8_Compute
    // therefore has to catch the negative resistance itself and report it with the red marks.
    EXPECT_EQ(Gk8_Check_Geometry(&r, nullptr, 0, 0), 0);
    Listing ln;
    EXPECT_EQ(Gk8_Compute(&r, ln.f, 0), 1);
    EXPECT_NE(ln.text().find(cp("╬HWiderstand < 0 ") + Rec_Verdict_Red_Marks()), std::string::npos) << ln.text();
    r = gk78_test::web_8x100();
    r.gamma_M0 = 0;
    EXPECT_EQ(Gk8_Compute(&r, nullptr, 0), 1);
    // The result must be exactly 0, not the infinity that a division by gamma_M0 = 0 would give.
    EXPECT_EQ(r.F_t_wb_Rd, 0);
    EXPECT_EQ(Gk8_Compute(nullptr, nullptr, 0), 1);
}

// Switches the welds on and builds a plate p of the web's steel and thickness, from which the
// tests work out the expected weld strengths. Rec_Weld_Governs_Flag is global: its value is saved
// when the fixture is constructed, before SetUp clears it, and TearDown puts it back for later
// tests.
struct Gk8Welds : ::testing::Test {
    Gk8_Record r = gk78_test::web_8x100();
    int saved_flag = Rec_Weld_Governs_Flag;
    Plate_Record p;
    void SetUp() override {
        r.welds = 1;
        r.weld_method = 1;
        Plate_Clear(&p);
        Mat_Copy(&r.material, &p.mat);
        p.t = r.t_wb;
        Rec_Weld_Governs_Flag = 0;
    }
    void TearDown() override { Rec_Weld_Governs_Flag = saved_flag; }
};

TEST_F(Gk8Welds, WeldKindsAndTheGoverningWeld) {
    // The three strengths are per mm² of throat area a x b_eff and already include the factor for
    // the weld pair. For a = 3 mm the first gives 124.71 kN over 300 mm², about 415.7 N/mm². The
    // 1.25 has to match gamma_M2 of the fixture record.
    const double f2vw = 2 * WeldChk_Shear_Strength(&p, &p, 1.25, nullptr, 0);
    const double f1w = std::sqrt(2.0) * WeldChk_Fillet_Strength_Cond1(&p, &p, 1.25, nullptr, 0);
    const double fsw = WeldChk_Butt_Strength(&p, &p, 1.25, nullptr, 0);
    struct Case {
        double a;
        int method;
        double f;
        const char *formula;
    } cases[] = {
        {3, 1, f2vw, " = 2╬/.╬rf╬\\vw,d╬r╬/.╬ra╬/.╬rb╬\\eff,t╬r = "},
        {3, 2, f1w, " = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rb╬\\eff,t╬r = "},
        {7.9995, 1, fsw, " = f╬\\sw,d╬r╬/.╬ra╬/.╬rb╬\\eff,t╬r = "},  // a_w from t_wb - 0.001 on
    };
    for (const Case &c : cases) {
        r.a_w = c.a;
        r.weld_method = c.method;
        // Cleared before each case, so that a 1 left by the previous case cannot pass for this
        // one's result.
        Rec_Weld_Governs_Flag = 0;
        Listing l;
        EXPECT_EQ(Gk8_Compute(&r, l.f, 2), 0) << c.a;
        const double F_w = c.f * c.a * 100;
        // The weaker of web and weld decides, and the flag tells which one it was.
        EXPECT_NEAR(r.F_t_wb_Rd, std::min(188000.0, F_w), 1e-6) << c.a;
        EXPECT_EQ(Rec_Weld_Governs_Flag, F_w < 188000.0 ? 1 : 0) << c.a;
        EXPECT_TRUE(has(l.text(), c.formula)) << l.text();
    }
    // a fillet weld of 3 mm governs: the derivation with a and b_eff, the purple mark
    r.a_w = 3;
    r.weld_method = 1;
    Listing l;
    Gk8_Compute(&r, l.f, 2);
    const std::string t = l.text();
    // 124.71 kN is below the web's 188.00 kN, so the weld's value becomes the resistance of the
    // whole plate and carries the purple marks.
    EXPECT_TRUE(t.find(cp(",  a = 3.0 mm,  b╬\\eff,t╬r = 100.0 mm\nGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = 124.71 kN ") +
                       Rec_Verdict_Purple_Marks()) != std::string::npos)
        << t;
    Listing l0;
    Gk8_Compute(&r, l0.f, 0);
    EXPECT_TRUE(has(l0.text(), "Zugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r = 124.71 kN\nGesamttragfähigkeit des Blechs:  "))
        << l0.text();
    // a full-penetration weld of S235 as strong as the web does not govern
    r.a_w = 8;
    Listing lb;
    Gk8_Compute(&r, lb.f, 0);
    EXPECT_TRUE(has(lb.text(), "nicht maßgebend)\n")) << lb.text();
}

TEST_F(Gk8Welds, NearTieLeavesTheWebGoverning) {
    r.a_w = 3;
    const double F_w = 2 * WeldChk_Shear_Strength(&p, &p, 1.25, nullptr, 0) * 3 * 100;
    struct Case {
        double below;  // the weld's resistance below the web's, N
        int governs;
    } cases[] = {{0.005, 0}, {0.009, 0}, {0.02, 1}};
    for (const Case &c : cases) {
        // Solves the web formula for gamma_M0 so that the web resists exactly c.below newtons more
        // than the weld. With F_w of about 124708 N, gamma_M0 comes to about 1.5075.
        r.gamma_M0 = 8 * 100 * 235.0 / (F_w + c.below);
        // Number and flag must not depend on whether a list is written.
        for (int with_list : {0, 1}) {
            Rec_Weld_Governs_Flag = 0;
            Listing l;
            EXPECT_EQ(Gk8_Compute(&r, with_list ? l.f : nullptr, 1), 0);
            // In a near tie the web's own, slightly larger value is kept. The smallest gap of
            // 0.005 N is far above the tolerance of 1e-6, so the two outcomes cannot be confused.
            EXPECT_NEAR(r.F_t_wb_Rd, c.governs ? F_w : F_w + c.below, 1e-6) << c.below;
            EXPECT_EQ(Rec_Weld_Governs_Flag, c.governs) << c.below;
        }
    }
}

TEST(Gk8Geometry, ThicknessWidthAndSteel) {
    struct Case {
        const char *name;
        void (*change)(Gk8_Record &);
        int result;
    } cases[] = {
        {"ok", [](Gk8_Record &) {}, 0},
        {"no web", [](Gk8_Record &r) { r.t_wb = 0.005; }, 1},
        {"no width", [](Gk8_Record &r) { r.b_eff_t_wb = 0.005; }, 1},
        {"negative width", [](Gk8_Record &r) { r.b_eff_t_wb = -0.005; }, 1},
        {"no grade", [](Gk8_Record &r) { r.material.grade = -1; }, 2},  // the steel check's own words
    };
    for (const Case &c : cases) {
        Gk8_Record r = gk78_test::web_8x100();
        c.change(r);
        Listing l;
        // A result of 2 in the table is still a return value of 1; it merely skips the search for
        // the red marks below.
        EXPECT_EQ(Gk8_Check_Geometry(&r, l.f, 0, 0), c.result ? 1 : 0) << c.name;
        if (c.result == 1) {
            EXPECT_NE(l.text().find(Rec_Verdict_Red_Marks()), std::string::npos) << c.name;
        }
    }
    // A null record passes the geometry check with 0, whereas Gk8_Compute answers null with 1.
    EXPECT_EQ(Gk8_Check_Geometry(nullptr, nullptr, 0, 0), 0);
}

TEST(Gk8File, RoundTripAndTheInvertedSwitchOfOldFiles) {
    Gk8_Record r = gk78_test::web_8x100();
    r.welds = 1;
    r.a_w = 4;
    // Set to 2 so that the loss of this unstored field shows after reading.
    r.weld_method = 2;
    Gk8_Record back;
    Gk8_Reset(&back);
    const std::string s = text_of(&r);
    // Searching backwards from position 0 makes this a test of the beginning: version line, then
    // t_wb, b_eff_t_wb and gamma_M0.
    EXPECT_EQ(s.rfind(" 5\n 8.000000 100.000000 1.000000\n", 0), 0u) << s;
    ASSERT_EQ(read_of(s, &back), 0);
    EXPECT_EQ(text_of(&back), s);
    EXPECT_EQ(back.welds, 1);
    EXPECT_EQ(back.a_w, 4);
    EXPECT_EQ(back.gamma_M2, 1.25);
    EXPECT_EQ(back.weld_method, 1);  // not stored
    EXPECT_EQ(back.material.grade, r.material.grade);

    // version 3 holds the switch inverted: 1 there is 0 here; version 4 not
    const size_t cut = s.find(" 0\n", s.find(" 4.000000 1.250000"));
    ASSERT_NE(cut, std::string::npos) << s;
    for (int v : {3, 4}) {
        // Version 3 ends before the first closing 0 behind a_w and gamma_M2; version 4 lacks just
        // the reserved line at the end.
        std::string old = v == 3 ? s.substr(0, cut) : s.substr(0, s.rfind(" 0 0 0 "));
        // The text starts with a blank, so the version digit stands at index 1. This works for
        // one-digit versions.
        old[1] = static_cast<char>('0' + v);
        Gk8_Record o;
        Gk8_Reset(&o);
        ASSERT_EQ(read_of(old, &o), 0) << old;
        // Both texts carry the same 1 for the switch; the version number alone decides how it is
        // read.
        EXPECT_EQ(o.welds, v == 3 ? 0 : 1) << v;
        EXPECT_EQ(o.a_w, 4) << v;
    }
    // version 2 has no switch: the reset 0 becomes 1
    std::string v2 = s.substr(0, s.find(" 1 4.000000"));
    v2[1] = '2';
    Gk8_Record o;
    Gk8_Reset(&o);
    ASSERT_EQ(read_of(v2, &o), 0) << v2;
    EXPECT_EQ(o.welds, 1);
    EXPECT_EQ(o.standardised, 0);

    const int quiet = Rec_Quiet_Mode;
    // A version above 5 counts as a newer file and must fail. Quiet mode is set for this one read,
    // then the old value returns.
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_of(" 6\n", &o), 1);
    Rec_Quiet_Mode = quiet;
    // The same cut was accepted as version 4 above. Under version 5 the reserved line is required,
    // so the read fails.
    EXPECT_EQ(read_of(s.substr(0, s.rfind(" 0 0 0 ")), &o), 1);  // the reserved line cut
}

TEST(Gk8Module, DefaultsCopyAndEcho) {
    Gk8_Record d;
    Gk8_Defaults(&d);
    EXPECT_EQ(d.t_wb, 8);
    EXPECT_EQ(d.b_eff_t_wb, 100);
    EXPECT_EQ(d.standardised, 1);
    // Bounds instead of exact values keep the test independent of which partial factors the
    // defaults carry.
    EXPECT_GT(d.gamma_M0, 0.9);
    EXPECT_GT(d.gamma_M2, 1.0);
    EXPECT_EQ(Gk8_Check_Geometry(&d, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk8_Compute(&d, nullptr, 0), 0);

    Gk8_Record c, z;
    d.weld_method = 2;
    Gk8_Copy(&d, &c);
    EXPECT_EQ(text_of(&c), text_of(&d));
    // Needs its own check, since comparing the texts cannot reveal whether weld_method was copied.
    EXPECT_EQ(c.weld_method, 2);
    // Copying from null resets the target: c still holds the copied defaults here and must end up
    // like the freshly reset z.
    Gk8_Copy(nullptr, &c);
    Gk8_Reset(&z);
    EXPECT_EQ(text_of(&c), text_of(&z));
    EXPECT_EQ(Gk8_Clear_Results(nullptr), nullptr);

    Gk8_Record r = gk78_test::web_8x100();
    Listing l;
    Gk8_Print(&r, l.f, 0);
    std::string t = l.text();
    EXPECT_TRUE(has(t, "Träger:  Stegdicke t╬\\wb╬r = 8.0 mm,  ")) << t;
    EXPECT_TRUE(has(t, "effektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = 100.0 mm  (i.A. ▓l╬\\eff╬r aus Grundkomponente 5)\n")) << t;
    EXPECT_TRUE(has(t, "Die Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n")) << t;
    // Without welds gamma_M0 stands alone; once they are switched on, gamma_M2 joins it in the
    // line checked below.
    EXPECT_TRUE(has(t, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00  (benutzerdefiniert)\n")) << t;
    r.welds = 1;
    struct Case {
        double a;
        const char *line;
    } cases[] = {{4, "Schweißnähte zwischen Stirnblech und Trägersteg  a╬\\w╬r = 4.0 mm\n"},
                 {7.9995, "Schweißnähte zwischen Stirnblech und Trägersteg durchgeschweißt\n"}};
    for (const Case &c : cases) {
        r.a_w = c.a;
        Listing lw;
        Gk8_Print(&r, lw.f, 0);
        t = lw.text();
        // 7.9995 mm lies within 0.001 mm of the 8 mm web, so the echo calls the weld
        // full-penetration and gives no throat, at the same limit as the computation.
        EXPECT_TRUE(has(t, c.line)) << t;
        EXPECT_TRUE(has(t, "└╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n")) << t;
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
