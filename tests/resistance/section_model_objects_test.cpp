// Tests of the general section model's objects, numbering and ownership, the material laws with
// their segment tables, and the text format with its bounded reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "section_model_support.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string write_text(const XMasque_Model *m) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(XMasque_Write_Model(f, m), 1);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

XMasque_Model *read_text(const std::string &s) {
    FILE *f = fmemopen(const_cast<char *>(s.data()), s.size(), "r");
    XMasque_Model *m = XMasque_Read_Model(f);
    std::fclose(f);
    return m;
}

}  // namespace

TEST(XMasqueModel, NumberingSharesOneCounterAndKeepsGivenNumbers) {
    XMasque_Model *m = XMasque_New_Model(1, 0);
    XMasque_Node *a = XMasque_New_Node(1, 0, 0), *b = XMasque_New_Node(2, 0, 0), *c = XMasque_New_Node(3, 0, 0);
    XElem_Set_Number(&b->h, 7);
    ASSERT_EQ(XMasque_Model_Add_Node(m, a), 1);
    ASSERT_EQ(XMasque_Model_Add_Node(m, b), 1);
    XMasque_Curve *k = XMasque_Duplicate_Curve(XMasque_Find_Material("B25"));
    ASSERT_EQ(XMasque_Model_Add_Curve(m, k), 1);
    EXPECT_EQ(a->h.number, 1);
    EXPECT_EQ(b->h.number, 7);
    EXPECT_EQ(k->h.number, 8);  // one counter for all four lists
    // The same positive number twice: both stay, find returns the first.
    XElem_Set_Number(&c->h, 7);
    ASSERT_EQ(XMasque_Model_Add_Node(m, c), 1);
    EXPECT_EQ(XMasque_Find_Node_Number(m, 7), b);
    EXPECT_EQ(XMasque_Node_Index(m, c), 2);

    const int32_t refs = k->h.refs;  // the duplicate copies the header of the named material
    XMasque_Group *g = XMasque_New_Group(5, k);
    EXPECT_EQ(k->h.refs, refs + 1);
    ASSERT_EQ(XMasque_Model_Add_Group(m, g), 1);
    EXPECT_EQ(XMasque_Model_Remove_Group(m, 0), g);
    EXPECT_EQ(m->largest, 9);
    XMasque_Free_Group(g);
    EXPECT_EQ(k->h.refs, refs);
    XMasque_Release_Model(m);
}

TEST(XMasqueModel, TypedGroupOperationsRefuseOtherKinds) {
    XMasque_Curve *k = XMasque_Duplicate_Curve(XMasque_Find_Material("C30/37"));
    XMasque_Node *n = XMasque_New_Node(1, 0, 0);
    XMasque_Group *poly = XMasque_New_Group(1, k);
    EXPECT_EQ(XMasque_Point_Group_Add(poly, n, 1.0), nullptr);
    EXPECT_EQ(XMasque_Polygon_Count(poly), 0);
    EXPECT_EQ(n->h.refs, 0);
    XMasque_Edge *e = XMasque_New_Edge(1, n, n, 0.0);
    EXPECT_EQ(e->kind, 0);
    XMasque_Set_Edge_Sagitta(e, 0.5);
    EXPECT_EQ(e->kind, 1);
    XMasque_Free_Group(poly);
    XMasque_Free_Edge(e);
    XMasque_Free_Node(n);
    XMasque_Free_Curve(k);
}

// An object belongs to at most one model: the second add is refused, so releasing both models
// frees it once; the named materials are never taken into a model.
TEST(XMasqueModel, ObjectBelongsToAtMostOneModel) {
    XMasque_Model *a = XMasque_New_Model(1, 0), *b = XMasque_New_Model(2, 0);
    XMasque_Node *n = XMasque_New_Node(1, 0.5, 0.5);
    ASSERT_EQ(XMasque_Model_Add_Node(a, n), 1);
    EXPECT_EQ(XMasque_Model_Add_Node(b, n), 0);
    EXPECT_EQ(XMasque_Model_Add_Node(a, n), 0);
    EXPECT_EQ(XMasque_Node_Count(a), 1);
    EXPECT_EQ(XMasque_Node_Count(b), 0);
    XMasque_Free_Node(n);  // owned by a: not freed here
    EXPECT_EQ(XMasque_Node_At(a, 0)->y, 0.5);
    EXPECT_EQ(XMasque_Model_Add_Curve(b, XMasque_Find_Material("B25")), 0);
    // Removed from a, it may go to b.
    EXPECT_EQ(XMasque_Model_Remove_Node(a, 0), n);
    EXPECT_EQ(XMasque_Model_Add_Node(b, n), 1);
    XMasque_Release_Model(a);
    XMasque_Release_Model(b);
}

