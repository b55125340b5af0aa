// The T-stub record: initialisation, copy, the file form with its older versions and broken
// counts, the reader's fuzz corpus, the dimension check and the four-bolt admission rules with
// the washer-distance checks.
#include "tstub.h"

#include <gtest/gtest.h>
#include <string>

#include "corpus_replay.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "stream_capture.h"
#include "tstub_reader_fuzz.h"
#include "tstub_fixtures.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;
using test_support::written;
using tstub_test::Listing;

// Gives nearly every field a value that differs from the defaults, so a field lost in a copy or in
// the file form shows up in a comparison. The three forces match rows = 3, and tension_switch is 0
// because the reader leaves it at 1. Other tests rely on these values: BrokenFilesAreRefused finds
// the row count in the written text by " 3 75.000000", which is rows followed by p.
TStub_Record filled() {
    TStub_Record r;
    TStub_Init(&r);
    r.bolts_per_row = 2;
    r.rows = 3;
    r.rows_individually = 1;
    r.inner_row = 1;
    r.beside_stiffener = 1;
    r.at_free_edge = 1;
    r.extension_stiffener = 1;
    r.e = 45;
    r.p = 75;
    r.m = 35;
    r.m2 = 30;
    r.e1 = 50;
    r.m1 = 40;
    r.w_x = 150;
    r.b_p = 250;
    r.w = 60;
    r.b_st = 200;
    r.a_st = 5;
    r.four_bolt_method = 1;
    r.leff_given = 1;
    r.leff_1 = 190.5;
    r.leff_2 = 210.25;
    tstub_test::set_plate(r.flange, 20, 1, 300);
    tstub_test::set_plate(r.web_plate, 12, 2, 180);
    r.backing_plate = 1;
    r.t_p = 10;
    tstub_test::set_bolt(r.fastener);
    r.location = 1;
    r.method = 1;
    r.t_2 = 15;
    r.t_w = 8;
    r.ih2 = 1;
    r.tension_switch = 0;
    r.l_stub = 1;
    r.one_bolt_extension = 1;
    r.f_t_ed[0] = 1000;
    r.f_t_ed[1] = 2000;
    r.f_t_ed[2] = 3000;
    return r;
}

// The written text stands in for an equality operator on records: two records count as equal when
// their texts match. A field that the writer leaves out is not compared this way and needs its own
// check.
std::string text_of(TStub_Record r) {
    return written([&](FILE *f) { EXPECT_EQ(TStub_Write(f, &r), 0); });
}

// Runs the reader on a string instead of a file. The stream ends where the string ends, so a
// shortened string acts as a cut-off file. The cast only satisfies fmemopen's signature, since
// mode "r" does not write to the buffer. Returns the reader's code, 0 for a record accepted and 1
// for one refused.
int read_text(const std::string &text, TStub_Record *r) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    const int rc = TStub_Read(f, r);
    std::fclose(f);
    return rc;
}

// Starts from a filled record, so each default found afterwards was set by TStub_Init and was not
// there by chance. bolts_per_row becomes 0, which is why the tests below set it themselves after
// each initialisation.
TEST(TStubRecord, InitAndClearRow) {
    TStub_Record r = filled();
    TStub_Init(&r);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.four_bolt_method, 2);
    EXPECT_EQ(r.dp_check, 1);
    EXPECT_EQ(r.weld_option, 1);
    EXPECT_EQ(r.bolts_per_row, 0);
    EXPECT_EQ(r.flange.t, 0);
    EXPECT_EQ(r.f_t_ed[2], 0);
    EXPECT_EQ(r.safety, nullptr);
    TStub_Init(nullptr);

    // The source comes first and the target second. A null target is accepted, and a null source
    // gives the target the default row count of 1.
    TStub_Record c;
    TStub_Copy(&r, nullptr);
    TStub_Copy(nullptr, &c);
    EXPECT_EQ(c.rows, 1);
    TStub_Record s = filled();
    TStub_Copy(&s, &c);
    EXPECT_EQ(text_of(c), text_of(s));
    EXPECT_EQ(c.f_t_ed[2], 3000);
}

