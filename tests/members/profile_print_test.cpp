// Section block of the input prints, compared as code page 850 bytes: worded and compact
// dimensions with their junction texts, library and imported sections, sections that cannot be
// printed, and the compact values five to a line.
#include "profile_record.h"
#include "qclass_test_util.h"
#include "rec_version.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
using qclass_test::list_of;
using qclass_test::section;
using records_test::cp;

// The record comes in by value, so Profile_Print works on a copy and a test can change one field
// and print again.
std::string print(Profile_Record p, int long_form, int with_values, int options = 0) {
    return list_of([&](FILE *f) { Profile_Print(&p, f, long_form, with_values, options); });
}

// The printed lines of a list without its paragraph and indent records (text lines begin with a blank).
std::string lines_of(const std::string &out) {
    // Walks from newline to newline; a last piece without one runs to the end of the text. Each
    // kept line gets its own newline back, so expected texts can close with one.
    std::string text;
    size_t at = 0;
    while (at < out.size()) {
        size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        // A blank in first place marks text and is cut off: " h = 1" with its newline at 6 gives
        // the five characters "h = 1". An empty line has its newline in that place and is left
        // out.
        if (out[at] == ' ') text += out.substr(at + 1, end - at - 1) + "\n";
        at = end + 1;
    }
    return text;
}

// A closing newline in the expected text pins the end of a line, but nothing pins its start. A
// newline in the middle demands two successive text lines, whatever other records lie between
// them.
bool says(const std::string &out, const char *utf8) { return lines_of(out).find(cp(utf8)) != std::string::npos; }

TEST(ProfilePrint, RolledIWorded) {
    Profile_Record p = section(4, 300, 10, 200, 15, 200, 15);
    p.rolled = 1;
    p.r_top = 27;
    const std::string out = print(p, 1, 0);
    EXPECT_TRUE(says(out, "Profilparameter (I-Profil):\n")) << out;
    EXPECT_TRUE(says(out, "Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n")) << out;
    EXPECT_TRUE(says(out, "Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 15.0 mm, gewalzt mit r = 27.0 mm\n"))
        << out;
    EXPECT_TRUE(says(out, "gewalztes Profil, Ausrundungsradius r = 27.0 mm\n")) << out;
    EXPECT_FALSE(says(out, "Querschnittsfläche")) << out;
}

TEST(ProfilePrint, WeldedICompactThroats) {
    Profile_Record p = section(4, 300, 8, 200, 12, 250, 15);
    // The flanges differ, 200 x 12 above and 250 x 15 below, so the sizes carry separate
    // subscripts and the throats follow on the same line.
    p.a_top = 4;
    p.a_bottom = 5;
    std::string out = print(p, 0, 0);
    EXPECT_TRUE(says(out, "h = 300.0 mm, t╬\\w╬r = 8.0 mm, b╬\\fo╬r = 200.0 mm, t╬\\fo╬r = 12.0 mm, b╬\\fu╬r = 250.0 mm, "
                          "t╬\\fu╬r = 15.0 mm, oben Kehlnaht a╬\\o╬r = 4.0 mm, unten Kehlnaht a╬\\u╬r = 5.0 mm\n"))
        << out;
    p.b_u = 200;
    p.t_u = 12;  // equal flanges: the throats stand on their own line
    out = print(p, 0, 0);
    EXPECT_TRUE(says(out, "b╬\\f╬r = 200.0 mm, t╬\\f╬r = 12.0 mm\noben Kehlnaht a╬\\o╬r = 4.0 mm, unten Kehlnaht "
                          "a╬\\u╬r = 5.0 mm\n"))
        << out;
    // Relies on the equal flanges set above: with both throats at 4 the two weld texts merge into
    // one.
    p.a_bottom = 4;
    out = print(p, 1, 0);
    EXPECT_TRUE(says(out, "Flanschdicke t╬\\f╬r = 12.0 mm\nKehlnaht a = 4.0 mm\n")) << out;
    EXPECT_TRUE(says(out, "geschweißtes Profil, Kehlnahtdicke a = 4.0 mm\n")) << out;
}

