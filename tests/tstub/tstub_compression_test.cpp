// Tests of the T-stub in compression: the bearing resistance of a base plate on concrete, the
// limits of the additional bearing widths, the data errors, the verification and the reader's
// fuzz corpus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex_blocks_ec012.h"
#include "annex_set.h"
#include "corpus_replay.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "tstub_compression.h"
#include "tstub_compression_reader_fuzz.h"
#include "tstub_fixtures.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using tstub_test::Listing;

bool has(const std::string &text, const char *utf8) { return text.find(plat::utf8_to_cp850(utf8)) != std::string::npos; }

// alpha_cc 0.85 and gamma_c 1.5 of the concrete block for the time of a test.
struct Concrete_Factors {
    double alpha_cc, gamma_c;
    Concrete_Factors() {
        Nad_EC2_Block *b = Nad_Get_EC2_Block();
        alpha_cc = b->alpha_cc;
        gamma_c = b->gamma_c[0];
        b->alpha_cc = 0.85;
        b->gamma_c[0] = 1.5;
    }
    ~Concrete_Factors() {
        Nad_EC2_Block *b = Nad_Get_EC2_Block();
        b->alpha_cc = alpha_cc;
        b->gamma_c[0] = gamma_c;
    }
};

using tstub_test::base_plate;

class TStubCompressionCheck : public ::testing::Test {
  protected:
    void SetUp() override { plat::headless::begin_test(0); }
    Concrete_Factors factors;
};

TEST_F(TStubCompressionCheck, BasePlateOnConcrete) {
    TStub_Compression_Record r = base_plate();
    Listing l;
    EXPECT_EQ(TStub_Check_Compression(&r, l.f, 2, 0), 0);
    const std::string t = l.text();
    EXPECT_NEAR(r.c_max, 52.58, 0.005);
    EXPECT_NEAR(r.l_eff, 400, 1e-9);
    EXPECT_NEAR(r.b_eff, 40 + 20 + r.c_max, 1e-9);
    EXPECT_NEAR(r.f_c_rd * 0.001, 510.36, 0.005);
    EXPECT_EQ(r.error_flags, 0);
    EXPECT_TRUE(has(t, " = 17.00 N/mm²")) << t;
    EXPECT_TRUE(has(t, "f╬\\jd╬r = ╗╬\\j╬r")) << t;
    EXPECT_TRUE(has(t, " = 11.33 N/mm²")) << t;
    EXPECT_TRUE(has(t, " = 52.6 mm,  f╬\\y╬r = 235.0 N/mm²")) << t;
    // c2 = 400 - 20 - 40 = 340 is cut to c_max, c1 and c3 fit
    EXPECT_TRUE(has(t, "c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 340.0 mm")) << t;
    EXPECT_TRUE(has(t, "ê  c╬\\2╬r = 52.6 mm")) << t;
    EXPECT_TRUE(has(t, "c╬\\3╬r = 0.5")) << t;
    EXPECT_FALSE(has(t, "ê  c╬\\1╬r")) << t;
    EXPECT_FALSE(has(t, "ê  c╬\\3╬r")) << t;
    EXPECT_TRUE(has(t, " = 510.36 kN")) << t;
    // no loads: no verification
    EXPECT_FALSE(has(t, "Nachweis\n")) << t;
}

TEST_F(TStubCompressionCheck, AreaRatioIsClampedBeforeUse) {
    struct Case {
        double given, kept, alpha;
    } cases[] = {{12, 9, 3}, {0, 1, 1}, {4, 4, 2}};
    for (const Case &c : cases) {
        TStub_Compression_Record r = base_plate();
        r.area_ratio = c.given;
        TStub_Check_Compression(&r, nullptr, 2, 0);
        EXPECT_EQ(r.area_ratio, c.kept) << c.given;
        // f_jd = 2/3 alpha 17: c_max = 20 sqrt(235 / (3 f_jd))
        const double f_jd = 2.0 / 3.0 * c.alpha * 17.0;
        EXPECT_NEAR(r.c_max, 20 * std::sqrt(235 / (3 * f_jd)), 1e-9) << c.given;
    }
}

