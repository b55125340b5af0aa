// The region tables of a cross-section's outline: the piece table the rings are made from, rings
// and regions with their holes, extent and areas; rings given point by point and round bars; the
// point-in-ring test, the circular segment area and the drawing transform.
#include "profil_regions.h"

#include "profil_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

// Outlines are kept as linked lists of points in one shared table set, T, which the query
// functions read. The tables get filled in three ways: from the pieces of a geometry that
// Profil_Join_Rings walks into rings, point by point through the Profil_Rings calls, or directly
// as a round bar. The first two end in form_regions, which pairs outer rings with holes by the
// sign of their areas and the point-in-ring test. Each way starts by freeing the old tables, so
// one outline exists at a time. The pixel functions stand apart and depend on Profil_View alone.
Profil_View_Transform Profil_View{};
// Null until an engine registers itself; Profil_Outline_Pieces then returns 0, and
// Profil_Regions_Build with it.
int (*Profil_Outline_Pieces_Hook)(Profil_Geometry *geometry, int mode) = nullptr;

namespace {

// Short decimals of pi with which the region tables have always been made: the chord count of an
// arc, the segment and round-bar areas follow from them, so they stay as they are.
constexpr double kArcTwoPi = 6.283185307178;          // 2 pi, sweep of an arc the long way round
constexpr double kArcDegPerRad = 57.295779516178975;  // 180 / pi, chord count of an arc
constexpr double kSegmentHalfPi = 1.570796327;        // pi / 2, a semicircular segment
constexpr double kSegmentPi = 3.141592654;            // pi, the circle less a segment
constexpr double kBarTwoPi = 6.283185307;             // 2 pi, points of a round bar
constexpr double kBarQuarterPi = 0.785398;            // pi / 4, area of a round bar

// Regions and hole chains hold plain pointers into rings, so rings must not grow or be reassigned
// once form_regions has run. A point list can be reachable from a slot and from a ring at the same
// time, between Profil_Rings_Close and Profil_Rings_Finish; whoever frees must delete it once.
struct Tables {
    std::vector<Profil_Outline_Point *> slots;  // piece table: one list per slot
    std::vector<Profil_Ring> rings;
    std::vector<Profil_Region> regions;
    double total_area = 0;
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    int current = 0;  // ring being filled (k > 0), or -k after ring k was closed
    int mode = 0;
};
Tables T;

void free_list(Profil_Outline_Point *p) {
    while (p) {
        Profil_Outline_Point *n = p->next;
        delete p;
        p = n;
    }
}

Profil_Outline_Point *last_of(Profil_Outline_Point *p) {
    while (p && p->next) p = p->next;
    return p;
}

// The list is taken by reference because the first point becomes its head. The tail is found by
// walking, so the cost grows with the length. If allocation fails, the list stays as it was and
// null comes back.
Profil_Outline_Point *append(Profil_Outline_Point *&list, double y, double z, double s) {
    Profil_Outline_Point *p = new (std::nothrow) Profil_Outline_Point{y, z, s, nullptr, nullptr};
    if (!p) return nullptr;
    if (Profil_Outline_Point *t = last_of(list)) {
        t->next = p;
        p->prev = t;
    } else {
        list = p;
    }
    return p;
}

// Signed area of a closed list: the polygon plus the circular segments of its arcs.
double list_area(const Profil_Outline_Point *p) {
    double sum = 0;
    for (; p && p->next; p = p->next) {
        const Profil_Outline_Point *q = p->next;
        // Shoelace term, positive for counter-clockwise rings. The closed unit square (0,0),
        // (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, halved to 1 at the end; the closing point
        // must be present for the last edge to count.
        sum += p->y * q->z - q->y * p->z;
        // Doubled because the whole sum is halved on return.
        if (p->s != 0) sum += 2.0 * static_cast<double>(Profil_Arc_Segment_Area(p->y, p->z, q->y, q->z, p->s));
    }
    return 0.5 * sum;
}

// Counts the closing point too, which is why callers subtract 1 for the distinct points.
int list_length(const Profil_Outline_Point *p) {
    int n = 0;
    for (; p; p = p->next) ++n;
    return n;
}

// Extent over every ring's points, started from the first ring that has points.
void take_extent(const std::vector<Profil_Outline_Point *> &lists) {
    // A flag instead of zero as the starting value, so an outline far from the origin does not get
    // the origin into its extent. With no points at all, the previous extent stays in T.
    bool first = true;
    for (const Profil_Outline_Point *list : lists)
        for (const Profil_Outline_Point *p = list; p; p = p->next) {
            if (first) {
                T.y_min = T.y_max = p->y;
                T.z_min = T.z_max = p->z;
                first = false;
            }
            T.y_min = std::min(T.y_min, p->y);
            T.y_max = std::max(T.y_max, p->y);
            T.z_min = std::min(T.z_min, p->z);
            T.z_max = std::max(T.z_max, p->z);
        }
}

// One region per ring of positive area; every ring of negative area whose first point lies in a
// region's outer ring is a hole of that region (of each such region).
void form_regions() {
    T.regions.clear();
    T.total_area = 0;
    for (Profil_Ring &r : T.rings)
        if (r.first && r.area > 0) {
            // Stores the address of the ring inside T.rings, which therefore has to be complete by
            // now.
            T.regions.push_back(Profil_Region{0, r.area, &r});
            T.total_area += r.area;
        }
    for (Profil_Region &g : T.regions)
        for (Profil_Ring &r : T.rings) {
            // Rings without points and rings of zero area are neither regions nor holes.
            if (!r.first || !(r.area < 0) || &r == g.outer) continue;
            if (!Profil_Point_In_Ring(g.outer->first, r.first->y, r.first->z)) continue;
            ++g.hole_count;
            // Hole areas are negative, so adding them subtracts: an outer ring of 100 with a hole
            // of -20 leaves 80, in the region and in the total.
            g.net_area += r.area;
            T.total_area += r.area;
            Profil_Ring *tail = g.outer;
            while (tail->next_hole) tail = tail->next_hole;
            tail->next_hole = &r;
        }
}

// Common range check of the query functions: n = 0 gives the outer ring, 1 to hole_count follows
// the hole chain, and anything else gives null.
const Profil_Ring *ring_of(int a, int n) {
    if (a < 0 || a >= static_cast<int>(T.regions.size())) return nullptr;
    const Profil_Region &g = T.regions[a];
    if (n < 0 || n > g.hole_count) return nullptr;
    const Profil_Ring *r = g.outer;
    for (int i = 0; i < n && r; ++i) r = r->next_hole;
    return r;
}

// Reverses a closed list; each point takes the negated sagitta its new successor carried.
Profil_Outline_Point *reverse(Profil_Outline_Point *first) {
    std::vector<Profil_Outline_Point *> pts;
    for (Profil_Outline_Point *p = first; p; p = p->next) pts.push_back(p);
    // Sagittas are copied in the old order first, since the loop below overwrites them in place.
    std::vector<double> s(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) s[i] = pts[i]->s;
    std::reverse(pts.begin(), pts.end());
    for (size_t i = 0; i < pts.size(); ++i) {
        pts[i]->prev = i ? pts[i - 1] : nullptr;
        pts[i]->next = i + 1 < pts.size() ? pts[i + 1] : nullptr;
        // the point's new successor was its predecessor, whose sagitta described this edge
        size_t old_successor = pts.size() - 1 - (i + 1);
        // Walked backwards, an arc bulges to the other side of its chord, hence the minus sign.
        // With four points, i = 0 takes -s[2], the old edge from point 2 to point 3. The last
        // point has no edge after it; its value -s[0] is not read by the area or the arc
        // expansion.
        pts[i]->s = i + 1 < pts.size() ? -s[old_successor] : -s[0];
    }
    return pts.empty() ? nullptr : pts[0];
}

// Replaces every arc of the list by points at one per 15 (mode 0) or 6 (mode 1) degrees.
void expand_arcs(Profil_Outline_Point *first, int mode) {
    const double k = mode == 0 ? 0.06666666666666667 : 0.16666666666666669;
    for (Profil_Outline_Point *p = first; p && p->next;) {
        Profil_Outline_Point *n = p->next;
        const double s = p->s;
        const double dy = n->y - p->y, dz = n->z - p->z, L = std::sqrt(dy * dy + dz * dz);
        // Straight edges and chords of no length stay as they are; the radius and the chord normal
        // below divide by s and L.
        if (s == 0 || !(L > 0)) {
            p = n;
            continue;
        }
        // The radius carries the sign of s. A chord of 2 with sagitta 1 gives (4 + 4) * 0.125 / 1
        // = 1, a semicircle.
        const double R = (4 * s * s + L * L) * 0.125 / s;
        const double ny = (p->z - n->z) / L, nz = (n->y - p->y) / L;
        // (ny, nz) points to the left of the chord. For a positive s the arc bulges left and the
        // centre is offset by s - R from the chord's middle.
        const double oy = (p->y + n->y) / 2 + (s - R) * ny, oz = (p->z + n->z) / 2 + (s - R) * nz;
        double theta = 2 * std::atan2(L / 2, R - s);
        // With a negative s the radius is negative too, and atan2 yields the rest of the circle
        // instead of the arc's own sweep.
        if (s < 0) theta = kArcTwoPi - theta;
        // Number of points put between the ends. A quarter circle in mode 0 gives 90 / 15 + 1 = 7
        // points, thus 8 chords of 11.25 degrees.
        int q = static_cast<int>(theta * kArcDegPerRad * k + 1);
        if (q < 1) q = 1;
        double phi = theta / (q + 1);
        // An arc bulging left of its chord runs clockwise from p to n.
        if (s > 0) phi = -phi;
        // Moves the inserted points slightly outside the arc so that the polygon's area comes
        // close to the arc's: f approximates the square root of phi / sin(phi). For steps of 11.25
        // degrees it is about 1.0032. The arc's two end points do not move.
        const double f = (phi / std::sin(phi) - 1) * 0.5 + 1;
        double vy = (p->y - oy) * f, vz = (p->z - oz) * f;
        const double c = std::cos(phi), sn = std::sin(phi);
        Profil_Outline_Point *at = p;
        for (int i = 0; i < q; ++i) {
            const double wy = c * vy - sn * vz, wz = sn * vy + c * vz;
            vy = wy, vz = wz;
            Profil_Outline_Point *x = new (std::nothrow) Profil_Outline_Point{oy + vy, oz + vz, 0, at, n};
            // The points inserted so far are already linked through to n, so stopping here leaves
            // a whole list.
            if (!x) break;
            at->next = x;
            n->prev = x;
            at = x;
        }
        // The arc is now made of straight chords; a sagitta left here would bend the first of
        // them.
        p->s = 0;
        p = n;
    }
}

} // namespace

