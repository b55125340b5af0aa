// The interactive run on the headless screen, driven by a script: the frame title from the
// position file, help per tab, saving (the input file ends with the annex block; a file that
// cannot be written is reported and the run goes on), quitting without saving, the close request
// of the environment, the print-control dialog of the button bar, and a preview whose list cannot
// be written.
#include "main_names.h"
#include "main_start.h"
#include "main_test_util.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "mat_page.h"
#include "path_files.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "program_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

namespace {

const char *const kPosition = "Position\n12\nKonsole Achse B\n";

std::string example_input() { return read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"); }

bool ends_with(const std::string &s, const std::string &end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Runs the program until the environment asks it to close and the user agrees.
void close_granted_run(const std::string &dir) {
    plat::script_reset(kW, 1024);
    plat::script_close();
    plat::headless::begin_test(2);
    plat::headless::queue_answer(true);
    setenv("EXEC", dir.c_str(), 1);
    setenv("PLAT_MODE", "headless", 1);
    setenv("PLAT_SCREEN", "1280x1024", 1);
    std::string id = dir + "/K001";
    std::string a0 = "bracket", a2 = "0", a3 = "1", a4 = "12";
    char *argv[] = {a0.data(), id.data(), a2.data(), a3.data(), a4.data(), nullptr};
    Main_Run(5, argv);
    std::exit(3);
}

} // namespace

TEST(MainInteractive, QuitWithoutSaving) {
    std::string dir = fresh_dir("quit");
    write_file(dir + "/K001_01.TXT", kPosition);
    write_file(dir + "/K001_01.INP", example_input());
    write_file(dir + "/K001_01.EXP", "Import am Start\n");
    script_run({{tab_x(4), 30}, {bar_item_x(kHelp), 20}}, END_QUIT);
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(plat::script_pending(), 0u);
    EXPECT_STREQ(Main_Frame_Title(), "Position 12: Konsole Achse B (Positionsdatei K001_01.TXT)");
    EXPECT_EQ(plat::headless::help_topics(), std::vector<std::string>{"di322_register3"});
    EXPECT_EQ(read_file(dir + "/K001_01.INP"), example_input());
    EXPECT_EQ(read_file(dir + "/K001_01.EXP"), "Import am Start\n");
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.INP", "K001_01.EXP"}));
}

// "drucken" writes the list and starts the plan editing tool, which is missing here and says so
// at once; the annex button opens the annex selection, which says that it is not there yet.
TEST(MainInteractive, PlanToolAndAnnexButtons) {
    std::string dir = fresh_dir("buttons");
    write_file(dir + "/K001_01.TXT", kPosition);
    write_file(dir + "/K001_01.INP", example_input());
    // the plan tool is not installed; the annex button opens the annex selection, left with break
    plat::script_reset(kW, 1024);
    script_bar_click(bar_item_x(180), 20);
    script_bar_click(bar_item_x(-10), 20);
    plat::script_code(3);
    script_bar_click(bar_item_x(kEnd), 20);
    script_end_dialog(END_QUIT);
    plat::headless::script("ok\n");
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(plat::script_pending(), 0u);
    const auto &boxes = plat::headless::boxes();
    ASSERT_EQ(boxes.size(), 1u) << plat::headless::log_text();
    EXPECT_EQ(boxes[0].title, "Installationsproblem");
    EXPECT_NE(plat::find_drawn_text("Nationale Anwendungsdokumente"), nullptr);
    // ending without saving takes the list and plot file written for the tool away again
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.INP"}));
}

TEST(MainInteractive, SaveAndEnd) {
    std::string dir = fresh_dir("save");
    write_file(dir + "/K001_01.TXT", kPosition);
    script_run({}, END_SAVE);
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 1);
    std::string inp = read_file(dir + "/K001_01.INP");
    EXPECT_TRUE(ends_with(inp, "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n")) << inp.substr(inp.size() > 60 ? inp.size() - 60 : 0);
    EXPECT_EQ(inp.rfind(" 0\n", 0), 0u);   // the record's format version first
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.INP", "K001_01.OLI"}));
}

// An input file that cannot be replaced is reported; the run goes on, and nothing of it is lost.
TEST(MainInteractive, SaveFailureStaysInTheProgram) {
    std::string dir = fresh_dir("savefail");
    write_file(dir + "/K001_01.TXT", kPosition);
    fs::create_directory(dir + "/K001_01.INP");
    plat::script_reset(kW, 1024);
    script_bar_click(bar_item_x(kEnd), 20);
    // after the read error quitting is preselected: saving is chosen
    plat::script_click(kW / 2 - 130 + 10 + 60, 1024 / 2 - 77 + 40 + 34);
    script_end_dialog(END_SAVE);
    script_bar_click(bar_item_x(kEnd), 20);
    script_end_dialog(END_SAVE);         // OK: quitting, preselected
    plat::headless::script("ok\nok\n");  // the read error, then the failed save
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(plat::script_pending(), 0u);
    const auto &boxes = plat::headless::boxes();
    // the directory in place of the input file reads as an unreadable file first
    ASSERT_EQ(boxes.size(), 2u) << plat::headless::log_text();
    EXPECT_EQ(boxes[0].title, "Lesefehler");
    EXPECT_EQ(boxes[1].title, "Fehler beim Speichern");
    // the box names the file and why
    EXPECT_EQ(boxes[1].lines,
              (std::vector<std::string>{"Die Eingabedatei kann nicht geschrieben werden!", dir + "/K001_01.INP",
                                        "(Verzeichnis statt Datei)", "Die Daten wurden nicht gespeichert."}));
    EXPECT_TRUE(fs::is_directory(dir + "/K001_01.INP"));
    // the list of the failed save goes again when the run ends without saving
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.INP"}));
}

// An input file the window could not read (a newer version, a file cut short) is never written
// over without the user's choice: the box says why, "Ende" preselects quitting without saving (one
// OK leaves the file, and no list, as they were), and saving chosen keeps the unreadable file as
// <base>_01.INP.unlesbar first, or, where an earlier one was kept under that name, as
// <base>_01.INP.unlesbar.2 beside it.
TEST(MainInteractive, UnreadableInputIsNotWrittenOverByTheDefaults) {
    struct Case {
        const char *what;
        std::string input;
        const char *reason;
        bool choose_save;
        const char *earlier;  // an unreadable input kept before, or none
    } cases[] = {
        {"newer version, OK", " 99\n 1 2 3\n", "(Eingabedatei neuer als das Programm)", false, nullptr},
        {"cut short, OK", example_input().substr(0, 300), nullptr, false, nullptr},
        {"newer version, saving chosen", " 99\n 1 2 3\n", "(Eingabedatei neuer als das Programm)", true, nullptr},
        {"the second unreadable input, saving chosen", " 99\n 4 5 6\n", "(Eingabedatei neuer als das Programm)", true,
         " 99\n 1 2 3\n"},
    };
    Konsole_Import_Mode = 0;  // a run of the program's own input, not an import an earlier test left on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = fresh_dir("unreadable");
        write_file(dir + "/K001_01.TXT", kPosition);
        write_file(dir + "/K001_01.INP", c.input);
        if (c.earlier) write_file(dir + "/K001_01.INP.unlesbar", c.earlier);
        plat::script_reset(kW, 1024);
        script_bar_click(bar_item_x(kEnd), 20);
        if (c.choose_save) plat::script_click(kW / 2 - 130 + 10 + 60, 1024 / 2 - 77 + 40 + 34);
        plat::script_code(2);
        // a newer file is said first in a box of its own, then the read error
        plat::headless::script(c.reason ? "ok\nok\n" : "ok\n");
        Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
        EXPECT_EQ(r.status, c.choose_save ? 1 : 0);
        EXPECT_EQ(plat::script_pending(), 0u);
        const auto &boxes = plat::headless::boxes();
        ASSERT_GE(boxes.size(), 1u) << plat::headless::log_text();
        const auto &error = boxes.back();
        EXPECT_EQ(error.title, "Lesefehler");
        if (c.reason) { EXPECT_EQ(error.lines.at(1), c.reason); }
        if (c.choose_save) {
            EXPECT_EQ(read_file(dir + "/K001_01.INP.unlesbar"), c.earlier ? c.earlier : c.input);
            if (c.earlier) { EXPECT_EQ(read_file(dir + "/K001_01.INP.unlesbar.2"), c.input); }
            EXPECT_NE(read_file(dir + "/K001_01.INP"), c.input);
        } else {
            EXPECT_EQ(read_file(dir + "/K001_01.INP"), c.input);
            EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.INP"}));
        }
    }
}

