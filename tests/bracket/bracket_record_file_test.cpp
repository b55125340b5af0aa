// The bracket data file: the example input file read and written back token for token, the
// version protocol (-1 defaults, 9999, newer versions with and without the quiet switch), the
// write-read property over generated records, the print control at the end of the record,
// bounded counts and names, and damaged files.
#include "bracket_record_file.h"

#include "annex_active.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "bracket_loads.h"
#include "oliprops.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

struct Record {
    std::unique_ptr<Konsole_Record> r{new Konsole_Record{}};
    ~Record() { Konsole_Free_Record(r.get()); }
    Konsole_Record *operator->() { return r.get(); }
    Konsole_Record *get() { return r.get(); }
};

std::string fixture(const char *name) {
    std::ifstream in(std::string(TEST_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The record part of an input file: everything before the annex block.
std::string record_part(const std::string &file) { return file.substr(0, file.find("\n\nACTIV_NADNAME")); }

int read_text(const std::string &text, Konsole_Record *r) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    const int rc = Konsole_Read_Record(f, r);
    std::fclose(f);
    return rc;
}

std::string write_text(Konsole_Record *r) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write_Record(f, r), 0);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

std::vector<std::string> tokens(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

class KonsoleFile : public ::testing::Test {
  protected:
    void SetUp() override {
        hl::begin_test(2);
        Rec_Quiet_Mode = 0;
        Konsole_Import_Mode = 0;
    }
    void TearDown() override {
        Rec_Quiet_Mode = 0;
        Konsole_Import_Mode = 0;
        hl::end_test();
    }
    // the reader takes the partial factors of the annex in force: none is, as at the program's
    // start, whatever annex an earlier test left active (before the catalogue reads the annex)
    struct No_Annex {
        No_Annex() { Nad_Test_Reset(); }
    } no_annex;
    test_support::Shipped_Catalogue catalogue;  // the default sections come from it
};

// Replaces the tokens at the given positions of a text, keeping every blank and line end.
std::string substitute(const std::string &text, const std::vector<std::pair<size_t, std::string>> &subs) {
    std::string out;
    size_t index = 0, i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            out += text[i++];
            continue;
        }
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        std::string token = text.substr(i, j - i);
        for (auto &s : subs)
            if (s.first == index) token = s.second;
        out += token;
        ++index;
        i = j;
    }
    return out;
}

TEST_F(KonsoleFile, ExampleFileReadsAndWritesBackTheSameTokens) {
    const std::string file = fixture("konsole_example.INP");
    Record r;
    ASSERT_EQ(read_text(file, r.get()), 0) << Konsole_Read_Error_Reason();
    EXPECT_STREQ(Konsole_Read_Error_Reason(), "");
    // What reading recomputes: gamma_Mf of the annex (damage tolerant, high consequence: 1.15),
    // the packing plate of the right side from its M20 bolts (4 d = 80 mm), the strengths of the
    // fasteners' material for its grade, and the load-spreading width of the IPE200 load carrier
    // without ribs (5.6 + 2 x 8.5 + (4 - 2 sqrt2) x 12 = 36.66 mm), and the lengths of the three
    // welds of each side, which follow from the joint (0, as the connection page sets them).
    const std::vector<std::pair<size_t, std::string>> recomputed = {
        {51, "1.150000"},   {253, "80.000000"}, {254, "80.000000"}, {343, "235.000000"}, {344, "360.000000"},
        {345, "215.000000"}, {346, "360.000000"}, {347, "215.000000"}, {348, "360.000000"}, {363, "0.000000"},
        {378, "0.000000"},  {393, "0.000000"},  {448, "36.658875"}, {653, "235.000000"}, {654, "360.000000"},
        {655, "215.000000"}, {656, "360.000000"}, {657, "215.000000"}, {658, "360.000000"}, {673, "0.000000"},
        {688, "0.000000"},  {703, "0.000000"}};
    const std::string expected = substitute(record_part(file), recomputed);
    const std::string written = write_text(r.get());
    const std::vector<std::string> want = tokens(expected), got = tokens(written);
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(want[i], got[i]) << "token " << i;
    EXPECT_EQ(written, expected);  // the same layout, blank for blank
    EXPECT_EQ(std::string(r->uls_cases[0].name), "GZT 1");
    EXPECT_DOUBLE_EQ(r->uls_cases[0].v[KLC_F], 150000.0);
    EXPECT_DOUBLE_EQ(r->uls_cases[0].v[KLC_H], 20000.0);
    EXPECT_EQ(r->fatigue_count, 2);
    EXPECT_EQ(r->print.result_detail, 3);
    EXPECT_TRUE(hl::boxes().empty());
    // reading the written file again changes nothing more
    Record again;
    ASSERT_EQ(read_text(written, again.get()), 0);
    EXPECT_EQ(write_text(again.get()), written);
}

