// Stress integration over the general section model: resultants and their derivatives with
// respect to the strain parameters, group by group in a frame turned along the strain gradient;
// the program-wide integration factors and prestrain scale live here.
#include <cmath>
#include <cstring>
#include <vector>

#include "strain.h"

namespace {

double g_factor[4] = {1.0, 1.0, 1.0, 1.0};
bool g_factors_on = false;
double g_prestrain_scale = 1.0;
const int kConj[4] = {0, 2, 1, 3};

// Cosine and sine of an angle; the groups of one integration ask for the same frame angle in turn,
// so the last one is kept (the values are those of std::cos and std::sin).
void cos_sin(double a, double &c, double &s) {
    static thread_local double last_a = 0.0, last_c = 1.0, last_s = 0.0;
    if (a != last_a || std::signbit(a) != std::signbit(last_a)) {
        last_a = a;
        last_c = std::cos(a);
        last_s = std::sin(a);
    }
    c = last_c;
    s = last_s;
}

// Turns R1, R2 and the index pairs 1, 2 of the derivative block back from a frame turned by the
// angle whose cosine and sine are c and s.
void turn_back(XSolve_Result &r, double c, double s, bool derivatives) {
    const double r1 = r.r[1], r2 = r.r[2];
    r.r[1] = r1 * c - r2 * s;
    r.r[2] = r2 * c + r1 * s;
    if (!derivatives) return;
    for (int j = 0; j < 4; ++j) {
        double a = r.t[4 * 1 + j], b = r.t[4 * 2 + j];
        r.t[4 * 1 + j] = a * c - b * s;
        r.t[4 * 2 + j] = b * c + a * s;
    }
    for (int i = 0; i < 4; ++i) {
        double a = r.t[4 * i + 1], b = r.t[4 * i + 2];
        r.t[4 * i + 1] = a * c - b * s;
        r.t[4 * i + 2] = b * c + a * s;
    }
}

void clear(XSolve_Result &r) { std::memset(&r, 0, sizeof r); }

// Whether the model is prepared in its current frame with nothing left to prepare, so that turning
// the frame and preparing would change nothing but the nodes' turned coordinates.
bool prepared_as_is(const XMasque_Model *model) {
    const int32_t all = XMASQUE_COORDS_VALID | XMASQUE_LIMITS_VALID | XMASQUE_CURVES_PREPARED | XMASQUE_PLANES_EXAMINED;
    return (model->flags & all) == all && std::memcmp(model->frame, model->used_frame, sizeof model->frame) == 0;
}

// Calls `f` on every node the integration of the group reads (a node may come more than once).
template <typename F>
void each_group_node(const XMasque_Group *group, F f) {
    if (group->kind == 2) {
        if (group->centre) f(group->centre);
        return;
    }
    for (void *p : XMasque_Items<void>(group->items)) {
        if (!p) continue;
        if (group->kind == 1) {
            auto *e = static_cast<XMasque_Edge *>(p);
            if (e->start) f(e->start);
            if (e->end) f(e->end);
        } else if (group->kind == 0 || group->kind == 3) {
            auto *item = static_cast<XMasque_Group_Item *>(p);
            if (!item->object) continue;
            if (group->kind == 0) {
                f(static_cast<XMasque_Node *>(item->object));
            } else {
                auto *e = static_cast<XMasque_Edge *>(item->object);
                if (e->start) f(e->start);
                if (e->end) f(e->end);
            }
        }
    }
}

// The group's own nodes turned into the model's frame turned to `angle`, as turning and preparing
// the whole model would turn them (the same products of the same cosine and sine); their
// coordinates in the model's frame are kept in `saved` for put_back.
struct Saved_Coords {
    XMasque_Node *node;
    double yw, zw;
};

void save_group_nodes(const XMasque_Group *group, std::vector<Saved_Coords> &saved) {
    saved.clear();
    each_group_node(group, [&](XMasque_Node *n) { saved.push_back({n, n->yw, n->zw}); });
}

void turn_group_nodes(const XMasque_Model *model, const XMasque_Group *group, double angle,
                      std::vector<Saved_Coords> &saved) {
    save_group_nodes(group, saved);
    const double y0 = model->frame[0], z0 = model->frame[1];
    const double c = std::cos(angle), s = std::sin(angle);
    for (const Saved_Coords &k : saved) {
        XMasque_Node *n = k.node;
        n->yw = c * (n->y - y0) + s * (n->z - z0);
        n->zw = c * (n->z - z0) - s * (n->y - y0);
    }
}

// The group's own nodes turned on from the working frame by the angle whose cosine and sine are c
// and s (each from its saved working coordinates, so that a node met twice is turned once).
void turn_group_nodes_on(const XMasque_Group *group, double c, double s, std::vector<Saved_Coords> &saved) {
    save_group_nodes(group, saved);
    for (const Saved_Coords &k : saved) {
        k.node->yw = c * k.yw + s * k.zw;
        k.node->zw = c * k.zw - s * k.yw;
    }
}

// Back in reverse order, so that a node met twice ends with the coordinates it had first.
void put_back(std::vector<Saved_Coords> &saved) {
    for (auto k = saved.rbegin(); k != saved.rend(); ++k) {
        k->node->yw = k->yw;
        k->node->zw = k->zw;
    }
    saved.clear();
}

}  // namespace

