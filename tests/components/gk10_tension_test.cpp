// Bolts in tension, component 10: F_tp,Rd of n bolts from the tension and punching resistances
// with its sum lines, kinds without a tension resistance, the geometry check, the file form of
// version 6 with old files, null records and the replay of the reader's fuzz corpus.
#include "gk10_tension.h"

#include "bolt_check.h"
#include "corpus_replay.h"
#include "gk10_12_reader_fuzz.h"
#include "gk_bolt_fixtures.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "records_test_util.h"
#include "num_constants.h"

#include <cmath>
#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;
using test_support::Listing;

// The write is checked with EXPECT because ASSERT cannot be used in a function that returns a
// value. A failed write is therefore reported, and the caller goes on with whatever text was
// produced.
std::string text_of(Gk10_Record *r) {
    std::string s;
    EXPECT_TRUE(record_text::write_text(r, s, Gk10_Write));
    return s;
}

// Hands back the reader's own status, 0 for success and 1 for refusal. Callers reset the record
// first, because an older version leaves the fields it does not hold as they were.
int read_of(const std::string &s, Gk10_Record *r) { return record_text::read_bytes(s, r, Gk10_Read); }

TEST(Gk10Compute, TwoM24ThroughEightAndTenMillimetres) {
    // F_t,Rd = 0.9 * 800 * 353 / 1.25 = 203.33 kN; B_p,Rd = 0.6 pi 37.775 t 360 / 1.25
    struct Case {
        // The two thicknesses lie on either side of the change in governing resistance. At 8 mm
        // punching is the smaller, 164.05 < 203.33, giving 2 * 164.05; at 10 mm it is 205.07, so
        // tension governs with 2 * 203.33 = 406.66.
        double t, B_p, F_tp;
    } cases[] = {{8, 164.05, 328.11}, {10, 205.07, 406.66}};
    for (const Case &c : cases) {
        Gk10_Record r = gk_bolt_test::tension_pair(c.t);
        ASSERT_EQ(Gk10_Check_Geometry(&r, nullptr, 0, 0), 0);
        EXPECT_EQ(Gk10_Compute(&r, nullptr, 0), 0);
        // Recomputed unrounded in N, so that the result can be held to 1e-6; the table's kN values
        // are rounded and allow only 0.005.
        const double B_p = 0.6 * kPi * 37.775 * c.t * 360 / 1.25;
        EXPECT_NEAR(B_p * 0.001, c.B_p, 0.005);
        EXPECT_NEAR(r.F_tp_Rd, 2 * std::min(B_p, 0.9 * 800 * 353 / 1.25), 1e-6) << c.t;
        EXPECT_NEAR(r.F_tp_Rd * 0.001, c.F_tp, 0.005) << c.t;
    }
}

