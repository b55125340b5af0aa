// Versioned data files: a whole file written by the writer and read by a program whose record
// has a newer field, the field forms ('t' blanks, empty texts, blobs, comments), the version
// checks, bounded texts and nesting, and the backup files with their recovery question.
#include "data_io.h"

#include "plat_headless.h"
#include "plat_script.h"
#include "stream_capture.h"
#include "temp_dir.h"

#include "file_text.h"
#include "mem_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A record as the materials records use the format: a grade name, a strength, a count, a class
// letter, a remark; version 1.3 adds a factor.
struct Grade {
    char name[DATAIO_TEXT_SIZE];
    double fck;
    int count;
    char cls;
    char remark[DATAIO_TEXT_SIZE];
    double factor;  // since 1.3
};

void write_grade(const Grade &g) {
    EXPECT_EQ(DataIO_Write_Record_Version(1.2), 0);
    EXPECT_EQ(DataIO_Write_Field(g.name, 's'), 0);
    EXPECT_EQ(DataIO_Write_Field(&g.fck, 'd'), 0);
    EXPECT_EQ(DataIO_Write_Field(&g.count, 'i'), 0);
    EXPECT_EQ(DataIO_Write_Comment("Klasse und Bemerkung"), 0);
    EXPECT_EQ(DataIO_Write_Field(&g.cls, 'c'), 0);
    EXPECT_EQ(DataIO_Write_Field(g.remark, 't'), 0);
    DataIO_End_Record();
}

// The reader of program version 1.3.
int read_grade(Grade *g) {
    if (DataIO_Push_Record_Version(1.3) != 0) return 1;
    int r = DataIO_Read_Field(g->name, 's', 1.0, 0) | DataIO_Read_Field(&g->fck, 'd', 1.0, 0) |
            DataIO_Read_Field(&g->count, 'i', 1.1, 0) | DataIO_Read_Field(&g->cls, 'c', 1.2, 0) |
            DataIO_Read_Field(g->remark, 't', 1.2, 0) | DataIO_Read_Field(&g->factor, 'd', 1.3, 0.85);
    DataIO_Pop_Record_Version();
    return r;
}

TEST(DataIOFile, WholeFileReadByNewerProgram) {
    Grade a{"C30/37", 30.0, 3, 'B', "mit Blank und mehr", 0}, b{"C50/60", 50.0, -2, 'X', "", 0};
    std::string text = test_support::written([&](FILE *f) {
        EXPECT_EQ(DataIO_Write_File_Version(f, 1.0), 0);
        write_grade(a);
        write_grade(b);
    });
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), " 1.000000  # Datenversionsnummer\n");
    EXPECT_NE(text.find(" 1.200000 # Strukturversionsnummer\n C30/37  3.000000e+01  3 # Klasse und Bemerkung\n B "
                        " mit\x8C" "Blank\x8C" "und\x8C" "mehr \n"),
              std::string::npos);
    EXPECT_NE(text.find(" !\xA7$%&/()=? "), std::string::npos);  // the empty 't' field

    Mem_Reader r(text);
    ASSERT_EQ(DataIO_Read_File_Version(r.f, 1.5), 0);
    Grade ra{}, rb{};
    ASSERT_EQ(read_grade(&ra), 0);
    ASSERT_EQ(read_grade(&rb), 0);
    EXPECT_STREQ(ra.name, "C30/37");
    EXPECT_EQ(ra.fck, 30.0);
    EXPECT_EQ(ra.count, 3);
    EXPECT_EQ(ra.cls, 'B');
    EXPECT_STREQ(ra.remark, "mit Blank und mehr");
    EXPECT_EQ(ra.factor, 0.85);  // not stored at 1.2: the default
    EXPECT_STREQ(rb.name, "C50/60");
    EXPECT_EQ(rb.count, -2);
    EXPECT_EQ(rb.cls, 'X');
    EXPECT_STREQ(rb.remark, "");
    EXPECT_EQ(DataIO_Record_Version(), 1.0);
}