int XSolve_Set_Factors(const double factors[4]) {
    if (factors) {
        for (int i = 0; i < 4; ++i) g_factor[i] = factors[i];
        g_factors_on = true;
    } else {
        for (double &f : g_factor) f = 1.0;
        g_factors_on = false;
    }
    return 1;
}

double *XSolve_Get_Factors(double target[4]) {
    if (target) {
        for (int i = 0; i < 4; ++i) target[i] = g_factors_on ? g_factor[i] : 1.0;
        return g_factors_on ? target : nullptr;
    }
    return g_factors_on ? g_factor : nullptr;
}

int XSolve_Scale_Vector(double a[4], const double b[4]) {
    if (!a || !b) return 0;
    for (int i = 0; i < 4; ++i) a[i] *= b[i];
    return 1;
}

int XSolve_Apply_Factors(double v[4]) {
    if (!v) return 0;
    if (g_factors_on)
        for (int i = 0; i < 4; ++i) v[i] *= g_factor[i];
    return 1;
}

double XSolve_Get_Prestrain_Scale() { return g_prestrain_scale; }
void XSolve_Set_Prestrain_Scale(double scale) { g_prestrain_scale = scale; }

int XSolve_Model_Has_Active_Plane(const XMasque_Model *model) {
    if (!model || !(XSolve_Get_Mode() & XSOLVE_MODE_PLANES)) return 0;
    return model->flags & XMASQUE_HAS_ACTIVE_PLANE;
}

int XSolve_Add_Results(const XSolve_Result *a, const XSolve_Result *b, XSolve_Result *target) {
    if (!target) return 0;
    XSolve_Result r;
    clear(r);
    const double *pa = a ? a->r : nullptr, *pb = b ? b->r : nullptr;
    double *pr = r.r;
    for (int i = 0; i < 20; ++i) pr[i] = (pa ? pa[i] : 0.0) + (pb ? pb[i] : 0.0);
    *target = r;
    return 1;
}

