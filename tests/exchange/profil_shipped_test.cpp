// The catalogue PROFIL that the build generates from the dimension tables: its values against the
// published section tables, its layout, and every name found by the lookups.
#include "profil.h"
#include "profil_values.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

const std::string shipped = PROFIL_SHIPPED_DATA;

enum { H = 0, A = 4, EZ = 6, EY = 7, TANA = 8, IY = 9, IZ = 10, I1 = 13, W1 = 15, WPLY = 16, I2 = 18, WELZ = 19,
       WPLZ = 21, IT = 23, IW = 24 };

struct Published {
    const char *name;
    int pos;
    double value;
    double tol_percent;
};

// Published values of the producers' section tables for the sizes of EN 10365 (I, H and channel
// sections), EN 10056-1 (angles) and EN 10210-2 (hot-finished hollow sections); values marked
// "computed" are the closed forms of those standards for the stated dimensions. A, I, W_el and
// W_pl within 0.5 %. I_T and I_w: parallel-flange I and H sections 1 % (the fillet formula of the
// tables), channels 10 % and 20 % (thin-walled formulas on the mean flange thickness of tapered
// flanges), hollow sections 0.5 % (EN 10210-2 formula, computed).
const Published table[] = {
    // IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15)
    {"IPE300", A, 53.81, 0.5}, {"IPE300", IY, 8356, 0.5}, {"IPE300", IZ, 603.8, 0.5}, {"IPE300", W1, 557.1, 0.5},
    {"IPE300", WPLY, 628.4, 0.5}, {"IPE300", IT, 20.12, 1}, {"IPE300", IW, 125.9e3, 1},
    // HE 280 A (computed from h 270, b 280, t_w 8, t_f 13, r 24)
    {"HE280A", A, 97.26, 0.5}, {"HE280A", IY, 13673, 0.5}, {"HE280A", IZ, 4763, 0.5}, {"HE280A", WPLY, 1112, 0.5},
    {"HE280A", IT, 62.10, 1},
    // HE 200 B, HE 300 M, HE 500 A
    {"HE200B", A, 78.08, 0.5}, {"HE200B", IY, 5696, 0.5}, {"HE200B", IZ, 2003, 0.5}, {"HE200B", WPLY, 642.5, 0.5},
    {"HE200B", IT, 59.28, 1}, {"HE200B", IW, 171.1e3, 1},
    {"HE300M", A, 303.1, 0.5}, {"HE300M", IY, 59200, 0.5}, {"HE300M", IZ, 19400, 0.5}, {"HE300M", WPLY, 4078, 0.5},
    {"HE300M", IT, 1408, 1},
    {"HE500A", A, 197.5, 0.5}, {"HE500A", IY, 86970, 0.5}, {"HE500A", IZ, 10370, 0.5}, {"HE500A", WPLY, 3949, 0.5},
    {"HE500A", IT, 309.3, 1}, {"HE500A", IW, 5643e3, 1},
    // IPN 200 (14 % flange slope)
    {"IPN200", A, 33.4, 0.5}, {"IPN200", IY, 2140, 0.5}, {"IPN200", W1, 214, 0.5},
    // UPN 200 (8 % flange slope), UPE 200
    {"U200", A, 32.2, 0.5}, {"U200", IY, 1910, 0.5}, {"U200", IZ, 148, 0.5}, {"U200", W1, 191, 0.5},
    {"U200", WPLY, 228, 0.5}, {"U200", EY, 2.01, 0.5}, {"U200", IT, 11.9, 10}, {"U200", IW, 9.07e3, 20},
    {"UPE200", A, 29.0, 0.5}, {"UPE200", IY, 1910, 0.5}, {"UPE200", IZ, 187, 0.5}, {"UPE200", WPLY, 220, 0.5},
    // L 100 x 10 (r1 12, r2 6; computed), L 50 x 5, L 200 x 20
    {"L100X10", A, 19.15, 0.5}, {"L100X10", IY, 176.7, 0.5}, {"L100X10", I1, 280.3, 0.5}, {"L100X10", I2, 73.0, 0.5},
    {"L100X10", TANA, 1.0, 0.5},
    {"L50X5", A, 4.80, 0.5}, {"L50X5", IY, 11.0, 0.5}, {"L200X20", A, 76.3, 0.5}, {"L200X20", IY, 2851, 0.5},
    // RHS 200 x 100 x 8 (r_o 12, r_i 8; computed), SHS 100 x 100 x 5
    {"MSH200X100X8.0", A, 44.75, 0.5}, {"MSH200X100X8.0", IY, 2234, 0.5}, {"MSH200X100X8.0", IZ, 739.0, 0.5},
    {"MSH200X100X8.0", IT, 1804, 0.5},
    {"MSH100X100X5.0", A, 18.7, 0.5}, {"MSH100X100X5.0", IY, 279, 0.5}, {"MSH100X100X5.0", W1, 55.9, 0.5},
    {"MSH100X100X5.0", WPLY, 66.4, 0.5},
    // CHS 168.3 x 8 (computed)
    {"R168.3X8.0", A, 40.29, 0.5}, {"R168.3X8.0", IY, 1297, 0.5}, {"R168.3X8.0", W1, 154.2, 0.5},
    {"R168.3X8.0", WPLY, 205.7, 0.5}, {"R168.3X8.0", IT, 2595, 0.5},
};

class ShippedCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("DATA", shipped.c_str(), 1);
        Profil_Newer_Catalogue_Hook = nullptr;
        Profil_Reset_State();
    }
    void TearDown() override {
        unsetenv("DATA");
        Profil_Reset_State();
    }
};

TEST_F(ShippedCatalogue, ValuesAgreeWithThePublishedTables) {
    for (const Published &p : table) {
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        ASSERT_GT(Profil_Registry_Find(p.name, v, code), 0) << p.name;
        EXPECT_NEAR(v[p.pos], p.value, std::fabs(p.value) * p.tol_percent / 100) << p.name << " value " << p.pos;
    }
}

