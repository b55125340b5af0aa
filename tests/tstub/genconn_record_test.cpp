// The general connection record: defaults of a new connection, the attachment of its sub-records,
// the file form with its version-0 and default-request forms, refusals and the reader's fuzz
// corpus; the T-stub in compression as far as the record needs it.
#include "genconn_record.h"

#include <gtest/gtest.h>
#include <string>

#include "corpus_replay.h"
#include "genconn_reader_fuzz.h"
#include "plat_headless.h"
#include "records_test_util.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;
using test_support::written;

// A record released at the end of the test.
struct Rec {
    // The braces zero the whole record before the constructor initialises it. The destructor
    // releases it even when a failing ASSERT leaves the test early, so no test needs a release
    // call of its own.
    General_Connection_Record r{};
    Rec() { GenConn_Init_Record(&r); }
    ~Rec() { GenConn_Release_Record(&r); }
};

// Doubles as the comparison of two records: equal texts mean equal stored fields, while fields
// that are not written, such as u_max, need a check of their own.
std::string text_of(General_Connection_Record &r) {
    return written([&](FILE *f) { EXPECT_EQ(GenConn_Write_Record(f, &r), 0); });
}

// The reader's result; *rest receives what it left unread.
int read_text(const std::string &text, General_Connection_Record *r, std::string *rest = nullptr) {
    return records_test::read_from(text, [&](FILE *f) { return GenConn_Read_Record(f, r); }, rest);
}

TEST(GenConnRecord, DefaultsOfANewConnection) {
    Rec g;
    // Both fields start at the opposite of their default, so the ones expected below can only come
    // from GenConn_Default_Record.
    g.r.loads = 0;
    g.r.bolted_on = 0;
    GenConn_Default_Record(&g.r);
    // A null record has to be tolerated; the test merely has to survive the call.
    GenConn_Default_Record(nullptr);
    const General_Connection_Record &r = g.r;
    EXPECT_EQ(r.loads, 1);
    EXPECT_EQ(r.options, 0);
    EXPECT_EQ(r.print_material, 0);
    EXPECT_TRUE(r.bolted_on && r.weld_on && r.tstub_on && r.compression_on);
    EXPECT_EQ(r.safety.standardised, 1);
    EXPECT_GT(r.safety.gamma[SAFETY_M2], 1.0);  // from the active annex

    const Bolted_Connection_Record &b = r.bolted;
    EXPECT_EQ(b.plate1.t, 10);
    EXPECT_EQ(b.plate2.t, 16);
    EXPECT_EQ(b.e1, 50);
    EXPECT_EQ(b.e1_2, 40);
    EXPECT_EQ(b.e2, 30);
    EXPECT_EQ(b.p1, 70);
    EXPECT_EQ(b.p2, 80);
    // the fastener is an HV set as the bolt initialisation leaves it: category E
    ASSERT_EQ(b.fastener.large_wrench, 1);
    EXPECT_EQ(b.tension_category, BOLTCONN_CAT_E);

    EXPECT_EQ(r.weld.options, 0x28);
    EXPECT_EQ(r.weld.arrangement, 0);
    EXPECT_EQ(r.weld.plate1.t, 10);
    EXPECT_EQ(r.weld.plate2.t, 16);

    const TStub_Record &t = r.tstub;
    EXPECT_EQ(t.rows_individually, 1);
    EXPECT_EQ(t.inner_row, 0);
    EXPECT_EQ(t.e, 50);
    EXPECT_EQ(t.e1, 60);
    EXPECT_EQ(t.m, 30);
    EXPECT_EQ(t.m1, 25);
    EXPECT_EQ(t.flange.t, 20);
    EXPECT_EQ(t.flange.l, 140);
    EXPECT_EQ(t.fastener.size, 6);  // an initialised bolt, not a cleared one

    const TStub_Compression_Record &c = r.compression;
    EXPECT_EQ(c.plate.t, 20);
    EXPECT_EQ(c.plate.b, 250);
    EXPECT_EQ(c.plate.l, 400);
    EXPECT_EQ(c.c1, 40);
    EXPECT_EQ(c.c2, 0);
    EXPECT_EQ(c.t_s, 10);
    EXPECT_EQ(c.b_s, 250);
    EXPECT_DOUBLE_EQ(c.beta_j, 2.0 / 3.0);
    EXPECT_EQ(c.f_ck, 20);
}

