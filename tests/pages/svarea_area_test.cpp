// View-area records and operations: the pool of 20 areas, slider reductions, short-key settings,
// scroll fractions, scrolling by a delta and into view, and clearing that keeps the position.
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Fixture for tests that work on real area records within one property sheet. The areas are closed
// before and after each test because the pool outlives it: the tests count on handles starting at
// 0 and on free places.
struct Areas : ::testing::Test {
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(800, 600);
    }
};

TEST_F(Areas, TwentyFirstCreateFailsWithTheMessageAndClosedHandlesAreReused) {
    // Handles are handed out in order from 0; the assertion stops the test at once if the pool was
    // not empty.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(SvArea_Create(0, 0, 100, 100, 0, 0), i);
    // Capturing has to start before the failing call, as the message goes straight to standard
    // output.
    testing::internal::CaptureStdout();
    EXPECT_EQ(SvArea_Create(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    SvArea_Set_Background(-1, 5);  // a failed handle is ignored everywhere
    EXPECT_EQ(SvArea_Get_Background(-1), -1);
    SvArea_Close(7);
    EXPECT_EQ(SvArea_Get_Background(7), -1);
    // The other nineteen areas are still open, so 7 is the only place the new one can get.
    EXPECT_EQ(SvArea_Create(0, 0, 100, 100, 0, 0), 7);
}

TEST_F(Areas, SlidersReduceTheVisibleRectangle) {
    const int W = 800, H = 600;
    // The last two arguments ask for the horizontal and the vertical slider. Each takes 17 pixels
    // off the far edge: W - 14 - 17 = W - 31.
    int both = SvArea_Create(9, 55, W - 14, H - 14, 1, 1);
    SvArea_Record *r = SvArea_Get_Record(both);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x1, 9);
    EXPECT_EQ(r->y1, 55);
    EXPECT_EQ(r->x2, W - 31);
    EXPECT_EQ(r->y2, H - 31);
    int v = SvArea_Create(0, 0, 100, 100, 0, 1);
    // The vertical slider alone narrows the width, 100 - 17 = 83, and leaves the height.
    EXPECT_EQ(SvArea_Get_Record(v)->x2, 83);
    EXPECT_EQ(SvArea_Get_Record(v)->y2, 100);
    EXPECT_EQ(SvArea_Get_Background(v), Nearest_Color_Index(255, 251, 240));
}

TEST_F(Areas, ShortKeySettingsTakeOneLeadingNumber) {
    struct Case {
        const char *text;
        int value;
    } cases[] = {{"1", 1}, {"1 und mehr", 1}, {"", 0}, {"ja", 0}, {"-2", -2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        plat::set_user_string("UseSheetOkShortKey", c.text);
        // A changed user string takes effect only once it is read again, hence the call after each
        // change. The string goes back to "0" so that no setting is carried into later tests.
        SvArea_Read_Short_Keys();
        EXPECT_EQ(SvArea_Short_Key_Setting(1), c.value);
        plat::set_user_string("UseSheetOkShortKey", "0");
        SvArea_Read_Short_Keys();
    }
}

TEST_F(Areas, ScrollFractionsAndDeltas) {
    int h = SvArea_Create(0, 0, 217, 217, 1, 1);  // view 200 x 200
    SvArea_Record *r = SvArea_Get_Record(h);
    // The extent is set directly in the record, which spares the test adding content of that size.
    r->extent_w = 600, r->extent_h = 1000;        // range 400 x 800
    // A fraction above 1 is cut to 1: x = 1 x 400, y = 0.25 x 800.
    SvArea_Set_Scroll_Fraction(h, 1.5, 0.25);
    EXPECT_EQ(r->scroll_x, 400);
    EXPECT_EQ(r->scroll_y, 200);
    // A negative fraction leaves its axis alone rather than going to the start: x stays at 400.
    SvArea_Set_Scroll_Fraction(h, -1, 0.5);
    EXPECT_EQ(r->scroll_x, 400);
    EXPECT_EQ(r->scroll_y, 400);
    double fx, fy;
    SvArea_Apply_Extent(h);
    SvArea_Get_Scroll_Fraction(h, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 1.0);
    EXPECT_DOUBLE_EQ(fy, 0.5);
    int dx = -500, dy = 100;
    // The deltas are also outputs: from x = 400 only 400 of the 500 pixels can be moved, and the
    // caller gets back the distance really scrolled.
    SvArea_Scroll_By(h, &dx, &dy);
    EXPECT_EQ(dx, -400);  // cut at the start
    EXPECT_EQ(dy, 100);
    EXPECT_EQ(r->scroll_x, 0);
    EXPECT_EQ(r->scroll_y, 500);

    int fits = SvArea_Create(300, 0, 400, 100, 0, 1);
    SvArea_Record *f = SvArea_Get_Record(fits);
    // The height of 50 is less than the view's 100, so the vertical range would be negative; the
    // fraction read back is then 0.
    f->extent_w = 500, f->extent_h = 50;
    SvArea_Set_Scroll_Fraction(fits, 0.5, 0.5);
    EXPECT_EQ(f->scroll_x, 0);  // no horizontal slider: unchanged
    SvArea_Get_Scroll_Fraction(fits, &fx, &fy);
    EXPECT_EQ(fy, 0.0);         // content fits the view
}

TEST_F(Areas, ScrollIntoViewMovesInTenStepsOrNotAtAll) {
    int h = SvArea_Create(0, 0, 217, 217, 1, 1);
    SvArea_Record *r = SvArea_Get_Record(h);
    r->extent_w = 600, r->extent_h = 1000;
    SvArea_Apply_Extent(h);
    SvArea_Scroll_Into_View(h, 10, 10, 50, 50);  // already visible
    // No sleep shows that no step was made; a real move below takes 300 ms, ten steps of 30.
    EXPECT_EQ(plat::sleep_total_ms(), 0);
    SvArea_Scroll_Into_View(h, 10, 500, 50, 540);  // below: the bottom edge is aligned
    EXPECT_EQ(plat::sleep_total_ms(), 300);
    EXPECT_EQ(r->scroll_x, 0);
    EXPECT_EQ(r->scroll_y, 540 - 200);
    // Each axis moves by the least needed: the right edge is aligned at 500 - 200 = 300, and the
    // top edge at 100 because the target lies above the current 340.
    SvArea_Scroll_Into_View(h, 450, 100, 500, 120);  // right and above
    EXPECT_EQ(r->scroll_x, 500 - 200);
    EXPECT_EQ(r->scroll_y, 100);
}

TEST_F(Areas, ClearKeepsTheScrollPositionForTheRebuild) {
    int h = SvArea_Create(0, 0, 217, 217, 1, 1);
    SvArea_Add_Filled_Rect(h, 0, 0, 600, 1000, Plat_Rgb(0, 0, 0));
    SvArea_Apply_Extent(h);
    // The sliders are moved through the toolkit's own area id, not through an SvArea call, so
    // clearing has to keep a position that the record was not told of.
    Set_Scrollable_Area_PS(SvArea_Get_Record(h)->area_id, 50, 300);  // the user drags the sliders
    SvArea_Clear(h);
    int w = -1, he = -1;
    SvArea_Get_Extent(h, &w, &he);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(he, 0);
    SvArea_Add_Filled_Rect(h, 0, 0, 600, 1000, Plat_Rgb(0, 0, 0));
    // Clearing took the extent to 0, where no scroll range exists. The kept position shows again
    // once the rebuilt content is applied, as 50 and 300 lie within its range of 400 x 800.
    SvArea_Apply_Extent(h);
    int x, y;
    SvArea_Inquire_Scroll(h, &x, &y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 300);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
