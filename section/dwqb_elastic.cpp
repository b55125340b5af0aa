// Elastic values of a section, part or line from the exact outline integrals, the part pass that
// forms the open-section shear flows of every part, a line's torsion constant corrected at its
// joints, and the shift of a line's warping ordinates.
#include "dwqb.h"
#include "num_constants.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;

// State of one run over the outline points. It carries the centroid, the rotation and the stress
// coefficients, and first stays 0 until a point has been taken.
struct Extents_Data {
    DWQB_Elastic_Values *e;
    int first;
    int rotate;
    double yc, zc, c, s;        // centroid, cos alpha, sin(-alpha)
    double k1z, k1y, k2z, k2y;  // c1 = k1z z' + k1y y', c2 = k2z z' + k2y y'
};

void extents_point(Extents_Data *d, double y, double z) {
    double yp = y - d->yc, zp = z - d->zc;
    // Stresses at the point for a unit bending moment about each of the two axes. The product of
    // inertia is in the coefficients, so this holds for axes that are not principal.
    double c1 = d->k1z * zp + d->k1y * yp, c2 = d->k2z * zp + d->k2y * yp;
    double xi = yp, eta = zp;
    if (d->rotate) {
        // sin(-alpha) is stored: xi = y' cos a + z' sin a, eta = -y' sin a + z' cos a
        xi = yp * d->c - zp * d->s;
        eta = yp * d->s + zp * d->c;
    }
    double *v = d->e->v;
    double vals[4] = {c1, c2, xi, eta};
    for (int i = 0; i < 4; ++i) {
        // Smallest and largest values go in pairs to values 27 to 34: c1, c2, xi and eta. The
        // first point sets both ends of a pair, since the zeros there before could pass for an
        // extreme.
        double &lo = v[26 + 2 * i], &hi = v[27 + 2 * i];
        if (d->first == 0) {
            lo = hi = vals[i];
        } else {
            lo = std::fmin(lo, vals[i]);
            hi = std::fmax(hi, vals[i]);
        }
    }
    d->first = 1;
}

// Goes down through groups, which have kind 3, to the parts of kind 1 that hold a single line, and
// feeds the points of their outline pieces to extents_point. Parts that fit neither case are
// passed over.
void elastic_extents(DWQB_Part *p, Extents_Data *d) {
    if (!p || p->kind != 3) return;
    for (int i = 0; p->children && i < p->child_count; ++i) {
        DWQB_Part *c = p->children[i];
        if (!c) continue;
        if (c->kind == 3) {
            elastic_extents(c, d);
            continue;
        }
        if (c->kind != 1 || c->child_count != 1 || !c->line) continue;
        for (const DWQB_Outline_Piece &pc : c->line->piece)
            if (DWQB_Piece_Present(pc))
                DWQB_Piece_Points(&pc, [](double y, double z, void *dd) { extents_point(static_cast<Extents_Data *>(dd), y, z); }, d);
    }
}

// Adds the chords between successive points of the piece. The first point just sets the start, so
// a piece with fewer than two points has length 0.
double piece_length(const DWQB_Outline_Piece &p) {
    struct Walk {
        int n;
        double y0, z0, len;
    } w{0, 0, 0, 0};
    DWQB_Piece_Points(
        &p,
        [](double y, double z, void *d) {
            auto *c = static_cast<Walk *>(d);
            if (c->n++ > 0) c->len += std::hypot(y - c->y0, z - c->z0);
            c->y0 = y, c->z0 = z;
        },
        &w);
    return w.len;
}
} // namespace

