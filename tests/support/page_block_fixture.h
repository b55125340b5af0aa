// A small headless page for the input blocks of the materials pages: one view area on a sheet,
// lookups into its display list, and scripted clicks and typed values handled as the page cycle
// hands them over.
#pragma once

#include "gfx_colours.h"
#include "mat_page.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "plate_page.h"
#include "svarea.h"
#include "vexowin.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

enum { NODE_TEXT = 1, NODE_CHECK_BOX = 7, NODE_RADIO = 8, NODE_FIELD = 10, NODE_TEXT_FIELD = 15, NODE_CHOICE = 16 };

struct Page_Block_Test : ::testing::Test {
    static constexpr int kLeft = 10, kTop = 30;
    int h = -1;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Gfx_Init_Screen_Colours();
        Gfx_Reset_Page_Item_List();
        CurOb_Set_Application_Number(0);
        Plate_Set_Page_Layout(0);
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Bleche", 10, 1);
        h = SvArea_Create(kLeft, kTop, 790, 590, 0, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        SvArea_Close_All();
        Undefine_Prop_Sheet();
        CurOb_Set_Application_Number(0);
        Plate_Set_Page_Layout(0);
        plat::script_reset(800, 600);
    }
    std::vector<SvArea_Node *> nodes(int kind) {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
            if (n->kind == kind) v.push_back(n);
        return v;
    }
    int count() {
        int n = 0;
        for (SvArea_Node *p = SvArea_Get_Record(h)->first; p; p = p->next) ++n;
        return n;
    }
    // first text node with exactly this text (code page 850)
    SvArea_Node *text(const char *t) {
        for (SvArea_Node *n : nodes(NODE_TEXT))
            if (n->text && std::strcmp(n->text, t) == 0) return n;
        return nullptr;
    }
    std::vector<SvArea_Node *> texts(const char *t) {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n : nodes(NODE_TEXT))
            if (n->text && std::strcmp(n->text, t) == 0) v.push_back(n);
        return v;
    }
    SvArea_Node *field_of(const double *target) {
        for (SvArea_Node *n : nodes(NODE_FIELD))
            if (n->value == target) return n;
        return nullptr;
    }
    // check box, radio button or choice list bound to the cell
    SvArea_Node *bound_to(const int *target, int kind) {
        for (SvArea_Node *n : nodes(kind))
            if (n->target == target) return n;
        return nullptr;
    }
    SvArea_Node *button(const char *label) {
        for (int kind : {NODE_CHECK_BOX, NODE_RADIO})
            for (SvArea_Node *n : nodes(kind))
                if (n->text && std::strcmp(n->text, label) == 0) return n;
        return nullptr;
    }
    void click_at(int x, int y) {
        SvArea_Apply_Extent(h);
        int sx = 0, sy = 0;
        SvArea_Screen_Position(SvArea_Get_Record(h), x, y, &sx, &sy);
        plat::script_click(sx, sy);
    }
    // a click on a field, the typed text ended by Enter; the box that says what became of a
    // refused or corrected value is answered, and told says whether one came
    void type_into(SvArea_Node *field, const char *typed) {
        ASSERT_NE(field, nullptr);
        click_at(field->x + 5, field->y - 3);
        plat::script_edit(typed, KEY_ENTER);
        const std::size_t boxes = plat::headless::boxes().size();
        plat::headless::queue_ok();
        SvArea_Handle_Event(h);
        plat::headless::drop_script();
        told = plat::headless::boxes().size() > boxes;
    }
    bool told = false;
    // a click on a check box or radio button
    void press(SvArea_Node *b) {
        ASSERT_NE(b, nullptr);
        click_at(b->x - 10, b->y - 4);
        SvArea_Handle_Event(h);
    }
    // opens a choice list and clicks the entry in its pop-up (opened below the list)
    void choose(SvArea_Node *list, int entry) {
        ASSERT_NE(list, nullptr);
        SvArea_Apply_Extent(h);
        int sx = 0, sy = 0;
        SvArea_Screen_Position(SvArea_Get_Record(h), list->x, list->y, &sx, &sy);
        int count = list->aux3;
        ASSERT_LT(count * 13 + 6, 600 - sy - 30) << "the pop-up must open below the list";
        plat::script_click(sx + 5, sy - 3);
        int top = sy + 5;
        plat::script_click(sx + 3, top + 3 + 13 * entry + 6);
        SvArea_Handle_Event(h);
    }
    // draws the page, checks that the texts were drawn and that a PNG of the screen is written
    void expect_drawn_png(const char *name, std::initializer_list<const char *> drawn) {
        SvArea_Apply_Extent(h);
        for (const char *t : drawn) EXPECT_NE(plat::find_drawn_text(t), nullptr) << t;
        std::string path = testing::TempDir() + name + std::to_string(getpid()) + ".png";
        ASSERT_TRUE(plat::snapshot_png(path.c_str()));
        FILE *f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        unsigned char head[8] = {0};
        EXPECT_EQ(std::fread(head, 1, 8, f), 8u);
        std::fclose(f);
        std::remove(path.c_str());
        EXPECT_EQ(std::string(reinterpret_cast<char *>(head), 8), std::string("\x89PNG\r\n\x1a\n", 8));
    }
};
