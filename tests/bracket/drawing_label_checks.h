// The drawings of a list as the renderer lays them out: no two labels of one drawing lie on each
// other (the connection drawing with its materials and dimensions, the component sketches with
// weld throats and bolt names, the fatigue sketches with their numbered notch points), no label
// lies on a mark of its drawing (the weld triangle on the digit of "a4", "M20" on the bolt heads)
// nor on its line art (a line, a hatch, a solid area) unless a white ground drawn over that line
// art masks it, no two labels along one line stand closer than a blank (they would read as one
// word) nor two numbers closer than 0.4 em (as one number), no two labels closer than 0.35 em in
// any direction (as one stack of text), a numbered point's number stands
// beside its dot or is led to it, a force's index stays with its letter, and every symbol picture the list places is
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
    int drawings = 0, marks = 0, inks = 0, grounds = 0, numbered_points = 0;
};

inline bool overlap(const OliBox &a, const OliBox &b) {
    return a.x1 < b.x2 - 1e-6 && b.x1 < a.x2 - 1e-6 && a.y1 < b.y2 - 1e-6 && b.y1 < a.y2 - 1e-6;
}

// (within a rounding's reach: the renderer lays a drawing out at its corner and then moves it)
inline bool inside(const OliBox &outer, const OliBox &inner) {
    const double e = 1e-9;
    return outer.x1 <= inner.x1 + e && inner.x2 <= outer.x2 + e && outer.y1 <= inner.y1 + e && inner.y2 <= outer.y2 + e;
}

// A text of digits, a decimal point or commas only ("6", "47.3", "8,9").
inline bool number(const std::string &t) {
    return !t.empty() && t.find_first_not_of("0123456789.,") == std::string::npos;
}

inline double from_point(const OliBox &b, double x, double y) {
    return std::hypot(std::max({0.0, b.x1 - x, x - b.x2}), std::max({0.0, b.y1 - y, y - b.y2}));
}

