// Plate and safety-factor blocks built headless on a small page: the nodes they add (texts,
// targets, enable cells, columns), values typed into the fields landing in the records with
// negative entries corrected, and the drawn page written as a PNG.
#include "app_numbers.h"
#include "page_block_fixture.h"
#include "gfx_colours.h"
#include "plat_cp850.h"
#include "plat_script.h"
#include "plate_page.h"
#include "svarea.h"
#include "vexowin.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using Blocks = Page_Block_Test;

TEST_F(Blocks, PlateRowSelections) {
    struct Case {
        const char *name;
        // The cases show what the bits pick: 0x40 the thickness row, 0x20 the width row, 0x10 the
        // length row. 0x100 marks a round plate, whose single size sits in the width, so 0x120
        // gives one row for b captioned Durchmesser, while 0x140 is an ordinary thickness row.
        int mode, bits;
        std::vector<const char *> captions;  // code page 850
        std::vector<int> targets;            // 0 t, 1 b, 2 l
    } cases[] = {
        {"nothing selected", 0, 0, {}, {}},
        {"all three, long captions", 0, 0x70, {"Blechdicke", "Blechbreite", "Blechl\x84nge"}, {0, 1, 2}},
        {"short captions", 1, 0x50, {"Dicke", "L\x84nge"}, {0, 2}},
        {"no captions", 2, 0x20, {}, {1}},
        {"round plate, no caption column", 2, 0x120, {"Durchmesser"}, {1}},
        {"round plate without width or length", 0, 0x140, {"Blechdicke"}, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SvArea_Clear(h);
        // The layout mode is kept between calls and read by the builder, so it has to be chosen
        // before Plate_Build_Page. The cases run through modes 0, 1 and 2, and a mode left over
        // from the previous case would give the wrong captions and column.
        Plate_Set_Page_Layout(c.mode);
        Plate_Record p{};
        p.t = 10, p.b = 200, p.l = 300;
        int y = 40;
        // The builder returns the same position that it writes to y. EXPECT_EQ takes y by
        // reference and compares after the call, so both sides are the advanced value.
        EXPECT_EQ(Plate_Build_Page(&p, h, 20, &y, 25, 12, 0, 1, Screen_Colours.black, c.bits, "st"), y);
        EXPECT_EQ(y, 40 + 25 * (int)c.targets.size());
        if (c.bits == 0) {
            EXPECT_EQ(count(), 0);
        }
        double *targets[3] = {&p.t, &p.b, &p.l};
        std::vector<SvArea_Node *> fields = nodes(10);
        ASSERT_EQ(fields.size(), c.targets.size());
        // Setting the same mode again changes nothing and hands back the width of the caption
        // column, which is where the fields start relative to the block's left edge of 20.
        int w = Plate_Set_Page_Layout(c.mode);
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i]->value, targets[c.targets[i]]);
            EXPECT_EQ(fields[i]->x, 20 + w);
            EXPECT_EQ(fields[i]->y, 40 + 25 * (int)i);
            EXPECT_STREQ(fields[i]->text, "%6.1f");
        }
        // An empty caption list checks nothing here; the node count below covers it. A full row
        // has five nodes, so 0x20 in mode 2 leaves 5 - 1 = 4, while 0x120 keeps its Durchmesser
        // text even in mode 2 and stays at 5.
        for (const char *cap : c.captions) EXPECT_NE(text(cap), nullptr) << cap;
        // captions, symbols, subscripts, units and fields only
        EXPECT_EQ(count(), (int)c.targets.size() * 5 - (c.mode == 2 && c.bits != 0x120 ? (int)c.targets.size() : 0));
    }
}

TEST_F(Blocks, RoundPlateTakesItsDiameterAsLength) {
    Plate_Set_Page_Layout(2);
    Plate_Record p{};
    p.b = 150, p.l = 90;
    int y = 20;
    // Building a round plate already changes the record: l is overwritten with the diameter held
    // in b, here 90 becomes 150.
    Plate_Build_Page(&p, h, 20, &y, 25, 12, 0, 1, Screen_Colours.black, 0x120, "p");
    EXPECT_DOUBLE_EQ(p.l, 150);
    SvArea_Node *dia = field_of(&p.b);
    ASSERT_NE(dia, nullptr);
    type_into(dia, "180");
    EXPECT_DOUBLE_EQ(p.b, 180);
    // The page has to be emptied and y set back before the second build, otherwise the nodes of
    // both builds would stand on it together. The typed 180 is checked in b first, and in l only
    // after this rebuild, which copies it over.
    SvArea_Clear(h);
    y = 20;
    Plate_Build_Page(&p, h, 20, &y, 25, 12, 0, 1, Screen_Colours.black, 0x120, "p");  // the page rebuilds
    EXPECT_DOUBLE_EQ(p.l, 180);
    // diameter sign and subscript 8 px to its right, 2 px lower
    SvArea_Node *sign = text("\x8C");
    ASSERT_NE(sign, nullptr);
    SvArea_Node *sub = text("p");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->x - sign->x, 8);
    EXPECT_EQ(sub->y - sign->y, 2);
}