TEST(TStubRecord, WriteReadRoundTrip) {
    const std::string text = text_of(filled());
    // The text opens with the record version, 8; old_file puts its own version number in the same
    // place.
    EXPECT_EQ(text.rfind(" 8\n 6\n", 0), 0u) << text;
    TStub_Record back;
    TStub_Init(&back);
    ASSERT_EQ(read_text(text, &back), 0);
    TStub_Record expect = filled();
    expect.tension_switch = 1;  // the reader always leaves the weld check off
    expect.fastener = back.fastener;  // the bolt reader completes its material from the grade
    EXPECT_EQ(text_of(back), text_of(expect));
    EXPECT_EQ(back.tension_switch, 1);
    // Checked directly as well, because a field dropped by the writer would be missing from both
    // texts and the comparison above would still pass.
    EXPECT_EQ(back.f_t_ed[2], 3000);
    EXPECT_EQ(back.t_p, 10);
}

// An old file in the layout of record version v: the row block of version 2 (up to b_st and
// a_st), the flange whose second dimension lies in the width, the backing plate, the bolt and the
// forces of `forces` rows.
std::string old_file(int v, int rows, double t_p) {
    TStub_Record r = filled();
    std::string s = " " + std::to_string(v) + "\n 2\n 0 1 0\n 0.000000 0.000000";
    s += " 45.000000 0.000000 " + std::to_string(rows) + " 75.000000 35.000000 0.000000 0.000000 0.000000\n";
    s += " 1 2 60.000000 200.000000 5.000000\n";
    Plate_Record flange = r.flange;
    // The old layout is imitated by putting 280 into b and leaving l at 0. The reader has to move
    // the value, so OlderVersions expects l = 280 and b = 0.
    flange.b = 280;
    flange.l = 0;
    s += written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &flange), 0); });
    Plate_Record backing;
    Plate_Clear(&backing);
    backing.t = t_p;
    s += written([&](FILE *f) { EXPECT_EQ(Plate_Write(f, &backing), 0); });
    s += written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &r.fastener), 0); });
    s += " 0 0 1500.000000";
    // From version 1 on, one force per row follows: two rows give 1500 and 2500. Version 0 ends
    // after the first force.
    if (v >= 1)
        for (int i = 1; i < rows; ++i) s += " 2500.000000";
    s += "\n";
    return s;
}

TEST(TStubRecord, OlderVersions) {
    TStub_Record r;
    TStub_Init(&r);
    // t_2 and the web thickness are preset to show that reading an old record resets them to 0
    // instead of keeping what the caller had. The web's l of 200 comes from the b_st value in the
    // row block.
    r.t_2 = 7;
    r.web_plate.t = 9;
    ASSERT_EQ(read_text(old_file(1, 2, 8), &r), 0);
    EXPECT_EQ(r.flange.l, 280);
    EXPECT_EQ(r.flange.b, 0);
    EXPECT_EQ(r.backing_plate, 1);
    EXPECT_EQ(r.t_2, 0);
    EXPECT_EQ(r.web_plate.t, 0);
    EXPECT_EQ(r.web_plate.l, 200);
    EXPECT_EQ(r.f_t_ed[1], 2500);
    EXPECT_EQ(r.tension_switch, 1);

    TStub_Init(&r);
    // A backing thickness of 0.1 counts as no backing plate, while the 8 above switches it on.
    ASSERT_EQ(read_text(old_file(1, 1, 0.1), &r), 0);
    EXPECT_EQ(r.backing_plate, 0);

    // version 0 holds the force of row 1 only: the others keep their values
    TStub_Init(&r);
    r.f_t_ed[1] = 777;
    ASSERT_EQ(read_text(old_file(0, 2, 0), &r), 0);
    EXPECT_EQ(r.f_t_ed[0], 1500);
    EXPECT_EQ(r.f_t_ed[1], 777);
}

