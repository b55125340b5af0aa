// The drawing of the example component's connection as a person sees it: the batch run writes
// the list, the renderer draws its first graphic block (the connection in the input protocol) as
// `olirender --block 1` does, and the picture is compared with the golden one within a tolerance.
// When the drawing changes on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_bracket
// --gtest_filter='KonsoleDrawingPicture*'` rewrites tests/bracket/fixtures/konsole_example_drawing.png.
#include "annex_active.h"
#include "example_run.h"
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

// The drawings of the two bundled examples. The section views of the connection drawing are drawn
// by a part of the drawing still being built; enable this once they are, with the goldens written
// by BRACKET_UPDATE_GOLDEN=1.
TEST(KonsoleDrawingPicture, DISABLED_BundledExamplesAsGolden) {
    using example_components::Example;
    for (Example which : {Example::K001, Example::K002}) {
        const std::string name = example_components::name(which);
        SCOPED_TRACE(name);
        const example_components::Example_List l = example_components::run_example(which, "picture_bundled");
        ASSERT_EQ(l.status, 1);
        png_golden::expect_matches(l.dir + "/" + name + "_01.OLI", 1, l.dir + "/drawing.png",
                                   std::string(TEST_FIXTURES) + "/example_" + name + "_drawing.png", 0.1);
    }
}

} // namespace
