// Winged-edge topology of the section: the angular order of the lines around every node, the
// connected parts, the faces bounded by the lines with their classification into closed cells
// and outline faces, and Euler's check of the counts.
#include "dwqb.h"
#include "num_constants.h"

#include <cmath>
#include <cstdlib>

namespace {
DWQB_State &S = DWQB_State_Data;
// qsort passes no context to its comparison function, so the node being sorted around is handed
// over here. Sorting is therefore not reentrant.
const DWQB_Node *g_sort_node = nullptr;
const double kTwoPi = 2 * kPi;

// Angle in [0, 2 pi) at which the line leaves node n. Any n other than node A is treated as node
// B, so n must be an end of the line. With chord angle 0 and half angle 0.5 the result is 0.5 at A
// and pi - 0.5 at B.
double direction_at(const DWQB_Line *l, const DWQB_Node *n) {
    double d = (l->node_a == n) ? l->geo.chord_angle + l->geo.half_angle
                                : l->geo.chord_angle + kPi - l->geo.half_angle;
    d = std::fmod(d, kTwoPi);
    if (d < 0) d += kTwoPi;
    // Adding 2 pi to a tiny negative angle can round to exactly 2 pi, which would sort last
    // instead of first.
    if (d >= kTwoPi) d = 0;
    return d;
}

// Shoelace term of a line's centre line from node A to node B.
double line_area_term(const DWQB_Line *l) {
    const DWQB_Line_Geometry &g = l->geo;
    // Without segments the line is its chord, and one cross product is enough. The sign follows
    // the direction A to B, which is why the face walk negates the term when it runs from B to A.
    if (g.segments <= 0) return (g.y_a * g.z_b - g.y_b * g.z_a) / 2;
    double sum = 0, y0, z0;
    DWQB_Geometry_Point(-1, 0, &g, &y0, &z0);
    for (int i = 1; i <= g.segments; ++i) {
        double y1, z1;
        DWQB_Geometry_Point(-1 + 2.0 * i / g.segments, 0, &g, &y1, &z1);
        sum += (y0 * z1 - y1 * z0) / 2;
        y0 = y1;
        z0 = z1;
    }
    return sum;
}

// Null nodes never match, so two lines that both lack a node are not taken as connected.
bool shares_node(const DWQB_Line *a, const DWQB_Line *b) {
    return (a->node_a && (a->node_a == b->node_a || a->node_a == b->node_b)) ||
           (a->node_b && (a->node_b == b->node_a || a->node_b == b->node_b));
}

// The next line and code of a face walk; false for a combination the walk cannot continue from.
bool next_outline_line(DWQB_Line *l, uint32_t q, DWQB_Line **next, uint32_t *next_q) {
    // Only the low four bits change from line to line; the tag bits pass through unchanged for the
    // whole walk.
    uint32_t tags = q & ~0xFu;
    bool left = q & DWQB_SIDE_LEFT, right = q & DWQB_SIDE_RIGHT;
    bool w8 = q & DWQB_SIDE_WING8, w4 = q & DWQB_SIDE_WING4;
    DWQB_Line *w;
    DWQB_Node *n;
    uint32_t free_q, at_b_q, at_a_q;
    // A left side is walked from A to B and leaves at B, a right side from B to A and leaves at A.
    // The first two cases turn to the previous line in angular order, the last two to the next
    // one, and each result code stays within its own pair, so a walk keeps its turning sense.
    if (left && w8) {
        w = l->wing_b_prev, n = l->node_b;
        free_q = DWQB_SIDE_RIGHT | DWQB_SIDE_WING4, at_b_q = DWQB_SIDE_RIGHT | DWQB_SIDE_WING4,
        at_a_q = DWQB_SIDE_LEFT | DWQB_SIDE_WING8;
    } else if (right && w4) {
        w = l->wing_a_prev, n = l->node_a;
        free_q = DWQB_SIDE_LEFT | DWQB_SIDE_WING8, at_b_q = DWQB_SIDE_RIGHT | DWQB_SIDE_WING4,
        at_a_q = DWQB_SIDE_LEFT | DWQB_SIDE_WING8;
    } else if (left && w4) {
        w = l->wing_b_next, n = l->node_b;
        free_q = DWQB_SIDE_RIGHT | DWQB_SIDE_WING8, at_b_q = DWQB_SIDE_RIGHT | DWQB_SIDE_WING8,
        at_a_q = DWQB_SIDE_LEFT | DWQB_SIDE_WING4;
    } else if (right && w8) {
        w = l->wing_a_next, n = l->node_a;
        free_q = DWQB_SIDE_LEFT | DWQB_SIDE_WING4, at_b_q = DWQB_SIDE_RIGHT | DWQB_SIDE_WING8,
        at_a_q = DWQB_SIDE_LEFT | DWQB_SIDE_WING4;
    } else {
        return false;
    }
    // No wing means a free end: the walk turns round and comes back along the other side of the
    // same line.
    if (!w) {
        *next = l;
        *next_q = free_q | tags;
    } else if (w->node_b == n) {
        *next = w;
        *next_q = at_b_q | tags;
    } else if (w->node_a == n) {
        *next = w;
        *next_q = at_a_q | tags;
    } else {
        return false;
    }
    return true;
}
} // namespace

