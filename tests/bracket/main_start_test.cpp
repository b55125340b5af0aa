// Start-up of the bracket program run as a function in a fresh directory: the argument table,
// the file names, the batch road and its temporary files, the identifier length limit, the viewer
// data file, whole-or-nothing writes, the import-information backup and the close request.
#include "main_names.h"
#include "main_start.h"
#include "main_test_util.h"
#include "oli_render_test_util.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "bracket_loads.h"
#include "annex_active.h"
#include "olist_errlist.h"
#include "kit_text.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

TEST(MainStart, ArgumentTable) {
    struct Case {
        const char *what;
        std::vector<std::string> args;   // behind the identifier
        bool exec;
        int status;
        int batch;
        std::set<std::string> files;     // besides the position file
        bool usage;
    } cases[] = {
        {"three arguments", {"0", "1"}, true, 0, 0, {}, true},
        {"no EXEC, batch", {"0", "1", "12", "-refresh"}, false, 0, 1, {}, false},
        {"no EXEC, interactive", {"0", "1", "12"}, false, 0, 0, {}, false},
        {"-refresh", {"0", "1", "12", "-refresh"}, true, 1, 1, {"K001_01.OLI"}, false},
        {"-refresh and more", {"0", "1", "12", "-refresh", "x"}, true, 1, 1, {"K001_01.OLI"}, false},
        {"-Refresh", {"0", "1", "12", "-Refresh"}, true, 0, 0, {}, false},
        {"-refreshx", {"0", "1", "12", "-refreshx"}, true, 0, 0, {}, false},
        {"-REFRESH", {"0", "1", "12", "-REFRESH"}, true, 0, 0, {}, false},
        {"File-Id 7", {"0", "7", "12", "-refresh"}, true, 1, 1, {"K001_07.OLI"}, false},
    };
    for (const Case &c : cases) {
        std::string dir = fresh_dir("argv");
        write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
        std::vector<std::string> args = {dir + "/K001"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        script_run({}, END_QUIT);
        std::size_t queued = plat::script_pending();
        // the user folder as installed: without it the annex list says so on standard output
        const std::string dram = fresh_dir("argv_dram");
        Run_Result r = run_main(args, c.exec ? dir.c_str() : nullptr, dram.c_str());
        // an interactive run took the script (quit without saving); no other run touched it
        EXPECT_EQ(plat::script_pending(), c.exec && !c.usage && !c.batch ? 0u : queued) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.out, c.usage ? kUsage : "") << c.what;
        if (c.exec && !c.usage) {
            EXPECT_EQ(Rec_Quiet_Mode, c.batch) << c.what;
        }
        std::set<std::string> want = c.files;
        want.insert("K001_01.TXT");
        EXPECT_EQ(files_in(dir), want) << c.what;
    }
    Rec_Quiet_Mode = 0;
}

TEST(MainStart, FileNamesFromTheCommandLine) {
    struct Case {
        int file_id, pos_id;
        const char *suffix, *input, *output, *position, *plot;
    } cases[] = {
        {7, 12, "_07", "_07.INP", "_07.OLI", "_07.TXT", "K0010012.SPF"},
        {123, 5, "_123", "_123.INP", "_123.OLI", "_123.TXT", "K0010005.SPF"},
        {0, 10000, "_00", "_00.INP", "_00.OLI", "_00.TXT", "K00110000.SPF"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Main_Set_Names("K001", c.file_id, c.pos_id), 0);
        EXPECT_STREQ(Main_File_Number_Suffix(), c.suffix);
        EXPECT_STREQ(Main_Input_Suffix(), c.input);
        EXPECT_STREQ(Main_Output_Suffix(), c.output);
        EXPECT_STREQ(Main_Position_Suffix(), c.position);
        EXPECT_STREQ(Main_Plot_File_Name(), c.plot);
    }
    Main_Clear_Names();
    EXPECT_STREQ(Main_File_Number_Suffix(), "_00");
}