// The print control closes the record in its own version-7 form: one line of 15 values in the
// stored order (graphic, extra information, safety factors, input parameters, result detail,
// scale, annex parameters, rules, design values, intermediate results, sketches, detailed
// combination, unnumbered sections, family switch, tolerance), then the remarks with '~' for
// blanks; a line break in the remarks is kept.
TEST_F(KonsoleFile, PrintControlClosesTheRecordAndReadsBack) {
    Record a;
    Konsole_Defaults_New(a.get());
    Oliprops_Record &p = a->print;
    p.graphic = 0, p.extra_information = 1, p.safety_factors = 0, p.input_parameters = 1;
    p.result_detail = 4, p.drawing_scale = 25.0, p.annex_parameters = 1, p.rules = 0, p.design_values = 0;
    p.intermediate_results = 0, p.sketches = 0, p.detailed_combination = -3, p.unnumbered_sections = 1;
    p.family_switch = 0, p.result_tolerance = 2.5;
    const char remarks[] = "Achse B  Konsole\nzweite Zeile";
    p.remarks = strdup(remarks);
    const std::string written = write_text(a.get());
    const std::string tail = " 7\n 0 1 0 1 4 25.000000 1 0 0 0 0 -3 1 0 2.500000\n 29 Achse~B~~Konsole\nzweite~Zeile\n";
    ASSERT_GE(written.size(), tail.size());
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
    Record b;
    ASSERT_EQ(read_text(written, b.get()), 0) << Konsole_Read_Error_Reason();
    const Oliprops_Record &q = b->print;
    EXPECT_EQ(q.graphic, 0);
    EXPECT_EQ(q.extra_information, 1);
    EXPECT_EQ(q.result_detail, 4);
    EXPECT_DOUBLE_EQ(q.drawing_scale, 25.0);
    EXPECT_EQ(q.annex_parameters, 1);
    EXPECT_EQ(q.intermediate_results, 0);
    EXPECT_EQ(q.detailed_combination, -3);
    EXPECT_EQ(q.unnumbered_sections, 1);
    EXPECT_DOUBLE_EQ(q.result_tolerance, 2.5);
    ASSERT_NE(q.remarks, nullptr);
    EXPECT_STREQ(q.remarks, remarks);
    const std::string again = write_text(b.get());
    EXPECT_EQ(again.substr(again.size() - tail.size()), tail);
    // a remarks length beyond the text (cut file) or negative is a read error at the print control
    for (const char *bad : {" 99 Achse", " -4 Achse"}) {
        std::string cut = written.substr(0, written.size() - tail.size()) +
                          " 7\n 0 1 0 1 4 25.000000 1 0 0 0 0 -3 1 0 2.500000\n" + bad;
        Record c;
        EXPECT_EQ(read_text(cut, c.get()), 1) << bad;
        EXPECT_STREQ(Konsole_Read_Error_Reason(), "Ausdrucksteuerung") << bad;
    }
}

