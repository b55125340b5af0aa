// Line model of member sections read back from the engine: nodes, thicknesses and roundings of
// the section types, the stress points' lines, and the stiffeners and bolt holes that split webs
// and flanges (the values are the worked cases of the section-model notes, in mm).
#include "qclass_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace qclass_test;

// Builds the engine's line model for one section after another and checks the lines read back from
// it. Each case fills a profile record, sometimes with stiffeners, holes or stress points, calls
// QClass_Build_Line_Model and then compares the result in mm. The model lives in one shared engine
// state that a build replaces, so a test has to read its lines before it builds the next section.
// The first tests cover bare sections and the point lookup; the additions tests check how
// stiffeners and holes cut webs and flanges into pieces.
struct Expected_Line {
    int id;
    double ya, za, yb, zb, t;
    // The first two values belong to end a and the last two to end b, one for each side of the
    // line. Half 1 of the rolled I's top flange runs from tip to web with {0, 17, 0, 15}: toe 17
    // at the tip, root 15 at the web. The opposite half swaps the two values within each pair.
    double r[4];
};

// The expect list may name just some of the lines; line_count checks the total, so an extra or
// lost line still shows.
struct Model_Case {
    const char *name;
    Profile_Record p;
    int mirror;
    int line_count;
    std::vector<Expected_Line> expect;
};

// The four radii all differ, so a mix-up of top and bottom or of root and toe changes an expected
// value.
Profile_Record rolled_i() {
    Profile_Record p = section(4, 300, 8, 160, 12, 200, 14);
    p.rolled = 1;
    p.r_top = 15;
    p.r_bottom = 16;
    p.r2_top = 17;
    p.r2_bottom = 18;
    return p;
}

// Keeps the radii of rolled_i on purpose: with rolled = 0 the expected roundings are all zero, so
// neither the leftover radii nor the weld throats may reach the lines.
Profile_Record welded_i() {
    Profile_Record p = rolled_i();
    p.rolled = 0;
    p.a_top = 5;
    p.a_bottom = 6;
    return p;
}

// One toe size serves both legs. The mirrored case reuses this record and expects the signs of y
// and the sides of the roundings to swap, while z and the line ends stay.
Profile_Record angle() {
    Profile_Record p = section(3, 200, 10, 150, 10);
    p.rolled = 1;
    p.r_top = 12;
    p.r2_top = p.r2_bottom = 6;
    return p;
}

