// Section descriptors: the text form written and read back, the failures of the reader, haunch
// interpolation and cuts, the builder inputs of rolled, parametric and imported sections, plates
// to and from the vectors, the change of kind, and the reference on an imported section.
#include "section_desc.h"

#include "corpus_replay.h"
#include "section_desc_fuzz.h"
#include "section_fixtures.h"

#include "profil.h"
#include "qimport_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using section_test::Catalogue;

std::string written(const Section_Descriptor &d) {
    FILE *f = std::tmpfile();
    EXPECT_EQ(Section_Desc_Write(f, &d), 1);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

int read_text(const std::string &text, Section_Descriptor *d) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size() ? text.size() : 1, "r");
    int r = Section_Desc_Read(f, d);
    std::fclose(f);
    return r;
}

void expect_same(const Section_Descriptor &a, const Section_Descriptor &b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.material, b.material);
    EXPECT_EQ(a.option, b.option);
    EXPECT_EQ(0, std::memcmp(&a.parametric, &b.parametric, 10 * sizeof(int32_t)));
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(a.general[i], b.general[i], 5e-7) << i;
        EXPECT_NEAR(a.start[i], b.start[i], 5e-7) << i;
        EXPECT_NEAR(a.end[i], b.end[i], 5e-7) << i;
    }
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(a.imported, b.imported);
}

class SectionDesc : public ::testing::Test {
  protected:
    void TearDown() override { QImport_Free_All_Sections(); }
    Catalogue catalogue;
};

TEST_F(SectionDesc, TextFormRoundTrip) {
    Section_Descriptor d;
    Section_Plates s{}, e{};
    const double ps[10] = {30.1234567, 15.5, 0.7111111, 1.0712345, 15.5, 6, 3, 3, 1.07, 1.07};
    std::memcpy(s.q, ps, sizeof ps);
    e = s;
    e.q[0] = 50.987654321;
    ASSERT_EQ(Section_Desc_Set_Parametric(&d, 7, 120, 0, 1, &s, &e), 1);
    d.flag6 = -3, d.flag8 = 2147483647, d.general[5] = -1e-7;
    Section_Descriptor back;
    Section_Desc_Init(&back);
    ASSERT_EQ(read_text(written(d), &back), 1);
    expect_same(d, back);
    // a turned rolled profile with its name in guillemets
    Section_Desc_Set_Rolled(&d, 5, 110, "HE280A");
    d.turned = 1;
    const std::string text = written(d);
    EXPECT_NE(text.find("\xAEHE280A\xAF\n0\n"), std::string::npos) << text;
    ASSERT_EQ(read_text(text, &back), 1);
    expect_same(d, back);
    // an imported section at position 2 of the store gains a reference when read
    QImport_New_Section();
    QImport_Section *second = QImport_New_Section();
    Section_Desc_Set_Imported(&d, 3, 4, second);
    EXPECT_EQ(second->references, 1);
    const std::string imported = written(d);
    EXPECT_EQ(imported.substr(imported.size() - 2), "2\n");
    ASSERT_EQ(read_text(imported, &back), 1);
    EXPECT_EQ(back.imported, second);
    EXPECT_EQ(second->references, 2);
    Section_Desc_Release(&back);
    Section_Desc_Release(&d);
    EXPECT_EQ(second->references, 0);
}

