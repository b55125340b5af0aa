// The profile managers with stub tools in a temporary EXEC: the arguments each manager gets
// (DEFAULT and FILTER only for the newer one, never through a shell), the answer file TEMP/PROFIL
// and its line end, stale and missing answers, absent and busy managers, the presence tests.
#include "profil_link.h"
#include "qimport.h"

#include "stub_exec.h"

#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace fs = std::filesystem;

namespace {

struct ProfilManager : Stub_Exec_Test {
    void SetUp() override {
        Stub_Exec_Test::SetUp();
        Profil_Link_Reset_State();
    }
    void TearDown() override {
        Profil_Link_Reset_State();
        Stub_Exec_Test::TearDown();
    }
    // A manager that writes its arguments (one a line) to args.txt and answer.txt as its answer.
    void manager(const std::string &name, const std::string &answer) {
        write_file(exec / "answer.txt", answer);
        stub(name, "d=$(dirname \"$0\"); printf '%s\\n' \"$@\" > \"$d/args.txt\"\n"
                   "cp \"$d/answer.txt\" \"$TEMP/PROFIL\"");
    }
    std::string args() { return read_file(exec / "args.txt"); }
};

std::string str(const char *s) { return s ? s : "(none)"; }

// The newer manager (Gelvick, when present after the set-up) gets TRANSFER, DEFAULT with '~' for
// blanks and FILTER; blanks, quotes, ';' and '$' arrive unchanged. The wait box shows its two
// lines.
TEST_F(ProfilManager, NewerManagerGetsDefaultAndFilter) {
    manager("Gelvick", "HE 300 A\r\n");
    ASSERT_EQ(Profil_Link_Init(nullptr), 1);
    EXPECT_EQ(Profil_Manager2_Present(), 1);
    EXPECT_EQ(Profil_Newer_Catalogue_In_Force(), 1);
    Profil_Set_Default("HE 300 A");
    Profil_Set_Filter("IHU");
    EXPECT_EQ(str(Profil_Run_Manager(1)), "HE 300 A");
    EXPECT_EQ(args(), "TRANSFER\nDEFAULT=HE~300~A\nFILTER=IHU\n");
    EXPECT_FALSE(fs::exists(temp / "PROFIL"));
    EXPECT_NE(plat::find_drawn_text("Warte auf Antwort"), nullptr);
    EXPECT_NE(plat::find_drawn_text("des Profilmanagers"), nullptr);
    EXPECT_TRUE(plat::headless::boxes().empty());

    const std::string odd = "A \"b\" 'c'; $HOME $(touch pwned)";
    Profil_Set_Default(odd.c_str());
    Profil_Set_Filter(odd.c_str());
    Profil_Run_Manager(2);
    std::string tilde = odd;
    for (char &c : tilde)
        if (c == ' ') c = '~';
    EXPECT_EQ(args(), "TRANSFER\nDEFAULT=" + tilde + "\nFILTER=" + odd + "\n");
    EXPECT_FALSE(fs::exists(exec / "pwned"));

    // a value with a line end is refused and not passed; null clears
    EXPECT_EQ(Profil_Set_Default("HE 300 A\nFILTER=X"), 0);
    EXPECT_EQ(Profil_Set_Filter(nullptr), 1);
    Profil_Run_Manager(1);
    EXPECT_EQ(args(), "TRANSFER\n");
}

// Without Gelvick the older manager PROFILE runs: only TRANSFER, whatever DEFAULT and FILTER say.
// The answer loses only its line end: a last line without one keeps its last character; an empty
// first line is an empty name; blanks around the name go.
TEST_F(ProfilManager, OlderManagerAndTheAnswerLine) {
    EXPECT_EQ(Profil_Link_Init(nullptr), 0);
    Profil_Set_Default("HE 300 A");
    Profil_Set_Filter("I");
    struct Case {
        const char *answer, *name;
    } cases[] = {{"IPE300", "IPE300"}, {"IPE300\n", "IPE300"}, {"  HE 300 A \r\nIPE200\n", "HE 300 A"},
                 {"\nIPE200\n", ""}, {"", ""}};
    for (const Case &c : cases) {
        manager("PROFILE", c.answer);
        EXPECT_EQ(str(Profil_Run_Manager(1)), c.name) << c.answer;
        EXPECT_EQ(args(), "TRANSFER\n");
        EXPECT_FALSE(fs::exists(temp / "PROFIL"));
    }
}

// A cancelled manager writes nothing: an answer left from an earlier run is deleted before the
// start and never taken, also when it carries a later date than the start cannot give it.
TEST_F(ProfilManager, CancelledManagerGivesNoName) {
    Profil_Link_Init(nullptr);
    stub("PROFILE", "exit 0");
    write_file(temp / "PROFIL", "IPE300\n");
    EXPECT_EQ(Profil_Run_Manager(1), nullptr);
    EXPECT_FALSE(fs::exists(temp / "PROFIL"));

    // an answer older than the start is not taken
    manager("PROFILE", "IPE300\n");
    stub("PROFILE", "d=$(dirname \"$0\"); cp \"$d/answer.txt\" \"$TEMP/PROFIL\"; touch -d '2001-01-01' \"$TEMP/PROFIL\"");
    EXPECT_EQ(Profil_Run_Manager(1), nullptr);

    // no TEMP: the manager runs, no answer is read
    manager("PROFILE", "IPE300\n");
    unsetenv("TEMP");
    EXPECT_EQ(Profil_Run_Manager(1), nullptr);
}

// An absent manager says so at once (no wait box, no waiting) and gives no name; a stale answer
// is not taken. Without EXEC nothing is said. Mode 0 starts the browser with its path only.
TEST_F(ProfilManager, AbsentBusyAndBrowsing) {
    Profil_Link_Init(nullptr);
    write_file(temp / "PROFIL", "IPE300\n");
    long long t0 = plat::clock_ms();
    plat::headless::script("ok\nok\n");
    EXPECT_EQ(Profil_Run_Manager(1), nullptr);
    EXPECT_EQ(Profil_Run_Manager(0), nullptr);
    EXPECT_EQ(plat::clock_ms(), t0);
    EXPECT_EQ(box_lines(0), "Installationsproblem|Das NXE-Werkzeug|- PROFILE -|ist nicht installiert!");
    EXPECT_EQ(box_lines(1), "Installationsproblem|Das NXE-Werkzeug|- PROFILE -|ist nicht installiert!");
    EXPECT_EQ(plat::find_drawn_text("Warte auf Antwort"), nullptr);
    EXPECT_FALSE(fs::exists(temp / "PROFIL"));

    plat::headless::clear_log();
    plat::script_window("NXE - Profilmanager", true);
    manager("PROFILE", "IPE300\n");
    plat::headless::queue_ok();
    EXPECT_EQ(Profil_Run_Manager(1), nullptr);
    plat::script_window("NXE - Profilmanager", false);
    EXPECT_EQ(box_lines(0), plat::utf8_to_cp850("|Der Profilmanager ist bereits aktiv.|Bitte schließen Sie das Fenster|und "
                                          "versuchen es erneut."));
    EXPECT_FALSE(fs::exists(exec / "args.txt"));

    // the browser is not waited for: it writes its arguments aside and moves them in whole, so
    // that the test never reads a file the shell has created but not yet filled
    stub("PROFILE", "d=$(dirname \"$0\"); printf '%s\\n' \"$0\" \"$#\" > \"$d/args.tmp\"; mv \"$d/args.tmp\" \"$d/args.txt\"");
    EXPECT_EQ(Profil_Run_Manager(0), nullptr);
    for (int i = 0; i < 500 && !fs::exists(exec / "args.txt"); ++i) usleep(20000);
    EXPECT_EQ(args(), (exec / "PROFILE").string() + "\n0\n");

    plat::headless::clear_log();
    unsetenv("EXEC");
    EXPECT_EQ(Profil_Run_Manager(1), nullptr);
    EXPECT_TRUE(plat::headless::boxes().empty());
}

// Presence tests: the newer manager only once allowed, each test made once per run; the
// modeller's directory found without regard to case; the cross-section program needs both of its
// programs, and only once modelling is on.
TEST_F(ProfilManager, PresenceTests) {
    stub("Gelvick.exe", "exit 0");
    EXPECT_EQ(Profil_Manager2_Present(), 0);  // not allowed yet
    Profil_Enable_Manager2();
    EXPECT_EQ(Profil_Manager2_Present(), 1);
    fs::remove(exec / "Gelvick.exe");
    EXPECT_EQ(Profil_Manager2_Present(), 1);  // kept for the run

    fs::create_directories(exec / "QV-SECT");
    stub("QV-SECT/Kantoro.exe", "exit 0");
    EXPECT_EQ(Profil_Modeller_Present(), 1);
    EXPECT_EQ(QImport_Program_Present(), 0);  // modelling off
    EXPECT_EQ(QImport_Tools_Present(), 0);    // FERRASK missing
    stub("QV-SECT/FERRASK.EXE", "exit 0");
    EXPECT_EQ(QImport_Tools_Present(), 1);
    QImport_Enable_Modelling();
    EXPECT_EQ(QImport_Program_Present(), 1);

    Profil_Link_Reset_State();
    fs::rename(exec / "QV-SECT", exec / "qv-sect");
    EXPECT_EQ(Profil_Modeller_Present(), 1);
    unsetenv("EXEC");
    Profil_Link_Reset_State();
    EXPECT_EQ(Profil_Modeller_Present(), 0);
    EXPECT_EQ(QImport_Tools_Present(), 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
