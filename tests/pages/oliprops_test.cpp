// Print-control settings: the version-7 record byte for byte, reading every older version over
// a record that keeps the fields a version lacks, refusal of damaged remarks lengths and of newer
// files, the remarks wrap, and the page and dialog driven by the headless script.
#include "oliprops_page.h"
#include "plat_headless.h"

#include "olist_para.h"
#include "olist_test_util.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using olist_test::written;

Oliprops_Record sample() {
    Oliprops_Record r{};
    Oliprops_Init(&r);
    r.graphic = 0, r.extra_information = 1, r.safety_factors = 0, r.input_parameters = 0, r.result_detail = 2;
    r.drawing_scale = 25.0, r.annex_parameters = 1, r.rules = 0, r.design_values = 0, r.intermediate_results = 0;
    r.sketches = 0, r.detailed_combination = -4, r.unnumbered_sections = 1, r.family_switch = 1;
    r.result_tolerance = 2.5;
    r.remarks = strdup("Bauteil nach Norm,  zwei Blanks");
    return r;
}

// A record full of values that no stored record holds, to see which fields a read leaves alone.
Oliprops_Record sentinel() {
    Oliprops_Record r{};
    int *ints = &r.graphic;
    for (int i = 0; i < 13; ++i) ints[i] = 77;
    r.drawing_scale = 77.0, r.result_tolerance = 7.7;
    r.remarks = strdup("alte Bemerkung");
    return r;
}

Oliprops_Record read_text(const std::string &text, Oliprops_Record r, int *result) {
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    *result = Oliprops_Read(f, &r);
    std::fclose(f);
    return r;
}

TEST(Oliprops, VersionSevenRecordByteForByte) {
    Oliprops_Record r = sample();
    std::string s = written([&](FILE *f) { EXPECT_EQ(Oliprops_Write(f, &r), 0); });
    EXPECT_EQ(s, " 7\n 0 1 0 0 2 25.000000 1 0 0 0 0 -4 1 1 2.500000\n 31 Bauteil~nach~Norm,~~zwei~Blanks\n");
    Oliprops_Init(&r);  // no remarks: the length 0 alone
    EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(Oliprops_Write(f, &r), 0); }),
              " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n");
    EXPECT_EQ(Oliprops_Write(nullptr, &r), 1);
    EXPECT_EQ(Oliprops_Write(stdout, nullptr), 1);
}

TEST(Oliprops, EveryVersionReadsItsFieldsAndKeepsTheOthers) {
    Oliprops_Record a = sample();
    std::string s = written([&](FILE *f) { EXPECT_EQ(Oliprops_Write(f, &a), 0); });
    std::istringstream in(s);
    std::string line1, line2, line3;
    std::getline(in, line1), std::getline(in, line2), std::getline(in, line3);
    std::vector<std::string> tok;
    std::istringstream l2(line2);
    for (std::string t; l2 >> t;) tok.push_back(t);
    ASSERT_EQ(tok.size(), 15u);
    // the version from which each number of the second line is stored
    const int since[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 6, 7};
    for (int v = 0; v <= 7; ++v) {
        std::string text = " " + std::to_string(v) + "\n";
        for (int i = 0; i < 15; ++i)
            if (since[i] <= v) text += " " + tok[(size_t)i];
        text += "\n";
        if (v >= 5) text += line3 + "\n";
        int result = -1;
        Oliprops_Record b = read_text(text, sentinel(), &result);
        Oliprops_Record e = sentinel();
        e.graphic = a.graphic, e.extra_information = a.extra_information, e.safety_factors = a.safety_factors;
        e.input_parameters = a.input_parameters, e.result_detail = a.result_detail, e.drawing_scale = a.drawing_scale;
        e.annex_parameters = a.annex_parameters, e.rules = a.rules, e.design_values = a.design_values;
        if (v >= 1) e.intermediate_results = a.intermediate_results;
        if (v >= 2) e.sketches = a.sketches;
        if (v >= 3) e.detailed_combination = a.detailed_combination;
        if (v >= 4) e.unnumbered_sections = a.unnumbered_sections;
        if (v >= 6) e.family_switch = a.family_switch;
        if (v >= 7) e.result_tolerance = a.result_tolerance;
        EXPECT_EQ(result, 0) << "version " << v;
        EXPECT_EQ(std::memcmp(&b.graphic, &e.graphic, 13 * sizeof(int)), 0) << "version " << v;
        EXPECT_EQ(b.drawing_scale, e.drawing_scale) << "version " << v;
        EXPECT_EQ(b.result_tolerance, e.result_tolerance) << "version " << v;
        EXPECT_STREQ(b.remarks, v >= 5 ? a.remarks : "alte Bemerkung") << "version " << v;
        std::free(b.remarks);
        std::free(e.remarks);
    }
    std::free(a.remarks);
}