// A record that differs from the defaults in every part.
void fill(General_Connection_Record &r) {
    // Starting from the defaults keeps every field not named below valid. The values set here
    // differ from them, so a field lost in writing or reading shows up in the tests.
    GenConn_Default_Record(&r);
    r.options = 3;
    r.weld_on = 0;
    r.compression_on = 0;
    r.reserved = 7;
    r.print_material = 1;
    r.safety.standardised = 0;
    r.safety.gamma[SAFETY_M2] = 1.4;
    r.material.grade = 2;
    r.bolted.F_v_Ed = 55000;
    r.bolted.shear_category = BOLTCONN_CAT_B;
    r.weld.N = 12000;
    r.tstub.rows = 3;
    r.tstub.p = 90;
    r.compression.f_c_ed = 800000;
    r.compression.c2 = 35;
    r.print.result_detail = 2;
    r.print.result_tolerance = 5;
    // Zero here matters to the version-0 test, where these two switches must come back as 1.
    r.print.intermediate_results = 0;
    r.print.sketches = 0;
    // Set only to show that it gets lost: the round trip expects 0 in the record read back.
    r.u_max = 0.75;
    // the forms a reader leaves: materials completed from their grades, the T-stub's weld check off
    for (Material_Record *m : {&r.material, &r.bolted.plate1.mat, &r.bolted.plate2.mat, &r.weld.plate1.mat,
                               &r.weld.plate2.mat, &r.tstub.flange.mat, &r.tstub.web_plate.mat,
                               &r.compression.plate.mat, &r.bolted.fastener.mat, &r.tstub.fastener.mat})
        Mat_Check_Plausibility(m, 0, nullptr, 0, nullptr);
    r.tstub.tension_switch = 1;
}

TEST(GenConnRecord, WriteReadWriteGivesTheSameText) {
    Rec a, b;
    fill(a.r);
    const std::string text = text_of(a.r);
    // Searching backwards from position 0 is a prefix test. The head is version 1, then the option
    // word 3 and seven switches, the fifth being the reserved 7.
    EXPECT_EQ(text.rfind(" 1\n 3 1 0 1 0 7 1 1\n", 0), 0u) << text.substr(0, 40);
    ASSERT_EQ(read_text(text, &b.r), 0);
    // Comparing whole texts covers every stored field, including those not checked singly below.
    EXPECT_EQ(text_of(b.r), text);
    EXPECT_EQ(b.r.options, 3);
    EXPECT_EQ(b.r.weld_on, 0);
    EXPECT_EQ(b.r.reserved, 7);
    EXPECT_EQ(b.r.safety.gamma[SAFETY_M2], 1.4);
    EXPECT_EQ(b.r.bolted.F_v_Ed, 55000);
    EXPECT_EQ(b.r.tstub.p, 90);
    EXPECT_EQ(b.r.compression.f_c_ed, 800000);
    EXPECT_EQ(b.r.print.result_tolerance, 5);
    EXPECT_EQ(b.r.print.sketches, 0);  // only version-0 files switch it on
    EXPECT_EQ(b.r.u_max, 0);           // the largest utilisation is not stored
}

TEST(GenConnRecord, NegativeVersionGivesTheDefaultsAndReadsNoFurther) {
    Rec a, d;
    // The target is filled with other values first, so the reader has to overwrite old contents
    // and not merely leave a fresh record alone.
    fill(a.r);
    GenConn_Default_Record(&d.r);
    std::string rest;
    ASSERT_EQ(read_text(" -1\n 5 0 0 0 0 0 0 0\n", &a.r, &rest), 0);
    EXPECT_EQ(text_of(a.r), text_of(d.r));
    EXPECT_EQ(a.r.loads, 1);
    // Reading stops right behind the digits of -1, so even the line end is left over. The first
    // switch of the unread line is 5 and the rest are 0, none of which may reach the record.
    EXPECT_EQ(rest, "\n 5 0 0 0 0 0 0 0\n");
}