TEST_F(KonsoleFile, VersionProtocol) {
    struct Case {
        const char *text;
        int quiet, import, rc;
        const char *message;  // second line of the version box, or null for none
    } cases[] = {
        {" -1", 0, 0, 2, nullptr},
        {" 9999", 0, 0, 1, nullptr},
        {" 1", 0, 0, 1, "Die Eingabedatei ist aktueller als die Programmversion"},
        {" 1", 1, 0, 1, nullptr},
        {" 1", 0, 1, 1, "Die Importdatei ist aktueller als die Programmversion"},
        {" 0", 0, 0, 1, nullptr},
        {"", 0, 0, 1, nullptr},
        {"garbage", 0, 0, 1, nullptr},
    };
    for (const Case &c : cases) {
        hl::clear_log();
        Rec_Quiet_Mode = c.quiet;
        Konsole_Import_Mode = c.import;
        if (c.message) hl::queue_ok();
        Record r;
        EXPECT_EQ(read_text(c.text, r.get()), c.rc) << c.text;
        if (c.message) {
            ASSERT_EQ(hl::boxes().size(), 1u) << c.text;
            EXPECT_EQ(hl::boxes()[0].lines.at(0), "!! ACHTUNG !!");
            EXPECT_EQ(hl::boxes()[0].lines.at(1), c.message);
        } else {
            EXPECT_TRUE(hl::boxes().empty()) << c.text;
        }
        if (c.rc == 1) {
            EXPECT_STRNE(Konsole_Read_Error_Reason(), "") << c.text;
        }
        if (c.rc == 2) {  // the defaults
            EXPECT_EQ(std::string(r->data.column.name), "HE280A");
            EXPECT_EQ(std::string(r->data.side[0].carrier.name), "IPE200");
            EXPECT_DOUBLE_EQ(r->data.column.h, 270.0);
            EXPECT_DOUBLE_EQ(r->data.side[0].L_k, 300.0);
            EXPECT_EQ(r->data.side[0].rows, 3);
            EXPECT_EQ(r->uls_count, 1);
            EXPECT_EQ(r->fatigue_count, 2);
            EXPECT_DOUBLE_EQ(r->data.gamma_Mf, 1.15);
        } else {  // initial values: empty sections
            EXPECT_EQ(r->data.column.type, PROFILE_DEFAULT);
        }
    }
    Konsole_Import_Mode = 0;
}

// Generated records: one side or both, 1 or 3 rows, welded or bolted, with loads.
void generate(Konsole_Record *r, int sides, int rows, int type, int seed) {
    Konsole_Defaults_After_Read_Error(r);
    Konsole_Data_Block &d = r->data;
    d.sides = sides;
    d.v = sides == KONSOLE_SIDES_BOTH ? 15.0 : 0.0;
    for (int k = 0; k < 2; ++k) {
        Konsole_Side_Record &s = d.side[k];
        s.conn_type = type;
        s.rows = rows;
        s.spacing[0] = 85 + seed;
        s.spacing[1] = rows > 2 ? 0.0 : 90.0;  // p_2 = 0 is filled from p_1 by the check
        s.alpha_b = 5.0 * k + seed;
        s.alpha_v = s.alpha_b + (seed % 2 ? 8.0 : 0.0);
        s.a = 180 + 10 * seed;
        s.h = 25;
        s.weld_top.a = 5;
        s.ribs_included = seed % 2;
        s.rib_switch = seed % 2 ? 0 : 1;
        s.a_R = 2.0;
    }
    r->node_forces_given = seed % 2;
    Konsole_Default_Loads(r, 3, 0);
    Konsole_Default_Loads(r, 2, 1);
    r->node_forces_given = seed % 2;
    for (int i = 0; i < r->uls_count; ++i) {
        std::snprintf(r->uls_cases[i].name, sizeof r->uls_cases[i].name, "LF %d mit Wind", i + 1);
        for (int j = 0; j < KONSOLE_LOAD_VALUES; ++j) r->uls_cases[i].v[j] = 1000.0 * (i + 1) + 17 * j + seed;
    }
    r->fatigue_cases[1].v[KLC_F] = 5000;
    r->data.mean_stress = seed % 2;
    r->fatigue_check = 1;
}

