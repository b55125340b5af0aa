// Output list to PDF and text: the full test list keeps its headings, table cells and verdict
// words in order (checked with pdftotext), has the page count of the layout, and carries an
// outline; a fuzz corpus of mutated lists renders without crash or hang.
#include "vexogrft_render.h"

#include "oli_render_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using oli_render_test::run;
using oli_render_test::slurp;
std::string temp_dir() { return oli_render_test::temp_dir("oli_out"); }

// Each word must follow the one before it in the text.
void expect_in_order(const std::string &text, const std::vector<std::string> &words) {
    std::size_t at = 0;
    for (const std::string &w : words) {
        std::size_t f = text.find(w, at);
        EXPECT_NE(f, std::string::npos) << "\"" << w << "\" missing or out of order";
        if (f != std::string::npos) at = f + w.size();
    }
}

const std::vector<std::string> kOrder = {
    "POS. 12: Konsole", "1. Eingabedaten", "Material:", "≤ 1.5", "⌀ 20", "Größe", "1.1. Lasten", "Lastfälle",
    "Eigengewicht", "12.50", "Schnee", "8.40", "Wind", "-3.20", "Σ", "17.70", "Nachweis Biegung: ok",
    "Nachweis Schub: nicht ok !!", "Ausnutzung 0.85 ≤ 1.00", "Ansicht der Konsole", "Stütze", "Maße in cm",
    "Bemerkung: Konsole am Stützenkopf", "2. Nachweise", "Nachweis Stegbeulen", "nicht ok !!", "1 ", "10.50",
    "130", "75.00", "2.1. Ergebnis", "Gesamtergebnis: Nachweis erbracht"};

TEST(OliOutput, FullListToPdfKeepsHeadingsCellsAndVerdictsInOrder) {
    if (!std::filesystem::exists("/usr/bin/pdftotext") || !std::filesystem::exists("/usr/bin/pdfinfo"))
        GTEST_SKIP() << "poppler-utils not installed";
    std::string dir = temp_dir();
    std::string in = std::string(TEST_FIXTURES) + "/oli_full.OLI", pdf = dir + "/liste.pdf";
    std::string err;
    ASSERT_EQ(OliRender_File(in, pdf, &err), 0) << err;
    std::string text = run("pdftotext -raw '" + pdf + "' -");
    expect_in_order(text, kOrder);
    OliDocument doc;
    ASSERT_TRUE(OliRender_Read_File(in, doc));
    EXPECT_FALSE(doc.broken) << doc.stop_reason << " at " << doc.stop_line;
    OliLayout layout = OliRender_Layout(doc);
    EXPECT_EQ(layout.pages.size(), 3u);
    std::string info = run("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           " + std::to_string(layout.pages.size())), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           POS. 12: Konsole"), std::string::npos) << info;
    EXPECT_NE(slurp(pdf).find("/Outlines"), std::string::npos);
    // the table rows 1..130 are all there, and no temporary file is left beside the PDF
    for (int i : {1, 64, 130}) EXPECT_NE(text.find(std::to_string(10 + i * 0.5).substr(0, 5)), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1);
}

TEST(OliOutput, TextDumpHoldsTheSameOrder) {
    std::string dir = temp_dir();
    std::string out = dir + "/liste.txt", err;
    ASSERT_EQ(OliRender_File(std::string(TEST_FIXTURES) + "/oli_full.OLI", out, &err), 0) << err;
    expect_in_order(slurp(out), kOrder);
    EXPECT_EQ(OliRender_File(dir + "/fehlt.OLI", dir + "/x.pdf", &err), 1);
    EXPECT_FALSE(std::filesystem::exists(dir + "/x.pdf"));
    EXPECT_EQ(OliRender_File(std::string(TEST_FIXTURES) + "/oli_full.OLI", dir + "/kein/ordner.pdf", &err), 2);
}

