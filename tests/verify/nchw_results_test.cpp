// The result array: allocation for the load cases with the summary reset, the record copy with an
// array of its own and all 22 switches, the per-case clear of one side, and the utilisation maximum.
#include "nchw_results.h"

#include "anschluss_work_record.h"
#include "plat_headless.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// Compares bytes, not values, so padding counts too and a double of -0.0 would fail because of its
// sign bit. A length of 0 gives true.
bool all_zero(const void *p, size_t n) {
    const unsigned char *b = static_cast<const unsigned char *>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i]) return false;
    return true;
}

}  // namespace

TEST(NchwResultArray, EmptyLoadSetGetsOneAllocatedCaseAndOneElement) {
    Work_Record r;
    Last_Free_Cases(&r->loads);
    // Confirms the starting point: without it, a count of 1 after the allocation could simply be
    // left over from before.
    ASSERT_EQ(r->loads.count, 0);
    Nchw_Alloc_Result_Array(r.get());
    EXPECT_EQ(r->loads.count, 1);
    ASSERT_NE(r->loads.cases_face, nullptr);  // a reader of case 0 finds one
    ASSERT_NE(r->results, nullptr);
    EXPECT_TRUE(all_zero(r->results, sizeof(Anschluss_Case_Result)));
}

TEST(NchwResultArray, AllocatingAgainReleasesAndResetsTheSummary) {
    Work_Record r;
    Last_Alloc_Cases(&r->loads, 3, 0);
    Nchw_Alloc_Result_Array(r.get());
    // The last of the three cases and the second side are marked, so a reset that covers only the
    // first element is noticed.
    r->results[2].side[1].u_max = 0.7;
    r->gov_case = 2;
    r->input_error = 1;
    r->u_max_all = 0.9;
    r->stiffness_summary[3][1] = 5.0;
    r->loaded_cases = 3;
    Nchw_Alloc_Result_Array(r.get());  // the sanitizer pass finds a lost first array
    // gov_case goes back to -1, whereas the other summary fields go to 0. The doubles are compared
    // exactly because they are assigned, not calculated.
    EXPECT_EQ(r->gov_case, -1);
    EXPECT_EQ(r->input_error, 0);
    EXPECT_EQ(r->u_max_all, 0.0);
    EXPECT_EQ(r->stiffness_summary[3][1], 0.0);
    EXPECT_EQ(r->loaded_cases, 0);
    EXPECT_TRUE(all_zero(r->results, 3 * sizeof(Anschluss_Case_Result)));
}

// Settings and loads are carried over, but results are not: the target gets zeroed elements for
// its new load count, and the source keeps its own results untouched.
TEST(NchwResultArray, CopyGivesTheTargetAFreshArrayAndEverySwitch) {
    Work_Record src, dst;
    Last_Alloc_Cases(&src->loads, 2, 0);
    src->loads.cases_face[1].values[4] = 1.5e6;
    Nchw_Alloc_Result_Array(src.get());
    src->results[1].side[0].u_max = 0.8;
    src->gov_case = 2;
    src->component_mask = 0x4000;
    src->keep_settings = 1;
    src->switch_a = 7;
    src->switch_s = 9;  // the last of the 22
    src->weld_method = 1;
    src->selection_by_mask = 1;
    src->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    src->print.result_detail = 2;
    // The target already owns an array for its own load set, so the copy has to replace an
    // existing array and not just fill an empty pointer.
    Nchw_Alloc_Result_Array(dst.get());
    // Remembered to show that the source still owns the very same array after the copy.
    Anschluss_Case_Result *old_src = src->results;
    src->geometry.two_sided_bracket = 1;

    Nchw_Copy_Record(src.get(), dst.get());

    EXPECT_EQ(src->results, old_src);
    EXPECT_EQ(src->results[1].side[0].u_max, 0.8);
    EXPECT_EQ(src->gov_case, 2);
    ASSERT_NE(dst->results, nullptr);
    EXPECT_NE(dst->results, src->results);
    EXPECT_EQ(dst->loads.count, 2);
    EXPECT_TRUE(all_zero(dst->results, 2 * sizeof(Anschluss_Case_Result)));
    // The source has 2 here, so this value comes from the reset and not from the copy.
    EXPECT_EQ(dst->gov_case, -1);
    EXPECT_EQ(dst->loads.cases_face[1].values[4], 1.5e6);
    // Separate load arrays are needed because each record manages its own; with a shared one, a
    // change in one record would show in the other.
    EXPECT_NE(dst->loads.cases_face, src->loads.cases_face);
    EXPECT_EQ(dst->component_mask, 0x4000);
    EXPECT_EQ(dst->geometry.two_sided_bracket, 1);
    EXPECT_EQ(dst->keep_settings, 1);
    EXPECT_EQ(dst->switch_a, 7);
    EXPECT_EQ(dst->switch_s, 9);
    EXPECT_EQ(dst->weld_method, 1);
    EXPECT_EQ(dst->selection_by_mask, 1);
    EXPECT_EQ(dst->geometry.kind, ANSCHLUSS_KIND_SPLICE);
    EXPECT_EQ(dst->print.result_detail, 2);
    // The whole switch block is equal, whatever its letters.
    EXPECT_EQ(std::memcmp(&src->switch_a, &dst->switch_a,
                          reinterpret_cast<const char *>(&src->switch_s + 1) -
                              reinterpret_cast<const char *>(&src->switch_a)),
              0);
}

