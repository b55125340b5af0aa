// The drawing of the example component's connection as a person sees it: the batch run writes
// the list, the renderer draws its first graphic block (the connection in the input protocol with
// its section view) as `olirender --block 1` does, and the row of detail drawings after it as the
// page shows it; each picture is compared with its golden one within a tolerance.
// When the drawing changes on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_bracket
// --gtest_filter='KonsoleDrawingPicture*'` rewrites tests/bracket/fixtures/konsole_example_drawing.png
// and konsole_example_details.png.
#include "annex_active.h"
#include "main_test_util.h"
#include "rec_version.h"
#include "vexogrft_render.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The picture against its golden one: same size, few differing pixels, not empty.
void expect_like_golden(const std::string &png, const std::string &golden) {
    if (std::getenv("BRACKET_UPDATE_GOLDEN")) fs::copy_file(png, golden, fs::copy_options::overwrite_existing);
    const Picture now(png), want(golden);
    ASSERT_TRUE(now.ok());
    ASSERT_TRUE(want.ok()) << golden;
    ASSERT_EQ(now.w(), want.w());
    ASSERT_EQ(now.h(), want.h());
    // The fonts are loaded by file, so texts keep their metrics; a little antialiasing may differ.
    EXPECT_LE(differing(now, want), now.w() * now.h() / 200) << "compare " << png << " with " << golden;
    int ink = 0;
    for (int y = 0; y < now.h(); ++y)
        for (int x = 0; x < now.w(); ++x) ink += now.at(x, y) != 0xFFFFFFu;
    EXPECT_GT(ink, now.w() * now.h() / 20);
}

// The detail drawings after the connection stand side by side in one row at one height, and the
// list goes on below them at the left margin.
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
    // the blocks after the connection's that stand at the first one's height
    const OliBlockPlace &first = layout.blocks[1];
    double x1 = first.x, x2 = first.x + first.w, y2 = first.y + first.h;
    int in_row = 0;
    for (size_t i = 1; i < layout.blocks.size(); ++i) {
        const OliBlockPlace &b = layout.blocks[i];
        if (b.page != first.page || std::fabs(b.y - first.y) > 1e-6) continue;
        ++in_row;
        x1 = std::min(x1, b.x), x2 = std::max(x2, b.x + b.w), y2 = std::max(y2, b.y + b.h);
    }
    EXPECT_GE(in_row, 2);  // the face section and the beam section beside it
    const std::string png = e.dir + "/details.png";
    std::string error;
    ASSERT_TRUE(OliRender_Write_Png(layout, first.page, x1, first.y, x2 - x1, y2 - first.y, png, &error)) << error;
    expect_like_golden(png, std::string(TEST_FIXTURES) + "/konsole_example_details.png");
}

TEST(KonsoleDrawingPicture, ExampleConnectionAsGolden) {
    using namespace main_test;
    const Shipped_Example e = shipped_example("picture_example");
    const std::string &dir = e.dir;
    Nad_Test_Reset();
    const Run_Result run = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    ASSERT_EQ(run.status, 1) << run.err;

    const std::string png = dir + "/drawing.png";
    std::string error;
    ASSERT_EQ(OliRender_File(dir + "/K001_01.OLI", png, &error, nullptr, 1), 0) << error;
    expect_like_golden(png, std::string(TEST_FIXTURES) + "/konsole_example_drawing.png");
}

} // namespace
