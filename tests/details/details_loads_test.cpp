// The load lists of the detail checks: reset and allocation, the loaded-case test, the load block
// of the record file with its cut names, old versions and broken counts, and the chapter of
// internal forces as lines or as a table.
#include "details_loads.h"

#include "details_record.h"
#include "details_test_util.h"
#include "olist_para.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

// The writer's return code is checked inside the callback, so a caller gets only the text back and
// a failing write still fails the test that asked for it.
std::string loads_text(Details_Record *d) {
    return written([&](FILE *f) { EXPECT_EQ(Details_Write_Loads(f, d), 0); });
}

int read_loads(const std::string &text, Details_Record *d) {
    return read_with(text, [&](FILE *f) { return Details_Read_Loads(f, d); });
}

std::string printed(Details_Record *d) {
    return written([&](FILE *f) {
        Details_Print_Loads(d, f, 1);
        OList_End_Paragraph(f);
    });
}

// A load-introduction record with n ULS cases whose only force is M_y = (i + 1) * 10 kNm.
void uls_cases(Details_Record *d, int n) {
    // These switches leave only the ultimate check of the load introduction, without sketches, so
    // the forces come from list 2.
    d->load_introduction = 1;
    d->web_bearing.uls_check = 1;
    d->web_bearing.sls_check = 0;
    d->print_control.sketches = 0;
    // The list has to be allocated before the loop fills it. Moments are held in N mm: the first
    // case gets 10.0e6, which is printed as 10.00 kNm.
    Details_Alloc_Load_List2(d, n);
    for (int i = 0; i < n; ++i) d->list2[i].f[DLI_M_Y] = (i + 1) * 10.0e6;
}

} // namespace

TEST(DetailsLoads, ResetAndAllocation) {
    Record r;
    Details_Record &d = *r.d;
    d.fatigue = 1, d.load_introduction = 0;
    // A count of 0 asks for the default size. That is two cases in list 1 for fatigue and one
    // otherwise, while list 2 gets its single case here only with load introduction.
    Details_Reset_Loads(&d, 0);
    EXPECT_EQ(d.list1_count, 2);
    EXPECT_EQ(d.list2_count, 0);
    EXPECT_EQ(d.list2, nullptr);
    EXPECT_STREQ(d.list1[1].name, " ");

    d.fatigue = 0, d.load_introduction = 1;
    // Values other than zero are planted first, so the zeros expected below can only come from the
    // reset.
    d.load_settings.F_z_uls = 5.0, d.unstiffened_forces = 1;
    Details_Reset_Loads(&d, 0);
    EXPECT_EQ(d.list1_count, 1);
    EXPECT_EQ(d.list2_count, 1);
    EXPECT_EQ(d.load_settings.F_z_uls, 0.0);
    EXPECT_EQ(d.unstiffened_forces, 0);

    // An explicit count overrides the defaults: both lists get 3 cases although load introduction
    // is off.
    d.load_introduction = 0;
    Details_Reset_Loads(&d, 3);
    EXPECT_EQ(d.list1_count, 3);
    EXPECT_EQ(d.list2_count, 3);

    // A negative count is an empty list: no array, and nothing counts -3 rows later.
    Details_Alloc_Load_List2(&d, -3);
    EXPECT_EQ(d.list2_count, 0);
    EXPECT_EQ(d.list2, nullptr);
}

TEST(DetailsLoads, LoadedCases) {
    Details_Load_Item item{};
    item.f[DLI_M_X] = 5.0;
    // The second argument decides whether this case counts: with M_x = 5 as its only action it is
    // unloaded for 1 and loaded for 0.
    EXPECT_EQ(Details_Load_Item_Is_Loaded(&item, 1), 0);
    EXPECT_EQ(Details_Load_Item_Is_Loaded(&item, 0), 1);
    item.f[DLI_M_X] = 0.0;
    // A residue of 0.0005 stays below the threshold, so a case need not be exactly zero to count
    // as empty.
    item.f[DLI_N] = 0.0005;
    EXPECT_EQ(Details_Load_Item_Is_Loaded(&item, 0), 0);

    Record r;
    Details_Record &d = *r.d;
    Details_Reset_Loads(&d, 2);
    EXPECT_EQ(Details_Has_Loaded_Case(&d), 0);
    d.fatigue = 1; // with fatigue every case counts
    EXPECT_EQ(Details_Has_Loaded_Case(&d), 1);
    d.fatigue = 0;
    // Fatigue has to be off again, or the answer would be 1 anyway. The load sits in the second
    // case of list 2, so the search must go beyond the first entry.
    d.list2[1].f[DLI_V_Z] = 1.0;
    EXPECT_EQ(Details_Has_Loaded_Case(&d), 1);
}

