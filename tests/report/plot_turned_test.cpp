// Turned blocks as they come out on paper: the list is read back and laid out by the renderer,
// and what it draws is compared with the drawing itself. Texts along the text angle must lie
// along a line drawn at that angle, in mirrored (y-down, x-left) blocks too; filled rectangles
// must cover exactly their turned outline, in the list and in the plot file.
#include "plot_lines.h"
#include "plot_test_util.h"
#include "plot_text.h"
#include "vexogrft_render.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using plot_test::numbers;
using plot_test::Session;
using plot_test::with_prefix;

namespace {

struct Block {
    const char *name;
    double x1, y1, x2, y2;
};

const Block kBlocks[] = {
    {"y up", 0, 0, 10, 10},
    {"y down", 0, 10, 10, 0},
    {"x left", 10, 0, 0, 10},
};

// The drawing ops the renderer makes of the list's one graphic block.
std::vector<OliOp> rendered(const std::string &list) {
    OliDocument doc = OliRender_Read(list);
    EXPECT_FALSE(doc.broken) << doc.stop_reason;
    OliLayout lay = OliRender_Layout(doc);
    std::vector<OliOp> ops;
    for (const OliPage &p : lay.pages)
        for (const OliOp &op : p.ops)
            if (op.item >= 0 && doc.items[static_cast<std::size_t>(op.item)].kind == OliItemKind::Graphic &&
                (op.kind != OliOpKind::Text || !op.text.empty()))
                ops.push_back(op);
    return ops;
}

std::vector<OliOp> of_kind(const std::vector<OliOp> &ops, OliOpKind kind) {
    std::vector<OliOp> out;
    for (const OliOp &op : ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}

// Direction of a drawn line as seen on the page (degrees anticlockwise; page y runs down).
double seen_angle(const OliOp &line) { return std::atan2(-(line.y2 - line.y), line.x2 - line.x) / kRadPerDeg; }

// Difference of two directions of a text or line, up to half turns (a text set upright by the
// renderer reads the other way along the same line).
double off_line(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 180.0);
    return std::min(d, 180.0 - d);
}

std::vector<std::pair<double, double>> sorted_points(const std::vector<double> &xy) {
    std::vector<std::pair<double, double>> p;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) p.push_back({xy[i], xy[i + 1]});
    std::sort(p.begin(), p.end());
    return p;
}

void expect_same_points(const std::vector<double> &a, const std::vector<double> &b, const std::string &what) {
    auto pa = sorted_points(a), pb = sorted_points(b);
    ASSERT_EQ(pa.size(), pb.size()) << what;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_NEAR(pa[i].first, pb[i].first, 1e-3) << what << " point " << i;
        EXPECT_NEAR(pa[i].second, pb[i].second, 1e-3) << what << " point " << i;
    }
}

// The points of the plot file's entities: "( @id x y )" of area rings and "-line"/"-point".
std::vector<double> file_points(const std::string &entities, const std::string &from, const std::string &to) {
    std::vector<double> xy;
    std::size_t a = entities.find(from), e = to.empty() ? std::string::npos : entities.find(to, a + 1);
    std::string part = entities.substr(a, e == std::string::npos ? std::string::npos : e - a);
    for (const std::string &l : plot_test::lines(part)) {
        double x, y;
        int id;
        std::size_t at = l.find("( @");
        if (at != std::string::npos) at = l.find("( @", at + 3);
        if (l.compare(0, 6, "-line ") == 0) at = l.find("( @");
        if (at != std::string::npos && std::sscanf(l.c_str() + at, "( @%d %lf %lf", &id, &x, &y) == 3) {
            xy.push_back(x), xy.push_back(y);
        } else if (std::sscanf(l.c_str(), "-point @%d %lf %lf", &id, &x, &y) == 3) {
            xy.push_back(x), xy.push_back(y);
        }
    }
    return xy;
}

}  // namespace

