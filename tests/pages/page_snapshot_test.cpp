// A PNG snapshot of a small page (labels, fields, a choice list, sliders) drawn headless: the
// file is written and read back, and a few pixels and drawn texts are checked, before and after
// a click on the check box. No image is kept.
#include "demo_page.h"
#include "plat_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

int dark_pixels(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((plat::pixel_rgb(x, y) & 0xFF) < 0x40) ++n;
    return n;
}

TEST(PageSnapshot, PageIsDrawnWithItsElementsAndWrittenAsPng) {
    plat::script_reset(800, 600);
    SvArea_Close_All();
    Demo_Page page = demo_open(800, 600);
    Demo_Record rec;
    demo_build(page, rec);

    // drawn texts: heading, label with an umlaut (code page 850), field values, the chosen item
    for (const char *t : {"Konsole", "L\x84nge [mm]", "    12.5", "Konsole     ", "geschraubt", "Form B"})
        EXPECT_NE(plat::find_drawn_text(t), nullptr) << t;
    EXPECT_EQ(plat::find_drawn_text("geschweisst"), nullptr);  // only the chosen item shows
    // the red rectangle at content (20, 190)-(60, 200)
    EXPECT_EQ(plat::pixel_rgb(kDemoLeft + 40, kDemoTop + 195), 0xC80000u);
    // white box behind the enabled numeric field, area background beside it
    EXPECT_EQ(plat::pixel_rgb(kDemoLeft + 147, kDemoTop + 40), 0xFFFFFFu);
    EXPECT_EQ(plat::pixel_rgb(kDemoLeft + 400, kDemoTop + 300), 0xFFFBF0u);
    // both sliders are on: their tracks show beside and below the view
    EXPECT_EQ(plat::pixel_rgb(782, 555), 0xE6E6E6u);
    EXPECT_EQ(plat::pixel_rgb(700, 582), 0xE6E6E6u);

    int box_x = kDemoLeft + 40 - 20, box_y = kDemoTop + 110 - 10;
    int before = dark_pixels(box_x + 2, box_y + 2, box_x + 10, box_y + 10);
    plat::script_click(kDemoLeft + 45, kDemoTop + 106);
    plat::script_code(2);
    while (demo_pass(page, rec) != 2) {}
    EXPECT_EQ(rec.check, 1);
    EXPECT_GT(dark_pixels(box_x + 2, box_y + 2, box_x + 10, box_y + 10), before + 5);  // the tick

    std::string path = testing::TempDir() + "page_snapshot_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(plat::snapshot_png(path.c_str()));
    FILE *f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[8] = {0};
    EXPECT_EQ(std::fread(head, 1, 8, f), 8u);
    std::fseek(f, 0, SEEK_END);
    EXPECT_GT(std::ftell(f), 1000);
    std::fclose(f);
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(path.c_str()); else std::printf("%s\n", path.c_str());
    EXPECT_EQ(std::string(reinterpret_cast<char *>(head), 8), std::string("\x89PNG\r\n\x1a\n", 8));

    demo_close(page);
    plat::script_reset(800, 600);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
