// Forces at the connection faces: the node-to-face example of a bracket on an HE 280 A column,
// straight and inclined, and the relations between load-set kinds, sides and the frame corner.
#include "nchw_face_forces.h"

#include "anschluss_work_record.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// One-sided welded bracket on the right of an HE 280 A column (h_c 270, z_c 135).
struct Bracket {
    Work_Record r;
    Bracket(int kind, double alpha_deg = 0) {
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.column.section.h = 270;
        g.column.section.z_s = 135;
        g.column.stiffener_distance = 270;
        g.column.stiffener_distance_top = 280;
        for (Anschluss_Side *s : {&g.right, &g.left}) {
            s->connection_type = ANSCHLUSS_WELDED;
            s->beam.h = 300;
            s->beam.z_s = 150;
            s->mean_face_angle = alpha_deg;
        }
        Last_Alloc_Cases(&r->loads, 1, kind);
    }
    double *values() {
        const Anschluss_Load_Set &l = r->loads;
        Anschluss_Load_Item *items = l.kind == 1 ? l.cases_axes : l.kind == 2 ? l.cases_normal : l.cases_face;
        return items[0].values;
    }
    Nchw_Face_Forces run(int side = 0, int variant = 0) {
        Nchw_Face_Forces f{};
        EXPECT_EQ(Nchw_Face_Internal_Forces(r.get(), 0, side, variant, &f), 0);
        return f;
    }
};

void expect_same(const Nchw_Face_Forces &a, const Nchw_Face_Forces &b) {
    const double *x = &a.alpha_2, *y = &b.alpha_2;
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(x[i], y[i], 1e-6) << "field " << i;
}

void fill(double *v, const double (&src)[12]) {
    for (int i = 0; i < 12; ++i) v[i] = src[i];
}

}  // namespace

TEST(NchwFaceForces, NodeForcesOfAStatisticsCaseReachTheFace) {
    Bracket k(1);
    k.values()[1] = -50 * kNm;
    k.values()[2] = 100 * kN;
    Nchw_Face_Forces f = k.run();
    EXPECT_NEAR(f.m_j_b1, 50 * kNm, 1);
    EXPECT_NEAR(f.m_d, 36.5 * kNm, 1);
    EXPECT_NEAR(f.v_d, 100 * kN, 1e-6);
    EXPECT_NEAR(f.n_d, 0, 1e-6);
    EXPECT_NEAR(f.alpha_2, 0, 1e-12);

    Bracket t(1, 10);
    t.values()[1] = -50 * kNm;
    t.values()[2] = 100 * kN;
    f = t.run();
    EXPECT_NEAR(f.m_d / kNm, 36.29, 0.005);
    EXPECT_NEAR(f.n_d / kN, -17.36, 0.005);
    EXPECT_NEAR(f.v_d / kN, 98.48, 0.005);
    EXPECT_NEAR(f.alpha_2, -10 * kRadPerDeg, 1e-12);
}

TEST(NchwFaceForces, KindsAgreeWhereTheirConventionsMeet) {
    const double given[12] = {12e3, 30e6, -45e3, -7e3, 11e6, 20e3, 3e3, -8e6, 14e3, -2e3, 5e6, -6e3};
    Bracket two(2);
    fill(two.values(), given);
    Nchw_Face_Forces f2 = two.run();
    EXPECT_DOUBLE_EQ(f2.n_d, 12e3);
    EXPECT_DOUBLE_EQ(f2.m_d, 30e6);
    EXPECT_DOUBLE_EQ(f2.v_d, -45e3);
    EXPECT_DOUBLE_EQ(f2.m_j_b1, f2.m_d);
    EXPECT_DOUBLE_EQ(f2.m_j_b2, f2.m_d2);
    EXPECT_DOUBLE_EQ(f2.m_c2, 5e6);

    Bracket zero(0);
    fill(zero.values(), given);
    Nchw_Face_Forces f0 = zero.run();
    f0.alpha_2 = f2.alpha_2;
    expect_same(f0, f2);

    // Statics at the faces: N and M of every member and V of the other beam and the column
    // below turned round give the EC3 case.
    Bracket four(4);
    double *v = four.values();
    fill(v, given);
    for (int m = 0; m < 4; ++m) {
        v[3 * m] = -v[3 * m];
        v[3 * m + 1] = -v[3 * m + 1];
    }
    v[5] = -v[5];
    v[8] = -v[8];
    expect_same(four.run(), zero.run());
}