// The numbered points of a drawing (the notch points of a fatigue sketch): solid dots, each with a
// ring drawn round it in one colour other than black (a dimension's end dots and figures), and,
// in the same colour, the numbers ("7", "8,9") that the drawing writes in the order of its
// dots, counting up, dots that coincide carrying one number. Each number's middle stands nearer its
// own dot than any other, and one that stands farther than its own height from its dot has a leader that ends at the
// dot and at the number. Returns the numbers looked at.
// `open`: numbers known to stand nearer another dot still (a fault not mended yet), each marked in
// `open_found` when found so.
inline int expect_numbers_beside_points(const std::vector<OliOp> &block, const std::string &where,
                                        const std::vector<std::string> &open = {},
                                        std::vector<bool> *open_found = nullptr) {
    struct Dot {
        double x, y, r;
    };
    auto numeric = [](const std::string &t) {
        return !t.empty() && t.find_first_not_of("0123456789,") == std::string::npos && t.front() != ',';
    };
    std::map<unsigned, std::vector<Dot>> dots;  // by the colour of the ring drawn round each
    std::map<unsigned, std::vector<const OliOp *>> numbers;
    for (size_t i = 0; i < block.size(); ++i) {
        const OliOp &op = block[i];
        if (op.kind == OliOpKind::Text && !op.mono && numeric(op.text)) numbers[op.rgb].push_back(&op);
        if (op.kind != OliOpKind::Polygon || op.pts.size() < 32 || !(op.fill == 1 || op.fill >= 55)) continue;
        double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
        for (size_t k = 0; k + 1 < op.pts.size(); k += 2)
            x1 = std::min(x1, op.pts[k]), x2 = std::max(x2, op.pts[k]), y1 = std::min(y1, op.pts[k + 1]),
            y2 = std::max(y2, op.pts[k + 1]);
        if (x2 - x1 > 0.2 || std::fabs((x2 - x1) - (y2 - y1)) > 0.01) continue;
        const Dot d{(x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2};
        const OliOp *ring = i + 1 < block.size() ? &block[i + 1] : nullptr;
        if (!ring || ring->kind != OliOpKind::Line || std::fabs(std::hypot(ring->x - d.x, ring->y - d.y) - d.r) > 0.01)
            continue;
        std::vector<Dot> &same = dots[ring->rgb];
        const bool joined =
            std::any_of(same.begin(), same.end(), [&](const Dot &o) { return std::hypot(o.x - d.x, o.y - d.y) < d.r; });
        if (!joined) same.push_back(d);
    }
    int looked = 0;
    for (const auto &[rgb, nums] : numbers) {
        const auto found = dots.find(rgb);
        if (rgb == 0 || found == dots.end()) continue;  // black: a dimension's figures and end dots
        // the points' numbers count up in the order of the dots (the ends of weld lines numbered
        // 0 and 1 are no such points)
        bool rising = true;
        for (size_t i = 1; i < nums.size(); ++i)
            rising = rising && std::stoi(nums[i]->text) > std::stoi(nums[i - 1]->text);
        if (!rising) continue;
        const std::vector<Dot> &pts = found->second;
        EXPECT_EQ(nums.size(), pts.size()) << where << ": numbers and numbered dots";
        if (nums.size() != pts.size()) continue;
        for (size_t i = 0; i < nums.size(); ++i) {
            ++looked;
            const OliBox b = OliRender_Text_Box(*nums[i]);
            const Dot &own = pts[i];
            const double d_own = from_point(b, own.x, own.y);
            // nearer from the number's middle: a number beside two dots one above the other names
            // the one level with it
            const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
            const auto known = std::find(open.begin(), open.end(), nums[i]->text);
            for (size_t j = 0; j < pts.size(); ++j) {
                if (j == i || std::hypot(cx - pts[j].x, cy - pts[j].y) > std::hypot(cx - own.x, cy - own.y)) continue;
                if (known != open.end() && open_found) {
                    (*open_found)[static_cast<size_t>(known - open.begin())] = true;
                    continue;
                }
                ADD_FAILURE() << where << ": \"" << nums[i]->text << "\" stands nearer the dot of \"" << nums[j]->text
                              << "\"";
            }
            if (d_own <= b.y2 - b.y1) continue;
            const bool leader = std::any_of(block.begin(), block.end(), [&](const OliOp &l) {
                if (l.kind != OliOpKind::Line) return false;
                for (int e = 0; e < 2; ++e) {
                    const double ax = e ? l.x2 : l.x, ay = e ? l.y2 : l.y, bx = e ? l.x : l.x2, by = e ? l.y : l.y2;
                    if (std::hypot(ax - own.x, ay - own.y) <= own.r + 0.02 && from_point(b, bx, by) <= 0.05)
                        return true;
                }
                return false;
            });
            EXPECT_TRUE(leader) << where << ": \"" << nums[i]->text << "\" stands " << d_own
                                << " cm off its dot without a leader to it";
        }
    }
    return looked;
}

// `open_marks`: labels known to stand on a mark of their drawing still, `open_points`: numbers
// known to stand nearer another numbered dot than their own (faults not mended yet); each must
// still be found so, so that the entry goes when the fault does.
inline Drawing_Counts expect_clean_drawings(const std::string &oli, const char *which,
                                            const std::vector<std::string> &open_marks = {},
                                            const std::vector<std::string> &open_points = {}) {
    std::vector<bool> open_found(open_marks.size(), false), points_found(open_points.size(), false);
    const OliLayout lay = OliRender_Layout(OliRender_Read(oli));
    EXPECT_FALSE(lay.pages.empty()) << which;
    int drawings = 0, marks = 0, inks = 0, grounds = 0, numbered = 0;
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
            numbered += expect_numbers_beside_points(block, std::string(which) + " p" + std::to_string(p + 1),
                                                     open_points, &points_found);
            std::vector<OliBox> marks_here = OliRender_Marks(block);
            // a bolt seen end-on is a mark at any scale a drawing takes: a solid disk up to 3 cm
            // across, beyond the centimetre of the small marks
            for (const OliOp &d : block) {
                double cx, cy, r;
                if (d.kind == OliOpKind::Polygon && (d.fill == 1 || d.fill >= 55) &&
                    OliRender_As_Circle(d.pts.data(), d.pts.size() / 2, cx, cy, r) && 2 * r > 1.0 && 2 * r <= 3.0)
                    marks_here.push_back(OliBox{cx - r, cy - r, cx + r, cy + r});
            }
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
                    // Two labels closer than 0.35 em in any direction, corner to corner too, read
                    // as one stack of text ("a7" over "a5", "a6" against a turned "12").
                    const double gx = std::max(b.x1 - a.x2, a.x1 - b.x2), gy = std::max(b.y1 - a.y2, a.y1 - b.y2);
                    const double apart_by = std::hypot(std::max(0.0, gx), std::max(0.0, gy));
                    // (two symbols, numbers or single characters, stand at what they name)
                    const auto symbol = [](const std::string &t) {
                        return number(t) || std::count_if(t.begin(), t.end(), [](char c) {
                                                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                                            }) == 1;
                    };
                    EXPECT_FALSE(!(symbol(texts[i]->text) && symbol(texts[j]->text)) && !overlap(a, b) &&
                                 apart_by < 0.35 * std::min(texts[i]->size, texts[j]->size))
                        << which << " p" << p + 1 << " item " << item << ": \"" << texts[i]->text << "\" and \""
                        << texts[j]->text << "\" stand " << apart_by << " cm apart";
                    // Two labels along one line closer than a blank read as one word ("zf23");
                    // two numbers read as one number ("1" beside "6" as "16") while less than
                    // 0.4 em lies between them: a blank is 0.32 em, and a reader, like a text
                    // extraction, takes a gap up to 0.4 em for the spacing within a word.
                    const bool up_i = std::fabs(std::sin(texts[i]->angle * M_PI / 180)) < 0.7,
                               up_j = std::fabs(std::sin(texts[j]->angle * M_PI / 180)) < 0.7;
                    if (up_i != up_j) {
                        // an upright label against a turned one ("a6" on the "12" of a dimension)
                        const OliBox &u = up_i ? a : b;
                        const double beside = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
                        EXPECT_FALSE(beside > 0.3 * (u.y2 - u.y1) &&
                                     std::max(b.x1 - a.x2, a.x1 - b.x2) <
                                         0.25 * std::min(texts[i]->size, texts[j]->size))
                            << which << " p" << p + 1 << " item " << item << ": \"" << texts[i]->text << "\" crowds \""
                            << texts[j]->text << "\"";
                        continue;
                    }
                    if (std::fabs(texts[i]->angle - texts[j]->angle) > 1 || !up_i) continue;
                    const double across = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
                    const double gap = std::max(b.x1 - a.x2, a.x1 - b.x2);
                    const double em = std::min(texts[i]->size, texts[j]->size);
                    const bool numbers = number(texts[i]->text) && number(texts[j]->text);
                    const double apart = numbers ? 0.4 * std::max(texts[i]->size, texts[j]->size) : 0.25 * em;
                    EXPECT_FALSE(across > 0.3 * std::min(a.y2 - a.y1, b.y2 - b.y1) && gap < apart)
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
    for (size_t k = 0; k < open_points.size(); ++k)
        EXPECT_TRUE(points_found[k]) << which << ": \"" << open_points[k]
                                     << "\" no longer nearer another dot: drop it from the open list";
    return Drawing_Counts{drawings, marks, inks, grounds, numbered};
}

}  // namespace example_components
