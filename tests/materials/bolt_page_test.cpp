// The fastener block built headless: the bracket's end-plate variant with its HV evaluation, the
// general connection variant with preload, slip and hole rows, rivets, pins and anchors with their
// materials, own dimensions and strengths, list colours under the annex, the conversions to page
// units and back with the slot length kept per block instance, and the drawn page.
#include "page_block_fixture.h"

#include "annex_set.h"
#include "bolt_check.h"
#include "bolt_page.h"
#include "plat_cp850.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

// Builds the fastener block on a headless page through Bolt_Build_Page and checks both the nodes
// it lays out and the corrections it writes into the Fastener_Record. A typical test prepares a
// record, builds, finds nodes by their text or by the record field they are bound to, acts on them
// and builds again to see the new rows and switches. The page lists, the block instance and the
// annex variant live outside the fixture, so SetUp resets all three after the base class has set
// up, and TearDown restores the annex first.
struct BoltBlock : Page_Block_Test {
    void SetUp() override {
        Page_Block_Test::SetUp();
        Bolt_Reset_Page_Lists();
        Bolt_Set_Page_Instance(0);
        Nad_Test_Set_Variant(0);
    }
    void TearDown() override {
        Nad_Test_Set_Variant(0);
        Page_Block_Test::TearDown();
    }
    // The block starts at x = 20 with a row step of 25 and a note step of 12. Bolt_Build_Page
    // advances y through the pointer and must return that same pointer; the caller gets the y
    // below the block.
    int build(Fastener_Record *f, int bits, int general, int editable = 1, int y0 = 40) {
        int y = y0;
        EXPECT_EQ(Bolt_Build_Page(f, h, 20, &y, 25, 12, 0, editable, bits, general), &y);
        return y;
    }
    // a fresh page of the same instance, as the page cycle rebuilds it
    int rebuild(Fastener_Record *f, int bits, int general) {
        // Nodes and drawn texts of the earlier build would still be found by the searches. A build
        // also moves on to the next block instance, so the index goes back to 0 to rebuild the
        // same block.
        SvArea_Clear(h);
        plat::clear_texts_drawn();
        Bolt_Set_Page_Instance(0);
        return build(f, bits, general);
    }
    // A caption can be a plain text node or the label of a button, so a check that something is
    // absent has to look at both.
    bool shown(const char *t) { return text(t) || button(t); }
};

// Size and class are list indices, not diameters or strengths: size 6 is M20 and class 5 is 8.8.
// The validity check runs last so that it sees the chosen size and class.
Fastener_Record bolt(int size = 6, int cls = 5) {
    Fastener_Record f{};
    Bolt_Init(&f);
    f.size = size, f.bolt_class = cls;
    Bolt_Check_Validity(&f, nullptr, 0);
    return f;
}

// The evaluation test compares these notes by pointer, so its case table has to use these
// constants and not a repeated literal. The byte \xFD is the superscript two of code page 850.
constexpr const char *kHvClass = "FK 8.8 oder 10.9: HV-Schraube";
constexpr const char *kHvA80 = "Edelstahl A80: HV-Schraube";
constexpr const char *kHvOwn = "f     > 700 N/mm\xFD: HV-Schraube";

