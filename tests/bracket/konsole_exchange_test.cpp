// The exchange buttons of the pages: export and import of the own exchange file through the
// pending cells, and the exports to the sibling programs (which of them are installed, which file
// each switched-on check writes, the messages, writers that cannot write yet, unopenable files).
#include "konsole_exchange.h"

#include "annex_active.h"
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "main_start.h"
#include "main_test_util.h"
#include "plat_headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

namespace {

std::vector<std::string> box_texts() {
    std::vector<std::string> v;
    for (const auto &b : plat::headless::boxes()) {
        std::string t;
        for (const std::string &l : b.lines) t += (t.empty() ? "" : "|") + l;
        v.push_back(t);
    }
    return v;
}

int fake_connection(Konsole_Record *, int sides, FILE *f, int warn) {
    return std::fprintf(f, "RIGID sides %d warn %d\n", sides, warn) < 0;
}
int fake_fatigue(Konsole_Record *, int side, FILE *f) { return std::fprintf(f, "SELBA side %d\n", side) < 0; }
int fake_intro(Konsole_Record *, int side, FILE *f) { return std::fprintf(f, "MOREN side %d\n", side) < 0; }
const Konsole_Sibling_Writers kFakes = {fake_connection, fake_fatigue, fake_intro};

struct Exchange : ::testing::Test {
    std::string exec, temp;
    void SetUp() override {
        plat::headless::begin_test(0);
        exec = fresh_dir("sib_exec");
        temp = fresh_dir("sib_temp");
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Konsole_Defaults_After_Read_Error(Main_Get_Record());
        *Konsole_Exchange_Pending() = Konsole_Exchange_Cells{};
        Konsole_Set_Sibling_Writers(&kFakes);
        Nad_Set_Active_By_Name("Deutschland");
    }
    void TearDown() override {
        Konsole_Set_Sibling_Writers(nullptr);
        unsetenv("EXEC");
        unsetenv("TEMP");
        plat::headless::end_test();
        Nad_Test_Reset();
    }
    void install(const std::string &relative) {
        std::filesystem::path p = std::filesystem::path(exec) / relative;
        std::filesystem::create_directories(p.parent_path());
        write_file(p.string(), "");
    }
};

// "Daten exportieren", then "Daten importieren" after the record was changed: the message, the
// file ends with the annex block, and the record read back is the one exported.
TEST_F(Exchange, OwnExportThenImportGivesTheSameRecord) {
    Konsole_Record *r = Main_Get_Record();
    // the example component, as a record read from a file
    std::filesystem::copy_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP",
                               temp + "/QV-BRACKET#export.dat");
    Konsole_Exchange_Pending()->import_own = 1;
    Konsole_Run_Exchange_Actions(r, -1);
    Nad_Set_Active_By_Name("Deutschland");
    plat::headless::end_test();
    plat::headless::begin_test(0);

    Konsole_Exchange_Pending()->export_own = 1;
    Konsole_Run_Exchange_Actions(r, -1);
    EXPECT_EQ(box_texts(),
              std::vector<std::string>{"Die Daten wurden erfolgreich exportiert.|" + temp + "/QV-BRACKET#export.dat"});
    const std::string file = read_file(temp + "/QV-BRACKET#export.dat");
    const std::string tail = "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
    ASSERT_GT(file.size(), tail.size());
    EXPECT_EQ(file.substr(file.size() - tail.size()), tail);

    const double L_k = r->data.side[0].L_k;
    r->data.side[0].L_k = L_k + 100.0;
    r->data.sides = KONSOLE_SIDES_BOTH - r->data.sides;
    Konsole_Exchange_Pending()->import_own = 1;
    Konsole_Run_Exchange_Actions(r, -1);
    EXPECT_EQ(box_texts().back(), "Die Daten wurden erfolgreich importiert.");
    EXPECT_EQ(Konsole_Exchange_Pending()->import_own, 0);
    EXPECT_DOUBLE_EQ(r->data.side[0].L_k, L_k);
    // exported again, the record gives the same file
    Konsole_Exchange_Pending()->export_own = 1;
    Konsole_Run_Exchange_Actions(r, -1);
    EXPECT_EQ(read_file(temp + "/QV-BRACKET#export.dat"), file);
}

// An import click on the general page never triggers the sibling exports, though their cell is
// pending; the cell is cleared all the same.
TEST_F(Exchange, GeneralPageNeverExportsToSiblings) {
    install("qv-ec304/kmpo_153");
    std::filesystem::copy_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP",
                               temp + "/QV-BRACKET#export.dat");
    Konsole_Exchange_Pending()->import_own = 1;
    Konsole_Exchange_Pending()->export_siblings = 1;
    Konsole_Run_Exchange_Actions(Main_Get_Record(), -1);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Die Daten wurden erfolgreich importiert."});
    EXPECT_EQ(files_in(temp), std::set<std::string>{"QV-BRACKET#export.dat"});
    EXPECT_EQ(Konsole_Exchange_Pending()->export_siblings, 0);
    EXPECT_EQ(Konsole_Exchange_Pending()->import_own, 0);
}

