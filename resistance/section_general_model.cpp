// Builds the general section model of the engine's current section: every line's outline as a
// polygon area in m with a curve "DWQB", the warping fitted as one initial strain plane per area
// and handed over free of resultant with the energy of the warping ordinate.
#include "section_general_model.h"

#include "steel_grades.h"
#include "strain.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Turns the current section into a general model and caches it in two slots: slot 0 for the
// default law, slot 1 for a law given by a five-value key. A build creates the model, adds a
// curve, a group and an outline polygon per line, fits a plane to the line's warping, and finally
// balances and scales these planes over the whole section. One build record carries counters and
// warping sums through these steps, so their order matters. A slot remembers the section serial it
// was built for, and a model from another section is released instead of being returned.
DWQB_Model_Slot DWQB_Model_Slots[2];
// The key slot 1 was last requested with: yield stress, modulus, limit strain, a factor on the
// second slope and the reference factor. It outlives a release of the slot, so an equal key with
// an empty slot leads to a rebuild.
double DWQB_Model_Key[5] = {0, 0, 150, 0.0001, 0};
XMasque_Law DWQB_Default_Law;

namespace {
DWQB_State &S = DWQB_State_Data;

bool default_law_built = false;

// Gates the two getters for slot 1; the build function itself does not ask.
bool part_mode() { return (S.table.options & DWQB_OPT_PART_MODE) || S.general_model_switch; }

// The engine's default law: grade "S235 (St37)" at the section's largest wall thickness, f_y / 1.1.
void fill_default_law() {
    // Cleared first, so a missing grade record leaves a law of zeros.
    std::memset(&DWQB_Default_Law, 0, sizeof DWQB_Default_Law);
    const Steel_Grade_Record *g = Grade_Get_Record(5);
    if (!g) return;
    double t = S.elastic ? S.elastic->v[21] : 0;
    // The factor is 1/1.1: a yield strength of 240 becomes 218.18, and the second slope below is
    // then 218.18 / 150 = 1.4545.
    double fyd = Grade_Yield_Strength(5, t) * 0.9090909090909091;
    XMasque_Fill_Bilinear_Law(g->E, fyd, 150, fyd / 150, &DWQB_Default_Law);
}

// Takes cm and stores m. A node the model refuses is freed here; once accepted it is left to the
// model.
XMasque_Node *add_node(DWQB_Model_Build_Data *d, double y, double z) {
    XMasque_Node *n = XMasque_New_Node(d->node_counter + 1, y * 0.01, z * 0.01);
    if (!n) return nullptr;
    ++d->node_counter;
    if (!XMasque_Model_Add_Node(d->model, n)) {
        XMasque_Free_Node(n);
        return nullptr;
    }
    return n;
}

// The edge goes to the model first and then to the current group, so the group must be set before
// the first edge is added.
bool add_edge(DWQB_Model_Build_Data *d, XMasque_Node *from, XMasque_Node *to) {
    XMasque_Edge *e = XMasque_New_Edge(d->edge_counter + 1, from, to, 0);
    if (!e) return false;
    ++d->edge_counter;
    if (!XMasque_Model_Add_Edge(d->model, e)) {
        XMasque_Free_Edge(e);
        return false;
    }
    return XMasque_Group_Add_Item(d->group, e) != 0;
}

// The polygon of one outline piece, sharing its start with the end of the piece before.
void add_piece(DWQB_Model_Build_Data *d, const DWQB_Outline_Piece *p) {
    // The piece's parameter runs from -1 to 1 in n equal steps: 4 segments give n = 8 and a step
    // of 0.25. At least one step is made, even for zero segments.
    int n = 2 * p->segments;
    if (n < 1) n = 1;
    const float h = static_cast<float>(2.0 / n);
    double py, pz;
    DWQB_Line_Point(-1, p, &py, &pz);
    for (int k = 1; k <= n; ++k) {
        // The last step uses exactly 1.0, so rounding in the float step cannot shift the end point
        // that the next piece continues from.
        double s = k == n ? 1.0 : k * static_cast<double>(h) - 1, cy, cz;
        DWQB_Line_Point(s, p, &cy, &cz);
        // Only the first piece of an outline creates its start node; later pieces go on from the
        // last node, which keeps the polygon connected.
        if (!d->first_node) {
            XMasque_Node *first = add_node(d, py, pz);
            if (!first) return;
            d->first_node = d->last_node = first;
        }
        if (d->last_node) {
            XMasque_Node *c = add_node(d, cy, cz);
            if (!c || !add_edge(d, d->last_node, c)) return;
            d->last_node = c;
        }
        py = cy, pz = cz;
    }
}

// The engine's line values are numbered from 1; this view reads value k as v[k - 1] without
// forming a pointer before the array.
struct One_Based {
    const double *v;
    double operator[](int k) const { return v[k - 1]; }
};

// The plane p0 + p1 y + p2 z fitted by least squares to the line's warping ordinate about the
// reference point, its moments added to the build data; the plane in the model's units.
void warping_plane(DWQB_Model_Build_Data *d, const DWQB_Part *leaf, XMasque_Strain_Plane *plane) {
    // Zeroed first, because a singular fit returns early: such a line has no initial strain and
    // adds nothing to the sums.
    std::memset(plane, 0, sizeof *plane);
    const One_Based V{leaf->v};  // V[k] is value k
    const double yr = d->y_ref, zr = d->z_ref;
    // Moving the reference point changes the ordinate w to w + k + zr y - yr z; the next three
    // lines are the integrals of that ordinate times 1, y and z.
    const double k = leaf->r[3] * yr - leaf->r[2] * zr;
    const double w0 = V[29] + k * V[19] + zr * V[20] - yr * V[21];
    const double wy = V[30] + k * V[20] + zr * V[22] - yr * V[23];
    const double wz = V[31] + k * V[21] + zr * V[23] - yr * V[24];
    const double A = V[1], Sy = V[2], Sz = V[3], Iyy = V[4], Iyz = V[5], Izz = V[6];
    // Eliminates p0 from the three normal equations and solves the remaining two by determinants.
    // With A = 2, Iyy = 8, Izz = 2, other area values 0, w0 = 4 and wy = 16, this gives p1 = 2, p2
    // = 0 and p0 = 2.
    const double d1 = A * Iyy - Sy * Sy, d2 = A * Iyz - Sy * Sz, d3 = A * Izz - Sz * Sz;
    const double det = d1 * d3 - d2 * d2;
    if (det == 0) return;
    const double q1 = A * wy - Sy * w0, q2 = A * wz - Sz * w0;
    const double p1 = (d3 * q1 - d2 * q2) / det, p2 = (d1 * q2 - d2 * q1) / det;
    const double p0 = A != 0 ? (w0 - Sy * p1 - Sz * p2) / A : 0;
    // Sums the integral of the squared ordinate itself; b takes the same integral for the fitted
    // plane. The hand-over later compares the two.
    d->a += V[32] + 2 * k * V[29] + 2 * zr * V[30] - 2 * yr * V[31] + k * k * V[19] + 2 * k * zr * V[20] -
            2 * k * yr * V[21] + zr * zr * V[22] - 2 * yr * zr * V[23] + yr * yr * V[24];
    d->b += A * p0 * p0 + Iyy * p1 * p1 + Izz * p2 * p2 + 2 * (Sy * p0 * p1 + Sz * p0 * p2 + Iyz * p1 * p2);
    // The resultant and the two moments of the fitted planes, summed over the lines so that the
    // hand-over can cancel them.
    d->s0 += A * p0 + Sy * p1 + Sz * p2;
    d->s1 += Sy * p0 + Iyy * p1 + Iyz * p2;
    d->s2 += Sz * p0 + Iyz * p1 + Izz * p2;
    // The ordinate is in cm2 and its gradients are in cm, which gives 0.0001 and 0.01 for the
    // change to m2 and m.
    plane->e0 = p0 * 0.0001, plane->ky = p1 * 0.01, plane->kz = p2 * 0.01;
    plane->option = 0x10000;
}

// Leaves the slot empty, neither holding a model nor marked as failed, so a later request may
// build again.
void release_slot(DWQB_Model_Slot &s) {
    if (s.model) XMasque_Release_Model(s.model);
    s.model = nullptr;
    s.failed = 0;
}

// The tolerance is absolute: 23.5 and 23.500000001 count as the same key.
bool keys_equal(const double *a, const double *b) {
    for (int i = 0; i < 5; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-8) return false;
    return true;
}
}  // namespace

