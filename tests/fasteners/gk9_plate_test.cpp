// Plate component 9: the compression resistance by section class with its list lines, tension
// and shear through the plate resistances, the geometry check's findings, the file form of
// version 5 with old files, null records, the replay of the reader's fuzz corpus and the indent of
// the partial checks' lines.
#include "gk9_plate.h"

#include "corpus_replay.h"
#include "gk9_gk19_reader_fuzz.h"
#include "olist_listing.h"
#include "rec_version.h"
#include "weld_test_util.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
using test_support::Listing;
using weld_test::cp;

// A plate of S235 (f_y 235, f_u 360) with user factors gamma_M0 1.0, gamma_M2 1.25.
Gk9_Record plate(double t, double b) {
    Gk9_Record g;
    // The local record starts uninitialised, so the reset must come before the assignments. It
    // also leaves tension, compression and shear off; a test switches on the checks it wants.
    Gk9_Reset(&g);
    // With this flag at 0 the two factors below apply as given, and the input echo marks them
    // "benutzerdefiniert".
    g.standard_safety = 0;
    g.gamma_M0 = 1.0;
    g.gamma_M2 = 1.25;
    g.t = t;
    g.b = b;
    // Net width equal to gross width means no hole deduction, which the geometry check accepts.
    // Tests that need holes lower b_net afterwards.
    g.b_net = b;
    g.mat = weld_test::plate(weld_test::S235, t).mat;
    return g;
}

// Only compression is switched on, on a 10 x 200 plate. With the full width the resistance is 200
// x 10 x 235 / 1.0 = 470000 N, the figure the list shows as 470.00 kN.
Gk9_Record compressed(int cls) {
    Gk9_Record g = plate(10, 200);
    g.compression = 1;
    g.section_class = cls;
    return g;
}

// Gives the record in its file form. Tests compare two records through this text, so such a
// comparison sees only the fields that Gk9_Write puts out. A failed write is reported but does not
// stop the test.
std::string text_of(Gk9_Record *g) {
    std::string s;
    EXPECT_TRUE(gk9_19_fuzz::write_text(g, s, Gk9_Write));
    return s;
}

// Returns the reader's code, 0 for success and 1 for a refused file. Fields that an old version
// lacks keep their value in g, so g must be initialised before the call.
int read_of(const std::string &s, Gk9_Record *g) { return gk9_19_fuzz::read_text(s, g, Gk9_Read); }

TEST(Gk9Compute, CompressionClassTwoWithTheAreaLineAtLevelTwo) {
    Gk9_Record g = compressed(2);
    ASSERT_EQ(Gk9_Check_Geometry(&g, nullptr, 0, 0), 0);
    Listing list;
    EXPECT_EQ(Gk9_Compute(&g, list.f, 2), 0);
    EXPECT_NEAR(g.N_c_Rd, 470000.0, 1e-6);
    const std::string t = list.text();
    EXPECT_NE(t.find(cp("Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 2)")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("N╬\\c,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN")), std::string::npos) << t;
    // The area is 200 x 10 = 2000 mm², printed in cm² as 20.00.
    EXPECT_NE(t.find(cp(",  A = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm")), std::string::npos) << t;
    // Tension and shear are switched off, so their results must be zero and not undefined.
    EXPECT_EQ(g.N_t_Rd, 0);
    EXPECT_EQ(g.V_Rd, 0);
}

TEST(Gk9Compute, ShortFormAtLevelZeroAndNoTextWithoutList) {
    Gk9_Record g = compressed(1);
    Listing list;
    EXPECT_EQ(Gk9_Compute(&g, list.f, 0), 0);
    const std::string t = list.text();
    EXPECT_NE(t.find(cp("Drucktragfähigkeit N╬\\c,Rd╬r = 470.00 kN\n")), std::string::npos) << t;
    // The heading must be absent: level 0 writes the result line without the derivation.
    EXPECT_EQ(t.find(cp("Tragfähigkeit eines Blechs")), std::string::npos) << t;
    // A null list is valid at a detailed level too, and the resistance must come out the same as
    // with a list.
    EXPECT_EQ(Gk9_Compute(&g, nullptr, 2), 0);
    EXPECT_NEAR(g.N_c_Rd, 470000.0, 1e-6);
}

