// The section builder: one build per section with the key's cache, flats and round bars given by
// their values, turned profiles, imported sections from the export file our writer makes, unknown
// profiles, the plate parts and golden line models of catalogue profiles, stresses through the
// force modes, and the engine's extents, transform and line-model fills.
#include "section_build.h"

#include "section_desc.h"
#include "section_fixtures.h"

#include "dwqb.h"
#include "dwqb_test_util.h"
#include "profil.h"
#include "profil_fixtures.h"
#include "profil_link.h"
#include "qimport.h"
#include "qimport_test_sections.h"
#include "temp_dir.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using section_test::Catalogue;

std::string stream_text(FILE *f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
}

class SectionBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        dwqb_test::start(true);
        Section_Invalidate_Build();
        Section_Line_Model_Reset();
        Section_Supplied_Values = 0x1E;
    }
    void TearDown() override {
        Section_Invalidate_Build();
        QImport_Free_All_Sections();
        Section_Supplied_Values = 0x1E;
    }
    // A rolled profile of the catalogue (turned with the flag '-').
    int rolled(const char *name, int mode, bool turned = false, FILE *messages = nullptr, const double *vector = nullptr) {
        Section_Build_Head head{5, Profil_Registry_Find(name, nullptr, nullptr), 0, 0};
        if (head.record == 0) head.record = 311;  // the descriptor's default record: looked up by name
        char text[SECTION_TEXT_SIZE];
        std::snprintf(text, sizeof text, "%c   %s", turned ? '-' : ' ', name);
        Section_Values v{};
        return Section_Build_Model(vector, &head, text, &v, mode, nullptr, messages);
    }
    section_test::Engine_Switches switches;
    Catalogue catalogue;
    const Section_Line_Model &m = Section_Line_Model_Data;
};

TEST_F(SectionBuild, SameRequestBuildsOnce) {
    ASSERT_EQ(rolled("IPE300", 1), 0);
    EXPECT_EQ(m.mode, 1);
    EXPECT_NEAR(dwqb_test::result(1), 53.81, 0.01);  // A from the catalogue
    // a mark the second request would wipe if it built again
    DWQB_State_Data.result[0] = -1;
    EXPECT_EQ(rolled("IPE300", 2), 0);
    EXPECT_EQ(m.mode, 2);
    EXPECT_EQ(dwqb_test::result(1), -1);
    // another vector is another section
    const double vector[3] = {1, 0, 0};
    EXPECT_EQ(rolled("IPE300", 2, false, nullptr, vector), 0);
    EXPECT_NEAR(dwqb_test::result(1), 53.81, 0.01);
    // any other caller's computation makes the next request build again
    DWQB_State_Data.result[0] = -1;
    dwqb_test::start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(rolled("IPE300", 2, false, nullptr, vector), 0);
    EXPECT_NEAR(dwqb_test::result(1), 53.81, 0.01);
}

// A section text that fills its whole field (the name padded with blanks, no terminator) names
// its profile by the field alone, not by what follows it in memory.
TEST_F(SectionBuild, TextThatFillsItsFieldNamesItsProfile) {
    struct {
        char text[SECTION_TEXT_SIZE];
        char after[16];
    } field;
    std::memset(field.text, ' ', sizeof field.text);
    std::memcpy(field.text + 4, "IPE300", 6);
    std::memset(field.after, 'X', sizeof field.after);
    Section_Build_Head head{5, Profil_Registry_Find("IPE300", nullptr, nullptr), 0, 0};
    if (head.record == 0) head.record = 311;
    Section_Values v{};
    ASSERT_EQ(Section_Build_Model(nullptr, &head, field.text, &v, 1, nullptr, nullptr), 0);
    EXPECT_NEAR(dwqb_test::result(1), 53.81, 0.01);  // A of IPE300 from the catalogue
}

