// Printed formulas read as a checker reads them: each line of the kinds below is parsed from the
// list of a real run (its text dump), its result recomputed from the inputs the list prints beside
// it, and the value the verification uses compared with the one printed. The designs are the
// examples and corpus designs at the detail levels where these lines appear.
#include "design_corpus.h"
#include "example_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::Example_List;
using example_components::run_example;

double num(const std::string &s) { return std::stod(s); }

// "Abstand der Schraubenachse von der Steife m2 = X mm > 2·m = Y mm → m2 = 0": the row's m is
// printed with its formula right after ("vom Stummelsteg m = ... = Z mm"); 2·m must be twice it,
// and X the larger.
int check_m2_lines(const std::string &t) {
    static const std::regex line(R"(m2 = ([0-9.]+) mm > 2·m = ([0-9.]+) mm → m2 = 0)");
    static const std::regex m_value(R"(vom Stummelsteg m = [^\n]*?([0-9.]+) mm)");
    int n = 0;
    for (std::sregex_iterator it(t.begin(), t.end(), line), end; it != end; ++it, ++n) {
        const double m2 = num((*it)[1]), two_m = num((*it)[2]);
        EXPECT_GT(m2, two_m) << it->str();
        const std::string after = t.substr(it->position() + it->length());
        std::smatch m;
        if (!std::regex_search(after, m, m_value)) {
            ADD_FAILURE() << "no m printed with: " << it->str();
            continue;
        }
        EXPECT_NEAR(two_m, 2 * num(m[1]), 0.11) << it->str() << "\n" << m.str();
    }
    return n;
}

// Component 3 of a welded side at detail level 0: one line with the resistance; the side's tension
// resistance "Nj,t,Rd = Ft,Rd* = U kN" is the least of its tension components, so at most the one
// printed. No bolt group on a joint without bolts, no width "from component 4" that component 4
// does not give.
int check_welded_web_tension(const std::string &t) {
    static const std::regex line(R"(Tragfähigkeit eines Stützenstegs mit Querzug(.*)Ft,wc,Rd = ([0-9.]+) kN(.*))");
    static const std::regex used(R"(Nj,t,Rd = Ft,Rd\* = ([0-9.]+) kN)");
    int n = 0;
    for (std::sregex_iterator it(t.begin(), t.end(), line), end; it != end; ++it, ++n) {
        EXPECT_EQ((*it)[1].str().find("Schraubengruppe"), std::string::npos) << it->str();
        EXPECT_EQ((*it)[3].str().find("Gk 4"), std::string::npos) << it->str();
        const std::string after = t.substr(it->position());
        std::smatch u;
        if (!std::regex_search(after, u, used)) {
            ADD_FAILURE() << "no verification after: " << it->str();
            continue;
        }
        EXPECT_LE(num(u[1]), num((*it)[2]) + 0.051) << it->str() << "\nused: " << u.str();
    }
    return n;
}

struct Case {
    const char *tag;
    Example base;
    std::function<void(Konsole_Record *)> edit;
    int m2_lines;       // at least this many lines of each kind in the list
    int web_lines;
};

void detail(Konsole_Record *r, int level) {
    r->print.result_detail = level;
    r->print.intermediate_results = 1;
    r->print.extra_information = level > 1;
}

const example_components::Design &corpus(const char *name) {
    static const std::vector<example_components::Design> all = example_components::design_corpus();
    for (const auto &d : all)
        if (std::string(d.name) == name) return d;
    ADD_FAILURE() << "no corpus design " << name;
    return all.front();
}

}  // namespace

TEST(PrintedInputs, EveryFormulaRecomputesFromWhatItPrints) {
    const Case cases[] = {
        {"pi_k001_level0", Example::K001, [](Konsole_Record *r) { detail(r, 0); }, 0, 1},
        {"pi_k002_level2", Example::K002, [](Konsole_Record *r) { detail(r, 2); }, 0, 0},
        {"pi_5_rows_level2", Example::K001,
         [](Konsole_Record *r) {
             corpus("bolted_5_rows_he400a").edit(r);
             detail(r, 2);
         },
         1, 0},
        {"pi_he240a_level2", Example::K001,
         [](Konsole_Record *r) {
             corpus("he240a_ipe300_3_rows").edit(r);
             detail(r, 2);
         },
         1, 0},
        {"pi_two_sided_level0", Example::K002,
         [](Konsole_Record *r) {
             corpus("he320b_two_sided").edit(r);
             detail(r, 0);
         },
         0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const Example_List l = run_example(c.base, c.tag, c.edit);
        ASSERT_EQ(l.status, 1) << l.text;
        EXPECT_GE(check_m2_lines(l.text), c.m2_lines);
        EXPECT_GE(check_welded_web_tension(l.text), c.web_lines);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
