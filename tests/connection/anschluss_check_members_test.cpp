// The data check's checks of members, plates, welds and ribs on the bracket's default connection
// (kind 0, one side, end plate 20 x 280 on HE 280 A, h_p,o 80, h_p,u 20, e_o 40, pitches 90 and
// 170, e_2 50, fillet welds a 4, M20 10.9): single mutations with their line, box and result; the
// tension plate of a frame joint; the cover plates of a splice through fake plate checks.
#include "anschluss_check_steps.h"
#include "anschluss_test_util.h"

#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "stream_capture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::Program_Guard;
using Geo = Anschluss_Geometry;
using test_support::written;

using anschluss_test::box_shown;
using anschluss_test::cp;

// What one run gives back: the return value of the check (0 without findings, 1 with an error in
// the cases here) and the list text, still in CP850, so expected strings go through cp() before
// they are searched for.
struct Check_Run {
    int result;
    std::string text;
};

// The full check with its list at level 1 and boxes.
Check_Run check(Geo &g, int level = 1) {
    plat::headless::begin_test(0);
    Check_Run r{0, {}};
    // The lambda stores the result while written() collects the text, so one call fills both
    // fields. The geometry is passed by non-const reference because the check writes into it:
    // missing pitches, the rib weld and the kinds of the cover plates can differ afterwards.
    r.text = written([&](FILE *f) { r.result = Anschluss_Check_Data(&g, 0, f, level, 1); });
    return r;
}

// Common fixture: a fresh bracket geometry for each test, to be changed by the test and then
// checked. The guard is declared before the geometry, so it is already in place when
// bracket_geometry() runs and is released after the geometry.
struct CheckMembers : ::testing::Test {
    Program_Guard guard{181, 1};
    std::unique_ptr<Geo> g = anschluss_test::bracket_geometry();
    void SetUp() override {
        plat::headless::begin_test(0);
        // This is a global of the program, not part of the geometry, so it is reset before and
        // after each test; otherwise a value left by one test would reach the next.
        Anschluss_Validity_Warning = 0;
    }
    void TearDown() override { Anschluss_Validity_Warning = 0; }
};

// Pins the starting point of the other tests. They change single values and count on everything
// else passing, so a changed default shows up here first instead of as a puzzling failure in a
// mutation.
TEST_F(CheckMembers, TheBracketFixturePasses) {
    const Anschluss_Side &S = g->right;
    // The ASSERTs stop the test when the fixture is not the expected one, since the result of the
    // check would then say nothing.
    ASSERT_EQ(S.connection_type, ANSCHLUSS_END_PLATE);
    ASSERT_DOUBLE_EQ(S.end_plate.t, 20);
    ASSERT_DOUBLE_EQ(S.end_plate.b, 280);
    ASSERT_DOUBLE_EQ(S.bolts.d_p, 37);
    ASSERT_DOUBLE_EQ(S.weld_top.a, 4);
    const Check_Run r = check(*g);
    EXPECT_EQ(r.result, 0) << plat::cp850_to_utf8(r.text);
    EXPECT_NE(r.text.find(std::string(Rec_Verdict_Ok_Purple()) + "\n"), std::string::npos);
    EXPECT_TRUE(plat::headless::boxes().empty());
    // The plate is 80 + 270 + 20 = 370 mm high, with 270 mm from the HE 280 A, so 70 mm remain
    // below the third row.
    EXPECT_NEAR(S.edge_bottom, 370 - 40 - 90 - 170, 1e-4);
}

// One mutation of the fixture with the line it writes, the box it shows (none: empty) and the
// result.
struct Mutation {
    const char *what;
    std::function<void(Geo &)> set;
    const char *line;  // UTF-8; "" when nothing is looked for
    const char *box;   // UTF-8; "" when no box is looked for
    int result;
    const char *absent = "";  // UTF-8 text that must not be written
};

