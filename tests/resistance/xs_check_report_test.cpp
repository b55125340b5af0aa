// Report writers of the check input, fed by a data hook of the test: nothing without hook or
// stream, the material line, the section of a parametric I, the input with the interaction case,
// the method heading with the partial factor of standard 214, the elastic heading and buckling.
#include "flat_bar_section.h"
#include "stream_capture.h"
#include "xs_check_report.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace BRACKET_TEST_FILE_ID {

namespace {

float option(uint32_t din, uint32_t en) { return static_cast<float>((en << 16) | din) + 0.1f; }

struct Data {
    XsCheck_Report_Material material{0x5, 1.2};
    Section_Head head{2, 5, 0, 1, 1};
    Section_Check_Values values{};
    char name[40] = "    ";
};
Data g_data;

int hook(int id, const void **a, const void **b, const void **c) {
    if (id == 1) {
        *a = &g_data.material;
        return 1;
    }
    if (id != 2) return 0;
    *a = &g_data.head, *b = &g_data.values, *c = g_data.name;
    return 1;
}

class XsCheckReport : public ::testing::Test {
  protected:
    void SetUp() override {
        g_data = Data{};
        Section_Check_Values &v = g_data.values;
        v.dims.d[0] = 30, v.dims.d[1] = 15, v.dims.d[2] = 0.71f, v.dims.d[3] = 1.07f;
        v.options[XSCHECK_OPTION_ELASTIC] = option(7, 7);
        v.beta_y = v.beta_z = 1, v.length_y = v.length_z = 2.5f;
        Section_Invalidate_Build();
        XsCheck_Report_Set_Hook(hook);
    }
    void TearDown() override { XsCheck_Report_Reset(); }

