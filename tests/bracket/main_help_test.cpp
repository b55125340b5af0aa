// "Hilfe" of the button bar on every page: the topic each page asks for, and the shipped help file
// holds each of them (and the topics of the program's dialogs) with a title and a text.
#include "main_start.h"
#include "main_test_util.h"

#include "plat_headless.h"
#include "plat_help.h"
#include "plat_script.h"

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

}  // namespace BRACKET_TEST_FILE_ID
