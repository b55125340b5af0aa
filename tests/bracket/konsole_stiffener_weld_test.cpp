// Weld throats where they enter: a negative throat of a stiffener, web plate or rib is refused with
// its value and range and the list before stays; a bracket stiffener without its flange weld (a
// throat of 0, which the page takes) transfers no load and the load introduction says so and takes
// the web alone.
#include "main_test_util.h"

#include "annex_active.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace main_test;

// The example K001 with one line of its input file replaced: the first that is `from`.
std::string edited_example(const std::string &dir, const std::string &from, const std::string &to) {
    std::string input = read_file(dir + "/K001_01.INP");
    const size_t at = input.find("\n" + from + "\n");
    if (at == std::string::npos) return {};
    input.replace(at + 1, from.size(), to);
    write_file(dir + "/K001_01.INP", input);
    return input;
}

TEST(KonsoleStiffenerWeld, ThroatBelowNoughtIsRefusedWithItsValue) {
    struct Case {
        const char *what, *from, *to, *said;
    } cases[] = {
        {"bracket stiffener at the flange", " 5.000000 4.000000 0.000000", " -85.000001 4.000000 0.000000",
         "Steife rechts: Zahlenwert au\xE1"
         "erhalb des zul\x84ssigen Bereichs (Nahtdicke a_st,f = -85.0 mm, "
         "zul\x84ssig: 0 bis 100000 mm)"},
        {"bracket stiffener at the web", " 5.000000 4.000000 0.000000", " 5.000000 -4.000000 0.000000",
         "Nahtdicke a_st,w = -4.0 mm"},
        {"column stiffener at the flange", " 0 1 0 0.000000 5.000000 4.000000 0.000000",
         " 0 1 0 0.000000 -5.000000 4.000000 0.000000",
         "St\x81tzensteifen: Zahlenwert au\xE1"
         "erhalb"},
        {"web plate", " 0 1 0 0.000000 5.000000 4.000000 0.000000", " 0 1 0 0.000000 5.000000 4.000000 -3.000000",
         "Stegblech: Zahlenwert au\xE1"
         "erhalb des zul\x84ssigen Bereichs (Nahtdicke a_s = -3.0 mm"},
    };
    for (const Case &c : cases) {
        const Shipped_Example e = shipped_example("throat", "K001");
        ASSERT_FALSE(edited_example(e.dir, c.from, c.to).empty()) << c.what;
        write_file(e.dir + "/K001_01.OLI", "the list before");
        Nad_Test_Reset();
        const Run_Result r =
            run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
        Rec_Quiet_Mode = 0;
        EXPECT_EQ(r.status, 0) << c.what << r.err;
        // standard error is UTF-8
        EXPECT_NE(r.err.find(plat::cp850_to_utf8(c.said)), std::string::npos) << c.what << r.err;
        EXPECT_EQ(read_file(e.dir + "/K001_01.OLI"), "the list before") << c.what;
    }
    Nad_Test_Reset();
}

TEST(KonsoleStiffenerWeld, StiffenerWithoutFlangeWeldDoesNotCount) {
    const Shipped_Example e = shipped_example("nothroat", "K001");
    Nad_Test_Reset();
    Run_Result r = run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    ASSERT_EQ(r.status, 1) << r.err;
    const std::string welded = read_file(e.dir + "/K001_01.OLI");
    // with its welds the stiffeners carry the load as ribs, their flange welds checked
    EXPECT_NE(welded.find("bertragung durch Quersteifen (Rippen)"), std::string::npos);
    EXPECT_NE(welded.find("Schwei\xE1n\x84hte am Flansch"), std::string::npos);
    EXPECT_EQ(welded.find("Quersteifen ohne Schwei\xE1naht"), std::string::npos);

    ASSERT_FALSE(edited_example(e.dir, " 5.000000 4.000000 0.000000", " 0.000000 4.000000 0.000000").empty());
    Nad_Test_Reset();
    r = run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    ASSERT_EQ(r.status, 1) << r.err;
    const std::string list = read_file(e.dir + "/K001_01.OLI");
    EXPECT_NE(list.find("Quersteifen ohne Schwei\xE1naht am Flansch (a\xCE\\st,f\xCEr = 0.0 mm)"), std::string::npos);
    EXPECT_NE(list.find("sie \x81"
                        "bertragen keine Last und werden nicht angesetzt"),
              std::string::npos);
    // the load introduction takes the web alone: no rib transfer, no rib weld checked
    EXPECT_EQ(list.find("bertragung durch Quersteifen (Rippen)"), std::string::npos);
    EXPECT_EQ(list.find("Ausnutzung der Rippen"), std::string::npos);
    EXPECT_NE(list.find("Einzellastpressung am Steganschnitt"), std::string::npos);
    Nad_Test_Reset();
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
