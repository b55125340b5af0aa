// Line model of member sections: the nodes and wall lines of the 17 section types in the section
// engine, the longitudinal stiffeners and bolt holes that split and extend webs and flanges, and
// the assignment of the stress points to the lines that carry them.
#include "qclass.h"

#include "dwqb.h"
#include "profile_geometry.h"
#include "num_constants.h"

#include <cmath>
#include <vector>

namespace {
const double kInf = 1e300;

enum { AXIS_Y = 0, AXIS_Z = 1 };

// The stretch of one line in which it takes the stress points of a part.
struct Range {
    int bit, line, axis;
    double lo, hi;
};

struct Pt {
    double y, z;
};

// Numbering of nodes and lines in creation order, the node coordinates (mm) and the ranges.
struct Builder {
    int next_node = 1, next_line = 1;
    std::vector<Pt> nodes{Pt{0, 0}};  // index = node id
    std::vector<Range> ranges;

    int node(double y, double z) {
        DWQB_Add_Node(next_node, y * 0.1, z * 0.1);
        nodes.push_back(Pt{y, z});
        return next_node++;
    }
    int line(int a, int b, const double *tmpl) {
        QClass_Add_Line(next_line, a, b, tmpl);
        return next_line++;
    }
    // A line that takes the points of a part where its extent on the axis meets [lo, hi].
    int part_line(int a, int b, const double *tmpl, int bit, int axis, double lo = -kInf, double hi = kInf) {
        const int id = line(a, b, tmpl);
        if (bit) {
            const double ca = axis == AXIS_Y ? nodes[a].y : nodes[a].z;
            const double cb = axis == AXIS_Y ? nodes[b].y : nodes[b].z;
            ranges.push_back(Range{bit, id, axis, std::fmax(std::fmin(ca, cb), lo), std::fmin(std::fmax(ca, cb), hi)});
        }
        return id;
    }
};

// Line template in mm: thickness at A and B, three shape values, radii [A side 1, A side 2, B side 1, B side 2].
struct Tmpl {
    double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    Tmpl(double t, double ra1 = 0, double ra2 = 0, double rb1 = 0, double rb2 = 0) {
        v[0] = v[1] = t;
        v[5] = ra1;
        v[6] = ra2;
        v[7] = rb1;
        v[8] = rb2;
    }
};

// One part that stiffeners and holes can split: walked from its start node to its end node along
// the walk coordinate s; P(s) = (y0 + s dy, z0 + s dz).
struct Part {
    int start_node, end_node;
    double s_start, s_end;
    double y0, dy, z0, dz;
    Tmpl tmpl{0};
    const QClass_Stiffener_Set *stiffeners;  // null: none
    const QClass_Hole_Row *holes;            // null: none
    double stiff_ref, hole_ref;              // s of position 0
    double plate_t;
    Pt normal;    // where the stiffeners point (the + side)
    Pt ref_dir;   // the direction of the shapes' second coordinate
    int sides;    // bit 1: the + side, bit 2: the - side
    int bit, axis;
    double clip_lo, clip_hi;