TEST(NchwResultArray, ClearSideTouchesTheComponentResultsOnly) {
    Work_Record r;
    Nchw_Alloc_Result_Array(r.get());
    Anschluss_Side_Result &s = r->results[0].side[0];
    s.components.gk1_v_wp_rd = 400e3;
    // The highest index used here, like index 1 of the next field, shows that the clear reaches
    // beyond the first elements of the arrays.
    s.components.gk5_row[19] = 120e3;
    s.components.gk20_f_c_v_rd[1] = 90e3;
    s.components.transform.beta = 1.0;
    s.components.transform.beam_stiffener_used = 1;
    s.u_max = 0.75;
    s.m_j_rd = 180e6;
    s.m_d = 100e6;
    s.v_d = 50e3;
    s.status = 0x7;
    // The function receives only the component block, so the utilisation, the resistance, the
    // design forces and the status around it have to survive.
    Nchw_Clear_Side_Result(&s.components);
    EXPECT_TRUE(all_zero(&s.components, sizeof s.components));
    EXPECT_EQ(s.components.transform.beta, 0.0);
    EXPECT_EQ(s.u_max, 0.75);
    EXPECT_EQ(s.m_j_rd, 180e6);
    EXPECT_EQ(s.m_d, 100e6);
    EXPECT_EQ(s.v_d, 50e3);
    EXPECT_EQ(s.status, 0x7);
}

// A negative utilisation is an error marker. Once entered it stays the maximum of the case,
// although 0.9 is the larger number, while each side still keeps its own value.
TEST(NchwResultArray, ErrorMarkerWinsTheCaseMaximum) {
    Anschluss_Case_Result c{};
    Nchw_Enter_Side_Utilisation(&c, 0, -1.5);
    Nchw_Enter_Side_Utilisation(&c, 1, 0.9);
    EXPECT_EQ(c.case_u_max, -1.5);
    EXPECT_EQ(c.side[0].u_max, -1.5);
    EXPECT_EQ(c.side[1].u_max, 0.9);

    // The third row shows the tolerance: -0.0005 is too small to be a marker and leaves 0.9 in
    // place, whereas -1.0 replaces it. In the last row even 2.0 does not displace a marker already
    // stored.
    struct Row {
        double current, u, expected;
    } rows[] = {{0.0, 0.4, 0.4}, {0.9, 0.4, 0.9}, {0.9, -0.0005, 0.9}, {0.9, -1.0, -1.0}, {-1.0, 2.0, -1.0}};
    for (const Row &row : rows) EXPECT_EQ(Nchw_Max_Utilisation(row.current, row.u), row.expected) << row.current;
}

#if !defined(__SANITIZE_ADDRESS__)
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// For compilers that report the sanitizer through __has_feature. The test for that macro stands on
// its own line, because a preprocessor without it could not parse the call.
#define NCHW_TEST_ASAN 1
#endif
#endif
#else
// For compilers that define __SANITIZE_ADDRESS__ themselves.
#define NCHW_TEST_ASAN 1
#endif

// The DeathTest ending makes GoogleTest run this suite before the others. EXPECT_EXIT runs its
// statement in a child process, so the stop does not end the test program.
TEST(NchwResultArrayDeathTest, AllocationFailureStopsTheProgram) {
#ifdef NCHW_TEST_ASAN
    GTEST_SKIP() << "the sanitizer's allocator stops on an impossible size itself";
#else
    // INT_MAX cases of a few kilobytes each cannot be had: the toolkit's stop shows its message
    // (standard error in batch) and ends with status 0.
    EXPECT_EXIT(
        {
            plat::headless::end_test();  // a batch run
            Anschluss_Record *r = new Anschluss_Record{};
            r->loads.count = INT_MAX;
            Nchw_Alloc_Result_Array(r);
        },
        testing::ExitedWithCode(0), "Speicherkapazit");
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
