// The annex selection dialog driven by a script: a click on a user annex then break or OK, the
// arrow keys moving the choice, a long name cut with "...", eleven annexes with the active row
// scrolled into view, the editor button; and the flags of the annexes as the list and the older
// entry points draw them.
#include "annex_selection.h"

#include "annex_active.h"
#include "annex_flags.h"
#include "annex_legacy.h"
#include "annex_set.h"
#include "page_widgets.h"
#include "svarea.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

void write_file(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A user annex n.NAD with its flag index, name and gamma_M1 (an "#EC3" section of layout 0 holds
// gamma_M0 to gamma_M2 only).
void user_annex(const std::string &dram, int n, const std::string &name, double gamma_M1 = 1.0) {
    std::filesystem::create_directories(dram + "/NADS");
    write_file(dram + "/NADS/" + std::to_string(n) + ".NAD",
               "NAD/Version 1\n\n 7 \xAE" + name + "\xAF 0\n\n\n#EC3\n EC3-1 Parameter\n 0 1.0 " +
                   std::to_string(gamma_M1) + " 1.25\n");
}

// On an 800 x 600 screen the sheet spans (255, 155) to (545, 444); the list area starts at
// (267, 215), the head area at (267, 190).
constexpr int kListX = 267, kListY = 215;
int row_y(int row) { return kListY + 5 + 25 * row + 10; }

class NadSelection : public testing::Test {
protected:
    void SetUp() override {
        unsetenv("DATA");
        dram = test_support::make_temp_dir("nadsel");
        setenv("DRAM", dram.c_str(), 1);
        std::filesystem::create_directories(dram + "/NADS");
        Nad_Test_Reset();
        plat::script_reset(800, 600);
    }
    void TearDown() override {
        unsetenv("DRAM");
        unsetenv("DATA");
        Nad_Set_Editor_Start_Hook(nullptr);
        Nad_Test_Reset();
    }
    std::string dram;
};

TEST_F(NadSelection, ClickedAnnexKeptWithOkAndDroppedWithBreak) {
    user_annex(dram, 1, "Test", 1.2);
    struct Case {
        const char *what;
        int code;                 // 2 OK, 3 break
        int result;
        const char *active;
        double gamma_M1;
    } cases[] = {{"break", 3, 0, "Deutschland", 1.0}, {"ok", 2, 1, "Test", 1.2}};
    for (const Case &c : cases) {
        Nad_Test_Reset();
        ASSERT_STREQ(Nad_Active_Name(), "Deutschland");
        plat::script_reset(800, 600);
        plat::script_click(kListX + 60, row_y(2));
        plat::script_code(c.code);
        EXPECT_EQ(Nad_Open_Selection_Dialog(), c.result) << c.what;
        EXPECT_EQ(plat::script_pending(), 0u) << c.what;
        EXPECT_STREQ(Nad_Active_Name(), c.active) << c.what;
        // loaded anew when the dialog closed
        EXPECT_DOUBLE_EQ(Nad_Get_EC3_Block()->ec3_1.gamma_M1, c.gamma_M1) << c.what;
        EXPECT_EQ(Nad_Active_Flag(), c.code == 2 ? 7 : 18) << c.what;
    }
    EXPECT_TRUE(plat::headless::boxes().empty());
}

// Keys after a click in the list: Return closes the dialog as OK does and keeps the row clicked,
// Escape as break does and drops it. The pointer waits on the break button, which must not make
// Return throw the choice away.
TEST_F(NadSelection, ReturnKeepsTheClickedAnnexAndEscapeDropsIt) {
    struct Case {
        const char *what;
        int key;
        int result;
        const char *active;
        int flag;
    } cases[] = {{"Return", 13, 1, "EC-Standardparameter", 19}, {"Escape", 27, 0, "Deutschland", 18}};
    for (const Case &c : cases) {
        Nad_Test_Reset();
        ASSERT_STREQ(Nad_Active_Name(), "Deutschland");
        plat::script_reset(800, 600);
        plat::script_click(kListX + 60, row_y(0));
        plat::script_key(c.key);
        EXPECT_EQ(Nad_Open_Selection_Dialog(), c.result) << c.what;
        EXPECT_EQ(plat::script_pending(), 0u) << c.what;
        EXPECT_STREQ(Nad_Active_Name(), c.active) << c.what;
        EXPECT_EQ(Nad_Active_Flag(), c.flag) << c.what;
    }
    EXPECT_TRUE(plat::headless::boxes().empty());
}

// Up and Down move the active row through the list ("EC-Standardparameter", "Deutschland", a user
// annex "Test"), staying at its ends, wherever the pointer rests (on the break button, where the
// dialog puts it, or over the list); Return then keeps the row reached, Escape the annex before.
TEST_F(NadSelection, ArrowKeysMoveTheChoiceWhichReturnKeeps) {
    user_annex(dram, 1, "Test", 1.2);
    constexpr int kUp = 328, kDown = 336;
    struct Case {
        const char *what;
        bool pointer_on_list;
        std::vector<int> keys;
        int result;
        const char *active;
    } cases[] = {
        {"Down", false, {kDown, 13}, 1, "Test"},
        {"Up", false, {kUp, 13}, 1, "EC-Standardparameter"},
        {"Down, Up", false, {kDown, kUp, 13}, 1, "Deutschland"},
        {"Up past the first row", false, {kUp, kUp, kUp, 13}, 1, "EC-Standardparameter"},
        {"Down past the last row", false, {kDown, kDown, kDown, 13}, 1, "Test"},
        {"Down, Escape", false, {kDown, 27}, 0, "Deutschland"},
        {"Down over the list", true, {kDown, 13}, 1, "Test"},
        {"Up over the list", true, {kUp, 13}, 1, "EC-Standardparameter"},
    };
    for (const Case &c : cases) {
        Nad_Test_Reset();
        ASSERT_STREQ(Nad_Active_Name(), "Deutschland");
        plat::script_reset(800, 600);
        if (c.pointer_on_list) plat::script_move(kListX + 60, row_y(2));
        for (int k : c.keys) plat::script_key(k);
        EXPECT_EQ(Nad_Open_Selection_Dialog(), c.result) << c.what;
        EXPECT_EQ(plat::script_pending(), 0u) << c.what;
        EXPECT_STREQ(Nad_Active_Name(), c.active) << c.what;
    }
    EXPECT_TRUE(plat::headless::boxes().empty());
}

TEST_F(NadSelection, LongNamesCutAndActiveRowInView) {
    for (int n = 1; n <= 9; ++n)
        user_annex(dram, n, n == 8 ? "Ein sehr langer Name eines Anhangs, breiter als die Liste" : "Anhang " + std::to_string(n));
    ASSERT_EQ(Nad_Set_Active_By_Name("Anhang 9"), 0);
    plat::clear_texts_drawn();
    plat::script_code(2);
    EXPECT_EQ(Nad_Selection_Dialog(), 1);
    const plat::Drawn_Text *cut = plat::find_drawn_text("Ein sehr langer");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->text.substr(cut->text.size() - 3), "...");
    EXPECT_LT(cut->text.size(), std::string("Ein sehr langer Name eines Anhangs, breiter als die Liste").size());
    EXPECT_LE(SvArea_Node_Text_Width(cut->text.c_str(), 0x1000), 180);
    // the eleventh row lies below the list's 192 pixels: the list scrolled it into view
    const plat::Drawn_Text *active = plat::find_drawn_text("Anhang 9");
    ASSERT_NE(active, nullptr);
    EXPECT_GE(active->y, kListY);
    EXPECT_LE(active->y, 444 - 37);
    EXPECT_STREQ(Nad_Active_Name(), "Anhang 9");
}

TEST_F(NadSelection, EditorButtonStartsTheEditorAndRebuildsTheList) {
    static std::string started, folder;
    folder = dram;
    Nad_Set_Editor_Start_Hook([](const char *name) {
        started = name;
        user_annex(folder, 1, "Neu");   // the editor made a user annex
    });
    plat::clear_texts_drawn();
    plat::script_click(267 + 251 + 5, 190 + 7 + 4);
    plat::script_code(3);
    EXPECT_EQ(Nad_Selection_Dialog(), 0);
    EXPECT_EQ(started, "Deutschland");
    EXPECT_EQ(Nad_List_Count(), 3);
    EXPECT_NE(plat::find_drawn_text("Neu"), nullptr);
}

// The "more" button beside the list (at x1 + 237, y1 + 113, code 4) starts the editor like the
// head's button; a click on a list row under it still chooses that row.
TEST_F(NadSelection, MoreButtonStartsTheEditor) {
    static std::string started, folder;
    static int starts;
    folder = dram, started.clear(), starts = 0;
    Nad_Set_Editor_Start_Hook([](const char *name) {
        started = name;
        ++starts;
        user_annex(folder, 1, "Neu");
    });
    plat::clear_texts_drawn();
    plat::script_click(255 + 237 + 8, 155 + 113 + 8);
    plat::script_code(3);
    EXPECT_EQ(Nad_Selection_Dialog(), 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(started, "Deutschland");
    EXPECT_EQ(Nad_List_Count(), 3);
    EXPECT_NE(plat::find_drawn_text("Neu"), nullptr);
    EXPECT_NE(plat::find_drawn_text("..."), nullptr);

    // left of the button the row is chosen and the editor stays shut
    plat::script_reset(800, 600);
    plat::script_click(kListX + 60, row_y(2));
    plat::script_code(2);
    EXPECT_EQ(Nad_Selection_Dialog(), 1);
    EXPECT_EQ(starts, 1);
    EXPECT_STREQ(Nad_Active_Name(), "Neu");
}

// The flags: the program's own strip when DATA holds none, the installed one otherwise, nothing
// without DATA.
TEST(NadFlags, DrawnFromTheStrip) {
    unsetenv("DRAM");
    unsetenv("DATA");
    Nad_Test_Reset();
    ASSERT_EQ(Nad_Active_Flag(), 18);   // "Deutschland", loaded before DATA is set
    plat::script_reset(800, 600);
    const unsigned face = plat::pixel_rgb(100, 100);
    Nad_Draw_Flag(100, 100, 25, 18, 18);
    EXPECT_EQ(plat::pixel_rgb(110, 102), face) << "no DATA: nothing drawn";

    const std::string data = test_support::make_temp_dir("nadflags");
    setenv("DATA", data.c_str(), 1);
    // German flag: black, red, gold from the top
    Nad_Draw_Flag(100, 100, 25, 18, 18);
    EXPECT_EQ(plat::pixel_rgb(110, 102), 0x000000u);
    EXPECT_EQ(plat::pixel_rgb(110, 108), 0xDD0000u);
    EXPECT_EQ(plat::pixel_rgb(110, 114), 0xFFCE00u);
    // European flag in the list's callback; the older entry point draws the active annex's flag
    int eu = 19;
    Nad_Draw_Flag_Callback(200, 100, 0, 0, &eu);
    EXPECT_EQ(plat::pixel_rgb(201, 101), 0x003399u);
    Nad_Legacy_Draw_Active_Flag(300, 100);
    EXPECT_EQ(plat::pixel_rgb(310, 108), 0xDD0000u);
    // every index from 20 on takes the cell at 323 (index 17)
    Nad_Draw_Flag(400, 100, 25, 18, 17);
    Nad_Draw_Flag(400, 200, 25, 18, 42);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 25; x += 4) ASSERT_EQ(plat::pixel_rgb(400 + x, 100 + y), plat::pixel_rgb(400 + x, 200 + y));

    // an installed strip wins: here one of a single colour
    std::vector<unsigned> px(26u * 399u, 0x123456u);
    const std::string own = Page_Store_Picture("EuroFlagsTest.bmp", 26, 399, px.data());
    std::filesystem::create_directories(data + "/NAD");
    std::filesystem::copy_file(own, data + "/NAD/EuroFlags.bmp");
    Nad_Draw_Flag(100, 300, 25, 18, 18);
    EXPECT_EQ(plat::pixel_rgb(110, 308), 0x123456u);
    unsetenv("DATA");
    Nad_Test_Reset();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
