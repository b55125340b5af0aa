// The load pages on the headless screen (page road): the page's rows and pictures, the working
// table and its write-back into the record, the clear, the form switch, the placement of imported
// internal forces, the text import on both pages with its help dialog, and the corpus replay of
// the text import's fuzz target.
#include "konsole_load_pages.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_finite.h"
#include "corpus_replay.h"
#include "gfx_colours.h"
#include "konsole_test_util.h"
#include "main_test_util.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "rec_version.h"
#include "svarea.h"
#include "tab_edit.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

enum {
    NODE_TEXT = 1,
    NODE_RADIO = 8,
    NODE_FIELD = 10,
    NODE_PICTURE = 3,
    NODE_FILLED_RECT = 11,
    NODE_TEXT_FIELD = 15,
    NODE_IMAGE_BUTTON = 18
};

std::string trimmed(const char *name) {
    std::string s = name;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct LoadPage : ::testing::Test {
    konsole_test::Record rec;
    int area = -1;
    void SetUp() override {
        plat::script_reset(1280, 1024);
        plat::headless::begin_test(0);
        SvArea_Close_All();
        Gfx_Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "Lasten", 10, 1);
        Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(10, 30, 1270, 1010, 1, 100), 1);
        area = SvArea_Create(10, 30, 1270, 1010, 0, 0);
        Activate_Prop_Sheet();
        unsetenv("EXEC");
        Rec_Quiet_Mode = 0;  // a user at the pages: the messages are shown
        Konsole_Load_Pages_Reset();
        rec->conn_check = rec->intro_check = rec->fatigue_check = 1;
        rec->data.gamma_Mf_from_annex = 1;  // the fatigue factor from the annex, as a new component has it
        rec->data.sides = KONSOLE_SIDES_RIGHT;
    }
    void TearDown() override {
        Konsole_Load_Pages_Reset();
        SvArea_Close_All();
        Undefine_Prop_Sheet();
        plat::headless::end_test();
        plat::script_reset(1280, 1024);
        unsetenv("EXEC");
    }
    void build(int page) {
        SvArea_Clear(area);
        int y = 20;
        Konsole_Load_Page(rec.get(), page, area, 10, &y);
        SvArea_Apply_Extent(area);
    }
    std::vector<SvArea_Node *> nodes(int kind) {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next)
            if (n->kind == kind) v.push_back(n);
        return v;
    }
    SvArea_Node *text(const char *t) {
        for (SvArea_Node *n : nodes(NODE_TEXT))
            if (n->text && std::strcmp(n->text, t) == 0) return n;
        return nullptr;
    }
    std::vector<Konsole_Table_Row *> rows(int page) {
        std::vector<Konsole_Table_Row *> v;
        int h = Konsole_Load_Table_Handle(page);
        for (void *p = TabEdit_First_Row(h); p; p = TabEdit_Next_Row(h)) v.push_back(static_cast<Konsole_Table_Row *>(p));
        return v;
    }
    void set_cases(int page, int n) {
        Konsole_Default_Loads(rec.get(), n, page);
    }
};

// The ULS list of one right side in form 0 shown in the table: kN and kNm from N and Nmm, the
// fields of the row (F_1, H_1, the column below and above) 82 pixels apart from x + 47, the name
// after them; committing writes the values back unchanged.
TEST_F(LoadPage, UlsTableShowsTheRecordInKilonewtonsAndWritesItBack) {
    set_cases(KONSOLE_PAGE_ULS, 2);
    Konsole_Load_Case &c = rec->uls_cases[1];
    std::strcpy(c.name, "Wind");
    c.v[KLC_F] = 125000.0;
    c.v[KLC_H] = -20000.0;
    c.v[KLC_COLUMN + 1] = 35.5e6;   // M below the node
    c.v[KLC_COLUMN + 3] = -410000;  // N above
    build(KONSOLE_PAGE_ULS);
    auto r = rows(KONSOLE_PAGE_ULS);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(trimmed(r[1]->name), "Wind");
    EXPECT_EQ(std::strlen(r[1]->name), 40u);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_F1], 125.0);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_H1], -20.0);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_MC1], 35.5);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_NC2], -410.0);

    // the fields of row 2, in the order of the header: F_1, H_1, N, M, V below, N, M, V above
    std::vector<SvArea_Node *> fields;
    for (SvArea_Node *n : nodes(NODE_FIELD))
        if (n->value >= r[1]->v && n->value < r[1]->v + KT_VALUES) fields.push_back(n);
    ASSERT_EQ(fields.size(), 8u);
    const int expected[8] = {KT_F1, KT_H1, KT_NC1, KT_MC1, KT_VC1, KT_NC2, KT_MC2, KT_VC2};
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(fields[j]->value, &r[1]->v[expected[j]]) << j;
        EXPECT_EQ(fields[j]->x, fields[0]->x + 82 * j) << j;
        EXPECT_EQ(fields[j]->colour, Screen_Colours.blue);
    }
    EXPECT_EQ(fields[0]->x, 10 + 5 + 47);
    SvArea_Node *name = nullptr;
    for (SvArea_Node *n : nodes(NODE_TEXT_FIELD))
        if (n->text == r[1]->name) name = n;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, fields[0]->x + 82 * 8);

    r[1]->v[KT_F1] = 130.0;  // an edit in the table
    Konsole_Commit_Load_Table(rec.get());
    EXPECT_EQ(Konsole_Load_Table_Handle(KONSOLE_PAGE_ULS), -1);
    EXPECT_EQ(Konsole_Current_Load_Table(), -1);
    ASSERT_EQ(rec->uls_count, 2);
    EXPECT_STREQ(rec->uls_cases[1].name, "Wind");
    EXPECT_DOUBLE_EQ(rec->uls_cases[1].v[KLC_F], 130000.0);
    EXPECT_DOUBLE_EQ(rec->uls_cases[1].v[KLC_COLUMN + 1], 35.5e6);
    EXPECT_DOUBLE_EQ(rec->uls_cases[1].v[KLC_COLUMN + 3], -410000.0);
    // the conversion ran: the node forces of the right side follow from F and H
    EXPECT_NE(rec->uls_cases[1].v[KLC_V], 0.0);
}

