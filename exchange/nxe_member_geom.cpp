// Geometry of exported members: local systems of cut and system objects, the joint system built
// from all members at a joint, the cut systems and axis blocks of the members, the force and
// moment transformation, the joint of two members and the projection of systems into a view.
#include "nxe_member_geom.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {


double dot(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void cross(const double *a, const double *b, double *out) {
    // The result is built in a local array first, so out may be the same vector as a or b.
    double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::memcpy(out, r, sizeof r);
}
void scale(double *a, double s) {
    for (int i = 0; i < 3; ++i) a[i] *= s;
}
void copy(double *to, const double *from) { std::memcpy(to, from, 3 * sizeof(double)); }
double dist2(const double *a, const double *b) {
    double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return dot(d, d);
}
void negate(double *a) { scale(a, -1.0); }
// Returns false and leaves the vector unchanged when its length is zero, so callers can choose a
// substitute direction.
bool normalise(double *a) {
    double l = std::sqrt(dot(a, a));
    if (l <= 0) return false;
    scale(a, 1.0 / l);
    return true;
}

bool is_member(const NXEExport_Object *o) { return o && o->param.type == NXEEXPORT_MEMBER_CUT; }
// Reads a real of the object's value set. For a member, 1 to 3 are the origin, 4 to 12 the axis
// matrix, 13 the turn angle about its x axis, 14 the position of the origin as a fraction of the
// length, and 15 the length. A system object has its origin at 0 to 2 and the matrix at 3 to 11.
double real(const NXEExport_Object *o, int i) { return NXEExport_Value_Double(&o->values, i); }

// The member's system (transposed: rows are its axes) and its two ends.
void member_ends(const NXEExport_Object *o, int mode, NXEExport_System *m, double *s, double *e) {
    // The matrix is stored with the axes as columns. Transposing makes axis[0] the member's x
    // direction, which NXEExport_Member_Ends needs.
    NXEExport_Object_System(o, m, mode, 1);
    NXEExport_Member_Ends(m, real(o, 15), real(o, 14), s, e);
}

// Adds the edge p -> q to the Newell normal w.
void newell(double *w, const double *p, const double *q) {
    // Summed over all edges of a closed polygon this gives its normal, with twice the area as
    // length. The triangle (0,0,0), (1,0,0), (0,1,0) gives (0, 0, 1) for its area of 0.5. An open
    // chain of edges gives no meaningful normal.
    w[0] += (p[1] - q[1]) * (p[2] + q[2]);
    w[1] += (p[2] - q[2]) * (p[0] + q[0]);
    w[2] += (p[0] - q[0]) * (p[1] + q[1]);
}

} // namespace

void NXEExport_Default_System(NXEExport_System *s) {
    if (!s) return;
    *s = NXEExport_System{};
    for (int i = 0; i < 3; ++i) s->axis[i][i] = 1.0;
}

void NXEExport_Default_Axis_Block(NXEExport_Axis_Block *b) {
    if (!b) return;
    *b = NXEExport_Axis_Block{};
    // Indices 0, 4 and 8 are the diagonal of a 3 x 3 matrix stored by rows, so a default block
    // leaves forces and moments as they are.
    for (int i = 0; i < 3; ++i) b->force[4 * i] = b->moment[4 * i] = 1.0;
}

