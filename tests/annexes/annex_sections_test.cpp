// The sections of the annex file: the default EN 1993 block in its exact text form, the older
// layouts of every block and what they leave at the defaults, and the comparisons.
#include "annex_sections.h"

#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Runs a reader on a text.
template <class F> int read_text(const std::string &text, F fn) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    int r = fn(f);
    std::fclose(f);
    return r;
}

Nad_EC3_Block defaults_ec3() {
    Nad_EC3_Block b;
    Nad_EC3_Defaults(&b);
    return b;
}

TEST(NadSections, DefaultEc3BlockText) {
    const Nad_EC3_Block b = defaults_ec3();
    const std::string text = test_support::written([&](FILE *f) { Nad_EC3_Write_Section(f, &b); });
    EXPECT_EQ(text,
              " EC3-1 Parameter\n"
              " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
              " 0.400000 0.750000 0 1.000000 1 1.000000\n"
              " 350.000000 300.000000 250.000000 200.000000 150.000000 300.000000 250.000000 200.000000 "
              "150.000000 100.000000\n"
              " EC3-8 Parameter\n"
              " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
              " 3 1.200000\n"
              " 1.000000 1.150000 1.150000 1.350000\n"
              " 1.000000 1.100000\n");
    // the fatigue factors are held damage tolerant low, safe life low, damage tolerant high, safe life high
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_Mf_dt_low, 1.0);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_Mf_sl_low, 1.15);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_Mf_dt_high, 1.15);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_Mf_sl_high, 1.35);
    // a block read from that text equals the defaults and writes the same text
    Nad_EC3_Block r{};
    EXPECT_EQ(read_text(text, [&](FILE *f) { return Nad_EC3_Read_Section(f, &r, 1); }), 0);
    EXPECT_EQ(Nad_EC3_Differs(&r, &b), 0);
    EXPECT_EQ(test_support::written([&](FILE *f) { Nad_EC3_Write_Section(f, &r); }), text);
}

// Each EC3-1 layout reads its own fields; what it lacks keeps the default, and the writer always
// writes layout 5 with every field.
TEST(NadSections, Ec3OlderLayouts) {
    struct Case {
        std::string record;
        int layout;
        double gamma_M2_acc, gamma_M_fi, lambda, e0_first;
        int apply_f;
    } cases[] = {
        {" 0 1.1 1.2 1.3\n", 0, 1.25, 1.0, 0.4, 350, 0},
        {" 1 1.1 1.2 1.3 1.4 1.5 1.6\n", 1, 1.6, 1.0, 0.4, 350, 0},
        {" 2 1.1 1.2 1.3 1.4 1.5 1.6 1\n", 2, 1.6, 1.0, 0.4, 350, 1},
        {" 3 1.1 1.2 1.3 1.4 1.5 1.6 1 1.7\n", 3, 1.6, 1.7, 0.4, 350, 1},
        {" 4 1.1 1.2 1.3 1.4 1.5 1.6 1 1.7\n 0.2 0.5 1 0.9 0 0.8\n", 4, 1.6, 1.7, 0.2, 350, 1},
        {" 5 1.1 1.2 1.3 1.4 1.5 1.6 1 1.7\n 0.2 0.5 1 0.9 0 0.8\n 1 2 3 4 5 6 7 8 9 10\n", 5, 1.6, 1.7, 0.2, 1, 1},
    };
    for (const Case &c : cases) {
        Nad_EC3_1_Values v{};
        EXPECT_EQ(read_text(c.record, [&](FILE *f) { return Nad_EC3_1_Read(f, &v); }), 0) << c.layout;
        EXPECT_EQ(v.layout, c.layout);
        EXPECT_DOUBLE_EQ(v.gamma_M2, 1.3) << c.layout;
        EXPECT_DOUBLE_EQ(v.gamma_M2_acc, c.gamma_M2_acc) << c.layout;
        EXPECT_EQ(v.apply_f_general, c.apply_f) << c.layout;
        EXPECT_DOUBLE_EQ(v.gamma_M_fi, c.gamma_M_fi) << c.layout;
        EXPECT_DOUBLE_EQ(v.lambda_LT0, c.lambda) << c.layout;
        EXPECT_DOUBLE_EQ(v.e0_elastic[0], c.e0_first) << c.layout;
        if (c.layout < 4) {   // beta, f, k_c and the denominators stay at their defaults
            EXPECT_DOUBLE_EQ(v.beta, 0.75);
            EXPECT_EQ(v.kc_from_table, 1);
            EXPECT_DOUBLE_EQ(v.e0_plastic[4], 100);
        }
    }
    Nad_EC3_1_Values v{};
    read_text(cases[2].record, [&](FILE *f) { return Nad_EC3_1_Read(f, &v); });
    const std::string out = test_support::written([&](FILE *f) { Nad_EC3_1_Write(f, &v); });
    EXPECT_EQ(out.substr(0, out.find('\n')), " 5 1.100000 1.200000 1.300000 1.400000 1.500000 1.600000 1 1.000000");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);
    // a damaged record keeps what was read and the defaults for the rest, and says it failed
    EXPECT_EQ(read_text(" 3 1.1 1.2 x", [&](FILE *f) { return Nad_EC3_1_Read(f, &v); }), 1);
    EXPECT_DOUBLE_EQ(v.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(v.gamma_M2, 1.25);
    EXPECT_EQ(read_text("", [&](FILE *f) { return Nad_EC3_1_Read(f, &v); }), 1);
}