TEST(LineModel, SectionTypes) {
    // Half of b_u less half the web's thickness measured horizontally. The web leans by (200 -
    // 160) / 2 = 20 over 300, so at the bottom flange's axis, 294 further along, it has moved 294
    // * 20 / 300 = 19.6 inwards, which gives the 76.391 of the lower nodes.
    const double yb = 100 - 8 / std::cos(std::atan(20.0 / 300)) / 2;  // 95.991
    Profile_Record channel = section(12, 300, 8, 160, 12, 999, 99);
    const Model_Case cases[] = {
        {"rolled I",
         rolled_i(),
         0,
         5,
         {{1, 80, 6, 0, 6, 12, {0, 17, 0, 15}},
          {2, -80, 6, 0, 6, 12, {17, 0, 15, 0}},
          {3, 100, 293, 0, 293, 14, {18, 0, 16, 0}},
          {4, -100, 293, 0, 293, 14, {0, 18, 0, 16}},
          {5, 0, 6, 0, 293, 8, {15, 15, 16, 16}}}},
        {"welded I", welded_i(), 0, 5, {{1, 80, 6, 0, 6, 12, {0, 0, 0, 0}}, {5, 0, 6, 0, 293, 8, {0, 0, 0, 0}}}},
        {"flat bar", section(1, 100, 30, 0, 0), 0, 1, {{1, 0, 0, 0, 100, 30, {0, 0, 0, 0}}}},
        {"round bar 300",
         section(2, 300, 0, 0, 0),
         0,
         32,
         {{1, 0, 75, 75 * std::sin(kPi / 16), 75 * std::cos(kPi / 16), 150, {0, 0, 0, 0}},
          {32, 75 * std::sin(31 * kPi / 16), 75 * std::cos(31 * kPi / 16), 0, 75, 150, {0, 0, 0, 0}}}},
        {"tube 300 x 8", section(9, 300, 8, 0, 0), 0, 32, {{1, 0, 146, 146 * std::sin(kPi / 16), 146 * std::cos(kPi / 16), 8, {0, 0, 0, 0}}}},
        {"angle",
         angle(),
         0,
         2,
         {{1, -75, 195, 70, 195, 10, {0, 6, 0, 12}}, {2, 70, 0, 70, 195, 10, {6, 0, 12, 0}}}},
        {"mirrored angle",
         angle(),
         1,
         2,
         {{1, 75, 195, -70, 195, 10, {6, 0, 12, 0}}, {2, -70, 0, -70, 195, 10, {0, 6, 0, 12}}}},
        {"channel takes b_o and t_fo for both flanges",
         channel,
         0,
         3,
         {{1, -80, 6, 76, 6, 12, {0, 0, 0, 0}}, {2, -80, 294, 76, 294, 12, {0, 0, 0, 0}}, {3, 76, 6, 76, 294, 8, {0, 0, 0, 0}}}},
        {"trapezoid",
         section(17, 300, 8, 160, 12, 200),
         0,
         3,
         {{1, -yb, 300, -(yb - 19.6), 6, 8, {0, 0, 0, 0}},
          {2, -(yb - 19.6), 6, yb - 19.6, 6, 12, {0, 0, 0, 0}},
          {3, yb - 19.6, 6, yb, 300, 8, {0, 0, 0, 0}}}},
        {"T", section(11, 200, 10, 150, 12), 0, 3, {{3, 0, 6, 0, 200, 10, {0, 0, 0, 0}}}},
        {"box girder",
         [] {
             // Overhangs count from the outer face of the web: at the top 300 / 2 + 30 = 180 is
             // the tip, while the web's axis lies at 150 - 5 = 145. At the bottom the web's axis
             // is at 200 - 5 = 195, so the webs lean.
             Profile_Record b = section(16, 500, 10, 300, 20, 400, 20);
             b.overhang_top = 30;
             b.overhang_bottom = 40;
             return b;
         }(),
         0,
         8,
         {{1, 180, 10, 145, 10, 20, {0, 0, 0, 0}},
          {7, 145, 10, 195, 490, 10, {0, 0, 0, 0}},
          {8, -145, 10, -195, 490, 10, {0, 0, 0, 0}}}},
    };
    for (const Model_Case &c : cases) {
        SCOPED_TRACE(c.name);
        QClass_Build_Line_Model(&c.p, nullptr, nullptr, c.mirror, 0, nullptr);
        const std::vector<Line> ls = lines();
        EXPECT_EQ(static_cast<int>(ls.size()), c.line_count);
        for (const Expected_Line &e : c.expect) {
            const Line *l = line(ls, e.id);
            // The assertion guards the dereferences below; a missing line ends the whole test, and
            // the remaining cases do not run.
            ASSERT_NE(l, nullptr) << e.id;
            EXPECT_NEAR(l->ya, e.ya, 1e-3) << "line " << e.id;
            EXPECT_NEAR(l->za, e.za, 1e-3) << "line " << e.id;
            EXPECT_NEAR(l->yb, e.yb, 1e-3) << "line " << e.id;
            EXPECT_NEAR(l->zb, e.zb, 1e-3) << "line " << e.id;
            EXPECT_NEAR(l->t, e.t, 1e-9) << "line " << e.id;
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(l->r[k], e.r[k], 1e-9) << "line " << e.id << " radius " << k;
        }
    }
}

