// How the PDF writer draws what the drawing writers write, read back from the PDF's content
// stream: a chain of lines is one path through the same points, a circle mark (filled circle and its
// outline arc) is one circle filled and stroked, an ellipse keeps its corners, and the page
// looks as the screen drawing does.
#include "vexogrft_render.h"

#include "oli_pdf_read.h"
#include "oli_render_test_util.h"

#include "plot_arcs.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "vexogrft_oli.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using oli_render_test::Picture;

// A drawing block written through the drawing writers into a list in memory.
struct Drawing {
    char *buf = nullptr;
    size_t size = 0;
    FILE *list = nullptr;
    Drawing(double x_scale = 0.25, double y_scale = 0.25) {
        list = open_memstream(&buf, &size);
        Plot_Begin_Graphic(list, 0, 0, 40, 40, x_scale, y_scale, 0, nullptr);
    }
    OliPage page() {
        Plot_State.stream = nullptr;
        std::fprintf(list, " -1\n");
        std::fclose(list);
        list = nullptr;
        OliLayout l = OliRender_Layout(OliRender_Read(std::string_view(buf, size)));
        EXPECT_FALSE(l.pages.empty());
        return l.pages.empty() ? OliPage{} : l.pages[0];
    }
    ~Drawing() {
        if (list) std::fclose(list);
        std::free(buf);
        Plot_State.stream = nullptr;
    }
};

using oli_pdf_read::Paint;
using oli_pdf_read::Pt;

// The page as the PDF writer writes it, read back from the content stream of the PDF.
std::vector<Paint> trace(const OliPage &page) {
    OliLayout layout;
    layout.pages.push_back(page);
    const std::vector<std::string> contents = oli_pdf_read::page_contents(OliRender_Pdf_Bytes(layout));
    EXPECT_EQ(contents.size(), 1u);
    return contents.empty() ? std::vector<Paint>{} : oli_pdf_read::paints(contents[0]);
}

// The lines of the page in their order.
std::vector<OliOp> lines_of(const OliPage &page) {
    std::vector<OliOp> out;
    for (const OliOp &op : page.ops)
        if (op.kind == OliOpKind::Line) out.push_back(op);
    return out;
}

bool near(Pt a, double x, double y) { return std::fabs(a.x - x) < 2e-4 && std::fabs(a.y - y) < 2e-4; }

TEST(OliPdfDrawing, ChainOfLinesIsOnePathThroughTheSamePoints) {
    Drawing d;
    const double xs[4] = {2, 12, 14, 30}, ys[4] = {2, 2, 20, 24};
    Plot_Polyline(-4, xs, ys);   // open: three lines end to end
    Plot_Line(5, 30, 25, 35);    // apart from them
    const double tx[3] = {20, 36, 28}, ty[3] = {30, 30, 38};
    Plot_Polyline(3, tx, ty);    // a closed triangle
    const OliPage page = d.page();
    const std::vector<OliOp> lines = lines_of(page);
    ASSERT_EQ(lines.size(), 7u);

    // what each path must be: the chains of the lines as the writers wrote them
    const std::vector<std::vector<Pt>> want = {
        {{lines[0].x, lines[0].y}, {lines[0].x2, lines[0].y2}, {lines[1].x2, lines[1].y2}, {lines[2].x2, lines[2].y2}},
        {{lines[3].x, lines[3].y}, {lines[3].x2, lines[3].y2}},
        // the closing line runs from the first corner to the last: it still continues the path
        {{lines[4].x, lines[4].y}, {lines[4].x2, lines[4].y2}, {lines[5].x2, lines[5].y2}, {lines[6].x, lines[6].y}},
    };
    ASSERT_TRUE(near(want[2][3], want[2][0].x, want[2][0].y)) << "the triangle closes";
    int found = 0;
    for (const Paint &p : trace(page)) {
        if (p.op != "stroke" || p.subpaths.size() != want.size()) continue;
        ++found;
        EXPECT_EQ(p.curves, 0);
        for (std::size_t k = 0; k < want.size(); ++k) {
            ASSERT_EQ(p.subpaths[k].size(), want[k].size()) << "path " << k;
            for (std::size_t i = 0; i < want[k].size(); ++i)
                EXPECT_TRUE(near(p.subpaths[k][i], want[k][i].x, want[k][i].y))
                    << "path " << k << " point " << i << ": " << p.subpaths[k][i].x << " " << p.subpaths[k][i].y
                    << " for " << want[k][i].x << " " << want[k][i].y;
        }
    }
    EXPECT_EQ(found, 1) << "the seven lines in one stroke of three paths";
}

