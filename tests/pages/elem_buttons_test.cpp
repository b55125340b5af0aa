// Grade lists (find and get across separators), hover tips (line splitting, five lines at most,
// none for disabled elements), area bindings that switch the hover function, text buttons and
// their rollover entries, and the import button that depends on the selection tool.
#include "elem_buttons.h"
#include "elem_context.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(GradeList, ConcreteListsFindAndGet) {
    GradeList_Record *full = GradeList_Concrete(1, 1 | 2 | 4 | 8);
    ASSERT_NE(full, nullptr);
    // 5 old + separator + 15 + separator + 11 lightweight + separator + "frei"
    EXPECT_EQ(full->count, 35);
    EXPECT_EQ(full->stride, 9);
    EXPECT_EQ(full->factor_row, 1);
    const struct {
        int id, mask;
        const char *text;
    } finds[] = {{5, 2, "LC12/13"}, {5, 0, "C12/15"}, {0, 1, "B15"}, {20, 4, "frei"}, {15, 2, "LC60/66"},
                 {19, 0, "C100/115"}};
    for (const auto &f : finds) {
        int i = GradeList_Find(full, f.id, f.mask);
        ASSERT_LT(i, full->count) << f.text;
        EXPECT_STREQ(GradeList_Text(full, i), f.text);
    }
    EXPECT_EQ(GradeList_Find(full, 99, 0), full->count);
    EXPECT_EQ(GradeList_Find(full, 19, 2), full->count);  // C100/115 is no lightweight class

    int id = 0, flags = 0;
    GradeList_Get(full, 5, &id, &flags);  // the separator after "B55" gives "B55"
    EXPECT_EQ(id, 4);
    EXPECT_EQ(flags, GRADE_OLD_CONCRETE);
    GradeList_Get(full, 21, &id, nullptr);
    EXPECT_EQ(id, 19);
    GradeList_Get(full, full->count, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    GradeList_Free(full);

    GradeList_Record *shortl = GradeList_Concrete(0, 2 | 4);
    EXPECT_EQ(shortl->count, 0);
    GradeList_Free(shortl);
    GradeList_Record *old = GradeList_Concrete(0, 1);
    EXPECT_EQ(old->count, 5);
    GradeList_Free(old);
}

TEST(GradeList, RebarLists) {
    const struct {
        int mode, count;
        const char *a;
    } cases[] = {{0, 3, nullptr}, {1, 8, "BSt 500 (A)"}, {2, 8, "B500A"}};
    for (const auto &c : cases) {
        GradeList_Record *l = GradeList_Rebar(c.mode);
        EXPECT_EQ(l->count, c.count);
        EXPECT_EQ(l->stride, 13);
        if (c.a) {
            EXPECT_STREQ(GradeList_Text(l, GradeList_Find(l, 3, 0)), c.a);
            EXPECT_EQ(l->flags[GradeList_Find(l, 5, 0)], GRADE_FREE_STEEL);
        }
        GradeList_Free(l);
    }
}

struct Hover : ::testing::Test {
    int h = -1, escape = 0, dx = 0, dy = 0;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Tips", 10, 1);
        escape = Add_Escape_Area_to_PS(10, 30, 700, 500, 0, 2000);
        h = SvArea_Create(10, 30, 700, 500, 0, 0);
        Elem_Bind_Area(escape, h, 10, 30, 700, 500, &dx, &dy);
        Activate_Prop_Sheet();
        Elem_Begin_Area(h);
    }
    void TearDown() override {
        while (Elem_Unbind_Area() > 0) {}
        SvArea_Close_All();
        plat::script_reset(800, 600);
    }
};

// The context reads an area's displacement through the binding's pointers: once the area is
// unbound, or another area without a binding begins, it reads none.
TEST_F(Hover, AnUnboundAreaLeavesNoDisplacementBehind) {
    ASSERT_EQ(Elem_Get_Context()->disp_x, &dx);
    while (Elem_Unbind_Area() > 0) {}
    EXPECT_EQ(Elem_Get_Context()->disp_x, nullptr);
    EXPECT_EQ(Elem_Get_Context()->disp_y, nullptr);
    Elem_Bind_Area(escape, h, 10, 30, 700, 500, &dx, &dy);
    Elem_Begin_Area(h);
    ASSERT_EQ(Elem_Get_Context()->disp_y, &dy);
    Elem_Begin_Area(h + 1);
    EXPECT_EQ(Elem_Get_Context()->disp_x, nullptr);
    EXPECT_EQ(Elem_Get_Context()->disp_y, nullptr);
}

