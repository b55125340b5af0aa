// Numeric, choice and material fields: bounds and clamps, int shadows outside dialogs, the bound
// message built without using the caller's name as a format, grade choices, the inline concrete
// page of a "frei" entry, and the free concrete and steel dialogs (cancel gives the user's values
// back as they were before the dialog).
#include "elem_context.h"
#include "elem_fields.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "regdlg.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Fields : ::testing::Test {
    int h = -1;
    void SetUp() override {
        plat::script_reset(1024, 768);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 10, 1);
        h = SvArea_Create(0, 0, 600, 500, 0, 0);
        Elem_Begin_Area(h);
    }
    void TearDown() override {
        Elem_Fields_Hand_Back_Factors(0);
        Elem_Fields_Hand_Back_Shadows(0, true);
        Elem_Fields_Drop_Clamps(0);
        SvArea_Close_All();
        plat::script_reset(1024, 768);
    }
    SvArea_Node *last(int kind) {
        SvArea_Node *found = nullptr;
        for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
            if (n->kind == kind) found = n;
        return found;
    }
};

TEST_F(Fields, BoundedIntFieldAndShadowsOutsideDialogs) {
    int on = 1, low = 0, high = 12, free_int = 5;
    EXPECT_EQ(Elem_Int_Field_Bounded(10, 40, &low, 6, 1, 10, &on), 8 * 6 + 15);
    ASSERT_NE(last(10), nullptr);
    EXPECT_DOUBLE_EQ(*last(10)->value, 1.0);  // raised to the lower bound
    Elem_Int_Field_Bounded(10, 60, &high, 6, 1, 10, &on);
    EXPECT_DOUBLE_EQ(*last(10)->value, 10.0);  // cut to the upper bound
    EXPECT_EQ(Elem_Get_Int_Shadowed(&free_int), -99999999);
    EXPECT_EQ(Elem_Get_Int_Shadowed(&high), 12);
    Elem_Set_Int_Shadowed(&high, 4);
    EXPECT_EQ(high, 4);
    EXPECT_DOUBLE_EQ(*last(10)->value, 4.0);
    Elem_Fields_Hand_Back_Shadows(0, true);  // a level-0 hand-back rounds and removes
    EXPECT_EQ(low, 1);
    EXPECT_EQ(Elem_Get_Int_Shadowed(&low), -99999999);
}

TEST_F(Fields, StatesOfAField) {
    double v = 2.5;
    int editable = 1, readonly = -1, disabled = 0;
    Elem_Float_Field_Prec(10, 40, &v, 8, 2, &editable);
    EXPECT_EQ(last(10)->enable, &Elem_Get_Context()->one_cell);
    EXPECT_EQ(last(10)->colour, Elem_Get_Colour());
    Elem_Set_Colour(Nearest_RGB_Color(0, 0, 255));
    Elem_Float_Field_Prec(10, 60, &v, 8, 2, &readonly);
    EXPECT_EQ(last(10)->enable, &Elem_Get_Context()->zero_cell);
    EXPECT_EQ(last(10)->colour, Nearest_RGB_Color(102, 102, 255));  // blue lightened by 40 %
    ASSERT_NE(last(11), nullptr);                                   // the read-only box behind it
    EXPECT_EQ(last(11)->colour, Nearest_RGB_Color(220, 220, 220));
    Elem_Float_Field_Prec(10, 80, &v, 8, 2, &disabled);
    EXPECT_EQ(last(10)->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(Elem_Float_Field_Prec(10, 80, &v, 0, 2, &editable), 0);  // no width, no field
}

TEST_F(Fields, BoundMessageDoesNotUseTheNameAsFormat) {
    int on = 1;
    const struct {
        double value;
        double expected;
        const char *message;  // part of the hint, null: none
    } cases[] = {
        {10.004, 10.0, nullptr},  // 10.004 - 10 rounds to 0.00: no message, the value is cut
        {12.5, 10.0, "darf den Wert 10.00 nicht \x81""berschreiten"},
        {0.5, 1.0, "darf den Wert 1.00 nicht unterschreiten"},
        {5.0, 5.0, nullptr},
    };
    for (const auto &c : cases) {
        plat::headless::clear_log();
        if (c.message) plat::headless::queue_ok();
        double v = c.value;
        Elem_Bounded_Field(10, 40, &v, 1, 8, 2, 1.0, 10.0, "Breite %s %n b", &on);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.value;
        if (!c.message) {
            EXPECT_TRUE(plat::headless::boxes().empty()) << c.value;
            continue;
        }
        ASSERT_EQ(plat::headless::boxes().size(), 1u) << c.value;
        std::string all;
        for (const std::string &l : plat::headless::boxes()[0].lines) all += l;
        EXPECT_NE(all.find("Breite %s %n b"), std::string::npos) << all;  // the name as it was given
        EXPECT_NE(all.find(c.message), std::string::npos) << all;
    }
}

TEST_F(Fields, DensityFieldClampsWhenEdited) {
    int on = 1;
    double density = 1800;
    EXPECT_EQ(_Density_Field(10, 40, &density, &on), 79);
    SvArea_Node *n = last(10);
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->check, nullptr);
    const struct {
        double typed, kept;
    } cases[] = {{300, 500}, {2500, 2200}, {1600, 1600}};
    for (const auto &c : cases) {
        density = c.typed;
        n->check(&density);
        EXPECT_DOUBLE_EQ(density, c.kept) << c.typed;
    }
}

