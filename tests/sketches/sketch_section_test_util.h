// Helpers of the section sketch tests: rolled parametric sections, a request, the sketch in an
// automatic graphic read back as records, and counts of its lines, polygons and texts.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "plot_records_test.h"
#include "profile_record.h"
#include "sketch_section.h"
#include "stream_capture.h"
#include "weldline_test_util.h"

namespace sketch_test {


using plot_records::Record;
using plot_records::Records;

// A parametric rolled section validated by Profile_Build, with root radii r when given.
inline Profile_Record section(int type, double h, double t_w, double b_o = 0, double t_o = 0, double b_u = 0,
                       double t_u = 0, double r = 0) {
    Profile_Record p = weldline_test::section(type, h, t_w, b_o, t_o, b_u, t_u);
    if (r > 0) {
        p.r_top = p.r_bottom = r;
        EXPECT_EQ(Profile_Build(&p, nullptr, 0, ""), 0) << type;
    }
    return p;
}

inline Profile_Record ipe300() { return section(4, 300, 7.1, 150, 10.7, 150, 10.7, 15); }

struct Auto {
    Records rec;
    double scale = 0;
};

// The sketch in an automatic graphic of its own, written into a list.
inline Auto auto_sketch(Sketch_Section_Request rq, int options, int axis, int dims) {
    Auto a;
    Gfx_Init_Plot_Palette();
    const std::string raw = test_support::written([&](FILE *f) { a.scale = Sketch_Section(&rq, f, options, axis, dims); });
    Plot_State.stream = nullptr;
    Plot_Set_Colour_Mode(0);
    a.rec = plot_records::parse(raw);
    return a;
}

inline Sketch_Section_Request request(const Profile_Record *p, int fill = 6) {
    Sketch_Section_Request rq;
    Sketch_Clear_Section_Request(&rq);
    rq.section = p;
    rq.fill_colour = fill;
    rq.edge_colour = 0;
    rq.line_record = 1;
    return rq;
}

// The box of the graphic head "x1 x2 y1 y2" in paper centimetres.
inline std::vector<double> box(const Records &r) {
    for (size_t i = 0; i + 1 < r.all.size(); ++i)
        if (r.all[i].line == "-1") {
            std::vector<double> v;
            double a;
            std::istringstream in(r.all[i + 1].line);
            while (in >> a) v.push_back(a);
            return v;
        }
    return {};
}

// Line records (the list position "1 -0.5" after an automatic graphic is not one).
inline size_t lines(const Records &r) {
    size_t n = 0;
    for (const Record &c : r.with(1))
        if (c.values.size() == 4) ++n;
    return n;
}

inline int groups_open(const Records &r) { return static_cast<int>(r.with(30).size()) - static_cast<int>(r.with(31).size()); }

inline std::vector<int> polygon_sizes(const Records &r) {
    std::vector<int> n;
    for (const Record &c : r.with(18)) n.push_back(static_cast<int>(c.values[0]));
    return n;
}

inline const plot_records::Record *text(const Records &r, const std::string &t) {
    for (const Record &c : r.all)
        if ((c.code == 9 || c.code == 10) && c.text == t) return &c;
    return nullptr;
}


}  // namespace sketch_test
