// The weld block built headless: the compact throat row, the full form per weld type, the row bits
// of the callers, the value checks of throat and angle fields with typed values, clicks on the type
// buttons, and the drawn page.
#include "page_block_fixture.h"

#include "plat_cp850.h"
#include "weld_page.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using WeldBlock = Page_Block_Test;

// Value initialisation leaves full_length and full_pen at 0. The lengths are non-zero so that a
// test can see when building the page resets them.
Weld_Record weld(int kind, double angle = 90) {
    Weld_Record w{};
    w.kind = kind, w.a = 5, w.e = 0, w.l_w = 120, w.angle = angle, w.d = 20, w.l = 40;
    return w;
}

// Builds at x 100 with 25 px rows and a 20 px button pitch, and returns the y below the last row.
// The nodes point into the record, so it must outlive them, and a second build needs SvArea_Clear
// first unless both blocks are wanted on the page.
int build(WeldBlock &t, Weld_Record *w, int bits, const char *sub = "", int editable = 1, int y0 = 50) {
    int y = y0;
    // The builder advances y in place and returns the same pointer, which lets callers chain
    // blocks.
    EXPECT_EQ(Weld_Build_Page(w, t.h, 100, &y, 25, 20, 0, editable, bits, sub), &y);
    return y;
}

// Row bits of -1 select the compact form. The record starts with a different type, length, switch
// and angle on purpose, because building the page must itself reset them to a full-length fillet
// weld at 90 degrees.
TEST_F(WeldBlock, CompactFormIsOneThroatRow) {
    for (int kind : {WELD_FILLET, WELD_BUTT, WELD_PLUG}) {
        SCOPED_TRACE(kind);
        // Without clearing, the nodes of the previous pass would be counted too and would still
        // point at that pass's destroyed record.
        SvArea_Clear(h);
        Weld_Record w = weld(kind, 45);
        w.full_length = 0, w.full_pen = 1;
        EXPECT_EQ(build(*this, &w, -1, "w"), 50 + 25);
        EXPECT_EQ(w.kind, WELD_FILLET);
        EXPECT_DOUBLE_EQ(w.l_w, 0);
        EXPECT_EQ(w.full_length, 1);
        EXPECT_DOUBLE_EQ(w.angle, 90);
        EXPECT_EQ(count(), 4);  // "a", subscript, field, "mm"
        SvArea_Node *a = text("a"), *sub = text("w"), *mm = text("mm"), *f = field_of(&w.a);
        ASSERT_TRUE(a && sub && mm && f);
        EXPECT_EQ(a->x, 100 - 25);
        EXPECT_EQ(sub->y, a->y + 2);
        EXPECT_GT(sub->x, a->x);
        EXPECT_EQ(f->x, 100);
        EXPECT_EQ(mm->x, 100 + 65);
        // The compact row has the same sign check as the full form, so a negative throat is turned
        // positive here as well.
        EXPECT_EQ(f->check, &Weld_Check_Throat_Sign);
    }
}

// Typing goes through the field's check and then into the record. The sign of a throat is dropped,
// while a fillet angle is limited to 60 to 120 degrees, except that values below 0.1 become 0.
TEST_F(WeldBlock, TypedThroatAndAngleValuesAreCorrected) {
    Weld_Record w = weld(WELD_FILLET);
    build(*this, &w, 0);
    type_into(field_of(&w.a), "-6");
    EXPECT_DOUBLE_EQ(w.a, 6);
    struct Case {
        const char *typed;
        double angle;
    } cases[] = {{"150", 120}, {"30", 60}, {"0.05", 0}, {"95", 95}};
    for (const Case &c : cases) {
        type_into(field_of(&w.angle), c.typed);
        EXPECT_DOUBLE_EQ(w.angle, c.angle) << c.typed;
    }
    // a plug weld's thickness field has no check
    SvArea_Clear(h);
    Weld_Record p = weld(WELD_PLUG);
    build(*this, &p, 0);
    type_into(field_of(&p.a), "-3");
    EXPECT_DOUBLE_EQ(p.a, -3);
}

