// Web panel and flange forces of a side: V_c,w,Ed one- and two-sided and where it vanishes, the
// flange forces at the face with their fallbacks, and the design force by component and load point.
#include "nchw_flange_forces.h"

#include "anschluss_work_record.h"
#include "nchw_shear_checks.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "stiffness_fixtures.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// A beam-to-column joint on the right with the results of one load case; the face section has
// its flange centres z apart.
struct Joint {
    Work_Record w;
    std::unique_ptr<Anschluss_Case_Result> c = std::make_unique<Anschluss_Case_Result>();
    explicit Joint(int type = ANSCHLUSS_WELDED, double z = 400) {
        Anschluss_Geometry &g = w->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.right.connection_type = type;
        g.left.connection_type = type;
        for (Anschluss_Side_Result &s : c->side) {
            Profile_Record &p = s.side_model.face_section;
            p.h = z + 20;
            p.t_o = p.t_u = 20;
            p.z_s = p.h / 2;
        }
    }
    Anschluss_Geometry *g() { return &w->geometry; }
    Anschluss_Side_Result &r(int side = 0) { return c->side[side]; }
    double web(FILE *list = nullptr, int level = 0) { return Nchw_Column_Web_Shear_Force(g(), 0, c->side, list, level); }
    double force(int component, int point, FILE *list = nullptr, int level = 0) {
        return Nchw_Face_Flange_Forces(component, point, g(), 0, c->side, list, level);
    }
};

template <class F> std::string text_of(F f) {
    test_support::Listing l;
    f(l.f);
    return plat::cp850_to_utf8(l.text());
}

// A lever arm of the joint for the sides that are not welded: z 400 with its ends 200 mm above
// and below the beam axis, or none.
double lever_400(const Anschluss_Geometry *, int, const Anschluss_Side_Result *, double *z_o, double *z_u) {
    *z_o = *z_u = 200;
    return 400;
}
double no_lever(const Anschluss_Geometry *, int, const Anschluss_Side_Result *, double *z_o, double *z_u) {
    *z_o = *z_u = 0;
    return 0;
}

struct Lever_Arm {
    explicit Lever_Arm(Nchw_Lever_Arm_Fn f) { Nchw_Lever_Arm_Hook = f; }
    ~Lever_Arm() { Nchw_Lever_Arm_Hook = nullptr; }
};

}  // namespace

TEST(NchwFlangeForces, ColumnWebShearOfAOneSidedJoint) {
    Joint j;
    j.r().m_d = 100 * kNm;
    std::string text = text_of([&](FILE *f) { EXPECT_NEAR(j.web(f, 2), 250 * kN, 1e-6); });
    EXPECT_NE(text.find("V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 250.00 kN,  z = 400.0 mm\n"), std::string::npos)
        << text;

    // On a side that is not welded the line names the lever arm at every level that writes it:
    // its value is derived in no other line.
    Joint plate(ANSCHLUSS_END_PLATE);
    plate.r().m_d = 100 * kNm;
    for (int level : {1, 2}) {
        text = text_of([&](FILE *f) { plate.web(f, level); });
        EXPECT_NE(text.find("250.00 kN,  z = z╬\\eq╬r = 400.0 mm"), std::string::npos) << level << text;
    }

    // A two-sided joint checked one side at a time: the other beam's moment counts and the formula
    // names both moments.
    Joint two;
    two.r().m_d = 100 * kNm;
    two.r().m_d2 = 60 * kNm;
    text = text_of([&](FILE *f) { EXPECT_NEAR(two.web(f, 1), 100 * kN, 1e-6); });
    EXPECT_NE(text.find("V╬\\c,w,Ed╬r = (M╬\\d1╬r-M╬\\d2╬r)/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 100.00 kN,  z = 400.0 mm\n"),
              std::string::npos)
        << text;

    // Against the HE 280 A panel (V_wp,Rd 387.63 kN, beta 1).
    j.r().v_wp_rd = 387.63 * kN;
    Nchw_Shear_Resistance_Checks(&j.r(), nullptr, nullptr, 0, j.web(), 0, 0);
    EXPECT_NEAR(j.r().u_wp, 0.645, 0.0005);
}

