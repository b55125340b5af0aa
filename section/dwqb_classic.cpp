// The centre-line computation's shear flows, closed cells and warping: the cells as fundamental
// cycles of a spanning tree, first-moment tables by walks from the free ends, the unit shear
// flows closed over the cells, the shear centre, and the warping ordinate with I_w.
#include "dwqb.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {
DWQB_State &S = DWQB_State_Data;

// Result values are counted from 1, so R(23) is S.result[22]. The reference lets the steps below
// both write a result and read back one that an earlier step stored.
double &R(int n) { return S.result[n - 1]; }

// One step of a walk round a cell, from node to next along line. The line is null when no line
// joins the two nodes, so code that goes through a cell tests it before use.
struct Cell_Element {
    DWQB_Node *node, *next;
    DWQB_Line *line;
};
// These lists hold raw pointers into the section's line and node lists. DWQB_Find_Classic_Cells
// fills them and DWQB_Classic_Shear_And_Warping empties them at its end, so the warping step must
// run between the two.
std::vector<std::vector<Cell_Element>> g_cells;
std::vector<DWQB_Line *> g_cuts;  // the lines that close the cells
// Filled when close_cells solves the torsion system. It stays empty for a section without cells,
// and the warping step then makes no cell correction.
std::vector<double> g_cell_flow;  // torsional flow per cell, per unit twist

// Indices into a line's station tables. The first three hold first moments as walked from the
// ends, the last three the unit flows formed from them, which close_cells then corrects in place.
enum { T_SA, T_SB, T_SW, T_FA, T_FB, T_FC };

DWQB_Line *line_between(DWQB_Node *a, DWQB_Node *b) {
    for (DWQB_Line *l = S.line_head; l; l = l->next)
        if ((l->node_a == a && l->node_b == b) || (l->node_a == b && l->node_b == a)) return l;
    return nullptr;
}

// Simpson's rule over the eleven stations of a table (without the length factor).
double simpson(const double *f) {
    // The weights add up to 30, so a table of ones gives 30. Callers therefore multiply by length
    // / 30 to get the integral along a line.
    return f[0] + f[10] + 4 * (f[1] + f[3] + f[5] + f[7] + f[9]) + 2 * (f[2] + f[4] + f[6] + f[8]);
}

// Gives 1 when the cell walks the line from node_a to node_b and -1 otherwise. The tables run from
// node_a to node_b, so this sign turns them into the sense of the cell.
int sign_in_cell(const Cell_Element &e) { return e.node == e.line->node_a ? 1 : -1; }
} // namespace

// Searches breadth first from the first node. A line that reaches a new node joins the tree, and a
// line between two reached nodes closes a cell. A connected section with N nodes and L lines thus
// yields L - N + 1 cells. Returns the number of nodes reached; S.cell_count becomes -1 when some
// were not.
int DWQB_Find_Classic_Cells(void) {
    g_cells.clear();
    g_cuts.clear();
    std::vector<DWQB_Node *> order;
    std::vector<int> parent;
    int nodes = 0;
    // Here index is the node's position in order, and -1 marks a node not yet reached. Other
    // passes use the same field for other counts, so it is set afresh.
    for (DWQB_Node *n = S.node_head; n; n = n->next) n->index = -1, ++nodes;
    for (DWQB_Line *l = S.line_head; l; l = l->next) l->visit = 0;
    S.cell_count = 0;
    if (!nodes) return 0;
    order.push_back(S.node_head);
    parent.push_back(-1);
    S.node_head->index = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        DWQB_Node *n = order[k];
        for (DWQB_Line *l = S.line_head; l; l = l->next) {
            // Each line is handled once. Without the visit test a tree line would be met again
            // from its far end and be taken for the line that closes a cell.
            if (l->visit || (l->node_a != n && l->node_b != n)) continue;
            l->visit = 1;
            DWQB_Node *o = l->node_a == n ? l->node_b : l->node_a;
            if (o->index < 0) {
                o->index = static_cast<int>(order.size());
                order.push_back(o);
                parent.push_back(static_cast<int>(k));
                continue;
            }
            // the line closes a cell: the tree path from n up to the common ancestor, down to o,
            // and the line back to n
            std::vector<int> up, down;
            std::vector<char> on(order.size(), 0);
            for (int i = static_cast<int>(k); i >= 0; i = parent[i]) up.push_back(i), on[i] = 1;
            int lca = o->index;
            while (!on[lca]) down.push_back(lca), lca = parent[lca];
            std::vector<DWQB_Node *> path;
            for (int i : up) {
                path.push_back(order[i]);
                if (i == lca) break;
            }
            // The nodes in down were gathered from o upwards, so they are appended in reverse to
            // continue the walk from the common ancestor down to o.
            for (auto it = down.rbegin(); it != down.rend(); ++it) path.push_back(order[*it]);
            std::vector<Cell_Element> cell;
            for (size_t i = 0; i + 1 < path.size(); ++i) {
                DWQB_Line *c = line_between(path[i], path[i + 1]);
                if (!c) DWQB_Message("Chaos: keine (Zell)-Linie gefunden!\n");
                cell.push_back({path[i], path[i + 1], c});
            }
            cell.push_back({o, n, l});
            g_cells.push_back(std::move(cell));
            g_cuts.push_back(l);
        }
    }
    S.cell_count = static_cast<int>(order.size()) < nodes ? -1 : static_cast<int>(g_cells.size());
    return static_cast<int>(order.size());
}