TEST_F(KonsoleFile, WriteReadWriteGivesIdenticalSecondAndThirdFiles) {
    int seed = 0;
    for (int sides : {KONSOLE_SIDES_RIGHT, KONSOLE_SIDES_LEFT, KONSOLE_SIDES_BOTH})
        for (int rows : {1, 3})
            for (int type : {KONSOLE_WELDED, KONSOLE_BOLTED}) {
                ++seed;
                Record a, b, c;
                generate(a.get(), sides, rows, type, seed);
                const std::string first = write_text(a.get());
                ASSERT_EQ(read_text(first, b.get()), 0) << Konsole_Read_Error_Reason();
                const std::string second = write_text(b.get());
                ASSERT_EQ(read_text(second, c.get()), 0) << Konsole_Read_Error_Reason();
                const std::string third = write_text(c.get());
                EXPECT_EQ(second, third) << sides << " " << rows << " " << type;
                EXPECT_EQ(c->data.side[0].rows, rows);
                EXPECT_EQ(c->node_forces_given, seed % 2);
                EXPECT_EQ(std::string(c->uls_cases[2].name), "LF 3 mit Wind");
                EXPECT_DOUBLE_EQ(c->uls_cases[2].v[KLC_COLUMN + 5], 3000.0 + 17 * 15 + seed);
            }
    EXPECT_TRUE(hl::boxes().empty());
}

// Replaces the n-th token of a text.
std::string with_token(const std::string &text, size_t n, const std::string &value) {
    return substitute(text, {{n, value}});
}

TEST_F(KonsoleFile, CountsAndNamesAreBounded) {
    const std::string file = fixture("konsole_example.INP");
    // the right side's bolt-row count stands behind "0 20.000000 20.000000 50.000000 70.000000 0"
    const std::vector<std::string> t = tokens(file);
    size_t rows_at = 0;
    for (size_t i = 0; i + 6 < t.size(); ++i)
        if (t[i] == "20.000000" && t[i + 1] == "20.000000" && t[i + 2] == "50.000000" && t[i + 4] == "0") {
            rows_at = i + 5;
            break;
        }
    ASSERT_EQ(t[rows_at], "3");
    struct {
        const char *rows;
        int rc;
    } cases[] = {{"-1", 1}, {"22", 1}, {"2147483647", 1}, {"0", 1}, {"1", 1}};
    Rec_Quiet_Mode = 1;  // shifted values may look like newer record versions
    // with 0 or 1 rows no spacing is read, so the two stored spacings shift the rest of the
    // file: a read error, never an overrun
    for (auto &c : cases) {
        Record r;
        EXPECT_EQ(read_text(with_token(file, rows_at, c.rows), r.get()), c.rc) << c.rows;
        EXPECT_LE(r->data.side[0].rows, KONSOLE_MAX_ROWS);
        EXPECT_GE(r->data.side[0].rows, 0);
    }
    // 21 rows hold the record's 20 spacings
    {
        Record a, b;
        generate(a.get(), KONSOLE_SIDES_RIGHT, 21, KONSOLE_BOLTED, 2);
        for (int i = 0; i < 20; ++i) a->data.side[0].spacing[i] = 60;
        a->data.side[0].h_p_u = 1500;
        ASSERT_EQ(read_text(write_text(a.get()), b.get()), 0) << Konsole_Read_Error_Reason();
        EXPECT_EQ(b->data.side[0].rows, 21);
        EXPECT_DOUBLE_EQ(b->data.side[0].spacing[19], 60);
    }
    Rec_Quiet_Mode = 0;
    // load names: at most 47 characters read; "GZT 1" is stored as GZT~1 and 35 '~'
    size_t name_at = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].rfind("GZT~1", 0) == 0) name_at = i;
    ASSERT_GT(name_at, 0u);
    EXPECT_EQ(t[name_at], "GZT~1" + std::string(35, '~'));
    Record ok, longer;
    EXPECT_EQ(read_text(with_token(file, name_at, std::string(47, 'N')), ok.get()), 0);
    EXPECT_EQ(std::string(ok->uls_cases[0].name), std::string(47, 'N'));
    EXPECT_EQ(read_text(with_token(file, name_at, std::string(300, 'N')), longer.get()), 1);
    EXPECT_EQ(std::string(longer->uls_cases[0].name), " ");  // the field keeps its initial name
    // a section name longer than its field
    size_t section_at = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].rfind("HE280A", 0) == 0) {
            section_at = i;
            break;
        }
    Record bad_section;
    EXPECT_EQ(read_text(with_token(file, section_at, std::string(200, 'H')), bad_section.get()), 1);
    EXPECT_EQ(std::strlen(bad_section->data.column.name), 39u);
}