// A load typed into the table takes the range the record keeps loads in (10^6 kN, 10^6 kNm): a
// value beyond it is refused at once, said in a box that names the field by its column and load
// case, with the range and the value the field keeps, and the record then holds no load its
// reader would refuse.
TEST_F(LoadPage, TypedLoadsStayInTheRecordsRange) {
    set_cases(KONSOLE_PAGE_ULS, 2);
    const struct {
        int row, k;
        const char *typed;
        double held;
        const char *name, *unit;
    } cases[] = {
        {0, KT_F1, "2e6", 0, "F_1,Ed, Lastkombination 1:", "kN"},
        {1, KT_H1, "-5e9", 0, "H_1,Ed, Lastkombination 2:", "kN"},
        {0, KT_MC1, "1e7", 0, "M_j,c1,Ed, Lastkombination 1:", "kNm"},
        {0, KT_F1, "250", 250, nullptr, nullptr},
        {0, KT_F1, "1000001", 250, "F_1,Ed, Lastkombination 1:", "kN"},
        {1, KT_H1, "-1000000", -1e6, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        build(KONSOLE_PAGE_ULS);
        double *cell = &rows(KONSOLE_PAGE_ULS)[std::size_t(c.row)]->v[c.k];
        SvArea_Node *field = nullptr;
        for (SvArea_Node *n : nodes(NODE_FIELD))
            if (n->value == cell) field = n;
        ASSERT_NE(field, nullptr);
        int sx = 0, sy = 0;
        SvArea_Screen_Position(SvArea_Get_Record(area), field->x, field->y, &sx, &sy);
        const std::size_t boxes = plat::headless::boxes().size();
        plat::script_click(sx + 5, sy - 3);
        plat::script_edit(c.typed, KEY_ENTER);
        plat::headless::queue_ok();
        plat::script_code(2);
        for (int code; (code = Edit_Prop_Sheet()) != 2;)
            if (code == 100) Konsole_Edit_Load_Table();
        EXPECT_DOUBLE_EQ(*cell, c.held);
        const bool refused = c.name != nullptr;
        ASSERT_EQ(plat::headless::boxes().size() > boxes, refused);
        if (refused) {
            const std::vector<std::string> &lines = plat::headless::boxes().back().lines;
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(plat::headless::boxes().back().title, "Eingabe nicht \x81"
                                                            "bernommen");
            EXPECT_EQ(lines.front(), c.name);
            EXPECT_NE(std::find(lines.begin(), lines.end(), "Zul\x84ssig: -1000000 bis 1000000"), lines.end());
            char kept[64];
            std::snprintf(kept, sizeof kept, "Das Feld beh\x84lt den Wert %.2f %s.", c.held, c.unit);
            EXPECT_EQ(lines.back(), kept);
        }
        Konsole_Commit_Load_Table(rec.get());
        EXPECT_EQ(Konsole_Refused_Record_Field(rec.get()), nullptr);
    }
    EXPECT_DOUBLE_EQ(rec->uls_cases[0].v[KLC_F], 250e3);
    EXPECT_DOUBLE_EQ(rec->uls_cases[1].v[KLC_H], -1e9);
    EXPECT_DOUBLE_EQ(rec->uls_cases[0].v[KLC_COLUMN + 1], 0.0);
}

// A load longer than its field is shown whole, or shorter only where it stays exact (the zeros of
// its fraction dropped): the field never shows another number than the one it holds, and no
// field's text runs under the next field.
TEST_F(LoadPage, FieldsShowTheirWholeValue) {
    set_cases(KONSOLE_PAGE_ULS, 1);
    build(KONSOLE_PAGE_ULS);
    const struct {
        int k;
        double v;
        const char *shown;
    } cases[] = {
        {KT_F1, 123456.78, "123456.78"},  // cut to the field's eight characters: "123456.7"
        {KT_H1, -1e6, "-1000000"},        // the corrected limit: exact without ".00"
        {KT_NC1, -999999.99, "-999999.99"},
        {KT_MC1, 100000.5, "100000.5"},
        {KT_VC1, 12.5, "12.50"},  // as its format writes it
    };
    Konsole_Table_Row *row = rows(KONSOLE_PAGE_ULS)[0];
    for (const auto &c : cases) row->v[c.k] = c.v;
    plat::clear_texts_drawn();
    build(KONSOLE_PAGE_ULS);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        const plat::Drawn_Text *drawn = nullptr;
        for (const plat::Drawn_Text &t : plat::texts_drawn()) {
            std::string s = t.text;
            s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
            if (s == c.shown) drawn = &t;
        }
        ASSERT_NE(drawn, nullptr);
        SvArea_Node *field = nullptr;
        for (SvArea_Node *n : nodes(NODE_FIELD))
            if (n->value == &row->v[c.k]) field = n;
        ASSERT_NE(field, nullptr);
        // the text ends left of where the next field's box begins, 82 pixels on
        int sx = 0, sy = 0;
        SvArea_Screen_Position(SvArea_Get_Record(area), field->x, field->y, &sx, &sy);
        const int width = SvArea_Node_Text_Width(drawn->text.c_str(), drawn->font);
        EXPECT_LT(drawn->x + width, sx + 82 - 6);
    }
}

