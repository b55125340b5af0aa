// Every test starts in headless test mode: message boxes are logged and answered from the test's
// script, and a box the script does not answer stops the test with an error naming the box.
#include "plat_headless.h"

#include <gtest/gtest.h>

namespace {
struct Headless_Test_Mode : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { plat::headless::begin_test(1); }
    void OnTestEnd(const ::testing::TestInfo &) override { plat::headless::end_test(); }
};

const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Headless_Test_Mode);
    return true;
}();
} // namespace
