// Quadrature of the group kinds under a strain that varies along y' only: point groups by
// summation, polygon edges as strips down to the y' axis, circles by strips over the angle and
// line groups along their lines; every piece is cut where the strain passes a segment boundary.
#include <cmath>
#include <utility>

#include "strain.h"

namespace {

const double kG3x[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double kG3w[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
const double kG5x[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415, 0.9530899229693319};
const double kG5w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                        0.1184634425280945};

// Adds one sample: weight W, stress and tangent, position y and the integrals I of 1, z, z²
// across the sample (a strip, a chord, or the point itself). The factors a_i = (1, y, z, -q) and
// b_j = (1, z, -y, q) are linear in z and written as (constant, coefficient of z).
void add_sample(XSolve_Result *res, int flags, const XMasque_Strain_Plane *q, double W, double sig, double tan,
                double y, const double I[3]) {
    double a[4][2] = {{1, 0}, {y, 0}, {0, 1}, {0, 0}};
    double b[4][2] = {{1, 0}, {0, 1}, {-y, 0}, {0, 0}};
    int n = 3;
    if (q) {
        a[3][0] = -(q->e0 + q->ky * y);
        a[3][1] = -q->kz;
        b[3][0] = q->e0 + q->ky * y;
        b[3][1] = q->kz;
        n = 4;
    }
    for (int j = 0; j < n; ++j) res->r[j] += W * sig * (b[j][0] * I[0] + b[j][1] * I[1]);
    if (!(flags & 0x2) || tan == 0.0) return;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double v = a[i][0] * b[j][0] * I[0] + (a[i][0] * b[j][1] + a[i][1] * b[j][0]) * I[1] + a[i][1] * b[j][1] * I[2];
            res->t[4 * i + j] += W * tan * v;
        }
}

// add_sample without an initial strain plane (a = (1, y, z), b = (1, z, -y)): the same sums with
// the products by the factors' zeros and ones left out.
void add_sample_3(XSolve_Result *res, int flags, double W, double sig, double tan, double y, const double I[3]) {
    const double Ws = W * sig;
    res->r[0] += Ws * I[0];
    res->r[1] += Ws * I[1];
    res->r[2] += Ws * (-y * I[0]);
    if (!(flags & 0x2) || tan == 0.0) return;
    const double Wt = W * tan;
    double *t = res->t;
    t[0] += Wt * I[0];
    t[1] += Wt * I[1];
    t[2] += Wt * (-y * I[0]);
    t[4] += Wt * (y * I[0]);
    t[5] += Wt * (y * I[1]);
    t[6] += Wt * ((y * -y) * I[0]);
    t[8] += Wt * I[1];
    t[9] += Wt * I[2];
    t[10] += Wt * (-y * I[1]);
}

double scaled(double e) { return e * XSolve_Side_Factors(e, nullptr, nullptr); }

// The stress and tangent of a segment as XSolve_Segment_Value gives them for w = 1, with the side
// factors off (Plain) written out for the constant and the linear segment.
template <bool Plain>
inline void segment_value(const XMasque_Law_Segment &seg, double e, double *sig, double *tan) {
    if (Plain && seg.kind == 0) {
        *sig = seg.base + seg.scale * 0.0;
        if (tan) *tan = seg.scale * seg.strain_factor * 0.0;
    } else if (Plain && seg.kind == 1) {
        *sig = seg.base + seg.scale * (seg.strain_factor * (e - seg.ref_strain));
        if (tan) *tan = seg.scale * seg.strain_factor;
    } else {
        XSolve_Segment_Value(&seg, 1.0, e, sig, tan);
    }
}

// Walks a straight piece P1-P2 (y1 <= y2) through the segment table and calls f for every
// sub-piece with the segment that applies there.
template <bool Plain = false, class F>
void walk(const XMasque_Prepared *prep, double y1, double z1, double y2, double z2, F f) {
    const double eps = prep->work.strain, kap = prep->work.curvature;
    double ea = Plain ? eps + kap * y1 : scaled(eps + kap * y1);
    const double e2 = Plain ? eps + kap * y2 : scaled(eps + kap * y2);
    double ya = y1, za = z1;
    for (int i = 0; i < prep->count && i < 10; ++i) {
        const XMasque_Law_Segment &seg = prep->seg[i];
        const double eu = seg.upper_strain;
        if (eu <= ea) continue;
        double yb = y2, zb = z2;
        bool last = true;
        if (eu < e2) {
            double t = (eu - ea) / (e2 - ea);
            yb = ya + t * (y2 - ya);
            zb = za + t * (z2 - za);
            last = false;
        }
        f(seg, ya, za, yb, zb);
        if (last) return;
        ya = yb;
        za = zb;
        ea = eu;
    }
}

const XMasque_Strain_Plane *active(const XMasque_Strain_Plane *q) { return XSolve_Plane_Is_Active(q) ? q : nullptr; }

// Moments of the part of a circle (centre 0, radius r) below the angle p measured from the
// lowest point: area, first and second moment in u = y - yc, and the second moment in z - zc.
struct Circle_Moments {
    double A, Su, Suu, Qzz;
};
Circle_Moments circle_moments(double r, double p) {
    const double s = std::sin(p), r2 = r * r, r4 = r2 * r2;
    return {r2 * (p - s * std::cos(p)), -(2.0 / 3.0) * r2 * r * s * s * s,
            r4 * (p / 4.0 - std::sin(4.0 * p) / 16.0),
            (2.0 / 3.0) * r4 * (3.0 * p / 8.0 - std::sin(2.0 * p) / 4.0 + std::sin(4.0 * p) / 32.0)};
}

// A piece of a circle between the angles pa and pb under a linear law (kind 1) on one side of
// the side-factor threshold: the stress is linear in y and the tangent constant there, so the
// resultants and the derivative block follow in closed form from the piece's moments (a rule
// over the angle is not exact for these). false when the side factors change inside the piece.
bool circle_piece_elastic(const XMasque_Prepared *prep, const XMasque_Law_Segment &seg, double yc, double zc, double r,
                          double pa, double pb, double w, XSolve_Result *res, int flags) {
    const double eps = prep->work.strain, kap = prep->work.curvature;
    const double ya = yc - r * std::cos(pa), yb = yc - r * std::cos(pb);
    const double ea = eps + kap * ya, eb = eps + kap * yb;
    double fsa, fta, fsb, ftb;
    if (XSolve_Side_Factors(ea, &fsa, &fta) != XSolve_Side_Factors(eb, &fsb, &ftb) || fsa != fsb || fta != ftb)
        return false;
    double sa = 0.0, sb = 0.0, tan = 0.0;
    XSolve_Segment_Value(&seg, 1.0, ea, &sa, &tan);
    XSolve_Segment_Value(&seg, 1.0, eb, &sb, nullptr);
    const double s1 = yb > ya ? (sb - sa) / (yb - ya) : 0.0;  // stress per unit of u = y - yc
    const double s0 = sa + s1 * (yc - ya);
    const Circle_Moments ma = circle_moments(r, pa), mb = circle_moments(r, pb);
    const double M0 = mb.A - ma.A, M1 = mb.Su - ma.Su, M2 = mb.Suu - ma.Suu, Q = mb.Qzz - ma.Qzz;
    const double N = s0 * M0 + s1 * M1;  // integral of the stress
    res->r[0] += w * N;
    res->r[1] += w * zc * N;
    res->r[2] -= w * (yc * N + s0 * M1 + s1 * M2);
    if (!(flags & 0x2) || tan == 0.0) return true;
    // integrals of 1, y, z, y², yz, z² over the piece
    const double i1 = M0, iy = yc * M0 + M1, iz = zc * M0, iyy = yc * yc * M0 + 2.0 * yc * M1 + M2,
                 iyz = zc * iy, izz = zc * zc * M0 + Q;
    // a_i = (1, y, z), b_j = (1, z, -y)
    const double block[3][3] = {{i1, iz, -iy}, {iy, iyz, -iyy}, {iz, izz, -iyz}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) res->t[4 * i + j] += w * tan * block[i][j];
    return true;
}

}  // namespace

