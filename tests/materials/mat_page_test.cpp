// The material block built headless: grade lists per class with their colours and bindings,
// every list bound to the record's grade (a fixed grade outside the list keeps its index), the own
// value rows with their copying and red tensile field, the optional rows, chosen grades and typed
// values landing in the record, the plate block's material rows and the drawn page.
#include "page_block_fixture.h"

#include "aluminium_grades.h"
#include "plat_cp850.h"
#include "steel_grades.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using MatBlock = Page_Block_Test;

// Mat_Init fills in the defaults first, so class and grade have to be set after it.
Material_Record steel(int grade) {
    Material_Record m{};
    Mat_Init(&m);
    m.mat_class = MAT_CLASS_STEEL;
    m.grade = grade;
    return m;
}

// Builds one block at x 20 with a row step of 25 and returns the y below it, so that blocks can be
// stacked. The page code moves y through the pointer and hands the same pointer back. The nodes
// point into *m, so the record must outlive every use of them.
int build(MatBlock &t, Material_Record *m, int y0 = 40, int editable = 1, int bits = 0, bool strengths = false) {
    int y = y0;
    int *r = strengths ? Mat_Build_Page_With_Strengths(m, t.h, 20, &y, 25, 10, 0, editable, Screen_Colours.black, bits)
                       : Mat_Build_Page(m, t.h, 20, &y, 25, 10, 0, editable, Screen_Colours.black, bits);
    EXPECT_EQ(r, &y);
    return y;
}

TEST_F(MatBlock, ListPerClassWithCaptionAndColumns) {
    struct Case {
        const char *name;
        int mat_class, grade;
        const char *caption;
        int count, width_chars, box_x;
    } cases[] = {
        {"fixed steel grades", MAT_CLASS_STEEL, 2, "Stahlsorte", 26, 12, 242},
        {"library steels", MAT_CLASS_LIBRARY, 4, "Stahlsorte", 11, 12, 242},
        {"aluminium alloys", MAT_CLASS_ALUMINIUM, 40, "Legierung", 97, 16, 265},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The nodes point into m, which lives for one pass only. Clearing first drops those of the
        // previous record and lets the node counts below refer to a single block.
        SvArea_Clear(h);
        Material_Record m = steel(c.grade);
        m.mat_class = c.mat_class;
        // Without own values the block has two rows, the list and the name, so y goes from 40 to
        // 90.
        EXPECT_EQ(build(*this, &m), 40 + 2 * 25);
        EXPECT_EQ(m.grade, c.grade);
        SvArea_Node *cap = text(c.caption);
        ASSERT_NE(cap, nullptr);
        EXPECT_EQ(cap->x, 20);
        std::vector<SvArea_Node *> lists = nodes(NODE_CHOICE);
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0]->x, 20 + 80);
        EXPECT_EQ(lists[0]->aux3, c.count);
        // In a choice node the colour member carries the width in characters; the colours of the
        // entries are kept in the items themselves.
        EXPECT_EQ(lists[0]->colour, c.width_chars);
        EXPECT_EQ(lists[0]->target, &m.grade) << "every list is bound to the record's grade";
        EXPECT_EQ(*lists[0]->target, c.grade);
        EXPECT_EQ(*lists[0]->enable, 1);
        SvArea_Node *own = bound_to(&m.own_values, NODE_CHECK_BOX);
        ASSERT_NE(own, nullptr);
        EXPECT_STREQ(own->text, "Vorgabe");
        EXPECT_EQ(own->x, 20 + c.box_x);
        std::vector<SvArea_Node *> name = nodes(NODE_TEXT_FIELD);
        ASSERT_EQ(name.size(), 1u);
        // Comparing the pointers, not the texts, shows that the field edits the record's name in
        // place.
        EXPECT_EQ(name[0]->text, m.name);
        EXPECT_EQ(name[0]->y2, 25);
        EXPECT_EQ(name[0]->y, 40 + 25);
        // Name field and check box share one enable flag, so they are locked and released
        // together.
        EXPECT_EQ(name[0]->enable, own->enable);
        EXPECT_EQ(text("Kennung")->y, 40 + 25);
        EXPECT_TRUE(nodes(NODE_FIELD).empty());  // no strength rows without own values
    }
}

