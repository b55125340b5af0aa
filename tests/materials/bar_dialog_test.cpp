// The bar dialog "Bew.fläche Stabstahl" driven headless: labels, the areas of the chosen bars and
// their sum, the counts kept across calls, a cancel, and the dialog's place on the screen.
#include "bar_helpers.h"

#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// The dialog stands in the middle of a 1024 x 768 screen: corner (403, 219).
const int kX1 = 512 - 109, kY1 = 384 - 165;

int field_y(int i) { return kY1 + 42 + 25 * i + 8; }

TEST(BarDialog, AddsUpTheChosenBarsAndKeepsTheCounts) {
    plat::script_reset(1024, 768);
    for (int i = 0; i < 9; ++i) Bar_Dialog_Counts()[i] = 0;
    // 4 bars of 16 mm (field 5) typed, 2 of 20 mm (field 6) by two steps up, then OK
    std::string script = "click " + std::to_string(kX1 + 20) + " " + std::to_string(field_y(5)) + "\nedit 4\n";
    for (int k = 0; k < 2; ++k)
        script += "click " + std::to_string(kX1 + 13 + 25 + 6) + " " + std::to_string(kY1 + 42 + 25 * 6 + 3) + "\n";
    script += "code 2\n";
    ASSERT_EQ(plat::script_load(script), 0);
    double area = Bar_Area_Dialog();
    // 4 x 2.0106 + 2 x 3.1416 = 8.04 + 6.28 cm2 (each rounded to 6 decimals in m2)
    EXPECT_NEAR(area, 0.000804 + 0.000628, 1e-12);
    EXPECT_EQ(Bar_Dialog_Counts()[5], 4);
    EXPECT_EQ(Bar_Dialog_Counts()[6], 2);

    EXPECT_NE(plat::find_drawn_text("Bew.fläche Stabstahl"_cp), nullptr);
    const plat::Drawn_Text *label = plat::find_drawn_text("\x8C 16 =");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, kX1 + 68);
    EXPECT_NE(plat::find_drawn_text("\x8C 28 ="), nullptr);
    EXPECT_EQ(plat::find_drawn_text("\x8C 32 ="), nullptr);  // the 32 mm bar is not offered
    EXPECT_NE(plat::find_drawn_text("  8.04 cm²"_cp), nullptr);
    EXPECT_NE(plat::find_drawn_text(" 14.32 cm²"_cp), nullptr);  // the sum
    EXPECT_NE(plat::find_drawn_text("\xB2 ="), nullptr);

    // a second call shows the counts again; a cancel answers -1 and keeps what was typed
    plat::clear_texts_drawn();
    ASSERT_EQ(plat::script_load("click " + std::to_string(kX1 + 20) + " " + std::to_string(field_y(0)) +
                                "\nedit 3\ncode 1\n"),
              0);
    EXPECT_EQ(Bar_Area_Dialog(), -1);
    EXPECT_NE(plat::find_drawn_text(" 14.32 cm²"_cp), nullptr);
    EXPECT_EQ(Bar_Dialog_Counts()[0], 3);
    EXPECT_EQ(Bar_Dialog_Counts()[5], 4);

    plat::script_code(2);
    EXPECT_NEAR(Bar_Area_Dialog(), 0.000085 + 0.000804 + 0.000628, 1e-12);  // 3 x 0.283 cm2, rounded
    plat::script_reset(1024, 768);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