// Comparison for qsort over an array of line pointers; g_sort_node must be set before the call.
// Lines with equal angles compare as 0, so their mutual order is unspecified.
int DWQB_Compare_Line_Angles(const void *a, const void *b) {
    const DWQB_Line *la = *static_cast<DWQB_Line *const *>(a);
    const DWQB_Line *lb = *static_cast<DWQB_Line *const *>(b);
    double da = direction_at(la, g_sort_node), db = direction_at(lb, g_sort_node);
    return da < db ? -1 : (da > db ? 1 : 0);
}

// Walks one face from a side of start until it returns to the same line with the same code. Each
// side passed gets start as its face and the current code as its word. Only the word of start
// receives the class here; _Winged_Edge_Structure copies it to the others afterwards.
void _Winged_Edge_Outline(DWQB_Line *start, uint32_t q0) {
    DWQB_Line *l = start;
    uint32_t q = q0;
    int k = 0;
    double f = 0;
    // a walk passes every side at most once, so it cannot take more steps than there are sides
    long limit = 0;
    for (DWQB_Line *x = S.line_head; x; x = x->next) limit += 2;
    for (long step = 0;; ++step) {
        bool left = q & DWQB_SIDE_LEFT;
        if (!(q & (DWQB_SIDE_LEFT | DWQB_SIDE_RIGHT)) || step > limit) {
            DWQB_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            S.structure_fault = 1;
            return;
        }
        DWQB_Line *&face = left ? l->left_face : l->right_face;
        uint32_t &word = left ? l->left_word : l->right_word;
        // A side belongs to exactly one face, so meeting one that is already taken means the wings
        // are inconsistent.
        if (face) {
            DWQB_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            S.structure_fault = 1;
            return;
        }
        word = q;
        face = start;
        DWQB_Line *other = left ? l->right_face : l->left_face;
        uint32_t other_word = left ? l->right_word : l->left_word;
        // k ends as the number of lines passed on one side only, because the second side of a line
        // cancels the first. The tags must agree too: start can lead one face on its left and
        // another on its right, and both then carry the same face pointer.
        if (other == start && (other_word & 0x30) == (q & 0x30))
            k -= 1;
        else
            k += 1;
        double a = line_area_term(l);
        // The sum is the signed area of the walk, and lines passed on both sides cancel. A unit
        // square whose lines run counter-clockwise gives +1 along its left sides and -1 along its
        // right sides.
        f += left ? a : -a;
        DWQB_Line *next;
        uint32_t next_q;
        if (!next_outline_line(l, q, &next, &next_q)) {
            DWQB_Message("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", l->id, q);
            DWQB_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            S.structure_fault = 1;
            return;
        }
        // The line alone is not enough to end the walk, since it may pass the other side of start
        // before the face is closed.
        if (next == start && next_q == q0) {
            uint32_t &start_word = (q0 & DWQB_SIDE_LEFT) ? start->left_word : start->right_word;
            // k == 0 means that no area is enclosed, as for a single open line (+1, -1). Testing
            // it first keeps rounding noise in f from turning such a walk into a cell.
            start_word |= (k == 0 || f < 0) ? DWQB_SIDE_OUTLINE : DWQB_SIDE_CELL;
            return;
        }
        l = next;
        q = next_q;
    }
}

