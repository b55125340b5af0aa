// Steel grade library: both built-in tables, thickness limits, design strengths, defaults and the
// user grade list, the names in a selection list of the window library.
#include <gtest/gtest.h>

#include <cmath>

#include "plat_script.h"
#include "steel_grades.h"
#include "vexowin.h"

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Both built-in tables share one numbering: a bare id reads table 0, the same number passed
// through Grade_Table1_Id reads table 1. The strength then follows from the thickness, and an id
// found in neither table still gives a strength instead of failing.
TEST(GradeSteel, YieldStrengthByTableAndThickness)
{
    struct Case {
        int id;
        double t, fy;
    };
    // The thickness limit belongs to the lower range: table 1 id 5 gives 235 at exactly 40 and 215
    // at 40.01. Id 44 is unknown and falls back to its table's defaults, 240 in table 0 at 10 and
    // 215 in table 1 at 50.
    const Case cases[] = {
        {Grade_Table1_Id(5), 40, 235},   {Grade_Table1_Id(5), 40.01, 215},
        {5, 40, 240},                    {5, 40.01, 215},
        {Grade_Table1_Id(27), 79, 640},  {Grade_Table1_Id(27), 100, 640},   // bolt classes: limit 80
        {44, 10, 240},                   {Grade_Table1_Id(44), 50, 215},    // defaults of each table
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(Grade_Yield_Strength(c.id, c.t), c.fy) << c.id << " " << c.t;
    EXPECT_STREQ(Grade_Name_Of(7), "S355 (St52)");
    EXPECT_STREQ(Grade_Name_Of(Grade_Table1_Id(7)), "S355");
    // The name has no such fallback: for id 44 the placeholder shows, although a yield strength is
    // delivered.
    EXPECT_STREQ(Grade_Name_Of(44), "?????");
    double G = 0;
    EXPECT_DOUBLE_EQ(Grade_Elastic_Moduli(12, &G), 210000);
    EXPECT_DOUBLE_EQ(G, 81000);
}

TEST(GradeSteel, DesignStrengths)
{
    double out[4];
    EXPECT_EQ(Grade_Design_Strengths(Grade_Table1_Id(7), 20, 1.0, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 355);
    EXPECT_DOUBLE_EQ(out[2], 355);
    EXPECT_NEAR(out[3], 204.96, 0.005);   // 355 / sqrt(3)
    // The array is reused on purpose. out[3] still holds 204.96 from the first call, so reading
    // 0.0 proves that the refused call overwrites the results as well as returning 0.
    EXPECT_EQ(Grade_Design_Strengths(50, 20, 0.0, out), 0);
    EXPECT_EQ(out[3], 0.0);
    EXPECT_EQ(Grade_Design_Strengths(7, 20, 1.0, nullptr), 0);
}

TEST(GradeSteel, UserGrades)
{
    Grade_Clear_User();
    // The record is copied by value, so the edits below leave the built-in S355 entry alone.
    Steel_Grade_Record r = *Grade_Get_Record(Grade_Table1_Id(7));
    r.id = 3;
    r.name = "Eigene Güte";
    r.fy = 300;
    // A user id is 0x8000 plus the low 15 bits of the record's id, so 3 becomes 0x8003.
    int id = Grade_Add_User(&r);
    EXPECT_EQ(id, 0x8003);
    EXPECT_STREQ(Grade_Name_Of(id), "Eigene Güte");
    EXPECT_DOUBLE_EQ(Grade_Yield_Strength(id, 10), 300);
    r.id = 0x10003;   // the same low 15 bits replace the entry
    r.name = nullptr;
    r.fy = 310;
    EXPECT_EQ(Grade_Add_User(&r), 0x8003);
    EXPECT_EQ(Grade_User_Count(), 1);
    EXPECT_STREQ(Grade_Name_Of(0x8003), "?????");
    EXPECT_DOUBLE_EQ(Grade_Yield_Strength(0x8003, 10), 310);
    r.id = 9;
    Grade_Add_User(&r);
    // An index outside the user list yields the default record of table 1, not a null pointer.
    EXPECT_EQ(Grade_User_Entry(-1), Grade_Default_Record(1));
    EXPECT_EQ(Grade_Remove_User(0x8003), 1);
    EXPECT_EQ(Grade_Remove_User(0x8003), 0);
    EXPECT_EQ(Grade_User_Count(), 1);
    // Removing 0x8003 closes the gap: 0x8009, added second, is now entry 0.
    EXPECT_EQ(Grade_User_Entry(0)->id, 0x8009);
    EXPECT_STREQ(Grade_Name_Of(0x8003), "?????");
    EXPECT_EQ(Grade_Add_User(nullptr), 0);
    Grade_Clear_User();
    EXPECT_EQ(Grade_User_Count(), 0);
    const int ids[2] = {7, 12};
    EXPECT_EQ(Grade_Id_At(1, ids, 2), 12);
    // Position 2 lies behind the two ids, so the fallback id 5 comes back.
    EXPECT_EQ(Grade_Id_At(2, ids, 2), 5);
}

std::vector<std::string> list_items(int list)
{
    std::vector<std::string> items;
    int colour = -1;
    // The loop ends at the first null text, which marks the end of the list.
    for (int i = 0; const char *t = Stringlist_Item_of_PS(list, i, &colour); ++i) {
        EXPECT_EQ(colour, BLACK_CI) << t;
        items.push_back(t);
    }
    return items;
}

TEST(GradeSteel, SelectionListGetsTheNamesAndFindsTheLastKey)
{
    plat::script_reset(320, 240);
    Grade_Clear_User();
    Steel_Grade_Record r = *Grade_Default_Record(1);
    r.id = 4;
    r.name = "Meine";
    ASSERT_EQ(Grade_Add_User(&r), 0x8004);

    const int ids[] = {5, Grade_Table1_Id(7), 0x8004, 44, 0x8005, 5, 22};
    struct Case {
        int key;
        int position;
    } cases[] = {
        {5, 5},                    // the last of two equal ids
        {Grade_Table1_Id(7), 1},
        {0x8004, 2},
        {7, 0},                    // table 0 index 7 is not in the list
    };
    int handle = 1;
    for (const Case &c : cases) {
        EXPECT_EQ(Grade_Fill_Selection_List(handle, ids, 7, c.key), c.position) << c.key;
        EXPECT_EQ(list_items(handle), (std::vector<std::string>{"S235 (St37)", "S355", "Meine", "?????", "?????",
                                                                "S235 (St37)", "FK 3.6"}));
        // A fill appends, so each case needs a fresh list.
        ++handle;
    }

    // nothing to fill: 0 and the list stays empty
    EXPECT_EQ(Grade_Fill_Selection_List(20, nullptr, 3, 5), 0);
    EXPECT_EQ(Grade_Fill_Selection_List(20, ids, 0, 5), 0);
    EXPECT_EQ(Grade_Fill_Selection_List(20, ids, -2, 5), 0);
    EXPECT_TRUE(list_items(20).empty());

    // a second fill appends to the same list
    EXPECT_EQ(Grade_Fill_Selection_List(21, ids, 2, 5), 0);
    // The result counts within the array passed in, not within the list: "Meine" is item 2 of the
    // list but index 0 of ids + 2.
    EXPECT_EQ(Grade_Fill_Selection_List(21, ids + 2, 1, 0x8004), 0);
    EXPECT_EQ(list_items(21), (std::vector<std::string>{"S235 (St37)", "S355", "Meine"}));
    Grade_Clear_User();
    plat::script_reset(320, 240);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
