// Section record: cleared state, copy, comparison tolerances, root sizes, families, thicknesses,
// the version-11 text record byte for byte, older versions and damaged records.
#include "profile_record.h"
#include "profile_geometry.h"

#include "plat_headless.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

const char *const kSteel = " 3\n 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000 "
                           "360.000000 215.000000 360.000000 215.000000 360.000000\n ~~~~~~~~~~~~~~~~~~~~~~~~~\n 0\n";

std::string write_text(Profile_Record &p) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(Profile_Write(f, &p), 0);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

int read_text(const std::string &text, Profile_Record *p) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    const int rc = Profile_Read(f, p);
    std::fclose(f);
    return rc;
}

Profile_Record welded_i() {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = PROFILE_I;
    p.h = 400;
    p.t_w = 10;
    p.b_o = 200;
    p.t_o = 20;
    p.b_u = 250;
    p.t_u = 15;
    p.a_top = 5;
    p.a_bottom = 4;
    p.full_pen_bottom = 1;
    const std::string name = "Schweissprofil 1" + std::string(23, ' ');  // names are kept padded
    std::memcpy(p.name, name.c_str(), 40);
    return p;
}

TEST(ProfileRecord, ClearedRecordHasBlankNameAndNoShape) {
    Profile_Record p;
    std::memset(&p, 0x5a, sizeof p);
    Profile_Clear(&p);
    EXPECT_EQ(p.origin, 0);
    EXPECT_EQ(p.type, PROFILE_DEFAULT);
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));
    EXPECT_DOUBLE_EQ(p.mat.E, 210000.0);
    EXPECT_DOUBLE_EQ(p.h, 0.0);
    EXPECT_DOUBLE_EQ(p.A, 0.0);
}

// The column of a new bracket file: the library profile HE 280 A of the shipped catalogue (its
// single-precision root radius printed as it is), its trimmed name written padded.
TEST(ProfileRecord, PresetWritesTheColumnRecordOfTheBracketFile) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Record p;
    ASSERT_EQ(Profile_Preset_HE280A(&p), 0);
    const std::string expected = std::string(" 11\n 1 5 270.000000 8.000000 280.000000 13.000000 280.000000 13.000000 1 "
                                             "24.000001 0.000000 0.000000\n HE280A") +
                                 std::string(33, '~') + "\n" + kSteel +
                                 " 0.000000 0\n 0.000000 0.000000 0 0\n 0 24.000001 0.000000\n";
    EXPECT_EQ(write_text(p), expected);
    EXPECT_EQ(std::string(p.name), "HE280A");
}

TEST(ProfileRecord, RoundTripGivesBackEveryInputField) {
    Profile_Record a = welded_i();
    a.r_top = 7;
    a.r_bottom = 9;
    a.r2_top = 3;
    a.r2_bottom = 4;
    a.overhang_top = 11;
    a.overhang_bottom = 12;
    a.hot_finished = 1;
    Profile_Record b;
    ASSERT_EQ(read_text(write_text(a), &b), 0);
    EXPECT_EQ(Profile_Equal(&a, &b), 1);
    EXPECT_EQ(std::string(b.name), std::string(a.name));
    EXPECT_DOUBLE_EQ(b.r_bottom, 9);
    EXPECT_DOUBLE_EQ(b.r2_bottom, 4);
    EXPECT_DOUBLE_EQ(b.overhang_bottom, 12);
    EXPECT_EQ(b.full_pen_bottom, 1);
    EXPECT_EQ(b.hot_finished, 1);

    Profile_Record blank;
    Profile_Clear(&blank);
    Mat_Init(&blank.mat);
    blank.name[0] = '\0';  // even an empty name is stored as a token
    Profile_Record back;
    ASSERT_EQ(read_text(write_text(blank), &back), 0);
    EXPECT_EQ(std::string(back.name), std::string(39, ' '));
}

