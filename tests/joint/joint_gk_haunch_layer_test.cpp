// Components 20 and 15 through the dispatcher with the real modules: the haunch angles and length
// in the viewing plane, the haunch on both flanges without a component-7 pass, the class
// precondition, and the separation layer only on a layer of an end plate, with the shear term of
// the characteristic moment.
#include "joint_components.h"
#include "joint_component_side.h"

#include "gk15_layer.h"
#include "gk20_haunch.h"
#include "program_state.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Component_Side;
using test_support::Filled_Record;
using test_support::has;

namespace {

// A haunch under the IPE 330: 1000 mm long, its flange 160 x 11.5 at 20 degrees, web 7.5.
void haunch(Component_Side &f, double alpha_b) {
    Anschluss_Side &S = f.S();
    S.haunched = 1;
    S.haunch_angle = 20;
    S.haunch_length = 1000;
    S.haunch_web_thickness = 7.5;
    S.haunch_flange_width = 160;
    S.haunch_flange_thickness = 11.5;
    S.haunch_weld = 5;
    S.inclined = alpha_b != 0;
    S.beam_angle = alpha_b;
    f.model();
    f.k().transform.beam_class = 1;
    f.s().m_d = 0;
    f.s().v_d = 0;
}

}  // namespace

TEST(JointGkHaunch, AnglesAndLengthInTheViewingPlane) {
    Component_Side straight;
    haunch(straight, 0);
    {
        Filled_Record<Gk20_Record> k(straight, 20);
        EXPECT_EQ(k.r.alpha_v, 20);
        EXPECT_EQ(k.r.L_v, 1000);
        EXPECT_NEAR(k.r.s_v, 5 * std::sqrt(2.0), 1e-12);
        EXPECT_EQ(k.r.t_wv, 7.5);
    }
    Component_Side inclined;
    haunch(inclined, 5);
    Filled_Record<Gk20_Record> k(inclined, 20);
    const double b = 5 * kRadPerDeg;
    EXPECT_NEAR(k.r.alpha_v, 15, 1e-12);
    EXPECT_NEAR(k.r.L_v, 1000 / std::cos(b) - 330 * std::tan(b), 1e-9);
}

TEST(JointGkHaunch, BothFlangesOrComponent7ForTheOther) {
    Component_Side one;
    haunch(one, 0);
    int rc = 1;
    std::string t = one.listed(20, 1, &rc);
    EXPECT_TRUE(one.computed(20)) << t;
    EXPECT_FALSE(has(t, "Transformation in die Betrachtungsebene")) << t;
    EXPECT_TRUE(has(t, "(Gk 7):")) << t;
    EXPECT_GT(one.k().gk20_f_c_v_rd[1], 0) << t;
    EXPECT_FALSE(one.computed(7)) << "the other flange sets no bit of component 7";

    Component_Side both;
    haunch(both, 0);
    both.S().haunch_both_flanges = 1;
    both.model();
    t = both.listed(20, 1, &rc);
    EXPECT_FALSE(has(t, "(Gk 7)")) << t;
    EXPECT_EQ(both.k().gk20_f_c_v_rd[1], both.k().gk20_f_c_v_rd[0]);
}

// From program kind 2 an inclined beam's haunch is referred to the joint's plane by cos alpha_v, and
// its other flange is computed perpendicular to the beam on a section with the haunch (referred back
// by cos alpha_b), with the compressed flange's welds when the local weld-resistance switch is set.
TEST(JointGkHaunch, ProgramKind2ComputesAcrossTheBeam) {
    const int kept = Anschluss_Program_Kind;
    auto run = [&](int kind, double alpha_b, int welds, std::string *text) {
        auto f = std::make_unique<Component_Side>();
        haunch(*f, alpha_b);
        f->r->geometry.geometry_switch_h = welds;
        f->S().weld_top.a = 3;
        f->model();
        Anschluss_Program_Kind = kind;
        int rc = 1;
        *text = f->listed(20, 2, &rc);
        Anschluss_Program_Kind = kept;
        EXPECT_EQ(rc, 0) << *text;
        return f;
    };
    std::string t0, t2, t0s, t2s, tw;
    auto below = run(0, 5, 0, &t0), kind2 = run(2, 5, 0, &t2), straight0 = run(0, 0, 0, &t0s),
         straight = run(2, 0, 0, &t2s), welded = run(2, 5, 1, &tw);
    const double b = 5 * kRadPerDeg, v = 20 * kRadPerDeg, vg = 15 * kRadPerDeg;
    // the haunched flange: kind 0 F cos a_v / cos a_v,Gk20, kind 2 F cos a_v
    EXPECT_NEAR(kind2->k().gk20_f_c_v_rd[0] / below->k().gk20_f_c_v_rd[0], std::cos(vg), 1e-9);
    EXPECT_TRUE(has(t2, "Tragfähigkeit bezogen auf die Anschlussebene╬r F╬\\c,v,Rd╬r╬/.╬rcos(║╬\\v╬r) = ")) << t2;
    EXPECT_FALSE(has(t2, "Rücktransformation")) << t2;
    EXPECT_TRUE(has(t0, "Rücktransformation")) << t0;
    // the other flange across the beam: deeper by tan(a_v,Gk20) L_v,Gk20, referred back by cos a_b
    const double L = 1000 / std::cos(b) - 330 * std::tan(b);
    char depth[64];
    std::snprintf(depth, sizeof depth, "h = %.1lf mm", 330 + std::tan(vg) * L);
    EXPECT_TRUE(has(t2, depth)) << t2;
    EXPECT_TRUE(has(t2, "Berechnung bezogen auf die Ebene senkrecht zum Träger")) << t2;
    EXPECT_TRUE(has(t2, "cos(║╬\\b╬r) = ")) << t2;
    EXPECT_GT(kind2->k().gk20_f_c_v_rd[1], 0);
    EXPECT_FALSE(has(t0, "senkrecht zum Träger")) << t0;
    // a straight beam keeps the other flange's section in the joint's plane; its haunched flange
    // is referred to the joint's plane by cos a_v from kind 2 only
    EXPECT_FALSE(has(t2s, "senkrecht zum Träger")) << t2s;
    EXPECT_NEAR(straight->k().gk20_f_c_v_rd[0] / straight0->k().gk20_f_c_v_rd[0], std::cos(v), 1e-9);
    EXPECT_NEAR(straight->k().gk20_f_c_v_rd[1], straight0->k().gk20_f_c_v_rd[1], 1e-6);
    // thin flange welds limit the other flange when they are taken into account
    EXPECT_LT(welded->k().gk20_f_c_v_rd[1], kind2->k().gk20_f_c_v_rd[1]) << tw;
}

