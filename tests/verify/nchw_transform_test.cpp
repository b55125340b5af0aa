// The transformation of frame corners into the calculation model: what is left as it is, the
// mirror of a left-only corner, the turned vertical corner with its equilibrium forces, the splice
// variant, and the data check's result handed back.
#include "nchw_transform.h"

#include "anschluss_services.h"
#include "anschluss_work_record.h"
#include "joint_component_side.h"
#include "last_set.h"
#include "olist_listing.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::has;

namespace {

constexpr double kN = 1e3;

// A frame corner of the given sub-kind with its default geometry and one load case, and the
// working copy the calculation makes of it.
struct Corner {
    test_support::Work_Record caller, work;
    Corner(int sub_kind, int load_kind) {
        Anschluss_Init_Geometry(&caller->geometry);
        caller->geometry.kind = ANSCHLUSS_KIND_FRAME;
        caller->geometry.sub_kind = sub_kind;
        caller->geometry.column.section = test_support::rolled_section(270, 8, 280, 13, 24);
        caller->geometry.right.beam = test_support::rolled_section(330, 7.5, 160, 11.5, 18);
        Last_Alloc_Cases(&caller->loads, 1, load_kind);
    }
    // The load case's values of the array in use.
    double *values(test_support::Work_Record &r) {
        Anschluss_Load_Set &L = r->loads;
        return (L.kind == 1 ? L.cases_axes : L.kind == 2 ? L.cases_normal : L.cases_face)[0].values;
    }
    void set(int at, double n, double m, double v) {
        double *x = values(caller);
        x[at] = n, x[at + 1] = m, x[at + 2] = v;
    }
    int run(FILE *list = nullptr) {
        Anschluss_Copy_Geometry(&caller->geometry, &work->geometry);
        Last_Copy_Set(&caller->loads, &work->loads);
        work->print = caller->print;
        work->print.remarks = nullptr;
        return Nchw_Transform_Forces(caller.get(), work.get(), list, 0);
    }
};

}  // namespace

TEST(NchwTransform, ConnectionsOutsideTheCornerModelsAreLeftAsTheyAre) {
    struct Case {
        int kind, sub_kind;
    } cases[] = {{ANSCHLUSS_KIND_BRACKET, 1}, {ANSCHLUSS_KIND_SPLICE, 1}, {ANSCHLUSS_KIND_FRAME, 4},
                 {ANSCHLUSS_KIND_HEAD, 3}};
    for (const Case &c : cases) {
        Corner f(1, 2);
        f.caller->geometry.kind = c.kind;
        f.caller->geometry.sub_kind = c.sub_kind;
        f.caller->geometry.column.section.h = 0;  // the data check would refuse it
        f.set(0, 10 * kN, 20e6, 30 * kN);
        EXPECT_EQ(f.run(), 0) << c.kind << " " << c.sub_kind;
        EXPECT_EQ(f.work->geometry.kind, c.kind);
        EXPECT_EQ(f.values(f.work)[2], 30 * kN);
    }
}

TEST(NchwTransform, CornerOfSubKindOneOnlyRunsTheDataCheck) {
    Corner f(1, 2);
    f.set(0, 10 * kN, 20e6, 30 * kN);
    test_support::Work_Record checked;
    Anschluss_Copy_Geometry(&f.caller->geometry, &checked->geometry);
    const int expected = Anschluss_Check_Data(&checked->geometry, 0, nullptr, 0, 0);
    EXPECT_EQ(f.run(), expected);
    EXPECT_EQ(f.work->geometry.kind, ANSCHLUSS_KIND_FRAME);
    EXPECT_EQ(f.work->geometry.sub_kind, 1);
    EXPECT_EQ(f.values(f.work)[0], 10 * kN);
    EXPECT_EQ(f.values(f.work)[2], 30 * kN);
    // a data-check error of the model is handed back
    Corner bad(1, 2);
    bad.caller->geometry.column.section.h = 0;
    bad.caller->geometry.column.section.t_w = 0;
    EXPECT_NE(bad.run(), 0);
}