// Checks switched on against sibling programs installed: the files written, their content and
// the messages, in the order RIGID, fatigue, MOREN.
TEST_F(Exchange, SiblingMatrix) {
    const char *rigid = "Die Daten wurden erfolgreich nach QV-RIGID exportiert.";
    const char *selba = "Die Daten wurden erfolgreich nach QV-SELBA exportiert.";
    const char *moren = "Die Daten wurden erfolgreich nach QV-MOREN exportiert.";
    const struct {
        int conn, fatigue, intro;
        std::vector<std::string> installed;
        int any;  // some sibling installed: the connection pages show the export button
        std::set<std::string> files;
        std::vector<std::string> messages;
    } cases[] = {
        {1, 1, 1, {"qv-ec313/kmpo_163"}, 1, {"QV-MOREN#export.dat"}, {moren}},
        {1, 1, 1, {}, 0, {}, {}},
        {1, 1, 1,
         {"QV-EC304/KMPO_153.EXE", "qv-ec312/Kmpo_162", "Qv-Ec313/kmpo_163.exe"}, 1,
         {"QV-RIGID#export.dat", "QV-DUNOR#export.dat", "QV-MOREN#export.dat"},
         {rigid, selba, moren}},
        {0, 1, 0, {"qv-ec304/kmpo_153", "qv-ec312/kmpo_162", "qv-ec313/kmpo_163"}, 1, {"QV-DUNOR#export.dat"}, {selba}},
        {1, 0, 0, {"qv-ec312/kmpo_162", "qv-ec313/kmpo_163"}, 1, {}, {}},
        // a program file in the wrong folder, or a folder of that name, is no installation
        {1, 1, 1, {"kmpo_153", "qv-ec312/other", "qv-ec313/kmpo_163/x"}, 0, {}, {}},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(n++);
        std::filesystem::remove_all(exec);
        std::filesystem::create_directories(exec);
        std::filesystem::remove_all(temp);
        std::filesystem::create_directories(temp);
        plat::headless::end_test();
        plat::headless::begin_test(0);
        for (const std::string &p : c.installed) install(p);
        Konsole_Record *r = Main_Get_Record();
        r->conn_check = c.conn, r->fatigue_check = c.fatigue, r->intro_check = c.intro;
        EXPECT_EQ(Konsole_Any_Sibling_Installed(), c.any);
        Konsole_Exchange_Pending()->export_siblings = 1;
        Konsole_Run_Exchange_Actions(r, 0);
        EXPECT_EQ(files_in(temp), c.files);
        EXPECT_EQ(box_texts(), c.messages);
        EXPECT_EQ(Konsole_Exchange_Pending()->export_siblings, 0);
    }
}

// From the left page with both sides: the connection goes out with both sides (and the rib
// warning allowed), the detail exports with the side of the page; the annex block follows.
TEST_F(Exchange, ConnectionTakesBothSidesDetailsThePageSide) {
    for (const char *p : {"qv-ec304/kmpo_153", "qv-ec312/kmpo_162", "qv-ec313/kmpo_163"}) install(p);
    Konsole_Record *r = Main_Get_Record();
    r->conn_check = r->fatigue_check = r->intro_check = 1;
    r->data.sides = KONSOLE_SIDES_BOTH;
    Konsole_Exchange_Pending()->export_siblings = 1;
    Konsole_Run_Exchange_Actions(r, 1);
    const std::string annex = "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
    EXPECT_EQ(read_file(temp + "/QV-RIGID#export.dat"), "RIGID sides 2 warn 1\n" + annex);
    EXPECT_EQ(read_file(temp + "/QV-DUNOR#export.dat"), "SELBA side 1\n" + annex);
    EXPECT_EQ(read_file(temp + "/QV-MOREN#export.dat"), "MOREN side 1\n" + annex);
}

// With the program's own writers every target gets its file: the connection record for QV-RIGID
// (record version 19), the detail record for the other two. A file that cannot be opened gives the target's failure message, and the next
// target is still tried; an unknown TEMP skips.
TEST_F(Exchange, OwnWritersAndUnopenableTargets) {
    for (const char *p : {"qv-ec304/kmpo_153", "qv-ec312/kmpo_162", "qv-ec313/kmpo_163"}) install(p);
    Konsole_Record *r = Main_Get_Record();
    r->conn_check = r->fatigue_check = r->intro_check = 1;
    write_file(temp + "/QV-MOREN#export.dat", "vorher\n");
    Konsole_Set_Sibling_Writers(nullptr);
    Konsole_Export_To_Siblings(r, 0);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"Die Daten wurden erfolgreich nach QV-RIGID exportiert.",
                                                     "Die Daten wurden erfolgreich nach QV-SELBA exportiert.",
                                                     "Die Daten wurden erfolgreich nach QV-MOREN exportiert."}));
    EXPECT_EQ(files_in(temp),
              (std::set<std::string>{"QV-DUNOR#export.dat", "QV-MOREN#export.dat", "QV-RIGID#export.dat"}));
    EXPECT_EQ(read_file(temp + "/QV-RIGID#export.dat").substr(0, 5), " 19\n ");
    EXPECT_EQ(read_file(temp + "/QV-MOREN#export.dat").substr(0, 5), " 22\n ");
    EXPECT_EQ(read_file(temp + "/QV-DUNOR#export.dat").substr(0, 5), " 22\n ");
    plat::headless::clear_log();

    Konsole_Set_Sibling_Writers(&kFakes);
    setenv("TEMP", (temp + "/fehlt").c_str(), 1);
    Konsole_Export_To_Siblings(r, 0);
    EXPECT_EQ(box_texts(),
              (std::vector<std::string>{
                  "Fehler bei der Datei\x94" "ffnung|Die Daten k\x94nnen nicht nach QV-RIGID exportiert werden!",
                  "Fehler bei der Datei\x94" "ffnung|Die Daten k\x94nnen nicht nach QV-SELBA exportiert werden!",
                  "Fehler bei der Datei\x94" "ffnung|Die Daten k\x94nnen nicht nach QV-MOREN exportiert werden!"}));
    unsetenv("TEMP");
    Konsole_Export_To_Siblings(r, 0);
    EXPECT_EQ(box_texts().size(), 3u);
    unsetenv("EXEC");
    EXPECT_EQ(Konsole_Any_Sibling_Installed(), 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
