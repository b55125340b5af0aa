// The weld rules as the weld input block applies them after an edit: registered by the weld checks,
// run without plates, list or messages; also the page edit followed by the rules.
#include "page_block_fixture.h"

#include "weld_page.h"
#include "weld_record.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(WeldPageRules, AppliedWithoutPlates) {
    struct Case {
        const char *name;
        int kind, full_pen;
        double angle, d, l;
        double angle_after, l_after;
    } cases[] = {
        {"fillet angle 0 becomes 90", WELD_FILLET, 0, 0, 0, 0, 90, 0},
        {"fillet angle outside 60..120 kept without plates", WELD_FILLET, 0, 150, 0, 0, 150, 0},
        {"butt weld keeps 0", WELD_BUTT, 0, 0, 0, 0, 0, 0},
        {"full-penetration butt weld keeps 0", WELD_BUTT, 1, 0, 0, 0, 0, 0},
        {"slot weld gets 90", WELD_SLOT, 0, 30, 20, 10, 90, 10},
        {"plug hole shorter than its diameter", WELD_PLUG, 0, 0, 20, 10, 90, 20},
        {"plug hole long enough", WELD_PLUG, 0, 90, 20, 30, 90, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Weld_Record w{};
        w.kind = c.kind, w.full_pen = c.full_pen, w.angle = c.angle, w.d = c.d, w.l = c.l, w.a = 5;
        Weld_Page_Apply_Rules(&w);
        EXPECT_DOUBLE_EQ(w.angle, c.angle_after);
        EXPECT_DOUBLE_EQ(w.l, c.l_after);
        EXPECT_DOUBLE_EQ(w.a, 5);
    }
    Weld_Page_Apply_Rules(nullptr);
    Weld_Page_Hook();
}

using WeldPageEdit = Page_Block_Test;

TEST_F(WeldPageEdit, TypedAngleThenTheRules) {
    Weld_Record w{};
    WeldChk_Init_Weld(&w);
    struct Step {
        const char *typed;
        double on_page, after_rules;
    } steps[] = {{"150", 120, 120}, {"30", 60, 60}, {"0.05", 0, 90}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.typed);
        SvArea_Clear(h);
        int y = 20;
        Weld_Build_Page(&w, h, 20, &y, 25, 20, 0, 1, 0, "w");
        type_into(field_of(&w.angle), s.typed);
        EXPECT_DOUBLE_EQ(w.angle, s.on_page);
        Weld_Page_Apply_Rules(&w);
        EXPECT_DOUBLE_EQ(w.angle, s.after_rules);
    }
    // a butt weld keeps its 0 and shows the thickness formula of a welded butt joint
    SvArea_Clear(h);
    w.kind = WELD_BUTT, w.full_pen = 1, w.angle = 0;
    Weld_Page_Apply_Rules(&w);
    EXPECT_DOUBLE_EQ(w.angle, 0);
    int y = 20;
    Weld_Build_Page(&w, h, 20, &y, 25, 20, 0, 1, 0, "w");
    EXPECT_NE(text(" = min(t  ,t  )"), nullptr);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