TEST(NchwFaceForces, WithoutShiftTheFaceMomentIsTheNodeMoment) {
    Bracket k(1);
    k.r->geometry.column.section.h = 135;  // face on the column axis: e1 = 0
    k.values()[0] = 20 * kN;
    k.values()[1] = 70 * kNm;
    k.values()[2] = 90 * kN;
    Nchw_Face_Forces f = k.run();
    EXPECT_DOUBLE_EQ(f.m_d, -70 * kNm);
    EXPECT_DOUBLE_EQ(f.n_d, -20 * kN);
}

// The calculation hands the left side the column with its flanges exchanged (z_c of that copy is the
// distance from the left face), so the left side on a column equals the right side on the same column.
// An unequal column (z_c 100 of 270) tells the two faces apart.
TEST(NchwFaceForces, LeftSideEqualsTheRightSideOfTheMirroredModel) {
    for (int kind : {0, 1, 2, 4})
    for (double z_c : {135.0, 100.0}) {
        SCOPED_TRACE(kind);
        SCOPED_TRACE(z_c);
        const double given[12] = {12e3, 30e6, -45e3, -7e3, 11e6, 20e3, 3e3, -8e6, 14e3, -2e3, 5e6, -6e3};
        Bracket left(kind);
        left.r->geometry.sides = ANSCHLUSS_SIDES_LEFT;
        left.r->geometry.column.section.z_s = z_c;
        fill(left.values(), given);
        Bracket right(kind);
        right.r->geometry.column.section.z_s = z_c;
        double mirrored[12] = {given[3], given[4], given[5], given[0], given[1], given[2],
                               given[6], -given[7], -given[8], given[9], -given[10], -given[11]};
        if (kind == 1 || kind == 4) {
            mirrored[2] = -mirrored[2];
            mirrored[5] = -mirrored[5];
        }
        fill(right.values(), mirrored);
        expect_same(left.run(1), right.run(0));
    }
}

TEST(NchwFaceForces, EachSideReachesItsFaceOnTheColumnItIsGiven) {
    Bracket k(0);
    k.r->geometry.sides = ANSCHLUSS_SIDES_BOTH;
    k.r->geometry.column.section.z_s = 100;  // h_c 270
    for (int side : {0, 1}) {
        const Nchw_Distances d = Nchw_Side_Distances(&k.r->geometry, side);
        EXPECT_DOUBLE_EQ(d.e1, 170) << side;
        EXPECT_DOUBLE_EQ(d.e5, 100) << side;
    }
}

TEST(NchwFaceForces, OneSidedDistancesUseTheMirroredAngle) {
    Bracket k(0, 8);
    const Nchw_Distances d = Nchw_Side_Distances(&k.r->geometry, 0);
    const double t = std::tan(8 * kRadPerDeg);
    EXPECT_DOUBLE_EQ(d.e2_b2, d.e2);
    EXPECT_NEAR(d.e7, d.e2 - 135 * t, 1e-9);
    EXPECT_NEAR(d.e2, d.e3 - 135 * t, 1e-9);
}

TEST(NchwFaceForces, SeparationLayerMovesOnlyTheFaceDistance) {
    Bracket k(0, 5);
    k.r->geometry.right.connection_type = ANSCHLUSS_END_PLATE;
    k.r->geometry.right.layer_type = 1;
    k.r->geometry.right.layer_plate.t = 10;
    const Nchw_Distances d = Nchw_Side_Distances(&k.r->geometry, 0);
    EXPECT_DOUBLE_EQ(d.e1, 5);
    EXPECT_NEAR(d.e2, d.e3 - 135 * std::tan(5 * kRadPerDeg), 1e-9);
    EXPECT_DOUBLE_EQ(Nchw_Face_Distances(&k.r->geometry).e1, 5);
}