TEST(XMasqueModel, ReferenceSettingClearsPreparedCurvesOnlyOnChange) {
    XMasque_Model *m = XMasque_New_Model(1, 16);
    ASSERT_NE(XMasque_User_Area(m), nullptr);
    XMasque_Prepare_Model(m, 0);
    const XMasque_Reference_Setting same = {0, 0.0}, other = {0, 0.5};
    XMasque_Set_Reference(m, &same);
    EXPECT_TRUE(m->flags & XMASQUE_CURVES_PREPARED);
    XMasque_Set_Reference(m, &other);
    EXPECT_FALSE(m->flags & XMASQUE_CURVES_PREPARED);
    XMasque_Release_Model(m);
}

TEST(XMasqueLaws, NamedMaterialsAndGroupLawDefault) {
    XMasque_Law law;
    XMasque_Get_Group_Law(&law, nullptr);  // B35: 23000, 0, -2, 0, -3.5, 0, 2 and seven zeros
    const double expect[14] = {23000, 0, -2, 0, -3.5, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(law.v[i], expect[i]) << i;
    EXPECT_EQ(XMasque_Find_Material("B25 "), nullptr);  // exact names only
    const XMasque_Curve *c = XMasque_Find_Material("C55/67");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->h.id, -5567);
    EXPECT_EQ(c->type, 0x8001u);
}

// Bilinear steel law: expected values from the fill rule by hand.
TEST(XMasqueLaws, BilinearLawTable) {
    struct Case {
        double E, f, limit, hard;
        double betaD, epsZ, epsu, steigung;
    } cases[] = {
        {210000, 235, 0, 0, 235000, 1.119048, 150, 0},          // k = 235000 / 210000
        {1000, 235, 150, 0, 235000, 150, 150, 0},               // h = 1566.67: one line to the limit
        {210000, 235, 150, 1e9, 235000, 235000.0 / 210000, 150, 0},  // cut to 0.9999 E: k from (g - 150 m) / (E - m)
        {210000, 235, 150, -5, 235000, 1.119048, 150, 0},       // negative slope becomes 0
    };
    for (const Case &c : cases) {
        XMasque_Law law;
        ASSERT_EQ(XMasque_Fill_Bilinear_Law(c.E, c.f, c.limit, c.hard, &law), 1);
        EXPECT_EQ(law.v[4], c.epsu);
        EXPECT_EQ(law.v[6], 1.0);
        if (c.hard > 1e8) {
            const double h = 210000, m = 0.9999 * h, k = (235000 - 150 * m) / (h - m);
            EXPECT_NEAR(law.v[3], k, 1e-9);
            EXPECT_NEAR(law.v[7], m, 1e-9);
            continue;
        }
        EXPECT_NEAR(law.v[0], c.betaD, 1e-6);
        EXPECT_NEAR(law.v[1], c.betaD, 1e-6);
        EXPECT_NEAR(law.v[3], c.epsZ, 1e-5);
        EXPECT_NEAR(law.v[2], -c.epsZ, 1e-5);
        EXPECT_EQ(law.v[7], c.steigung);
    }
}

// E = f = 0 has no yield strain: the law must be a zero law, never NaN, and prepare to no stress.
TEST(XMasqueLaws, DegenerateBilinearLawGivesZeroLaw) {
    XMasque_Law law;
    ASSERT_EQ(XMasque_Fill_Bilinear_Law(0, 0, 0, 0, &law), 1);
    for (double v : law.v) EXPECT_FALSE(std::isnan(v));
    EXPECT_EQ(law.v[0], 0.0);
    XMasque_Curve *c = XMasque_New_Curve(1, 2, "DWQB", &law);
    XMasque_Prepare_Curve(c, nullptr);
    for (double e : {-200.0, -1.0, 0.0, 1.0, 200.0}) {
        double s = 1, t = 1;
        XSolve_Law_Value(&c->prep, 1.0, e, &s, &t);
        EXPECT_EQ(s, 0.0);
        EXPECT_EQ(t, 0.0);
    }
    XMasque_Free_Curve(c);
}

