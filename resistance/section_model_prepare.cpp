// Preparation of the general section model before integration: the working frame and the node
// coordinates in it, the strain limits of the curves, the prepared curves, the examination of
// the initial strain planes, and the convex hull of admissible strains with its limit planes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "msg_sink.h"
#include "section_model.h"
#include "strain.h"

namespace {

// Turns the frame (origin y0, z0, rotation a) into the one that undoes it: the new origin is the
// old zero point seen in the working frame. With (1, 0, pi/2) the result is (0, 1, -pi/2), and the
// working point (0, 0) maps back to (1, 0). The inputs are copied first because f[0] is
// overwritten before f[1] is worked out.
void invert_frame(double f[3]) {
    const double y0 = f[0], z0 = f[1], a = f[2];
    // A zero origin keeps its stored zeros; the formula could yield -0.0, which frames_equal tells
    // apart from 0.0.
    if (y0 != 0.0 || z0 != 0.0) {
        f[0] = -(y0 * std::cos(a) + z0 * std::sin(a));
        f[1] = y0 * std::sin(a) - z0 * std::cos(a);
    }
    f[2] = -a;
}

bool frames_equal(const double a[3], const double b[3]) { return std::memcmp(a, b, 3 * sizeof(double)) == 0; }

}  // namespace

// Source and target may be the same array, so that option bit 0 inverts a frame in place.
int XMasque_Copy_Frame(const double source[3], double target[3], int option) {
    if (!source || !target) return 0;
    if (source != target) std::memmove(target, source, 3 * sizeof(double));
    if (option & 0x1) invert_frame(target);
    return 1;
}

// Despite the name this writes the working frame of the model, not a strain plane. No flag is
// cleared here: XMasque_Prepare_Model notices the change by comparing the frame with used_frame.
int XMasque_Set_Strain_Plane_Polar(XMasque_Model *model, double y0, double z0, double angle, int option) {
    if (!model) return 0;
    model->frame[0] = y0;
    model->frame[1] = z0;
    model->frame[2] = angle;
    if (option & 0x1) invert_frame(model->frame);
    return 1;
}

int XMasque_Set_Strain_Plane(XMasque_Model *model, const double frame[3], int option) {
    if (!model || !frame) return 0;
    // A caller may pass the model's own frame together with option bit 0 to invert it where it
    // stands.
    if (frame != model->frame) std::memmove(model->frame, frame, 3 * sizeof(double));
    if (option & 0x1) invert_frame(model->frame);
    return 1;
}

// Expresses the plane e = e0 + ky*y + kz*z in a frame with origin (y0, z0) and rotation angle: e0
// becomes the strain at the new origin, and the slopes turn with the axes. For e0 = 1, ky = 2, kz
// = 0 and the frame (3, 0, pi/2) this gives e0 = 7, ky = 0, kz = -2.
int XMasque_Transform_Strain_Plane(const XMasque_Strain_Plane *plane, double y0, double z0, double angle,
                                   XMasque_Strain_Plane *result) {
    if (!result) return 0;
    // Without a plane the result is still set, to zero, although the return value is 0.
    if (!plane) {
        *result = {0.0, 0.0, 0.0, 0};
        return 0;
    }
    const double c = std::cos(angle), s = std::sin(angle);
    // Built in a local first, so that result may be the same object as plane.
    XMasque_Strain_Plane r;
    r.e0 = plane->e0 + plane->ky * y0 + plane->kz * z0;
    r.ky = plane->ky * c + plane->kz * s;
    r.kz = plane->kz * c - plane->ky * s;
    r.option = plane->option;
    *result = r;
    return 1;
}

int XMasque_Transform_Nodes(XMasque_Model *model) {
    if (!model) return 0;
    const double y0 = model->frame[0], z0 = model->frame[1], a = model->frame[2];
    const double c = std::cos(a), s = std::sin(a);
    // Shifts to the frame origin, then rotates by its angle: in the frame (1, 0, pi/2) the node
    // (1, 2) gets yw = 2, zw = 0. The given y and z stay untouched, so repeated calls do not add
    // up.
    for (XMasque_Node *n : XMasque_Items<XMasque_Node>(model->nodes)) {
        if (!n) continue;
        n->yw = c * (n->y - y0) + s * (n->z - z0);
        n->zw = c * (n->z - z0) - s * (n->y - y0);
    }
    // Remembers the frame these coordinates belong to; without it a later change of the frame
    // would go unnoticed. A change of a node's y or z is not noticed this way and needs the flag
    // cleared.
    std::memcpy(model->used_frame, model->frame, sizeof model->frame);
    model->flags |= XMASQUE_COORDS_VALID;
    return 1;
}

