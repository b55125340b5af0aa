// Why a bracket fails, as the results page says it: the failing checks found in the list the
// bracket writes for a load case (the settings of the page's list of one combination), each with
// its check in words, its governing line and the list line the page's button opens the viewer at.
#include "example_run.h"

#include "konsole_failures.h"
#include "plat_glyphs.h"
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::run_example;

// The list of one load combination as the results page has it written: every intermediate
// result of combination 1, nothing of the input.
void combination_list_settings(Konsole_Record *r) {
    Oliprops_Record &p = r->print;
    p.graphic = p.extra_information = p.safety_factors = p.input_parameters = p.annex_parameters = p.rules = 0;
    p.intermediate_results = p.sketches = 1;
    p.result_detail = 5;
    p.detailed_combination = -1;
}

// A text as the screen's font shows it.
std::string utf8(const std::string &cp850) { return plat::glyphs_to_utf8(cp850, plat::Glyph_Font::Screen); }

// Line n (1-based) of a text.
std::string line_of(const std::string &text, int n) {
    std::size_t at = 0;
    for (int i = 1; i < n && at != std::string::npos; ++i) {
        at = text.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    if (at == std::string::npos || at >= text.size()) return "";
    return text.substr(at, text.find('\n', at) - at);
}

struct Failing_Case {
    const char *name;
    Example example;
    std::function<void(Konsole_Record *)> edit;
    int side;                         // the side that fails
    std::vector<std::string> checks;  // its failing checks in words, the governing one first (UTF-8)
    std::vector<std::string> lines;   // each one's governing line as the page shows it (UTF-8)
    int load_case = 1;                // the ULS case of the list, 0 for a fatigue check
};

// The list of K010 of the test fixtures (two-sided; its right side cannot compute the column
// flange in bending) as the results page has it written for load case 1.
std::string k010_combination_list() {
    using namespace main_test;
    const std::string input = read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/K010_01.INP");
    FILE *f = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
    Konsole_Record *r = static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)));
    const bool read = Konsole_Read_Record(f, r) == 0;
    const long end = std::ftell(f);
    std::fclose(f);
    EXPECT_TRUE(read);
    combination_list_settings(r);
    // the record with the page's settings, then the annex block as it stood
    const std::string text = example_components::record_file_text(r) + input.substr(std::size_t(end));
    Konsole_Free_Record(r);
    std::free(r);
    const Shipped_Example e = shipped_example("failures_k010");
    fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", fs::path(e.data) / "PROFIL");
    write_file(e.dir + "/K010_01.INP", text);
    Nad_Test_Reset();
    run_main({e.dir + "/K010", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();  // the run leaves its annex active
    return read_file(e.dir + "/K010_01.OLI");
}

}  // namespace

