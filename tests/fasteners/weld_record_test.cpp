// Weld record: its two initial states, the version-3 text record byte for byte, round trips, the
// older versions read from small streams and a newer version refused with the input-file message.
#include "weld_record.h"
#include "weld_test_util.h"

#include "plat_headless.h"
#include "rec_version.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

std::string write_text(const Weld_Record &w) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(WeldChk_Write_Weld(f, &w), 0);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

// Reads a weld from text; returns the reader's result and what follows unread.
int read_text(const std::string &text, Weld_Record *w, std::string *rest = nullptr) {
    return weld_test::read_text_with_rest(text, [&](FILE *f) { return WeldChk_Read_Weld(f, w); }, rest);
}

TEST(WeldRecord, DefaultWeldIsWrittenAsInTheBracketFile) {
    Weld_Record w;
    WeldChk_Init_Weld(&w);
    EXPECT_EQ(write_text(w), " 3\n 0 4.000000 0.000000 0.000000 0 0 90.000000 130.000000 1 0.000000\n 0 0 0 0.0\n");
    Weld_Record c;
    WeldChk_Clear_Weld(&c);
    EXPECT_EQ(write_text(c), " 3\n 0 0.000000 0.000000 0.000000 0 0 90.000000 0.000000 0 0.000000\n 0 0 0 0.0\n");
}

TEST(WeldRecord, RoundTripKeepsEveryField) {
    const Weld_Record cases[] = {
        {WELD_FILLET, 5.5, 1.5, 200.0, 75.0, 0.0, 0.0, 0, 1},
        {WELD_BUTT, 12.0, 0.0, 300.0, 0.05, 0.0, 0.0, 1, 0},
        {WELD_SLOT, 6.0, 0.0, 0.0, 90.0, 22.0, 80.0, 0, 0},
        {WELD_PLUG, 8.0, 0.0, 0.0, 90.0, 18.0, 18.0, 0, 0},
    };
    for (const Weld_Record &w : cases) {
        Weld_Record back;
        WeldChk_Clear_Weld(&back);
        ASSERT_EQ(read_text(write_text(w), &back), 0);
        EXPECT_EQ(WeldChk_Equal_Weld(&w, &back), 1) << w.kind;
        EXPECT_DOUBLE_EQ(back.e, w.e);
        EXPECT_DOUBLE_EQ(back.l, w.l);
    }
}

TEST(WeldRecord, OlderVersionsReadWithTheirDefaults) {
    Weld_Record w;
    WeldChk_Init_Weld(&w);
    ASSERT_EQ(read_text(" 0\n 0 5.0 0 0 0 0 90\n", &w), 0);
    EXPECT_EQ(w.kind, WELD_FILLET);
    EXPECT_DOUBLE_EQ(w.a, 5.0);
    EXPECT_DOUBLE_EQ(w.angle, 90.0);
    EXPECT_DOUBLE_EQ(w.l_w, 0.0);
    EXPECT_EQ(w.full_length, 0);
    EXPECT_DOUBLE_EQ(w.e, 0.0);

    // version 2 has no reserved line: what follows stays unread
    std::string rest;
    ASSERT_EQ(read_text(" 2\n 0 4.0 0 0 0 0 90 130 1 2.5\n 77\n", &w, &rest), 0);
    EXPECT_DOUBLE_EQ(w.e, 2.5);
    EXPECT_DOUBLE_EQ(w.l_w, 130.0);
    EXPECT_EQ(rest, "\n 77\n");

    // a negative version reads as the oldest layout
    ASSERT_EQ(read_text(" -1\n 2 7.0 0 0 1 0 0.0\n", &w), 0);
    EXPECT_EQ(w.kind, WELD_BUTT);
    EXPECT_EQ(w.full_pen, 1);
}

// Every layout keeps to the ranges of the current one: a weld that an older layout reads is
// written as version 3 and reads again, and a value outside them (a throat of 8.9e13 mm, a
// negative length, an angle of 400 degrees) is refused in the oldest layout as in the newest.
TEST(WeldRecord, EveryLayoutRefusesWhatItsWriterCannotWriteBack) {
    const struct {
        const char *text;
        bool reads;
    } cases[] = {
        {" 0\n 0 5.0 0 0 0 0 90\n", true},
        {" -1\n 2 7.0 0 0 1 0 0.0\n", true},
        {" 0\n 1 88888888888888.0 0 0 0 0 0.9\n", false},
        {" -3\n 0 4.0 -2e5 0 0 0 90\n", false},
        {" 0\n 0 4.0 0 0 0 0 400\n", false},
        {" 1\n 0 88888888888888.0 0 0 0 0 90 130 1\n", false},
        {" 2\n 0 4.0 0 0 0 0 90 130 1 -1e6\n", false},
        {" 3\n 0 4.0 0 0 0 0 90 2e5 1 0\n 0 0 0 0.0\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Weld_Record w;
        WeldChk_Init_Weld(&w);
        ASSERT_EQ(read_text(c.text, &w) == 0, c.reads);
        if (!c.reads) continue;
        Weld_Record back;
        WeldChk_Init_Weld(&back);
        ASSERT_EQ(read_text(write_text(w), &back), 0);
        EXPECT_EQ(write_text(back), write_text(w));
    }
}

TEST(WeldRecord, BrokenAndNewerRecordsAreRefused) {
    hl::begin_test(2);
    Rec_Quiet_Mode = 0;
    Weld_Record w;
    hl::queue_ok();
    EXPECT_EQ(read_text(" 4\n 0 4.0 0 0 0 0 90 130 1 0\n 0 0 0 0.0\n", &w), 1);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.at(1), "Die Eingabedatei ist aktueller als die Programmversion");
    hl::clear_log();
    const char *broken[] = {"", " 3\n", " 3\n 0 4.0 x", " 3\n 0 4.0 0 0 0 0 90 130 1 0\n 0 0", " 1\n 0 4 0 0 0 0 90 130"};
    for (const char *text : broken) EXPECT_EQ(read_text(text, &w), 1) << text;
    EXPECT_TRUE(hl::boxes().empty());
    EXPECT_EQ(WeldChk_Read_Weld(nullptr, &w), 1);
    EXPECT_EQ(WeldChk_Write_Weld(nullptr, &w), 1);
    hl::end_test();
}

TEST(WeldRecord, CopyFromNothingClearsAndComparisonHasItsTolerance) {
    Weld_Record w;
    WeldChk_Init_Weld(&w);
    WeldChk_Copy_Weld(nullptr, &w);
    EXPECT_DOUBLE_EQ(w.angle, 90.0);
    EXPECT_DOUBLE_EQ(w.a, 0.0);
    EXPECT_EQ(w.full_length, 0);
    Weld_Record a, b;
    WeldChk_Init_Weld(&a);
    WeldChk_Copy_Weld(&a, &b);
    b.a += 0.01;
    EXPECT_EQ(WeldChk_Equal_Weld(&a, &b), 1);
    b.a += 0.001;
    EXPECT_EQ(WeldChk_Equal_Weld(&a, &b), 0);
    EXPECT_EQ(WeldChk_Equal_Weld(&a, nullptr), 0);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