// "C30/37": constant -30000 up to -2 (merged with the part below -3.5), parabola to 0, nothing above.
TEST(XMasqueLaws, ConcreteSegmentTable) {
    XMasque_Curve *c = XMasque_Duplicate_Curve(XMasque_Find_Material("C30/37"));
    ASSERT_EQ(XMasque_Prepare_Curve(c, nullptr), 1);
    const XMasque_Prepared &p = c->prep;
    ASSERT_EQ(p.count, 3);
    EXPECT_EQ(p.seg[0].kind, 0);
    EXPECT_EQ(p.seg[0].base, -30000.0);
    EXPECT_EQ(p.seg[0].upper_strain, -2.0);
    EXPECT_EQ(p.seg[1].kind, 2);
    EXPECT_EQ(p.seg[1].scale, -30000.0);
    EXPECT_EQ(p.seg[1].strain_factor, -0.5);
    EXPECT_EQ(p.seg[1].upper_strain, 0.0);
    EXPECT_EQ(p.seg[2].kind, -1);
    EXPECT_EQ(p.seg[2].upper_strain, XMASQUE_UNBOUNDED);
    // Stresses: parabola 30000 (e/2)(e/2 + 2)... at -1: -30000 * 0.5 * 1.5 = -22500.
    double s;
    XSolve_Law_Value(&p, 1.0, -1.0, &s, nullptr);
    EXPECT_NEAR(s, -22500.0, 1e-9);
    XSolve_Law_Value(&p, 1.0, -10.0, &s, nullptr);
    EXPECT_EQ(s, -30000.0);
    XMasque_Free_Curve(c);
}

TEST(XMasqueLaws, SteelTableMergesToThreeSegmentsAndRigidPlasticToTwo) {
    XMasque_Law law;
    XMasque_Fill_Bilinear_Law(210000, 235, 150, 0, &law);
    XMasque_Curve *c = XMasque_New_Curve(1, 2, "DWQB", &law);
    XMasque_Prepare_Curve(c, nullptr);
    EXPECT_EQ(c->prep.count, 3);
    double s, t;
    XSolve_Law_Value(&c->prep, 1.0, 0.5, &s, &t);
    EXPECT_NEAR(s, 105000.0, 1e-6);  // 210000 MN/m² * 0.5 mm/m
    EXPECT_NEAR(t, 210000.0, 1e-6);
    law.v[6] = 10000;
    XMasque_Set_Curve_Law(nullptr, c, &law);
    XMasque_Prepare_Curve(c, nullptr);
    ASSERT_EQ(c->prep.count, 2);
    XSolve_Law_Value(&c->prep, 1.0, -0.01, &s, nullptr);
    EXPECT_EQ(s, -235000.0);
    XMasque_Free_Curve(c);
}

TEST(XSolveLaw, ShapeFunctions) {
    EXPECT_NEAR(XSolve_Shape(4, 0.5, 2.2), 0.5 * 1.7 / 1.1, 1e-12);
    EXPECT_EQ(XSolve_Shape(4, 1.3, 2.2), 1.0);
    EXPECT_NEAR(XSolve_Shape_Slope(4, 0.0, 2.2), 2.2, 1e-12);
    EXPECT_NEAR(XSolve_Shape(3, 0.4, 2.0), XSolve_Shape(2, 0.4, 2.0), 1e-12);
    EXPECT_EQ(XSolve_Shape(3, 1.5, 2.0), 1.0);
    EXPECT_EQ(XSolve_Shape(2, 1.5, 2.0), 0.75);
    EXPECT_EQ(XSolve_Shape(5, 1.0, 0), 1.0);
    EXPECT_EQ(XSolve_Shape_Slope(5, 0.0, 0), 1.5);
    // Kind 6 below -1 (no real root) stays finite.
    for (double eta : {-1.0, -1.5, -40.0}) {
        EXPECT_FALSE(std::isnan(XSolve_Shape(6, eta, 2.01))) << eta;
        EXPECT_TRUE(std::isfinite(XSolve_Shape_Slope(6, eta, 2.01))) << eta;
    }
    XMasque_Law_Segment seg = {};
    seg.kind = -1;
    seg.base = 100;
    double s = 5;
    XSolve_Segment_Value(&seg, 1.0, 0.3, &s, nullptr);
    EXPECT_EQ(s, 0.0);
}

