// Material record: strengths by grade and thickness, correlation factors (EN grade, German annex),
// the library grade list, own-value checks with their messages, file record versions and reports.
#include <gtest/gtest.h>

#include <cstring>

#include "mat_record.h"
#include "annex_set.h"
#include "plat_headless.h"
#include "records_test_util.h"

namespace BRACKET_TEST_FILE_ID {

using records_test::capture;
using records_test::cp;
using records_test::read_from;

namespace {

struct Variant_Guard {
    explicit Variant_Guard(int v) { Nad_Test_Set_Variant(v); }
    ~Variant_Guard() { Nad_Test_Set_Variant(0); }
};

Material_Record grade(int cls, int index, double t)
{
    Material_Record m;
    Mat_Clear(&m);
    m.mat_class = cls;
    m.grade = index;
    Mat_Check_Plausibility(&m, t, nullptr, 0, nullptr);
    return m;
}

TEST(Material, StrengthsByGradeAndThickness)
{
    // Fixed grade table (EN 10025 nominal values); the range in use switches above 40 mm and
    // t' = min(t, 80).
    struct Case {
        int index;
        double t, fy, fu, beta_w;
    };
    const Case cases[] = {
        {7, 40.0, 460, 540, 1.0},    // S460 N/NL
        {7, 40.001, 430, 540, 1.0},
        {7, 200.0, 430, 540, 1.0},
        {0, 0.0, 235, 360, 0.8},     // S235
        {1, 41.0, 255, 410, 0.85},   // S275
        {2, 10.0, 355, 490, 0.9},    // S355
        {44, 10.0, 260, 370, 0.8},   // S260 NC: the yield strength of its name
        {45, 10.0, 315, 430, 0.85},
        {46, 10.0, 355, 470, 0.9},
        {47, 10.0, 420, 530, 1.0},
        {35, 10.0, 315, 390, 0.85},  // S315 MC: beta_w of its strength group, never 0
        {38, 10.0, 460, 520, 1.0},
    };
    for (const Case &c : cases) {
        Material_Record m = grade(MAT_CLASS_STEEL, c.index, c.t);
        EXPECT_DOUBLE_EQ(m.fy, c.fy) << c.index << " t " << c.t;
        EXPECT_DOUBLE_EQ(m.fu, c.fu) << c.index << " t " << c.t;
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w) << c.index;
        EXPECT_EQ(m.equivalent, c.index);
        EXPECT_NEAR(m.G, 210000 / 2.6, 1e-6);
    }
}

// Grades made only up to 40 mm (hollow sections MH, stainless steels) have no strengths beyond:
// such a thickness is refused with its message instead of giving f_y = f_u = 0.
TEST(Material, ThicknessBeyondTheGradesRangeIsRefused)
{
    plat::headless::begin_test(0);
    struct Case {
        int index;
        double t;
        int result;
        const char *box;  // empty: nothing reported
    };
    const Case cases[] = {
        {23, 40.0, 0, ""},  // S355 MH/MLH at its limit
        {23, 50.0, 1, "Erzeugnisdicke t = 50.0 mm > 40 mm: für die Stahlgüte nicht geregelt"},
        {26, 50.0, 1, "Erzeugnisdicke t = 50.0 mm > 40 mm: für die Stahlgüte nicht geregelt"},  // 1.4301
        {26, 120.0, 1, "Erzeugnisdicke t = 120.0 mm > 40 mm: für die Stahlgüte nicht geregelt"},
        {2, 50.0, 0, ""},  // S355 has a second range
    };
    for (const Case &c : cases) {
        plat::headless::clear_log();
        Material_Record m;
        Mat_Clear(&m);
        m.grade = c.index;
        EXPECT_EQ(Mat_Check_Plausibility(&m, c.t, nullptr, 1, nullptr), c.result) << c.index << " t " << c.t;
        if (c.box[0]) {
            ASSERT_EQ(plat::headless::boxes().size(), 1u);
            EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cp(c.box));
        } else {
            EXPECT_TRUE(plat::headless::boxes().empty());
            EXPECT_GE(m.fy, 1.0);
        }
    }
    plat::headless::end_test();
    Material_Record m;
    Mat_Clear(&m);
    m.grade = 26;
    std::string text = capture([&](FILE *f) { Mat_Check_Plausibility(&m, 50, f, 0, "Stirnblech: "); });
    EXPECT_NE(text.find(cp("Stirnblech: Erzeugnisdicke t = 50.0 mm > 40 mm: für die Stahlgüte nicht geregelt")),
              std::string::npos) << text;
    EXPECT_NE(text.find("nicht ok"), std::string::npos);
    // own values are the engineer's: no range limit
    m.own_values = 1;
    EXPECT_EQ(Mat_Thickness_Limit(&m), 1e100);
}

