// The label rule of the drawings: a drawing text that would lie on an earlier one of its block
// moves by the least distance that clears it, within a reach of a few of its heights; fixed-pitch
// list text and texts of other blocks are left alone. The boxes are those of the face the PDF
// shows.
#include "vexogrft_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

OliOp label(const char *text, double x, double y, int halign = 0, double angle = 0) {
    OliOp op;
    op.kind = OliOpKind::Text;
    op.mono = false;
    op.text = text;
    op.x = x, op.y = y;
    op.size = 0.3;
    op.halign = halign;
    op.valign = 1;
    op.angle = angle;
    return op;
}

bool overlap(const OliBox &a, const OliBox &b) {
    return a.x1 < b.x2 - 1e-9 && b.x1 < a.x2 - 1e-9 && a.y1 < b.y2 - 1e-9 && b.y1 < a.y2 - 1e-9;
}

}  // namespace

TEST(OliLabels, BoxFollowsAlignmentAndAngle) {
    const OliOp left = label("S235", 5, 5);
    const OliBox b = OliRender_Text_Box(left);
    const double w = OliRender_Sans_Advance("S235", 0.3);
    EXPECT_GT(w, 0.6);  // four characters of about 0.64 em
    EXPECT_LT(w, 0.9);
    EXPECT_NEAR(b.x1, 5.0, 1e-9);
    EXPECT_NEAR(b.x2, 5.0 + w, 1e-9);
    EXPECT_LT(b.y1, 5.0 - 0.729 * 0.3);  // above the capitals
    EXPECT_GT(b.y2, 5.0);                // below the baseline
    const OliBox c = OliRender_Text_Box(label("S235", 5, 5, 1));
    EXPECT_NEAR((c.x1 + c.x2) / 2, 5.0, 1e-9);
    const OliBox r = OliRender_Text_Box(label("S235", 5, 5, 2));
    EXPECT_NEAR(r.x2, 5.0, 1e-9);
    // a vertical text reads upwards: its length runs up the page from the anchor
    const OliBox v = OliRender_Text_Box(label("S235", 5, 5, 0, 90));
    EXPECT_NEAR(v.y2 - v.y1, w, 1e-9);
    EXPECT_NEAR(v.y2, 5.0, 1e-9);
    EXPECT_LT(v.x2 - v.x1, 0.35);
}

// A text's advance depends on its weight and grows with the size, whichever weight or size asked
// for it first: measured texts are kept, and a kept one must not answer for the other weight or
// another size. (Texts of their own here, so that no other test has measured them before.)
TEST(OliLabels, AdvanceFollowsWeightAndSizeWhateverWasMeasuredFirst) {
    struct Case {
        const char *text;
        bool bold_first;
    };
    for (const Case &c : {Case{"WMWM 71", false}, Case{"MWMW 72", true}}) {
        SCOPED_TRACE(c.text);
        const double first = OliRender_Sans_Advance(c.text, 0.5, c.bold_first);
        const double other = OliRender_Sans_Advance(c.text, 0.5, !c.bold_first);
        const double regular = c.bold_first ? other : first, bold = c.bold_first ? first : other;
        EXPECT_GT(regular, 0.5 * 3);  // seven characters, the wide capitals about 0.8 em
        EXPECT_GT(bold, regular);     // the bold face is wider
        EXPECT_DOUBLE_EQ(OliRender_Sans_Advance(c.text, 0.5, c.bold_first), first);
        EXPECT_DOUBLE_EQ(OliRender_Sans_Advance(c.text, 0.5, !c.bold_first), other);
        // twice the size, twice the advance; a quarter, a quarter
        EXPECT_DOUBLE_EQ(OliRender_Sans_Advance(c.text, 1.0, false), 2 * regular);
        EXPECT_DOUBLE_EQ(OliRender_Sans_Advance(c.text, 0.125, true), bold / 4);
    }
}

TEST(OliLabels, LaterLabelMovesTheLeastDistance) {
    struct Case {
        const char *what;
        std::vector<OliOp> ops;
        std::vector<bool> moved;
        int dir;  // of the last one: 0 none, 1 up, 2 down, 3 left, 4 right
    };
    const double h = OliRender_Text_Box(label("0", 0, 0)).y2 - OliRender_Text_Box(label("0", 0, 0)).y1;
    const Case cases[] = {
        {"apart", {label("245", 2, 2), label("S235", 4, 2)}, {false, false}, 0},
        // stacked end-point markers: a narrow one moves beside the other, which is shorter than
        // a height
        {"on each other", {label("0", 2, 2), label("1", 2, 2)}, {false, true}, 3},
        // just over the right end of the first: sideways is shortest
        {"slight overlap at the end", {label("245", 2, 2), label("S235", 2 + OliRender_Sans_Advance("245", 0.3) - 0.05, 2)},
         {false, true}, 4},
        // just below: down is shortest
        {"slight overlap below", {label("21", 2, 2), label("22", 2.05, 2 + h - 0.04)}, {false, true}, 2},
        // three on one spot: the third clears both others
        {"three on one spot", {label("21", 2, 2), label("22", 2, 2), label("4", 2, 2)}, {false, true, true}, 3},
        // list text of the paragraphs is not a drawing's label
        {"fixed pitch", {label("245", 2, 2), [] {
                             OliOp m = label("245", 2, 2);
                             m.mono = true;
                             return m;
                         }()},
         {false, false}, 0},
        // two vertical texts on one anchor: side by side, the shorter way
        {"vertical", {label("unten Zug", 2, 2, 0, 90), label("oben Druck", 2, 2, 0, 90)}, {false, true}, 3},
        // a small label inside a large one: no move within three of its heights clears it
        {"beyond reach", {[] {
                              OliOp big = label("WWWWWW", 0, 5);
                              big.size = 3.0;
                              return big;
                          }(),
                          label("1", 6, 4.2)},
         {false, false}, 0},
    };
    for (const Case &c : cases) {
        std::vector<OliOp> ops = c.ops;
        OliOp other;  // an op of the block before: never looked at
        other.kind = OliOpKind::Line;
        ops.insert(ops.begin(), other);
        const int moved = OliRender_Clear_Labels(ops, 1);
        int expected = 0;
        for (size_t i = 0; i < c.ops.size(); ++i) {
            const bool m = std::fabs(ops[i + 1].x - c.ops[i].x) + std::fabs(ops[i + 1].y - c.ops[i].y) > 1e-9;
            EXPECT_EQ(m, c.moved[i]) << c.what << " #" << i;
            expected += c.moved[i];
        }
        EXPECT_EQ(moved, expected) << c.what;
        const OliOp &last = ops.back(), &was = c.ops.back();
        const double dx = last.x - was.x, dy = last.y - was.y;
        const int dir = dx == 0 && dy == 0 ? 0 : dy < 0 ? 1 : dy > 0 ? 2 : dx < 0 ? 3 : 4;
        EXPECT_EQ(dir, c.dir) << c.what;
        // no drawing text lies on another any more, unless it could not be cleared
        if (std::string(c.what) == "beyond reach") continue;
        for (size_t i = 1; i < ops.size(); ++i) {
            for (size_t j = i + 1; j < ops.size(); ++j) {
                if (ops[i].mono || ops[j].mono) continue;
                EXPECT_FALSE(overlap(OliRender_Text_Box(ops[i]), OliRender_Text_Box(ops[j])))
                    << c.what << " " << i << "/" << j;
            }
        }
    }
}

