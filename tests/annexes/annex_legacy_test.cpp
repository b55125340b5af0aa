// The older annex list: built from the former list file, it maps the annex record of an older
// input file to an entry whose name the annex layer activates.
#include "annex_legacy.h"

#include "annex_active.h"
#include "annex_ec012.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string fresh_dir(const char *tag) {
    return test_support::make_temp_dir(std::string("nadl_") + tag);
}

void write_file(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

// The EN 1992 part of an older record: the body of an annex file's "#EC2" section as the annex
// writer writes it, with the given option number and gamma_C of the persistent situation.
std::string ec2_body(int option, double gamma_c) {
    Nad_EC2_Block b;
    Nad_EC2_Defaults(&b);
    b.option = option;
    b.gamma_c[0] = gamma_c;
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    Nad_EC2_Write_Block(f, &b);
    std::fclose(f);
    std::string text(buf, size);
    std::free(buf);
    return text;
}

// An older record body: EN 1992, EN 1993 with gamma_M1, EN 1995 of layout 2 and the load factors.
std::string record(double gamma_M1, int option, double first_factor, int ec2_option = 0, double gamma_c = 1.5) {
    char buf[600];
    std::snprintf(buf, sizeof buf,
                  " EC3 Parameter\n %d\n EC3-1 Parameter\n 5 1.0 %.2f 1.25 1.0 1.0 1.15 0 1.0\n"
                  " 0.4 0.75 0 1.0 1 1.0\n 350 300 250 200 150 300 250 200 150 100\n"
                  " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n"
                  " EC5 Parameter\n 2\n %d\n 0\n 0 0.67 0.67 1.0\n 0\n"
                  "Lastfaktoren 0\n %.2f 1.0 1.5 0 1.35 0 1.0 0 1.0 1.0 0 0 0 0\n"
                  " 0.7 0.5 0.3 0.7 0.7 0.6 1.0 0.9 0.8 0.7 0.7 0.6 0.7 0.5 0.3 0 0 0 0.5 0.2 0 0.7 0.5 0.2\n"
                  " 0.6 0.2 0 0.6 0.5 0 1.0 1.0 1.0 0.8 0.7 0.5\n",
                  option, gamma_M1, option, first_factor);
    return ec2_body(ec2_option, gamma_c) + buf;
}

int read_input(const std::string &text, int (*reader)(FILE *) = Nad_Legacy_Read_EC2_Annex) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    int r = reader(f);
    std::fclose(f);
    return r;
}

class NadLegacy : public testing::Test {
protected:
    void SetUp() override {
        dram = fresh_dir("dram");
        setenv("DRAM", dram.c_str(), 1);
        Nad_Legacy_Test_Reset();
        Nad_Test_Reset();
    }
    void TearDown() override {
        unsetenv("DRAM");
        Nad_Legacy_Test_Reset();
        Nad_Test_Reset();
    }
    std::string dram;
};