// Calls the checks directly to pin their limits. Each one corrects the value in place. For a
// fillet weld 0.05 means 0, but 0.1 already counts as an angle and is raised to 60. A butt weld
// accepts angles up to 179, and 179.5 falls back to 0.
TEST_F(WeldBlock, AngleChecks) {
    struct Case {
        SvArea_Value_Check check;
        double in, out;
    } cases[] = {
        {Weld_Check_Angle_Butt, 0.05, 0},    {Weld_Check_Angle_Butt, 179.5, 0},   {Weld_Check_Angle_Butt, 179, 179},
        {Weld_Check_Angle_Butt, 60, 60},     {Weld_Check_Angle_Right, 0.09, 0},   {Weld_Check_Angle_Right, 45, 90},
        {Weld_Check_Angle_Fillet, -5, 0},    {Weld_Check_Angle_Fillet, 0.1, 60},  {Weld_Check_Angle_Fillet, 121, 120},
        {Weld_Check_Throat_Sign, -4.5, 4.5}, {Weld_Check_Throat_Sign, -1e9, 1e5},  // the record's length range
    };
    for (const Case &c : cases) {
        double v = c.in;
        c.check(&v);
        EXPECT_DOUBLE_EQ(v, c.out) << c.in;
    }
}

TEST_F(WeldBlock, FullFormFilletWeld) {
    Weld_Record w = weld(WELD_FILLET);
    int y = build(*this, &w, 0, "w");
    // four type buttons at x + 20, then an empty row
    const char *types[4] = {"Kehlnaht", "Stumpfnaht", "Schlitznaht", "Lochschwei\xE1ung"};
    // The values follow the drawn order of the buttons, slot before plug, and must stay in step
    // with the captions above.
    int values[4] = {WELD_FILLET, WELD_BUTT, WELD_SLOT, WELD_PLUG};
    for (int i = 0; i < 4; ++i) {
        SvArea_Node *b = button(types[i]);
        ASSERT_NE(b, nullptr) << types[i];
        EXPECT_EQ(b->x, 120);
        EXPECT_EQ(b->y, 50 + 20 * i);
        // A type button stores its aux value in the target, so all four share w.kind and differ
        // only in aux.
        EXPECT_EQ(b->target, &w.kind);
        EXPECT_EQ(b->aux, values[i]);
    }
    // The last type button is at 50 + 3 x 20 = 110. The first input row follows 50 px lower, at
    // 160, and the rows below it are 25 px apart.
    int row = 50 + 60 + 50;
    EXPECT_EQ(field_of(&w.l_w)->y, row);
    SvArea_Node *full = button("Schwei\xE1naht voll ausgef\x81hrt");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->target, &w.full_length);
    EXPECT_EQ(full->y, row + 25);
    // The blanks in the text leave room for subscripts, which are separate nodes: "eff" is placed
    // at x 300 on its own.
    EXPECT_NE(text("(l     = l  )"), nullptr);
    EXPECT_EQ(text("eff")->x, 100 + 200);
    EXPECT_EQ(field_of(&w.a)->y, row + 50);
    EXPECT_EQ(field_of(&w.a)->x, 100 + 150);
    EXPECT_EQ(field_of(&w.e)->y, row + 75);
    EXPECT_EQ(text("\xF3 e")->x, 100 + 215 + 30);
    SvArea_Node *angle = field_of(&w.angle);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->y, row + 100);
    EXPECT_STREQ(angle->text, "%6.0f");
    EXPECT_EQ(angle->check, &Weld_Check_Angle_Fillet);
    // enable is a pointer to a flag, so the test must read through it to get the state.
    EXPECT_EQ(*angle->enable, 1);
    EXPECT_EQ(y, row + 125);
    EXPECT_EQ(text("\xDA")->x, 100 + 125);  // the angle sign
    EXPECT_EQ(texts("w").size(), 4u);        // after l, l_eff = l_w, a and the angle sign
    EXPECT_EQ(w.full_length, 0);             // the full form keeps the switch
    EXPECT_DOUBLE_EQ(w.l_w, 120);
    // a click on the type buttons lands in the record
    press(button("Stumpfnaht"));
    EXPECT_EQ(w.kind, WELD_BUTT);
    // The penetration buttons belong to the butt weld layout. The click changed only the record,
    // so the page has to be built again before they can be found.
    SvArea_Clear(h);
    build(*this, &w, 0, "w");
    press(button("durchgeschwei\xE1t"));
    EXPECT_EQ(w.full_pen, 1);
}

