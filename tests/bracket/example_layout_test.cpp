// Both example components as the README's main job runs them, laid out on pages by the renderer:
// no word of one line lies on a word of another, no text line runs into a drawing, no heading
// stands at the foot of a page without what it heads, and no line break parts "=" from what it
// relates. Words are taken from the renderer's own layout (measured with the PDF's fonts), not
// from the PDF.
#include "example_run.h"
#include "oli_layout_overlaps.h"
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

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
                l.text += op.text;
            }
        const Line *first = nullptr;
        for (auto &[id, l] : next)
            if (!first || l.y < first->y) first = &l;
        // a numbered chapter overleaf ("2. Nachweise rechts") ends what stood above it
        const auto numbered = [](const std::string &t) {
            const std::size_t s = t.find_first_not_of(' ');
            return s != std::string::npos && std::isdigit(static_cast<unsigned char>(t[s])) &&
                   t.find(". ", s) != std::string::npos && t.find(". ", s) < s + 12;
        };
        const bool goes_on = first && !first->bold && !numbered(first->text);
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

// Lines of text that a break left with a relation sign or an operator at their end ("z_f =" above
// "270.0 mm"), or that start with a relation without standing indented under the line above (a
// formula continued before its relation stands under the formula), and lines that start with a
// verdict under the comparison it closes: "page 12: ... z_f =".
std::vector<std::string> broken_relations(const OliLayout &layout) {
    std::vector<std::string> found;
    static const char *const ends[] = {"=", "≤", "<", "→", "+", "−", "·", "/", "("};
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        std::map<int, std::map<double, std::string>> lines;
        for (const OliOp &op : layout.pages[p].ops)
            if (op.kind == OliOpKind::Text && op.mono && op.line >= 0) lines[op.line][op.x] += op.text;
        double above = -1;
        std::string above_text;
        for (const auto &[id, runs] : lines) {
            std::string l;
            for (const auto &[x, t] : runs) l += t;
            while (!l.empty() && l.back() == ' ') l.pop_back();
            const std::size_t b = l.find_first_not_of(' ');
            if (b == std::string::npos) continue;
            const double x = runs.begin()->first;
            const bool open_end = std::any_of(std::begin(ends), std::end(ends), [&](const std::string &e) {
                return l.size() >= e.size() && l.compare(l.size() - e.size(), e.size(), e) == 0;
            });
            const bool verdict =
                (l.compare(b, 3, "ok ") == 0 || l.substr(b) == "ok" || l.compare(b, 8, "nicht ok") == 0) &&
                std::any_of(std::begin(ends), std::begin(ends) + 4,
                            [&](const std::string &e) { return above_text.find(e) != std::string::npos; });
            if (open_end || verdict || (l.compare(b, 2, "= ") == 0 && x <= above + 1e-6))
                found.push_back("page " + std::to_string(p + 1) + ": " + l);
            above = x;
            above_text = l;
        }
    }
    return found;
}

// The visual lines of a layout, page after page, each with the position of every character
// (cm from the page's left edge), as the renderer placed them.
struct Visual_Line {
    int page = 0;
    std::vector<std::pair<double, std::string>> glyphs;
    std::string text;  // the characters, a blank where a tab jumps
    double x_of(const std::string &part, std::size_t from = 0) const {
        const std::size_t at = text.find(part, from);
        if (at == std::string::npos) return -1;
        std::size_t bytes = 0;
        for (const auto &[x, g] : glyphs) {
            if (bytes == at) return x;
            bytes += g.size();
        }
        return -1;
    }
    double end() const { return glyphs.empty() ? 0 : glyphs.back().first; }
    // where the first character that is not a blank stands
    double start() const {
        for (const auto &[x, g] : glyphs)
            if (g != " ") return x;
        return 0;
    }
};

std::vector<Visual_Line> visual_lines(const OliLayout &layout) {
    std::vector<Visual_Line> out;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        std::map<int, std::vector<const OliOp *>> lines;
        for (const OliOp &op : layout.pages[p].ops)
            if (op.kind == OliOpKind::Text && op.mono && op.line >= 0) lines[op.line].push_back(&op);
        for (auto &[id, ops] : lines) {
            std::sort(ops.begin(), ops.end(), [](const OliOp *a, const OliOp *b) { return a->x < b->x; });
            Visual_Line v;
            v.page = static_cast<int>(p) + 1;
            double next = -1;
            for (const OliOp *op : ops) {
                if (next >= 0 && op->x > next + op->advance * 0.9) {
                    v.glyphs.emplace_back(next, " ");
                    v.text += ' ';
                }
                std::size_t k = 0;
                for (std::size_t i = 0; i < op->text.size(); ++k) {
                    std::size_t n = 1;
                    const auto c = static_cast<unsigned char>(op->text[i]);
                    if (c >= 0xF0)
                        n = 4;
                    else if (c >= 0xE0)
                        n = 3;
                    else if (c >= 0xC0)
                        n = 2;
                    v.glyphs.emplace_back(op->x + static_cast<double>(k) * op->advance, op->text.substr(i, n));
                    v.text += op->text.substr(i, n);
                    i += n;
                }
                next = op->x + static_cast<double>(k) * op->advance;
            }
            out.push_back(std::move(v));
        }
    }
    return out;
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