TEST(NadSections, Ec3SectionParts) {
    // only the EC3-1 part: the EC3-8 record keeps its defaults with layout 0
    Nad_EC3_Block b{};
    const std::string only_first = " EC3-1 Parameter\n 1 1.1 1.2 1.3 1.4 1.5 1.6\n";
    EXPECT_EQ(read_text(only_first, [&](FILE *f) { return Nad_EC3_Read_Section(f, &b, 1); }), 0);
    EXPECT_EQ(b.ec3_8.layout, 0);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M0, 1.1);
    // an EC3-8 record of layout 2 reads the note and eta, the fatigue factors stay
    const std::string eight = " EC3-1 Parameter\n 0 1 1 1\n EC3-8 Parameter\n 2 1.3 1 1 1 1.2 1.2 2 1.1\n";
    EXPECT_EQ(read_text(eight, [&](FILE *f) { return Nad_EC3_Read_Section(f, &b, 1); }), 0);
    EXPECT_EQ(b.ec3_8.layout, 2);
    EXPECT_EQ(b.ec3_8.shear_lag_note, 2);
    EXPECT_DOUBLE_EQ(b.ec3_8.eta, 1.1);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_Mf_sl_high, 1.35);
    // a damaged EC3-8 record ends with layout 0 and the section reports it
    const std::string broken = " EC3-1 Parameter\n 0 1 1 1\n EC3-8 Parameter\n 5 1.3 1 zz\n";
    EXPECT_NE(read_text(broken, [&](FILE *f) { return Nad_EC3_Read_Section(f, &b, 1); }), 0);
    EXPECT_EQ(b.ec3_8.layout, 0);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3, 1.3);
    // without the EC3-1 label nothing is read
    EXPECT_NE(read_text(" EC3-8 Parameter\n 5 1 1 1 1 1 1\n", [&](FILE *f) { return Nad_EC3_Read_Section(f, &b, 1); }),
              0);
    EXPECT_EQ(b.ec3_1.layout, 0);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M2, 1.25);
}

