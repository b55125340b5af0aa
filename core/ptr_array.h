// Growable array of untyped pointers: indexed access, order-keeping insertion and removal,
// sorting by a caller comparator and three searches. The array owns its slot table only,
// never the items.
#pragma once

struct PtrArr_Record {
    void **items;   // slot table of capacity entries; null while capacity is 0
    int count;      // slots in use, 0 .. count-1
    int capacity;   // slots in the table; slots from count on hold null
};

// Comparator of two items (PtrArr_Sort) or of two item addresses (PtrArr_Search, PtrArr_Bsearch).
typedef int (*PtrArr_Compare)(const void *a, const void *b);
// Predicate of PtrArr_Find: called with (item, key), non-zero for a match.
typedef int (*PtrArr_Predicate)(const void *item, const void *key);

PtrArr_Record *PtrArr_Create(int capacity);
int PtrArr_Init(PtrArr_Record *rec, int capacity);
int PtrArr_Reserve(PtrArr_Record *rec, int n);
void PtrArr_Clear(PtrArr_Record *rec);
void PtrArr_Destroy(PtrArr_Record *rec);
int PtrArr_Count(const PtrArr_Record *rec);
int PtrArr_Capacity(const PtrArr_Record *rec);
void *PtrArr_Get(const PtrArr_Record *rec, int index);
void *PtrArr_Set(PtrArr_Record *rec, int index, void *item);
void *PtrArr_Insert(PtrArr_Record *rec, int index, void *item);
void *PtrArr_Remove(PtrArr_Record *rec, int index);
void PtrArr_Sort(PtrArr_Record *rec, PtrArr_Compare cmp);
void *PtrArr_Find(const PtrArr_Record *rec, const void *key, PtrArr_Predicate pred, int *index);
void *PtrArr_Search(const PtrArr_Record *rec, const void *key, PtrArr_Compare cmp, int *index);
void *PtrArr_Bsearch(const PtrArr_Record *rec, const void *key, PtrArr_Compare cmp, int *index);
