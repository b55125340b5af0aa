// Sorts with a tolerance, extremes, table interpolation and bisection.
#include "num_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

TEST(NumSort, IndexSortsWithTolerance) {
    // The first two keys differ by 5e-6 and may count as a tie, so only the place of 0.5 is
    // checked: first when ascending (1), last when descending (0).
    const double keys[] = {1.0, 1.000005, 0.5};
    int idx[3];
    Num_Index_Sort(3, keys, idx, 1);
    EXPECT_EQ(idx[0], 2);
    Num_Index_Sort(3, keys, idx, 0);
    EXPECT_EQ(idx[2], 2);
    const int ik[] = {5, 1, 3};
    Num_Index_Sort_Int(3, ik, idx, 1);
    EXPECT_EQ(idx[0], 1);
    EXPECT_EQ(idx[1], 2);
    EXPECT_EQ(idx[2], 0);
}

TEST(NumSort, LargeArraysWithNearTiesStaySorted) {
    // many keys within the tolerance of each other: the sort must still finish and order the
    // distinct values (a library sort may misbehave with such comparisons)
    std::vector<double> v;
    // 7919 and 1000 share no factor, so 2000 steps give each of the 1000 values twice, in mixed
    // order. Neighbouring values lie 4e-6 apart, so ties do not carry over: 0 ties with 8e-6 and
    // 8e-6 with 16e-6, but 0 does not tie with 16e-6.
    for (int i = 0; i < 2000; ++i) v.push_back((i * 7919 % 1000) * 4e-6);
    Num_Sort_Doubles(static_cast<int>(v.size()), v.data(), 1);
    for (size_t i = 1; i < v.size(); ++i) EXPECT_LE(v[i - 1], v[i] + 1e-5);
}

TEST(NumSort, UniqueComparesWithTheSortedPredecessor) {
    // Sorted, these are 0.1, 0.104, 0.108. Each lies 0.004 above its predecessor and is dropped,
    // although 0.108 is 0.008 above the value kept. Comparing with the last kept value would leave
    // two.
    double a[] = {0.108, 0.1, 0.104};
    EXPECT_EQ(Num_Sort_Unique(3, a, 1, 2), 1);
    EXPECT_DOUBLE_EQ(a[0], 0.1);
    // A gap of 0.006 is enough at two decimals to keep both.
    double b[] = {0.106, 0.1};
    EXPECT_EQ(Num_Sort_Unique(2, b, 1, 2), 2);
    EXPECT_DOUBLE_EQ(b[0], 0.1);
    EXPECT_DOUBLE_EQ(b[1], 0.106);
    EXPECT_EQ(Num_Sort_Unique(0, b, 1, 2), 0);
}

TEST(NumSort, PairsWithTieGroups) {
    double xs[] = {2, 1, 1}, ys[] = {5, 9, 3};
    // Each y moves with its x; within the tie at x = 1 the y values decide, so 3 comes before 9.
    Num_Sort_Pairs(3, xs, 1, ys, 1, 5);
    const double wx[] = {1, 1, 2}, wy[] = {3, 9, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(xs[i], wx[i]);
        EXPECT_EQ(ys[i], wy[i]);
    }
}

TEST(NumSort, Extremes) {
    const double v[] = {3, 7, 7};
    // Of equal extremes the first index is returned. The last argument chooses the maximum (1) or
    // the minimum (0).
    EXPECT_EQ(Num_Index_Of_Extreme(3, v, 1), 1);
    EXPECT_EQ(Num_Index_Of_Extreme(3, v, 0), 0);
    EXPECT_EQ(Num_Index_Of_Extreme(1, v, 1), 0);
    EXPECT_EQ(Num_Max_Of(3, v), 7);
    EXPECT_EQ(Num_Min_Of(3, v), 3);
    EXPECT_EQ(Num_Index_Of_Max(3, v), 1);
    EXPECT_EQ(Num_Index_Of_Min(0, v), -1);
    // An empty array gives the limit that any ordinary value would replace, and the index search
    // gives -1.
    EXPECT_EQ(Num_Max_Of(0, v), -1e100);
    EXPECT_EQ(Num_Min_Of(0, v), 1e100);
    double a = 1, b = 2;
    Num_Swap(&a, &b);
    EXPECT_EQ(a, 2);
    float fa = 1, fb = 2;
    Num_Swap_Floats(&fa, &fb);
    EXPECT_EQ(fa, 2.0f);
}