TEST_F(ShippedCatalogue, SymmetricSectionsHaveTheirAxesAlongYAndZ) {
    struct Case {
        const char *name;
        char type;
    } cases[] = {{"IPE300", 'D'}, {"HE300B", 'D'}, {"U300", 'U'}, {"MSH100X100X5.0", 'R'}, {"R48.3X5.0", 'K'}};
    for (const auto &c : cases) {
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        ASSERT_GT(Profil_Registry_Find(c.name, v, code), 0) << c.name;
        EXPECT_EQ(code[3], c.type) << c.name;
        EXPECT_EQ(v[TANA], 0.0f) << c.name;
        EXPECT_FLOAT_EQ(v[I1], v[IY]) << c.name;
        EXPECT_FLOAT_EQ(v[I2], v[IZ]) << c.name;
        EXPECT_FLOAT_EQ(v[17], v[WPLY]) << c.name;
        EXPECT_FLOAT_EQ(v[22], v[WPLZ]) << c.name;
    }
}

TEST_F(ShippedCatalogue, LayoutNamesAndLookups) {
    FILE *f = std::fopen((shipped + "/PROFIL").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> bytes;
    unsigned char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    ASSERT_EQ(bytes.size() % PROFIL_RECORD_SIZE, 0u);
    const size_t count = bytes.size() / PROFIL_RECORD_SIZE;
    EXPECT_GT(count, 1237u + 300u);

    std::string previous;
    std::set<std::string> names;
    int tubes = 0, not_found = 0;
    for (size_t k = 0; k < count; ++k) {
        Profil_Catalogue_Record r;
        Profil_Decode_Catalogue_Record(&bytes[k * PROFIL_RECORD_SIZE], &r);
        const std::string name(r.name, strnlen(r.name, sizeof r.name));
        ASSERT_LE(name.size(), 15u) << k;
        ASSERT_FALSE(name.empty()) << k;
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        EXPECT_LT(previous, name) << "not sorted or twice at record " << k;
        previous = name;
        names.insert(name);
        if (name[0] == 'R') ++tubes;
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        if (Profil_Registry_Find(name.c_str(), v, code) != static_cast<int>(k + 1)) ++not_found;
        const Profil_Record *p = Profil_Find(name.c_str());
        if (!p || p->p[4] != r.values[4] || p->type != r.code[3]) ++not_found;
        EXPECT_GT(r.values[4], 0.0f) << name;
    }
    EXPECT_EQ(not_found, 0);
    EXPECT_EQ(tubes, 1237);
    for (const char *n : {"IPE300", "HE280A", "HE300B", "HE300M", "IPN300", "U300", "UPE300", "L100X10",
                          "L100X50X8", "MSH200X100X8.0", "R168.3X8.0"})
        EXPECT_EQ(names.count(n), 1u) << n;

    char name[16];
    Profil_Find_Round_Tube(34, 17, name);
    EXPECT_STREQ(name, "R168.3X8.0");
    Profil_Find_Round_Tube(54, 32, name);
    EXPECT_STREQ(name, "R1016.0X40.0");

}

// The profile series keep the places of their families whatever the catalogue holds: a family's
// first place holds one of its designations, or the unknown name where the catalogue has none.
TEST_F(ShippedCatalogue, EverySeriesFamilyHasItsPlace) {
    struct Family {
        int series, first;  // the family's first place in its series
        const char *prefix;
        bool held;  // the catalogue has designations of it
    } families[] = {
        {1, 0, "1/2I", true},    {1, 7, "1/2IPB", true}, {1, 16, "1/2IPBL", true}, {1, 25, "1/2IPBV", true},
        {1, 35, "1/2IPE", true}, {2, 0, "C", true},      {3, 0, "DIL", false},     {4, 0, "HD", true},
        {4, 66, "HE", true},     {4, 162, "HL", true},   {4, 166, "HP", true},     {4, 189, "HX", false},
        {5, 0, "I", true},       {5, 23, "IPE", true},   {5, 49, "IPEA", true},    {5, 65, "IPEO", true},
        {5, 78, "IPER", true},   {5, 93, "IPEV", true},  {5, 98, "IPN", true},     {6, 0, "L", true},
        {7, 0, "M", true},       {8, 0, "MSH", true},    {9, 0, "S", true},        {10, 0, "T", true},
        {10, 14, "TB", false},   {11, 0, "U", true},     {12, 0, "W", true},       {13, 0, "Z", false},
    };
    for (const Family &f : families) {
        SCOPED_TRACE(f.prefix);
        char name[PROFIL_NAME_SIZE];
        const int found = Profil_Series_Name(f.series, f.first, name);
        if (!f.held) {
            EXPECT_EQ(found, 0);
            EXPECT_STREQ(name, "???");
            float v[PROFIL_VALUE_COUNT];
            EXPECT_EQ(Profil_Registry_Find(name, v, nullptr), 0);
            continue;
        }
        ASSERT_EQ(found, 1);
        const size_t n = std::strlen(f.prefix);
        EXPECT_EQ(std::string(name, n), f.prefix) << name;
        EXPECT_TRUE(name[n] >= '0' && name[n] <= '9') << name;
        float v[PROFIL_VALUE_COUNT];
        EXPECT_GT(Profil_Registry_Find(name, v, nullptr), 0) << name;
    }
    const int places[] = {43, 22, 19, 194, 114, 109, 3, 390, 6, 19, 24, 175, 9};
    for (int s = 1; s <= 13; ++s) EXPECT_EQ(Profil_Series_Count(s), places[s - 1]) << s;

    char name[PROFIL_NAME_SIZE];
    EXPECT_EQ(Profil_Series_Name(5, 32, name), 1);
    EXPECT_STREQ(name, "IPE300");
    EXPECT_EQ(Profil_Series_Name(5, 22, name), 1);  // the I sections by size, I80 last
    EXPECT_STREQ(name, "I80");
    EXPECT_EQ(Profil_Series_Name(5, 23 + 24, name), 1);  // IPE80 after the IPE 750 sizes
    EXPECT_STREQ(name, "IPE80");
    EXPECT_EQ(Profil_Series_Name(4, 66 + 95, name), 1);  // HE fills its 96 places
    EXPECT_EQ(name[0], 'H');
    EXPECT_EQ(Profil_Series_Name(1, 35 + 5, name), 1);  // 1/2IPE300 to 1/2IPE600
    EXPECT_STREQ(name, "1/2IPE500");
    EXPECT_EQ(Profil_Series_Name(5, 114, name), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Profil_Series_Name(0, 0, name), 0);
    EXPECT_EQ(Profil_Series_Name(14, 0, name), 0);
}

// The README's list of what the system does not do (the section that names each missing profile).
std::string readme_missing() {
    std::ifstream in(std::string(BRACKET_SOURCE_DIR) + "/README.md");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const size_t at = text.find("## What the system does not do");
    return at == std::string::npos ? "" : text.substr(at);
}

// The first and last designations of each profile series as the series table names them: each is
// found, with its depth and (for the names that carry one) its mass of A times 7.85 kg/dm3, and
// stands at its series' first or last place (a name with the width at the place of the
// catalogue's profile it finds), or the README names it among the profiles the catalogue lacks.
TEST_F(ShippedCatalogue, TheSeriesFirstAndLastNamesAreFoundOrListedAsMissing) {
    struct Name {
        const char *name;
        double h, mass;  // mm, kg/m (0: the name carries none); h 0: not in the catalogue
        int series;
        bool first;  // at the series' first place, else at its last
    } names[] = {
        {"1/2I300", 150, 0, 1, true},
        {"1/2IPE600", 300, 0, 1, false},
        {"C150X51X12.2", 152, 12.2, 2, true},
        {"C380X86X74", 0, 0, 2, false},
        {"DIL100", 0, 0, 3, true},
        {"DIL600", 0, 0, 3, false},
        {"HD210X210X100", 0, 0, 4, true},
        {"HX1000R", 0, 0, 4, false},
        {"I100", 100, 0, 5, true},
        {"IPN550", 550, 0, 5, false},
        {"L20X3", 20, 0, 6, true},
        {"L200X24", 200, 0, 6, false},
        {"M100X100X19.3", 0, 0, 7, true},
        {"M100X100X24.2", 0, 0, 7, false},
        {"MSH40X40X2.6", 40, 0, 8, true},
        {"MSH260X260X8.8", 0, 0, 8, false},
        {"S100X70X11.5", 102, 0, 9, true},  // S: A without the fillets, up to 1.9 % below the mass
        {"S75X60X8.5", 76.2, 0, 9, false},
        {"T20", 0, 0, 10, true},
        {"TB60", 0, 0, 10, false},
        {"U30", 0, 0, 11, true},
        {"U400", 400, 0, 11, false},
        {"W130X130X23.8", 127, 23.8, 12, true},
        {"W1000X450X488", 0, 0, 12, false},
        {"Z30", 0, 0, 13, true},
        {"Z160", 0, 0, 13, false},
    };
    const std::string missing = readme_missing();
    ASSERT_FALSE(missing.empty());
    ::testing::internal::CaptureStderr();  // the refusals of names of the long form
    for (const Name &n : names) {
        SCOPED_TRACE(n.name);
        float v[PROFIL_VALUE_COUNT];
        const int record = Profil_Registry_Find(n.name, v, nullptr);
        if (n.h == 0) {
            EXPECT_EQ(record, 0);
            EXPECT_NE(missing.find(std::string("\"") + n.name + "\""), std::string::npos) << "not in the README";
            continue;
        }
        ASSERT_GT(record, 0);
        EXPECT_NEAR(v[0] * 10, n.h, 1e-3);
        if (n.mass > 0) { EXPECT_NEAR(v[A] * 0.785, n.mass, n.mass * 0.02); }
        const int place = n.first ? 0 : Profil_Series_Count(n.series) - 1;
        char at[PROFIL_NAME_SIZE];
        ASSERT_EQ(Profil_Series_Name(n.series, place, at), 1) << "place " << place;
        EXPECT_EQ(Profil_Registry_Find(at, v, nullptr), record) << at << " at place " << place;
    }
    ::testing::internal::GetCapturedStderr();
}

// A family's window: the sizes between its first and last designations in order, the empty places
// before a held last designation, the sizes outside the window at no place but found by name.
TEST_F(ShippedCatalogue, SeriesListTheWindowOfEachFamily) {
    struct Family {
        int series, first, places;
        std::vector<const char *> listed;   // the family's places from its first; "" empty
        std::vector<const char *> outside;  // held sizes at none of its places
    } families[] = {
        {9,
         0,
         6,
         {"S100X11.5", "S100X14.1", "S130X15", "S150X18.6", "S150X25.7", "S75X8.5"},
         {"S75X11.2", "S200X27.4", "S610X180"}},
        {5, 98, 16, {"IPN200", "IPN220"}, {"IPN80", "IPN100", "IPN180", "IPN600"}},
        {2, 0, 22, {"C150X12.2", "C150X15.6"}, {"C100X6.7", "C100X10.8", "C130X10.4", "C130X13"}},
        {6, 0, 109, {"L20X3"}, {"L200X26"}},
        {12, 0, 175, {"W130X130X23.8", "W130X130X28.1"}, {"W100X100X19.3"}},
    };
    for (const Family &f : families) {
        SCOPED_TRACE(f.listed.front());
        std::set<std::string> at_places;
        for (int k = 0; k < f.places; ++k) {
            char name[PROFIL_NAME_SIZE];
            if (Profil_Series_Name(f.series, f.first + k, name)) at_places.insert(name);
            if (k < static_cast<int>(f.listed.size())) { EXPECT_STREQ(name, *f.listed[k] ? f.listed[k] : "???") << k; }
        }
        for (const char *n : f.outside) {
            EXPECT_EQ(at_places.count(n), 0u) << n;
            EXPECT_GT(Profil_Registry_Find(n, nullptr, nullptr), 0) << n;
        }
    }
    // L: 88 sizes, the empty places 87 to 107 before L200X24; U: 20 sizes, 19 to 22 empty before U400
    char name[PROFIL_NAME_SIZE];
    struct Place {
        int series, position, found;
        const char *name;
    } places[] = {{6, 86, 1, "L200X22"}, {6, 87, 0, "???"},  {6, 107, 0, "???"}, {6, 108, 1, "L200X24"},
                  {11, 18, 1, "U380"},   {11, 19, 0, "???"}, {11, 22, 0, "???"}, {11, 23, 1, "U400"},
                  {8, 226, 1, nullptr},  {8, 227, 0, "???"}};
    for (const Place &p : places) {
        SCOPED_TRACE(std::to_string(p.series) + " " + std::to_string(p.position));
        EXPECT_EQ(Profil_Series_Name(p.series, p.position, name), p.found);
        if (p.name) { EXPECT_STREQ(name, p.name); }
    }
}

// Within a family the series list the sizes by nominal depth, then width, then area; the
// catalogue's byte order (L100X10 before L20X3) does not decide.
TEST_F(ShippedCatalogue, SeriesListEachFamilyBySize) {
    struct Family {
        int series, first, places;
        const char *prefix;
    } families[] = {{2, 0, 22, "C"},  {4, 0, 66, "HD"},   {4, 66, 96, "HE"}, {5, 98, 16, "IPN"},
                    {6, 0, 109, "L"}, {8, 0, 390, "MSH"}, {11, 0, 24, "U"},  {12, 0, 175, "W"}};
    for (const Family &f : families) {
        SCOPED_TRACE(f.prefix);
        double depth = 0, width = 0, area = 0;
        int filled = 0;
        for (int k = 0; k < f.places; ++k) {
            char name[PROFIL_NAME_SIZE];
            if (!Profil_Series_Name(f.series, f.first + k, name)) break;
            ++filled;
            float v[PROFIL_VALUE_COUNT];
            ASSERT_GT(Profil_Registry_Find(name, v, nullptr), 0) << name;
            const double d = std::atof(name + std::strlen(f.prefix));
            EXPECT_TRUE(d > depth || (d == depth && (v[1] > width || (v[1] == width && v[A] > area)))) << name;
            depth = d, width = v[1], area = v[A];
        }
        EXPECT_GT(filled, 1);
    }
    char name[PROFIL_NAME_SIZE];
    EXPECT_EQ(Profil_Series_Name(11, 0, name), 1);  // the small DIN 1026-1 channel before U50
    EXPECT_STREQ(name, "U50X25X5");
    EXPECT_EQ(Profil_Series_Name(1, 7, name), 1);  // each family of halves from 300 mm depth
    EXPECT_STREQ(name, "1/2IPB300");
}

// The EN 10055 tees: the published A, e, I_y and I_z as they stand, the elastic moduli from them,
// and no value above the tee with parallel faces of the same dimensions, which overstates the
// rolled, tapered tee (its I_y by 6 to 11 %). Published values: DIN EN 10055 section table.
TEST_F(ShippedCatalogue, RolledTeesTakeThePublishedValues) {
    struct Tee {
        const char *name;
        double h, t, r1, r2;  // mm (b = h)
        double a, e, iy, iz;  // cm2, mm, cm4
    } tees[] = {
        {"T30", 30, 4, 4, 2, 2.26, 8.5, 1.725, 0.869},  {"T35", 35, 4.5, 4.5, 2.5, 2.97, 9.9, 3.1, 1.55},
        {"T40", 40, 5, 5, 2.5, 3.77, 11.2, 5.28, 2.57}, {"T50", 50, 6, 6, 3, 5.66, 13.9, 12.14, 6.04},
        {"T60", 60, 7, 7, 3.5, 7.94, 16.6, 24, 12.2},
    };
    for (const Tee &t : tees) {
        SCOPED_TRACE(t.name);
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        ASSERT_GT(Profil_Registry_Find(t.name, v, code), 0);
        EXPECT_EQ(code[3], 'T');
        EXPECT_EQ(Profil_Class_Of_Name(t.name), 2);
        const double rounding = 1e-6;
        EXPECT_NEAR(v[A], t.a, t.a * rounding);
        EXPECT_NEAR(v[EZ], t.e / 10, t.e * rounding);
        EXPECT_NEAR(v[IY], t.iy, t.iy * rounding);
        EXPECT_NEAR(v[IZ], t.iz, t.iz * rounding);
        EXPECT_FLOAT_EQ(v[I1], v[IY]);
        EXPECT_FLOAT_EQ(v[I2], v[IZ]);
        EXPECT_EQ(v[TANA], 0.0f);
        EXPECT_NEAR(v[14], t.iy / (t.e / 10), 1e-4);          // W_el,y at the flange
        EXPECT_NEAR(v[15], t.iy / ((t.h - t.e) / 10), 1e-4);  // at the foot of the web
        EXPECT_NEAR(v[WELZ], t.iz / (t.h / 20), 1e-4);
        const Profil_Dimensions d{'T', t.h, t.h, t.t, t.t, t.r1, t.r2, 0, 0};
        float par[PROFIL_VALUE_COUNT];
        ASSERT_EQ(Profil_Compute_Values(&d, par), 1);
        EXPECT_GT(par[IY], t.iy * 1.05);  // why the parallel-face values are not shipped
        for (int k : {+A, +IY, +IZ, 14, 15, +WPLY, 17, +WELZ, 20, +WPLZ, 22, +IT, +IW}) EXPECT_LE(v[k], par[k]) << k;
        EXPECT_GT(v[WPLY], v[15]);  // plastic above elastic at the extreme fibre
        EXPECT_GT(v[IT], 0.0f);
    }
    // sizes without published I_y, I_z and e, or from one source only, are not shipped
    ::testing::internal::CaptureStderr();
    for (const char *name : {"T20", "T25", "T45", "T70", "T80", "T90", "T100", "T120", "T140"})
        EXPECT_EQ(Profil_Registry_Find(name, nullptr, nullptr), 0) << name;
    ::testing::internal::GetCapturedStderr();
}

// The American S beams: every size of the ASTM A6 table, its dimensions as the table gives them
// (for the drawing and the plate geometry) and each section value on the safe side of the published
// one. Without root and toe radii the dimensions give I_z and I_w of every size above the published
// values (the rounded flange tips are missing: S200X27.4 158.97 against 153.59 cm4), which the
// catalogue therefore takes, and A, I_y (up to 1.5 %) and I_T (15 to 28 %) below them (no fillets).
// Published values: AISC Shapes Database v16.0, its US-unit columns converted with 1 in = 25.4 mm;
// A in cm2, I_y, I_z, I_T in cm4, I_w in cm6.
TEST_F(ShippedCatalogue, SBeamsLieOnTheSafeSideOfThePublishedValues) {
    struct Size {
        const char *name;
        double h, b;  // mm
        double a, iy, iz, it, iw;
    } sizes[] = {
        {"S75X8.5", 76.2, 59.2, 10.71, 104.1, 18.73, 1.665, 225.6},
        {"S75X11.2", 76.2, 63.8, 14.19, 121.1, 24.14, 3.746, 290.0},
        {"S100X11.5", 102, 67.6, 14.58, 251.8, 31.22, 2.914, 690.1},
        {"S100X14.1", 102, 71.1, 18.00, 281.4, 37.04, 4.995, 819.0},
        {"S130X15", 127, 76.2, 18.90, 512.0, 49.53, 4.579, 1750.9},
        {"S150X18.6", 152, 84.6, 23.61, 915.7, 74.92, 7.076, 3840.1},
        {"S150X25.7", 152, 90.7, 32.58, 1090.5, 95.32, 15.401, 4887.4},
        {"S200X27.4", 203, 102, 34.84, 2393.3, 153.59, 14.152, 14205.5},
        {"S200X34", 203, 106, 43.61, 2693.0, 177.73, 22.893, 16434.4},
        {"S250X37.8", 254, 118, 48.06, 5119.6, 280.12, 24.974, 40817.5},
        {"S250X52", 254, 125, 66.45, 6118.6, 345.47, 53.694, 50484.7},
        {"S310X47.3", 305, 127, 60.06, 9032.2, 388.34, 36.628, 82172.0},
        {"S310X52", 305, 129, 65.81, 9490.1, 409.57, 43.704, 86737.1},
        {"S310X60.7", 305, 133, 76.77, 11238.2, 561.91, 70.343, 116276.0},
        {"S310X74", 305, 139, 94.84, 12611.8, 649.32, 115.296, 134536.5},
        {"S380X64", 381, 140, 81.29, 18563.9, 595.21, 64.100, 197910.9},
        {"S380X74", 381, 143, 94.84, 20187.2, 649.32, 88.241, 216171.4},
        {"S460X81.4", 457, 152, 103.23, 33340.1, 861.60, 96.982, 416230.6},
        {"S460X104", 457, 159, 132.26, 38418.2, 998.96, 170.655, 483364.6},
        {"S510X98.2", 508, 159, 125.16, 49531.5, 1144.64, 149.011, 679395.7},
        {"S510X112", 508, 162, 141.94, 53277.6, 1227.88, 191.050, 730417.6},
        {"S510X128", 516, 179, 163.23, 65348.3, 1939.64, 276.794, 1173501.7},
        {"S510X143", 516, 183, 181.94, 69510.6, 2076.99, 349.634, 1259433.2},
        {"S610X119", 610, 178, 151.61, 87408.6, 1748.17, 203.537, 1509171.6},
        {"S610X134", 610, 181, 170.97, 93652.1, 1860.55, 251.820, 1605844.5},
        {"S610X149", 610, 184, 189.03, 99063.1, 1972.94, 315.920, 1705202.8},
        {"S610X158", 622, 200, 200.64, 122372.0, 3196.66, 420.394, 2819626.6},
        {"S610X180", 622, 204, 229.03, 131529.1, 3454.72, 532.776, 3061308.9},
    };
    const double rounding = 1e-6;  // the published value held as a float
    for (const Size &s : sizes) {
        SCOPED_TRACE(s.name);
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        ASSERT_GT(Profil_Registry_Find(s.name, v, code), 0);
        EXPECT_EQ(std::string(code, 4), "A6MD");
        EXPECT_EQ(Profil_Class_Of_Name(s.name), 1);
        EXPECT_NEAR(v[H] * 10, s.h, 1e-3);
        EXPECT_NEAR(v[1] * 10, s.b, 1e-3);
        const struct {
            int pos;
            double published, below;  // the most the value may lie below the published one (share)
        } values[] = {{A, s.a, 0.02}, {IY, s.iy, 0.02}, {IZ, s.iz, rounding}, {IT, s.it, 0.3}, {IW, s.iw, rounding}};
        for (const auto &p : values) {
            EXPECT_LE(v[p.pos], p.published * (1 + rounding)) << "value " << p.pos;
            EXPECT_GE(v[p.pos], p.published * (1 - p.below)) << "value " << p.pos;
        }
        // the principal values are those the engine takes: those of y and z
        EXPECT_EQ(v[I1], v[IY]);
        EXPECT_EQ(v[I2], v[IZ]);
        EXPECT_EQ(v[TANA], 0.0f);
        EXPECT_EQ(v[17], v[WPLY]);
        EXPECT_EQ(v[22], v[WPLZ]);
        EXPECT_LE(v[W1], v[IY] / (s.h / 20) * (1 + rounding));
        EXPECT_GT(v[WPLY], v[W1]);
        EXPECT_GT(v[WPLZ], v[WELZ]);
    }
}

// The American C channels and M beams: every size the catalogue holds, its dimensions as the table
// gives them and no section value above the published one. From the dimensions alone the channels'
// I_z lies 1.0 to 1.9 % above (the rounded flange tips are missing: C380X74 466.52 against
// 457.85 cm4) and the M beams' A above (their root radius derived from k_des: M100X8.9 11.39
// against 11.29 cm2). A channel's W_el,z to the back of its web is held to the published I_z over
// the centroid's distance from the back that the published I_z and W_el,z (to the tips) give.
// Published values: AISC Shapes Database v16.0, its US-unit columns converted with 1 in = 25.4 mm;
// A in cm2, I_y, I_z, I_T in cm4, I_w in cm6, W_el,y, W_pl,y, W_el,z, W_pl,z in cm3.
TEST_F(ShippedCatalogue, CChannelsAndMBeamsLieOnTheSafeSideOfThePublishedValues) {
    struct Size {
        const char *name;
        double h, b;  // mm
        double p[9];  // A, I_y, I_z, I_T, I_w, W_el,y, W_pl,y, W_el,z, W_pl,z
    } sizes[] = {
        {"C100X6.7", 102, 38.6, {8.65, 146.9, 11.24, 1.249, 209.5, 29.01, 33.59, 4.097, 8.194}},
        {"C100X10.8", 102, 43.7, {13.74, 190.6, 17.90, 3.330, 333.0, 37.53, 46.54, 5.572, 11.471}},
        {"C130X10.4", 127, 44.5, {12.71, 311.3, 19.56, 2.081, 596.1, 49.00, 58.17, 6.063, 12.454}},
        {"C130X13", 127, 48, {17.03, 370.0, 25.81, 4.579, 786.8, 58.34, 71.94, 7.210, 14.912}},
        {"C150X12.2", 152, 48.8, {15.42, 545.3, 28.72, 2.914, 1262.1, 71.28, 84.56, 8.030, 16.223}},
        {"C150X15.6", 152, 51.6, {19.81, 628.5, 35.80, 5.411, 1587.0, 82.59, 101.27, 9.177, 18.681}},
        {"C150X19.3", 152, 54.9, {24.65, 720.1, 43.70, 9.990, 1930.8, 94.72, 119.46, 10.488, 22.123}},
        {"C180X14.6", 178, 53.1, {18.52, 882.4, 39.96, 4.162, 2457.1, 99.47, 117.82, 10.160, 20.648}},
        {"C180X18.2", 178, 55.6, {23.16, 1007.3, 48.28, 6.660, 3007.6, 113.40, 138.63, 11.471, 23.270}},
        {"C180X22", 178, 58.4, {27.94, 1132.1, 57.02, 11.238, 3517.8, 127.49, 159.77, 12.618, 26.711}},
        {"C200X17.1", 203, 57.4, {21.74, 1352.8, 54.53, 5.411, 4430.8, 133.39, 157.81, 12.782, 25.728}},
        {"C200X20.5", 203, 59.4, {26.00, 1502.6, 63.27, 7.908, 5155.9, 147.81, 180.26, 13.929, 28.350}},
        {"C200X27.9", 203, 64.3, {35.55, 1827.3, 82.00, 17.898, 6740.3, 180.26, 227.78, 16.551, 35.560}},
        {"C230X19.9", 229, 61.7, {25.42, 1989.6, 72.84, 7.076, 7572.7, 173.70, 206.48, 15.568, 31.791}},
        {"C230X22", 229, 63.2, {28.39, 2122.8, 79.50, 8.741, 8324.6, 185.17, 222.86, 16.551, 33.430}},
        {"C230X30", 229, 67.3, {37.87, 2534.8, 100.31, 17.898, 10580.3, 221.23, 276.94, 19.173, 40.312}},
        {"C250X22.8", 254, 66, {28.90, 2801.2, 94.48, 8.741, 12218.4, 221.23, 260.55, 18.845, 38.346}},
        {"C250X30", 254, 69.6, {37.87, 3284.1, 116.54, 15.401, 15279.7, 258.92, 317.91, 21.467, 44.245}},
        {"C250X37", 254, 73.4, {47.42, 3791.9, 139.02, 28.720, 18341.0, 298.24, 378.54, 24.089, 52.111}},
        {"C250X45", 254, 77, {56.84, 4287.2, 163.58, 50.780, 21348.6, 339.21, 437.53, 27.039, 61.943}},
        {"C310X30.8", 305, 74.7, {39.23, 5369.4, 160.67, 15.401, 30076.0, 352.32, 419.51, 28.186, 56.863}},
        {"C310X37", 305, 77.5, {47.35, 5993.7, 185.22, 22.476, 34909.7, 393.29, 481.78, 30.644, 62.599}},
        {"C310X45", 305, 80.5, {56.84, 6742.9, 213.11, 35.796, 40548.9, 442.45, 553.88, 33.593, 70.792}},
        {"C380X50.4", 381, 86.4, {64.52, 13111.3, 335.90, 42.039, 96135.8, 688.26, 832.46, 50.636, 101.436}},
        {"C380X60", 381, 89.4, {76.13, 14484.9, 381.68, 60.354, 110099.7, 762.00, 942.26, 54.733, 112.088}},
        {"C380X74", 381, 94.5, {94.84, 16815.7, 457.85, 110.301, 132119.6, 881.62, 1122.51, 61.779, 133.391}},
        {"M100X8.9", 96.5, 96.5, {11.29, 196.5, 61.19, 0.832, 1307.8, 40.64, 44.90, 12.618, 19.337}},
        {"M150X5.5", 150, 50.8, {7.03, 248.1, 7.08, 0.416, 389.4, 32.94, 38.18, 2.786, 4.425}},
    };
    enum { PA, PIY, PIZ, PIT, PIW, PWELY, PWPLY, PWELZ, PWPLZ };
    const double rounding = 1e-6;  // the published value held as a float
    for (const Size &s : sizes) {
        SCOPED_TRACE(s.name);
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        ASSERT_GT(Profil_Registry_Find(s.name, v, code), 0);
        const bool channel = code[3] == 'U';
        EXPECT_EQ(std::string(code, 3), "A6M");
        EXPECT_EQ(code[3], s.name[0] == 'C' ? 'U' : 'D');
        EXPECT_NEAR(v[H] * 10, s.h, 1e-3);
        EXPECT_NEAR(v[1] * 10, s.b, 1e-3);
        const double tips = std::min(v[WELZ], v[20]), back = std::max(v[WELZ], v[20]);
        const double back_published = s.p[PIZ] / (s.b / 10 - s.p[PIZ] / s.p[PWELZ]);
        // the most a value may lie below: I_T of the thin walls without their junctions far below,
        // a channel's W_el,z at the back of the web against the centroid of the published values
        // of three digits
        const struct {
            double value, published;
            const char *what;
            double below = 0.05;
        } values[] = {
            {v[A], s.p[PA], "A"},
            {v[IY], s.p[PIY], "I_y"},
            {v[I1], s.p[PIY], "I_1"},
            {v[IZ], s.p[PIZ], "I_z"},
            {v[I2], s.p[PIZ], "I_2"},
            {v[IT], s.p[PIT], "I_T", 0.5},
            {v[IW], s.p[PIW], "I_w"},
            {v[14], s.p[PWELY], "W_el,y top"},
            {v[W1], s.p[PWELY], "W_el,y bottom"},
            {v[WPLY], s.p[PWPLY], "W_pl,y"},
            {v[17], s.p[PWPLY], "W_pl,1"},
            {tips, s.p[PWELZ], "W_el,z tips"},
            {back, channel ? back_published : s.p[PWELZ], "W_el,z other side", 0.1},
            {v[WPLZ], s.p[PWPLZ], "W_pl,z"},
            {v[22], s.p[PWPLZ], "W_pl,2"},
        };
        for (const auto &p : values) {
            EXPECT_LE(p.value, p.published * (1 + rounding)) << p.what;
            EXPECT_GE(p.value, p.published * (1 - p.below)) << p.what;
        }
        EXPECT_EQ(v[TANA], 0.0f);
    }
    // the sizes that lay above before: now exactly at the published value
    float v[PROFIL_VALUE_COUNT];
    ASSERT_GT(Profil_Registry_Find("C380X74", v, nullptr), 0);
    EXPECT_FLOAT_EQ(v[IZ], 457.85f);
    ASSERT_GT(Profil_Registry_Find("M100X8.9", v, nullptr), 0);
    EXPECT_FLOAT_EQ(v[A], 11.29f);
}

// A name with the width finds the profile of the depth and mass the catalogue names it by.
TEST_F(ShippedCatalogue, NamesWithTheWidthFindTheCataloguesProfile) {
    struct Pair {
        const char *given, *catalogue;
    } pairs[] = {{"HD260X260X54.1", "HD260X54.1"}, {"C150X51X12.2", "C150X12.2"}, {"M100X100X8.9", "M100X8.9"},
                 {"IPE750X265X147", "IPE750X147"}, {"S150X91X25.7", "S150X25.7"}, {"HP200X205X43", "HP200X43"}};
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.given);
        float v[PROFIL_VALUE_COUNT], w[PROFIL_VALUE_COUNT];
        const int a = Profil_Registry_Find(p.given, v, nullptr), b = Profil_Registry_Find(p.catalogue, w, nullptr);
        ASSERT_GT(b, 0);
        EXPECT_EQ(a, b);
        for (int k = 0; k < PROFIL_VALUE_COUNT; ++k) EXPECT_EQ(v[k], w[k]) << k;
        EXPECT_EQ(Profil_Class_Of_Name(p.given), Profil_Class_Of_Name(p.catalogue));
    }
}