// The other tests read lines in mm through the helpers; this one goes to the engine's own nodes.
// The round bar of 300 becomes a ring of axis radius 7.5 cm and thickness 15 cm, which fills the
// full disc.
TEST(LineModel, EngineUnitsAreCentimetres) {
    // the figures of the round bar and the trapezoid as the engine holds them
    Profile_Record round = section(2, 300, 0, 0, 0);
    QClass_Build_Line_Model(&round, nullptr, nullptr, 0, 0, nullptr);
    const DWQB_Line *l1 = DWQB_Find_Line(1);
    ASSERT_NE(l1, nullptr);
    // l1 points into the engine's model, so it is read before the trapezoid's build replaces that
    // model.
    EXPECT_DOUBLE_EQ(l1->t_a, 15.0);
    EXPECT_NEAR(l1->node_a->y, 0.0, 1e-12);
    EXPECT_NEAR(l1->node_a->z, 7.5, 1e-12);
    Profile_Record trap = section(17, 300, 8, 160, 12, 200);
    QClass_Build_Line_Model(&trap, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(DWQB_Find_Line(3)->node_b->y, 9.5991, 1e-4);
    EXPECT_NEAR(DWQB_Find_Line(3)->node_a->y, 7.6391, 1e-4);
    EXPECT_EQ(DWQB_Compute(), 0);
}

TEST(LineModel, ImportedAndUnsetSectionsBuildNothing) {
    Profile_Record p = rolled_i();
    QClass_Build_Line_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    // Makes sure there are lines to lose; otherwise the empty list after the type-0 section would
    // prove nothing.
    ASSERT_NE(DWQB_State_Data.line_head, nullptr);
    Profile_Record none = section(0, 300, 8, 160, 12);
    QClass_Build_Line_Model(&none, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(DWQB_State_Data.line_head, nullptr);
    // an imported section leaves the engine as it was (its values come from its descriptor)
    QClass_Build_Line_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    p.origin = PROFILE_ORIGIN_IMPORTED;
    QClass_Build_Line_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    // Five lines are those of the preceding build: the imported record neither cleared them nor
    // added its own.
    EXPECT_EQ(lines().size(), 5u);
}

// A flange point must lie within the flange's width, and a web point between the inner faces of
// the flanges, 12 and 300 - 14 = 286, with both limits included. A point that fits no line gets 0.
TEST(LineModel, StressPointsFindTheirLines) {
    struct Point_Case {
        int type;
        int flags;
        double y, z;
        int line;
    } cases[] = {
        {4, QCLASS_PART_TOP_FLANGE, 0, 6, 2},        // y = 0 belongs to both halves: the later one keeps it
        {4, QCLASS_PART_TOP_FLANGE, 0.01, 6, 1},
        {4, QCLASS_PART_TOP_FLANGE, -80, 6, 2},
        {4, QCLASS_PART_TOP_FLANGE, 80.5, 6, 0},     // beyond the tip
        {4, QCLASS_PART_BOTTOM_FLANGE, 50, 293, 3},
        {4, QCLASS_PART_BOTTOM_FLANGE, -50, 293, 4},
        {4, QCLASS_PART_WEB, 0, 12 - 0.01, 0},      // inside the flange
        {4, QCLASS_PART_WEB, 0, 12, 5},
        {4, QCLASS_PART_WEB, 0, 286, 5},
        {4, QCLASS_PART_WEB, 0, 286.01, 0},
        {4, QCLASS_PART_TOP_FLANGE | QCLASS_PART_WEB, 0, 150, 5},
        {12, QCLASS_PART_BOTTOM_FLANGE, 0, 294, 2},
        {12, QCLASS_PART_WEB, 76, 150, 3},
        {8, QCLASS_PART_SECOND_WEB, -76, 150, 4},
        {1, QCLASS_PART_WEB, 0, 100, 1},
        {2, QCLASS_PART_WEB, 0, 0, 0},               // round bars carry no points
        {16, QCLASS_PART_WEB, 145, 100, 0},
    };
    for (const Point_Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " flags " << c.flags << " at " << c.y << ", " << c.z);
        Profile_Record p =
            c.type == PROFILE_FLAT ? section(PROFILE_FLAT, 100, 30, 0, 0) : section(c.type, 300, 8, 160, 12, 200, 14);
        // The line number starts at 77, which no case expects, so a result of 0 shows that the
        // build wrote it and did not merely leave it alone.
        QClass_Stress_Point pt{1, c.flags, 77, c.y, c.z, 0, 0, 0};
        QClass_Build_Line_Model(&p, nullptr, nullptr, 0, 1, &pt);
        EXPECT_EQ(pt.line_id, c.line);
    }
    // an empty entry is left alone
    Profile_Record p = rolled_i();
    QClass_Stress_Point empty{-1, QCLASS_PART_WEB, 77, 0, 150, 0, 0, 0};
    QClass_Build_Line_Model(&p, nullptr, nullptr, 0, 1, &empty);
    EXPECT_EQ(empty.line_id, 77);
}

// ---- stiffeners and holes -----------------------------------------------------------------

struct Additions {
    // Index 0 holds the additions of the web and index 1 those of the top flange, for stiffeners
    // and holes alike.
    QClass_Stiffener_Set st[3];
    QClass_Hole_Row holes[3];
    Additions() {
        std::memset(st, 0, sizeof st);
        std::memset(holes, 0, sizeof holes);
        // Has to follow the memset, which would otherwise wipe what Profile_Clear sets in the
        // sections.
        for (QClass_Stiffener_Set &s : st) Profile_Clear(&s.section);
    }
    // The first position counts from the inner face of the top flange and each later one from the
    // stiffener before it: {50, 100} on the girder gives 12 + 50 = 62 and 62 + 100 = 162. The list
    // must fit the position array, since the loop does not check.
    void web_stiffeners(const Profile_Record &sec, std::initializer_list<double> pos, int side) {
        st[0].section = sec;
        st[0].count = 0;
        for (double v : pos) st[0].position[st[0].count++] = v;
        st[0].side = side;
    }
    // Takes pairs of diameter and position. Unlike stiffeners, web holes are placed by their own
    // depth from the section's top edge, and flange holes by their distance from the tip. Unused
    // entries keep the zero diameter from the constructor, which ends the row.
    void add_holes(int part, std::initializer_list<std::pair<double, double>> hs) {
        int k = 0;
        for (auto &h : hs) {
            holes[part].diameter[k] = h.first;
            holes[part].position[k++] = h.second;
        }
    }
};

// The plates of rolled_i without roundings. Flange axes lie at 6 and 300 - 7 = 293, where the web
// line starts and ends.
Profile_Record girder() { return section(4, 300, 8, 160, 12, 200, 14); }

// Horizontal lines at depth z, as [y_a, y_b] pairs.
std::vector<std::pair<double, double>> horizontal_at(const std::vector<Line> &ls, double z) {
    // Pairs keep the order of the lines and their direction, so {0, -104} is not the same as
    // {-104, 0} and the comparisons also fix which end is a.
    std::vector<std::pair<double, double>> out;
    for (const Line &l : ls)
        if (near(l.za, z) && near(l.zb, z)) out.push_back({l.ya, l.yb});
    return out;
}

// Side 0 puts the stiffener at positive y, 1 at negative y, 2 on both, and 3 draws none but still
// splits the web. The line starts on the web's axis and ends at half the web plus the plate: 4 +
// 100 = 104.
TEST(LineModelAdditions, FlatWebStiffenersBySide) {
    const Profile_Record flat = section(1, 100, 10, 0, 0);
    struct Side_Case {
        int side;
        std::vector<std::pair<double, double>> at62;
    } cases[] = {
        {0, {{0, 104}}},
        {1, {{0, -104}}},
        {2, {{0, 104}, {0, -104}}},
        {3, {}},
    };
    for (const Side_Case &c : cases) {
        SCOPED_TRACE(c.side);
        Additions a;
        a.web_stiffeners(flat, {50, 100}, c.side);
        const Profile_Record g = girder();
        QClass_Build_Line_Model(&g, a.st, a.holes, 0, 0, nullptr);
        const std::vector<Line> ls = lines();
        EXPECT_EQ(horizontal_at(ls, 62), c.at62);
        EXPECT_EQ(horizontal_at(ls, 162), c.at62);
        for (const Line &l : ls) {
            // The second condition leaves out the web piece that starts at 62, which is vertical
            // and has the web's thickness of 8.
            if (near(l.za, 62) && !near(l.ya, l.yb)) {
                EXPECT_DOUBLE_EQ(l.t, 10);
            }
        }
        // the web is split at both stiffeners whatever the side, and keeps its thickness
        const std::vector<std::pair<double, double>> web = {{6, 62}, {62, 162}, {162, 293}};
        EXPECT_EQ(web_pieces(ls), web);
        // the girder's roundings stay at the web's ends only
        EXPECT_EQ(DWQB_Compute(), 0);
    }
}

TEST(LineModelAdditions, WebHolesOnePerSegment) {
    const Profile_Record flat = section(1, 100, 10, 0, 0);
    Additions a;
    a.web_stiffeners(flat, {50, 100}, 0);
    // The holes at 30, 120 and 200 fall into the pieces 6 to 62, 62 to 162 and 162 to 293; 250
    // lies in the last one, which already has its hole. A hole removes its diameter around its
    // centre, so 30 leaves 25 to 35 open.
    a.add_holes(0, {{10, 30}, {10, 120}, {10, 200}, {10, 250}});
    const Profile_Record g = girder();
    QClass_Build_Line_Model(&g, a.st, a.holes, 0, 0, nullptr);
    const std::vector<std::pair<double, double>> with_stiffeners = {{6, 25},    {35, 62},   {62, 115},
                                                                    {125, 162}, {162, 195}, {205, 293}};
    EXPECT_EQ(web_pieces(lines()), with_stiffeners);  // the fourth hole has no segment of its own

    Additions b;
    // Without stiffeners the web is a single segment, so just the hole at 30 is cut and those at
    // 120 and 200 are dropped.
    b.add_holes(0, {{10, 30}, {10, 120}, {10, 200}});
    QClass_Build_Line_Model(&g, b.st, b.holes, 0, 0, nullptr);
    const std::vector<std::pair<double, double>> without = {{6, 25}, {35, 293}};
    EXPECT_EQ(web_pieces(lines()), without);

    // a row ends at its first empty diameter
    Additions c;
    // Side 3 supplies the splits alone. The hole at 200 would have the third segment to itself, so
    // that piece staying whole shows that the row stopped at the zero diameter.
    c.web_stiffeners(flat, {50, 100}, 3);
    c.add_holes(0, {{10, 30}, {0, 120}, {10, 200}});
    QClass_Build_Line_Model(&g, c.st, c.holes, 0, 0, nullptr);
    const std::vector<std::pair<double, double>> ended = {{6, 25}, {35, 62}, {62, 162}, {162, 293}};
    EXPECT_EQ(web_pieces(lines()), ended);
}

TEST(LineModelAdditions, FlangeHolesAndStiffenersOnBothHalves) {
    Additions a;
    // The hole is centred 80 - 20 = 60 from the web's axis, which opens 65 to 55, and it is
    // repeated on the other half.
    a.add_holes(1, {{10, 20}});
    const Profile_Record g = girder();
    QClass_Build_Line_Model(&g, a.st, a.holes, 0, 0, nullptr);
    std::vector<std::pair<double, double>> top = horizontal_at(lines(), 6);
    const std::vector<std::pair<double, double>> pieces = {{80, 65}, {55, 0}, {-80, -65}, {-55, 0}};
    EXPECT_EQ(top, pieces);

    // a flat stiffener 50 x 10 at 30 from the tips stands below the top flange on both halves
    Additions b;
    b.st[1].count = 1;
    b.st[1].section = section(1, 50, 10, 0, 0);
    b.st[1].position[0] = 30;
    QClass_Build_Line_Model(&g, b.st, b.holes, 0, 0, nullptr);
    const std::vector<Line> ls = lines();
    int found = 0;
    // The stiffener stands at 80 - 30 = 50 on either side and starts on the flange's axis, so it
    // runs through half the flange, 6, and then its own 50.
    for (const Line &l : ls)
        if (near(l.za, 6) && near(l.zb, 6 + 6 + 50) && near(l.ya, l.yb) && near(std::fabs(l.ya), 50)) ++found;
    EXPECT_EQ(found, 2);
    const std::vector<std::pair<double, double>> split = {{80, 50}, {50, 0}, {-80, -50}, {-50, 0}};
    EXPECT_EQ(horizontal_at(ls, 6), split);
    EXPECT_EQ(DWQB_Compute(), 0);
}

TEST(LineModelAdditions, ClosedCellStiffeners) {
    // U 100 x 60 (t_ws 10, t_fs 8) at 50 on a web of 8 below a 12 mm flange
    Additions a;
    // The position gives the middle of the U, 12 + 50 = 62. Its two legs lie 50 - 8 / 2 = 46 above
    // and below, which splits the web at 16 and 108.
    Profile_Record u = section(12, 100, 10, 60, 8);
    a.web_stiffeners(u, {50}, 0);
    const Profile_Record g = girder();
    QClass_Build_Line_Model(&g, a.st, a.holes, 0, 0, nullptr);
    std::vector<Line> ls = lines();
    const std::vector<std::pair<double, double>> web = {{6, 16}, {16, 108}, {108, 293}};
    EXPECT_EQ(web_pieces(ls), web);
    const std::vector<std::pair<double, double>> outer = {{16, 108}};
    EXPECT_EQ(web_pieces(ls, 60), outer);
    EXPECT_EQ(horizontal_at(ls, 16).size(), 1u);
    EXPECT_EQ(horizontal_at(ls, 108).size(), 1u);
    EXPECT_EQ(DWQB_Compute(), 0);

    // trapezoid h_s 100, t_ws 6, b_s 80, t_fs 9, b_us 200 at 50
    Additions b;
    // The feet sit where the leg axes meet the web's axis: half of 200, less 3.499 for half the
    // slanted leg, plus 4 * 0.6 = 2.4 for the way from the web's face to its axis, gives 98.901
    // either side of 62. At the outer plate, y = 4 + 100 - 4.5 = 99.5, the legs have closed in by
    // 59.7 to 39.201.
    b.web_stiffeners(section(17, 100, 6, 80, 9, 200), {50}, 0);
    QClass_Build_Line_Model(&g, b.st, b.holes, 0, 0, nullptr);
    ls = lines();
    const std::vector<std::pair<double, double>> got = web_pieces(ls);
    // Guards the fixed indices into got below.
    ASSERT_EQ(got.size(), 3u);
    const std::vector<std::pair<double, double>> plate = web_pieces(ls, 99.5);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_NEAR(plate[0].first, 22.799, 1e-3);
    EXPECT_NEAR(plate[0].second, 101.201, 1e-3);
    EXPECT_NEAR(got[0].first, -36.901, 1e-3);  // the upper foot lies above the web's start
    EXPECT_NEAR(got[1].second, 160.901, 1e-3);
    EXPECT_NEAR(got[2].first, 160.901, 1e-3);
}

TEST(LineModelAdditions, AdditionsChangeTheValuesAsTheirAreas) {
    const Profile_Record g = girder();
    QClass_Build_Line_Model(&g, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(DWQB_Compute(), 0);
    // The engine's area is in cm², hence the factor 100 to mm².
    const double plain = DWQB_State_Data.result[0] * 100;
    // two flat stiffeners 100 x 10 on both sides add about 4 x 1000 mm², three holes of 10 in
    // the 8 mm web take 240 mm² away
    Additions a;
    // The stiffeners also provide the three web segments that the holes need; on an unsplit web
    // only the first hole would count.
    a.web_stiffeners(section(1, 100, 10, 0, 0), {50, 100}, 2);
    a.add_holes(0, {{10, 30}, {10, 120}, {10, 200}});
    QClass_Build_Line_Model(&g, a.st, a.holes, 0, 0, nullptr);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(DWQB_State_Data.result[0] * 100 - plain, 4000 - 240, 40);
}

TEST(LineModelAdditions, BoxGirderStiffenersPointInwardsOnBothWebs) {
    Profile_Record box = section(16, 500, 10, 300, 20, 300, 20);
    Additions a;
    // Side 0 means inwards here: from the axes at ±145 the plates run to 145 - 5 - 80 = 60. Depths
    // start below the 20 mm flange, giving 120 and 220.
    a.web_stiffeners(section(1, 80, 10, 0, 0), {100, 100}, 0);
    a.add_holes(0, {{10, 50}, {10, 200}, {10, 400}});
    QClass_Build_Line_Model(&box, a.st, a.holes, 0, 0, nullptr);
    const std::vector<Line> ls = lines();
    const std::vector<std::pair<double, double>> right = {{145, 60}, {-145, -60}};
    EXPECT_EQ(horizontal_at(ls, 120), right);
    const std::vector<std::pair<double, double>> web = {{10, 45}, {55, 120}, {120, 195}, {205, 220}, {220, 395}, {405, 490}};
    // Both webs receive the same splits and holes, with one hole in each of the three segments.
    EXPECT_EQ(web_pieces(ls, 145), web);
    EXPECT_EQ(web_pieces(ls, -145), web);
    EXPECT_EQ(DWQB_Compute(), 0);
}

TEST(LineModelAdditions, CountsBeyondTheArraysBuildNothing) {
    Additions a;
    // A single count that is too large, even on a flange without other data, makes the build leave
    // the model empty instead of using part of the input.
    a.st[1].count = 200;
    const Profile_Record g = girder();
    QClass_Build_Line_Model(&g, a.st, a.holes, 0, 0, nullptr);
    EXPECT_EQ(DWQB_State_Data.line_head, nullptr);
    QClass_Stress_Point pts[QCLASS_POINT_SLOTS] = {};
    QClass_Build_Line_Model(&g, nullptr, nullptr, 0, 50, pts);
    EXPECT_EQ(DWQB_State_Data.line_head, nullptr);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
