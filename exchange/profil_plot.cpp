// Profile outlines as graphic block records: the polygon of a flat or round bar, the region
// tables with their holes, and the lines of a profile geometry in the plot style.
#include "profil_plot.h"

#include "profil.h"
#include "profil_geometry.h"
#include "profil_regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Writes profile cross-sections as text records that fill a given rectangle, from solid bars, from
// the region tables or from a profile geometry. Each plot takes the smaller of the two side ratios
// as its scale, which keeps the proportions, and mirrors both axes, so the largest y and z land on
// x0, y0. Filled polygons come first and their edge lines after them. Profil_Plot_Profile picks
// the source for a name; the shared plot style affects geometries only.
struct P2 {
    double y, z;
};

// A profile without a solid outline gives an empty vector and leaves the four extents untouched.
std::vector<P2> solid_outline(const Profil_Cache_Node *p, double *max_y, double *max_z, double *ext_y,
                              double *ext_z) {
    double ys[PROFIL_SOLID_POINTS], zs[PROFIL_SOLID_POINTS];
    const int n = Profil_Solid_Outline(p, ys, zs, max_y, max_z, ext_y, ext_z);
    std::vector<P2> pts;
    for (int i = 0; i < n; ++i) pts.push_back({ys[i], zs[i]});
    return pts;
}

void edges(FILE *f, const std::vector<P2> &xy) {
    for (size_t k = 0; k < xy.size(); ++k) {
        // The modulo closes the ring: with four points the last edge runs from point 3 back to
        // point 0.
        const P2 &a = xy[k], &b = xy[(k + 1) % xy.size()];
        std::fprintf(f, "1 %f %f %f %f\n", a.y, a.z, b.y, b.z);
    }
}

} // namespace

// Both arrays need room for PROFIL_SOLID_POINTS values, and the four extent pointers must be
// valid. On 0 nothing has been written.
int Profil_Solid_Outline(const Profil_Cache_Node *p, double *ys, double *zs, double *max_y, double *max_z,
                         double *ext_y, double *ext_z) {
    if (!p || !ys || !zs) return 0;
    if (p->family == 'F') {
        const double h = p->f[0], b = p->f[1];
        // Written as a negated comparison so that NaN is refused as well as zero and negative
        // sizes.
        if (!(h > 0) || !(b > 0)) return 0;
        // The flat bar has a corner at the origin, so its largest coordinates equal its extents;
        // the round bar below is centred, and its largest coordinate is half its extent.
        const double y[4] = {0, 0, b, b}, z[4] = {0, h, h, 0};
        for (int i = 0; i < 4; ++i) ys[i] = y[i], zs[i] = z[i];
        *max_y = *ext_y = b;
        *max_z = *ext_z = h;
        return 4;
    }
    if (p->family == 'O') {
        const double d = p->f[0];
        if (!(d > 0)) return 0;
        for (int i = 0; i < PROFIL_SOLID_POINTS; ++i) {
            // The step is pi/30, or 6 degrees. With d = 20, point 0 is (10, 0) and point 15 is (0,
            // 10).
            ys[i] = d / 2 * std::cos(i * 0.10471975511965977);
            zs[i] = d / 2 * std::sin(i * 0.10471975511965977);
        }
        *max_y = *max_z = d / 2;
        *ext_y = *ext_z = d;
        return PROFIL_SOLID_POINTS;
    }
    return 0;
}

void Profil_Plot_Solid(FILE *f, const Profil_Cache_Node *profile, double x0, double y0, double x1, double y1) {
    double max_y = 0, max_z = 0, ext_y = 0, ext_z = 0;
    const std::vector<P2> pts = solid_outline(profile, &max_y, &max_z, &ext_y, &ext_z);
    // Must come before the scale: without an outline the extents are still 0 and would be
    // divisors.
    if (!f || pts.empty()) return;
    // A flat bar with b = 10 and h = 100 in a 200 by 200 rectangle has ratios 20 and 2; scale 2
    // draws it 20 wide and 200 high.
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
        // Ring 0 is painted in the region colour and the later rings, the holes, in white on top
        // of it, so the order of the rings matters.
        for (int n = 0; n <= holes; ++n) {
            std::vector<P2> xy;
            const int m = Profil_Ring_Point_Count(a, n);
            for (int k = 0; k < m; ++k) {
                double y, z;
                if (!Profil_Ring_Point(a, n, k, &y, &z, nullptr)) break;
                xy.push_back({x0 + s * (y_max - y), y0 + s * (z_max - z)});
            }
            // Counts the points collected, not those announced, so the record stays consistent
            // when a ring ends early.
            std::fprintf(f, " 60\n 18 %d\n", static_cast<int>(xy.size()));
            for (const P2 &p : xy) std::fprintf(f, " %f %f\n", p.y, p.z);
            std::fprintf(f, " 61\n 50 0 0 0\n 60\n");
            edges(f, xy);
            // Sets the white fill for the next ring; after the last one there is nothing left to
            // prepare.
            if (n < holes) std::fprintf(f, " 61\n 50 255 255 255\n 59\n 20  0\n");
        }
    }
}

