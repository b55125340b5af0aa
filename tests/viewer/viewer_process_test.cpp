// The built viewer as a process, headless: how it starts and ends (arguments, environment, the
// " 9999" line, a refused file), the window it builds and rebuilds after a resize, the title, the
// footer line, the data file deleted after the read, long paths and environment values, a file
// that is still being written under its temporary name, and the bracket reader's fuzz corpus.
#include "viewer_test_util.h"

#include "anschluss_record.h"
#include "anschluss_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace viewer_test;

namespace {

std::string line_with(const Viewer_Run &run, const std::string &part) {
    for (const std::string &l : run.log)
        if (l.find(part) != std::string::npos) return l;
    return {};
}

} // namespace

TEST(ViewerProcess, EndsAtOnceWithoutDataFileArgumentOrWithoutAnEnvironmentVariable) {
    Environment e;
    Viewer_Run none = run_viewer("sketchview_181", {}, "close\n", env_of(e));
    EXPECT_EQ(none.status, 0);
    EXPECT_FALSE(none.has("TITLE"));
    EXPECT_FALSE(none.has("SHEET"));

    const std::string file = e.temp + "/K1_01.tmp";
    write_bracket_file(file);
    auto env = env_of(e);
    env["DRAM"] = std::nullopt;
    Viewer_Run no_dram = run_viewer("sketchview_181", {file, "Position~1:~Konsole"}, "close\n", env);
    EXPECT_EQ(no_dram.status, 0);
    EXPECT_FALSE(no_dram.has("SHEET"));
    EXPECT_TRUE(exists(file)) << "the file is not touched when the run ends before the read";
}

TEST(ViewerProcess, ReadsAndDeletesTheBracketFileShowsTheTitleAndTheFooterAndEndsOnClose) {
    Environment e;
    const std::string file = e.temp + "/K1_01.tmp";
    write_bracket_file(file);
    Viewer_Run run = run_viewer("sketchview_181", {file, "Position~1:~Konsole"}, "close\n", env_of(e));
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(exists(file));
    const int title = run.index("TITLE Position 1: Konsole");
    const int define = run.index("SHEET define \"\" 0 0 799 599");
    const int close = run.index("CLOSE -> 0x8000");
    ASSERT_GE(title, 0);
    ASSERT_GT(define, title);
    ASSERT_GT(close, define);
    EXPECT_EQ(run.log.back(), "EXIT 0");
    EXPECT_TRUE(run.has("MINMAX 380 320 3000 2000"));
    // the footer: at (10, h - 10) of the view area (4, 4)-(795, 595), small font, pale green
    EXPECT_EQ(line_with(run, "Die Deaktivierung"),
              "TEXT 14 585 font=0x1002 rgb=7DAC7D \"Die Deaktivierung dieser separaten Bildschirmgrafik erfolgt im "
              "Hauptfenster\"");
}

TEST(ViewerProcess, AResizeRebuildsTheSheetOverTheNewSize) {
    Environment e;
    const std::string file = e.temp + "/K1_01.tmp";
    write_bracket_file(file);
    Viewer_Run run = run_viewer("sketchview_181", {file, "T"}, "resize 500 400\nclose\n", env_of(e));
    EXPECT_EQ(run.status, 0);
    const int first = run.index("SHEET define \"\" 0 0 799 599");
    const int undefine = run.index("SHEET undefine \"\" 0 0 799 599");
    const int second = run.index("SHEET define \"\" 0 0 499 399");
    ASSERT_GE(first, 0);
    EXPECT_GT(undefine, first);
    EXPECT_GT(second, undefine);
    EXPECT_TRUE(run.has("MINMAX 380 320 3000 2000"));
    EXPECT_TRUE(run.has("MINMAX 500 400 500 400")) << "the size is held while no editor runs";
    EXPECT_NE(line_with(run, "TEXT 14 385 font=0x1002"), "") << "the footer moves with the new size";
}

TEST(ViewerProcess, TheEndLineEndsTheViewerBeforeAnyWindowAndTheFileIsGone) {
    Environment e;
    const std::string file = e.temp + "/K1_01.tmp";
    write_text(file, " 9999\n");
    Viewer_Run run = run_viewer("sketchview_181", {file, "T"}, "close\n", env_of(e));
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.has("SHEET"));
    EXPECT_FALSE(run.has("TITLE"));
    EXPECT_FALSE(exists(file));
}

