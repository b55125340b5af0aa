// Section validation and values: the values of a welded I section, the rules of each type with the
// fields they normalise, the weld-throat limits and their list lines, library names, and the
// section values of boxes, trapezoids, angles and channels against their shapes.
#include "profile_record.h"
#include "qclass_test_util.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
using qclass_test::has;
using qclass_test::list_of;
using qclass_test::section;

Profile_Record welded_i(double h, double b, double t_w, double t_f, double a) {
    Profile_Record p = section(4, h, t_w, b, t_f, b, t_f);
    p.a_top = p.a_bottom = a;
    return p;
}

void set_name(Profile_Record *p, const char *name) {
    std::memset(p->name, ' ', PROFILE_NAME_LEN);
    std::memcpy(p->name, name, std::strlen(name));
    p->name[PROFILE_NAME_LEN] = 0;
}

TEST(ProfileBuild, WeldedISectionValues) {
    Profile_Record p = welded_i(300, 200, 8, 12, 5);
    ASSERT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(p.A, 7008, 1e-9);
    EXPECT_NEAR(p.I_y * 1e-4, 11360.68, 0.005);
    EXPECT_NEAR(p.I_z * 1e-4, 1601.18, 0.005);
    EXPECT_NEAR(p.d_w, 261.86, 0.005);
    EXPECT_NEAR(p.cf_top, 88.93, 0.005);
    EXPECT_NEAR(p.cf_bottom, 88.93, 0.005);
    EXPECT_NEAR(p.A_vz, 2208, 1e-9);
    EXPECT_NEAR(p.A_vy, 4800, 1e-9);
    EXPECT_NEAR(p.U, 1384, 1e-9);
    EXPECT_NEAR(p.z_s, 150, 1e-9);
    EXPECT_NEAR(p.y_s, -100, 1e-6);
    EXPECT_EQ(p.symmetric, 1);
    EXPECT_EQ(p.I_w, 0);
    EXPECT_GT(p.I_T, 0);  // from the engine
    // The public formula helpers give what the build stored.
    EXPECT_DOUBLE_EQ(Profile_Gross_Area(&p), p.A);
    EXPECT_DOUBLE_EQ(Profile_Shear_Area_Z(&p), p.A_vz);
    EXPECT_DOUBLE_EQ(Profile_Second_Moment_Y(&p), p.I_y);
    EXPECT_DOUBLE_EQ(Profile_Clear_Flange_Width(&p, 1), p.cf_top);
    p.a_bottom = 4;
    Profile_Build(&p, nullptr, 0, "");
    EXPECT_EQ(p.symmetric, 0);
}