// Mode 0 takes the stored axes, mode 1 adds the turn about the member's x axis, and mode 2 uses
// that turn alone and ignores the stored axes. System objects ignore the mode. An object of any
// other type returns 1 with the default system; a null object returns 0.
int NXEExport_Object_System(const NXEExport_Object *object, NXEExport_System *system, int mode, int transpose) {
    if (system) NXEExport_Default_System(system);
    if (!object || !system) return 0;
    if (object->param.type == NXEEXPORT_MEMBER_CUT) {
        for (int i = 0; i < 3; ++i) system->origin[i] = real(object, 1 + i);
        double a = real(object, 13);
        // Below this angle the turn is skipped, which keeps the stored axes free of rounding.
        bool turned = std::fabs(a) > 1e-10;
        double c = std::cos(a), s = std::sin(a);
        if (mode == 2) {
            if (turned) {
                double y[3] = {0, c, s}, z[3] = {0, -s, c};
                copy(system->axis[1], y);
                copy(system->axis[2], z);
            }
        } else {
            for (int r = 0; r < 3; ++r) {
                double r0 = real(object, 4 + 3 * r), r1 = real(object, 5 + 3 * r), r2 = real(object, 6 + 3 * r);
                if (mode == 1 && turned) {
                    // Multiplies the row by the same turn matrix that mode 2 sets up above. Both
                    // results come from the old r1 and r2, so they are computed before either is
                    // replaced.
                    double t1 = c * r1 - s * r2, t2 = s * r1 + c * r2;
                    r1 = t1, r2 = t2;
                }
                system->axis[r][0] = r0, system->axis[r][1] = r1, system->axis[r][2] = r2;
            }
        }
    } else if (object->param.type == NXEEXPORT_SYSTEM) {
        for (int i = 0; i < 3; ++i) system->origin[i] = real(object, i);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) system->axis[r][k] = real(object, 3 + 3 * r + k);
    }
    // Swaps each pair across the diagonal once. Afterwards the rows are the axes, the form the
    // rest of the geometry works with.
    if (transpose)
        for (int r = 0; r < 3; ++r)
            for (int k = r + 1; k < 3; ++k) std::swap(system->axis[r][k], system->axis[k][r]);
    return 1;
}

// Expects a transposed system, with axis[0] as the member direction. The origin lies at the
// fraction t of the length: with origin x = 10, length 4, t = 0.25 and direction (1, 0, 0), the
// start is at 9 and the end at 13.
void NXEExport_Member_Ends(const NXEExport_System *m, double length, double t, double *start, double *end) {
    for (int i = 0; i < 3; ++i) {
        double s = m->origin[i] - t * length * m->axis[0][i];
        if (start) start[i] = s;
        if (end) end[i] = s + length * m->axis[0][i];
    }
}