// The fatigue table shows the side values only; the column values are neither shown nor kept.
TEST_F(LoadPage, FatigueTableLeavesTheColumnOut) {
    rec->data.sides = KONSOLE_SIDES_BOTH;
    set_cases(KONSOLE_PAGE_FATIGUE, 2);
    rec->fatigue_cases[0].v[KLC_F] = 50000.0;
    rec->fatigue_cases[0].v[KLC_SIDE + KLC_H] = 7000.0;
    rec->fatigue_cases[0].v[KLC_COLUMN] = 99000.0;
    build(KONSOLE_PAGE_FATIGUE);
    auto r = rows(KONSOLE_PAGE_FATIGUE);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0]->v[KT_F1], 50.0);
    EXPECT_DOUBLE_EQ(r[0]->v[KT_H2], 7.0);
    EXPECT_DOUBLE_EQ(r[0]->v[KT_NC1], 0.0);
    int shown = 0;
    for (SvArea_Node *n : nodes(NODE_FIELD))
        if (n->value >= r[0]->v && n->value < r[0]->v + KT_VALUES) ++shown;
    EXPECT_EQ(shown, 4);  // F_1, H_1 on line 1, F_2, H_2 on line 2
    Konsole_Commit_Load_Table(rec.get());
    EXPECT_DOUBLE_EQ(rec->fatigue_cases[0].v[KLC_F], 50000.0);
    EXPECT_DOUBLE_EQ(rec->fatigue_cases[0].v[KLC_COLUMN], 0.0);
}

// "Tabelle löschen", then the calculation's commit: one blank ULS case, two blank fatigue cases.
TEST_F(LoadPage, ClearingAllRowsLeavesOneUlsAndTwoFatigueCases) {
    for (int page : {KONSOLE_PAGE_ULS, KONSOLE_PAGE_FATIGUE}) {
        set_cases(page, 4);
        (page ? rec->fatigue_cases : rec->uls_cases)[2].v[KLC_F] = 10000.0;
        build(page);
        ASSERT_EQ(rows(page).size(), 4u);
        Konsole_Load_Page_Pending()->clear_table = 1;
        EXPECT_EQ(Konsole_Edit_Load_Table(), -1);
        EXPECT_EQ(Konsole_Load_Page_Pending()->clear_table, 0);
        EXPECT_EQ(rows(page).size(), 0u);
        Konsole_Commit_Load_Table(rec.get());
        const int count = page ? rec->fatigue_count : rec->uls_count;
        const Konsole_Load_Case *cases = page ? rec->fatigue_cases : rec->uls_cases;
        ASSERT_EQ(count, page ? 2 : 1) << page;
        for (int i = 0; i < count; ++i) {
            EXPECT_STREQ(cases[i].name, " ");
            for (double v : cases[i].v) EXPECT_EQ(v, 0.0);
        }
    }
}

// Drawing the other load page writes the first page's table into the record and releases it.
TEST_F(LoadPage, TheOtherPageWritesTheTableBack) {
    build(KONSOLE_PAGE_ULS);
    rows(KONSOLE_PAGE_ULS)[0]->v[KT_F1] = 42.0;
    build(KONSOLE_PAGE_FATIGUE);
    EXPECT_EQ(Konsole_Load_Table_Handle(KONSOLE_PAGE_ULS), -1);
    EXPECT_DOUBLE_EQ(rec->uls_cases[0].v[KLC_F], 42000.0);
    EXPECT_EQ(Konsole_Current_Load_Table(), Konsole_Load_Table_Handle(KONSOLE_PAGE_FATIGUE));
    // the same page drawn again keeps its table (and its unsaved edits)
    rows(KONSOLE_PAGE_FATIGUE)[0]->v[KT_H1] = 3.0;
    const int h = Konsole_Load_Table_Handle(KONSOLE_PAGE_FATIGUE);
    build(KONSOLE_PAGE_FATIGUE);
    EXPECT_EQ(Konsole_Load_Table_Handle(KONSOLE_PAGE_FATIGUE), h);
    EXPECT_DOUBLE_EQ(rows(KONSOLE_PAGE_FATIGUE)[0]->v[KT_H1], 3.0);
}