// The program's exit status: a list that ends inside a block is still rendered as far as it goes,
// and the run ends with 2 and one line naming where the list breaks.
TEST(OliOutput, ProgramStatusTellsABrokenList) {
    std::string dir = temp_dir();
    const std::string full = slurp(std::string(TEST_FIXTURES) + "/oli_full.OLI");
    const size_t para = full.find("#SHOWPARA", full.find("#CONTENTS"));
    ASSERT_NE(para, std::string::npos);
    // cut in the middle of the first paragraph's text lines
    const std::string cut = full.substr(0, full.find("#END_OF_TEXT", para));
    struct Case {
        const char *what;
        std::string list;          // "" for no input file
        int status;
        const char *err;           // the start of standard error
        bool output;
    } cases[] = {
        {"whole", full, 0, "", true},
        {"broken", cut, 2, "olirender: ", true},
        {"missing", "", 1, "olirender: kann ", false},
    };
    for (const Case &c : cases) {
        std::string in = dir + "/" + c.what + ".OLI", out = dir + "/" + c.what + ".txt";
        if (!c.list.empty()) std::ofstream(in, std::ios::binary) << c.list;
        std::string a[] = {"olirender", in, out};
        char *argv[] = {a[0].data(), a[1].data(), a[2].data(), nullptr};
        testing::internal::CaptureStderr();
        int status = OliRender_Main(3, argv);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(err.rfind(c.err, 0), 0u) << c.what << ": " << err;
        EXPECT_EQ(std::filesystem::exists(out), c.output) << c.what;
        if (c.status == 2) {
            EXPECT_NE(err.find(in + " bricht ab, Zeile "), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(slurp(out).find("POS. 12: Konsole"), std::string::npos);
        }
        if (c.status == 0) {
            EXPECT_EQ(err, "");
        }
    }
    char *usage[] = {nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(OliRender_Main(1, usage), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Aufruf: olirender"), std::string::npos);
}

// Deterministic mutations of the corpus through the fuzz entry: truncations, byte changes,
// dropped and repeated lines.
TEST(OliOutput, FuzzCorpusReplaysWithoutCrash) {
    std::vector<std::string> corpus;  // the corpus holds a whole list among its seeds
    for (const auto &e : std::filesystem::directory_iterator(std::string(TEST_FIXTURES) + "/oli_corpus"))
        corpus.push_back(slurp(e.path().string()));
    ASSERT_GE(corpus.size(), 3u);
    unsigned seed = 12345;
    auto rnd = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    static const char kBytes[] = {'\n', '#', '-', '1', ' ', '\xCE', '{', '}', '\xAE', '\xAF', '9', 'x'};
    for (const std::string &base : corpus) {
        OliRender_Fuzz_One(reinterpret_cast<const std::uint8_t *>(base.data()), base.size());
        for (std::size_t cut = 0; cut < base.size(); cut += 1 + base.size() / 40) {
            std::string m = base.substr(0, cut);
            OliRender_Fuzz_One(reinterpret_cast<const std::uint8_t *>(m.data()), m.size());
        }
        for (int round = 0; round < 40 && !base.empty(); ++round) {
            std::string m = base;
            for (int k = 0; k < 4; ++k) {
                std::size_t at = rnd() % m.size();
                switch (rnd() % 3) {
                case 0: m[at] = kBytes[rnd() % sizeof kBytes]; break;
                case 1: {  // drop a line
                    std::size_t e = m.find('\n', at);
                    m.erase(at, e == std::string::npos ? std::string::npos : e - at + 1);
                    break;
                }
                default: {  // repeat a line
                    std::size_t e = m.find('\n', at);
                    m.insert(at, m.substr(at, e == std::string::npos ? std::string::npos : e - at + 1));
                    break;
                }
                }
                if (m.empty()) m = "#";
            }
            OliRender_Fuzz_One(reinterpret_cast<const std::uint8_t *>(m.data()), m.size());
        }
    }
}

} // namespace
