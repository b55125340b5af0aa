// Aluminium grade library: table rows, split thickness ranges, defaults and user grades.
#include <gtest/gtest.h>

#include "aluminium_grades.h"
#include "plat_cp850.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(GradeAlu, TableRowsAndDefaults)
{
    // Ten rows of the library's alloy table and an unknown user id (which gets the defaults):
    // strengths, buckling class and thickness range as the table holds them. The values are
    // those written into the table; this test does not compare them with EN 1999-1-1.
    struct Case {
        int id;
        double fo, fu;
        int class_b;
        double t_from, t_to;
    };
    const Case cases[] = {
        {0, 180, 220, 1, 0, 6},        {12, 35, 100, 1, 0, 50},     {30, 125, 275, 1, 0, 50},
        {31, 115, 270, 1, 50.001, 80}, {37, 240, 290, 0, 0, 12.5},  {43, 255, 300, 0, 6.001, 12.5},
        {75, 225, 270, 0, 0, 5},       {92, 80, 180, 1, 0, 150},     {96, 250, 290, 0, 0, 100},
        {97, 180, 220, 0, 0, 10},      {0x8123, 180, 220, 0, 0, 10},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(Grade_Al_Proof_Strength(c.id), c.fo) << c.id;
        EXPECT_DOUBLE_EQ(Grade_Al_Tensile_Strength(c.id), c.fu) << c.id;
        EXPECT_EQ(Grade_Al_Is_Buckling_Class_B(c.id), c.class_b) << c.id;
        EXPECT_DOUBLE_EQ(Grade_Al_Thickness_From(c.id), c.t_from) << c.id;
        EXPECT_DOUBLE_EQ(Grade_Al_Thickness_To(c.id), c.t_to) << c.id;
    }
    EXPECT_STREQ(Grade_Al_Temper(30), "O/H111, t ¾ 50 mm"_cp);
    EXPECT_STREQ(Grade_Al_Alloy(14), "5005/5005A");
    EXPECT_STREQ(Grade_Al_Temper(95), "T6, längs"_cp);
    EXPECT_STREQ(Grade_Al_Designation(97), "?????");
    double G = 0;
    EXPECT_DOUBLE_EQ(Grade_Al_Elastic_Moduli(97, &G), 70000);
    EXPECT_DOUBLE_EQ(G, 27000);
    // every built-in row is plausible: 0 < f_o <= f_u, a non-empty range
    for (int i = 0; i < GRADE_AL_BUILTIN_COUNT; ++i) {
        const Aluminium_Grade_Record *r = Grade_Al_Get_Record(i);
        EXPECT_EQ(r->id, i);
        EXPECT_GT(r->fo, 0) << i;
        EXPECT_LE(r->fo, r->fu) << i;
        EXPECT_LT(r->t_from, r->t_to) << i;
    }
}

TEST(GradeAlu, UserGrades)
{
    Grade_Al_Clear_User();
    Aluminium_Grade_Record r = *Grade_Al_Get_Record(37);
    r.id = 5;
    r.designation = "Eigene";
    r.buckling_class = "b";
    int id = Grade_Al_Add_User(&r);
    EXPECT_EQ(id, 0x8005);
    EXPECT_EQ(Grade_Al_Is_Buckling_Class_B(id), 1);
    EXPECT_STREQ(Grade_Al_Designation(id), "Eigene");
    r.buckling_class = "C";
    r.alloy = nullptr;
    Grade_Al_Add_User(&r);
    EXPECT_EQ(Grade_Al_User_Count(), 1);
    EXPECT_EQ(Grade_Al_Is_Buckling_Class_B(id), 0);
    EXPECT_STREQ(Grade_Al_Alloy(id), "?????");
    r.buckling_class = nullptr;
    EXPECT_STREQ(Grade_Al_Get_Record(Grade_Al_Add_User(&r))->buckling_class, "A");
    EXPECT_EQ(Grade_Al_Remove_User(id), 1);
    EXPECT_EQ(Grade_Al_User_Count(), 0);
    EXPECT_DOUBLE_EQ(Grade_Al_Proof_Strength(id), 180);
    EXPECT_EQ(Grade_Al_Remove_User(id), 0);
    EXPECT_EQ(Grade_Al_User_Entry(0), Grade_Al_Default_Record());
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