TEST(TStubRecord, BrokenFilesAreRefused) {
    const std::string good = text_of(filled());
    TStub_Record r;
    for (const char *rows : {" 21 ", " 0 ", " -3 "}) {
        std::string t = good;
        const size_t at = t.find(" 3 75.000000");
        ASSERT_NE(at, std::string::npos);
        // Replaces the three characters " 3 " only, so p and everything after it stay readable and
        // the row count is the sole reason for the refusal.
        t.replace(at, 3, rows);
        TStub_Init(&r);
        EXPECT_EQ(read_text(t, &r), 1) << rows;
    }
    TStub_Init(&r);
    EXPECT_EQ(read_text(good.substr(0, good.size() / 2), &r), 1);
    // The quiet mode is global, so it is saved here and put back for the tests that follow.
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    // substr(3) cuts off " 8\n", and the 9 put in its place is one above the version the writer
    // uses. A newer version is refused even though the rest of the record is intact.
    EXPECT_EQ(read_text(" 9\n" + good.substr(3), &r), 1);
    Rec_Quiet_Mode = quiet;
}

TEST(TStubRecord, FuzzCorpusReplays) {
    Replay_Corpus("tstub_corpus", [](const uint8_t *d, size_t n) { return TStub_Reader_Fuzz_One(d, n); });
}

TEST(TStubDimensions, ExtensionMustHoldTheBolts) {
    hl::begin_test(0);
    TStub_Record r;
    TStub_Init(&r);
    r.bolts_per_row = 2;
    r.location = TSTUB_LOC_EXTENSION;
    r.e = 40;
    r.e1 = 40;
    r.m1 = 40;
    tstub_test::set_bolt(r.fastener, 0, 6);
    // The limits below rest on this diameter: 2 x 40 + 37 = 117. A length of 116.9 therefore fails
    // and 117 passes, so equality is allowed.
    ASSERT_EQ(r.fastener.d_p, 37);
    tstub_test::set_plate(r.flange, 15, 1, 116.9);
    Listing l;
    EXPECT_EQ(TStub_Check_Dimensions(&r, l.f, 1, 1), 1);
    ASSERT_FALSE(hl::boxes().empty());
    std::string box;
    for (const auto &b : hl::boxes())
        for (const auto &line : b.lines) box += line + "\n";
    EXPECT_NE(box.find("Äquivalenter T-Stummel (Zug)\nAbstand 2*e+dp = 117.0 mm ‗ Flanschlänge lf = 116.9 mm"_cp),
              std::string::npos)
        << box;
    r.flange.l = 117;
    // Without clearing, the box of the failed call above would still be in the log and the check
    // for no boxes would fail.
    hl::clear_log();
    EXPECT_EQ(TStub_Check_Dimensions(&r, nullptr, 1, 1), 0);
    EXPECT_TRUE(hl::boxes().empty());
    hl::end_test();
}

// With given lengths the check overwrites location: 2 becomes 0 for two bolts per row, and then 1
// for four bolts in an inner row beside a stiffener. The lengths are 100 because given lengths of
// zero are refused, as AdmissionRules shows.
TEST(TStubDimensions, GivenLengthsSetTheLocation) {
    TStub_Record r;
    TStub_Init(&r);
    r.leff_given = 1;
    r.leff_1 = r.leff_2 = 100;
    r.bolts_per_row = 2;
    r.location = 2;
    r.e = r.m = 40;
    tstub_test::set_plate(r.flange, 15, 1, 200);
    tstub_test::set_bolt(r.fastener);
    EXPECT_EQ(TStub_Check_Dimensions(&r, nullptr, 0, 1), 0);
    EXPECT_EQ(r.location, 0);
    r.bolts_per_row = 4;
    r.w = 60;
    r.beside_stiffener = 1;
    r.inner_row = 1;
    EXPECT_EQ(TStub_Check_Dimensions(&r, nullptr, 0, 1), 0);
    EXPECT_EQ(r.location, 1);
    // a column flange turns four bolts into two
    r.leff_given = 0;
    // The call before left location at 1, so it has to be set back to the column flange here.
    r.location = 0;
    r.bolts_per_row = 4;
    TStub_Check_Dimensions(&r, nullptr, 0, 1);
    EXPECT_EQ(r.bolts_per_row, 2);
    // a missing flange thickness
    r.flange.t = 0;
    Listing l;
    EXPECT_EQ(TStub_Check_Dimensions(&r, l.f, 0, 0), 1);
    const std::string t = l.text();
    EXPECT_NE(t.find("Fehler in den Abmessungen des T-Stummelflanschs"), std::string::npos);
    EXPECT_NE(t.find("Die Tragfähigkeit kann nicht ermittelt werden"_cp), std::string::npos);
}

