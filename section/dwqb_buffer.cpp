// The result buffer of part mode: the part tree with one group per part and one leaf per line,
// the order in which the shear walks pass each part's lines, and the leaves' outline and
// centre-line integrals summed up the tree.
#include "dwqb.h"

#include "mem_track.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;

void *realloc_buffer(void *old, int size) { return Mem_Realloc(__FILE__, __LINE__, "dwqb buffer", old, size); }

// Allocates exactly count elements, with no slack. On failure the block pointer and the capacity
// stay as they were, so the caller still holds the old array.
bool grow(void **block, int *capacity, int count, int size) {
    if (*capacity >= count) return true;
    void *p = DWQB_Buffer_Realloc(*block, count * size);
    if (!p) return false;
    *block = p;
    *capacity = count;
    return true;
}

// shear_walk sets the leaf's entries pointer when it places a line, so that pointer doubles as the
// mark for a placed line. This relies on the leaf records being zeroed at every build.
bool placed(const DWQB_Line *l) { return l->leaf && l->leaf->entries; }

bool valid_side(uint32_t word, const DWQB_Line *face) { return (word & DWQB_SIDE_CELL) && face; }

// A cell is identified by its face line together with bits 0x30 of the side word. The line alone
// is not enough, because one line can be the face of a different cell on each side.
struct Cell {
    const DWQB_Line *ref;
    uint32_t code;
    bool operator==(const Cell &o) const { return ref == o.ref && code == o.code; }
};

int line_cells(const DWQB_Line *l, Cell out[2]) {
    int n = 0;
    if (valid_side(l->left_word, l->left_face)) out[n++] = {l->left_face, l->left_word & 0x30};
    if (valid_side(l->right_word, l->right_face)) out[n++] = {l->right_face, l->right_word & 0x30};
    return n;
}

bool both_valid(const DWQB_Line *m, Cell out[2]) { return line_cells(m, out) == 2; }

bool has_cell(const Cell *cells, int n, const Cell &c) {
    for (int i = 0; i < n; ++i)
        if (cells[i] == c) return true;
    return false;
}

// Score of a start line when the part has no free end left: lines beside fewer cells first.
long start_score(const DWQB_Line *l, int placed_from, int placed_to) {
    Cell mine[2];
    int nm = line_cells(l, mine);
    // The lowest score wins, so a line that bounds no cell ranks behind the lines that do.
    if (nm == 0) return 10000001;
    // k starts with the line's own cells and grows by each distinct cell that lies across a single
    // wall from them. A line beside one cell with two neighbouring cells gets k = 3 and the score
    // 31.
    int k = nm;
    for (const DWQB_Line *m = S.line_head; m; m = m->next) {
        if (m == l) continue;
        Cell mc[2];
        if (!both_valid(m, mc)) continue;
        Cell x;
        if (has_cell(mine, nm, mc[0]))
            x = mc[1];
        else if (has_cell(mine, nm, mc[1]))
            x = mc[0];
        else
            continue;
        // A wall between the line's own two cells leads to no new cell.
        if (has_cell(mine, nm, x)) continue;
        bool seen = false;
        // Several walls can lead to the same neighbour, so x counts only if no earlier line in the
        // list already links it to one of these cells.
        for (const DWQB_Line *p = S.line_head; p != m; p = p->next) {
            Cell pc[2];
            if (!both_valid(p, pc)) continue;
            if ((pc[0] == x && has_cell(mine, nm, pc[1])) || (pc[1] == x && has_cell(mine, nm, pc[0]))) {
                seen = true;
                break;
            }
        }
        if (!seen) ++k;
    }
    long score = 10L * k + 1;
    // Cells already touched by lines placed in this part push the candidate back: with one such
    // cell a score of 31 becomes 1000031. Walks therefore start beside untouched cells first.
    int known = 0;
    for (int i = 0; i < nm; ++i) {
        bool found = false;
        for (int e = placed_from; e < placed_to && !found; ++e) {
            Cell pc[2];
            int np = line_cells(S.entries[e].line, pc);
            found = has_cell(pc, np, mine[i]);
        }
        if (found) ++known;
    }
    if (known == 2) score += 2000000;
    else if (known == 1) score += 1000000;
    return score;
}

