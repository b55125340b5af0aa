// Designs that the list used to pass on an assumption or on one root of the column web: a welded
// bracket whose web is slender enough to buckle in shear (EN 1993-1-5 5.1(2)), and a column whose
// longitudinal stress is largest at the root the moment of its other boundary compresses (EN
// 1993-1-8 6.2.6.2(2)). Each design is an input file as an engineer entered it, run in batch as the
// main job runs it; the value worked by hand and the verdict stand beside each case.
#include "example_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Design {
    const char *file;                 // the input file among the test fixtures
    std::vector<std::string> lines;   // lines the list holds (blanks squeezed)
    std::vector<std::string> absent;  // lines it must not hold
    bool proven;                      // it ends in "Nachweis erbracht"
};

example_components::Example_List run_design(const char *file) {
    using namespace main_test;
    const Shipped_Example e = shipped_example(file);
    write_file(e.dir + "/K001_01.INP",
               read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/" + file + "_01.INP"));
    Nad_Test_Reset();
    const Run_Result run =
        run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
    example_components::Example_List l;
    l.status = run.status;
    const std::string oli = e.dir + "/K001_01.OLI", txt = e.dir + "/list.txt";
    std::string error, broken;
    EXPECT_EQ(OliRender_File(oli, txt, &error, &broken), 0) << error;
    l.text = example_components::squeeze_blanks(read_file(txt));
    return l;
}

}  // namespace

TEST(WebAndColumnRootDesigns, HandValuesAndVerdicts) {
    const Design designs[] = {
        // SB14: welded I 740 (web 700 x 6, flanges 250 x 20, S355), L_k 1500, ribs 12 mm under the
        // load carrier at a = 1400, F 560 kN on an HE 400 B. h_w/t_w = 116.7 > 72 eps/eta = 72 *
        // 0.814/1.2 = 48.8; a/h_w = 2.0, k_tau = 5.34 + 4/2² = 6.34, lambda_w = 1.523, the end post
        // at the face not rigid: chi_w = 0.83/1.523 = 0.545, V_bw,Rd = 0.545 * 355 * 700 * 6 /
        // (sqrt3 * 1.1) = 426.5 kN, V_bf,Rd = 47.2 kN with M_Ed 784 of M_f,Rd 1278 kNm: V_b,Rd =
        // 473.7 kN and eta_3 = 560/473.7 = 1.182 (1.06 with a rigid end post). The flanges alone
        // carry the moment, so 7.1 adds nothing. Before: "V_Ed/V_pl,Rd = 0.651" and max U 0.822
        // passed on the assumption that the web does not buckle.
        {"SB14",
         {"hw/tw = 700.0/6.0 = 116.67 > 72·ε/η = 48.82 (ε = 0.814, η = 1.20) → Nachweis des Schubbeulens erforderlich",
          "Beulfeld vom Anschnitt bis zur Quersteife: a = 1400.0 mm",
          "Auflager am Anschnitt: nicht starre Auflagersteife (ungünstig angenommen)",
          "Schubbeulwert für a/hw = 2.00 > 1: kτ = 5.34 + 4/(a/hw)² = 6.34", "λw = 0.76·(fyw/τcr,p)1/2 = 1.523",
          "χw = 0.83/λw = 0.545", "Vbw,Rd = (χw·fyw·hw·tw) / (31/2·γM1) = 426.50 kN",
          "Vb,Rd = Vbw,Rd + Vbf,Rd = 473.7 kN", "VEd/Vb,Rd = 1.182 > 1 nicht ok !!",
          "MEd ≤ Mf,Rd: die Flansche tragen das Moment allein → Interaktion nicht maßgebend",
          "Schubbeulen: hw/tw = 116.67 > 72·ε/η = 48.82 → Nachweis beim Anschluss an die Stütze",
          "Maximale Ausnutzung: max U = 1.182 > 1 nicht ok !!"},
         {"Platten-/Schubbeulen ist ausgeschlossen"},
         false},
        // KWC5: HE 300 B S355 column (A 149.08 cm², W = 25166/10.4 = 2419.8 cm³ at the root), N
        // -3900 kN below and above, +84 kNm below and -84 kNm above: 261.6 + 34.7 = 296.3 N/mm² at
        // the root each moment compresses (226.9 at the one the lower moment's sign gave), k_wc =
        // 1.7 - 296.3/355 = 0.865, F_c,wc,Rd = 0.865 * 734.98 = 636.0 kN, and the joint's U 0.751
        // for 0.710. The column's own stress check (0.878) still governs, and the design holds.
        {"KWC5",
         {"σcom,Ed = 296.32 N/mm² (größter Wert: Stütze unten)",
          "Abminderungsbeiwert kw = 1.7-σcom,Ed/fy,w = 0.865",
          "Fc,w,Rd = ω · (kw·ρ·beff,c·tw·fy,w) / γM1 = 635.97 kN (maßgebend)", "MEd/Mj,Rd = 0.751 < 1 ok",
          "Maximale Ausnutzung: max U = 0.878 < 1 ok"},
         {"σcom,Ed = 226.89 N/mm²", "MEd/Mj,Rd = 0.710"},
         true},
    };
    for (const Design &d : designs) {
        SCOPED_TRACE(d.file);
        const example_components::Example_List l = run_design(d.file);
        ASSERT_EQ(l.status, 1);
        for (const std::string &line : d.lines) EXPECT_NE(l.text.find(line), std::string::npos) << line;
        for (const std::string &line : d.absent) EXPECT_EQ(l.text.find(line), std::string::npos) << line;
        EXPECT_EQ(l.text.find("Nachweis erbracht") != std::string::npos, d.proven);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