TEST_F(SectionDesc, ReaderRefusesDamagedText) {
    Section_Descriptor d;
    Section_Desc_Init(&d);
    const std::string good = written(d);
    ASSERT_EQ(read_text(good, &d), 1);
    // every cut before the position's last digit fails
    for (size_t n : {size_t(0), size_t(3), good.find('\n') + 4, good.find('.') + 2, good.find('\xAE') + 3,
                     good.find('\xAF') + 1})
        EXPECT_EQ(read_text(good.substr(0, n), &d), 0) << n;
    struct Case {
        const char *what;
        std::string text;
    };
    std::string ints = "0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n";
    std::string vec;
    for (int i = 0; i < 30; ++i) vec += " 1.0";
    vec += "\n";
    const Case cases[] = {
        {"empty name", ints + vec + "\xAE\xAF\n0\n"},
        {"no name", ints + vec + "IPE300\n0\n"},
        {"number out of range", "0 5 99999999999\n"},
        {"imported section not in the store", "999 5 110\n 0 5 32 0 0 311 0 0 0 7319\n" + vec + "\xAEQ\xAF\n7\n"},
        {"letters for a value", ints + " 1.0 x\n"},
    };
    for (const Case &c : cases) EXPECT_EQ(read_text(c.text, &d), 0) << c.what;
    // an overlong name keeps 35 characters
    const std::string longname(120, 'N');
    ASSERT_EQ(read_text(ints + vec + "\xAE" + longname + "\xAF\n0\n", &d), 1);
    EXPECT_EQ(std::string(d.name), std::string(35, 'N'));
}

TEST_F(SectionDesc, HaunchInterpolationAndCut) {
    Section_Descriptor d, at;
    Section_Desc_Init(&d);
    d.kind = 0, d.parametric = 1, d.haunch = 1;
    d.start[0] = 300, d.end[0] = 500;
    d.start[1] = d.end[1] = 150;
    ASSERT_EQ(Section_Desc_Copy_At(&at, &d, 0.25), 1);
    EXPECT_DOUBLE_EQ(at.start[0], 350);
    EXPECT_DOUBLE_EQ(at.end[0], 350);
    EXPECT_DOUBLE_EQ(at.end[1], 150);
    Section_Build_Head head;
    Section_Values v{};
    char text[SECTION_TEXT_SIZE];
    ASSERT_EQ(Section_Desc_At(&d, 0.25, &head, &v, text), 1);
    EXPECT_FLOAT_EQ(v.d[0], 350);
    EXPECT_EQ(head.profile_class, 1);
    struct Cut {
        double a, b, start, end;
    };
    const Cut cuts[] = {{0, 0.5, 300, 400}, {0.5, 1, 400, 500}, {0.25, 0.75, 350, 450}, {0, 1, 300, 500},
                        {1e-7, 1 - 1e-7, 300, 500}};
    for (const Cut &c : cuts) {
        Section_Descriptor h = d;
        Section_Desc_Cut_Haunch(&h, c.a, c.b);
        EXPECT_DOUBLE_EQ(h.start[0], c.start) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(h.end[0], c.end) << c.a << " " << c.b;
    }
    d.haunch = 0;
    Section_Desc_Cut_Haunch(&d, 0.5, 0.6);
    EXPECT_EQ(d.start[0], 300);
    EXPECT_EQ(d.end[0], 500);
}