TEST_F(SectionBuild, UnknownProfileFailsOnceAndIsNotBuiltAgain) {
    FILE *f = std::tmpfile();
    EXPECT_EQ(rolled("IPE301", 1, false, f), DWQB_ERR_ZERO_LENGTH);
    EXPECT_EQ(stream_text(f), " Profil nicht bekannt.\n");
    EXPECT_EQ(m.mode, 0);
    // the same request after the failure: 1, and nothing is built or written
    DWQB_State_Data.result[0] = -1;
    EXPECT_EQ(rolled("IPE301", 1, false, f), 1);
    EXPECT_EQ(dwqb_test::result(1), -1);
    EXPECT_EQ(stream_text(f), " Profil nicht bekannt.\n");
    // a rolled request without a catalogue record is an unknown profile too
    Section_Build_Head head{5, 0, 0, 0};
    Section_Values v{};
    for (float &x : v.d) x = 12345;
    EXPECT_EQ(Section_Build(&head, "    IPE300", &v, 1, nullptr, f), DWQB_ERR_ZERO_LENGTH);
    EXPECT_EQ(stream_text(f), " Profil nicht bekannt.\n Profil nicht bekannt.\n");
    std::fclose(f);
    // without a message target nothing is written, the result is the same
    Section_Invalidate_Build();
    EXPECT_EQ(rolled("IPE301", 1), DWQB_ERR_ZERO_LENGTH);
}

TEST_F(SectionBuild, FlatsAndRoundBarsAreGivenByValues) {
    struct Case {
        int cls;
        float d0, d1;
        int mode, stored;
        double area, shear;
    };
    // a parametric flat 10 deep, 2 wide and a round bar of 4 diameter
    const Case cases[] = {
        {11, 10, 2, 1, 5, 20, 1.5 / 20},
        {11, 10, 2, 2, 6, 20, 1.5 / 20},
        {11, 10, 2, 7, 7, 20, 1.5 / 20},
        {12, 4, 0, 1, 5, kPi * 4, 1.5 / (kPi * 4)},
    };
    for (const Case &c : cases) {
        Section_Invalidate_Build();
        Section_Build_Head head{5, 0, c.cls, 0};
        Section_Values v{};
        v.d[0] = c.d0, v.d[1] = c.d1;
        ASSERT_EQ(Section_Build(&head, "    F", &v, c.mode, nullptr, nullptr), 0) << c.cls;
        EXPECT_EQ(m.mode, c.stored);
        EXPECT_EQ(m.values_flag, 1);
        ASSERT_EQ(m.point_count, 4);
        EXPECT_NEAR(dwqb_test::result(1), c.area, 1e-4);
        EXPECT_NEAR(m.point[0].c_n, 1 / c.area, 1e-6);
        EXPECT_NEAR(m.point[0].c_vz, c.shear, 1e-6);
    }
    // the flat's corners: 2 wide (y), 10 deep (z), around its centroid; W = 2 * 100 / 6
    Section_Invalidate_Build();
    Section_Build_Head head{5, 0, 11, 0};
    Section_Values v{};
    v.d[0] = 10, v.d[1] = 2;
    Section_Build(&head, "    F", &v, 1, nullptr, nullptr);
    EXPECT_NEAR(m.point[0].y, 1, 1e-6);
    EXPECT_NEAR(m.point[0].z, 5, 1e-6);
    EXPECT_NEAR(m.point[0].c_my, 1 / (2 * 100 / 6.0), 1e-6);
}