TEST(Material, EveryFixedGradeHasAPositiveCorrelationFactor)
{
    // A zero beta_w would make the weld strength f_u / (beta_w gamma_M2) divide by zero.
    for (int i = 0; i < MAT_GRADE_COUNT; ++i) {
        Material_Record m = grade(MAT_CLASS_STEEL, i, 10);
        EXPECT_GE(m.beta_w, 0.8) << Grade_Name(0, i);
    }
}

TEST(Material, GermanAnnexCorrelationFactors)
{
    struct Case {
        int index;
        double de, standard;
    };
    const Case cases[] = {{6, 0.88, 1.0}, {14, 0.85, 1.0}, {0, 0.8, 0.8}};
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(grade(MAT_CLASS_STEEL, c.index, 10).beta_w, c.standard);
        Variant_Guard de(1);
        EXPECT_DOUBLE_EQ(grade(MAT_CLASS_STEEL, c.index, 10).beta_w, c.de);
    }
}

// Above S460 EN 1993-1-12 takes beta_w = 1.0 (S500 to S700): a smaller factor would overrate every
// fillet weld of these grades, under either annex; the report names the rule.
TEST(Material, HighStrengthGradesTakeNoCorrelationFactorBelowOne) {
    for (int variant : {0, 1}) {
        Variant_Guard annex(variant);
        for (int i = 0; i < MAT_GRADE_COUNT; ++i) {
            if (!(Grade_Is_S500_Group(i) || Grade_Is_S550_Group(i) || Grade_Is_S600_Group(i) ||
                  Grade_Is_S650_S700_Group(i)))
                continue;
            EXPECT_GE(grade(MAT_CLASS_STEEL, i, 10).beta_w, 1.0) << Grade_Name(0, i) << " variant " << variant;
        }
        for (int i : {31, 32, 39, 40})  // S500 and S550, Q/QL/QL1 and MC
            EXPECT_DOUBLE_EQ(grade(MAT_CLASS_STEEL, i, 10).beta_w, 1.0) << Grade_Name(0, i);
    }
    Material_Record m = grade(MAT_CLASS_STEEL, 32, 10);
    std::string text = capture([&](FILE *f) { Mat_Print_Parameters(&m, f, 0x02, 1, ""); });
    EXPECT_NE(text.find(cp("Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 1.00 (EN 1993-1-12)\n")), std::string::npos)
        << text;
}

TEST(Material, LibraryListTakesTheEnGradeOfItsLabel)
{
    // Positions: library strengths (table 0), beta_w of the EN grade (EN 1993-1-8 Table 4.1),
    // not the library's weld factor (0.95 for S235, 0.6 for S460).
    struct Case {
        int position;
        const char *label;
        double fy, fy_thick, fu, beta_w;
    };
    const Case cases[] = {
        {0, "S235 (St37)", 240, 215, 360, 0.8},
        {2, "S355 (St52)", 360, 335, 490, 0.9},
        {6, "S460 N/NL", 460, 430, 550, 1.0},
        {10, "S460 M/ML", 460, 430, 530, 1.0},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(Grade_Page_Label(c.position), c.label);
        Material_Record m = grade(MAT_CLASS_LIBRARY, c.position, 10);
        EXPECT_DOUBLE_EQ(m.fy, c.fy) << c.position;
        EXPECT_DOUBLE_EQ(m.fu, c.fu) << c.position;
        EXPECT_DOUBLE_EQ(m.fy2, c.fy_thick) << c.position;
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w) << c.position;
    }
    // Separators move to the position before them, positions outside the list to 0.
    EXPECT_EQ(grade(MAT_CLASS_LIBRARY, 7, 10).grade, 6);
    Material_Record bad;
    Mat_Clear(&bad);
    bad.mat_class = MAT_CLASS_LIBRARY;
    bad.grade = 12;
    EXPECT_EQ(Mat_Check_Plausibility(&bad, 10, nullptr, 0, nullptr), 1);
    EXPECT_EQ(bad.grade, 0);
    // The fixed-grade map keeps its values.
    EXPECT_EQ(Grade_Map_To_Library(6), 33);
    EXPECT_EQ(Grade_Map_To_Library(10), 34);
    // The report names the grade of the label.
    Material_Record m6 = grade(MAT_CLASS_LIBRARY, 6, 10);
    std::string text = capture([&](FILE *f) { Mat_Print_Parameters(&m6, f, 0, 0, ""); });
    EXPECT_NE(text.find(cp("Stahlgüte S460 N/NL")), std::string::npos) << text;
}

