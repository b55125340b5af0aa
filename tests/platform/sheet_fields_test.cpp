// Numeric fields of the property sheets and the file-name dialog, headless: a click into a field
// edits its double in place, the step arrows move it within its bounds, and the file-name dialog
// takes its answers from the script and never waits for one it does not have.
#include "plat_headless.h"
#include "plat_script.h"
#include "vexowin.h"
#include "vexowin_env.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct FloatField : ::testing::Test {
    double value = 3;
    int field = 0;
    void SetUp() override {
        plat::script_reset(640, 480);
        Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "Felder", 10, 1);
        field = Add_Float_to_PS(100, 100, 2, "%2.0f", &value, 1, 7);
        Add_SingleStep_to_Float(field, 0, 1, 99);
        Add_Single_Button_to_PS(500, 440, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override { plat::script_reset(640, 480); }
};

TEST_F(FloatField, ShowsItsValueAndEditsItInPlace) {
    ASSERT_NE(field, 0);
    const plat::Drawn_Text *shown = plat::find_drawn_text(" 3");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->x, 104);

    ASSERT_EQ(plat::script_load("click 110 108\nedit 12\n"), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(value, 12);
    EXPECT_NE(plat::find_drawn_text("12"), nullptr);

    // an edit ended with Esc keeps the value; an unreadable number keeps it too
    ASSERT_EQ(plat::script_load("click 110 108\nedit 40 27\nclick 110 108\nedit x1\n"), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(value, 12);
}

TEST_F(FloatField, StepArrowsMoveWithinTheBounds) {
    // the box is 2 x 8 + 8 = 24 px wide: arrows from x 125, the upper half up, the lower down
    struct Case {
        double start;
        int y;
        double expected;
    } cases[] = {{3, 103, 4}, {3, 115, 2}, {0, 115, 0}, {99, 103, 99}, {120, 115, 99}};
    for (const Case &c : cases) {
        value = c.start;
        plat::script_click(130, c.y);
        EXPECT_EQ(Edit_Prop_Sheet(), 7);
        EXPECT_EQ(value, c.expected) << c.start << " " << c.y;
    }
}

TEST_F(FloatField, InactiveFieldTakesNoClicks) {
    Change_Activity_PS(field, 0);
    plat::script_click(110, 108);
    plat::script_click(130, 103);
    plat::script_code(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(value, 3);
}

TEST(FileNameDialog, TakesScriptedAnswersInOrder) {
    plat::script_reset(640, 480);
    plat::headless::begin_test();
    char buf[261] = "alt";
    ASSERT_EQ(plat::script_load("file /tmp/Lasten \xc3\xa4.txt\nfile cancel\n"), 0);
    std::string disk = "alt";
    EXPECT_EQ(Plat_File_Name_Dialog(4105, "Dateiname", "C:\\", "alle Dateien (*.*)", buf, sizeof buf, &disk), 1);
    EXPECT_STREQ(buf, "/tmp/Lasten \x84.txt");    // code page 850, for showing
    EXPECT_EQ(disk, "/tmp/Lasten \xc3\xa4.txt");  // the disk's own bytes, for opening
    EXPECT_EQ(Plat_File_Name_Dialog(8196, "Dateiname", "C:\\", "alle Dateien (*.*)", buf, sizeof buf, &disk), 0);
    EXPECT_STREQ(buf, "/tmp/Lasten \x84.txt");  // a cancel leaves the buffer
    EXPECT_EQ(disk, "/tmp/Lasten \xc3\xa4.txt");

    // a long path is cut to the buffer
    char small[8] = "";
    plat::script_file("/a/very/long/path");
    EXPECT_EQ(Plat_File_Name_Dialog(4105, "Dateiname", "C:\\", "", small, sizeof small, &disk), 1);
    EXPECT_STREQ(small, "/a/very");
    EXPECT_EQ(disk, "/a/very/long/path");  // the name to open stays whole

    // a test without the answer stops naming the dialog; a batch run gets a cancel at once
    EXPECT_THROW(Plat_File_Name_Dialog(4105, "Dateiname", "C:\\", "", buf, sizeof buf), plat::ScriptError);
    plat::headless::end_test();
    EXPECT_EQ(Plat_File_Name_Dialog(4105, "Dateiname", "C:\\", "", buf, sizeof buf), 0);
    EXPECT_EQ(plat::script_load("file\n"), 1);  // a file item needs a path or "cancel"
    plat::script_reset(640, 480);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
