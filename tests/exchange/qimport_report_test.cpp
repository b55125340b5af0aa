// Imported sections turned into geometry and output: the wall geometry of a thin-walled answer
// (and the answers that give none), the line report with its picture and tables, the dimension
// arrow, the solid report, the report marks, the preview on the screen, the body of a solid
// section, and the corner queries on the cached lines and polygons.
#include "qimport_report.h"

#include "corpus_replay.h"
#include "qimport_fuzz.h"
#include "qimport_test_sections.h"
#include "written_text.h"

#include "plat_script.h"
#include "profil_body.h"
#include "profil_geometry.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// The section object text our model writer gives the cross-section program: an angle of two
// wall lines (nodes 1, 2 and 5, so that numbers and positions differ) and a line of kind 1.
const QImport_Model_Node kNodes[] = {{1, 0, 0}, {2, 10, 0}, {5, 10, 20}};
const QImport_Model_Line kLines[] = {{1, 1, 2, 0, 1, 1.5, 0, 90, 80, 0.1, 0.2, 0.3, 0.4},
                                     {2, 2, 5, 0, 1, 1, 2.5, 0, 0, 0, 0, 0, 0},
                                     {3, 1, 5, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}};

struct Model {
    const QImport_Model_Node *nodes;
    int node_count;
    const QImport_Model_Line *lines;
    int line_count;
};
int node_at(void *user, int i, QImport_Model_Node *out) {
    *out = static_cast<Model *>(user)->nodes[i];
    return 1;
}
int line_at(void *user, int i, QImport_Model_Line *out) {
    *out = static_cast<Model *>(user)->lines[i];
    return 1;
}

std::string model_text(Model m = {kNodes, 3, kLines, 3}) {
    QImport_Model_Description d{"Winkel", 1, m.node_count, m.line_count, node_at, line_at, nullptr, &m};
    return QImport_Model_Text(&d, true);
}

// The program's answer adds the section values.
const char kValues[] = "\nVALUES\n.EY_ 4\n.EZ_ 6\n.A__ 31.5\n.ALF -0.5\n.I11 1234.5\n.W1- -98.25\n";

QImport_Section *section(int type, const std::string &text, const char *name = "Winkel") {
    return test_support::qimport_section(type, text, name);
}

std::string replaced(std::string text, const std::string &from, const std::string &to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

using test_support::has_line;

struct QImportReport : ::testing::Test {
    void SetUp() override {
        QImport_Free_All_Sections();
        QImport_Set_Graphic_Factor(1710);
    }
    void TearDown() override { QImport_Free_All_Sections(); }
};

// The wall lines of kind 0 around the centroid, every field in its place, the nodes found by
// their numbers.
TEST_F(QImportReport, GeometryOfTheWallLines) {
    Profil_Geometry *g = QImport_Build_Geometry(section(1, model_text() + kValues));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->node_count, 3);
    ASSERT_EQ(g->line_count, 2);
    EXPECT_DOUBLE_EQ(g->nodes[0]->y, -4);
    EXPECT_DOUBLE_EQ(g->nodes[2]->y, 6);
    EXPECT_DOUBLE_EQ(g->nodes[2]->z, 14);
    const Profil_Geometry_Line *l = g->lines[0];
    EXPECT_EQ(l->node_a, 0);
    EXPECT_EQ(l->node_b, 1);
    EXPECT_DOUBLE_EQ(l->t_a, 1);
    EXPECT_DOUBLE_EQ(l->t_b, 1.5);
    EXPECT_DOUBLE_EQ(l->angle_a, 90);
    EXPECT_DOUBLE_EQ(l->angle_b, 80);
    EXPECT_DOUBLE_EQ(l->r1_a, 0.1);
    EXPECT_DOUBLE_EQ(l->r2_a, 0.2);
    EXPECT_DOUBLE_EQ(l->r1_b, 0.3);
    EXPECT_DOUBLE_EQ(l->r2_b, 0.4);
    EXPECT_EQ(g->lines[1]->node_a, 1);
    EXPECT_EQ(g->lines[1]->node_b, 2);  // node number 5 is the third node
    EXPECT_DOUBLE_EQ(g->lines[1]->sagitta, 2.5);
    Profil_Geometry_Free(g);

    // only lines of kind 1: the nodes without lines; no values: the nodes where they are
    const QImport_Model_Line other[] = {{3, 1, 5, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}};
    g = QImport_Build_Geometry(section(1, model_text({kNodes, 3, other, 1})));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->node_count, 3);
    EXPECT_EQ(g->line_count, 0);
    EXPECT_DOUBLE_EQ(g->nodes[1]->y, 10);
    Profil_Geometry_Free(g);
}

