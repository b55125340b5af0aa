// The program's own symbol pictures for the names the output lists reserve room for: members in
// grey with their system axes, the forces of a table with their positive directions (red arrows,
// moments as arcs, out-of-plane moments as double arrows) and their names. Each picture is drawn in
// its own design box (cm at the size its writers reserve) and fitted into the rectangle the list
// gives, so that the same name serves every size.
//
// Conventions drawn:
// - Forces of a member end at a node or a connection face are those the member exerts on the
//   joint: a positive normal force pulls away from the joint (tension), shear and moment follow the
//   member's axes (x along the member, z a quarter turn clockwise from it on the sheet), so that a
//   beam to the right of the column shows N to the right, V downwards and M clockwise.
// - Bracket loads: F downwards and H away from the column at the bracket's load point.
// - The sign conventions of the load-introduction, fatigue and plate-buckling tables: the positive
//   cut face with x along the member, y out of the plane (drawn obliquely) and z downwards.
#include "vexogrft_symbols.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

namespace {

struct Pt {
    double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
// A direction on the sheet (y downwards) at DEG degrees counter-clockwise from "to the right".
Pt dir(double deg) {
    const double a = deg * M_PI / 180.0;
    return {std::cos(a), -std::sin(a)};
}
double angle_of(Pt v) { return std::atan2(-v.y, v.x) * 180.0 / M_PI; }

constexpr unsigned kForce = 0xC00000;
constexpr unsigned kMemberFill = 0xD9D9D9;
constexpr unsigned kOutline = 0x000000;
constexpr unsigned kAxis = 0x7F7F7F;
constexpr double kLabelEm = 0.24;  // cm at the design size
constexpr double kCap = 0.729;    // capital height of DejaVu Sans per em
constexpr double kMinEm = 0.2 / kCap;  // smallest label: capitals 2 mm high on paper

// Rough advance of the label letters in DejaVu Sans per em: enough to place a subscript behind
// its letter and to centre a label.
double advance_of(const std::string &s) {
    double w = 0;
    for (unsigned char c : s) {
        if (c >= 0x80 && c < 0xC0) continue;  // UTF-8 continuation byte
        w += std::isupper(c) ? 0.72 : c == ',' || c == '\'' ? 0.32 : std::isdigit(c) ? 0.64 : 0.58;
    }
    return w;
}

struct Painter {
    std::vector<OliOp> &ops;
    double ox, oy, s;  // page position of the design box's origin and the scale

    Pt at(Pt p) const { return {ox + p.x * s, oy + p.y * s}; }
    double em() const { return std::max(kMinEm, kLabelEm * s); }

