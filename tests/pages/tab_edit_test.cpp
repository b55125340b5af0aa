// Row-table editor: the table pool, row list operations through clicks on the row buttons, the
// row limit, the exchange sort that never swaps equal values, column fills over ranges, and
// in-place editing that moves to the row below with the cursor key.
#include "tab_edit.h"

#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Row {
    double value;
    int id;
};

void add_row(int, int area, int x, int y, void *p) {
    static int on = 1;
    SvArea_Add_Float_Field(area, x + 60, y + 14, &static_cast<Row *>(p)->value, "%6.1f", 4096, BLACK_CI, &on);
}

std::vector<int> ids(int h) {
    std::vector<int> v;
    for (void *p = TabEdit_First_Row(h); p; p = TabEdit_Next_Row(h)) v.push_back(static_cast<Row *>(p)->id);
    return v;
}
std::vector<double> values(int h) {
    std::vector<double> v;
    for (void *p = TabEdit_First_Row(h); p; p = TabEdit_Next_Row(h)) v.push_back(static_cast<Row *>(p)->value);
    return v;
}

TEST(TabEditPool, FiftySixthCreateFailsAndReleasedHandlesAreReused) {
    std::vector<int> handles;
    for (int i = 0; i < 55; ++i) {
        int h = TabEdit_Create(3, 0, 0, 100, 20, (int)sizeof(Row), add_row);
        ASSERT_EQ(h, i);
        handles.push_back(h);
    }
    EXPECT_EQ(TabEdit_Create(3, 0, 0, 100, 20, (int)sizeof(Row), add_row), -1);
    TabEdit_Clear_Rows(40);
    TabEdit_Clear_Rows(7);
    EXPECT_EQ(TabEdit_Create(4, 0, 0, 100, 20, (int)sizeof(Row), add_row), 7);  // the lowest free one
    EXPECT_EQ(TabEdit_Row_Count(40), 0);
    EXPECT_EQ(TabEdit_First_Row(40), nullptr);  // a free handle does nothing
    EXPECT_EQ(TabEdit_Row_Count(99), 0);
    TabEdit_Release_Area_Tables(3);
    TabEdit_Release_Area_Tables(4);
    EXPECT_EQ(TabEdit_Create(3, 0, 0, 100, 20, (int)sizeof(Row), add_row), 0);
    TabEdit_Release_Area_Tables(3);
}

TEST(TabEditRows, SortNeverSwapsEqualValues) {
    int h = TabEdit_Create(0, 0, 0, 100, 20, (int)sizeof(Row), add_row);
    const Row rows[] = {{3, 1}, {1, 2}, {2, 3}, {1, 4}};
    for (const Row &r : rows) TabEdit_Append_Row(h, &r);
    TabEdit_Sort_Column(h, offsetof(Row, value), 0);
    EXPECT_EQ(values(h), (std::vector<double>{1, 1, 2, 3}));
    EXPECT_EQ(ids(h), (std::vector<int>{2, 4, 3, 1}));  // the two 1s keep their order
    TabEdit_Sort_Column(h, offsetof(Row, value), 1);
    EXPECT_EQ(values(h), (std::vector<double>{3, 2, 1, 1}));
    EXPECT_EQ(ids(h), (std::vector<int>{1, 3, 2, 4}));
    Row stranger{};
    EXPECT_EQ(TabEdit_Row_Number(h, &stranger), 0);
    void *third = TabEdit_First_Row(h);
    third = TabEdit_Next_Row(h), third = TabEdit_Next_Row(h);
    EXPECT_EQ(TabEdit_Row_Number(h, third), 3);
    TabEdit_Clear_Rows(h);
}

