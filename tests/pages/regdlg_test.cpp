// Register dialog runners driven by scripted exit codes: display factors and int shadows handed
// back at the end, OK refused by a page check, the cancel check, nested levels handing back their
// own values, the sixth nested level refused, the buttons of the dialog types and the register.
#include "elem_fields.h"
#include "plat_script.h"
#include "regdlg.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Dlg : ::testing::Test {
    void SetUp() override {
        plat::script_reset(1024, 768);
        SvArea_Close_All();
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(1024, 768);
    }
};

// The record the test pages edit.
struct Values {
    double stress = 30000.0;   // kN/m2, shown in MN/m2
    int count = 7;
    std::vector<double> seen;  // stress as each build of the page saw it
};
Values *g_v = nullptr;
const char *g_edit_answer = nullptr;
int g_builds = 0;

// Queues a click on the int field (content (20, 60)) and the answer of its editor.
void click_int_field(int area) {
    int ox = 0, oy = 0;
    SvArea_Get_Screen_Origin(area, &ox, &oy);
    plat::script_click(ox + 20 + 7 + 5, oy + 60 - 4);
    plat::script_edit(g_edit_answer);
}

void values_page(int area, int) {
    static int on = 1;
    ++g_builds;
    Elem_Float_Field(20, 40, &g_v->stress, 0.001, 8, 2, &on);
    Elem_Int_Field(20, 60, &g_v->count, 6, &on);
    g_v->seen.push_back(g_v->stress);
    if (g_builds == 1 && g_edit_answer) {
        click_int_field(area);
        plat::script_code(200);
    }
}

RegDlg_Descriptor descriptor(int type, const char *title) {
    RegDlg_Descriptor d;
    RegDlg_Init_Descriptor(&d);
    d.type = type;
    std::snprintf(d.title, sizeof d.title, "%s", title);
    d.content_height = 200;
    d.content_width = 300;
    return d;
}

TEST_F(Dlg, FactorShownScaledAndIntEditedThroughItsShadow) {
    // the int is edited as a double and rounded half away from zero when the dialog ends
    const struct {
        const char *answer;
        int expected;
    } cases[] = {{"7.5", 8}, {"-7.5", -8}, {"7.49", 7}, {"12", 12}};
    for (const auto &c : cases) {
        Values v;
        g_v = &v, g_edit_answer = c.answer, g_builds = 0;
        RegDlg_Descriptor d = descriptor(0, "Werte");
        RegDlg_Page page;
        RegDlg_Init_Pages(1, &page);
        page.builder = values_page;
        EXPECT_EQ(RegDlg_Run_Single(&d, &page), 1) << c.answer;
        EXPECT_EQ(v.count, c.expected) << c.answer;
        // 30000.0 with factor 0.001 shows 30.00 on every build and is stored again when it ends
        ASSERT_GE(v.seen.size(), 2u) << c.answer;
        for (double s : v.seen) EXPECT_DOUBLE_EQ(s, 30.0) << c.answer;
        EXPECT_DOUBLE_EQ(v.stress, 30000.0) << c.answer;
        EXPECT_EQ(RegDlg_Depth(), 0);
        EXPECT_EQ(Elem_Fields_Register_Count(0) + Elem_Fields_Register_Count(2), 0);
    }
    g_edit_answer = nullptr;
}

TEST_F(Dlg, FactorFieldShowsItsDisplayValue) {
    Values v;
    g_v = &v, g_edit_answer = nullptr, g_builds = 0;
    RegDlg_Descriptor d = descriptor(0, "Werte");
    d.preset_exit = 200;
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = values_page;
    plat::clear_texts_drawn();
    EXPECT_EQ(RegDlg_Run_Single(&d, &page), 1);  // confirmed without user input
    EXPECT_EQ(d.preset_exit, -1);                // the preset code is used once
    EXPECT_NE(plat::find_drawn_text("   30.00"), nullptr);
    EXPECT_EQ(plat::find_drawn_text("30000"), nullptr);
    EXPECT_DOUBLE_EQ(v.stress, 30000.0);
}

int g_checks = 0;
double g_stress_at_check = 0;
int refuse_first_ok(int) {
    g_stress_at_check = g_v->stress;
    return ++g_checks == 1 ? 1 : 0;
}

