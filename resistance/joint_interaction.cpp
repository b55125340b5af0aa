// M/N interaction curve of a joint (solves in the four axis directions, refined along the
// chords between neighbouring points), the governing-row text and the plain-text reports of the
// joint module. The curve is kept in a ring of reusable nodes while it is built.
#include "joint_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Tests a single bit, so other bits set in a state do not make a row or group count as inactive.
bool is_inactive(int state) { return (state & JOINTNMV_STATE_INACTIVE) != 0; }

// ---- ring of curve points ----

enum : int {
    // A node's state is either NODE_FREE or a mix of the chord bits. A finished chord is marked at
    // both of its ends, so a new point with state 0 leaves the chords on either side of it open.
    NODE_FREE = 0x8,
    NODE_CHORD_NEXT_DONE = 0x1,  // chord from this point to the next is finished
    NODE_CHORD_PREV_DONE = 0x2,  // chord from the previous point to this point is finished
};

// prev and next are positions in Ring::nodes, not pointers, so the links survive when the array
// grows and its storage moves.
struct Ring_Node {
    double N, M, Vzug;
    int state;
    int index;
    int prev, next;
};

// Two circular lists share one array: the curve points in curve order (first, count) and the
// unused nodes (free_first, free_count). A node is in exactly one of them, except between
// take_free and the link_before that follows it in insert. An empty list has head -1 and count 0.
struct Ring {
    std::vector<Ring_Node> nodes;
    int first = -1;
    int count = 0;
    int free_first = -1;
    int free_count = 0;

    // Takes a free node, growing the array by 20 when none is left.
    int take_free() {
        // The new nodes are chained into the free list one by one. The resize may throw
        // std::bad_alloc, which jointNMV_Interaction_Curve catches.
        if (free_count == 0) {
            const int base = int(nodes.size());
            nodes.resize(nodes.size() + 20);
            for (int i = base; i < base + 20; ++i) {
                nodes[i] = Ring_Node{0, 0, 0, NODE_FREE, i, i, i};
                link_free(i);
            }
        }
        // The node comes back unlinked but still marked NODE_FREE, with old links and values;
        // insert overwrites all of these.
        const int n = free_first;
        unlink(n, free_first, free_count);
        return n;
    }
    // Passing the head as `before` appends at the tail, so freed nodes are reused in the order
    // they were released. The same call starts the list when it is empty, since `before` is then
    // not read.
    void link_free(int n) {
        link_before(n, free_first, free_first, free_count);
        nodes[n].state = NODE_FREE;
    }
    // The head changes only when the list was empty. Linking before the head therefore makes n the
    // last node and leaves the start of the list where it was.
    void link_before(int n, int before, int& head, int& cnt) {
        if (cnt == 0) {
            nodes[n].prev = nodes[n].next = n;
            head = n;
        } else {
            const int p = nodes[before].prev;
            nodes[n].prev = p;
            nodes[n].next = before;
            nodes[p].next = n;
            nodes[before].prev = n;
        }
        ++cnt;
    }
    // Removing the head moves it on to the next node. The links of n itself are left stale, so a
    // caller walking the ring must read the neighbour it needs before the removal.
    void unlink(int n, int& head, int& cnt) {
        if (cnt == 1) {
            head = -1;
        } else {
            nodes[nodes[n].prev].next = nodes[n].next;
            nodes[nodes[n].next].prev = nodes[n].prev;
            if (head == n) head = nodes[n].next;
        }
        --cnt;
    }
    // Inserts a point before the node `before` (negative only for the first point).
    int insert(int before, double N, double M, double Vzug) {
        // A negative `before` is accepted only for an empty ring, and any other must name a node
        // that is in the curve; a free or out-of-range one gives -1 and changes nothing.
        if (before < 0 ? count != 0 : (before >= int(nodes.size()) || (nodes[before].state & NODE_FREE)))
            return -1;
        const int n = take_free();
        nodes[n].N = N;
        nodes[n].M = M;
        nodes[n].Vzug = Vzug;
        nodes[n].state = 0;
        // For the first point n stands in as its own neighbour; link_before does not read that
        // argument while the count is 0.
        link_before(n, before < 0 ? n : before, first, count);
        return n;
    }
    bool remove(int n) {
        // Refusing a node that is already free keeps it from being linked into the free list
        // twice, which would corrupt both counts.
        if (count == 0 || n < 0 || n >= int(nodes.size()) || (nodes[n].state & NODE_FREE)) return false;
        unlink(n, first, count);
        link_free(n);
        return true;
    }
};

