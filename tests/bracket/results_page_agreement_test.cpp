// The results page says what the list says: over the designs users entered that fail (R17, R10,
// R06; W3678, whose rib welds fail in a line of the list that no result row holds), the two bundled
// examples and every design of the corpus, the page run in the window as a
// user runs it ("Ergebnisse") names each utilisation above 1 that the list's checks mark red and
// each check the list could not carry out, its header box shows the largest utilisation the list's
// final result names (and no value of the page stands above it; the crosses only where the list
// fails with none above 1), and the page warns exactly where the list does not end "Nachweis
// erbracht".
#include "design_corpus.h"
#include "example_run.h"
#include "main_test_util.h"

#include "gk_formulas.h"
#include "konsole_failures.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

namespace {

const char *const kWarning = "Tragf\x84higkeit nicht gew\x84hrleistet (s. Druckliste) !!";

// A design in folders of its own as the run script installs them, as the component K001.
struct Installed {
    Shipped_Example e;
    explicit Installed(const std::string &tag, const std::string &input) : e(shipped_example(tag.c_str(), "K001")) {
        write_file(e.dir + "/K001_01.INP", input);
    }
    ~Installed() {
        fs::remove_all(e.dir);
        fs::remove_all(e.data);
        fs::remove_all(e.exec);
    }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;
    std::string id() const { return e.dir + "/K001"; }
};

// The list as the batch run writes it, as plain lines, a red one marked " !!" at its end.
std::vector<std::string> batch_list(const Installed &d) {
    Nad_Test_Reset();
    const Run_Result r = run_main({d.id(), "0", "1", "12", "-refresh"}, d.e.exec.c_str(), nullptr, d.e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
    EXPECT_EQ(r.status, 1) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(read_file(d.id() + "_01.OLI"));
    for (std::string l; std::getline(in, l);)
        lines.push_back(Konsole_Plain_List_Text(l) + (l.find("!!") != std::string::npos ? " !!" : ""));
    return lines;
}

// The results page as an interactive run draws it last after a click on "Ergebnisse", every box
// answered with OK, the run ended without saving.
std::vector<plat::Drawn_Text> results_page(const Installed &d) {
    Nad_Test_Reset();
    plat::headless::begin_test(0);
    script_run({{tab_x(7), 30}}, END_QUIT);
    plat::clear_texts_drawn();
    const Run_Result r = run_main({d.id(), "0", "1", "12"}, d.e.exec.c_str(), nullptr, d.e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(plat::script_pending(), 0u);
    std::vector<plat::Drawn_Text> page = last_results_page_texts();
    plat::headless::end_test();
    return page;
}

// What the list says: the utilisations above 1 of its checks' red lines ("... = 1.151 > 1 ... !!"),
// from the first "Nachweise" heading to the final result; the checks of those lines that could not
// be carried out: the components named ("Fehler bei der Berechnung der Grundkomponente(n) 7") and
// the value of a method that does not apply ("b_eff = 147.00 mm" of "b_eff = 147.00 mm < ... →
// Verfahren nicht anwendbar"); the largest "max U" of its final result, and whether it ends
// "Nachweis erbracht".
struct Listed {
    std::set<std::string> failing;
    std::set<int> components;
    std::set<std::string> not_applicable;
    double max_u = -1.0;
    bool passes = false;
};

Listed what_the_list_says(const std::vector<std::string> &list) {
    Listed l;
    const std::regex above_one(R"(= (\d+\.\d{3}) +> +1\b)"), max_u(R"(max U = (\d+\.\d{3}))");
    const std::regex checks(R"(^\d+\. Nachweise)"), final_result(R"(^\d+\. Endergebnis$)");
    const std::regex components(R"(Grundkomponente\(n\) ([0-9, ]+))"), compared(R"(^(.*?) [<>] )");
    bool in_checks = false, in_final = false;
    for (const std::string &line : list) {
        if (std::regex_search(line, checks)) in_checks = true;
        if (std::regex_search(line, final_result)) in_final = true, in_checks = false;
        if (in_final) {
            for (std::sregex_iterator m(line.begin(), line.end(), max_u), end; m != end; ++m)
                l.max_u = std::max(l.max_u, std::atof((*m)[1].str().c_str()));
            if (line.find("Nachweis erbracht") != std::string::npos) l.passes = true;
            continue;
        }
        if (!in_checks || line.find("!!") == std::string::npos || line.rfind("Maximale Ausnutzung", 0) == 0) continue;
        std::smatch m;
        if (std::regex_search(line, m, components)) {
            std::istringstream numbers(m[1].str());
            for (std::string n; std::getline(numbers, n, ',');) l.components.insert(std::atoi(n.c_str()));
        }
        // the ratio of a method that does not apply is no utilisation: its check is not carried out
        if (line.find("Verfahren nicht anwendbar") != std::string::npos) {
            if (std::regex_search(line, m, compared)) l.not_applicable.insert(m[1]);
            continue;
        }
        for (std::sregex_iterator u(line.begin(), line.end(), above_one), end; u != end; ++u) l.failing.insert((*u)[1]);
    }
    return l;
}

struct Case {
    std::string name;
    std::string input;  // the input file
};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char *name : {"R17", "R10", "R06", "W3678", "W3357"})
        out.push_back({name, example_components::design_fixture(name)});
    for (const char *example : {"K001", "K002"})
        out.push_back({example, read_file(std::string(BRACKET_SOURCE_DIR) + "/examples/" + example + "_01.INP")});
    for (const example_components::Design &d : example_components::design_corpus()) {
        test_support::Shipped_Catalogue catalogue;  // the presets' sections
        example_components::Built b(d.base);
        d.edit(b.r);
        out.push_back({d.name, example_components::record_file_text(b.r)});
    }
    return out;
}

}  // namespace

