// Scans and samples of the section engine that the program does not call itself: normal-stress
// extremes, shear and warping samples and scans, outline extremes and piece points, axis points,
// wall-chain values and the running edge integrals, each against values worked out by hand.
#include "dwqb_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

// Plate 10 x 2 (y by z) centred at (y0, z0): A = 20, I_y = 20/3, I_z = 500/3.
void plate(double y0, double z0) {
    start(true);
    DWQB_Add_Node(1, y0 - 5, z0);
    DWQB_Add_Node(2, y0 + 5, z0);
    DWQB_Add_Line_Constant(1, 1, 2, 2);
    ASSERT_EQ(DWQB_Compute(), 0);
}
} // namespace

// sigma = N/A + M_y z/I_y - M_z y/I_z at the corners of the plate. With the forces referred to a
// load point e above the centroid the engine takes the moment about the centroid as M_y - N e, so
// N = 20 at e = 1 gives N/A (1 - e A z / I_y) = 1 - 3 z, whichever reference the point has.
TEST(DwqbScans, NormalStressScanFindsTheExtremeCorners) {
    plate(0, 0);
    double lo[3], hi[3];
    const double forces[3] = {20, 20.0 / 3, -500.0 / 3};  // sigma = 1 + z + y
    DWQB_Normal_Stress_Scan(1, forces, nullptr, lo, hi);
    EXPECT_NEAR(hi[0], 7, 1e-9);
    EXPECT_NEAR(hi[1], 5, 1e-9);
    EXPECT_NEAR(hi[2], 1, 1e-9);
    EXPECT_NEAR(lo[0], -5, 1e-9);
    EXPECT_NEAR(lo[1], -5, 1e-9);
    EXPECT_NEAR(lo[2], -1, 1e-9);

    plate(3, 4);
    struct Case {
        int kind;
        double y, z;
    };
    // absolute, from the centroid, from the shear centre (a plate's centroid)
    for (const Case &c : {Case{0, 3, 5}, Case{1, 0, 1}, Case{2, 0, 1}}) {
        SCOPED_TRACE(c.kind);
        const double n[3] = {20, 0, 0}, at[2] = {c.y, c.z};
        DWQB_Normal_Stress_Scan(c.kind, n, at, lo, hi);
        EXPECT_NEAR(hi[0], 4, 1e-9);
        EXPECT_NEAR(hi[2], 3, 1e-9);
        EXPECT_NEAR(lo[0], -2, 1e-9);
        EXPECT_NEAR(lo[2], 5, 1e-9);
    }
}

// Channel of centre lines (b 7.5, h 20, t_f 1, t_w 0.6): the V_z flow at mid-web is
// S/I = (b t_f h/2 + t_w h^2/8) / (t_w h^3/12 + b t_f h^2/2) = 105/1900, within 1 % (the engine
// integrates the mitred outline, I_y 1904.25).
TEST(DwqbScans, ShearSamplesAndScansOfAChannel) {
    start(true);
    add_channel();
    ASSERT_EQ(DWQB_Compute(), 0);
    const double q = 105.0 / 1900;
    const DWQB_Line *web = DWQB_Find_Line(2);
    double s[5];
    DWQB_Line_Shear_Sample(web, 0, s);
    EXPECT_NEAR(std::fabs(s[1]), q, 0.01 * q);
    EXPECT_NEAR(s[3], 0.6, 1e-12);
    EXPECT_NEAR(s[4], 1 / 0.6, 1e-12);
    // turned by 90 degrees the V_z flow is the first one
    double r[5];
    DWQB_Line_Shear_Sample_Turned(web, 0, kPi / 2, r);
    EXPECT_NEAR(r[0], s[1], 1e-12);
    EXPECT_NEAR(r[1], -s[0], 1e-12);
    DWQB_Line_Shear_Sample(nullptr, 0, r);
    EXPECT_EQ(r[3], 0);

    // the scans meet the mid-web value (u = 0 is one of 11 samples); flagged they give q / t
    double lo[5], hi[5];
    DWQB_Shear_Scan(0, 0, 11, lo, hi);
    EXPECT_NEAR(std::fmax(-lo[1], hi[1]), q, 0.01 * q);
    EXPECT_LE(lo[1], 0);
    EXPECT_GE(hi[1], 0);
    DWQB_Shear_Scan_Flagged(0, 0, 1, lo, hi);
    EXPECT_NEAR(std::fmax(-lo[1], hi[1]), q / 0.6, 0.01 * q / 0.6);
}