TEST_F(BoltBlock, EndPlateVariantShowsOnlySizeAndClass) {
    Fastener_Record f = bolt();
    // The record starts with options that the end-plate variant does not offer. The build must
    // reset them in the record, not just leave out their rows; countersunk is the exception.
    f.kind = BOLT_KIND_INJECTION, f.hole_kind = 3, f.fitted = 1, f.slip_resistant = 1, f.countersunk = 1;
    f.threaded_hole = 1;
    int y = build(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.kind, BOLT_KIND_BOLT);
    EXPECT_EQ(f.hole_kind, 0);
    EXPECT_EQ(f.fitted, 0);
    EXPECT_EQ(f.slip_resistant, 0);
    EXPECT_EQ(f.countersunk, 1);  // an HV bolt keeps it
    EXPECT_EQ(f.threaded_hole, 0);
    for (const char *absent : {"Verbindungsmittel", "normales Lochspiel", "Senkschraube", "Passschraube",
                               "gleitfeste Verbindung", "Bohrloch mit Gewinde", "nicht vorgespannt"})
        EXPECT_FALSE(shown(absent)) << absent;
    EXPECT_TRUE(nodes(NODE_RADIO).empty());
    // size row, class row, then the HV note one note step below the class row
    SvArea_Node *size = text("Schraubengr\x94\xE1" "e"), *cls = text("Festigkeitsklasse");
    ASSERT_TRUE(size && cls);
    EXPECT_EQ(size->y, 40);
    EXPECT_EQ(cls->y, 65);
    std::vector<SvArea_Node *> lists = nodes(NODE_CHOICE);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->x, 20 + 135);
    // aux3 holds the number of entries in a choice list: 12 sizes here, 10 classes below.
    EXPECT_EQ(lists[0]->aux3, 12);
    EXPECT_EQ(lists[1]->target, &f.bolt_class);
    EXPECT_EQ(lists[1]->aux3, 10);
    SvArea_Node *note = text(kHvClass);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x, 20 + 130);
    EXPECT_EQ(note->y, 65 + 12);
    EXPECT_EQ(note->colour, Screen_Colours.blue);
    // The class row at 65 takes one row step and the note one note step: 65 + 25 + 12 = 102.
    EXPECT_EQ(y, 65 + 25 + 12);
}

// Classes 8.8, 10.9 and A80 count as HV, the lower ones and A70 do not. With own strengths the
// class index is ignored and fub decides: the switch lies between 700.1 and 700.2, although the
// note reads 700.
TEST_F(BoltBlock, EndPlateHvEvaluationByClassAndOwnStrength) {
    struct Case {
        const char *name;
        int cls, own;
        double fub;
        int hv;
        const char *note;
    } cases[] = {
        {"8.8", 5, 0, 0, 1, kHvClass},
        {"10.9", 6, 0, 0, 1, kHvClass},
        {"6.8", 4, 0, 0, 0, nullptr},
        {"4.6", 0, 0, 0, 0, nullptr},
        {"A70", 8, 0, 0, 0, nullptr},
        {"A80", 9, 0, 0, 1, kHvA80},
        {"own 700.1", 4, 1, 700.1, 0, nullptr},
        {"own 700.2", 4, 1, 700.2, 1, kHvOwn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fastener_Record f = bolt(6, c.cls);
        // Starts from the opposite of the expected value, so the check passes only if the build
        // really writes the switch.
        f.large_wrench = 1 - c.hv;
        f.own_strengths = c.own;
        if (c.own) f.fyb = 600, f.fub = c.fub;
        rebuild(&f, BOLT_ROW_END_PLATE, 0);
        EXPECT_EQ(f.large_wrench, c.hv);
        // At most one note may show: for each of the three, being on the page must equal being the
        // expected one. With a null note all three must be absent.
        for (const char *note : {kHvClass, kHvA80, kHvOwn}) EXPECT_EQ(text(note) != nullptr, note == c.note) << note;
        if (c.own) {
            EXPECT_NE(field_of(&f.fub), nullptr);
            EXPECT_EQ(*nodes(NODE_CHOICE)[1]->enable, 0);  // own strengths lock the class list
        }
    }
}

// Follows one record through a chain of edits. Each edit changes only its own field at first; the
// HV switch and its note are checked after the rebuild that evaluates them.
TEST_F(BoltBlock, ClassChosenOnThePageChangesTheHvSwitch) {
    Fastener_Record f = bolt(6, 4);
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.large_wrench, 0);
    choose(nodes(NODE_CHOICE)[1], 5);  // 8.8
    EXPECT_EQ(f.bolt_class, 5);
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.large_wrench, 1);
    EXPECT_NE(text(kHvClass), nullptr);
    choose(nodes(NODE_CHOICE)[1], 4);  // 6.8
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.large_wrench, 0);
    EXPECT_EQ(text(kHvClass), nullptr);
    choose(nodes(NODE_CHOICE)[1], 9);  // A80
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.large_wrench, 1);
    EXPECT_NE(text(kHvA80), nullptr);
    EXPECT_NE(text("Edelstahl"), nullptr);
    // own strengths typed on the page
    press(bound_to(&f.own_strengths, NODE_CHECK_BOX));
    // The strength field is looked up only after this rebuild, since the own-strength rows come
    // with the ticked box.
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    type_into(field_of(&f.fub), "700.1");
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.large_wrench, 0);
    type_into(field_of(&f.fub), "-700.2");  // negative strengths become their absolute value
    EXPECT_DOUBLE_EQ(f.fub, 700.2);
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.large_wrench, 1);
}

