// Tables as the table writer writes them, rendered: every column's titles and values lie inside
// the frame, every rule ends at the frame (rules between rows too), and a title stands over its
// values in all three alignments; checked on the layout, on the text rendering and on the page
// drawn into pixels the way the PDF draws it.
#include "vexogrft_render.h"

#include "oli_render_test_util.h"
#include "olist_table.h"
#include "olist_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using oli_render_test::Picture;
using olist_test::written;

// The writer's golden lists (the table writer's tests keep them equal to what it writes).
std::string golden(const char *name) { return olist_test::read_file(std::string(TEST_FIXTURES) + "/" + name); }

void set(char *field, std::size_t n, const char *text) { std::snprintf(field, n, "%s", text); }
#define SET(f, t) set(f, sizeof f, t)

// A table of every alignment and cell kind: a right-aligned, a left-aligned and a centred title,
// a text column, a column that continues a group, and a row line after every tenth row.
std::string aligned_table(int rows) {
    static std::vector<double> a, b;
    static std::vector<std::array<char, 12>> names;
    a.assign(static_cast<std::size_t>(rows), 0);
    b.assign(static_cast<std::size_t>(rows), 0);
    names.assign(static_cast<std::size_t>(rows), {});
    std::vector<int> lines(static_cast<std::size_t>(rows), 0);
    for (int i = 0; i < rows; ++i) {
        a[static_cast<std::size_t>(i)] = 1000.0 / (i + 1);
        b[static_cast<std::size_t>(i)] = -3.25 * i;
        std::snprintf(names[static_cast<std::size_t>(i)].data(), 12, "Fall %d", (i + 1) % 10000);
        lines[static_cast<std::size_t>(i)] = (i + 1) % 10 == 0;
    }
    Table_Column *cols = nullptr;
    OList_Table_Columns_Alloc(5, &cols);
    SET(cols[1].title, "-Bezeichnung");
    SET(cols[1].unit, "TXT");
    cols[1].width = 12;
    cols[1].values = names.data();
    SET(cols[2].group_title, "Kr\x84" "fte");
    SET(cols[2].title, "+Fx");
    SET(cols[2].unit, "kN");
    cols[2].width = 10;
    cols[2].decimals = 2;
    cols[2].values = a.data();
    SET(cols[3].group_title, "=");
    SET(cols[3].title, "Fy");
    SET(cols[3].unit, "kN");
    cols[3].width = 8;
    cols[3].decimals = 1;
    cols[3].values = b.data();
    SET(cols[4].title, "+Ausnutzung");
    SET(cols[4].unit, "-");
    cols[4].width = 6;
    cols[4].decimals = 3;
    cols[4].values = a.data();
    cols[4].factor = 0.001;
    std::string s = written([&](FILE *f) {
        OliTabelle(f, 5, rows, cols, nullptr, lines.data(), 0, 0, nullptr, nullptr, 0, nullptr);
    });
    OList_Table_Columns_Free(&cols);
    return s;
}

struct Rendered {
    OliDocument doc;
    OliLayout layout;
    int table = -1;  // index of the table item
    explicit Rendered(const std::string &list) : doc(OliRender_Read(list)), layout(OliRender_Layout(doc)) {
        for (std::size_t i = 0; i < doc.items.size(); ++i)
            if (doc.items[i].kind == OliItemKind::Table && doc.items[i].table.columns >= 1) table = static_cast<int>(i);
    }
    std::vector<const OliOp *> ops(OliOpKind kind) const {
        std::vector<const OliOp *> r;
        for (const OliPage &p : layout.pages)
            for (const OliOp &op : p.ops)
                if (op.item == table && op.kind == kind) r.push_back(&op);
        return r;
    }
};