// ---- geometries

namespace {

struct Plot_Style {
    int fill[3] = {79, 133, 162};
    int edge[3] = {0, 0, 0};
    int style = 2;
    int fill_value = 0;
};
// Keeps its values from plot to plot until Profil_Set_Plot_Style replaces them all.
Plot_Style plot_style;

} // namespace

// Tells whether the outline edge from point j to point k touches a node of the line where several
// lines meet. Coordinates are compared exactly, so a point off by a rounding step does not count.
int Profil_Edge_At_Joint(const Profil_Geometry *g, const Profil_Geometry_Line *l, int j, int k) {
    for (int node : {l->node_a, l->node_b}) {
        // A free end, with a single line at its node, is passed over, so its closing edge is still
        // drawn.
        if (node < 0 || node >= g->node_count || g->nodes[node]->line_count <= 1) continue;
        const Profil_Geometry_Node *n = g->nodes[node];
        for (int i : {j, k})
            if (l->outline_y[i] == n->y && l->outline_z[i] == n->z) return 1;
    }
    return 0;
}

void Profil_Set_Plot_Style(int fill_r, int fill_g, int fill_b, int edge_r, int edge_g, int edge_b, int st,
                           int fill) {
    plot_style.fill[0] = fill_r, plot_style.fill[1] = fill_g, plot_style.fill[2] = fill_b;
    plot_style.edge[0] = edge_r, plot_style.edge[1] = edge_g, plot_style.edge[2] = edge_b;
    plot_style.style = st;
    plot_style.fill_value = fill;
}

void Profil_Plot_Geometry(FILE *f, Profil_Geometry *g, double x0, double y0, double x1, double y1) {
    if (!f || !g) return;
    // Comes first because the extents and outline points of the geometry are read after it.
    Profil_Geometry_Outline(g);
    const double wy = g->y_max - g->y_min, wz = g->z_max - g->z_min;
    if (!(wy > 0) || !(wz > 0)) return;
    const double s = std::min((x1 - x0) / wy, (y1 - y0) / wz);
    auto X = [&](double y) { return x0 + s * (g->y_max - y); };
    auto Y = [&](double z) { return y0 + s * (g->z_max - z); };
    const Plot_Style &st = plot_style;
    std::fprintf(f, "  4 %d\n 20 %d\n", st.style, st.fill_value);
    for (int j = 0; j < g->line_count; ++j) {
        const Profil_Geometry_Line *l = g->lines[j];
        const int n = l->outline_count;
        if (n < 2 || !l->outline_y || !l->outline_z) continue;
        std::fprintf(f, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n 18 %d\n", st.fill[0], st.fill[1], st.fill[2], n);
        for (int i = 0; i < n; ++i) std::fprintf(f, " %f %f\n", X(l->outline_y[i]), Y(l->outline_z[i]));
        std::fprintf(f, " 61\n 50 %d %d %d\n 60\n", st.edge[0], st.edge[1], st.edge[2]);
        for (int i = 0; i < n; ++i) {
            const int k = (i + 1) % n;
            // Leaves out the edges at joints, which would otherwise draw a line across the profile
            // where its parts meet.
            if (Profil_Edge_At_Joint(g, l, i, k)) continue;
            std::fprintf(f, "1 %f %f %f %f\n", X(l->outline_y[i]), Y(l->outline_z[i]), X(l->outline_y[k]),
                         Y(l->outline_z[k]));
        }
    }
}

// An unknown name writes nothing. A geometry is drawn in the current plot style and freed here;
// without one, only a round bar is still drawn, from its solid outline in fixed colours.
void Profil_Plot_Profile(FILE *f, const char *name, double x0, double y0, double x1, double y1) {
    const Profil_Cache_Node *p = Profil_Find_Cached(name);
    if (!p) return;
    if (Profil_Geometry *g = Profil_Family_Geometry(p)) {
        Profil_Plot_Geometry(f, g, x0, y0, x1, y1);
        Profil_Geometry_Free(g);
    } else if (p->family == 'O') {
        Profil_Plot_Solid(f, p, x0, y0, x1, y1);
    }
}