TEST(ViewerProcess, TitleOfTildesOnlyShowsBlanksAndNoTitleLeavesTheFrameAlone) {
    Environment e;
    const std::string file = e.temp + "/K1_01.tmp";
    write_bracket_file(file);
    Viewer_Run blank = run_viewer("sketchview_181", {file, "~"}, "close\n", env_of(e));
    EXPECT_EQ(blank.status, 0);
    EXPECT_TRUE(blank.has("TITLE  ")) << "one blank after the word";
    write_bracket_file(file);
    Viewer_Run none = run_viewer("sketchview_181", {file}, "close\n", env_of(e));
    EXPECT_EQ(none.status, 0);
    EXPECT_FALSE(none.has("TITLE"));
    EXPECT_TRUE(none.has("SHEET define"));
}

TEST(ViewerProcess, LongPathTitleAndEnvironmentValuesAreKeptWhole) {
    // a data-file path of more than 200 characters, an EXEC of 300 and a title of 300
    Environment e;
    std::string deep = e.temp;
    while (deep.size() < 200) deep += "/ordner_mit_langem_namen";
    std::filesystem::create_directories(deep);
    const std::string file = deep + "/Konsole_mit_einem_sehr_langen_Namen_01.tmp";
    write_bracket_file(file);
    std::string exec = e.exec;
    while (exec.size() < 300) exec += "/x";
    std::string title = "Position~1:~";
    while (title.size() < 300) title += "Konsole~";
    auto env = env_of(e);
    env["EXEC"] = exec;
    Viewer_Run run = run_viewer("sketchview_181", {file, title}, "close\n", env);
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(exists(file)) << "the whole path was read and the file deleted";
    std::string shown = title;
    for (char &c : shown)
        if (c == '~') c = ' ';
    EXPECT_TRUE(run.has("TITLE " + shown)) << "the title is not cut";
}

TEST(ViewerProcess, AFileStillBeingWrittenUnderItsTemporaryNameIsNeitherReadNorDeleted) {
    // the bracket program fills ".bracket-XXXXXX" beside the data file and renames it when done
    Environment e;
    const std::string file = e.temp + "/K1_01.tmp", partial = e.temp + "/.bracket-a1b2c3";
    write_text(partial, " 22\n 1 0");
    Viewer_Run run = run_viewer("sketchview_181", {file, "T"}, "idle 3\nclose\n", env_of(e));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.has("SHEET define")) << "without the data file the window opens on the empty records";
    EXPECT_TRUE(exists(partial));
}

TEST(ViewerProcess, ComponentNumberFromTheEnvironmentReadsConnectionData) {
    // any number but 181 reads the file as connection data: a connection record written by the
    // connection writer opens the window, a bracket file is refused by the connection reader and
    // ends the viewer with status 0; the file is gone in both cases
    Environment e;
    const std::string file = e.temp + "/K1_01.tmp";
    Anschluss_Record written{};
    Anschluss_Init_Record(&written);
    std::FILE *f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Anschluss_Write_Record(f, &written), 0);
    std::fclose(f);
    Anschluss_Release_Record(&written);
    auto env = env_of(e);
    env["PLAT_APPLICATION_NUMBER"] = "999";
    Viewer_Run connection = run_viewer("sketchview", {file, "T"}, "close\n", env);
    EXPECT_EQ(connection.status, 0);
    EXPECT_FALSE(exists(file));
    EXPECT_TRUE(connection.has("SHEET define"));

    write_bracket_file(file);
    Viewer_Run refused = run_viewer("sketchview", {file, "T"}, "close\n", env);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(refused.has("SHEET"));
}

TEST(ViewerProcess, TheBracketReadersFuzzCorpusNeverCrashesTheViewer) {
    // every corpus file either ends the viewer at the read (status 0) or opens the window, which
    // the script closes (status 0); the file is gone in both cases
    Environment e;
    int files = 0;
    for (const auto &entry :
         std::filesystem::directory_iterator(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/konsole_corpus")) {
        const std::string file = e.temp + "/K1_01.tmp";
        std::filesystem::copy_file(entry.path(), file, std::filesystem::copy_options::overwrite_existing);
        Viewer_Run run = run_viewer("sketchview_181", {file, "T"}, "close\n", env_of(e));
        EXPECT_EQ(run.status, 0) << entry.path().filename();
        EXPECT_FALSE(exists(file)) << entry.path().filename();
        ++files;
    }
    EXPECT_GT(files, 5);
}

}  // namespace BRACKET_TEST_FILE_ID