TEST(ProfileBuild, RulesOfTheTypes) {
    struct Case {
        const char *what;
        Profile_Record p;
        int result;
        double Profile_Record::*field;
        double value;
    };
    auto with = [](Profile_Record p, double Profile_Record::*f, double v) {
        p.*f = v;
        return p;
    };
    auto rolled = [](Profile_Record p, double r) {
        p.rolled = 1;
        p.r_top = r;
        return p;
    };
    const Profile_Record i300 = section(4, 300, 10, 200, 15, 200, 15);
    auto box = [](double overhang) {
        Profile_Record b = section(16, 300, 10, 200, 20, 200, 20);
        b.overhang_top = overhang;
        return b;
    };
    const Case cases[] = {
        {"I: missing top flange thickness takes the bottom one", section(4, 300, 10, 200, 0, 200, 12), 0,
         &Profile_Record::t_o, 12},
        {"I: both flange thicknesses missing", section(4, 300, 10, 200, 0, 200, 0), 1, nullptr, 0},
        {"I: flanges filling the depth", section(4, 300, 10, 200, 150, 200, 150), 0, &Profile_Record::t_o, 150},
        {"I: flanges 0.1 mm deeper than the section", section(4, 300, 10, 200, 150.1, 200, 150), 1, nullptr, 0},
        {"I: flange narrower than the web widens to it", section(4, 300, 10, 5, 15, 200, 15), 0,
         &Profile_Record::b_o, 10},
        {"I: no web", section(4, 300, 0, 200, 15, 200, 15), 1, nullptr, 0},
        {"I: toe radii dropped", with(rolled(i300, 10), &Profile_Record::r2_top, 5), 0, &Profile_Record::r2_top, 0},
        {"flat bar", section(1, 100, 10, 50, 5), 0, &Profile_Record::b_o, 0},
        {"flat bar without thickness", section(1, 100, 0, 0, 0), 1, nullptr, 0},
        {"round bar drops its second dimension", section(2, 30, 4, 0, 0), 0, &Profile_Record::t_w, 0},
        {"tube wall of half the diameter", section(9, 100, 50, 0, 0), 0, &Profile_Record::t_w, 50},
        {"tube wall over half the diameter", section(9, 100, 50.1, 0, 0), 1, nullptr, 0},
        {"angle: toe radius limited by the legs", with(rolled(section(3, 100, 8, 100, 10), 12),
                                                       &Profile_Record::r2_top, 9),
         0, &Profile_Record::r2_bottom, 8},
        {"angle: leg thicker than the other leg is long", section(3, 100, 12, 10, 10), 1, nullptr, 0},
        {"channel: flanges filling the depth", section(12, 300, 10, 100, 150), 0, &Profile_Record::b_u, 0},
        {"channel: flanges deeper than the section", section(12, 300, 10, 100, 150.1), 1, nullptr, 0},
        {"channel: flange narrower than the web", section(6, 300, 10, 9.9, 15), 1, nullptr, 0},
        {"T: flange widens to the web", section(11, 300, 10, 5, 15), 0, &Profile_Record::b_o, 10},
        {"rectangular hollow: bottom flange from the top", section(8, 300, 10, 200, 15, 100, 3), 0,
         &Profile_Record::t_u, 15},
        {"box: overhang of half the flange", box(100), 0, &Profile_Record::overhang_top, 100},
        {"box: overhang 0.1 mm over half the flange", box(100.1), 1, nullptr, 0},
        {"box: flanges 200 and 100 on 300 depth", with(box(0), &Profile_Record::b_u, 100), 0, &Profile_Record::b_u,
         100},
        {"box: flanges 200 and 99.9 on 300 depth", with(box(0), &Profile_Record::b_u, 99.9), 1, nullptr, 0},
        {"box: flanges narrower than both webs widen", section(16, 300, 10, 15, 20, 15, 20), 0,
         &Profile_Record::b_o, 20},
        {"trapezoid: foot wider than top flange plus depth is cut", section(17, 300, 10, 200, 15, 600), 0,
         &Profile_Record::b_u, 500},
        {"trapezoid: foot narrower than the top flange", section(17, 300, 10, 200, 15, 100), 1, nullptr, 0},
        {"trapezoid: no top flange thickness", section(17, 300, 10, 200, 0, 260), 1, nullptr, 0},
        {"type above 17", section(18, 300, 10, 200, 15, 200, 15), 1, nullptr, 0},
    };
    for (const Case &c : cases) {
        Profile_Record p = c.p;
        EXPECT_EQ(Profile_Build(&p, nullptr, 0, ""), c.result) << c.what;
        if (c.field) {
            EXPECT_NEAR(p.*c.field, c.value, 1e-9) << c.what;
        }
    }
}

TEST(ProfileBuild, RefusalIsReportedWithPrefixAndKeepsNormalisations) {
    Profile_Record p = section(17, 300, 10, 200, 15, 100);  // foot narrower than the top flange
    p.A = 123;
    const std::string out = list_of([&](FILE *f) { EXPECT_EQ(Profile_Build(&p, f, 0, "Träger: "_cp), 1); });
    EXPECT_TRUE(has(out, "Träger: Fehler bei der Querschnittsbeschreibung")) << out;
    EXPECT_NE(out.find(Rec_Verdict_Red_Marks()), std::string::npos);
    EXPECT_EQ(p.A, 123);  // results of the last good build stay
    EXPECT_EQ(p.rolled, 0);

    Profile_Record lib = section(5, 270, 8, 280, 13, 280, 13);
    lib.origin = PROFILE_ORIGIN_LIBRARY;
    set_name(&lib, "H");
    const std::string sel = list_of([&](FILE *f) { EXPECT_EQ(Profile_Build(&lib, f, 0, nullptr), 1); });
    EXPECT_TRUE(has(sel, "Fehler bei der Profilauswahl")) << sel;
    // Silent without a list.
    EXPECT_EQ(list_of([&](FILE *) { Profile_Build(&lib, nullptr, 0, ""); }), list_of([](FILE *) {}));
}