TEST_F(KonsoleFile, LoadBlockDetails) {
    const std::string file = fixture("konsole_example.INP");
    const std::vector<std::string> t = tokens(file);
    // the counts " 0 0 1 2" of the load block: a stored fatigue count of 1 reads two cases
    size_t counts_at = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].rfind("GZT~1", 0) == 0) counts_at = i - 2;
    Record r;
    ASSERT_EQ(read_text(with_token(file, counts_at + 1, "1"), r.get()), 0);
    EXPECT_EQ(r->fatigue_count, 2);
    Record huge;
    EXPECT_EQ(read_text(with_token(file, counts_at, "2000000000"), huge.get()), 1);
    // an empty name (" ") is written as 40 '~' and read back empty
    Record a, b;
    generate(a.get(), KONSOLE_SIDES_RIGHT, 1, KONSOLE_WELDED, 4);
    std::strcpy(a->uls_cases[1].name, " ");
    const std::string text = write_text(a.get());
    EXPECT_NE(text.find(" " + std::string(40, '~') + "\n"), std::string::npos);
    ASSERT_EQ(read_text(text, b.get()), 0);
    EXPECT_EQ(std::string(b->uls_cases[1].name), "");
}

TEST_F(KonsoleFile, SubVersionZeroAndTheOldHaunch) {
    Record a;
    generate(a.get(), KONSOLE_SIDES_RIGHT, 1, KONSOLE_WELDED, 3);
    Konsole_Side_Record &s = a->data.side[0];
    s.alpha_b = 5;
    s.alpha_v = 0;
    s.L_k = 0;
    s.h = 40;
    s.ribs_included = 1;
    a->data.mean_stress = 1;
    std::string text = write_text(a.get());
    Record b;
    ASSERT_EQ(read_text(text, b.get()), 0);
    EXPECT_DOUBLE_EQ(b->data.side[0].alpha_v, 5.0);  // alpha_b 5, alpha_v 0, L_k 0: the old haunch form
    EXPECT_EQ(b->data.mean_stress, 1);

    // sub-version 0: drop h and the ribs switch of both sides and the mean-stress switch
    std::vector<std::string> t = tokens(text);
    ASSERT_EQ(t[42], "1");
    ASSERT_EQ(t[33], "1");  // the uniform-steel switch opens the nine switches
    std::ostringstream old;
    size_t i = 0;
    int sides_done = 0;
    for (; i < t.size(); ++i) {
        if (i == 42) t[i] = "0";  // sub-version, behind the safety factors, the steel and nine switches
        // the end of a side: lambda_sigma lambda_tau h ribs
        if (sides_done < 2 && i + 3 < t.size() && t[i] == "0.315000" && t[i + 1] == "0.500000") {
            old << " " << t[i] << " " << t[i + 1];
            i += 3;
            ++sides_done;
            if (sides_done == 2) ++i;  // the mean-stress switch
            continue;
        }
        old << " " << t[i];
    }
    ASSERT_EQ(sides_done, 2);
    Record c;
    ASSERT_EQ(read_text(old.str(), c.get()), 0) << Konsole_Read_Error_Reason();
    EXPECT_DOUBLE_EQ(c->data.side[0].h, 0.0);
    EXPECT_EQ(c->data.side[0].ribs_included, 0);
    EXPECT_EQ(c->data.mean_stress, 0);
    EXPECT_EQ(c->uls_count, 3);  // loads and print control are still read
}

// Token position of the load block in a file read into r (the block as its writer writes it).
size_t load_block_token(const std::string &file, Konsole_Record *r) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write_Loads(f, r), 0);
    std::fclose(f);
    const std::string loads(buf, len);
    std::free(buf);
    return tokens(file.substr(0, file.rfind(loads))).size();
}