// Takes the raw integrals about the origin: V[1] is the area, V[2] and V[3] the first moments,
// V[4], V[5] and V[6] those of y^2, yz and z^2. With a null part, values 27 to 38 stay zero
// because no outline is scanned.
void DWQB_Compute_Elastic_Values(DWQB_Part *part, const double *v, DWQB_Elastic_Values *out) {
    if (!out) return;
    std::memset(out, 0, sizeof *out);
    DWQB_One_Based<double> e{out->v};  // e[n] is value n
    DWQB_One_Based<const double> V{v};
    double a = V[1];
    e[1] = a, e[4] = V[2], e[5] = V[3], e[6] = V[6], e[7] = V[4], e[8] = V[5];
    double yc = 0, zc = 0;
    if (a > 0) {
        yc = V[2] / a, zc = V[3] / a;
        // Moves the second moments to the centroid. Area 10 with a first moment of 50 puts it at
        // 5, and an integral of y^2 of 300 then leaves 50.
        e[9] = V[6] - a * zc * zc, e[10] = V[4] - a * yc * yc, e[11] = V[5] - a * yc * zc;
    } else {
        e[9] = V[6], e[10] = V[4], e[11] = V[5];
    }
    e[2] = yc, e[3] = zc;
    double iy = e[9], iz = e[10], iyz = e[11];
    // Third moments moved to the centroid: the integrals of y' and of z' times (y'^2 + z'^2). They
    // are turned into the principal axes below and divided by the principal moments.
    double uy = V[7] + V[9] - 3 * yc * V[4] - yc * V[6] - 2 * zc * V[5] + 2 * a * yc * yc * yc + 2 * a * yc * zc * zc;
    double uz = V[10] + V[8] - 3 * zc * V[6] - zc * V[4] - 2 * yc * V[5] + 2 * a * zc * zc * zc + 2 * a * zc * yc * yc;
    double alpha = 0, i1 = iy, i2 = iz;
    // A product of inertia this small against the moments counts as zero. The angle then stays 0
    // and i1 belongs to the y axis, even when it is the smaller one.
    if (std::fabs(iyz) > (std::fabs(iz) + std::fabs(iy)) * 1e-6) {
        double th = std::atan2(-2 * iyz, iy - iz);
        alpha = th / 2;
        double r = std::sqrt((iy - iz) * (iy - iz) + 4 * iyz * iyz);
        i1 = (iy + iz + r) / 2, i2 = (iy + iz - r) / 2;
        if (th >= kPi) {
            alpha -= kPi;
            std::swap(i1, i2);
        } else if (th <= -kPi) {
            alpha += kPi;
            std::swap(i1, i2);
        }
        // Keeps the angle within 45 degrees, so axis 1 is the one closer to y and i1 need not be
        // the larger moment. Moments 10 and 30 with product -10 first give 67.5 degrees, then
        // -22.5 degrees with i1 = 5.86 and i2 = 34.14.
        if (alpha < -kPi / 4 || alpha > kPi / 4) {
            std::swap(i1, i2);
            alpha += alpha < -kPi / 4 ? kPi / 2 : -kPi / 2;
        }
    }
    double u1 = uy * std::cos(alpha) + uz * std::sin(alpha), u2 = -uy * std::sin(alpha) + uz * std::cos(alpha);
    e[12] = alpha, e[13] = i1, e[14] = i2;
    e[15] = i2 > 0 ? u1 / i2 : 0;
    e[16] = i1 > 0 ? u2 / i1 : 0;
    e[17] = V[11] - yc, e[18] = V[12] - yc, e[19] = V[13] - zc, e[20] = V[14] - zc;
    e[21] = V[15], e[22] = V[16];
    // The distances carry their sign, so the modulus of an edge on the negative side of the
    // centroid is negative. A distance of 0 gives 0.
    e[23] = e[19] != 0 ? iy / e[19] : 0;
    e[24] = e[20] != 0 ? iy / e[20] : 0;
    e[25] = e[17] != 0 ? iz / e[17] : 0;
    e[26] = e[18] != 0 ? iz / e[18] : 0;
    if (!part) return;
    Extents_Data d{};
    d.e = out;
    d.yc = yc, d.zc = zc, d.c = 1, d.s = 0;
    if (std::fabs(alpha) > 1e-6) {
        d.rotate = 1;
        d.c = std::cos(alpha);
        d.s = std::sin(-alpha);
    }
    double det = iy * iz - iyz * iyz;
    // With a zero determinant the coefficients stay 0 from the initialisation, the stresses come
    // out as 0, and the moduli made from them remain 0 as well.
    if (det != 0) {
        d.k1z = iz / det, d.k1y = -iyz / det;
        d.k2z = iyz / det, d.k2y = -iy / det;
    }
    elastic_extents(part, &d);
    // The extremes hold stress per unit moment, so their reciprocals are the section moduli.
    // Below, i1 is divided by the eta distances and i2 by the xi distances.
    for (int n = 27; n <= 30; ++n) e[n] = e[n] != 0 ? 1 / e[n] : 0;
    if (e[33] != 0) e[35] = i1 / e[33];
    if (e[34] != 0) e[36] = i1 / e[34];
    if (e[31] != 0) e[37] = i2 / e[31];
    if (e[32] != 0) e[38] = i2 / e[32];
}

