// Factor column sets (placement, refusal beyond the reserved columns, header rule, legend), the
// program-hints page (texts, button state, reactivation) and the remark dialog.
#include "elem_context.h"
#include "elem_factor_header.h"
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

// Tests the factor columns, the program-hints page and the remark dialog through what they leave
// behind: return values, changed caller data and nodes in a drawing area. The fixture opens a
// fresh sheet and makes one area current before a test draws. nodes() gathers the nodes of one
// kind in list order, and text() builds on it to find a label by its exact wording, giving null
// when there is none. Tests that draw more than once clear the area in between, so that a search
// cannot hit nodes of an earlier drawing.
struct Factors : ::testing::Test {
    int h = -1;
    void SetUp() override {
        plat::script_reset(1024, 768);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Faktoren", 10, 1);
        h = SvArea_Create(0, 0, 800, 600, 0, 0);
        Elem_Begin_Area(h);
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(1024, 768);
    }
    std::vector<SvArea_Node *> nodes(int kind) {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
            if (n->kind == kind) v.push_back(n);
        return v;
    }
    SvArea_Node *text(const char *t) {
        for (SvArea_Node *n : nodes(1))
            if (n->text && std::strcmp(n->text, t) == 0) return n;
        return nullptr;
    }
};

TEST_F(Factors, ColumnsArePlacedAndTheSetDoesNotOverrun) {
    FactorQuery_Set set;
    FactorQuery_Column *cols = FactorQuery_Init(&set, 3);
    ASSERT_NE(cols, nullptr);
    EXPECT_STREQ(cols[2].description, "Welcher Faktor ?");
    // Init has already placed the reserved columns 68 pixels apart (field 63 plus gap 5), so the
    // third stands at 2 * 68 = 136.
    EXPECT_EQ(cols[2].x, 136);
    // The offset must be set before the columns are added, because Add works out each x from it.
    set.left_offset = 10;
    ASSERT_NE(FactorQuery_Add(&set, "st\x84ndig", "\xE2", "G", "[-]", 6, 63, 5), nullptr);
    ASSERT_NE(FactorQuery_Add(&set, "ver\x84nderlich", "\xE2", "Q", "[-]", 6, 63, 5), nullptr);
    FactorQuery_Column *third = FactorQuery_Add(&set, "Wind", "\xE2", "W", "[-]", 6, 63, 5);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->x, 10 + 8 + 2 * 68);  // 154
    // Three columns were reserved, so a fourth is refused with null and the count stays at 3.
    EXPECT_EQ(FactorQuery_Add(&set, "zuviel", "x", "", "", 6, 63, 5), nullptr);  // beyond the reserve
    EXPECT_EQ(set.count, 3);
    EXPECT_EQ(FactorQuery_Width(&set), 10 + 8 + 3 * 68);
    // texts longer than their fields are cut
    FactorQuery_Set small;
    FactorQuery_Init(&small, 1);
    std::string long_index(30, 'i');
    FactorQuery_Add(&small, "d", "s", long_index.c_str(), "u", 1, 10, 1);
    // Of the 30 characters 9 are kept.
    EXPECT_EQ(std::strlen(small.columns[0].index), 9u);
    FactorQuery_Free(&small);
    FactorQuery_Free(&set);
    EXPECT_EQ(set.count, 0);
}

TEST_F(Factors, HeaderAndLegend) {
    FactorQuery_Set set;
    FactorQuery_Init(&set, 3);
    FactorQuery_Add(&set, "st\x84ndig", "\xE2", "G", "[-]", 6, 63, 5);
    FactorQuery_Add(&set, "", "\xE2", "Q", "[-]", 6, 63, 5);
    FactorQuery_Add(&set, "Wind", "\xE2", "W", "[-]", 6, 63, 5);
    FactorQuery_Draw_Header(20, 100, 0, set.count, set.columns);
    auto rules = nodes(2);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->y, 91);
    EXPECT_EQ(rules[0]->x2, 20 + set.columns[2].x + 63 + 5);
    // Removes the header's nodes, so that the searches below see the legend alone.
    SvArea_Clear(h);
    // a legend of three columns of which the second has no description takes two lines
    EXPECT_EQ(FactorQuery_Draw_Legend(20, 200, set.count, set.columns), 2);
    ASSERT_NE(text("Wind"), nullptr);
    // The column without a description takes no line, so "Wind" is on the second one, 18 pixels
    // below the first at 200.
    EXPECT_EQ(text("Wind")->y, 218);
    EXPECT_EQ(text("Wind")->x, 20 + 50);
    FactorQuery_Free(&set);
}

TEST_F(Factors, ProgramHintsPage) {
    // A 1 marks an active hint and a 0 a deactivated one. {0, 1, 0, 1} has two zeros, which gives
    // "sind", "zwei" and the plural on the button; with no zeros the button is disabled.
    const struct {
        int hints[4];
        const char *line1_end, *count, *button;
        int enabled;
    } cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {{1, 0, 1, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
        {{0, 1, 0, 1}, "sind", "zwei", "2 Hinweise wieder aktivieren", 1},
    };
    for (const auto &c : cases) {
        int hints[4];
        // The page may write to the flags, as the reactivation below shows, so it gets a copy of
        // the constant case.
        std::memcpy(hints, c.hints, sizeof hints);
        SvArea_Clear(h);
        Elem_Program_Hints_Page(h, hints, 600);
        std::string line1 = std::string("Von insgesamt vier m\x94glichen Programmhinweisen ") + c.line1_end;
        EXPECT_NE(text(line1.c_str()), nullptr) << c.count;
        EXPECT_NE(text(c.count), nullptr) << c.count;
        EXPECT_NE(text("deaktiviert."), nullptr);
        EXPECT_STREQ(Elem_Program_Hints_Button_Text(), c.button);
        auto buttons = nodes(18);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(*buttons[0]->enable, c.enabled) << c.button;
    }
    int hints[4] = {0, 0, 1, 0};
    *Elem_Program_Hints_Reactivation_Cell() = 1;  // the button was clicked
    SvArea_Clear(h);
    Elem_Program_Hints_Page(h, hints, 600);
    for (int v : hints) EXPECT_EQ(v, 1);
    // The click is used up by the drawing that acts on it; a cell left at 1 would reactivate the
    // hints again next time.
    EXPECT_EQ(*Elem_Program_Hints_Reactivation_Cell(), 0);
}

TEST_F(Factors, RemarkDialogReplacesTheTextOnlyWhenConfirmed) {
    SvArea_Close_All();
    plat::script_reset(1024, 768);
    char *text = strdup("erste Fassung");
    char *before = text;
    plat::script_code(100);
    EXPECT_EQ(Elem_Remark_Dialog(&text), 0);
    // Compares the pointers, not the text: after a cancel the caller still holds the very same
    // block.
    EXPECT_EQ(text, before);
    plat::script_code(200);
    EXPECT_EQ(Elem_Remark_Dialog(&text), 1);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "erste Fassung");
    // A confirmed dialog may have put another block in place, so the pointer is freed through text
    // and not through before.
    std::free(text);
    char *none = nullptr;
    plat::script_code(200);
    EXPECT_EQ(Elem_Remark_Dialog(&none), 1);
    // Confirming with no earlier text yields a new string holding just a line break, which the
    // caller must free.
    EXPECT_STREQ(none, "\n");
    std::free(none);
    EXPECT_EQ(Elem_Remark_Dialog(nullptr), 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
