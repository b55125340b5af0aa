// The plate-buckling check per load case and stress case: the record handed to the engine's hooks
// (seen by a recording engine), the results taken back, the run's maximum, the failure without an
// engine through the driver of the plate-buckling program; the reader's conversions of old files
// and the parameter block of the input protocol.
#include "app_numbers.h"
#include "details_checks.h"
#include "details_hooks.h"
#include "details_record.h"
#include "details_test_util.h"

#include "plat_cp850.h"
#include "plat_headless.h"
#include "verdict_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

bool has(const std::string &s, const std::string &what) { return s.find(what) != std::string::npos; }

// What the recording engine saw and what it answers.
struct Seen {
    int inits = 0, check1 = 0, check2 = 0;
    std::vector<Details_Buckling_Hook_Record> records;  // as handed to the evaluation hook
    bool results_clear = true;                           // every result slot 0 before the hook ran
    double answer_u = 0.4;
    int answer_flags = 0;
    int answer_rc = 0;
};
Seen seen;

void record_and_answer(Details_Buckling_Hook_Record *h) {
    for (double r : h->results) seen.results_clear = seen.results_clear && r == 0.0;
    seen.results_clear = seen.results_clear && h->max_utilisation == 0.0 && h->precondition_flags == 0;
    seen.records.push_back(*h);
    for (int i = 0; i < DETAILS_HOOK_RESULTS; ++i) h->results[i] = 0.1 * (i + 1);
    h->max_utilisation = seen.answer_u;
    h->precondition_flags = seen.answer_flags;
}

void fake_init(Details_Buckling_Hook_Record *) { ++seen.inits; }
int fake_check1(Details_Buckling_Hook_Record *h, FILE *, int, int, double, int) {
    ++seen.check1;
    record_and_answer(h);
    return seen.answer_rc;
}
int fake_check2(Details_Buckling_Hook_Record *h, FILE *, int, int) {
    ++seen.check2;
    record_and_answer(h);
    return seen.answer_rc;
}

// A plate-buckling record: HE 300 B girder of the default record, n load cases.
void buckling_record(Details_Record *d, int n) {
    Details_Default_Record(d);
    d->plate_buckling = 1;
    d->load_introduction = d->fatigue = 0;
    Details_Reset_Loads(d, n);
    Details_Alloc_Load_List2(d, 0);
    d->results1 = static_cast<Details_Result_Row *>(std::calloc(size_t(n), sizeof(Details_Result_Row)));
}

class TransverseBuckling : public ::testing::Test {
  protected:
    Quiet quiet;
    App_Number app{APP_PLATE_BUCKLING};
    Record r;
    void SetUp() override {
        seen = Seen{};
        const Konsole_Buckling_Engine engine{fake_init, fake_check1, fake_check2};
        Konsole_Set_Buckling_Engine(&engine);
        buckling_record(r.d, 3);
    }
    void TearDown() override {
        Konsole_Set_Buckling_Engine(nullptr);
        std::free(r.d->results1);
        r.d->results1 = nullptr;
    }
    int check(int k, FILE *list = nullptr) {
        return Details_Check_Transverse_Buckling(r.d, &r.d->list1[k], &r.d->results1[k], k, list, 1, 0, 0);
    }
};

TEST_F(TransverseBuckling, HookRecordCarriesTheForcesAsTheEngineCountsThem) {
    Details_Load_Item &item = r.d->list1[0];
    item.f[DLI_N] = 200e3;
    item.f[DLI_M_Y] = 150e6;
    item.f[DLI_V_Z] = -80e3;
    item.f[DLI_M_Z] = 5e6;
    item.f[DLI_V_Y] = -7e3;
    item.f[DLI_M_X] = 3e6;
    r.d->unstiffened_forces = 1;
    struct Case {
        const char *name;
        int method, all_forces;
        bool marker;
    } cases[] = {
        {"method 1: the in-plane forces only", 1, 1, false},
        {"method 2 without all forces", 2, 0, false},
        {"method 2 with all forces: the out-of-plane forces and the marker", 2, 1, true},
    };
    for (const Case &c : cases) {
        seen.records.clear();
        r.d->buckling.buckling_method = c.method;
        r.d->all_forces = c.all_forces;
        r.d->results1[0] = Details_Result_Row{};
        ASSERT_EQ(check(0), 0) << c.name;
        ASSERT_EQ(seen.records.size(), 1u) << c.name;
        const Details_Buckling_Hook_Record &h = seen.records[0];
        EXPECT_DOUBLE_EQ(h.N, -200e3) << c.name;
        EXPECT_DOUBLE_EQ(h.M_y, -150e6) << c.name;
        EXPECT_DOUBLE_EQ(h.V_z, 80e3) << c.name;
        EXPECT_EQ(h.all_forces, c.marker ? 1 : 0) << c.name;
        EXPECT_DOUBLE_EQ(h.M_z, c.marker ? -5e6 : 0.0) << c.name;
        EXPECT_DOUBLE_EQ(h.V_y, c.marker ? 7e3 : 0.0) << c.name;
        EXPECT_DOUBLE_EQ(h.M_x, c.marker ? 3e6 : 0.0) << c.name;
        EXPECT_EQ(h.unstiffened_forces, c.marker ? 0 : 1) << c.name;
        EXPECT_EQ(h.iterations, c.method == 1 ? 10 : 0) << c.name;
        EXPECT_GT(h.girder.A, 0.0) << c.name;  // built
    }
    EXPECT_TRUE(seen.results_clear);
    EXPECT_EQ(seen.inits, 3);
    EXPECT_EQ(seen.check1, 1);
    EXPECT_EQ(seen.check2, 2);
}

