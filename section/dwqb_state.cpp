// The engine's one state: the node and line lists with their free lists, the table form of the
// section, the input operations and lookups, and the section builder's key helpers.
#include "dwqb.h"

#include "mem_track.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

DWQB_State DWQB_State_Data;

namespace {
void *malloc_record(int size) { return Mem_Malloc(__FILE__, __LINE__, "dwqb", size); }
DWQB_State &S = DWQB_State_Data;
// Grows with every DWQB_Clear, so a changed value tells a holder of line or node pointers that
// they belong to an emptied section.
unsigned section_serial = 0;
} // namespace

unsigned DWQB_Section_Serial(void) { return section_serial; }

// Replaceable source of node and line records. It is asked only when the free list is empty, and a
// null result becomes DWQB_ERR_NO_MEMORY. Records are recycled through the free lists and not
// released here.
void *(*DWQB_Record_Alloc)(int size) = malloc_record;

// Empties the section without releasing its records: each list is put whole in front of its free
// list by one link at the tail. Old pointers therefore still point at memory, but the records will
// be reused for other nodes and lines.
void DWQB_Clear(void) {
    S.error = 0;
    ++section_serial;
    if (S.line_head) {
        S.line_tail->next = S.line_free;
        S.line_free = S.line_head;
    }
    if (S.node_head) {
        S.node_tail->next = S.node_free;
        S.node_free = S.node_head;
    }
    S.line_head = S.line_tail = nullptr;
    S.node_head = S.node_tail = nullptr;
    // The cached line now lies in the free list; if kept, DWQB_Find_Line could still return it for
    // its old id.
    S.cache_id = 0;
    S.cache_line = nullptr;
    // the parts point at lines of the emptied section
    S.root = S.shear_root = nullptr;
    DWQB_Hook_Release();
    DWQB_Release_Section_Models();
}

// Goes beyond DWQB_Clear by also blanking the table's name, options and counts and the stored
// results. The table's arrays keep their contents, which the zero counts make meaningless.
void DWQB_Reset(void) {
    DWQB_Clear();
    std::memset(S.table.name, 0, sizeof S.table.name);
    S.table.name[0] = ' ';
    S.table.unread[0] = S.table.unread[1] = S.table.unread[2] = -1;
    S.table.options = 0;
    S.table.line_count = 0;
    S.table.node_count = 0;
    std::memset(S.result, 0, sizeof S.result);
    S.cell_count = 0;
}

// Appends at the tail, so the list keeps the order of input, which DWQB_Fill_Tables later uses for
// its indices. Ids are not checked for duplicates. Returns null when no record can be had.
DWQB_Node *DWQB_Add_Node(int id, double y, double z) {
    DWQB_Node *n = S.node_free;
    if (n) {
        S.node_free = n->next;
    } else {
        n = static_cast<DWQB_Node *>(DWQB_Record_Alloc(static_cast<int>(sizeof(DWQB_Node))));
        if (!n) {
            // the section misses a node: the computation must not run on it
            S.error = DWQB_ERR_NO_MEMORY;
            return nullptr;
        }
        // A fresh record has undefined contents, and acc_w is read just below before the memset.
        // In a recycled record the old acc_w survives on purpose of that same save and restore.
        n->acc_w = 0;
    }
    double keep_w = n->acc_w;
    std::memset(n, 0, sizeof *n);
    n->acc_w = keep_w;
    n->id = id;
    n->y = y;
    n->z = z;
    n->prev = S.node_tail;
    if (S.node_tail)
        S.node_tail->next = n;
    else
        S.node_head = n;
    S.node_tail = n;
    return n;
}

