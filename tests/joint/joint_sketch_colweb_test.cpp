// The column-web sketches (components 1 to 3) through the calling protocol: extents and the scale
// they decide, the plot records of the elevation (fills, dash records, arrows, labels, the end
// plate of component 2) and the frame with its note, drawn twice to the same records.
#include "joint_sketch.h"

#include "column_web.h"
#include "joint_dispatch.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "plot_stream.h"
#include "stream_capture.h"
#include "vexogrft_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// HE 280 A as the column-web records see it: h_c 270, t_f 13, root 24, so d = 196.
ColWeb_Shear_Record he280a_shear() {
    ColWeb_Shear_Record r;
    std::memset(&r, 0, sizeof r);
    r.d_c = 196;
    r.root = 24;
    r.t_fc = 13;
    r.t_wc = 8;
    r.b_fc = 280;
    return r;
}

ColWeb_Compression_Record he280a_compression(int kind) {
    ColWeb_Compression_Record r;
    std::memset(&r, 0, sizeof r);
    r.d_c = 196;
    r.s_c = 24;
    r.t_fc = 13;
    r.t_wc = 8;
    r.kind = kind;
    r.t_fb = 10;
    r.a = 5;
    r.s_p = 20;
    return r;
}

ColWeb_Tension_Record he280a_tension(int kind) {
    ColWeb_Tension_Record r;
    std::memset(&r, 0, sizeof r);
    r.d_c = 196;
    r.s_c = 24;
    r.t_fc = 13;
    r.t_wc = 8;
    r.kind = kind;
    r.t_fb = 10;
    r.a_b = 5;
    return r;
}

struct Drawn {
    double S = 0;
    std::string raw;
    plot_records::Records rec;
};

// Draws component n through the protocol into a list of its own.
Drawn protocol(int n, const void *record, int view) {
    Drawn d;
    d.raw = test_support::written([&](FILE *f) { d.S = Joint_Draw_Component_Sketch(n, record, f, view, 0, 0); });
    Plot_State.stream = nullptr;
    Plot_Set_Colour_Mode(0);
    d.rec = plot_records::parse(d.raw);
    return d;
}

int count_lines(const std::string &raw, const std::string &line) {
    int n = 0;
    size_t pos = 0;
    const std::string key = line + "\n";
    while ((pos = raw.find(key, pos)) != std::string::npos) {
        if (pos == 0 || raw[pos - 1] == '\n') ++n;
        pos += key.size();
    }
    return n;
}

// Line records (" 1") of the given length on paper (cm).
int lines_of_length(const plot_records::Records &r, double cm) {
    int n = 0;
    for (const plot_records::Record &l : r.with(1))
        if (l.values.size() == 4 &&
            std::fabs(std::hypot(l.values[2] - l.values[0], l.values[3] - l.values[1]) - cm) < 1e-3)
            ++n;
    return n;
}

// The fills drawn with the palette slot and the fill pattern.
int fills_of(const plot_records::Records &r, int slot, int pattern) {
    int n = 0;
    for (const plot_records::Polygon &p : r.fills(slot))
        if (p.fill == pattern) ++n;
    return n;
}

// Whether the segment (x1 y1 x2 y2) meets the rectangle, by the label rule's own test.
bool segment_meets(const std::vector<double> &v, double bx1, double by1, double bx2, double by2) {
    OliInk line;
    line.pts = v;
    line.box = {std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
    return OliRender_Ink_Meets(line, {bx1, by1, bx2, by2});
}

}  // namespace