// Form 0 to 1 with F_1 = 100 kN typed into the table: the table then shows the N, M, V that the
// load conversion derives, and F_1 stays 100 kN in the record, whether the main loop commits the
// table after the switch (on the change) or the page rebuild finds the table of the old form.
TEST_F(LoadPage, SwitchingTheFormShowsTheDerivedNodeForces) {
    rec->data.side[0].a = 250.0;
    rec->data.side[0].h = 40.0;
    konsole_test::Record ref;
    ref->data = rec->data;
    ref->conn_check = 1;
    Konsole_Default_Loads(ref.get(), 1, 0);
    ref->uls_cases[0].v[KLC_F] = 100000.0;
    Konsole_Convert_Loads(ref.get(), 1, 0, nullptr);
    const double *expect = ref->uls_cases[0].v;
    ASSERT_GT(std::fabs(expect[KLC_M]), 1.0);

    for (bool commit_first : {true, false}) {
        Konsole_Load_Pages_Reset();
        rec->node_forces_given = 0;
        set_cases(KONSOLE_PAGE_ULS, 1);
        build(KONSOLE_PAGE_ULS);
        rows(KONSOLE_PAGE_ULS)[0]->v[KT_F1] = 100.0;
        rec->node_forces_given = 1;  // the radio button
        if (commit_first) Konsole_Commit_Load_Table(rec.get());
        build(KONSOLE_PAGE_ULS);
        auto r = rows(KONSOLE_PAGE_ULS);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_NEAR(r[0]->v[KT_NB1], expect[KLC_N] * 0.001, 1e-9) << commit_first;
        EXPECT_NEAR(r[0]->v[KT_MB1], expect[KLC_M] * 1e-6, 1e-9) << commit_first;
        EXPECT_NEAR(r[0]->v[KT_VB1], expect[KLC_V] * 0.001, 1e-9) << commit_first;
        EXPECT_DOUBLE_EQ(rec->uls_cases[0].v[KLC_F], 100000.0) << commit_first;
        EXPECT_EQ(rec->node_forces_given, 1);
        // the form-1 page shows the node-force fields and the axis switch
        EXPECT_NE(text("Berechnung der Belastung der Konsole aus den Tr\x84gerschnittgr\x94\xE1" "en"), nullptr);
    }
}

// The line under the form's switch says what is derived from what, on both pages alike: the
// section forces from the bracket's loads (form 0), or the bracket's loads from the section forces
// at the node (form 1).
TEST_F(LoadPage, TheDerivationLineFollowsTheForm) {
    const char *from_loads = "Berechnung der Tr\x84gerschnittgr\x94\xE1"
                             "en aus der Belastung der Konsole";
    const char *from_forces = "Berechnung der Belastung der Konsole aus den Tr\x84gerschnittgr\x94\xE1"
                              "en";
    for (int page : {KONSOLE_PAGE_ULS, KONSOLE_PAGE_FATIGUE})
        for (int form : {0, 1}) {
            SCOPED_TRACE(std::string(page == KONSOLE_PAGE_ULS ? "ULS" : "fatigue") + " form " + std::to_string(form));
            Konsole_Load_Pages_Reset();
            set_cases(page, 1);
            rec->node_forces_given = form;
            build(page);
            EXPECT_NE(text(form ? from_forces : from_loads), nullptr);
            EXPECT_EQ(text(form ? from_loads : from_forces), nullptr);
        }
}

// Combinations of the component import: leading empty rows are overwritten, the rest appended;
// N, M_y and V_z of each cut go to the beam, the column below and above; rounded to 0.01.
TEST_F(LoadPage, ImportedCombinationsFillEmptyLeadingRowsThenAppend) {
    set_cases(KONSOLE_PAGE_ULS, 3);
    rec->node_forces_given = 1;
    rec->uls_cases[2].v[KLC_COLUMN] = 5000.0;  // row 3 holds a value
    std::strcpy(rec->uls_cases[2].name, "eigene");
    build(KONSOLE_PAGE_ULS);
    // three combinations of three cuts: N, V_y, V_z, M_x, M_y, M_z each
    std::vector<double> v(3 * 3 * 6, 0.0);
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c) {
            double *q = &v[(k * 3 + c) * 6];
            q[0] = 100 * (k + 1) + c;  // N
            q[2] = 10 * (k + 1) + c;   // V_z
            q[4] = (k + 1) + 0.1 * c + 0.004;  // M_y, rounded
            q[1] = q[3] = q[5] = 77;   // not used by a plane connection
        }
    Konsole_Place_Imported(v.data(), 3, 3);
    auto r = rows(KONSOLE_PAGE_ULS);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(trimmed(r[0]->name), "Import Lk 1");
    EXPECT_EQ(trimmed(r[1]->name), "Import Lk 2");
    EXPECT_EQ(trimmed(r[2]->name), "eigene");
    EXPECT_EQ(trimmed(r[3]->name), "Import Lk 3");
    EXPECT_DOUBLE_EQ(r[0]->v[KT_NB1], 100);
    EXPECT_DOUBLE_EQ(r[0]->v[KT_VB1], 10);
    EXPECT_DOUBLE_EQ(r[0]->v[KT_MB1], 1.0);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_NC1], 201);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_MC1], 2.1);
    EXPECT_DOUBLE_EQ(r[3]->v[KT_NC2], 302);
    EXPECT_DOUBLE_EQ(r[3]->v[KT_VC2], 32);
    EXPECT_DOUBLE_EQ(r[3]->v[KT_NB2], 0.0);
    EXPECT_DOUBLE_EQ(r[2]->v[KT_NC1], 5.0);

    // with the left side alone the first cut is the left beam; with both sides four cuts
    Konsole_Load_Pages_Reset();
    rec->data.sides = KONSOLE_SIDES_LEFT;
    set_cases(KONSOLE_PAGE_ULS, 1);
    build(KONSOLE_PAGE_ULS);
    Konsole_Place_Imported(v.data(), 3, 1);
    EXPECT_DOUBLE_EQ(rows(KONSOLE_PAGE_ULS)[0]->v[KT_NB2], 100);
    EXPECT_DOUBLE_EQ(rows(KONSOLE_PAGE_ULS)[0]->v[KT_NB1], 0);

    Konsole_Load_Pages_Reset();
    rec->data.sides = KONSOLE_SIDES_BOTH;
    set_cases(KONSOLE_PAGE_ULS, 1);
    build(KONSOLE_PAGE_ULS);
    std::vector<double> four(4 * 6, 0.0);
    for (int c = 0; c < 4; ++c) four[c * 6] = c + 1;
    Konsole_Place_Imported(four.data(), 4, 1);
    auto b = rows(KONSOLE_PAGE_ULS);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(b[0]->v[KT_NB1], 1);
    EXPECT_DOUBLE_EQ(b[0]->v[KT_NC1], 2);
    EXPECT_DOUBLE_EQ(b[0]->v[KT_NB2], 3);
    EXPECT_DOUBLE_EQ(b[0]->v[KT_NC2], 4);
}