TEST_F(SectionBuild, TurnedProfileExchangesAxes) {
    float c[PROFIL_VALUE_COUNT];
    ASSERT_GT(Profil_Registry_Find("IPE300", c, nullptr), 0);
    ASSERT_EQ(rolled("IPE300", 1), 0);
    std::vector<float> y(DWQB_State_Data.table.node_y, DWQB_State_Data.table.node_y + 6);
    std::vector<float> z(DWQB_State_Data.table.node_z, DWQB_State_Data.table.node_z + 6);
    EXPECT_NEAR(dwqb_test::result(15), c[13], 1e-2);  // I_1 = I_y
    EXPECT_NEAR(dwqb_test::result(16), c[18], 1e-2);
    ASSERT_EQ(rolled("IPE300", 1, true), 0);
    const DWQB_Section_Table &t = DWQB_State_Data.table;
    ASSERT_EQ(t.node_count, 6);
    for (int i = 0; i < 6; ++i) {
        // (y, z) of the centred section becomes (-z, y)
        EXPECT_NEAR(t.node_y[i], -z[i], 1e-5) << i;
        EXPECT_NEAR(t.node_z[i], y[i], 1e-5) << i;
    }
    EXPECT_NEAR(dwqb_test::result(15), c[18], 1e-2);
    EXPECT_NEAR(dwqb_test::result(16), c[13], 1e-2);
    double y0, z0, y1, z1;
    DWQB_Extents(&y0, &z0, &y1, &z1);
    EXPECT_NEAR(y1 - y0, 30, 1e-6);
    EXPECT_NEAR(z1 - z0, 15, 1e-6);
}

// Golden line models of catalogue profiles: part codes, c/t by the Part's closed forms for the
// published dimensions, and the stress points of each part's ends.
TEST_F(SectionBuild, GoldenLineModels) {
    struct Row {
        int code;
        double ratio;
    };
    struct Case {
        const char *name;
        std::vector<Row> rows;
    };
    // IPE 300: flange (b/2 - t_w/2 - r)/t_f = 5.28, web (h - 2 t_f - 2 r)/t_w = 35.0
    const Case cases[] = {
        {"IPE300", {{0, 5.2757}, {0, 5.2757}, {2, 35.014}, {0, 5.2757}, {0, 5.2757}}},
        // U 200: (b - t_w/2 - t_w)/t_f and (h - 2 t_f - 2 t_w)/t_w
        {"U200", {{0, 5.4130}, {2, 18.8235}, {1, 5.4130}}},
        // L 100 x 10: (h - t - t/2)/t on both legs
        {"L100X10", {{0, 8.5}, {0, 8.5}}},
        // RHS 200 x 100 x 8: (b - 4t)/t and (h - 4t)/t, all internal
        {"MSH200X100X8.0", {{2, 8.5}, {2, 21.0}, {2, 8.5}, {2, 21.0}}},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(rolled(c.name, 1), 0) << c.name;
        ASSERT_EQ(m.part_count, static_cast<int>(c.rows.size())) << c.name;
        EXPECT_EQ(m.point_count, 33 * m.part_count);
        for (int i = 0; i < m.part_count; ++i) {
            double ratio = 0;
            EXPECT_EQ(Section_Line_Model_Row(i, &ratio, nullptr, nullptr), c.rows[i].code) << c.name << " " << i;
            EXPECT_NEAR(ratio, c.rows[i].ratio, 1e-3) << c.name << " " << i;
            EXPECT_EQ(m.part_node[i][0], 33 * i);
            EXPECT_EQ(m.part_node[i][1], 33 * i + 30);
        }
    }
    // CHS 168.3 x 8: sixteen parts of the circular wall, D/t each
    char tube[PROFIL_NAME_SIZE];
    Profil_Find_Round_Tube(26, 18, tube);
    ASSERT_EQ(tube[0], 'R') << tube;
    ASSERT_EQ(rolled(tube, 1), 0) << tube;
    ASSERT_EQ(m.part_count, 16);
    float c[PROFIL_VALUE_COUNT];
    Profil_Registry_Find(tube, c, nullptr);
    for (int i = 0; i < 16; ++i) {
        double ratio = 0;
        EXPECT_EQ(Section_Line_Model_Row(i, &ratio, nullptr, nullptr), -1);
        EXPECT_NEAR(ratio, c[0] / c[2], 1e-4);
    }
    // the walls are chords of the mean circle: their middle points lie cos(11.25 degrees) of its
    // radius from the centre
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(std::hypot(m.point[33 * i + 15].y, m.point[33 * i + 15].z), (c[0] - c[2]) / 2 * std::cos(kPi / 16),
                    1e-4)
            << i;
}

