// The report of the weld check on the line cross-section: the golden fragment of a symmetric I,
// the weld overlay on a section sketch, the layout of the weld table and the chapters of the levels.
#include <gtest/gtest.h>

#include "plot_records_test.h"
#include "records_test_util.h"
#include "weldline_test_util.h"

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using records_test::cp;
using weldline_test::record;
using weldline_test::section;

namespace {

bool has(const std::string &out, const char *utf8) { return out.find(cp(utf8)) != std::string::npos; }

// A small symmetric I with its eight principal welds, under N and M_y.
WeldLine_Record symmetric_i() {
    const Profile_Record p = section(4, 200, 6, 100, 8, 100, 8);
    WeldLine_Record r = record(p);
    double l[WELDLINE_SLOTS];
    WeldLine_Default_Welds(&p, l, r.weld_no);
    for (int s = 0; s < 8; ++s) r.a_w[s] = (s == 0 || s == 3) ? 5.0 : 4.0;
    r.skip_throat_rules = 1;
    r.directional = 1;
    r.check_switch = 1;
    r.N = 50000.0;
    r.M_y = 20e6;
    return r;
}

std::string report(WeldLine_Record r, int level, int details, int section_chapter, int distribution) {
    return records_test::capture(
        [&](FILE *l) { WeldLine_Check(&r, l, level, details, section_chapter, distribution); });
}

// A section sketch of the sketches layer: draws nothing here and returns the scale it is given.
double g_scale = 0.0;
double sketch_stand_in(const Profile_Record *, int, FILE *) { return g_scale; }

struct SketchScale {
    explicit SketchScale(double s) {
        g_scale = s;
        WeldLine_Set_Section_Sketch(sketch_stand_in);
    }
    ~SketchScale() { WeldLine_Set_Section_Sketch(nullptr); }
};

TEST(WeldLineReport, GoldenFragmentOfASymmetricI) {
    const std::string out = report(symmetric_i(), 1, 0, 1, 0);
    const std::string golden = records_test::fixture("weldline_symmetric_i.oli");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(out, golden);
    EXPECT_NE(out.find(cp("╬tNaht 3: ╬tsiehe Naht 2\n")), std::string::npos);
}

TEST(WeldLineReport, OverlayOnTheSectionSketch) {
    const double s = 20.0;  // mm per cm
    const SketchScale stand_in(s);
    WeldLine_Record r = symmetric_i();
    const std::string out = report(r, 1, 0, 1, 0);
    const plot_records::Records rec = plot_records::parse(out);
    // The graphic spans -0.4 s to width + 0.4 s (in cm on paper).
    const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n";
    const size_t at = out.find(head);
    ASSERT_NE(at, std::string::npos);
    double x1, x2, y1, y2;
    ASSERT_EQ(std::sscanf(out.c_str() + at + head.size(), "%lf %lf %lf %lf", &x1, &x2, &y1, &y2), 4);
    EXPECT_NEAR(x1, -0.4, 1e-6);
    EXPECT_NEAR(x2, 100.0 / s + 0.4, 1e-6);
    EXPECT_NEAR(y1, 200.0 / s + 0.4, 1e-6);
    EXPECT_NEAR(y2, -0.4, 1e-6);
    // Every used end point: a filled circle of 0.1 s (0.1 cm on paper) and its number.
    int circles = 0;
    for (const plot_records::Record &c : rec.with(18))
        if (!c.values.empty() && c.values[0] == 32) {
            double lo = 1e9, hi = -1e9;
            for (int k = 0; k < 32; ++k) {
                lo = std::fmin(lo, c.values[1 + 2 * k]);
                hi = std::fmax(hi, c.values[1 + 2 * k]);
            }
            EXPECT_NEAR(hi - lo, 0.1, 1e-6);
            ++circles;
        }
    EXPECT_EQ(circles, 16);
    EXPECT_TRUE(rec.has_text("0") && rec.has_text("1"));
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(rec.has_text(std::to_string(n))) << n;
    // Line styles: int(s a) limited to 2..5, so 20 * 4 = 80 and 20 * 5 = 100 both draw with 5.
    EXPECT_EQ(rec.count(4, 5), 8);
    const SketchScale small(0.3);
    const plot_records::Records thin = plot_records::parse(report(r, 1, 0, 1, 0));
    EXPECT_EQ(thin.count(4, 2), 8);  // int(0.3 * 5) = 1 raised to 2
}

TEST(WeldLineReport, WeldTableBesideOrBelowTheSketch) {
    WeldLine_Record r = symmetric_i();
    {
        const SketchScale narrow(20.0);  // 5 cm wide: the table stands beside it
        const std::string out = report(r, 1, 0, 1, 0);
        EXPECT_EQ(out.find("#SETYPOS\n1 -0.7\n"), std::string::npos);
        EXPECT_NE(out.find("#SETYPOS\n4 0\n"), std::string::npos);
    }
    {
        const SketchScale wide(8.0);  // 12.5 cm + 1.2 cm: below
        const std::string out = report(r, 1, 0, 1, 0);
        EXPECT_NE(out.find("#SETYPOS\n1 -0.7\n"), std::string::npos);
        EXPECT_EQ(out.find("#SETYPOS\n4 0\n"), std::string::npos);
    }
}

TEST(WeldLineReport, LevelsAndChapters) {
    WeldLine_Record r = symmetric_i();
    // Level 0: no headings, no tables, the Max line still there.
    std::string out = report(r, 0, 0, 0, 0);
    EXPECT_FALSE(has(out, "╬HErgebnis"));
    EXPECT_FALSE(has(out, "╬HBemessungsgrößen"));
    EXPECT_TRUE(has(out, "Max:  "));
    EXPECT_TRUE(has(out, "U╬\\w╬r = "));

    // Level 1 without the section chapter: the weld table of its own, forces, values, result.
    out = report(r, 1, 1, 0, 0);
    EXPECT_TRUE(has(out, "╬HSchweißnähte:\n"));
    EXPECT_TRUE(has(out, "N╬\\Ed╬r = 50.00 kN,  M╬\\y,Ed╬r = 20.00 kNm\n"));
    EXPECT_TRUE(has(out, "╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:"));
    EXPECT_TRUE(has(out, "╬HExtremale Spannungen:"));
    EXPECT_TRUE(has(out, "╬HErgebnis:"));

    // Detailed, not symmetric: distribution, end points, stresses, the derivation of each point.
    r.no_symmetry = 1;
    r.a_w[0] = 6.0;  // the line centroid moves up
    out = report(r, 2, 1, 0, 1);
    EXPECT_TRUE(has(out, "╬HSchnittgrößenverteilung:"));
    EXPECT_TRUE(has(out, "╬HEndpunkte der Nähte:"));
    EXPECT_TRUE(has(out, "╬HSpannungen in den Endpunkten der Nähte:"));
    EXPECT_TRUE(has(out, "╬HNachweis für Naht 3, Pkt. 1:"));
    EXPECT_TRUE(has(out, "Spannungen auf der wirksamen Nahtfläche (║ = 45°"));
    EXPECT_TRUE(has(out, "M╬\\w,y╬r = M╬\\y,Ed╬r - N╬\\Ed╬r╬/.╬rz╬\\w╬r"));  // welds not centred: moved moment

    // Section lines: the labels read "Linie".
    r.check_switch = -1;
    out = report(r, 1, 0, 0, 0);
    EXPECT_TRUE(has(out, "╬HQuerschnittslinien:"));
    EXPECT_TRUE(has(out, "Linie 2: "));
}

TEST(WeldLineReport, NoForcesLeaveAnEmptyForceLine) {
    WeldLine_Record r = symmetric_i();
    r.N = r.M_y = 0.0;
    const std::string out = report(r, 1, 0, 0, 0);
    EXPECT_TRUE(has(out, "╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n \n"));
    EXPECT_FALSE(has(out, "╬HErgebnis:"));
    EXPECT_EQ(r.U_max, 0.0);
}

TEST(WeldLineReport, TorsionWithoutClosedContourIsIgnoredWithANotice) {
    WeldLine_Record r = symmetric_i();
    r.a_w[5] = 0.0;  // no closed contour: no torsion modulus
    r.M_x = 2e6;
    const std::string out = report(r, 1, 0, 0, 0);
    EXPECT_TRUE(has(out, "Das Torsionsmoment kann von diesem Profil nicht aufgenommen werden"));
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