// The size list shows and sets the record's size, with no reset between builds: a size the list
// chose stays, a size the record was given by other means (a side copied, a file read) is shown
// and kept, and another record built in the same block instance keeps its own.
TEST_F(BoltBlock, SizeListFollowsTheRecord) {
    Fastener_Record f = bolt(6, 5);
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    choose(nodes(NODE_CHOICE)[0], 8);  // M24
    EXPECT_EQ(f.size, 8);
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.size, 8);
    f.size = 3;  // replaced by other means
    rebuild(&f, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(f.size, 3);
    // The value behind the list's target is compared, not its address, so the test holds wherever
    // the list keeps its selection.
    EXPECT_EQ(*nodes(NODE_CHOICE)[0]->target, 3);
    Fastener_Record other = bolt(10, 5);
    rebuild(&other, BOLT_ROW_END_PLATE, 0);
    EXPECT_EQ(other.size, 10);
    EXPECT_EQ(*nodes(NODE_CHOICE)[0]->target, 10);
    EXPECT_EQ(f.size, 3);
    // A rebuild resets the instance to 0 and its single build moves it on to 1.
    EXPECT_EQ(Bolt_Get_Page_Instance(), 1);
}

// The size list has 12 entries, indices 0 to 11, so 12 and 13 match none of them. Class 8.8 would
// normally switch large_wrench on and show the note; here a given 0 or 1 must pass through
// unchanged.
TEST_F(BoltBlock, SizesOutsideTheListSkipThePreloadStep) {
    for (int size : {12, 13}) {
        for (int hv : {0, 1}) {
            SCOPED_TRACE(testing::Message() << size << "/" << hv);
            Fastener_Record f = bolt(6, 5);
            // Set after bolt() has run, so its validity check still sees the listed size 6.
            f.size = size, f.large_wrench = hv;
            rebuild(&f, BOLT_ROW_END_PLATE, 0);
            EXPECT_EQ(f.size, size);
            EXPECT_EQ(f.large_wrench, hv);
            EXPECT_EQ(text(kHvClass), nullptr);
            EXPECT_EQ(*nodes(NODE_CHOICE)[0]->target, size);  // shown without a selected entry
        }
    }
}

