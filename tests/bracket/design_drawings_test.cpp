// The connection drawing of every design as the renderer lays it out, read as a checker reads it.
#include "design_corpus.h"
#include "drawing_label_checks.h"
#include "example_run.h"
#include "konsole_checks.h"
#include "plot_records_test.h"
#include "plot_stream.h"
#include "shipped_catalogue.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

// The column is one member and its name stands once in a drawing: a two-sided drawing named it
// beside both faces, the second name among the other side's welds ("HE240M" over "a5"). Every
// design of the corpus, both examples and a two-sided joint at an HE 240 M column: no drawing holds
// the column's name (as "Parameter der Stütze" gives it) twice along the column.
TEST(DesignDrawings, TheColumnIsNamedOnceInEachDrawing) {
    struct Run {
        const char *name;
        example_components::Example base;
        std::function<void(Konsole_Record *)> edit;
    };
    std::vector<Run> runs = {{"named_k001", example_components::Example::K001, {}},
                             {"named_k002", example_components::Example::K002, {}},
                             {"named_he240m_two_sided", example_components::Example::K002, [](Konsole_Record *r) {
                                  r->data.column = example_components::column_of("HE240M");
                                  Konsole_Derive_And_Check(r);
                              }}};
    for (const example_components::Design &d : example_components::design_corpus())
        runs.push_back({d.name, d.base, d.edit});
    int named = 0;
    for (const Run &r : runs) {
        SCOPED_TRACE(r.name);
        const example_components::Example_List l = example_components::run_example(r.base, r.name, r.edit);
        ASSERT_EQ(l.status, 1);
        const std::string head = "Parameter der Stütze\nProfil ";
        const size_t at = l.text.find(head);
        ASSERT_NE(at, std::string::npos);
        const size_t from = at + head.size();
        const std::string column = l.text.substr(from, l.text.find_first_of(" \n", from) - from);
        ASSERT_FALSE(column.empty());
        const OliLayout lay = OliRender_Layout(OliRender_Read(l.oli));
        for (size_t p = 0; p < lay.pages.size(); ++p) {
            std::map<int, int> along;  // the column's name set upright along it, per drawing
            for (const OliOp &op : lay.pages[p].ops)
                if (op.kind == OliOpKind::Text && !op.mono && op.item >= 0 && op.text == column &&
                    std::fabs(std::sin(op.angle * M_PI / 180.0)) > 0.7)
                    ++along[op.item];
            for (const auto &[item, n] : along) {
                EXPECT_EQ(n, 1) << "p" << p + 1 << ": " << column << " " << n << " times";
                named += n > 0;
            }
        }
    }
    // the column is named in the drawings of every run
    EXPECT_GE(named, static_cast<int>(runs.size()));
}

// A bracket much longer than the column is deep is drawn with a break, so that the column and the
// joint keep a readable scale: at L_k 2500 (the load at 2400, or at 300 with the break beyond it,
// one- and two-sided) the column stands on the page at least 0.4 times as deep as at L_k 300, the
// break's white band stands in the elevation, the lengths across it are dimensioned with their
// true values, and the drawing's labels stay clear of each other, its marks and its line art.
TEST(DesignDrawings, ALongBracketIsDrawnWithABreak) {
    struct Case {
        const char *name;
        example_components::Example base;
        int side;
        double L_k, a;
        bool broken;
    };
    // each example first as it is (L_k 300): its scale is the one the long brackets are held to
    const Case cases[] = {
        {"break_k001", example_components::Example::K001, 0, 300, 245, false},
        {"break_lk2500", example_components::Example::K001, 0, 2500, 2400, true},
        {"break_lk2500_load_near", example_components::Example::K001, 0, 2500, 300, true},
        {"break_k002", example_components::Example::K002, 1, 300, 245, false},
        {"break_lk2500_left", example_components::Example::K002, 1, 2500, 2400, true},
    };
    double scale_300 = 0;
    for (const Case &c : cases) {
        test_support::Shipped_Catalogue catalogue;  // the sections of the examples come from it
        SCOPED_TRACE(c.name);
        const auto edit = [&c](Konsole_Record *r) {
            r->data.side[c.side].L_k = c.L_k;
            r->data.side[c.side].a = c.a;
            Konsole_Derive_And_Check(r);
        };
        example_components::Built b(c.base);
        edit(b.r);
        double h = 0;  // model mm per paper cm
        const std::string raw =
            test_support::written([&](FILE *f) { h = Konsole_Draw_Connection_Sketch(b.r, 2, 0.0, f, 1, 0); });
        Plot_State.stream = nullptr;
        ASSERT_GT(h, 0);
        if (c.L_k == 300) scale_300 = h;
        ASSERT_GT(scale_300, 0);
        EXPECT_LE(h, scale_300 / 0.4) << "the column is drawn " << scale_300 / h << " times as deep";
        const plot_records::Records rec = plot_records::parse(plot_records::elevation(raw));
        // the break's band: a white four-corner area across the bracket, taller than it is wide
        int bands = 0;
        for (const plot_records::Record &p : rec.with(18)) {
            if (p.fill != 0 || p.values.size() != 9) continue;
            double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
            for (size_t k = 1; k + 1 < p.values.size(); k += 2)
                x1 = std::min(x1, p.values[k]), x2 = std::max(x2, p.values[k]), y1 = std::min(y1, p.values[k + 1]),
                y2 = std::max(y2, p.values[k + 1]);
            bands += y2 - y1 > 1.5 * (x2 - x1);
        }
        EXPECT_EQ(bands, c.broken ? 1 : 0);
        for (const double shown : {c.L_k, c.a})
            EXPECT_TRUE(rec.has_text(std::to_string(static_cast<int>(shown)))) << shown;
        const example_components::Example_List l = example_components::run_example(c.base, c.name, edit);
        ASSERT_EQ(l.status, 1);
        example_components::expect_clean_drawings(l.oli, c.name);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