TEST(OliLabels, MoveIsTheSmallestThatClears) {
    // "1" placed a little below "0": up would be nearly a height, down the little that is left
    std::vector<OliOp> ops = {label("0", 2, 2), label("1", 2, 2.25)};
    const OliBox a = OliRender_Text_Box(ops[0]), b = OliRender_Text_Box(ops[1]);
    OliRender_Clear_Labels(ops, 0);
    EXPECT_NEAR(ops[1].y - 2.25, a.y2 - b.y1 + 0.02, 1e-9);
    EXPECT_NEAR(ops[1].x, 2.0, 1e-12);
}

namespace {

OliOp polygon(std::vector<double> pts, int fill) {
    OliOp op;
    op.kind = OliOpKind::Polygon;
    op.pts = std::move(pts);
    op.fill = fill;
    return op;
}

OliOp rect(double x1, double y1, double x2, double y2, int fill) {
    return polygon({x1, y1, x2, y1, x2, y2, x1, y2}, fill);
}

OliOp line(double x1, double y1, double x2, double y2) {
    OliOp op;
    op.kind = OliOpKind::Line;
    op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2;
    return op;
}

OliBox box_of(const OliOp &p) {
    OliBox b{1e9, 1e9, -1e9, -1e9};
    for (size_t k = 0; k + 1 < p.pts.size(); k += 2) {
        b.x1 = std::min(b.x1, p.pts[k]), b.x2 = std::max(b.x2, p.pts[k]);
        b.y1 = std::min(b.y1, p.pts[k + 1]), b.y2 = std::max(b.y2, p.pts[k + 1]);
    }
    return b;
}

}  // namespace

