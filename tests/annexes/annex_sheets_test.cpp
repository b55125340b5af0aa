// The annex parameter sheets built headless: fields shown but locked on a built-in annex, a value
// typed into a field landing in the block, the rows a registry entry leaves, the EN 1995, EN 1996
// and EN 1999 pages, and the drawn EN 1993 page as a PNG.
#include "annex_sheets.h"
#include "app_numbers.h"

#include "annex_active.h"
#include "annex_ec5_pictures.h"
#include "annex_registry.h"
#include "plat_picture.h"
#include "plat_script.h"
#include "svarea.h"
#include "temp_dir.h"
#include "vexowin.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct NadParameterSheets : ::testing::Test {
    int h = -1;
    void SetUp() override {
        unsetenv("EXEC");
        unsetenv("DATA");
        unsetenv("DRAM");
        CurOb_Set_Application_Number(0);
        Nad_Registry_Test_Reset();
        Nad_Test_Reset();
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Nationaler Anhang", 10, 1);
        h = SvArea_Create(10, 30, 790, 590, 0, 1);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        SvArea_Close_All();
        Undefine_Prop_Sheet();
        unsetenv("EXEC");
        CurOb_Set_Application_Number(0);
        Nad_Registry_Test_Reset();
        Nad_Test_Reset();
    }
    // A registry entry of the running program.
    void registry(const std::string &definition) {
        const std::string exec = test_support::make_temp_dir("nadsheet");
        std::filesystem::create_directories(exec + "/p");
        std::ofstream(exec + "/p/APP181.DEF") << definition;
        setenv("EXEC", exec.c_str(), 1);
        CurOb_Set_Application_Number(APP_BRACKET);
        Nad_Registry_Test_Reset();
    }
    std::vector<SvArea_Node *> nodes(int kind) {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
            if (n->kind == kind) v.push_back(n);
        return v;
    }
    // Whether a text, a check box or radio label holds the part.
    bool shows(const std::string &part) {
        for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
            if ((n->kind == 1 || n->kind == 7 || n->kind == 8) && n->text && std::string(n->text).find(part) != std::string::npos)
                return true;
        return false;
    }
    SvArea_Node *field_of(const double *target) {
        for (SvArea_Node *n : nodes(10))
            if (n->value == target) return n;
        return nullptr;
    }
    void type_into(SvArea_Node *field, const char *typed) {
        SvArea_Scroll_Into_View(h, field->x - 10, field->y - 15, field->x + 60, field->y + 6);
        int sx = 0, sy = 0;
        SvArea_Screen_Position(SvArea_Get_Record(h), field->x + 5, field->y - 3, &sx, &sy);
        plat::script_click(sx, sy);
        plat::script_edit(typed, KEY_ENTER);
        SvArea_Handle_Event(h);
    }
};

TEST_F(NadParameterSheets, FieldsLockedOnABuiltInAnnexAndEditableOnAUserAnnex) {
    Nad_EC3_Block b;
    Nad_EC3_Defaults(&b);
    Nad_EC3_Sheets_Build(h, &b, 0);
    const std::vector<SvArea_Node *> fields = nodes(10);
    ASSERT_GE(fields.size(), 30u);   // every value of the block, no registry: every section
    for (SvArea_Node *f : fields) EXPECT_EQ(*f->enable, 0);
    type_into(field_of(&b.ec3_1.gamma_M1), "1.1");
    EXPECT_EQ(plat::script_pending(), 1u);   // the field did not open: the typed answer stays unused
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M1, 1.0);

    plat::script_reset(800, 600);
    Nad_EC3_Sheets_Build(h, &b, 1);
    type_into(field_of(&b.ec3_1.gamma_M1), "1.1");
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M1, 1.1);
    // f can be changed only once it is given, k_c only when it does not come from Table 6.6
    EXPECT_EQ(*field_of(&b.ec3_1.f)->enable, 0);
    EXPECT_EQ(*field_of(&b.ec3_1.kc)->enable, 0);
    b.ec3_1.f_given = 1, b.ec3_1.kc_from_table = 0;
    Nad_EC3_Sheets_Build(h, &b, 1);
    EXPECT_EQ(*field_of(&b.ec3_1.f)->enable, 1);
    EXPECT_EQ(*field_of(&b.ec3_1.kc)->enable, 1);
    // the EN 1993-1-8/1-5/1-9/6 page alone
    SvArea_Clear(h);
    int y = 20;
    Nad_EC3_8_Sheet(h, &y, &b.ec3_8, 1);
    SvArea_Apply_Extent(h);
    type_into(field_of(&b.ec3_8.gamma_Mf_sl_high), "1.4");
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_Mf_sl_high, 1.4);
}

