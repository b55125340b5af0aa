// Readers of the data files' text forms, each checked together with where it leaves the stream.
#include "io_text.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
// A read stream over the given bytes.
struct In {
    // This must be declared before f: members are constructed in declaration order, and fmemopen
    // reads from these bytes for as long as the stream is open.
    std::string data;
    FILE *f;
    explicit In(std::string d) : data(std::move(d)), f(fmemopen(data.data(), data.size(), "r")) {}
    ~In() { std::fclose(f); }
    // Drains the stream to its end, which shows exactly where the reader under test stopped. It
    // therefore comes last in a block.
    std::string rest() {
        std::string r;
        // An int, so that a byte 0xFF stays distinct from EOF.
        int c;
        while ((c = std::fgetc(f)) != EOF) r += static_cast<char>(c);
        return r;
    }
};

TEST(Guillemet, ReadsNamesAndDropsTheExcessOfOverlongOnes) {
    char buf[100];
    {
        In in("  \xAEStahl S 235\xAF rest");
        EXPECT_EQ(Str_Read_Guillemet(in.f, buf), 11);
        EXPECT_STREQ(buf, "Stahl S 235");
        EXPECT_EQ(in.rest(), " rest");
    }
    {
        // The first non-blank byte is not the opening one: only the x is consumed, and buf is
        // emptied. The literal is split because a hex escape would otherwise take the a as a
        // further digit.
        In in("x\xAE" "a\xAF");
        EXPECT_EQ(Str_Read_Guillemet(in.f, buf), 0);
        EXPECT_STREQ(buf, "");
        EXPECT_EQ(in.rest(), "\xAE" "a\xAF");
    }
    // With 100 bytes in buf, 99 characters just fit beside the terminator, 100 is the first length
    // that is cut, and 150 leaves a longer excess to skip.
    std::string n99(99, 'n'), n100(100, 'n'), n150(150, 'n');
    {
        In in("\xAE" + n99 + "\xAF 7");
        EXPECT_EQ(Str_Read_Guillemet(in.f, buf), 99);
        EXPECT_EQ(std::string(buf), n99);
        EXPECT_EQ(in.rest(), " 7");
    }
    for (const std::string &n : {n100, n150}) {
        // the closing byte and the excess are consumed, so the next field reads correctly
        In in("\xAE" + n + "\xAF 7\n");
        EXPECT_EQ(Str_Read_Guillemet(in.f, buf), 99);
        EXPECT_EQ(std::string(buf), n99);
        int v = 0;
        EXPECT_EQ(std::fscanf(in.f, "%d", &v), 1);
        EXPECT_EQ(v, 7);
    }
    {
        // Without a closing byte, the end of the stream ends the name.
        In in("\xAE" "abc");
        EXPECT_EQ(Str_Read_Guillemet(in.f, buf), 3);
        EXPECT_STREQ(buf, "abc");
    }
}

TEST(Guillemet, WriterKeepsTheFieldIntact) {
    char *mem = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&mem, &size);
    // A closing byte or line end inside the text would break the field for the reader, so each
    // becomes a blank. A null text still writes an empty pair, which keeps the number of fields.
    EXPECT_EQ(Str_Write_Guillemet(f, "a\xAF" "b\nc"), 0);
    EXPECT_EQ(Str_Write_Guillemet(f, nullptr), 0);
    // The stream must be closed before mem and size are read, since open_memstream settles them on
    // a flush or close. The caller then frees mem.
    std::fclose(f);
    EXPECT_EQ(std::string(mem, size), "\xAE" "a b c\xAF\xAE\xAF");
    std::free(mem);
    EXPECT_EQ(Str_Write_Guillemet(nullptr, "x"), 1);
}

TEST(Delimited, CutsAtTheBufferAndConsumesToTheClosingCharacter) {
    char buf[16];
    {
        In in("[abcdefg]x");
        // The size counts the terminator: 5 leaves room for abcd, while efg] is consumed and
        // dropped.
        EXPECT_EQ(Str_Read_Delimited(in.f, buf, 5, '[', ']'), 4);
        EXPECT_STREQ(buf, "abcd");
        EXPECT_EQ(in.rest(), "x");
    }
    {
        In in("  \n[ab]x");
        EXPECT_EQ(Str_Read_Delimited(in.f, buf, 16, '[', ']'), 2);
        EXPECT_STREQ(buf, "ab");
        EXPECT_EQ(in.rest(), "x");
    }
    {
        In in("(ab)");
        EXPECT_EQ(Str_Read_Delimited(in.f, buf, 16, '[', ']'), 0);
        EXPECT_STREQ(buf, "");
        // Size 0 or a null stream returns -1, unlike the 0 for a field that does not open.
        EXPECT_EQ(Str_Read_Delimited(in.f, buf, 0, '[', ']'), -1);
        EXPECT_EQ(Str_Read_Delimited(nullptr, buf, 5, '[', ']'), -1);
    }
}

