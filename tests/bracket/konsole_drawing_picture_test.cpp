// The drawing of the example component's connection as a person sees it: the batch run writes
// the list, the renderer draws its first graphic block (the connection in the input protocol) as
// `olirender --block 1` does, and the picture is compared with the golden one within a tolerance.
// When the drawing changes on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_bracket
// --gtest_filter='KonsoleDrawingPicture*'` rewrites tests/bracket/fixtures/konsole_example_drawing.png.
#include "annex_active.h"
#include "example_run.h"
#include "main_test_util.h"
#include "rec_version.h"
#include "vexogrft_render.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Picture {
    cairo_surface_t *s;
    explicit Picture(const std::string &path) : s(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Picture() { cairo_surface_destroy(s); }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int w() const { return cairo_image_surface_get_width(s); }
    int h() const { return cairo_image_surface_get_height(s); }
    unsigned at(int x, int y) const {
        const unsigned char *d = cairo_image_surface_get_data(s);
        return *reinterpret_cast<const std::uint32_t *>(d + y * cairo_image_surface_get_stride(s) + 4 * x) & 0xFFFFFFu;
    }
};

// Pixels whose colour differs by more than a fifth of the range in a channel.
int differing(const Picture &a, const Picture &b) {
    int n = 0;
    for (int y = 0; y < a.h(); ++y)
        for (int x = 0; x < a.w(); ++x) {
            const unsigned p = a.at(x, y), q = b.at(x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 51) {
                    ++n;
                    break;
                }
        }
    return n;
}

void expect_drawing_as_golden(const std::string &list, const std::string &png, const std::string &golden_name);

TEST(KonsoleDrawingPicture, ExampleConnectionAsGolden) {
    using namespace main_test;
    const Shipped_Example e = shipped_example("picture_example");
    const std::string &dir = e.dir;
    Nad_Test_Reset();
    const Run_Result run = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    ASSERT_EQ(run.status, 1) << run.err;

    expect_drawing_as_golden(dir + "/K001_01.OLI", dir + "/drawing.png", "konsole_example_drawing.png");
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
        expect_drawing_as_golden(l.dir + "/" + name + "_01.OLI", l.dir + "/drawing.png",
                                 "example_" + name + "_drawing.png");
    }
}

// The first graphic block of a list (the connection in the input protocol), rendered as
// `olirender --block 1` does, against the golden picture of that name in the fixtures.
void expect_drawing_as_golden(const std::string &list, const std::string &png, const std::string &golden_name) {
    std::string error;
    ASSERT_EQ(OliRender_File(list, png, &error, nullptr, 1), 0) << error;
    const std::string golden = std::string(TEST_FIXTURES) + "/" + golden_name;
    if (std::getenv("BRACKET_UPDATE_GOLDEN")) fs::copy_file(png, golden, fs::copy_options::overwrite_existing);

    const Picture now(png), want(golden);
    ASSERT_TRUE(now.ok());
    ASSERT_TRUE(want.ok()) << golden;
    ASSERT_EQ(now.w(), want.w());
    ASSERT_EQ(now.h(), want.h());
    // The fonts are loaded by file, so texts keep their metrics; a little antialiasing may differ.
    EXPECT_LE(differing(now, want), now.w() * now.h() / 200) << "compare " << png << " with " << golden;
    // not an empty block: the members cover a good part of it
    int ink = 0;
    for (int y = 0; y < now.h(); ++y)
        for (int x = 0; x < now.w(); ++x) ink += now.at(x, y) != 0xFFFFFFu;
    EXPECT_GT(ink, now.w() * now.h() / 10);
}

} // namespace
