// The extended partial-internal-forces method: without a hook table it yields no result; with a
// test table the frame hands over the geometry with its warping decision, the forces and the
// parameters, and writes the report of what the routine returns. Preparation and line lists.
#include "plastic_methods.h"

#include "flat_bar_section.h"
#include "plat_cp850.h"

#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A routine that records what it was given and returns two lines (one a weld).
struct Recorder {
    // The last call's geometry is kept here as a copy, so the tests can read it after the run has
    // ended.
    TsvEx_Geometry geometry{};
    double forces[TSV_FORCE_COUNT] = {};
    double key = 0;
    int calls = 0;
};

// Returns user itself as the routine handle, so call_routine can cast the handle back to the
// Recorder; nothing is allocated. The key is noted to show which parameter selected the routine.
void *create_routine(const double *key, void *user) {
    static_cast<Recorder *>(user)->key = *key;
    return user;
}

// The untyped arguments are, in order, the geometry, the forces, the result record and the address
// of the caller's line list pointer; the unnamed ones are ignored. The returned 1 is what the
// tests expect back from TsvEx_Run.
int call_routine(void *routine, void *a, void *b, void *, void *d, void *e, void *) {
    Recorder &rec = *static_cast<Recorder *>(routine);
    ++rec.calls;
    rec.geometry = *static_cast<TsvEx_Geometry *>(a);
    std::copy(static_cast<double *>(b), static_cast<double *>(b) + TSV_FORCE_COUNT, rec.forces);
    TsvEx_Result &r = *static_cast<TsvEx_Result *>(d);
    // Or-ed in rather than assigned, so bits already set in the record survive.
    r.flags |= TSVEX_VALID | TSVEX_NO_WARPING;
    r.v[TSVEX_F_PL] = 2.5, r.v[TSVEX_U_PL] = 0.4, r.v[TSVEX_BIMOMENT] = 10000;
    r.v[TSVEX_MY] = 1500, r.v[TSVEX_MZ] = -200, r.v[TSVEX_VY] = 3, r.v[TSVEX_VZ] = 40;
    TsvEx_Line_List **lines = static_cast<TsvEx_Line_List **>(e);
    // The reserved list is written back through the caller's pointer, since it need not be the one
    // passed in. A second run hands in the list of the first.
    if (lines) {
        *lines = TsvEx_Lines_Reserve(*lines, 2);
        TsvEx_Line_List &l = **lines;
        l.count = 2;
        l.items[0] = TsvEx_Line{};
        // A sub_index of -1 prints the bare number, "1:", while 1 on the second line adds a
        // letter, "4b:".
        l.items[0].number = 1, l.items[0].sub_index = -1, l.items[0].n = 12, l.items[0].m_y = 250;
        l.items[0].v_z = 40, l.items[0].t = 100, l.items[0].u_sigma = 0.3, l.items[0].u_tau = 0.2;
        l.items[0].u = 0.36, l.items[0].y_s = 1, l.items[0].z_s = 5, l.items[0].thickness = 3;
        l.items[0].width = 10, l.items[0].direction = 1.5707963267948966;
        l.items[1] = TsvEx_Line{};
        // Kind 1 marks the weld: its report row carries only Vy, Vz and T, and a single
        // utilisation.
        l.items[1].number = 4, l.items[1].kind = 1, l.items[1].sub_index = 1, l.items[1].v_y = 3;
        l.items[1].u = 0.05;
    }
    return 1;
}

