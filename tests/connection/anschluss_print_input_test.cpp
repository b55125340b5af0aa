// The input report of a connection on the bracket's default geometry (kind 0, right side, end plate
// with three rows of two M20 bolts on HE 280 A): the column part, the sides of a two-sided joint,
// the pitch and row lists, haunch, separation layer, a refused beam section, cover plates of a
// splice, the common material, and the indent given back.
#include "anschluss_print.h"
#include "anschluss_test_util.h"

#include "lasche_set.h"
#include "olist_listing.h"
#include "olist_para.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::cp;
using anschluss_test::Program_Guard;

using anschluss_test::count_of;
using anschluss_test::has;

// Prints the input report of a connection into a temporary listing and searches the text for
// expected lines, their order and their absence. Most tests change fields of the bracket geometry
// and call print(), which returns the text and keeps the return code in result; further changes
// and prints then build on the same geometry. Every test starts from a fresh output list, because
// settings such as the left indent live outside the geometry. The derived splice fixture runs this
// setup first and then turns the bracket into a beam splice with cover plates.
struct InputReport : ::testing::Test {
    Program_Guard guard{181, 1};
    std::unique_ptr<Anschluss_Geometry> g = anschluss_test::bracket_geometry();
    // Starts at -1, which differs from both codes the tests expect, 0 for success and 1 for a
    // refused section.
    int result = -1;

    void SetUp() override { anschluss_test::fresh_output_list(); }
    // Each call opens its own listing, so the text of an earlier print cannot satisfy a later
    // search.
    std::string print(int extra = 0) {
        test_support::Listing l;
        result = Anschluss_Print_Input(g.get(), l.f, extra);
        return l.text();
    }
};

TEST_F(InputReport, ColumnThenTheSideOfTheBracket) {
    const std::string text = print();
    EXPECT_EQ(result, 0);
    const size_t column = text.find(cp(" ╬HParameter der Stütze\n"));
    const size_t beam = text.find(cp(" ╬HParameter des Trägers\n"));
    const size_t params = text.find(cp(" ╬HNachweisparameter\n"));
    // A missing heading gives npos, the largest size_t, so the order checks mean something only
    // once this one has been found. The failure message converts the report to UTF-8 to make it
    // readable.
    ASSERT_NE(column, std::string::npos) << plat::cp850_to_utf8(text);
    EXPECT_LT(column, beam);
    EXPECT_LT(beam, params);
    EXPECT_TRUE(has(text, cp(" ╬_geschraubter Stirnblechanschluss\n")));
    EXPECT_TRUE(has(text, " 3 Schraubenreihen mit je 2 Schrauben\n"));
    EXPECT_FALSE(has(text, cp("Zweiseitiger")));
    // A missing geometry or list counts as nothing to print and returns 0, not an error.
    EXPECT_EQ(Anschluss_Print_Input(nullptr, stdout, 0), 0);
    EXPECT_EQ(Anschluss_Print_Input(g.get(), nullptr, 0), 0);
}

TEST_F(InputReport, SidesOfATwoSidedJoint) {
    // Different values on the two sides show which block a printed parameter belongs to.
    g->right.transfer_parameter = 0.5;
    g->left.transfer_parameter = 0.75;
    g->sides = ANSCHLUSS_SIDES_BOTH;
    std::string text = print();
    const size_t right = text.find(cp(" ╬HZweiseitiger Träger-Stützenanschluss, rechts\n"));
    const size_t left = text.find(cp(" ╬HZweiseitiger Träger-Stützenanschluss, links\n"));
    ASSERT_NE(right, std::string::npos) << plat::cp850_to_utf8(text);
    ASSERT_NE(left, std::string::npos);
    EXPECT_LT(right, left);
    EXPECT_LT(right, text.find(cp("╗╬\\j╬r = 0.50")));
    EXPECT_LT(left, text.find(cp("╗╬\\j╬r = 0.75")));
    EXPECT_EQ(count_of(text, cp(" ╬HParameter des Trägers\n")), 2u);

    // The right side keeps its data, including 0.50, but must vanish from the report, and the
    // two-sided heading goes with it.
    g->sides = ANSCHLUSS_SIDES_LEFT;
    text = print();
    EXPECT_FALSE(has(text, cp("Zweiseitiger")));
    EXPECT_FALSE(has(text, cp("╗╬\\j╬r = 0.50")));
    EXPECT_TRUE(has(text, cp(" Übertragungsparameter ╗╬\\j╬r = 0.75\n"))) << plat::cp850_to_utf8(text);
    EXPECT_EQ(count_of(text, cp(" ╬HParameter des Trägers\n")), 1u);
}

