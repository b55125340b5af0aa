// Reading the blocks of an imported section's text: the line model, the wall lines and the outline
// polygons, each line copied out of the text before it is scanned so that a short record never
// takes its values from the next line.
#include "qimport_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

// Takes the next line from the one cursor that QImport_Seek_Block sets and QImport_Next_Line
// moves, and hands the readers below a copy to scan. As they share that cursor, a block has to be
// read to its end before the next seek, the way QImport_Read_Line_Model finishes NODES before it
// seeks LINES. A last line without a newline is taken up to the end of the text.
bool QImport_Block_Line(std::string &line) {
    const char *p = QImport_Next_Line();
    if (!p) return false;
    const char *end = std::strchr(p, '\n');
    line.assign(p, end ? static_cast<size_t>(end - p) : std::strlen(p));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

namespace {

// Numbers of a section are finite: "nan" or "inf" in an answer make its record malformed.
bool all_finite(std::initializer_list<double> values) {
    // The %lf conversion accepts nan and inf and counts them as read, so the sscanf result alone
    // would let them through.
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

bool QImport_Read_Nodes(const QImport_Section *s, std::vector<QImport_Node_Record> &nodes) {
    nodes.clear();
    // The preset -1 makes a count that stays unset fail the test; a count of 0 succeeds with an
    // empty list.
    int n = -1;
    if (!QImport_Seek_Block(s, "NODES", &n) || n < 0) return false;
    std::string line;
    for (int i = 0; i < n; ++i) {
        QImport_Node_Record r{};
        if (!QImport_Block_Line(line) || std::sscanf(line.c_str(), "%d%lf%lf", &r.number, &r.y, &r.z) != 3 ||
            !all_finite({r.y, r.z}))
            return false;
        nodes.push_back(r);
    }
    return true;
}

std::unordered_map<int, int> QImport_Node_Positions(const std::vector<QImport_Node_Record> &nodes) {
    std::unordered_map<int, int> at;
    // emplace keeps the first entry of a number: nodes numbered 5, 7, 5 give 5 at 0 and 7 at 1.
    for (size_t i = 0; i < nodes.size(); ++i) at.emplace(nodes[i].number, static_cast<int>(i));
    return at;
}

bool QImport_Read_Line_Model(const QImport_Section *s, std::vector<QImport_Node_Record> &nodes,
                             std::vector<QImport_Line_Record> &lines) {
    lines.clear();
    if (!QImport_Read_Nodes(s, nodes)) return false;
    int m = -1;
    if (!QImport_Seek_Block(s, "LINES", &m) || m < 0) return false;
    const std::unordered_map<int, int> at = QImport_Node_Positions(nodes);
    std::string line;
    for (int i = 0; i < m; ++i) {
        QImport_Line_Record r{};
        int a, b;
        if (!QImport_Block_Line(line) || std::sscanf(line.c_str(), "%d%d%d%lf", &r.number, &a, &b, &r.t) != 4 ||
            !all_finite({r.t}))
            return false;
        const auto ia = at.find(a), ib = at.find(b);
        // With nodes numbered 10, 20, 30 a line from 10 to 30 gets a = 0 and b = 2.
        // QImport_Report_Lines indexes the node list with these positions unchecked, so an unknown
        // number has to fail here.
        if (ia == at.end() || ib == at.end()) return false;
        r.a = ia->second;
        r.b = ib->second;
        lines.push_back(r);
    }
    return true;
}

bool QImport_Read_Walls(const QImport_Section *s, std::vector<QImport_Wall_Record> &walls) {
    walls.clear();
    if (!QImport_Seek_Block(s, "NEWLINES", nullptr)) return false;
    std::string line;
    while (QImport_Block_Line(line)) {
        QImport_Wall_Record r{};
        int first = 0;
        // The closing record needs only its negative first number, so that is read alone before
        // the 17 fields are demanded. A blank line converts nothing and fails the block.
        if (std::sscanf(line.c_str(), "%d", &first) != 1) return false;
        if (first < 0) return true;
        // Read so that the count of 17 shows the record to be complete, then dropped.
        int zero4, zero5, one14, zero17;
        if (std::sscanf(line.c_str(), "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf%d", &r.number, &r.node_a, &r.node_b,
                        &zero4, &zero5, &r.t_a, &r.t_b, &r.sagitta, &r.kind, &r.r_a1, &r.r_a2, &r.r_b1, &r.r_b2,
                        &one14, &r.angle_a, &r.angle_b, &zero17) != 17 ||
            !all_finite({r.t_a, r.t_b, r.sagitta, r.r_a1, r.r_a2, r.r_b1, r.r_b2, r.angle_a, r.angle_b}))
            return false;
        walls.push_back(r);
    }
    return true;  // the text ends the block
}

// Does not seek: the cursor must already stand at the header of the first polygon.
bool QImport_Read_Polygons(int count, bool numbered, int max_polygons, std::vector<QImport_Polygon> &polygons) {
    polygons.clear();
    if (count < 0) return false;
    // Widened before adding 1, as a count of INT_MAX would overflow an int. A count of 2 asks for
    // three polygons, or for two when max_polygons is 2.
    const long long wanted = std::min(static_cast<long long>(count) + 1, static_cast<long long>(max_polygons));
    std::string line;
    for (long long p = 0; p < wanted; ++p) {
        int m = 0;
        if (!QImport_Block_Line(line) || std::sscanf(line.c_str(), "%d", &m) != 1 || m < 0) return false;
        QImport_Polygon poly{0, {}};
        for (int k = 0; k < m; ++k) {
            QImport_Polygon_Point pt{0, 0, 0};
            int number;
            if (!QImport_Block_Line(line)) return false;
            // The point number only takes part in the conversion count. In the short form bulge
            // keeps its preset 0.
            const bool ok = numbered ? std::sscanf(line.c_str(), "%d%lf%lf%lf", &number, &pt.y, &pt.z, &pt.bulge) == 4
                                     : std::sscanf(line.c_str(), "%lf%lf", &pt.y, &pt.z) == 2;
            if (!ok || !all_finite({pt.y, pt.z, pt.bulge})) return false;
            poly.points.push_back(pt);
        }
        polygons.push_back(std::move(poly));
    }
    return true;
}

bool QImport_Read_New_Polygons(const QImport_Section *s, std::vector<QImport_Polygon> &polygons) {
    polygons.clear();
    if (!QImport_Seek_Block(s, "NEWPOLYS", nullptr)) return false;
    std::string line;
    while (QImport_Block_Line(line)) {
        int kind = 0, m = 0;
        const int got = std::sscanf(line.c_str(), "%d%d", &kind, &m);
        // The closing header may consist of the negative kind alone, so it is tested before a
        // second number is required.
        if (got >= 1 && kind < 0) return true;
        if (got != 2 || m < 0) return false;
        QImport_Polygon poly{kind, {}};
        for (int k = 0; k < m; ++k) {
            QImport_Polygon_Point pt{0, 0, 0};
            int number;
            if (!QImport_Block_Line(line) ||
                std::sscanf(line.c_str(), "%d%lf%lf%lf", &number, &pt.y, &pt.z, &pt.bulge) != 4 ||
                !all_finite({pt.y, pt.z, pt.bulge}))
                return false;
            poly.points.push_back(pt);
        }
        polygons.push_back(std::move(poly));
    }
    return true;  // the text ends the block
}

void QImport_Centroid(const QImport_Section *s, double *ey, double *ez) {
    // The value is tested for being finite only when it was found, and each coordinate falls back
    // to 0 on its own.
    if (!QImport_Section_Value(s, ".EY_", ey) || !std::isfinite(*ey)) *ey = 0;
    if (!QImport_Section_Value(s, ".EZ_", ez) || !std::isfinite(*ez)) *ez = 0;
}
