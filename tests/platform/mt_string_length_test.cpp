// Text width of the print library: list texts measured in character cells of the list font,
// markup pairs left out, the same result without any display.
#include "plat_cp850.h"
#include "vexogrft_text.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

TEST(MtStringLength, CellsOfTheListFont) {
    struct Case {
        const char *text;
        double cells;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"N Ed", 4},
        {"Größe"_cp, 5},                      // code page 850 letters
        {"\xCE" "babc\xCE" "r", 3},           // bold on and off are not printed
        {"M\xCE\\y\xCE" "r", 2},              // subscript: its letter counts, the markup not
        {"a\xCEtb", 2},                       // a tab is no character
        {"\xF3 \xF2", 3},                     // symbols of the list font
    };
    for (const Case &c : cases) EXPECT_NEAR(MT_String_Length(c.text), c.cells, 1e-9) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

}  // namespace BRACKET_TEST_FILE_ID