TEST(ProfileRecord, OlderVersionsFillWhatTheyLack) {
    const std::string steel = kSteel;
    Profile_Record p;
    // version 4: bottom radii from the top ones, no overhangs
    ASSERT_EQ(read_text(" 4\n 0 4 300 8 150 10 150 10 1 15 0 0\n IPE~300\n" + steel + " 2.5 0\n", &p), 0);
    EXPECT_DOUBLE_EQ(p.r_bottom, 15);
    EXPECT_DOUBLE_EQ(p.r2_bottom, 2.5);
    EXPECT_DOUBLE_EQ(p.overhang_top, 0);
    EXPECT_EQ(std::string(p.name).substr(0, 8), "IPE 300 ");
    // version 1: parametric types above 1 move up by one, a flat bar stays
    ASSERT_EQ(read_text(" 1\n 0 2 100 10 100 10 0 0 1 0 0 0\n L~100\n" + steel, &p), 0);
    EXPECT_EQ(p.type, PROFILE_ANGLE);
    ASSERT_EQ(read_text(" 1\n 0 1 100 10 0 0 0 0 1 0 0 0\n Fl\n" + steel, &p), 0);
    EXPECT_EQ(p.type, PROFILE_FLAT);
    // version 0 has no name line
    ASSERT_EQ(read_text(" 0\n 0 4 300 8 150 10 150 10 1 15 0 0\n" + steel, &p), 0);
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));
}

// A library record of version 0 or 1 is set up anew from the catalogue by its name with the
// material it holds; a name the catalogue lacks (version 0 stores none) leaves the unknown section
// with a cleared material, and the read still succeeds. A name of the form depth x width x mass
// finds the catalogue's profile of that depth and mass. The record is our writer's, cut to the
// lines those versions have.
TEST(ProfileRecord, OldLibraryRecordsAreTakenFromTheCatalogue) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Record old;
    Profile_Clear(&old);
    Mat_Init(&old.mat);
    old.mat.own_values = 1;
    old.mat.fy1 = old.mat.fy = 355;
    old.mat.fu1 = old.mat.fu = 490;
    old.origin = PROFILE_ORIGIN_LIBRARY;
    old.type = PROFILE_I;  // the stored type and dimensions are not the profile's
    old.h = 290, old.t_w = 10, old.b_o = old.b_u = 290, old.t_o = old.t_u = 18, old.r_top = 20, old.rolled = 1;
    std::strcpy(old.name, "HE300B");
    const std::string v11 = write_text(old);
    char *buf = nullptr;
    size_t len = 0;
    FILE *m = open_memstream(&buf, &len);
    ASSERT_EQ(Mat_Write(m, &old.mat), 0);
    std::fclose(m);
    const std::string mat(buf, len);
    std::free(buf);
    const size_t l2 = v11.find('\n') + 1, l3 = v11.find('\n', l2) + 1, l4 = v11.find('\n', l3) + 1;
    ASSERT_EQ(v11.compare(l4, mat.size(), mat), 0);
    const std::string line2 = v11.substr(l2, l3 - l2), line3 = v11.substr(l3, l4 - l3);

    struct Case {
        const char *what;
        std::string text;
        int type;
        const char *name;
        double h, t_w;
        bool material_kept;
    } cases[] = {
        {"version 1", " 1\n" + line2 + line3 + mat, 5, "HE300B", 300, 11, true},
        {"version 1, unknown name", " 1\n" + line2 + " XY999\n" + mat, 0, "???", 0, 0, false},
        // a name with the width finds the catalogue's C150X12.2 (48.8 mm wide) and keeps its own
        {"version 1, name with the width", " 1\n" + line2 + " C150X51X12.2\n" + mat, PROFILE_C, "C150X51X12.2", 152,
         5.08, true},
        {"version 0 without a name", " 0\n" + line2 + mat, 0, "???", 0, 0, false},
    };
    Profile_Record cleared;
    Profile_Clear(&cleared);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p;
        ASSERT_EQ(read_text(c.text, &p), 0);
        EXPECT_EQ(p.origin, PROFILE_ORIGIN_LIBRARY);
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(std::string(p.name), c.name + std::string(39 - std::strlen(c.name), ' '));
        EXPECT_NEAR(p.h, c.h, 1e-4);
        EXPECT_NEAR(p.t_w, c.t_w, 1e-4);
        EXPECT_TRUE(Mat_Equals(&p.mat, c.material_kept ? &old.mat : &cleared.mat));
    }
    // the profile of the catalogue with its validated values: HE 300 B, 149.1 cm2
    Profile_Record p;
    ASSERT_EQ(read_text(cases[0].text, &p), 0);
    EXPECT_NEAR(p.b_o, 300, 1e-4);
    EXPECT_NEAR(p.t_o, 19, 1e-4);
    EXPECT_NEAR(p.r_top, 27, 1e-4);
    EXPECT_NEAR(p.r_bottom, 27, 1e-4);
    EXPECT_NEAR(p.A, 14908, 10);
    // a parametric record of the same versions keeps its dimensions
    old.origin = PROFILE_ORIGIN_PARAMETRIC;
    const std::string param = write_text(old);
    const size_t p3 = param.find('\n', l2) + 1;
    ASSERT_EQ(read_text(" 1\n" + param.substr(l2, p3 - l2) + line3 + mat, &p), 0);
    EXPECT_EQ(p.type, PROFILE_H);  // a parametric I moves up by one
    EXPECT_NEAR(p.h, 290, 1e-9);
}

