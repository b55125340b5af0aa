// Weld connection record: initialisation and copy, the version-7 text record on a write-read round
// trip, the readers of older versions with their migrations and notices, refused and broken
// records, and the replay of the reader's fuzz corpus.
#include "weld_connection_fuzz.h"
#include "weld_test_util.h"

#include "plat_headless.h"

#include <dirent.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace weld_test;
namespace hl = plat::headless;

std::string write_text(const Weld_Connection_Record &r) {
    std::string s;
    EXPECT_TRUE(weldcon_fuzz::write_text(&r, s));
    return s;
}

// Reads a record from text into r (not initialised first); returns the result and the rest.
int read_text(const std::string &text, Weld_Connection_Record *r, std::string *rest = nullptr) {
    return weld_test::read_text_with_rest(text, [&](FILE *f) { return WeldChk_Read_Connection(f, r); }, rest);
}

// A record with every stored field set.
void fill(Weld_Connection_Record *r) {
    WeldChk_Init_Connection(r);
    r->weld.kind = WELD_FILLET;
    r->weld.a = 6.0;
    r->weld.l_w = 180.0;
    r->weld.angle = 75.0;
    r->weld.e = 1.5;
    r->arrangement = WELD_ONE_SIDE_RIGHT;
    r->plate1 = plate(S355, 20.0);
    r->plate2 = plate(S235, 12.0);
    r->packing = 1;
    r->t_p = 4.0;
    r->options = WELDCON_DIRECTIONAL | WELDCON_ECCENTRIC;
    r->load_kind = WELD_LOAD_PER_LENGTH;
    r->N = 1000.5;
    r->M_p = 2.25;
    r->M_s = -3.5;
    r->V_p = 4.0;
    r->V_s = 5.0;
    r->F_sigma = 6.0;
    r->F_tau_s = -7.0;
    r->F_tau_p = 8.0;
    r->sigma_s = 9.0;
    r->tau_s = 10.0;
    r->tau_p = 11.0;
    r->F_w_given = 12.0;
    r->sigma_w = 13.0;
    r->reserved_int = 14;
    r->reserved_real = 15.5;
}

// The part of a record file behind the weld and the three plates: a record written by our writer
// with its last line replaced.
std::string with_tail(const char *version, const std::string &tail) {
    Weld_Connection_Record r{};
    fill(&r);
    std::string text = write_text(r);
    text.replace(0, text.find('\n'), version);
    const size_t last = text.rfind('\n', text.size() - 2);
    return text.substr(0, last + 1) + tail;
}

TEST(WeldConnectionRecord, RoundTripKeepsEveryStoredField) {
    Weld_Connection_Record r{};
    fill(&r);
    const std::string first = write_text(r);
    EXPECT_EQ(first.substr(0, 4), " 7\n ");
    EXPECT_NE(first.find(" 40 1 1000.500000 4.000000 -3.500000 5.000000 6.000000 -7.000000 8.000000 9.000000 10.000000 "
                         "11.000000 12.000000 13.000000 2 1 2.250000 14 15.500000\n"),
              std::string::npos)
        << first;
    Weld_Connection_Record back{};
    WeldChk_Init_Connection(&back);
    ASSERT_EQ(read_text(first, &back), 0);
    EXPECT_EQ(write_text(back), first);
    EXPECT_EQ(WeldChk_Equal_Weld(&back.weld, &r.weld), 1);
    EXPECT_EQ(Plate_Equals(&back.plate1, &r.plate1), 1);
    EXPECT_EQ(back.arrangement, WELD_ONE_SIDE_RIGHT);
    EXPECT_EQ(back.packing, 1);
    EXPECT_EQ(back.t_p, 4.0);
    EXPECT_EQ(back.M_p, 2.25);
    EXPECT_EQ(back.reserved_int, 14);
    EXPECT_EQ(back.reserved_real, 15.5);

    // a record without the eccentricity option gets it on reading: the second text has it
    r.options = WELDCON_DIRECTIONAL;
    const std::string plain = write_text(r);
    ASSERT_EQ(read_text(plain, &back), 0);
    EXPECT_EQ(back.options, WELDCON_DIRECTIONAL | WELDCON_ECCENTRIC);
    const std::string second = write_text(back);
    ASSERT_EQ(read_text(second, &back), 0);
    EXPECT_EQ(write_text(back), second);
}

TEST(WeldConnectionRecord, InitialisationAndCopy) {
    Weld_Connection_Record r{};
    fill(&r);
    Safety_Factor_Set s{};
    r.safety = &s;
    r.check = r.summary = r.skip_rules = r.common_material = 1;
    r.l_eff = 50.0;
    r.U_max = 0.7;
    Weld_Connection_Record copy{};
    copy.U_max = 0.3;
    WeldChk_Copy_Connection(&r, &copy);
    EXPECT_EQ(write_text(copy), write_text(r));
    EXPECT_EQ(copy.safety, nullptr);
    EXPECT_EQ(copy.check + copy.summary + copy.skip_rules + copy.common_material, 0);
    EXPECT_EQ(copy.l_eff, 0.0);
    EXPECT_EQ(copy.U_max, 0.3);  // the result block is not touched
    WeldChk_Copy_Connection(nullptr, &copy);
    EXPECT_EQ(copy.weld.angle, 90.0);
    EXPECT_EQ(copy.t_p, 0.0);
    EXPECT_EQ(copy.plate1.t, 0.0);
    WeldChk_Copy_Connection(&r, nullptr);
    WeldChk_Init_Connection(nullptr);
}