// Marks of a drawing (solid polygons up to 1 cm: weld triangles, bolts, arrow heads; triangles
// outlined by three lines) are kept clear as well, wherever the writer put them in the block: the
// weld mark's throat "a4" written at the knee of its leader with the triangle 0.3 to 0.5 cm along
// the reference line steps back along that line until the triangle is free; "M20" written from
// inside a bolt's nut steps out beside it. Hatched faces, large solid areas, lines that close no
// triangle and a badge holding the whole text are no marks.
TEST(OliLabels, LabelsClearTheMarksOfTheirDrawing) {
    const double K = 3.0;  // knee of the weld leader, on the reference line
    const OliOp triangle = polygon({K + 0.5, K, K + 0.3, K - 0.2, K + 0.3, K}, 64);
    const double w_a4 = OliRender_Sans_Advance("a4", 0.3);
    ASSERT_GT(w_a4, 0.3);  // the throat's digit reaches under the triangle
    const OliOp nut = rect(2.0, 1.8, 2.4, 2.1, 59);
    struct Case {
        const char *what;
        std::vector<OliOp> ops;  // the text is the one op of kind Text
        int dir;                 // 0 none, 1 up, 2 down, 3 left, 4 right
    };
    const Case cases[] = {
        // the triangle comes after its label in the block, as the weld mark writes it
        {"weld throat", {label("a4", K, K), triangle}, 3},
        {"bolt name on the nut", {nut, label("M20", 2.3, 2.1)}, 4},
        {"hatched face", {rect(0, 0, 0.8, 0.8, 26), label("a4", 0.2, 0.5)}, 0},
        {"large solid area", {rect(0, 0, 1.5, 1.5, 64), label("a4", 0.2, 0.5)}, 0},
        {"number in its badge", {rect(1.9, 1.5, 2.5, 2.2, 59), label("1", 2.1, 2.0)}, 0},
        {"clear of the mark", {label("a4", K - 0.5, K), triangle}, 0},
        // the double weld mark of the connection drawing: two triangles outlined, no fill
        {"outlined triangles",
         {label("a5", K, K), line(K + 0.5, K, K + 0.3, K - 0.2), line(K + 0.3, K - 0.2, K + 0.3, K),
          line(K + 0.5, K, K + 0.3, K), line(K + 0.5, K, K + 0.3, K - 0.2), line(K + 0.3, K - 0.2, K + 0.3, K + 0.2),
          line(K + 0.5, K, K + 0.3, K + 0.2)},
         3},
        // the reference line and the leader alone are what the label stands on
        {"leader lines", {label("a5", K, K), line(K - 0.1, K + 0.2, K, K), line(K, K, K + 0.5, K)}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<OliOp> ops = c.ops;
        size_t t = 0;
        while (ops[t].kind != OliOpKind::Text) ++t;
        const OliOp was = ops[t];
        EXPECT_EQ(OliRender_Clear_Labels(ops, 0), c.dir != 0 ? 1 : 0);
        const double dx = ops[t].x - was.x, dy = ops[t].y - was.y;
        const int dir = dx == 0 && dy == 0 ? 0 : dy < 0 ? 1 : dy > 0 ? 2 : dx < 0 ? 3 : 4;
        EXPECT_EQ(dir, c.dir);
        if (c.dir == 0) continue;
        // moved off every mark, and by little: beside what it names
        const std::vector<OliBox> marks = OliRender_Marks(ops);
        EXPECT_FALSE(marks.empty());
        for (const OliBox &m : marks) EXPECT_FALSE(overlap(OliRender_Text_Box(ops[t]), m));
        EXPECT_LT(std::fabs(dx) + std::fabs(dy), 0.3);
    }
    // the throat ends just before the triangle, on its reference line
    std::vector<OliOp> ops = {label("a4", K, K), triangle};
    OliRender_Clear_Labels(ops, 0);
    EXPECT_NEAR(OliRender_Text_Box(ops[0]).x2, box_of(triangle).x1 - 0.02, 1e-9);
    EXPECT_EQ(ops[0].y, K);
    // a label moving off another label does not land on a mark
    std::vector<OliOp> crowd = {label("0", 2, 2), rect(1.7, 1.6, 1.95, 2.1, 64), label("1", 2, 2)};
    OliRender_Clear_Labels(crowd, 0);
    const std::vector<OliBox> m = OliRender_Marks(crowd);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_FALSE(overlap(OliRender_Text_Box(crowd[2]), m[0]));
    EXPECT_FALSE(overlap(OliRender_Text_Box(crowd[2]), OliRender_Text_Box(crowd[0])));
}

// Given the drawing's area, a label moves only within it: the shortest way out of the area is
// passed over for the next one inside, and a label with no way inside stays where it was.
TEST(OliLabels, MovesStayInsideTheArea) {
    const OliBox a = OliRender_Text_Box(label("0", 2, 2)), b = OliRender_Text_Box(label("1", 2, 2.25));
    struct Case {
        const char *what;
        OliBox area;
        int dir;  // 0 none, 1 up, 2 down, 3 left, 4 right
    };
    const Case cases[] = {
        {"room all round", {0, 0, 5, 5}, 2},
        {"no room below: the narrow label goes left", {0, 0, 5, b.y2}, 3},
        {"room above only", {a.x1, 0, b.x2, b.y2}, 1},
        {"room to the right only", {a.x1, a.y1, 5, b.y2}, 4},
        {"no room", {a.x1, a.y1, b.x2, b.y2}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<OliOp> ops = {label("0", 2, 2), label("1", 2, 2.25)};
        EXPECT_EQ(OliRender_Clear_Labels(ops, 0, &c.area), c.dir != 0 ? 1 : 0);
        const double dx = ops[1].x - 2, dy = ops[1].y - 2.25;
        EXPECT_EQ(dx == 0 && dy == 0 ? 0 : dy < 0 ? 1 : dy > 0 ? 2 : dx < 0 ? 3 : 4, c.dir);
        const OliBox at = OliRender_Text_Box(ops[1]);
        if (c.dir != 0) {
            EXPECT_FALSE(overlap(at, OliRender_Text_Box(ops[0])));
            EXPECT_TRUE(c.area.x1 <= at.x1 && at.x2 <= c.area.x2 && c.area.y1 <= at.y1 && at.y2 <= c.area.y2);
        }
    }
}

namespace {

// The marks in their plainest form: small solid polygons, and three lines in a row whose six
// ends meet in pairs.
std::vector<OliBox> plain_marks(const std::vector<OliOp> &ops, size_t first) {
    std::vector<OliBox> marks;
    auto around = [](const std::vector<double> &pts) {
        OliBox b{1e300, 1e300, -1e300, -1e300};
        for (size_t k = 0; k + 1 < pts.size(); k += 2) {
            b.x1 = std::min(b.x1, pts[k]), b.x2 = std::max(b.x2, pts[k]);
            b.y1 = std::min(b.y1, pts[k + 1]), b.y2 = std::max(b.y2, pts[k + 1]);
        }
        return b;
    };
    auto small = [](const OliBox &b) { return b.x2 - b.x1 <= 1.0 && b.y2 - b.y1 <= 1.0; };
    for (size_t i = first; i < ops.size(); ++i) {
        const OliOp &op = ops[i];
        if (op.kind == OliOpKind::Polygon && op.pts.size() >= 6 && (op.fill == 1 || op.fill >= 55)) {
            if (small(around(op.pts))) marks.push_back(around(op.pts));
            continue;
        }
        if (op.kind != OliOpKind::Line || i + 2 >= ops.size()) continue;
        std::vector<double> pts;
        bool lines = true;
        for (size_t k = i; k < i + 3; ++k) {
            lines = lines && ops[k].kind == OliOpKind::Line;
            pts.insert(pts.end(), {ops[k].x, ops[k].y, ops[k].x2, ops[k].y2});
        }
        bool paired = lines;
        for (size_t e = 0; paired && e < 12; e += 2) {
            int same = 0;
            for (size_t f = 0; f < 12; f += 2)
                same += std::fabs(pts[e] - pts[f]) < 1e-6 && std::fabs(pts[e + 1] - pts[f + 1]) < 1e-6;
            paired = same == 2;
        }
        const OliBox b = around(pts);
        if (paired && b.x2 - b.x1 > 1e-6 && b.y2 - b.y1 > 1e-6 && small(b)) marks.push_back(b), i += 2;
    }
    return marks;
}

// The label rule in its plainest form: each label against every earlier label and every mark
// that does not hold it, with no search shortened.
int plain_clear_labels(std::vector<OliOp> &ops, size_t first) {
    const std::vector<OliBox> marks = OliRender_Marks(ops, first);
    std::vector<OliBox> placed;
    int moved = 0;
    for (size_t i = first; i < ops.size(); ++i) {
        OliOp &op = ops[i];
        if (op.kind != OliOpKind::Text || op.mono || op.text.empty()) continue;
        const OliBox box = OliRender_Text_Box(op);
        std::vector<OliBox> taken = placed;
        for (const OliBox &m : marks)
            if (!(m.x1 <= box.x1 && box.x2 <= m.x2 && m.y1 <= box.y1 && box.y2 <= m.y2)) taken.push_back(m);
        auto free_at = [&](const OliBox &b) {
            return std::none_of(taken.begin(), taken.end(), [&](const OliBox &p) { return overlap(b, p); });
        };
        if (free_at(box)) {
            placed.push_back(box);
            continue;
        }
        const double reach = std::max(0.5, 3.0 * op.size);
        double best = 1e300, bx = 0, by = 0;
        const double dirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (const auto &d : dirs) {
            double dist = 0;
            for (int guard = 0; guard < 64 && dist <= reach; ++guard) {
                const OliBox at{box.x1 + d[0] * dist, box.y1 + d[1] * dist, box.x2 + d[0] * dist, box.y2 + d[1] * dist};
                double need = 0;
                for (const OliBox &p : taken)
                    if (overlap(at, p))
                        need = std::max(need, (d[1] < 0   ? at.y2 - p.y1
                                               : d[1] > 0 ? p.y2 - at.y1
                                               : d[0] < 0 ? at.x2 - p.x1
                                                          : p.x2 - at.x1) + 0.02);
                if (need == 0) break;
                dist += need;
            }
            const OliBox at{box.x1 + d[0] * dist, box.y1 + d[1] * dist, box.x2 + d[0] * dist, box.y2 + d[1] * dist};
            if (free_at(at) && dist <= reach && dist < best - 1e-9) best = dist, bx = d[0] * dist, by = d[1] * dist;
        }
        if (best == 1e300) {
            placed.push_back(box);
            continue;
        }
        op.x += bx, op.y += by;
        placed.push_back(OliBox{box.x1 + bx, box.y1 + by, box.x2 + bx, box.y2 + by});
        ++moved;
    }
    return moved;
}

}  // namespace

// Crowded drawings of many labels, marks and leader lines, spread wide and packed tight: every
// label ends where the plain rule puts it, to the last bit, however the search is shortened.
TEST(OliLabels, ManyLabelsEndWhereThePlainRulePutsThem) {
    unsigned long long seed = 99;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    const char *const texts[] = {"a4", "M20", "245", "S235", "1", "HEA 200", "e1 = 40", "Ø22", "unten Zug", "0"};
    int moved_total = 0, unmoved_total = 0;
    for (double spread : {2.0, 5.0, 15.0}) {
        std::vector<OliOp> ops(3);  // ops of the block before: never looked at
        ops[0] = label("x", 1, 1);
        ops[1] = line(0, 0, 1, 1);
        ops[2] = rect(0, 0, 0.5, 0.5, 64);
        const size_t first = ops.size();
        for (int k = 0; k < 300; ++k) {
            const double x = next() * spread, y = next() * spread;
            switch (k % 6) {
            case 0: case 1: case 2: {
                OliOp t = label(texts[static_cast<int>(next() * 10)], x, y, static_cast<int>(next() * 3),
                                next() < 0.25 ? 90 : next() < 0.1 ? 30 : 0);
                t.size = 0.15 + next() * 0.4;
                t.bold = next() < 0.2;
                t.valign = static_cast<int>(next() * 4);
                t.mono = next() < 0.05;
                ops.push_back(t);
                break;
            }
            case 3: ops.push_back(rect(x, y, x + next() * 1.2, y + next() * 1.2, next() < 0.7 ? 64 : 26)); break;
            case 4: {  // an outlined triangle (its lines either way round), or three lines that close none
                const double ax = x, ay = y, bx = x + next() * 0.8, by = y + next() * 0.4, cx = x + next() * 0.3,
                             cy = y - next() * 0.8;
                const bool open = next() < 0.3;
                ops.push_back(next() < 0.5 ? line(ax, ay, bx, by) : line(bx, by, ax, ay));
                ops.push_back(next() < 0.5 ? line(bx, by, cx, cy) : line(cx, cy, bx, by));
                ops.push_back(next() < 0.5 ? line(cx, cy, ax, open ? ay + 0.1 : ay) : line(ax, open ? ay + 0.1 : ay, cx, cy));
                break;
            }
            default: ops.push_back(polygon({x, y, x + 0.3, y, x + 0.15, y + next() * 0.4}, 1)); break;
            }
        }
        const std::vector<OliBox> marks = OliRender_Marks(ops, first), want = plain_marks(ops, first);
        ASSERT_EQ(marks.size(), want.size()) << spread;
        for (size_t m = 0; m < marks.size(); ++m)
            EXPECT_TRUE(marks[m].x1 == want[m].x1 && marks[m].y1 == want[m].y1 && marks[m].x2 == want[m].x2 &&
                        marks[m].y2 == want[m].y2)
                << spread << " mark " << m;
        std::vector<OliOp> plain = ops, given = ops;
        const int moved = OliRender_Clear_Labels(ops, first);
        EXPECT_EQ(moved, plain_clear_labels(plain, first)) << spread;
        // the marks found beforehand by the caller lead to the same places
        EXPECT_EQ(OliRender_Clear_Labels(given, first, nullptr, &marks), moved) << spread;
        ASSERT_EQ(ops.size(), plain.size());
        for (size_t i = 0; i < ops.size(); ++i) {
            EXPECT_EQ(ops[i].x, plain[i].x) << spread << " #" << i;
            EXPECT_EQ(ops[i].y, plain[i].y) << spread << " #" << i;
            EXPECT_TRUE(given[i].x == ops[i].x && given[i].y == ops[i].y) << spread << " #" << i;
        }
        moved_total += moved;
        for (size_t i = first; i < ops.size(); ++i) unmoved_total += ops[i].kind == OliOpKind::Text && !ops[i].mono;
        unmoved_total -= moved;
    }
    // the fixture holds both: labels that moved and labels that stayed
    EXPECT_GT(moved_total, 50);
    EXPECT_GT(unmoved_total, 50);
}

// Labels kept off the line art: a label whose glyphs lie on a line, a hatch or a solid area moves
// to the nearest free place within two of its heights, with a leader back when it moves farther
// than its height; where none is near (inside a large hatched area) it keeps its place on a white
// ground. A line that only touches the box beside or below the glyphs, and light grey lines, are
// no reason to move; another label closer than a blank on the same line is. The line art is drawn first, then the grounds and leaders, then the texts.
TEST(OliLabels, LabelsKeepOffTheLineArt) {
    auto dark_line = [](double x1, double y1, double x2, double y2) {
        OliOp l = line(x1, y1, x2, y2);
        l.width = 0.02;
        return l;
    };
    struct Case {
        const char *what;
        std::vector<OliOp> art;
        OliOp text;
        int outcome;  // 0 stays, 1 moves beside, 2 moves with a leader, 3 white ground
    };
    OliOp grey = dark_line(0, 4.9, 10, 4.9);
    grey.rgb = 0xE0E0E0;
    OliOp follower = label("c1", 2 + OliRender_Sans_Advance("M", 0.3), 5.1);
    follower.size = 0.2;
    follower.follows = true;
    const Case cases[] = {
        {"free", {dark_line(0, 6, 10, 6)}, label("HE280A", 2, 5), 0},
        // the flange line through the middle of the name: up or down by a little
        {"on a line", {dark_line(0, 4.9, 10, 4.9)}, label("HE280A", 2, 5), 1},
        // a line just below the baseline or just before the first letter reads free
        {"touching below", {dark_line(0, 5.03, 10, 5.03)}, label("HE280A", 2, 5), 0},
        {"touching beside", {dark_line(1.99, 0, 1.99, 10)}, label("HE280A", 2, 5), 0},
        {"light grey line", {grey}, label("HE280A", 2, 5), 0},
        // a small solid area under the number: the nearest free place is more than a height away
        {"on a solid plate", {rect(1.7, 4.6, 2.6, 5.3, 1)}, label("9", 2, 5), 2},
        // in the middle of a large hatched face, nothing free within reach
        {"inside a hatch", {rect(0, 0, 10, 10, 26)}, label("HE280A", 2, 5), 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<OliOp> ops = {label("list", 0, 0)};  // an op before the block: left alone
        ops.insert(ops.end(), c.art.begin(), c.art.end());
        ops.push_back(c.text);
        const OliBox area{-1, -1, 12, 12};
        const int changed = OliRender_Keep_Off_Ink(ops, 1, &area);
        EXPECT_EQ(changed, c.outcome != 0 ? 1 : 0);
        EXPECT_EQ(ops[0].text, "list");
        const OliOp &t = ops.back();
        ASSERT_EQ(t.kind, OliOpKind::Text);
        const double moved = std::hypot(t.x - c.text.x, t.y - c.text.y);
        const size_t leaders = static_cast<size_t>(std::count_if(
            ops.begin() + 1, ops.end(), [](const OliOp &o) { return o.kind == OliOpKind::Line && o.width == 0.01; }));
        const bool ground = std::any_of(ops.begin(), ops.end(),
                                        [](const OliOp &o) { return o.kind == OliOpKind::Rect && o.fill == 0; });
        EXPECT_EQ(moved > 0, c.outcome == 1 || c.outcome == 2);
        EXPECT_EQ(leaders, c.outcome == 2 ? 1u : 0u);
        EXPECT_EQ(ground, c.outcome == 3);
        if (c.outcome == 1 || c.outcome == 2) {
            EXPECT_LE(moved, 2 * t.size + 1e-9);  // beside what it names
            for (const OliInk &k : OliRender_Ink(ops, 1))
                if (ops[k.op].width != 0.01) {
                    EXPECT_FALSE(OliRender_Ink_Meets(k, OliRender_Ink_Box(t)));
                }
        }
        if (c.outcome == 3) {
            // the ground after the hatch, before the text, holding the whole label
            const OliOp &g = ops[ops.size() - 2];
            ASSERT_EQ(g.kind, OliOpKind::Rect);
            const OliBox b = OliRender_Text_Box(t);
            EXPECT_TRUE(g.x <= b.x1 && b.x2 <= g.x2 && g.y <= b.y1 && b.y2 <= g.y2);
            EXPECT_EQ(ops[1].kind, OliOpKind::Polygon);
        }
    }
    // A force's index moves with its letter: "M" with "c1" on an arrow line.
    std::vector<OliOp> ops = {dark_line(0, 4.95, 10, 4.95), label("M", 2, 5), follower};
    OliRender_Clear_Labels(ops, 0);  // the index overlaps its letter's box: no reason to part them
    OliRender_Keep_Off_Ink(ops, 0);
    EXPECT_NE(ops[1].y, 5.0);
    EXPECT_DOUBLE_EQ(ops[2].x - ops[1].x, follower.x - 2);
    EXPECT_DOUBLE_EQ(ops[2].y - ops[1].y, follower.y - 5);
    // Two labels on one line closer than a blank read as one number ("4" and "22" as "422"): one
    // moves until a blank's width lies between them; turned labels along their line alike.
    for (double angle : {0.0, 90.0}) {
        SCOPED_TRACE(angle);
        const double w4 = OliRender_Sans_Advance("4", 0.3);
        std::vector<OliOp> pair = {label("4", 2, 5, 0, angle),
                                   label("22", angle == 0 ? 2 + w4 + 0.03 : 2, angle == 0 ? 5 : 5 - w4 - 0.03, 0, angle)};
        EXPECT_EQ(OliRender_Keep_Off_Ink(pair, 0), 1);
        const OliBox a = OliRender_Text_Box(pair[0]), b = OliRender_Text_Box(pair[1]);
        const double gap = angle == 0 ? std::max(b.x1 - a.x2, a.x1 - b.x2) : std::max(b.y1 - a.y2, a.y1 - b.y2);
        const double across = angle == 0 ? std::min(a.y2, b.y2) - std::max(a.y1, b.y1) : std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
        EXPECT_TRUE(gap >= 0.3 * 0.3 - 1e-9 || across <= 0.3 * (a.y2 - a.y1)) << gap << " " << across;
    }
    // Two numbers read as one number while less than 0.4 em lies between them (a point number "1"
    // 0.39 em before a weld number "6" as "16"): one moves until more than that lies between them.
    // A word 0.39 em before a number stands a blank clear of it and stays.
    for (const char *first : {"1", "a5"}) {
        SCOPED_TRACE(first);
        const double w = OliRender_Sans_Advance(first, 0.3);
        std::vector<OliOp> pair = {label(first, 2, 5), label("6", 2 + w + 0.39 * 0.3, 5 - 0.07)};
        const bool numbers = std::string(first) == "1";
        EXPECT_EQ(OliRender_Keep_Off_Ink(pair, 0), numbers ? 1 : 0);
        const OliBox a = OliRender_Text_Box(pair[0]), b = OliRender_Text_Box(pair[1]);
        const double gap = std::max(b.x1 - a.x2, a.x1 - b.x2);
        const double across = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
        if (numbers) {
            EXPECT_TRUE(gap >= 0.4 * 0.3 || across <= 0.3 * (a.y2 - a.y1)) << gap << " " << across;
        }
    }
    // A label moves only within the drawing's area: the one free side is outside it.
    std::vector<OliOp> edge = {dark_line(1, 4.9, 10, 4.9), dark_line(1, 4.85, 10, 4.85), dark_line(1, 4.95, 10, 4.95),
                               label("HE280A", 2, 5)};
    const OliBox area{1.9, 4.0, 10, 5.2};
    OliRender_Keep_Off_Ink(edge, 0, &area);
    const OliBox moved = OliRender_Text_Box(edge.back());
    EXPECT_GE(moved.x1, area.x1 - 1e-9);
    EXPECT_LE(moved.y2, area.y2 + 1e-9);
}

}  // namespace BRACKET_TEST_FILE_ID

namespace BRACKET_TEST_FILE_ID {

namespace {

// A drawing of the list with numbered dots: each dot a solid circle of radius 0.05 cm, its number
// written where WRITTEN gives, told to name the dot (record 80) when NAMED.
struct Numbered_Dot {
    double x, y;
    const char *number;
    double written_x, written_y;
};

std::string numbered_drawing(const std::string &art, const std::vector<Numbered_Dot> &dots, bool named) {
    std::string s = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 6 0\n 4 1\n50 0 0 0\n" + art + "50 30 30 255\n 20 64\n";
    char buf[128];
    for (const Numbered_Dot &d : dots) {
        s += " 18 32";
        for (int k = 0; k < 32; ++k) {
            std::snprintf(buf, sizeof buf, " %f %f", d.x + 0.05 * std::cos(k * M_PI / 16),
                          d.y + 0.05 * std::sin(k * M_PI / 16));
            s += buf;
        }
        s += "\n";
    }
    for (const Numbered_Dot &d : dots) {
        std::snprintf(buf, sizeof buf, " 80 %f %f 0.05\n", d.x, d.y);
        if (named) s += buf;
        std::snprintf(buf, sizeof buf, " 9 %f %f %f %f 210 \xAE%s\xAF\n", d.written_x, d.written_y, d.written_x,
                      d.written_y, d.number);
        s += buf;
    }
    return s + " -1\n";
}

}  // namespace

// A number that names a dot ends beside it, its middle nearer its own dot than any other, off the
// line art or on a white ground, and where it stands off farther than its height a leader joins
// it to the dot (none right beside it). Two dots one above the other at a flange under a hatched plate (the number of
// the upper one written up and to the right, over the hatch), and three dots in a row on a line with their numbers
// written on the line.
// Two labels of a list's drawing closer than 0.38 em in any direction read as one stack of text:
// "a5" above and beside "a7" corner to corner, "B" right under "a5", "a6" against a turned "12".
// With the least gap the later one moves until that much lies between their boxes; two numbers
// stacked (the figures of two dimension lines) keep their places, and so do all where the least
// gap is not asked for (the window's sketch).
TEST(OliLabels, LabelsKeepALeastGapInAnyDirection) {
    const auto apart = [](const OliBox &a, const OliBox &b) {
        return std::hypot(std::max({0.0, b.x1 - a.x2, a.x1 - b.x2}), std::max({0.0, b.y1 - a.y2, a.y1 - b.y2}));
    };
    const double em = 0.3;
    const struct {
        const char *first, *second;
        double dx, dy, angle;  // the second's box corner from the first's lower right one, in ems
        bool moves;
    } cases[] = {
        {"a5", "a7", 0.2, 0.2, 0, true},         // corner to corner below right
        {"a5", "B", -1.0, 0.05, 0, true},        // right under it
        {"a6", "12", 0.05, 0.2, 90, true},       // a turned figure against its corner
        {"47.3", "12.7", -1.6, 0.05, 0, false},  // two numbers stacked
    };
    for (const auto &c : cases)
        for (bool least : {true, false}) {
            SCOPED_TRACE(std::string(c.first) + " / " + c.second + (least ? "" : " (no least gap)"));
            std::vector<OliOp> pair = {label(c.first, 2, 5)};
            const OliBox a = OliRender_Text_Box(pair[0]);
            pair.push_back(label(c.second, 0, 0, 0, c.angle));
            const OliBox at = OliRender_Text_Box(pair[1]);
            pair[1].x += a.x2 + c.dx * em - at.x1, pair[1].y += a.y2 + c.dy * em - at.y1;
            const OliBox before = OliRender_Text_Box(pair[1]);
            ASSERT_FALSE(overlap(a, before));
            ASSERT_LT(apart(a, before), 0.38 * em);
            OliRender_Keep_Off_Ink(pair, 0, nullptr, nullptr, least);
            const OliBox first = OliRender_Text_Box(pair[0]), second = OliRender_Text_Box(pair[1]);
            const double moved =
                std::hypot(first.x1 - a.x1, first.y1 - a.y1) + std::hypot(second.x1 - before.x1, second.y1 - before.y1);
            if (least && c.moves) {
                EXPECT_GE(apart(first, second), 0.38 * em - 1e-9);
                EXPECT_LE(moved, 0.8 * em + 1e-9);  // beside where it stood, with no leader
            } else {
                EXPECT_EQ(moved, 0.0);
            }
        }
}

TEST(OliLabels, NumbersStandBesideTheDotsTheyName) {
    const std::string plate = " 20 26\n 18 4 0 1 10 1 10 2 0 2\n 20 1\n 18 4 0 2 10 2 10 2.3 0 2.3\n";
    const std::string row_line = " 1 0 3 10 3\n";
    struct Case {
        const char *what;
        std::string art;
        std::vector<Numbered_Dot> dots;
    };
    const Case cases[] = {
        {"one above the other", plate, {{5, 2, "21", 4.55, 2.2}, {5, 1.89, "22", 5.45, 1.45}}},
        {"in a row", row_line, {{4, 3, "1", 4.25, 3}, {4.6, 3, "2", 4.85, 3}, {5.2, 3, "3", 5.45, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const OliLayout lay = OliRender_Layout(OliRender_Read(numbered_drawing(c.art, c.dots, true)));
        ASSERT_EQ(lay.pages.size(), 1u);
        const std::vector<OliOp> &ops = lay.pages[0].ops;
        std::vector<const OliOp *> numbers;
        for (const OliOp &op : ops)
            if (op.kind == OliOpKind::Text && op.names_point) numbers.push_back(&op);
        ASSERT_EQ(numbers.size(), c.dots.size());
        const std::vector<OliInk> ink = OliRender_Ink(ops);
        for (size_t i = 0; i < numbers.size(); ++i) {
            const OliOp &t = *numbers[i];
            SCOPED_TRACE(t.text);
            EXPECT_EQ(t.text, c.dots[i].number);
            const OliBox b = OliRender_Text_Box(t);
            const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
            EXPECT_NEAR(t.point_r, 0.05, 1e-6);
            for (size_t j = 0; j < numbers.size(); ++j) {
                if (j == i) continue;
                EXPECT_GT(std::hypot(cx - numbers[j]->point_x, cy - numbers[j]->point_y),
                          std::hypot(cx - t.point_x, cy - t.point_y));
            }
            const double off = std::hypot(std::max({0.0, b.x1 - t.point_x, t.point_x - b.x2}),
                                          std::max({0.0, b.y1 - t.point_y, t.point_y - b.y2}));
            const bool led = std::any_of(ops.begin(), ops.end(), [&](const OliOp &l) {
                return l.kind == OliOpKind::Line && l.width == 0.01 &&
                       std::hypot(l.x - t.point_x, l.y - t.point_y) <= t.point_r + 0.02 &&
                       std::hypot(std::max({0.0, b.x1 - l.x2, l.x2 - b.x2}),
                                  std::max({0.0, b.y1 - l.y2, l.y2 - b.y2})) <= 0.05;
            });
            // a leader beyond its height; none right beside the dot
            EXPECT_TRUE(led || off <= b.y2 - b.y1) << off;
            EXPECT_TRUE(!led || off >= (b.y2 - b.y1) / 2) << off;
            const bool grounded = std::any_of(ops.begin(), ops.end(), [&](const OliOp &g) {
                return g.kind == OliOpKind::Rect && g.fill == 0 && g.x <= b.x1 && b.x2 <= g.x2 && g.y <= b.y1 &&
                       b.y2 <= g.y2;
            });
            for (const OliInk &k : ink) {
                if (ops[k.op].width == 0.01 || !OliRender_Ink_Meets(k, OliRender_Ink_Box(t))) continue;
                EXPECT_TRUE(grounded);
            }
        }
    }
    // A list written before numbers named their dots reads as it did: no text names a point.
    const OliLayout old = OliRender_Layout(OliRender_Read(numbered_drawing(plate, cases[0].dots, false)));
    ASSERT_EQ(old.pages.size(), 1u);
    EXPECT_TRUE(
        std::none_of(old.pages[0].ops.begin(), old.pages[0].ops.end(), [](const OliOp &op) { return op.names_point; }));
}

}  // namespace BRACKET_TEST_FILE_ID

namespace BRACKET_TEST_FILE_ID {

// The label rule's searches are shortened (a place about a numbered dot given up as soon as it
// cannot better the best found, a search ended where no farther place can, the line art and marks
// asked by cells, what was met last asked first, only the labels within reach asked, a placing's
// faults counted only where they decide). Crowded drawings of numbered dots in clusters, hatched
// and solid areas, frames, lines, labels on the line art and labels that read as one word, packed
// tight and spread wide, with and without an area: the shortened rule puts every label, ground and
// leader where the plain one does, to the last bit.
TEST(OliLabels, ShortenedSearchesPlaceEveryLabelAsThePlainSearch) {
    unsigned long long seed = 7;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    const char *const texts[] = {"a4", "M20", "245", "S235", "1", "HEA 200", "e1 = 40", "zf", "23", "0"};
    int grounds = 0, leaders = 0, numbers_moved = 0;
    for (double spread : {1.5, 3.0, 8.0})
        for (bool with_area : {false, true}) {
            SCOPED_TRACE(testing::Message() << "spread " << spread << (with_area ? " in an area" : ""));
            std::vector<OliOp> ops(2);  // ops of the block before: never looked at
            ops[0] = label("x", 1, 1);
            ops[1] = line(0, 0, 1, 1);
            const size_t first = ops.size();
            std::vector<OliOp> numbers;
            int number = 1;
            for (int k = 0; k < 60; ++k) {
                const double x = next() * spread, y = next() * spread;
                switch (k % 6) {
                case 0: {  // a cluster of dots, each a solid circle with its number written beside it
                    const int dots = 2 + static_cast<int>(next() * 5);
                    for (int d = 0; d < dots; ++d) {
                        const double px = x + next() * 0.5, py = y + next() * 0.5;
                        std::vector<double> circle;
                        for (int c = 0; c < 16; ++c)
                            circle.insert(circle.end(), {px + 0.05 * std::cos(c * M_PI / 8),
                                                         py + 0.05 * std::sin(c * M_PI / 8)});
                        ops.push_back(polygon(circle, 1));
                        OliOp t = label(std::to_string(number++).c_str(), px + 0.1, py - 0.1 + next() * 0.2);
                        t.size = 0.2 + next() * 0.1;
                        t.names_point = true;
                        t.point_x = px, t.point_y = py, t.point_r = 0.05;
                        numbers.push_back(t);
                    }
                    break;
                }
                case 1: {  // a hatched plate, a solid bar or an outlined frame
                    const double r = next();
                    OliOp a = rect(x, y, x + 0.3 + next() * 1.5, y + 0.2 + next() * 0.8, r < 0.5 ? 26 : r < 0.7 ? 64 : -1);
                    a.framed = r >= 0.7 || next() < 0.3;
                    ops.push_back(a);
                    break;
                }
                case 2: ops.push_back(line(x, y, x + next() * 2 - 1, y + next() * 2 - 1)); break;
                case 3: {  // a label on the line art, perhaps turned, perhaps with an index
                    const int halign = static_cast<int>(next() * 3);
                    const double angle = next() < 0.2 ? 90.0 : 0.0;
                    OliOp t = label(texts[static_cast<int>(next() * 10)], x, y, halign, angle);
                    t.size = 0.2 + next() * 0.2;
                    ops.push_back(t);
                    if (next() < 0.2) {
                        OliOp index = label("Ed", x + 0.3, y + 0.05);
                        index.size = 0.15;
                        index.follows = true;
                        ops.push_back(index);
                    }
                    break;
                }
                case 4: {  // two labels that read as one word ("zf" and "23" as "zf23")
                    OliOp a = label("zf", x, y), b = label("23", x + OliRender_Sans_Advance("zf", 0.3) + 0.02, y);
                    ops.push_back(a);
                    ops.push_back(b);
                    break;
                }
                default: ops.push_back(polygon({x, y, x + 0.3, y, x + 0.15, y + 0.3}, 1)); break;  // a weld mark
                }
            }
            // the numbers are written after the line art, as the drawings write them
            for (OliOp &t : numbers) ops.push_back(t);
            const OliBox area{0, 0, spread + 0.5, spread + 0.5};
            const OliBox *in = with_area ? &area : nullptr;
            std::vector<OliOp> plain = ops;
            const int moved = OliRender_Keep_Off_Ink(ops, first, in);
            EXPECT_EQ(moved, OliRender_Keep_Off_Ink_Plain(plain, first, in));
            ASSERT_EQ(ops.size(), plain.size());
            for (size_t i = 0; i < ops.size(); ++i) {
                const OliOp &a = ops[i], &b = plain[i];
                EXPECT_TRUE(a.kind == b.kind && a.text == b.text && a.x == b.x && a.y == b.y && a.x2 == b.x2 &&
                            a.y2 == b.y2 && a.fill == b.fill && a.pts == b.pts)
                    << "#" << i << " " << a.text << " at " << a.x << " " << a.y << ", plainly at " << b.x << " " << b.y;
                grounds += a.kind == OliOpKind::Rect && a.fill == 0;
                leaders += a.kind == OliOpKind::Line && a.width == 0.01;
            }
            for (const OliOp &t : numbers)
                numbers_moved += std::none_of(ops.begin(), ops.end(), [&](const OliOp &o) {
                    return o.names_point && o.text == t.text && o.x == t.x && o.y == t.y;
                });
        }
    // the drawings hold what the shortened searches decide on: grounds, leaders, numbers moved
    EXPECT_GT(grounds, 10);
    EXPECT_GT(leaders, 10);
    EXPECT_GT(numbers_moved, 20);
}

}  // namespace BRACKET_TEST_FILE_ID