// The nodes must already exist. The line is linked into the list before they are looked up, so
// after an unknown node the function returns 0 with S.error set while the line stays listed, with
// a null end and without computed geometry.
int DWQB_Add_Line(int id, int kind, int node_a, int node_b, const DWQB_Line_Params *params) {
    DWQB_Line *l = S.line_free;
    if (l) {
        S.line_free = l->next;
    } else {
        l = static_cast<DWQB_Line *>(DWQB_Record_Alloc(static_cast<int>(sizeof(DWQB_Line))));
        if (!l) {
            S.error = DWQB_ERR_NO_MEMORY;
            return 0;
        }
    }
    std::memset(l, 0, sizeof *l);
    for (auto &p : l->piece) p.flags = DWQB_PIECE_EMPTY;
    // A cosine of 1 with the zeroed sine describes the unturned direction, which holds until
    // DWQB_Set_Line_Geometry fills the record.
    l->geo.cos_a = 1.0;
    l->geo.tolerance = 0.001;
    l->prev = S.line_tail;
    if (S.line_tail)
        S.line_tail->next = l;
    else
        S.line_head = l;
    S.line_tail = l;

    DWQB_Line_Params p{};
    if (params) p = *params;
    l->id = id;
    l->kind = kind;
    l->t_a = p.t_a;
    l->t_b = p.t_b;
    l->cut_a = p.cut_a;
    l->cut_b = p.cut_b;
    l->r_a_pos = p.r_a_pos;
    l->r_a_neg = p.r_a_neg;
    l->r_b_pos = p.r_b_pos;
    l->r_b_neg = p.r_b_neg;
    l->t_mean = (p.t_a + p.t_b) / 2.0;
    double sagitta = p.sagitta;
    l->geo.sagitta = sagitta;
    // The walk goes on after a match, so one node can serve as both ends; its use_count then rises
    // by 2. If an id occurs repeatedly, the last such node is taken.
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        if (n->id == node_a) {
            l->node_a = n;
            n->use_count++;
        }
        if (n->id == node_b) {
            l->node_b = n;
            n->use_count++;
        }
    }
    if (!l->node_a || !l->node_b) {
        // a node that could not be allocated keeps its own, more telling code
        if (S.error != DWQB_ERR_NO_MEMORY) S.error = DWQB_ERR_UNKNOWN_NODE;
        return 0;
    }
    DWQB_Set_Line_Geometry(l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, sagitta, p.t_a, p.t_b, 0.001,
                           &l->geo);
    return 1;
}

// Shortcut for a straight line of kind 0 with equal end thicknesses; the zeroed parameters mean no
// sagitta, cuts or radii.
int DWQB_Add_Line_Constant(int id, int node_a, int node_b, double t) {
    DWQB_Line_Params p{};
    p.t_a = p.t_b = t;
    return DWQB_Add_Line(id, 0, node_a, node_b, &p);
}

// Returns 1 if the section did not fit the table and 0 if it did. Nodes must come first, because
// the lines are written with the indices assigned in that loop.
int DWQB_Fill_Tables(void) {
    DWQB_Section_Table &t = S.table;
    t.node_count = 0;
    t.line_count = 0;
    S.table_truncated = 0;
    int i = 0;
    for (DWQB_Node *n = S.node_head; n; n = n->next, ++i) {
        // With too many nodes no lines are entered at all, since a line could refer to a node that
        // has no row. Too many lines merely cut the line list short.
        if (i >= DWQB_TABLE_MAX) {
            t.node_count = DWQB_TABLE_MAX;
            t.line_count = 0;
            S.table_truncated = 1;
            return 1;
        }
        n->index = i;
        t.node_id[i] = n->id;
        t.node_y[i] = static_cast<float>(n->y);
        t.node_z[i] = static_cast<float>(n->z);
    }
    t.node_count = i;
    i = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next, ++i) {
        if (i >= DWQB_TABLE_MAX) {
            t.line_count = DWQB_TABLE_MAX;
            S.table_truncated = 1;
            return 1;
        }
        t.line_id[i] = l->id;
        // An end without a node is written as -1, which no real row can have.
        t.line_node_a[i] = l->node_a ? l->node_a->index : -1;
        t.line_node_b[i] = l->node_b ? l->node_b->index : -1;
        t.line_t[i] = static_cast<float>(l->t_mean);
    }
    t.line_count = i;
    return 0;
}