// An empty slot is not stale. A stale one is emptied as a side effect, so just the first caller
// gets true and the next request finds a slot ready for a build.
bool DWQB_Model_Slot_Stale(DWQB_Model_Slot &slot) {
    if ((!slot.model && !slot.failed) || slot.serial == DWQB_Section_Serial()) return false;
    std::fprintf(stderr, "section engine: a general model of an earlier section was not released "
                         "(model release hook not wired); no plastic values are given\n");
    release_slot(slot);
    return true;
}

// Has the engine drop both models through its release hook; without this call, old models are
// caught by the serial check alone.
void DWQB_Register_General_Models(void) { DWQB_Set_Model_Release_Hook(DWQB_Release_General_Models); }

void DWQB_Release_General_Models(void) {
    release_slot(DWQB_Model_Slots[0]);
    release_slot(DWQB_Model_Slots[1]);
}

int DWQB_Model_Root_Hook(DWQB_Part *root, void *data) {
    if (!root || !data) return 1;
    auto *d = static_cast<DWQB_Model_Build_Data *>(data);
    ++d->group_counter;
    d->model = XMasque_New_Model(d->group_counter, 0);
    return d->model != nullptr;
}

// Returns 1 when there is nothing to do and 0 when an object could not be created or registered.
// Objects the model refuses are freed here.
int DWQB_Model_Add_Line(DWQB_Shear_Entry *e, void *data) {
    auto *d = static_cast<DWQB_Model_Build_Data *>(data);
    if (!e || !e->line || !d) return 1;
    DWQB_Line *l = e->line;
    ++d->curve_counter;
    XMasque_Curve *curve = XMasque_New_Curve(l->id, 2, "DWQB", d->law);
    if (!curve) return 0;
    if (!XMasque_Model_Add_Curve(d->model, curve)) {
        XMasque_Free_Curve(curve);
        return 0;
    }
    // Curve and group carry the line's id, which is what the lookup by line id relies on.
    XMasque_Group *g = XMasque_New_Group(l->id, curve);
    if (!g) return 0;
    if (!XMasque_Model_Add_Group(d->model, g)) {
        XMasque_Free_Group(g);
        return 0;
    }
    d->group = g;
    // Such a line keeps its curve and an empty group but gets no polygon and no initial strain.
    if (!l->leaf || l->leaf->kind == 2) return 1;
    // Reset per line; otherwise this outline would be chained to the polygon of the line before.
    d->first_node = d->last_node = nullptr;
    for (const DWQB_Outline_Piece &p : l->piece)
        if (DWQB_Piece_Present(p)) add_piece(d, &p);
    // Closes the polygon from the last node back to the first.
    if (d->first_node && d->last_node && !add_edge(d, d->last_node, d->first_node)) return 0;
    XMasque_Strain_Plane plane;
    warping_plane(d, l->leaf, &plane);
    XMasque_Set_Group_Prestrain(g, &plane);
    return 1;
}