// Finds the joint point, then averages the member ends near it for the origin and takes y as the
// normal of the polygon through the far ends. The order of the objects matters: the first member
// sets the x direction and the sequence decides the sense of the normal. Without any member the
// default system is returned with 1.
int NXEExport_Member_Axes(NXEExport_Object *const *objects, int n, int mode, NXEExport_System *joint,
                          double *deviation) {
    if (!joint) return 0;
    NXEExport_Default_System(joint);
    if (deviation) *deviation = 0;
    if (!objects || n < 1) return 1;

    // the joint point: the end of the first member that lies nearer the second member
    const NXEExport_Object *first = nullptr, *second = nullptr;
    // Picks the first two members of the list and stops at the second; other object types are
    // skipped.
    for (int i = 0; i < n && !second; ++i)
        if (is_member(objects[i])) (first ? second : first) = objects[i];
    if (!first) return 1;
    NXEExport_System m;
    double sa[3], ea[3], p[3];
    member_ends(first, mode, &m, sa, ea);
    if (second) {
        double sb[3], eb[3];
        member_ends(second, mode, &m, sb, eb);
        // Compares how close the second member comes to either end of the first. On a tie the
        // start is taken.
        bool near_end = std::fmin(dist2(sb, ea), dist2(eb, ea)) < std::fmin(dist2(sb, sa), dist2(eb, sa));
        copy(p, near_end ? ea : sa);
    } else {
        // With a single member the cut position decides: a cut in the second half of the length
        // means that the joint is at the end.
        copy(p, real(first, 14) > 0.5 ? ea : sa);
    }

    double q = 0, near_sum[3] = {0, 0, 0}, w[3] = {0, 0, 0};
    double first_far[3] = {0, 0, 0}, prev_far[3] = {0, 0, 0};
    int members = 0;
    for (int i = 0; i < n; ++i) {
        if (!is_member(objects[i])) continue;
        double s[3], e[3];
        member_ends(objects[i], mode, &m, s, e);
        double l = real(objects[i], 15);
        // The sum of squared lengths serves below as the measure for whether the polygon's normal
        // is large enough to use.
        q += l * l;
        // True when the member starts at the joint, so its own x axis points away from it.
        bool swapped = dist2(p, s) < dist2(p, e);
        const double *far = swapped ? e : s, *near = swapped ? s : e;
        for (int k = 0; k < 3; ++k) near_sum[k] += near[k];
        if (members == 0) {
            // the first member gives x and y, turned so that x points towards the joint
            copy(joint->axis[0], m.axis[0]);
            copy(joint->axis[1], m.axis[1]);
            // Turning x and y together leaves their cross product, and so z, unchanged.
            if (swapped) negate(joint->axis[0]), negate(joint->axis[1]);
            copy(first_far, far);
        } else {
            // Adds the edge from the previous member's far end, so the polygon follows the order
            // of the list.
            newell(w, prev_far, far);
        }
        copy(prev_far, far);
        ++members;
    }
    // the origin is the mean over the members; the polygon of far ends closes through it
    double g[3];
    // The division is sound because a first member was found above, so members is at least 1.
    for (int k = 0; k < 3; ++k) g[k] = near_sum[k] / members;
    if (members > 1) {
        newell(w, prev_far, g);
        newell(w, g, first_far);
    }
    copy(joint->origin, g);

    double *x = joint->axis[0], *y = joint->axis[1], *z = joint->axis[2];
    // A single member, or far ends in line with the joint, gives hardly any normal. Then the x and
    // y axes taken from the first member stay as they are.
    if (dot(w, w) > 1e-6 * q) {
        copy(y, w);
        normalise(y);
        double xy = dot(x, y);
        // Removes the part of x along the new y, so that the axes are at right angles before z is
        // formed from them.
        for (int k = 0; k < 3; ++k) x[k] -= xy * y[k];
        if (!normalise(x)) {
            // The first member runs along the normal, so nothing is left of x. Any unit vector at
            // right angles to y will do, and the two cases avoid dividing by zero when y has no x
            // part.
            if (y[0] == 0) {
                double a[3] = {0, y[2], -y[1]};
                copy(x, a);
            } else {
                double r = std::sqrt(y[0] * y[0] + y[1] * y[1]);
                double a[3] = {y[1] / r, -y[0] / r, 0};
                copy(x, a);
            }
        }
    }
    cross(x, y, z);
    // Makes z point upwards, or level, by a half turn about x. Negating y and z together keeps the
    // system right-handed.
    if (z[2] < 0) negate(y), negate(z);

    // The deviation is the largest distance of any member end, near or far, from the plane through
    // the origin at right angles to y. It needs the final y, hence a second pass over the members.
    if (deviation) {
        double dmax = 0;
        for (int i = 0; i < n; ++i) {
            if (!is_member(objects[i])) continue;
            double s[3], e[3];
            member_ends(objects[i], mode, &m, s, e);
            for (const double *pt : {static_cast<const double *>(s), static_cast<const double *>(e)}) {
                double d[3] = {pt[0] - g[0], pt[1] - g[1], pt[2] - g[2]};
                dmax = std::fmax(dmax, std::fabs(dot(d, y)));
            }
        }
        *deviation = dmax;
    }
    return 1;
}

// A half turn about the x axis; the system stays right-handed.
void NXEExport_Negate_End_Values(NXEExport_System *system) {
    if (!system) return;
    negate(system->axis[1]);
    negate(system->axis[2]);
}

