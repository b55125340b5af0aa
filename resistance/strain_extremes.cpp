// Strain extremes of the general section model by curve class, the limit strain states of the
// strain domain (uniform compression through the pivots to uniform tension), the state through
// two prescribed extreme strains, and the strain utilisation.
#include <cmath>
#include <cstring>
#include <vector>

#include "strain.h"

namespace {

constexpr double kBig = 3.4028234663852886e38;

int curve_class(const XMasque_Group *g) {
    if (!g || !g->curve) return 0;
    return static_cast<int>(g->curve->type & XMASQUE_CLASS_MASK);
}

// The extent of a group along y' of a frame: the lowest and highest coordinate its nodes (or
// its circle) reach, each node's coordinate as `yw` gives it.
template <typename Coordinate>
int group_extent(const XMasque_Group *group, Coordinate yw, double *lowest, double *highest) {
    if (!group) return 0;
    bool any = false;
    double lo = 0.0, hi = 0.0;
    auto take = [&](const XMasque_Node *n) {
        if (!n) return;
        const double y = yw(n);
        if (!any || y < lo) lo = y;
        if (!any || y > hi) hi = y;
        any = true;
    };
    if (group->kind == 2) {
        if (!group->centre) return 0;
        const double r = std::fabs(group->radius);
        lo = yw(group->centre) - r;
        hi = yw(group->centre) + r;
        any = true;
    } else if (group->kind == 0 || group->kind == 1 || group->kind == 3) {
        for (void *p : XMasque_Items<void>(group->items)) {
            if (!p) continue;
            if (group->kind == 1) {
                auto *e = static_cast<const XMasque_Edge *>(p);
                take(e->start);
                take(e->end);
            } else {
                auto *item = static_cast<const XMasque_Group_Item *>(p);
                if (group->kind == 0) {
                    take(static_cast<const XMasque_Node *>(item->object));
                } else if (auto *e = static_cast<const XMasque_Edge *>(item->object)) {
                    take(e->start);
                    take(e->end);
                }
            }
        }
    }
    if (!any) return 0;
    if (lowest) *lowest = lo;
    if (highest) *highest = hi;
    return 1;
}

// The extent of a group along y' of the model's frame turned on by `angle`, computed as turning
// the model would compute it (the same products of the same cosine and sine), without turning
// the model and turning it back.
int turned_group_extent(const XMasque_Model *model, double angle, const XMasque_Group *g, double *lowest,
                        double *highest) {
    const double y0 = model->frame[0], z0 = model->frame[1], a = model->frame[2] + angle;
    const double c = std::cos(a), s = std::sin(a);
    return group_extent(g, [&](const XMasque_Node *n) { return c * (n->y - y0) + s * (n->z - z0); }, lowest,
                        highest);
}

// Whether the model is prepared in its current frame with nothing left to prepare, so that a
// turn and its return would change nothing but the nodes' turned coordinates.
bool prepared_as_is(const XMasque_Model *model) {
    const int32_t all = XMASQUE_COORDS_VALID | XMASQUE_LIMITS_VALID | XMASQUE_CURVES_PREPARED | XMASQUE_PLANES_EXAMINED;
    return (model->flags & all) == all && std::memcmp(model->frame, model->used_frame, sizeof model->frame) == 0;
}

// The strain state of a group's initial strain plane in the model's frame for the factor x. The
// iterations ask for it again and again with the same plane, frame and factor, so the last few
// are kept (the state depends on nothing else).
void initial_strain(const XMasque_Strain_Plane &plane, const double frame[3], double x, XSolve_Strain_State *Q) {
    struct Entry {
        double key[7];  // e0, ky, kz, the frame, x: compared bit for bit
        int32_t option;
        XSolve_Strain_State Q;
    };
    static thread_local Entry kept[8];
    static thread_local int count = 0, next = 0;
    const double key[7] = {plane.e0, plane.ky, plane.kz, frame[0], frame[1], frame[2], x};
    for (int i = 0; i < count; ++i)
        if (kept[i].option == plane.option && std::memcmp(kept[i].key, key, sizeof key) == 0) {
            *Q = kept[i].Q;
            return;
        }
    XMasque_Strain_Plane q;
    XMasque_Transform_Strain_Plane(&plane, frame[0], frame[1], frame[2], &q);
    XSolve_Strain_From_Initial_Plane(&q, x, Q);
    Entry &e = count < 8 ? kept[count++] : kept[next];
    if (&e == &kept[next] && count == 8) next = (next + 1) % 8;
    std::memcpy(e.key, key, sizeof key);
    e.option = plane.option;
    e.Q = *Q;
}

// Lowest and highest strain of one group under {eps, kap} along y' of the current (already
// turned) frame, with their y'. False when the group has no extent.
bool group_range(XMasque_Model *model, double eps, double kap, double x, XMasque_Group *g, double &lo, double &hi,
                 double &ylo, double &yhi) {
    XSolve_Strain_State P = {0, 0, 0, 0}, Q = {0, 0, 0, 0};
    bool hasP = false, hasQ = false;
    if ((model->setting.option & 0x2000) && XSolve_Plane_Is_Active(&g->plane) && x != 0.0) {
        initial_strain(g->plane, model->frame, x, &Q);
        hasQ = true;
    }
    if ((model->flags & XMASQUE_CURVE_PRESTRAIN) && g->curve) {
        const double *pb = g->curve->prep.prestrain;
        const double S = XSolve_Get_Prestrain_Scale();
        P = {pb[0], S * pb[1], S * pb[2], 0.0};
        hasP = pb[1] != 0.0 || pb[2] != 0.0;
    }
    double a, b;
    if (!hasP && !hasQ) {
        if (!XSolve_Group_Extent(g, &a, &b)) return false;
        lo = eps + kap * a;
        hi = eps + kap * b;
    } else {
        XSolve_Strain_State W = {0.0, eps, kap, 0.0};
        if (hasP) XSolve_Add_Strain_States(&W, &P, &W);
        if (hasQ) XSolve_Add_Strain_States(&W, &Q, &W);
        bool has;
        if (W.curvature != 0.0 && std::fabs(W.angle) > 1e-10 && prepared_as_is(model)) {
            has = turned_group_extent(model, W.angle, g, &a, &b);
        } else if (W.curvature != 0.0 && std::fabs(W.angle) > 1e-10) {
            double F[3];
            std::memcpy(F, model->frame, sizeof F);
            XMasque_Set_Strain_Plane_Polar(model, F[0], F[1], F[2] + W.angle, 0);
            XMasque_Prepare_Model(model, 0);
            has = XSolve_Group_Extent(g, &a, &b);
            XMasque_Set_Strain_Plane(model, F, 0);
            XMasque_Prepare_Model(model, 0);
        } else {
            has = XSolve_Group_Extent(g, &a, &b);
        }
        if (!has) return false;
        lo = W.strain + W.curvature * a;
        hi = W.strain + W.curvature * b;
    }
    ylo = a;
    yhi = b;
    if (lo > hi) {
        std::swap(lo, hi);
        std::swap(ylo, yhi);
    }
    return true;
}

// Lowest and highest strain of one group for the utilisation: as group_range, but where only the
// group's initial strain plane adds to {eps, kap} the strain is taken at each node directly (the
// plane's value does not depend on the frame), which needs neither the combined state nor a turned
// frame. Groups with curve prestrain and circles go through group_range.
bool group_strain_range(XMasque_Model *model, double eps, double kap, double x, XMasque_Group *g, double &lo,
                        double &hi) {
    const bool hasQ = (model->setting.option & 0x2000) && XSolve_Plane_Is_Active(&g->plane) && x != 0.0;
    const bool hasP = (model->flags & XMASQUE_CURVE_PRESTRAIN) && g->curve &&
                      (g->curve->prep.prestrain[1] != 0.0 || g->curve->prep.prestrain[2] != 0.0);
    if (!hasQ || hasP || g->kind == 2 || !prepared_as_is(model)) {
        double ylo, yhi;
        return group_range(model, eps, kap, x, g, lo, hi, ylo, yhi);
    }
    const double e0 = g->plane.e0, ky = g->plane.ky, kz = g->plane.kz;
    return group_extent(
        g, [&](const XMasque_Node *n) { return eps + kap * n->yw - x * (e0 + ky * n->y + kz * n->z); }, &lo, &hi);
}

void turn(XMasque_Model *model, double F[3], double theta) {
    std::memcpy(F, model->frame, 3 * sizeof(double));
    if (theta != 0.0) XMasque_Set_Strain_Plane_Polar(model, F[0], F[1], F[2] + theta, 0);
}

}  // namespace