int XSolve_Integrate_Points(const XMasque_Strain_Plane *plane, const XMasque_Prepared *prep, const XMasque_Group *group,
                            double w, XSolve_Result *res, int flags) {
    if (!prep || !group || !res) return 1;
    const XMasque_Strain_Plane *q = active(plane);
    for (void *p : XMasque_Items<void>(group->items)) {
        auto *item = static_cast<const XMasque_Group_Item *>(p);
        if (!item || !item->object) continue;
        auto *node = static_cast<const XMasque_Node *>(item->object);
        double e = prep->work.strain + prep->work.curvature * node->yw;
        double sig = 0.0, tan = 0.0;
        XSolve_Law_Value(prep, 1.0, e, &sig, &tan);
        const double I[3] = {1.0, node->zw, node->zw * node->zw};
        add_sample(res, flags, q, w * item->value, sig, tan, node->yw, I);
    }
    return 1;
}

namespace {

// One polygon edge as a strip down to the y' axis (q the active initial strain plane or none).
template <bool Plain>
void integrate_edge(const XMasque_Strain_Plane *q, const XMasque_Prepared *prep, const XMasque_Node *a,
                    const XMasque_Node *b, double w, XSolve_Result *res, int flags) {
    if (a->yw == b->yw) return;
    const XMasque_Node *p1 = a, *p2 = b;
    double s = 1.0;
    if (a->yw > b->yw) {
        p1 = b;
        p2 = a;
        s = -1.0;
    }
    const double eps = prep->work.strain, kap = prep->work.curvature;
    walk<Plain>(prep, p1->yw, p1->zw, p2->yw, p2->zw,
         [&](const XMasque_Law_Segment &seg, double ya, double za, double yb, double zb) {
             const double dy = yb - ya;
             if (seg.kind < 0 || !(dy > 0.0)) return;
             if (seg.kind == 0 && !q) {
                 double bs = 0.0;
                 segment_value<Plain>(seg, eps + kap * 0.5 * (ya + yb), &bs, nullptr);
                 res->r[0] += -s * w * bs * dy * (za + zb) / 2.0;
                 res->r[1] += -s * w * bs * dy * (za * za + za * zb + zb * zb) / 6.0;
                 res->r[2] += s * w * bs * dy * ((ya + yb) * (za + zb) + ya * za + yb * zb) / 6.0;
                 return;
             }
             for (int k = 0; k < 3; ++k) {
                 const double yk = ya + kG3x[k] * dy, zk = za + kG3x[k] * (zb - za);
                 double sig = 0.0, tan = 0.0;
                 segment_value<Plain>(seg, eps + kap * yk, &sig, &tan);
                 const double I[3] = {zk, zk * zk / 2.0, zk * zk * zk / 3.0};
                 if (q)
                     add_sample(res, flags, q, -s * w * dy * kG3w[k], sig, tan, yk, I);
                 else
                     add_sample_3(res, flags, -s * w * dy * kG3w[k], sig, tan, yk, I);
             }
         });
}

}  // namespace