TEST(TabEditRows, FillOverRanges) {
    const struct {
        int choice;
        double first, last;
        std::vector<double> expected;
    } cases[] = {
        {2, 3, 5, {0, 0, 10, 12.5}},    // rows 3 and 4 of 4
        {1, 3, 5, {10, 12.5, 15, 17.5}},
        {2, 2, 2, {0, 10, 0, 0}},
        {2, 6, 9, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        int h = TabEdit_Create(0, 0, 0, 100, 20, (int)sizeof(Row), add_row);
        for (int i = 0; i < 4; ++i) {
            Row r{0, i};
            TabEdit_Append_Row(h, &r);
        }
        TabEdit_Fill_Column(h, offsetof(Row, value), c.choice, c.first, c.last, 10, 2.5);
        EXPECT_EQ(values(h), c.expected) << c.choice << " " << c.first << "-" << c.last;
        TabEdit_Clear_Rows(h);
    }
}

// A load page: area from screen (10, 30), rows 20 pixels high from y 20, buttons at dx 5 and 25.
struct TabEditPage : ::testing::Test {
    int area = -1, table = -1;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Lasten", 10, 1);
        Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(10, 30, 780, 590, 1, 100), 1);
        area = SvArea_Create(10, 30, 790, 590, 0, 0);
        Activate_Prop_Sheet();
        table = TabEdit_Create(area, 20, 10, 300, 20, (int)sizeof(Row), add_row);
        TabEdit_Set_Option(table, 1, 5, 2);
        TabEdit_Set_Option(table, 2, 25, 2);
        TabEdit_Set_Option(table, 3, 5, 2);
        TabEdit_Set_Option(table, 4, 300 - 10, 14);
        Row tmpl{99, 99};
        TabEdit_Set_Template_Row(table, &tmpl);
    }
    void TearDown() override {
        TabEdit_Release_Area_Tables(area);
        SvArea_Close_All();
        Undefine_Prop_Sheet();
        plat::script_reset(800, 600);
    }
    void build() {
        SvArea_Clear(area);
        TabEdit_Draw(table);
        SvArea_Apply_Extent(area);
    }
    // Clicks the content point and runs the page cycle; returns the last table result.
    int click(int x, int y) {
        build();
        plat::script_click(10 + x, 30 + y);
        plat::script_code(2);
        int result = 0;
        for (int code; (code = Edit_Prop_Sheet()) != 2;)
            if (code == 100) {
                int r = TabEdit_Handle_Event(table);
                if (r) result = r;
            }
        return result;
    }
    // content y of a row's buttons (rows from 1)
    static int button_y(int row) { return 20 + (row - 1) * 20 + 2 + 8; }
    int hit_rects() {
        int n = 0;
        for (SvArea_Node *p = SvArea_Get_Record(area)->first; p; p = p->next) n += p->kind == 12;
        return n;
    }
};

TEST_F(TabEditPage, DeleteDuplicateAndAppendByClicks) {
    Row r{1, 1};
    TabEdit_Append_Row(table, &r);
    EXPECT_EQ(click(10 + 5 + 7, button_y(1)), 2);  // delete the only row
    EXPECT_EQ(TabEdit_Row_Count(table), 0);
    EXPECT_EQ(TabEdit_First_Row(table), nullptr);
    EXPECT_EQ(click(10 + 5 + 10, button_y(1)), 2);  // the append strip now lies where row 1 was
    EXPECT_EQ(ids(table), std::vector<int>{99});
    Row second{2, 2};
    TabEdit_Append_Row(table, &second);
    EXPECT_EQ(click(10 + 25 + 9, button_y(2)), 2);  // duplicate the last row
    EXPECT_EQ(ids(table), (std::vector<int>{99, 2, 2}));
    void *last = TabEdit_First_Row(table);
    last = TabEdit_Next_Row(table), last = TabEdit_Next_Row(table);
    EXPECT_EQ(TabEdit_Row_Number(table, last), 3);
    EXPECT_EQ(click(700, 500), 0);  // outside the table
}

TEST_F(TabEditPage, RowLimitGreysDuplicatesAndHidesTheAppendStrip) {
    Row r{1, 1};
    TabEdit_Append_Row(table, &r);
    TabEdit_Append_Row(table, &r);
    build();
    EXPECT_EQ(hit_rects(), 2 + 2 + 1);  // delete and duplicate per row, the append strip
    TabEdit_Set_Value(table, 2);
    build();
    EXPECT_EQ(hit_rects(), 2);  // only the delete buttons are left
    EXPECT_EQ(click(10 + 25 + 9, button_y(1)), 1);  // the greyed duplicate does nothing
    EXPECT_EQ(TabEdit_Row_Count(table), 2);
}

