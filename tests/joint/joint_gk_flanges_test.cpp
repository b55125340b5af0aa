// Components 7, 8 and 19 through the dispatcher with the real modules: the beam class
// precondition, the IPE 330 flange value referred to the joint's plane, the triangular rib per
// flange with its flags, the beam web rows and groups, and the flange welds of an inclined beam.
#include "joint_components.h"
#include "joint_component_side.h"

#include "joint_triangular_rib.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Component_Side;
using test_support::Filled_Record;
using test_support::has;

namespace {

// The rib check answers with a chosen utilisation.
double g_rib_U = 0.5;
int fake_rib_check(const Profile_Record *, int, int, int, double, int, const Plate_Record *, double, double, double,
                   double, double, double, double, double *U_max, double *, FILE *, int) {
    *U_max = g_rib_U;
    return 0;
}

struct Rib_Check_Swap {
    Joint_Rib_Check_Fn saved = Joint_Set_Rib_Check(fake_rib_check);
    ~Rib_Check_Swap() { Joint_Set_Rib_Check(saved); }
};

}  // namespace

TEST(JointGkBeamFlange, IPE330ThroughTheDispatcher) {
    Component_Side f;
    f.s().m_d = 0;  // no classification: class 1
    f.s().v_d = 0;
    EXPECT_EQ(f.run(7), 0);
    EXPECT_TRUE(f.computed(7));
    // 593.46 kN with the closed-form W_pl of the rolled section; the section engine's W_pl of the
    // same profile is 0.01 % smaller.
    EXPECT_NEAR(f.k().gk7_f_c_fb_rd[0] * 0.001, 593.46, 0.07);
    EXPECT_NEAR(f.k().gk7_f_c_fb_rd[1] * 0.001, f.k().gk7_f_c_fb_rd[0] * 0.001, 1e-9);

    // With a shear force the plastic shear resistance is kept for the joint.
    Component_Side v;
    v.s().m_d = 0;
    v.s().v_d = 200e3;
    v.run(7);
    EXPECT_GT(v.k().gk7_v_pl_rd, 0);
}

TEST(JointGkBeamFlange, ClassAndInclination) {
    Component_Side f;
    f.s().m_d = 0;
    f.s().v_d = 0;
    f.s().n_d = 0;
    // An inclined beam: the value times cos alpha_b with its line; a straight one writes none.
    f.S().inclined = 1;
    f.S().beam_angle = 10;
    f.model();
    int rc = 1;
    const std::string t = f.listed(7, 1, &rc);
    EXPECT_EQ(rc, 0);
    Component_Side straight;
    straight.s().m_d = straight.s().v_d = 0;
    straight.run(7);
    EXPECT_NEAR(f.k().gk7_f_c_fb_rd[0], straight.k().gk7_f_c_fb_rd[0] * std::cos(10 * kRadPerDeg), 1e-6);
    EXPECT_TRUE(has(t, "bezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r╬/.╬rcos(║╬\\b╬r) = ")) << t;
    Component_Side s;
    const std::string t2 = s.listed(7, 2, &rc);
    EXPECT_FALSE(has(t2, "Betrachtungsebene")) << t2;
    EXPECT_FALSE(has(t2, "Berechnung bezogen auf die Ebene")) << t2;
}

TEST(JointGkBeamFlange, NoClassIsADataError) {
    // The classification finds a class; a record whose class stays 0 cannot be computed. The
    // transformation block is written by the frame, so the precondition is tested on the module.
    Component_Side f;
    Joint_Component_Call call{};
    call.n = 7;
    call.record = f.r.get();
    call.c = &f.r->results[0];
    call.s = &f.s();
    test_support::Listing l;
    call.list = l.f;
    f.k().transform.beam_class = 0;
    EXPECT_EQ(Joint_Basic_Component_Module(7)->preconditions(&call), 1);
    const std::string t = plat::cp850_to_utf8(l.text());
    EXPECT_TRUE(has(t, "Fehler beim Datencheck")) << t;
    EXPECT_TRUE(has(t, "(Querschnittsklasse des Trägers)")) << t;
}