TEST(Material, OwnValuesAreCheckedWithMessages)
{
    plat::headless::begin_test(0);
    struct Case {
        int cls, grade;
        double fy1, fu1, E;
        int result;
        double fu_in_use;
        const char *box;   // first line of the box, empty for none
    };
    const Case cases[] = {
        {0, 0, 300, 299.9995, 210000, 0, 300, ""},
        {0, 0, 300, 299, 210000, 1, 299, "Zugfestigkeit fu = 299.0 N/mm² < Streckgrenze fy = 300.0 N/mm²"},
        {0, 0, 0.5, 360, 210000, 1, 360, "Streckgrenze fy = 0.5 N/mm² < 1 N/mm²"},
        {0, 0, 235, 360, 0, 1, 360, "E-Modul E = 0.0 N/mm² < 1.0 N/mm²"},
        {2, 0, 0.5, 0.1, 70000, 1, 0.1, "0,2%-Dehngrenze fo = 0.5 N/mm² < 1 N/mm²"},
        {2, 0, 200, 198, 70000, 1, 198, "Zugfestigkeit fu = 198.0 N/mm² < fo = 200 N/mm²"},
        {2, 0, 200, 199.5, 70000, 0, 200, ""},
    };
    for (const Case &c : cases) {
        plat::headless::clear_log();
        Material_Record m;
        Mat_Clear(&m);
        m.mat_class = c.cls;
        m.grade = c.grade;
        m.own_values = 1;
        m.fy1 = c.fy1;
        m.fu1 = c.fu1;
        m.E = c.E;
        EXPECT_EQ(Mat_Check_Plausibility(&m, 10, nullptr, 1, nullptr), c.result) << c.box;
        EXPECT_DOUBLE_EQ(m.fu, c.fu_in_use) << c.box;
        if (c.box[0]) {
            ASSERT_EQ(plat::headless::boxes().size(), 1u) << c.box;
            EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cp(c.box));
        } else {
            EXPECT_TRUE(plat::headless::boxes().empty());
        }
    }
    plat::headless::end_test();

    // The list line carries the label and the red verdict.
    Material_Record m;
    Mat_Clear(&m);
    m.own_values = 1;
    m.fy1 = 300;
    m.fu1 = 200;
    std::string text = capture([&](FILE *f) { Mat_Check_Plausibility(&m, 10, f, 0, "Blech: "); });
    EXPECT_NE(text.find(cp("Blech: Zugfestigkeit f╬\\u╬r = 200.0 N/mm² < Streckgrenze f╬\\y╬r = 300.0 N/mm²")),
              std::string::npos);
    EXPECT_NE(text.find("nicht ok"), std::string::npos);
}

