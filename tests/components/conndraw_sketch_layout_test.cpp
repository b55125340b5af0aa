// A component sketch with its note as the renderer lays it out: the frame writes the block, the
// stored position, the move up by the sketch's height and the margin to its right, and the note;
// the note stands beside the sketch from its top, and a line of text that follows the sketch
// across the page stands below both, whether the sketch is taller than the note or not.
#include "conndraw_sketch.h"

#include "oli_layout_overlaps.h"
#include "olist_listing.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_lines.h"
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using test_support::Listing;

// Top and bottom (cm) of the text lines whose text holds `part`, on the first page.
struct Span {
    double top = 1e9, bottom = -1e9, left = 1e9;
    bool found() const { return bottom > top; }
};

Span text_span(const OliLayout &layout, const std::string &part) {
    Span s;
    for (const OliOp &op : layout.pages.at(0).ops) {
        if (op.kind != OliOpKind::Text || op.text.find(part) == std::string::npos) continue;
        s.top = std::min(s.top, op.y - op.size * 0.76);
        s.bottom = std::max(s.bottom, op.y + op.size * 0.2);
        s.left = std::min(s.left, op.x);
    }
    return s;
}

TEST(ConnDrawSketchLayout, NoteBesideTheSketchAndTheTextBelowBoth) {
    struct Case {
        const char *what;
        double W, H;  // component extent (mm) as the sketch routines give it
        double margin;  // top and bottom margin (cm)
        double S;       // scale asked for (0: the one that fits)
    } cases[] = {
        {"tall sketch", 200, 400, 0.6, 0},
        {"low sketch at 1:20, taller note", 600, 10, 0, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Listing l;
        OList_Printf(l.f, " Vor der Skizze\n");
        OList_End_Paragraph(l.f);
        ConnDraw_Begin_Sketch(c.W, 0, c.H, 0.6, c.margin, 0, c.margin, c.S, l.f);
        Plot_Line(0, 0, c.W, 0);
        Plot_Line(0, c.H, c.W, c.H);
        ConnDraw_End_Sketch(l.f);
        // a line as wide as the page runs under the note as well
        OList_Printf(l.f, " Nach der Skizze erste Zeile: Schlankheit des Stützenstegs d/t = 24.50 < 69 = 69.00, Verfahren anwendbar\n"_cp);
        OList_Printf(l.f, " Nach der Skizze zweite Zeile\n");
        const std::string list = l.text();
        ASSERT_NE(list.find("In der Skizze sind nur"), std::string::npos) << "no note: the sketch is too wide";

        const OliDocument doc = OliRender_Read(list);
        ASSERT_FALSE(doc.broken) << doc.stop_reason;
        const OliLayout layout = OliRender_Layout(doc);
        ASSERT_EQ(layout.pages.size(), 1u);
        ASSERT_EQ(layout.blocks.size(), 1u);
        const OliBlockPlace &b = layout.blocks[0];
        const Span before = text_span(layout, "Vor der Skizze"), note = text_span(layout, "In der Skizze"),
                   note2 = text_span(layout, "angedeutet."), after = text_span(layout, "Nach der Skizze erste");
        ASSERT_TRUE(before.found() && note.found() && note2.found() && after.found());
        // the sketch below the text before it; the note right of the sketch, from its top
        EXPECT_GE(b.y, before.bottom - 1e-6);
        EXPECT_GE(note.left, b.x + b.w);
        EXPECT_NEAR(note.top, b.y, 0.3);
        // the note is one sentence pair the page wraps beside the sketch: its end at or below its start
        EXPECT_GE(note2.top, note.top);
        // what follows stands below the sketch and below the note
        EXPECT_GE(after.top, b.y + b.h - 1e-6);
        EXPECT_GE(after.top, note2.bottom - 1e-6);
        EXPECT_LT(after.top, std::max(b.y + b.h, note2.bottom) + 0.6);
        const auto overlaps = test_support::overlapping_words(layout, [](const OliWord &, const OliWord &) { return true; });
        EXPECT_TRUE(overlaps.empty()) << overlaps.front();
        EXPECT_TRUE(test_support::words_in_drawings(layout).empty());
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