// A text along the text angle lies along a line drawn at that angle, on paper and in the plot
// file; the list's record 14 and the plot file's text angle follow one rule.
TEST(PlotTurned, AngledTextLiesAlongItsLine) {
    const double rotations[] = {0, 30, -50, 120};
    const double text_angles[] = {0, 40};
    for (const Block &b : kBlocks)
        for (double rot : rotations)
            for (double t : text_angles) {
                std::string what = std::string(b.name) + ", rotation " + std::to_string(rot) + ", text " +
                                   std::to_string(t);
                Session d(b.x1, b.y1, b.x2, b.y2, 1, 1, rot * kRadPerDeg, 1);
                Plot_Set_Text_Angle(t * kRadPerDeg);
                Plot_Line(5, 5, 5 + 3 * std::cos(t * kRadPerDeg), 5 + 3 * std::sin(t * kRadPerDeg));
                Plot_Text_Angle(5, 5, "Naht");
                std::string records = d.records();
                std::vector<OliOp> ops = rendered(d.list_text);
                std::vector<OliOp> ls = of_kind(ops, OliOpKind::Line), ts = of_kind(ops, OliOpKind::Text);
                // the label rule may move the text off its line and add a leader after the line
                ASSERT_GE(ls.size(), 1u) << what;
                ASSERT_EQ(ts.size(), 1u) << what;
                EXPECT_LT(off_line(ts[0].angle, seen_angle(ls[0])), 1e-3) << what << "\n" << records;

                // the plot file: the text runs along the file's own line, exactly; where x runs
                // rightwards its angle is the list's record 14
                std::string e = d.entities();
                std::vector<double> line = file_points(e, "-line", "-text");
                ASSERT_EQ(line.size(), 4u) << what << "\n" << e;
                double fx, fy, fa;
                int n, font, anchor;
                ASSERT_EQ(std::sscanf(e.c_str() + e.find("-text"), "-text / 1 %d %d 2 1 %d %lf %lf %lf", &n, &font,
                                      &anchor, &fx, &fy, &fa),
                          6)
                    << e;
                double file_line = std::atan2(line[3] - line[1], line[2] - line[0]) / kRadPerDeg;
                EXPECT_NEAR(std::remainder(fa - file_line, 360.0), 0, 1e-4) << what << "\n" << e;
                EXPECT_NEAR(fx, line[0], 1e-6) << what;
                EXPECT_NEAR(fy, line[1], 1e-6) << what;
                if (b.x2 > b.x1) {
                    std::vector<double> rec = numbers(with_prefix(records, " 14 ").at(0));
                    EXPECT_NEAR(std::remainder(rec.at(0) - fa, 360.0), 0, 1e-6) << what;
                }
            }
}

// A filled rectangle covers its own outline in a turned block: the renderer's filled polygon has
// the outline's corners (a two-corner record would give an axis-parallel box, flat at 45
// degrees), the plot-file area has the corners of the plot-file outline, and a boxed text stays
// parallel to its box.
TEST(PlotTurned, FilledRectangleCoversItsOutline) {
    const double rotations[] = {0, 30, 45, 90, -120};
    for (const Block &b : kBlocks)
        for (double rot : rotations) {
            std::string what = std::string(b.name) + ", rotation " + std::to_string(rot);
            Session d(b.x1, b.y1, b.x2, b.y2, 1, 1, rot * kRadPerDeg, 1);
            Plot_Text_Box("AB", 5, 5, 0.5, 1);
            std::string records = d.records();
            std::vector<OliOp> ops = rendered(d.list_text);
            std::vector<OliOp> polys = of_kind(ops, OliOpKind::Polygon), ls = of_kind(ops, OliOpKind::Line),
                               ts = of_kind(ops, OliOpKind::Text);
            ASSERT_EQ(polys.size(), 1u) << what << "\n" << records;
            ASSERT_EQ(ls.size(), 4u) << what;
            ASSERT_EQ(ts.size(), 1u) << what;
            std::vector<double> outline;
            for (const OliOp &l : ls) outline.insert(outline.end(), {l.x, l.y});
            expect_same_points(polys[0].pts, outline, what + " (list)");
            EXPECT_LT(off_line(ts[0].angle, seen_angle(ls[1])), 1e-3) << what << "\n" << records;

            std::string e = d.entities();
            std::vector<double> area = file_points(e, "-area", "-line"), frame = file_points(e, "-line", "-text");
            std::vector<double> corners;
            for (std::size_t i = 0; i < frame.size(); i += 4) corners.insert(corners.end(), {frame[i], frame[i + 1]});
            expect_same_points(area, corners, what + " (plot file)");
        }
}

// A frame with a hole in a turned block: outer and inner fill both follow the turn, the inner
// one only when it lies strictly inside; the plot-file rings take the same turned corners.
TEST(PlotTurned, FrameWithHoleFollowsTheTurn) {
    struct Case {
        double x3, y3, x4, y4;
        bool hole;
    } cases[] = {{2, 8, 5, 3, true}, {0, 2, 5, 8, false}};
    for (const Block &b : kBlocks)
        for (const Case &c : cases) {
            std::string what = std::string(b.name) + (c.hole ? ", hole" : ", touching");
            const double a = 30 * kRadPerDeg;
            Session d(b.x1, b.y1, b.x2, b.y2, 1, 1, a, 1);
            Plot_Frame_With_Hole(0, 0, 10, 10, c.x3, c.y3, c.x4, c.y4);
            std::vector<std::string> polys = with_prefix(d.records(), " 18 4 ");
            ASSERT_EQ(polys.size(), c.hole ? 2u : 1u) << what << "\n" << d.records();
            auto turned = [&](double x1, double y1, double x2, double y2) {
                std::vector<double> xy;
                for (auto [x, y] : {std::pair{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}})
                    xy.insert(xy.end(), {x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a)});
                return xy;
            };
            std::vector<double> outer = numbers(polys[0]);
            outer.erase(outer.begin());  // the point count
            expect_same_points(outer, turned(0, 0, 10, 10), what + " outer");
            if (c.hole) {
                std::vector<double> inner = numbers(polys[1]);
                inner.erase(inner.begin());
                expect_same_points(inner, turned(2, 3, 5, 8), what + " inner");
            }
            std::string e = d.entities();
            EXPECT_NE(e.find(c.hole ? "-area / 1 " : "-area / 0 "), std::string::npos) << what << "\n" << e;
        }
}

}  // namespace BRACKET_TEST_FILE_ID
