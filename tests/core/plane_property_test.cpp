// Properties of the plane geometry over many generated polygons (fixed seed): transforms,
// orientation, point-in-polygon agreement, clipping, intersection, offsets and crossings.
#include "mem_track.h"
#include "plane_geometry.h"
#include "plane_transform.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Vertex i is (x[i], y[i]), so x and y must have the same length, and n() reads only x. The edge
// from the last vertex back to the first is implied and not stored, which is why the helpers below
// wrap their index.
struct Poly {
    std::vector<double> x, y;
    int n() const { return static_cast<int>(x.size()); }
};

// The C++ standard fixes the output of std::mt19937 for a seed, and the raw draws are scaled by
// hand, without the library's distribution classes. All draws share one engine, so an extra draw
// in a test changes every polygon that follows it.
class Gen {
public:
    explicit Gen(unsigned seed) : g_(seed) {}
    // The engine yields 0 to 2^32 - 1, so the quotient lies in [0, 1) and hi itself is not
    // reached, apart from rounding. A draw of 2147483648 with the range 0.5 to 2 gives 1.25.
    double uniform(double lo, double hi) { return lo + (hi - lo) * (g_() / 4294967296.0); }
    // Both bounds can occur: count(3, 40) takes the remainder by 38, 0 to 37, and adds 3. hi must
    // not be lo - 1, which would divide by zero.
    int count(int lo, int hi) { return lo + static_cast<int>(g_() % (hi - lo + 1)); }

    // Star-shaped, simple and counter-clockwise: sorted angles, radii in [0.5, 2] r.
    Poly star(double cx, double cy, double r) {
        int n = count(3, 40);
        std::vector<double> a = angles(n);
        Poly p;
        for (double t : a) {
            // The radius is drawn anew for each vertex, so the outline can have notches; convex()
            // draws its axes once instead.
            double rr = r * uniform(0.5, 2.0);
            p.x.push_back(cx + rr * std::cos(t));
            p.y.push_back(cy + rr * std::sin(t));
        }
        return p;
    }

    // Convex and counter-clockwise: points of a rotated ellipse at sorted angles.
    Poly convex(double cx, double cy, double r) {
        int n = count(3, 30);
        std::vector<double> a = angles(n);
        // One pair of half axes and one rotation serve the whole polygon. Points taken in order on
        // a single ellipse are convex; new axes per point would lose that. Half a turn covers all
        // positions, since an ellipse maps onto itself under 180 degrees.
        double ra = r * uniform(0.5, 2.0), rb = r * uniform(0.5, 2.0), rot = uniform(0, kPi);
        Poly p;
        for (double t : a) {
            double u = ra * std::cos(t), v = rb * std::sin(t);
            p.x.push_back(cx + u * std::cos(rot) - v * std::sin(rot));
            p.y.push_back(cy + u * std::sin(rot) + v * std::cos(rot));
        }
        return p;
    }

private:
    // n sorted angles at least a small gap apart, so that no three points fall together.
    std::vector<double> angles(int n) {
        std::vector<double> a;
        double step = 2 * kPi / n;
        // Each angle stays in the middle 80 % of its own slot, so the list is ascending without a
        // sort and neighbours are at least 0.2 step apart. With n = 40 the step is 9 degrees and
        // the smallest gap 1.8 degrees.
        for (int i = 0; i < n; ++i) a.push_back(i * step + uniform(0.1, 0.9) * step);
        return a;
    }
    std::mt19937 g_;
};

// Sums the cross products of successive vertices, positive for counter-clockwise. For (0, 0), (1,
// 0), (0, 1) the terms are 0, 1 and 0, which gives 0.5. The tests use the sign to check the
// orientation without relying on the library's area.
double signed_area(const Poly &p) {
    double s = 0;
    for (int i = 0; i < p.n(); ++i) {
        int j = (i + 1) % p.n();
        s += p.x[i] * p.y[j] - p.x[j] * p.y[i];
    }
    return s / 2;
}