TEST(Oliprops, DamagedOrNewerRecordsAreRefused) {
    const std::string head = " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n";
    struct Case {
        std::string text;
        const char *why;
    } cases[] = {
        {head + " -5 abc\n", "negative remarks length"},
        {head + " 2000000000 abc\n", "remarks length beyond any sane text"},
        {head + " 20 abc\n", "file ends inside the remarks"},
        {head, "remarks length missing"},
        {" 7\n 1 0 1\n", "second line cut short"},
        {"", "empty file"},
    };
    for (const Case &c : cases) {
        int result = -1;
        Oliprops_Record r = read_text(c.text, sentinel(), &result);
        EXPECT_EQ(result, 1) << c.why;
        std::free(r.remarks);
    }
    plat::headless::clear_log();
    plat::headless::queue_ok();
    int result = -1;
    Oliprops_Record r = read_text(" 8\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 0\n 0\n", sentinel(), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.graphic, 77);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);  // the version check's message
    std::free(r.remarks);
}

TEST(Oliprops, InitAndCopyOwnTheirRemarks) {
    Oliprops_Record a = sample(), b = sentinel();
    Oliprops_Copy(&a, &b);
    EXPECT_EQ(b.result_tolerance, 2.5);
    ASSERT_NE(b.remarks, a.remarks);
    EXPECT_STREQ(b.remarks, a.remarks);
    a.remarks[0] = '\0';
    Oliprops_Copy(&a, &b);  // an empty text is copied as none
    EXPECT_EQ(b.remarks, nullptr);
    Oliprops_Init(&a);
    EXPECT_EQ(a.remarks, nullptr);
    EXPECT_EQ(a.result_detail, 3);  // the bracket program starts with the table detail
}

TEST(Oliprops, LongRemarkLinesBreakAtTheLastBlankBefore110) {
    std::string line = std::string(100, 'a') + " " + std::string(5, 'b') + " " + std::string(43, 'c');  // 150
    Oliprops_Record r{};
    Oliprops_Init(&r);
    r.remarks = strdup((line + "\nkurz\nRest ohne Umbruch " + std::string(120, 'r')).c_str());
    *Oliprops_Remarks_Button_Cell() = 0;
    EXPECT_EQ(Oliprops_Page_Sync(&r), 0);
    std::string expected = std::string(100, 'a') + " " + std::string(5, 'b') + "\n" + std::string(43, 'c') +
                           "\nkurz\nRest ohne Umbruch " + std::string(120, 'r');
    EXPECT_EQ(std::string(r.remarks), expected);
    EXPECT_EQ(Oliprops_Remarks_Line_Breaks(), 3);
    Oliprops_Init(&r);
}

struct OlipropsPage : ::testing::Test {
    int area = -1;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(10, 30, 780, 590, 1, 100), 1);
        area = SvArea_Create(10, 30, 790, 590, 0, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        SvArea_Close_All();
        Undefine_Prop_Sheet();
        plat::script_reset(800, 600);
    }
    // Types a value into the field at content (x, y) and lets the page handle it.
    void type_into(Oliprops_Record &r, int x, int y, const char *value) {
        Oliprops_Page(&r, area);
        plat::script_click(10 + x + 5, 30 + y - 4);
        plat::script_edit(value);
        plat::script_code(2);
        const std::size_t boxes = plat::headless::boxes().size();
        plat::headless::queue_ok();
        for (int code; (code = Edit_Prop_Sheet()) != 2;)
            if (code == 100) SvArea_Handle_Event(area);
        plat::headless::drop_script();
        told = plat::headless::boxes().size() > boxes;
    }
    bool told = false;  // a box said what became of the value
};

TEST_F(OlipropsPage, ToleranceFieldIsClampedToZeroToTen) {
    Oliprops_Record r{};
    Oliprops_Init(&r);  // program 181, table detail: the tolerance lies at y 346 + 45 + 93
    const struct {
        const char *typed;
        double stored;
    } cases[] = {{"12", 10.0}, {"-1", 0.0}, {"4,5", 4.5}};
    for (const auto &c : cases) {
        type_into(r, 190, 484, c.typed);
        EXPECT_DOUBLE_EQ(r.result_tolerance, c.stored) << c.typed;
    }
}