// The colour belongs to the entry, not to the list as a whole. In the fixed steel list, entry 21
// is still brown and 22 is green again. A block that is not editable overrides this: steel entry 4
// turns from brown to light grey.
TEST_F(MatBlock, ListEntryColours) {
    const Screen_Colour_Set &c = Screen_Colours;
    struct Case {
        int mat_class, entry, editable, colour;
    } cases[] = {
        {MAT_CLASS_STEEL, 0, 1, c.green},      {MAT_CLASS_STEEL, 4, 1, c.brown},     {MAT_CLASS_STEEL, 13, 1, c.brown},
        {MAT_CLASS_STEEL, 21, 1, c.brown},     {MAT_CLASS_STEEL, 22, 1, c.green},    {MAT_CLASS_LIBRARY, 3, 1, c.red},
        {MAT_CLASS_LIBRARY, 5, 1, c.brown},    {MAT_CLASS_LIBRARY, 10, 1, c.green},  {MAT_CLASS_ALUMINIUM, 54, 1, c.brown},
        {MAT_CLASS_ALUMINIUM, 55, 1, c.green}, {MAT_CLASS_ALUMINIUM, 96, 1, c.green}, {MAT_CLASS_STEEL, 4, 0, c.light_grey},
        {MAT_CLASS_LIBRARY, 3, 0, c.light_grey},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.mat_class << "/" << k.entry << "/" << k.editable);
        SvArea_Clear(h);
        Material_Record m = steel(0);
        m.mat_class = k.mat_class;
        build(*this, &m, 40, k.editable);
        std::vector<SvArea_Node *> lists = nodes(NODE_CHOICE);
        ASSERT_EQ(lists.size(), 1u);
        const auto *items = static_cast<const SvArea_Choice_Item *>(lists[0]->cell);
        EXPECT_EQ(items[k.entry].colour, k.colour);
        EXPECT_EQ(*lists[0]->enable, k.editable);
    }
    // labels: the fixed grade names, the library labels and the alloy designations
    SvArea_Clear(h);
    Material_Record m = steel(0);
    build(*this, &m);
    const auto *items = static_cast<const SvArea_Choice_Item *>(nodes(NODE_CHOICE)[0]->cell);
    // Entry 25 is the last of the 26 fixed grades, so this also covers the upper end of the list.
    EXPECT_STREQ(items[25].text, Grade_Name(0, 25));
    EXPECT_STREQ(items[0].text, "S235");
}

// The list offers indices 0 to 25, while a record may hold any fixed grade. Index 30 must survive
// the build, because the list writes straight into the record and a clamp to the nearest entry
// would silently change the material.
TEST_F(MatBlock, GradeOutsideTheListKeepsItsIndexAndShowsNoEntry) {
    Material_Record m = steel(30);
    build(*this, &m);
    EXPECT_EQ(m.grade, 30);
    SvArea_Node *list = nodes(NODE_CHOICE)[0];
    EXPECT_EQ(list->target, &m.grade);
    // The texts can be searched only once the page is drawn. No name of the list may appear, as a
    // wrong entry would pass for the record's grade.
    SvArea_Apply_Extent(h);
    for (int i = 0; i < MAT_PAGE_GRADE_LIST; ++i)
        EXPECT_EQ(plat::find_drawn_text(Grade_Name(0, i)), nullptr) << Grade_Name(0, i);
    // rebuilt again and again, the grade stays
    for (int pass = 0; pass < 2; ++pass) {
        SvArea_Clear(h);
        build(*this, &m);
    }
    EXPECT_EQ(m.grade, 30);
    // an entry chosen on the page replaces it at the next build
    choose(nodes(NODE_CHOICE)[0], 3);
    SvArea_Clear(h);
    build(*this, &m);
    EXPECT_EQ(m.grade, 3);
}