// Answers that give no geometry, among them a wall line to a node that does not exist (it is not
// drawn to the first node instead).
TEST_F(QImportReport, AnswersWithoutGeometry) {
    const std::string text = model_text();
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"unknown node", replaced(text, "\n2 2 5 0 0 1 1 2.5", "\n2 2 7 0 0 1 1 2.5")},
        {"no NEWLINES", replaced(text, "NEWLINES", "OLDLINES")},
        {"no NODES", replaced(text, "NODES 3", "KNOTEN 3")},
        {"short record", replaced(text, "\n2 2 5 0 0 1 1 2.5 0 0 0 0 0 1 0 0 0", "\n2 2 5 0 0 1 1 2.5 0 0")},
        {"short node block", replaced(text, "NODES 3", "NODES 9")},
    };
    for (const auto &c : cases) EXPECT_EQ(QImport_Build_Geometry(section(1, c.text)), nullptr) << c.what;
    EXPECT_EQ(QImport_Build_Geometry(nullptr), nullptr);
}

// The line report: head, the picture size and box of the grown picture area (a tall section is
// 9 cm high), the lines as filled quadrilaterals and outlined with their numbers, the node marks,
// the axis arrows from the centroid, and the two tables in mm.
TEST_F(QImportReport, LineReport) {
    const QImport_Section *s = section(1, model_text() + kValues);
    const std::vector<std::string> l = written_lines([&](FILE *f) { QImport_Report_Lines(f, s, 0); });
    ASSERT_GT(l.size(), 20u);
    const std::vector<std::string> head = {"#SETFLAGS",
                                           " 4295",
                                           "",
                                           "#SETYPOS",
                                           "768 1",
                                           "#SHOWGRAFIC",
                                           "1 0 1",
                                           " Sonderquerschnitt: Winkel                  ",
                                           " importiert aus dem Programm \xCEH\xCE_QV-SECT\xCEr,  Typ: d\x81nnwandig",
                                           "0 0 0",
                                           "82172",
                                           "129.177748 -16.677748 229.177748 -16.677748",
                                           "20 11",
                                           "18 4",
                                           "0.00 6.25  100.00 6.25  100.00 -6.25  0.00 -6.25"};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + head.size()), head);
    for (const char *want : {" 7 3", " 23 1 0", " 1 0.000000 6.250000 100.000000 6.250000",
                             " 1 0.000000 0.000000 100.000000 0.000000",
                             " 9 50.000000 0.000000 50.000000 0.000000 210 \xAE" "1 \xAF",
                             " 34 100.000000 0.000000 Global_Node_Mask",
                             " 9 94.536545 -2.731728 94.536545 -2.731728 210 \xAE 2  \xAF",
                             " 1 40.000000 60.000000 68.338874 60.000000",
                             "18 3 76.534057 60.000000 68.338874 62.731728 68.338874 57.268272",
                             " 9 84.729240 60.000000 84.729240 60.000000 210 \xAEm\xAF",
                             " 34 40.000000 60.000000 Global_Node_Mask", "#SETMARGINS", "257 6.839313 0",
                             "256 1.0", " \xCEH\xCE_Punktkoordinaten\xCEr", " \xCE" "b   5\xCEr    100.0   200.0",
                             " \xCEH\xCE_Linienelemente\xCEr", " \xCE" "b   2\xCEr     2    5   10.0", "257 0 0", "4 0"})
        EXPECT_TRUE(has_line(l, want)) << want;
    EXPECT_EQ(l.back(), "4 0");

    // a wide section (14 x 9 cm with its thickness) is 7 cm wide; without title lines and values
    const QImport_Model_Node wide[] = {{1, 0, 0}, {2, 13, 0}, {5, 13, 8}};
    const QImport_Section *w = section(1, model_text({wide, 3, kLines + 1, 2}));
    const std::vector<std::string> lw =
        written_lines([&](FILE *f) { QImport_Report_Lines(f, w, QIMPORT_REPORT_NO_TITLE); });
    ASSERT_GT(lw.size(), 10u);
    EXPECT_EQ(lw[6], "0 0 0");
    EXPECT_EQ(lw[7], "0 0 0");
    EXPECT_EQ(lw[8], "58358");
    EXPECT_EQ(lw[9], "152.365943 -12.365943 102.365943 -12.365943");
    EXPECT_TRUE(has_line(lw, "257 8.500000 0"));
    EXPECT_FALSE(has_line(lw, "256 1.0"));
    EXPECT_FALSE(has_line(lw, " 34 40.000000 60.000000 Global_Node_Mask"));  // no centroid

    // a line to a missing node or a missing block: no report at all
    EXPECT_EQ(written_text([&](FILE *f) {
                  QImport_Report_Lines(f, section(1, replaced(model_text(), "\n2 2 5 1\n", "\n2 2 6 1\n")), 0);
              }),
              "");
    EXPECT_EQ(written_text([&](FILE *f) {
                  QImport_Report_Lines(f, section(1, replaced(model_text(), "LINES 3", "LINIEN 3")), 0);
              }),
              "");
}