// The value is |a| |b| times the sine of the angle from a to b, positive when b is turned from a
// in the sense from the N axis to the M axis: (1, 0) and (0, 1) give 1.
double cross(double aN, double aM, double bN, double bM) { return aN * bM - aM * bN; }

// Solves the model in the direction (dN, dM); false on a failed solve.
bool solve_direction(jointNMV_Model* m, jointNMV_Result* r, double dN, double dM) {
    // The direction stays in the model after the call, and r is overwritten by each solve, so
    // callers copy what they need from r before the next one.
    m->dN = dN;
    m->dM = dM;
    return jointNMV_Solve(m, r) == 1 && r->error == 0;
}

jointNMV_Curve* curve_from_ring(const Ring& ring) {
    // Header and points share one zeroed block, so a single free releases both, and the extremes
    // of an empty ring would stay 0.
    const size_t size = sizeof(jointNMV_Curve) + size_t(ring.count) * sizeof(jointNMV_Curve_Point);
    auto* block = static_cast<unsigned char*>(std::calloc(1, size));
    if (!block) return nullptr;
    auto* c = reinterpret_cast<jointNMV_Curve*>(block);
    c->count = ring.count;
    c->points = reinterpret_cast<jointNMV_Curve_Point*>(block + sizeof(jointNMV_Curve));
    int n = ring.first;
    for (int i = 0; i < ring.count; ++i) {
        const Ring_Node& node = ring.nodes[n];
        c->points[i] = {node.N, node.M, node.Vzug};
        // The first point sets both extremes. From then on a value cannot lie above the maximum
        // and below the minimum at once, so one else-if per quantity is enough.
        if (i == 0) {
            c->maxN = c->minN = node.N;
            c->maxM = c->minM = node.M;
            c->maxVzug = c->minVzug = node.Vzug;
        } else {
            if (node.N > c->maxN) c->maxN = node.N;
            else if (node.N < c->minN) c->minN = node.N;
            if (node.M > c->maxM) c->maxM = node.M;
            else if (node.M < c->minM) c->minM = node.M;
            if (node.Vzug > c->maxVzug) c->maxVzug = node.Vzug;
            else if (node.Vzug < c->minVzug) c->minVzug = node.Vzug;
        }
        n = node.next;
    }
    return c;
}