// The text import per page, sides and form: the values fill the row's fields in the order the
// table shows them; blanks or semicolons separate, a comma is a decimal point, the rest of the
// line is the name, a value that is no number ends the reading.
TEST_F(LoadPage, TextImportTable) {
    const struct {
        int page, sides, form;
        const char *file;
        std::vector<int> fields;  // table values filled by the first line, in order
        int appended;
        const char *name;
    } cases[] = {
        {0, KONSOLE_SIDES_RIGHT, 0, "#S\n1 2 3 4 5 6 7 8 LK Wind\n",
         {KT_F1, KT_H1, KT_NC1, KT_MC1, KT_VC1, KT_NC2, KT_MC2, KT_VC2}, 1, "LK Wind"},
        {0, KONSOLE_SIDES_LEFT, 1, "#S\n1;2;3;4;5;6;7;8;9\n1 2 3 4 5 6 7 8 9 zwei\n",
         {KT_NB2, KT_MB2, KT_VB2, KT_NC1, KT_MC1, KT_VC1, KT_NC2, KT_MC2, KT_VC2}, 2, ""},
        {0, KONSOLE_SIDES_BOTH, 0, "#Kommentar\n9 9\n#S\n1 2 3 4 5 6 7 8 9 10\n",
         {KT_F1, KT_H1, KT_NC1, KT_MC1, KT_VC1, KT_F2, KT_H2, KT_NC2, KT_MC2, KT_VC2}, 1, ""},
        {0, KONSOLE_SIDES_BOTH, 1, "#S\n1 2 3 4 5 6 7 8 9 10 11 12\n1 2 x 4 5 6 7 8 9 10 11 12\n",
         {KT_NB1, KT_MB1, KT_VB1, KT_NC1, KT_MC1, KT_VC1, KT_NB2, KT_MB2, KT_VB2, KT_NC2, KT_MC2, KT_VC2}, 1, ""},
        {1, KONSOLE_SIDES_RIGHT, 0, "#S\n1 2 a\n1 2 b\n1 2 c\n", {KT_F1, KT_H1}, 3, "a"},
        {1, KONSOLE_SIDES_LEFT, 1, "#S\n1 2 3\n", {KT_NB2, KT_MB2, KT_VB2}, 1, ""},
        {1, KONSOLE_SIDES_BOTH, 0, "#S\n1;2;3;4\n", {KT_F1, KT_H1, KT_F2, KT_H2}, 1, ""},
        {1, KONSOLE_SIDES_BOTH, 1, "#S\n1 2 3 4 5 6\n", {KT_NB1, KT_MB1, KT_VB1, KT_NB2, KT_MB2, KT_VB2}, 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        Konsole_Load_Pages_Reset();
        rec->data.sides = c.sides;
        set_cases(c.page, 1);
        rec->node_forces_given = c.form;
        build(c.page);
        EXPECT_EQ(Konsole_Text_Import_Count(c.page, c.sides, c.form), int(c.fields.size()));
        FILE *f = fmemopen(const_cast<char *>(c.file), std::strlen(c.file), "r");
        EXPECT_EQ(Konsole_Text_Import_From(f), c.appended);
        std::fclose(f);
        auto r = rows(c.page);
        ASSERT_EQ(int(r.size()), (c.page ? 2 : 1) + c.appended);
        const Konsole_Table_Row &row = *r[c.page ? 2 : 1];
        double expected[KT_VALUES] = {};
        for (size_t j = 0; j < c.fields.size(); ++j) expected[c.fields[j]] = double(j + 1);
        for (int k = 0; k < KT_VALUES; ++k) EXPECT_DOUBLE_EQ(row.v[k], expected[k]) << k;
        EXPECT_EQ(trimmed(row.name), c.name);
    }
}

TEST_F(LoadPage, TextImportReadsCommaDecimalsRoundsAndReportsAnEmptyFile) {
    set_cases(KONSOLE_PAGE_ULS, 1);
    build(KONSOLE_PAGE_ULS);
    const char *file = "#S\n1,5;-2,25 3.004 4 5 6 7 8 ein Name, der l\x84nger ist als vierzig Zeichen am Ende\n";
    FILE *f = fmemopen(const_cast<char *>(file), std::strlen(file), "r");
    EXPECT_EQ(Konsole_Text_Import_From(f), 1);
    std::fclose(f);
    auto r = rows(KONSOLE_PAGE_ULS);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_F1], 1.5);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_H1], -2.25);
    EXPECT_DOUBLE_EQ(r[1]->v[KT_NC1], 3.0);
    EXPECT_EQ(std::string(r[1]->name), std::string("ein Name, der l\x84nger ist als vierzig Zeichen").substr(0, 40));

    const char *empty = "1 2 3 4 5 6 7 8\n#T\n1 2 3 4 5 6 7 8\n";
    f = fmemopen(const_cast<char *>(empty), std::strlen(empty), "r");
    EXPECT_EQ(Konsole_Text_Import_From(f), 0);
    std::fclose(f);
    ASSERT_FALSE(plat::headless::boxes().empty());
    const auto &lines = plat::headless::boxes().back().lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Es wurden keine Schnittgr\x94\xE1" "enkombinationen eingelesen.");
    EXPECT_EQ(lines[1], "Bitte \x81" "berpr\x81" "fen Sie das Dateiformat.");
    EXPECT_EQ(rows(KONSOLE_PAGE_ULS).size(), 2u);
}

