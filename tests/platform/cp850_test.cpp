#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <cstring>

namespace BRACKET_TEST_FILE_ID {

TEST(Cp850, LiteralsBecomeCodePage850Bytes) {
    const char *s = "Größe"_cp;
    ASSERT_EQ(std::strlen(s), 5u);
    EXPECT_EQ(static_cast<unsigned char>(s[2]), 0x94);  // ö
    EXPECT_EQ(static_cast<unsigned char>(s[3]), 0xE1);  // ß
    EXPECT_STREQ("«Deutschland»"_cp, "\xAE" "Deutschland" "\xAF");
}

TEST(Cp850, CodecIsExactOverAllBytes) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(plat::utf8_to_cp850(plat::cp850_to_utf8(all)), all);
    EXPECT_EQ(plat::cp850_to_utf8("\xCE"), "\u256C");
}

// A raw code page 850 byte inside a _cp literal is not UTF-8 and would swallow the character
// after it; such literals must not compile, while the markup character itself is fine.
TEST(Cp850, LiteralsMustBeWellFormedUtf8) {
    static_assert(plat::utf8_well_formed("╬Schub", sizeof("╬Schub") - 1));
    static_assert(!plat::utf8_well_formed("\xCESchub", 6));
    static_assert(!plat::utf8_well_formed("\xCE", 1));
    static_assert(!plat::utf8_well_formed("\xC0\x80", 2));
    EXPECT_EQ(static_cast<unsigned char>("╬Schub"_cp[0]), 0xCE);
    EXPECT_STREQ("╬Schub"_cp + 1, "Schub");
}

}  // namespace BRACKET_TEST_FILE_ID