// Runs each row on a geometry of its own, so mutations never add up. The result is compared for
// every row, while an empty line, box or absent text skips that comparison. The trace names the
// row in a failure message.
void run_mutations(const std::vector<Mutation> &rows) {
    for (const Mutation &m : rows) {
        SCOPED_TRACE(m.what);
        // Set up anew per row and before the geometry, in the same order as in the fixture.
        Program_Guard guard(181, 1);
        auto g = anschluss_test::bracket_geometry();
        m.set(*g);
        const Check_Run r = check(*g);
        EXPECT_EQ(r.result, m.result) << plat::cp850_to_utf8(r.text);
        if (*m.line) {
            EXPECT_NE(r.text.find(cp(m.line)), std::string::npos) << plat::cp850_to_utf8(r.text);
        }
        if (*m.box) {
            EXPECT_TRUE(box_shown(cp(m.box))) << plat::headless::log_text();
        }
        if (*m.absent) {
            EXPECT_EQ(r.text.find(cp(m.absent)), std::string::npos) << plat::cp850_to_utf8(r.text);
        }
    }
}

TEST_F(CheckMembers, SingleMutations) {
    const std::string red = Rec_Verdict_Red_Marks();
    // The limits are hit exactly where possible. With pitch[1] = 240 the third row lies at 40 + 90
    // + 240 = 370 mm, just on the lower edge of the plate, and that already counts as outside.
    run_mutations({
        {"rows reaching the lower edge", [](Geo &g) { g.right.pitch[1] = 240; },
         "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs", "Schraubenreihe außerhalb des Stirnblechs!",
         1},
        {"no bolt row", [](Geo &g) { g.right.rows = 0; }, "Anzahl der Schraubenreihen n = 0 nicht zulässig (1 bis 20)",
         "Anzahl der Schraubenreihen n = 0 nicht zulässig (1 bis 20)", 1},
        {"more rows than the row lists hold", [](Geo &g) { g.right.rows = 21; },
         "Anzahl der Schraubenreihen n = 21 nicht zulässig (1 bis 20)", "", 1},
        {"one row at the lower edge", [](Geo &g) {
             // With a single row the position is edge_top alone; 370 equals the plate height and
             // is refused like the three-row case.
             g.right.rows = 1;
             g.right.edge_top = 370;
         },
         "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs", "", 1},
        {"one row: only the top distance counts", [](Geo &g) {
             // The unused pitch of 400 would put a second row at 600 mm, far below the plate. The
             // result 0 shows that pitches beyond the row count are not added up.
             g.right.rows = 1;
             g.right.edge_top = 200;
             g.right.pitch[0] = 400;
         },
         "", "", 0, "außerhalb des Stirnblechs"},
        {"four bolts per row at a column", [](Geo &g) { g.right.bolts_per_row = 4; },
         "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden",
         "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!", 1},
        {"four bolts per row in a splice", [](Geo &g) {
             // Same bolts per row as in the case before; only the kind of connection differs, and
             // that decides between error and acceptance.
             g.kind = ANSCHLUSS_KIND_SPLICE;
             g.right.bolts_per_row = 4;
         },
         "", "", 0, "4 Schrauben je Reihe"},
        {"two rows in the upper overhang", [](Geo &g) {
             // The rows lie at 20 and 20 + 50 = 70 mm, both within the upper overhang of 80 mm,
             // where one row at most is allowed.
             g.right.edge_top = 20;
             g.right.pitch[0] = 50;
         },
         "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden",
         "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !", 1},
    });
}

TEST_F(CheckMembers, QuietCheckFindsTheErrorsAndNormalises) {
    // Four bolts per row are the error here. The rows themselves fit once the pitches are filled
    // in: 40 + 90 + 90 + 90 = 310 mm, less than 370.
    g->right.bolts_per_row = 4;
    g->right.pitch[1] = 0;
    g->right.rows = 4;
    // No file, level 0 and no boxes: the return value is then the only report, and it must be the
    // same as in a run with output.
    EXPECT_EQ(Anschluss_Check_Data(g.get(), 0, nullptr, 0, 0), 1);
    EXPECT_TRUE(plat::headless::boxes().empty());
    EXPECT_DOUBLE_EQ(g->right.pitch[1], 90) << "the missing pitch is repeated all the same";
    EXPECT_DOUBLE_EQ(g->right.pitch[2], 90);
}

