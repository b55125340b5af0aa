// Geometry of a whole connection: the plate carrying the tension at the column, web plates and
// their lengths, the bolt-row centroid, the column-head angle, depths at the face and the offset
// of the system lines, on geometries made by the record's own initialiser.
#include "anschluss_test_util.h"
#include "conn_geometry.h"
#include "profile_geometry.h"
#include "num_constants.h"

#include <cmath>
#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::bracket_geometry;

TEST(ConnGeoJoint, BoltRowCentroidWeighsRowsByTheirBolts) {
    auto g = bracket_geometry();
    Anschluss_Side &s = g->right;
    s.end_plate.l = 400;
    s.beam.t_u = 13;
    s.end_plate_overhang_bottom = 20;
    s.edge_top = 40;
    s.rows = 3;
    s.pitch[0] = 90;
    s.pitch[1] = 170;
    s.bolts_per_row = 2;
    // lever arms 400 - 6.5 - 60 = 333.5, then 243.5 and 73.5
    const int full[] = {2, 2, 2}, gapped[] = {2, 0, 1};
    for (int j = 0; j < 3; ++j) s.row_bolts[j] = full[j];
    EXPECT_NEAR(ConnGeo_Bolt_Row_Centroid(g.get(), 0, nullptr), (333.5 + 243.5 + 73.5) / 3, 1e-9);
    for (int j = 0; j < 3; ++j) s.row_bolts[j] = gapped[j];
    EXPECT_NEAR(ConnGeo_Bolt_Row_Centroid(g.get(), 0, nullptr), (333.5 + 0.5 * 73.5) / 1.5, 1e-9);

    // the verification's own rows: its grouped count when the rows are not taken one by one
    ConnGeo_Row_Table t{};
    t.overhang_bottom = 20;
    t.flange_bottom = 13;
    t.edge_top = 40;
    t.pitch[0] = 100;
    t.row_bolts[0] = t.row_bolts[1] = 2;
    t.rows_individual = 1;
    t.rows_grouped = 2;
    g->rows_individually = 0;
    EXPECT_NEAR(ConnGeo_Bolt_Row_Centroid(g.get(), 0, &t), (333.5 + 233.5) / 2, 1e-9);
    g->rows_individually = 1;
    EXPECT_NEAR(ConnGeo_Bolt_Row_Centroid(g.get(), 0, &t), 333.5, 1e-9);

    for (int j = 0; j < 3; ++j) s.row_bolts[j] = 0;
    EXPECT_DOUBLE_EQ(ConnGeo_Bolt_Row_Centroid(g.get(), 0, nullptr), 0.0);
    s.row_bolts[0] = 2;
    s.connection_type = ANSCHLUSS_WELDED;
    EXPECT_DOUBLE_EQ(ConnGeo_Bolt_Row_Centroid(g.get(), 0, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(ConnGeo_Bolt_Row_Centroid(g.get(), 2, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(ConnGeo_Bolt_Row_Centroid(nullptr, 0, nullptr), 0.0);
}

TEST(ConnGeoJoint, SystemLineOffsetOfTwoBeams) {
    auto g = bracket_geometry();
    g->top_edge_offset = 35;
    EXPECT_DOUBLE_EQ(ConnGeo_System_Line_Offset(g.get()), 0.0) << "one-sided";
    g->sides = ANSCHLUSS_SIDES_BOTH;
    // equal horizontal beams: the axes lie the top-edge offset apart
    EXPECT_NEAR(ConnGeo_System_Line_Offset(g.get()), 35, 1e-9);
    // a right beam rising 10 degrees shifts its axis at the face by tan(5 deg) (t_p + h_c - z_s,c)
    Anschluss_Side &r = g->right;
    r.beam_angle = r.haunch_angle = 10;
    r.inclined = 1;
    const Profile_Record &c = g->column.section;
    const double z_0 = r.beam.z_s / std::cos(10 * kRadPerDeg) + std::tan(10 * kRadPerDeg) * (20 + c.h - c.z_s);
    EXPECT_NEAR(ConnGeo_System_Line_Offset(g.get()), g->left.beam.z_s + 35 - z_0, 1e-9);
}

TEST(ConnGeoJoint, TensionPlateByKind) {
    auto g = bracket_geometry();
    const Profile_Record &c = g->column.section;
    int present = -1;
    double recess = -1, wf = -1, ww = -1;
    Plate_Record p{};

    // kind 0 without strap or stiffeners: no plate, every output 0
    g->strap_present = g->head_plate_effective = 0;
    g->column.stiffeners = 0;
    ConnGeo_Tension_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 0);
    EXPECT_DOUBLE_EQ(wf, 0);

    // column stiffeners: automatic width is the flange outstand, length the free web depth
    g->column.stiffeners = 1;
    g->column.stiffener_plate.t = 12;
    g->column.stiffener_weld_flange = 5;
    ConnGeo_Tension_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 1);
    EXPECT_DOUBLE_EQ(p.t, 12);
    EXPECT_DOUBLE_EQ(p.b, (c.b_o - c.t_w) / 2);
    EXPECT_DOUBLE_EQ(p.l, c.h - c.t_o - c.t_u);
    EXPECT_DOUBLE_EQ(wf, 5);

    // a head plate: the strap's thickness and welds, the column's width and free depth
    g->head_plate_effective = 1;
    g->strap_thickness = 18;
    ConnGeo_Tension_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_DOUBLE_EQ(p.t, 18);
    EXPECT_DOUBLE_EQ(p.b, c.b_u);
    EXPECT_DOUBLE_EQ(wf, g->strap_weld_flange);

    // welded frame joint: the tension plate takes the beam flange where nothing is given
    g->kind = ANSCHLUSS_KIND_FRAME;
    g->right.connection_type = ANSCHLUSS_WELDED;
    ConnGeo_Tension_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 1);
    EXPECT_DOUBLE_EQ(p.t, g->right.beam.t_o);
    EXPECT_DOUBLE_EQ(p.b, g->right.beam.b_o);
    EXPECT_DOUBLE_EQ(p.l, c.h - c.t_o);

    // splices have none
    g->kind = ANSCHLUSS_KIND_SPLICE;
    ConnGeo_Tension_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 0);

    // column head: an end plate without a row in its extension is welded through
    g->kind = ANSCHLUSS_KIND_HEAD;
    g->head_plate_effective = 0;
    g->right.connection_type = ANSCHLUSS_END_PLATE;
    g->right.end_plate_overhang_top = 20;
    g->right.edge_top = 40;
    ConnGeo_Tension_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 1);
    EXPECT_DOUBLE_EQ(wf, 12);
    EXPECT_DOUBLE_EQ(ww, 12);

    // the checked variant leaves its outputs alone without a present flag
    present = 7;
    ConnGeo_Get_Tension_Plate(g.get(), 0, 0, nullptr, &recess, &wf, &ww, &p);
    ConnGeo_Stiffener_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, nullptr);
    EXPECT_EQ(present, 7);
}