// An empty identifier is refused with the usage line (it would write "_01.OLI" into the working
// folder); the extreme File-Ids name their files in full.
TEST(MainStart, EmptyIdentifierAndExtremeFileIds) {
    std::string dir = fresh_dir("emptyid");
    Run_Result r = run_main({"", "0", "1", "12", "-refresh"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kUsage);
    EXPECT_FALSE(fs::exists("_01.OLI"));
    std::remove("_01.OLI");
    struct Case {
        int file_id;
        const char *suffix, *output;
    } cases[] = {
        {INT_MIN, "_-2147483648", "_-2147483648.OLI"},
        {INT_MAX, "_2147483647", "_2147483647.OLI"},
        {-1, "_-1", "_-1.OLI"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Main_Set_Names("K001", c.file_id, 12), 0);
        EXPECT_STREQ(Main_File_Number_Suffix(), c.suffix);
        EXPECT_STREQ(Main_Output_Suffix(), c.output);
        EXPECT_EQ(std::string(Main_File_Number_Suffix()) + ".OLI", c.output);
    }
    Main_Clear_Names();
    Rec_Quiet_Mode = 0;
}

// The identifier is kept whole; one whose file names would pass the path limit is refused with a
// usage-style message and nothing is written.
TEST(MainStart, IdentifierLengthLimit) {
    std::string dir = fresh_dir("long");
    size_t room = MAIN_PATH_LIMIT - dir.size() - 1 - std::string("_01_TMP.EXP").size();
    struct Case {
        size_t stem;
        bool refused;
    } cases[] = {{room, false}, {room + 1, true}};
    for (const Case &c : cases) {
        std::string id = dir + "/K001" + std::string(c.stem - 4, 'x');
        Run_Result r = run_main({id, "0", "1", "12", "-refresh"}, nullptr);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.refused ? kUsage : "") << c.stem;
        EXPECT_EQ(r.err.find("Bauteilkennung zu lang") != std::string::npos, c.refused) << r.err;
        if (!c.refused) {
            EXPECT_EQ(std::string(Main_Identifier()), id);
        }
    }
    EXPECT_TRUE(files_in(dir).empty());

    // a long identifier that fits names every file in full; the position file takes its first four
    write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
    Run_Result r = run_main({dir + "/K001LANGERNAME", "0", "1", "12", "-refresh"}, dir.c_str());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001LANGERNAME_01.OLI"}));
    EXPECT_NE(read_file(dir + "/K001LANGERNAME_01.OLI").find(" POS. 12: Konsole Achse B"), std::string::npos);
    EXPECT_STREQ(Main_Plot_File_Name(), (dir + "/K001LANGERNAME0012.SPF").c_str());
    Rec_Quiet_Mode = 0;
}

// Batch without an input file: the list is written from the initial record, every temporary file
// of the run is gone, and the status tells the environment that the list was refreshed.
TEST(MainStart, BatchWithoutInputFile) {
    std::string dir = fresh_dir("batch");
    write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
    write_file(dir + "/K001_01.tmp", " 9999\n");             // left by an earlier run
    write_file(dir + "/K001_01_TMP.EXP", "alte Sicherung\n");
    const Kit_Text_Hooks saved = Kit_Text_Metrics;
    Kit_Text_Metrics = {};  // the raster fonts not initialised yet
    Run_Result r = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, dir.c_str());
    EXPECT_NE(Kit_Text_Metrics.extent, nullptr);  // the batch road initialised them
    Kit_Text_Metrics = saved;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.OLI"}));
    std::string oli = read_file(dir + "/K001_01.OLI");
    EXPECT_NE(oli.find("#CONTENTS\n POS. 12: Konsole Achse B\n"), std::string::npos) << oli;
    EXPECT_STREQ(Position_Title.title, "Konsole Achse B");
    const Konsole_Record *rec = Main_Get_Record();
    EXPECT_EQ(rec->uls_count, 1);
    EXPECT_EQ(rec->fatigue_count, 2);
    EXPECT_EQ(rec->print.result_detail, 3);
    Rec_Quiet_Mode = 0;
}

// Without a user folder DRAM, or with one where the annexes' folder cannot be made, a run says
// only its own lines: nothing on standard output, on standard error at most why the annexes'
// folder is missing.
TEST(MainStart, BatchWithoutAUserFolderSaysOnlyItsOwnLines) {
    std::string dir = fresh_dir("nodram");
    write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
    write_file(dir + "/DRAM", "a file, no folder\n");
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "DRAM a file" : "no DRAM");
        const std::string dram = dir + "/DRAM";
        Run_Result r =
            run_main({dir + "/K001", "0", "1", "12", "-refresh"}, dir.c_str(), given ? dram.c_str() : nullptr);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, given ? "Nationaler Anhang: der Ordner " + dram + "/NADS kann nicht angelegt werden.\n" : "");
    }
    Rec_Quiet_Mode = 0;
}

