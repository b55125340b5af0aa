// Archive extraction: the order of the access and environment checks, and the call of a fake 7za
// that records its arguments, so the test sees the argument vector exactly as started (no shell),
// with quotes, ';' and '$' in the paths kept as plain characters.
#include "archive.h"

#include "olist_test_util.h"
#include "plat_headless.h"
#include "planted_link.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using olist_test::read_file;
using olist_test::write_file;

struct Env_Guard {
    std::string exec, temp;
    bool had_exec, had_temp;
    Env_Guard() {
        const char *e = std::getenv("EXEC"), *t = std::getenv("TEMP");
        had_exec = e, had_temp = t;
        if (e) exec = e;
        if (t) temp = t;
    }
    ~Env_Guard() {
        if (had_exec) setenv("EXEC", exec.c_str(), 1);
        else unsetenv("EXEC");
        if (had_temp) setenv("TEMP", temp.c_str(), 1);
        else unsetenv("TEMP");
    }
};

struct Archive : ::testing::Test {
    Env_Guard guard;
    std::string dir, exec, temp, out, archive;
    void SetUp() override {
        dir = olist_test::make_temp_dir("archive");
        exec = dir + "/prog";
        temp = dir + "/tmp";
        out = dir + "/out $HOME; \"x\"";
        archive = dir + "/Pos 'a'; $(touch pwned) \"b\".7z";
        mkdir(exec.c_str(), 0755);
        mkdir(temp.c_str(), 0755);
        mkdir(out.c_str(), 0755);
        write_file(archive, "7z");
        // the fake tool writes one argument a line, prints to its standard output and answers
        // with the status held in the file "status"
        write_file(exec + "/7za", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + dir +
                                      "/args\"\necho extracted\nexit $(cat \"" + dir + "/status\")\n");
        chmod((exec + "/7za").c_str(), 0755);
        write_file(dir + "/status", "0\n");
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
    }
};

TEST_F(Archive, SevenZipGetsAnArgumentVectorWithoutShell) {
    ASSERT_EQ(Kit_Extract_Archive_Member(archive.c_str(), "Pos_01.INP;rm -rf", out.c_str()), 0);
    std::string expected = "e\n-y\n-o" + out + "\n--\n" + archive + "\nPos_01.INP;rm -rf\n";
    EXPECT_EQ(read_file(dir + "/args"), expected);
    EXPECT_EQ(read_file(temp + "/7zprot.txt"), "extracted\n");
    struct stat st;
    EXPECT_NE(stat((dir + "/pwned").c_str(), &st), 0) << "a path must never run as a command";
    EXPECT_NE(stat("pwned", &st), 0);
}

TEST_F(Archive, ResultCodesInTheirOrder) {
    write_file(dir + "/status", "2\n");
    EXPECT_EQ(Kit_Extract_Archive_Member(archive.c_str(), "m", out.c_str()), 5);  // the tool failed
    write_file(dir + "/status", "0\n");
    // a missing archive decides before the folder and the environment are looked at
    unsetenv("EXEC");
    EXPECT_EQ(Kit_Extract_Archive_Member((dir + "/none.7z").c_str(), "m", (dir + "/nofolder").c_str()), 1);
    EXPECT_EQ(Kit_Extract_Archive_Member(archive.c_str(), "m", (dir + "/nofolder").c_str()), 2);
    EXPECT_EQ(Kit_Extract_Archive_Member(archive.c_str(), "m", out.c_str()), 3);
    setenv("EXEC", exec.c_str(), 1);
    unsetenv("TEMP");
    EXPECT_EQ(Kit_Extract_Archive_Member(archive.c_str(), "m", out.c_str()), 4);
    setenv("TEMP", temp.c_str(), 1);
    // a path too long for the command is refused before anything starts
    std::string long_member(990, 'm');
    std::remove((dir + "/args").c_str());
    EXPECT_EQ(Kit_Extract_Archive_Member(archive.c_str(), long_member.c_str(), out.c_str()), 5);
    struct stat st;
    EXPECT_NE(stat((dir + "/args").c_str(), &st), 0);
    // a missing tool is a failure, never success
    std::remove((exec + "/7za").c_str());
    EXPECT_EQ(Kit_Extract_Archive_Member(archive.c_str(), "m", out.c_str()), 5);
}

// The tool's protocol 7zprot.txt in a TEMP folder that others share: a link planted under its
// name is replaced, its target never written.
TEST(ArchiveProtocol, NeverWrittenThroughAPlantedLink) {
    Env_Guard guard;
    planted_link::expect_nothing_written_through(
        "archive",
        [](const std::string &share) {
            const std::string prog = share + ".prog";
            mkdir(prog.c_str(), 0755);
            write_file(prog + "/7za", "#!/bin/sh\necho extracted\n");
            chmod((prog + "/7za").c_str(), 0755);
            write_file(share + ".7z", "7z");
            chmod((share + ".7z").c_str(), 0644);
        },
        [](const planted_link::Share &s) { return planted_link::plant(s.share, "7zprot.txt", s.target); },
        [](const std::string &share) {
            setenv("EXEC", (share + ".prog").c_str(), 1);
            setenv("TEMP", share.c_str(), 1);
            (void)Kit_Extract_Archive_Member((share + ".7z").c_str(), "m", share.c_str());
        });
}

TEST(ArchiveNames, FileNameCheck) {
    struct Case {
        const char *name;
        int ok;
        const char *message;
    } cases[] = {
        {".", 0, "Eine Datei darf weder '.' noch '..' hei\xe1" "en!"},
        {"..", 0, "Eine Datei darf weder '.' noch '..' hei\xe1" "en!"},
        {"...", 1, nullptr},
        {"a:b", 0, "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!"},
        {"x|y", 0, "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!"},
        {"", 1, nullptr},
        {"Pos 12.txt", 1, nullptr},
    };
    for (const Case &c : cases) {
        plat::headless::clear_log();
        if (c.message) plat::headless::queue_ok();
        EXPECT_EQ(Kit_Check_File_Name(c.name, 1), c.ok) << c.name;
        const auto &boxes = plat::headless::boxes();
        if (c.message) {
            ASSERT_EQ(boxes.size(), 1u) << c.name;
            EXPECT_EQ(boxes[0].lines, std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(boxes.empty()) << c.name;
        }
    }
    plat::headless::clear_log();
    EXPECT_EQ(Kit_Check_File_Name("a/b", 0), 0);
    EXPECT_TRUE(plat::headless::boxes().empty());
}

TEST(ArchiveNames, ApostrophesAndLength) {
    EXPECT_STREQ(Kit_Replace_Apostrophes("O'Neil's"), "O\xb4Neil\xb4s");
    std::string long_text(600, 'z');
    EXPECT_EQ(std::string(Kit_Replace_Apostrophes(long_text.c_str())), std::string(511, 'z'));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
