// Record-file string helpers and the toolkit's text routines.
#include "kit_text.h"
#include "plat_cp850.h"
#include "str_rec.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
// Each row runs one in-place helper on its own copy and checks the text left and the result code.
// The codes differ by helper: "~~~" gives 0 although three characters changed, Str_Trim gives 1
// for blanks alone, and Str_Cut_Trailing_Blanks gives -1 when nothing remains.
TEST(RecordStrings, TildesTrimAndPadding) {
    struct {
        const char *in;
        int (*fn)(char *);
        const char *out;
        int result;
    } cases[] = {
        {"~~~", Str_Tilde_To_Blank, "   ", 0},
        {"a~b", Str_Tilde_To_Blank, "a b", 1},
        {"", Str_Tilde_To_Blank, "", 0},
        {"a b ", Str_Blank_To_Tilde, "a~b~", 1},
        {"   ", Str_Trim, "", 1},
        {"", Str_Trim, "", 0},
        {"  a b  ", Str_Trim, "a b", 1},
        {" a b c ", Str_Remove_Blanks, "abc", 1},
        {"ab  \n ", Str_Cut_Trailing_Blanks, "ab", 1},
        {"  \n", Str_Cut_Trailing_Blanks, "", -1},
    };
    for (auto &c : cases) {
        char buf[32];
        std::strcpy(buf, c.in);
        EXPECT_EQ(c.fn(buf), c.result) << '"' << c.in << '"';
        EXPECT_STREQ(buf, c.out) << '"' << c.in << '"';
    }
    char pad[16] = "ab";
    // The 6 counts the terminator: "ab" grows to five characters, and the longer text below is cut
    // to five.
    Str_Pad_Blanks(pad, 6);
    EXPECT_STREQ(pad, "ab   ");
    char longer[16] = "abcdefgh";
    Str_Pad_Blanks(longer, 6);
    EXPECT_STREQ(longer, "abcde");
    // Only the plain letters are raised. 0x84, the small a umlaut of code page 850, stays and does
    // not become 0x8E.
    char up[] = "s235\x84x";
    Str_Upper(up);
    EXPECT_STREQ(up, "S235\x84X");
}

TEST(RecordStrings, BoundedCopies) {
    char dst[8];
    // Filled with 'z' so that no zero stands there by chance: the terminator after "abcd" must
    // come from the copy itself.
    std::memset(dst, 'z', sizeof dst);
    Str_Copy_Bounded(dst, "abcdefghij", 5);
    EXPECT_STREQ(dst, "abcd");
    Str_Copy_Bounded(dst, "ab", 8);
    // The rest of the bound is zeroed, including the "cd" the previous copy left at places 2 and
    // 3.
    for (int i = 2; i < 8; ++i) EXPECT_EQ(dst[i], '\0');
    // Unlike Str_Copy_Bounded, the count here leaves out the terminator, so the target needs count
    // + 1 bytes.
    Str_Copy_Pad(dst, "abcdef", 3);
    EXPECT_STREQ(dst, "abc");
    Str_Copy_Pad(dst, "ab", 5);
    EXPECT_STREQ(dst, "ab   ");
    char d2[8] = "old";
    Str_Replace_If_Set(d2, "", 8);
    EXPECT_STREQ(d2, "old");
    // The bound of 4 includes the terminator, which leaves three characters of "newvalue".
    Str_Replace_If_Set(d2, "newvalue", 4);
    EXPECT_STREQ(d2, "new");
}

