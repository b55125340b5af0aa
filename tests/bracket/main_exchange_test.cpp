// The exchange file in TEMP (export, import, the failures each reports), the quick list of one
// combination beside the component's list, and the question before a long list.
#include "main_names.h"
#include "main_start.h"
#include "main_test_util.h"
#include "failing_input.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "bracket_loads.h"
#include "konsole_pages.h"
#include "annex_active.h"
#include "path_files.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "profil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

namespace {

std::string last_box_text() {
    const auto &b = plat::headless::boxes();
    if (b.empty()) return "";
    std::string t;
    for (const std::string &l : b.back().lines) t += l + "|";
    return b.back().title + ":" + t;
}

} // namespace

TEST(MainExchange, ExportAndImport) {
    std::string dir = fresh_dir("exch");
    Konsole_Record *r = Main_Get_Record();
    // the record set anew, as a read sets it: no page an earlier test showed writes its values back
    Tab_Forget_Page_State();
    Konsole_Defaults_After_Read_Error(r);
    r->data.side[0].L_k = 412.0;
    Nad_Set_Active_By_Name("EC-Standardparameter");

    unsetenv("TEMP");
    plat::headless::queue_ok();
    Main_Export_Data();
    EXPECT_EQ(last_box_text(), ":Die Daten k\x94nnen nicht exportiert werden!|");
    plat::headless::queue_ok();
    Main_Import_Data();
    EXPECT_EQ(last_box_text(), ":Die Daten k\x94nnen nicht importiert werden!|");

    setenv("TEMP", dir.c_str(), 1);
    plat::headless::queue_ok();
    Main_Import_Data();   // nothing exported yet
    EXPECT_EQ(last_box_text(), ":Fehler bei der Datei\x94" "ffnung|Die Daten k\x94nnen nicht importiert werden!|");
    plat::headless::queue_ok();
    Main_Export_Data();
    // the box says where the file went
    const std::string exported = dir + "/QV-BRACKET#export.dat";
    EXPECT_EQ(last_box_text(), ":Die Daten wurden erfolgreich exportiert.|" + exported + "|");
    std::string file = read_file(exported);
    EXPECT_NE(file.find("\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n"), std::string::npos);
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"QV-BRACKET#export.dat"}));
    // an exchange file made read-only stays as it is, and the box names it and why
    chmod(exported.c_str(), 0444);
    plat::headless::queue_ok();
    Main_Export_Data();
    chmod(exported.c_str(), 0644);
    EXPECT_EQ(last_box_text(), ":Fehler bei der Datei\x94"
                               "ffnung|Die Daten k\x94nnen nicht exportiert werden!|" +
                                   exported + "|(Datei schreibgesch\x81tzt)|");
    EXPECT_EQ(read_file(exported), file);

    r->data.side[0].L_k = 100.0;
    Nad_Set_Active_By_Name("Deutschland");
    plat::headless::queue_ok();
    Main_Import_Data();
    EXPECT_EQ(last_box_text(), ":Die Daten wurden erfolgreich importiert.|");
    EXPECT_DOUBLE_EQ(r->data.side[0].L_k, 412.0);
    EXPECT_STREQ(Nad_Active_Name(), "EC-Standardparameter");
    EXPECT_EQ(Konsole_Import_Mode, 1);

    // a read error in the annex block after a whole record: refused, and never reported as done
    {
        const long annex = static_cast<long>(file.find("ACTIV_NADNAME"));
        ASSERT_GT(annex, 0);
        g_fail_from = annex;
        Main_Input_Stream_Hook = failing_input;
        const std::size_t before = plat::headless::boxes().size();
        plat::headless::queue_ok();
        Main_Import_Data();
        Main_Input_Stream_Hook = nullptr;
        const auto &boxes = plat::headless::boxes();
        ASSERT_GT(boxes.size(), before);
        for (std::size_t i = before; i < boxes.size(); ++i)
            for (const std::string &l : boxes[i].lines) EXPECT_EQ(l.find("erfolgreich"), std::string::npos) << l;
        EXPECT_EQ(boxes.back().title, "Lesefehler");
        EXPECT_DOUBLE_EQ(r->data.side[0].L_k, 300.0);
    }

    // a damaged exchange file gives the defaults
    write_file(dir + "/QV-BRACKET#export.dat", " 0\n 3\n");
    plat::headless::queue_ok();
    Main_Import_Data();
    EXPECT_EQ(plat::headless::boxes().back().title, "Lesefehler");
    EXPECT_DOUBLE_EQ(r->data.side[0].L_k, 300.0);
    unsetenv("TEMP");
    Nad_Test_Reset();
}