TEST(ProfileBuild, NothingToDoForImportedDefaultAndMissingRecords) {
    EXPECT_EQ(Profile_Build(nullptr, nullptr, 0, ""), 0);
    for (int origin : {PROFILE_ORIGIN_PARAMETRIC, PROFILE_ORIGIN_IMPORTED}) {
        Profile_Record p = section(origin == PROFILE_ORIGIN_IMPORTED ? 4 : 0, 300, 0, 0, 0);
        p.origin = origin;
        p.A = 55;
        p.r_top = 7;
        EXPECT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
        EXPECT_EQ(p.A, 55);
        EXPECT_EQ(p.t_w, 0);
        EXPECT_EQ(p.r_bottom, 7);  // the bottom radius follows the top one first of all
    }
}

TEST(ProfileBuild, WeldThroatLimits) {
    const std::string raised_top = "wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt.\n";
    const std::string raised_bottom = "wirksame Nahtdicke a╬\\u╬r < 3.0 mm, wird auf a╬\\u╬r = 3.0 mm gesetzt\n";
    struct Case {
        double t_w, t_f, a_top, a_bottom;
        int full_top;
        double want_top, want_bottom;
        bool line_top, line_bottom;
    } cases[] = {
        {8, 12, 2.999, 5, 0, 3.0, 5, true, false},
        {8, 12, 0.01, 2, 0, 0.01, 3.0, false, true},
        {10, 15, 14, 14, 0, 10, 10, false, false},
        {0.05, 0.2, 14, 14, 0, 0.2, 0.2, false, false},
        {10, 6, 8, 4, 0, 6, 4, false, false},
        {10, 15, 2, 4, 1, 5, 4, false, false},  // welded through: half the web whatever was entered
    };
    for (const Case &c : cases) {
        Profile_Record p = welded_i(300, 200, c.t_w, c.t_f, 0);
        p.a_top = c.a_top;
        p.a_bottom = c.a_bottom;
        p.full_pen_top = c.full_top;
        const std::string out = list_of([&](FILE *f) { Profile_Build(&p, f, 0, ""); });
        EXPECT_NEAR(p.a_top, c.want_top, 1e-12) << c.a_top;
        EXPECT_NEAR(p.a_bottom, c.want_bottom, 1e-12) << c.a_bottom;
        EXPECT_EQ(has(out, raised_top.c_str()), c.line_top) << out;
        EXPECT_EQ(has(out, raised_bottom.c_str()), c.line_bottom) << out;
    }
    // Rolled sections keep whatever throats they hold.
    Profile_Record r = welded_i(300, 200, 8, 12, 1);
    r.rolled = 1;
    Profile_Build(&r, nullptr, 0, "");
    EXPECT_EQ(r.a_top, 1);
}

TEST(ProfileBuild, TrapezoidRaisesItsTopFlange) {
    Profile_Record p = section(17, 300, 10, 0, 15, 260);
    ASSERT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(p.b_o, 9.13, 0.005);
    EXPECT_NEAR(p.cf_top, 0, 0.002);  // no clear width left under the flange
    EXPECT_GT(p.A, 0);
    EXPECT_NEAR(p.y_s, -130, 1e-9);
    EXPECT_NEAR(p.A_vz, 2 * 10 * 285, 1e-9);
}

TEST(ProfileBuild, TrapezoidValuesAgainstParallelSides) {
    // A trapezoid whose sides are vertical is the box of its two webs and flange.
    Profile_Record p = section(17, 300, 10, 200, 15, 200);
    ASSERT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
    const double a_flange = 200 * 15, a_webs = 2 * 10 * 285;
    EXPECT_NEAR(p.A, a_flange + a_webs, 1e-6);
    const double zs = (a_flange * 7.5 + a_webs * 157.5) / (a_flange + a_webs);
    EXPECT_NEAR(p.z_s, zs, 1e-9);
    const double iy = 200 * 15 * 15 * 15 / 12.0 + a_flange * (zs - 7.5) * (zs - 7.5) + 2 * 10 * std::pow(285, 3) / 12 +
                      a_webs * (157.5 - zs) * (157.5 - zs);
    EXPECT_NEAR(p.I_y, iy, 1e-3);
    EXPECT_NEAR(p.I_z, 15 * std::pow(200, 3) / 12 + 2 * (285 * 1000 / 12.0 + 2850 * 95 * 95), 1e-3);

    double a = -1, i = -1, z = -1, iz = -1;
    Profile_Trapezoid_Values(&a, &i, &z, &iz, 300, 200, 150);  // narrower bottom
    EXPECT_EQ(a, 0);
    EXPECT_EQ(iz, 0);
    Profile_Trapezoid_Values(&a, &i, &z, &iz, 30, 20, 40);
    EXPECT_NEAR(a, 900, 1e-12);
    EXPECT_NEAR(z, 30 * 100 / 180.0, 1e-12);
    EXPECT_NEAR(i, 27000 * (400 + 3200 + 1600) / (36.0 * 60), 1e-9);
}