TEST(Material, OwnValuesByThicknessAndEquivalentGrade)
{
    Material_Record m;
    Mat_Clear(&m);
    m.own_values = 1;
    m.fy1 = 350;
    m.fu1 = 480;
    m.fy2 = 270;
    m.fu2 = 400;
    Mat_Check_Plausibility(&m, 50, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.fy, 270);
    EXPECT_EQ(m.equivalent, 1);   // nearest second-range f_y: S275 (255)
    Mat_Check_Plausibility(&m, 10, nullptr, 0, nullptr);
    EXPECT_EQ(m.equivalent, 2);   // S355 (355)

    // Stainless with own values keeps its strengths in use whatever the thickness.
    Material_Record s;
    Mat_Clear(&s);
    s.grade = 26;
    s.own_values = 1;
    s.fy1 = 210;
    s.fu1 = 520;
    s.fy = 230;
    s.fu = 540;
    Mat_Check_Plausibility(&s, 60, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(s.fy, 230);
    EXPECT_DOUBLE_EQ(s.fu, 540);
}

TEST(Material, CopyForThicknessAndEquals)
{
    Material_Record a = grade(MAT_CLASS_STEEL, 2, 10), b;
    Mat_Copy_For_Thickness(&a, &b, 60);
    EXPECT_DOUBLE_EQ(b.fy, 335);
    Mat_Copy_For_Thickness(&a, &b, 10);
    std::memcpy(b.name, "Anderer Name              ", MAT_NAME_LEN);
    EXPECT_EQ(Mat_Equals(&a, &b), 1);
    b.fy += 0.02;
    EXPECT_EQ(Mat_Equals(&a, &b), 0);
}

TEST(Material, RoundTripKeepsEveryStoredField)
{
    Material_Record m;
    Mat_Clear(&m);
    m.own_values = 1;
    m.grade = 3;
    m.fy1 = 301;
    m.fu1 = 402;
    m.fy2 = 283;
    m.fu2 = 391;
    m.fy3 = 250;
    m.fu3 = 380;
    m.beta_w = 0.95;
    std::memcpy(m.name, "Blech A 1", 9);
    Mat_Check_Plausibility(&m, 10, nullptr, 0, nullptr);
    std::string text = capture([&](FILE *f) { EXPECT_EQ(Mat_Write(f, &m), 0); });
    EXPECT_NE(text.find(" Blech~A~1~~~~~~~~~~~~~~~~\n"), std::string::npos) << text;
    Material_Record r;
    Mat_Clear(&r);
    ASSERT_EQ(read_from(text, [&](FILE *f) { return Mat_Read(f, &r); }), 0);
    EXPECT_EQ(r.grade, 3);
    EXPECT_STREQ(r.name, m.name);
    EXPECT_DOUBLE_EQ(r.fy3, 250);
    EXPECT_DOUBLE_EQ(r.fu2, 391);
    EXPECT_DOUBLE_EQ(r.beta_w, 0.95);
    EXPECT_EQ(Mat_Equals(&m, &r), 1);
}

// An own beta_w is divided by in every fillet-weld check: outside (0, 1.5] the record is refused
// by the reader (a read error) and by the plausibility check.
TEST(Material, OwnCorrelationFactorIsChecked)
{
    struct Case {
        double beta_w;
        int read;
    };
    const Case cases[] = {{0.95, 0}, {1.5, 0}, {0.0, 1}, {-0.8, 1}, {1.51, 1}};
    for (const Case &c : cases) {
        Material_Record m;
        Mat_Clear(&m);
        m.own_values = 1;
        m.fy1 = m.fy2 = m.fy3 = 300;
        m.fu1 = m.fu2 = m.fu3 = 400;
        m.beta_w = c.beta_w;
        std::string text = capture([&](FILE *f) { EXPECT_EQ(Mat_Write(f, &m), 0); });
        Material_Record r;
        Mat_Clear(&r);
        EXPECT_EQ(read_from(text, [&](FILE *f) { return Mat_Read(f, &r); }), c.read) << c.beta_w;
        std::string list = capture([&](FILE *f) { Mat_Check_Plausibility(&m, 10, f, 0, ""); });
        EXPECT_EQ(list.find(cp("Korrelationsbeiwert ╗╬\\w╬r")) != std::string::npos, c.read == 1) << c.beta_w << list;
    }
    // a grade's beta_w comes from the table, whatever the file says
    Material_Record r;
    Mat_Clear(&r);
    ASSERT_EQ(read_from(" 3\n 2 0 0 0 0 210000 0.3 80769.23 1.2 355 490 335 470 335 470\n ~\n 0\n",
                        [&](FILE *f) { return Mat_Read(f, &r); }), 0);
    EXPECT_DOUBLE_EQ(r.beta_w, 0.9);
}

TEST(Material, OlderVersionsFromFixture)
{
    // records_material_old.txt: a version-0 record (one strength pair for all ranges), a
    // version-1 record (no name) and a version-2 record (no buckling flag), one after the other.
    std::string text = records_test::fixture("records_material_old.txt");
    ASSERT_FALSE(text.empty());
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    Material_Record v0, v1, v2;
    Mat_Clear(&v0);
    Mat_Clear(&v1);
    Mat_Clear(&v2);
    EXPECT_EQ(Mat_Read(f, &v0), 0);
    EXPECT_EQ(Mat_Read(f, &v1), 0);
    EXPECT_EQ(Mat_Read(f, &v2), 0);
    std::fclose(f);
    for (double fy : {v0.fy1, v0.fy2, v0.fy3, v0.fy}) EXPECT_DOUBLE_EQ(fy, 240);
    for (double fu : {v0.fu1, v0.fu2, v0.fu3, v0.fu}) EXPECT_DOUBLE_EQ(fu, 360);
    EXPECT_DOUBLE_EQ(v1.fy, 355);   // grade 2 from the table
    EXPECT_STREQ(v1.name, "                         ");
    EXPECT_STREQ(v2.name, "Stahl B                  ");
}

TEST(Material, LongNameIsCutAndNewerVersionRefused)
{
    // A name token longer than the 25-character field is cut, not written past the record.
    Material_Record r;
    Mat_Clear(&r);
    std::string text = " 3\n 0 0 0.0 0.0 0.8 210000 0.3 80769.23 1.2 235 360 215 360 215 360\n"
                       " " + std::string(300, 'X') + "\n 1\n";
    ASSERT_EQ(read_from(text, [&](FILE *f) { return Mat_Read(f, &r); }), 0);
    EXPECT_EQ(std::string(r.name), std::string(25, 'X'));
    EXPECT_EQ(r.buckling_b, 1);   // the reader stays in step behind the long token

    plat::headless::begin_test(0);
    EXPECT_EQ(read_from(" 4\n 0 0 0 0 0.8 210000 0.3 1 1.2\n", [&](FILE *f) { return Mat_Read(f, &r); }), 1);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), "!! ACHTUNG !!");
    plat::headless::end_test();
}