// Brings the set to n blocks and creates it when the pointer is null. A negative n counts as 0.
// Blocks below the old count keep their content and new ones start as defaults: going from 5 to 2
// and then to 4 resets blocks 2 and 3. Pointers to blocks are invalid after a call that grows the
// set.
int NXEExport_Ensure_Axis_Set(NXEExport_Axis_Set **set, int n) {
    if (!set) return 0;
    if (n < 0) n = 0;
    if (!*set) {
        *set = static_cast<NXEExport_Axis_Set *>(std::calloc(1, sizeof(NXEExport_Axis_Set)));
        if (!*set) return 0;
    }
    NXEExport_Axis_Set *s = *set;
    if (n > s->capacity) {
        // The result goes to a separate pointer first, so a failed realloc leaves the old blocks
        // and the set as they were, still owned by the caller. A new set has null blocks, for
        // which realloc allocates afresh.
        auto *b = static_cast<NXEExport_Axis_Block *>(
            std::realloc(s->blocks, static_cast<std::size_t>(n) * sizeof(NXEExport_Axis_Block)));
        if (!b) return 0;
        s->blocks = b;
        s->capacity = n;
    }
    for (int i = s->count; i < n; ++i) NXEExport_Default_Axis_Block(&s->blocks[i]);
    // Shrinking only lowers the count and keeps the memory and capacity for later growth.
    s->count = n;
    return 1;
}

void NXEExport_Free_Axis_Set(NXEExport_Axis_Set **set) {
    if (!set || !*set) return;
    std::free((*set)->blocks);
    std::free(*set);
    *set = nullptr;
}

// Fills the matrix that takes components along the member's axes to the axes of the cut system,
// plus the angle between each pair of like axes. Anything but a member leaves the default block
// and returns 0.
int NXEExport_Fill_Axis_Block(const NXEExport_System *cut, const NXEExport_Object *object, NXEExport_Axis_Block *block) {
    if (block) NXEExport_Default_Axis_Block(block);
    if (!cut || !block || !is_member(object)) return 0;
    NXEExport_System m;
    // Mode 0 leaves the turn angle of the member out of the block.
    NXEExport_Object_System(object, &m, 0, 1);
    // If the member runs against the cut's x axis, all nine factors change sign, so a positive
    // value along the member stays positive along the cut: for exactly opposite axes, -1 times -1
    // gives 1.
    double s = dot(m.axis[0], cut->axis[0]) < 0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) block->force[3 * i + j] = block->moment[3 * i + j] = s * dot(m.axis[i], cut->axis[j]);
    for (int i = 0; i < 3; ++i) {
        // Rounding can push the product of two unit vectors slightly past 1, which would make the
        // root below undefined. The angle runs from 0 to pi and ignores the sign s: q = 0.5 gives
        // about 1.047.
        double q = std::fmax(-1.0, std::fmin(1.0, dot(m.axis[i], cut->axis[i])));
        block->angle[i] = std::atan2(std::sqrt(1.0 - q * q), q);
    }
    return 1;
}

int NXEExport_Axis_Block_Of(const NXEExport_System *system, const NXEExport_Object *object,
                            NXEExport_Axis_Block *block) {
    return NXEExport_Fill_Axis_Block(system, object, block);
}

int NXEExport_Axis_Block_Of_Joint(const NXEExport_Joint_Record *joint, const NXEExport_Object *object,
                                  NXEExport_Axis_Block *block, int which) {
    if (!joint) {
        NXEExport_Default_Axis_Block(block);
        return 0;
    }
    // Value 1 selects the joint's second system; every other value selects the first.
    return NXEExport_Fill_Axis_Block(which == 1 ? &joint->second : &joint->first, object, block);
}

// Objects that are not members get default blocks and do not make the call fail. Without which,
// all blocks refer to the joint's first system.
int NXEExport_Axis_Blocks(const NXEExport_Joint_Record *joint, NXEExport_Object *const *objects, const int *which,
                          int n, NXEExport_Axis_Set **set) {
    if (!NXEExport_Ensure_Axis_Set(set, n)) return 0;
    for (int i = 0; i < n; ++i)
        NXEExport_Axis_Block_Of_Joint(joint, objects ? objects[i] : nullptr, &(*set)->blocks[i], which ? which[i] : 0);
    return 1;
}