TEST(ProfileBuild, BoxWebsStandWhereTheyAreWithoutOverhangs) {
    Profile_Record p = section(16, 300, 10, 200, 20, 200, 20);
    p.overhang_top = p.overhang_bottom = 20;
    ASSERT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
    const double flanges = 2 * 20 * std::pow(240, 3) / 12;
    const double webs = 46973333.333333;  // 2 (260 x 10) at 95 mm from the axis
    EXPECT_NEAR(p.I_z - flanges, webs, 1e-3);
    EXPECT_GT(std::fabs(p.I_z - flanges - 68813333.333), 1e6);  // not at the outline edge (115 mm)
    Profile_Record plain = section(16, 300, 10, 200, 20, 200, 20);
    ASSERT_EQ(Profile_Build(&plain, nullptr, 0, ""), 0);
    EXPECT_NEAR(plain.I_z - 2 * 20 * std::pow(200, 3) / 12, webs, 1e-3);
    EXPECT_NEAR(p.y_s, -120, 1e-9);
    EXPECT_NEAR(p.A, 2 * 240 * 20 + 2 * 2600, 1e-9);
    // The overhangs add only their distance terms to I_y: the flanges' own moments count b_o.
    EXPECT_NEAR(p.I_y - plain.I_y, 2 * 40 * 20 * 140.0 * 140.0, 1e-3);
}

TEST(ProfileBuild, RolledSectionsAgainstTheCatalogue) {
    // IPE 200: A 28.48 cm2, I_y 1943 cm4, I_z 142.4 cm4.
    Profile_Record ipe = section(4, 200, 5.6, 100, 8.5, 100, 8.5);
    ipe.rolled = 1;
    ipe.r_top = 12;
    ASSERT_EQ(Profile_Build(&ipe, nullptr, 0, ""), 0);
    EXPECT_NEAR(ipe.A, 2848, 1);
    EXPECT_NEAR(ipe.I_y * 1e-4, 1943, 1);
    EXPECT_NEAR(ipe.I_z * 1e-4, 142.4, 0.2);
    EXPECT_NEAR(ipe.d_w, 159, 1e-9);
    EXPECT_NEAR(ipe.A_vz, 1400, 1);  // catalogue 14.0 cm2
    // L 100 x 10 (r 12, r2 6): A 19.2 cm2, e 28.2 mm, I 177 cm4, principal moments 280 and 73.
    Profile_Record l = section(3, 100, 10, 100, 10);
    l.rolled = 1;
    l.r_top = 12;
    l.r2_top = 6;
    ASSERT_EQ(Profile_Build(&l, nullptr, 0, ""), 0);
    EXPECT_NEAR(l.A * 0.01, 19.2, 0.05);
    EXPECT_NEAR(-l.y_s, 28.2, 0.1);
    EXPECT_NEAR(l.h - l.z_s, 28.2, 0.1);
    EXPECT_NEAR(l.I_y * 1e-4, 177, 1);
    EXPECT_NEAR(l.I_z * 1e-4, 177, 1);
    // Legs at the left and at the bottom: with y positive to the left the product moment is negative.
    EXPECT_NEAR(l.I_yz * 1e-4, -(280 - 73) / 2.0, 1.5);
    // UPE 200 (parallel flanges: h 200, b 80, t_w 6, t_f 11, r 13): A 29.0 cm2, I_y 1910, I_z 187; the
    // centroid of web (1200 mm2 at 3 mm), flanges (1628 at 43) and roots (72.5 at 8.9) 25.6 mm from the back.
    Profile_Record u = section(12, 200, 6, 80, 11);
    u.rolled = 1;
    u.r_top = 13;
    ASSERT_EQ(Profile_Build(&u, nullptr, 0, ""), 0);
    EXPECT_NEAR(u.A * 0.01, 29.0, 0.1);
    EXPECT_NEAR(u.I_y * 1e-4, 1910, 5);
    EXPECT_NEAR(u.I_z * 1e-4, 187, 2);
    EXPECT_NEAR(-u.y_s, 25.6, 0.05);
    EXPECT_EQ(u.I_yz, 0);
}

