// Text blocks of the exchange files: the exact bytes written, round trips through a file, the
// reader's refusals, and a damaged block whose chunks hold more than the announced length.
#include "text_blocks.h"

#include "olist_test_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using olist_test::written;

char *read_back(const std::string &bytes) {
    FILE *f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    char *t = TextBlock_Read(f);
    std::fclose(f);
    return t;
}

std::string chunk(const std::string &s) { return "\xae" + s + "\xaf\n"; }

TEST(TextBlock, LongTextIsWrittenInChunksOfHundred) {
    std::string text(250, 'a');
    for (int i = 0; i < 250; ++i) text[(size_t)i] = (char)('a' + i % 26);
    std::string s = written([&](FILE *f) { TextBlock_Write(f, text.c_str()); });
    EXPECT_EQ(s, "TXB250\n" + chunk(text.substr(0, 100)) + chunk(text.substr(100, 100)) + chunk(text.substr(200)));
    char *back = read_back(s);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back), text);
    TextBlock_Free(back);
}

TEST(TextBlock, LineFeedTravelsAsByteOne) {
    std::string s = written([](FILE *f) { TextBlock_Write(f, "erste Zeile\nzweite"); });
    EXPECT_EQ(s, "TXB18\n" + chunk("erste Zeile\x01zweite"));
    char *back = read_back("\n  \n" + s);  // blank lines before the keyword are skipped
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back, "erste Zeile\nzweite");
    TextBlock_Free(back);
}

TEST(TextBlock, NoTextAndEmptyTextWriteLengthZeroAndReadAsNone) {
    EXPECT_EQ(written([](FILE *f) { TextBlock_Write(f, nullptr); }), "TXB0\n");
    EXPECT_EQ(written([](FILE *f) { TextBlock_Write(f, ""); }), "TXB0\n");
    EXPECT_EQ(read_back("TXB0\n"), nullptr);
}

TEST(TextBlock, BrokenKeywordsGiveNoText) {
    const char *cases[] = {"xTXB3\n\xae" "abc\xaf\n", "TXB-4\n", "TXBx\n", "TB3\n", ""};
    for (const char *c : cases) EXPECT_EQ(read_back(c), nullptr) << c;
}

TEST(TextBlock, ReaderStopsAtTheAnnouncedLength) {
    // a damaged block: 5 announced, 20 in the chunk
    char *t = read_back("TXB5\n" + chunk("abcdefghijklmnopqrst") + chunk("more"));
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, "abcde");
    TextBlock_Free(t);
    // a file that ends early gives the text read so far
    t = read_back("TXB150\n" + chunk(std::string(100, 'x')));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::string(t), std::string(100, 'x'));
    TextBlock_Free(t);
}

TEST(TextBlock, CopyPartAndSize) {
    char *c = TextBlock_Copy_Part(nullptr, 5000);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c[0], '\n');
    for (int i = 1; i <= 5000; ++i) ASSERT_EQ(c[i], 0) << i;
    std::free(c);
    c = TextBlock_Copy_Part("abcdef", 3);
    EXPECT_STREQ(c, "abc");
    std::free(c);
    EXPECT_EQ(TextBlock_Size("abc"), 4);
    EXPECT_EQ(TextBlock_Size(nullptr), 0);
    EXPECT_EQ(TextBlock_Free(nullptr), nullptr);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