// Versions and counts that do not fit their field, or a negative count, are read errors: never a
// wrapped value that passes the limits (twenty nines would read as -1, "defaults requested").
TEST_F(KonsoleFile, OutOfRangeCountsAreReadErrors) {
    Rec_Quiet_Mode = 1;
    const std::string file = record_part(fixture("konsole_example.INP")) + "\n";
    Record loaded;
    ASSERT_EQ(read_text(file, loaded.get()), 0);
    const size_t load_block = load_block_token(file, loaded.get());
    // token positions of the version, the safety factors' version, the first side's row count and
    // the two load-case counts
    const size_t rows = tokens(file.substr(0, file.find(" 70.000000 0 3\n") + 14)).size() - 1;
    ASSERT_EQ(tokens(file)[rows], "3");
    struct Case {
        size_t token;
        const char *value;
        int rc;
    } cases[] = {
        {0, "99999999999999999999", 1},          // not -1
        {0, "-99999999999999999999", 1},
        {0, "4294967296", 1},                    // not 0
        {1, "4294967299", 1},                    // the safety factors' version, not 3
        {rows, "4294967299", 1},                 // not 3
        {rows, "-4294967293", 1},
        {load_block + 3, "-2147483647", 1},      // not raised to 1
        {load_block + 3, "99999999999", 1},
        {load_block + 4, "4294967298", 1},       // not 2
        {load_block + 4, "-1", 1},
    };
    for (const Case &c : cases) {
        Record r;
        EXPECT_EQ(read_text(substitute(file, {{c.token, c.value}}), r.get()), c.rc) << c.token << " " << c.value;
        if (c.rc == 1) {
            EXPECT_STRNE(Konsole_Read_Error_Reason(), "") << c.value;
        }
    }
}

// NaN and infinities in the geometry and the loads: the reader refuses them with the field's
// name and the range the value must lie in, and the data check refuses a record that holds one, as it refuses a value
// out of range.
TEST_F(KonsoleFile, NonFiniteValuesAreRefused) {
    Rec_Quiet_Mode = 1;
    const std::string file = record_part(fixture("konsole_example.INP")) + "\n";
    const std::vector<std::string> t = tokens(file);
    Record loaded;
    ASSERT_EQ(read_text(file, loaded.get()), 0);
    const size_t load_block = load_block_token(file, loaded.get());
    const size_t load_value = load_block + 6;  // first case, first value
    const size_t column_h = 2 + tokens(file.substr(0, file.find(" 0 5 270.000000"))).size();
    const size_t end_plate = tokens(file.substr(0, file.find(" 0 20.000000 20.000000 50.000000"))).size() + 1;
    ASSERT_EQ(t[column_h], "270.000000");
    ASSERT_EQ(t[end_plate], "20.000000");
    ASSERT_EQ(std::strtod(t[load_value].c_str(), nullptr), loaded->uls_cases[0].v[0]);
    struct Case {
        size_t token;
        const char *value, *reason;
    } cases[] = {
        {column_h, "nan", "St\x81tzenprofil: kein endlicher Zahlenwert (zul\x84ssig -100000 bis 100000 mm)"},
        {end_plate, "inf",
         "Stirnblechma\xE1"
         "e rechts: kein endlicher Zahlenwert (h_p,o: zul\x84ssig -100000 bis 100000 mm)"},
        {end_plate, "-INFINITY",
         "Stirnblechma\xE1"
         "e rechts: kein endlicher Zahlenwert (h_p,o: zul\x84ssig -100000 bis 100000 mm)"},
        {load_value, "NAN",
         "Lastf\x84lle: kein endlicher Zahlenwert (Lastfall 1, Wert 1: zul\x84ssig -1000000000 bis 1000000000 N)"},
    };
    for (const Case &c : cases) {
        Record r;
        EXPECT_EQ(read_text(substitute(file, {{c.token, c.value}}), r.get()), 1) << c.value;
        EXPECT_STREQ(Konsole_Read_Error_Reason(), c.reason) << c.value;
    }
    // the data check with message boxes: the field's message, and the check fails
    Rec_Quiet_Mode = 0;
    Record r;
    ASSERT_EQ(read_text(file, r.get()), 0);
    hl::clear_log();
    r->data.side[0].L_k = std::nan("");
    hl::queue_ok();
    EXPECT_EQ(Konsole_Data_Check(&r->data, nullptr, 0, 1), 1);
    ASSERT_EQ(hl::boxes().size(), 1u) << hl::log_text();
    EXPECT_NE(hl::log_text().find("Neigung und Voute rechts: kein endlicher Zahlenwert"), std::string::npos)
        << hl::log_text();
}

