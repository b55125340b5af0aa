// The stress check by cross-section class: zero forces, a section without compressed plates, the
// class from the three limit ratios, and the c/t lines of an I section in bending.
#include "stress_checks.h"

#include "olist_listing.h"
#include "plat_cp850.h"
#include "qclass_test_util.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using qclass_test::section;

bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

struct Outcome {
    int result = -1;
    double U_ct = -1;
    std::string text;
};

Outcome check(const Profile_Record &p, int method, double N, double M_y, int level) {
    Outcome r;
    test_support::Listing list;
    r.result = Stress_Class_Check(&p, 1.0, 0, 0, 0, method, N, M_y, 0, 0, 0, 0, 0, 0, &r.U_ct, list.f, level);
    r.text = list.text();
    return r;
}

TEST(StressClassCheck, ClassFromTheLimitRatios) {
    struct Case {
        double r1, r2, r3;
        int cls;
    };
    const Case cases[] = {
        {0.8, 1.2, 0.9, 3},   // r2 beyond its limit, r3 valid and above r1
        {0.5, 0.7, 0.9, 3},   // r1 < r2 < r3, all valid
        {0.5, 0.7, 1.2, 2},   // r3 beyond its limit
        {0.5, 0.4, 0.3, 1},   // r1 valid and governing
        {1.5, 2.0, 3.0, 3},   // nothing valid
    };
    for (const Case &c : cases) EXPECT_EQ(Stress_Class_Of_Ratios(c.r1, c.r2, c.r3), c.cls) << c.r1 << " " << c.r2;
}

TEST(StressClassCheck, NothingToCheck) {
    Profile_Record i = section(4, 300, 8, 200, 15, 200, 15);
    ASSERT_EQ(Profile_Build(&i, nullptr, 0, ""), 0);
    // all forces zero: the purple line, no verification switch needed
    Outcome r = check(i, 0, 0, 0, 1);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(has(r.text, "Schnittgrößen = 0: Nachweis nicht erforderlich "_cp));
    EXPECT_TRUE(has(r.text, Rec_Verdict_Purple_Marks()));
    // tension alone compresses no plate: no utilisation, nothing written
    r = check(i, 0, 500, 0, 2);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.U_ct, 0);
    EXPECT_EQ(r.text, "");
}

TEST(StressClassCheck, BendingOfAnISection) {
    // a slender welded I: web 300/4, flanges 200/8
    Profile_Record i = section(4, 316, 4, 200, 8, 200, 8);
    ASSERT_EQ(Profile_Build(&i, nullptr, 0, ""), 0);
    const Outcome r2 = check(i, 0, 0, 100, 2);
    EXPECT_EQ(r2.result, 0);
    ASSERT_GT(r2.U_ct, 0.001) << r2.text;
    EXPECT_TRUE(has(r2.text, "Querschnitt in Klasse ")) << r2.text;
    EXPECT_TRUE(has(r2.text, "c/t-Nachweis: ")) << r2.text;
    EXPECT_TRUE(has(r2.text, "(bzgl. Querschnittsklasse 3)")) << r2.text;
    // the plastic method compares with the limit of class 2, which is smaller
    const Outcome p = check(i, 1, 0, 100, 2);
    EXPECT_GT(p.U_ct, r2.U_ct);
    EXPECT_TRUE(has(p.text, "(bzgl. Querschnittsklasse 2)"));
    // level 0: one line with the utilisation and its verdict
    const Outcome r0 = check(i, 0, 0, 100, 0);
    char line[64];
    std::snprintf(line, sizeof line, "U\xCE\\c/t\xCEr = %.3lf  ", r2.U_ct);
    EXPECT_TRUE(has(r0.text, line)) << r0.text;
    EXPECT_FALSE(has(r0.text, "Klasse"));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
