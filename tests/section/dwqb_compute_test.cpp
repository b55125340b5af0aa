// The section computation: error codes, supplied values, the values of a rectangle and of an
// IPE 300 against published values, wall chains, centre-line values and the value helpers.
#include "dwqb_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

void plate(double y0, double z0, double y1, double z1, double t) {
    DWQB_Add_Node(1, y0, z0);
    DWQB_Add_Node(2, y1, z1);
    DWQB_Add_Line_Constant(1, 1, 2, t);
}

TEST(DwqbCompute, InputErrorsAndTheirStickiness) {
    struct Case {
        const char *what;
        void (*make)();
        int error;
        int centre_line_error;  // a single straight plate has no second moment across it
    } cases[] = {
        {"no line", [] { DWQB_Add_Node(1, 0, 0); }, DWQB_ERR_EMPTY, DWQB_ERR_EMPTY},
        {"two nodes at one point", [] { plate(1, 1, 1, 1, 1); }, DWQB_ERR_ZERO_LENGTH, DWQB_ERR_ZERO_LENGTH},
        {"thickness 0 at both ends", [] { plate(0, 0, 5, 0, 0); }, DWQB_ERR_THICKNESS, DWQB_ERR_THICKNESS},
        {"thickness 0 at one end only",
         [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, 5, 0);
             DWQB_Line_Params p = params(0, 1);
             DWQB_Add_Line(1, 0, 1, 2, &p);
         },
         0, DWQB_ERR_SINGULAR},
    };
    for (bool part_mode : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            start(part_mode);
            DWQB_State_Data.result[0] = 77;  // an empty or failed section leaves the values alone
            c.make();
            int error = part_mode ? c.error : c.centre_line_error;
            EXPECT_EQ(DWQB_Compute(), error);
            if (c.error) {
                EXPECT_EQ(result(DWQB_R_A), 77);
                EXPECT_EQ(DWQB_Compute(), error);
            }
        }
    }
    // centre-line mode: lines that do not hang together
    start(false);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Node(3, 0, 5);
    DWQB_Add_Node(4, 5, 5);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 3, 4, 1);
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_DISCONNECTED);
}

TEST(DwqbCompute, NearlySingularCentreLineMomentsAreReportedAtOnce) {
    // A plate 10 x 2 on its axis: the thin-walled I_y is 0, so error 5 comes with this
    // computation, whose values are written all the same.
    start(false);
    plate(-5, 0, 5, 0, 2);
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_SINGULAR);
    EXPECT_DOUBLE_EQ(result(DWQB_R_A), 20);
    EXPECT_NEAR(result(DWQB_R_I_Z), 2 * 1000.0 / 12, 1e-9);
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_SINGULAR);
    // with the variant switch the exact strip moments give I_y = 10 * 2^3 / 12 and no error
    start(false);
    DWQB_State_Data.table.options = DWQB_OPT_VARIANT;
    plate(-5, 0, 5, 0, 2);
    EXPECT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(result(DWQB_R_I_Y), 80.0 / 12, 1e-9);
    EXPECT_NEAR(result(DWQB_R_W_1_ETA_MAX), 80.0 / 12 / 1, 1e-9);  // extreme fibre at the face, eta = 1
    EXPECT_NEAR(result(DWQB_R_I_T), 80.0 / 3, 1e-9);               // t^3 L / 3
    EXPECT_NEAR(result(DWQB_R_W_PL_2), 2 * 100 / 4.0, 1e-9);       // t L^2 / 4
}