TEST(NumSort, Interpolation) {
    // Descending keys are accepted, and values outside them are extrapolated along the line y =
    // 10x.
    const double xs[] = {10, 0}, ys[] = {100, 0};
    EXPECT_DOUBLE_EQ(Num_Table_Interpolate(2, xs, ys, 5), 50);
    EXPECT_DOUBLE_EQ(Num_Table_Interpolate(2, xs, ys, 15), 150);
    EXPECT_DOUBLE_EQ(Num_Table_Interpolate(2, xs, ys, -5), -50);
    // Equal keys have no slope, hence the 1e100; a single row gives its own value, and no rows
    // give 0.
    const double ex[] = {2, 2}, ey[] = {1, 3};
    EXPECT_EQ(Num_Table_Interpolate(2, ex, ey, 4), 1e100);
    EXPECT_EQ(Num_Table_Interpolate(1, ex, ey, 4), 1);
    EXPECT_EQ(Num_Table_Interpolate(0, ex, ey, 4), 0);

    // rows of (key, value)
    const double t[] = {0, 0, 10, 100};
    // Without extra, a key outside the table takes the end row's value; with it, the line is
    // continued.
    struct { double x; int extra; double want; } c[] = {{15, 0, 100}, {15, 1, 150}, {-5, 0, 0}, {-5, 1, -50}, {5, 0, 50}};
    for (auto k : c) EXPECT_DOUBLE_EQ(Num_Table_Column_Interpolate(t, 2, 2, k.x, 0, 1, k.extra), k.want) << k.x;
    const double desc[] = {10, 100, 0, 0};
    EXPECT_DOUBLE_EQ(Num_Table_Column_Interpolate(desc, 2, 2, 2.5, 0, 1, 0), 25);
    // Values 1e-6 apart count as equal, and the first is returned exactly. Extrapolating to x =
    // 100 would give 7.00001 instead.
    const double flat[] = {0, 7, 10, 7.000001};
    for (double x : {-100.0, 5.0, 100.0}) EXPECT_EQ(Num_Table_Column_Interpolate(flat, 2, 2, x, 0, 1, 1), 7);

    // two-way table: value = row key + column key
    const double t2[] = {
        0, 0, 10, 20,  //
        0, 0, 10, 20,  //
        1, 1, 11, 21,  //
    };
    // The counts 2 and 3 leave out the key row and key column. At column 15 the rows give 15 and
    // 16, and halfway between them is 15.5.
    EXPECT_DOUBLE_EQ(Num_Table_Interpolate_2D(t2, 2, 3, 0.5, 15, 0), 15.5);
    EXPECT_DOUBLE_EQ(Num_Table_Interpolate_2D(t2, 2, 3, 0.5, 5, 0), 5.5);
    EXPECT_DOUBLE_EQ(Num_Table_Interpolate_2D(t2, 2, 3, 0.5, 30, 0), 20.5);
    EXPECT_DOUBLE_EQ(Num_Table_Interpolate_2D(t2, 2, 3, 0.5, 30, 1), 30.5);
}

static double minus_one(double x) { return x - 1; }

TEST(NumSort, BisectRoot) {
    // The midpoints are 2 and then 1, which hits the root exactly, so equality can be asked for.
    EXPECT_EQ(Num_Bisect_Root(minus_one, 0, 4, 1e-9), 1.0);
    // An interval that starts on the root has no change of sign and yields the failure value
    // -1e100.
    EXPECT_EQ(Num_Bisect_Root(minus_one, 1, 4, 1e-9), -1e100);
    EXPECT_NEAR(Num_Bisect_Root(minus_one, 0.3, 4.1, 1e-9), 1.0, 1e-9);
}

}  // namespace BRACKET_TEST_FILE_ID