// The page road of the text import on the fatigue page with one side and form 0: the button,
// the help dialog that names two values, the file chooser, the rows appended.
TEST_F(LoadPage, FatigueTextImportThroughThePage) {
    std::string dir = main_test::fresh_dir("loadtext");
    main_test::write_file(dir + "/Vantrel", "");
    main_test::write_file(dir + "/kraefte.txt", "#S\n10 1 erste\n20 2 zweite\n");
    setenv("EXEC", dir.c_str(), 1);
    build(KONSOLE_PAGE_FATIGUE);
    // the image buttons: component import greyed with form 0, text import, clear
    auto buttons = nodes(NODE_IMAGE_BUTTON);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(*buttons[0]->enable, 0);
    EXPECT_EQ(*buttons[1]->enable, 1);
    EXPECT_EQ(buttons[1]->aux, 76);
    EXPECT_EQ(buttons[2]->aux, 36);
    EXPECT_NE(text("Schnittgr\x94\xE1" "en aus Text-Datei einlesen"), nullptr);

    *buttons[1]->target = buttons[1]->font;  // the click
    plat::clear_texts_drawn();
    plat::script_code(2);  // OK in the help dialog
    plat::script_code(14);  // the file chooser: the name, then OK
    plat::script_edit((dir + "/kraefte.txt").c_str());
    plat::script_code(16);
    EXPECT_EQ(Konsole_Edit_Load_Table(), -1);
    EXPECT_NE(plat::find_drawn_text("mit genau 2 Werten je Kombination eingelesen werden."), nullptr);
    EXPECT_EQ(plat::script_pending(), 0u);
    auto r = rows(KONSOLE_PAGE_FATIGUE);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(trimmed(r[2]->name), "erste");
    EXPECT_DOUBLE_EQ(r[3]->v[KT_F1], 20.0);
    EXPECT_DOUBLE_EQ(r[3]->v[KT_H1], 2.0);
    Konsole_Commit_Load_Table(rec.get());
    EXPECT_EQ(rec->fatigue_count, 4);
    EXPECT_DOUBLE_EQ(rec->fatigue_cases[3].v[KLC_F], 20000.0);
}

// What the pages show: the notes when their checks are off, the form radios, the clear button
// without the selection tool, header and system pictures, and the drawn screen.
TEST_F(LoadPage, PagesShowTheirRowsAndPictures) {
    rec->conn_check = rec->intro_check = 0;
    rec->fatigue_check = 0;
    build(KONSOLE_PAGE_ULS);
    EXPECT_NE(text("GZT-Nachweise sind nicht aktiviert"), nullptr);
    EXPECT_EQ(text("GZT-Nachweise sind nicht aktiviert")->colour, Screen_Colours.dark_red2);
    EXPECT_EQ(Konsole_Current_Load_Table(), -1);
    build(KONSOLE_PAGE_FATIGUE);
    EXPECT_NE(text("Erm\x81" "dungsnachweis ist nicht aktiviert"), nullptr);

    rec->intro_check = 1;
    rec->data.sides = KONSOLE_SIDES_BOTH;
    set_cases(KONSOLE_PAGE_ULS, 2);
    build(KONSOLE_PAGE_ULS);
    auto radios = nodes(NODE_RADIO);
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_STREQ(radios[0]->text, "Belastung der Konsole");
    EXPECT_EQ(radios[0]->target, &rec->node_forces_given);
    EXPECT_EQ(radios[1]->aux, 1);
    EXPECT_EQ(nodes(NODE_IMAGE_BUTTON).size(), 0u);  // no selection tool here
    EXPECT_NE(text("Tabelle l\x94schen"), nullptr);
    EXPECT_NE(text("Berechnung der Tr\x84gerschnittgr\x94\xE1" "en aus der Belastung der Konsole"), nullptr);
    bool header = false, system = false;
    for (SvArea_Node *n : nodes(NODE_PICTURE)) {
        std::string f = n->text ? n->text : "";
        if (f.find("EC3_konsollasten2_pic") != std::string::npos) system = n->x == 570 && n->y >= 260;   // below the rows that reach down to it
        else if (f.find("EC3_konsollasten2_") != std::string::npos) header = n->y2 - n->y == 88;
    }
    EXPECT_TRUE(header);
    EXPECT_TRUE(system);
    // both sides: two lines per row, 44 pixels high; line 2 holds the left side and the column above
    auto r = rows(KONSOLE_PAGE_ULS);
    SvArea_Node *f2 = nullptr, *f1 = nullptr;
    for (SvArea_Node *n : nodes(NODE_FIELD)) {
        if (n->value == &r[0]->v[KT_F1]) f1 = n;
        if (n->value == &r[0]->v[KT_F2]) f2 = n;
    }
    ASSERT_TRUE(f1 && f2);
    EXPECT_EQ(f2->x, f1->x);
    EXPECT_EQ(f2->y, f1->y + 21);

    SvArea_Apply_Extent(area);
    for (const char *t : {"Belastung der Konsole", "Tabelle l\x94schen"})
        EXPECT_NE(plat::find_drawn_text(t), nullptr) << t;
    std::string png = testing::TempDir() + "loadpage" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(plat::snapshot_png(png.c_str()));
    std::remove(png.c_str());
}

