// Lookups in the profile catalogues: PROFIL written by our catalogue writer into a temporary DATA
// folder, a small ProfilData.bin with rotated names and an alias, the class of a name, the
// round-tube series, the profile series and the registry of profiles in use.
#include "profil.h"
#include "planted_link.h"
#include "profil_fixtures.h"
#include "temp_dir.h"

#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cerrno>
#include <functional>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <set>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::profil_record;

namespace {

int newer_on() { return 1; }

class ProfilCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::make_temp_dir("profil");
        const std::vector<Profil_Catalogue_Record> recs = {
            profil_record("IPE300", 'D', 300), profil_record("IPE200", 'D', 200), profil_record("HE280A", 'D', 280),
            profil_record("U300", 'U', 30),    profil_record("L100X10", 'L', 100),
            profil_record("MSH200X100X8.0", 'R', 2000), profil_record("R168.3X8.0", 'K', 168),
            profil_record("R48.3X5.0", 'K', 48),        profil_record("HE300B", 'D', 301),
        };
        ASSERT_EQ(Profil_Write_Catalogue((dir + "/PROFIL").c_str(), recs.data(), static_cast<int>(recs.size())), 1);
        setenv("DATA", dir.c_str(), 1);
        Profil_Newer_Catalogue_Hook = nullptr;
        Profil_Reset_State();
    }
    void TearDown() override {
        unsetenv("DATA");
        Profil_Newer_Catalogue_Hook = nullptr;
        Profil_Reset_State();
    }
    std::string dir;
};

TEST_F(ProfilCatalogue, FindMatchesTheWholeNameWithoutRegardToCase) {
    struct Case {
        const char *name;
        bool found;
        float seed;
    } cases[] = {
        {"IPE300", true, 300},  {"ipe300", true, 300}, {"  HE280A ", true, 280}, {"he300b", true, 301},
        {"IPE30", false, 0},    {"IPE3000", false, 0}, {"HE", false, 0},          {"", false, 0},
        {"   ", false, 0},      {"R168.3X8.0", true, 168},
    };
    for (const auto &c : cases) {
        const Profil_Record *r = Profil_Find(c.name);
        ASSERT_EQ(r != nullptr, c.found) << c.name;
        if (!r) continue;
        EXPECT_FLOAT_EQ(r->p[0], c.seed) << c.name;
        EXPECT_FLOAT_EQ(r->p[26], c.seed + 26) << c.name;
    }
    const Profil_Record *r = Profil_Find("ipe300");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "IPE300         ");
    EXPECT_EQ(r->type, 'D');
    EXPECT_EQ(Profil_Find(nullptr), nullptr);
}

TEST_F(ProfilCatalogue, MissingFileOrDataFindsNothingSilently) {
    ::testing::internal::CaptureStderr();
    setenv("DATA", (dir + "/nowhere").c_str(), 1);
    EXPECT_EQ(Profil_Find("IPE300"), nullptr);
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    EXPECT_EQ(Profil_Registry_Find("IPE300", v, code), 0);
    EXPECT_STREQ(code, "ERR");
    unsetenv("DATA");
    EXPECT_EQ(Profil_Find("IPE300"), nullptr);
    EXPECT_EQ(Profil_Registry_Find("IPE300", v, code), 0);
    char name[PROFIL_NAME_SIZE];
    EXPECT_EQ(Profil_Series_Name(5, 23, name), 0);
    EXPECT_STREQ(name, "???");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ProfilCatalogue, RegistryFindGivesRecordNumberValuesAndCode) {
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    // sorted: HE280A HE300B IPE200 IPE300 L100X10 MSH... R168.3X8.0 R48.3X5.0 U300
    EXPECT_EQ(Profil_Registry_Find(" IPE300 ", v, code), 4);
    EXPECT_FLOAT_EQ(v[0], 300);
    EXPECT_FLOAT_EQ(v[34], 334);
    EXPECT_STREQ(code, "TSTD");
    EXPECT_EQ(Profil_Registry_Find("u300", v, code), 9);
    EXPECT_STREQ(code, "TSTU");

    std::fill(v, v + PROFIL_VALUE_COUNT, 7.0f);
    EXPECT_EQ(Profil_Registry_Find("NOSUCH", v, code), 0);
    EXPECT_STREQ(code, "ERR");
    for (float x : v) EXPECT_EQ(x, 0.0f);

    // a name with a blank is searched as its first word
    EXPECT_EQ(Profil_Registry_Find("IPE 300", v, code), 0);
}