// Plane y grows to the left, so it is subtracted from the reference. With scale 2, ref_y 10 and
// ref_col 100, y = 5 lands in column 110. The cast cuts towards zero.
int Profil_World_To_Pixel_X(float y) {
    return static_cast<int>((Profil_View.ref_y - y) * Profil_View.scale + Profil_View.ref_col);
}
int Profil_World_To_Pixel_Y(float z) {
    return static_cast<int>((z - Profil_View.ref_z) * Profil_View.scale + Profil_View.ref_row);
}
// Inverse of Profil_World_To_Pixel_X, up to the cut to whole pixels; needs a scale other than 0,
// which is what Profil_View starts with.
long double Profil_Pixel_To_World_X(int column) {
    return Profil_View.ref_y - static_cast<long double>(column - Profil_View.ref_col) / Profil_View.scale;
}
long double Profil_Pixel_To_World_Y(int row) {
    return static_cast<long double>(row - Profil_View.ref_row) / Profil_View.scale + Profil_View.ref_z;
}

int Profil_Point_In_Ring(const Profil_Outline_Point *first, double y, double z) {
    if (!first) return 0;
    const long long Y = static_cast<long long>(y * 1000), Z = static_cast<long long>(z * 1000);
    // The test line runs half a unit off the whole-number grid of the vertices. It can never pass
    // through a vertex, and edges of constant z are never crossed, so the division below has no
    // zero divisor.
    const double e = static_cast<double>(Z) + 0.5;
    int crossings = 0;
    for (const Profil_Outline_Point *p = first; p; p = p->next) {
        // In a closed list the last point pairs with the first, an edge of no length that adds no
        // crossing; a list without its closing point works as well.
        const Profil_Outline_Point *q = p->next ? p->next : first;
        const double py = static_cast<double>(static_cast<long long>(p->y * 1000));
        const double pz = static_cast<double>(static_cast<long long>(p->z * 1000));
        const double qy = static_cast<double>(static_cast<long long>(q->y * 1000));
        const double qz = static_cast<double>(static_cast<long long>(q->z * 1000));
        if (std::fabs(Y - py) <= 1 && std::fabs(Z - pz) <= 1) return 0;
        if ((e > pz && e < qz) || (e < pz && e > qz)) {
            const double x = py + (e - pz) / (qz - pz) * (qy - py);
            // Counts edges on the side of smaller y; an odd number means inside. For a square from
            // 0 to 10 and the point (5, 5), the edge at y = 0 counts and the one at y = 10 does
            // not.
            if (Y > x) ++crossings;
        }
    }
    return crossings & 1;
}