int XSolve_Group_Extent(const XMasque_Group *group, double *lowest, double *highest) {
    return group_extent(group, [](const XMasque_Node *n) { return n->yw; }, lowest, highest);
}

int XSolve_Group_Strain_Extremes(XMasque_Model *model, const XSolve_Strain_State *state, XMasque_Group *group,
                                 XSolve_Strain_Extremes_Record *rec) {
    if (!model || !state || !group || !rec) return 0;
    const int cls = curve_class(group);
    if (cls != 1 && cls != 2) return 1;
    double lo, hi, ylo, yhi;
    if (!group_range(model, state->strain, state->curvature, state->x, group, lo, hi, ylo, yhi)) return 1;
    double &rlo = cls == 1 ? rec->c1_low : rec->c2_low;
    double &rhi = cls == 1 ? rec->c1_high : rec->c2_high;
    double &rylo = cls == 1 ? rec->y_c1_low : rec->y_c2_low;
    double &ryhi = cls == 1 ? rec->y_c1_high : rec->y_c2_high;
    if (lo < rlo) {
        rlo = lo;
        rylo = ylo;
    }
    if (hi > rhi) {
        rhi = hi;
        ryhi = yhi;
    }
    return 1;
}

int XSolve_Strain_Extremes(XMasque_Model *model, const XSolve_Strain_State *state, XSolve_Strain_Extremes_Record *rec) {
    if (!model || !state || !rec) return 0;
    *rec = {state->angle, kBig, -kBig, kBig, -kBig, 0, 0, 0, 0};
    double F[3];
    turn(model, F, state->angle);
    XMasque_Prepare_Model(model, 0);
    int ok = 1;
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups))
        if (g && !XSolve_Group_Strain_Extremes(model, state, g, rec)) ok = 0;
    const bool has1 = rec->c1_low <= rec->c1_high, has2 = rec->c2_low <= rec->c2_high;
    if (!has1 && has2) {
        rec->c1_low = rec->c2_low;
        rec->c1_high = rec->c2_high;
        rec->y_c1_low = rec->y_c2_low;
        rec->y_c1_high = rec->y_c2_high;
    } else if (!has2 && has1) {
        rec->c2_low = rec->c1_low;
        rec->c2_high = rec->c1_high;
        rec->y_c2_low = rec->y_c1_low;
        rec->y_c2_high = rec->y_c1_high;
    } else if (!has1 && !has2) {
        rec->c1_low = rec->c1_high = rec->c2_low = rec->c2_high = 0.0;
    }
    if (state->angle != 0.0) XMasque_Set_Strain_Plane(model, F, 0);
    return ok;
}