// A bracket that fails on one side: each failing check of that side once, with its heading in
// words and its governing line (the value against its limit, without the verdict marks), the
// governing check first; nothing of the other side and nothing of the summaries that repeat it;
// a fatigue check under no load case.
// Each names the list line that says it, and the layout finds that line on a page, where it
// stands with its red marks.
TEST(KonsoleFailures, TheFailingChecksOfAListWithTheirGoverningLines) {
    const std::vector<Failing_Case> cases = {
        {"K002, the right flange welds 2 mm thin under twice the load",
         Example::K002,
         [](Konsole_Record *r) {
             r->data.side[0].weld_top.a = r->data.side[0].weld_bottom.a = 2.0;
             example_components::set_load(r->uls_cases[0], 0, 300.0, 20.0);
         },
         0,
         {"Nachweis der Schweißnähte am Trägerprofil", "Stegpressung (GZT)", "Querschnittstragfähigkeit im Anschnitt"},
         // the weld's line goes on from the one above it: both are its governing line
         {"Max: σ_1,w,Ed = 421.83 N/mm² > f_1w,d = 360.00 N/mm², σ_2,w,Ed = 130.50 N/mm² < f_2w,d = 259.20 N/mm² → "
          "U_w = 1.172 > 1",
          "σ_v = 274.2 N/mm² > σ_Rd = 235.0 N/mm² → U = 1.167 > 1",
          "Nachweis: σ_v = 263.61 N/mm² > σ_v,Rd = 235.00 N/mm² → U_σ = 1.122 > 1"}},
        // the flange and web of the bracket in compression cannot be computed: the calculation
        // error first, with the component by its name instead of its number; its cause, V_Ed above
        // V_pl,Rd (450 / 430.7 = 1.045), with its ratio among the utilisations
        {"K001 under three times its load",
         Example::K001,
         [](Konsole_Record *r) {
             for (double &v : r->uls_cases[0].v) v *= 3.0;
         },
         0,
         {"Berechnung der Grundkomponenten", "Stegpressung (GZT)", "Querschnittstragfähigkeit im Anschnitt",
          "Trägerflansch und -steg mit Druckbeanspruchung"},
         {"Fehler bei der Berechnung von Trägerflansch und -steg mit Druckbeanspruchung",
          "σ_v = 410.7 N/mm² > σ_Rd = 235.0 N/mm² → U = 1.748 > 1",
          "Nachweis: σ_v = 395.45 N/mm² > σ_v,Rd = 235.00 N/mm² → U_σ = 1.683 > 1",
          "V_Ed = 450.0 kN ≥ V_pl,Rd = 430.7 kN → Querkrafttragfähigkeit überschritten: V_Ed/V_pl,Rd = 1.045 > 1"}},
        // K001 on its column without stiffeners, all in S420: the column flange under the welded
        // beam flange is refused (b_eff = 147 mm < 420/520 * 280 = 226.2 mm); the components'
        // summary says that the rule refuses it, not that it failed to compute
        {"K001 in S420 without column stiffeners",
         Example::K001,
         [](Konsole_Record *r) {
             r->steel.grade = 6;
             r->data.stiffener_switch = 0;
             r->fatigue_check = 0;
         },
         0,
         {"Stützenflansch mit Biegung", "Grundkomponenten"},
         {"b_eff = 147.00 mm < (f_yp/f_up)*b_p = 226.2 mm, f_up = 520.0 N/mm², b_p = 280.0 mm → Verfahren nicht "
          "anwendbar",
          "Stützenflansch mit Biegung nach EN 1993-1-8 nicht anwendbar"}},
        // a utilisation written as a ratio of moments
        {"K002, the left bracket under three times its load",
         Example::K002,
         [](Konsole_Record *r) { example_components::set_load(r->uls_cases[0], 1, 300.0, 0.0); },
         1,
         {"Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode", "Stegpressung (GZT)",
          "Querschnittstragfähigkeit im Anschnitt"},
         {"M_Ed/M_j,Rd = 1.234 > 1", "σ_v = 274.7 N/mm² > σ_Rd = 235.0 N/mm² → U = 1.169 > 1",
          "Nachweis: σ_v = 263.60 N/mm² > σ_v,Rd = 235.00 N/mm² → U_σ = 1.122 > 1"}},
        // the interaction of transverse load and stress fails where the buckling under the load
        // alone does not: it is named as the check the results' row of the interaction shows,
        // not by the heading it shares with the buckling
        {"K001 without its transverse stiffener, the load 8 % higher",
         Example::K001,
         [](Konsole_Record *r) {
             r->data.side[0].stiffener_switch = 0;
             example_components::set_load(r->uls_cases[0], 0, 162.0, 20.0);
         },
         0,
         {"Interaktion (ohne Platten-/Schubbeulen)"},
         {"Querbelastung und Vergleichsspannung (η_2 + 0.8*η_1) / 1.4 = 1.013 > 1"}},
        // a fatigue check belongs to no ULS load case; its chapter names it
        {"K001, the fatigue load four times as high",
         Example::K001,
         [](Konsole_Record *r) { example_components::set_load(r->fatigue_cases[0], 0, 250.0, 0.0); },
         0,
         {"Ermüdung der Verbindung Konsole-Stütze"},
         {"Pkt. 21: y = 0.0 mm, z = 0.0 mm Δσ_x,f = 38.7 N/mm² > Δσ_x,Rd,f = 31.3 N/mm² → U_Δσx = 1.236"},
         0},
    };
    for (const Failing_Case &c : cases) {
        SCOPED_TRACE(c.name);
        const example_components::Example_List l = run_example(c.example, "failures", [&](Konsole_Record *r) {
            c.edit(r);
            combination_list_settings(r);
        });
        const std::vector<Konsole_Failure> found = Konsole_Failures_In_List(l.oli, 1, 0);
        std::vector<std::string> checks, lines;
        for (const Konsole_Failure &f : found) {
            EXPECT_EQ(f.side, c.side) << utf8(f.check) << ": " << utf8(f.line);
            EXPECT_EQ(f.load_case, c.load_case);
            checks.push_back(utf8(f.check));
            lines.push_back(utf8(f.line));
            EXPECT_EQ(f.line.find("!!"), std::string::npos) << utf8(f.line);
            EXPECT_EQ(f.line.find("nicht ok"), std::string::npos) << utf8(f.line);
            // a utilisation above 1, or -1 where the check could not be carried out
            EXPECT_TRUE(f.u > 1.0 || f.u == -1.0) << f.u << ": " << utf8(f.line);
            // the line the button opens the list at says that the check fails
            EXPECT_NE(line_of(l.oli, f.list_line).find("!!"), std::string::npos) << f.list_line;
        }
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(lines, c.lines);

        // the viewer's page of the governing line: the line stands there with its verdict
        ASSERT_FALSE(found.empty());
        const OliLayout layout = OliRender_Layout(OliRender_Read(l.oli));
        int page = -1;
        double top = 0, bottom = 0;
        ASSERT_TRUE(OliRender_Find_Source_Line(layout, found[0].list_line, &page, &top, &bottom));
        EXPECT_GT(page, 0) << "the governing line is past the first page";
        EXPECT_LT(top, bottom);
        std::string there;
        for (const OliOp &op : layout.pages[std::size_t(page)].ops)
            if (op.kind == OliOpKind::Text && op.y >= top && op.y <= bottom + 0.01) there += op.text;
        EXPECT_NE(there.find("!!"), std::string::npos) << there;
    }
}