TEST(Gk9Compute, ClassFourUsesTheEffectiveWidthOrHasNoResistance) {
    Gk9_Record g = compressed(4);
    g.b_eff = 150;
    Listing l1;
    EXPECT_EQ(Gk9_Compute(&g, l1.f, 2), 0);
    // In class 4 the effective width replaces b: 150 x 10 x 235 = 352500 N instead of 470000 N.
    EXPECT_NEAR(g.N_c_Rd, 150 * 10 * 235.0, 1e-6);
    EXPECT_NE(l1.text().find(cp("A╬\\eff╬r = b╬\\eff╬r╬/.╬rt = 15.00 cm²,  b╬\\eff╬r = 150.0 mm")), std::string::npos);

    g.b_eff = 0;
    Listing l2;
    // The record still holds 352500 N from the run above. Without an effective width the call has
    // to return 1 and also overwrite that old value with 0.
    EXPECT_EQ(Gk9_Compute(&g, l2.f, 1), 1);
    EXPECT_EQ(g.N_c_Rd, 0);
    const std::string t = l2.text();
    EXPECT_NE(t.find(cp("Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("╬HWiderstand = 0 ") + Rec_Verdict_Purple_Marks()), std::string::npos) << t;
    // The failure must reach the caller through the return value even when nothing is listed.
    EXPECT_EQ(Gk9_Compute(&g, nullptr, 0), 1);
}

TEST(Gk9Compute, TensionTakesTheNetSectionAndShearTheShearArea) {
    Gk9_Record g = plate(10, 200);
    g.tension = 1;
    g.shear = 1;
    g.b_net = 160;
    EXPECT_EQ(Gk9_Compute(&g, nullptr, 0), 0);
    // 0.9 * 160 * 10 * 360 / 1.25 below the gross 200 * 10 * 235
    EXPECT_NEAR(g.N_t_Rd, 414720.0, 1e-6);
    // The expected value comes from calling the shared resistance function directly with gross
    // width 200 and net width 160, so this pins the values Gk9_Compute hands on, not the shear
    // formula itself.
    EXPECT_NEAR(g.V_Rd, Plate_Shear_Resistance(235, 360, 10, 200, 160, 1.0, 1.25, nullptr, 0, "b"), 1e-9);
    // Guards the comparison above, which would also hold if both sides were zero.
    EXPECT_GT(g.V_Rd, 0);
    EXPECT_EQ(g.N_c_Rd, 0);

    // one failing check gives 1 and leaves the others computed
    g.gamma_M0 = 0;
    g.gamma_M2 = 0;
    g.compression = 1;
    g.section_class = 1;
    EXPECT_EQ(Gk9_Compute(&g, nullptr, 0), 1);
}

TEST(Gk9Compute, NoSwitchGivesZeroResultsAndSuccess) {
    Gk9_Record g = plate(10, 200);
    // Stale values are planted so that the test fails if Gk9_Compute merely skips the checks that
    // are off without clearing their results.
    g.N_t_Rd = g.N_c_Rd = g.V_Rd = 5;
    EXPECT_EQ(Gk9_Compute(&g, nullptr, 1), 0);
    EXPECT_EQ(g.N_t_Rd + g.N_c_Rd + g.V_Rd, 0);
}

TEST(Gk9Geometry, FindingsOfTheCheck) {
    // The two net width cases bracket the tolerance: 0.005 mm above the gross width passes, 0.02
    // mm is an error. Class 5 is refused only together with compression. A null line means that
    // the list text is not checked.
    struct Case {
        const char *what;
        int tension, compression, cls;
        double b_net, t;
        int error;
        const char *line;
    } cases[] = {
        {"net width 0.02 above", 1, 0, 1, 200.02, 10, 1, "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n"},
        {"net width 0.005 above", 1, 0, 1, 200.005, 10, 0, nullptr},
        {"class 5 in compression", 0, 1, 5, 200, 10, 1, "Querschnittsklasse 5 nicht zulässig !\n"},
        {"class 5 without compression", 1, 0, 5, 200, 10, 0, nullptr},
        {"no thickness", 1, 0, 1, 200, 0.005, 1, nullptr},
    };
    for (const Case &c : cases) {
        // Each case needs a fresh record because the geometry check can change its input, as the
        // clipping of b_eff shows. The material stays that of a 10 mm plate even where t is
        // replaced below.
        Gk9_Record g = plate(10, 200);
        g.t = c.t;
        g.tension = c.tension;
        g.compression = c.compression;
        g.section_class = c.cls;
        g.b_net = c.b_net;
        Listing list;
        EXPECT_EQ(Gk9_Check_Geometry(&g, list.f, 0, 0), c.error) << c.what;
        if (c.line) { EXPECT_NE(list.text().find(cp(c.line)), std::string::npos) << c.what; }
    }
}

TEST(Gk9Geometry, EffectiveWidthAboveTheWidthIsClipped) {
    Gk9_Record g = compressed(4);
    g.b_eff = 250;
    // Too large an effective width is no error: the check returns 0 and corrects the field in
    // place to b = 200.
    EXPECT_EQ(Gk9_Check_Geometry(&g, nullptr, 0, 0), 0);
    EXPECT_EQ(g.b_eff, 200);

    // also after reading a file
    g.b_eff = 250;
    const std::string s = text_of(&g);
    Gk9_Record back;
    Gk9_Reset(&back);
    ASSERT_EQ(read_of(s, &back), 0);
    EXPECT_EQ(back.b_eff, 200);
}

TEST(Gk9File, RoundTripKeepsEveryInputField) {
    Gk9_Record g;
    // The defaults supply the dimensions expected below and switch tension and shear on;
    // compression is added here so that all three switches are set.
    Gk9_Defaults(&g);
    g.compression = 1;
    g.section_class = 3;
    g.standard_safety = 0;
    g.gamma_M0 = 1.05;
    g.gamma_M2 = 1.3;
    const std::string s = text_of(&g);
    // Searching backwards from position 0 can match only at the start, so this demands that the
    // text begins with the version number.
    EXPECT_EQ(s.rfind(" 5\n", 0), 0u) << s;
    Gk9_Record back;
    Gk9_Reset(&back);
    ASSERT_EQ(read_of(s, &back), 0);
    EXPECT_EQ(text_of(&back), s);
    // The fields are also checked one by one, since a field missing from both writer and reader
    // would leave the two texts equal.
    EXPECT_EQ(back.t, 8.0);
    EXPECT_EQ(back.b, 280.0);
    EXPECT_EQ(back.b_net, 236.0);
    EXPECT_EQ(back.b_eff, 236.0);
    EXPECT_EQ(back.section_class, 3);
    EXPECT_EQ(back.standard_safety, 0);
    EXPECT_EQ(back.gamma_M2, 1.3);
    // Weights 1, 2 and 4 give each switch its own share of the sum, so 7 means that all three came
    // back as 1.
    EXPECT_EQ(back.tension + back.compression * 2 + back.shear * 4, 7);
}

TEST(Gk9File, OldNewerAndBrokenFiles) {
    Gk9_Record g;
    Gk9_Reset(&g);
    // These unusual values serve as markers: if the reader reset or defaulted fields that version
    // 1 lacks, they would be gone after the read.
    g.gamma_M2 = 7;
    g.b_eff = 3;
    g.standard_safety = 0;
    // version 1 has no gamma_M2, no flag and no effective width: they keep what the record held
    Gk9_Record mat_src = plate(10, 200);
    std::string mat_text;
    ASSERT_TRUE(gk9_19_fuzz::write_text(&mat_src.mat, mat_text, Mat_Write));
    // A version 1 text put together by hand: 180 must arrive in b_net and 1.1 in gamma_M0. The
    // material part is produced by Mat_Write, so its layout is not repeated here.
    ASSERT_EQ(read_of(" 1\n 1 0 0 1\n 180 200 10 0 1.1\n" + mat_text, &g), 0);
    EXPECT_EQ(g.b_net, 180);
    EXPECT_EQ(g.gamma_M0, 1.1);
    EXPECT_EQ(g.gamma_M2, 7);
    EXPECT_EQ(g.standard_safety, 0);
    EXPECT_EQ(g.b_eff, 3);

    Gk9_Record z;
    Gk9_Reset(&z);
    EXPECT_EQ(read_of(" 0\n", &z), 0);
    // The quiet mode is global, so it is saved and restored around the read of the newer version;
    // otherwise later tests in the same process would inherit it. EXPECT rather than ASSERT lets
    // the restore run even after a failure.
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_of(" 6\n", &z), 1);
    Rec_Quiet_Mode = quiet;
    // The version is current, but a letter stands where a number is due, so the reader must return
    // 1.
    EXPECT_EQ(read_of(" 5\n 1 0 x", &z), 1);
}

TEST(Gk9Module, NullRecordsAndCopy) {
    // The return values for null differ: computing and writing report 1, while the geometry check
    // reports 0, meaning no finding.
    EXPECT_EQ(Gk9_Compute(nullptr, nullptr, 0), 1);
    EXPECT_EQ(Gk9_Check_Geometry(nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk9_Clear_Results(nullptr), nullptr);
    EXPECT_EQ(Gk9_Write(nullptr, nullptr), 1);
    Gk9_Reset(nullptr);
    Gk9_Defaults(nullptr);
    Gk9_Copy(nullptr, nullptr);

    Gk9_Record source = compressed(2), target, reset;
    // Computing first gives the source a resistance of 470000 N; without it the zero expected in
    // the target would prove nothing.
    Gk9_Compute(&source, nullptr, 0);
    Gk9_Copy(&source, &target);
    EXPECT_EQ(text_of(&target), text_of(&source));
    EXPECT_EQ(target.N_c_Rd, 0);  // results are not copied
    // Copying from null puts the target into the reset state instead of leaving the earlier copy
    // in it.
    Gk9_Copy(nullptr, &target);
    Gk9_Reset(&reset);
    EXPECT_EQ(text_of(&target), text_of(&reset));
}

TEST(Gk9Module, InputEcho) {
    Gk9_Record g = compressed(4);
    // The three widths 200, 180 and 150 all differ, so a mix-up of fields in the echo would show.
    g.b_eff = 150;
    g.tension = 1;
    g.b_net = 180;
    Listing list;
    Gk9_Print(&g, list.f, 0);
    const std::string t = list.text();
    EXPECT_NE(t.find(cp("Blechdicke t = 10.0 mm,  Blechbreite b = 200.0 mm,  Netto-Breite b╬\\net╬r = 180.0 mm,  wirksame Breite b╬\\eff╬r = 150.0 mm")),
              std::string::npos) << t;
    EXPECT_NE(t.find(cp("Druck: Querschnittsklasse 4 ╬S(örtliches Beulen vor Erreichen der Streckgrenze)╬r")),
              std::string::npos) << t;
    EXPECT_NE(t.find(cp("Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)")),
              std::string::npos) << t;
}

TEST(Gk9Gk19Fuzz, CorpusReplays) {
    Replay_Corpus("gk9_gk19_corpus", [](const uint8_t *d, size_t n) { return Gk9_Gk19_Reader_Fuzz_One(d, n); });
}

// The lines of each partial check stand one step in under its heading, and the next heading (or
// the caller's next line) is back at the outer level.
TEST(Gk9Compute, CheckLinesAreIndentedUnderTheirHeadings) {
    // The words first and last select the excerpt, which runs from the heading of one check to the
    // line that follows that check, both included.
    struct Case {
        int level;
        const char *first, *last, *excerpt;
    };
    const Case cases[] = {
        {1, "Zugbeanspruchung", "Druckbeanspruchung",
         " Tragfähigkeit eines Blechs mit Zugbeanspruchung:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN\n"
         " N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 466.56 kN\n"
         " Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 466.56 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 2):\n"},
        {1, "Druckbeanspruchung", "Querkraftbeanspruchung",
         " Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 2):\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Drucktragfähigkeit N╬\\c,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Tragfähigkeit eines Blechs mit Querkraftbeanspruchung:\n"},
        {1, "Querkraftbeanspruchung", "nächste Zeile",
         " Tragfähigkeit eines Blechs mit Querkraftbeanspruchung:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN\n"
         " V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 299.30 kN\n"
         " Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 271.35 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " nächste Zeile\n"},
        {2, "Zugbeanspruchung", "Druckbeanspruchung",
         " ╬HTragfähigkeit eines Blechs mit Zugbeanspruchung\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN,  A = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm\n"
         " N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 466.56 kN,  k = 0.90,  A╬\\net╬r = b╬\\net╬r╬/.╬rt = 18.00 cm²,  b╬\\net╬r = 180.0 mm\n"
         " Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 466.56 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HTragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 2)\n"},
    };
    for (const Case &c : cases) {
        Gk9_Record g = plate(10, 200);
        // All three checks run so that each heading is followed by another one, except shear,
        // which comes last.
        g.tension = g.compression = g.shear = 1;
        g.section_class = 2;
        // At 180 the net section just governs tension: 0.9 x 180 x 10 x 360 / 1.25 = 466560 N
        // against 470000 N gross. In shear the gross section governs, 271.35 kN against 299.30 kN.
        g.b_net = 180;
        Listing list;
        EXPECT_EQ(Gk9_Compute(&g, list.f, c.level), 0);
        // Stands for the caller's next output. It ends the excerpt of the shear check and shows
        // that the indent has been taken back after the last check too.
        OList_Printf(list.f, "%snächste Zeile\n"_cp, "");
        const std::string excerpt = test_support::list_excerpt(list.text(), cp(c.first), cp(c.last));
        EXPECT_EQ(excerpt, cp(c.excerpt)) << c.level << " " << c.first << "\n" << excerpt;
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
