// Test helper of the register pages: the example record read into the program's record, a
// headless 1280 x 1024 sheet with one view area as the main loop makes it, lookups into the
// display list, and scripted clicks handled as the work area hands them over.
#pragma once

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "gfx_colours.h"
#include "konsole_page_state.h"
#include "konsole_pages.h"
#include "main_start.h"
#include "plat_headless.h"
#include "profil.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace page_test {

enum { NODE_TEXT = 1, NODE_CHECK_BOX = 7, NODE_RADIO = 8, NODE_FIELD = 10 };

inline std::string example_text() {
    std::ifstream in(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads an input file's text into the record; the read's result.
inline int read_into(const std::string &text, Konsole_Record *r) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    const int rc = Konsole_Read_Record(f, r);
    std::fclose(f);
    return rc;
}

inline std::string write_text(Konsole_Record *r) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write_Record(f, r), 0);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

struct Pages : ::testing::Test {
    static constexpr int kW = 1280, kH = 1024;
    int area = -1;
    Konsole_Record *r = nullptr;

    void SetUp() override {
        unsetenv("DATA");
        unsetenv("DRAM");
        plat::script_reset(kW, kH);
        SvArea_Close_All();
        Gfx_Init_Screen_Colours();
        r = Main_Get_Record();
        Konsole_Free_Record(r);
        Konsole_Init_Record(r);
        ASSERT_EQ(read_into(example_text(), r), 0);
        // the failing checks a run before found for the program's record are not this record's
        Tab_Find_Failures(nullptr);
        // nor is a fault of the profile catalogue that a run before met (the record is read
        // without DATA: its sections are those of its file)
        Profil_Catalogue_Fault_Clear();
        Tab_Load_Page_State(r);
        Define_Prop_Sheet(0, 0, kW - 1, kH - 1, 0, 0, "", 120, 1);
        area = SvArea_Create(9, 55, kW - 14, kH - 14, 1, 1);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        SvArea_Close_All();
        Undefine_Prop_Sheet();
        Tab_Forget_Page_State();
        plat::script_reset(kW, kH);
    }
    // Builds register member 1..7 as the main loop does (cleared area, drawer, extent).
    void build(int member) {
        SvArea_Clear(area);
        switch (member) {
        case 1: Tab_Draw_General(area, 0, 0, kW - 1, kH - 1); break;
        case 2: Tab_Draw_Column(area, 0, 0, kW - 1, kH - 1); break;
        case 3: Tab_Draw_Right_Connection(area, 0, 0, kW - 1, kH - 1); break;
        case 4: Tab_Draw_Left_Connection(area, 0, 0, kW - 1, kH - 1); break;
        default: Tab_Draw_Results(area); break;
        }
        SvArea_Apply_Extent(area);
    }
    std::vector<SvArea_Node *> nodes(int kind) {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next)
            if (n->kind == kind) v.push_back(n);
        return v;
    }
    // the text nodes with exactly this text (code page 850)
    std::vector<SvArea_Node *> texts(const char *t) {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n : nodes(NODE_TEXT))
            if (n->text && std::strcmp(n->text, t) == 0) v.push_back(n);
        return v;
    }
    SvArea_Node *text(const char *t) {
        auto v = texts(t);
        return v.empty() ? nullptr : v[0];
    }
    // the check box or radio button with this label
    SvArea_Node *button(const char *label) {
        for (int kind : {NODE_CHECK_BOX, NODE_RADIO})
            for (SvArea_Node *n : nodes(kind))
                if (n->text && std::strcmp(n->text, label) == 0) return n;
        return nullptr;
    }
    SvArea_Node *field_of(const double *target) {
        for (SvArea_Node *n : nodes(NODE_FIELD))
            if (n->value == target) return n;
        return nullptr;
    }
    void click_at(int x, int y) {
        int sx = 0, sy = 0;
        SvArea_Screen_Position(SvArea_Get_Record(area), x, y, &sx, &sy);
        plat::script_click(sx, sy);
    }
    // a click on a check box or radio button, handled by the area
    bool press(SvArea_Node *b) {
        if (!b) return false;
        click_at(b->x - 10, b->y - 4);
        return SvArea_Handle_Event(area) != 0;
    }
    // paints the area and checks that the texts were drawn and a PNG of the screen is written
    void expect_drawn_png(const char *name, std::initializer_list<const char *> drawn) {
        plat::clear_texts_drawn();
        SvArea_Apply_Extent(area);
        for (const char *t : drawn) EXPECT_NE(plat::find_drawn_text(t), nullptr) << name << ": " << t;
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

} // namespace page_test