// Gives each member a cut system at its own origin: y is the joint's y, x the member's direction
// laid into the plane at right angles to it, and z their cross product. Entries of member_systems
// and cut_systems belonging to other objects are not written, so the caller must preset them if
// they are read later.
int NXEExport_Member_Geometry(const NXEExport_System *joint, NXEExport_Object *const *objects, const int *flags,
                              int n, int mode, NXEExport_Axis_Set **set, NXEExport_System *member_systems,
                              NXEExport_System *cut_systems) {
    if (!NXEExport_Ensure_Axis_Set(set, n)) return 0;
    NXEExport_System j;
    if (joint) j = *joint;
    else NXEExport_Default_System(&j);
    for (int i = 0; i < n; ++i) {
        NXEExport_Axis_Block *block = &(*set)->blocks[i];
        const NXEExport_Object *o = objects ? objects[i] : nullptr;
        if (!is_member(o)) {
            NXEExport_Default_Axis_Block(block);
            continue;
        }
        NXEExport_System k = j, m;
        NXEExport_Object_System(o, &m, mode, 1);
        if (member_systems) member_systems[i] = m;
        copy(k.origin, m.origin);
        double v[3];
        copy(v, m.axis[0]);
        double along = dot(v, j.axis[1]);
        // Takes out the part of the direction along the joint's y, so that x and y of the cut
        // system are at right angles.
        for (int c = 0; c < 3; ++c) v[c] -= along * j.axis[1][c];
        if (dot(v, v) > 0) {
            normalise(v);
            double s[3], e[3];
            NXEExport_Member_Ends(&m, real(o, 15), real(o, 14), s, e);
            // The direction runs from start to end. If the end is the farther one, it points away
            // from the joint and is turned round.
            if (dist2(j.origin, e) > dist2(j.origin, s)) negate(v);  // towards the joint
        } else {
            // The member runs along the joint's y and leaves no direction in the plane, so the
            // joint's x axis stands in.
            copy(v, j.axis[0]);
        }
        // At this point x points towards the joint for an ordinary member. Flag 0, or no flags at
        // all, turns it away again.
        if ((flags ? flags[i] : 0) == 0) negate(v);
        copy(k.axis[0], v);
        copy(k.axis[1], j.axis[1]);
        cross(k.axis[0], k.axis[1], k.axis[2]);
        NXEExport_Fill_Axis_Block(&k, o, block);
        if (cut_systems) cut_systems[i] = k;
    }
    return 1;
}

int NXEExport_Member_Geometry_Reversed(const NXEExport_System *joint, NXEExport_Object *const *objects, int n,
                                       int mode, NXEExport_Axis_Set **set, NXEExport_System *member_systems,
                                       NXEExport_System *cut_systems) {
    // Without flags every member counts as flag 0, so the cut x axes point away from the joint.
    return NXEExport_Member_Geometry(joint, objects, nullptr, n, mode, set, member_systems, cut_systems);
}

// Multiplies by the transposed matrix: each output component j sums over the member axes i. Both
// results are formed in local arrays before anything is stored, so the outputs may be the same
// arrays as the inputs. A null input gives a zero output.
void NXEExport_Transform_Block(const NXEExport_Axis_Block *block, const double *force_in, const double *moment_in,
                               double *force_out, double *moment_out) {
    const double zero[3] = {0, 0, 0};
    const double *fi = force_in ? force_in : zero, *mi = moment_in ? moment_in : zero;
    double f[3], m[3];
    for (int j = 0; j < 3; ++j) {
        f[j] = m[j] = 0;
        for (int i = 0; i < 3; ++i) {
            f[j] += block->force[3 * i + j] * fi[i];
            m[j] += block->moment[3 * i + j] * mi[i];
        }
    }
    if (force_out) copy(force_out, force_in ? f : zero);
    if (moment_out) copy(moment_out, moment_in ? m : zero);
}

