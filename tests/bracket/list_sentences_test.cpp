// The text of every design's list as the writer ends its lines: a sentence the page can wrap
// stands whole on one line of the list, for a line the writer ends in mid-sentence stays a short
// line on the page however wide the page is.
#include "design_corpus.h"
#include "example_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <utility>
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

namespace {

bool lower_start(const std::string &s) {
    static const char *const umlauts[] = {"ä", "ö", "ü", "ß"};
    if (s.empty()) return false;
    if (s[0] >= 'a' && s[0] <= 'z') return true;
    for (const char *u : umlauts)
        if (s.rfind(u, 0) == 0) return true;
    return false;
}

bool lower_end(const std::string &s) {
    const std::size_t e = s.find_last_not_of(' ');
    if (e == std::string::npos) return false;
    const std::string t = s.substr(0, e + 1);
    if (t.back() >= 'a' && t.back() <= 'z') return true;
    for (const char *u : {"ä", "ö", "ü", "ß"})
        if (t.size() >= 2 && t.compare(t.size() - 2, 2, u) == 0) return true;
    return false;
}

std::size_t words(const std::string &s) {
    std::istringstream in(s);
    std::size_t n = 0;
    for (std::string w; in >> w;) ++n;
    return n;
}

// The writer's lines that end inside a sentence of running text: a line of words (no formula, no
// label, not a row of facts that starts with a number) ending in a word, and the next line going on
// with a word in lower case that is no formula's inputs ("mit …") and no label ("unterer
// Trägerflansch:").
std::vector<std::string> cut_sentences(const std::string &text) {
    std::vector<std::string> found;
    const std::vector<std::string> lines = lines_of(text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string &a = lines[i];
        const std::size_t s = lines[i + 1].find_first_not_of(' ');
        const std::string b = s == std::string::npos ? "" : lines[i + 1].substr(s);
        if (a.find('=') != std::string::npos || b.find('=') != std::string::npos || b.find(':') != std::string::npos)
            continue;
        const std::size_t a0 = a.find_first_not_of(' ');
        if (a0 == std::string::npos || std::isdigit(static_cast<unsigned char>(a[a0])) || words(a) < 6) continue;
        if (lower_end(a) && lower_start(b) && b.rfind("mit ", 0) != 0) found.push_back(a + " / " + b);
    }
    return found;
}

}  // namespace

// A note the writer broke in mid-sentence ("… maßstäblich" / "angegeben. Die Geometrie …" beside
// every sketch, "… Nicht nachgewiesen" / "werden die Schweißnähte am Steg …" of the column
// stiffeners, "… des Trägerprofils nicht" / "berücksichtigt. Es wird ein fiktives" of a haunch) stays
// a short line on the page however wide it is: no list of the corpus or the examples holds one.
TEST(DesignLists, NoWriterEndsALineInsideASentence) {
    std::vector<std::pair<std::string, example_components::Example_List>> lists;
    for (const auto which : {example_components::Example::K001, example_components::Example::K002}) {
        const char *tag = which == example_components::Example::K001 ? "cut_sentence_k001" : "cut_sentence_k002";
        lists.emplace_back(tag, example_components::run_example(which, tag));
    }
    for (const example_components::Design &d : example_components::design_corpus())
        lists.emplace_back(d.name, example_components::run_example(d.base, (std::string("cut_") + d.name).c_str(), d.edit));
    for (const auto &[name, l] : lists) {
        SCOPED_TRACE(name);
        ASSERT_EQ(l.status, 1);
        const std::vector<std::string> cut = cut_sentences(l.text);
        EXPECT_TRUE(cut.empty()) << cut.front();
    }
}

}  // namespace BRACKET_TEST_FILE_ID