TEST_F(TransverseBuckling, StiffenersAndTransverseLoadInTheHookRecord) {
    Details_Record *d = r.d;
    d->list1[0].f[DLI_V_Z] = 10e3;
    d->long_stiffeners = 1;
    Details_Stiffener_Group &g = d->stiffener_groups[0];
    g.count = 3;
    g.first_distance = 150;
    g.spacing = 60;
    Profile_Preset_Flat_100x10(&g.profile);
    d->buckling.orthotropic_panel = 1;
    d->buckling.coefficient_source = 2;
    d->buckling.alpha_cr_values[0] = 4.5;
    d->buckling.transverse_buckling = 1;
    d->load_settings.F_z_sls = 120e3;
    d->load_settings.s_s = 100;
    d->load_settings.a_R = 3000;
    d->buckling.shear_lag = 1;
    d->buckling.shear_lag_length = 4000;
    ASSERT_EQ(check(0), 0);
    ASSERT_EQ(seen.records.size(), 1u);
    const Details_Buckling_Hook_Record &h = seen.records[0];
    ASSERT_EQ(h.group_count, 1);
    EXPECT_EQ(h.groups[0].count, 3);
    EXPECT_DOUBLE_EQ(h.groups[0].positions[0], 150 - d->girder.t_o);
    EXPECT_DOUBLE_EQ(h.groups[0].positions[1], 60);
    EXPECT_DOUBLE_EQ(h.groups[0].positions[2], 60);
    EXPECT_EQ(h.groups[0].sub_panels[3], 4);
    EXPECT_EQ(h.groups[0].orthotropic, 1);
    EXPECT_DOUBLE_EQ(h.groups[0].alpha_cr, 4.5);
    EXPECT_EQ(h.transverse_load, 1);
    EXPECT_DOUBLE_EQ(h.F_z_Ed, 120e3);
    EXPECT_DOUBLE_EQ(h.a_R, 3000);
    EXPECT_DOUBLE_EQ(h.shear_lag_length, 0.0);  // shear alone: no bending, no shear lag

    // a stiffener section that cannot be built ends the case with a failure before the hook
    seen.records.clear();
    g.profile.h = -5;
    g.profile.type = PROFILE_FLAT;
    EXPECT_EQ(check(0), 1);
    EXPECT_TRUE(seen.records.empty());
}

TEST_F(TransverseBuckling, ResultsIntoTheRowAndTheRunMaximum) {
    Details_Record *d = r.d;
    Details_Clear_Buckling_Result(d);
    // a case whose forces and F_z,Ed are all within 0.001 is not checked and its row stays
    d->list1[0].f[DLI_N] = 0.0009;
    d->list1[0].f[DLI_M_X] = -0.0009;
    d->results1[0].v[DRR_U] = 0.25;
    EXPECT_EQ(check(0), 0);
    EXPECT_EQ(seen.check1, 0);
    EXPECT_DOUBLE_EQ(d->results1[0].v[DRR_U], 0.25);

    // method 1: the six values, U and the flags of the engine
    d->list1[1].f[DLI_M_Y] = 80e6;
    seen.answer_u = 0.7;
    seen.answer_flags = 4;
    EXPECT_EQ(check(1), 0);
    EXPECT_DOUBLE_EQ(d->results1[1].v[DRR_U_P], 0.1);
    EXPECT_DOUBLE_EQ(d->results1[1].v[DRR_U_VFI], 0.6);
    EXPECT_DOUBLE_EQ(d->results1[1].v[DRR_U], 0.7);
    EXPECT_DOUBLE_EQ(d->buckling.max_utilisation, 0.7);
    EXPECT_EQ(d->buckling.precondition_flags, 4);

    // an error mark stays the run's result, whatever later cases give
    d->results1[2].v[DRR_U] = -1.0;
    d->list1[2] = Details_Load_Item{};
    EXPECT_EQ(check(2), 0);
    EXPECT_DOUBLE_EQ(d->buckling.max_utilisation, -1.0);
    seen.answer_u = 0.9;
    EXPECT_EQ(check(1), 0);
    EXPECT_DOUBLE_EQ(d->buckling.max_utilisation, -1.0);

    // a failing hook fails the case
    seen.answer_rc = 3;
    EXPECT_EQ(check(1), 1);
    // no item outside the stress cases: nothing to do
    EXPECT_EQ(Details_Check_Transverse_Buckling(d, nullptr, &d->results1[0], 0, nullptr, 1, 0, 0), 0);
}