// IPE 300 line model (h 28.93 between the flange axes, b 15, t_f 1.07): about the shear centre
// the flange tip warps by h b / 4 = 108.49 cm2; the warping shear flow of a unit warping torque
// is 0 at the tip and h b^2 t_f / (16 I_w) at the web, with I_w = t_f b^3 h^2 / 24; within 0.5 %.
TEST(DwqbScans, WarpingSamplesOfAnIBeam) {
    start(true);
    add_ipe300();
    ASSERT_EQ(DWQB_Compute(), 0);
    const double h = 30 - 1.07, b = 15, tf = 1.07, iw = tf * b * b * b * h * h / 24;
    const DWQB_Line *flange = DWQB_Find_Line(1);  // from the tip (node A) to the web
    double c[5], p[5];
    DWQB_Line_Warping_Sample_Centre(flange, -1, c);
    EXPECT_NEAR(std::fabs(c[0]), h * b / 4, 0.005 * h * b / 4);
    EXPECT_NEAR(c[3], 0, 1e-9);
    DWQB_Line_Warping_Sample(flange, -1, c[1], c[2], p);
    EXPECT_NEAR(p[0], c[0], 1e-9);
    DWQB_Line_Warping_Sample_Centre(flange, 1, c);
    EXPECT_NEAR(std::fabs(c[3]), h * b * b * tf / (16 * iw), 0.005 * h * b * b * tf / (16 * iw));
    EXPECT_NEAR(c[4], 1 / tf, 1e-12);
    EXPECT_NEAR(c[0], 0, 1e-9);  // the web junction lies on the axis through the shear centre
    // the normalised scan finds the greatest warping shear stress q / t_f, at the web junction
    double lo[5], hi[5];
    DWQB_Torsion_Scan_Flagged(2, 0, 0, 11, lo, hi);
    const double tau = h * b * b / (16 * iw);
    EXPECT_NEAR(std::fmax(-lo[3], hi[3]), tau, 0.005 * tau);
    EXPECT_EQ(lo[0], 0);
    EXPECT_EQ(hi[0], 0);
}