// The haunched section at the column is always checked; the haunch end on the beam follows the
// record's beam-web buckling switch and is left out on a welded frame corner whose beam has a bolted
// splice. The weld-throat switch of the settings reaches the record from program kind 2 only.
TEST(JointGkHaunch, CheckSwitchesFromTheRecord) {
    struct Case {
        int buckling, kind, throat_switch;
        int beam_check, file_switch;
    } cases[] = {{1, 1, 1, 1, 0}, {0, 1, 1, 0, 0}, {1, 2, 1, 1, 1}, {1, 2, 0, 1, 0}};
    const int kept = Anschluss_Program_Kind;
    for (const Case &c : cases) {
        Component_Side f;
        haunch(f, 0);
        f.r->switch_l = c.buckling;
        f.r->geometry.geometry_switch_h = c.throat_switch;
        Anschluss_Program_Kind = c.kind;
        Filled_Record<Gk20_Record> k(f, 20);
        Anschluss_Program_Kind = kept;
        EXPECT_EQ(k.r.column_check, 1);
        EXPECT_EQ(k.r.beam_check, c.beam_check) << c.buckling << " " << c.kind;
        EXPECT_EQ(k.r.file_switch, c.file_switch) << c.kind << " " << c.throat_switch;
        EXPECT_EQ(k.r.from_section, 1);
    }
    // A welded frame corner: the beam's splice takes the haunch end out of the computation.
    for (int splice : {0, 1}) {
        Component_Side f(ANSCHLUSS_WELDED);
        f.r->geometry.kind = ANSCHLUSS_KIND_FRAME;
        f.r->geometry.sub_kind = 1;
        f.r->switch_l = 1;
        haunch(f, 0);
        f.s().side_model.beam_splice = splice;
        int rc = 1;
        const std::string t = f.listed(20, 1, &rc);
        EXPECT_EQ(rc, 0) << t;
        EXPECT_TRUE(has(t, "Anschluss Voute-Stütze:")) << t;
        EXPECT_EQ(has(t, "Anschluss Voute-Träger:"), splice == 0) << t;
        EXPECT_GT(f.k().gk20_f_c_v_rd[0], 0);
    }
}

TEST(JointGkHaunch, NoClassIsADataError) {
    Component_Side f;
    haunch(f, 0);
    Joint_Component_Call call{};
    call.n = 20;
    call.record = f.r.get();
    call.s = &f.s();
    f.k().transform.beam_class = 0;
    EXPECT_EQ(Joint_Basic_Component_Module(20)->preconditions(&call), 1);
}

namespace {

// An end-plate splice on a layer of the first approval, 10 mm thick, with its preload.
void layer(Component_Side &f, int type) {
    f.r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    f.S().layer_type = type;
    test_support::plate(f.S().layer_plate, 10, 200, 500);
    f.S().layer_safety = 1.0;
    f.S().layer_preload = 50e3;
    f.S().layer_bolt_forces = 1;
    f.model();
    f.s().m_d = 70e6;
    f.s().n_d = 0;
}

}  // namespace

TEST(JointGkLayer, OnlyOnALayerOfAnEndPlate) {
    Component_Side none;
    layer(none, 0);
    int rc = 1;
    std::string t = none.listed(15, 1, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(none.computed(15));
    EXPECT_EQ(none.k().u_tt, 0);
    EXPECT_FALSE(has(t, "Fehler")) << t;

    Component_Side one;
    layer(one, 1);
    t = one.listed(15, 1, &rc);
    EXPECT_GT(one.k().u_tt, 0) << t;

    Component_Side three;
    layer(three, 1);
    three.S().bolts_per_row = 3;
    t = three.listed(15, 1, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(has(t, "(Anzahl Schrauben je Reihe)")) << t;
}

TEST(JointGkLayer, CharacteristicMomentAndItsShearTerm) {
    Component_Side f;
    layer(f, 1);
    f.s().v_d = 0;
    {
        Filled_Record<Gk15_Record> k(f, 15);
        EXPECT_EQ(k.r.approval, 0);
        EXPECT_NEAR(k.r.m_k, 70e6 / 1.4, 1e-6);
        EXPECT_EQ(k.r.rows, 3);
        EXPECT_NEAR(k.r.z_r[1] - k.r.z_r[0], 90, 1e-9);
    }
    f.s().v_d = 100e3;
    Filled_Record<Gk15_Record> k(f, 15);
    EXPECT_NEAR(k.r.m_k, (70e6 + 100e3 * 0.5 * 10) / 1.4, 1e-6);
}

}  // namespace BRACKET_TEST_FILE_ID
