// Dimension chains: projection onto the dimension line, sort orders, the writer by unit text,
// the left-out coinciding points of axis chains, and who owns the points afterwards.
#include "sym_dim_chain.h"

#include "mem_track.h"
#include "plot_dimension.h"
#include "plot_test_util.h"
#include "sym_golden.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using plot_test::Session;

// The measured lengths, read from the dimension labels of the records (texts of records 9/10).
std::vector<std::string> labels(const std::string &records) {
    std::vector<std::string> out;
    for (const std::string &l : plot_test::lines(records))
        if (l.rfind(" 9 ", 0) == 0 || l.rfind(" 10 ", 0) == 0) out.push_back(plot_test::text_field(l));
    return out;
}

PtrArr_Record *points(std::initializer_list<std::pair<double, double>> pts) {
    PtrArr_Record *a = PtrArr_Create(4);
    for (auto &p : pts) Plot_Point_List_Append(a, p.first, p.second);
    return a;
}

TEST(DimensionChain, GoldenChainAlongX) {
    Session s(0, 0, 10, 5, 1, 1, 0);
    PtrArr_Record *a = points({{5, 1}, {1, 2}, {3, 0}});
    EXPECT_EQ(Plot_Point_List_Dimensions(a, "mm", 0, 4, 0, 0.5, 0, 1), 0.0);
    EXPECT_EQ(PtrArr_Count(a), 0);  // consumed
    sym_test::expect_golden(s.records(), "sketch_dim_chain.txt");
    EXPECT_EQ(labels(s.records()), (std::vector<std::string>{"2", "2"}));
    PtrArr_Destroy(a);
}

TEST(DimensionChain, ProjectionAndSortOrders) {
    struct Case {
        int sort;
        std::vector<std::string> first_points;  // x of the start of each dimension line record
    };
    // points (0,0) and (4,3) with reference (0,10): both move to y = 10, the dimension reads 4
    {
        Session s(0, 0, 10, 12, 1, 1, 0);
        PtrArr_Record *a = points({{0, 0}, {4, 3}});
        Plot_Point_List_Dimensions(a, "mm", 0, 10, 0, 0.5, 0, 1);
        EXPECT_EQ(labels(s.records()), std::vector<std::string>{"4"});
        PtrArr_Destroy(a);
    }
    // sort type 1 (x descending) and 7 (as appended) over x = 5, 1, 3
    for (int sort : {1, 7}) {
        Session s(0, 0, 10, 5, 1, 1, 0);
        PtrArr_Record *a = points({{5, 0}, {1, 0}, {3, 0}});
        Plot_Point_List_Dimensions_Sorted(a, "mm", 0, 0, 0, 0.5, 0, 1, sort);
        std::vector<std::string> l = labels(s.records());
        if (sort == 1) EXPECT_EQ(l, (std::vector<std::string>{"2", "2"}));
        else EXPECT_EQ(l, (std::vector<std::string>{"4", "2"}));  // 5 to 1, then 1 to 3
        EXPECT_EQ(PtrArr_Count(a), 0);
        PtrArr_Destroy(a);
    }
}

TEST(DimensionChain, AxisChainLeavesOutCoincidingPoints) {
    Session s(0, 0, 10, 5, 1, 1, 0);
    PtrArr_Record *a = points({{2, 1}, {0, 3}, {5, 0}, {2.000001, 2}});
    Plot_Point_List_Dimensions_Axis(a, "mm", 2, 4, 0.5, 0, 1);
    EXPECT_EQ(labels(s.records()), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(PtrArr_Count(a), 0);
    PtrArr_Destroy(a);
}

TEST(DimensionChain, EarlyReturnsKeepThePoints) {
    Session s(0, 0, 10, 5, 1, 1, 0);
    PtrArr_Record *one = points({{1, 1}});
    EXPECT_EQ(Plot_Point_List_Dimensions(one, "mm", 0, 0, 0, 0.5, 0, 1), 0.0);
    EXPECT_EQ(PtrArr_Count(one), 1);
    PtrArr_Record *two = points({{1, 1}, {3, 1}});
    EXPECT_EQ(Plot_Point_List_Dimensions_Axis(two, "mm", 4, 0, 0.5, 0, 1), 0.0);
    EXPECT_EQ(PtrArr_Count(two), 2);
    EXPECT_EQ(Plot_Point_List_Dimensions(nullptr, "mm", 0, 0, 0, 0.5, 0, 1), 0.0);
    // "cm" with a divisor of 0 writes nothing but still consumes the points
    EXPECT_EQ(Plot_Point_List_Dimensions(two, "cm", 0, 0, 0, 0.5, 0, 1), 0.0);
    EXPECT_EQ(PtrArr_Count(two), 0);
    EXPECT_EQ(s.records(), "");
    for (PtrArr_Record *a : {one, two}) {
        for (int i = 0; i < PtrArr_Count(a); ++i) Mem_Free(__FILE__, __LINE__, "p", PtrArr_Get(a, i));
        PtrArr_Destroy(a);
    }
}

TEST(DimensionChain, UnitTextChoosesTheWriter) {
    auto run = [](const char *unit) {
        Session s(0, 0, 10, 5, 1, 1, 0);
        PtrArr_Record *a = points({{0, 0}, {3, 0}});
        Plot_Point_List_Dimensions(a, unit, 0, 0, 0, 0.5, 10, 1);
        PtrArr_Destroy(a);
        return s.records();
    };
    std::string metres = run(nullptr);
    EXPECT_EQ(run("m"), metres);
    EXPECT_EQ(run("mm "), metres);  // exact comparison: a trailing blank falls to the metric writer
    EXPECT_NE(run("mm"), metres);
    EXPECT_NE(run("cm"), metres);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