// Remembers the last hit, so repeated queries for the same id skip the walk. A miss leaves the
// cache as it was.
DWQB_Line *DWQB_Find_Line(int id) {
    if (S.cache_line && S.cache_line->id == id) return S.cache_line;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        if (l->id == id) {
            S.cache_id = id;
            S.cache_line = l;
            return l;
        }
    }
    return nullptr;
}

// The pointer leads into the line record itself and is valid only as long as the line belongs to
// the section.
DWQB_Outline_Piece *DWQB_Find_Line_Outline(int id) {
    DWQB_Line *l = DWQB_Find_Line(id);
    return l ? &l->piece[0] : nullptr;
}

int DWQB_Line_End_Values(int id, double *a, double *b) {
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        if (l->id == id) {
            if (a) *a = l->omega_a;
            if (b) *b = l->omega_b;
            return 1;
        }
    }
    return 0;
}

// Maps s from -1 at the start to 1 at the end of the piece. On a straight piece from y = 0 to y =
// 8, s = 0.5 gives (0.5 * 0 + 1.5 * 8) / 2 = 6. A null piece yields the origin, and the return
// value is 1 in every case.
int DWQB_Line_Point(double s, const DWQB_Outline_Piece *p, double *y, double *z) {
    double py = 0, pz = 0;
    if (p) {
        if (!(p->flags & DWQB_PIECE_ARC)) {
            py = ((1 - s) * p->y_start + (1 + s) * p->y_end) / 2;
            pz = ((1 - s) * p->z_start + (1 + s) * p->z_end) / 2;
        } else if (p->line) {
            // Takes s linearly into the line's own parameters, which may run backwards: from
            // u_start = 1 to u_end = -1, s = 1 gives -1.
            double u = (s * (p->u_end - p->u_start) + p->u_start + p->u_end) / 2;
            double v = (s * (p->v_end - p->v_start) + p->v_start + p->v_end) / 2;
            DWQB_Geometry_Point(u, v, &p->line->geo, &py, &pz);
        } else {
            // a rounding arc, described by its chord and sagitta: its own centre line at v = 0
            DWQB_Line_Geometry g;
            DWQB_Set_Line_Geometry(p->y_start, p->z_start, p->y_end, p->z_end, p->sagitta, 0, 0, 0.001, &g);
            DWQB_Geometry_Point(s, 0, &g, &py, &pz);
        }
    }
    if (y) *y = py;
    if (z) *z = pz;
    return 1;
}