// Fields of a record older than the field get their defaults; an older layout without version
// line is read again from a remembered position; placeholders and skipped fields.
TEST(DataIOFile, DefaultsSkipsAndPlaceholders) {
    std::string text = test_support::written([](FILE *f) {
        EXPECT_EQ(DataIO_Write_File_Version(f, 1.0), 0);
        EXPECT_EQ(DataIO_Write_Record_Version(1.0), 0);
        for (int t : std::initializer_list<int>{'c', 'd', 'i', 's', 't'}) EXPECT_EQ(DataIO_Write_Placeholder(t), 0);
        DataIO_End_Record();
    });
    EXPECT_NE(text.find(" *  -1.000000e+00  0  ***  *** "), std::string::npos);
    Mem_Reader r(text);
    ASSERT_EQ(DataIO_Read_File_Version(r.f, 1.0), 0);
    ASSERT_EQ(DataIO_Push_Record_Version(1.0), 0);
    EXPECT_EQ(DataIO_Skip_Field_Current('c'), 0);
    double d = 0;
    EXPECT_EQ(DataIO_Read_Field(&d, 'd', 1.0, 0), 0);
    EXPECT_EQ(d, -1.0);
    long at = DataIO_Tell();
    EXPECT_EQ(DataIO_Read_Int_Field(1.0, 0), 0);
    EXPECT_EQ(DataIO_Seek(at), 0);
    EXPECT_EQ(DataIO_Read_Int(), 0);
    EXPECT_EQ(DataIO_Skip_Field('s', 1.0), 0);
    char t[DATAIO_TEXT_SIZE];
    EXPECT_EQ(DataIO_Read_Text_Field(t, 1.0, "egal"), 0);
    EXPECT_STREQ(t, "***");
    // newer than the record: defaults, nothing read
    int i = 5;
    char c = 'q';
    EXPECT_EQ(DataIO_Read_Field(&i, 'i', 1.1, 2.5), 0);
    EXPECT_EQ(i, 3);  // rounded half away from zero
    EXPECT_EQ(DataIO_Read_Field(&i, 'i', 1.1, -2.5), 0);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(DataIO_Read_Field(&c, 'c', 1.1, 0), 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(DataIO_Read_Text_Field(t, 1.01, "vorgabe"), 0);
    EXPECT_STREQ(t, "vorgabe");
    EXPECT_EQ(DataIO_Read_Int_Field(2.0, 6.6), 7);
    EXPECT_EQ(DataIO_Read_Field(&i, 'x', 1.0, 0), 1);
    EXPECT_EQ(DataIO_Read_Field(&i, 'i', 1.0, 0), 1);  // nothing left to read
    DataIO_Pop_Record_Version();
}

TEST(DataIOFile, VersionChecks) {
    struct Case {
        const char *file;
        double program;
        int result;
    } cases[] = {{" 1.000000  # Datenversionsnummer\n", 1.5, 0},
                 {" -1.000000  # Datenversionsnummer\n", 1.5, -1},
                 {"# nur ein Kommentar\n", 1.5, 1},
                 {" 2.000000  # Datenversionsnummer\n", 1.5, 2}};
    for (const Case &c : cases) {
        plat::headless::clear_log();
        plat::headless::queue_ok();
        Mem_Reader r(c.file);
        EXPECT_EQ(DataIO_Read_File_Version(r.f, c.program), c.result) << c.file;
        if (c.result == 2) {
            ASSERT_EQ(plat::headless::boxes().size(), 1u);
            EXPECT_NE(plat::headless::log_text().find("Alte Programmversion -> kann Daten nicht lesen!"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(plat::headless::boxes().empty());
            plat::headless::script("");  // the unused ok
        }
    }
    // a record newer than the program
    plat::headless::queue_ok();
    Mem_Reader r(" 1.0\n 1.4 # Strukturversionsnummer\n");
    ASSERT_EQ(DataIO_Read_File_Version(r.f, 1.0), 0);
    EXPECT_EQ(DataIO_Push_Record_Version(1.3), 2);
    DataIO_Pop_Record_Version();
}

// A 300-character token in a 't' field keeps 254 characters and the next field reads right;
// records nested deeper than the version stack fail with 1 instead of writing past it.
TEST(DataIOFile, BoundedTextsAndNesting) {
    std::string token(300, 'x');
    Mem_Reader r(" 1.0\n 1.0\n " + token + "  " + token + "  42 \n");
    ASSERT_EQ(DataIO_Read_File_Version(r.f, 1.0), 0);
    ASSERT_EQ(DataIO_Push_Record_Version(1.0), 0);
    char t[DATAIO_TEXT_SIZE + 8];
    std::memset(t, 'G', sizeof t);
    EXPECT_EQ(DataIO_Read_Field(t, 't', 1.0, 0), 0);
    EXPECT_EQ(std::strlen(t), 254u);
    EXPECT_EQ(t[DATAIO_TEXT_SIZE], 'G');  // nothing written past the destination
    EXPECT_EQ(DataIO_Read_Field(t, 's', 1.0, 0), 0);
    EXPECT_EQ(std::strlen(t), 254u);
    EXPECT_EQ(DataIO_Read_Int_Field(1.0, 0), 42);
    DataIO_Pop_Record_Version();

    std::string nested = " 1.0\n";
    for (int i = 0; i < 25; ++i) nested += " 1.0 # Strukturversionsnummer\n";
    Mem_Reader n(nested);
    ASSERT_EQ(DataIO_Read_File_Version(n.f, 1.0), 0);
    for (int level = 1; level < DATAIO_LEVELS; ++level) EXPECT_EQ(DataIO_Push_Record_Version(1.0), 0) << level;
    EXPECT_EQ(DataIO_Push_Record_Version(1.0), 1);  // the 20th nested record
    EXPECT_EQ(DataIO_Push_Record_Version(1.0), 1);  // and the 21st
    DataIO_Set_Record_Version(7.0);                 // nothing to overwrite out there
    EXPECT_EQ(DataIO_Record_Version(), 1.0);
    for (int i = 0; i < 21; ++i) DataIO_Pop_Record_Version();
    EXPECT_EQ(DataIO_Record_Version(), 1.0);  // back at the data version
}

TEST(DataIOFile, TextCodingAndBlobs) {
    char t[DATAIO_TEXT_SIZE] = "a b";
    EXPECT_EQ(DataIO_Encode_Text(t), 3);
    EXPECT_STREQ(t, "a\x8C" "b");
    EXPECT_EQ(DataIO_Decode_Text(t), 3);
    EXPECT_STREQ(t, "a b");
    t[0] = '\0';
    DataIO_Encode_Text(t);
    EXPECT_STREQ(t, "\x8C");
    EXPECT_EQ(DataIO_Decode_Text(t), 0);  // a lone blank is the empty text

    const std::string blob = "zwei\nZeilen mit # und  Blanks";
    std::string text = test_support::written([&](FILE *f) {
        EXPECT_EQ(DataIO_Write_File_Version(f, 1.0), 0);
        EXPECT_EQ(DataIO_Write_Record_Version(1.0), 0);
        EXPECT_EQ(DataIO_Write_Blob(blob.c_str()), 0);
        EXPECT_EQ(DataIO_Write_Blob(nullptr), 0);
        EXPECT_EQ(DataIO_Write_Blob(""), 0);
        DataIO_End_Record();
    });
    EXPECT_NE(text.find(" " + std::to_string(blob.size()) + " " + blob + "\n 0 \n 0 \n"), std::string::npos);
    Mem_Reader r(text + " 2000000 x\n");
    ASSERT_EQ(DataIO_Read_File_Version(r.f, 1.0), 0);
    ASSERT_EQ(DataIO_Push_Record_Version(1.0), 0);
    char *got = nullptr;
    ASSERT_EQ(DataIO_Read_Blob(&got, 1.0, nullptr), 0);
    EXPECT_EQ(std::string(got), blob);
    EXPECT_EQ(DataIO_Read_Blob(&got, 1.0, nullptr), 0);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(DataIO_Read_Blob(&got, 1.0, nullptr), 0);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(DataIO_Read_Blob(&got, 1.5, "alt"), 0);  // an older record: the default
    EXPECT_STREQ(got, "alt");
    EXPECT_EQ(DataIO_Read_Blob(&got, 1.0, nullptr), 1);  // longer than allowed
    EXPECT_EQ(got, nullptr);
    DataIO_Pop_Record_Version();

    Mem_Reader shortr(" 1.0\n 1.0\n 10 abc");
    DataIO_Read_File_Version(shortr.f, 1.0);
    DataIO_Push_Record_Version(1.0);
    EXPECT_EQ(DataIO_Read_Blob(&got, 1.0, nullptr), 1);
    EXPECT_EQ(got, nullptr);
    DataIO_Pop_Record_Version();
}

// ---- backups ----

std::string g_data = "Datensatz 1\n";
int g_reads = 0;
std::string g_read_text;
int writer_ok(FILE *f) { return std::fputs(g_data.c_str(), f) < 0 ? 1 : 0; }
int writer_fails(FILE *f) {
    std::fputs("halb", f);
    return 1;
}
int reader_ok(FILE *f) {
    ++g_reads;
    char buf[64] = {};
    std::fgets(buf, sizeof buf, f);
    g_read_text = buf;
    return 0;
}
int reader_fails(FILE *) {
    ++g_reads;
    return 1;
}

struct Backups : ::testing::Test {
    std::string dir;
    void SetUp() override {
        dir = test_support::make_temp_dir("dataio") + "/";
        DataIO_Backup_On();
        DataIO_Set_Backup_Files_In(reader_ok, writer_ok, dir.c_str(), "K001", "K001.dat", "K001.clc");
        g_data = "Datensatz 1\n";
        g_reads = 0;
    }
    void TearDown() override { DataIO_Backup_On(); }
};

TEST_F(Backups, WriteCompareAndRemove) {
    EXPECT_EQ(std::string(DataIO_Backup_Name()), dir + "K001.bak");
    EXPECT_EQ(DataIO_Backup_Exists(), 0);
    ASSERT_EQ(DataIO_Write_Backup(), 0);
    EXPECT_EQ(read_file(dir + "K001.bak"), "Datensatz 1\n");
    EXPECT_EQ(DataIO_Changed_Against_Backup(), 0);
    g_data = "Datensatz 2\n";
    EXPECT_EQ(DataIO_Changed_Against_Backup(), 1);
    EXPECT_EQ(DataIO_Changed_Against_Data(), 1);  // no data file yet
    // the second file is named but missing: changed
    ASSERT_EQ(DataIO_Write_Calc_Backup(), 0);
    EXPECT_EQ(DataIO_Changed_Against_Calc_Backup(), 1);
    std::ofstream(dir + "K001.clc") << "x";
    EXPECT_EQ(DataIO_Changed_Against_Calc_Backup(), 0);

    // a writer that fails leaves the earlier file as it was
    DataIO_Set_Backup_Files_In(reader_ok, writer_fails, dir.c_str(), "K001", "K001.dat", nullptr);
    EXPECT_EQ(DataIO_Write_Backup(), 1);
    EXPECT_EQ(read_file(dir + "K001.bak"), "Datensatz 1\n");

    FILE *b = DataIO_Open_Backup();
    ASSERT_NE(b, nullptr);
    std::fclose(b);
    EXPECT_EQ(DataIO_Read_Backup(reader_ok), 0);
    EXPECT_EQ(g_read_text, "Datensatz 1\n");
    EXPECT_EQ(DataIO_Read_From(reader_ok, (dir + "fehlt").c_str()), 1);

    DataIO_Remove_Backups();
    EXPECT_EQ(DataIO_Backup_Exists(), 0);
    EXPECT_FALSE(DataIO_File_Exists((dir + "K001.clcbak").c_str()));
    EXPECT_FALSE(DataIO_File_Exists((dir + "K001.cmp").c_str()));

    // with the switch off nothing is written and files always differ
    DataIO_Set_Backup_Files_In(reader_ok, writer_ok, dir.c_str(), "K001", "K001.dat", nullptr);
    DataIO_Backup_Off();
    EXPECT_EQ(DataIO_Write_Backup(), 1);
    EXPECT_EQ(DataIO_Backup_Exists(), 0);
    EXPECT_EQ(DataIO_Files_Differ((dir + "K001.clc").c_str(), (dir + "K001.clc").c_str()), 1);
}

TEST_F(Backups, FilesDifferAndCopy) {
    std::ofstream(dir + "a") << "gleich";
    std::ofstream(dir + "b") << "gleich";
    std::ofstream(dir + "c") << "gleich und mehr";
    EXPECT_EQ(DataIO_Files_Differ((dir + "a").c_str(), (dir + "b").c_str()), 0);
    EXPECT_EQ(DataIO_Files_Differ_2((dir + "a").c_str(), (dir + "c").c_str()), 1);  // a proper prefix
    EXPECT_EQ(DataIO_Files_Differ((dir + "a").c_str(), (dir + "fehlt").c_str()), 1);
    EXPECT_EQ(DataIO_Copy_File((dir + "kopie").c_str(), (dir + "c").c_str()), 0);
    EXPECT_EQ(read_file(dir + "kopie"), "gleich und mehr");
    EXPECT_EQ(DataIO_Copy_File((dir + "kopie").c_str(), (dir + "fehlt").c_str()), 1);
    EXPECT_EQ(read_file(dir + "kopie"), "gleich und mehr");  // untouched
}

// Recovery: an unchanged backup is removed without a question; a changed one is offered, loaded
// on yes (or reported unreadable) and removed in every case.
TEST_F(Backups, Recovery) {
    EXPECT_EQ(DataIO_Recover_Backup(), 0);  // no backup: nothing happens
    EXPECT_TRUE(plat::headless::boxes().empty());

    ASSERT_EQ(DataIO_Write_Backup(), 0);
    EXPECT_EQ(DataIO_Recover_Backup(), 0);
    EXPECT_TRUE(plat::headless::boxes().empty());
    EXPECT_EQ(DataIO_Backup_Exists(), 0);

    struct Case {
        bool yes;
        DataIO_File_Fn reader;
        int result, reads;
        std::size_t boxes;
    } cases[] = {{false, reader_ok, 0, 0, 1}, {true, reader_ok, 1, 1, 1}, {true, reader_fails, 1, 1, 2}};
    for (const Case &c : cases) {
        plat::headless::clear_log();
        g_reads = 0;
        g_data = "alt\n";
        DataIO_Set_Backup_Files_In(c.reader, writer_ok, dir.c_str(), "K001", "K001.dat", nullptr);
        ASSERT_EQ(DataIO_Write_Backup(), 0);
        ASSERT_EQ(DataIO_Write_Calc_Backup(), 0);
        g_data = "neu\n";
        plat::headless::queue_answer(c.yes);
        if (c.boxes == 2) plat::headless::queue_ok();
        EXPECT_EQ(DataIO_Recover_Backup(), c.result);
        EXPECT_EQ(g_reads, c.reads);
        ASSERT_EQ(plat::headless::boxes().size(), c.boxes);
        const auto &q = plat::headless::boxes()[0];
        EXPECT_EQ(q.call, "Answer_is_Yes");
        ASSERT_EQ(q.lines.size(), 6u);
        EXPECT_EQ(q.lines[0], "Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend");
        EXPECT_EQ(q.lines[3], "");
        EXPECT_EQ(q.lines[5], "\x84lteren regul\x84ren Sicherung geladen werden?");
        if (c.boxes == 2) {
            EXPECT_NE(plat::headless::log_text().find("Datensatz der temporären Sicherung nicht lesbar"),
                      std::string::npos);
        }
        EXPECT_EQ(DataIO_Backup_Exists(), 0);
        EXPECT_FALSE(DataIO_File_Exists(DataIO_Calc_Backup_Name()));
        EXPECT_FALSE(DataIO_File_Exists(DataIO_Compare_Name()));
    }
    if (g_read_text.empty()) ADD_FAILURE() << "the reader never saw the backup";
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