TEST_F(CheckMembers, RibWeldRaisedToItsMinimum) {
    g->bracket_fill = 1;
    Anschluss_Side &S = g->right;
    S.rib = 1;
    S.rib_plate.t = 10;
    // Shorter than the lower overhang of 20 mm, so the length of the rib gives no finding while
    // the weld is tested.
    S.rib_plate.l = 15;
    const std::string notice = cp("Dreieckrippe: wirksame Nahtdicke a╬\\R╬r < 3.0 mm, wird auf a╬\\R╬r = 3.0 mm gesetzt.\n");
    struct Case {
        double entered, kept;
        // A weld of 2.5 is raised with a notice and 3.0 is just enough. The tiny 0.01 stays as
        // entered and without a notice, so the minimum is not applied to every value below 3.0.
        // None of the three is an error.
        bool noticed;
    } cases[] = {{2.5, 3.0, true}, {0.01, 0.01, false}, {3.0, 3.0, false}};
    for (const Case &c : cases) {
        // Entered again for each case, because the check writes the raised value back into the
        // geometry.
        S.rib_weld = c.entered;
        const Check_Run r = check(*g);
        EXPECT_EQ(r.result, 0) << c.entered << plat::cp850_to_utf8(r.text);
        EXPECT_DOUBLE_EQ(S.rib_weld, c.kept) << c.entered;
        EXPECT_EQ(r.text.find(notice) != std::string::npos, c.noticed) << c.entered;
        EXPECT_EQ(S.rib_position, 2) << "the bracket's rib sits at the bottom";
    }
    // a rib longer than the lower overhang
    S.rib_plate.l = 30;
    const Check_Run r = check(*g);
    EXPECT_EQ(r.result, 1);
    EXPECT_NE(r.text.find(cp("Dreieckrippe unten: Blechlänge > Stirnblechüberstand")), std::string::npos);
    EXPECT_EQ(r.text.find(cp("Dreieckrippe oben")), std::string::npos) << "placement 2 is not compared at the top";
}

// An end-plate splice with a separation layer of 1000 x 1300 mm or 1300 x 1000 mm.
TEST_F(CheckMembers, SeparationLayerSize) {
    g->kind = ANSCHLUSS_KIND_SPLICE;
    Anschluss_Side &S = g->right;
    S.layer_type = 1;
    S.layer_edge_distance = 10;
    // With the 270 mm beam this gives 525 + 270 + 525 = 1320 mm; the layer keeps 10 mm from each
    // edge and is 1300 mm long.
    S.end_plate_overhang_top = S.end_plate_overhang_bottom = 525;  // h_p = 1320
    // The first row has to move down with the larger overhang. At the original 40 mm all three
    // rows, down to 300 mm, would lie in the upper overhang of 525 mm and be refused for that
    // reason.
    S.edge_top = 600;
    const std::string notice =
        cp("Die maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig eingebaut werden ") +
        Rec_Verdict_Purple_Marks();
    const std::string error = cp("Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten");

    S.end_plate.b = 1020;  // layer 1300 long, 1000 wide
    Check_Run r = check(*g);
    EXPECT_DOUBLE_EQ(S.layer_plate.l, 1300);
    EXPECT_DOUBLE_EQ(S.layer_plate.b, 1000);
    EXPECT_NE(r.text.find(notice), std::string::npos) << plat::cp850_to_utf8(r.text);
    EXPECT_EQ(r.text.find(error), std::string::npos);
    // Length and width are treated differently: a layer longer than 1200 mm only brings the notice
    // on fitting it in several parts, whereas a width above 1200 mm is an error, as the swapped
    // sizes below show.
    EXPECT_EQ(r.result, 0) << plat::cp850_to_utf8(r.text);
    EXPECT_DOUBLE_EQ(S.layer_plate.mat.E, 0);
    EXPECT_DOUBLE_EQ(S.layer_safety, 1.0);

    S.end_plate.b = 1320;  // 1300 wide
    // 375 + 270 + 375 = 1020 mm, less 10 mm at both ends. The first row at 450 mm again stays
    // below the overhang.
    S.end_plate_overhang_top = S.end_plate_overhang_bottom = 375;  // h_p = 1020, 1000 long
    S.edge_top = 450;
    r = check(*g);
    EXPECT_NE(r.text.find(error), std::string::npos) << plat::cp850_to_utf8(r.text);
    EXPECT_TRUE(box_shown(cp("Maximale Trennschichtgröße überschritten!")));
    EXPECT_EQ(r.result, 1);

    // a layer thicker than the plate
    S.end_plate.b = 280;
    S.end_plate.t = 12;
    // Two separate limits: 16 is below max(12, 20) = 20 and is therefore kept as entered, yet it
    // exceeds the 12 mm end plate and is reported.
    S.layer_plate.t = 16;
    r = check(*g);
    EXPECT_DOUBLE_EQ(S.layer_plate.t, 16) << "below max(t_p, 20)";
    EXPECT_NE(r.text.find(cp("Die Trennschichtdicke ist größer als die Stirnblechdicke")), std::string::npos);
    EXPECT_EQ(r.result, 1);
}

