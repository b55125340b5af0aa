// Growable pointer array: growth rule, order-keeping insert and remove, sort with null items,
// and the three searches.
#include "ptr_array.h"

#include <gtest/gtest.h>

#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {

// For PtrArr_Sort, which passes the items themselves. strcmp must not receive a null pointer, so
// the sort has to keep null items away from this function.
int cmp_str(const void *a, const void *b) {
    return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
}
// PtrArr_Search / PtrArr_Bsearch pass addresses of the item and of the key.
int cmp_str_addr(const void *a, const void *b) {
    // One more level of indirection than cmp_str. Exchanging the two would compile, but strcmp
    // would then read the bytes of a pointer as text.
    return std::strcmp(*static_cast<const char *const *>(a), *static_cast<const char *const *>(b));
}
// Returns nonzero for a match, the reverse of the comparison functions, and accepts null items but
// not a null key.
int is_equal(const void *item, const void *key) {
    return item && std::strcmp(static_cast<const char *>(item), static_cast<const char *>(key)) == 0;
}

// Writable arrays, because a string literal does not convert to void *. The tests compare their
// addresses, not their text.
char A[] = "A", B[] = "B", C[] = "C", D[] = "D";

}  // namespace

TEST(PtrArr, GrowthIsAtLeastTenSlotsOrTheIndexNeeded) {
    PtrArr_Record *r = PtrArr_Create(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->items, nullptr);
    EXPECT_EQ(PtrArr_Set(r, 0, A), nullptr);
    EXPECT_EQ(PtrArr_Capacity(r), 10);
    EXPECT_EQ(PtrArr_Count(r), 1);
    PtrArr_Destroy(r);

    r = PtrArr_Create(10);
    PtrArr_Set(r, 0, A);
    // Ten more slots would make 20, too few for index 25, so the array grows to exactly 26. The
    // count becomes the index plus one, and the skipped slots read as null.
    EXPECT_EQ(PtrArr_Set(r, 25, B), nullptr);
    EXPECT_EQ(PtrArr_Capacity(r), 26);
    EXPECT_EQ(PtrArr_Count(r), 26);
    for (int i = 1; i < 25; ++i) EXPECT_EQ(PtrArr_Get(r, i), nullptr) << i;
    EXPECT_EQ(PtrArr_Set(r, 0, C), A);  // below count: the previous item comes back
    EXPECT_EQ(PtrArr_Set(r, -1, C), nullptr);
    EXPECT_EQ(PtrArr_Get(r, 26), nullptr);
    PtrArr_Destroy(r);
}

TEST(PtrArr, InsertAndRemoveKeepTheOrder) {
    // A record on the stack is paired with PtrArr_Init and PtrArr_Clear; PtrArr_Create goes with
    // PtrArr_Destroy.
    PtrArr_Record r;
    ASSERT_EQ(PtrArr_Init(&r, 10), 1);
    // Static storage starts as zeros, so the second byte already ends each one-letter string.
    static char items[10][2];
    for (int i = 0; i < 10; ++i) {
        items[i][0] = static_cast<char>('a' + i);
        PtrArr_Set(&r, i, items[i]);
    }
    // Insert returns the new item, whereas PtrArr_Set returns the one it replaced. The ten slots
    // are full, so this call also grows the array by ten.
    EXPECT_EQ(PtrArr_Insert(&r, 0, D), D);
    EXPECT_EQ(PtrArr_Capacity(&r), 20);
    EXPECT_EQ(PtrArr_Count(&r), 11);
    EXPECT_EQ(PtrArr_Get(&r, 0), D);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(PtrArr_Get(&r, i + 1), items[i]);

    EXPECT_EQ(PtrArr_Remove(&r, 0), D);
    EXPECT_EQ(PtrArr_Get(&r, 0), items[0]);
    EXPECT_EQ(PtrArr_Remove(&r, 9), items[9]);  // the last item: its slot is cleared
    // Slot 9 now lies beyond the count of 9, so it is read directly; PtrArr_Get gives null there
    // whatever the slot holds.
    EXPECT_EQ(r.items[9], nullptr);
    EXPECT_EQ(PtrArr_Remove(&r, PtrArr_Count(&r)), nullptr);
    EXPECT_EQ(PtrArr_Count(&r), 9);

    // insert beyond count acts like set
    EXPECT_EQ(PtrArr_Insert(&r, 30, A), A);
    EXPECT_EQ(PtrArr_Count(&r), 31);
    // Ten more than the 20 slots would be 30, one short of what index 30 needs.
    EXPECT_EQ(PtrArr_Capacity(&r), 31);
    PtrArr_Clear(&r);
    EXPECT_EQ(PtrArr_Capacity(&r), 0);
}

