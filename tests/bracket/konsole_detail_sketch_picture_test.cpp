// The load-introduction sketch of the example component's right side as a person sees it: the HE
// 280 A bracket with the IPE 200 load carrier and its transverse stiffener, drawn from the side's
// detail record into a list file, rendered as `olirender --block 1` renders it and compared with
// its golden picture. When the sketch changes on purpose, `BRACKET_UPDATE_GOLDEN=1
// build/tests/test_bracket --gtest_filter='KonsoleDetailSketchPicture*'` rewrites
// tests/bracket/fixtures/konsole_example_detail_sketch.png.
#include "bracket_example.h"
#include "details_checks.h"
#include "details_record.h"
#include "konsole_checks.h"
#include "png_golden.h"
#include "shipped_catalogue.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(KonsoleDetailSketchPicture, ExampleRightSideAsGolden) {
    test_support::Shipped_Catalogue catalogue;
    test_support::Bracket_Example ex;
    Konsole_Build_Details_Model(ex.r, 0, 1, 0, 0);
    Details_Record *d = Konsole_Details_Record();
    ASSERT_TRUE(d->transverse_stiffeners);
    auto m = std::make_unique<Details_Girder_Model>();
    ASSERT_EQ(Details_Fill_Girder_Model(d, m.get()), 0);
    m->labels = 1;
    const std::string dir = test_support::make_temp_dir("detail_sketch_picture");
    const std::string oli = dir + "/sketch.OLI";
    FILE *f = std::fopen(oli.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    Details_Sketch_Load_Introduction(m.get(), 0.0, d->girder.z_s, f, 10.0, 0.0, 0.0, 1, 0, 0.0, 0.0);
    std::fclose(f);
    png_golden::expect_matches(oli, 1, dir + "/sketch.png",
                               std::string(TEST_FIXTURES) + "/konsole_example_detail_sketch.png");
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
