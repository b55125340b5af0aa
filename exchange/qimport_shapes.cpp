// Imported sections as shapes: the preview of a section's picture on the screen, the section as a
// body through the profile services, and the corner queries on a cached copy of one section's
// lines or outline polygons (arcs replaced by points).
#include "qimport_report.h"

#include "qimport_blocks.h"

#include "profil_body.h"
#include "profil_geometry.h"
#include "profil_regions.h"
#include "vexowin.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

// ---- preview

namespace {

// Picture units to pixels; points far off the screen are kept within a bounded pixel range.
struct Pixel_Map {
    // Both axes share one scale, so the picture is not distorted; x0 and y0 are the pixel position
    // of the picture's origin. Pixel y grows with z, without a flip.
    double scale, x0, y0;
    // The clamp comes before the rounding, so that a huge coordinate cannot overflow the
    // conversion to int.
    static int pixel(double v) { return static_cast<int>(std::lround(std::clamp(v, -32768.0, 32767.0))); }
    int x(double y) const { return pixel(x0 + scale * y); }
    int y(double z) const { return pixel(y0 + scale * z); }
};

// Joins the points in order, and the modulo takes the last one back to the first, so callers do
// not repeat the starting point.
void outline(const std::vector<int> &xs, const std::vector<int> &ys) {
    const size_t n = xs.size();
    for (size_t i = 0; i < n; ++i) pxLine(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

} // namespace

// The background is painted before the section is looked at, so a null section, a filtered-out
// type or a missing block leaves an empty light rectangle. The view set here is put back at the
// end, whichever branch ran.
void QImport_Draw_Preview(const QImport_Section *s, int x1, int y1, int x2, int y2, int margin, int filter) {
    int view[4];
    pxQVwp(view);
    pxView(x1, y1, x2, y2);
    const int background = Nearest_RGB_Color(255, 251, 240);
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    int n = -1;
    const bool room = std::min(x2 - x1, y2 - y1) - 2 * margin > 0;
    // n starts at -1 and QImport_Seek_Block leaves it alone when no number follows the keyword, so
    // a block without a readable count draws nothing.
    if (room && s && s->text && (s->type == filter || filter == 3) && QImport_Seek_Block(s, "PICTURE", &n) && n >= 0) {
        // The unit square of the picture fills the smaller side and is centred along the larger
        // one. A 200 by 100 rectangle at 0, 0 with margin 10 gives scale 80, x0 = 10 + (200 - 20 -
        // 80) / 2 = 60 and y0 = 10, so the square covers x 60 to 140 and y 10 to 90.
        const double scale = std::min(x2 - x1, y2 - y1) - 2.0 * margin;  // pixels per unit of the picture
        const Pixel_Map map{scale, x1 + margin + (x2 - x1 - 2.0 * margin - scale) / 2,
                            y1 + margin + (y2 - y1 - 2.0 * margin - scale) / 2};
        std::string line;
        if (s->type == 1) {
            for (int i = 0; i < n && QImport_Block_Line(line); ++i) {
                double ya, za, yb, zb, t;
                if (std::sscanf(line.c_str(), "%lf%lf%lf%lf%lf", &ya, &za, &yb, &zb, &t) != 5) break;
                // One NaN or infinity among the five numbers makes the sum non-finite, so a single
                // test covers them all.
                if (!std::isfinite(ya + za + yb + zb + t)) break;
                const double dy = yb - ya, dz = zb - za, len = std::hypot(dy, dz);
                if (!(len > 0)) continue;
                // Half the thickness along the wall's normal. A wall from (0, 0) to (1, 0) with t
                // = 0.1 gives (0, 0.05), and the four corners below run round the rectangle from
                // (0, 0.05) to (1, 0.05), (1, -0.05) and (0, -0.05).
                const double ny = -dz / len * t / 2, nz = dy / len * t / 2;
                const std::vector<int> xs = {map.x(ya + ny), map.x(yb + ny), map.x(yb - ny), map.x(ya - ny)};
                const std::vector<int> ys = {map.y(za + nz), map.y(zb + nz), map.y(zb - nz), map.y(za - nz)};
                pxFgc(Nearest_RGB_Color(128, 192, 192));
                pxFill(4, xs.data(), ys.data());
                pxFgc(Nearest_RGB_Color(64, 96, 128));
                outline(xs, ys);
            }
        } else if (s->type == 2) {
            std::vector<QImport_Polygon> polygons;
            QImport_Read_Polygons(n, false, INT_MAX, polygons);
            for (size_t p = 0; p < polygons.size(); ++p) {
                std::vector<int> xs, ys;
                for (const QImport_Polygon_Point &pt : polygons[p].points) {
                    xs.push_back(map.x(pt.y));
                    ys.push_back(map.y(pt.z));
                }
                if (xs.empty()) continue;
                // The first polygon gets the material colour and the later ones are painted over
                // it in the background colour, so they show as holes. This works because they are
                // drawn in the order read.
                pxFgc(p == 0 ? Nearest_RGB_Color(200, 200, 170) : background);
                pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
                pxFgc(Nearest_RGB_Color(0, 0, 0));
                outline(xs, ys);
            }
        }
    }
    pxView(view[0], view[1], view[2], view[3]);
}

// ---- body

int QImport_Export_Body(FILE *f, const QImport_Section *s, int value, int mode, const double start[3],
                        const double end[3], const Profil_Body_Frame *frame) {
    if (!s) return 0;
    // A thin-walled section passes its own geometry, which belongs to this function and is freed
    // after the export. A solid one is handed over ring by ring through the Profil_Rings calls,
    // and the export then gets a null geometry.
    if (s->type == 1) {
        Profil_Geometry *g = QImport_Build_Geometry(s);
        if (!g) return 0;
        Profil_Export_Body(g, f, value, mode, start, end, frame);
        Profil_Geometry_Free(g);
        return 1;
    }
    std::vector<QImport_Polygon> polygons;
    if (!QImport_Read_New_Polygons(s, polygons) || polygons.empty()) return 0;
    double ey, ez;
    QImport_Centroid(s, &ey, &ez);
    if (!Profil_Rings_Begin(static_cast<int>(polygons.size()), mode)) return 0;
    for (const QImport_Polygon &poly : polygons) {
        Profil_Rings_Next();
        const size_t m = poly.points.size();
        for (size_t k = 0; k < m; ++k) {
            // the arc towards the next point, the last one closing towards the first
            const QImport_Polygon_Point &p = poly.points[k], &q = poly.points[(k + 1) % m];
            // The bulge is the arc's height relative to its chord: 0.5 on a chord of 10 gives a
            // sagitta of 5, a half circle. A non-finite product is passed on as 0, a straight
            // edge.
            const double sagitta = p.bulge * std::hypot(q.y - p.y, q.z - p.z);
            Profil_Rings_Add_Point(p.y - ey, p.z - ez, std::isfinite(sagitta) ? sagitta : 0);
        }
        Profil_Rings_Close(poly.kind == 0 ? -1 : 1);
    }
    Profil_Rings_Finish();
    Profil_Export_Body(nullptr, f, value, mode, start, end, frame);
    return 1;
}

// ---- corner queries

namespace {

// A cache answers for the section it was filled from: the same record with the same text.
struct Cache_Key {
    const QImport_Section *section = nullptr;
    std::string text;
    bool holds(const QImport_Section *s) const {
        // The address alone is not enough: QImport_Set_Section_Text can change the text of the
        // same record, and a new section may get the address of a freed one. A cleared key has a
        // null section and so matches nothing.
        return s && s == section && s->text && text == s->text;
    }
    void take(const QImport_Section *s) {
        section = s;
        text = s && s->text ? s->text : "";
    }
    void clear() {
        section = nullptr;
        text.clear();
    }
};

// The nodes are stored relative to the centroid, and the a and b of a line are used directly as
// positions in the node list, so the two lists must be replaced together.
struct Line_Cache {
    Cache_Key key;
    std::vector<QImport_Node_Record> nodes;
    std::vector<QImport_Line_Record> lines;
};
Line_Cache line_cache;

// Each polygon is a closed ring of points around the centroid, with the arc points already
// inserted; the edge from the last point to the first is implied.
struct Polygon_Cache {
    Cache_Key key;
    std::vector<std::vector<QImport_Polygon_Point>> polygons;
};
Polygon_Cache polygon_cache;

constexpr int kMaxCachedPolygons = 100;
// The cosine and sine of 45 degrees, used to turn a unit axis onto a diagonal without losing its
// unit length.
constexpr double kRoot2 = 0.7071067811865475;

void put(double out[3], double y, double z) {
    if (!out) return;
    out[0] = 0;
    out[1] = y;
    out[2] = z;
}

// The unit axis of cached line i (false for a line of no length).
bool line_axis(const QImport_Section *s, int i, double *dy, double *dz) {
    // The key is tested first, so a query for a section that was not cached fails instead of
    // reading another section's lines.
    if (!line_cache.key.holds(s) || i < 0 || i >= static_cast<int>(line_cache.lines.size())) return false;
    const QImport_Line_Record &l = line_cache.lines[i];
    const QImport_Node_Record &a = line_cache.nodes[l.a], &b = line_cache.nodes[l.b];
    const double len = std::hypot(b.y - a.y, b.z - a.z);
    if (!(len > 0)) return false;
    *dy = (b.y - a.y) / len;
    *dz = (b.z - a.z) / len;
    return true;
}

// The points on the arc of sagitta s from p to q (bulging to the left of p -> q), without p and q:
// n = 5 times the central angle, rounded, at least 3, at equal angle steps.
void arc_points(const QImport_Polygon_Point &p, const QImport_Polygon_Point &q, double s,
                std::vector<QImport_Polygon_Point> &out) {
    // The chord must have a length, because the normal divides by L; the caller skips coinciding
    // points. For p = (0, 0), q = (2, 0), s = 1, alpha is 4 * atan(1) = pi, n is 16, R is 1 and
    // the centre is (1, 0).
    const double dy = q.y - p.y, dz = q.z - p.z, L = std::hypot(dy, dz);
    const double alpha = 4 * std::atan(2 * std::fabs(s) / L);
    // A zero sagitta gives a zero angle and leaves here, before the division by s below.
    if (!(alpha > 0) || !std::isfinite(alpha)) return;
    const int n = std::max(3, static_cast<int>(std::lround(5 * alpha)));
    const double R = (4 * s * s + L * L) / (8 * s);  // signed like s
    const double ny = -dz / L, nz = dy / L;          // left normal of the chord
    const double oy = (p.y + q.y) / 2 + (s - R) * ny, oz = (p.z + q.z) / 2 + (s - R) * nz;
    // n points make n + 1 steps, so neither end is repeated: the half circle with 16 points
    // advances by pi / 17. A positive s turns clockwise (y to the right, z up), which takes the
    // points over the left side of the chord.
    const double phi = (s > 0 ? -alpha : alpha) / (n + 1);
    const double vy = p.y - oy, vz = p.z - oz;
    for (int i = 1; i <= n; ++i) {
        const double c = std::cos(i * phi), sn = std::sin(i * phi);
        out.push_back({oy + c * vy - sn * vz, oz + sn * vy + c * vz, 0});
    }
}

} // namespace

// Must be called before the other line queries, which answer 0 for a section the cache does not
// hold. A repeated call for the same section and text returns the count without reading again.
int QImport_Line_Cache(const QImport_Section *s) {
    if (line_cache.key.holds(s)) return static_cast<int>(line_cache.lines.size());
    line_cache.key.clear();
    line_cache.nodes.clear();
    line_cache.lines.clear();
    if (!s || !s->text) return 0;
    std::vector<QImport_Node_Record> nodes;
    std::vector<QImport_Line_Record> lines;
    if (!QImport_Read_Line_Model(s, nodes, lines)) return 0;
    double ey, ez;
    QImport_Centroid(s, &ey, &ez);
    for (QImport_Node_Record &n : nodes) n.y -= ey, n.z -= ez;
    line_cache.nodes = std::move(nodes);
    line_cache.lines = std::move(lines);
    // The key is taken last, so a failed read leaves an empty cache that answers for no section.
    line_cache.key.take(s);
    return static_cast<int>(line_cache.lines.size());
}

int QImport_Line_Corner_Count(const QImport_Section *s, int i) {
    return line_cache.key.holds(s) && i >= 0 && i < static_cast<int>(line_cache.lines.size()) ? 4 : 0;
}

// The sides follow the line's rectangle in quarter turns of the axis. For the axis (1, 0), sides
// 1, 2 and 3 give (1, 0), (0, 1) and (-1, 0), and sides 0 and 4 both give (0, -1).
int QImport_Line_Side_Direction(const QImport_Section *s, int i, int side, double out[3]) {
    double dy, dz;
    if (side < 0 || side > 4 || !line_axis(s, i, &dy, &dz)) return 0;
    switch (side) {
    case 1: put(out, dy, dz); break;
    case 2: put(out, -dz, dy); break;
    case 3: put(out, -dy, -dz); break;
    default: put(out, dz, -dy); break;  // sides 0 and 4
    }
    return 1;
}

int QImport_Line_Corner(const QImport_Section *s, int i, int corner, int *flag, double point[3],
                        double direction[3]) {
    double dy, dz;
    if (corner < 0 || corner > 4 || !line_axis(s, i, &dy, &dz)) return 0;
    const QImport_Line_Record &l = line_cache.lines[i];
    const QImport_Node_Record &a = line_cache.nodes[l.a], &b = line_cache.nodes[l.b];
    // Half the thickness to the right of a -> b. With a = (0, 0), b = (10, 0) and t = 2 this is
    // (0, -1), so corners 1, 2, 3 and 4 lie at (10, -1), (10, 1), (0, 1) and (0, -1).
    const double ny = dz * l.t / 2, nz = -dy * l.t / 2;
    // the corner and the diagonal that points away from the line's rectangle: the axis turned by
    // -135, -45, +45 and +135 degrees
    const double k = kRoot2;
    switch (corner) {
    case 1:
        put(point, b.y + ny, b.z + nz);
        put(direction, k * dy + k * dz, -k * dy + k * dz);
        break;
    case 2:
        put(point, b.y - ny, b.z - nz);
        put(direction, k * dy - k * dz, k * dy + k * dz);
        break;
    case 3:
        put(point, a.y - ny, a.z - nz);
        put(direction, -k * dy - k * dz, k * dy - k * dz);
        break;
    default:  // corners 0 and 4
        put(point, a.y + ny, a.z + nz);
        put(direction, -k * dy + k * dz, -k * dy - k * dz);
        break;
    }
    if (flag) *flag = 1;
    return 1;
}

// Has to run before the point, edge and corner queries. The indices they take count the inserted
// arc points too, so they differ from the point numbers in the section's text.
int QImport_Polygon_Cache(const QImport_Section *s) {
    if (polygon_cache.key.holds(s)) return static_cast<int>(polygon_cache.polygons.size());
    polygon_cache.key.clear();
    polygon_cache.polygons.clear();
    if (!s || !s->text) return 0;
    int count = -1;
    if (!QImport_Seek_Block(s, "POLYS", &count) || count < 0) return 0;
    std::vector<QImport_Polygon> read;
    if (!QImport_Read_Polygons(count, true, kMaxCachedPolygons, read)) return 0;
    double ey, ez;
    QImport_Centroid(s, &ey, &ez);
    for (const QImport_Polygon &poly : read) {
        std::vector<QImport_Polygon_Point> pts;
        const size_t m = poly.points.size();
        for (size_t k = 0; k < m; ++k) {
            QImport_Polygon_Point p = poly.points[k];
            QImport_Polygon_Point q = poly.points[(k + 1) % m];
            p.y -= ey, p.z -= ez, q.y -= ey, q.z -= ez;
            // The point goes in before its arc, which keeps the ring in running order: corner, arc
            // points, next corner. A bulge of 0 adds nothing between the two.
            pts.push_back(p);
            const double L = std::hypot(q.y - p.y, q.z - p.z);
            if (p.bulge == 0 || !(L > 0)) continue;
            double sag = p.bulge * L;
            if (std::fabs(sag) < 1e-5 * L) sag = 1e-5 * L;
            arc_points(p, q, sag, pts);
        }
        polygon_cache.polygons.push_back(std::move(pts));
    }
    polygon_cache.key.take(s);
    return static_cast<int>(polygon_cache.polygons.size());
}

int QImport_Polygon_Point_Count(const QImport_Section *s, int p) {
    if (!polygon_cache.key.holds(s) || p < 0 || p >= static_cast<int>(polygon_cache.polygons.size())) return 0;
    return static_cast<int>(polygon_cache.polygons[p].size());
}

int QImport_Polygon_Edge_Direction(const QImport_Section *s, int p, int k, double out[3]) {
    const int m = QImport_Polygon_Point_Count(s, p);
    if (k < 0 || k >= m) return 0;
    const auto &pts = polygon_cache.polygons[p];
    const QImport_Polygon_Point &a = pts[k], &b = pts[(k + 1) % m];
    const double dy = b.y - a.y, dz = b.z - a.z, L = std::hypot(dy, dz);
    if (!(L > 0)) return 0;
    // The result is the unit normal to the right of the edge, not the direction along it: an edge
    // from (0, 0) to (10, 0) gives (0, -1).
    put(out, dz / L, -dy / L);
    return 1;
}

int QImport_Polygon_Corner(const QImport_Section *s, int p, int k, int *flag, double point[3],
                           double direction[3]) {
    const int m = QImport_Polygon_Point_Count(s, p);
    // k may equal the point count, which means point 0 again; an empty polygon is refused before
    // the modulo.
    if (k < 0 || k > m || m == 0) return 0;
    const auto &pts = polygon_cache.polygons[p];
    const int at = k % m;
    const QImport_Polygon_Point &v = pts[at], &prev = pts[(at + m - 1) % m], &next = pts[(at + 1) % m];
    put(point, v.y, v.z);
    if (flag) *flag = 0;
    const double l1 = std::hypot(v.y - prev.y, v.z - prev.z), l2 = std::hypot(v.y - next.y, v.z - next.z);
    // A neighbour at the same place leaves no angle to halve: the point and flag 0 are returned,
    // and the direction is not written.
    if (!(l1 > 0) || !(l2 > 0)) return 1;
    const double u1y = (v.y - prev.y) / l1, u1z = (v.z - prev.z) / l1;
    const double u2y = (v.y - next.y) / l2, u2z = (v.z - next.z) / l2;
    const double by = u1y + u2y, bz = u1z + u2z;
    // The sign tells the turning sense. Going (0, 0), (10, 0), (10, 10) gives by = 1, bz = -1 and
    // sigma = 1, so the direction is (0.707, -0.707); the same corner passed in reverse gives
    // sigma = -1 and the opposite direction.
    const double sigma = bz * (u1y - u2y) - by * (u1z - u2z) > 0 ? -1 : 1;
    const double b2 = by * by + bz * bz;
    // The sum of the two unit vectors has length 2 * sin(turn / 2), so 0.04 separates turns of
    // about 11.5 degrees. Points inside an arc turn by less than 0.2 radian through the choice of
    // n in arc_points, so they keep flag 0 and get the short, unscaled vector.
    if (b2 > 0.04) {
        const double len = std::sqrt(b2);
        put(direction, by / (sigma * len), bz / (sigma * len));
        if (flag) *flag = static_cast<int>(sigma);
    } else {
        put(direction, by, bz);
    }
    return 1;
}
