// Every design of the corpus (design_corpus.h) as the README's main job runs it, its list laid out
// by the renderer: the drawings keep their labels apart and off their line art and marks, no
// drawing puts ink on the text around it or its labels on those of a drawing it is laid over, no
// text line runs into a drawing, no word of one line lies on a word of another, no page ends in a
// heading, a label or a drawing's caption without what it heads, none opens with a formula's
// "mit …" inputs, and no verdict stands alone on its line. Each design's PDF is read by the PDF
// tools a reader checks reports with (overlapping words, text on ink, broken wraps), which must
// find nothing. Every printed formula the test can recompute from its printed numbers agrees with
// its printed value, and the axial force of the 5 % rule has one value in each load case. With BRACKET_CORPUS_PDF=<folder> each design's input file, list and PDF are kept
// there as <design>.INP, .OLI and .pdf (scripts/render-corpus.sh).
#include "design_corpus.h"
#include "drawing_label_checks.h"
#include "example_run.h"
#include "oli_layout_overlaps.h"
#include "oli_page_breaks.h"
#include "pdf_tools.h"
#include "printed_formulas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string joined(const std::vector<std::string> &lines) {
    std::string s;
    for (const std::string &l : lines) s += l + "\n";
    return s;
}

}  // namespace

TEST(DesignCorpus, ReportsReadCleanOnTheirPages) {
    const char *pdf_dir = std::getenv("BRACKET_CORPUS_PDF");
    // the tools run on one design's PDF while the next design is run and laid out
    const std::string missing = test_support::pdf_tools_missing();
    if (!missing.empty()) {
        const char *ci = std::getenv("CI");
        if (ci && std::string(ci) == "true")
            ADD_FAILURE() << missing;
        else
            std::printf("DesignCorpus: the PDF tools are not run: %s\n", missing.c_str());
    }
    std::unique_ptr<test_support::Pdf_Tools_Run> tools;
    std::string tools_of;
    const auto finish_tools = [&] {
        if (!tools) return;
        const std::vector<std::string> found = tools->finish();
        EXPECT_TRUE(found.empty()) << tools_of << ":\n" << joined(found);
        tools.reset();
    };
    for (const example_components::Design &d : example_components::design_corpus()) {
        SCOPED_TRACE(d.name);
        const example_components::Example_List l = example_components::run_example(d.base, d.name, d.edit);
        ASSERT_EQ(l.status, 1);
        const OliDocument doc = OliRender_Read(l.oli);
        ASSERT_FALSE(doc.broken) << doc.stop_reason;
        const OliLayout layout = OliRender_Layout(doc);
        ASSERT_GT(layout.pages.size(), 2u);
        example_components::expect_clean_drawings(l.oli, d.name, d.open_marks, d.open_points);
        const std::vector<std::string> text = test_support::overlapping_words(
            layout, [](const OliWord &a, const OliWord &b) { return !a.label && !b.label; });
        EXPECT_TRUE(text.empty()) << joined(text);
        // a drawing laid over another (the welds over the weld-line section) keeps its labels off
        // the other's ("S" of the centroid on a weld's number)
        const std::vector<std::string> labels = test_support::overlapping_words(
            layout, [](const OliWord &a, const OliWord &b) { return a.label && b.label && a.item != b.item; });
        EXPECT_TRUE(labels.empty()) << joined(labels);
        const std::vector<std::string> in_drawings = test_support::words_in_drawings(layout);
        EXPECT_TRUE(in_drawings.empty()) << joined(in_drawings);
        const std::vector<std::string> ink = test_support::ink_over_text(layout);
        EXPECT_TRUE(ink.empty()) << joined(ink);
        const std::vector<std::string> breaks = test_support::page_break_faults(doc, layout);
        EXPECT_TRUE(breaks.empty()) << joined(breaks);
        // every formula printed with its numbers, and every utilisation beside its comparison,
        // recomputes from what is printed
        const test_support::Recomputed formulas = test_support::recompute_printed_formulas(l.text);
        EXPECT_GT(formulas.checked, 0);
        EXPECT_TRUE(formulas.wrong.empty()) << joined(formulas.wrong);
        const std::vector<std::string> two_values = test_support::quantities_with_two_values(l.text);
        EXPECT_TRUE(two_values.empty()) << joined(two_values);
        const std::string to = (pdf_dir ? std::string(pdf_dir) : l.dir) + "/" + d.name;
        if (pdf_dir) {
            main_test::write_file(to + ".INP",
                                  main_test::read_file(l.dir + "/" + example_components::name(d.base) + "_01.INP"));
            main_test::write_file(to + ".OLI", l.oli);
        }
        std::string error;
        EXPECT_TRUE(OliRender_Write_Pdf(layout, to + ".pdf", &error)) << error;
        finish_tools();
        if (missing.empty()) {
            tools = std::make_unique<test_support::Pdf_Tools_Run>(to + ".pdf");
            tools_of = d.name;
        }
    }
    finish_tools();
}

}  // namespace BRACKET_TEST_FILE_ID
