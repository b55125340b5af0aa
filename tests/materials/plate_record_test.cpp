// Plate record: dimension messages, round plates, shear and tension resistances with their
// reports, file record.
#include <gtest/gtest.h>

#include <cmath>

#include "plat_headless.h"
#include "plate_record.h"
#include "records_test_util.h"

namespace BRACKET_TEST_FILE_ID {

using records_test::capture;
using records_test::cp;
using records_test::read_from;

namespace {

// The record is cleared first so that unset members have defined values, and the material check
// comes last because it takes the thickness. Without further changes the plate is S235.
Plate_Record plate(double t, double b, double l)
{
    Plate_Record p;
    Plate_Clear(&p);
    p.t = t;
    p.b = b;
    p.l = l;
    Mat_Check_Plausibility(&p.mat, t, nullptr, 0, nullptr);
    return p;
}

TEST(Plate, DimensionCheck)
{
    plat::headless::begin_test(0);
    Plate_Record p = plate(0, 100, 200);
    // A return of 1 means that a dimension was refused. With 1 as the third argument the same
    // sentence, with the caller's prefix, is expected both in the written report and in a message
    // box.
    std::string text = capture([&](FILE *l) { EXPECT_EQ(Plate_Check_Dimensions(&p, l, 1, 0x71, "Kopfplatte: "), 1); });
    // the limit is stated as it is tested: 0.0 is below 0.1, never "below 0"
    EXPECT_NE(text.find(cp("Kopfplatte: Blechdicke t = 0.0 mm < 0.1 mm")), std::string::npos) << text;
    EXPECT_EQ(text.find(cp("< 0 mm")), std::string::npos) << text;
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cp("Kopfplatte: Blechdicke t = 0.0 mm < 0.1 mm"));
    plat::headless::end_test();

    // A round plate may come without a length: l = 0 would be too small, but it is replaced by the
    // diameter 80 and the check returns 0. The report file and the prefix may both be null.
    Plate_Record round = plate(10, 80, 0);
    EXPECT_EQ(Plate_Check_Dimensions(&round, nullptr, 0, 0x150, nullptr), 0);
    EXPECT_DOUBLE_EQ(round.l, 80);   // the length becomes the diameter
    // 0x30 asks for width and length only, and the length of 100 is fine, so the refusal comes
    // from the width of 0.
    Plate_Record no_width = plate(10, 0, 100);
    text = capture([&](FILE *l) { EXPECT_EQ(Plate_Check_Dimensions(&no_width, l, 0, 0x30, nullptr), 1); });
    EXPECT_NE(text.find("Blechbreite b = 0.0 mm"), std::string::npos);
}

TEST(Plate, LimitThickness)
{
    plat::headless::begin_test(0);
    struct Case {
        double t;
        int own, result;
        double t_after;
        int own_after;
        size_t boxes;
    };
    // 80.05 is close enough to the limit to be set to 80.0 without a message. 80.2 is not: the
    // thickness stays, the material switches to own values, a box appears and the result is 1.
    // With own values already set, 120 passes untouched.
    const Case cases[] = {{80.05, 0, 0, 80.0, 0, 0}, {80.2, 0, 1, 80.2, 1, 1}, {120, 1, 0, 120, 1, 0}, {60, 0, 0, 60, 0, 0}};
    for (const Case &c : cases) {
        // Boxes are counted per case, so those of the case before must be removed first.
        plat::headless::clear_log();
        Plate_Record p = plate(c.t, 100, 100);
        // The flag is set after the helper has run its material check, so it reaches
        // Plate_Limit_Thickness exactly as the case gives it.
        p.mat.own_values = c.own;
        EXPECT_EQ(Plate_Limit_Thickness(&p, "Stirnplatte: ", 1), c.result) << c.t;
        EXPECT_DOUBLE_EQ(p.t, c.t_after) << c.t;
        EXPECT_EQ(p.mat.own_values, c.own_after) << c.t;
        EXPECT_EQ(plat::headless::boxes().size(), c.boxes) << c.t;
    }
    plat::headless::end_test();
}

TEST(Plate, ShearResistance)
{
    // V_pl,Rd = 235 * 10 * 200 / (sqrt3 * 1.0) = 271354.63 N; V_u,Rd = 360 * 10 * 160 / (sqrt3 * 1.25)
    // = 266043.00 N.
    std::string text;
    double V = 0;
    // The net width equals the gross width of 200, so nothing is deducted: only the yield
    // resistance counts and the report must not show a minimum of two values.
    text = capture([&](FILE *l) { V = Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, l, 2, "h"); });
    EXPECT_NEAR(V, 271354.63, 0.01);
    EXPECT_NE(text.find(cp("Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN")),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("min("), std::string::npos);

