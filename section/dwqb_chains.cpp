// Wall chains: straight runs of lines through nodes that join two nearly collinear lines, with
// their end kinds (free or supported), length less the roundings at supported ends, and mean
// thickness, for the width-to-thickness ratios of the classification.
#include "dwqb.h"
#include "num_constants.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {
DWQB_State &S = DWQB_State_Data;

// Direction of the line in the range (0, pi], the same whichever node comes first: -90 and +90
// degrees both give pi / 2, and a horizontal line gives pi.
double undirected(const DWQB_Line *l) {
    double a = std::atan2(l->node_b->z - l->node_a->z, l->node_b->y - l->node_a->y);
    a = std::fmod(a, kPi);
    if (a <= 0) a += kPi;
    return a;
}

bool same_nodes(const DWQB_Line *a, const DWQB_Line *b) {
    return (a->node_a == b->node_a && a->node_b == b->node_b) || (a->node_a == b->node_b && a->node_b == b->node_a);
}

DWQB_Node *other_node(const DWQB_Line *l, const DWQB_Node *n) { return l->node_a == n ? l->node_b : l->node_a; }

int list_index(const DWQB_Line *x) {
    int i = 0;
    for (const DWQB_Line *l = S.line_head; l; l = l->next, ++i)
        if (l == x) return i;
    return -1;
}

// The fraction of line x beyond the end of its faces at node n (largest or, in the second pass,
// smallest of the two faces and 0).
double end_fraction(const DWQB_Line *x, const DWQB_Node *n, int second_pass) {
    bool at_a = x->node_a == n;
    double q = 0;
    bool any = false;
    for (int idx : {2, 7}) {
        const DWQB_Outline_Piece &p = x->piece[idx];
        if (!(p.flags & DWQB_PIECE_DONE)) continue;
        // Face 7 runs against face 2, so its end, not its start, lies at node a.
        double u = at_a ? (idx == 2 ? p.u_start : p.u_end) : (idx == 2 ? p.u_end : p.u_start);
        // Converts u from the range -1 to 1 into a fraction of the length measured from node n: u
        // = -0.8 at node a gives 0.1.
        double f = at_a ? (u + 1) / 2 : (1 - u) / 2;
        q = any ? (second_pass ? std::fmin(q, f) : std::fmax(q, f)) : f;
        any = true;
    }
    // Faces at 0.1 and -0.05 give 0.1 in the first pass and -0.05 in the second, where the
    // negative value lengthens the chain.
    return second_pass ? std::fmin(q, 0.0) : std::fmax(q, 0.0);
}
} // namespace

// Every candidate is compared with the chain's first line f, not with its predecessor k, so small
// bends cannot add up along the run.
DWQB_Line *DWQB_Chain_Next_Line(DWQB_Line *f, DWQB_Line *k, DWQB_Node *n) {
    double df = undirected(f);
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        if (l == k || (l->node_a != n && l->node_b != n) || same_nodes(l, f)) continue;
        double d = std::fmod(std::fabs(undirected(l) - df), kPi);
        // Directions wrap at pi: angles of 0.02 and 3.12 differ by 3.10, which folds to about 0.04
        // and counts as collinear.
        if (d > kPi / 2) d = kPi - d;
        if (d < 0.1) return l;
    }
    return nullptr;
}

int DWQB_Find_Chains(int part_mode, int second_pass) {
    if (!S.line_head) return 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) l->chain = 0, l->visit = 0;
    int k = 1;
    std::vector<DWQB_Line *> members;
    for (DWQB_Line *f = S.line_head; f; f = f->next) {
        if (f->chain != 0 || f->visit) continue;
        if (!f->node_a || !f->node_b) continue;
        // Such a line belongs to no chain. Its chain number stays 0, which tells it apart from the
        // members of a kind 2 chain, which also carry -2.
        if (part_mode && f->leaf && f->leaf->kind == 2) {
            f->chain_kind = -2;
            f->visit = 1;
            continue;
        }
        f->chain = k;
        members.assign(1, f);
        DWQB_Line *ends[2];
        DWQB_Node *nodes[2];
        for (int side = 0; side < 2; ++side) {
            DWQB_Line *cur = f;
            DWQB_Node *n = side == 0 ? f->node_a : f->node_b;
            while (n->use_count == 2) {
                DWQB_Line *nx = DWQB_Chain_Next_Line(f, cur, n);
                // The check against k keeps the walk from taking a member twice.
                if (!nx || nx->chain == k || nx->visit) break;
                if (part_mode && nx->leaf && nx->leaf->kind == 2) break;
                nx->chain = k;
                members.push_back(nx);
                n = other_node(nx, n);
                cur = nx;
            }
            ends[side] = cur;
            nodes[side] = n;
        }
        DWQB_Line *r = ends[0], *s = ends[1];
        double lc = 0, ac = 0;
        for (DWQB_Line *m : members) lc += m->length, ac += m->length * m->t_mean;
        int us = nodes[0]->use_count, ue = nodes[1]->use_count;
        // Kind 0 has both ends free, 1 only the start supported, 2 only the end, and 3 both.
        int kind = us >= 2 ? (ue < 2 ? 1 : 3) : (ue > 1 ? 2 : 0);
        int o_start = r->node_a == nodes[0] ? 0 : 1, o_end = s->node_a == nodes[1] ? 0 : 1;
        double cut_start = 0, cut_end = 0;
        if (part_mode && lc > 0) {
            // Kept before any cut, so that both cut fractions refer to the same uncut chain
            // length.
            double full = lc;
            auto cut = [&](DWQB_Line *x, DWQB_Node *n, double *frac) {
                double q = end_fraction(x, n, second_pass);
                if (q == 0) return;
                double lx = x->length;
                double te = x->node_a == n ? x->t_a : x->t_b, to = x->node_a == n ? x->t_b : x->t_a;
                *frac = q * lx / full;
                lc -= q * lx;
                // Area of the removed stretch, whose thickness runs linearly from te towards to.
                // With lx = 100, q = 0.1, te = 10 and to = 20 it is 10 * (19 + 2) / 2 = 105.
                ac -= q * lx * ((2 - q) * te + q * to) / 2;
            };
            if (us >= 2) cut(r, nodes[0], &cut_start);
            if (kind == 2 || kind == 3) cut(s, nodes[1], &cut_end);
        }
        double thick, length;
        if (lc > 0) {
            length = lc;
            thick = ac / lc;
        } else {
            length = 0;
            thick = 1e-6;
        }
        // The floor keeps the thickness positive for later division.
        if (thick < 1e-6) thick = 1e-6;
        int first_idx = list_index(r), last_idx = list_index(s);
        for (DWQB_Line *l = S.line_head; l; l = l->next) {
            if (l->chain != k) continue;
            l->orient_start = o_start;
            l->orient_end = o_end;
            l->chain_first = first_idx;
            l->chain_last = last_idx;
            // Only the first line found carries the positive kind, so a chain can be picked up
            // once; for kind 0 the sign makes no difference.
            l->chain_kind = l == f ? kind : -kind;
            l->chain_t = thick;
            l->chain_length = length;
            l->cut_start = cut_start;
            l->cut_end = cut_end;
        }
        ++k;
    }
    return k - 1;
}