TEST(ConnGeoJoint, HeadAngleAndDepthsAtTheFace) {
    auto g = bracket_geometry();
    g->kind = ANSCHLUSS_KIND_HEAD;
    g->sub_kind = 1;
    g->sides = ANSCHLUSS_SIDES_BOTH;
    g->top_edge_offset = 30;
    g->right.end_plate_overhang_top = 20;
    g->left.end_plate_overhang_top = 10;
    const double h = g->column.section.h;
    EXPECT_NEAR(ConnGeo_Head_Angle(g.get(), 0), std::atan2(40.0, h), 1e-12);
    EXPECT_DOUBLE_EQ(ConnGeo_Head_Angle(g.get(), 1), 0.0);
    g->sides = ANSCHLUSS_SIDES_RIGHT;
    EXPECT_DOUBLE_EQ(ConnGeo_Head_Angle(g.get(), 0), 0.0);

    Anschluss_Side &s = g->right;
    EXPECT_DOUBLE_EQ(ConnGeo_Haunch_Depth_At_Face(&s, 0), s.beam.h);
    EXPECT_DOUBLE_EQ(ConnGeo_Axis_Depth_At_Face(&s, 0), s.beam.z_s);
    EXPECT_DOUBLE_EQ(ConnGeo_Inclined_Profile_Depth(&s), s.beam.h);
    s.beam_angle = 60;
    s.inclined = 1;
    EXPECT_NEAR(ConnGeo_Inclined_Profile_Depth(&s), 2 * s.beam.h, 1e-9);
    EXPECT_NEAR(ConnGeo_Axis_Depth_At_Face(&s, 0), 2 * s.beam.z_s, 1e-9);
    s.beam.origin = PROFILE_ORIGIN_IMPORTED;
    EXPECT_DOUBLE_EQ(ConnGeo_Inclined_Profile_Depth(&s), 0.0);

    // a haunch (not on both flanges) deepens the face by L_v (tan a_v - tan a_b)
    Anschluss_Side v = g->left;
    v.haunch_length = 500;
    v.haunch_angle = 5.7;
    v.haunched = 1;
    v.haunch_flange_thickness = 13;
    EXPECT_NEAR(ConnGeo_Haunch_Depth_At_Face(&v, 0),
                v.beam.h - 6.5 / std::cos(5.7 * kRadPerDeg) + 500 * std::tan(5.7 * kRadPerDeg), 1e-9);
    EXPECT_DOUBLE_EQ(ConnGeo_Axis_Depth_At_Face(&v, 1), v.beam.z_s);
}