    // With 160 mm left of 200 both resistances are worked out and written, 271.35 kN and 266.04
    // kN, and the smaller one is returned.
    text = capture([&](FILE *l) { V = Plate_Shear_Resistance(235, 360, 10, 200, 160, 1.0, 1.25, l, 1, "h"); });
    EXPECT_NEAR(V, 266043.00, 0.01);
    EXPECT_NE(text.find(" = 271.35 kN"), std::string::npos);
    EXPECT_NE(text.find(" = 266.04 kN"), std::string::npos);
    EXPECT_NE(text.find(cp("= min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 266.04 kN")), std::string::npos) << text;
    // Factors of 0 must give a resistance of exactly 0 and not a division by zero. The report file
    // may be null here as well.
    EXPECT_EQ(Plate_Shear_Resistance(235, 360, 10, 200, 200, 0.0, 0.0, nullptr, 0, "h"), 0.0);
}

TEST(Plate, TensionResistance)
{
    // N_pl,Rd = 200 * 235 * 10 / 1.0 = 470 kN; N_u,Rd = 0.9 * 10 * 360 * 178 / 1.25 = 461.38 kN.
    struct Case {
        double b_net;
        int net_with_fy;
        double gamma_M0, expected;
    };
    // With b_net = 200 there is no deduction and only the yield value 200 * 235 * 10 counts. With
    // 178 the net value 461376 is smaller and governs. The flag net_with_fy replaces it by 178 *
    // 235 * 10 = 418300. A gamma_M0 of 0 switches off the yield part: nothing remains for the full
    // width, but the net value remains for 178.
    const Case cases[] = {
        {200, 0, 1.0, 470000},
        {178, 0, 1.0, 461376},
        {178, 1, 1.0, 418300},   // b_net f_y t / gamma_M0
        {200, 0, 0.0, 0},
        {178, 0, 0.0, 461376},   // only the net section counts
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Plate_Tension_Resistance(235, 360, 10, 200, c.b_net, 0.5, c.net_with_fy, c.gamma_M0, 1.25,
                                             nullptr, 0),
                    c.expected, 0.01)
            << c.b_net << " " << c.net_with_fy << " " << c.gamma_M0;
    // The net-only branch labels the factor gamma_M2.
    std::string text =
        capture([&](FILE *l) { Plate_Tension_Resistance(235, 360, 10, 200, 178, 0.9, 0, 0.0, 1.25, l, 2); });
    EXPECT_NE(text.find(cp("└╬\\M2╬r = 1.25")), std::string::npos) << text;
    EXPECT_EQ(text.find(cp("└╬\\Mu╬r")), std::string::npos) << text;
    // With gamma_M0 = 1.0 the report shows both ways, the yield resistance of 470.00 kN and the
    // governing net resistance of 461.38 kN.
    text = capture([&](FILE *l) { Plate_Tension_Resistance(235, 360, 10, 200, 178, 0.9, 0, 1.0, 1.25, l, 2); });
    EXPECT_NE(text.find(cp("N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN")), std::string::npos) << text;
    EXPECT_NE(text.find(cp("b╬\\net╬r = 178.0 mm")), std::string::npos) << text;
    EXPECT_NE(text.find(" = 461.38 kN"), std::string::npos) << text;
}

TEST(Plate, FileRecord)
{
    Plate_Record p = plate(12, 150, 300);
    p.mat.grade = 2;
    // The grade was changed after the helper's check, so the material is checked again before it
    // is written.
    Mat_Check_Plausibility(&p.mat, 12, nullptr, 0, nullptr);
    std::string text = capture([&](FILE *l) { EXPECT_EQ(Plate_Write(l, &p), 0); });
    Plate_Record r;
    Plate_Clear(&r);
    ASSERT_EQ(read_from(text, [&](FILE *l) { return Plate_Read(l, &r); }), 0);
    EXPECT_EQ(Plate_Equals(&p, &r), 1);
    // The length and the grade are compared on their own too, so the test does not depend on which
    // members Plate_Equals looks at.
    EXPECT_DOUBLE_EQ(r.l, 300);
    EXPECT_EQ(r.mat.grade, 2);

    // Message recording starts only here because the broken record below is expected to raise a
    // box. The record ends after its second line, so the read must return 1 and report it exactly
    // once.
    plat::headless::begin_test(0);
    EXPECT_EQ(read_from(" 1\n 10 100 200\n", [&](FILE *l) { return Plate_Read(l, &r); }), 1);
    EXPECT_EQ(plat::headless::boxes().size(), 1u);
    plat::headless::end_test();
}

TEST(Plate, ReportLine)
{
    Plate_Record p = plate(10, 120, 250);
    // 0x71 contains the bits 0x40, 0x20 and 0x10, so all three dimensions appear, and the last
    // argument becomes the subscript of each symbol.
    std::string text = capture([&](FILE *l) { Plate_Print(&p, l, 0x71, 0, "p"); });
    EXPECT_NE(text.find(cp("Dicke t╬\\p╬r = 10.0 mm,  Breite b╬\\p╬r = 120.0 mm,  Länge l╬\\p╬r = 250.0 mm,  Stahlgüte S235")),
              std::string::npos)
        << text;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