TEST(WeldConnectionRecord, OlderVersions) {
    hl::begin_test(0);
    Rec_Quiet_Mode = 0;
    Weld_Connection_Record r{};
    // version 5 stored the arrangement inverted: 0 meant one side
    ASSERT_EQ(read_text(with_tail(" 5", " 8 1 0 0 0 0 1000 2000 3000 0 0 0 4000 0 0 1 0.5\n"), &r), 0);
    EXPECT_EQ(r.arrangement, WELD_ONE_SIDE_LEFT);
    EXPECT_EQ(r.F_sigma, 1000.0);
    EXPECT_EQ(r.M_p, 0.5);
    EXPECT_EQ(r.options, WELDCON_DIRECTIONAL | WELDCON_ECCENTRIC);
    EXPECT_TRUE(hl::boxes().empty());

    // below version 5 the forces of welds on both sides were given per weld root: doubled
    ASSERT_EQ(read_text(with_tail(" 4", " 8 1 0 0 0 0 1000 2000 3000 0 0 0 4000 0 1 0 0.5\n"), &r), 0);
    EXPECT_EQ(r.arrangement, WELD_BOTH_SIDES);
    EXPECT_EQ(r.F_sigma, 2000.0);
    EXPECT_EQ(r.F_tau_s, 4000.0);
    EXPECT_EQ(r.F_tau_p, 6000.0);
    EXPECT_EQ(r.F_w_given, 8000.0);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.at(0), cp("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"));
    hl::clear_log();
    Rec_Quiet_Mode = 1;
    ASSERT_EQ(read_text(with_tail(" 4", " 8 1 0 0 0 0 1000 2000 3000 0 0 0 4000 0 1 0 0.5\n"), &r), 0);
    EXPECT_EQ(r.F_sigma, 2000.0);
    EXPECT_TRUE(hl::boxes().empty());
    Rec_Quiet_Mode = 0;

    // version 2: no packing flag (from t_p) and no M_p; version 1: no arrangement either
    r.M_p = 9.0;
    std::string rest;
    ASSERT_EQ(read_text(with_tail(" 2", " 0 0 5 0 0 0 0 0 0 0 0 0 0 0 1\n 77\n"), &r, &rest), 0);
    EXPECT_EQ(r.packing, 1);
    EXPECT_EQ(r.arrangement, WELD_BOTH_SIDES);
    EXPECT_EQ(r.M_p, 9.0);
    EXPECT_EQ(rest, "\n 77\n");
    ASSERT_EQ(read_text(with_tail(" 1", " 0 0 5 0 0 0 0 0 0 0 0 0 0 0\n"), &r), 0);
    EXPECT_EQ(r.arrangement, WELD_BOTH_SIDES);
    // version 0 stored the weld length in the place of V_s
    ASSERT_EQ(read_text(with_tail(" 0", " 0 0 5 0 0 250 0 0 0 0 0 0 0 0\n"), &r), 0);
    EXPECT_EQ(r.weld.l_w, 250.0);
    EXPECT_EQ(r.V_s, 0.0);

    // a loaded one-sided weld without the eccentricity option is told that it now counts
    r.check = 1;
    ASSERT_EQ(read_text(with_tail(" 7", " 0 0 5 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0\n"), &r), 0);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.at(0), "Einseitige Schwei\xE1naht:");
    EXPECT_EQ(r.options, WELDCON_ECCENTRIC);
    hl::end_test();
}

TEST(WeldConnectionRecord, RefusedAndBrokenRecords) {
    hl::begin_test(0);
    Rec_Quiet_Mode = 0;
    Weld_Connection_Record r{};
    EXPECT_EQ(read_text(with_tail(" 8", " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"), &r), 1);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.at(1), "Die Eingabedatei ist aktueller als die Programmversion");
    hl::clear_log();

    // a negative version asks for the defaults and reads nothing more
    fill(&r);
    std::string rest;
    EXPECT_EQ(read_text(" -1\n 3\n 0 4.0", &r, &rest), 0);
    EXPECT_EQ(rest, "\n 3\n 0 4.0");
    Weld_Connection_Record init{};
    WeldChk_Init_Connection(&init);
    EXPECT_EQ(write_text(r), write_text(init));

    const std::string good = with_tail(" 7", " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
    ASSERT_EQ(read_text(good, &r), 0);
    for (size_t cut : {size_t(0), size_t(3), good.size() / 2, good.size() - 6})
        EXPECT_EQ(read_text(good.substr(0, cut), &r), 1) << cut;
    EXPECT_EQ(read_text(with_tail(" 7", " 0 0 x\n"), &r), 1);
    EXPECT_TRUE(hl::boxes().empty());
    EXPECT_EQ(WeldChk_Read_Connection(nullptr, &r), 1);
    EXPECT_EQ(WeldChk_Write_Connection(nullptr, &r), 1);
    EXPECT_EQ(WeldChk_Write_Connection(stdout, nullptr), 1);
    hl::end_test();
}

