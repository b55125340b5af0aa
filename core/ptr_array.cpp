// Growable pointer array. The table grows by at least 10 slots at a time; new slots are
// zero-filled, and a failed allocation leaves the record as it was.
#include "ptr_array.h"

#include "mem_track.h"

#include <cstring>
#include <vector>

// Comparator of the sort under way (a comparator must not sort another array).
static PtrArr_Compare g_ptrarr_sort_compare = nullptr;

#define PTRARR_SRC "nxelib/ptrarr"

// Resizes the table to n slots (n >= 1), zero-filling slots above the old capacity.
static int ptrarr_resize(PtrArr_Record *rec, int n) {
    // Keeps the byte count within int, which the Mem_ calls are given. A negative n turns into a
    // huge size_t and is refused as well.
    if (static_cast<size_t>(n) > 0x7FFFFFFF / sizeof(void *)) return 0;
    int bytes = static_cast<int>(sizeof(void *) * static_cast<size_t>(n));
    void **t = rec->items ? static_cast<void **>(Mem_Realloc(PTRARR_SRC, __LINE__, "items", rec->items, bytes))
                          : static_cast<void **>(Mem_Malloc(PTRARR_SRC, __LINE__, "items", bytes));
    if (!t) return 0;
    // The record is written only once the allocation has succeeded. When shrinking, this loop does
    // nothing and count is cut below; pointers in the lost slots are dropped, not freed.
    for (int i = rec->capacity; i < n; ++i) t[i] = nullptr;
    rec->items = t;
    rec->capacity = n;
    if (rec->count > n) rec->count = n;
    return 1;
}

static int ptrarr_grow(PtrArr_Record *rec, int need) {
    if (need <= rec->capacity) return 1;
    // Capacity 10 and need 11 gives 20 slots; need 35 gives exactly 35.
    int n = rec->capacity + 10 > need ? rec->capacity + 10 : need;
    return ptrarr_resize(rec, n);
}

PtrArr_Record *PtrArr_Create(int capacity) {
    PtrArr_Record *rec =
        static_cast<PtrArr_Record *>(Mem_Malloc(PTRARR_SRC, __LINE__, "record", static_cast<int>(sizeof(PtrArr_Record))));
    if (!rec) return nullptr;
    // A capacity of 0 or less succeeds without a table; the first Set or Insert then allocates
    // one.
    if (!PtrArr_Init(rec, capacity)) {
        Mem_Free(PTRARR_SRC, __LINE__, "record", rec);
        return nullptr;
    }
    return rec;
}

int PtrArr_Init(PtrArr_Record *rec, int capacity) {
    // Old contents are ignored, so a record that already has a table must go through PtrArr_Clear
    // first or the table leaks.
    rec->items = nullptr;
    rec->count = 0;
    rec->capacity = 0;
    if (capacity <= 0) return 1;
    return ptrarr_resize(rec, capacity);
}

int PtrArr_Reserve(PtrArr_Record *rec, int n) {
    if (n < 1) {
        PtrArr_Clear(rec);
        return 1;
    }
    // Sets the capacity exactly, so an n below count cuts off the items at the end.
    return ptrarr_resize(rec, n);
}

void PtrArr_Clear(PtrArr_Record *rec) {
    Mem_Free(PTRARR_SRC, __LINE__, "items", rec->items);
    // Resetting the fields leaves the record usable: the next growth sees null items and allocates
    // afresh.
    rec->items = nullptr;
    rec->count = 0;
    rec->capacity = 0;
}

void PtrArr_Destroy(PtrArr_Record *rec) {
    if (!rec) return;
    Mem_Free(PTRARR_SRC, __LINE__, "items", rec->items);
    // Frees the record itself, so it suits records from PtrArr_Create; one set up by PtrArr_Init
    // in the caller's own storage needs PtrArr_Clear.
    Mem_Free(PTRARR_SRC, __LINE__, "record", rec);
}

int PtrArr_Count(const PtrArr_Record *rec) { return rec->count; }
int PtrArr_Capacity(const PtrArr_Record *rec) { return rec->capacity; }

void *PtrArr_Get(const PtrArr_Record *rec, int index) {
    if (index < 0 || index >= rec->count) return nullptr;
    return rec->items[index];
}

void *PtrArr_Set(PtrArr_Record *rec, int index, void *item) {
    if (index < 0) return nullptr;
    if (index >= rec->capacity && !ptrarr_grow(rec, index + 1)) return nullptr;
    // Null is returned for a failure, but also when the slot was empty or past the end. Setting
    // index 7 at count 3 makes count 8 and leaves slots 3 to 6 null.
    void *old = nullptr;
    if (index < rec->count) old = rec->items[index];
    else rec->count = index + 1;
    rec->items[index] = item;
    return old;
}

