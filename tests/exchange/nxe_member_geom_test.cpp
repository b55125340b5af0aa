// Geometry of exported members: local systems of cut objects, the joint system of members in one
// plane, a single member and members among other objects, cut systems with their flags, axis
// blocks of anti-parallel members, the force transformation and the joint of two members.
#include "nxe_member_geom.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr double kTol = 1e-12;

// A member cut object: the member runs from start along x (columns of the stored matrix are the
// member's x, y and z axes), cut at t of its length.
NXEExport_Object *member(const double *start, const double *x, const double *y, double length, double t,
                         double turn = 0.0) {
    NXEExport_Object *o = NXEExport_Create_Object(3, 1, 1, "Stab", 1, nullptr);
    double z[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
    double r[16] = {0};
    for (int k = 0; k < 3; ++k) r[1 + k] = start[k] + t * length * x[k];
    for (int row = 0; row < 3; ++row) r[4 + 3 * row] = x[row], r[5 + 3 * row] = y[row], r[6 + 3 * row] = z[row];
    r[13] = turn;
    r[14] = t;
    r[15] = length;
    NXEExport_Scatter_Values(&o->values, nullptr, nullptr, 0, nullptr, r, nullptr, 16, nullptr, nullptr, nullptr, 0,
                             nullptr);
    return o;
}

double dot(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void expect_vec(const double *got, double x, double y, double z, double tol = kTol) {
    EXPECT_NEAR(got[0], x, tol);
    EXPECT_NEAR(got[1], y, tol);
    EXPECT_NEAR(got[2], z, tol);
}

void expect_right_handed(const NXEExport_System &s) {
    const double *x = s.axis[0], *y = s.axis[1], *z = s.axis[2];
    expect_vec(z, x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0], 1e-12);
    EXPECT_NEAR(dot(x, x), 1.0, 1e-12);
    EXPECT_NEAR(dot(y, y), 1.0, 1e-12);
    EXPECT_NEAR(dot(x, y), 0.0, 1e-12);
}

const double X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};

// A frame corner in the x-z plane: a column from below and two beams, one to each side.
struct Frame {
    NXEExport_Object *column, *right, *left;
    Frame() {
        const double c0[3] = {0, 0, -3}, r0[3] = {0, 0, 0}, l0[3] = {-4, 0, 0};
        column = member(c0, Z, X, 3.0, 0.9);
        right = member(r0, X, Y, 5.0, 0.1);
        left = member(l0, X, Y, 4.0, 0.9);
    }
    ~Frame() {
        NXEExport_Free_Object(column);
        NXEExport_Free_Object(right);
        NXEExport_Free_Object(left);
    }
};

TEST(MemberGeometry, ObjectSystems) {
    const double s0[3] = {1, 2, 3};
    NXEExport_Object *o = member(s0, Z, X, 2.0, 0.5, 1e-11);
    NXEExport_System plain, turned;
    ASSERT_EQ(NXEExport_Object_System(o, &plain, 0, 1), 1);
    ASSERT_EQ(NXEExport_Object_System(o, &turned, 1, 1), 1);
    expect_vec(plain.origin, 1, 2, 4);
    expect_vec(plain.axis[0], 0, 0, 1);
    expect_vec(plain.axis[1], 1, 0, 0);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(turned.axis[r][k], plain.axis[r][k]);  // 1e-11 turns nothing
    NXEExport_Free_Object(o);

    // a quarter turn about the member's x axis in mode 1 (the stored rows turned): y goes to -z,
    // z to y; mode 2 takes only the turning angle and gives the same for an unturned member
    o = member(s0, X, Y, 2.0, 0.5, kPi / 2);
    NXEExport_Object_System(o, &turned, 1, 1);
    expect_vec(turned.axis[0], 1, 0, 0);
    expect_vec(turned.axis[1], 0, 0, -1, 1e-15);
    expect_vec(turned.axis[2], 0, 1, 0, 1e-15);
    NXEExport_Object_System(o, &turned, 2, 1);
    expect_vec(turned.axis[1], 0, 0, -1, 1e-15);
    NXEExport_Negate_End_Values(&turned);
    expect_vec(turned.axis[2], 0, -1, 0, 1e-15);
    NXEExport_Free_Object(o);

    NXEExport_System s;
    EXPECT_EQ(NXEExport_Object_System(nullptr, &s, 0, 1), 0);
    expect_vec(s.axis[1], 0, 1, 0);
    NXEExport_Object *sys = NXEExport_Create_Object(4, 1, 1, "KS", 0, nullptr);
    const double r[12] = {5, 6, 7, 0, 1, 0, -1, 0, 0, 0, 0, 1};
    NXEExport_Scatter_Values(&sys->values, nullptr, nullptr, 0, nullptr, r, nullptr, 12, nullptr, nullptr, nullptr, 0,
                             nullptr);
    NXEExport_Object_System(sys, &s, 0, 0);
    expect_vec(s.origin, 5, 6, 7);
    expect_vec(s.axis[0], 0, 1, 0);
    NXEExport_Free_Object(sys);
}