// Collects the strain range per curve class into limits[1..4]: lowest limit and highest law.v[2]
// of class 1, then lowest and highest limit of class 2. Class 1 curves with (lo, v[2]) of (-3.5,
// -2) and (-3, -2.2) give -3.5 and -2.
int XMasque_Compute_Strain_Limits(XMasque_Model *model) {
    if (!model) return 0;
    bool have1 = false, have2 = false;
    double c1 = 0, c2 = 0, s1 = 0, s2 = 0;
    for (XMasque_Curve *c : XMasque_Items<XMasque_Curve>(model->curves)) {
        if (!c) continue;
        double lo, hi;
        int r = XMasque_Curve_Strain_Limits(c, &lo, &hi);
        if (r == 1) {
            const double eD = c->law.v[2];
            // The first curve sets both values without comparison. Otherwise the starting 0 would
            // win over a negative v[2] such as -2.
            if (!have1 || lo < c1) c1 = lo;
            if (!have1 || eD > c2) c2 = eD;
            have1 = true;
        } else if (r == 2) {
            if (!have2 || lo < s1) s1 = lo;
            if (!have2 || hi > s2) s2 = hi;
            have2 = true;
        }
    }
    // With one class present, its range also serves for the other. With neither, the four limits
    // stay 0 and still count as valid.
    if (!have1 && have2) {
        c1 = s1;
        c2 = s2;
    }
    if (!have2 && have1) {
        s1 = c1;
        s2 = c2;
    }
    for (double &v : model->limits) v = 0.0;
    model->limits[1] = c1;
    model->limits[2] = c2;
    model->limits[3] = s1;
    model->limits[4] = s2;
    model->flags |= XMASQUE_LIMITS_VALID;
    return 1;
}

int XMasque_Examine_Prestrain(XMasque_Model *model) {
    if (!model) return 0;
    const int32_t mode = XSolve_Get_Mode();
    // The solver mode is shared state outside the model, so it is switched just for the
    // examination and put back afterwards. An early return between the two calls would leave the
    // wrong mode for later solver calls.
    XSolve_Set_Mode(XSOLVE_MODE_PLANES);
    model->flags &= ~XMASQUE_HAS_ACTIVE_PLANE;
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups))
        if (g && XSolve_Plane_Is_Active(&g->plane)) model->flags |= XMASQUE_HAS_ACTIVE_PLANE;
    XSolve_Set_Mode(mode);
    model->flags |= XMASQUE_PLANES_EXAMINED;
    return 1;
}

// Brings the derived data of the model up to date, redoing just the steps whose flag is missing.
// The hull is not built here; XMasque_Ensure_Hull does that and relies on the coordinates and
// curves prepared by this call.
int XMasque_Prepare_Model(XMasque_Model *model, int32_t mask) {
    if (!model) return 0;
    int ok = 1;
    // The caller can force steps to run again through mask, but 0x10007 lets it clear four flag
    // bits at most.
    if (mask) model->flags &= ~(mask & 0x10007);
    if (!(model->flags & XMASQUE_COORDS_VALID) || !frames_equal(model->frame, model->used_frame))
        ok &= XMasque_Transform_Nodes(model);
    if (!(model->flags & XMASQUE_LIMITS_VALID)) ok &= XMasque_Compute_Strain_Limits(model);
    // The hull is made from the strain limits of the curves, so preparing the curves anew makes an
    // existing hull stale.
    if (!(model->flags & XMASQUE_CURVES_PREPARED)) {
        model->flags &= ~XMASQUE_HULL_VALID;
        // Results are joined with &=, so a failed step does not keep the later ones from running.
        ok &= XMasque_Prepare_Curves(model);
    }
    if (!(model->flags & XMASQUE_PLANES_EXAMINED)) ok &= XMasque_Examine_Prestrain(model);
    return ok;
}

// --- Convex hull -------------------------------------------------------------------------------