namespace {
// Walks from the free ends that fill table k (first moments of z, of y, or of omega): the cell
// lines are cut first (walked with the start value 0), the rest is a tree walked from its ends.
void walk_tables(int k) {
    // From here index counts the lines still to be walked at a node, starting from use_count, and
    // acc1 gathers the first moments that arrive there.
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        n->index = n->use_count;
        n->acc1 = 0;
    }
    for (DWQB_Line *l = S.line_head; l; l = l->next) l->visit = 0;
    // The warping ordinate is stored per line end and not per node, so this case needs the line as
    // well as the node.
    auto coord = [k](const DWQB_Line *l, const DWQB_Node *n) {
        if (k == T_SA) return n->z_c;
        if (k == T_SB) return n->y_c;
        return n == l->node_a ? l->omega_a : l->omega_b;
    };
    auto walk = [&](DWQB_Line *l, DWQB_Node *n, bool cut) {
        DWQB_Node *far = l->node_a == n ? l->node_b : l->node_a;
        bool a_to_b = l->node_a == n;
        l->visit = a_to_b ? 1 : -1;
        // A tree line starts with what the lines already walked have brought to its node. A cut
        // line starts from 0, and close_cells later supplies the constant flow that the cut leaves
        // out.
        double s0 = (!cut && n->index == 1) ? n->acc1 : 0;
        // The coordinate is linear along the line and d is half its change, so the moment up to
        // fraction f is area * f * (c + f * d). With area 10 and a coordinate going from 4 to 0,
        // the middle station gets 15 and the end 20.
        double c = coord(l, n), d = (coord(l, far) - c) / 2;
        double v[11];
        for (int i = 0; i <= 10; ++i) {
            double f = i / 10.0;
            v[i] = l->area * f * (c + f * d) + s0;
        }
        // Tables are kept in the sense node_a to node_b. A walk from node_b is therefore stored
        // with its stations reversed and its sign changed, which lets later steps ignore the
        // walking direction.
        for (int i = 0; i <= 10; ++i) l->table[k][i] = a_to_b ? v[i] : -v[10 - i];
        far->acc1 += v[10];
        --n->index, --far->index;
    };
    // The cuts must come first. They lower the line count at both of their nodes, and without that
    // the nodes of a closed cell would not come down to one open line and the tree walk could not
    // get past them.
    for (DWQB_Line *c : g_cuts) walk(c, c->node_a, true);
    for (;;) {
        DWQB_Node *start = nullptr;
        for (DWQB_Node *n = S.node_head; n && !start; n = n->next)
            if (n->index == 1) start = n;
        if (!start) break;
        DWQB_Line *l = S.line_head;
        while (l && (l->visit || (l->node_a != start && l->node_b != start))) l = l->next;
        if (!l) {
            // No open line is left at this node although its count says one. Setting the count to
            // 0 keeps the search from picking the same node for ever.
            start->index = 0;
            continue;
        }
        walk(l, start, false);
    }
}

// Line terms of the cell systems: sign of the cell's walk times the Simpson integral of F/t.
double cell_term(const DWQB_Line *l, int sign, int table) {
    return sign * l->length / (30 * l->t_mean) * simpson(l->table[table]);
}