TEST(KitText, TrimPadAndConversions) {
    EXPECT_STREQ(Kit_Trim("  a b  "), "a b");
    EXPECT_STREQ(Kit_Trim("   "), "");
    EXPECT_EQ(Kit_Trimmed_Length("ab  "), 2);
    EXPECT_STREQ(Kit_Pad_Blanks("abc", 6), "abc   ");
    EXPECT_STREQ(Kit_Pad_Blanks("abcdefgh", 4), "abcd");
    // A width beyond 511 is cut without a sign, so a caller cannot rely on getting the width it
    // asked for.
    EXPECT_EQ(std::strlen(Kit_Pad_Blanks("x", 600)), 511u);
    EXPECT_STREQ(Kit_Cp850_To_Html("Größe"_cp), "Gr&ouml;&szlig;e");
    EXPECT_STREQ(Kit_Cp850_To_Html(""), "");
    std::string many(200, '\x84');
    // All 200 letters would need 1200 characters. The output ends after a whole entity and the
    // rest of the text is dropped.
    EXPECT_EQ(std::strlen(Kit_Cp850_To_Html(many.c_str())), 504u);   // 84 entities of 6
    EXPECT_STREQ(Kit_Latin1_To_Cp850("\xC4\xD6\xDC\xE4\xF6\xFC\xDF!"), "\x8E\x99\x9A\x84\x94\x81\xE1!");
    EXPECT_STREQ(Kit_Cp850_To_Latin1("\x8E\x99\x9A\x84\x94\x81\xE1!"), "\xC4\xD6\xDC\xE4\xF6\xFC\xDF!");
    char q[] = "a b";
    // The result matches the text length, not the number of blanks replaced, which is one. The
    // text is changed in place, so it must be a writable array.
    EXPECT_EQ(Kit_Blanks_To_Question_Marks(q), 3);
    EXPECT_STREQ(q, "a?b");
    EXPECT_EQ(Kit_Question_Marks_To_Blanks(q), 3);
    EXPECT_STREQ(q, "a b");
    // Zero counts as positive, and there is no tolerance around it.
    EXPECT_EQ(Kit_Sign(0.0), 1);
    EXPECT_EQ(Kit_Sign(-1e-9), -1);
}

TEST(KitText, WidthsGoThroughTheScreenMetrics) {
    EXPECT_EQ(Kit_Text_Width(nullptr), 0);
    EXPECT_EQ(Kit_Text_Width("abc"), 24);
    // Static, because lambdas without captures can reach them; they are reset below since they
    // keep their values when the test is run again.
    static int selected, restored;
    selected = restored = 0;
    // The hooks are global: without the copy put back at the end, later tests would measure with
    // these fakes.
    Kit_Text_Hooks saved = Kit_Text_Metrics;
    Kit_Text_Metrics.select_font = [](int f) { selected = f; };
    Kit_Text_Metrics.restore_font = [] { ++restored; };
    Kit_Text_Metrics.extent = [](const char *t, int *l, int *r) {
        *l = 2;
        *r = 2 + 6 * static_cast<int>(std::strlen(t));
    };
    // The width is right minus left: (2 + 6 x 2) - 2 = 12, so the left offset does not count.
    EXPECT_EQ(Kit_Text_Width_In_Font("ab", 4098), 12);
    EXPECT_EQ(selected, 4098);
    EXPECT_EQ(restored, 1);
    Kit_Text_Metrics = saved;
}

TEST(KitText, FilesKeywordsAndGuillemets) {
    // The literal is split after \xAE because a, b and c are hex digits and would be read as part
    // of the escape.
    std::string data = "x 1\n#EC3 5\n#EC3\n \n\xAE" "abc\xAF" " x";
    FILE *f = fmemopen(data.data(), data.size(), "r");
    int v = 0;
    EXPECT_EQ(Kit_Find_Keyword_Line("#EC3", f, &v), 1);
    EXPECT_EQ(v, 5);
    char line[16];
    // The search stopped just behind the line it found, so the next read gives the second "#EC3",
    // without its newline.
    EXPECT_STREQ(Kit_Read_Line(line, sizeof line, f), "#EC3");
    EXPECT_EQ(Kit_Find_Keyword_Line("#NONE", f, &v), 0);
    // The failed search read on to the end. After rewinding, three reads skip to the blank line,
    // which the guillemet reader passes over by itself.
    std::rewind(f);
    Kit_Read_Line(line, sizeof line, f);
    Kit_Read_Line(line, sizeof line, f);
    Kit_Read_Line(line, sizeof line, f);
    char name[256];
    EXPECT_EQ(Kit_Read_Guillemet_String(f, name), 3);
    EXPECT_STREQ(name, "abc");
    EXPECT_EQ(Kit_Read_Guillemet_String(f, name), -1);   // 'x'
    std::fclose(f);

    std::string big = "\xAE" + std::string(300, 'n') + "\xAF 7";
    f = fmemopen(big.data(), big.size(), "r");
    // 255 characters and the terminator just fill name. The other 45 are read up to the closing
    // mark and dropped.
    EXPECT_EQ(Kit_Read_Guillemet_String(f, name), 255);
    int after = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &after), 1);   // the excess went with the name
    EXPECT_EQ(after, 7);
    std::fclose(f);
    std::string open_only = "\xAE";
    f = fmemopen(open_only.data(), open_only.size(), "r");
    // An opening mark with nothing behind it gives 0, an empty name, while -1 means that no
    // opening mark was found.
    EXPECT_EQ(Kit_Read_Guillemet_String(f, name), 0);
    std::fclose(f);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