TEST(NchwTransform, LeftOnlyCornerIsMirroredOntoTheRight) {
    for (int load_kind : {0, 1, 2, 4}) {
        Corner f(1, load_kind);
        f.caller->geometry.sides = ANSCHLUSS_SIDES_LEFT;
        f.caller->geometry.left.beam = test_support::rolled_section(400, 8.6, 180, 13.5, 21);
        f.set(0, 10 * kN, 20e6, 30 * kN);
        f.set(3, 5 * kN, 6e6, -7 * kN);
        test_support::Listing l;
        f.run(l.f);
        const std::string text = plat::cp850_to_utf8(l.text());
        EXPECT_EQ(f.work->geometry.sides, ANSCHLUSS_SIDES_RIGHT) << load_kind;
        EXPECT_EQ(f.work->geometry.right.beam.h, 400) << load_kind;
        const double sign = load_kind == 1 || load_kind == 4 ? -1 : 1;
        EXPECT_EQ(f.values(f.work)[2], sign * 30 * kN) << load_kind;
        EXPECT_EQ(f.values(f.work)[5], sign * -7 * kN) << load_kind;
        EXPECT_EQ(f.values(f.work)[1], 20e6) << load_kind;
        EXPECT_TRUE(has(text, "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)")) << text;
    }
}

TEST(NchwTransform, VerticalCornerIsTurnedIntoABeamOnTheFormerBeam) {
    Corner f(2, 2);
    f.set(0, 50 * kN, 80e6, 100 * kN);
    f.set(3, 20 * kN, 30e6, -100 * kN);
    f.caller->print.result_detail = 1;
    test_support::Listing l;
    f.run(l.f);
    const std::string text = plat::cp850_to_utf8(l.text());
    const Anschluss_Geometry &g = f.work->geometry;
    EXPECT_EQ(g.kind, ANSCHLUSS_KIND_FRAME);
    EXPECT_EQ(g.sub_kind, 1);
    EXPECT_EQ(g.column.section.h, 330);    // the former beam
    EXPECT_EQ(g.right.beam.h, 270);        // the former column
    const double *v = f.values(f.work);
    EXPECT_NEAR(v[0], 0, 1e-9);            // equal and opposite shears
    EXPECT_NEAR(v[2], 30 * kN, 1e-9);      // N_b - N_b2
    EXPECT_EQ(v[6], 50 * kN);              // the former right beam is the column below
    EXPECT_EQ(v[8], 100 * kN);
    EXPECT_EQ(v[9], 20 * kN);              // the former left beam the column above
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(v[5], 0);
    EXPECT_TRUE(has(text, "Transformation der Schnittgrößen in das Berechnungsmodell für Lk 1")) << text;
    EXPECT_TRUE(has(text, "Transformation: Stütze -> Träger")) << text;
    EXPECT_TRUE(has(text, "V╬\\d╬r = 30.00 kN (Trägergrößen berechnet)")) << text;
    EXPECT_FALSE(has(text, "Statik-KoS")) << text;

    // the further model of kind 3 becomes a beam-to-column joint
    Corner h(2, 2);
    h.caller->geometry.kind = ANSCHLUSS_KIND_HEAD;
    h.set(0, 50 * kN, 80e6, 100 * kN);
    h.run();
    EXPECT_EQ(h.work->geometry.kind, ANSCHLUSS_KIND_BRACKET);
    EXPECT_EQ(h.work->geometry.right.beam.h, 270);
}

// Statics load sets are turned in EC3 signs and written back in statics signs; node forces
// without the column-equilibrium switch move member by member.
TEST(NchwTransform, NodeForcesMoveMemberByMember) {
    Corner f(2, 1);
    f.caller->switch_q = 0;
    f.set(0, 50 * kN, 80e6, 100 * kN);
    f.set(3, 20 * kN, 30e6, 40 * kN);
    f.set(6, 7 * kN, 8e6, 9 * kN);
    f.caller->print.result_detail = 1;
    test_support::Listing l;
    f.run(l.f);
    const std::string text = plat::cp850_to_utf8(l.text());
    const double *v = f.values(f.work);
    EXPECT_NEAR(v[0], 7 * kN, 1e-9);   // the former column below is the beam
    EXPECT_NEAR(v[1], 8e6, 1e-9);
    // the shears turn in EC3 signs, which the statics convention reads differently per member
    EXPECT_NEAR(v[2], 9 * kN, 1e-9);
    EXPECT_NEAR(v[6], 50 * kN, 1e-9);  // the former right beam is the column below
    EXPECT_NEAR(v[8], 100 * kN, 1e-9);
    EXPECT_NEAR(v[11], 40 * kN, 1e-9);  // the former left beam's shear above
    EXPECT_EQ(v[3], 0);
    EXPECT_TRUE(has(text, "Transformation: Statik-KoS -> EC3-KoS")) << text;
    EXPECT_TRUE(has(text, "Transformation: EC3-KoS -> Statik-KoS")) << text;
}

