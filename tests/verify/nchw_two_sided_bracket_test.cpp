// Two brackets on one column, each checked as a one-sided joint: with the other bracket's node
// forces kept, beta of EN 1993-1-8 5.3(9) and the web panel shear see both moments.
#include "nchw_face_forces.h"
#include "nchw_flange_forces.h"
#include "nchw_shear_checks.h"

#include "anschluss_work_record.h"
#include "joint_beta.h"

#include <gtest/gtest.h>

#include <memory>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// HE 280 A column (h_c 270, z_c 135) with a welded IPE 300 bracket on each side (z 289.3 mm); one
// kind-1 load case with the node forces of both brackets in the statics convention.
struct Two_Brackets {
    Work_Record w;
    Two_Brackets(double m_right, double v_right, double m_left, double v_left) {
        Anschluss_Geometry &g = w->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.column.section.h = 270;
        g.column.section.z_s = 135;
        g.column.stiffener_distance = 270;
        g.column.stiffener_distance_top = 280;
        for (Anschluss_Side *s : {&g.right, &g.left}) {
            s->connection_type = ANSCHLUSS_WELDED;
            s->beam.h = 300;
            s->beam.z_s = 150;
        }
        Last_Alloc_Cases(&w->loads, 1, 1);
        double *v = w->loads.cases_axes[0].values;
        v[1] = m_right, v[2] = v_right, v[4] = m_left, v[5] = v_left;
    }
    // One side checked alone (the selection of the side), as the design values reach its result.
    Anschluss_Side_Result &check(int side, Anschluss_Case_Result &c) {
        w->geometry.sides = side;
        Nchw_Face_Forces f{};
        EXPECT_EQ(Nchw_Face_Internal_Forces(w.r.get(), 0, side, 0, &f), 0);
        Anschluss_Side_Result &r = c.side[side];
        r.m_d = f.m_d, r.v_d = f.v_d, r.n_d = f.n_d, r.m_d2 = f.m_d2;
        r.v_c1 = f.v_c, r.v_c2 = f.v_c2;
        r.m_j1 = f.m_j_b1, r.m_j2 = f.m_j_b2;
        Profile_Record &p = r.side_model.face_section;
        p.h = 300, p.t_o = p.t_u = 10.7, p.z_s = 150;
        Joint_Transformation_Beta(&w->geometry, side, 1, &c, 0, 1.0, nullptr, 0);
        return r;
    }
};

}  // namespace

TEST(NchwTwoSidedBracket, OtherBracketLoadsTheColumnWebPanel) {
    // Right: 160 kN down at 500 mm; left: 80 kN up at 500 mm.
    Two_Brackets b(-80 * kNm, 160 * kN, 40 * kNm, 80 * kN);
    auto c = std::make_unique<Anschluss_Case_Result>();
    Anschluss_Side_Result &right = b.check(0, *c);
    EXPECT_NEAR(right.m_j1, 80 * kNm, 1);
    EXPECT_NEAR(right.m_j2, -40 * kNm, 1);
    EXPECT_NEAR(right.m_d, 58.40 * kNm, 1);
    EXPECT_NEAR(right.m_d2, -29.20 * kNm, 1);
    EXPECT_DOUBLE_EQ(right.components.transform.beta, 1.5);
    const double v = Nchw_Column_Web_Shear_Force(&b.w->geometry, 0, c->side, nullptr, 0);
    EXPECT_NEAR(v / kN, 302.80, 0.005);
    right.v_wp_rd = 387.63 * kN;
    Nchw_Shear_Resistance_Checks(&right, nullptr, nullptr, 0, v, 0, 0);
    EXPECT_NEAR(right.u_wp, 0.781, 0.0005);
    EXPECT_NEAR(right.v_wp_rd / right.components.transform.beta / kN, 258.42, 0.005);

    Anschluss_Side_Result &left = b.check(1, *c);
    EXPECT_NEAR(left.m_j1, -40 * kNm, 1);
    EXPECT_NEAR(left.m_j2, 80 * kNm, 1);
    EXPECT_DOUBLE_EQ(left.components.transform.beta, 2.0);  // |1 - 80/(-40)| = 3, limited

    // The other bracket's forces zeroed, as a plain one-sided check: beta 1 and M_d/z only.
    Two_Brackets alone(-80 * kNm, 160 * kN, 0, 0);
    auto a = std::make_unique<Anschluss_Case_Result>();
    Anschluss_Side_Result &one = alone.check(0, *a);
    EXPECT_DOUBLE_EQ(one.components.transform.beta, 1.0);
    const double v1 = Nchw_Column_Web_Shear_Force(&alone.w->geometry, 0, a->side, nullptr, 0);
    EXPECT_NEAR(v1 / kN, 201.87, 0.005);
    one.v_wp_rd = 387.63 * kN;
    Nchw_Shear_Resistance_Checks(&one, nullptr, nullptr, 0, v1, 0, 0);
    EXPECT_NEAR(one.u_wp, 0.521, 0.0005);
}

TEST(NchwTwoSidedBracket, BothHogging) {
    Two_Brackets b(-80 * kNm, 0, -20 * kNm, 0);
    auto c = std::make_unique<Anschluss_Case_Result>();
    EXPECT_DOUBLE_EQ(b.check(0, *c).components.transform.beta, 0.75);
    EXPECT_DOUBLE_EQ(b.check(1, *c).components.transform.beta, 2.0);
}

}  // namespace BRACKET_TEST_FILE_ID