TEST_F(Blocks, PlateFieldsTakeTypedValuesAndCorrectNegativeOnes) {
    Plate_Record p{};
    p.t = 10, p.b = 200, p.l = 300;
    int y = 20;
    Plate_Build_Page(&p, h, 20, &y, 25, 12, 0, 1, Screen_Colours.black, 0x70, "st");
    type_into(field_of(&p.t), "12.5");
    EXPECT_DOUBLE_EQ(p.t, 12.5);
    // A negative length is corrected to 0 and not to the former 300. The width checked afterwards
    // shows that correcting one field leaves its neighbours alone.
    type_into(field_of(&p.l), "-40");
    EXPECT_DOUBLE_EQ(p.l, 0);
    EXPECT_DOUBLE_EQ(p.b, 200);
}

// Each thickness field of a page is held to what its own plate's dimension check takes: 80 mm for
// a steel without own values, the length limit for one with own values, whichever record holds
// the plate and in whichever order the plates are built.
TEST_F(Blocks, EachThicknessIsHeldToTheLimitOfItsOwnPlate) {
    // The leading doubles move the plate away from the start of its heap block, so the address of
    // the plate differs from the address of the record that holds it.
    struct Holder {
        double before[3];
        Plate_Record plate;
    };
    auto steel = std::make_unique<Holder>(), own = std::make_unique<Holder>();
    for (Plate_Record *p : {&steel->plate, &own->plate}) {
        Plate_Clear(p);
        Mat_Init(&p->mat);
        p->t = 10, p->b = 200, p->l = 300;
    }
    // This flag is the only difference between the two plates, so it alone decides whether 120 mm
    // is accepted.
    own->plate.mat.own_values = 1;
    // Both plates stand on the page at the same time. If the limit were kept once for the whole
    // page, the plate built last would decide for both fields, and one of the two orders would
    // fail.
    for (bool steel_first : {true, false}) {
        SCOPED_TRACE(steel_first ? "steel first" : "own values first");
        SvArea_Clear(h);
        int y = 20;
        for (Plate_Record *p :
             steel_first ? std::vector{&steel->plate, &own->plate} : std::vector{&own->plate, &steel->plate})
            Plate_Build_Page(p, h, 20, &y, 25, 12, 0, 1, Screen_Colours.black, PLATE_SEL_THICKNESS, "p");
        // 120 is above the 80 mm limit, so the field falls back to the limit itself and the user
        // is told. The next entry is accepted, and told must be false again by then: it speaks of
        // the latest entry only.
        type_into(field_of(&steel->plate.t), "120");
        EXPECT_DOUBLE_EQ(steel->plate.t, 80.0);
        EXPECT_TRUE(told);
        type_into(field_of(&own->plate.t), "120");
        EXPECT_DOUBLE_EQ(own->plate.t, 120.0);
        EXPECT_FALSE(told);
        // Both thicknesses go back to 10 so that the second order starts from the same values and
        // typing 120 is a real change again.
        steel->plate.t = own->plate.t = 10;
    }
}

TEST_F(Blocks, PlateColoursAndEnableCells) {
    Plate_Record p{};
    for (int editable : {1, 0}) {
        SCOPED_TRACE(editable);
        SvArea_Clear(h);
        int y = 20;
        int colour = Screen_Colours.brown;
        Plate_Build_Page(&p, h, 20, &y, 25, 12, 0, editable, colour, 0x40, "st");
        SvArea_Node *f = field_of(&p.t);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->enable, nullptr);
        // The enable cell is an int the node points to, so it is read through the pointer; it has
        // to carry the editable argument of the build.
        EXPECT_EQ(*f->enable, editable);
        // A block that cannot be edited drops the colour passed in and turns light grey. The unit
        // text ignores the passed colour in both states and has its own grey while editable.
        int want = editable ? colour : Screen_Colours.light_grey;
        EXPECT_EQ(f->colour, want);
        EXPECT_EQ(text("Blechdicke")->colour, want);
        EXPECT_EQ(text("mm")->colour, editable ? Screen_Colours.grey_160 : Screen_Colours.light_grey);
        // Positions follow from the 110 px caption column: the field starts at 20 + 110 = 130, the
        // unit 65 px further at 195, the symbol 30 px before the field at 100, and its subscript
        // at 106.
        EXPECT_EQ(text("mm")->x, 20 + 110 + 65);
        EXPECT_EQ(text("t")->x, 20 + 110 - 30);
        EXPECT_EQ(text("st")->x, 20 + 110 - 30 + 6);
    }
    EXPECT_EQ(Plate_Set_Page_Layout(7), 110);  // unknown modes fall back to the long captions
}