// Both arrays hold six doubles per block, three force components and then three moment components,
// so they need 6 times the set's count. A null in gives zeros.
int NXEExport_Transform_Vectors(const NXEExport_Axis_Set *set, const double *in, double *out) {
    if (!set) return 0;
    for (int k = 0; k < set->count; ++k) {
        const double *fi = in ? in + 6 * k : nullptr, *mi = in ? in + 6 * k + 3 : nullptr;
        if (out) NXEExport_Transform_Block(&set->blocks[k], fi, mi, out + 6 * k, out + 6 * k + 3);
    }
    return 1;
}

// Relates member a to member b: r->first is a system on b, r->second one on a, and both share the
// y axis at right angles to the two members. The record is reset first, so it holds defaults when
// either object is not a member and 0 is returned.
int NXEExport_Joint_Geometry(const NXEExport_Object *a, const NXEExport_Object *b, NXEExport_Joint_Record *r,
                             int turned) {
    if (!r) return 0;
    NXEExport_Default_System(&r->first);
    NXEExport_Default_System(&r->second);
    std::memset(r->point, 0, sizeof r->point);
    std::memset(r->offset, 0, sizeof r->offset);
    r->angle = 0;
    if (!is_member(a) || !is_member(b)) return 0;
    NXEExport_System sa, sb;
    NXEExport_Object_System(a, &sa, 0, 1);
    NXEExport_Object_System(b, &sb, 0, 1);
    const double *oa = sa.origin, *ob = sb.origin, *xa = sa.axis[0], *xb = sb.axis[0];
    double la = real(a, 15), lb = real(b, 15), ta = real(a, 14), tb = real(b, 14);

    NXEExport_System &f = r->first;
    double *x = f.axis[0], *y = f.axis[1], *z = f.axis[2];
    copy(f.origin, ob);
    copy(x, xb);
    cross(xa, xb, y);
    // For nearly parallel members the cross product has no usable direction, so the y axis of b is
    // taken.
    if (dot(y, y) < 1e-10) copy(y, sb.axis[1]);
    else normalise(y);
    cross(x, y, z);

    double zxa = dot(z, xa);
    // The distance along a's axis at which it reaches b in the z direction. For parallel members
    // there is no such place, and 0 uses a's origin.
    double lambda = std::fabs(zxa) >= 1e-5 ? (dot(z, ob) - dot(z, oa)) / zxa : 0.0;
    double along = dot(x, oa) + lambda * dot(x, xa) - dot(x, ob);
    double ip[3];
    // The point lies on b's axis even when the axes pass each other. With b through the origin
    // along x, and a through (2, 3, -1) along z, lambda is 1, along is 2 and the point is (2, 0,
    // 0).
    for (int k = 0; k < 3; ++k) ip[k] = ob[k] + along * x[k];
    copy(r->point, ip);

    double d = dot(x, ob) - dot(x, ip);
    // Turns x so that it points from b's cut towards the joint point. If the cut lies at that
    // point within the tolerance, the cut position decides: a cut at the member's start turns x
    // round. Negating two axes at a time keeps the system right-handed.
    if (d > -1e-5 * lb && (tb < 1e-5 || d > 1e-5 * lb)) negate(x), negate(y);
    double h = dot(z, oa) - dot(z, ob);
    // The same for z, which is to point to the side of b on which a lies. When a's cut lies level
    // with b's axis, a cut at a's end turns z round.
    if (h < 1e-5 * la && (h < -1e-5 * la || ta > 0.99999)) negate(y), negate(z);

    double q = dot(z, xa), p = dot(x, xa);
    // Makes the direction of a point to the positive z side, so the angle does not depend on which
    // way a was drawn. It is 0 for members at right angles and about 0.524 when a leans 30 degrees
    // towards x.
    if (q < 0) q = -q, p = -p;
    r->angle = std::atan2(p, q);

    double oai[3] = {oa[0] - ip[0], oa[1] - ip[1], oa[2] - ip[2]};
    // Offsets 0 and 2 are the positions of the cuts of b and a along x from the joint point.
    // Offset 3 is the height of a's cut above b along z, and offset 4 its distance along y. They
    // must follow the axis turns above, since these set their signs.
    r->offset[0] = dot(x, ob) - dot(x, ip);
    r->offset[1] = 0;
    r->offset[2] = dot(x, oa) - dot(x, ip);
    r->offset[3] = dot(z, oa) - dot(z, ob);
    r->offset[4] = dot(oai, y);

    NXEExport_System &s = r->second;
    copy(s.origin, oa);
    copy(s.axis[0], xa);
    // The x axis of the second system follows a, but on the side of positive z, to agree with the
    // angle.
    if (dot(z, xa) < 0) negate(s.axis[0]);
    copy(s.axis[1], y);
    cross(s.axis[0], s.axis[1], s.axis[2]);

    if (turned) {
        // A half turn of the first system about x and of the second about z, so the two still
        // share their y axis. Only the offsets measured along z and y change sign.
        negate(f.axis[1]), negate(f.axis[2]);
        negate(s.axis[0]), negate(s.axis[1]);
        r->offset[3] = -r->offset[3];
        r->offset[4] = -r->offset[4];
    }
    return 1;
}

