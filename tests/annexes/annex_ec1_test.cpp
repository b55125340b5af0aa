// The EN 1991 value tables on small table files (three table definitions, a two-entry built-in
// value file, a two-entry user value file): definitions, entries and their sections, the annex
// option, writing, copy and compare, and the tables through the activation of annexes.
#include "annex_ec012.h"

#include "annex_active.h"
#include "annex_file.h"
#include "rec_version.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

namespace fs = std::filesystem;

class NadEC1 : public testing::Test {
protected:
    void SetUp() override {
        root = testing::TempDir() + "nadec1_XXXXXX";
        ASSERT_NE(mkdtemp(root.data()), nullptr);
        data = root + "/data";
        dram = root + "/dram";
        fs::create_directories(data + "/NAD");
        fs::create_directories(dram + "/NADS");
        const std::string fixtures = std::string(TEST_FIXTURES) + "/ec1/";
        fs::copy_file(fixtures + "WUSL-Tabs.def", data + "/NAD/WUSL-Tabs.def");
        fs::copy_file(fixtures + "WUSL-Tabs.val", data + "/NAD/WUSL-Tabs.val");
        fs::copy_file(fixtures + "WUSL-NADs.def", dram + "/WUSL-NADs.def");
        setenv("DATA", data.c_str(), 1);
        setenv("DRAM", dram.c_str(), 1);
        Rec_Quiet_Mode = 1;   // a missing built-in annex file is one line on standard error
        Nad_Test_Reset();
    }
    void TearDown() override {
        Nad_Test_Reset();
        Rec_Quiet_Mode = 0;
        unsetenv("DATA");
        unsetenv("DRAM");
        fs::remove_all(root);
    }
    // Tables with the fixture's definitions and the cleared values of a reset.
    Nad_EC1_Tables defined_tables() {
        Nad_EC1_Tables t{};
        EXPECT_EQ(Nad_EC1_Read_Definitions(&t), 3);
        Nad_EC1_Clear_Values(&t);
        return t;
    }
    // A user annex file n.NAD with that name and option number.
    void user_annex(int n, const char *name, int option) {
        Nad_Annex_Set s{};
        Nad_Annex_Set_Defaults(&s);
        std::snprintf(s.name, sizeof s.name, "%s", name);
        s.option = option;
        ASSERT_EQ(Nad_User_File_Save(n, &s), 1);
    }
    std::string root, data, dram;
};

TEST_F(NadEC1, Definitions) {
    Nad_EC1_Tables t{};
    t.settings[4] = 7;
    ASSERT_EQ(Nad_EC1_Read_Definitions(&t), 3);
    EXPECT_EQ(t.settings[4], 0);
    for (int k : {1, 3, 4, 5, 6, 7, 10}) EXPECT_FALSE(t.tables[k - 1].has_value()) << k;
    const Nad_EC1_Table &w = *t.tables[1];
    EXPECT_EQ(w.title, "Geschwindigkeitsdruck");
    EXPECT_EQ(w.subtitle, "Windzonen 1 bis 4");
    EXPECT_EQ(w.columns, 3);
    EXPECT_EQ(w.rows, 2);
    EXPECT_EQ(w.word, "kN/m2");
    EXPECT_EQ(w.second_group[0], 10);   // stored less the first group's first two
    EXPECT_EQ(w.second_group[1], 10);
    EXPECT_EQ(w.second_group[2], 13);
    EXPECT_EQ(w.values.size(), 6u);
    EXPECT_EQ(w.valid, 0);
    EXPECT_FALSE(w.annex_text.has_value());
    EXPECT_EQ(t.tables[8]->rows, 2);
    // an incomplete definition ends the reading; the ones before it stay
    std::ofstream(data + "/NAD/WUSL-Tabs.def") << "#TAB3\nA\nB\n 1 2 3 4\n 5 6 7 8\n 2 2 x\n#TAB5\nC\nD\n 1 2\n";
    Nad_EC1_Tables u{};
    EXPECT_EQ(Nad_EC1_Read_Definitions(&u), 1);
    EXPECT_TRUE(u.tables[2].has_value());
    EXPECT_FALSE(u.tables[4].has_value());
    // a file that does not open changes nothing
    unsetenv("DATA");
    EXPECT_EQ(Nad_EC1_Read_Definitions(&t), 0);
    EXPECT_TRUE(t.tables[1].has_value());
}