TEST(JointSketchColumnWeb, ExtentsDecideTheScale) {
    struct Case {
        const char *name;
        double w2, h2, w1, h1;
    };
    ColWeb_Shear_Record plain = he280a_shear();
    double w1, w2, h1, h2;
    Joint_Gk1_Sketch_Extent(&plain, &w1, &w2, &h1, &h2);
    EXPECT_DOUBLE_EQ(w2, 405);   // 1.5 h_c
    EXPECT_DOUBLE_EQ(h2, 366);   // h_c + 4 s
    EXPECT_DOUBLE_EQ(w1, 280);
    EXPECT_DOUBLE_EQ(h1, 270);

    ColWeb_Shear_Record stiff = plain;
    stiff.stiffened = 1;
    stiff.stiffener.t = 10;
    stiff.d_st = 190;  // u = 200, l = 180
    Joint_Gk1_Sketch_Extent(&stiff, nullptr, &w2, nullptr, &h2);
    EXPECT_DOUBLE_EQ(w2, 270 + 100);
    EXPECT_DOUBLE_EQ(h2, 200 + 48);
    stiff.web_plates = 1;
    stiff.web_plate.t = 10;
    stiff.a_s = 100;  // a butt weld: no drawn leg, l = 180, 180 + 48 + 200 governs
    Joint_Gk1_Sketch_Extent(&stiff, nullptr, &w2, nullptr, &h2);
    EXPECT_DOUBLE_EQ(h2, 180 + 48 + 200);

    // component 2: W = h_c + r + o + 0.8 d, H by the flange margins
    ColWeb_Compression_Record c0 = he280a_compression(COLWEB_WELDED), c1 = he280a_compression(COLWEB_END_PLATE),
                              c2 = he280a_compression(COLWEB_CLEAT);
    Joint_Gk2_Sketch_Extent(&c0, &w1, &w2, &h1, &h2);
    EXPECT_NEAR(w2, 270 + std::sqrt(2.0) * 5 + 0.8 * 196, 1e-9);
    EXPECT_DOUBLE_EQ(h2, 270);
    EXPECT_DOUBLE_EQ(w1, 196);  // no section, no stiffeners: d
    Joint_Gk2_Sketch_Extent(&c1, nullptr, &w2, nullptr, nullptr);
    EXPECT_NEAR(w2, 270 + std::sqrt(2.0) * 5 + 1.2 * 13 + 0.8 * 196, 1e-9);
    Joint_Gk2_Sketch_Extent(&c2, nullptr, &w2, nullptr, &h2);
    EXPECT_NEAR(w2, 270 + 5 + 0.8 * 196, 1e-9);
    EXPECT_NEAR(h2, 270 + 1.4 * 196, 1e-9);

    // component 3: H = max((0.6 d + m) / 2 + h_c - t_fb, h_c); a column end of a welded flange gives m = 2 e' + t_fb
    ColWeb_Tension_Record t0 = he280a_tension(0);
    t0.e_end = 50;
    Joint_Gk3_Sketch_Extent(&t0, &w1, &w2, &h1, &h2);
    EXPECT_NEAR(w2, 270 + 270 + std::sqrt(2.0) * 5, 1e-9);
    EXPECT_NEAR(h2, (0.6 * 196 + 110) / 2 + 260, 1e-9);
    EXPECT_NEAR(w1, 1.3 * 196, 1e-9);
}

TEST(JointSketchColumnWeb, ProtocolFramesTheElevationWithTheNote) {
    ColWeb_Shear_Record r = he280a_shear();
    const Drawn d = protocol(1, &r, 2);
    EXPECT_NEAR(d.S, 91.5, 1e-9);  // the height governs: 366 / 4.0 against 405 / 14.4
    double w = 0, h = 0;
    plot_records::block_size(d.rec, &w, &h);
    EXPECT_NEAR(w, 405 / 91.5 + 1.6, 0.01);  // 0.2 cm left, 1.2 + 0.2 cm right
    EXPECT_EQ(count_lines(d.raw, " 30"), count_lines(d.raw, " 31"));
    EXPECT_EQ(count_lines(d.raw, " 52"), count_lines(d.raw, " 53"));
    EXPECT_EQ(d.raw.find("M 1:"), std::string::npos);
    EXPECT_NE(d.raw.find("In der Skizze sind nur die wesentlichen Abmessungen maßstäblich"_cp), std::string::npos);
    EXPECT_NE(d.raw.find("angegeben. Die Geometrie des Anschlusses ist nur angedeutet."_cp), std::string::npos);
    EXPECT_NE(d.raw.find("#STOREYPOS"), std::string::npos);
    // flanges (6, 34) twice, the web and the symbolic beam (5, 43)
    EXPECT_EQ(fills_of(d.rec, 6, 34), 2);
    EXPECT_EQ(fills_of(d.rec, 5, 43), 2);
    // the root-zone limits are dashed and the dashes are switched off again
    EXPECT_EQ(count_lines(d.raw, " 38 2 0.1 0.1 0"), 1);
    const size_t dashed = d.raw.find(" 38 2 0.1 0.1 0\n");
    ASSERT_NE(dashed, std::string::npos);
    EXPECT_EQ(d.raw.compare(d.raw.find(" 38 ", dashed + 1), 10, " 38 0   0\n"), 0);
    EXPECT_TRUE(d.rec.has_text("Vwp"));
    EXPECT_TRUE(d.rec.has_text("13"));   // t_f
    EXPECT_TRUE(d.rec.has_text("196"));  // d
}

