// The data checks of splice cover plates on two HEB 300 (or IPE 300) beams with the default sets
// and a gap of 10 mm: derived distances, plate widths and web-plate position, a present set
// without bolts; the bolt spacings of both groups; and the splice utilisation table.
#include "lasche_checks.h"

#include "anschluss_results.h"
#include "anschluss_test_util.h"
#include "conn_sketch_fixture.h"
#include "lasche_set.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::box_shown;
using anschluss_test::count_of;
using anschluss_test::cp;
using anschluss_test::has;
using conn_sketch_fixture::heb300;
using conn_sketch_fixture::i_section;
using conn_sketch_fixture::ipe300;
using test_support::written;

// Fixture for the plate check. `init` loads the default set of a position, `check` runs the check
// and hands back the report text, and the return code lands in `result`. It starts at -1, so a
// test that never ran the check cannot pass for the codes 0 or 1.
struct Plates : ::testing::Test {
    Profile_Record left = heb300(), right = heb300();
    Lasche_Set set{};
    int result = -1;
    void SetUp() override { plat::headless::begin_test(0); }
    void init(int position) { Lasche_Init_Set(&set, position); }
    // The headless state is started anew on each call, so the message boxes a test then looks for
    // belong to this run. The check also writes its derived distances into `set`, and changes made
    // to the set or the beams carry over to the next call until `init` runs again.
    std::string check(int position, double plate_offset = 0.0, const char *label = "Gurtlasche oben: ") {
        plat::headless::begin_test(0);
        return written([&](FILE *f) {
            result = Lasche_Check_Plates(&set, &left, &right, 0.0, plate_offset, 10.0, position, f, 1, 0, label);
        });
    }
};

TEST_F(Plates, DefaultWebSetFitsAndDerivesItsDistances) {
    init(LASCHE_WEB);
    const std::string text = check(LASCHE_WEB, 0.0, "Steglasche: ");
    EXPECT_EQ(result, 0) << text;
    // The half plate is (400 - 10) / 2 = 195 mm long. Taking off e_1 = 30 and two pitches of 60
    // leaves e_11 = 45 to the beam end, and across the gap w_1 = 45 + 10 + 45 = 100.
    EXPECT_DOUBLE_EQ(set.w_1, 100.0);
    for (const Lasche_Bolt_Group *g : {&set.left, &set.right}) {
        EXPECT_DOUBLE_EQ(g->e_11, 45.0);
        EXPECT_DOUBLE_EQ(g->e_22, 30.0);
    }
    EXPECT_EQ(set.inner_plates, 0) << "a web set has no inner plates";
    EXPECT_DOUBLE_EQ(set.t_pack_o, 0.0);
}

// The default inner plates are 2.5 mm wider than the room beside the HEB 300 web.
TEST_F(Plates, DefaultInnerPlatesTooWideOnHeb300) {
    init(LASCHE_TOP_FLANGE);
    const std::string text = check(LASCHE_TOP_FLANGE);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(has(text, cp("Gurtlasche oben: Breite der Innenlaschen 100.0 mm > max b = 97.5 mm ") +
                              Rec_Verdict_Red_Marks()))
        << plat::cp850_to_utf8(text);
    EXPECT_TRUE(box_shown(cp("Gurtlasche oben: Innenlasche zu breit !")));
    EXPECT_FALSE(has(text, cp("Außenlasche")));
    // With one bolt line on each side, w_2 is the outer width less both edge distances: 260 - 2 *
    // 50 = 160. On the inner plate e_22 is what remains beside the bolt: 100 - 50 = 50.
    EXPECT_DOUBLE_EQ(set.w_2, 160.0);
    EXPECT_DOUBLE_EQ(set.left.e_11, 45.0);
    EXPECT_DOUBLE_EQ(set.left.e_22, 50.0);
    EXPECT_DOUBLE_EQ(set.inner.l, set.outer.l) << "the inner plates take the outer plate's length";

    // The limit itself is still accepted: a width equal to the 97.5 mm of the message gives 0.
    set.inner.b = 97.5;
    check(LASCHE_TOP_FLANGE);
    EXPECT_EQ(result, 0);
}