TEST(GenConnRecord, VersionZeroHasNoOptionWordAndSwitchesOnIntermediateResultsAndSketches) {
    Rec a, b;
    fill(a.r);
    std::string text = text_of(a.r);
    const std::string head = " 1\n 3 1 0 1 0 7 1 1\n";
    ASSERT_EQ(text.rfind(head, 0), 0u);
    // Turns the version 1 head into the version 0 one: the 3 of the option word goes, the seven
    // switches and all sub-records stay as they are.
    text.replace(0, head.size(), " 0\n 1 0 1 0 7 1 1\n");
    // A leftover 9 would show that the reader skips the option word without clearing it.
    b.r.options = 9;
    ASSERT_EQ(read_text(text, &b.r), 0);
    EXPECT_EQ(b.r.options, 0);
    EXPECT_EQ(b.r.bolted_on, 1);
    EXPECT_EQ(b.r.weld_on, 0);
    EXPECT_EQ(b.r.reserved, 7);
    EXPECT_EQ(b.r.print_material, 1);
    EXPECT_EQ(b.r.print.intermediate_results, 1);
    EXPECT_EQ(b.r.print.sketches, 1);
    // The other print settings still come from the file: 2 is the value set by fill.
    EXPECT_EQ(b.r.print.result_detail, 2);
}

TEST(GenConnRecord, NewerAndBrokenFilesAreRefused) {
    Rec a, b;
    GenConn_Default_Record(&a.r);
    const std::string good = text_of(a.r);

    hl::begin_test(0);
    // The message box counted below appears only outside quiet mode, so the mode is made certain
    // first.
    ASSERT_EQ(Rec_Quiet_Mode, 0);
    // Replaces the two leading characters " 1" by " 2"; everything behind the version remains a
    // valid record, so the version alone causes the refusal.
    EXPECT_EQ(read_text(" 2" + good.substr(2), &b.r), 1);
    ASSERT_EQ(hl::boxes().size(), 1u);  // the version check's message

    const std::string cases[] = {
        "",                                // no version
        " x\n",                            // no number
        " 99999999999\n",                  // out of range
        " 1\n",                            // no option word
        " 1\n 0 1 1 1 1 0\n",              // six switches
        good.substr(0, good.size() / 2),  // cut in a sub-record
    };
    // One target serves all cases, so a refused read must leave the record fit for another read
    // and for the release at the end.
    for (const std::string &t : cases) EXPECT_EQ(read_text(t, &b.r), 1) << t;
    EXPECT_EQ(GenConn_Write_Record(nullptr, &a.r), 1);
    EXPECT_EQ(read_text(good, nullptr), 1);
}

TEST(GenConnRecord, AttachmentsPrepareTheSubRecords) {
    Rec g;
    GenConn_Default_Record(&g.r);
    General_Connection_Record &r = g.r;
    r.print_material = 1;
    r.loads = 1;
    // These four fields get values the attachments must replace: rupture and tension_option go
    // from 1 to 0, weld_option from 0 to 1 and weld_extra from 3 to 0.
    r.bolted.rupture = 1;
    r.tstub.tension_option = 1;
    r.tstub.weld_option = 0;
    r.tstub.weld_extra = 3;
    EXPECT_EQ(BoltChk_Attach_General_Settings(&r), &r);
    EXPECT_EQ(WeldChk_Attach_General_Settings(&r), &r);
    EXPECT_EQ(TStub_Link_General(&r), &r);
    EXPECT_EQ(TStub_Link_Compression(&r), &r);

    EXPECT_EQ(r.bolted.print_material, 1);
    EXPECT_EQ(r.bolted.loads_present, 1);
    EXPECT_EQ(r.bolted.summary, 1);
    // The sub-record points into the general record and holds no factors of its own, so the
    // general record must stay in place while the link is used.
    EXPECT_EQ(r.bolted.safety, &r.safety);
    EXPECT_EQ(r.bolted.rupture, 0);

    EXPECT_EQ(r.weld.common_material, 1);
    EXPECT_EQ(r.weld.check, 1);
    EXPECT_EQ(r.weld.summary, 1);
    EXPECT_EQ(r.weld.safety, &r.safety);

    EXPECT_EQ(r.tstub.tension_mode, 1);
    EXPECT_EQ(r.tstub.loads_given, 1);
    EXPECT_EQ(r.tstub.tension_flag, 1);
    EXPECT_EQ(r.tstub.safety, &r.safety);
    EXPECT_EQ(r.tstub.tension_option, 0);
    EXPECT_EQ(r.tstub.weld_option, 1);
    EXPECT_EQ(r.tstub.weld_extra, 0);

    EXPECT_EQ(r.compression.summary, 1);
    EXPECT_EQ(r.compression.check_mode, 1);
    EXPECT_EQ(r.compression.loads_given, 1);
    EXPECT_EQ(r.compression.safety, &r.safety);
    // base-plate form (c2 below 0.1): no T-stub length
    EXPECT_EQ(r.compression.l_eff, 0);
    EXPECT_EQ(r.compression.b_eff, 0);
    r.compression.c2 = 30;
    TStub_Link_Compression(&r);
    EXPECT_EQ(r.compression.l_eff, 250);
    // The width is c2 + c1 + t_s, here 30 + 40 + 10 = 80.
    EXPECT_EQ(r.compression.b_eff, 30 + 40 + 10);
    // The limit itself still counts as base-plate form, and linking again has to clear the 80 left
    // from the call before.
    r.compression.c2 = 0.1;
    TStub_Link_Compression(&r);
    EXPECT_EQ(r.compression.b_eff, 0);

    EXPECT_EQ(BoltChk_Attach_General_Settings(nullptr), nullptr);
    EXPECT_EQ(TStub_Link_Compression(nullptr), nullptr);
}