TEST_F(QImportReport, DimensionArrow) {
    const double start[2] = {0, 0}, target[2] = {0, -50};
    const std::vector<std::string> l = written_lines(
        [&](FILE *f) { QImport_Plot_Dimension_Arrow(f, start, target, "n", -4, 6, -2, 8, 10, 5); });
    const std::vector<std::string> want = {" 6 0.04",
                                           " 1 0.000000 0.000000 0.000000 -10.000000",
                                           " 6 0.01",
                                           " 20 10",
                                           "18 3 0.000000 -11.500000 0.500000 -10.000000 -0.500000 -10.000000",
                                           " 7 5",
                                           " 23 0 0",
                                           " 9 0.000000 -13.000000 0.000000 -13.000000 210 \xAEn\xAF"};
    EXPECT_EQ(l, want);
}

// The solid report: title, every value present (moduli as absolute values, the angle as stored).
TEST_F(QImportReport, SolidReport) {
    const QImport_Section *s = section(2, std::string("\nOBJECT\n2 0 1\xAEVoll                    \xAF\n") + kValues,
                                       "Voll");
    const std::vector<std::string> want = {
        "#SHOWTABLE",
        "1 0 1",
        " Sonderquerschnitt: Voll                    ",
        " importiert aus dem Programm \xCEH\xCE_QV-SECT\xCEr,  Typ: dickwandig (ohne Abbildung)",
        " 1 0 -1 -1 0",
        " Kennwerte",
        "     Querschnittsfl\x84" "che         A   =        31.50 cm\xCE/2\xCEr",
        "     Hauptachsenwinkel          \xBA   =        -0.50 \xF8",
        "     Tr\x84gheitsmoment            I\xCE\\\xC1\xCEr  =      1234.50 cm\xCE/4\xCEr",
        "     Widerstandsmoment          W\xC1- =        98.25 cm\xCE/3\xCEr",
        "#END_OF_TEXT"};
    EXPECT_EQ(written_lines([&](FILE *f) { QImport_Report_Solid(f, s); }), want);
}