TEST_F(Plates, OuterFlangePlateAgainstTheNarrowerFlange) {
    init(LASCHE_BOTTOM_FLANGE);
    set.inner_plates = 0;
    // Only the right beam becomes narrower. The limit must drop to its 150 mm flange although the
    // left flange still offers 300 mm.
    right = ipe300();
    std::string text = check(LASCHE_BOTTOM_FLANGE, 0.0, "Gurtlasche unten: ");
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(has(text, cp("Gurtlasche unten: Breite der Außenlasche 260.0 mm > max b = 150.0 mm ")))
        << plat::cp850_to_utf8(text);
    EXPECT_TRUE(box_shown(cp("Gurtlasche unten: Außenlasche zu breit !")));
    EXPECT_DOUBLE_EQ(set.left.e_22, 0.0) << "without inner plates e_22 stays 0";

    right = heb300();
    // The width comparison has a small tolerance: 0.0005 mm above the 300 mm flange is not
    // reported as too wide.
    set.outer.b = 300.0005;
    text = check(LASCHE_BOTTOM_FLANGE, 0.0, "Gurtlasche unten: ");
    EXPECT_EQ(result, 0) << plat::cp850_to_utf8(text);
}

// Beams with a clear web of 280 mm (360 deep, flanges 20, roots 20).
TEST_F(Plates, WebPlateWidthAndPosition) {
    left = right = i_section(360, 10, 300, 20, 20);
    init(LASCHE_WEB);
    set.outer.b = 300;
    std::string text = check(LASCHE_WEB, 0.0, "Steglasche: ");
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(has(text, cp("Breite der Steglasche 300.0 mm > max b = 280.0 mm ") + Rec_Verdict_Red_Marks()))
        << plat::cp850_to_utf8(text);
    EXPECT_TRUE(box_shown(cp("Steglasche zu breit !")));

    // 190 wide, its top edge 10 mm above the root of the top flange: a finding, no error
    set.outer.b = 190;
    // Half the clear web is 140 and half the plate 95, so the plate touches the root at an offset
    // of -45. Ten more give -55, and the top edge lies 55 + 95 = 150 above the middle, 10 past the
    // limit. Negative offsets move the plate up.
    text = check(LASCHE_WEB, -(140 - 95) - 10, "Steglasche: ");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(has(text, cp("Steglasche zu weit oben (úz = -10.0 mm) "))) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(box_shown(cp("Steglasche zu weit oben !")));
    EXPECT_FALSE(has(text, "Breite"));
    EXPECT_FALSE(has(text, "unten"));

    // The mirrored case: +55 moves the plate down, and the distance reported at the lower root is
    // again -10.
    text = check(LASCHE_WEB, 45 + 10, "Steglasche: ");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(has(text, cp("Steglasche zu weit unten (úz = -10.0 mm) "))) << plat::cp850_to_utf8(text);

    // a flat bar names its plate "Lasche"
    Profile_Record flat;
    Profile_Preset_Flat_100x10(&flat);
    // The height is changed before the profile is built. A flat bar has no flanges or roots to
    // subtract, so its full 250 mm is the width limit.
    flat.h = 250;
    Profile_Build(&flat, nullptr, 0, "");
    left = right = flat;
    set.outer.b = 300;
    text = check(LASCHE_WEB, 0.0, "Lasche: ");
    EXPECT_TRUE(has(text, cp("Breite der Lasche 300.0 mm > max b = 250.0 mm"))) << plat::cp850_to_utf8(text);
}

// An absent set is accepted with its derived values 0; a present set without bolts is an error.
TEST_F(Plates, SetsWithoutBolts) {
    init(LASCHE_TOP_FLANGE);
    set.w_1 = 5;
    // Kind 0 marks the set as absent, which must give neither report text nor an error.
    set.kind = 0;
    EXPECT_EQ(check(LASCHE_TOP_FLANGE), "");
    EXPECT_EQ(result, 0);

    const struct {
        int n_1, n_2;
    } rows[] = {{0, 1}, {3, 0}};
    for (const auto &row : rows) {
        // Each row starts from fresh defaults, otherwise the zero count of the first row would
        // still be there in the second.
        init(LASCHE_TOP_FLANGE);
        // 90 mm stays below the 97.5 mm limit of the inner plates, so the error can come only from
        // the bolt counts.
        set.inner.b = 90;
        set.right.n_1 = row.n_1;
        set.right.n_2 = row.n_2;
        const std::string text = check(LASCHE_TOP_FLANGE);
        EXPECT_EQ(result, 1) << row.n_1 << row.n_2;
        EXPECT_TRUE(has(text, cp("Gurtlasche oben: Schraubenanzahl n╬\\1╬r oder n╬\\2╬r = 0"))) << plat::cp850_to_utf8(text);
        EXPECT_TRUE(box_shown("Gurtlasche oben: Schraubenanzahl n1 oder n2 = 0 !"));
        // A zero count in the right group leaves the derived distances at 0 for the left group
        // too, although that one has bolts.
        EXPECT_DOUBLE_EQ(set.w_1, 0.0);
        EXPECT_DOUBLE_EQ(set.left.e_11, 0.0);
    }
}