TEST_F(InputReport, PitchLists) {
    Anschluss_Side &S = g->right;
    // Five rows have four pitches, 60, 70, 80 and 90. The list breaks after three, so the fourth
    // starts a continuation line with a deeper indent.
    S.rows = 5;
    for (int i = 0; i < 4; ++i) S.pitch[i] = 60.0 + 10.0 * i;
    std::string text = print();
    EXPECT_TRUE(has(text, cp(" Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 60.0 mm,  p╬\\2-3╬r = 70.0 mm,"
                             "  p╬\\3-4╬r = 80.0 mm\n   p╬\\4-5╬r = 90.0 mm\n")))
        << plat::cp850_to_utf8(text);
    // three pitches end their line and then the list: an empty line follows
    S.rows = 4;
    text = print();
    EXPECT_TRUE(has(text, cp("  p╬\\3-4╬r = 80.0 mm\n \n"))) << plat::cp850_to_utf8(text);
    // one row has none
    S.rows = 1;
    // The introductory words must be missing too, not just the values.
    EXPECT_FALSE(has(print(), "voneinander"));
}

TEST_F(InputReport, RowListOfFourBoltsPerRow) {
    Anschluss_Side &S = g->right;
    S.bolts_per_row = 4;
    S.rows = 8;
    for (int i = 0; i < 8; ++i) S.row_bolts[i] = 4, S.row_position[i] = 1;
    std::string text = print();
    // Eight equal rows break as four, three and one entries per line.
    EXPECT_TRUE(has(text, " 8 Schraubenreihen mit je 4 Schrauben\n"
                          " Reihe 1: 4 Schrauben,  Reihe 2: 4 Schrauben,  Reihe 3: 4 Schrauben,  Reihe 4: 4 Schrauben\n"
                          " Reihe 5: 4 Schrauben,  Reihe 6: 4 Schrauben,  Reihe 7: 4 Schrauben\n"
                          " Reihe 8: 4 Schrauben\n"))
        << plat::cp850_to_utf8(text);
    // rows of two: the inner or outer bolts, and a row position 2 without bolts
    S.rows = 4;
    // For a row of two bolts, position 0 prints as outer bolts and position 1 as inner bolts.
    S.row_bolts[1] = 2, S.row_position[1] = 0;
    S.row_bolts[2] = 2, S.row_position[2] = 1;
    // The row still holds four bolts in row_bolts, yet position 2 makes the report show 0.
    S.row_position[3] = 2;
    text = print();
    // Once the rows differ, the heading calls the four bolts a maximum and ends with a colon.
    EXPECT_TRUE(has(text, cp(" 4 Schraubenreihen mit je 4 Schrauben (maximal):\n"
                             " Reihe 1: 4 Schrauben,  Reihe 2: 2 Außenschrauben,  Reihe 3: 2 Innenschrauben,  Reihe 4: 0 Schrauben\n")))
        << plat::cp850_to_utf8(text);
}

