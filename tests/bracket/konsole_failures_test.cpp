// Why a bracket fails, as the results page says it: the failing checks the calculation writes into
// the list of a load case (the page's list of one combination), as its failure log keeps them,
// each with its check in words, its governing line, the utilisation it failed with and the list
// line the page's button opens the viewer at.
#include "design_corpus.h"
#include "example_run.h"

#include "konsole_failures.h"
#include "main_start.h"
#include "plat_glyphs.h"
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;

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

// The list of load combination n as the results page has it written, with the failing checks the
// calculation wrote into it.
struct Case_List {
    std::vector<Konsole_Failure> failures;
    std::string oli;
    bool written = false;
};

// Writes the list of combination n of the component <dir>/<name> as the results page does, in a
// child (the program's state stays its own), which hands the failures back through a file.
Case_List write_case_list(const main_test::Shipped_Example &e, const std::string &name, int n = 1) {
    const std::string out = e.dir + "/failures.txt", suffix = "_01_GK" + std::to_string(n) + ".OLI";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!main_test::open_component_in_child(e.dir + "/" + name, e.exec, e.data)) _exit(91);
        std::vector<Konsole_Failure> failures;
        if (Main_Write_Combination_List(n, suffix.c_str(), true, &failures).empty()) _exit(92);
        std::ofstream o(out, std::ios::binary);
        for (const Konsole_Failure &f : failures)
            o << f.load_case << '\x1F' << f.side << '\x1F' << f.chapter << '\x1F' << f.check << '\x1F' << f.line
              << '\x1F' << std::hexfloat << f.u << std::defaultfloat << '\x1F' << f.list_line << '\x1E';
        o.close();
        _exit(o ? 0 : 93);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    Case_List l;
    l.written = WIFEXITED(ws) && WEXITSTATUS(ws) == 0;
    EXPECT_TRUE(l.written) << "the child ended with " << ws;
    if (!l.written) return l;
    l.oli = main_test::read_file(e.dir + "/" + name + suffix);
    std::istringstream in(main_test::read_file(out));
    std::string record;
    while (std::getline(in, record, '\x1E')) {
        std::vector<std::string> field;
        std::istringstream r(record);
        for (std::string x; std::getline(r, x, '\x1F');) field.push_back(x);
        if (field.size() != 7) continue;
        Konsole_Failure f;
        f.load_case = std::stoi(field[0]);
        f.side = std::stoi(field[1]);
        f.chapter = std::stoi(field[2]);
        f.check = field[3];
        f.line = field[4];
        f.u = std::strtod(field[5].c_str(), nullptr);
        f.list_line = std::stoi(field[6]);
        l.failures.push_back(f);
    }
    return l;
}

// The list of combination 1 of an example whose record `edit` changes, in fresh folders.
Case_List case_list_of(Example which, const char *tag, const std::function<void(Konsole_Record *)> &edit) {
    const char *name = example_components::name(which);
    const main_test::Shipped_Example e = main_test::shipped_example(tag, name);
    {
        test_support::Shipped_Catalogue catalogue;  // the presets' sections
        example_components::Built b(which);
        edit(b.r);
        main_test::write_file(e.dir + "/" + name + "_01.INP", example_components::record_file_text(b.r));
    }
    Nad_Test_Reset();
    return write_case_list(e, name);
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
Case_List k010_case_list() {
    using namespace main_test;
    const Shipped_Example e = shipped_example("failures_k010");
    fs::copy_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/K010_01.INP", e.dir + "/K010_01.INP");
    return write_case_list(e, "K010");
}

}  // namespace