TEST(JointGkBeamFlange, RibPerFlangeWithItsFlags) {
    Rib_Check_Swap swap;
    struct Case {
        int position;
        double U;
        int present_lower, present_upper, ineffective;
        double weld = 5;
    } cases[] = {
        {1, 0.5, 0, 1, 0},       // type 1: the upper flange only
        {2, 0.5, 1, 0, 0},       // type 2: the lower flange only
        {0, 0.5, 1, 1, 0},       // type 0: both
        {0, 1.0008, 1, 1, 0},    // up to 1.001 still passes
        {0, 1.002, 1, 1, 1},     // over-utilised: present but ineffective
        {0, 0.5, 1, 1, 1, 0.0},  // no welds: present, carries nothing
    };
    for (const Case &c : cases) {
        g_rib_U = c.U;
        Component_Side f;
        f.s().m_d = 0;
        f.s().v_d = 0;
        f.S().rib = 1;
        f.S().rib_position = c.position;
        f.S().rib_weld = c.weld;
        test_support::plate(f.S().rib_plate, 10, 60, 60);
        f.model();
        EXPECT_EQ(f.run(7), 0);
        const Anschluss_Component_Results &k = f.k();
        EXPECT_EQ(k.rib_present[0], c.present_lower) << c.position << " " << c.U;
        EXPECT_EQ(k.rib_present[1], c.present_upper) << c.position << " " << c.U;
        EXPECT_EQ(k.rib_ineffective[0], c.present_lower ? c.ineffective : 0) << c.U;
        EXPECT_EQ(k.rib_ineffective[1], c.present_upper ? c.ineffective : 0) << c.U;
        for (int at = 0; at < 2; ++at) {
            const bool adds = k.rib_present[at] && !k.rib_ineffective[at];
            EXPECT_EQ(k.gk7_f_c_fb_rd[at] > 593.46e3 + 1, adds) << c.position << " " << at;
        }
    }
}

