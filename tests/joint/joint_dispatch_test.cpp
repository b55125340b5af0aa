// The per-component dispatcher on recording fakes of the module routines: the order of the steps,
// the status bit, the heading and reserved space, the sketch on a failed check, the silent run and
// the components without a working record.
#include "joint_dispatch.h"

#include "anschluss_work_record.h"
#include "joint_fake_modules.h"
#include "olist_listing.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::Fake_Components;
using test_support::Work_Record;

namespace {

// Each fixture starts with its own record and its own call log. Repeated runs on one fixture
// accumulate in both, which is why the loops that expect an untouched status or log build a new
// fixture per pass.
struct Dispatch_Fixture {
    Work_Record r;
    Fake_Components fakes;
    // The tests compare the whole status word for equality, so it has to start with no bit set.
    Dispatch_Fixture() { r.zero_results(); }
    Anschluss_Case_Result *c() { return &r->results[0]; }
    // Returns the listing text and hands the dispatcher's result back through the pointer. The
    // listing is local, so the text holds this one component's output; the conversion to UTF-8
    // lets it be compared with literals containing umlauts.
    std::string run(int n, int level, int sketch, int *result) {
        test_support::Listing l;
        *result = Joint_Compute_Component(n, r.get(), 0, c(), l.f, level, sketch);
        return plat::cp850_to_utf8(l.text());
    }
};

}  // namespace

TEST(JointDispatch, StepsRunInOrderAndComputeSetsTheStatusBit) {
    Dispatch_Fixture f;
    int result = -1;
    const std::string text = f.run(10, 1, 1, &result);
    EXPECT_EQ(result, 0);
    const std::vector<std::string> expected = {"reset 0", "fill 10", "check 10", "sketch 10", "compute 10", "store 10"};
    EXPECT_EQ(f.fakes.log, expected);
    // Component n owns bit n - 1, so component 10 sets 1 << 9 = 512.
    EXPECT_EQ(f.c()->side[0].status, 1 << 9);
    EXPECT_EQ(f.c()->side[0].components.gk10_f_t_rd, 10000.0);
    EXPECT_NE(text.find("#RESERVE\n8\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Gk 10: Schrauben mit Zugbeanspruchung"), std::string::npos) << text;
    EXPECT_EQ(f.fakes.message_flags_seen, 0);  // no message box in a calculation

    // A failed computation still ran: its bit is set and its result returned.
    f.fakes.compute_result[11] = 3;
    EXPECT_EQ(Joint_Compute_Component(11, f.r.get(), 0, f.c(), nullptr, 1, 0), 3);
    // The bits accumulate: 512 from component 10 stays and component 11 adds 1024, giving 1536.
    EXPECT_EQ(f.c()->side[0].status, (1 << 9) | (1 << 10));
}

TEST(JointDispatch, FailedCheckDrawsTheSketchButComputesNothing) {
    for (int n : {1, 5, 10, 9, 12, 19}) {
        Dispatch_Fixture f;
        // The value 2 differs from a plain 1, so the test also shows that the check's own result
        // is returned unchanged.
        f.fakes.check_result[n] = 2;
        int result = 0;
        const std::string text = f.run(n, 1, 1, &result);
        EXPECT_EQ(result, 2) << n;
        EXPECT_EQ(f.c()->side[0].status, 0) << n;
        EXPECT_TRUE(f.fakes.computed().empty()) << n;
        const bool sketched = std::find(f.fakes.log.begin(), f.fakes.log.end(), "sketch " + std::to_string(n)) !=
                              f.fakes.log.end();
        // Components 9, 12 and 19 log no sketch although the switch is on; 1, 5 and 10 log one
        // even after the failed check.
        EXPECT_EQ(sketched, n != 9 && n != 12 && n != 19) << n;
        EXPECT_NE(text.find("Fehler beim Datencheck"), std::string::npos) << n;
    }
}