double boundary_distance(const Poly &p, double px, double py) {
    // Start value above any real distance here; it is also what a polygon without vertices
    // returns.
    double d = 1e100;
    for (int i = 0; i < p.n(); ++i) {
        int j = (i + 1) % p.n();
        d = std::min(d, Plane_Point_Segment_Distance(p.x[i], p.y[i], p.x[j], p.y[j], px, py));
    }
    return d;
}

// World to local frame (origin, rotation, scale) and back, as the drawings use them.
void to_local(Poly &p, double x0, double y0, double a, double k) {
    Plane_Transform_Points(p.x.data(), p.y.data(), p.n(), x0, y0, a, k);
}

// Takes the same origin, angle and scale as to_local, not their inverses. Both work in place, so a
// test that still needs the old outline copies it first.
void to_world(Poly &p, double x0, double y0, double a, double k) {
    Plane_Transform_Points_Back(p.x.data(), p.y.data(), p.n(), x0, y0, a, k);
}

TEST(PlaneProperties, TransformAndInverseKeepTheShape) {
    Gen gen(20240611u);
    for (int rep = 0; rep < 300; ++rep) {
        Poly p = gen.star(gen.uniform(-100, 100), gen.uniform(-100, 100), gen.uniform(0.1, 20));
        double x0 = gen.uniform(-50, 50), y0 = gen.uniform(-50, 50);
        // The angle range reaches past a full turn, and the scale stays at 0.1 or more because a
        // scale of zero could not be undone.
        double a = gen.uniform(-kPi, 2 * kPi), k = gen.uniform(0.1, 10);
        Poly q = p;
        to_local(q, x0, y0, a, k);
        // The section values follow the transform: area by k^2, perimeter by k, the centroid
        // through the transform, and a rotation keeps the orientation.
        double a0 = Plane_Polygon_Area(p.n(), p.x.data(), p.y.data());
        double a1 = Plane_Polygon_Area(q.n(), q.x.data(), q.y.data());
        // The bound is a fraction of a1 itself, so a negative area would fail here as well. An
        // area of 3 with k = 2 has to become 12.
        EXPECT_NEAR(a1, a0 * k * k, 1e-9 * a1);
        EXPECT_NEAR(Plane_Polygon_Perimeter(q.n(), q.x.data(), q.y.data()),
                    k * Plane_Polygon_Perimeter(p.n(), p.x.data(), p.y.data()), 1e-9 * a1 + 1e-9);
        EXPECT_GT(signed_area(q), 0);
        // A polygon of one point, so that the centroid can go through to_local like any outline.
        // The element must exist beforehand, as the centroid is written through pointers to it.
        Poly c{{0}, {0}};
        Plane_Polygon_Centroid(p.n(), p.x.data(), p.y.data(), &c.x[0], &c.y[0]);
        to_local(c, x0, y0, a, k);
        Plane_Point cq = Plane_Polygon_Centroid_Point(q.n(), q.x.data(), q.y.data());
        // The allowance grows with the coordinates: a centroid at (30, -19) gets 1e-9 * 50 = 5e-8.
        double scale = 1e-9 * (1 + std::fabs(c.x[0]) + std::fabs(c.y[0]));
        EXPECT_NEAR(cq.x, c.x[0], scale);
        EXPECT_NEAR(cq.y, c.y[0], scale);
        // And back.
        to_world(q, x0, y0, a, k);
        for (int i = 0; i < p.n(); ++i) {
            EXPECT_NEAR(q.x[i], p.x[i], 1e-9 * (1 + std::fabs(p.x[i])));
            EXPECT_NEAR(q.y[i], p.y[i], 1e-9 * (1 + std::fabs(p.y[i])));
        }
    }
}