TEST_F(NadParameterSheets, RowsOfTheRegistryEntry) {
    registry("#NADS -1\n0 0 0 1 0 0 0 0 0 0\n");
    Nad_EC3_Block b;
    Nad_EC3_Defaults(&b);
    Nad_EC3_Sheets_Build(h, &b, 1);
    EXPECT_TRUE(shows("EN 1993-1-1 (Eurocode 3, Grundnorm)"));
    EXPECT_TRUE(shows("Teilsicherheitsbeiwerte f\x81r"));
    EXPECT_TRUE(shows("st\x84ndige und vor\x81"));
    EXPECT_EQ(nodes(10).size(), 2u);
    EXPECT_NE(field_of(&b.ec3_1.gamma_M0), nullptr);
    EXPECT_NE(field_of(&b.ec3_1.gamma_M1), nullptr);
    for (const char *absent : {"Bruchversagen", "5.3.2", "6.3.2.2", "au\xE1" "ergew", "Brandfall", "EN 1993-1-8",
                               "EN 1993-1-5", "EN 1993-1-9", "EN 1993-6"})
        EXPECT_FALSE(shows(absent)) << absent;
    // the bracket's rules: the short head, gamma_M2 with its wording, the 1-8, 1-5 and 1-9 sections
    registry("#NADS -1\n0 0 1010000000000000000000000000001 11110011000 0 0 0 0 0 0\n");
    Nad_EC3_Sheets_Build(h, &b, 1);
    EXPECT_FALSE(shows("st\x84ndige und vor\x81"));
    EXPECT_TRUE(shows("Schwei\xE1naht, Blech auf Lochleibung"));
    for (const char *part : {"EN 1993-1-8", "EN 1993-1-5", "EN 1993-1-9", "Verankerung"}) EXPECT_TRUE(shows(part)) << part;
    EXPECT_FALSE(shows("EN 1993-6"));
}

TEST_F(NadParameterSheets, OtherEurocodePages) {
    Nad_EC6_Block e6;
    Nad_EC6_Defaults(&e6);
    Nad_EC6_Sheet(h, &e6, 1);
    EXPECT_EQ(nodes(10).size(), 4u);   // no registry entry: every row
    EXPECT_TRUE(shows("Erdbeben"));
    // a program without rules of its own: the accidental and earthquake rows only for 94 and 100
    registry("#NADS 1\n");
    Nad_EC6_Sheet(h, &e6, 1);
    EXPECT_EQ(nodes(10).size(), 2u);
    EXPECT_FALSE(shows("Erdbeben"));
    EXPECT_TRUE(shows("2.4.4"));
    Nad_EC9_Block e9;
    Nad_EC9_Defaults(&e9);
    Nad_EC9_Sheet(h, &e9, 1);
    EXPECT_EQ(nodes(10).size(), 10u);
    type_into(field_of(&e9.C), "1.3");
    EXPECT_DOUBLE_EQ(e9.C, 1.3);
    // EN 1995: the German k_cr rule is a switch of the sheet that sets the rule number
    Nad_EC5_Block e5;
    Nad_EC5_Defaults(&e5);
    Nad_EC5_Sheet(h, &e5, 1);
    SvArea_Node *kcr = nullptr;
    for (SvArea_Node *n : nodes(7))
        if (std::string(n->text).find("cr nach NA-DE") != std::string::npos) kcr = n;
    ASSERT_NE(kcr, nullptr);
    ASSERT_NE(kcr->check, nullptr);
    *kcr->target = 1;
    kcr->check(kcr->target);
    EXPECT_EQ(e5.kcr_rule, 2);
    EXPECT_NE(field_of(&e5.k_mod[4][2]), nullptr);
    EXPECT_NE(field_of(&e5.gamma_M_clt), nullptr);
}