int XSolve_Strain_Extremes_Checked(XMasque_Model *model, const XSolve_Strain_State *state,
                                   XSolve_Strain_Extremes_Record *rec) {
    if (!model || !state || !rec) return 0;
    return XSolve_Strain_Extremes(model, state, rec);
}

int XSolve_State_From_Extremes(XMasque_Model *model, const double target[3], int flags, XSolve_Strain_State *out) {
    if (!model || !target || !out) return 0;
    const double th = target[0];
    XSolve_Strain_Extremes_Record r1, r2;
    const XSolve_Strain_State s1 = {th, 1.0, 0.0, 0.0}, s2 = {th, 0.0, 1.0, 0.0};
    if (!XSolve_Strain_Extremes(model, &s1, &r1) || !XSolve_Strain_Extremes(model, &s2, &r2)) return 0;
    auto low = [&](const XSolve_Strain_Extremes_Record &r) { return (flags & 0x2) ? r.c2_low : r.c1_low; };
    auto high = [&](const XSolve_Strain_Extremes_Record &r) { return (flags & 0x10) ? r.c1_high : r.c2_high; };
    const double fl = low(r1), fh = high(r1), yl = low(r2), yh = high(r2);
    const double d = yh * fl - yl * fh;
    if (d == 0.0) return 0;
    *out = {th, (yh * target[1] - yl * target[2]) / d, (fl * target[2] - fh * target[1]) / d, 0.0};
    return 1;
}