TEST_F(NadEC1, EntriesAndSections) {
    Nad_EC1_Tables t = defined_tables();
    Nad_EC1_Defaults(&t);
    // both entries whose name line begins with "EC-Standardparameter" were read, the second
    // right behind the first one
    EXPECT_EQ(t.kind, 1);
    EXPECT_EQ(t.data1, 3);
    EXPECT_EQ(t.data2, 4);
    // "~TAB4" names no defined table: skipped, and the "~TAB8" behind it read
    ASSERT_EQ(t.tables[7]->valid, 1);
    EXPECT_EQ(*t.tables[7]->annex_text, "Empfehlung");
    EXPECT_DOUBLE_EQ(t.tables[7]->values[1], 0.8);
    ASSERT_EQ(t.tables[8]->valid, 1);
    EXPECT_DOUBLE_EQ(t.tables[8]->values[1], 3.5);
    EXPECT_EQ(t.tables[1]->valid, 0);
    // "~TAB99" with the count 12 read ten settings, then the count 3 changed the first three
    const int settings[] = {21, 22, 23, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t.settings[i], settings[i]) << i;

    // the count 12 alone: ten settings, the two further numbers skipped with their line
    const std::string only = root + "/only.val";
    std::ofstream(only) << "#NAD\nX\n2\n~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n~DATA\n 1 5 6\n";
    Nad_EC1_Tables c = defined_tables();
    Nad_EC1_Read_Entry(only.c_str(), "X", &c);
    EXPECT_EQ(c.settings[9], 10);
    EXPECT_EQ(c.data1, 5);
    EXPECT_EQ(c.kind, 2);
    // a name that is only a prefix of the request does not match; no entry changes nothing
    Nad_EC1_Tables n = defined_tables();
    Nad_EC1_Read_Entry(only.c_str(), "XY", &n);
    EXPECT_EQ(n.settings[0], 0);
    // an entry that ends right behind its "~TAB" line keeps the table as it was
    std::ofstream(only) << "#NAD\nX\n1\n~TAB8\n";
    Nad_EC1_Read_Entry(only.c_str(), "X", &n);
    EXPECT_EQ(n.tables[7]->valid, 0);
}

TEST_F(NadEC1, OptionWriteCopyCompare) {
    Nad_EC1_Tables t = defined_tables();
    Nad_EC1_Defaults(&t);
    Nad_EC1_Load_Entry(1, "Alpha", &t);
    ASSERT_EQ(t.tables[1]->valid, 1);
    EXPECT_EQ(t.kind, 2);

    Nad_EC1_Tables o = t;
    EXPECT_EQ(Nad_EC1_Apply_Option(&o, 1), &*o.tables[8]);
    EXPECT_EQ(o.kind, 2);
    EXPECT_EQ(o.tables[8]->valid, 0);
    EXPECT_FALSE(o.tables[8]->annex_text.has_value());
    EXPECT_EQ(o.tables[7]->valid, 1);
    EXPECT_EQ(Nad_EC1_Apply_Option(&o, 0), &*o.tables[7]);
    EXPECT_EQ(o.kind, 1);
    EXPECT_EQ(o.tables[7]->valid, 0);

    // a table of 2 rows and 3 columns: two lines of three " %6.3f" values and an empty line
    const std::string text = test_support::written([&](FILE *f) { Nad_EC1_Write_Values(f, &t); });
    EXPECT_EQ(text, "~DATA\n1 3 4\n\n"
                    "~TAB2\nAlpha-Werte\n  0.100  0.200  0.300\n  0.400  0.500  0.600\n\n"
                    "~TAB8\nEmpfehlung\n  0.700  0.800\n\n"
                    "~TAB9\nTiefland\n  2.500\n  3.500\n\n"
                    "~TAB99\n 10 0 21 22 23 4 5 6 7 8 9 10\n\n");
    // the written entry reads back to the same tables
    ASSERT_EQ(Nad_EC1_Write_User_Entry(0, "Gamma", &t), 1);
    Nad_EC1_Tables r = defined_tables();
    Nad_EC1_Load_Entry(1, "Gamma", &r);
    EXPECT_EQ(Nad_EC1_Differs(&r, &t), 0);
    EXPECT_EQ(r.kind, t.kind);
    ASSERT_EQ(Nad_EC1_Write_User_Entry(1, "Delta", &o), 1);
    Nad_EC1_Tables g = defined_tables(), d = defined_tables();
    Nad_EC1_Load_Entry(1, "Gamma", &g);
    Nad_EC1_Load_Entry(1, "Delta", &d);
    EXPECT_EQ(Nad_EC1_Differs(&g, &t), 0);
    EXPECT_EQ(Nad_EC1_Differs(&d, &o), 0);
    EXPECT_EQ(Nad_EC1_Differs(&d, &t), 1);   // validity differs

    Nad_EC1_Tables v = t;
    v.tables[1]->values[5] += 0.00009;
    EXPECT_EQ(Nad_EC1_Differs(&t, &v), 0);
    v.tables[1]->values[5] += 0.00002;
    EXPECT_EQ(Nad_EC1_Differs(&t, &v), 1);
    v = t;
    v.settings[9] = 0;
    EXPECT_EQ(Nad_EC1_Differs(&t, &v), 1);

    Nad_EC1_Tables c = defined_tables();
    c.tables[0].reset();
    Nad_EC1_Copy(&c, &o);
    EXPECT_EQ(c.tables[1]->valid, 1);
    EXPECT_EQ(*c.tables[1]->annex_text, "benutzerdefiniert, editierbar");
    EXPECT_EQ(c.tables[8]->valid, 0);
    EXPECT_EQ(Nad_EC1_Differs(&c, &o), 0);
    Nad_EC1_Free_Tables(&c);
    for (const auto &table : c.tables) EXPECT_FALSE(table.has_value());
}