// The record is the only truth of the list: a grade the record got by other means than the page
// (a side copied, a file read) is what the next build shows and keeps, with no reset in between,
// in both directions of strength.
TEST_F(MatBlock, RecordIsTheTruthOfTheList) {
    for (const auto &[first, then] : {std::pair{0, 4}, std::pair{4, 0}}) {  // S235 -> S355, S355 -> S235
        SCOPED_TRACE(std::string(Grade_Name(0, first)) + " -> " + Grade_Name(0, then));
        Material_Record m = steel(first);
        SvArea_Clear(h);
        build(*this, &m);
        // The change comes between two builds and bypasses the list, so a selection remembered
        // from the first build would show up here as the old grade.
        m.grade = then;  // replaced by other means than the page
        SvArea_Clear(h);
        build(*this, &m);
        EXPECT_EQ(m.grade, then);
        EXPECT_EQ(*nodes(NODE_CHOICE)[0]->target, then) << "the list shows the record";
    }
    // 25 is the last entry and maps to itself; 26 and negative grades give -1, meaning no entry to
    // show.
    EXPECT_EQ(Mat_Grade_List_Position(25), 25);
    EXPECT_EQ(Mat_Grade_List_Position(26), -1);
    EXPECT_EQ(Mat_Grade_List_Position(-3), -1);
}

TEST_F(MatBlock, TwoBlocksWriteTheirOwnRecords) {
    Material_Record a = steel(1), b = steel(2);
    int y = build(*this, &a, 20);
    // The second block starts at the y where the first one ended, 20 + 50 = 70.
    build(*this, &b, y);
    std::vector<SvArea_Node *> lists = nodes(NODE_CHOICE);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_NE(lists[0]->target, lists[1]->target);
    choose(lists[1], 9);
    // Both blocks are rebuilt after the choice, so a selection shared between them would carry the
    // 9 over into a or put b back to 2.
    SvArea_Clear(h);
    y = build(*this, &a, 20);
    build(*this, &b, y);
    EXPECT_EQ(a.grade, 1);
    EXPECT_EQ(b.grade, 9);
}

TEST_F(MatBlock, LibraryGradeChosenLandsWithItsStrengths) {
    Material_Record m = steel(0);
    m.mat_class = MAT_CLASS_LIBRARY;
    // Derives the strengths of list position 0 before the page exists, which gives fy_before a
    // real value to compare with.
    Mat_Check_Plausibility(&m, 10, nullptr, 0, "");
    double fy_before = m.fy1;
    build(*this, &m);
    SvArea_Node *list = nodes(NODE_CHOICE)[0];
    EXPECT_STREQ(static_cast<const SvArea_Choice_Item *>(list->cell)[0].text, Grade_Page_Label(0));
    choose(list, 10);
    EXPECT_EQ(m.grade, 10);
    // the page cycle derives and checks the record quietly after the edit
    EXPECT_EQ(Mat_Check_Plausibility(&m, 10, nullptr, 0, ""), 0);
    // The record stores the position in the list, not the library id. The position has to be
    // translated before the library functions can be asked for the expected strengths.
    int entry = Grade_Position_To_Library(10);
    EXPECT_DOUBLE_EQ(m.fy1, Grade_Yield_Strength(entry, 1));
    EXPECT_DOUBLE_EQ(m.fu1, Grade_Get_Record(entry)->fu);
    EXPECT_GT(m.fy1, fy_before + 100);  // a higher grade than the first of the list
    SvArea_Clear(h);
    build(*this, &m);
    SvArea_Apply_Extent(h);
    EXPECT_NE(plat::find_drawn_text(Grade_Page_Label(10)), nullptr);
}