// The colour tells which classes may be chosen: black and brown entries are offered, grey ones are
// not, and a locked list is light grey throughout. The German annex greys 4.8, 5.8 and 6.8, for
// example.
TEST_F(BoltBlock, ClassListColours) {
    const Screen_Colour_Set &c = Screen_Colours;
    struct Case {
        const char *name;
        int kind, bits, variant, editable;
        std::vector<int> colours;  // 4.6 4.8 5.6 5.8 6.8 8.8 10.9 50 70 80
    } cases[] = {
        {"bolt", BOLT_KIND_BOLT, 0x86, 0, 1, {c.black, c.black, c.black, c.black, c.black, c.black, c.black, c.brown, c.brown, c.brown}},
        {"bolt under the German annex", BOLT_KIND_BOLT, 0x86, 1, 1,
         {c.black, c.grey, c.black, c.grey, c.grey, c.black, c.black, c.brown, c.brown, c.brown}},
        {"only 8.8 and 10.9", BOLT_KIND_BOLT, 0x08, 0, 1, {c.grey, c.grey, c.grey, c.grey, c.grey, c.black, c.black, c.grey, c.grey, c.grey}},
        {"anchor", BOLT_KIND_ANCHOR, 0, 0, 1, {c.black, c.black, c.black, c.black, c.black, c.black, c.grey, c.grey, c.grey, c.grey}},
        {"injection bolt", BOLT_KIND_INJECTION, 0, 0, 1, {c.grey, c.grey, c.grey, c.grey, c.grey, c.black, c.black, c.grey, c.grey, c.grey}},
        {"not editable", BOLT_KIND_BOLT, 0, 0, 0, std::vector<int>(10, c.light_grey)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Nad_Test_Set_Variant(k.variant);
        Fastener_Record f = bolt(6, 5);
        // Choice 3 gives an anchor the material of a bolt class; with the other choices it would
        // have no class list to inspect.
        f.kind = k.kind, f.material_choice = 3;
        SvArea_Clear(h);
        build(&f, k.bits, 1, k.editable);
        SvArea_Node *list = bound_to(&f.bolt_class, NODE_CHOICE);
        ASSERT_NE(list, nullptr);
        const auto *items = static_cast<const SvArea_Choice_Item *>(list->cell);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(items[i].colour, k.colours[i]) << items[i].text;
        // The size list has no lookup by field here, so it is found by position. With one of the
        // two lowest bits set it comes first, as for 0x86, where 0x86 & 0x03 = 2; otherwise, as
        // for 0x08, the kind list stands before it.
        SvArea_Node *sizes = nodes(NODE_CHOICE)[k.bits & 0x03 ? 0 : 1];
        const auto *size_items = static_cast<const SvArea_Choice_Item *>(sizes->cell);
        // M22 keeps its place at index 7 so that the indices of larger sizes do not shift, but it
        // is grey even in an editable list.
        EXPECT_EQ(size_items[7].colour, k.editable ? c.grey : c.light_grey);
        EXPECT_STREQ(size_items[7].text, "M22");
    }
    SvArea_Clear(h);
    Fastener_Record f = bolt(6, 5);
    build(&f, BOLT_ROW_NO_STAINLESS, 1);
    // Without the three stainless classes 50, 70 and 80, 7 of the 10 entries remain.
    EXPECT_EQ(bound_to(&f.bolt_class, NODE_CHOICE)->aux3, 7);
}

// Bit 0x08 restricts the block to HV bolts. Class 5.6 (2) rises to 8.8 (5) and A70 (8) becomes
// 10.9 (6), while 10.9 stays. Own strengths of 300/500 are raised to 640/800, the values of 8.8,
// and 900/1000 is kept because it already lies above them.
TEST_F(BoltBlock, HvOnlyRaisesClassesAndStrengths) {
    struct Case {
        int cls, own;
        double fyb, fub;
        int cls_after;
        double fyb_after, fub_after;
    } cases[] = {
        {2, 0, 0, 0, 5, 0, 0}, {8, 0, 0, 0, 6, 0, 0}, {6, 0, 0, 0, 6, 0, 0}, {0, 1, 300, 500, 5, 640, 800},
        {0, 1, 900, 1000, 5, 900, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cls);
        Fastener_Record f = bolt(6, c.cls);
        f.large_wrench = 0, f.own_strengths = c.own, f.fyb = c.fyb, f.fub = c.fub;
        SvArea_Clear(h);
        build(&f, 0x08, 1);
        EXPECT_EQ(f.bolt_class, c.cls_after);
        EXPECT_EQ(f.large_wrench, 1);
        if (c.own) {
            EXPECT_DOUBLE_EQ(f.fyb, c.fyb_after);
            EXPECT_DOUBLE_EQ(f.fub, c.fub_after);
        }
        // With HV bolts only there is no wrench width to choose, so its button is missing.
        EXPECT_FALSE(shown("normale Schl\x81sselweite"));
    }
}

TEST_F(BoltBlock, GeneralConnectionRows) {
    Fastener_Record f = bolt(6, 5);
    f.large_wrench = 1;
    build(&f, 0, 1);
    SvArea_Node *kind = bound_to(&f.kind, NODE_CHOICE);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->aux3, 4);
    EXPECT_EQ(text("Verbindungsmittel")->x2, 1);  // emphasised
    for (const char *t : {"normale Schl\x81sselweite", "gro\xE1" "e Schl\x81sselweite", "Passschraube",
                          "gleitfeste Verbindung", "normales Lochspiel", "\x81" "bergro\xE1" "es Loch",
                          "Langloch horizontal", "Langloch vertikal", "Bohrloch mit Gewinde"})
        EXPECT_TRUE(shown(t)) << t;
    EXPECT_FALSE(shown("Senkschraube"));  // an HV bolt is not countersunk on the page
    EXPECT_NE(text(kHvClass), nullptr);
    // slip resistance: the preload row and the four slot kinds
    press(bound_to(&f.slip_resistant, NODE_CHECK_BOX));
    EXPECT_EQ(f.slip_resistant, 1);
    // Pressing the box changes only the record; the preload field and the other slot kinds appear
    // with the next build.
    rebuild(&f, 0, 1);
    SvArea_Node *fp = field_of(&f.Fp_C);
    ASSERT_NE(fp, nullptr);
    EXPECT_NE(text("= 0: volle Vorspannung"), nullptr);
    EXPECT_TRUE(shown("gro\xE1" "es Langloch \x87 Kraftrichtg."));
    EXPECT_FALSE(shown("Langloch horizontal"));
    // an oversize hole shows its clearance, and locks the nominal clearance of own dimensions
    press(button("\x81" "bergro\xE1" "es Loch"));
    EXPECT_EQ(f.hole_kind, 1);
    f.own_dimensions = 1;
    rebuild(&f, 0, 1);
    EXPECT_NE(field_of(&f.oversize), nullptr);
    EXPECT_EQ(*field_of(&f.dd)->enable, 0);
    EXPECT_EQ(*field_of(&f.d)->enable, 1);
    EXPECT_FALSE(shown("Passschraube"));  // not with own dimensions
    // a small non-HV bolt: countersinking with its depth rows, no wrench width
    Fastener_Record s = bolt(3, 2);
    // Class 5.6 is no HV class, so the build has to take this switch back to 0.
    s.large_wrench = 1;
    SvArea_Clear(h);
    build(&s, 0, 1);
    EXPECT_EQ(s.large_wrench, 0);
    EXPECT_NE(text("nicht vorgespannt"), nullptr);
    press(button("Senkschraube"));
    SvArea_Clear(h);
    build(&s, 0, 1);
    EXPECT_NE(field_of(&s.tks), nullptr);
    EXPECT_NE(field_of(&s.tms), nullptr);
    EXPECT_FALSE(shown("normales Lochspiel"));  // countersunk bolts have normal holes
    SvArea_Clear(h);
    // The same countersunk bolt with the nut side excluded: the tms field must go.
    build(&s, BOLT_ROW_NO_NUT_SINK | 0x100, 1);
    EXPECT_EQ(field_of(&s.tms), nullptr);
}

