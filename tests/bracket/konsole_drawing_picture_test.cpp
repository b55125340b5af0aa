// The drawing of the example component's connection as a person sees it: the batch run writes
// the list, the renderer draws its first graphic block (the connection in the input protocol) as
// `olirender --block 1` does, and the picture is compared with the golden one within a tolerance.
// When the drawing changes on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_bracket
// --gtest_filter='KonsoleDrawingPicture*'` rewrites tests/bracket/fixtures/konsole_example_drawing.png.
#include "annex_active.h"
#include "main_test_util.h"
#include "png_golden.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KonsoleDrawingPicture, ExampleConnectionAsGolden) {
    using namespace main_test;
    const Shipped_Example e = shipped_example("picture_example");
    const std::string &dir = e.dir;
    Nad_Test_Reset();
    const Run_Result run = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    ASSERT_EQ(run.status, 1) << run.err;

    png_golden::expect_matches(dir + "/K001_01.OLI", 1, dir + "/drawing.png",
                               std::string(TEST_FIXTURES) + "/konsole_example_drawing.png", 0.1);
}

} // namespace