// Lines of the real writers, laid out as the examples write them: a formula wider than the line
// breaks before its comparison and goes on under its first "=" with the verdict at its end; the
// two-column stress block of the fatigue check keeps its columns on the line (no value dropped to
// the margin, no "2:" alone); a tab row whose tail would run past the line keeps it; the bearing
// lines keep their inputs together and say their row; and indices and the multiplication dot
// read as one word.
TEST(ExampleLayout, FormulasBreakBeforeTheirComparisonAndRowsKeepTheirColumns) {
    const example_components::Example_List l = run_example(Example::K002, "example_breaks");
    ASSERT_EQ(l.status, 1);
    const OliLayout layout = OliRender_Layout(OliRender_Read(l.oli));
    const std::vector<Visual_Line> lines = visual_lines(layout);
    const double right = OLI_MARGIN_LEFT + OLI_LINE_WIDTH + 1e-6;
    auto find = [&](const std::string &part, std::size_t from = 0) {
        for (std::size_t k = from; k < lines.size(); ++k)
            if (lines[k].text.find(part) != std::string::npos) return k;
        return lines.size();
    };

    // "V_wp,add,Rd = 4·M/d = 43.27 kN  ≤  2·(M + M)/d = 43.27 kN  ok" is wider than the line
    const std::size_t f = find("zusätzliche Tragfähigkeit Vwp,add,Rd = 4·Mpl,fc,Rd/dst = 43.27 kN");
    ASSERT_LT(f + 1, lines.size());
    std::string first = lines[f].text;
    while (!first.empty() && first.back() == ' ') first.pop_back();
    EXPECT_TRUE(first.size() >= 8 && first.compare(first.size() - 8, 8, "43.27 kN") == 0) << first;
    const Visual_Line &cont = lines[f + 1];
    EXPECT_EQ(cont.text.find_first_not_of(' '), cont.text.find("≤  2·(Mpl,fc,Rd+Mpl,st,Rd)/dst = 43.27 kN"))
        << cont.text;
    EXPECT_NE(cont.text.find("kN  ok"), std::string::npos) << cont.text;
    EXPECT_NEAR(cont.glyphs.front().first, lines[f].x_of("= 4·"), 1e-6) << "under the first relation";

    // the stress block: "Lk 1:" and "2:" with their values on their own lines, values aligned
    const std::size_t s1 = find("Lk 1:");
    ASSERT_LT(s1 + 1, lines.size());
    for (const std::size_t k : {s1, s1 + 1}) EXPECT_LE(lines[k].end(), right) << lines[k].text;
    const std::size_t tau1 = find("τxz = 28.8 N/mm²");
    ASSERT_LT(tau1 + 1, lines.size());
    EXPECT_NE(lines[tau1].text.find("Lk 1:"), std::string::npos) << lines[tau1].text;
    EXPECT_NE(lines[tau1 + 1].text.find("2:"), std::string::npos) << lines[tau1 + 1].text;
    EXPECT_NEAR(lines[tau1 + 1].x_of("τxz = 0.0 N/mm²"), lines[tau1].x_of("τxz = 28.8 N/mm²"), 1e-6);
    EXPECT_LE(lines[tau1].end(), right);

    // the check of the stress range ends with its verdict on the same line
    const std::size_t r = find("ΔτEd = 28.8 N/mm² ≤ 1.5·fy/3");
    ASSERT_LT(r, lines.size());
    EXPECT_NE(lines[r].text.find("= 203.5 N/mm²  ok"), std::string::npos) << lines[r].text;
    EXPECT_LE(lines[r].end(), right);

    // the bearing lines: the inputs k_m and α_b go down together, never α_b alone, indented; each of the
    // bolted plate's lines stands under its row's heading
    int bearing = 0;
    for (std::size_t k = find("Lochleibungstragfähigkeit Fb,Rd = (km·αb·fu·d·t)"); k + 1 < lines.size();
         k = find("Lochleibungstragfähigkeit Fb,Rd = (km·αb·fu·d·t)", k + 1)) {
        ++bearing;
        const std::string both = lines[k].text + "\n" + lines[k + 1].text;
        const std::size_t km = both.find("km = 2.50,"), ab = both.find("αb = ");
        ASSERT_NE(km, std::string::npos) << both;
        ASSERT_NE(ab, std::string::npos) << both;
        EXPECT_EQ(both.find('\n', km), both.find('\n', ab)) << "k_m and α_b on one line:\n" << both;
        // inputs that went down stand with a hanging indent, apart from the next bolt's line
        if (lines[k].text.find("km = 2.50,") == std::string::npos) {
            EXPECT_GT(lines[k + 1].start(), lines[k].start() + 0.1) << both;
        }
        EXPECT_LE(lines[k].end(), right);
    }
    EXPECT_EQ(bearing, 18);
    const std::size_t row3 = find("Schraubenreihe 3:");
    ASSERT_LT(row3 + 2, lines.size());
    EXPECT_NE(lines[row3 + 1].text.find("Schraube 1: Lochleibungstragfähigkeit"), std::string::npos);

    // indices advance by their own widths: no gap inside "Δσx,Rd"; the dot is the middle dot
    EXPECT_LT(find("Δσx,Rd"), lines.size());
    EXPECT_LT(find("(km·αb·fu·d·t)"), lines.size());
}

}  // namespace BRACKET_TEST_FILE_ID
