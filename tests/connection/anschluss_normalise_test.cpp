// Normalisation of column and sides: stiffeners clipped to the section, throats raised to 3 mm with
// their notice, haunches kept or dropped, options a hollow section cannot carry, web plates, the
// splice in the beam, the section at the connection face and the section-type test.
#include "anschluss_normalise.h"
#include "anschluss_test_util.h"

#include "plat_cp850.h"
#include "plat_headless.h"
#include "stream_capture.h"
#include "num_constants.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using test_support::written;

// Runs the column, side and section-type checks directly on a bracket geometry and compares the
// fields they rewrite in place, their return codes, the list text and the boxes recorded by the
// headless platform. A test sets a few inputs, normalises and often repeats this on the same
// object, so a later step starts from the values the earlier call left behind. List text is
// captured through a temporary FILE, and expected strings with umlauts or symbols go through the
// CP850 conversion because the report is written in that code page.
std::string cp(const char *utf8) { return plat::utf8_to_cp850(utf8); }

struct Normalise : ::testing::Test {
    anschluss_test::Program_Guard guard{181, 1};
    std::unique_ptr<Anschluss_Geometry> g = anschluss_test::bracket_geometry();
    void SetUp() override { plat::headless::begin_test(0); }
};

TEST_F(Normalise, ColumnStiffenerIsClippedToTheFreeWebDepth) {
    Anschluss_Column &c = g->column;
    // The clipping result below rests on these two dimensions: 270 - 2 x 13 = 244. The test stops
    // here if the default section differs.
    ASSERT_NEAR(c.section.h, 270, 1e-5);
    ASSERT_NEAR(c.section.t_o, 13, 1e-5);
    c.stiffeners = 1;
    c.stiffener_plate.t = 12;
    // 250 exceeds the 244 mm between the flanges, so the length has to be cut.
    c.stiffener_plate.l = 250;
    c.stiffener_recess = 0;
    c.stiffener_weld_flange = c.stiffener_weld_web = 5;
    EXPECT_EQ(Anschluss_Normalise_Column(&c, 0, nullptr, 0, 0), 0);
    EXPECT_NEAR(c.stiffener_plate.l, 244, 1e-5);  // h - 2 t_f
    EXPECT_EQ(c.column_flag_a, 1);
    EXPECT_EQ(c.column_flag_c, 1);

    // a short stiffener keeps its length and does not span the web
    c.stiffener_plate.l = 150;
    Anschluss_Normalise_Column(&c, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(c.stiffener_plate.l, 150);
    // The flag was 1 after the clipped stiffener, so a repeated call has to clear it as well as
    // set it.
    EXPECT_EQ(c.column_flag_a, 0);
    // shorter than twice the cut-out: automatic again
    c.stiffener_plate.l = 30;
    // 30 is less than 2 x 20 = 40, so the two cut-outs would leave no length; the entry goes back
    // to 0 instead of being raised.
    c.stiffener_recess = 20;
    Anschluss_Normalise_Column(&c, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(c.stiffener_plate.l, 0);
}

TEST_F(Normalise, ThinThroatsAreRaisedToThreeMillimetresWithANotice) {
    Anschluss_Column &c = g->column;
    c.stiffeners = 1;
    c.stiffener_plate.t = 12;
    c.stiffener_weld_flange = 2;
    c.stiffener_weld_web = 0;
    // The return code is checked inside the lambda, where the list is open: raising a throat gives
    // a notice but still counts as success.
    const std::string text = written([&](FILE *f) { EXPECT_EQ(Anschluss_Normalise_Column(&c, 0, f, 0, 0), 0); });
    EXPECT_DOUBLE_EQ(c.stiffener_weld_flange, 3);
    EXPECT_DOUBLE_EQ(c.stiffener_weld_web, 0) << "no weld stays no weld";
    EXPECT_NE(text.find(cp("Stegsteifen: wirksame Nahtdicke a╬\\st,f╬r < 3.0 mm, wird auf a╬\\st,f╬r = 3.0 mm gesetzt.")),
              std::string::npos)
        << text;
    // The web throat was 0 and is not raised, so the list must not mention it beside the flange
    // throat.
    EXPECT_EQ(text.find("st,w"), std::string::npos);

    // both throats below the minimum: both raised, each with its line; without a list silently
    c.stiffener_weld_flange = 2.5;
    c.stiffener_weld_web = 1;
    Anschluss_Normalise_Column(&c, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(c.stiffener_weld_flange, 3);
    EXPECT_DOUBLE_EQ(c.stiffener_weld_web, 3);
    // Covers both calls of this test, which pass 0 for the box switch.
    EXPECT_TRUE(plat::headless::boxes().empty());
}

// The difference between haunch angle and beam angle decides: +0.05 degrees is dropped silently,
// +5.7 is kept, and -0.5 is dropped with a notice.
TEST_F(Normalise, HaunchesAreKeptOrDroppedByTheirAngle) {
    Anschluss_Side &s = g->right;
    s.haunch_length = 500;

    // 0.05 degrees above the beam: no haunch, no notice
    s.beam_angle = 0;
    s.haunch_angle = 0.05;
    // The last argument switches boxes on, so the empty box log below shows that no notice was
    // raised, not that it was suppressed.
    std::string text = written([&](FILE *f) { Anschluss_Normalise_Side(&s, 0, 0, 0, nullptr, f, 1, 1); });
    EXPECT_EQ(s.haunched, 0);
    EXPECT_EQ(text.find("Voute"), std::string::npos);
    EXPECT_TRUE(plat::headless::boxes().empty());

    // a real haunch: flange values from the beam, the face deepened by L_v tan 5.7 deg
    s.haunch_angle = 5.7;
    EXPECT_EQ(Anschluss_Normalise_Side(&s, 0, 0, 0, nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(s.haunched, 1);
    EXPECT_DOUBLE_EQ(s.haunch_flange_thickness, s.beam.t_u);
    // 500 x tan 5.7 degrees is about 49.9, so the 270 mm beam gets a face of about 319.9 mm.
    EXPECT_NEAR(s.face_section.h, s.beam.h + 500 * std::tan(5.7 * kPi / 180), 1e-9);
    // With a horizontal beam the mean of 0 and 5.7 degrees is 2.85.
    EXPECT_NEAR(s.mean_face_angle, 2.85, 1e-12);
    EXPECT_EQ(s.haunch_section.type, PROFILE_T) << "half IPE200 preset";

    // below the beam angle by more than 0.1 degrees: dropped with box and list line
    s.beam_angle = 10;
    s.haunch_angle = 9.5;
    text = written([&](FILE *f) { EXPECT_EQ(Anschluss_Normalise_Side(&s, 0, 0, 0, nullptr, f, 1, 1), 0); });
    EXPECT_EQ(s.haunched, 0);
    // The dropped haunch takes over the beam's angle, so the difference is zero if the side is
    // normalised again.
    EXPECT_DOUBLE_EQ(s.haunch_angle, 10);
    // Boxes add up over the test, so a count of one also confirms that the two earlier calls
    // raised none. The assertion guards the indexing that follows.
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    const auto &box = plat::headless::boxes()[0];
    ASSERT_EQ(box.lines.size(), 2u);
    EXPECT_EQ(box.lines[0], cp("Voute: Differenzwinkel negativ (ú║v = ║v-║b = 9.5 - 10.0 = -0.5 < 0)"));
    EXPECT_EQ(box.lines[1], "Die Voute wird ignoriert!");
    // The list joins both box lines into one and puts the name of the part in front.
    EXPECT_NE(text.find(cp("Träger: Voute: Differenzwinkel negativ (ú║v = ║v-║b = 9.5 - 10.0 = -0.5 < 0)  ê  Die Voute wird ignoriert")),
              std::string::npos)
        << text;
    EXPECT_EQ(s.inclined, 1);
    // The vertical cut through a beam inclined by 10 degrees is longer than its depth: 270 / cos
    // 10 degrees is about 274.2. The haunch length of 500 no longer contributes.
    EXPECT_NEAR(s.face_section.h, s.beam.h / std::cos(10 * kPi / 180), 1e-9);
}

TEST_F(Normalise, HollowSectionLosesStiffenersWebPlatesAndHaunch) {
    Anschluss_Side &s = g->right;
    Profile_Preset_Tube_88x5(&s.beam);
    s.stiffeners = 1;
    s.stiffener_plate.t = 10;
    s.web_plate_count = 1;
    s.beam_angle = 5;
    // 12 against 5 degrees would be a valid haunch on an open section, so its loss below comes
    // from the tube.
    s.haunch_angle = 12;
    s.haunch_length = 300;
    Anschluss_Normalise_Side(&s, 0, 0, 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(s.stiffeners, 0);
    EXPECT_EQ(s.web_plate_count, 0);
    EXPECT_EQ(s.haunched, 0);
    // The flag stays 0 although the beam angle is 5 degrees, unlike the open section inclined by
    // 10 degrees in the haunch test.
    EXPECT_EQ(s.inclined, 0);
    EXPECT_DOUBLE_EQ(s.haunch_angle, 5);

    Anschluss_Column &c = g->column;
    Profile_Preset_Tube_88x5(&c.section);
    c.stiffeners = c.web_plate_count = 1;
    Anschluss_Normalise_Column(&c, 0, nullptr, 0, 0);
    EXPECT_EQ(c.stiffeners, 0);
    EXPECT_EQ(c.web_plate_count, 0);
}

TEST_F(Normalise, WebPlateWithoutThicknessIsCheckedWithTheWebsButKeepsItsOwn) {
    Anschluss_Column &c = g->column;
    c.web_plate_count = 1;
    c.web_plate.t = 0;
    c.web_plate.b = 150;
    c.web_plate.l = 200;
    c.web_plate_weld = 2;
    EXPECT_EQ(Anschluss_Normalise_Column(&c, 0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(c.web_plate.t, 0);
    EXPECT_DOUBLE_EQ(c.web_plate.b, 0) << "the width is always automatic";
    EXPECT_DOUBLE_EQ(c.web_plate.l, 200) << "without stiffeners the length stays";
    // The 3 mm minimum applies here too, although the plate has no thickness of its own.
    EXPECT_DOUBLE_EQ(c.web_plate_weld, 3);
    // the plate-weld switch welds a plate without own thickness through
    c.web_plate_weld = 4;
    // The second argument is the plate-weld switch. The plate thickness is still 0, so the throat
    // is taken from the column web and replaces the entered 4.
    Anschluss_Normalise_Column(&c, 1, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(c.web_plate_weld, c.section.t_w);
}

TEST_F(Normalise, BeamSpliceRowOutsideItsEndPlateIsAnError) {
    Anschluss_Side &s = g->right;
    s.beam_splice = 1;
    s.beam_splice_plate.t = 20;
    s.beam_splice_edge_top = 40;
    // The second row lies at 40 + 180 = 220, inside the 270 mm plate.
    s.beam_splice_pitch = 180;
    EXPECT_EQ(Anschluss_Normalise_Side(&s, 0, 0, 0, nullptr, nullptr, 0, 0), 0);
    // The plate takes its length from the beam depth; the test enters neither length nor width.
    EXPECT_DOUBLE_EQ(s.beam_splice_plate.l, s.beam.h);
    EXPECT_DOUBLE_EQ(s.beam_splice_plate.b, 280);
    s.beam_splice_pitch = 240;  // 40 + 240 > 270
    const std::string text =
        written([&](FILE *f) { EXPECT_EQ(Anschluss_Normalise_Side(&s, 0, 0, 0, nullptr, f, 0, 1), 1); });
    EXPECT_NE(text.find(cp("Eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n")), std::string::npos);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cp("Schraubenreihe außerhalb des Stirnblechs!"));
}

TEST_F(Normalise, VerticalVariantWorksWithTheColumnSectionAndKeepsItsBeam) {
    Anschluss_Side &s = g->right;
    // An IPE200 differs from the HE280A column in depth and width, so the results show which
    // section was used.
    Profile_Preset_IPE200(&s.beam);
    s.haunch_length = 400;
    s.haunch_angle = 8;
    Anschluss_Normalise_Side(&s, 0, 1, 0, &g->column.section, nullptr, 0, 0);
    EXPECT_EQ(s.beam.h, 200) << "the beam's own section comes back";
    // the haunch values come from the column (HE280A), the face keeps the unhaunched depth
    EXPECT_DOUBLE_EQ(s.haunch_flange_width, 280);
    // A haunch of 400 x tan 8 degrees would add about 56 mm to the face.
    EXPECT_DOUBLE_EQ(s.face_section.h, 200);
}

TEST(AnschlussProfileType, AdmitsOrRefusesWithTheAdmittedNames) {
    anschluss_test::Program_Guard guard(181, 1);
    plat::headless::begin_test(0);
    // Admitted type codes end with -1, and the message names them in the order of this list.
    const int i_or_angle[] = {4, 3, -1};
    Profile_Record flat;
    Profile_Preset_Flat_100x10(&flat);
    const std::string text = written([&](FILE *f) {
        EXPECT_EQ(Anschluss_Check_Profile_Type(&flat, i_or_angle, f, 1, cp("Trägerprofil: ").c_str()), 1);
    });
    const std::string message = cp("Trägerprofil: Es sind nur Doppel-T-Profile, L-Profile zugelassen!");
    EXPECT_NE(text.find(message + "\n"), std::string::npos) << text;
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), message);

    Profile_Record he;
    Profile_Preset_HE280A(&he);
    EXPECT_EQ(Anschluss_Check_Profile_Type(&he, i_or_angle, nullptr, 1, "x"), 0);
    // An unnamed code still refuses other sections but leaves the message without a name; a list
    // with the terminator alone admits everything.
    const int flats[] = {1, -1}, none[] = {-1}, unnamed[] = {9, -1};
    EXPECT_EQ(Anschluss_Check_Profile_Type(&flat, flats, nullptr, 0, ""), 0);
    EXPECT_EQ(Anschluss_Check_Profile_Type(&he, none, nullptr, 1, ""), 0);
    // refused silently: no list and no boxes, or no name to give
    plat::headless::clear_log();
    EXPECT_EQ(Anschluss_Check_Profile_Type(&flat, i_or_angle, nullptr, 0, ""), 1);
    EXPECT_EQ(Anschluss_Check_Profile_Type(&flat, unnamed, nullptr, 1, ""), 1);
    EXPECT_TRUE(plat::headless::boxes().empty());
    // a long label is cut to 49 characters
    const std::string label(60, 'L');
    // flats + 1 points at the terminator, so this is an empty list: the flat is admitted and
    // nothing is written.
    const std::string cut = written([&](FILE *f) { Anschluss_Check_Profile_Type(&flat, flats + 1, f, 0, label.c_str()); });
    EXPECT_TRUE(cut.empty());
    const std::string long_text =
        written([&](FILE *f) { Anschluss_Check_Profile_Type(&flat, i_or_angle, f, 0, label.c_str()); });
    // The message must follow directly after 49 letters, and the next check rules out a fiftieth.
    EXPECT_NE(long_text.find(std::string(49, 'L') + "Es sind nur "), std::string::npos) << long_text;
    EXPECT_EQ(long_text.find(std::string(50, 'L')), std::string::npos) << long_text;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