// Every row's name field is as wide as the first row's, also once a name was edited: the editor
// gives the name back without the blanks that pad it, and the Tab that leaves it draws the page
// before the next field is edited. A name field's white ground reaches from 6 pixels left of its
// text to 6 pixels right of the field's width.
TEST_F(LoadPage, NameFieldsOfAllRowsKeepOneWidth) {
    rec->data.sides = KONSOLE_SIDES_BOTH;
    set_cases(KONSOLE_PAGE_ULS, 2);
    std::strcpy(rec->uls_cases[0].name, "LK1 Eigengewicht+Kran");
    std::strcpy(rec->uls_cases[1].name, "LK2 Kran max");
    build(KONSOLE_PAGE_ULS);
    const plat::Drawn_Text *first = plat::find_drawn_text("LK1 Eigengewicht+Kran");
    const plat::Drawn_Text *second = plat::find_drawn_text("LK2 Kran max");
    ASSERT_TRUE(first && second);
    const int x = first->x, y1 = first->y, y2 = second->y;
    ASSERT_EQ(second->x, x);
    // the white ground of the name fields: widths by the line of their text
    auto grounds = [&](int y) {
        std::vector<int> widths;
        for (const plat::Draw_Op &op : plat::draw_log())
            if (op.call == "pxRect" && op.args.size() == 4 && op.args[0] == x - 6 && op.args[1] == y - 13 &&
                op.args[3] == y + 5)
                widths.push_back(op.args[2] - op.args[0]);
        return widths;
    };
    plat::draw_log_start();
    SvArea_Apply_Extent(area);
    plat::draw_log_stop();
    ASSERT_EQ(grounds(y1).size(), 1u);
    const int width = grounds(y1)[0];
    EXPECT_EQ(grounds(y2), std::vector<int>{width}) << "as the page is built";
    // the second name edited (kept as it was), Tab to the next field, and that field's edit
    plat::script_click(x + 10, y2 - 5);
    plat::script_edit("LK2 Kran max", 9);
    plat::script_edit("140.00", 13);
    plat::draw_log_start();
    EXPECT_EQ(Konsole_Edit_Load_Table(), -1);
    plat::draw_log_stop();
    EXPECT_EQ(plat::script_pending(), 0u);
    EXPECT_EQ(trimmed(rows(KONSOLE_PAGE_ULS)[1]->name), "LK2 Kran max");
    const std::vector<int> drawn = grounds(y2);
    ASSERT_FALSE(drawn.empty()) << "the page was not drawn between the edits";
    for (int w : drawn) EXPECT_EQ(w, width) << "the second name's field after its edit";
}

TEST(LoadTextImportFuzz, CorpusReplays) {
    Replay_Corpus("load_text_corpus", [](const uint8_t *data, size_t size) {
        return Konsole_Fuzz_Text_Import(data, static_cast<unsigned long>(size));
    });
}

} // namespace

// A table never runs under the system picture: with few rows the picture stands beside the first
// rows where it always stood; where the rows reach down to it, it stands below the last row, on
// both pages and for one and both sides.
TEST_F(LoadPage, SystemPictureClearOfTheTableFields) {
    for (int page : {KONSOLE_PAGE_ULS, KONSOLE_PAGE_FATIGUE})
        for (int sides : {KONSOLE_SIDES_RIGHT, KONSOLE_SIDES_BOTH})
            for (int n : {1, 2, 3, 12}) {
                SCOPED_TRACE("page " + std::to_string(page) + ", sides " + std::to_string(sides) + ", " +
                             std::to_string(n) + " cases");
                Konsole_Load_Pages_Reset();
                rec->data.sides = sides;
                set_cases(page, n);
                build(page);
                SvArea_Node *system = nullptr;
                for (SvArea_Node *p : nodes(NODE_PICTURE))
                    if (p->text && std::string(p->text).find("_pic") != std::string::npos) system = p;
                ASSERT_NE(system, nullptr);
                EXPECT_GE(system->y, 260);
                if (n == 1 && page == KONSOLE_PAGE_ULS && sides == KONSOLE_SIDES_RIGHT) { EXPECT_EQ(system->y, 260); }
                int fields = 0;
                for (SvArea_Node *f : nodes(NODE_FIELD)) {
                    ++fields;
                    const bool apart = f->x + 80 < system->x || f->x - 6 > system->x2 || f->y + 5 < system->y ||
                                       f->y - 13 > system->y2;
                    EXPECT_TRUE(apart) << "a field at " << f->x << "," << f->y << " lies on the picture " << system->x
                                       << "," << system->y << " - " << system->x2 << "," << system->y2;
                }
                EXPECT_GT(fields, n);
                // the table's grey rows and its "new row" line end above the picture (whose
                // top label would lie under them)
                for (SvArea_Node *t : nodes(NODE_FILLED_RECT)) {
                    if (t->x2 <= system->x || t->x >= system->x2) continue;
                    EXPECT_LE(t->y2, system->y)
                        << "the table's background down to " << t->y2 << " lies on the picture from " << system->y;
                }
            }
}