// Points of outline pieces, outline extremes and axis coordinates on a straight plate and on a
// half circle of centre-line radius 8 and t 0.8 (faces at radii 7.6 and 8.4).
TEST(DwqbScans, OutlinePointsAndAxisCoordinates) {
    plate(5, 0);  // from (0, 0) to (10, 0), faces at z = -1 and +1
    const DWQB_Line *l = DWQB_Find_Line(1);
    std::vector<double> pts;
    auto collect = [](double y, double z, double u, void *d) {
        static_cast<std::vector<double> *>(d)->insert(static_cast<std::vector<double> *>(d)->end(), {y, z, u});
    };
    ASSERT_EQ(DWQB_Walk_Piece_Points(&l->piece[2], 4, collect, &pts), 1);
    ASSERT_EQ(pts.size(), 15u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(pts[3 * i], 2.5 * i, 1e-9);
        EXPECT_NEAR(pts[3 * i + 1], -1, 1e-9);
        EXPECT_NEAR(pts[3 * i + 2], -1 + 0.5 * i, 1e-9);
    }
    EXPECT_EQ(DWQB_Walk_Piece_Points(nullptr, 4, collect, &pts), 0);
    EXPECT_EQ(DWQB_Walk_Piece_Points(&l->piece[2], 4, nullptr, &pts), 0);
    double u, v, y, z;
    DWQB_Axis_Parameters(l, 7.5, 1, &u, &v);
    EXPECT_NEAR(u, 0.5, 1e-12);
    EXPECT_NEAR(v, 1, 1e-12);

    start(true);
    DWQB_Add_Node(1, -8, 0);
    DWQB_Add_Node(2, 8, 0);
    DWQB_Line_Params prm = params(0.8, 0.8, -8);
    DWQB_Add_Line(1, 0, 1, 2, &prm);
    ASSERT_EQ(DWQB_Compute(), 0);
    l = DWQB_Find_Line(1);
    // every point of a face piece of the arc lies on its circle
    pts.clear();
    int face = -1;
    for (int k : {2, 7})
        if (DWQB_Piece_Present(l->piece[k]) && (l->piece[k].flags & DWQB_PIECE_ARC)) face = k;
    ASSERT_NE(face, -1);
    DWQB_Walk_Piece_Points(&l->piece[face], -1, collect, &pts);
    ASSERT_GE(pts.size(), 6u);
    const double rf = std::hypot(pts[0], pts[1]);
    EXPECT_TRUE(std::fabs(rf - 7.6) < 1e-9 || std::fabs(rf - 8.4) < 1e-9) << rf;
    for (size_t i = 0; i < pts.size(); i += 3) EXPECT_NEAR(std::hypot(pts[i], pts[i + 1]), rf, 1e-9);
    // the distance from the centre over the whole outline runs from 7.6 to 8.4
    DWQB_Outline_Extremes e;
    auto radius = [](double y, double z, void *) { return std::hypot(y, z); };
    ASSERT_EQ(DWQB_Line_Outline_Extremes(l, radius, nullptr, &e), 1);
    EXPECT_NEAR(e.least, 7.6, 1e-9);
    EXPECT_NEAR(e.greatest, 8.4, 1e-9);
    EXPECT_NEAR(std::hypot(e.y_greatest, e.z_greatest), 8.4, 1e-9);
    EXPECT_EQ(DWQB_Line_Outline_Extremes(nullptr, radius, nullptr, &e), 0);
    // axis point and axis parameters are inverse to each other; the outer face is v = +-1
    DWQB_Axis_Point(l, 0.3, &y, &z);
    EXPECT_NEAR(std::hypot(y, z), 8, 1e-9);
    DWQB_Axis_Parameters(l, y, z, &u, &v);
    EXPECT_NEAR(u, 0.3, 1e-9);
    EXPECT_NEAR(v, 0, 1e-9);
    DWQB_Axis_Parameters(l, y * 8.4 / 8, z * 8.4 / 8, &u, &v);
    EXPECT_NEAR(std::fabs(v), 1, 1e-9);
    DWQB_Axis_Point(nullptr, 0.3, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
}

// An angle whose horizontal leg is split at 4: the leg is one chain of length 10, thickness
// (4 x 1 + 6 x 1.5) / 10 = 1.3, supported at the corner and free at the tip.
TEST(DwqbScans, ChainValuesOfALine) {
    start(false);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 4, 0);
    DWQB_Add_Node(3, 10, 0);
    DWQB_Add_Node(4, 0, 8);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 3, 2, 1.5);
    DWQB_Add_Line_Constant(3, 1, 4, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    int kind, first, last, os, oe;
    double cs, ce, t, len;
    ASSERT_EQ(DWQB_Line_Chain_Values(2, &kind, &first, &last, &os, &oe, &cs, &ce, &t, &len), 1);
    EXPECT_EQ(kind, -1);  // not the chain's first line
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(os, 0);  // line 1 touches the corner with its node A
    EXPECT_EQ(oe, 0);  // line 2 touches the tip with its node A
    EXPECT_EQ(cs, 0);
    EXPECT_EQ(ce, 0);
    EXPECT_NEAR(t, 1.3, 1e-12);
    EXPECT_NEAR(len, 10, 1e-12);
    ASSERT_EQ(DWQB_Line_Chain_Values(1, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &len), 1);
    EXPECT_EQ(kind, 1);
    ASSERT_EQ(DWQB_Line_Chain_Values(3, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &len), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_NEAR(len, 8, 1e-12);
    kind = 99;
    EXPECT_EQ(DWQB_Line_Chain_Values(7, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(kind, 99);
}

// The rectangle y 1..3, z 2..7 walked counter-clockwise: area 10, integral of y 20, of z 45; an
// edge that does not start where the last one ended is reported with both edges.
TEST(DwqbScans, EdgeIntegralsAndTheJumpMessage) {
    Messages m;
    DWQB_Edge_Sums r{};
    const double y[5] = {1, 3, 3, 1, 1}, z[5] = {2, 2, 7, 7, 2};
    for (int i = 0; i < 4; ++i) Apply_Init_Line_Shear_Constants(y[i], z[i], y[i + 1], z[i + 1], i, i + 1, &r);
    EXPECT_NEAR(r.sums[0], 10, 1e-12);
    EXPECT_NEAR(r.sums[1], 20, 1e-12);
    EXPECT_NEAR(r.sums[2], 45, 1e-12);
    EXPECT_EQ(m.text(), "");
    DWQB_Edge_Sums g{};
    g.position = 1.5;
    Apply_Init_Line_Shear_Constants(1, 2, 3, 2, 0, 1, &g);
    Apply_Init_Line_Shear_Constants(3, 2.5, 3, 7, 1, 2, &g);
    EXPECT_EQ(m.text(), "Apply_Init_Line_Shear_Constants(0, 1.50): Sprung (5.00e-01)\n"
                        "    vor (1.00: 3.00,2.50) --> (2.00: 3.00,7.00)\n");
}

}  // namespace BRACKET_TEST_FILE_ID
