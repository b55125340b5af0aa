// Evaluation hooks: one request per key without a table, the key tolerance, caching and release
// of a routine through a fake table, the mode guard and the release when the section is cleared.
#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

struct Fake {
    int creates = 0, calls = 0;
    std::vector<void *> released;
    bool give = true;
    int routine = 0;
};

DWQB_Hook_Table fake_table(Fake &f) {
    DWQB_Hook_Table t{};
    t.create = [](const double *, void *user) -> void * {
        auto *fk = static_cast<Fake *>(user);
        ++fk->creates;
        return fk->give ? &fk->routine : nullptr;
    };
    t.call = [](void *, void *, void *, void *, void *, void *, void *user) {
        ++static_cast<Fake *>(user)->calls;
        return 7;
    };
    t.release = [](void *routine, void *user) { static_cast<Fake *>(user)->released.push_back(routine); };
    t.user = &f;
    return t;
}

// Starts an empty part-mode section with no table and an empty hook cache.
void fresh(bool part_mode = true) {
    DWQB_Set_Hook_Table(nullptr);
    start(part_mode);
    DWQB_State_Data.hook_key = 0;
    DWQB_State_Data.hook_failed = 0;
}

}  // namespace

TEST(DwqbHooks, WithoutATableAKeyIsAskedForOnce) {
    fresh();
    double key = 23.5;
    EXPECT_EQ(DWQB_Hook_Routine(&key), nullptr);
    EXPECT_EQ(DWQB_State_Data.hook_failed, 1);
    EXPECT_EQ(DWQB_Hook_Routine(&key), nullptr);
    EXPECT_EQ(DWQB_Hook_Call(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(DWQB_Hook_Routine(nullptr), nullptr);
}

TEST(DwqbHooks, KeysWithinTheToleranceShareTheCachedRoutine) {
    fresh();
    Fake f;
    DWQB_Hook_Table t = fake_table(f);
    EXPECT_EQ(DWQB_Set_Hook_Table(&t), nullptr);
    EXPECT_EQ(DWQB_Get_Hook_Table(), &t);
    double k = 23.5, same = 23.5 + 1e-9, other = 23.5 + 1e-7;
    EXPECT_EQ(DWQB_Hook_Routine(&k), &f.routine);
    EXPECT_EQ(DWQB_Hook_Routine(&same), &f.routine);
    EXPECT_EQ(f.creates, 1);
    EXPECT_TRUE(f.released.empty());
    EXPECT_EQ(DWQB_Hook_Cached_Routine(), &f.routine);
    // another key releases the old routine before it asks anew
    EXPECT_EQ(DWQB_Hook_Routine(&other), &f.routine);
    EXPECT_EQ(f.creates, 2);
    ASSERT_EQ(f.released.size(), 1u);
    EXPECT_EQ(f.released[0], &f.routine);
    EXPECT_EQ(DWQB_Hook_Call(&f.routine, nullptr, nullptr, nullptr, nullptr, nullptr), 7);
    EXPECT_EQ(f.calls, 1);
    // clearing the section releases the cached routine and forgets it
    DWQB_Clear();
    EXPECT_EQ(f.released.size(), 2u);
    EXPECT_EQ(DWQB_State_Data.hook_routine, nullptr);
    // a table that gives nothing is not asked twice for one key
    f.give = false;
    double next = 30;
    EXPECT_EQ(DWQB_Hook_Routine(&next), nullptr);
    EXPECT_EQ(DWQB_Hook_Routine(&next), nullptr);
    EXPECT_EQ(f.creates, 3);
    EXPECT_EQ(DWQB_Hook_Cached_Routine(), nullptr);
    DWQB_Set_Hook_Table(nullptr);
}

TEST(DwqbHooks, NothingWithTheGeneralModelOff) {
    fresh(false);
    Fake f;
    DWQB_Hook_Table t = fake_table(f);
    DWQB_Set_Hook_Table(&t);
    double k = 5;
    EXPECT_EQ(DWQB_Hook_Routine(&k), nullptr);
    EXPECT_EQ(f.creates, 0);
    EXPECT_EQ(DWQB_State_Data.hook_key, 0);
    EXPECT_EQ(DWQB_State_Data.hook_failed, 0);
    DWQB_Set_Hook_Table(nullptr);
}

}  // namespace BRACKET_TEST_FILE_ID