TEST_F(NadLegacy, ListFileAndActiveEntry) {
    write_file(dram + "/NADs-EC2.DEF", "#NAD\n 3 \xAE" "Ein sehr langer Name eines Anhangs\xAF\n" + record(1.05, 0, 1.35) +
                                           "#NAD\n 18 \xAE" "Deutschland\xAF\n" + record(1.1, 0, 1.35) +
                                           "#NAD\n 4 \xAE" "Ohne Lastfaktoren\xAF\n EC3 Parameter\n 0\n");
    EXPECT_STREQ(Nad_Legacy_Active_Name(), "Deutschland");
    ASSERT_EQ(Nad_Legacy_Count(), 4);
    const Nad_Legacy_Entry *e = Nad_Legacy_First();
    EXPECT_EQ(e->marker, 0);
    EXPECT_EQ(e->flag, 19);
    EXPECT_STREQ(e->name, "EC-Standardparameter");
    e = e->next;
    EXPECT_EQ(std::string(e->name), std::string("Ein sehr langer Name eines Anhangs").substr(0, 25));
    EXPECT_EQ(e->flag, 3);
    EXPECT_DOUBLE_EQ(e->ec3.ec3_1.gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(e->ec3.ec3_1.gamma_M2_acc, 1.15);
    EXPECT_DOUBLE_EQ(e->triples[11][0], 0.8);
    // a record without load factors keeps their defaults; one without EN 1992 numbers those too
    e = e->next->next;
    EXPECT_STREQ(e->name, "Ohne Lastfaktoren");
    EXPECT_EQ(e->ec2.layout, 20);
    EXPECT_DOUBLE_EQ(e->ec2.gamma_c[0], 1.5);
    EXPECT_DOUBLE_EQ(e->pairs[0][0], 1.35);
    EXPECT_DOUBLE_EQ(e->pairs[1][0], 1.5);
}

TEST_F(NadLegacy, ListWithoutGermanyTakesFirstEntry) {
    write_file(dram + "/NADs-EC2.DEF", "#NAD\n 3 \xAE" "A\xAF\n" + record(1.05, 0, 1.35));
    EXPECT_STREQ(Nad_Legacy_Active_Name(), "EC-Standardparameter");
    unsetenv("DRAM");
    Nad_Legacy_Test_Reset();
    EXPECT_EQ(Nad_Legacy_Count(), 1);
}

TEST_F(NadLegacy, InputRecords) {
    write_file(dram + "/NADs-EC2.DEF", "#NAD\n 3 \xAE\x99sterreich\xAF\n" + record(1.05, 0, 1.35));
    // no old-form record: 0 and the list stays
    EXPECT_EQ(read_input("K\n 1 2 3\n\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n"), 0);
    EXPECT_EQ(Nad_Legacy_Count(), 2);
    // the record of a list entry activates that entry
    EXPECT_EQ(read_input("K\n 1 2 3\nACTIV_NAD_EC2\n" + record(1.05, 0, 1.35)), 1);
    EXPECT_STREQ(Nad_Legacy_Active_Name(), "\x99sterreich");
    EXPECT_EQ(Nad_Legacy_Count(), 2);
    // a record of its own, read twice (the second time under the reader's second name), gives one
    // "lokale Definitionen" entry
    const std::string local = "K\nACTIV_NAD_EC2\n" + record(1.2, 0, 1.4);
    EXPECT_EQ(read_input(local), 1);
    EXPECT_EQ(read_input(local, Nad_Legacy_Read_EC2_Annex_2), 1);
    EXPECT_STREQ(Nad_Legacy_Active_Name(), "lokale Definitionen");
    EXPECT_EQ(Nad_Legacy_Count(), 3);
    // the annex layer maps that name to "Deutschland"
    Nad_Set_Active_By_Name(Nad_Legacy_Active_Name());
    EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
    // records that both carry an option number in one block count as the same annex
    EXPECT_EQ(read_input("ACTIV_NAD_EC2\n" + record(1.3, 5, 1.4)), 1);
    EXPECT_EQ(read_input("ACTIV_NAD_EC2\n" + record(1.0, 7, 1.0)), 1);
    EXPECT_EQ(Nad_Legacy_Count(), 4);
    EXPECT_DOUBLE_EQ(Nad_Legacy_First()->next->next->next->ec3.ec3_1.gamma_M1, 1.3);
}

// The EN 1992 part of a record is read and takes part in the match: by its values, or by the
// option number when both carry one.
TEST_F(NadLegacy, EN1992PartOfTheRecord) {
    write_file(dram + "/NADs-EC2.DEF", "#NAD\n 3 \xAE" "Beton 1.6\xAF\n" + record(1.05, 0, 1.35, 0, 1.6) +
                                           "#NAD\n 5 \xAE" "Option\xAF\n" + record(1.1, 0, 1.35, 2, 1.5));
    ASSERT_EQ(Nad_Legacy_Count(), 3);
    const Nad_Legacy_Entry *e = Nad_Legacy_First()->next;
    EXPECT_DOUBLE_EQ(e->ec2.gamma_c[0], 1.6);
    EXPECT_EQ(e->ec2.option, 0);
    EXPECT_EQ(e->ec2.layout, 20);
    EXPECT_DOUBLE_EQ(e->ec3.ec3_1.gamma_M1, 1.05);  // the EN 1993 part is read behind it
    EXPECT_DOUBLE_EQ(e->pairs[0][0], 1.35);
    EXPECT_EQ(e->next->ec2.option, 2);

    struct Case {
        const char *what;
        double gamma_M1;
        int ec2_option;
        double gamma_c;
        const char *active;
    };
    const Case cases[] = {
        {"the same values in every part", 1.05, 0, 1.6, "Beton 1.6"},
        {"only gamma_C differs: a record of its own", 1.05, 0, 1.5, "lokale Definitionen"},
        {"both carry an EN 1992 option number", 1.3, 7, 1.45, "Option"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Nad_Legacy_Count();
        EXPECT_EQ(read_input("ACTIV_NAD_EC2\n" + record(c.gamma_M1, 0, 1.35, c.ec2_option, c.gamma_c)), 1);
        EXPECT_STREQ(Nad_Legacy_Active_Name(), c.active);
        EXPECT_EQ(Nad_Legacy_Count(), before + (std::string(c.active) == "lokale Definitionen" ? 1 : 0));
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