TEST_F(Hover, TipsSplitAndCap) {
    ASSERT_EQ(Elem_Hover_Active(), 1);
    int on = 1;
    Elem_Radio(20, 40, "A", 1, &on, &on);
    std::string long_text(250, 'x');
    Elem_Add_Tip(long_text.c_str(), 0, 0);
    const Elem_Tip_Entry *t = Elem_Tip_At(0);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->lines, 3);
    EXPECT_EQ(std::strlen(t->text[0]), 99u);
    EXPECT_EQ(std::strlen(t->text[1]), 99u);
    EXPECT_EQ(std::strlen(t->text[2]), 52u);
    EXPECT_EQ(t->box_h, 12 * 3 + 6);
    EXPECT_EQ(t->x1, 20);

    Elem_Add_Tip("1\n2\n3\n4\n5\n6", 1, 3);
    ASSERT_NE(Elem_Tip_At(1), nullptr);
    EXPECT_EQ(Elem_Tip_At(1)->lines, 5);
    EXPECT_STREQ(Elem_Tip_At(1)->text[4], "5");

    int off = 0;
    Elem_Radio(20, 80, "B", 1, &on, &off);  // disabled element: no tip
    Elem_Add_Tip("nicht", 0, 0);
    EXPECT_EQ(Elem_Tip_At(2), nullptr);

    Elem_Begin_Area(h);  // a rebuild empties the table
    EXPECT_EQ(Elem_Tip_At(0), nullptr);
}

TEST_F(Hover, TipShowsUnderTheMouseAndGoesAgain) {
    int on = 1;
    Elem_Radio(20, 100, "Stahl", 1, &on, &on);
    Elem_Add_Tip("Hinweis zum Stahl", 1, 0);
    Change_Activity_PS(escape, 1);
    pxFgc(Plat_Rgb(255, 0, 255));
    pxRect(0, 0, 799, 599);
    const Elem_Tip_Entry *t = Elem_Tip_At(0);
    ASSERT_NE(t, nullptr);
    // inside the box that opens 5 pixels below the element, from the element's centre on
    int px = 10 + (t->x1 + t->x2) / 2 + t->box_w - 3, py = 30 + t->y2 + 5 + 8;  // right of the text
    unsigned before = plat::pixel_rgb(px, py);
    M_XPOS = 10 + 30, M_YPOS = 30 + 95;  // over the element
    plat::clear_texts_drawn();
    Elem_Hover_Painter();
    EXPECT_NE(plat::find_drawn_text("Hinweis zum Stahl"), nullptr);
    EXPECT_EQ(plat::pixel_rgb(px, py), 0xFFFFFFu);  // the white box below the element
    M_XPOS = 600, M_YPOS = 450;
    Elem_Hover_Painter();
    EXPECT_EQ(plat::pixel_rgb(px, py), before);  // the screen under the box is back
}

TEST_F(Hover, TextButtonsRecordRollovers) {
    int cell = 0;
    const Elem_Rollover_Entry *e = Elem_Text_Button(h, 100, 50, 80, 2, 4, "Rechnen", 7, &cell, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->normal, "TextButtonBg.bmp");
    EXPECT_STREQ(e->rollover, "TextButtonBg_ro.bmp");
    EXPECT_EQ(e->label_font, RFONT_BOLD_BIT);
    EXPECT_EQ(e->y1, 50 - 18);
    EXPECT_EQ(e->x1, 100 - 39);
    const Elem_Rollover_Entry *d = Elem_Text_Button(h, 100, 80, 80, 0, 0, "Aus", 8, &cell, 0);
    EXPECT_STREQ(d->normal, "TextButtonBgInaktive.bmp");
    EXPECT_EQ(d->label_font, 0);
    EXPECT_EQ(Elem_Frame_Button(h, 10, 10, 60, 0, 0, BLACK_CI, BLACK_CI, 0, "Rahmen", 9, &cell, 1), 60);
    EXPECT_EQ(Elem_Get_Context()->last_x2, 10 + 60 - 2);
}

TEST_F(Hover, ImportButtonFollowsTheSelectionTool) {
    const std::string made = test_support::make_temp_dir("exec");
    const char *dir = made.c_str();
    const char *old = std::getenv("EXEC");
    std::string saved = old ? old : "";
    setenv("EXEC", dir, 1);
    int on = 1, cell = 0;
    Elem_Import_Button_Tool(20, 100, nullptr, 5, &cell, &on);
    SvArea_Node *button = SvArea_Get_Record(h)->last;
    ASSERT_EQ(button->kind, 18);
    EXPECT_EQ(*button->enable, 0);  // no tool in EXEC
    std::string tool = std::string(dir) + "/Vantrel.exe";
    FILE *f = std::fopen(tool.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    Elem_Import_Button_Tool(20, 100, nullptr, 5, &cell, &on);
    EXPECT_EQ(*SvArea_Get_Record(h)->last->enable, 1);
    std::remove(tool.c_str());
    rmdir(dir);
    if (old) setenv("EXEC", saved.c_str(), 1);
    else unsetenv("EXEC");
}

TEST(Binding, HoverFunctionRunsWhileAreasAreBound) {
    plat::script_reset(400, 300);
    int dx = 0, dy = 0;
    for (int i = 0; i < ELEM_MAX_BINDINGS + 3; ++i) Elem_Bind_Area(1, 0, 0, 0, 10, 10, &dx, &dy);
    EXPECT_EQ(Elem_Area_Binding_Count, ELEM_MAX_BINDINGS);  // a full table takes no more
    EXPECT_EQ(Elem_Hover_Active(), 1);
    while (Elem_Unbind_Area() > 0) {}
    EXPECT_EQ(Elem_Hover_Active(), 0);
    EXPECT_EQ(Elem_Unbind_Area(), 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
