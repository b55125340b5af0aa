// The drawing of the example component's connection as a person sees it: the batch run writes
// the list, the renderer draws its first graphic block (the connection in the input protocol with
// its section view) as `olirender --block 1` does, and the detail drawings after it as the page
// shows them; each picture is compared with its golden one within a tolerance.
// When the drawing changes on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_bracket
// --gtest_filter='KonsoleDrawingPicture*'` rewrites tests/bracket/fixtures/konsole_example_drawing.png
// and konsole_example_details.png.
#include "annex_active.h"
#include "example_run.h"
#include "main_test_util.h"
#include "png_golden.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// The detail drawings after the welded connection: the face section under the heading in a row
// of its own, the beam's section at the face in the next row below it, both at the left margin;
// the two rows as the page shows them against their golden picture.
TEST(KonsoleDrawingPicture, ExampleDetailRowAsGolden) {
    using namespace main_test;
    const Shipped_Example e = shipped_example("picture_details");
    Nad_Test_Reset();
    const Run_Result run = run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    ASSERT_EQ(run.status, 1) << run.err;
    OliDocument doc;
    ASSERT_TRUE(OliRender_Read_File(e.dir + "/K001_01.OLI", doc));
    const OliLayout layout = OliRender_Layout(doc);
    ASSERT_GE(layout.blocks.size(), 3u);
    const OliBlockPlace &face = layout.blocks[1], &beam = layout.blocks[2];
    ASSERT_EQ(beam.page, face.page);
    EXPECT_NEAR(beam.x, face.x, 1e-6);
    EXPECT_GE(beam.y, face.y + face.h - 1e-6);
    const double x1 = face.x, x2 = std::max(face.x + face.w, beam.x + beam.w), y2 = beam.y + beam.h;
    const std::string png = e.dir + "/details.png";
    std::string error;
    ASSERT_TRUE(OliRender_Write_Png(layout, face.page, x1, face.y, x2 - x1, y2 - face.y, png, &error)) << error;
    png_golden::expect_picture_matches(png, std::string(TEST_FIXTURES) + "/konsole_example_details.png", 0.05);
}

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

// The drawings of the two bundled examples with their section views (goldens
// tests/bracket/fixtures/example_K00N_drawing.png, rewritten by BRACKET_UPDATE_GOLDEN=1).
TEST(KonsoleDrawingPicture, BundledExamplesAsGolden) {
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

}  // namespace BRACKET_TEST_FILE_ID