TEST(PtrArr, ReserveShrinksAndEmpties) {
    PtrArr_Record r;
    PtrArr_Init(&r, 0);
    for (int i = 0; i < 5; ++i) PtrArr_Set(&r, i, A);
    // Reserving fewer slots than the count drops the items at the end and lowers the count with
    // it.
    EXPECT_EQ(PtrArr_Reserve(&r, 3), 1);
    EXPECT_EQ(PtrArr_Count(&r), 3);
    EXPECT_EQ(PtrArr_Capacity(&r), 3);
    EXPECT_EQ(PtrArr_Reserve(&r, 8), 1);
    // The new slots must be null even though the count is still 3.
    for (int i = 3; i < 8; ++i) EXPECT_EQ(r.items[i], nullptr);
    EXPECT_EQ(PtrArr_Reserve(&r, 0), 1);
    EXPECT_EQ(r.items, nullptr);
    EXPECT_EQ(PtrArr_Count(&r), 0);
    EXPECT_EQ(PtrArr_Capacity(&r), 0);
}

TEST(PtrArr, SortPutsNullItemsLast) {
    PtrArr_Record r;
    PtrArr_Init(&r, 4);
    PtrArr_Set(&r, 0, B);
    PtrArr_Set(&r, 1, nullptr);
    PtrArr_Set(&r, 2, A);
    PtrArr_Set(&r, 3, nullptr);
    PtrArr_Sort(&r, cmp_str);
    EXPECT_EQ(PtrArr_Get(&r, 0), A);
    EXPECT_EQ(PtrArr_Get(&r, 1), B);
    EXPECT_EQ(PtrArr_Get(&r, 2), nullptr);
    EXPECT_EQ(PtrArr_Get(&r, 3), nullptr);
    PtrArr_Clear(&r);
}

TEST(PtrArr, SearchesStoreTheIndex) {
    PtrArr_Record r;
    PtrArr_Init(&r, 0);
    // No search can store -5 as an index, so a changed value proves that the index is written even
    // when nothing is found.
    int at = -5;
    EXPECT_EQ(PtrArr_Find(&r, "A", is_equal, &at), nullptr);
    EXPECT_EQ(at, 0);
    at = -5;
    EXPECT_EQ(PtrArr_Search(&r, "A", cmp_str_addr, &at), nullptr);
    EXPECT_EQ(at, 0);
    at = -5;
    EXPECT_EQ(PtrArr_Bsearch(&r, "A", cmp_str_addr, &at), nullptr);
    EXPECT_EQ(at, 0);

    static char b[] = "b", d[] = "d", f[] = "f", h[] = "h";
    char *items[] = {b, d, f, h};
    for (int i = 0; i < 4; ++i) PtrArr_Set(&r, i, items[i]);
    EXPECT_EQ(PtrArr_Find(&r, "f", is_equal, &at), f);
    EXPECT_EQ(at, 2);
    EXPECT_EQ(PtrArr_Search(&r, "x", cmp_str_addr, &at), nullptr);
    // After a failed linear search the index equals the count.
    EXPECT_EQ(at, 4);

    // The binary search needs sorted items and stores, on failure, the place where the key would
    // keep the order: "e" falls between "d" at 1 and "f" at 2, so 2, and "z" goes to the end, 4.
    struct Case { const char *key; void *item; int index; } cases[] = {
        {"z", nullptr, 4}, {"a", nullptr, 0}, {"e", nullptr, 2}, {"c", nullptr, 1},
        {"b", b, 0}, {"h", h, 3}, {"d", d, 1}, {"f", f, 2},
    };
    for (const Case &c : cases) {
        at = -5;
        EXPECT_EQ(PtrArr_Bsearch(&r, c.key, cmp_str_addr, &at), c.item) << c.key;
        EXPECT_EQ(at, c.index) << c.key;
    }
    PtrArr_Clear(&r);
}

}  // namespace BRACKET_TEST_FILE_ID