TEST(PlaneProperties, ReversingTheOrientationFlipsTheMomentsOnly) {
    Gen gen(7u);
    for (int rep = 0; rep < 300; ++rep) {
        Poly p = gen.star(gen.uniform(-10, 10), gen.uniform(-10, 10), gen.uniform(0.5, 5));
        Poly r = p;
        Plane_Orient_Clockwise(r.n(), r.x.data(), r.y.data());
        // The comparisons below mean nothing unless r really runs the other way, so the test stops
        // here if it does not.
        ASSERT_LT(signed_area(r), 0);
        int n = p.n();
        const double *px = p.x.data(), *py = p.y.data(), *rx = r.x.data(), *ry = r.y.data();
        // The five routines share one signature and carry the sign of the orientation, so one loop
        // can check them all. Area, perimeter and centroid must come out equal for both directions
        // and are compared separately.
        double (*moments[])(int, const double *, const double *) = {
            Plane_Polygon_Moment_Sx, Plane_Polygon_Moment_Sy, Plane_Polygon_Inertia_Ix,
            Plane_Polygon_Inertia_Iy, Plane_Polygon_Inertia_Ixy};
        for (auto m : moments) {
            double vp = m(n, px, py), vr = m(n, rx, ry);
            EXPECT_NEAR(vr, -vp, 1e-9 * (1 + std::fabs(vp)));
        }
        EXPECT_NEAR(Plane_Polygon_Area(n, rx, ry), Plane_Polygon_Area(n, px, py), 1e-9);
        EXPECT_NEAR(Plane_Polygon_Perimeter(n, rx, ry), Plane_Polygon_Perimeter(n, px, py), 1e-9);
        double cpx, cpy, apx, upx, crx, cry, arx, urx;
        Plane_Polygon_Values(n, px, py, &cpx, &cpy, &apx, &upx);
        Plane_Polygon_Values(n, rx, ry, &crx, &cry, &arx, &urx);
        EXPECT_NEAR(crx, cpx, 1e-9);
        EXPECT_NEAR(cry, cpy, 1e-9);
        EXPECT_NEAR(arx, apx, 1e-9);
        EXPECT_NEAR(urx, upx, 1e-9);
        // The centroid of the one-value routine agrees with Plane_Polygon_Values.
        Plane_Point c = Plane_Polygon_Centroid_Point(n, rx, ry);
        EXPECT_NEAR(c.x, cpx, 1e-9);
        EXPECT_NEAR(c.y, cpy, 1e-9);
        Plane_Orient_Counterclockwise(r.n(), r.x.data(), r.y.data());
        // An exact comparison: turning twice has to restore the order and the starting vertex too,
        // not only the orientation.
        EXPECT_EQ(r.x, p.x);
        EXPECT_EQ(Plane_Polyline_Self_Crossings(n, px, py, 1), 0);
    }
}

TEST(PlaneProperties, PointInPolygonTestsAgreeAwayFromTheBoundary) {
    Gen gen(99u);
    int inside = 0, outside = 0;
    for (int rep = 0; rep < 150; ++rep) {
        Poly p = gen.star(gen.uniform(-5, 5), gen.uniform(-5, 5), gen.uniform(1, 3));
        for (int k = 0; k < 20; ++k) {
            // Centres lie within 5 of the origin and radii reach at most 3 * 2 = 6, so no vertex
            // passes 11 and the square of 12 covers every polygon with a margin.
            double px = gen.uniform(-12, 12), py = gen.uniform(-12, 12);
            // Close to an edge the tests may rightly differ, since one of them works with a
            // tolerance of 1e-5. The band of 0.02 is far wider than that.
            if (boundary_distance(p, px, py) < 0.02) continue;
            int ray = Plane_Point_In_Polygon_Ray(p.n(), p.x.data(), p.y.data(), px, py);
            int tol = _Plane_Point_In_Polygon(p.n(), p.x.data(), p.y.data(), px, py);
            ASSERT_EQ(ray, tol) << rep << " " << px << " " << py;
            EXPECT_EQ(Plane_Point_In_Polygon_Tol(p.n(), p.x.data(), p.y.data(), px, py, 1e-5), ray);
            (ray ? inside : outside)++;
        }
    }
    // Without these two counts, routines that gave the same constant answer for every point would
    // pass the comparisons above.
    EXPECT_GT(inside, 50);  // both outcomes occur in the sample
    EXPECT_GT(outside, 50);
}