TEST_F(Dlg, PageCheckRefusesOkAndFactorsApplyAgainOnRebuild) {
    Values v;
    g_v = &v, g_edit_answer = nullptr, g_builds = 0, g_checks = 0;
    RegDlg_Descriptor d = descriptor(0, "Pr\x81""fung");
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = values_page;
    page.page_check = refuse_first_ok;
    plat::script_code(200);  // refused by the page check
    plat::script_code(200);  // accepted
    EXPECT_EQ(RegDlg_Run_Single(&d, &page), 1);
    EXPECT_EQ(g_checks, 2);
    EXPECT_DOUBLE_EQ(g_stress_at_check, 30000.0);  // the check sees stored units
    ASSERT_EQ(v.seen.size(), 2u);                  // built again after the refusal ...
    EXPECT_DOUBLE_EQ(v.seen[1], 30.0);             // ... with the factor applied again
    EXPECT_DOUBLE_EQ(v.stress, 30000.0);
}

int g_cancel_checks = 0;
int keep_open_once() { return ++g_cancel_checks == 1 ? 1 : 0; }
int g_ok_checks = 0;
int ok_check() { return ++g_ok_checks, 0; }

TEST_F(Dlg, CancelCheckKeepsTheDialogOpenOnce) {
    Values v;
    g_v = &v, g_edit_answer = nullptr, g_builds = 0, g_cancel_checks = 0, g_ok_checks = 0;
    RegDlg_Descriptor d = descriptor(0, "Abbruch");
    d.cancel_check = keep_open_once;
    d.ok_check = ok_check;
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = values_page;
    plat::script_code(100);
    plat::script_code(100);
    EXPECT_EQ(RegDlg_Run_Single(&d, &page), 0);
    EXPECT_EQ(g_cancel_checks, 2);
    EXPECT_EQ(g_ok_checks, 0);
    EXPECT_EQ(g_builds, 2);
    EXPECT_DOUBLE_EQ(v.stress, 30000.0);  // factors are handed back on cancel too
}

// Nested: the outer page holds a factor field; its button callback opens an inner dialog on a
// second record, which must come back in stored units while the outer one stays scaled.
Values g_inner;
double g_outer_during_inner = 0, g_inner_after = 0;
int g_inner_result = -1, g_depth_inside = 0;
void inner_page(int, int) {
    static int on = 1;
    Elem_Float_Field(20, 40, &g_inner.stress, 0.001, 8, 2, &on);
    Elem_Int_Field(20, 60, &g_inner.count, 6, &on);
    g_depth_inside = RegDlg_Depth();
}
int open_inner(int code) {
    if (code != 555) return 0;
    RegDlg_Descriptor d = descriptor(0, "Innen");
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = inner_page;
    d.preset_exit = 200;
    g_outer_during_inner = g_v->stress;
    g_inner_result = RegDlg_Run_Single(&d, &page);
    g_inner_after = g_inner.stress;
    return 1;
}

TEST_F(Dlg, NestedLevelsHandBackTheirOwnValues) {
    Values v;
    g_inner = Values{};
    g_inner.stress = 45000.0, g_inner.count = 3;
    g_v = &v, g_edit_answer = nullptr, g_builds = 0;
    RegDlg_Descriptor d = descriptor(0, "Aussen");
    d.button = open_inner;
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = values_page;
    plat::script_code(555);
    plat::script_code(200);
    EXPECT_EQ(RegDlg_Run_Single(&d, &page), 1);
    EXPECT_EQ(g_inner_result, 1);
    EXPECT_EQ(g_depth_inside, 2);
    EXPECT_DOUBLE_EQ(g_outer_during_inner, 30.0);  // the outer level still shows its value scaled
    EXPECT_DOUBLE_EQ(g_inner_after, 45000.0);      // the inner level handed its value back
    EXPECT_EQ(g_inner.count, 3);
    EXPECT_DOUBLE_EQ(v.stress, 30000.0);
    EXPECT_EQ(RegDlg_Depth(), 0);
}

// Every level's page opens the next level; the sixth is refused without a sheet.
std::vector<int> g_chain_results;
int g_max_depth = 0;
void chain_page(int, int) {
    static bool opening = false;
    if (opening) return;
    g_max_depth = std::max(g_max_depth, RegDlg_Depth());
    RegDlg_Descriptor d = descriptor(0, "Ebene");
    d.preset_exit = 200;
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = chain_page;
    g_chain_results.push_back(RegDlg_Run_Single(&d, &page));
}