TEST(JointSketchColumnWeb, DrawingTwiceWritesTheSameRecords) {
    ColWeb_Compression_Record r = he280a_compression(COLWEB_END_PLATE);
    const Drawn a = protocol(2, &r, 2);
    // a foreign sketch between the two leaves its colours behind
    for (int &v : Component_Sketch_Colours) v = 99;
    Plot_Palette.rgb[6][0] = 1;
    const Drawn b = protocol(2, &r, 2);
    EXPECT_EQ(a.raw, b.raw);
    EXPECT_GT(a.S, 0);
}

TEST(JointSketchColumnWeb, ShearArrowsAreAQuarterOfADeepWeb) {
    ColWeb_Shear_Record r = he280a_shear();
    r.d_c = 800;
    r.root = 20;
    r.t_fc = 20;  // h_c 880: W 1320, H 960, S 240, so 0.6 S = 144 < 200
    const Drawn d = protocol(1, &r, 2);
    ASSERT_NEAR(d.S, 240, 1e-9);
    const double shaft = 0.85 * 200 / 240;  // head 0.15 of the arrow
    EXPECT_EQ(lines_of_length(d.rec, shaft), 4);
    int labels = 0;
    for (const std::string &t : d.rec.texts()) labels += t == "Vwp";
    EXPECT_EQ(labels, 2);
}

TEST(JointSketchColumnWeb, WebPlateWiderThanTheWebFillsItWithTheWeldBand) {
    ColWeb_Shear_Record r = he280a_shear();
    r.web_plates = 1;
    r.web_plate.t = 10;
    r.b_s = 244;  // h_c - 2 t_f
    r.a_s = 5;
    const Drawn d = protocol(1, &r, 2);
    const double f = std::sqrt(2.0) * 5 / d.S;
    const auto bands = d.rec.fills(2);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].fill, 64);
    EXPECT_NEAR(bands[0].width(), 244 / d.S, 1e-4);  // q = b_p/2 + min(f, (2 s + d - b_p)/2) = 122
    const auto plates = d.rec.fills(15);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0].fill, 26);
    EXPECT_NEAR(plates[0].width(), 244 / d.S - 2 * f, 1e-4);
    // a butt-welded plate has no band
    r.a_s = 10;
    EXPECT_TRUE(protocol(1, &r, 2).rec.fills(2).empty());
}