// Own dimensions insert ten value rows and a button row between size and class. The row table
// lists them in page order, since the loop derives each y from the index.
TEST_F(BoltBlock, OwnDimensionRows) {
    Fastener_Record f = bolt(6, 5);
    f.own_dimensions = 1;
    int y = build(&f, BOLT_ROW_END_PLATE, 0);
    struct Row {
        double *value;
        const char *format;
    } rows[] = {{&f.d, "%6.1f"},   {&f.dd, "%6.1f"},  {&f.A_shank, "%6.3f"}, {&f.A_s, "%6.3f"}, {&f.d_s, "%6.2f"},
                {&f.d_e, "%6.2f"}, {&f.t_k, "%6.1f"}, {&f.t_m, "%6.1f"},     {&f.d_p, "%6.1f"}, {&f.t_p, "%6.1f"}};
    for (int i = 0; i < 10; ++i) {
        SvArea_Node *n = field_of(rows[i].value);
        ASSERT_NE(n, nullptr) << i;
        EXPECT_EQ(n->x, 20 + 240);
        // The rows start one step below the size row at 40: the first at 65, the tenth at 65 + 25
        // x 9 = 290.
        EXPECT_EQ(n->y, 65 + 25 * i);
        EXPECT_STREQ(n->text, rows[i].format);
    }
    // Only the two areas, A_shank and A_s, carry this unit.
    EXPECT_EQ(texts("cm\xFD").size(), 2u);
    EXPECT_EQ(*nodes(NODE_CHOICE)[0]->enable, 0);
    SvArea_Node *one = button("einseitig");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 20 + 190);
    EXPECT_EQ(one->y, 65 + 250);
    EXPECT_EQ(text("Festigkeitsklasse")->y, 65 + 275 + 25);
    EXPECT_GT(y, 65 + 300);
    // A negative thickness becomes 0, unlike a negative strength, which turns into its absolute
    // value.
    type_into(field_of(&f.t_p), "-4");
    EXPECT_DOUBLE_EQ(f.t_p, 0);
    // anchors: nut captions, no head height, no washer buttons
    Fastener_Record a = bolt(6, 2);
    a.kind = BOLT_KIND_ANCHOR, a.own_dimensions = 1, a.material_choice = 3;
    SvArea_Clear(h);
    build(&a, 0, 1);
    EXPECT_NE(text("Schraubenmutter-Schl\x81sselweite"), nullptr);
    EXPECT_EQ(field_of(&a.t_k), nullptr);
    EXPECT_EQ(button("einseitig"), nullptr);
}

