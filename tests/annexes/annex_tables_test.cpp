// The EN 1996 and EN 1999 annex tables of the output list, with every row and with the rows an
// application registry entry leaves out.
#include "annex_tables.h"

#include "annex_active.h"
#include "annex_registry.h"
#include "stream_capture.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class NadTables : public testing::Test {
protected:
    void SetUp() override {
        unsetenv("DRAM");
        unsetenv("DATA");
        unsetenv("EXEC");
        Nad_Registry_Test_Reset();
        Nad_Test_Reset();
    }
    void TearDown() override {
        unsetenv("EXEC");
        CurOb_Set_Application_Number(0);
        Nad_Registry_Test_Reset();
        Nad_Test_Reset();
    }
    // A registry with one entry for the running program.
    void registry(const std::string &definition) {
        exec = testing::TempDir() + "nadt_XXXXXX";
        ASSERT_NE(mkdtemp(exec.data()), nullptr);
        std::filesystem::create_directories(exec + "/p");
        std::ofstream(exec + "/p/APP181.DEF") << definition;
        setenv("EXEC", exec.c_str(), 1);
        CurOb_Set_Application_Number(181);
        Nad_Registry_Test_Reset();
    }
    std::string exec;
};

const char *kRowHead = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";

TEST_F(NadTables, Ec9EveryRow) {
    const std::string t = test_support::written([](FILE *f) { Nad_Print_EC9_Table(f); });
    const std::string want =
        std::string("#SETFLAGS\n 896\n\n#RESERVE\n6\n") +
        "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOS\n1 -0.5\n" + kRowHead +
        " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n"
        "              \xC0\xCE\\M0\xCEr     = 1.10                Querschnittsversagen                    \n"
        "              \xC0\xCE\\M1\xCEr     = 1.10                Stabilit\x84tsversagen                     \n"
        "              \xC0\xCE\\M2\xCEr     = 1.25                Bruchversagen infolge Zug               \n"
        " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
        "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
        " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n"
        "              \xC0\xCE\\Mp\xCEr     = 1.25                Bolzenverbindungen                      \n"
        "              \xC0\xCE\\Mw\xCEr     = 1.25                Schwei\xE1verbindungen                     \n"
        "              \xC0\xCE\\Ms,ser\xCEr = 1.10                Gleitwiderstand im GZ d. Gebrauchst.    \n"
        "              \xC0\xCE\\Ms,ult\xCEr = 1.25                Gleitwiderstand im GZ d. Tragf.         \n"
        "              \xC0\xCE\\Ma\xCEr     = 3.00                Geklebte Verbindungen                   \n"
        "              \xC0\xCE\\Mp,ser\xCEr = 1.00                Bolzen im GZ d. Gebrauchst.             \n"
        "\n#END_OF_TEXT\n";
    EXPECT_EQ(t, want);
}

TEST_F(NadTables, RowsLeftOutByTheRegistry) {
    // EN 1999: the 6.1.3 rows without gamma_M2, no connection rows
    registry("#NADS -1\n0 0 0 0 0 0 0 0 0 100\n");
    std::string t = test_support::written([](FILE *f) { Nad_Print_EC9_Table(f); });
    EXPECT_NE(t.find("\\M1\xCEr"), std::string::npos);
    EXPECT_EQ(t.find("\\M2\xCEr"), std::string::npos);
    EXPECT_EQ(t.find(" 8.1.1(2)"), std::string::npos);
    EXPECT_NE(t.find("Konstante, ANMERKUNG 2"), std::string::npos);
    // EN 1996 without explicit rules: the accidental and earthquake rows only for programs 94 and 100
    registry("#NADS 1\n");
    t = test_support::written([](FILE *f) { Nad_Print_EC6_Table(f); });
    EXPECT_NE(t.find("- st\x84ndige und vor\x81" "bergehende Bemessungssituation"), std::string::npos);
    EXPECT_EQ(t.find("Erdbeben"), std::string::npos);
    EXPECT_NE(t.find(" 2.4.4        \xC0\xCE\\M\xCEr = 1.00 "), std::string::npos);
}

TEST_F(NadTables, Ec6EveryRow) {
    const std::string t = test_support::written([](FILE *f) { Nad_Print_EC6_Table(f); });
    const size_t rows = t.find(kRowHead);
    ASSERT_NE(rows, std::string::npos);
    EXPECT_NE(t.find(" Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"), std::string::npos);
    EXPECT_NE(t.find(" EN 1996-1-1 (EC 6)\n"), std::string::npos);
    EXPECT_EQ(t.substr(rows + std::string(kRowHead).size()),
              " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n"
              "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n"
              "              \xC0\xCE\\M\xCEr = 1.50                     - st\x84ndige und vor\x81"
              "bergehende Bemessungssituation\n"
              "              \xC0\xCE\\M\xCEr = 1.50                     - au\xE1"
              "ergew\x94hnliche Bemessungssituation\n"
              "              \xC0\xCE\\M\xCEr = 1.50                     - Erdbeben-Bemessungssituation\n"
              " 2.4.4        \xC0\xCE\\M\xCEr = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"
              "#END_OF_TEXT\n");
}

} // namespace