// Must run before the parts are visited: it provides the section centroid that
// DWQB_Shear_Part_Before uses and clears the sums at the nodes.
int DWQB_Shear_Part_Root_Hook(DWQB_Part *root, void *data) {
    if (!root || !data) return 1;
    auto *d = static_cast<DWQB_Shear_Pass_Data *>(data);
    DWQB_Compute_Elastic_Values(nullptr, root->v, &d->section);
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        n->work = 0;
        std::memset(n->work_values, 0, sizeof n->work_values);
        n->index = n->use_count;
    }
    return 1;
}

int DWQB_Shear_Part_Before(DWQB_Part *part, void *data) {
    if (!part || !data) return 1;
    auto *d = static_cast<DWQB_Shear_Pass_Data *>(data);
    double y0 = d->section.v[1], z0 = d->section.v[2];
    DWQB_Compute_Elastic_Values(nullptr, part->v, &d->part);
    DWQB_Axis_Values ax;
    DWQB_Compute_Axis_Values(part->v, &ax);
    DWQB_One_Based<double> e{d->part.v};
    // The principal axes and moments from the axis step replace those just computed, so the flows
    // of the part refer to the same axes as the rest of that step.
    e[2] = ax.y_c, e[3] = ax.z_c, e[12] = ax.alpha, e[13] = ax.i_xi, e[14] = ax.i_eta;
    double a = e[1], sy = e[4], sz = e[5], syy = e[7], szz = e[6], syz = e[8];
    // These moments refer to the centroid of the whole section, not of the part. With area 10,
    // first moment 50, second moment 300 and a section centroid at 3 the value is 300 - 300 + 90 =
    // 90.
    e[10] = syy - 2 * y0 * sy + y0 * y0 * a;
    e[11] = syz - z0 * sy - y0 * sz + y0 * z0 * a;
    e[9] = szz - 2 * z0 * sz + z0 * z0 * a;
    return 1;
}

