// Shear flows of the part mode: the quintic of a line, the shear coefficients at a point of a
// line, the shear part integrals that turn the open-section flows into flows of unit V_y and V_z
// and close them over the cells, the joining of the warping ordinates of a part, and the scans.
#include "dwqb.h"

#include <cmath>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;

// Abscissae and halved weights of the five-point Gauss-Legendre rule, exact for polynomials up to
// degree 9 on each piece. The halved weights sum to 1.
const double kGx[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
const double kGw[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                       0.1184634425280945};
} // namespace

// Integral over the line's length of an integrand that already carries the factor L: m equal
// pieces of u, five Gauss points each (the halved weights make the sum over [-1, 1] the mean).
void DWQB_Line_Integrate(const DWQB_Line *l, int count, void (*fn)(double *, const DWQB_Line *, double, void *),
                         void *data, double *sum) {
    int m = l->geo.segments;
    m = m < 1 ? 1 : (m > 4 ? 4 : m);
    std::memset(sum, 0, sizeof(double) * count);
    // The buffer limits count to 11. It is cleared before every point because an integrand may
    // leave slots unwritten.
    double f[11];
    for (int p = 0; p < m; ++p) {
        // Centre of piece p, whose half width is 1 / m: two pieces have centres -0.5 and 0.5, and
        // the abscissae are scaled by 0.5 around them.
        double c = -1 + (2.0 * p + 1) / m;
        for (int k = 0; k < 5; ++k) {
            std::memset(f, 0, sizeof f);
            fn(f, l, c + kGx[k] / m, data);
            for (int i = 0; i < count; ++i) sum[i] += kGw[k] * f[i] / m;
        }
    }
}

// Interpolates through six equally spaced values: fa and fb at the ends, and the chord plus
// dev[0..3] at u = -0.6, -0.2, 0.2, 0.6. At u = -0.2 p2 vanishes and p1 is 0.4 * 0.32 * 8.13802 =
// 1.04167 times dev[1]; the factor 1 - u * u = 0.96 brings that to exactly dev[1].
double DWQB_Line_Quintic(const double *dev, double fa, double fb, double u) {
    double chord = ((1 - u) * fa + (1 + u) * fb) / 2;
    double p1 = ((0.2 - u) * dev[1] + (u + 0.2) * dev[2]) * (0.36 - u * u) * 8.138020833333336;
    double p2 = ((0.6 - u) * dev[0] + (u + 0.6) * dev[3]) * (0.04 - u * u) * (-4.069010416666667);
    return chord + (1 - u * u) * (p1 + p2);
}

// Slots r[4..9] hold the V_y flow as two end values and four deviations, r[10..15] the V_z flow
// likewise, and r[22] a flow constant along the line. Callers clear out first: without a leaf
// nothing is written, and out[3] is set only if the root has a positive torsion constant.
int DWQB_Line_Shear_Coefficients(const DWQB_Line *l, int axis_mode, double *out, double u, double phi, int per_t) {
    if (!l || !l->leaf || !out) return 1;
    const double *r = l->leaf->r;
    double qy = DWQB_Line_Quintic(r + 6, r[4], r[5], u);
    double qz = DWQB_Line_Quintic(r + 12, r[10], r[11], u);
    double qc = r[22];
    // This is twice the thickness at u, hence the 2 in the reciprocal. A zero thickness gives a
    // reciprocal of 0, which also zeroes the flows when per_t is set.
    double t2 = (1 - u) * l->t_a + (1 + u) * l->t_b;
    double inv_t = t2 != 0 ? 2 / t2 : 0;
    if (axis_mode == 1 && S.elastic) phi += S.elastic->v[11];
    if (phi != 0) {
        // Both components need the unturned pair, so the results go through y and z. A turn of 90
        // degrees makes qy the old qz and qz the old -qy.
        double c = std::cos(phi), s = std::sin(phi);
        double y = qy * c + qz * s, z = -qy * s + qz * c;
        qy = y, qz = z;
    }
    if (per_t) qy *= inv_t, qz *= inv_t, qc *= inv_t;
    out[0] = qy, out[1] = qz, out[2] = qc, out[4] = inv_t;
    if (S.root) {
        double it = S.root->v[45] + S.root->v[46];
        if (it > 0) {
            // With per_t the value is the local thickness over the section's torsion constant;
            // otherwise it is the line's v[45] over that constant, spread evenly along the length.
            if (per_t)
                out[3] = (t2 / 2) / it;
            else if (l->geo.length != 0)
                out[3] = l->leaf->v[45] / (it * l->geo.length);
        }
    }
    return 1;
}