TEST_F(ProfilCatalogue, AFailedLookupLeavesNoValuesForTheEmptyName) {
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    EXPECT_EQ(Profil_Registry_Find("", v, code), 0);
    EXPECT_STREQ(code, "");
    EXPECT_EQ(Profil_Registry_Find("IPE300", v, code), 4);
    EXPECT_EQ(Profil_Registry_Find("NOSUCH", v, code), 0);
    // the cache was emptied by the miss: the empty name must not bring back IPE300
    EXPECT_EQ(Profil_Registry_Find("", v, code), 0);
    for (float x : v) EXPECT_EQ(x, 0.0f);
}

TEST_F(ProfilCatalogue, DamagedCatalogueFindsNothingAndIsReportedOnce) {
    FILE *f = std::fopen((dir + "/PROFIL").c_str(), "ab");
    std::fputc('x', f);
    std::fclose(f);
    ::testing::internal::CaptureStderr();
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    EXPECT_EQ(Profil_Find("IPE300"), nullptr);
    EXPECT_EQ(Profil_Registry_Find("IPE300", v, code), 0);
    EXPECT_STREQ(code, "ERR");
    char name[PROFIL_NAME_SIZE];
    EXPECT_EQ(Profil_Series_Name(5, 23, name), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("PROFIL"), std::string::npos);
    EXPECT_EQ(err.find("PROFIL"), err.rfind("PROFIL")) << err;
}