// A right beam 20 mm lower than the left one: the packings under the flange plates.
TEST_F(Plates, PackingsFollowTheOffset) {
    init(LASCHE_TOP_FLANGE);
    set.inner.b = 90;
    // Called directly because `check` fixes the height offset at 0. No report file is needed, as
    // the derived packings are read from the set.
    Lasche_Check_Plates(&set, &left, &right, 20.0, 0, 10, LASCHE_TOP_FLANGE, nullptr, 0, 0, "");
    // The right top flange lies 20 mm further from the outer plate, hence +20, and the inner
    // plates on its other side get the opposite sign. At the bottom flange the outer plate lies
    // below, so both signs swap.
    EXPECT_DOUBLE_EQ(set.t_pack_o, 20.0);
    EXPECT_DOUBLE_EQ(set.t_pack_i, -20.0);
    init(LASCHE_BOTTOM_FLANGE);
    set.inner.b = 90;
    Lasche_Check_Plates(&set, &left, &right, 20.0, 0, 10, LASCHE_BOTTOM_FLANGE, nullptr, 0, 0, "");
    EXPECT_DOUBLE_EQ(set.t_pack_o, -20.0);
    EXPECT_DOUBLE_EQ(set.t_pack_i, 20.0);
}

// Runs the plate check first so that the set holds its derived distances, then the spacing check.
// The second `begin_test` keeps boxes of the first check out of the result, and `result` ends up
// with the code of the spacing check.
struct Spacing : Plates {
    std::string spacing(int position, int level = 1) {
        check(position);
        plat::headless::begin_test(0);
        return written([&](FILE *f) {
            result = Lasche_Check_Bolt_Spacing(&set, &left, &right, position, f, 1, level);
        });
    }
};

TEST_F(Spacing, ZeroPitchCountsOnlyWithASecondRow) {
    init(LASCHE_TOP_FLANGE);
    set.inner.b = 90;
    // Both groups get the same change here and below, so they stay equal.
    set.left.n_1 = set.right.n_1 = 1;
    set.left.p_1 = set.right.p_1 = 0;
    std::string text = spacing(LASCHE_TOP_FLANGE);
    EXPECT_EQ(result, 0) << plat::cp850_to_utf8(text);
    EXPECT_FALSE(has(text, cp("p╬\\1╬r = 0")));

    // The same zero pitch is now an error, since two rows need a distance between them.
    set.left.n_1 = set.right.n_1 = 2;
    text = spacing(LASCHE_TOP_FLANGE);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(has(text, cp("Schraubenabstand p╬\\1╬r = 0"))) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(box_shown("Schraubenabstand p1 = 0"));
}

TEST_F(Spacing, EqualGroupsAreExaminedOnce) {
    init(LASCHE_WEB);
    std::string text = spacing(LASCHE_WEB);
    EXPECT_EQ(result, 0) << plat::cp850_to_utf8(text);
    EXPECT_EQ(count_of(text, cp("Schraubenabstände am Steg\n")), 1u) << plat::cp850_to_utf8(text);
    EXPECT_FALSE(has(text, cp("Träger:")));

    // Changing one group makes them unequal, so both are examined and each heading names its beam.
    set.right.e_2 = 20;  // below 1.2 d0 of the default bolts
    text = spacing(LASCHE_WEB);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(has(text, cp("linker Träger: Schraubenabstände am Steg\n")));
    EXPECT_TRUE(has(text, cp("rechter Träger: Schraubenabstände am Steg\n")));
    EXPECT_TRUE(has(text, cp("Minimale Rand- und Lochabstände müssen immer eingehalten werden")));
    EXPECT_TRUE(has(text, cp("Schraubenabstände überprüfen ") + Rec_Verdict_Red_Marks()));
    EXPECT_TRUE(box_shown(cp("Schraubenabstände überprüfen !")));
}

