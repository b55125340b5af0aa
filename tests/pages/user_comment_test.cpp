// Remarks: word wrapping to a pixel width (fixed test metrics of 10 pixels a character), the
// output into the list with and without the logo, the editor dialog's cancel and confirm, and
// the print-control rule that remarks of up to four characters become none.
#include "user_comment.h"

#include "olist_para.h"
#include "olist_test_util.h"
#include "oliprops_page.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Wrap : ::testing::Test {
    void SetUp() override {
        plat::script_reset(800, 600);
        plat::set_fixed_font_metrics(10);
    }
    void TearDown() override { plat::set_fixed_font_metrics(0); }
    static std::vector<std::string> pieces(const char *text, int width) {
        std::vector<std::string> out;
        Kit_Wrap_Text(text, width, [](const char *p, int n, void *u) {
            static_cast<std::vector<std::string> *>(u)->emplace_back(p, (size_t)n);
        }, &out);
        return out;
    }
};

TEST_F(Wrap, PiecesByWidthBlanksAndLineBreaks) {
    using V = std::vector<std::string>;
    const struct {
        const char *text;
        int width;
        V expected;
    } cases[] = {
        {"a\n\nb", 600, V{"a", "", "b"}},
        {"ab\n\ncd", 600, V{"ab", "", "cd"}},
        {"\nab", 600, V{"", "ab"}},
        {"ab\n", 600, V{"ab"}},                             // a final line break gives no empty piece
        {"eins zwei drei", 95, V{"eins zwei ", "drei"}},      // cut after the last blank that fits
        {"Stahlbaukonstruktion", 55, V{"Stahlb", "aukons", "trukti", "on"}},  // cut hard where 55 px were exceeded
        {"", 600, V{}},
    };
    for (const auto &c : cases) EXPECT_EQ(pieces(c.text, c.width), c.expected) << c.text;
}

TEST_F(Wrap, ListGetsOneLinePerPieceWithABlankForEmptyOnes) {
    std::string s = olist_test::written([](FILE *f) {
        OList_Reset_Paragraph_Format();
        Kit_Write_User_Comment(f, "a\n\nb");
        OList_End_Paragraph(f);
    });
    size_t a = s.find("a\n"), blank = s.find(" \n", a), b = s.find("b\n", blank);
    ASSERT_NE(a, std::string::npos) << s;
    ASSERT_NE(blank, std::string::npos) << s;
    ASSERT_NE(b, std::string::npos) << s;
}

TEST_F(Wrap, BlocksWriteNothingForEmptyTexts) {
    for (const char *t : {(const char *)nullptr, "", " ", "\n"}) {
        EXPECT_EQ(olist_test::written([&](FILE *f) { Kit_Write_User_Comment_Block(f, t); }), "");
        EXPECT_EQ(olist_test::written([&](FILE *f) { Kit_Write_User_Comment_Plain(f, t); }), "");
    }
    std::string s = olist_test::written([](FILE *f) { Kit_Write_User_Comment_Block(f, "Hinweis"); });
    EXPECT_NE(s.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("Hinweis"), std::string::npos);
    EXPECT_EQ(Kit_Comment_Wrap_Width(), 600);
    std::string plain = olist_test::written([](FILE *f) { Kit_Write_User_Comment_Plain(f, "Hinweis"); });
    EXPECT_EQ(plain.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(Kit_Comment_Wrap_Width(), 675);
    Kit_Set_Comment_Wrap_Width(600);
}

TEST_F(Wrap, WrappedTextNodesAdvanceForEveryPiece) {
    SvArea_Close_All();
    int area = SvArea_Create(0, 0, 500, 400, 0, 0);
    int y = 10;
    Kit_Add_Wrapped_Text(area, 5, &y, 600, "a\n\nb", 4096, BLACK_CI, 14);
    EXPECT_EQ(y, 10 + 3 * 14);
    std::vector<int> ys;
    for (SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next) ys.push_back(n->y);
    EXPECT_EQ(ys, (std::vector<int>{10, 38}));
    SvArea_Close_All();
}

// The editor sheet on an 800 x 600 screen: 550 wide (the screen height minus 50, as the height
// minus 49 is not above 600) and 400 high around the centre; the view area from (130, 134) to
// (669, 494); the confirm button at content (vw - 40, 15).
struct CommentEditor : ::testing::Test {
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
    }
    void confirm() {
        int vw = 669 - 130;
        plat::script_click(130 + vw - 40 + 18, 134 + 15 + 18);
    }
};

TEST_F(CommentEditor, CancelKeepsTheCallersTextConfirmGivesANewCopy) {
    plat::script_code(2);  // the window's break button
    EXPECT_EQ(Kit_Edit_User_Comment(nullptr, "Vorbemerkungen"), nullptr);
    char *text = strdup("Bauteil aus S355");
    plat::script_code(2);
    EXPECT_EQ(Kit_Edit_User_Comment(text, "Vorbemerkungen"), text);
    confirm();
    char *copy = Kit_Edit_User_Comment(text, "Vorbemerkungen");  // frees text
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "Bauteil aus S355");
    std::free(copy);
}

TEST_F(CommentEditor, PrintControlDropsRemarksOfFourCharactersOrLess) {
    const struct {
        const char *remarks;
        const char *kept;
    } cases[] = {{"abc", nullptr}, {"abcd", nullptr}, {"abcde", "abcde"}};
    for (const auto &c : cases) {
        Oliprops_Record r{};
        Oliprops_Init(&r);
        r.remarks = strdup(c.remarks);
        *Oliprops_Remarks_Button_Cell() = 1;
        confirm();
        EXPECT_EQ(Oliprops_Page_Sync(&r), 1);
        EXPECT_EQ(*Oliprops_Remarks_Button_Cell(), 0);
        if (c.kept) EXPECT_STREQ(r.remarks, c.kept);
        else EXPECT_EQ(r.remarks, nullptr) << c.remarks;
        Oliprops_Init(&r);
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
