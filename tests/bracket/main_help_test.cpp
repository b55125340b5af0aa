// "Hilfe" of the button bar on every page: the topic each page asks for, and the shipped help file
// holds each of them (and the topics of the program's dialogs) with a title and a text.
#include "main_start.h"
#include "main_test_util.h"

#include "plat_headless.h"
#include "plat_help.h"
#include "plat_script.h"
#include "vexowin_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

TEST(MainHelp, EveryPageHasItsTopicInTheShippedFile) {
    std::string dir = fresh_dir("help");
    write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole\n");
    write_file(dir + "/K001_01.INP", read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"));
    std::vector<std::pair<int, int>> clicks;
    for (int tab = 1; tab <= 7; ++tab) {
        clicks.push_back({tab_x(tab), 30});
        clicks.push_back({bar_item_x(kHelp), 20});
    }
    script_run(clicks, END_QUIT);
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> pages = plat::headless::help_topics();
    EXPECT_EQ(pages, (std::vector<std::string>{"di322_register1", "di322_register2", "di322_register3",
                                               "di322_register3", "di322_register5", "di322_register6",
                                               "di322_register7"}));
    // the program names the file in its private data folder
    const std::string &named = Plat_Help_File();
    ASSERT_GE(named.size(), 13u);
    EXPECT_EQ(named.substr(named.size() - 13), "/KMPO_181.HLP");

    std::vector<std::string> topics = pages;
    for (const char *dialog : {"NAD_SELECTION_SHEET", "ec301_ausdruck", "USER_COMMENT"}) topics.push_back(dialog);
    const std::string shipped = std::string(BRACKET_SOURCE_DIR) + "/data/KMPO_181.HLP";
    for (const std::string &topic : topics) {
        SCOPED_TRACE(topic);
        Plat_Help_Topic t;
        ASSERT_EQ(Plat_Help_Find(shipped, topic, t), Plat_Help_Status::Found);
        EXPECT_FALSE(t.title.empty());
        EXPECT_NE(t.title, topic);   // a title of its own, not the bare name
        EXPECT_GE(t.lines.size(), 1u);
        // code page 850 text without control bytes
        for (const std::string &l : t.lines)
            for (unsigned char c : l) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << l;
    }
}

// F1 on the page "Allgemein": the page's help comes with the key, not after the next click. The
// pointer rests on the page (its own wait holds it) when F1 comes before a click into the field
// "Kennung"; or F1 comes while the field's editor is open. Left waiting, the key was dropped by
// the field's editor and no help came.
TEST(MainHelp, F1OnThePageOrInAFieldShowsThePagesTopic) {
    std::string dir = fresh_dir("help_key");
    write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole\n");
    write_file(dir + "/K001_01.INP", read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"));
    // where the page draws the field: a run that only ends
    script_run({}, END_QUIT);
    ASSERT_EQ(run_main({dir + "/K001", "0", "1", "12"}, dir.c_str()).status, 0);
    const plat::Drawn_Text *label = plat::find_drawn_text("Kennung");
    ASSERT_NE(label, nullptr);
    const int fx = label->x + 120, fy = label->y - 4;
    const std::string input = read_file(dir + "/K001_01.INP");

    for (bool in_editor : {false, true}) {
        SCOPED_TRACE(in_editor ? "F1 in the field's editor" : "F1 with the pointer on the page");
        plat::script_reset(kW, 1024);
        plat::script_move(fx + 300, fy + 200);
        if (!in_editor) plat::script_key(KEY_F1);
        plat::script_click(fx, fy);
        if (in_editor)
            plat::script_key(KEY_F1);
        else
            plat::script_edit("X1", 13);
        script_bar_click(bar_item_x(kEnd), 20);
        script_end_dialog(END_QUIT);
        const std::size_t shown = plat::headless::help_topics().size();  // the topics of the runs before
        Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(plat::script_pending(), 0u) << "the script was not used up";
        const std::vector<std::string> &topics = plat::headless::help_topics();
        EXPECT_EQ(std::vector<std::string>(topics.begin() + std::ptrdiff_t(shown), topics.end()),
                  std::vector<std::string>{"di322_register1"});
        EXPECT_EQ(read_file(dir + "/K001_01.INP"), input);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