// A pitch of 130 mm on 8 mm plates exceeds 14 t = 112 mm: a recommendation, in weathering steel
// with its own limits.
TEST_F(Spacing, MaximaAreRecommendationsWithTheirOwnWeatheringLimits) {
    init(LASCHE_WEB);
    set.left.p_2 = set.right.p_2 = 130;
    // Two bolts across fill the 190 mm plate exactly: 30 + 130 + 30. The default three would need
    // 320 mm at this pitch.
    set.left.n_2 = set.right.n_2 = 2;
    std::string text = spacing(LASCHE_WEB);
    // Exceeding a maximum adds a note to the report but leaves the return code at 0.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(has(text, cp("Maximale Rand- und Lochabstände sollten"))) << plat::cp850_to_utf8(text);
    EXPECT_FALSE(has(text, cp("Minimale Rand-")));
    EXPECT_TRUE(has(text, cp("4╬/.╬rt + 40 mm")));
    set.outer.mat.grade = 12;  // S235 W
    // Stops the test if the grade number no longer stands for weathering steel, because the limits
    // expected below depend on it. For 8 mm plates 8 t is 64 mm, so the 125 mm govern.
    ASSERT_TRUE(Grade_Is_Weathering(set.outer.mat.grade));
    text = spacing(LASCHE_WEB);
    EXPECT_TRUE(has(text, cp("max(8╬/.╬rt, 125 mm)"))) << plat::cp850_to_utf8(text);
}

// The utilisation table over four load cases of a splice.
struct Table : ::testing::Test {
    // The vector owns the case results and the record merely points into it. The vector must
    // therefore not be resized after `SetUp`, and `TearDown` clears the pointer before the members
    // are destroyed.
    anschluss_test::Record_Holder r;
    std::vector<Anschluss_Case_Result> cases;
    void SetUp() override {
        Anschluss_Init_Geometry(&r->geometry);
        r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
        r->geometry.left.beam = r->geometry.right.beam = heb300();
        // Equal beams, equal bolt groups in all three sets and no height offset make the splice
        // symmetric, which is what reduces the table to one side.
        for (Lasche_Set *s : {&r->geometry.plates_top, &r->geometry.plates_web, &r->geometry.plates_bottom})
            Lasche_Copy_Group(&s->left, &s->right);
        r->geometry.splice_height_offset = 0;
        cases.assign(4, Anschluss_Case_Result{});
        r->loads.count = 4;
        r->results = cases.data();
    }
    void TearDown() override {
        r->results = nullptr;
        r->loads.count = 0;
    }
    // Stores the three ratios of one side and raises the case's U to the largest of them. U is
    // never lowered, so calls for both sides of a case add up to the overall maximum, and a
    // negative ratio does not reach it.
    void set(int i, double u_l, double u_sigma, double u_ct, int side = 0) {
        Lasche_Side_Result &s = cases[i].side[side].splice;
        s.u_max = u_l, s.u_face_sigma = u_sigma, s.u_face_ct = u_ct;
        cases[i].case_u_max = std::max({cases[i].case_u_max, u_l, u_sigma, u_ct});
    }
    std::string print() {
        return written([&](FILE *f) { Lasche_Print_Utilisation(r.get(), f); });
    }
};

TEST_F(Table, SymmetricSpliceShowsOneSide) {
    set(0, 0.5, 0.4, 0);
    set(1, 0.8, 0.3, 0);
    set(2, 1.2, 0.2, 0);
    const std::string text = print();
    EXPECT_TRUE(has(text, "#SETFLAGS\n 640\n\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 4.5 20.5\n"))
        << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp(" Lk     U╬\\l╬r      U╬\\╠╬r      U    \n --     ---     ---    ---   \n")))
        << plat::cp850_to_utf8(text);
    EXPECT_FALSE(has(text, "links"));
    // the plate value equal to the case's U is underlined in its cell
    EXPECT_TRUE(has(text, cp(" 1    ╬u  0.500╬r   0.400  0.500 ") + Rec_Markup_Colour_End() + "\n"))
        << plat::cp850_to_utf8(text);
    // the largest case is both the governing one and above 1: red with the star
    EXPECT_TRUE(has(text, std::string(Rec_Markup_Red()) + "  1.200" + cp("╬H*╬r") + Rec_Markup_Colour_End()));
    // The fourth case was never set, and its zero values are printed as dashes.
    EXPECT_TRUE(has(text, " 4      ---     ---    ---   \n"));
    EXPECT_TRUE(has(text, "#END_OF_TEXT\n#SETYPOS\n1 -0.5\n#SETFLAGS\n 896\n\n")) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp("U╬\\l╬r: Ausnutzung der Laschen;  U╬\\╠╬r: Spannungsausnutzung der Träger;  "
                             "U: Ausnutzung der Verbindung, ╬H*╬r) maximale Ausnutzung")))
        << plat::cp850_to_utf8(text);
}

