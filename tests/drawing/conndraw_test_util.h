// Helpers of the connection drawing tests: the force reference points (filled circles) of a
// palette slot and the middle of a coordinate list.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_frame.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace conndraw_test {

// The elevation of a cover-plate splice at 1:20: the first block up to the first record that
// draws right of the elevation's slot, where the splice's section views begin (they carry no
// "Schnitt" heading). The slot's edge is the block's right edge less each view and the room beside
// it (2.4 cm).
inline std::string splice_elevation(const std::string &raw, const Anschluss_Geometry &g) {
    const std::string block = plot_records::first_block(raw);
    const plot_records::Records rec = plot_records::parse(block);
    double x2 = 0;
    size_t head = 0;
    for (size_t i = 0; i + 1 < rec.all.size(); ++i)
        if (rec.all[i].line == "-1") {
            double x1 = 0;
            std::istringstream(rec.all[i + 1].line) >> x1 >> x2;
            head = i + 2;
            break;
        }
    const double x_R = x2 - ConnDraw_Splice_Section_Count(&g) * (ConnDraw_Splice_Section_Width(&g) / 200.0 + 2.4);
    std::string out;
    for (size_t i = 0; i < rec.all.size(); ++i) {
        const plot_records::Record &r = rec.all[i];
        bool right = false;
        if (i >= head && (r.code == 1 || r.code == 2 || r.code == 3 || r.code == 9 || r.code == 10 || r.code == 24))
            right = !r.values.empty() && r.values[0] > x_R + 1e-6;
        if (i >= head && r.code == 18)
            for (size_t k = 1; k < r.values.size(); k += 2) right = right || r.values[k] > x_R + 1e-6;
        if (right) break;
        out += r.line + "\n";
    }
    return out;
}

// The records of the elevation of the view at 1:20 (1 cm shows 200 mm), without reference points
// (the section views and detail drawings after it left out).
inline plot_records::Records draw(Anschluss_Record &r, int view = 0) {
    const std::string raw =
        test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, 20.0, -1, f, 0, 0); });
    if (ConnDraw_Splice_Section_Count(&r.geometry) > 0) return plot_records::parse(splice_elevation(raw, r.geometry));
    return plot_records::parse(plot_records::elevation(raw));
}

// Filled circles (32-point polygons) drawn in the palette slot.
inline std::vector<plot_records::Polygon> markers(const plot_records::Records &rec, int slot) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : rec.fills(slot))
        if (p.x.size() == 32) out.push_back(p);
    return out;
}

// A dimension as the drawing wrote it: the length its label shows (whole millimetres and the tenth
// written beside them), and its dimension line (cm on paper, as drawn: 0.1 cm beyond both ends).
struct Dimension {
    double value;
    double x1, y1, x2, y2;
    bool vertical() const { return std::fabs(x2 - x1) < 1e-6; }
    bool horizontal() const { return std::fabs(y2 - y1) < 1e-6; }
};

// The dimensions of a record stream: each label (the text after the records " 13 <height>" and
// " 8 6", past the text-angle records 14) with its tenth (a second text after another " 13"), and
// the first line after the line-kind record that opened its dimension.
inline bool is_text(const plot_records::Record &r) { return r.code == 3 || r.code == 9 || r.code == 10; }
inline std::vector<Dimension> dimensions(const plot_records::Records &rec) {
    std::vector<Dimension> out;
    const std::vector<plot_records::Record> &a = rec.all;
    const auto past_angles = [&](size_t k) {
        while (k < a.size() && a[k].code == 14) ++k;
        return k;
    };
    size_t open = 0;
    for (size_t i = 0; i + 2 < a.size(); ++i) {
        if (a[i].code == 4 && a[i].values.size() == 1 && a[i].values[0] == 1) open = i;
        if (a[i].code != 13 || a[i + 1].code != 8 || a[i + 1].values.empty() || a[i + 1].values[0] != 6) continue;
        const size_t t = past_angles(i + 2);
        if (t >= a.size() || !is_text(a[t])) continue;
        Dimension d{std::atof(a[t].text.c_str()), 0, 0, 0, 0};
        if (t + 1 < a.size() && a[t + 1].code == 13) {
            const size_t u = past_angles(t + 2);
            if (u < a.size() && is_text(a[u]) && !a[u].text.empty() && a[u].text[0] >= '0' && a[u].text[0] <= '9')
                d.value += std::atof(a[u].text.c_str()) / 10;
        }
        for (size_t k = open; k < i; ++k)
            if (a[k].code == 1 && a[k].values.size() >= 4) {
                d.x1 = a[k].values[0], d.y1 = a[k].values[1], d.x2 = a[k].values[2], d.y2 = a[k].values[3];
                break;
            }
        out.push_back(d);
    }
    return out;
}

// The values of the dimensions whose line lies at the height y (cm), sorted.
inline std::vector<double> row(const std::vector<Dimension> &dims, double y) {
    std::vector<double> v;
    for (const Dimension &d : dims)
        if (d.horizontal() && std::fabs(d.y1 - y) < 1e-3) v.push_back(d.value);
    std::sort(v.begin(), v.end());
    return v;
}

inline double centre(const std::vector<double> &v) {
    return (plot_records::Polygon::lo(v) + plot_records::Polygon::hi(v)) / 2;
}

// The values the dimensions show, in the order written.
inline std::vector<double> labels(const plot_records::Records &rec) {
    std::vector<double> out;
    for (const Dimension &d : dimensions(rec)) out.push_back(d.value);
    return out;
}

// How many of the values are x (to the label's 0.05).
inline int count(const std::vector<double> &v, double x) {
    int n = 0;
    for (double a : v) n += std::fabs(a - x) < 0.051;
    return n;
}

// IPE 300 to IPE 300, gap 10: web plate 300 x 200 with two groups of 2 x 3 M20, flange plates 500
// long with groups of 2 x 1 per half.
inline void cover_plate_splice(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    conn_sketch_fixture::bracket(g);
    g.kind = ANSCHLUSS_KIND_SPLICE;
    g.bracket_fill = 0;
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    g.right.connection_type = ANSCHLUSS_COVER_PLATES;
    g.left.beam = g.right.beam;
    g.splice_gap = 10;
    Lasche_Init_Set(&g.plates_top, LASCHE_TOP_FLANGE);
    Lasche_Init_Set(&g.plates_web, LASCHE_WEB);
    Lasche_Init_Set(&g.plates_bottom, LASCHE_BOTTOM_FLANGE);
    for (Lasche_Set *s : {&g.plates_top, &g.plates_web, &g.plates_bottom}) {
        s->kind = 1;
        s->inner_plates = 0;
        s->outer.t = 10, s->outer.b = 150, s->outer.l = 500;
        s->left.n_1 = 2, s->left.n_2 = 1;
        s->left.e_1 = 40, s->left.p_1 = 70, s->left.e_2 = 35, s->left.p_2 = 0;
        s->left.e_11 = 45, s->left.e_22 = 35;
        conn_sketch_fixture::bolts_m20(s->left.fastener);
        s->left.fastener.size = 6;
        s->t_pack_o = s->t_pack_i = 0;
        Lasche_Copy_Group(&s->left, &s->right);
    }
    Lasche_Set &w = g.plates_web;
    w.outer.l = 300, w.outer.b = 200;
    w.left.n_1 = 2, w.left.n_2 = 3, w.left.p_2 = 60, w.left.e_2 = 40, w.left.e_22 = 40;
    Lasche_Copy_Group(&w.left, &w.right);
    g.web_plates_offset = 0;
}

} // namespace conndraw_test
