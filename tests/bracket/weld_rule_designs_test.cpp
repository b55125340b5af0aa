// Designs whose welds the rules of EN 1993-1-8 and 1-9 decide where a shortcut would pass them: a
// triangular rib without welds. Each design is a record as the user entered it
// (tests/bracket/fixtures/designs), run in batch as the main job runs it; the value worked by hand
// and the verdict stand beside each case.
#include "example_run.h"

#include "bracket_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example_List;
using example_components::squeeze_blanks;

std::string fixture(const char *name) {
    return main_test::read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/designs/" + name +
                                "_01.INP");
}

// A batch run of an input file in fresh folders, its list read back through the renderer.
Example_List run_design(const char *tag, const std::string &input) {
    using namespace main_test;
    const Shipped_Example e = shipped_example(tag, "K001");
    fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", fs::path(e.data) / "PROFIL");
    write_file(e.dir + "/K001_01.INP", input);
    Nad_Test_Reset();
    const Run_Result run =
        run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
    Example_List l;
    l.status = run.status;
    l.dir = e.dir;
    const std::string oli = e.dir + "/K001_01.OLI";
    l.oli = read_file(oli);
    std::string error, broken;
    const std::string txt = e.dir + "/list.txt";
    EXPECT_EQ(OliRender_File(oli, txt, &error, &broken), 0) << error;
    EXPECT_EQ(broken, "");
    l.text = squeeze_blanks(read_file(txt));
    return l;
}

struct Design {
    const char *tag;
    std::string input;
    std::vector<std::string> lines;   // the list holds them (blanks squeezed)
    std::vector<std::string> absent;  // and not these
    bool proven;                      // ends in "Nachweis erbracht", the standard's verdict
};

void expect_lists_of(const std::vector<Design> &designs) {
    const auto has = [](const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    };
    for (const Design &c : designs) {
        SCOPED_TRACE(c.tag);
        ASSERT_FALSE(c.input.empty());
        const Example_List l = run_design(c.tag, c.input);
        ASSERT_EQ(l.status, 1);
        for (const std::string &line : c.lines) EXPECT_TRUE(has(l.text, line)) << line;
        for (const std::string &line : c.absent) EXPECT_FALSE(has(l.text, line)) << line;
        EXPECT_EQ(has(l.text, "Nachweis erbracht"), c.proven);
    }
}

}  // namespace

// A triangular rib under the compression flange without welds carries nothing.
TEST(WeldRuleDesigns, TriangularRibWithoutWelds) {
    expect_lists_of({
        // HE 300 B S355, IPE 400 on a 20 x 220 x 580 plate, rib 15 x 90 under the lower flange,
        // F 400 kN: without welds the rib is not joined to column or beam and adds neither
        // ΔF_c,f,Rd (203.17 kN before, more than the 170.86 kN of the welded rib) nor a shear share.
        {"RA0",
         fixture("RA0"),
         {"Schweißnähte an Stütze und Träger: keine (aR = 0) → die Rippe trägt nicht mit",
          "ohne Schweißnähte (aR = 0) → Dreieckrippe unwirksam, keine Zusatztragfähigkeit", "VEd = |Vd| = 400.00 kN"},
         {"Zusatztragfähigkeit durch eine Dreieckrippe ΔFc,f,Rd", "Querkraftanteil der Dreieckrippe"},
         true},
        // Welds of 6 mm: the weld-limited 170.86 kN.
        {"RA6",
         fixture("RA6"),
         {"Schweißnähte an Stütze und Träger: Kehlnaht, Nahtdicke aR = 6.0 mm",
          "Zusatztragfähigkeit durch eine Dreieckrippe ΔFc,f,Rd = 170.86 kN", "Querkraftanteil der Dreieckrippe"},
         {"keine (aR = 0)"},
         true},
    });
}

}  // namespace BRACKET_TEST_FILE_ID