TEST_F(TransverseBuckling, StressCasesOfAPanel) {
    Details_Record *d = r.d;
    d->panel_only = 1;
    d->buckling.buckling_method = 2;
    d->buckling.stress_cases = 1;
    d->buckling.edge_stresses[0][1] = 120;
    d->buckling.edge_stresses[1][1] = -80;
    d->buckling.edge_stresses[2][1] = 30;
    d->load_settings.F_z_sls = 50e3;
    d->buckling.transverse_buckling = 1;
    for (int p : {0, 1, 4}) EXPECT_EQ(Details_Check_Transverse_Buckling(d, nullptr, d->results1, p, nullptr, 1, 0, 0), 0);
    ASSERT_EQ(seen.records.size(), 1u);  // case 0 is empty, p 4 does not exist
    const Details_Buckling_Hook_Record &h = seen.records[0];
    EXPECT_EQ(h.stress_cases, 1);
    EXPECT_DOUBLE_EQ(h.edge_stresses[0], 120);
    EXPECT_DOUBLE_EQ(h.edge_stresses[2], 30);
    EXPECT_EQ(h.transverse_load, 0);  // no sigma_z in this case: F_z,Ed does not count
    EXPECT_DOUBLE_EQ(h.F_z_Ed, 0.0);
}

// A panel checked for its given edge-stress cases: each case is a chapter of its own, so the
// second case's heading stands at the level of the first and the final result closes the run.
TEST_F(TransverseBuckling, StressCaseChaptersStandSideBySide) {
    Details_Record *d = r.d;
    d->panel_only = 1;
    d->buckling.buckling_method = 2;
    d->buckling.stress_cases = 1;
    d->buckling.edge_stresses[0][0] = 100;
    d->buckling.edge_stresses[1][0] = -60;
    d->buckling.edge_stresses[0][2] = 140;
    d->buckling.edge_stresses[1][2] = -90;
    d->print_control.result_detail = 1;
    seen.answer_u = 0.5;
    const std::string text = written([&](FILE *l) { Details_Run_Checks(d, l, 0); });
    // the chapter's number, as the run's heading counter gives it: "╬@<n>. Beulnachweise"
    const std::string mark = plat::utf8_to_cp850("╬@");
    const size_t chapter = text.find(". Beulnachweise");
    ASSERT_NE(chapter, std::string::npos) << text;
    const size_t number = text.rfind(mark, chapter) + mark.size();
    const std::string n = text.substr(number, chapter - number);
    for (const std::string &heading : {n + ".1.╬t╠╬\\o╬r = 100.0 N/mm²", n + ".2.╬t╠╬\\o╬r = 140.0 N/mm²",
                                      n + ".3. Endergebnis"})
        EXPECT_TRUE(has(text, mark + plat::utf8_to_cp850(heading.c_str()))) << heading << "\n" << text;
}

TEST(TransverseBucklingWithoutEngine, PlateBucklingRunFailsInsteadOfPassing) {
    Quiet quiet;
    App_Number app(APP_PLATE_BUCKLING);
    Konsole_Set_Buckling_Engine(nullptr);
    Record r;
    buckling_record(r.d, 1);
    r.d->list1[0].f[DLI_M_Y] = 100e6;
    r.d->print_control.result_detail = 1;
    const std::string text = written([&](FILE *l) { Details_Run_Checks(r.d, l, 0); });
    EXPECT_TRUE(has(text, Rec_Markup_Red() + std::string("Beulnachweis nicht verfügbar"_cp))) << text;
    EXPECT_TRUE(has(text, "Tragfähigkeit nicht gewährleistet !!"_cp)) << text;
    EXPECT_FALSE(has(text, "Nachweis erbracht")) << text;
    EXPECT_EQ(r.d->error, 1);
    EXPECT_LT(r.d->buckling.max_utilisation, -0.001);
    std::free(r.d->results1);
    r.d->results1 = nullptr;
}

