// Number words, count words, integer lists and version tokens, checked against the example
// tables the report texts rely on.
#include "num_words.h"

#include "mem_track.h"
#include "olist_test_util.h"
#include "plat_cp850.h"

#include <cstdlib>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(NumWords, CapitalizedWordsOverTheWholeRange) {
    struct Case {
        unsigned n;
        const char *text;
    } cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {16, "Sechszehn"},
        {21, "Einundzwanzig"},
        {100, "Einhundert"},
        {101, "Einhunderteins"},
        {999, "Neunhundertneunundneunzig"},
        {1001, "Eintausendeins"},
        {21000, "Einundzwanzigtausend"},
        {1000000, "Einemillion"},
        {2000000, "Zweimillionen"},
        {1000001, "Einemillioneins"},
        {1000000000, "Einemilliarde"},
        {2000000005u, "Zweimilliardenf\x81nf"},
        {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausendzweihundertf\x81nfundachtzig"},
        {4294967286u, "Zahl zu gross"},
    };
    // The last two cases mark the upper limit: 4294967285 is still spelled out, and the next
    // number gives a message instead. The expected texts are code page 850 bytes, where \x81 is
    // the u umlaut.
    for (const Case &c : cases) EXPECT_STREQ(Num_Word_Capitalized(c.n), c.text) << c.n;
}

TEST(NumWords, SmallWordsAndErrorsOutsideTheirRange) {
    // The flag chooses between the word standing alone, eins, and the form used in front of
    // another word, ein, as in Einhundert.
    EXPECT_STREQ(Num_Word_Small(1, 1), "eins");
    EXPECT_STREQ(Num_Word_Small(1, 0), "ein");
    EXPECT_STREQ(Num_Word_Small(12, 0), "zw\x94lf");
    // Only 1 to 19 have a word here. Anything else gives an error text rather than null, so the
    // result can still be printed.
    for (int bad : {0, -3, 20}) EXPECT_STREQ(Num_Word_Small(bad, 0), "-Fehler-") << bad;
    EXPECT_STREQ(Num_Word_Tens(15), "-Fehler-");
    EXPECT_STREQ(Num_Word_Tens(100), "-Fehler-");
    // The units are ignored: 37 gives the word for 30. Numbers below 20 or above 99 are errors, as
    // 15 and 100 show.
    EXPECT_STREQ(Num_Word_Tens(37), "dreissig");
}

TEST(NumWords, CountWords) {
    EXPECT_STREQ(Str_Count_Word(0), "keiner");
    EXPECT_STREQ(Str_Count_Word(1), "einer");
    EXPECT_STREQ(Str_Count_Word(5), "f\x81nf");
    // Numbers without a word of their own come back as digits, negative ones included.
    EXPECT_STREQ(Str_Count_Word(12), "12");
    EXPECT_STREQ(Str_Count_Word(-1), "-1");
}

TEST(IntListText, RunsAndTheLastValue) {
    struct Case {
        std::vector<int> values;
        const char *text;
    } cases[] = {
        {{1, 2, 3, 5, 7, 8, 9, 10}, "1 bis 3, 5, 7 bis 9 und 10"},
        // the last value never joins a run
        {{1, 2, 3}, "1 bis 2 und 3"},
        {{1, 2}, "1 und 2"},
        {{4}, "4"},
        {{2, 5}, "2 und 5"},
        {{-3, -2, -1, 7}, "-3 bis -1 und 7"},
        {{3, 2, 1}, "3, 2 und 1"},
        {{1, 2, 3, 4, 9, 10, 11}, "1 bis 4, 9 bis 10 und 11"},
        {{2147483647, -2147483647 - 1, 5}, "2147483647, -2147483648 und 5"},
    };
    // The last value is set aside for the "und", and only values rising by 1 form a run, so 3, 2,
    // 1 stays a plain list. In the case starting with 2147483647, the test for a successor must
    // not overflow and take -2147483648 for the next number.
    for (const Case &c : cases)
        EXPECT_STREQ(Int_List_Text(static_cast<int>(c.values.size()), c.values.data()), c.text) << c.text;
    // A count of zero or less gives an empty text, so the pointer may be null then.
    EXPECT_STREQ(Int_List_Text(0, nullptr), "");
    int one = 1;
    EXPECT_STREQ(Int_List_Text(-1, &one), "");
}