int XSolve_Integrate_Edge(const XMasque_Strain_Plane *plane, const XMasque_Prepared *prep, const XMasque_Node *a,
                          const XMasque_Node *b, double w, XSolve_Result *res, int flags) {
    if (!prep || !a || !b || !res) return 1;
    const XMasque_Strain_Plane *q = active(plane);
    if (XSolve_Side_Factors_Off())
        integrate_edge<true>(q, prep, a, b, w, res, flags);
    else
        integrate_edge<false>(q, prep, a, b, w, res, flags);
    return 1;
}

int XSolve_Integrate_Polygon(const XMasque_Prepared *prep, const XMasque_Group *group, double w, XSolve_Result *res,
                             int flags) {
    if (!prep || !group || !res) return 1;
    const bool plain = XSolve_Side_Factors_Off();
    for (void *p : XMasque_Items<void>(group->items)) {
        auto *e = static_cast<const XMasque_Edge *>(p);
        if (!e || !e->start || !e->end) continue;
        if (plain)
            integrate_edge<true>(nullptr, prep, e->start, e->end, w, res, flags);
        else
            integrate_edge<false>(nullptr, prep, e->start, e->end, w, res, flags);
    }
    return 1;
}

int XSolve_Integrate_Circle(const XMasque_Prepared *prep, const XMasque_Group *group, double w, XSolve_Result *res,
                            int flags) {
    if (!prep || !group || !group->centre || !res) return 1;
    double r = group->radius;
    if (r == 0.0) return 1;
    if (r < 0.0) {
        r = -r;
        w = -w;
    }
    const double yc = group->centre->yw, zc = group->centre->zw;
    const double eps = prep->work.strain, kap = prep->work.curvature;
    double ea = scaled(eps + kap * (yc - r));
    const double eEnd = scaled(eps + kap * (yc + r));
    double pa = 0.0;
    for (int i = 0; i < prep->count && i < 10; ++i) {
        const XMasque_Law_Segment &seg = prep->seg[i];
        const double eu = seg.upper_strain;
        if (eu <= ea) continue;
        double pb = M_PI;
        if (eu < eEnd) {
            double d = yc - (eu - eps) / kap;
            pb = std::atan2(std::sqrt(std::fmax(0.0, r * r - d * d)), d);
        }
        const double dp = pb - pa;
        if (seg.kind == 0) {
            double bs = 0.0;
            XSolve_Segment_Value(&seg, 1.0, eps + kap * (yc - r * std::cos(0.5 * (pa + pb))), &bs, nullptr);
            const double Ab = r * r * (dp - std::cos(pa + pb) * std::sin(dp));
            const double sa = std::sin(pa), sb = std::sin(pb);
            res->r[0] += w * bs * Ab;
            res->r[1] += w * bs * zc * Ab;
            res->r[2] -= w * bs * (yc * Ab + (2.0 / 3.0) * r * r * r * (sa * sa * sa - sb * sb * sb));
        } else if (seg.kind == 1 && circle_piece_elastic(prep, seg, yc, zc, r, pa, pb, w, res, flags)) {
        } else if (seg.kind > 0) {
            for (int k = 0; k < 5; ++k) {
                const double ph = pa + kG5x[k] * dp;
                const double yk = yc - r * std::cos(ph);
                const double h = r * std::sin(ph);
                double sig = 0.0, tan = 0.0;
                XSolve_Segment_Value(&seg, 1.0, eps + kap * yk, &sig, &tan);
                const double I[3] = {2.0 * h, 2.0 * h * zc, 2.0 * h * zc * zc + 2.0 * h * h * h / 3.0};
                add_sample(res, flags, nullptr, w * dp * kG5w[k] * r * std::sin(ph), sig, tan, yk, I);
            }
        }
        if (pb >= M_PI) break;
        pa = pb;
        ea = eu;
    }
    return 1;
}