TEST(PlaneProperties, ClipOfAConvexPolygonLiesInsideIt) {
    Gen gen(31337u);
    for (int rep = 0; rep < 300; ++rep) {
        Poly p = gen.convex(gen.uniform(-20, 20), gen.uniform(-20, 20), gen.uniform(0.5, 5));
        double cx, cy;
        Plane_Polygon_Centroid(p.n(), p.x.data(), p.y.data(), &cx, &cy);
        double t = gen.uniform(0, 2 * kPi), off = gen.uniform(-0.3, 0.3);
        // Two points one unit to each side of (cx + off, cy) along direction t. The line passes
        // within 0.3 of the centroid, so that it cuts through the polygon and not past it.
        double lx[2] = {cx + off - std::cos(t), cx + off + std::cos(t)};
        double ly[2] = {cy - std::sin(t), cy + std::sin(t)};
        // The same line with its end points exchanged. The clip keeps one side according to the
        // direction, so this one yields the other part.
        double rlx[2] = {lx[1], lx[0]}, rly[2] = {ly[1], ly[0]};
        double *ox = nullptr, *oy = nullptr;
        int count = 0, rcount = 0;
        Plane_Polygon_Clip_By_Line(p.n(), p.x.data(), p.y.data(), lx, ly, &count, &ox, &oy);
        ASSERT_GE(count, 3);
        for (int i = 0; i < count; ++i) {
            // Cut points lie on the edges of p, so any nonzero answer is accepted.
            EXPECT_NE(Plane_Point_In_Polygon_Ray(p.n(), p.x.data(), p.y.data(), ox[i], oy[i]), 0)
                << rep << " " << i;
        }
        // The area is taken before the second clip, which receives the same two output pointers.
        double left = Plane_Polygon_Area(count, ox, oy);
        Plane_Polygon_Clip_By_Line(p.n(), p.x.data(), p.y.data(), rlx, rly, &rcount, &ox, &oy);
        double right = Plane_Polygon_Area(rcount, ox, oy);
        // The two sides make up the polygon.
        double whole = Plane_Polygon_Area(p.n(), p.x.data(), p.y.data());
        EXPECT_NEAR(left + right, whole, 1e-7 * whole);
        // One release per pointer after both clips; the areas are already held in plain variables
        // by then.
        Mem_Free_Counted(&ox);
        Mem_Free_Counted(&oy);
    }
}

TEST(PlaneProperties, IntersectionOfConvexPolygonsLiesInBoth) {
    Gen gen(4242u);
    int overlapping = 0;
    for (int rep = 0; rep < 150; ++rep) {
        // Outlines of some hundred units, so that the walk's 0.01 tolerance stays small against
        // the distances between vertices and crossings.
        Poly a = gen.convex(0, 0, gen.uniform(100, 300));
        Poly b = gen.convex(gen.uniform(-300, 300), gen.uniform(-300, 300), gen.uniform(100, 300));
        // Room for 200 points, the same limit that is passed below. Two convex outlines of at most
        // 30 vertices each can share a region of at most 60.
        std::vector<double> ox(200), oy(200);
        int count = 0;
        Plane_Polygon_Intersection(a.x.data(), a.y.data(), a.n(), b.x.data(), b.y.data(), b.n(),
                                   ox.data(), oy.data(), &count, 200);
        for (int i = 0; i < count; ++i) {
            for (const Poly *p : {&a, &b}) {
                // Corners of the common region lie on the edges of the outlines, where rounding
                // decides the ray test, so a distance below 1e-6 counts as inside too.
                bool in = Plane_Point_In_Polygon_Ray(p->n(), p->x.data(), p->y.data(), ox[i],
                                                     oy[i]) != 0 ||
                          boundary_distance(*p, ox[i], oy[i]) < 1e-6;
                EXPECT_TRUE(in) << rep << " " << i;
            }
        }
        double area = Plane_Polygon_Area(count, ox.data(), oy.data());
        double aa = Plane_Polygon_Area(a.n(), a.x.data(), a.y.data());
        double ab = Plane_Polygon_Area(b.n(), b.x.data(), b.y.data());
        EXPECT_LE(area, std::min(aa, ab) * (1 + 1e-9));
        if (count > 0) {
            // The buffers hold 200 entries, so only the first count are copied. The small positive
            // bound lets a common region of zero area pass.
            EXPECT_LT(signed_area({std::vector<double>(ox.begin(), ox.begin() + count),
                                               std::vector<double>(oy.begin(), oy.begin() + count)}),
                      1e-9);  // clockwise
        }
        // The grid of cell centres measures the same common area.
        double grid = Plane_Polygon_Overlap_Area(a.n(), a.x.data(), a.y.data(), b.n(), b.x.data(),
                                                 b.y.data());
        double x0, y0, x1, y1, x2, y2, x3, y3;
        Plane_Bounding_Box(a.n(), a.x.data(), a.y.data(), &x0, &y0, &x1, &y1);
        Plane_Bounding_Box(b.n(), b.x.data(), b.y.data(), &x2, &y2, &x3, &y3);
        // The box encloses both outlines. The grid value is an estimate, so the two areas may
        // differ by 3 % of this box: 30000 for a box of 1000 by 1000.
        double box = (std::max(x1, x3) - std::min(x0, x2)) * (std::max(y1, y3) - std::min(y0, y2));
        EXPECT_NEAR(area, grid, 0.03 * box) << rep;
        if (area > 0) ++overlapping;
    }
    EXPECT_GT(overlapping, 50);
}