TEST(JointGkBeamWeb, RowsGroupsAndPreconditions) {
    // A welded side has no tension rows: nothing stored.
    Component_Side w(ANSCHLUSS_WELDED);
    w.s().tension_bolt_rows = w.s().elastic_rows = 0;
    EXPECT_EQ(w.run(8), 0);
    EXPECT_FALSE(w.computed(8));
    EXPECT_EQ(w.k().gk8_row[0], 0);

    // Without component 5 the note, nothing else.
    Component_Side f;
    EXPECT_EQ(f.run(8), 0);
    EXPECT_FALSE(f.computed(8));

    // Row 1 lies in the upper overhang and gets no value; row 2 (t_w 8, b_eff 100, S235) 188 kN,
    // named by its number.
    Component_Side g;
    g.S().face_section.t_w = 8;
    g.model();
    g.s().status |= 1 << 4;
    g.k().gk5_l_eff[0] = 120;
    g.k().gk5_l_eff[1] = 100;
    int rc = 1;
    const std::string t = g.listed(8, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(g.computed(8));
    EXPECT_EQ(g.k().gk8_row[0], 0);
    EXPECT_NEAR(g.k().gk8_row[1] * 0.001, 188.00, 1e-9);
    EXPECT_TRUE(has(t, "F╬\\t,wb,Rd,2╬r = 188.00 kN")) << t;

    // Every row skipped: the line of no row between the flanges.
    Component_Side n;
    n.s().tension_bolt_rows = n.s().elastic_rows = 1;
    n.s().status |= 1 << 4;
    n.k().gk5_l_eff[0] = 100;
    const std::string t2 = n.listed(8, 1, &rc);
    EXPECT_TRUE(has(t2, "keine Schraubenreihe zwischen den Trägerflanschen vorhanden\n")) << t2;
}

TEST(JointGkBeamWeb, GroupModeOneTakesTheExcessFromTheLowestRows) {
    // Rows 2 to 4 of a flush plate in one group; the web's group value (b_eff 150, t_w 8:
    // 282 kN) is below the rows' sum (3 x 188 kN): the excess 282 kN comes off row 4, then row 3.
    Component_Side g;
    g.S().face_section.t_w = 8;
    g.S().rows = 4;
    g.S().edge_top = 100;  // below the upper flange
    g.S().pitch[2] = 80;
    g.S().row_bolts[3] = 2;
    g.model();
    g.s().tension_bolt_rows = g.s().elastic_rows = 4;
    g.r->geometry.auto_groups = 1;
    g.r->geometry.group_reference = 1;
    g.s().status |= 1 << 4;
    for (int i = 0; i < 4; ++i) {
        g.k().gk5_l_eff[i] = 100;
        g.k().gk5_row[i] = 500e3;
    }
    g.k().gk5_group_rows[0][0] = 1;
    g.k().gk5_group_rows[0][1] = 3;
    g.k().gk5_group_l_eff[0] = 150;
    for (int i = 1; i < ANSCHLUSS_RESULT_GROUPS; ++i) g.k().gk5_group_rows[i][0] = g.k().gk5_group_rows[i][1] = -1;
    int rc = 1;
    const std::string t = g.listed(8, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NEAR(g.k().gk8_group[0], 282e3, 1e-6);
    EXPECT_NEAR(g.k().gk8_row[0], 188e3, 1e-6);
    EXPECT_NEAR(g.k().gk8_row[1], 188e3, 1e-6);
    EXPECT_NEAR(g.k().gk8_row[2], 94e3, 1e-6);
    EXPECT_NEAR(g.k().gk8_row[3], 0, 1e-6);
    EXPECT_TRUE(has(t, "einschl. Schraubengruppen, mit Gk 5, je Schraubenreihe")) << t;

    // Mixed four- and two-bolt rows form no group.
    g.S().bolts_per_row = 4;
    g.S().row_bolts[0] = 4;
    g.model();
    g.k().gk8_group[0] = 0;
    g.run(8);
    EXPECT_EQ(g.k().gk8_group[0], 0);
}

TEST(JointGkWelds, OnlyInclinedWeldsCount) {
    Component_Side f;
    int rc = 1;
    std::string t = f.listed(19, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(t.find("Trägerflansch"), std::string::npos) << t;
    EXPECT_FALSE(f.computed(19));

    f.S().weld_bottom.angle = 80;
    f.model();
    t = f.listed(19, 1, &rc);
    EXPECT_EQ(rc, 0) << t;
    EXPECT_TRUE(has(t, "Trägerflansch mit Druck")) << t;
    EXPECT_FALSE(has(t, "Trägerflansch mit Zug")) << t;
    EXPECT_TRUE(f.computed(19));
    EXPECT_EQ(f.k().gk19_f_w_rd, 0);
    EXPECT_GT(f.k().gk19_f_w_rd_lower, 0);

    // A full-penetration butt weld: throat = plate thickness, l_w = b without the corners.
    Component_Side b;
    b.S().weld_top.angle = 80;
    b.S().weld_top.kind = WELD_BUTT;
    b.S().weld_top.full_pen = 1;
    b.model();
    t = b.listed(19, 2, &rc);
    EXPECT_TRUE(has(t, "Nahtlänge l╬\\w╬r = b╬\\f╬r = 160.0 mm")) << t;

    // A weld whose check fails is a data error, not a computed weld without resistance.
    Component_Side e;
    e.S().weld_top.angle = 80;
    e.S().face_section.t_o = 0;  // no flange plate to weld
    e.model();
    t = e.listed(19, 1, &rc);
    EXPECT_EQ(rc, 1) << t;
    EXPECT_TRUE(has(t, "Fehler beim Datencheck")) << t;
    EXPECT_FALSE(e.computed(19));
}

}  // namespace BRACKET_TEST_FILE_ID