int XSolve_Domain_Strain_State(XMasque_Model *model, const double request[2], XSolve_Strain_State *out) {
    if (!model || !request || !out) return 0;
    if (model->flags & XMASQUE_DOMAIN_FROM_HULL) return XMasque_Limit_Strain_Plane(model, request, out);
    const double th = request[0];
    double t = request[1];
    XSolve_Strain_Extremes_Record r;
    const XSolve_Strain_State probe = {th, 0.0, 1.0, 0.0};
    if (!XSolve_Strain_Extremes(model, &probe, &r)) return 0;
    const double y1 = r.y_c1_low, y2 = r.y_c1_high, y4 = r.y_c2_high;
    const double c1 = model->limits[1], c2 = model->limits[2], s2 = model->limits[4];
    if (t < 0.0) t = 0.0;
    if (t > 33.0) t = 33.0;
    double f, g, yh;
    if (t <= 5.0) {
        f = c2 + (c1 - c2) * t / 5.0;
        g = c2 * (5.0 - t) / 5.0;
        yh = y2;
    } else if (t <= 6.0) {
        f = c1;
        g = 0.0;
        yh = (6.0 - t) * y2 + (t - 5.0) * y4;
    } else if (t <= 16.0) {
        f = c1;
        g = s2 * (t - 6.0) / 10.0;
        yh = y4;
    } else {
        g = s2;
        f = c1 + (t - 16.0) * (s2 - c1) * 0.058823529411764705;
        yh = y4;
    }
    *out = {th, 0.0, 0.0, 0.0};
    if (yh > y1) {
        out->curvature = (f - g) / (y1 - yh);
        out->strain = (g * y1 - yh * f) / (y1 - yh);
    }
    return 1;
}

int XSolve_Domain_Resultants(XMasque_Model *model, const double request[2], double g, double R[4]) {
    XSolve_Strain_State s;
    if (!XSolve_Domain_Strain_State(model, request, &s)) return 0;
    if (!R) return 0;
    XSolve_Result res = {};
    int ok = XSolve_Integrate_Model(model, &s, &res, g, 1);
    for (int i = 0; i < 4; ++i) R[i] = res.r[i];
    return ok;
}

int XSolve_Domain_Extremes(XMasque_Model *model, const double request[2], XSolve_Strain_Extremes_Record *rec) {
    if (!rec) return 0;
    XSolve_Strain_State s;
    if (!XSolve_Domain_Strain_State(model, request, &s)) return 0;
    return XSolve_Strain_Extremes(model, &s, rec);
}