// A folder in the catalogue's place, and random bytes of a whole number of records: each is said
// to be no catalogue, once, and no lookup reports a profile of its own as missing from it.
TEST_F(ProfilCatalogue, AFolderOrRandomBytesAreSaidToBeNoCatalogue) {
    const std::string path = dir + "/PROFIL";
    std::string noise(160 * 40, '\0');
    unsigned x = 4711;
    for (char &c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 23);
    struct Case {
        const char *what;
        std::string said;
    } cases[] = {
        {"folder", "Profilkatalog PROFIL ist ein Verzeichnis, kein Profilkatalog.\n"},
        {"random bytes", "Profilkatalog PROFIL ist kein Profilkatalog: seine Datensaetze tragen keine Profilnamen.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(path.c_str());
        if (std::string(c.what) == "folder") {
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
        } else {
            FILE *f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(noise.data(), 1, noise.size(), f);
            std::fclose(f);
        }
        Profil_Reset_State();
        ::testing::internal::CaptureStderr();
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        EXPECT_EQ(Profil_Find("L150X90X12"), nullptr);
        EXPECT_EQ(Profil_Registry_Find("IPE300", v, code), 0);
        EXPECT_EQ(Profil_Find("HE300X300X117"), nullptr);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
        rmdir(path.c_str());
    }
}

// The catalogue written in a folder that others share: a link planted under the name its
// temporary file once had is never written through.
TEST_F(ProfilCatalogue, WriterNeverWritesThroughAPlantedLink) {
    planted_link::expect_nothing_written_through(
        "catalogue", nullptr,
        [](const planted_link::Share &s) { return planted_link::plant(s.share, "PROFIL.tmp", s.target); },
        [](const std::string &share) {
            const Profil_Catalogue_Record rec = profil_record("IPE300", 'D', 300);
            (void)Profil_Write_Catalogue((share + "/PROFIL").c_str(), &rec, 1);
        });
}

// A lookup the catalogue could not answer names the catalogue's fault, and the fault stays (the
// first one) until it is cleared; a name the catalogue does not hold is no fault.
ssize_t failing_read(int, void *, size_t, off_t) {
    errno = EIO;
    return -1;
}

TEST_F(ProfilCatalogue, CatalogueFaultsAreNamed) {
    struct Case {
        const char *what;
        std::function<void()> prepare;
        const char *fault;  // "" none
    } cases[] = {
        {"a name it holds", [] {}, ""},
        {"a name it does not hold", [] {}, ""},
        {"no catalogue", [this] { std::remove((dir + "/PROFIL").c_str()); }, "/PROFIL fehlt."},
        {"no DATA", [] { unsetenv("DATA"); }, "PROFIL kann nicht gelesen werden, der Ordner DATA ist nicht angegeben."},
        {"damaged",
         [this] {
             FILE *f = std::fopen((dir + "/PROFIL").c_str(), "ab");
             std::fputc('x', f);
             std::fclose(f);
         },
         "/PROFIL ist besch\x84"
         "digt"},
        {"read error", [] { Profil_Catalogue_Read_Hook = failing_read; },
         "/PROFIL kann nicht gelesen werden (E/A-Fehler beim Lesen)."},
    };
    const std::string whole = dir;  // the fixture's catalogue, which no case touches
    for (const Case &c : cases) {
        SetUp();
        ::testing::internal::CaptureStderr();
        c.prepare();
        const char *name = std::string(c.what) == "a name it does not hold" ? "IPE330" : "IPE300";
        const Profil_Record *found = Profil_Find(name);
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        const int hit = Profil_Registry_Find(name, v, code);
        ::testing::internal::GetCapturedStderr();
        Profil_Catalogue_Read_Hook = nullptr;
        const std::string fault = Profil_Catalogue_Fault();
        if (!*c.fault) {
            EXPECT_EQ(fault, "") << c.what;
            EXPECT_EQ(found != nullptr, name == std::string("IPE300")) << c.what;
            continue;
        }
        EXPECT_EQ(found, nullptr) << c.what;
        EXPECT_EQ(hit, 0) << c.what;
        EXPECT_EQ(fault.rfind("Profilkatalog ", 0), 0u) << c.what << ": " << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        // the catalogue back whole: the fault stays until cleared
        setenv("DATA", whole.c_str(), 1);
        EXPECT_NE(Profil_Find("IPE300"), nullptr);
        EXPECT_EQ(std::string(Profil_Catalogue_Fault()), fault) << c.what;
        Profil_Catalogue_Fault_Clear();
        EXPECT_STREQ(Profil_Catalogue_Fault(), "") << c.what;
    }
}

TEST_F(ProfilCatalogue, EveryNameOfALargeCatalogueIsFound) {
    std::vector<Profil_Catalogue_Record> recs;
    for (int i = 0; i < 5000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%dX%d", i * 7 % 5003, i);
        recs.push_back(profil_record(name, 'D', static_cast<float>(i)));
    }
    ASSERT_EQ(Profil_Write_Catalogue((dir + "/PROFIL").c_str(), recs.data(), 5000), 1);
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    int missed = 0;
    for (const auto &r : recs) {
        if (Profil_Registry_Find(r.name, v, code) <= 0 || v[0] != r.values[0]) ++missed;
        const Profil_Record *p = Profil_Find(r.name);
        if (!p || p->p[0] != r.values[0]) ++missed;
    }
    EXPECT_EQ(missed, 0);
}

TEST_F(ProfilCatalogue, WriterRefusesBadNames) {
    const std::string path = dir + "/BAD";
    const Profil_Catalogue_Record twice[] = {profil_record("IPE300", 'D', 1), profil_record("ipe300", 'D', 2)};
    EXPECT_EQ(Profil_Write_Catalogue(path.c_str(), twice, 2), 0);
    const Profil_Catalogue_Record blank[] = {profil_record("IPE 300", 'D', 1)};
    EXPECT_EQ(Profil_Write_Catalogue(path.c_str(), blank, 1), 0);
    const Profil_Catalogue_Record empty[] = {profil_record("", 'D', 1)};
    EXPECT_EQ(Profil_Write_Catalogue(path.c_str(), empty, 1), 0);
    Profil_Catalogue_Record sixteen = profil_record("", 'D', 1);
    std::memcpy(sixteen.name, "ABCDEFGHIJKLMNOP", 16);
    EXPECT_EQ(Profil_Write_Catalogue(path.c_str(), &sixteen, 1), 0);
    EXPECT_EQ(std::fopen(path.c_str(), "rb"), nullptr);
}

TEST_F(ProfilCatalogue, ClassesByName) {
    struct Case {
        std::string name;
        int cls;
    } cases[] = {
        {"RR 100X50X4", 4}, {"R 100X5", 7},   {"QR 80X4", 4}, {"½IPE200"_cp, 2}, {"QX", 0},      {"IPE300", 1},
        {"he280a", 1},      {"U300", 3},      {"L100X10", 5}, {"MSH200X100X8.0", 4}, {"Z30", 6}, {"F100", 11},
        {"E100", 0},        {"1/2IPE300", 2}, {"", 0},
    };
    for (const auto &c : cases) EXPECT_EQ(Profil_Class_Of_Name(c.name.c_str()), c.cls) << c.name;
    EXPECT_EQ(Profil_Class_Of_Name(nullptr), 0);
}

// A name beginning with M is a rectangular hollow section by its first letter, but the American
// M beams are I sections: the catalogue's family of an M beam it holds decides, and every other
// M name stays a hollow section.
TEST_F(ProfilCatalogue, MBeamsAreISectionsAndMNamesHollowSections) {
    const Profil_Catalogue_Record recs[] = {profil_record("M100X8.9", 'D', 96), profil_record("MSH200X100X8.0", 'R', 2000),
                                            profil_record("IPE300", 'D', 300)};
    ASSERT_EQ(Profil_Write_Catalogue((dir + "/PROFIL").c_str(), recs, 3), 1);
    struct Case {
        const char *name;
        int cls;
    } cases[] = {
        {"M100X8.9", 1}, {"m100x8.9", 1}, {"M100X8.9  ", 1}, {"MSH200X100X8.0", 4},
        {"M150X5.5", 4},  // not in the catalogue
        {"M 100X50X4", 4}, {"MSH 80X40X4", 4}, {"M", 4},
    };
    for (const auto &c : cases) EXPECT_EQ(Profil_Class_Of_Name(c.name), c.cls) << c.name;

    // the M beam keeps the place of its family in the series, apart from the hollow sections
    char name[PROFIL_NAME_SIZE];
    EXPECT_EQ(Profil_Series_Name(7, 0, name), 1);
    EXPECT_STREQ(name, "M100X8.9");
    EXPECT_EQ(Profil_Series_Name(8, 0, name), 1);
    EXPECT_STREQ(name, "MSH200X100X8.0");

    // without a catalogue the first letter decides
    unsetenv("DATA");
    EXPECT_EQ(Profil_Class_Of_Name("M100X8.9"), 4);
}

TEST_F(ProfilCatalogue, RoundTubeSeries) {
    int total = 0;
    for (const auto &row : Profil_Tube_Series) total += row.last - row.first + 1;
    EXPECT_EQ(total, 1237);

    int s, pos, w;
    EXPECT_EQ(Profil_Parse_Round_Tube("R48.3X5", &s, &pos, &w), 1);
    EXPECT_EQ(s, 15);
    EXPECT_EQ(w, 13);
    EXPECT_EQ(pos, 12);
    EXPECT_EQ(Profil_Parse_Round_Tube("r48.3x5", &s, &pos, &w), 0);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(Profil_Parse_Round_Tube("R48.3X99", &s, &pos, &w), 0);
    EXPECT_EQ(s, 15);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(Profil_Parse_Round_Tube("R47X5", &s, &pos, &w), 0);

    s = -3, w = 99;
    Profil_Clamp_Round_Tube(&s, &w, &pos);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(pos, 7);
    s = 80, w = 0;
    Profil_Clamp_Round_Tube(&s, &w, &pos);
    EXPECT_EQ(s, 54);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(pos, 0);

    char name[16];
    Profil_Find_Round_Tube(15, 13, name);  // the 48.3 x 5.0 of the fixture, behind non-tube names
    EXPECT_STREQ(name, "R48.3X5.0");
    Profil_Find_Round_Tube(34, 17, name);
    EXPECT_STREQ(name, "R168.3X8.0");
    Profil_Find_Round_Tube(34, 7, name);  // wall outside the series' range
    EXPECT_STREQ(name, " ??? ");
    Profil_Find_Round_Tube(0, 0, name);  // not in the catalogue
    EXPECT_STREQ(name, " ??? ");
}

// The window of a family in a catalogue of the environment's kind, which names the sizes with their
// width: both ends held with more sizes than places (S: the first five and the last, S75X60X8.5
// after the others by the 100 mm rule), the first end held under its short name (C150X12.2 for
// C150X51X12.2), only the last end held with more sizes than places (IPN: the 16 sizes up to
// IPN550, here from IPN160), and the last end held with fewer sizes than places (L: the empty places before L200X24,
// none after it). Values: width seed + 1, area seed + 4.
TEST_F(ProfilCatalogue, SeriesWindowsPutTheSeriesEndsAtTheirPlaces) {
    std::vector<Profil_Catalogue_Record> recs = {
        profil_record("S75X60X8.5", 'D', 10),   profil_record("S75X64X11.2", 'D', 14),
        profil_record("S100X70X11.5", 'D', 15), profil_record("S100X71X14.1", 'D', 18),
        profil_record("S130X76X15", 'D', 19),   profil_record("S150X85X18.6", 'D', 23),
        profil_record("S150X91X25.7", 'D', 32), profil_record("S200X102X27.4", 'D', 35),
        profil_record("C100X6.7", 'U', 8),      profil_record("C150X12.2", 'U', 15),
        profil_record("C380X74", 'U', 94),      profil_record("L20X3", 'L', 1),
        profil_record("L50X5", 'L', 5),         profil_record("L200X24", 'L', 90),
        profil_record("L200X26", 'L', 97),
    };
    std::vector<std::string> ipn;
    for (int h :
         {80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 380, 400, 450, 500, 550, 600})
        ipn.push_back("IPN" + std::to_string(h));
    for (const std::string &n : ipn)
        recs.push_back(profil_record(n.c_str(), 'D', static_cast<float>(std::atoi(n.c_str() + 3))));
    ASSERT_EQ(Profil_Write_Catalogue((dir + "/PROFIL").c_str(), recs.data(), static_cast<int>(recs.size())), 1);
    Profil_Reset_State();
    struct Case {
        int series, position, found;
        const char *name;
    } cases[] = {
        {9, 0, 1, "S100X70X11.5"}, {9, 1, 1, "S100X71X14.1"}, {9, 4, 1, "S150X91X25.7"}, {9, 5, 1, "S75X60X8.5"},
        {2, 0, 1, "C150X12.2"},    {2, 1, 1, "C380X74"},      {2, 2, 0, "???"},          {2, 21, 0, "???"},
        {5, 98, 1, "IPN160"},      {5, 112, 1, "IPN500"},     {5, 113, 1, "IPN550"},     {6, 0, 1, "L20X3"},
        {6, 1, 1, "L50X5"},        {6, 2, 0, "???"},          {6, 107, 0, "???"},        {6, 108, 1, "L200X24"},
    };
    for (const Case &c : cases) {
        char name[PROFIL_NAME_SIZE] = "x";
        EXPECT_EQ(Profil_Series_Name(c.series, c.position, name), c.found) << c.series << " " << c.position;
        EXPECT_STREQ(name, c.name) << c.series << " " << c.position;
    }
    // the sizes outside the windows stand at no place of their family
    std::set<std::string> listed;
    for (int k = 0; k < Profil_Series_Count(9); ++k) {
        char name[PROFIL_NAME_SIZE];
        if (Profil_Series_Name(9, k, name)) listed.insert(name);
    }
    for (int k = 98; k < 114; ++k) {
        char name[PROFIL_NAME_SIZE];
        if (Profil_Series_Name(5, k, name)) listed.insert(name);
    }
    for (int k = 0; k < 22; ++k) {
        char name[PROFIL_NAME_SIZE];
        if (Profil_Series_Name(2, k, name)) listed.insert(name);
    }
    for (const char *n : {"S75X64X11.2", "S200X102X27.4", "IPN80", "IPN140", "IPN600", "C100X6.7"})
        EXPECT_EQ(listed.count(n), 0u) << n;
    EXPECT_EQ(listed.size(), 6u + 16u + 2u);
}

// A series keeps the places of its families: series 5 has 23 places of I sections before the
// IPE sections, so its position 23 is the first IPE designation of the catalogue whatever else it
// holds; places the catalogue leaves empty give the unknown name.
TEST_F(ProfilCatalogue, SeriesKeepTheirFamiliesPlaces) {
    struct Case {
        int series, position, found;
        const char *name;
    } cases[] = {
        {5, 23, 1, "IPE200"}, {5, 24, 1, "IPE300"}, {5, 25, 0, "???"},  {5, 0, 0, "???"},
        {4, 66, 1, "HE280A"}, {4, 67, 1, "HE300B"}, {4, 0, 0, "???"},   {6, 0, 1, "L100X10"},
        {8, 0, 1, "MSH200X100X8.0"}, {11, 0, 1, "U300"}, {13, 8, 0, "???"}, {2, 0, 0, "???"},
        {5, 114, 0, ""},      {5, -1, 0, ""},       {0, 0, 0, ""},      {14, 0, 0, ""},
    };
    for (const Case &c : cases) {
        char name[PROFIL_NAME_SIZE] = "x";
        EXPECT_EQ(Profil_Series_Name(c.series, c.position, name), c.found) << c.series << " " << c.position;
        EXPECT_STREQ(name, c.name) << c.series << " " << c.position;
    }
    EXPECT_EQ(Profil_Series_Count(5), 114);
    EXPECT_EQ(Profil_Series_Count(13), 9);
    EXPECT_EQ(Profil_Series_Count(0), 0);
}

// A name <family><depth>X<width>X<mass> finds the catalogue's <family><depth>X<mass> whose width
// (value 1, cm) lies within 5 % of the given one, and keeps the name it was given; no match, a
// width further off, or two matches refuse the name with the reason on standard error.
TEST_F(ProfilCatalogue, NamesWithTheWidthFindTheirProfileOrSayWhyNot) {
    const std::vector<Profil_Catalogue_Record> recs = {
        profil_record("HY200X20", 'D', 9),     // width 100 mm
        profil_record("HX300X50", 'D', 29),    // width 300 mm
        profil_record("HX300X50.0", 'D', 30),  // width 310 mm, the same depth and mass
        profil_record("HY200X20X20", 'D', 50), profil_record("IPE300", 'D', 300),
    };
    ASSERT_EQ(Profil_Write_Catalogue((dir + "/PROFIL").c_str(), recs.data(), static_cast<int>(recs.size())), 1);
    struct Case {
        const char *name;
        float seed;  // 0: refused
        const char *why;
    } cases[] = {
        {"HY200X100X20", 9, ""},     {"hy200x104.9x20", 9, ""},      {"HY200X95.3X20.0", 9, ""},
        {"HY200X20X20", 50, ""},     {"HY200X106X20", 0, "Breite"},  {"HY200X100X21", 0, "kein Profil"},
        {"HZ200X100X20", 0, "kein"}, {"HX300X300X50", 0, "mehrere"}, {"HY200X100", 0, ""},
        {"HY200X100X20X1", 0, ""},   {"200X100X20", 0, ""},          {"HY200X100X20A", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Profil_Reset_State();
        ::testing::internal::CaptureStderr();
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        const int record = Profil_Registry_Find(c.name, v, code);
        const Profil_Record *r = Profil_Find(c.name);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(record > 0, c.seed > 0);
        ASSERT_EQ(r != nullptr, c.seed > 0);
        if (*c.why)
            EXPECT_NE(err.find(c.why), std::string::npos) << err;
        else
            EXPECT_EQ(err, "");
        if (!r) continue;
        EXPECT_FLOAT_EQ(v[0], c.seed);
        EXPECT_FLOAT_EQ(r->p[0], c.seed);
        std::string given(c.name);
        for (char &ch : given) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(std::string(r->name).substr(0, given.size()), given);  // the name as given
    }
    // the class of an M name of this form follows the family of the profile it finds
    const std::vector<Profil_Catalogue_Record> m = {profil_record("M100X8.9", 'D', 8.65f)};
    ASSERT_EQ(Profil_Write_Catalogue((dir + "/PROFIL").c_str(), m.data(), 1), 1);
    Profil_Reset_State();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Profil_Class_Of_Name("M100X96X8.9"), 1);
    EXPECT_EQ(Profil_Class_Of_Name("M100X80X8.9"), 4);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("M100X80X8.9: Breite"), std::string::npos);
}