// The reals behind the plates, in the order of today's layout: the loads, the given stresses and
// the reserved real. A damaged file with one of them not finite or beyond its kind's range is
// refused with the reason, in today's layout and in the older one that doubles the forces per
// length; the largest values that hold their range read and are written back as they were read.
TEST(WeldConnectionRecord, LoadsOutsideTheirRangesAreRefusedInEveryLayout) {
    hl::begin_test(0);
    Rec_Quiet_Mode = 1;
    // options, load kind, N V_p M_s V_s F_sigma F_tau_s F_tau_p sigma_s tau_s tau_p F_w sigma_w,
    // arrangement, packing, M_p, reserved int, reserved real
    const std::vector<std::string> zero = {"0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2", "0", "0", "0", "0"};
    auto tail = [](std::vector<std::string> tokens) {
        std::string t;
        for (const std::string &x : tokens) t += " " + x;
        return t + "\n";
    };
    const std::vector<std::pair<size_t, const char *>> fields = {
        {2, "1e9"}, {3, "-1e9"}, {4, "1e12"}, {5, "1e9"}, {6, "1e9"}, {7, "-1e9"}, {8, "1e9"},
        {9, "1e6"}, {10, "1e6"}, {11, "-1e6"}, {12, "1e9"}, {13, "1e6"}, {16, "-1e12"}, {18, "1e9"}};
    for (const auto &[at, largest] : fields) {
        for (const char *bad : {"nan", "-inf", "1e300", "1e999"}) {
            std::vector<std::string> tokens = zero;
            tokens[at] = bad;
            Weld_Connection_Record r{};
            Rec_Set_Value_Refusal("");
            EXPECT_EQ(read_text(with_tail(" 7", tail(tokens)), &r), 1) << at << " " << bad;
            EXPECT_STRNE(Rec_Value_Refusal(), "") << at << " " << bad;
        }
        std::vector<std::string> tokens = zero;
        tokens[at] = largest;
        Weld_Connection_Record r{};
        ASSERT_EQ(read_text(with_tail(" 7", tail(tokens)), &r), 0) << at;
        Weld_Connection_Record back{};
        ASSERT_EQ(read_text(write_text(r), &back), 0) << at;
        EXPECT_EQ(write_text(back), write_text(r)) << at;
    }

    // version 4 kept the forces per length of a weld on both sides in one root: they are doubled,
    // and must hold their range doubled (a record that reads is written and read back)
    auto v4 = [&](const char *f_sigma) {
        std::vector<std::string> tokens(zero.begin(), zero.begin() + 17);
        tokens[6] = f_sigma;
        tokens[14] = "1"; // both sides, as version 4 wrote it
        return with_tail(" 4", tail(tokens));
    };
    Weld_Connection_Record r{};
    EXPECT_EQ(read_text(v4("6e8"), &r), 1);
    ASSERT_EQ(read_text(v4("5e8"), &r), 0);
    EXPECT_EQ(r.F_sigma, 1e9);
    Weld_Connection_Record back{};
    EXPECT_EQ(read_text(write_text(r), &back), 0);
    Rec_Quiet_Mode = 0;
    hl::end_test();
}

std::string corpus_dir() { return std::string(TEST_FIXTURES) + "/weld_connection_corpus"; }

TEST(WeldConnectionRecord, FuzzCorpusReplays) {
    const std::set<std::string> readable = {"valid_v7.txt", "version4_doubled.txt", "version0.txt", "negative_version.txt", "long_name.txt"};
    // odd_numbers.txt and rounded_material.txt end in loads that are not finite ("nan", "inf",
    // "1e308" as the reserved real): refused like any other damaged value
    DIR *d = opendir(corpus_dir().c_str());
    ASSERT_NE(d, nullptr);
    std::set<std::string> seen;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string name = e->d_name;
        const std::string bytes = records_test::fixture(("weld_connection_corpus/" + name).c_str());
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(WeldCon_Reader_Fuzz_One(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()), 0) << name;
        Weld_Connection_Record r{};
        EXPECT_EQ(weldcon_fuzz::read_bytes(bytes.data(), bytes.size(), &r) == 0, readable.count(name) == 1) << name;
        seen.insert(name);
    }
    closedir(d);
    for (const std::string &name : readable) EXPECT_EQ(seen.count(name), 1u) << name;
    EXPECT_EQ(WeldCon_Reader_Fuzz_One(nullptr, 0), 0);

    // the valid record is exactly what our writer writes
    const std::string valid = records_test::fixture("weld_connection_corpus/valid_v7.txt");
    Weld_Connection_Record r{};
    ASSERT_EQ(weldcon_fuzz::read_bytes(valid.data(), valid.size(), &r), 0);
    EXPECT_EQ(write_text(r), valid);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