TEST_F(TStubCompressionCheck, InputErrorsStopTheCheck) {
    struct Case {
        const char *name;
        void (*change)(TStub_Compression_Record &);
        const char *line;
        const char *box;
    } cases[] = {
        {"column plate wider than the base plate", [](TStub_Compression_Record &r) { r.b_s = 400.01; },
         "Äquivalenter T-Stummel (Druck): Breite des Stützenblechs > Breite der Fußplatte\n",
         "Fehler in den Geometriedaten"},
        {"weak concrete", [](TStub_Compression_Record &r) { r.f_ck = 4; },
         "Äquivalenter T-Stummel (Druck): Betonfestigkeit f╬\\ck╬r < 5 N/mm²\n", "Betonfestigkeit fck < 5 N/mm²"},
        {"no column plate", [](TStub_Compression_Record &r) { r.t_s = 0.5; },
         "Äquivalenter T-Stummel (Druck): Fehler in den Geometriedaten\n", "Fehler in den Geometriedaten"},
        {"T-stub form without c2 beyond its web", [](TStub_Compression_Record &r) { r.c2 = 0.5; },
         "Äquivalenter T-Stummel (Druck): Fehler in den Geometriedaten\n", "Fehler in den Geometriedaten"},
    };
    for (const Case &c : cases) {
        plat::headless::begin_test(0);
        TStub_Compression_Record r = base_plate();
        c.change(r);
        Listing l;
        EXPECT_EQ(TStub_Check_Compression(&r, l.f, 1, 0), 1) << c.name;
        EXPECT_EQ(r.u_max, -1) << c.name;
        EXPECT_NE(r.error_flags & 2, 0) << c.name;
        const std::string t = l.text();
        EXPECT_TRUE(has(t, c.line)) << c.name << "\n" << t;
        EXPECT_TRUE(has(t, "Fehler in den Eingabedaten")) << c.name;
        EXPECT_FALSE(has(t, "Grenzdruckkraft")) << c.name;
        ASSERT_FALSE(plat::headless::boxes().empty()) << c.name;
        EXPECT_NE(plat::headless::log_text().find(c.box), std::string::npos) << c.name << plat::headless::log_text();
    }
    // a column plate wider by no more than 0.001 is accepted
    TStub_Compression_Record r = base_plate();
    r.b_s = 400.001;
    EXPECT_EQ(TStub_Check_Compression(&r, nullptr, 1, 0), 0);
}

TEST_F(TStubCompressionCheck, WidthsBeyondTheLimitAreCut) {
    // c1 above c_max: the arrow and the reduced c1, which b_eff then uses
    TStub_Compression_Record r = base_plate();
    r.c1 = 60;
    Listing l;
    TStub_Check_Compression(&r, l.f, 1, 0);
    EXPECT_TRUE(has(l.text(), "ê  c╬\\1╬r = 52.6 mm")) << l.text();
    EXPECT_NEAR(r.b_eff, 2 * r.c_max + 20, 1e-9);

    // b_p - b_s = 0.2 exactly: no c3, l_eff = b_s
    TStub_Compression_Record narrow = base_plate();
    narrow.b_s = 399.8;
    Listing n;
    TStub_Check_Compression(&narrow, n.f, 2, 0);
    EXPECT_FALSE(has(n.text(), "c╬\\3╬r")) << n.text();
    EXPECT_NEAR(narrow.l_eff, 399.8, 1e-9);

    // T-stub form: c2 is the entered width, the subscript of the thickness is f
    TStub_Compression_Record tee = base_plate();
    tee.c2 = 30;
    Listing t;
    EXPECT_EQ(TStub_Check_Compression(&tee, t.f, 1, 0), 0);
    EXPECT_NEAR(tee.b_eff, 40 + 20 + 30, 1e-9);
    EXPECT_TRUE(has(t.text(), "t╬\\f╬r")) << t.text();
}