// Torsion and warping constants of rolled I and H sections against the producers' published tables
// (ArcelorMittal, "Sections and Merchant Bars", dimensions of EN 10365; I_t to 0.5 %, I_w to 1 %):
// - a catalogue profile takes the catalogue's values, whether the record was just linked or read
//   from a file without them (found again by its name);
// - a parametric rolled section gets the closed form with the root fillets and the flanges' warping
//   constant t b^3 (h - t)^2 / 24, the tables' own form;
// - the same section welded from plates keeps the thin-walled value, well below the rolled one;
// - a library name the catalogue does not hold falls back to the closed form.
TEST(ProfileBuild, TorsionOfRolledSectionsAgainstPublishedValues) {
    struct Case {
        const char *name;
        int type;
        double h, b, t_w, t_f, r, I_t, I_w;  // mm; cm4, cm6
    } cases[] = {
        {"IPE200", 4, 200, 100, 5.6, 8.5, 12, 6.98, 12.99e3},
        {"IPE300", 4, 300, 150, 7.1, 10.7, 15, 20.12, 125.9e3},
        {"IPE360", 4, 360, 170, 8.0, 12.7, 18, 37.32, 313.6e3},
        {"HE200B", 5, 200, 200, 9.0, 15.0, 18, 59.28, 171.1e3},
        {"HE300B", 5, 300, 300, 11.0, 19.0, 27, 185.0, 1688e3},
        {"HE500A", 5, 490, 300, 12.0, 23.0, 27, 309.3, 5643e3},
    };
    auto rolled = [](const Case &c, int origin) {
        Profile_Record p = section(c.type, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f);
        p.rolled = 1;
        p.r_top = p.r_bottom = c.r;
        p.origin = origin;
        set_name(&p, c.name);
        return p;
    };
    {
        test_support::Shipped_Catalogue catalogue;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            Profile_Record lib = rolled(c, PROFILE_ORIGIN_LIBRARY);  // as read from a file: no I_T, I_w
            ASSERT_EQ(Profile_Build(&lib, nullptr, 0, ""), 0);
            EXPECT_NEAR(lib.I_T * 1e-4, c.I_t, 0.005 * c.I_t);
            EXPECT_NEAR(lib.I_w * 1e-6, c.I_w, 0.01 * c.I_w);
            // built again (as every check does) it keeps them
            Profile_Record again = lib;
            ASSERT_EQ(Profile_Build(&again, nullptr, 0, ""), 0);
            EXPECT_EQ(again.I_T, lib.I_T);
            EXPECT_EQ(again.I_w, lib.I_w);
        }
        Profile_Record linked;
        ASSERT_EQ(Profile_Preset_IPE200(&linked), 0);
        EXPECT_NEAR(linked.I_T * 1e-4, 6.98, 0.005 * 6.98);
        EXPECT_NEAR(linked.I_w * 1e-6, 12.99e3, 0.01 * 12.99e3);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Profile_Record par = rolled(c, PROFILE_ORIGIN_PARAMETRIC);
        ASSERT_EQ(Profile_Build(&par, nullptr, 0, ""), 0);
        EXPECT_NEAR(par.I_T * 1e-4, c.I_t, 0.005 * c.I_t);
        EXPECT_NEAR(par.I_w * 1e-6, c.I_w, 0.01 * c.I_w);

        Profile_Record welded = welded_i(c.h, c.b, c.t_w, c.t_f, 5);
        ASSERT_EQ(Profile_Build(&welded, nullptr, 0, ""), 0);
        EXPECT_GT(welded.I_T, 0);
        EXPECT_LT(welded.I_T, 0.9 * par.I_T);

        Profile_Record unknown = rolled(c, PROFILE_ORIGIN_LIBRARY);
        set_name(&unknown, (std::string("NO") + c.name).c_str());  // a name no catalogue holds
        ASSERT_EQ(Profile_Build(&unknown, nullptr, 0, ""), 0);
        EXPECT_DOUBLE_EQ(unknown.I_T, par.I_T);
        EXPECT_DOUBLE_EQ(unknown.I_w, par.I_w);
    }
}