TEST_F(Table, GoverningAndOverloadedCasesAreMarked) {
    set(0, 0.5, 0.4, 0);
    set(1, 0.9, 0.3, 0);
    set(2, 0.6, 0.2, 0.95);  // the c/t ratio governs the connection
    // U is written by hand here because `set` would derive it from the ratios; 1.1 lies above the
    // 0.7 of the plates.
    cases[3].case_u_max = 1.1;
    cases[3].side[0].splice.u_max = 0.7;
    const std::string text = print();
    EXPECT_TRUE(has(text, std::string(Rec_Markup_Red()) + "  1.100" + cp("╬H*╬r"))) << plat::cp850_to_utf8(text);
    // Without the overload, case 3 governs with its c/t ratio of 0.95. Being the largest but not
    // above 1, it turns blue instead of red and keeps the star.
    cases[3].case_u_max = 0.7;
    const std::string second = print();
    EXPECT_TRUE(has(second, std::string(Rec_Markup_Blue()) + "  0.950" + cp("╬H*╬r") + Rec_Markup_Colour_End()))
        << plat::cp850_to_utf8(second);
    EXPECT_TRUE(has(second, "  0.900 " + std::string(Rec_Markup_Colour_End())));
    EXPECT_TRUE(has(second, cp("U╬\\c/t╬r: c/t-Ausnutzung der Träger")));

    // Case 2 is now above 1 but below the 1.1 of case 4, so it is red with the exclamation mark
    // while the star belongs to case 4.
    cases[1].case_u_max = 1.05;
    cases[1].side[0].splice.u_max = 1.05;
    cases[3].case_u_max = 1.1;
    EXPECT_TRUE(has(print(), std::string(Rec_Markup_Red()) + "  1.050" + cp("╬H!╬r")));
}

TEST_F(Table, TwoSidesAndFailures) {
    // The height offset alone ends the symmetry, although beams and bolt groups are still equal,
    // and the table shows left and right.
    r->geometry.splice_height_offset = 20;
    set(0, 0.5, 0, 0, 1);
    set(0, 0.6, 0, 0, 0);
    set(1, -1, 0, 0, 1);
    // `set` keeps U at 0 for a ratio of -1, so the failure is entered directly.
    cases[1].case_u_max = -1;
    cases[2].not_applicable = 1;
    const std::string text = print();
    EXPECT_TRUE(has(text, cp("╬HAusnutzungen\n"))) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, "           links       rechts\n"));
    EXPECT_TRUE(has(text, "\n4.4 4.6 12.5 20.5\n"));
    EXPECT_TRUE(has(text, std::string(Rec_Markup_Red()) + "  Fehler" + Rec_Markup_Colour_End()));
    EXPECT_TRUE(has(text, std::string(" ") + Rec_Markup_Red() + "3     Verfahren nicht anwendbar" + Rec_Markup_Colour_End()));
    // The one star counted is that of the legend. Case 1 with 0.6 is not marked as governing.
    EXPECT_EQ(count_of(text, cp("╬H*╬r")), 1u) << "a failed case leaves no governing row";

    // one column in all: dropped, only the case number and U remain
    r->geometry.splice_height_offset = 0;
    // The elements are reset in place, which clears the failure and the not-applicable flag and
    // leaves the record's pointer valid.
    for (auto &c : cases) c = Anschluss_Case_Result{};
    set(0, 0.5, 0, 0);
    const std::string single = print();
    // With only the plate ratio in use, its column would repeat U, so it is left out together with
    // its legend entry.
    EXPECT_TRUE(has(single, "\n4.4 4.6 4.5 4.5\n Lk     U    \n --    ---   \n")) << plat::cp850_to_utf8(single);
    EXPECT_TRUE(has(single, cp("U: Ausnutzung der Verbindung, ╬H*╬r) maximale Ausnutzung")));
    EXPECT_FALSE(has(single, cp("Ausnutzung der Laschen")));
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