int DWQB_Shear_Part_Entry(DWQB_Shear_Entry *entry, void *data) {
    if (!entry || !data || !entry->line || !entry->line->leaf) return 1;
    auto *d = static_cast<DWQB_Shear_Pass_Data *>(data);
    DWQB_Line *l = entry->line;
    DWQB_One_Based<double> R{l->leaf->r};  // R[n] is result n
    DWQB_One_Based<const double> V{l->leaf->v};
    std::memset(l->leaf->r, 0, sizeof l->leaf->r);
    double yc = d->part.v[1], zc = d->part.v[2], alpha = d->part.v[11];
    double ca = std::cos(alpha), sa = std::sin(alpha);
    // First moments of the line about the part's centroid. They are the increase of the flow from
    // one end of the line to the other, before the turn into the part's principal axes.
    double sy = V[20] - yc * V[19], sz = V[21] - zc * V[19];
    const DWQB_Line_Geometry &g = l->geo;
    if (g.segments < 1) {
        // For a straight line this is twice the area of the triangle between its ends and the
        // origin. The curved case also takes in the sector of the arc.
        R[2] = g.y_a * g.z_b - g.z_a * g.y_b;
    } else {
        double r = g.radius, phi = g.half_angle, cy = g.ref_y, cz = g.ref_z;
        R[2] = (g.y_a - cy + r * std::cos(phi) * g.sin_a - r * std::sin(phi) * g.cos_a) * cz - 2 * phi * r * r +
               ((cz - g.z_a) + r * g.cos_a * std::sin(phi) + r * g.sin_a * std::cos(phi)) * cy;
    }
    for (int i = 0; i < 4; ++i) {
        // The stations lie at -0.6, -0.2, 0.2 and 0.6 on a line that runs from -1 to 1. The
        // straight-line share of the full moment is taken off, so what is kept is the deviation
        // from a linear course between the end values.
        double u = 0.2 * (2 * i - 3);
        double a, my, mz;
        DWQB_Segment_Properties(l, &a, &my, u, &mz, nullptr, nullptr, nullptr);
        double dy = my - yc * a - (u + 1) / 2 * sy, dz = mz - zc * a - (u + 1) / 2 * sz;
        R[7 + i] = ca * dy + sa * dz;
        R[13 + i] = -sa * dy + ca * dz;
    }
    double q1 = ca * sy + sa * sz, q2 = -sa * sy + ca * sz;
    bool b_to_a = entry->flags & DWQB_ENTRY_B_TO_A;
    DWQB_Node *start = b_to_a ? l->node_b : l->node_a, *end = b_to_a ? l->node_a : l->node_b;
    double s1 = 0, s2 = 0;
    // A line with the loop flag starts from zero, while the others take over the sums gathered at
    // their start node.
    if (!(entry->flags & DWQB_ENTRY_LOOP)) {
        s1 = start->work_values[1];
        s2 = start->work_values[2];
    }
    // End values are kept in the sense a to b. When the entry runs from b, the ends change places
    // and the signs turn: a start of 0 and an increase of 20 give 0 at b and -20 at a.
    if (!b_to_a) {
        R[5] = s1, R[11] = s2, R[6] = s1 + q1, R[12] = s2 + q2;
    } else {
        R[6] = -s1, R[12] = -s2, R[5] = -(s1 + q1), R[11] = -(s2 + q2);
    }
    start->work |= 0x1000;
    end->work |= 0x1000;
    // Passes the flow on to the end node. An entry that starts there must therefore come after the
    // entries that end there.
    end->work_values[1] += s1 + q1;
    end->work_values[2] += s2 + q2;
    return 1;
}

int DWQB_Shear_Part_Pass(void) {
    DWQB_Shear_Pass_Data d{};
    DWQB_Part *root = S.root;
    if (root && root->kind == 3) {
        DWQB_Shear_Part_Root_Hook(root, &d);
        DWQB_Visitor vis{};
        vis.before = DWQB_Shear_Part_Before;
        vis.entry = DWQB_Shear_Part_Entry;
        vis.after = DWQB_Shear_Part_After;
        vis.part_data = vis.entry_data = &d;
        for (int i = 0; i < root->child_count; ++i)
            if (!DWQB_Visit_Part(root->children[i], &vis)) break;
    }
    if (root) {
        // A root that is not a group has no visited parts, so its sums are written as zero and
        // nothing from an earlier run remains.
        bool group = root->kind == 3;
        DWQB_One_Based<double> v{root->v};
        v[36] = group ? d.sums[0] : 0;
        v[37] = group ? d.sums[1] : 0;
        v[38] = group ? d.sums[2] : 0;
        v[39] = group ? d.sums[3] : 0;
        v[42] = group ? d.sums[4] * v[19] : 0;
        v[43] = group ? d.sums[5] * v[19] : 0;
        v[44] = group ? d.sums[6] * v[19] : 0;
        v[47] = group ? d.sums[7] : 0;
        root->cell_count = group ? d.count : 0;
    }
    // The torsion flows of the lines are divided by the summed value here. When that sum is 0 the
    // factor is 0 too, which avoids a division by zero. The warping integrals follow after the
    // scaling.
    double f = d.sums[7] != 0 ? 1 / d.sums[7] : 0;
    DWQB_Visitor scale{};
    scale.entry = DWQB_Scale_Line_Torsion_Flow;
    scale.entry_data = &f;
    DWQB_Visit_Section(&scale);
    DWQB_Warping_Integrals();
    return 1;
}