TEST(NchwFaceForces, FrameCornerColumnFollowsFromThePanelEquilibrium) {
    Bracket k(2);
    k.r->geometry.kind = ANSCHLUSS_KIND_FRAME;
    const double given[12] = {40e3, 90e6, 120e3, 0, 0, 0, 999e3, 999e6, 999e3, 0, 0, 0};
    fill(k.values(), given);
    const Nchw_Distances d = Nchw_Side_Distances(&k.r->geometry, 0);
    Nchw_Face_Forces f = k.run(0, 0);
    EXPECT_DOUBLE_EQ(f.n_c, 120e3);
    EXPECT_DOUBLE_EQ(f.v_c, 40e3);
    EXPECT_NEAR(f.m_c, 90e6 + d.e1 * 120e3 - d.e3 * 40e3, 1e-3);
}

TEST(NchwFaceForces, KindsWithoutForcesAreRefused) {
    for (int kind : {3, 5}) {
        Bracket k(0);
        k.values()[1] = 50 * kNm;
        k.r->loads.kind = kind;
        Nchw_Face_Forces f{};
        f.m_d = 7;
        EXPECT_EQ(Nchw_Face_Internal_Forces(k.r.get(), 0, 0, 0, &f), 1);
        EXPECT_EQ(f.m_d, 7);
    }
}

namespace {

// A haunched bracket: beam horizontal, haunch flange at 20 degrees, system axis at 10 degrees.
void haunch(Anschluss_Side &s, double length = 400) {
    s.haunched = 1;
    s.haunch_angle = 20;
    s.haunch_length = length;
    s.haunch_flange_thickness = 12;
    s.beam.t_u = 10;
    s.mean_face_angle = 10;
}

}  // namespace

TEST(NchwFaceForces, HaunchEndSectionFromTheFaceForces) {
    const double given[12] = {40e3, 90e6, 120e3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        int type, end_switch, axis_switch;
        double e4;  // from the face to the end of the haunch; 0: not evaluated
    } cases[] = {
        {ANSCHLUSS_WELDED, 1, 0, 400},
        {ANSCHLUSS_END_PLATE, 1, 0, 420},
        {ANSCHLUSS_WELDED, 0, 0, 0},
        // Forces on the haunch axis: the section lies x = (t_f,v - cos 20° t_f,u) / (2 sin 10°)
        // nearer the face.
        {ANSCHLUSS_WELDED, 0, 1, 400 - 7.49528},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.end_switch << c.axis_switch);
        Bracket k(2);
        haunch(k.r->geometry.right);
        k.r->geometry.right.connection_type = c.type;
        k.r->geometry.right.end_plate.t = 20;
        k.r->switch_k = c.end_switch;
        k.r->switch_j = c.axis_switch;
        fill(k.values(), given);
        const Nchw_Face_Forces f = k.run();
        if (c.e4 == 0) {
            EXPECT_EQ(f.m_v_d, 0);
            EXPECT_EQ(f.v_v_d, 0);
            continue;
        }
        // The beam is horizontal: the section takes the face forces as they are, and the moment
        // grows by the shear over e4, less the axial force's share along the inclined axis.
        EXPECT_DOUBLE_EQ(f.n_v_d, 40e3);
        EXPECT_DOUBLE_EQ(f.v_v_d, 120e3);
        EXPECT_NEAR(f.m_v_d, 90e6 + (40e3 * std::tan(10 * kRadPerDeg) - 120e3) * c.e4, 1e3);
    }
}

TEST(NchwFaceForces, NodeForcesOnTheUnhaunchedAxisTurnWithTheBeam) {
    // A vertical node shear given on the axis of the unhaunched beam (inclined 5°) reaches the
    // face as if the beam axis were the system axis, whatever the haunch makes of the latter.
    for (int flag : {0, 1}) {
        Bracket k(1);
        Anschluss_Side &s = k.r->geometry.right;
        haunch(s);
        s.inclined = 1;
        s.beam_angle = 5;
        s.haunch_angle = 15;
        k.r->switch_j = 1;
        k.r->switch_k = 0;
        k.r->loads.unhaunched_axis = flag;
        k.values()[2] = 100 * kN;
        const Nchw_Face_Forces f = k.run();
        const double turn = flag ? 5 * kRadPerDeg : 10 * kRadPerDeg;
        EXPECT_NEAR(f.n_d, -100 * kN * std::sin(turn), 1e-6) << flag;
        EXPECT_NEAR(f.v_d, 100 * kN * std::cos(turn), 1e-6) << flag;
    }
}