// Needs the sums of the visited lines, so it must run after them. It adds one common plane to the
// groups to cancel the resultant, then scales the planes to the energy of the ordinate.
int DWQB_Warping_Hand_Over(DWQB_Part *root, void *data) {
    auto *d = static_cast<DWQB_Model_Build_Data *>(data);
    if (!root || !d || !d->model) return 1;
    const One_Based V{root->v};
    const double n[3][3] = {{V[1], V[2], V[3]}, {V[2], V[4], V[5]}, {V[3], V[5], V[6]}};
    auto det3 = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double det = det3(n);
    const int groups = XMasque_Group_Count(d->model);
    double b = d->b;
    if (det != 0) {
        const double s[3] = {d->s0, d->s1, d->s2};
        double x[3];
        for (int c = 0; c < 3; ++c) {
            double m[3][3];
            std::memcpy(m, n, sizeof m);
            for (int r = 0; r < 3; ++r) m[r][c] = s[r];
            // Cramer's rule for n x = -s. With n = diag(4, 8, 2) and s = (8, 0, 0), x0 = -2, and
            // the resultant 8 + 4 * (-2) vanishes.
            x[c] = -det3(m) / det;
        }
        for (int i = 0; i < groups; ++i) {
            XMasque_Group *g = XMasque_Group_At(d->model, i);
            if (!g) continue;
            XMasque_Strain_Plane p = g->plane;
            p.e0 += 0.0001 * x[0], p.ky += 0.01 * x[1], p.kz += 0.01 * x[2];
            XMasque_Set_Group_Prestrain(g, &p);
        }
        // The full change is 2 s x + x n x; since n x = -s, it shrinks to s x. In the example
        // above, b = 20 drops to 20 - 16 = 4.
        b = d->b + (d->s0 * x[0] + d->s1 * x[1] + d->s2 * x[2]);
    }
    // Skips the scaling when the energies already agree, or when b is so small beside a that the
    // quotient would blow up. For a = 9 and b = 4 the factor is 1.5, and a zero resultant stays
    // zero under it.
    if (std::fabs(b - d->a) > 1e-8 * (std::fabs(d->a) + std::fabs(b)) && std::fabs(b) > 1e-8 * std::fabs(d->a)) {
        const double f = std::sqrt(std::fabs(d->a / b));
        for (int i = 0; i < groups; ++i) {
            XMasque_Group *g = XMasque_Group_At(d->model, i);
            if (!g) continue;
            XMasque_Strain_Plane p = g->plane;
            p.e0 *= f, p.ky *= f, p.kz *= f;
            XMasque_Set_Group_Prestrain(g, &p);
        }
    }
    return 1;
}