TEST_F(ProfilCatalogue, RegistryKeepsOneEntryPerName) {
    const int id = Profil_Registry_Add(" IPE300");
    EXPECT_EQ(id, 1 | 0x20000);
    EXPECT_EQ(Profil_Registry_Add("IPE300 "), id);
    EXPECT_EQ(Profil_Registry_Add("NOSUCH"), 0);
    const int id2 = Profil_Registry_Add("L100X10");
    EXPECT_EQ(id2, 2 | 0x20000);
    for (int i = 0; i < 12; ++i) Profil_Registry_Add(i % 2 ? "HE280A" : "U300");  // no growth past the names

    float v[40];
    int cls = -1;
    EXPECT_EQ(Profil_Registry_Get("L100X10", v, 40, &cls), id2);
    EXPECT_EQ(cls, 5);
    EXPECT_FLOAT_EQ(v[0], 100);
    EXPECT_FLOAT_EQ(v[34], 134);
    EXPECT_EQ(v[35], 0.0f);
    EXPECT_EQ(v[39], 0.0f);
    char name[5];
    EXPECT_EQ(Profil_Registry_Get_By_Id(id, name, sizeof name, v, 2, &cls), id);
    EXPECT_STREQ(name, "IPE3");
    EXPECT_EQ(cls, 1);
    EXPECT_EQ(Profil_Registry_Get_By_Id(5 | 0x20000, nullptr, 0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(Profil_Registry_Get("IPE200", v, 3, &cls), 0);

    // by reference, texts as pointer and length
    int got = 0;
    const int len = 6;
    Profil_Registry_Get_Ref(&got, v, &len, &cls, "IPE300 and more", &len);
    EXPECT_EQ(got, id);
    char field[40];
    const int flen = 40;
    Profil_Registry_Get_By_Id_Ref(&got, &id2, v, &len, &cls, field, &flen);
    EXPECT_EQ(got, id2);
    EXPECT_STREQ(field, "L100X10");
    EXPECT_EQ(field[39], ' ');
    Profil_Registry_Find_Ref(&got, v, "IPE300", &len);
    EXPECT_EQ(got, -1);  // only while the newer catalogue is in force
}

class ProfilNewerCatalogue : public ProfilCatalogue {
  protected:
    void SetUp() override {
        ProfilCatalogue::SetUp();
        using test_support::Profil_Data_Entry;
        auto entry = [](const char *name, const char *alias, int family, int code, float seed) {
            Profil_Data_Entry e{name, alias, family, 3, code, {}};
            for (int i = 0; i < PROFIL_FAMILY_VALUES; ++i) e.f[i] = seed + static_cast<float>(i);
            return e;
        };
        // sorted without regard to case; rotation 3 for every name
        test_support::write_profil_data(
            dir, {entry("HEA 200", nullptr, 0, 1, 10), entry("HEB 300", "HE300B", 0, 1, 20),
                  entry("IPE 300", "IPE300", 0, 1, 30), entry("L 100x10", nullptr, 3, 60, 40),
                  entry("UPN 200", nullptr, 1, 15, 50), entry("Ygrec", nullptr, 7, 0, 55),
                  entry("Z 160", nullptr, 6, 0, 60)});
        Profil_Newer_Catalogue_Hook = newer_on;
    }
};

TEST_F(ProfilNewerCatalogue, NamesDecodedFoundByBisectionAndAlias) {
    const char *names[] = {"HEA 200", "heb 300", "IPE 300", "L 100X10", "UPN 200", "Z 160"};
    for (const char *n : names) {
        const Profil_Cache_Node *node = Profil_Find_Cached(n);
        ASSERT_NE(node, nullptr) << n;
    }
    const Profil_Cache_Node *ipe = Profil_Find_Cached("ipe300");
    ASSERT_NE(ipe, nullptr);
    EXPECT_STREQ(ipe->name, "IPE 300");
    EXPECT_STREQ(ipe->alias, "IPE300");
    EXPECT_EQ(ipe->family, 'D');
    EXPECT_FLOAT_EQ(ipe->f[11], 41);
    EXPECT_FLOAT_EQ(ipe->f[12], 4.2f);  // scaled by 0.1
    EXPECT_FLOAT_EQ(ipe->f[13], 4.3f);
    EXPECT_FLOAT_EQ(ipe->f[1], 31);
    EXPECT_EQ(Profil_Find_Cached("IPE 300"), ipe);  // served from memory
    const Profil_Cache_Node *z = Profil_Find_Cached("Z 160");
    ASSERT_NE(z, nullptr);
    EXPECT_FLOAT_EQ(z->f[1], 2 * 61 - 62);
    EXPECT_EQ(z->family, 'Z');
    EXPECT_EQ(Profil_Find_Cached("IPE 30"), nullptr);
    EXPECT_EQ(Profil_Find_Cached("IPE"), nullptr);
}

TEST_F(ProfilNewerCatalogue, LookupsGoToTheNewerCatalogueOnly) {
    const Profil_Record *r = Profil_Find("HE300B");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, 'D');
    EXPECT_STREQ(r->name, "HE300B");
    EXPECT_FLOAT_EQ(r->p[8], 28);
    EXPECT_FLOAT_EQ(r->p[9], 30);   // f10
    EXPECT_FLOAT_EQ(r->p[26], 47);  // f27
    r = Profil_Find("HEA 200");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "neues Profil   ");
    // in PROFIL only: not found while the newer catalogue is in force
    EXPECT_EQ(Profil_Find("U300"), nullptr);

    float v[PROFIL_VALUE_COUNT];
    char code[5];
    EXPECT_EQ(Profil_Registry_Find("UPN 200", v, code), 0x10000);
    EXPECT_STREQ(code, "0   ");
    EXPECT_FLOAT_EQ(v[8], 58);
    EXPECT_FLOAT_EQ(v[9], 60);
    EXPECT_FLOAT_EQ(v[27], 79);
    EXPECT_EQ(v[28], 0.0f);
    EXPECT_FLOAT_EQ(v[29], 80);
    EXPECT_EQ(v[34], 0.0f);
    EXPECT_EQ(Profil_Registry_Find("U300", v, code), 0);
    EXPECT_STREQ(code, "ERR");

    EXPECT_EQ(Profil_Class_Of_Name("L 100x10"), 5);
    EXPECT_EQ(Profil_Class_Of_Name("UPN 200"), 3);
    EXPECT_EQ(Profil_Class_Of_Name("Ygrec"), 0);  // family E: the first character decides
    EXPECT_EQ(Profil_Class_Of_Name("HEA 200"), 1);
    EXPECT_EQ(Profil_Class_Of_Name("M100X8.9"), 4);  // PROFIL is not asked while this one is in force
    int got = 0;
    const int len = 7;
    Profil_Registry_Find_Ref(&got, v, "UPN 200", &len);
    EXPECT_EQ(got, 0x10000);
}

TEST_F(ProfilNewerCatalogue, NegativeValuesBecomeZero) {
    using test_support::Profil_Data_Entry;
    Profil_Data_Entry e{"NEG 1", nullptr, 0, 0, 1, {}};
    for (int i = 0; i < PROFIL_FAMILY_VALUES; ++i) e.f[i] = -1.0f - static_cast<float>(i);
    test_support::write_profil_data(dir, {e});
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    ASSERT_EQ(Profil_Registry_Find("NEG 1", v, code), 0x10000);
    EXPECT_FLOAT_EQ(v[23], -25);  // f24 kept
    for (int i : {24, 25, 26, 27, 29, 30, 31, 32, 33}) EXPECT_EQ(v[i], 0.0f) << i;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
