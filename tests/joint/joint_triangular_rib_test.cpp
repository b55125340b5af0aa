// The triangular rib: no weld length, the 20 % limit of the extra resistance, the weld limit and
// its notice flag, the utilisation limit of the rib check and what each print level writes.
#include "joint_triangular_rib.h"

#include "mat_record.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "program_state.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// The rib check answers with a chosen utilisation and result, and keeps the force it was given.
double g_U = 0.5;
int g_result = 0;
double g_F = -1;
int fake_rib_check(const Profile_Record *, int, int, int, double F, int, const Plate_Record *, double, double, double,
                   double, double, double, double, double *U_max, double *, FILE *, int) {
    g_F = F;
    *U_max = g_U;
    return g_result;
}

struct Rib_Fixture : ::testing::Test {
    Plate_Record rib;
    Joint_Rib_Check_Fn before = nullptr;
    void SetUp() override {
        before = Joint_Set_Rib_Check(fake_rib_check);
        g_U = 0.5, g_result = 0, g_F = -1;
        Rec_Weld_Governs_Flag = 0;
        // 200 x 200 x 10 S235 with a corner cut of 20 mm: B = L = 180, e_1 = 110, e_2 = 140, so the
        // beam leg governs with F_2 = 222.41 kN, H_2 = 174.75 kN, S_2 = 282.85 kN.
        Plate_Clear(&rib);
        Mat_Init(&rib.mat);
        rib.mat.fy = 235, rib.mat.fu = 360;
        rib.t = 10, rib.b = 200, rib.l = 200;
    }
    void TearDown() override { Joint_Set_Rib_Check(before); }
    std::string run(int level, double a_w, double F_cfRd, double *dF) {
        test_support::Listing l;
        *dF = Joint_Triangular_Rib(&rib, nullptr, l.f, 20, a_w, 1.0, 1.25, F_cfRd, level);
        return plat::cp850_to_utf8(l.text());
    }
};

// Welds of 10 mm: S_w = 748.25 kN, never below the plate's S = 282.85 kN.
constexpr double kStrongWeld = 10;

}  // namespace

TEST_F(Rib_Fixture, NoWeldLengthGivesNothing) {
    rib.b = 150, rib.l = 200;
    test_support::Listing l;
    EXPECT_EQ(Joint_Triangular_Rib(&rib, nullptr, l.f, 150, 4, 1.0, 1.25, 1e6, 2), 0.0);
    EXPECT_EQ(l.text(), "");
    EXPECT_EQ(g_F, -1);  // no rib check
}

TEST_F(Rib_Fixture, ExtraResistanceIsLimitedToTwentyPercent) {
    double dF = 0;
    std::string t = run(1, kStrongWeld, 1000e3, &dF);
    EXPECT_DOUBLE_EQ(dF, 200e3);
    EXPECT_NEAR(g_F, 222410, 10);
    EXPECT_NE(t.find("╬_Dreieckrippe\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Zusatztragfähigkeit durch eine Dreieckrippe úF╬\\c,f,Rd╬r = 222.41 kN > 20%"), std::string::npos)
        << t;
    const size_t limit = t.find("> 20%"), final = t.find("úF╬\\c,f,Rd╬r = 200.00 kN\n");
    ASSERT_NE(final, std::string::npos) << t;
    EXPECT_LT(limit, final);

    // Below the limit the rib's own force is added, without the comparison.
    t = run(1, kStrongWeld, 2000e3, &dF);
    EXPECT_NEAR(dF, 222410, 10);
    EXPECT_EQ(t.find("> 20%"), std::string::npos) << t;
}

TEST_F(Rib_Fixture, UtilisationLimitOfTheRibCheck) {
    struct Row {
        double U;
        int result;
        bool effective;
    } rows[] = {{1.0008, 0, true}, {1.001, 0, true}, {1.002, 0, false}, {0.5, 1, false}};
    for (const Row &w : rows) {
        SCOPED_TRACE(w.U);
        g_U = w.U, g_result = w.result;
        double dF = -1;
        const std::string t = run(2, kStrongWeld, 1000e3, &dF);
        EXPECT_EQ(dF > 0, w.effective);
        EXPECT_EQ(t.find("Dreieckrippe unwirksam") != std::string::npos, !w.effective) << t;
    }
}

TEST_F(Rib_Fixture, WeldLimitReducesTheForcesAndRaisesTheNotice) {
    double dF = 0;
    // a_w = 10: S_w = 2 x 2078.46 x 180 = 748.25 kN above S = 282.85 kN, the plate governs.
    std::string t = run(2, kStrongWeld, 1e9, &dF);
    EXPECT_NE(t.find(" = 748.25 kN,"), std::string::npos) << t;
    EXPECT_NEAR(dF, 222410, 10);
    EXPECT_EQ(Rec_Weld_Governs_Flag, 0);

    // a_w = 3: F_w,Rd = 3 x 360 / (sqrt 3 x 0.8 x 1.25) = 623.54 N/mm, S_w = 2 x 623.54 x 180 =
    // 224.47 kN below S = 282.85 kN: the forces are scaled by S_w / S.
    t = run(2, 3, 1e9, &dF);
    EXPECT_NE(t.find(" = 224.47 kN,  l╬\\w╬r = min(b╬\\R╬r,l╬\\R╬r)-c╬\\R╬r = 180.0 mm\n"), std::string::npos) << t;
    EXPECT_NEAR(dF, 222410 * 224474.0 / 282850.0, 300);
    EXPECT_NEAR(g_F, dF, 1e-6);
    EXPECT_NE(t.find("S = 224.47 kN "), std::string::npos) << t;
    EXPECT_EQ(Rec_Weld_Governs_Flag, 1);
}