// A null law selects the default law and slot 0, any other law slot 1. The solver mode is changed
// for the build and put back on both ways out.
int DWQB_Build_General_Model(const XMasque_Law *law) {
    const int32_t mode = XSolve_Get_Mode();
    XSolve_Set_Mode(mode | 0x10000);
    const int slot = law ? 1 : 0;
    if (!law) {
        if (!default_law_built) {
            default_law_built = true;
            DWQB_Model_Slots[0].failed = 0;
            fill_default_law();
        }
        law = &DWQB_Default_Law;
    }
    DWQB_Model_Slot &sl = DWQB_Model_Slots[slot];
    // The old model goes before the new build starts, so after a failure the slot holds no model.
    release_slot(sl);
    sl.serial = DWQB_Section_Serial();
    DWQB_Model_Build_Data d{};
    d.law = law;
    if (S.shear_centre) d.y_ref = S.shear_centre->v[0], d.z_ref = S.shear_centre->v[1];
    DWQB_Visitor vis{};
    vis.root_hook = DWQB_Model_Root_Hook;
    vis.entry = DWQB_Model_Add_Line;
    vis.final_hook = DWQB_Warping_Hand_Over;
    vis.root_data = vis.entry_data = &d;
    bool ok = false;
    DWQB_Part *root = S.root;
    if (root && root->kind == 3 && DWQB_Model_Root_Hook(root, &d) && d.model) {
        ok = true;
        for (int i = 0; ok && root->children && i < root->child_count; ++i)
            ok = DWQB_Visit_Part(root->children[i], &vis) != 0;
        // Runs last, once the children have filled the warping sums, and only if they succeeded.
        ok = ok && DWQB_Warping_Hand_Over(root, &d);
    }
    if (!ok) {
        if (d.model) XMasque_Release_Model(d.model);
        // The mark stops the getters from repeating a build that failed for this section;
        // releasing the slot clears it.
        sl.failed = 1;
        XSolve_Set_Mode(mode);
        return 0;
    }
    XMasque_Prepare_Model(d.model, 0);
    sl.model = d.model;
    XSolve_Set_Mode(mode);
    return 1;
}

XMasque_Model *DWQB_Get_General_Model(const double *k) {
    if (!k || !part_mode()) return nullptr;
    DWQB_Model_Slot &sl = DWQB_Model_Slots[1];
    if (DWQB_Model_Slot_Stale(sl)) return nullptr;
    // A new key discards the old model and is stored before the build, so a failure is remembered
    // for this key too.
    if (!keys_equal(k, DWQB_Model_Key)) {
        release_slot(sl);
        std::memcpy(DWQB_Model_Key, k, sizeof DWQB_Model_Key);
    } else {
        if (sl.failed) return nullptr;
        if (sl.model) return sl.model;
    }
    const double limit = k[2] > 0 ? k[2] : 150;
    XMasque_Law law;
    // With k[0] = 23.5, limit 150 and k[3] = 0.0001, the yield stress is 235 and the second slope
    // 235000 / 150 * 0.0001 = 0.157. If the law cannot be filled, the slot stays empty and is not
    // marked as failed.
    if (!XMasque_Fill_Bilinear_Law(k[1] * 10, k[0] * 10, limit, k[0] * 10 * 1000 / limit * k[3], &law)) return nullptr;
    if (!DWQB_Build_General_Model(&law) || !sl.model || sl.failed) return nullptr;
    XMasque_Reference_Setting ref;
    // Needed just after a build, as a model returned from the cache was set up with the same k[4].
    // The option bit is on only for a positive factor.
    if (XMasque_Get_Reference(sl.model, &ref)) {
        ref.factor = k[4];
        ref.option = k[4] > 0 ? (ref.option | 0x1) : (ref.option & ~0x1);
        XMasque_Set_Reference(sl.model, &ref);
    }
    return sl.model;
}

// Does not build: it returns slot 1's model if there is one for the current section, so callers
// must expect null.
XMasque_Model *DWQB_Cached_General_Model(void) {
    DWQB_Model_Slot &sl = DWQB_Model_Slots[1];
    if (!part_mode() || DWQB_Model_Slot_Stale(sl)) return nullptr;
    return !sl.failed ? sl.model : nullptr;
}

XMasque_Group *DWQB_Find_Model_Group(const XMasque_Model *model, int line_id) {
    return model ? XMasque_Find_Group(model, line_id) : nullptr;
}
