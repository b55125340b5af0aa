// Concrete and reinforcing-steel records in the versioned data files: write, read, write gives the
// same text; records of older versions (1.0 without class switch and E, data without a record
// version) read with their defaults; a newer record is refused; the density of normal-weight
// concrete always reads back as 2200.
#include "concrete_record_io.h"

#include "data_io.h"
#include "plat_headless.h"
#include "stream_capture.h"

#include "mem_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string write_records(const Concrete_Record &c, const Reinforcement_Record &s) {
    return test_support::written([&](FILE *f) {
        ASSERT_EQ(DataIO_Write_File_Version(f, 1.0), 0);
        ASSERT_EQ(Mat_Write_Concrete(&c), 0);
        ASSERT_EQ(Mat_Write_Rebar(&s), 0);
    });
}

int read_records(const std::string &text, Concrete_Record *c, Reinforcement_Record *s) {
    Mem_Reader r(text);
    if (DataIO_Read_File_Version(r.f, 1.0) != 0) return 1;
    if (Mat_Read_Concrete(c) != 0) return 2;
    return Mat_Read_Rebar(s) != 0 ? 3 : 0;
}

TEST(ConcreteRecordFile, WriteReadWriteGivesTheSameText) {
    for (int lightweight : {0, 1}) {
        Concrete_Record c{};
        Mat_Set_Concrete_Class(&c, 5, lightweight, 1700);
        std::snprintf(c.name, sizeof c.name, "%s", lightweight ? "LC35/38 mit Blank" : "C35/45");
        c.auto_e = 0;
        c.e_cm = 31234567.5;
        Reinforcement_Record s{};
        Mat_Set_Rebar_Steel(&s, 1);
        std::string text = write_records(c, s);
        EXPECT_NE(text.find(" 1.200000 # Strukturversionsnummer\n"), std::string::npos);
        EXPECT_NE(text.find(" 1.000000 # Strukturversionsnummer\n BSt\x8C" "500\x8C(B) "), std::string::npos);

        Concrete_Record rc{};
        Reinforcement_Record rs{};
        ASSERT_EQ(read_records(text, &rc, &rs), 0);
        EXPECT_STREQ(rc.name, c.name);
        EXPECT_EQ(rc.density, lightweight ? 1700 : 2200);
        EXPECT_EQ(rc.auto_e, 0);
        EXPECT_NEAR(rc.e_cm, c.e_cm, 1e-6 * c.e_cm);  // the format keeps 7 digits
        EXPECT_STREQ(rs.name, "BSt 500 (B)");
        EXPECT_EQ(rs.f_tk, s.f_tk);
        EXPECT_EQ(write_records(rc, rs), text);
    }
}

TEST(ConcreteRecordFile, NormalWeightConcreteReadsWithDensity2200) {
    Concrete_Record c{};
    Mat_Set_Concrete_Class(&c, 3, 0, 2200);
    c.density = 2500;  // as a page may leave it
    Reinforcement_Record s{};
    Concrete_Record rc{};
    ASSERT_EQ(read_records(write_records(c, s), &rc, &s), 0);
    EXPECT_EQ(rc.density, 2200);
}

TEST(ConcreteRecordFile, OlderRecordsReadWithTheirDefaults) {
    // version 1.0: no class switch and no E; the modulus then follows f_ck (and the density)
    const std::string v10 = " 1.000000  # Datenversionsnummer\n"
                            " 1.000000 # Strukturversionsnummer\n LC25/28  2.500000e+04  8.000000e-01 "
                            " -2.000000e-03  -3.500000e-03  2.000000e+00  1  1.800000e+03  0.000000e+00 \n"
                            " 1.000000 # Strukturversionsnummer\n B500A  5.0e+05  5.25e+05  2.5e-02  2.0e+08  0 \n";
    Concrete_Record c{};
    Reinforcement_Record s{};
    ASSERT_EQ(read_records(v10, &c, &s), 0);
    EXPECT_STREQ(c.name, "LC25/28");
    EXPECT_EQ(c.auto_e, 1);
    EXPECT_NEAR(c.e_cm, 26662629.1 * (1800.0 / 2200) * (1800.0 / 2200), 1.0);
    EXPECT_STREQ(s.name, "B500A");

    // version 1.1: E stored, class switch not yet
    const std::string v11 = " 1.000000  # Datenversionsnummer\n"
                            " 1.100000 # Strukturversionsnummer\n C25/30  2.5e+04  8.5e-01 -2.0e-03 -3.5e-03 2.0 0"
                            " 2.2e+03  0.0  3.0e+07\n B500B  5.0e+05  5.25e+05  2.5e-02  2.0e+08  0 \n";
    ASSERT_EQ(read_records(v11, &c, &s), 0);
    EXPECT_EQ(c.e_cm, 3.0e7);
    EXPECT_EQ(c.auto_e, 1);
    EXPECT_STREQ(s.name, "B500B");  // a steel without record version: version 0

    // data from before record versions: the first token is the name
    const std::string v0 = " 1.000000  # Datenversionsnummer\n C30/37 3.0e+04 0.85 -0.002 -0.0035 2.0 0 2400 0\n";
    Mem_Reader r(v0);
    ASSERT_EQ(DataIO_Read_File_Version(r.f, 1.0), 0);
    ASSERT_EQ(Mat_Read_Concrete(&c), 0);
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_EQ(c.density, 2200);
    EXPECT_NEAR(c.e_cm, 28310000, 10000);  // from the formula
}

TEST(ConcreteRecordFile, NewerAndBrokenRecordsAreRefused) {
    plat::headless::begin_test(0);  // the newer record's message box needs no answer
    Concrete_Record c{};
    Reinforcement_Record s{};
    const std::string newer = " 1.000000  # Datenversionsnummer\n 1.300000 # Strukturversionsnummer\n C25/30 2.5e4\n";
    EXPECT_EQ(read_records(newer, &c, &s), 2);
    const std::string newer_steel = " 1.0\n 1.2 C25/30 2.5e4 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n 1.1 B500A 5e5\n";
    EXPECT_EQ(read_records(newer_steel, &c, &s), 3);
    const std::string cut = " 1.0\n 1.2 C25/30 2.5e4 0.85 -0.002";
    EXPECT_EQ(read_records(cut, &c, &s), 2);
    EXPECT_EQ(c.f_ck, 25000);  // what was read so far
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