// Needs a sagitta other than 0, as the radius divides by it; list_area skips straight edges
// beforehand. Chords shorter than 0.0001 give 0.
long double Profil_Arc_Segment_Area(double y1, double z1, double y2, double z2, double s) {
    const double L2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (L2 < 1e-8) return 0;
    const double L = std::sqrt(L2), d = L - 2 * std::fabs(s);
    // Near a semicircle the chord is twice the sagitta, and the area is taken directly as half a
    // circle of radius |s|.
    if (std::fabs(d / L) < 0.0001) return s < 0 ? s * s * kSegmentHalfPi : s * s * -kSegmentHalfPi;
    const double R = (L2 / 4 + s * s) / (2 * std::fabs(s));
    // Distance from the centre to the chord. The lower bound of 0 here and the upper bound of 1 in
    // the next line keep rounding from producing an invalid root or arcsine.
    const double w = std::sqrt(std::max(0.0, R * R - L2 / 4));
    const double theta = std::asin(std::min(1.0, L / (2 * R)));
    // Sector less triangle, the smaller of the two segments. Chord 2 and s = -0.5 give R = 1.25, w
    // = 0.75 and an area of about 0.699.
    const double m = R * R * theta - w * L / 2;
    // A sagitta longer than half the chord means more than a semicircle: the circle less the
    // smaller segment.
    const double area = d > 0 ? m : kSegmentPi * R * R - m;
    return s < 0 ? area : -area;
}