TEST_F(Fields, GradeChoiceMovesOffSeparatorsAndShowsItsItems) {
    GradeList_Record *list = GradeList_Concrete(1, 1 | 2 | 4);
    int on = 1;
    int index = 5;  // the separator after the old classes
    int w = Elem_Grade_Choice(10, 40, list, &index, &on);
    EXPECT_EQ(index, 4);
    SvArea_Node *n = last(16);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->aux3, list->count);
    auto *items = static_cast<const SvArea_Choice_Item *>(n->cell);
    EXPECT_STREQ(items[6].text, "C12/15");
    EXPECT_EQ(items[0].colour, Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(w % 8, 33 % 8);
    GradeList_Free(list);
}

TEST_F(Fields, FreeConcreteEntryShowsTheInlinePage) {
    GradeList_Record *list = GradeList_Concrete(1, 4);
    Concrete_Record rec{};
    Mat_Set_Concrete_Class(&rec, 3, 0, 2200.0);
    int index = GradeList_Find(list, 20, 0);
    GradeList_Set_Dialog_Mode(0);
    EXPECT_EQ(_Concrete_Chooser_Body(h, 100, 50, &rec, list, &index), 183);
    // the first row of the inline page ("Rohdichte") lies 23 pixels below the chooser's line
    bool found = false;
    for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
        if (n->kind == 1 && n->text && std::strcmp(n->text, "Rohdichte") == 0) {
            found = true;
            EXPECT_EQ(n->y, 50 + 23);
            EXPECT_EQ(n->x, 100 - 75);
        }
    EXPECT_TRUE(found);
    // with the dialog switch the entry shows a link instead
    SvArea_Clear(h);
    GradeList_Set_Dialog_Mode(1);
    EXPECT_EQ(_Concrete_Chooser_Body(h, 100, 50, &rec, list, &index), 23);
    GradeList_Set_Dialog_Mode(0);
    Elem_Fields_Hand_Back_Factors(0);
    EXPECT_DOUBLE_EQ(rec.f_ck, 25000.0);
    GradeList_Free(list);
}

TEST_F(Fields, CancelledFreeDialogsGiveTheUsersValuesBack) {
    Concrete_Record c{};
    std::snprintf(c.name, sizeof c.name, "%s", "eigener Beton");
    c.f_ck = 33000, c.alpha = 0.9, c.eps_c2 = -0.0021, c.eps_cu2 = -0.0033, c.n = 1.9, c.density = 2300, c.e_cm = 31e6;
    Concrete_Record before = c;
    plat::script_code(100);
    EXPECT_EQ(Mat_Concrete_Dialog(&c), 0);
    EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0);

    Reinforcement_Record s{};
    std::snprintf(s.name, sizeof s.name, "%s", "S 670");
    s.f_yk = 670000, s.f_tk = 800000, s.eps_uk = 0.06, s.e_s = 205e6;
    Reinforcement_Record sbefore = s;
    plat::script_code(100);
    EXPECT_EQ(Mat_Steel_Dialog(&s), 0);
    EXPECT_EQ(std::memcmp(&s, &sbefore, sizeof s), 0);

    // confirmed, the dialog's values stay: the reset to C25/30 and BSt 500 (A), in stored units
    plat::script_code(200);
    EXPECT_EQ(Mat_Concrete_Dialog(&c), 1);
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_DOUBLE_EQ(c.f_ck, 25000.0);
    EXPECT_NEAR(c.e_cm, Mat_Concrete_Modulus(25000.0), 1e-6 * c.e_cm);
    EXPECT_NEAR(c.eps_c2, -0.002, 1e-12);
    plat::script_code(200);
    EXPECT_EQ(Mat_Steel_Dialog(&s), 1);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    EXPECT_DOUBLE_EQ(s.f_yk, 500000.0);
    EXPECT_NEAR(s.eps_uk, 0.025, 1e-12);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
