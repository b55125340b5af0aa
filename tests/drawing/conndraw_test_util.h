// Helpers of the connection drawing tests: the force reference points (filled circles) of a
// palette slot, the middle of a coordinate list, the dimensions written, and the invariants every
// drawing keeps (each point inside its graphic block, the left side the mirror image of the right,
// the same bytes on each run).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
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

// The points (cm) a record places: lines, polygons, rectangles and text anchors.
inline std::vector<std::pair<double, double>> points_of(const plot_records::Record &r) {
    std::vector<std::pair<double, double>> p;
    const std::vector<double> &v = r.values;
    switch (r.code) {
    case 1:
    case 24:
        if (v.size() >= 4) p = {{v[0], v[1]}, {v[2], v[3]}};
        break;
    case 18:
        for (size_t i = 1; i + 1 < v.size(); i += 2) p.emplace_back(v[i], v[i + 1]);
        break;
    case 2:
    case 3:
    case 9:
    case 10:
        if (v.size() >= 2) p = {{v[0], v[1]}};
        break;
    default: break;
    }
    return p;
}

// Every point of the drawing lies within the corners of its graphic block (written in cm in the
// line after the block's "-1" head).
inline void expect_inside_block(const std::string &raw) {
    const plot_records::Records rec = plot_records::parse(raw);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    size_t head = 0;
    for (; head + 1 < rec.all.size(); ++head)
        if (rec.all[head].line == "-1") {
            std::istringstream(rec.all[head + 1].line) >> x1 >> x2 >> y1 >> y2;
            break;
        }
    ASSERT_LT(head + 1, rec.all.size()) << "no graphic block";
    const double lo_x = std::min(x1, x2), hi_x = std::max(x1, x2), lo_y = std::min(y1, y2), hi_y = std::max(y1, y2);
    int checked = 0;
    for (size_t i = head + 2; i < rec.all.size(); ++i)
        for (const auto &[x, y] : points_of(rec.all[i])) {
            ++checked;
            EXPECT_TRUE(x >= lo_x - 1e-6 && x <= hi_x + 1e-6 && y >= lo_y - 1e-6 && y <= hi_y + 1e-6)
                << rec.all[i].line << " outside " << x1 << " " << x2 << " " << y1 << " " << y2;
        }
    EXPECT_GT(checked, 0);
}

// A record reduced to what a mirror keeps: code, text and the sorted points, x turned into
// `about` - x when mirrored (cm); the alignment of texts is left out, since a name that begins at a corner on
// the right side ends there on the left.
inline std::string mirrored_key(const plot_records::Record &r, double about, bool mirror) {
    std::vector<std::pair<double, double>> p = points_of(r);
    if (p.empty() && r.code != 2 && r.code != 3 && r.code != 9 && r.code != 10) return r.line;
    // a rectangle by its lower and upper corner, whichever diagonal the record gives
    if (r.code == 24) {
        const double xa = mirror ? about - p[0].first : p[0].first, xb = mirror ? about - p[1].first : p[1].first;
        p = {{std::min(xa, xb), std::min(p[0].second, p[1].second)}, {std::max(xa, xb), std::max(p[0].second, p[1].second)}};
        mirror = false;
    }
    std::vector<std::string> pts;
    for (auto [x, y] : p) {
        char b[64];
        const double mx = mirror ? about - x : x;
        std::snprintf(b, sizeof b, "%.3f,%.3f", std::fabs(mx) < 5e-4 ? 0.0 : mx, std::fabs(y) < 5e-4 ? 0.0 : y);
        pts.push_back(b);
    }
    std::sort(pts.begin(), pts.end());
    std::string key = std::to_string(r.code) + " " + r.text;
    for (const std::string &s : pts) key += " " + s;
    return key;
}

// Two keys alike but for points a rounding step apart (2e-3 cm).
inline bool near_key(const std::string &a, const std::string &b) {
    std::istringstream sa(a), sb(b);
    std::string x, y;
    while (true) {
        const bool ga = static_cast<bool>(sa >> x), gb = static_cast<bool>(sb >> y);
        if (ga != gb) return false;
        if (!ga) return true;
        if (x == y) continue;
        double x1, y1, x2, y2;
        char c1, c2;
        std::istringstream px(x), py(y);
        if (!(px >> x1 >> c1 >> y1) || !(py >> x2 >> c2 >> y2) || c1 != ',' || c2 != ',') return false;
        if (std::fabs(x1 - x2) > 2e-3 || std::fabs(y1 - y2) > 2e-3) return false;
    }
}

