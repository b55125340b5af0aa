// Side data per load case: orientation by the sign of the face moment, the mirrored section and
// welds, and the bolt-row model of an end plate (3 rows, e_o 50, p 100/80, e_u 100) both ways.
#include "nchw_side_data.h"

#include "anschluss_results.h"
#include "anschluss_work_record.h"
#include "conn_geometry.h"
#include "nchw_face_forces.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// A one-sided end-plate bracket whose face forces are given normal to the connection plane.
struct Side_Case {
    Work_Record r;
    explicit Side_Case(int cases = 1, int type = ANSCHLUSS_END_PLATE) {
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        Last_Alloc_Cases(&r->loads, cases, 2);
        r.zero_results();
        Anschluss_Side &S = g.right;
        S.connection_type = type;
        S.beam.h = S.face_section.h = 300;
        S.beam.t_o = S.beam.t_u = S.face_section.t_o = S.face_section.t_u = 15;
        S.beam.b_o = 150, S.beam.b_u = 180;
        S.beam.z_s = 150;
        S.rows = 3;
        S.edge_top = 50, S.edge_bottom = 100;
        S.pitch[0] = 100, S.pitch[1] = 80;
        S.end_plate_overhang_top = 20, S.end_plate_overhang_bottom = 10;
        for (int k = 0; k < 3; ++k) S.row_bolts[k] = 2, S.row_position[k] = k + 1;
        S.row_bolts[2] = 4;
        S.tension_rows_top = 2, S.tension_rows_bottom = 1;
        S.shear_rows_top = S.shear_rows_bottom = 3;
        S.weld_top.a = 5, S.weld_bottom.a = 7, S.weld_web.a = 4;
        S.column_end_distance = 120;
    }
    Anschluss_Side &S() { return r->geometry.right; }
    // Sets the face moment M (N mm) of case lc as the face-force transformation yields it.
    void moment(double M, int lc = 0) { r->loads.cases_normal[lc].values[1] = M; }
    Anschluss_Side_Result &s(int lc = 0) { return r->results[lc].side[0]; }
    void run(int tension_zone = 1) { Nchw_Prepare_Side_Data(r.get(), tension_zone); }
};

double face_moment(Anschluss_Record *r) {
    Nchw_Face_Forces f{};
    Nchw_Face_Internal_Forces(r, 0, 0, 0, &f);
    return f.m_d;
}

}  // namespace

TEST(NchwSideData, GivenMomentReachesTheFaceWithItsSign) {
    Side_Case c;
    c.moment(-1e6);
    EXPECT_NEAR(face_moment(c.r.get()), -1e6, 1e-6);
}