TEST(ConnGeoJoint, WebPlateDimensionsAndLength) {
    auto g = bracket_geometry();
    Anschluss_Column &col = g->column;
    const Profile_Record &c = col.section;
    col.web_plate_count = 1;
    col.web_plate_weld = 5;
    int present = -1;
    Plate_Record p{};

    // without stiffeners a one-sided beam-to-column plate spans the beam's face depth
    ConnGeo_Web_Plate(g.get(), 0, 0, &present, nullptr, nullptr, &p, 0);
    EXPECT_EQ(present, 1);
    EXPECT_DOUBLE_EQ(p.t, c.t_w);
    EXPECT_NEAR(p.b, ConnGeo_Clear_Web_Depth(&c, 5, c.t_w), 1e-9);
    EXPECT_DOUBLE_EQ(p.l, g->right.face_section.h);

    // between stiffeners: d_st less the welds' legs and the stiffeners' thickness
    col.stiffeners = 1;
    col.stiffener_plate.t = 12;
    col.stiffener_distance = 300;
    EXPECT_NEAR(ConnGeo_Web_Plate_Length(g.get(), 0, 0, 0), 300 - 2 * 5 * std::sqrt(2.0) - 12, 1e-9);
    // never negative, also when the stiffeners stand closer than their own thickness
    col.stiffener_distance = 5;
    EXPECT_DOUBLE_EQ(ConnGeo_Web_Plate_Length(g.get(), 0, 0, 0), 0.0);

    // kind 1 has no column plate
    g->kind = ANSCHLUSS_KIND_SPLICE;
    ConnGeo_Web_Plate(g.get(), 0, 0, &present, nullptr, nullptr, &p, 0);
    EXPECT_EQ(present, 0);
    EXPECT_DOUBLE_EQ(ConnGeo_Web_Plate_Length(g.get(), 0, 0, 0), 0.0);
}