std::size_t chars(const std::string &utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// The frame and the rules of each table: nothing of the table outside the frame.
TEST(OliTableFrame, ValuesTitlesAndRulesStayInsideTheFrame) {
    struct Case {
        const char *name;
        std::string list;
    } cases[] = {
        {"golden table", golden("report_golden_table.OLI")},
        {"condensed golden table", golden("report_golden_table_condensed.OLI")},
        {"aligned table of 25 rows", aligned_table(25)},
    };
    for (const Case &c : cases) {
        Rendered r(c.list);
        ASSERT_FALSE(r.doc.broken) << c.name << ": " << r.doc.stop_reason;
        ASSERT_GE(r.table, 0) << c.name;
        double left = 1e9, right = -1e9;
        int verticals = 0;
        for (const OliOp *op : r.ops(OliOpKind::Line)) {
            if (op->x == op->x2) right = std::max(right, op->x), ++verticals;
            else left = std::min(left, std::min(op->x, op->x2));
        }
        ASSERT_GE(verticals, 2) << c.name << ": a column rule and the right edge";
        for (const OliOp *op : r.ops(OliOpKind::Line)) {
            EXPECT_LE(std::max(op->x, op->x2), right + 1e-9) << c.name << ": a rule runs past the frame";
            EXPECT_GE(std::min(op->x, op->x2), left - 1e-9) << c.name;
        }
        int texts = 0;
        for (const OliOp *op : r.ops(OliOpKind::Text)) {
            double end = op->x + op->advance * static_cast<double>(chars(op->text));
            EXPECT_GE(op->x, left - 1e-9) << c.name << ": \"" << op->text << "\"";
            EXPECT_LE(end, right - 0.2 * op->advance) << c.name << ": \"" << op->text << "\" outside the frame";
            ++texts;
        }
        EXPECT_GT(texts, 10) << c.name;
    }
}

// Rules between rows (every tenth row of a long table) end at the frame like the others.
TEST(OliTableFrame, RowRulesEndAtTheFrame) {
    Rendered r(aligned_table(25));
    std::vector<const OliOp *> lines = r.ops(OliOpKind::Line);
    double right = 0;
    for (const OliOp *op : lines)
        if (op->x == op->x2) right = std::max(right, op->x);
    int horizontal = 0;
    for (const OliOp *op : lines)
        if (op->y == op->y2) {
            ++horizontal;
            EXPECT_NEAR(op->x2, right, 1e-9);
        }
    // top, below the header, after rows 10 and 20, bottom
    EXPECT_EQ(horizontal, 5);
    EXPECT_LT(right, OLI_MARGIN_LEFT + 12.0);  // far from the page's right margin
}

// Column of the first and one past the last visible character of a text-rendered line.
std::pair<std::size_t, std::size_t> span_of(const std::string &line, const std::string &word) {
    std::size_t p = line.find(word);
    if (p == std::string::npos) return {std::string::npos, std::string::npos};
    std::size_t col = chars(line.substr(0, p));
    return {col, col + chars(word)};
}

std::vector<std::string> text_lines(const std::string &list) {
    std::vector<std::string> out;
    std::istringstream in(OliRender_Text(OliRender_Read(list)));
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

const std::string *line_with(const std::vector<std::string> &lines, const std::string &word) {
    for (const std::string &l : lines)
        if (l.find(word) != std::string::npos) return &l;
    return nullptr;
}

// "+" titles end where their values end, "-" titles begin where the field begins, and a centred
// title of a column with decimals ends no further left than where the decimals begin.
TEST(OliTableFrame, TitlesStandOverTheirValues) {
    std::vector<std::string> lines = text_lines(aligned_table(12));
    const std::string *title = line_with(lines, "Bezeichnung"), *units = line_with(lines, "kN");
    const std::string *row2 = line_with(lines, "Fall 2 "), *row10 = line_with(lines, "Fall 10");
    ASSERT_TRUE(title && units && row2 && row10);
    // "+Fx": 1000/2 = 500.00, "+Ausnutzung": 0.500
    EXPECT_EQ(span_of(*title, "Fx").second, span_of(*row2, "500.00").second) << *title << "\n" << *row2;
    EXPECT_EQ(span_of(*title, "Ausnutzung").second, span_of(*row2, "0.500").second);
    // "-Bezeichnung" begins where the names begin
    EXPECT_EQ(span_of(*title, "Bezeichnung").first, span_of(*row2, "Fall 2").first);
    // centred "Fy" over -3.25 x 9 = -29.3: ends where the decimal begins
    EXPECT_EQ(span_of(*title, "Fy").second, span_of(*row10, "-29.3").second - 1);
    // units are centred: "kN" of Fx lies inside the value field of Fx
    EXPECT_GE(span_of(*units, "kN").first, span_of(*row2, "500.00").second - 10);
    // the golden table: "+M" ends over the last digit of its values
    std::vector<std::string> g = text_lines(golden("report_golden_table.OLI"));
    const std::string *gt = line_with(g, "Nr"), *gr = line_with(g, "10.5");
    ASSERT_TRUE(gt && gr);
    EXPECT_EQ(gt->find_last_not_of(' ') + 1, span_of(*gr, "10.5").second);
    // the frame line and the rules between rows of the text rendering are as wide as the rows
    struct Rules {
        const std::vector<std::string> *text;
        int count;  // the frame line below the header; the rule after the sum row / after row 10
    } rule_cases[] = {{&g, 2}, {&lines, 2}};
    for (const Rules &c : rule_cases) {
        int rules = 0;
        for (const std::string &l : *c.text)
            if (l.find("-----") == 0) {
                EXPECT_EQ(chars(l), chars(*line_with(*c.text, "   1 ")));
                ++rules;
            }
        EXPECT_EQ(rules, c.count);
    }
}

// The page as the PDF draws it: right of the frame the paper stays white on every row of the
// table, and the frame's right edge is drawn.
TEST(OliTableFrame, NothingDrawnRightOfTheFrame) {
    for (const std::string &list : {golden("report_golden_table.OLI"), aligned_table(25)}) {
        Rendered r(list);
        double right = 0, top = 1e9, bottom = 0;
        for (const OliOp *op : r.ops(OliOpKind::Line))
            if (op->x == op->x2) right = std::max(right, op->x), top = std::min(top, op->y), bottom = std::max(bottom, op->y2);
        ASSERT_GT(bottom, top);
        Picture pic(r.layout.pages[0]);
        int dark_edge = 0;
        for (double y = top + 0.05; y < bottom - 0.05; y += 0.05) {
            dark_edge += pic.pixel(right, y) != 0xFFFFFFu;
            for (double x = right + 0.1; x < right + 4.0; x += 0.05)
                ASSERT_EQ(pic.pixel(x, y), 0xFFFFFFu) << "ink at " << x - right << " cm right of the frame, y " << y;
        }
        EXPECT_GT(dark_edge, 0);
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