int XMasque_Compare_Points(const XMasque_Hull_Point *a, const XMasque_Hull_Point *b) {
    if (a->x != b->x) return a->x < b->x ? -1 : 1;
    if (a->e != b->e) return a->e < b->e ? -1 : 1;
    return 0;
}

namespace {

// Keeps the upper convex chain of the points (sorted by x; of equal x the highest only).
void upper_chain(std::vector<XMasque_Hull_Point> &pts) {
    // The order by x, then by e, puts the highest of several points with equal x last, which the
    // skip in the loop below depends on.
    std::sort(pts.begin(), pts.end(),
              [](const XMasque_Hull_Point &a, const XMasque_Hull_Point &b) { return XMasque_Compare_Points(&a, &b) < 0; });
    std::vector<XMasque_Hull_Point> u;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i + 1 < pts.size() && pts[i + 1].x == pts[i].x) continue;  // a higher one of the same x follows
        // A point stays only when it lies strictly above the line between its neighbours.
        while (u.size() >= 2) {
            const XMasque_Hull_Point &a = u[u.size() - 2], &b = u.back(), &c = pts[i];
            // Not negative when b lies on or below the line from a to c. For a = (0, 0), b = (1,
            // 1), c = (2, 4) it is 1*4 - 1*2 = 2 and b goes; with b = (1, 3) it is 4 - 6 = -2 and
            // b stays.
            double cross = (b.x - a.x) * (c.e - a.e) - (b.e - a.e) * (c.x - a.x);
            if (cross >= 0.0) u.pop_back();
            else break;
        }
        u.push_back(pts[i]);
    }
    pts.swap(u);
}

// Mirrors the strains, takes the upper chain and mirrors back, so that of equal x the lowest point
// stays.
void lower_chain(std::vector<XMasque_Hull_Point> &pts) {
    for (auto &p : pts) p.e = -p.e;
    upper_chain(pts);
    for (auto &p : pts) p.e = -p.e;
}

bool contains(const std::vector<XMasque_Node *> &v, const XMasque_Node *n) {
    return std::find(v.begin(), v.end(), n) != v.end();
}

}  // namespace

