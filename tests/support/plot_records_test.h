// Helpers of the sketch tests: draw into an open graphic block and read the plot records back as
// lines of numbers, with the texts of the text records, the polygons and the colour changes.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "gfx_colours.h"
#include "plot_stream.h"
#include "stream_capture.h"

namespace plot_records {

struct Polygon {
    std::vector<double> x, y;
    int fill = -1;
    double width() const { return span(x); }
    double height() const { return span(y); }
    double min_y() const { return lo(y); }
    double max_y() const { return hi(y); }
    static double lo(const std::vector<double> &v) {
        double m = 1e300;
        for (double a : v) m = a < m ? a : m;
        return m;
    }
    static double hi(const std::vector<double> &v) {
        double m = -1e300;
        for (double a : v) m = a > m ? a : m;
        return m;
    }
    static double span(const std::vector<double> &v) { return hi(v) - lo(v); }
};

// One record: its number, its numbers, its text field (records 9 and 10) and the colour slot in
// force (the palette slot whose colour the last "50" record set; -1 before any).
struct Record {
    int code = 0;
    std::vector<double> values;
    std::string text;
    int slot = -1;
    int fill = -1;  // the fill code of the last " 20" record
    std::string line;
};

struct Records {
    std::string raw;
    std::vector<Record> all;

    std::vector<Record> with(int code) const {
        std::vector<Record> out;
        for (const Record &r : all)
            if (r.code == code) out.push_back(r);
        return out;
    }
    int count(int code, double value) const {
        int n = 0;
        for (const Record &r : all)
            if (r.code == code && !r.values.empty() && r.values[0] == value) ++n;
        return n;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Record &r : all)
            if (r.code == 9 || r.code == 10) out.push_back(r.text);
        return out;
    }
    bool has_text(const std::string &t) const {
        for (const std::string &s : texts())
            if (s == t) return true;
        return false;
    }
    // Filled polygons (record 18) drawn while the palette slot was in force.
    std::vector<Polygon> fills(int slot) const {
        std::vector<Polygon> out;
        for (const Record &r : all) {
            if (r.code != 18 || r.slot != slot || r.values.empty()) continue;
            Polygon p;
            p.fill = r.fill;
            const int n = static_cast<int>(r.values[0]);
            for (int i = 0; i < n && 2 + 2 * i < static_cast<int>(r.values.size()); ++i) {
                p.x.push_back(r.values[1 + 2 * i]);
                p.y.push_back(r.values[2 + 2 * i]);
            }
            out.push_back(p);
        }
        return out;
    }
};

inline int slot_of(int red, int green, int blue) {
    for (int i = 0; i < 30; ++i)
        if (Plot_Palette.rgb[i][0] == red && Plot_Palette.rgb[i][1] == green && Plot_Palette.rgb[i][2] == blue)
            return i;
    return -2;
}

inline Records parse(const std::string &raw) {
    Records out;
    out.raw = raw;
    std::istringstream in(raw);
    std::string line;
    int slot = -1, fill = -1;
    while (std::getline(in, line)) {
        Record r;
        r.line = line;
        const size_t open = line.find('\xAE'), close = line.find('\xAF');
        std::string numbers = line;
        if (open != std::string::npos) {
            r.text = line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            numbers = line.substr(0, open);
        }
        std::istringstream ns(numbers);
        if (!(ns >> r.code)) continue;
        double v;
        while (ns >> v) r.values.push_back(v);
        if (r.code == 50 && r.values.size() == 3)
            slot = slot_of(static_cast<int>(r.values[0]), static_cast<int>(r.values[1]), static_cast<int>(r.values[2]));
        if (r.code == 20 && !r.values.empty()) fill = static_cast<int>(r.values[0]);
        r.slot = slot;
        r.fill = fill;
        out.all.push_back(r);
    }
    return out;
}

// The list text up to the end of its first graphic block (its " -1" line): a drawing without the
// blocks and layout commands that follow it.
inline std::string first_block(const std::string &raw) {
    const size_t end = raw.find("\n -1\n");
    return end == std::string::npos ? raw : raw.substr(0, end + 5);
}

// The elevation of a connection drawing: its first block up to the heading of the first section
// view, the stage drawn after the elevation ("Schnitt A-A" or "Schnitt B-B").
inline std::string elevation(const std::string &raw) {
    const std::string block = first_block(raw);
    const size_t heading = block.find("\xAESchnitt ");
    if (heading == std::string::npos) return block;
    return block.substr(0, block.rfind('\n', heading) + 1);
}

// Width and height in cm of the first graphic block, from its head line "x1 x2 y1 y2".
inline void block_size(const Records &r, double *w, double *h) {
    for (size_t i = 0; i + 1 < r.all.size(); ++i)
        if (r.all[i].line == "-1") {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            std::istringstream in(r.all[i + 1].line);
            in >> x1 >> x2 >> y1 >> y2;
            *w = x2 - x1;
            *h = y1 - y2;
            return;
        }
    *w = *h = 0;
}

// Runs `draw` inside a graphic block of scale 1 (records in model millimetres, y up) with colour
// records on, and returns the records it wrote (the block head reads as records 0 and -1).
template <class F> Records draw(F draw_fn) {
    Gfx_Init_Plot_Palette();
    std::string raw = test_support::written([&](FILE *f) {
        Plot_Begin_Graphic(f, 0, 100, 100, 0, 1.0, 1.0, 0, nullptr);
        Plot_Set_Colour_Mode(1);
        draw_fn(f);
        Plot_State.stream = nullptr;
        Plot_Set_Colour_Mode(0);
    });
    return parse(raw);
}

}  // namespace plot_records
