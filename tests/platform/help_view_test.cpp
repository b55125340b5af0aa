// The help file of the window library: topics found by any of their names in any case, their
// title and text as the file holds them, the file found whatever the case of its name; showing a
// topic hands it to the help window, and a missing file or topic is said in a message box.
#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_help.h"
#include "temp_dir.h"
#include "vexowin_msg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string fresh_dir() { return test_support::make_temp_dir("help"); }

// A help file as an author writes it: a head before the first topic, a topic with two names and a
// title, CRLF lines, comments and empty lines around the text.
const char kFile[] = "@rem Hilfe zum Test\r\n"
                     "Kopf ohne Thema\r\n"
                     "@topic Seite_Eins\r\n"
                     "@TOPIC seite_1\r\n"
                     "@title Allgemein\r\n"
                     "\r\n"
                     "Erste Zeile\r\n"
                     "@rem nicht im Text\r\n"
                     "\r\n"
                     "- St\x81tze und Konsole\r\n"
                     "\r\n"
                     "@topic Zwei\r\n"
                     "Text zwei\r\n"
                     "@topic Leer\r\n";

struct Find_Case {
    const char *what;
    const char *file;   // the name asked for, in the test's folder
    const char *topic;
    Plat_Help_Status status;
    const char *title;
    std::vector<std::string> lines;
};

TEST(HelpFile, TopicsByNameTitleAndText) {
    const std::string dir = fresh_dir();
    std::ofstream(dir + "/Hilfe.hlp", std::ios::binary) << kFile;
    const std::vector<std::string> eins = {"Erste Zeile", "", "- St\x81tze und Konsole"};
    const Find_Case cases[] = {
        {"first name", "Hilfe.hlp", "Seite_Eins", Plat_Help_Status::Found, "Allgemein", eins},
        {"second name, other case, blanks around", "Hilfe.hlp", " SEITE_1 ", Plat_Help_Status::Found, "Allgemein", eins},
        {"file name in other case", "HILFE.HLP", "seite_eins", Plat_Help_Status::Found, "Allgemein", eins},
        {"without title: the name; ends at the next topic", "Hilfe.hlp", "zwei", Plat_Help_Status::Found, "Zwei",
         {"Text zwei"}},
        {"a topic without text", "Hilfe.hlp", "Leer", Plat_Help_Status::Found, "Leer", {}},
        {"text before the first topic is no topic", "Hilfe.hlp", "Kopf", Plat_Help_Status::No_Topic, "", {}},
        {"empty topic", "Hilfe.hlp", "", Plat_Help_Status::No_Topic, "", {}},
        {"unknown topic", "Hilfe.hlp", "di322_register9", Plat_Help_Status::No_Topic, "", {}},
        {"missing file", "Fehlt.hlp", "Zwei", Plat_Help_Status::No_File, "", {}},
    };
    for (const Find_Case &c : cases) {
        SCOPED_TRACE(c.what);
        Plat_Help_Topic t;
        EXPECT_EQ(Plat_Help_Find(dir + "/" + c.file, c.topic, t), c.status);
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.lines, c.lines);
    }
}

TEST(HelpFile, ShownInTheWindowOrSaidInAMessageBox) {
    const std::string dir = fresh_dir();
    std::ofstream(dir + "/Hilfe.hlp", std::ios::binary) << kFile;
    static std::vector<Plat_Help_Topic> shown;
    shown.clear();
    Plat_Help_Window_Hook = [](const Plat_Help_Topic &t) {
        shown.push_back(t);
        return true;
    };
    plat::headless::begin_test();
    plat::headless::script("ok\nok\n");
    Plat_Help_Show(dir + "\\Hilfe.hlp", "seite_1");
    Plat_Help_Show(dir + "/Hilfe.hlp", "Nirgends");
    Plat_Help_Show(dir + "/Fehlt.hlp", "Zwei");
    Plat_Help_Window_Hook = nullptr;
    plat::headless::end_test();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Allgemein");
    EXPECT_EQ(shown[0].lines.front(), "Erste Zeile");
    const auto &boxes = plat::headless::boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Hilfe");
    EXPECT_EQ(boxes[0].lines, (std::vector<std::string>{"Zu diesem Thema ist keine Hilfe vorhanden.",
                                                         "Thema: \xAENirgends\xAF"}));
    EXPECT_EQ(boxes[1].lines, (std::vector<std::string>{"Die Hilfedatei ist nicht vorhanden:", dir + "/Fehlt.hlp"}));
}

// Without a window the topic's text goes to standard output; in a test Helpview only records the
// topic and opens nothing.
TEST(HelpFile, WithoutWindowOnStandardOutput) {
    const std::string dir = fresh_dir();
    std::ofstream(dir + "/Hilfe.hlp", std::ios::binary) << kFile;
    testing::internal::CaptureStdout();
    Plat_Help_Show(dir + "/Hilfe.hlp", "Seite_Eins");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Allgemein\n=========\nErste Zeile\n\n- Stütze und Konsole\n");

    Init_Helpview(dir.c_str(), "Hilfe.hlp");
    EXPECT_EQ(Plat_Help_File(), dir + "/Hilfe.hlp");
    plat::headless::begin_test();
    testing::internal::CaptureStdout();
    Helpview("Seite_Eins");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(plat::headless::help_topics(), std::vector<std::string>{"Seite_Eins"});
    plat::headless::end_test();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
