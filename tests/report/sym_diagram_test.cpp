// Member value diagrams, charts with axes and value strips: golden sketches and the labels,
// circles, ticks and refusals that the reports rely on.
#include "sym_chart.h"
#include "sym_diagram.h"
#include "sym_strip.h"

#include "mem_track.h"
#include "plot_groups.h"
#include "plot_test_util.h"
#include "sym_golden.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using plot_test::count;
using plot_test::numbers;
using plot_test::Session;
using plot_test::text_field;
using plot_test::with_prefix;

std::vector<std::string> texts(const std::string &records) {
    std::vector<std::string> out;
    for (const std::string &l : plot_test::lines(records))
        if (l.find('\xAE') != std::string::npos) out.push_back(text_field(l));
    return out;
}

Plot_Diagram diagram(std::vector<double> values, double length = 30) {
    Plot_Diagram d;
    Plot_Diagram_Init(&d, static_cast<int>(values.size()));
    d.x2 = length;
    for (size_t i = 0; i < values.size(); ++i) {
        d.positions[i] = 10.0 * static_cast<double>(i);
        d.values[i] = values[i];
    }
    return d;
}

TEST(ValueDiagram, GoldenDiagram) {
    Session s(0, -10, 30, 10, 0.5, 0.5, 0);
    Plot_Diagram d = diagram({3, 1, 4});
    Plot_Diagram_Write(&d);
    const std::string r = s.records();
    sym_test::expect_golden(r, "sketch_diagram.txt");
    // flip 1 draws the values 3, 1, 4 at x 0, 10, 20 to -y; the area closes over the member end
    // (30, 0) and start; the first label stands 0.3 cm beyond its point, the first sign circle
    // halfway along the first ordinate; 0.5 cm per unit
    EXPECT_NE(r.find(" 18 5 0.000000 -1.500000 5.000000 -0.500000 10.000000 -2.000000 15.000000 0.000000 0.000000 "
                     "0.000000 \n"),
              std::string::npos);
    EXPECT_NE(r.find(" 1  0.000000 0.000000 0.000000 -1.500000\n"), std::string::npos);
    EXPECT_NE(r.find(" 9 0.000000 -1.800000 "), std::string::npos);
    EXPECT_NE(r.find(" 18 32 0.125000 -0.750000 "), std::string::npos);
    Plot_Diagram_Free(&d);
}

TEST(ValueDiagram, LabelsAndCirclesAtTurns) {
    struct Case {
        std::vector<double> values;
        std::vector<std::string> texts;  // labels and circle signs in the order written
    } cases[] = {
        {{0, 5, 2, 1}, {"0.00", "5.00", "+", "1.00"}},
        {{0, 5, 2, 2}, {"0.00", "5.00", "+", "2.00", "+", "2.00"}},
        {{3, 1, 4}, {"3.00", "+", "1.00", "+", "4.00"}},
        {{-2, -1}, {"-2.00", "-1.00"}},
    };
    for (const Case &c : cases) {
        Session s(0, -10, 40, 10, 0.5, 0.5, 0);
        Plot_Diagram d = diagram(c.values, 40);
        Plot_Diagram_Write(&d);
        EXPECT_EQ(texts(s.records()), c.texts) << c.values.size();
        Plot_Diagram_Free(&d);
    }
}

TEST(ValueDiagram, FillFlipAndLimits) {
    {
        Session s(0, -10, 30, 10, 0.5, 0.5, 0);
        Plot_Diagram d = diagram({1, 1});
        d.fill = -1;
        d.flip = 0;
        d.positions[1] = 99;  // beyond the member: drawn at its end
        Plot_Diagram_Write(&d);
        std::string r = s.records();
        EXPECT_EQ(count(r, " 20  11"), 0u);
        // the ordinates point to the member's left (+y) and the last stands at the end x = 30
        std::vector<std::string> l = with_prefix(r, " 1  ");
        bool found = false;
        for (const std::string &line : l) {
            std::vector<double> v = numbers(line);
            if (std::abs(v[0] - 15.0) < 1e-9 && std::abs(v[2] - 15.0) < 1e-9 && std::abs(v[3] - 0.5) < 1e-9) found = true;
        }
        EXPECT_TRUE(found) << r;
        Plot_Diagram_Free(&d);
    }
    {
        Session s(0, -10, 30, 10, 0.5, 0.5, 0);
        Plot_Diagram d = diagram({1, 2}, 0.1);  // 0.05 cm on paper: nothing
        Plot_Diagram_Write(&d);
        EXPECT_EQ(s.records(), "");
        Plot_Diagram_Free(&d);
    }
    int live = Mem_Counted_Live();
    Plot_Diagram a = diagram({1, 2, 3}), b;
    Plot_Diagram_Init(&b, 0);
    Plot_Diagram_Copy(&b, &a);
    EXPECT_EQ(b.count, 3);
    EXPECT_EQ(b.values[2], 3.0);
    EXPECT_NE(b.values, a.values);
    Plot_Diagram_Free(&a);
    Plot_Diagram_Free(&b);
    EXPECT_EQ(Mem_Counted_Live(), live);
}