TEST_F(Dlg, SixthNestedLevelIsRefused) {
    g_chain_results.clear();
    g_max_depth = 0;
    RegDlg_Descriptor d = descriptor(0, "Ebene");
    d.preset_exit = 200;
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = chain_page;
    EXPECT_EQ(RegDlg_Run_Single(&d, &page), 1);
    EXPECT_EQ(g_max_depth, REGDLG_MAX_LEVELS);
    // innermost first: the refused sixth level, then the five levels that ran
    ASSERT_EQ(g_chain_results.size(), 5u);
    EXPECT_EQ(g_chain_results[0], 0);
    for (std::size_t i = 1; i < g_chain_results.size(); ++i) EXPECT_EQ(g_chain_results[i], 1);
    EXPECT_EQ(RegDlg_Depth(), 0);
}

void empty_page(int, int) {}

TEST_F(Dlg, ButtonsOfTheDialogTypes) {
    const struct {
        int type;
        const char *help;
        int preset;
        int result;
        bool cancel, help_shown, ok, weiter;
    } cases[] = {
        {0, "statik", 200, 1, true, true, true, false},
        {0, "", 200, 1, true, false, true, false},
        {7, "", 100, 0, true, false, false, false},
        {1, "", 100, 0, false, false, false, true},   // "Weiter" cancels
        {3, "", 200, 1, false, false, false, true},   // "Weiter" confirms
        {2, "", 200, 1, false, false, false, false},
    };
    for (const auto &c : cases) {
        RegDlg_Descriptor d = descriptor(c.type, "Typ");
        std::snprintf(d.help_topic, sizeof d.help_topic, "%s", c.help);
        d.preset_exit = c.preset;
        RegDlg_Page page;
        RegDlg_Init_Pages(1, &page);
        page.builder = empty_page;
        plat::clear_texts_drawn();
        EXPECT_EQ(RegDlg_Run_Single(&d, &page), c.result) << c.type;
        EXPECT_EQ(plat::find_drawn_text("Abbruch") != nullptr, c.cancel) << c.type;
        EXPECT_EQ(plat::find_drawn_text("Hilfe") != nullptr, c.help_shown) << c.type;
        EXPECT_EQ(plat::find_drawn_text("OK") != nullptr, c.ok) << c.type;
        EXPECT_EQ(plat::find_drawn_text("Weiter") != nullptr, c.weiter) << c.type;
    }
}

std::vector<int> g_shown_pages;
void log_page(int) { g_shown_pages.push_back(RegDlg_Get_Selected_Page()); }
void page_a(int, int) {}

TEST_F(Dlg, RegisterSkipsPagesThatCannotBeSelected) {
    RegDlg_Descriptor d = descriptor(0, "Register");
    d.after_edit = log_page;
    RegDlg_Page pages[3];
    RegDlg_Init_Pages(3, pages);
    const char *labels[3] = {"Allgemein", "Gesperrt", "Lasten"};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(pages[i].label, sizeof pages[i].label, "%s", labels[i]);
        pages[i].builder = page_a;
    }
    pages[1].kind = 0;
    g_shown_pages.clear();
    plat::clear_texts_drawn();
    plat::script_code(1001);  // the page of kind 0: the page shown before comes back
    plat::script_code(1002);
    plat::script_code(200);
    EXPECT_EQ(RegDlg_Run_Register(&d, 3, pages), 1);
    EXPECT_EQ(d.last_page, 2);
    for (const char *l : labels) EXPECT_NE(plat::find_drawn_text(l), nullptr) << l;
    // passes: start, after 1001 (back to 0), after 1002
    ASSERT_EQ(g_shown_pages.size(), 3u);
    EXPECT_EQ(g_shown_pages[2], 2);
    EXPECT_EQ(d.last_page, 2);

    // the next run opens on the page shown last
    g_shown_pages.clear();
    d.preset_exit = 100;
    EXPECT_EQ(RegDlg_Run_Register(&d, 3, pages), 0);
    ASSERT_FALSE(g_shown_pages.empty());
    EXPECT_EQ(g_shown_pages[0], 2);
}

TEST_F(Dlg, NoPagesOrNoDescriptorRunNothing) {
    RegDlg_Descriptor d = descriptor(0, "Leer");
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    EXPECT_EQ(RegDlg_Run_Register(&d, 0, &page), 0);
    EXPECT_EQ(RegDlg_Run_Register(nullptr, 1, &page), 0);
    EXPECT_EQ(RegDlg_Run_Simple(100, 100, "x", 0, &page, nullptr, ""), 0);
}

TEST_F(Dlg, SimpleRunnerUsesItsOwnCodes) {
    Values v;
    g_v = &v, g_edit_answer = nullptr, g_builds = 0;
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = values_page;
    plat::script_code(2);
    EXPECT_EQ(RegDlg_Run_Simple(200, 300, "Einfach", 1, &page, nullptr, "hilfe"), 1);
    EXPECT_DOUBLE_EQ(v.stress, 30000.0);
    plat::script_code(1);
    EXPECT_EQ(RegDlg_Run_Simple(200, 300, "Einfach", 1, &page, nullptr, "hilfe"), 0);
    EXPECT_EQ(RegDlg_Depth(), 0);
}