// The buckling lines of a record file of version v (10 or 21) with method, source and position.
std::string buckling_lines(int v, int method, int source, int position_kind) {
    std::string s = " 1.5 0 0";
    s += " 0 " + std::to_string(position_kind) + " 0 1 0 0 1 " + std::to_string(method) + " 0 0 0 1 0\n";
    s += " 0 " + std::to_string(source) + "\n 1 0\n 0 0 0 0 0\n";
    if (v >= 20) s += " 0 0 0 0 0 0 0 0 0 0 0 0\n";
    return s;
}

TEST(BucklingRecordReader, OldFilesAreConverted) {
    Record r;
    plat::headless::begin_test(0);
    // version 10, effective cross-section method with the tool's coefficients: EN 1993-1-5, with the box
    ASSERT_EQ(read_with(buckling_lines(10, 1, 1, 1), [&](FILE *f) { return Details_Read_Buckling(f, r.d, 10); }), 0);
    EXPECT_EQ(r.d->buckling.coefficient_source, 0);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    const std::string box = plat::headless::log_text();
    EXPECT_TRUE(has(box, "QV-Werkzeug")) << box;
    // quiet: the same conversion without the box
    {
        Quiet quiet;
        plat::headless::clear_log();
        ASSERT_EQ(read_with(buckling_lines(10, 1, 1, 1), [&](FILE *f) { return Details_Read_Buckling(f, r.d, 10); }), 0);
        EXPECT_EQ(r.d->buckling.coefficient_source, 0);
        EXPECT_TRUE(plat::headless::boxes().empty());
    }
    // the reduced-stress method keeps the tool
    ASSERT_EQ(read_with(buckling_lines(10, 2, 1, 1), [&](FILE *f) { return Details_Read_Buckling(f, r.d, 10); }), 0);
    EXPECT_EQ(r.d->buckling.coefficient_source, 1);
    // version 21 at the girder end: no support stiffener; version 22 keeps what was stored
    ASSERT_EQ(read_with(buckling_lines(21, 1, 0, 2), [&](FILE *f) { return Details_Read_Buckling(f, r.d, 21); }), 0);
    EXPECT_EQ(r.d->buckling.support_stiffener, 0);
    ASSERT_EQ(read_with(buckling_lines(22, 1, 0, 2), [&](FILE *f) { return Details_Read_Buckling(f, r.d, 22); }), 0);
    EXPECT_EQ(r.d->buckling.support_stiffener, 1);
    plat::headless::end_test();
}

TEST(BucklingParameters, BlockOfTheInputProtocol) {
    Record r;
    Details_Record *d = r.d;
    EXPECT_EQ(written([&](FILE *l) { Details_Print_Buckling_Parameters(d, l); }), "");  // not selected
    d->plate_buckling = 1;
    d->panel_length = 2500;
    d->buckling.position_kind = 2;
    d->buckling.edge_distance = 40;
    d->buckling.support_stiffener = 0;
    d->buckling.coefficient_source = 2;
    d->buckling.alpha_cr_values[0] = 3.25;
    d->buckling.no_iteration = 1;
    d->buckling.transverse_buckling = 1;
    d->load_settings.F_z_sls = 85e3;
    d->load_settings.s_s = 120;
    d->load_settings.a_R = 3500;
    const std::string s = written([&](FILE *l) { Details_Print_Buckling_Parameters(d, l); });
    for (const char *want : {"Länge des Beulfelds a = 250.0 cm\n",
                             "Verfahren der wirksamen Querschnittsfläche\n",
                             "Nachweis am Trägerende, Abstand vom freien Rand c = 40.0 mm, keine Auflagersteife\n",
                             "(nur Gesamtfeld) ║╬\\cr╬r = 3.250\n",
                             "keine Iteration zur Berücksichtigung",
                             "Stabilitätsnachweis nach EC 3-1-1, 6.3\n",
                             "Querlastbeulen: Einzellast am Obergurt F╬\\z,Ed╬r = 85.00 kN\n",
                             "starre Lasteinleitungslänge s╬\\s╬r = 120.0 mm\n",
                             "Abstand zweier Einzellasten a╬\\R╬r = 350.0 cm\n"})
        EXPECT_TRUE(has(s, plat::utf8_to_cp850(want))) << want << "\n" << s;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