TEST_F(NadEC1, TablesThroughActivation) {
    user_annex(1, "Alpha", 1);
    user_annex(2, "Beta", 0);
    Nad_Set_Active_By_Name("Alpha");
    const Nad_EC1_Tables *t = Nad_Get_EC1_Tables();
    ASSERT_TRUE(t->tables[1].has_value());
    EXPECT_EQ(t->tables[1]->valid, 1);                 // from the annex's own entry
    EXPECT_EQ(t->tables[7]->valid, 1);                 // from the standard entry
    EXPECT_EQ(t->tables[8]->valid, 0);                 // option 1
    EXPECT_FALSE(t->tables[8]->annex_text.has_value());
    EXPECT_EQ(t->kind, 2);
    // the definitions are read once per run: later activations do without the file
    fs::remove(data + "/NAD/WUSL-Tabs.def");
    Nad_Set_Active_By_Name("Beta");
    t = Nad_Get_EC1_Tables();
    ASSERT_TRUE(t->tables[1].has_value());
    EXPECT_EQ(t->tables[1]->valid, 0);                 // nothing of "Alpha" survives
    EXPECT_DOUBLE_EQ(t->tables[1]->values[0], 0.0);
    EXPECT_EQ(t->tables[7]->valid, 0);                 // option 0, though "Beta" supplied it
    EXPECT_EQ(t->tables[8]->valid, 1);
    EXPECT_EQ(t->kind, 1);
    // the entry "DIN 1055-(4+5)" is not in the built-in file: nothing changes
    Nad_EC1_Load_DIN1055();
    EXPECT_EQ(Nad_Get_EC1_Tables()->tables[8]->valid, 1);
}

TEST_F(NadEC1, WithoutTableFiles) {
    // no definitions file: no tables, but the kind, "~DATA" and "~TAB99" are still read
    fs::remove(data + "/NAD/WUSL-Tabs.def");
    Nad_Get_EC2_Block();
    const Nad_EC1_Tables *t = Nad_Get_EC1_Tables();
    for (const auto &table : t->tables) EXPECT_FALSE(table.has_value());
    EXPECT_EQ(t->data1, 3);
    EXPECT_EQ(t->settings[0], 21);
    // no data directory either: the defaults of the set
    Nad_Test_Reset();
    unsetenv("DATA");
    t = Nad_Get_EC1_Tables();
    EXPECT_EQ(t->data1, 2);
    EXPECT_EQ(t->settings[0], 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