// The quick list of one combination leaves the component's list as it was and the print control
// as the user set it.
TEST(MainExchange, QuickViewKeepsTheComponentList) {
    std::string dir = fresh_dir("quick");
    ASSERT_EQ(Main_Set_Names((dir + "/K001").c_str(), 1, 12), 0);
    Path_Set_Component_Base((dir + "/K001").c_str());
    write_file(dir + "/K001_01.OLI", "vollst\x84ndige Liste\n");
    Konsole_Record *r = Main_Get_Record();
    Konsole_Defaults_After_Read_Error(r);
    // a fault of the profile catalogue that a run before met is not this record's, as a read of
    // the component clears it
    Profil_Catalogue_Fault_Clear();
    r->print.graphic = 1;
    r->print.result_detail = 3;
    r->print.intermediate_results = 0;
    r->print.detailed_combination = 1;
    std::free(r->print.remarks);
    r->print.remarks = strdup("Vorbemerkung zur Konsole");
    plat::headless::queue_ok();  // the viewer's headless note
    testing::internal::CaptureStdout();
    Main_Quick_View_Combination(4);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read_file(dir + "/K001_01.OLI"), "vollst\x84ndige Liste\n");
    EXPECT_TRUE(fs::exists(dir + "/K001_01_QV.OLI"));
    EXPECT_NE(read_file(dir + "/K001_01_QV.OLI").find("#CONTENTS"), std::string::npos);
    EXPECT_EQ(r->print.graphic, 1);
    EXPECT_EQ(r->print.result_detail, 3);
    // the print control is put back whole, its remarks included
    EXPECT_EQ(r->print.intermediate_results, 0);
    EXPECT_EQ(r->print.detailed_combination, 1);
    ASSERT_NE(r->print.remarks, nullptr);
    EXPECT_STREQ(r->print.remarks, "Vorbemerkung zur Konsole");
    Main_Delete_Temp_Files();
    EXPECT_FALSE(fs::exists(dir + "/K001_01_QV.OLI"));
}

// More than 10 load cases in a full list: asked once per run (the question sheet: OK 2, break 1);
// never with the table output.
TEST(MainExchange, LargeOutputQuestion) {
    Konsole_Record *r = Main_Get_Record();
    Konsole_Defaults_After_Read_Error(r);
    Konsole_Default_Loads(r, 11, 0);
    struct Step {
        int mode;
        bool asked;
        int answer;
        int pending_after;
    } steps[] = {
        {3, false, 1, 1},   // table output: no question, still pending
        {0, true, 0, 0},    // asked, broken off
        {0, false, 1, 0},   // not asked again
    };
    Main_Reset_Large_Output_Question();
    plat::script_reset(800, 600);
    for (const Step &s : steps) {
        r->print.result_detail = s.mode;
        plat::clear_texts_drawn();
        if (s.asked) plat::script_code(s.answer == 1 ? 2 : 1);
        // as the preview asks: only while the question is pending
        int go_on = Main_Large_Output_Pending() ? Main_Confirm_Large_Output() : 1;
        EXPECT_EQ(go_on, s.answer) << s.mode;
        EXPECT_EQ(plat::script_pending(), 0u) << s.mode;
        EXPECT_EQ(plat::find_drawn_text("Es sind mehr als 10 Lastkollektive") != nullptr, s.asked) << s.mode;
        EXPECT_EQ(Main_Large_Output_Pending(), s.pending_after) << s.mode;
    }
    Konsole_Default_Loads(r, 1, 0);
}

}  // namespace BRACKET_TEST_FILE_ID