TEST(NchwTransform, CornerWithASpliceBecomesASplice) {
    Corner f(3, 2);
    Anschluss_Side &s = f.caller->geometry.right;
    s.connection_type = ANSCHLUSS_WELDED;
    s.beam_angle = 0;
    s.end_plate_inclination = 135;  // theta 45 degrees
    test_support::plate(f.caller->geometry.intermediate_plate, 20, 300, 400);
    f.caller->geometry.intermediate_overhang_top = f.caller->geometry.intermediate_overhang_bottom = 10;
    f.run();
    const Anschluss_Geometry &g = f.work->geometry;
    EXPECT_EQ(g.kind, ANSCHLUSS_KIND_SPLICE);
    EXPECT_NEAR(g.right.beam_angle, 45, 1e-12);
    EXPECT_NEAR(g.right.haunch_angle, 45, 1e-12);
    // tan(45 - 90) = -1: the upper overhang shrinks and the lower one grows by t_zw / 2
    EXPECT_NEAR(g.intermediate_overhang_top, 0, 1e-9);
    EXPECT_NEAR(g.intermediate_overhang_bottom, 20, 1e-9);
}

// The splice has no web plates, transverse stiffeners or end-plate splice of the corner's member:
// the model drops them, also where the joint plane leaves the plates where they are (theta 90),
// while the caller's record keeps them.
TEST(NchwTransform, SpliceVariantDropsTheCornerMembersParts) {
    for (double inclination : {135.0, 180.0}) {
        Corner f(3, 2);
        Anschluss_Side &s = f.caller->geometry.right;
        s.connection_type = ANSCHLUSS_END_PLATE;
        s.beam_angle = 0;
        s.end_plate_inclination = inclination;
        s.web_plate_count = 1;
        test_support::plate(s.web_plate, 8, 100, 200);
        s.stiffeners = 1;
        test_support::plate(s.stiffener_plate, 10, 70, 300);
        s.beam_splice = 1;
        f.run();
        const Anschluss_Side &r = f.work->geometry.right;
        EXPECT_EQ(f.work->geometry.kind, ANSCHLUSS_KIND_SPLICE) << inclination;
        EXPECT_EQ(r.web_plate_count, 0) << inclination;
        EXPECT_EQ(r.stiffeners, 0) << inclination;
        EXPECT_EQ(r.beam_splice, 0) << inclination;
        EXPECT_EQ(s.web_plate_count, 1) << inclination;
        EXPECT_EQ(s.stiffeners, 1) << inclination;
        EXPECT_EQ(s.beam_splice, 1) << inclination;
    }
}

// Forces at the faces referred to the system axes are rotated by the beam's inclination before
// the equilibrium: N = sin a (N_b - N_b2) + cos a (V_b + V_b2), V = cos a (N_b - N_b2) - sin a (V_b + V_b2).
TEST(NchwTransform, FaceForcesOnTheSystemAxesAreRotatedFirst) {
    Corner f(2, 0);
    f.caller->geometry.right.beam_angle = 30;
    f.set(0, 100 * kN, 0, 10 * kN);
    f.set(3, 40 * kN, 0, 20 * kN);
    f.run();
    const double s = 0.5, c = std::sqrt(3.0) / 2;
    const double *v = f.values(f.work);
    EXPECT_NEAR(v[0], s * 60 * kN + c * 30 * kN, 1e-6);
    EXPECT_NEAR(v[2], c * 60 * kN - s * 30 * kN, 1e-6);
}

}  // namespace BRACKET_TEST_FILE_ID