TEST(ProfileRecord, DamagedOrNewerRecordsAreReadErrors) {
    hl::begin_test(0);
    Rec_Quiet_Mode = 1;
    const std::string steel = kSteel;
    const std::string longname(60, 'X');
    const std::string cases[] = {
        "",
        " 12\n 0 4 300 8 150 10 150 10 1 15 0 0\n N\n" + steel,
        " 11\n 0 4 300 8 150 10 150 10 1 15 0 0\n " + longname + "\n" + steel,
        " 11\n 0 4 300 8 150 10 150 10 1 15\n",
        " 11\n 0 4 300 8 150 10 150 10 1 15 0 0\n N\n" + steel + " 0 0\n 0 0 0 0\n 0 1.0",
    };
    for (const std::string &c : cases) {
        Profile_Record p;
        EXPECT_EQ(read_text(c, &p), 1) << c.substr(0, 20);
        EXPECT_EQ(std::strlen(p.name), 39u);
    }
    EXPECT_TRUE(hl::boxes().empty());
    Rec_Quiet_Mode = 0;
    hl::end_test();
}

TEST(ProfileRecord, ComparisonToleranceAndWhatItIgnores) {
    Profile_Record a = welded_i(), b;
    Profile_Copy(&a, &b);
    b.A = 123;  // results are not compared
    EXPECT_EQ(Profile_Equal(&a, &b), 1);
    b.h = a.h + 0.01;
    EXPECT_EQ(Profile_Equal(&a, &b), 1);
    b.h = a.h + 0.0101;
    EXPECT_EQ(Profile_Equal(&a, &b), 0);
    b.h = a.h;
    b.full_pen_top = 1;
    EXPECT_EQ(Profile_Equal(&a, &b), 0);
    a.origin = b.origin = PROFILE_ORIGIN_IMPORTED;
    b.type = PROFILE_TUBE;
    std::strcpy(b.name, "anders");
    EXPECT_EQ(Profile_Equal(&a, &b), 1);
    EXPECT_EQ(Profile_Equal(&a, nullptr), 0);
    Profile_Copy(nullptr, &b);
    EXPECT_EQ(b.type, PROFILE_DEFAULT);
}