TEST(NadSections, Ec3Comparison) {
    Nad_EC3_Block a = defaults_ec3(), b = defaults_ec3();
    EXPECT_EQ(Nad_EC3_Differs(&a, &b), 0);
    b.ec3_1.gamma_M1 = 1.00005;   // within 0.0001
    EXPECT_EQ(Nad_EC3_Differs(&a, &b), 0);
    b.ec3_1.gamma_M1 = 1.1;
    EXPECT_NE(Nad_EC3_Differs(&a, &b), 0);
    // records of layout 1 count as equal whatever their values
    a.ec3_1.layout = b.ec3_1.layout = 1;
    EXPECT_EQ(Nad_EC3_1_Differs(&a.ec3_1, &b.ec3_1), 0);
    EXPECT_EQ(Nad_EC3_Differs(&a, &b), 0);
    b.option = 1;
    EXPECT_NE(Nad_EC3_Differs(&a, &b), 0);
    b = defaults_ec3();
    b.ec3_8.shear_lag_note = 2;
    EXPECT_NE(Nad_EC3_8_Differs(&a.ec3_8, &b.ec3_8), 0);
    b.ec3_8.layout = 0;   // an EC3-8 record that failed to read compares equal
    EXPECT_EQ(Nad_EC3_8_Differs(&a.ec3_8, &b.ec3_8), 0);
    EXPECT_NE(Nad_EC3_8_Differs(&a.ec3_8, nullptr), 0);
    // the copy takes every value but the layout numbers and the option number
    Nad_EC3_Block p{};
    Nad_EC3_Preset_Defaults(&p);
    Nad_EC3_Block t = defaults_ec3();
    t.ec3_1.layout = 3;
    Nad_EC3_Copy(&t, &p);
    EXPECT_EQ(t.ec3_1.layout, 3);
    EXPECT_EQ(t.option, 0);
    EXPECT_DOUBLE_EQ(t.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(t.ec3_1.e0_elastic[0], 600);
}

// Mode 0 reads the EN 1993 part of an older list record; the stop word keeps it inside the record.
TEST(NadSections, Ec3OlderListRecord) {
    Nad_EC3_Block b{};
    const std::string labelled = " EC3 Parameter\n 7\n EC3-1 Parameter\n 0 1.1 1.1 1.3\n#NAD\n EC3-8 Parameter\n 5 2 2 2 2 2 2\n";
    read_text(labelled, [&](FILE *f) { return Nad_EC3_Read_Section(f, &b, 0); });
    EXPECT_EQ(b.option, 7);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3, 1.25);   // behind the next "#NAD": not this record's
    const std::string oldest = " EC3-8 Parameter\n 3\n 0 1.0 1.1 1.25\n 1.3 1.0 1.0 1.0 1.1 1.1\n";
    read_text(oldest, [&](FILE *f) { return Nad_EC3_Read_Section(f, &b, 0); });
    EXPECT_EQ(b.option, 3);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3, 1.3);
    EXPECT_EQ(b.ec3_8.layout, 0);
}

TEST(NadSections, Ec5Layouts) {
    Nad_EC5_Block d;
    Nad_EC5_Defaults(&d);
    const std::string full = test_support::written([&](FILE *f) { Nad_EC5_Write_Section(f, &d); });
    // a layout-10 section: the text up to the fire factor, the rest cut off
    std::string ten = full;
    ten.replace(0, 3, " 10");
    const std::string option1 = ten.substr(0, ten.find('\n') + 1) + " 1" + ten.substr(ten.find('\n', 4));
    for (int option : {0, 1}) {
        Nad_EC5_Block b{};
        const std::string &text = option ? option1 : ten;
        EXPECT_EQ(read_text(text.substr(0, text.find(" 0  \n")), [&](FILE *f) { return Nad_EC5_Read_Section(f, &b, 1); }),
                  0);
        EXPECT_EQ(b.layout, 10);
        EXPECT_EQ(b.option, option);
        for (int sw : {b.na20, b.na21, b.na816, b.na7}) EXPECT_EQ(sw, option);
        EXPECT_DOUBLE_EQ(b.kshape_factor, option ? 0.05 : 0.15);
        EXPECT_DOUBLE_EQ(b.kshape_max, option ? 1.3 : 2.0);
    }
    // the full layout reads back every value; rounded fields keep two decimals
    Nad_EC5_Block b{};
    d.gamma_M_solid = 1.333333;
    d.k_mod[2][1] = 0.8123;
    d.w_limits[3] = 123.4;
    d.gamma_M_boards[4] = 1.234567;
    const std::string changed = test_support::written([&](FILE *f) { Nad_EC5_Write_Section(f, &d); });
    EXPECT_EQ(read_text(changed, [&](FILE *f) { return Nad_EC5_Read_Section(f, &b, 1); }), 0);
    EXPECT_DOUBLE_EQ(b.gamma_M_solid, 1.33);
    EXPECT_DOUBLE_EQ(b.k_mod[2][1], 0.81);
    EXPECT_DOUBLE_EQ(b.w_limits[3], 123);
    EXPECT_DOUBLE_EQ(b.gamma_M_boards[4], 1.234567);
    EXPECT_EQ(b.layout, 17);
    // a damaged section reports it and keeps what it read
    EXPECT_NE(read_text(full.substr(0, 40), [&](FILE *f) { return Nad_EC5_Read_Section(f, &b, 1); }), 0);
    EXPECT_EQ(b.layout, 17);
    // comparison: early layouts count as equal, otherwise every value counts
    Nad_EC5_Block a, c;
    Nad_EC5_Defaults(&a);
    Nad_EC5_Defaults(&c);
    c.k_def[2] = 2.1;
    EXPECT_NE(Nad_EC5_Differs(&a, &c), 0);
    c.layout = 9;
    EXPECT_EQ(Nad_EC5_Differs(&a, &c), 0);
}