// Rebuilds wings, parts and faces in that order, as the face walks rely on the wings. Returns the
// number of parts, or the argument a when there are no lines.
int _Winged_Edge_Structure(int a, int b) {
    int n_lines = 0, n_nodes = 0, n_parts = 0, n_cells = 0;
    // Old links must go first: a null wing marks a free end, and a face that is still set would
    // make the walk report an error.
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        l->wing_a_next = l->wing_a_prev = l->wing_b_prev = l->wing_b_next = nullptr;
        l->left_word = l->right_word = 0;
        l->left_face = l->right_face = nullptr;
        l->part = nullptr;
        ++n_lines;
    }
    for (DWQB_Node *n = S.node_head; n; n = n->next) ++n_nodes;
    if (n_lines == 0) return a;

    // wings: the neighbours in the angular order around every node with more than one line
    DWQB_Line *around[100];
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        // The wings at a node with a single line stay null, which next_outline_line reads as a
        // free end.
        if (n->use_count <= 1) continue;
        int cnt = 0;
        for (DWQB_Line *l = S.line_head; l && cnt < 100; l = l->next)
            if (l->node_a == n || l->node_b == n) around[cnt++] = l;
        g_sort_node = n;
        std::qsort(around, static_cast<size_t>(cnt), sizeof around[0], DWQB_Compare_Line_Angles);
        g_sort_node = nullptr;
        for (int j = 0; j < cnt; ++j) {
            // Neighbours wrap around the node: with three lines, j = 0 has next 1 and prev 2.
            // Adding cnt before the subtraction keeps the index from becoming negative.
            DWQB_Line *l = around[j], *next = around[(j + 1) % cnt], *prev = around[(j + cnt - 1) % cnt];
            if (l->node_a == n) {
                l->wing_a_next = next;
                l->wing_a_prev = prev;
            } else if (l->node_b == n) {
                l->wing_b_next = next;
                l->wing_b_prev = prev;
            } else {
                DWQB_Message("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->id, l->id);
                S.structure_fault = 1;
            }
        }
    }

    // parts: connected groups through shared nodes, each led by its first line
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        if (l->part) continue;
        l->part = l;
        ++n_parts;
        bool added = true;
        while (added) {
            added = false;
            // Lines before l already have a part when l becomes a leader, so the search can start
            // behind it.
            for (DWQB_Line *m = l->next; m; m = m->next) {
                if (m->part) continue;
                for (DWQB_Line *x = l; x; x = x->next) {
                    if (x->part == l && shares_node(x, m)) {
                        m->part = l;
                        added = true;
                        break;
                    }
                }
            }
        }
    }

    // faces
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        // A side already reached by an earlier walk is skipped, so every face is walked and
        // counted once, at its representative. For an open line the left walk also claims the
        // right side.
        if (!l->left_face) {
            _Winged_Edge_Outline(l, 0x29);
            if (l->left_word & DWQB_SIDE_CELL) ++n_cells;
        }
        if (!l->right_face) {
            _Winged_Edge_Outline(l, 0x16);
            if (l->right_word & DWQB_SIDE_CELL) ++n_cells;
        }
    }

    // the classification from each face's representative to all its lines
    const uint32_t cls = DWQB_SIDE_CELL | DWQB_SIDE_OUTLINE;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        for (int side = 0; side < 2; ++side) {
            bool right = side == 0;
            const DWQB_Line *r = right ? l->right_face : l->left_face;
            uint32_t &word = right ? l->right_word : l->left_word;
            if (!r) {
                DWQB_Message("_Winged_Edge_Structure: Line[%d,%s] nicht verknuepft.\n", l->id, right ? "rechts" : "links");
                S.structure_fault = 1;
            } else if (word & DWQB_SIDE_TAG_LEFT) {
                word |= r->left_word & cls;
            } else if (word & DWQB_SIDE_TAG_RIGHT) {
                word |= r->right_word & cls;
            }
        }
    }

    // For a consistent section nodes + cells = lines + parts: a closed square has 4 + 1 - 4 - 1 =
    // 0. A difference is only reported, and the counts are still stored and returned.
    int diff = n_nodes + n_cells - n_lines - n_parts;
    if (diff != 0) {
        DWQB_Message("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                     n_nodes, n_cells, n_lines, n_parts, diff);
    }
    S.winged_cells = n_cells;
    return n_parts;
}