TEST(PlaneProperties, OffsetsMoveConvexOutlinesOutwardsOrInwards) {
    Gen gen(555u);
    for (int rep = 0; rep < 200; ++rep) {
        Poly p = gen.convex(gen.uniform(-10, 10), gen.uniform(-10, 10), gen.uniform(2, 5));
        // Odd rounds run clockwise, so the vertex and bisector offsets have to move outwards for
        // both orientations.
        if (rep % 2) Plane_Orient_Clockwise(p.n(), p.x.data(), p.y.data());
        double d = gen.uniform(0.01, 0.2);
        Poly v = p, b = p, o = p;
        ASSERT_EQ(Plane_Polygon_Offset_Vertices(v.n(), v.x.data(), v.y.data(), d), 0);
        Plane_Polygon_Offset_Bisector(b.n(), b.x.data(), b.y.data(), d);
        for (int i = 0; i < p.n(); ++i) {
            EXPECT_EQ(Plane_Point_In_Polygon_Ray(p.n(), p.x.data(), p.y.data(), v.x[i], v.y[i]), 0);
            EXPECT_EQ(Plane_Point_In_Polygon_Ray(p.n(), p.x.data(), p.y.data(), b.x[i], b.y[i]), 0);
            // Here d is the way each vertex itself travels; for the parallel offset below it is
            // the distance between old and new edges.
            EXPECT_NEAR(Plane_Distance(p.x[i], p.y[i], b.x[i], b.y[i]), d, 1e-9);
        }
        // The parallel offset moves to the left of travel: inwards for counter-clockwise.
        Plane_Orient_Counterclockwise(o.n(), o.x.data(), o.y.data());
        // Copied after the orientation is set and before the offset overwrites o, so that index i
        // means the same vertex in both.
        Poly ref = o;
        Plane_Polyline_Offset(o.x.data(), o.y.data(), o.n(), d);
        for (int i = 0; i < o.n(); ++i) {
            EXPECT_EQ(Plane_Point_In_Polygon_Ray(ref.n(), ref.x.data(), ref.y.data(), o.x[i], o.y[i]),
                      1);
            // Neighbours with wrap-around; adding n - 1 instead of subtracting 1 avoids a negative
            // index. For n = 5 and i = 0 they are 4 and 1.
            int ip = (i + ref.n() - 1) % ref.n(), in = (i + 1) % ref.n();
            // A moved vertex must lie d away from the lines of both edges that met there, also at
            // the first and last vertex. The vertex itself therefore travels further than d: about
            // 0.283 at a right angle with d = 0.2.
            EXPECT_NEAR(Plane_Point_Line_Distance(o.x[i], o.y[i], ref.x[ip], ref.y[ip], ref.x[i],
                                                  ref.y[i]),
                        d, 1e-7);
            EXPECT_NEAR(Plane_Point_Line_Distance(o.x[i], o.y[i], ref.x[i], ref.y[i], ref.x[in],
                                                  ref.y[in]),
                        d, 1e-7);
        }
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