TEST_F(KonsoleFile, DamagedFilesEndAsReadErrors) {
    Rec_Quiet_Mode = 1;
    const std::string file = record_part(fixture("konsole_example.INP")) + "\n";
    // every truncation at a token boundary is a read error with a reason
    std::vector<size_t> cuts;
    for (size_t i = 1; i < file.size(); ++i)
        if (file[i] == ' ' && file[i - 1] != ' ' && file[i - 1] != '\n') cuts.push_back(i);
    for (size_t k = 0; k < cuts.size(); k += 3) {
        Record r;
        ASSERT_EQ(read_text(file.substr(0, cuts[k]), r.get()), 1) << cuts[k];
        EXPECT_STRNE(Konsole_Read_Error_Reason(), "");
    }
    // garbage in place of every seventh value: a number field refuses it with a reason, a name
    // field takes it
    const std::vector<std::string> t = tokens(file);
    for (size_t n = 0; n < t.size(); n += 7) {
        Record r;
        char *end = nullptr;
        std::strtod(t[n].c_str(), &end);
        const bool number = end && end != t[n].c_str() && *end == '\0';
        EXPECT_EQ(read_text(with_token(file, n, "#?"), r.get()), number ? 1 : 0) << n << " " << t[n];
        if (number) { EXPECT_STRNE(Konsole_Read_Error_Reason(), "") << n; }
    }
    EXPECT_TRUE(hl::boxes().empty());
    EXPECT_EQ(Konsole_Read_Record(nullptr, nullptr), 1);
}

