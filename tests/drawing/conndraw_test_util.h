// Helpers of the connection drawing tests: the force reference points (filled circles) of a
// palette slot and the middle of a coordinate list.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plot_records_test.h"

namespace conndraw_test {

// Filled circles (32-point polygons) drawn in the palette slot.
inline std::vector<plot_records::Polygon> markers(const plot_records::Records &rec, int slot) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : rec.fills(slot))
        if (p.x.size() == 32) out.push_back(p);
    return out;
}

inline double centre(const std::vector<double> &v) {
    return (plot_records::Polygon::lo(v) + plot_records::Polygon::hi(v)) / 2;
}

// The labels of the dimensions (the number after a text-size record), in model millimetres; weld
// marks write their "a" texts the same way and are left out.
inline std::vector<double> dimensions(const plot_records::Records &rec) {
    std::vector<double> out;
    bool sized = false;
    for (const plot_records::Record &r : rec.all) {
        if (r.code == 13) sized = true;
        else if ((r.code == 9 || r.code == 10) && sized) {
            if (!r.text.empty() && (std::isdigit(static_cast<unsigned char>(r.text[0])) || r.text[0] == '.'))
                out.push_back(std::atof(r.text.c_str()));
            sized = false;
        }
    }
    return out;
}

// How many of the values are x (to the label's 0.05).
inline int count(const std::vector<double> &v, double x) {
    int n = 0;
    for (double a : v) n += std::fabs(a - x) < 0.051;
    return n;
}

} // namespace conndraw_test
