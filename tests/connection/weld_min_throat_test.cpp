// The minimum fillet throat of 3 mm (EN 1993-1-8, 4.5.2(2)) at one threshold for every rule that
// uses it: the rule itself, the throat rules that mark a weld, the welded section's throats and
// the connection's stiffener, web-plate and rib welds, which are raised to it.
#include "anschluss_check_steps.h"
#include "anschluss_normalise.h"
#include "anschluss_test_util.h"
#include "rec_version.h"
#include "weld_check.h"
#include "weld_data.h"
#include "welded_i_section.h"
#include "written_text.h"

#include <string>

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(WeldMinThroat, OneThresholdForEveryRule) {
    anschluss_test::Program_Guard guard{181, 1};
    struct Case {
        double a;
        bool below;
    } cases[] = {{2.99, true}, {3.0 - 1e-10, false}, {3.0, false}, {3.01, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "a = " << c.a);
        EXPECT_EQ(Weld_Throat_Below_Min(c.a), c.below);
        EXPECT_EQ(Weld_Throat_To_Raise(c.a), c.below);
        const double raised = c.below ? Weld_Min_Throat : c.a;

        // the throat rules mark a weld below the minimum with the EN 1993-1-8 hint
        Weld_Record w;
        WeldChk_Clear_Weld(&w);
        w.kind = WELD_FILLET;
        w.a = c.a;
        w.angle = 90;
        Rec_EC3_1_8_Hint_Pending = 0;
        WeldChk_Check_Throat_Rules(&w, 10, 10, 0, 0, nullptr, 0, "", 0);
        EXPECT_EQ(Rec_EC3_1_8_Hint_Pending != 0, c.below);
        Rec_EC3_1_8_Hint_Pending = 0;

        // a welded section's throats
        Profile_Record p = test_support::welded_i_section(300, 8, 200, 12);
        p.a_top = p.a_bottom = c.a;
        Profile_Build(&p, nullptr, 0, "");
        EXPECT_DOUBLE_EQ(p.a_top, raised);
        EXPECT_DOUBLE_EQ(p.a_bottom, raised);

        // the rib weld of a connection side
        auto g = anschluss_test::bracket_geometry();
        g->right.rib_weld = c.a;
        EXPECT_EQ(Anschluss_Normalise_Rib_Weld(&g->right), c.below ? 1 : 0);
        EXPECT_DOUBLE_EQ(g->right.rib_weld, raised);

        // the column's stiffener welds and its web plate's weld, raised each with its line
        Anschluss_Column &col = g->column;
        col.stiffeners = 1;
        col.stiffener_plate.t = 12;
        col.stiffener_weld_flange = col.stiffener_weld_web = c.a;
        col.web_plate_count = 1;
        col.web_plate.t = 10;
        col.web_plate_weld = c.a;
        const std::string text = written_text([&](FILE *f) { Anschluss_Normalise_Column(&col, 0, f, 0, 0); });
        EXPECT_EQ(col.stiffener_weld_flange, raised);
        EXPECT_EQ(col.stiffener_weld_web, raised);
        EXPECT_EQ(col.web_plate_weld, raised);
        EXPECT_EQ(anschluss_test::count_of(text, "wird auf"), c.below ? 3U : 0U) << text;
    }
    // no weld is no weld, not a throat to raise
    EXPECT_FALSE(Weld_Throat_To_Raise(0.01));
    EXPECT_TRUE(Weld_Throat_Below_Min(0.0));
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