// I and H sections of the new series: the dimensions of their tables, and section values that
// agree with the closed forms of the plates and the four root fillets (the fillet of radius r adds
// (1 - pi/4) r^2 with its centroid 0.2234 r from both faces it joins).
TEST_F(ShippedCatalogue, NewSeriesTakeTheirValuesFromTheirDimensions) {
    struct Dims {
        const char *name;
        double h, b, tw, tf, r;  // mm
    } sections[] = {
        {"HE280AA", 264, 280, 7, 10, 24},
        {"HD260X225", 309, 271, 24, 42, 24},
        {"IPEA300", 297, 150, 6.1, 9.2, 15},
        {"W310X310X129", 318, 308, 13.1, 20.6, 20},
        {"IPER300", 306, 147, 8.5, 13.7, 15},
        {"IPE750X161", 758, 266, 13.8, 19.3, 17},
        {"HE300B", 300, 300, 11, 19, 27},
    };
    for (const Dims &d : sections) {
        SCOPED_TRACE(d.name);
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        ASSERT_GT(Profil_Registry_Find(d.name, v, code), 0);
        EXPECT_EQ(code[3], 'D');
        EXPECT_EQ(Profil_Class_Of_Name(d.name), 1);  // an I section, the M beam too
        EXPECT_NEAR(v[0], d.h / 10, 1e-5);
        EXPECT_NEAR(v[1], d.b / 10, 1e-5);
        EXPECT_NEAR(v[2], d.tw / 10, 1e-5);
        EXPECT_NEAR(v[3], d.tf / 10, 1e-5);
        EXPECT_NEAR(v[25], d.r / 10, 1e-5);
        const double as = (1 - kPi / 4) * d.r * d.r, c = 0.22337 * d.r;
        const double hw = d.h - 2 * d.tf, zf = d.h / 2 - d.tf - c, yf = d.tw / 2 + c;
        const double a = 2 * d.b * d.tf + hw * d.tw + (4 - kPi) * d.r * d.r;
        const double iy = (d.b * std::pow(d.h, 3) - (d.b - d.tw) * std::pow(hw, 3)) / 12 + 4 * as * zf * zf;
        const double iz = 2 * d.tf * std::pow(d.b, 3) / 12 + hw * std::pow(d.tw, 3) / 12 + 4 * as * yf * yf;
        const double wply = d.b * d.tf * (d.h - d.tf) + d.tw * hw * hw / 4 + 4 * as * zf;
        const double wplz = d.tf * d.b * d.b / 2 + hw * d.tw * d.tw / 4 + 4 * as * yf;
        EXPECT_NEAR(v[A], a / 100, a / 100 * 0.001);
        EXPECT_NEAR(v[IY], iy / 1e4, iy / 1e4 * 0.001);
        EXPECT_NEAR(v[IZ], iz / 1e4, iz / 1e4 * 0.001);
        EXPECT_NEAR(v[WPLY], wply / 1e3, wply / 1e3 * 0.001);
        EXPECT_NEAR(v[WPLZ], wplz / 1e3, wplz / 1e3 * 0.001);
        // I_T: more than the open walls alone, the two web-flange junctions adding less than they
        const double walls = (2 * (d.b - 0.63 * d.tf) * std::pow(d.tf, 3) + hw * std::pow(d.tw, 3)) / 3 / 1e4;
        EXPECT_GT(v[IT], walls);
        EXPECT_LT(v[IT], 2 * walls);
    }
}