    template <class F> std::string text(F fn) {
        return test_support::written([&](FILE *f) {
            XsCheck_Report_Set_Writer_Stream(f);
            fn();
            XsCheck_Report_Set_Writer_Stream(nullptr);
        });
    }
};

TEST_F(XsCheckReport, NothingWithoutHookOrStream) {
    XsCheck_Code_Word en{{1, 0}};
    EXPECT_EQ(XsCheck_Report_Material_Line(&en, 1), 0);  // no stream
    XsCheck_Report_Reset();
    const void *a = nullptr;
    EXPECT_EQ(XsCheck_Report_Data(1, &a, nullptr, nullptr), 0);
    EXPECT_EQ(a, nullptr);
    const std::string s = text([&] {
        XsCheck_Report_Material_Line(&en, 1);
        XsCheck_Report_Input(&en, 2, 0);
        XsCheck_Report_Method(2, nullptr, 0);
        XsCheck_Report_Elastic_Head(2, nullptr);
    });
    EXPECT_EQ(s, "");
}

TEST_F(XsCheckReport, MaterialLine) {
    XsCheck_Code_Word en{{1, 0}}, en25{{1 | 0x80000, 0}}, din{{0, 0}};
    EXPECT_EQ(text([&] { XsCheck_Report_Material_Line(&en, 1); }),
              "   Material (EN 1993):  Stahl S235,  d = 12.0 mm,  f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n");
    EXPECT_EQ(text([&] { XsCheck_Report_Material_Line(&en25, 1); }).substr(0, 30), "   Material (EN 1993:2025):  S");
    EXPECT_EQ(text([&] { XsCheck_Report_Material_Line(&din, 1); }).substr(0, 25), "   Material (DIN 18800): ");
    EXPECT_EQ(text([&] { XsCheck_Report_Material_Line(nullptr, 1); }),
              "   Material (EN 1993):  Stahl ?????,  d = 12.0 mm,  f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n");
}

TEST_F(XsCheckReport, SectionAndInput) {
    XsCheck_Code_Word din{{0, 0}};
    const std::string s = text([&] { XsCheck_Report_Section(&din, &g_data.head, &g_data.values, g_data.name, 0); });
    EXPECT_EQ(s.substr(0, 130),
              std::string("   Querschnitts-Typ 1:  I-Querschnitt\n   Querschnittsgeometrie:  h = 30.0 cm,  s = 0.7 cm,  "
                          "b = 15.0 cm,  t = 1.1 cm\n   Querschnittswerte:  A = ")
                  .substr(0, 130));
    // the interaction case with its values (method word 1, DIN 18800, plane)
    g_data.values.options[XSCHECK_OPTION_METHOD] = option(1, 1);
    const float block[6] = {0.01f, 0.3f, 0.01f, 0.001f, 235000, 1e6};
    for (int i = 0; i < 6; ++i) g_data.values.interaction[i] = block[i];
    const std::string in = text([&] { XsCheck_Report_Input(&din, 2, 0); });
    EXPECT_EQ(in.find("   Material (DIN 18800):  Stahl "), 0u) << in;
    EXPECT_NE(in.find("   Interaktionsbedingung 1:  Biegung um y-Achse - doppeltsymmetrische I-Profile\n"
                      "   Interaktionswerte:  A = 100.0 cm\xCE/2\xCEr,  h\xCE\\S\xCEr = 30.0 cm,  s = 1.0 cm,  "
                      "W\xCE\\pl\xCEr = 1000.0 cm\xCE/3\xCEr,  \xBB\xCE\\S\xCEr = 235.0 MN/m\xCE/2\xCEr\n"),
              std::string::npos)
        << in;
    // a section given by its values
    g_data.head.type_code = -1;
    g_data.values.area = 0.005f, g_data.values.w_minus = 0.0002f, g_data.values.w_plus = 0.0003f;
    EXPECT_EQ(text([&] { XsCheck_Report_Section(&din, &g_data.head, &g_data.values, g_data.name, 1); }),
              "   Allgemeiner Querschnitt:  A = 50.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 200.0 cm\xCE/3\xCEr,  "
              "W\xCE\\u\xCEr = 300.0 cm\xCE/3\xCEr\n");
}

TEST_F(XsCheckReport, MethodHeadingsAndBuckling) {
    // standard 214 prints its third partial factor; EN 1993 with the first-axis buckling dropped
    const double f = 0;
    (void)f;
    XsCheck_Standard s{};
    s.number = 214;
    s.gamma[0] = 1.0, s.gamma[1] = 1.1, s.gamma[2] = 1.25;
    g_data.values.options[XSCHECK_OPTION_ELEMENTS] = option(0x300, 0x300);
    const std::string m = text([&] { XsCheck_Report_Method(2, &s, 0); });
    EXPECT_EQ(m,
              "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.25,  Ausnutzung aus \xCC, \xD6, "
              "\xCC\xCE\\v\xCEr\n"
              "   keine Grenzwerte grenz (c/t)\n"
              "   Knicken aus der Ebene heraus:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 250 cm = 250 cm\n");
    s.gamma[2] = 0;
    EXPECT_NE(text([&] { XsCheck_Report_Method(2, &s, 0); }).find("= 1.00,"), std::string::npos);
    // the elastic heading on its own
    s.number = 211;
    EXPECT_EQ(text([&] { XsCheck_Report_Elastic_Head(2, &s); }),
              "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.00,  Ausnutzung aus \xCC, \xD6, "
              "\xCC\xCE\\v\xCEr\n");
    s.number = 101;
    EXPECT_EQ(text([&] { XsCheck_Report_Elastic_Head(2, &s); }).substr(0, 36), "   Elastischer Nachweis (El. 747):  ");
}

}  // namespace

namespace {

// A prepared plate model of the given kind for the partial-internal-forces method (EN 1993, method
// word 3), with plastic shape factors below the limitation of element 755.
void prepare_plates(Section_Check_Values &v, uint32_t kind, std::initializer_list<std::pair<int, float>> values) {
    v.options[XSCHECK_OPTION_METHOD] = option(0, 3);
    v.options[XSCHECK_OPTION_ELASTIC] = option(0, 0);
    v.plate = Tsv_Plate_Model{TSV_PREPARED | kind, {}};
    v.plate.v[14] = v.plate.v[15] = 1.1f;
    for (const auto &[k, x] : values) v.plate.v[k] = x;
}

// The part of a report between its first line that starts with `from` and the limit-value line.
std::string between(const std::string &s, const std::string &from) {
    const size_t a = s.find(from);
    if (a == std::string::npos) return "(missing) " + s;
    const size_t b = s.find("Grenzwerte grenz");
    return s.substr(a, s.rfind('\n', b) + 1 - a);
}

}  // namespace