TEST(NchwSideData, EndPlateModelBothWays) {
    Side_Case c(2);
    c.moment(1e8, 0);
    c.moment(-1e8, 1);
    c.run();
    const Anschluss_Side_Result &u = c.s(0), &m = c.s(1);
    EXPECT_EQ(u.mirrored, 0);
    EXPECT_EQ(m.mirrored, 1);
    const double lever_u[3] = {262.5, 162.5, 82.5}, lever_m[3] = {202.5, 122.5, 22.5};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(u.row_lever[k], lever_u[k], 1e-9) << k;
        EXPECT_NEAR(m.row_lever[k], lever_m[k], 1e-9) << k;
    }
    EXPECT_EQ(u.row_lever[3], 0.0);
    EXPECT_EQ(u.side_model.pitch[0], 100.0);
    EXPECT_EQ(u.side_model.pitch[1], 80.0);
    EXPECT_EQ(u.side_model.pitch[2], 0.0);
    EXPECT_EQ(m.side_model.pitch[0], 80.0);
    EXPECT_EQ(m.side_model.pitch[1], 100.0);
    EXPECT_EQ(m.side_model.pitch[2], 0.0);
    EXPECT_EQ(m.side_model.edge_top, 100.0);
    EXPECT_EQ(m.side_model.edge_bottom, 50.0);
    EXPECT_EQ(m.side_model.end_plate_overhang_top, 10.0);
    EXPECT_EQ(m.side_model.end_plate_overhang_bottom, 20.0);
    EXPECT_EQ(u.side_model.edge_top, 50.0);
    EXPECT_EQ(u.side_model.end_plate_overhang_top, 20.0);
    // Rows read backwards in the mirrored model: bolts, group flag and the row list.
    EXPECT_EQ(m.row_tension_bolts[0], 4);
    EXPECT_EQ(m.row_shear_bolts[0], 4);
    EXPECT_EQ(m.side_model.row_position[0], 3);
    EXPECT_EQ(m.row_list[0], 0.0);
    EXPECT_EQ(m.row_list[1], 80.0);
    EXPECT_EQ(m.row_list[2], 100.0);
    EXPECT_EQ(u.row_tension_bolts[2], 4);
    EXPECT_EQ(u.row_list[0], 100.0);
    // Counts: all rows lie off the compression centre; tension rows by the orientation's count.
    EXPECT_EQ(u.side_model.rows, 3);
    EXPECT_EQ(u.tension_bolt_rows, 2);
    EXPECT_EQ(m.tension_bolt_rows, 1);
    EXPECT_EQ(u.shear_rows, 3);
    EXPECT_EQ(u.elastic_rows, 0);
    // e_1' only for the case that is not mirrored.
    EXPECT_EQ(u.side_model.column_end_distance, 120.0);
    EXPECT_EQ(m.side_model.column_end_distance, 0.0);
}

TEST(NchwSideData, SmallMomentsCountAsZero) {
    const struct {
        double M;
        int mirrored;
    } cases[] = {{-0.005, 0}, {-0.05, 1}, {0.0, 0}, {0.05, 0}};
    for (const auto &t : cases) {
        Side_Case c;
        c.S().connection_type = ANSCHLUSS_WELDED;
        c.moment(t.M);
        c.run();
        EXPECT_EQ(c.s().mirrored, t.mirrored) << t.M;
    }
}

TEST(NchwSideData, AxialForceAloneMirrorsWhenTheRowsLieAboveTheBeamCentroid) {
    // The beam's centroid is placed so that the rows' centroid lies 10 mm above it, or on it.
    for (double w : {10.0, 0.0}) {
        Side_Case c;
        c.r->loads.cases_normal[0].values[0] = 50e3;
        const double c_b = ConnGeo_Bolt_Row_Centroid(&c.r->geometry, 0, nullptr);
        c.S().beam.z_s = c.S().beam.h - c.S().beam.t_u / 2 - c_b + w;
        c.run();
        EXPECT_EQ(c.s().mirrored, w > 0 ? 1 : 0) << w;
    }
}

TEST(NchwSideData, MirroredSectionWeldsAndRib) {
    Side_Case c;
    c.S().connection_type = ANSCHLUSS_WELDED;
    c.S().rib = 1;
    c.S().rib_position = 1;
    c.S().weld_top.a = 0.05;
    c.r->geometry.intermediate_overhang_top = 12;
    c.r->geometry.intermediate_overhang_bottom = 8;
    c.moment(-1e8);
    c.run();
    const Anschluss_Side_Result &m = c.s();
    ASSERT_EQ(m.mirrored, 1);
    EXPECT_EQ(m.side_model.beam.b_o, 180.0);
    EXPECT_EQ(m.side_model.beam.b_u, 150.0);
    EXPECT_EQ(m.side_model.weld_top.a, 7.0);  // the former lower-flange weld
    EXPECT_NEAR(m.side_model.weld_bottom.angle, 90.0, 1e-9);
    EXPECT_EQ(m.side_model.rib_position, 2);
    EXPECT_EQ(m.h_zw_tension, 8.0);
    EXPECT_EQ(m.h_zw_compression, 12.0);

    Side_Case both;
    both.S().rib_position = 3;
    both.moment(-1e8);
    both.run();
    EXPECT_EQ(both.s().side_model.rib_position, 3);
}