// The number of strength pairs depends on the variant and on the grade. Three ranges appear only
// when strengths are requested for a steel whose grade is in its list; aluminium and grade 30 fall
// back to one pair even then.
TEST_F(MatBlock, OwnValueRows) {
    struct Case {
        const char *name;
        int mat_class, grade;
        bool strengths;
        std::vector<const char *> subscripts;  // in row order
        int notes;
    } cases[] = {
        {"one pair", MAT_CLASS_STEEL, 2, false, {"y", "u"}, 0},
        {"three ranges", MAT_CLASS_STEEL, 2, true, {"y,40", "u,40", "y,80", "u,80", "y,\xEC", "u,\xEC"}, 3},
        {"library with strengths", MAT_CLASS_LIBRARY, 0, true, {"y,40", "u,40", "y,80", "u,80", "y,\xEC", "u,\xEC"}, 3},
        {"grade outside the list: one pair", MAT_CLASS_STEEL, 30, true, {"y", "u"}, 0},
        {"aluminium in either variant", MAT_CLASS_ALUMINIUM, 3, true, {"o", "u"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SvArea_Clear(h);
        Material_Record m = steel(c.grade);
        m.mat_class = c.mat_class;
        m.own_values = 1;
        // Six different values make a mixed-up pair or a swapped range visible.
        m.fy1 = 300, m.fu1 = 400, m.fy2 = 280, m.fu2 = 390, m.fy3 = 260, m.fu3 = 380;
        int y = build(*this, &m, 40, 1, 0, c.strengths);
        EXPECT_EQ(*nodes(NODE_CHOICE)[0]->enable, 0);  // own values lock the list
        std::vector<SvArea_Node *> fields = nodes(NODE_FIELD);
        ASSERT_EQ(fields.size(), c.subscripts.size());
        double *order[6] = {&m.fy1, &m.fu1, &m.fy2, &m.fu2, &m.fy3, &m.fu3};
        int row_y = 40 + 50;
        for (size_t i = 0; i < fields.size(); ++i) {
            // The field must point at the member itself, in the order fy, fu for each range from
            // thin to thick.
            EXPECT_EQ(fields[i]->value, order[i]);
            EXPECT_EQ(fields[i]->x, 20 + 180);
            EXPECT_EQ(fields[i]->y, row_y);
            SvArea_Node *sub = text(c.subscripts[i]);
            ASSERT_NE(sub, nullptr) << c.subscripts[i];
            EXPECT_EQ(sub->x, 20 + 151);
            // With notes, the second row of a pair is followed by 12 to the note and 10 to the
            // next pair, in place of 25. The rows then lie at 90, 115, 137, 162, 184 and 209, and
            // the block ends at 231. Without notes they lie at 90 and 115, ending at 140.
            row_y += (c.notes && i % 2 == 1) ? 12 + 10 : 25;
        }
        if (c.notes) {
            SvArea_Node *note = text("f\x81r Blechdicke 40 mm < max t \xF3 80 mm");
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->y, fields[3]->y + 12);
            EXPECT_EQ(note->colour, Screen_Colours.blue);
            EXPECT_EQ(note->font, Screen_Colours.font_small);
            EXPECT_EQ(y, fields[5]->y + 12 + 10);
            EXPECT_DOUBLE_EQ(m.fy3, 260);  // every range keeps its own pair
        } else {
            EXPECT_EQ(y, fields[1]->y + 25);
            // one pair for every thickness and the values in use
            for (double v : {m.fy2, m.fy3, m.fy}) EXPECT_DOUBLE_EQ(v, 300);
            for (double v : {m.fu2, m.fu3, m.fu}) EXPECT_DOUBLE_EQ(v, 400);
        }
        EXPECT_NE(text(c.mat_class == MAT_CLASS_ALUMINIUM ? "0,2%-Dehngrenze" : "char. Streckgrenze"), nullptr);
    }
}

TEST_F(MatBlock, TensileFieldRedBelowTheYieldStrength) {
    for (double fu : {299.9, 300.0, 450.0}) {
        SCOPED_TRACE(fu);
        SvArea_Clear(h);
        Material_Record m = steel(0);
        m.own_values = 1, m.fy1 = 300.0011, m.fu1 = fu;
        build(*this, &m);
        // The field turns red only when the yield strength exceeds the tensile strength by more
        // than 0.001. For fu = 300.0 the limit is 300.001, so 300.0011 is just red; 299.9 is
        // clearly red and 450 stays black.
        bool red = 300.0011 > fu + 0.001;
        EXPECT_EQ(field_of(&m.fu1)->colour, red ? Screen_Colours.red : Screen_Colours.black);
        EXPECT_EQ(field_of(&m.fy1)->colour, Screen_Colours.black);
    }
    // per range in the three-range form
    SvArea_Clear(h);
    Material_Record m = steel(0);
    // Only the middle range is reversed, 400 against 360, so a comparison with the first range's
    // yield strength of 235 would miss it.
    m.own_values = 1, m.fy1 = 235, m.fu1 = 360, m.fy2 = 400, m.fu2 = 360, m.fy3 = 215, m.fu3 = 360;
    build(*this, &m, 40, 1, 0, true);
    EXPECT_EQ(field_of(&m.fu1)->colour, Screen_Colours.black);
    EXPECT_EQ(field_of(&m.fu2)->colour, Screen_Colours.red);
}

TEST_F(MatBlock, OptionalRowsAndTypedValues) {
    Material_Record m = steel(0);
    m.own_values = 1, m.fy1 = 235, m.fu1 = 360, m.E = 210000, m.beta_w = 0.8, m.alpha_T = 1.2;
    // alpha_T stays the last row although 0x40 is set as well, as y ends one step below it.
    int y = build(*this, &m, 40, 1, MAT_ROW_E | MAT_ROW_BETA_W | MAT_ROW_ALPHA_T | 0x40);
    SvArea_Node *e = field_of(&m.E), *bw = field_of(&m.beta_w), *at = field_of(&m.alpha_T);
    ASSERT_TRUE(e && bw && at);
    EXPECT_EQ(e->x, 20 + 164);
    EXPECT_STREQ(e->text, "%8.1f");
    EXPECT_EQ(bw->x, 20 + 180);
    EXPECT_STREQ(bw->text, "%6.2f");
    EXPECT_EQ(at->y, bw->y + 25);
    EXPECT_EQ(y, at->y + 25);
    EXPECT_EQ(text("w")->x, 20 + 153);
    EXPECT_EQ(text("T")->x, 20 + 163);
    SvArea_Node *exponent = text("-5");
    ASSERT_NE(exponent, nullptr);
    EXPECT_EQ(exponent->x, 20 + 258);
    // The exponent is a text of its own, raised by 6 and placed in the gap that "10   1/K" leaves
    // between its parts.
    EXPECT_EQ(exponent->y, at->y - 6);
    EXPECT_NE(text("10   1/K"), nullptr);

    type_into(bw, "1.4");
    // Typed values are limited as they land in the record: beta_w is cut from 1.4 to 1.0, and
    // negative strengths or moduli become 0. A -355 therefore does not turn into 355.
    EXPECT_DOUBLE_EQ(m.beta_w, 1.0);
    type_into(field_of(&m.fy1), "-355");
    EXPECT_DOUBLE_EQ(m.fy1, 0);
    type_into(field_of(&m.fu1), "490");
    EXPECT_DOUBLE_EQ(m.fu1, 490);
    type_into(e, "-5");
    EXPECT_DOUBLE_EQ(m.E, 0);
    // none of the rows without own values
    SvArea_Clear(h);
    // The row bits take effect only together with own values, so the same bits now add no field.
    m.own_values = 0;
    build(*this, &m, 40, 1, MAT_ROW_E | MAT_ROW_BETA_W | MAT_ROW_ALPHA_T);
    EXPECT_TRUE(nodes(NODE_FIELD).empty());
}

TEST_F(MatBlock, OwnValuesSwitchAndNameFromThePage) {
    Material_Record m = steel(2);
    build(*this, &m);
    press(bound_to(&m.own_values, NODE_CHECK_BOX));
    EXPECT_EQ(m.own_values, 1);
    SvArea_Node *name = nodes(NODE_TEXT_FIELD)[0];
    // The click picks the field and the scripted edit supplies its text; both must be set up
    // before the event handling that follows, which carries them into m.name.
    click_at(name->x + 5, name->y - 3);
    plat::script_edit("Blech 1", KEY_ENTER);
    SvArea_Handle_Event(h);
    EXPECT_STREQ(m.name, "Blech 1");
}

// Two greys are in use. Captions, check box and units go light grey, the own-value fields and
// their labels the darker grey. The enable flags must be 0 as well, since the colour alone would
// not stop input.
TEST_F(MatBlock, NotEditableBlockIsGrey) {
    Material_Record m = steel(0);
    m.own_values = 1, m.fy1 = 235, m.fu1 = 100;
    build(*this, &m, 40, 0, MAT_ROW_E);
    const Screen_Colour_Set &c = Screen_Colours;
    EXPECT_EQ(text("Stahlsorte")->colour, c.light_grey);
    EXPECT_EQ(bound_to(&m.own_values, NODE_CHECK_BOX)->colour, c.light_grey);
    EXPECT_EQ(*bound_to(&m.own_values, NODE_CHECK_BOX)->enable, 0);
    for (double *v : {&m.fy1, &m.E}) {
        EXPECT_EQ(field_of(v)->colour, c.grey);
        EXPECT_EQ(*field_of(v)->enable, 0);
    }
    EXPECT_EQ(text("char. Streckgrenze")->colour, c.grey);
    for (SvArea_Node *unit : texts("N/mm\xFD")) EXPECT_EQ(unit->colour, c.light_grey);
}

TEST_F(MatBlock, PlateBlockAddsItsMaterialRows) {
    Plate_Record p{};
    Plate_Clear(&p);
    p.t = 10, p.mat.mat_class = MAT_CLASS_STEEL, p.mat.grade = 8;
    p.mat.own_values = 1, p.mat.E = 200000;
    int y = 40;
    Plate_Build_Page(&p, h, 20, &y, 25, 10, 0, 1, Screen_Colours.black, 0x40 | 0x01 | 0x04, "p");
    SvArea_Node *t = field_of(&p.t);
    ASSERT_NE(t, nullptr);
    SvArea_Node *grade = text("Stahlsorte");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->x, 20);
    // The material rows follow directly below the thickness, one step of 25 further down.
    EXPECT_EQ(grade->y, t->y + 25);
    // The list is bound to the material inside the plate record, so it reads the plate's own grade
    // 8.
    EXPECT_EQ(*nodes(NODE_CHOICE)[0]->target, 8);
    EXPECT_NE(field_of(&p.mat.E), nullptr);
    EXPECT_EQ(y, field_of(&p.mat.E)->y + 25);
}

TEST_F(MatBlock, DrawnPageAsPng) {
    Material_Record a = steel(2), b = steel(0);
    // The tensile strength of 90 lies below the 110 of the yield strength, which brings the red
    // field into the picture too.
    b.mat_class = MAT_CLASS_ALUMINIUM, b.grade = 0, b.own_values = 1, b.fy1 = 110, b.fu1 = 90;
    // The name is padded with blanks to its full 25 characters, the form in which the record keeps
    // it.
    std::snprintf(a.name, sizeof a.name, "%-25s", "Stirnblech");
    // The three-range variant adds nothing here, since a has no own values; the second block
    // follows 10 below the end of the first.
    int y = build(*this, &a, 20, 1, 0, true);
    build(*this, &b, y + 10);
    expect_drawn_png("mat_page_", {"Stahlsorte", Grade_Name(0, 2), "Stirnblech", "Legierung", Grade_Al_Designation(0),
                                   "0,2%-Dehngrenze", " 110.0", "Vorgabe"});
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