TEST_F(SectionBuild, IpeEndPointsAndStresses) {
    ASSERT_EQ(rolled("IPE300", 1), 0);
    // flange line 1 runs from the tip (7.5, -14.465) to the web; the web's ends are on the flanges
    const Section_Line_Point &tip = m.point[0], &web_top = m.point[66], &web_bottom = m.point[96];
    EXPECT_NEAR(tip.y, 7.5, 1e-6);
    EXPECT_NEAR(tip.z, -(15 - 0.535), 1e-6);
    EXPECT_NEAR(web_top.y, 0, 1e-6);
    EXPECT_NEAR(std::fabs(web_top.z - web_bottom.z), 30 - 1.07, 1e-6);
    // the face points lie half a thickness from the centre point
    EXPECT_NEAR(std::hypot(m.point[16].y - m.point[15].y, m.point[16].z - m.point[15].z), 0.535, 1e-6);
    // N spreads evenly; M_y gives M/I z on the faces (A and I_y from the catalogue)
    float c[PROFIL_VALUE_COUNT];
    Profil_Registry_Find("IPE300", c, nullptr);
    double f[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    Section_Line_Model_Stresses(f);
    EXPECT_NEAR(m.sigma.least, 100 / c[4], 1e-4);
    EXPECT_NEAR(m.sigma.greatest, 100 / c[4], 1e-4);
    const double f2[8] = {0, 0, 0, 0, 1000, 0, 0, 0};
    Section_Line_Model_Stresses(f2);
    EXPECT_NEAR(m.sigma.largest_abs, 1000 * 15 / c[13], 1e-3);
    EXPECT_NEAR(m.sigma.greatest, -m.sigma.least, 1e-6);
    double ratio, s1, s2;
    EXPECT_EQ(Section_Line_Model_Row(0, &ratio, &s1, &s2), 0);
    // the flange's ends (both on its centre line) carry M/I times its centre line's distance, in N/mm2
    EXPECT_NEAR(std::fabs(s1), 10 * 1000 * (15 - 0.535) / c[13], 1e-3);
    EXPECT_NEAR(s1, s2, 1e-9);
    EXPECT_EQ(Section_Line_Model_Row(5, &ratio, &s1, &s2), -2);
    EXPECT_EQ(ratio, 0);
    EXPECT_EQ(s1, 0);
    EXPECT_EQ(Section_Line_Model_Row(-1, nullptr, nullptr, nullptr), -2);
}

TEST_F(SectionBuild, VectorMovesSectionAndSuppliedValues) {
    float c[PROFIL_VALUE_COUNT];
    ASSERT_GT(Profil_Registry_Find("IPE300", c, nullptr), 0);
    const double vector[3] = {2, 3, kPi / 2};
    ASSERT_EQ(rolled("IPE300", 1, false, nullptr, vector), 0);
    // the centred section's centroid (0, 0) moved to (2, 3), then turned: (-3, 2)
    EXPECT_NEAR(dwqb_test::result(2), -3, 1e-4);
    EXPECT_NEAR(dwqb_test::result(3), 2, 1e-4);
    EXPECT_NEAR(dwqb_test::result(14), kPi / 2, 1e-9);
    double y0, z0, y1, z1;
    DWQB_State_Data.result[44] = DWQB_State_Data.result[45] = 0;
    DWQB_Extents(&y0, &z0, &y1, &z1);
    EXPECT_NEAR((y0 + y1) / 2, -3, 1e-6);
    EXPECT_NEAR(y1 - y0, 30, 1e-6);
    // the plastic moduli stay with their axes when a turned profile is turned again by the vector
    ASSERT_EQ(rolled("IPE300", 1, true, nullptr, vector), 0);
    EXPECT_NEAR(dwqb_test::result(35), c[17], 1e-3);
    ASSERT_EQ(rolled("IPE300", 1, true), 0);
    EXPECT_NEAR(dwqb_test::result(35), c[22], 1e-3);
    // the seven-force evaluation is the eight-force one without warping torsion
    const double seven[7] = {10, 1, 2, 0.5, 300, 40, 0};
    const double eight[8] = {10, 1, 2, 0.5, 300, 40, 0, 0};
    Section_Line_Model_Stresses(eight);
    const double sv = Section_Line_Model_Data.sigma_v.greatest;
    Section_Line_Model_Stresses_Seven(seven);
    EXPECT_EQ(Section_Line_Model_Data.sigma_v.greatest, sv);
    EXPECT_GT(sv, 0);
}

// With the newer profile manager the catalogue profile's family geometry is entered by its
// template (with its root radii), and the plate parts come from the wall chains: the same c/t as
// the simple I shape gives for IPE 300.
TEST_F(SectionBuild, NewerCatalogueProfilesByTemplate) {
    const std::string dir = test_support::make_temp_dir("newer-catalogue");
    test_support::Profil_Data_Entry ipe{"IPE 300", "IPE300", 0, 0, 1, {}};
    ipe.f[0] = 30, ipe.f[1] = 15, ipe.f[2] = 0.71f, ipe.f[3] = 1.07f, ipe.f[4] = 53.81f, ipe.f[26] = 1.5f;
    test_support::write_profil_data(dir, {ipe});
    FILE *stub = std::fopen((dir + "/Gelvick.exe").c_str(), "w");
    ASSERT_NE(stub, nullptr);
    std::fclose(stub);
    setenv("DATA", dir.c_str(), 1);
    setenv("EXEC", dir.c_str(), 1);
    Profil_Link_Reset_State();
    Profil_Reset_State();
    Profil_Enable_Manager2();
    ASSERT_EQ(Profil_Manager2_Present(), 1);
    ASSERT_EQ(Profil_Registry_Find("IPE300", nullptr, nullptr), PROFIL_NEWER_CATALOGUE);
    const int built = rolled("IPE300", 1);
    unsetenv("EXEC");
    Profil_Link_Reset_State();
    Profil_Newer_Catalogue_Hook = nullptr;
    ASSERT_EQ(built, 0);
    ASSERT_EQ(m.part_count, 5);
    const int codes[5] = {0, 0, 2, 0, 0};
    for (int i = 0; i < 5; ++i) {
        double ratio = 0;
        EXPECT_EQ(Section_Line_Model_Row(i, &ratio, nullptr, nullptr), codes[i]) << i;
        EXPECT_NEAR(ratio, codes[i] == 2 ? 35.014 : 5.2757, 2e-3) << i;
    }
    // the web's plate part ends at the flanges' faces less the root radii
    EXPECT_NEAR(m.part_cut[2][0], m.part_cut[2][1], 1e-9);
    EXPECT_GT(m.part_cut[2][0], 0);
}

TEST_F(SectionBuild, ForceModes) {
    const double c = std::cos(0.5), s = std::sin(0.5);
    struct Case {
        int mode;
        double out[8];
    };
    const double vy = 3, vz = 4, t = -2, my = 6, mz = 8;
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {9, {0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {1, vy, vz, t, my, mz, 7, 9}},
        {3, {1, vy, vz, t, my, mz, 7, 9}},
        {2, {1, vy * c + vz * s, vz * c - vy * s, t, my * c + mz * s, mz * c - my * s, 7, 9}},
        {5, {1, 0, 5, 2, my, mz, 7, 9}},
        {6, {1, 0, 5, 2, my * c + mz * s, mz * c - my * s, 7, 9}},
        {7, {1, 0, 5, 2, 10, 0, 7, 9}},
    };
    for (const Case &k : cases) {
        double f[8] = {1, vy, vz, t, my, mz, 7, 9};
        EXPECT_EQ(Section_Transform_Forces(f, 0.5, k.mode), 1);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], k.out[i], 1e-12) << "mode " << k.mode << " force " << i;
    }
}