TEST_F(SectionDesc, BuilderInputs) {
    Section_Descriptor d;
    Section_Build_Head head;
    Section_Values v{};
    char text[SECTION_TEXT_SIZE];
    Section_Desc_Set_Rolled(&d, 7, 110, "IPE300");
    d.turned = 1;
    ASSERT_EQ(Section_Desc_At(&d, 0.5, &head, &v, text), 1);
    EXPECT_EQ(std::string(text), "-   IPE300" + std::string(29, ' '));
    EXPECT_EQ(head.material, 7);
    EXPECT_EQ(head.profile_class, 0);
    EXPECT_EQ(head.record, d.record);
    EXPECT_GT(head.record, 0);
    d.turned = 0;
    Section_Desc_At(&d, 0.5, &head, &v, text);
    EXPECT_EQ(std::string(text, 10), "    IPE300");
    // parametric kinds: the class and the builder's dimensions
    struct Case {
        int kind, cls;
        float d[8];
    };
    const Case cases[] = {
        {0, 1, {1, 2, 7, 6, -1, -1, -1, -1}},
        {6, 7, {1, -1, 6, -1, -1, -1, -1, -1}},
        {7, 8, {3, 1, 5, 0, 3, 1, 4, 4}},
        {8, 9, {3, 6, 7, 8, 2, 5, 8, 1}},
        {9, 10, {2, 5, 6, 7, 2, 4, 6, 1}},
        {11, 12, {1, 0, -1, -1, -1, -1, -1, -1}},
        {12, 13, {1, 6, 5, 7, 2, 3, -1, -1}},
    };
    for (const Case &c : cases) {
        Section_Desc_Init(&d);
        d.parametric = 1, d.kind = c.kind;
        for (int i = 0; i < 10; ++i) d.start[i] = i + 1;
        for (float &x : v.d) x = -1;
        ASSERT_EQ(Section_Desc_At(&d, 0, &head, &v, text), 1) << c.kind;
        EXPECT_EQ(head.profile_class, c.cls);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(v.d[i], c.d[i]) << c.kind << " d" << i;
    }
    d.kind = 13;
    EXPECT_EQ(Section_Desc_At(&d, 0, &head, &v, text), 0);
    // an imported section: its position in the store, and 0 once it left the store
    QImport_New_Section();
    QImport_Section *s = QImport_New_Section();
    Section_Desc_Set_Imported(&d, 5, 110, s);
    ASSERT_EQ(Section_Desc_At(&d, 0, &head, &v, text), 1);
    EXPECT_STREQ(text, "    #Q000002");
    EXPECT_EQ(head.profile_class, 99);
    QImport_Free_All_Sections();
    EXPECT_EQ(Section_Desc_At(&d, 0, &head, &v, text), 0);
    // the section is gone: releasing the descriptor touches nothing
    Section_Desc_Release(&d);
    EXPECT_EQ(d.imported, nullptr);
    EXPECT_EQ(Section_Desc_At(nullptr, 0, &head, &v, text), 0);
}

TEST_F(SectionDesc, KindOfName) {
    struct Case {
        const char *name;
        int kind;
    };
    const Case cases[] = {{"IPE300", 0},  {"HE280A", 0}, {"MSH200X100X8.0", 1}, {"U200", 2}, {"T100", 3},
                          {"L100X10", 4}, {"Z160", 5},   {"R168.3X8.0", 6},     {"F100X10", 10}, {"X100", -1},
                          {"", -1}};
    for (const Case &c : cases) EXPECT_EQ(Section_Kind_From_Name(c.name), c.kind) << c.name;
    EXPECT_EQ(Section_Kind_From_Name(nullptr), -1);
}

TEST_F(SectionDesc, RolledProfilesFromTheCatalogue) {
    Section_Descriptor d;
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE300");
    EXPECT_GT(d.record, 0);
    EXPECT_EQ(d.kind, 0);
    EXPECT_NEAR(d.start[0], 30, 1e-5);
    EXPECT_NEAR(d.start[1], 15, 1e-5);
    EXPECT_NEAR(d.start[5], 1.07, 1e-5);
    EXPECT_NEAR(d.start[6], 0.71, 1e-5);
    EXPECT_EQ(0, std::memcmp(d.start, d.end, sizeof d.start));
    // an unknown name: record 0 and the stand-in plates
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE301");
    EXPECT_EQ(d.record, 0);
    EXPECT_EQ(d.start[0], 20);
    EXPECT_EQ(d.start[6], 1);
    // a name longer than the field keeps 35 characters
    Section_Desc_Set_Rolled(&d, 5, 110, std::string(50, 'A').c_str());
    EXPECT_EQ(std::strlen(d.name), 35u);
}