TEST(ProfileRecord, RootSizesByTypeAndJunction) {
    struct Case {
        int type, rolled, fp_top, fp_bottom;
        double b_o, r, a_top, a_bottom;
        double root_top, root_bottom;
    } cases[] = {
        {4, 1, 0, 0, 18.0, 5.0, 0, 0, 5.0, 5.0},            // 8 + 2 x 5 = 18 keeps the root
        {4, 1, 0, 0, 17.9, 5.0, 0, 0, 0.0, 5.0},            // narrower top flange drops it
        {4, 0, 0, 1, 200, 0, 5.0, 4.0, 5 * std::sqrt(2.0), 0.0},
        {1, 1, 0, 0, 0, 5.0, 0, 0, 0, 0},
        {11, 1, 0, 0, 200, 12.0, 0, 0, 12.0, 0},
        {6, 0, 0, 0, 100, 0, 4.0, 4.0, 0, 0},
    };
    for (const Case &c : cases) {
        Profile_Record p;
        Profile_Clear(&p);
        p.type = c.type;
        p.rolled = c.rolled;
        p.full_pen_top = c.fp_top;
        p.full_pen_bottom = c.fp_bottom;
        p.t_w = 8;
        p.b_o = c.b_o;
        p.b_u = 200;
        p.r_top = p.r_bottom = c.r;
        p.a_top = c.a_top;
        p.a_bottom = c.a_bottom;
        double rt = -1, rb = -1;
        Profile_Root_Sizes(&p, &rt, &rb, nullptr, nullptr);
        EXPECT_NEAR(rt, c.root_top, 1e-9) << c.type << " " << c.b_o;
        EXPECT_NEAR(rb, c.root_bottom, 1e-9) << c.type << " " << c.b_o;
    }
}

TEST(ProfileRecord, FamiliesThicknessesAndSideAngle) {
    const int family_of[18] = {0, 1, 2, 3, 4, 4, 12, 4, 9, 9, 4, 11, 12, 4, 14, 11, 16, 17};
    for (int t = 0; t < 18; ++t) EXPECT_EQ(Profile_Type_Matches(family_of[t], t), 1) << t;
    EXPECT_EQ(Profile_Type_Matches(4, 6), 0);
    EXPECT_EQ(Profile_Type_Matches(4, 16), 0);

    Profile_Record p = welded_i();
    EXPECT_DOUBLE_EQ(Profile_Max_Thickness(&p), 20);
    EXPECT_DOUBLE_EQ(Profile_Min_Thickness(&p), 10);
    EXPECT_DOUBLE_EQ(Profile_Flange_Outstand(&p), 95);
    p.origin = PROFILE_ORIGIN_IMPORTED;
    EXPECT_DOUBLE_EQ(Profile_Max_Thickness(&p), 0);

    Profile_Record t;
    Profile_Clear(&t);
    t.type = PROFILE_TRAPEZOID;
    t.h = 300;
    t.b_o = 200;
    t.b_u = 260;
    EXPECT_NEAR(Profile_Side_Angle(&t), std::atan(0.1), 1e-12);
    t.b_u = 200.0005;
    EXPECT_DOUBLE_EQ(Profile_Side_Angle(&t), 0.0);
}

TEST(ProfileRecord, PresetsCarryCatalogueDimensionsAndBuildValues) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Record p;
    ASSERT_EQ(Profile_Preset_IPE200(&p), 0);
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_DOUBLE_EQ(p.h, 200);
    EXPECT_NEAR(p.t_w, 5.6, 1e-6);  // single-precision catalogue values
    EXPECT_NEAR(p.r_bottom, 12, 1e-6);
    // IPE 200 catalogue: A = 28.5 cm2, I_y = 1943 cm4, d = 159 mm
    EXPECT_NEAR(p.A, 2848, 10);
    EXPECT_NEAR(p.I_y, 1943e4, 5e4);
    EXPECT_NEAR(p.d_w, 159, 0.01);
    EXPECT_NEAR(p.z_s, 100, 1e-9);
    Profile_Record bad;
    Profile_Clear(&bad);
    bad.type = PROFILE_I;  // an I section without dimensions (a cleared record of type 0 has nothing to check)
    EXPECT_NE(Profile_Build(&bad, nullptr, 0, ""), 0);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
