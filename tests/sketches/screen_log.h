// Helpers of the screen sketch tests: a fresh headless screen with the screen colours and the
// draw-op log on, and the log read back as short texts with the colours named.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gfx_colours.h"
#include "plat_script.h"
#include "vexowin.h"

namespace screen_test {

inline const int kCaller = Plat_Rgb(1, 2, 3);
inline const int kFill = Plat_Rgb(200, 0, 0);
inline const int kEdge = Plat_Rgb(0, 0, 200);
inline const int kHole = Plat_Rgb(0, 150, 150);

// A fresh screen, the screen colours, the caller's colour kCaller and an empty draw-op log.
inline void begin(int w = 640, int h = 480) {
    plat::script_reset(w, h);
    Gfx_Init_Screen_Colours();
    pxSLn(0);
    pxFgc(kCaller);
    plat::draw_log_start();
}

inline std::string colour_name(int c) {
    const std::map<int, std::string> names = {{kCaller, "caller"},
                                              {kFill, "fill"},
                                              {kEdge, "edge"},
                                              {kHole, "hole"},
                                              {Screen_Colours.black, "black"},
                                              {Screen_Colours.grey, "grey"},
                                              {Screen_Colours.grey_233, "grey233"},
                                              {Screen_Colours.green, "green"},
                                              {GetNXEColor(-21), "window"}};
    auto it = names.find(c);
    return it != names.end() ? it->second : std::to_string(c);
}

// "pxFgc fill", "pxTkLn 1 2 3 4 1", "pxFill 3 100 100 100 110 110 100", "pxText 5 6 1 S".
inline std::string op_text(const plat::Draw_Op &op) {
    std::string s = op.call;
    std::size_t first = 0;
    if (op.call == "pxFgc") {
        s += " " + colour_name(op.args.at(0));
        first = 1;
    }
    for (std::size_t i = first; i < op.args.size(); ++i) s += " " + std::to_string(op.args[i]);
    if (!op.text.empty()) s += " " + op.text;
    return s;
}

inline std::vector<std::string> ops() {
    std::vector<std::string> v;
    for (const auto &op : plat::draw_log()) v.push_back(op_text(op));
    return v;
}

// The records of one call, with the colour each one draws in.
inline std::vector<plat::Draw_Op> ops_of(const std::string &call) {
    std::vector<plat::Draw_Op> v;
    for (const auto &op : plat::draw_log())
        if (op.call == call) v.push_back(op);
    return v;
}

// Whether a line of the width (any width when negative) was drawn between the two points, either
// way round.
inline bool has_line(int x1, int y1, int x2, int y2, int width = -1) {
    for (const auto &op : ops_of("pxTkLn")) {
        const auto &a = op.args;
        if (width >= 0 && a[4] != width) continue;
        if ((a[0] == x1 && a[1] == y1 && a[2] == x2 && a[3] == y2) || (a[0] == x2 && a[1] == y2 && a[2] == x1 && a[3] == y1))
            return true;
    }
    return false;
}

inline int current_colour() {
    int c = 0;
    pxQFgc(&c);
    return c;
}

}  // namespace screen_test