// The default descriptor is IPE300 by its name: the record number it carries (311) is another
// profile in this catalogue, while the series place, the builder's text and the plates all come
// from the name.
TEST_F(SectionDesc, TheDefaultIsIPE300ByName) {
    Section_Descriptor d;
    Section_Desc_Init(&d);
    EXPECT_STREQ(d.name, "IPE300");
    EXPECT_EQ(d.record, 311);
    const int record = Profil_Registry_Find("IPE300", nullptr, nullptr);
    ASSERT_GT(record, 0);
    EXPECT_NE(record, 311);
    char name[PROFIL_NAME_SIZE];
    ASSERT_EQ(Profil_Series_Name(d.series, d.position, name), 1);
    EXPECT_STREQ(name, "IPE300");
    Section_Plates start, end;
    ASSERT_EQ(Section_Desc_Get_Plates(&d, &start, &end), 1);
    EXPECT_NEAR(start.q[0], 30, 1e-5);
    EXPECT_NEAR(start.q[3], 1.07, 1e-5);
    Section_Build_Head head;
    Section_Values values;
    char text[SECTION_TEXT_SIZE];
    ASSERT_EQ(Section_Desc_At(&d, 0, &head, &values, text), 1);
    EXPECT_EQ(std::string(text).rfind("    IPE300 ", 0), 0u) << text;  // the name, blank-padded
}

TEST_F(SectionDesc, PlatesRoundTripEveryKind) {
    for (int kind : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) {
        Section_Descriptor d;
        Section_Desc_Init(&d);
        d.parametric = 1, d.kind = kind, d.haunch = 1;
        for (int i = 0; i < 10; ++i) d.start[i] = 1 + i, d.end[i] = 11 + i;
        Section_Plates s1, e1, s2, e2;
        Section_Desc_Get_Plates(&d, &s1, &e1);
        Section_Descriptor copy = d;
        Section_Desc_Put_Plates(&d, &s1, &e1);
        Section_Desc_Get_Plates(&d, &s2, &e2);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(s1.q[i], s2.q[i]) << "kind " << kind << " q" << i;
            EXPECT_EQ(e1.q[i], e2.q[i]) << "kind " << kind << " q" << i;
        }
        // the dimensions the builder reads are unchanged too
        Section_Build_Head h1, h2;
        Section_Values v1{}, v2{};
        char text[SECTION_TEXT_SIZE];
        Section_Desc_At(&copy, 0.3, &h1, &v1, text);
        Section_Desc_At(&d, 0.3, &h2, &v2, text);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(v1.d[i], v2.d[i]) << "kind " << kind << " d" << i;
    }
    // without a haunch the end vector becomes the start vector
    Section_Descriptor d;
    Section_Plates s{}, e{};
    s.q[0] = 40, s.q[1] = 20, s.q[2] = 1, s.q[3] = 2;
    e = s;
    e.q[0] = 80;
    Section_Desc_Set_Parametric(&d, 5, 110, 0, 0, &s, &e);
    EXPECT_EQ(d.end[0], 40);
    Section_Desc_Set_Parametric(&d, 5, 110, 6, 1, &s, &e);
    EXPECT_EQ(d.end[0], 40);  // round tubes never taper
    Section_Desc_Set_Parametric(&d, 5, 110, 0, 1, &s, &e);
    EXPECT_EQ(d.end[0], 80);
}