TEST_F(SectionBuild, ParametricSectionsWithClosedFormValues) {
    // a parametric I: the engine's own values, or with the mask the closed-form ones
    Section_Build_Head head{5, 0, 1, 0};
    Section_Values v{};
    v.d[0] = 30, v.d[1] = 15, v.d[2] = 0.71f, v.d[3] = 1.07f;
    ASSERT_EQ(Section_Build(&head, "    ", &v, 1, nullptr, nullptr), 0);
    EXPECT_STREQ(DWQB_State_Data.table.name, "I-Querschnitt  ");
    double ratio;
    EXPECT_EQ(Section_Line_Model_Row(2, &ratio, nullptr, nullptr), 2);
    EXPECT_NEAR(ratio, (30 - 2 * 1.07 - 2 * 0.71) / 0.71, 1e-4);
    const double engine_area = dwqb_test::result(1);
    Section_Supplied_Values = 0x1E | 0x2000;
    Section_Invalidate_Build();
    ASSERT_EQ(Section_Build(&head, "    ", &v, 1, nullptr, nullptr), 0);
    const double h = 30, b = 15, tw = 0.71, tf = 1.07;
    EXPECT_NEAR(dwqb_test::result(1), b * h - (b - tw) * (h - 2 * tf), 1e-4);
    EXPECT_NE(dwqb_test::result(1), engine_area);
    EXPECT_NEAR(dwqb_test::result(15), (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12, 0.05);
    // a class 14 request is a turned I
    head.profile_class = 14;
    Section_Supplied_Values = 0x1E;
    ASSERT_EQ(Section_Build(&head, "    ", &v, 1, nullptr, nullptr), 0);
    double y0, z0, y1, z1;
    DWQB_Extents(&y0, &z0, &y1, &z1);
    EXPECT_NEAR(y1 - y0, 30, 1e-6);
}

FILE *export_of(const std::string &text) {
    QImport_Section *s = QImport_New_Section();
    s->type = 1;
    QImport_Set_Section_Text(s, text.c_str(), static_cast<int>(text.size()) + 1);
    FILE *f = std::tmpfile();
    QImport_Write_Export(f, 0);
    std::rewind(f);
    return f;
}

TEST_F(SectionBuild, ImportedSections) {
    FILE *f = export_of(test_support::qimport_model_text(4, true));
    Section_Build_Head head{5, 0, 99, 0};
    ASSERT_EQ(Section_Build(&head, "    #Q000001", nullptr, 1, f, nullptr), 0);
    std::fclose(f);
    EXPECT_EQ(DWQB_State_Data.table.line_count, 3);
    // the plate parts come from the wall chains: flange free at its first node, web, flange free
    // at its second node; their ratios are the lengths beyond the other walls' faces over t
    struct Row {
        int code;
        double ratio;
        int first, last;
    };
    const Row rows[3] = {{0, 7.5, 0, 30}, {2, 19.0, 33, 63}, {1, 7.5, 66, 96}};
    for (int i = 0; i < 3; ++i) {
        double ratio;
        EXPECT_EQ(Section_Line_Model_Row(i, &ratio, nullptr, nullptr), rows[i].code) << i;
        EXPECT_NEAR(ratio, rows[i].ratio, 1e-9) << i;
        EXPECT_EQ(m.part_node[i][0], rows[i].first) << i;
        EXPECT_EQ(m.part_node[i][1], rows[i].last) << i;
    }
    EXPECT_NEAR(m.part_cut[1][0], 0.5 / 20, 1e-9);
    EXPECT_NEAR(dwqb_test::result(1), 36, 1e-9);
    EXPECT_NEAR(m.point[0].y - m.point[30].y, -8, 1e-9);
    // 101 nodes are refused with the message
    Section_Invalidate_Build();
    QImport_Free_All_Sections();
    f = export_of(test_support::qimport_model_text(101, false));
    FILE *msg = std::tmpfile();
    EXPECT_EQ(Section_Build(&head, "    #Q000001", nullptr, 1, f, msg), 99);
    EXPECT_EQ(stream_text(msg), " Es sind zuviele Knoten im QV-SECT-Profil vorhanden.\n");
    EXPECT_EQ(m.mode, 0);
    std::fclose(msg);
    std::fclose(f);
    // no export file, or no such section in it
    Section_Invalidate_Build();
    EXPECT_EQ(Section_Build(&head, "    #Q000001", nullptr, 1, nullptr, nullptr), 99);
    f = export_of(test_support::qimport_model_text(4, true));
    EXPECT_EQ(Section_Build(&head, "    #Q000009", nullptr, 1, f, nullptr), 99);
    std::fclose(f);
}

TEST_F(SectionBuild, DescriptorBuildsItsSection) {
    Section_Descriptor d;
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE300");
    EXPECT_EQ(Section_Desc_Values(&d, 0.5, nullptr, 2), 1);
    EXPECT_EQ(m.mode, 2);
    EXPECT_NEAR(dwqb_test::result(1), 53.81, 0.01);
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE301");
    EXPECT_EQ(Section_Desc_Values(&d, 0.5, nullptr, 2), 0);
    Section_Desc_Init(&d);
    d.kind = 13, d.parametric = 1;
    EXPECT_EQ(Section_Desc_Values(&d, 0.5, nullptr, 2), 0);
}

TEST(SectionLineModelSupport, ExtentsAndTransform) {
    section_test::Engine_Switches switches;
    dwqb_test::start(false);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    double y0, z0, y1, z1;
    EXPECT_EQ(DWQB_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y1, 10);
    EXPECT_EQ(z0, -0.5);
    EXPECT_EQ(z1, 0.5);
    // in part mode the outline: the same rectangle
    DWQB_State_Data.general_model_switch = 1;
    EXPECT_EQ(DWQB_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_NEAR(y0, 0, 1e-12);
    EXPECT_NEAR(y1, 10, 1e-12);
    EXPECT_NEAR(z0, -0.5, 1e-12);
    EXPECT_NEAR(z1, 0.5, 1e-12);
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_State_Data.result[44] = -3;  // stored extents are returned as they are
    EXPECT_EQ(DWQB_Extents(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(y0, -3);
    dwqb_test::start(false);
    EXPECT_EQ(DWQB_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(z1, 0);
    // a quarter turn takes (1, 0) to (0, 1), after the move
    DWQB_Add_Node(1, 1, 0);
    DWQB_Add_Node(2, 1, 5);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    const double v[3] = {0, 0, kPi / 2};
    EXPECT_EQ(DWQB_Transform(v), 1);
    EXPECT_NEAR(DWQB_State_Data.node_head->y, 0, 1e-12);
    EXPECT_NEAR(DWQB_State_Data.node_head->z, 1, 1e-12);
    EXPECT_NEAR(DWQB_State_Data.line_head->geo.y_b, -5, 1e-12);
    const double w[3] = {1, 2, 0};
    DWQB_Transform(w);
    EXPECT_NEAR(DWQB_State_Data.node_head->y, 1, 1e-12);
    EXPECT_NEAR(DWQB_State_Data.node_head->z, 3, 1e-12);
}

TEST(SectionLineModelSupport, FillsAndCodes) {
    section_test::Engine_Switches switches;
    const Section_Line_Model &m = Section_Line_Model_Data;
    // a flat plate in part mode: one chain free at both ends gives no part; the faces lie t/2
    // beside the centre points
    dwqb_test::start(true);
    Section_Line_Model_Reset();
    DWQB_Add_Node(1, -5, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    ASSERT_EQ(DWQB_Fill_Line_Model(), 0);
    EXPECT_EQ(m.point_count, 33);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_NEAR(m.point[3 * k + 1].z - m.point[3 * k].z, 0.5, 1e-12) << k;
        EXPECT_NEAR(m.point[3 * k + 2].z - m.point[3 * k].z, -0.5, 1e-12) << k;
        EXPECT_NEAR(m.point[3 * k].y, -5 + k, 1e-12) << k;
    }
    EXPECT_NEAR(m.point[0].c_n, 1 / 10.0, 1e-12);
    EXPECT_NEAR(std::fabs(m.point[0].c_mz), 5 / (1000 / 12.0), 1e-9);
    EXPECT_EQ(DWQB_Fill_Line_End_Codes(), 0);
    EXPECT_EQ(m.part_code[0], -2);
    EXPECT_EQ(m.part_ratio[0], 0);
    // an angle of two legs in centre-line mode: each leg free at its outer end
    dwqb_test::start(false);
    Section_Line_Model_Reset();
    DWQB_Add_Node(1, 0, -5);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 5, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 2, 3, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    ASSERT_EQ(DWQB_Fill_Line_Model(), 0);
    EXPECT_EQ(m.point_count, 66);
    EXPECT_NEAR(m.point[0].c_n, 1 / 10.0, 1e-12);
    EXPECT_NEAR(m.point[0].z, -5, 1e-12);
    EXPECT_NEAR(m.point[1].y - m.point[0].y, -0.5, 1e-12);  // face +1 to the left of A -> B
    ASSERT_EQ(DWQB_Fill_Line_End_Codes(), 0);
    EXPECT_EQ(m.part_code[0], 0);
    EXPECT_EQ(m.part_code[1], 1);
    EXPECT_NEAR(m.part_ratio[0], 5, 1e-12);
    EXPECT_EQ(m.part_node[1][0], 33);
    EXPECT_EQ(m.part_node[1][1], 63);
}

TEST(SectionLineModelSupport, MoreThanAHundredLinesAreRefused) {
    section_test::Engine_Switches switches;
    dwqb_test::start(false);
    for (int i = 0; i <= 101; ++i) DWQB_Add_Node(i + 1, i, 0);
    for (int i = 0; i <= 100; ++i) DWQB_Add_Line_Constant(i + 1, i + 1, i + 2, 1);
    EXPECT_EQ(DWQB_Fill_Line_Model(), DWQB_ERR_TABLE_FULL);
}

}  // namespace

// Forces in the order N, V_y, V_z, T, M_y, M_z, warping torsion, bimoment.
TEST(SectionForceShift, LeverArmsTurnAndUndo) {
    const double origin[2] = {0, 0};
    {
        // N at (2, 3): tension at the far corner, as an eccentric load gives it
        const double at[2] = {2, 3};
        double f[8] = {100, 0, 0, 0, 0, 0, 0, 0};
        Section_Force_Shift(at, origin, 0, f);
        EXPECT_DOUBLE_EQ(f[4], 300.0);
        EXPECT_DOUBLE_EQ(f[5], -200.0);
        EXPECT_DOUBLE_EQ(f[0], 100.0);
    }
    {
        // shear forces off the target give torsion about it
        const double at[2] = {5, 4};
        double f[8] = {0, 10, 20, 0, 0, 0, 0, 0};
        Section_Force_Shift(at, origin, 0, f);
        EXPECT_DOUBLE_EQ(f[3], 20 * 5 - 10 * 4);
        EXPECT_DOUBLE_EQ(f[4], 0.0);
        EXPECT_DOUBLE_EQ(f[5], 0.0);
    }
    {
        // a quarter turn: the new y axis is the old z axis
        double f[8] = {0, 1, 2, 0, 3, 4, 5, 6};
        Section_Force_Shift(origin, origin, kPi / 2, f);
        EXPECT_NEAR(f[1], 2, 1e-12);
        EXPECT_NEAR(f[2], -1, 1e-12);
        EXPECT_NEAR(f[4], 4, 1e-12);
        EXPECT_NEAR(f[5], -3, 1e-12);
        EXPECT_DOUBLE_EQ(f[6], 5.0);
        EXPECT_DOUBLE_EQ(f[7], 6.0);
    }
    {
        const double ref[2] = {-1.5, 7}, tgt[2] = {3.25, -2};
        const double start[8] = {12, -3, 8, 0.5, -40, 25, 2, -9};
        double f[8];
        std::memcpy(f, start, sizeof f);
        Section_Force_Shift(ref, tgt, 0.7, f);
        Section_Force_Unshift(ref, tgt, 0.7, f);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], start[i], 1e-12) << i;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
