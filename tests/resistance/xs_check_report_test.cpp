// Report writers of the check input, fed by a data hook of the test: nothing without hook or
// stream, the material line, the section of a parametric I, the input with the interaction case,
// the method heading with the partial factor of standard 214, the elastic heading and buckling.
#include "stream_capture.h"
#include "xs_check_report.h"

#include <gtest/gtest.h>

#include <string>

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