TEST_F(OlipropsPage, DialogKeepsChangesOnBreakAndOk) {
    SvArea_Close_All();
    Undefine_Prop_Sheet();
    for (int answer : {9, 8}) {
        Oliprops_Record r{};
        Oliprops_Init(&r);
        // the sheet is centred: area from (225, 50); the check box "Grafik" at content (55, 69)
        plat::script_click(225 + 60, 50 + 65);
        plat::script_code(answer);
        EXPECT_EQ(Oliprops_Dialog(&r), 0);
        EXPECT_EQ(r.graphic, 0) << "answer " << answer;
        EXPECT_EQ(r.detailed_combination, 1);
    }
}

// The pointer resting on the dialog's page (where it stays after the help window closed over
// it): Escape and Return still reach the dialog's buttons and close it (Return presses the
// break button, on which the dialog puts the pointer).
TEST_F(OlipropsPage, KeysCloseTheDialogWhileThePointerRestsOnItsPage) {
    SvArea_Close_All();
    Undefine_Prop_Sheet();
    for (int key : {KEY_ESC, KEY_ENTER}) {
        SCOPED_TRACE(key);
        Oliprops_Record r{};
        Oliprops_Init(&r);
        plat::script_move(225 + 200, 50 + 300);  // on the page, on none of its fields
        plat::script_key(key);
        int result = -1;
        EXPECT_NO_THROW(result = Oliprops_Dialog(&r)) << "the key did not reach the dialog";
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Prop_Sheet_Depth(), 0) << "the dialog is still open";
        while (Prop_Sheet_Depth() > 0) Undefine_Prop_Sheet();
        SvArea_Close_All();
    }
}

} // namespace

namespace {

TEST(OlipropsList, RemarksGoIntoTheListUnderAHighlightedTitle) {
    EXPECT_EQ(olist_test::written([](FILE *f) { OList_Write_Remarks(f, ""); }), "");
    EXPECT_EQ(olist_test::written([](FILE *f) { OList_Write_Remarks(f, nullptr); }), "");
    OList_Write_Remarks(nullptr, "ohne Liste");  // no list: nothing, no crash
    std::string s = olist_test::written([](FILE *f) {
        OList_Write_Remarks(f, "erste Zeile\nzweite Zeile");
        OList_End_Paragraph(f);
    });
    size_t title = s.find("\xce" "HVorbemerkungen");
    ASSERT_NE(title, std::string::npos) << s;
    size_t one = s.find("erste Zeile", title), two = s.find("zweite Zeile", one);
    EXPECT_NE(one, std::string::npos);
    EXPECT_NE(two, std::string::npos);
}

} // namespace

namespace {

// Defaults and page layout by the running program's application number.
TEST(OlipropsPrograms, DefaultsAndPageByApplication) {
    plat::script_reset(800, 600);
    SvArea_Close_All();
    int area = SvArea_Create(0, 0, 700, 580, 0, 0);
    const struct {
        int app, detail, family;
        const char *present;  // a label only this program's page shows
        const char *absent;
    } cases[] = {
        {150, 1, 0, "Materialsicherheitsbeiwerte", "tabellarisch"},
        {152, 1, 0, "Bemessungskr\x84" "fte", "Toleranz im Endergebnis"},
        {162, 1, 0, "ma\xe1gebender Kerbpunkt", "tabellarisch"},
        {157, 3, 1, "Bemessungsgr\x94\xe1" "en", "optimierte Tabelle (FEM-Ergebnisse)"},
        {164, 3, 0, "optimierte Tabelle (FEM-Ergebnisse)", "Bemessungsgr\x94\xe1" "en"},
        {181, 3, 0, "Erm\x81" "dung: ma\xe1gebender Kerbpunkt", "Bemessungskr\x84" "fte"},
    };
    for (const auto &c : cases) {
        CurOb_Set_Application_Number(c.app);
        Oliprops_Record r{};
        Oliprops_Init(&r);
        EXPECT_EQ(r.result_detail, c.detail) << c.app;
        EXPECT_EQ(r.family_switch, c.family) << c.app;
        Oliprops_Page(&r, area);
        bool present = false, absent = false;
        for (SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next) {
            if (n->text && std::string(n->text) == c.present) present = true;
            if (n->text && std::string(n->text) == c.absent) absent = true;
        }
        EXPECT_TRUE(present) << c.app;
        EXPECT_FALSE(absent) << c.app;
    }
    CurOb_Set_Application_Number(0);  // back to the program's own number
    SvArea_Close_All();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