TEST(NchwFaceForces, ColumnAboveFromThePanelEquilibrium) {
    // Beam: V_d 100 kN, M_d 50 kNm; column below N 300 kN, M 20 kNm, V 10 kN; the column above
    // holds values the switch discards.
    const double given[12] = {0, 50e6, 100e3, 0, 0, 0, 300e3, 20e6, 10e3, 999e3, 999e6, 999e3};
    Bracket k(2);
    fill(k.values(), given);
    k.r->switch_q = 1;
    const Nchw_Distances d = Nchw_Side_Distances(&k.r->geometry, 0);
    Nchw_Face_Forces f = k.run();
    EXPECT_DOUBLE_EQ(f.n_c2, 200e3);
    EXPECT_DOUBLE_EQ(f.v_c2, -10e3);
    EXPECT_NEAR(f.m_c2, 20e6 + 10e3 * d.e6 - 50e6 - 100e3 * d.e1, 1e-3);

    // Two sides keep the given values, and so does the switch cleared.
    k.r->geometry.sides = ANSCHLUSS_SIDES_BOTH;
    EXPECT_DOUBLE_EQ(k.run().m_c2, 999e6);
    k.r->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
    k.r->switch_q = 0;
    EXPECT_DOUBLE_EQ(k.run().m_c2, 999e6);
}

namespace {

std::string face_text(Bracket &k, int detail, int steps, int distances = 1, int side = 0) {
    test_support::Listing l;
    Nchw_Face_Forces f{};
    const Nchw_Face_Print p{l.f, detail, distances, steps};
    EXPECT_EQ(Nchw_Face_Internal_Forces(k.r.get(), 0, side, 0, &f, &p), 0);
    return plat::cp850_to_utf8(l.text());
}

}  // namespace

TEST(NchwFaceForces, TransformationChainInTheList) {
    Bracket k(1);
    k.values()[1] = -50 * kNm;
    k.values()[2] = 100 * kN;
    const std::string full = face_text(k, 2, 1);
    const char *in_order[] = {
        "Vorzeichendefinition der Statik: ╬teine positive Normalkraft bedeutet ╬_Zug╬r",
        " ê Transformation nach EC3: ╬teine positive Normalkraft bedeutet ╬_Druck╬r, ein positives Moment erzeugt ╬_oben╬r Zug\n",
        "Neigungswinkel:  ╬t║╬\\b╬r = ║ = ║╬\\v╬r = 0°\n",
        "Abstände:  ╬te╬\\1╬r = 135.0 mm,  e╬\\3╬r = ",
        "Schnittgrößen im Schnittpunkt der Systemachsen (Eingabe Träger)\n",
        " M╬\\j,b,Ed╬r = -50.00 kNm,  V╬\\j,b,Ed╬r = 100.00 kN\n",
        "Transformation Statik-KoS -> EC3-KoS\n",
        " M╬\\j,b,Ed╬r = 50.00 kNm,  V╬\\j,b,Ed╬r = 100.00 kN\n",
        "Transformation Knotengrößen -> Anschlussgrößen\n",
        " M╬\\b,Ed╬r = 36.50 kNm,  V╬\\b,Ed╬r = 100.00 kN\n",
        "Transformation Anschlussgrößen -> Bemessungsgrößen\n",
        "╬HSchnittgrößen senkrecht zu den Anschlussebenen╬r (EC3-Vorzeichen: N > 0 Druck, M > 0 oben Zug)\n",
        "Anschnitt Träger\n",
        " M╬\\d╬r = 36.50 kNm,  V╬\\d╬r = 100.00 kN\n",
    };
    size_t at = 0;
    for (const char *t : in_order) {
        const size_t found = full.find(t, at);
        ASSERT_NE(found, std::string::npos) << t << "\n" << full;
        at = found;
    }
    // N_d = 0 is stored but not printed, and no column value is there to print.
    EXPECT_EQ(full.find("N╬\\d╬r"), std::string::npos);
    EXPECT_EQ(full.find("Stütze"), std::string::npos);

    // Detail 0: the value line alone.
    const std::string bare = face_text(k, 0, 1);
    EXPECT_NE(bare.find(" M╬\\d╬r = 36.50 kNm,  V╬\\d╬r = 100.00 kN\n"), std::string::npos) << bare;
    EXPECT_EQ(bare.find("Anschnitt"), std::string::npos) << bare;
    EXPECT_EQ(bare.find("Transformation"), std::string::npos) << bare;

    // Cover plates print no result.
    k.r->geometry.right.connection_type = ANSCHLUSS_COVER_PLATES;
    EXPECT_EQ(face_text(k, 0, 0, 0).find("V╬\\d╬r"), std::string::npos);
}