void DWQB_Line_Joint_Torsion(const DWQB_Line *l, double *out) {
    const DWQB_Line_Geometry &g = l->geo;
    double tm = 2 * g.h_mean, tb = 2 * (g.h_mean + g.h_slope), ta = 2 * (g.h_mean - g.h_slope);
    double ln = l->length;
    // Integral of t^3 / 3 for a thickness that changes linearly. With 1 at one end and 3 at the
    // other the mean cube is 2 * (4 + 4 / 4) = 10.
    double j = tm * (tm * tm + (tb - ta) * (tb - ta) / 4) * g.length / 3;
    bool end_a = l->wing_a_next || l->wing_a_prev, end_b = l->wing_b_next || l->wing_b_prev;
    struct Use {
        int idx, other;
        bool at_a;
    } uses[4] = {{1, 8, true}, {8, 1, true}, {3, 6, false}, {6, 3, false}};
    // Pieces 1 and 8 belong to end a, 3 and 6 to end b. An end without a neighbouring line needs
    // no correction and is skipped.
    for (const Use &u : uses) {
        if (u.at_a ? !end_a : !end_b) continue;
        const DWQB_Outline_Piece &p = l->piece[u.idx];
        if (!DWQB_Piece_Present(p)) continue;
        double up = (u.idx == 1 || u.idx == 6) ? p.u_end : p.u_start;
        double la = u.at_a ? std::fabs(up + 1) * ln / 2 : std::fabs(up - 1) * ln / 2;
        bool corner_at_start = u.idx == 1 || u.idx == 6;
        double cy = corner_at_start ? p.y_start : p.y_end, cz = corner_at_start ? p.z_start : p.z_end;
        double fy = corner_at_start ? p.y_end : p.y_start, fz = corner_at_start ? p.z_end : p.z_start;
        double xy = ((1 - up) * g.y_a + (1 + up) * g.y_b) / 2, xz = ((1 - up) * g.z_a + (1 + up) * g.z_b) / 2;
        double tp = 2 * std::hypot(fy - xy, fz - xz);
        double lp = piece_length(p);
        const DWQB_Outline_Piece &o = l->piece[u.other];
        bool o_corner_at_start = u.other == 1 || u.other == 6;
        double oy = o_corner_at_start ? o.y_start : o.y_end, oz = o_corner_at_start ? o.z_start : o.z_end;
        const DWQB_Node *node = u.at_a ? l->node_a : l->node_b;
        // Thickness at the joint: the gap between the two corner points, or twice the distance
        // from this corner to the node if that is smaller.
        double tj = std::fmin(std::hypot(cy - oy, cz - oz), 2 * std::hypot(cy - node->y, cz - node->z));
        if (u.idx == 6) {
            double t2 = (tb + tp) / 2, d2 = tp - tb;
            j -= la * t2 * (t2 * t2 + d2 * d2 / 4) / 6;
        }
        double t = (tj + tp) / 2, d = tp - tj;
        // Uses the same law for linear thickness, over the mean of the piece length and the length
        // along the axis. The divisor is 12 because the third is halved for the mean and again for
        // one side of the wall.
        j += (lp + la) * t * (t * t + d * d / 4) / 12;
    }
    *out = j;
}

int DWQB_Shift_Line_Warping(DWQB_Shear_Entry *entry, void *shift) {
    if (!entry || !entry->line || !entry->line->leaf || !shift) return 1;
    const auto *s = static_cast<const DWQB_Line_Shift *>(shift);
    DWQB_One_Based<double> R{entry->line->leaf->r}, V{entry->line->leaf->v};
    double a = s->a, b = a * V[19];
    R[1] -= a, R[2] -= a, R[3] = s->y_p, R[4] = s->z_p;
    // Shifting the ordinates by a changes the integral of their square by a * (b - 2 * V[29]),
    // which needs the old V[29], so this line precedes the next. With area 10, V[29] = 30, V[32] =
    // 100 and a = 3 the results are V[32] = 10 and V[29] = 0.
    V[32] += a * (b - 2 * V[29]);
    V[29] -= b;
    V[30] -= a * V[20];
    V[31] -= a * V[21];
    V[33] -= a * V[22];
    V[34] -= a * V[23];
    V[35] -= a * V[24];
    return 1;
}