// Solves the cell systems for the tables given (-1: the torsion system) and closes the tables.
// Returns the closed part of the torsion constant when the torsion system is among them.
double close_cells(const int *tables, int count) {
    int n = static_cast<int>(g_cells.size());
    // The solver takes three right-hand sides, so all three exist and are zeroed even when a
    // single table is closed.
    std::vector<double> m(size_t(n) * n, 0.0), rhs[3];
    for (auto &r : rhs) r.assign(n, 0.0);
    for (int i = 0; i < n; ++i) {
        for (const Cell_Element &e : g_cells[i]) {
            if (!e.line) continue;
            DWQB_Line *l = e.line;
            int s = sign_in_cell(e);
            // The diagonal sums length / thickness round the cell. A line shared with another cell
            // enters that cell's column too, positive when both cells walk it in the same sense
            // and negative when they oppose each other.
            m[i * n + i] += l->length / l->t_mean;
            for (int j = 0; j < n; ++j) {
                if (j == i) continue;
                for (const Cell_Element &f : g_cells[j])
                    if (f.line == l) m[i * n + j] += (sign_in_cell(f) == s ? 1 : -1) * l->length / l->t_mean;
            }
            // For torsion the signed cross products add up to twice the enclosed area, wherever
            // the origin lies. A square of side 2 walked from (0,0) over (2,0) and (2,2) gives 0 +
            // 4 + 4 + 0 = 8.
            for (int c = 0; c < count; ++c)
                rhs[c][i] += tables[c] < 0 ? s * (l->node_a->y * l->node_b->z - l->node_b->y * l->node_a->z)
                                           : cell_term(l, s, tables[c]);
        }
    }
    // The torsion right-hand side is copied because the solver returns the cell flows in the same
    // arrays, and the closed torsion constant needs both.
    std::vector<double> torsion_rhs;
    for (int c = 0; c < count; ++c)
        if (tables[c] < 0) torsion_rhs = rhs[c];
    DWQB_Solve_Cells_3(m.data(), rhs[0].data(), rhs[1].data(), rhs[2].data(), n, count > 1 ? 3 : 1);
    double closed = 0;
    for (int c = 0; c < count; ++c) {
        if (tables[c] < 0) {
            g_cell_flow = rhs[c];
            // Sums twice the cell area times the cell flow. For a square of side 2 with thickness
            // 0.1 the system is 80 q = 8, so q is 0.1 and the closed part is 0.8.
            for (int i = 0; i < n; ++i) closed += torsion_rhs[i] * rhs[c][i];
            continue;
        }
        // Takes the constant cell flow off each station in the sense of the walk. A line shared by
        // two cells is corrected once for each of them.
        for (int i = 0; i < n; ++i)
            for (const Cell_Element &e : g_cells[i])
                if (e.line)
                    for (double &v : e.line->table[tables[c]]) v -= sign_in_cell(e) * rhs[c][i];
    }
    return closed;
}

} // namespace