// Three members in the x-z plane: the joint lies where they meet, its y axis is normal to their
// plane and no member leaves it.
TEST(MemberGeometry, JointOfPlanarMembers) {
    Frame f;
    NXEExport_Object *objs[3] = {f.column, f.right, f.left};
    NXEExport_System j;
    double deviation = -1;
    ASSERT_EQ(NXEExport_Member_Axes(objs, 3, 0, &j, &deviation), 1);
    expect_vec(j.origin, 0, 0, 0);
    EXPECT_NEAR(std::fabs(j.axis[1][1]), 1.0, kTol);
    EXPECT_NEAR(deviation, 0.0, kTol);
    EXPECT_GE(j.axis[2][2], 0.0);
    expect_right_handed(j);
    expect_vec(j.axis[0], 0, 0, 1);  // along the first member, towards the joint

    // the whole frame lifted out of its plane by one member: the deviation shows it
    const double s0[3] = {0, 0.5, 0};
    NXEExport_Object *tilted = member(s0, X, Y, 5.0, 0.1);
    NXEExport_Object *objs2[3] = {f.column, tilted, f.left};
    NXEExport_Member_Axes(objs2, 3, 0, &j, &deviation);
    EXPECT_GT(deviation, 0.1);
    NXEExport_Free_Object(tilted);

    EXPECT_EQ(NXEExport_Member_Axes(objs, 3, 0, nullptr, nullptr), 0);
    EXPECT_EQ(NXEExport_Member_Axes(nullptr, 3, 0, &j, nullptr), 1);
    expect_vec(j.axis[0], 1, 0, 0);
}

// One member: the joint sits at its end nearer the cut, x along the member towards it.
TEST(MemberGeometry, SingleMember) {
    const double s0[3] = {1, 1, 0};
    for (double t : {0.8, 0.2}) {
        NXEExport_Object *o = member(s0, X, Y, 4.0, t);
        NXEExport_System j;
        NXEExport_Member_Axes(&o, 1, 0, &j, nullptr);
        if (t > 0.5) {
            expect_vec(j.origin, 5, 1, 0);
            expect_vec(j.axis[0], 1, 0, 0);
        } else {
            expect_vec(j.origin, 1, 1, 0);
            expect_vec(j.axis[0], -1, 0, 0);
        }
        expect_right_handed(j);
        NXEExport_Free_Object(o);
    }
}

// Objects that are no members stand between and after the members, as the import hands them
// over: the origin is the mean of the members' near ends and the plane is still found.
TEST(MemberGeometry, NonMembersAmongTheObjects) {
    const double c0[3] = {0, 0, -3}, b0[3] = {0.2, 0, 0};
    NXEExport_Object *column = member(c0, Z, X, 3.0, 0.9), *beam = member(b0, X, Y, 5.0, 0.1);
    NXEExport_Object *other = NXEExport_Create_Object(4, 1, 1, "KS", 0, nullptr);
    NXEExport_Object *objs[4] = {column, other, beam, nullptr};
    NXEExport_System j;
    double deviation = -1;
    NXEExport_Member_Axes(objs, 4, 0, &j, &deviation);
    expect_vec(j.origin, 0.1, 0, 0);
    EXPECT_NEAR(std::fabs(j.axis[1][1]), 1.0, kTol);
    EXPECT_NEAR(deviation, 0.0, kTol);
    expect_right_handed(j);

    // the same with a non-member first: the first member gives the axes
    NXEExport_Object *objs2[4] = {other, column, beam, other};
    NXEExport_System j2;
    NXEExport_Member_Axes(objs2, 4, 0, &j2, nullptr);
    expect_vec(j2.origin, 0.1, 0, 0);
    for (int r = 0; r < 3; ++r) expect_vec(j2.axis[r], j.axis[r][0], j.axis[r][1], j.axis[r][2]);

    NXEExport_Axis_Set *set = nullptr;
    ASSERT_EQ(NXEExport_Member_Geometry(&j, objs, nullptr, 4, 0, &set, nullptr, nullptr), 1);
    ASSERT_EQ(set->count, 4);
    EXPECT_EQ(set->blocks[1].force[0], 1.0);  // non-members keep the default block
    EXPECT_EQ(set->blocks[1].angle[0], 0.0);
    NXEExport_Free_Axis_Set(&set);
    EXPECT_EQ(set, nullptr);
    NXEExport_Free_Object(column);
    NXEExport_Free_Object(beam);
    NXEExport_Free_Object(other);
}