// The plate opposite the side's compression flange: the column's stiffener with its automatic
// width and length, the side's own stiffener in a vertical frame corner, none for a splice; a
// mirrored model takes the same plate, and every output may be left out.
TEST(ConnGeoJoint, IntermediatePlateByKind) {
    auto g = bracket_geometry();
    Anschluss_Column &col = g->column;
    const Profile_Record &c = col.section;
    int present = -1;
    double recess = -1, wf = -1, ww = -1;
    Plate_Record p{};
    ConnGeo_Intermediate_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 0);
    EXPECT_EQ(recess, 0);
    EXPECT_EQ(wf, 0);

    col.stiffeners = 1;
    col.stiffener_plate.t = 12;
    col.stiffener_weld_flange = 6;
    col.stiffener_weld_web = 5;
    col.stiffener_recess = 20;
    for (int mirrored : {0, 1}) {
        ConnGeo_Intermediate_Plate(g.get(), 0, mirrored, &present, &recess, &wf, &ww, &p);
        EXPECT_EQ(present, 1);
        EXPECT_EQ(p.t, 12);
        EXPECT_DOUBLE_EQ(p.b, Profile_Flange_Outstand(&c));
        EXPECT_DOUBLE_EQ(p.l, c.h - c.t_o - c.t_u);
        EXPECT_EQ(recess, 20);
        EXPECT_EQ(wf, 6);
        EXPECT_EQ(ww, 5);
    }
    // given dimensions stay
    col.stiffener_plate.b = 100;
    col.stiffener_plate.l = 200;
    ConnGeo_Intermediate_Plate(g.get(), 0, 0, &present, nullptr, nullptr, nullptr, &p);
    EXPECT_EQ(p.b, 100);
    EXPECT_EQ(p.l, 200);

    // a vertical frame corner: the side's stiffener, not the column's
    g->kind = ANSCHLUSS_KIND_FRAME;
    g->sub_kind = 2;
    g->right.stiffeners = 0;
    ConnGeo_Intermediate_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 0);
    g->right.stiffeners = 1;
    g->right.stiffener_plate.t = 15;
    g->right.stiffener_weld_flange = 7;
    ConnGeo_Intermediate_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 1);
    EXPECT_EQ(p.t, 15);
    EXPECT_EQ(wf, 7);
    EXPECT_DOUBLE_EQ(p.b, Profile_Flange_Outstand(&g->right.beam));

    for (int kind : {int(ANSCHLUSS_KIND_SPLICE), int(ANSCHLUSS_KIND_FRAME)}) {
        g->kind = kind;
        g->sub_kind = 3;
        present = -1;
        ConnGeo_Intermediate_Plate(g.get(), 0, 0, &present, &recess, &wf, &ww, &p);
        EXPECT_EQ(present, 0) << kind;
        EXPECT_EQ(p.t, 0) << kind;
    }
    ConnGeo_Intermediate_Plate(nullptr, 0, 0, &present, &recess, &wf, &ww, &p);
    EXPECT_EQ(present, 0);
    ConnGeo_Intermediate_Plate(g.get(), 5, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The web plate as the web-plate helper completes it, with the throat of its welds.
TEST(ConnGeoJoint, SideStiffenerPlateCarriesTheWebPlateWeld) {
    auto g = bracket_geometry();
    Anschluss_Column &col = g->column;
    int count = -1;
    double a_s = -1;
    Plate_Record p{};
    ConnGeo_Side_Stiffener_Plate(g.get(), 0, 0, &count, &a_s, &p, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(a_s, 0);

    col.web_plate_count = 2;
    col.web_plate_weld = 5;
    col.web_plate.t = 6;
    ConnGeo_Side_Stiffener_Plate(g.get(), 0, 0, &count, &a_s, &p, 0);
    int web_count = -1;
    Plate_Record web{};
    ConnGeo_Web_Plate(g.get(), 0, 0, &web_count, nullptr, nullptr, &web, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(a_s, 5);
    EXPECT_EQ(p.t, 6);
    EXPECT_EQ(p.b, web.b);
    EXPECT_EQ(p.l, web.l);

    // the side's own plate
    g->right.web_plate_count = 1;
    g->right.web_plate_weld = 4;
    ConnGeo_Side_Stiffener_Plate(g.get(), 0, 0, &count, &a_s, &p, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(a_s, 4);
    EXPECT_DOUBLE_EQ(p.t, g->right.beam.t_w);

    // nothing without the count or the plate
    a_s = -1;
    count = 9;
    ConnGeo_Side_Stiffener_Plate(g.get(), 0, 0, &count, &a_s, nullptr, 0);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(a_s, 0);
}

// A column head with beams on both sides, column stiffeners and web plates, as a connection file
// can hold it: the length must stay within the two sides (the sanitizer run watches the reads).
TEST(ConnGeoJoint, TwoSidedColumnHeadWebPlateStaysWithinItsSides) {
    auto g = bracket_geometry();
    g->kind = ANSCHLUSS_KIND_HEAD;
    g->sub_kind = 1;
    g->sides = ANSCHLUSS_SIDES_BOTH;
    g->top_edge_offset = 25;
    Anschluss_Column &col = g->column;
    col.stiffeners = 1;
    col.stiffener_plate.t = 12;
    col.stiffener_distance = 320;
    col.web_plate_count = 2;
    col.web_plate_weld = 4;
    col.column_flag_d = 1;
    g->left.beam_angle = 15;
    g->left.inclined = 1;
    for (int b : {0, 1})
        for (int a : {0, 1}) {
            const double L = ConnGeo_Web_Plate_Length(g.get(), a, b, 0);
            EXPECT_TRUE(std::isfinite(L)) << a << b;
            EXPECT_GE(L, 0.0) << a << b;
            EXPECT_LE(L, 320.0) << a << b;
        }
    int present = 0;
    Plate_Record p{};
    ConnGeo_Web_Plate(g.get(), 1, 1, &present, nullptr, nullptr, &p, 0);
    EXPECT_EQ(present, 2);
    EXPECT_GE(p.l, 0.0);

    // A two-sided frame joint, where the length depends on the side: the shorter one holds.
    g->kind = ANSCHLUSS_KIND_FRAME;
    col.column_flag_e = 1;
    const double both = ConnGeo_Web_Plate_Length(g.get(), 0, 0, 0);
    g->sides = ANSCHLUSS_SIDES_RIGHT;
    const double right = ConnGeo_Web_Plate_Length(g.get(), 0, 0, 0);
    g->sides = ANSCHLUSS_SIDES_LEFT;
    const double left = ConnGeo_Web_Plate_Length(g.get(), 0, 0, 0);
    EXPECT_NE(right, left);
    EXPECT_DOUBLE_EQ(both, std::fmin(right, left));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