// The system picture beside the table: each of its labels names a load or a member (a stray mark
// such as a lone "|" in the column names nothing), and no label's ink lies on the arrows the page
// draws over the picture: within 2 px of every arrow's line the screen holds no dark pixel but the
// outlines' own, on both pages, for each side and both, in both load forms one after the other.
TEST_F(LoadPage, SystemPictureLabelsNameTheirLoadsAndKeepOffTheArrows) {
    int pr = 0, pg = 0, pb = 0;
    pxQCR(Screen_Colours.red, &pr, &pg, &pb);
    const unsigned red = unsigned(pr) << 16 | unsigned(pg) << 8 | unsigned(pb);
    auto dark = [](unsigned c) { return std::max({c >> 16 & 255u, c >> 8 & 255u, c & 255u}) < 110u; };
    for (int page : {KONSOLE_PAGE_ULS, KONSOLE_PAGE_FATIGUE})
        for (int sides : {KONSOLE_SIDES_RIGHT, KONSOLE_SIDES_LEFT, KONSOLE_SIDES_BOTH})
            for (int form : {1, 0}) {  // node forces first: a picture kept from one form shows in the other
                SCOPED_TRACE("page " + std::to_string(page) + ", sides " + std::to_string(sides) + ", form " +
                             std::to_string(form));
                for (const Nad_Picture_Text &t : Konsole_System_Picture_Labels(page, sides, form))
                    EXPECT_TRUE(std::any_of(t.text.begin(), t.text.end(),
                                            [](char ch) { return std::isalpha((unsigned char)ch); }))
                        << "the label \"" << t.text << "\" at " << t.x << ", " << t.y << " names nothing";
                Konsole_Load_Pages_Reset();
                rec->data.sides = sides;
                set_cases(page, 1);
                rec->node_forces_given = form;
                plat::draw_log_start();
                build(page);
                plat::draw_log_stop();
                // the lines on the screen: the arrows in red, the outlines in black
                std::vector<std::vector<int>> arrows, outlines;
                for (const plat::Draw_Op &d : plat::draw_log()) {
                    if (d.call != "pxLine") continue;
                    if (d.colour == Screen_Colours.red) arrows.push_back(d.args);
                    if (d.colour == Screen_Colours.black) outlines.push_back(d.args);
                }
                ASSERT_GE(arrows.size(), 6u);  // the column's two axial forces at least, shaft and head each
                auto on = [](const std::vector<int> &l, int x, int y, int tolerance) {
                    const int x1 = std::min(l[0], l[2]) - tolerance, x2 = std::max(l[0], l[2]) + tolerance;
                    const int y1 = std::min(l[1], l[3]) - tolerance, y2 = std::max(l[1], l[3]) + tolerance;
                    if (x < x1 || x > x2 || y < y1 || y > y2) return false;
                    const double dx = l[2] - l[0], dy = l[3] - l[1], len = std::hypot(dx, dy);
                    return len < 0.5 || std::fabs((x - l[0]) * dy - (y - l[1]) * dx) / len <= tolerance;
                };
                int touching = 0;
                for (const std::vector<int> &a : arrows) {
                    const int steps = std::max(std::abs(a[2] - a[0]), std::abs(a[3] - a[1]));
                    for (int k = 0; k <= steps; ++k) {
                        const int x = a[0] + (steps ? (a[2] - a[0]) * k / steps : 0);
                        const int y = a[1] + (steps ? (a[3] - a[1]) * k / steps : 0);
                        bool drawn = false;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) drawn = drawn || plat::pixel_rgb(x + dx, y + dy) == red;
                        ASSERT_TRUE(drawn) << "no arrow drawn at " << x << ", " << y;
                        for (int dy = -2; dy <= 2; ++dy)
                            for (int dx = -2; dx <= 2; ++dx) {
                                const int px = x + dx, py = y + dy;
                                if (!dark(plat::pixel_rgb(px, py))) continue;
                                bool outline = false;
                                for (const std::vector<int> &o : outlines) outline = outline || on(o, px, py, 1);
                                if (outline || touching++ > 4) continue;
                                ADD_FAILURE() << "a label's ink at " << px << ", " << py << " on the arrow from "
                                              << a[0] << ", " << a[1] << " to " << a[2] << ", " << a[3];
                            }
                    }
                }
            }
}

}  // namespace BRACKET_TEST_FILE_ID