// A cancelled simple dialog leaves no int shadow behind: its target may be a local of a frame that
// is gone when the next dialog of the same level hands its shadows back.
TEST_F(Dlg, SimpleRunnerDropsItsShadows) {
    for (int code : {1, 2}) {  // cancel, OK
        {
            Values local;
            local.count = 5;
            g_v = &local, g_edit_answer = nullptr, g_builds = 0;
            RegDlg_Page page;
            RegDlg_Init_Pages(1, &page);
            page.builder = values_page;
            plat::script_code(code);
            EXPECT_EQ(RegDlg_Run_Simple(200, 300, "Einfach", 1, &page, nullptr, "hilfe"), code == 2 ? 1 : 0);
            EXPECT_EQ(local.count, 5);
            EXPECT_EQ(Elem_Fields_Register_Count(0), 0) << code;
            local.count = -1;  // what the next dialog must not touch
        }
        Values v;
        g_v = &v, g_builds = 0;
        RegDlg_Descriptor d = descriptor(0, "Werte");
        RegDlg_Page page;
        RegDlg_Init_Pages(1, &page);
        page.builder = values_page;
        plat::script_code(200);
        EXPECT_EQ(RegDlg_Run_Single(&d, &page), 1);
        EXPECT_EQ(v.count, 7);
        EXPECT_EQ(Elem_Fields_Register_Count(0) + Elem_Fields_Register_Count(1) + Elem_Fields_Register_Count(2), 0)
            << code;
    }
}

} // namespace

namespace {

struct Load_Row {
    double value;
};
int g_rows_drawn = 0;
void draw_row(int, int area, int x, int y, void *row) {
    ++g_rows_drawn;
    SvArea_Add_Float_Field(area, x + 40, y, &static_cast<Load_Row *>(row)->value, "%8.2f", 0, BLACK_CI, nullptr);
}
int g_table_handle = -2;
void fill_table(int table) {
    g_table_handle = table;
    Load_Row rows[3] = {{1.5}, {2.5}, {3.5}};
    for (const Load_Row &r : rows) TabEdit_Append_Row(table, &r);
}
void table_page(int, int) {}

TEST_F(Dlg, PageWithARowTable) {
    RegDlg_Descriptor d = descriptor(0, "Lasten");
    RegDlg_Page page;
    RegDlg_Init_Pages(1, &page);
    page.builder = table_page;
    page.row_size = sizeof(Load_Row);
    page.row_callback = draw_row;
    page.table_callback = fill_table;
    g_rows_drawn = 0, g_table_handle = -2;
    plat::clear_texts_drawn();
    d.preset_exit = 200;
    EXPECT_EQ(RegDlg_Run_Single(&d, &page), 1);
    ASSERT_GE(g_table_handle, 0);
    EXPECT_GE(g_rows_drawn, 3);                         // each row drawn by the row callback
    EXPECT_NE(plat::find_drawn_text("    2.50"), nullptr);
    // a page without row size gets no table
    RegDlg_Page plain;
    RegDlg_Init_Pages(1, &plain);
    plain.builder = table_page;
    plain.table_callback = fill_table;
    g_table_handle = -2;
    d.preset_exit = 200;
    EXPECT_EQ(RegDlg_Run_Single(&d, &plain), 1);
    EXPECT_EQ(g_table_handle, -1);
}

} // namespace

namespace {

void status_text(char *text) { std::snprintf(text, 200, "%s", "Bereit zur Berechnung"); }
int refuse_to_page_two(int, int new_page) { return new_page == 2; }

TEST_F(Dlg, StatusLineAndRefusedPageSwitch) {
    RegDlg_Descriptor d = descriptor(0, "Status");
    d.status = status_text;
    d.page_switch_check = refuse_to_page_two;
    RegDlg_Page pages[3];
    RegDlg_Init_Pages(3, pages);
    for (RegDlg_Page &p : pages) p.builder = page_a;
    plat::clear_texts_drawn();
    plat::script_code(1002);  // refused by the page-switch check
    plat::script_code(1001);
    plat::script_code(200);
    EXPECT_EQ(RegDlg_Run_Register(&d, 3, pages), 1);
    EXPECT_EQ(d.last_page, 1);
    EXPECT_NE(plat::find_drawn_text("Bereit zur Berechnung"), nullptr);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