    Pt at(double s) const { return Pt{y0 + s * dy, z0 + s * dz}; }
};

// Half extent along the part of a stiffener that forms a closed cell with the plate (0 otherwise).
double cell_half(const Profile_Record &st, double plate_t) {
    if (st.type == PROFILE_C || st.type == PROFILE_U) return (st.h - st.t_o) / 2;
    if (st.type == PROFILE_TRAPEZOID) {
        double c2 = 0;
        Profile_Trapezoid_Geometry(&st, plate_t, nullptr, nullptr, nullptr, &c2);
        return c2;
    }
    return 0;
}

// The lines of one stiffener on one side. near and far are the feet of a cell (the same node for
// the other shapes); foot is the stiffener's own point on the plate.
void add_stiffener(Builder &b, const Profile_Record &st, const Part &part, Pt n, Pt foot, int near, int far,
                   int foot_node, double s_dir) {
    const Pt e = part.ref_dir;
    auto pt = [&](double d, double off) { return Pt{foot.y + d * n.y + off * e.y, foot.z + d * n.z + off * e.z}; };
    const double Y = part.plate_t / 2 + st.h - st.t_o / 2;
    switch (st.type) {
    case PROFILE_FLAT: {
        const Pt q = pt(part.plate_t / 2 + st.h, 0);
        b.line(foot_node, b.node(q.y, q.z), Tmpl(st.t_w).v);
        break;
    }
    case PROFILE_ANGLE: {
        const Pt q = pt(Y, 0), r = pt(Y, st.b_o - st.t_w / 2);
        const int nq = b.node(q.y, q.z);
        b.line(foot_node, nq, Tmpl(st.t_w).v);
        b.line(nq, b.node(r.y, r.z), Tmpl(st.t_o).v);
        break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I: {
        const Pt q = pt(Y, 0), r1 = pt(Y, st.b_o / 2), r2 = pt(Y, -st.b_o / 2);
        const int nq = b.node(q.y, q.z);
        b.line(foot_node, nq, Tmpl(st.t_w).v);
        b.line(b.node(r1.y, r1.z), nq, Tmpl(st.t_o).v);
        b.line(b.node(r2.y, r2.z), nq, Tmpl(st.t_o).v);
        break;
    }
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_TRAPEZOID: {
        // a closed cell: far foot, outer plate from the far to the near level, near foot; the
        // offsets along the part follow the walk (s_dir: the walk direction in the shape's frame)
        double d_out, off, t_side, t_outer;
        if (st.type == PROFILE_TRAPEZOID) {
            double c1 = 0, c2 = 0;
            Profile_Trapezoid_Geometry(&st, part.plate_t, nullptr, nullptr, &c1, &c2);
            d_out = Y;
            off = c2 - c1;
            t_side = st.t_w;
            t_outer = st.t_o;
        } else {
            d_out = part.plate_t / 2 + st.b_o - st.t_o / 2;
            off = (st.h - st.t_o) / 2;
            t_side = st.t_o;
            t_outer = st.t_w;
        }
        const Pt of = pt(d_out, s_dir * off), on = pt(d_out, -s_dir * off);
        const int nf = b.node(of.y, of.z), nn = b.node(on.y, on.z);
        b.line(far, nf, Tmpl(t_side).v);
        b.line(nf, nn, Tmpl(t_outer).v);
        b.line(nn, near, Tmpl(t_side).v);
        break;
    }
    default:
        break;
    }
}

// 1 while the hole of segment k is built: the row ends at its first diameter not above 0.001.
bool hole_at(const QClass_Hole_Row *h, int k) {
    if (!h || k >= QCLASS_MAX_HOLES) return false;
    for (int i = 0; i <= k; ++i)
        if (!(h->diameter[i] > 0.001)) return false;
    return true;
}

void walk(Builder &b, const Part &p) {
    const int n = p.stiffeners ? p.stiffeners->count : 0;
    const Profile_Record *st = p.stiffeners ? &p.stiffeners->section : nullptr;
    int prev = p.start_node;
    // the radii of the part's ends go to its first and last piece only
    auto piece = [&](int a, int z) {
        Tmpl t = p.tmpl;
        if (a != p.start_node) t.v[5] = t.v[6] = 0;
        if (z != p.end_node) t.v[7] = t.v[8] = 0;
        b.part_line(a, z, t.v, p.bit, p.axis, p.clip_lo, p.clip_hi);
    };
    // walk direction expressed along the shapes' second coordinate
    const double s_dir = p.dy * p.ref_dir.y + p.dz * p.ref_dir.z;
    double s_k = p.stiff_ref;
    for (int k = 0; k <= n; ++k) {
        if (hole_at(p.holes, k)) {
            const double d = p.holes->diameter[k], s = p.hole_ref + p.holes->position[k];
            const Pt g1 = p.at(s - d / 2), g2 = p.at(s + d / 2);
            const int a = b.node(g1.y, g1.z);
            piece(prev, a);
            prev = b.node(g2.y, g2.z);
        }
        if (k == n) {
            piece(prev, p.end_node);
            break;
        }
        s_k += p.stiffeners->position[k];
        const double c = cell_half(*st, p.plate_t);
        const Pt foot = p.at(s_k);
        int near, far;
        if (c != 0) {
            const Pt q1 = p.at(s_k - c), q2 = p.at(s_k + c);
            near = b.node(q1.y, q1.z);
            piece(prev, near);
            far = b.node(q2.y, q2.z);
            // the plate inside the cell
            b.part_line(near, far, Tmpl(p.tmpl.v[0]).v, p.bit, p.axis, p.clip_lo, p.clip_hi);
        } else {
            near = far = b.node(foot.y, foot.z);
            piece(prev, near);
        }
        if (p.sides & 1) add_stiffener(b, *st, p, p.normal, foot, near, far, near, s_dir);
        if (p.sides & 2) add_stiffener(b, *st, p, Pt{-p.normal.y, -p.normal.z}, foot, near, far, near, s_dir);
        prev = far;
    }
}

// A part along y from a flange tip (s = 0 at y = tip) towards -y, or mirrored (towards +y).
Part flange_part(int a, int z, double tip, double s_start, double s_end, double zm, bool mirrored, const Tmpl &t,
                 double plate_t, double down, const QClass_Stiffener_Set *st, const QClass_Hole_Row *h,
                 double stiff_ref, int bit) {
    Part p{};
    p.start_node = a;
    p.end_node = z;
    p.s_start = s_start;
    p.s_end = s_end;
    p.y0 = mirrored ? -tip : tip;
    p.dy = mirrored ? 1 : -1;
    p.z0 = zm;
    p.dz = 0;
    p.tmpl = t;
    p.stiffeners = st;
    p.holes = h;
    p.stiff_ref = stiff_ref;
    p.hole_ref = 0;
    p.plate_t = plate_t;
    p.normal = Pt{0, down};
    p.ref_dir = Pt{mirrored ? -1.0 : 1.0, 0};
    p.sides = 1;
    p.bit = bit;
    p.axis = AXIS_Y;
    p.clip_lo = -kInf;
    p.clip_hi = kInf;
    return p;
}

// A web walked downwards from node a to node z (s = depth z); the web may slope.
Part web_part(const Builder &b, int a, int z, const Tmpl &t, double plate_t, double inward, int sides,
              const QClass_Stiffener_Set *st, const QClass_Hole_Row *h, double stiff_ref, int bit, double lo,
              double hi) {
    Part p{};
    const Pt pa = b.nodes[a], pz = b.nodes[z];
    p.start_node = a;
    p.end_node = z;
    p.s_start = pa.z;
    p.s_end = pz.z;
    const double dz = pz.z - pa.z;
    p.dy = dz != 0 ? (pz.y - pa.y) / dz : 0;
    p.y0 = pa.y - pa.z * p.dy;
    p.z0 = 0;
    p.dz = 1;
    p.tmpl = t;
    p.stiffeners = st;
    p.holes = h;
    p.stiff_ref = stiff_ref;
    p.hole_ref = 0;
    p.plate_t = plate_t;
    p.normal = Pt{inward, 0};
    p.ref_dir = Pt{0, 1};
    p.sides = sides;
    p.bit = bit;
    p.axis = AXIS_Z;
    p.clip_lo = lo;
    p.clip_hi = hi;
    return p;
}

int web_sides(const QClass_Stiffener_Set *st) {
    if (!st) return 0;
    switch (st->side) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return 0;
    }
}

void build(Builder &b, const Profile_Record &p, const QClass_Stiffener_Set *st, const QClass_Hole_Row *ho,
           int mirror) {
    double r_t = 0, r_b = 0, c_t = 0, c_b = 0;
    Profile_Root_Sizes(&p, &r_t, &r_b, &c_t, &c_b);
    if (!p.rolled) r_t = r_b = 0;
    const double h = p.h, tw = p.t_w, bo = p.b_o, tfo = p.t_o, bu = p.b_u, tfu = p.t_u;
    const QClass_Stiffener_Set *s0 = st ? &st[0] : nullptr, *s1 = st ? &st[1] : nullptr, *s2 = st ? &st[2] : nullptr;
    const QClass_Hole_Row *h0 = ho ? &ho[0] : nullptr, *h1 = ho ? &ho[1] : nullptr, *h2 = ho ? &ho[2] : nullptr;
    switch (p.type) {
    case PROFILE_FLAT: {
        const int n1 = b.node(0, 0), n2 = b.node(0, h);
        walk(b, web_part(b, n1, n2, Tmpl(tw), tw, 1, s0 ? 1 : 0, s0, h0, 0, QCLASS_PART_WEB, 0, h));
        break;
    }
    case PROFILE_ROUND:
    case PROFILE_TUBE: {
        const double rm = p.type == PROFILE_ROUND ? h / 4 : (h - tw) / 2, t = p.type == PROFILE_ROUND ? h / 2 : tw;
        for (int k = 0; k < 32; ++k) b.node(rm * std::sin(k * kPi / 16), rm * std::cos(k * kPi / 16));
        for (int k = 0; k < 32; ++k) b.line(k + 1, k < 31 ? k + 2 : 1, Tmpl(t).v);
        break;
    }
    case PROFILE_ANGLE: {
        const double sg = mirror ? -1 : 1;
        const int n1 = b.node(sg * (bo / 2 - tw / 2), 0), n2 = b.node(sg * -bo / 2, h - tfo / 2),
                  n3 = b.node(sg * (bo / 2 - tw / 2), h - tfo / 2);
        const Tmpl l1 = mirror ? Tmpl(tfo, c_b, 0, r_t, 0) : Tmpl(tfo, 0, c_b, 0, r_t);
        const Tmpl l2 = mirror ? Tmpl(tw, 0, c_t, 0, r_t) : Tmpl(tw, c_t, 0, r_t, 0);
        b.part_line(n2, n3, l1.v, QCLASS_PART_BOTTOM_FLANGE, AXIS_Y);
        b.part_line(n1, n3, l2.v, QCLASS_PART_WEB, AXIS_Z);
        break;
    }
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: {
        const int n1 = b.node(bo / 2, tfo / 2), n2 = b.node(0, tfo / 2), n3 = b.node(-bo / 2, tfo / 2);
        const int n4 = b.node(bu / 2, h - tfu / 2), n5 = b.node(0, h - tfu / 2), n6 = b.node(-bu / 2, h - tfu / 2);
        walk(b, flange_part(n1, n2, bo / 2, 0, bo / 2, tfo / 2, false, Tmpl(tfo, 0, c_t, 0, r_t), tfo, 1, s1, h1, 0,
                            QCLASS_PART_TOP_FLANGE));
        walk(b, flange_part(n3, n2, bo / 2, 0, bo / 2, tfo / 2, true, Tmpl(tfo, c_t, 0, r_t, 0), tfo, 1, s1, h1, 0,
                            QCLASS_PART_TOP_FLANGE));
        walk(b, flange_part(n4, n5, bu / 2, 0, bu / 2, h - tfu / 2, false, Tmpl(tfu, c_b, 0, r_b, 0), tfu, -1, s2,
                            h2, 0, QCLASS_PART_BOTTOM_FLANGE));
        walk(b, flange_part(n6, n5, bu / 2, 0, bu / 2, h - tfu / 2, true, Tmpl(tfu, 0, c_b, 0, r_b), tfu, -1, s2,
                            h2, 0, QCLASS_PART_BOTTOM_FLANGE));
        walk(b, web_part(b, n2, n5, Tmpl(tw, r_t, r_t, r_b, r_b), tw, 1, web_sides(s0), s0, h0, tfo,
                         QCLASS_PART_WEB, tfo, h - tfu));
        break;
    }
    case PROFILE_C:
    case PROFILE_U: {
        const int n1 = b.node(-bo / 2, tfo / 2), n2 = b.node(bo / 2 - tw / 2, tfo / 2);
        const int n3 = b.node(-bo / 2, h - tfo / 2), n4 = b.node(bo / 2 - tw / 2, h - tfo / 2);
        b.part_line(n1, n2, Tmpl(tfo, c_t, 0, r_t, 0).v, QCLASS_PART_TOP_FLANGE, AXIS_Y);
        b.part_line(n3, n4, Tmpl(tfo, 0, c_t, 0, r_t).v, QCLASS_PART_BOTTOM_FLANGE, AXIS_Y);
        b.part_line(n2, n4, Tmpl(tw, r_t, 0, r_t, 0).v, QCLASS_PART_WEB, AXIS_Z, tfo, h - tfo);
        break;
    }
    case PROFILE_RECTANGLE: {
        const double yw = bo / 2 - tw / 2;
        const int n1 = b.node(yw, tfo / 2), n2 = b.node(-yw, tfo / 2), n3 = b.node(yw, h - tfo / 2),
                  n4 = b.node(-yw, h - tfo / 2);
        walk(b, flange_part(n1, n2, bo / 2, tw / 2, bo - tw / 2, tfo / 2, false, Tmpl(tfo, r_t, c_t, r_t, c_t), tfo,
                            1, nullptr, h1, 0, QCLASS_PART_TOP_FLANGE));
        walk(b, flange_part(n3, n4, bo / 2, tw / 2, bo - tw / 2, h - tfo / 2, false, Tmpl(tfo, c_t, r_t, c_t, r_t),
                            tfo, -1, nullptr, h2, 0, QCLASS_PART_BOTTOM_FLANGE));
        walk(b, web_part(b, n1, n3, Tmpl(tw, c_t, r_t, c_t, r_t), tw, -1, 0, nullptr, h0, 0, QCLASS_PART_WEB, -kInf,
                         kInf));
        walk(b, web_part(b, n2, n4, Tmpl(tw, r_t, c_t, r_t, c_t), tw, 1, 0, nullptr, h0, 0, QCLASS_PART_SECOND_WEB,
                         -kInf, kInf));
        break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I: {
        const int n1 = b.node(bo / 2, tfo / 2), n2 = b.node(0, tfo / 2), n3 = b.node(-bo / 2, tfo / 2),
                  n4 = b.node(0, h);
        b.part_line(n1, n2, Tmpl(tfo, 0, c_t, 0, r_t).v, QCLASS_PART_TOP_FLANGE, AXIS_Y);
        b.part_line(n2, n3, Tmpl(tfo, 0, r_t, 0, c_t).v, QCLASS_PART_TOP_FLANGE, AXIS_Y);
        b.part_line(n2, n4, Tmpl(tw, r_t, r_t, 0, 0).v, QCLASS_PART_WEB, AXIS_Z, tfo, h);
        break;
    }
    case PROFILE_Z: {
        const int n1 = b.node(bo / 2, tfo / 2), n2 = b.node(0, tfo / 2), n3 = b.node(-bo / 2, h - tfo / 2),
                  n4 = b.node(0, h - tfo / 2);
        b.part_line(n1, n2, Tmpl(tfo, 0, c_t, 0, r_t).v, QCLASS_PART_TOP_FLANGE, AXIS_Y);
        b.part_line(n3, n4, Tmpl(tfo, 0, c_t, 0, r_t).v, QCLASS_PART_BOTTOM_FLANGE, AXIS_Y);
        b.part_line(n2, n4, Tmpl(tw, 0, r_t, r_t, 0).v, QCLASS_PART_WEB, AXIS_Z);
        break;
    }
    case PROFILE_BOX: {
        const double uo = p.overhang_top, uu = p.overhang_bottom;
        const int n1 = b.node(bo / 2 + uo, tfo / 2), n2 = b.node(bo / 2 - tw / 2, tfo / 2),
                  n3 = b.node(-(bo / 2 - tw / 2), tfo / 2), n4 = b.node(-(bo / 2 + uo), tfo / 2);
        const int n5 = b.node(bu / 2 + uu, h - tfu / 2), n6 = b.node(bu / 2 - tw / 2, h - tfu / 2),
                  n7 = b.node(-(bu / 2 - tw / 2), h - tfu / 2), n8 = b.node(-(bu / 2 + uu), h - tfu / 2);
        b.line(n1, n2, Tmpl(tfo).v);
        walk(b, flange_part(n2, n3, bo / 2, tw / 2, bo - tw / 2, tfo / 2, false, Tmpl(tfo), tfo, 1, s1, h1, tw, 0));
        b.line(n3, n4, Tmpl(tfo).v);
        b.line(n5, n6, Tmpl(tfu).v);
        walk(b, flange_part(n6, n7, bu / 2, tw / 2, bu - tw / 2, h - tfu / 2, false, Tmpl(tfu), tfu, -1, s2, h2, tw,
                            0));
        b.line(n7, n8, Tmpl(tfu).v);
        walk(b, web_part(b, n2, n6, Tmpl(tw), tw, -1, s0 ? 1 : 0, s0, h0, tfo, 0, -kInf, kInf));
        walk(b, web_part(b, n3, n7, Tmpl(tw), tw, 1, s0 ? 1 : 0, s0, h0, tfo, 0, -kInf, kInf));
        break;
    }
    case PROFILE_TRAPEZOID: {
        double tp = 0, alpha = 0;
        Profile_Trapezoid_Geometry(&p, 0, &alpha, &tp, nullptr, nullptr);
        const double c = (h - tfo / 2) * std::tan(alpha), yb = bu / 2 - tp / 2;
        const int n1 = b.node(yb, h), n2 = b.node(-yb, h), n3 = b.node(-(yb - c), tfo / 2), n4 = b.node(yb - c, tfo / 2);
        b.line(n2, n3, Tmpl(tw).v);
        b.line(n3, n4, Tmpl(tfo).v);
        b.line(n4, n1, Tmpl(tw).v);
        break;
    }
    default:
        break;
    }
}

} // namespace

int QClass_Counts_Valid(const QClass_Stiffener_Set *stiffeners, int point_count) {
    if (point_count > QCLASS_MAX_POINTS) return 0;
    if (stiffeners)
        for (int i = 0; i < 3; ++i)
            if (stiffeners[i].count < 0 || stiffeners[i].count > QCLASS_MAX_STIFFENERS) return 0;
    return 1;
}

void QClass_Add_Line(int id, int node_a, int node_b, const double *tmpl_mm) {
    DWQB_Line_Params p{};
    p.t_a = tmpl_mm[0] * 0.1;
    p.t_b = tmpl_mm[1] * 0.1;
    p.sagitta = tmpl_mm[2] * 0.1;
    p.cut_a = tmpl_mm[3] * 0.1;
    p.cut_b = tmpl_mm[4] * 0.1;
    p.r_a_pos = tmpl_mm[5] * 0.1;
    p.r_a_neg = tmpl_mm[6] * 0.1;
    p.r_b_pos = tmpl_mm[7] * 0.1;
    p.r_b_neg = tmpl_mm[8] * 0.1;
    DWQB_Add_Line(id, 0, node_a, node_b, &p);
}

void QClass_Build_Line_Model(const Profile_Record *p, const QClass_Stiffener_Set *stiffeners,
                             const QClass_Hole_Row *holes, int mirror, int point_count, QClass_Stress_Point *points) {
    if (!p || p->origin == PROFILE_ORIGIN_IMPORTED) return;
    DWQB_Reset();
    // the sections are computed with their real outlines (roundings, end cuts)
    DWQB_State_Data.table.options |= DWQB_OPT_PART_MODE;
    if (!points) point_count = 0;
    // counts beyond the arrays build nothing, so the computation fails instead of reading past them
    if (!QClass_Counts_Valid(stiffeners, point_count)) return;
    Builder b;
    build(b, *p, stiffeners, holes, mirror);
    for (int i = 0; i < point_count; ++i) {
        QClass_Stress_Point &pt = points[i];
        if (pt.number < 0) continue;
        pt.line_id = 0;
        for (const Range &r : b.ranges) {
            if (!(pt.part_flags & r.bit)) continue;
            const double v = r.axis == AXIS_Y ? pt.y : pt.z;
            if ((v - r.lo) * (r.hi - v) > -0.001) pt.line_id = r.line;
        }
    }
}