TEST(DwqbCompute, RectangleInPartMode) {
    // 10 x 2 centred at the origin: A = 20, I_y = 10 * 8 / 12, I_z = 2 * 1000 / 12; fibres at
    // -5, 5, -1, 1 and the moduli about y of -+6.667
    start(true);
    plate(-5, 0, 5, 0, 2);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(result(DWQB_R_A), 20, 1e-12);
    EXPECT_NEAR(result(DWQB_R_I_Y), 20.0 / 3, 1e-9);
    EXPECT_NEAR(result(DWQB_R_I_Z), 500.0 / 3, 1e-9);
    EXPECT_NEAR(result(DWQB_R_I_P), 520.0 / 3, 1e-9);
    EXPECT_NEAR(result(DWQB_R_T_MAX), 2, 1e-12);
    DWQB_One_Based<const double> e{DWQB_State_Data.elastic->v};
    EXPECT_NEAR(e[DWQB_E_FIBRE_Y_MIN], -5, 1e-12);
    EXPECT_NEAR(e[DWQB_E_FIBRE_Y_MAX], 5, 1e-12);
    EXPECT_NEAR(e[DWQB_E_FIBRE_Z_MIN], -1, 1e-12);
    EXPECT_NEAR(e[DWQB_E_FIBRE_Z_MAX], 1, 1e-12);
    EXPECT_NEAR(e[DWQB_E_W_Y_Z_MIN], -20.0 / 3, 1e-9);
    EXPECT_NEAR(e[DWQB_E_W_Y_Z_MAX], 20.0 / 3, 1e-9);
    // the open torsion constant and the joint-corrected one of a free line: t^3 L / 3
    EXPECT_NEAR(result(DWQB_R_I_T), 80.0 / 3, 1e-9);
    EXPECT_NEAR(DWQB_Find_Line(1)->leaf->v[DWQB_V_I_T_LINE - 1], 80.0 / 3, 1e-9);
}

TEST(DwqbCompute, Ipe300AgainstTheProfileTable) {
    // Published values of IPE 300 (EN 10365 dimension tables): A = 53.81 cm2, I_y = 8356 cm4,
    // I_z = 603.8 cm4, W_el,y = 557.1 cm3; the flat widths d = 248.6 mm of the web and
    // c = (b - t_w - 2 r)/2 = 56.45 mm of each flange outstand.
    Messages m;
    start(true);
    add_ipe300();
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(m.text(), "");
    EXPECT_NEAR(result(DWQB_R_A), 53.81, 53.81 * 0.005);
    EXPECT_NEAR(result(DWQB_R_I_Y), 8356, 8356 * 0.005);
    EXPECT_NEAR(result(DWQB_R_I_Z), 603.8, 603.8 * 0.005);
    EXPECT_NEAR(result(DWQB_R_W_1_ETA_MAX), 557.1, 557.1 * 0.005);
    EXPECT_NEAR(result(DWQB_R_W_1_ETA_MAX), -result(DWQB_R_W_1_ETA_MIN), 1e-9);
    EXPECT_EQ(result(DWQB_R_ALPHA), 0);
    // wall chains: four outstands with one free end and the web supported at both
    for (DWQB_Line *l = DWQB_State_Data.line_head; l; l = l->next) {
        SCOPED_TRACE(l->id);
        EXPECT_NE(l->chain, 0);
        if (l->id == 5) {
            EXPECT_EQ(l->chain_kind, 3);
            EXPECT_NEAR(l->chain_length, 24.86, 1e-6);
            EXPECT_NEAR(l->chain_t, 0.71, 1e-9);
        } else {
            EXPECT_TRUE(l->chain_kind == 1 || l->chain_kind == 2);
            EXPECT_NEAR(l->chain_length, 5.645, 1e-6);
        }
    }
    // without roundings the section loses the four fillet areas (4 - pi) r^2 (the arcs being
    // integrated as polylines of 40 chords per half)
    double with = result(DWQB_R_A);
    start(true);
    add_ipe300(0);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(with - result(DWQB_R_A), (4 - kPi) * 1.5 * 1.5, 1e-3);
}