// Cut systems: flag 1 points the cut x axis towards the joint, flag 0 away; a member along the
// joint's y axis takes the joint's x axis. The block of a member running against its cut axis.
TEST(MemberGeometry, CutSystemsAndBlocks) {
    Frame f;
    NXEExport_Object *objs[3] = {f.column, f.right, f.left};
    NXEExport_System j, members[3], cuts[3];
    NXEExport_Member_Axes(objs, 3, 0, &j, nullptr);
    NXEExport_Axis_Set *set = nullptr;
    const int flags[3] = {1, 1, 0};
    ASSERT_EQ(NXEExport_Member_Geometry(&j, objs, flags, 3, 0, &set, members, cuts), 1);
    for (int i = 0; i < 3; ++i) {
        double to_joint[3] = {j.origin[0] - cuts[i].origin[0], j.origin[1] - cuts[i].origin[1],
                              j.origin[2] - cuts[i].origin[2]};
        EXPECT_EQ(dot(cuts[i].axis[0], to_joint) > 0, flags[i] == 1) << i;
        expect_vec(cuts[i].axis[1], j.axis[1][0], j.axis[1][1], j.axis[1][2]);
        expect_right_handed(cuts[i]);
        expect_vec(cuts[i].origin, members[i].origin[0], members[i].origin[1], members[i].origin[2]);
    }
    // the right beam runs away from the joint, its cut axis towards it: anti-parallel
    const NXEExport_Axis_Block &b = set->blocks[1];
    EXPECT_NEAR(b.force[0], 1.0, kTol);
    EXPECT_NEAR(b.angle[0], kPi, kTol);
    for (int i = 0; i < 9; ++i) {
        int r = i / 3, c = i % 3;
        EXPECT_NEAR(b.force[i], -dot(members[1].axis[r], cuts[1].axis[c]), kTol) << i;
        EXPECT_EQ(b.moment[i], b.force[i]);
    }
    // without flags every cut axis points away from the joint
    NXEExport_Member_Geometry_Reversed(&j, objs, 3, 0, &set, nullptr, cuts);
    for (int i = 0; i < 3; ++i) {
        double to_joint[3] = {-cuts[i].origin[0], -cuts[i].origin[1], -cuts[i].origin[2]};
        EXPECT_LT(dot(cuts[i].axis[0], to_joint), 0) << i;
    }

    // a member along the joint's y axis: its cut x axis is the joint's x axis
    const double s0[3] = {0, -2, 0};
    NXEExport_Object *cross_member = member(s0, Y, Z, 2.0, 0.9);
    const int one = 1;
    NXEExport_Member_Geometry(&j, &cross_member, &one, 1, 0, &set, nullptr, cuts);
    expect_vec(cuts[0].axis[0], j.axis[0][0], j.axis[0][1], j.axis[0][2]);
    NXEExport_Free_Object(cross_member);
    NXEExport_Free_Axis_Set(&set);
}

// Forces given in the members' axes come out as the same physical vectors in the cut systems
// (sign turned where member and cut axis run against each other); in place or not alike.
TEST(MemberGeometry, TransformVectors) {
    Frame f;
    NXEExport_Object *objs[3] = {f.column, f.right, f.left};
    NXEExport_System j, members[3], cuts[3];
    NXEExport_Member_Axes(objs, 3, 0, &j, nullptr);
    NXEExport_Axis_Set *set = nullptr;
    const int flags[3] = {1, 1, 1};
    NXEExport_Member_Geometry(&j, objs, flags, 3, 0, &set, members, cuts);
    std::vector<double> in = {10, 2, 3, 4, 5, 6, -7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9}, out(18);
    ASSERT_EQ(NXEExport_Transform_Vectors(set, in.data(), out.data()), 1);
    for (int k = 0; k < 3; ++k) {
        double s = dot(members[k].axis[0], cuts[k].axis[0]) < 0 ? -1.0 : 1.0;
        for (int part = 0; part < 2; ++part) {
            double g[3] = {0, 0, 0};  // the vector in global axes
            for (int i = 0; i < 3; ++i)
                for (int c = 0; c < 3; ++c) g[c] += in[6 * k + 3 * part + i] * members[k].axis[i][c];
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[6 * k + 3 * part + c], s * dot(g, cuts[k].axis[c]), 1e-12) << k << part << c;
        }
    }
    std::vector<double> same = in;
    NXEExport_Transform_Vectors(set, same.data(), same.data());
    for (int i = 0; i < 18; ++i) EXPECT_EQ(same[i], out[i]) << i;
    NXEExport_Transform_Vectors(set, nullptr, out.data());
    for (double v : out) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(NXEExport_Transform_Vectors(nullptr, in.data(), out.data()), 0);
    NXEExport_Free_Axis_Set(&set);
}