TEST(Material, ReportLines)
{
    Material_Record m = grade(MAT_CLASS_STEEL, 7, 10);
    std::string brief = capture([&](FILE *f) { Mat_Print_Parameters(&m, f, 0, 0, "1"); });
    EXPECT_NE(brief.find(cp("Stahlgüte S460 N/NL")), std::string::npos);
    EXPECT_EQ(brief.find("Streckgrenze"), std::string::npos);
    std::string full = capture([&](FILE *f) { Mat_Print_Parameters(&m, f, 0x86, 1, "1"); });
    EXPECT_NE(full.find(cp(", Rechenparameter:")), std::string::npos);
    EXPECT_NE(full.find(cp("char. Streckgrenze f╬\\y1╬r = 460.0 N/mm²")), std::string::npos);
    EXPECT_NE(full.find(cp("Korrelationsbeiwert für Kehlnähte ╗╬\\w1╬r = 1.00")), std::string::npos);
    EXPECT_NE(full.find(cp("║╬\\T1╬r = 1.20╬/.╬r10╬/-5╬r 1/K")), std::string::npos);
    EXPECT_EQ(full.find("Festigkeitsgruppe"), std::string::npos);
    // MC and NC grades are not in EN 1993-1-8 Table 4.1: the report says where beta_w comes from
    Material_Record mc = grade(MAT_CLASS_STEEL, 36, 10);  // S350 MC
    std::string group = capture([&](FILE *f) { Mat_Print_Parameters(&mc, f, 0x02, 1, ""); });
    EXPECT_NE(group.find(cp("Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.90 (Wert der Festigkeitsgruppe)\n")),
              std::string::npos) << group;
    std::string conn = capture([&](FILE *f) { Mat_Print_Connection_Material(&m, f, 0x86, 1, "1"); });
    EXPECT_EQ(conn.find("Temperaturausdehnung"), std::string::npos);

    Material_Record al;
    Mat_Clear(&al);
    al.mat_class = MAT_CLASS_ALUMINIUM;
    al.grade = 42;
    Mat_Check_Plausibility(&al, 5, nullptr, 0, nullptr);
    std::string alu = capture([&](FILE *f) { Mat_Print_Parameters(&al, f, 0, 1, ""); });
    EXPECT_NE(alu.find(cp("Legierung 6082, T6/T651, t ¾ 6 mm")), std::string::npos);
    EXPECT_NE(alu.find(cp("0,2%-Dehngrenze f╬\\o╬r = 260.0 N/mm²")), std::string::npos);
    EXPECT_NE(alu.find("Beulklasse A"), std::string::npos);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