TEST(DwqbCompute, SuppliedValuesReplaceComputedOnes) {
    auto run = [](uint32_t options, std::initializer_list<std::pair<DWQB_Result, double>> given) {
        start(true);
        plate(-5, 0, 5, 0, 2);
        DWQB_State_Data.table.options = options;
        for (auto [n, v] : given) DWQB_State_Data.result[n - 1] = v;
        EXPECT_EQ(DWQB_Compute(), 0);
    };
    // principal values at the origin with alpha 0, then turned by pi/2
    run(DWQB_OPT_GIVEN_AXES, {{DWQB_R_A, 30}, {DWQB_R_I_1, 100}, {DWQB_R_I_2, 50}});
    EXPECT_EQ(result(DWQB_R_A), 30);
    EXPECT_DOUBLE_EQ(result(DWQB_R_I_Y), 100);
    EXPECT_DOUBLE_EQ(result(DWQB_R_I_Z), 50);
    EXPECT_DOUBLE_EQ(result(DWQB_R_I_YZ), 0);
    EXPECT_DOUBLE_EQ(result(DWQB_R_I_P), 150);
    run(DWQB_OPT_GIVEN_AXES, {{DWQB_R_A, 30}, {DWQB_R_ALPHA, kPi / 2}, {DWQB_R_I_1, 100}, {DWQB_R_I_2, 50}});
    EXPECT_NEAR(result(DWQB_R_I_Y), 50, 1e-9);
    EXPECT_NEAR(result(DWQB_R_I_Z), 100, 1e-9);
    // a supplied torsion constant of 0 keeps the computed one, 5 replaces it
    run(DWQB_OPT_GIVEN_IT, {{DWQB_R_I_T, 0}});
    EXPECT_NEAR(result(DWQB_R_I_T), 80.0 / 3, 1e-9);
    run(DWQB_OPT_GIVEN_IT, {{DWQB_R_I_T, 5}});
    EXPECT_EQ(result(DWQB_R_I_T), 5);
    // plastic moduli replace the computed ones only when both are given
    run(DWQB_OPT_GIVEN_WPL, {{DWQB_R_W_PL_1, 7}, {DWQB_R_W_PL_2, 0}});
    EXPECT_NEAR(result(DWQB_R_W_PL_2), 50, 1e-9);
    run(DWQB_OPT_GIVEN_WPL, {{DWQB_R_W_PL_1, 7}, {DWQB_R_W_PL_2, 8}});
    EXPECT_EQ(result(DWQB_R_W_PL_1), 7);
    EXPECT_EQ(result(DWQB_R_W_PL_2), 8);
    // a supplied warping constant: the one about the centroid is never below it
    run(DWQB_OPT_GIVEN_IW, {{DWQB_R_I_W, 12}});
    EXPECT_EQ(result(DWQB_R_I_W), 12);
    EXPECT_GE(result(DWQB_R_I_W_CENTROID), 12);
    // the shear centre with its warping values, without any test of their size
    run(DWQB_OPT_GIVEN_SHEAR_CENTRE, {{DWQB_R_Y_M, 1.5}, {DWQB_R_Z_M, -2}, {DWQB_R_WARPING_RATIO, 3}, {DWQB_R_I_W_CENTROID, -4}});
    EXPECT_EQ(result(DWQB_R_Y_M), 1.5);
    EXPECT_EQ(result(DWQB_R_Z_M), -2);
    EXPECT_EQ(result(DWQB_R_WARPING_RATIO), 3);
    EXPECT_EQ(result(DWQB_R_I_W_CENTROID), -4);
    // the profile services read the computed values, not the supplied ones
    run(DWQB_OPT_GIVEN_AXES, {{DWQB_R_A, 30}, {DWQB_R_I_1, 100}, {DWQB_R_I_2, 50}});
    DWQB_Section_Values sv;
    ASSERT_EQ(DWQB_Get_Section_Values(&sv), 1);
    EXPECT_NEAR(sv.v[DWQB_SV_A - 1], 20, 1e-12);
    EXPECT_NEAR(sv.v[DWQB_SV_I_Y - 1], 20.0 / 3, 1e-9);
    EXPECT_EQ(DWQB_Get_Section_Values(nullptr), 0);
}

void *failing_realloc(void *, int) { return nullptr; }

TEST(DwqbCompute, ResultBufferThatCannotGrowIsAnErrorNotTheLastSectionsValues) {
    start(true);
    plate(-5, 0, 5, 0, 2);
    ASSERT_EQ(DWQB_Compute(), 0);
    // a section of more lines than the buffer holds parts (it keeps the size of the largest
    // section before) needs a larger buffer
    const int lines = std::max(500, DWQB_State_Data.buffer_parts);
    auto zigzag = [lines] {
        for (int i = 0; i <= lines; ++i) DWQB_Add_Node(i, i, i % 2);
        for (int i = 0; i < lines; ++i) DWQB_Add_Line_Constant(i, i, i + 1, 0.1);
    };
    start(true);
    zigzag();
    auto keep = DWQB_Buffer_Realloc;
    DWQB_Buffer_Realloc = failing_realloc;
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_NO_MEMORY);
    DWQB_Buffer_Realloc = keep;
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_NO_MEMORY);  // kept until the section is emptied
    EXPECT_EQ(DWQB_State_Data.root, nullptr);
    DWQB_Clear();
    zigzag();
    EXPECT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(result(DWQB_R_A), lines * std::sqrt(2.0) * 0.1, 0.01);
}