// When the list cannot be written the batch run says why and does not report a refresh.
TEST(MainStart, BatchListNotWritable) {
    std::string dir = fresh_dir("nolist");
    fs::create_directory(dir + "/K001_01.OLI");
    write_file(dir + "/K001_01_TMP.EXP", "x\n");
    Run_Result r = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, dir.c_str());
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("K001_01.OLI: Die Ausgabeliste kann nicht geschrieben werden!"), std::string::npos) << r.err;
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.OLI"}));
    Rec_Quiet_Mode = 0;
}

// The viewer data with the separate window off is exactly " 9999", and no temporary name is left.
TEST(MainStart, ViewerDataFile) {
    std::string dir = fresh_dir("viewer");
    ASSERT_EQ(Main_Set_Names((dir + "/K001").c_str(), 1, 12), 0);
    Path_Set_Component_Base((dir + "/K001").c_str());
    Main_Get_Record()->separate_window = 0;
    write_file(dir + "/K001_01.tmp", std::string(5000, 'h'));   // a longer file from before
    Main_Refresh_Viewer();
    EXPECT_EQ(read_file(dir + "/K001_01.tmp"), " 9999\n");
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.tmp"}));
    // with the separate window on, the viewer gets the whole record, without the annex block
    Konsole_Defaults_After_Read_Error(Main_Get_Record());
    Main_Get_Record()->separate_window = 1;
    Main_Refresh_Viewer();
    std::string data = read_file(dir + "/K001_01.tmp");
    EXPECT_EQ(data.rfind(" 0\n", 0), 0u);
    EXPECT_EQ(data.find("ACTIV_NADNAME"), std::string::npos);
    EXPECT_GT(data.size(), 1000u);
    Main_Get_Record()->separate_window = 0;
    Main_Delete_Temp_Files();
    EXPECT_TRUE(files_in(dir).empty());
}

// A failed write leaves the previous file as it was and no temporary file behind.
TEST(MainStart, ComponentFileWholeOrNothing) {
    std::string dir = fresh_dir("atomic");
    ASSERT_EQ(Main_Set_Names((dir + "/K001").c_str(), 1, 12), 0);
    Path_Set_Component_Base((dir + "/K001").c_str());
    write_file(dir + "/K001_01.INP", "alter Inhalt\n");
    struct Case {
        bool fails;
        const char *expect;
    } cases[] = {{true, "alter Inhalt\n"}, {false, "neu"}};
    for (const Case &c : cases) {
        bool fails = c.fails;
        auto writer = [](FILE *f, void *data) -> int {
            std::fputs("neu", f);
            return *static_cast<bool *>(data) ? 1 : 0;
        };
        EXPECT_EQ(Main_Write_Component_File("_01.INP", writer, &fails), c.fails ? 1 : 0);
        EXPECT_EQ(read_file(dir + "/K001_01.INP"), c.expect);
        EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.INP"}));
    }
}