TEST_F(TStubCompressionCheck, Verification) {
    struct Case {
        double f_c_ed_kN;
        int result;
        const char *line;
        const char *verdict;
    } cases[] = {
        {255.18, 0, "Ausnutzung U = 0.500", "Nachweis erbracht"},
        {510.36, 0, "Ausnutzung U = 1.000", "Nachweis erbracht"},
        {600, 1, "nicht ok !!", "Tragfähigkeit nicht gewährleistet !!"},
    };
    for (const Case &c : cases) {
        TStub_Compression_Record r = base_plate();
        r.loads_given = 1;
        r.summary = 1;
        r.f_c_ed = c.f_c_ed_kN * 1000;
        Listing l;
        EXPECT_EQ(TStub_Check_Compression(&r, l.f, 1, 0), c.result) << c.f_c_ed_kN;
        const std::string t = l.text();
        EXPECT_TRUE(has(t, c.line)) << t;
        EXPECT_TRUE(has(t, c.verdict)) << t;
        EXPECT_TRUE(has(t, "maximale Ausnutzung U╬\\max╬r")) << t;
        EXPECT_NEAR(r.u_max, c.f_c_ed_kN / 510.36, 0.001);
    }
    // F_c,Ed 0 with loads: no verification section, nothing to fail
    TStub_Compression_Record r = base_plate();
    r.loads_given = 1;
    Listing l;
    EXPECT_EQ(TStub_Check_Compression(&r, l.f, 2, 0), 0);
    EXPECT_FALSE(has(l.text(), "Nachweis\n")) << l.text();
    EXPECT_EQ(r.u_max, 0);
    // without a list the same values
    TStub_Compression_Record q = base_plate();
    q.loads_given = 1;
    q.f_c_ed = 600000;
    EXPECT_EQ(TStub_Check_Compression(&q, nullptr, 2, 0), 1);
    EXPECT_NEAR(q.u_max, 600 / 510.36, 0.001);
}

// Reads a record from text; 0 when it reads.
int read_text(const std::string &text, TStub_Compression_Record *r) {
    TStub_Init_Compression(r);
    return connsets_fuzz::with_stream(text.data(), text.size(), [r](FILE *f) { return TStub_Read_Compression(f, r); });
}

std::string written_text(TStub_Compression_Record *r) {
    std::string text;
    EXPECT_TRUE(connsets_fuzz::written(text, [r](FILE *f) { return TStub_Write_Compression(f, r); }));
    return text;
}

// Every real of the record, in today's layout and in layout 0 (whose plate length is derived),
// is a finite number within its range: what reads writes and reads back.
TEST(TStubCompressionReader, ValuesOutOfRangeAreRefusedInEveryLayout) {
    double TStub_Compression_Record::*const kFields[] = {
        &TStub_Compression_Record::beta_j, &TStub_Compression_Record::area_ratio, &TStub_Compression_Record::f_ck,
        &TStub_Compression_Record::f_c_ed, &TStub_Compression_Record::c1,         &TStub_Compression_Record::c2,
        &TStub_Compression_Record::t_s,    &TStub_Compression_Record::b_s};
    TStub_Compression_Record good = base_plate();
    TStub_Compression_Record q{};
    ASSERT_EQ(read_text(written_text(&good), &q), 0);
    for (double TStub_Compression_Record::*field : kFields) {
        for (double bad : {std::nan(""), 1e300, -HUGE_VAL, 2e12}) {
            TStub_Compression_Record r = base_plate();
            r.*field = bad;
            const std::string text = written_text(&r);
            EXPECT_NE(read_text(text, &q), 0) << bad << " in " << text;
        }
    }
    // layout 0 derives the plate length t_s + c1 + c2: three lengths in range whose sum is not
    const std::string v0 = " 0\n 0\n 20.000000 400.000000 400.000000\n 3\n 0 0 0.000000 0.000000 0.800000"
                           " 210000.000000 0.300000 80769.230769 1.200000 235.000000 360.000000 215.000000"
                           " 360.000000 215.000000 360.000000\n ~~~~~~~~~~~~~~~~~~~~~~~~~\n 0\n";
    EXPECT_NE(read_text(v0 + " 0.666667 1.0 20.0 0.0 100000 0.0 100000\n", &q), 0);
    ASSERT_EQ(read_text(v0 + " 0.666667 1.0 20.0 0.0 40.0 0.0 20.0\n", &q), 0);
    EXPECT_DOUBLE_EQ(q.plate.l, 60.0);
    TStub_Compression_Record again{};
    EXPECT_EQ(read_text(written_text(&q), &again), 0);
}