int XSolve_Domain_Sensitivity(XMasque_Model *model, const double request[2], double h, double out[4]) {
    if (!model || !request || !out) return 0;
    if (h <= 0.0) h = 0.0001;
    const double dth = 2.0 * M_PI * h, dt = 33.0 * h;
    const double th = request[0], t = request[1];
    const double reqs[4][2] = {{th - dth, t}, {th + dth, t}, {th, t - dt}, {th, t + dt}};
    XSolve_Strain_State s[4];
    for (int i = 0; i < 4; ++i)
        if (!XSolve_Domain_Strain_State(model, reqs[i], &s[i])) return 0;
    const double e_th = (s[1].strain - s[0].strain) / (2.0 * dth), k_th = (s[1].curvature - s[0].curvature) / (2.0 * dth);
    const double e_t = (s[3].strain - s[2].strain) / (2.0 * dt), k_t = (s[3].curvature - s[2].curvature) / (2.0 * dt);
    out[0] = out[1] = out[2] = out[3] = 0.0;
    const double det = k_th * e_t - e_th * k_t;
    if (det != 0.0) {
        out[1] = k_th / det;
        out[2] = -e_th / det;
    } else {
        if (e_th == 0.0 && e_t != 0.0) out[1] = 1.0 / e_t;
        if (k_t != 0.0 && k_th == 0.0) out[2] = 1.0 / k_t;
    }
    return 1;
}

int XSolve_Strain_Utilisation(XMasque_Model *model, const XSolve_Strain_State *state, double out[3]) {
    if (!model || !state || !out) return 0;
    out[0] = out[1] = out[2] = 0.0;
    // Each group's strain range is taken once in the turned frame and serves both the extremes
    // (the highest class 1 strain) and the ratios; the iterations call this at every step.
    struct Range {
        int cls;
        double lo, hi;
    };
    static thread_local std::vector<Range> ranges;
    ranges.clear();
    double F[3];
    turn(model, F, state->angle);
    XMasque_Prepare_Model(model, 0);
    double c1_high = -kBig, c2_high = -kBig;
    bool has1 = false, has2 = false;
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups)) {
        const int cls = curve_class(g);
        if (cls != 1 && cls != 2) continue;
        double lo, hi;
        if (!group_strain_range(model, state->strain, state->curvature, state->x, g, lo, hi)) continue;
        ranges.push_back({cls, lo, hi});
        if (cls == 1) {
            has1 = true;
            if (hi > c1_high) c1_high = hi;
        } else {
            has2 = true;
            if (hi > c2_high) c2_high = hi;
        }
    }
    const double X = has1 ? c1_high : has2 ? c2_high : 0.0;
    const double c1 = model->limits[1], c2 = model->limits[2], s1 = model->limits[3], s2 = model->limits[4];
    auto take = [&](double ratio) {
        if (ratio > 0.0 && ratio > out[1]) out[1] = ratio;
        if (ratio < 0.0 && ratio < out[0]) out[0] = ratio;
    };
    for (const Range &r : ranges) {
        const int cls = r.cls;
        const double lo = r.lo, hi = r.hi;
        if (cls == 1 && c2 < 0.0 && X <= 0.0 && hi <= 0.0) {
            const double q = X * (c1 - c2) / c2;
            if (q >= 0.0) {
                take(lo / c1);
            } else {
                const double D = c1 * c1 - 4.0 * q * lo;
                if (D < 0.0) {
                    take(lo / c2);
                } else {
                    const double rho = (c1 + std::sqrt(D)) / (2.0 * q);
                    if (lo > c2 * rho) take(lo / c2);
                    else if (rho * c1 <= lo) take(rho);
                    else take(lo / c1);
                }
            }
        } else if (cls == 1) {
            if (c2 > 0.0) {
                take(lo / c2);
                take(hi / c2);
            }
            if (c1 < 0.0) {
                take(lo / c1);
                take(hi / c1);
            }
        } else {
            if (s2 > 0.0) {
                take(lo / s2);
                take(hi / s2);
            }
            if (s1 < 0.0) {
                take(lo / s1);
                take(hi / s1);
            }
        }
    }
    out[2] = out[1];
    if (state->angle != 0.0) XMasque_Set_Strain_Plane(model, F, 0);
    return 1;
}