TEST(JointSketchColumnWeb, EndPlateMovesTheColumnLeftAndShowsTheDispersion) {
    ColWeb_Compression_Record welded = he280a_compression(COLWEB_WELDED);
    ColWeb_Compression_Record plate = he280a_compression(COLWEB_END_PLATE);
    // the same reference point: the right column flange of the end-plate joint lies 1.2 t_f further left
    auto flange_right = [](const plot_records::Records &rec) {
        double x = -1e300;
        for (const plot_records::Polygon &p : rec.fills(6))
            if (p.fill == 34 && p.width() < 14) x = std::fmax(x, plot_records::Polygon::hi(p.x));
        return x;
    };
    // dispersion lines: from the column face to the beam end face, s_p / 2 = 10 lower
    auto dispersion = [](const plot_records::Records &rec) {
        int n = 0;
        for (const plot_records::Record &l : rec.with(1))
            if (l.values.size() == 4 && std::fabs(std::fabs(l.values[2] - l.values[0]) - 15.6) < 1e-6 &&
                std::fabs(std::fabs(l.values[3] - l.values[1]) - 10) < 1e-6)
                ++n;
        return n;
    };
    const plot_records::Records w = plot_records::draw([&](FILE *f) { Joint_Gk2_Sketch(&welded, f, 50, 600, 0, 0.6, 0.6, 2); });
    const plot_records::Records rec = plot_records::draw([&](FILE *f) { Joint_Gk2_Sketch(&plate, f, 50, 600, 0, 0.6, 0.6, 2); });
    EXPECT_NEAR(flange_right(w) - flange_right(rec), 1.2 * 13, 1e-6);
    EXPECT_EQ(dispersion(rec), 2);
    EXPECT_EQ(dispersion(w), 0);
    EXPECT_EQ(fills_of(rec, 16, 43), 1);
    EXPECT_EQ(fills_of(w, 16, 43), 0);
    EXPECT_TRUE(rec.has_text("Fc"));
}

TEST(JointSketchColumnWeb, ColumnEndIsClosedAndDimensioned) {
    ColWeb_Compression_Record r = he280a_compression(COLWEB_WELDED);
    r.e_end = 50;
    const plot_records::Records rec = plot_records::draw([&](FILE *f) { Joint_Gk2_Sketch(&r, f, 50, 600, 0, 0.6, 0.6, 2); });
    double w1, W, h1, H;
    Joint_Gk2_Sketch_Extent(&r, &w1, &W, &h1, &H);
    // a line across the column top at y0 + H, over the column depth 270
    int across = 0;
    for (const plot_records::Record &l : rec.with(1))
        if (l.values.size() == 4 && std::fabs(l.values[1] - H) < 1e-6 && std::fabs(l.values[3] - H) < 1e-6 &&
            std::fabs(std::fabs(l.values[2] - l.values[0]) - 270) < 1e-6)
            ++across;
    EXPECT_EQ(across, 1);
    EXPECT_TRUE(rec.has_text("50"));
}

// The welds of the compressed flange at the column face are marked above and below the flange
// with their throat beside the reference line, away from the flange: for columns from IPE 140 to
// HE 600 M with brackets of thin and thick flanges, welded and on an end plate, no line of the
// sketch (flange, leader, weld triangle, face, dimension) comes within 0.5 mm on paper of a
// throat's capitals. The capitals are the list's drawing text, 3 mm high, their left end at the
// label's point, the foot (code 225) or the top (code 228) on it.
TEST(JointSketchColumnWeb, FlangeWeldThroatsStandClearOfEveryLine) {
    struct Case {
        const char *name;
        double d_c, s_c, t_fc, t_wc;  // column: clear web depth, root, flange and web thickness
        double t_fb, a;               // bracket flange and its welds
    };
    const Case cases[] = {
        {"IPE 140 / IPE 100", 112.2, 7, 6.9, 4.7, 5.7, 3},   {"HE 220 B / HE 200 A", 152, 18, 16, 9.5, 10, 4},
        {"HE 320 B / HE 220 B", 225, 27, 20.5, 11.5, 16, 4}, {"HE 280 A / HE 280 A", 196, 24, 13, 8, 13, 5},
        {"HE 600 M / HE 450 A", 486, 27, 40, 25, 21, 12},
    };
    const double cap = 0.3;  // cm
    for (const Case &c : cases) {
        for (int kind : {COLWEB_WELDED, COLWEB_END_PLATE}) {
            SCOPED_TRACE(std::string(c.name) + (kind == COLWEB_WELDED ? " welded" : " end plate"));
            ColWeb_Compression_Record r = he280a_compression(kind);
            r.d_c = c.d_c, r.s_c = c.s_c, r.t_fc = c.t_fc, r.t_wc = c.t_wc, r.t_fb = c.t_fb, r.a = c.a;
            const double S = protocol(2, &r, 2).S;
            ASSERT_GT(S, 0);
            double w1, W, h1, H;
            Joint_Gk2_Sketch_Extent(&r, &w1, &W, &h1, &H);
            const plot_records::Records rec =
                plot_records::draw([&](FILE *f) { Joint_Gk2_Sketch(&r, f, S, W, 0, 0.6, 0.6, 2); });
            int throats = 0;
            for (const plot_records::Record &t : rec.with(9)) {
                if (t.text.empty() || t.text[0] != 'a' || t.values.size() < 5) continue;
                ++throats;
                const int code = static_cast<int>(t.values[4]);
                ASSERT_TRUE(code == 225 || code == 228) << t.line;
                const double w = OliRender_Sans_Advance(t.text, cap / 0.729) * S, h = cap * S;
                const double x1 = t.values[0], y1 = code == 225 ? t.values[1] - h : t.values[1];
                const double clear = 0.05 * S;
                for (const plot_records::Record &l : rec.with(1)) {
                    if (l.values.size() != 4) continue;
                    EXPECT_FALSE(segment_meets(l.values, x1 - clear, y1 - clear, x1 + w + clear, y1 + h + clear))
                        << "\"" << t.text << "\" at " << t.values[0] << " " << t.values[1] << " meets " << l.line;
                }
            }
            EXPECT_EQ(throats, 2);
        }
    }
}

