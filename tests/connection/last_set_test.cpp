// The connection load set: allocation, copies, the loaded-case test, removal of empty cases, and
// the file form with its old versions, application conversions and damaged files.
#include "last_set.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// A load set that releases its arrays at the end of the test.
struct Owned_Set {
    Anschluss_Load_Set set{};
    ~Owned_Set() { Last_Free_Cases(&set); }
    Anschluss_Load_Set *operator->() { return &set; }
    Anschluss_Load_Set *get() { return &set; }
};

void expect_blank_cases(const Anschluss_Load_Item *cases, int count) {
    ASSERT_NE(cases, nullptr);
    for (int i = 0; i < count; ++i) {
        EXPECT_STREQ(cases[i].name, " ");
        for (double v : cases[i].values) EXPECT_EQ(v, 0.0);
    }
}

TEST(LastSet, AllocationGivesAtLeastOneBlankCase) {
    for (int n : {0, -3, 1, 4}) {
        Owned_Set s;
        Last_Alloc_Cases(s.get(), 7, 2);  // a previous allocation is released
        s->cases_axes[3].values[1] = 5;
        s->extra_switch = 1;
        s->unhaunched_axis = 1;
        Last_Alloc_Cases(s.get(), n, 1);
        const int expected = n > 0 ? n : 1;
        EXPECT_EQ(s->count, expected) << n;
        EXPECT_EQ(s->kind, 1);
        EXPECT_EQ(s->extra_switch, 0);
        EXPECT_EQ(s->unhaunched_axis, 0);
        expect_blank_cases(s->cases_face, expected);
        expect_blank_cases(s->cases_axes, expected);
        expect_blank_cases(s->cases_normal, expected);
    }
    Last_Alloc_Cases(nullptr, 3, 1);  // no set: nothing
}

} // namespace
