// Web root width at a flange of welded and rolled I sections, its printed derivation, and the
// sections that have none.
#include "details_webroot.h"

#include "olist_para.h"
#include "shipped_catalogue.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Throats and root radii are both filled in whichever kind is asked for, and flange thicknesses
// and throats differ top to bottom, so a width taken from the wrong set or the wrong flange gives
// another number.
Profile_Record section(int type, int rolled) {
    Profile_Record p;
    Profile_Clear(&p);
    p.type = type;
    p.rolled = rolled;
    p.t_w = 10;
    p.t_o = 20;
    p.t_u = 15;
    p.a_top = 5;
    p.a_bottom = 4;
    p.r_top = p.r_bottom = 27;
    return p;
}

std::string listed(const Profile_Record &p, int upper, int mode) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    Details_Web_Root_Width(&p, upper, f, mode);
    OList_End_Paragraph(f);
    // With open_memstream, buf and len are only valid after a flush or close, so the string is
    // copied after this call; the buffer then belongs to the caller and is freed here.
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

TEST(WebRootWidth, WidthsOfTheWorkedExamples) {
    // welded: 10 + 2 x 20 + 2 sqrt2 x 5 = 64.142; lower flange 10 + 30 + 2 sqrt2 x 4 = 51.314
    const Profile_Record w = section(4, 0);
    EXPECT_NEAR(Details_Web_Root_Width(&w, 1, nullptr, 2), 64.142, 0.001);
    EXPECT_NEAR(Details_Web_Root_Width(&w, 0, nullptr, 2), 51.314, 0.001);
    // rolled: 11.5 + 2 x 19 + (4 - 2 sqrt2) x 27 = 81.132
    Profile_Record r = section(5, 1);
    r.t_w = 11.5;
    r.t_o = 19;
    EXPECT_NEAR(Details_Web_Root_Width(&r, 1, nullptr, 0), 81.132, 0.001);
    // IPE 200 at its lower flange: 5.6 + 17 + 1.1716 x 12 = 36.66
    Profile_Record ipe;
    {
        test_support::Shipped_Catalogue catalogue;
        // ipe is not cleared beforehand, so a failed preset must end the test before the width is
        // read from it.
        ASSERT_EQ(Profile_Preset_IPE200(&ipe), 0);
    }
    EXPECT_NEAR(Details_Web_Root_Width(&ipe, 0, nullptr, 0), 36.66, 0.005);
    // These types must give exactly 0 and print no formula, even with rolled set and radii
    // present.
    for (int type : {1, 3, 9, 11, 16}) {
        const Profile_Record other = section(type, 1);
        EXPECT_DOUBLE_EQ(Details_Web_Root_Width(&other, 1, nullptr, 2), 0.0) << type;
        EXPECT_EQ(listed(other, 1, 2).find("t\xCE\\f"), std::string::npos);
    }
    EXPECT_DOUBLE_EQ(Details_Web_Root_Width(nullptr, 1, nullptr, 2), 0.0);
}

TEST(WebRootWidth, PrintedFormulaByMode) {
    const Profile_Record w = section(4, 0);
    // A hex escape takes in all hex digits that follow, so text starting with 0-9 or a-f after
    // \xCE needs a split literal.
    const std::string dot = "\xCE/.\xCEr";
    const std::string one = listed(w, 1, 1);
    EXPECT_NE(one.find("2" + dot + "t\xCE\\f\xCEr + t\xCE\\w\xCEr + 2.828" + dot + "a\xCE\\w\xCEr = 64.1 mm"),
              std::string::npos);
    // Mode 1 prints the formula and result only; mode 3 appends the input values.
    EXPECT_EQ(one.find("t\xCE\\f\xCEr = 20.0 mm"), std::string::npos);
    EXPECT_NE(listed(w, 1, 3).find(",  t\xCE\\f\xCEr = 20.0 mm, t\xCE\\w\xCEr = 10.0 mm"), std::string::npos);
    // 4 - 2 sqrt2 = 1.1716, printed as 1.172.
    EXPECT_NE(listed(section(5, 1), 0, 1).find("1.172" + dot + "r = "), std::string::npos);
    EXPECT_EQ(listed(w, 1, 0).find("mm"), std::string::npos);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
