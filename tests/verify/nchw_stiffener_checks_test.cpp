// Stiffener and rib checks of a side: a welded bracket side with column stiffeners under single
// mutations (thin plates, negative force, missing tension plate), the titles by print level, the
// haunch stiffener under tension and the triangular rib with its assumed force.
#include "nchw_stiffener_checks.h"

#include "joint_stiffness.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "profile_geometry.h"
#include "rib_check.h"
#include "stiffened_side.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Forces are in N and moments in Nmm, so 200 kNm over 500 kN gives the side's lever arm of 400 mm.
constexpr double kN = 1e3, kNm = 1e6;

// The stiffened bracket side; M_d 200 kNm gives N_R,t = N_R,c = 500 kN.
struct Side : test_support::Stiffened_Side {
    // Starting maxima of 0.2 show both outcomes: a stiffener utilisation above 0.2 must raise
    // them, a smaller one must leave them as they are.
    Side() { r().u_ss = 0, r().u_max = 0.2, c->case_u_max = 0.2; }
    // Works on the fixture's own record and case result, so utilisations from one call are still
    // there at the next; a second run that must start clean needs a new Side.
    int check(FILE *list = nullptr, int level = 0) {
        return Nchw_Stiffener_Checks(w.r.get(), 0, c.get(), 0, list, level);
    }
    // Runs the whole check again to get its list, with the same effect on the results as check();
    // the CP850 output is converted so that it compares with the UTF-8 literals here.
    std::string text(int level) {
        test_support::Listing l;
        check(l.f, level);
        return plat::cp850_to_utf8(l.lines());
    }
    // The utilisation the rib check gives the column's stiffener plate under F.
    double rib(int kind, double F) {
        // A copy, so the side's geometry stays as the test set it. Thickness and material come
        // from the stiffener plate, while width and length are derived from the column section.
        Plate_Record p = g().column.stiffener_plate;
        p.b = Profile_Flange_Outstand(&g().column.section);
        p.l = g().column.section.h - 2 * 19;
        double U = 0;
        // A failing rib check is reported but does not stop the test, and U is returned all the
        // same.
        EXPECT_EQ(Rib_Check(&g().column.section, kind, 1, 1, F, 2, &p, 20, 5, 5, 0, 0, 1.0, 1.25, &U, nullptr,
                            nullptr, 0),
                  0);
        return U;
    }
};

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(NchwStiffenerChecks, SideWithoutStiffenersIsLeftAlone) {
    Side s;
    s.g().column.stiffeners = 0;
    // A value other than the constructor's 0 shows that the check does not even reset u_ss when
    // there is nothing to verify.
    s.r().u_ss = 0.3;
    EXPECT_EQ(s.check(), 0);
    EXPECT_EQ(s.text(2), "");
    EXPECT_EQ(s.r().u_ss, 0.3);
    EXPECT_EQ(s.r().u_max, 0.2);
    EXPECT_EQ(s.c->case_u_max, 0.2);
}