TEST(NchwFaceForces, ColumnAboveIsExplainedWhenComputed) {
    const double given[12] = {0, 50e6, 100e3, 0, 0, 0, 300e3, 20e6, 10e3, 0, 0, 0};
    Bracket k(2);
    fill(k.values(), given);
    k.r->switch_q = 1;
    const std::string text = face_text(k, 1, 0, 0);
    EXPECT_NE(text.find("Berechnung der Schnittgrößen am Anschnitt Stütze (oben)\n"
                        " N╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r = 200.00 kN\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" M╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r╬/.╬re╬\\6╬r - M╬\\d╬r - V╬\\d╬r╬/.╬re╬\\1╬r - N╬\\d╬r╬/.╬r(e╬\\6╬r-e╬\\3╬r) = "),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("\n Anschnitt Stütze (oben)\n"), std::string::npos) << text;
}

// A bracket side is computed on a one-sided model whose load case still carries the other bracket:
// its forces are listed under the other side's name, not under the heading of this side's beam,
// also when this side's beam carries nothing.
TEST(NchwFaceForces, OtherBeamOfAOneSidedModelIsNamedBySide) {
    struct Case {
        const char *name;
        int sides, side;
        double own_v;  // V of the computed side's bracket (kN)
        const char *own, *other;
    } cases[] = {
        {"left side", ANSCHLUSS_SIDES_LEFT, 1, 150, "Anschnitt Träger (links)\n", "Anschnitt Träger (rechts)\n"},
        {"left side unloaded", ANSCHLUSS_SIDES_LEFT, 1, 0, nullptr, "Anschnitt Träger (rechts)\n"},
        {"right side", ANSCHLUSS_SIDES_RIGHT, 0, 150, "Anschnitt Träger (rechts)\n", "Anschnitt Träger (links)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bracket k(2);
        k.r->geometry.sides = c.sides;
        double given[12] = {};
        given[3 * c.side + 2] = c.own_v * kN;          // this bracket
        given[3 * (1 - c.side) + 0] = 20 * kN;        // the other bracket
        given[3 * (1 - c.side) + 1] = 60.4 * kNm;
        given[3 * (1 - c.side) + 2] = 200 * kN;
        fill(k.values(), given);
        const std::string text = face_text(k, 1, 0, 0, c.side);
        const size_t other = text.find(c.other);
        ASSERT_NE(other, std::string::npos) << text;
        EXPECT_NE(text.find("V╬\\d2╬r = 200.00 kN", other), std::string::npos) << text;
        EXPECT_EQ(text.find("Anschnitt Träger\n"), std::string::npos) << text;
        if (c.own) { EXPECT_LT(text.find(c.own), other) << text; }
    }
    // A one-sided model without another beam keeps the plain heading.
    Bracket alone(2);
    alone.values()[2] = 100 * kN;
    EXPECT_NE(face_text(alone, 1, 0, 0).find("Anschnitt Träger\n"), std::string::npos);
}

namespace {

// The detailed text with a line of the caller after it, which shows the indent the text leaves.
std::string detailed_text_and_after(Bracket &k) {
    test_support::Listing l;
    Nchw_Face_Forces f{};
    const Nchw_Face_Print p{l.f, 2, 1, 1};
    EXPECT_EQ(Nchw_Face_Internal_Forces(k.r.get(), 0, 0, 0, &f, &p), 0);
    OList_Printf(l.f, "%s", "after\n");
    return plat::cp850_to_utf8(l.text());
}

}  // namespace

// Each block of the detailed text stands one step in under its heading, and what follows a block,
// up to the caller's next line, is back at the heading's level.
TEST(NchwFaceForces, BlocksAreIndentedUnderTheirHeadings) {
    struct Case {
        const char *name;
        void (*setup)(Bracket &);
        int kind;
        const char *first, *last, *excerpt;
    } cases[] = {
        {"transformation chain",
         [](Bracket &k) {
             k.values()[1] = -50 * kNm;
             k.values()[2] = 100 * kN;
         },
         1, "Transformation Statik-KoS", "Transformation Knotengrößen",
         " Transformation Statik-KoS -> EC3-KoS\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 0\n-1\n"
         " M╬\\j,b,Ed╬r = 50.00 kNm,  V╬\\j,b,Ed╬r = 100.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n"
         " Transformation Knotengrößen -> Anschlussgrößen\n"},
        {"face forces",
         [](Bracket &k) {
             k.values()[1] = -50 * kNm;
             k.values()[2] = 100 * kN;
         },
         1, "Transformation Anschlussgrößen", "Anschnitt Träger",
         " Transformation Anschlussgrößen -> Bemessungsgrößen\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 0\n-1\n"
         " M╬\\d╬r = 36.50 kNm,  V╬\\d╬r = 100.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n"
         " ╬HSchnittgrößen senkrecht zu den Anschlussebenen╬r (EC3-Vorzeichen: N > 0 Druck, M > 0 oben Zug)\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 0\n-1\n"
         " Anschnitt Träger\n"},
        {"inclined system axis",
         [](Bracket &k) {
             Anschluss_Side &s = k.r->geometry.right;
             haunch(s);
             s.inclined = 1;
             s.beam_angle = 5;
             s.haunch_angle = 15;
             k.r->switch_j = 1;
             k.r->switch_k = 0;
             k.r->loads.unhaunched_axis = 1;
             k.values()[2] = 100 * kN;
         },
         1, "geneigte Systemachse", "Transformation",
         " Trägerschnittgrößen bezogen auf die geneigte Systemachse\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 0\n-1\n"
         " N╬\\j,b,Ed╬r = -8.72 kN,  V╬\\j,b,Ed╬r = 99.62 kN  (úz = 57.0 mm mit z╬\\s╬r = 33.2 mm)\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n"
         " Transformation Statik-KoS -> EC3-KoS\n"},
        {"haunch end",
         [](Bracket &k) {
             haunch(k.r->geometry.right);
             k.r->switch_k = 1;
             k.values()[1] = 90 * kNm;
             k.values()[2] = 120 * kN;
         },
         2, "Anschnitt Voute-Träger\n", "Schnittgrößen senkrecht",
         " Schnittgrößen am Anschnitt Voute-Träger\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 0\n-1\n"
         " M╬\\v,d╬r = 42.00 kNm,  V╬\\v,d╬r = 120.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n"
         " ╬HSchnittgrößen senkrecht zu den Anschlussebenen╬r (EC3-Vorzeichen: N > 0 Druck, M > 0 oben Zug)\n"},
        {"frame corner column",
         [](Bracket &k) {
             k.r->geometry.kind = ANSCHLUSS_KIND_FRAME;
             k.values()[0] = 40 * kN;
             k.values()[1] = 90 * kNm;
             k.values()[2] = 120 * kN;
         },
         2, "Anschnitt Stütze (unten, berechnet)", "after",
         " Anschnitt Stütze (unten, berechnet)\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 0\n-1\n"
         " N╬\\c╬r = 120.00 kN,  M╬\\c╬r = 90.20 kNm,  V╬\\c╬r = 40.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n"
         " after\n"},
        {"column above",
         [](Bracket &k) {
             k.r->switch_q = 1;
             k.values()[1] = 50 * kNm;
             k.values()[2] = 100 * kN;
             k.values()[6] = 300 * kN;
         },
         2, "Berechnung der Schnittgrößen", "after",
         " Berechnung der Schnittgrößen am Anschnitt Stütze (oben)\n"
         "#END_OF_TEXT\n0x4\n0x60\n4\n2 0.3 2 0\n0x0 0\n-1\n"
         " N╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r = 200.00 kN\n"
         " V╬\\c2╬r ╬t= N╬\\d╬r - V╬\\c╬r = 0.00 kN\n"
         " M╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r╬/.╬re╬\\6╬r - M╬\\d╬r - V╬\\d╬r╬/.╬re╬\\1╬r - N╬\\d╬r╬/.╬r(e╬\\6╬r-e╬\\3╬r) = -63.50 kNm\n"
         "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n"
         " after\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bracket k(c.kind);
        c.setup(k);
        const std::string text = detailed_text_and_after(k);
        EXPECT_EQ(test_support::list_excerpt(text, c.first, c.last), c.excerpt) << text;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