// A bracket that fails on one side: each failing check of that side once, with its heading in
// words (a heading of several failing checks once for each) and its governing line (the value
// against its limit, without the verdict marks), the governing check first; nothing of the other
// side and nothing of the summaries that repeat it; a fatigue check under no load case.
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
         {"Nachweis der Schweißnähte am Trägerprofil", "Stegpressung (GZT)", "Stegpressung (GZT)",
          "Querschnittstragfähigkeit im Anschnitt"},
         // the weld's line goes on from the one above it: both are its governing line; each check
         // under one heading that fails stands with its own utilisation
         {"Max: σ_1,w,Ed = 421.83 N/mm² > f_1w,d = 360.00 N/mm², σ_2,w,Ed = 130.50 N/mm² < f_2w,d = 259.20 N/mm² → "
          "U_w = 1.172 > 1",
          "σ_v = 274.2 N/mm² > σ_Rd = 235.0 N/mm² → U = 1.167 > 1",
          "|τ_xz,Ed| = 153.7 N/mm² > τ_Rd = 135.7 N/mm² → U = 1.133 > 1",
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
         {"Berechnung der Grundkomponenten", "Stegpressung (GZT)", "Stegpressung (GZT)",
          "Querschnittstragfähigkeit im Anschnitt", "Trägerflansch und -steg mit Druckbeanspruchung"},
         {"Fehler bei der Berechnung von Trägerflansch und -steg mit Druckbeanspruchung",
          "σ_v = 410.7 N/mm² > σ_Rd = 235.0 N/mm² → U = 1.748 > 1",
          "|τ_xz,Ed| = 230.5 N/mm² > τ_Rd = 135.7 N/mm² → U = 1.699 > 1",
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
         {"Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode", "Stegpressung (GZT)", "Stegpressung (GZT)",
          "Querschnittstragfähigkeit im Anschnitt"},
         {"M_Ed/M_j,Rd = 1.234 > 1", "σ_v = 274.7 N/mm² > σ_Rd = 235.0 N/mm² → U = 1.169 > 1",
          "|τ_xz,Ed| = 153.7 N/mm² > τ_Rd = 135.7 N/mm² → U = 1.133 > 1",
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
        // an IPE 300 cantilever of 3 m on the stiffened HE 300 B, its load carrier on the top
        // flange, F 45 kN, flange welds 10 mm: every check of the connection passes,
        // lateral-torsional buckling fails
        {"K001 as a 3 m IPE 300 cantilever",
         Example::K001,
         [](Konsole_Record *r) {
             r->steel.grade = 2;
             r->fatigue_check = 0;
             Profile_Set_From_Library(&r->data.column, "HE300B");
             r->data.stiffener.t = 15;
             Konsole_Side_Record &s = r->data.side[0];
             Profile_Set_From_Library(&s.bracket, "IPE300");
             s.L_k = 3000, s.a = 2900, s.stiffener_switch = 0;
             s.weld_top.a = s.weld_bottom.a = 10, s.weld_web.a = 4;
             example_components::set_load(r->uls_cases[0], 0, 45.0, 0.0);
         },
         0,
         {"Biegedrillknicken der Konsole (GZT)"},
         {"M_b,Rd = χ_LT,mod*W_y*f_y/γ_M1 = 125.87 kNm → U = M_Ed/M_b,Rd = 1.037 > 1"}},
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
        const Case_List l = case_list_of(c.example, "failures", c.edit);
        const std::vector<Konsole_Failure> &found = l.failures;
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
    const Case_List l = k010_case_list();
    const std::string &list = l.oli;
    const std::vector<Konsole_Failure> &found = l.failures;
    std::vector<std::string> checks, lines;
    for (const Konsole_Failure &f : found) {
        EXPECT_EQ(f.side, 0) << utf8(f.check);
        EXPECT_EQ(f.u, -1.0) << utf8(f.line);
        EXPECT_NE(line_of(list, f.list_line).find("!!"), std::string::npos) << f.list_line;
        checks.push_back(utf8(f.check));
        lines.push_back(utf8(f.line));
    }
    // the rule of EN 1993-1-8 4.10(6) refuses the component: its summary says so, not an error
    EXPECT_EQ(checks, (std::vector<std::string>{"Stützenflansch mit Biegung", "Grundkomponenten"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"Nachweis: F_Ed/F_Rd = 1.174 > 1 → Verfahren nicht anwendbar",
                                               "Stützenflansch mit Biegung nach EN 1993-1-8 nicht anwendbar"}));
}

// A bracket whose slender web buckles in shear (design SB14 of the test fixtures: V_Ed/V_b,Rd =
// 560/473.7 = 1.182 in the joint check): the results page has the shear-buckling line with its
// utilisation among the failing checks of the connection.
TEST(KonsoleFailures, ASlenderBracketWebThatBucklesInShear) {
    using namespace main_test;
    const Shipped_Example e = shipped_example("failures_sb14");
    write_file(e.dir + "/K001_01.INP",
               read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/SB14_01.INP"));
    Nad_Test_Reset();
    const Case_List l = write_case_list(e, "K001");
    int found = 0;
    for (const Konsole_Failure &f : l.failures) {
        if (utf8(f.line).find("V_Ed/V_b,Rd = 1.182 > 1") == std::string::npos) continue;
        ++found;
        EXPECT_EQ(f.side, 0);
        EXPECT_EQ(f.chapter, KONSOLE_CHECK_CONNECTION);
        EXPECT_NEAR(f.u, 1.182, 0.0006);
        EXPECT_NE(line_of(l.oli, f.list_line).find("!!"), std::string::npos) << f.list_line;
    }
    EXPECT_EQ(found, 1);
}

namespace {

// The utilisation a failing line states, as a reader of the list takes it: the value it compares
// with 1 ("U_w = 1.172 > 1", "M_Ed/M_j,Rd = 1.234 > 1"), else the last "U... = value"; -1 for none.
double stated_utilisation(const std::string &text) {
    double u = -1.0;
    for (std::size_t at = text.find(" > 1"); at != std::string::npos; at = text.find(" > 1", at + 1)) {
        const std::size_t after = at + 4;
        if (after < text.size() && (std::isdigit(static_cast<unsigned char>(text[after])) || text[after] == '.'))
            continue;
        std::size_t start = at;
        while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.'))
            --start;
        if (start < at) u = std::strtod(text.c_str() + start, nullptr);
    }
    if (u >= 0) return u;
    for (std::size_t at = text.find(" U"); at != std::string::npos; at = text.find(" U", at + 1)) {
        const std::size_t eq = text.find(" = ", at + 2);
        if (eq == std::string::npos || text.find(' ', at + 1) != eq) continue;
        const char *start = text.c_str() + eq + 3;
        char *end = nullptr;
        const double v = std::strtod(start, &end);
        if (end != start) u = v;
    }
    return u;
}

// The first line of a list (1-based) whose bookmark names `heading` (the heading's words after its
// number); 0 where there is none.
int bookmark_line(const std::string &list, const char *heading) {
    int n = 0;
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (line.empty() || line[0] != '\xAE') continue;
        const std::string words = Konsole_Plain_List_Text(line.substr(1, line.size() - 2));
        const std::size_t blank = words.find(' ');
        if (blank != std::string::npos && words.compare(blank + 1, std::string::npos, heading) == 0) return n;
        if (words == heading) return n;
    }
    return 0;
}

}  // namespace

// Over the designs of the corpus, under their loads, 1.6 and 3 times their loads, four times their
// fatigue loads, with 2 mm welds and without stiffeners: each failing check the page names
// stands at a line of the list that marks it red, within its own side's chapter (or after them,
// the column web panel's); a fatigue check under no load case; the utilisation its check failed
// with is the one its line prints, and a check without one prints none beside its "> 1" (or says
// that its method does not apply).
TEST(KonsoleFailures, EachFailureOfTheCorpusStandsInItsSidesChapterWithTheUtilisationItPrints) {
    enum Variant { LOADS_1, LOADS_16, LOADS_3, FATIGUE_4, THIN_WELDS, NO_STIFFENERS };
    int failures = 0, with_u = 0, left = 0, fatigue = 0;
    for (const example_components::Design &d : example_components::design_corpus())
        for (Variant v : {LOADS_1, LOADS_16, LOADS_3, FATIGUE_4, THIN_WELDS, NO_STIFFENERS}) {
            const std::string tag = std::string("fails_") + d.name + "_" + std::to_string(int(v));
            SCOPED_TRACE(tag);
            const Case_List l = case_list_of(d.base, tag.c_str(), [&](Konsole_Record *r) {
                d.edit(r);
                const double factor = v == LOADS_16                    ? 1.6
                                      : v == LOADS_3                   ? 3.0
                                      : v == LOADS_1 || v == FATIGUE_4 ? 1.0
                                                                       : 1.3;
                for (int i = 0; i < r->uls_count; ++i)
                    for (double &x : r->uls_cases[i].v) x *= factor;
                if (v == FATIGUE_4) {
                    for (int i = 0; i < r->fatigue_count; ++i)
                        for (double &x : r->fatigue_cases[i].v) x *= 4.0;
                }
                if (v == THIN_WELDS)
                    for (Konsole_Side_Record &s : r->data.side) s.weld_top.a = s.weld_bottom.a = s.weld_web.a = 2.0;
                if (v == NO_STIFFENERS) {
                    r->data.stiffener_switch = 0;
                    for (Konsole_Side_Record &s : r->data.side) s.stiffener_switch = 0;
                }
            });
            if (!l.written) continue;
            const bool both = bookmark_line(l.oli, "Nachweise rechts") > 0;
            const int right = bookmark_line(l.oli, both ? "Nachweise rechts" : "Nachweise");
            const int left_start = both ? bookmark_line(l.oli, "Nachweise links") : 0;
            const int panel = bookmark_line(l.oli, "St\x81tzenstegfeld (GZT)");
            for (const Konsole_Failure &f : l.failures) {
                SCOPED_TRACE(utf8(f.check) + ": " + utf8(f.line));
                ++failures;
                const std::string at = line_of(l.oli, f.list_line);
                EXPECT_NE(at.find(Rec_Markup_Red()), std::string::npos) << f.list_line;
                EXPECT_NE(at.find("!!"), std::string::npos) << f.list_line;
                // the chapter the line stands in is its side's
                if (f.side == 0) {
                    EXPECT_GT(f.list_line, right);
                    if (both) { EXPECT_LT(f.list_line, left_start); }
                } else if (f.side == 1) {
                    ++left;
                    EXPECT_TRUE(both);
                    EXPECT_GT(f.list_line, left_start);
                    if (panel) { EXPECT_LT(f.list_line, panel); }
                } else {
                    EXPECT_EQ(f.side, -1);
                    EXPECT_GT(panel, 0);
                    EXPECT_GT(f.list_line, panel);
                }
                const bool in_fatigue =
                    f.chapter == KONSOLE_CHECK_FATIGUE_JOINT || f.chapter == KONSOLE_CHECK_FATIGUE_PROFILE;
                EXPECT_EQ(f.load_case, in_fatigue ? 0 : 1);
                fatigue += in_fatigue;
                const double stated = stated_utilisation(f.line);
                if (f.u >= 0) {
                    ++with_u;
                    EXPECT_GT(f.u, 1.0);
                    EXPECT_NEAR(f.u, stated, 0.0006);
                } else if (f.line.find("Verfahren nicht anwendbar") == std::string::npos) {
                    EXPECT_LT(stated, 0.0) << "a utilisation printed that its check did not fail with";
                }
            }
        }
    // the table reaches what it is for: failures with their utilisations, of left sides and of
    // fatigue checks
    EXPECT_GT(failures, 100);
    EXPECT_GT(with_u, 50);
    EXPECT_GT(left, 10);
    EXPECT_GT(fatigue, 10);
}

}  // namespace BRACKET_TEST_FILE_ID