TEST_F(TabEditPage, CursorDownEditsTheSameColumnInTheNextRow) {
    for (int i = 1; i <= 3; ++i) {
        Row r{0, i};
        TabEdit_Append_Row(table, &r);
    }
    build();
    plat::script_click(10 + 10 + 60 + 5, 30 + 20 + 14 - 4);  // the field of row 1
    plat::script_edit("5", KEY_DOWN);
    plat::script_edit("6", KEY_DOWN);
    plat::script_edit("7", KEY_ENTER);
    plat::script_code(2);
    for (int code; (code = Edit_Prop_Sheet()) != 2;)
        if (code == 100) {
            EXPECT_EQ(TabEdit_Handle_Event(table), 1);
        }
    EXPECT_EQ(values(table), (std::vector<double>{5, 6, 7}));
}

TEST_F(TabEditPage, CursorUpEditsTheSameColumnInThePreviousRow) {
    for (int i = 1; i <= 3; ++i) {
        Row r{0, i};
        TabEdit_Append_Row(table, &r);
    }
    build();
    plat::script_click(10 + 10 + 60 + 5, 30 + 20 + 14 - 4 + 2 * 20);  // the field of row 3
    plat::script_edit("7", KEY_UP);
    plat::script_edit("6", KEY_UP);
    plat::script_edit("5", KEY_ENTER);
    plat::script_code(2);
    for (int code; (code = Edit_Prop_Sheet()) != 2;)
        if (code == 100) {
            EXPECT_EQ(TabEdit_Handle_Event(table), 1);
        }
    EXPECT_EQ(values(table), (std::vector<double>{5, 6, 7}));
}

} // namespace

namespace {

// The marker menu at the pointer and the fill dialog centred on the 800 x 600 screen: the sheet
// from (237, 181), its fields in a view area from (242, 216).
TEST_F(TabEditPage, MarkerMenuFillsARowRange) {
    for (int i = 1; i <= 4; ++i) {
        Row r{0, i};
        TabEdit_Append_Row(table, &r);
    }
    TabEdit_Add_Column_Marker(table, 70, 8, 0, 3, "%6.2f", (int)offsetof(Row, value));
    build();
    const int mx = 10 + 70, my = 30 + 8;
    plat::script_click(mx, my);
    plat::script_click(mx + 10, my + 2 + 16 + 8);  // second menu entry: "Spalte belegen"
    const int ax = 242, ay = 216;
    plat::script_click(ax + 105 + 10, ay + 43 - 4);  // "Zeilenausschnitt"
    plat::script_click(ax + 85 + 5, ay + 56 - 4);    // first row
    plat::script_edit("3");
    plat::script_click(ax + 232 + 5, ay + 56 - 4);   // last row
    plat::script_edit("5");
    plat::script_click(ax + 192 + 5, ay + 98 - 4);   // start value
    plat::script_edit("10");
    plat::script_click(ax + 192 + 5, ay + 130 - 4);  // increment
    plat::script_edit("2,5");
    plat::script_code(1);                             // OK
    plat::script_code(2);                             // ends the page
    for (int code; (code = Edit_Prop_Sheet()) != 2;)
        if (code == 100) TabEdit_Handle_Event(table);
    EXPECT_EQ(values(table), (std::vector<double>{0, 0, 10, 12.5}));
    EXPECT_EQ(plat::script_pending(), 0u);
}

} // namespace

namespace {

TEST_F(TabEditPage, MarkerMenuSortsDescending) {
    const double v[4] = {2, 5, 1, 5};
    for (int i = 0; i < 4; ++i) {
        Row r{v[i], i + 1};
        TabEdit_Append_Row(table, &r);
    }
    TabEdit_Add_Column_Marker(table, 70, 8, 0, 1, nullptr, (int)offsetof(Row, value));  // sortable only
    build();
    const int mx = 10 + 70, my = 30 + 8;
    plat::script_click(mx, my);
    plat::script_click(mx + 10, my + 2 + 8);            // "Spalte sortieren" (the only entry)
    plat::script_click(mx + 10 + 5, my + 2 + 8 + 2 + 16 + 8);  // "absteigend" in the menu opened there
    plat::script_code(2);
    for (int code; (code = Edit_Prop_Sheet()) != 2;)
        if (code == 100) {
            EXPECT_EQ(TabEdit_Handle_Event(table), 1);
        }
    EXPECT_EQ(values(table), (std::vector<double>{5, 5, 2, 1}));
    EXPECT_EQ(ids(table), (std::vector<int>{2, 4, 1, 3}));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
