// A PNG snapshot of a two-page register dialog drawn headless: while the dialog is open the
// screen is checked for its title bar, register labels, field text and the page's box, the other
// page is selected, and the file is written and read back. No image is kept.
#include "plat_script.h"
#include "regdlg_demo.h"
#include "svarea.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string g_shot;
unsigned g_box_first = 0, g_box_second = 0, g_title_bar = 0, g_area_bg = 0;
bool g_texts_first = false, g_field_first = false, g_page2_label = false, g_png = false;

int check_screen(int code) {
    int x0 = 0, y0 = 0;
    RegDlg_Get_Sheet_Origin(&x0, &y0);
    if (code == 777) {
        g_box_first = plat::pixel_rgb(x0 + kRegDemoBoxX, y0 + kRegDemoBoxY);
        g_title_bar = plat::pixel_rgb(x0 + kRegDemoTitleX, y0 + kRegDemoTitleY);
        g_area_bg = plat::pixel_rgb(x0 + kRegDemoPageX, y0 + kRegDemoPageY);
        g_texts_first = plat::find_drawn_text("Allgemein") && plat::find_drawn_text("Lasten") &&
                        plat::find_drawn_text("Konsole bearbeiten") && plat::find_drawn_text("Hilfe");
        g_field_first = plat::find_drawn_text("   30.00") != nullptr;
        plat::script_click(x0 + kRegDemoTab2X, y0 + kRegDemoTab2Y);  // the second register member
        plat::script_code(778);
        return 1;
    }
    if (code == 778) {
        g_box_second = plat::pixel_rgb(x0 + kRegDemoBoxX, y0 + kRegDemoBoxY);
        g_page2_label = plat::find_drawn_text("Anzahl") != nullptr;
        g_png = plat::snapshot_png(g_shot.c_str());
        plat::script_code(200);
        return 1;
    }
    return 0;
}

// The register dialog keeps its centre from its first opening for the rest of the run: the screen
// is the size the other dialog tests take, so that their dialogs stand where they expect them.
TEST(RegDlgSnapshot, TwoPageDialogOnTheScreenAndAsPng) {
    plat::script_reset(1024, 768);
    SvArea_Close_All();
    g_shot = testing::TempDir() + "regdlg_snapshot_" + std::to_string(getpid()) + ".png";
    RegDemo_Record rec;
    g_regdemo = &rec;
    RegDemo demo;
    demo.d.button = check_screen;
    plat::script_code(777);
    EXPECT_EQ(RegDlg_Run_Register(&demo.d, 2, demo.pages), 1);
    EXPECT_EQ(demo.d.last_page, 1);

    EXPECT_TRUE(g_texts_first);
    EXPECT_TRUE(g_field_first);
    EXPECT_EQ(g_title_bar, 0x005493u);   // the sheet's title bar
    EXPECT_EQ(g_area_bg, 0xFFFBF0u);     // the page's background
    EXPECT_EQ(g_box_first, 0x0000C8u);   // the blue box of the first page
    EXPECT_EQ(g_box_second, 0xC80000u);  // the red box of the second page
    EXPECT_TRUE(g_page2_label);
    EXPECT_DOUBLE_EQ(rec.stress, 30000.0);

    ASSERT_TRUE(g_png);
    FILE *f = std::fopen(g_shot.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[8] = {0};
    EXPECT_EQ(std::fread(head, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(head), 8), std::string("\x89PNG\r\n\x1a\n", 8));
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(g_shot.c_str());
    else std::printf("%s\n", g_shot.c_str());
    plat::script_reset(1024, 768);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