// The profiles the catalogue held before the new series came: their records as they were.
TEST_F(ShippedCatalogue, EarlierProfilesKeepTheirValues) {
    struct Kept {
        const char *name;
        float v[27];
    } kept[] = {
        {"IPE300", {30, 15, 0.709999979f, 1.07000005f, 53.8132782f, 0, 15, 7.5f, 0, 8356.33594f, 603.779724f, 0, 0,
                    8356.33594f, 557.08905f, 557.08905f, 628.372803f, 628.372803f, 603.779724f, 80.5039597f,
                    80.5039597f, 125.219971f, 125.219971f, 20.1184959f, 125934.055f, 1.5f, 0}},
        {"HE300B", {30, 30, 1.10000002f, 1.89999998f, 149.081879f, 0, 15, 15, 0, 25166.2832f, 8562.84277f, 0, 0,
                    25166.2832f, 1677.7522f, 1677.7522f, 1868.72351f, 1868.72351f, 8562.84277f, 570.856201f,
                    570.856201f, 870.147583f, 870.147583f, 185.04541f, 1687791.38f, 2.70000005f, 0}},
    };
    for (const Kept &k : kept) {
        float v[PROFIL_VALUE_COUNT];
        ASSERT_GT(Profil_Registry_Find(k.name, v, nullptr), 0) << k.name;
        for (int i = 0; i < 27; ++i) EXPECT_NEAR(v[i], k.v[i], std::fabs(k.v[i]) * 1e-6) << k.name << " value " << i;
    }
}