TEST(NchwFlangeForces, ColumnWebShearVanishes) {
    Joint flat(ANSCHLUSS_WELDED, -20);  // no lever arm
    flat.r().m_d = 100 * kNm;
    flat.r().v_c1 = flat.r().v_c2 = 40 * kN;
    EXPECT_EQ(text_of([&](FILE *f) { EXPECT_EQ(flat.web(f, 2), 0); }), "");

    Joint splice;
    splice.g()->kind = ANSCHLUSS_KIND_SPLICE;
    splice.r().m_d = 100 * kNm;
    splice.r().v_c1 = 10 * kN;
    splice.r().v_c2 = 30 * kN;
    EXPECT_EQ(splice.web(), 0);

    // Without a lever arm only the column shears count, and the line ends after the value.
    flat.r().v_c2 = 100 * kN;
    const std::string text = text_of([&](FILE *f) { EXPECT_NEAR(flat.web(f, 1), 30 * kN, 1e-9); });
    EXPECT_NE(text.find("V╬\\c,w,Ed╬r = -(V╬\\c1╬r-V╬\\c2╬r)/2 = 30.00 kN\n"), std::string::npos) << text;
}

TEST(NchwFlangeForces, FlangeForcesAtTheFace) {
    // Welded: the stored flange force, turned onto the inclined beam axis, without text.
    Joint w;
    w.r().n_b_t = 200 * kN;
    w.r().n_b_c = 150 * kN;
    w.r().m_d = 80 * kNm;
    EXPECT_EQ(text_of([&](FILE *f) { EXPECT_DOUBLE_EQ(Nchw_Flange_Tension_Force(w.g(), 0, &w.r(), f, 2), 200 * kN); }), "");
    w.r().side_model.inclined = 1;
    w.r().side_model.beam_angle = 10;
    EXPECT_NEAR(Nchw_Flange_Tension_Force(w.g(), 0, &w.r(), nullptr, 0), 200 * kN * std::cos(10 * kPi / 180), 1e-6);
    EXPECT_NEAR(Nchw_Flange_Compression_Force(w.g(), 0, &w.r(), nullptr, 0), 150 * kN * std::cos(10 * kPi / 180), 1e-6);

    // End plate: a compressed beam whose tension flange force is negative.
    Lever_Arm arm(lever_400);
    Joint p(ANSCHLUSS_END_PLATE);
    p.r().n_d = 500 * kN;
    p.r().m_d = 50 * kNm;
    std::string text = text_of([&](FILE *f) { EXPECT_NEAR(Nchw_Flange_Tension_Force(p.g(), 0, &p.r(), f, 1), -125 * kN, 1e-6); });
    EXPECT_NE(text.find("N'╬\\b,t╬r = (-N╬\\d╬r╬/.╬rz╬\\bu╬r + M╬\\d╬r) / z = -125.00 kN,  z = z╬\\eq╬r = 400.0 mm,  "
                        "z╬\\bu╬r = 200.0 mm ╬t< 0 (nicht relevant)\n"),
              std::string::npos)
        << text;
    EXPECT_NEAR(Nchw_Flange_Compression_Force(p.g(), 0, &p.r(), nullptr, 0), 375 * kN, 1e-6);

    // Without a lever arm the axial force alone.
    Lever_Arm none(no_lever);
    EXPECT_DOUBLE_EQ(Nchw_Flange_Tension_Force(p.g(), 0, &p.r(), nullptr, 0), -500 * kN);
    EXPECT_DOUBLE_EQ(Nchw_Flange_Compression_Force(p.g(), 0, &p.r(), nullptr, 0), 500 * kN);
}