// The end of the group that opens at record i (" 30" to its " 31"), and whether it is a
// dimension (its label after the records " 13" and " 8 6", and no group inside it: the group the
// whole drawing stands in holds dimensions too, and is not one).
inline size_t group_end(const std::vector<plot_records::Record> &a, size_t i, bool *dimension) {
    int depth = 0;
    bool label = false, nested = false;
    *dimension = false;
    for (size_t k = i; k < a.size(); ++k) {
        if (a[k].code == 30 && ++depth > 1) nested = true;
        if (a[k].code == 31 && --depth == 0) {
            *dimension = label && !nested;
            return k;
        }
        if (a[k].code == 13 && k + 1 < a.size() && a[k + 1].code == 8 && a[k + 1].values == std::vector<double>{6})
            label = true;
    }
    *dimension = label && !nested;
    return a.size();
}

// Texts in `own` stand by a rule of their own on each side: they are kept by their text alone.
inline std::multiset<std::string> body_keys(const std::string &raw, double about, bool mirror,
                                            const std::set<std::string> &own = {}) {
    const plot_records::Records rec = plot_records::parse(raw);
    std::multiset<std::string> keys;
    bool head = false;
    // A dimension's label stands beside its line on the side its direction gives, so it is kept
    // by its length and its dimension line alone.
    const std::vector<conndraw_test::Dimension> dims = conndraw_test::dimensions(rec);
    size_t next_dim = 0;
    for (size_t i = 0; i < rec.all.size(); ++i) {
        if (head && rec.all[i].code == 30) {
            bool dimension = false;
            const size_t end = group_end(rec.all, i, &dimension);
            if (dimension && next_dim < dims.size()) {
                const conndraw_test::Dimension &d = dims[next_dim++];
                plot_records::Record line;
                line.code = 1;
                line.values = {d.x1, d.y1, d.x2, d.y2};
                keys.insert("dimension " + std::to_string(d.value) + " " + mirrored_key(line, about, mirror));
                i = end;
                continue;
            }
        }
        if (rec.all[i].line == "-1") {
            head = true;
            ++i;  // the corners differ: the allowance of the dimension rows stands on the right
            continue;
        }
        const plot_records::Record &r = rec.all[i];
        // an arc's closing piece of zero length stands where the arc began, which a mirror moves
        if (r.code == 1 && r.values.size() == 4 && r.values[0] == r.values[2] && r.values[1] == r.values[3]) continue;
        if (head && own.count(r.text) && (r.code == 2 || is_text(r))) keys.insert(std::to_string(r.code) + " " + r.text);
        else if (head) keys.insert(mirrored_key(r, about, mirror));
    }
    return keys;
}

// The first graphic block the drawing writes for the view at the scale and mode (the detail
// drawings after it left out).
inline std::string block(Anschluss_Record &r, int view, double scale, int mode) {
    return plot_records::first_block(test_support::written(
        [&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, scale, mode, f, 0, 0); }));
}

// Drawing the same record twice writes the same bytes.
inline void expect_deterministic(Anschluss_Record &r, int view, double scale, int mode) {
    const std::string a = block(r, view, scale, mode);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, block(r, view, scale, mode));
}

// The extent as the drawing lays it out at h model mm per paper cm: measured, then moved right by
// the room that the vertical frame corner's right side needs beyond the column's far face.
inline int laid_out(Anschluss_Record &r, int view, double h, ConnDraw_Extent *x) {
    const int rc = ConnDraw_Measure(&r, view, nullptr, x);
    if (rc == 0) ConnDraw_Make_Far_Room(x, h);
    return rc;
}