// Returns the number of points passed to fn: 2 for a straight piece, otherwise one more than twice
// the segments, so 3 segments give 7 points. The piece must not be null.
int DWQB_Piece_Points(const DWQB_Outline_Piece *p, void (*fn)(double y, double z, void *data), void *data) {
    if (!(p->flags & DWQB_PIECE_ARC)) {
        fn(p->y_start, p->z_start, data);
        fn(p->y_end, p->z_end, data);
        return 2;
    }
    int nc = 2 * p->segments < 1 ? 1 : 2 * p->segments;
    // a rounding arc gets its geometry once, not once per point
    DWQB_Line_Geometry own;
    const DWQB_Line_Geometry *g = &own;
    double du = 0, u0 = 0, dv = 0, v0 = 0;
    if (p->line) {
        g = &p->line->geo;
        // du and dv are half the parameter ranges, u0 and v0 their middles, so s * du + u0 covers
        // the piece for s from -1 to 1.
        du = (p->u_end - p->u_start) / 2, u0 = (p->u_start + p->u_end) / 2;
        dv = (p->v_end - p->v_start) / 2, v0 = (p->v_start + p->v_end) / 2;
    } else {
        DWQB_Set_Line_Geometry(p->y_start, p->z_start, p->y_end, p->z_end, p->sagitta, 0, 0, 0.001, &own);
        du = 1;
    }
    // Without segments in the geometry the stepping by angle is not used, and each point comes
    // from the general point function.
    if (g->segments <= 0) {
        for (int k = 0; k <= nc; ++k) {
            double s = k == nc ? 1.0 : 2.0 * k / nc - 1, y, z;
            DWQB_Geometry_Point(s * du + u0, s * dv + v0, g, &y, &z);
            fn(y, z, data);
        }
        return nc + 1;
    }
    // equal steps of the angle: the sine and cosine by rotation, the end point exact
    double step = 2.0 / nc, th = (u0 - du) * g->half_angle, dth = step * du * g->half_angle;
    double sn = std::sin(th), cs = std::cos(th), sd = std::sin(dth), cd = std::cos(dth);
    for (int k = 0; k < nc; ++k) {
        double s = -1 + k * step, u = s * du + u0, v = s * dv + v0;
        // The distance from the reference point is the radius plus v times an offset that varies
        // linearly with u, so tapered arcs are followed too. The next lines turn the point by the
        // chord direction and shift it.
        double rho = g->radius + v * (g->h_mean + u * g->h_slope);
        double along = rho * sn, across = rho * cs;
        fn(g->ref_y + along * g->cos_a - across * g->sin_a, g->ref_z + along * g->sin_a + across * g->cos_a, data);
        // The new sine is held back because the cosine on the next line still needs the old one.
        double next = sn * cd + cs * sd;
        cs = cs * cd - sn * sd;
        sn = next;
    }
    double y, z;
    DWQB_Geometry_Point(du + u0, dv + v0, g, &y, &z);
    fn(y, z, data);
    return nc + 1;
}

int DWQB_Line_Kind(const DWQB_Line *line) { return line ? line->kind : 0; }

// Gives a total order for null keys too, with null first. The leading bytes decide before the text
// does, and a missing text sorts before a present one. The sign reflects byte order, not numeric
// size.
int Section_Build_Key_Compare(const Section_Build_Key *a, const Section_Build_Key *b) {
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    int c = std::memcmp(a, b, 228);
    if (c) return c;
    if (a->length <= 0) return 0;
    if (!a->text || !b->text) return a->text ? 1 : (b->text ? -1 : 0);
    return std::memcmp(a->text, b->text, static_cast<size_t>(a->length));
}

// Makes a deep copy, so the two keys share no text. The destination's text and capacity must be
// valid or zero beforehand, since the buffer is reused and only grows when too small.
int Section_Build_Key_Copy(Section_Build_Key *dst, const Section_Build_Key *src) {
    if (!dst || !src) return 0;
    std::memcpy(dst->key, src->key, sizeof dst->key);
    dst->length = src->length;
    if (src->length > 0) {
        if (dst->capacity < src->length) {
            void *p = Mem_Realloc(__FILE__, __LINE__, "section key", dst->text, src->length);
            if (!p) {
                // The old buffer and its capacity remain valid after a failed growth, but the key
                // bytes are already replaced; length 0 marks the text as absent.
                dst->length = 0;
                return 0;
            }
            dst->text = static_cast<char *>(p);
            dst->capacity = src->length;
        }
        if (src->text)
            std::memcpy(dst->text, src->text, static_cast<size_t>(src->length));
        else
            std::memset(dst->text, 0, static_cast<size_t>(src->length));
    }
    return 1;
}

// Releases only the text; the key record itself stays with the caller. Calling it again is
// harmless because the pointer is cleared.
void Section_Build_Key_Free(Section_Build_Key *key) {
    if (key && key->text) Mem_Free(__FILE__, __LINE__, "section key", key->text);
    if (key) {
        // the text is gone: a later copy must allocate again
        key->text = nullptr;
        key->capacity = 0;
    }
}
