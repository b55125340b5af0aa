// Wall-line geometry of catalogue profiles by family (tapered flanges and webs, root, toe and outer
// radii, circular and elliptical tubes), of plate-built sections, and node by node; the shear
// areas by type code and the four-arc approximation of an ellipse.
#include "profil_geometry.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

// Null until a layer sets it. Outline arrays it attaches to the lines are released with std::free,
// so they must come from the malloc family.
void (*Profil_Geometry_Outline_Hook)(Profil_Geometry *g) = nullptr;

namespace {

struct Node_In {
    // Position in the initializer list is the node's index, which the lines use as a and b.
    double y, z;
};
struct Line_In {
    // The tables below fill these fields by position: ends, thicknesses, angles, side-1 radii,
    // side-2 radii. The sagitta comes last here but ahead of the thicknesses in
    // Profil_Geometry_Set_Line, so keep the two orders apart.
    int a, b;
    double t_a, t_b;
    double angle_a = 0, angle_b = 0;
    double r1_a = 0, r1_b = 0, r2_a = 0, r2_b = 0;
    double sagitta = 0;
};

// Turns literal tables into an allocated geometry that the caller must release with
// Profil_Geometry_Free. The setters' results are not read: a line naming a node outside the table
// would stay zeroed.
Profil_Geometry *build(std::initializer_list<Node_In> nodes, std::initializer_list<Line_In> lines) {
    Profil_Geometry *g = Profil_Geometry_New(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
    if (!g) return nullptr;
    int i = 0;
    for (const Node_In &n : nodes) Profil_Geometry_Set_Node(g, i++, n.y, n.z);
    i = 0;
    for (const Line_In &l : lines)
        Profil_Geometry_Set_Line(g, i++, l.a, l.b, l.sagitta, l.t_a, l.t_b, l.angle_a, l.angle_b, l.r1_a, l.r1_b,
                                 l.r2_a, l.r2_b);
    return g;
}

// A line of constant thickness without radii.
Line_In plain(int a, int b, double t) { return Line_In{a, b, t, t}; }

// The centre line of a tapered flange: heights at the tip and at the web, thicknesses there and
// the inclination in degrees.
struct Flange {
    double z_t, z_w, t_tip, t_root, alpha_deg;
};

Flange flange(const Profil_Cache_Node *p) {
    const double h = p->f[0], b = p->f[1], tw = p->f[2], tf = p->f[3], sf = p->f[37];
    // Without a slope the centre line is level at half the flange thickness.
    if (!(sf > 0)) return {tf / 2, tf / 2, tf, tf, 0};
    // The outer face is level and the inner one inclined by sf percent, so the line midway between
    // them has half that angle: 14 percent is about 7.97 degrees, giving 3.98.
    const double alpha = 0.5 * std::atan(sf / 100);
    const bool channel = p->family == 'U';
    const double len = channel ? b - tw / 2 : b / 2;
    double rho = 0.5;
    if (channel && len != 0) {
        const int code = p->type_code;
        // Distance from the tip at which tf is the true flange thickness. For the listed channels
        // it is the middle of the centre line, otherwise half the full width: b = 100 and tw = 10
        // give len = 95 and rho = 50 / 95, about 0.53.
        const double at = (code == 16 || ((code == 15 || code == 54) && h > 300)) ? len / 2 : b / 2;
        rho = at / len;
    }
    const double rise = std::tan(alpha) * len;
    // The rise is shared out around tf / 2 so that the height there is exact at the reference
    // point. With b = 100, tf = 10 and 14 percent in a family other than U, the rise is 3.48, the
    // tip lies at 3.26 and the web end at 6.74.
    const double z_t = tf / 2 - rho * rise, z_w = tf / 2 + (1 - rho) * rise;
    // Thickness is measured square to the inclined line; dividing by the cosine keeps the outer
    // face at z = 0.
    return {z_t, z_w, 2 * z_t / std::cos(alpha), 2 * z_w / std::cos(alpha), alpha * kDegPerRad};
}

// Negative values and NaN become 0, a sharp corner.
double radius(float r) { return r > 0 ? r : 0.0; }

// The circular tube of diameter d and wall t (two half circles of the mean diameter).
Profil_Geometry *circle(double d, double t) {
    // For a half circle the sagitta equals the mean radius: d = 100 and t = 10 give 45 over a
    // chord of 90. Both arcs carry the same sign but run in opposite directions, so they bulge to
    // opposite sides and close the ring.
    const double s = -(d - t) / 2;
    Line_In l0{0, 1, t, t}, l1{1, 0, t, t};
    l0.sagitta = l1.sagitta = s;
    return build({{d - t / 2, d / 2}, {t / 2, d / 2}}, {l0, l1});
}

// The elliptical tube of height h, width b and wall t (four arcs).
Profil_Geometry *ellipse(double h, double b, double t) {
    // Half axes of the wall's centre line, not of the outer face. The four junctions mirror one
    // point (x, z) about the centre.
    const double a_z = (h - t) / 2, a_y = (b - t) / 2;
    double e[4];
    Profil_Ellipse_Four_Arcs(a_z, a_y, e);
    const double x = e[0], z = e[1];
    Line_In l0{0, 1, t, t}, l1{1, 2, t, t}, l2{2, 3, t, t}, l3{3, 0, t, t};
    l0.sagitta = l2.sagitta = -(a_z - z);
    l1.sagitta = l3.sagitta = -(a_y - x);
    return build({{b / 2 + x, h / 2 + z}, {b / 2 - x, h / 2 + z}, {b / 2 - x, h / 2 - z}, {b / 2 + x, h / 2 - z}},
                 {l0, l1, l2, l3});
}

}  // namespace

// Nodes and lines each get one block plus an array of pointers into it. Zeroed memory matters:
// line counts start at 0 and the outline pointers at null, which Profil_Geometry_Free relies on.
// Either everything is allocated or null is returned.
Profil_Geometry *Profil_Geometry_New(int n, int m) {
    if (n < 0 || m < 0) return nullptr;
    auto *g = static_cast<Profil_Geometry *>(std::calloc(1, sizeof(Profil_Geometry)));
    if (!g) return nullptr;
    g->node_count = n;
    g->line_count = m;
    auto *nb = static_cast<Profil_Geometry_Node *>(std::calloc(static_cast<size_t>(std::max(n, 1)), sizeof(Profil_Geometry_Node)));
    auto *lb = static_cast<Profil_Geometry_Line *>(std::calloc(static_cast<size_t>(std::max(m, 1)), sizeof(Profil_Geometry_Line)));
    g->nodes = static_cast<Profil_Geometry_Node **>(std::calloc(static_cast<size_t>(std::max(n, 1)), sizeof *g->nodes));
    g->lines = static_cast<Profil_Geometry_Line **>(std::calloc(static_cast<size_t>(std::max(m, 1)), sizeof *g->lines));
    if (!nb || !lb || !g->nodes || !g->lines) {
        std::free(nb);
        std::free(lb);
        std::free(g->nodes);
        std::free(g->lines);
        std::free(g);
        return nullptr;
    }
    for (int i = 0; i < n; ++i) g->nodes[i] = nb + i;
    for (int i = 0; i < m; ++i) g->lines[i] = lb + i;
    // An empty geometry still owns a block of one element; entry 0 must point to it, because
    // freeing goes through that entry.
    if (n == 0) g->nodes[0] = nb;
    if (m == 0) g->lines[0] = lb;
    return g;
}

void Profil_Geometry_Free(Profil_Geometry *g) {
    if (!g) return;
    // The outline arrays go first, since their pointers lie in the line block. The blocks are then
    // released through entry 0, so the pointer arrays must not be reordered.
    for (int i = 0; i < g->line_count; ++i) {
        std::free(g->lines[i]->outline_y);
        std::free(g->lines[i]->outline_z);
    }
    std::free(g->nodes[0]);
    std::free(g->lines[0]);
    std::free(g->nodes);
    std::free(g->lines);
    std::free(g);
}

int Profil_Geometry_Set_Node(Profil_Geometry *g, int i, double y, double z) {
    if (!g || i < 0 || i >= g->node_count) return 0;
    g->nodes[i]->y = y;
    g->nodes[i]->z = z;
    return 1;
}

int Profil_Geometry_Set_Line(Profil_Geometry *g, int i, int a, int b, double sagitta, double t_a, double t_b,
                             double angle_a, double angle_b, double r1_a, double r1_b, double r2_a, double r2_b) {
    // Checked before anything is written, so a refused call leaves the geometry unchanged.
    if (!g || i < 0 || i >= g->line_count || a < 0 || b < 0 || std::max(a, b) >= g->node_count) return 0;
    Profil_Geometry_Line *l = g->lines[i];
    l->node_a = a;
    l->node_b = b;
    l->sagitta = sagitta;
    l->t_a = t_a;
    l->t_b = t_b;
    l->angle_a = angle_a;
    l->angle_b = angle_b;
    l->r1_a = r1_a;
    l->r1_b = r1_b;
    l->r2_a = r2_a;
    l->r2_b = r2_b;
    // Each successful call counts, so setting the same line index twice would count its end nodes
    // twice.
    g->nodes[a]->line_count++;
    g->nodes[b]->line_count++;
    return 1;
}

void Profil_Geometry_Outline(Profil_Geometry *g) {
    if (g && Profil_Geometry_Outline_Hook) Profil_Geometry_Outline_Hook(g);
}

void Profil_Ellipse_Four_Arcs(double a_z, double a_y, double out[4]) {
    const double big = std::max(std::fabs(a_y), std::fabs(a_z));
    // On a circle every junction satisfies the tangent condition, so the search below would have
    // no slope to follow. The fixed choice for r = 10 is x = z = 7.07 with sagittas of 2.93;
    // without a positive axis all four results are 0.
    if (!(a_y > 0) || !(a_z > 0) || std::fabs(a_y - a_z) <= 1e-12 * big) {
        // a circle (or nothing): the junction at 45 degrees
        const double r = std::max({a_y, a_z, 0.0}), x = r / std::sqrt(2.0);
        out[0] = x, out[1] = x, out[2] = r - x, out[3] = r - x;
        return;
    }
    // residual of the junction at x: zero when the point and both arc centres lie on one line
    auto point = [&](double x, double *z) {
        // Keeps x off both ends of the axis: at x = a_y the divisor for ry is zero, at x = 0 the
        // one for rz.
        x = std::clamp(x, 1e-9 * a_y, (1 - 1e-9) * a_y);
        *z = std::sqrt(a_y * a_y - x * x) * a_z / a_y;
        // Radius of the arc through the ellipse's vertex on the y axis and the junction, with its
        // centre on that axis. rz is the counterpart on the z axis. When the two centres and the
        // junction are in line, the arcs meet without a kink.
        const double ry = ((a_y - x) * (a_y - x) + *z * *z) / (2 * (a_y - x));
        const double rz = (x * x + (a_z - *z) * (a_z - *z)) / (2 * (a_z - *z));
        return (x - a_y + ry) * (*z - a_z + rz) - x * *z;
    };
    double zp, zq, z;
    // Two starting points for a secant search, at 0.8 and 0.7 of the half axis.
    double xp = 0.8 * a_y, up = point(xp, &zp);
    double xq = 0.7 * a_y, uq = point(xq, &zq);
    double x = xq, u = uq;
    z = zq;
    // The residual is a product of two lengths, so the tolerance scales with the square of the
    // larger half axis.
    const double tol = 1e-13 * big * big;
    for (int step = 0; step < 100 && up != uq && std::fabs(u) > tol; ++step) {
        x = std::clamp((xq * up - xp * uq) / (up - uq), 1e-9 * a_y, (1 - 1e-9) * a_y);
        u = point(x, &z);
        // The new point replaces the older one whose residual is farther from its own. Equal
        // residuals end the search, as the next secant step would divide by zero. x and z still
        // belong to the same point then.
        if (std::fabs(uq - u) <= std::fabs(up - u)) {
            if (u == uq) break;
            xp = x, up = u;
        } else {
            if (u == up) break;
            xq = x, uq = u;
        }
    }
    x = std::clamp(x, 1e-9 * a_y, (1 - 1e-9) * a_y);
    out[0] = x;
    out[1] = z;
    out[2] = a_y - x;
    out[3] = a_z - z;
}

// Dimensions are outer ones: y runs from 0 to b and z from 0 to h, with centre lines set in by
// half a thickness. The caller frees the result; a family without a case gives null.
Profil_Geometry *Profil_Family_Geometry(const Profil_Cache_Node *p) {
    if (!p) return nullptr;
    const double h = p->f[0], b = p->f[1], tw = p->f[2], tf = p->f[3];
    const double r1 = radius(p->f[26]), r2 = radius(p->f[27]), r3 = radius(p->f[28]);
    switch (p->family) {
    // Each flange is two lines meeting at the web. They run towards it from opposite tips, so the
    // angle changes sign and the radii change sides to stay on the inner face.
    case 'D': {
        const Flange f = flange(p);
        const double a = f.alpha_deg;
        return build({{b, f.z_t}, {b / 2, f.z_w}, {0, f.z_t}, {b, h - f.z_t}, {b / 2, h - f.z_w}, {0, h - f.z_t}},
                     {{0, 1, f.t_tip, f.t_root, a, 0, 0, 0, r2, r1},
                      {2, 1, f.t_tip, f.t_root, -a, 0, r2, r1, 0, 0},
                      {1, 4, tw, tw, 0, 0, r1, r1, r1, r1},
                      {3, 4, f.t_tip, f.t_root, -a, 0, r2, r1, 0, 0},
                      {5, 4, f.t_tip, f.t_root, a, 0, 0, 0, r2, r1}});
    }
    case 'T': {
        const Flange f = flange(p);
        const double a = f.alpha_deg, sw = p->f[38];
        // The web's slope in percent acts on both faces, and tw holds at mid-length: h = 100, z_w
        // = 5 and 2 percent give dw = 1.9, so a web of 10 goes from 11.9 at the flange to 8.1 at
        // the foot.
        const double dw = sw > 0 ? (h - f.z_w) * 0.01 * sw : 0;
        return build({{b, f.z_t}, {b / 2, f.z_w}, {0, f.z_t}, {b / 2, h}},
                     {{0, 1, f.t_tip, f.t_root, a, 0, 0, 0, r2, r1},
                      {2, 1, f.t_tip, f.t_root, -a, 0, r2, r1, 0, 0},
                      {1, 3, tw + dw, tw - dw, 0, 0, r1, r3, r1, r3}});
    }
    case 'U': {
        const Flange f = flange(p);
        const double a = f.alpha_deg, len = b - tw / 2;
        // A chain from tip to tip with the web at the high-y side. The last line leaves the web,
        // so its thicknesses, radii and angle are listed in reverse.
        return build({{0, f.z_t}, {len, f.z_w}, {len, h - f.z_w}, {0, h - f.z_t}},
                     {{0, 1, f.t_tip, f.t_root, -a, 0, r2, r1, 0, 0},
                      {1, 2, tw, tw, 0, 0, r1, r1, 0, 0},
                      {2, 3, f.t_root, f.t_tip, 0, a, r1, r2, 0, 0}});
    }
    // The web stands at half of b, which holds only for the overall width made in
    // Profil_Decode_Data_Record.
    case 'Z':
        return build({{b, tf / 2}, {b / 2, tf / 2}, {b / 2, h - tf / 2}, {0, h - tf / 2}},
                     {{0, 1, tf, tf, 0, 0, 0, 0, r2, r1},
                      {1, 2, tw, tw, 0, 0, 0, r1, r1, 0},
                      {2, 3, tf, tf, 0, 0, r1, r2, 0, 0}});
    case 'L': {
        // Only type code 60 rounds the second side as well; for the others that side stays sharp.
        const double t = tw, q2 = p->type_code == 60 ? r2 : 0, q3 = p->type_code == 60 ? r3 : 0;
        return build({{b - t / 2, 0}, {b - t / 2, h - t / 2}, {0, h - t / 2}},
                     {{0, 1, t, t, 0, 0, r2, r1, q2, q3}, {1, 2, t, t, 0, 0, r1, r2, q3, q2}});
    }
    case 'R': {
        const double t = tw;
        return build({{b - t / 2, t / 2}, {t / 2, t / 2}, {b - t / 2, h - t / 2}, {t / 2, h - t / 2}},
                     {{1, 0, t, t, 0, 0, r2, r2, r1, r1},
                      {0, 2, t, t, 0, 0, r2, r2, r1, r1},
                      {1, 3, t, t, 0, 0, r1, r1, r2, r2},
                      {3, 2, t, t, 0, 0, r1, r1, r2, r2}});
    }
    // The wall comes from f[2] here but from f[3] for the elliptical tube.
    case 'K': return circle(h, tw);
    case 'E': return ellipse(h, b, tf);
    // One level line at mid-height whose thickness is the whole height h.
    case 'F': return build({{0, h / 2}, {b, h / 2}}, {plain(0, 1, h)});
    default: return nullptr;
    }
}

int Profil_Shear_Areas(const Profil_Cache_Node *p, double *a_w, double *a_vy, double *a_vz) {
    // Cleared first so that an unknown code or a null profile leaves zeros. Each output may be
    // null.
    if (a_w) *a_w = 0;
    if (a_vy) *a_vy = 0;
    if (a_vz) *a_vz = 0;
    if (!p) return 0;
    const double h = p->f[0], b = p->f[1], tw = p->f[2], tf = p->f[3], a = p->f[4], r = p->f[26];
    const int c = p->type_code;
    auto in = [c](std::initializer_list<int> set) { return std::find(set.begin(), set.end(), c) != set.end(); };
    auto range = [c](int lo, int hi) { return c >= lo && c <= hi; };
    double w = 0, vy = 0, vz = 0;
    if (range(1, 14) || range(35, 40) || range(45, 47) || in({53, 58})) {
        // Area less both flanges, plus the strip of flange beside the web and its two root radii.
        // For h = 200, b = 100, tw = 5.6, tf = 8.5, r = 12 and a = 2848: w = 1024.8, vy = 1700, vz
        // = 1148 + 251.6 = 1399.6.
        w = tw * (h - 2 * tf), vy = 2 * b * tf, vz = a - 2 * b * tf + (tw + 2 * r) * tf;
    } else if (range(15, 18) || in({34, 54, 55, 59})) {
        // As above but with one root radius, the web being filleted on one side.
        w = tw * (h - 2 * tf), vy = 2 * b * tf, vz = a - 2 * b * tf + (tw + r) * tf;
    } else if (range(19, 23) || range(48, 50)) {
        // A single flange, so one thickness is taken off the height and the strip counts half.
        w = tw * (h - tf), vy = b * tf, vz = a - b * tf + (tw + 2 * r) * tf / 2;
    } else if (in({24, 25, 41, 44})) {
        vy = vz = 0.6366197723677421 * a;
    } else if (range(26, 29) || in({31, 42, 43})) {
        // Splits the whole area in the ratio of width to height: b = 100, h = 200 and a = 3000
        // give 1000 and 2000.
        vy = a * b / (b + h), vz = a * h / (b + h);
    } else if (in({32, 33, 51, 52, 60})) {
        // Like the two cases before it, this one leaves the web area w at 0.
        vy = tf * b, vz = tf * h;
    } else if (!in({30, 56, 57})) {
        // Codes 30, 56 and 57 are known but have no shear areas: they return 1 with zeros, unlike
        // unknown codes.
        return 0;
    }
    if (a_w) *a_w = w;
    if (a_vy) *a_vy = vy;
    if (a_vz) *a_vz = vz;
    return 1;
}

Profil_Geometry *Profil_Geometry_Flat(double height, double t) {
    // Stands upright along z, whereas the catalogue's flat bar lies along y.
    return build({{t / 2, 0}, {t / 2, height}}, {plain(0, 1, t)});
}

Profil_Geometry *Profil_Geometry_Angle(double h, double b, double t1, double t2) {
    // t1 belongs to the level leg at z = h, t2 to the upright leg at the high-y side. The free
    // ends reach the full dimensions; only the corner is set in.
    return build({{b - t2 / 2, 0}, {b - t2 / 2, h - t1 / 2}, {0, h - t1 / 2}}, {plain(0, 1, t2), plain(1, 2, t1)});
}

Profil_Geometry *Profil_Geometry_Channel(double h, double b, double tf, double tw) {
    return build({{b - tw / 2, tf / 2}, {0, tf / 2}, {b - tw / 2, h - tf / 2}, {0, h - tf / 2}},
                 {plain(0, 1, tf), plain(0, 2, tw), plain(2, 3, tf)});
}

Profil_Geometry *Profil_Geometry_Tee(double h, double b, double tf, double tw) {
    // The flange is split at b / 2 because lines connect only at nodes and the web needs one
    // there.
    return build({{b, tf / 2}, {b / 2, tf / 2}, {0, tf / 2}, {b / 2, h}},
                 {plain(0, 1, tf), plain(1, 2, tf), plain(1, 3, tw)});
}

Profil_Geometry *Profil_Geometry_Zed(double h, double b, double tf, double tw) {
    // b is the overall width as given, without the conversion that catalogue records go through.
    return build({{b, tf / 2}, {b / 2, tf / 2}, {b / 2, h - tf / 2}, {0, h - tf / 2}},
                 {plain(0, 1, tf), plain(1, 2, tw), plain(2, 3, tf)});
}

Profil_Geometry *Profil_Geometry_Hollow_Rect(double h, double b, double tf, double tw) {
    return build({{b - tw / 2, tf / 2}, {tw / 2, tf / 2}, {b - tw / 2, h - tf / 2}, {tw / 2, h - tf / 2}},
                 {plain(0, 1, tf), plain(0, 2, tw), plain(1, 3, tw), plain(2, 3, tf)});
}

Profil_Geometry *Profil_Geometry_I_Unequal(double h, double b1, double b2, double t1, double t2, double tw) {
    // Both branches number their nodes alike, so they share this list. The wider flange starts at
    // y = 0 and the narrower is centred on it: b1 = 100 and b2 = 200 put the upper nodes at 150,
    // 100 and 50.
    const auto lines = {plain(0, 1, t1), plain(1, 2, t1), plain(1, 4, tw), plain(3, 4, t2), plain(4, 5, t2)};
    if (b1 <= b2)
        return build({{(b1 + b2) / 2, t1 / 2}, {b2 / 2, t1 / 2}, {(b2 - b1) / 2, t1 / 2}, {b2, h - t2 / 2},
                      {b2 / 2, h - t2 / 2}, {0, h - t2 / 2}},
                     lines);
    return build({{b1, t1 / 2}, {b1 / 2, t1 / 2}, {0, t1 / 2}, {(b1 + b2) / 2, h - t2 / 2}, {b1 / 2, h - t2 / 2},
                  {(b1 - b2) / 2, h - t2 / 2}},
                 lines);
}

Profil_Geometry *Profil_Geometry_Box(double h, double b, double tp, double tw, double g) {
    // g is the distance from the plate's edge to the web's centre line. Beyond half a web the
    // plates project and need extra nodes at the webs; otherwise the webs join the plates' end
    // nodes.
    if (g > tw / 2)
        return build({{b, tp / 2}, {b - g, tp / 2}, {g, tp / 2}, {0, tp / 2}, {b, h - tp / 2}, {b - g, h - tp / 2},
                      {g, h - tp / 2}, {0, h - tp / 2}},
                     {plain(0, 1, tp), plain(1, 2, tp), plain(2, 3, tp), plain(1, 5, tw), plain(2, 6, tw),
                      plain(4, 5, tp), plain(5, 6, tp), plain(6, 7, tp)});
    return build({{b, tp / 2}, {0, tp / 2}, {b, h - tp / 2}, {0, h - tp / 2}},
                 {plain(0, 1, tp), plain(0, 2, tw), plain(1, 3, tw), plain(2, 3, tp)});
}

Profil_Geometry *Profil_Geometry_Box_Girder(double h, double b, double t1, double t2, double tw, double g, double e) {
    // Two independent conditions give four layouts: webs set in from the plate edges by g, and a
    // lower plate whose centre lies e above the web ends. With h = 500, t2 = 20 and e = 50 the
    // plate is at 450 and web stubs run on to 500.
    const bool inset = g > tw / 2, raised = e > t2 / 2;
    if (!inset && !raised)
        return build({{b - tw / 2, t1 / 2}, {tw / 2, t1 / 2}, {b - tw / 2, h - t2 / 2}, {tw / 2, h - t2 / 2}},
                     {plain(0, 1, t1), plain(0, 2, tw), plain(1, 3, tw), plain(2, 3, t2)});
    if (!inset)
        return build({{b - tw / 2, t1 / 2}, {tw / 2, t1 / 2}, {b - tw / 2, h - e}, {tw / 2, h - e}, {b - tw / 2, h},
                      {tw / 2, h}},
                     {plain(0, 1, t1), plain(0, 2, tw), plain(1, 3, tw), plain(2, 3, t2), plain(2, 4, tw),
                      plain(3, 5, tw)});
    if (!raised)
        return build({{b, t1 / 2}, {b - g, t1 / 2}, {g, t1 / 2}, {0, t1 / 2}, {b - g, h - t2 / 2}, {g, h - t2 / 2}},
                     {plain(0, 1, t1), plain(1, 2, t1), plain(2, 3, t1), plain(1, 4, tw), plain(2, 5, tw),
                      plain(4, 5, t2)});
    return build({{b, t1 / 2}, {b - g, t1 / 2}, {g, t1 / 2}, {0, t1 / 2}, {b - g, h - e}, {g, h - e}, {b - g, h},
                  {g, h}},
                 {plain(0, 1, t1), plain(1, 2, t1), plain(2, 3, t1), plain(1, 4, tw), plain(2, 5, tw),
                  plain(4, 5, t2), plain(4, 6, tw), plain(5, 7, tw)});
}

Profil_Geometry *Profil_Geometry_Twin_Web(double h, double b, double t1, double t2, double tw, double g, double o,
                                          double w) {
    // o is how far a lower flange reaches outwards from its web's centre line, w the flange's full
    // width.
    const bool inset = g > tw / 2, out = o > tw / 2;
    const double r = inset ? b - g : b - tw / 2, gl = inset ? g : tw / 2, z = h - t2 / 2;
    if (inset) {
        // The flange also reaches inwards past the web. With b = 400, g = 100, tw = 10, o = 40 and
        // w = 100 the webs are at 300 and 100, and the flanges span 340 to 240 and 60 to 160.
        if (out && w > o + tw / 2)
            return build({{b, t1 / 2}, {r, t1 / 2}, {gl, t1 / 2}, {0, t1 / 2}, {r + o, z}, {r, z}, {r + o - w, z},
                          {gl - o + w, z}, {gl, z}, {gl - o, z}},
                         {plain(0, 1, t1), plain(1, 2, t1), plain(2, 3, t1), plain(1, 5, tw), plain(2, 8, tw),
                          plain(4, 5, t2), plain(5, 6, t2), plain(7, 8, t2), plain(8, 9, t2)});
        if (out)
            return build({{b, t1 / 2}, {r, t1 / 2}, {gl, t1 / 2}, {0, t1 / 2}, {r + o, z}, {r, z}, {gl, z}, {gl - o, z}},
                         {plain(0, 1, t1), plain(1, 2, t1), plain(2, 3, t1), plain(1, 5, tw), plain(2, 6, tw),
                          plain(4, 5, t2), plain(6, 7, t2)});
        if (w > tw)
            return build({{b, t1 / 2}, {r, t1 / 2}, {gl, t1 / 2}, {0, t1 / 2}, {r, z}, {r - w, z}, {gl + w, z}, {gl, z}},
                         {plain(0, 1, t1), plain(1, 2, t1), plain(2, 3, t1), plain(1, 4, tw), plain(2, 7, tw),
                          plain(4, 5, t2), plain(6, 7, t2)});
        // No lower flanges: the webs end at h instead of at a flange's centre line.
        return build({{b, t1 / 2}, {r, t1 / 2}, {gl, t1 / 2}, {0, t1 / 2}, {r, h}, {gl, h}},
                     {plain(0, 1, t1), plain(1, 2, t1), plain(2, 3, t1), plain(1, 4, tw), plain(2, 5, tw)});
    }
    if (out && w > o + tw / 2)
        return build({{r, t1 / 2}, {gl, t1 / 2}, {r + o, z}, {r, z}, {r + o - w, z}, {gl - o + w, z}, {gl, z},
                      {gl - o, z}},
                     {plain(0, 1, t1), plain(0, 3, tw), plain(1, 6, tw), plain(2, 3, t2), plain(3, 4, t2),
                      plain(5, 6, t2), plain(6, 7, t2)});
    if (out)
        return build({{r, t1 / 2}, {gl, t1 / 2}, {r + o, z}, {r, z}, {gl, z}, {gl - o, z}},
                     {plain(0, 1, t1), plain(0, 3, tw), plain(1, 4, tw), plain(2, 3, t2), plain(4, 5, t2)});
    // Here w counts from the outer face of the web, so the inner ends lie at b - w and w.
    if (w > tw)
        return build({{r, t1 / 2}, {gl, t1 / 2}, {r, z}, {b - w, z}, {w, z}, {gl, z}},
                     {plain(0, 1, t1), plain(0, 2, tw), plain(1, 5, tw), plain(2, 3, t2), plain(4, 5, t2)});
    return build({{r, t1 / 2}, {gl, t1 / 2}, {r, h}, {gl, h}}, {plain(0, 1, t1), plain(0, 2, tw), plain(1, 3, tw)});
}

Profil_Geometry *Profil_Geometry_Tube(double h, double b, double t) {
    // Exact comparison is enough: nearly equal sides go to the ellipse, whose arc routine has its
    // own branch for near circles.
    return h == b ? circle(h, t) : ellipse(h, b, t);
}
