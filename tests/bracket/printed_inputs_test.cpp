// Printed formulas read as a checker reads them: each line of the kinds below is parsed from the
// list of a real run (its text dump), its result recomputed from the inputs the list prints beside
// it, and the value the verification uses compared with the one printed: component 4's m2 rule,
// component 3 of a welded side, the end plate's spread and the throat it takes, the web's
// slenderness λp, the shear reduction ω and a bolt's tension resistance. The designs are the
// examples, corpus designs and a few edits of them (welded and bolted, one- and two-sided, a plate
// ending at the flange, a haunch on an end plate, β in each of its ranges) at the detail levels
// where these lines appear.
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

// The value after "<symbol> = " in an inputs line ("mit tp = 20.0 mm, hp,u = 0.0 mm, ap = 2.0 mm"),
// NaN where the line does not print it.
double input(const std::string &line, const std::string &symbol) {
    const std::regex value("(^|[ ,(])" + std::regex_replace(symbol, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                           " = (-?[0-9.]+)");
    std::smatch m;
    return std::regex_search(line, m, value) ? num(m[2]) : std::nan("");
}

// The line after the one that ends at `pos` (its "mit …" line), empty when there is none.
std::string next_line(const std::string &t, std::size_t pos) {
    const std::size_t start = t.find('\n', pos);
    if (start == std::string::npos) return {};
    const std::size_t end = t.find('\n', start + 1);
    return t.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

// The k-th line before the one that holds `pos`.
std::string line_before(const std::string &t, std::size_t pos, int k) {
    std::size_t end = t.rfind('\n', pos);  // the end of the line before
    for (; end != std::string::npos && end > 0; --k) {
        const std::size_t before = t.rfind('\n', end - 1);
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        if (k == 1) return t.substr(start, end - start);
        if (before == std::string::npos) break;
        end = before;
    }
    return {};
}

// The end plate's spread "sp = tp + min(tp, max(0, h - 21/2·ap)) = X mm" with its inputs below, where the
// throat is not the weld's own the line that says why before it, and the width that takes them
// after it: each recomputes, and the width takes the a_p and s_p derived. Every end-plate width of
// the list has its spread before it.
struct Spread_Count {
    int spreads = 0, reduced = 0, sloped = 0;
};
Spread_Count check_spread_lines(const std::string &t) {
    static const std::regex spread(
        R"(Ausbreitungsmaß durch das Stirnblech sp = tp \+ min\(tp, max\(0, (hp,[ou]) - 21/2·ap\)\) = ([0-9.-]+) mm)");
    static const std::regex reduced(
        R"(Überstand (hp,[ou]) = ([0-9.-]+) mm < Nahtschenkel 21/2·af = ([0-9.]+) mm → ap = \(hp,[ou]/21/2 \+ af\)/2 = ([0-9.-]+) mm)");
    static const std::regex sloped(
        R"(Naht am geneigten Flansch ap = \(min\((hp,[ou]), af/cos\(\(90°\+(α[bv])\)/2\)\) \+ af/cos\(\(90°-α[bv]\)/2\)\)·21/2/4 = ([0-9.-]+) mm)");
    static const std::regex end_plate_width(
        R"(wirksame Breite des Stegs für Querdruck beff,c = tfb (\+ 2·21/2·ap )?\+ 5·\(tfc\+sc\) \+ sp = ([0-9.]+) mm)");
    Spread_Count n;
    std::vector<std::size_t> spread_at;
    for (std::sregex_iterator it(t.begin(), t.end(), spread), end; it != end; ++it, ++n.spreads) {
        const std::string h = (*it)[1], with = next_line(t, it->position());
        const double s_p = num((*it)[2]), t_p = input(with, "tp"), c = input(with, h), a_p = input(with, "ap");
        EXPECT_NEAR(s_p, t_p + std::min(t_p, std::max(0.0, c - std::sqrt(2.0) * a_p)), 0.15) << it->str() << "\n" << with;
        EXPECT_GE(s_p, t_p - 0.05) << "at least the plate's own thickness: " << it->str();
        spread_at.push_back(it->position());
        // the width after it takes these values
        std::smatch w;
        const std::string after = t.substr(it->position());
        if (!std::regex_search(after, w, end_plate_width)) {
            ADD_FAILURE() << "no width after: " << it->str();
            continue;
        }
        const std::string width_inputs = next_line(after, w.position());
        EXPECT_NEAR(input(width_inputs, "sp"), s_p, 0.051) << it->str() << "\n" << width_inputs;
        if (w[1].matched) {
            EXPECT_NEAR(input(width_inputs, "ap"), a_p, 0.051) << it->str() << "\n" << width_inputs;
        }
        // two lines before the spread (above its own "mit" line) the line that says how a_p came
        // about, where it is not the weld's own
        const std::string why = line_before(t, it->position(), 2), why_with = line_before(t, it->position(), 1);
        std::smatch r;
        if (std::regex_search(why, r, reduced)) {
            ++n.reduced;
            const double c_r = num(r[2]), leg = num(r[3]), a = num(r[4]), a_f = input(why_with, "af");
            EXPECT_EQ(r[1].str(), h) << r.str();
            EXPECT_NEAR(c_r, c, 0.051) << r.str();
            EXPECT_NEAR(leg, std::sqrt(2.0) * a_f, 0.1) << r.str() << "\n" << why_with;
            EXPECT_LT(c_r, leg) << r.str();
            EXPECT_NEAR(a, (c_r / std::sqrt(2.0) + a_f) / 2, 0.1) << r.str() << "\n" << why_with;
            EXPECT_NEAR(a, a_p, 0.051) << r.str();
        } else if (std::regex_search(why, r, sloped)) {
            ++n.sloped;
            const double a_f = input(why_with, "af"), alpha = input(why_with, r[2].str()) * M_PI / 180;
            const double c_s = input(why_with, r[1].str());
            const double a =
                (std::min(c_s, a_f / std::cos((M_PI / 2 + alpha) / 2)) + a_f / std::cos((M_PI / 2 - alpha) / 2)) *
                std::sqrt(2.0) / 4;
            EXPECT_NEAR(num(r[3]), a, 0.1) << r.str() << "\n" << why_with;
            EXPECT_NEAR(num(r[3]), a_p, 0.051) << r.str();
        }
    }
    int widths = 0;
    for (std::sregex_iterator it(t.begin(), t.end(), end_plate_width), end; it != end; ++it) {
        ++widths;
        const std::string with = next_line(t, it->position());
        const double b = input(with, "tfb") + (((*it)[1].matched) ? 2 * std::sqrt(2.0) * input(with, "ap") : 0.0) +
                         5 * (input(with, "tfc") + input(with, "sc")) + input(with, "sp");
        EXPECT_NEAR(num((*it)[2]), b, 0.2) << it->str() << "\n" << with;
    }
    EXPECT_EQ(widths, n.spreads) << "an end plate's width without the spread it takes";
    return n;
}

// "λp = 0.932·[(beff,c·dw·fy) / (E·tw2)]1/2 = L" with its five inputs on the line below.
int check_slenderness(const std::string &t) {
    static const std::regex line(
        R"(Plattenschlankheitsgrad λp = 0\.932·\[\(beff,c·dw·fy\) / \(E·tw2\)\]1/2 = ([0-9.]+))");
    int n = 0;
    for (std::sregex_iterator it(t.begin(), t.end(), line), end; it != end; ++it, ++n) {
        const std::string with = next_line(t, it->position());
        const double lambda = 0.932 * std::sqrt(input(with, "beff,c") * input(with, "dw") * input(with, "fy") /
                                                (input(with, "E") * std::pow(input(with, "tw"), 2)));
        EXPECT_NEAR(num((*it)[1]), lambda, 0.002) << it->str() << "\n" << with;
    }
    return n;
}

// ω's formulas: "ω1 = 1 / [1 + 1.3·(beff·tw/Av)2]1/2 = w" (and ω2 with 5.2) from the inputs on its
// line, and ω from ω1, ω2 and β where its formula takes β.
int check_omega(const std::string &t) {
    static const std::regex line(
        R"(Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung (.*)→ ω = ([^\n]*))");
    static const std::regex w_1(R"(ω1 = 1 / \[1 \+ 1\.3·\(beff·tw/Av\)2\]1/2 = ([0-9.]+))");
    static const std::regex w_2(R"(ω2 = 1 / \[1 \+ 5\.2·\(beff·tw/Av\)2\]1/2 = ([0-9.]+))");
    int n = 0;
    for (std::sregex_iterator it(t.begin(), t.end(), line), end; it != end; ++it) {
        const std::string formula = (*it)[2];
        if (formula.find("ω1") == std::string::npos && formula.find("ω2") == std::string::npos) continue;
        ++n;
        const std::string with = next_line(t, it->position());
        const double r = input(with, "beff") * input(with, "tw") / input(with, "Av");
        std::smatch m;
        double w1 = std::nan(""), w2 = std::nan("");
        if (std::regex_search(with, m, w_1)) {
            w1 = num(m[1]);
            EXPECT_NEAR(w1, 1 / std::sqrt(1 + 1.3 * r * r), 0.002) << with;
        }
        if (std::regex_search(with, m, w_2)) {
            w2 = num(m[1]);
            EXPECT_NEAR(w2, 1 / std::sqrt(1 + 5.2 * r * r), 0.002) << with;
        }
        static const std::regex value(R"(= ([0-9.]+)$)");
        if (!std::regex_search(formula, m, value)) {
            ADD_FAILURE() << "no value: " << formula;
            continue;
        }
        const double omega = num(m[1]), beta = input(with, "β");
        if (formula.rfind("ω1 + 2·(1-β)·(1-ω1)", 0) == 0)
            EXPECT_NEAR(omega, w1 + 2 * (1 - beta) * (1 - w1), 0.002) << it->str() << "\n" << with;
        else if (formula.rfind("ω1 + (β-1)·(ω2-ω1)", 0) == 0)
            EXPECT_NEAR(omega, w1 + (beta - 1) * (w2 - w1), 0.002) << it->str() << "\n" << with;
        else if (formula.rfind("ω1 =", 0) == 0)
            EXPECT_NEAR(omega, w1, 0.0011) << it->str();
        else if (formula.rfind("ω2 =", 0) == 0)
            EXPECT_NEAR(omega, w2, 0.0011) << it->str();
        else
            ADD_FAILURE() << "an ω formula the test does not know: " << it->str();
    }
    return n;
}

// A bolt's tension resistance "Ft,Rd = (k2·fub·As) / γM2 = F kN" with each of its inputs on the
// line below.
int check_bolt_tension(const std::string &t) {
    static const std::regex line(R"(Ft,Rd = \(k2·fub·As\) / γM2 = ([0-9.]+) kN)");
    int n = 0;
    for (std::sregex_iterator it(t.begin(), t.end(), line), end; it != end; ++it, ++n) {
        const std::string with = next_line(t, it->position());
        const double F = input(with, "k2") * input(with, "fub") * input(with, "As") / input(with, "γM2") * 0.001;
        EXPECT_NEAR(num((*it)[1]), F, 0.01) << it->str();
    }
    return n;
}

// At least this many lines of each kind in the list of a design.
struct Least {
    int m2 = 0, web = 0, spread = 0, reduced = 0, sloped = 0, lambda = 0, omega = 0, bolt = 0;
};

struct Case {
    const char *tag;
    Example base;
    std::function<void(Konsole_Record *)> edit;
    Least least;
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
    auto design = [](const char *name, int level) {
        return [name, level](Konsole_Record *r) {
            corpus(name).edit(r);
            detail(r, level);
        };
    };
    const Case cases[] = {
        {"pi_k001_level0", Example::K001, [](Konsole_Record *r) { detail(r, 0); }, {.web = 1}},
        {"pi_k001_level2", Example::K001, [](Konsole_Record *r) { detail(r, 2); }, {.lambda = 1, .omega = 2}},
        {"pi_k002_level1",
         Example::K002,
         [](Konsole_Record *r) { detail(r, 1); },
         {.spread = 1, .lambda = 2, .bolt = 11}},
        {"pi_k002_level2",
         Example::K002,
         [](Konsole_Record *r) { detail(r, 2); },
         {.spread = 1, .lambda = 2, .bolt = 11}},
        // the plate ends at the bracket's lower flange: the weld's throat there is reduced
        {"pi_5_rows_level1",
         Example::K001,
         design("bolted_5_rows_he400a", 1),
         {.spread = 2, .reduced = 1, .lambda = 2, .bolt = 17}},
        {"pi_5_rows_level2",
         Example::K001,
         design("bolted_5_rows_he400a", 2),
         {.m2 = 3, .spread = 2, .reduced = 1, .lambda = 2, .omega = 10, .bolt = 17}},
        {"pi_he240a_level2",
         Example::K001,
         design("he240a_ipe300_3_rows", 2),
         {.m2 = 2, .spread = 1, .reduced = 1, .lambda = 1, .omega = 6, .bolt = 11}},
        {"pi_two_sided_level0", Example::K002, design("he320b_two_sided", 0), {.web = 1}},
        {"pi_two_sided_bolted_level2",
         Example::K002,
         design("two_sided_bolted", 2),
         {.spread = 3, .reduced = 2, .lambda = 3, .bolt = 22}},
        // moments of one sense, the left side's a fraction of the right's: 0.5 < β < 1
        {"pi_beta_three_quarters_level2",
         Example::K002,
         [](Konsole_Record *r) {
             example_components::load_side(r, 1, 25, 0, 10);
             Konsole_Derive_And_Check(r);
             detail(r, 2);
         },
         {.spread = 1, .lambda = 2, .omega = 8, .bolt = 11}},
        // moments of opposite sense: 1 < β < 2
        {"pi_beta_opposed_level2",
         Example::K002,
         [](Konsole_Record *r) {
             example_components::load_side(r, 1, -25, 0, 10);
             Konsole_Derive_And_Check(r);
             detail(r, 2);
         },
         {.spread = 1, .lambda = 2, .omega = 8, .bolt = 11}},
        // a haunched bracket on an end plate: the throat at the sloped flange
        {"pi_bolted_haunch_level2",
         Example::K001,
         [](Konsole_Record *r) {
             example_components::bolt_side(r, 0);
             r->data.side[0].alpha_v = 15;
             Konsole_Derive_And_Check(r);
             detail(r, 2);
         },
         {.m2 = 2, .spread = 2, .reduced = 1, .sloped = 1, .lambda = 2, .omega = 5, .bolt = 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const Example_List l = run_example(c.base, c.tag, c.edit);
        ASSERT_EQ(l.status, 1) << l.text;
        EXPECT_GE(check_m2_lines(l.text), c.least.m2);
        EXPECT_GE(check_welded_web_tension(l.text), c.least.web);
        const Spread_Count spread = check_spread_lines(l.text);
        EXPECT_GE(spread.spreads, c.least.spread);
        EXPECT_GE(spread.reduced, c.least.reduced);
        EXPECT_GE(spread.sloped, c.least.sloped);
        EXPECT_GE(check_slenderness(l.text), c.least.lambda);
        EXPECT_GE(check_omega(l.text), c.least.omega);
        EXPECT_GE(check_bolt_tension(l.text), c.least.bolt);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