TEST_F(CheckMembers, TensionPlateWeldsOfAWeldedFrameJoint) {
    g->kind = ANSCHLUSS_KIND_FRAME;
    g->sub_kind = 1;
    g->right.connection_type = ANSCHLUSS_WELDED;
    g->tension_plate.t = 15;
    g->tension_plate.b = 200;
    const std::string line = cp("Schweißnaht am Zugblech a╬\\z,f╬r = 14.0 mm > Blechdicke min(t╬\\z╬r, t╬\\c,fo╬r, t╬\\b,fo╬r) = 13.00 mm ");
    // A weld equal to the plate thickness of 15 would exceed the 13 mm limit if taken as a fillet
    // weld, so the missing line proves the special case.
    g->strap_weld_flange = 15;  // as thick as the plate: full penetration
    Check_Run r = check(*g, 0);
    EXPECT_EQ(r.text.find(cp("Schweißnaht am")), std::string::npos) << plat::cp850_to_utf8(r.text);
    EXPECT_DOUBLE_EQ(g->strap_weld_flange, 15) << "the check works on a copy";
    // The limit is the thinnest of the plate (15) and the two flanges (13 each), hence 13.00 in
    // the line. The error is written even at list level 0.
    g->strap_weld_flange = 14;  // between the thinner flange and the plate
    r = check(*g, 0);
    EXPECT_NE(r.text.find(line + Rec_Verdict_Red_Marks()), std::string::npos) << plat::cp850_to_utf8(r.text);
    EXPECT_TRUE(box_shown(cp("Schweißnaht am Zugblech überprüfen!")));
    EXPECT_EQ(r.result, 1);
}

