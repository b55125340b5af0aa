// The connection data file: what the writer writes, the round trip through the reader, refused
// versions and damaged row counts, the import filter of cover-plate splices, a negative record
// version, and the replay of the reader's fuzz corpus.
#include "anschluss_file_fuzz.h"
#include "anschluss_test_util.h"
#include "app_numbers.h"
#include "corpus_replay.h"
#include "rec_version.h"
#include "weld_record.h"
#include "written_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace anschluss_test;

namespace {

// Each test fills a connection record, turns it into text through a temporary stream, often
// damages or ages that text, and reads it back to check the return code, the fields and the
// message boxes. The fixture carries the state they share: two global mode flags, saved at
// construction, zeroed in SetUp and put back in TearDown, so a test may set them freely. Texts
// come either from the current writer or from Old_Layout, which lays out the item order of earlier
// versions by hand.
struct File_Test : ::testing::Test {
    // Members are built in declaration order, so the guard is in place before the flags below are
    // saved, and it is released only after TearDown has run.
    Program_Guard guard{181, 1};
    // These initialisers run before SetUp, which is why they still see the values from before the
    // test. Saving them after the zeroing would make TearDown restore zeros.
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

// The return code is checked inside the callback, so a failed write marks the test as failed, yet
// the text written so far still comes back to the caller.
std::string write_text(Anschluss_Record *r) {
    return written_text([&](FILE *f) { EXPECT_EQ(Anschluss_Write_Record(f, r), 0); });
}

// Passes the reader's return code on unchecked, since many tests expect a refusal: 0 is a normal
// read, 1 a refused file and 2 a new record after a negative version.
int read_text(const std::string &text, Anschluss_Record *r) {
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    // The stream stands at its end after the write; without the rewind the reader would find no
    // data.
    std::rewind(f);
    const int rc = Anschluss_Read_Record(f, r);
    std::fclose(f);
    return rc;
}

// The text of items 1 to 6 as the embedded writers write them.
std::string header_text(Anschluss_Record *r) {
    // Writes the current versions as literals, 19 for the record and 52 for the geometry, so they
    // must move along with the writer's. Other tests use the length of this text to step past the
    // header, and one relies on it ending in exactly the four characters of the geometry version
    // line.
    return written_text([&](FILE *f) {
        std::fprintf(f, " 19\n %d %d %d\n", r->component_mask, r->switch_a, r->common_material);
        EXPECT_EQ(Safety_Write(f, &r->safety), 0);
        EXPECT_EQ(Mat_Write(f, &r->material), 0);
        EXPECT_EQ(Last_Write_Set(f, &r->loads), 0);
        std::fputs(" 52\n", f);
    });
}

// A two-sided beam-to-column connection with values off their defaults in every block.
void fill_two_sided(Anschluss_Record *r) {
    // Must come first, as it sets the whole record to its defaults and would wipe out anything
    // assigned earlier.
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
    // Both sides first get the same values. Three rows need two pitches, here 90 and 110, and one
    // bolt count per row.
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
    // From here the sides differ, so that a reader or writer that mixes up left and right shows:
    // the second pitch is 120 on the left and stays 110 on the right.
    g.left.pitch[1] = 120;
    g.left.end_plate_overhang_top = 70;
    g.right.slip_class = 2;
    g.geometry_switch_v = 1;
    g.geometry_value_y = 2.5;
    g.strap_rows = 3;
    g.strap_pitch[1] = 75;
    // Makes room for two load cases of kind 1; the entries 0 and 1 of cases_axes may be filled
    // only after this call.
    Last_Alloc_Cases(&r->loads, 2, 1);
    std::strcpy(r->loads.cases_axes[0].name, "LK1");
    r->loads.cases_axes[0].values[1] = 1.0e8;
    r->loads.cases_axes[1].values[2] = 5.0e4;
    r->print.result_detail = 3;
    // Runs last so that it sees the finished geometry. Tests that change fields afterwards write
    // them without another check, so their text holds exactly what they set.
    Anschluss_Check_Data(&g, 0, nullptr, 0, 0);
}

// Replaces the first occurrence of a token at a given text position onwards.
std::string replaced(std::string text, const std::string &from, const std::string &to, std::size_t at = 0) {
    // The start position lets a caller skip equal tokens earlier in the text, for instance in the
    // header.
    const std::size_t p = text.find(from, at);
    EXPECT_NE(p, std::string::npos) << from;
    // A missing token has already failed the test by now; the guard keeps replace from throwing on
    // npos, and the text goes back unchanged.
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

} // namespace

TEST_F(File_Test, DefaultRecordBeginsWithVersionsMaskAndEmbeddedRecords) {
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    const std::string text = write_text(r.get());
    const std::string head = header_text(r.get());
    // With position 0, rfind can match only at the very start, so this is a prefix test. The
    // second line holds the component mask, then switch_a and common_material, both 1 by default.
    EXPECT_EQ(text.rfind(" 19\n 790271 1 1\n", 0), 0u);
    EXPECT_EQ(text.rfind(head, 0), 0u) << "items 1 to 6: versions, mask, switches, safety, material, loads";
}

TEST_F(File_Test, FailingStreamEndsTheWriteWithOne) {
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    FILE *f = std::tmpfile();
    // Opening the descriptor's path again gives a second stream on the same temporary file, this
    // time for reading only, so output to it fails. With descriptor 5 the path is /proc/self/fd/5.
    // The first stream has to stay open until then, because the path exists only as long as its
    // descriptor does.
    const std::string name = "/proc/self/fd/" + std::to_string(fileno(f));
    FILE *readonly = std::fopen(name.c_str(), "r");
    ASSERT_NE(readonly, nullptr);
    EXPECT_EQ(Anschluss_Write_Record(readonly, r.get()), 1);
    // A null stream is reported with the same code as a failed write and must not be dereferenced.
    EXPECT_EQ(Anschluss_Write_Record(nullptr, r.get()), 1);
    std::fclose(readonly);
    std::fclose(f);
}

TEST_F(File_Test, RoundTripKeepsEveryWrittenField) {
    Record_Holder r, once, back;
    fill_two_sided(r.get());
    // The copy is taken before the write and compared byte by byte afterwards. It covers the
    // geometry only, not the loads, the print settings or the switches outside it.
    Anschluss_Geometry before = r->geometry;
    const std::string original = write_text(r.get());
    // The writer leaves the record as it was.
    EXPECT_EQ(std::memcmp(&before, &r->geometry, sizeof before), 0);
    // The material reader derives the plates' strengths anew, so the text is stable from the
    // first read on.
    ASSERT_EQ(read_text(original, once.get()), 0);
    const std::string first = write_text(once.get());
    ASSERT_EQ(read_text(first, back.get()), 0);
    // Equal texts prove that a second pass changes nothing, but a value lost in the first read
    // would be missing from both. The field checks below close that gap by comparing with the
    // numbers set in fill_two_sided.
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
    // An assertion rather than an expectation, because the lines below index into the cases and
    // need them to be there.
    ASSERT_EQ(back->loads.count, 2);
    EXPECT_EQ(back->loads.kind, 1);
    EXPECT_STREQ(back->loads.cases_axes[0].name, "LK1");
    EXPECT_DOUBLE_EQ(back->loads.cases_axes[0].values[1], 1.0e8);
}

TEST_F(File_Test, NewerVersionsAreRefusedWithTheNotice) {
    Record_Holder r, back;
    Anschluss_Init_Record(r.get());
    const std::string text = write_text(r.get());
    // The header text ends in a space, 52 and a newline, four characters, so this offset points at
    // the geometry version itself. Searching from here cannot hit an equal token inside the
    // safety, material or load data.
    const std::size_t g_at = header_text(r.get()).size() - 4;
    // Each text raises just one version by one, 19 to 20 or 52 to 53, so each of the two checks
    // has to refuse by itself.
    for (const std::string &newer : {replaced(text, " 19\n", " 20\n"), replaced(text, " 52\n", " 53\n", g_at)}) {
        for (int quiet : {0, 1}) {
            // Boxes stay in the log. Without clearing it, the notice from the pass with quiet 0
            // would still be found in the pass with quiet 1.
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
    // The text stops right after the version, so nothing else can be read. Code 2 sets this case
    // apart from a refusal, and the record must then write the same text as a freshly initialised
    // one.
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
    // The search begins behind the header so that the same three numbers there cannot be taken for
    // the row line.
    const std::size_t at = text.find(rows_line, header_text(r.get()).size());
    ASSERT_NE(at, std::string::npos);
    // Keeps the line's form but sets one shear row and 25 rows, which tries the upper limit; the
    // strap count of -1 further down tries the lower one.
    EXPECT_EQ(read_text(replaced(text, rows_line, " 0 1 25\n", at), back.get()), 1);
    // The numbers are the strap's presence 0, its row count 3, the thread switch 0 and the width
    // 200. The leading newline ties the match to the start of a line.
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
    // The same record becomes a splice by changing only its kind and the right side's connection
    // type, so the two texts serve as a matched pair for the filter.
    r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    r->geometry.right.connection_type = ANSCHLUSS_COVER_PLATES;
    const std::string splice = write_text(r.get());
    const std::string nicht = cp("Die Importdaten können nicht aus dem Programm QV-SPLICE - Laschenstoß übernommen werden!");
    Konsole_Import_Mode = 1;
    EXPECT_EQ(read_text(splice, back.get()), 1);
    EXPECT_TRUE(box_shown(nicht));
    EXPECT_EQ(read_text(plain, back.get()), 0);
    // Removes the box of the first refusal; otherwise the check for an empty list below would fail
    // although quiet mode showed nothing.
    plat::headless::clear_log();
    Rec_Quiet_Mode = 1;
    // Quiet mode suppresses the message only: the import is still refused with 1.
    EXPECT_EQ(read_text(splice, back.get()), 1);
    EXPECT_TRUE(plat::headless::boxes().empty());
    // Without the import flag the file is read as it is.
    Konsole_Import_Mode = 0;
    EXPECT_EQ(read_text(splice, back.get()), 0);
}

TEST_F(File_Test, FuzzCorpusReplays) {
    Replay_Corpus("anschluss_file_corpus", Anschluss_File_Fuzz_One);
}

namespace {

// The layout of an older file, item by item as the file tables give it, written with the real
// writers of the embedded records: what files of record version V and geometry version G held.
struct Old_Layout {
    FILE *f;
    // G selects the geometry items and V the lines at the end of the file. With G 47, for example,
    // the left side (from 38) and the strap (from 44) are written, but not the right side's rib
    // position (from 49).
    int V, G;
    // Writes one side's beam block, for the right side in every version and for the left from 38
    // on. The order of the statements is the file format, so a new item belongs at its place in
    // the sequence, under its own threshold.
    void beam(Anschluss_Side &s) {
        EXPECT_EQ(Profile_Write(f, &s.beam), 0);
        std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf %lf\n", s.stiffeners, s.beam_angle, s.haunch_angle,
                     s.haunch_length, s.haunch_web_thickness, s.haunch_flange_width, s.haunch_flange_thickness,
                     s.haunch_weld);
        if (G >= 3) {
            EXPECT_EQ(Plate_Write(f, &s.stiffener_plate), 0);
            std::fprintf(f, " %lf %lf", s.stiffener_weld_flange, s.stiffener_weld_web);
            if (G >= 9) std::fprintf(f, " %lf", s.stiffener_recess);
        }
        if (G >= 11) {
            EXPECT_EQ(Plate_Write(f, &s.beam_splice_plate), 0);
            // The three closing zeros fill places in the file for which no field is written here.
            std::fprintf(f, " %d %lf %lf %lf 0 0 0", s.beam_splice, s.beam_splice_edge_side, s.beam_splice_edge_top,
                         s.beam_splice_pitch);
        }
        if (G >= 14) std::fprintf(f, " %d %lf\n", s.haunch_rolled, s.haunch_root_radius);
        if (G >= 15) {
            EXPECT_EQ(Plate_Write(f, &s.web_plate), 0);
            std::fprintf(f, " %d %lf\n", s.web_plate_count, s.web_plate_weld);
            if (G >= 29 && G <= 37) {
                EXPECT_EQ(Profile_Write(f, &s.haunch_section), 0);  // read and dropped
            }
        }
        if (G >= 39) std::fprintf(f, " %d\n", s.haunch_both_flanges);
        if (G >= 40) {
            EXPECT_EQ(Plate_Write(f, &s.diagonal_plate), 0);
        }
        // The haunch section returns here as a value that counts, whereas versions 29 to 37 held
        // one at an earlier place. No version writes both.
        if (G >= 48) {
            std::fprintf(f, " %d\n", s.haunch_from_section);
            EXPECT_EQ(Profile_Write(f, &s.haunch_section), 0);
        }
        if (G >= 51) std::fprintf(f, " %lf %lf %d\n", s.diagonal_weld_flange, s.diagonal_weld_web, s.diagonal_type);
    }
    // Follows the file from top to bottom: header, column, right side with the shared joint data,
    // left side, strap, print settings and finally the lines that depend on V. It changes nothing
    // in the record.
    void write(Anschluss_Record *r) {
        Anschluss_Geometry &g = r->geometry;
        Anschluss_Column &c = g.column;
        Anschluss_Side &R = g.right, &L = g.left;
        std::fprintf(f, " %d\n %d %d %d\n", V, r->component_mask, r->switch_a, r->common_material);
        EXPECT_EQ(Safety_Write(f, &r->safety), 0);
        EXPECT_EQ(Mat_Write(f, &r->material), 0);
        EXPECT_EQ(Last_Write_Set(f, &r->loads), 0);
        std::fprintf(f, " %d\n", G);
        EXPECT_EQ(Profile_Write(f, &c.section), 0);
        EXPECT_EQ(Plate_Write(f, &c.web_plate), 0);
        EXPECT_EQ(Plate_Write(f, &c.stiffener_plate), 0);
        std::fprintf(f, " %d %d %lf %lf %lf %lf", c.web_plate_count, c.stiffeners, c.stiffener_recess,
                     c.stiffener_weld_flange, c.web_plate_weld, c.stiffener_weld_web);
        // Versions 7 to 37 had one more number here. A reader that does not step over it would
        // take every following value one place too early.
        if (G >= 7 && G <= 37) std::fprintf(f, " 0");
        if (G >= 43) std::fprintf(f, " %d", c.stiffener_switch);
        if (G >= 10) {
            EXPECT_EQ(Plate_Write(f, &c.diagonal_plate), 0);
            // Fill values for places used only up to version 37. Version 21 has two of them,
            // versions 27 to 37 all three.
            if (G >= 21 && G <= 37) std::fprintf(f, " 1.5 2.5");
            if (G >= 27 && G <= 37) std::fprintf(f, " 3.5");
        }
        if (G >= 51) std::fprintf(f, " %lf %lf %d\n", c.diagonal_weld_flange, c.diagonal_weld_web, c.diagonal_type);
        beam(R);
        std::fprintf(f, " %d %d %d\n", g.kind, R.connection_type, g.sides);
        EXPECT_EQ(Plate_Write(f, &R.end_plate), 0);
        EXPECT_EQ(Profile_Write(f, &R.cleat_section), 0);
        std::fprintf(f, " %lf %lf %lf %lf %d %lf %lf %lf %d", R.end_plate_overhang_top, R.end_plate_overhang_bottom,
                     R.cleat_length, R.cleat_gap, R.tension_rows_top, R.edge_side, R.edge_top, R.column_end_distance,
                     g.geometry_switch_g);
        std::fprintf(f, " %d %lf %lf %d %d %d\n", R.cleat_rows, R.cleat_edge, R.cleat_pitch, R.packing_present,
                     R.shear_rows_top, R.rows);
        // There is one pitch fewer than rows: three rows give two numbers, and a single row or
        // none gives an empty line. Writing the condition as k + 1 also holds for a count of 0.
        for (int k = 0; k + 1 < R.rows; ++k) std::fprintf(f, " %lf", R.pitch[k]);
        std::fprintf(f, "\n %d\n", R.thread_in_shear);
        EXPECT_EQ(Plate_Write(f, &R.packing_plate), 0);
        EXPECT_EQ(Bolt_Write(f, &R.bolts), 0);
        for (Weld_Record *w : {&R.weld_top, &R.weld_web, &R.weld_bottom}) EXPECT_EQ(WeldChk_Write_Weld(f, w), 0);
        // Items 40 to 46 for G of 8 and above, 47 to 52 for G of 25 and above: the files used
        // here are all newer than those thresholds.
        std::fprintf(f, " %d %d %d %d %lf %d %d %d %d\n", R.tension_rows_bottom, R.slip_class, R.splice_weld_sides,
                     R.bolts_per_row, R.inner_bolt_spacing, R.shear_rows_bottom, g.four_bolt_method,
                     g.rows_individually, g.geometry_switch_j);
        EXPECT_EQ(Plate_Write(f, &g.tension_plate), 0);
        std::fprintf(f, " %d %lf %lf 0 %d %lf\n", g.sub_kind, g.strap_weld_web, g.strap_weld_flange, R.layer_type,
                     R.layer_safety);
        EXPECT_EQ(Plate_Write(f, &R.layer_plate), 0);
        std::fprintf(f, " %lf %d %d %d %d %lf %d %d %d %lf %lf\n", R.layer_preload, R.layer_bolt_forces,
                     g.geometry_switch_m, g.geometry_switch_h, g.geometry_switch_k, R.contact_share,
                     g.geometry_switch_l, g.geometry_switch_b, R.rib, R.rib_weld, R.rib_recess);
        EXPECT_EQ(Plate_Write(f, &R.rib_plate), 0);
        std::fprintf(f, " %lf %d %lf %lf %lf\n", R.layer_edge_distance, g.geometry_switch_n, g.splice_gap,
                     g.splice_height_offset, g.web_plates_offset);
        for (Lasche_Set *s : {&g.plates_top, &g.plates_web, &g.plates_bottom}) EXPECT_EQ(Lasche_Write_Set(f, s), 0);
        std::fprintf(f, " %d %d %d %d %lf %d %d %d\n", g.auto_groups, g.geometry_switch_d, g.web_plates_centred,
                     g.contact_compression, g.strap_thickness, g.head_plate_effective, g.geometry_switch_o,
                     g.geometry_switch_q);
        // Here each row has its own pair of bolt count and position, so three rows give six
        // numbers, unlike the pitches with two.
        for (int k = 0; k < R.rows; ++k) std::fprintf(f, " %d %d", R.row_bolts[k], R.row_position[k]);
        std::fprintf(f, "\n");
        if (G >= 41) std::fprintf(f, " %lf", R.transfer_parameter);
        if (G >= 45) std::fprintf(f, " %d", R.side_switch);
        EXPECT_EQ(Plate_Write(f, &g.intermediate_plate), 0);
        std::fprintf(f, " %lf %lf %d %d %d %d\n", g.intermediate_overhang_top, g.intermediate_overhang_bottom,
                     g.group_reference, g.mnv_interaction, g.geometry_switch_s, g.geometry_switch_t);
        if (G >= 38)
            std::fprintf(f, " %lf %d %lf %lf %lf\n", g.top_edge_offset, R.intermediate_stiffener,
                         R.intermediate_stiffener_distance, R.intermediate_stiffener_length,
                         R.intermediate_stiffener_thickness);
        if (G >= 49) {
            EXPECT_EQ(Bolt_Write(f, &R.cleat_bolts), 0);
            std::fprintf(f, " %d %d\n", R.cleat_thread_in_shear, R.rib_position);
        }
        // The left side has an order of its own, so it cannot share the right side's code: its
        // thread switch follows the welds, for example, and its layer and rib plates stand
        // together.
        if (G >= 38) {
            beam(L);
            EXPECT_EQ(Plate_Write(f, &L.end_plate), 0);
            EXPECT_EQ(Profile_Write(f, &L.cleat_section), 0);
            std::fprintf(f, " %d %lf %lf %lf %lf %d %lf %lf %lf", L.connection_type, L.end_plate_overhang_top,
                         L.end_plate_overhang_bottom, L.cleat_length, L.cleat_gap, L.tension_rows_top, L.edge_side,
                         L.edge_top, L.column_end_distance);
            std::fprintf(f, " %d %lf %lf %d %d %d\n", L.cleat_rows, L.cleat_edge, L.cleat_pitch, L.packing_present,
                         L.shear_rows_top, L.rows);
            for (int k = 0; k + 1 < L.rows; ++k) std::fprintf(f, " %lf", L.pitch[k]);
            std::fprintf(f, "\n");
            EXPECT_EQ(Plate_Write(f, &L.packing_plate), 0);
            EXPECT_EQ(Bolt_Write(f, &L.bolts), 0);
            for (Weld_Record *w : {&L.weld_top, &L.weld_web, &L.weld_bottom}) EXPECT_EQ(WeldChk_Write_Weld(f, w), 0);
            std::fprintf(f, " %d %d %d %d %d %lf %d\n", L.thread_in_shear, L.tension_rows_bottom, L.slip_class,
                         L.splice_weld_sides, L.bolts_per_row, L.inner_bolt_spacing, L.shear_rows_bottom);
            EXPECT_EQ(Plate_Write(f, &L.layer_plate), 0);
            EXPECT_EQ(Plate_Write(f, &L.rib_plate), 0);
            std::fprintf(f, " %d %lf %lf %d %lf %d %lf %lf %lf %d %lf %lf %lf\n", L.layer_type, L.layer_safety,
                         L.layer_preload, L.layer_bolt_forces, L.contact_share, L.rib, L.rib_weld, L.rib_recess,
                         L.layer_edge_distance, L.intermediate_stiffener, L.intermediate_stiffener_distance,
                         L.intermediate_stiffener_length, L.intermediate_stiffener_thickness);
            for (int k = 0; k < L.rows; ++k) std::fprintf(f, " %d %d", L.row_bolts[k], L.row_position[k]);
            std::fprintf(f, "\n %lf", L.transfer_parameter);
            if (G >= 45) std::fprintf(f, " %d", L.side_switch);
            // The left side's rib position starts with version 48, the right side's only with 49.
            // A version 48 file therefore holds one but not the other, which the test of old
            // geometry versions relies on.
            if (G >= 48) std::fprintf(f, " %d\n", L.rib_position);
            if (G >= 49) {
                EXPECT_EQ(Bolt_Write(f, &L.cleat_bolts), 0);
                std::fprintf(f, " %d\n", L.cleat_thread_in_shear);
            }
        }
        if (G >= 44) {
            std::fprintf(f, " %d %d %d %lf %lf %lf %lf\n", g.strap_present, g.strap_rows, g.strap_thread_in_shear,
                         g.strap_width, g.strap_length, g.strap_edge_side, g.strap_edge_end);
            // Again one pitch fewer than rows, as for the bolt rows of the sides.
            for (int k = 0; k + 1 < g.strap_rows; ++k) std::fprintf(f, " %lf", g.strap_pitch[k]);
            std::fprintf(f, "\n");
            EXPECT_EQ(Bolt_Write(f, &g.strap_fastener), 0);
        }
        if (G >= 47) std::fprintf(f, " %d\n", g.axial_force_ignored);
        if (G >= 52)
            std::fprintf(f, " %d %d %d %lf\n", g.geometry_switch_v, g.geometry_switch_w, g.geometry_switch_x,
                         g.geometry_value_y);
        EXPECT_EQ(Oliprops_Write(f, &r->print), 0);
        std::fprintf(f, " %d %d %d %d %d %d\n", r->switch_e, r->switch_h, r->switch_i, r->switch_j, r->weld_check,
                     r->selection_by_mask);
        // The thresholds add up: V 0 ends before this line, V 1 adds it, V 2 adds the next one and
        // V 19 the last block. Values from 3 to 18 give the same text as 2 apart from the number;
        // the tests here use 0 and 19.
        if (V >= 1) std::fprintf(f, " %d %d %d\n", r->weld_method, r->switch_g, r->switch_k);
        if (V >= 2) std::fprintf(f, " %d %d\n", r->section_check, r->calc_method);
        if (V >= 19) {
            std::fprintf(f, " %d 0 %d %d %d %d %d %d %d\n", r->component_1_switch, r->switch_l, r->switch_n,
                         r->switch_m, r->switch_o, r->keep_settings, r->common_fastener, r->switch_c);
            EXPECT_EQ(Bolt_Write(f, &r->fastener), 0);
            std::fprintf(f, " 1 0.0 %d %d %d %d %d\n", r->switch_q, r->switch_s, r->switch_r, r->switch_p,
                         r->program_mode);
        }
    }
};

std::string old_text(Anschluss_Record *r, int V, int G) {
    // The layout object only borrows the stream and lives for this one call.
    return written_text([&](FILE *f) { Old_Layout{f, V, G}.write(r); });
}

} // namespace

TEST_F(File_Test, OldGeometryVersionsFillTheLeftSideAndTheRibPosition) {
    Record_Holder r, back;
    fill_two_sided(r.get());
    // The file values are set to 1 so that a 2 after reading must come from the reader's rule for
    // old versions.
    r->geometry.right.rib_position = 1;
    r->geometry.left.rib_position = 1;
    // Sets the right side's second pitch apart from the left side's 120. After reading version 37,
    // a left pitch of 130 can only have been copied from the right.
    r->geometry.right.pitch[1] = 130;
    // G 37: no left side in the file; it becomes the right side.
    ASSERT_EQ(read_text(old_text(r.get(), 19, 37), back.get()), 0);
    EXPECT_DOUBLE_EQ(back->geometry.left.pitch[1], 130);
    EXPECT_DOUBLE_EQ(back->geometry.left.end_plate_overhang_top, back->geometry.right.end_plate_overhang_top);
    EXPECT_EQ(back->geometry.left.rib_position, 2);
    // Without a strap in the file the count stays 0, and what the writer makes of it reads back.
    EXPECT_EQ(back->geometry.strap_rows, 0);
    Record_Holder again;
    // Version 37 lies below 44 and so brings no strap. The second pass makes sure that the
    // resulting count of 0 does not yield a file the reader refuses.
    EXPECT_EQ(read_text(write_text(back.get()), again.get()), 0);
    // G 47: rib position 2 on both sides; 0 on the right of a kind-3 sub-kind-2 file.
    ASSERT_EQ(read_text(old_text(r.get(), 19, 47), back.get()), 0);
    EXPECT_DOUBLE_EQ(back->geometry.left.pitch[1], 120);
    EXPECT_EQ(back->geometry.right.rib_position, 2);
    EXPECT_EQ(back->geometry.left.rib_position, 2);
    // G 48: 2 on the right, the stored value on the left.
    ASSERT_EQ(read_text(old_text(r.get(), 19, 48), back.get()), 0);
    EXPECT_EQ(back->geometry.right.rib_position, 2);
    EXPECT_EQ(back->geometry.left.rib_position, 1);
}

TEST_F(File_Test, KindThreeSubKindTwoOfVersion47HasNoRibPositionOnTheRight) {
    Record_Holder r, back;
    CurOb_Set_Application_Number(APP_FRAME_CORNER);
    Anschluss_Program_Kind = 2;
    Anschluss_Init_Record(r.get());
    r->geometry.kind = ANSCHLUSS_KIND_HEAD;
    r->geometry.sub_kind = 2;
    // Version 47 is the last one without a rib position on either side, so the 0 expected below
    // comes from the reader's rule and not from the file.
    const std::string text = old_text(r.get(), 19, 47);
    ASSERT_EQ(read_text(text, back.get()), 0);
    // If kind or sub-kind changed during reading, the special case would not apply and the result
    // below would say nothing, so the test stops here.
    ASSERT_EQ(back->geometry.kind, ANSCHLUSS_KIND_HEAD);
    ASSERT_EQ(back->geometry.sub_kind, 2);
    EXPECT_EQ(back->geometry.right.rib_position, 0);
}

TEST_F(File_Test, SingleRowsHoldNoPitches) {
    Record_Holder r, back;
    fill_two_sided(r.get());
    // The counts are lowered after the data check in fill_two_sided, and the shear row count keeps
    // its 3. That is why the line searched for below ends in 3 and 1.
    r->geometry.right.rows = 1;
    r->geometry.left.rows = 1;
    r->geometry.strap_rows = 1;
    const std::string text = write_text(r.get());
    ASSERT_EQ(read_text(text, back.get()), 0);
    EXPECT_EQ(back->geometry.right.rows, 1);
    EXPECT_EQ(back->geometry.strap_rows, 1);
    // Item 34 ends the line with the row count, and item 35 is an empty line.
    EXPECT_NE(text.find(" 3 1\n\n"), std::string::npos);
}

TEST_F(File_Test, RecordVersionZeroTakesTheHeaderDefaults) {
    Record_Holder r, back;
    fill_two_sided(r.get());
    // This 0 does stand in the version 0 file, as the header is written for every V, so reading
    // back 1 shows that the reader replaces it. The other two switches appear only from V 19 on.
    r->switch_a = 0;
    r->common_fastener = 0;
    r->keep_settings = 0;
    r->geometry.right.bolts.size = 7;
    ASSERT_EQ(read_text(old_text(r.get(), 0, 52), back.get()), 0);
    EXPECT_EQ(back->switch_a, 1);
    EXPECT_EQ(back->keep_settings, 1);
    EXPECT_EQ(back->common_fastener, 1);
    // Compared with the right side's bolts as read rather than with the literal 7: what matters is
    // that the common fastener is taken from them, as the file holds none.
    EXPECT_EQ(back->fastener.size, back->geometry.right.bolts.size);
}

TEST_F(File_Test, OptionQuestionsAreAskedOnlyOutsideQuietAndImport) {
    Record_Holder r, back;
    fill_two_sided(r.get());
    r->geometry.geometry_switch_t = 1;
    r->geometry.geometry_switch_h = 1;
    // Written by a program of kind 1, read by one of kind 2.
    const std::string text = old_text(r.get(), 19, 49);
    // Set only after the text is built, so that writing happens under kind 1 and reading under
    // kind 2, the change that raises the questions.
    Anschluss_Program_Kind = 2;
    plat::headless::begin_test(1);
    plat::headless::script("answer yes\nanswer yes\n");
    ASSERT_EQ(read_text(text, back.get()), 0);
    // No answer may be left over, so both questions were really asked; answering yes turns off
    // both switches.
    EXPECT_EQ(plat::headless::script_left(), 0);
    EXPECT_TRUE(box_shown(cp("lokalen Schubtragfähigkeit")));
    EXPECT_TRUE(box_shown(cp("lokalen Schweißnahttragfähigkeit")));
    EXPECT_EQ(back->geometry.geometry_switch_t, 0);
    EXPECT_EQ(back->geometry.geometry_switch_h, 0);
    // The first pass sets only quiet mode, the second only import mode, so each flag has to
    // suppress the questions alone. The switch from the file then keeps its 1.
    for (int mode = 0; mode < 2; ++mode) {
        plat::headless::begin_test(1);  // a box would stop the test: none may be shown
        Rec_Quiet_Mode = mode == 0;
        Konsole_Import_Mode = mode == 1;
        ASSERT_EQ(read_text(text, back.get()), 0);
        EXPECT_EQ(back->geometry.geometry_switch_h, 1);
        EXPECT_TRUE(plat::headless::boxes().empty());
    }
}

// Every real of a connection file (the header's safety factors, material and loads, the plates,
// sections, bolts and welds, the geometry's own reals): nan, an infinity, a number too large for a
// double and one beyond any real component are refused. The file is a two-sided joint as the
// connection's own writer writes it.
TEST_F(File_Test, EveryRealOfTheFileIsBoundedAndFinite) {
    // Keeps the many refused reads below from showing message boxes.
    Rec_Quiet_Mode = 1;
    Record_Holder r;
    fill_two_sided(r.get());
    std::string text;
    {
        Record_Holder once;
        // One pass through the reader gives the stable text, whose plate strengths are already
        // derived, so each damaged copy differs from a readable file in one token only.
        ASSERT_EQ(read_text(write_text(r.get()), once.get()), 0);
        text = write_text(once.get());
    }
    // the tokens with their offsets; reals are those the writer gives a decimal point
    std::vector<std::pair<size_t, size_t>> reals;
    // Splits the text at white space and keeps each token's offset and length. The cast to
    // unsigned char is needed because isspace is undefined for negative values, which letters
    // outside ASCII may give.
    for (size_t i = 0; i < text.size();) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        const std::string token = text.substr(i, j - i);
        // A real needs a point and otherwise only digits and minus signs. This leaves out integers
        // such as 19 and names such as LK1, while a load of 1.0e8 printed in fixed form is
        // included.
        if (token.find('.') != std::string::npos && token.find_first_not_of("-0123456789.") == std::string::npos)
            reals.push_back({i, j - i});
        i = j;
    }
    // Guards against an empty pass: if the token filter matched little or nothing, the loop below
    // would succeed without testing much.
    ASSERT_GT(reals.size(), 100u);
    for (const auto &[at, length] : reals)
        for (const char *bad : {"nan", "-inf", "1e999", "1e300", "-1e300"}) {
            // Every trial starts from the intact text. The replacement may be longer or shorter
            // than the token, and on a shared copy it would shift all later offsets.
            std::string damaged = text;
            damaged.replace(at, length, bad);
            // A new record per trial keeps what a refused read left behind from affecting the next
            // one.
            Record_Holder back;
            EXPECT_EQ(read_text(damaged, back.get()), 1) << "offset " << at << " (" << text.substr(at, length)
                                                          << ") as " << bad;
        }
}

}  // namespace BRACKET_TEST_FILE_ID