TEST(TStubFourBolts, AdmissionRules) {
    hl::begin_test(0);
    TStub_Record r;
    TStub_Init(&r);
    r.bolts_per_row = 4;
    r.four_bolt_method = 1;
    r.rows = 2;
    r.inner_row = 1;
    r.beside_stiffener = 1;
    r.e = r.m = r.p = r.w = 60;
    Listing l;
    // The third argument is the washer diameter. TStub_Init leaves dp_check at 1, so passing 0
    // keeps the distance checks from failing and the result depends on the admission rules alone.
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 1, 0, l.f, 1), 1);
    EXPECT_NE(l.text().find("Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!"_cp),
              std::string::npos);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.size() >= 2, true);
    // The same two-row group passes once the method is 2; only the method has changed.
    r.four_bolt_method = 2;
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 1, 0, nullptr, 0), 0);

    // an end row between the flanges, not beside a stiffener: both rules fail
    r.four_bolt_method = 0;
    r.rows = 1;
    r.inner_row = 0;
    Listing l2;
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 1, 0, l2.f, 0), 1);
    EXPECT_NE(l2.text().find("nur innere Schraubenreihen sind zugelassen!"), std::string::npos);
    EXPECT_NE(l2.text().find("die Schraubenreihe muss neben einer Steife liegen!"), std::string::npos);

    // given lengths of zero
    TStub_Init(&r);
    r.bolts_per_row = 2;
    r.leff_given = 1;
    r.e = r.m = 60;
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 0, 0, nullptr, 0), 1);
    hl::end_test();
}

// Edge distances are compared with half the washer diameter, 37 / 2 = 18.5, and the row spacing
// with the full 37. dp_check selects the outcome: 0 skips the checks, 1 makes a shortfall an error
// and 2 only a warning.
TEST(TStubFourBolts, WasherDistanceChecks) {
    hl::begin_test(0);
    TStub_Record r;
    TStub_Init(&r);
    r.bolts_per_row = 2;
    r.e = 10;
    r.m = 40;
    // as warnings: a list line, no box, result 0
    r.dp_check = 2;
    Listing l;
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 0, 37, l.f, 1), 0);
    EXPECT_NE(l.text().find("Äquivalenter T-Stummel: Abstand der Schraubenachse zum Rand e = 10.0 mm < d╬\\p╬r/2 = 18.5 mm"_cp),
              std::string::npos)
        << l.text();
    EXPECT_TRUE(hl::boxes().empty());
    // as errors: box and result 1; e = d_p/2 - 0.001 passes
    r.dp_check = 1;
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 0, 37, nullptr, 1), 1);
    EXPECT_EQ(hl::boxes().size(), 1u);
    r.e = 18.5 - 0.001;
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 0, 37, nullptr, 1), 0);
    // off
    r.e = 1;
    r.dp_check = 0;
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 0, 37, nullptr, 0), 0);
    // a group with its rows closer than the washer
    r.dp_check = 1;
    r.e = 40;
    r.rows = 2;
    r.p = 30;
    Listing l2;
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 0, 37, l2.f, 0), 1);
    EXPECT_NE(l2.text().find("untereinander p = 30.0 mm"), std::string::npos);
    // the extension checks e1 and m1
    TStub_Init(&r);
    r.bolts_per_row = 2;
    r.e1 = 15;
    r.m1 = 40;
    // e1 = 15 is below 18.5 and fails, while m1 = 40 would pass. The check also leaves the record
    // as a single row beside a stiffener, so a caller must expect its record to be changed.
    EXPECT_EQ(TStub_Check_Four_Bolts(&r, 2, 37, nullptr, 0), 1);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.beside_stiffener, 1);
    hl::end_test();
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