// Marked sections in list order, thin-walled by the options and solid by their values; nothing
// without marks.
TEST_F(QImportReport, MarkedSections) {
    QImport_Section *thin = section(1, model_text() + kValues);
    QImport_Section *solid = section(2, std::string("\nOBJECT\n") + kValues, "Voll");
    EXPECT_EQ(written_text([](FILE *f) { QImport_Report_Marked(f, 0); }), "");
    QImport_Mark_Section(solid);
    QImport_Mark_Section(thin);
    const std::string lines = written_text([&](FILE *f) { QImport_Report_Lines(f, thin, 0); });
    const std::string values = written_text([&](FILE *f) { QImport_Report_Solid(f, solid); });
    EXPECT_EQ(written_text([](FILE *f) { QImport_Report_Marked(f, 0); }), lines + values);
    EXPECT_EQ(written_text([](FILE *f) { QImport_Report_Marked_Plain(f); }), lines + values);
    EXPECT_EQ(written_text([&](FILE *f) { QImport_Report_Section(f, thin); }), lines);
    EXPECT_EQ(written_text([&](FILE *f) { QImport_Report_Section_As(f, thin, QIMPORT_REPORT_NO_TITLE); }),
              written_text([&](FILE *f) { QImport_Report_Lines(f, thin, QIMPORT_REPORT_NO_TITLE); }));
    QImport_Clear_Marks();
    EXPECT_EQ(written_text([](FILE *f) { QImport_Report_Marked(f, 0); }), "");
}

// The picture on a light background fitted into the rectangle less the margin: a thin-walled
// picture as lines of their thickness, a solid one as a filled outline with its hole; a section
// of another type than the filter leaves the background only; the view is given back.
TEST_F(QImportReport, PreviewOnTheScreen) {
    plat::script_reset(300, 200);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxRect(0, 0, 299, 199);
    // 100 pixels per picture unit: the square of 100 pixels centred in (10, 10) - (210, 130)
    const QImport_Section *thin = section(1, "\nPICTURE 1\n0.1 0.5 0.9 0.5 0.2\n");
    QImport_Draw_Preview(thin, 10, 10, 210, 130, 10, 1);
    EXPECT_EQ(plat::pixel_rgb(110, 70), 0x80C0C0u);  // the line's middle
    EXPECT_EQ(plat::pixel_rgb(110, 55), 0xFFFBF0u);  // above its thickness
    EXPECT_EQ(plat::pixel_rgb(20, 20), 0xFFFBF0u);
    EXPECT_EQ(plat::pixel_rgb(140, 70), 0x80C0C0u);
    EXPECT_EQ(plat::pixel_rgb(250, 70), 0x000000u);  // outside the rectangle: as it was
    int view[4];
    pxQVwp(view);
    EXPECT_EQ(view[2], 299);

    QImport_Draw_Preview(thin, 10, 10, 210, 130, 10, 2);
    EXPECT_EQ(plat::pixel_rgb(110, 70), 0xFFFBF0u);

    const QImport_Section *solid =
        section(2, "\nPICTURE 1\n4\n0 0\n1 0\n1 1\n0 1\n4\n0.25 0.25\n0.75 0.25\n0.75 0.75\n0.25 0.75\n");
    QImport_Draw_Preview(solid, 10, 10, 210, 130, 10, 3);
    EXPECT_EQ(plat::pixel_rgb(70, 25), 0xC8C8AAu);    // in the outline
    EXPECT_EQ(plat::pixel_rgb(110, 70), 0xFFFBF0u);   // in the hole
    EXPECT_EQ(plat::pixel_rgb(60, 20), 0x000000u);    // the outline's edge
    EXPECT_EQ(plat::pixel_rgb(40, 70), 0xFFFBF0u);    // left of the square
}

