// The imported sections: the store and its conversion file (round trip, damaged and failing
// files, merging, line access), the file names of a component, the exchange file and the
// cross-section program started as a stub tool, section models, and the export file.
#include "qimport.h"

#include "corpus_replay.h"
#include "file_text.h"
#include "qimport_fuzz.h"
#include "stub_exec.h"
#include "written_text.h"

#include "path_files.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace fs = std::filesystem;

namespace {

const char kThinWalled[] =
    "\nOBJECT\n1 4 5\xAE" "Kasten                  \xAF\n"
    "\nNODES 3\n1 0 0\n2 100 0\n3 100 50\n"
    "\nLINES 2\n1 1 2 5\n2 2 3 4\n"
    "\nNEWLINES\n1 1 2 0 0 5 5 0 0 0 0 0 0 1 90 0 0\n2 2 3 0 0 4 4 2.5 0 3 0 0 0 1 0 45 0\n -1\n"
    "\nFEMVALUES\n3 1.5 2.5\n"
    "\nVALUES\n.EY_ 12.5\n.I11 4711\n";
const char kSolid[] =
    "\nOBJECT\n2 0 1\xAE" "Vollquerschnitt         \xAF\n"
    "\nPOLYS 1\n4\n1 0 0 0\n2 10 0 0\n3 10 10 0\n4 0 10 0\n3\n1 2 2 0\n2 5 2 0\n3 2 5 0\n";

QImport_Section *add(int type, const char *name, const std::string &text, int refs = 0) {
    QImport_Section *s = QImport_New_Section();
    s->type = type;
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    QImport_Set_Section_Text(s, text.c_str(), static_cast<int>(text.size()) + 1);
    s->references = refs;
    return s;
}

std::string export_of(int tools) {
    return written_text([tools](FILE *f) { QImport_Write_Export(f, tools); });
}

struct QImport : Stub_Exec_Test {
    fs::path data;
    void SetUp() override {
        Stub_Exec_Test::SetUp();
        data = root / "da ten";
        fs::create_directories(data);
        Path_Set_Component_Base((data / "K001").c_str());
        QImport_Free_All_Sections();
        QImport_Reset_State();
        QImport_Store_Stream_Hook = nullptr;
    }
    void TearDown() override {
        QImport_Free_All_Sections();
        QImport_Reset_State();
        QImport_Store_Stream_Hook = nullptr;
        Path_Set_Component_Base("");
        Stub_Exec_Test::TearDown();
    }
    // FERRASK in EXEC/QV-SECT: records its arguments and runs body.
    void ferrask(const std::string &body) {
        stub("QV-SECT/FERRASK", "d=$(dirname \"$0\"); printf '%s\\n' \"$@\" > \"$d/args.txt\"\n" + body);
    }
};

// Three sections saved and loaded: the same types, lengths, names and texts, reference counts 0;
// the header line and the sync lines as the file holds them.
TEST_F(QImport, StoreRoundTrip) {
    add(1, "Kasten", kThinWalled, 2);
    add(2, "Vollquerschnitt", kSolid, 1);
    add(1, "leer", "", 3);
    ASSERT_EQ(QImport_Save_Sections(3), 1);
    const fs::path file = data / "K0013.GRQ";
    const std::string bytes = read_file(file);
    EXPECT_EQ(bytes.rfind("MASSO-SECT-ConversionFile V.1\n\n@SYNC1@\n1 " + std::to_string(sizeof kThinWalled) +
                              " \xAE" "Kasten                  \xAF\nOBJECT",
                          0),
              0u);
    EXPECT_NE(bytes.find("\n@SYNC3@\n1 1 \xAEleer                    \xAF\n"), std::string::npos);

    QImport_Free_All_Sections();
    add(1, "anderes", "x");
    QImport_Load_Sections(3);
    ASSERT_EQ(QImport_Section_Count(), 3);
    const QImport_Section *a = QImport_Section_At(1), *b = QImport_Section_At(2), *c = QImport_Section_At(3);
    EXPECT_EQ(a->type, 1);
    EXPECT_EQ(a->length, static_cast<int>(sizeof kThinWalled));
    EXPECT_STREQ(a->text, kThinWalled);
    EXPECT_STREQ(a->name, "Kasten                  ");
    EXPECT_EQ(b->type, 2);
    EXPECT_STREQ(b->text, kSolid);
    EXPECT_EQ(c->length, 1);
    for (const QImport_Section *s : {a, b, c}) {
        EXPECT_EQ(s->references, 0);
        EXPECT_EQ(s->mark, 0);
    }

    // an empty store removes the file; loading it gives an empty store
    QImport_Free_All_Sections();
    ASSERT_EQ(QImport_Save_Sections(3), 1);
    EXPECT_FALSE(fs::exists(file));
    add(1, "x", "x");
    QImport_Load_Sections(3);
    EXPECT_EQ(QImport_Section_Count(), 0);
}

// A save whose writes fail keeps the previous store file byte for byte and says so.
TEST_F(QImport, FailedSaveKeepsThePreviousFile) {
    add(1, "Kasten", kThinWalled);
    ASSERT_EQ(QImport_Save_Sections(-1), 1);
    const fs::path file = data / "K001.GRQ";
    const std::string before = read_file(file);
    add(2, "neu", kSolid);
    QImport_Store_Stream_Hook = [](FILE *real) {
        cookie_io_functions_t io{};
        io.write = [](void *, const char *, size_t) -> ssize_t { return -1; };
        io.close = [](void *c) { return std::fclose(static_cast<FILE *>(c)); };
        return fopencookie(real, "w", io);
    };
    plat::headless::queue_ok();
    EXPECT_EQ(QImport_Save_Sections(-1), 0);
    EXPECT_EQ(read_file(file), before);
    EXPECT_EQ(box_lines(0), "|Datei\xF6" "ffnungsfehler:|Die aus QV-SECT importierten|Querschnitte k\xF6nnen nicht|gesichert werden!");
    for (const auto &e : fs::directory_iterator(data)) EXPECT_EQ(e.path().filename(), "K001.GRQ");
    EXPECT_EQ(QImport_Section_Count(), 2);  // the store itself is unchanged
}

// Damaged store files: loading stops at the first bad section and keeps those before it; a
// stored length of 2^31 - 1 is not allocated, a section cut short is dropped.
TEST_F(QImport, DamagedStoreStopsTheLoad) {
    const std::string good = "MASSO-SECT-ConversionFile V.1\n\n@SYNC1@\n1 4 \xAE" "Kasten                  \xAF" "abc\n";
    const std::string name24 = "\xAE" "zweiter                 \xAF";
    struct Case {
        const char *what;
        std::string second;
    } cases[] = {
        {"huge length", "\n@SYNC2@\n1 2147483647 " + name24 + "abc\n"},
        {"cut short", "\n@SYNC2@\n1 100 " + name24 + "abc\n"},
        {"name of 23", "\n@SYNC2@\n1 4 \xAE" "zweiter                \xAF" "abc\n"},
        {"one number", "\n@SYNC2@\n1 \xAE" "zweiter                 \xAF" "abc\n"},
        {"numbering gap", "\n@SYNC3@\n1 4 " + name24 + "abc\n"},
    };
    for (const Case &c : cases) {
        write_file(data / "K001.GRQ", good + c.second + "\n@SYNC3@\n1 4 " + name24 + "xyz\n");
        QImport_Load_Sections(-1);
        ASSERT_EQ(QImport_Section_Count(), 1) << c.what;
        EXPECT_STREQ(QImport_Section_At(1)->text, "abc") << c.what;
    }
    fs::remove(data / "K001.GRQ");
    QImport_Load_Sections(-1);
    EXPECT_EQ(QImport_Section_Count(), 0);
}

// The list: positions, merging identical sections (reference counts 2 and 3 give 5), texts that
// differ in one byte stay apart, copies, purging unused sections.
TEST_F(QImport, ListMergeAndPurge) {
    QImport_Section *a = add(1, "Kasten", kThinWalled, 2);
    std::string other = kThinWalled;
    other[other.size() - 2] = '7';
    QImport_Section *b = add(1, "Kasten", other, 1);
    QImport_Section *c = add(1, "Kasten", kThinWalled, 3);
    EXPECT_EQ(QImport_Sections_Differ(a, b), 1);
    EXPECT_EQ(QImport_Sections_Differ(a, c), 0);
    EXPECT_EQ(QImport_Merge_Duplicate(b), b);
    EXPECT_EQ(QImport_Merge_Duplicate(c), a);
    EXPECT_EQ(a->references, 5);
    EXPECT_EQ(QImport_Section_Count(), 2);
    EXPECT_EQ(QImport_Section_Index(c), 0);
    EXPECT_EQ(QImport_Section_Index(b), 2);
    EXPECT_EQ(QImport_Section_At(0), nullptr);
    EXPECT_EQ(QImport_Section_At(3), nullptr);

    QImport_Section *copy = QImport_Copy_Section(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->text, a->text);
    EXPECT_EQ(QImport_Sections_Differ(copy, a), 0);
    EXPECT_EQ(copy->references, 0);
    EXPECT_EQ(QImport_Section_Index(copy), 3);
    EXPECT_EQ(QImport_Add_Reference(b, -1)->references, 0);
    QImport_Purge_Unused();
    EXPECT_EQ(QImport_Section_Count(), 1);
    EXPECT_EQ(QImport_Section_At(1), a);
    EXPECT_EQ(QImport_Section_Type(nullptr), 0);
    EXPECT_EQ(QImport_Section_Name(nullptr), nullptr);
}

// Line access: the count after the keyword, the first line of the block, the end of the text;
// the first line of a text is never a block; values after VALUES.
TEST_F(QImport, LineAccessAndValues) {
    QImport_Section *s = add(1, "Kasten", kThinWalled);
    int n = 0;
    ASSERT_EQ(QImport_Seek_Block(s, "NODES", &n), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(std::string(QImport_Next_Line()).substr(0, 6), "1 0 0\n");
    ASSERT_EQ(QImport_Seek_Block(s, "LINES", &n), 1);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(QImport_Seek_Block(s, ".I11", nullptr), 1);
    EXPECT_EQ(QImport_Next_Line(), nullptr);  // the text ends on that line
    EXPECT_EQ(QImport_Next_Line(), nullptr);
    EXPECT_EQ(QImport_Seek_Block(s, "POLYS", &n), 0);
    double v = 0;
    EXPECT_EQ(QImport_Section_Value(s, ".I11", &v), 1);
    EXPECT_EQ(v, 4711.0);
    EXPECT_EQ(QImport_Section_Value(s, ".YMN", &v), 0);
    QImport_Section *first = add(1, "x", "NODES 4\nNODES 5\n");
    ASSERT_EQ(QImport_Seek_Block(first, "NODES", &n), 1);
    EXPECT_EQ(n, 5);
}

// The files of a component take the first four characters of its file name in its own folder:
// the store, the exchange file, and the housekeeping of the store files.
TEST_F(QImport, ComponentFileNames) {
    Path_Set_Component_Base((data / "Komponente").c_str());
    EXPECT_EQ(QImport_File_Prefix(), (data / "Komp").string());
    EXPECT_EQ(QImport_Exchange_File_Name(), (data / "KompXPRT.TMP").string());
    Path_Set_Component_Base((data / "K1").c_str());
    EXPECT_EQ(QImport_Store_File_Name(2), (data / "K12.GRQ").string());

    Path_Set_Component_Base((data / "K001").c_str());
    add(1, "Kasten", kThinWalled);
    ASSERT_EQ(QImport_Save_Sections(7), 1);
    write_file(data / "K001.GRQ", "alt");
    write_file(data / "K0015.GRQ", "alt");
    write_file(data / "K002.GRQ", "fremd");
    EXPECT_EQ(QImport_Commit_Store(7), 0);
    EXPECT_EQ(read_file(data / "K001.GRQ").substr(0, 29), "MASSO-SECT-ConversionFile V.1");
    EXPECT_FALSE(fs::exists(data / "K0017.GRQ"));
    EXPECT_NE(QImport_Commit_Store(9), 0);
    QImport_Remove_Other_Stores();
    EXPECT_TRUE(fs::exists(data / "K001.GRQ"));
    EXPECT_FALSE(fs::exists(data / "K0015.GRQ"));
    EXPECT_TRUE(fs::exists(data / "K002.GRQ"));
}

// Models written for the program: numbers after OBJECT, the name (the model's, the environment's
// basic name, or "QImport", always 24 wide), at most ten extra values; read back as a section.
TEST_F(QImport, ModelsWrittenForTheProgram) {
    const QImport_Model_Node nodes[] = {{1, 0, 0}, {2, 100, 0}};
    const QImport_Model_Line lines[] = {{1, 1, 2, 0, 4, 6, 2.5, 90, 0, 1, 2, 3, 4}};
    QImport_Extra_Values extra{15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    QImport_Model m{nullptr, 0, 2, 1, nodes, lines, &extra};
    unsetenv("PLAT_CUROB_BASICNAME");
    QImport_Section *s = QImport_Export_Model(&m);
    ASSERT_NE(s, nullptr);
    const std::string text = read_file(QImport_Exchange_File_Name());
    EXPECT_EQ(text, "\nOBJECT\n1 1000 1001\xAEQImport                 \xAF\n"
                    "\nNODES 2\n1 0 0\n2 100 0\n\nLINES 1\n1 1 2 5\n"
                    "\nNEWLINES\n1 1 2 0 0 4 6 2.5 0 1 2 3 4 1 90 0 0\n -1\n10 1 2 3 4 5 6 7 8 9 10\n");
    EXPECT_EQ(s->type, 1);
    EXPECT_STREQ(s->text, text.c_str());
    EXPECT_STREQ(s->name, "QImport                 ");
    EXPECT_EQ(QImport_Section_Index(s), 1);

    setenv("PLAT_CUROB_BASICNAME", "Basisname", 1);
    m.number = 7;
    m.extra = nullptr;
    QImport_Export_Model(&m);
    EXPECT_EQ(read_file(QImport_Exchange_File_Name()).rfind("\nOBJECT\n1 6 7\xAE" "Basisname               \xAF\n\nNODES 2", 0),
              0u);
    unsetenv("PLAT_CUROB_BASICNAME");
    m.name = "ein sehr langer Name eines Modells";
    QImport_Model_Description d{m.name, 3, 2, 1, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(QImport_Write_Simple_Model(&d), nullptr);  // no callbacks
    EXPECT_EQ(QImport_Section_At(1)->name, std::string("QImport                 "));
    QImport_Section *named = QImport_Export_Model(&m);
    EXPECT_STREQ(named->name, "ein sehr langer Name ein");
    EXPECT_EQ(QImport_Export_Model(nullptr), nullptr);
    m.node_count = 0;
    EXPECT_EQ(QImport_Export_Model(&m), nullptr);
}

// Answers read from the exchange file: a name of 23 characters, no OBJECT line or too few numbers
// give type 0 and no text; renaming overwrites the name field of the text.
TEST_F(QImport, ExchangeFileAnswers) {
    QImport_Section *s = QImport_New_Section();
    struct Case {
        const char *what, *text;
        int type;
    } cases[] = {{"good", kThinWalled, 1},
                 {"name of 23", "\nOBJECT\n1 0 1\xAE" "Kasten                 \xAF\n", 0},
                 {"no OBJECT", "\nOBJEKT\n1 0 1\xAE" "Kasten                  \xAF\n", 0},
                 {"two numbers", "\nOBJECT\n1 0\xAE" "Kasten                  \xAF\n", 0}};
    for (const Case &c : cases) {
        write_file(QImport_Exchange_File_Name(), c.text);
        QImport_Read_Exchange_File(s);
        EXPECT_EQ(s->type, c.type) << c.what;
        EXPECT_EQ(s->text != nullptr, c.type != 0) << c.what;
        EXPECT_EQ(s->length, c.type ? static_cast<int>(std::strlen(c.text)) + 1 : 0) << c.what;
    }
    write_file(QImport_Exchange_File_Name(), kThinWalled);
    QImport_Read_Exchange_File(s);
    EXPECT_EQ(QImport_Rename_Section(s, "Neu"), 1);
    EXPECT_STREQ(s->name, "Neu                     ");
    EXPECT_NE(std::string(s->text).find("\xAENeu                     \xAF"), std::string::npos);
    QImport_Section *bare = add(1, "x", "\nOBJECT\n1 0 1\nkein Name\n");
    EXPECT_EQ(QImport_Rename_Section(bare, "Neu"), 0);
}

// The program as a stub tool: it gets the mask, the exchange file, the tag and the modeller flag
// unchanged; its answer becomes the section; a cancelled run (the question left as it was, or
// no file) and an answer left from an earlier run are not taken; an absent program says so at
// once and gives nothing.
TEST_F(QImport, EditWithTheProgram) {
    const std::string answer = std::string(kThinWalled) + "\n.NEU\n";
    fs::create_directories(exec / "QV-SECT");
    write_file(exec / "QV-SECT" / "answer.txt", answer);
    ferrask("cp \"$d/answer.txt\" \"$2\"");
    stub("QV-SECT/Kantoro.exe", "exit 0");
    QImport_Enable_Modelling();
    const std::string tag = "QV SPACE 'a' \"b\"; $HOME $(touch pwned)";
    QImport_Set_Tag(tag.c_str());
    QImport_Section *s = QImport_Edit_Section(1, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->text, answer.c_str());
    EXPECT_EQ(read_file(exec / "QV-SECT" / "args.txt"), "1\n" + QImport_Exchange_File_Name() + "\n" + tag + "\n1\n");
    EXPECT_FALSE(fs::exists(exec / "QV-SECT" / "pwned"));
    ASSERT_FALSE(plat::headless::boxes().empty());
    EXPECT_EQ(box_lines(0), "|    Warte auf|    QV-SECT| ");

    // the question is the section's text; a run that leaves it as it was changes nothing
    ferrask("exit 0");
    QImport_Section *q = add(1, "Kasten", kThinWalled);
    EXPECT_EQ(QImport_Edit_Section(3, q), q);
    EXPECT_STREQ(q->text, kThinWalled);
    EXPECT_EQ(read_file(QImport_Exchange_File_Name()), kThinWalled);
    // mask 2 on a thin-walled section: no question written; an earlier answer is not taken
    write_file(QImport_Exchange_File_Name(), answer);
    const int before = QImport_Section_Count();
    EXPECT_EQ(QImport_Edit_Section(2, nullptr), nullptr);
    EXPECT_EQ(QImport_Edit_Section(2, q), q);
    EXPECT_FALSE(fs::exists(QImport_Exchange_File_Name()));
    EXPECT_STREQ(q->text, kThinWalled);
    EXPECT_EQ(QImport_Section_Count(), before);

    // an answer older than the start is not taken either
    ferrask("cp \"$d/answer.txt\" \"$2\"; touch -d '2001-01-01' \"$2\"");
    EXPECT_EQ(QImport_Edit_Section(1, nullptr), nullptr);

    // absent: the message at once, nothing started, nothing taken
    fs::remove_all(exec / "QV-SECT");
    write_file(QImport_Exchange_File_Name(), answer);
    plat::headless::clear_log();
    plat::headless::queue_ok();
    long long t0 = plat::clock_ms();
    EXPECT_EQ(QImport_Edit_Section(1, q), nullptr);
    EXPECT_EQ(plat::clock_ms(), t0);
    EXPECT_EQ(box_lines(0), "|INSTALLATIONSFEHLER ?|" + std::string(21, '\xDF') + "|Das Programm QV-SECT|" +
                                "ist nicht verfügbar."_cp);
    EXPECT_EQ(plat::headless::boxes().size(), 1u);
}

// The export file: golden records of one thin-walled and one solid section with the tools
// present; without them a thin-walled section ends after its lines.
TEST_F(QImport, ExportFileGolden) {
    add(1, "Kasten", kThinWalled);
    add(2, "Vollquerschnitt", kSolid);
    EXPECT_EQ(export_of(1), "\n#Q000001\n 1 1 /\n 'Kasten                  ' /\n"
                            " 3 /\n 1 0.000000 0.000000 /\n 2 100.000000 0.000000 /\n 3 100.000000 50.000000 /\n"
                            " 2 /\n 1 1 2 5.000000 /\n 2 2 3 4.000000 /\n"
                            " 2 /\n 0 1 1 2 5.000000 5.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                            "1.570796 0.000000 /\n"
                            " 0 2 2 3 4.000000 4.000000 2.500000 3.000000 0.000000 0.000000 0.000000 0.000000 "
                            "0.785398 /\n"
                            " 12 1.500000 2.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"
                            "\n#Q000002\n 2 1 /\n 'Vollquerschnitt         ' /\n"
                            " 1 /\n 4 /\n 1 0.000000 0.000000 0.000000 /\n 2 10.000000 0.000000 0.000000 /\n"
                            " 3 10.000000 10.000000 0.000000 /\n 4 0.000000 10.000000 0.000000 /\n"
                            " 3 /\n 1 2.000000 2.000000 0.000000 /\n 2 5.000000 2.000000 0.000000 /\n"
                            " 3 2.000000 5.000000 0.000000 /\n");
    const std::string without = export_of(0);
    EXPECT_NE(without.find(" 2 2 3 4.000000 /\n\n#Q000002\n 2 0 /"), std::string::npos);
}

// Export records case by case: FEM codes, missing blocks, a solid of no holes, the number of
// section 12, an empty store; the whole file through its writer.
TEST_F(QImport, ExportFileCases) {
    const std::string head = "\nOBJECT\n1 0 1\xAE" "x                       \xAF\n\nNODES 1\n1 0 0\n\nLINES 1\n1 1 1 2\n";
    struct Case {
        const char *what;
        int type;
        std::string text, tail;
    } cases[] = {
        {"fem 10", 1, head + "\nFEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n",
         " -1\n 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /\n"},
        {"fem 1", 1, head + "\nFEMVALUES\n1 7\n", " -1\n 4 7.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
        {"fem none", 1, head, " -1\n 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
        {"no lines", 1, "\nNODES 1\n1 0 0\n", " 1 /\n 1 0.000000 0.000000 /\n -1\n"},
        {"no nodes", 1, "\nLINES 1\n1 1 1 2\n", " 'x                       ' /\n -1\n"},
        {"too few nodes", 1, "\nNODES 2147483647\n1 0 0\n", " 'x                       ' /\n -1\n"},
        {"solid 0 holes", 2, "\nPOLYS 0\n1\n1 0 0 0\n", " 0 /\n 1 /\n 1 0.000000 0.000000 0.000000 /\n"},
        {"no polys", 2, "\nPOLY\n", " 'x                       ' /\n -1\n"},
        {"other type", 3, head, " 'x                       ' /\n"},
    };
    for (const Case &c : cases) {
        QImport_Free_All_Sections();
        add(c.type, "x", c.text);
        const std::string out = export_of(1);
        ASSERT_GE(out.size(), c.tail.size()) << c.what;
        EXPECT_EQ(out.substr(out.size() - c.tail.size()), c.tail) << c.what;
    }
    QImport_Free_All_Sections();
    for (int i = 0; i < 12; ++i) add(3, "x", "");
    EXPECT_NE(export_of(0).find("\n#Q000012\n 3 0 /\n"), std::string::npos);

    QImport_Free_All_Sections();
    EXPECT_EQ(QImport_Write_Export_File(), 0);
    EXPECT_EQ(read_file(data / "K001SECT.EIN"), "");
    add(1, "Kasten", kThinWalled);
    EXPECT_EQ(QImport_Write_Export_File(), 0);
    EXPECT_EQ(read_file(data / "K001SECT.EIN").substr(0, 14), "\n#Q000001\n 1 0");  // no tools here
    FILE *f = QImport_Open_Export_File("rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

TEST(QImportFuzzCorpus, StoreFiles) { Replay_Corpus("qimport_store_corpus", QImport_Store_Fuzz_One); }
TEST(QImportFuzzCorpus, ExchangeFiles) { Replay_Corpus("qimport_exchange_corpus", QImport_Exchange_Fuzz_One); }

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