// Without the strip of the data folder the EN 1995 sheet shows the program's own pictures: each of
// the nine kinds is its band of the strip (formula or table head in black on white), painted at its
// section's place; kinds outside 1..9 draw nothing.
TEST_F(NadParameterSheets, EN1995PicturesDrawnByTheProgram) {
    const std::string strip = Nad_EC5_Picture_Strip();
    PlatPicture pic;
    ASSERT_TRUE(Plat_Load_Picture(strip, pic)) << strip;
    EXPECT_EQ(pic.w, 376);
    EXPECT_EQ(pic.h, 1049);
    const int top[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};
    const int height[9] = {130, 95, 60, 105, 123, 157, 129, 112, 109};
    for (int k = 0; k < 9; ++k) {
        int dark = 0;
        for (int y = top[k]; y < top[k] + height[k]; ++y)
            for (int x = 0; x < pic.w; ++x) dark += (pic.px[(std::size_t)y * pic.w + x] & 0xFFFFFFu) < 0x404040u;
        EXPECT_GT(dark, 200) << "kind " << k + 1;  // its texts
    }

    Nad_EC5_Block e5;
    Nad_EC5_Defaults(&e5);
    Nad_EC5_Sheet(h, &e5, 1);
    std::vector<SvArea_Node *> pictures;
    for (SvArea_Node *n : nodes(4))
        if (n->paint == Nad_EC5_Picture_Callback) pictures.push_back(n);
    ASSERT_EQ(pictures.size(), 9u);
    plat::clear_texts_drawn();
    SvArea_Apply_Extent(h);
    EXPECT_EQ(plat::find_drawn_text("EC5MassoNads.bmp"), nullptr);  // no placeholder frame
    // painted straight onto the screen: the band of kind 1 is there, a kind out of range adds nothing
    pxFgc(Plat_Rgb(255, 0, 255));
    pxRect(0, 0, 399, 1099);
    int kind = 1;
    Nad_EC5_Picture_Callback(10, 10, 10 + 367, 10 + 129, &kind);
    int dark = 0, magenta = 0;
    for (int y = 10; y < 140; ++y)
        for (int x = 10; x < 378; ++x) {
            const unsigned c = plat::pixel_rgb(x, y);
            dark += c < 0x404040u;
            magenta += c == 0xFF00FFu;
        }
    EXPECT_GT(dark, 200);
    EXPECT_EQ(magenta, 0);
    kind = 10;
    pxRect(0, 0, 399, 1099);
    Nad_EC5_Picture_Callback(10, 10, 10 + 367, 10 + 129, &kind);
    EXPECT_EQ(plat::pixel_rgb(50, 50), 0xFF00FFu);
}

TEST_F(NadParameterSheets, DrawnPageAsPng) {
    Nad_EC3_Block b;
    Nad_EC3_Defaults(&b);
    plat::clear_texts_drawn();
    Nad_EC3_Sheets_Build(h, &b, 1);
    for (const char *t : {"EN 1993-1-1 (Eurocode 3, Grundnorm)", "Querschnittsversagen", "Knicklinie a0", " 1.25",
                          "1/350"})
        EXPECT_NE(plat::find_drawn_text(t), nullptr) << t;
    const std::string path = test_support::temp_file_path("annex_sheet.png");
    ASSERT_TRUE(plat::snapshot_png(path.c_str()));
    std::ifstream png(path, std::ios::binary);
    char head[8] = {};
    png.read(head, 8);
    EXPECT_EQ(std::string(head, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
