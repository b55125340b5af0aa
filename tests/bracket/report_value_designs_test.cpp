// Designs whose lists must print each value as the check uses it, one value for one quantity: a
// grade's weld factor under the annex of the run, beta_j above its cap, the axial force of the 5 %
// rule at a haunch, a flange whose resistance could not be found, a bracket flange wider than the
// column's, a side without moment in the web panel. Each input is a record as the user entered it
// (tests/bracket/fixtures/designs) or an edit of an example, run in batch as the main job runs it.
#include "example_run.h"

#include "bracket_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::design_fixture;
using example_components::Example;
using example_components::Example_List;
using example_components::run_design;

struct Design {
    const char *tag;
    std::vector<std::string> lines;   // the list holds them (blanks squeezed)
    std::vector<std::string> absent;  // and not these
};

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(ReportValueDesigns, EachPrintedValueIsTheOneUsed) {
    const Design designs[] = {
        // HE 200 B S355 welded on a stiffened IPE 300 S420 column under the standard parameters:
        // the stiffeners' beta_w is the standard's 1.00 (the German annex takes 0.88 for S420), the
        // one their welds are checked with, f_vw,d = 520/√3 / (1.00·1.25) = 240.2 N/mm².
        {"R11",
         {"Korrelationsbeiwert für Kehlnähte βwst = 1.00", "fvw,d = 240.2 N/mm²"},
         {"βwst = 0.88"}},
        // Two-sided, M_j1 21.90 and M_j2 92.20 kNm on the left: |1 - 92.20/21.90| = 3.21, capped at 2
        // by EN 1993-1-8 5.3(9).
        {"R13", {"βj = |1 - Mj2/Mj1| = 3.21 > 2 → βj = 2.00 für Mj1 = 21.90 kNm, Mj2 = 92.20 kNm"}, {"βj = |1 - Mj2/Mj1| = 2.00"}},
        // A 15° haunch (mean face angle 7.5°): N_b,Ed = |5.00·cos 7.5° + 60.00·sin 7.5°| = 12.79 kN
        // decides the 5 % rule for the method check and the joint check alike.
        {"R05",
         {"Nb,Ed = |Nd·cos(α) + Vd·sin(α)| = 12.79 kN < 5%·Npl,Rd = 67.08 kN",
          "Normalkraft: Nb,Ed = |Nd·cos(α) + Vd·sin(α)| = 12.79 kN < 5%·Npl,Rd = 67.08 kN → Biegetragfähigkeit",
          "Fc,Ed = MEd / zj + Nb,Ed ="},
         {"|Nb| =", "Nb,Ed = |Nd| = 5.00 kN"}},
        // A short welded IPE 240 under 400 kN: V_Ed above V_pl,Rd leaves the lower flange without
        // F_c,f,Rd, and the upper one with none either, not 0.00 kN.
        {"R06",
         {"Querkrafttragfähigkeit überschritten: VEd/Vpl,Rd = 1.540 > 1", "Fc,f,Rd wie unterer Trägerflansch nicht ermittelt"},
         {"Fc,f,Rd = 0.00 kN"}},
        // HE 300 A brackets welded to an HE 280 B column: the data check names both widths.
        {"R09", {"Trägerflansch breiter als der Stützenflansch: bf = 300.0 mm > bc = 280.0 mm → Flanschnähte nur über bc (Gk 4)"}, {}},
        // Two-sided of different depths with stiffener welds that leave the bare web stronger: the
        // list says which flange takes the stiffened web and why.
        {"R04",
         {"Stegsteifen vorhanden, ihre Schweißnähte lassen den Steg ohne Steifen (Gk 3) mehr tragen → Stützenflansch am "
          "Trägerzugflansch zuerst ohne Steifen",
          "am Trägerzugflansch trägt der ausgesteifte Steg: Ffc,Rd = Ft,wc,Rd = 532.1 kN (mit Steifen)"},
         {"maßgebend ist der Steg ohne Steifen"}},
    };
    for (const Design &d : designs) {
        SCOPED_TRACE(d.tag);
        const Example_List l = run_design(d.tag, design_fixture(d.tag));
        ASSERT_EQ(l.status, 1);
        for (const std::string &line : d.lines) EXPECT_TRUE(has(l.text, line)) << line;
        for (const std::string &line : d.absent) EXPECT_FALSE(has(l.text, line)) << line;
    }
}

// K002 with its left bracket unloaded in the ULS case: the web panel's term of that side is 0,
// not a moment over a lever arm of 0.
TEST(ReportValueDesigns, TheWebPanelWritesZeroForASideWithoutMoment) {
    const Example_List l = example_components::run_example(Example::K002, "panel_unloaded_left", [](Konsole_Record *r) {
        example_components::set_load(r->uls_cases[0], 1, 0.0, 0.0);
    });
    ASSERT_EQ(l.status, 1);
    const std::size_t at = l.text.find("Lk 1: Vwp,Ed = |");
    ASSERT_NE(at, std::string::npos) << l.text;
    const std::string line = l.text.substr(at, l.text.find('\n', at) - at);
    EXPECT_TRUE(has(line, " - 0 - (")) << line;
    EXPECT_FALSE(has(line, "0.00/0.0000")) << line;
}

}  // namespace BRACKET_TEST_FILE_ID