// Plots strain over the working coordinate yw. A plane is a straight line there; it must run above
// the chain of lower limits and below the chain of upper limits. The nodes' yw must already belong
// to model->frame, because that frame is recorded as the hull's own.
int Convex_Hull(XMasque_Model *model) {
    if (!model) return 0;
    // Cleared first, so that each early return below leaves a half-filled hull marked as unusable.
    model->flags &= ~XMASQUE_HULL_VALID;
    // Starts at 1 for the extra point without a node that may be added after the group loop.
    int64_t capacity = 1;
    for (XMasque_Node *n : XMasque_Items<XMasque_Node>(model->nodes))
        if (n && n->h.refs > 0) capacity += n->h.refs;
    if (!model->hull) {
        model->hull = new (std::nothrow) XMasque_Hull();
        if (!model->hull) return 0;
    }
    XMasque_Hull &H = *model->hull;
    try {
        H.lower.clear();
        H.upper.clear();
        H.lower.reserve(static_cast<size_t>(capacity));
        H.upper.reserve(static_cast<size_t>(capacity));
        H.capacity = static_cast<int32_t>(std::max<int64_t>(H.capacity, capacity));

        std::memcpy(H.frame, model->frame, sizeof H.frame);
        bool below_found = false, have_m = false;
        double p_max = 0.0, m_max = 0.0;
        bool have_x = false;
        double xmin = 0.0, xmax = 0.0;
        std::vector<XMasque_Node *> seen;
        for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups)) {
            if (!g || !g->curve) continue;
            double lo, hi;
            const int cls = XMasque_Curve_Strain_Limits(g->curve, &lo, &hi);
            if (cls == 1) {
                const double eD = g->curve->law.v[2];
                if (lo < eD) {
                    p_max = below_found ? std::max(p_max, eD) : eD;
                    below_found = true;
                }
                m_max = have_m ? std::max(m_max, lo) : lo;
                have_m = true;
            }
            // Reset per group: neighbouring edges share nodes, which should count once, but
            // another group may bring other limits for the same node.
            seen.clear();
            auto add_node = [&](XMasque_Node *n) -> bool {
                if (!n) return false;
                if (contains(seen, n)) return true;
                seen.push_back(n);
                H.lower.push_back({n->yw, lo, n, g});
                if (cls == 2) H.upper.push_back({n->yw, hi, n, g});
                if (cls == 1) {
                    if (!have_x || n->yw < xmin) xmin = n->yw;
                    if (!have_x || n->yw > xmax) xmax = n->yw;
                    have_x = true;
                }
                return true;
            };
            for (void *p : XMasque_Items<void>(g->items)) {
                if (!p) return 0;
                bool ok = true;
                if (g->kind == 1) {
                    auto *e = static_cast<XMasque_Edge *>(p);
                    ok = add_node(e->start) && add_node(e->end);
                } else if (g->kind == 3) {
                    auto *item = static_cast<XMasque_Group_Item *>(p);
                    auto *e = static_cast<XMasque_Edge *>(item->object);
                    ok = e && add_node(e->start) && add_node(e->end);
                } else if (g->kind == 0) {
                    auto *item = static_cast<XMasque_Group_Item *>(p);
                    ok = add_node(static_cast<XMasque_Node *>(item->object));
                }
                if (!ok) return 0;
            }
        }
        if (below_found && have_x && m_max < p_max && m_max < 0.0) {
            // Adds the point with strain p_max on the line from (xmin, m_max) to (xmax, 0). For
            // m_max = -3.5, p_max = -2, xmin = -1 and xmax = 1, d is 1.5/3.5 = 0.4286 and x is
            // -0.1429. The test m_max < 0 also keeps the division valid.
            const double d = (m_max - p_max) / m_max;
            H.lower.push_back({xmax * d + (1.0 - d) * xmin, p_max, nullptr, nullptr});
        }

        H.lower_top = H.lower_diag = H.upper_diag = H.upper_top = -1;
        if (H.lower.size() >= 2) upper_chain(H.lower);
        if (H.upper.size() >= 2) lower_chain(H.upper);

        const int nl = static_cast<int>(H.lower.size()), nu = static_cast<int>(H.upper.size());
        H.lower_slope.assign(static_cast<size_t>(nl) + 1, 0.0);
        H.upper_slope.assign(static_cast<size_t>(nu) + 1, 0.0);
        // Entry k is the slope of the piece that ends at vertex k, with unbounded slopes outside
        // both ends. Vertex k thus touches a line of slope f when f lies between entries k and
        // k+1, and the end vertices need no special case.
        H.lower_slope[0] = XMASQUE_UNBOUNDED;
        for (int k = 1; k < nl; ++k) {
            double dx = H.lower[k].x - H.lower[k - 1].x;
            H.lower_slope[k] = dx > 0.0 ? (H.lower[k].e - H.lower[k - 1].e) / dx : H.lower_slope[k - 1];
        }
        H.lower_slope[nl] = -XMASQUE_UNBOUNDED;
        for (int k = 0; k < nl; ++k)
            if (H.lower_top < 0 || H.lower[k].e > H.lower[H.lower_top].e) H.lower_top = k;
        H.upper_slope[nu] = XMASQUE_UNBOUNDED;
        for (int k = nu - 1; k >= 1; --k) {
            double dx = H.upper[k].x - H.upper[k - 1].x;
            H.upper_slope[k] = dx > 0.0 ? (H.upper[k].e - H.upper[k - 1].e) / dx : H.upper_slope[k + 1];
        }
        H.upper_slope[0] = -XMASQUE_UNBOUNDED;
        // The upper limits pivot pure tension about their lowest vertex.
        for (int k = 0; k < nu; ++k)
            if (H.upper_top < 0 || H.upper[k].e < H.upper[H.upper_top].e) H.upper_top = k;

        H.k0 = H.k33 = 0.0;
        H.kd = 0.0;
        if (nl > 0 && nu > 0) {
            if (H.upper[H.upper_top].e < H.lower[H.lower_top].e) Msg_Warning("Convex_Hull: Druck > Zug");
            int fi = -1, fj = -1;
            double kd = 1.0;
            // Looks for the line that touches both chains: its slope must fit between the
            // neighbouring slopes at vertex i below and at vertex j above. The search covers the
            // rising parts, up to lower_top and from upper_top on.
            for (int i = 0; i <= H.lower_top && fi < 0; ++i) {
                for (int j = H.upper_top; j < nu; ++j) {
                    const double dx = H.upper[j].x - H.lower[i].x;
                    const double k = dx != 0.0 ? (H.upper[j].e - H.lower[i].e) / dx : 1.0;
                    if (H.lower_slope[i] >= k && k >= H.lower_slope[i + 1] && H.upper_slope[j] <= k &&
                        k <= H.upper_slope[j + 1]) {
                        fi = i;
                        fj = j;
                        kd = k;
                        break;
                    }
                }
            }
            // Falls back on the first lower and the last upper vertex, so that the diagonal is set
            // whenever both chains have points.
            if (fi < 0) {
                Msg_Warning("Convex_Hull: Keine Diagonale gefunden");
                fi = 0;
                fj = nu - 1;
                const double dx = H.upper[fj].x - H.lower[fi].x;
                kd = dx != 0.0 ? (H.upper[fj].e - H.lower[fi].e) / dx : 1.0;
            }
            H.lower_diag = fi;
            H.upper_diag = fj;
            H.kd = kd;
        }
    } catch (...) {
        delete model->hull;
        model->hull = nullptr;
        return 0;
    }
    model->flags |= XMASQUE_HULL_VALID;
    return 1;
}