// The end mark of a dimension as the writers draw it: a filled circle and a full arc around it.
TEST(OliPdfDrawing, CircleMarkIsOneCircleFilledAndStroked) {
    for (int fill : {0, 1}) {
        Drawing d;
        Plot_Set_Fill(fill);
        Plot_Filled_Circle(20, 20, 4);
        Plot_Arc(20, 20, 4, 0, 360);
        const OliPage page = d.page();
        const OliOp *disc = nullptr;
        for (const OliOp &op : page.ops)
            if (op.kind == OliOpKind::Polygon) disc = &op;
        ASSERT_NE(disc, nullptr);
        ASSERT_EQ(disc->pts.size(), 64u);
        // centre and radius of the written corners
        double cx = 0, cy = 0;
        for (std::size_t i = 0; i < 32; ++i) cx += disc->pts[2 * i] / 32, cy += disc->pts[2 * i + 1] / 32;
        const double r = std::hypot(disc->pts[0] - cx, disc->pts[1] - cy);
        ASSERT_NEAR(r, 0.5, 1e-6) << "4 units at 0.25 cm";

        const std::vector<Paint> paints = trace(page);
        ASSERT_EQ(paints.size(), 2u) << fill;
        EXPECT_EQ(paints[0].op, "fill");
        EXPECT_EQ(paints[1].op, "stroke");
        EXPECT_EQ(paints[0].path, paints[1].path) << "one path filled and stroked";
        const Paint &c = paints[0];
        ASSERT_EQ(c.subpaths.size(), 1u);
        EXPECT_EQ(c.curves, 4);
        double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
        for (const Pt &p : c.subpaths[0]) {
            EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), r, 1e-3);
            x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
        }
        EXPECT_NEAR(x1, cx - r, 1e-3);
        EXPECT_NEAR(x2, cx + r, 1e-3);
        EXPECT_NEAR(y1, cy - r, 1e-3);
        EXPECT_NEAR(y2, cy + r, 1e-3);

        // on paper: the inside filled as written, the rim drawn, the outside blank
        Picture pic(page, true);
        EXPECT_EQ(pic.pixel(cx, cy), fill == 0 ? 0xFFFFFFu : 0u) << fill;
        EXPECT_NE(pic.pixel(cx + r, cy), 0xFFFFFFu) << fill;
        EXPECT_NE(pic.pixel(cx, cy - r), 0xFFFFFFu) << fill;
        EXPECT_EQ(pic.pixel(cx + r + 0.15, cy), 0xFFFFFFu) << fill;
    }
}

// With unequal scales the writers' circle is an ellipse: it keeps its corners.
TEST(OliPdfDrawing, EllipseKeepsItsCorners) {
    Drawing d(0.25, 0.4);
    Plot_Set_Fill(1);
    Plot_Filled_Circle(20, 20, 4);
    Plot_Arc(20, 20, 4, 0, 360);
    const OliPage page = d.page();
    const std::vector<Paint> paints = trace(page);
    ASSERT_FALSE(paints.empty());
    for (const Paint &p : paints) {
        EXPECT_EQ(p.curves, 0) << p.op;
        std::size_t corners = 0;
        for (const auto &sp : p.subpaths) corners += sp.size();
        EXPECT_GE(corners, 32u) << p.op;
    }
}