// A solid section's outline polygons become rings around the centroid (kind 0 a hole, turned
// clockwise; other kinds outlines, turned counter-clockwise) and go out as a body: a square with
// a square hole gives 4 + 4 side faces and caps of 11 corners; nothing without section, polygons
// or geometry.
TEST_F(QImportReport, BodyOfASolidSection) {
    const QImport_Section *s = section(2,
                                       "\nNEWPOLYS\n0 4\n5 2 2 0\n6 8 2 0\n7 8 8 0\n8 2 8 0\n"
                                       "1 4\n1 0 0 0\n2 0 10 0\n3 10 10 0\n4 10 0 0\n -1\n\nVALUES\n.EY_ 5\n.EZ_ 5\n");
    const double start[3] = {0, 0, 0}, end[3] = {0, 0, 1};
    const Profil_Body_Frame frame{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    int written = 0;
    const std::vector<std::string> l =
        written_lines([&](FILE *f) { written = QImport_Export_Body(f, s, 3, 0, start, end, &frame); });
    EXPECT_EQ(written, 1);
    ASSERT_EQ(l.size(), 8u * 6 + 2 * (2 + 11));
    EXPECT_EQ(l[0], "4 3 1");
    EXPECT_EQ(l[48], "11 3 0");
    EXPECT_EQ(l[50].rfind(" 1 ", 0), 0u);
    EXPECT_NE(l[50].find("0.05000 "), std::string::npos) << l[50];  // a corner of the outline, around the centroid

    EXPECT_EQ(QImport_Export_Body(stdout, nullptr, 3, 0, start, end, &frame), 0);
    EXPECT_EQ(QImport_Export_Body(stdout, section(2, "\nPOLYS 0\n"), 3, 0, start, end, &frame), 0);
    EXPECT_EQ(QImport_Export_Body(stdout, section(1, "\nNODES 1\n1 0 0\n"), 3, 0, start, end, &frame), 0);
}

// The line cache: four corners per line of the cached section only; the sides turn by a quarter
// turn each; the corners lie half the thickness off the axis ends with their diagonals pointing
// away from the line's rectangle.
TEST_F(QImportReport, LineCornerQueries) {
    const QImport_Section *s = section(1, model_text() + kValues);
    const QImport_Section *other = section(1, model_text());
    EXPECT_EQ(QImport_Line_Cache(s), 3);
    EXPECT_EQ(QImport_Line_Corner_Count(s, 0), 4);
    EXPECT_EQ(QImport_Line_Corner_Count(s, 3), 0);
    EXPECT_EQ(QImport_Line_Corner_Count(other, 0), 0);

    // line 2 runs from node 2 (6, -6) to node 5 (6, 14): axis (0, 1), thickness 1
    const struct {
        int side;
        double y, z;
    } sides[] = {{0, 1, 0}, {1, 0, 1}, {2, -1, 0}, {3, 0, -1}, {4, 1, 0}};
    for (const auto &c : sides) {
        double out[3] = {9, 9, 9};
        ASSERT_EQ(QImport_Line_Side_Direction(s, 1, c.side, out), 1) << c.side;
        EXPECT_EQ(out[0], 0);
        EXPECT_NEAR(out[1], c.y, 1e-12) << c.side;
        EXPECT_NEAR(out[2], c.z, 1e-12) << c.side;
    }
    double out[3];
    EXPECT_EQ(QImport_Line_Side_Direction(s, 1, 5, out), 0);
    EXPECT_EQ(QImport_Line_Side_Direction(other, 1, 0, out), 0);

    const double k = std::sqrt(0.5);
    const struct {
        int corner;
        double y, z, dy, dz;
    } corners[] = {{0, 6.5, -6, k, -k}, {1, 6.5, 14, k, k}, {2, 5.5, 14, -k, k}, {3, 5.5, -6, -k, -k},
                   {4, 6.5, -6, k, -k}};
    for (const auto &c : corners) {
        int flag = 0;
        double point[3], dir[3];
        ASSERT_EQ(QImport_Line_Corner(s, 1, c.corner, &flag, point, dir), 1) << c.corner;
        EXPECT_EQ(flag, 1);
        EXPECT_NEAR(point[1], c.y, 1e-12) << c.corner;
        EXPECT_NEAR(point[2], c.z, 1e-12) << c.corner;
        EXPECT_NEAR(dir[1], c.dy, 1e-12) << c.corner;
        EXPECT_NEAR(dir[2], c.dz, 1e-12) << c.corner;
    }

    // another section takes the cache
    EXPECT_EQ(QImport_Line_Cache(other), 3);
    EXPECT_EQ(QImport_Line_Corner_Count(s, 0), 0);
    EXPECT_EQ(QImport_Line_Cache(section(1, replaced(model_text(), "\n2 2 5 1\n", "\n2 2 6 1\n"))), 0);
    EXPECT_EQ(QImport_Line_Corner_Count(other, 0), 0);
}

// The polygon cache: an arc becomes points on it (a half circle: 5 pi rounded, 16 points), the
// edges give their outward normals, the corners their bisectors; at most 100 polygons.
TEST_F(QImportReport, PolygonCornerQueries) {
    // a square 10 x 10 around the centroid, its top edge a half circle bulging outwards; a hole
    const QImport_Section *s = section(2,
                                       "\nPOLYS 1\n4\n1 0 0 0\n2 10 0 0\n3 10 10 -0.5\n4 0 10 0\n"
                                       "3\n5 4 4 0\n6 6 4 0\n7 5 6 0\n\nVALUES\n.EY_ 5\n.EZ_ 5\n");
    ASSERT_EQ(QImport_Polygon_Cache(s), 2);
    ASSERT_EQ(QImport_Polygon_Point_Count(s, 0), 4 + 16);
    EXPECT_EQ(QImport_Polygon_Point_Count(s, 1), 3);
    EXPECT_EQ(QImport_Polygon_Point_Count(s, 2), 0);
    // the arc from (5, 5) to (-5, 5) round (0, 5) through (0, 10)
    bool top = false;
    for (int k = 3; k < 3 + 16; ++k) {
        int flag;
        double point[3], dir[3];
        ASSERT_EQ(QImport_Polygon_Corner(s, 0, k, &flag, point, dir), 1);
        EXPECT_NEAR(std::hypot(point[1], point[2] - 5), 5, 1e-9) << k;
        EXPECT_GT(point[2], 5) << k;
        top |= std::fabs(point[1]) < 0.6 && point[2] > 9.9;
    }
    EXPECT_TRUE(top);
    double n[3];
    ASSERT_EQ(QImport_Polygon_Edge_Direction(s, 0, 0, n), 1);  // bottom edge (-5,-5) -> (5,-5)
    EXPECT_NEAR(n[1], 0, 1e-12);
    EXPECT_NEAR(n[2], -1, 1e-12);
    EXPECT_EQ(QImport_Polygon_Edge_Direction(s, 0, 20, n), 0);

    // the corner (5, -5) of the counter-clockwise outline: its bisector points outwards
    int flag = 0;
    double point[3], dir[3];
    ASSERT_EQ(QImport_Polygon_Corner(s, 0, 1, &flag, point, dir), 1);
    EXPECT_DOUBLE_EQ(point[1], 5);
    EXPECT_DOUBLE_EQ(point[2], -5);
    EXPECT_NE(flag, 0);
    EXPECT_NEAR(dir[1] * dir[1] + dir[2] * dir[2], 1, 1e-12);
    EXPECT_NEAR(std::fabs(dir[1]), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(std::fabs(dir[2]), std::sqrt(0.5), 1e-12);
    // k = 0 and k = point count are the first vertex
    double first[3];
    QImport_Polygon_Corner(s, 0, 0, &flag, first, dir);
    QImport_Polygon_Corner(s, 0, 20, &flag, point, dir);
    EXPECT_EQ(first[1], point[1]);
    EXPECT_EQ(first[2], point[2]);
    EXPECT_EQ(QImport_Polygon_Corner(s, 0, 21, &flag, point, dir), 0);

    // 150 polygons announced: 100 read; a negative count or a short point: nothing cached
    std::string many = "\nPOLYS 150\n";
    for (int p = 0; p < 151; ++p) many += "1\n1 0 0 0\n";
    EXPECT_EQ(QImport_Polygon_Cache(section(2, many)), 100);
    EXPECT_EQ(QImport_Polygon_Cache(section(2, "\nPOLYS -1\n")), 0);
    EXPECT_EQ(QImport_Polygon_Cache(section(2, "\nPOLYS 0\n2\n1 0 0 0\n2 1 1\n")), 0);
    EXPECT_EQ(QImport_Polygon_Point_Count(s, 0), 0);
}

TEST(QImportFuzzCorpus, SectionTexts) { Replay_Corpus("qimport_section_corpus", QImport_Section_Fuzz_One); }

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