TEST(DwqbCompute, TinyAreaGivesNoPolarRadius) {
    start(true);
    plate(0, 0, 0.05, 0, 0.01);  // A = 0.0005 cm2
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(result(DWQB_R_A), 0.0005, 1e-12);
    EXPECT_EQ(result(DWQB_R_I_P_PER_A), 0);
}

TEST(DwqbCompute, ChainsOfSplitAndAngledLines) {
    struct Case {
        const char *what;
        double angle;  // direction of the second line
        int chains;
        int kind1, kind2;
    } cases[] = {
        {"collinear split plate", 0, 1, 0, 0},
        {"lines at 0.2 rad", 0.2, 2, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        start(true);
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 5, 0);
        DWQB_Add_Node(3, 5 + 4 * std::cos(c.angle), 4 * std::sin(c.angle));
        DWQB_Add_Line_Constant(1, 1, 2, 1);
        DWQB_Add_Line_Constant(2, 2, 3, 0.5);
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_EQ(DWQB_Find_Chains(0, 0), c.chains);
        EXPECT_EQ(DWQB_Find_Line(1)->chain_kind, c.kind1);
        if (c.chains == 1) {
            EXPECT_EQ(DWQB_Find_Line(2)->chain_kind, -c.kind1);
            EXPECT_NEAR(DWQB_Find_Line(2)->chain_length, 9, 1e-12);
            EXPECT_NEAR(DWQB_Find_Line(2)->chain_t, (5 * 1 + 4 * 0.5) / 9, 1e-12);
        } else {
            EXPECT_EQ(DWQB_Find_Line(2)->chain_kind, c.kind2);
        }
    }
}

TEST(DwqbCompute, AngleChainsLessTheRootRounding) {
    // legs of 10 from the corner, t = 1, root radius 1: the inner faces end 0.5 + 1 from the
    // corner node, the outer faces meet 0.5 beyond it
    start(true);
    DWQB_Add_Node(1, 10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 0, 10);
    DWQB_Line_Params p = params(1, 1);
    p.r_b_neg = 1;
    DWQB_Add_Line(1, 0, 1, 2, &p);
    p = params(1, 1);
    p.r_a_neg = 1;
    DWQB_Add_Line(2, 0, 2, 3, &p);
    ASSERT_EQ(DWQB_Compute(), 0);
    // two chains in one part: the second pass counts only faces running on beyond the node
    for (int id : {1, 2}) EXPECT_NEAR(DWQB_Find_Line(id)->chain_length, 10.5, 1e-6) << id;
    ASSERT_EQ(DWQB_Find_Chains(1, 0), 2);
    for (int id : {1, 2}) {
        const DWQB_Line *l = DWQB_Find_Line(id);
        EXPECT_NEAR(l->chain_length, 8.5, 1e-6) << id;
        EXPECT_NEAR(l->chain_t, 1, 1e-9) << id;
        EXPECT_NEAR(id == 1 ? l->cut_end : l->cut_start, 0.15, 1e-7) << id;
    }
}

