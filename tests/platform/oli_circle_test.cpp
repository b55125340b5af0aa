// Which closed polygons the PDF writer may draw as circles: regular polygons of many corners
// once around; not hexagons, not a corner off the circle, not a half circle, not an ellipse and
// not a polygon that winds twice.
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// `n` corners at angles start + i * step on an ellipse of radii rx, ry about (cx, cy).
std::vector<double> corners(int n, double step, double cx = 5, double cy = 7, double rx = 0.4, double ry = 0.4) {
    std::vector<double> xy;
    for (int i = 0; i < n; ++i) xy.insert(xy.end(), {cx + rx * std::cos(i * step), cy + ry * std::sin(i * step)});
    return xy;
}

TEST(OliCircle, RegularPolygonsOfManyCornersOnly) {
    const double pi = std::acos(-1.0);
    std::vector<double> closed = corners(32, 2 * pi / 32);
    closed.insert(closed.end(), {closed[0], closed[1]});
    std::vector<double> bumped = corners(32, 2 * pi / 32);
    bumped[10] += 0.4 * 0.02;
    std::vector<double> clockwise = corners(32, -2 * pi / 32);
    const struct {
        const char *what;
        std::vector<double> xy;
        bool circle;
    } cases[] = {
        {"32 corners", corners(32, 2 * pi / 32), true},
        {"32 corners and the first again", closed, true},
        {"clockwise", clockwise, true},
        {"16 corners", corners(16, 2 * pi / 16), true},
        {"12 corners", corners(12, 2 * pi / 12), false},
        {"hexagon", corners(6, 2 * pi / 6), false},
        {"one corner 2 % out", bumped, false},
        {"half circle", corners(32, pi / 31), false},
        {"ellipse", corners(32, 2 * pi / 32, 5, 7, 0.4, 0.5), false},
        {"twice around", corners(32, 4 * pi / 32), false},
    };
    for (const auto &c : cases) {
        double cx = 0, cy = 0, r = 0;
        EXPECT_EQ(OliRender_As_Circle(c.xy.data(), c.xy.size() / 2, cx, cy, r), c.circle) << c.what;
        if (c.circle) {
            EXPECT_NEAR(cx, 5, 1e-9) << c.what;
            EXPECT_NEAR(cy, 7, 1e-9) << c.what;
            EXPECT_NEAR(r, 0.4, 1e-9) << c.what;
        }
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