class TsvEx : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(0, build_flat_bar());
    }
    // Runs even if SetUp failed or install() was never called. The routine handle points to rec,
    // which dies with the fixture, so it is released while its own table is still installed, and
    // only then is the former table put back.
    void TearDown() override {
        DWQB_Hook_Release();
        DWQB_Set_Hook_Table(old_table);
        DWQB_Reset();
        TsvEx_Lines_Free(lines);
    }
    // Call at most once per test: a second call would store &table as old_table, and TearDown
    // would then leave a pointer to a destroyed member installed.
    void install() {
        table = DWQB_Hook_Table{create_routine, call_routine, nullptr, &rec};
        old_table = DWQB_Set_Hook_Table(&table);
    }
    Recorder rec;
    DWQB_Hook_Table table{};
    // Preset to the current table, so that TearDown restores the right one in tests that do not
    // install their own.
    DWQB_Hook_Table *old_table = DWQB_Get_Hook_Table();
    TsvEx_Result result{};
    // Owned by the fixture; it stays null until a routine delivers lines.
    TsvEx_Line_List *lines = nullptr;
    // Moments are in kNcm and the last value, the bimoment, in kNcm²; the report divides by 100
    // and 10^4.
    const double forces[TSV_FORCE_COUNT] = {10, 3, 40, 0, 1500, -200, 0, 50000};
    const double parameters[2] = {23.5, 21.4};
};

std::string report(const double *forces, const TsvEx_Result &r, const TsvEx_Line_List *lines) {
    return test_support::written([&](FILE *f) { EXPECT_EQ(1, TsvEx_Report(f, "", forces, &r, lines)); });
}

}  // namespace

TEST_F(TsvEx, WithoutHookTableNoResultAndNoReport) {
    EXPECT_EQ(0, TsvEx_Run(forces, parameters, nullptr, &result, &lines));
    // The record starts zeroed, so the -1 was written by the run itself as its mark for "no
    // result".
    EXPECT_EQ(-1.0, result.v[TSVEX_U_PL]);
    EXPECT_EQ(0u, result.flags);
    EXPECT_EQ(nullptr, lines);
    // The helper also expects a return of 1 here: a report with nothing to write still succeeds.
    EXPECT_EQ("", report(forces, result, lines));
    EXPECT_EQ(0, TsvEx_Report_Lines(stdout, ""));
    EXPECT_EQ(0, TsvEx_Run(nullptr, parameters, nullptr, &result, &lines));
}

// The flat bar has no warping constant worth the name: I_T L^2 / 2 400 000 >= I_w sets option
// bit 0 (warping equilibrium not considered); a geometry with bit 2 keeps its option word.
TEST_F(TsvEx, TheFrameHandsOverGeometryForcesAndParameters) {
    install();
    ASSERT_EQ(1, TsvEx_Run(forces, parameters, nullptr, &result, &lines));
    EXPECT_EQ(1, rec.calls);
    EXPECT_EQ(21.4, rec.key);  // the routine is chosen by the second parameter
    EXPECT_EQ(0x1, rec.geometry.option);
    EXPECT_EQ(100, rec.geometry.length);
    EXPECT_NEAR(rec.geometry.z_s, 5, 1e-9);
    EXPECT_EQ(50000, rec.forces[TSV_MW]);
    EXPECT_TRUE(result.flags & TSVEX_COMPUTED);

    // Same section, but bit 2 is set by the caller, so bit 0 must not be added this time.
    const TsvEx_Geometry own{0x4, 0, 0, 0, 5, 0, 5, 100};
    ASSERT_EQ(1, TsvEx_Run(forces, parameters, &own, &result, &lines));
    EXPECT_EQ(0x4, rec.geometry.option);
    // TsvEx_Check takes a prepared model instead of a geometry; its kind word arrives whole as the
    // option word.
    Tsv_Plate_Model model{TSV_PREPARED | 0x4, {}};
    ASSERT_EQ(1, TsvEx_Check(forces, parameters, &model, &result, &lines));
    EXPECT_EQ(static_cast<int32_t>(TSV_PREPARED | 0x4), rec.geometry.option);
    ASSERT_NE(lines, nullptr);
    // The search goes by line number, not by index: number 4 sits at index 1, and number 2 does
    // not exist although there are two lines.
    EXPECT_EQ(&lines->items[1], TsvEx_Lines_Find(lines, 4));
    EXPECT_EQ(nullptr, TsvEx_Lines_Find(lines, 2));
}

