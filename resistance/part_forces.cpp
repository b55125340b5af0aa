// Partial internal forces: the walk over a part list (top-level entries or leaves) into a reusable
// result block, each part rated by the check module's part utilisation, and its balance.
#include "part_forces.h"

#include "mem_track.h"

#include <cmath>
#include <cstring>

namespace {

// A part with a single sub-part also counts as a leaf: the part itself is rated and its sub-part
// is never visited.
bool is_leaf(const XsCheck_Sub_Parts *sub) { return !sub || sub->count < 2; }
}  // namespace

int DWQB_Part_Utilisation(const double *f, const XsCheck_Part *p, double x, XsCheck_Part_Entry *e) {
    return XsCheck_Part_Utilisation(f, p, x, e);
}

// Never less than 1, so each top-level entry yields at least one leaf. Three sub-parts, one of
// them split in two, give 4.
int DWQB_Part_Leaf_Count(const XsCheck_Sub_Parts *sub) {
    if (is_leaf(sub)) return 1;
    int n = 0;
    for (int i = 0; i < sub->count; ++i) n += DWQB_Part_Leaf_Count(sub->parts[i].sub);
    return n;
}

int DWQB_Part_List_Count(const XsCheck_Part_List *list, int leaves) {
    if (!list) return 0;
    if (!leaves) return list->count;
    if (list->count <= 0) return 0;
    int n = 0;
    for (int i = 0; i < list->count; ++i) n += DWQB_Part_Leaf_Count(list->parts[i].sub);
    return n;
}

// Skips whole children by their leaf counts, then descends with the remainder. With children of 1,
// 2 and 1 leaves, k = 2 passes the first, enters the second with k = 1 and returns its second
// leaf, before = 2. An index out of range returns the part itself with before = 0.
const XsCheck_Part *DWQB_Part_Leaf_At(const XsCheck_Part *part, int k, int *before) {
    if (before) *before = 0;
    if (!part || is_leaf(part->sub) || k < 0 || k >= DWQB_Part_Leaf_Count(part->sub)) return part;
    int passed = 0;
    for (int i = 0; i < part->sub->count; ++i) {
        const XsCheck_Part *child = &part->sub->parts[i];
        int c = DWQB_Part_Leaf_Count(child->sub);
        if (k < c) {
            int inner = 0;
            const XsCheck_Part *leaf = DWQB_Part_Leaf_At(child, k, &inner);
            if (before) *before = passed + inner;
            return leaf;
        }
        k -= c;
        passed += c;
    }
    return part;
}

// In leaf mode, entries of 3 and 1 leaves map k = 2 to top 0, inner 2, and k = 3 to top 1. inner
// stays -1 for an entry without a sub record; on failure top keeps k.
const XsCheck_Part *DWQB_Part_Entry(const XsCheck_Part_List *list, int k, int leaves, int *top, int *inner) {
    if (top) *top = k;
    if (inner) *inner = -1;
    if (!list || k < 0) return nullptr;
    if (!leaves) return k < list->count ? &list->parts[k] : nullptr;
    int rest = k;
    for (int i = 0; i < list->count; ++i) {
        const XsCheck_Part *entry = &list->parts[i];
        int c = DWQB_Part_Leaf_Count(entry->sub);
        if (rest < c) {
            int before = 0;
            const XsCheck_Part *leaf = DWQB_Part_Leaf_At(entry, rest, &before);
            if (top) *top = i;
            if (inner) *inner = entry->sub ? before : -1;
            return leaf;
        }
        rest -= c;
    }
    return nullptr;
}

const XsCheck_Part *DWQB_Get_Part_Entry(const XsCheck_Part_List *list, int k, int leaves, int *top, int *inner) {
    return DWQB_Part_Entry(list, k, leaves, top, inner);
}

// The caller owns the block in *result and passes it again for reuse; it must be null or a block
// from here. A return of 0 after the allocation leaves the block with the caller, its entries only
// partly filled.
int DWQB_Part_Forces(const double *f, const XsCheck_Part_List *list, double x, DWQB_Part_Forces_Result **result,
                     int min_capacity, int leaves) {
    if (!result || !f || !list) return 0;
    int n = DWQB_Part_List_Count(list, leaves);
    if (n < 0) n = 0;
    int need = n > min_capacity ? n : min_capacity;
    DWQB_Part_Forces_Result *r = *result;
    if (!r || r->capacity < need) {
        // Growing discards the old entries, since they are all recomputed. Clearing *result first
        // keeps the caller from holding a freed pointer if the allocation fails.
        if (r) Mem_Free(__FILE__, __LINE__, "partial forces", r);
        *result = nullptr;
        int bytes = static_cast<int>(sizeof(DWQB_Part_Forces_Result) + sizeof(XsCheck_Part_Entry) * need);
        r = static_cast<DWQB_Part_Forces_Result *>(Mem_Malloc(__FILE__, __LINE__, "partial forces", bytes));
        if (!r) return 0;
        std::memset(r, 0, sizeof *r);
        // The entries sit in the same allocation, so one free releases both, and a bytewise copy
        // of the head would still point into this block.
        r->entries = reinterpret_cast<XsCheck_Part_Entry *>(r + 1);
        r->capacity = need;
    }
    *result = r;
    r->count = n;
    r->list_value = list->list_value;
    for (int i = 0; i < n; ++i) {
        const XsCheck_Part *part = DWQB_Part_Entry(list, i, leaves, nullptr, nullptr);
        if (!part) return 0;
        XsCheck_Part_Utilisation(f, part, x, &r->entries[i]);
    }
    // The parts are balanced against the sum of T and T_2, not against T alone.
    const double v1 = f[1], v2 = f[2], t = f[3] + f[6];
    double s1 = 0, s2 = 0, st = 0, largest = 0;
    for (int i = 0; i < n; ++i) {
        const XsCheck_Part_Entry &e = r->entries[i];
        s1 += e.v_1;
        s2 += e.v_2;
        // Torsion about the reference point: lever arms 0.2 for v_2 = 10 and 0.1 for v_1 = 5, with
        // t = 0.3, give 2 - 0.5 + 0.3 = 1.8.
        st += e.v_2 * (e.y - list->y_ref) - e.v_1 * (e.z - list->z_ref) + e.t;
        if (e.utilisation > largest) largest = e.utilisation;
    }
    r->largest_utilisation = largest;
    // Residuals are parts minus section, so a positive one means the parts carry too much. An
    // empty list leaves the negated section forces and a largest utilisation of 0.
    r->residual_1 = s1 - v1;
    r->residual_2 = s2 - v2;
    r->zero = 0;
    r->torsion_residual = st - t;
    return 1;
}

// Null is accepted. The caller's pointer is not cleared, so it must be set to null before it goes
// to DWQB_Part_Forces again.
void DWQB_Free_Part_Forces(DWQB_Part_Forces_Result *r) {
    if (r) Mem_Free(__FILE__, __LINE__, "partial forces", r);
}
