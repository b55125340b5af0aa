// The annex files the program ships: regenerating them gives the committed bytes; Standard.NAD
// loads as the recommended values; with Deutschland.NAD active the checks take the German values
// and rules; the bracket's registry file selects the rows of its EN 1993 tables.
#include "annex_shipped.h"
#include "app_numbers.h"

#include "annex_active.h"
#include "annex_ec012.h"
#include "annex_file.h"
#include "annex_registry.h"
#include "annex_sections.h"
#include "annex_tables.h"
#include "bolt_check.h"
#include "fastener.h"
#include "mat_record.h"
#include "plat_headless.h"
#include "safety.h"
#include "stream_capture.h"
#include "temp_dir.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// These tests run the annex code against the data folder of the source tree instead of made-up
// input. The fixture points DATA at that folder and resets the registry and annex state around
// each test, because both the environment and that state are shared by the whole process. One test
// goes from the generator to files and compares bytes, one from a file to an annex set, and the
// other two from the active annex through the checks and the table printers.
const std::string kData = std::string(BRACKET_SOURCE_DIR) + "/data";

// Binary mode keeps line ends and code page bytes as they are stored. A file that cannot be opened
// gives an empty string, not an error.
std::string bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class NadShipped : public testing::Test {
protected:
    // DRAM and EXEC are cleared so that settings of the calling shell cannot redirect a test. The
    // resets come last, once the environment is in place.
    void SetUp() override {
        unsetenv("DRAM");
        unsetenv("EXEC");
        setenv("DATA", kData.c_str(), 1);
        CurOb_Set_Application_Number(0);
        Nad_Registry_Test_Reset();
        Nad_Test_Reset();
    }
    void TearDown() override {
        unsetenv("DATA");
        unsetenv("EXEC");
        Nad_Registry_Test_Reset();
        Nad_Test_Reset();
    }
};

TEST_F(NadShipped, RegeneratedFilesEqualTheCommittedOnes) {
    const std::string dir = test_support::make_temp_dir("nadgen");
    ASSERT_EQ(Nad_Shipped_Write(dir.c_str()), 1);
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"}) {
        const std::string committed = bytes(kData + "/NAD/" + name);
        // Without this, two unreadable files would compare equal as empty strings.
        ASSERT_FALSE(committed.empty()) << name;
        EXPECT_EQ(bytes(dir + "/" + name), committed) << name;
    }
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the D of the name is one.
    const std::string germany = "NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n";
    const std::string standard = "NAD/Version 1\n\n 19 \xAE" "EC-Standardparameter\xAF 0\n";
    EXPECT_EQ(bytes(kData + "/NAD/Deutschland.NAD").substr(0, germany.size()), germany);
    EXPECT_EQ(bytes(kData + "/NAD/Standard.NAD").substr(0, standard.size()), standard);
}

TEST_F(NadShipped, StandardLoadsAsTheRecommendedValues) {
    static Nad_Annex_Set loaded, defaults;
    // Both sets start from the defaults, so the comparisons below find values that the file sets
    // differently.
    Nad_Annex_Set_Defaults(&loaded);
    ASSERT_EQ(Nad_File_Load(0, "Standard", &loaded), 1);
    Nad_Annex_Set_Defaults(&defaults);
    EXPECT_EQ(loaded.flag, 19);
    EXPECT_STREQ(loaded.name, "EC-Standardparameter");
    // The helpers do not agree in their sense: the Compare and Differs calls give 0 for equal
    // blocks, the Equal calls give 1.
    EXPECT_EQ(Nad_EC0_Compare_Block(&loaded.ec0, &defaults.ec0), 0);
    EXPECT_EQ(Nad_EC2_Compare_Block(&loaded.ec2, &defaults.ec2), 0);
    EXPECT_EQ(Nad_EC3_Differs(&loaded.ec3, &defaults.ec3), 0);
    EXPECT_EQ(Nad_EC5_Differs(&loaded.ec5, &defaults.ec5), 0);
    EXPECT_EQ(Nad_EC6_Equal(&loaded.ec6, &defaults.ec6), 1);
    EXPECT_EQ(Nad_EC9_Equal(&loaded.ec9, &defaults.ec9), 1);
    EXPECT_STREQ(Nad_File_Last_Status()->damaged, "");
}

