// The sheet "Darstellungsoptionen": the choice of all rules or one registered program is taken over
// with "ok" and left as it was with "abbrechen" or the break key.
#include "annex_registry.h"
#include "app_numbers.h"

#include "plat_script.h"
#include "vexowin_curob.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(NadDisplayOptions, ChoiceTakenOverWithOk) {
    const std::string exec = test_support::make_temp_dir("nadd");
    for (const char *folder : {"a", "b"}) std::filesystem::create_directories(exec + "/" + folder);
    std::ofstream(exec + "/a/APP150.DEF") << "#NADS 1\n#NAME\n\xAE" "eins\xAF\n";
    std::ofstream(exec + "/b/APP181.DEF") << "#NADS -1\n0 0 0 1 0 0 0 0 0 0\n#NAME\n\xAEkonsole\xAF\n";
    setenv("EXEC", exec.c_str(), 1);
    CurOb_Set_Application_Number(APP_BRACKET);
    Nad_Registry_Test_Reset();
    Nad_Registry_Load();
    ASSERT_EQ(Nad_Application_Number(), APP_BRACKET);
    // the sheet is centred on 800 x 600: 320 x 166 from (240, 217); its area from (250, 252)
    const int ax = 250, ay = 252;
    struct Case {
        const char *what;
        int click_x, click_y;   // in the area; 0: no click
        int code;               // 1 abbrechen, 2 ok, 0 the break key
        int result, number, show_all;
    } cases[] = {
        {"all rules, abbrechen", 15, 16, 1, 0, 181, 0},
        {"all rules, break key", 15, 16, 0, 0, 181, 0},
        {"other program, ok", 35, 58, 2, 1, 150, 0},
        {"all rules, ok", 15, 16, 2, 1, 0, 1},
    };
    for (const Case &c : cases) {
        plat::script_reset(800, 600);
        plat::script_click(ax + c.click_x, ay + c.click_y);
        if (c.code) plat::script_code(c.code);
        else plat::script_key(27);
        EXPECT_EQ(Nad_Display_Options_Dialog(), c.result) << c.what;
        EXPECT_EQ(Nad_Application_Number(), c.number) << c.what;
        EXPECT_EQ(Nad_Registry_Show_All(), c.show_all) << c.what;
        EXPECT_EQ(plat::script_pending(), 0u) << c.what;
    }
    EXPECT_NE(plat::find_drawn_text("(Bauteil)"), nullptr);
    unsetenv("EXEC");
    CurOb_Set_Application_Number(0);
    Nad_Registry_Test_Reset();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
