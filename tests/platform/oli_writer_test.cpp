// The OLI_ layout calls: the exact command lines each writes (the renderer reads them as
// docs/output-list-commands.md states), and table files.
#include "vexogrft_oli.h"

#include <gtest/gtest.h>

#include "stream_capture.h"

#include <cstdio>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using test_support::written;

}  // namespace

// Each case runs one call through written() and compares the text byte for byte. Flags given in
// hex come out in decimal, so 0x10001 becomes 65537 and 0x100000 becomes 1048576. Lengths drop
// trailing zeros: 12.0f gives "12" and 3 * 0.286f gives "0.858". In this table only SETFLAGS puts
// a blank before its value and an empty line after it.
TEST(OliWriter, CommandEncodingTable) {
    struct Case { std::string got, want; } cases[] = {
        {written([](FILE *f) { OLI_setFlags(f, 896); }), "#SETFLAGS\n 896\n\n"},
        {written([](FILE *f) { OLI_setFlags(f, 0x8000000); }), "#SETFLAGS\n 134217728\n\n"},
        {written([](FILE *f) { OLI_setYPositionCM(f, 1, 0.254f); }), "#SETYPOS\n1 0.254\n"},
        {written([](FILE *f) { OLI_setYPositionCM(f, 1, -0.19f); }), "#SETYPOS\n1 -0.19\n"},
        {written([](FILE *f) { OLI_setYPositionCM(f, 4, 0.0f); }), "#SETYPOS\n4 0\n"},
        {written([](FILE *f) { OLI_setMarginsCM(f, 1, 12.0f, 0.0f); }), "#SETMARGINS\n1 12 0\n"},
        {written([](FILE *f) { OLI_setMarginsCM(f, 0x10001, 9.5f, 0.35f); }), "#SETMARGINS\n65537 9.5 0.35\n"},
        {written([](FILE *f) { OLI_setMarginsChar(f, 1, 2.5f, 40, 0, 20); }), "#SETMARGINSCHAR\n1 2.5 40 0 20\n"},
        {written([](FILE *f) { OLI_reserveSpaceCM(f, 3.0f); }), "#RESERVE\n3\n"},
        {written([](FILE *f) { OLI_reserveSpaceCM(f, 3 * 0.286f); }), "#RESERVE\n0.858\n"},
        {written([](FILE *f) { OLI_storeYPosition(f, 1); }), "#STOREYPOS\n1\n"},
        {written([](FILE *f) { OLI_restoreYPosition(f, 9); }), "#RESTOREYPOS\n9\n"},
        {written([](FILE *f) { OLI_setBookmark(f, 16, "\xCE@1. Konsole"); }), "#BOOKMARK\n16\n\xAE\xCE@1. Konsole\xAF\n"},
        {written([](FILE *f) { OLI_setBookmark(f, 17, nullptr); }), "#BOOKMARK\n17\n\xAE\xAF\n"},
        {written([](FILE *f) { OLI_resetMaxMargin(f); }), "#RESETMAXMARGIN\n"},
        {written([](FILE *f) { OLI_pushMargins(f); }), "#PUSHMARGINS\n"},
        {written([](FILE *f) { OLI_popMargins(f, 0x100000); }), "#POPMARGINS\n1048576\n"},
        {written([](FILE *f) { OLI_setLayout(f, 4115); }), "#SETLAYOUT\n4115\n"},
        {written([](FILE *f) { OLI_setConvertionFlags(f, 1); }), "#CONVFLAGS\n1\n"},
    };
    // A mismatch does not end the loop, so one run shows all the cases that differ.
    for (const Case &c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(OliWriter, BookmarkTextCannotBreakItsLine) {
    // The bytes 0xAE and 0xAF enclose the text, so inside it both are dropped, as are line feed
    // and carriage return, leaving "abc" on one line. The literals are split because a hex escape
    // takes in all hex digits that follow, and a, b and c are such digits.
    EXPECT_EQ(written([](FILE *f) { OLI_setBookmark(f, 0, "a\xAF" "b\nc\xAE\r"); }), "#BOOKMARK\n0\n\xAE" "abc\xAF\n");
}

// Without a list every command returns without writing anywhere (no fallback to the console).
TEST(OliWriter, NullListWritesNothing) {
    // Both streams are captured before the first call, so output from any of the calls below would
    // show up in the two comparisons at the end.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    OLI_setFlags(nullptr, 1);
    OLI_setYPositionCM(nullptr, 1, 1);
    OLI_setMarginsCM(nullptr, 1, 1, 1);
    OLI_setMarginsChar(nullptr, 1, 2.5f, 40, 0, 20);
    OLI_reserveSpaceCM(nullptr, 1);
    OLI_storeYPosition(nullptr, 1);
    OLI_restoreYPosition(nullptr, 1);
    OLI_setBookmark(nullptr, 16, "x");
    OLI_resetMaxMargin(nullptr);
    OLI_pushMargins(nullptr);
    OLI_popMargins(nullptr, 0);
    OLI_setLayout(nullptr, 4115);
    OLI_setConvertionFlags(nullptr, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(OliWriter, TableFileRoundTrip) {
    FILE *f = std::tmpfile();
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler 1\r\n Fehler 2\n#END_OF_TEXT\n", f);
    // A stream that was just written must be repositioned before it is read.
    std::rewind(f);
    OLI_Table *t = readOLITableFromFILE(f);
    ASSERT_NE(t, nullptr);
    // The four lines are the two number lines and the two text lines; the #SHOWTABLE and
    // #END_OF_TEXT lines are not kept. The size is asserted because indexes 2 and 3 are read next.
    // The text keeps its leading blank but loses the carriage return.
    ASSERT_EQ(t->lines.size(), 4u);
    EXPECT_EQ(t->lines[2], " Fehler 1");
    EXPECT_EQ(t->lines[3], " Fehler 2");
    testing::internal::CaptureStderr();
    EXPECT_EQ(OLITablePropSheet(t, "Fehlermeldungen", nullptr), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Fehler 2"), std::string::npos);
    deleteOLITable(t);
    // Reading continues where the first table ended, so the same stream now gives null.
    EXPECT_EQ(readOLITableFromFILE(f), nullptr);  // nothing left
    std::fclose(f);
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
    EXPECT_EQ(OLITablePropSheet(nullptr, "x", nullptr), -1);

    // Eight different values, so reading 5 at index 4 shows that the order is kept.
    int c[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(setOLITableColours(c), 0);
    EXPECT_EQ(getOLITableColours()[4], 5);
}

}  // namespace BRACKET_TEST_FILE_ID