// Places the lines of part G into the shear-entry array from index *next on; false when a line
// cannot be placed.
bool shear_walk(DWQB_Part *g, int *next, int n) {
    // Node index serves as a countdown and must hold, on entry, the number of lines still to be
    // placed at the node. Placing a line lowers it at both ends, so the walk uses the counts up.
    int part_first = *next;
    for (;;) {
        DWQB_Line *start = nullptr;
        DWQB_Node *node = nullptr;
        uint32_t flags = DWQB_ENTRY_START;
        for (int i = 0; i < g->child_count && !start; ++i) {
            DWQB_Line *l = g->children[i]->line;
            if (placed(l)) continue;
            // A count of 1 means this is the last unplaced line at the node, so everything else
            // meeting there has already been passed.
            if (l->node_a->index == 1)
                start = l, node = l->node_a;
            else if (l->node_b->index == 1)
                start = l, node = l->node_b;
        }
        // Without such a node the rest contains closed loops, and one has to be opened. The lowest
        // score decides, then the smaller count at the node.
        if (!start) {
            long best = 0;
            int best_count = 0;
            for (int i = 0; i < g->child_count; ++i) {
                DWQB_Line *l = g->children[i]->line;
                if (placed(l)) continue;
                long sc = start_score(l, part_first, *next);
                for (DWQB_Node *nd : {l->node_a, l->node_b}) {
                    if (nd->index <= 0) continue;
                    if (!start || sc < best || (sc == best && nd->index < best_count)) {
                        start = l, node = nd, best = sc, best_count = nd->index;
                    }
                }
            }
            // This is reached when all lines are placed, but also when the remaining ones have no
            // node with a positive count. The comparison of entries with n in
            // DWQB_Build_Result_Buffer reports the second case.
            if (!start) return true;
            flags = best_count == 1 ? DWQB_ENTRY_START : (DWQB_ENTRY_START | DWQB_ENTRY_LOOP);
        }
        DWQB_Line *l = start;
        DWQB_Shear_Entry *last = nullptr;
        while (l) {
            // Checked before the counts are lowered and the entry is written, so neither the array
            // bound nor a count of zero is overrun.
            if (*next >= n || l->node_a->index < 1 || l->node_b->index < 1) {
                DWQB_Message("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n", l->id);
                return false;
            }
            l->node_a->index--;
            l->node_b->index--;
            DWQB_Shear_Entry *e = &S.entries[(*next)++];
            e->line = l;
            // Marks the line as placed, which keeps the searches above and below from choosing it
            // again.
            l->leaf->entries = e;
            g->entry_count++;
            DWQB_Node *far;
            if (node == l->node_b) {
                e->flags = flags | DWQB_ENTRY_B_TO_A;
                far = l->node_a;
            } else {
                e->flags = flags | DWQB_ENTRY_A_TO_B;
                far = l->node_b;
            }
            last = e;
            DWQB_Line *cont = nullptr;
            // The walk goes on only if exactly one line is left at the far node. Three lines in a
            // row have node counts 1, 2, 2, 1 and form one walk. At a junction of three arms the
            // first walk stops at the centre, where two lines are left, and the second arrives
            // there and leaves through the third arm.
            if (far->index == 1) {
                for (int i = 0; i < g->child_count; ++i) {
                    DWQB_Line *c = g->children[i]->line;
                    if (!placed(c) && (c->node_a == far || c->node_b == far)) {
                        cont = c;
                        break;
                    }
                }
            }
            l = cont;
            node = far;
            flags = 0;
        }
        if (last) last->flags |= DWQB_ENTRY_LAST;
    }
}

