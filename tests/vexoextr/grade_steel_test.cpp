// Steel grade library: both built-in tables, thickness limits, design strengths, defaults and the
// user grade list.
#include <gtest/gtest.h>

#include <cmath>

#include "stguete.h"

namespace {

// Plain ids and Grade_Table1_Id ids address different tables, so the same number 5 gives 240 in
// one and 235 in the other at thickness 40.
TEST(GradeSteel, YieldStrengthByTableAndThickness)
{
    struct Case {
        int id;
        double t, fy;
    };
    // A thickness limit still belongs to the thinner range: 40 keeps the higher strength, 40.01
    // drops to 215.
    const Case cases[] = {
        {Grade_Table1_Id(5), 40, 235},   {Grade_Table1_Id(5), 40.01, 215},
        {5, 40, 240},                    {5, 40.01, 215},
        {Grade_Table1_Id(27), 79, 640},  {Grade_Table1_Id(27), 100, 640},   // bolt classes: limit 80
        {44, 10, 240},                   {Grade_Table1_Id(44), 50, 215},    // defaults of each table
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(Grade_Yield_Strength(c.id, c.t), c.fy) << c.id << " " << c.t;
    EXPECT_STREQ(Grade_Name_Of(7), "S355 (St52)");
    EXPECT_STREQ(Grade_Name_Of(Grade_Table1_Id(7)), "S355");
    // An id without an entry gets the placeholder name, though its yield strength above still
    // comes from the default grade.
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
    // out[3] still holds 204.96 from the call above, so the zero below shows that the failing call
    // overwrites it.
    EXPECT_EQ(Grade_Design_Strengths(50, 20, 0.0, out), 0);
    EXPECT_EQ(out[3], 0.0);
    EXPECT_EQ(Grade_Design_Strengths(7, 20, 1.0, nullptr), 0);
}

TEST(GradeSteel, UserGrades)
{
    // The user list outlives a test, so it is emptied here and again at the end.
    Grade_Clear_User();
    Steel_Grade_Record r = *Grade_Get_Record(Grade_Table1_Id(7));
    r.id = 3;
    r.name = "Eigene Güte";
    r.fy = 300;
    int id = Grade_Add_User(&r);
    // User ids carry the bit 0x8000: 3 becomes 0x8003.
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
    // An index outside the list yields the default record itself, compared by pointer.
    EXPECT_EQ(Grade_User_Entry(-1), Grade_Default_Record(1));
    EXPECT_EQ(Grade_Remove_User(0x8003), 1);
    EXPECT_EQ(Grade_Remove_User(0x8003), 0);
    EXPECT_EQ(Grade_User_Count(), 1);
    // Removal closes the gap: the entry added second, with id 9, is now at index 0.
    EXPECT_EQ(Grade_User_Entry(0)->id, 0x8009);
    EXPECT_STREQ(Grade_Name_Of(0x8003), "?????");
    EXPECT_EQ(Grade_Add_User(nullptr), 0);
    Grade_Clear_User();
    EXPECT_EQ(Grade_User_Count(), 0);
    const int ids[2] = {7, 12};
    EXPECT_EQ(Grade_Id_At(1, ids, 2), 12);
    // Indexes start at 0, so 2 is past both ids and gives the fallback 5.
    EXPECT_EQ(Grade_Id_At(2, ids, 2), 5);
}

} // namespace
