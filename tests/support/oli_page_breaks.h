// Test helper: where a laid-out output list parts what belongs together, as a reader meets it on
// the page: a heading or a label alone at a page's foot (its text on the next page), a formula's
// "mit …" inputs opening a page without the formula, a verdict or the marks of a failure alone on
// their line, the final result on another page than its verdict.
#pragma once

#include "vexogrft_render.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace test_support {

// A visual line of a page's text (paragraphs and tables, not the running head, the page number
// or the labels of drawings): its runs in the order of their places.
struct Page_Line {
    double y = 0;
    int item = -1;
    std::string text;
    bool bold = true;  // every run that is not blank is bold (a heading, a highlighted label)
};

inline std::vector<Page_Line> page_lines(const OliPage &page) {
    std::map<int, std::map<double, const OliOp *>> by_line;
    for (const OliOp &op : page.ops)
        if (op.kind == OliOpKind::Text && op.mono && op.line >= 0 && op.item >= 0) by_line[op.line][op.x] = &op;
    std::vector<Page_Line> lines;
    for (const auto &[id, runs] : by_line) {
        Page_Line l;
        l.y = runs.begin()->second->y;
        l.item = runs.begin()->second->item;
        for (const auto &[x, op] : runs) {
            l.text += op->text;
            if (op->text.find_first_not_of(' ') != std::string::npos && !op->bold) l.bold = false;
        }
        const std::size_t a = l.text.find_first_not_of(' '), b = l.text.find_last_not_of(' ');
        l.text = a == std::string::npos ? "" : l.text.substr(a, b - a + 1);
        if (!l.text.empty()) lines.push_back(l);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Page_Line &a, const Page_Line &b) { return a.y < b.y; });
    return lines;
}

// A line that heads what follows it: all in bold, or ending in a colon.
inline bool heads_what_follows(const Page_Line &l) { return l.bold || l.text.back() == ':'; }

// True when `item` is a one-line paragraph and the item after it, past layout commands, is a
// drawing: the paragraph is its caption (a drawing's own caption lines are part of its block).
inline bool captions_a_drawing(const OliDocument &doc, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= doc.items.size() ||
        doc.items[static_cast<std::size_t>(item)].kind != OliItemKind::Paragraph ||
        doc.items[static_cast<std::size_t>(item)].para.lines.size() != 1)
        return false;
    for (std::size_t j = static_cast<std::size_t>(item) + 1; j < doc.items.size(); ++j) {
        if (doc.items[j].kind == OliItemKind::Command) continue;
        return doc.items[j].kind == OliItemKind::Graphic;
    }
    return false;
}

// One line per fault ("page 7: heading alone at the foot: 'Gk 4: Stützenflansch mit Biegung'"),
// at most `limit` lines.
inline std::vector<std::string> page_break_faults(const OliDocument &doc, const OliLayout &layout,
                                                  std::size_t limit = 40) {
    std::vector<std::string> found;
    const auto add = [&](std::size_t p, const std::string &what, const std::string &text) {
        if (found.size() < limit) found.push_back("page " + std::to_string(p + 1) + ": " + what + ": '" + text + "'");
    };
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<Page_Line> lines = page_lines(layout.pages[p]);
        if (lines.empty()) continue;
        // a verdict gone down alone from the comparison it closes (a heading's verdict on a line
        // of its own is fine)
        for (std::size_t k = 1; k < lines.size(); ++k)
            if ((lines[k].text == "ok" || lines[k].text == "nicht ok") &&
                lines[k - 1].text.find_first_of("<>=") != std::string::npos)
                add(p, "verdict alone on its line", lines[k - 1].text + " / " + lines[k].text);
        // nor do the marks of a failure leave the line they mark
        for (std::size_t k = 1; k < lines.size(); ++k)
            if (lines[k].text == "!!") add(p, "failure marks alone on their line", lines[k - 1].text + " / !!");
        // the foot: the last line, unless a drawing or a table's rules stand below it
        const Page_Line &foot = lines.back();
        bool below = false;
        for (const OliOp &op : layout.pages[p].ops)
            if (op.item >= 0 && op.kind != OliOpKind::Text && std::max(op.y, op.y2) > foot.y + 0.05) below = true;
        if (p + 1 < layout.pages.size() && !below && heads_what_follows(foot))
            add(p, "heading alone at the foot", foot.text);
        else if (p + 1 < layout.pages.size() && !below && captions_a_drawing(doc, foot.item)) {
            // the last line of the paragraph before a drawing (its caption), the drawing on the
            // next page
            const std::vector<Page_Line> next = page_lines(layout.pages[p + 1]);
            if (std::none_of(next.begin(), next.end(), [&](const Page_Line &l) { return l.item == foot.item; }))
                add(p, "caption alone at the foot", foot.text);
        }
        // the head: a formula's inputs never open a page
        if (p > 0 && lines.front().text.rfind("mit ", 0) == 0) add(p, "inputs open the page", lines.front().text);
    }
    // the final result stands with its verdict: the last "Endergebnis" chapter and the verdict
    // below it ("Nachweis erbracht", "Tragfähigkeit nicht gewährleistet") on one page
    std::size_t result_page = layout.pages.size(), verdict_page = layout.pages.size();
    for (std::size_t p = 0; p < layout.pages.size(); ++p)
        for (const Page_Line &l : page_lines(layout.pages[p])) {
            if (l.text.find(". Endergebnis") != std::string::npos) result_page = p, verdict_page = layout.pages.size();
            else if (result_page < layout.pages.size() && verdict_page == layout.pages.size() &&
                     (l.text.rfind("Nachweis erbracht", 0) == 0 ||
                      l.text.rfind("Tragfähigkeit nicht gewährleistet", 0) == 0))
                verdict_page = p;
        }
    if (result_page < layout.pages.size() && verdict_page < layout.pages.size() && verdict_page != result_page)
        found.push_back("page " + std::to_string(result_page + 1) + ": the final result without its verdict, on page " +
                        std::to_string(verdict_page + 1));
    return found;
}

}  // namespace test_support
