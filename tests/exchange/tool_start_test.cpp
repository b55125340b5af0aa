// Starting the environment's tools with stub tools (small scripts in a temporary EXEC folder):
// the wait box, the component selection and its answer, the plan editing tool, the kept launches
// of the viewers, absent and busy tools, and arguments that must reach a tool unchanged.
#include "tool_start.h"

#include "stub_exec.h"

#include "plat_headless.h"
#include "plat_script.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace fs = std::filesystem;

namespace {

// The colour a palette index draws with, as pixel_rgb reads it back.
unsigned rgb_of(int index) {
    int r = 0, g = 0, b = 0;
    pxQCR(index, &r, &g, &b);
    return static_cast<unsigned>(r << 16 | g << 8 | b);
}

struct ToolStart : Stub_Exec_Test {
    // A component selection stub that writes its arguments to args.txt and the given answer.
    void morquin(const std::string &answer) {
        write_file(exec / "answer.txt", answer);
        stub("Morquin", "d=$(dirname \"$0\"); printf '%s\\n' \"$#\" \"$@\" > \"$d/args.txt\"\n"
                        "cp \"$d/answer.txt\" \"$TEMP/Morquin.tmp\"");
    }
};

// The box, its text at cx - 110 (or cx - 130), the squares and the lit square moving right one
// square per step, and the screen under the box put back.
TEST_F(ToolStart, WaitBoxDrawsAnimatesAndRestores) {
    struct Case {
        const char *text;
        int left;
    } cases[] = {{"Bitte wählen Sie ein Bauteil aus"_cp, 110}, {"Warte auf Ende des Planerstellungsmoduls", 130}};
    for (const Case &c : cases) {
        plat::script_reset(1024, 768);
        int green = Nearest_RGB_Color(0, 255, 0);
        pxFgc(green);
        pxRect(0, 0, 1023, 767);
        Tool_Wait_Box box{};
        Tool_Wait_Box_Open(&box, c.text, c.left);
        ASSERT_EQ(box.cx, 512);
        ASSERT_EQ(box.cy, 384);
        // a snapshot of the wait box
        std::string png = (root / "wait.png").string();
        EXPECT_TRUE(plat::snapshot_png(png.c_str()));
        ASSERT_EQ(plat::texts_drawn().size(), 2u);  // drawn twice, one pixel apart: bold
        const plat::Drawn_Text &t = plat::texts_drawn()[0];
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.x, 512 - c.left);
        EXPECT_EQ(t.y, 384 - 10);
        EXPECT_EQ(t.font, 4096);
        EXPECT_EQ(plat::texts_drawn()[1].x, 512 - c.left + 1);

        unsigned white = rgb_of(box.white), black = rgb_of(box.black), blue = rgb_of(box.blue);
        EXPECT_EQ(plat::pixel_rgb(512 - 131, 384), rgb_of(green));  // outside the box
        EXPECT_EQ(plat::pixel_rgb(512 - 130, 384), black);          // its left edge
        EXPECT_EQ(plat::pixel_rgb(512, 384 + 30), black);           // its lower edge
        EXPECT_EQ(plat::pixel_rgb(512 + 125, 384 + 25), white);
        for (int k = 0; k < 10; ++k) {
            int x0 = 512 - 110 + 23 * k;
            EXPECT_EQ(plat::pixel_rgb(x0, 384 + 7), blue) << k;       // outline
            EXPECT_EQ(plat::pixel_rgb(x0 + 7, 384 + 7), white) << k;  // not lit yet
        }
        auto lit = [&](int k) { return plat::pixel_rgb(512 - 110 + 23 * k + 7, 384 + 7) == blue; };
        Tool_Wait_Box_Step(&box);
        EXPECT_TRUE(lit(1));
        EXPECT_FALSE(lit(0));
        EXPECT_EQ(plat::pixel_rgb(512 - 110 + 23, 384), black);  // the lit square's outline
        for (int i = 0; i < 8; ++i) Tool_Wait_Box_Step(&box);
        EXPECT_TRUE(lit(9));
        Tool_Wait_Box_Step(&box);  // after the last square the first one
        EXPECT_TRUE(lit(0));
        EXPECT_FALSE(lit(9));
        EXPECT_EQ(plat::pixel_rgb(512 - 110 + 23 * 9, 384), blue);

        Tool_Wait_Box_Close(&box);
        EXPECT_EQ(plat::pixel_rgb(512 - 130, 384), rgb_of(green));
        EXPECT_EQ(plat::pixel_rgb(512 - 110 + 7, 384 + 7), rgb_of(green));
    }
}

