// Designs whose lists once ended in a verdict their own lines contradicted, each run in batch as
// a user's component: the verdict is the one the standard gives, every "nicht ok" line is a check
// that failed (its U at most the final max U, the list not passing), a route reads as a route, a
// rule that refuses is named with its clause, and no "< 1 ok" stands above a refusal.
#include "example_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

enum Verdict { PROVEN, NOT_ENSURED };

struct Verdict_Design {
    const char *name;  // its input file in fixtures/verdict_designs
    Verdict verdict;
    std::vector<std::string> lines;               // lines the list holds (UTF-8, blanks squeezed)
    std::vector<std::string> absent;              // and must not hold
    std::vector<std::string> absent_at_end = {};  // the final result must not hold
    double table_u = 0;  // the largest U of the result table, where the design names it (0: not)
};

example_components::Example_List run_design(const char *name) {
    using namespace main_test;
    const std::string tag = std::string("verdict_") + name;
    const Shipped_Example e = shipped_example(tag.c_str(), "K001");
    write_file(
        e.dir + "/" + name + "_01.INP",
        read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/verdict_designs/" + name + "_01.INP"));
    fs::copy_file(e.dir + "/K001_01.TXT", e.dir + "/" + name + "_01.TXT");
    Nad_Test_Reset();
    const Run_Result run =
        run_main({e.dir + "/" + name, "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
    example_components::Example_List l;
    l.status = run.status;
    l.dir = e.dir;
    const std::string oli = e.dir + "/" + name + "_01.OLI";
    l.oli = read_file(oli);
    std::string error, broken;
    const std::string txt = e.dir + "/list.txt";
    EXPECT_EQ(OliRender_File(oli, txt, &error, &broken), 0) << error;
    l.text = example_components::squeeze_blanks(read_file(txt));
    return l;
}

// The text of the final result: from the last heading "Endergebnis" to the next chapter.
std::string final_result(const std::string &text) {
    const std::size_t at = text.rfind(". Endergebnis");
    if (at == std::string::npos) return "";
    const std::size_t end = text.find(". Vorschriften", at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The rows of the first result table of the list: from its heading "Ausnutzungen" to its legend.
std::string result_table(const std::string &text) {
    const std::size_t at = text.find(". Ausnutzungen\n");
    if (at == std::string::npos) return "";
    const std::size_t end = text.find("U: Ausnutzung", at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

TEST(VerdictDesigns, EachEndsInTheVerdictItsLinesGive) {
    const Verdict_Design designs[] = {
        // the ULS row left at 0: the flange welds below the flange's resistance refuse the
        // unstiffened column whatever the load (EN 1993-1-8 4.10(6)); fatigue passes beside it
        {"KL", NOT_ENSURED, {"(EN 1993-1-8, 4.10(6))"}, {"Nachweis erbracht"}},
        // the shear bound at full bending is a route to the reduced check, which passes
        {"W1631",
         PROVEN,
         {"VEd/Vj,Rd = 2.302 > 1 → Abminderung nach der Ausnutzung der Biegetragfähigkeit", "VEd/Vj,Rd = 0.874 < 1 ok"},
         {"nicht ok"}},
        // the rib welded in whose welds fail: a failure of the joint, at its utilisation
        {"W3678", NOT_ENSURED, {"Maximale Ausnutzung: max U = 1.310 > 1 nicht ok"}, {"Nachweis erbracht"}},
        // the ribs at full transfer are a step to the partial transfer; the web's 1.151 governs
        {"R10",
         NOT_ENSURED,
         {"UR = 1.343 > 1 → Teilübertragung", "Maximale Ausnutzung: max U = 1.151 > 1 nicht ok"},
         {"UR = 1.343 > 1 nicht ok"}},
        // 4.10(6) refuses the unstiffened HE 200 A: named so, and no "< 1 ok" above the refusal;
        // the column web in compression still meets the flange force N_b,c and fails
        {"R02",
         NOT_ENSURED,
         {"(EN 1993-1-8, 4.10(6))", "Fc,Ed/Fc,Rd = 207.66/191.50 = 1.084 > 1 nicht ok",
          "Vc,w,Ed/Vwp,Rd = 202.66/220.79 = 0.918 < 1 ok", "Maximale Ausnutzung: max U = 1.084 > 1 nicht ok"},
         {"Fehler bei der Berechnung der Grundkomponente(n) 4"},
         {"< 1 ok"},
         1.084},
        // the same with 8 mm flange welds: the method applies, and the compression zone fails
        {"R02W8",
         NOT_ENSURED,
         {"Fc,Ed/Fc,Rd = 207.66/194.78 = 1.066 > 1 nicht ok", "Maximale Ausnutzung: max U = 1.066 > 1 nicht ok"},
         {"4.10(6)", "Nachweis erbracht"},
         {},
         1.066},
        // the fatigue interaction fails far beyond 1: the final maximum is not below it
        {"W3357", NOT_ENSURED, {"Maximale Ausnutzung: max U = 8.886 > 1 nicht ok"}, {"Nachweis erbracht"}},
        // refused by 4.10(6); the largest value computed is a utilisation, not the column's U_c/t
        {"W480", NOT_ENSURED, {"(EN 1993-1-8, 4.10(6))"}, {"Nachweis erbracht"}, {"max U = 0.713"}},
        // component 5 cannot be computed: the column web panel is checked all the same
        {"M1159",
         NOT_ENSURED,
         {"Vc,w,Ed/Vwp,Rd = 1060.77/387.63 = 2.737 > 1 nicht ok", "Maximale Ausnutzung: max U = 2.737 > 1 nicht ok"},
         {"Nachweis erbracht"},
         {},
         2.737},
        // the column web in tension fails beside the refused flange: the table says it too
        {"R17",
         NOT_ENSURED,
         {"FEd = 501.8 kN > FRd = 337.2 kN → U = 1.488 > 1 nicht ok", "Maximale Ausnutzung: max U = 1.488 > 1 nicht ok",
          "(EN 1993-1-8, 4.10(3))"},
         {"Nachweis erbracht"},
         {},
         1.488},
        // 100 N: every check computes its (tiny) utilisation; none is "not needed" by a guess
        {"T1", PROVEN, {"Nachweis erbracht"}, {"vernachlässigbar klein"}},
    };
    const std::regex nicht_ok(R"(= (\d+\.\d+) > 1 nicht ok)");
    const std::regex final_max(R"(max U = (\d+\.\d+))");
    for (const Verdict_Design &d : designs) {
        SCOPED_TRACE(d.name);
        const example_components::Example_List l = run_design(d.name);
        ASSERT_EQ(l.status, 1);
        const std::string &text = l.text;
        const std::string end = final_result(text);
        ASSERT_FALSE(end.empty());
        for (const std::string &line : d.lines) EXPECT_NE(text.find(line), std::string::npos) << line;
        for (const std::string &line : d.absent) EXPECT_EQ(text.find(line), std::string::npos) << line;
        for (const std::string &line : d.absent_at_end) EXPECT_EQ(end.find(line), std::string::npos) << end;
        const bool proven = end.find("Nachweis erbracht") != std::string::npos;
        EXPECT_EQ(proven, d.verdict == PROVEN) << end;
        EXPECT_EQ(end.find("Tragfähigkeit nicht gewährleistet") != std::string::npos, d.verdict == NOT_ENSURED) << end;
        // every "nicht ok" of the body: the list does not pass and its U is at most the final one
        double worst = 0.0;
        const std::string body = text.substr(0, text.rfind(". Endergebnis"));
        for (auto it = std::sregex_iterator(body.begin(), body.end(), nicht_ok); it != std::sregex_iterator(); ++it)
            worst = std::max(worst, std::atof((*it)[1].str().c_str()));
        if (body.find("nicht ok") != std::string::npos) { EXPECT_FALSE(proven) << end; }
        std::smatch m;
        if (worst > 0.0 && std::regex_search(end, m, final_max)) {
            EXPECT_GE(std::atof(m[1].str().c_str()) + 0.0015, worst) << end;
        }
        if (d.table_u > 0) {
            // the result table's cases come from the checks' outcomes: its largest value is theirs
            const std::string table = result_table(text);
            ASSERT_FALSE(table.empty());
            const std::regex value(R"((\d+\.\d{3}))");
            double largest = 0.0;
            for (auto it = std::sregex_iterator(table.begin(), table.end(), value); it != std::sregex_iterator(); ++it)
                largest = std::max(largest, std::atof((*it)[1].str().c_str()));
            EXPECT_NEAR(largest, d.table_u, 0.0005) << table;
        }
    }
}

}  // namespace BRACKET_TEST_FILE_ID