TEST(JointSketchColumnWeb, TensionSketchArrowsAndBoltedEndPlate) {
    ColWeb_Tension_Record r = he280a_tension(1);
    const plot_records::Records rec = plot_records::draw([&](FILE *f) { Joint_Gk3_Sketch(&r, f, 50, 600, 0, 0.6, 0.6, 2); });
    EXPECT_EQ(fills_of(rec, 16, 43), 1);
    EXPECT_TRUE(rec.has_text("Ft"));
    ColWeb_Tension_Record welded = he280a_tension(0);
    const plot_records::Records w = plot_records::draw([&](FILE *f) { Joint_Gk3_Sketch(&welded, f, 50, 600, 0, 0.6, 0.6, 2); });
    EXPECT_EQ(fills_of(w, 16, 43), 0);
}

TEST(JointSketchColumnWeb, SectionViewsAndOtherViews) {
    ColWeb_Shear_Record r = he280a_shear();
    const Drawn section = protocol(1, &r, 1);
    EXPECT_GT(section.S, 0);
    EXPECT_TRUE(section.rec.has_text("Stützenprofil"_cp));
    const plot_records::Records none = plot_records::draw([&](FILE *f) { Joint_Gk1_Sketch(&r, f, 50, 600, 0, 0.6, 0.6, 3); });
    EXPECT_TRUE(none.with(1).empty());
    // a drawing without width opens nothing and writes no note
    ColWeb_Shear_Record empty;
    std::memset(&empty, 0, sizeof empty);
    const Drawn d = protocol(1, &empty, 2);
    EXPECT_EQ(d.S, 0);
    EXPECT_EQ(d.raw.find("In der Skizze"), std::string::npos);
}

TEST(JointSketchColumnWeb, ModuleSketchStepDrawsOnlyWithListAndSwitch) {
    ColWeb_Shear_Record r = he280a_shear();
    Joint_Component_Call call{};
    call.n = 1;
    std::string raw = test_support::written([&](FILE *f) {
        call.list = f;
        call.sketch = 0;
        Joint_Component_Sketch_Step(&r, &call, 0);
    });
    EXPECT_TRUE(raw.empty());
    raw = test_support::written([&](FILE *f) {
        call.list = f;
        call.sketch = 1;
        Joint_Component_Sketch_Step(&r, &call, 0);
    });
    Plot_State.stream = nullptr;
    Plot_Set_Colour_Mode(0);
    EXPECT_TRUE(plot_records::parse(raw).has_text("Vwp"));
}

}  // namespace BRACKET_TEST_FILE_ID