void *PtrArr_Insert(PtrArr_Record *rec, int index, void *item) {
    if (index < 0) return nullptr;
    // At or past the end nothing has to move, and any gap reads as null. Success returns item
    // itself, so inserting a null pointer looks the same as a failure.
    if (index >= rec->count) {
        if (index >= rec->capacity && !ptrarr_grow(rec, index + 1)) return nullptr;
        rec->items[index] = item;
        rec->count = index + 1;
        return item;
    }
    if (rec->count == rec->capacity && !ptrarr_grow(rec, rec->count + 1)) return nullptr;
    // Runs from the end downwards so that each pointer is copied before its slot is overwritten.
    for (int i = rec->count; i > index; --i) rec->items[i] = rec->items[i - 1];
    rec->items[index] = item;
    rec->count++;
    return item;
}

void *PtrArr_Remove(PtrArr_Record *rec, int index) {
    if (index < 0 || index >= rec->count) return nullptr;
    void *item = rec->items[index];
    rec->count--;
    for (int i = index; i < rec->count; ++i) rec->items[i] = rec->items[i + 1];
    // Keeps the slots from count on null, which Set and Insert rely on when they leave a gap.
    rec->items[rec->count] = nullptr;
    return item;
}

// Null items go to the end; others by the caller's comparator.
static int ptrarr_item_compare(void *a, void *b) {
    if (!a && !b) return 0;
    if (!a) return 1;
    if (!b) return -1;
    return g_ptrarr_sort_compare(a, b);
}

// Merge sort: safe with any comparator, including ones that are not a strict weak ordering.
static void ptrarr_merge_sort(void **v, void **tmp, int n) {
    if (n < 2) return;
    int h = n / 2;
    // Both halves can share tmp because each has copied its result back into v before the merge
    // starts. The right item is taken only when strictly smaller, so equal items keep their order.
    ptrarr_merge_sort(v, tmp, h);
    ptrarr_merge_sort(v + h, tmp, n - h);
    int i = 0, j = h, k = 0;
    while (i < h && j < n) tmp[k++] = ptrarr_item_compare(v[j], v[i]) < 0 ? v[j++] : v[i++];
    while (i < h) tmp[k++] = v[i++];
    while (j < n) tmp[k++] = v[j++];
    std::memcpy(v, tmp, sizeof(void *) * static_cast<size_t>(n));
}

void PtrArr_Sort(PtrArr_Record *rec, PtrArr_Compare cmp) {
    if (rec->count < 2 || !cmp) return;
    std::vector<void *> tmp(static_cast<size_t>(rec->count));
    // The comparator reaches ptrarr_item_compare through this global, so two sorts must not
    // overlap, in threads either.
    g_ptrarr_sort_compare = cmp;
    ptrarr_merge_sort(rec->items, tmp.data(), rec->count);
    g_ptrarr_sort_compare = nullptr;
}

void *PtrArr_Find(const PtrArr_Record *rec, const void *key, PtrArr_Predicate pred, int *index) {
    for (int i = 0; i < rec->count; ++i) {
        if (pred(rec->items[i], key)) {
            if (index) *index = i;
            return rec->items[i];
        }
    }
    // A miss reports count as the index. This also tells a miss from a matching null slot, as both
    // return null.
    if (index) *index = rec->count;
    return nullptr;
}

void *PtrArr_Search(const PtrArr_Record *rec, const void *key, PtrArr_Compare cmp, int *index) {
    for (int i = 0; i < rec->count; ++i) {
        // cmp gets the address of the slot and the address of the key pointer, so it must
        // dereference once more than a comparator for PtrArr_Sort.
        if (cmp(&rec->items[i], &key) == 0) {
            if (index) *index = i;
            return rec->items[i];
        }
    }
    if (index) *index = rec->count;
    return nullptr;
}

void *PtrArr_Bsearch(const PtrArr_Record *rec, const void *key, PtrArr_Compare cmp, int *index) {
    int at = 0;
    void *found = nullptr;
    int n = rec->count;
    if (n <= 0) {
        at = 0;
    } else {
        // The array must be in ascending order by the same comparator. Testing the last item first
        // makes appending in order cost a single call.
        int c = cmp(&rec->items[n - 1], &key);
        if (c < 0) {
            at = n;
        } else if (c == 0) {
            at = n - 1;
            found = rec->items[n - 1];
        } else {
            // If the first item is already greater than the key, neither branch runs and at stays
            // 0, the place to insert in front.
            c = cmp(&rec->items[0], &key);
            if (c == 0) {
                found = rec->items[0];
            } else if (c < 0) {
                int lo = 0, hi = n;
                // -1 marks a miss until the loop ends; lo is then the insertion point. Items 10,
                // 20, 30, 40 and key 25: mid 2 sets hi = 2, mid 1 sets lo = 2, so index 2 is
                // reported, where PtrArr_Insert keeps the order.
                at = -1;
                while (lo < hi) {
                    int mid = (lo + hi) / 2;
                    c = cmp(&rec->items[mid], &key);
                    if (c == 0) {
                        at = mid;
                        found = rec->items[mid];
                        break;
                    }
                    if (c < 0) lo = mid + 1;
                    else hi = mid;
                }
                if (at < 0) at = lo;
            }
        }
    }
    if (index) *index = at;
    return found;
}