// Gives the factors of a normal force and of the two principal moments for the stress at (y, z).
// The point is shifted to the centroid and turned by alpha; at alpha = 90 degrees xi becomes dz
// and eta becomes -dy. A vanishing area or inertia yields a zero factor instead of a division.
void DWQB_Principal_Stress_Coefficients(double *out, double y, double z) {
    if (!out) return;
    out[0] = out[1] = out[2] = 0;
    if (!S.elastic) return;
    const double *e = S.elastic->v;
    double a = e[0], alpha = e[11], i1 = e[12], i2 = e[13];
    double dy = y - e[1], dz = z - e[2], xi = dy, eta = dz;
    if (alpha != 0) {
        xi = dy * std::cos(alpha) + dz * std::sin(alpha);
        eta = -dy * std::sin(alpha) + dz * std::cos(alpha);
    }
    out[0] = a != 0 ? 1 / a : 0;
    out[1] = i1 != 0 ? eta / i1 : 0;
    out[2] = i2 != 0 ? -xi / i2 : 0;
}

// Works in two ways: with a line it widens the ranges by samples from end to end, and with a null
// line it stretches each range to include zero, or sets all of them to zero if nothing was
// sampled.
int DWQB_Line_Shear_Extremes(DWQB_Line *l, int, void *data) {
    auto *q = static_cast<DWQB_Shear_Extremes_Request *>(data);
    if (!q) return 1;
    if (l) {
        int m = q->samples < 2 ? 2 : q->samples;
        for (int i = 0; i < m; ++i) {
            // Five samples fall on u = -1, -0.5, 0, 0.5, 1. The lower limit of two samples keeps
            // the divisor m - 1 from being zero.
            double u = -1 + 2.0 * i / (m - 1), c[5] = {0, 0, 0, 0, 0};
            DWQB_Line_Shear_Coefficients(l, q->axis_mode, c, u, q->angle, q->per_t);
            // The first sample fills both bounds, so least never exceeds greatest and the else-if
            // below can miss nothing.
            if (!q->initialised) {
                std::memcpy(q->least, c, sizeof c);
                std::memcpy(q->greatest, c, sizeof c);
                q->initialised = 1;
                continue;
            }
            for (int k = 0; k < 5; ++k) {
                if (c[k] < q->least[k])
                    q->least[k] = c[k];
                else if (c[k] > q->greatest[k])
                    q->greatest[k] = c[k];
            }
        }
        return 1;
    }
    if (!q->initialised) {
        std::memset(q->least, 0, sizeof q->least);
        std::memset(q->greatest, 0, sizeof q->greatest);
        q->initialised = 1;
    }
    for (int k = 0; k < 5; ++k) {
        if (q->least[k] > 0)
            q->least[k] = 0;
        else if (q->greatest[k] < 0)
            q->greatest[k] = 0;
    }
    return 1;
}

// Fewer than two samples means the default of 11, a step of 0.2 in u. Both outputs may be null;
// otherwise they receive all five coefficients' bounds, each found independently of the others and
// possibly at different points.
int DWQB_Shear_Stress_Scan(int mode, int samples, double v, double *minimum, double *maximum, int flag) {
    DWQB_Shear_Extremes_Request q{};
    q.axis_mode = mode;
    q.samples = samples < 2 ? 11 : samples;
    q.per_t = flag;
    q.angle = v;
    DWQB_Visitor vis{};
    vis.leaf = DWQB_Line_Shear_Extremes;
    vis.leaf_data = &q;
    DWQB_Visit_Section(&vis);
    if (minimum) std::memcpy(minimum, q.least, sizeof q.least);
    if (maximum) std::memcpy(maximum, q.greatest, sizeof q.greatest);
    return 1;
}