TEST_F(Blocks, SafetyHeadingSwitchAndComponent145) {
    Safety_Factor_Set s{};
    for (int app : {0, int(APP_CRANE_RUNWAY)}) {
        SCOPED_TRACE(app);
        SvArea_Clear(h);
        // The application number is program-wide state that the builder looks at for its heading,
        // so it must be set before the build.
        CurOb_Set_Application_Number(app);
        int y = 10;
        // Unlike the plate builder, this one returns the pointer it was given. The position grows
        // by the heading row of 25, a gap of 5 and one factor row of 25, so 10 becomes 65.
        EXPECT_EQ(Safety_Build_Page(&s, h, 20, &y, 25, 0, 0, 1, 0x8, 0), &y);
        EXPECT_EQ(y, 10 + 25 + 5 + 25);
        SvArea_Node *head = text("Materialsicherheit");
        ASSERT_NE(head, nullptr);
        SvArea_Node *extra = text("f\x81r Anschl\x81sse");
        EXPECT_EQ(extra != nullptr, app == APP_CRANE_RUNWAY);
        if (extra) {
            EXPECT_EQ(extra->x, 20 + 106);
        }
        std::vector<SvArea_Node *> boxes = nodes(7);
        ASSERT_EQ(boxes.size(), 1u);
        // The switch makes room for the additional heading text: it stands at 157 normally and 92
        // px further right, at 249, for the crane runway.
        EXPECT_EQ(boxes[0]->x, 20 + 137 + (app == APP_CRANE_RUNWAY ? 92 : 0));
        EXPECT_EQ(boxes[0]->target, &s.standardised);
        EXPECT_STREQ(boxes[0]->text, "genormt)");
    }
}

TEST_F(Blocks, SafetyRowsColumnsAndColours) {
    // The expected columns follow a pattern. Form 0 always uses 165 and 200. Otherwise the field
    // column v is 385 when bits is 0 or meets 0x128, else 360; the symbol column u lies 50 px
    // before it for form 1 with bits 0 or 0x480, else 35 px. So 0x400 with form 1 gives 360 - 50 =
    // 310, and 0x10 gives 360 - 35 = 325.
    struct Case {
        const char *name;
        int standardised, editable, bits, form;
        std::vector<const char *> subscripts;
        int enabled, blue, u, v;
    } cases[] = {
        {"all rows, compact", 0, 1, 0, 0, {"M0", "M1", "M2", "M3", "M3,ser", "M4", "M6,ser", "M5", "M7", "M,ser", "M,fi"},
         1, 0, 165, 200},
        {"standardised, compact stays black", 1, 1, 0x8, 0, {"M1"}, 0, 0, 165, 200},
        {"standardised, wide turns blue", 1, 1, 0x8, -1, {"M1"}, 0, 1, 350, 385},
        {"not editable, long captions", 0, 0, 0, 1, {"M0", "M1", "M2", "M3", "M3,ser", "M4", "M6,ser", "M5", "M7", "M,ser", "M,fi"},
         0, 1, 335, 385},
        {"selection without 0x128", 0, 1, 0x200, -1, {"M7"}, 1, 0, 325, 360},
        {"long captions with 0x480", 0, 1, 0x400, 1, {"M,ser"}, 1, 0, 310, 360},
        {"connection factors", 0, 1, 0x10, 1, {"M0", "M2"}, 1, 0, 325, 360},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SvArea_Clear(h);
        Safety_Factor_Set s{};
        s.standardised = c.standardised;
        int y = 0;
        Safety_Build_Page(&s, h, 20, &y, 20, 0, 0, c.editable, c.bits, c.form);
        std::vector<SvArea_Node *> fields = nodes(10);
        // Bits 0 selects all eleven rows, and one bit may bring several: 0x10 gives both M0 and
        // M2. The count must match before the loop indexes the subscripts.
        ASSERT_EQ(fields.size(), c.subscripts.size());
        // The heading takes one row of 20, and the compact form adds a gap of 5, so its first
        // factor stands at 25 instead of 20.
        int row0 = 20 + (c.form == 0 ? 5 : 0);
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i]->x, 20 + c.v);
            EXPECT_EQ(fields[i]->y, row0 + 20 * (int)i);
            // A field is enabled only if the block is editable and the set is not standardised;
            // either condition alone locks it. Locked fields turn blue in the wide forms but stay
            // black in the compact one.
            EXPECT_EQ(*fields[i]->enable, c.enabled);
            EXPECT_EQ(fields[i]->colour, c.blue ? Screen_Colours.blue : Screen_Colours.black);
            SvArea_Node *sub = text(c.subscripts[i]);
            ASSERT_NE(sub, nullptr) << c.subscripts[i];
            EXPECT_EQ(sub->x, 20 + c.u + 8);
            EXPECT_EQ(sub->y, fields[i]->y + 2);
        }
        EXPECT_EQ(y, row0 + 20 * (int)fields.size());
    }
}