// The section values of the detail checks (the girder computed again with its stiffener sets, all
// empty here) are the member sections' rolled-section values, not the thin-walled I_T times 1.3;
// published values of the same tables as above (ArcelorMittal, "Sections and Merchant Bars").
// A stiffener adds the engine's share of it to them.
TEST(ProfileBuild, DetailSectionValuesTakeTheRolledSectionValues) {
    struct Case {
        const char *name;
        int type;
        double h, b, t_w, t_f, r, I_t, I_w;  // mm; cm4, cm6
    } cases[] = {
        {"IPE200", 4, 200, 100, 5.6, 8.5, 12, 6.98, 12.99e3},
        {"HE280A", 5, 270, 280, 8.0, 13.0, 24, 62.10, 785.4e3},
        {"HE300B", 5, 300, 300, 11.0, 19.0, 27, 185.0, 1688e3},
    };
    test_support::Shipped_Catalogue catalogue;
    for (const Case &c : cases) {
        for (int origin : {PROFILE_ORIGIN_PARAMETRIC, PROFILE_ORIGIN_LIBRARY}) {
            SCOPED_TRACE(testing::Message() << c.name << " origin " << origin);
            Profile_Record p = section(c.type, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f);
            p.rolled = 1;
            p.r_top = p.r_bottom = c.r;
            p.origin = origin;
            set_name(&p, c.name);
            ASSERT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
            QClass_Stiffener_Set none[3];
            for (QClass_Stiffener_Set &st : none) {
                st = QClass_Stiffener_Set{};
                Profile_Clear(&st.section);
            }
            Profile_Record detail = p;
            ASSERT_EQ(QClass_Compute_Section_Values(&detail, none, nullptr, 0, 0, nullptr), 0);
            EXPECT_NEAR(detail.I_T * 1e-4, c.I_t, 0.005 * c.I_t);
            EXPECT_NEAR(detail.I_w * 1e-6, c.I_w, 0.01 * c.I_w);
            EXPECT_DOUBLE_EQ(detail.I_T, p.I_T);
            EXPECT_DOUBLE_EQ(detail.I_w, p.I_w);

            // one flat 100 x 10 on the web adds about its own b t^3 / 3 = 3.33 cm4
            QClass_Stiffener_Set one[3];
            for (QClass_Stiffener_Set &st : one) {
                st = QClass_Stiffener_Set{};
                Profile_Clear(&st.section);
            }
            one[0].count = 1;
            one[0].section = section(1, 100, 10, 0, 0);
            one[0].position[0] = (c.h - 2 * c.t_f) / 2;
            Profile_Build(&one[0].section, nullptr, 0, "");
            Profile_Record stiffened = p;
            ASSERT_EQ(QClass_Compute_Section_Values(&stiffened, one, nullptr, 0, 0, nullptr), 0);
            EXPECT_NEAR((stiffened.I_T - p.I_T) * 1e-4, 3.33, 0.2 * 3.33);
        }
    }
}

TEST(ProfileBuild, LibraryNamesAndFinish) {
    struct Case {
        const char *in, *out;
    } names[] = {{"HEA200", "HE200A"}, {"HEB 300", "HE 300B"}, {"hem100", "HE100M"},
                 {"HE200A", "HE200A"}, {"IPE200", "IPE200"},   {"HEX200", "HEX200"}};
    for (const Case &c : names) {
        char name[PROFILE_NAME_LEN + 1];
        std::snprintf(name, sizeof name, "%-39s", c.in);
        Profile_Normalize_HE_Name(name);
        EXPECT_EQ(std::string(name, std::strlen(c.out)), c.out) << c.in;
    }
    Profile_Record he = section(5, 190, 6.5, 200, 10, 200, 10);
    he.origin = PROFILE_ORIGIN_LIBRARY;
    set_name(&he, "HEA200");
    ASSERT_EQ(Profile_Build(&he, nullptr, 0, ""), 0);
    EXPECT_EQ(std::string(he.name, 6), "HE200A");

    struct Tube {
        const char *name;
        int origin, entered, hot;
    } tubes[] = {{"R 88.9 x 5.0(w)", PROFILE_ORIGIN_LIBRARY, 0, 1},
                 {"R 88.9 x 5.0(k)", PROFILE_ORIGIN_LIBRARY, 1, 0},
                 {"Rohr", PROFILE_ORIGIN_PARAMETRIC, 1, 1},
                 {"Rohr", PROFILE_ORIGIN_PARAMETRIC, 0, 0}};
    for (const Tube &t : tubes) {
        Profile_Record p = section(9, 88.9, 5, 0, 0);
        p.origin = t.origin;
        p.hot_finished = t.entered;
        set_name(&p, t.name);
        ASSERT_EQ(Profile_Build(&p, nullptr, 0, ""), 0) << t.name;
        EXPECT_EQ(p.hot_finished, t.hot) << t.name;
    }
    Profile_Record flat = section(1, 100, 10, 0, 0);
    flat.hot_finished = 1;
    Profile_Build(&flat, nullptr, 0, "");
    EXPECT_EQ(flat.hot_finished, 0);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