TEST_F(KonsoleFile, ReaderItselfWritesNothingOnStandardError) {
    // the batch road tells the reason once, from Konsole_Read_Error_Reason
    const std::string file = record_part(fixture("konsole_example.INP"));
    Rec_Quiet_Mode = 1;
    testing::internal::CaptureStderr();
    Record a;
    EXPECT_EQ(read_text(file.substr(0, file.size() / 3), a.get()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_STRNE(Konsole_Read_Error_Reason(), "");
}

TEST_F(KonsoleFile, FuzzCorpusReplays) {
    Rec_Quiet_Mode = 1;
    const std::string dir = std::string(TEST_FIXTURES) + "/konsole_corpus";
    // 0 read, 1 read error (with the reason the batch line names), 2 defaults asked for
    const struct {
        const char *name;
        int rc;
        const char *reason;
    } cases[] = {
        {"example", 0, ""},
        {"defaults", 2, ""},
        {"newer", 1, "Eingabedatei neuer als das Programm"},
        {"rows_huge", 1, "Zahl der Schraubenreihen rechts außerhalb 0 bis 21"},
        {"rows_negative", 1, "Zahl der Schraubenreihen rechts außerhalb 0 bis 21"},
        {"loads_huge", 1, "Lastfälle"},
        {"name_long", 1, "Lastfälle"},
        {"remarks_huge", 1, "Ausdrucksteuerung"},
        {"truncated", 1, "Lastträger rechts"},
        {"binary", 1, "Formatversion fehlt"},
    };
    for (const auto &c : cases) {
        const std::string data = fixture((std::string("konsole_corpus/") + c.name).c_str());
        ASSERT_FALSE(data.empty()) << c.name;
        EXPECT_EQ(Konsole_Fuzz_Read_One(reinterpret_cast<const std::uint8_t *>(data.data()), data.size()), c.rc)
            << c.name;
        EXPECT_EQ(plat::cp850_to_utf8(Konsole_Read_Error_Reason()), c.reason) << c.name;
    }
    EXPECT_EQ(Konsole_Fuzz_Read_One(nullptr, 0), 1);
    EXPECT_TRUE(hl::boxes().empty());
}
} // namespace

// Every real of the input file, in every record (safety factors, materials, fasteners, welds,
// sections, plates, the sides' geometry, loads, print control): nan, an infinity, a number too
// large for a double and one far beyond any real component are refused, with the field group and
// the reason. The file is the bundled two-sided example as the bracket's own writer writes it.
TEST_F(KonsoleFile, EveryRealOfTheFileIsBoundedAndFinite) {
    Rec_Quiet_Mode = 1;
    Record built;
    {
        Konsole_Init_Record(built.get());
        Konsole_Default_Data_Block(&built->data);
        built->data.sides = KONSOLE_SIDES_BOTH;
        built->data.side[1].conn_type = KONSOLE_BOLTED;
        built->fatigue_check = 1;
        Konsole_Default_Loads(built.get(), 2, 0);
        Konsole_Default_Loads(built.get(), 2, 1);
        built->uls_cases[0].v[KLC_F] = 150e3;
        built->uls_cases[1].v[KLC_SIDE + KLC_F] = 100e3;
        Konsole_Derive_And_Check(built.get());
    }
    const std::string file = write_text(built.get());
    {
        Record r;
        ASSERT_EQ(read_text(file, r.get()), 0) << Konsole_Read_Error_Reason();
    }
    const std::vector<std::string> t = tokens(file);
    // reals are the tokens the writer gives a decimal point
    std::vector<size_t> reals;
    for (size_t i = 0; i < t.size(); ++i) {
        const std::string &s = t[i];
        const size_t dot = s.find('.');
        if (dot == std::string::npos || s.find_first_not_of("-0123456789.") != std::string::npos) continue;
        reals.push_back(i);
    }
    ASSERT_GT(reals.size(), 100u);
    struct Value {
        const char *text, *reason;
    };
    const Value values[] = {
        {"nan", "kein endlicher Zahlenwert"},
        {"-inf", "kein endlicher Zahlenwert"},
        {"1e999", "kein endlicher Zahlenwert"},
        {"1e300", "Zahlenwert au\xE1""erhalb des zul\x84ssigen Bereichs"},
        {"-1e300", "Zahlenwert au\xE1""erhalb des zul\x84ssigen Bereichs"},
    };
    for (size_t at : reals)
        for (const Value &v : values) {
            Record r;
            EXPECT_EQ(read_text(substitute(file, {{at, v.text}}), r.get()), 1) << "token " << at << " (" << t[at]
                                                                               << ") as " << v.text;
            const std::string reason = Konsole_Read_Error_Reason();
            EXPECT_NE(reason.find(v.reason), std::string::npos) << "token " << at << ": " << reason;
            EXPECT_NE(reason.find(": "), std::string::npos) << reason;  // a field group before the reason
        }
}

namespace {
// Reads from the text until byte `from`, then fails with an I/O error.
struct Failing_Text {
    std::string text;
    size_t pos, from;
};

FILE *failing_text(const std::string &text, size_t from) {
    cookie_io_functions_t io{};
    io.read = [](void *c, char *buf, size_t n) -> ssize_t {
        auto *s = static_cast<Failing_Text *>(c);
        if (s->pos >= s->from) {
            errno = EIO;
            return -1;
        }
        const size_t k = std::min(n, s->from - s->pos);
        std::memcpy(buf, s->text.data() + s->pos, k);
        s->pos += k;
        return static_cast<ssize_t>(k);
    };
    io.close = [](void *c) {
        delete static_cast<Failing_Text *>(c);
        return 0;
    };
    return fopencookie(new Failing_Text{text, 0, from}, "r", io);
}
} // namespace

// A file that ends early names the field it ends in; an I/O error at the same place is reported
// as the read error it is, not as a fault of that field.
TEST_F(KonsoleFile, ReadErrorIsNotAFieldReason) {
    const std::string text = record_part(fixture("konsole_example.INP"));
    for (size_t cut : {text.size() / 4, text.size() / 2, text.size() * 3 / 4}) {
        Record a, b;
        ASSERT_EQ(read_text(text.substr(0, cut), a.get()), 1) << cut;
        const std::string field = Konsole_Read_Error_Reason();
        EXPECT_NE(field, "") << cut;
        EXPECT_NE(field, "E/A-Fehler beim Lesen") << cut;
        FILE *f = failing_text(text, cut);
        EXPECT_EQ(Konsole_Read_Record(f, b.get()), 1) << cut;
        std::fclose(f);
        EXPECT_STREQ(Konsole_Read_Error_Reason(), "E/A-Fehler beim Lesen") << cut;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