// Button-bar item "Druckeinstellung" opens the print-control dialog on the record; a change made
// there is saved with the input file.
TEST(MainInteractive, PrintControlDialogFromTheButtonBar) {
    std::string dir = fresh_dir("printctl");
    write_file(dir + "/K001_01.TXT", kPosition);
    write_file(dir + "/K001_01.INP", example_input());
    plat::script_reset(kW, 1024);
    script_bar_click(bar_item_x(kPrintControl), 20);
    // the dialog stands at the screen centre, its view area from (465, 262); "Grafik" at (55, 69)
    plat::script_click(465 + 60, 262 + 65);
    plat::script_code(8);
    script_bar_click(bar_item_x(kEnd), 20);
    script_end_dialog(END_SAVE);
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(plat::script_pending(), 0u);
    EXPECT_EQ(Main_Get_Record()->print.graphic, 0);
    FILE *f = std::fopen((dir + "/K001_01.INP").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::unique_ptr<Konsole_Record> saved(new Konsole_Record{});
    EXPECT_EQ(Konsole_Read_Record(f, saved.get()), 0) << Konsole_Read_Error_Reason();
    std::fclose(f);
    EXPECT_EQ(saved->print.graphic, 0);
    EXPECT_EQ(saved->print.result_detail, 3);
    Konsole_Free_Record(saved.get());
}

// A preview whose list cannot be written says so and shows nothing.
TEST(MainInteractive, PreviewWithoutList) {
    std::string dir = fresh_dir("preview");
    write_file(dir + "/K001_01.TXT", kPosition);
    fs::create_directory(dir + "/K001_01.OLI");
    script_run({{bar_item_x(kPreview), 20}}, END_QUIT);
    plat::headless::queue_ok();
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    const auto &boxes = plat::headless::boxes();
    ASSERT_EQ(boxes.size(), 1u) << plat::headless::log_text();
    EXPECT_EQ(boxes[0].call, "PrintMessage");
    EXPECT_EQ(boxes[0].lines,
              (std::vector<std::string>{"Die Ausgabeliste kann nicht geschrieben werden!", dir + "/K001_01.OLI",
                                        "(Verzeichnis statt Datei)", "Die Vorschau wird nicht angezeigt."}));
    EXPECT_EQ(r.out.find("OLIVIEW"), std::string::npos);
}

// The plot button writes the list and starts the plan editing tool with the component
// identifier; without the tool installed it says so once, and the list stays written.
TEST(MainInteractive, PlotButtonStartsThePlanEditor) {
    std::string dir = fresh_dir("plot");
    write_file(dir + "/K001_01.TXT", kPosition);
    script_run({{bar_item_x(kPlot), 20}}, END_QUIT);
    plat::headless::queue_ok();
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(plat::script_pending(), 0u);
    const auto &boxes = plat::headless::boxes();
    ASSERT_EQ(boxes.size(), 1u) << plat::headless::log_text();
    EXPECT_EQ(boxes[0].title, "Installationsproblem");
    EXPECT_EQ(boxes[0].lines, (std::vector<std::string>{"Das NXE-Werkzeug", "- Sabrette -", "ist nicht installiert!"}));
    // quitting without saving takes the list written for the tool away again: none was there
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT"}));

    std::string tool = dir + "/Sabrette";
    write_file(tool, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/plot.args\"\n"
                     "cp \"$1_01.OLI\" \"$(dirname \"$0\")/plot.list\"\n");
    fs::permissions(tool, fs::perms::owner_all);
    plat::headless::clear_log();
    script_run({{bar_item_x(kPlot), 20}}, END_QUIT);
    r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(plat::headless::boxes().empty()) << plat::headless::log_text();
    EXPECT_EQ(read_file(dir + "/plot.args"), "1\n" + dir + "/K001\n");
    EXPECT_NE(read_file(dir + "/plot.list").find("Konsole Achse B"), std::string::npos) << "the tool found no list";
}

// The list on disk always belongs to the input on disk: a preview writes the list (and its PDF)
// from the data on screen, and ending without saving puts both back as they were at the start,
// or takes them away when there were none; saving writes the list and renders a PDF of ours
// beside it anew, so that it is never older than its list. A print made a PDF the user asked for:
// it stays with the list and plot file it was made from, whichever way the run ends. The quick
// view's files go at the end.
TEST(MainInteractive, ListAndItsPdfBelongToTheSavedInput) {
    struct Case {
        const char *what;
        bool list_before;
        int answer;
        int item = kPreview;
    } cases[] = {
        {"preview, then quit with a list from before", true, END_QUIT},
        {"preview, then quit without a list before", false, END_QUIT},
        {"preview, then save over a list from before", true, END_SAVE},
        {"print, then quit without a list before", false, END_QUIT, kPrint},
        {"print, then quit with a list from before", true, END_QUIT, kPrint},
    };
    setenv("PLAT_RENDER_OLI", "1", 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = fresh_dir("listback");
        write_file(dir + "/K001_01.TXT", kPosition);
        write_file(dir + "/K001_01.INP", example_input());
        write_file(dir + "/K001_01_QV.pdf", "quick view of an earlier run");
        const std::string old_list = "#SETFLAGS 0\nthe list of the saved input\n", old_pdf = "%PDF of the saved list";
        if (c.list_before) {
            write_file(dir + "/K001_01.OLI", old_list);
            write_file(dir + "/K001_01.pdf", old_pdf);
        }
        plat::headless::clear_log();
        script_run({{bar_item_x(c.item), 20}}, c.answer);
        // the preview names the list, then the PDF rendered; the print names the list, then says
        // where the PDF was written (no printer here)
        plat::headless::queue_ok();
        plat::headless::queue_ok();
        Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
        EXPECT_EQ(r.status, c.answer == END_SAVE ? 1 : 0);
        EXPECT_EQ(plat::script_pending(), 0u);
        const auto &boxes = plat::headless::boxes();
        const bool printed = c.item == kPrint;
        ASSERT_EQ(boxes.size(), 2u) << plat::headless::log_text();
        if (printed) {
            EXPECT_NE(boxes[0].lines[0].find("OLIPRINT"), std::string::npos);
            EXPECT_NE(boxes[1].lines[0].find("Die Druckliste wurde als PDF gespeichert: "), std::string::npos);
        } else {
            EXPECT_NE(boxes[1].lines[0].find("OLIVIEW"), std::string::npos);
        }
        std::set<std::string> files = {"K001_01.TXT", "K001_01.INP"};
        if (c.list_before || c.answer == END_SAVE || printed) files.insert({"K001_01.OLI", "K001_01.pdf"});
        // the plot file of the saved or printed list
        if (c.answer == END_SAVE || printed) files.insert("K0010012.SPF");
        EXPECT_EQ(files_in(dir), files);
        if (printed) {
            EXPECT_NE(read_file(dir + "/K001_01.OLI").find("Konsole Achse B"), std::string::npos);
            EXPECT_EQ(read_file(dir + "/K001_01.pdf").rfind("%PDF-", 0), 0u);
            EXPECT_NE(read_file(dir + "/K0010012.SPF"), "");
        } else if (c.answer == END_QUIT && c.list_before) {
            EXPECT_EQ(read_file(dir + "/K001_01.OLI"), old_list);
            EXPECT_EQ(read_file(dir + "/K001_01.pdf"), old_pdf);
        }
        if (c.answer == END_SAVE) {
            EXPECT_NE(read_file(dir + "/K001_01.OLI").find("Konsole Achse B"), std::string::npos);
            EXPECT_EQ(read_file(dir + "/K001_01.pdf").rfind("%PDF-", 0), 0u);
            EXPECT_GE(fs::last_write_time(dir + "/K001_01.pdf"), fs::last_write_time(dir + "/K001_01.OLI"));
        }
        if (c.answer == END_QUIT) {
            EXPECT_EQ(read_file(dir + "/K001_01.INP"), example_input());
        }
        fs::remove_all(dir);
    }
    unsetenv("PLAT_RENDER_OLI");
}

// Ending without saving, when the list from before cannot be put back: the box names the list as
// the user named its folder (an umlaut in it), not in the disk's bytes.
TEST(MainInteractive, ListThatCannotBePutBackIsNamedAsTyped) {
    static int lists_replaced = 0, fail_at = 0;
    Path_Replace_Stream_Hook = [](FILE *f, const char *name) -> FILE * {
        const std::string n = name ? name : "";
        if (n.size() < 4 || n.compare(n.size() - 4, 4, ".OLI") != 0 || ++lists_replaced != fail_at) return f;
        std::fclose(f);
        return nullptr;
    };
    const std::string parent = fresh_dir("putback"), dir = parent + "/Projekt M\xc3\xbcller";
    // the first run counts the list's replacements, the second fails the last of them: the one
    // that puts the list from before back
    for (const int run : {0, 1}) {
        fs::create_directory(dir);
        write_file(dir + "/K001_01.TXT", kPosition);
        write_file(dir + "/K001_01.INP", example_input());
        write_file(dir + "/K001_01.OLI", "#SETFLAGS 0\nthe list of the saved input\n");
        fail_at = run == 0 ? 0 : lists_replaced;
        lists_replaced = 0;
        plat::headless::clear_log();
        script_run({{bar_item_x(kPreview), 20}}, END_QUIT);
        plat::headless::script("ok\nok\nok\n");
        run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
        fs::remove_all(dir);
    }
    Path_Replace_Stream_Hook = nullptr;
    bool named = false;
    for (const plat::headless::Box_Record &b : plat::headless::boxes())
        for (const std::string &l : b.lines)
            named |= l == parent + "/Projekt M\x81ller/K001_01.OLI kann nicht wiederhergestellt werden.";
    EXPECT_TRUE(named) << plat::headless::log_text();
    fs::remove_all(parent);
}

// The environment's close request, answered yes, ends the program through the library; the import
// information is put back and the run's temporary files are gone.
TEST(MainInteractive, CloseRequestGranted) {
    std::string dir = fresh_dir("closerun");
    write_file(dir + "/K001_01.TXT", kPosition);
    write_file(dir + "/K001_01.INP", example_input());
    write_file(dir + "/K001_01.EXP", "Import am Start\n");
    EXPECT_EXIT(close_granted_run(dir), testing::ExitedWithCode(0), "");
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.INP", "K001_01.EXP"}));
    EXPECT_EQ(read_file(dir + "/K001_01.EXP"), "Import am Start\n");
}

// The viewer is started from the program directory with the data file and the title (blanks as
// '~'); without an installed viewer nothing is said (the other interactive tests run without one).
TEST(MainInteractive, ViewerStartedFromProgramDirectory) {
    std::string dir = fresh_dir("viewer");
    write_file(dir + "/K001_01.TXT", kPosition);
    std::string viewer = dir + "/sketchview_181";
    write_file(viewer, "#!/bin/sh\nprintf '%s|%s|%s' \"$#\" \"$1\" \"$2\" > \"$(dirname \"$0\")/viewer.tmp\"\n"
                       "mv \"$(dirname \"$0\")/viewer.tmp\" \"$(dirname \"$0\")/viewer.args\"\n");
    fs::permissions(viewer, fs::perms::owner_all);
    script_run({}, END_QUIT);
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    // the viewer is a process of its own: up to a minute for its file on a loaded machine
    for (int i = 0; i < 6000 && !fs::exists(dir + "/viewer.args"); ++i) usleep(10000);
    EXPECT_EQ(read_file(dir + "/viewer.args"), "2|" + dir + "/K001_01.tmp|Skizze~Position~12:~Konsole~Achse~B");
}

// The window titles carry the position: from the position file, or, for a new component that has
// none, the component's name in place of its number (never an empty "Position : ").
TEST(MainInteractive, TitlesCarryThePosition) {
    struct Case {
        const char *position_file;
        const char *frame, *viewer;
    } cases[] = {
        {kPosition, "Position 12: Konsole Achse B (Positionsdatei K001_01.TXT)", "Skizze~Position~12:~Konsole~Achse~B"},
        {nullptr, "Position K001 (keine Positionsdatei K001_01.TXT)", "Skizze~Position~K001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        std::string dir = fresh_dir("titles");
        if (c.position_file) write_file(dir + "/K001_01.TXT", c.position_file);
        std::string viewer = dir + "/sketchview_181";
        write_file(viewer, "#!/bin/sh\nprintf '%s' \"$2\" > \"$(dirname \"$0\")/viewer.tmp\"\n"
                           "mv \"$(dirname \"$0\")/viewer.tmp\" \"$(dirname \"$0\")/viewer.args\"\n");
        fs::permissions(viewer, fs::perms::owner_all);
        script_run({}, END_QUIT);
        Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
        EXPECT_EQ(r.status, 0);
        EXPECT_STREQ(Main_Frame_Title(), c.frame);
        // the viewer is a process of its own: up to a minute for its file on a loaded machine
        for (int i = 0; i < 6000 && !fs::exists(dir + "/viewer.args"); ++i) usleep(10000);
        EXPECT_EQ(read_file(dir + "/viewer.args"), c.viewer);
    }
}

// The viewer that the run started ends with it: when the run ends it finds the word " 9999" in
// its data file. (One run per test: the program keeps its viewer's process for its whole life.)
TEST(MainInteractive, ViewerEndsWithTheRun) {
    {
        const int answer = END_QUIT;
        std::string dir = fresh_dir("viewerend");
        write_file(dir + "/K001_01.TXT", kPosition);
        {   // the example with its switch "Bildschirmgrafik im separaten Fenster anzeigen" on
            auto rec = std::make_unique<Konsole_Record>();
            Konsole_Init_Record(rec.get());
            const std::string text = example_input();
            FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
            ASSERT_EQ(Konsole_Read_Record(in, rec.get()), 0);
            std::fclose(in);
            rec->separate_window = 1;
            FILE *out = std::fopen((dir + "/K001_01.INP").c_str(), "w");
            ASSERT_EQ(Konsole_Write_Record(out, rec.get()), 0);
            std::fclose(out);
            Konsole_Free_Record(rec.get());
        }
        std::string viewer = dir + "/sketchview_181";
        // a viewer that takes every data file away (by renaming it first, as sketchview does, so
        // that a state written meanwhile is not deleted unread) and keeps the last one it read;
        // it reads slowly, as a viewer does on a busy machine: the run waits for it to end
        write_file(viewer, "#!/bin/sh\nd=$(dirname \"$0\")\ni=0\nwhile [ $i -lt 400 ]; do\n"
                           "  if mv \"$1\" \"$d/viewer.taken\" 2>/dev/null; then\n"
                           "    sleep 0.5; cat \"$d/viewer.taken\" > \"$d/viewer.last\"; rm -f \"$d/viewer.taken\";\n"
                           "    if grep -q 9999 \"$d/viewer.last\"; then exit 0; fi; fi\n"
                           "  sleep 0.05; i=$((i+1))\ndone\n");
        fs::permissions(viewer, fs::perms::owner_all);
        script_run({}, answer);
        Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
        EXPECT_EQ(r.status, answer == END_SAVE ? 1 : 0);
        std::string last;
        for (int i = 0; i < 200 && (last.find("9999") == std::string::npos || fs::exists(dir + "/K001_01.tmp")); ++i) {
            usleep(20000);
            last = read_file(dir + "/viewer.last");
        }
        EXPECT_EQ(last, " 9999\n");
        EXPECT_FALSE(fs::exists(dir + "/K001_01.tmp"));
        fs::remove_all(dir);
    }
}

// K010: a two-sided bracket in the table result mode whose right side cannot compute the column
// flange in bending (component 4). The table mode runs the side's checks twice, silently for the
// table's rows and again for the list, yet one click on "Bild" and one "speichern und beenden"
// each meet the calculation's one box once, naming the side, the check and the rule that refuses
// the component; the saved list still names the failure.
TEST(MainInteractive, ComponentFailureBoxOncePerAction) {
    struct Case {
        const char *what;
        std::vector<std::pair<int, int>> clicks;
        int answer;
    } cases[] = {
        {"Bild, then quit without saving", {{bar_item_x(kPreview), 20}}, END_QUIT},
        {"speichern und beenden", {}, END_SAVE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Shipped_Example e = shipped_example("failure_box_once");
        write_file(e.dir + "/K010_01.INP",
                   read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/K010_01.INP"));
        script_run(c.clicks, c.answer);
        plat::headless::begin_test(0);  // every box answered with OK, counted below
        Run_Result r = run_main({e.dir + "/K010", "0", "1", "12"}, e.exec.c_str(), nullptr, e.data.c_str());
        EXPECT_EQ(r.status, c.answer == END_SAVE ? 1 : 0);
        EXPECT_EQ(plat::script_pending(), 0u);
        int failure_boxes = 0;
        for (const plat::headless::Box_Record &b : plat::headless::boxes()) {
            if (b.lines.empty() || b.lines[0].rfind("OLIVIEW ", 0) == 0) continue;  // the list shown
            ++failure_boxes;
            // the flange welds below the flange's resistance: EN 1993-1-8 4.10(6) refuses component 4
            EXPECT_EQ(b.lines, std::vector<std::string>({"Anschluss rechts - Anschluss an die St\x81tze (GZT): "
                                                         "St\x81tzenflansch ohne Steifen: N\x84hte F_Ed/F_Rd > 1, der "
                                                         "Anschluss ist auszusteifen (EN 1993-1-8, 4.10(6))"}));
        }
        EXPECT_EQ(failure_boxes, 1) << plat::headless::log_text();
        if (c.answer == END_SAVE) {
            EXPECT_NE(read_file(e.dir + "/K010_01.OLI").find("Grundkomponente(n) 4 nach EN 1993-1-8 nicht anwendbar"),
                      std::string::npos);
        }
    }
}

}  // namespace BRACKET_TEST_FILE_ID