// Warping ordinates at the line ends from the first node, closed over the cells, moved to the shear
// centre and normalised; I_w, the sectorial products, the warping ratio and i_p^2.
void DWQB_Classic_Warping(void) {
    double yp = S.ref_y, zp = S.ref_z;
    // The shear centre and the torsion constant are read from the results, so the caller must have
    // stored them before this step.
    double ym = R(23), zm = R(24), it = R(9), a_tot = 0;
    for (DWQB_Node *n = S.node_head; n; n = n->next) n->index = 0, n->acc_w = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) l->visit = 0, l->flow_sum = 0;
    // The first node starts with ordinate 0. Index 0 means not reached, 1 waiting and 2 done. A
    // node reached again over a closing line goes back to 1, but each line is walked once, so the
    // loop ends.
    S.node_head->index = 1;
    bool expanded = true;
    while (expanded) {
        expanded = false;
        for (DWQB_Node *n = S.node_head; n; n = n->next) {
            if (n->index != 1) continue;
            for (DWQB_Line *l = S.line_head; l; l = l->next) {
                if (l->visit || (l->node_a != n && l->node_b != n)) continue;
                bool from_a = l->node_a == n;
                DWQB_Node *o = from_a ? l->node_b : l->node_a;
                double w0 = n->acc_w;
                // The ordinate grows by twice the area that the radius from the centroid sweeps
                // along the line. From (1,0) to (1,2) with the centroid at the origin it grows by
                // 2.
                double w1 = w0 + (n->y - yp) * (o->z - n->z) - (n->z - zp) * (o->y - n->y);
                // Takes off the cell flow times length / thickness, so the ordinate comes back to
                // its start value after a full turn. In the square of side 2 with thickness 0.1
                // the sweep of 8 is cancelled by 0.1 * 80.
                for (size_t j = 0; j < g_cells.size() && j < g_cell_flow.size(); ++j)
                    for (const Cell_Element &e : g_cells[j])
                        if (e.line == l) {
                            double s = e.node == n ? 1 : -1;
                            w1 -= s * g_cell_flow[j] * l->length / l->t_mean;
                            if (it != 0) l->flow_sum += s * g_cell_flow[j] / it;
                            break;
                        }
                if (from_a) l->omega_a = w0, l->omega_b = w1;
                else l->omega_b = w0, l->omega_a = w1;
                o->acc_w = w1;
                o->index = 1;
                l->visit = 1;
            }
            ++n->index;
            expanded = true;
        }
    }
    // Subtracts the area-weighted mean; ordinates are linear along a line, so the mid value times
    // the area is exact. The extremes in R(37) and R(38) are rewritten on every call and hold
    // those of the last one.
    auto normalise = [&]() {
        double sum = 0;
        a_tot = 0;
        for (DWQB_Line *l = S.line_head; l; l = l->next) sum += l->area * (l->omega_a + l->omega_b) / 2, a_tot += l->area;
        double mean = a_tot != 0 ? sum / a_tot : 0;
        bool first = true;
        for (DWQB_Line *l = S.line_head; l; l = l->next) {
            l->omega_a -= mean, l->omega_b -= mean;
            double lo = std::fmin(l->omega_a, l->omega_b), hi = std::fmax(l->omega_a, l->omega_b);
            R(37) = first ? lo : std::fmin(R(37), lo);
            R(38) = first ? hi : std::fmax(R(38), hi);
            first = false;
        }
    };
    normalise();
    bool first = true;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        R(39) = first ? l->flow_sum : std::fmin(R(39), l->flow_sum);
        R(40) = first ? l->flow_sum : std::fmax(R(40), l->flow_sum);
        first = false;
    }
    double swz = 0, swy = 0, sww = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        double za = l->node_a->z - zp, zb = l->node_b->z - zp, ya = l->node_a->y - yp, yb = l->node_b->y - yp;
        double wa = l->omega_a, wb = l->omega_b;
        // Exact integral of the product of two linear functions. With constant values 3 and 2 on
        // area 1 it gives (2 * 12 + 12) / 6 = 6.
        swz += l->area * (2 * (za * wa + zb * wb) + za * wb + zb * wa) / 6;
        swy += l->area * (2 * (ya * wa + yb * wb) + ya * wb + yb * wa) / 6;
        sww += l->area * (wa * wa + wa * wb + wb * wb) / 3;
    }
    // Moves the integral of the squared ordinate from the centroid to the shear centre by the
    // sectorial products, without integrating again. Values below 1e-6 become 0, which the
    // divisions by I_w later test for.
    double iw = sww + (zm - zp) * swy + (yp - ym) * swz;
    if (std::fabs(iw) < 1e-6) iw = 0;
    double wc = (S.ref_z - zm) * swy + (ym - S.ref_y) * swz + iw;
    // The ordinates are still those about the centroid. Moving the pole adds a term linear in y
    // and z, after which the mean and the extremes must be formed again.
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        for (int e = 0; e < 2; ++e) {
            DWQB_Node *n = e ? l->node_b : l->node_a;
            double &w = e ? l->omega_b : l->omega_a;
            w += (n->y - yp) * (zm - zp) - (n->z - zp) * (ym - yp);
        }
    }
    normalise();
    // The product of the ordinate and the squared distance from the centroid is cubic along a
    // line, so Simpson's rule with one midpoint is exact. The common factor 1/12 follows where
    // R(26) is formed.
    double rr = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        const DWQB_Node *A = l->node_a, *B = l->node_b;
        double ra = A->y_c * A->y_c + A->z_c * A->z_c, rb = B->y_c * B->y_c + B->z_c * B->z_c;
        double p = A->y_c + B->y_c, q = A->z_c + B->z_c;
        rr += l->area * (2 * (l->omega_a * ra + l->omega_b * rb) + (p * p + q * q) * (l->omega_a + l->omega_b));
    }
    double given = S.supplied[29];
    if ((S.options_work & DWQB_OPT_GIVEN_IW) && given > 0 && std::fabs(iw) > 0.001) {
        // I_w goes with the square of the ordinates, so they are scaled by the root of the ratio.
        // A given 400 against a computed 100 doubles the ordinates, their extremes and the
        // sectorial products, which are linear in them.
        double f = std::sqrt(std::fabs(given / iw));
        for (DWQB_Line *l = S.line_head; l; l = l->next) l->omega_a *= f, l->omega_b *= f;
        R(37) *= f, R(38) *= f;
        swz *= f, swy *= f, rr *= f;
        iw = given;
        wc = swy * (S.ref_z - zm) + swz * (ym - S.ref_y) + given;
    }
    R(27) = swz, R(28) = swy, R(29) = wc, R(30) = iw;
    R(26) = std::fabs(iw) > 0.001 ? (rr / 12) / iw : 0;
    R(25) = std::fabs(R(1)) > 0.001 ? (R(15) + R(16)) / R(1) : 0;
}