void Profil_Regions_Free(void) {
    for (Profil_Ring &r : T.rings) free_list(r.first);
    for (Profil_Outline_Point *p : T.slots) {
        bool owned_by_ring = false;
        // A closed ring shares its list with its slot until Profil_Rings_Finish clears the slots;
        // without this comparison the list would be deleted twice.
        for (const Profil_Ring &r : T.rings) owned_by_ring = owned_by_ring || r.first == p;
        if (!owned_by_ring) free_list(p);
    }
    T.slots.clear();
    T.rings.clear();
    T.regions.clear();
    T.total_area = 0;
    T.current = 0;
}

// Frees the slot lists without looking at the rings, so no ring may share a list with a slot at
// this point. Profil_Regions_Build ensures that by freeing the tables first.
int Profil_Pieces_Begin(int slots) {
    for (Profil_Outline_Point *p : T.slots) free_list(p);
    T.slots.clear();
    if (slots < 1) return 0;
    try {
        T.slots.assign(slots, nullptr);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    return slots;
}

void Profil_Pieces_Append(int slot, double y, double z, double s) {
    if (slot < 0 || slot >= static_cast<int>(T.slots.size())) return;
    append(T.slots[slot], y, z, s);
}

int Profil_Outline_Pieces(Profil_Geometry *geometry, int mode) {
    return geometry && Profil_Outline_Pieces_Hook ? Profil_Outline_Pieces_Hook(geometry, mode) : 0;
}

int Profil_Regions_Build(Profil_Geometry *geometry, int mode) {
    if (!geometry) return 0;
    Profil_Regions_Free();
    return Profil_Outline_Pieces(geometry, mode) ? Profil_Join_Rings(geometry, mode) : 0;
}

int Profil_Regions_Extent(double *y_min, double *y_max, double *z_min, double *z_max) {
    // T keeps its old extent after the tables are freed; having a region is what makes it valid.
    if (T.regions.empty()) return 0;
    if (y_min) *y_min = T.y_min;
    if (y_max) *y_max = T.y_max;
    if (z_min) *z_min = T.z_min;
    if (z_max) *z_max = T.z_max;
    return 1;
}

int Profil_Region_Count(void) { return static_cast<int>(T.regions.size()); }
double Profil_Regions_Total_Area(void) { return T.total_area; }
double Profil_Region_Net_Area(int a) { return ring_of(a, 0) ? T.regions[a].net_area : 0; }
int Profil_Region_Hole_Count(int a) { return ring_of(a, 0) ? T.regions[a].hole_count : 0; }

int Profil_Ring_Point_Count(int a, int n) {
    const Profil_Ring *r = ring_of(a, n);
    return r ? r->point_count : 0;
}

// Walks from the head on each call, so reading a whole ring this way takes quadratic time. k runs
// from 0 to point_count - 1; the closing point is not handed out. Null output pointers are
// allowed.
int Profil_Ring_Point(int a, int n, int k, double *y, double *z, double *s) {
    const Profil_Ring *r = ring_of(a, n);
    if (!r || k < 0 || k >= r->point_count) return 0;
    const Profil_Outline_Point *p = r->first;
    for (int i = 0; i < k && p; ++i) p = p->next;
    if (!p || !p->next) return 0;
    if (y) *y = p->y;
    if (z) *z = p->z;
    if (s) *s = p->s;
    return 1;
}

int Profil_Ring_First_Point(int a, int n, double *y, double *z, double *s) {
    const Profil_Ring *r = ring_of(a, n);
    if (!r || !r->first || !r->first->next) return 0;
    if (y) *y = r->first->y;
    if (z) *z = r->first->z;
    if (s) *s = r->first->s;
    return 1;
}

void Profil_Dump_Rings(void) {
    std::printf("%s\n", std::string(57, '-').c_str());
    for (size_t i = 0; i < T.slots.size(); ++i) {
        if (!T.slots[i]) continue;
        std::printf("TMP POLY %d:\n", static_cast<int>(i));
        int n = 0;
        for (const Profil_Outline_Point *p = T.slots[i]; p; p = p->next, ++n)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", n, p->y, p->z, p->s);
    }
}

// ---- rings given point by point

int Profil_Rings_Begin(int count, int mode) {
    Profil_Regions_Free();
    if (count < 0) count = 0;
    try {
        T.slots.assign(count, nullptr);
        // Rings are created up front, one per slot at the same index, so their addresses stay
        // fixed while they are filled.
        T.rings.assign(count, Profil_Ring{0, 0, nullptr, nullptr});
    } catch (const std::bad_alloc &) {
        T.slots.clear();
        T.rings.clear();
        return 0;
    }
    T.current = 0;
    T.mode = mode;
    return 1;
}

// Works from an open ring k as well as from a closed one: both 2 and -2 lead to 3.
void Profil_Rings_Next(void) { T.current = std::abs(T.current) + 1; }

void Profil_Rings_Add_Point(double y, double z, double s) {
    // Points are ignored before the first Next, after Close (current is negative) and beyond the
    // announced count.
    if (T.current < 1 || T.current > static_cast<int>(T.slots.size())) return;
    append(T.slots[T.current - 1], y, z, s);
}

void Profil_Rings_Close(int orientation) {
    const int k = T.current;
    if (k < 1 || k > static_cast<int>(T.slots.size()) || !T.slots[k - 1]) return;
    // A reference to the slot, so that the new head after a reversal is stored back.
    Profil_Outline_Point *&list = T.slots[k - 1];
    append(list, list->y, list->z, list->s);
    // Measured while the arcs are still sagittas, so the ring's area is that of the true arcs and
    // not of the polygon made from them below.
    double area = list_area(list);
    if ((orientation > 0 && area < 0) || (orientation < 0 && area > 0)) {
        list = reverse(list);
        area = -area;
    }
    if (T.mode == 0 || T.mode == 1) expand_arcs(list, T.mode);
    Profil_Ring &r = T.rings[k - 1];
    r.first = list;
    r.area = area;
    r.point_count = list_length(list) - 1;
    r.next_hole = nullptr;
    // The negative number blocks further points and a second Close, while Next can still tell
    // which ring comes after.
    T.current = -k;
}

int Profil_Rings_Finish(void) {
    std::vector<Profil_Outline_Point *> lists;
    // A ring never closed contributes a null list here and so has no part in the extent or the
    // regions.
    for (const Profil_Ring &r : T.rings) lists.push_back(r.first);
    take_extent(lists);
    form_regions();
    if (!T.regions.empty()) {
        // the rings keep their points; lists of rings never closed go with the piece table
        for (size_t i = 0; i < T.slots.size(); ++i)
            if (T.slots[i] != T.rings[i].first) free_list(T.slots[i]);
        // From here on the rings alone own the points. Without any region the slots stay filled,
        // and Profil_Regions_Free sorts out the sharing later.
        T.slots.clear();
    }
    return static_cast<int>(T.regions.size());
}

// Makes 24 points, 60 in mode 1, or in mode 2 two points joined by semicircles, each list with its
// closing point. Area and extent come from the diameter, not the polygon: d = 10 gives 78.5398 and
// -5 to 5.
void Profil_Regions_Round_Bar(double d, int mode) {
    Profil_Regions_Free();
    const double rho = d / 2;
    int q = 24;
    double w = 1.0 / 24;
    if (mode == 1) q = 60, w = 1.0 / 60;
    if (mode == 2) q = 2, w = 0.5;
    // On a counter-clockwise ring a negative sagitta bulges to the right, which is outwards.
    const double s = mode == 2 ? -rho : 0;
    Profil_Outline_Point *list = nullptr;
    append(list, rho, 0, s);
    for (int i = 1; i < q; ++i)
        append(list, rho * std::cos(kBarTwoPi * i * w), rho * std::sin(kBarTwoPi * i * w), s);
    append(list, rho, 0, s);
    T.rings.assign(1, Profil_Ring{q, d * d * kBarQuarterPi, list, nullptr});
    T.regions.assign(1, Profil_Region{0, d * d * kBarQuarterPi, &T.rings[0]});
    T.total_area = d * d * kBarQuarterPi;
    T.y_min = T.z_min = -rho;
    T.y_max = T.z_max = rho;
}

// ---- joining the pieces of a geometry into rings

namespace {

// A line at a node with the direction, in radians, in which it leaves that node.
struct Leaving {
    int line;
    double angle;
};

// The slot that continues the outline after slot u: at the node where u's face ends, the next
// line counter-clockwise from u's own line (slot 0 when that cannot be found).
int continuation(const Profil_Geometry *g, int u) {
    const int j = u / 2;
    if (j < 0 || j >= g->line_count) return 0;
    // Line j owns slots 2j and 2j + 1: the even face runs to node_b, the odd one back to node_a.
    const int node = u % 2 == 0 ? g->lines[j]->node_b : g->lines[j]->node_a;
    if (node < 0 || node >= g->node_count || g->nodes[node]->line_count < 1) return 0;
    const Profil_Geometry_Node *N = g->nodes[node];
    std::vector<Leaving> at;
    for (int i = 0; i < g->line_count && static_cast<int>(at.size()) < N->line_count; ++i) {
        const Profil_Geometry_Line *l = g->lines[i];
        if (l->node_a != node && l->node_b != node) continue;
        const int other = l->node_a == node ? l->node_b : l->node_a;
        if (other < 0 || other >= g->node_count) continue;
        const Profil_Geometry_Node *O = g->nodes[other];
        double dy = O->y - N->y, dz = O->z - N->z;
        // An arc is sorted by its tangent at the node, since its chord may point to the other side
        // of a neighbouring line.
        if (l->sagitta != 0) {
            const Profil_Geometry_Node *A = g->nodes[l->node_a], *B = g->nodes[l->node_b];
            const double cy = B->y - A->y, cz = B->z - A->z, L = std::sqrt(cy * cy + cz * cz);
            if (L > 0) {
                const double s = l->sagitta, ny = cz / L, nz = -cy / L, R = (s * s + L * L / 4) / (2 * s);
                const double my = (A->y + B->y) / 2, mz = (A->z + B->z) / 2;
                const double oy = my + (R - s) * ny, oz = mz + (R - s) * nz;
                const double ry = N->y - oy, rz = N->z - oz;
                double ty = -rz, tz = ry;
                // along the arc: towards the arc's midpoint
                const double py = my - s * ny - N->y, pz = mz - s * nz - N->z;
                // Of the two directions along the tangent, the one leading into the arc is wanted.
                if (ty * py + tz * pz < 0) ty = -ty, tz = -tz;
                dy = ty, dz = tz;
            }
        }
        const double len = std::sqrt(dy * dy + dz * dz);
        at.push_back({i, len > 0 ? std::atan2(dz / len, dy / len) : 0.0});
    }
    for (size_t p = 0; p < at.size(); ++p)
        for (size_t q = p + 1; q < at.size(); ++q)
            if (at[q].angle < at[p].angle) std::swap(at[p], at[q]);
    for (size_t p = 0; p < at.size(); ++p) {
        if (at[p].line != j) continue;
        // The order is cyclic, so the last line is followed by the first. At a free end the line
        // follows itself and the walk turns onto its other face. Two lines in a row, 0-1 and 1-2,
        // give the slots 0, 2, 3, 1 and back to 0.
        const int next = at[(p + 1) % at.size()].line;
        return g->lines[next]->node_a == node ? 2 * next : 2 * next + 1;
    }
    return 0;
}

} // namespace

// Follows continuation from each slot still filled, hanging the lists it meets onto the starting
// slot until the walk returns there. A failed walk frees all tables and returns 0, so no partial
// outline remains.
int Profil_Join_Rings(Profil_Geometry *g, int mode) {
    if (!g) return 0;
    const int n = static_cast<int>(T.slots.size());
    // tracing: a walk that has not closed after as many steps as there are slots fails
    for (int a = 0; a + 1 < n; ++a) {
        if (!T.slots[a]) continue;
        Profil_Outline_Point *tail = last_of(T.slots[a]);
        int u = a, steps = 0;
        for (bool closed = false; !closed;) {
            int c = continuation(g, u);
            while (c >= 0 && c < n && !T.slots[c] && ++steps <= n) c = continuation(g, c);
            if (++steps > n || c < 0 || c >= n || !T.slots[c]) {
                Profil_Regions_Free();
                return 0;
            }
            Profil_Outline_Point *H = T.slots[c];
            const double dy = tail->y - H->y, dz = tail->z - H->z;
            // Ends closer than 0.001 count as the same point: the second is dropped, or, back at
            // the start, the ring is already closed.
            if (dy * dy + dz * dz < 1e-6) {
                if (c == a) break;
                Profil_Outline_Point *rest = H->next;
                delete H;
                T.slots[c] = nullptr;
                if (rest) {
                    rest->prev = tail;
                    tail->next = rest;
                }
            } else if (c == a) {
                append(T.slots[a], H->y, H->z, 0);
                closed = true;
            } else {
                tail->next = H;
                H->prev = tail;
                // The points now belong to the list of slot a. Emptying the slot keeps them from
                // being traced or freed a second time.
                T.slots[c] = nullptr;
            }
            tail = last_of(tail);
            u = c;
        }
    }
    // duplicates
    for (Profil_Outline_Point *list : T.slots)
        for (Profil_Outline_Point *p = list; p && p->next;) {
            Profil_Outline_Point *q = p->next;
            const double dy = p->y - q->y, dz = p->z - q->z;
            if (dy * dy + dz * dz < 1e-10) {
                p->next = q->next;
                if (q->next) q->next->prev = p;
                delete q;
                p = p->next;
            } else {
                p = q;
            }
        }
    // Taken before the folding below, so that points on arcs which mode 2 removes still count
    // towards the extent.
    take_extent(T.slots);
    if (n < 1) return 0;
    // arcs folded into the sagitta of the point before them
    if (mode == 2)
        for (Profil_Outline_Point *list : T.slots)
            for (Profil_Outline_Point *q = list ? list->next : nullptr; q && q->next;) {
                Profil_Outline_Point *P = q->prev, *N = q->next;
                if (!(q->s > 0)) {
                    q = N;
                    continue;
                }
                const double ly = N->y - P->y, lz = N->z - P->z, l2 = ly * ly + lz * lz;
                // Signed distance of q from the chord P-N, positive to the left. P (0,0), q (1,1),
                // N (2,0) gives (1 * 2 - 1 * 0) / 2 = 1. The point q is then removed, and P
                // carries the arc.
                P->s = l2 > 0 ? ((q->z - P->z) * ly - (q->y - P->y) * lz) / std::sqrt(l2) : 0;
                P->next = N;
                N->prev = P;
                delete q;
                q = N;
            }
    T.rings.clear();
    for (Profil_Outline_Point *list : T.slots)
        if (list) T.rings.push_back(Profil_Ring{list_length(list) - 1, list_area(list), list, nullptr});
    // The rings have taken over the lists; left in the slots they would have two owners.
    T.slots.clear();
    form_regions();
    return static_cast<int>(T.regions.size());
}