void leaf_integrals(DWQB_Part *leaf) {
    DWQB_Line *l = leaf->line;
    double *v = leaf->v;
    // The integrals below are accumulated with +=, so they must start from zero.
    std::memset(v, 0, sizeof leaf->v);
    int first = 0;
    for (int i = 0; i < 10; ++i) {
        const DWQB_Outline_Piece &p = l->piece[i];
        if (!DWQB_Piece_Present(p)) continue;
        struct Chords {
            double *v;
            int *first;
            int n;
            double y0, z0, len;
        } ch{v, &first, 0, 0, 0, 0};
        DWQB_Piece_Points(
            &p,
            [](double y, double z, void *d) {
                auto *c = static_cast<Chords *>(d);
                // The first point of a piece has no predecessor, so n points give n - 1 edges and
                // the pieces are not joined to each other here.
                if (c->n++ > 0) {
                    DWQB_Add_Outline_Edge(c->v, c->first, c->y0, c->z0, y, z);
                    c->len += std::hypot(y - c->y0, z - c->z0);
                }
                c->y0 = y, c->z0 = z;
            },
            &ch);
        double len = ch.len;
        if (leaf->kind == 1) {
            int num = static_cast<int>(p.flags & 0xffff);
            bool at_a = num == 0 || num == 9, at_b = num == 4 || num == 5;
            // An end piece with a neighbouring wing line at that end is left out of the lengths in
            // v[48] and v[49]. Its edges have already gone into the outline integrals.
            if ((at_a && (l->wing_a_next || l->wing_a_prev)) || (at_b && (l->wing_b_next || l->wing_b_prev)))
                continue;
            // Pieces 0 to 3 and 9 take the right side of the line, 4 to 8 the left. Piece 2 beside
            // a valid right cell adds to v[49], otherwise to v[48].
            bool cell;
            if (num >= 10)
                cell = false;
            else if (num <= 3 || num == 9)
                cell = valid_side(l->right_word, l->right_face);
            else
                cell = valid_side(l->left_word, l->left_face);
            v[cell ? 49 : 48] += len;
        }
    }
    v[14] = std::fmin(l->t_a, l->t_b);
    v[15] = std::fmax(l->t_a, l->t_b);
    DWQB_Segment_Properties(l, &v[18], &v[19], 1.0, &v[20], &v[21], &v[23], &v[22]);

    // third moments over the centre line: five-point Gauss-Legendre on up to four sub-intervals
    static const double xi[5] = {0, 0.538469310105683, -0.538469310105683, 0.906179845938664, -0.906179845938664};
    // The weights are halved and sum to 1, so multiplying by len / ns gives the integral over one
    // sub-interval's length.
    static const double w[5] = {0.2844444444444445, 0.239314335249683, 0.239314335249683, 0.1184634425280945,
                                0.1184634425280945};
    int ns = l->geo.segments < 1 ? 1 : (l->geo.segments > 4 ? 4 : l->geo.segments);
    double len = l->geo.length;
    for (int k = 0; k < ns; ++k) {
        // Centre of sub-interval k in the range -1 to 1. With ns = 2 the centres are -0.5 and 0.5,
        // and xi / ns spans half a unit to each side.
        double c = (2.0 * k + 1) / ns - 1;
        for (int i = 0; i < 5; ++i) {
            double x = c + xi[i] / ns;
            double y, z;
            DWQB_Geometry_Point(x, 0, &l->geo, &y, &z);
            double t = l->t_mean + x * (l->t_b - l->t_a) / 2;
            double f = w[i] / ns * t * len;
            v[24] += f * y * y * y;
            v[25] += f * y * y * z;
            v[26] += f * y * z * z;
            v[27] += f * z * z * z;
        }
    }
    double tm = l->t_mean, dt = l->t_b - l->t_a;
    // Exact integral of t^3 / 3 for a thickness varying linearly along the line. With t_a = 1, t_b
    // = 3 and len = 3 it is 2 * (4 + 1) * 3 / 3 = 10.
    v[45] = tm * (tm * tm + dt * dt / 4) * len / 3;
    DWQB_Line_Joint_Torsion(l, &v[47]);
}
} // namespace