TEST_F(SectionDesc, ChangeOfKind) {
    Section_Descriptor d;
    // a parametric I becomes a channel with the same plates
    Section_Plates s{};
    s.q[0] = 40, s.q[1] = 20, s.q[2] = 1, s.q[3] = 2;
    Section_Desc_Set_Parametric(&d, 5, 110, 0, 0, &s, &s);
    Section_Desc_Set_Kind(2, &d);
    EXPECT_EQ(d.kind, 2);
    EXPECT_EQ(d.parametric, 1);
    EXPECT_EQ(d.start[0], 40);
    EXPECT_EQ(d.start[5], 2);
    // a rolled I becomes an angle of the angle series, with its catalogue dimensions
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE300");
    d.position = 0;
    Section_Desc_Set_Kind(4, &d);
    EXPECT_EQ(d.kind, 4);
    EXPECT_EQ(d.parametric, 0);
    EXPECT_EQ(d.series, 6);
    EXPECT_EQ(d.name[0], 'L') << d.name;
    EXPECT_GT(d.record, 0);
    float c[PROFIL_VALUE_COUNT];
    ASSERT_GT(Profil_Registry_Find(d.name, c, nullptr), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(d.start[0]), c[0]);
    // a position past the series takes its last entry
    d.position = 100000;
    Section_Desc_Set_Kind(4, &d);
    EXPECT_EQ(d.position, Profil_Series_Count(6) - 1);
    // the catalogue has no Z sections: the Z series' place gives the unknown profile, not the
    // IPE 300 taken for a Z
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE300");
    Section_Desc_Set_Kind(5, &d);
    EXPECT_STREQ(d.name, "???");
    EXPECT_EQ(d.record, 0);
    EXPECT_EQ(d.series, 13);
    EXPECT_EQ(d.kind, 5);
    // an I section of the default place is the IPE 300 of the catalogue
    Section_Desc_Set_Rolled(&d, 5, 110, "HE300B");
    d.series = 5, d.position = 32;
    Section_Desc_Set_Kind(0, &d);
    EXPECT_STREQ(d.name, "IPE300");
    EXPECT_GT(d.record, 0);
    // a round tube of the tube series
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE300");
    d.position = 20, d.wall = 10;
    Section_Desc_Set_Kind(6, &d);
    EXPECT_EQ(d.name[0], 'R') << d.name;
    // plate shapes become parametric
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE300");
    Section_Desc_Set_Kind(8, &d);
    EXPECT_EQ(d.parametric, 1);
    EXPECT_EQ(d.kind, 8);
    // imported only changes the kind
    Section_Desc_Set_Kind(999, &d);
    EXPECT_EQ(d.kind, 999);
    EXPECT_EQ(d.parametric, 1);
}

TEST_F(SectionDesc, FlatDimensions) {
    Section_Descriptor d;
    Section_Desc_Init(&d);
    d.parametric = 1, d.kind = 10, d.haunch = 1;
    d.start[0] = 10, d.start[1] = 1, d.end[0] = 20, d.end[1] = 2;
    double w = -1, t = -1;
    EXPECT_EQ(Section_Desc_Flat_Dims(&d, 0.5, &w, &t), 1);
    EXPECT_DOUBLE_EQ(w, 15);
    EXPECT_DOUBLE_EQ(t, 1.5);
    d.kind = 0;
    EXPECT_EQ(Section_Desc_Flat_Dims(&d, 0.5, &w, &t), 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(Section_Desc_Flat_Dims(nullptr, 0.5, nullptr, nullptr), 0);
}

TEST_F(SectionDesc, ReferencesFollowTheSetters) {
    QImport_Section *a = QImport_New_Section();
    Section_Descriptor d, e;
    Section_Desc_Set_Imported(&d, 5, 110, a);
    Section_Desc_Copy(&e, &d);
    EXPECT_EQ(a->references, 2);
    Section_Desc_Set_Rolled(&e, 5, 110, "IPE300");
    EXPECT_EQ(a->references, 1);
    EXPECT_EQ(e.imported, nullptr);
    Section_Descriptor at;
    Section_Desc_Copy_At(&at, &d, 0.5);
    EXPECT_EQ(a->references, 2);
    Section_Desc_Release(&at);
    Section_Desc_Release(&d);
    Section_Desc_Release(&d);  // a second release drops nothing more
    EXPECT_EQ(a->references, 0);
    EXPECT_EQ(Section_Desc_Copy(nullptr, &d), 0);
    EXPECT_EQ(Section_Desc_Init(nullptr), 0);
}

}  // namespace

namespace {

TEST(SectionDescFuzzCorpus, Replay) {
    section_test::Catalogue catalogue;
    Replay_Corpus("section_desc_corpus", Section_Desc_Fuzz_One);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