// The answer is read field by field; the names are cut to fit, the archive path only read with
// the flag; a token that is no «text» leaves its field empty.
TEST_F(ToolStart, ComponentAnswerReader) {
    const std::string long_name(45, 'N');
    struct Case {
        std::string answer;
        int n1, n2, flag;
        std::string name, text2, last, path, text6, archive;
    } cases[] = {
        {"3 7 \xAE" "Riegel\xAF \xAE" "b\xAF \xAE" "Export\xAF \xAE/p/K1\xAF \xAE" "e\xAF \xAE" "f\xAF 0\n",
         3, 7, 0, "Riegel", "b", "Export", "/p/K1", "f", ""},
        {"1 2\n\xAE" + long_name + "\xAF\n\xAEzwei\xAF \xAE" "drei\xAF \xAE/a b/c\xAF \xAE\xAF \xAEsechs\xAF 1 \xAE/ar/x.7z\xAF",
         1, 2, 1, std::string(39, 'N'), "zwei", "drei", "/a b/c", "sechs", "/ar/x.7z"},
        // a path of 300 characters keeps 255
        {"0 0 \xAE\xAF \xAE\xAF \xAE\xAF \xAE" + std::string(300, 'p') + "\xAF \xAE\xAF \xAE\xAF 2 \xAE" +
             std::string(300, 'a') + "\xAF",
         0, 0, 2, "", "", "", std::string(255, 'p'), "", std::string(255, 'a')},
        // a token without guillemets is skipped and its field stays empty
        {"5 6 x \xAE" "b\xAF \xAE" "c\xAF \xAE" "d\xAF \xAE" "e\xAF \xAE" "f\xAF 0", 5, 6, 0, "", "b", "c", "d", "f", ""},
        // the file ends early: what was not read is empty
        {"4 \xAEnur", 4, 0, 0, "nur", "", "", "", "", ""},
        {"", 0, 0, 0, "", "", "", "", "", ""},
        // numbers that are not numbers
        {"a b \xAEx\xAF", 0, 0, 0, "", "", "x", "", "", ""},
        // the flag cannot be read: no archive path
        {"1 1 \xAE" "a\xAF \xAE" "b\xAF \xAE" "c\xAF \xAE" "d\xAF \xAE" "e\xAF \xAE" "f\xAF ja \xAE/ar\xAF", 1, 1, 0, "a", "b",
         "c", "d", "f", ""},
    };
    for (const Case &c : cases) {
        Tool_Component_Choice r;
        std::memset(&r, 'Z', sizeof r);  // an earlier selection's leftovers
        r.name[39] = r.archive_path[255] = 0;
        std::string bytes = c.answer;
        FILE *f = fmemopen(bytes.data(), bytes.size() ? bytes.size() : 1, "rb");
        if (bytes.empty()) std::fgetc(f);
        Tool_Read_Component_Answer(f, &r);
        std::fclose(f);
        SCOPED_TRACE(c.answer.substr(0, 40));
        EXPECT_EQ(r.number1, c.n1);
        EXPECT_EQ(r.number2, c.n2);
        EXPECT_EQ(r.archive_flag, c.flag);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.text2, c.text2);
        EXPECT_EQ(r.last_action, c.last);
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.text6, c.text6);
        EXPECT_EQ(r.archive_path, c.archive);
    }
}

