// Helpers of the connection drawing tests: the force reference points (filled circles) of a
// palette slot and the middle of a coordinate list.
#pragma once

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

} // namespace conndraw_test
