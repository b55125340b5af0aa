// Warping of the part mode: the warping ordinate along a line, the warping integrals of the line
// leaves and their shift to each part's centroid, the shear centre and warping constant of a
// value block, and the part pass that forms the shear flows of warping torsion.
#include "dwqb.h"

#include <cmath>
#include <cstring>

namespace {
// Computes warping ordinates, their area integrals and the shear flows of warping torsion.
// DWQB_Warping_Integrals fills the line leaves, sums them up the part tree, shifts the ordinates
// part by part and derives the shear centre. DWQB_Shear_Centre_Pass then needs those integrals in
// the part values: it accumulates flows from line to line through node work values, scales them by
// the warping constant and collects resultants per part and for the root. The leaf array r carries
// ordinates and flows between the steps, and S.shear_centre holds the common pole.
DWQB_State &S = DWQB_State_Data;

// Five-point Gauss abscissae on [-1, 1]. The weights kAw sum to 0.5 and kGw to 1, so kGw forms a
// mean while kAw forms half a mean.
const double kAx[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
const double kAw[5] = {0.05923172126404725, 0.1196571676248415, 0.14222222222222225, 0.1196571676248415,
                       0.05923172126404725};
const double kGw[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                       0.1184634425280945};

double thickness_at(const DWQB_Line *l, double u) { return ((1 - u) * l->t_a + (1 + u) * l->t_b) / 2; }

// Warping ordinate about the pole (y_p, z_p).
double omega_about(const DWQB_Line *l, double u, double y_p, double z_p) {
    double y, z;
    DWQB_Geometry_Point(u, 0, &l->geo, &y, &z);
    const double *r = l->leaf->r;
    return DWQB_Line_Warping_At(l, u) + y_p * (r[3] - z) + z_p * (y - r[2]);
}
} // namespace

// The ordinate is r[0] at node A plus twice the area swept about the origin on the way to u, less
// a term for the flow value r[23]. A line without a leaf gives 0.
double DWQB_Line_Warping_At(const DWQB_Line *l, double u) {
    if (!l || !l->leaf) return 0;
    const DWQB_Line_Geometry &g = l->geo;
    const double *r = l->leaf->r;
    double s;
    if (g.segments < 1) {
        // For A = (10, 0), B = (10, 5) and u = 0 this gives half of 50, thus 25.
        s = (u + 1) / 2 * (g.y_a * g.z_b - g.z_a * g.y_b);
    } else {
        double y, z;
        DWQB_Geometry_Point(u, 0, &g, &y, &z);
        // The chord's cross product with the arc centre, less the radius part: with a positive
        // half angle the arc runs clockwise about its centre, hence the minus sign.
        s = g.ref_y * (z - g.z_a) - g.ref_z * (y - g.y_a) - g.radius * g.radius * g.half_angle * (u + 1);
    }
    double w = r[0] + s;
    double psi = r[23];
    if (psi != 0) {
        double h = (u + 1) / 2, sum = 0;
        for (int k = 0; k < 5; ++k) {
            // Maps the Gauss points onto the stretch from node A to u, so the sum is the mean of 1
            // / (2 ht) over just that stretch.
            double uk = h * (1 + kAx[k]) - 1, ht = g.h_mean + uk * g.h_slope;
            if (ht != 0) sum += kAw[k] / ht;
        }
        w -= psi * l->geo.length * h * sum;
    }
    return w;
}

// Fills out[0] to out[4] with ordinate, pole y, pole z, flow and inverse thickness, so out needs
// five places. The return value is 1 even when nothing was written.
int DWQB_Line_Torsion_Sample(const DWQB_Line *l, int pole_mode, double *out, double u, double y_r, double z_r,
                             int normalised) {
    if (!l || !l->leaf || !out) return 1;
    const double *r = l->leaf->r;
    double t = thickness_at(l, u), inv_t = t != 0 ? 1 / t : 0;
    // The flow is rebuilt from its end values r[16], r[17] and the four interior values from
    // r[18], as DWQB_Warping_Flow_Entry stores them.
    double q = DWQB_Line_Quintic(r + 18, r[16], r[17], u);
    out[3] = q;
    out[4] = inv_t;
    if (!normalised) {
        double y = y_r, z = z_r;
        // The pole modes add to the given point, so callers wanting the bare axis or shear centre
        // must pass zeros.
        if (pole_mode == 1 && S.axis) y += S.axis[1], z += S.axis[2];
        if (pole_mode == 2 && S.shear_centre) y += S.shear_centre->v[0], z += S.shear_centre->v[1];
        out[1] = y, out[2] = z;
        out[0] = omega_about(l, u, y, z);
    } else {
        // The normalised form ignores the given point. Without a positive warping constant out[0]
        // to out[2] keep what the caller had there; out[3] becomes flow over thickness in either
        // case.
        if (S.shear_centre && S.shear_centre->v[4] > 0) {
            double y = S.shear_centre->v[0], z = S.shear_centre->v[1];
            out[1] = y, out[2] = z;
            out[0] = omega_about(l, u, y, z) / S.shear_centre->v[4];
        }
        out[3] = q * inv_t;
    }
    return 1;
}

// Clears the record first, so null values or zero area leave it all zero. The moments are then
// moved to the centroid and the pole found at which the ordinate has no bending part.
void DWQB_Compute_Shear_Centre(const double *values, DWQB_Shear_Centre_Values *out) {
    if (!out) return;
    std::memset(out, 0, sizeof *out);
    if (!values) return;
    DWQB_One_Based<const double> V{values};
    DWQB_One_Based<double> R{out->v};
    double a = V[19];
    if (a == 0) return;
    // Centroid and mean ordinate; the next two lines use them to turn moments about the origin
    // into centroidal ones.
    double yc = V[20] / a, zc = V[21] / a, wm = V[29] / a;
    double iy = V[24] - zc * V[21], iz = V[22] - yc * V[20], iyz = V[23] - yc * V[21];
    double sz = V[31] - zc * V[29], sy = V[30] - yc * V[29];
    double d = iy - iz, rr = std::sqrt(d * d + 4 * iyz * iyz);
    double i1 = (iy + iz + rr) / 2, i2 = (iy + iz - rr) / 2;
    R[7] = V[31] + zc * V[23] - yc * V[24] - wm * V[21] - zc * V[29];
    R[8] = V[30] + zc * V[22] - yc * V[23] - wm * V[20] - yc * V[29];
    double ym, zm, shift;
    // When one principal moment is negligible, as for a single straight strip, the inverse would
    // blow up, so the centroid serves as the pole.
    if (std::fabs(i1) < 1e-6 * std::fabs(i2) || std::fabs(i2) < 1e-6 * std::fabs(i1)) {
        ym = yc, zm = zc, shift = 0;
    } else {
        double k = 1 / (i1 * i2);
        ym = (iz * sz - iyz * sy) * k;
        zm = (iyz * sz - iy * sy) * k;
        shift = (zc - zm) * R[8] + (ym - yc) * R[7];
    }
    // Second moment of the ordinate about its mean, reduced by what moving the pole to (ym, zm)
    // removes.
    double iw = V[32] - a * wm * wm + sy * zm - sz * ym;
    // A constant below this share counts as zero, so round-off is not taken for warping stiffness.
    // R[9] then stays 0 from the clearing above.
    if (iw >= 1e-6 * a * (V[46] + V[47])) {
        R[5] = iw, R[6] = iw + shift;
        if (iw > 0)
            R[9] = ((V[33] + V[35]) - (V[26] + V[28]) * ym - (V[22] + V[24]) * (wm + yc * zm - ym * zc) +
                    (V[25] + V[27]) * zm) /
                   iw;
    } else {
        R[5] = 0, R[6] = shift;
    }
    R[1] = ym, R[2] = zm, R[3] = V[17], R[4] = V[18];
}

namespace {
// The order of the seven outputs is fixed: DWQB_Warping_Integrals copies them straight into values
// 29 to 35, which the shear-centre formulas read.
void warping_integrand(double *out, const DWQB_Line *l, double u, void *) {
    double y, z;
    DWQB_Geometry_Point(u, 0, &l->geo, &y, &z);
    double w = DWQB_Line_Warping_At(l, u), tl = thickness_at(l, u) * l->geo.length;
    out[0] = w * tl, out[1] = w * y * tl, out[2] = w * z * tl, out[3] = w * w * tl;
    out[4] = w * y * y * tl, out[5] = w * y * z * tl, out[6] = w * z * z * tl;
}
} // namespace

namespace {
// The parts of a section that are not joined to each other warp each with its own constant: about
// a common pole R every part's ordinate is normalised over the part,
//   omega_R = omega - y_R (z - z_c,k) + z_R (y - y_c,k)   (omega already of mean 0 over part k),
// and R is the pole about which these ordinates carry no bending moment over the whole section:
//   sum_k S_y,k - y_R I_yz,k + z_R I_z,k = 0,   sum_k S_z,k - y_R I_y,k + z_R I_yz,k = 0,
// with the parts' own centroidal moments I and sectorial products S. (R is also the pole that
// makes I_w the least.) Each part adds its terms to two such systems, one with the moments of
// the centre-line model and one with those of the outline, for when the first is singular (all
// parts straight strips on one line). Order of the seven sums of a system: I_z, I_y, I_yz,
// integral of omega z, integral of omega y, z_c times and y_c times the integral of omega.
void gather_pole_sums(const double *values, double *sums) {
    DWQB_One_Based<const double> V{values};
    DWQB_Axis_Values ax;
    DWQB_Compute_Axis_Values(values, &ax);
    DWQB_Elastic_Values el;
    DWQB_Compute_Elastic_Values(nullptr, values, &el);
    // Both rows use the order I_z, I_y, I_yz, y_c, z_c; the elastic record is indexed from 0 here.
    const double own[2][5] = {{ax.i_z, ax.i_y, ax.i_yz, ax.y_c, ax.z_c},
                              {el.v[9], el.v[8], el.v[10], el.v[1], el.v[2]}};
    for (int s = 0; s < 2; ++s) {
        double *x = sums + 7 * s;
        x[0] += own[s][0], x[1] += own[s][1], x[2] += own[s][2];
        // The sectorial integrals are the same for both systems; only moments and centroids
        // differ.
        x[3] += V[31], x[4] += V[30];
        x[5] += own[s][4] * V[29], x[6] += own[s][3] * V[29];
    }
}

// The common pole of a section of several parts from the gathered sums (the root's centroid when
// neither system gives one).
void solve_common_pole(DWQB_Pole_Alignment *al) {
    double *x = al->sums, k = 0;
    double a = x[0], b = x[1], c = x[2];
    // A return of 0 means the first system had to be lifted and is nearly singular, so the second
    // is tried; its lifted values are accepted.
    if (!DWQB_Regularise_Inertia(&b, &a, &c, &k) || k == 0) {
        x = al->sums + 7;
        a = x[0], b = x[1], c = x[2];
        DWQB_Regularise_Inertia(&b, &a, &c, &k);
    }
    DWQB_One_Based<const double> W{al->root_values};
    if (k == 0 || !std::isfinite(k)) {
        al->y_r = W[19] != 0 ? W[20] / W[19] : 0;
        al->z_r = W[19] != 0 ? W[21] / W[19] : 0;
        return;
    }
    double sz = x[3] - x[5], sy = x[4] - x[6];
    // Solves the two equilibrium equations by the inverse determinant k. With I_z = 4, I_y = 2,
    // I_yz = 0, sz = 2 and sy = 4, k is 1/8 and the pole becomes (1, -1).
    al->y_r = (a * sz - c * sy) * k;
    al->z_r = (c * sz - b * sy) * k;
}
} // namespace

// Subtracts a constant from a part's ordinate and corrects its integrals and the root's to match.
// Mode 0 uses the part's mean; mode 1 works after the common pole is known. The constant and
// reference point are left in al->shift for the line visitor.
int DWQB_Shift_Part_Warping(DWQB_Part *p, void *data) {
    if (!p || !data) return 1;
    auto *al = static_cast<DWQB_Pole_Alignment *>(data);
    DWQB_One_Based<double> V{p->v};
    double r = V[19] != 0 ? 1 / V[19] : 0, wm = V[29] * r;
    double a;
    if (al->mode == 1 && al->root_values) {
        DWQB_One_Based<const double> W{al->root_values};
        double rr = W[19] != 0 ? 1 / W[19] : 0;
        al->shift.y_p = W[20] * rr, al->shift.z_p = W[21] * rr;
        // Chosen so that the ordinate plus the pole terms measured from the root's centroid has
        // mean zero over this part. With wm = 0, a part centroid 3 further along y, equal z and
        // z_r = 3, a is 9.
        a = wm + (V[20] * r - al->shift.y_p) * al->z_r + (al->shift.z_p - V[21] * r) * al->y_r;
    } else {
        al->shift.y_p = V[20] * r, al->shift.z_p = V[21] * r;
        a = wm;
    }
    al->shift.a = a;
    auto apply = [&](double *x) {
        DWQB_One_Based<double> T{x};
        // The squared integral must be updated first, because it needs the unshifted integral of
        // the ordinate that the next line changes.
        T[32] += a * (a * V[19] - 2 * V[29]);
        T[29] -= a * V[19];
        T[30] -= a * V[20];
        T[31] -= a * V[21];
        T[33] -= a * V[22];
        T[34] -= a * V[23];
        T[35] -= a * V[24];
    };
    // The root comes before the part, since V[29] belongs to the part and changes once the part is
    // shifted. When both share one array, a single update is enough.
    if (al->root_values && al->root_values != p->v) apply(al->root_values);
    apply(p->v);
    // Gathered after the shift, when the part's ordinate already has mean zero, and only in the
    // first visit.
    if (al->mode != 1 && al->count > 1) gather_pole_sums(p->v, al->sums);
    return 1;
}

int DWQB_Shift_Part_Warping_Hook(DWQB_Part *p, void *data) { return DWQB_Shift_Part_Warping(p, data); }

int DWQB_Warping_Integrals(void) {
    DWQB_Part *sr = S.shear_root;
    for (int i = 0; sr && sr->children && i < sr->child_count; ++i) {
        DWQB_Part *c = sr->children[i];
        // Only leaves that stand for exactly one line are integrated; other children keep their
        // values.
        if (!c || (c->kind != 1 && c->kind != 2) || c->child_count != 1 || !c->line) continue;
        double f[7];
        DWQB_Line_Integrate(c->line, 7, warping_integrand, nullptr, f);
        for (int k = 0; k < 7; ++k) c->v[28 + k] = f[k];
    }
    DWQB_Part *root = S.root;
    if (root) {
        // The sums need the leaf integrals from the loop above, and the shift needs the part
        // totals formed here.
        DWQB_Sum_Part_Warping_Values(root);
        DWQB_Pole_Alignment al{};
        al.root_values = root->v;
        al.count = root->child_count;
        DWQB_Visitor v{};
        v.before = DWQB_Shift_Part_Warping_Hook;
        v.entry = DWQB_Shift_Line_Warping;
        v.part_data = &al;
        v.entry_data = &al.shift;
        DWQB_Visit_Section(&v);
        // A single part is finished after the first visit. Several parts need the pole from all
        // their sums, hence a second visit in mode 1.
        if (root->child_count > 1) {
            solve_common_pole(&al);
            al.mode = 1;
            DWQB_Visit_Section(&v);
        }
    }
    // Must follow the shifts; with no root the record is cleared.
    if (S.shear_centre) DWQB_Compute_Shear_Centre(root ? root->v : nullptr, S.shear_centre);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The part pass of warping torsion.
int DWQB_Part_Pass_Root_Hook(DWQB_Part *root, void *work) {
    if (!root || !work) return 1;
    auto *w = static_cast<DWQB_Part_Pass_Work *>(work);
    // Marks the root's extreme ordinates as unset, so the first part with a range replaces them
    // instead of being compared with old ones.
    w->root_range = 0;
    w->root_values = root->v;
    DWQB_Compute_Shear_Centre(root->v, &w->section);
    double a = root->v[18];
    // A constant this small against the cube of the area is dropped, which makes the later scale
    // factor and hence the flows zero.
    if (std::fabs(w->section.v[4]) < 1e-6 * std::fabs(a * a * a)) w->section.v[4] = 0;
    // The flows add up in the nodes, so leftovers from an earlier pass must be wiped.
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        n->work = 0;
        std::memset(n->work_values, 0, sizeof n->work_values);
        n->index = n->use_count;
    }
    return 1;
}

int DWQB_Part_Pass_Before(DWQB_Part *part, void *work) {
    if (!part || !work) return 1;
    auto *w = static_cast<DWQB_Part_Pass_Work *>(work);
    // Each part collects its own ordinate range, starting afresh.
    w->part_range = 0;
    w->part_min = w->part_max = 0;
    DWQB_Compute_Shear_Centre(part->v, &w->part);
    return 1;
}

namespace {
struct Flow_Integrand {
    const DWQB_Part_Pass_Work *w;
    // Fraction of the line, from node A, that is integrated.
    double h;
};
void torsion_integrand(double *out, const DWQB_Line *l, double x, void *data) {
    auto *d = static_cast<Flow_Integrand *>(data);
    // Maps [-1, 1] onto the first fraction h of the line: h = 0.2 ends at u = -0.6. The factor h
    // in the next line scales the result to that shorter piece.
    double u = (x + 1) * d->h - 1;
    out[0] = thickness_at(l, u) * l->geo.length * d->h * omega_about(l, u, d->w->section.v[0], d->w->section.v[1]);
}
double integrate_one_piece(const DWQB_Line *l, Flow_Integrand *d) {
    double s = 0;
    for (int k = 0; k < 5; ++k) {
        double f = 0;
        torsion_integrand(&f, l, kAx[k], d);
        s += kGw[k] * f;
    }
    return s;
}

// Integrand of the warping shear flow: mode 1 q/t L; mode 5 also the moment about the shear
// centre, the two resultants and q^2/t L.
void warping_flow_integrand(double *out, const DWQB_Line *l, double u, void *mode) {
    int m = *static_cast<int *>(mode);
    double s[5] = {0, 0, 0, 0, 0};
    // Pole mode 2 with a zero point places the pole at the shear centre and also returns its
    // position for the moment arm below.
    DWQB_Line_Torsion_Sample(l, 2, s, u, 0, 0, 0);
    double q = s[3], it = s[4], L = l->geo.length;
    out[0] = q * it * L;
    if (m < 3) return;
    double y, z, ty, tz;
    DWQB_Geometry_Point(u, 0, &l->geo, &y, &z);
    DWQB_Geometry_Tangent(u, 0, &l->geo, &ty, &tz);
    // Divides out the tangent's length, so only its direction enters the force components.
    double n = std::hypot(ty, tz);
    double fy = n > 0 ? q * L * ty / n : 0, fz = n > 0 ? q * L * tz / n : 0;
    out[2] = fy;
    // Moment of the flow about the pole, with the arm measured from the shear centre.
    out[1] = (y - s[1]) * fz - (z - s[2]) * fy;
    if (m >= 4) out[3] = fz;
    if (m >= 5) out[4] = q * q * it * L;
}
} // namespace

// Finds the unscaled flow along one line by integrating ordinate times thickness, then passes it
// on to the far node. Entries must arrive in an order in which the start node has already received
// the flows feeding it.
int DWQB_Warping_Flow_Entry(DWQB_Shear_Entry *e, void *work) {
    if (!e || !work || !e->line || !e->line->leaf) return 1;
    auto *w = static_cast<DWQB_Part_Pass_Work *>(work);
    DWQB_Line *l = e->line;
    double *R = l->leaf->r;
    Flow_Integrand fi{w, 1.0};
    double total = integrate_one_piece(l, &fi);
    const double uj[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int j = 0; j < 4; ++j) {
        fi.h = (uj[j] + 1) / 2;
        // Stores only the deviation from a straight run between the end values. If ordinate times
        // thickness is constant, the piece equals h times total and the deviation is zero.
        R[18 + j] = integrate_one_piece(l, &fi) - fi.h * total;
    }
    bool loop = e->flags & DWQB_ENTRY_LOOP;
    double qa, qb;
    if (!(e->flags & DWQB_ENTRY_B_TO_A)) {
        // A loop line starts from zero rather than from the sum at its node.
        qa = loop ? 0 : l->node_a->work_values[3];
        qb = qa + total;
        l->node_b->work_values[3] += qb;
    } else {
        // Walking from B to A reverses the sign, as stored flows count from A to B. With total = 5
        // and acc = 3, qa is -8 and qb is -3, so qb - qa equals total as in the forward case.
        double acc = loop ? 0 : l->node_b->work_values[3];
        double g = total + acc;
        qa = -g;
        qb = -acc;
        l->node_a->work_values[3] += g;
    }
    R[16] = qa, R[17] = qb;
    l->node_a->work |= 0x1000;
    l->node_b->work |= 0x1000;
    double lo = 0, hi = 0;
    // Twelve evenly spaced points including both ends; the range is therefore sampled, not solved
    // for.
    for (int j = -11; j <= 11; j += 2) {
        double om = omega_about(l, j / 11.0, S.shear_centre ? S.shear_centre->v[0] : 0,
                                S.shear_centre ? S.shear_centre->v[1] : 0);
        if (j == -11) lo = hi = om;
        lo = std::fmin(lo, om), hi = std::fmax(hi, om);
    }
    l->leaf->v[16] = lo, l->leaf->v[17] = hi;
    if (!w->part_range) {
        w->part_min = lo, w->part_max = hi, w->part_range = 1;
    } else {
        w->part_min = std::fmin(w->part_min, lo), w->part_max = std::fmax(w->part_max, hi);
    }
    return 1;
}

int DWQB_Part_Pass_After(DWQB_Part *p, void *work) {
    if (!p || !work) return 1;
    auto *w = static_cast<DWQB_Part_Pass_Work *>(work);
    if (!p->entries || p->entry_count <= 0) return 1;
    double keep[4];
    // The sums run on over all parts, so the starting values are kept to extract this part's share
    // by subtraction.
    std::memcpy(keep, w->sums, sizeof keep);
    // Turns the integrals into flow per unit warping moment; a zero constant yields zero flows.
    double f = w->section.v[4] != 0 ? -1 / w->section.v[4] : 0;
    int m1 = 1, m5 = 5;
    double v[5];
    for (int i = 0; i < p->entry_count; ++i) {
        DWQB_Line *l = p->entries[i].line;
        if (!l || !l->leaf) continue;
        // End values and interior deviations scale together, because the flow is linear in all
        // six.
        for (int k = 16; k < 22; ++k) l->leaf->r[k] *= f;
        DWQB_Line_Integrate(l, 1, warping_flow_integrand, &m1, v);
        l->leaf->r[27] = v[0];
    }
    // Runs after every leaf has its r[27] for the scaled flow. The loop below integrates again, so
    // the stored results reflect the flows as they stand after this call.
    DWQB_Part_Torsion_System(p);
    for (int i = 0; i < p->entry_count; ++i) {
        DWQB_Line *l = p->entries[i].line;
        if (!l || !l->leaf) continue;
        DWQB_Line_Integrate(l, 5, warping_flow_integrand, &m5, v);
        double *V = l->leaf->v;
        l->leaf->r[27] = v[0];
        V[39] = v[2], V[40] = v[3];
        w->sums[0] += v[1], w->sums[1] += v[2], w->sums[2] += v[3], w->sums[3] += v[4];
        // The flow's energy integral times the sum of the two values in slots 45 and 46, counted
        // from 0; the part and root use the same product.
        V[44] = (V[45] + V[46]) * v[4];
    }
    p->v[39] = w->sums[1] - keep[1];
    p->v[40] = w->sums[2] - keep[2];
    p->v[44] = (w->sums[3] - keep[3]) * (p->v[45] + p->v[46]);
    p->v[16] = w->part_min, p->v[17] = w->part_max;
    // Parts without a recorded range leave the root's limits alone.
    if (w->part_range && w->root_values) {
        if (!w->root_range) {
            w->root_values[16] = w->part_min, w->root_values[17] = w->part_max, w->root_range = 1;
        } else {
            w->root_values[16] = std::fmin(w->root_values[16], w->part_min);
            w->root_values[17] = std::fmax(w->root_values[17], w->part_max);
        }
    }
    return 1;
}

int DWQB_Shear_Centre_Pass(void) {
    DWQB_Part_Pass_Work w{};
    DWQB_Part *root = S.root;
    if (!root) return 1;
    // For another kind of root no part is visited, the sums stay zero and the three root values
    // below become zero.
    if (root->kind == 3 && DWQB_Part_Pass_Root_Hook(root, &w)) {
        DWQB_Visitor v{};
        v.root_hook = DWQB_Part_Pass_Root_Hook;
        v.before = DWQB_Part_Pass_Before;
        v.entry = DWQB_Warping_Flow_Entry;
        v.after = DWQB_Part_Pass_After;
        v.root_data = v.part_data = v.entry_data = &w;
        for (int i = 0; root->children && i < root->child_count; ++i)
            if (!DWQB_Visit_Part(root->children[i], &v)) break;
    }
    root->v[39] = w.sums[1];
    root->v[40] = w.sums[2];
    root->v[44] = w.sums[3] * (root->v[45] + root->v[46]);
    // Repeated because the pass has just set the root's extreme ordinates, which this call copies
    // into the shear-centre record.
    if (S.shear_centre) DWQB_Compute_Shear_Centre(root->v, S.shear_centre);
    return 1;
}