// Refines the ring of the four axis points along its chords; false on a failed solve.
bool refine(Ring& ring, jointNMV_Model* m, jointNMV_Result* r, double t, double Np, double Nm,
            double Mp, double Mm) {
    // Limits the points and, with 10 added, the passes. With 3 tension rows, 2 compression rows
    // and 1 tension group it is 10 * (3 + 2 + 1 + 0 + 4) = 100 points and at most 110 passes.
    const int pmax = 10 * (m->nT + m->nC + m->nTG + m->nCG + 4);
    // points that hardly differ (the thinning's measure below)
    const double tolN = t * std::max(std::fabs(Np), std::fabs(Nm));
    // Both tolerances scale with the larger axis capacity of their own quantity: t = 0.01 with
    // axis values 500 and -800 gives 8. This keeps N and M comparable although their units differ.
    const double tolM = t * std::max(std::fabs(Mp), std::fabs(Mm));
    auto same = [&](double N1, double M1, double N2, double M2) {
        return std::fabs(N1 - N2) <= tolN && std::fabs(M1 - M2) <= tolM;
    };
    bool full = false;
    // Each pass walks the ring once and may split each open chord once; the loop ends with the
    // first pass that inserts nothing, or when the ring is full.
    for (int pass = 0; pass < pmax + 10 && !full; ++pass) {
        bool changed = false;
        int node = ring.first;
        // The count is taken before the walk because the ring changes during it. New points go in
        // behind the walk, so they are first visited in the next pass.
        const int visits = ring.count;
        for (int v = 0; v < visits; ++v) {
            // A ring of fewer than three points has no chords left to refine.
            if (ring.count < 3) return true;
            // This refers to the vector object, not to its storage, so it stays valid when insert
            // makes the array grow.
            auto& nd = ring.nodes;
            // A, P and B are consecutive points; this visit judges the corner at P and then the
            // chord from A to P.
            const int P = node, A = nd[P].prev, B = nd[P].next;
            const double uN = nd[P].N - nd[A].N, uM = nd[P].M - nd[A].M;
            const double wN = nd[B].N - nd[P].N, wM = nd[B].M - nd[P].M;
            const double lu = std::hypot(uN, uM), lw = std::hypot(wN, wM);
            // Drops P when the sine of the turn at P is at most t, about 0.57 degrees for t =
            // 0.01. A chord of zero length passes the test too (0 <= 0), so the divisions by lu
            // further down have a nonzero divisor.
            if (std::fabs(cross(uN, uM, wN, wM)) <= lu * lw * t) {
                ring.remove(P);
                // The new chord from A to B replaces two that were nearly in line, so it is marked
                // finished at both ends and costs no further solve.
                ring.nodes[A].state |= NODE_CHORD_NEXT_DONE;
                ring.nodes[B].state |= NODE_CHORD_PREV_DONE;
                node = B;
                continue;
            }
            if (!((nd[A].state & NODE_CHORD_NEXT_DONE) && (nd[P].state & NODE_CHORD_PREV_DONE))) {
                // f is the place on the chord through which the next direction runs: 0 is A, 1 is
                // P. The midpoint is the fallback when the neighbouring chords give no better
                // estimate.
                double f = 0.5;
                // With only the four axis points the neighbouring chords are too coarse to show
                // where the curve bends, so the estimate waits for a fifth point.
                if (ring.count > 4) {
                    const int Z = nd[A].prev;
                    // The chord's unit vector h splits the neighbouring chords into a part along
                    // it (da, db) and a part across it (ca, cb).
                    const double hN = uN / lu, hM = uM / lu;
                    const double aN = nd[A].N - nd[Z].N, aM = nd[A].M - nd[Z].M;
                    const double bN = nd[B].N - nd[P].N, bM = nd[B].M - nd[P].M;
                    const double da = hN * aN + hM * aM, db = hN * bN + hM * bM;
                    const double ca = cross(hN, hM, aN, aM), cb = cross(hN, hM, bN, bM);
                    // Both neighbours must run forward along the chord and the curve must bend the
                    // same way at A and P, in the clockwise order of the axis points. Only then do
                    // their extensions meet over the chord, and the sum of slopes below is
                    // positive.
                    if (da > 0 && db > 0 && ca > 0 && cb < 0) {
                        // The neighbours extended beyond A and P form a triangle over the chord,
                        // and f is the foot of its tip. Slopes tA = 0.3 and tB = -0.1 give f = 0.1
                        // / 0.4 = 0.25, nearer to the steeper side.
                        const double tA = ca / da, tB = cb / db;
                        f = std::fabs(tB) / (tA + std::fabs(tB));
                        // Keeps the direction away from the ends, where the solve would return
                        // nearly the same point again: 0.98 becomes 0.9.
                        f = f < 0.1 ? 0.1 : (f > 0.9 ? 0.9 : f);
                    }
                }
                const double dN = (1 - f) * nd[A].N + f * nd[P].N;
                const double dM = (1 - f) * nd[A].M + f * nd[P].M;
                // One failed solve abandons the refinement, and the caller then discards the whole
                // curve.
                if (!solve_direction(m, r, dN, dM)) return false;
                // Vectors from A to the new point and from the new point to P; their turn is
                // measured against t like the corner at P above.
                const double qaN = r->N - nd[A].N, qaM = r->M - nd[A].M;
                const double pqN = nd[P].N - r->N, pqM = nd[P].M - r->M;
                // a new point that is one of the chord's ends up to the solver's rounding adds
                // nothing: the angle test alone would take the rounding for a corner
                if (same(r->N, r->M, nd[A].N, nd[A].M) || same(r->N, r->M, nd[P].N, nd[P].M) ||
                    std::fabs(cross(qaN, qaM, pqN, pqM)) <= std::hypot(qaN, qaM) * std::hypot(pqN, pqM) * t) {
                    // The solve has shown the chord to be close enough to the curve, so both ends
                    // are marked and later passes skip it.
                    nd[A].state |= NODE_CHORD_NEXT_DONE;
                    nd[P].state |= NODE_CHORD_PREV_DONE;
                } else {
                    // Inserting before P puts the point between A and P. Its state is 0, which
                    // opens both new chords, and `changed` asks for another pass to check them.
                    if (ring.insert(P, r->N, r->M, r->Vzug) < 0) return false;
                    changed = true;
                }
            }
            node = ring.nodes[P].next;
            // Tested after each visit, so the ring stops growing as soon as it reaches pmax
            // points.
            if (ring.count >= pmax) {
                full = true;
                break;
            }
        }
        // A full ring still counts as success: the curve is returned as far as it was refined, and
        // the thinning below is skipped.
        if (full) return true;
        // A pass that only removed points or finished chords leaves nothing to split, so it ends
        // the refinement too.
        if (!changed) break;
    }
    // Thinning: drop points that hardly differ from their predecessor.
    int node = ring.first;
    // The walk stops at one remaining point, so a curve whose points all coincide does not become
    // empty.
    const int visits = ring.count;
    for (int v = 0; v < visits && ring.count > 1; ++v) {
        // The predecessor is a point that has survived so far, so small steps cannot add up
        // unnoticed: with tolN = 8 and equal M, the values 100, 105, 110 lose 105, but 110 is
        // compared with 100 and stays.
        const int P = node, A = ring.nodes[P].prev;
        node = ring.nodes[P].next;
        if (std::fabs(ring.nodes[P].N - ring.nodes[A].N) <= tolN &&
            std::fabs(ring.nodes[P].M - ring.nodes[A].M) <= tolM)
            ring.remove(P);
    }
    return true;
}