// The material choice is an index whose meaning depends on the kind: 1 is S235J2 + C450 for a pin
// but B500B for an anchor. Choice 2 brings the steel grade rows for all three kinds, and choice 3
// the class rows for an anchor.
TEST_F(BoltBlock, RivetsPinsAndAnchorsWithTheirMaterials) {
    struct Case {
        const char *name;
        int kind, choice;
        const char *material_caption;
        int na_de_x;            // 0: no "s. NA-DE"
        bool steel_rows;
        bool class_rows;
    } cases[] = {
        {"rivet USt 36", BOLT_KIND_RIVET, 0, "Nietwerkstoff", 225, false, false},
        {"rivet of a steel grade", BOLT_KIND_RIVET, 2, "Nietwerkstoff", 0, true, false},
        {"pin S235J2 + C450", BOLT_KIND_PIN, 1, "Bolzenwerkstoff", 355, false, false},
        {"pin of a steel grade", BOLT_KIND_PIN, 2, "Bolzenwerkstoff", 0, true, false},
        {"anchor B500B", BOLT_KIND_ANCHOR, 1, "Ankerwerkstoff", 0, false, false},
        {"anchor of a steel grade", BOLT_KIND_ANCHOR, 2, "Ankerwerkstoff", 0, true, false},
        {"anchor of a bolt class", BOLT_KIND_ANCHOR, 3, "Ankerwerkstoff", 0, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fastener_Record f = bolt(6, 2);
        f.kind = c.kind, f.material_choice = c.choice;
        Mat_Init(&f.mat);
        SvArea_Clear(h);
        build(&f, 0, 1);
        EXPECT_EQ(f.kind, c.kind);  // an anchor keeps its kind though the list offers four
        SvArea_Node *cap = text(c.material_caption);
        ASSERT_NE(cap, nullptr);
        SvArea_Node *choice = bound_to(&f.material_choice, NODE_CHOICE);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->x, 20 + 135);
        SvArea_Node *na = text("s. NA-DE");
        EXPECT_EQ(na != nullptr, c.na_de_x != 0);
        if (na) {
            EXPECT_EQ(na->x, 20 + c.na_de_x);
        }
        SvArea_Node *grade = text("Stahlsorte");
        EXPECT_EQ(grade != nullptr, c.steel_rows);
        if (grade) {
            EXPECT_EQ(grade->x, 20 + 135);
            EXPECT_EQ(grade->y, cap->y + 25);
        }
        EXPECT_EQ(text("Festigkeitsklasse") != nullptr, c.class_rows);
        // The d0 field is checked for rivets and pins only.
        if (c.kind != BOLT_KIND_ANCHOR) {
            SvArea_Node *d0 = field_of(&f.d0);
            ASSERT_NE(d0, nullptr);
            EXPECT_EQ(d0->x, 20 + 215);
            EXPECT_EQ(text("mm")->x, 20 + 280);
        }
    }
    Fastener_Record p = bolt(6, 2);
    p.kind = BOLT_KIND_PIN;
    SvArea_Clear(h);
    build(&p, 0, 1);
    press(button("Bolzen austauschbar"));
    EXPECT_EQ(p.replaceable_pin, 1);
    // No rebuild is needed before typing, since the pin_d field is already there in the first
    // build.
    type_into(field_of(&p.pin_d), "30");
    EXPECT_DOUBLE_EQ(p.pin_d, 30);
}

