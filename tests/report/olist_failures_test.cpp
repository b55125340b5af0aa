// The failure log of a list being written: which lines it keeps, with what.
#include "olist_failures.h"

#include "olist_para.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "written_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

// A failing line is kept whole however many writes make it, with the utilisation its verdict was
// given for, the headings open at it, the line above it in its paragraph and where it starts; a
// red line without "!!", and "!!" in another colour, say no failure; the utilisation of a verdict
// goes with the line it ends only.
TEST(OListFailureLog, KeepsEachFailingLineWithItsHeadingsUtilisationAndPlace) {
    std::vector<OList_Failed_Line> lines;
    OList_End_Paragraph(nullptr);
    const std::string text = written_text([&](FILE *list) {
        const OList_Failure_Log log(list);
        OLI_setBookmark(list, OLI_BOOKMARK_OPEN_LEVEL, "Nachweise");
        OLI_setBookmark(list, OLI_BOOKMARK_ENTRY, "Schweissnaht");
        {
            const OList_Failure_Place place(list, 0, 3);
            OList_Printf(list, "sigma = 421.8,\n");
            OList_Printf(list, "  U = %.3f > 1 ", 1.1723);
            OList_Printf(list, "%s\n", Rec_Verdict_Utilisation(1.1723));
            OList_Printf(list, "%sred without marks%s\n", Rec_Markup_Red(), Rec_Markup_Colour_End());
            OList_Printf(list, "purple %s\n", Rec_Verdict_Purple_Marks());
            OList_Printf(list, "advice %s\n", Rec_Verdict_Red_Marks());
        }
        OList_End_Paragraph(list);
        OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
        OList_Printf(list, "outside %s\n", Rec_Verdict_Not_Ok());
        OList_End_Paragraph(list);
        lines = log.lines();
    });
    ASSERT_EQ(lines.size(), 3u);

    const OList_Failed_Line &w = lines[0];
    EXPECT_EQ(w.text, std::string("  U = 1.172 > 1 ") + Rec_Verdict_Not_Ok());
    EXPECT_EQ(w.above, "sigma = 421.8,");
    EXPECT_DOUBLE_EQ(w.u, 1.1723);
    EXPECT_EQ(w.side, 0);
    EXPECT_EQ(w.chapter, 3);
    ASSERT_EQ(w.levels.size(), 1u);
    EXPECT_EQ(w.levels[0].title, "Nachweise");
    EXPECT_EQ(w.levels[0].entry, "Schweissnaht");
    // the line as the list holds it, from where the log says it starts
    ASSERT_GE(w.offset, 0);
    EXPECT_EQ(text.substr(std::size_t(w.offset), text.find('\n', std::size_t(w.offset)) - std::size_t(w.offset)),
              " " + w.text);

    // a verdict without a utilisation, after one that had it: none
    EXPECT_EQ(lines[1].text, std::string("advice ") + Rec_Verdict_Red_Marks());
    EXPECT_EQ(lines[1].u, -1.0);
    EXPECT_EQ(lines[1].side, 0);

    // the place ended with its scope, the level with its bookmark
    EXPECT_EQ(lines[2].side, -1);
    EXPECT_EQ(lines[2].chapter, -1);
    EXPECT_TRUE(lines[2].levels.empty());
    EXPECT_EQ(lines[2].top_entry, "");
    EXPECT_EQ(lines[2].above, "");
}

// A log opened while another watches its own list (the data check written aside for the results
// page) keeps what is written into its list, and the outer log goes on after it as it was; a list
// no log watches is kept by none, and a verdict given silently tells nothing.
TEST(OListFailureLog, AnInnerLogKeepsItsOwnListAndGivesTheOuterBack) {
    std::vector<OList_Failed_Line> outer_lines, inner_lines;
    OList_End_Paragraph(nullptr);
    written_text([&](FILE *outer) {
        // the log ends with its scope: none watches the list after it
        const auto watched = [&] {
            const OList_Failure_Log log(outer);
            const OList_Failure_Place place(outer, 1, 2);
            OList_Printf(outer, "first %s\n", Rec_Verdict_Not_Ok_At(2.5));
            OList_End_Paragraph(outer);
            written_text([&](FILE *inner) {
                const OList_Failure_Log aside(inner);
                // a place set for the outer list is not the inner log's
                EXPECT_EQ(OList_Active_Failure_Log(outer), nullptr);
                OList_Printf(inner, "aside %s\n", Rec_Verdict_Red_Marks_At(3.0));
                OList_End_Paragraph(inner);
                written_text([&](FILE *other) {
                    OList_Printf(other, "elsewhere %s\n", Rec_Verdict_Not_Ok());
                    OList_End_Paragraph(other);
                });
                inner_lines = aside.lines();
            });
            EXPECT_EQ(OList_Active_Failure_Log(outer), &log);
            {
                const void *was = Rec_Verdict_Silence;
                Rec_Set_Verdict_Silence(&log);
                const char *silent = Rec_Verdict_Not_Ok_At(9.0);
                Rec_Set_Verdict_Silence(was);
                OList_Printf(outer, "second%s %s\n", silent, Rec_Verdict_Red_Marks());
            }
            OList_End_Paragraph(outer);
            outer_lines = log.lines();
        };
        watched();
        EXPECT_EQ(OList_Active_Failure_Log(outer), nullptr);
    });
    ASSERT_EQ(inner_lines.size(), 1u);
    EXPECT_DOUBLE_EQ(inner_lines[0].u, 3.0);
    EXPECT_EQ(inner_lines[0].side, -1);
    ASSERT_EQ(outer_lines.size(), 2u);
    EXPECT_DOUBLE_EQ(outer_lines[0].u, 2.5);
    EXPECT_EQ(outer_lines[1].u, -1.0);
    EXPECT_EQ(outer_lines[1].side, 1);
    EXPECT_EQ(outer_lines[1].chapter, 2);
}

}  // namespace BRACKET_TEST_FILE_ID