TEST(NchwStiffenerChecks, BracketSideUnderSingleMutations) {
    struct Case {
        const char *name;
        std::function<void(Side &)> set;
        int result;
        // Evaluated on the mutated side, so a changed plate enters the expected value too; -1
        // stands for a failed check.
        std::function<double(Side &)> u_ss;  // expected, from the rib check itself
        const char *line;                     // in the list at level 1
    };
    const Case cases[] = {
        {"tension and compression stiffener", [](Side &) {}, 0,
         [](Side &s) { return std::max(s.rib(RIB_CONTACT, 500 * kN), s.rib(RIB_TENSION, 500 * kN)); },
         "╬HDrucksteife (unten)"},
        {"2 mm plate counts as absent", [](Side &s) { s.g().column.stiffener_plate.t = 2; }, 0,
         [](Side &) { return 0.0; }, "Nachweis der Stegsteifen"},
        {"0 mm plate counts as absent", [](Side &s) { s.g().column.stiffener_plate.t = 0; }, 0,
         [](Side &) { return 0.0; }, "Nachweis der Stegsteifen"},
        {"N_R,c -50 kN: compression stiffener checked in tension",
         [](Side &s) {
             // With a 400 mm lever arm and the axis 200 mm from either force, N_R,c = -100 * 200 /
             // 400 = -50 kN and N_R,t = +50 kN, so both stiffeners are expected in tension under
             // 50 kN.
             s.r().m_d = 0;
             s.r().n_d = -100 * kN;
         },
         0, [](Side &s) { return std::max(s.rib(RIB_TENSION, 50 * kN), s.rib(RIB_TENSION, 50 * kN)); },
         "F╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = 50.00 kN"},
        {"tension plate missing (head joint of sub-kind 2)",
         [](Side &s) {
             // The right side gets a stiffener of its own, a copy of the column's plate, yet the
             // check must still return 1 and list the missing tension stiffeners.
             s.g().kind = ANSCHLUSS_KIND_HEAD;
             s.g().sub_kind = 2;
             s.g().right.stiffeners = 1;
             s.g().right.stiffener_plate = s.g().column.stiffener_plate;
         },
         1, [](Side &) { return -1.0; }, "keine Zugsteifen vorhanden"},
    };
    for (const Case &k : cases) {
        Side s;
        k.set(s);
        const double expected = k.u_ss(s);
        EXPECT_EQ(s.check(), k.result) << k.name;
        EXPECT_NEAR(s.r().u_ss, expected, 1e-12) << k.name;
        // Failure overrides the maximum: -1 replaces the 0.2 already there. Otherwise the larger
        // value stays, so an absent plate with utilisation 0 leaves 0.2.
        const double u_max = expected < 0 ? -1.0 : std::max(0.2, expected);
        EXPECT_NEAR(s.r().u_max, u_max, 1e-12) << k.name;
        EXPECT_NEAR(s.c->case_u_max, u_max, 1e-12) << k.name;
        // The lever arm switch must read 0 after the check, in the failing case as well.
        EXPECT_EQ(Stiff_Approx_Lever_Arm, 0) << k.name;
        // The listing comes from a new side with the same mutation, because s already holds the
        // results of the first run.
        Side again;
        k.set(again);
        const std::string text = again.text(1);
        EXPECT_TRUE(has(text, k.line)) << k.name << "\n" << text;
    }
}

TEST(NchwStiffenerChecks, TitlesOnlyWithSeveralChecksOrInDetail) {
    Side both;
    const std::string two = both.text(1);
    EXPECT_TRUE(has(two, "╬HDrucksteife (unten)\nF╬\\c,Ed╬r = 500.00 kN\n")) << two;
    EXPECT_TRUE(has(two, "╬HZugsteife (oben)\n")) << two;

    // N_t = (M_d - N_d z_u)/z = 0: the compression stiffener alone.
    auto alone = [] {
        // z_u is 200 mm and z is 400 mm, so N_t = (100 - 500 * 0.2) / 0.4 = 0 and N_c = (100 + 500
        // * 0.2) / 0.4 = 500 kN.
        auto s = std::make_unique<Side>();
        s->r().m_d = 100 * kNm;
        s->r().n_d = 500 * kN;
        return s;
    };
    // With a single check at level 1 the title is dropped, but the force line remains.
    const std::string one = alone()->text(1);
    EXPECT_FALSE(has(one, "Drucksteife (unten)")) << one;
    EXPECT_FALSE(has(one, "Zugsteife")) << one;
    EXPECT_TRUE(has(one, "F╬\\c,Ed╬r = 500.00 kN\n")) << one;
    // Level 2 prints the title even for a single check and names the internal force that F_c,Ed is
    // taken from.
    const std::string detail = alone()->text(2);
    EXPECT_TRUE(has(detail, "╬HDrucksteife (unten)\nF╬\\c,Ed╬r = N╬\\R,c╬r = 500.00 kN\n")) << detail;
}

