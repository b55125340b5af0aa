// Test helper: words of a laid-out output list that lie on top of each other, from the renderer's
// own layout (word boxes measured with the PDF's fonts).
#pragma once

#include "vexogrft_labels.h"
#include "vexogrft_render.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace test_support {

// Two words overlap when their boxes share more than `fraction` of the smaller box (a reader
// then cannot read either); words of one line (its sub- and superscripts) never count.
inline bool words_overlap(const OliWord &a, const OliWord &b, double fraction = 0.3) {
    if (a.line == b.line) return false;
    const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1), h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
    if (w <= 0 || h <= 0) return false;
    const double small = std::min((a.x2 - a.x1) * (a.y2 - a.y1), (b.x2 - b.x1) * (b.y2 - b.y1));
    return small > 0 && w * h > fraction * small;
}

// One line per overlapping pair ("page 3: 'Abstände:' / 'Knotenschnittgrößen'") among the words
// that `counts` selects, at most `limit` lines.
template <class Select>
std::vector<std::string> overlapping_words(const OliLayout &layout, Select counts, std::size_t limit = 40) {
    std::vector<std::string> found;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<OliWord> words = OliRender_Words(layout.pages[p]);
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                if (!counts(words[i], words[j]) || !words_overlap(words[i], words[j])) continue;
                if (found.size() < limit)
                    found.push_back("page " + std::to_string(p + 1) + ": '" + words[i].text + "' / '" + words[j].text + "'");
            }
    }
    return found;
}

// Words of text lines (paragraphs, tables, captions, running head) that lie inside a drawing
// block of another item.
inline std::vector<std::string> words_in_drawings(const OliLayout &layout, std::size_t limit = 40) {
    std::vector<std::string> found;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<OliWord> words = OliRender_Words(layout.pages[p]);
        for (const OliBlockPlace &b : layout.blocks) {
            if (b.page != static_cast<int>(p)) continue;
            for (const OliWord &w : words) {
                if (w.label || w.item == b.item) continue;
                const double ow = std::min(w.x2, b.x + b.w) - std::max(w.x1, b.x);
                const double oh = std::min(w.y2, b.y + b.h) - std::max(w.y1, b.y);
                if (ow > 0.3 * (w.x2 - w.x1) && oh > 0.3 * (w.y2 - w.y1) && found.size() < limit)
                    found.push_back("page " + std::to_string(p + 1) + ": '" + w.text + "' in the drawing of item " +
                                    std::to_string(b.item));
            }
        }
    }
    return found;
}

// Words of text lines (paragraphs, tables, captions, running head) on which a drawing puts ink
// (its lines, areas and labels), wherever the drawing draws: a drawing that runs past the room
// kept for it prints over the text above or below it. The inner part of a word counts (its
// glyphs, less a sliver at either end and above and below), so a rule that only touches a
// word's box does not.
inline std::vector<std::string> ink_over_text(const OliLayout &layout, std::size_t limit = 40) {
    std::vector<std::string> found;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<OliWord> words = OliRender_Words(layout.pages[p]);
        for (const OliBlockPlace &b : layout.blocks) {
            if (b.page != static_cast<int>(p)) continue;
            std::vector<OliOp> ops;
            for (const OliOp &op : layout.pages[p].ops)
                if (op.item == b.item) ops.push_back(op);
            const std::vector<OliInk> ink = OliRender_Ink(ops);
            std::vector<std::pair<OliBox, std::string>> labels;
            for (const OliOp &op : ops)
                if (op.kind == OliOpKind::Text && !op.mono && op.text.find_first_not_of(' ') != std::string::npos)
                    labels.emplace_back(OliRender_Ink_Box(op), op.text);
            for (const OliWord &w : words) {
                if (w.label || w.item == b.item) continue;
                const double dx = 0.1 * (w.x2 - w.x1), dy = 0.2 * (w.y2 - w.y1);
                const OliBox inner{w.x1 + dx, w.y1 + dy, w.x2 - dx, w.y2 - dy};
                std::string by;
                for (const OliInk &k : ink)
                    if (OliRender_Ink_Meets(k, inner)) {
                        by = "line art";
                        break;
                    }
                for (const auto &[box, text] : labels)
                    if (by.empty() && box.x1 < inner.x2 && inner.x1 < box.x2 && box.y1 < inner.y2 && inner.y1 < box.y2)
                        by = "'" + text + "'";
                if (!by.empty() && found.size() < limit)
                    found.push_back("page " + std::to_string(p + 1) + ": " + by + " of item " + std::to_string(b.item) +
                                    " on '" + w.text + "'");
            }
        }
    }
    return found;
}

}  // namespace test_support