TEST(Lines, ReadLineAndNumberLines) {
    In in("1 2\n010 0x1F 017\n" + std::string(250, ' ') + "5\n3.5 x 4\nnext\n");
    int iv[4];
    // The 1 says that a line was read, not how many numbers it held; places without a number are
    // set to 0.
    EXPECT_EQ(Io_Read_Int_Line(in.f, iv, 4), 1);
    EXPECT_EQ(iv[0], 1);
    EXPECT_EQ(iv[1], 2);
    EXPECT_EQ(iv[2], 0);
    EXPECT_EQ(iv[3], 0);
    // The prefix chooses the base: 010 is octal 8, 0x1F is 31, 017 is 15.
    EXPECT_EQ(Io_Read_Int_Line(in.f, iv, 3), 1);
    EXPECT_EQ(iv[0], 8);
    EXPECT_EQ(iv[1], 31);
    EXPECT_EQ(iv[2], 15);
    double dv[3];
    // a line over 199 characters is consumed whole; its number beyond 199 is not read
    EXPECT_EQ(Io_Read_Double_Line(in.f, dv, 1), 1);
    EXPECT_EQ(dv[0], 0.0);
    // Reading stops at the x, so the 4 behind it is not taken up and both remaining places become
    // 0.
    EXPECT_EQ(Io_Read_Double_Line(in.f, dv, 3), 1);
    EXPECT_EQ(dv[0], 3.5);
    EXPECT_EQ(dv[1], 0.0);
    EXPECT_EQ(dv[2], 0.0);
    char buf[3];
    EXPECT_EQ(Io_Read_Line(in.f, buf, 3), 3);
    EXPECT_STREQ(buf, "ne");
    // The cut line's rest was consumed too, so this call already meets the end of the stream.
    EXPECT_EQ(Io_Read_Line(in.f, buf, 3), 1);
    EXPECT_EQ(Io_Read_Double_Line(in.f, dv, 2), 0);
    // It held 3.5 before, so the array is cleared even when no line is left.
    EXPECT_EQ(dv[0], 0.0);
    EXPECT_EQ(Io_Read_Line(nullptr, buf, 3), 1);
    EXPECT_EQ(Io_Read_Line(in.f, buf, 0), -1);
}

TEST(Lines, KeywordSearchAndScans) {
    std::string kw(120, 'k');
    In in("ab\n" + kw.substr(0, 100) + "zzz\nKEY 1\nKEY 2\n1 2\n3 x");
    EXPECT_EQ(Io_Seek_Keyword_Line(in.f, kw.c_str(), 0), 1);   // only the first 100 characters count
    EXPECT_EQ(Io_Seek_Keyword_Line(in.f, "KEY", 0), 1);
    int v;
    // The search leaves the stream behind the line it found, KEY 1, so the next read gets KEY 2.
    EXPECT_EQ(std::fscanf(in.f, "KEY %d", &v), 1);
    EXPECT_EQ(v, 2);
    double d[4];
    // Line ends count as blanks here: 1, 2 and 3 are read across two lines, then the x stops the
    // scan.
    EXPECT_EQ(Io_Scan_Doubles(in.f, d, 4), 3);
    EXPECT_EQ(d[2], 3.0);
    EXPECT_EQ(d[3], 0.0);
    // With 0 the search goes on from the current position and misses the first line; with 1 it
    // starts again from the beginning.
    EXPECT_EQ(Io_Seek_Keyword_Line(in.f, "ab", 0), 0);
    EXPECT_EQ(Io_Seek_Keyword_Line(in.f, "ab", 1), 1);
    EXPECT_EQ(Io_Seek_Keyword_Line(in.f, "", 1), 0);
}

TEST(Fitting, TrimAndCopyFit) {
    char buf[16];
    // Mode 4 pads with blanks up to the size less the terminator, here 5 characters.
    EXPECT_EQ(Str_Copy_Fit("ab", buf, 6, 4), 5);
    EXPECT_STREQ(buf, "ab   ");
    EXPECT_EQ(Str_Copy_Fit("  ab  ", buf, 16, 3), 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(Str_Copy_Fit("abcdef", buf, 4, 0), 3);
    EXPECT_STREQ(buf, "abc");
    char t[] = "\t x \n";
    // Mode 2 strips one end only (5 characters to 3); mode 1 then removes the blanks left at the
    // other.
    EXPECT_EQ(Str_Trim_Space(t, 2), 3);
    EXPECT_EQ(Str_Trim_Space(t, 1), 1);
    EXPECT_STREQ(t, "x");
    EXPECT_EQ(Io_Printf_If_Open(nullptr, "%d", 5), 0);
}

TEST(Stdio, HandOverPutsTheProgramsTableInPlace) {
    Io_Init_Environment_Stdio();
    // Compares addresses: the program's own table must be in place, not a copy with equal
    // contents.
    EXPECT_EQ(NXE_STDIO_FCT, &Io_Stdio_Table);
    EXPECT_EQ(Io_Stdio_Table.count, 18);
    EXPECT_EQ(NXE_Stdio_Fprintf(), &Io_Fwd_Fprintf);
    NXESetStdioFctPtr(nullptr);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