// Each format begins with %s for the separator, which is empty for the first entry. Formats with a
// single number ignore b.
void append(char* buf, int len, int& used, int& entries, const char* fmt, int a, int b = 0) {
    char piece[64];
    std::snprintf(piece, sizeof piece, fmt, entries ? " " : "", a, b);
    ++entries;
    // Copies only while there is room for the terminator, so a text that is too long may be cut in
    // the middle of an entry. This relies on len being at least 1.
    for (const char* p = piece; *p && used < len - 1; ++p) buf[used++] = *p;
    buf[used] = '\0';
}

// Whether row k lies on the pivot side of the reference row of the linearisation.
bool lin_row(const jointNMV_Model* m, const jointNMV_Result* r, int k) {
    // The reference index is used unchecked here; both callers test that it is a valid row first.
    const int ref = m->ref;
    if (k == ref || is_inactive(r->tension_state[k])) return false;
    const double zr = m->tension[ref].z;
    // Only the side of the reference row counts, not the distance to the pivot. With z0 = 300 and
    // the reference at 100, rows at 200 and 400 belong and a row at 50 does not.
    return m->z0 >= zr ? m->tension[k].z >= zr : m->tension[k].z <= zr;
}

}  // namespace

// Builds the ring from four axis solves, refines it when mode is 0, and copies it into a block
// that the caller releases with jointNMV_Free_Curve. A failed solve or allocation gives null, not
// a partial curve. The model's flags, dV, dN and dM are overwritten and not restored, and r is
// left with the last solve.
jointNMV_Curve* jointNMV_Interaction_Curve(jointNMV_Model* m, jointNMV_Result* r, int mode,
                                           double tolerance) {
    if (!m || !r) return nullptr;
    // The floor keeps the angle and distance tests from demanding more than the solver's rounding
    // allows when the tolerance is zero or negative.
    const double t = std::max(tolerance, 1e-6);
    m->flags = 0;
    m->dV = 0;
    try {
        Ring ring;
        // The order +M, +N, -M, -N runs clockwise in the N/M plane; the sign tests in refine
        // depend on it.
        const double dirs[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        double Np = 0, Nm = 0, Mp = 0, Mm = 0;
        for (int i = 0; i < 4; ++i) {
            if (!solve_direction(m, r, dirs[i][0], dirs[i][1])) return nullptr;
            // Inserting before the first point appends at the end, so the ring keeps the order of
            // the directions.
            if (ring.insert(ring.count ? ring.first : -1, r->N, r->M, r->Vzug) < 0) return nullptr;
            // The axis capacities, which set the scale of the tolerances in refine.
            if (i == 0) Mp = r->M;
            if (i == 1) Np = r->N;
            if (i == 2) Mm = r->M;
            if (i == 3) Nm = r->N;
        }
        if (mode == 0 && !refine(ring, m, r, t, Np, Nm, Mp, Mm)) return nullptr;
        return curve_from_ring(ring);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

jointNMV_Curve* jointNMV_Interaction_Curve_Refined(jointNMV_Model* m, jointNMV_Result* r,
                                                   double tolerance) {
    return jointNMV_Interaction_Curve(m, r, 0, tolerance);
}

// Returns just the four axis points; the tolerance has no effect here, as only the refinement uses
// it.
jointNMV_Curve* jointNMV_Interaction_Curve_Axes(jointNMV_Model* m, jointNMV_Result* r,
                                                double tolerance) {
    return jointNMV_Interaction_Curve(m, r, 1, tolerance);
}

// Header and points are one block, so the points must not be freed separately. Null is accepted.
void jointNMV_Free_Curve(jointNMV_Curve* c) { std::free(c); }

int jointNMV_Get_Governing_Text(const jointNMV_Model* m, const jointNMV_Result* r, int first,
                                char* buf, int len, double tolerance) {
    if (!buf || len < 1) return 0;
    buf[0] = '\0';
    if (!r || !m || len < 2) return 1;
    const double t = std::max(tolerance, 1e-6);
    int used = 0, entries = 0;
    const bool nm = !(r->flags & JOINTNMV_NO_NM);
    if (nm) {
        for (int i = 0; i < r->nT; ++i) {
            if (is_inactive(r->tension_state[i])) continue;
            // With t = 0.0001 and first = 1, a first row used to 0.99995 gives "T1" and one used
            // to 0.00005 gives "-T1"; anything between is left out.
            if (r->Ut[i] >= 1 - t) append(buf, len, used, entries, "%sT%d", first + i);
            else if (r->Ut[i] <= t) append(buf, len, used, entries, "%s-T%d", first + i);
        }
        for (int k = 0; k < r->nC; ++k) {
            if (is_inactive(r->compression_state[k])) continue;
            if (r->Uc[k] >= 1 - t) append(buf, len, used, entries, "%sC%d", first + k);
            else if (r->Uc[k] <= t) append(buf, len, used, entries, "%s-C%d", first + k);
        }
    }
    if (!(r->flags & JOINTNMV_NO_V)) {
        for (int i = 0; i < r->nT; ++i)
            if (r->shear_state[i] == 0 && r->UNMV[i] >= 1 - t)
                append(buf, len, used, entries, "%sI%d", first + i);
    }
    if (nm) {
        // Groups are named by their first and last row, not by their own index: from = 0, to = 1
        // and first = 1 give "TG1-2".
        for (int g = 0; g < r->nTG; ++g)
            if (!is_inactive(r->tension_group_state[g]) && r->UTG[g] >= 1 - t)
                append(buf, len, used, entries, "%sTG%d-%d", first + m->tension_groups[g].from,
                       first + m->tension_groups[g].to);
        for (int g = 0; g < r->nCG; ++g)
            if (!is_inactive(r->compression_group_state[g]) && r->UCG[g] >= 1 - t)
                append(buf, len, used, entries, "%sCG%d-%d", first + m->compression_groups[g].from,
                       first + m->compression_groups[g].to);
    }
    const int ref = m->ref;
    // A positive force in the reference row is required because it is a divisor below.
    if ((r->flags & JOINTNMV_LINEAR) && ref >= 0 && ref < r->nT && r->Ft[ref] > 0) {
        const double h0 = std::fabs(m->z0 - m->tension[ref].z);
        const bool stiff = (r->flags & JOINTNMV_LINEAR_STIFF) != 0;
        for (int k = 0; k < r->nT; ++k) {
            if (!lin_row(m, r, k)) continue;
            const double h = std::fabs(m->z0 - m->tension[k].z);
            // A row at the height of the pivot has no lever arm, and its ratio would divide by
            // zero.
            if (h <= 0) continue;
            // Compares force per lever arm with that of the reference row. With h0 = 200, h = 100,
            // Ft[ref] = 100 and Ft[k] = 50 the ratio is 50 * 200 / (100 * 100) = 1, so the row is
            // at its limit.
            double ratio = r->Ft[k] * h0 / (r->Ft[ref] * h);
            // With stiffnesses the comparison is of Ft / K per lever arm, so a row half as stiff
            // as the reference reaches its limit at half the force.
            if (stiff) ratio = r->Ft[k] * h0 * m->tension[ref].K / (r->Ft[ref] * h * m->tension[k].K);
            if (ratio >= 1 - t) append(buf, len, used, entries, "%sL%d", first + k);
        }
    }
    return 1;
}

void jointNMV_Print_Result(FILE* f, const char* title, const jointNMV_Model* m,
                           const jointNMV_Result* r) {
    if (!f || !m || !r) return;
    if (title) std::fprintf(f, "\n %s", title);
    std::fprintf(f, "\n");
    std::fprintf(f, " konstante Schnittgroessen: N0 = %.4f, M0 = %.4f, V0 = %.4f\n", r->N0, r->M0, r->V0);
    std::fprintf(f, " veraenderliche Schnittgroessen: dN = %.4f, dM = %.4f, dV = %.4f\n", r->dN, r->dM, r->dV);
    // After an error only the loads and the error number are printed, none of the result values.
    if (r->error != 0) {
        std::fprintf(f, "*** Fehler %d ***\n", r->error);
        return;
    }
    std::fprintf(f, " Ausnutzung: U = %.4f\n", r->U);
    std::fprintf(f, " Laststeigerungsfaktor: scale = %.4f\n", r->factor);
    std::fprintf(f, " Grenzschnittgroessen: N = %.4f, M = %.4f, V = %.4f, Vzug = %.4f, Vmax = %.4f, Vmin = %.4f\n",
                 r->N, r->M, r->V_total, r->Vzug, r->Vmax, r->Vmin);
    std::fprintf(f, " Zugkraft: Ft = %.4f bei zt = %.4f\n", r->Ft_total, r->zt);
    std::fprintf(f, " Druckkraft: Fc = %.4f bei zc = %.4f\n", r->Fc_total, r->zc);
    std::fprintf(f, " Hebelarm: z = %.4f\n", r->lever);
    std::fprintf(f, " Gleichgewicht: N = %.4g, M = %.4g, V = %.4g\n", r->resN, r->resM, r->resV);
    if (r->flags & JOINTNMV_NEUTRAL_AXIS)
        std::fprintf(f, " neutrale Achse: z = %.4f, dir = %d%s\n", r->zNA, r->dir,
                     (r->flags & JOINTNMV_NEUTRAL_AXIS_AUTO) ? " (automatisch)" : "");
    const bool nm = !(r->flags & JOINTNMV_NO_NM);
    // The loops read rows from both the model and the result, so the smaller count bounds them.
    // Indices are printed from 0, without the offset that the governing text adds.
    const int nT = std::min(r->nT, m->nT), nC = std::min(r->nC, m->nC);
    if (nm) {
        for (int i = 0; i < nT; ++i) {
            const jointNMV_Tension_Row& row = m->tension[i];
            if (is_inactive(r->tension_state[i]))
                std::fprintf(f, " Zug[%d]: FtR = %.4f, z = %.4f *** inaktiv ***\n", i, row.FtR, row.z);
            else
                std::fprintf(f, " Zug[%d]: Ft = %.4f, FtR = %.4f, z = %.4f, U = %.4f\n", i, r->Ft[i],
                             row.FtR, row.z, r->Ut[i]);
        }
        for (int k = 0; k < nC; ++k) {
            const jointNMV_Compression_Row& row = m->compression[k];
            if (is_inactive(r->compression_state[k]))
                std::fprintf(f, " Druck[%d]: FcR = %.4f, z = %.4f *** inaktiv ***\n", k, row.FcR, row.z);
            else
                std::fprintf(f, " Druck[%d]: Fc = %.4f, FcR = %.4f, z = %.4f, U = %.4f\n", k, r->Fc[k],
                             row.FcR, row.z, r->Uc[k]);
        }
    } else {
        std::fprintf(f, " *** keine N/M-Ergebnisse ***\n");
    }
    if (r->flags & JOINTNMV_NO_V) {
        std::fprintf(f, " *** keine V-Ergebnisse ***\n");
    } else {
        for (int i = 0; i < nT; ++i) {
            if (r->shear_state[i])
                std::fprintf(f, " Schub[%d]: FvR = %.4f *** inaktiv ***\n", i, m->tension[i].FvR);
            else
                std::fprintf(f, " Schub[%d]: V = %.4f, FvR = %.4f, U = %.4f, UNMV = %.4f\n", i, r->V[i],
                             m->tension[i].FvR, r->Uv[i], r->UNMV[i]);
        }
    }
    if (nm) {
        for (int g = 0; g < std::min(r->nTG, m->nTG); ++g) {
            const jointNMV_Group& gr = m->tension_groups[g];
            if (is_inactive(r->tension_group_state[g]))
                std::fprintf(f, " Zuggruppe[%d]: von %d bis %d: FtR = %.4f *** inaktiv ***\n", g, gr.from, gr.to, gr.R);
            else
                std::fprintf(f, " Zuggruppe[%d]: von %d bis %d: FtR = %.4f, U = %.4f\n", g, gr.from, gr.to,
                             gr.R, r->UTG[g]);
        }
        for (int g = 0; g < std::min(r->nCG, m->nCG); ++g) {
            const jointNMV_Group& gr = m->compression_groups[g];
            if (is_inactive(r->compression_group_state[g]))
                std::fprintf(f, " Druckgruppe[%d]: von %d bis %d: FtR = %.4f *** inaktiv ***\n", g, gr.from, gr.to, gr.R);
            else
                std::fprintf(f, " Druckgruppe[%d]: von %d bis %d: FtR = %.4f, U = %.4f\n", g, gr.from, gr.to,
                             gr.R, r->UCG[g]);
        }
    }
    const int ref = m->ref;
    if ((r->flags & JOINTNMV_LINEAR) && ref >= 0 && ref < nT) {
        std::fprintf(f, " Linearisierung: von Zug[%d] nach z0 = %.4f\n", ref, m->z0);
        // The linear check is printed as a difference of products instead of the ratio used in the
        // governing text, so no force or lever arm has to be nonzero.
        const double h0 = std::fabs(m->z0 - m->tension[ref].z);
        const double K0 = m->tension[ref].K;
        for (int k = 0; k < nT; ++k) {
            if (!lin_row(m, r, k)) continue;
            const double h = std::fabs(m->z0 - m->tension[k].z);
            if (r->flags & JOINTNMV_LINEAR_STIFF) {
                const double K = m->tension[k].K;
                std::fprintf(f,
                             " Linear[%d]: Ft * h0 * K0,ini - Ft[%d] * h * Kini = %.4f * %.4f * %.4f - "
                             "%.4f * %.4f * %.4f = %.4f <= 0.0\n",
                             k, ref, r->Ft[k], h0, K0, r->Ft[ref], h, K, r->Ft[k] * h0 * K0 - r->Ft[ref] * h * K);
            } else {
                // With Ft[k] = 50, h0 = 200, Ft[ref] = 100 and h = 100 this is 10000 - 10000 = 0,
                // exactly at the limit.
                const double v = r->Ft[k] * h0 - r->Ft[ref] * h;
                std::fprintf(f, " Linear[%d]: Ft * h0 - Ft[%d] * h = %.4f * %.4f - %.4f * %.4f = %.4f", k, ref,
                             r->Ft[k], h0, r->Ft[ref], h, v);
                // The small margin is absolute and absorbs rounding at the limit, where the
                // difference is zero in theory.
                std::fprintf(f, v <= 1e-6 ? " <= 0.0\n" : " > 0.0 *** Fehler !!! ***\n");
            }
        }
    }
}

// Points are numbered from `first`; jointNMV_Print_Curve_Limits names the chords by the same
// numbers when given the same value.
void jointNMV_Print_Curve(FILE* f, const char* title, const jointNMV_Curve* c, int first) {
    if (!f || !c) return;
    if (title) std::fprintf(f, "\n %s M/N-Interaktion:\n", title);
    else std::fprintf(f, "\n M/N-Interaktion:\n");
    std::fprintf(f, " minN = %.4f, minM = %.4f, minVzug = %.4f\n", c->minN, c->minM, c->minVzug);
    std::fprintf(f, " maxN = %.4f, maxM = %.4f, maxVzug = %.4f\n", c->maxN, c->maxM, c->maxVzug);
    for (int i = 0; i < c->count; ++i)
        std::fprintf(f, " %3d: N = %.4f, M = %.4f, Vzug = %.4f\n", first + i, c->points[i].N, c->points[i].M,
                     c->points[i].Vzug);
}

// Solves again through the middle of each chord and prints what governs there. The model's flags,
// dV, dN and dM and the whole result are overwritten. A failed solve is reported in its own line
// and the loop goes on, so 1 means only that the arguments were present.
int jointNMV_Print_Curve_Limits(FILE* f, const char* title, const jointNMV_Curve* c,
                                jointNMV_Model* m, jointNMV_Result* r, int first) {
    if (!f || !c || !m || !r) return 0;
    m->flags = 0;
    m->dV = 0;
    if (title) std::fprintf(f, "\n %s M/N-Interaktion-Limits:\n", title);
    else std::fprintf(f, "\n M/N-Interaktion-Limits:\n");
    for (int i = 0; i < c->count; ++i) {
        // The modulo closes the curve: of four points, the last chord runs from index 3 back to 0.
        const int j = (i + 1) % c->count;
        std::fprintf(f, " %3d-%3d: ", first + i, first + j);
        // The sum of the end points is twice the chord's midpoint and so has its direction: (0,
        // 100) and (200, 0) give (200, 100).
        m->dN = c->points[i].N + c->points[j].N;
        m->dM = c->points[i].M + c->points[j].M;
        if (jointNMV_Solve(m, r) == 1 && r->error == 0) {
            char text[200];
            // Uses a fixed tolerance, independent of the one the curve was built with; entries
            // beyond the 200 characters are cut.
            jointNMV_Get_Governing_Text(m, r, first, text, sizeof text, 1e-4);
            std::fprintf(f, "%s", text);
        } else {
            std::fprintf(f, "*** Fehler %d ***", r->error);
        }
        std::fprintf(f, "\n");
    }
    return 1;
}

// Gives the whole part of e, negated when a lies below x and negated once more in mode 2; a equal
// to x gives 0. With a = 5, x = 10 and e = 1 the result is -1, and in mode 2 it is 1. An e between
// -1 and 1 gives 0.
int jointNMV_Side_Sign(double a, int mode, double x, double e) {
    if (a == x) return 0;
    int s = int(e);  // truncated towards zero
    if (a < x) s = -s;
    if (mode == 2) s = -s;
    return s;
}

// Sums over the tension rows on the side of x that dir points to and the compression rows on the
// other side. Each output may be null; those given are zeroed before the model is checked. With
// dir = 0 no row takes part, the sums are 0 and the return is still 1.
int jointNMV_Axis_Stiffness_Sums(const jointNMV_Model* m, double x, int dir, double* S2,
                                 double* S1z, double* k) {
    if (S2) *S2 = 0;
    if (S1z) *S1z = 0;
    if (k) *k = 0;
    if (!m) return 0;
    double s1 = 0, s1z = 0, s2 = 0;
    // The sums satisfy s2 = s1z - x * s1. One row with K = 2 and z = 300 at x = 100 gives s1 =
    // 400, s1z = 120000 and s2 = 80000.
    auto add = [&](double z, double K) {
        s1 += K * (z - x);
        s1z += K * z * (z - x);
        s2 += K * (z - x) * (z - x);
    };
    for (int i = 0; i < m->nT; ++i) {
        const jointNMV_Tension_Row& row = m->tension[i];
        if ((row.flags & JOINTNMV_ROW_OFF) || row.z == x) continue;
        if ((dir > 0 && row.z > x) || (dir < 0 && row.z < x)) add(row.z, row.K);
    }
    for (int c = 0; c < m->nC; ++c) {
        const jointNMV_Compression_Row& row = m->compression[c];
        // Same filter as for tension with the sides exchanged; a row exactly at x has no lever arm
        // and would add nothing.
        if ((row.flags & JOINTNMV_ROW_OFF) || row.z == x) continue;
        if ((dir > 0 && row.z < x) || (dir < 0 && row.z > x)) add(row.z, row.K);
    }
    if (S2) *S2 = s2;
    if (S1z) *S1z = s1z;
    if (k) {
        // In the example above k = -400 / 100 = -4. At x = 0 the quotient is replaced by 0 or by a
        // large finite value with the sign of s1, so the caller gets no infinity.
        if (x != 0) *k = -s1 / x;
        else *k = s1 == 0 ? 0.0 : (s1 > 0 ? 1e10 : -1e10);
    }
    return 1;
}