// A component that was not computed because its method does not apply (K010: the flange welds
// of the right side carry less than the flange, "F_Ed/F_Rd = 1.174 > 1 → Verfahren nicht
// anwendbar", then the advice "Der Anschluss ist auszusteifen (Stegsteifen)"): its governing line
// is the one with the value against its limit, not the advice after it; both entries are checks
// that could not be carried out, the component with its value first.
TEST(KonsoleFailures, AMethodThatDoesNotApplyShowsItsValueAgainstItsLimit) {
    const std::string list = k010_combination_list();
    const std::vector<Konsole_Failure> found = Konsole_Failures_In_List(list, 1, 0);
    std::vector<std::string> checks, lines;
    for (const Konsole_Failure &f : found) {
        EXPECT_EQ(f.side, 0) << utf8(f.check);
        EXPECT_EQ(f.u, -1.0) << utf8(f.line);
        EXPECT_NE(line_of(list, f.list_line).find("!!"), std::string::npos) << f.list_line;
        checks.push_back(utf8(f.check));
        lines.push_back(utf8(f.line));
    }
    EXPECT_EQ(checks, (std::vector<std::string>{"Stützenflansch mit Biegung", "Berechnung der Grundkomponenten"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"Nachweis: F_Ed/F_Rd = 1.174 > 1 → Verfahren nicht anwendbar",
                                               "Fehler bei der Berechnung von Stützenflansch mit Biegung"}));
}

}  // namespace BRACKET_TEST_FILE_ID