// The strap of a frame joint needs 1 to 20 bolt rows: its check divides the tension among them.
TEST_F(CheckMembers, StrapRowCountOutsideItsListIsRefused) {
    g->kind = ANSCHLUSS_KIND_FRAME;
    g->sub_kind = 1;
    g->strap_present = 1;
    g->strap_thickness = 15;
    // The strap takes over the bolts of the end plate, so that only its row count varies below.
    g->strap_fastener = g->right.bolts;
    const std::string refused = cp("Zuglasche: Anzahl der Schraubenreihen n = ");
    struct Row {
        int rows;
        bool refused;
    };
    // Both ends of the range from 1 to 20 are tested from inside and outside, plus a negative
    // count. For accepted counts only the absence of the refusal is tested, not the result, which
    // other findings could affect.
    for (const Row &row : {Row{0, true}, Row{-3, true}, Row{21, true}, Row{1, false}, Row{2, false}, Row{20, false}}) {
        SCOPED_TRACE(row.rows);
        g->strap_rows = row.rows;
        const Check_Run r = check(*g);
        ASSERT_EQ(g->strap_present, 1) << "the strap stays in the model";
        EXPECT_EQ(r.text.find(refused) != std::string::npos, row.refused) << plat::cp850_to_utf8(r.text);
        if (row.refused) {
            EXPECT_EQ(r.result, 1);
            EXPECT_NE(r.text.find(cp("nicht zulässig (1 bis 20) ") + Rec_Verdict_Red_Marks()), std::string::npos);
        }
    }
    g->strap_rows = 0;
    check(*g);
    EXPECT_TRUE(box_shown(cp("Zuglasche: Anzahl der Schraubenreihen n = 0 nicht zulässig (1 bis 20)")));
}

// Records the calls of the cover-plate checks.
struct Splice_Call {
    // Kept as a pointer so that a test can tell which set of the geometry was passed, not merely
    // one with equal contents.
    const Lasche_Set *set;
    const Profile_Record *left, *right;
    int position;
    std::string label;
    double plate_offset;
};
// Global because the fakes are plain functions and cannot reach the fixture. The lists grow over
// several checks within a test, so a test that counts calls again has to clear them first.
std::vector<Splice_Call> plate_calls, spacing_calls;
int fake_answer = 0;          // of the plate check for a present set
int fake_spacing_answer = 0;  // of the spacing check for a present set

int fake_plates(Lasche_Set *set, const Profile_Record *left, const Profile_Record *right, double, double plate_offset,
                double, int position, FILE *, int, int, const char *label) {
    plate_calls.push_back({set, left, right, position, label ? label : "", plate_offset});
    // An absent set (kind 0) is recorded but never gives a finding. The real call is made for
    // absent sets too, as the flat bar test shows with three calls and no plates.
    return set->kind ? fake_answer : 0;
}

int fake_spacing(Lasche_Set *set, const Profile_Record *left, const Profile_Record *right, int position, FILE *, int, int) {
    spacing_calls.push_back({set, left, right, position, "", 0});
    return set->kind ? fake_spacing_answer : 0;
}

// Puts the fakes in place of the cover-plate checks and turns the bracket into a splice. What the
// tests see is therefore the order, arguments and use of the results in the data check, not the
// plate checks themselves.
struct CoverPlateSplice : CheckMembers {
    void SetUp() override {
        CheckMembers::SetUp();
        plate_calls.clear();
        spacing_calls.clear();
        fake_answer = fake_spacing_answer = 0;
        const Anschluss_Splice_Check_Entries fakes{fake_plates, fake_spacing};
        Anschluss_Set_Splice_Checks(&fakes);
        g->kind = ANSCHLUSS_KIND_SPLICE;
        g->right.connection_type = ANSCHLUSS_COVER_PLATES;
    }
    void TearDown() override {
        // The entries are global; without this the fakes would remain in use for later tests.
        Anschluss_Set_Splice_Checks(nullptr);
        CheckMembers::TearDown();
    }
};

