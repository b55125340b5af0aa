// Drives a whole page through the headless window library: scripted clicks, keys and edit
// answers land in the caller's record and SvArea_Handle_Event reports each change.
#include "demo_page.h"
#include "plat_script.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct PageCycle : ::testing::Test {
    Demo_Page page;
    Demo_Record rec;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        page = demo_open(800, 600);
        demo_build(page, rec);
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(800, 600);
    }
    // screen point of a content point
    static int sx(int x) { return kDemoLeft + x; }
    static int sy(int y) { return kDemoTop + y; }
    void run_until_code(int code) {
        plat::script_code(code);
        while (demo_pass(page, rec) != code) {}
    }
};

TEST_F(PageCycle, CheckBoxRadioAndClickableFieldsLandInTheRecord) {
    plat::script_click(sx(45), sy(106));   // check box label
    plat::script_click(sx(120 + 30), sy(137));  // second radio button's label
    run_until_code(2);
    EXPECT_EQ(rec.check, 1);
    EXPECT_EQ(rec.radio, 2);
    EXPECT_EQ(rec.changes, 2);
}

TEST_F(PageCycle, NumericAndTextFieldsAreEditedInPlace) {
    plat::script_click(sx(155), sy(45));
    plat::script_edit("17,25");
    plat::script_click(sx(155), sy(75));
    plat::script_edit("Stahl");
    run_until_code(2);
    EXPECT_DOUBLE_EQ(rec.length, 17.25);
    EXPECT_STREQ(rec.name, "Stahl       ");  // the page pads the field to 12 characters
    EXPECT_EQ(rec.changes, 2);
}

TEST_F(PageCycle, HoverWithoutClickChangesNothing) {
    plat::script_move(sx(300), sy(300));
    plat::script_move(sx(310), sy(300));
    run_until_code(2);
    EXPECT_EQ(rec.changes, 0);
}

TEST_F(PageCycle, StrictScriptNamesTheWaitingCall) {
    try {
        Edit_Prop_Sheet();
        FAIL() << "an empty script must stop the wait";
    } catch (const plat::ScriptError &e) {
        EXPECT_NE(std::string(e.what()).find("Edit_Prop_Sheet"), std::string::npos) << e.what();
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