// Steps of the centre-line computation after the moments: cells, first-moment tables, unit shear
// flows closed over the cells, the closed part of I_T, shear deformation factors, shear centre
// and extreme flows, warping and the warping flow tables.
void DWQB_Classic_Shear_And_Warping(double it_open) {
    DWQB_Find_Classic_Cells();
    // walk_tables and the warping step read these centroid coordinates, so they must be set before
    // either runs.
    for (DWQB_Node *n = S.node_head; n; n = n->next) n->y_c = n->y - S.ref_y, n->z_c = n->z - S.ref_z;
    walk_tables(T_SA);
    walk_tables(T_SB);
    double iyy = S.ref_iyy, izz = S.ref_izz, iyz = S.ref_iyz, g = 0;
    DWQB_Regularise_Inertia(&iyy, &izz, &iyz, &g);
    for (DWQB_Line *l = S.line_head; l; l = l->next)
        for (int i = 0; i <= 10; ++i) {
            double sa = l->table[T_SA][i], sb = l->table[T_SB][i];
            l->table[T_FA][i] = g * (izz * sa - iyz * sb);
            l->table[T_FB][i] = g * (iyy * sb - iyz * sa);
        }
    double closed = 0;
    // Flows of the section computed before would otherwise correct the ordinates of this one when
    // it has no cells.
    g_cell_flow.clear();
    if (S.cell_count > 0) {
        const int tables[3] = {T_FA, T_FB, -1};
        closed = close_cells(tables, 3);
    }
    if (!((S.options_work & DWQB_OPT_GIVEN_IT) && S.supplied[8] > 0)) R(9) = it_open + closed;
    double da = 0, db = 0, ma = 0, mb = 0;
    double fmin = 0, fmax = 0, qmin = 0, qmax = 0;
    bool first = true;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        double t = l->t_mean > 0 ? l->t_mean : 1, L = l->length;
        double fa2[11], fb2[11];
        for (int i = 0; i <= 10; ++i) fa2[i] = l->table[T_FA][i] * l->table[T_FA][i], fb2[i] = l->table[T_FB][i] * l->table[T_FB][i];
        da += L / 30 * simpson(fa2) / t;
        db += L / 30 * simpson(fb2) / t;
        // Signed distance of the line from the centroid, which is the lever arm of its flow. A
        // line from (3,0) to (3,4) with the centroid at the origin gives 3.
        double r = ((S.ref_z - l->node_a->z) * (l->node_b->y - l->node_a->y) -
                    (S.ref_y - l->node_a->y) * (l->node_b->z - l->node_a->z)) /
                   L;
        ma += r * L / 30 * simpson(l->table[T_FA]);
        mb += r * L / 30 * simpson(l->table[T_FB]);
        for (int k : {T_FA, T_FB})
            for (double v : l->table[k]) {
                if (first) fmin = fmax = v, qmin = qmax = v / t, first = false;
                fmin = std::fmin(fmin, v), fmax = std::fmax(fmax, v);
                qmin = std::fmin(qmin, v / t), qmax = std::fmax(qmax, v / t);
            }
    }
    if (S.ref_a != 0) R(33) = S.ref_a * db, R(34) = S.ref_a * da;
    // The moment of a unit shear force's flow about the centroid is the offset of the shear
    // centre. The two axes take opposite signs because of the sense in which r is counted.
    double ym = S.ref_y - ma, zm = S.ref_z + mb;
    R(23) = std::fabs(ym) < 1e-10 ? 0 : ym;
    R(24) = std::fabs(zm) < 1e-10 ? 0 : zm;
    R(41) = fmin, R(42) = fmax, R(43) = qmin, R(44) = qmax;
    DWQB_Classic_Warping();
    // This walk has to wait for the warping step, since it integrates the ordinates about the
    // shear centre. Without an I_w the flow table is zero.
    walk_tables(T_SW);
    for (DWQB_Line *l = S.line_head; l; l = l->next)
        for (int i = 0; i <= 10; ++i) l->table[T_FC][i] = R(30) != 0 ? l->table[T_SW][i] / R(30) : 0;
    if (S.cell_count > 0) {
        const int tables[1] = {T_FC};
        close_cells(tables, 1);
    }
    g_cells.clear();
    g_cuts.clear();
}