TEST(ProfilePrint, JunctionsOfOtherFamilies) {
    struct Case {
        const char *what;
        Profile_Record p;
        int long_form;
        const char *line;
    };
    auto welded = [](Profile_Record p, double a) {
        p.a_top = a;
        return p;
    };
    Profile_Record chs = section(9, 88.9, 5, 0, 0);
    chs.hot_finished = 1;
    Profile_Record rhs = section(8, 200, 8, 100, 8);
    rhs.rolled = 1;
    rhs.r_top = 12;
    rhs.r2_top = 4;
    const Case cases[] = {
        {"welded channel", welded(section(12, 200, 8, 80, 10), 5), 0,
         "h = 200.0 mm, t╬\\w╬r = 8.0 mm, l = 80.0 mm, t╬\\f╬r = 10.0 mm, durchgeschweißt\n"},
        {"welded angle: no junction text", welded(section(3, 100, 10, 100, 10), 5), 1,
         "Schenkeldicke t = 10.0 mm\ngeschweißtes Profil (durchgeschweißt)\n"},
        {"hot finished tube", chs, 0, "d = 88.9 mm, t = 5.0 mm, warmgefertigt\n"},
        {"rolled hollow with both radii", rhs, 0,
         "t╬\\f╬r = 8.0 mm, gewalzt mit r = 12.0 mm, r╬\\2╬r = 4.0 mm\nwarmgefertigt\n"},
        {"welded T", welded(section(11, 200, 8, 150, 12), 5), 1,
         "Flanschdicke t╬\\f╬r = 12.0 mm, Kehlnaht a = 5.0 mm\ngeschweißtes Profil, Kehlnahtdicke a = 5.0 mm\n"},
        {"box with unequal overhangs", [] {
             // Only the overhangs differ, 20 above against 0 below; the expected line still gives
             // the two equal flange thicknesses separately.
             Profile_Record b = section(16, 300, 10, 200, 20, 200, 20);
             b.overhang_top = 20;
             return b;
         }(),
         1, "Flanschdicken t╬\\fo╬r = 20.0 mm, t╬\\fu╬r = 20.0 mm, Überstande b╬\\üo╬r = 20.0 mm, b╬\\üu╬r = 0.0 mm\n"},
    };
    for (const Case &c : cases) {
        Profile_Record p = c.p;
        // The tube has its flag already; this supplies the one missing from the rolled hollow
        // section, whose expected text ends in warmgefertigt.
        if (p.type == PROFILE_RECTANGLE || p.type == PROFILE_TUBE) p.hot_finished = 1;
        const std::string out = print(p, c.long_form, 0);
        EXPECT_TRUE(says(out, c.line)) << c.what << "\n" << out;
    }
}

TEST(ProfilePrint, LibraryImportedAndImpossibleSections) {
    Profile_Record lib = section(5, 270, 8, 280, 13, 280, 13);
    lib.origin = PROFILE_ORIGIN_LIBRARY;
    std::memset(lib.name, ' ', PROFILE_NAME_LEN);
    std::memcpy(lib.name, "HE280A", 6);
    // Compares the whole list, so neither the blanks that pad the name nor any dimension line may
    // appear, although the long form is asked for.
    EXPECT_EQ(print(lib, 1, 0), list_of([](FILE *f) { OList_Printf(f, "Profil  HE280A\n"); }));

    Profile_Record imp = lib;
    imp.origin = PROFILE_ORIGIN_IMPORTED;
    EXPECT_EQ(print(imp, 1, 1), list_of([](FILE *) {}));
    const std::string mat = print(imp, 1, 0, 1);
    EXPECT_EQ(mat, list_of([&](FILE *f) { Mat_Print_Parameters(&imp.mat, f, 0, 0, ""); }));
    EXPECT_FALSE(says(mat, "Profil")) << mat;

    // The marks are joined on after the conversion, so this text is searched for with find; says
    // would convert it a second time.
    const std::string impossible = cp("╬HProfil nicht möglich ") + Rec_Verdict_Red_Marks() + "\n";
    Profile_Record none = section(0, 300, 10, 200, 15);
    std::string out = print(none, 1, 1, 1);
    EXPECT_TRUE(says(out, "Profilparameter (Default):\n")) << out;
    EXPECT_NE(lines_of(out).find(impossible), std::string::npos) << out;
    EXPECT_FALSE(says(out, "Stahl")) << out;  // nothing after the mark, not even the material
    // A type code past the name table: no heading, the same refusal.
    Profile_Record beyond = section(18, 300, 10, 200, 15);
    out = print(beyond, 1, 0);
    EXPECT_FALSE(says(out, "Profilparameter")) << out;
    EXPECT_NE(lines_of(out).find(impossible), std::string::npos) << out;
}