TEST_F(InputReport, HaunchOnBothFlanges) {
    Anschluss_Side &S = g->right;
    S.haunched = 1;
    S.haunch_length = 500.0;
    S.haunch_angle = 26.565051177077990;  // tan = 0.5: h_v = 250 mm
    S.haunch_both_flanges = 1;
    std::string text = print();
    // h_b = 270 mm (HE 280 A) + 2 h_v
    EXPECT_TRUE(has(text, cp(" Voute beidseitig,  Neigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = 26.57°\n")))
        << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp(" Gesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + 2╬/.╬rh╬\\v╬r = 770.0 mm\n")));
    // With one haunch its height counts once: 270 + 250 = 520 instead of 770.
    S.haunch_both_flanges = 0;
    text = print();
    EXPECT_TRUE(has(text, cp(" Gesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + h╬\\v╬r = 520.0 mm\n")));
    EXPECT_FALSE(has(text, "beidseitig"));
}

TEST_F(InputReport, SeparationLayerApproval) {
    Anschluss_Side &S = g->right;
    const struct {
        int type;
        const char *year;
    } table[] = {{1, "2016"}, {2, "2029"}, {3, "2029"}};
    // The layer type selects the approval year, and types 2 and 3 share one. The end plate must
    // still be described beside the layer.
    for (const auto &c : table) {
        S.layer_type = c.type;
        const std::string text = print();
        EXPECT_TRUE(has(text, std::string("Calenberg Ingenieure GmbH, Zulassung bis ") + c.year + "):\n")) << c.type;
        EXPECT_TRUE(has(text, cp(" Stirnblech:  "))) << c.type;
    }
    // Type 0 means no separation layer, so the approval text has to disappear again.
    S.layer_type = 0;
    EXPECT_FALSE(has(print(), "Calenberg"));
}

TEST_F(InputReport, AnAngleAsBeamIsRefusedAndTheRestWritten) {
    // Just the type changes; the dimensions stay those of the HE 280 A, so the refusal comes from
    // the type alone.
    g->right.beam.type = PROFILE_ANGLE;
    const std::string text = print();
    EXPECT_EQ(result, 1);
    const size_t refusal = text.find(" Es sind nur Doppel-T-Profile zugelassen!\n");
    ASSERT_NE(refusal, std::string::npos) << plat::cp850_to_utf8(text);
    // The refusal stands inside the beam part, and the report continues with the later parts
    // instead of stopping there.
    EXPECT_LT(text.find(cp(" ╬HParameter des Trägers\n")), refusal);
    EXPECT_LT(refusal, text.find(cp(" ╬HNachweisparameter\n")));
    EXPECT_TRUE(has(text, cp("Schweißnähte im Anschluss:")));
}

TEST_F(InputReport, TheIndentIsGivenBack) {
    // Many optional blocks are switched on together, so that an indent changed in one of them and
    // not restored would show at the end.
    g->sides = ANSCHLUSS_SIDES_BOTH;
    g->strap_present = 1;
    g->strap_rows = 3;
    g->right.haunched = 1;
    g->right.haunch_length = 300;
    g->right.haunch_angle = 10;
    g->right.stiffeners = 1;
    g->right.rib = 1;
    g->column.web_plate_count = 2;
    g->column.stiffeners = 1;
    g->column.diagonal_present = 1;
    g->right.intermediate_stiffener_set = 1;
    g->left.intermediate_stiffener_set = 1;
    // A value other than zero tells restoring the caller's indent from merely resetting it.
    OList_Set_Left_Indent(1.2);
    test_support::Listing l;
    EXPECT_EQ(Anschluss_Print_Input(g.get(), l.f, 1), 0);
    EXPECT_DOUBLE_EQ(OList_Get_Left_Indent(), 1.2);
    const std::string text = l.text();
    EXPECT_TRUE(has(text, cp(" Anordnung von Zwischensteifen\n"))) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp(" rechts: Achsabstand von oben")));
    EXPECT_TRUE(has(text, cp(" links: Achsabstand von oben")));
    EXPECT_TRUE(has(text, cp("Verstärkung des Profils durch 2 Stegbleche:\n")));
    // The report works on the geometry passed in, so values it completes remain there for the
    // caller after printing.
    EXPECT_GT(g->column.web_plate.l, 0.1);  // the automatic length is filled in
    // The indent outlives this test's objects, so it is put back to zero by hand.
    OList_Set_Left_Indent(0.0);
}