int XSolve_Integrate_Group(XMasque_Model *model, XMasque_Curve *curve, const XSolve_Strain_State *state,
                           XMasque_Group *group, double w, XSolve_Result *res, int flags) {
    if (!model || !curve || !group || !res) return 0;
    if (w == 0.0) return 1;
    const XSolve_Strain_State zero = {0, 0, 0, 0};
    if (!state) state = &zero;
    double F[3];
    std::memcpy(F, model->frame, sizeof F);

    // Curve prestrain, scaled for this call.
    XMasque_Prepared &prep = curve->prep;
    const double saved_pre[2] = {prep.prestrain[1], prep.prestrain[2]};
    bool scaled = false;
    XSolve_Strain_State P = {0, 0, 0, 0};
    bool hasP = false;
    if (prep.prestrain[1] != 0.0 || prep.prestrain[2] != 0.0) {
        const double S = g_prestrain_scale;
        if (S != 1.0) {
            prep.prestrain[1] *= S;
            prep.prestrain[2] *= S;
            scaled = true;
        }
        // The prestrain's direction belongs to the model's own frame (as in the point stress),
        // while the working frame here is already turned by the state's angle.
        P = {prep.prestrain[0] - state->angle, prep.prestrain[1], prep.prestrain[2], 0.0};
        hasP = true;
    }

    // Initial strain plane of the group, in the current working frame.
    bool plane_on = false;
    XMasque_Strain_Plane q = {0, 0, 0, 0};
    XSolve_Strain_State Q = {0, 0, 0, 0};
    bool hasQ = false;
    if ((model->setting.option & 0x2000) && XSolve_Plane_Is_Active(&group->plane)) {
        // (as XMasque_Transform_Strain_Plane turns it)
        double c, s;
        cos_sin(F[2], c, s);
        const XMasque_Strain_Plane &g = group->plane;
        q = {g.e0 + g.ky * F[0] + g.kz * F[1], g.ky * c + g.kz * s, g.kz * c - g.ky * s, g.option};
        plane_on = true;
        if (state->x != 0.0 && (hasP || !prepared_as_is(model))) {
            const double gy = -state->x * q.ky, gz = -state->x * q.kz;
            Q.strain = -state->x * q.e0;
            Q.curvature = std::sqrt(gy * gy + gz * gz);
            if (Q.curvature != 0.0) {
                Q.angle = std::atan2(gz, gy);
                if (Q.angle < 0.0) Q.angle += 2.0 * M_PI;
            }
            hasQ = true;
        }
    }

    XSolve_Strain_State W = {0.0, state->strain, state->curvature, 0.0};
    // The working frame is turned onto the strain gradient by the angle whose cosine and sine are
    // tc and ts.
    bool turned = false;
    double tc = 1.0, ts = 0.0;
    static thread_local std::vector<Saved_Coords> saved;
    bool own_nodes = false;
    if (!hasP && prepared_as_is(model)) {
        // Only the group's own nodes are turned (and put back afterwards), straight from their
        // working coordinates: the gradient of the strain and of the initial strain plane add up
        // as vectors, whose direction gives the turn without an angle. Without the plane the
        // state's own strain applies along y' as it stands.
        if (plane_on && state->x != 0.0) {
            const double g1 = state->curvature - state->x * q.ky, g2 = -state->x * q.kz;
            W.strain += -state->x * q.e0;
            W.curvature = std::sqrt(g1 * g1 + g2 * g2);
            // turned unless the gradient's angle is within 1e-10 of zero
            if (W.curvature != 0.0 && !(g1 > 0.0 && std::fabs(g2) <= 1e-10 * g1)) {
                tc = g1 / W.curvature;
                ts = g2 / W.curvature;
                turned = true;
                turn_group_nodes_on(group, tc, ts, saved);
                own_nodes = true;
            }
        }
    } else {
        if (hasP) XSolve_Add_Strain_States(&W, &P, &W);
        if (hasQ) XSolve_Add_Strain_States(&W, &Q, &W);
        if (W.curvature != 0.0 && std::fabs(W.angle) > 1e-10) {
            const double phi = W.angle;
            tc = std::cos(phi);
            ts = std::sin(phi);
            turned = true;
            if (prepared_as_is(model)) {
                turn_group_nodes(model, group, F[2] + phi, saved);
                own_nodes = true;
            } else {
                XMasque_Set_Strain_Plane_Polar(model, F[0], F[1], F[2] + phi, 0);
                XMasque_Prepare_Model(model, 0);
            }
        }
    }
    // the plane in the turned frame (as XMasque_Transform_Strain_Plane turns it)
    if (turned && plane_on) q = {q.e0, q.ky * tc + q.kz * ts, q.kz * tc - q.ky * ts, q.option};
    prep.work = {0.0, W.strain, W.curvature, 0.0};

    XSolve_Result tmp;
    clear(tmp);
    XSolve_Result *target = (turned || plane_on) ? &tmp : res;

    int ok = 1;
    switch (group->kind) {
    case 0:
        XSolve_Integrate_Points(nullptr, &prep, group, w, target, flags);
        break;
    case 1:
        XSolve_Integrate_Polygon(&prep, group, w, target, flags);
        break;
    case 2:
        XSolve_Integrate_Circle(&prep, group, w, target, flags);
        break;
    case 3:
        XSolve_Integrate_Lines_Flags(&prep, group, w, target, flags);
        break;
    default:
        ok = 0;
        break;
    }

    if (plane_on) {
        XSolve_Result &r = tmp;
        r.r[3] = q.e0 * r.r[0] + q.kz * r.r[1] - q.ky * r.r[2];
        if (flags & 0x2) {
            for (int i = 0; i < 3; ++i)
                r.t[4 * i + 3] = q.e0 * r.t[4 * i + 0] + q.kz * r.t[4 * i + 1] - q.ky * r.t[4 * i + 2];
            r.t[12 + 0] = -r.t[4 * 0 + 3];
            r.t[12 + 1] = -r.t[4 * 2 + 3];
            r.t[12 + 2] = r.t[4 * 1 + 3];
            r.t[12 + 3] = q.e0 * r.t[12 + 0] + q.kz * r.t[12 + 1] - q.ky * r.t[12 + 2];
        }
    }

    if (scaled) {
        prep.prestrain[1] = saved_pre[0];
        prep.prestrain[2] = saved_pre[1];
    }

    if (turned) {
        turn_back(tmp, tc, ts, (flags & 0x2) != 0);
        for (int j = 0; j < 4; ++j)
            if (j < 3 || plane_on) res->r[j] += tmp.r[j];
        if (flags & 0x2)
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    if ((i < 3 && j < 3) || plane_on) res->t[4 * i + j] += tmp.t[4 * i + j];
        if (own_nodes) {
            put_back(saved);
        } else {
            XMasque_Set_Strain_Plane(model, F, 0);
            XMasque_Prepare_Model(model, 0);
        }
    } else if (plane_on) {
        XSolve_Add_Results(res, &tmp, res);
    }
    return ok;
}