TEST(NchwFlangeForces, DesignForceByComponentAndLoadPoint) {
    Joint p(ANSCHLUSS_END_PLATE);
    p.g()->right.shear_rows_top = 0;
    p.g()->right.shear_rows_bottom = 4;
    p.r().v_d = -120 * kN;
    p.r().n_b_t = 90 * kN;
    p.r().n_b_c = 70 * kN;
    p.r().m_d = 100 * kNm;
    std::string text = text_of([&](FILE *f) { EXPECT_NEAR(p.force(11, 0, f, 2), 30 * kN, 1e-9); });
    EXPECT_NE(text.find(" F╬\\Ed╬r = |V╬\\d╬r|/4 = 30.00 kN\n"), std::string::npos) << text;
    text = text_of([&](FILE *f) { p.force(11, 0, f, 1); });
    EXPECT_NE(text.find(" F╬\\Ed╬r = 30.00 kN\n"), std::string::npos) << text;

    Joint w;
    w.r().v_d = -120 * kN;
    w.r().n_b_t = 90 * kN;
    w.r().n_b_c = 70 * kN;
    w.r().m_d = 100 * kNm;
    struct Case {
        int component, point;
        double f_ed;
    } cases[] = {
        {1, 0, 250 * kN},  {2, 0, 70 * kN},   {2, 1, -90 * kN}, {3, 0, 90 * kN},  {4, 0, 90 * kN},
        {7, 0, 70 * kN},   {7, 1, 120 * kN},  {7, 2, -90 * kN}, {9, 1, 70 * kN},  {11, 0, 120 * kN},
        {19, 0, 120 * kN}, {19, 2, 70 * kN},  {20, 0, 70 * kN}, {3, 1, -70 * kN}, {4, 1, -70 * kN}, {5, 1, 0}, {13, 0, 0},
        {14, 0, 0},        {16, 0, 0},        {17, 0, 0},       {18, 0, 0},       {0, 0, 0},
        {21, 0, 0},        {11, 3, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "component " << c.component << " point " << c.point);
        text = text_of([&](FILE *f) { EXPECT_NEAR(w.force(c.component, c.point, f, 2), c.f_ed, 1e-6); });
        if (c.f_ed == 0) EXPECT_EQ(text, "");
        else EXPECT_NE(text.find(" F╬\\Ed╬r = "), std::string::npos) << text;
    }
}

TEST(NchwFlangeForces, EndPlateSideTakesTheJointLeverArm) {
    // IPE 300 with a 20 mm end plate and one tension row: z = 334.65 mm from the joint, its lower
    // end 144.65 mm and its upper end 190 mm from the beam axis.
    ASSERT_EQ(Nchw_Lever_Arm_Hook, nullptr);
    stiffness_fixtures::Joint j = stiffness_fixtures::end_plate_bracket();
    j.g.kind = ANSCHLUSS_KIND_BRACKET;
    j.g.sides = ANSCHLUSS_SIDES_RIGHT;
    j.g.right.connection_type = ANSCHLUSS_END_PLATE;
    double z_o = 0, z_u = 0;
    EXPECT_NEAR(Nchw_Side_Lever_Arm(&j.g, 0, &j.r, &z_o, &z_u), 334.65, 1e-9);
    EXPECT_NEAR(z_o, 190, 1e-9);
    EXPECT_NEAR(z_u, 144.65, 1e-9);

    j.r.m_d = 100 * kNm;
    j.r.n_d = 100 * kN;
    EXPECT_NEAR(Nchw_Flange_Tension_Force(&j.g, 0, &j.r, nullptr, 0), (100 * kNm - 100 * kN * 144.65) / 334.65, 1e-6);
    EXPECT_NEAR(Nchw_Flange_Compression_Force(&j.g, 0, &j.r, nullptr, 0), (100 * kN * 190 + 100 * kNm) / 334.65, 1e-6);
    Anschluss_Side_Result sides[2] = {j.r, {}};
    EXPECT_NEAR(Nchw_Column_Web_Shear_Force(&j.g, 0, sides, nullptr, 0), 100 * kNm / 334.65, 1e-6);

    // The same beam welded keeps the distance of its flange centres.
    j.g.right.connection_type = ANSCHLUSS_WELDED;
    EXPECT_NEAR(Nchw_Side_Lever_Arm(&j.g, 0, &j.r, nullptr, nullptr), 289.3, 1e-9);
}

}  // namespace BRACKET_TEST_FILE_ID