    void line(Pt a, Pt b, unsigned rgb, double width, std::vector<double> dash = {}) {
        OliOp op;
        op.kind = OliOpKind::Line;
        const Pt pa = at(a), pb = at(b);
        op.x = pa.x, op.y = pa.y, op.x2 = pb.x, op.y2 = pb.y;
        op.rgb = rgb;
        op.width = width * std::max(s, 0.5);
        for (double &d : dash) d *= s;
        op.dash = dash;
        ops.push_back(op);
    }
    void area(const std::vector<Pt> &pts, unsigned fill, bool framed) {
        OliOp op;
        op.kind = OliOpKind::Polygon;
        for (const Pt &p : pts) {
            const Pt q = at(p);
            op.pts.push_back(q.x);
            op.pts.push_back(q.y);
        }
        op.fill = 1;
        op.fill_rgb = fill;
        op.rgb = kOutline;
        op.framed = framed;
        op.width = 0.01;
        ops.push_back(op);
    }
    // A text of the given em at the sheet point P (baseline), HALIGN 0 left, 1 centred, 2 right.
    void text(Pt p, const std::string &t, double em_cm, int halign, unsigned rgb) {
        OliOp op;
        op.kind = OliOpKind::Text;
        op.mono = false;
        op.text = t;
        op.x = p.x, op.y = p.y;
        op.size = em_cm;
        op.halign = halign;
        op.valign = 0;
        op.rgb = rgb;
        ops.push_back(op);
    }
    // A force name: the letter and its index as a subscript, around the design point P. HALIGN as
    // above, VALIGN 0 with P on the letter's baseline, 1 with P at the middle of the letter, 2 with
    // P at its top.
    void label(Pt p, const std::string &letter, const std::string &index, int halign, int valign,
               unsigned rgb = kForce) {
        const double e = em(), se = e * 0.72;
        const double w = advance_of(letter) * e + (index.empty() ? 0 : advance_of(index) * se + 0.01);
        const Pt q = at(p);
        double left = halign == 0 ? q.x : halign == 1 ? q.x - w / 2 : q.x - w;
        double base = valign == 0 ? q.y : valign == 1 ? q.y + kCap * e / 2 : q.y + kCap * e;
        text({left, base}, letter, e, 0, rgb);
        if (!index.empty()) {
            text({left + advance_of(letter) * e + 0.01, base + 0.3 * kCap * e}, index, se, 0, rgb);
            ops.back().follows = true;  // the label rule moves the index with its letter
        }
    }
    // A filled arrow head at TIP pointing along the unit vector D (design units).
    void head(Pt tip, Pt d, unsigned rgb) {
        const double len = 0.13, half = 0.05;
        const Pt n{-d.y, d.x};
        const Pt base = tip - d * len;
        OliOp op;
        op.kind = OliOpKind::Polygon;
        for (const Pt &p : {tip, base + n * half, base - n * half}) {
            const Pt q = at(p);
            op.pts.push_back(q.x);
            op.pts.push_back(q.y);
        }
        op.fill = 1;
        op.fill_rgb = rgb;
        op.rgb = rgb;
        op.width = 0;
        ops.push_back(op);
    }
    void arrow(Pt tail, Pt tip, unsigned rgb = kForce, bool twin = false) {
        const Pt v = tip - tail;
        const double l = std::hypot(v.x, v.y);
        if (l <= 1e-9) return;
        const Pt d = v * (1 / l);
        line(tail, tip - d * 0.06, rgb, 0.018);
        head(tip, d, rgb);
        if (twin) head(tip - d * 0.11, d, rgb);
    }
    // A moment: an arc about C of radius R from A0 to A1 degrees (counter-clockwise positive on
    // the sheet), its head at A1.
    void moment(Pt c, double r, double a0, double a1, unsigned rgb = kForce) {
        const int n = 12;
        Pt prev = c + dir(a0) * r;
        const double stop = a1 - (a1 > a0 ? 1 : -1) * 0.06 / r * 180.0 / M_PI;
        for (int i = 1; i <= n; ++i) {
            const Pt p = c + dir(a0 + (stop - a0) * i / n) * r;
            line(prev, p, rgb, 0.018);
            prev = p;
        }
        const Pt tip = c + dir(a1) * r;
        const Pt tangent = dir(a1 + (a1 > a0 ? 90 : -90));
        head(tip, tangent, rgb);
    }
    // A member in elevation: the band of DEPTH about the axis from A to B, grey with black edges.
    void member(Pt a, Pt b, double depth) {
        const Pt v = b - a;
        const double l = std::hypot(v.x, v.y);
        if (l <= 1e-9) return;
        const Pt n = Pt{-v.y, v.x} * (depth / 2 / l);
        area({a + n, b + n, b - n, a - n}, kMemberFill, true);
    }
    void axis(Pt a, Pt b) { line(a, b, kAxis, 0.008, {0.12, 0.04, 0.02, 0.04}); }
};

// The forces a member end exerts on the joint at P: O points from P into the member, V is the
// direction of a positive shear force, CW whether a positive moment turns clockwise on the sheet.
// WHICH holds the letters to draw ("NVM" or a part of it); SUB is their index.
struct End {
    Pt o, v;
    bool cw;
};
const End kRight{{1, 0}, {0, 1}, true};
const End kLeft{{-1, 0}, {0, -1}, false};
const End kBelow{{0, 1}, {-1, 0}, false};
const End kAbove{{0, -1}, {1, 0}, true};

void end_forces(Painter &g, Pt P, const End &e, const std::string &sub, double reach = 1.0) {
    const Pt o = e.o, v = e.v;
    const bool horizontal = std::fabs(o.x) > 0.5;
    // N along the member, beyond the moment's arc
    const Pt n_tail = P + o * (0.2 * reach), n_tip = P + o * (0.72 * reach);
    g.arrow(n_tail, n_tip);
    if (horizontal) g.label(n_tip + o * 0.05 + Pt{0, -0.02}, "N", sub, o.x > 0 ? 0 : 2, 1);
    else g.label(n_tip + o * 0.05, "N", sub, 1, o.y > 0 ? 2 : 0);
    // V across the member
    const Pt q = P + o * (0.5 * reach);
    const Pt v_tip = q + v * 0.3;
    g.arrow(q - v * 0.3, v_tip);
    // its name beside the head, away from the member's end
    g.label(v_tip + o * 0.06 - v * 0.06, "V", sub, horizontal ? (o.x > 0 ? 0 : 2) : 1,
            horizontal ? 1 : (o.y > 0 ? 2 : 0));
    // M about P, on the member's side; its name beyond the arc's tail, where the shear's tail is
    const double a = angle_of(o), r = 0.36 * reach;
    const double from = e.cw ? a + 32 : a - 32, to = e.cw ? a - 32 : a + 32;
    g.moment(P, r, from, to);
    const Pt side = dir(from + (e.cw ? 16 : -16));
    g.label(P + side * (r + 0.02), "M", sub, side.x > 0.3 ? 0 : side.x < -0.3 ? 2 : 1,
            side.y > 0.3 ? 2 : side.y < -0.3 ? 0 : 1);
}

using Scene = std::function<void(Painter &)>;

struct Picture {
    double w, h;  // design box in cm
    Scene draw;
};

// A node: the column through it (or below it only) and the beams at the sides, with the end
// forces of each member as it acts on the joint; with FACE the beams' forces stand at the column
// face instead of the node.
Picture node_picture(bool right, bool left, bool above, bool face) {
    const bool both = right && left;
    const double w = both ? 4.0 : 3.0, h = 2.5;
    return {w, h, [=](Painter &g) {
                const Pt P{both ? 2.0 : right ? 1.0 : 2.0, above ? 1.25 : 0.55};
                const double half = 0.14, depth = 0.3;
                g.member({P.x, above ? 0.05 : P.y - depth / 2}, {P.x, h - 0.05}, 2 * half);
                if (right) g.member({P.x + half, P.y}, {w - 0.05, P.y}, depth);
                if (left) g.member({0.05, P.y}, {P.x - half, P.y}, depth);
                g.axis({P.x, above ? 0.05 : P.y}, {P.x, h - 0.05});
                g.axis({left ? 0.05 : P.x, P.y}, {right ? w - 0.05 : P.x, P.y});
                const std::string b1 = both ? "b1" : "b", b2 = both ? "b2" : "b";
                if (right) end_forces(g, face ? P + Pt{half, 0} : P, kRight, b1);
                if (left) end_forces(g, face ? P - Pt{half, 0} : P, kLeft, b2);
                end_forces(g, P, kBelow, "c1");
                if (above) end_forces(g, P, kAbove, "c2");
            }};
}

// Bracket loads: the column with the bracket on one or both sides, F and H at each bracket's load
// point, and the column's end forces at the node.
Picture bracket_picture(bool right, bool left) {
    const bool both = right && left;
    const double w = both ? 4.0 : 3.0, h = 2.5;
    return {w, h, [=](Painter &g) {
                const Pt P{both ? 2.0 : right ? 0.9 : 2.1, 1.3};
                const double half = 0.14;
                g.member({P.x, 0.05}, {P.x, h - 0.05}, 2 * half);
                g.axis({P.x, 0.05}, {P.x, h - 0.05});
                auto bracket = [&](double s, const std::string &idx) {
                    const double x0 = P.x + s * half, x1 = P.x + s * (half + 1.05);
                    g.area({{x0, P.y - 0.3}, {x1, P.y - 0.3}, {x1, P.y - 0.05}, {x0, P.y + 0.3}}, kMemberFill, true);
                    const Pt L{x1 - s * 0.15, P.y - 0.3};
                    g.arrow(L + Pt{0, -0.62}, L);
                    g.label(L + Pt{s * 0.07, -0.5}, "F", idx, s > 0 ? 0 : 2, 1);
                    const Pt H_tip = L + Pt{s * 0.55, 0};
                    g.arrow(L, H_tip);
                    g.label(H_tip + Pt{0, -0.07}, "H", idx, s > 0 ? 2 : 0, 0);
                };
                if (right) bracket(1, "1");
                if (left) bracket(-1, "2");
                end_forces(g, P, kBelow, "c1");
                end_forces(g, P, kAbove, "c2");
            }};
}

// A splice: the two beam ends drawn apart, the forces on each cut face, named on the left one.
Picture splice_picture() {
    return {3.0, 2.0, [](Painter &g) {
                const double y = 1.0, depth = 0.34;
                g.member({0.05, y}, {1.0, y}, depth);
                g.member({2.0, y}, {2.95, y}, depth);
                g.axis({0.05, y}, {2.95, y});
                // left part: positive face
                g.arrow({1.05, y}, {1.45, y});
                g.label({1.5, y - 0.02}, "N", "", 0, 1);
                g.arrow({1.15, y - 0.3}, {1.15, y + 0.3});
                g.label({1.15, y + 0.34}, "V", "", 1, 2);
                g.moment({1.0, y}, 0.36, 105, 30);
                g.label(Pt{1.0, y} + dir(30) * 0.42, "M", "", 0, 0);
                // right part: negative face
                g.arrow({1.95, y}, {1.55, y});
                g.arrow({1.85, y + 0.3}, {1.85, y - 0.3});
                g.moment({2.0, y}, 0.36, 75, 150);
            }};
}

// A side of a connection for the strip of design values: the supporting member (column through,
// column below for a frame corner, the other beam for a splice) and the beam.
enum class Support { Column, Corner, Splice };
enum class Reference { Node, Face, FaceNormal, Flanges, Haunch };

Picture design_picture(Support sup, Reference ref) {
    const double w = ref == Reference::FaceNormal ? 4.5 : 3.5, h = 3.5;
    return {w, h, [=](Painter &g) {
                const double cx = 0.8, half = 0.2, depth = 0.7, tf = 0.08;
                const double y = sup == Support::Corner ? 0.95 : 1.6;
                const double face = cx + half;
                const double incline = ref == Reference::FaceNormal ? -12.0 : 0.0;
                // the support
                if (sup == Support::Splice) {
                    g.member({0.1, y}, {face - 0.1, y}, depth);
                    g.area({{face - 0.1, y - depth / 2 - 0.1}, {face, y - depth / 2 - 0.1}, {face, y + depth / 2 + 0.1},
                            {face - 0.1, y + depth / 2 + 0.1}},
                           0xA6A6A6, true);
                } else {
                    const double top = sup == Support::Corner ? y - depth / 2 : 0.1;
                    g.member({cx, top}, {cx, h - 0.1}, 2 * half);
                    g.axis({cx, top}, {cx, h - 0.1});
                }
                // the beam, turned about its face point for the normal to the connection plane
                const Pt F{face, y};
                const Pt u = dir(incline);
                const double len = w - 0.15 - face;
                if (ref == Reference::Haunch) {
                    g.area({{face, y + depth / 2}, {face + 1.3, y + depth / 2}, {face, y + depth / 2 + 0.55}}, 0xBFBFBF,
                           true);
                }
                g.member(F, F + u * len, depth);
                const Pt n{-u.y, u.x};  // towards the bottom flange
                if (ref == Reference::Flanges) {
                    g.line(F - n * (depth / 2 - tf), F + u * len - n * (depth / 2 - tf), kOutline, 0.008);
                    g.line(F + n * (depth / 2 - tf), F + u * len + n * (depth / 2 - tf), kOutline, 0.008);
                }
                g.axis(sup == Support::Splice ? Pt{0.1, y} : Pt{cx, y}, F + u * len);
                switch (ref) {
                case Reference::Node: end_forces(g, {sup == Support::Splice ? face : cx, y}, kRight, "j", 1.3); break;
                case Reference::Face: end_forces(g, F, kRight, "d", 1.3); break;
                case Reference::FaceNormal: {
                    end_forces(g, F, kRight, "d", 1.3);
                    // the beam's axis against the normal of the connection plane
                    g.line(F, F + u * 2.1, kAxis, 0.008);
                    g.line(F, F + Pt{2.1, 0}, kAxis, 0.008);
                    g.moment(F, 1.9, 0, incline, kAxis);
                    g.label(F + dir(incline / 2) * 2.0 + Pt{0.06, 0}, "\xCE\xB1", "", 0, 1, kAxis);
                    break;
                }
                case Reference::Flanges: {
                    const Pt top = F - n * (depth / 2 - tf / 2), bottom = F + n * (depth / 2 - tf / 2);
                    g.arrow(top + u * 0.15, top + u * 0.95);
                    g.label(top + u * 1.0 + Pt{0, -0.02}, "N", "b,t", 0, 1);
                    g.arrow(bottom + u * 0.95, bottom + u * 0.15);
                    g.label(bottom + u * 1.0 + Pt{0, -0.02}, "N", "b,c", 0, 1);
                    const Pt q = F + u * 0.55;
                    g.arrow(q - n * 0.22, q + n * 0.22);
                    g.label(q + n * (depth / 2 + 0.28), "V", "b,w", 1, 2);
                    break;
                }
                case Reference::Haunch: end_forces(g, F + u * 1.3, kRight, "v,d", 1.3); break;
                }
            }};
}

// The sign convention of the detail tables: the positive cut face of a member with x along it,
// y out of the plane (oblique) and z downwards; forces as arrows, moments as double arrows.
Picture section_forces_picture() {
    return {3.0, 2.5, [](Painter &g) {
                const Pt P{1.15, 1.0};
                g.member({0.05, P.y}, P, 0.5);
                g.axis({0.05, P.y}, P);
                const Pt x{1, 0}, z{0, 1}, y = dir(35);
                g.arrow(P, P + x * 0.6);
                g.label(P + x * 0.52 + Pt{0, -0.1}, "N", "", 1, 0);
                g.arrow(P + x * 0.66, P + x * 1.25, kForce, true);
                g.label(P + x * 1.3, "M", "x", 0, 1);
                g.arrow(P, P + z * 0.55);
                g.label(P + z * 0.45 + Pt{0.08, 0}, "V", "z", 0, 1);
                g.arrow(P + z * 0.62, P + z * 1.15, kForce, true);
                g.label(P + z * 1.08 + Pt{0.08, 0}, "M", "z", 0, 1);
                g.arrow(P, P + y * 0.5);
                g.label(P + y * 0.5 + Pt{-0.08, -0.02}, "V", "y", 2, 0);
                g.arrow(P + y * 0.56, P + y * 1.05, kForce, true);
                g.label(P + y * 1.1, "M", "y", 0, 0);
            }};
}

// The load introduction of a bracket, drawn as the right bracket it is calculated as: the column,
// the bracket with the single load F_z,Ed from a load-bearing beam at its load point, and the
// section forces at the cut under the load by the sign rule of statics (positive face: N tension,
// V along z downwards, M with tension at the bottom).
Picture load_introduction_picture() {
    return {3.0, 2.5, [](Painter &g) {
                const double cx = 0.4, half = 0.14, y = 1.35, depth = 0.42;
                const Pt P{1.95, y};
                g.member({cx, 0.05}, {cx, 2.45}, 2 * half);
                g.axis({cx, 0.05}, {cx, 2.45});
                g.member({cx + half, y}, P, depth);
                g.axis({cx + half, y}, P + Pt{0.1, 0});
                const Pt L{1.65, y - depth / 2};
                g.arrow(L + Pt{0, -0.75}, L);
                g.label(L + Pt{-0.07, -0.5}, "F", "z,Ed", 2, 1);
                g.arrow(P, P + Pt{0.62, 0});
                g.label(P + Pt{0.66, -0.02}, "N", "Ed", 0, 1);
                g.arrow(P + Pt{0.12, depth / 2 + 0.02}, P + Pt{0.12, depth / 2 + 0.6});
                g.label(P + Pt{0.2, depth / 2 + 0.45}, "V", "Ed", 0, 1);
                g.moment(P, 0.42, -62, 58);
                g.label(P + dir(58) * 0.48, "M", "Ed", 0, 0);
            }};
}

const std::map<std::string, Picture> &pictures() {
    static const std::map<std::string, Picture> all = [] {
        std::map<std::string, Picture> m;
        // Load tables of the connections: node forces (_1) or forces at the connection face (_0)
        // of a beam-to-column joint with the beam on the right, on the left or on both sides, a
        // splice, and a frame corner (column below) with the beam on the right or the left.
        for (int face = 0; face < 2; ++face) {
            const std::string suffix = face ? "_0" : "_1";
            m["kos_lasten1" + suffix] = node_picture(true, false, true, face);
            m["kos_lasten1a" + suffix] = node_picture(false, true, true, face);
            m["kos_lasten1b" + suffix] = node_picture(true, true, true, face);
            m["kos_lasten" + suffix] = splice_picture();
            m["kos_lasten3" + suffix] = node_picture(true, false, false, face);
            m["kos_lasten3a" + suffix] = node_picture(false, true, false, face);
            m["kos_lasten2a" + suffix] = node_picture(false, true, false, face);
        }
        m["kos_lasten2_0"] = node_picture(true, false, false, true);
        // Load tables of the bracket: node forces for the fatigue table too (_e), and the bracket
        // loads F and H (kos_lasten2*: the ULS table of a frame corner's node forces, which the
        // connection report names alike, is never written by the bracket, whose connection is a
        // beam-to-column joint).
        m["kos_lasten1_e"] = node_picture(true, false, true, false);
        m["kos_lasten1a_e"] = node_picture(false, true, true, false);
        m["kos_lasten1b_e"] = node_picture(true, true, true, false);
        m["kos_lasten2_1"] = bracket_picture(true, false);
        m["kos_lasten2a_1"] = bracket_picture(false, true);
        m["kos_lasten2b_1"] = bracket_picture(true, true);
        m["kos_lasten2_e"] = bracket_picture(true, false);
        m["kos_lasten2a_e"] = bracket_picture(false, true);
        m["kos_lasten2b_e"] = bracket_picture(true, true);
        // The strip of design values: one picture per reference position, by the kind of joint.
        struct Family {
            const char *names[5];
            Support support;
        };
        const Family families[] = {
            {{"_12", "_22", "_32", "_42", "_52"}, Support::Column},
            {{"1a1", "2a1", "3a1", "_4a", nullptr}, Support::Column},
            {{"1a2", "2a2", "3a2", nullptr, nullptr}, Support::Column},
            {{"_1r", "_2r", "_3r", "_4r", "_5r"}, Support::Corner},
            {{"_1k", "_2k", "_3k", nullptr, nullptr}, Support::Corner},
            {{"_1d", "_2d", "_3d", "_4d", nullptr}, Support::Corner},
            {{"_1s", "_2s", "_3s", "_4s", nullptr}, Support::Splice},
        };
        const Reference refs[5] = {Reference::Node, Reference::Face, Reference::FaceNormal, Reference::Flanges,
                                   Reference::Haunch};
        for (const Family &f : families)
            for (int i = 0; i < 5; ++i)
                if (f.names[i]) m[std::string("schnittgroessen_") + f.names[i]] = design_picture(f.support, refs[i]);
        m["schnittgroessen_b"] = section_forces_picture();
        m["schnittgroessen_e"] = section_forces_picture();
        // Beside the load listing of a bracket's load introduction.
        m["kos_lasteinleitung"] = load_introduction_picture();
        return m;
    }();
    return all;
}

}  // namespace

std::string OliRender_Symbol_Name(std::string_view file) {
    const std::size_t cut = file.find_last_of("\\/");
    std::string name(cut == std::string_view::npos ? file : file.substr(cut + 1));
    if (name.size() >= 4) {
        std::string ext = name.substr(name.size() - 4);
        for (char &c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".ocm") name.resize(name.size() - 4);
    }
    return name;
}

bool OliRender_Draw_Symbol(std::string_view file, double x, double y, double w, double h, std::vector<OliOp> &ops) {
    const auto &all = pictures();
    const auto it = all.find(OliRender_Symbol_Name(file));
    if (it == all.end() || !(w > 0.05) || !(h > 0.05) || !std::isfinite(x) || !std::isfinite(y)) return false;
    const Picture &p = it->second;
    const double s = std::min(w / p.w, h / p.h);
    Painter g{ops, x + (w - p.w * s) / 2, y + (h - p.h * s) / 2, s};
    p.draw(g);
    return true;
}

bool OliRender_Is_Symbol(std::string_view file) { return pictures().count(OliRender_Symbol_Name(file)) > 0; }

std::vector<std::string> OliRender_Symbol_Names() {
    std::vector<std::string> names;
    for (const auto &[name, picture] : pictures()) names.push_back(name);
    return names;
}