TEST(NchwSideData, InclinedSideOpensTheFlangeWelds) {
    Side_Case c;
    c.S().connection_type = ANSCHLUSS_WELDED;
    c.moment(1e8);
    c.run();
    // The copy's inclination comes from the side; set it on the side and run again.
    Side_Case t;
    t.S().connection_type = ANSCHLUSS_WELDED;
    t.S().inclined = 1;
    t.S().beam_angle = 10;
    t.moment(1e8);
    t.run();
    EXPECT_NEAR(t.s().side_model.weld_top.angle, 80.0, 1e-9);
    EXPECT_NEAR(t.s().side_model.weld_bottom.angle, 100.0, 1e-9);
    EXPECT_NEAR(c.s().side_model.weld_top.angle, 90.0, 1e-9);
}

TEST(NchwSideData, RowCountsOutsideTheTablesAreClamped) {
    for (int n : {0, -3, 25}) {
        Side_Case c;
        c.S().rows = n;
        c.moment(-1e8);
        c.run();
        EXPECT_LE(c.s().side_model.rows, ANSCHLUSS_RESULT_ROWS) << n;
        EXPECT_GE(c.s().side_model.rows, 0) << n;
    }
}

TEST(NchwSideData, FlangeCleatRow) {
    Side_Case c(1, ANSCHLUSS_CLEATS);
    c.S().cleat_length = 150;
    c.S().cleat_section.t_w = 12;
    c.S().edge_top = 60;
    c.S().rows = 2;
    c.moment(1e8);
    c.run();
    const Anschluss_Side_Result &s = c.s();
    EXPECT_NEAR(s.row_lever[0], 300 + 150 + 6 - 60, 1e-9);
    EXPECT_NEAR(s.row_list[0], 300 + 2 * 90, 1e-9);
    EXPECT_EQ(s.side_model.rows, 1);
    EXPECT_EQ(s.tension_bolt_rows, 1);
    EXPECT_EQ(s.shear_rows, 2);
}

TEST(NchwSideData, SpliceStoresNoColumnEndDistance) {
    Side_Case c;
    c.r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    c.moment(1e8);
    c.run();
    EXPECT_EQ(c.s().side_model.column_end_distance, 0.0);
}

// The end-plate splice in the beam of a welded frame corner: in a turned model its first row counts
// from the new top edge and its flange welds change places; the web weld stays.
TEST(NchwSideData, BeamSpliceOfAWeldedFrameCornerTurnsWithTheModel) {
    for (double M : {1e8, -1e8}) {
        SCOPED_TRACE(M);
        Side_Case c(1, ANSCHLUSS_WELDED);
        c.r->geometry.kind = ANSCHLUSS_KIND_FRAME;
        c.r->geometry.sub_kind = 1;
        Anschluss_Side &S = c.S();
        S.beam_splice = 1;
        S.beam_splice_edge_top = 60, S.beam_splice_pitch = 150;
        S.beam_splice_extra[0] = 6, S.beam_splice_extra[1] = 4, S.beam_splice_extra[2] = 8;
        c.moment(M);
        c.run();
        const Anschluss_Side &m = c.s().side_model;
        const bool turned = M < 0;
        EXPECT_EQ(c.s().mirrored, turned ? 1 : 0);
        EXPECT_DOUBLE_EQ(m.beam_splice_edge_top, turned ? 300 - (60 + 150) : 60.0);
        EXPECT_EQ(m.beam_splice_extra[0], turned ? 8.0 : 6.0);
        EXPECT_EQ(m.beam_splice_extra[1], 4.0);
        EXPECT_EQ(m.beam_splice_extra[2], turned ? 6.0 : 8.0);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