TEST_F(BoltBlock, PageUnitsRoundTrip) {
    Fastener_Record f = bolt(6, 5);
    f.own_dimensions = 1, f.matching_size = 6, f.own_strengths = 1, f.matching_class = 5, f.fyb = 640, f.fub = 800;
    // Size and class deliberately disagree with the matching values. With own dimensions and own
    // strengths the conversion must replace 2 by matching_size 6 and 0 by matching_class 5.
    f.size = 2, f.bolt_class = 0;
    f.A_shank = 314.159, f.A_s = 245, f.Fp_C = 171500;
    Bolt_To_Page_Units(&f);
    EXPECT_EQ(f.size, 6);
    EXPECT_EQ(f.bolt_class, 5);
    // Areas are divided by 100 (314.159 mm² is 3.14159 cm²) and the preload by 1000 (171500
    // becomes 171.5).
    EXPECT_NEAR(f.A_shank, 3.14159, 1e-12);
    EXPECT_NEAR(f.A_s, 2.45, 1e-12);
    EXPECT_NEAR(f.Fp_C, 171.5, 1e-12);
    build(&f, 0x86, 1);
    // The field edits the record itself, so the record has to stay in page units for as long as
    // the page is in use.
    EXPECT_EQ(field_of(&f.A_s)->value, &f.A_s);
    EXPECT_EQ(Bolt_From_Page_Units(&f), 0);
    EXPECT_NEAR(f.A_shank, 314.159, 1e-9);
    EXPECT_NEAR(f.A_s, 245, 1e-9);
    EXPECT_NEAR(f.Fp_C, 171500, 1e-9);
    // an area typed in cm² arrives in mm²
    Bolt_To_Page_Units(&f);
    type_into(field_of(&f.A_s), "3.03");
    Bolt_From_Page_Units(&f);
    EXPECT_NEAR(f.A_s, 303, 1e-9);
}