TEST(GenConnRecord, FuzzCorpusReplays) {
    Replay_Corpus("genconn_corpus", [](const uint8_t *d, size_t n) { return GenConn_Reader_Fuzz_One(d, n); });
}

// Taken by value, so the writer works on a copy and the caller's record stays as it was.
std::string compression_text(TStub_Compression_Record c) {
    return written([&](FILE *f) { EXPECT_EQ(TStub_Write_Compression(f, &c), 0); });
}

int read_compression(const std::string &text, TStub_Compression_Record *c) {
    return records_test::read_from(text, [&](FILE *f) { return TStub_Read_Compression(f, c); });
}

TEST(TStubCompression, FileFormAndItsOlderVersions) {
    TStub_Compression_Record c{};
    TStub_Init_Compression(&c);
    c.plate.t = 25;
    c.plate.b = 300;
    c.plate.l = 420;
    // Also the marker for the cuts below: its text " 0.500000" locates the line of values.
    c.beta_j = 0.5;
    c.area_ratio = 2;
    c.f_ck = 30;
    c.f_c_ed = 900000;
    c.c1 = 45;
    c.c2 = 0;
    c.t_s = 12;
    c.b_s = 260;
    Mat_Check_Plausibility(&c.plate.mat, 0, nullptr, 0, nullptr);
    const std::string text = compression_text(c);
    EXPECT_EQ(text.rfind(" 2\n", 0), 0u);
    TStub_Compression_Record back{};
    TStub_Init_Compression(&back);
    ASSERT_EQ(read_compression(text, &back), 0);
    EXPECT_EQ(compression_text(back), text);
    EXPECT_EQ(back.b_s, 260);

    // versions 0 and 1 end before the reserved material; version 0 also before b_s, which then
    // takes the plate width, and the plate length becomes t_s + c1 + c2
    const size_t values = text.find(" 0.500000");
    // First character behind the line of values, where the older versions end.
    const size_t material = text.find('\n', values) + 1;
    std::string v1 = " 1" + text.substr(2, material - 2);
    ASSERT_EQ(read_compression(v1, &back), 0);
    EXPECT_EQ(back.b_s, 260);
    EXPECT_EQ(back.plate.l, 420);
    std::string v0 = " 0" + text.substr(2, material - 2);
    // b_s is the last value of the line, so the search from the end finds it; the erasure takes
    // the line end with it.
    v0.erase(v0.rfind(" 260.000000"));
    ASSERT_EQ(read_compression(v0, &back), 0);
    // Takes plate.b = 300 in place of the 260 left from the read before.
    EXPECT_EQ(back.b_s, 300);
    EXPECT_EQ(back.plate.l, 12 + 45 + 0);

    // Quiet mode keeps the refusal of version 3 from raising a message; the old mode is put back
    // for later tests.
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_compression(" 3" + text.substr(2), &back), 1);
    Rec_Quiet_Mode = quiet;
    // Cuts 20 characters behind the start of the beta_j text, inside the line of values, so the
    // reader runs out of numbers.
    EXPECT_EQ(read_compression(text.substr(0, values + 20), &back), 1);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