// A stub selection tool: the type reaches it as "3", its answer is read and deleted; a second
// selection with archive flag 0 leaves the archive path of the first one behind.
TEST_F(ToolStart, ComponentSelectionWithStubTool) {
    std::string name45 = "Bauteil " + std::string(37, 'x');
    morquin("11 12 \xAE" + name45 + "\xAF \xAEt2\xAF \xAE" "Export\xAF \xAE/daten/K 1\xAF \xAEt5\xAF \xAEt6\xAF 1 \xAE/ar/k.7z\xAF\n");
    Tool_Component_Choice *c = Tool_Select_Component(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(read_file(exec / "args.txt"), "1\n3\n");
    EXPECT_EQ(std::string(c->name), name45.substr(0, 39));
    EXPECT_STREQ(c->text2, "t2");
    EXPECT_STREQ(c->last_action, "Export");
    EXPECT_STREQ(c->path, "/daten/K 1");
    EXPECT_EQ(c->archive_flag, 1);
    EXPECT_STREQ(c->archive_path, "/ar/k.7z");
    EXPECT_FALSE(fs::exists(temp / "Morquin.tmp"));
    EXPECT_TRUE(plat::headless::boxes().empty());
    ASSERT_FALSE(plat::texts_drawn().empty());
    EXPECT_EQ(plat::texts_drawn()[0].text, "Bitte wählen Sie ein Bauteil aus"_cp);
    EXPECT_EQ(plat::texts_drawn()[0].x, 512 - 110);
    EXPECT_EQ(currentMouseCursor(), 0);

    morquin("1 2 \xAEzweites\xAF \xAE\xAF \xAE\xAF \xAE/daten/K2\xAF \xAE\xAF \xAE\xAF 0\n");
    Tool_Component_Choice *d = Tool_Select_Component(3);
    ASSERT_EQ(d, c);  // the one record of the run
    EXPECT_STREQ(d->name, "zweites");
    EXPECT_EQ(d->archive_flag, 0);
    EXPECT_STREQ(d->archive_path, "");
    EXPECT_STREQ(d->text2, "");
}

// An answer left from an earlier run is deleted before the start and never read: a tool that
// writes nothing, or one whose answer is older than the start, gives no component.
TEST_F(ToolStart, StaleComponentAnswerIsNotRead) {
    stub("Morquin", "exit 0");
    write_file(temp / "Morquin.tmp", "1 2 \xAEveraltet\xAF");
    EXPECT_EQ(Tool_Select_Component(3), nullptr);
    EXPECT_FALSE(fs::exists(temp / "Morquin.tmp"));

    morquin("1 2 \xAEveraltet\xAF");
    stub("Morquin", "d=$(dirname \"$0\"); cp \"$d/answer.txt\" \"$TEMP/Morquin.tmp\"; touch -d '2001-01-01' \"$TEMP/Morquin.tmp\"");
    EXPECT_EQ(Tool_Select_Component(3), nullptr);
    EXPECT_FALSE(fs::exists(temp / "Morquin.tmp"));
}

// Absent tools say so at once (no wait on the clock) and fail; without EXEC nothing is said.
TEST_F(ToolStart, AbsentToolsReportAtOnce) {
    long long t0 = plat::clock_ms();
    plat::headless::script("ok\nok\n");
    EXPECT_EQ(Tool_Select_Component(3), nullptr);
    EXPECT_EQ(Tool_Plan_Editor_For_File("/daten/K001"), 0);
    EXPECT_EQ(plat::clock_ms(), t0);
    ASSERT_EQ(plat::headless::boxes().size(), 2u);
    EXPECT_EQ(box_lines(0), "Installationsproblem|Das NXE-Werkzeug|- Morquin -|ist nicht installiert!");
    EXPECT_EQ(box_lines(1), "Installationsproblem|Das NXE-Werkzeug|- Sabrette -|ist nicht installiert!");
    EXPECT_EQ(plat::find_drawn_text("Bitte"), nullptr);  // no wait box

    // a file that is not a program is not installed either
    write_file(exec / "Sabrette", "kein Programm");
    plat::headless::queue_ok();
    EXPECT_EQ(Tool_Plan_Editor_For_File("/daten/K001"), 0);
    EXPECT_EQ(box_lines(2), "Installationsproblem|Das NXE-Werkzeug|- Sabrette -|ist nicht installiert!");

    plat::headless::clear_log();
    stub("Sabrette", "exit 0");
    unsetenv("EXEC");
    EXPECT_EQ(Tool_Plan_Editor_For_File("/daten/K001"), 0);
    EXPECT_EQ(Tool_Select_Component(3), nullptr);
    EXPECT_TRUE(plat::headless::boxes().empty());
}

// A tool whose window is open already gets its three-line message and is not started again.
TEST_F(ToolStart, BusyToolIsNotStarted) {
    morquin("1 2 \xAEx\xAF");
    stub("Sabrette", "touch \"$(dirname \"$0\")/started\"");
    struct Case {
        const char *title;
        const char *lines;
    } cases[] = {
        {"NXE - Bauteilauswahl",
         "|Das NXE-Werkzeug zur Auswahl von Bauteilen|ist bereits aktiv. Bitte schließen Sie|das Fenster und "
         "versuchen es erneut."},
        {"NXE - Planbearbeitung",
         "|Das NXE-Werkzeug zur Planbearbeitung|ist bereits aktiv. Bitte schließen Sie|das Fenster und versuchen "
         "es erneut."},
    };
    for (const Case &c : cases) plat::script_window(c.title, true);
    plat::headless::script("ok\nok\n");
    EXPECT_EQ(Tool_Select_Component(3), nullptr);
    EXPECT_EQ(Tool_Plan_Editor_For_File("/daten/K001"), 0);
    for (const Case &c : cases) plat::script_window(c.title, false);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(box_lines(i), plat::utf8_to_cp850(cases[i].lines));
    EXPECT_FALSE(fs::exists(exec / "args.txt"));
    EXPECT_FALSE(fs::exists(exec / "started"));

    // titles are compared over the tool title's length: a longer title counts, a shorter not
    plat::script_window("NXE - Planbearbeitung 2", true);
    plat::headless::queue_ok();
    EXPECT_EQ(Tool_Plan_Editor_For_File("/daten/K001"), 0);
    plat::script_window("NXE - Planbearbeitung 2", false);
    EXPECT_FALSE(fs::exists(exec / "started"));
    plat::script_window("NXE - Planbearbeitun", true);
    EXPECT_EQ(Tool_Plan_Editor_For_File("/daten/K001"), 1);
    plat::script_window("NXE - Planbearbeitun", false);
    EXPECT_TRUE(fs::exists(exec / "started"));
}

// The plan editor gets exactly the path and the file; blanks, quotes, ';', '$' and $(...) reach
// the tool unchanged, and the wait lasts while the tool runs.
TEST_F(ToolStart, PlanEditorArgumentsReachTheToolUnchanged) {
    stub("Sabrette", "d=$(dirname \"$0\"); sleep 0.2; printf '%s\\n' \"$0\" \"$#\" \"$@\" > \"$d/args.txt\"");
    const std::string file = "/daten/K 001 'a' \"b\"; rm -rf x $HOME $(touch pwned) `id` \\ *";
    long long t0 = plat::clock_ms();
    EXPECT_EQ(Tool_Plan_Editor_For_File(file.c_str()), 1);
    EXPECT_EQ(read_file(exec / "args.txt"), (exec / "Sabrette").string() + "\n1\n" + file + "\n");
    EXPECT_GE(plat::clock_ms() - t0, 120);  // the wait went on while the tool ran
    EXPECT_FALSE(fs::exists(exec / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_NE(plat::find_drawn_text("Warte auf Ende des Planerstellungsmoduls"), nullptr);
    EXPECT_TRUE(plat::headless::boxes().empty());

    EXPECT_EQ(Tool_Run_Plan_Editor("/daten/K2", "zweites Argument"), 1);
    EXPECT_EQ(read_file(exec / "args.txt"), (exec / "Sabrette").string() + "\n2\n/daten/K2\nzweites Argument\n");
}

// Program files are found without ".exe" and without regard to case.
TEST_F(ToolStart, ProgramFileNames) {
    for (const char *name : {"Sabrette", "sabrette", "SABRETTE.EXE", "Sabrette.exe"}) {
        fs::remove_all(exec);
        fs::create_directories(exec);
        stub(name, "touch \"$(dirname \"$0\")/started\"");
        EXPECT_EQ(Tool_Plan_Editor_For_File("K"), 1) << name;
        EXPECT_TRUE(fs::exists(exec / "started")) << name;
    }
}

// The drawing viewer is started once and kept: asked again while it runs it is only brought to
// the front; after it ended the next call starts a new one.
TEST_F(ToolStart, SketchViewerIsKept) {
    stub("sketchview_181", "d=$(dirname \"$0\"); printf '%s|%s|%s\\n' \"$#\" \"$1\" \"$2\" >> \"$d/starts.txt\"\n"
                           "i=0; while [ ! -e \"$d/release\" ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done");
    auto end_viewer = [&](int id) {
        write_file(exec / "release", "");
        for (int i = 0; i < 500 && CheckNXEProcess(id) != 1; ++i) usleep(10000);
        fs::remove(exec / "release");
    };
    int id = Tool_Show_Sketch_Viewer("/daten/K 1_01.tmp", "Position~12:~Konsole", 181);
    ASSERT_GT(id, 1);
    EXPECT_EQ(Tool_Show_Sketch_Viewer("/daten/K 1_01.tmp", "Position~12:~Konsole", 181), 1);  // to the front
    for (int i = 0; i < 200 && read_file(exec / "starts.txt").find('\n') == std::string::npos; ++i) usleep(10000);
    EXPECT_EQ(read_file(exec / "starts.txt"), "2|/daten/K 1_01.tmp|Position~12:~Konsole\n");
    end_viewer(id);

    int id2 = Tool_Show_Sketch_Viewer("/daten/K 1_01.tmp", "Position~13", 181);
    ASSERT_GT(id2, 1);
    EXPECT_NE(id2, id);
    for (int i = 0; i < 200 && read_file(exec / "starts.txt").size() < 45; ++i) usleep(10000);
    EXPECT_EQ(read_file(exec / "starts.txt"),
              "2|/daten/K 1_01.tmp|Position~12:~Konsole\n2|/daten/K 1_01.tmp|Position~13\n");
    end_viewer(id2);

    // no viewer of that number: a negative id and nothing said
    EXPECT_LT(Tool_Show_Sketch_Viewer("/daten/K 1_01.tmp", "Position~13", 153), 0);
    EXPECT_TRUE(plat::headless::boxes().empty());
}

// A kept viewer starts with SIGCHLD unblocked (the program holds it back only while it notes the
// viewer's id): a viewer that waits for children of its own would otherwise never hear of them.
// The "viewer" is cp, which copies its own status (a shell would clear the mask when it starts).
TEST_F(ToolStart, KeptViewerStartsWithChildSignalsUnblocked) {
    fs::create_symlink("/bin/cp", exec / "sketchview_181");
    const std::string copy = (exec / "status.txt").string();
    const int id = Tool_Show_Sketch_Viewer("/proc/self/status", copy.c_str(), 181);
    ASSERT_GT(id, 1);
    for (int i = 0; i < 500 && CheckNXEProcess(id) != 1; ++i) usleep(10000);
    const std::string status = read_file(copy);
    const std::size_t at = status.find("SigBlk:");
    ASSERT_NE(at, std::string::npos) << status;
    const unsigned long long blocked = std::strtoull(status.c_str() + at + 7, nullptr, 16);
    EXPECT_EQ(blocked & (1ull << (SIGCHLD - 1)), 0u) << status.substr(at, 26);
}

// The picture viewer: kept like the drawing viewer; without EXEC or without the program a box.
TEST_F(ToolStart, PictureViewer) {
    unsetenv("EXEC");
    plat::headless::script("ok\nok\n");
    Tool_Show_Picture("/bilder/a.bmp");
    setenv("EXEC", exec.c_str(), 1);
    Tool_Show_Picture("/bilder/a.bmp");
    EXPECT_EQ(box_lines(0), "Installationsfehler|Das EXEC-Verzeichnis|ist nicht ermittelbar!");
    EXPECT_EQ(box_lines(1), "Installationsproblem|Das NXE-Werkzeug|- PIXSHOW -|ist nicht installiert!");

    stub("PIXSHOW", "d=$(dirname \"$0\"); printf '%s|%s\\n' \"$#\" \"$1\" >> \"$d/starts.txt\"; sleep 5");
    int id = Tool_Show_Picture("/bilder/a b.bmp");
    ASSERT_GT(id, 1);
    EXPECT_EQ(Tool_Show_Picture("/bilder/c.bmp"), 1);
    // the file appears before its line is written: wait for the line
    for (int i = 0; i < 200 && read_file(exec / "starts.txt").find('\n') == std::string::npos; ++i) usleep(10000);
    EXPECT_EQ(read_file(exec / "starts.txt"), "1|/bilder/a b.bmp\n");
    kill(id, SIGKILL);
    for (int i = 0; i < 500 && CheckNXEProcess(id) != 1; ++i) usleep(10000);
    EXPECT_EQ(plat::headless::boxes().size(), 2u);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