TEST_F(NadShipped, GermanAnnexReachesTheChecks) {
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();   // "Deutschland" is active by default
    ASSERT_STREQ(Nad_Active_Name(), "Deutschland");
    EXPECT_TRUE(plat::headless::boxes().empty()) << plat::headless::log_text();
    EXPECT_DOUBLE_EQ(b->ec3_1.gamma_M0, 1.00);
    EXPECT_DOUBLE_EQ(b->ec3_1.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(b->ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(b->ec3_8.gamma_M3, 1.25);
    EXPECT_EQ(b->option, 1);
    const Nad_EC2_Block *c = Nad_Get_EC2_Block();
    EXPECT_DOUBLE_EQ(c->gamma_c[0], 1.5);
    EXPECT_DOUBLE_EQ(c->gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(c->gamma_s[0], 1.15);
    EXPECT_DOUBLE_EQ(c->gamma_s[3], 1.0);
    EXPECT_DOUBLE_EQ(c->alpha_cc, 0.85);
    // the record's safety factors follow the annex
    Safety_Factor_Set s;
    // The set is an uninitialised local, so it is cleared before the flag is set; clearing
    // afterwards could wipe the flag.
    Safety_Clear(&s);
    s.standardised = 1;
    Safety_Update_From_Annex(&s);
    // 1.10 is gamma_M1 from above; gamma_M0 (1.00) or gamma_M2 (1.25) in its place would show.
    EXPECT_DOUBLE_EQ(s.gamma[1], 1.10);
    // the German rules of the checks: no bolts of class 4.8, beta_w 0.88 for grade 6
    plat::headless::begin_test(0);
    Fastener_Record f;
    Bolt_Init(&f);
    f.kind = BOLT_KIND_BOLT;
    f.size = 6;
    // This is an index, not the class itself: 1 leads to the message about class 4.8.
    f.bolt_class = 1;
    EXPECT_EQ(Bolt_Check_Validity(&f, nullptr, 1), 1);
    ASSERT_FALSE(plat::headless::boxes().empty());
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), "NA-DE: Schraubenklasse 4.8 nicht zugelassen");
    Material_Record m;
    Mat_Clear(&m);
    m.mat_class = MAT_CLASS_STEEL;
    m.grade = 6;
    Mat_Check_Plausibility(&m, 10, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.88);
}

TEST_F(NadShipped, BracketRegistryFileSelectsItsRows) {
    setenv("EXEC", (kData + "/exec").c_str(), 1);
    Nad_Registry_Load();
    // SetUp left the number at 0, so APP_BRACKET can only come from the registry just loaded.
    EXPECT_EQ(Nad_Application_Number(), APP_BRACKET);
    const std::string t = test_support::written([](FILE *f) {
        Nad_Print_EC3_1_1_Table(f);
        Nad_Print_EC3_1_5_Table(f);
        Nad_Print_EC3_1_9_Table(f);
        Nad_Print_EC3_6_Table(f);
    });
    EXPECT_NE(t.find(" 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n"),
              std::string::npos);
    // 1.10 is the German value; the recommended one is 1.00, so this also shows which annex the
    // table printed.
    EXPECT_NE(t.find("\\M1\xCEr     = 1.10 "), std::string::npos);
    EXPECT_NE(t.find("Schwei\xE1n\x84hten, Blechen auf Lochleibung"), std::string::npos);
    for (const char *absent : {"au\xE1" "ergew", "5.3.2", "6.3.2", "Brandfall", "7.5(1)"})
        EXPECT_EQ(t.find(absent), std::string::npos) << absent;
    EXPECT_NE(t.find("EN 1993-1-5"), std::string::npos);
    EXPECT_NE(t.find("EN 1993-1-9"), std::string::npos);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