TEST(DetailsLoads, NamesAreCutToFortyAndBlanksComeBackEmpty) {
    Record r, back;
    Details_Record &d = *r.d;
    Details_Reset_Loads(&d, 2);
    const std::string long_name = "Eigengewicht plus Verkehr plus Schnee und Wind"; // 46 characters
    set_name(d.list1[0], long_name.c_str());
    set_name(d.list1[1], "   ");
    const std::string text = loads_text(&d);
    // Blanks are written as tildes, which keeps a name of several words together as one token for
    // the reader. The cut after 40 characters falls inside "und".
    EXPECT_NE(text.find(" Eigengewicht~plus~Verkehr~plus~Schnee~un\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" " + std::string(40, '~') + "\n"), std::string::npos) << text;
    // After writing, the record itself holds the shortened name and an empty one for the blanks,
    // the same values that the reader returns below.
    EXPECT_EQ(std::string(d.list1[0].name), long_name.substr(0, 40));
    EXPECT_STREQ(d.list1[1].name, "");

    ASSERT_EQ(read_loads(text, back.d), 0);
    EXPECT_EQ(std::string(back.d->list1[0].name), long_name.substr(0, 40));
    EXPECT_STREQ(back.d->list1[1].name, "");
    // Writing the record just read must reproduce the block exactly, so the empty name becomes 40
    // tildes once more.
    EXPECT_EQ(loads_text(back.d), text);
}

TEST(DetailsLoads, BrokenBlocksAreReadErrors) {
    Record r;
    const std::string sixty(60, 'N');
    // Eleven settings come first. The next number is the count of list 2, the place where the
    // fourth case below puts 99999.
    const char *settings = " 0 0 0 0 0 0 0 0 0 0 0\n 0 0\n 0 0\n";
    // In the second case a reader that merely stopped after 47 characters would take the leftover
    // 12 as the first force and shift every later number by one.
    const std::string cases[] = {
        " 8\n 1\n " + sixty + "\n 1 2 3 4 5 6\n" + settings,        // name longer than the field
        " 8\n 1\n " + sixty.substr(0, 47) + "12\n 1 2 3 4 5 6\n" + settings, // digits after 47 characters
        " 8\n 2000000000\n",                                         // no plausible list
        " 8\n 1\n a\n 1 2 3 4 5 6\n 0 0 0 0 0 0 0 0 0 0 0\n 99999 0\n", // the same for list 2
        " 9\n 1\n",                                                  // a newer block
    };
    Quiet quiet;
    for (const std::string &c : cases) EXPECT_EQ(read_loads(c, r.d), 1) << c;
    // The longest name that fits still reads.
    EXPECT_EQ(read_loads(" 8\n 1\n " + sixty.substr(0, 47) + "\n 1 2 3 4 5 6\n" + settings, r.d), 0);
    // The same record has been through five failed reads before this one, so a failure must leave
    // it fit for reading again.
    EXPECT_EQ(std::string(r.d->list1[0].name), sixty.substr(0, 47));
}

TEST(DetailsLoads, OldBlocks) {
    Record r;
    Details_Record &d = *r.d;
    // The switch must be set before reading, because an old block with a single list fills list 2
    // only for load introduction.
    d.load_introduction = 1;
    // Version 6: one list, forces of six values, no F_z,Ed,GZT.
    ASSERT_EQ(read_loads(" 6\n 2\n a~b\n 1 2 3 4 5 6\n ~\n 7 8 9 10 11 12\n 50000 2000 300 1 40 5 1 20 2 1 400\n", &d), 0);
    EXPECT_EQ(d.list2_count, 2);
    EXPECT_STREQ(d.list2[0].name, "a b");
    EXPECT_EQ(d.list2[1].f[DLI_M_X], 12.0);
    EXPECT_EQ(d.load_settings.F_z_uls, 50000.0);
    EXPECT_EQ(d.load_settings.H_uls, 2000.0);
    EXPECT_EQ(d.load_settings.x_e, 400.0);

    // Version 4: three forces per case, no wheel position; outside the load introduction no list 2.
    d.load_introduction = 0;
    ASSERT_EQ(read_loads(" 4\n 1\n x\n 1 2 3\n 50000 0 300 1 40 5 1 20\n", &d), 0);
    EXPECT_EQ(d.list1[0].f[DLI_M_Y], 3.0);
    EXPECT_EQ(d.list1[0].f[DLI_V_Y] + d.list1[0].f[DLI_M_Z] + d.list1[0].f[DLI_M_X], 0.0);
    // The record still held x_e = 400 from the version 6 block. The zero shows that settings
    // missing from an older block are cleared and do not survive from the previous read.
    EXPECT_EQ(d.load_settings.wheel_position, 0);
    EXPECT_EQ(d.load_settings.x_e, 0.0);
    EXPECT_DOUBLE_EQ(d.load_settings.n_y, 20.0);
    EXPECT_EQ(d.list2_count, 0);

    // Version 2 held the transverse-buckling switch where e_y stands now.
    ASSERT_EQ(read_loads(" 2\n 1\n x\n 1 2 3\n 50000 0 300 1 40 1\n", &d), 0);
    // The sixth setting is 1 here and goes to the switch. In the version 4 block the same place
    // held 5 for e_y.
    EXPECT_EQ(d.buckling.transverse_buckling, 1);
    EXPECT_EQ(d.load_settings.e_y, 0.0);
}

TEST(DetailsLoads, FourCasesAsLinesFiveAsATable) {
    for (int n : {4, 5}) {
        Record r;
        uls_cases(r.d, n);
        const std::string text = printed(r.d);
        // The literal is split after \xE1 because the following "e" is a hex digit and would be
        // read as part of the escape.
        EXPECT_NE(text.find("Schnittgr\x94\xE1" "en im Grenzzustand der Tragf\x84higkeit (GZT):"), std::string::npos);
        EXPECT_EQ(text.find("#SHOWTABLE") != std::string::npos, n == 5) << text;
        if (n == 4) {
            EXPECT_NE(text.find("Lk 4: \xCEtM\xCE\\y,Ed\xCEr = 40.00 kNm"), std::string::npos) << text;
        } else {
            // The right edge is 4.5 for the case number plus 11 per force column: 15.5 for one
            // column, 26.5 for two and 37.5 for three.
            EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 15.500000\n Lk         M\xCE\\y,Ed\xCEr \n"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find(" 5         50.00\n#END_OF_TEXT"), std::string::npos) << text;
        }
    }
}

TEST(DetailsLoads, ShownCasesKeepTheirNumbers) {
    // Without case 2, four cases leave three to print as lines, and six leave five, still enough
    // for a table.
    for (int n : {4, 6}) {
        Record r;
        uls_cases(r.d, n);
        r.d->list2[1].f[DLI_M_Y] = 0.0; // case 2 carries nothing
        const std::string text = printed(r.d);
        EXPECT_EQ(text.find("Lk 2"), std::string::npos) << text;
        if (n == 4) {
            EXPECT_NE(text.find("Lk 1: \xCEtM\xCE\\y,Ed\xCEr = 10.00 kNm"), std::string::npos) << text;
            EXPECT_NE(text.find("Lk 3: \xCEtM\xCE\\y,Ed\xCEr = 30.00 kNm"), std::string::npos) << text;
        } else {
            // Table rows carry no "Lk", so the gap is proved by row 3 following directly on row 1.
            EXPECT_NE(text.find("\n 1         10.00\n 3         30.00\n 4         40.00\n"), std::string::npos) << text;
        }
    }
}

TEST(DetailsLoads, FiveNewtonsCountButShowNoColumn) {
    for (int n : {1, 5}) {
        Record r;
        uls_cases(r.d, n);
        // 5 N is enough to make a case loaded but too little to open a column, so the case appears
        // with its number and no value.
        for (int i = 0; i < n; ++i) r.d->list2[i].f[DLI_M_Y] = 0.0, r.d->list2[i].f[DLI_N] = 5.0;
        const std::string text = printed(r.d);
        EXPECT_EQ(text.find("N\xCE\\Ed"), std::string::npos) << text;
        if (n == 1)
            EXPECT_NE(text.find("Lk 1: \xCEt\n"), std::string::npos) << text;
        else
            EXPECT_NE(text.find("\n 1   \n 2   \n"), std::string::npos) << text;
    }
}

TEST(DetailsLoads, TableCaptionNamesTheShownColumns) {
    Record r;
    uls_cases(r.d, 5);
    Details_Record &d = *r.d;
    for (int i = 0; i < 5; ++i) d.list2[i].f[DLI_M_Y] = 0.0, d.list2[i].f[DLI_N] = 1000.0 * (i + 1);
    // One case with M_x is enough to open the column for the whole table, and the caption has to
    // name it too.
    d.list2[2].f[DLI_M_X] = 20000.0;
    const std::string text = printed(&d);
    EXPECT_NE(text.find("N\xCE\\Ed\xCEr,M\xCE\\x,Ed\xCEr: Bemessungsgr\x94\xE1" "en im Querschnitt"), std::string::npos)
        << text;
    EXPECT_NE(text.find("4.5 26.500000\n"), std::string::npos) << text;
}

TEST(DetailsLoads, ListOneColumnsFollowTheUltimateOnes) {
    Record r;
    Details_Record &d = *r.d;
    d.load_introduction = 1;
    d.web_bearing.uls_check = d.web_bearing.sls_check = 1;
    d.print_control.sketches = 0;
    Details_Reset_Loads(&d, 5);
    for (int i = 0; i < 5; ++i) {
        // List 1 carries V_z alone, yet its table must also show N and M_y because list 2 has
        // them.
        d.list2[i].f[DLI_N] = 1000.0, d.list2[i].f[DLI_M_Y] = 20.0e6;
        d.list1[i].f[DLI_V_Z] = 2000.0;
    }
    d.load_settings.F_z_sls = 1000.0;
    const std::string text = printed(&d);
    const size_t sls = text.find("(GZG):");
    ASSERT_NE(sls, std::string::npos) << text;
    // Searching from the serviceability heading onwards keeps an earlier table from satisfying
    // this check.
    EXPECT_NE(text.find("4.5 37.5\n Lk          N\xCE\\Ed\xCEr       M\xCE\\y,Ed\xCEr      V\xCE\\z,Ed\xCEr \n", sls),
              std::string::npos)
        << text;
}

TEST(DetailsLoads, SixForcesPerLine) {
    Record r;
    uls_cases(r.d, 1);
    Details_Record &d = *r.d;
    // The same number shows both conversions: 20000 N prints as 20.00 kN, 20000 N mm as 0.02 kNm.
    // In list 2 the line breaks before M_z.
    for (int i = 0; i < 6; ++i) d.list2[0].f[i] = 20000.0;
    std::string text = printed(&d);
    EXPECT_NE(text.find("V\xCE\\z,Ed\xCEr = 20.00 kN\n  \xCEtM\xCE\\z,Ed\xCEr = 0.02 kNm"), std::string::npos) << text;

    // List 1 of the fatigue check takes four values a line, and shows a case without forces.
    d.load_introduction = 0;
    d.fatigue = 1;
    Details_Reset_Loads(&d, 2);
    for (int i = 0; i < 6; ++i) d.list1[0].f[i] = 20000.0;
    text = printed(&d);
    EXPECT_NE(text.find("M\xCE\\z,Ed\xCEr = 0.02 kNm\n  \xCEtV\xCE\\y,Ed\xCEr = 20.00 kN"), std::string::npos) << text;
    EXPECT_NE(text.find("Lk 2: \xCEtN\xCE\\Ed\xCEr = 0.00 kN"), std::string::npos) << text;
}

TEST(DetailsLoads, NamedCaseEndsItsFirstLine) {
    Record r;
    uls_cases(r.d, 1);
    // The name is given with blanks around it; the checks look for the case number and the bare
    // word.
    set_name(r.d->list2[0], " Schnee ");
    const std::string text = printed(r.d);
    EXPECT_NE(text.find("Lk 1: \xCEt"), std::string::npos) << text;
    EXPECT_NE(text.find("Schnee"), std::string::npos) << text;
}

}  // namespace BRACKET_TEST_FILE_ID