TEST(JointDispatch, ReservedSpaceAndSketchFollowTheSketchSwitch) {
    Dispatch_Fixture f;
    int result = 0;
    const std::string text = f.run(4, 1, 0, &result);
    EXPECT_NE(text.find("#RESERVE\n3\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("#RESERVE\n8\n"), std::string::npos);
    // rfind with position 0 can match only at the start of the entry, so this is a prefix test:
    // anything but 0 means the entry is no sketch step.
    for (const std::string &e : f.fakes.log) EXPECT_NE(e.rfind("sketch", 0), 0u) << e;
}

TEST(JointDispatch, WithoutAListTheSameResultsAndNoSketch) {
    // Component 4 stands before 3 because, with the real modules, component 3 on a bolted side is
    // not computed until component 4 has run.
    const int order[] = {1, 2, 4, 3, 5, 7, 8, 10, 11, 12};
    int status = 0;
    double stored = 0;
    std::vector<int> computed;
    {
        // This fixture ends with the block, so its results are copied out first and only one set
        // of fakes is alive at a time.
        Dispatch_Fixture with;
        int result = 0;
        for (int n : order) with.run(n, 2, 1, &result);
        status = with.c()->side[0].status;
        stored = with.c()->side[0].components.gk10_f_t_rd;
        computed = with.fakes.computed();
    }
    Dispatch_Fixture without;
    // The sketch switch is still 1 here; it is the null list alone that suppresses the sketch.
    for (int n : order) EXPECT_EQ(Joint_Compute_Component(n, without.r.get(), 0, without.c(), nullptr, 2, 1), 0);
    EXPECT_EQ(without.c()->side[0].status, status);
    EXPECT_EQ(without.c()->side[0].components.gk10_f_t_rd, stored);
    EXPECT_EQ(without.fakes.computed(), computed);
    EXPECT_EQ(computed.size(), 10u);
    for (const std::string &e : without.fakes.log) EXPECT_NE(e.rfind("sketch", 0), 0u) << e;
}

TEST(JointDispatch, NumbersWithoutAWorkingRecordGetHeadingAndBetaOnly) {
    Dispatch_Fixture f;
    // Bits 0 and 2 are preset so that both setting and clearing a bit would show.
    f.c()->side[0].status = 0x5;
    int result = -1;
    std::string text = f.run(13, 1, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(f.c()->side[0].status, 0x5);
    EXPECT_TRUE(f.fakes.log.empty());
    EXPECT_NE(text.find("Gk 13: Grundkomponente 13"), std::string::npos) << text;
    for (int n : {0, 14, 16, 17, 18, 21}) {
        EXPECT_EQ(Joint_Compute_Component(n, f.r.get(), 0, f.c(), nullptr, 1, 0), 0);
        EXPECT_EQ(f.c()->side[0].status, 0x5);
    }
    // At level 0 the heading is an underlined line with the short name.
    text = f.run(11, 0, 0, &result);
    EXPECT_NE(text.find("╬_Gk 11: Schrauben mit Abscheren\n"), std::string::npos) << text;
}

TEST(JointDispatch, PreconditionsAndMissingModules) {
    Dispatch_Fixture f;
    // A component whose precondition ends it gets no working record.
    Joint_Component_Module ends = f.fakes.module;
    ends.preconditions = [](Joint_Component_Call *) { return 1; };
    // The dispatcher works on the registered object itself: the precondition replaced further down
    // takes effect without registering again. The object must therefore outlive every call that
    // uses it.
    Joint_Register_Component_Module(8, &ends);
    // The precondition's 1 becomes the result, and the empty log shows that not even the reset
    // step ran.
    EXPECT_EQ(Joint_Compute_Component(8, f.r.get(), 0, f.c(), nullptr, 1, 0), 1);
    EXPECT_TRUE(f.fakes.log.empty());
    ends.preconditions = [](Joint_Component_Call *) -> int { return JOINT_GO_ON; };
    EXPECT_EQ(Joint_Compute_Component(8, f.r.get(), 0, f.c(), nullptr, 1, 0), 0);
    EXPECT_EQ(f.fakes.computed(), std::vector<int>{8});
    // Without routines a component is not computed and never passes.
    Joint_Register_Component_Module(8, nullptr);
    EXPECT_EQ(Joint_Compute_Component(8, f.r.get(), 0, f.c(), nullptr, 1, 0), 1);
    // This bit stems from the successful run above; the call without routines returns 1 and leaves
    // it as it was.
    EXPECT_EQ(f.c()->side[0].status, 1 << 7);
}

TEST(JointDispatch, BetaRunsBeforeTheComponent) {
    Dispatch_Fixture f;
    f.c()->side[0].m_d = 150e6;
    int result = 0;
    const std::string text = f.run(2, 1, 0, &result);
    EXPECT_EQ(f.c()->side[0].components.transform.beta, 1.0);
    // Checks presence, not order: a missing heading makes the bound 0, which no position is below,
    // and a missing parameter text gives npos, which is not below the text's size. The order is
    // checked next.
    EXPECT_LT(text.find("Übertragungsparameter"), text.find("Gk 2") == std::string::npos ? 0 : text.size());
    EXPECT_LT(text.find("Gk 2: "), text.find("Übertragungsparameter"));
}

}  // namespace BRACKET_TEST_FILE_ID
