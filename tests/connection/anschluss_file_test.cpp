// The connection data file: what the writer writes, the round trip through the reader, refused
// versions and damaged row counts, the import filter of cover-plate splices, a negative record
// version, and the replay of the reader's fuzz corpus.
#include "anschluss_file_fuzz.h"
#include "anschluss_test_util.h"
#include "corpus_replay.h"
#include "rec_version.h"
#include "written_text.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace anschluss_test;

namespace {

struct File_Test : ::testing::Test {
    Program_Guard guard{181, 1};
    int quiet = Rec_Quiet_Mode, import = Konsole_Import_Mode;
    void SetUp() override {
        plat::headless::begin_test(0);
        Rec_Quiet_Mode = 0;
        Konsole_Import_Mode = 0;
    }
    void TearDown() override {
        Rec_Quiet_Mode = quiet;
        Konsole_Import_Mode = import;
        plat::headless::end_test();
    }
};

std::string write_text(Anschluss_Record *r) {
    return written_text([&](FILE *f) { EXPECT_EQ(Anschluss_Write_Record(f, r), 0); });
}

int read_text(const std::string &text, Anschluss_Record *r) {
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int rc = Anschluss_Read_Record(f, r);
    std::fclose(f);
    return rc;
}

// The text of items 1 to 6 as the embedded writers write them.
std::string header_text(Anschluss_Record *r) {
    return written_text([&](FILE *f) {
        std::fprintf(f, " 19\n %d %d %d\n", r->component_mask, r->switch_a, r->common_material);
        Safety_Write(f, &r->safety);
        Mat_Write(f, &r->material);
        Last_Write_Set(f, &r->loads);
        std::fputs(" 52\n", f);
    });
}

// A two-sided beam-to-column connection with values off their defaults in every block.
void fill_two_sided(Anschluss_Record *r) {
    Anschluss_Init_Record(r);
    Anschluss_Geometry &g = r->geometry;
    g.kind = ANSCHLUSS_KIND_BRACKET;
    g.sides = ANSCHLUSS_SIDES_BOTH;
    r->switch_h = 1;
    r->switch_q = 1;
    r->switch_r = 1;
    r->weld_method = 1;
    r->keep_settings = 1;
    g.column.stiffeners = 1;
    g.column.stiffener_weld_flange = 5;
    g.column.stiffener_weld_web = 4;
    for (Anschluss_Side *s : {&g.right, &g.left}) {
        s->connection_type = ANSCHLUSS_END_PLATE;
        s->rows = 3;
        s->pitch[0] = 90;
        s->pitch[1] = 110;
        for (int k = 0; k < 3; ++k) s->row_bolts[k] = 2;
        s->edge_top = 45;
        s->edge_side = 55;
        s->transfer_parameter = 0.8;
    }
    g.left.pitch[1] = 120;
    g.left.end_plate_overhang_top = 70;
    g.right.slip_class = 2;
    g.geometry_switch_v = 1;
    g.geometry_value_y = 2.5;
    g.strap_rows = 3;
    g.strap_pitch[1] = 75;
    Last_Alloc_Cases(&r->loads, 2, 1);
    std::strcpy(r->loads.cases_axes[0].name, "LK1");
    r->loads.cases_axes[0].values[1] = 1.0e8;
    r->loads.cases_axes[1].values[2] = 5.0e4;
    r->print.result_detail = 3;
    Anschluss_Check_Data(&g, 0, nullptr, 0, 0);
}

// Replaces the first occurrence of a token at a given text position onwards.
std::string replaced(std::string text, const std::string &from, const std::string &to, std::size_t at = 0) {
    const std::size_t p = text.find(from, at);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

} // namespace

TEST_F(File_Test, DefaultRecordBeginsWithVersionsMaskAndEmbeddedRecords) {
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    const std::string text = write_text(r.get());
    const std::string head = header_text(r.get());
    EXPECT_EQ(text.rfind(" 19\n 790271 1 1\n", 0), 0u);
    EXPECT_EQ(text.rfind(head, 0), 0u) << "items 1 to 6: versions, mask, switches, safety, material, loads";
}

TEST_F(File_Test, FailingStreamEndsTheWriteWithOne) {
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    FILE *f = std::tmpfile();
    const std::string name = "/proc/self/fd/" + std::to_string(fileno(f));
    FILE *readonly = std::fopen(name.c_str(), "r");
    ASSERT_NE(readonly, nullptr);
    EXPECT_EQ(Anschluss_Write_Record(readonly, r.get()), 1);
    EXPECT_EQ(Anschluss_Write_Record(nullptr, r.get()), 1);
    std::fclose(readonly);
    std::fclose(f);
}

TEST_F(File_Test, RoundTripKeepsEveryWrittenField) {
    Record_Holder r, once, back;
    fill_two_sided(r.get());
    Anschluss_Geometry before = r->geometry;
    const std::string original = write_text(r.get());
    // The writer leaves the record as it was.
    EXPECT_EQ(std::memcmp(&before, &r->geometry, sizeof before), 0);
    // The material reader derives the plates' strengths anew, so the text is stable from the
    // first read on.
    ASSERT_EQ(read_text(original, once.get()), 0);
    const std::string first = write_text(once.get());
    ASSERT_EQ(read_text(first, back.get()), 0);
    EXPECT_EQ(write_text(back.get()), first);
    const Anschluss_Geometry &g = back->geometry;
    EXPECT_EQ(g.sides, ANSCHLUSS_SIDES_BOTH);
    EXPECT_EQ(g.left.rows, 3);
    EXPECT_DOUBLE_EQ(g.left.pitch[1], 120);
    EXPECT_DOUBLE_EQ(g.right.pitch[1], 110);
    EXPECT_DOUBLE_EQ(g.left.end_plate_overhang_top, 70);
    EXPECT_EQ(g.right.slip_class, 2);
    EXPECT_DOUBLE_EQ(g.strap_pitch[1], 75);
    EXPECT_DOUBLE_EQ(g.geometry_value_y, 2.5);
    EXPECT_EQ(back->switch_r, 1);
    EXPECT_EQ(back->weld_method, 1);
    EXPECT_EQ(back->print.result_detail, 3);
    ASSERT_EQ(back->loads.count, 2);
    EXPECT_EQ(back->loads.kind, 1);
    EXPECT_STREQ(back->loads.cases_axes[0].name, "LK1");
    EXPECT_DOUBLE_EQ(back->loads.cases_axes[0].values[1], 1.0e8);
}

TEST_F(File_Test, NewerVersionsAreRefusedWithTheNotice) {
    Record_Holder r, back;
    Anschluss_Init_Record(r.get());
    const std::string text = write_text(r.get());
    const std::size_t g_at = header_text(r.get()).size() - 4;
    for (const std::string &newer : {replaced(text, " 19\n", " 20\n"), replaced(text, " 52\n", " 53\n", g_at)}) {
        for (int quiet : {0, 1}) {
            plat::headless::clear_log();
            Rec_Quiet_Mode = quiet;
            EXPECT_EQ(read_text(newer, back.get()), 1);
            EXPECT_EQ(box_shown("ist aktueller als die Programmversion"), quiet == 0) << "quiet " << quiet;
        }
    }
}

TEST_F(File_Test, NegativeRecordVersionGivesANewRecord) {
    Record_Holder back, fresh;
    Anschluss_Init_Record(fresh.get());
    EXPECT_EQ(read_text(" -1\n", back.get()), 2);
    EXPECT_EQ(write_text(back.get()), write_text(fresh.get()));
}

TEST_F(File_Test, RowCountsOutsideTheTablesAreRefused) {
    Record_Holder r, back;
    fill_two_sided(r.get());
    const std::string text = write_text(r.get());
    // Item 34 of the right side ends in its shear rows and row count 3; item 95 holds the strap
    // row count 3.
    const std::string rows_line = " 0 3 3\n";
    const std::size_t at = text.find(rows_line, header_text(r.get()).size());
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(read_text(replaced(text, rows_line, " 0 1 25\n", at), back.get()), 1);
    const std::string strap_line = "\n 0 3 0 200.000000";
    const std::size_t strap = text.find(strap_line, at);
    ASSERT_NE(strap, std::string::npos);
    EXPECT_EQ(read_text(replaced(text, strap_line, "\n 0 -1 0 200.000000", strap), back.get()), 1);
    // The closing data check has still run: the rows of the record stay within the tables.
    EXPECT_LE(back->geometry.right.rows, ANSCHLUSS_MAX_ROWS);
}

TEST_F(File_Test, ImportRefusesTheOtherKindOfSplice) {
    Record_Holder r, back;
    fill_two_sided(r.get());
    const std::string plain = write_text(r.get());
    r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    r->geometry.right.connection_type = ANSCHLUSS_COVER_PLATES;
    const std::string splice = write_text(r.get());
    const std::string nicht = cp("Die Importdaten können nicht aus dem Programm QV-SPLICE - Laschenstoß übernommen werden!");
    Konsole_Import_Mode = 1;
    EXPECT_EQ(read_text(splice, back.get()), 1);
    EXPECT_TRUE(box_shown(nicht));
    EXPECT_EQ(read_text(plain, back.get()), 0);
    plat::headless::clear_log();
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_text(splice, back.get()), 1);
    EXPECT_TRUE(plat::headless::boxes().empty());
    // Without the import flag the file is read as it is.
    Konsole_Import_Mode = 0;
    EXPECT_EQ(read_text(splice, back.get()), 0);
}

TEST_F(File_Test, FuzzCorpusReplays) {
    Replay_Corpus("anschluss_file_corpus", Anschluss_File_Fuzz_One);
}