TEST(DwqbValues, SegmentPropertiesAgainstNumericalIntegration) {
    // the line's centre line from node A to u with dA = t ds, t linear from t_A to t_B
    struct Case {
        double ya, za, yb, zb, s, ta, tb, u;
    } cases[] = {{1, 2, 7, -3, 0, 1, 3, 0.4}, {0, 0, 10, 4, 2.5, 1, 0.5, 1}, {-2, 1, 4, 6, -3, 2, 1, -0.3},
                 {3, 3, -5, 0, 6, 0.5, 0.5, 0.9}};
    for (const Case &c : cases) {
        start(true);
        DWQB_Add_Node(1, c.ya, c.za);
        DWQB_Add_Node(2, c.yb, c.zb);
        DWQB_Line_Params p = params(c.ta, c.tb, c.s);
        DWQB_Add_Line(1, 0, 1, 2, &p);
        const DWQB_Line *l = DWQB_Find_Line(1);
        double got[6];
        DWQB_Segment_Properties(l, &got[0], &got[1], c.u, &got[2], &got[3], &got[4], &got[5]);
        // midpoint rule on 20000 steps of u, ds from the point function
        double want[6] = {};
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            double u0 = -1 + (c.u + 1) * i / n, u1 = -1 + (c.u + 1) * (i + 1) / n, um = (u0 + u1) / 2;
            double y0, z0, y1, z1, y, z;
            DWQB_Geometry_Point(u0, 0, &l->geo, &y0, &z0);
            DWQB_Geometry_Point(u1, 0, &l->geo, &y1, &z1);
            DWQB_Geometry_Point(um, 0, &l->geo, &y, &z);
            double t = c.ta + (c.tb - c.ta) * (um + 1) / 2, da = t * std::hypot(y1 - y0, z1 - z0);
            want[0] += da, want[1] += y * da, want[2] += z * da;
            want[3] += y * y * da, want[4] += z * z * da, want[5] += y * z * da;
        }
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 1e-5 * (1 + std::fabs(want[k]))) << c.s << " " << k;
    }
    double a, sy, sz;
    DWQB_Segment_Properties(DWQB_Find_Line(1), &a, &sy, -1, &sz, nullptr, nullptr, nullptr);
    EXPECT_EQ(a, 0);
}

TEST(DwqbValues, RegulariseAnInertiaTensor) {
    double iyy = 100, izz = 0, iyz = 0, g;
    EXPECT_EQ(DWQB_Regularise_Inertia(&iyy, &izz, &iyz, &g), 0);
    EXPECT_NEAR(iyy, 100, 1e-12);
    EXPECT_NEAR(izz, 1e-4, 1e-16);
    EXPECT_NEAR(iyz, 0, 1e-16);
    EXPECT_NEAR(g, 100, 1e-9);
    iyy = 4, izz = 9, iyz = 1;
    EXPECT_EQ(DWQB_Regularise_Inertia(&iyy, &izz, &iyz, &g), 1);
    EXPECT_EQ(iyy, 4);
    EXPECT_NEAR(g, 1 / (4.0 * 9 - 1), 1e-12);
}

TEST(DwqbValues, PlasticModuliOfTheCentreLineModel) {
    // a doubly symmetric I on its centre lines (flanges 10 x 1 at z = +-10, web 20 x 0.5):
    // W_pl,y = 2 (10 * 10 + 0.5 * 10 * 5) = 250; W_pl,z = 4 * (1 * 5 * 2.5) = 50, the web on the
    // axis having no lever arm on the centre line
    start(false);
    DWQB_Add_Node(1, -5, -10);
    DWQB_Add_Node(2, 0, -10);
    DWQB_Add_Node(3, 5, -10);
    DWQB_Add_Node(4, -5, 10);
    DWQB_Add_Node(5, 0, 10);
    DWQB_Add_Node(6, 5, 10);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 2, 3, 1);
    DWQB_Add_Line_Constant(3, 4, 5, 1);
    DWQB_Add_Line_Constant(4, 5, 6, 1);
    DWQB_Add_Line_Constant(5, 2, 5, 0.5);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(result(DWQB_R_PLASTIC_AXIS_1), 0, 1e-9);
    EXPECT_NEAR(result(DWQB_R_PLASTIC_AXIS_2), 0, 1e-9);
    EXPECT_NEAR(result(DWQB_R_W_PL_1), 250, 1e-9);
    EXPECT_NEAR(result(DWQB_R_W_PL_2), 50, 1e-9);
    // the web lying on the axis takes half of its area on either side in the balance
    DWQB_Plastic_Axes(30, 0.1, 0);
    EXPECT_NEAR(result(DWQB_R_PLASTIC_AXIS_1), 0, 1e-3);
}

TEST(DwqbValues, EqualLegAngleStaysAtAQuarterTurn) {
    // legs 10 along y and z from the corner, t = 1 (thin-walled): |alpha| = pi/4, I_1 the larger
    start(true);
    DWQB_Add_Node(1, 10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 0, 10);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 2, 3, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(std::fabs(result(DWQB_R_ALPHA)), kPi / 4, 1e-9);
    EXPECT_GT(result(DWQB_R_I_1), result(DWQB_R_I_2));
    EXPECT_NEAR(result(DWQB_R_I_Y), result(DWQB_R_I_Z), 1e-9);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