// A rib without welds is not joined to column or beam: it adds nothing at any print level, the
// line says why, and no rib check runs. Welds of 3 mm give the weld-limited 176.48 kN instead.
TEST_F(Rib_Fixture, RibWithoutWeldsCarriesNothing) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        g_F = -1;
        double dF = -1;
        const std::string t = run(level, 0, 1000e3, &dF);
        EXPECT_EQ(dF, 0.0);
        EXPECT_EQ(g_F, -1);
        EXPECT_NE(t.find("ohne Schweißnähte (a╬\\R╬r = 0)  ê  Dreieckrippe unwirksam, keine Zusatztragfähigkeit "),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find("úF╬\\c,f,Rd╬r ="), std::string::npos) << t;
    }
    double dF = 0;
    run(1, 3, 1000e3, &dF);
    EXPECT_NEAR(dF, 222410 * 224474.0 / 282850.0, 300);
}

TEST_F(Rib_Fixture, LevelZeroWritesOnlyTheFinalLine) {
    double dF = 0;
    std::string t = run(0, 4, 1000e3, &dF);
    EXPECT_NE(t.find(" úF╬\\c,f,Rd╬r = 200.00 kN\n"), std::string::npos) << t;
    for (const char *other : {"Dreieckrippe", "> 20%", "Maximal", "Nachweise"})
        EXPECT_EQ(t.find(other), std::string::npos) << other;
    g_U = 1.5;
    t = run(0, 4, 1000e3, &dF);
    EXPECT_NE(t.find(" Tragfähigkeit überschritten  ê  Dreieckrippe unwirksam "), std::string::npos) << t;
    EXPECT_EQ(t.find("úF"), std::string::npos) << t;
    EXPECT_EQ(dF, 0.0);
}

TEST(JointTriangularRib, RealRibCheckRunsOnTheRibSection) {
    Plate_Record rib;
    Plate_Clear(&rib);
    Mat_Init(&rib.mat);
    rib.mat.fy = 235, rib.mat.fu = 360;
    rib.t = 20, rib.b = 150, rib.l = 150;
    test_support::Listing l;
    const double dF = Joint_Triangular_Rib(&rib, nullptr, l.f, 15, 5, 1.0, 1.25, 1000e3, 2);
    const std::string t = plat::cp850_to_utf8(l.text());
    EXPECT_NE(t.find("Nachweise für F = "), std::string::npos) << t;
    EXPECT_GE(dF, 0.0);
    EXPECT_LE(dF, 200e3);
}

// From level 2 the rib's lines stand one step in under its heading. The line of an ineffective rib
// is back at the heading's level, and so is the heading of the extra resistance, whose line stands
// one step in again; the caller's next line is back at the heading's level.
TEST_F(Rib_Fixture, LinesAreIndentedUnderTheRibHeading) {
    struct Case {
        const char *name;
        double U;
        const char *first, *last, *excerpt;
    } cases[] = {
        {"heading", 0.5, "╬HDreieckrippe", "Scherfestigkeit",
         " ╬HDreieckrippe\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²,  ╗╬\\w╬r = 0.80,  "
         "f╬\\u╬r = 360.0 N/mm²\n"},
        {"effective", 0.5, "Maximal zulässige", "after",
         " Maximal zulässige Schnittgrößen F = 222.41 kN,  H = 174.75 kN,  S = 282.84 kN \n"
         " Nachweise für F = 222.41 kN:\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HZusatztragfähigkeit durch eine Dreieckrippe \n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " úF╬\\c,f,Rd╬r = 222.41 kN > 20%╬/.╬rF╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = 200.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " after\n"},
        {"ineffective", 1.5, "Maximal zulässige", "after",
         " Maximal zulässige Schnittgrößen F = 222.41 kN,  H = 174.75 kN,  S = 282.84 kN \n"
         " Nachweise für F = 222.41 kN:\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Tragfähigkeit überschritten  ê  Dreieckrippe unwirksam ╬{C 1 165 75 165}╬H!!╬{C 768}\n"
         " after\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_U = c.U;
        test_support::Listing l;
        Joint_Triangular_Rib(&rib, nullptr, l.f, 20, kStrongWeld, 1.0, 1.25, 1000e3, 2);
        OList_Printf(l.f, "%s", "after\n");  // the caller's next line
        const std::string t = plat::cp850_to_utf8(l.text());
        EXPECT_EQ(test_support::list_excerpt(t, c.first, c.last), c.excerpt) << t;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