TEST(IntListText, LongListFitsItsBuffer) {
    // every value alone (steps of 2): each entry needs its digits and ", "
    std::vector<int> v;
    // Each value has 7 digits, so the whole text is 500 * 7 digits, 498 separators of 2 and one "
    // und " of 5: 4501 characters.
    for (int i = 0; i < 500; ++i) v.push_back(1000000 + 2 * i);
    std::string t = Int_List_Text(static_cast<int>(v.size()), v.data());
    EXPECT_EQ(t.substr(0, 18), "1000000, 1000002, ");
    // The last 19 characters are two numbers of 7 digits and the 5 of " und ".
    EXPECT_EQ(t.substr(t.size() - 19), "1000996 und 1000998");
}

TEST(Version, ParseAndCompare) {
    int a = -1, b = -1;
    char sfx[4];
    Version_Parse("Programm Version 04.2023abcd", &a, &b, sfx);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 2023);
    // All four bytes are compared, which shows that the suffix is cut to three characters and that
    // the fourth byte is the terminator.
    EXPECT_EQ(std::string(sfx, 4), std::string("abc\0", 4));
    // Without a blank there is no version to find: both numbers are overwritten with 0 and the
    // suffix becomes question marks, so nothing of the previous call remains.
    Version_Parse("ohneblank", &a, &b, sfx);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_STREQ(sfx, "???");
    // Null for the text and for each output must be accepted; returning at all is the check.
    Version_Parse(nullptr, nullptr, nullptr, nullptr);

    struct Case {
        const char *a, *b;
        int sign;
    } cases[] = {
        {"Version 03.2024", "Version 11.2023", 1},  // the second number decides first
        {"Version 11.2023", "Version 03.2024", -1},
        {"Version 05.2023", "Version 04.2023", 1},
        {"Version 04.2023b", "Version 04.2023a", 1},
        {"Version 04.2023a", "Version 04.2023a", 0},
    };
    for (const Case &c : cases) {
        int r = Version_Compare(c.a, c.b);
        // Only the sign of the result is fixed, not its size, so it is reduced to -1, 0 or 1
        // before comparing.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST(Version, ProgramFolderKeepsLastSuccessfulValue) {
    std::string dir = olist_test::make_temp_dir("numwords");
    ASSERT_FALSE(dir.empty());
    const char *old = std::getenv("EXEC");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards old only
    // tells whether EXEC was set at all.
    std::string saved = old ? old : "";
    setenv("EXEC", dir.c_str(), 1);
    std::string folder = dir + "/QV-EC3";
    mkdir(folder.c_str(), 0700);
    olist_test::write_file(folder + "/VERSION", "QV-EC3 Version 02.2025a\n");
    // Taken just before the call, so that only blocks left over by the call itself would change
    // the count.
    int live = Mem_Counted_Live();
    // The result is the number behind the dot; the 02 and the suffix do not enter it.
    EXPECT_EQ(Version_Of_Program_Folder("QV-EC3"), 2025);
    EXPECT_EQ(Mem_Counted_Live(), live);  // the counted copy of the name is freed again
    // a folder without a version file keeps the last value
    EXPECT_EQ(Version_Of_Program_Folder("FEHLT"), 2025);
    // A version file that can be read but holds no version gives 0. Only a missing file falls back
    // on the earlier value.
    olist_test::write_file(folder + "/VERSION", "ohneblank\n");
    EXPECT_EQ(Version_Of_Program_Folder("QV-EC3"), 0);
    // EXEC belongs to the whole process, so it gets its old value back, or is removed if it was
    // not set before.
    if (old) setenv("EXEC", saved.c_str(), 1);
    else unsetenv("EXEC");
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