// The data check refuses a value that is not a finite number in any of the record's reals (a
// record from a page or a caller, not only from a file), instead of letting it pass.
TEST(TStubCompressionData, NonFiniteValuesAreErrors) {
    plat::headless::begin_test(0);
    double TStub_Compression_Record::*const kFields[] = {
        &TStub_Compression_Record::beta_j, &TStub_Compression_Record::area_ratio, &TStub_Compression_Record::f_ck,
        &TStub_Compression_Record::f_c_ed, &TStub_Compression_Record::c1,         &TStub_Compression_Record::c2,
        &TStub_Compression_Record::t_s,    &TStub_Compression_Record::b_s};
    TStub_Compression_Record ok = base_plate();
    EXPECT_EQ(TStub_Check_Compression_Data(&ok, nullptr, 0, 0), 0);
    for (double TStub_Compression_Record::*field : kFields) {
        for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            TStub_Compression_Record r = base_plate();
            r.*field = bad;
            Listing l;
            EXPECT_EQ(TStub_Check_Compression_Data(&r, l.f, 0, 0), 1) << bad;
            EXPECT_TRUE(has(l.text(), "Fehler in den Eingabedaten")) << l.text();
        }
    }
    plat::headless::end_test();
}

TEST(TStubCompressionReader, FuzzCorpusReplays) {
    // the check of a record that survives its round trip may bring the data check's boxes
    plat::headless::begin_test(0);
    Replay_Corpus("compression_corpus",
                  [](const uint8_t *d, size_t n) { return TStub_Compression_Reader_Fuzz_One(d, n); });
    plat::headless::end_test();
}

}  // namespace

// The resistance lines stand one step in under their heading and so do the verification lines; each
// heading, and the summary after them, is back at the outer level.
TEST_F(TStubCompressionCheck, BlocksAreIndentedUnderTheirHeadings) {
    TStub_Compression_Record r = base_plate();
    r.loads_given = 1;
    r.summary = 1;
    r.f_c_ed = 255180;
    Listing l;
    EXPECT_EQ(TStub_Check_Compression(&r, l.f, 2, 0), 0);
    const std::string text = l.text();
    struct Case {
        const char *first, *last, *excerpt;
    } cases[] = {
        {"Grenzdruckkraft des T-Stummelflanschs", "Bemessungswert der zul. Betondruckfestigkeit",
         " ╬HGrenzdruckkraft des T-Stummelflanschs\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Bemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = ║╬\\c╬r╬/.╬rf╬\\ck╬r/└╬\\c╬r = 17.00 N/mm²,  ║╬\\c╬r = 0.85,  └╬\\c╬r = 1.5\n"},
        {"Drucktragfähigkeit des T-Stummelflanschs", "maximale Ausnutzung",
         " Drucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r = f╬\\jd╬r╬/.╬rb╬\\eff╬r╬/.╬rl╬\\eff╬r = 510.36 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HNachweis\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " F╬\\c,Ed╬r = 255.2 kN  <  F╬\\c,Rd╬r = 510.36 kN  ê  Ausnutzung U = 0.500  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"
         "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n"
         " ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.500  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"},
    };
    for (const Case &c : cases) {
        const std::string excerpt =
            test_support::list_excerpt(text, plat::utf8_to_cp850(c.first), plat::utf8_to_cp850(c.last));
        EXPECT_EQ(plat::cp850_to_utf8(excerpt), c.excerpt) << c.first;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
