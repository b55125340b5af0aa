// The text of every design's list as the writer ends its lines: a sentence the page can wrap
// stands whole on one line of the list, for a line the writer ends in mid-sentence stays a short
// line on the page however wide the page is.
#include "design_corpus.h"
#include "example_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The note of a two-sided joint ("… jede Anschlussseite unabhängig von der anderen untersucht.")
// was ended after "unabhängig", a short line in the middle of a sentence on the page of every
// two-sided design. Every design of the corpus and both examples: where the list has the two-sided
// heading, the sentence stands on one line, and no line ends inside it.
TEST(DesignLists, TwoSidedNoteStandsOnOneLine) {
    struct Run {
        const char *name;
        example_components::Example base;
        std::function<void(Konsole_Record *)> edit;
    };
    std::vector<Run> runs = {{"sentence_k001", example_components::Example::K001, {}},
                             {"sentence_k002", example_components::Example::K002, {}}};
    for (const example_components::Design &d : example_components::design_corpus())
        runs.push_back({d.name, d.base, d.edit});
    int two_sided = 0;
    for (const Run &r : runs) {
        SCOPED_TRACE(r.name);
        const example_components::Example_List l = example_components::run_example(r.base, r.name, r.edit);
        ASSERT_EQ(l.status, 1);
        const bool both = l.text.find("Zweiseitiger Träger-Stützenanschluss") != std::string::npos;
        int whole = 0;
        for (const std::string &line : lines_of(l.text)) {
            const bool starts = line.find("jede Anschlussseite") != std::string::npos;
            const bool ends = line.find("von der anderen untersucht.") != std::string::npos;
            EXPECT_EQ(starts, ends) << line;
            whole += starts && ends;
        }
        EXPECT_EQ(whole, both ? 1 : 0);
        two_sided += both;
    }
    // the corpus holds two-sided designs, bolted and welded, besides the example
    EXPECT_GE(two_sided, 4);
}

}  // namespace BRACKET_TEST_FILE_ID
