// Text copied out of an example's PDF reads as the list writes it: an exponent is written out so
// that it never reads as a factor ("tw²", "3^(1/2)", "cm⁴", "10⁶"), and a force name of a drawing
// keeps its index in the same word ("Vc2", "Fz,Ed"), as pdftotext gives them.
#include "example_run.h"

#include "oli_render_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::Example_List;
using example_components::run_example;

TEST(ExampleCopiedText, ExponentsAndIndicesCopyAsTheyRead) {
    if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "poppler-utils not installed";
    const Example_List l = run_example(Example::K001, "example_copied_text");
    ASSERT_EQ(l.status, 1);
    const std::string pdf = l.dir + "/K001.pdf";
    std::string error;
    ASSERT_EQ(OliRender_File(l.dir + "/K001_01.OLI", pdf, &error), 0) << error;
    const std::string text = oli_render_test::run("pdftotext -raw '" + pdf + "' -");
    for (const char *want : {"(3^(1/2)·γM0)", "(E·tw²)]^(1/2)", "Iy = 13673.45 cm⁴", "N = 2·10⁶ Schwingspielen",
                             "Vc2", "Fz,Ed"})
        EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
    for (const char *never : {"31/2", "tw2", "V c2", "F z,Ed", "2·106"})
        EXPECT_EQ(text.find(never), std::string::npos) << never << " in\n" << text;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
