// Bolted connection record: initial state and copy, the version-7 text record on a write-read
// round trip, older versions made from what our writer writes, refused and negative versions,
// the version-0 notices, and the reader's fuzz corpus replayed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bolt_connection_reader_fuzz.h"
#include "bolt_connection_test_util.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "records_test_util.h"

namespace BRACKET_TEST_FILE_ID {

using namespace bolt_test;

namespace {
namespace hl = plat::headless;

// Sets the global quiet mode for one scope and puts the earlier value back in the destructor, so a
// failed ASSERT, which returns early, doesn't carry the mode into the next test.
struct Quiet_Guard {
    explicit Quiet_Guard(int quiet) : saved(Rec_Quiet_Mode) { Rec_Quiet_Mode = quiet; }
    ~Quiet_Guard() { Rec_Quiet_Mode = saved; }
    int saved;
};

// The result check sits inside the lambda and is an EXPECT, so a failed write is reported but the
// text is still returned to the caller.
std::string write_text(Bolted_Connection_Record &r)
{
    return test_support::written([&](FILE *f) { EXPECT_EQ(BoltChk_Write_Connection(f, &r), 0); });
}

// Reads a record; returns the reader's result and what it left unread.
int read_text(const std::string &text, Bolted_Connection_Record *r, int notices = 0, std::string *rest = nullptr)
{
    return records_test::read_from(text, [&](FILE *f) { return BoltChk_Read_Connection(f, r, notices); }, rest);
}

// The text of an older version made from a version-7 text: its version number and only the
// trailing values that version had (0, 1, 6, 7, 8, 9, 12, 13 of the 13 after the value block).
std::string as_version(const std::string &v7, int version)
{
    // Indexed by version. The counts grow because later versions only append: version 4 adds e1_2
    // as the eighth value, version 5 adds L_j as the ninth.
    static const int kept[8] = {0, 1, 6, 7, 8, 9, 12, 13};
    // Searching from size - 2 skips the final newline, so the match is the one before the last
    // line. This relies on the text ending in exactly one newline.
    const size_t tail_start = v7.rfind('\n', v7.size() - 2) + 1;
    std::string tail = v7.substr(tail_start);
    std::string kept_tail;
    int tokens = 0;
    // Copies character by character to keep the spacing as written. A value counts at its last
    // character, so the loop stops right behind the last kept value. For filled() and version 3
    // this leaves " 1 0 0 0 0 0 1".
    for (size_t i = 0; i < tail.size() && tokens < kept[version]; ++i) {
        kept_tail.push_back(tail[i]);
        if (tail[i] != ' ' && (i + 1 == tail.size() || tail[i + 1] == ' ' || tail[i + 1] == '\n')) ++tokens;
    }
    // The whole first line is replaced by the new number. For version 0 nothing of the tail is
    // kept, and the text ends with the newline of the value block, so no second newline is added.
    std::string out = " " + std::to_string(version) + v7.substr(v7.find('\n'), tail_start - v7.find('\n'));
    return out + kept_tail + (kept_tail.empty() ? "" : "\n");
}

// Every input field that the file keeps set to a value other than its initial one.
Bolted_Connection_Record filled()
{
    Bolted_Connection_Record r = connection(7, 6);
    // the fastener's material as the reader completes it
    Mat_Check_Plausibility(&r.fastener.mat, 0.0, nullptr, 0, nullptr);
    set_plate(r.plate2, 20, 2);
    r.fastener.hole_kind = 2;
    r.fastener.oversize = 6;
    r.packing = 1;
    r.t_p = 4;
    r.shear_category = BOLTCONN_CAT_C;
    r.tension_category = BOLTCONN_CAT_E;
    r.options = BOLTCONN_THREAD_IN_PLANE | BOLTCONN_CENTRIC_GROUP;
    // The arguments are e1, p1, e2, p2, while the file holds e1, e2, p1, p2. The four values
    // differ, so a mix-up shows in the expected text as something other than 45, 35, 75, 85.
    set_distances(r, 45, 75, 35, 85);
    r.e1_2 = 55;
    r.spacing_unchecked = 1;
    r.A_net = 1234.5;
    r.shear_planes = 2;
    r.slip_class = 2;
    r.dt = 1.5;
    r.pin_geometry = 2;
    // These six switches start as 1 and are therefore cleared here; check_block and check_angle
    // start as 0 and are set.
    r.check_punching = 0;
    r.check_shear = 0;
    r.check_bearing = 0;
    r.check_slip = 0;
    r.check_net = 0;
    r.check_tension = 0;
    r.check_block = 1;
    r.A_nt = 800;
    r.A_nv = 1600;
    r.check_angle = 1;
    r.n_row = 3;
    r.A_net_L = 950;
    r.L_j = 420;
    // Forces are in N and all different, so two exchanged fields can't cancel out in the
    // comparison.
    r.F_v_Ed = 50e3;
    r.F_v_Ed_ser = 35e3;
    r.F_v_Ed_sum = 150e3;
    r.F_t_Ed = 20e3;
    r.F_t_Ed_ser = 14e3;
    r.V_eff_Ed = 300e3;
    r.N_Ed = 120e3;
    // neither stored nor part of the file's inputs:
    r.print_material = 1;
    r.loads_present = 1;
    r.summary = 1;
    r.rupture = 1;
    r.F_v_Rd = 9;
    r.U_max = 0.5;
    return r;
}

// Compares by two parallel lists, so a new input field must go at the same place in both.
// bearing_share is not in them; the copy test compares it on its own.
void expect_same_inputs(const Bolted_Connection_Record &a, const Bolted_Connection_Record &b)
{
    EXPECT_TRUE(Bolt_Equals(&a.fastener, &b.fastener));
    EXPECT_TRUE(Plate_Equals(&a.plate1, &b.plate1));
    EXPECT_TRUE(Plate_Equals(&a.plate2, &b.plate2));
    const int ia[] = {a.packing, a.shear_category, a.tension_category, a.options, a.spacing_unchecked,
                      a.shear_planes, a.slip_class, a.pin_geometry, a.check_punching, a.check_shear,
                      a.check_bearing, a.check_slip, a.check_net, a.check_tension, a.check_block,
                      a.check_angle, a.n_row};
    const int ib[] = {b.packing, b.shear_category, b.tension_category, b.options, b.spacing_unchecked,
                      b.shear_planes, b.slip_class, b.pin_geometry, b.check_punching, b.check_shear,
                      b.check_bearing, b.check_slip, b.check_net, b.check_tension, b.check_block,
                      b.check_angle, b.n_row};
    // The index in the message is the position in the list: "int 5" is shear_planes.
    for (size_t i = 0; i < sizeof ia / sizeof ia[0]; ++i) EXPECT_EQ(ia[i], ib[i]) << "int " << i;
    const double da[] = {a.t_p, a.e1, a.e1_2, a.e2, a.p1, a.p2, a.A_net, a.dt, a.A_nt, a.A_nv, a.A_net_L,
                         a.L_j, a.F_v_Ed, a.F_v_Ed_ser, a.F_v_Ed_sum, a.F_t_Ed, a.F_t_Ed_ser, a.V_eff_Ed, a.N_Ed};
    const double db[] = {b.t_p, b.e1, b.e1_2, b.e2, b.p1, b.p2, b.A_net, b.dt, b.A_nt, b.A_nv, b.A_net_L,
                         b.L_j, b.F_v_Ed, b.F_v_Ed_ser, b.F_v_Ed_sum, b.F_t_Ed, b.F_t_Ed_ser, b.V_eff_Ed, b.N_Ed};
    // The file holds six decimals, so rounding changes a value by at most 0.0000005, which is
    // within the tolerance.
    for (size_t i = 0; i < sizeof da / sizeof da[0]; ++i) EXPECT_NEAR(da[i], db[i], 1e-6) << "double " << i;
}

// The safety link counts as an output here: after init, copy or read it is null. It must be set
// again before resistances are computed, as those routines return 1 without it.
void expect_outputs_initial(const Bolted_Connection_Record &r)
{
    EXPECT_EQ(r.print_material + r.loads_present + r.summary + r.rupture + r.result_flags, 0);
    EXPECT_EQ(r.safety, nullptr);
    EXPECT_EQ(r.F_v_Rd, 0);
    EXPECT_EQ(r.U_max, 0);
}

// Starts from filled() so that a field the init routine leaves out keeps a visible value. A null
// record is accepted with result 0, whereas writing and reading refuse one with 1.
TEST(BoltConnectionRecord, InitialState)
{
    Bolted_Connection_Record r = filled();
    EXPECT_EQ(BoltChk_Init_Connection(&r), 0);
    EXPECT_EQ(BoltChk_Init_Connection(nullptr), 0);
    EXPECT_EQ(r.shear_category, BOLTCONN_CAT_A);
    EXPECT_EQ(r.tension_category, BOLTCONN_CAT_D);
    EXPECT_EQ(r.shear_planes, 1);
    // With switches of 0 or 1, the sum of 6 means that each one is on.
    EXPECT_EQ(r.check_punching + r.check_shear + r.check_bearing + r.check_slip + r.check_net + r.check_tension, 6);
    EXPECT_EQ(r.check_block + r.check_angle + r.n_row + r.options + r.packing + r.spacing_unchecked, 0);
    EXPECT_EQ(r.fastener.kind, 0);
    EXPECT_EQ(r.fastener.size, 0);
    EXPECT_EQ(r.plate2.t, 0);
    EXPECT_EQ(r.e1 + r.L_j + r.F_v_Ed + r.bearing_share, 0);
    expect_outputs_initial(r);
}

TEST(BoltConnectionRecord, CopyTakesTheInputsOnly)
{
    const Bolted_Connection_Record source = filled();
    Bolted_Connection_Record target = connection();
    BoltChk_Copy_Connection(&source, &target);
    expect_same_inputs(source, target);
    EXPECT_EQ(target.bearing_share, source.bearing_share);
    expect_outputs_initial(target);
    // A null source resets the target to the initial record: shear_planes goes from the copied 2
    // back to 1.
    BoltChk_Copy_Connection(nullptr, &target);
    EXPECT_EQ(target.shear_planes, 1);
    // There is nothing to compare after a null target; the call only has to return.
    BoltChk_Copy_Connection(&source, nullptr);
}

// The literal text pins the order of fields, which a round trip alone can't do: a swap made in
// both writer and reader would still give equal records.
TEST(BoltConnectionRecord, WriteAndReadKeepTheInputs)
{
    Bolted_Connection_Record r = filled();
    const std::string text = write_text(r);
    // the value block and the trailing values, as the format lays them out
    EXPECT_NE(text.find(" 3 5 50000.000000 35000.000000 150000.000000 20000.000000 14000.000000 300000.000000 72 "
                        "45.000000 35.000000 75.000000 85.000000\n"
                        " 0 1234.500000 2 2 1 800.000000 1600.000000 1 3 120000.000000 950.000000 1.500000 2 0\n"
                        " 1 0 0 0 0 0 1 55.000000 420.000000 0.000000 0 0.000000 0.000000\n"),
              std::string::npos)
        << text;
    Bolted_Connection_Record back = connection();
    std::string rest;
    ASSERT_EQ(read_text(text, &back, 0, &rest), 0);
    // The reader stops behind the last value and leaves the line end to its caller.
    EXPECT_EQ(rest, "\n");
    expect_same_inputs(r, back);
    expect_outputs_initial(back);
    // Writing the record just read must give the same text, which also covers what the field
    // comparison leaves out.
    EXPECT_EQ(write_text(back), text);

    EXPECT_EQ(BoltChk_Write_Connection(nullptr, &r), 1);
    // An open stream, so that only the null record can be the reason for the refusal.
    FILE *f = std::tmpfile();
    EXPECT_EQ(BoltChk_Write_Connection(f, nullptr), 1);
    EXPECT_EQ(BoltChk_Read_Connection(f, nullptr, 0), 1);
    std::fclose(f);
    EXPECT_EQ(BoltChk_Read_Connection(nullptr, &back, 0), 1);
}

TEST(BoltConnectionRecord, OlderVersions)
{
    hl::begin_test(0);
    Quiet_Guard quiet(0);
    Bolted_Connection_Record r = connection();
    set_distances(r, 50, 70, 40, 80);
    set_plate(r.plate2, 20);
    r.shear_planes = 2;
    // Below the 0.1 limit while the switch is 1. Version 2 has no stored switch and derives 0 from
    // the thickness; version 3 returns the stored 1.
    r.t_p = 0.05;
    r.packing = 1;
    r.e1_2 = 60;
    r.L_j = 500;
    // Both this and check_slip differ from their defaults, so the rows show from which version
    // each is read: spacing_unchecked from 1, check_slip from 2.
    r.spacing_unchecked = 1;
    r.check_slip = 0;
    const std::string v7 = write_text(r);

    struct Row {
        int version;
        double t2, e1_2, L_j;
        int spacing_unchecked, check_slip, packing;
    };
    const Row rows[] = {
        // version 0: t2 of a double-lap joint halved; switches and packing from the defaults
        {0, 10, 50, 0, 0, 1, 0},
        {1, 20, 50, 0, 1, 1, 0},
        {2, 20, 50, 0, 1, 0, 0},
        // version 3 reads the packing switch as stored, even with t_p below 0.1
        {3, 20, 50, 0, 1, 0, 1},
        {4, 20, 60, 0, 1, 0, 1},
        {5, 20, 60, 500, 1, 0, 1},
        {6, 20, 60, 500, 1, 0, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.version);
        Bolted_Connection_Record back;
        std::string rest;
        ASSERT_EQ(read_text(as_version(v7, row.version), &back, 0, &rest), 0);
        EXPECT_EQ(rest, "\n");
        EXPECT_DOUBLE_EQ(back.plate2.t, row.t2);
        // Before version 4 the value isn't in the file and e1 is taken, hence 50 in place of the
        // 60 set above.
        EXPECT_DOUBLE_EQ(back.e1_2, row.e1_2);
        EXPECT_DOUBLE_EQ(back.L_j, row.L_j);
        EXPECT_EQ(back.spacing_unchecked, row.spacing_unchecked);
        EXPECT_EQ(back.check_slip, row.check_slip);
        EXPECT_EQ(back.check_shear + back.check_bearing + back.check_net + back.check_tension, 4);
        EXPECT_EQ(back.packing, row.packing);
    }
    EXPECT_TRUE(hl::boxes().empty());

    // a version-2 file with a packing plate of 4 mm has the switch set
    r.t_p = 4;
    // Switch and thickness now contradict each other the other way round: version 2 gives 1
    // because of the 4 mm, version 3 the stored 0.
    r.packing = 0;
    Bolted_Connection_Record back;
    ASSERT_EQ(read_text(as_version(write_text(r), 2), &back), 0);
    EXPECT_EQ(back.packing, 1);
    ASSERT_EQ(read_text(as_version(write_text(r), 3), &back), 0);
    EXPECT_EQ(back.packing, 0);
    // a single-lap bolted joint of version 0 keeps t2
    r.shear_planes = 1;
    ASSERT_EQ(read_text(as_version(write_text(r), 0), &back), 0);
    EXPECT_DOUBLE_EQ(back.plate2.t, 20);
    // a short value line or a missing reserved value is an error
    const std::string full = write_text(r);
    // Nine of the thirteen values remain, as many as version 5 has, but the text still says
    // version 7. The next line drops just the last value, leaving the twelve of version 6. The
    // number alone decides how many are required.
    EXPECT_EQ(read_text(full.substr(0, full.rfind(" 0.000000 0 0.000000 0.000000")), &back), 1);
    EXPECT_EQ(read_text(full.substr(0, full.rfind(" 0.000000\n")), &back), 1);
    hl::end_test();
}

// A box needs both notices set and quiet mode off. The halving of t2 doesn't depend on either, so
// every row expects 10 from the stored 20.
TEST(BoltConnectionRecord, VersionZeroNoticesOnlyWhenAskedAndNotInBatchMode)
{
    hl::begin_test(0);
    Bolted_Connection_Record r = connection();
    set_plate(r.plate2, 20);
    r.shear_planes = 2;
    const std::string bolts = as_version(write_text(r), 0);
    Bolted_Connection_Record pin = connection(6, 5, BOLT_KIND_PIN, 30);
    // shear_planes is not set for the pin, unlike for the bolts above, and t2 is halved all the
    // same.
    set_plate(pin.plate2, 20);
    const std::string pins = as_version(write_text(pin), 0);
    struct Row {
        const std::string *text;
        int quiet, notices;
        const char *first_line;  // "" for no box
    };
    const Row rows[] = {
        {&bolts, 0, 1, "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***"},
        {&pins, 0, 1, "*** Bolzenverbindung ***"},
        {&bolts, 1, 1, ""},
        {&pins, 0, 0, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.first_line);
        // Clears the box of the previous row, so that the count below belongs to this row alone.
        hl::clear_log();
        Quiet_Guard quiet(row.quiet);
        Bolted_Connection_Record back;
        ASSERT_EQ(read_text(*row.text, &back, row.notices), 0);
        EXPECT_DOUBLE_EQ(back.plate2.t, 10);
        if (row.first_line[0]) {
            ASSERT_EQ(hl::boxes().size(), 1u);
            const std::string shown = [&] {
                std::string s;
                for (const std::string &l : hl::boxes()[0].lines) s += l + "\n";
                return s;
            }();
            // rfind with position 0 can match only at the start, so this tests that the box begins
            // with the expected line.
            EXPECT_EQ(shown.rfind(cp(row.first_line), 0), 0u) << shown;
            EXPECT_NE(shown.find(cp("d.h. das bisherige t2 wird halbiert")), std::string::npos) << shown;
        } else {
            EXPECT_TRUE(hl::boxes().empty());
        }
    }
    hl::end_test();
}

TEST(BoltConnectionRecord, NewerVersionsAreRefusedNegativeOnesGiveTheInitialRecord)
{
    hl::begin_test(0);
    Bolted_Connection_Record r = filled();
    std::string text = write_text(r);
    // Only the number changes and the rest stays a valid version-7 text, so the refusal can come
    // from nothing else.
    text.replace(0, 2, " 8");
    {
        Quiet_Guard quiet(0);
        Bolted_Connection_Record back;
        EXPECT_EQ(read_text(text, &back), 1);
        // The box appears although notices is 0: that argument governs the version-0 notices,
        // while this message is held back by quiet mode only.
        ASSERT_EQ(hl::boxes().size(), 1u);
        EXPECT_EQ(hl::boxes()[0].lines.at(0), "!! ACHTUNG !!");
        // the input-file text, not the import text
        EXPECT_EQ(hl::boxes()[0].lines.at(1), "Die Eingabedatei ist aktueller als die Programmversion");
    }
    {
        hl::clear_log();
        Quiet_Guard quiet(1);
        Bolted_Connection_Record back;
        EXPECT_EQ(read_text(text, &back), 1);
        EXPECT_TRUE(hl::boxes().empty());
    }
    // a negative version asks for the initial record; nothing behind it is read
    Bolted_Connection_Record back = filled();
    std::string rest;
    text.replace(0, 2, "-1");
    EXPECT_EQ(read_text(text, &back, 1, &rest), 0);
    // Everything from the third character on is left, the line end after the number included.
    EXPECT_EQ(rest, text.substr(2));
    Bolted_Connection_Record initial;
    BoltChk_Init_Connection(&initial);
    expect_same_inputs(initial, back);
    EXPECT_DOUBLE_EQ(back.plate2.t, 0);
    EXPECT_TRUE(hl::boxes().empty());
    // Empty input and input without a number are errors, unlike a negative version.
    EXPECT_EQ(read_text("", &back), 1);
    EXPECT_EQ(read_text(" x", &back), 1);
    hl::end_test();
}

// The entry point returns 0 whether the reader accepts or refuses the data, so the test is that
// each call comes back and shows no box. Prefixes are tried in steps of 7 bytes, starting with the
// empty one.
TEST(BoltConnectionRecord, FuzzCorpusReplays)
{
    hl::begin_test(0);
    const char *names[] = {"v7_double_lap", "v0_double_lap", "v0_pin", "v3_packing", "newer",
                           "negative_version", "truncated", "values_odd", "binary"};
    for (const char *name : names) {
        const std::string data = records_test::fixture((std::string("bolt_connection_corpus/") + name).c_str());
        // An empty input also returns 0, so without this check a corpus entry with no data would
        // pass unnoticed.
        ASSERT_FALSE(data.empty()) << name;
        EXPECT_EQ(BoltChk_Reader_Fuzz_One(reinterpret_cast<const std::uint8_t *>(data.data()), data.size()), 0) << name;
        // every truncation reads or is refused without fault
        for (size_t n = 0; n < data.size(); n += 7)
            EXPECT_EQ(BoltChk_Reader_Fuzz_One(reinterpret_cast<const std::uint8_t *>(data.data()), n), 0) << name << n;
    }
    EXPECT_EQ(BoltChk_Reader_Fuzz_One(nullptr, 0), 0);
    EXPECT_TRUE(hl::boxes().empty());
    hl::end_test();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