int XSolve_Integrate_Lines_Flags(const XMasque_Prepared *prep, const XMasque_Group *group, double w,
                                 XSolve_Result *res, int flags) {
    if (!prep || !group || !res) return 1;
    const double eps = prep->work.strain, kap = prep->work.curvature;
    for (void *p : XMasque_Items<void>(group->items)) {
        auto *item = static_cast<const XMasque_Group_Item *>(p);
        if (!item || !item->object) continue;
        auto *edge = static_cast<const XMasque_Edge *>(item->object);
        const XMasque_Node *p1 = edge->start, *p2 = edge->end;
        if (!p1 || !p2) continue;
        if (p1->yw > p2->yw) std::swap(p1, p2);
        const double W = w * item->value;
        walk(prep, p1->yw, p1->zw, p2->yw, p2->zw,
             [&](const XMasque_Law_Segment &seg, double ya, double za, double yb, double zb) {
                 if (seg.kind < 0) return;
                 const double L = std::sqrt((yb - ya) * (yb - ya) + (zb - za) * (zb - za));
                 if (L == 0.0) return;
                 if (seg.kind == 0) {
                     double bs = 0.0;
                     XSolve_Segment_Value(&seg, 1.0, eps + kap * 0.5 * (ya + yb), &bs, nullptr);
                     res->r[0] += W * bs * L;
                     res->r[1] += W * bs * L * (za + zb) / 2.0;
                     res->r[2] -= W * bs * L * (ya + yb) / 2.0;
                     return;
                 }
                 for (int k = 0; k < 3; ++k) {
                     const double yk = ya + kG3x[k] * (yb - ya), zk = za + kG3x[k] * (zb - za);
                     double sig = 0.0, tan = 0.0;
                     XSolve_Segment_Value(&seg, 1.0, eps + kap * yk, &sig, &tan);
                     const double I[3] = {1.0, zk, zk * zk};
                     add_sample(res, flags, nullptr, W * L * kG3w[k], sig, tan, yk, I);
                 }
             });
    }
    return 1;
}

int XSolve_Integrate_Lines(const XMasque_Prepared *prep, const XMasque_Group *group, double w, XSolve_Result *res) {
    return XSolve_Integrate_Lines_Flags(prep, group, w, res, 0);
}