TEST(MainStart, RestoreImportInformation) {
    struct Case {
        const char *backup;   // null: none
        const char *exp;      // null: none
        const char *after;    // null: no .EXP afterwards
    } cases[] = {
        {"am Start\n", "im Lauf erweitert\n", "am Start\n"},
        {nullptr, "im Lauf angelegt\n", nullptr},
        {"am Start\n", nullptr, "am Start\n"},
        {nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        std::string dir = fresh_dir("exp");
        ASSERT_EQ(Main_Set_Names((dir + "/K001").c_str(), 1, 12), 0);
        Path_Set_Component_Base((dir + "/K001").c_str());
        if (c.backup) write_file(dir + "/K001_01_TMP.EXP", c.backup);
        if (c.exp) write_file(dir + "/K001_01.EXP", c.exp);
        Main_Restore_Import_Info();
        if (c.after) {
            EXPECT_EQ(read_file(dir + "/K001_01.EXP"), c.after);
            EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.EXP"}));
        } else {
            EXPECT_TRUE(files_in(dir).empty());
        }
    }
}

// The environment's close request asks first; granted, it puts the import information back and
// removes the run's temporary files.
TEST(MainStart, CloseRequest) {
    struct Case {
        bool yes;
        int result;
        std::set<std::string> files;
    } cases[] = {
        {false, 0, {"K001_01.EXP", "K001_01_TMP.EXP", "K001_01.tmp"}},
        {true, 0x8000, {"K001_01.EXP"}},
    };
    for (const Case &c : cases) {
        std::string dir = fresh_dir("close");
        ASSERT_EQ(Main_Set_Names((dir + "/K001").c_str(), 1, 12), 0);
        Path_Set_Component_Base((dir + "/K001").c_str());
        write_file(dir + "/K001_01.EXP", "neu\n");
        write_file(dir + "/K001_01_TMP.EXP", "alt\n");
        write_file(dir + "/K001_01.tmp", " 9999\n");
        plat::headless::begin_test(2);
        plat::headless::queue_answer(c.yes);
        EXPECT_EQ(Main_On_Close_Request(), c.result);
        ASSERT_EQ(plat::headless::boxes().size(), 1u);
        EXPECT_EQ(plat::headless::boxes()[0].call, "Answer_is_Yes");
        EXPECT_EQ(plat::headless::boxes()[0].lines, std::vector<std::string>{"Aktuelle Bearbeitung abbrechen?"});
        plat::headless::end_test();
        EXPECT_EQ(files_in(dir), c.files);
        if (c.yes) {
            EXPECT_EQ(read_file(dir + "/K001_01.EXP"), "alt\n");
        }
    }
}

// The example as our writer writes it with its column stiffeners 50 mm thick in 1.4301, a grade
// made up to 40 mm only.
std::string example_beyond_thickness_range(const std::string &example) {
    std::unique_ptr<Konsole_Record> r(new Konsole_Record{});
    FILE *in = fmemopen(const_cast<char *>(example.data()), example.size(), "r");
    EXPECT_EQ(Konsole_Read_Record(in, r.get()), 0);
    std::fclose(in);
    r->steel.grade = 26;
    r->data.stiffener_switch = 1;
    r->data.stiffener.t = 50;
    r->data.stiffener.mat.grade = 26;
    char *buf = nullptr;
    size_t len = 0;
    FILE *out = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write_Record(out, r.get()), 0);
    std::fclose(out);
    std::string text(buf, len);
    std::free(buf);
    Konsole_Free_Record(r.get());
    return text;
}

// Batch runs on input files: a good file writes the list; a file that asks for defaults makes no
// backup; an unreadable file leaves the list alone, says why on standard error, removes the
// backup it made and reports "nothing changed"; an unknown annex falls back to "Deutschland"
// without a window.
TEST(MainStart, BatchOnInputFiles) {
    std::string example = read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP");
    std::string unknown_annex = example.substr(0, example.rfind('\xAE')) + "\xAE" "Atlantis\xAF\n";
    // the first side's row count wrapped past the limit, and a column depth that is not a number
    std::string rows_wrapped = example, depth_nan = example;
    rows_wrapped.replace(rows_wrapped.find(" 70.000000 0 3\n"), 15, " 70.000000 0 4294967299\n");
    depth_nan.replace(depth_nan.find(" 0 5 270.000000"), 15, " 0 5 nan");
    struct Case {
        const char *what;
        std::string input;
        int status;
        bool list;
        const char *err;       // the whole standard error, "" for none
        const char *annex;
    } cases[] = {
        {"example", example, 1, true, "", "Deutschland"},
        {"defaults requested", " -1\n", 1, true, "", "Deutschland"},
        {"unknown annex", unknown_annex, 1, true,
         "Warnung: NAD \xC2\xAB" "Atlantis\xC2\xBB nicht gefunden, \xC2\xAB" "Deutschland\xC2\xBB aktiviert\n", "Deutschland"},
        {"a part beyond its grade's thickness range", example_beyond_thickness_range(example), 1, true,
         "/K001_01.INP: Stegsteifen: Erzeugnisdicke t = 50.0 mm > 40 mm: f\xC3\xBCr die Stahlg\xC3\xBCte nicht geregelt\n",
         "Deutschland"},
        {"damaged", example.substr(0, 300), 0, false,
         "/K001_01.INP: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! (Nachweisschalter)\n", nullptr},
        {"row count out of range", rows_wrapped, 0, false,
         "/K001_01.INP: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! (Zahl der Schraubenreihen rechts "
         "au\xC3\x9F" "erhalb 0 bis 21)\n",
         nullptr},
        {"version of twenty nines", " 99999999999999999999\n", 0, false,
         "/K001_01.INP: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! (Formatversion fehlt)\n", nullptr},
        {"depth not a number", depth_nan, 0, false,
         "/K001_01.INP: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! (St\xC3\xBCtzenprofil: kein endlicher "
         "Zahlenwert (zul\xC3\xA4ssig -100000 bis 100000 mm))\n",
         nullptr},
        {"newer version", " 1\n", 0, false,
         "/K001_01.INP: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! (Eingabedatei neuer als das Programm)\n",
         nullptr},
    };
    Konsole_Import_Mode = 0;  // a batch run never imports: refusals name the input file
    for (const Case &c : cases) {
        std::string dir = fresh_dir("inp");
        write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
        write_file(dir + "/K001_01.INP", c.input);
        write_file(dir + "/K001_01.EXP", "Import\n");
        write_file(dir + "/K001_01.OLI", "alte Liste\n");
        plat::headless::begin_test(2);
        Run_Result r = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, dir.c_str());
        EXPECT_TRUE(plat::headless::boxes().empty()) << c.what << "\n" << plat::headless::log_text();
        EXPECT_EQ(r.status, c.status) << c.what;
        if (*c.err) {
            // one line; a line that names the input file starts with its directory
            const std::string want = c.err[0] == '/' ? dir + c.err : std::string(c.err);
            EXPECT_EQ(r.err, want) << c.what;
        } else {
            EXPECT_EQ(r.err, "") << c.what;
        }
        std::string oli = read_file(dir + "/K001_01.OLI");
        EXPECT_EQ(oli != "alte Liste\n", c.list) << c.what;
        // a run that writes the list draws the bracket's connection and its plot file with it
        std::set<std::string> files{"K001_01.TXT", "K001_01.INP", "K001_01.EXP", "K001_01.OLI"};
        if (c.list) files.insert("K0010012.SPF");
        EXPECT_EQ(files_in(dir), files) << c.what;
        EXPECT_EQ(read_file(dir + "/K001_01.EXP"), "Import\n") << c.what;
        EXPECT_EQ(read_file(dir + "/K001_01.INP"), c.input) << c.what;
        if (c.annex) {
            EXPECT_STREQ(Nad_Active_Name(), c.annex) << c.what;
        }
    }
    Rec_Quiet_Mode = 0;
}