int XSolve_Integrate_Model(XMasque_Model *model, const XSolve_Strain_State *state, XSolve_Result *res, double g,
                           int flags) {
    if (!model || !state || !res) return 0;
    double F[3];
    std::memcpy(F, model->frame, sizeof F);
    const double theta = state->angle;
    if (theta != 0.0) XMasque_Set_Strain_Plane_Polar(model, F[0], F[1], F[2] + theta, 0);
    XMasque_Prepare_Model(model, 0);

    int ok = 1;
    for (XMasque_Group *grp : XMasque_Items<XMasque_Group>(model->groups)) {
        if (!grp) continue;
        XMasque_Curve *K = grp->curve;
        if (!K) {
            ok = 0;
            continue;
        }
        const double m = ((K->type & XMASQUE_CLASS_MASK) == 2 && grp->setting.option != 0) ? g : 1.0;
        const double w = m * grp->setting.factor;
        if (!XSolve_Integrate_Group(model, K, state, grp, w, res, flags)) {
            ok = 0;
            continue;
        }
        XMasque_Curve *K2 = K->link;
        if (K2 && K2 != K && K->link_factor != 0.0) {
            XSolve_Result tmp;
            clear(tmp);
            if (XSolve_Integrate_Group(model, K2, state, grp, K->link_factor * w, &tmp, flags))
                XSolve_Add_Results(res, &tmp, res);
            else
                ok = 0;
        }
    }

    if (theta != 0.0) {
        turn_back(*res, std::cos(theta), std::sin(theta), (flags & 0x2) != 0);
        XMasque_Set_Strain_Plane(model, F, 0);
    }

    if (g_factors_on) {
        for (int j = 0; j < 4; ++j) res->r[j] *= g_factor[j];
        if (flags & 0x2) {
            for (int i = 0; i < 4; ++i) {
                const int pi = kConj[i];
                for (int j = 0; j < 4; ++j) {
                    double &t = res->t[4 * i + j];
                    if (j != pi) t *= g_factor[pi] * g_factor[j];
                    else t = g_factor[pi] != 0.0 ? g_factor[pi] * g_factor[pi] * t : 1e-6;
                }
            }
        }
    }
    return ok;
}

int XSolve_Integrate(XMasque_Model *model, const XSolve_Strain_State *state, double g, XSolve_Result *res) {
    if (!res || !model || !state) return 0;
    clear(*res);
    return XSolve_Integrate_Model(model, state, res, g, 255);
}

int XSolve_Resultants(XMasque_Model *model, const XSolve_Strain_State *state, double g, double R[4]) {
    if (!R) return 0;
    for (int i = 0; i < 4; ++i) R[i] = 0.0;
    if (!model || !state) return 0;
    XSolve_Result res;
    clear(res);
    int ok = XSolve_Integrate_Model(model, state, &res, g, 1);
    for (int i = 0; i < 4; ++i) R[i] = res.r[i];
    return ok;
}
