// Section body export: for every edge of every ring a four-cornered side face between the start
// and the end of the member, then one cap per region at each end with its holes joined to the
// outer ring by bridge edges; section co-ordinates scaled by 0.01 into space.
#include "profil_body.h"

#include "profil_regions.h"

#include <cmath>
#include <vector>

namespace {

struct V3 {
    double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }

struct Body {
    FILE *f;
    int value;
    V3 start, end, a, ey, ez;
    V3 at(V3 origin, double y, double z) const { return origin + 0.01 * (y * ey + z * ez); }
    V3 dir(double u, double v) const { return 0.01 * (u * ey + v * ez); }
};

struct P2 {
    double y, z;
};

std::vector<P2> ring_points(int region, int ring) {
    std::vector<P2> pts(Profil_Ring_Point_Count(region, ring));
    for (size_t k = 0; k < pts.size(); ++k) Profil_Ring_Point(region, ring, static_cast<int>(k), &pts[k].y, &pts[k].z, nullptr);
    return pts;
}

// In-plane normal of the edge from p to q: unit when the edge has a length, else (dz, -dy) as it is.
P2 edge_normal(P2 p, P2 q, bool *zero) {
    const double dy = q.y - p.y, dz = q.z - p.z, l = std::sqrt(dy * dy + dz * dz);
    *zero = !(l > 0);
    return *zero ? P2{dz, -dy} : P2{dz / l, -dy / l};
}

// Zero written without a sign.
double z0(double v) { return v == 0 ? 0.0 : v; }

void corner(const Body &b, int code, V3 p, V3 n) {
    std::fprintf(b.f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", code, z0(p.x), z0(p.y), z0(p.z), z0(n.x), z0(n.y),
                 z0(n.z));
}

void side_faces(const Body &b, const std::vector<P2> &pts) {
    const size_t m = pts.size();
    for (size_t k = 0; k < m; ++k) {
        const P2 p = pts[k], q = pts[(k + 1) % m];
        bool zero;
        const P2 n = edge_normal(p, q, &zero);
        const V3 nn = b.dir(n.y, n.z);
        std::fprintf(b.f, "4 %d 1\n%.5f %.5f %.5f\n", b.value, z0(nn.x), z0(nn.y), z0(nn.z));
        const V3 zero3{0, 0, 0};
        corner(b, 0, b.at(b.start, p.y, p.z), zero3);
        corner(b, 0, b.at(b.start, q.y, q.z), zero3);
        corner(b, 0, b.at(b.end, q.y, q.z), zero3);
        corner(b, 0, b.at(b.end, p.y, p.z), zero3);
    }
}

// Corner normal of point k of a ring: half along the axis (outwards at the cap), half along the
// edge's in-plane normal; only along the axis for an edge of zero length.
V3 corner_normal(const Body &b, const std::vector<P2> &pts, size_t k, double side) {
    bool zero;
    const P2 n = edge_normal(pts[k], pts[(k + 1) % pts.size()], &zero);
    if (zero) return 0.01 * side * 1.0 * b.a;
    const double w = 1 / std::sqrt(2.0);
    return 0.01 * ((side * w) * b.a + w * (n.y * b.ey + n.z * b.ez));
}

void cap(const Body &b, int region, V3 origin, double side) {
    const int holes = Profil_Region_Hole_Count(region);
    std::vector<std::vector<P2>> rings;
    int total = 0;
    for (int n = 0; n <= holes; ++n) {
        rings.push_back(ring_points(region, n));
        total += static_cast<int>(rings.back().size());
    }
    const int count = holes ? total + 2 * holes + 1 : total;
    const V3 cn = (0.01 * side) * b.a, zero3{0, 0, 0};
    std::fprintf(b.f, "%d %d 0\n%.5f %.5f %.5f\n", count, b.value, z0(cn.x), z0(cn.y), z0(cn.z));
    const std::vector<P2> &outer = rings[0];
    for (size_t k = 0; k < outer.size(); ++k)
        corner(b, 1, b.at(origin, outer[k].y, outer[k].z), corner_normal(b, outer, k, side));
    if (!holes) return;
    const P2 o0 = outer.empty() ? P2{0, 0} : outer[0];
    corner(b, 0, b.at(origin, o0.y, o0.z), zero3);
    for (int h = 1; h <= holes; ++h) {
        const std::vector<P2> &r = rings[h];
        const P2 h0 = r.empty() ? P2{0, 0} : r[0];
        for (size_t k = 0; k < r.size(); ++k)
            corner(b, k ? 1 : 999, b.at(origin, r[k].y, r[k].z), corner_normal(b, r, k, side));
        corner(b, 0, b.at(origin, h0.y, h0.z), zero3);
        corner(b, 999, b.at(origin, o0.y, o0.z), zero3);
    }
}

} // namespace

void Profil_Export_Body(Profil_Geometry *geometry, FILE *file, int value, int mode, const double start[3],
                        const double end[3], const Profil_Body_Frame *frame) {
    int regions = Profil_Region_Count();
    if (geometry) {
        Profil_Regions_Free();
        regions = Profil_Outline_Pieces(geometry, mode) ? Profil_Join_Rings(geometry, mode) : 0;
    }
    if (regions > 0 && file && start && end && frame) {
        const Body b{file,
                     value,
                     {start[0], start[1], start[2]},
                     {end[0], end[1], end[2]},
                     {frame->a[0], frame->a[1], frame->a[2]},
                     {frame->e_y[0], frame->e_y[1], frame->e_y[2]},
                     {frame->e_z[0], frame->e_z[1], frame->e_z[2]}};
        for (int g = 0; g < regions; ++g)
            for (int n = 0; n <= Profil_Region_Hole_Count(g); ++n) side_faces(b, ring_points(g, n));
        for (int g = 0; g < regions; ++g) cap(b, g, b.start, -1);
        for (int g = 0; g < regions; ++g) cap(b, g, b.end, 1);
    }
    Profil_Regions_Free();
}