// A component is named as the user typed it, umlauts and blanks too: the batch run finds its
// position file by the first four characters of the name, and the list and its PDF show the
// position's number and title.
TEST(MainStart, ComponentNamedWithUmlautAndBlank) {
    const bool pdftotext = fs::exists("/usr/bin/pdftotext");
    const std::string input = read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP");
    struct {
        const char *name, *position_file;  // UTF-8, as the disk holds them
    } cases[] = {{"Kö 1", "Kö 1"}, {"Größe 1", "Größ"}, {"Kö1", "Kö1"}, {"K 1", "K 1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = fresh_dir("umlaut");
        write_file(dir + "/" + c.position_file + "_01.TXT", std::string("Position\n12\n") + "Konsole Kö 1"_cp + "\n");
        write_file(dir + "/" + c.name + "_01.INP", input);
        const Run_Result r = run_main({dir + "/" + c.name, "0", "1", "12", "-refresh"}, dir.c_str());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "");
        const std::string list = dir + "/" + c.name + "_01.OLI";
        EXPECT_NE(read_file(list).find(std::string("#CONTENTS\n POS. 12: ") + "Konsole Kö 1"_cp + "\n"),
                  std::string::npos);
        if (!pdftotext) continue;
        const std::string pdf = dir + "/list.pdf";
        std::string error;
        ASSERT_EQ(OliRender_File(list, pdf, &error), 0) << error;
        const std::string text = oli_render_test::run("pdftotext -raw '" + pdf + "' -");
        EXPECT_NE(text.find("POS. 12: Konsole Kö 1"), std::string::npos) << text.substr(0, 400);
    }
    Rec_Quiet_Mode = 0;
}

// The example is read as written: the record holds its column, bracket and load case.
TEST(MainStart, ExampleRecordAfterBatchRead) {
    std::string dir = fresh_dir("example");
    write_file(dir + "/K001_01.INP", read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"));
    Run_Result r = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, dir.c_str());
    ASSERT_EQ(r.status, 1);
    const Konsole_Record *rec = Main_Get_Record();
    EXPECT_EQ(std::string(rec->data.column.name).substr(0, 6), "HE280A");
    EXPECT_EQ(rec->data.sides, 0);
    EXPECT_EQ(rec->data.side[0].rows, 3);
    EXPECT_DOUBLE_EQ(rec->data.side[0].L_k, 300.0);
    ASSERT_EQ(rec->uls_count, 1);
    EXPECT_EQ(rec->fatigue_count, 2);
    Rec_Quiet_Mode = 0;
}

}  // namespace BRACKET_TEST_FILE_ID