TEST(ProfilePrint, ValuesAfterAFreshValidation) {
    Profile_Record p = section(4, 300, 8, 200, 12, 200, 12);
    p.a_top = p.a_bottom = 5;
    const std::string out = print(p, 1, 1);
    // Worked in mm: the weld leg is 5 x sqrt(2) = 7.07, so d = 300 - 2 x 12 - 2 x 7.07 = 261.86
    // and, for the next line, c = (200 - 8) / 2 - 7.07 = 88.93.
    EXPECT_TRUE(says(out, "Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 261.9 mm\n")) << out;
    EXPECT_TRUE(says(out, "Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 88.9 mm\n")) << out;
    EXPECT_TRUE(says(out, "Schwerpunktabstand von oben z╬\\s╬r = 150.0 mm\n")) << out;
    // Area and perimeter leave the welds out: A = 2 x 200 x 12 + 276 x 8 = 7008 mm² and U = 2 x
    // 300 + 4 x 200 - 2 x 8 = 1384 mm, printed in cm² and cm.
    EXPECT_TRUE(says(out, "Querschnittsfläche A = 70.08 cm², Umfang U = 138.40 cm\n")) << out;
    EXPECT_TRUE(says(out, "Flächenträgheitsmomente I╬\\y╬r = 11360.68 cm╬/4╬r, I╬\\z╬r = 1601.18 cm╬/4╬r\n")) << out;
    // The first area is that of both flanges, 2 x 200 x 12 = 4800 mm², the second the web between
    // them, 276 x 8 = 2208 mm².
    EXPECT_TRUE(says(out, "wirksame Schubflächen A╬\\vy╬r = 48.00 cm², A╬\\vz╬r = 22.08 cm²\n")) << out;
    EXPECT_FALSE(says(out, "Wölbträgheitsmoment")) << out;
}

TEST(ProfilePrint, CompactValuesFiveToALine) {
    // An unequal angle has a product moment and turned principal axes: A, I_y, I_z, I_yz and the
    // angle fill the first line, the torsion constant opens the second.
    Profile_Record p = section(3, 150, 10, 100, 10);
    p.rolled = 1;
    p.r_top = 12;
    const std::string out = lines_of(print(p, 0, 1));
    const size_t a = out.find(cp("A = ")), it = out.find(cp("I╬\\T╬r = ")), ang = out.find(cp("║ = "));
    // The positions feed substr below, which throws on npos, so a missing value has to end the
    // test here.
    ASSERT_NE(a, std::string::npos) << out;
    ASSERT_NE(it, std::string::npos) << out;
    ASSERT_NE(ang, std::string::npos) << out;
    EXPECT_NE(out.find(cp("I╬\\yz╬r = ")), std::string::npos) << out;
    EXPECT_EQ(out.substr(ang, it - ang).find('\n') != std::string::npos, true) << out;
    EXPECT_EQ(out.substr(a, ang - a).find('\n'), std::string::npos) << out;
    EXPECT_EQ(out.compare(it - 1, 1, "\n"), 0) << out;
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