TEST_F(Blocks, SafetyFieldsReachTheirFactors) {
    Safety_Factor_Set s{};
    int y = 0;
    Safety_Build_Page(&s, h, 20, &y, 20, 0, 0, 1, 0, -1);
    // M5 has no short caption: symbol and field only
    EXPECT_EQ(text("Querschnitte")->y, 20);
    // M5 is the eighth row, so its y is 20 + 7 * 20 = 160. No text may start in the caption
    // column, x = 20, at that height.
    for (SvArea_Node *n : nodes(1)) EXPECT_FALSE(n->y == 20 + 7 * 20 && n->x == 20) << n->text;
    std::vector<SvArea_Node *> f = nodes(10);
    ASSERT_EQ(f.size(), 11u);
    // The order on the page is not the order of the array: gamma[8], shown as M3,ser, follows
    // gamma[3], and gamma[6] comes before gamma[5]. A row number must therefore never be used as
    // an index into gamma.
    const double *want[11] = {&s.gamma[0], &s.gamma[1], &s.gamma[2], &s.gamma[3], &s.gamma[8], &s.gamma[4],
                              &s.gamma[6], &s.gamma[5], &s.gamma[7], &s.gamma_M_ser, &s.gamma_M_fi};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(f[i]->value, want[i]) << i;
    // The fifth field is the one bound to gamma[8], so the typed value must arrive there and not
    // in gamma[4].
    type_into(f[4], "1.25");
    EXPECT_DOUBLE_EQ(s.gamma[8], 1.25);
    type_into(f[10], "-1");
    EXPECT_DOUBLE_EQ(s.gamma_M_fi, 0);
}

TEST_F(Blocks, LongCaptionsCarryTheirLeaders) {
    Safety_Factor_Set s{};
    int y = 0;
    Safety_Build_Page(&s, h, 20, &y, 20, 0, 0, 1, 0x800, 1);
    SvArea_Node *dots = text(". . . . . . .");
    ASSERT_NE(dots, nullptr);
    // The dots are aligned on their right end, 10 px before the symbol column at 325. Their start
    // depends on the font's text width, so the end is checked instead of x.
    EXPECT_EQ(dots->x + SvArea_Node_Text_Width(dots->text, dots->font), 20 + 325 - 10);
    EXPECT_EQ(dots->colour, Screen_Colours.grey);
    EXPECT_NE(text("Beanspruchbarkeit von Bauteilen im Brandfall"), nullptr);
}

TEST_F(Blocks, DrawnPageAsPng) {
    Plate_Record p{};
    p.t = 12, p.b = 250, p.l = 400;
    Safety_Factor_Set s{};
    s.gamma[0] = 1.0, s.gamma[2] = 1.25;
    int y = 10;
    Plate_Build_Page(&p, h, 20, &y, 25, 12, 0, 1, Screen_Colours.black, 0x70, "st");
    // Both blocks share y: three plate rows take it from 10 to 85, and after this gap the safety
    // heading starts at 95.
    y += 10;
    Safety_Build_Page(&s, h, 20, &y, 25, 0, 0, 1, 0x2, 0);
    // The numbers are searched as drawn, padded to six characters: 12 with %6.1f becomes two
    // blanks and 12.0.
    expect_drawn_png("plate_page_", {"Blechdicke", "Blechl\x84nge", "  12.0", " 250.0", "Materialsicherheit",
                                     "genormt)", "Verbindungsmittel", "  1.25"});
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