int XMasque_Ensure_Hull(XMasque_Model *model) {
    if (!model) return 0;
    // Rebuilt on any change of the frame: its x values are working coordinates of that frame.
    if ((model->flags & XMASQUE_HULL_VALID) && model->hull && frames_equal(model->hull->frame, model->frame))
        return 1;
    return Convex_Hull(model);
}

// Gives the limit state for request = (angle added to the frame, position t from 0 to 33). The
// curvature grows from k0 to the diagonal's kd at t = 16, turning about the lower limits, then
// goes to k33 about the upper ones. As k0 and k33 are 0, t = 8 and t = 24.5 both give kd/2.
int XMasque_Limit_Strain_Plane(XMasque_Model *model, const double request[2], XSolve_Strain_State *result) {
    if (!model || !request || !result) return 0;
    const double c = request[0], t = request[1];
    double saved[3];
    std::memcpy(saved, model->frame, sizeof saved);
    if (c != 0.0) model->frame[2] += c;
    XMasque_Prepare_Model(model, 0);
    XSolve_Strain_State r = {c, 0.0, 0.0, 0.0};
    if (XMasque_Ensure_Hull(model)) {
        const XMasque_Hull &H = *model->hull;
        const int nl = static_cast<int>(H.lower.size()), nu = static_cast<int>(H.upper.size());
        double f;
        const XMasque_Hull_Point *pivot = nullptr;
        if (t <= 16.0) {
            f = H.k0 + std::max(t, 0.0) * 0.0625 * (H.kd - H.k0);
            int from = H.lower_diag >= 0 ? H.lower_diag : 0, to = H.lower_top;
            // Walks from both ends towards the middle until a vertex is found whose neighbouring
            // slopes enclose f.
            for (int a = from, b = to; a <= b && nl > 0 && to >= 0; ++a, --b) {
                if (H.lower_slope[a] >= f && f >= H.lower_slope[a + 1]) { pivot = &H.lower[a]; break; }
                if (H.lower_slope[b] >= f && f >= H.lower_slope[b + 1]) { pivot = &H.lower[b]; break; }
            }
        } else {
            f = H.kd + (std::min(t, 33.0) - 16.0) * 0.058823529411764705 * (H.k33 - H.kd);
            int from = H.upper_top, to = H.upper_diag >= 0 ? H.upper_diag : nu - 1;
            for (int a = from, b = to; a <= b && nu > 0 && from >= 0; ++a, --b) {
                if (H.upper_slope[a] <= f && f <= H.upper_slope[a + 1]) { pivot = &H.upper[a]; break; }
                if (H.upper_slope[b] <= f && f <= H.upper_slope[b + 1]) { pivot = &H.upper[b]; break; }
            }
        }
        r.curvature = f;
        // Extends the line from the pivot to x = 0, the origin of the working frame.
        r.strain = pivot ? pivot->e - f * pivot->x : 0.0;
    }
    // The frame is restored but the nodes keep their rotated coordinates; used_frame still names
    // the rotated frame, so the next XMasque_Prepare_Model transforms them back.
    std::memcpy(model->frame, saved, sizeof saved);
    *result = r;
    return 1;
}