// The elevation of `right` (its right side alone, view 0) and of `left` (the same side as the left
// side alone, view 1) are mirror images about the middle of their column axes, at the automatic
// scale, which is the same for both.
inline void expect_mirror_images(Anschluss_Record &right, Anschluss_Record &left, int mode,
                                 const std::set<std::string> &own = {}) {
    // the elevations: the section view is seen towards the column from either side
    const std::string a = plot_records::elevation(block(right, 0, 0.0, mode)),
                      b = plot_records::elevation(block(left, 1, 0.0, mode));
    // the same scale: one side, the same width and height
    ASSERT_EQ(plot_records::parse(a).all.size(), plot_records::parse(b).all.size());
    const double h = ConnDraw_Draw_Connection(&right, 0, 0, 0.0, mode, nullptr, 0, 0);
    ASSERT_EQ(h, ConnDraw_Draw_Connection(&left, 1, 0, 0.0, mode, nullptr, 0, 0));
    // the column axes: h_c - z_c before the right face, z_c beyond the left face
    ConnDraw_Extent xr, xl;
    ASSERT_EQ(laid_out(right, 0, h, &xr), 0);
    ASSERT_EQ(laid_out(left, 1, h, &xl), 0);
    const Profile_Record &c = right.geometry.column.section;
    const double z_c = c.z_s > 0 ? c.z_s : xr.h_c / 2;
    const double axis_right = (xr.side[0].x_f - (xr.h_c - z_c)) / h, axis_left = (xl.side[1].x_f + z_c) / h;
    // x - axis on the right is axis - x on the left
    const std::multiset<std::string> ka = body_keys(a, axis_right + axis_left, true, own),
                                       kb = body_keys(b, 0, false, own);
    std::vector<std::string> only_right, only_left;
    std::set_difference(ka.begin(), ka.end(), kb.begin(), kb.end(), std::back_inserter(only_right));
    std::set_difference(kb.begin(), kb.end(), ka.begin(), ka.end(), std::back_inserter(only_left));
    // a point on a rounding edge of the keys' thousandths may round either way on either side
    for (auto a = only_right.begin(); a != only_right.end();) {
        const auto b = std::find_if(only_left.begin(), only_left.end(), [&](const std::string &k) { return near_key(*a, k); });
        if (b == only_left.end()) {
            ++a;
            continue;
        }
        only_left.erase(b);
        a = only_right.erase(a);
    }
    EXPECT_TRUE(only_right.empty() && only_left.empty())
        << "right only: " << testing::PrintToString(only_right) << "\nleft only: " << testing::PrintToString(only_left);
}

// The head plate of the vertical frame corner: 15 thick with welds of 5 and 4, four rows of M20
// of its own. The plate runs from the beam's top edge 620 down the column's far face, over the
// beam (300), the end plate under it (20) and 300 of the column; bolt 1 sits 40 above its lower
// end, the others 70 apart, the last 370 below the beam's top edge and 50 below the column's end.
inline void vertical_corner_head_plate(Anschluss_Geometry &g) {
    g.strap_present = 0;
    g.strap_thickness = 15;
    g.strap_weld_flange = 5, g.strap_weld_web = 4;
    g.head_plate_effective = 1;
    g.head_plate_position = 1;
    g.strap_rows = 4;
    g.strap_edge_side = 620, g.strap_edge_end = 40;
    for (double &p : g.strap_pitch) p = 70;
    conn_sketch_fixture::bolts_m20(g.strap_fastener);
}

// The vertical frame corner (kind 2 sub-kind 2) of the golden picture: the IPE 300 on the HE-B
// 300 with an end plate of 20 under the beam (two rows of M20, a 5 mm packing) and the head plate
// of vertical_corner_head_plate.
inline void vertical_frame_corner(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    conn_sketch_fixture::bracket(g);
    g.bracket_fill = 0;
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
    Anschluss_Side &S = g.right;
    S.connection_type = ANSCHLUSS_END_PLATE;
    S.end_plate_overhang_top = 20;
    S.rows = 2;
    S.row_bolts[0] = S.row_bolts[1] = 2;
    S.pitch[0] = 160;
    S.bolts.size = 6;  // M20
    S.packing_present = 1;
    S.packing_plate.t = 5, S.packing_plate.l = 60;
    vertical_corner_head_plate(g);
    r.common_fastener = 0;
}

} // namespace conndraw_test