TEST(ResultsPageAgreement, ThePageSaysWhatTheListSays) {
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        const Installed d("agree_" + c.name, c.input);
        const std::vector<std::string> list = batch_list(d);
        const Listed listed = what_the_list_says(list);
        ASSERT_GE(listed.max_u, 0.0) << "no max U in the final result";
        const std::vector<plat::Drawn_Text> page = results_page(d);
        ASSERT_FALSE(page.empty()) << "no results page drawn";
        auto on_page = [&](const std::string &part) {
            return std::any_of(page.begin(), page.end(),
                               [&](const plat::Drawn_Text &t) { return t.text.find(part) != std::string::npos; });
        };
        // the warning where the list does not pass, none where it does
        EXPECT_EQ(on_page(kWarning), !listed.passes);
        // every utilisation above 1 the list's checks mark red stands on the page with its value
        // ("U_Δσx = 1.236" of a fatigue point, "... U = 1.488 > 1")
        for (const std::string &u : listed.failing) {
            const std::regex named("= " + std::regex_replace(u, std::regex("\\."), "\\.") + "(?![0-9])");
            EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                                    [&](const plat::Drawn_Text &t) { return std::regex_search(t.text, named); }))
                << "U = " << u;
        }
        // every check the list could not carry out is named on the page: its components by their
        // names, a method that does not apply with its value
        for (int n : listed.components) EXPECT_TRUE(on_page(Gk_Component_Name(n, 0))) << "component " << n;
        for (const std::string &v : listed.not_applicable) EXPECT_TRUE(on_page(v)) << v;
        // the header box: the largest utilisation of the final result, no value of the page above
        // it; the crosses only where the list fails with no utilisation above 1 to name
        int header = -1, largest = -1;
        for (const plat::Drawn_Text &t : page) {
            if (t.text.empty() || t.text.back() != '%') continue;
            const int v = std::atoi(t.text.c_str());
            if (t.y < 120)
                header = v;
            else
                largest = std::max(largest, v);
        }
        if (on_page("XXXXXX")) {
            EXPECT_FALSE(listed.passes);
            EXPECT_TRUE(listed.failing.empty()) << "crosses where the list names a failing U";
            EXPECT_LE(largest, 100);
        } else {
            EXPECT_LE(std::fabs(header - 100.0 * listed.max_u), 0.55) << "header " << header << " %";
            EXPECT_GE(header, largest) << "a value of the page above its maximum";
        }
    }
}

}  // namespace BRACKET_TEST_FILE_ID