TEST_F(InputReport, CommonMaterialLeavesThePlateMaterialOut) {
    std::string text = print();
    EXPECT_TRUE(has(text, cp("Länge l╬\\p╬r = 370.0 mm,  Stahlgüte S235\n"))) << plat::cp850_to_utf8(text);
    // Column and beam are the same section, and each prints its own profile line with the steel
    // grade.
    EXPECT_EQ(count_of(text, " Profil  HE280A, Stahlgüte S235\n"_cp), 2u);
    g->print_common_material = 1;
    text = print();
    // The grade must disappear from the profile lines as well as from the plate line.
    EXPECT_FALSE(has(text, "S235")) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp("Länge l╬\\p╬r = 370.0 mm\n")));
}

// The base setup has to run first for the fresh output list. The top set is initialised before it
// is copied to the bottom set, and the kind is assigned to both afterwards, so the two flanges
// start out equal; the tests that expect a combined flange heading depend on this.
struct InputReportSplice : InputReport {
    void SetUp() override {
        InputReport::SetUp();
        g->kind = ANSCHLUSS_KIND_SPLICE;
        g->sides = ANSCHLUSS_SIDES_RIGHT;
        g->right.connection_type = ANSCHLUSS_COVER_PLATES;
        Lasche_Init_Set(&g->plates_top, LASCHE_TOP_FLANGE);
        Lasche_Copy_Set(&g->plates_top, &g->plates_bottom);
        Lasche_Init_Set(&g->plates_web, LASCHE_WEB);
        g->plates_top.kind = g->plates_bottom.kind = g->plates_web.kind = 1;
    }
};

TEST_F(InputReportSplice, EqualFlangeSetsOnceWithoutAdditionalInformation) {
    std::string text = print(0);
    EXPECT_FALSE(has(text, cp("Parameter der Stütze")));
    EXPECT_TRUE(has(text, cp(" ╬_geschraubter Laschenanschluss\n"))) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, " Laschen am Ober- und Untergurt:\n"));
    EXPECT_FALSE(has(text, " Laschen am Untergurt:\n"));
    EXPECT_TRUE(has(text, " Laschen am Steg:\n"));
    // With the additional information requested, equal sets are no longer combined and each flange
    // gets its own heading.
    text = print(1);
    EXPECT_TRUE(has(text, " Laschen am Obergurt:\n")) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, " Laschen am Untergurt:\n"));
}

TEST_F(InputReportSplice, DifferentBeamsLeftThenRight) {
    std::string text = print();
    EXPECT_EQ(count_of(text, cp(" ╬HTräger\n")), 1u) << plat::cp850_to_utf8(text);
    EXPECT_FALSE(has(text, " links: "));
    // One differing depth is enough to print both beams with side labels. The left beam comes
    // first, although sides still selects the right one.
    g->left.beam.h = 300.0;
    text = print();
    const size_t left = text.find(" links: ");
    const size_t right = text.find(" rechts: ");
    ASSERT_NE(left, std::string::npos) << plat::cp850_to_utf8(text);
    EXPECT_LT(left, right);
}

TEST_F(InputReportSplice, BoltGroupsOnceWhenTheyAgree) {
    std::string text = print(0);
    EXPECT_TRUE(has(text, cp(" Schrauben im Ober- und Unter") + "gurt:\n")) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp(" 3 x 1 Schrauben je Gurthälfte\n")));
    EXPECT_FALSE(has(text, "links: 3 x"));
    // the right group of the top flange differs: both groups, and both flanges
    g->plates_top.right.n_2 = 2;
    text = print(0);
    EXPECT_TRUE(has(text, cp(" links: 3 x 1 Schrauben je Gurthälfte\n"))) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp(" rechts: 3 x 2 Schrauben je Gurthälfte\n")));
    EXPECT_TRUE(has(text, " Laschen am Untergurt:\n"));
    // The web set was not changed and keeps its three by three bolts in a single line without side
    // labels.
    EXPECT_TRUE(has(text, " 3 x 3 Schrauben\n"));  // the web
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