TEST(XMasqueText, RoundTripGivesTheSameText) {
    XMasque_Model *m = XMasque_New_Model(3, 0);
    XMasque_Curve *steel = steel_curve(m);
    XMasque_Curve *conc = material_copy(m, "B25");
    XMasque_Curve *linked = steel_curve(m);
    XMasque_Link_Curve(linked, conc, -1.0);
    rectangle(m, conc, 0, 0, 0.3, 0.5);
    points(m, linked, {{0.05, 0.05, 0.000314}, {0.25, 0.05, 0.000314}});
    circle(m, steel, 0.15, 0.25, 0.02);
    line(m, steel, 0, 0.6, 0.3, 0.6, 0.01);
    XMasque_Node *n = XMasque_New_Node(44, 0.123456789, -2.5);
    XMasque_Model_Add_Node(m, n);

    const std::string first = write_text(m);
    XMasque_Model *r = read_text(first);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(write_text(r), first);
    EXPECT_EQ(XMasque_Group_Count(r), 4);
    EXPECT_NEAR(XMasque_Find_Node(r, 44)->y, 0.123457, 1e-12);  // six significant digits
    XMasque_Curve *rl = XMasque_Find_Curve_Number(r, linked->h.number);
    ASSERT_NE(rl->link, nullptr);
    EXPECT_EQ(rl->link->h.number, conc->h.number);
    EXPECT_EQ(rl->link_factor, -1.0);
    // The extern copy carries no law values and takes its law from the named material.
    EXPECT_NE(first.find("4227073 \xAE" "B25\xAF\n"), std::string::npos);
    EXPECT_EQ(XMasque_Find_Curve_Number(r, conc->h.number)->law.v[0], 17500.0);

    // The dump is for reading by people, not a read format.
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    XMasque_Dump_Model(f, m);
    std::fclose(f);
    std::string dump(buf, len);
    std::free(buf);
    EXPECT_NE(dump.find(" *** 4 Querschnittsgruppen ***\n"), std::string::npos);
    EXPECT_NE(dump.find("     betaD = 17500 (Druckfestigkeit in kN/m2)\n"), std::string::npos);
    EXPECT_EQ(read_text(dump), nullptr);
    XMasque_Release_Model(r);
    XMasque_Release_Model(m);
}

TEST(XMasqueText, OlderCurveRecordSuppliesTenValues) {
    const std::string text =
        "Q 1 0\n0\n0\n1\nM 5 3\n2 \xAEold\xAF 1 2 -3 4 5 6 7 8 9 10\n0\n";
    XMasque_Model *m = read_text(text);
    ASSERT_NE(m, nullptr);
    const XMasque_Curve *c = XMasque_Curve_At(m, 0);
    EXPECT_EQ(c->law.v[9], 10.0);
    EXPECT_EQ(c->law.v[10], 0.0);
    EXPECT_STREQ(c->name, "old");
    EXPECT_EQ(m->largest, 3);
    XMasque_Release_Model(m);
}

// Malformed streams fail as a whole and leave nothing behind; over-long tags and names are
// refused by bounded reads.
TEST(XMasqueText, MalformedStreamsAreRefused) {
    const std::string long_name(150, 'x');
    const std::string cases[] = {
        "Q 1 0\n2\nN 1 1\n0 0\nN 2 2\n1 0\n1\nE 1 3\n0 1 9 0\n0\n0\n",   // edge to unknown node
        "Q 1 0\n1\nN 1 1\n0 0\n0\n1\nM 1 2\n4194306 \xAEs\xAF 14 1 1 -1 1 5 0 1 0 0 0 0 0 0 0\n1\nG 1 3\n4 2\n0\n",  // kind 4
        "Q 1 0\n0\n0\n1\nM 1 2\n4194306 \xAE" + long_name + "\xAF 14 1 1 -1 1 5 0 1 0 0 0 0 0 0 0\n0\n",  // name > 99
        "QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ 1 0\n0\n0\n0\n0\n",          // long tag
        "Q 1 0\n0\n0\n1\nM 1 2\n32769 \xAEnope\xAF\n0\n",                // unknown named material
        "Q 1 0\n0\n0\n1\nM 1 2\n12582914 \xAEs\xAF 14 1 1 -1 1 5 0 1 0 0 0 0 0 0 0\n -1 77\n0\n",  // link to nothing
        "Q 1 0\n3\nN 1 1\n0 0\n",                                        // cut short
    };
    for (const std::string &c : cases) EXPECT_EQ(read_text(c), nullptr) << c;
    // A name of exactly 99 characters is read.
    const std::string name99(99, 'n');
    XMasque_Model *m = read_text("Q 1 0\n0\n0\n1\nM 1 2\n4194306 \xAE" + name99 + "\xAF 0\n0\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(std::string(XMasque_Curve_At(m, 0)->name), name99);
    XMasque_Release_Model(m);
}

}  // namespace BRACKET_TEST_FILE_ID