// A half section is the upper half of its I section, cut at mid-depth: half the area and half the
// moments about the vertical axis; its own I_y gives the whole's about the cut with its centroid's
// distance; the DIN name of an IPN section has the same values.
TEST_F(ShippedCatalogue, HalvesAreTheUpperHalvesOfTheirSections) {
    struct Pair {
        const char *half, *whole;
    } pairs[] = {{"1/2IPE200", "IPE200"}, {"1/2IPB300", "HE300B"}, {"1/2IPBL300", "HE300A"},
                 {"1/2IPBV300", "HE300M"}, {"1/2I300", "IPN300"}};
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.half);
        float t[PROFIL_VALUE_COUNT], w[PROFIL_VALUE_COUNT];
        char code[5];
        ASSERT_GT(Profil_Registry_Find(p.half, t, code), 0);
        EXPECT_EQ(code[3], 'T');
        ASSERT_GT(Profil_Registry_Find(p.whole, w, nullptr), 0);
        EXPECT_FLOAT_EQ(t[0], w[0] / 2);
        for (int i : {1, 2, 3, 25, 26}) EXPECT_FLOAT_EQ(t[i], w[i]) << i;
        EXPECT_NEAR(t[A], w[A] / 2, w[A] * 1e-5);
        EXPECT_NEAR(t[IZ], w[IZ] / 2, w[IZ] * 1e-5);
        EXPECT_NEAR(t[WPLZ], w[WPLZ] / 2, w[WPLZ] * 1e-5);
        const double d = t[0] - t[EZ];  // the half's centroid above the cut
        EXPECT_NEAR(2 * (t[IY] + t[A] * d * d), w[IY], w[IY] * 1e-5);
        EXPECT_EQ(t[TANA], 0.0f);
        EXPECT_GT(t[IT], w[IT] * 0.4);
        EXPECT_LT(t[IT], w[IT] * 0.5);
    }
    float i[PROFIL_VALUE_COUNT], ipn[PROFIL_VALUE_COUNT];
    ASSERT_GT(Profil_Registry_Find("I300", i, nullptr), 0);
    ASSERT_GT(Profil_Registry_Find("IPN300", ipn, nullptr), 0);
    for (int k = 0; k < PROFIL_VALUE_COUNT; ++k) EXPECT_EQ(i[k], ipn[k]) << k;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