// The mode is the number of integrands wanted: up to 3 needs only the flows, from 4 on the tangent
// is computed, and from 8 on the point as well. A mode outside 1 to 11 writes nothing.
void DWQB_Shear_Integrand(double *out, int mode, const DWQB_Line *l, double u) {
    if (mode <= 0 || mode > 11) return;
    double c[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Shear_Coefficients(l, 0, c, u, 0, 0);
    double qy = c[0], qz = c[1], qc = c[2], s = c[4], L = l->geo.length;
    double v[11] = {qy * s * L, qz * s * L, s * L};
    if (mode >= 4) {
        double ty, tz;
        DWQB_Geometry_Tangent(u, 0, &l->geo, &ty, &tz);
        double n = std::hypot(ty, tz);
        // Scaling the tangent to the length L gives its components the factor that
        // DWQB_Line_Integrate expects, so the next four integrals become the resultant forces of
        // the flows in y and z.
        if (n > 0) ty *= L / n, tz *= L / n;
        v[3] = qy * ty, v[4] = qz * ty, v[5] = qy * tz, v[6] = qz * tz;
        if (mode >= 8) {
            double y, z;
            DWQB_Geometry_Point(u, 0, &l->geo, &y, &z);
            // Moment of the constant flow about the coordinate origin, followed by the squared
            // flows and their product over the thickness. The product comes last here, but the
            // callers store it between the two squares.
            v[7] = qc * (y * tz - z * ty);
            v[8] = qy * qy * s * L, v[9] = qz * qz * s * L, v[10] = qy * qz * s * L;
        }
    }
    for (int i = 0; i < mode; ++i) out[i] = v[i];
}

namespace {
void shear_integrand_fn(double *out, const DWQB_Line *l, double u, void *mode) {
    DWQB_Shear_Integrand(out, *static_cast<int *>(mode), l, u);
}
} // namespace

// Turns the flows of one part into flows of unit shear forces, closes them and sums their
// integrals. The flows are converted in place, so a second run over the same part would convert
// them twice.
int DWQB_Shear_Part_Integrals(DWQB_Part *p, DWQB_Shear_Pass_Data *d) {
    if (!p || !d || !p->entries || p->entry_count <= 0) return 1;
    // The sums in d run on over all parts; this copy lets the end of the function take the part's
    // own share as a difference.
    double keep[8];
    std::memcpy(keep, d->sums, sizeof keep);
    const double *E = d->section.v, *P = d->part.v;
    double q1 = E[8], q2 = E[9], q3 = E[10], k = 0;
    DWQB_Regularise_Inertia(&q1, &q2, &q3, &k);
    double p1 = P[8], p2 = P[9], p3 = P[10], alpha = P[11], co = std::cos(alpha), si = std::sin(alpha);
    double a = P[12], b = P[13], tol = 1e-7 * (std::fabs(a) + std::fabs(b));
    // The g terms couple the section's inertias with the part's, and the m matrix combines them
    // with the part's principal angle and inertias. With q3, p3 and alpha all zero, g2 and g3
    // vanish, so m21 = m12 = 0 and each new flow depends on just one old flow.
    double g1 = (q1 * p2 - q3 * p3) * k, g2 = (q2 * p3 - p2 * q3) * k, g3 = (q1 * p3 - q3 * p1) * k,
           g4 = (q2 * p1 - q3 * p3) * k;
    double m11 = 0, m21 = 0, m12 = 0, m22 = 0;
    // A principal inertia that is negligible beside the sum of both leaves its column of the
    // matrix at zero, so that flow drops out instead of being divided by almost nothing.
    if (std::fabs(b) > tol) m11 = -(co * g1 + si * g3) / b, m21 = -(co * g2 + si * g4) / b;
    if (std::fabs(a) > tol) m12 = -(co * g3 - si * g1) / a, m22 = -(co * g4 - si * g2) / a;
    int mode3 = 3, mode11 = 11;
    double f[11];
    for (int e = 0; e < p->entry_count; ++e) {
        DWQB_Line *l = p->entries[e].line;
        if (!l || !l->leaf) continue;
        double *r = l->leaf->r;
        for (int i = 0; i < 6; ++i) {
            // Both old values are saved first because each of the two new ones needs both. The
            // same linear map suits end values and deviations alike, so the quintic stays
            // consistent.
            double x = r[4 + i], y = r[10 + i];
            r[4 + i] = m11 * x + m12 * y;
            r[10 + i] = m21 * x + m22 * y;
        }
        DWQB_Line_Integrate(l, 3, shear_integrand_fn, &mode3, f);
        r[25] = f[0], r[26] = f[1], r[24] = f[2];
    }
    // The warping is joined before the cell system runs and joined again if that system returns
    // nonzero. The integrals are then taken anew in the second loop, so that they belong to the
    // final flows.
    _Calc_Part_Warping(p);
    if (DWQB_Part_Shear_System(p)) _Calc_Part_Warping(p);
    int cells = DWQB_Cells_Count();
    p->cell_count = cells;
    d->count += cells;
    for (int e = 0; e < p->entry_count; ++e) {
        DWQB_Line *l = p->entries[e].line;
        if (!l || !l->leaf) continue;
        double *r = l->leaf->r, *v = l->leaf->v;
        DWQB_Line_Integrate(l, 11, shear_integrand_fn, &mode11, f);
        r[25] = f[0], r[26] = f[1], r[24] = f[2];
        v[35] = f[3], v[36] = f[4], v[37] = f[5], v[38] = f[6];
        v[46] = f[7];
        v[41] = v[18] * f[8], v[42] = v[18] * f[10], v[43] = v[18] * f[9];
        // The order matches p->v below: four force components for v[35..38], the squares with the
        // product between them for v[41..43], and the cell moment for v[46].
        double add[8] = {f[3], f[4], f[5], f[6], f[8], f[10], f[9], f[7]};
        for (int i = 0; i < 8; ++i) d->sums[i] += add[i];
    }
    for (int i = 0; i < 4; ++i) p->v[35 + i] = d->sums[i] - keep[i];
    p->v[46] = d->sums[7] - keep[7];
    for (int i = 0; i < 3; ++i) p->v[41 + i] = p->v[18] * (d->sums[4 + i] - keep[4 + i]);
    return 1;
}

int DWQB_Shear_Part_After(DWQB_Part *part, void *data) {
    if (part && data) DWQB_Shear_Part_Integrals(part, static_cast<DWQB_Shear_Pass_Data *>(data));
    return 1;
}

// Makes the warping ordinates of a part's lines continuous: one node is fixed, then its value
// spreads from line to line. Bit 0x2000 of a node's work word marks its acc_w as settled, and the
// bit is cleared on every node of the section first.
void _Calc_Part_Warping(DWQB_Part *g) {
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        n->work &= ~0x2000;
        n->acc_w = 0;
    }
    if (!g || !g->entries || g->entry_count <= 0) return;
    for (int i = 0; i < g->entry_count; ++i) g->entries[i].flags &= ~DWQB_ENTRY_WARPING;
    auto known = [](const DWQB_Node *n) { return (n->work & 0x2000) != 0; };
    auto fix = [](DWQB_Node *n, double w) {
        n->acc_w = w;
        n->work |= 0x2000;
    };
    // The first usable entry supplies the starting ordinate from its own present value, so the
    // whole part is settled relative to that line. A loop entry may start only from the end its
    // direction flag selects.
    bool started = false;
    for (int i = 0; i < g->entry_count && !started; ++i) {
        const DWQB_Shear_Entry &e = g->entries[i];
        DWQB_Line *l = e.line;
        if (!l || !l->leaf || (!l->node_a && !l->node_b)) continue;
        const double *r = l->leaf->r;
        if (!(e.flags & DWQB_ENTRY_LOOP)) {
            if (l->node_a) fix(l->node_a, r[0]);
            else fix(l->node_b, r[1]);
        } else if (e.flags & DWQB_ENTRY_B_TO_A) {
            if (!l->node_a) continue;
            fix(l->node_a, r[0]);
        } else {
            if (!l->node_b) continue;
            fix(l->node_b, l->node_a == l->node_b ? r[0] : r[1]);
        }
        started = true;
    }
    if (!started) return;
    int lines = 0, placed = 0;
    for (int i = 0; i < g->entry_count; ++i)
        if (g->entries[i].line && g->entries[i].line->leaf) ++lines;
    // Shifts both ends by the same amount, which keeps the line's own warping difference. Ends 2
    // and 5 with node a at 10 become 10 and 13. r[1] must be changed first, while r[0] still holds
    // the old value.
    auto to_a = [](DWQB_Line *l) {
        double *r = l->leaf->r;
        r[1] += l->node_a->acc_w - r[0];
        r[0] = l->node_a->acc_w;
    };
    auto to_b = [](DWQB_Line *l) {
        double *r = l->leaf->r;
        r[0] += l->node_b->acc_w - r[1];
        r[1] = l->node_b->acc_w;
    };
    // Entries may stand in any order, so the sweeps repeat until one places nothing. Each placed
    // entry is flagged and skipped afterwards, which bounds the number of sweeps.
    for (;;) {
        int now = 0;
        for (int i = 0; i < g->entry_count; ++i) {
            DWQB_Shear_Entry &e = g->entries[i];
            DWQB_Line *l = e.line;
            if (!l || !l->leaf || !l->node_a || !l->node_b || (e.flags & DWQB_ENTRY_WARPING)) continue;
            bool ka = known(l->node_a), kb = known(l->node_b), done = false;
            // An ordinary line needs exactly one settled end and settles the other. A loop line is
            // only shifted to its selected end and settles no node, so it cannot overwrite a value
            // reached along the ordinary lines.
            if (!(e.flags & DWQB_ENTRY_LOOP)) {
                if (ka && !kb) {
                    to_a(l);
                    fix(l->node_b, l->leaf->r[1]);
                    done = true;
                } else if (kb && !ka) {
                    to_b(l);
                    fix(l->node_a, l->leaf->r[0]);
                    done = true;
                }
            } else if (e.flags & DWQB_ENTRY_B_TO_A) {
                if (ka) to_a(l), done = true;
            } else if (kb) {
                to_b(l), done = true;
            }
            if (done) {
                e.flags |= DWQB_ENTRY_WARPING;
                ++now;
            }
        }
        placed += now;
        if (now == 0) break;
    }
    // Lines that the spreading could not reach, such as those not connected to the starting node,
    // leave the counts unequal; this is reported and recorded in pass_fault.
    if (placed != lines) {
        DWQB_Message("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", placed, lines);
        S.pass_fault = 1;
    }
}