int NXEExport_Joint_Geometry_Plain(const NXEExport_Object *a, const NXEExport_Object *b, NXEExport_Joint_Record *r) {
    return NXEExport_Joint_Geometry(a, b, r, 0);
}

double NXEExport_Angle_Between(const double *u, const double *v) {
    static const double unit[3] = {1, 0, 0};
    if (!u) u = unit;
    if (!v) v = unit;
    double p = dot(u, u) * dot(v, v), d = dot(u, v);
    double rest = std::sqrt(p) - d * d;
    if (d == 0 && rest == 0) return 0;
    return std::atan2(std::sqrt(std::fabs(rest)), d);
}

// The angle of v from the system's x axis in its x-z plane, positive towards minus z: a vector
// along -z gives pi/2. The part along y is ignored, and a vector with no part in the plane gives
// 0.
double NXEExport_Angle_In_Plane(const NXEExport_System *system, const double *v) {
    static const double unit[3] = {1, 0, 0};
    NXEExport_System def;
    if (!system) NXEExport_Default_System(&def), system = &def;
    if (!v) v = unit;
    double a = -dot(v, system->axis[2]), b = dot(v, system->axis[0]);
    if (a == 0 && b == 0) return 0;
    return std::atan2(a, b);
}

// Projects each system onto the x-z plane of a view that is first turned about its y axis by
// placement[2]. Each system takes three places in out: the two coordinates, and the angle of its x
// axis.
int NXEExport_Project_Systems(const NXEExport_System *view, const double *placement, const NXEExport_System *systems,
                              int n, double *out, NXEExport_System *turned_view) {
    NXEExport_System t;
    if (view) t = *view;
    else NXEExport_Default_System(&t);
    double su = placement ? placement[0] : 0, sv = placement ? placement[1] : 0, th = placement ? placement[2] : 0;
    double x[3], z[3];
    for (int k = 0; k < 3; ++k) {
        // Both axes need the old pair, so they are formed in x and z before the view is changed.
        // With an angle of pi/2 the new x is -z and the new z is the old x.
        x[k] = std::cos(th) * t.axis[0][k] - std::sin(th) * t.axis[2][k];
        z[k] = std::sin(th) * t.axis[0][k] + std::cos(th) * t.axis[2][k];
    }
    copy(t.axis[0], x);
    copy(t.axis[2], z);
    // Set before the check of systems, so a caller can get the turned view alone, though the
    // result is then 0. The shift of placement is not part of it.
    if (turned_view) *turned_view = t;
    if (!systems) return 0;
    for (int i = 0; i < n && out; ++i) {
        const NXEExport_System &s = systems[i];
        double d[3] = {s.origin[0] - t.origin[0], s.origin[1] - t.origin[1], s.origin[2] - t.origin[2]};
        // The shift is added after the projection, so it runs along the turned view axes.
        out[3 * i] = dot(x, d) + su;
        out[3 * i + 1] = dot(z, d) + sv;
        out[3 * i + 2] = NXEExport_Angle_In_Plane(&t, s.axis[0]);
    }
    return 1;
}
