// The catalogue PROFIL that the build generates from the dimension tables: its values against the
// published section tables, its layout, and every name found by the lookups.
#include "profil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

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

    // the series the catalogue fills, and those it leaves empty
    EXPECT_EQ(Profil_Series_Count(4), 72);
    EXPECT_EQ(Profil_Series_Count(6), 80);
    for (int s : {1, 2, 3, 7, 9, 10, 12, 13}) EXPECT_EQ(Profil_Series_Count(s), 0) << s;
    EXPECT_GT(Profil_Series_Count(5), 0);
    EXPECT_GT(Profil_Series_Count(8), 0);
    EXPECT_GT(Profil_Series_Count(11), 0);
    EXPECT_EQ(Profil_Series_Name(5, 0, name), 1);
    EXPECT_STREQ(name, "IPE100");
    EXPECT_EQ(Profil_Series_Name(2, 0, name), 0);
}

}  // namespace
