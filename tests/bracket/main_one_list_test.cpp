// One input gives one list: a bracket designed from scratch (HE 300 B column in S355, an IPE 360 on
// a bolted extended end plate on the right, a welded IPE 300 on the left, annex
// "EC-Standardparameter") is saved, then its list is written once by the batch run and once from
// the interactive program's button bar. Both lists must agree line by line, the safety table among
// them: the saved file names its annex behind the record, so factors that follow the annex are
// the annex's (gamma_M1 = 1.00) in both runs, as the checks use them.
#include "design_corpus.h"
#include "example_components.h"
#include "main_start.h"
#include "main_test_util.h"
#include "plat_cp850.h"

#include "annex_active.h"
#include "bolt_page.h"
#include "mat_page.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "profil_link.h"
#include "profil_link_section.h"
#include "shipped_catalogue.h"
#include "str_rec.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

namespace {

using example_components::catalogue_section;

// The end-plate bolts of the bolted side: the example's own, or a class entered without preload
// (saved so by a record that never was on the page).
struct Bolt_Variant {
    const char *name;
    int bolt_class;  // -1: the example's bolt
    int large_wrench;
};

// The input file of the bracket designed from scratch, with the annex block it is saved with.
std::string designed_bracket_input(const Bolt_Variant &bolt) {
    test_support::Shipped_Catalogue catalogue;
    example_components::Built b(example_components::Example::K001);
    Konsole_Record *r = b.r;
    r->steel.grade = 2;  // S355
    r->fatigue_check = 0;
    Konsole_Data_Block &d = r->data;
    d.sides = KONSOLE_SIDES_BOTH;
    d.column = catalogue_section(5, "HE300B");
    Konsole_Side_Record &right = d.side[0], &left = d.side[1];
    right.bracket = catalogue_section(4, "IPE360");
    right.conn_type = KONSOLE_BOLTED;
    right.shear_plane = 0;
    right.h_p_o = 100;  // extended above the upper flange: one row outside
    right.h_p_u = 20;
    right.e_o = 50;
    right.rows = 4;
    right.spacing[0] = 100;
    right.spacing[1] = 90;
    right.spacing[2] = 150;
    if (bolt.bolt_class >= 0) {
        right.bolt.bolt_class = bolt.bolt_class;
        right.bolt.large_wrench = bolt.large_wrench;
        right.bolt.preloaded = bolt.large_wrench;
    }
    left.bracket = catalogue_section(4, "IPE300");
    left.conn_type = KONSOLE_WELDED;
    for (int i = 0; i < r->uls_count; ++i) {
        example_components::set_load(r->uls_cases[i], 0, 200.0, 20.0);
        example_components::set_load(r->uls_cases[i], 1, 150.0, 0.0);
    }
    Konsole_Derive_And_Check(r);
    if (bolt.bolt_class >= 0) {
        // as a record written before the bolts followed the page's rule
        right.bolt.large_wrench = bolt.large_wrench;
        right.bolt.preloaded = bolt.large_wrench;
    }
    FILE *f = std::tmpfile();
    if (!f || Konsole_Write_Record(f, r) != 0) return "";
    std::fprintf(f, "\n\nACTIV_NADNAME\n\xAE%s\xAF\n", "EC-Standardparameter");
    return example_components::stream_text(f);
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Writes the list of one input by the batch run and from the program's button bar and compares
// them line by line.
void lists_agree(const Bolt_Variant &bolt) {
    const std::string input = designed_bracket_input(bolt);
    ASSERT_FALSE(input.empty());
    const Shipped_Example e = shipped_example("onelist");
    write_file(e.dir + "/K001_01.INP", input);
    const std::string id = e.dir + "/K001";

    Nad_Test_Reset();
    Run_Result batch = run_main({id, "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    ASSERT_EQ(batch.status, 1) << batch.err;
    const std::string batch_list = read_file(e.dir + "/K001_01.OLI");
    fs::remove(e.dir + "/K001_01.OLI");

    // the pages of the column and of both connections are shown (they take the catalogue profiles
    // anew), then the plot button writes the list; the plan tool is not installed and says so
    // once, and the calculations of the list say what they find. The run ends saving, since an end
    // without saving puts the list back as it was.
    Nad_Test_Reset();
    Bolt_Reset_Page_Lists();  // the bolt blocks of a fresh program, not those of an earlier run in this process
    plat::headless::begin_test(0);  // every box answered with OK
    script_run({{tab_x(2), 30}, {tab_x(3), 30}, {tab_x(4), 30}, {tab_x(1), 30}, {bar_item_x(kPlot), 20}}, END_SAVE);
    Run_Result inter = run_main({id, "0", "1", "12"}, e.exec.c_str(), nullptr, e.data.c_str());
    EXPECT_EQ(plat::script_pending(), 0u);
    int installation = 0;
    for (const plat::headless::Box_Record &box : plat::headless::boxes())
        installation += box.title == "Installationsproblem";
    EXPECT_EQ(installation, 1) << plat::headless::log_text();
    const std::string inter_list = read_file(e.dir + "/K001_01.OLI");
    ASSERT_FALSE(inter_list.empty()) << plat::headless::log_text();

    const std::vector<std::string> a = lines_of(batch_list), b = lines_of(inter_list);
    std::string differ;
    int shown = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) && shown < 12; ++i) {
        const std::string x = i < a.size() ? a[i] : "<none>", y = i < b.size() ? b[i] : "<none>";
        if (x == y) continue;
        differ += "line " + std::to_string(i + 1) + ":\n batch:       " + x + "\n interactive: " + y + "\n";
        ++shown;
    }
    EXPECT_EQ(differ, "") << "the lists differ";
    EXPECT_EQ(a.size(), b.size());
    // the safety table of both lists shows the annex's gamma_M1
    const std::string m1 = "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = 1.00"_cp;
    EXPECT_NE(batch_list.find(m1), std::string::npos);
    EXPECT_EQ(batch_list.find("└╬\\M1╬r = 1.10"_cp), std::string::npos);
    // 8.8 and 10.9 are HV sets on the page's road, so on the batch run's too
    if (bolt.bolt_class >= 0) {
        EXPECT_NE(batch_list.find("große Schlüsselweite (HV-Schraube)"_cp), std::string::npos);
    }
}

// The bolted side's bolts: the example's, and bolts of 8.8 and 10.9 saved without preload, which
// the connection page makes HV sets of; the batch run must list them as the page does.
TEST(MainOneList, BatchAndInteractiveListsOfOneInputAgree) {
    const Bolt_Variant variants[] = {
        {"the example's bolts", -1, 0}, {"8.8 not preloaded", 5, 0}, {"10.9 not preloaded", 6, 0}};
    for (const Bolt_Variant &v : variants) {
        SCOPED_TRACE(v.name);
        lists_agree(v);
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
