// Profile outlines as graphic block records: the polygon of a flat or round bar, and the region
// tables with their holes.
#include "profil_plot.h"

#include "profil.h"
#include "profil_regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {


struct P2 {
    double y, z;
};

// The bar's outline with its largest y and z (the reference of the picture); empty for other
// families or an outline without extent.
std::vector<P2> solid_outline(const Profil_Cache_Node *p, double *max_y, double *max_z, double *ext_y,
                              double *ext_z) {
    std::vector<P2> pts;
    if (!p) return pts;
    if (p->family == 'F') {
        const double h = p->f[0], b = p->f[1];
        if (!(h > 0) || !(b > 0)) return pts;
        pts = {{0, 0}, {0, h}, {b, h}, {b, 0}};
        *max_y = *ext_y = b;
        *max_z = *ext_z = h;
    } else if (p->family == 'O') {
        const double d = p->f[0];
        if (!(d > 0)) return pts;
        for (int i = 0; i < 60; ++i)
            pts.push_back({d / 2 * std::cos(i * 0.10471975511965977), d / 2 * std::sin(i * 0.10471975511965977)});
        *max_y = *max_z = d / 2;
        *ext_y = *ext_z = d;
    }
    return pts;
}

void edges(FILE *f, const std::vector<P2> &xy) {
    for (size_t k = 0; k < xy.size(); ++k) {
        const P2 &a = xy[k], &b = xy[(k + 1) % xy.size()];
        std::fprintf(f, "1 %f %f %f %f\n", a.y, a.z, b.y, b.z);
    }
}

} // namespace

void Profil_Plot_Solid(FILE *f, const Profil_Cache_Node *profile, double x0, double y0, double x1, double y1) {
    double max_y = 0, max_z = 0, ext_y = 0, ext_z = 0;
    const std::vector<P2> pts = solid_outline(profile, &max_y, &max_z, &ext_y, &ext_z);
    if (!f || pts.empty()) return;
    const double s = std::min((x1 - x0) / ext_y, (y1 - y0) / ext_z);
    std::vector<P2> xy;
    for (const P2 &p : pts) xy.push_back({x0 + s * (max_y - p.y), y0 + s * (max_z - p.z)});
    std::fprintf(f, " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 %d\n", static_cast<int>(xy.size()));
    for (const P2 &p : xy) std::fprintf(f, " %f %f\n", p.y, p.z);
    std::fprintf(f, " 61\n 50 0 0 0\n 60\n");
    edges(f, xy);
}

void Profil_Plot_Regions(FILE *f, double x0, double y0, double x1, double y1) {
    double y_min, y_max, z_min, z_max;
    if (!f || !Profil_Regions_Extent(&y_min, &y_max, &z_min, &z_max)) return;
    if (!(y_max - y_min > 0) || !(z_max - z_min > 0)) return;
    const double s = std::min((x1 - x0) / (y_max - y_min), (y1 - y0) / (z_max - z_min));
    std::fprintf(f, " 4 2\n");
    for (int a = 0; a < Profil_Region_Count(); ++a) {
        std::fprintf(f, " 61\n 50 104 156 104\n 59\n 20 33\n");
        const int holes = Profil_Region_Hole_Count(a);
        for (int n = 0; n <= holes; ++n) {
            std::vector<P2> xy;
            const int m = Profil_Ring_Point_Count(a, n);
            for (int k = 0; k < m; ++k) {
                double y, z;
                if (!Profil_Ring_Point(a, n, k, &y, &z, nullptr)) break;
                xy.push_back({x0 + s * (y_max - y), y0 + s * (z_max - z)});
            }
            std::fprintf(f, " 60\n 18 %d\n", static_cast<int>(xy.size()));
            for (const P2 &p : xy) std::fprintf(f, " %f %f\n", p.y, p.z);
            std::fprintf(f, " 61\n 50 0 0 0\n 60\n");
            edges(f, xy);
            if (n < holes) std::fprintf(f, " 61\n 50 255 255 255\n 59\n 20  0\n");
        }
    }
}