TEST_F(CoverPlateSplice, ChecksTakeTheLeftBeamFirst) {
    // Each set must be present, otherwise the fakes would answer 0 whatever fake_answer says.
    ASSERT_TRUE(g->plates_top.kind && g->plates_web.kind && g->plates_bottom.kind);
    Check_Run r = check(*g);
    EXPECT_EQ(r.result, 0) << plat::cp850_to_utf8(r.text);
    ASSERT_EQ(plate_calls.size(), 3u);
    const char *labels[] = {"Gurtlasche oben: ", "Steglasche: ", "Gurtlasche unten: "};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(plate_calls[k].left, &g->left.beam) << k;
        EXPECT_EQ(plate_calls[k].right, &g->right.beam) << k;
        // Positions 0, 1 and 2 stand for top flange, web and bottom flange, in the order of the
        // calls.
        EXPECT_EQ(plate_calls[k].position, k);
        EXPECT_EQ(plate_calls[k].label, labels[k]);
    }
    // Only the web set is given the offset of the web plates; the top flange set gets 0.
    EXPECT_DOUBLE_EQ(plate_calls[1].plate_offset, g->web_plates_offset);
    EXPECT_DOUBLE_EQ(plate_calls[0].plate_offset, 0);

    fake_answer = 1;
    r = check(*g);
    EXPECT_EQ(r.result, 1) << "a finding of the plate check is an error";
}

TEST_F(CoverPlateSplice, EqualTopAndBottomSetsSpacedOnce) {
    Check_Run r = check(*g);
    ASSERT_EQ(spacing_calls.size(), 2u) << "equal top and bottom sets are tested once";
    EXPECT_EQ(spacing_calls[0].set, &g->plates_top);
    EXPECT_EQ(spacing_calls[1].set, &g->plates_web);
    EXPECT_EQ(spacing_calls[0].left, &g->left.beam);
    EXPECT_EQ(spacing_calls[0].right, &g->right.beam);
    EXPECT_EQ(spacing_calls[1].position, LASCHE_WEB);

    // A difference in the outer plate's thickness is enough to make the sets unequal, so the
    // bottom set gets its own call, after the web.
    g->plates_bottom.outer.t += 5;
    spacing_calls.clear();
    plate_calls.clear();
    r = check(*g);
    ASSERT_EQ(spacing_calls.size(), 3u);
    EXPECT_EQ(spacing_calls[2].position, LASCHE_BOTTOM_FLANGE);
    EXPECT_EQ(r.result, 0);

    // a finding of the spacing check alone is an error
    g->plates_top.kind = g->plates_web.kind = 0;
    g->plates_bottom.kind = 1;
    fake_spacing_answer = 1;
    plate_calls.clear();
    r = check(*g);
    EXPECT_EQ(r.result, 1);
}

TEST_F(CoverPlateSplice, FlatBarBeamLosesItsFlangePlates) {
    Profile_Record &beam = g->right.beam;
    beam.origin = PROFILE_ORIGIN_PARAMETRIC;
    beam.type = PROFILE_FLAT;
    beam.h = 200;
    beam.t_w = 20;
    // With the web set removed by hand and the flange sets dropped by the check, no plate remains
    // and the splice is refused.
    g->plates_web.kind = 0;
    const Check_Run r = check(*g);
    EXPECT_EQ(g->plates_top.kind, 0);
    EXPECT_EQ(g->plates_bottom.kind, 0);
    EXPECT_NE(r.text.find(cp("Laschenstoß: keine Laschen vorhanden!\n")), std::string::npos) << plat::cp850_to_utf8(r.text);
    EXPECT_TRUE(box_shown(cp("Laschenstoß: keine Laschen vorhanden!")));
    EXPECT_EQ(r.result, 1);
    // The plate check is still called for all three positions, although each set is absent by
    // then.
    ASSERT_EQ(plate_calls.size(), 3u);
    EXPECT_EQ(plate_calls[1].label, "Lasche: ") << "no flange set: the web set is just the plate";
}

TEST_F(CoverPlateSplice, LeftBeamRefusedUnderItsOwnLabel) {
    Profile_Record &beam = g->left.beam;
    beam.origin = PROFILE_ORIGIN_PARAMETRIC;
    beam.type = PROFILE_ANGLE;
    const Check_Run r = check(*g);
    // The label has to name the left beam; the right one is unchanged and an unlabelled refusal
    // would not tell them apart.
    EXPECT_NE(r.text.find(cp("Trägerprofil links: Es sind nur")), std::string::npos) << plat::cp850_to_utf8(r.text);
    EXPECT_EQ(r.result, 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