// With full penetration the throat follows from the plate thicknesses, so a formula replaces the
// input field. An angle of 90 gives t2, and an angle of 0, the welded butt joint, gives the
// smaller of t1 and t2.
TEST_F(WeldBlock, FullPenetrationButtWeldShowsTheThroatFormula) {
    struct Case {
        double angle;
        const char *formula;
        std::vector<std::pair<const char *, int>> subscripts;  // text, px after the formula's start
    } cases[] = {
        {90, " = t", {{"2", 29}}},
        {0, " = min(t  ,t  )", {{"1", 53}, {"2", 68}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        SvArea_Clear(h);
        Weld_Record w = weld(WELD_BUTT, c.angle);
        w.full_pen = 1;
        build(*this, &w, 0);
        EXPECT_EQ(field_of(&w.a), nullptr);
        SvArea_Node *cap = text("wirksame Nahtdicke"), *f = text(c.formula);
        ASSERT_TRUE(cap && f);
        EXPECT_EQ(f->x, 100 + 125);
        SvArea_Node *a = text("a");
        ASSERT_NE(a, nullptr);
        // The label is placed by its right edge: x plus text width must meet the start of the
        // formula at 225.
        EXPECT_EQ(a->x + SvArea_Node_Text_Width("a", a->font), 100 + 125);  // right-aligned without subscript
        for (auto [t, dx] : c.subscripts) {
            bool found = false;
            // The same digit may occur more than once on the page, so one node at the expected
            // offset is enough. Subscripts sit 2 px below their line.
            for (SvArea_Node *n : texts(t)) found |= n->x == f->x + dx && n->y == f->y + 2;
            EXPECT_TRUE(found) << t;
        }
        SvArea_Node *angle = field_of(&w.angle);
        ASSERT_NE(angle, nullptr);
        EXPECT_EQ(angle->check, &Weld_Check_Angle_Butt);
        EXPECT_NE(text("\xDA = 0\xF8: geschwei\xE1ter Sto\xE1"), nullptr);
        EXPECT_EQ(button("durchgeschwei\xE1t")->target, &w.full_pen);
        // The second penetration button is level with the third type button, both at y 90, so the
        // two groups stand side by side.
        EXPECT_EQ(button("nicht durchgeschwei\xE1t")->y, 50 + 40);
        EXPECT_EQ(button("Schlitznaht")->y, 50 + 40);
    }
}

TEST_F(WeldBlock, PlugAndSlotWeldRows) {
    for (int kind : {WELD_PLUG, WELD_SLOT}) {
        SCOPED_TRACE(kind);
        SvArea_Clear(h);
        Weld_Record w = weld(kind);
        int y = build(*this, &w, 0);
        // Only the plug weld moves its input column, by 40 px to x 290. The slot weld keeps 250.
        int shift = kind == WELD_PLUG ? 40 : 0;
        SvArea_Node *d = field_of(&w.d), *l = field_of(&w.l), *a = field_of(&w.a);
        ASSERT_TRUE(d && l && a);
        EXPECT_EQ(d->x, 100 + 150 + shift);
        EXPECT_EQ(text("Lochdurchmesser")->y, d->y);
        EXPECT_EQ(l->y, d->y + 25);
        EXPECT_EQ(a->y, l->y + 25);
        EXPECT_EQ(y, a->y + 25);
        EXPECT_EQ(text(kind == WELD_PLUG ? "Dicke der Lochschwei\xE1ung" : "wirksame Nahtdicke")->y, a->y);
        EXPECT_EQ(field_of(&w.l_w), nullptr);
        EXPECT_EQ(field_of(&w.angle), nullptr);
        // A negative length becomes 0. This differs from the throat of a fillet weld, where -6
        // turns into 6.
        type_into(l, "-10");
        EXPECT_DOUBLE_EQ(w.l, 0);
    }
}

// Each row gives the bits and the starting record, then what must be visible and what the record
// must hold afterwards. Building the page changes the record: with 0x08 a fully penetrated butt
// weld at 45 degrees ends as not fully penetrated at 90. Bits combine, so 0x06 drops the length
// row like 0x04 but keeps the angle row like 0x02.
TEST_F(WeldBlock, RowBitsOfTheCallers) {
    struct Case {
        const char *name;
        int bits, kind, full_pen;
        double angle;
        // Two buttons are fillet and butt. A butt weld adds the two penetration buttons, which
        // makes four, unless 0x08 rules out full penetration.
        int buttons;          // type and penetration buttons shown
        bool length_row;
        bool angle_field;     // angle row shown
        int angle_enabled;
        int kind_after, full_pen_after;
        double angle_after;
        const char *extra;    // a text that must be there
    } cases[] = {
        {"0x10: fillet only, no angle row", 0x10, WELD_BUTT, 1, 45, 0, true, false, 0, WELD_FILLET, 1, 90, nullptr},
        {"0x02: two types and the angle", 0x02, WELD_FILLET, 0, 45, 2, true, true, 1, WELD_FILLET, 0, 45, nullptr},
        {"0x02 butt: penetration buttons", 0x02, WELD_BUTT, 1, 45, 4, true, true, 1, WELD_BUTT, 1, 45, nullptr},
        {"0x08: not fully penetrated, no length row", 0x08, WELD_BUTT, 1, 45, 2, false, false, 0, WELD_BUTT, 0, 90,
         "Stumpfnaht, nicht durchgeschwei\xE1t"},
        {"0x04: no length row", 0x04, WELD_FILLET, 0, 45, 2, false, false, 0, WELD_FILLET, 0, 90, nullptr},
        {"0x20 fillet: right angle only", 0x20, WELD_FILLET, 0, 45, 2, true, true, 0, WELD_FILLET, 0, 90,
         "nur rechtwinklig"},
        {"0x20 butt of angle 0 keeps 0", 0x20, WELD_BUTT, 1, 0, 4, true, true, 1, WELD_BUTT, 1, 0, nullptr},
        {"0x06 full-penetration butt: angle in place of the formula", 0x06, WELD_BUTT, 1, 30, 4, false, true, 1,
         WELD_BUTT, 1, 30, nullptr},
        {"0x04 full-penetration butt: angle 90", 0x04, WELD_BUTT, 1, 30, 4, false, false, 0, WELD_BUTT, 1, 90,
         " = t"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SvArea_Clear(h);
        Weld_Record w = weld(c.kind, c.angle);
        // full_length starts at 0 so that the check for 1 below proves the build has set it.
        w.full_pen = c.full_pen, w.full_length = 0;
        build(*this, &w, c.bits);
        EXPECT_EQ((int)(nodes(NODE_RADIO).size()), c.buttons);
        EXPECT_EQ(field_of(&w.l_w) != nullptr, c.length_row);
        // A hidden length row also clears the length, so the 120 from weld() must not survive in
        // the record.
        if (!c.length_row) {
            EXPECT_DOUBLE_EQ(w.l_w, 0);
        }
        EXPECT_EQ(w.full_length, 1);  // with row bits the weld is always full length
        SvArea_Node *angle = field_of(&w.angle);
        EXPECT_EQ(angle != nullptr, c.angle_field);
        // The angle row may be absent, and then there is no flag to read. A row can also be shown
        // but locked, as for the 0x20 fillet weld.
        if (angle) {
            EXPECT_EQ(*angle->enable, c.angle_enabled);
        }
        EXPECT_EQ(w.kind, c.kind_after);
        EXPECT_EQ(w.full_pen, c.full_pen_after);
        EXPECT_DOUBLE_EQ(w.angle, c.angle_after);
        if (c.extra) {
            // The expected caption can be plain text or the label of a button, so both are
            // searched.
            bool found = text(c.extra) || button(c.extra);
            EXPECT_TRUE(found) << c.extra;
        }
        EXPECT_EQ(button("Schlitznaht"), nullptr);
    }
}

// The fifth argument of build is the editable flag. At 0 fields and buttons are disabled, and
// fields and units turn light grey.
TEST_F(WeldBlock, NotEditableBlockIsGrey) {
    Weld_Record w = weld(WELD_FILLET);
    build(*this, &w, 0, "", 0);
    for (SvArea_Node *f : nodes(NODE_FIELD)) {
        EXPECT_EQ(*f->enable, 0);
        EXPECT_EQ(f->colour, Screen_Colours.light_grey);
    }
    EXPECT_EQ(*button("Kehlnaht")->enable, 0);
    EXPECT_EQ(text("mm")->colour, Screen_Colours.light_grey);
    SvArea_Clear(h);
    build(*this, &w, 0, "", 1);
    // Units keep a grey of their own even when the block is editable, while captions are black.
    EXPECT_EQ(text("mm")->colour, Screen_Colours.grey_160);
    EXPECT_EQ(text("wirksame Nahtdicke")->colour, Screen_Colours.black);
}

TEST_F(WeldBlock, DrawnPageAsPng) {
    Weld_Record a = weld(WELD_FILLET), b = weld(WELD_BUTT, 0);
    b.full_pen = 1;
    // The compact block takes one row, so y goes from 20 to 45 and the second block starts at 55.
    // Both records stay alive until the page has been drawn.
    int y = build(*this, &a, -1, "w", 1, 20);
    build(*this, &b, 0, "", 1, y + 10);
    // In the last string the literal is split after \x99 because a hex escape takes in every hex
    // digit that follows, and "ff" would become part of it.
    expect_drawn_png("weld_page_", {"   5.0", "Kehlnaht", "Stumpfnaht", "wirksame Nahtdicke", " = min(t  ,t  )",
                                    "\x99" "ffnungswinkel"});
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