TEST(Chart, GoldenChartWithTicksAndGrid) {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    plot_test::reset_state();
    Plot_Chart c;
    Plot_Chart_Init(&c);
    c.x_step = 20;
    c.y_step = 50;
    c.grid = 1;
    std::snprintf(c.x_label, sizeof c.x_label, "x [m]");
    std::snprintf(c.y_label, sizeof c.y_label, "M [kNm]");
    EXPECT_EQ(Plot_Chart_Begin(f, &c), 0);
    Plot_Chart_End();
    std::fclose(f);
    std::string text(buf, size);
    std::free(buf);
    sym_test::expect_golden(text, "sketch_chart.txt");
    EXPECT_EQ(texts(text), (std::vector<std::string>{"x [m]", "20", "40", "60", "80", "M [kNm]", "50"}));
    plot_test::reset_state();
}

TEST(Chart, TickDecimalsEmptyRangesAndQuickChart) {
    struct Case {
        double step;
        const char *first;
    } cases[] = {{0.05, "0.05"}, {0.5, "0.5"}, {1, "1"}, {25, "25"}};
    for (const Case &k : cases) {
        Plot_Chart c;
        Plot_Chart_Init(&c);
        c.x_max = 4 * k.step;
        c.x_step = k.step;
        std::string t = olist_test::written([&](FILE *f) { Plot_Chart_Begin(f, &c); });
        EXPECT_EQ(texts(t).at(1), k.first) << k.step;
    }
    Plot_Chart c;
    Plot_Chart_Init(&c);
    c.x_max = 0;
    std::string t = olist_test::written([&](FILE *f) {
        EXPECT_EQ(Plot_Chart_Begin(f, &c), 1);
        Plot_Chart_End();
        const double xs[] = {1, 2}, ys[] = {1, 3};
        Plot_Chart_Quick(f, 2, xs, ys, 1, 0, 4, 3);
    });
    EXPECT_EQ(t, "");
    Plot_Chart_Init(&c);
    olist_test::written([&](FILE *f) { Plot_Chart_Begin(f, &c); });
    t = olist_test::written([&](FILE *f) {
        const double xs[] = {2, 4}, ys[] = {1, 3};
        Plot_Chart_Quick(f, 2, xs, ys, 1, 0, 4, 3);
    });
    // x from 0 (the origin is always inside) to 4: 1 cm per unit, 1 cm margin
    EXPECT_EQ(t.substr(0, 52), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 5.000000 -1.0");
    EXPECT_EQ(with_prefix(t, " 1  ").size(), 3u);
    plot_test::reset_state();
}

TEST(ValueStrip, GoldenStrip) {
    Session s(0, 0, 10, 10, 1, 1, 0);
    const double st[] = {0, 1, 2, 3}, v[] = {-1, 2, 3, 0.5};
    EXPECT_EQ(Plot_Value_Strip(1, 1, 6, 8, st, v, 4, "My", "Momente", 0.3), 1);
    sym_test::expect_golden(s.records(), "sketch_strip.txt");
    std::vector<std::string> t = texts(s.records());
    EXPECT_NE(std::find(t.begin(), t.end(), "0"), t.end());  // the strip crosses zero
    EXPECT_EQ(t.back(), "Momente");
}

TEST(ValueStrip, RefusalsAndSmallRanges) {
    const double st[] = {0, 1, 2}, v[] = {1, 2, 3}, small[] = {0.01, 0.2, 0.3};
    struct Case {
        double x1, y1, x2, y2;
        int n;
        const char *title;
        int result;
    } cases[] = {
        {0, 0, 5, 5, 3, "", 1},   {0, 0, 5, 5, 1, "", 0},     {0, 0, 0.2, 5, 3, "", 0},
        {0, 0, 5, 0.05, 3, "", 0}, {0, 0, 5, 0.45, 3, "Titel", 0},  // the title takes 1.3 h of the height
    };
    for (const Case &c : cases) {
        Session s(0, 0, 10, 10, 1, 1, 0);
        EXPECT_EQ(Plot_Value_Strip(c.x1, c.y1, c.x2, c.y2, st, v, c.n, "N", c.title, 0.3), c.result) << c.x2 << c.y2;
        EXPECT_EQ(s.records().empty(), c.result == 0);
    }
    // a range whose halved step rounds to nothing still gets a finite row of ticks
    Session s(0, 0, 10, 10, 1, 1, 0);
    EXPECT_EQ(Plot_Value_Strip_Even(0, 0, 5, 5, small, 3, "N", "", 0.3), 1);
    EXPECT_LT(count(s.records(), " 1  "), 40u);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
