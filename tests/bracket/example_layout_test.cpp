// Both example components as the README's main job runs them, laid out on pages by the renderer:
// no word of one line lies on a word of another, no text line runs into a drawing, no heading
// stands at the foot of a page without what it heads, and no line break parts "=" from what it
// relates. Words are taken from the renderer's own layout (measured with the PDF's fonts), not
// from the PDF.
#include "example_run.h"
#include "oli_layout_overlaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <string>
#include <vector>

namespace {

using example_components::Example;
using example_components::run_example;

// Headings (a line all in bold) that stand at the foot of a page with less than two lines of
// what follows them while their text goes on overleaf: "page 9: 2.3 Lasteinleitung". A short
// section that ends at the foot of a page (the next page opens with a heading) is no fault.
std::vector<std::string> lonely_headings(const OliLayout &layout) {
    struct Line {
        double y = 0;
        bool bold = true;
        std::string text;
    };
    std::vector<std::string> found;
    for (std::size_t p = 0; p + 1 < layout.pages.size(); ++p) {
        // the first line overleaf: a heading there begins a new section
        std::map<int, Line> next;
        for (const OliOp &op : layout.pages[p + 1].ops)
            if (op.kind == OliOpKind::Text && op.mono && op.line >= 0) {
                Line &l = next[op.line];
                l.y = op.y;
                l.bold = l.bold && op.bold;
            }
        const Line *first = nullptr;
        for (auto &[id, l] : next)
            if (!first || l.y < first->y) first = &l;
        const bool goes_on = first && !first->bold;
        std::map<int, Line> lines;
        double last_other = 0;  // foot of the lowest drawing or table rule
        for (const OliOp &op : layout.pages[p].ops) {
            if (op.kind == OliOpKind::Text && op.mono && op.line >= 0) {
                Line &l = lines[op.line];
                l.y = op.y;
                l.bold = l.bold && op.bold;
                l.text += op.text;
            } else if (op.kind != OliOpKind::Text && op.kind != OliOpKind::Placeholder) {
                last_other = std::max(last_other, std::max(op.y, op.y2));
            }
        }
        std::vector<Line> order;
        for (auto &[id, l] : lines) order.push_back(l);
        std::sort(order.begin(), order.end(), [](const Line &a, const Line &b) { return a.y < b.y; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (!order[i].bold || order[i].y < last_other) continue;
            const std::size_t after = order.size() - i - 1;
            if (after == 0 || (after < 2 && goes_on))
                found.push_back("page " + std::to_string(p + 1) + ": " + order[i].text);
        }
    }
    return found;
}

// Lines of text that a break left with a relation sign at their end or start ("z_f =" above
// "270.0 mm"): "page 12: ... z_f =".
std::vector<std::string> broken_relations(const OliLayout &layout) {
    std::vector<std::string> found;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        std::map<int, std::map<double, std::string>> lines;
        for (const OliOp &op : layout.pages[p].ops)
            if (op.kind == OliOpKind::Text && op.mono && op.line >= 0) lines[op.line][op.x] += op.text;
        for (const auto &[id, runs] : lines) {
            std::string l;
            for (const auto &[x, t] : runs) l += t;
            while (!l.empty() && l.back() == ' ') l.pop_back();
            const std::size_t b = l.find_first_not_of(' ');
            if (b == std::string::npos) continue;
            if (l.back() == '=' || l.compare(b, 2, "= ") == 0)
                found.push_back("page " + std::to_string(p + 1) + ": " + l);
        }
    }
    return found;
}

std::string joined(const std::vector<std::string> &lines) {
    std::string s;
    for (const std::string &l : lines) s += l + "\n";
    return s;
}

}  // namespace

TEST(ExampleLayout, NoWordOnAnotherNoTextInADrawingNoHeadingAlone) {
    for (Example which : {Example::K001, Example::K002}) {
        const char *name = example_components::name(which);
        SCOPED_TRACE(name);
        const example_components::Example_List l = run_example(which, "example_layout");
        ASSERT_EQ(l.status, 1);
        OliDocument doc = OliRender_Read(l.oli);
        ASSERT_FALSE(doc.broken) << doc.stop_reason;
        const OliLayout layout = OliRender_Layout(doc);
        ASSERT_GT(layout.pages.size(), 3u);
        // text lines (paragraphs, tables, captions, running head) among themselves; where the
        // labels of a drawing go is the drawing's own business (its block's extent and label rule)
        const std::vector<std::string> text = test_support::overlapping_words(
            layout, [](const OliWord &a, const OliWord &b) { return !a.label && !b.label; });
        EXPECT_TRUE(text.empty()) << joined(text);
        const std::vector<std::string> in_drawings = test_support::words_in_drawings(layout);
        EXPECT_TRUE(in_drawings.empty()) << joined(in_drawings);
        const std::vector<std::string> headings = lonely_headings(layout);
        EXPECT_TRUE(headings.empty()) << joined(headings);
        const std::vector<std::string> relations = broken_relations(layout);
        EXPECT_TRUE(relations.empty()) << joined(relations);
    }
}
