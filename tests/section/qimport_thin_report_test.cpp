// The thin-walled report of an imported section through the section engine: the dimensions in cm
// or mm, the outline as plot records in a picture fitted to 6 cm or 4.5 cm, the section values
// with or without the warping values; the line report where no outline can be built; the body of
// a thin-walled section.
#include "qimport.h"
#include "qimport_report.h"

#include "profil_body.h"
#include "profil_link.h"
#include "qimport_test_sections.h"
#include "section_fixtures.h"
#include "written_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A flat wall 10 cm long and 1 cm thick, as our model writer gives it to the cross-section
// program, with the values of the program's answer.
const QImport_Model_Node kNodes[] = {{1, 0, 0}, {2, 10, 0}};
const QImport_Model_Line kLine = {1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
int node_at(void *, int i, QImport_Model_Node *out) { return (*out = kNodes[i]), 1; }
int line_at(void *user, int, QImport_Model_Line *out) { return (*out = *static_cast<QImport_Model_Line *>(user)), 1; }

const char kValues[] = "\nVALUES\n.YMN -5\n.YMX 5\n.ZMN -0.5\n.ZMX 0.5\n.EY_ 5\n.EZ_ 0\n.YM_ 5.5\n.ZM_ 0.25\n"
                       ".ALF 0.1\n.A__ 10\n.I11 83.33\n.W2- -1.667\n.IT_ 3.33\n.CM_ 0.5\n.rom 2.5\n";

QImport_Section *flat(QImport_Model_Line line = kLine) {
    QImport_Model_Description d{"Flach", 1, 2, 1, node_at, line_at, nullptr, &line};
    return test_support::qimport_section(1, QImport_Model_Text(&d, true) + kValues, "Flach");
}

using test_support::has_line;

struct QImportThin : ::testing::Test {
    void SetUp() override { QImport_Free_All_Sections(); }
    void TearDown() override { QImport_Free_All_Sections(); }
    const section_test::Profile_Engine_Mode engine;
};

TEST_F(QImportThin, DimensionsPictureAndValues) {
    const QImport_Section *s = flat();
    const std::vector<std::string> l = written_lines([&](FILE *f) { QImport_Report_Thin(f, s, 0); });
    const std::vector<std::string> head = {
        "#SHOWTABLE",
        "1 0 1",
        " Sonderquerschnitt: Flach                   ",
        " importiert aus dem Programm \xCEH\xCE_QV-SECT\xCEr,  Typ: d\x81nnwandig",
        " 0 0 -1 -1 0",
        " Querschnittsabmessungen:  y\xCE\\min\xCEr = -5.00 cm, y\xCE\\max\xCEr = 5.00 cm, z\xCE\\min\xCEr = -0.50 cm, "
        "z\xCE\\max\xCEr = 0.50 cm",
        " Querschnittsbreite/h\x94he:  b = 10.00 cm, h = 1.00 cm",
        " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = 5.00 cm, e\xCE\\z\xCEr = 0.00 cm, \xBA = 5.73 \xF8",
        "#END_OF_TEXT",
        "#SETFLAGS",
        " 4231",
        "",
        "#SETYPOS",
        "768 1",
        "#SHOWGRAFIC",
        "0 0 0",
        "0 0 0",
        "-1",
        "0.000000 6.000000 0.000000 0.600000",  // 10 : 1 is wider than 4 : 3: 6 cm wide
        "  4 2"};
    ASSERT_GT(l.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + head.size()), head);
    int polygons = 0;
    for (const std::string &x : l) polygons += x.rfind(" 18 ", 0) == 0;
    EXPECT_EQ(polygons, 1);  // the wall's outline
    const std::vector<std::string> tail = {
        "-1",
        "#SETMARGINS",
        "257 8.500000 0",
        "#SETYPOS",
        "1024 1",
        "#SETYPOS",
        "256 -0.25",
        "#SHOWTABLE",
        "0 0 0",
        " 0 0 -1 -1 0",
        " Querschnittsfl\x84" "che         A   =        10.00 cm\xCE/2\xCEr",
        " Biegetr\x84gheitsmoment       I\xCE\\\xC1\xCEr  =        83.33 cm\xCE/4\xCEr",
        " Widerstandsmoment          W\xD3- =         1.67 cm\xCE/3\xCEr",
        " Torsionstr\x84gheitsmoment    I\xCE\\T\xCEr  =         3.33 cm\xCE/4\xCEr",
        "#END_OF_TEXT",
        "#SETMARGINS",
        "257 0 0",
        "#SETYPOS",
        "4 0"};
    ASSERT_GT(l.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(l.end() - tail.size(), l.end()), tail);

    // in mm with the shear centre and the warping values, without title lines
    const std::vector<std::string> mm = written_lines([&](FILE *f) {
        QImport_Report_Thin(f, s, QIMPORT_REPORT_MM | QIMPORT_REPORT_WARPING | QIMPORT_REPORT_NO_TITLE);
    });
    ASSERT_GT(mm.size(), 8u);
    EXPECT_EQ(mm[1], "0 0 0");
    EXPECT_EQ(mm[4], " Querschnittsbreite/h\x94he:  b = 100.0 mm, h = 10.0 mm");
    EXPECT_EQ(mm[5],
              " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = 50.0 mm, e\xCE\\z\xCEr = 0.0 mm, \xBA = 5.73 \xF8");
    EXPECT_EQ(mm[6], " Abstand Schubmittelpunkt vom Schwerpunkt:  y\xCE\\SM\xCEr = 5.0 mm, z\xCE\\SM\xCEr = 2.5 mm");
    EXPECT_TRUE(has_line(mm, " W\x94lbtr\x84gheitsmoment        I\xCE\\\xD0\xCEr  =         0.50 cm\xCE/6\xCEr"));
    EXPECT_TRUE(has_line(mm, " Querschnittsstrecke        r\xCE\\\xD0\xCEr  =         2.50"));
}

// No geometry (a wall line to a node that does not exist): the line report instead.
TEST_F(QImportThin, LineReportWithoutGeometry) {
    QImport_Model_Line broken = kLine;
    broken.node_b = 3;
    QImport_Section *s = flat(broken);
    // the line model still names node 2
    std::string text = s->text;
    text.replace(text.find("\n1 1 3 1\n"), 9, "\n1 1 2 1\n");
    QImport_Set_Section_Text(s, text.c_str(), static_cast<int>(text.size()) + 1);
    const std::string lines = written_text([&](FILE *f) { QImport_Report_Lines(f, s, 0); });
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(written_text([&](FILE *f) { QImport_Report_Thin(f, s, 0); }), lines);
    EXPECT_EQ(written_text([&](FILE *f) { QImport_Report_Section_As(f, s, QIMPORT_REPORT_THIN); }), lines);
}

// A thin-walled section as a body: the outline of its wall (one region of four corners) swept
// along the axis.
TEST_F(QImportThin, BodyOfAThinWalledSection) {
    const QImport_Section *s = flat();
    const double start[3] = {0, 0, 0}, end[3] = {0, 0, 1};
    const Profil_Body_Frame frame{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    int written = 0;
    const std::vector<std::string> l =
        written_lines([&](FILE *f) { written = QImport_Export_Body(f, s, 3, 0, start, end, &frame); });
    EXPECT_EQ(written, 1);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "4 3 1");
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