// The plastic limit forces written under the heading of the partial-internal-forces method, at
// f_y,d = 235 MN/m2: each the force that alone brings the method to a utilisation of 1.
TEST_F(XsCheckReport, PlasticLimitForcesOfThePartialInternalForcesMethod) {
    XsCheck_Standard s{};
    s.number = 211, s.gamma[0] = 1.0;
    struct Case {
        uint32_t kind;
        std::initializer_list<std::pair<int, float>> values;
        const char *expected;
    };
    const Case cases[] = {
        // tube d = 20 cm, t = 1 cm: V_pl = 2 A / pi * tau_R, W_pl = 4/3 (r_a^3 - r_i^3)
        {1, {{10, 20}, {11, 1}},
         "    V\xCE\\pl\xCEr = 515.6 kN,  M\xCE\\pl,xp\xCEr = 77.01 kNm,  N\xCE\\pl\xCEr = 1402.7 kN,  "
         "M\xCE\\pl\xCEr = 84.91 kNm\n"},
        // round bar d = 10 cm (the wall is half the diameter)
        {14, {{10, 10}, {11, 5}},
         "    V\xCE\\pl\xCEr = 678.4 kN,  M\xCE\\pl,xp\xCEr = 35.52 kNm,  N\xCE\\pl\xCEr = 1845.7 kN,  "
         "M\xCE\\pl\xCEr = 39.17 kNm\n"},
        // flat 20 x 2 cm: M_y,pl = f t h^2 / 4, M_z,pl = f h t^2 / 4
        {15, {{10, 20}, {11, 2}},
         "    V\xCE\\pl\xCEr = 542.7 kN,  M\xCE\\pl,xp\xCEr = 5.16 kNm,  N\xCE\\pl\xCEr = 940.0 kN,  "
         "M\xCE\\y,pl\xCEr = 47.00 kNm,  M\xCE\\z,pl\xCEr = 4.70 kNm\n"},
        // top flange 20 x 1, web 28 x 1, bottom flange 12 x 1 with its centre 3 cm beside the web
        {3, {{3, -14.5f}, {6, 3}, {7, 14.5f}, {8, 20}, {9, 1}, {10, 28}, {11, 1}, {12, 12}, {13, 1}},
         "    plastische Grenzschnittgr\x94\xE1" "en der Querschnittsteile in KN,m:\n"
         "     V\xCE\\pl,o\xCEr = 271.4,  M\xCE\\pl,xp,o\xCEr = 1.32,  N\xCE\\pl,o\xCEr = 470.0,  M\xCE\\pl,o\xCEr = 23.50,  "
         "I\xCE\\T,o\xCEr/I\xCE\\T\xCEr = 0.33,  k\xCE\\o\xCEr = 0.00\n"
         "     V\xCE\\pl,s\xCEr = 379.9,  M\xCE\\pl,xp,s\xCEr = 1.87,  N\xCE\\pl,s\xCEr = 658.0,  M\xCE\\pl,s\xCEr = 46.06,  "
         "I\xCE\\T,s\xCEr/I\xCE\\T\xCEr = 0.47\n"
         "     V\xCE\\pl,u\xCEr = 162.8,  M\xCE\\pl,xp,u\xCEr = 0.78,  N\xCE\\pl,u\xCEr = 282.0,  M\xCE\\pl,u\xCEr = 8.46,  "
         "I\xCE\\T,u\xCEr/I\xCE\\T\xCEr = 0.20,  k\xCE\\u\xCEr = 0.50\n"},
        // one flange and a web: the absent top flange has no line, and the torsion shares add to 1
        {2, {{6, 3}, {7, 14.5f}, {10, 28}, {11, 1}, {12, 12}, {13, 1}},
         "    plastische Grenzschnittgr\x94\xE1" "en der Querschnittsteile in KN,m:\n"
         "     V\xCE\\pl,s\xCEr = 379.9,  M\xCE\\pl,xp,s\xCEr = 1.87,  N\xCE\\pl,s\xCEr = 658.0,  M\xCE\\pl,s\xCEr = 46.06,  "
         "I\xCE\\T,s\xCEr/I\xCE\\T\xCEr = 0.70\n"
         "     V\xCE\\pl,u\xCEr = 162.8,  M\xCE\\pl,xp,u\xCEr = 0.78,  N\xCE\\pl,u\xCEr = 282.0,  M\xCE\\pl,u\xCEr = 8.46,  "
         "I\xCE\\T,u\xCEr/I\xCE\\T\xCEr = 0.30,  k\xCE\\u\xCEr = 0.50\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        prepare_plates(g_data.values, c.kind, c.values);
        const std::string m = text([&] { XsCheck_Report_Method(2, &s, 0); });
        EXPECT_EQ(m.find("   Plastischer Querschnittsnachweis: Teilschnittgr\x94\xE1" "enverfahren ohne Umlagerung:\n"), 0u)
            << m;
        EXPECT_EQ(between(m, "   Faktoren der Biegemomente"),
                  std::string("   Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  \xBA\xCE\\My\xCEr = 1.000,  "
                              "\xBA\xCE\\Mz\xCEr = 1.000\n") +
                      c.expected);
    }
    // a model prepared with redistribution says so
    g_data.values.plate.kind_word |= 1u << 4;
    EXPECT_NE(text([&] { XsCheck_Report_Method(2, &s, 0); }).find(" mit Umlagerung:\n"), std::string::npos);
}

// The plate model of a round bar is written as a solid, that of a round tube as a ring with its
// inner diameter.
TEST_F(XsCheckReport, RoundPlateModelInTheInput) {
    XsCheck_Code_Word en{{1, 0}};
    prepare_plates(g_data.values, 14, {{10, 10}, {11, 5}});
    EXPECT_NE(text([&] { XsCheck_Report_Input(&en, 2, 0); }).find("   Rundstahl-Querschnitt:  d = 10.00 cm\n"),
              std::string::npos);
    prepare_plates(g_data.values, 14, {{10, 10}, {11, 2}});
    EXPECT_NE(text([&] { XsCheck_Report_Input(&en, 2, 0); })
                  .find("   Kreisring-Querschnitt:  d\xCE\\a\xCEr = 10.00 cm,  d\xCE\\i\xCEr = 6.00 cm\n"),
              std::string::npos);
}

// The extended method lists the lines of the section it works on, as the engine's evaluation
// routine returns them; without a routine the heading stands alone.
TEST_F(XsCheckReport, ExtendedMethodListsTheLinesOfTheSection) {
    XsCheck_Standard s{};
    s.number = 211, s.gamma[0] = 1.0;
    prepare_plates(g_data.values, 0, {});
    g_data.values.options[XSCHECK_OPTION_METHOD] = option(0, 5);
    ASSERT_EQ(0, build_flat_bar());
    const std::string heading = "   Plastischer Querschnittsnachweis: erweitertes Teilschnittgr\x94\xE1" "enverfahren:\n";

    // a routine that returns one line of the section
    auto create = [](const double *, void *user) -> void * { return user; };
    auto call = [](void *, void *, void *, void *, void *, void *e, void *) -> int {
        auto **lines = static_cast<TsvEx_Line_List **>(e);
        *lines = TsvEx_Lines_Reserve(*lines, 1);
        (*lines)->count = 1;
        (*lines)->items[0] = TsvEx_Line{};
        TsvEx_Line &l = (*lines)->items[0];
        l.number = 1, l.sub_index = -1, l.z_s = 5, l.thickness = 3, l.width = 10, l.direction = 1.5707963267948966;
        return 1;
    };
    int user = 0;
    DWQB_Hook_Table table{create, call, nullptr, &user};
    // the engine does not ask again for a key that found no routine before: another key first
    const double other = -1;
    DWQB_Hook_Routine(&other);
    DWQB_Hook_Table *old = DWQB_Set_Hook_Table(&table);
    std::string m = text([&] { XsCheck_Report_Method(2, &s, 0); });
    DWQB_Hook_Release();
    DWQB_Set_Hook_Table(old);
    EXPECT_EQ(m.find(heading), 0u) << m;
    EXPECT_EQ(between(m, "   Faktoren"),
              "   Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  \xBA\xCE\\My\xCEr = 1.000,  "
              "\xBA\xCE\\Mz\xCEr = 1.000\n"
              "   Linien des Querschnitts:\n"
              "     1:   y\xCE\\s\xCEr = 0.00 cm,  z\xCE\\s\xCEr = 5.00 cm,  w\xCE\\s\xCEr = 0.00 cm\xCE/2\xCEr,  "
              "t = 3.00 cm,  b = 10.00 cm,  \xBA = 90.00 \xF8\n");

    // without a routine the heading stands alone
    m = text([&] { XsCheck_Report_Method(2, &s, 0); });
    DWQB_Reset();
    EXPECT_EQ(m.find(heading), 0u) << m;
    EXPECT_EQ(m.find("Linien des Querschnitts"), std::string::npos) << m;
}

}  // namespace BRACKET_TEST_FILE_ID