// Distance of a point from the edges of a closed polygon, and whether it lies inside (even-odd).
double edge_distance(const std::vector<double> &xy, Pt p) {
    double best = 1e9;
    const std::size_t m = xy.size() / 2;
    for (std::size_t k = 0; k < m; ++k) {
        const std::size_t e = (k + 1) % m;
        const double ax = xy[2 * k], ay = xy[2 * k + 1], dx = xy[2 * e] - ax, dy = xy[2 * e + 1] - ay;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.x - ax - t * dx, p.y - ay - t * dy));
    }
    return best;
}
bool inside(const std::vector<double> &xy, Pt p) {
    bool in = false;
    const std::size_t m = xy.size() / 2;
    for (std::size_t k = 0, j = m - 1; k < m; j = k++) {
        const double xk = xy[2 * k], yk = xy[2 * k + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        if ((yk > p.y) != (yj > p.y) && p.x < (xj - xk) * (p.y - yk) / (yj - yk) + xk) in = !in;
    }
    return in;
}
double segment_distance(Pt a, Pt b, Pt p) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Hatched areas as the writers write them (a triangle, a ring with its hole; lines across and
// crossed at 45 degrees): the hatch lines end on the outline, lie inside the area, miss the
// hole, and leave no part of the area (away from its outline) further from a line than half
// their spacing. No clip.
TEST(OliPdfDrawing, HatchLiesInsideItsAreaAndCoversIt) {
    const struct {
        const char *what;
        int fill;
        double gap;
        bool ring;
    } cases[] = {{"triangle, lines across", 12, 0.2, false},
                 {"triangle, crossed at 45 degrees", 26, 0.2, false},
                 {"ring, lines across", 12, 0.2, true},
                 {"ring, crossed at 45 degrees", 26, 0.2, true}};
    for (const auto &c : cases) {
        Drawing d;
        Plot_Set_Fill(c.fill);
        if (c.ring) {
            Plot_Filled_Ring(20, 20, 30, 12);
        } else {
            const double xs[3] = {4, 36, 12}, ys[3] = {4, 10, 34};
            Plot_Fill_Polygon(3, xs, ys);
        }
        const OliPage page = d.page();
        const OliOp *area = nullptr;
        for (const OliOp &op : page.ops)
            if (op.kind == OliOpKind::Polygon) area = &op;
        ASSERT_NE(area, nullptr) << c.what;
        const std::vector<double> &xy = area->pts;

        std::vector<std::pair<Pt, Pt>> lines;
        for (const Paint &p : trace(page)) {
            EXPECT_NE(p.op, "clip") << c.what;
            if (p.op != "stroke") continue;
            for (const auto &sp : p.subpaths) {
                ASSERT_EQ(sp.size(), 2u) << c.what;
                lines.emplace_back(sp[0], sp[1]);
            }
        }
        ASSERT_GT(lines.size(), 20u) << c.what;
        for (const auto &l : lines) {
            EXPECT_LT(edge_distance(xy, l.first), 1e-3) << c.what;
            EXPECT_LT(edge_distance(xy, l.second), 1e-3) << c.what;
            EXPECT_TRUE(inside(xy, Pt{(l.first.x + l.second.x) / 2, (l.first.y + l.second.y) / 2})) << c.what;
        }
        int probes = 0;
        double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
        for (std::size_t k = 0; k + 1 < xy.size(); k += 2)
            x1 = std::min(x1, xy[k]), x2 = std::max(x2, xy[k]), y1 = std::min(y1, xy[k + 1]), y2 = std::max(y2, xy[k + 1]);
        for (double x = x1; x <= x2; x += 0.037)
            for (double y = y1; y <= y2; y += 0.041) {
                const Pt p{x, y};
                // away from the outline (in a sharp corner the nearest line may end short of it)
                if (!inside(xy, p) || edge_distance(xy, p) < c.gap) continue;
                ++probes;
                double best = 1e9;
                for (const auto &l : lines) best = std::min(best, segment_distance(l.first, l.second, p));
                ASSERT_LE(best, c.gap / 2 + 0.01) << c.what << " at " << x << " " << y;
            }
        EXPECT_GT(probes, 1000) << c.what;
    }
}

// The same picture as the screen drawing: every inked pixel of the one has ink at most a pixel
// away in the other (line ends, corners and the rims of circles may differ by that much).
TEST(OliPdfDrawing, LooksLikeTheScreenDrawing) {
    Drawing d;
    const double xs[5] = {2, 12, 14, 30, 31}, ys[5] = {2, 2, 20, 24, 3};
    Plot_Polyline(-5, xs, ys);
    Plot_Set_Fill(0);
    Plot_Filled_Circle(20, 30, 3);
    Plot_Arc(20, 30, 3, 0, 360);
    Plot_Set_Fill(1);
    Plot_Filled_Circle(30, 30, 1);
    Plot_Arc(30, 30, 1, 0, 360);
    Plot_Arc(8, 30, 10, 0, 360);
    Plot_Arc(8, 30, 6, 30, 200);
    Plot_Set_Fill(12);
    Plot_Rectangle_Filled(20, 5, 38, 15);
    Plot_Set_Fill(26);
    Plot_Filled_Ring(30, 20, 10, 4);
    const double hx[4] = {2, 16, 10, 4}, hy[4] = {26, 30, 38, 34};
    Plot_Fill_Polygon(4, hx, hy);
    const OliPage page = d.page();
    Picture screen(page), pdf(page, true);
    const int w = cairo_image_surface_get_width(screen.s), h = cairo_image_surface_get_height(screen.s);
    auto ink = [&](const Picture &p, int x, int y) {
        const unsigned c = p.pixel((x + 0.5) / Picture::kPxPerCm, (y + 0.5) / Picture::kPxPerCm);
        return ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) < 3 * 235;
    };
    auto ink_near = [&](const Picture &p, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ink(p, x + dx, y + dy)) return true;
        return false;
    };
    int inked = 0, lost = 0, added = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool a = ink(screen, x, y), b = ink(pdf, x, y);
            inked += a;
            if (a && !ink_near(pdf, x, y)) ++lost;
            if (b && !ink_near(screen, x, y)) ++added;
        }
    EXPECT_GT(inked, 500);

    EXPECT_EQ(lost, 0);
    EXPECT_EQ(added, 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