void *(*DWQB_Buffer_Realloc)(void *old, int size) = realloc_buffer;

// Builds the tree, the shear walks and the leaf integrals; false when the buffer could not grow.
int DWQB_Build_Result_Buffer(void) {
    int n = 0, m = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        ++n;
        if (l->part == l) ++m;
        // Growing the buffer may move the leaves, so the old pointers are dropped first.
        l->leaf = nullptr;
    }
    // The records are the root, the shear root, m part groups and then n leaves. With 2 parts and
    // 5 lines that makes 9, and the leaves start at index 4.
    int nparts = 2 + m + n;
    if (!grow(reinterpret_cast<void **>(&S.buffer), &S.buffer_parts, nparts, sizeof(DWQB_Part)) ||
        !grow(reinterpret_cast<void **>(&S.pointers), &S.pointer_capacity, m + n, sizeof(DWQB_Part *)) ||
        !grow(reinterpret_cast<void **>(&S.entries), &S.entry_capacity, n, sizeof(DWQB_Shear_Entry)))
        return 0;
    std::memset(S.buffer, 0, sizeof(DWQB_Part) * nparts);
    std::memset(S.pointers, 0, sizeof(DWQB_Part *) * (m + n));
    std::memset(S.entries, 0, sizeof(DWQB_Shear_Entry) * n);
    DWQB_Part *root = &S.buffer[0], *shear = &S.buffer[1];
    // All leaf pointers lie in one run, part after part. Each group points at its own slice, and
    // the shear root can later take the whole run as its children.
    DWQB_Part **part_ptrs = S.pointers, **leaf_ptrs = S.pointers + m;
    root->kind = 3;
    root->children = part_ptrs;
    shear->kind = 3;
    S.root = root;
    S.shear_root = shear;

    int parts_made = 0, leaves_made = 0, entries = 0;
    bool walk_ok = true;
    for (DWQB_Line *p = S.line_head; p && walk_ok; p = p->next) {
        if (p->part != p) continue;
        if (parts_made >= m) break;
        DWQB_Part *g = &S.buffer[2 + parts_made];
        part_ptrs[parts_made++] = g;
        root->child_count = parts_made;
        g->kind = 3;
        g->children = leaf_ptrs + leaves_made;
        for (DWQB_Line *l = S.line_head; l; l = l->next) {
            if (l->part != p) continue;
            if (leaves_made >= n) break;
            DWQB_Part *leaf = &S.buffer[2 + m + leaves_made];
            leaf_ptrs[leaves_made++] = leaf;
            g->child_count++;
            leaf->kind = l->kind == 1 ? 2 : 1;
            leaf->child_count = 1;
            leaf->line = l;
            l->leaf = leaf;
        }
        g->entries = S.entries + entries;
        // Must follow the loop above, since the walk needs every leaf of the part. It advances
        // entries, so the next part's slice begins where this one ends.
        if (!shear_walk(g, &entries, n)) {
            walk_ok = false;
            S.structure_fault = 1;
        }
    }
    // After a failed walk the shear root stays without children, so the loop over the leaves below
    // does nothing and their integrals remain zero.
    if (walk_ok) {
        shear->child_count = leaves_made;
        shear->children = leaf_ptrs;
        shear->entry_count = entries;
        shear->entries = S.entries;
    }
    if (parts_made != m || leaves_made != n || entries != n) {
        DWQB_Message("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                     "Schub-Linien)\n",
                     parts_made, leaves_made, entries, m, n, n);
        S.structure_fault = 1;
    }
    for (int i = 0; i < shear->child_count; ++i) {
        DWQB_Part *leaf = shear->children[i];
        if (leaf && (leaf->kind == 1 || leaf->kind == 2) && leaf->child_count == 1 && leaf->line) leaf_integrals(leaf);
    }
    DWQB_Sum_Part_Values(root);
    // The result 1 only says that the memory was obtained; inconsistent geometry is reported
    // through S.structure_fault.
    return 1;
}