// Two members meeting at a corner: the intersection of their axes, the offsets of both cuts from
// it, and the turned variant.
TEST(MemberGeometry, JointOfTwoMembers) {
    Frame f;
    NXEExport_Joint_Record r;
    ASSERT_EQ(NXEExport_Joint_Geometry_Plain(f.column, f.right, &r), 1);
    expect_vec(r.point, 0, 0, 0);
    EXPECT_NEAR(r.offset[0], -0.5, kTol);  // the beam's cut lies 0.5 from the corner
    EXPECT_EQ(r.offset[1], 0.0);
    EXPECT_NEAR(r.offset[2], 0.0, kTol);
    EXPECT_NEAR(r.offset[3], 0.3, kTol);  // the column's cut lies 0.3 below it
    EXPECT_NEAR(r.offset[4], 0.0, kTol);
    EXPECT_NEAR(r.angle, 0.0, kTol);
    double to_corner[3] = {-0.5, 0, 0};
    EXPECT_GT(dot(r.first.axis[0], to_corner), 0);
    expect_right_handed(r.first);
    expect_right_handed(r.second);
    expect_vec(r.second.origin, 0, 0, -0.3);

    NXEExport_Joint_Record t;
    NXEExport_Joint_Geometry(f.column, f.right, &t, 1);
    EXPECT_NEAR(t.offset[3], -0.3, kTol);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t.first.axis[1][k], -r.first.axis[1][k]);
        EXPECT_EQ(t.second.axis[0][k], -r.second.axis[0][k]);
    }
    NXEExport_Axis_Block b;
    // the second system's x axis runs down the column, against the column's own axis
    EXPECT_EQ(NXEExport_Axis_Block_Of_Joint(&r, f.column, &b, 1), 1);
    EXPECT_NEAR(b.angle[0], kPi, 1e-6);
    EXPECT_NEAR(b.force[0], 1.0, kTol);
    EXPECT_EQ(NXEExport_Axis_Block_Of_Joint(&r, f.column, &b, 0), 1);
    EXPECT_NEAR(b.angle[0], kPi / 2, 1e-6);  // against the beam's system
    EXPECT_EQ(NXEExport_Joint_Geometry(f.column, nullptr, &r, 0), 0);
    EXPECT_EQ(r.offset[0], 0.0);
}

TEST(MemberGeometry, AnglesAndProjection) {
    const double a[3] = {1, 0, 0}, b[3] = {0, 2, 0}, c[3] = {-1, 0, 0};
    EXPECT_NEAR(NXEExport_Angle_Between(a, c), kPi, kTol);
    EXPECT_NEAR(NXEExport_Angle_Between(nullptr, a), 0.0, kTol);
    EXPECT_NEAR(NXEExport_Angle_Between(b, Z), kPi / 2, kTol);
    NXEExport_System view;
    NXEExport_Default_System(&view);
    const double down[3] = {0, 0, -1};
    EXPECT_NEAR(NXEExport_Angle_In_Plane(&view, down), kPi / 2, kTol);
    EXPECT_EQ(NXEExport_Angle_In_Plane(nullptr, Y), 0.0);

    NXEExport_System systems[2];
    NXEExport_Default_System(&systems[0]);
    NXEExport_Default_System(&systems[1]);
    systems[1].origin[0] = 2;
    systems[1].origin[2] = 1;
    const double placement[3] = {10, 20, kPi / 2};
    double out[6];
    NXEExport_System turned;
    ASSERT_EQ(NXEExport_Project_Systems(&view, placement, systems, 2, out, &turned), 1);
    // the view turned a quarter about y: x' = -z, z' = x
    EXPECT_NEAR(out[3], -1 + 10, kTol);
    EXPECT_NEAR(out[4], 2 + 20, kTol);
    EXPECT_NEAR(out[5], NXEExport_Angle_In_Plane(&turned, X), kTol);
    expect_vec(turned.axis[0], 0, 0, -1, 1e-15);
    EXPECT_EQ(NXEExport_Project_Systems(nullptr, nullptr, nullptr, 0, nullptr, &turned), 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