TEST_F(TsvEx, ReportOfLinesAndTheLoadFactor) {
    install();
    ASSERT_EQ(1, TsvEx_Run(forces, parameters, nullptr, &result, &lines));
    const char *expected =
        "Schnittgrößen bzgl. yz-Richtung in kN, m:  My = 15.00,  Mz = -2.00,  Vy = 3.00,  Vz = 40.00\n"
        "Teilschnittgrößen der Linien des Querschnitts in kN, m:\n"
        "  1:   N = 12.00,  My = 2.50,  Mz = 0.00,  Vy = 0.00,  Vz = 40.00,  T = 1.00\n"
        "  4b:  Schweissnaht:  Vy = 3.00,  Vz = 0.00,  T = 0.00\n"
        "Ausnutzungen der Linien des Querschnitts\n"
        "  1:   U╬\\╠╬r = 0.300,  U╬\\Í╬r = 0.200,  U = 0.360\n"
        "  4b:  Schweissnaht:  U╬\\Í╬r = U = 0.050\n"
        "max. Lastfaktor (plast.): f╬\\pl╬r = 2.500\n"
        "Verwölbungsungleichgewicht im Grenzzustand:  úB = 11.500 kNm╬/2╬r\n"  // (50000 x 2.5 - 10000)/10^4
        "Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\pl╬r = 0.400\n";
    // The report is written in code page 850, so the UTF-8 literal is converted before the bytes
    // are compared.
    EXPECT_EQ(plat::utf8_to_cp850(expected), report(forces, result, lines));

    // No line list is passed here, yet the routine's two lines appear. The direction is stored in
    // radians and printed in degrees, pi/2 as 90.00.
    const std::string listing = test_support::written([](FILE *f) { EXPECT_EQ(1, TsvEx_Report_Lines(f, "")); });
    EXPECT_EQ(plat::utf8_to_cp850(" Linien des Querschnitts:\n"
                                  "   1:   y╬\\s╬r = 1.00 cm,  z╬\\s╬r = 5.00 cm,  w╬\\s╬r = 0.00 cm╬/2╬r,  t = 3.00 cm,  "
                                  "b = 10.00 cm,  ║ = 90.00 °\n"
                                  "   4b:  y╬\\s╬r = 0.00 cm,  z╬\\s╬r = 0.00 cm,  w╬\\s╬r = 0.00 cm╬/2╬r,  t = 0.00 cm,  "
                                  "b = 0.00 cm,  ║ = 0.00 °\n"),
              listing);
}

TEST(TsvExPrepare, AdmitsAllButFlatAndRoundBarsWithTheGeneralModel) {
    // The switch is global state, so its value is kept here and written back on the last line.
    const int old = DWQB_State_Data.general_model_switch;
    DWQB_State_Data.general_model_switch = 1;
    Section_Build_Head head{5, 0, 1, 0};
    const Section_Values values{};
    Tsv_Plate_Model model{};
    const int option = 0x123456;
    ASSERT_EQ(5, TsvEx_Prepare(&option, &head, &values, "    ", &model));
    // Bit 20 of the option does not reach the kind word: 0x123456 becomes 0x23456, joined with the
    // prepared bit.
    EXPECT_EQ(TSV_PREPARED | 0x23456u, model.kind_word);
    EXPECT_EQ(1.0f, model.v[0]);
    head.profile_class = 12;
    EXPECT_EQ(2, TsvEx_Prepare(&option, &head, &values, "    ", &model));
    // The model is reused from the admitted case, so the zero shows that a refusal overwrites the
    // earlier 1.
    EXPECT_EQ(0.0f, model.v[0]);
    head.profile_class = 99;
    EXPECT_EQ(1, TsvEx_Is_Applicable(&head, &values, "    #Q000001"));
    DWQB_State_Data.general_model_switch = 0;
    // Same head and name as just admitted; only the switch differs. A null option is accepted as
    // well.
    EXPECT_EQ(2, TsvEx_Prepare(nullptr, &head, &values, "    #Q000001", &model));
    EXPECT_EQ(0, TsvEx_Is_Applicable(&head, &values, "    #Q000001"));
    DWQB_State_Data.general_model_switch = old;
}

}  // namespace BRACKET_TEST_FILE_ID