TEST(Gk10Compute, SumLinesAndShortForms) {
    // gamma_M2 and the plate chosen for F_t,Rd = 150 kN and B_p,Rd = 200 kN
    Gk10_Record r = gk_bolt_test::tension_pair(10);
    r.n = 3;
    // Solved backwards from the tension formula: 254160 / 150000 = 1.6944.
    r.gamma_M2 = 0.9 * 800 * 353 / 150000.0;
    // Uses the gamma_M2 just set, so it must come after it; t becomes about 13.22 mm. The group
    // value is then 3 * min(150, 200) = 450 kN.
    r.plate.t = 200000.0 * r.gamma_M2 / (0.6 * kPi * 37.775 * 360);
    Listing l1;
    EXPECT_EQ(Gk10_Compute(&r, l1.f, 1), 0);
    EXPECT_NEAR(r.F_tp_Rd, 450000.0, 1e-6);
    std::string t = l1.text();
    EXPECT_NE(t.find(cp("Zug-/Durchstanztragfähigkeit für 3 Schrauben:  ▓F╬\\tp,Rd╬r = 3╬/.╬rmin(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = 450.00 kN\n")),
              std::string::npos) << t;

    struct Case {
        int tension, punching, n;
        const char *line;
    } cases[] = {
        {1, 1, 3, "Zug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = 450.00 kN  (3 Schrauben)\n"},
        {0, 1, 3, "Durchstanztragfähigkeit B╬\\p,Rd╬r = 600.00 kN  (3 Schrauben)\n"},
        {1, 0, 1, "Zugtragfähigkeit F╬\\t,Rd╬r = 150.00 kN\n"},
    };
    // One record serves all cases, so each sets both switches and n. With 150 and 200 kN per bolt,
    // punching alone gives 3 * 200 = 600, and a single bolt has no count after the value.
    for (const Case &c : cases) {
        r.tension = c.tension;
        r.punching = c.punching;
        r.n = c.n;
        Listing l0;
        EXPECT_EQ(Gk10_Compute(&r, l0.f, 0), 0);
        t = l0.text();
        EXPECT_NE(t.find(cp(c.line)), std::string::npos) << t;
    }
    r.tension = 1;
    r.punching = 0;
    r.n = 2;
    Listing l2;
    Gk10_Compute(&r, l2.f, 2);
    t = l2.text();
    EXPECT_NE(t.find(cp("Kategorie der Zugverbindung D:\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("Zugtragfähigkeit für 2 Schrauben:  ▓F╬\\t,Rd╬r = 2╬/.╬rF╬\\t,Rd╬r = 300.00 kN\n")),
              std::string::npos) << t;
}

TEST(Gk10Compute, KindsWithoutTensionResistanceAndNoSwitch) {
    // Punching is switched off below, so that the missing tension resistance alone decides the
    // outcome: return value 1, a zero result and the verdict line.
    for (int kind : {BOLT_KIND_INJECTION, BOLT_KIND_PIN}) {
        Gk10_Record r = gk_bolt_test::tension_pair(10);
        r.fastener.kind = kind;
        r.punching = 0;
        Listing l;
        EXPECT_EQ(Gk10_Compute(&r, l.f, 1), 1) << kind;
        EXPECT_EQ(r.F_tp_Rd, 0);
        EXPECT_NE(l.text().find(cp("╬HWiderstand = 0 ") + Rec_Verdict_Purple_Marks()), std::string::npos);
    }
    Gk10_Record r = gk_bolt_test::tension_pair(10);
    r.tension = r.punching = 0;
    EXPECT_EQ(Gk10_Compute(&r, nullptr, 0), 1);
    // A fresh record brings back the switches cleared above, so that the failure comes from
    // gamma_M2 alone.
    r = gk_bolt_test::tension_pair(10);
    r.gamma_M2 = 0;  // a failing check: no resistance
    EXPECT_EQ(Gk10_Compute(&r, nullptr, 0), 1);
    EXPECT_EQ(r.F_tp_Rd, 0);
    EXPECT_EQ(Gk10_Compute(nullptr, nullptr, 0), 1);
}

// The check corrects the record in place: a slip option or a count below 1 is put right and still
// returns 0. Only the plate without thickness is an error. A null record returns 0 here, whereas
// Gk10_Compute returns 1 for it.
TEST(Gk10Geometry, SlipOptionOffCountAtLeastOneAndPlateChecked) {
    Gk10_Record r = gk_bolt_test::tension_pair(10);
    r.fastener.slip_resistant = 1;
    r.n = 0;
    EXPECT_EQ(Gk10_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.fastener.slip_resistant, 0);
    EXPECT_EQ(r.n, 1);
    r.plate.t = 0;
    Listing l;
    EXPECT_EQ(Gk10_Check_Geometry(&r, l.f, 0, 0), 1);
    EXPECT_NE(l.text().find("Anschlussblech: "), std::string::npos);
    EXPECT_EQ(Gk10_Check_Geometry(nullptr, nullptr, 0, 0), 0);
}

TEST(Gk10File, RoundTripAndVersionThree) {
    Gk10_Record r = gk_bolt_test::tension_pair(12);
    r.n = 4;
    r.punching = 0;
    r.rupture = 1;
    // Differs from the 4 a reset record holds, so reading back 4 shows that the file does not
    // carry the category.
    r.category = 5;
    Gk10_Record back, again;
    Gk10_Reset(&back);
    Gk10_Reset(&again);
    // the fastener reader completes the bolt's material: the text is stable from the first read on
    ASSERT_EQ(read_of(text_of(&r), &back), 0);
    const std::string s = text_of(&back);
    EXPECT_EQ(s.rfind(" 6\n", 0), 0u);
    ASSERT_EQ(read_of(s, &again), 0);
    EXPECT_EQ(text_of(&again), s);
    EXPECT_EQ(back.n, 4);
    EXPECT_EQ(back.punching, 0);
    EXPECT_EQ(back.plate.t, 12);
    EXPECT_EQ(back.rupture, 0);   // not stored
    EXPECT_EQ(back.category, 4);  // not stored

    // version 3: gamma_M2, fastener, flag and n; the reset plate, gamma_M7 and switches stay
    std::string v3 = s.substr(0, s.find(" 4\n") + 3);
    // The cut above keeps the text through the first " 4\n", which is the line of n, so it depends
    // on n being 4. Index 1 is the version digit, after the leading blank.
    v3[1] = '3';
    Gk10_Record old;
    Gk10_Reset(&old);
    ASSERT_EQ(read_of(v3, &old), 0) << v3;
    EXPECT_EQ(old.n, 4);
    EXPECT_EQ(old.standardised, 0);
    EXPECT_EQ(old.gamma_M2, 1.25);
    EXPECT_EQ(old.fastener.size, 8);
    EXPECT_EQ(old.plate.t, 0);
    EXPECT_EQ(old.gamma_M7, 0);
    // The text this was cut from had punching 0, so a sum of 2 shows that both switches come from
    // the reset.
    EXPECT_EQ(old.tension + old.punching, 2);

    Gk10_Record z;
    Gk10_Reset(&z);
    EXPECT_EQ(read_of(" 0\n", &z), 0);
    // Version 7 is one above the version written and is refused. The flag is global, so its former
    // value is put back for later tests.
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_of(" 7\n", &z), 1);
    Rec_Quiet_Mode = quiet;
    EXPECT_EQ(read_of(s.substr(0, s.size() / 2), &z), 1);
}

TEST(Gk10Module, CopyDefaultsAndEcho) {
    Gk10_Record d, c, z;
    Gk10_Defaults(&d);
    EXPECT_EQ(d.plate.t, 20.0);
    // Not part of the written text, so comparing texts cannot show that it was copied; it is
    // checked on its own below.
    d.rupture = 1;
    Gk10_Copy(&d, &c);
    EXPECT_EQ(text_of(&c), text_of(&d));
    EXPECT_EQ(c.rupture, 1);
    // Copying from null leaves the target equal to a reset record.
    Gk10_Copy(nullptr, &c);
    Gk10_Reset(&z);
    EXPECT_EQ(text_of(&c), text_of(&z));
    EXPECT_EQ(Gk10_Clear_Results(nullptr), nullptr);

    Gk10_Record r = gk_bolt_test::tension_pair(10);
    Listing l;
    Gk10_Print(&r, l.f, 0);
    std::string t = l.text();
    EXPECT_NE(t.find("Verbindungsmittel:\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Anschlussblech:\n"), std::string::npos) << t;
    EXPECT_NE(t.find(cp("Anzahl Schrauben n╬\\s╬r = 2\n")), std::string::npos) << t;
    EXPECT_NE(t.find(cp("Materialsicherheitsbeiwerte:  └╬\\M2╬r = 1.25  (benutzerdefiniert)")), std::string::npos) << t;
    // The echo adds gamma_M7 once the slip option is set. Gk10_Check_Geometry would clear that
    // option, so it is not called before printing.
    r.fastener.slip_resistant = 1;
    Listing l2;
    Gk10_Print(&r, l2.f, 0);
    EXPECT_NE(l2.text().find(cp("└╬\\M2╬r = 1.25,  └╬\\M7╬r = 1.10")), std::string::npos);
}

// Runs the stored reader inputs through the fuzz entry point as an ordinary test.
TEST(Gk10Gk12Fuzz, CorpusReplays) {
    Replay_Corpus("gk10_12_corpus", [](const uint8_t *d, size_t n) { return Gk10_12_Reader_Fuzz_One(d, n); });
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