// The page shows a slot length as slot value plus shank diameter, while the record keeps the slot
// value alone. The length is held per block instance, so an edit in one block must not reach the
// other.
TEST_F(BoltBlock, TwoSlottedFastenersKeepTheirOwnSlotLengths) {
    Fastener_Record a = bolt(6, 5), b = bolt(6, 5);
    a.large_wrench = b.large_wrench = 0;
    a.hole_kind = 2, a.oversize = 10;
    b.hole_kind = 3, b.oversize = 20;
    Bolt_To_Page_Units(&a);
    Bolt_To_Page_Units(&b);
    // side by side on one page, as two instances
    auto page = [&] {
        // Both blocks start at the same height in separate columns. No reset stands between the
        // builds, so a takes instance 0 and b instance 1.
        int ya = 20, yb = 20;
        Bolt_Build_Page(&a, h, 20, &ya, 25, 12, 0, 1, 0x10, 1);
        Bolt_Build_Page(&b, h, 400, &yb, 25, 12, 0, 1, 0x10, 1);
    };
    page();
    std::vector<SvArea_Node *> slots;
    // The length field is not bound to oversize, so it is recognised by its format and by a
    // caption on the same row; the fields that edit oversize directly are left out.
    for (SvArea_Node *n : nodes(NODE_FIELD))
        if (n->text && std::strcmp(n->text, "%6.1f") == 0 && n->value != &a.oversize && n->value != &b.oversize) {
            SvArea_Node *cap = nullptr;
            for (SvArea_Node *t : texts("Lochl\x84nge"))
                if (t->y == n->y) cap = t;
            if (cap) slots.push_back(n);
        }
    ASSERT_EQ(slots.size(), 2u);
    // Ordered by x, so that slot 0 belongs to a on the left and slot 1 to b on the right, whatever
    // the node order.
    if (slots[0]->x > slots[1]->x) std::swap(slots[0], slots[1]);
    EXPECT_DOUBLE_EQ(*slots[0]->value, 10 + 20);  // slot value plus shank diameter (M20)
    EXPECT_DOUBLE_EQ(*slots[1]->value, 20 + 20);
    type_into(slots[1], "45");
    // the page rebuilds with both fasteners before it is written back
    SvArea_Clear(h);
    // Without going back to 0 the rebuilt blocks would take other instances and miss the lengths
    // held for them.
    Bolt_Set_Page_Instance(0);
    page();
    Bolt_From_Page_Units(&a);
    Bolt_From_Page_Units(&b);
    EXPECT_DOUBLE_EQ(a.oversize, 10);
    // The length went from 40 to 45, so the slot value goes from 20 to 20 + 5 = 25, while a keeps
    // its 10.
    EXPECT_DOUBLE_EQ(b.oversize, 25);  // the edit moved the slot value by the same amount
}

TEST_F(BoltBlock, RowPositionNeverAboveTheStartAndFourBoltNote) {
    Fastener_Record f = bolt(6, 5);
    // With the size row left out, the returned y must still not lie above the start. The HV
    // exclusion keeps large_wrench at 0 although the class is 8.8.
    int y = build(&f, BOLT_ROW_END_PLATE | BOLT_ROW_NO_SIZE | BOLT_ROW_NO_HV, 0);
    EXPECT_GE(y, 40);
    EXPECT_EQ(f.large_wrench, 0);
    SvArea_Clear(h);
    y = 100;
    Bolt_Add_Four_Bolt_Note(h, 20, &y, 25, Screen_Colours.black);
    // The last line stands at 100 + 25 + 18 + 36 = 179, and y ends one row step below it, at 204.
    EXPECT_EQ(y, 100 + 25 + 18 + 25 + 36);
    SvArea_Node *first = text("Im EC 3-1-8 ist nur das Modell des \x84quivalenten T-Stummels mit");
    SvArea_Node *last = text("Randbedingungen durchgef\x81hrt.");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->y, 100);
    EXPECT_EQ(last->y, 100 + 25 + 18 + 36);
    // The area was cleared before the note was added, so the five nodes are those of the note
    // alone.
    EXPECT_EQ(count(), 5);
}

TEST_F(BoltBlock, DrawnPageAsPng) {
    Fastener_Record a = bolt(6, 5), b = bolt(4, 2);
    b.large_wrench = 0;
    int y = build(&a, BOLT_ROW_END_PLATE, 0, 1, 20);
    // The first block runs from 20 to 20 + 25 + 25 + 12 = 82, so the second starts at 92 and the
    // two do not overlap in the picture.
    build(&b, 0x10, 1, 1, y + 10);
    expect_drawn_png("bolt_page_", {"Schraubengr\x94\xE1" "e", "M20", "8.8", kHvClass, "Verbindungsmittel", "Schraube",
                                    "M12", "5.6", "normales Lochspiel"});
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
