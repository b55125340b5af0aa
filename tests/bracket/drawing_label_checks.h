// The drawings of a list as the renderer lays them out: no two labels of one drawing lie on each
// other (the connection drawing with its materials and dimensions, the component sketches with
// weld throats and bolt names, the fatigue sketches with their numbered notch points), no label
// lies on a mark of its drawing (the weld triangle on the digit of "a4", "M20" on the bolt heads)
// nor on its line art (a line, a hatch, a solid area) unless a white ground drawn over that line
// art masks it, no two labels along one line stand closer than a blank (they would read as one
// word), a force's index stays with its letter, and every symbol picture the list places is
// drawn, none left as a framed name.
#pragma once

#include "vexogrft_labels.h"
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace example_components {

// What the check looked at: drawings with more than one label, marks, pieces of line art, and
// labels that stand on a white ground.
struct Drawing_Counts {
    int drawings = 0, marks = 0, inks = 0, grounds = 0;
};

inline bool overlap(const OliBox &a, const OliBox &b) {
    return a.x1 < b.x2 - 1e-6 && b.x1 < a.x2 - 1e-6 && a.y1 < b.y2 - 1e-6 && b.y1 < a.y2 - 1e-6;
}

// (within a rounding's reach: the renderer lays a drawing out at its corner and then moves it)
inline bool inside(const OliBox &outer, const OliBox &inner) {
    const double e = 1e-9;
    return outer.x1 <= inner.x1 + e && inner.x2 <= outer.x2 + e && outer.y1 <= inner.y1 + e && inner.y2 <= outer.y2 + e;
}

// `open_marks`: labels known to stand on a mark of their drawing still (a fault not mended yet);
// each must still be found there, so that the entry goes when the fault does.
inline Drawing_Counts expect_clean_drawings(const std::string &oli, const char *which,
                                            const std::vector<std::string> &open_marks = {}) {
    std::vector<bool> open_found(open_marks.size(), false);
    const OliLayout lay = OliRender_Layout(OliRender_Read(oli));
    EXPECT_FALSE(lay.pages.empty()) << which;
    int drawings = 0, marks = 0, inks = 0, grounds = 0;
    for (size_t p = 0; p < lay.pages.size(); ++p) {
        std::map<int, std::vector<const OliOp *>> by_block;
        std::map<int, std::vector<OliOp>> ops_of;
        for (const OliOp &op : lay.pages[p].ops) {
            EXPECT_FALSE(op.kind == OliOpKind::Placeholder && op.text.find(".ocm") != std::string::npos)
                << which << " p" << p + 1 << ": " << op.text;
            if (op.item >= 0) ops_of[op.item].push_back(op);
        }
        for (auto &[item, block] : ops_of)
            for (const OliOp &op : block)
                if (op.kind == OliOpKind::Text && !op.mono && op.text.find_first_not_of(' ') != std::string::npos)
                    by_block[item].push_back(&op);
        for (const auto &[item, texts] : by_block) {
            drawings += texts.size() > 1;
            const std::vector<OliOp> &block = ops_of[item];
            const std::vector<OliBox> marks_here = OliRender_Marks(block);
            marks += static_cast<int>(marks_here.size());
            const std::vector<OliInk> ink = OliRender_Ink(block);
            inks += static_cast<int>(ink.size());
            // a white ground masks line art, never another label
            for (const OliOp &g : block) {
                if (g.kind != OliOpKind::Rect || g.fill != 0) continue;
                const OliBox r{g.x, g.y, g.x2, g.y2};
                int held = 0;
                for (const OliOp *t : texts) {
                    const OliBox b = OliRender_Text_Box(*t);
                    if (inside(r, b))
                        ++held;
                    else
                        EXPECT_FALSE(overlap(r, b)) << which << " p" << p + 1 << ": a ground on \"" << t->text << "\"";
                }
                EXPECT_GE(held, 1) << which << " p" << p + 1 << ": a ground that holds no label";
            }
            for (size_t i = 0; i < texts.size(); ++i) {
                const OliBox a = OliRender_Text_Box(*texts[i]);
                for (size_t j = i + 1; j < texts.size(); ++j) {
                    if (j == i + 1 && texts[j]->follows) {
                        // an index right beside its letter, its box within a letter's height
                        const OliBox b = OliRender_Text_Box(*texts[j]);
                        EXPECT_NEAR(b.x1, a.x2, 0.05) << which << " p" << p + 1 << ": " << texts[j]->text;
                        EXPECT_LT(std::fabs((b.y1 + b.y2) - (a.y1 + a.y2)) / 2, a.y2 - a.y1) << which << " p" << p + 1;
                        continue;
                    }
                    const OliBox b = OliRender_Text_Box(*texts[j]);
                    EXPECT_FALSE(overlap(a, b)) << which << " p" << p + 1 << " item " << item << ": \""
                                                << texts[i]->text << "\" on \"" << texts[j]->text << "\"";
                    // two labels along one line closer than a blank read as one word ("zf23")
                    if (std::fabs(texts[i]->angle - texts[j]->angle) > 1 ||
                        std::fabs(std::sin(texts[i]->angle * M_PI / 180)) > 0.7)
                        continue;
                    const double across = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
                    const double gap = std::max(b.x1 - a.x2, a.x1 - b.x2);
                    const double blank = 0.25 * std::min(texts[i]->size, texts[j]->size);
                    EXPECT_FALSE(across > 0.3 * std::min(a.y2 - a.y1, b.y2 - b.y1) && gap < blank)
                        << which << " p" << p + 1 << " item " << item << ": \"" << texts[i]->text << "\" and \""
                        << texts[j]->text << "\" read as one word";
                }
                // On the line art: each piece of ink its glyphs meet must lie under a white ground
                // drawn after that ink and holding the whole label.
                const OliBox glyphs = OliRender_Ink_Box(*texts[i]);
                const auto text_at = static_cast<size_t>(texts[i] - &block.front());
                for (const OliInk &k : ink) {
                    if (!OliRender_Ink_Meets(k, glyphs)) continue;
                    bool masked = false;
                    for (size_t g = k.op + 1; g < text_at && !masked; ++g)
                        masked = block[g].kind == OliOpKind::Rect && block[g].fill == 0 &&
                                 inside(OliBox{block[g].x, block[g].y, block[g].x2, block[g].y2}, a);
                    grounds += masked;
                    EXPECT_TRUE(masked) << which << " p" << p + 1 << " item " << item << ": \"" << texts[i]->text
                                        << "\" on line art at " << k.box.x1 << " " << k.box.y1;
                }
                for (const OliBox &m : marks_here) {
                    if (!overlap(a, m) || inside(m, a)) continue;
                    const auto open = std::find(open_marks.begin(), open_marks.end(), texts[i]->text);
                    if (open != open_marks.end()) {
                        open_found[static_cast<size_t>(open - open_marks.begin())] = true;
                        continue;
                    }
                    ADD_FAILURE() << which << " p" << p + 1 << " item " << item << ": \"" << texts[i]->text
                                  << "\" on a mark at " << m.x1 << " " << m.y1;
                }
            }
        }
    }
    for (size_t k = 0; k < open_marks.size(); ++k)
        EXPECT_TRUE(open_found[k]) << which << ": \"" << open_marks[k]
                                   << "\" no longer on a mark: drop it from the open list";
    return Drawing_Counts{drawings, marks, inks, grounds};
}

}  // namespace example_components