TEST(NchwStiffenerChecks, HaunchStiffenerInTensionIsNotChecked) {
    Side s;
    s.w->switch_c = 1;
    // The haunch and its stiffener are set in the side model held by the results, not in the
    // geometry's right side.
    Anschluss_Side &m = s.r().side_model;
    m.haunched = 1, m.haunch_angle = 10;
    m.stiffeners = 1;
    m.stiffener_plate = s.g().column.stiffener_plate;
    // Here N_R,b = -300 * tan 10° = -52.9 kN.
    s.r().n_b_c = -300 * kN;  // N_R,b = N_b,c sin(10°)/cos(10°) < 0
    // The expected value contains the column's two stiffeners only, so any contribution from the
    // haunch stiffener that exceeded them would show.
    const double column_only = std::max(s.rib(RIB_CONTACT, 500 * kN), s.rib(RIB_TENSION, 500 * kN));
    EXPECT_EQ(s.check(), 0);
    EXPECT_NEAR(s.r().u_ss, column_only, 1e-12);
    Side again;
    again.w->switch_c = 1;
    again.r().side_model = m;
    again.r().n_b_c = -300 * kN;
    const std::string text = again.text(2);
    const size_t beam = text.find("╬HTräger\n");
    // Must hold before the substr below, which throws when the position is npos.
    ASSERT_NE(beam, std::string::npos) << text;
    EXPECT_TRUE(has(text.substr(beam), "╬HTräger\nF╬\\c,Ed╬r = N╬\\R,b╬r = 500.00 kN\n"
                                       "Die Zugsteife wird nicht nachgewiesen"))
        << text;
    EXPECT_TRUE(has(text, "╬HStütze\n")) << text;
}

TEST(NchwStiffenerChecks, TriangularRibTakesAFifthOfTheCompression) {
    Side s;
    // Without column stiffeners, u_ss can come from the rib alone.
    s.g().column.stiffeners = 0;
    Anschluss_Side &side = s.g().right;
    side.rib = 1, side.rib_position = 0;
    Plate_Clear(&side.rib_plate);
    Mat_Init(&side.rib_plate.mat);
    side.rib_plate.t = 10, side.rib_plate.b = 100, side.rib_plate.l = 150;
    side.rib_weld = 4, side.rib_recess = 15;
    // The rib flags are set in the side model as well as in the geometry, and the sides below
    // repeat this after copying the geometry.
    s.r().side_model.rib = 1, s.r().side_model.rib_position = 0;
    EXPECT_EQ(s.check(), 0);
    EXPECT_GT(s.r().u_ss, 0.0);
    const double with_500 = s.r().u_ss;

    Side detail;
    detail.g().column.stiffeners = 0;
    detail.g().right = side;
    detail.r().side_model.rib = 1, detail.r().side_model.rib_position = 0;
    const std::string text = detail.text(2);
    EXPECT_TRUE(has(text, "╬HDreieckrippe (Druck)\nAnnahme: F╬\\c,Ed╬r = 20%╬/.╬rN╬\\R,c╬r = 100.00 kN\n")) << text;
    // The print level must not change the result: the detailed run gives the same utilisation as
    // the run without a list.
    EXPECT_NEAR(detail.r().u_ss, with_500, 1e-12);
    const std::string standard = Side().text(1);  // no rib: no rib lines
    EXPECT_FALSE(has(standard, "Dreieckrippe")) << standard;

    // A rib at the upper flange only is not a compression rib.
    Side top;
    top.g().column.stiffeners = 0;
    top.g().right = side;
    // The copied geometry still has rib position 0; only the side model says 1, and the expected
    // result follows the side model.
    top.r().side_model.rib = 1, top.r().side_model.rib_position = 1;
    EXPECT_EQ(top.check(), 0);
    // Still the 0 set by the constructor, since no compression rib was verified.
    EXPECT_EQ(top.r().u_ss, 0.0);
}

}  // namespace BRACKET_TEST_FILE_ID