TEST(NadSections, Ec6AndEc9Layouts) {
    Nad_EC6_Block six{};
    EXPECT_NE(read_text(" 1\n 0\n 1.4 x", [&](FILE *f) { return Nad_EC6_Read_Section(f, &six); }), 0);
    EXPECT_DOUBLE_EQ(six.gamma_M, 1.4);
    EXPECT_EQ(six.gamma_M_acc, 0);
    EXPECT_EQ(six.gamma_M_eq, 0);
    EXPECT_EQ(six.gamma_M_ser, 0);
    Nad_EC6_Block d6;
    Nad_EC6_Defaults(&d6);
    const std::string t6 = test_support::written([&](FILE *f) { Nad_EC6_Write_Section(f, &d6); });
    EXPECT_EQ(read_text(t6, [&](FILE *f) { return Nad_EC6_Read_Section(f, &six); }), 0);
    EXPECT_EQ(Nad_EC6_Equal(&six, &d6), 1);

    struct Case {
        const char *text;
        int layout;
        double gamma_M1, gamma_Mw, C;
    } cases[] = {
        {" 1\n 0\n 1.2 1.3 1.4\n", 1, 1.2, 1.25, 1.2},
        {" 3\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.5\n", 3, 1.2, 1.5, 1.5},
        {" 4\n 0\n 1.2 1.05 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.5\n", 4, 1.05, 1.5, 1.5},
        {" 5\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.5 1.15\n", 5, 1.15, 1.5, 1.5},
    };
    for (const Case &c : cases) {
        Nad_EC9_Block b{};
        EXPECT_EQ(read_text(c.text, [&](FILE *f) { return Nad_EC9_Read_Section(f, &b); }), 0) << c.layout;
        EXPECT_EQ(b.layout, c.layout);
        EXPECT_DOUBLE_EQ(b.gamma_M0, 1.2) << c.layout;
        EXPECT_DOUBLE_EQ(b.gamma_M1, c.gamma_M1) << c.layout;
        EXPECT_DOUBLE_EQ(b.gamma_Mw, c.gamma_Mw) << c.layout;
        EXPECT_DOUBLE_EQ(b.C, c.C) << c.layout;
    }
    Nad_EC9_Block d9, r9{};
    Nad_EC9_Defaults(&d9);
    d9.gamma_M1 = 1.05;
    const std::string t9 = test_support::written([&](FILE *f) { Nad_EC9_Write_Section(f, &d9); });
    EXPECT_EQ(read_text(t9, [&](FILE *f) { return Nad_EC9_Read_Section(f, &r9); }), 0);
    EXPECT_EQ(Nad_EC9_Equal(&r9, &d9), 1);
    r9.C = 1.3;
    EXPECT_EQ(Nad_EC9_Equal(&r9, &d9), 0);
}

TEST(NadSections, SeekLabel) {
    const std::string text = "abc\n EC3 Parameter 12\nrest\n#NAD\n EC5 Parameter\n";
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    int cell = 0;
    EXPECT_EQ(Nad_Seek_Label(f, " EC3 Parameter", "#NAD", &cell), 1);
    EXPECT_EQ(cell, 12);
    EXPECT_EQ(std::ftell(f), 22);
    EXPECT_EQ(Nad_Seek_Label(f, " EC5 Parameter", "#NAD", nullptr), 2);
    EXPECT_EQ(std::ftell(f), 22);
    EXPECT_EQ(Nad_Seek_Label(f, " EC9 Parameter", nullptr, nullptr), 0);
    EXPECT_EQ(std::ftell(f), 22);
    std::fclose(f);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
